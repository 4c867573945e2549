#pragma once
// Pictures of the stored layouts, read from the embedded resources. A picture keeps the
// path it came from, so that a control's picture can be told apart by its source.

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace corvantis::runtime {

struct Picture
{
    QPixmap pixmap;
    QString source; // resource path; empty for no picture

    bool isNull() const { return pixmap.isNull(); }
};

// Decodes the picture at a resource path (GIF, JPEG). Throws PictureLoadError naming
// the path when it is missing or cannot be decoded, so no control is left silently empty.
Picture LoadPicture(const QString &path);
// The icon at a resource path (ICO with all its sizes); throws PictureLoadError likewise.
QIcon LoadIcon(const QString &path);

} // namespace corvantis::runtime

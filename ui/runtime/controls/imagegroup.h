#pragma once
// A group of image controls that the keyboard reaches as one stop in its window's tab order
// and that assistive tools see as one list (the window names and describes it), its members
// as the list's items. The focus roves: exactly one member takes Tab, the one that had the
// focus last (the first member at first). While a member has the focus, the arrow keys move
// it to the nearest member to the left or right in the same row, or above or below in the
// same column; at an edge nothing happens. Its other keys go to the exchange
// (imageexchange.h). A click never gives a member the focus.
//
// The member with the keyboard focus has a focus ring around it, drawn by the group outside
// the member's rectangle so that its picture and the outline of a chosen image stay whole:
// from the member outwards, 2 px white, 2 px black and 2 px white. The group covers its
// members and their rings, and draws nothing else.

#include "imagebox.h"

#include <QVector>
#include <QWidget>

namespace corvantis::runtime {

// One row of a layout's image group table.
struct ImageGroupLayout
{
    QString name;                // objectName
    int tabIndex;                // its stop among the window's controls, lowest first
    QVector<ImageLayout> images; // the members, placed in the window's coordinates
};

class ImageGroup : public QWidget
{
    Q_OBJECT

public:
    // How far the focus ring reaches out of a member, and the width of each of its bands.
    static constexpr int kRingReach = 6;
    static constexpr int kRingBand = 2;

    // Creates the members as children of the group; throws PictureLoadError as ImageBox does.
    ImageGroup(const ImageGroupLayout &layout, QWidget *parent);

    int tabIndex() const { return tabIndex_; }
    // The members in layout order.
    const QVector<ImageBox *> &images() const { return images_; }
    // The member that takes the focus when Tab reaches the group.
    ImageBox *current() const { return current_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The nearest member from from in the direction of step, one pixel left, right, up or
    // down, in the same row or column; nullptr at an edge.
    ImageBox *neighbour(const ImageBox *from, QPoint step) const;
    // image takes Tab from now on, and the focus if the current member had it.
    void makeCurrent(ImageBox *image);
    QRect ringRect(const ImageBox *image) const;

    QVector<ImageBox *> images_;
    ImageBox *current_ = nullptr;
    int tabIndex_;
};

} // namespace corvantis::runtime

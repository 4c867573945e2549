#pragma once
// Writing finished pictures; each throws std::runtime_error when the file cannot be written.

#include <QString>

class QImage;

namespace corvantis::art {

// Baseline JPEG at high quality (deterministic for a given libjpeg).
void SaveJpeg(const QImage &image, const QString &path);
void SavePng(const QImage &image, const QString &path);

} // namespace corvantis::art

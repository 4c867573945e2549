#pragma once
// Canvases for the pictures and writing the finished files; the writers throw
// std::runtime_error when a file cannot be written.

#include <QImage>
#include <QString>

#include <array>

namespace corvantis::art {

// Every picture is rendered at these scales: once at one picture pixel per screen pixel,
// and once at twice the pixel size for screens whose device pixel ratio is above 1.
inline constexpr std::array<int, 2> kScales = {1, 2};

// The file name of a picture at a scale: "name.jpg" at 1, "name@2x.jpg" at 2.
QString ScaledName(const QString &name, int scale);

// A white RGB canvas of width x height logical pixels at scale times the pixel size. Its
// device pixel ratio is scale, so a painter on it draws in the logical coordinates of the
// layout tables and every shape lands where the scale-1 picture has it, multiplied.
QImage Canvas(int width, int height, int scale);

// Baseline JPEG, quality 95, colour at full resolution (4:4:4); the same bytes on every run
// for a given libjpeg.
void SaveJpeg(const QImage &image, const QString &path);
void SavePng(const QImage &image, const QString &path);

} // namespace corvantis::art

#pragma once
// Reading windows as the screen shows them: screenshots, the outline of a chosen image,
// the focus ring around a focused one, and the contrast of two colours.

#include <QImage>
#include <QRect>
#include <QString>

class QWidget;

// window (a top-level widget) as the screen shows it once pending paints are done (RGB32):
// the whole window, or only area (in its own coordinates) when one is given.
QImage Shown(QWidget *window, const QRect &area = QRect());

// How the ring of facts::kOutlineWidth pixels just inside rect looks in shot, against
// reference (rect's size, ARGB32), which shows what is there without an outline at its
// opaque pixels: "picture" when shot shows reference at every opaque pixel of the ring,
// "outline" when the ring is all one colour that differs from reference at every opaque
// pixel, "mixed" otherwise. Only every step-th pixel of the ring is looked at.
QString OutlineRing(const QImage &shot, const QRect &rect, const QImage &reference, int step = 1);

// How the facts::kFocusReach pixels around rect (outside it) look in shot: "focus" when
// they show the focus ring's bands exactly, "plain" when they show plain (a shot of the same
// place with no focus ring) exactly, "mixed" otherwise.
QString FocusRing(const QImage &shot, const QRect &rect, const QImage &plain);

// How the focus sign of a button at rect looks in shot, along its top and left sides:
// "sign" when the dots differ from face and the gaps show face, "none" when both show face,
// "mixed" otherwise.
QString FocusSign(const QImage &shot, const QRect &rect, QRgb face);

// The contrast ratio of two colours by the WCAG 2 formula, 1 to 21.
double Contrast(QColor a, QColor b);

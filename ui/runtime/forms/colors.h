#pragma once
// Colours of the stored window layouts: 0x00BBGGRR, or 0x800000nn for entry nn of the system
// colour palette.

#include <QColor>
#include <QtGlobal>

namespace corvantis::runtime {

// System colour entries used by the layouts (0x800000nn).
inline constexpr quint32 kSysDesktop = 0x80000001;
inline constexpr quint32 kSysWindowBackground = 0x80000005;
inline constexpr quint32 kSysWindowText = 0x80000008;
inline constexpr quint32 kSysCaptionText = 0x80000009;
inline constexpr quint32 kSysButtonFace = 0x8000000F;

// 0x00BBGGRR gives that colour; 0x800000nn gives this platform's fixed choice for system
// entry nn (1 desktop: black; 5 window background: white; 8 window text: black;
// 9 caption text: white; 15 button face: #F0F0F0). Unknown entries give black.
QColor ColorFromCode(quint32 code);

} // namespace corvantis::runtime

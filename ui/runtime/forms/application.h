#pragma once
// The application object, start-up of the forms layer and the event loop.

#include "version.h"

#include <QString>

class QApplication;

namespace corvantis::runtime {

class Application
{
public:
    // "Corvantis"; the caption of the main window and of every message box.
    static QString Title();
    static int Major() { return kVersionMajor; }
    static int Minor() { return kVersionMinor; }
    static int Revision() { return kVersionRevision; }
};

// The Song face names that the layouts use ("宋体", "SimSun", "新宋体", "NSimSun"), mapped
// with QFont::insertSubstitutions to kSongFace, so that the face never depends on the
// machine's locale.
inline constexpr char kSongFace[] = "AR PL UMing CN";
// The default user-interface face (buttons, labels without a font of their own).
inline constexpr char kDefaultUiFace[] = "Noto Sans CJK SC";
inline constexpr double kDefaultUiPointSize = 9.0;

// Installs the font substitutions, the default UI font, the controls' accessible roles,
// the application name and version, and the shared window icon. Call once after constructing
// QApplication.
void InitRuntime(QApplication &app);

// Runs the event loop and returns the process exit code: the error number when a
// runtime error ended the program (also when it did so before the loop started).
int ExecApplication();

} // namespace corvantis::runtime

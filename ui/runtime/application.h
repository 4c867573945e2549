#pragma once
// The application object, start-up of the forms layer and the event loop.

#include <QString>

class QApplication;

namespace corvantis::runtime {

class Application
{
public:
    // "Corvantis"; the caption of the main window and of every message box.
    static QString Title();
    static int Major() { return 1; }
    static int Minor() { return 0; }
    static int Revision() { return 0; }
};

// Face names that the layouts use, mapped with QFont::insertSubstitutions: "宋体",
// "SimSun" and "新宋体" to kSongFace; "楷体" and "KaiTi" to kKaiFace.
inline constexpr char kSongFace[] = "AR PL UMing CN";
inline constexpr char kKaiFace[] = "AR PL UKai CN";
// The default user-interface face (buttons, labels without a font of their own).
inline constexpr char kDefaultUiFace[] = "Noto Sans CJK SC";
inline constexpr double kDefaultUiPointSize = 9.0;

// Installs the font substitutions, the default UI font, the application name and
// version, and the shared window icon. Call once after constructing QApplication.
void InitRuntime(QApplication &app);

// Runs the event loop and returns the process exit code: the error number when a
// runtime error ended the program (also when it did so before the loop started).
int ExecApplication();

} // namespace corvantis::runtime

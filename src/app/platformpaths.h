#pragma once

// Paths of files that lie beside the program, in the platform's own form.

#include <QString>

#include <string>

namespace Vreo {
namespace App {

// The program folder, ending in the native separator.
QString ProgramFolder();
// The updater program beside the program (q7rmupd, with ".exe" on Windows).
QString UpdaterProgramPath();
// The user's guide "Mirova.html" and the manual "QZT-Vreo-guide.pdf" of the program folder.
QString HelpFilePath();
QString InstructionsFilePath();
// The study of a CD container: "study/study.q7s" in the folder beside the program folder.
std::wstring CDStudyPath();
// Whether the program runs from a CD container: its folder is "software" at
// the root of a full Windows drive, elsewhere of a read-only file system.
bool IsRunningFromCD();

} // namespace App
} // namespace Vreo

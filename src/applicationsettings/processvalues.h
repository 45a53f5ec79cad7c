#pragma once

// Values that live for the whole process, each with the subsystem that uses it named
// beside it. None is locked; all but the laboratory account are used on the main thread.
// (The HTML table buffer belongs to StringUtils, LogFilePrefix to the log.)

#include "math/color.h"

#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

namespace Vreo {
namespace ApplicationSettings {

// Brackets: the library id that a new bracket without a library (-1) takes; every change
// of a bracket's library id stores it here. Until the first Set it is the id of the
// bracket library's first set, asked on first use (never before main). An answer of -1
// (no set installed yet) is not kept, so a set installed later is still picked up.
int GetLastUsedBracketLibrary();
void SetLastUsedBracketLibrary(int libraryId);

// Common widgets: "QGroupBox" followed by the block of the skin's rule
// "QGroupBox#COLLAPSE_EXPAND"; applied to a collapsible group box under the mouse.
extern QString GroupBoxHoverStyleSheet;

// Picture crop editor: starting crop rectangle, starting sizes and minimum widget size.
extern QRect CropEditorDefaultRect;   // empty
extern QSizeF CropEditorDefaultSize;  // 1 x 1
extern QSize CropEditorMinimumSize;   // 300 x 300

// FTP exchange with the laboratory (port 21). Not built in: read once, on first use,
// from "laboratory.ini" in the Mirova folder of the configuration locations
// (QStandardPaths::GenericConfigLocation, the user's first), keys Server, Login and
// Password. The password may be in the protected form of ProtectedStorage; another
// text is taken as a clear password. Without the file all three are empty.
// The password is never logged or shown.
struct LaboratoryFtpAccount
{
    QString server;
    QString login;
    QString password;
};
const LaboratoryFtpAccount& GetLaboratoryFtpAccount();

// Feedback form: the mail addresses it has sent to.
extern QStringList FeedbackMailList;

// CT volume: the OpenGL texture names of the uploaded volume textures.
extern std::vector<unsigned int> VolumeTextureList;

// Mesh objects: colour of the faces that carry the mark flag.
extern Math::Color MarkedFaceColor;

} // namespace ApplicationSettings
} // namespace Vreo

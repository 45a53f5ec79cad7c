/*
 * Sends each request to the user through a replaceable callback in one shared object, with a
 * fallback for each callback left empty.
 */
#include "geometry/userprompts.h"

#include "utils/log.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace Vreo {
namespace Geometry {

bool UserPrompts::AskYesNo(const std::wstring& title, const std::wstring& text) const
{
    // Calling an empty std::function throws, hence the test first.
    return askYesNo ? askYesNo(title, text) : false;
}

void UserPrompts::ShowError(const std::wstring& title, const std::wstring& text) const
{
    if (showError) {
        showError(title, text);
        return;
    }
    Log("%ls: %ls", title.c_str(), text.c_str());
}

void UserPrompts::OpenFile(const std::wstring& path) const
{
    if (openFile) {
        openFile(path);
        return;
    }
    // fromLocalFile keeps a # in a file name from being read as a URL fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdWString(path)));
}

bool UserPrompts::ChooseAttachment(bool editing, AttachmentChoice& choice) const
{
    // Without a dialog the choice stays as passed in.
    return chooseAttachment ? chooseAttachment(editing, choice) : false;
}

std::wstring UserPrompts::AskSaveFileName(const std::wstring& caption, const std::wstring& proposed,
                                          const std::wstring& filter) const
{
    return askSaveFileName ? askSaveFileName(caption, proposed, filter) : std::wstring();
}

UserPrompts& GetUserPrompts()
{
    // Built on the first call; callers change this same object through the reference.
    static UserPrompts prompts;
    return prompts;
}

} // namespace Geometry
} // namespace Vreo

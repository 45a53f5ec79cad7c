#pragma once

#include <functional>
#include <string>

namespace Vreo {
namespace Geometry {

// What the model document asks of the user and of the desktop. The program
// installs its dialogs at start; tests put scripted answers in.
struct UserPrompts
{
    // A question with Yes and No; true for Yes. Unset: No.
    std::function<bool(const std::wstring& title, const std::wstring& text)> askYesNo;
    // An error message with an OK button. Unset: only logged.
    std::function<void(const std::wstring& title, const std::wstring& text)> showError;
    // Opens the file in the application registered for it. Unset: the desktop
    // services of Qt.
    std::function<void(const std::wstring& path)> openFile;
    // The name of a file to save, from the caption, the proposed name and the
    // filter; empty when cancelled. Unset: empty.
    std::function<std::wstring(const std::wstring& caption, const std::wstring& proposed, const std::wstring& filter)>
        askSaveFileName;

    bool AskYesNo(const std::wstring& title, const std::wstring& text) const;
    void ShowError(const std::wstring& title, const std::wstring& text) const;
    void OpenFile(const std::wstring& path) const;
    std::wstring AskSaveFileName(const std::wstring& caption, const std::wstring& proposed,
                                 const std::wstring& filter) const;
};

// The process-wide prompts.
UserPrompts& GetUserPrompts();

} // namespace Geometry
} // namespace Vreo

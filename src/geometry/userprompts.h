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

    bool AskYesNo(const std::wstring& title, const std::wstring& text) const;
    void ShowError(const std::wstring& title, const std::wstring& text) const;
    void OpenFile(const std::wstring& path) const;
};

// The process-wide prompts.
UserPrompts& GetUserPrompts();

} // namespace Geometry
} // namespace Vreo

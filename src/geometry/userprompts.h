#pragma once

#include <functional>
#include <string>

namespace Vreo {
namespace Geometry {

// The attachment dialog's choice, and its preset when an attachment is edited.
struct AttachmentChoice
{
    int type = -1; // type button 0..2 (attachment kinds 1..3), -1 none
    int shape = -1; // attachment library id
    int size = -1;  // attachment index in that library
    bool lingual = false;
    bool freeMovement = false;
    bool deleteRequested = false; // editing only
};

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

    // The attachment dialog over the active window; editing presets it with
    // the choice and offers Delete. True when accepted. Unset: false.
    std::function<bool(bool editing, AttachmentChoice& choice)> chooseAttachment;

    bool AskYesNo(const std::wstring& title, const std::wstring& text) const;
    void ShowError(const std::wstring& title, const std::wstring& text) const;
    void OpenFile(const std::wstring& path) const;
    bool ChooseAttachment(bool editing, AttachmentChoice& choice) const;
    std::wstring AskSaveFileName(const std::wstring& caption, const std::wstring& proposed,
                                 const std::wstring& filter) const;
};

// The process-wide prompts.
UserPrompts& GetUserPrompts();

} // namespace Geometry
} // namespace Vreo

/*
 * Undoes and redoes changes to a picture file on disk. The constructor used decides the branch
 * Swap takes: one repeats a pixel operation on the file, the other moves files by renaming. Swap
 * leaves the command set up for the opposite step, so the same call serves undo and redo. After
 * then tells the observer, and Discard removes a file that was only kept for this command.
 */
#include "images/historycommandexternalimage.h"

#include "images/externalimage.h"
#include "images/externalimageobserver.h"
#include "utils/fileutils.h"

#include <utility>

namespace Vreo {
namespace History {
namespace Images {

namespace FileUtils = Utils::FileUtils;

HistoryCommandExternalImage::HistoryCommandExternalImage(HistorySet* owner, int32_t kind,
                                                         Vreo::Images::ExternalImageObserver* observer,
                                                         const std::wstring& path)
    : HistoryCommand(owner), m_observer(observer), m_kind(kind), m_reapply(true)
{
    m_state.first = path;
}

HistoryCommandExternalImage::HistoryCommandExternalImage(HistorySet* owner, int32_t mode,
                                                         Vreo::Images::ExternalImageObserver* observer,
                                                         const std::wstring& first, const std::wstring& second)
    : HistoryCommand(owner), m_observer(observer), m_mode(mode)
{
    m_state.first = first;
    m_state.second = second;
}

void HistoryCommandExternalImage::Swap()
{
    if (m_reapply) {
        // A short-lived picture without observers; passing false keeps the operation from
        // recording another command.
        Vreo::Images::ExternalImage picture(m_state.first, L"", L"", L"");
        switch (m_kind) {
        // A rotation flips the kind so that the next run turns back. A mirror is its own inverse
        // and keeps its kind.
        case 0: picture.RotateRight(false); m_kind = 1; break;
        case 1: picture.RotateLeft(false); m_kind = 0; break;
        case 2: picture.MirrorVertically(false); break;
        case 3: picture.MirrorHorizontally(false); break;
        default: break;
        }
        return;
    }
    if (m_mode == kExchange) {
        if (FileUtils::FileExists(m_state.second)) {
            const std::wstring aside = m_state.second + L".tmp";
            FileUtils::DeleteFile(aside);
            FileUtils::RenameFile(m_state.second, aside);
            FileUtils::RenameFile(m_state.first, m_state.second);
            FileUtils::RenameFile(aside, m_state.first);
        } else {
            FileUtils::RenameFile(m_state.first, m_state.second);
        }
        // The paths trade places too, so when only one file exists, first names it for the next
        // run.
        std::swap(m_state.first, m_state.second);
        return;
    }
    FileUtils::RenameFile(m_state.first, m_state.second);
    std::swap(m_state.first, m_state.second);
    // After the rename, first is where the file now lies. kMoved therefore means that the file
    // sits aside at first, which is what Discard relies on.
    if (m_mode == kCreated)
        m_mode = kMoved;
    else if (m_mode == kMoved)
        m_mode = kCreated;
}

void HistoryCommandExternalImage::After()
{
    if (m_observer == nullptr)
        return;
    m_observer->ComponentsChanged();
    m_observer->PicturesChanged();
}

void HistoryCommandExternalImage::Discard()
{
    if (!m_reapply && m_mode == kMoved)
        FileUtils::DeleteFile(m_state.first);
}

} // namespace Images
} // namespace History
} // namespace Vreo

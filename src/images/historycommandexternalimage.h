#pragma once

#include "history/historycommand.h"
#include "images/externalimagestate.h"

#include <cstdint>
#include <string>

namespace Vreo {
namespace Images {
class ExternalImageObserver;
}

namespace History {
namespace Images {

// Undo of a picture file beside the study. Re-apply state (first
// constructor): applies a picture operation to the file, kind 0 rotate +90,
// 1 rotate -90, 2 mirror top-bottom, 3 mirror left-right; rotations swap
// kind after each run. Exchange state (mode 3): exchanges the contents of the
// two files. Move state (modes 0-2): renames the first file to the second
// path and exchanges the paths; modes 1 and 2 alternate, and a command
// discarded in mode 2 deletes the file at its first path.
class HistoryCommandExternalImage : public HistoryCommand
{
public:
    enum Mode : int32_t {
        kRenamed = 0,
        kCreated = 1,
        kMoved = 2,
        kExchange = 3,
    };

    HistoryCommandExternalImage(HistorySet* owner, int32_t kind, Vreo::Images::ExternalImageObserver* observer,
                                const std::wstring& path);
    HistoryCommandExternalImage(HistorySet* owner, int32_t mode, Vreo::Images::ExternalImageObserver* observer,
                                const std::wstring& first, const std::wstring& second);

    void Before() override {}
    void Swap() override;
    void After() override;
    void Discard() override;

    int32_t GetMode() const { return m_mode; }
    int32_t GetKind() const { return m_kind; }
    const std::wstring& GetFirst() const { return m_state.first; }
    const std::wstring& GetSecond() const { return m_state.second; }

private:
    Vreo::Images::ExternalImageObserver* m_observer; // not owned
    Vreo::Images::ExternalImageState m_state;
    int32_t m_kind = -1;
    int32_t m_mode = -1;
    bool m_reapply = false;
};

} // namespace Images
} // namespace History
} // namespace Vreo

#pragma once

#include <cstdint>
#include <string>

namespace Vreo {
namespace Utils {
class Progress;
}
namespace Layers {

class LayerContainer;

// Reads a DICOM series into a volume: every DICOM file of the path's folder
// (kind 0) or the one file (kind 1).
class LayerContainerDICOMLoader
{
public:
    static constexpr int32_t kFolder = 0;
    static constexpr int32_t kSingleFile = 1;

    void SetPath(const std::wstring& path, Utils::Progress* progress, int32_t kind)
    {
        m_path = path;
        m_progress = progress;
        m_kind = kind;
    }
    const std::wstring& GetPath() const { return m_path; }
    int32_t GetKind() const { return m_kind; }
    Utils::Progress* GetProgress() const { return m_progress; }

    // The series reader is not part of the program yet: reads nothing and
    // answers false, so a DICOM load is never reported as done.
    bool Execute(LayerContainer& /*volume*/) { return false; }

private:
    std::wstring m_path;
    Utils::Progress* m_progress = nullptr; // not owned
    int32_t m_kind = kFolder;
};

} // namespace Layers
} // namespace Vreo

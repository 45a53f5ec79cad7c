#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Images {

class ExternalImage;
class ExternalImageObserver;

// The picture files of up to two folders, rebuilt from disk by Load (every
// pointer into the list is invalid afterwards).
class ExternalImageList
{
public:
    // The owner observes every picture the list makes.
    explicit ExternalImageList(ExternalImageObserver* owner);
    ~ExternalImageList();

    ExternalImageList(const ExternalImageList&) = delete;
    ExternalImageList& operator=(const ExternalImageList&) = delete;

    // Lists the picture files of the folders whose flags are set, first
    // folder first, without decoding them. Every picture is listed whatever
    // its "Model" says.
    void Load(bool firstFolder, bool secondFolder, const std::wstring& second, const std::wstring& modelName,
              const std::wstring& first);
    void Clear();

    std::vector<ExternalImage*> images; // owned

    // The patterns of the picture files read.
    static const wchar_t* const kPatterns;
    // The most a picture's info file (its ".xml" beside it) may hold.
    static constexpr int64_t kImageInfoBytes = 64 * 1024;

private:
    void LoadFolder(const std::wstring& folder);

    ExternalImageObserver* m_owner;
};

} // namespace Images
} // namespace Vreo

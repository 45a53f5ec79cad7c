#pragma once

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace Vreo {
namespace Notes {

// A file kept with a model: its name and its bytes. Files store the content with every
// byte inverted; the record always holds the plain bytes.
struct AttachedFile
{
    // Replaces the content by size zero bytes and sets the name; false, with no content,
    // when the memory cannot be had.
    bool Allocate(uint64_t size, const std::wstring& fileName)
    {
        content.clear();
        content.shrink_to_fit();
        name = fileName;
        try {
            content.resize(static_cast<size_t>(size));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
    // Each byte b becomes 255 - b; twice gives the content back.
    void InvertBytes()
    {
        for (uint8_t& b : content) {
            b = static_cast<uint8_t>(~b);
        }
    }
    int32_t GetLength() const { return static_cast<int32_t>(content.size()); }

    std::wstring name;
    std::vector<uint8_t> content;
};

} // namespace Notes
} // namespace Vreo

/*
 * Copies one twelve-byte table entry into three outputs, with memcpy so that the table needs no
 * particular alignment.
 */
#pragma once

#include <cstring>

namespace SetLibraries {

template <typename T>
void ReadEntry(const void* table, uint32_t count, int index, T* a, T* b, T* c)
{
    static_assert(sizeof(T) == 4, "tables hold 32-bit values");
    // Index -1 becomes 4294967295, so this one test also rejects negative indexes.
    if (static_cast<uint32_t>(index) >= count) {
        return;
    }
    const unsigned char* entry = static_cast<const unsigned char*>(table) + static_cast<std::size_t>(index) * 12;
    std::memcpy(a, entry, 4);
    std::memcpy(b, entry + 4, 4);
    std::memcpy(c, entry + 8, 4);
}

} // namespace SetLibraries

#pragma once

// The constant tables that the build writes into each set library: entries
// of (count, byte offset) pairs, read in place from the library's read-only
// data. Nothing is copied or parsed beyond the entry headers.

#include <cstdint>

namespace SetLibraries {

struct SetDataTable
{
    uint32_t count = 0;
    const void* data = nullptr;
};

// Number of entries of the library's data; 0 when the data does not carry
// the expected mark.
uint32_t SetDataEntryCount(uint32_t magic);

// Table t of entry e, perEntry tables an entry; an empty table when out of range.
SetDataTable SetDataAt(uint32_t magic, uint32_t entry, uint32_t table, uint32_t perEntry);

} // namespace SetLibraries

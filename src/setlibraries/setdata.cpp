/*
 * Finds tables in the linked-in blob and checks them against its size before handing out pointers.
 * The blob starts with a mark and an entry count, followed by eight bytes for each table: its
 * count and its byte offset from the blob's start.
 */
#include "setlibraries/setdata.h"

#include <cstring>

// The blob written by the set data generator, linked in as read-only data.
extern "C" const unsigned char mirova_set_data[];
extern "C" const unsigned char mirova_set_data_end[];

namespace SetLibraries {

namespace {

// Copied bytewise because the position need not be aligned for a 32-bit load; the caller has
// checked the range.
uint32_t Read32(std::size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, mirova_set_data + at, sizeof(value));
    return value;
}

std::size_t DataSize() { return static_cast<std::size_t>(mirova_set_data_end - mirova_set_data); }

} // namespace

uint32_t SetDataEntryCount(uint32_t magic)
{
    if (DataSize() < 8 || Read32(0) != magic) {
        return 0;
    }
    return Read32(4);
}

SetDataTable SetDataAt(uint32_t magic, uint32_t entry, uint32_t table, uint32_t perEntry)
{
    SetDataTable result;
    if (entry >= SetDataEntryCount(magic) || table >= perEntry) {
        return result;
    }
    // Entry 2, table 3 at six tables an entry lies at 8 + (2 * 6 + 3) * 8 = 128.
    const std::size_t at = 8 + (static_cast<std::size_t>(entry) * perEntry + table) * 8;
    if (at + 8 > DataSize()) {
        return result;
    }
    const uint32_t count = Read32(at);
    // Testing the offset first keeps the unsigned subtraction below from wrapping, and dividing
    // the room by 12 avoids the overflow that count * 12 could have.
    const uint32_t offset = Read32(at + 4);
    // Every table holds entries of three 32-bit values.
    if (count == 0 || offset > DataSize() || (DataSize() - offset) / 12 < count) {
        return result;
    }
    result.count = count;
    result.data = mirova_set_data + offset;
    return result;
}

} // namespace SetLibraries

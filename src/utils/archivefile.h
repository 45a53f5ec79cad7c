#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Vreo {
namespace Utils {

// One entry of an archive, in file order.
struct ArchiveEntry
{
    std::wstring name;
    bool inMemory = false;
    uint32_t length = 0;       // file-backed: size of the data part; in memory: size of data
    uint64_t dataPosition = 0; // file-backed: offset of the data part
    std::vector<uint8_t> data; // in memory: the plain content
    bool compressed = false;   // type 2 in the file, or to be written as type 2
    uint32_t rawSize = 0;      // file-backed type 2: the inflated size
};

// A container file of named entries, stored plain (type 1) or as one zlib
// stream (type 2), names and data scrambled with a fixed 16-byte key:
//
//   "EIL\0", then entries to the end of the file, each
//   type (u8), length (u32: the bytes after it), name count (u32),
//   name (count x u32 code points, scrambled), raw size (u32, type 2 only),
//   data (type 1: the bytes scrambled; type 2: zlib level 1, then scrambled).
//   Other types are skipped. Integers are little-endian.
//
// Mode 2 (OpenForWrite) writes entries at once. Mode 1 (OpenForRead) lists the
// entries and reads them on demand; additions, replacements and removals stay
// in memory until Close rewrites the archive through a temporary copy that
// replaces the file atomically, so a failure keeps the old file whole.
//
// Entry names are keys, never paths. Every length, name count and raw size is
// checked against the bytes left in the file before anything is allocated or
// skipped, and a raw size must be one the compressed bytes can inflate to, so
// memory stays bounded by the file's size. Empty names are refused on writing
// and reading; empty entries are stored and read back.
class ArchiveFile
{
public:
    ArchiveFile();
    // Closes (commits) as Close does.
    ~ArchiveFile();
    ArchiveFile(const ArchiveFile&) = delete;
    ArchiveFile& operator=(const ArchiveFile&) = delete;

    bool Open(const std::wstring& path, bool forReading);
    // Creates or truncates the file and writes the magic: mode 2.
    bool OpenForWrite(const std::wstring& path);
    // Drops the entry list, checks the magic and lists the entries: mode 1.
    // On failure the entries read before the fault stay listed.
    bool OpenForRead(const std::wstring& path);
    // Whether the file starts with the magic; for an object with no archive open.
    bool IsArchiveFile(const std::wstring& path);

    // Mode 1: the content of the first entry of that name (plain, inflated) as a
    // new block of length bytes (a valid block also for an empty entry), to be
    // released with FreeFileBuffer; null when missing, on failure or in another mode.
    uint8_t* GetFileBuffer(const std::wstring& name, int& length);
    static void FreeFileBuffer(uint8_t* block);

    // Mode 2: writes the entry at once. Other modes: replaces the content of the
    // entry of that name in memory, or appends a new in-memory entry. data may
    // be null only when length is 0; the name must not be empty.
    bool AddFile(const std::wstring& name, const void* data, uint32_t length, bool compress);
    // As above with the content of the file at path.
    bool AddFile(const std::wstring& path, const std::wstring& name, bool compress);
    // Mode 1: replaces the entry's content in memory unless the bytes are the
    // same (then nothing changes); adds the entry when the name is new.
    bool OverwriteFile(const std::wstring& name, const void* data, uint32_t length, bool compress);
    // Mode 1: removes the first entry of that name.
    bool RemoveFile(const std::wstring& name);
    // Mode 1: writes all entries of the list to a new archive at path; a failed
    // copy is deleted.
    bool SaveCopyAs(const std::wstring& path);
    // Ends the mode and commits: mode 2 closes the file; mode 1 rewrites the
    // archive when entries changed (atomically: on failure the old file stays and
    // the changes are dropped). The list is emptied; mode and name are kept.
    // False when writing or replacing the file failed.
    bool Close();

    int GetMode() const { return m_mode; }
    const std::wstring& GetFileName() const { return m_fileName; }
    const std::vector<ArchiveEntry>& GetEntries() const { return m_entries; }

    static constexpr uint32_t kMagic = 0x004C4945; // "EIL\0"
    static constexpr int kKeySize = 16;

private:
    bool WriteFileChunk(const std::wstring& name, const uint8_t* data, uint32_t length);
    bool WriteCompressFileChunk(const std::wstring& name, const uint8_t* data, uint32_t length);
    bool WriteWStringToStream(const std::wstring& text);
    bool WriteScrambled(const uint8_t* data, size_t length);
    bool ReadFileChunk(uint32_t length);
    bool ReadCompressFileChunk(uint32_t length);
    bool ReadWStringFromStream(std::wstring& text, uint32_t length, uint32_t& count);
    bool StoreInMemory(const std::wstring& name, const void* data, uint32_t length, bool compress,
                       const char* memoryError);
    ArchiveEntry* FindEntry(const std::wstring& name);
    // The plain content of one listed entry, as GetFileBuffer gives it.
    uint8_t* ReadEntry(const ArchiveEntry& entry, int& length);
    uint64_t BytesLeft();
    void Scramble(uint8_t* data, size_t length) const;

    std::ofstream m_out;
    int m_mode = 0; // 0 nothing opened yet, 1 reading, 2 writing
    std::wstring m_fileName;
    uint8_t m_key[kKeySize];
    std::vector<ArchiveEntry> m_entries;
    bool m_entriesRemoved = false;
    std::ifstream m_in;
    uint64_t m_fileSize = 0; // of the archive open for reading
};

} // namespace Utils
} // namespace Vreo

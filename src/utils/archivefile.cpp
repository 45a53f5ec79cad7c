#include "utils/archivefile.h"

#include "utils/codepoints.h"
#include "utils/compression.h"
#include "utils/fileutils.h"
#include "utils/littleendian.h"
#include "utils/log.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace Vreo {
namespace Utils {

namespace {

constexpr uint8_t kStoredType = 1;
constexpr uint8_t kCompressedType = 2;
constexpr size_t kScrambleChunk = 64 * 1024; // a multiple of the key size

// The program's one scrambling key, the same for reading and writing.
constexpr uint8_t kArchiveKey[ArchiveFile::kKeySize] = {0x5A, 0x13, 0xC7, 0x8E, 0x21, 0x9B, 0x64, 0xF0,
                                                       0x3D, 0xA2, 0x76, 0x1F, 0xE9, 0x48, 0xB5, 0x0C};

std::string NativePath(const std::wstring& path)
{
    return QFile::encodeName(QString::fromStdWString(path)).toStdString();
}

// The code points of a wide string (a surrogate pair of 16-bit wide strings is one).
std::vector<uint32_t> CodePoints(const std::wstring& text)
{
    std::vector<uint32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = static_cast<uint32_t>(text[i]);
        if (sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size()) {
            const uint32_t low = static_cast<uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            }
        }
        out.push_back(c);
    }
    return out;
}

bool ReadU32(std::istream& in, uint32_t& value)
{
    uint8_t bytes[4];
    if (!in.read(reinterpret_cast<char*>(bytes), 4))
        return false;
    value = Get32(bytes);
    return true;
}

bool WriteU32(std::ostream& out, uint32_t value)
{
    uint8_t bytes[4];
    Put32(bytes, value);
    return static_cast<bool>(out.write(reinterpret_cast<const char*>(bytes), 4));
}

bool WriteU8(std::ostream& out, uint8_t value)
{
    return static_cast<bool>(out.write(reinterpret_cast<const char*>(&value), 1));
}

// Makes the file's content (or a folder's entries) durable; false when that fails.
bool SyncPath(const std::wstring& path, bool folder)
{
#ifndef _WIN32
    const int fd = ::open(NativePath(path).c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#else
    (void)path;
    (void)folder;
    return true;
#endif
}

uint8_t* NewBlock(uint64_t size)
{
    return new (std::nothrow) uint8_t[size > 0 ? static_cast<size_t>(size) : 1];
}

} // namespace

ArchiveFile::ArchiveFile()
{
    std::memcpy(m_key, kArchiveKey, kKeySize);
}

ArchiveFile::~ArchiveFile()
{
    Close();
}

void ArchiveFile::Scramble(uint8_t* data, size_t length) const
{
    for (size_t i = 0; i < length; ++i)
        data[i] ^= m_key[i % kKeySize];
}

bool ArchiveFile::Open(const std::wstring& path, bool forReading)
{
    return forReading ? OpenForRead(path) : OpenForWrite(path);
}

bool ArchiveFile::OpenForWrite(const std::wstring& path)
{
    if (m_out.is_open())
        m_out.close();
    m_out.clear();
    m_out.open(NativePath(path), std::ios::binary | std::ios::out | std::ios::trunc);
    if (!m_out.is_open()) {
        Log("ArchiveFile::OpenForWrite open file error");
        return false;
    }
    if (!WriteU32(m_out, kMagic)) {
        Log("ArchiveFile::OpenForWrite write header error");
        m_out.close();
        return false;
    }
    m_mode = 2;
    m_fileName = path;
    return true;
}

uint64_t ArchiveFile::BytesLeft()
{
    const std::streamoff at = m_in.tellg();
    if (at < 0 || static_cast<uint64_t>(at) > m_fileSize)
        return 0;
    return m_fileSize - static_cast<uint64_t>(at);
}

bool ArchiveFile::OpenForRead(const std::wstring& path)
{
    m_entries.clear();
    m_entriesRemoved = false;
    if (m_in.is_open())
        m_in.close();
    m_in.clear();
    m_in.open(NativePath(path), std::ios::binary | std::ios::in);
    if (!m_in.is_open()) {
        Log("ArchiveFile::OpenForRead open file error");
        return false;
    }
    auto fail = [this](const char* text) {
        Log("%s", text);
        m_in.close();
        return false;
    };
    m_in.seekg(0, std::ios::end);
    const std::streamoff end = m_in.tellg();
    m_in.seekg(0, std::ios::beg);
    if (end < 0 || !m_in)
        return fail("ArchiveFile::OpenForRead open file error");
    m_fileSize = static_cast<uint64_t>(end);

    uint32_t magic = 0;
    if (!ReadU32(m_in, magic))
        return fail("ArchiveFile::OpenForRead read header error");
    if (magic != kMagic)
        return fail("ArchiveFile::OpenForRead unknown header error");

    for (;;) {
        uint8_t type = 0;
        if (!m_in.read(reinterpret_cast<char*>(&type), 1))
            break; // the end of the file: the table is complete
        uint32_t length = 0;
        if (!ReadU32(m_in, length))
            return fail("ArchiveFile::OpenForRead read chunk length error");
        if (type == kStoredType) {
            if (!ReadFileChunk(length))
                return fail("ArchiveFile::OpenForRead read file chunk error");
        } else if (type == kCompressedType) {
            if (!ReadCompressFileChunk(length))
                return fail("ArchiveFile::OpenForRead read compress file chunk error");
        } else {
            if (length > BytesLeft() || !m_in.seekg(length, std::ios::cur))
                return fail("ArchiveFile::OpenForRead seek error");
        }
    }
    m_in.clear(); // the failed read at the end
    m_mode = 1;
    m_fileName = path;
    return true;
}

bool ArchiveFile::ReadWStringFromStream(std::wstring& text, uint32_t length, uint32_t& count)
{
    text.clear();
    if (!ReadU32(m_in, count)) {
        Log("ArchiveFile::ReadWStringFromStream read error (1)");
        return false;
    }
    // The name lies inside its entry (after the count) and inside the file.
    const uint64_t bytes = 4ull * count;
    if (bytes > static_cast<uint64_t>(length) - 4 || bytes > BytesLeft()) {
        Log("ArchiveFile::ReadWStringFromStream read error (2)");
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t unit[4];
        if (!m_in.read(reinterpret_cast<char*>(unit), 4)) {
            Log("ArchiveFile::ReadWStringFromStream read error (2)");
            return false;
        }
        // Byte k of the name's run uses key byte k mod 16.
        for (int b = 0; b < 4; ++b)
            unit[b] ^= m_key[(4 * i + b) % kKeySize];
        AppendCodePoint(text, Get32(unit));
    }
    return true;
}

bool ArchiveFile::ReadFileChunk(uint32_t length)
{
    std::wstring name;
    uint32_t count = 0;
    if (length < 4 || !ReadWStringFromStream(name, length, count) || name.empty()) {
        Log("ArchiveFile::ReadFileChunk read file name error");
        return false;
    }
    ArchiveEntry entry;
    entry.name = std::move(name);
    entry.dataPosition = static_cast<uint64_t>(m_in.tellg());
    entry.length = length - (4 * count + 4);
    if (entry.length > BytesLeft() || !m_in.seekg(entry.length, std::ios::cur)) {
        Log("ArchiveFile::ReadFileChunk seek error");
        return false;
    }
    m_entries.push_back(std::move(entry));
    return true;
}

bool ArchiveFile::ReadCompressFileChunk(uint32_t length)
{
    std::wstring name;
    uint32_t count = 0;
    if (length < 4 || !ReadWStringFromStream(name, length, count) || name.empty()) {
        Log("ArchiveFile::ReadCompressFileChunk read file name error");
        return false;
    }
    uint32_t rawSize = 0;
    if (static_cast<uint64_t>(length) < 4ull * count + 8 || !ReadU32(m_in, rawSize)) {
        Log("ArchiveFile::ReadCompressFileChunk read file size error");
        return false;
    }
    ArchiveEntry entry;
    entry.name = std::move(name);
    entry.compressed = true;
    entry.rawSize = rawSize;
    entry.dataPosition = static_cast<uint64_t>(m_in.tellg());
    entry.length = length - (4 * count + 8);
    if (entry.length > BytesLeft() || !m_in.seekg(entry.length, std::ios::cur)) {
        Log("ArchiveFile::ReadCompressFileChunk seek error");
        return false;
    }
    // A raw size the compressed bytes cannot inflate to is a lie of the file.
    if (rawSize > MaxInflatedSize(entry.length)) {
        Log("ArchiveFile::ReadCompressFileChunk raw size error");
        return false;
    }
    m_entries.push_back(std::move(entry));
    return true;
}

bool ArchiveFile::IsArchiveFile(const std::wstring& path)
{
    std::ifstream in(NativePath(path), std::ios::binary | std::ios::in);
    if (!in.is_open()) {
        Log("ArchiveFile::IsArchiveFile open file error");
        return false;
    }
    uint32_t magic = 0;
    if (!ReadU32(in, magic)) {
        Log("ArchiveFile::IsArchiveFile read header error");
        return false;
    }
    if (magic != kMagic) {
        Log("ArchiveFile::IsArchiveFile unknown header error");
        return false;
    }
    return true;
}

ArchiveEntry* ArchiveFile::FindEntry(const std::wstring& name)
{
    for (ArchiveEntry& entry : m_entries) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

uint8_t* ArchiveFile::GetFileBuffer(const std::wstring& name, int& length)
{
    if (m_mode != 1)
        return nullptr;
    const ArchiveEntry* entry = FindEntry(name);
    if (entry == nullptr)
        return nullptr;
    return ReadEntry(*entry, length);
}

uint8_t* ArchiveFile::ReadEntry(const ArchiveEntry& entryRef, int& length)
{
    const ArchiveEntry* entry = &entryRef;
    const uint64_t plainSize = entry->inMemory ? entry->length : (entry->compressed ? entry->rawSize : entry->length);
    if (plainSize > static_cast<uint64_t>(INT32_MAX)) {
        Log("ArchiveFile::GetFileBuffer memory error");
        return nullptr;
    }
    if (entry->inMemory) {
        // What was added or replaced since the archive was opened.
        uint8_t* block = NewBlock(entry->length);
        if (block == nullptr) {
            Log("ArchiveFile::GetFileBuffer memory error");
            return nullptr;
        }
        if (entry->length > 0)
            std::memcpy(block, entry->data.data(), entry->length);
        length = static_cast<int>(entry->length);
        return block;
    }
    if (!m_in.is_open())
        return nullptr;
    m_in.clear();
    if (!m_in.seekg(static_cast<std::streamoff>(entry->dataPosition), std::ios::beg)) {
        Log("ArchiveFile::GetFileBuffer seek error");
        return nullptr;
    }
    std::unique_ptr<uint8_t[]> data(NewBlock(entry->length));
    if (!data) {
        Log("ArchiveFile::GetFileBuffer memory error");
        return nullptr;
    }
    m_in.clear();
    if (!m_in.read(reinterpret_cast<char*>(data.get()), entry->length)) {
        m_in.clear();
        Log("ArchiveFile::GetFileBuffer read error");
        return nullptr;
    }
    Scramble(data.get(), entry->length);
    if (!entry->compressed) {
        length = static_cast<int>(entry->length);
        return data.release();
    }
    std::unique_ptr<uint8_t[]> raw(NewBlock(entry->rawSize));
    if (!raw) {
        Log("ArchiveFile::GetFileBuffer memory error (2)");
        return nullptr;
    }
    // Capacity exactly the raw size: more data fails in zlib, less is caught here.
    uint32_t size = entry->rawSize;
    if (!UncompressBuffer(raw.get(), size, data.get(), entry->length) || size != entry->rawSize) {
        Log("ArchiveFile::GetFileBuffer uncompress error");
        return nullptr;
    }
    length = static_cast<int>(size);
    return raw.release();
}

void ArchiveFile::FreeFileBuffer(uint8_t* block)
{
    delete[] block;
}

bool ArchiveFile::WriteScrambled(const uint8_t* data, size_t length)
{
    uint8_t chunk[kScrambleChunk];
    for (size_t done = 0; done < length;) {
        const size_t n = std::min(kScrambleChunk, length - done);
        std::memcpy(chunk, data + done, n);
        Scramble(chunk, n); // chunks start at multiples of the key size
        if (!m_out.write(reinterpret_cast<const char*>(chunk), static_cast<std::streamsize>(n)))
            return false;
        done += n;
    }
    return true;
}

bool ArchiveFile::WriteWStringToStream(const std::wstring& text)
{
    const std::vector<uint32_t> points = CodePoints(text);
    bool ok = WriteU32(m_out, static_cast<uint32_t>(points.size()));
    std::vector<uint8_t> bytes(points.size() * 4);
    for (size_t i = 0; i < points.size(); ++i)
        Put32(&bytes[i * 4], points[i]);
    ok = ok && WriteScrambled(bytes.data(), bytes.size());
    if (!ok)
        Log("ArchiveFile::WriteWStringToStream write error (1)");
    return ok;
}

bool ArchiveFile::WriteFileChunk(const std::wstring& name, const uint8_t* data, uint32_t length)
{
    const uint64_t total = 4 + 4 * CodePoints(name).size() + static_cast<uint64_t>(length);
    if (!WriteU8(m_out, kStoredType)) {
        Log("ArchiveFile::WriteFileChunk write error (1)");
        return false;
    }
    if (total > UINT32_MAX || !WriteU32(m_out, static_cast<uint32_t>(total))) {
        Log("ArchiveFile::WriteFileChunk write error (2)");
        return false;
    }
    if (!WriteWStringToStream(name)) {
        Log("ArchiveFile::WriteFileChunk write error (3)");
        return false;
    }
    if (!WriteScrambled(data, length)) {
        Log("ArchiveFile::WriteFileChunk write error (4)");
        return false;
    }
    return true;
}

bool ArchiveFile::WriteCompressFileChunk(const std::wstring& name, const uint8_t* data, uint32_t length)
{
    uint32_t packedSize = GetCompressBufferBound(length);
    std::unique_ptr<uint8_t[]> packed(NewBlock(packedSize));
    if (!packed) {
        Log("ArchiveFile::WriteCompressFileChunk memory error");
        return false;
    }
    static const uint8_t kEmpty = 0;
    if (!CompressBuffer(packed.get(), packedSize, length > 0 ? data : &kEmpty, length)) {
        Log("ArchiveFile::WriteCompressFileChunk compress error");
        return false;
    }
    const uint64_t total = 8 + 4 * CodePoints(name).size() + static_cast<uint64_t>(packedSize);
    if (!WriteU8(m_out, kCompressedType)) {
        Log("ArchiveFile::WriteCompressFileChunk write error (1)");
        return false;
    }
    if (total > UINT32_MAX || !WriteU32(m_out, static_cast<uint32_t>(total))) {
        Log("ArchiveFile::WriteCompressFileChunk write error (2)");
        return false;
    }
    if (!WriteWStringToStream(name)) {
        Log("ArchiveFile::WriteCompressFileChunk write error (3)");
        return false;
    }
    if (!WriteU32(m_out, length)) {
        Log("ArchiveFile::WriteCompressFileChunk write error (4)");
        return false;
    }
    if (!WriteScrambled(packed.get(), packedSize)) {
        Log("ArchiveFile::WriteCompressFileChunk write error (5)");
        return false;
    }
    return true;
}

bool ArchiveFile::StoreInMemory(const std::wstring& name, const void* data, uint32_t length, bool compress,
                                const char* memoryError)
{
    ArchiveEntry* entry = FindEntry(name);
    if (entry != nullptr) {
        int oldLength = 0;
        uint8_t* old = GetFileBuffer(name, oldLength);
        const bool same = old != nullptr && static_cast<uint32_t>(oldLength) == length &&
                          (length == 0 || std::memcmp(old, data, length) == 0);
        FreeFileBuffer(old);
        if (same)
            return true;
    }
    std::vector<uint8_t> block;
    try {
        block.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + length);
    } catch (const std::bad_alloc&) {
        Log("%s", memoryError);
        return false;
    }
    if (entry == nullptr) {
        m_entries.emplace_back();
        entry = &m_entries.back();
        entry->name = name;
    }
    entry->data = std::move(block);
    entry->length = length;
    entry->compressed = compress;
    entry->inMemory = true;
    entry->rawSize = 0;
    entry->dataPosition = 0;
    return true;
}

bool ArchiveFile::AddFile(const std::wstring& name, const void* data, uint32_t length, bool compress)
{
    if ((data == nullptr && length > 0)) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    if (name.empty()) {
        Log("ArchiveFile::AddFile empty name error");
        return false;
    }
    if (m_mode == 2) {
        if (!m_out.is_open())
            return false;
        const auto* bytes = static_cast<const uint8_t*>(data);
        return compress ? WriteCompressFileChunk(name, bytes, length) : WriteFileChunk(name, bytes, length);
    }
    return StoreInMemory(name, data, length, compress, "ArchiveFile::AddFile memory error (1)");
}

bool ArchiveFile::AddFile(const std::wstring& path, const std::wstring& name, bool compress)
{
    const int size = FileUtils::GetFileSize(path);
    if (!FileUtils::FileExists(path) || size < 0) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    std::ifstream in(NativePath(path), std::ios::binary | std::ios::in);
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    if (!in.is_open() || (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size))) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    return AddFile(name, bytes.data(), static_cast<uint32_t>(size), compress);
}

bool ArchiveFile::OverwriteFile(const std::wstring& name, const void* data, uint32_t length, bool compress)
{
    if (m_mode != 1)
        return false;
    if (FindEntry(name) == nullptr)
        return AddFile(name, data, length, compress);
    if ((data == nullptr && length > 0)) {
        Log("ArchiveFile::AddFile file not found");
        return false;
    }
    return StoreInMemory(name, data, length, compress, "ArchiveFile::OverwriteFile memory error (1)");
}

bool ArchiveFile::RemoveFile(const std::wstring& name)
{
    if (m_mode != 1)
        return false;
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->name == name) {
            m_entries.erase(it);
            m_entriesRemoved = true;
            return true;
        }
    }
    return false;
}

bool ArchiveFile::SaveCopyAs(const std::wstring& path)
{
    if (m_mode != 1 || !m_in.is_open())
        return false;
    if (path == m_fileName) {
        Log("ArchiveFile::SaveCopyAs target is the archive itself");
        return false;
    }
    bool ok = true;
    {
        ArchiveFile copy;
        if (!copy.OpenForWrite(path))
            return false;
        for (const ArchiveEntry& entry : m_entries) {
            if (entry.inMemory) {
                if (!copy.AddFile(entry.name, entry.data.data(), entry.length, entry.compressed)) {
                    Log("ArchiveFile::SaveCopyAs Error during creating new archive file (1)");
                    ok = false;
                }
                continue;
            }
            int length = 0;
            uint8_t* block = ReadEntry(entry, length); // by position: names may repeat
            if (block == nullptr ||
                !copy.AddFile(entry.name, block, static_cast<uint32_t>(length), entry.compressed)) {
                Log("ArchiveFile::SaveCopyAs Error during creating new archive file (2)");
                ok = false;
            }
            FreeFileBuffer(block);
        }
        ok = copy.Close() && ok;
    }
    ok = ok && SyncPath(path, false);
    if (!ok)
        FileUtils::DeleteFile(path);
    return ok;
}

bool ArchiveFile::Close()
{
    bool ok = true;
    if (m_mode != 1) {
        if (m_out.is_open()) {
            m_out.flush();
            ok = m_out.good();
            m_out.close();
            ok = ok && !m_out.fail();
        }
    } else if (m_in.is_open()) {
        bool changed = m_entriesRemoved;
        for (const ArchiveEntry& entry : m_entries)
            changed = changed || entry.inMemory;
        if (changed) {
            const std::wstring temporary = FileUtils::ChangeFileExtension(m_fileName, L".tmpiil");
            ok = SaveCopyAs(temporary);
            m_in.close();
            if (ok) {
                // rename replaces the archive in one step: there is no moment without it.
                ok = std::rename(NativePath(temporary).c_str(), NativePath(m_fileName).c_str()) == 0;
                if (ok) {
                    const std::wstring folder = FileUtils::GetDirectory(m_fileName);
                    SyncPath(folder.empty() ? std::wstring(L".") : folder, true);
                } else {
                    Log("ArchiveFile::Close rename error");
                    FileUtils::DeleteFile(temporary);
                }
            }
        } else {
            m_in.close();
        }
    }
    m_entries.clear();
    m_entriesRemoved = false;
    return ok;
}

} // namespace Utils
} // namespace Vreo

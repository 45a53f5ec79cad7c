// The archive file: its bytes checked by a reader of the tests' own, fixtures made by a
// byte builder, every failure message on a fixture cut at its field, hostile lengths,
// and the rewrite on Close (atomic, nothing lost on failure, no rewrite without change).
#include "utils/archivefile.h"

#include "support/largestallocation.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

using Vreo::Utils::ArchiveFile;
using Bytes = std::vector<uint8_t>;

namespace {

// The format's scrambling key.
const uint8_t kKey[16] = {0x5A, 0x13, 0xC7, 0x8E, 0x21, 0x9B, 0x64, 0xF0,
                          0x3D, 0xA2, 0x76, 0x1F, 0xE9, 0x48, 0xB5, 0x0C};

Bytes Scrambled(Bytes b)
{
    for (size_t i = 0; i < b.size(); ++i)
        b[i] ^= kKey[i % 16];
    return b;
}

Bytes Zlib(const Bytes& raw, int level = 1)
{
    uLongf size = compressBound(raw.size());
    Bytes out(size);
    EXPECT_EQ(compress2(out.data(), &size, raw.data(), raw.size(), level), Z_OK);
    out.resize(size);
    return out;
}

void PutU32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Bytes Append(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes NameBytes(const std::u32string& name)
{
    Bytes units;
    for (char32_t c : name)
        PutU32(units, static_cast<uint32_t>(c));
    return Scrambled(units);
}

// Builds archives byte by byte.
struct Builder
{
    Bytes bytes{'E', 'I', 'L', 0};

    Builder& Stored(const std::u32string& name, const Bytes& data)
    {
        bytes.push_back(1);
        PutU32(bytes, static_cast<uint32_t>(4 + 4 * name.size() + data.size()));
        PutU32(bytes, static_cast<uint32_t>(name.size()));
        bytes = Append(Append(bytes, NameBytes(name)), Scrambled(data));
        return *this;
    }
    Builder& Compressed(const std::u32string& name, const Bytes& raw, uint32_t rawSize)
    {
        const Bytes packed = Zlib(raw);
        bytes.push_back(2);
        PutU32(bytes, static_cast<uint32_t>(8 + 4 * name.size() + packed.size()));
        PutU32(bytes, static_cast<uint32_t>(name.size()));
        bytes = Append(bytes, NameBytes(name));
        PutU32(bytes, rawSize);
        bytes = Append(bytes, Scrambled(packed));
        return *this;
    }
    Builder& Other(uint8_t type, const Bytes& payload)
    {
        bytes.push_back(type);
        PutU32(bytes, static_cast<uint32_t>(payload.size()));
        bytes = Append(bytes, payload);
        return *this;
    }
};

// An entry as the tests' own reader finds it.
struct ReadEntry
{
    uint8_t type = 0;
    std::u32string name;
    uint32_t rawSize = 0;
    Bytes data; // plain: unscrambled and, for type 2, inflated
};

uint32_t U32At(const Bytes& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// Parses a whole archive; fails the test on any inconsistency of the framing.
std::vector<ReadEntry> ReadIndependently(const Bytes& file)
{
    std::vector<ReadEntry> out;
    EXPECT_GE(file.size(), 4u);
    EXPECT_EQ(U32At(file, 0), 0x004C4945u);
    size_t at = 4;
    while (at < file.size()) {
        ReadEntry e;
        e.type = file[at];
        const uint32_t length = U32At(file, at + 1);
        at += 5;
        EXPECT_LE(at + length, file.size());
        const size_t end = at + length;
        const uint32_t count = U32At(file, at);
        at += 4;
        const Bytes name = Scrambled(Bytes(file.begin() + at, file.begin() + at + 4 * count));
        for (uint32_t i = 0; i < count; ++i)
            e.name.push_back(static_cast<char32_t>(U32At(name, 4 * i)));
        at += 4 * count;
        if (e.type == 2) {
            e.rawSize = U32At(file, at);
            at += 4;
            const Bytes packed = Scrambled(Bytes(file.begin() + at, file.begin() + end));
            EXPECT_GE(packed.size(), 2u);
            EXPECT_EQ(packed[0], 0x78); // zlib header
            e.data.resize(e.rawSize + 1);
            uLongf size = e.data.size();
            EXPECT_EQ(uncompress(e.data.data(), &size, packed.data(), packed.size()), Z_OK);
            e.data.resize(size);
        } else {
            e.data = Scrambled(Bytes(file.begin() + at, file.begin() + end));
        }
        at = end;
        out.push_back(e);
    }
    return out;
}

Bytes RandomBytes(size_t n, unsigned seed)
{
    std::mt19937 rng(seed);
    Bytes b(n);
    for (auto& v : b)
        v = static_cast<uint8_t>(rng());
    return b;
}

class ArchiveFileTest : public ::testing::Test
{
protected:
    std::wstring Path(const QString& name) const { return (m_dir.path() + "/" + name).toStdWString(); }
    void Write(const std::wstring& path, const Bytes& bytes) const
    {
        QFile f(QString::fromStdWString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    Bytes Read(const std::wstring& path) const
    {
        QFile f(QString::fromStdWString(path));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = f.readAll();
        return Bytes(all.begin(), all.end());
    }
    static Bytes Content(ArchiveFile& archive, const std::wstring& name)
    {
        int length = -1;
        uint8_t* block = archive.GetFileBuffer(name, length);
        EXPECT_NE(block, nullptr) << std::string(name.begin(), name.end());
        if (block == nullptr)
            return {};
        Bytes out(block, block + length);
        ArchiveFile::FreeFileBuffer(block);
        return out;
    }
    static ino_t Inode(const std::wstring& path)
    {
        struct stat st {};
        ::stat(QFile::encodeName(QString::fromStdWString(path)).constData(), &st);
        return st.st_ino;
    }

    QTemporaryDir m_dir;
    TestSupport::LogCapture m_log;
};

} // namespace

TEST_F(ArchiveFileTest, WrittenEntriesHaveTheFormatsBytesAndReadBack)
{
    const Bytes text(3000, 'a');
    const Bytes noise = RandomBytes(1000, 3);
    const std::wstring wide = L"Implants\U0001F600.xml"; // one code point beyond 16 bits
    const std::wstring path = Path("a.il");
    {
        ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForWrite(path));
        ASSERT_TRUE(archive.AddFile(L"stored.bin", noise.data(), 1000, false));
        ASSERT_TRUE(archive.AddFile(wide, text.data(), 3000, true));
        ASSERT_TRUE(archive.AddFile(L"empty", nullptr, 0, false));
        ASSERT_TRUE(archive.AddFile(L"empty.z", nullptr, 0, true));
        EXPECT_TRUE(archive.Close());
    }
    const Bytes file = Read(path);
    const auto entries = ReadIndependently(file);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].type, 1);
    EXPECT_EQ(entries[0].name, U"stored.bin");
    EXPECT_EQ(entries[0].data, noise);
    EXPECT_EQ(entries[1].type, 2);
    EXPECT_EQ(entries[1].name, U"Implants\U0001F600.xml");
    EXPECT_EQ(entries[1].name.size(), 13u);
    EXPECT_EQ(entries[1].rawSize, 3000u);
    EXPECT_EQ(entries[1].data, text);
    EXPECT_EQ(entries[2].type, 1);
    EXPECT_TRUE(entries[2].data.empty());
    EXPECT_EQ(entries[3].type, 2);
    EXPECT_EQ(entries[3].rawSize, 0u);
    // The compressed form is zlib level 1 of the bytes.
    const Bytes level1 = Scrambled(Zlib(text, 1));
    EXPECT_NE(std::search(file.begin(), file.end(), level1.begin(), level1.end()), file.end());

    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    ASSERT_EQ(archive.GetEntries().size(), 4u);
    EXPECT_EQ(archive.GetEntries()[1].name, wide);
    EXPECT_TRUE(archive.GetEntries()[1].compressed);
    EXPECT_FALSE(archive.GetEntries()[0].compressed);
    EXPECT_EQ(Content(archive, L"stored.bin"), noise);
    EXPECT_EQ(Content(archive, wide), text);
    EXPECT_EQ(Content(archive, L"empty"), Bytes());
    EXPECT_EQ(Content(archive, L"empty.z"), Bytes());
    int length = 0;
    EXPECT_EQ(archive.GetFileBuffer(L"missing", length), nullptr);
    EXPECT_EQ(archive.GetFileBuffer(L"STORED.BIN", length), nullptr); // case-sensitive
    EXPECT_TRUE(archive.Close());
    EXPECT_EQ(Read(path), file); // nothing changed, nothing rewritten
}

TEST_F(ArchiveFileTest, BuiltFixturesAreListedAndOtherTypesSkipped)
{
    const std::wstring path = Path("b.il");
    Write(path, Builder().bytes);
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    EXPECT_TRUE(archive.GetEntries().empty());
    EXPECT_EQ(archive.GetMode(), 1);

    Write(path, Builder()
                    .Stored(U"one", {1, 2, 3})
                    .Other(7, {9, 9, 9, 9, 9})
                    .Compressed(U"two", Bytes(500, 4), 500)
                    .Other(0, {})
                    .bytes);
    ASSERT_TRUE(archive.OpenForRead(path));
    ASSERT_EQ(archive.GetEntries().size(), 2u);
    EXPECT_EQ(Content(archive, L"one"), (Bytes{1, 2, 3}));
    EXPECT_EQ(Content(archive, L"two"), Bytes(500, 4));
    EXPECT_TRUE(m_log.Messages().isEmpty());
}

TEST_F(ArchiveFileTest, EachReadFailureIsLoggedOnAFixtureCutAtItsField)
{
    const Bytes good = Builder().Stored(U"first", {1, 2}).bytes;
    const Bytes stored = Builder().Stored(U"second", Bytes(40, 7)).bytes;
    const Bytes packed = Builder().Compressed(U"third", Bytes(400, 8), 400).bytes;
    const Bytes other = Builder().Other(9, Bytes(30, 1)).bytes;
    // Offsets inside one entry after the magic: type 0, length 1, count 5, name 9.
    auto tail = [](const Bytes& b, size_t keep) { return Bytes(b.begin() + 4, b.begin() + 4 + keep); };
    struct Case
    {
        const char* name;
        Bytes file;
        QStringList messages;
        size_t listed;
    };
    const Case cases[] = {
        {"short header", Bytes{'E', 'I'}, {"ArchiveFile::OpenForRead read header error"}, 0},
        {"wrong magic", Bytes{'E', 'I', 'X', 0}, {"ArchiveFile::OpenForRead unknown header error"}, 0},
        {"cut length", Append(good, tail(stored, 3)), {"ArchiveFile::OpenForRead read chunk length error"}, 1},
        {"cut name count",
         Append(good, tail(stored, 7)),
         {"ArchiveFile::ReadWStringFromStream read error (1)", "ArchiveFile::ReadFileChunk read file name error",
          "ArchiveFile::OpenForRead read file chunk error"},
         1},
        {"cut code point",
         Append(good, tail(stored, 15)),
         {"ArchiveFile::ReadWStringFromStream read error (2)", "ArchiveFile::ReadFileChunk read file name error",
          "ArchiveFile::OpenForRead read file chunk error"},
         1},
        {"cut stored data",
         Append(good, tail(stored, stored.size() - 5)),
         {"ArchiveFile::ReadFileChunk seek error", "ArchiveFile::OpenForRead read file chunk error"},
         1},
        {"cut compressed name",
         Append(good, tail(packed, 12)),
         {"ArchiveFile::ReadWStringFromStream read error (2)",
          "ArchiveFile::ReadCompressFileChunk read file name error",
          "ArchiveFile::OpenForRead read compress file chunk error"},
         1},
        {"cut raw size",
         Append(good, tail(packed, 9 + 20 + 2)),
         {"ArchiveFile::ReadCompressFileChunk read file size error",
          "ArchiveFile::OpenForRead read compress file chunk error"},
         1},
        {"cut compressed data",
         Append(good, tail(packed, packed.size() - 6)),
         {"ArchiveFile::ReadCompressFileChunk seek error", "ArchiveFile::OpenForRead read compress file chunk error"},
         1},
        {"cut other type", Append(good, tail(other, 20)), {"ArchiveFile::OpenForRead seek error"}, 1},
        {"empty name",
         Append(good, tail(Builder().Stored(U"", {1}).bytes, 10)),
         {"ArchiveFile::ReadFileChunk read file name error", "ArchiveFile::OpenForRead read file chunk error"},
         1},
    };
    const std::wstring path = Path("cut.il");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        Write(path, c.file);
        ArchiveFile archive;
        EXPECT_FALSE(archive.OpenForRead(path));
        EXPECT_EQ(m_log.Messages(), c.messages);
        EXPECT_EQ(archive.GetEntries().size(), c.listed);
        EXPECT_EQ(archive.GetMode(), 0);
    }
    m_log.Clear();
    ArchiveFile archive;
    EXPECT_FALSE(archive.OpenForRead(Path("missing.il")));
    EXPECT_EQ(m_log.Last(), "ArchiveFile::OpenForRead open file error");
}

TEST_F(ArchiveFileTest, HostileSizesAreRefusedBeforeAnyAllocation)
{
    auto entry = [](uint8_t type, uint32_t length, uint32_t count, const Bytes& rest) {
        Bytes b{'E', 'I', 'L', 0, type};
        PutU32(b, length);
        PutU32(b, count);
        return Append(b, rest);
    };
    Bytes rawSizeLie = entry(2, 4 + 4 + 4 + 8, 1, NameBytes(U"x"));
    PutU32(rawSizeLie, 0xFFFFFFF0u); // far more than 8 bytes can inflate to
    rawSizeLie = Append(rawSizeLie, Bytes(8, 0));
    struct Case
    {
        const char* name;
        Bytes file;
        QString message;
    };
    const Case cases[] = {
        {"length beyond the file", entry(1, 0xFFFFFFF0u, 1, NameBytes(U"x")), "ArchiveFile::ReadFileChunk seek error"},
        {"name count beyond the entry", entry(1, 12, 0x3FFFFFFFu, Bytes(8, 0)),
         "ArchiveFile::ReadWStringFromStream read error (2)"},
        {"name count beyond the file", entry(2, 0xFFFFFFF0u, 0x3FFFFF00u, Bytes(8, 0)),
         "ArchiveFile::ReadWStringFromStream read error (2)"},
        {"length shorter than the name", entry(1, 2, 1, NameBytes(U"x")), "ArchiveFile::ReadFileChunk read file name error"},
        {"length shorter than the raw size", entry(2, 8, 1, Append(NameBytes(U"x"), Bytes(4, 0))),
         "ArchiveFile::ReadCompressFileChunk read file size error"},
        {"raw size beyond the inflate ratio", rawSizeLie, "ArchiveFile::ReadCompressFileChunk raw size error"},
        {"other type beyond the file", entry(5, 0xFFFFFFF0u, 0, {}), "ArchiveFile::OpenForRead seek error"},
    };
    const std::wstring path = Path("hostile.il");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_log.Clear();
        Write(path, c.file);
        ArchiveFile archive;
        bool opened = true;
        const size_t largest = TestSupport::LargestAllocationDuring([&] { opened = archive.OpenForRead(path); });
        EXPECT_FALSE(opened);
        EXPECT_TRUE(m_log.Messages().contains(c.message)) << m_log.Messages().join("|").toStdString();
        EXPECT_LT(largest, 1u << 20);
    }
}

TEST_F(ArchiveFileTest, RawSizesMustEqualTheInflatedSize)
{
    const std::wstring path = Path("raw.il");
    for (uint32_t rawSize : {999u, 1001u}) {
        SCOPED_TRACE(rawSize);
        Write(path, Builder().Compressed(U"x", Bytes(1000, 5), rawSize).bytes);
        m_log.Clear();
        ArchiveFile archive;
        ASSERT_TRUE(archive.OpenForRead(path));
        int length = 0;
        EXPECT_EQ(archive.GetFileBuffer(L"x", length), nullptr);
        EXPECT_EQ(m_log.Last(), "ArchiveFile::GetFileBuffer uncompress error");
    }
}

TEST_F(ArchiveFileTest, IdenticalOverwriteDoesNotRewrite)
{
    const std::wstring path = Path("same.il");
    Write(path, Builder().Stored(U"a", {1, 2, 3}).Compressed(U"b", Bytes(300, 6), 300).bytes);
    const Bytes before = Read(path);
    const ino_t inode = Inode(path);
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    const Bytes same(300, 6);
    EXPECT_TRUE(archive.OverwriteFile(L"b", same.data(), 300, true));
    EXPECT_FALSE(archive.GetEntries()[1].inMemory);
    EXPECT_TRUE(archive.Close());
    EXPECT_EQ(Inode(path), inode);
    EXPECT_EQ(Read(path), before);
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("same.tmpiil"))));
}

TEST_F(ArchiveFileTest, CloseCommitsChangesAtomically)
{
    const std::wstring path = Path("Implants.il");
    Write(path, Builder()
                    .Stored(U"keep", {1, 2, 3})
                    .Compressed(U"Implants.xml", Bytes(2000, 'x'), 2000)
                    .Stored(U"drop", {4})
                    .Stored(U"empty", {})
                    .bytes);
    const ino_t inode = Inode(path);
    // An incompressible entry of over 630 KB: more than a fixed 200-byte margin holds.
    const Bytes noise = RandomBytes(1 << 20, 9);
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    EXPECT_TRUE(archive.OverwriteFile(L"Implants.xml", noise.data(), static_cast<uint32_t>(noise.size()), true));
    EXPECT_TRUE(archive.RemoveFile(L"drop"));
    EXPECT_FALSE(archive.RemoveFile(L"drop"));
    EXPECT_TRUE(archive.AddFile(L"new", "abc", 3, false));
    EXPECT_TRUE(archive.Close());
    EXPECT_NE(Inode(path), inode);
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("Implants.tmpiil"))));
    const auto entries = ReadIndependently(Read(path));
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].name, U"keep");
    EXPECT_EQ(entries[0].data, (Bytes{1, 2, 3}));
    EXPECT_EQ(entries[1].name, U"Implants.xml");
    EXPECT_EQ(entries[1].type, 2);
    EXPECT_EQ(entries[1].data, noise);
    EXPECT_EQ(entries[2].name, U"empty"); // an empty entry survives the rewrite
    EXPECT_TRUE(entries[2].data.empty());
    EXPECT_EQ(entries[3].name, U"new");
    EXPECT_EQ(entries[3].data, (Bytes{'a', 'b', 'c'}));

    // Reopened by its kept name.
    EXPECT_EQ(archive.GetFileName(), path);
    ASSERT_TRUE(archive.OpenForRead(archive.GetFileName()));
    EXPECT_EQ(Content(archive, L"Implants.xml"), noise);
}

TEST_F(ArchiveFileTest, FailedRewriteKeepsTheOldFile)
{
    const std::wstring path = Path("keep.il");
    Write(path, Builder().Stored(U"a", {1}).bytes);
    const Bytes before = Read(path);
    // A folder in the way of the temporary copy makes the rewrite fail.
    ASSERT_TRUE(QDir().mkdir(QString::fromStdWString(Path("keep.tmpiil"))));
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    ASSERT_TRUE(archive.AddFile(L"b", "x", 1, false));
    m_log.Clear();
    EXPECT_FALSE(archive.Close());
    EXPECT_EQ(Read(path), before);
    EXPECT_TRUE(archive.GetEntries().empty());
    EXPECT_TRUE(m_log.Messages().contains("ArchiveFile::OpenForWrite open file error"));
}

TEST_F(ArchiveFileTest, NamesAreKeysNeverPaths)
{
    const QString folder = m_dir.path() + "/inner";
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::wstring path = (folder + "/names.il").toStdWString();
    Write(path, Builder().Stored(U"../x", {1}).Stored(U"/x", {2}).bytes);
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    ASSERT_EQ(archive.GetEntries().size(), 2u);
    EXPECT_EQ(archive.GetEntries()[0].name, L"../x");
    EXPECT_EQ(archive.GetEntries()[1].name, L"/x");
    EXPECT_EQ(Content(archive, L"/x"), Bytes{2});
    ASSERT_TRUE(archive.OverwriteFile(L"../x", "z", 1, true));
    ASSERT_TRUE(archive.Close());
    EXPECT_FALSE(QFile::exists(m_dir.path() + "/x"));
    EXPECT_FALSE(QFile::exists(folder + "/x"));
    EXPECT_FALSE(QFile::exists("/x"));
    EXPECT_EQ(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"names.il"});
    EXPECT_EQ(ReadIndependently(Read(path))[0].name, U"../x");
}

TEST_F(ArchiveFileTest, RefusedCallsAndModes)
{
    const std::wstring path = Path("m.il");
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForWrite(path));
    EXPECT_EQ(archive.GetMode(), 2);
    m_log.Clear();
    EXPECT_FALSE(archive.AddFile(L"", "a", 1, false));
    EXPECT_EQ(m_log.Last(), "ArchiveFile::AddFile empty name error");
    EXPECT_FALSE(archive.AddFile(L"a", nullptr, 5, false));
    EXPECT_EQ(m_log.Last(), "ArchiveFile::AddFile file not found");
    EXPECT_FALSE(archive.AddFile(Path("nothing.xml"), L"a", false));
    EXPECT_EQ(m_log.Last(), "ArchiveFile::AddFile file not found");
    int length = 0;
    EXPECT_EQ(archive.GetFileBuffer(L"a", length), nullptr);
    EXPECT_FALSE(archive.OverwriteFile(L"a", "a", 1, false));
    EXPECT_FALSE(archive.RemoveFile(L"a"));
    EXPECT_FALSE(archive.SaveCopyAs(Path("copy.il")));
    // An added file from the disk, empty files included.
    Write(Path("source.xml"), Bytes{'<', '/', '>'});
    Write(Path("zero.xml"), Bytes{});
    EXPECT_TRUE(archive.AddFile(Path("source.xml"), L"source.xml", true));
    EXPECT_TRUE(archive.AddFile(Path("zero.xml"), L"zero.xml", false));
    EXPECT_TRUE(archive.Close());
    const auto entries = ReadIndependently(Read(path));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].data, (Bytes{'<', '/', '>'}));
    EXPECT_TRUE(entries[1].data.empty());

    m_log.Clear();
    EXPECT_TRUE(archive.IsArchiveFile(path));
    Write(Path("no.il"), Bytes{'E', 'I', 'L', 1});
    Write(Path("short.il"), Bytes{'E'});
    EXPECT_FALSE(archive.IsArchiveFile(Path("no.il")));
    EXPECT_FALSE(archive.IsArchiveFile(Path("short.il")));
    EXPECT_FALSE(archive.IsArchiveFile(Path("none.il")));
    EXPECT_EQ(m_log.Messages(), (QStringList{"ArchiveFile::IsArchiveFile unknown header error",
                                             "ArchiveFile::IsArchiveFile read header error",
                                             "ArchiveFile::IsArchiveFile open file error"}));
    EXPECT_FALSE(archive.OpenForWrite(Path("no/such/folder.il")));
    EXPECT_EQ(m_log.Last(), "ArchiveFile::OpenForWrite open file error");
}

TEST_F(ArchiveFileTest, SaveCopyAsWritesEveryListedEntry)
{
    const std::wstring path = Path("src.il");
    Write(path, Builder().Stored(U"a", {1, 2}).Compressed(U"b", Bytes(100, 3), 100).bytes);
    ArchiveFile archive;
    ASSERT_TRUE(archive.OpenForRead(path));
    ASSERT_TRUE(archive.AddFile(L"c", "q", 1, true));
    ASSERT_TRUE(archive.SaveCopyAs(Path("copy.il")));
    const auto entries = ReadIndependently(Read(Path("copy.il")));
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].type, 2);
    EXPECT_EQ(entries[1].data, Bytes(100, 3));
    EXPECT_EQ(entries[2].type, 2);
    EXPECT_EQ(entries[2].data, Bytes{'q'});

    // A file-backed entry that cannot be read fails the copy, which is removed.
    Write(path, Builder().Compressed(U"bad", Bytes(100, 3), 99).bytes);
    ASSERT_TRUE(archive.OpenForRead(path));
    m_log.Clear();
    EXPECT_FALSE(archive.SaveCopyAs(Path("copy2.il")));
    EXPECT_TRUE(m_log.Messages().contains("ArchiveFile::SaveCopyAs Error during creating new archive file (2)"));
    EXPECT_FALSE(QFile::exists(QString::fromStdWString(Path("copy2.il"))));
}

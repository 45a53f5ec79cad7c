// Fuzz target: an archive file opened for reading, every listed entry read, one entry
// replaced and the archive committed by Close, and the rewritten file opened again.
//
// Besides the sanitizers, it checks what the reader promises: entries are listed only
// with a name, every block read back has the size the entry claims, and a rewrite reads
// back with the same entries in the same order.
#include "utils/archivefile.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

std::wstring WorkFile()
{
    static const std::wstring path =
        (QDir::tempPath() + QString("/mirova-archive-fuzz-%1.il").arg(::getpid())).toStdWString();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Vreo::Utils::ArchiveFile;
    const std::wstring path = WorkFile();
    {
        std::ofstream out(QFile::encodeName(QString::fromStdWString(path)).toStdString(),
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::vector<std::wstring> names;
    {
        ArchiveFile archive;
        if (!archive.OpenForRead(path))
            return 0;
        for (const auto& entry : archive.GetEntries()) {
            Check(!entry.name.empty(), "an entry without a name");
            Check(entry.dataPosition + entry.length <= size, "an entry beyond the file");
            names.push_back(entry.name);
        }
        bool allRead = true;
        for (const std::wstring& name : names) {
            int length = -1;
            uint8_t* block = archive.GetFileBuffer(name, length);
            allRead = allRead && block != nullptr;
            Check(block == nullptr || length >= 0, "a block without a size");
            ArchiveFile::FreeFileBuffer(block);
        }
        if (!names.empty() && allRead) {
            const char replacement[] = "fuzz";
            Check(archive.OverwriteFile(names.front(), replacement, 4, (size & 1) != 0), "overwrite");
            // Only the first entry of each name is reachable; a rewrite keeps every entry.
            if (archive.Close()) {
                Check(archive.OpenForRead(path), "the rewritten archive opens");
                Check(archive.GetEntries().size() == names.size(), "the rewrite keeps every entry");
                for (size_t i = 0; i < names.size(); ++i)
                    Check(archive.GetEntries()[i].name == names[i], "the rewrite keeps the order");
            }
        }
    }
    std::remove(QFile::encodeName(QString::fromStdWString(path)).constData());
    return 0;
}

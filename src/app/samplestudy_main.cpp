// mirova_samplestudy FILE [TRIANGLES]: writes the sample study (two arches of
// TRIANGLES triangles each, 300000 by default) to FILE.
// mirova_samplestudy --open-scan FOLDER [TRIANGLES]: writes the arches as an
// open intraoral scan, maxilla.stl and mandible.stl, into FOLDER.
#include "app/samplestudy/samplestudy.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool scan = argc > 1 && std::strcmp(argv[1], "--open-scan") == 0;
    const int first = scan ? 2 : 1;
    if (argc <= first) {
        std::fprintf(stderr, "usage: %s FILE [TRIANGLES]\n       %s --open-scan FOLDER [TRIANGLES]\n", argv[0],
                     argv[0]);
        return 2;
    }
    const unsigned long triangles = argc > first + 1 ? std::strtoul(argv[first + 1], nullptr, 10) : 300000ul;
    const std::wstring path = QString::fromLocal8Bit(argv[first]).toStdWString();
    const bool written = scan ? Vreo::App::WriteSampleScan(path, static_cast<uint32_t>(triangles))
                              : Vreo::App::WriteSampleStudy(path, static_cast<uint32_t>(triangles));
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", argv[first]);
        return 1;
    }
    return 0;
}

// mirova_samplestudy FILE [TRIANGLES]: writes the sample study (two arches of
// TRIANGLES triangles each, 300000 by default) to FILE.
#include "app/samplestudy.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [TRIANGLES]\n", argv[0]);
        return 2;
    }
    const unsigned long triangles = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 300000ul;
    const std::wstring path = QString::fromLocal8Bit(argv[1]).toStdWString();
    if (!Vreo::App::WriteSampleStudy(path, static_cast<uint32_t>(triangles))) {
        std::fprintf(stderr, "could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

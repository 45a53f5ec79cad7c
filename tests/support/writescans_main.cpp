// Writes test scans of the kinds users bring as binary STL files, for walking
// the program by hand: mirova_writescans <folder> [crown triangles] makes
//   crowns/    maxilla.stl, mandible.stl: crowns only, each its own piece (of
//              the sample arches of that many triangles before their gums go)
//   tilted/    upper.stl, lower.stl: gums on a closed base, far and tilted
//   yup/       upper.stl, lower.stl: y up, about 10k triangles a jaw
#include "support/crownscan.h"
#include "support/framedscans.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <folder> [crown triangles]\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Of the sample arch before its gum goes: of 600k about 165k are left of
    // the crowns, of 12k some 2.4k.
    const uint32_t crownTriangles = argc == 3 ? uint32_t(std::strtoul(argv[2], nullptr, 10)) : 600000u;
    if (crownTriangles < 1000) {
        std::fprintf(stderr, "%s: too few crown triangles\n", argv[0]);
        return 2;
    }
    const auto folder = [&](const char* name) {
        root.mkpath(QString::fromLatin1(name));
        return root.filePath(QString::fromLatin1(name));
    };
    CrownScan::Scan crowns;
    if (!CrownScan::WriteCrownScan(folder("crowns").toStdWString(), crownTriangles, crowns))
        return 1;
    std::printf("crowns: upper %u, lower %u triangles\n", crowns.upper.faceCount, crowns.lower.faceCount);
    FramedScans::ScanFiles files;
    if (!FramedScans::WriteFramedScans(folder("tilted"), FramedScans::Frame::kFarTilted, files, 200000))
        return 1;
    if (!FramedScans::WriteFramedScans(folder("yup"), FramedScans::Frame::kYUp, files, 10000))
        return 1;
    std::printf("written under %s\n", argv[1]);
    return EXIT_SUCCESS;
}

// Writes test scans of the kinds users bring as binary STL files, for walking
// the program by hand: mirova_writescans <folder> makes
//   crowns/    maxilla.stl, mandible.stl: crowns only, each its own piece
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    // Of the sample arch before its gum goes: about 165k are left of the crowns.
    constexpr uint32_t kCrownTriangles = 600000;
    const auto folder = [&](const char* name) {
        root.mkpath(QString::fromLatin1(name));
        return root.filePath(QString::fromLatin1(name));
    };
    CrownScan::Scan crowns;
    if (!CrownScan::WriteCrownScan(folder("crowns").toStdWString(), kCrownTriangles, crowns))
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

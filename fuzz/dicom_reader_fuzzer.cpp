// Fuzz target: one DICOM file read in header mode and in full mode from memory.
//
// Besides the sanitizers, it checks what the reader promises: a header read has no
// frames, and a full read that succeeds with JPEG lossless frames has frames of
// rows x columns samples, as many as the file says.
#include "layers/dicomloader.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool Read(Vreo::Layers::DicomLoader& loader, const QByteArray& bytes, bool headerOnly)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return loader.ReadDicomDevice(buffer, headerOnly);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    Vreo::Layers::DicomLoader header;
    Read(header, bytes, true);
    Check(header.frames.empty(), "a header read has no frames");
    Vreo::Layers::DicomLoader full;
    if (Read(full, bytes, false) && full.compression == Vreo::Layers::kDicomJpegLossless && !full.frames.empty()) {
        Check(full.frames.size() == full.numberOfFrames, "one frame per fragment as the file counts them");
        for (const Vreo::Layers::DicomFrame& frame : full.frames)
            Check(frame.samples.size() == static_cast<size_t>(full.rows) * full.columns, "frames of the image size");
    }
    return 0;
}

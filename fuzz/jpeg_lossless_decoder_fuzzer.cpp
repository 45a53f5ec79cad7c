// Fuzz target: one JPEG lossless fragment decoded.
//
// Besides the sanitizers, it checks what the decoder promises: a decoded image has
// whole lines of the frame header's width.
#include "layers/jpeglosslessdecoder.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Vreo::Layers::JpegLosslessDecoder decoder;
    decoder.SetData(data, size);
    if (decoder.DecodeImage()) {
        const Vreo::Layers::JpegFrameInfo* frame = decoder.GetFrameInfo();
        const size_t width = frame->samplesPerLine;
        if (width != 0 && decoder.GetOutput().size() % width != 0) {
            std::fprintf(stderr, "invariant broken: whole lines\n");
            std::abort();
        }
    }
    return 0;
}

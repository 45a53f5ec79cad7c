// The pixel data elements: native samples, JPEG lossless fragments and the
// private compressed element.
#include "layers/dicomloader.h"

#include "layers/jpeglosslessdecoder.h"
#include "utils/log.h"
#include "utils/resizenothrow.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <new>

namespace Vreo {
namespace Layers {

void DicomLoader::FlipSignBits()
{
    for (DicomFrame& frame : frames) {
        for (uint16_t& sample : frame.samples)
            sample = static_cast<uint16_t>(sample ^ 0x8000u);
    }
}

bool DicomLoader::ReadPixelData(QIODevice& s, uint64_t& pos, uint32_t length)
{
    frames.clear();
    if (!unsupportedTransferSyntax.empty()) {
        Log("unsupported transfer syntax %s", unsupportedTransferSyntax.c_str());
        return false;
    }
    bool ok = false;
    if (compression == kDicomNoCompression) {
        ok = ReadRawPixelData(s, pos, length);
    } else if (samplesPerPixel != 1) {
        Log("DicomLoader::ReadPixelData unsupported samples per pixel (%d) and dicom type", samplesPerPixel);
        return false;
    } else if (length != kUndefinedLength || bitsStored < 9 || bitsStored > 16) {
        return false;
    } else if (compression == kDicomJpeg2000 || (compression == kDicomJpegBaseline && bitsStored == 12)) {
        // Recognised, not decoded: no frames.
        return ReadInsignificantData(s, pos, length);
    } else {
        ok = ReadJPEGLosslessFirstOrderReadDataAsSequence(s, pos, length);
    }
    if (ok)
        FlipSignBits();
    return ok;
}

bool DicomLoader::ReadRawPixelData(QIODevice& s, uint64_t& pos, uint32_t length)
{
    std::vector<uint16_t> samples;
    if (samplesPerPixel == 1 && bitsStored > 8 && bitsStored <= 16) {
        if (length > BytesLeft(pos)) {
            Log("ReadRawPixelData - read error (1)");
            return false;
        }
        const uint64_t count = length / 2;
        if (!Utils::ResizeNoThrow(samples, count)) {
            Log("ReadRawPixelData - memory error (2)");
            return false;
        }
        if (!ReadBytes(s, pos, samples.data(), count * 2) || !SkipBytes(s, pos, length - count * 2)) {
            Log("ReadRawPixelData - read error (1)");
            return false;
        }
        for (uint16_t& sample : samples)
            sample = qFromLittleEndian(sample);
    } else if ((samplesPerPixel == 1 || samplesPerPixel == 3) && bitsStored <= 8 && bitsStored != 1) {
        // One-bit samples are packed eight to a byte: not read as bytes.
        std::vector<uint8_t> bytes;
        if (length > BytesLeft(pos)) {
            Log("ReadRawPixelData - read error (0)");
            return false;
        }
        if (!Utils::ResizeNoThrow(bytes, length)) {
            Log("ReadRawPixelData - memory error (0)");
            return false;
        }
        if (!ReadBytes(s, pos, bytes.data(), length)) {
            Log("ReadRawPixelData - read error (0)");
            return false;
        }
        const uint32_t step = samplesPerPixel;
        // The first sample of each pixel: interleaved, by colour planes, or the
        // luminance of pixel pairs that share their chrominance (Y Y Cb Cr).
        const bool halfChrominance = samplesPerPixel == 3 && (photometricInterpretation.rfind("YBR_FULL_422", 0) == 0 ||
                                                              photometricInterpretation.rfind("YBR_PARTIAL_422", 0) == 0);
        const bool planes = samplesPerPixel == 3 && planarConfiguration == 1 && !halfChrominance;
        const size_t framePixels = static_cast<size_t>(rows) * columns;
        const size_t count = halfChrominance ? bytes.size() / 2 : bytes.size() / step;
        if (!Utils::ResizeNoThrow(samples, count)) {
            Log("ReadRawPixelData - memory error (1)");
            return false;
        }
        for (size_t i = 0; i < samples.size(); ++i) {
            if (halfChrominance)
                samples[i] = bytes[(i / 2) * 4 + i % 2];
            else if (planes && framePixels > 0)
                samples[i] = bytes[(i / framePixels) * framePixels * 3 + i % framePixels];
            else
                samples[i] = bytes[i * step];
        }
        bitsStored = 16;
    } else if (samplesPerPixel == 1 || samplesPerPixel == 3) {
        Log("ReadRawPixelData - unsupported bit stored (%d) for SamplesPerPixel (%d)", bitsStored, samplesPerPixel);
        return false;
    } else {
        Log("ReadRawPixelData - unsupported SamplesPerPixel (%d)", samplesPerPixel);
        return false;
    }
    if (numberOfFrames < 2) {
        try {
            frames.emplace_back();
        } catch (const std::bad_alloc&) {
            Log("DivideBufferOnFrames - memory error");
            return false;
        }
        frames.back().samples.swap(samples);
        return true;
    }
    return DivideBufferOnFrames(samples, samples.size());
}

bool DicomLoader::DivideBufferOnFrames(const std::vector<uint16_t>& samples, size_t count)
{
    const size_t perFrame = count / numberOfFrames;
    try {
        frames.resize(numberOfFrames);
        for (size_t f = 0; f < numberOfFrames; ++f) {
            const auto first = samples.begin() + static_cast<std::ptrdiff_t>(f * perFrame);
            frames[f].samples.assign(first, first + static_cast<std::ptrdiff_t>(perFrame));
        }
    } catch (const std::bad_alloc&) {
        frames.clear();
        Log("DivideBufferOnFrames - memory error");
        return false;
    }
    return true;
}

bool DicomLoader::ReadJPEGLosslessFirstOrderReadDataAsSequence(QIODevice& s, uint64_t& pos, uint32_t /*length*/)
{
    const size_t expected = static_cast<size_t>(rows) * columns;
    for (;;) {
        uint8_t b[4];
        uint16_t group = 0;
        uint16_t element = 0;
        do {
            if (!ReadBytes(s, pos, b, 2)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (0) ");
                return false;
            }
            group = static_cast<uint16_t>(b[0] | (b[1] << 8));
            if (!ReadBytes(s, pos, b, 2)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (1) ");
                return false;
            }
            element = static_cast<uint16_t>(b[0] | (b[1] << 8));
        } while (group != 0xFFFE);
        if (element == 0xE000) {
            if (!ReadBytes(s, pos, b, 4)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (2) ");
                return false;
            }
            const uint32_t size = qFromLittleEndian<uint32_t>(b);
            if (size > BytesLeft(pos)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            std::vector<uint8_t> fragment;
            if (!Utils::ResizeNoThrow(fragment, size)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (0)");
                return false;
            }
            if (!ReadBytes(s, pos, fragment.data(), size)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (3)");
                return false;
            }
            std::unique_ptr<JpegLosslessDecoder> decoder(new (std::nothrow) JpegLosslessDecoder);
            if (!decoder) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error (1)");
                return false;
            }
            decoder->SetData(fragment.data(), fragment.size());
            // A fragment counts only as a whole image of the file's size.
            if (decoder->DecodeImage() && decoder->GetOutput().size() == expected) {
                try {
                    frames.emplace_back();
                    frames.back().samples.swap(decoder->GetOutput());
                } catch (const std::bad_alloc&) {
                    Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - memory error(2)");
                    return false;
                }
            }
        } else if (element == 0xE0DD) {
            if (frames.size() != numberOfFrames) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - number of frames are not valid! ");
                return false;
            }
            if (!ReadBytes(s, pos, b, 4)) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - read error (4) ");
                return false;
            }
            if (qFromLittleEndian<uint32_t>(b) != 0) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - not valid end of sequence");
                return false;
            }
            if (frames.empty()) {
                Log("ReadJPEGLosslessFirstOrderReadDataAsSequence() - can`t decode any jpeg");
                return false;
            }
            return true;
        }
    }
}

bool DicomLoader::ReadRLECompressedPixelData(QIODevice& s, uint64_t& pos, uint32_t length)
{
    frames.clear();
    if (length > BytesLeft(pos)) {
        Log("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    std::vector<uint8_t> data;
    if (!Utils::ResizeNoThrow(data, length)) {
        Log("DicomLoader::ReadRLECompressedPixelData - memory error (0) size: %d", static_cast<int>(length));
        return false;
    }
    if (!ReadBytes(s, pos, data.data(), length)) {
        Log("DicomLoader::ReadRLECompressedPixelData - read error (0)");
        return false;
    }
    const size_t expected = static_cast<size_t>(rows) * columns;
    // Room only for the samples the data can give: a run of three bytes gives at most
    // 256, any other byte one.
    const size_t most = data.size() / 3 * 256 + data.size() % 3;
    std::vector<uint16_t> samples;
    try {
        samples.reserve(std::min(expected, most));
    } catch (const std::bad_alloc&) {
        Log("DicomLoader::ReadRLECompressedPixelData - memory error (1) size: %u", static_cast<unsigned>(expected));
        return false;
    }
    // Both passes at once: the run pass yields bytes to the delta pass, which
    // keeps only as many samples as the frame holds and counts the rest. A
    // marker without its operands at the end of the data is dropped.
    uint64_t count = 0;
    uint16_t value = 0;
    int pending = 0; // operand bytes still due to a value marker
    uint8_t low = 0;
    auto delta = [&](uint8_t byte) {
        if (pending == 2) {
            low = byte;
            pending = 1;
            return;
        }
        if (pending == 1) {
            value = static_cast<uint16_t>(low | (byte << 8));
            pending = 0;
        } else if (byte == 0x5A) {
            pending = 2;
            return;
        } else {
            value = static_cast<uint16_t>(value + static_cast<int8_t>(byte));
        }
        if (count < expected)
            samples.push_back(value); // within the room reserved
        ++count;
    };
    for (size_t i = 0; i < data.size();) {
        if (data[i] == 0xA5) {
            if (i + 2 >= data.size())
                break;
            for (int n = 0; n <= data[i + 1]; ++n)
                delta(data[i + 2]);
            i += 3;
        } else {
            delta(data[i]);
            ++i;
        }
    }
    count &= ~uint64_t(1);
    if (count != expected) {
        // Unsigned: rows x columns passes 2^31 for the largest images.
        Log("DicomLoader::ReadRLECompressedPixelData wrong data size. Should be %u and it is %u",
            static_cast<unsigned>(expected), static_cast<unsigned>(std::min<uint64_t>(count, UINT32_MAX)));
        return false;
    }
    for (uint16_t& sample : samples)
        sample = static_cast<uint16_t>(sample ^ 0x8000u);
    try {
        frames.emplace_back();
    } catch (const std::bad_alloc&) {
        Log("DicomLoader::ReadRLECompressedPixelData - memory error (1) size: %u", static_cast<unsigned>(expected));
        return false;
    }
    frames.back().samples.swap(samples);
    return true;
}

} // namespace Layers
} // namespace Vreo

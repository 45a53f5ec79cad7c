#pragma once

#include "math/point.h"

#include <cstdint>
#include <string>
#include <vector>

class QIODevice;

namespace Vreo {
namespace Layers {

// One frame of a DICOM image: samples row by row, each the file's value plus
// 32768 modulo 65536.
struct DicomFrame
{
    std::vector<uint16_t> samples;
};

enum DicomByteOrder : int32_t
{
    kDicomImplicitLittleEndian = 0,
    kDicomExplicitLittleEndian = 1,
    kDicomExplicitBigEndian = 2,
};

enum DicomCompression : int32_t
{
    kDicomNoCompression = 0,
    kDicomJpegLossless = 1,
    kDicomJpegBaseline = 2,
    kDicomJpeg2000 = 3,
};

// Reads one DICOM file into the attributes the CT volume needs and, unless
// only the header is asked for, its pixel frames. Not a general parser: every
// element is walked once, the listed attributes are kept wherever they occur,
// and the first element that cannot be walked fails the file.
class DicomLoader
{
public:
    // Reads the file (wide path). True only when the walk ended exactly at the
    // end of the file and at least one kept attribute was read.
    bool ReadDicomFilePrefix(const std::wstring& fileName, bool headerOnly);
    // The same over an open device (read from its start).
    bool ReadDicomDevice(QIODevice& stream, bool headerOnly);

    // The patient name up to its first comma, and what follows the comma.
    std::string GetFirstName() const;
    std::string GetLastName() const;

    unsigned GetImagePositionCount() const { return static_cast<unsigned>(imagePositions.size()); }
    float GetImagePositionX(unsigned index) const;
    float GetImagePositionY(unsigned index) const;
    float GetImagePositionZ(unsigned index) const;

    bool headerOnly = false;
    bool attributeFound = false;
    std::vector<DicomFrame> frames;
    std::vector<Math::Point> imagePositions;
    std::string patientName;
    std::string birthDate;
    float sliceThickness = 0.0f;
    float spacingBetweenSlices = 0.0f;
    float pixelSpacing[2] = {0.0f, 0.0f};
    float rescaleSlope = 1.0f;
    float rescaleIntercept = 0.0f;
    uint16_t rows = 0;
    uint16_t columns = 0;
    uint16_t bitsStored = 0;
    uint16_t numberOfFrames = 1;
    uint16_t samplesPerPixel = 0;
    uint16_t planarConfiguration = 0; // 1: the colour samples by planes
    std::string photometricInterpretation;
    int32_t instanceNumber = -1;
    int32_t byteOrder = kDicomExplicitLittleEndian;
    int32_t compression = kDicomNoCompression;
    std::string seriesInstanceUID;
    Math::Point rowDirection;
    Math::Point columnDirection;
    std::string studyTime;
    std::string studyDate;
    std::string doseText;
    // A transfer syntax whose pixel data is encoded in a way not read here
    // (RLE, JPEG-LS, JPEG of other processes, deflate); empty otherwise.
    std::string unsupportedTransferSyntax;
    // Where the value of the last pixel data element lies in the file, how
    // many such elements the walk met, and whether it met the private
    // compressed pixel element.
    uint64_t pixelDataOffset = 0;
    uint64_t pixelDataLength = 0;
    int pixelDataElements = 0;
    bool privatePixelData = false;
    // The size of the file read last.
    uint64_t GetFileSize() const { return m_size; }

    static constexpr uint32_t kUndefinedLength = 0xFFFFFFFFu;

private:
    bool GetNextTag(QIODevice& s, uint64_t& pos, bool& inSequence, int depth);
    bool CheckTagLength(QIODevice& s, uint64_t& pos, const char vr[2], uint32_t& length);
    bool ReadPrivateData(QIODevice& s, uint64_t& pos, uint16_t group, uint16_t element, const char vr[2],
                         uint32_t length, int depth);
    bool ReadDataSequence(QIODevice& s, uint64_t& pos, uint32_t length, int depth);
    bool ReadUndefinedSequence(QIODevice& s, uint64_t& pos, int depth);
    bool ReadInsignificantData(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadStringData(QIODevice& s, uint64_t& pos, uint32_t length, std::string& out);
    bool ReadIntegerData(QIODevice& s, uint64_t& pos, uint32_t length, uint16_t& out);
    bool ReadImagePosition(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadPixelSpacing(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadImageOrientation(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadTransferSyntax(QIODevice& s, uint64_t& pos, uint32_t length);
    static bool GetValueRepresentation(const char vr[2]);

    bool ReadPixelData(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadRawPixelData(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadJPEGLosslessFirstOrderReadDataAsSequence(QIODevice& s, uint64_t& pos, uint32_t length);
    bool ReadRLECompressedPixelData(QIODevice& s, uint64_t& pos, uint32_t length);
    bool DivideBufferOnFrames(const std::vector<uint16_t>& samples, size_t count);
    void FlipSignBits();

    // count bytes into out when that many are left in the file.
    bool ReadBytes(QIODevice& s, uint64_t& pos, void* out, uint64_t count);
    bool SkipBytes(QIODevice& s, uint64_t& pos, uint64_t count);
    uint64_t BytesLeft(uint64_t pos) const { return pos < m_size ? m_size - pos : 0; }

    uint64_t m_size = 0;
};

} // namespace Layers
} // namespace Vreo

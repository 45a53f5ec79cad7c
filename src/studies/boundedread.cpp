/*
 * Reads the fields of a chunk, each by the same two steps: with no bytes remaining the field is
 * skipped, otherwise the read must succeed or BoundedReadRequire throws the field's number. The
 * test for remaining bytes comes first so that a payload ending before the field is not an error.
 * Destinations need their defaults before the call, because a skipped field leaves them untouched.
 */
#include "studies/boundedread.h"

#include "studies/studyfilereader.h"


namespace Vreo {
namespace Studies {

void BoundedReadRequire(int errorNumber, bool ok)
{
    if (!ok) {
        throw BoundedReadError(errorNumber);
    }
}

void BoundedRead(int errorNumber, void* destination, StudyFileReader& reader, uint64_t size)
{
    if (reader.Remaining() == 0) {
        return;
    }
    BoundedReadRequire(errorNumber, reader.ReadBytes(destination, size));
}

void BoundedRead(int errorNumber, uint32_t* destination, StudyFileReader& reader, uint64_t count)
{
    if (reader.Remaining() == 0) {
        return;
    }
    // Checked for the whole array first, so a count that CheckCount refuses throws before the
    // destination is written.
    BoundedReadRequire(errorNumber, reader.CheckCount(count, 4));
    for (uint64_t i = 0; i < count; ++i) {
        BoundedReadRequire(errorNumber, reader.ReadU32(destination[i]));
    }
}

void BoundedRead(int errorNumber, float* destination, StudyFileReader& reader, uint64_t count)
{
    if (reader.Remaining() == 0) {
        return;
    }
    BoundedReadRequire(errorNumber, reader.CheckCount(count, 4));
    for (uint64_t i = 0; i < count; ++i) {
        // A failure part way leaves the earlier values stored: at i = 2, destination[0] and
        // destination[1] are already overwritten.
        BoundedReadRequire(errorNumber, reader.ReadFloat(destination[i]));
    }
}

void BoundedRead(int errorNumber, std::wstring& destination, StudyFileReader& reader)
{
    if (reader.Remaining() == 0) {
        return;
    }
    BoundedReadRequire(errorNumber, reader.ReadWString(destination));
}

void BoundedRead(int errorNumber, bool& destination, StudyFileReader& reader)
{
    if (reader.Remaining() == 0) {
        return;
    }
    BoundedReadRequire(errorNumber, reader.ReadBool(destination));
}

uint32_t BoundedReadU32(int errorNumber, StudyFileReader& reader)
{
    uint32_t value = 0;
    // A field that is absent and a stored 0 look the same to the caller.
    if (reader.Remaining() == 0) {
        return value;
    }
    BoundedReadRequire(errorNumber, reader.ReadU32(value));
    return value;
}

double BoundedReadDouble(int errorNumber, StudyFileReader& reader)
{
    double value = 0.0;
    if (reader.Remaining() == 0) {
        return value;
    }
    BoundedReadRequire(errorNumber, reader.ReadDouble(value));
    return value;
}

} // namespace Studies
} // namespace Vreo

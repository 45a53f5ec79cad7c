#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace Vreo {
namespace Studies {

class StudyFileReader;

// Field-by-field reading of the newer chunk readers (GEOMETRYGROUP, GEOMETRYOBJECT_TEXTURES,
// GEOMETRY_NAMEDMATRICES, INTERNALIMAGE, IMPLANT) against the bytes that remain of the
// chunk (the reader's Remaining()):
//  - nothing remains: the field is not read and keeps its default (a shorter, older
//    payload);
//  - otherwise the whole field is read and counted off (a WString by its UTF-16 length);
//  - a field that starts inside the chunk but does not fit it, or a stream that fails,
//    raises the field's error number as BoundedReadError; the chunk reader catches it,
//    logs its read-error text with the number and fails.
// After the last field the chunk reader's Finish() moves over what remains, so a newer
// payload with further fields loads.
class BoundedReadError : public std::exception
{
public:
    explicit BoundedReadError(int number) : m_number(number) {}
    int Number() const { return m_number; }
    const char* what() const noexcept override { return "bounded read error"; }

private:
    int m_number;
};

// size bytes into a buffer.
void BoundedRead(int errorNumber, void* destination, StudyFileReader& reader, uint64_t size);
// count values of 4 bytes.
void BoundedRead(int errorNumber, uint32_t* destination, StudyFileReader& reader, uint64_t count);
void BoundedRead(int errorNumber, float* destination, StudyFileReader& reader, uint64_t count);
// One WString.
void BoundedRead(int errorNumber, std::wstring& destination, StudyFileReader& reader);
// One byte; true when it is 1.
void BoundedRead(int errorNumber, bool& destination, StudyFileReader& reader);
// One u32; 0 when nothing remains.
uint32_t BoundedReadU32(int errorNumber, StudyFileReader& reader);
// One double; 0.0 when nothing remains.
double BoundedReadDouble(int errorNumber, StudyFileReader& reader);

// Raises the error number when ok is false: for the fields that a reader reads whatever
// remains (the name of GEOMETRYGROUP).
void BoundedReadRequire(int errorNumber, bool ok);

} // namespace Studies
} // namespace Vreo

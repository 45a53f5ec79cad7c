// Type-code constants and tests.
#include "math/geometryobjecttypes.h"

namespace Vreo {
namespace Geometry {

namespace {

// The limits passed select the overload: literals with a u suffix land here, plain int literals in
// the signed version below. The cast turns a negative code into a value of at least 0x80000000,
// above every range used here, so it fails.
bool InRange(int32_t code, uint32_t first, uint32_t last)
{
    const uint32_t u = static_cast<uint32_t>(code);
    return u >= first && u <= last;
}

bool InRange(int32_t value, int32_t first, int32_t last)
{
    return value >= first && value <= last;
}

// Tooth part of a code: the code divided by 256 toward zero.
int32_t ToothPart(int32_t code)
{
    return code / 256;
}

} // namespace

// The last decimal digit of an attachment code is dropped: -28170 and -28175 both give 2817, which
// is 0xB01, an object of tooth 11.
int32_t GeometryObjectTypes::GetAttachmentOwnerCode(int32_t code)
{
    if (code >= 0)
        return code;
    // In 64 bits so that the most negative code does not overflow.
    return static_cast<int32_t>(-static_cast<int64_t>(code) / 10);
}

bool GeometryObjectTypes::IsMaxilla(int32_t code)
{
    const int32_t c = GetAttachmentOwnerCode(code);
    // c is no longer negative here, so the cast changes nothing and one comparison covers 0 to
    // 0xFEFF.
    return static_cast<uint32_t>(c) < 0xFF00u || InRange(c, 0x20001u, 0x200FFu) || InRange(c, 0x20201u, 0x202FFu);
}

bool GeometryObjectTypes::IsMandible(int32_t code)
{
    const int32_t c = GetAttachmentOwnerCode(code);
    return InRange(c, 0x10000u, 0x1FEFFu) || InRange(c, 0x20101u, 0x201FFu) || InRange(c, 0x20301u, 0x203FFu);
}

bool GeometryObjectTypes::IsMaxillaModel(int32_t code)
{
    return ToothPart(code) == 0;
}

bool GeometryObjectTypes::IsMandibleModel(int32_t code)
{
    return InRange(code, 0x10000u, 0x100FFu);
}

bool GeometryObjectTypes::IsMaxillaGingiva(int32_t code)
{
    return InRange(code, 0x700u, 0x7FFu);
}

bool GeometryObjectTypes::IsMandibleGingiva(int32_t code)
{
    return InRange(code, 0x10700u, 0x107FFu);
}

bool GeometryObjectTypes::IsPartKind6(int32_t code)
{
    return InRange(code, 0x600u, 0x6FFu) || InRange(code, 0x10600u, 0x106FFu);
}

bool GeometryObjectTypes::IsTooth(int32_t code)
{
    const int32_t d = ToothPart(code);
    // The mandible bit adds 256 to the tooth part, so lower teeth 31-38 appear as 287-294 and
    // 41-48 as 297-304. d is negative only from code -256 down.
    return InRange(d, 11, 18) || InRange(d, 21, 28) || InRange(d, 287, 294) || InRange(d, 297, 304) || d < 0;
}

bool GeometryObjectTypes::IsFrontTooth(int32_t code)
{
    const int32_t d = ToothPart(code);
    return InRange(d, 11, 13) || InRange(d, 21, 23) || InRange(d, 287, 289) || InRange(d, 297, 299);
}

bool GeometryObjectTypes::IsThirdMolar(int32_t code)
{
    const int32_t d = ToothPart(code);
    // Teeth 18, 28, 38 (256 + 38 = 294) and 48 (256 + 48 = 304).
    return d == 18 || d == 28 || d == 294 || d == 304;
}

bool GeometryObjectTypes::IsMaxillaSecondaryType(int32_t code)
{
    return InRange(code, 0x20001u, 0x20100u) || InRange(code, 0x20201u, 0x20300u);
}

bool GeometryObjectTypes::IsMandibleSecondaryType(int32_t code)
{
    return InRange(code, 0x20101u, 0x20200u) || InRange(code, 0x20301u, 0x20400u);
}

bool GeometryObjectTypes::IsMandiblePartF5(int32_t code)
{
    return InRange(code, 0x1F500u, 0x1F5FFu);
}

bool GeometryObjectTypes::IsJawPart(int32_t code)
{
    // One unsigned comparison takes in both jaws and rejects negative codes as well as those from
    // 0x20000 up.
    return static_cast<uint32_t>(code) <= 0x1FFFFu;
}

} // namespace Geometry
} // namespace Vreo

#pragma once

#include <cstdint>

namespace Vreo {
namespace Geometry {

// Type codes of the 3D objects of a model. A code is its object's identity in
// the model and also its kind:
//   bits 16 and up  jaw: 0 maxilla, 1 mandible, 2 objects of the superimposition model
//   bits 8 to 15    part: 0 the jaw model, 7 its gingiva, 6 its cut teeth taken
//                   together, an FDI tooth number (11-28 upper, 31-48 lower),
//                   0xF5 (lower jaw) drill guides, 0xF4 (lower jaw) a further kind
//   bits 0 to 7     running number of objects of the same kind
// A negative code c marks an attachment on the object trunc(-c / 10); the jaw
// tests map it to that code first. Every code below -255 counts as a tooth.
// Ranges are inclusive; "unsigned" tests make every negative code fail.
class GeometryObjectTypes
{
public:
    static constexpr int32_t NoTypeCode() { return -1; }
    static constexpr int32_t TypeCodeMinus2() { return -2; }
    static constexpr int32_t MaxillaEndCode() { return 0xFF00; }
    static constexpr int32_t MandibleFirstCode() { return 0x10000; }
    static constexpr int32_t MandiblePartF5Code() { return 0x1F500; }
    static constexpr int32_t MandibleEndCode() { return 0x1FF00; }
    static constexpr int32_t SecondaryBaseCode() { return 0x20000; }
    static constexpr int32_t MaxillaSecondaryFirstCode() { return 0x20001; }
    static constexpr int32_t MandibleSecondaryFirstCode() { return 0x20101; }
    static constexpr int32_t SecondaryBase2Code() { return 0x20200; }
    static constexpr int32_t MaxillaSecondaryFirstCode2() { return 0x20201; }
    static constexpr int32_t MandibleSecondaryFirstCode2() { return 0x20301; }
    static constexpr int32_t SecondaryEndCode() { return 0x20400; }

    // Maxilla after the attachment mapping: below 0xFF00 (unsigned), or
    // 0x20001..0x200FF, or 0x20201..0x202FF.
    static bool IsMaxilla(int32_t code);
    // Mandible after the attachment mapping: 0x10000..0x1FEFF, 0x20101..0x201FF
    // or 0x20301..0x203FF.
    static bool IsMandible(int32_t code);
    // code / 256 (toward zero) is 0, so -255..255.
    static bool IsMaxillaModel(int32_t code);
    // 0x10000..0x100FF.
    static bool IsMandibleModel(int32_t code);
    // 0x700..0x7FF.
    static bool IsMaxillaGingiva(int32_t code);
    // 0x10700..0x107FF.
    static bool IsMandibleGingiva(int32_t code);
    // Cut teeth of either jaw: 0x600..0x6FF or 0x10600..0x106FF.
    static bool IsPartKind6(int32_t code);
    // d = code / 256 (toward zero) in 11..18, 21..28, 287..294 or 297..304, or d negative.
    static bool IsTooth(int32_t code);
    // Incisors and canines: d in 11..13, 21..23, 287..289 or 297..299.
    static bool IsFrontTooth(int32_t code);
    // d is 18, 28, 294 or 304.
    static bool IsThirdMolar(int32_t code);
    // 0x20001..0x20100 or 0x20201..0x20300 (256 codes a range, one more than IsMaxilla).
    static bool IsMaxillaSecondaryType(int32_t code);
    // 0x20101..0x20200 or 0x20301..0x20400.
    static bool IsMandibleSecondaryType(int32_t code);
    // Drill guides: 0x1F500..0x1F5FF.
    static bool IsMandiblePartF5(int32_t code);
    // Unsigned code at most 0x1FFFF.
    static bool IsJawPart(int32_t code);

    // The code the jaw tests use: trunc(-code / 10) for a negative (attachment)
    // code, the code itself otherwise.
    static int32_t GetAttachmentOwnerCode(int32_t code);

protected:
    GeometryObjectTypes() = default;
    ~GeometryObjectTypes() = default;
};

} // namespace Geometry
} // namespace Vreo

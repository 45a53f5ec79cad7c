/*
 * Checks how integer object codes are sorted into jaws, models, gingiva, teeth and secondary
 * types. A table gives the expected answer of every predicate for each sample code, and one loop
 * runs all predicates over all rows, so the columns can be read against each other. Many samples
 * sit on both sides of a range end, which pins down whether that end is included. Two smaller
 * tests fix the mapping from a negative attachment code to its owner and the numeric values of the
 * named limits that the table rows are built around.
 */
#include "math/geometryobjecttypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ios>
#include <limits>

using Vreo::Geometry::GeometryObjectTypes;

namespace {

// Expected answers of every test for one code.
struct CodeCase
{
    // Below 0x20000, bit 16 picks the jaw and bits 8 to 15 hold the part or the FDI tooth number.
    // For example 0x12600 has bit 16 set and 0x26 = 38 in the middle byte, so it is lower tooth
    // 38.
    int32_t code;
    // A negative code takes its jaw from the owner: -28160 has owner 0x0B00, an upper code, while
    // -734720 has owner 0x11F00, a lower one.
    bool maxilla;
    bool mandible;
    // The owner alone does not decide this for negative codes. Both -255 and -256 have owner 25,
    // yet only -255 is expected to be a model, because -255 / 256 truncates to 0 and -256 / 256
    // gives -1.
    bool maxillaModel;
    bool mandibleModel;
    bool maxillaGingiva;
    bool mandibleGingiva;
    bool partKind6;
    // A non-negative code needs a real FDI number, so 10 and 19 fail while 11 and 18 pass.
    // Negative codes follow the truncated quotient by 256 instead: -655370 counts as a tooth
    // although its owner 0x10001 lies in the lower jaw model range.
    bool tooth;
    // True for FDI numbers such as 11, 13 and 41, false from the fourth tooth on. An attachment is
    // not a front tooth even when its owner is: -28160 sits on tooth 11 and still gives false.
    bool frontTooth;
    bool thirdMolar;
    bool maxillaSecondary;
    bool mandibleSecondary;
    bool partF5;
    // Wider than the two jaw columns together: 0x0FF00 and 0x1FF00 belong to neither jaw but are
    // still jaw parts. Negative codes are not, whatever their owner is.
    bool jawPart;
};

constexpr bool T = true;
constexpr bool F = false;

// clang-format off
const CodeCase kCases[] = {
    //  code       max mand mxMod mdMod mxGin mdGin pk6 tooth front 3rd mxSec mdSec F5 jaw
    {0x00000,       T,  F,   T,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},  // upper jaw model
    {0x000FF,       T,  F,   T,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x00100,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x00600,       T,  F,   F,    F,    F,    F,    T,  F,    F,    F,  F,    F,    F, T},  // upper cut teeth
    {0x006FF,       T,  F,   F,    F,    F,    F,    T,  F,    F,    F,  F,    F,    F, T},
    {0x00700,       T,  F,   F,    F,    T,    F,    F,  F,    F,    F,  F,    F,    F, T},  // upper gingiva
    {0x007FF,       T,  F,   F,    F,    T,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x00800,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x00A00,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},  // FDI 10 is no tooth
    {0x00B00,       T,  F,   F,    F,    F,    F,    F,  T,    T,    F,  F,    F,    F, T},  // tooth 11
    {0x00D05,       T,  F,   F,    F,    F,    F,    F,  T,    T,    F,  F,    F,    F, T},  // tooth 13, low byte ignored
    {0x00E00,       T,  F,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, T},  // tooth 14
    {0x01200,       T,  F,   F,    F,    F,    F,    F,  T,    F,    T,  F,    F,    F, T},  // tooth 18
    {0x01300,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},  // FDI 19
    {0x01500,       T,  F,   F,    F,    F,    F,    F,  T,    T,    F,  F,    F,    F, T},  // tooth 21
    {0x01C00,       T,  F,   F,    F,    F,    F,    F,  T,    F,    T,  F,    F,    F, T},  // tooth 28
    {0x0FEFF,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x0FF00,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},  // MaxillaEndCode
    {0x10000,       F,  T,   F,    T,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},  // lower jaw model
    {0x100FF,       F,  T,   F,    T,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x10600,       F,  T,   F,    F,    F,    F,    T,  F,    F,    F,  F,    F,    F, T},  // lower cut teeth
    {0x10700,       F,  T,   F,    F,    F,    T,    F,  F,    F,    F,  F,    F,    F, T},  // lower gingiva
    {0x11F00,       F,  T,   F,    F,    F,    F,    F,  T,    T,    F,  F,    F,    F, T},  // tooth 31
    {0x12200,       F,  T,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, T},  // tooth 34
    {0x12600,       F,  T,   F,    F,    F,    F,    F,  T,    F,    T,  F,    F,    F, T},  // tooth 38
    {0x12900,       F,  T,   F,    F,    F,    F,    F,  T,    T,    F,  F,    F,    F, T},  // tooth 41
    {0x13000,       F,  T,   F,    F,    F,    F,    F,  T,    F,    T,  F,    F,    F, T},  // tooth 48
    {0x1F400,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x1F500,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    T, T},  // drill guide
    {0x1F5FF,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    T, T},
    {0x1FEFF,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x1FF00,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},  // MandibleEndCode
    {0x1FFFF,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, T},
    {0x20000,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, F},  // SecondaryBaseCode
    {0x20001,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  T,    F,    F, F},  // "First maxilla"
    {0x200FF,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  T,    F,    F, F},
    {0x20100,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  T,    F,    F, F},  // secondary range is one longer
    {0x20101,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    T,    F, F},  // "First mandible"
    {0x20105,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    T,    F, F},
    {0x20200,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    T,    F, F},
    {0x20201,       T,  F,   F,    F,    F,    F,    F,  F,    F,    F,  T,    F,    F, F},  // "Second maxilla"
    {0x20300,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  T,    F,    F, F},
    {0x20301,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    T,    F, F},  // "Second mandible"
    {0x203FF,       F,  T,   F,    F,    F,    F,    F,  F,    F,    F,  F,    T,    F, F},
    {0x20400,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    T,    F, F},  // SecondaryEndCode
    {0x20401,       F,  F,   F,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, F},
    // Negative codes: attachments on the object trunc(-code / 10).
    {-1,            T,  F,   T,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, F},  // maps to 0
    {-2,            T,  F,   T,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, F},
    {-25,           T,  F,   T,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, F},  // maps to 2
    {-255,          T,  F,   T,    F,    F,    F,    F,  F,    F,    F,  F,    F,    F, F},  // d = 0: no tooth
    {-256,          T,  F,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, F},  // d = -1: a tooth
    {-28160,        T,  F,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, F},  // attachment on tooth 11
    {-655370,       F,  T,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, F},  // maps to 0x10001
    {-734720,       F,  T,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, F},  // attachment on tooth 31
    {std::numeric_limits<int32_t>::min(),
                    F,  F,   F,    F,    F,    F,    F,  T,    F,    F,  F,    F,    F, F},
};
// clang-format on

} // namespace

TEST(GeometryObjectTypes, EveryTestOnATableOfCodes)
{
    // EXPECT rather than ASSERT keeps the loop going, so one wrong cell does not hide the others.
    for (const CodeCase& c : kCases) {
        // The code is printed in decimal first and in hex after std::hex takes effect. Negative
        // codes are easier to find by the decimal form, since -1 shows as ffffffff in hex.
        SCOPED_TRACE(testing::Message() << "code " << c.code << " (0x" << std::hex << c.code << ")");
        EXPECT_EQ(GeometryObjectTypes::IsMaxilla(c.code), c.maxilla);
        EXPECT_EQ(GeometryObjectTypes::IsMandible(c.code), c.mandible);
        EXPECT_EQ(GeometryObjectTypes::IsMaxillaModel(c.code), c.maxillaModel);
        EXPECT_EQ(GeometryObjectTypes::IsMandibleModel(c.code), c.mandibleModel);
        EXPECT_EQ(GeometryObjectTypes::IsMaxillaGingiva(c.code), c.maxillaGingiva);
        EXPECT_EQ(GeometryObjectTypes::IsMandibleGingiva(c.code), c.mandibleGingiva);
        EXPECT_EQ(GeometryObjectTypes::IsPartKind6(c.code), c.partKind6);
        EXPECT_EQ(GeometryObjectTypes::IsTooth(c.code), c.tooth);
        EXPECT_EQ(GeometryObjectTypes::IsFrontTooth(c.code), c.frontTooth);
        EXPECT_EQ(GeometryObjectTypes::IsThirdMolar(c.code), c.thirdMolar);
        EXPECT_EQ(GeometryObjectTypes::IsMaxillaSecondaryType(c.code), c.maxillaSecondary);
        EXPECT_EQ(GeometryObjectTypes::IsMandibleSecondaryType(c.code), c.mandibleSecondary);
        EXPECT_EQ(GeometryObjectTypes::IsMandiblePartF5(c.code), c.partF5);
        EXPECT_EQ(GeometryObjectTypes::IsJawPart(c.code), c.jawPart);
    }
}

// Non-negative codes are their own owner. Negative ones are divided by ten and truncated, so the
// ten codes -28160 to -28169 share the owner 2816 = 0x0B00. The smallest int32_t has no positive
// counterpart in 32 bits, so its row demands a result of 214748364 without negating in that type.
TEST(GeometryObjectTypes, AttachmentCodesMapToTheirObject)
{
    const struct {
        int32_t code;
        int32_t owner;
    } cases[] = {
        {0, 0}, {0x0B00, 0x0B00}, {-1, 0}, {-9, 0}, {-10, 1}, {-25, 2}, {-28160, 0x0B00}, {-28169, 0x0B00},
        {-655370, 0x10001}, {std::numeric_limits<int32_t>::min(), 214748364},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(GeometryObjectTypes::GetAttachmentOwnerCode(c.code), c.owner);
    }
}

TEST(GeometryObjectTypes, Constants)
{
    // This value is also a negative code with owner 0, so the table expects IsMaxilla and
    // IsMaxillaModel to be true for it. Code that must tell "no type" apart has to compare with it
    // explicitly.
    EXPECT_EQ(GeometryObjectTypes::NoTypeCode(), -1);
    EXPECT_EQ(GeometryObjectTypes::TypeCodeMinus2(), -2);
    // The jaw end codes are exclusive: 0xFEFF is the last upper code, and 0xFF00 up to 0xFFFF lies
    // before the first lower code.
    EXPECT_EQ(GeometryObjectTypes::MaxillaEndCode(), 0xFF00);
    EXPECT_EQ(GeometryObjectTypes::MandibleFirstCode(), 0x10000);
    EXPECT_EQ(GeometryObjectTypes::MandiblePartF5Code(), 0x1F500);
    EXPECT_EQ(GeometryObjectTypes::MandibleEndCode(), 0x1FF00);
    // The base itself belongs to no secondary group; the first one starts at the next code.
    EXPECT_EQ(GeometryObjectTypes::SecondaryBaseCode(), 0x20000);
    EXPECT_EQ(GeometryObjectTypes::MaxillaSecondaryFirstCode(), 0x20001);
    EXPECT_EQ(GeometryObjectTypes::MandibleSecondaryFirstCode(), 0x20101);
    EXPECT_EQ(GeometryObjectTypes::SecondaryBase2Code(), 0x20200);
    EXPECT_EQ(GeometryObjectTypes::MaxillaSecondaryFirstCode2(), 0x20201);
    EXPECT_EQ(GeometryObjectTypes::MandibleSecondaryFirstCode2(), 0x20301);
    // Unlike the jaw end codes this one is inclusive for IsMandibleSecondaryType: 0x20400 is
    // accepted and 0x20401 is not.
    EXPECT_EQ(GeometryObjectTypes::SecondaryEndCode(), 0x20400);
}

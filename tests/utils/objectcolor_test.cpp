#include "utils/objectcolor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vreo::Utils::GetNextObjectColor;

namespace {

struct Expected
{
    const wchar_t* name;
    uint32_t packed;
};

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) { return r + g * 256 + b * 65536; }

const std::vector<Expected> kCycle = {
    {L"Blue", Pack(64, 64, 255)},      {L"Coral", Pack(255, 127, 80)},    {L"Cyan", Pack(0, 255, 255)},
    {L"Grey", Pack(128, 128, 128)},    {L"Green", Pack(0, 128, 0)},       {L"Lime", Pack(0, 255, 0)},
    {L"Magenta", Pack(255, 0, 255)},   {L"Maroon", Pack(128, 0, 0)},      {L"Navy", Pack(0, 0, 128)},
    {L"Olive", Pack(128, 128, 0)},     {L"Orange", Pack(255, 165, 0)},    {L"Orchid", Pack(218, 112, 214)},
    {L"Pink", Pack(255, 192, 203)},    {L"Plum", Pack(221, 160, 221)},    {L"Purple", Pack(128, 0, 128)},
    {L"Red", Pack(255, 0, 0)},         {L"Silver", Pack(192, 192, 192)},  {L"Tomato", Pack(255, 99, 71)},
    {L"Turquoise", Pack(64, 224, 208)}, {L"Violet", Pack(238, 130, 238)}, {L"Yellow", Pack(255, 255, 0)},
};

} // namespace

TEST(ObjectColor, CycleOf21NamedColoursStartingWithLightBlue)
{
    // Each test runs in its own process, so the cycle starts at its first entry.
    std::wstring name;
    for (size_t i = 0; i < kCycle.size(); ++i) {
        EXPECT_EQ(GetNextObjectColor(name), kCycle[i].packed) << i;
        EXPECT_EQ(name, kCycle[i].name) << i;
    }
    // The 22nd call wraps around to the first colour.
    EXPECT_EQ(GetNextObjectColor(name), 0xFF4040u);
    EXPECT_EQ(name, L"Blue");
    EXPECT_EQ(kCycle[15].packed, 0x0000FFu);
    EXPECT_EQ(kCycle[20].packed, 0x00FFFFu);
}

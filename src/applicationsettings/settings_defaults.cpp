// Settings: the built-in default tables and the operations that fill the lists from them.
#include "applicationsettings/settings.h"

namespace Vreo {
namespace ApplicationSettings {

namespace {

struct RGB
{
    int red;
    int green;
    int blue;
};

// Colour slots 0 to 32; the skin colours 0, 1 and 27 are set by SkinRGB.
const RGB kDefaultColors[33] = {
    {0, 0, 0},       {0, 0, 0},       {127, 127, 255}, {0, 0, 178},     {127, 255, 127}, {0, 76, 0},
    {0, 0, 255},     {255, 0, 0},     {255, 1, 3},     {0, 110, 254},   {255, 0, 240},   {0, 110, 254},
    {255, 0, 240},   {0, 0, 192},     {192, 0, 0},     {0, 0, 192},     {192, 0, 0},     {0, 0, 192},
    {192, 0, 0},     {255, 0, 0},     {0, 0, 255},     {0, 255, 0},     {20, 152, 69},   {0, 0, 0},
    {0, 0, 0},       {145, 48, 48},   {255, 255, 76},  {0, 0, 0},       {255, 0, 0},     {233, 188, 182},
    {20, 255, 13},   {113, 113, 113}, {240, 240, 10},
};

const int kSkinColorIndexes[] = {0, 1, 27};

// The skin-dependent colours: skin 0 dark, 2 to 5 the other dark ones, 1 and any other light.
RGB SkinRGB(int index, unsigned int skin)
{
    const bool darkBackground = skin == 0 || (skin >= 2 && skin <= 5);
    switch (index) {
    case 0:
        return darkBackground ? RGB{0, 0, 0} : RGB{127, 127, 127};
    case 1:
        return darkBackground ? RGB{127, 127, 127} : RGB{0, 0, 0};
    default: // 27
        if (skin == 0) {
            return {202, 50, 129};
        }
        return skin >= 2 && skin <= 5 ? RGB{255, 204, 0} : RGB{226, 220, 188};
    }
}

bool IsSkinColor(int index) { return index == 0 || index == 1 || index == 27; }

const std::pair<int, uint32_t> kDefaultThickness[] = {
    {2, 2},  {3, 3},  {4, 2},  {5, 3},  {6, 2},  {8, 2},  {9, 1},  {10, 1}, {11, 1},
    {12, 1}, {20, 2}, {21, 2}, {23, 1}, {24, 1}, {28, 2}, {29, 2}, {30, 2},
};

// Arch types without a flag; every other type from 1 to 107 is known and on.
bool IsUnknownArchType(int type) { return type == 11 || type == 31 || type == 32 || type == 90; }
const int kLastArchType = 107;

// Not symmetric in every row: 35 -> 3, 36 -> 5 and 5 -> 38 have no reverse.
const std::pair<int, int> kArchPartners[] = {
    {1, 33},   {2, 34},   {4, 37},   {5, 38},   {6, 39},   {7, 40},   {8, 41},   {9, 42},   {10, 43},
    {12, 44},  {13, 45},  {15, 46},  {16, 47},  {17, 48},  {21, 49},  {22, 50},  {23, 51},  {24, 52},
    {25, 53},  {26, 54},  {27, 55},  {28, 56},  {29, 57},  {30, 58},  {33, 1},   {34, 2},   {35, 3},
    {36, 5},   {37, 4},   {39, 6},   {40, 7},   {41, 8},   {42, 9},   {43, 10},  {44, 12},  {45, 13},
    {46, 15},  {47, 16},  {48, 17},  {49, 21},  {50, 22},  {51, 23},  {52, 24},  {53, 25},  {54, 26},
    {55, 27},  {56, 28},  {57, 29},  {58, 30},  {59, 63},  {60, 64},  {61, 65},  {62, 66},  {63, 59},
    {64, 60},  {65, 61},  {66, 62},  {71, 72},  {73, 74},  {75, 76},  {77, 78},  {79, 80},  {81, 82},
    {83, 84},  {85, 86},  {98, 99},  {101, 101}, {102, 102}, {103, 103}, {104, 104}, {105, 105}, {106, 106},
    {107, 107},
};

// Four groups of seven pivots; the upper and lower jaw share their values.
const double kPivotsFront[7] = {1.69, 1.7, 1.91, 1.77, 1.81, 1.92, 1.89};
const double kPivotsBack[7] = {1.68, 1.8, 1.74, 2.01, 2.06, 2.11, 2.14};

struct DefaultShortcut
{
    int index;
    const char* text;
    int membership;
};

// Action indexes 51 to 68, 85, 86, 113 and 114 can never get a shortcut.
const DefaultShortcut kDefaultShortcuts[] = {
    {0, "Ctrl+O", 0},       {1, "Ctrl+P", 0},       {2, "Ctrl+1", 0},       {3, "Ctrl+2", 0},
    {4, "Ctrl+3", 0},       {5, "Ctrl+4", 0},       {6, "Ctrl+S", 0},       {7, "Ctrl+A", 0},
    {8, "Ctrl+C", 0},       {9, "Ctrl+E", 0},       {10, "Ctrl+R", 2},      {11, "Ctrl+I", 2},
    {12, "Ctrl+Q", 0},      {13, "", 1},            {14, "Shift+P", 0},     {15, "Shift+W", 0},
    {16, "Shift+O", 1},     {17, "Shift+F", 1},     {18, "Shift+L", 1},     {19, "Shift+R", 1},
    {20, "Shift+T", 1},     {21, "Shift+B", 1},     {22, "Ctrl+B", 1},      {23, "Ctrl+Z", 0},
    {24, "Ctrl+X", 0},      {25, "", 0},            {26, "", 2},            {27, "T", 0},
    {28, "R", 0},           {29, "S", 0},           {30, "P", 0},           {31, "", 0},
    {32, "", 0},            {33, "", 0},            {34, "Alt+7", 2},       {35, "Alt+8", 2},
    {36, "Alt+6", 1},       {37, "Alt+4", 0},       {38, "Alt+1", 0},       {39, "Alt+2", 0},
    {40, "Ctrl+Alt+O", 0},  {41, "Ctrl+Alt+F", 0},  {42, "Ctrl+Alt+B", 0},  {43, "Ctrl+Alt+L", 0},
    {44, "Ctrl+Alt+R", 0},  {45, "Ctrl+Alt+T", 0},  {46, "Ctrl+Alt+V", 0},  {47, "Ctrl+Alt+G", 1},
    {48, "Ctrl+Alt+S", 0},  {49, "Ctrl+Alt+Z", 0},  {50, "Ctrl+Alt+D", 0},  {69, "", 0},
    {70, "", 0},            {71, "", 0},            {72, "", 0},            {73, "", 0},
    {74, "", 0},            {75, "", 0},            {76, "", 0},            {77, "", 0},
    {78, "", 0},            {79, "", 1},            {80, "", 1},            {81, "Shift+M", 1},
    {82, "", 1},            {83, "", 0},            {84, "", 1},            {87, "", 2},
    {88, "", 2},            {89, "", 2},            {90, "", 2},            {91, "", 2},
    {92, "", 2},            {93, "", 0},            {94, "", 0},            {95, "Ctrl+H", 0},
    {96, "", 1},            {97, "", 0},            {98, "", 0},            {99, "", 1},
    {100, "", 1},           {101, "Ctrl+Shift+A", 0}, {102, "", 0},         {103, "Ctrl+Shift+P", 0},
    {104, "", 0},           {105, "", 2},           {106, "", 0},           {107, "", 2},
    {108, "", 2},           {109, "", 0},           {110, "", 0},           {111, "", 0},
    {112, "", 0},           {115, "", 0},           {116, "Ctrl+U", 1},     {117, "Ctrl+N", 1},
    {118, "", 0},           {119, "", 0},           {120, "", 0},
};

} // namespace

void Settings::SetDefaultColors()
{
    Colors.clear();
    Math::Color color(1.0f, 1.0f, 1.0f, 1.0f);
    for (int index = 0; index < 33; ++index) {
        const RGB rgb = IsSkinColor(index) ? SkinRGB(index, Layout) : kDefaultColors[index];
        color.SetRGB255(rgb.red, rgb.green, rgb.blue);
        Colors.emplace(index, color);
    }
}

void Settings::ApplySkinColors()
{
    for (const int index : kSkinColorIndexes) {
        const auto it = Colors.find(index);
        if (it != Colors.end()) {
            const RGB rgb = SkinRGB(index, Layout);
            it->second.SetRGB255(rgb.red, rgb.green, rgb.blue); // alpha stays
        }
    }
}

void Settings::SetDefaultThickness()
{
    Thickness.clear();
    Thickness.insert(std::begin(kDefaultThickness), std::end(kDefaultThickness));
}

void Settings::SetDefaultArches()
{
    Arches.clear();
    for (int type = 1; type <= kLastArchType; ++type) {
        if (!IsUnknownArchType(type)) {
            Arches.emplace(type, true);
        }
    }
    ArchPartners.insert(std::begin(kArchPartners), std::end(kArchPartners));
}

void Settings::SetDefaultPivotMeasurements()
{
    PivotMeasurements.clear();
    for (int i = 0; i < 7; ++i) {
        PivotMeasurements.emplace(i, kPivotsFront[i]);
        PivotMeasurements.emplace(8 + i, kPivotsFront[i]);
        PivotMeasurements.emplace(16 + i, kPivotsBack[i]);
        PivotMeasurements.emplace(24 + i, kPivotsBack[i]);
    }
}

void Settings::SetDefaultShortcuts()
{
    Shortcuts.clear();
    for (const DefaultShortcut& entry : kDefaultShortcuts) {
        Shortcuts.emplace(entry.index, Shortcut{QString::fromLatin1(entry.text), entry.membership});
    }
}

void Settings::ResetShortcuts() { SetDefaultShortcuts(); }

} // namespace ApplicationSettings
} // namespace Vreo

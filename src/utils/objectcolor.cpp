/*
 * Turns entries of a fixed colour table into a packed number and a translated name. New objects
 * walk the table through one atomic index shared by the whole program, which wraps at the end; jaw
 * colours pick a fixed entry and leave that index alone.
 */
#include "utils/objectcolor.h"

#include <QCoreApplication>

#include <atomic>

namespace Vreo {
namespace Utils {

namespace {

struct NamedColor
{
    const char* name;
    int red;
    int green;
    int blue;
};

// The order matters: GetJawColor relies on entries 0 and 1. QT_TRANSLATE_NOOP only marks a name
// for translation; the lookup happens in Packed on each call, under the same "QLabel" context.
constexpr NamedColor kObjectColors[] = {
    {QT_TRANSLATE_NOOP("QLabel", "Blue"), 64, 64, 255},
    {QT_TRANSLATE_NOOP("QLabel", "Coral"), 255, 127, 80},
    {QT_TRANSLATE_NOOP("QLabel", "Cyan"), 0, 255, 255},
    {QT_TRANSLATE_NOOP("QLabel", "Grey"), 128, 128, 128},
    {QT_TRANSLATE_NOOP("QLabel", "Green"), 0, 128, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Lime"), 0, 255, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Magenta"), 255, 0, 255},
    {QT_TRANSLATE_NOOP("QLabel", "Maroon"), 128, 0, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Navy"), 0, 0, 128},
    {QT_TRANSLATE_NOOP("QLabel", "Olive"), 128, 128, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Orange"), 255, 165, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Orchid"), 218, 112, 214},
    {QT_TRANSLATE_NOOP("QLabel", "Pink"), 255, 192, 203},
    {QT_TRANSLATE_NOOP("QLabel", "Plum"), 221, 160, 221},
    {QT_TRANSLATE_NOOP("QLabel", "Purple"), 128, 0, 128},
    {QT_TRANSLATE_NOOP("QLabel", "Red"), 255, 0, 0},
    {QT_TRANSLATE_NOOP("QLabel", "Silver"), 192, 192, 192},
    {QT_TRANSLATE_NOOP("QLabel", "Tomato"), 255, 99, 71},
    {QT_TRANSLATE_NOOP("QLabel", "Turquoise"), 64, 224, 208},
    {QT_TRANSLATE_NOOP("QLabel", "Violet"), 238, 130, 238},
    {QT_TRANSLATE_NOOP("QLabel", "Yellow"), 255, 255, 0},
};
constexpr int kObjectColorCount = static_cast<int>(sizeof(kObjectColors) / sizeof(kObjectColors[0]));

// Advanced from the GUI thread and from a job's worker thread.
std::atomic<int> g_nextColorIndex{0};

uint32_t Packed(int index, std::wstring& name)
{
    const NamedColor& color = kObjectColors[index];
    name = QCoreApplication::translate("QLabel", color.name).toStdWString();
    // Red lands in the lowest byte: Coral gives 255 + 127 * 256 + 80 * 65536 = 5275647, or
    // 0x507FFF.
    return static_cast<uint32_t>(color.red) + static_cast<uint32_t>(color.green) * 256u +
           static_cast<uint32_t>(color.blue) * 65536u;
}

} // namespace

uint32_t GetNextObjectColor(std::wstring& name)
{
    int index = g_nextColorIndex.load();
    // A failed exchange reloads index with the current value, so the empty loop simply tries
    // again. On success index still holds the old value, which this caller alone has claimed;
    // after 20 the next is 0.
    while (!g_nextColorIndex.compare_exchange_weak(index, (index + 1) % kObjectColorCount)) {
    }
    return Packed(index, name);
}

uint32_t GetJawColor(bool lower, std::wstring& name)
{
    return Packed(lower ? 1 : 0, name);
}

} // namespace Utils
} // namespace Vreo

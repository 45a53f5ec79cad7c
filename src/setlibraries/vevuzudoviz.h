#pragma once

// Carvex's motion set: the lengths 16, 18, 20, 23, 25 and 27 mm; model set
// 2k on the left and 2k + 1 on the right, k the position of the length.

#include "setlibraries/motionset.h"

namespace SetLibraries {

class VevuzuDoviz final : public MotionSet<VevuzuDoviz>
{
public:
    static constexpr int kLibraryNumber = 1;
    static constexpr int kLengthCount = 6;
    static constexpr int kLengths[kLengthCount] = {16, 18, 20, 23, 25, 27};

    VevuzuDoviz();

    MotionLengthTexts Length16;
    std::string UnknownVariation;
    std::string UnknownMotion;
    MotionLengthTexts Lengths[kLengthCount - 1]; // 18, 20, 23, 25 and 27 mm

    // Position of the length in the list; -1 for any other length.
    static int Position(int length)
    {
        switch (length) {
        case 16:
            return 0;
        case 18:
            return 1;
        case 20:
            return 2;
        case 23:
            return 3;
        case 25:
            return 4;
        case 27:
            return 5;
        default:
            return -1;
        }
    }
    const MotionLengthTexts* Record(int length) const
    {
        const int k = Position(length);
        return k < 0 ? nullptr : k == 0 ? &Length16 : &Lengths[k - 1];
    }
    int ModelSetIndex(int length, bool right) const { return 2 * Position(length) + (right ? 1 : 0); }
    MotionLengthTexts& RecordAt(int k) { return k == 0 ? Length16 : Lengths[k - 1]; }
};

} // namespace SetLibraries

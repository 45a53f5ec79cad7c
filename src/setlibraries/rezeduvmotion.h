#pragma once

// Lindor's motion set: every length from 12 to 34 mm, model set length - 12
// on the left and length - 12 + 23 on the right.

#include "setlibraries/motionset.h"

namespace SetLibraries {

class RezeduvMotion final : public MotionSet<RezeduvMotion>
{
public:
    static constexpr int kLibraryNumber = 2;
    static constexpr int kFirstLength = 12;
    static constexpr int kLengthCount = 23;

    RezeduvMotion();

    MotionLengthTexts Lengths[kLengthCount];
    std::string UnknownVariation;
    std::string UnknownMotion;

    const MotionLengthTexts* Record(int length) const
    {
        const int k = length - kFirstLength;
        return k >= 0 && k < kLengthCount ? &Lengths[k] : nullptr;
    }
    int ModelSetIndex(int length, bool right) const
    {
        return length - kFirstLength + (right ? kLengthCount : 0);
    }
};

} // namespace SetLibraries

#pragma once

#include "math/matrix.h"
#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

// One contact between two neighbouring teeth.
struct ToothContact
{
    float x = 0.0f; // contact point, model coordinates (mm)
    float y = 0.0f;
    float z = 0.0f;
    // Signed gap in mm: positive is a gap, zero or negative contact or overlap.
    float distance = 0.0f;
};

// A pair of tooth type codes, the smaller first.
using ToothPair = std::pair<int32_t, int32_t>;

// The colliding tooth pairs of one aligner row or one set-up matrix set.
struct StepToothDistances
{
    StepToothDistances() = default;
    explicit StepToothDistances(int32_t stepKey) : key(stepKey) {}

    int32_t key = 0; // matrix set id, or the aligner row from 0
    // Penetration depth (mm) per pair.
    std::map<ToothPair, float> distances;
};

// The set-up record of a model state. Held by value in the parameter record,
// so a parameter snapshot restores the contacts and distance lists with it.
// The computations that fill it come with the set-up code.
struct ToothContacts
{
    // Type-code pairs are ordered as unsigned 32-bit numbers, first element first.
    struct UnsignedPairLess
    {
        bool operator()(const ToothPair& a, const ToothPair& b) const
        {
            const auto a1 = static_cast<uint32_t>(a.first), b1 = static_cast<uint32_t>(b.first);
            if (a1 != b1)
                return a1 < b1;
            return static_cast<uint32_t>(a.second) < static_cast<uint32_t>(b.second);
        }
    };

    // The contact whose label is under the cursor, -1 none. No hit until the
    // labels are drawn.
    int32_t HitTestLabel(const Math::Point& /*cursor*/, const Math::Matrix& /*view*/) const { return -1; }

    // Empties the contacts and their index; the distance lists stay.
    void Clear()
    {
        contacts.clear();
        contactIndex.clear();
    }

    // A tooth's own frame from its measurement points (true) or its long axis.
    bool positionFromMeasurements = true;
    std::vector<ToothContact> contacts;
    // Pair of tooth type codes -> position in contacts.
    std::map<ToothPair, std::size_t, UnsignedPairLess> contactIndex;
    std::vector<StepToothDistances> alignerDistances;
    std::vector<StepToothDistances> setupDistances;
};

} // namespace Geometry
} // namespace Vreo

#pragma once

#include "math/matrix.h"
#include "geometry/setup/setuptarget.h"
#include "math/point.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Vreo {
namespace Geometry {

class Geometry;
class GeometryObject;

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
// so a parameter snapshot restores the flag, the contacts and distance lists.
struct ToothContacts : SetupTarget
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

    // Empties the contacts, then walks each jaw from its last tooth of the
    // left side (28 and 48) round to the right (18 and 38), pairing each
    // tooth with the next one present; a pair without a contact (a tooth
    // without a bracket record) is left out (toothcontacts.cpp).
    void Calculate(const Geometry& model);
    // The contact of two neighbouring teeth placed by the transforms (the
    // objects' indirect matrices before them): the midpoint between the
    // first tooth's jaw reference point 1 and the second's point 0, and the
    // gap across the plane there. Distance FLT_MAX unless both are teeth
    // with bracket records.
    static ToothContact CalculateContact(const Geometry& model, const GeometryObject* first,
                                         const Math::Matrix& firstTransform, const GeometryObject* second,
                                         const Math::Matrix& secondTransform);

    // Moves the pair of teeth whose contact starts at the tooth type code
    // along the model's arch until their gap exceeds the distance; nothing
    // when no contact starts there.
    void SetContactDistance(Geometry& model, int32_t typeCode, float distance) const;
    // The first tooth's type code of the first contact (in key order) of two
    // visible teeth whose point the matrix projects within 0.02 of (x, y) and
    // which hidden (given the contact) does not call hidden; -1 none.
    int32_t PickLabel(const Geometry& model, float x, float y, const Math::Matrix& projection,
                      const std::function<bool(const ToothContact&)>& hidden = nullptr) const;
    // The distance of the first contact starting at the tooth; 0 none.
    float GetContactDistance(int32_t typeCode) const;
    // One "%.2f" label per contact of two shown teeth not hidden behind what
    // the view drew (toothcontacts.cpp), by the contact: green above zero, red
    // otherwise. Labels that would cover one another move off the bite (StackLabels).
    void PaintLabels(Geometry& model) const;

    // Millimetres a contact may lie behind the surface drawn over it and keep
    // its label: the crowns round it, their brackets and the wire stand up to
    // some 10 mm before it; the far side of an arch seen from the side lies
    // 15 mm or more behind the near one.
    static constexpr float kHidingDepth = 12.0f;

    // A label's box on the screen (y up) and the way it moves off the bite.
    struct LabelBox
    {
        float left = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        float top = 0.0f;
        bool up = true;
    };
    // The vertical shift of each box: boxes in turn, each by the fewest whole
    // box heights its way that leaves it clear of the boxes placed before it.
    static std::vector<float> StackLabels(const std::vector<LabelBox>& boxes);

    // Empties the contacts and their index; the distance lists stay.
    void Clear()
    {
        contacts.clear();
        contactIndex.clear();
    }

    std::vector<ToothContact> contacts;
    // Pair of tooth type codes -> position in contacts.
    std::map<ToothPair, std::size_t, UnsignedPairLess> contactIndex;
    std::vector<StepToothDistances> alignerDistances;
    std::vector<StepToothDistances> setupDistances;
};

} // namespace Geometry
} // namespace Vreo

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vreo {
namespace Contours {

// What the teeth cut out of a jaw's working mesh so far leave to the next,
// and the tables of ToothContour::FindClipedTeeth kept between its calls:
// while every free face lies in the gum, the next tooth's faces are joined
// among those about its region only. One is kept across the teeth of a
// jaw; between two calls the faces may only be marked and appended, among
// the candidates (as the clip does).
struct TeethJoin
{
    // A face at the region's frontier: the top bit of its index.
    static constexpr uint32_t kFrontier = 0x80000000u;
    static constexpr uint32_t kNone = 0xffffffffu;
    // A free face with a part, and its place in the region list (or kNone).
    struct Held
    {
        uint32_t face;
        uint32_t local;
    };

    bool gumOnly = false;  // every free face was in the gum after the last call
    size_t faceCount = 0;  // faces after the last call
    size_t freeCount = 0;  // free faces after the last call
    size_t regionJoins = 0; // calls that joined the region only

    std::vector<uint8_t> inside;   // per vertex: a corner of a free candidate or a cut edge's end
    std::vector<uint32_t> localId; // per vertex: its number in the region join, or kNone
    std::vector<uint32_t> global;  // the region join's vertices
    std::vector<uint32_t> faces;   // the free faces holding a corner of a free candidate or a cut edge's end
    std::vector<Held> held;
    size_t regionCount = 0, heldCount = 0; // what faces and held hold
    std::vector<int32_t> group;
    std::vector<size_t> sizes;
};

} // namespace Contours
} // namespace Vreo

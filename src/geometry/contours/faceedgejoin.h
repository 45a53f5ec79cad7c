#pragma once

#include "utils/lowestrootsets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vreo {
namespace Contours {

// Faces joined where they share an edge, taken in one pass in face order:
// each vertex keeps the edges it is the lower end of with the first face
// taken on each (some at hand, any more in a map). A set's root is its lowest
// face, so every face's parent lies at or before it. Throws std::bad_alloc
// when its tables cannot be had. Slots: the edges kept at hand per vertex.
template <int kSlots>
class BasicFaceEdgeJoin
{
public:
    BasicFaceEdgeJoin(size_t vertexCount, size_t faceCount)
        : m_vertexCount(vertexCount)
        , m_slots(new Slot[vertexCount * kSlots])
        , m_used(vertexCount, 0)
        , m_sets(faceCount)
    {
    }

    // Takes a face after every lower face taken: it is joined to the first
    // face on each of its edges whose lower end is a vertex and which
    // joinable(low, high) allows.
    template <class Joinable>
    void Take(uint32_t face, const uint32_t (&corner)[3], const Joinable& joinable)
    {
        for (int k = 0; k < 3; ++k) {
            const uint32_t low = std::min(corner[k], corner[(k + 1) % 3]);
            const uint32_t high = std::max(corner[k], corner[(k + 1) % 3]);
            if (low >= m_vertexCount)
                continue;
            Slot* at = &m_slots[static_cast<size_t>(low) * kSlots];
            const int count = m_used[low];
            int s = 0;
            while (s < count && at[s].high != high)
                ++s;
            if (s < count) {
                if (joinable(low, high))
                    m_sets.Join(at[s].face, face);
                continue;
            }
            if (count < kSlots) {
                at[count] = {high, face};
                m_used[low] = static_cast<uint8_t>(count + 1);
                continue;
            }
            const auto spilled = m_more.emplace(static_cast<uint64_t>(low) << 32 | high, face);
            if (!spilled.second && joinable(low, high))
                m_sets.Join(spilled.first->second, face);
        }
    }

    // Every taken face (piece not negative; the others are left as they are)
    // gets the number of its set, the sets numbered at their lowest face in
    // face order, as a flood from the lowest face would number them; sizes
    // gets each set's face count.
    template <class Size>
    void Number(size_t faceCount, int32_t* piece, std::vector<Size>& sizes)
    {
        for (size_t i = 0; i < faceCount; ++i) {
            if (piece[i] < 0)
                continue;
            // The root lies at or before i: numbered already unless it is i.
            const uint32_t r = m_sets.Find(static_cast<uint32_t>(i));
            if (r == i) {
                piece[i] = static_cast<int32_t>(sizes.size());
                sizes.push_back(0);
            } else {
                piece[i] = piece[r];
            }
            ++sizes[static_cast<size_t>(piece[i])];
        }
    }

private:
    // One edge at its lower vertex: the higher vertex and the first face on it.
    struct Slot
    {
        uint32_t high;
        uint32_t face;
    };

    size_t m_vertexCount;
    std::unique_ptr<Slot[]> m_slots;
    std::vector<uint8_t> m_used;
    std::unordered_map<uint64_t, uint32_t> m_more;
    Utils::LowestRootSets m_sets;
};

using FaceEdgeJoin = BasicFaceEdgeJoin<4>;

} // namespace Contours
} // namespace Vreo

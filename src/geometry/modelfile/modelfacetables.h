#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace Vreo {
namespace Geometry {

class GeometryObject;

namespace ModelFile {

// What a model document keeps while it reads a model file, from the mesh chunk
// to the end of the walk: the chunks after the mesh name faces by their
// position in the file's face list, or by their position among the faces of
// their object in file order, while the objects hold their faces sorted.
struct FaceTables
{
    // Per face of the file (file order): its index within its object after
    // the face sort, and the type code of that object.
    std::vector<uint32_t> faceIndices;
    std::vector<uint32_t> faceTypes;
    // Per object made by the mesh chunk: for the position of a face among the
    // object's faces in file order, the face's index after the sort.
    std::map<const GeometryObject*, std::vector<int32_t>> faceOrder;

    void Clear()
    {
        // Swapped out, so that the memory goes at once.
        std::vector<uint32_t>().swap(faceIndices);
        std::vector<uint32_t>().swap(faceTypes);
        faceOrder.clear();
    }
    bool IsEmpty() const { return faceIndices.empty() && faceTypes.empty() && faceOrder.empty(); }
};

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo

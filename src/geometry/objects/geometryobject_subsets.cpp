// GeometryObject: new objects from a subset of faces, and the merge of
// several objects' meshes into one.
#include "geometry/objects/geometryobject.h"

#include "meshkernels/facesubset.h"
#include "meshkernels/meshmerge.h"
#include "utils/log.h"

#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace Vreo {
namespace Geometry {

namespace {

// Arrays made aside before they replace an object's own.
class MergedArrays : public Renderable
{
public:
    // The identity will do, as MergeFrom uses this holder only to create, fill and swap arrays and
    // does not draw it.
    Math::Matrix GetRenderMatrix() const override { return Math::Matrix(); }
};

bool FitsIn32Bits(size_t count)
{
    // Mesh counts and indices are 32 bits wide, so a longer list could not be numbered without
    // wrapping. The largest value itself still passes.
    return count <= std::numeric_limits<uint32_t>::max();
}

// The list with every vertex renumbered through the entries: a used vertex
// takes its new index, any other (or one beyond the entries) becomes 0.
template <typename Entry>
void RenumberVertexPairs(std::vector<GeometryObject::VertexPair>& pairs, const std::vector<Entry>& vertices)
{
    const auto renumber = [&vertices](uint32_t& vertex) {
        const bool used = vertex < vertices.size() && vertices[vertex].used != 0;
        vertex = used ? static_cast<uint32_t>(vertices[vertex].newIndex) : 0u;
    };
    // Pairs are renumbered but not removed, so the list keeps its length. If vertices 2 and 5 are
    // used and became 0 and 1, the pair (5, 3) turns into (1, 0).
    for (GeometryObject::VertexPair& pair : pairs) {
        renumber(pair.first);
        renumber(pair.second);
    }
}

// The common steps of the entry builders once the vertices are numbered.
template <typename Entry>
GeometryObject* BuildFromEntries(const std::vector<MeshFaceEntry>& faces, std::vector<Entry>& vertices, int32_t key,
                                 const GeometryObjectState& state, const std::vector<GeometryObject::VertexPair>& pairs,
                                 Geometry* owner, bool usedOnly, const char* context)
{
    if (!FitsIn32Bits(faces.size()) || !FitsIn32Bits(vertices.size())) {
        Log("%s too many faces or vertices", context);
        return nullptr;
    }
    // Each early return below frees the unfinished object through this pointer; at the end release
    // hands ownership to the caller.
    auto created = std::make_unique<GeometryObject>(owner, false);
    // Writes the new numbers into the caller's vertex entries. The copy and the renumbering of the
    // pairs read them there, so both must come after it.
    const MeshKernels::SubsetSize size = MeshKernels::NumberEntryVertices(faces, key, vertices, usedOnly);
    // A key that no face has gives null and not an empty object, so callers must test the result.
    if (size.faces == 0)
        return nullptr;
    if (!created->CreateFaces(size.faces) || !created->CreateVertices(size.vertices))
        return nullptr;
    MeshKernels::CopyEntrySubset(faces, key, vertices, created->vertices.get(), created->faces.get());

    std::vector<GeometryObject::VertexPair>& ownPairs = created->GetVertexPairs();
    if (&pairs != &ownPairs)
        ownPairs = pairs;
    // Done on the new object's copy; the caller's pairs keep the numbers of the source list.
    RenumberVertexPairs(ownPairs, vertices);

    // The state goes in before the axes are calculated: CalculateAxes reads the reference flag and
    // rotation centre from it and may write a new centre, which a later assignment would
    // overwrite.
    created->GetState() = state;
    created->CalculateNormals();
    created->ResetBoundBox();
    created->CalculateAxes();
    return created.release();
}

} // namespace

// The caller owns the result. Null means that memory ran out or the arrays could not be created;
// this object is unchanged either way.
GeometryObject* GeometryObject::CreateFromFaceSet(const std::vector<bool>& faceSet, bool wanted) const
{
    auto created = std::make_unique<GeometryObject>(m_owner, false);
    // A missing array counts as empty whatever the stored count says, so the kernels do not read
    // through a null pointer.
    const uint32_t nv = vertices ? vertexCount : 0;
    const uint32_t nf = faces ? faceCount : 0;
    std::vector<uint32_t> vertexMap;
    MeshKernels::SubsetSize size;
    try {
        // The copy below gets this vertexMap and the same faceSet and wanted. Changing one of them
        // in between would break the match with the sizes allocated here.
        size = MeshKernels::NumberFaceSetVertices(faces.get(), nf, nv, faceSet, wanted, vertexMap);
    } catch (const std::bad_alloc&) {
        Log("GeometryObject::CreateFromFaceSet memory error [%u]", nv);
        return nullptr;
    }
    if (!created->CreateFaces(size.faces) || !created->CreateVertices(size.vertices))
        return nullptr;
    MeshKernels::CopyFaceSet(vertices.get(), faces.get(), nf, nv, faceSet, wanted, vertexMap, created->vertices.get(),
                             created->faces.get());

    created->m_state = m_state;
    // The new object remembers where it came from but has no type of its own. This must be settled
    // before CalculateAxes, which looks up the bracket record by m_typeCode.
    created->m_sourceTypeCode = m_typeCode;
    created->m_typeCode = NoTypeCode();
    created->CalculateNormals();
    created->ResetBoundBox();
    created->CalculateAxes();
    return created.release();
}

// Asks for used vertices only, a choice that CreateFromFaceEntries leaves to its caller. The
// vertices list is not const because the new numbering is written into it.
GeometryObject* GeometryObject::CreateFromMeshPart(const std::vector<MeshFaceEntry>& faces,
                                                   std::vector<MeshVertexEntryD>& vertices, int32_t key,
                                                   const GeometryObjectState& state,
                                                   const std::vector<VertexPair>& pairs, Geometry* owner)
{
    return BuildFromEntries(faces, vertices, key, state, pairs, owner, true, "GeometryObject::CreateFromMeshPart");
}

GeometryObject* GeometryObject::CreateFromFaceEntries(const std::vector<MeshFaceEntry>& faces,
                                                      std::vector<MeshVertexEntry>& vertices, int32_t key,
                                                      const GeometryObjectState& state,
                                                      const std::vector<VertexPair>& pairs, Geometry* owner,
                                                      bool usedOnly)
{
    return BuildFromEntries(faces, vertices, key, state, pairs, owner, usedOnly,
                            "GeometryObject::CreateFromFaceEntries");
}

// Replaces this object's mesh with the joined meshes of the list, each handed over with its
// transform. Null entries are skipped, and false means that the old mesh is still in place.
bool GeometryObject::MergeFrom(const std::vector<GeometryObject*>& objects)
{
    std::vector<MeshKernels::MergeSource> sources;
    sources.reserve(objects.size());
    for (const GeometryObject* object : objects) {
        if (object == nullptr)
            continue;
        MeshKernels::MergeSource source;
        source.vertices = object->vertices.get();
        source.vertexCount = object->vertices ? object->vertexCount : 0;
        source.faces = object->faces.get();
        source.faceCount = object->faces ? object->faceCount : 0;
        source.transform = object->GetTransform();
        sources.push_back(source);
    }
    uint32_t nv = 0;
    uint32_t nf = 0;
    // Counts that fit in 32 bits one by one may not fit once added up, so the sum is checked
    // before anything is allocated.
    if (!MeshKernels::MergedSize(sources, nv, nf)) {
        Log("GeometryObject::MergeFrom too many vertices or faces");
        return false;
    }

    // Built into arrays of their own: this object may be one of the sources,
    // and a failed allocation must leave its mesh as it was.
    MergedArrays merged;
    if (!merged.CreateFaces(nf) || !merged.CreateVertices(nv))
        return false;
    MeshKernels::MergeMeshes(sources, merged.vertices.get(), merged.faces.get());

    // After the swaps the old arrays belong to merged and are freed when the method returns.
    // Sources may still point into them, so it must not be used beyond that.
    std::swap(vertices, merged.vertices);
    std::swap(vertexCount, merged.vertexCount);
    std::swap(faces, merged.faces);
    std::swap(faceCount, merged.faceCount);
    // Per-face texture coordinates and per-vertex data of the old mesh mean
    // nothing for the new one.
    CreateTextureCooridnates(0);
    m_vertexWeights.Free();
    // Both flags describe the old mesh and are cleared before the refresh. The axes come last, as
    // a reference copy takes its centre from the bound box that the refresh renews.
    m_meshBuilt = false;
    m_boundBoxCellsBuilt = false;
    RefreshMesh();
    CalculateAxes();
    return true;
}

} // namespace Geometry
} // namespace Vreo

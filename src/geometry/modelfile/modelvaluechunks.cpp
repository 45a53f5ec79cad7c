/*
 * Stores small chunks in the model: X-ray settings go to model.parameters, texts and numbers to
 * model.studyFields. The switch picks the case by identifier, and each known case makes its own
 * ModelChunkReader, so an unknown identifier leaves the stream where it was. X-ray settings are
 * read into locals first and copied only when the four fields are there, so a failed read keeps
 * the old settings.
 */
#include "geometry/modelfile/modelvaluechunks.h"

#include "geometry/geometry.h"
#include "geometry/modelfile/modelchunkreader.h"
#include "geometry/modelfile/modelfileformat.h"
#include "utils/log.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Vreo {
namespace Geometry {
namespace ModelFile {

namespace {

// Four 32-bit fields: an index, then three floats; the log number is the field's.
bool ReadPictureSettings(ModelChunkReader& chunk, const char* name, int32_t& index, float (&values)[3])
{
    if (!chunk.ReadI32(index)) {
        Log("%s read error (1)", name);
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (!chunk.ReadFloat(values[i])) {
            // The index is field 1, so values[0] to values[2] are logged as 2 to 4.
            Log("%s read error (%d)", name, i + 2);
            return false;
        }
    }
    return true;
}

// The whole payload as 8-bit text in the local code page, up to its first zero byte.
bool ReadPayloadText(ModelChunkReader& chunk, std::wstring& text)
{
    std::vector<uint8_t> bytes;
    // The length is tested against what can be read before a buffer of that size is made.
    if (!chunk.CanRead(chunk.Length(), 1) || !chunk.ReadBytes(bytes, chunk.Length())) {
        Log("StringUtils::ReadStringFromStream read error");
        return false;
    }
    // Without a zero byte the whole payload is taken; the bytes A, B, 0, C give the text AB, and
    // an empty payload gives an empty text.
    const auto end = std::find(bytes.begin(), bytes.end(), uint8_t{0});
    text = Utils::StringUtils::FromLocal8Bit(std::string(bytes.begin(), end));
    return true;
}

} // namespace

bool LoadModelValueChunk(Geometry& model, std::istream& stream, uint32_t id, uint32_t length, bool& handled)
{
    handled = true;
    GeometryParameters& parameters = model.parameters;
    GeometryStudyState& values = model.studyFields;
    switch (id) {
    case ChunkId::XRayImage: {
        ModelChunkReader chunk(stream, length);
        int32_t index = -1;
        float placement[3];
        if (!ReadPictureSettings(chunk, "Geometry::LoadVREOXRayImage", index, placement)) {
            return false;
        }
        parameters.sideXRayIndex = index;
        std::copy(placement, placement + 3, parameters.sideXRayPlacement);
        return true;
    }
    case ChunkId::FrontXRayImage: {
        ModelChunkReader chunk(stream, length);
        int32_t index = -1;
        float yxz[3];
        if (!ReadPictureSettings(chunk, "Geometry::LoadVREOFrontXRayImage", index, yxz)) {
            return false;
        }
        // Position y, x, z; the rotation keeps its value.
        parameters.frontXRayIndex = index;
        // File values 5, 7, 9 end up as placement 7, 5, 9.
        parameters.frontXRayPlacement[1] = yxz[0];
        parameters.frontXRayPlacement[0] = yxz[1];
        parameters.frontXRayPlacement[2] = yxz[2];
        return true;
    }
    case ChunkId::ModelNotes: {
        ModelChunkReader chunk(stream, length);
        return ReadPayloadText(chunk, values.noteText);
    }
    case ChunkId::ReferenceText: {
        ModelChunkReader chunk(stream, length);
        return ReadPayloadText(chunk, values.referenceText);
    }
    case ChunkId::IPA: {
        ModelChunkReader chunk(stream, length);
        // Read straight into the model field, with no local in between as for the X-ray settings.
        if (!chunk.ReadU32(values.ipa)) {
            Log("Geometry::LoadVREOIPA read error (1)");
            return false;
        }
        return true;
    }
    case ChunkId::ModificationCounter: {
        ModelChunkReader chunk(stream, length);
        if (!chunk.ReadU32(values.modificationCounter)) {
            Log("Geometry::LoadVREOModificationCounter read error");
            return false;
        }
        return true;
    }
    default:
        // Takes back the true set at the top; the result stays true because an identifier unknown
        // here is no error.
        handled = false;
        return true;
    }
}

} // namespace ModelFile
} // namespace Geometry
} // namespace Vreo

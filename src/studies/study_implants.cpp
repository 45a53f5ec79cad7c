// Study file: the implants of a model, with their definitions and layer meshes.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/implants/implant.h"
#include "studies/compressedblock.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

using Implants::Implant;
using Implants::ImplantDefinition;
using Implants::ImplantLayer;

namespace {

// Chunk version that the writer produces. On load it also switches on the tolerant reading of
// short chunks and the numeric error codes.
constexpr uint32_t kNewestImplantVersion = 9;
// Bytes of an implant chunk that do not depend on its content: visible 1, colour 4, matrix 16 * 8
// = 128, centre 3 * 4 = 12, flag 1, value 4, locked 1, tooth 4, definition colour 4, bone level 8
// and layer count 4, together 171. A fixed field added to SaveImplants must be added here too.
constexpr uint64_t kImplantFixedSize = 171;
// Key, segment count, two array counts (4 * 4 = 16), offset, two angles, outer radius (4 * 8 = 32)
// and its flag byte make 49. The two mesh sizes are not included; SaveImplants adds them as a
// separate 8.
constexpr uint64_t kLayerFixedSize = 49;
// A float and a bool, present only in the layer whose key is kGuidingLayer.
constexpr uint64_t kGuideSize = 5;

// The fields of an implant chunk and the error text of each: the newest form numbers
// them, the older forms name them.
enum Field {
    // The enumerators index both tables below, so a new field needs an entry at the same position
    // in each. An entry left off the end would compile and give a null text or a 0.
    kName, kVisible, kColor, kMatrix, kCentreX, kCentreY, kCentreZ, kFlag, kValue, kLocked, kTooth,
    kProducer, kLine, kDefinitionName, kDefinitionColor, kBoneLevel, kLayerCount,
    kKey, kSegments, kOffset, kRadiusCount, kRadius, kHeightCount, kHeight, kTopAngle, kSecondValue,
    kOptionalSet, kOptionalValue, kGuideValue, kGuideFlag, kFileName, kMeshSize, kCompressedSize,
    kMeshBuffers, kMeshBytes, kUncompress, kFieldCount
};

// "-" marks fields whose failure is reported only in the newest form. "1" and "2" each stand for
// two fields, so in an older log they do not identify the field alone.
const char* const kOldTexts[kFieldCount] = {
    "1", "2", "3", "4", "5", "6", "7", "2", "7a", "7b", "7c", "8a", "8b", "8c", "8d", "-", "9",
    "10", "11", "12", "13", "14", "15", "16", "16a", "16b", "16c", "16d", "16e", "16f", "1", "17", "19",
    "-", "20", "-"};
// Number 12 is skipped because ReadImplant logs it directly for a missing definition; 38 is
// likewise logged by LoadChunkIMPLANT when generation fails.
const int kNewestNumbers[kFieldCount] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19,
                                         20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37};

// Reads the fields of one chunk. The newest form reads each field only while the chunk
// has bytes (a field it does not reach keeps its value); the older ones read every field
// of their version.
class ImplantFields
{
public:
    ImplantFields(StudyChunkReader& chunk, uint32_t version) : m_chunk(chunk), m_version(version) {}

    uint32_t Version() const { return m_version; }
    bool Newest() const { return m_version == kNewestImplantVersion; }
    // Gives raw access for the matrix and the mesh block. Such reads bypass Value(), so the caller
    // has to handle an exhausted chunk and report errors itself.
    StudyChunkReader& Chunk() { return m_chunk; }
    // A field the newest form has run out of is left as it is.
    bool Absent() const { return Newest() && m_chunk.Remaining() == 0; }

    // Always returns false, so a reader can log and give up in one return statement.
    bool Fail(Field field)
    {
        if (Newest()) {
            Log("Study::LoadChunkIMPLANT read error(%d)", kNewestNumbers[field]);
        } else {
            Log("Study::LoadChunkIMPLANT read error(%s)", kOldTexts[field]);
        }
        return false;
    }
    template <typename Read>
    bool Value(Field field, Read read)
    {
        // The order matters: an exhausted newest chunk counts as success without touching the
        // value, otherwise the read is tried, and only a failed read is logged. A newest chunk
        // that ends in the middle of a field is therefore still an error, because bytes remained
        // when the field began.
        return Absent() || read() || Fail(field);
    }
    bool U32(Field field, uint32_t& v) { return Value(field, [&] { return m_chunk.ReadU32(v); }); }
    bool I32(Field field, int32_t& v) { return Value(field, [&] { return m_chunk.ReadI32(v); }); }
    bool Double(Field field, double& v) { return Value(field, [&] { return m_chunk.ReadDouble(v); }); }
    bool Byte(Field field, bool& v) { return Value(field, [&] { return m_chunk.ReadBoolNonZero(v); }); }
    bool Text(Field field, std::wstring& v) { return Value(field, [&] { return m_chunk.ReadWString(v); }); }
    bool Float(Field field, float& v) { return Value(field, [&] { return m_chunk.ReadFloat(v); }); }

    // A count of 8-byte values, checked against the chunk before the vector grows.
    bool Doubles(Field countField, Field valueField, std::vector<double>& values)
    {
        uint32_t count = static_cast<uint32_t>(values.size());
        if (!U32(countField, count)) {
            return false;
        }
        // When nothing follows the count, the vector keeps its present content, like any other
        // field that was not reached.
        if (Absent()) {
            return true;
        }
        // A count of 1000, for example, needs 8000 readable bytes. A count that does not fit is
        // reported as an error of the count, not of a value.
        if (!m_chunk.CanRead(count, 8)) {
            return Fail(countField);
        }
        values.assign(count, 0.0);
        for (double& value : values) {
            if (!m_chunk.ReadDouble(value)) {
                return Fail(valueField);
            }
        }
        return true;
    }

private:
    StudyChunkReader& m_chunk;
    uint32_t m_version;
};

// Reads one layer record straight into the matching layer of the definition, so a failure can
// leave that layer partly changed; the caller then discards the whole implant. The version tests
// follow the order in which fields joined the format, and the sequence must match what
// SaveImplants writes.
bool ReadLayer(ImplantFields& f, ImplantDefinition& definition)
{
    const uint32_t v = f.Version();
    uint32_t key = 0;
    if (!f.U32(kKey, key)) {
        return false;
    }
    // A key outside the definition's is read into a layer of its own and dropped.
    ImplantLayer scratch;
    // Reading an unknown layer in full keeps the chunk positioned at the next layer's key.
    ImplantLayer* layer = &scratch;
    if (key < static_cast<uint32_t>(ImplantDefinition::kLayerCount)
        && definition.GetLayer(static_cast<int>(key)) != nullptr) {
        layer = definition.GetLayer(static_cast<int>(key));
    } else if (!f.Newest()) {
        Log("Study::LoadChunkIMPLANT read error(10a): unknown layer %u", key);
    }
    if (!f.U32(kSegments, layer->segmentCount) || !f.Double(kOffset, layer->offset)
        || !f.Doubles(kRadiusCount, kRadius, layer->radii) || !f.Doubles(kHeightCount, kHeight, layer->heights)) {
        return false;
    }
    if (v >= 6 && (!f.Double(kTopAngle, layer->topSegmentAngle) || !f.Double(kSecondValue, layer->rotation))) {
        return false;
    }
    if (v >= 7) {
        bool set = false;
        double value = 0.0;
        if (!f.Byte(kOptionalSet, set) || !f.Double(kOptionalValue, value)) {
            return false;
        }
        // The value is read even when the flag is off, since its 8 bytes are in the chunk either
        // way; the layer's own setting then stays as it was.
        if (set) {
            layer->SetFixedOuterRadius(value);
        }
        auto* guide = dynamic_cast<Implants::GuidingLayer*>(layer);
        if (key == static_cast<uint32_t>(ImplantDefinition::kGuidingLayer) && guide != nullptr
            && (!f.Float(kGuideValue, guide->twinDistance) || !f.Byte(kGuideFlag, guide->twin))) {
            return false;
        }
    }
    // Versions 1 and 2 end the layer here, without a file name or mesh.
    if (v < 3) {
        return true;
    }
    uint32_t meshSize = 0;
    if (!f.Text(kFileName, layer->fileName) || !f.U32(kMeshSize, meshSize)) {
        return false;
    }
    uint32_t compressedSize = 0;
    if (!f.U32(kCompressedSize, compressedSize)) {
        return false;
    }
    // Clears any earlier mesh first, so a layer stored without one, or whose block fails to
    // unpack, does not keep old bytes.
    layer->SetAttachedMeshBytes({});
    if (meshSize == 0) {
        return true; // no mesh bytes follow
    }
    std::vector<uint8_t> bytes;
    // The block occupies compressedSize bytes in the chunk and is expected to unpack to meshSize
    // bytes.
    switch (ReadCompressedBlock(f.Chunk(), compressedSize, meshSize, bytes)) {
    case InflateStatus::Ok:
        layer->SetAttachedMeshBytes(std::move(bytes));
        return true;
    case InflateStatus::ReadError:
        return f.Fail(kMeshBytes);
    case InflateStatus::MemoryError:
        Log("Study::LoadChunkIMPLANT memory error during read mesh");
        // The newest form adds its numbered line after the plain message; the older forms have no
        // number for this case.
        return f.Newest() ? f.Fail(kMeshBuffers) : false;
    default:
        Log("Study::LoadChunkIMPLANT uncompress error");
        return f.Newest() ? f.Fail(kUncompress) : false;
    }
}

// Fills the implant in file order. Fields by version: 2 adds producer, line and definition colour,
// 4 the flag and value, 5 locked, 8 tooth, 9 the bone level. A version 5 chunk thus goes from
// locked directly to the definition texts.
bool ReadImplant(ImplantFields& f, Implant& implant)
{
    const uint32_t v = f.Version();
    Implants::ImplantParameters& p = implant.parameters;
    uint32_t color = 0;
    if (!f.Text(kName, p.name) || !f.Byte(kVisible, p.visible) || !f.U32(kColor, color)) {
        return false;
    }
    // Without this test, a chunk that stops before the colour would replace the implant's default
    // with the initial 0.
    if (!f.Absent()) {
        p.color.FromRGB(color);
    }
    Math::Matrix matrix;
    // The matrix is taken whole or not at all: if no bytes are left the implant keeps its own,
    // while a partly stored one fails the load.
    if (!f.Absent()) {
        for (double& element : matrix.m) {
            if (!f.Chunk().ReadDouble(element)) {
                return f.Fail(kMatrix);
            }
        }
        // A new implant: its centre is read next, so the matrix is simply set
        // (no undo scope on the load worker).
        implant.SetMatrix(matrix);
    }
    // A reference into the parameters, so the three reads below store the centre directly.
    Math::Point& centre = p.GetCurrentRotationCentre();
    if (!f.Float(kCentreX, centre.x) || !f.Float(kCentreY, centre.y) || !f.Float(kCentreZ, centre.z)) {
        return false;
    }
    if (v >= 4 && (!f.Byte(kFlag, p.implantFlag) || !f.U32(kValue, p.implantValue))) {
        return false;
    }
    if (v >= 5 && !f.Byte(kLocked, p.locked)) {
        return false;
    }
    if (v >= 8 && !f.I32(kTooth, p.tooth)) {
        return false;
    }
    ImplantDefinition* definition = implant.definition.get();
    if (definition == nullptr) {
        if (f.Newest()) {
            Log("Study::LoadChunkIMPLANT read error(12)");
        } else {
            Log("Study::LoadChunkIMPLANT get settings error");
        }
        return false;
    }
    if (f.Newest()) {
        // Texts a cut chunk does not reach are empty, the offset 0.
        definition->producer.clear();
        definition->line.clear();
        definition->name.clear();
    }
    if (v >= 2 && (!f.Text(kProducer, definition->producer) || !f.Text(kLine, definition->line))) {
        return false;
    }
    if (!f.Text(kDefinitionName, definition->name)) {
        return false;
    }
    if (v >= 2) {
        uint32_t packed = 0;
        if (!f.U32(kDefinitionColor, packed)) {
            return false;
        }
        // Resets the colour completely before the packed value is applied, so nothing of the
        // definition's previous colour can remain.
        definition->color = Math::Color(1.0f, 1.0f, 1.0f, 1.0f);
        definition->color.FromRGB(packed);
    }
    if (f.Newest() && !f.Double(kBoneLevel, definition->boneLevelOffset)) {
        return false;
    }
    uint32_t layers = 0;
    if (!f.U32(kLayerCount, layers)) {
        return false;
    }
    // The stored count is only an upper limit for the newest form: a count of 5 with bytes for two
    // layers ends normally after two. In older forms the first layer that cannot be read fails the
    // implant.
    for (uint32_t i = 0; i < layers && !f.Absent(); ++i) {
        if (!ReadLayer(f, *definition)) {
            return false;
        }
    }
    return true;
}

struct WrittenLayer
{
    // Index passed to GetLayer, stored so that loading finds the same layer again.
    uint32_t key;
    // Points into the implant's definition, which must stay unchanged until the chunk is written.
    const ImplantLayer* layer;
    // Stays empty when the layer has no attached mesh.
    std::vector<uint8_t> compressed;
};

} // namespace

bool Study::IsImplantChunk(uint32_t id)
{
    // Relies on the ids from F01 to F09 being consecutive, with no other chunk type between them.
    return id >= ChunkId::IMPLANT_F01 && id <= ChunkId::IMPLANT_F09;
}

// Builds the implant apart from the model and adds it only after reading and generation succeed.
// On an earlier return the unique_ptr deletes it and the model is unchanged.
bool Study::LoadChunkIMPLANT(StudyChunkReader& chunk)
{
    const uint32_t version = chunk.SubVersion();
    const bool newest = version == kNewestImplantVersion;
    if (!workingModel) {
        if (!newest) {
            Log("Study::LoadChunkIMPLANT geometry not found");
        }
        return false;
    }
    std::unique_ptr<Implant> implant(new (std::nothrow) Implant(workingModel.get()));
    if (!implant) {
        if (!newest) {
            Log("Study::LoadChunkIMPLANT memory error (0)");
        }
        return false;
    }
    ImplantFields fields(chunk, version);
    if (!ReadImplant(fields, *implant)) {
        return false;
    }
    // Must follow the reading, as generation works from the loaded definition and makes the layers
    // that SaveImplants leaves out.
    if (!implant->Generate()) {
        Log("Study::LoadChunkIMPLANT Generate() implant error");
        if (newest) {
            Log("Study::LoadChunkIMPLANT read error(38)");
        }
        return false;
    }
    // Asked before release() below, which empties the pointer.
    const bool selected = implant->IsSelected();
    workingModel->implants.push_back(implant.release());
    if (selected) {
        // Index of the implant just added: 2 when it is the third. If several loaded implants are
        // selected, the last one wins.
        workingModel->parameters.selectedImplant = static_cast<int32_t>(workingModel->implants.size()) - 1;
    }
    return true;
}

// Writes one newest-form chunk per implant. BeginChunk needs the length in advance, so a first
// pass picks and compresses the layers while adding up sizes, and a second writes them. Both
// passes must agree on the fields. A failure stops the save, leaving chunks of earlier implants
// already written.
bool Study::SaveImplants(StudyFileWriter& writer)
{
    for (const Implant* implant : workingModel->implants) {
        // LoadChunkIMPLANT rejects an implant without a definition, so none is written.
        if (implant == nullptr || !implant->definition) {
            continue;
        }
        const ImplantDefinition& definition = *implant->definition;
        const Implants::ImplantParameters& p = implant->parameters;
        std::vector<WrittenLayer> layers;
        uint64_t length = kImplantFixedSize + WStringSize(p.name) + WStringSize(definition.producer)
            + WStringSize(definition.line) + WStringSize(definition.name);
        for (int key = 0; key < ImplantDefinition::kLayerCount; ++key) {
            const ImplantLayer* layer = definition.GetLayer(key);
            // Generated layers are made again when the implant is generated.
            if (layer == nullptr || layer->IsGenerated()) {
                continue;
            }
            WrittenLayer written{static_cast<uint32_t>(key), layer, {}};
            const std::vector<uint8_t>& bytes = layer->GetAttachedMeshBytes();
            if (!bytes.empty() && !CompressBlock(bytes.data(), bytes.size(), written.compressed)) {
                Log("Study::SaveImplant compression error");
                return false;
            }
            // A layer with 3 radii, 2 heights and no mesh adds 49 + 40 + 8 = 97 bytes plus its
            // file name; the guiding layer adds 5 more.
            length += kLayerFixedSize + 8 * (layer->radii.size() + layer->heights.size())
                + WStringSize(layer->fileName) + 8 + (bytes.empty() ? 0 : written.compressed.size());
            if (key == ImplantDefinition::kGuidingLayer) {
                length += kGuideSize;
            }
            layers.push_back(std::move(written));
        }
        Math::Color color = p.color;
        if (!writer.BeginChunk(ChunkId::IMPLANT_F09, length)) {
            return false;
        }
        writer.WriteWString(p.name);
        writer.WriteBool(p.visible);
        writer.WritePackedColor(color);
        writer.WriteMatrix(implant->GetTransform());
        writer.WritePoint(p.GetCurrentRotationCentre());
        writer.WriteBool(p.implantFlag);
        writer.WriteU32(p.implantValue);
        writer.WriteBool(p.locked);
        writer.WriteI32(p.tooth);
        writer.WriteWString(definition.producer);
        writer.WriteWString(definition.line);
        writer.WriteWString(definition.name);
        writer.WriteU32(definition.color.ToRGB());
        writer.WriteDouble(definition.boneLevelOffset);
        // Counts the layers kept by the first pass, not kLayerCount, because missing and generated
        // ones were skipped.
        writer.WriteU32(static_cast<uint32_t>(layers.size()));
        for (const WrittenLayer& written : layers) {
            const ImplantLayer& layer = *written.layer;
            writer.WriteU32(written.key);
            writer.WriteU32(layer.segmentCount);
            writer.WriteDouble(layer.offset);
            writer.WriteU32(static_cast<uint32_t>(layer.radii.size()));
            for (double value : layer.radii) {
                writer.WriteDouble(value);
            }
            writer.WriteU32(static_cast<uint32_t>(layer.heights.size()));
            for (double value : layer.heights) {
                writer.WriteDouble(value);
            }
            writer.WriteDouble(layer.topSegmentAngle);
            writer.WriteDouble(layer.rotation);
            writer.WriteBool(layer.hasFixedOuterRadius);
            writer.WriteDouble(layer.fixedOuterRadius);
            if (written.key == static_cast<uint32_t>(ImplantDefinition::kGuidingLayer)) {
                const auto* guide = dynamic_cast<const Implants::GuidingLayer*>(&layer);
                // The length already includes these 5 bytes for this key, so defaults are written
                // even if the layer is not a GuidingLayer.
                writer.WriteFloat(guide != nullptr ? guide->twinDistance : 14.5f);
                writer.WriteBool(guide != nullptr && guide->twin);
            }
            writer.WriteWString(layer.fileName);
            const std::vector<uint8_t>& bytes = layer.GetAttachedMeshBytes();
            // Uncompressed size first, then compressed, as ReadLayer expects. Both are 0 without a
            // mesh, and the reader then looks for no block.
            writer.WriteU32(static_cast<uint32_t>(bytes.size()));
            writer.WriteU32(static_cast<uint32_t>(written.compressed.size()));
            if (!bytes.empty()) {
                writer.WriteBytes(written.compressed.data(), written.compressed.size());
            }
        }
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

} // namespace Studies
} // namespace Vreo

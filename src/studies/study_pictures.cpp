// Study file: the pictures kept with a model, its four image planes, the files and
// documents attached to it and its region notes.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "geometry/notes/attachedfile.h"
#include "geometry/notes/geometryattachementfile.h"
#include "geometry/notes/regionnote.h"
#include "images/internalimage.h"
#include "studies/boundedread.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QDate>

#include <memory>
#include <new>

namespace Vreo {
namespace Studies {

namespace {

// One byte, true when it is not 0; false when nothing remains.
bool BoundedReadNonZero(int number, StudyChunkReader& chunk)
{
    // The start value 0 is what gives false when the chunk has already ended.
    uint8_t value = 0;
    BoundedRead(number, &value, chunk, 1);
    return value != 0;
}

} // namespace

// Has to accept the same ids that LoadPictureChunk handles: an id added only here would end in its
// default case and be reported as a failure.
bool Study::IsPictureChunk(uint32_t id)
{
    return (id >= ChunkId::INTERNALIMAGE_600 && id <= ChunkId::INTERNALIMAGE_604)
        || (id >= ChunkId::REGIONNOTES_620 && id <= ChunkId::REGIONNOTES_623) || id == ChunkId::GEOMETRY_PICTURES
        || id == ChunkId::ATTACHEDFILES || id == ChunkId::GeometryAttachementFiles;
}

// Passes a chunk on to the loader for its id. The working model must exist by then, because the
// loaders use it without testing it again. The cursor matters only to
// LoadChunkGeometryAttachementFiles.
bool Study::LoadPictureChunk(StudyChunkReader& chunk, KeptChunkCursor& cursor)
{
    if (!workingModel) {
        return false;
    }
    const uint32_t id = chunk.Id();
    if (id >= ChunkId::INTERNALIMAGE_600 && id <= ChunkId::INTERNALIMAGE_604) {
        return LoadChunkINTERNALIMAGE(chunk);
    }
    if (id >= ChunkId::REGIONNOTES_620 && id <= ChunkId::REGIONNOTES_623) {
        return LoadChunkREGIONNOTES(chunk);
    }
    switch (id) {
    case ChunkId::GEOMETRY_PICTURES:
        return LoadChunkGEOMETRY_PICTURES(chunk);
    case ChunkId::ATTACHEDFILES:
        return LoadChunkATTACHEDFILES(chunk);
    case ChunkId::GeometryAttachementFiles:
        return LoadChunkGeometryAttachementFiles(chunk, cursor);
    default:
        return false;
    }
}

// Reads one picture into locals and touches the model only at the end, so a failure adds nothing.
// The sub-version decides what the payload holds: 1 adds a word before the size, 2 two flags, 3 a
// third flag and 4 a date.
bool Study::LoadChunkINTERNALIMAGE(StudyChunkReader& chunk)
{
    const uint32_t version = chunk.SubVersion();
    std::wstring name;
    std::wstring description;
    std::unique_ptr<Images::InternalImage> picture;
    bool cephalogram = false;
    bool xRay = false;
    // Stays true for sub-versions below 3 and for chunks that end before this flag, so such
    // pictures are set nose right.
    bool second = true;
    uint32_t day = 0;
    uint32_t month = 0;
    uint32_t year = 0;
    bool dated = false;
    try {
        BoundedRead(1, name, chunk);
        BoundedRead(2, description, chunk);
        if (version >= 1 && chunk.Remaining() != 0) {
            // The word has to be consumed although its value is dropped, or it would be taken for
            // the picture size.
            BoundedReadU32(3, chunk); // kept value, not used
        }
        const uint32_t size = BoundedReadU32(4, chunk);
        // The handler below catches only BoundedReadError, so a failed allocation has to come back
        // as null here instead of as std::bad_alloc.
        picture.reset(new (std::nothrow) Images::InternalImage(-1));
        if (!picture) {
            Log("Study::LoadChunkINTERNALIMAGEa memory error (1)");
            return false;
        }
        // The bytes must stand in the chunk and in the file before their buffer is made.
        const uint64_t stored = chunk.Remaining() == 0 ? 0 : size;
        // When the chunk ends after the size word, stored is 0 whatever that word says, and the
        // picture gets an empty buffer. A size of 500 with only 300 bytes left fails here as read
        // error 5, the same number as a failure while reading the bytes.
        if (!chunk.CanRead(stored, 1)) {
            throw BoundedReadError(5);
        }
        // Runs for 0 bytes too, since this call also hands the name and description to the
        // picture.
        if (!picture->AllocateBuffer(stored, name, description)) {
            Log("Study::LoadChunkINTERNALIMAGE memory error (2)");
            return false;
        }
        if (stored != 0) {
            BoundedRead(5, picture->state.bytes.data(), chunk, stored);
        }
        if (version >= 2) {
            // This first flag ends up in SetCalibrated, whatever the local is called, and
            // corresponds to the IsCalibrated value that SaveGeometryImages writes. Neither flag
            // needs a test of Remaining, as the helper gives false at the end of the chunk.
            cephalogram = BoundedReadNonZero(6, chunk);
            xRay = BoundedReadNonZero(7, chunk);
        }
        if (version >= 3 && chunk.Remaining() != 0) {
            BoundedRead(8, second, chunk);
        }
        // The date is taken as a unit: once anything remains, all three words are asked for and
        // the picture counts as dated.
        if (version >= 4 && chunk.Remaining() != 0) {
            day = BoundedReadU32(9, chunk);
            month = BoundedReadU32(10, chunk);
            year = BoundedReadU32(11, chunk);
            dated = true;
        }
    } catch (const BoundedReadError& e) {
        Log("Study::LoadChunkINTERNALIMAGE read error(%d)", e.Number());
        return false;
    }
    // The encoded bytes stay as the file holds them: a picture is encoded again only
    // when it is edited.
    picture->SetCalibrated(cephalogram);
    picture->xRay = xRay;
    picture->SetNoseRight(second);
    if (dated) {
        // Stored zeros give an invalid QDate here, not today's date, which keeps the invalid dates
        // that SaveGeometryImages writes as 0, 0, 0.
        picture->SetDate(QDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)), true);
    } else {
        // A picture without a stored date takes the current one; the second argument is true only
        // when the date came from the file.
        picture->SetDate(QDate::currentDate(), false);
    }
    // The model observes the picture before it enters the list. From release() on, the raw pointer
    // in pictures is what keeps hold of the object.
    picture->AddObserver(workingModel.get());
    workingModel->pictures.push_back(picture.release());
    return true;
}

// Collects indices and matrices in locals and copies them to the model together, so a read error
// leaves all four planes as they were.
bool Study::LoadChunkGEOMETRY_PICTURES(StudyChunkReader& chunk)
{
    Geometry::GeometryParameters& parameters = workingModel->parameters;
    // Starts from the model's present indices, so an index the chunk ends before keeps its value.
    // The matrices have no such start and are replaced in every successful load.
    int32_t indices[4] = {parameters.imagePlanePictures[0], parameters.imagePlanePictures[1],
                          parameters.imagePlanePictures[2], parameters.imagePlanePictures[3]};
    Math::Matrix matrices[4];
    try {
        for (int i = 0; i < 4; ++i) {
            // The end is tested before each entry, which lets short chunks pass. One of 8 bytes
            // sets the indices of planes 0 and 1, keeps those of 2 and 3, and leaves all four
            // matrices default-built.
            if (chunk.Remaining() != 0) {
                indices[i] = static_cast<int32_t>(BoundedReadU32(i + 1, chunk));
            }
        }
        Math::Matrix read; // a plane the chunk ends before takes the matrix of the one before
        for (int i = 0; i < 4; ++i) {
            if (chunk.Remaining() != 0) {
                // Matrix errors are numbered 5 to 8, following 1 to 4 for the indices. With two
                // matrices stored, planes 2 and 3 repeat the matrix of plane 1.
                BoundedReadRequire(5 + i, chunk.ReadMatrix(read));
            }
            matrices[i] = read;
        }
    } catch (const BoundedReadError& e) {
        Log("Study::LoadChunkGEOMETRY_PICTURES read error(%d)", e.Number());
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        parameters.imagePlanePictures[i] = indices[i];
        parameters.imagePlaneMatrices[i] = matrices[i];
    }
    return true;
}

// Builds the record locally and adds it to the model only after name, length and content were all
// read.
bool Study::LoadChunkATTACHEDFILES(StudyChunkReader& chunk)
{
    Notes::AttachedFile file;
    uint32_t length = 0;
    if (!chunk.ReadWString(file.name)) {
        Log("Study::LoadChunkATTACHEDFILES read error(1)");
        return false;
    }
    if (!chunk.ReadU32(length)) {
        Log("Study::LoadChunkATTACHEDFILES read error(2)");
        return false;
    }
    // Checked against the chunk before the content is made.
    if (!chunk.ReadBytes(file.content, length)) {
        // ReadBytes gives false for a lack of memory as well as for a short chunk; only the
        // reader's status tells the two apart in the log.
        if (chunk.GetStatus() == StudyFileReader::Status::MemoryError) {
            Log("Study::LoadChunkATTACHEDFILES memory error (4)");
        } else {
            Log("Study::LoadChunkATTACHEDFILES read error (4)");
        }
        return false;
    }
    // Undoes the inversion made by SaveGeometryAttachedFiles, so content holds the plain bytes
    // while the file is in memory.
    file.InvertBytes();
    Log("Found file: %ls", file.name.c_str());
    // The log line has to come before this move, after which the name in file can no longer be
    // relied on.
    workingModel->attachedFiles.push_back(std::move(file));
    return true;
}

// Reads a document whose bytes are stored as they are, without the inversion used for attached
// files. The two texts fail in the usual way; a failure in the size or the bytes is left to
// EndUncheckedRead, which is what the cursor is for.
bool Study::LoadChunkGeometryAttachementFiles(StudyChunkReader& chunk, KeptChunkCursor& cursor)
{
    Notes::GeometryAttachementFile document;
    if (!chunk.ReadWString(document.fileName)) {
        Log("Study::LoadChunkGeometryAttachementFiles read error(1)");
        return false;
    }
    if (!chunk.ReadWString(document.extension)) {
        Log("Study::LoadChunkGeometryAttachementFiles read error(2)");
        return false;
    }
    uint32_t size = 0;
    // Both failures take the same way out, and the partly read document is dropped because the
    // push below is not reached.
    if (!(chunk.ReadU32(size) && chunk.ReadBytes(document.bytes, size))) {
        // Size and bytes, which have no check of their own.
        return EndUncheckedRead(chunk, cursor);
    }
    workingModel->documents.push_back(std::move(document));
    return true;
}

// Fills a local note and stores it under its region number at the end, so a failed read leaves any
// earlier note of that region in place. The sub-version adds the date, then the time, then the
// header.
bool Study::LoadChunkREGIONNOTES(StudyChunkReader& chunk)
{
    const uint32_t version = chunk.SubVersion();
    Notes::RegionNote note(workingModel.get());
    uint8_t region = 0;
    if (!chunk.ReadByte(region)) {
        Log("Study::LoadChunkREGIONNOTES read error(1)");
        return false;
    }
    if (!chunk.ReadPackedColor(note.color)) {
        Log("Study::LoadChunkREGIONNOTES read error(3)");
        return false;
    }
    if (!chunk.ReadWString(note.text)) {
        Log("Study::LoadChunkREGIONNOTES read error(4)");
        return false;
    }
    if (!chunk.ReadBool(note.shown)) {
        Log("Study::LoadChunkREGIONNOTES read error(5)");
        return false;
    }
    if (!chunk.ReadPoint(note.position)) {
        Log("Study::LoadChunkREGIONNOTES read error(6)");
        return false;
    }
    // Year comes first here and in SaveRegionNotes; the two arrays must keep the same order.
    int32_t* moment[6] = {&note.year, &note.month, &note.day, &note.hour, &note.minute, &note.second};
    // Sub-version 0 has no moment, 1 has the three date fields, 2 and above also the time. Fields
    // not read keep the values the note was constructed with.
    const int fields = version >= 2 ? 6 : version >= 1 ? 3 : 0;
    for (int i = 0; i < fields; ++i) {
        if (!chunk.ReadI32(*moment[i])) {
            // The moment takes the numbers 7 to 12: a failure at the hour, i = 3, is logged as 10,
            // and 13 is left for the header.
            Log("Study::LoadChunkREGIONNOTES read error(%d)", 7 + i);
            return false;
        }
    }
    if (version >= 3 && !chunk.ReadWString(note.header)) {
        Log("Study::LoadChunkREGIONNOTES read error(13)");
        return false;
    }
    // A note of a region already read replaces it.
    workingModel->regions[region] = note;
    return true;
}

// Writes one chunk for each region in the map, in the layout the loader expects from sub-version 3
// on. A stripped save writes none and still succeeds.
bool Study::SaveRegionNotes(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    if (flags.strippedSave) {
        return true;
    }
    for (const auto& entry : model.regions) {
        const Notes::RegionNote& note = entry.second;
        const int32_t moment[6] = {note.year, note.month, note.day, note.hour, note.minute, note.second};
        // The 42 bytes cover everything but the texts: 24 for the six moment values, 1 for the
        // region, and the rest for color, shown flag and position. A change to the fields below
        // must change this number too.
        if (!writer.BeginChunk(ChunkId::REGIONNOTES_WRITTEN, WStringSize(note.text) + WStringSize(note.header) + 42)
            || !writer.WriteByte(entry.first) || !writer.WritePackedColor(note.color) || !writer.WriteWString(note.text)
            || !writer.WriteBool(note.shown) || !writer.WritePoint(note.position)) {
            return false;
        }
        for (int32_t value : moment) {
            writer.WriteI32(value);
        }
        if (!writer.WriteWString(note.header) || !writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

bool Study::SaveChunkGEOMETRY_PICTURES(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    const Geometry::GeometryParameters& parameters = model.parameters;
    // The 16 bytes are four 32-bit indices. All indices come before the first matrix, as
    // LoadChunkGEOMETRY_PICTURES reads them.
    if (!writer.BeginChunk(ChunkId::GEOMETRY_PICTURES, 16 + 4 * kMatrixSize)) {
        return false;
    }
    for (int32_t index : parameters.imagePlanePictures) {
        writer.WriteI32(index);
    }
    for (const Math::Matrix& matrix : parameters.imagePlaneMatrices) {
        writer.WriteMatrix(matrix);
    }
    return writer.EndChunk();
}

// Writes each picture as its own chunk, using the bytes held in its state without encoding them
// again. Null entries in the list are skipped.
bool Study::SaveGeometryImages(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    if (flags.strippedSave) {
        return true;
    }
    for (const Images::InternalImage* picture : model.pictures) {
        if (picture == nullptr) {
            continue;
        }
        const Images::InternalImageState& state = picture->state;
        const QDate& date = state.date;
        const bool valid = date.isValid();
        // The 23 bytes are the unused word (4), the size (4), three flags (3) and the date (12). A
        // picture of 1000 bytes thus needs 1023 plus its two texts.
        if (!writer.BeginChunk(ChunkId::INTERNALIMAGE_WRITTEN,
                               WStringSize(state.name) + WStringSize(state.description) + state.bytes.size() + 23)) {
            return false;
        }
        if (!writer.WriteWString(state.name)) {
            Log("Study::SaveGeometryImages error(1)");
            return false;
        }
        if (!writer.WriteWString(state.description)) {
            Log("Study::SaveGeometryImages error(2)");
            return false;
        }
        // Fills the place of the word that the loader reads and drops from sub-version 1 on.
        // Without it the loader would take the size for that word.
        writer.WriteI32(-1);
        writer.WriteU32(static_cast<uint32_t>(state.bytes.size()));
        writer.WriteBytes(state.bytes.data(), state.bytes.size());
        writer.WriteBool(picture->IsCalibrated());
        writer.WriteBool(picture->xRay);
        writer.WriteBool(picture->IsNoseRight());
        // An invalid date is stored as three zeros, which the loader turns back into an invalid
        // date.
        writer.WriteU32(valid ? static_cast<uint32_t>(date.day()) : 0u);
        writer.WriteU32(valid ? static_cast<uint32_t>(date.month()) : 0u);
        writer.WriteU32(valid ? static_cast<uint32_t>(date.year()) : 0u);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

// Takes the model as non-const because each record's content is inverted in place for writing and
// then turned back, which avoids a second copy of the bytes.
bool Study::SaveGeometryAttachedFiles(StudyFileWriter& writer, Geometry::Geometry& model)
{
    if (flags.strippedSave) {
        return true;
    }
    for (Notes::AttachedFile& file : model.attachedFiles) {
        if (!writer.BeginChunk(ChunkId::ATTACHEDFILES, WStringSize(file.name) + 4 + file.content.size())) {
            return false;
        }
        if (!writer.WriteWString(file.name)) {
            Log("Study::SaveGeometryAttachedFiles error(1)");
            return false;
        }
        // Stored inverted; the record keeps the plain bytes.
        file.InvertBytes();
        // The result is kept and not acted on at once, so that the second inversion also runs
        // after a failed write. Returning from here would leave the record inverted in memory.
        const bool written =
            writer.WriteU32(static_cast<uint32_t>(file.content.size())) && writer.WriteBytes(file.content.data(), file.content.size());
        file.InvertBytes();
        if (!written || !writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

// Writes one chunk per document in the order the loader reads: file name, extension, size, bytes.
// The bytes go out unchanged, so the model can be const here.
bool Study::SaveGeometryAttachementFiles(StudyFileWriter& writer, const Geometry::Geometry& model)
{
    if (flags.strippedSave) {
        return true;
    }
    for (const Notes::GeometryAttachementFile& document : model.documents) {
        // The 4 is the size word that stands between the two texts and the bytes.
        if (!writer.BeginChunk(ChunkId::GeometryAttachementFiles, WStringSize(document.fileName)
                                   + WStringSize(document.extension) + 4 + document.bytes.size())) {
            return false;
        }
        if (!writer.WriteWString(document.fileName)) {
            Log("Study::SaveGeometryAttachementFiles error(1)");
            return false;
        }
        if (!writer.WriteWString(document.extension)) {
            Log("Study::SaveGeometryAttachementFiles error(2)");
            return false;
        }
        if (!writer.WriteU32(static_cast<uint32_t>(document.bytes.size()))
            || !writer.WriteBytes(document.bytes.data(), document.bytes.size()) || !writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

} // namespace Studies
} // namespace Vreo

// Study file: the cephalometric analyses of the X-ray pictures, their elements and
// diagnosis texts, and the copy of pictures and records from another study.
#include "studies/study.h"

#include "cephalometry/cephalometry.h"
#include "geometry/geometry.h"
#include "geometry/notes/regionnote.h"
#include "images/internalimage.h"
#include "interview/doctorinterview.h"
#include "interview/interview.h"
#include "rusiancard/personalinformation.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QImage>

#include <memory>
#include <new>

namespace Vreo {
namespace Studies {

using Cephalometry::CephalometryFunction;
using Cephalometry::CephalometryImage;
using Cephalometry::CephalometryLine;
using Cephalometry::CephalometryPoint;
using Cephalometry::CephalometryHelpLine;
using Cephalometry::CephalometryContour;

namespace {

// Bytes of one contour point in the file: two 32-bit numbers and a position. The loader checks the
// point count with it and the writer computes the chunk length from it, so it must follow any
// change to the point layout.
constexpr uint64_t kSoftTissuePointSize = 4 + 4 + kPointSize;

// Null entries are dropped, so a picture's number is its place among those present: in {A, null,
// B}, B has number 1. The loaders and savers below all number pictures through this function and
// must go on doing so to agree.
std::vector<Images::InternalImage*> PicturesOf(const Geometry::Geometry& model)
{
    std::vector<Images::InternalImage*> pictures;
    for (Images::InternalImage* picture : model.pictures) {
        if (picture != nullptr) {
            pictures.push_back(picture);
        }
    }
    return pictures;
}

// The encoded bytes of a cephalometry picture: as read, or the picture encoded as a
// study picture is.
std::vector<uint8_t> EncodedBytes(const CephalometryImage& image)
{
    // Bytes that could not be decoded are returned as well, so they survive a load and a save
    // unchanged. With neither bytes nor a picture the result is empty.
    if (!image.encoded.empty() || image.image.isNull()) {
        return image.encoded;
    }
    // Reached when there is a picture without source bytes. If encoding fails the result is empty,
    // and the picture chunk is written with size 0.
    Images::InternalImage encoder(-1);
    if (!encoder.LoadFromImage(std::make_unique<QImage>(image.image), L"", L"", true, false)) {
        return {};
    }
    return encoder.state.bytes;
}

} // namespace

// Names the ids that LoadCephalometryChunk accepts. The two lists must be kept in step, because
// the other method takes any id it does not list for the diagnosis field.
bool Study::IsCephalometryChunk(uint32_t id)
{
    switch (id) {
    case ChunkId::CEPHALOMETRY_1100:
    case ChunkId::CEPHALOMETRY_1101:
    case ChunkId::CEFALOMETRYPOINT_1200:
    case ChunkId::CEFALOMETRYPOINT_1201:
    case ChunkId::CEFALOMETRYPOINT_1202:
    case ChunkId::CEFALOMETRYPOINT_1300:
    case ChunkId::CEFALOMETRYPOINT_1301:
    case ChunkId::CEFALOMETRYPOINT_1400:
    case ChunkId::CEFALOMETRYPOINT_1401:
    case ChunkId::CEPHALOMETRY_IMAGE:
    case ChunkId::CEPHALOMETRY_SOFT_TISUE_1550:
    case ChunkId::CEPHALOMETRY_SOFT_TISUE_1551:
    case ChunkId::CEPHALOMETRY_HELP_LINE:
    case ChunkId::CephalometryDiagnosisField:
        return true;
    default:
        return false;
    }
}

// The chunks depend on their order: a CEPHALOMETRY chunk selects the picture, and the point, line,
// function, image, contour and help line chunks after it add to that picture's cephalometry until
// the next one.
bool Study::LoadCephalometryChunk(StudyChunkReader& chunk)
{
    switch (chunk.Id()) {
    case ChunkId::CEPHALOMETRY_1100:
    case ChunkId::CEPHALOMETRY_1101:
        return LoadChunkCEPHALOMETRY(chunk, chunk.Id());
    case ChunkId::CEFALOMETRYPOINT_1200:
    case ChunkId::CEFALOMETRYPOINT_1201:
    case ChunkId::CEFALOMETRYPOINT_1202:
        return LoadChunkCEFALOMETRYPOINT(chunk, chunk.Id());
    case ChunkId::CEFALOMETRYPOINT_1300:
    // The names say point, but the 1300 ids hold lines and the 1400 ids hold functions.
    case ChunkId::CEFALOMETRYPOINT_1301:
        return LoadChunkCEFALOMETRYLINE(chunk, chunk.Id());
    case ChunkId::CEFALOMETRYPOINT_1400:
    case ChunkId::CEFALOMETRYPOINT_1401:
        return LoadChunkCEFALOMETRYFUNCTION(chunk, chunk.Id());
    case ChunkId::CEPHALOMETRY_IMAGE:
        return LoadChunkCEPHALOMETRY_IMAGE(chunk);
    case ChunkId::CEPHALOMETRY_SOFT_TISUE_1550:
    case ChunkId::CEPHALOMETRY_SOFT_TISUE_1551:
        // The contour layout is chosen by the chunk's sub-version; the methods above get the id
        // instead.
        return LoadChunkCEPHALOMETRY_SOFT_TISUE(chunk, chunk.SubVersion());
    case ChunkId::CEPHALOMETRY_HELP_LINE:
        return LoadChunkCEPHALOMETRY_HELP_LINE(chunk);
    default:
        // Meant for CephalometryDiagnosisField, the one id of IsCephalometryChunk without a case
        // of its own.
        return LoadCephalometryDiagnosisField(chunk, chunk.Length());
    }
}

std::vector<Images::InternalImage*> Study::CephalometryPictureList() const
{
    // The pictures of the models this read brought, in list order, then those of the
    // working model once more.
    std::vector<Images::InternalImage*> list;
    // Models that were in the study before this read are left out, because the picture numbers in
    // the file start from its own first model. With two models of 3 and 2 pictures, number 4 is
    // the second picture of the second one.
    for (size_t i = firstModelOfRead; i < models.size(); ++i) {
        if (models[i]) {
            const std::vector<Images::InternalImage*> own = PicturesOf(*models[i]);
            list.insert(list.end(), own.begin(), own.end());
        }
    }
    // Appended at the end, so a working model that is not in the list yet follows the models
    // before it, and one that is already there does not shift the earlier numbers.
    if (workingModel) {
        const std::vector<Images::InternalImage*> own = PicturesOf(*workingModel);
        list.insert(list.end(), own.begin(), own.end());
    }
    return list;
}

// Looks the picture up again for each element chunk, by the index that LoadChunkCEPHALOMETRY
// stored. Null means that the index fits no picture or that the picture has no cephalometry.
Cephalometry::Cephalometry* Study::CurrentCephalometry() const
{
    const std::vector<Images::InternalImage*> list = CephalometryPictureList();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (load.currentCephalometryIndex < 0 || static_cast<size_t>(load.currentCephalometryIndex) >= list.size()) {
        return nullptr;
    }
    return list[static_cast<size_t>(load.currentCephalometryIndex)]->cephalometry.get();
}

bool Study::LoadChunkCEPHALOMETRY(StudyChunkReader& chunk, uint32_t id)
{
    if (!workingModel) {
        return false;
    }
    uint32_t number = 0;
    if (!chunk.ReadU32(number)) {
        Log("Study::LoadChunkCEPHALOMETRY read error");
        return false;
    }
    // A number of 2^31 or more becomes negative here and then matches no picture.
    const int32_t index = static_cast<int32_t>(number);
    // An analysed picture becomes the X-ray picture only of a model whose
    // file named none: the one the user chose stays chosen.
    Geometry::GeometryParameters& parameters = workingModel->parameters;
    // A negative index means that none was chosen. The model remembered in load lets later
    // analyses of the same model move an index that was set here: from -1, chunks for pictures 2
    // and 5 leave 5, while an index of 1 from the file stays 1.
    if (parameters.sideXRayIndex < 0 || load.xRayIndexByCephalometry == workingModel.get()) {
        parameters.sideXRayIndex = index;
        load.xRayIndexByCephalometry = workingModel.get();
    }
    const std::vector<Images::InternalImage*> list = CephalometryPictureList();
    Images::InternalImage* picture =
        index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
    // The cephalometry of the picture at the X-ray index is replaced.
    if (picture != nullptr && picture->cephalometry) {
        // The old analysis goes before the new one is read completely, so after a read error below
        // the picture has none.
        picture->cephalometry->Clear();
        picture->cephalometry.reset();
    }
    auto cephalometry = std::make_unique<Cephalometry::Cephalometry>(workingModel.get());
    if (!chunk.ReadWString(cephalometry->name)) {
        Log("Study::LoadChunkCEPHALOMETRY read error(1)");
        return false;
    }
    if (!chunk.ReadI32(cephalometry->currentPointIndex)) {
        Log("Study::LoadChunkCEPHALOMETRY read error(2)");
        return false;
    }
    // The older id ends before this flag, and useR then keeps its default.
    if (id == ChunkId::CEPHALOMETRY_1101 && !chunk.ReadBoolNonZero(cephalometry->useR)) {
        Log("Study::LoadChunkCEPHALOMETRY read Accept error(3)");
        return false;
    }
    // Set once all fields are read, so a chunk that fails does not redirect the elements after it.
    load.currentCephalometryIndex = index;
    load.cephalometrySkipped = picture == nullptr;
    if (picture == nullptr) {
        // No picture to hold it: the chunks of its elements are stepped over.
        Log("Study::LoadChunkCEPHALOMETRY no picture %d: the cephalometry is skipped", index);
        // True, because an analysis without a picture must not stop the load of the rest of the
        // study.
        return true;
    }
    // From here on CurrentCephalometry finds it through the picture, and the element chunks can
    // fill it.
    picture->cephalometry = std::move(cephalometry);
    return true;
}

// The result of an element chunk for which CurrentCephalometry found nothing. True steps over it,
// since its analysis was skipped on purpose; false makes the load of the element fail, as no
// skipped analysis explains it.
bool Study::SkipCephalometryElement() const
{
    // The skip was logged with its cephalometry chunk.
    return load.cephalometrySkipped;
}

bool Study::LoadChunkCEFALOMETRYPOINT(StudyChunkReader& chunk, uint32_t id)
{
    Cephalometry::Cephalometry* cephalometry = CurrentCephalometry();
    if (cephalometry == nullptr) {
        return SkipCephalometryElement();
    }
    // Filled locally and added at the very end, so a chunk that breaks off leaves no half-read
    // point in the list. The other element loaders work the same way.
    CephalometryPoint point;
    // A step number can stand for several fields: 6 is logged for pictureY, arg1, arg2, function
    // and arg3.
    const auto fail = [](int step) {
        Log("Study::LoadChunkCEFALOMETRYPOINT read error(%d)", step);
        return false;
    };
    if (!chunk.ReadI32(point.id)) {
        return fail(1);
    }
    if (!chunk.ReadWString(point.name)) {
        return fail(2);
    }
    if (!chunk.ReadWString(point.sign)) {
        return fail(3);
    }
    if (!chunk.ReadI32(point.helpPicture)) {
        return fail(4);
    }
    if (!chunk.ReadI32(point.pictureX)) {
        return fail(5);
    }
    if (!chunk.ReadI32(point.pictureY)) {
        return fail(6);
    }
    if (!chunk.ReadPoint(point.position)) {
        return fail(7);
    }
    if (!chunk.ReadBoolNonZero(point.placed)) {
        Log("Study::LoadChunkCEFALOMETRYPOINT read error");
        return false;
    }
    if (!chunk.ReadI32(point.arg1) || !chunk.ReadI32(point.arg2)) {
        return fail(6);
    }
    // The id tells how far the record goes. From 1201 on it has the function and the description.
    if (id > ChunkId::CEFALOMETRYPOINT_1200) {
        if (!chunk.ReadI32(point.function)) {
            return fail(6);
        }
        if (!chunk.ReadWString(point.description)) {
            return fail(7);
        }
    }
    // From 1202 on the colour, arg3 and the tooth flag follow. For older ids they keep the
    // defaults of CephalometryPoint.
    if (id >= ChunkId::CEFALOMETRYPOINT_1202) {
        for (int32_t& channel : point.color) {
            if (!chunk.ReadI32(channel)) {
                return fail(8);
            }
        }
        if (!chunk.ReadFloat(point.arg3)) {
            return fail(6);
        }
        if (!chunk.ReadBoolNonZero(point.toothPoint)) {
            Log("Study::LoadChunkCEFALOMETRYPOINT read error");
            return false;
        }
    }
    // The file keeps no position on the model for a tooth point: it is
    // picked again.
    if (point.toothPoint) {
        point.placed = false;
    }
    cephalometry->points.push_back(std::move(point));
    return true;
}

bool Study::LoadChunkCEFALOMETRYLINE(StudyChunkReader& chunk, uint32_t id)
{
    Cephalometry::Cephalometry* cephalometry = CurrentCephalometry();
    if (cephalometry == nullptr) {
        return SkipCephalometryElement();
    }
    CephalometryLine line;
    const auto fail = [](int step) {
        Log("Study::LoadChunkCEFALOMETRYPOINT read error(%d)", step);
        return false;
    };
    if (!chunk.ReadI32(line.id)) {
        return fail(1);
    }
    if (!chunk.ReadWString(line.name)) {
        return fail(2);
    }
    if (!chunk.ReadWString(line.sign)) {
        return fail(3);
    }
    if (!chunk.ReadI32(line.p1) || !chunk.ReadI32(line.p2)) {
        return fail(4);
    }
    // Only 1301 carries the colour, the parallel reference and the two end flags. A line of id
    // 1300 is complete after p1 and p2.
    if (id == ChunkId::CEFALOMETRYPOINT_1301) {
        for (int32_t& channel : line.color) {
            if (!chunk.ReadI32(channel)) {
                return fail(8);
            }
        }
        if (!chunk.ReadI32(line.parallel)) {
            return fail(4);
        }
        if (!chunk.ReadBoolNonZero(line.endFirst) || !chunk.ReadBoolNonZero(line.endSecond)) {
            Log("Study::LoadChunkCEFALOMETRYPOINT read error");
            return false;
        }
    }
    cephalometry->lines.push_back(std::move(line));
    return true;
}

bool Study::LoadChunkCEFALOMETRYFUNCTION(StudyChunkReader& chunk, uint32_t id)
{
    Cephalometry::Cephalometry* cephalometry = CurrentCephalometry();
    if (cephalometry == nullptr) {
        return SkipCephalometryElement();
    }
    CephalometryFunction function;
    const auto fail = [](int step) {
        Log("Study::LoadChunkCEFALOMETRYPOINT read error(%d)", step);
        return false;
    };
    if (!chunk.ReadI32(function.id)) {
        return fail(1);
    }
    if (!chunk.ReadWString(function.name)) {
        return fail(2);
    }
    if (!chunk.ReadWString(function.sign)) {
        return fail(3);
    }
    // The reads run from left to right in file order and stop at the first that fails, so
    // rearranging the conditions would change the format. All six share step 4.
    if (!chunk.ReadI32(function.task) || !chunk.ReadFloat(function.expected) || !chunk.ReadFloat(function.deviation)
        || !chunk.ReadI32(function.arg1) || !chunk.ReadI32(function.arg2) || !chunk.ReadI32(function.arg3)) {
        return fail(4);
    }
    if (!chunk.ReadBoolNonZero(function.angle)) {
        Log("Study::LoadChunkCEFALOMETRYPOINT read error");
        return false;
    }
    // Stored after the angle flag and not beside the other arguments, and present only with id
    // 1401.
    if (id == ChunkId::CEFALOMETRYPOINT_1401 && !chunk.ReadI32(function.arg4)) {
        return fail(4);
    }
    cephalometry->functions.push_back(std::move(function));
    return true;
}

// The chunk is a 32-bit size followed by that many bytes of an encoded picture.
bool Study::LoadChunkCEPHALOMETRY_IMAGE(StudyChunkReader& chunk)
{
    Cephalometry::Cephalometry* cephalometry = CurrentCephalometry();
    if (cephalometry == nullptr) {
        return SkipCephalometryElement();
    }
    uint32_t size = 0;
    if (!chunk.ReadU32(size)) {
        Log("Study::LoadChunkCEPHALOMETRY_IMAGE read error(1)");
        return false;
    }
    // The size is checked against the chunk before the buffer is made.
    CephalometryImage image;
    if (!chunk.CanRead(size, 1) || !chunk.ReadBytes(image.encoded, size)) {
        // The reader's status separates a failed allocation from a chunk that is too short, so the
        // log names the right cause.
        if (chunk.GetStatus() == StudyFileReader::Status::MemoryError) {
            Log("Study::LoadChunkCEPHALOMETRY_IMAGE memory error (2)");
        } else {
            Log("Study::LoadChunkCEPHALOMETRY_IMAGE read error (2)");
        }
        return false;
    }
    // The encoded bytes are kept: the picture is written back as it was read.
    QImage decoded;
    // A picture that does not decode is no error: it is added with its bytes and a null image, and
    // EncodedBytes later returns those bytes. Size 0 gives an entry with neither.
    if (!image.encoded.empty()
        && decoded.loadFromData(image.encoded.data(), static_cast<int>(image.encoded.size()))) {
        image.image = decoded.convertToFormat(QImage::Format_ARGB32);
    }
    cephalometry->images.push_back(std::move(image));
    return true;
}

bool Study::LoadChunkCEPHALOMETRY_SOFT_TISUE(StudyChunkReader& chunk, uint32_t subVersion)
{
    Cephalometry::Cephalometry* cephalometry = CurrentCephalometry();
    if (cephalometry == nullptr) {
        return SkipCephalometryElement();
    }
    uint32_t count = 0;
    // The count is checked against the bytes left before the vector is resized, so a damaged count
    // cannot ask for a huge allocation. With 20 bytes per point, a count of 1000 needs 20000.
    if (!chunk.ReadU32(count) || !chunk.CanRead(count, kSoftTissuePointSize)) {
        Log("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(1)");
        return false;
    }
    CephalometryContour contour;
    contour.points.resize(count);
    for (CephalometryContour::ContourPoint& point : contour.points) {
        // The face index and object id are read to move past them and then dropped. A loaded point
        // keeps the defaults of ContourPoint for both.
        uint32_t ignored = 0;
        if (!chunk.ReadU32(ignored)) {
            Log("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(2)");
            return false;
        }
        if (!chunk.ReadU32(ignored)) {
            Log("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(3)");
            return false;
        }
        if (!chunk.ReadPoint(point.position)) {
            Log("Study::LoadChunkCEFALOMETRYPOINT read error(4)");
            return false;
        }
    }
    // Sub-version 0 ends after the points, and the centre and the matrix then keep their defaults.
    if (subVersion >= 1) {
        if (!chunk.ReadPoint(contour.ringCentre)) {
            Log("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(5)");
            return false;
        }
        if (!chunk.ReadMatrix(contour.transform)) {
            Log("Study::LoadChunkCEPHALOMETRY_SOFT_TISUE read error(6)");
            return false;
        }
    }
    cephalometry->contours.push_back(std::move(contour));
    return true;
}

bool Study::LoadChunkCEPHALOMETRY_HELP_LINE(StudyChunkReader& chunk)
{
    Cephalometry::Cephalometry* cephalometry = CurrentCephalometry();
    if (cephalometry == nullptr) {
        return SkipCephalometryElement();
    }
    CephalometryHelpLine line;
    if (!chunk.ReadBoolNonZero(line.firstEnd)) {
        Log("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(1)");
        return false;
    }
    if (!chunk.ReadPoint(line.first)) {
        Log("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(2)");
        return false;
    }
    if (!chunk.ReadBoolNonZero(line.secondEnd)) {
        Log("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(1)");
        return false;
    }
    if (!chunk.ReadPoint(line.second)) {
        Log("Study::LoadChunkCEPHALOMETRY_HELP_LINE read error(2)");
        return false;
    }
    // A text that cannot be read leaves the line without one.
    if (!chunk.ReadWString(line.text)) {
        line.text.clear();
    }
    cephalometry->helpLines.push_back(std::move(line));
    return true;
}

// Assigns texts to analyses that already exist, so this chunk has to come after the CEPHALOMETRY
// chunks of the working model.
bool Study::LoadCephalometryDiagnosisField(StudyChunkReader& chunk, uint32_t length)
{
    if (!workingModel) {
        Log("Study::LoadCephalometryDiagnosisField geometry not found");
        return false;
    }
    // An empty chunk is valid and has no count field.
    if (length == 0) {
        return true;
    }
    uint32_t count = 0;
    // Each entry is reckoned at 8 bytes or more, 4 of them the reference. A count of 100 is
    // refused unless 800 bytes are left.
    if (!chunk.ReadU32(count) || !chunk.CanRead(count, 8)) {
        Log("Study::LoadCephalometryDiagnosisField read error(1)");
        return false;
    }
    // The references count the working model's own pictures. The number in a CEPHALOMETRY chunk
    // counts those of the earlier models too.
    const std::vector<Images::InternalImage*> pictures = PicturesOf(*workingModel);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t reference = 0;
        if (!chunk.ReadU32(reference)) {
            Log("Study::LoadCephalometryDiagnosisField read error(2)");
            return false;
        }
        std::wstring text;
        if (!chunk.ReadWString(text)) {
            Log("Study::LoadCephalometryDiagnosisField read error(3)");
            return false;
        }
        // The text has been read by now, so an entry without a matching picture or analysis is
        // dropped and the next one still starts at the right place.
        if (reference < pictures.size() && pictures[reference]->cephalometry) {
            pictures[reference]->cephalometry->diagnosisText = text;
        }
    }
    return true;
}

// Saves the analyses of the working model, which must be set: it is dereferenced without a test.
// The caller has to make it the current model first.
bool Study::SaveCephalometry(StudyFileWriter& writer)
{
    if (flags.strippedSave) {
        return true;
    }
    // The number the reader resolves: the position in the pictures of the models
    // before this one and of this one, in list order.
    uint32_t number = 0;
    // Adds up the pictures of the models before the working one. If those have 3 and 2, the
    // working model's first picture gets number 5 and its second 6.
    for (const GeometryPtr& model : models) {
        if (!model || model == workingModel) {
            break;
        }
        number += static_cast<uint32_t>(PicturesOf(*model).size());
    }
    for (const Images::InternalImage* picture : PicturesOf(*workingModel)) {
        const Cephalometry::Cephalometry* c = picture->cephalometry.get();
        if (c != nullptr && !SaveCephalometryOf(writer, *c, number)) {
            return false;
        }
        // Counts pictures without an analysis too, since the loader's list contains them.
        ++number;
    }
    return true;
}

// Writes the header chunk first, because loading it selects the picture that receives the
// elements. Each length passed to BeginChunk is the sum of the fields written after it and must
// change along with them.
bool Study::SaveCephalometryOf(StudyFileWriter& writer, const Cephalometry::Cephalometry& c, uint32_t number)
{
    // The 9 is the picture number, the point index and the flag: 4 + 4 + 1.
    if (!writer.BeginChunk(ChunkId::CEPHALOMETRY_WRITTEN, WStringSize(c.name) + 9) || !writer.WriteU32(number)
        || !writer.WriteWString(c.name) || !writer.WriteI32(c.currentPointIndex) || !writer.WriteBool(c.useR)
        || !writer.EndChunk()) {
        return false;
    }
    for (const CephalometryPoint& p : c.points) {
        // Without the three texts a point takes 58 bytes: ten 32-bit values (40) and arg3 (4), the
        // position (12) and two flags (2). As for the other element chunks, BeginChunk's result is
        // not tested here; EndChunk decides.
        writer.BeginChunk(ChunkId::CEFALOMETRYPOINT_1202,
                          WStringSize(p.name) + WStringSize(p.sign) + WStringSize(p.description) + 58);
        writer.WriteI32(p.id);
        writer.WriteWString(p.name);
        writer.WriteWString(p.sign);
        writer.WriteI32(p.helpPicture);
        writer.WriteI32(p.pictureX);
        writer.WriteI32(p.pictureY);
        writer.WritePoint(p.position);
        writer.WriteBool(p.placed);
        writer.WriteI32(p.arg1);
        writer.WriteI32(p.arg2);
        writer.WriteI32(p.function);
        writer.WriteWString(p.description);
        for (int32_t channel : p.color) {
            writer.WriteI32(channel);
        }
        writer.WriteFloat(p.arg3);
        writer.WriteBool(p.toothPoint);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const CephalometryLine& l : c.lines) {
        // 30 bytes besides the texts: seven 32-bit values, three of them the colour, and two
        // flags.
        writer.BeginChunk(ChunkId::CEFALOMETRYPOINT_1301, WStringSize(l.name) + WStringSize(l.sign) + 30);
        writer.WriteI32(l.id);
        writer.WriteWString(l.name);
        writer.WriteWString(l.sign);
        writer.WriteI32(l.p1);
        writer.WriteI32(l.p2);
        for (int32_t channel : l.color) {
            writer.WriteI32(channel);
        }
        writer.WriteI32(l.parallel);
        writer.WriteBool(l.endFirst);
        writer.WriteBool(l.endSecond);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const CephalometryFunction& f : c.functions) {
        // 33 bytes besides the texts: six integers, two floats and one flag, with nothing but arg4
        // after the flag, as the loader expects it.
        writer.BeginChunk(ChunkId::CEFALOMETRYPOINT_1401, WStringSize(f.name) + WStringSize(f.sign) + 33);
        writer.WriteI32(f.id);
        writer.WriteWString(f.name);
        writer.WriteWString(f.sign);
        writer.WriteI32(f.task);
        writer.WriteFloat(f.expected);
        writer.WriteFloat(f.deviation);
        writer.WriteI32(f.arg1);
        writer.WriteI32(f.arg2);
        writer.WriteI32(f.arg3);
        writer.WriteBool(f.angle);
        writer.WriteI32(f.arg4);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const CephalometryImage& image : c.images) {
        const std::vector<uint8_t> bytes = EncodedBytes(image);
        if (!writer.BeginChunk(ChunkId::CEPHALOMETRY_IMAGE, bytes.size() + 4)
            || !writer.WriteU32(static_cast<uint32_t>(bytes.size())) || !writer.WriteBytes(bytes.data(), bytes.size())
            || !writer.EndChunk()) {
            return false;
        }
    }
    for (const CephalometryContour& contour : c.contours) {
        // The 144 bytes are the point count (4), the ring centre (12) and the matrix (128). The
        // sub-version in the written id has to be at least 1, or the loader would not read the
        // last two.
        writer.BeginChunk(ChunkId::CEPHALOMETRY_SOFT_TISUE_WRITTEN, kSoftTissuePointSize * contour.points.size() + 144);
        writer.WriteU32(static_cast<uint32_t>(contour.points.size()));
        for (const CephalometryContour::ContourPoint& point : contour.points) {
            writer.WriteU32(point.faceIndex);
            writer.WriteU32(point.objectId);
            writer.WritePoint(point.position);
        }
        writer.WritePoint(contour.ringCentre);
        writer.WriteMatrix(contour.transform);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    for (const CephalometryHelpLine& line : c.helpLines) {
        // 26 bytes besides the text: two flags and two positions of 12 bytes each.
        writer.BeginChunk(ChunkId::CEPHALOMETRY_HELP_LINE, WStringSize(line.text) + 26);
        writer.WriteBool(line.firstEnd);
        writer.WritePoint(line.first);
        writer.WriteBool(line.secondEnd);
        writer.WritePoint(line.second);
        writer.WriteWString(line.text);
        if (!writer.EndChunk()) {
            return false;
        }
    }
    return true;
}

// Collects the entries before writing, because the chunk starts with its length and the number of
// entries.
bool Study::SaveCephalometryDiagnosisField(StudyFileWriter& writer)
{
    if (flags.strippedSave) {
        return true;
    }
    // The reference is the position in the model's own pictures, as the reader takes it.
    struct Entry
    {
        uint32_t reference;
        // Points into the cephalometry, so the model must not change until the entries are
        // written.
        const std::wstring* text;
    };
    std::vector<Entry> entries;
    // Starts with the 4 bytes of the entry count.
    uint64_t length = 4;
    const std::vector<Images::InternalImage*> pictures = PicturesOf(*workingModel);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Cephalometry::Cephalometry* c = pictures[i]->cephalometry.get();
        // Pictures without a text get no entry but still count in i, so the references of the
        // later ones stay right.
        if (c != nullptr && !c->diagnosisText.empty()) {
            entries.push_back({static_cast<uint32_t>(i), &c->diagnosisText});
            length += 4 + WStringSize(c->diagnosisText);
        }
    }
    // Written even when no picture has a text: the chunk then has length 4 and a count of 0.
    if (!writer.BeginChunk(ChunkId::CephalometryDiagnosisField, length)
        || !writer.WriteU32(static_cast<uint32_t>(entries.size()))) {
        return false;
    }
    for (const Entry& entry : entries) {
        writer.WriteU32(entry.reference);
        writer.WriteWString(*entry.text);
    }
    return writer.EndChunk();
}

// Brings the records of the other study's first model into the first model here. If either is
// missing nothing is copied, not even the personal information or the interviews.
void Study::CopyFromStudy(Study& other, bool clear)
{
    Geometry::Geometry* mine = models.empty() ? nullptr : models.front().get();
    Geometry::Geometry* theirs = other.models.empty() ? nullptr : other.models.front().get();
    if (mine == nullptr || theirs == nullptr) {
        return;
    }
    // Moved, not copied: the other study loses its card, and a card held here is replaced even
    // when the other model has none.
    mine->rusianCard = std::move(theirs->rusianCard);
    if (clear) {
        for (Images::InternalImage* picture : mine->pictures) {
            // The list holds plain pointers and owns the pictures, so they are deleted before it
            // is cleared.
            delete picture;
        }
        mine->pictures.clear();
        mine->regions.clear();
    }
    for (Images::InternalImage* picture : theirs->pictures) {
        if (picture == nullptr) {
            continue;
        }
        auto copy = std::make_unique<Images::InternalImage>(-1);
        copy->state = picture->state;
        // The copied state brings the number of the source picture, so it is set back to -1.
        copy->state.number = -1;
        copy->SetNoseRight(picture->IsNoseRight());
        if (picture->cephalometry) {
            // Copied with this model as its owner argument, so that the copy does not refer to the
            // model of the other study.
            copy->cephalometry = std::make_unique<Cephalometry::Cephalometry>(*picture->cephalometry, mine);
        }
        copy->AddObserver(mine);
        // The list takes over ownership; the clear branch above shows how it is freed.
        mine->pictures.push_back(copy.release());
    }
    mine->parameters.sideXRayIndex = theirs->parameters.sideXRayIndex;
    for (const auto& entry : theirs->regions) {
        // A region with the same key is overwritten, others are added.
        Notes::RegionNote& note = mine->regions[entry.first];
        note = entry.second;
        // Has to follow the assignment, which copies the owner of the source note along with the
        // rest.
        note.owner = mine;
    }
    *personalInformation = *other.personalInformation;
    // Interviews are added as separate copies behind the ones already here. The clear flag does
    // not remove any, so a second call adds them again.
    for (const auto& record : other.interviews) {
        interviews.push_back(std::make_unique<Interview::Interview>(*record));
    }
    for (const auto& record : other.doctorInterviews) {
        doctorInterviews.push_back(std::make_unique<Interview::DoctorInterviewRecord>(*record));
    }
}

} // namespace Studies
} // namespace Vreo

// Study: the PersonalInformation chunk (read 0x1880-0x1882, written 0x1882).
#include "studies/study.h"

#include "images/internalimage.h"
#include "rusiancard/personalinformation.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QDate>

#include <new>

namespace Vreo {
namespace Studies {

namespace {

// Day, month, year; a date that is not set is stored as 0, 0, 0.
constexpr uint64_t kDateSize = 12;

// False when the three values cannot be read; a set of values that is no
// valid date (0, 0, 0 among them) gives the null date.
bool ReadDate(StudyFileReader& reader, QDate& date)
{
    uint32_t day = 0;
    uint32_t month = 0;
    uint32_t year = 0;
    // The caller's date is assigned only after all three words were read, so a payload cut inside
    // a date leaves it as it was.
    if (!reader.ReadU32(day) || !reader.ReadU32(month) || !reader.ReadU32(year))
        return false;
    const QDate read(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    date = read.isValid() ? read : QDate();
    return true;
}

// Both branches write three 32-bit words, so a length computed with kDateSize holds whether or not
// the date is set.
bool WriteDate(StudyFileWriter& writer, const QDate& date)
{
    if (!date.isValid())
        return writer.WriteU32(0) && writer.WriteU32(0) && writer.WriteU32(0);
    return writer.WriteU32(static_cast<uint32_t>(date.day())) && writer.WriteU32(static_cast<uint32_t>(date.month())) &&
           writer.WriteU32(static_cast<uint32_t>(date.year()));
}

} // namespace

// Fills the record in place, field by field, so fields read before a failure keep their new
// values. The chunk id selects the layout: 0x1882 carries a four-part address where the other two
// ids have only the city, and 0x1880 ends after the photo.
bool Study::LoadChunkPersonalInformation(StudyChunkReader& chunk)
{
    PersonalInformation& info = *personalInformation;
    const uint32_t id = chunk.Id();
    // The number serves only the log and is shared by some fields: a 3 means the surname or the
    // pesel, a 5 one of the address parts.
    auto text = [&chunk](std::wstring& destination, int number) {
        if (chunk.ReadWString(destination))
            return true;
        Log("Study::LoadChunkPersonalInformation read error(%d)", number);
        return false;
    };

    if (!text(info.patientId, 1) || !text(info.name, 2) || !text(info.surname, 3) || !text(info.pesel, 3) ||
        !text(info.birthPlace, 4))
        return false;
    // The address must be read in exactly this order, because the fields carry no tags and a wrong
    // branch would shift all that follows.
    if (id == ChunkId::PersonalInformation_1882) {
        if (!text(info.street, 5) || !text(info.house, 5) || !text(info.city, 5) || !text(info.postCode, 5))
            return false;
    } else if (!text(info.city, 5)) {
        return false;
    }
    if (!text(info.phone, 6) || !text(info.email, 7) || !text(info.note, 8))
        return false;

    // From here on a field that cannot be read ends the chunk without a
    // failure: an older, shorter payload keeps the record's values, and a
    // file cut here is told by the chunk walker.
    QDate date;
    if (!ReadDate(chunk, date))
        return true;
    info.birthDate = date;

    uint32_t photoFlag = 0;
    if (!chunk.ReadU32(photoFlag))
        return true;
    // Only the value 1 announces a size and picture bytes. After any other value the next word is
    // already the day of the treatment start.
    if (photoFlag == 1) {
        uint32_t size = 0;
        if (!chunk.ReadU32(size))
            return true;
        std::unique_ptr<Images::InternalImage> picture;
        try {
            picture = std::make_unique<Images::InternalImage>(-1);
        } catch (const std::bad_alloc&) {
            Log("Study::LoadChunkPersonalInformation memory error (9)");
            return false;
        }
        // The count comes from the file: nothing is reserved for bytes that
        // the chunk does not hold.
        if (!chunk.CanRead(size, 1)) {
            Log("Study::LoadChunkPersonalInformation read error (11)");
            return false;
        }
        // The buffer must have its full size before ReadBytes, which writes straight into
        // state.bytes.
        if (!picture->AllocateBuffer(size, std::wstring(), std::wstring())) {
            Log("Study::LoadChunkPersonalInformation memory error (10)");
            return false;
        }
        if (!chunk.ReadBytes(picture->state.bytes.data(), size)) {
            Log("Study::LoadChunkPersonalInformation read error (11)");
            return false;
        }
        // Bytes that give no image are not an error: the record keeps the photo it had and reading
        // goes on with the dates. Otherwise it receives its own ARGB32 image, as picture is gone
        // at the end of this block.
        if (const QImage* decoded = picture->GetImage())
            info.SetPhoto(std::make_unique<QImage>(decoded->convertToFormat(QImage::Format_ARGB32)));
    }

    // The oldest layout has no treatment fields, so those of the record stay untouched.
    if (id == ChunkId::PersonalInformation_1880)
        return true;
    if (!ReadDate(chunk, date))
        return true;
    info.treatmentStart = date;
    if (!ReadDate(chunk, date))
        return true;
    info.treatmentEnd = date;
    uint32_t completed = 0;
    // Any stored value other than 1 counts as not completed; a missing word leaves the flag alone.
    if (chunk.ReadU32(completed))
        info.treatmentCompleted = completed == 1;
    return true;
}

// Works in two steps, because BeginChunk wants the payload length up front: first all sizes are
// added up and the photo is turned into bytes, then the fields are written. A field added to one
// step must be added to the other.
bool Study::SaveChunkPersonalInformation(StudyFileWriter& writer)
{
    if (flags.strippedSave)
        return true;
    const PersonalInformation& info = *personalInformation;
    // The order here is the order in the file and has to match the 0x1882 branch of
    // LoadChunkPersonalInformation.
    const std::wstring* texts[] = {&info.patientId, &info.name, &info.surname, &info.pesel,
                                   &info.birthPlace, &info.street, &info.house, &info.city,
                                   &info.postCode, &info.phone, &info.email, &info.note};
    // Birth date, photo flag, two treatment dates and the completed flag.
    uint64_t length = kDateSize + 4 + 2 * kDateSize + 4;
    // The fixed part is 12 + 4 + 24 + 4 = 44 bytes. A photo of 1000 bytes adds its size word and
    // content, giving 1048 before the texts.
    for (const std::wstring* text : texts)
        length += WStringSize(*text);

    std::unique_ptr<Images::InternalImage> picture;
    try {
        picture = std::make_unique<Images::InternalImage>(-1);
    } catch (const std::bad_alloc&) {
        Log("Study::SaveChunkPersonalInformation memory error (1)");
        return false;
    }
    const bool hasPhoto = info.GetPhoto() != nullptr;
    if (hasPhoto) {
        // LoadFromImage takes ownership of an image, so it gets a copy and the record keeps its
        // photo. This has to happen before BeginChunk, since the byte count is known only
        // afterwards.
        if (!picture->LoadFromImage(std::make_unique<QImage>(*info.GetPhoto()), std::wstring(), std::wstring(), true,
                                    false)) {
            Log("Study::SaveChunkPersonalInformation memory error (2)");
            return false;
        }
        length += 4 + picture->state.bytes.size();
    }

    if (!writer.BeginChunk(ChunkId::PersonalInformation_WRITTEN, length))
        return false;
    for (const std::wstring* text : texts)
        writer.WriteWString(*text);
    WriteDate(writer, info.birthDate);
    if (hasPhoto) {
        writer.WriteU32(1);
        writer.WriteU32(static_cast<uint32_t>(picture->state.bytes.size()));
        writer.WriteBytes(picture->state.bytes.data(), picture->state.bytes.size());
    } else {
        writer.WriteU32(0);
    }
    WriteDate(writer, info.treatmentStart);
    WriteDate(writer, info.treatmentEnd);
    writer.WriteU32(info.treatmentCompleted ? 1 : 0);
    return writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo

// Study file: the medical card of the study's first model (RusianData, last in the file)
// and its companion chunk.
#include "studies/study.h"

#include "geometry/geometry.h"
#include "images/internalimage.h"
#include "rusiancard/rusiancarddata.h"
#include "studies/studychunkids.h"
#include "studies/studychunkreader.h"
#include "studies/studyfilevalues.h"
#include "studies/studyfilewriter.h"
#include "utils/log.h"

#include <QTime>

#include <memory>
#include <new>
#include <string>

namespace Vreo {
namespace Studies {

namespace {

using RusianCard::RusianCardData;

// The log number of a field, of element i of its row: a fixed text, or first + step x i.
struct N
{
    N(int first, int step = 1) : first(first), step(step) {}
    N(const char* fixed) : fixed(fixed) {}
    std::string At(int i) const { return fixed.empty() ? std::to_string(first + step * i) : fixed; }

    int first = 0;
    int step = 0;
    std::string fixed;
};

// The numbers whose read-error text has no closing parenthesis.
bool Unclosed(const std::string& number)
{
    if (number.compare(0, 4, "180.") == 0 || number == "80.1") {
        return true;
    }
    if (number.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const int n = std::stoi(number);
    switch (n) {
    case 26: case 28: case 29: case 32: case 33: case 48: case 49: case 92: case 94: case 97: case 100:
    case 102: case 113: case 115: case 117: case 122: case 213: case 216: case 282: case 284: case 370:
    case 502: case 503:
        return true;
    default:
        return (n >= 387 && n <= 404) || (n >= 423 && n <= 466) || (n >= 468 && n <= 500);
    }
}

struct CardError
{
    std::string text;
};

// Reads the fields, each from the chunk: one that crosses the chunk end fails with its
// number.
class CardReader
{
public:
    explicit CardReader(StudyChunkReader& chunk) : m_chunk(chunk) {}

    void Text(std::wstring& value, const N& n, int i = 0) { Check(m_chunk.ReadWString(value), n, i); }
    void Int(int32_t& value, const N& n, int i = 0) { Check(m_chunk.ReadI32(value), n, i); }
    void Float(float& value, const N& n, int i = 0) { Check(m_chunk.ReadFloat(value), n, i); }
    void Bool(bool& value, const N& n, int i = 0)
    {
        uint8_t byte = 0;
        Check(m_chunk.ReadByte(byte), n, i);
        value = byte == 1;
    }
    void Date(QDate& value, int firstNumber)
    {
        int32_t dmy[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            Int(dmy[k], N(firstNumber + k));
        }
        value = MakeDate(dmy);
    }
    void DateTime(QDateTime& value, int firstNumber)
    {
        int32_t v[6] = {0, 0, 0, 0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            Int(v[k], N(firstNumber + k));
        }
        const QDate date = MakeDate(v);
        value = date.isValid() ? QDateTime(date, QTime(v[3], v[4], v[5], 0), Qt::LocalTime) : QDateTime();
    }
    void Picture(QImage& value, QByteArray& encoded, qint64& key, bool face)
    {
        uint32_t size = 0;
        if (!m_chunk.ReadU32(size)) {
            throw CardError{face ? "Study::LoadRusianData read error (128)" : "Study::LoadRusianData read error (140)"};
        }
        // The size is checked against the chunk before the buffer is made.
        if (!m_chunk.CanRead(size, 1)) {
            throw CardError{face ? "Study::LoadRusianData read error (128)" : "Study::LoadRusianData read error (140)"};
        }
        QByteArray bytes;
        try {
            bytes.resize(static_cast<int>(size));
        } catch (const std::bad_alloc&) {
            throw CardError{face ? "Study::LoadRusianData memory error (127)" : "Study::LoadRusianData memory error (139)"};
        }
        if (size > 0 && !m_chunk.ReadBytes(bytes.data(), size)) {
            throw CardError{face ? "Study::LoadRusianData read error (128)" : "Study::LoadRusianData read error (140)"};
        }
        QImage decoded;
        if (size > 0 && decoded.loadFromData(bytes)) {
            value = decoded.convertToFormat(QImage::Format_ARGB32);
            encoded = bytes;
            key = value.cacheKey();
        } else {
            value = QImage();
            encoded.clear();
            key = 0;
        }
    }

private:
    static QDate MakeDate(const int32_t* dmy)
    {
        const QDate date(dmy[2], dmy[1], dmy[0]);
        return date.isValid() ? date : QDate();
    }
    void Check(bool ok, const N& n, int i)
    {
        if (!ok) {
            const std::string number = n.At(i);
            throw CardError{"Study::LoadRusianData read error(" + number + (Unclosed(number) ? "" : ")")};
        }
    }

    StudyChunkReader& m_chunk;
};

// Counts the length of the fields and, with a writer, writes them.
class CardWriter
{
public:
    explicit CardWriter(StudyFileWriter* writer) : m_writer(writer) {}

    uint64_t Length() const { return m_length; }

    void Text(const std::wstring& value, const N&, int = 0)
    {
        m_length += WStringSize(value);
        if (m_writer) {
            m_writer->WriteWString(value);
        }
    }
    void Int(int32_t value, const N&, int = 0)
    {
        m_length += 4;
        if (m_writer) {
            m_writer->WriteI32(value);
        }
    }
    void Float(float value, const N&, int = 0)
    {
        m_length += 4;
        if (m_writer) {
            m_writer->WriteFloat(value);
        }
    }
    void Bool(bool value, const N&, int = 0)
    {
        m_length += 1;
        if (m_writer) {
            m_writer->WriteBool(value);
        }
    }
    void Date(const QDate& value, int)
    {
        const bool set = value.isValid();
        Int(set ? value.day() : 0, 0);
        Int(set ? value.month() : 0, 0);
        Int(set ? value.year() : 0, 0);
    }
    void DateTime(const QDateTime& value, int)
    {
        Date(value.date(), 0);
        const QTime time = value.time();
        const bool set = value.isValid() && time.isValid();
        Int(set ? time.hour() : 0, 0);
        Int(set ? time.minute() : 0, 0);
        Int(set ? time.second() : 0, 0);
    }
    void Picture(const QImage& value, const QByteArray& encoded, const qint64& key, bool)
    {
        const QByteArray bytes = Encoded(value, encoded, key);
        m_length += 4 + static_cast<uint64_t>(bytes.size());
        if (m_writer) {
            m_writer->WriteU32(static_cast<uint32_t>(bytes.size()));
            m_writer->WriteBytes(bytes.constData(), static_cast<uint64_t>(bytes.size()));
        }
    }

private:
    // The bytes a photograph was read from while it is unchanged; else JPEG of it.
    static QByteArray Encoded(const QImage& value, const QByteArray& encoded, qint64 key)
    {
        if (value.isNull()) {
            return QByteArray();
        }
        if (!encoded.isEmpty() && value.cacheKey() == key) {
            return encoded;
        }
        Images::InternalImage picture(-1);
        if (!picture.LoadFromImage(std::make_unique<QImage>(value), L"", L"", true, false)) {
            return QByteArray();
        }
        return QByteArray(reinterpret_cast<const char*>(picture.state.bytes.data()),
                          static_cast<int>(picture.state.bytes.size()));
    }

    StudyFileWriter* m_writer;
    uint64_t m_length = 0;
};

template <typename W, typename T, size_t K>
void Ints(W& w, std::array<T, K>& a, size_t from, size_t count, const N& n)
{
    for (size_t i = 0; i < count; ++i) {
        w.Int(a[from + i], n, static_cast<int>(i));
    }
}
template <typename W, size_t K>
void Floats(W& w, std::array<float, K>& a, size_t from, size_t count, const N& n)
{
    for (size_t i = 0; i < count; ++i) {
        w.Float(a[from + i], n, static_cast<int>(i));
    }
}
template <typename W, size_t K>
void Bools(W& w, std::array<bool, K>& a, size_t from, size_t count, const N& n)
{
    for (size_t i = 0; i < count; ++i) {
        w.Bool(a[from + i], n, static_cast<int>(i));
    }
}
template <typename W, size_t K>
void Texts(W& w, std::array<std::wstring, K>& a, size_t from, size_t count, const N& n)
{
    for (size_t i = 0; i < count; ++i) {
        w.Text(a[from + i], n, static_cast<int>(i));
    }
}

// The payload field by field in file order; the version (1, 2 or 3) leaves out the
// fields of the later ones. Reader and writer walk the same fields.
template <typename W>
void WalkCard(W& w, RusianCardData& c, int version)
{
    // Run 1: passport part.
    w.Text(c.FirstName, 1);
    w.Text(c.Surname, 2);
    w.Text(c.Patronymic, 3);
    w.Int(c.Sex, 4);
    w.Date(c.BirthDate, 5);
    w.Text(c.RegistrationPlace, 8);
    Texts(w, c.RegistrationAddress, 0, 7, N(8));
    w.Int(c.Locality, 15);
    w.Int(c.MaritalStatus, 16);
    w.Int(c.Education, 17);
    w.Int(c.Employment, 18);
    w.Text(c.Workplace, 19);
    w.Text(c.PolicySeries, 20);
    w.Text(c.PolicyNumber, 21);
    w.Text(c.Snils, 22);
    w.Text(c.InsurerName, 23);
    Texts(w, c.IdDocument, 0, 3, N(24));
    w.Int(c.PaymentKind, 27);
    w.Text(c.BenefitCode, 28);
    w.Text(c.BenefitNote, 29);
    w.Int(c.BenefitValue, 30);
    // Run 2: referral diagnosis, complaints.
    w.Bool(c.HasReferralDiagnosis, 31);
    w.Text(c.ReferralMainDiagnosis, 32);
    w.Text(c.ReferralComplication, 33);
    w.Int(c.ReferralIcdCode, 34);
    w.Bool(c.AestheticComplaint, 35);
    w.Bool(c.MorphologicalComplaint, 36);
    Bools(w, c.FunctionalComplaints, 0, 6, N(37));
    Bools(w, c.FunctionalComplaints2, 0, 5, N(43));
    w.Text(c.FunctionalComplaintsNote2, 48);
    w.Text(c.FunctionalComplaintsNote, 49);
    // Run 3: anamnesis.
    w.Int(c.MotherHealthTrimester, 50);
    w.Int(c.BirthTerm, 51);
    w.Int(c.FeedingKind, 52);
    w.Int(c.FeedingValue, 53);
    w.Int(c.FirstTeethAge, 54);
    w.Int(c.FrontTeethChangeAge, 55);
    Bools(w, c.BadHabits, 0, 6, N(56));
    Bools(w, c.FamilyAnomalies, 0, 5, N(62));
    w.Bool(c.HasPastDiseases, 67);
    Bools(w, c.PastDiseases, 0, 13, N(68));
    if (version >= 3) {
        w.Text(c.AllergyNote, N("80.1"));
    }
    Bools(w, c.OtherDiseases, 0, 6, N(81)); // the seventh box is not stored
    w.Bool(c.HasOtherDisease, 87);
    w.Text(c.OtherDiseaseNote, 92);
    w.Bool(c.HadTreatment, 88);
    w.Int(c.TreatmentDuration, 89);
    w.Int(c.ApplianceKind, 90);
    w.Int(c.AnamnesisAnswers[0], 91);
    w.Text(c.AnamnesisNotes[0], 92);
    w.Int(c.AnamnesisAnswers[1], 93);
    w.Text(c.AnamnesisNotes[1], 94);
    Ints(w, c.AnamnesisAnswers, 2, 2, N(95));
    w.Text(c.AnamnesisNotes[2], 97);
    Ints(w, c.AnamnesisAnswers, 4, 2, N(98));
    w.Text(c.AnamnesisNotes[3], 100);
    w.Int(c.AnamnesisAnswers[6], 101);
    w.Text(c.AnamnesisNotes[4], 102);
    Ints(w, c.AnamnesisAnswers, 7, 10, N(103));
    w.Text(c.AnamnesisNotes[5], 113);
    w.Int(c.AnamnesisAnswers[17], 114);
    w.Text(c.AnamnesisNotes[6], 115);
    w.Int(c.AnamnesisAnswers[18], 116);
    w.Text(c.AnamnesisNotes[7], 117);
    Ints(w, c.AnamnesisAnswers, 19, 4, N(118));
    w.Text(c.AnamnesisNotes[8], 122);
    Ints(w, c.AnamnesisAnswers, 23, 3, N(123));
    w.Text(c.AnamnesisNotes[9], 122);
    // Run 4: face and profile.
    w.Picture(c.FacePhoto, c.FacePhotoEncoded, c.FacePhotoKey, true);
    w.Int(c.FaceWidth, 129);
    Ints(w, c.FaceHeights, 0, 3, N(130));
    w.Int(c.FaceSymmetric, 133);
    w.Int(c.ChinShift, 134);
    w.Int(c.SupramentalFold, 135);
    w.Int(c.LipsClosed, 136);
    w.Int(c.GummySmile, 137);
    w.Picture(c.ProfilePhoto, c.ProfilePhotoEncoded, c.ProfilePhotoKey, false);
    w.Int(c.ProfileType, 141);
    w.Int(c.UpperLipPosition, 142);
    w.Int(c.LowerLipPosition, 143);
    w.Int(c.ChinPosition, 144);
    // Run 5: soft tissues, occlusion stage, hygiene.
    Bools(w, c.UpperLipFrenum, 0, 4, N(145, 0));
    Bools(w, c.LowerLipFrenum, 0, 4, N(146, 0));
    Bools(w, c.TongueFrenum, 0, 3, N(147, 0));
    w.Int(c.Tongue, 148);
    w.Int(c.Vestibule, 149);
    Bools(w, c.Mucosa, 0, 7, N(150));
    w.Int(c.OcclusionStage, 157);
    w.Int(c.Hygiene, 158);
    // Run 6: the tooth anomaly table, column by column.
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 12; ++row) {
            w.Int(c.ToothAnomalyTable[row][column], 159 + row);
        }
    }
    // Run 7: the first copy of five X-ray members.
    w.Date(c.PanoramicDate, 171);
    w.Int(c.PanoramicAge, 174);
    w.Date(c.LateralCephDate, 175);
    w.Int(c.LateralCephAge, 174);
    Bools(w, c.LateralCephMarksC, 0, 6, N(175));
    // Run 8: the dental formula, tooth by tooth.
    for (int t = 0; t < RusianCardData::kFormulaTeeth; ++t) {
        const std::string number = "180." + std::to_string(t + 1);
        Texts(w, c.ToothFormula, static_cast<size_t>(RusianCardData::ToothFormulaOffset(t)),
              static_cast<size_t>(RusianCardData::ToothEntryCount(t)), N(number.c_str()));
    }
    // Run 9: dental arches and occlusion.
    Floats(w, c.ArchSizes, 0, 12, N(181));
    w.Bool(c.ArchFormFlag, 193);
    Ints(w, c.ArchForms, 0, 2, N(194));
    w.Bool(c.ContactsCorrect, 196);
    w.Bool(c.UpperDiastema, 197);
    w.Float(c.UpperDiastemaWidth, 198);
    w.Bool(c.LowerDiastema, 199);
    w.Float(c.LowerDiastemaWidth, 200);
    Bools(w, c.Tremas, 0, 3, N(201));
    Bools(w, c.Crowding, 0, 7, N(204));
    Bools(w, c.SequenceKept, 0, 2, N(211));
    w.Text(c.SequenceNote, 213);
    Bools(w, c.SymmetryKept, 0, 2, N(214));
    w.Text(c.SymmetryNote, 216);
    Bools(w, c.SagittalBoxes, 0, 6, N(217));
    Ints(w, c.SagittalValues, 0, 2, N(223));
    if (version >= 3) {
        w.Bool(c.IncisorSagittal[0], "224.1");
        w.Bool(c.IncisorSagittal[1], "224.2");
        w.Float(c.IncisorSagittalGap, "224.3");
        w.Bool(c.ReverseIncisor[0], "224.4");
        w.Bool(c.ReverseIncisor[1], "224.5");
        w.Float(c.ReverseIncisorGap, "224.6");
    }
    Bools(w, c.LateralSagittal, 0, 6, N(225));
    if (version >= 3) {
        static const char* const kLateral[5] = {"230.1", "230.2", "230.3", "230.4", "230.5"};
        for (int i = 0; i < 5; ++i) {
            w.Bool(c.LateralSagittal[6 + static_cast<size_t>(i)], kLateral[i]);
        }
    }
    w.Bool(c.VerticalMarks[0], 231);
    w.Int(c.VerticalValues[0], 232);
    Bools(w, c.VerticalMarks, 1, 2, N(233));
    w.Int(c.VerticalValues[1], 235);
    w.Bool(c.VerticalMarks[3], 236);
    w.Bool(c.AnteriorDisocclusion, 237);
    Ints(w, c.AnteriorVerticalGap, 0, 2, N(238));
    Bools(w, c.AnteriorVerticalBoxes, 0, 6, N(240));
    w.Bool(c.AnteriorVerticalNormal, 246);
    Bools(w, c.LateralVertical, 2, 2, N(247));
    Bools(w, c.LateralVertical, 0, 2, N(249));
    Bools(w, c.CentreShift, 0, 6, N(251));
    Ints(w, c.CentreShiftMm, 0, 2, N(257));
    Bools(w, c.LateralTransverse, 0, 8, N(259));
    // Run 10: X-ray.
    w.Date(c.PanoramicDate, 267);
    w.Int(c.PanoramicAge, 270);
    Bools(w, c.JawAsymmetry, 0, 4, N(271));
    Bools(w, c.Cleft, 0, 6, N(275));
    w.Bool(c.BoneDestruction, 281);
    w.Text(c.BoneDestructionTeeth, 282);
    w.Bool(c.SeptaAtrophy, 283);
    w.Text(c.SeptaAtrophyTeeth, 284);
    w.Date(c.LateralCephDate, 285);
    w.Int(c.LateralCephAge, 288);
    Floats(w, c.LateralCephValues, 0, 36, N(289));
    Bools(w, c.LateralCephMarksA, 0, 3, N(325));
    Floats(w, c.LateralCephPairA, 0, 2, N(328));
    Bools(w, c.LateralCephMarksB, 0, 3, N(330));
    Floats(w, c.LateralCephPairB, 0, 2, N(333));
    w.Float(c.LateralCephValueC, 335);
    Bools(w, c.LateralCephMarksC, 0, 6, N(336));
    if (version >= 2) {
        Floats(w, c.LateralCephExtraValues, 0, 6, N("342_moreceph"));
    }
    Floats(w, c.LateralCephMoreValues, 0, 13, N(342));
    if (version >= 3) {
        w.Date(c.FrontalCephDate, 175);
    }
    // Run 11: functional tests.
    w.Int(c.EschlerBittnerTest, 355);
    Ints(w, c.IlyinaMarkosyanTests, 0, 2, N(356));
    w.Int(c.LipsTest, 358);
    Floats(w, c.VerticalGapTest, 0, 2, N(359));
    Texts(w, c.FunctionalTexts, 0, 96, N(370, 0));
    Texts(w, c.FunctionalTexts, 96, 18, N(387));
    // Run 12: dates and texts before the conclusions.
    for (int i = 0; i < 6; ++i) {
        w.Date(c.AdditionalDates[static_cast<size_t>(i)], 405 + 3 * i);
    }
    Texts(w, c.AdditionalTexts, 0, 72, N(423));
    // Run 13: conclusions, diagnosis, treatment plan, consent.
    Texts(w, c.ConclusionTexts, 0, 6, N(495));
    w.Int(c.DiagnosisChoice, 501);
    w.Text(c.ConsentNote, 502);
    w.Text(c.TreatmentPlan, 503);
    w.DateTime(c.ConsentDateTime, 504);
    Bools(w, c.ConsentAnswer, 0, 2, N(509, 0));
    // Run 14: diary.
    Bools(w, c.DiaryMarks, 0, 3, N(510));
    Bools(w, c.DiaryMarks, 36, 3, N(513));
    Bools(w, c.DiaryMarks, 3, 33, N(516));
    Bools(w, c.DiaryMarks, 39, 9, N(549));
    Texts(w, c.DiaryTexts, 0, 20, N(284, 0));
    // Run 15: fill date.
    if (version >= 3) {
        w.Date(c.FillDate, 5);
    }
}

// The writer walks a copy-free const record through the same template.
void WalkCardForWriting(CardWriter& w, const RusianCardData& c)
{
    WalkCard(w, const_cast<RusianCardData&>(c), 3);
}

} // namespace

Geometry::Geometry* Study::CardModel() const
{
    // The first model this read brought; a card met before any model goes to the
    // working model, which becomes that first model.
    if (models.size() > firstModelOfRead && models[firstModelOfRead]) {
        return models[firstModelOfRead].get();
    }
    return workingModel.get();
}

bool Study::LoadRusianData(StudyChunkReader& chunk)
{
    Geometry::Geometry* model = CardModel();
    if (model == nullptr) {
        return false;
    }
    const uint32_t id = chunk.Id();
    const int version = id >= ChunkId::RusianData_1B13 ? 3 : (id >= ChunkId::RusianData_1B11 ? 2 : 1);
    // The new record replaces the old one before anything is read.
    model->rusianCard = std::make_unique<RusianCardData>();
    try {
        CardReader reader(chunk);
        WalkCard(reader, *model->rusianCard, version);
    } catch (const CardError& e) {
        Log("%s", e.text.c_str());
        return false;
    }
    return true;
}

bool Study::LoadRusianDataExtra(StudyChunkReader& chunk)
{
    Geometry::Geometry* model = CardModel();
    if (model == nullptr || !model->rusianCard) {
        return true;
    }
    RusianCardData& card = *model->rusianCard;
    bool* values[2] = {&card.CrossOcclusionGroup, &card.OtherDiseases[6]};
    for (bool* value : values) {
        uint8_t byte = 0;
        if (chunk.Remaining() == 0) {
            break;
        }
        if (!chunk.ReadByte(byte)) {
            Log("Study::LoadRusianDataExtra read error(1)");
            return false;
        }
        *value = byte == 1;
    }
    return true;
}

bool Study::SaveRusianData(StudyFileWriter& writer)
{
    if (models.empty() || !models.front() || !models.front()->rusianCard) {
        return true;
    }
    const RusianCardData& card = *models.front()->rusianCard;
    CardWriter counter(nullptr);
    WalkCardForWriting(counter, card);
    if (!writer.BeginChunk(ChunkId::RusianData_WRITTEN, counter.Length())) {
        return false;
    }
    CardWriter payload(&writer);
    WalkCardForWriting(payload, card);
    if (!writer.EndChunk()) {
        return false;
    }
    // The two members the card chunk has no place for.
    return writer.BeginChunk(ChunkId::RusianDataExtra, 2) && writer.WriteBool(card.CrossOcclusionGroup)
        && writer.WriteBool(card.OtherDiseases[6]) && writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo

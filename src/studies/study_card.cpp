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

#include <initializer_list>

#include <memory>
#include <new>
#include <string>

namespace Vreo {
namespace Studies {

namespace {

using RusianCard::LateralCephSection;
using RusianCard::RusianCardData;
using RusianCard::SpareSection1Values;

// The log number of a field, of element i of its row: a fixed text, or first + step x i.
struct N
{
    // Left implicit so that call sites can pass a plain integer. A step of 1 numbers a row
    // upwards, and a step of 0 gives all its elements one number: N(24).At(2) is "26", while
    // N(145, 0).At(2) is still "145".
    N(int first, int step = 1) : first(first), step(step) {}
    // A fixed text ignores the element index, so N("80.1") logs 80.1 whatever i is.
    N(const char* fixed) : fixed(fixed) {}
    std::string At(int i) const { return fixed.empty() ? std::to_string(first + step * i) : fixed; }

    int first = 0;
    int step = 0;
    // Empty means that the number is computed from first and step.
    std::string fixed;
};

// The numbers whose read-error text has no closing parenthesis.
bool Unclosed(const std::string& number)
{
    // The prefix test covers the whole dental formula, whose numbers run "180.1", "180.2" and so
    // on, one per tooth. It compares text because these are not integers.
    if (number.compare(0, 4, "180.") == 0 || number == "80.1") {
        return true;
    }
    // Texts such as "224.1" or "342_moreceph" leave here as closed. std::stoi would stop at the
    // first non-digit and take them for 224 and 342.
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
        // These ranges are rows of texts: 387 to 404 is SpareTexts2, 423 to 494 is SpareTexts3,
        // and 495 to 500 is the list of examinations and diagnoses. The gap at 467, element 44 of
        // SpareTexts3 (423 + 44), does get its parenthesis.
        return (n >= 387 && n <= 404) || (n >= 423 && n <= 466) || (n >= 468 && n <= 500);
    }
}

// Thrown by CardReader and caught in LoadRusianData, with the finished log line inside. The
// exception lets WalkCard go without return values, which it needs to serve the writer as well,
// and ends the walk at the first field that fails.
struct CardError
{
    std::string text;
};

// Reads the fields, each from the chunk: one that crosses the chunk end fails with its
// number.
class CardReader
{
public:
    // Holds a reference, so the chunk must outlive the reader.
    explicit CardReader(StudyChunkReader& chunk) : m_chunk(chunk) {}

    // Here and in the methods below, n gives the log number of the row and i the place in it.
    // Neither influences what is read.
    void Text(std::wstring& value, const N& n, int i = 0) { Check(m_chunk.ReadWString(value), n, i); }
    void Int(int32_t& value, const N& n, int i = 0) { Check(m_chunk.ReadI32(value), n, i); }
    void Float(float& value, const N& n, int i = 0) { Check(m_chunk.ReadFloat(value), n, i); }
    // A byte of 1 is true and any other value is false, so a stored 2 reads as false.
    void Bool(bool& value, const N& n, int i = 0)
    {
        uint8_t byte = 0;
        Check(m_chunk.ReadByte(byte), n, i);
        value = byte == 1;
    }
    // Three 32-bit integers in the order day, month, year, logged under three consecutive numbers.
    // A date that starts at 5 uses 5, 6 and 7, which is why the field after the birth date has
    // number 8.
    void Date(QDate& value, int firstNumber)
    {
        int32_t dmy[3] = {0, 0, 0};
        for (int k = 0; k < 3; ++k) {
            Int(dmy[k], N(firstNumber + k));
        }
        // Checked after all three parts are read, so a bad date still leaves the chunk at the next
        // field. The 0, 0, 0 that the writer stores for an unset date comes back as a null QDate.
        value = MakeDate(dmy);
    }
    // Six integers: day, month, year, hour, minute, second. MakeDate looks at the first three of
    // the array, the time uses the rest.
    void DateTime(QDateTime& value, int firstNumber)
    {
        int32_t v[6] = {0, 0, 0, 0, 0, 0};
        for (int k = 0; k < 6; ++k) {
            Int(v[k], N(firstNumber + k));
        }
        const QDate date = MakeDate(v);
        // Without a valid date the whole value is null, whatever the time says. The stored numbers
        // carry no time zone and are taken as local time.
        value = date.isValid() ? QDateTime(date, QTime(v[3], v[4], v[5], 0), Qt::LocalTime) : QDateTime();
    }
    // Reads a 32-bit size and that many encoded bytes, then sets the decoded picture, its source
    // bytes and its key together. CardWriter::Picture relies on the three matching. The face flag
    // selects the log numbers and nothing else.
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
        // An allocation failure is turned into a CardError because LoadRusianData catches no other
        // type; a bad_alloc would pass through it.
        try {
            bytes.resize(static_cast<int>(size));
        } catch (const std::bad_alloc&) {
            throw CardError{face ? "Study::LoadRusianData memory error (127)" : "Study::LoadRusianData memory error (139)"};
        }
        if (size > 0 && !m_chunk.ReadBytes(bytes.data(), size)) {
            throw CardError{face ? "Study::LoadRusianData read error (128)" : "Study::LoadRusianData read error (140)"};
        }
        QImage decoded;
        // Bytes that do not decode are no read error. They have been consumed, so the walk goes on
        // at the next field, and the picture is left null just as for size 0.
        if (size > 0 && decoded.loadFromData(bytes)) {
            value = decoded.convertToFormat(QImage::Format_ARGB32);
            encoded = bytes;
            // Taken from the converted picture, not from the decoded one: the writer compares it
            // with value.cacheKey(), and Qt gives an image a new key when its content is altered.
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
        // The file order is day, month, year while QDate takes year, month, day, so {5, 3, 1990}
        // becomes QDate(1990, 3, 5). An impossible date such as {31, 2, 2000} gives a null one.
        const QDate date(dmy[2], dmy[1], dmy[0]);
        return date.isValid() ? date : QDate();
    }
    // The number is put together only on failure. A failure at 25 ends in "read error(25)", one at
    // 26 in "read error(26", because Unclosed holds for 26.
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
    // A null writer makes a counting pass. SaveRusianData needs one first, as BeginChunk takes the
    // payload length before any of the payload is written.
    explicit CardWriter(StudyFileWriter* writer) : m_writer(writer) {}

    uint64_t Length() const { return m_length; }

    // The methods have the parameter lists of CardReader so that WalkCard compiles for both; the
    // log numbers go unused here. What is added to m_length must equal what the writer call puts
    // out, in every method.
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
    // An unset date is stored as three zeros, so the field takes 12 bytes in either case and the
    // reader gets a null date back.
    void Date(const QDate& value, int)
    {
        const bool set = value.isValid();
        Int(set ? value.day() : 0, 0);
        Int(set ? value.month() : 0, 0);
        Int(set ? value.year() : 0, 0);
    }
    // 24 bytes in either case. The time is stored only if the whole value is valid, otherwise as
    // zeros.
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
        // Runs in the counting pass and again in the writing pass, so a changed photograph is
        // encoded twice. Both runs must give the same size, or the announced chunk length would
        // not fit the payload.
        const QByteArray bytes = Encoded(value, encoded, key);
        // The 4 is the size field in front of the bytes. A null picture therefore takes 4 bytes in
        // total.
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
        // An equal key means that the picture has not been touched since CardReader::Picture
        // stored it. Returning the original bytes avoids another lossy compression on every save.
        if (!encoded.isEmpty() && value.cacheKey() == key) {
            return encoded;
        }
        // A temporary InternalImage serves as the encoder and its state.bytes hold the result. If
        // encoding fails, the photograph is stored with size 0 and the save goes on.
        Images::InternalImage picture(-1);
        if (!picture.LoadFromImage(std::make_unique<QImage>(value), L"", L"", true, false)) {
            return QByteArray();
        }
        return QByteArray(reinterpret_cast<const char*>(picture.state.bytes.data()),
                          static_cast<int>(picture.state.bytes.size()));
    }

    // Null while counting; not owned.
    StudyFileWriter* m_writer;
    uint64_t m_length = 0;
};

// The index in the array starts at from, but the log number starts at n: from 36, count 3 and
// N(513) logs elements 36 to 38 as 513 to 515. The range from + count must stay within K, as
// nothing here checks it.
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
// Fields of one kind one after another, numbered from n.
template <typename W>
void BoolList(W& w, std::initializer_list<bool*> fields, const N& n)
{
    int i = 0;
    for (bool* field : fields) {
        w.Bool(*field, n, i++);
    }
}
template <typename W>
void IntList(W& w, std::initializer_list<int32_t*> fields, const N& n)
{
    int i = 0;
    for (int32_t* field : fields) {
        w.Int(*field, n, i++);
    }
}
template <typename W>
void TextList(W& w, std::initializer_list<std::wstring*> fields, const N& n)
{
    int i = 0;
    for (std::wstring* field : fields) {
        w.Text(*field, n, i++);
    }
}
// Elements first..last of the lateral cephalogram values, each of its own kind.
template <typename W>
void CephValues(W& w, LateralCephSection& v, int first, int last, const N& n)
{
    for (int e = first; e <= last; ++e) {
        // Both arrays are indexed by the same element number, and each element uses its slot in
        // just one of them. A flag takes 1 byte in the file and a number 4, so a change to IsFlag
        // would shift all that follows.
        if (LateralCephSection::IsFlag(e)) {
            w.Bool(v.flags[static_cast<size_t>(e)], n, e - first);
        } else {
            w.Float(v.values[static_cast<size_t>(e)], n, e - first);
        }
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
    w.Text(c.RegistrationRegion, 8);
    // The numbers start again at 8, which the region has already used. The seven texts log 8 to 14
    // and the locality goes on with 15.
    TextList(w, {&c.RegistrationDistrict, &c.RegistrationCity, &c.RegistrationSettlement, &c.RegistrationStreet,
                 &c.RegistrationHouse, &c.RegistrationApartment, &c.RegistrationPhone}, N(8));
    w.Int(c.Locality, 15);
    w.Int(c.MaritalStatus, 16);
    w.Int(c.Education, 17);
    w.Int(c.Employment, 18);
    w.Text(c.Workplace, 19);
    w.Text(c.InsurancePolicySeries, 20);
    w.Text(c.InsurancePolicyNumber, 21);
    w.Text(c.Snils, 22);
    w.Text(c.InsurerName, 23);
    TextList(w, {&c.IdDocumentSeries, &c.IdDocumentNumber, &c.IdDocumentIssuedBy}, N(24));
    w.Int(c.PaymentType, 27);
    w.Text(c.BenefitCategoryCode, 28);
    w.Text(c.SpareText1, 29);
    w.Int(c.SpareNumber1, 30);
    // Run 2: referral diagnosis, complaints; the code after both texts.
    w.Bool(c.ReferralDiagnosisGiven, 31);
    w.Text(c.ReferralMainDiagnosis, 32);
    w.Text(c.ReferralComplicationDiagnosis, 33);
    w.Int(c.ReferralMainDiagnosisCode, 34);
    w.Bool(c.ComplaintsAesthetic, 35);
    w.Bool(c.ComplaintsMorphological, 36);
    BoolList(w, {&c.ComplaintsFunctional, &c.FunctionalLipIncompetence, &c.FunctionalMouthBreathing,
                 &c.FunctionalInfantileSwallowing, &c.FunctionalBruxism, &c.FunctionalSpeechDisorder}, N(37));
    BoolList(w, {&c.FunctionalSluggishChewing, &c.FunctionalMandibleShift, &c.FunctionalMandibleShiftForward,
                 &c.FunctionalMandibleShiftSideways, &c.FunctionalTmjDisorder}, N(43));
    // The further complaints before the speech sounds.
    w.Text(c.FunctionalComplaintsExtra, 48);
    w.Text(c.FunctionalSpeechDisorderText, 49);
    // Run 3: anamnesis.
    w.Int(c.MotherHealthTrimester, 50);
    w.Int(c.BirthTerm, 51);
    w.Int(c.FeedingType, 52);
    w.Int(c.ArtificialFeedingFromMonth, 53);
    w.Int(c.FirstTeethEruptionMonth, 54);
    w.Int(c.FrontTeethChangeYear, 55);
    BoolList(w, {&c.HarmfulHabits, &c.HabitFingerSucking, &c.HabitUpperLipSucking, &c.HabitLowerLipSucking,
                 &c.HabitTongueSucking, &c.HabitObjectSucking}, N(56));
    BoolList(w, {&c.CongenitalAnomalies, &c.CongenitalAnomaliesParents, &c.CongenitalAnomaliesBrothers,
                 &c.CongenitalAnomaliesSisters, &c.CongenitalAnomaliesOtherRelatives}, N(62));
    w.Bool(c.PastDiseases, 67);
    BoolList(w, {&c.PastDiseaseDyspepsia, &c.PastDiseaseRickets, &c.PastDiseaseChickenpox, &c.PastDiseaseHepatitis,
                 &c.PastDiseaseDiphtheria, &c.PastDiseaseMumps, &c.PastDiseaseMeasles, &c.PastDiseaseRubella,
                 &c.PastDiseaseScarletFever, &c.PastDiseaseTrauma, &c.PastDiseaseEnt, &c.PastDiseaseLocomotor,
                 &c.PastDiseaseAllergy}, N(68));
    // Fields of a later version sit in the middle of the order, not at the end, so the test has to
    // stay at this place. A version 1 or 2 chunk goes straight on to the next list.
    if (version >= 3) {
        w.Text(c.PastDiseasesText, N("80.1"));
    }
    // Periodontopathy has no place here: it goes in the companion chunk.
    BoolList(w, {&c.PastDiseaseEndocrine, &c.PastDiseaseDigestive, &c.PastDiseaseHeart, &c.PastDiseaseNervous,
                 &c.PastDiseaseImmunodeficiency, &c.PastDiseaseMultipleCaries}, N(81));
    w.Bool(c.PastDiseasesOther, 87);
    // Stored ahead of the previous treatment although its number is higher. The order of the calls
    // decides the file layout; the numbers only label errors.
    w.Text(c.PastDiseasesOtherText, 92);
    w.Bool(c.PreviousTreatment, 88);
    w.Int(c.PreviousTreatmentYears, 89);
    w.Int(c.PreviousApplianceType, 90);
    // The stored-only answers: numbers and texts in their element order.
    {
        // Indexed by element. The ten zeros fill the places of texts, whose numbers come from
        // kTexts instead.
        static const int kNumbers[SpareSection1Values::kSize] = {91,  0,   93,  0,   95,  96,  0,   98,  99,
                                                                 0,   101, 0,   103, 104, 105, 106, 107, 108,
                                                                 109, 110, 111, 112, 0,   114, 0,   116, 0,
                                                                 118, 119, 120, 121, 0,   123, 124, 125, 0};
        // Used up one by one as texts turn up, so IsText may hold for at most ten elements. The
        // last two share 122.
        static const int kTexts[10] = {92, 94, 97, 100, 102, 113, 115, 117, 122, 122};
        int text = 0;
        for (int e = 0; e < SpareSection1Values::kSize; ++e) {
            if (SpareSection1Values::IsText(e)) {
                w.Text(c.SpareSection1.texts[static_cast<size_t>(e)], kTexts[text++]);
            } else {
                w.Int(c.SpareSection1.numbers[static_cast<size_t>(e)], kNumbers[e]);
            }
        }
    }
    // Run 4: face and profile.
    w.Picture(c.FrontPhoto, c.FrontPhotoEncoded, c.FrontPhotoKey, true);
    w.Int(c.FaceWidth, 129);
    IntList(w, {&c.FaceHeightNMe, &c.FaceHeightNSn, &c.FaceHeightSnMe}, N(130));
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
    // Run 5: soft tissues, occlusion period, hygiene.
    BoolList(w, {&c.UpperLipFrenulumShort, &c.UpperLipFrenulumWide, &c.UpperLipFrenulumLow,
                 &c.UpperLipFrenulumNormal}, N(145, 0));
    BoolList(w, {&c.LowerLipFrenulumShort, &c.LowerLipFrenulumWide, &c.LowerLipFrenulumLow,
                 &c.LowerLipFrenulumNormal}, N(146, 0));
    BoolList(w, {&c.TongueFrenulumShort, &c.TongueFrenulumWide, &c.TongueFrenulumNormal}, N(147, 0));
    w.Int(c.Tongue, 148);
    w.Int(c.Vestibule, 149);
    BoolList(w, {&c.MucosaHyperaemic, &c.MucosaOedematous, &c.MucosaHypertrophied, &c.MucosaAphthae,
                 &c.MucosaUlcers, &c.MucosaAngularCheilitis, &c.MucosaNormal}, N(150));
    w.Int(c.OcclusionPeriod, 157);
    w.Int(c.OralHygiene, 158);
    // Run 6: the tooth anomaly table, column by column.
    for (int column = 0; column < 16; ++column) {
        for (int row = 0; row < 12; ++row) {
            w.Int(c.ToothAnomalies[row][column], 159 + row);
        }
    }
    // Run 7: the first copy of five X-ray fields (the second copy, below, wins).
    w.Date(c.OpgDate, 171);
    // The reader fills these fields here and overwrites them in run 10; the writer stores the same
    // values in both places. The date before it used 171 to 173.
    w.Int(c.OpgAge, 174);
    w.Date(c.LateralCephDate, 175);
    w.Int(c.LateralCephAge, 174);
    // Elements 47 to 52 log 175 to 180 here and 336 to 341 in run 10. 175 to 177 also stand for
    // the date just above and for the frontal date of version 3.
    CephValues(w, c.LateralCephValues, 47, 52, N(175));
    // Run 8: the dental formula, tooth by tooth.
    for (int t = 0; t < RusianCardData::kFormulaTeeth; ++t) {
        // One text for all entries of a tooth, "180.1" for t = 0. How many entries follow depends
        // on the tooth and is not stored, so ToothEntryCount is part of the file format.
        const std::string number = "180." + std::to_string(t + 1);
        Texts(w, c.DentalFormula[static_cast<size_t>(t)], 0, static_cast<size_t>(RusianCardData::ToothEntryCount(t)),
              N(number.c_str()));
    }
    // Run 9: dental rows and occlusion.
    Floats(w, c.ArchSizes, 0, 12, N(181));
    w.Bool(c.SpareFlag1, 193);
    IntList(w, {&c.ArchFormUpper, &c.ArchFormLower}, N(194));
    w.Bool(c.NeighbourContactNormal, 196);
    w.Bool(c.DiastemaUpper, 197);
    w.Float(c.DiastemaUpperMm, 198);
    w.Bool(c.DiastemaLower, 199);
    w.Float(c.DiastemaLowerMm, 200);
    BoolList(w, {&c.Tremas, &c.TremasUpper, &c.TremasLower}, N(201));
    w.Bool(c.Crowding, 204);
    Bools(w, c.CrowdingCell, 0, 6, N(205));
    BoolList(w, {&c.SequenceKept, &c.SequenceBroken}, N(211));
    w.Text(c.SequenceBrokenText, 213);
    BoolList(w, {&c.SymmetryKept, &c.SymmetryBroken}, N(214));
    w.Text(c.SymmetryBrokenText, 216);
    Bools(w, c.SpareSection2.flags, 0, 6, N(217));
    IntList(w, {&c.SpareSection2.numbers[0], &c.SpareSection2.numbers[1]}, N(223));
    // The decimal numbers fit the fields of version 3 between 224 and 225, so the later fields
    // have the same numbers in every version.
    if (version >= 3) {
        w.Bool(c.AnteriorSagittalNormal, "224.1");
        w.Bool(c.SagittalIncisalDisocclusion, "224.2");
        w.Float(c.SagittalIncisalDisocclusionMm, "224.3");
        w.Bool(c.ReverseIncisalOcclusion, "224.4");
        w.Bool(c.ReverseIncisalDisocclusion, "224.5");
        w.Float(c.ReverseIncisalDisocclusionMm, "224.6");
    }
    Bools(w, c.SpareSection3, 0, 6, N(225));
    if (version >= 3) {
        w.Bool(c.LateralSagittalNormal, "230.1");
        w.Bool(c.DistalOcclusionRight, "230.2");
        w.Bool(c.DistalOcclusionLeft, "230.3");
        w.Bool(c.MesialOcclusionRight, "230.4");
        w.Bool(c.MesialOcclusionLeft, "230.5");
    }
    // The six stored-only values as the chunk orders them: flag, number, flag, flag,
    // number, flag.
    w.Bool(c.SpareSection4.flags[0], 231);
    w.Int(c.SpareSection4.numbers[0], 232);
    Bools(w, c.SpareSection4.flags, 1, 2, N(233));
    w.Int(c.SpareSection4.numbers[1], 235);
    w.Bool(c.SpareSection4.flags[3], 236);
    // Vertical, anterior: the normal flag comes last.
    w.Bool(c.VerticalIncisalDisocclusion, 237);
    IntList(w, {&c.VerticalGapMm, &c.VerticalGapTeeth}, N(238));
    BoolList(w, {&c.DirectIncisalOcclusion, &c.DeepIncisalOcclusion, &c.DeepOverlapOverHalf,
                 &c.DeepOverlapOverThird, &c.DeepIncisalDisocclusion, &c.TraumaticOcclusion}, N(240));
    w.Bool(c.VerticalAnteriorNormal, 246);
    BoolList(w, {&c.LateralDisocclusion, &c.LateralDisocclusionRight}, N(247));
    BoolList(w, {&c.LateralDisocclusionLeft, &c.VerticalLateralNormal}, N(249));
    BoolList(w, {&c.CentreShift, &c.CentreShiftNormal, &c.CentreShiftUpperRight, &c.CentreShiftUpperLeft,
                 &c.CentreShiftLowerRight, &c.CentreShiftLowerLeft}, N(251));
    IntList(w, {&c.CentreShiftUpperMm, &c.CentreShiftLowerMm}, N(257));
    // The cross-bite group flag has no place here: it goes in the companion chunk.
    BoolList(w, {&c.CrossBiteRightPalatal, &c.CrossBiteRightLingual, &c.CrossBiteRightVestibularUpper,
                 &c.CrossBiteRightVestibularLower, &c.CrossBiteLeftPalatal, &c.CrossBiteLeftLingual,
                 &c.CrossBiteLeftVestibularUpper, &c.CrossBiteLeftVestibularLower}, N(259));
    // Run 10: X-ray.
    w.Date(c.OpgDate, 267);
    w.Int(c.OpgAge, 270);
    BoolList(w, {&c.JawAsymmetryUpper, &c.JawAsymmetryLower, &c.JawAsymmetryTmj, &c.JawAsymmetryNone}, N(271));
    BoolList(w, {&c.CleftNone, &c.CleftAlveolar, &c.CleftPalate, &c.CleftRight, &c.CleftLeft, &c.CleftBilateral},
             N(275));
    w.Bool(c.BoneDestructionNone, 281);
    w.Text(c.BoneDestructionTeeth, 282);
    w.Bool(c.SeptaAtrophyNone, 283);
    w.Text(c.SeptaAtrophyTeeth, 284);
    w.Date(c.LateralCephDate, 285);
    w.Int(c.LateralCephAge, 288);
    // From here to element 52 the number is 289 plus the element: 0 is 289, 35 is 324, 36 is 325
    // and 52 is 341. The split into several calls does not alter the order or the numbers.
    CephValues(w, c.LateralCephValues, 0, 35, N(289));
    CephValues(w, c.LateralCephValues, 36, 38, N(325));
    CephValues(w, c.LateralCephValues, 39, 40, N(328));
    CephValues(w, c.LateralCephValues, 41, 43, N(330));
    CephValues(w, c.LateralCephValues, 44, 45, N(333));
    CephValues(w, c.LateralCephValues, 46, 46, N(335));
    CephValues(w, c.LateralCephValues, 47, 52, N(336));
    // Elements 53 to 58 are present from version 2 on and share one fixed text. Element 59 then
    // takes 342, directly after the 341 of element 52.
    if (version >= 2) {
        CephValues(w, c.LateralCephValues, 53, 58, N("342_moreceph"));
    }
    CephValues(w, c.LateralCephValues, 59, 71, N(342));
    if (version >= 3) {
        w.Date(c.FrontalCephDate, 175);
    }
    // Run 11: functional tests.
    w.Int(c.EschlerBittnerProfile, 355);
    IntList(w, {&c.BackwardShiftPossible, &c.CentreLineOnOpening}, N(356));
    w.Int(c.LipClosureTest, 358);
    w.Float(c.IncisorGapMaxOpening, 359);
    w.Float(c.IncisorGapRest, 360);
    // Step 0 again: all 96 texts log 370.
    Texts(w, c.SpareTexts1, 0, 96, N(370, 0));
    Texts(w, c.SpareTexts2, 0, 18, N(387));
    // Run 12: dates and texts before the conclusions.
    for (int i = 0; i < 6; ++i) {
        // Three numbers per date: the first uses 405 to 407, the sixth 420 to 422, and the texts
        // below start at 423.
        w.Date(c.SpareDates[static_cast<size_t>(i)], 405 + 3 * i);
    }
    Texts(w, c.SpareTexts3, 0, 72, N(423));
    // Run 13: additional methods, diagnosis, treatment plan, consent.
    TextList(w, {&c.AdditionalExaminations, &c.SpareText2, &c.ClinicalDiagnosisMain, &c.SpareText3,
                 &c.ClinicalDiagnosisConcomitant, &c.SpareText4}, N(495));
    w.Int(c.ClinicalDiagnosisCode, 501);
    w.Text(c.SpareText5, 502);
    w.Text(c.TreatmentPlan, 503);
    w.DateTime(c.ConsentDateTime, 504);
    BoolList(w, {&c.ConsentGiven, &c.ConsentRefused}, N(509, 0));
    // Run 14: diary.
    Bools(w, c.DiaryDocumentation, 0, 3, N(510));
    // The 48 diary flags are not stored in array order: 0 to 2, then 36 to 38, 3 to 35 and 39 to
    // 47. The numbers run on without a gap from 510 to 557.
    Bools(w, c.DiaryDocumentation, 36, 3, N(513));
    Bools(w, c.DiaryDocumentation, 3, 33, N(516));
    Bools(w, c.DiaryDocumentation, 39, 9, N(549));
    Texts(w, c.SpareTexts4, 0, 20, N(284, 0));
    // Run 15: fill date.
    if (version >= 3) {
        w.Date(c.FillDate, 5);
    }
}

// The writer walks a copy-free const record through the same template.
void WalkCardForWriting(CardWriter& w, const RusianCardData& c)
{
    // The const_cast is needed because the template takes a record that the reader can fill.
    // CardWriter takes its values by value or const reference and changes none. The 3 must agree
    // with the version that LoadRusianData derives from RusianData_WRITTEN.
    WalkCard(w, const_cast<RusianCardData&>(c), 3);
}

} // namespace

// Returns a pointer that the study keeps owning, or null when there is neither a model of this
// read nor a working model. Both card loaders use it, so the companion chunk reaches the same
// record.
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
    // Compares by order, not equality, so the chunk ids must rise with the version. Any id from
    // RusianData_1B13 upwards is read as version 3.
    const int version = id >= ChunkId::RusianData_1B13 ? 3 : (id >= ChunkId::RusianData_1B11 ? 2 : 1);
    // The new record replaces the old one before anything is read.
    model->rusianCard = std::make_unique<RusianCardData>();
    // After a failed read the record stays in the model with the fields read up to that point.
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
    // The record is created by LoadRusianData, so the card chunk has to come first. Without it
    // this chunk is ignored and the load continues.
    if (model == nullptr || !model->rusianCard) {
        return true;
    }
    RusianCardData& card = *model->rusianCard;
    // One byte per member, in the order SaveRusianData writes them.
    bool* values[2] = {&card.CrossBite, &card.PastDiseasePeriodontopathy};
    for (bool* value : values) {
        uint8_t byte = 0;
        // A shorter chunk is accepted: with a single byte CrossBite is set and the other member
        // keeps its value.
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
    // The medical card stays out of a stripped save.
    if (flags.strippedSave) {
        return true;
    }
    // Only the card of the first model is saved. Having none is no error: nothing is written and
    // the save goes on.
    if (models.empty() || !models.front() || !models.front()->rusianCard) {
        return true;
    }
    const RusianCardData& card = *models.front()->rusianCard;
    // First pass, without a writer: it yields the exact payload length that BeginChunk needs.
    CardWriter counter(nullptr);
    WalkCardForWriting(counter, card);
    if (!writer.BeginChunk(ChunkId::RusianData_WRITTEN, counter.Length())) {
        return false;
    }
    // Second pass over the same record, this time with output. The card must not change between
    // the two.
    CardWriter payload(&writer);
    WalkCardForWriting(payload, card);
    if (!writer.EndChunk()) {
        return false;
    }
    // The two members the card chunk has no place for.
    return writer.BeginChunk(ChunkId::RusianDataExtra, 2) && writer.WriteBool(card.CrossBite)
        && writer.WriteBool(card.PastDiseasePeriodontopathy) && writer.EndChunk();
}

} // namespace Studies
} // namespace Vreo

#include "studies/studykeptframing.h"

#include "studies/studychunkids.h"

namespace Vreo {
namespace Studies {

using namespace ChunkId;

namespace {

// Walks a payload field by field, each field only while the chunk has bytes left (the
// rule of the bounded readers; a shorter, older payload simply ends early), copying the
// bytes it passes.
class Walk
{
public:
    Walk(StudyChunkReader& chunk, std::vector<uint8_t>& out) : m_chunk(chunk), m_out(out) {}

    bool More() const { return m_ok && m_chunk.Remaining() != 0; }
    bool Ok() const { return m_ok; }

    void Fixed(uint64_t size)
    {
        if (More()) {
            m_ok = m_chunk.CopyBytes(m_out, size);
        }
    }
    void Text(int count = 1)
    {
        for (int i = 0; i < count && More(); ++i) {
            m_ok = m_chunk.CopyWString(m_out);
        }
    }
    uint32_t U32()
    {
        uint32_t value = 0;
        if (More()) {
            m_ok = m_chunk.CopyU32(m_out, value);
        }
        return value;
    }
    // u32 byte count, then the bytes.
    void Block()
    {
        const uint32_t size = U32();
        Fixed(size);
    }
    uint64_t Remaining() const { return m_chunk.Remaining(); }
    // The bytes after the last field the walk knows.
    void Rest()
    {
        if (m_ok) {
            m_ok = m_chunk.CopyBytes(m_out, m_chunk.Remaining());
        }
    }

private:
    StudyChunkReader& m_chunk;
    std::vector<uint8_t>& m_out;
    bool m_ok = true;
};

// Tooth index (or type code), then the appliance settings block up to and with its two
// catalogue texts.
void ApplianceSettings(Walk& w, bool oldestForm)
{
    // Rows 1 to 28 of the block: 444 bytes; the oldest form lacks rows 5 to 9 (93 bytes).
    w.Fixed(4 + (oldestForm ? 351 : 444));
    w.Text(2);
}

void Implant(Walk& w, uint32_t subVersion)
{
    const bool current = subVersion == 9;
    const auto has = [&](uint32_t from) { return current || subVersion >= from; };
    w.Text();                              // name
    w.Fixed(1 + 4 + 128 + 12);             // visible, colour, matrix, rotation centre
    w.Fixed((has(4) ? 5 : 0) + (has(5) ? 1 : 0) + (has(8) ? 4 : 0));
    if (has(2)) {
        w.Text(2); // producer, line
    }
    w.Text(); // definition name
    if (has(2)) {
        w.Fixed(4); // definition colour
    }
    if (current) {
        w.Fixed(8); // bone-level offset
    }
    const uint32_t layers = w.U32();
    for (uint32_t i = 0; i < layers && w.More(); ++i) {
        const uint32_t key = w.U32();
        w.Fixed(4 + 8);
        w.Fixed(8 * static_cast<uint64_t>(w.U32()));
        w.Fixed(8 * static_cast<uint64_t>(w.U32()));
        if (has(6)) {
            w.Fixed(16);
        }
        if (has(7)) {
            w.Fixed(9 + (key == 9 ? 5 : 0));
        }
        if (has(3)) {
            w.Text(); // file name
            const uint32_t meshSize = w.U32();
            const uint32_t compressed = w.U32();
            if (meshSize != 0) {
                w.Fixed(compressed);
            }
        }
    }
}

// The medical card: every field of every version, in file order, up to the diary texts
// (the fill date of version 3 follows them).
enum class K { I32, Float, Bool, Date, DateTime, Text, Picture };
struct CardRow
{
    K kind;
    int count;
    int version; // the first version (1 to 3) that has it
};
const CardRow kCardRows[] = {
    {K::Text, 1, 1}, // 1 `FirstName`
    {K::Text, 1, 1}, // 2 `Surname`
    {K::Text, 1, 1}, // 3 `Patronymic`
    {K::I32, 1, 1}, // 4 `Sex`
    {K::Date, 1, 1}, // 5 `BirthDate`
    {K::Text, 1, 1}, // 6 `RegistrationPlace`
    {K::Text, 7, 1}, // 7 `RegistrationAddress` [0..6]
    {K::I32, 1, 1}, // 8 `Locality`
    {K::I32, 1, 1}, // 9 `MaritalStatus`
    {K::I32, 1, 1}, // 10 `Education`
    {K::I32, 1, 1}, // 11 `Employment`
    {K::Text, 1, 1}, // 12 `Workplace`
    {K::Text, 1, 1}, // 13 `PolicySeries`
    {K::Text, 1, 1}, // 14 `PolicyNumber`
    {K::Text, 1, 1}, // 15 `Snils`
    {K::Text, 1, 1}, // 16 `InsurerName`
    {K::Text, 3, 1}, // 17 `IdDocument` [0..2]
    {K::I32, 1, 1}, // 18 `PaymentKind`
    {K::Text, 1, 1}, // 19 `BenefitCode`
    {K::Text, 1, 1}, // 20 `BenefitNote`
    {K::I32, 1, 1}, // 21 `BenefitValue`
    {K::Bool, 1, 1}, // 22 `HasReferralDiagnosis`
    {K::Text, 1, 1}, // 23 `ReferralMainDiagnosis`
    {K::Text, 1, 1}, // 24 `ReferralComplication`
    {K::I32, 1, 1}, // 25 `ReferralIcdCode`
    {K::Bool, 1, 1}, // 26 `AestheticComplaint`
    {K::Bool, 1, 1}, // 27 `MorphologicalComplaint`
    {K::Bool, 6, 1}, // 28 `FunctionalComplaints` [0..5]
    {K::Bool, 5, 1}, // 29 `FunctionalComplaints2` [0..4]
    {K::Text, 1, 1}, // 30 `FunctionalComplaintsNote2`
    {K::Text, 1, 1}, // 31 `FunctionalComplaintsNote`
    {K::I32, 1, 1}, // 32 `MotherHealthTrimester`
    {K::I32, 1, 1}, // 33 `BirthTerm`
    {K::I32, 1, 1}, // 34 `FeedingKind`
    {K::I32, 1, 1}, // 35 `FeedingValue`
    {K::I32, 1, 1}, // 36 `FirstTeethAge`
    {K::I32, 1, 1}, // 37 `FrontTeethChangeAge`
    {K::Bool, 6, 1}, // 38 `BadHabits` [0..5]
    {K::Bool, 5, 1}, // 39 `FamilyAnomalies` [0..4]
    {K::Bool, 1, 1}, // 40 `HasPastDiseases`
    {K::Bool, 13, 1}, // 41 `PastDiseases` [0..12]
    {K::Text, 1, 3}, // 42 `AllergyNote`
    {K::Bool, 6, 1}, // 43 `OtherDiseases` [0..5]
    {K::Bool, 1, 1}, // 44 `HasOtherDisease`
    {K::Text, 1, 1}, // 45 `OtherDiseaseNote`
    {K::Bool, 1, 1}, // 46 `HadTreatment`
    {K::I32, 1, 1}, // 47 `TreatmentDuration`
    {K::I32, 1, 1}, // 48 `ApplianceKind`
    {K::I32, 1, 1}, // 49 `AnamnesisAnswers` [0]
    {K::Text, 1, 1}, // 50 `AnamnesisNotes` [0]
    {K::I32, 1, 1}, // 51 `AnamnesisAnswers` [1]
    {K::Text, 1, 1}, // 52 `AnamnesisNotes` [1]
    {K::I32, 2, 1}, // 53 `AnamnesisAnswers` [2..3]
    {K::Text, 1, 1}, // 54 `AnamnesisNotes` [2]
    {K::I32, 2, 1}, // 55 `AnamnesisAnswers` [4..5]
    {K::Text, 1, 1}, // 56 `AnamnesisNotes` [3]
    {K::I32, 1, 1}, // 57 `AnamnesisAnswers` [6]
    {K::Text, 1, 1}, // 58 `AnamnesisNotes` [4]
    {K::I32, 10, 1}, // 59 `AnamnesisAnswers` [7..16]
    {K::Text, 1, 1}, // 60 `AnamnesisNotes` [5]
    {K::I32, 1, 1}, // 61 `AnamnesisAnswers` [17]
    {K::Text, 1, 1}, // 62 `AnamnesisNotes` [6]
    {K::I32, 1, 1}, // 63 `AnamnesisAnswers` [18]
    {K::Text, 1, 1}, // 64 `AnamnesisNotes` [7]
    {K::I32, 4, 1}, // 65 `AnamnesisAnswers` [19..22]
    {K::Text, 1, 1}, // 66 `AnamnesisNotes` [8]
    {K::I32, 3, 1}, // 67 `AnamnesisAnswers` [23..25]
    {K::Text, 1, 1}, // 68 `AnamnesisNotes` [9]
    {K::Picture, 1, 1}, // 69 `FacePhoto`
    {K::I32, 1, 1}, // 70 `FaceWidth`
    {K::I32, 3, 1}, // 71 `FaceHeights` [0..2]
    {K::I32, 1, 1}, // 72 `FaceSymmetric`
    {K::I32, 1, 1}, // 73 `ChinShift`
    {K::I32, 1, 1}, // 74 `SupramentalFold`
    {K::I32, 1, 1}, // 75 `LipsClosed`
    {K::I32, 1, 1}, // 76 `GummySmile`
    {K::Picture, 1, 1}, // 77 `ProfilePhoto`
    {K::I32, 1, 1}, // 78 `ProfileType`
    {K::I32, 1, 1}, // 79 `UpperLipPosition`
    {K::I32, 1, 1}, // 80 `LowerLipPosition`
    {K::I32, 1, 1}, // 81 `ChinPosition`
    {K::Bool, 4, 1}, // 82 `UpperLipFrenum` [0..3]
    {K::Bool, 4, 1}, // 83 `LowerLipFrenum` [0..3]
    {K::Bool, 3, 1}, // 84 `TongueFrenum` [0..2]
    {K::I32, 1, 1}, // 85 `Tongue`
    {K::I32, 1, 1}, // 86 `Vestibule`
    {K::Bool, 7, 1}, // 87 `Mucosa` [0..6]
    {K::I32, 1, 1}, // 88 `OcclusionStage`
    {K::I32, 1, 1}, // 89 `Hygiene`
    {K::I32, 192, 1}, // 90 `ToothAnomalyTable` [12][16]
    {K::Date, 1, 1}, // 91 `PanoramicDate`
    {K::I32, 1, 1}, // 92 `PanoramicAge`
    {K::Date, 1, 1}, // 93 `LateralCephDate`
    {K::I32, 1, 1}, // 94 `LateralCephAge`
    {K::Bool, 6, 1}, // 95 `LateralCephMarksC` [0..5]
    {K::Text, 260, 1}, // 96 `ToothFormula` (52 teeth)
    {K::Float, 12, 1}, // 97 `ArchSizes` [0..11]
    {K::Bool, 1, 1}, // 98 `ArchFormFlag`
    {K::I32, 2, 1}, // 99 `ArchForms` [0..1]
    {K::Bool, 1, 1}, // 100 `ContactsCorrect`
    {K::Bool, 1, 1}, // 101 `UpperDiastema`
    {K::Float, 1, 1}, // 102 `UpperDiastemaWidth`
    {K::Bool, 1, 1}, // 103 `LowerDiastema`
    {K::Float, 1, 1}, // 104 `LowerDiastemaWidth`
    {K::Bool, 3, 1}, // 105 `Tremas` [0..2]
    {K::Bool, 7, 1}, // 106 `Crowding` [0..6]
    {K::Bool, 2, 1}, // 107 `SequenceKept` [0..1]
    {K::Text, 1, 1}, // 108 `SequenceNote`
    {K::Bool, 2, 1}, // 109 `SymmetryKept` [0..1]
    {K::Text, 1, 1}, // 110 `SymmetryNote`
    {K::Bool, 6, 1}, // 111 `SagittalBoxes` [0..5]
    {K::I32, 2, 1}, // 112 `SagittalValues` [0..1]
    {K::Bool, 2, 3}, // 113 `IncisorSagittal` [0..1]
    {K::Float, 1, 3}, // 114 `IncisorSagittalGap`
    {K::Bool, 2, 3}, // 115 `ReverseIncisor` [0..1]
    {K::Float, 1, 3}, // 116 `ReverseIncisorGap`
    {K::Bool, 6, 1}, // 117 `LateralSagittal` [0..5]
    {K::Bool, 5, 3}, // 118 `LateralSagittal` [6..10]
    {K::Bool, 1, 1}, // 119 `VerticalMarks` [0]
    {K::I32, 1, 1}, // 120 `VerticalValues` [0]
    {K::Bool, 2, 1}, // 121 `VerticalMarks` [1..2]
    {K::I32, 1, 1}, // 122 `VerticalValues` [1]
    {K::Bool, 1, 1}, // 123 `VerticalMarks` [3]
    {K::Bool, 1, 1}, // 124 `AnteriorDisocclusion`
    {K::I32, 2, 1}, // 125 `AnteriorVerticalGap` [0..1]
    {K::Bool, 6, 1}, // 126 `AnteriorVerticalBoxes` [0..5]
    {K::Bool, 1, 1}, // 127 `AnteriorVerticalNormal`
    {K::Bool, 2, 1}, // 128 `LateralVertical` [2..3]
    {K::Bool, 2, 1}, // 129 `LateralVertical` [0..1]
    {K::Bool, 6, 1}, // 130 `CentreShift` [0..5]
    {K::I32, 2, 1}, // 131 `CentreShiftMm` [0..1]
    {K::Bool, 8, 1}, // 132 `LateralTransverse` [0..7]
    {K::Date, 1, 1}, // 133 `PanoramicDate`
    {K::I32, 1, 1}, // 134 `PanoramicAge`
    {K::Bool, 4, 1}, // 135 `JawAsymmetry` [0..3]
    {K::Bool, 6, 1}, // 136 `Cleft` [0..5]
    {K::Bool, 1, 1}, // 137 `BoneDestruction`
    {K::Text, 1, 1}, // 138 `BoneDestructionTeeth`
    {K::Bool, 1, 1}, // 139 `SeptaAtrophy`
    {K::Text, 1, 1}, // 140 `SeptaAtrophyTeeth`
    {K::Date, 1, 1}, // 141 `LateralCephDate`
    {K::I32, 1, 1}, // 142 `LateralCephAge`
    {K::Float, 36, 1}, // 143 `LateralCephValues` [0..35]
    {K::Bool, 3, 1}, // 144 `LateralCephMarksA` [0..2]
    {K::Float, 2, 1}, // 145 `LateralCephPairA` [0..1]
    {K::Bool, 3, 1}, // 146 `LateralCephMarksB` [0..2]
    {K::Float, 2, 1}, // 147 `LateralCephPairB` [0..1]
    {K::Float, 1, 1}, // 148 `LateralCephValueC`
    {K::Bool, 6, 1}, // 149 `LateralCephMarksC` [0..5]
    {K::Float, 6, 2}, // 150 `LateralCephExtraValues` [0..5]
    {K::Float, 13, 1}, // 151 `LateralCephMoreValues` [0..12]
    {K::Date, 1, 3}, // 152 `FrontalCephDate`
    {K::I32, 1, 1}, // 153 `EschlerBittnerTest`
    {K::I32, 2, 1}, // 154 `IlyinaMarkosyanTests` [0..1]
    {K::I32, 1, 1}, // 155 `LipsTest`
    {K::Float, 2, 1}, // 156 `VerticalGapTest` [0..1]
    {K::Text, 114, 1}, // 157 `FunctionalTexts` [0..113]
    {K::Date, 6, 1}, // 158 `AdditionalDates` [0..5]
    {K::Text, 72, 1}, // 159 `AdditionalTexts` [0..71]
    {K::Text, 6, 1}, // 160 `ConclusionTexts` [0..5]
    {K::I32, 1, 1}, // 161 `DiagnosisChoice`
    {K::Text, 1, 1}, // 162 `ConsentNote`
    {K::Text, 1, 1}, // 163 `TreatmentPlan`
    {K::DateTime, 1, 1}, // 164 `ConsentDateTime`
    {K::Bool, 2, 1}, // 165 `ConsentAnswer` [0..1]
    {K::Bool, 3, 1}, // 166 `DiaryMarks` [0..2]
    {K::Bool, 3, 1}, // 167 `DiaryMarks` [36..38]
    {K::Bool, 33, 1}, // 168 `DiaryMarks` [3..35]
    {K::Bool, 9, 1}, // 169 `DiaryMarks` [39..47]
    {K::Text, 20, 1}, // 170 `DiaryTexts` [0..19]
};

void Card(Walk& w, uint32_t id)
{
    const int version = id >= RusianData_1B13 ? 3 : (id >= RusianData_1B11 ? 2 : 1);
    for (const CardRow& row : kCardRows) {
        if (row.version > version) {
            continue;
        }
        switch (row.kind) {
        case K::Text:
            w.Text(row.count);
            break;
        case K::Picture:
            w.Block();
            break;
        case K::Bool:
            w.Fixed(static_cast<uint64_t>(row.count));
            break;
        case K::Date:
            w.Fixed(12 * static_cast<uint64_t>(row.count));
            break;
        case K::DateTime:
            w.Fixed(24 * static_cast<uint64_t>(row.count));
            break;
        default:
            w.Fixed(4 * static_cast<uint64_t>(row.count));
            break;
        }
    }
}

// A list: u32 count, then count entries.
template <typename Entry>
void List(Walk& w, Entry entry)
{
    const uint32_t count = w.U32();
    for (uint32_t i = 0; i < count && w.More(); ++i) {
        entry();
    }
}

// Walks the payload up to its last text; false when the payload cannot be told apart (a
// text longer than the nested chunk that holds it). A family without texts walks nothing.
bool WalkTexts(Walk& w, uint32_t id, uint32_t length)
{
    switch (id) {
    case GEOMETRYOBJECT_SURGERY:
        w.Fixed(1 + 4 + 4); // visible, type code, colour
        w.Text();
        return true;
    case GUIDELINE:
        w.Text();
        return true;
    case MACROPROGRAM:
        w.Text();
        // Items to the end of the chunk: a nested measurement chunk, then 30 bytes.
        while (w.More()) {
            const uint32_t nestedId = w.U32();
            const uint32_t nestedLength = w.U32();
            const uint64_t before = w.Remaining();
            if (nestedId == POINT_TO_POINT_MEASUREMENT || nestedId == ANGLE_MEASUREMENT
                || nestedId == OVERJET_MEASUREMENT || nestedId == OVERBITE_MEASUREMENT) {
                w.Text();
            }
            const uint64_t used = before - w.Remaining();
            if (used > nestedLength) {
                return false; // the name runs past the nested chunk
            }
            w.Fixed(nestedLength - used);
            w.Fixed(30);
        }
        return true;
    case CEPHALOMETRY_1100:
    case CEPHALOMETRY_1101:
        w.Fixed(4);
        w.Text();
        return true;
    case CEFALOMETRYPOINT_1200:
    case CEFALOMETRYPOINT_1201:
    case CEFALOMETRYPOINT_1202:
        w.Fixed(4);
        w.Text(2);
        if (id != CEFALOMETRYPOINT_1200) {
            w.Fixed(4 * 3 + 12 + 1 + 4 * 3);
            w.Text(); // description
        }
        return true;
    case CEFALOMETRYPOINT_1300:
    case CEFALOMETRYPOINT_1301:
    case CEFALOMETRYPOINT_1400:
    case CEFALOMETRYPOINT_1401:
        w.Fixed(4);
        w.Text(2);
        return true;
    case CEPHALOMETRY_HELP_LINE:
        w.Fixed(26);
        w.Text();
        return true;
    case CephalometryDiagnosisField:
        List(w, [&] {
            w.Fixed(4);
            w.Text();
        });
        return true;
    case LAB_BRACKET_958:
    case LAB_BRACKET_959:
    case LAB_BRACKET_95A:
    case LAB_BRACKET_1020:
    case LAB_BRACKET_1021:
    case MOTION:
        ApplianceSettings(w, id == LAB_BRACKET_958);
        return true;
    case LAB_BRACKET_2502:
    case LAB_BRACKET_2510:
    case LAB_BRACKET_2511: {
        const int32_t count = static_cast<int32_t>(w.U32());
        if (count > 0 && length < 100) {
            return true; // skipped whole by its reader
        }
        const uint64_t trailing = (id >= LAB_BRACKET_2510 ? 1 : 0) + (id >= LAB_BRACKET_2511 ? 1 : 0);
        for (int32_t i = 0; i < count && w.More(); ++i) {
            ApplianceSettings(w, false);
            w.Fixed(531 - 444 + trailing);
        }
        return true;
    }
    case IMPLANT_F01:
    case IMPLANT_F02:
    case IMPLANT_F03:
    case IMPLANT_F04:
    case IMPLANT_F05:
    case IMPLANT_F06:
    case IMPLANT_F07:
    case IMPLANT_F08:
    case IMPLANT_F09:
        Implant(w, id & 0xF);
        return true;
    case LAYER_CONTAINER_FILES:
        List(w, [&] { w.Text(); });
        return true;
    case Interview_1B30:
    case Interview_1B32:
        w.Text();
        w.Fixed(id == Interview_1B32 ? 16 : 12);
        List(w, [&] { w.Text(id == Interview_1B32 ? 3 : 2); });
        return true;
    case DoctorInterview_1B50:
    case DoctorInterview_1B51:
    case DoctorInterview_1B52:
    case DoctorInterview_1B53:
        w.Text();         // name
        w.Fixed(12 + 8);  // date, values A and B
        w.Text();         // text 1
        w.Fixed(128);     // tooth values 1
        for (int i = 0; i < 4; ++i) {
            w.Fixed(4); // choices 1 to 4 with texts 2 to 5
            w.Text();
        }
        w.Fixed(4 + 4);   // choices 5 and 6
        w.Text();         // text 7
        w.Fixed(4 + 12);  // choice 7, values C to E
        w.Text();         // text 9
        w.Fixed(4);       // choice 8
        w.Text();         // text 10
        if (id >= DoctorInterview_1B51) {
            w.Text(2); // texts 6 and 8
        }
        if (id >= DoctorInterview_1B52) {
            w.Fixed(4);
            w.Text(); // text 11
            w.Fixed(4);
            w.Text(); // text 12
            w.Fixed(8 + 128 + 16);
            w.Text(); // text 13
        }
        return true;
    case DoctorInterview_1C50:
    case DoctorInterview_1C51: {
        const auto entries = [&] {
            List(w, [&] {
                w.Text(2);
                w.Fixed(4);
            });
        };
        w.Text();
        w.Fixed(12);
        w.Text();
        w.Fixed(4);
        w.Text();
        w.Fixed(128);
        w.Text(2);
        w.Fixed(4);
        w.Text();
        entries();
        entries();
        w.Text();
        entries();
        w.Text(2);
        w.Fixed(4);
        w.Text(2);
        return true;
    }
    case Diagnostics_1D50:
    case Diagnostics_1D51:
        w.Text(id == Diagnostics_1D51 ? 2 : 1);
        return true;
    case ZerbisData:
        w.Text(8);
        return true;
    case RusianData_1B10:
    case RusianData_1B11:
    case RusianData_1B13:
        Card(w, id);
        return true;
    default:
        return true;
    }
}

} // namespace

KeptChunkFraming KeptChunkFramingOf(uint32_t id)
{
    // Every family that carries texts has its reader now: what is kept is of no family,
    // and its length is all that tells where it ends.
    (void)id;
    return KeptChunkFraming::Length;
}

KeptChunkFrame FrameKeptChunkByTexts(StudyChunkReader& chunk, std::vector<uint8_t>& payload)
{
    payload.clear();
    Walk walk(chunk, payload);
    if (!WalkTexts(walk, chunk.Id(), chunk.Length()) && walk.Ok()) {
        return KeptChunkFrame::Unframed;
    }
    walk.Rest();
    if (walk.Ok()) {
        return KeptChunkFrame::Framed;
    }
    switch (chunk.GetStatus()) {
    case StudyFileReader::Status::MemoryError:
        return KeptChunkFrame::MemoryError;
    case StudyFileReader::Status::EndOfStream:
        return KeptChunkFrame::FileEnds;
    default:
        return KeptChunkFrame::Unframed;
    }
}

} // namespace Studies
} // namespace Vreo

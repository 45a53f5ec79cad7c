/*
 * Answers the queries about one bracket set, which has a single torque variant, 0, for each
 * bracket tooth. The constructor composes the texts for all teeth once, and the text getters
 * afterwards only return pointers into them. Geometry queries and drawing go to the tooth's
 * BracketToothData block, so the tables must be loaded before they are used. A tooth or torque
 * outside the set gives a count of 0, a fixed text or number, or no action at all.
 */
#include "setlibraries/brivant.h"

#include "setlibraries/brackettoothdata.h"

namespace SetLibraries {

namespace {

// Torque value in degrees of each tooth 1 to 7 of a quadrant, upper then lower.
const float kUpperTorque[7] = {12.0f, 8.0f, 0.0f, -7.0f, -7.0f, -14.0f, -14.0f};
const float kLowerTorque[7] = {-1.0f, -1.0f, -11.0f, -17.0f, -22.0f, -30.0f, -30.0f};
const char* const kUpperTorkName[7] = {"ROTH +12", "ROTH +8", "ROTH HK -2", "ROTH -7", "ROTH -7", "-14", "-10"};
const char* const kLowerTorkName[7] = {"ROTH -1", "ROTH -1", "ROTH HK -11", "ROTH -17", "ROTH -22", "-25", "-25"};
// By the tooth's place in its quadrant.
const float kDistanceToEdge[7] = {4.5f, 4.0f, 4.5f, 4.0f, 3.5f, 2.5f, 2.0f};

const char kKitCatalogNr[] = "350-0522 Roth.022 5-5 Hk 3-5";
const char kKitInfo[] = "Pembra steel brackets Roth .022 slot arch 5-5";

// Quadrants 0 and 1, the indices 0 to 15, are the upper jaw. The tooth must already have passed
// IsBracketTooth, since 32 would count as lower.
bool Upper(int tooth) { return tooth < 16; }

const char* JawName(int tooth) { return Upper(tooth) ? "upper" : "lower"; }

// FDI quadrants 1 and 4 are the patient's right.
const char* SideName(int tooth) { return tooth < 8 || tooth >= 24 ? "right" : "left"; }

} // namespace

Brivant::Brivant()
{
    Name = "Pembra Roth 22";
    for (int tooth = 0; tooth < 32; ++tooth) {
        if (!IsBracketTooth(tooth)) {
            continue;
        }
        // The text getters look up with the same TextPosition, so filling and reading must keep
        // using the same mapping.
        const int k = TextPosition(tooth);
        const int place = tooth % 8;
        // The two-digit FDI number: index 5 gives (0 + 1) * 10 + 5 + 1 = 16, and index 30 gives (3
        // + 1) * 10 + 6 + 1 = 47.
        const int fdi = (tooth / 8 + 1) * 10 + place + 1;
        TorkName[k] = Upper(tooth) ? kUpperTorkName[place] : kLowerTorkName[place];
        // Teeth 1 to 5 of each quadrant are sold as one kit and share its number and text. Only
        // teeth 6 and 7 go on to get their own.
        if (place < 5) {
            CatalogNr[k] = kKitCatalogNr;
            AdditionalInfo[k] = kKitInfo;
            continue;
        }
        // 100 plus the FDI number, then jaw and side: index 5 becomes 354-116UR and index 30
        // becomes 354-147LR.
        CatalogNr[k] = "354-" + std::to_string(100 + fdi) + (Upper(tooth) ? "U" : "L") + (SideName(tooth)[0] == 'r' ? "R" : "L");
        // Reads the label stored above, so TorkName must be set first. For index 5 the text below
        // becomes "Buccal tube .022 torque -14 distal 10 upper 6 right".
        const std::string torque = TorkName[k];
        if (place == 5) {
            AdditionalInfo[k] = "Buccal tube .022 torque " + torque + " distal 10 " + JawName(tooth) + " 6 " + SideName(tooth);
        } else {
            AdditionalInfo[k] = "Buccal tube .022 torque " + torque + " offset 0/6 " + JawName(tooth) + " " + SideName(tooth) + " 7";
        }
    }
    // Kept as members because the getters return their c_str(), which must outlive the call.
    UnknownBracket = "UnknownBracket";
    UnknownTork = "UnknownTork";
}

// A torque other than 0 or an index without a bracket, such as 7, draws nothing.
void Brivant::OGLR(int tooth, int torque)
{
    if (torque == 0) {
        if (BracketToothData* d = GetBracketToothData(tooth)) {
            d->Render();
        }
    }
}

// The tooth is looked up only for torque 0. Otherwise the block is null and the count is 0, the
// pattern of all the counts below.
int Brivant::GetNOCP(int tooth, int torque)
{
    const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr;
    return d != nullptr ? static_cast<int>(d->CriticalPointCount) : 0;
}

// When there is no block, x, y and z are left as they were, so the caller should ask for the count
// first.
void Brivant::GetCP(int tooth, int torque, int index, float* x, float* y, float* z)
{
    if (const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr) {
        d->GetCriticalPointAt(index, x, y, z);
    }
}

int Brivant::GetNOBP(int tooth, int torque)
{
    const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr;
    return d != nullptr ? static_cast<int>(d->VertexCount) : 0;
}

void Brivant::GetBP(int tooth, int torque, int index, float* x, float* y, float* z)
{
    if (const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr) {
        d->GetVertexAt(index, x, y, z);
    }
}

int Brivant::GetNOJP(int tooth, int torque)
{
    const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr;
    return d != nullptr ? static_cast<int>(d->JVertexCount) : 0;
}

void Brivant::GetJP(int tooth, int torque, int index, float* x, float* y, float* z)
{
    if (const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr) {
        d->GetJVertexAt(index, x, y, z);
    }
}

int Brivant::GetNOJF(int tooth, int torque)
{
    const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr;
    return d != nullptr ? static_cast<int>(d->JFaceCount) : 0;
}

void Brivant::GetJF(int tooth, int torque, int index, int* a, int* b, int* c)
{
    if (const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr) {
        d->GetJFaceAt(index, a, b, c);
    }
}

bool Brivant::IsBracketAvalible(int tooth, int torque) { return torque == 0 && IsBracketTooth(tooth); }

// Either one variant or none, so 0 is the only torque index a caller can use.
int Brivant::GetNumberOfAvalibleTorks(int tooth) { return IsBracketTooth(tooth) ? 1 : 0; }

// The torque is checked before the tooth: index 7 with torque 1 gives UnknownTork, and with torque
// 0 UnknownBracket. The catalog texts below follow the same order.
const char* Brivant::GetNameOfTork(int tooth, int torque)
{
    if (torque != 0) {
        return UnknownTork.c_str();
    }
    return IsBracketTooth(tooth) ? TorkName[TextPosition(tooth)].c_str() : UnknownBracket.c_str();
}

const char* Brivant::GetCatalogNr(int tooth, int torque)
{
    if (torque != 0) {
        return UnknownTork.c_str();
    }
    return IsBracketTooth(tooth) ? CatalogNr[TextPosition(tooth)].c_str() : UnknownBracket.c_str();
}

// The fallback 2.0 is also the distance of the seventh teeth, so it does not by itself mark an
// unknown bracket. The remainder picks the place in the quadrant: index 18 has place 2 and gives
// 4.5.
float Brivant::GetDistansToEdge(int tooth, int torque)
{
    if (torque != 0 || !IsBracketTooth(tooth)) {
        return 2.0f;
    }
    return kDistanceToEdge[tooth % 8];
}

void Brivant::GetBF(int tooth, int torque, int index, int* a, int* b, int* c)
{
    if (const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr) {
        d->GetFaceAt(index, a, b, c);
    }
}

int Brivant::GetNOBF(int tooth, int torque)
{
    const BracketToothData* d = torque == 0 ? GetBracketToothData(tooth) : nullptr;
    return d != nullptr ? static_cast<int>(d->FaceCount) : 0;
}

const char* Brivant::GetCatalogNrAdditonalInfo(int tooth, int torque)
{
    if (torque != 0) {
        return UnknownTork.c_str();
    }
    return IsBracketTooth(tooth) ? AdditionalInfo[TextPosition(tooth)].c_str() : UnknownBracket.c_str();
}

// -4 marks an unknown torque and -3 an unknown tooth. Neither value occurs in the torque tables,
// so a new table entry must avoid both. Index 19 is lower with place 3 and gives -17.
float Brivant::GetTorkValue(int tooth, int torque) const
{
    if (torque != 0) {
        return -4.0f;
    }
    if (!IsBracketTooth(tooth)) {
        return -3.0f;
    }
    // IsBracketTooth has excluded the remainder 7, so the index stays within the seven entries.
    return Upper(tooth) ? kUpperTorque[tooth % 8] : kLowerTorque[tooth % 8];
}

bool Brivant::IsLingual2(int, int) const { return false; }

bool Brivant::GetAcceptWire(int wire) const
{
    // The accepted identifiers among 1 to 66.
    static const bool accepted[67] = {
        false,                                                                   // 0
        true,  true,  true,  true,  true,                                        // 1-5
        false, false, false, false, false, false, false,                         // 6-12
        true,  true,  true,  true,  true,  true,  true,  true,                   // 13-20
        false, false, false, false, false, false,                                // 21-26
        true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true, // 27-38
        false, false, false, false, false, false,                                // 39-44
        true,  true,  true,  true,                                               // 45-48
        false, false, false, false, false, false,                                // 49-54
        true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true,  true, // 55-66
    };
    // The range is tested first, so a negative wire or one above 66 never indexes the table. The
    // identifier is the index itself, which is why the table has an entry for 0: 20 is accepted,
    // 21 is not.
    return wire >= 1 && wire <= 66 && accepted[wire];
}

} // namespace SetLibraries

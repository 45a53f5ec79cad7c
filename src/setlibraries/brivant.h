/*
 * Declares one set of a BracketLibrary, asked by tooth and torque number. The texts lie in three
 * string arrays of equal length, sized for the positions that TextPosition yields, with two single
 * strings beside them for an unknown bracket or torque. AlwaysTrue ignores its arguments.
 */
#pragma once

// Pembra's bracket set: brackets and molar tubes for teeth 1 to 7 of every
// quadrant, one torque variant (0) each.

#include "setlibraries/bracketlibrary.h"

namespace SetLibraries {

class Brivant final : public BracketLibrary
{
public:
    static constexpr int kLibraryNumber = 1;
    // Four quadrants of seven. TextPosition closes the gap after each quadrant: tooth 6 gives 6,
    // tooth 8 gives 1 * 7 + 0 = 7 and tooth 30 gives 3 * 7 + 6 = 27, the last slot. Numbers with
    // tooth % 8 == 7 have no slot: 7 would share that of tooth 8, and 31 would give 28, past the
    // end.
    static constexpr int kTeeth = 28;

    Brivant();

    std::string CatalogNr[kTeeth];
    std::string AdditionalInfo[kTeeth];
    std::string TorkName[kTeeth];
    std::string UnknownBracket;
    std::string UnknownTork;

    // Text position of a bracket tooth: (tooth / 8) * 7 + tooth % 8.
    static int TextPosition(int tooth) { return (tooth / 8) * 7 + tooth % 8; }

    void OGLR(int tooth, int torque) override;
    int GetNOCP(int tooth, int torque) override;
    void GetCP(int tooth, int torque, int index, float* x, float* y, float* z) override;
    bool AlwaysTrue(int, int, int, int) override { return true; }
    int GetNOBP(int tooth, int torque) override;
    void GetBP(int tooth, int torque, int index, float* x, float* y, float* z) override;
    int GetNOJP(int tooth, int torque) override;
    void GetJP(int tooth, int torque, int index, float* x, float* y, float* z) override;
    int GetNOJF(int tooth, int torque) override;
    void GetJF(int tooth, int torque, int index, int* a, int* b, int* c) override;
    bool IsBracketAvalible(int tooth, int torque) override;
    int GetNumberOfAvalibleTorks(int tooth) override;
    const char* GetNameOfTork(int tooth, int torque) override;
    const char* GetCatalogNr(int tooth, int torque) override;
    float GetDistansToEdge(int tooth, int torque) override;
    void GetBF(int tooth, int torque, int index, int* a, int* b, int* c) override;
    int GetNOBF(int tooth, int torque) override;
    const char* GetCatalogNrAdditonalInfo(int tooth, int torque) override;

    float GetTorkValue(int tooth, int torque) const;
    bool IsLingual2(int tooth, int torque) const;
    bool GetAcceptWire(int wire) const;
};

} // namespace SetLibraries

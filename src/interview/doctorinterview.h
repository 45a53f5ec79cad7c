#pragma once

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <string>

namespace Vreo {
namespace Interview {

// The clinical study ("Doctor interview") over fourteen topics, kept with the
// study. Answers: 0 not answered, else the topic's choice; per-tooth arrays
// hold 1 for a marked tooth (by tooth index). The fields are in their stored
// order; older forms stop earlier and leave the rest at the defaults.
struct DoctorInterviewRecord
{
    static constexpr int kTeeth = 32;

    std::wstring name = QCoreApplication::translate("QWidget", "Doctor interview").toStdWString();
    QDate date = QDate::currentDate();
    int32_t oralHygiene = 0;
    int32_t necessaryTreatment = 0;
    std::wstring necessaryTreatmentDescription;
    int32_t necessaryTreatmentTeeth[kTeeth] = {};
    int32_t gingivitis = 0;
    std::wstring gingivitisDescription;
    int32_t periodontitis = 0;
    std::wstring periodontitisDescription;
    int32_t reservedAnswer = 0;
    std::wstring reservedDescription;
    int32_t mandibleMotion = 0;
    std::wstring mandibleMotionDescription;
    int32_t speech = 0;
    int32_t faceProportion = 0;
    std::wstring faceProportionDescription;
    int32_t gingivalSmile = 0;
    int32_t duringSmile = 0;
    int32_t blackCorridors = 0;
    int32_t teethProportion = 0;
    std::wstring teethProportionDescription;
    int32_t gingivaConstruction = 0;
    std::wstring gingivaConstructionDescription;
    // From the second form on.
    std::wstring speechDescription;
    std::wstring gingivalSmileDescription;
    // From the third form on.
    int32_t professionalHygienisation = 0;
    std::wstring professionalHygienisationDescription;
    int32_t otherNotes = 0;
    std::wstring otherNotesDescription;
    bool pantomogram = false;
    bool cephalogram = false;
    int32_t teethRTG[kTeeth] = {};
    bool jointsInClose = false;
    bool jointsInOpen = false;
    bool volumetricMaxilla = false;
    bool volumetricMandible = false;
    std::wstring otherRTG;
    QDate nextDate = QDate::currentDate().addDays(5);
    // The newest form only.
    int32_t gingivitisTeeth[kTeeth] = {};
    int32_t periodontitisTeeth[kTeeth] = {};
};

} // namespace Interview
} // namespace Vreo

#pragma once

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Interview {

// One wire, device or treatment of a treatment schedule.
struct ScheduleEntry
{
    std::wstring name;
    std::wstring description;
    int32_t weeks = 0;
};

// A treatment schedule of five pages, kept with the study. The study holds, stores and
// restores it unchanged.
struct TreatmentSchedule
{
    std::wstring name = QCoreApplication::translate("QWidget", "Doctor interview").toStdWString();
    QDate date = QDate::currentDate();
    std::wstring mainProblem;
    int32_t preTreatmentChoice = 0;
    std::wstring preTreatmentText;
    int32_t preTreatmentTeeth[32] = {};
    std::wstring diagnosisText;
    std::wstring scheduleText1;
    int32_t scheduleValue = 0;
    std::wstring scheduleText2;
    std::vector<ScheduleEntry> wires;
    std::vector<ScheduleEntry> devices;
    std::wstring scheduleText3;
    std::vector<ScheduleEntry> treatments;
    std::wstring scheduleText4;
    std::wstring scheduleText5;
    int32_t otherInfoChoice = 0;
    std::wstring otherInfoText1;
    std::wstring otherInfoText2;
};

} // namespace Interview
} // namespace Vreo

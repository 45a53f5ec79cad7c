#pragma once

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Interview {

// One wire, device or treatment step of a treatment schedule.
struct TreatmentScheduleItem
{
    std::wstring name;
    std::wstring description;
    int32_t weeks = 0;
};

// The treatment schedule over five topics, kept with the study; the fields
// are in their stored order.
struct TreatmentScheduleRecord
{
    static constexpr int kTeeth = 32;

    std::wstring name = QCoreApplication::translate("QWidget", "Doctor interview").toStdWString();
    QDate date = QDate::currentDate();
    std::wstring mainProblem;
    int32_t preTreatment = 0; // 1 needed, 2 not needed
    std::wstring preTreatmentDescription;
    int32_t preTreatmentTeeth[kTeeth] = {};
    std::wstring firstDiagnosisText;
    std::wstring secondDiagnosisText;
    int32_t brackets = 0; // 1 to 3: the bracket system used
    std::wstring firstScheduleText;
    std::vector<TreatmentScheduleItem> wires;
    std::vector<TreatmentScheduleItem> devices;
    std::wstring secondScheduleText;
    std::vector<TreatmentScheduleItem> treatments;
    std::wstring thirdScheduleText;
    std::wstring fourthScheduleText;
    int32_t otherInfo = 0; // 1 yes, 2 no
    std::wstring otherInfoDescription;
    std::wstring closingText;
};

} // namespace Interview
} // namespace Vreo

#pragma once

#include <QDate>

#include <string>

namespace Vreo {
namespace Interview {

// A treatment schedule kept with the study. The study holds, stores and restores it unchanged; the fields
// beyond its date and name come with the chunks that store them.
struct TreatmentSchedule
{
    QDate date = QDate::currentDate();
    std::wstring name;
};

} // namespace Interview
} // namespace Vreo

#pragma once

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <string>

namespace Vreo {
namespace Interview {

// A doctor interview over fourteen topics, kept with the study. The study holds, stores
// and restores it unchanged.
struct DoctorInterview
{
    static constexpr int kTeeth = 32;

    QDate date = QDate::currentDate();
    std::wstring name = QCoreApplication::translate("QWidget", "Doctor interview").toStdWString();
    // Values A to E: oral hygiene, necessary medical treatment, during smile, black
    // corridors, proportions of teeth.
    int32_t values[5] = {0, 0, 0, 0, 0};
    // Choices 1 to 10, each followed in the record by its description text.
    int32_t choices[10] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Texts 1 to 13.
    std::wstring texts[13];
    // Tooth value lists 1 to 4, one value per tooth index.
    int32_t teeth[4][kTeeth] = {};
    // RTG flags 1 to 6.
    bool flags[6] = {false, false, false, false, false, false};
    QDate secondDate = QDate::currentDate().addDays(5);
};

} // namespace Interview
} // namespace Vreo

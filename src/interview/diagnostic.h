#pragma once

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <string>

namespace Vreo {
namespace Interview {

// A diagnosis questionnaire kept with the study. The study holds, stores and restores it
// unchanged.
struct Diagnostic
{
    static constexpr int kAnswers = 60;
    static constexpr int kFlags = 29;

    int32_t values[3] = {0, 0, 0}; // not stored
    QDate date = QDate::currentDate();
    std::wstring name = QCoreApplication::translate("QWidget", "Diagnostic").toStdWString();
    std::wstring secondText;
    int32_t answers[kAnswers] = {};
    bool flags[kFlags] = {};
};

} // namespace Interview
} // namespace Vreo

#pragma once

#include <QCoreApplication>
#include <QDate>

#include <cstdint>
#include <string>

namespace Vreo {
namespace Interview {

// The result of the orthodontic diagnosis questionnaire, kept with the study.
// Its 89 answer slots (answers and flags, in the stored order of the
// questionnaire's decision tree) are kept as they are.
struct DiagnosticRecord
{
    static constexpr int kAnswers = 60;
    static constexpr int kFlags = 29;

    std::wstring name = QCoreApplication::translate("QWidget", "Diagnostic").toStdWString();
    std::wstring madeBy; // the newer form only
    QDate date = QDate::currentDate();
    int32_t answers[kAnswers] = {};
    bool flags[kFlags] = {};
};

} // namespace Interview
} // namespace Vreo

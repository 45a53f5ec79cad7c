#pragma once

#include "interview/interviewquestion.h"

#include <QDate>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Interview {

// A questionnaire as the patient answered it, kept with the study: its name,
// date, a state flag (false in the older form) and the questions in order.
struct Interview
{
    Interview() = default;
    // Deep: every question is copied whole.
    Interview(const Interview& other)
        : day(other.day), month(other.month), year(other.year), name(other.name), flag(other.flag)
    {
        for (const auto& question : other.questions)
            questions.push_back(std::make_unique<InterviewQuestion>(*question));
    }
    Interview& operator=(const Interview&) = delete;

    int32_t day = QDate::currentDate().day();
    int32_t month = QDate::currentDate().month();
    int32_t year = QDate::currentDate().year();
    std::wstring name;
    bool flag = false;
    std::vector<std::unique_ptr<InterviewQuestion>> questions;
};

} // namespace Interview
} // namespace Vreo

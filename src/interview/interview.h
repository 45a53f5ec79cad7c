#pragma once

#include "interview/interviewquestion.h"

#include <QDate>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vreo {
namespace Interview {

// A patient interview kept with the study: its date, the name of its
// definition and the questions in order.
struct Interview
{
    int32_t day = QDate::currentDate().day();
    int32_t month = QDate::currentDate().month();
    int32_t year = QDate::currentDate().year();
    std::wstring name;
    bool flag = false;
    std::vector<std::unique_ptr<InterviewQuestion>> questions;
};

} // namespace Interview
} // namespace Vreo

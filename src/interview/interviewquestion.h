#pragma once

#include <string>

namespace Vreo {
namespace Interview {

// One question of an interview with the template of its answer.
struct InterviewQuestion
{
    std::wstring question;
    std::wstring answerTemplate;
    std::wstring third; // not part of the interview definition files
};

} // namespace Interview
} // namespace Vreo

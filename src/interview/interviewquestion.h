#pragma once

#include <string>

namespace Vreo {
namespace Interview {

// One question of an interview: the question, the suggested answer of the
// interview template and the patient's answer (empty in the older form).
struct InterviewQuestion
{
    std::wstring question;
    std::wstring answerTemplate;
    std::wstring answer;
};

} // namespace Interview
} // namespace Vreo

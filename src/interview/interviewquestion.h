#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace Vreo {
namespace Interview {

// One question of an interview: the question, the suggested answer of the
// interview template and the patient's answer (empty in the older form).
// Every item is counted; when the last one goes, the two text lists shared
// by all items are emptied.
struct InterviewQuestion
{
    InterviewQuestion() { ++Counter(); }
    InterviewQuestion(const InterviewQuestion& other)
        : question(other.question), answerTemplate(other.answerTemplate), answer(other.answer)
    {
        ++Counter();
    }
    InterviewQuestion& operator=(const InterviewQuestion&) = default;
    ~InterviewQuestion()
    {
        if (--Counter() == 0) {
            SharedTexts(0).clear();
            SharedTexts(1).clear();
        }
    }

    // The number of items that exist now.
    static int InstanceCount() { return Counter().load(); }
    // Shared list 0 or 1.
    static std::vector<std::wstring>& SharedTexts(int list)
    {
        static std::vector<std::wstring> lists[2];
        return lists[list != 0 ? 1 : 0];
    }

    std::wstring question;
    std::wstring answerTemplate;
    std::wstring answer;

private:
    static std::atomic<int>& Counter()
    {
        static std::atomic<int> count{0};
        return count;
    }
};

} // namespace Interview
} // namespace Vreo

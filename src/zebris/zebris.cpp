// Reading the Zebris recorder's text export and mapping it into model space.
#include "zebris/zebris.h"

#include "math/matrix.h"
#include "utils/stringutils.h"

#include <QFile>
#include <QString>

#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

namespace Vreo {
namespace Zebris {

namespace {

constexpr int kFrameTokens = 28;

// Whitespace-separated tokens of one open file.
class TokenReader
{
public:
    explicit TokenReader(const std::wstring& path)
        : m_file(QFile::encodeName(QString::fromStdWString(path)).toStdString())
    {
        m_file.imbue(std::locale::classic());
    }
    bool IsOpen() const { return m_file.is_open(); }
    bool Next(std::string& token) { return static_cast<bool>(m_file >> token); }
    bool NextFloat(float& value) { return static_cast<bool>(m_file >> value); }

private:
    std::ifstream m_file;
};

// The value of the token's leading numeric part, 0 when there is none.
template <typename T>
T LeadingValue(const std::string& token)
{
    std::istringstream stream(token);
    stream.imbue(std::locale::classic());
    T value = 0;
    if (!(stream >> value))
        return 0;
    return value;
}

float FrameValue(const std::string& token)
{
    if (token == "NaN")
        return 0.0f;
    const float value = static_cast<float>(LeadingValue<double>(token));
    return std::isfinite(value) ? value : 0.0f;
}

bool IsNumber(const std::string& token)
{
    std::istringstream stream(token);
    stream.imbue(std::locale::classic());
    double value = 0.0;
    return static_cast<bool>(stream >> value);
}

// Where the file's points 1-8 go in a frame, stored in the order 1, 2, 3, 7, 8, 4, 5, 6.
constexpr int kStoredOrder[Zebris::kFramePoints] = {0, 1, 2, 5, 6, 7, 3, 4};

// Header keywords that end a text, in text order.
const char* const kTextKeywords[Zebris::kTextCount + 1] = {"Person", "Sex",         "Born",     "Code", "HomePhone",
                                                          "Record", "Application", "Creation", "Jaw"};

class Parser
{
public:
    Parser(Zebris& record, TokenReader& reader) : m_record(record), m_reader(reader) {}

    bool Header();
    bool Calibration();
    void Frames(std::string first, bool haveFirst);

private:
    // Tokens up to `end`, run together; the closing keyword is left in m_keyword.
    bool Text(std::wstring& text, const char* end);
    // X/Y/Z followed by numbers; the first other token goes to m_keyword.
    bool Coordinates(Math::Point& point);
    bool Fail(const std::string& message)
    {
        m_record.error = message;
        return false;
    }

    Zebris& m_record;
    TokenReader& m_reader;
    std::string m_keyword;
};

bool Parser::Text(std::wstring& text, const char* end)
{
    std::string run;
    std::string token;
    while (m_reader.Next(token)) {
        if (token == end) {
            text = Utils::StringUtils::FromLocal8Bit(run);
            m_keyword = token;
            return true;
        }
        run += token;
    }
    return Fail("The file ends inside its header.");
}

bool Parser::Coordinates(Math::Point& point)
{
    point = Math::Point(0.0f, 0.0f, 0.0f);
    std::string token;
    while (m_reader.Next(token)) {
        float* axis = token == "X" ? &point.x : token == "Y" ? &point.y : token == "Z" ? &point.z : nullptr;
        if (axis == nullptr) {
            m_keyword = token;
            return true;
        }
        if (!m_reader.NextFloat(*axis))
            return Fail("A coordinate of the header cannot be read.");
    }
    return Fail("The file ends inside its header.");
}

bool Parser::Header()
{
    m_keyword = "Person";
    std::string token;
    while (m_keyword != "Calibr") {
        bool handled = false;
        for (int i = 0; i < Zebris::kTextCount; ++i) {
            if (m_keyword != kTextKeywords[i])
                continue;
            // The creation date is preceded by one token that is not part of it.
            if (i == Zebris::kTextCount - 1 && !m_reader.Next(token))
                return Fail("The file ends inside its header.");
            if (!Text(m_record.*kHeaderTexts[i], kTextKeywords[i + 1]))
                return false;
            handled = true;
            break;
        }
        if (handled)
            continue;
        Math::Point* target = nullptr;
        Math::Point staticPoint;
        if (m_keyword == "Static")
            target = m_record.staticRead ? &staticPoint : &m_record.staticPoint;
        else if (m_keyword == "Right")
            target = &m_record.right;
        else if (m_keyword == "Left")
            target = &m_record.left;
        else if (m_keyword == "17")
            target = &m_record.tooth17;
        else if (m_keyword == "27")
            target = &m_record.tooth27;
        else if (m_keyword == "Infraorbital")
            target = &m_record.infraorbital;
        if (target != nullptr) {
            if (m_keyword == "Static")
                m_record.staticRead = true;
            if (!m_reader.Next(token) || !Coordinates(*target))
                return m_record.error.empty() ? Fail("The file ends inside its header.") : false;
            continue;
        }
        if (!m_reader.Next(m_keyword))
            return Fail("The file ends inside its header.");
    }
    return true;
}

bool Parser::Calibration()
{
    float values[Zebris::kCalibrationValues];
    for (int i = 0; i < Zebris::kCalibrationValues; ++i) {
        if (!m_reader.NextFloat(values[i]))
            return Fail("Calibration value " + std::to_string(i + 1) + " cannot be read.");
    }
    Math::Point* targets[Zebris::kFramePoints] = {
        &m_record.calibration1, &m_record.calibration2, &m_record.calibration3, &m_record.calibration4,
        &m_record.calibration5, &m_record.calibration6, &m_record.calibration7, &m_record.calibration8};
    for (int p = 0; p < Zebris::kFramePoints; ++p)
        *targets[p] = Math::Point(values[3 * p], values[3 * p + 1], values[3 * p + 2]);
    return true;
}

void Parser::Frames(std::string first, bool haveFirst)
{
    int32_t previousNumber = 0;
    std::string tokens[kFrameTokens];
    for (;;) {
        int count = 0;
        if (haveFirst) {
            tokens[count++] = std::move(first);
            haveFirst = false;
        }
        while (count < kFrameTokens && m_reader.Next(tokens[count]))
            ++count;
        if (count < kFrameTokens)
            return; // a frame cut short by the end of the file is not stored
        if (tokens[1] == "NaN")
            continue;
        const int32_t number =
            tokens[0] == "NaN" ? previousNumber : static_cast<int32_t>(LeadingValue<long>(tokens[0]));
        previousNumber = number;
        std::vector<Math::Point> points(Zebris::kFramePoints);
        for (int p = 0; p < Zebris::kFramePoints; ++p) {
            const int t = 1 + 3 * p;
            points[static_cast<size_t>(kStoredOrder[p])] =
                Math::Point(FrameValue(tokens[t]), FrameValue(tokens[t + 1]), FrameValue(tokens[t + 2]));
        }
        ZebrisFrame frame(number, std::move(points), FrameValue(tokens[25]), FrameValue(tokens[26]),
                          FrameValue(tokens[27]));
        // A frame before any frame 0 starts a movement of its own.
        if (frame.number == 0 || m_record.movements.empty())
            m_record.movements.emplace_back();
        m_record.movements.back().push_back(std::move(frame));
    }
}

} // namespace

bool Zebris::Read(const std::wstring& path)
{
    staticRead = false;
    error.clear();
    TokenReader reader(path);
    if (!reader.IsOpen()) {
        error = "The file cannot be opened.";
        return false;
    }
    std::string first;
    if (!reader.Next(first)) {
        error = "The file is empty.";
        return false;
    }
    Parser parser(*this, reader);
    if (first == "Person") {
        if (!parser.Header() || !parser.Calibration())
            return false;
        parser.Frames(std::string(), false);
    } else {
        // Without a header the file starts with a frame number.
        if (first != "NaN" && !IsNumber(first)) {
            error = "The file is not a Zebris recording.";
            return false;
        }
        parser.Frames(first, true);
    }
    if (movements.empty()) {
        error = "The file holds no recorded frame.";
        return false;
    }
    TranslateSpace();
    return true;
}

bool Zebris::TranslateSpace()
{
    const Math::Point& p1 = calibration1;
    const Math::Point& p2 = calibration2;
    const Math::Point& p3 = calibration3;
    Math::Point n = (p3 - p2).Cross(p1 - p2);
    const Math::Point m = p1 + (p2 - p1) * 0.5f;
    const Math::Point a = p3 - m;
    if (n.Length() <= 1e-12f || a.Length() <= 1e-12f)
        return false;
    n.Normalize();
    Math::Matrix transform;
    transform.SetRotationFromAxes(a, n);
    // The midpoint is added: stored recordings were mapped this way.
    transform.Translate(m.x, m.y, m.z);
    right = p1.Transform(transform);
    left = p2.Transform(transform);
    staticPoint = p3.Transform(transform);
    reference17 = tooth17.Transform(transform);
    reference27 = tooth27.Transform(transform);
    for (Movement& movement : movements) {
        for (ZebrisFrame& frame : movement) {
            for (Math::Point& point : frame.points)
                point = point.Transform(transform);
        }
    }
    return true;
}

} // namespace Zebris
} // namespace Vreo

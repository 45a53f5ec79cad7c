#pragma once

#include "math/color.h"
#include "math/geometryobjectpoint.h"
#include "math/plane.h"
#include "math/point.h"
#include "studies/studychunkreader.h"
#include "studies/studyobjectpoint.h"
#include "utils/log.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace Vreo {
namespace Studies {

// The log texts of the fields the measurement readers share.
struct FieldSteps
{
    const char* name;
    const char* point[4]; // position, object id, face index, picked
    const char* visible;
    const char* unavailable;
    const char* color;
};
inline constexpr FieldSteps kNumberedSteps = {"1-2", {"3", "4", "5", "6"}, "7", "7.1", "8"};

// Reads the fields of one payload (a measurement, guide line or macro program) in order;
// each failure logs the reader's name with the field's step.
class FieldReader
{
public:
    FieldReader(StudyChunkReader& chunk, const char* reader, const FieldSteps& steps = kNumberedSteps)
        : m_chunk(chunk), m_reader(reader), m_steps(steps)
    {
    }

    StudyChunkReader& Chunk() { return m_chunk; }

    bool Fail(const char* step)
    {
        Log("%s read error(%s)", m_reader, step);
        return false;
    }
    bool U32(uint32_t& value, const char* step) { return m_chunk.ReadU32(value) || Fail(step); }
    bool I32(int32_t& value, const char* step) { return m_chunk.ReadI32(value) || Fail(step); }
    bool Bool(bool& value, const char* step) { return m_chunk.ReadBool(value) || Fail(step); }
    bool Float(float& value, const char* step) { return m_chunk.ReadFloat(value) || Fail(step); }
    bool Vector(Math::Point& value, const char* step) { return m_chunk.ReadPoint(value) || Fail(step); }
    bool Color(Math::Color& color, const char* step) { return m_chunk.ReadPackedColor(color) || Fail(step); }
    bool Text(std::wstring& text, const char* step) { return m_chunk.ReadWString(text) || Fail(step); }

    bool Name(std::wstring& name) { return m_chunk.ReadWString(name) || Fail(m_steps.name); }
    // u16 byte count, then the bytes in the local code page up to the first zero byte.
    bool OldName(std::wstring& name)
    {
        uint16_t count = 0;
        if (!m_chunk.ReadU16(count)) {
            return Fail("1");
        }
        std::vector<uint8_t> bytes;
        if (!m_chunk.ReadBytes(bytes, count)) {
            return Fail("2");
        }
        std::string text(bytes.begin(), bytes.end());
        text.resize(std::min(text.size(), text.find('\0')));
        name = Utils::StringUtils::FromLocal8Bit(text);
        return true;
    }
    bool Point(Math::GeometryObjectPoint& point, bool& picked)
    {
        const int failed = ReadObjectPoint(m_chunk, point);
        if (failed != 0) {
            return Fail(m_steps.point[failed - 1]);
        }
        return m_chunk.ReadBool(picked) || Fail(m_steps.point[3]);
    }
    // Visible, unavailable (not in the old versions), colour.
    bool Tail(bool& visible, bool* unavailable, Math::Color& color)
    {
        return Bool(visible, m_steps.visible) && (unavailable == nullptr || Bool(*unavailable, m_steps.unavailable))
            && Color(color, m_steps.color);
    }
    // Four doubles; the steps count up from `firstStep`.
    bool Coefficients(Math::Plane& plane, int firstStep)
    {
        double v[4];
        for (int i = 0; i < 4; ++i) {
            if (!m_chunk.ReadDouble(v[i])) {
                return Fail(std::to_string(firstStep + i).c_str());
            }
        }
        plane.SetCoefficients(v[0], v[1], v[2], v[3]);
        return true;
    }

private:
    StudyChunkReader& m_chunk;
    const char* m_reader;
    const FieldSteps& m_steps;
};

} // namespace Studies
} // namespace Vreo

#pragma once

// Streams for the reader and writer tests: one that cannot seek and hands out its bytes
// in small pieces, and one that takes a fixed number of bytes and then fails.

#include "support/unseekablebuffer.h"

#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

namespace StudyTest {

using TestSupport::UnseekableBuffer;

// An input stream over the bytes, seekable or not.
class TestInput
{
public:
    TestInput(const std::string& bytes, bool seekable)
    {
        if (seekable) {
            m_string = std::make_unique<std::istringstream>(bytes, std::ios::binary);
            m_stream = m_string.get();
        } else {
            m_buffer = std::make_unique<UnseekableBuffer>(bytes);
            m_plain = std::make_unique<std::istream>(m_buffer.get());
            m_stream = m_plain.get();
        }
    }
    std::istream& Stream() { return *m_stream; }

private:
    std::unique_ptr<std::istringstream> m_string;
    std::unique_ptr<UnseekableBuffer> m_buffer;
    std::unique_ptr<std::istream> m_plain;
    std::istream* m_stream = nullptr;
};

// Accepts `capacity` bytes, then refuses every further byte (a full disk).
class FullDiskBuffer : public std::streambuf
{
public:
    explicit FullDiskBuffer(size_t capacity) : m_capacity(capacity) {}
    const std::string& Bytes() const { return m_bytes; }

protected:
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        if (m_bytes.size() >= m_capacity) {
            return traits_type::eof();
        }
        m_bytes.push_back(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override
    {
        const size_t room = m_capacity - m_bytes.size();
        const size_t take = std::min(room, static_cast<size_t>(n));
        m_bytes.append(s, take);
        return static_cast<std::streamsize>(take);
    }

private:
    size_t m_capacity;
    std::string m_bytes;
};

} // namespace StudyTest

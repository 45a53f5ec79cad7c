#pragma once

// An input buffer that cannot seek and hands out its bytes in pieces of 7, as
// a pipe or a socket would: readers meet it when a stream cannot tell its size.

#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>

namespace TestSupport {

class UnseekableBuffer : public std::streambuf
{
public:
    explicit UnseekableBuffer(std::string bytes) : m_bytes(std::move(bytes)) {}

protected:
    int_type underflow() override
    {
        if (m_next >= m_bytes.size()) {
            return traits_type::eof();
        }
        const size_t n = std::min<size_t>(7, m_bytes.size() - m_next);
        char* start = &m_bytes[m_next];
        setg(start, start, start + n);
        m_next += n;
        return traits_type::to_int_type(*start);
    }

private:
    std::string m_bytes;
    size_t m_next = 0;
};

} // namespace TestSupport

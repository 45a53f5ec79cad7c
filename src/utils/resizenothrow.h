#pragma once

#include <cstdint>
#include <new>
#include <stdexcept>

namespace Vreo {
namespace Utils {

// Resizes v to size elements; false (v unchanged) when the memory cannot be had or the
// size does not fit size_t.
template <typename Vector>
bool ResizeNoThrow(Vector& v, uint64_t size)
{
    if (size > SIZE_MAX) {
        return false;
    }
    try {
        v.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
    return true;
}

} // namespace Utils
} // namespace Vreo

#pragma once

// Replaces the global operator new and delete of a test program: include it
// in one source file of the program only. Every form of new goes to
// TestSupport::HookedAllocate, which that file defines, and every form of
// delete to free, so that the sanitizer sees matching pairs.

#include <cstdlib>
#include <new>

namespace TestSupport {

// The memory for a request (malloc'ed); a failure is nullptr or std::bad_alloc.
void* HookedAllocate(std::size_t size);

} // namespace TestSupport

void* operator new(std::size_t size)
{
    if (void* p = TestSupport::HookedAllocate(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return TestSupport::HookedAllocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return ::operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept
{
    std::free(p);
}

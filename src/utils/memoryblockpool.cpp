/*
 * Hands out pieces by advancing an offset inside the last block, so only that block's fill level
 * is tracked.
 */
#include "utils/memoryblockpool.h"

#include "utils/largeblock.h"

#include <cstddef>
#include <new>

namespace Vreo {
namespace Utils {

MemoryBlockPool::MemoryBlockPool(int blockSize) : m_blockSize(blockSize) {}

MemoryBlockPool::~MemoryBlockPool()
{
    Clear();
}

void* MemoryBlockPool::Allocate(unsigned int n)
{
    if (m_blockSize <= 0 || static_cast<int64_t>(n) > m_blockSize) {
        return nullptr;
    }
    // The sum is made in 64 bits, so it cannot wrap. With a block size of 100 and 60 used, 40 more
    // still fit, while 41 open a new block.
    if (!m_blocks.empty() && static_cast<int64_t>(m_used) + n <= m_blockSize) {
        char* piece = m_blocks.back() + m_used;
        m_used += static_cast<int>(n);
        return piece;
    }
    char* block = static_cast<char*>(AllocateLargeBlock(static_cast<std::size_t>(m_blockSize)));
    if (block == nullptr) {
        return nullptr;
    }
    try {
        m_blocks.push_back(block);
    } catch (const std::bad_alloc&) {
        // Clear frees only listed blocks, and this one did not get into the list.
        FreeLargeBlock(block);
        return nullptr;
    }
    m_used = static_cast<int>(n);
    return block;
}

void MemoryBlockPool::Clear()
{
    for (char* block : m_blocks) {
        FreeLargeBlock(block);
    }
    m_blocks.clear();
    m_used = 0;
}

void MemoryBlockPool::Release()
{
    Clear();
    std::vector<char*>().swap(m_blocks);
}

} // namespace Utils
} // namespace Vreo

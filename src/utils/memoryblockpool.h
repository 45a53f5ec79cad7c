#pragma once

#include <cstdint>
#include <vector>

namespace Vreo {
namespace Utils {

// Storage for many short lists from a few large heap blocks: pieces are handed out back
// to back inside the last block (no alignment beyond the sizes asked for; callers ask
// for multiples of 4 bytes) and are never given back one by one. Release (or Clear)
// frees everything at once and invalidates every piece. One thread at a time.
class MemoryBlockPool
{
public:
    explicit MemoryBlockPool(int blockSize);
    ~MemoryBlockPool();
    MemoryBlockPool(const MemoryBlockPool&) = delete;
    MemoryBlockPool& operator=(const MemoryBlockPool&) = delete;

    // A piece of n bytes; null when n exceeds the block size or no block can be had
    // (then nothing changes). A piece that does not fit the rest of the last block
    // opens a new block; that rest is never used again.
    void* Allocate(unsigned int n);
    // Frees every block, keeps the capacity of the block list.
    void Clear();
    // Frees every block and the block list's own storage.
    void Release();

    int GetBlockSize() const { return m_blockSize; }
    int GetBlockCount() const { return static_cast<int>(m_blocks.size()); }
    // Bytes handed out from the last block.
    int GetUsed() const { return m_used; }

private:
    int m_blockSize;
    std::vector<char*> m_blocks;
    int m_used = 0;
};

} // namespace Utils
} // namespace Vreo

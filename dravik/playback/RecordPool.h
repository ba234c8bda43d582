#ifndef RECORDPOOL_H
#define RECORDPOOL_H

#include <cstddef>
#include <memory>
#include <vector>

// The block a step carves its level records and their bytes from: one allocation for a
// step's records instead of two per record. Nothing is given back before the pool goes,
// which is when its step goes.
class CRecordPool
{
public:
    CRecordPool() = default;
    CRecordPool(const CRecordPool&) = delete;
    CRecordPool& operator=(const CRecordPool&) = delete;

    // Room for at least `bytes` more without another block.
    void Reserve(std::size_t bytes);
    // `bytes` bytes aligned for any record field (8 bytes).
    void* Allocate(std::size_t bytes);

    static constexpr std::size_t ALIGN = 8;
    static constexpr std::size_t Round(std::size_t bytes) { return (bytes + ALIGN - 1) & ~(ALIGN - 1); }

private:
    std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
    unsigned char* m_next = nullptr;
    std::size_t m_left = 0;
    std::size_t m_grow = 1024;
};

#endif

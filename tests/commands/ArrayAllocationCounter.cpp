/*
 * Replaces the program's array new and delete with malloc and free, counting live blocks
 * atomically; a failed allocation and a null delete leave the count alone.
 */
#include "ArrayAllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> live{0};
}

long LiveArrayAllocations() {
    return live.load();
}

void* operator new[](std::size_t size) {
    // malloc(0) may return null, which would pass for a failure.
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    ++live;
    return block;
}

void operator delete[](void* block) noexcept {
    if (block != nullptr) {
        --live;
        std::free(block);
    }
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete[](block);
}

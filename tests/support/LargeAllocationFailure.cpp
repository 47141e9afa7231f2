#include "LargeAllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {
std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<int> spared{0};

void* Allocate(std::size_t size) {
    if (size >= failFrom.load() && spared.fetch_sub(1) <= 0) {
        throw std::bad_alloc();
    }
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}
} // namespace

LargeAllocationFailure::LargeAllocationFailure(std::size_t size, int sparedAllocations) {
    spared = sparedAllocations;
    failFrom = size;
}

LargeAllocationFailure::~LargeAllocationFailure() {
    failFrom = std::numeric_limits<std::size_t>::max();
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

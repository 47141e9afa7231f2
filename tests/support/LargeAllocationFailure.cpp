/*
 * A block source over malloc that can be told to return null for blocks from a given size up.
 */
#include "LargeAllocationFailure.h"

#include "BlockSource.h"

#include <atomic>
#include <cstdlib>
#include <limits>

namespace {
std::atomic<std::size_t> failFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<int> spared{0};
} // namespace

LargeAllocationFailure::LargeAllocationFailure(std::size_t size, int sparedAllocations) {
    spared = sparedAllocations;
    failFrom = size;
}

LargeAllocationFailure::~LargeAllocationFailure() {
    failFrom = std::numeric_limits<std::size_t>::max();
}

void* AllocateBlock(std::size_t size) noexcept {
    // Small blocks stop at the first condition and use up no spared count. With two spared, the
    // first two large blocks succeed and the third fails.
    if (size >= failFrom.load() && spared.fetch_sub(1) <= 0) {
        return nullptr;
    }
    return std::malloc(size);
}

// Blocks the size of a big text go to the kernel's transparent huge pages where the system lets
// a program ask for them (Debian's "madvise" setting). Filling such a block faults once every
// 2 MiB instead of every 4 KiB: fresh memory for a new document and for a command's working
// copy, touched byte by byte, cost about a third of an Open, Rot13 and Save of a big file.
// The text's libraries allocate through these too, Scintilla's documents included.

#include "BlockSource.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>

namespace {
// A whole-text command frees one copy of the text and builds another of the same size. Fresh
// memory from the system costs a page fault every few kilobytes; memory the process has freed
// and keeps costs none, so large blocks come from the heap and stay in it. Settled before main,
// ahead of the first big block.
[[maybe_unused]] const bool freedMemoryKeptForReuse = [] {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    return true;
}();

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::size_t kLargeBlock = std::size_t{16} << 20;

void AdviseHugePages(void* block, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + size) & ~(kHugePage - 1);
    if (last > first) {
        // Only advice: where the system says no, the block simply keeps small pages.
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
}

} // namespace

void* AllocateBlock(std::size_t size) noexcept {
    void* block = std::malloc(size);
    if (block != nullptr && size >= kLargeBlock) {
        AdviseHugePages(block, size);
    }
    return block;
}

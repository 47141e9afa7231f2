#pragma once

#include <cstddef>

// Makes memory run out for large blocks, for one scope: every allocation through operator new
// of at least `size` bytes, after the first `spared` of them, fails (std::bad_alloc, or null
// from the nothrow forms). LargeAllocationFailure.cpp is the block source of the program's own
// allocation functions (quirlpad_allocation), which a test program links with it; together
// they replace operator new and delete for the whole test program, its libraries included.
class LargeAllocationFailure {
public:
    LargeAllocationFailure(std::size_t size, int spared);
    ~LargeAllocationFailure();
    LargeAllocationFailure(const LargeAllocationFailure&) = delete;
    LargeAllocationFailure& operator=(const LargeAllocationFailure&) = delete;
};

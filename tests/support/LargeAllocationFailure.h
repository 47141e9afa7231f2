#pragma once

#include <cstddef>

// Makes memory run out for large blocks, for one scope: every allocation through operator new
// of at least `size` bytes, after the first `spared` of them, raises std::bad_alloc. Linking
// LargeAllocationFailure.cpp replaces operator new and delete for the whole test program, the
// libraries it loads included.
class LargeAllocationFailure {
public:
    LargeAllocationFailure(std::size_t size, int spared);
    ~LargeAllocationFailure();
    LargeAllocationFailure(const LargeAllocationFailure&) = delete;
    LargeAllocationFailure& operator=(const LargeAllocationFailure&) = delete;
};

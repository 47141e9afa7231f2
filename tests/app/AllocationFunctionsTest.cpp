/*
 * Checks the global operator new and new[], plain and nothrow, through one table that pairs each
 * form with the deletes that may take its blocks. One test sends a small block through each
 * pairing; the other makes large allocations fail and expects each form to report it in its own
 * way. A form added to the table is covered by both.
 */
#include "LargeAllocationFailure.h"

#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {
constexpr std::size_t kSmall = 64;
// 2 << 20 is 2,097,152 bytes; the same figure sets up the failure and is the size then asked for.
constexpr std::size_t kLarge = std::size_t{2} << 20;

struct Form {
    const char* name;
    // Lambdas without captures convert to these plain pointers. The deletes all take a size, used
    // or not, so that they fit one list.
    void* (*allocate)(std::size_t);
    // Every way the language may give such a block back.
    std::vector<void (*)(void*, std::size_t)> frees;
    // True when the form reports failure by a null pointer, false when it throws std::bad_alloc.
    bool nothrow;
};

const std::vector<Form>& Forms() {
    static const std::vector<Form> forms = {
        {"plain",
         [](std::size_t n) { return ::operator new(n); },
         {[](void* p, std::size_t) { ::operator delete(p); },
          [](void* p, std::size_t n) {
              ::operator delete(p, n);
          }},
         false},
        {"array",
         [](std::size_t n) { return ::operator new[](n); },
         {[](void* p, std::size_t) { ::operator delete[](p); },
          [](void* p, std::size_t n) {
              ::operator delete[](p, n);
          }},
         false},
        {"nothrow",
         [](std::size_t n) { return ::operator new(n, std::nothrow); },
         {[](void* p, std::size_t) { ::operator delete(p); },
          [](void* p, std::size_t) {
              ::operator delete(p, std::nothrow);
          }},
         true},
        {"nothrow array",
         [](std::size_t n) { return ::operator new[](n, std::nothrow); },
         {[](void* p, std::size_t) { ::operator delete[](p); },
          [](void* p, std::size_t) {
              ::operator delete[](p, std::nothrow);
          }},
         true},
    };
    return forms;
}
} // namespace

// Under AddressSanitizer a form left to the library would show as a mismatch when its block
// reaches the delete that the language pairs with it.
TEST(AllocationFunctions, EveryFormGivesBackThroughEveryMatchingDelete) {
    for (const Form& form : Forms()) {
        for (const auto& release : form.frees) {
            SCOPED_TRACE(form.name);
            auto* block = static_cast<char*>(form.allocate(kSmall));
            ASSERT_NE(block, nullptr);
            // Touches the last byte asked for, where a block that came out too short would show
            // under AddressSanitizer.
            block[kSmall - 1] = 'x';
            release(block, kSmall);
        }
    }
}

TEST(AllocationFunctions, EveryFormTakesItsBlocksFromTheOneSource) {
    for (const Form& form : Forms()) {
        SCOPED_TRACE(form.name);
        // Stays alive until the end of the round, so the small allocation below has to succeed
        // beside it.
        LargeAllocationFailure failure(kLarge, 0);
        if (form.nothrow) {
            EXPECT_EQ(form.allocate(kLarge), nullptr);
        } else {
            EXPECT_THROW(form.allocate(kLarge), std::bad_alloc);
        }
        void* small = form.allocate(kSmall);
        EXPECT_NE(small, nullptr);
        form.frees.front()(small, kSmall);
    }
}

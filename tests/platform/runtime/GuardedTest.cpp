#include "runtime/Guarded.h"

#include "runtime/TypeAhead.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

// Whether a handler waits its turn is the runtime's choice, made from where it is called: at
// the top while input waits, it waits behind that input; from within a command under way it is
// part of that command and runs at once, even though input waits meanwhile.
TEST(Guarded, WaitsBehindHeldInputAtTheTopAndRunsAtOnceWithinACommand) {
    std::string order;
    EXPECT_TRUE(Guarded([&order] {
        // As if a key came while the command's long work ran.
        TypeAhead::Hold([&order] { order += "key,"; }, InputKind::Request);
        EXPECT_TRUE(Guarded([&order] { order += "part,"; }));
    }));
    EXPECT_FALSE(Guarded([&order] { order += "command,"; }));
    EXPECT_EQ(order, "part,");
    ASSERT_TRUE(QTest::qWaitFor([] { return !TypeAhead::Holding(); }));
    EXPECT_EQ(order, "part,key,command,");
}

} // namespace

/*
 * Checks that platform::now reads the clock installed by setClock, then resets the clock to empty.
 */
#include "core/Platform.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(Platform, NowComesFromTheClockSet) {
  platform::setClock([] { return CalendarDateTime{1987, 4, 12, 13, 14, 15}; });
  const CalendarDateTime now = platform::now();
  platform::setClock({});
  EXPECT_EQ(now.isoDateTime(), "1987-04-12 13:14:15");
}

}  // namespace
}  // namespace orvanta

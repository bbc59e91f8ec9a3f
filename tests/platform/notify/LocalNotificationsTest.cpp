/*
 * Schedules two notifications, replaces one under its own id and cancels it, checking the list and
 * the lookup on the way. The schedule is shared static state, so the fixture cancels everything
 * after a test to keep its entries out of the next one.
 */
#include <gtest/gtest.h>

#include "platform/notify/LocalNotifications.h"

namespace {

using Notify::LocalNotifications;
using Notify::Notification;

class NotificationSchedule : public ::testing::Test {
  protected:
    void TearDown() override { LocalNotifications::CancelAll(); }
};

TEST_F(NotificationSchedule, OneEntryPerIdAndCancelByIdOnly) {
    Notification collect;
    collect.id = 8002;
    collect.delayMs = 60000;
    collect.text = "Your FREE BONUS is now available. Grab it NOW!";
    collect.largeIcon = "app_icon";
    collect.channel = "default";
    LocalNotifications::Schedule(collect);
    Notification other;
    other.id = 9;
    other.delayMs = -5;
    other.intervalMs = 86400000;
    LocalNotifications::Schedule(other);
    // Scheduling the same id again replaces the entry: 8002 moves from 60000 to 120000 and the
    // list stays at two.
    collect.delayMs = 120000;
    LocalNotifications::Schedule(collect);

    const auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].id, 9);
    // The delay of -5 was raised to 0.
    EXPECT_EQ(scheduled[0].delayMs, 0);
    EXPECT_EQ(scheduled[1].delayMs, 120000);
    EXPECT_EQ(LocalNotifications::Find(8002)->channel, "default");

    EXPECT_FALSE(LocalNotifications::Cancel(1));
    EXPECT_TRUE(LocalNotifications::Cancel(8002));
    EXPECT_FALSE(LocalNotifications::Find(8002));
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

}  // namespace

/*
 * Takes the shared keyboard state through one session that is confirmed and one that is canceled,
 * then checks which addresses OpenUrl accepts and remembers.
 */
#include "platform/host/Keyboard.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

TEST(Keyboard, OpensTypesAndFinishesOnce) {
    // The state is static and outlives a test, so it is cleared before the first status check.
    Keyboard::Reset();
    EXPECT_EQ(Keyboard::status(), KeyboardStatus::Closed);
    const auto first = Keyboard::Open("", "Your name");
    EXPECT_TRUE(Keyboard::visible());
    EXPECT_EQ(Keyboard::placeholder(), "Your name");
    Keyboard::SetText("Ada");
    Keyboard::Done();
    EXPECT_EQ(Keyboard::status(), KeyboardStatus::Done);
    Keyboard::SetText("changed after done");  // ignored
    Keyboard::Cancel();
    EXPECT_EQ(Keyboard::status(), KeyboardStatus::Done);
    EXPECT_EQ(Keyboard::text(), "Ada");

    EXPECT_NE(Keyboard::Open("old", "Chat"), first);
    Keyboard::Cancel();
    EXPECT_EQ(Keyboard::status(), KeyboardStatus::Canceled);
    // Canceling keeps the text the session was opened with.
    EXPECT_EQ(Keyboard::text(), "old");
}

TEST(OpenUrl, PassesOnlyWebAddressesAndStorePages) {
    EXPECT_TRUE(OpenUrl("market://details?id=com.example.app_2"));
    EXPECT_EQ(LastOpenedUrl(), "market://details?id=com.example.app_2");
    EXPECT_TRUE(OpenUrl("https://example.org/app"));
    EXPECT_EQ(LastOpenedUrl(), "https://example.org/app");
    // A refused address must not replace the last opened one. A store page needs the lower-case
    // scheme, a non-empty id and nothing after it, so "id=a&b=c" fails.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "", "https://a b", "intent://x",
                            "market://details?id=", "market://search?q=x", "market://details?id=a&b=c",
                            "market://details?id=a/../b", "MARKET://details?id=a"}) {
        EXPECT_FALSE(OpenUrl(bad)) << bad;
        EXPECT_EQ(LastOpenedUrl(), "https://example.org/app");
    }
}

}  // namespace
}  // namespace Host

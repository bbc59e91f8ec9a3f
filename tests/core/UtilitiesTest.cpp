/*
 * Covers three kinds of helper: pure functions, calls answered by the host activity, and values
 * kept in the local store. HostCalls installs a set of canned answers before each test and removes
 * it afterwards, because the host configuration is static. StoreBackedValues takes its empty store
 * directory from StoreFixture, so each test starts with no sequence number and no guest name.
 */
#include <gtest/gtest.h>

#include <set>

#include "StoreFixture.h"
#include "core/facades/LocalPushNotification.h"
#include "core/store/StoreKeys.h"
#include "core/util/ListExtensions.h"
#include "core/util/Utilities.h"
#include "platform/engine/Random.h"
#include "platform/host/HostActivity.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

TEST(Numbers, MaxLevelAndCurrency) {
    // An empty list gives this sentinel rather than an error, so a caller can't tell it from a
    // list whose largest value is the same number.
    EXPECT_EQ(Utilities::GetMaxData(std::vector<std::int32_t>{}), -99999999);
    EXPECT_EQ(Utilities::GetMaxData(std::vector<std::int32_t>{-5, 7, 3}), 7);
    EXPECT_EQ(Utilities::GetMaxData(Json::parse("[1, 9, 4]")), 9);
    // Level 2 starts at exactly 1000 experience points; 999 is still level 1.
    EXPECT_EQ(Utilities::getLevelByExp(999), 1);
    EXPECT_EQ(Utilities::getLevelByExp(1000), 2);
    // Amounts are whole cents: 5 is five cents, and 123456 is 1234 dollars and 56 cents, with
    // commas between thousands.
    EXPECT_EQ(Utilities::getCurrencyString(5), "$0.05");
    EXPECT_EQ(Utilities::getCurrencyString(199), "$1.99");
    EXPECT_EQ(Utilities::getCurrencyString(123456), "$1,234.56");
    EXPECT_EQ(Utilities::getCurrencyString(100000000), "$1,000,000.00");
    EXPECT_EQ(Utilities::RemoveArrayElementAtIndex(0, std::vector<int>{4}), std::vector<int>{});
    EXPECT_EQ(Utilities::RemoveArrayElementAtIndex(1, std::vector<int>{4, 5, 6}), (std::vector<int>{4, 6}));
}

TEST(SceneHelpers, SortingLayerNames) {
    const std::vector<std::string> names = {"Background", "Slot Background", "Reels", "Default", "UI", "Top"};
    // Layers run from -3 to 2, so adding 3 gives the list index: -3 is entry 0 and the default
    // layer 0 is entry 3.
    for (int layer = -3; layer <= 2; ++layer)
        EXPECT_EQ(Utilities::ConvertSortingLayerToLayerName(layer),
                  names[static_cast<std::size_t>(layer + 3)]);
}

TEST(Lists, HelpersOfListExtensions) {
    // Keys and values pair up by position. The empty key is dropped together with its value 2, so
    // b still gets 3, and c is left out because the values have run out.
    const auto dict = ListExtensions::CreateDictionary<int>({"a", "", "b", "c"}, {1, 2, 3});
    EXPECT_EQ(dict, (std::map<std::string, int>{{"a", 1}, {"b", 3}}));
    std::map<std::string, std::int32_t> counts;
    // A missing key counts from zero, and the return value is the new total: 0 + 2 = 2, then 2 + 3
    // = 5.
    EXPECT_EQ(ListExtensions::Increment(counts, std::string("x"), 2), 2);
    EXPECT_EQ(ListExtensions::Increment(counts, std::string("x"), 3), 5);
    // With duplicates, the first match wins.
    EXPECT_EQ(ListExtensions::IndexOf(std::vector<int>{3, 4, 4}, 4), 1);
    EXPECT_EQ(ListExtensions::IndexOf(std::vector<int>{3}, 9), -1);
    // A third argument of -1 takes everything up to the end of the list.
    EXPECT_EQ(ListExtensions::Sublist(std::vector<int>{1, 2, 3, 4}, 1, -1), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(ListExtensions::Sublist(std::vector<int>{1, 2, 3, 4}, 1, 2), (std::vector<int>{2, 3}));
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(ListExtensions::Last(std::vector<int>{1, 2}), 2);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(ListExtensions::GetRandom(std::vector<int>{8}), 8);
}

TEST(Lists, WeightedIndex) {
    const std::vector<float> w{1, 1, 2};
    // The weights add up to 4, with running sums 1, 2 and 4. A draw of 0.5 gives 2.0, which lies
    // exactly on the second sum and still picks index 1; 0.9 gives 3.6 and picks index 2.
    EXPECT_EQ(ListExtensions::GetWeightedIndex(0.5f, w), 1);
    EXPECT_EQ(ListExtensions::GetWeightedIndex(0.9f, w), 2);
    EXPECT_EQ(ListExtensions::GetWeightedIndex(0.0f, w), 0);
    // When all weights are zero the first index is returned; only an empty list gives -1.
    EXPECT_EQ(ListExtensions::GetWeightedIndex(0.5f, {0, 0, 0}), 0);
    EXPECT_EQ(ListExtensions::GetWeightedIndex(0.5f, {}), -1);
    EXPECT_EQ(ListExtensions::GetWeighted(std::vector<char>{'a', 'b', 'c'}, 0.9f, w), 'c');
    EXPECT_EQ(ListExtensions::GetWeighted(std::vector<char>{}, 0.9f, w), std::nullopt);
}

class HostCalls : public ::testing::Test {
  protected:
    void SetUp() override {
        Host::HostSettings settings;
        settings.mainActivityName = LocalPushNotification::mainActivityName;
        // A key is the host method's name, followed by a colon and the argument where the call
        // takes one.
        settings.answers = {{"getUsername", "marzelle"}, {"getMetaData:channel", "debian"}};
        Host::HostActivity::Configure(settings);
        // The record of calls is static as well, so it is emptied here to keep the count below
        // exact.
        Host::HostActivity::ClearRecordedCalls();
    }
    void TearDown() override { Host::HostActivity::Configure({}); }
};

TEST_F(HostCalls, AnswerFromSettingsAndRecordTheVersionDialog) {
    LogCapture log;
    EXPECT_EQ(Utilities::getUsername(), "marzelle");
    EXPECT_EQ(Utilities::getAndroidMetaData("channel"), "debian");
    // The activity exists but has no answer under this name, which gives none.
    EXPECT_EQ(Utilities::getVersion(), std::nullopt);
    Utilities::BringVersionCheckDlg("3.2.0", "Update now", true, "market://x");
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Info,
                             "prompt ver 3.2.0 prompt Update now isForce True uri market://x"));
    const auto calls = Host::HostActivity::RecordedCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "BringVersionCheckDlg");
    // Arguments are recorded as text, so the flag appears as the word True.
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"3.2.0", "Update now", "True", "market://x"}));
}

TEST_F(HostCalls, SettingsFromTheAppsSettingsFile) {
    // The second argument supplies the activity name when the JSON has none. The numeric answer 7
    // is not text, so getUsername gives none below.
    Host::HostActivity::Configure(Host::HostSettings::FromJson(
        nlohmann::ordered_json::parse(R"({"answers":{"getVersion":"3.1.9","getUsername":7}})"),
        LocalPushNotification::mainActivityName));
    EXPECT_EQ(Utilities::getVersion(), "3.1.9");
    EXPECT_EQ(Utilities::getUsername(), std::nullopt);
    // A name in the JSON takes precedence over the second argument.
    Host::HostActivity::Configure(
        Host::HostSettings::FromJson(nlohmann::ordered_json::parse(R"({"mainActivityName":"other.Main"})"),
                                     LocalPushNotification::mainActivityName));
    EXPECT_EQ(Utilities::getVersion(), std::nullopt) << "the activity lives in another class";
}

TEST_F(HostCalls, MissingActivityGivesNoneWithAWarning) {
    // Default settings name no activity, so each call must cope without one.
    Host::HostActivity::Configure({});
    LogCapture log;
    EXPECT_EQ(Utilities::getUsername(), std::nullopt);
    Utilities::BringVersionCheckDlg("1", "p", false, "u");
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Warning, "host activity not found"));
    EXPECT_TRUE(Host::HostActivity::RecordedCalls().empty());
}

class StoreBackedValues : public CoreTest::StoreFixture {};

TEST_F(StoreBackedValues, SequenceNumberContinuesAndWraps) {
    struct Case {
        const char* stored;
        const char* expected;
    };
    // Valid numbers are 0 to 99999. 99999 wraps to 0, and stored values outside the range, such as
    // -7 or 12345678, also restart at 0 instead of being counted on.
    for (const Case& c : {Case{"41", "42"}, Case{"99999", "0"}, Case{"0", "1"}, Case{"99998", "99999"},
                          Case{"-7", "0"}, Case{"12345678", "0"}}) {
        ASSERT_TRUE(LocalStorageHelper::UpdateConf("rs", c.stored));
        EXPECT_EQ(Utilities::getRandSeqNo(), c.expected) << c.stored;
        // The number handed out is also the one written back, so the next call continues from it.
        EXPECT_EQ(LocalStorageHelper::GetConf("rs"), c.expected) << c.stored;
    }
}

TEST_F(StoreBackedValues, SequenceNumberStartsAtRandomWithoutAUsableStoredOne) {
    for (const char* stored : {"", "abc"}) {
        if (*stored) {
            ASSERT_TRUE(LocalStorageHelper::UpdateConf("rs", stored));
        }
        const std::string first = Utilities::getRandSeqNo();
        const long n = std::stol(first);
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 100000);
        // Once drawn, the start value is stored, so the second call counts up by one and wraps
        // like any other.
        EXPECT_EQ(Utilities::getRandSeqNo(), std::to_string(n == 99999 ? 0 : n + 1));
        // Without this, the next round could find a usable number left from this one.
        LocalStorageHelper::PurgeConf("rs");
    }
}

TEST_F(StoreBackedValues, FailedStoreOfTheSequenceNumberIsLoggedAndTheNumberStillReturned) {
    // The directory is never created, so the write must fail. TearDown resets the root.
    LocalStorageHelper::SetRootDirectory(Path("missing-dir"));
    LogCapture log;
    const std::string n = Utilities::getRandSeqNo();
    EXPECT_FALSE(n.empty());
    EXPECT_TRUE(log.Contains(Engine::Log::Channel::Error, "update random seed err"));
}

// The draws come from the engine's random: the same seed gives the same start, name and picks.
TEST_F(StoreBackedValues, SeededRunDrawsTheSameValues) {
    const auto draw = [] {
        // A number left in the store would be counted up instead of drawn, and the two runs would
        // differ.
        LocalStorageHelper::PurgeConf("rs");
        Engine::Random::InitState(77);
        std::vector<std::string> out{Utilities::getRandSeqNo()};
        // The same holds for the name: a kept one is returned without a draw.
        LocalStorageHelper::ClearMiscStringConf(StoreKeys::MISC_KEY_GUEST_NAME);
        out.push_back(Utilities::getGuestName());
        for (int i = 0; i < 4; ++i)
            out.push_back(std::to_string(*ListExtensions::GetRandom(std::vector<int>{1, 2, 3, 4, 5, 6, 7})));
        return out;
    };
    const std::vector<std::string> first = draw();
    EXPECT_EQ(draw(), first);
    // The random state is shared by the whole process, so it goes back to the default for later
    // tests.
    Engine::Random::InitState(Engine::Random::kDefaultSeed);
}

TEST_F(StoreBackedValues, GuestNameIsMadeOnceAndKept) {
    const std::string name = Utilities::getGuestName();
    // Ten characters: the word Guest and five digits, the first of which is 0. The search below
    // starts at position 5 to check just the digits.
    ASSERT_EQ(name.size(), 10u);
    EXPECT_EQ(name.substr(0, 6), "Guest0");
    EXPECT_EQ(name.find_first_not_of("0123456789", 5), std::string::npos) << name;
    EXPECT_TRUE(Exists("mcs_Z3Vlc3RfbmFtZQ=="));
    // The second call reads the stored name instead of drawing a new one.
    EXPECT_EQ(Utilities::getGuestName(), name);
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf(StoreKeys::MISC_KEY_GUEST_NAME), name);
}

}  // namespace

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/runtime/GameMessageType.h"
#include "core/social/SocialKitFixture.h"
#include "core/store/StoreKeys.h"
#include "platform/events/Messenger.h"
#include "platform/social/ProtectedStore.h"
#include "platform/ui/UILabel.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using Social::Outcome;
using TestSupport::kNameQuery;
using TestSupport::LogCapture;
using SocialKit = TestSupport::SocialKit;

TEST_F(SocialKit, LoginAskedBeforeInitialisationRunsOnceItCompletes) {
    // Keeps initialisation open until CompleteInit is called, so the calls in between have to
    // wait.
    settings.holdInit = true;
    Client().Configure(settings);
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    EXPECT_EQ(ZephSocialKitFacebook::Inst(), kit);
    EXPECT_EQ(kit->Locale, "zh_CN");
    EXPECT_FALSE(kit->getAccessToken());
    EXPECT_FALSE(kit->GetMyUid());

    std::vector<bool> inits;
    std::vector<int> logins;
    kit->Init([&](bool ok) { inits.push_back(ok); });
    kit->Login([&](int code) { logins.push_back(code); });
    kit->Logout();
    EXPECT_FALSE(kit->hasInited());
    EXPECT_TRUE(logins.empty());
    // The two are the login and the logout; the waiting Init callback is not counted.
    EXPECT_EQ(kit->pendingOperationCount(), 2u);

    // Everything that was waiting runs inside this call: the Init callback, then the login with
    // code 0, then the logout.
    ASSERT_TRUE(Client().CompleteInit());
    EXPECT_EQ(inits, std::vector<bool>{true});
    EXPECT_EQ(logins, std::vector<int>{0});
    EXPECT_FALSE(kit->hasLoggedIn());  // the queued logout ran after the login, in order
    EXPECT_EQ(kit->pendingOperationCount(), 0u);
    // A second completion is refused, and the queued login must not run again.
    EXPECT_FALSE(Client().CompleteInit());
    EXPECT_EQ(logins.size(), 1u);
}

TEST_F(SocialKit, LoginResultsAndTheirLogLines) {
    // One login outcome with the code and log line it must give. A null line means that no line is
    // looked for. Cancel and failure share the code -1, so only the log tells them apart.
    struct Case {
        Outcome outcome;
        int code;
        Channel channel;
        const char* line;
    };
    for (const Case c : {Case{Outcome::Succeed, 0, Channel::Info, nullptr},
                         Case{Outcome::Cancel, -1, Channel::Warning, "Login cancelled by Player"},
                         Case{Outcome::Fail, -1, Channel::Error, "Error Response: login failed"}}) {
        settings.login = c.outcome;
        Client().Configure(settings);
        ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
        kit->Init(nullptr);
        // The capture starts after Init, so a match can only come from the login.
        LogCapture log;
        std::vector<int> codes;
        kit->Login([&](int code) { codes.push_back(code); });
        EXPECT_EQ(codes, std::vector<int>{c.code});
        if (c.line) {
            EXPECT_TRUE(log.Contains(c.channel, c.line)) << c.line;
        }
        EXPECT_FALSE(log.Contains("tok-secret"));
    }
    // The last round is the failed login, so this shows that the permissions are noted when asked
    // for, whatever the outcome.
    EXPECT_EQ(Client().lastPermissions(),
              (std::vector<std::string>{"public_profile", "email", "user_friends"}));
}

TEST_F(SocialKit, TokenOfALoginGoesToOwnerOnlyProtectedStorage) {
    ZephSocialKitFacebook* kit = LoggedInKit();
    EXPECT_EQ(kit->getAccessToken(), "tok-secret");
    EXPECT_EQ(kit->GetMyUid(), "42");
    EXPECT_EQ(ZephSocialKitFacebook::GetStoredAccessToken(), "tok-secret");

    const auto file = Social::ProtectedStore::Root() / ZephSocialKitFacebook::kStoredTokenKey;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask drops the file type bits. 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The general settings must hold no copy of the token.
    EXPECT_FALSE(LocalStorageHelper::GetMiscStringConf(StoreKeys::LAST_USER_FB_TOKEN));
    // Looks for the token in the regular files directly in the data directory; the iterator does
    // not go down into subdirectories.
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(content.find("tok-secret"), std::string::npos) << entry.path();
    }
}

TEST_F(SocialKit, NameIsCachedAfterASuccessAndFetchedAgainAfterAFailure) {
    settings.graphErrors[kNameQuery] = "offline";
    ZephSocialKitFacebook* kit = LoggedInKit();
    std::vector<std::optional<std::string>> names;
    auto keep = [&](std::optional<std::string> n) { names.push_back(n); };

    LogCapture log;
    kit->GetMyName(keep);
    EXPECT_TRUE(log.Contains(Channel::Error, "api fetch profile err offline"));
    // A failed fetch must leave no name behind, or the next call would answer from the cache
    // instead of asking again.
    EXPECT_FALSE(kit->myName);

    settings.graphErrors.clear();
    settings.graphReplies[kNameQuery] = R"({"id":"42","name":"Ann Lee"})";
    // The new reply takes effect here, and the kit is initialised and logged in again before it is
    // asked.
    Client().Configure(settings);
    kit->Init(nullptr);
    kit->Login(nullptr);
    kit->GetMyName(keep);
    kit->GetMyName(keep);
    // One query for two calls: the second is answered with the name kept from the first.
    EXPECT_EQ(Client().queries().size(), 1u);
    EXPECT_TRUE(log.Contains(Channel::Info, R"(got raw profile {"id":"42","name":"Ann Lee"})"));

    kit->Logout();
    kit->GetMyName(keep);  // logged out: none, even with a cached name
    // In order: the failed fetch, the fetched name, the cached name and the call after logout.
    EXPECT_EQ(names,
              (std::vector<std::optional<std::string>>{std::nullopt, "Ann Lee", "Ann Lee", std::nullopt}));
}

// The fixture's grant answers 1200, and it may be paid only when the share succeeds. A paid share
// shows in four places: the balance, one record in the chip log, one coin animation and a toast.
// The other outcomes must leave all four untouched, yet the caller still gets its single result.
TEST_F(SocialKit, FeedShareCreditsItsRewardOnceUnlessCancelledOrFailed) {
    struct Case {
        Outcome outcome;
        std::int64_t paid;
    };
    for (const Case c : {Case{Outcome::Cancel, 0}, Case{Outcome::Fail, 0}, Case{Outcome::Succeed, 1200}}) {
        settings.share = c.outcome;
        ZephSocialKitFacebook* kit = LoggedInKit();
        // Read anew in each round, since a payment changes the balance the next one starts from.
        const std::int64_t before = DataStoreAgent::Instance()->getUserChip();
        const std::size_t records = LogRecords(StoreKeys::LOG_KEY_CHIP_EXP);
        std::vector<std::pair<std::int64_t, float>> animations;
        // The handler refers to this round's list, so it must be removed before the round ends.
        const Events::ListenerId heard = Events::Messenger::AddListener<std::int64_t, float>(
            GameMessageType::PLUS_MYCASH_ANIMATION_WITH_TIME,
            [&](std::int64_t amount, float seconds) { animations.emplace_back(amount, seconds); });
        int results = 0;
        kit->FeedShare([&](const Social::Result&) { ++results; });

        EXPECT_EQ(results, 1);
        EXPECT_EQ(DataStoreAgent::Instance()->getUserChip(), before + c.paid);
        EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP), records + (c.paid ? 1 : 0));
        Engine::GameObject* toast = uiRootObject->FindChild("LabelGO");
        if (c.paid) {
            EXPECT_EQ(animations, (std::vector<std::pair<std::int64_t, float>>{{1200, 3.0f}}));
            ASSERT_NE(toast, nullptr);
            EXPECT_EQ(toast->FindChild("msg")->GetComponent<UI::UILabel>()->text(),
                      "Thanks, you are rewarded with 1200 coins.");
            // 31 steps of 0.1 s make 3.1 s, by which time the toast must have removed itself.
            Step(31, 0.1);
            EXPECT_EQ(uiRootObject->FindChild("LabelGO"), nullptr);
        } else {
            EXPECT_TRUE(animations.empty());
            EXPECT_EQ(toast, nullptr);
        }
        Events::Messenger::RemoveListener(GameMessageType::PLUS_MYCASH_ANIMATION_WITH_TIME, heard);
    }
    // The last share noted comes from the round that succeeded.
    const Social::ShareRequest& share = Client().shares().back();
    EXPECT_EQ(share.toId, "");
    EXPECT_EQ(share.title, StoreKeys::linkName);
    EXPECT_EQ(share.caption, StoreKeys::linkCaption);
    EXPECT_EQ(share.description, StoreKeys::linkDescription);
}

TEST_F(SocialKit, AFeedPostPaysOnlyWhatIsGranted) {
    ZephSocialKitFacebook* kit = LoggedInKit();
    const std::int64_t before = DataStoreAgent::Instance()->getUserChip();
    const std::size_t records = LogRecords(StoreKeys::LOG_KEY_CHIP_EXP);
    // A refused grant, and no one to grant it: the post is made and nothing is paid.
    ZephSocialKitFacebook::grantFeedReward = [](auto done) { done(std::nullopt); };
    // Also shows that a share may be made without a callback.
    kit->FeedShare(nullptr);
    ZephSocialKitFacebook::grantFeedReward = nullptr;
    kit->FeedShare(nullptr);
    // Both posts went out, so the missing payment comes from the grant and not from a failed
    // share.
    EXPECT_EQ(Client().shares().size(), 2u);
    EXPECT_EQ(DataStoreAgent::Instance()->getUserChip(), before);
    EXPECT_EQ(LogRecords(StoreKeys::LOG_KEY_CHIP_EXP), records);
    EXPECT_EQ(uiRootObject->FindChild("LabelGO"), nullptr);
}

// A recipient is worth 200 chips while the allowance lasts. Three recipients against 20 pay 3 *
// 200 = 600 and leave 17; five against 2 pay 2 * 200 = 400 and leave 0, never a negative number.
TEST_F(SocialKit, InvitationRewardIsBoundedByTheDailyAllowance) {
    struct Case {
        std::int32_t allowance;
        std::vector<std::string> recipients;
        std::int32_t left;
        std::int64_t paid;
    };
    for (const Case& c : {Case{20, {"a", "b", "c"}, 17, 600}, Case{2, {"a", "b", "c", "d", "e"}, 0, 400}}) {
        settings.requestRecipients = c.recipients;
        ZephSocialKitFacebook* kit = LoggedInKit();
        // Set after the login and just before the invitation, so the count left over from the
        // round before does not matter.
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES, c.allowance);
        std::vector<std::int64_t> progress;
        const Events::ListenerId counted = Events::Messenger::AddListener<std::int32_t, std::int64_t>(
            ZephSocialKitFacebook::kAchievementEvent, [&](std::int32_t kind, std::int64_t n) {
                EXPECT_EQ(kind, 0);
                progress.push_back(n);
            });
        int flights = 0;
        ZephSocialKitFacebook::playLobbyCoinFlight = [&] { ++flights; };
        const std::int64_t before = DataStoreAgent::Instance()->getUserChip();
        std::vector<int> codes;
        kit->InteractiveInvite([&](int code) { codes.push_back(code); });
        EXPECT_EQ(codes, std::vector<int>{0});
        EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_INVITE_TIMES), c.left);
        EXPECT_EQ(DataStoreAgent::Instance()->getUserChip() - before, c.paid);
        // Progress counts all the recipients, five in the second round, although only two of them
        // are paid for.
        EXPECT_EQ(progress, std::vector<std::int64_t>{static_cast<std::int64_t>(c.recipients.size())});
        // The coins fly once for an invitation, however many recipients it had.
        EXPECT_EQ(flights, 1);
        Events::Messenger::RemoveListener(ZephSocialKitFacebook::kAchievementEvent, counted);
    }
    const Social::AppRequestArgs& request = Client().appRequests().back();
    EXPECT_EQ(request.message, "Play Together!");
    EXPECT_EQ(request.title, "Send invitation to friends");
    EXPECT_EQ(request.filters, std::vector<std::string>{"app_non_users"});
    // This caps the recipients of one request; the daily allowance limits the pay separately.
    EXPECT_EQ(request.maxRecipients, 100);
}

TEST_F(SocialKit, InvitableFriendsAreCachedAndTokenQueriesAreNotLogged) {
    const std::string query = "/me?fields=invitable_friends.limit(100).fields(name,id,picture)&locale=zh_CN";
    settings.graphReplies[query] = R"({"invitable_friends":{"data":[{"id":"1","name":"A"}]}})";
    ZephSocialKitFacebook* kit = LoggedInKit();
    std::vector<std::size_t> sizes;
    auto keep = [&](std::optional<std::vector<ZephSocialKitPlayerProfile>> f) {
        // 99 stands for no list at all, so a failed fetch cannot pass for an empty list or for the
        // one friend expected.
        sizes.push_back(f ? f->size() : 99);
    };
    kit->GetMyInvitableFriends(keep);
    kit->GetMyInvitableFriends(keep);
    EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 1}));
    // The second call was answered from the cache, so the client saw a single query.
    EXPECT_EQ(Client().queries(), std::vector<std::string>{query});

    LogCapture log;
    kit->GetUserRequst();
    // This query has to carry the token, so the log may name the method but must not repeat the
    // query.
    EXPECT_EQ(Client().queries().back(), "/me/apprequests?access_token=tok-secret");
    EXPECT_TRUE(log.Contains(Channel::Info, "GetUserRequst"));
    EXPECT_FALSE(log.Contains("tok-secret"));
}

TEST_F(SocialKit, RepliesOfTheFacebookClientAreRead) {
    EXPECT_EQ(FBUtil::GetPictureURL("9"), "/9/picture?g&redirect=false");
    // Only the values given appear in the address: the missing height is left out, and width comes
    // before type.
    EXPECT_EQ(FBUtil::GetPictureURL("9", 50, std::nullopt, "square"),
              "/9/picture?g&width=50&type=square&redirect=false");
    // Readers answer incomplete or malformed replies with an empty value: nullopt for a single
    // string, an empty list for recipients.
    EXPECT_EQ(FBUtil::DeserializePictureURLString(R"({"data":{"w":1}})"), std::nullopt);
    EXPECT_EQ(FBUtil::DeserializeRequestToID(R"({"request":"r"})"), std::vector<std::string>{});
    EXPECT_EQ(FBUtil::DeserializeJSONFeedId("not json"), std::nullopt);
    // The result lists invitable friends first, although the reply has them second. A friend
    // without a picture gets an empty address.
    const auto friends = FBUtil::DeserializeJSONFriends(
        R"({"friends":{"data":[{"id":"2","name":"B"}]},)"
        R"("invitable_friends":{"data":[{"id":"1","name":"A","picture":{"data":{"url":"u"}}}]}})");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0], (ZephSocialKitPlayerProfile{"1", "A", "u"}));
    EXPECT_EQ(friends[1], (ZephSocialKitPlayerProfile{"2", "B", ""}));
}

}  // namespace

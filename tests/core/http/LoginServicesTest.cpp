// The login reply reaching the real achievement and inbox services.
#include <gtest/gtest.h>

#include "core/store/DataStoreAgent.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Engine.h"
#include "social/GameAchievement.h"
#include "social/MessageManager.h"
#include "support/LogCapture.h"

namespace {

// The reply is parsed directly, without a server. Resetting the engine on both sides keeps the
// singletons filled here from reaching another test.
class LoginServicesTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
    TestSupport::LogCapture logs;
};

TEST_F(LoginServicesTest, LoginReplyFillsAchievementsAndInbox) {
    MessageManager::Instance()->invitedByCode = "88001";
    // An old message, there to prove that the reply's inbox replaces the list instead of adding to
    // it.
    MessageManager::Instance()->_msgFromServer.push_back(MessageDataI{});
    // Of the four achievement entries two remain. Ids may be text or numbers, so "3" and 3 are the
    // same id, and "x" is skipped as no number. Id 4 has no status and gets 0.
    const auto res = WebServiceClient::parseLoginResFromHTTPResponse(
        R"({"code":0,"data":{
            "achievements":[{"achid":"3","status":"1","star":"2","value":"6000000000"},
                            {"achid":3,"status":9},{"achid":"x"},{"achid":4}],
            "inbox":[{"id":"m1","message":"gift","rewards_type":1,"rewards_amount":"500",
                      "created_time":"2026-12-20T02:06:34Z"},
                     {"id":"m2","message":"spins","rewards_type":"2","rewards_amount":3},
                     {"id":7,"message":"note"}],
            "inviteBy":"12",
            "chips":1,"exp":2,"lastClaimFreeTime":"2026-12-25T08:00:00Z"}})",
        HeaderMap{{"uid", "1"}, {"skey", "k"}});
    ASSERT_TRUE(res);

    const auto& achieves = *GameAchievement::Instance()->UserAchieveList();
    ASSERT_EQ(achieves.size(), 2u);
    EXPECT_EQ(achieves.at(3).status, 1);  // the first entry of an id wins
    EXPECT_EQ(achieves.at(3).star, 2);
    EXPECT_EQ(achieves.at(3).numer, 6000000000LL);
    EXPECT_EQ(achieves.at(4).status, 0);

    const MessageManager* inbox = MessageManager::Instance();
    ASSERT_TRUE(inbox->_listMessageData);
    ASSERT_EQ(inbox->_msgFromServer.size(), 3u);  // the old message was cleared
    // Reward type 1 puts the amount under "c" and type 2 under "f", whether it came as text or as
    // a number. A message without a reward has no data at all.
    EXPECT_EQ(inbox->_msgFromServer[0].data, R"({"c":500})");
    EXPECT_FALSE(inbox->_msgFromServer[0].created_time.empty());
    EXPECT_EQ(inbox->_msgFromServer[1].data, R"({"f":3})");
    EXPECT_EQ(inbox->_msgFromServer[2].msg_id, "7");
    EXPECT_FALSE(inbox->_msgFromServer[2].data);
    // The reply's inviter 12 is not above 1000, so the inbox's code takes its place.
    EXPECT_EQ(DataStoreAgent::Instance()->inviteBy, "88001");
}

TEST_F(LoginServicesTest, ReplyWithoutListsEmptiesProgressAndKeepsInbox) {
    GameAchievement::Instance()->InitUserAchieves(nullptr);
    const Json list = Json::parse(R"([{"achid":1}])");
    // Puts one entry in place, so that the emptying below has something to remove.
    GameAchievement::Instance()->InitUserAchieves(&list);
    MessageManager::Instance()->ProcessZephMessage(Json::parse(R"([{"id":"a","message":"kept"}])"), true);
    const auto res = WebServiceClient::parseLoginResFromHTTPResponse(
        R"({"code":0,"data":{"achievements":{},"inbox":"none","chips":1,"exp":2,
            "lastClaimFreeTime":"2026-12-25T08:00:00Z"}})",
        HeaderMap{{"uid", "1"}, {"skey", "k"}});
    ASSERT_TRUE(res);
    EXPECT_TRUE(GameAchievement::Instance()->UserAchieveList()->empty());
    // An inbox that is not a list is treated as absent: no raw list is set, and the message stored
    // before stays. Achievements that are not a list do clear the old progress.
    EXPECT_FALSE(MessageManager::Instance()->_listMessageData);
    EXPECT_EQ(MessageManager::Instance()->_msgFromServer.size(), 1u);
}

}  // namespace

// The lobby reply reader and the stored form of the lobby records.
#include <gtest/gtest.h>

#include "core/lobby/LobbyData.h"
#include "core/web/WebServiceClient.h"
#include "support/LogCapture.h"

namespace {

using TestSupport::LogCapture;

// A reply with the two required settings and the given extra members of "data".
std::string Reply(const std::string& extra, const std::string& code = "0") {
    // The code is inserted as it stands, so a caller can pass a bare number or, with its own
    // quotes, a JSON text.
    return R"({"code":)" + code +
           R"(,"data":{"free_chip_conf":{"interval_min":240,"amount":1000},"social_connect_conf":{"reward":5000})" +
           (extra.empty() ? "" : "," + extra) + "}}";
}

// One reply that the reader must turn down, with the log line that should explain it.
struct RefusedCase {
    const char* name;
    std::string reply;
    const char* logLine;  // null: nothing logged
};

// The two required settings each fail in two ways with different log lines: one when the setting
// is missing, another when it is there but can't be read, such as the number 7 or an object
// without its amount.
TEST(LobbyReply, RefusedRepliesGiveNothing) {
    const RefusedCase cases[] = {
        {"not json", "<html>", nullptr},
        {"not an object", "[1,2]", nullptr},
        {"no code", R"({"data":{}})", nullptr},
        {"code 1", Reply("", "1"), nullptr},
        {"code text", Reply("", "\"x\""), nullptr},
        {"data not object", R"({"code":0,"data":[]})", nullptr},
        {"no free chips", R"({"code":0,"data":{"social_connect_conf":{"reward":1}}})",
         "not free chip conf in web lobby data"},
        {"no amount",
         R"({"code":0,"data":{"free_chip_conf":{"interval_min":240},"social_connect_conf":{"reward":1}}})",
         "parse free chips conf from web lobby data failed"},
        {"free chips not object",
         R"({"code":0,"data":{"free_chip_conf":7,"social_connect_conf":{"reward":1}}})",
         "parse free chips conf from web lobby data failed"},
        {"no social", R"({"code":0,"data":{"free_chip_conf":{"interval_min":1,"amount":2}}})",
         "not social connect conf in web lobby data"},
        {"no reward",
         R"({"code":0,"data":{"free_chip_conf":{"interval_min":1,"amount":2},"social_connect_conf":{}}})",
         "parse social connect conf from web lobby data failed"},
    };
    for (const RefusedCase& c : cases) {
        // A new capture for each case, so a line logged for an earlier reply can't satisfy a later
        // one.
        LogCapture log;
        EXPECT_FALSE(WebServiceClient::parseLobbyData(c.reply)) << c.name;
        if (c.logLine) {
            EXPECT_TRUE(log.Contains(c.logLine)) << c.name;
        } else if (std::string(c.name) == "code 1" || std::string(c.name) == "no code") {
            // Silence is checked for just these two cases. For the other cases without a log line,
            // nothing is claimed about the log.
            EXPECT_TRUE(log.Lines().empty()) << c.name;
        }
    }
}

// Fixes which parts of a lobby can be absent. The tile list is there even with no layout in the
// reply, while the optional settings stay unset, so code that reads them has to test them first.
TEST(LobbyReply, MinimalReplyHasEmptyTilesAndNoOptionalSettings) {
    const auto lobby = WebServiceClient::parseLobbyData(Reply(""));
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->freeChipsConf.intervalMin, 240);
    EXPECT_EQ(lobby->freeChipsConf.amount, 1000);
    EXPECT_EQ(lobby->socialConnectConf.reward, 5000);
    ASSERT_TRUE(lobby->items);
    EXPECT_TRUE(lobby->items->empty());
    EXPECT_FALSE(lobby->bgURL);
    EXPECT_FALSE(lobby->shieldInfoConf);
    EXPECT_FALSE(lobby->lobbyGameConf);
    EXPECT_FALSE(lobby->giftsConf);
    EXPECT_FALSE(lobby->levelConfig);
}

// Whole numbers may come as text, and that includes the code itself: "0" counts as success.
TEST(LobbyReply, TextIntegersAndBackground) {
    const auto lobby = WebServiceClient::parseLobbyData(
        R"({"code":"0","data":{"bg":"http://x/bg.png","free_chip_conf":{"interval_min":"240","amount":1},"social_connect_conf":{"reward":"9"}}})");
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->freeChipsConf.intervalMin, 240);
    EXPECT_EQ(lobby->socialConnectConf.reward, 9);
    EXPECT_EQ(lobby->bgURL, "http://x/bg.png");
    // A background of the wrong type is ignored and does not make the reply fail.
    EXPECT_FALSE(WebServiceClient::parseLobbyData(Reply(R"("bg":5)"))->bgURL);
}

// Of the eleven entries five are kept, in the order of the reply. The rest are dropped one by one
// and the lobby itself still loads.
TEST(LobbyReply, LayoutKindsOrderAndDroppedEntries) {
    LogCapture log;
    const auto lobby = WebServiceClient::parseLobbyData(Reply(R"("layout":[
        {"id":"FB_CONNECT"},
        {"id":"FREE_CHIPS"},
        {"id":"s3","scene_version":2,"data_version":5,"level":10,"minBet":100,"panel":"p.png","downloadURL":"http://cdn/s3","flag":4,"jackpotPool":"77"},
        {"id":"s4","scene_version":1},
        {"id":"x9"},
        {"name":"a"},
        {"id":7},
        "not an object",
        {"id":"s../../etc","scene_version":1,"data_version":1,"level":1,"minBet":1},
        {"id":"s123","scene_version":1,"data_version":1,"level":1,"minBet":1},
        {"id":"s12","scene_version":1,"data_version":1,"level":1,"minBet":"x"}
    ])"));
    ASSERT_TRUE(lobby && lobby->items);
    const auto& items = *lobby->items;
    // Kept are the two fixed tiles, s3, "x9" and the id 7. Dropped are s4 with missing fields, the
    // entry without an id, the plain text, the two bad machine ids, and s12 with a minBet that is
    // no number.
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].type, LobbyItemType::Social);
    EXPECT_EQ(items[1].type, LobbyItemType::Collect);
    EXPECT_EQ(items[2].type, LobbyItemType::Slot);
    EXPECT_EQ(items[2].gameId, "s3");
    EXPECT_EQ(items[2].sceneVersion, 2);
    EXPECT_EQ(items[2].dataVersion, 5);
    EXPECT_EQ(items[2].unlockLevel, 10);
    EXPECT_EQ(items[2].minBet, 100);
    EXPECT_EQ(items[2].panelURL, "p.png");
    EXPECT_EQ(items[2].downloadURL, "http://cdn/s3");
    EXPECT_EQ(items[2].flag, 4);
    // Sent as the text "77" and read as a number.
    EXPECT_EQ(items[2].jackpotPool, 77);
    // The reply has no size, and the reader leaves 0 here. Reading a stored entry without a size
    // gives DEFAULT_SIZE instead, so the two paths differ.
    EXPECT_EQ(items[2].size, 0);
    EXPECT_EQ(items[3].type, LobbyItemType::ComingSoon);  // "x9"
    EXPECT_FALSE(items[3].gameId);
    EXPECT_EQ(items[4].type, LobbyItemType::ComingSoon);  // an id that is no text
    // Ids that begin with "s" but are no machine id never reach a file or scene name.
    EXPECT_TRUE(log.Contains("drop lobby entry with bad machine id s../../etc"));
    EXPECT_TRUE(log.Contains("drop lobby entry with bad machine id s123"));
}

// Shows how far each optional record forgives bad input: a bad or missing setting falls back to
// its default, while a gift without its required fields is left out.
TEST(LobbyReply, OptionalSettingsAndGifts) {
    const auto lobby = WebServiceClient::parseLobbyData(Reply(R"(
        "shieldInfo":{"rookie":"True","customer":1,"rookieShield":["5",6],"shieldMinute":30},
        "game_config":{"free_spins":7,"max_Multiple":"12","bet_multiple":2.5},
        "gifts_config":[
            {"id":"12","name":"Gift","sku":"qbt_1","bonus":["100",200]},
            {"id":13,"name":"No sku"},
            {"id":"x","name":"Bad id","sku":"s"},
            {"id":14,"name":"Full","sku":"qbt_2","color":5,"maxBuy":3,"startTime":"a","endTime":"b","tip":"t","image":"i","icon":2,"countDown":9,"debug":1}
        ])"));
    ASSERT_TRUE(lobby);
    ASSERT_TRUE(lobby->shieldInfoConf);
    // The text "True" counts as true, but the number 1 given for the customer flag does not.
    EXPECT_TRUE(lobby->shieldInfoConf->_rookie);
    EXPECT_FALSE(lobby->shieldInfoConf->_customer);
    // Text and number may be mixed within one list. The customer list was not sent and stays unset
    // instead of empty.
    EXPECT_EQ(lobby->shieldInfoConf->_rookieDataList, (std::vector<std::int32_t>{5, 6}));
    EXPECT_FALSE(lobby->shieldInfoConf->_customerDataList);
    EXPECT_EQ(lobby->shieldInfoConf->_shieldMinute, 30);

    ASSERT_TRUE(lobby->lobbyGameConf);
    EXPECT_EQ(lobby->lobbyGameConf->freeSpins, 7);
    EXPECT_EQ(lobby->lobbyGameConf->maxMultiple, 12);
    EXPECT_EQ(lobby->lobbyGameConf->betMultiple, 40);  // 2.5 is no integer: default kept
    // Not in the reply, so the default stands.
    EXPECT_EQ(lobby->lobbyGameConf->vipFreeSpins, 10);

    ASSERT_TRUE(lobby->giftsConf && lobby->giftsConf->items);
    const auto& gifts = *lobby->giftsConf->items;
    // The gift without a sku and the one with the id "x" are dropped, which leaves 12 and 14.
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].id, 12);
    // The default colour is too large for a signed 32-bit integer, so the field needs a wider or
    // unsigned type.
    EXPECT_EQ(gifts[0].color, 4294902015);
    EXPECT_EQ(gifts[0].maxBuy, 1);
    EXPECT_EQ(gifts[0].startTime, "");
    EXPECT_EQ(gifts[0].endTime, "");
    EXPECT_EQ(gifts[0].bonusList, (std::vector<std::int64_t>{100, 200}));
    EXPECT_FALSE(gifts[0].downLoadOK);
    EXPECT_EQ(gifts[1].id, 14);
    EXPECT_EQ(gifts[1].color, 5);
    EXPECT_EQ(gifts[1].maxBuy, 3);
    EXPECT_EQ(gifts[1].countDown, 9);

    // Present but of the wrong type: the record exists with its defaults.
    const auto odd =
        WebServiceClient::parseLobbyData(Reply(R"("shieldInfo":1,"game_config":"x","gifts_config":{})"));
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->shieldInfoConf && !odd->shieldInfoConf->_rookie);
    EXPECT_TRUE(odd->lobbyGameConf && odd->lobbyGameConf->freeSpins == 5);
    EXPECT_TRUE(odd->giftsConf && odd->giftsConf->items && odd->giftsConf->items->empty());
}

// Writes a parsed lobby to its stored form, reads that into a new object and compares the two. A
// field that is written but not read back properly shows up as a difference in the text.
TEST(LobbyStoredForm, RoundTripKeepsEntriesAndSizeZero) {
    auto lobby = WebServiceClient::parseLobbyData(Reply(R"(
        "layout":[{"id":"FREE_CHIPS"},{"id":"s3","scene_version":2,"data_version":5,"level":10,"minBet":100}],
        "shieldInfo":{"rookie":true,"customerShield":[1]},
        "game_config":{"free_spins":7},
        "gifts_config":[{"id":12,"name":"G","sku":"k"}])"));
    ASSERT_TRUE(lobby);
    // The reply reader leaves this unset, so it is filled by hand to make it part of the round
    // trip.
    lobby->levelConfig = std::vector<std::vector<std::int64_t>>{{1, 2}, {3, 4}};
    LobbyData back;
    ASSERT_TRUE(back.LoadFromJSONObj(lobby->ToJSONObj()));
    EXPECT_EQ(JsonText::Dump(back.ToJSONObj()), JsonText::Dump(lobby->ToJSONObj()));
    ASSERT_TRUE(back.items);
    // The zero must be written out. If it were left away, loading would put DEFAULT_SIZE in its
    // place.
    EXPECT_EQ((*back.items)[1].size, 0);  // stored as 0, not the default
    EXPECT_EQ(back.lobbyGameConf->freeSpins, 7);
    EXPECT_EQ(back.shieldInfoConf->_customerDataList, (std::vector<std::int32_t>{1}));
}

// Loading is strict about some parts and lenient about others: a bad entry is skipped, a missing
// list becomes empty, but a bad number in the shield or level lists fails everything.
TEST(LobbyStoredForm, EntryDefaultsAndFailures) {
    LobbyItemData item;
    ASSERT_TRUE(item.LoadFromJSONObj(JsonText::Parse(
        R"({"type":3,"gameId":null,"unlockLevel":1,"sceneVersion":1,"dataVersion":1,"minBet":1})")));
    EXPECT_EQ(item.size, LobbyItemData::DEFAULT_SIZE);
    EXPECT_EQ(item.position, 0);
    // A null game id is accepted and reads as unset.
    EXPECT_FALSE(item.gameId);
    // The versions and the minimum bet are missing, so this entry fails, unlike the one above that
    // lacks size and position.
    EXPECT_FALSE(LobbyItemData().LoadFromJSONObj(JsonText::Parse(R"({"type":3,"unlockLevel":1})")));

    // A bad entry drops only itself, logged; the good ones keep their order.
    {
        LogCapture log;
        LobbyData lobby;
        ASSERT_TRUE(lobby.LoadFromJSONObj(JsonText::Parse(
            R"({"freeChipsConf":{"intervalMin":1,"amount":2},"socialConnectConf":{"reward":3},"items":[
                {"type":3,"gameId":"s1","unlockLevel":1,"sceneVersion":1,"dataVersion":1,"minBet":1},
                {"type":1}, 7,
                {"type":3,"gameId":"s2","unlockLevel":2,"sceneVersion":1,"dataVersion":1,"minBet":1}]})")));
        ASSERT_TRUE(lobby.items);
        // Entry 1 lacks its required fields and entry 2 is a bare number. The log names their
        // positions in the stored list, counted from 0, while s2 moves up from position 3 to 1.
        ASSERT_EQ(lobby.items->size(), 2u);
        EXPECT_EQ((*lobby.items)[0].gameId, "s1");
        EXPECT_EQ((*lobby.items)[1].gameId, "s2");
        EXPECT_TRUE(log.Contains("drop stored lobby entry 1"));
        EXPECT_TRUE(log.Contains("drop stored lobby entry 2"));
    }
    // A stored lobby without an entry list reads back, with no entries.
    {
        LobbyData lobby;
        ASSERT_TRUE(lobby.LoadFromJSONObj(JsonText::Parse(
            R"({"freeChipsConf":{"intervalMin":1,"amount":2},"socialConnectConf":{"reward":3}})")));
        // The list is set though nothing was stored for it, so callers can go through it without a
        // test.
        ASSERT_TRUE(lobby.items);
        EXPECT_TRUE(lobby.items->empty());
    }
    // A bad threshold or level row fails the whole load.
    EXPECT_FALSE(LobbyData().LoadFromJSONObj(JsonText::Parse(
        R"({"freeChipsConf":{"intervalMin":1,"amount":2},"socialConnectConf":{"reward":3},"items":[],"shieldInfo":{"rookieShield":["x"]}})")));
    // The entry list is valid and empty in both replies, so the failure must come from the one bad
    // value.
    EXPECT_FALSE(LobbyData().LoadFromJSONObj(JsonText::Parse(
        R"({"freeChipsConf":{"intervalMin":1,"amount":2},"socialConnectConf":{"reward":3},"items":[],"levelConfig":[[1,"y"]]})")));
}

TEST(MachineId, FormIsSAndOneOrTwoDigits) {
    for (const char* good : {"s1", "s10", "s99"})
        EXPECT_TRUE(IsMachineId(good)) << good;
    // The whole text has to match: a trailing slash or space is refused even after a good id, and
    // so are a capital S and a third digit.
    for (const char* bad : {"s", "s100", "S1", "s1/", "s-1", "x1", "", "s1 "})
        EXPECT_FALSE(IsMachineId(bad)) << bad;
}

// Each update adds between 100 and 199 to the listed pools, whatever number is passed in, and a
// pool stops at the largest 32-bit value.
TEST(JackpotModel, GrowsOnlyListedPoolsByOneHundredToOneNinetyNine) {
    JackpotModel model;
    // Before Init no pool is listed, so an update must not create any.
    model.Update(5);
    EXPECT_TRUE(model.pools.empty());
    model.Init({"a", "b"});
    // The values cover both ends of a range of one hundred and a number far beyond it, which must
    // still add no more than 199.
    for (std::uint32_t r : {0u, 99u, 12345u}) {
        // A copy, since Update changes the pools in place.
        const auto before = model.pools;
        model.Update(r);
        for (const char* key : {"a", "b"}) {
            // Init may or may not have created the entry already, so a missing one counts as 0.
            const int grown = model.pools[key] - (before.count(key) ? before.at(key) : 0);
            EXPECT_GE(grown, 100);
            EXPECT_LE(grown, 199);
        }
    }
    // Just 10 below the limit, so even the smallest growth of 100 would overflow. The pool must
    // end exactly at the limit and not wrap to a negative number.
    model.pools["a"] = INT32_MAX - 10;
    model.Update(0);
    EXPECT_EQ(model.pools["a"], INT32_MAX);
}

}  // namespace

/*
 * Checks a bonus result's starting values, what Destroy clears, and the conversion between result
 * types and their names.
 */
#include <gtest/gtest.h>

#include "slotmath/result/MiniGameResult.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::Data {
namespace {

TEST(MiniGameResult, Defaults) {
    const MiniGameResult mini;
    EXPECT_EQ(mini.Multiplier(), 1);
    EXPECT_EQ(mini.Name(), "");
    EXPECT_EQ(mini.ResultId(), 0);
    EXPECT_EQ(mini.ResultType(), MiniGameResultType::STAR);

    const MiniGameResult named("pot", MiniGameResultId::Pirate_PrizePot);
    EXPECT_EQ(named.Multiplier(), 1);
    EXPECT_EQ(named.Name(), "pot");
    EXPECT_EQ(named.ResultId(), 303);
}

// Destroy empties the optional Results but leaves ListData readable, so code may still use that
// list afterwards.
TEST(MiniGameResult, DestroyDropsOnlyTheSpareArray) {
    MiniGameResult mini;
    mini.ListData({1, 2, 3});
    mini.Results(std::vector<std::int32_t>{9});
    mini.Destroy();
    EXPECT_FALSE(mini.Results().has_value());
    EXPECT_EQ(mini.ListData(), (std::vector<std::int32_t>{1, 2, 3}));
}

// Values 0 to 10 each need a name that parses back to the same type; 11 is the first without one
// and gives an empty name. Parsing is case-sensitive, so "token" is refused.
TEST(MiniGameResultType, NamesRoundTripAndUnknownTextIsRefused) {
    for (std::int32_t v = 0; v <= 10; ++v) {
        const auto type = static_cast<MiniGameResultType>(v);
        const auto name = MiniGameResultTypeName(type);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(ParseMiniGameResultType(name), type);
    }
    EXPECT_EQ(ParseMiniGameResultType("DELAYTOKENTRUSTC"), MiniGameResultType::DELAYTOKENTRUSTC);
    EXPECT_FALSE(ParseMiniGameResultType("token").has_value());
    EXPECT_FALSE(ParseMiniGameResultType("").has_value());
    EXPECT_TRUE(MiniGameResultTypeName(static_cast<MiniGameResultType>(11)).empty());
}

}  // namespace
}  // namespace Zeph::Data

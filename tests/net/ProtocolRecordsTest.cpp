// Wire form of the message records: what the server and the client must agree on byte for byte.
#include <gtest/gtest.h>

#include <string>

#include "net/protocol/connect.pb.h"
#include "net/protocol/protocol.pb.h"
#include "net/protocol/slot.pb.h"

namespace {

using namespace Zeph::Protocol;

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(ProtocolRecords, EncodingsAgreeWithTheWireFormat) {
    slot::SlotSpinReq spin;
    spin.set_betlines(25);
    spin.set_betunit(100);
    EXPECT_EQ(Hex(spin.SerializeAsString()), "08 19 10 64");

    // Required fields are written even when they hold 0; an empty optional text is left out.
    connect::VerifyAck verify;
    verify.set_result(0);
    EXPECT_EQ(Hex(verify.SerializeAsString()), "08 00");
    slot::SlotGetDataAck data;
    data.set_result(0);  // persistData left at its empty default
    EXPECT_EQ(Hex(data.SerializeAsString()), "08 00");

    EXPECT_TRUE(slot::SlotQuitTableReq().SerializeAsString().empty());
    EXPECT_TRUE(connect::GetDailyWinReq().SerializeAsString().empty());

    slot::SlotSpinResultNtf ntf;
    ntf.set_seatno(1);
    ntf.set_betchips(-1);
    ntf.set_winchips(0);
    // tag 08 01, then tag 18 and a ten-byte varint, then tag 20 00.
    EXPECT_EQ(ntf.SerializeAsString().size(), 2u + 1u + 10u + 2u);
}

TEST(ProtocolRecords, ChipFieldsCarryValuesAbove32Bits) {
    // A 32-bit peer's varint for 5000 reads the same as ours...
    slot::SlotSpinAck ack;
    ASSERT_TRUE(ack.ParseFromString(std::string("\x08\x00\x60\x88\x27", 5)));
    EXPECT_EQ(ack.playercoins(), 5000);
    // ...and a balance above 2^31 survives the round trip.
    ack.set_playercoins(5'000'000'000LL);
    slot::SlotSpinAck back;
    ASSERT_TRUE(back.ParseFromString(ack.SerializeAsString()));
    EXPECT_EQ(back.playercoins(), 5'000'000'000LL);
}

TEST(ProtocolRecords, DecodingDefaultsAndMissingRequiredFields) {
    // A join acknowledgement with only its required fields: no players, empty table id.
    slot::SlotJoinTableAck join;
    ASSERT_TRUE(join.ParseFromString(std::string("\x08\x00\x2a\x02\x08\x00", 6)));
    EXPECT_TRUE(join.players().empty());
    EXPECT_EQ(join.tableid(), "");

    slot::SlotSpinAck::MiniGameResult mini;
    ASSERT_TRUE(mini.ParseFromString(std::string()));
    EXPECT_EQ(mini.multiplier(), 0);

    // A body without a required field does not decode.
    EXPECT_FALSE(connect::VerifyAck().ParseFromString(std::string()));
    EXPECT_FALSE(slot::SlotJoinTableAck().ParseFromString(std::string("\x08\x00", 2)));
    Message message;
    EXPECT_FALSE(message.ParseFromString(std::string("\x12\x00", 2)));
}

TEST(ProtocolRecords, UnknownFieldsAreSkippedAndKept) {
    // Field 15 (varint 7) is unknown to VerifyAck.
    const std::string bytes("\x08\x01\x78\x07", 4);
    connect::VerifyAck ack;
    ASSERT_TRUE(ack.ParseFromString(bytes));
    EXPECT_EQ(ack.result(), 1);
    EXPECT_EQ(ack.SerializeAsString(), bytes);
}

}  // namespace

/*
 * Fills protobuf records for a table's joins, quits, spins, chat and big wins from plain
 * arguments. Seat values pass through FillPlayer into both the join ack and the join notification,
 * so one Seat describes the same player in either. Body then turns a finished record into bytes;
 * no state is kept between calls.
 */
#pragma once
// Serialized bodies of the table's notifications, as the server sends them.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "net/protocol/chat.pb.h"
#include "net/protocol/slot.pb.h"
#include "net/protocol/sysmsg.pb.h"

namespace TestSupport {

struct Seat {
    std::int32_t seatno;
    std::string userId;
    std::string nickname;
    std::int64_t chips;
    std::int32_t picId = 0;
};

inline void FillPlayer(Zeph::Protocol::slot::PlayerInfo& p, const Seat& s) {
    p.set_seatno(s.seatno);
    p.set_userid(s.userId);
    p.set_nickname(s.nickname);
    p.set_chips(s.chips);
    p.set_picid(s.picId);
}

// A non-zero result changes only the outer record: the nested slot data still reports 0. An empty
// seats list gives an ack with no players, and mySeat is not checked against the list.
inline Zeph::Protocol::slot::SlotJoinTableAck JoinAck(const std::string& tableId, std::int32_t mySeat,
                                                      const std::vector<Seat>& seats,
                                                      std::int32_t result = 0) {
    Zeph::Protocol::slot::SlotJoinTableAck ack;
    ack.set_result(result);
    ack.set_tableid(tableId);
    ack.set_seatno(mySeat);
    for (const auto& s : seats)
        FillPlayer(*ack.add_players(), s);
    // Setting a field through the mutable accessor also makes the nested record present in the
    // ack.
    ack.mutable_slotdata()->set_result(0);
    return ack;
}

inline Zeph::Protocol::slot::SlotJoinTableNtf JoinNtf(const std::string& tableId, const Seat& s) {
    Zeph::Protocol::slot::SlotJoinTableNtf ntf;
    ntf.set_tableid(tableId);
    FillPlayer(*ntf.mutable_player(), s);
    return ntf;
}

// Names the leaving player by seat alone, with no user id.
inline Zeph::Protocol::slot::SlotQuitTableNtf QuitNtf(const std::string& tableId, std::int32_t seatno) {
    Zeph::Protocol::slot::SlotQuitTableNtf ntf;
    ntf.set_tableid(tableId);
    ntf.set_seatno(seatno);
    return ntf;
}

inline Zeph::Protocol::slot::SlotSpinResultNtf SpinNtf(const std::string& tableId, std::int32_t seatno,
                                                       std::int64_t bet, std::int64_t win) {
    Zeph::Protocol::slot::SlotSpinResultNtf ntf;
    ntf.set_tableid(tableId);
    ntf.set_seatno(seatno);
    ntf.set_betchips(bet);
    ntf.set_winchips(win);
    return ntf;
}

inline Zeph::Protocol::chat::ChatPublicNtf ChatLine(const std::string& from, const std::string& text) {
    Zeph::Protocol::chat::ChatPublicNtf ntf;
    ntf.set_fromuserid(from);
    ntf.mutable_chatinfo()->set_type(2);
    ntf.mutable_chatinfo()->set_content(text);
    return ntf;
}

inline Zeph::Protocol::sysmsg::SysUserWinLargeChipsNtf BigWin(const std::string& nick,
                                                              const std::string& game, std::int64_t chips) {
    Zeph::Protocol::sysmsg::SysUserWinLargeChipsNtf ntf;
    ntf.set_nickname(nick);
    ntf.set_gamename(game);
    ntf.set_viplevel(0);
    ntf.set_winchips(chips);
    return ntf;
}

// Gives the record's bytes without a frame header. They may contain zeros, so take the length from
// the string's size.
template <class T>
std::string Body(const T& record) {
    return record.SerializeAsString();
}

}  // namespace TestSupport

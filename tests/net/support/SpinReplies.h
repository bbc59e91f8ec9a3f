#pragma once
// A spin reply as the game server sends it, shared by the conversion tests, the end-to-end test
// and the benchmarks: 3 x 5 symbols, 25 bet lines with two wins, three bonus results.
#include <string>

#include "net/protocol/slot.pb.h"
#include "slotmath/result/CorvaneCodes.h"

namespace TestSupport {

inline Zeph::Protocol::slot::SlotSpinAck MakeSpinReply(int winningLines = 2) {
    using Zeph::Data::CorvaneCodes;
    Zeph::Protocol::slot::SlotSpinAck ack;
    ack.set_result(0);
    ack.set_paytoken(2500);
    ack.set_matrix("[[1,2,3,4,5],[6,7,8,9,10],[11,12,1,2,3]]");
    std::string wins = "[";
    for (int line = 0; line < 25; ++line) {
        std::int64_t w = 0;
        if (line == 3 && winningLines >= 1) w = CorvaneCodes::PackLineWin(20, 2, 3);
        if (line == 7 && winningLines >= 2) w = CorvaneCodes::PackLineWin(5, 0, 3);
        if (winningLines > 2 && line != 3 && line != 7) w = CorvaneCodes::PackLineWin(line + 1, line % 9, 4);
        if (line > 0) wins += ',';
        wins += std::to_string(w);
    }
    wins += ']';
    ack.set_longwins(wins);
    ack.set_totallinepayout(2500);
    ack.set_totalminigamepayout(300);
    ack.set_playercoins(5'000'000'000LL);
    ack.set_freespinremaining(10);
    ack.set_isfreespin(false);
    ack.set_bonuspayout(4);
    ack.set_presentspinremaining(1);
    auto* token = ack.add_gameresults();
    token->set_name("token");
    token->set_resulttype("TOKEN");
    token->set_totalpayout(300);
    token->set_resultid(102);
    token->set_listdata("[5,null,12]");
    auto* free = ack.add_gameresults();
    free->set_name("free");
    free->set_resulttype("7");  // FREEPLAY by its value
    free->set_bonuspayout(10);
    free->set_multiplier(2);
    free->set_listdata("null");
    auto* star = ack.add_gameresults();
    star->set_name("star");
    star->set_resulttype("STAR");
    star->set_linenum(25);
    return ack;
}

}  // namespace TestSupport

/*
 * Gives the configuration tests one small machine as JSON text and the helpers that turn such text
 * into bytes or a parsed ConfigData.
 */
#pragma once
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "slotmath/config/SLotDataFile.h"

namespace SlotCfgTest {

// The span only borrows the characters, so the text must outlive it.
inline std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// The result is null when the text is refused; pass error to learn the reason.
inline std::shared_ptr<Zeph::Data::ConfigData> Parse(std::string_view text, std::string* error = nullptr) {
    return Zeph::Data::ReadConfigJson(Bytes(text), error);
}

// A small machine every reel engine can use: 5 reels of 3 symbols, 2 lines, a full pay table.
inline constexpr std::string_view kTinyMachine = R"({
  "id": "t1", "name": "Tiny",
  "betsPerLine": [[1], [5], [10]], "auto": [[10], [25]],
  "payLines": [[1,1,1,1,1], [0,1,2,1,0]],
  "payTable": [[0,0,5,10,20],[0,0,5,10,20],[0,0,5,10,20],[0,0,5,10,20],[0,0,5,10,20],
               [0,0,5,10,20],[0,0,5,10,20],[0,0,5,10,20],[0,0,50,100,200]],
  "reels": [[[1,3],[2,2],[12,1]], [[1,3],[2,2],[12,1]], [[1,3],[2,2],[12,1]], [[1,3],[2,2],[12,1]],
            [[1,3],[2,2],[9,1]]]
})";

}  // namespace SlotCfgTest

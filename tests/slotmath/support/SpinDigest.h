#pragma once
// A seeded run of a machine reduced to one number: every field of every result, matrix and line
// wins included, folded into an FNV-1a hash. Equal digests mean the runs played alike.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "slotmath/config/SLotDataFile.h"
#include "slotmath/data/SlotGameName.h"
#include "slotmath/result/ISpinResult.h"

namespace Zeph::Data::Fixture {

struct ShippedMachine {
    const char* id;
    SlotGameName name;
};

inline constexpr ShippedMachine kShippedMachines[] = {
    {"s1", SlotGameName::RUZAVEZIRUD},     {"s2", SlotGameName::LUCKYVEGAS},
    {"s3", SlotGameName::PIRATE},          {"s4", SlotGameName::CANDYMAGIC},
    {"s5", SlotGameName::FORESTADVENTURE}, {"s6", SlotGameName::CLASSIC7},
    {"s7", SlotGameName::MYTHSOFGREECE},   {"s8", SlotGameName::ZERIREV},
    {"s9", SlotGameName::WITCH},           {"s10", SlotGameName::ICEFIRE},
};

// The authoring file of a machine under data/machines/; nullptr when it does not read.
inline std::shared_ptr<ConfigData> LoadShippedMachine(const std::string& id) {
    std::ifstream in(std::string(MARZELLE_DATA_DIR) + "/machines/" + id + ".json", std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    return ReadConfigJson(bytes);
}

class SpinDigest {
  public:
    void Add(std::int64_t value) {
        auto v = static_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i, v >>= 8) {
            _hash ^= v & 0xFF;
            _hash *= 0x100000001B3ull;
        }
    }

    void Add(const ISpinResult& r) {
        for (const std::int64_t v :
             {std::int64_t{r.SpinNumber()}, std::int64_t{r.BetUnit()}, std::int64_t{r.BetLines()},
              std::int64_t{r.AmoutToken()}, std::int64_t{r.PayToken()},
              std::int64_t{r.PresentSpinRemaining()}, std::int64_t{r.FreeSpin()},
              std::int64_t{r.FreeSpinRemaining()}, std::int64_t{r.FreeCount()}, std::int64_t{r.TrustC()},
              std::int64_t{r.Scatter()}, std::int64_t{r.Bonus()}, std::int64_t{r.BonusPayout()},
              r.TotalLine(), r.TotalLinePayout(), r.TotalPayout(), r.TotalMiniGamePayout(),
              std::int64_t{r.MiniGameResults().has_value()}})
            Add(v);
        if (const auto& m = r.Matrix()) {
            Add(m->Rows());
            Add(m->Cols());
            for (std::int32_t i = 0; i < m->Rows() * m->Cols(); ++i)
                Add(m->Data()[i]);
        }
        if (const auto& wins = r.LineWins()) {
            Add(static_cast<std::int64_t>(wins->size()));
            for (const std::int64_t w : *wins)
                Add(w);
        }
    }

    std::uint64_t Value() const { return _hash; }

  private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

// The bet lines of spin i of a digest run: mostly every line, every fifth spin fewer, so a spin
// on fewer lines follows one on more.
inline std::int32_t DigestBetLines(std::int32_t i, std::int32_t maxLines) {
    return i % 5 == 0 ? 1 + (i / 5) % maxLines : maxLines;
}

}  // namespace Zeph::Data::Fixture

/*
 * Runs the machine's bonus games as timed state changes: an accepted result starts one coroutine
 * that waits, updates objects or label texts and ends with ExitMiniGame. The Start methods restore
 * counts from the persisted machine data through Persisted, while later values come from the
 * result. SetLabel also stores the text in a member of the game, so the shown state can be read
 * even without a label. The two rose games need a matching symbol in view before they start.
 */
#include "minigames/zerirev/ZerirevGames.h"

#include <array>
#include <string>

#include "core/runtime/GameMessageType.h"
#include "core/util/JsonHelper.h"
#include "minigames/framework/MachineScreen.h"
#include "minigames/framework/NumberText.h"
#include "net/SlotProtoHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace Zerirev {

namespace {
// Visible rows per reel, indexed by reel from the left; InView uses its size as the limit on reels
// too.
constexpr std::array<std::int32_t, 5> kWindow{3, 4, 5, 4, 3};
constexpr std::int32_t kRedBoxes = 5;

// A null parent or a missing child is passed over, so these scene objects are optional.
void ShowChild(Engine::GameObject* parent, const char* name) {
    if (!parent) return;
    if (Engine::GameObject* child = parent->FindChild(name)) child->SetActive(true);
}
}  // namespace

// Missing machine data and negative values both read as 0, so callers can use the result as a
// count without checking its sign.
std::int64_t Persisted(const char* key) {
    const auto ack = Net::SlotProtoHandler::_getDataAck();
    if (!ack) return 0;
    const std::int64_t v = JsonHelper::ParseIntFromStringData(ack->persistdata(), key);
    return v < 0 ? 0 : v;
}

// Only the low byte of a cell is compared, so higher bits do not hide a symbol: a cell of 0x113
// has the low byte 0x13, which is 19 and matches kBlueRose.
bool InView(const IMachineScreen& screen, std::int32_t id) {
    const auto m = screen.ResultMatrix();
    if (!m) return false;
    // Both loops stop at the smaller of the matrix and the window, so a small matrix is not read
    // past its end. Matrix rows beyond the window are ignored: row 3 counts on reel 1 but not on
    // reel 0.
    for (std::int32_t reel = 0; reel < m->Cols() && reel < static_cast<std::int32_t>(kWindow.size()); ++reel)
        for (std::int32_t row = 0; row < m->Rows() && row < kWindow[static_cast<std::size_t>(reel)]; ++row)
            if (((*m)(row, reel) & 0xff) == id) return true;
    return false;
}

// The text is stored before the null check, so the copy in shown is updated even when no label is
// set.
void SetLabel(UI::UILabel* label, std::string& shown, std::string text) {
    shown = std::move(text);
    if (label) label->SetText(shown);
}

// Numbering must run from 1 without gaps, because the search ends at the first missing name: Box1,
// Box2 and Box4 give two boxes. A null root gives an empty list.
std::vector<Engine::GameObject*> Boxes(Engine::GameObject* root) {
    std::vector<Engine::GameObject*> out;
    for (int n = 1; root; ++n) {
        Engine::GameObject* box = root->FindChild("Box" + std::to_string(n));
        if (!box) break;
        out.push_back(box);
    }
    return out;
}

}  // namespace Zerirev

// --- red roses --------------------------------------------------------------------------------

void ZerirevRedRoseFly::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_BonusRedRose;
}

void ZerirevRedRoseFly::Start() {
    _nStart = static_cast<std::int32_t>(Zerirev::Persisted("s8_rc"));
    Zerirev::SetLabel(_redRoseLabel, redRoseText,
                      std::to_string(_nStart) + "/" + std::to_string(Zerirev::kRedBoxes));
    _listStars = Zerirev::Boxes(_gameRoot);
    // The first _nStart boxes are shown and the others hidden: with a count of 2, Box1 and Box2
    // are active. A count above the number of boxes shows them all.
    for (std::size_t i = 0; i < _listStars.size(); ++i)
        _listStars[i]->SetActive(static_cast<std::int32_t>(i) < _nStart);
}

bool ZerirevRedRoseFly::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                         std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // TotalPayout carries a box number that starts at 1, not an amount. It is checked against the
    // collected boxes here because Flight uses it as an index.
    const std::int32_t box = _result->TotalPayout();
    if (box < 1 || box > static_cast<std::int32_t>(_listStars.size())) {
        CannotPlay("red rose " + std::to_string(box) + " of " + std::to_string(_listStars.size()) + " boxes");
        return true;
    }
    // The symbol check comes before the coroutine, so a refused result leaves the boxes and the
    // counter unchanged.
    if (!Zerirev::InView(Screen(), Zerirev::kRedRose)) {
        CannotPlay("no red rose in view");
        return true;
    }
    StartCoroutine(Flight(box));
    return true;
}

Engine::Routine ZerirevRedRoseFly::Flight(std::int32_t box) {
    co_await Engine::WaitForSeconds(1.0);
    // Box numbers start at 1 and the list at 0, so box 3 is element 2.
    _listStars[static_cast<std::size_t>(box - 1)]->SetActive(true);
    Zerirev::SetLabel(_redRoseLabel, redRoseText,
                      std::to_string(box) + "/" + std::to_string(Zerirev::kRedBoxes));
    ExitMiniGame();
}

// --- blue roses -------------------------------------------------------------------------------

void ZerirevFlyBlueRose::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_BonusBlueRose;
}

void ZerirevFlyBlueRose::Start() {
    _nStart = Zerirev::Persisted("Zerirev_KB");
    Zerirev::SetLabel(_blueRoseLabel, blueRoseText, std::to_string(_nStart) + "/9");
}

bool ZerirevFlyBlueRose::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                          std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    const std::int32_t count = _result->BonusPayout();
    // The new total is taken from the result, not added to _nStart; 0 to 9 are accepted and 10 is
    // refused.
    if (count < 0 || count > Zerirev::kBlueMax) {
        CannotPlay("blue rose count " + std::to_string(count));
        return true;
    }
    if (!Zerirev::InView(Screen(), Zerirev::kBlueRose)) {
        CannotPlay("no blue rose in view");
        return true;
    }
    StartCoroutine(Flight(count));
    return true;
}

// Replaces the counter text one second after the start; _nStart keeps the count read at start.
Engine::Routine ZerirevFlyBlueRose::Flight(std::int32_t count) {
    co_await Engine::WaitForSeconds(1.0);
    Zerirev::SetLabel(_blueRoseLabel, blueRoseText, std::to_string(count) + "/9");
    ExitMiniGame();
}

// --- free play --------------------------------------------------------------------------------

void ZerirevFreePlayGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_FreePlay;
    // Collected only here, so _gameRoot must be set before Awake runs. With an empty list the
    // coroutine goes straight to free play.
    _listStars = Zerirev::Boxes(_gameRoot);
}

bool ZerirevFreePlayGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                           std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    StartCoroutine(BoxesToSpinButton());
    return true;
}

Engine::Routine ZerirevFreePlayGame::BoxesToSpinButton() {
    // The boxes leave 0.1 s apart and land 1.1 s later, hidden back at their places.
    if (!_listStars.empty()) {
        // The first wait covers the first box's 0.1 s delay and 1.1 s flight; each later box adds
        // 0.1 s. Five boxes therefore finish after 1.2 + 4 * 0.1 = 1.6 s.
        co_await Engine::WaitForSeconds(0.1 + 1.1);
        for (std::size_t i = 0; i < _listStars.size(); ++i) {
            if (i > 0) co_await Engine::WaitForSeconds(0.1);
            _listStars[i]->SetActive(false);
        }
    }
    Zerirev::SetLabel(_redRoseLabel, redRoseText, "0/5");
    Screen().DisEnableBottomBts();
    Zerirev::ShowChild(_bottom, "freePlayMiniResult");
    if (_freeSpinObject) _freeSpinObject->SetActive(true);
    Screen().OnFreePlay(_result->BonusPayout());
    Screen().SetFreePlay(0);
    Events::Messenger::Broadcast<std::int32_t, std::int32_t, bool>(GameMessageType::MSG_MORE_BONUS_EFFECT, 0,
                                                                   0, false);
    // Free play is already on during this pause; the FxFreeGame child is shown only after it, just
    // before the game exits.
    co_await Engine::WaitForSeconds(2.0);
    Zerirev::ShowChild(_fxCamera, "FxFreeGame");
    ExitMiniGame();
}

// --- blue-rose prize --------------------------------------------------------------------------

void ZerirevBonusPrizeGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_BonusPrize;
}

bool ZerirevBonusPrizeGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                             std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    StartCoroutine(Award());
    return true;
}

// The texts change in steps with no values between them. With the default waits an award of 900
// shows 450 and a token text of 900 after 3 s, then 900 and 0 after 7 s.
Engine::Routine ZerirevBonusPrizeGame::Award() {
    const std::int32_t award = _result->TotalPayout();
    Zerirev::SetLabel(_blueRoseLabel, blueRoseText, "0/9");
    co_await Engine::WaitForSeconds(FxMiddleWaitTime);
    co_await Engine::WaitForSeconds(UILabelWaitTime);
    // The cast drops the fraction, so an award of 101 starts from 50.
    awardFrom = static_cast<std::int32_t>(static_cast<float>(award) * 0.5f);
    awardText = GroupedNumber(awardFrom);
    Zerirev::SetLabel(_tokenLabel, tokenText, GroupedNumber(award));
    co_await Engine::WaitForSeconds(4.0);
    awardText = GroupedNumber(award);
    Zerirev::SetLabel(_tokenLabel, tokenText, "0");
    ExitMiniGame();
}

// --- prize pot --------------------------------------------------------------------------------

void ZerirevPrizePotGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::Zerirev_PrizePot;
}

void ZerirevPrizePotGame::Start() {
    // The stored pot is the value that Grow compares with and that stays when a result adds
    // nothing.
    _lData = Zerirev::Persisted("Zerirev_KBPOT");
    lPrizePot = _lData < 0 ? 0 : _lData;
    Zerirev::SetLabel(_labelPrizePot, potText, lPrizePot == 0 ? "0" : GroupedNumber(lPrizePot));
}

bool ZerirevPrizePotGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                           std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    // Summed in 64 bits: two large server values must not wrap the pot.
    const std::int64_t pot = _result->TotalPayout() > 0
                                 ? std::int64_t{_result->BonusPayout()} + _result->TotalPayout()
                                 : lPrizePot;
    // With a BonusPayout of 1000 and a TotalPayout of 50 the pot becomes 1050. With a TotalPayout
    // of 0 or less BonusPayout is ignored and the present pot is passed on.
    StartCoroutine(Grow(pot));
    return true;
}

Engine::Routine ZerirevPrizePotGame::Grow(std::int64_t pot) {
    co_await Engine::WaitForSeconds(during);
    // A result that adds nothing leaves the label text alone, but the game still waits and exits.
    // A positive TotalPayout rewrites the text even if the sum equals the pot already held.
    if (pot != lPrizePot || _result->TotalPayout() > 0) {
        lPrizePot = pot;
        Zerirev::SetLabel(_labelPrizePot, potText, GroupedNumber(pot));
    }
    ExitMiniGame();
}

}  // namespace Zeph::MiniGame

#include "minigames/luckyvegas/PexaMiniGame.h"

#include <algorithm>
#include <limits>
#include <string>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "minigames/luckyvegas/PexaRules.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/events/Messenger.h"
#include "platform/ui/UILabel.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
// Stand-ins for the lengths of the scene's clips: the cards' entry, the big card's turn and the
// machine view's return.
constexpr double kEntrySeconds = 0.5;
constexpr double kBrandShowSeconds = 1.0;
constexpr double kSlotInSeconds = 0.8;
constexpr std::int32_t kAchievementPexa = 12;

std::string X(std::int32_t value) {
    return std::to_string(value) + "x";
}
}  // namespace

void PexaMiniGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::LuckyVegas_PexaMiniGame;
}

bool PexaMiniGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                    std::function<void()> next) {
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    ending_ = false;
    const std::size_t count = _result->ListData().size();
    if (count != static_cast<std::size_t>(Pexa::kCards)) {
        CannotPlay("needs 20 card values, got " + std::to_string(count));
        return true;
    }
    EnableCards(false);
    InitGameLogic();
    view = PexaView{};
    view.cardShown.fill(true);
    view.cardTable = true;
    betPerLine = _result->BonusPayout();
    if (_gameRoot) _gameRoot->SetActive(true);
    if (auto* kit = ZephAnalyticsKitBase::Instace()) kit->LogEvent("minigame_name", {{"value", "pexa"}});
    StartCoroutine(GameStart());
    return true;
}

void PexaMiniGame::InitGameLogic() {
    prevOffers.clear();
    offersMade.clear();
    numberOfCasesSelected = 0;
    roundNo = 0;
    isFirstTime = false;
    isBankerCall = false;
    InitBoxInfo();
}

void PexaMiniGame::InitBoxInfo() {
    boxesInfo.clear();
    for (std::int32_t v : _result->ListData())
        boxesInfo.push_back({true, v});
}

void PexaMiniGame::UpdateRoundNo() {
    if (const auto round = Pexa::RoundFor(OnTable())) roundNo = *round;
}

void PexaMiniGame::BottomLabelPrint() {
    UpdateRoundNo();
    roundCasesToOpen = Pexa::CalculateCasesToOpen(OnTable());
    if (roundCasesToOpen > 0) {
        Label(view.bottomRoundLabel, "bottomRoundLabel", "ROUND " + std::to_string(roundNo));
        Label(view.bottomCaseLabel, "bottomCaseLabel", Pexa::CasesToRemoveText(roundCasesToOpen));
    }
}

void PexaMiniGame::SetInstruction(std::string tips) {
    Label(view.instruction, "dealTipsLabel", std::move(tips));
}

float PexaMiniGame::CalculateAverageValueLeft() const {
    std::int64_t sum = 0;
    for (const BoxInfo& b : boxesInfo)
        if (b.isActive) sum += b.value;
    return OnTable() > 0 ? static_cast<float>(sum) / static_cast<float>(OnTable()) : 0.0f;
}

std::int32_t PexaMiniGame::CalculateOffer() const {
    std::vector<std::int32_t> left;
    for (const BoxInfo& b : boxesInfo)
        if (b.isActive) left.push_back(b.value);
    return Pexa::CalculateOffer(left, roundModifier);
}

std::int32_t PexaMiniGame::GetLastCardValue() const {
    for (const BoxInfo& b : boxesInfo)
        if (b.isActive) return b.value;
    return 0;
}

void PexaMiniGame::CheckBankerCall() {
    switch (Pexa::CheckBankerCall(numberOfCasesSelected)) {
        case Pexa::AfterRemoval::Offer:
            isBankerCall = true;
            EnableCards(false);
            if (const auto m = Pexa::OfferModifier(numberOfCasesSelected)) roundModifier = *m;
            StartCoroutine(BankerCall());
            break;
        case Pexa::AfterRemoval::FinalDeal:
            isBankerCall = true;
            EnableCards(false);
            StartCoroutine(DealAndExit());
            break;
        case Pexa::AfterRemoval::Choose:
            if (isBankerCall) break;
            view.wall = false;
            SetInstruction(strRemove);
            EnableCards(true);
            BottomLabelPrint();
            break;
    }
}

void PexaMiniGame::OnClick(Engine::GameObject* card) {
    if (!card || card->name().rfind("box", 0) != 0) return;
    const std::string digits = card->name().substr(3);
    if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return;
    OnClickCard(std::stoi(digits));
}

void PexaMiniGame::OnClickCard(std::int32_t n) {
    if (!view.cardsEnabled || n < 1 || n > Pexa::kCards) return;
    BoxInfo& box = boxesInfo[static_cast<std::size_t>(n - 1)];
    if (!box.isActive) return;
    EnableCards(false);
    boxIndex = n;
    Sound("ClickBrand");
    box.isActive = false;
    Label(view.bottomCaseLabel, "bottomCaseLabel", "REMOVING CARD " + std::to_string(n));
    StartCoroutine(RemoveByTap(n));
}

Engine::Routine PexaMiniGame::RemoveByTap(std::int32_t n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    std::int32_t value = boxesInfo[i].value;
    if (roundNo <= 8) {
        view.wall = true;
        if (!isFirstTime) {
            isFirstTime = true;
            Sound("2SideBrandAppear");
        }
        co_await Engine::WaitForSeconds(moveTime + moveDelayTime);
        view.cardShown[i] = false;
    } else {
        // Two cards left: the tapped one goes, the other one is the one revealed.
        co_await Engine::WaitForSeconds(1.0);
        view.cardShown[i] = false;
        co_await Engine::WaitForSeconds(moveTime + moveDelayTime);
        for (std::size_t k = 0; k < boxesInfo.size(); ++k) {
            if (boxesInfo[k].isActive) {
                view.cardShown[k] = false;
                value = boxesInfo[k].value;
                break;
            }
        }
    }
    auto reveal = OpenBrandCase(value);
    co_await reveal;
}

Engine::Routine PexaMiniGame::OpenBrandCase(std::int32_t value) {
    SetInstruction(strRemove);
    lastCaseValue = value;
    SetInstruction("");
    Sound("BigBrandWillBeShow");
    co_await Engine::WaitForSeconds(kBrandShowSeconds);
    view.darkened.push_back(value);
    Sound(value <= 10 ? "LessThan20Show" : "MoreThan20Show");
    co_await Engine::WaitForSeconds(2.0);
    view.wall = false;
    co_await Engine::WaitForSeconds(0.5);
    RemovalCompleted(1);
}

void PexaMiniGame::RemovalCompleted(std::int32_t count) {
    numberOfCasesSelected += count;
    UpdateRoundNo();
    CheckBankerCall();
}

void PexaMiniGame::OnAutoChooseClick(Engine::GameObject*) {
    if (!view.autoChooseEnabled) return;
    view.autoChooseEnabled = false;
    roundCasesToOpen = Pexa::CalculateCasesToOpen(OnTable());
    if (roundCasesToOpen == 0) return;
    EnableCards(false);
    view.wall = true;
    std::vector<std::int32_t> drawn;
    while (static_cast<std::int32_t>(drawn.size()) < roundCasesToOpen) {
        const std::int32_t k = Engine::Random::Range(0, Pexa::kCards);
        const auto i = static_cast<std::size_t>(k);
        if (!boxesInfo[i].isActive || !view.cardShown[i]) continue;
        boxesInfo[i].isActive = false;
        view.cardFace[i] = X(boxesInfo[i].value);
        view.darkened.push_back(boxesInfo[i].value);
        drawn.push_back(k);
    }
    StartCoroutine(AutoRemove(std::move(drawn)));
}

Engine::Routine PexaMiniGame::AutoRemove(std::vector<std::int32_t> drawn) {
    co_await Engine::WaitForSeconds(4.0);
    for (std::int32_t k : drawn)
        view.cardShown[static_cast<std::size_t>(k)] = false;
    numberOfCasesSelected += static_cast<std::int32_t>(drawn.size());
    UpdateRoundNo();
    isFirstTime = true;
    CheckBankerCall();
}

Engine::Routine PexaMiniGame::GameStart() {
    co_await Engine::WaitForSeconds(kEntrySeconds + 0.5);
    SetInstruction("CHOOSE ONE CARD TO START");
    view.roundPanel = true;
    BottomLabelPrint();
    EnableCards(true);
    numberOfCasesSelected = 0;
    roundNo = 0;
}

Engine::Routine PexaMiniGame::BankerCall() {
    view.dealButtons = false;
    SetInstruction("");
    Label(view.prevOfferLabel, "prevOfferLabel", "");
    Label(view.winResultLabel, "winResultLabel", "");
    Label(view.winInfoLabel, "winInfoLabel", Pexa::N0(betPerLine));
    co_await Engine::WaitForSeconds(0.5);
    view.cardTable = false;
    view.offerPanel = true;
    co_await Engine::WaitForSeconds(0.5);
    view.wall = true;
    StartCoroutine(CalculateAndDisplayOffer());
    co_await Engine::WaitForSeconds(0.48);
}

Engine::Routine PexaMiniGame::CalculateAndDisplayOffer() {
    bankerOffer = CalculateOffer();
    offersMade.push_back(bankerOffer);
    co_await Engine::WaitForSeconds(0.8);
    if (roundNo > 2) Label(view.prevOfferLabel, "prevOfferLabel", "Previous Offer: " + prevOffers);
    prevOffers += (prevOffers.empty() ? "" : ",") + Pexa::N0(bankerOffer) + "x";
    Label(view.bankerOfferLabel, "bankerOfferLabel",
          Pexa::ContinueText(roundNo, Pexa::CalculateCasesToOpen(OnTable())));
    Sound("MoreThan20Show");
    Label(view.betValueLabel, "betValueLabel", X(bankerOffer));
    co_await Engine::WaitForSeconds(0.8);
    if (bankerOffer >= 150) co_await Engine::WaitForSeconds(0.25);
    if (bankerOffer >= 300) co_await Engine::WaitForSeconds(0.25);
    Sound("EndFlyCoin");
    co_await Engine::WaitForSeconds(1.0);
    Label(view.winResultLabel, "winResultLabel", Pexa::N0(std::int64_t{bankerOffer} * betPerLine));
    co_await Engine::WaitForSeconds(0.5);
    view.dealButtons = true;
}

void PexaMiniGame::YesDealOnClick(Engine::GameObject*) {
    if (!view.dealButtons) return;
    view.wall = false;
    Label(view.betValueLabel, "betValueLabel", "");
    view.offerPanel = false;
    view.dealButtons = false;
    view.dealPanel = true;
    StartCoroutine(DisplayDeal(false));
    isBankerCall = false;
}

Engine::Routine PexaMiniGame::DisplayDeal(bool onlyExit) {
    const std::int64_t win = std::int64_t{bankerOffer} * betPerLine;
    Label(view.dealResultLabel, "dealResultLabel", "");
    Label(view.dealWinTokensLabel, "dealWinTokensLabel", Pexa::N0(win));
    Label(view.dealInfoLabel, "dealInfoLabel", Pexa::N0(bankerOffer) + " x " + Pexa::N0(betPerLine));
    co_await Engine::WaitForSeconds(0.5);
    co_await Engine::WaitForSeconds(0.8);
    Label(view.dealResultLabel, "dealResultLabel", Pexa::N0(win));
    co_await Engine::WaitForSeconds(0.2);
    view.lookBoxValues = !onlyExit;
    view.exitMiniGame = true;
    if (bankerOffer > Pexa::kBigWinCheer) {
        Sound("PexaBigWinGameOver");
        ++cheers;
    }
    Sound("PexaGameOver");
}

void PexaMiniGame::NoDealOnClick(Engine::GameObject*) {
    if (!view.dealButtons) return;
    view.wall = false;
    view.dealButtons = false;
    StartCoroutine(NoDealDelay());
}

Engine::Routine PexaMiniGame::NoDealDelay() {
    co_await Engine::WaitForSeconds(0.25);
    Label(view.betValueLabel, "betValueLabel", "");
    view.offerPanel = false;
    co_await Engine::WaitForSeconds(0.6);
    view.roundPanel = false;
    view.cardTable = true;
    Sound("20BrandAppear");
    co_await Engine::WaitForSeconds(1.0);
    SetInstruction(strRemove);
    view.roundPanel = true;
    BottomLabelPrint();
    isBankerCall = false;
    if (roundNo > 8) {
        // The two cards move to the centres first.
        co_await Engine::WaitForSeconds(0.8);
        co_await Engine::WaitForSeconds(1.0);
        co_await Engine::WaitForSeconds(1.0);
    }
    EnableCards(true);
}

Engine::Routine PexaMiniGame::DealAndExit() {
    view.cardShown.fill(false);
    SetInstruction("");
    view.cardTable = false;
    view.roundPanel = false;
    co_await Engine::WaitForSeconds(1.0);
    bankerOffer = GetLastCardValue();
    view.dealPanel = true;
    StartCoroutine(DisplayDeal(true));
}

void PexaMiniGame::LookBoxValueBtnOnClick(Engine::GameObject*) {
    if (!view.lookBoxValues) return;
    view.lookBoxValues = false;
    view.exitMiniGame = false;
    view.dealPanel = false;
    view.cardTable = true;
    view.roundPanel = false;
    StartCoroutine(PlayCardsRotationAnim());
}

Engine::Routine PexaMiniGame::PlayCardsRotationAnim() {
    if (roundNo >= 9 && OnTable() <= 2) {
        ExitMiniPexaGame();
        co_return;
    }
    co_await Engine::WaitForSeconds(1.0);
    view.roundPanel = true;
    co_await Engine::WaitForSeconds(0.5);
    // Every card turns at once: 0.2 s to its face, then its 1 s turn.
    co_await Engine::WaitForSeconds(0.2);
    std::size_t last = 0;
    for (std::size_t k = 0; k < boxesInfo.size(); ++k) {
        if (!view.cardShown[k]) continue;
        view.cardFace[k] = X(boxesInfo[k].value);
        last = k;
    }
    co_await Engine::WaitForSeconds(1.1);
    co_await Engine::WaitForSeconds(3.0);
    view.cardFace[last].clear();
    ExitMiniPexaGame();
}

void PexaMiniGame::ExitMiniGameBtnOnClick(Engine::GameObject*) {
    if (!view.exitMiniGame) return;
    view.exitMiniGame = false;
    view.lookBoxValues = false;
    ExitMiniPexaGame();
}

void PexaMiniGame::ExitMiniPexaGame() {
    if (ending_) return;
    ending_ = true;
    roundNo = 0;
    numberOfCasesSelected = 0;
    view.dealPanel = false;
    const std::int64_t win = std::int64_t{bankerOffer} * betPerLine;
    // The record holds 32 bits: a win beyond them is held at the largest amount, not wrapped.
    _result->TotalPayout(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        win, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    if (auto* kit = ZephAnalyticsKitBase::Instace()) {
        kit->LogEvent("minigame_wins", {{"value", std::to_string(_result->TotalPayout())}});
        kit->LogEvent("pexa_banker", {{"value", std::to_string(bankerOffer)}});
    }
    if (_gameRoot) _gameRoot->SetActive(false);
    StartCoroutine(Ending());
}

Engine::Routine PexaMiniGame::Ending() {
    const std::int32_t offer = bankerOffer;
    co_await Engine::WaitForSeconds(kSlotInSeconds);
    view.dealButtons = false;
    view.cardTable = true;
    view.dealPanel = false;
    if (_miniGameBG) _miniGameBG->SetActive(false);
    ExitMiniGame();
    co_await Engine::WaitForSeconds(3.0 - kSlotInSeconds);
    if (offer >= Pexa::kAchievementDeal)
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementPexa, 1);
}

void PexaMiniGame::EnableCards(bool on) {
    view.cardsEnabled = on;
    view.autoChooseEnabled = on;
}

void PexaMiniGame::Label(std::string& field, const char* name, std::string text) {
    field = std::move(text);
    if (!_gameRoot) return;
    if (Engine::GameObject* o = _gameRoot->FindChild(name))
        if (auto* label = o->GetComponent<UI::UILabel>()) label->SetText(field);
}

void PexaMiniGame::Sound(const char* key) {
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, key, false);
}

}  // namespace Zeph::MiniGame

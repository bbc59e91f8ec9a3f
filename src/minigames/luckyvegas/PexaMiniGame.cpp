/*
 * Runs a card game in which the player removes cards with hidden values round by round, is offered
 * a deal between rounds, and takes it or plays on to the last card. Coroutines and animation
 * events drive it: OnMiniGameResult resets the state, the cards' entry leads to GameStart, each
 * removal ends in CheckBankerCall, and ExitMiniPexaGame books and reports the win. The steps write
 * what should be seen into view; Sync, called every frame, copies the differences from shown_ to
 * the scene. Moving cards and counting labels are written directly. Both endings leave the
 * multiplier to pay in bankerOffer.
 */
#include "minigames/luckyvegas/PexaMiniGame.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "core/facades/ZephAnalyticsKit.h"
#include "core/runtime/GameMessageType.h"
#include "core/store/DataStoreAgent.h"
#include "core/web/RewardRequests.h"
#include "core/web/WebServiceClient.h"
#include "minigames/luckyvegas/PexaRules.h"
#include "minigames/reels/MachineReels.h"
#include "minigames/reels/ReelScan.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/events/Messenger.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/ui/UIEventListener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "presentation/tweens/AnimEventListener.h"
#include "presentation/tweens/TweenExt.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

namespace {
// The machine this game belongs to, as the server names it.
constexpr const char* kMachineId = "s2";
// Stand-ins for the lengths of the scene's clips: the cards' entry, the big card's turn and the
// machine view's return.
constexpr double kStartDelay = 0.5;        // from the cards' arrival to the game's start
constexpr float kGatherSeconds = 1.5f;     // the bonus tiles' flight to the middle
constexpr float kIconEnterSeconds = 1.0f;  // the gathered tile's entry without its clip
constexpr double kSlotOutSeconds = 3.0;    // the machine view's slide out, before it is hidden
constexpr const char* kIconEnterClip = "pexaEnterAnim";
// GetMiniGameIconItemPos stops looking once it has this many copies; further scatter tiles in view
// get none.
constexpr std::size_t kMaxIconCopies = 3;
constexpr const char* kCheerEffect = "Vfx/lihua_paizi";
constexpr float kCheerScale = 15;
constexpr std::int32_t kScatterPicture = 9;  // the scatter's tile picture (symbol id 10)
// A tile picture fills one unit: copies are sized like the machine's tiles.
constexpr Engine::Vector3 kIconScale{320, 320, 1};
// How long the revealed value stands alone before OpenBrandCase darkens it on the wall.
constexpr double kBrandShowSeconds = 1.0;
// Ending waits this long and then the rest of 2.0 s (2.0 - 0.8 = 1.2), so the value has to stay
// below 2.0 or the second wait turns negative.
constexpr double kSlotInSeconds = 0.8;  // the machine view's slide back in
constexpr const char* kSlotOut = "slotOutAnim";
constexpr const char* kSlotIn = "slotInAnim";
constexpr std::int32_t kAchievementPexa = 12;

constexpr int kFlightDepth = 2000;  // a removed card flies above everything
// Used for a removed value's wall cell when the cell has no "cardDarken" clip.
const Engine::Color kDarkened{0.35f, 0.35f, 0.35f, 1};

// Gives both the text on a card and the name of a wall cell: 25 becomes "25x", and
// PlayAutoChooseCardAnim finds the cell under that name. A new format would need the layout's
// cells renamed as well.
std::string X(std::int32_t value) {
    return std::to_string(value) + "x";
}

// The labels under the game's root, by the view's fields.
constexpr const char* kDealTips = "dealTips/dealTipsLabel";
constexpr const char* kRound = "roundTips/bottomRoundLabel";
constexpr const char* kCase = "roundTips/bottomCaseLabel";
constexpr const char* kPrevOffer = "bankOfferDetail/prevOfferLabel";
constexpr const char* kBankerOffer = "bankOfferDetail/bankerOfferLabel";
constexpr const char* kBetValue = "bankOfferDetail/betValue/label";
constexpr const char* kWinInfo = "bankOfferDetail/winInfoLabel";
constexpr const char* kWinResult = "bankOfferDetail/winResultLabel";
constexpr const char* kDealResult = "bankOfferDeal/dealResultLabel";
constexpr const char* kDealWinTokens = "bankOfferDeal/dealWinTokensLabel";
constexpr const char* kDealInfo = "bankOfferDeal/dealInfoLabel";

UI::UILabel* LabelOf(Engine::GameObject* o) {
    return o ? o->GetComponent<UI::UILabel>() : nullptr;
}
// A null object or one without a label is skipped, so callers can pass the outcome of FindChild
// straight in.
void SetText(Engine::GameObject* o, const std::string& text) {
    if (auto* l = LabelOf(o)) l->SetText(text);
}
// Acts only on a change, which lets Sync call it every frame without switching objects again and
// again.
void SetActive(Engine::GameObject* o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
}
Engine::Field Ref(const char* name, Engine::ObjectRef PexaMiniGame::*member) {
    return Engine::Member(name, member);
}
// The base's plain pointers, set from references in data.
Engine::Field PointerRef(const char* name, Engine::GameObject* MiniGame::*member) {
    // A pointer to a base member also applies to the derived object, so the base's fields can be
    // read and written through a PexaMiniGame. The setter keeps the bare pointer, which does not
    // turn null when its object is destroyed.
    return Engine::Property<PexaMiniGame, Engine::ObjectRef>(
        name, [member](const PexaMiniGame& g) { return Engine::ObjectRef(g.*member); },
        [member](PexaMiniGame& g, Engine::ObjectRef r) { g.*member = r.get(); });
}
}  // namespace

// The table is built on the first call and shared by all instances from then on. The strings are
// the keys by which data names the fields, odd spellings included: a member can be renamed, its
// string cannot without changing the data.
const Engine::FieldTable& PexaMiniGame::Fields() {
    static const auto table = Engine::FieldTable::Make<PexaMiniGame>({
        PointerRef("_miniGameBG", &MiniGame::_miniGameBG),
        PointerRef("_gameRoot", &MiniGame::_gameRoot),
        Engine::Member("moveTime", &PexaMiniGame::moveTime),
        Engine::Member("moveDelayTime", &PexaMiniGame::moveDelayTime),
        Ref("chooseBoxRoot", &PexaMiniGame::chooseBoxRoot),
        Ref("boxesRoot", &PexaMiniGame::boxesRoot),
        Ref("dealTips", &PexaMiniGame::dealTips),
        Ref("roundTips", &PexaMiniGame::roundTips),
        Ref("detailWall", &PexaMiniGame::detailWall),
        Ref("bankOfferDetail", &PexaMiniGame::bankOfferDetail),
        Ref("dealOrNotBtns", &PexaMiniGame::dealOrNotBtns),
        Ref("dealYesBtns", &PexaMiniGame::dealYesBtns),
        Ref("brand3D", &PexaMiniGame::brand3D),
        Ref("bankOfferDeal", &PexaMiniGame::bankOfferDeal),
        Ref("betValue", &PexaMiniGame::betValue),
        Ref("gameMain", &PexaMiniGame::gameMain),
        Ref("bottomRoot", &PexaMiniGame::bottomRoot),
        Ref("bonusPrefeb", &PexaMiniGame::bonusPrefeb),
    });
    return table;
}

void PexaMiniGame::Awake() {
    MiniGame::Awake();
    _resuldId = Data::MiniGameResultId::LuckyVegas_PexaMiniGame;
    bigWinCheer = Engine::Resources::Load(kCheerEffect);
}

// Sets the whole game back to its start, so the same object can play again. False means the base
// did not take the result and nothing here was touched. True also covers a list of the wrong
// length, where CannotPlay is called instead: cards, boxesInfo and the view's arrays share one
// index, and a shorter list would be read past its end.
bool PexaMiniGame::OnMiniGameResult(std::shared_ptr<Data::IMiniGameResult> result,
                                    std::function<void()> next) {
    // Both arguments are moved away here, so everything below reads the result through _result.
    if (!MiniGame::OnMiniGameResult(std::move(result), std::move(next))) return false;
    ending_ = false;
    exited_ = false;
    entered_ = false;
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
    // A fresh Shown has synced false, with two effects: InitCard records the cards' rest poses,
    // and the next Sync pushes every value instead of the changes alone. This and lastTwo_ are
    // therefore reset before InitCard runs.
    shown_ = Shown{};
    autoWall_ = false;
    lastTwo_ = {-1, -1};
    InitCard();
    InitDetailWall();
    BindButtons();
    if (auto* kit = ZephAnalyticsKitBase::Instace()) kit->LogEvent("minigame_name", {{"value", "pexa"}});
    GetMiniGameIconItemPos();
    StartCoroutine(InitMiniGameAnim());
    return true;
}

void PexaMiniGame::InitGameLogic() {
    removals.clear();
    dealTaken = false;
    prevOffers.clear();
    offersMade.clear();
    numberOfCasesSelected = 0;
    roundNo = 0;
    // False until the wall's cells have been turned up in this game; EnterWall and AutoRemove both
    // test it, so the turn happens once.
    isFirstTime = false;
    isBankerCall = false;
    InitBoxInfo();
}

void PexaMiniGame::InitBoxInfo() {
    boxesInfo.clear();
    for (std::int32_t v : _result->ListData())
        boxesInfo.push_back({true, v});
}

// Keeps the previous roundNo when RoundFor has no round for the number of cards on the table.
void PexaMiniGame::UpdateRoundNo() {
    if (const auto round = Pexa::RoundFor(OnTable())) roundNo = *round;
}

// With no card to open the footer keeps its old text; only roundNo and roundCasesToOpen are
// refreshed.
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

// Sums in 64 bits and returns 0 for an empty table instead of dividing by zero.
float PexaMiniGame::CalculateAverageValueLeft() const {
    std::int64_t sum = 0;
    for (const BoxInfo& b : boxesInfo)
        if (b.isActive) sum += b.value;
    return OnTable() > 0 ? static_cast<float>(sum) / static_cast<float>(OnTable()) : 0.0f;
}

// Works from the values still active and from roundModifier, which CheckBankerCall sets
// beforehand. A card loses isActive at the tap, before its animation, so it no longer counts here.
std::int32_t PexaMiniGame::CalculateOffer() const {
    std::vector<std::int32_t> left;
    for (const BoxInfo& b : boxesInfo)
        if (b.isActive) left.push_back(b.value);
    return Pexa::CalculateOffer(left, roundModifier);
}

// Returns the first active value, which is the last card's only when a single card is left;
// callers have to wait for that point.
std::int32_t PexaMiniGame::GetLastCardValue() const {
    for (const BoxInfo& b : boxesInfo)
        if (b.isActive) return b.value;
    return 0;
}

// Decides from the running count what follows a removal, so numberOfCasesSelected has to be raised
// before the call. Only the Choose path unlocks the cards here; after a refused offer NoDealDelay
// does it, and after the final deal they stay locked.
void PexaMiniGame::CheckBankerCall() {
    switch (Pexa::CheckBankerCall(numberOfCasesSelected)) {
        case Pexa::AfterRemoval::Offer:
            isBankerCall = true;
            EnableCards(false);
            // Set before BankerCall starts, because the offer is calculated with it. Without a
            // modifier for this count the previous one stays in force.
            if (const auto m = Pexa::OfferModifier(numberOfCasesSelected)) roundModifier = *m;
            StartCoroutine(BankerCall());
            break;
        case Pexa::AfterRemoval::FinalDeal:
            isBankerCall = true;
            EnableCards(false);
            StartCoroutine(DealAndExit());
            break;
        case Pexa::AfterRemoval::Choose:
            // While an offer is open the cards stay locked. The flag falls in YesDealOnClick, or
            // in NoDealDelay once the table is back.
            if (isBankerCall) break;
            SetInstruction(strRemove);
            EnableCards(true);
            BottomLabelPrint();
            break;
    }
}

// Reads the card's number from its object name: "box7" gives 7. The digit test turns away names
// that merely start with "box", and the limit of two digits keeps std::stoi within range. Numbers
// such as 0 or 99 pass here and are refused by OnClickCard.
void PexaMiniGame::OnClick(Engine::GameObject* card) {
    if (!card || card->name().rfind("box", 0) != 0) return;
    const std::string digits = card->name().substr(3);
    if (digits.empty() || digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return;
    OnClickCard(std::stoi(digits));
}

// Locks all cards first, so a second tap does nothing until CheckBankerCall or NoDealDelay unlocks
// them. The card turns inactive and joins removals at once, while view.cardShown stays true so
// that its flight can still be seen. removals holds card numbers from 1, boxesInfo is indexed from
// 0.
void PexaMiniGame::OnClickCard(std::int32_t n) {
    if (!view.cardsEnabled || n < 1 || n > Pexa::kCards) return;
    BoxInfo& box = boxesInfo[static_cast<std::size_t>(n - 1)];
    if (!box.isActive) return;
    EnableCards(false);
    boxIndex = n;
    Sound("ClickBrand");
    box.isActive = false;
    removals.push_back(n);
    // The title says what happens now; the footer keeps the round's count.
    SetInstruction("REMOVING CARD " + std::to_string(n));
    StartCoroutine(RemoveByTap(n));
}

// Up to round 8 the tapped card flies to the middle and its own value is revealed. Later, with two
// cards left, the tapped card shrinks away and the remaining one flies in. Either way the routine
// ends in OpenBrandCase, which reports the removal.
Engine::Routine PexaMiniGame::RemoveByTap(std::int32_t n) {
    const std::size_t i = static_cast<std::size_t>(n - 1);
    std::int32_t value = boxesInfo[i].value;
    Engine::GameObject* card = Card(n);
    UI::UISprite* sprite = card ? card->GetComponent<UI::UISprite>() : nullptr;
    if (roundNo <= 8) {
        view.wall = true;
        const int oldDepth = sprite ? sprite->depth : 0;
        if (sprite) sprite->depth = kFlightDepth;
        if (card) StartCoroutine(MoveAndScale(card, moveTo, scaleTo, moveTime));
        co_await Engine::WaitForSeconds(moveTime + moveDelayTime);
        if (sprite) sprite->depth = oldDepth;
        if (card) {
            // The pose goes back as the card is hidden, since InitCard takes the pose it finds as
            // the rest pose for the next game.
            card->transform().SetLocalPosition(cardPos_[i]);
            card->transform().SetLocalScale(cardScale_[i]);
        }
        view.cardShown[i] = false;
    } else {
        // Two cards left: the tapped one goes, the other one is the one revealed.
        if (card) StartCoroutine(MoveAndScale(card, card->transform().localPosition(), {0, 0, 0}, 0.8));
        co_await Engine::WaitForSeconds(1.0);
        if (card) {
            card->transform().SetLocalPosition(cardPos_[i]);
            card->transform().SetLocalScale(cardScale_[i]);
        }
        view.cardShown[i] = false;
        std::size_t other = i;
        // OnClickCard has already cleared the tapped card's isActive, so the first active entry is
        // the other card, and its value replaces the tapped one. With cards 4 and 17 left and 4
        // tapped, i is 3, other becomes 16 and card 17's value is shown. If none is found, other
        // stays equal to i and the flight is skipped.
        for (std::size_t k = 0; k < boxesInfo.size(); ++k) {
            if (boxesInfo[k].isActive) {
                other = k;
                value = boxesInfo[k].value;
                break;
            }
        }
        Engine::GameObject* last = other != i ? Card(static_cast<std::int32_t>(other) + 1) : nullptr;
        if (last) StartCoroutine(MoveAndScale(last, moveTo, scaleTo, moveTime));
        co_await Engine::WaitForSeconds(moveTime + moveDelayTime);
        if (last) {
            last->transform().SetLocalPosition(cardPos_[other]);
            last->transform().SetLocalScale(cardScale_[other]);
        }
        if (other != i) view.cardShown[other] = false;
        // Both cards are back in place, so ResumeLastTwoCards has nothing left to restore.
        lastTwo_ = {-1, -1};
    }
    auto reveal = OpenBrandCase(value);
    co_await reveal;
}

// Shows one value on the big card, darkens it on the wall after 1.0 s and closes the removal 2.5 s
// later. The count rises only at the end, so an offer cannot cut into the reveal.
Engine::Routine PexaMiniGame::OpenBrandCase(std::int32_t value) {
    SetInstruction(strRemove);
    // Sync picks the big card's turn from this value, so it has to be stored before bigCard
    // changes.
    lastCaseValue = value;
    SetInstruction("");
    Sound("BigBrandWillBeShow");
    view.bigCard = X(value);
    co_await Engine::WaitForSeconds(kBrandShowSeconds);
    view.darkened.push_back(value);
    // The sound changes at the same value as the wall's halves: 10 and below belongs to the left
    // half, anything above to the right.
    Sound(value <= 10 ? "LessThan20Show" : "MoreThan20Show");
    co_await Engine::WaitForSeconds(2.0);
    // Empty text tells Sync to hide the big card and reset its transform. The gap also lets two
    // equal values in a row register as two changes.
    view.bigCard.clear();
    co_await Engine::WaitForSeconds(0.5);
    RemovalCompleted(1);
}

void PexaMiniGame::RemovalCompleted(std::int32_t count) {
    numberOfCasesSelected += count;
    UpdateRoundNo();
    CheckBankerCall();
}

// Removes the rest of the round's cards in one go. They turn inactive and start to turn over here;
// AutoRemove hides and counts them later. autoWall_ keeps EnterWall from turning the wall
// meanwhile.
void PexaMiniGame::OnAutoChooseClick(Engine::GameObject*) {
    if (!view.autoChooseEnabled) return;
    view.autoChooseEnabled = false;
    roundCasesToOpen = Pexa::CalculateCasesToOpen(OnTable());
    if (roundCasesToOpen == 0) return;
    EnableCards(false);
    autoWall_ = true;
    view.wall = true;
    std::vector<std::int32_t> drawn;
    // Draws until enough different cards are found. A drawn card turns inactive at once, so a
    // repeated index is skipped. The loop relies on at least roundCasesToOpen cards being both
    // active and shown. Indexes count from 0 and removals from 1: index 7 is recorded as card 8.
    while (static_cast<std::int32_t>(drawn.size()) < roundCasesToOpen) {
        const std::int32_t k = Engine::Random::Range(0, Pexa::kCards);
        const auto i = static_cast<std::size_t>(k);
        if (!boxesInfo[i].isActive || !view.cardShown[i]) continue;
        boxesInfo[i].isActive = false;
        removals.push_back(k + 1);
        StartCoroutine(RotateToEffect(k + 1, X(boxesInfo[i].value)));
        view.darkened.push_back(boxesInfo[i].value);
        drawn.push_back(k);
    }
    StartCoroutine(AutoRemove(std::move(drawn)));
}

Engine::Routine PexaMiniGame::AutoRemove(std::vector<std::int32_t> drawn) {
    // A card's whole turn in RotateToEffect takes 1.3 s (0.1 + 0.2 + 1.0), so the values can be
    // read for about 2.7 s before the cards go.
    co_await Engine::WaitForSeconds(4.0);
    for (std::int32_t k : drawn)
        view.cardShown[static_cast<std::size_t>(k)] = false;
    // The drawn cards count together, so CheckBankerCall runs once for the whole batch, where taps
    // reach it card by card.
    numberOfCasesSelected += static_cast<std::int32_t>(drawn.size());
    UpdateRoundNo();
    // If EnterWall held back its turn because of autoWall_, the wall's values are turned up here
    // instead.
    if (!isFirstTime) {
        isFirstTime = true;
        TurnWall();
    }
    autoWall_ = false;
    CheckBankerCall();
}

// Looks for scatter tiles reel by reel through the three visible positions and places a copy over
// each one found. The copies hang beside the game root, under its parent, and the machine's own
// tiles are left as they are.
void PexaMiniGame::GetMiniGameIconItemPos() {
    IMachineReels* reels = MachineReels();
    if (!reels || !reels->ReelItemPrefab()) return;
    Engine::GameObject* parent = reels->GameRoot() ? reels->GameRoot()->parent() : nullptr;
    for (std::int32_t reel = 0; reel < 5 && _listReelItems.size() < kMaxIconCopies; ++reel) {
        for (std::int32_t p = kFirstWindowPosition; p <= kFirstWindowPosition + 2; ++p) {
            if (_listReelItems.size() >= kMaxIconCopies) break;
            Engine::GameObject* tile = reels->Tile(reel, p);
            if (!tile || reels->GetTileType(tile) != kScatterPicture) continue;
            const auto centre = TileCentre(*reels, reel, p);
            if (!centre) continue;
            if (Engine::GameObject* prefab = bonusPrefeb.get()) {
                Engine::GameObject* copy = Engine::Instantiate(prefab, parent);
                copy->SetActive(true);
                copy->transform().SetLocalPosition({centre->x, centre->y, 0});
                // Both kinds of copy start at 0.6 of full size: the bonus prefab at 0.6, a machine
                // tile at 320 x 0.6 = 192. InitMiniGameAnim grows them to 2 and 640.
                copy->transform().SetLocalScale({0.6f, 0.6f, 1});
                _listReelItems.push_back(copy);
                continue;
            }
            Engine::GameObject* copy = Engine::Instantiate(reels->ReelItemPrefab(), parent);
            copy->transform().SetLocalPosition({centre->x, centre->y, 0});
            copy->transform().SetLocalScale({kIconScale.x * 0.6f, kIconScale.y * 0.6f, 1});
            reels->SetTileType(copy, kScatterPicture);
            reels->SetVisible(copy);
            _listReelItems.push_back(copy);
        }
    }
}

// Gathers the copies, lets one of them play its entry and slides the machine out behind it.
// MiniGameInit is reached in one of three ways: at once without copies, from the clip's end event,
// or from a timer when the clip cannot play.
Engine::Routine PexaMiniGame::InitMiniGameAnim() {
    if (_listReelItems.empty()) {
        // No bonus tile in view: nothing to gather, the card table comes in at once.
        MiniGameInit();
        co_return;
    }
    // The bonus tiles gather at the middle and grow; the last one's arrival goes on.
    Sound("StartPexaMiniGame");
    const Engine::Vector3 gathered =
        bonusPrefeb ? Engine::Vector3{2, 2, 1} : Engine::Vector3{kIconScale.x * 2, kIconScale.y * 2, 1};
    for (Engine::GameObject* copy : _listReelItems) {
        Tween::LocalMove(copy, {0, 0, 0}, kGatherSeconds).SetEase(Tween::Ease::Linear);
        Tween::Scale(copy, gathered, kGatherSeconds).SetEase(Tween::Ease::Linear);
    }
    co_await Engine::WaitForSeconds(kGatherSeconds);
    DisposeAllListReelItems();
    // The first copy plays its entry; its end brings the card table in.
    Engine::GameObject* first = _listReelItems.empty() ? nullptr : _listReelItems.front();
    auto* clips = first ? first->GetComponent<Anim::Animation>() : nullptr;
    // Hooked up before Play, so the handler is in place when the clip ends.
    if (clips) AnimEventListener::Get(first)->onEndAnim = [this](Engine::GameObject*) { MiniGameInit(); };
    const bool entering = clips && clips->Play(kIconEnterClip);
    Sound("20BrandAppear");
    if (!entering) {
        if (first) {
            // Without the clip, one swell to 1.3 times the size and back (two halves of 0.5 s)
            // fills the second until the timer goes on.
            const Engine::Vector3 big = first->transform().localScale();
            Tween::Scale(first, big * 1.3f, kIconEnterSeconds / 2).SetLoops(2, Tween::LoopType::Yoyo);
        }
        StartCoroutine(MiniGameInitAfter(kIconEnterSeconds));
    }
    // The machine's view goes out behind it, and is hidden once it is gone.
    co_await Engine::WaitForSeconds(0.5);
    SetActive(bottomRoot.get(), false);
    if (auto* slot = gameMain ? gameMain->GetComponent<Anim::Animation>() : nullptr) slot->Play(kSlotOut);
    co_await Engine::WaitForSeconds(kSlotOutSeconds);
    // exited_ means the game has already handed back to the machine; hiding its view then would
    // leave the player without it.
    if (!exited_) SetActive(gameMain.get(), false);
}

Engine::Routine PexaMiniGame::MiniGameInitAfter(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
    MiniGameInit();
}

void PexaMiniGame::DisposeAllListReelItems() {
    // All but the first copy, which goes on with the entry; the base takes the rest at the end.
    while (_listReelItems.size() > 1) {
        Engine::Destroy(_listReelItems.back());
        _listReelItems.pop_back();
    }
}

// entered_ lets only the first arrival through; a second one would start GameStart twice.
void PexaMiniGame::MiniGameInit() {
    if (entered_) return;
    entered_ = true;
    // The qualified call picks the base's version, which also takes the first copy that this
    // class's own version spares.
    MiniGame::DisposeAllListReelItems();
    if (_gameRoot) _gameRoot->SetActive(true);
    // Brings the newly active layout in line with view now, not at the next Update, so nothing
    // left from an earlier game is seen during the entry.
    Sync();
    // The cards' entry ends with its end event; a table without that animation starts at once.
    Engine::GameObject* boxes = boxesRoot.get();
    if (boxes && boxes->GetComponent<Anim::Animator>()) {
        AnimEventListener::Get(boxes)->onEndAnim = [this](Engine::GameObject*) { InitGame(); };
        PlayState(boxes, true);
    } else {
        PlayState(boxes, true);
        InitGame();
    }
    SetActive(roundTips.get(), false);
    SetActive(_miniGameBG, false);
}

// NoDealDelay and LookBoxValueBtnOnClick play the same entry again; with the handler still
// attached, its end event would restart the game in the middle of play.
void PexaMiniGame::InitGame() {
    // Later entries of the card table start nothing.
    if (Engine::GameObject* boxes = boxesRoot.get()) AnimEventListener::Get(boxes)->onEndAnim = nullptr;
    StartCoroutine(GameStart());
}

// Entering switches the object on before setting its states. Leaving only plays the exit: the
// object is switched off later, when the caller clears the matching flag in view and Sync follows.
// An object without an Animator is merely switched on.
void PexaMiniGame::PlayState(Engine::GameObject* o, bool enter) {
    if (!o) return;
    if (enter) SetActive(o, true);
    if (auto* states = o->GetComponent<Anim::Animator>()) {
        states->SetBool("isEnter", enter);
        states->SetBool("isExit", !enter);
    }
}

Engine::Routine PexaMiniGame::GameStart() {
    co_await Engine::WaitForSeconds(kStartDelay);
    // The card table now covers the machine.
    SetActive(gameMain.get(), false);
    SetActive(bottomRoot.get(), false);
    SetActive(_miniGameBG, true);
    SetInstruction("CHOOSE ONE CARD TO START");
    // The two ladders of values stay beside the cards until the game's result.
    view.wall = true;
    view.roundPanel = true;
    BottomLabelPrint();
    EnableCards(true);
    // The footer texts were stored by BottomLabelPrint above, so clearing the counters does not
    // alter them. roundNo stays 0 until the first removal is counted, which sends the first tap
    // down the ordinary path in RemoveByTap.
    numberOfCasesSelected = 0;
    roundNo = 0;
}

// Changes the card table for the offer panel: 0.5 s for the table to leave, 0.5 s for the panel to
// enter, and only then is the offer worked out. The deal buttons stay off until
// CalculateAndDisplayOffer ends, so an offer cannot be answered before it is shown in full.
Engine::Routine PexaMiniGame::BankerCall() {
    view.dealButtons = false;
    SetInstruction("");
    Label(view.bottomRoundLabel, "bottomRoundLabel", "ROUND " + std::to_string(roundNo));
    Label(view.bottomCaseLabel, "bottomCaseLabel", strBankerCalls);
    Label(view.prevOfferLabel, "prevOfferLabel", "");
    Label(view.winResultLabel, "winResultLabel", "");
    Label(view.winInfoLabel, "winInfoLabel", Pexa::N0(betPerLine));
    PlayState(boxesRoot.get(), false);
    co_await Engine::WaitForSeconds(0.5);
    view.cardTable = false;
    view.offerPanel = true;
    PlayState(bankOfferDetail.get(), true);
    co_await Engine::WaitForSeconds(0.5);
    view.wall = true;
    StartCoroutine(CalculateAndDisplayOffer());
    co_await Engine::WaitForSeconds(0.48);
}

Engine::Routine PexaMiniGame::CalculateAndDisplayOffer() {
    bankerOffer = CalculateOffer();
    offersMade.push_back(bankerOffer);
    co_await Engine::WaitForSeconds(0.8);
    // The label is written before the new offer joins the list, so it names earlier offers only.
    // After offers of 12 and 30, prevOffers reads "12x,30x" when the third one is made.
    if (roundNo > 2) Label(view.prevOfferLabel, "prevOfferLabel", "Previous Offer: " + prevOffers);
    prevOffers += (prevOffers.empty() ? "" : ",") + Pexa::N0(bankerOffer) + "x";
    Label(view.bankerOfferLabel, "bankerOfferLabel",
          Pexa::ContinueText(roundNo, Pexa::CalculateCasesToOpen(OnTable())));
    Sound("MoreThan20Show");
    // The offer card turns; its value shows at the turn's middle.
    const std::string offerText = X(bankerOffer);
    auto* offerClips = betValue ? betValue->GetComponent<Anim::Animation>() : nullptr;
    if (offerClips && offerClips->HasClip("cardRotaeX180")) {
        // The text is captured by value because the event fires later and cannot rely on this
        // routine's locals.
        AnimEventListener::Get(betValue.get())->onMiddleAnim = [this, offerText](Engine::GameObject*) {
            Label(view.betValueLabel, "betValueLabel", offerText);
        };
        offerClips->Play("cardRotaeX180");
    } else {
        Label(view.betValueLabel, "betValueLabel", offerText);
    }
    co_await Engine::WaitForSeconds(0.8);
    // Larger offers hold longer before the win counts up: 150 adds 0.25 s, and 300 meets both
    // conditions and adds 0.5 s.
    if (bankerOffer >= 150) co_await Engine::WaitForSeconds(0.25);
    if (bankerOffer >= 300) co_await Engine::WaitForSeconds(0.25);
    Sound("EndFlyCoin");
    // The count writes to the label itself while view.winResultLabel stays empty; SyncLabel writes
    // only on a change, so it leaves the running number alone. Storing the final text after the
    // 1.0 s count brings view and scene together again, and lets the next BankerCall clear the
    // label by emptying the field.
    CountUp(kWinResult, std::int64_t{bankerOffer} * betPerLine, 1.0f);
    co_await Engine::WaitForSeconds(1.0);
    Label(view.winResultLabel, "winResultLabel", Pexa::N0(std::int64_t{bankerOffer} * betPerLine));
    co_await Engine::WaitForSeconds(0.5);
    view.dealButtons = true;
}

// bankerOffer stays as the offer just accepted, and that is what gets paid. Clearing dealButtons
// makes further taps on either button do nothing.
void PexaMiniGame::YesDealOnClick(Engine::GameObject*) {
    if (!view.dealButtons) return;
    dealTaken = true;
    view.wall = false;
    Label(view.betValueLabel, "betValueLabel", "");
    view.offerPanel = false;
    view.dealButtons = false;
    view.roundPanel = false;
    view.dealPanel = true;
    PlayState(bankOfferDeal.get(), true);
    StartCoroutine(DisplayDeal(false));
    isBankerCall = false;
}

// Serves both endings; onlyExit keeps the look button away when no values are left to look at. The
// win counts up on the label while the field stays empty, as with the offer, and the exit button
// comes on only after the final amount stands.
Engine::Routine PexaMiniGame::DisplayDeal(bool onlyExit) {
    const std::int64_t win = std::int64_t{bankerOffer} * betPerLine;
    Label(view.dealResultLabel, "dealResultLabel", "");
    Label(view.dealWinTokensLabel, "dealWinTokensLabel", Pexa::N0(win));
    Label(view.dealInfoLabel, "dealInfoLabel", Pexa::N0(bankerOffer) + " x " + Pexa::N0(betPerLine));
    co_await Engine::WaitForSeconds(0.5);
    CountUp(kDealResult, win, 0.8f);
    co_await Engine::WaitForSeconds(0.8);
    Label(view.dealResultLabel, "dealResultLabel", Pexa::N0(win));
    co_await Engine::WaitForSeconds(0.2);
    view.lookBoxValues = !onlyExit;
    view.exitMiniGame = true;
    if (bankerOffer > Pexa::kBigWinCheer) {
        Sound("PexaBigWinGameOver");
        PlayBigWinCheerEffect();
    }
    Sound("PexaGameOver");
}

void PexaMiniGame::NoDealOnClick(Engine::GameObject*) {
    if (!view.dealButtons) return;
    view.dealButtons = false;
    StartCoroutine(NoDealDelay());
}

// Sends the offer panel away and brings the card table back. isBankerCall falls once the table has
// returned, and the cards stay locked until the last line, so a tap cannot start a second movement
// of a card on its way to the centre.
Engine::Routine PexaMiniGame::NoDealDelay() {
    co_await Engine::WaitForSeconds(0.25);
    Label(view.betValueLabel, "betValueLabel", "");
    PlayState(bankOfferDetail.get(), false);
    co_await Engine::WaitForSeconds(0.3);
    view.offerPanel = false;
    co_await Engine::WaitForSeconds(0.3);
    view.roundPanel = false;
    view.cardTable = true;
    PlayState(boxesRoot.get(), true);
    Sound("20BrandAppear");
    co_await Engine::WaitForSeconds(1.0);
    SetInstruction(strRemove);
    view.roundPanel = true;
    BottomLabelPrint();
    isBankerCall = false;
    if (roundNo > 8) {
        // The two cards move to the centres first.
        co_await Engine::WaitForSeconds(0.8);
        auto move = MoveLastTwoToCenter();
        co_await move;
        co_await Engine::WaitForSeconds(1.0);
    }
    EnableCards(true);
}

// The ending without a deal: the last card's value takes the offer's place, so display and payout
// read bankerOffer in both cases. dealTaken stays false, which is how the report tells the two
// apart.
Engine::Routine PexaMiniGame::DealAndExit() {
    view.cardShown.fill(false);
    SetInstruction("");
    PlayState(boxesRoot.get(), false);
    view.cardTable = false;
    view.roundPanel = false;
    co_await Engine::WaitForSeconds(1.0);
    bankerOffer = GetLastCardValue();
    view.dealPanel = true;
    PlayState(bankOfferDeal.get(), true);
    StartCoroutine(DisplayDeal(true));
    // Needed when auto-choose removed one of the last two cards: they still stand enlarged at the
    // centres. After a tap RemoveByTap has restored them and this does nothing.
    ResumeLastTwoCards();
}

void PexaMiniGame::LookBoxValueBtnOnClick(Engine::GameObject*) {
    if (!view.lookBoxValues) return;
    view.lookBoxValues = false;
    // The collect button stays, alone, so the player can leave while the cards turn.
    view.exitMiniGame = true;
    view.dealPanel = false;
    view.cardTable = true;
    PlayState(boxesRoot.get(), true);
    view.roundPanel = false;
    StartCoroutine(PlayCardsRotationAnim());
}

Engine::Routine PexaMiniGame::PlayCardsRotationAnim() {
    // A deal taken with only two cards left ends the game directly, without turning them.
    if (roundNo >= 9 && OnTable() <= 2) {
        ExitMiniPexaGame();
        co_return;
    }
    co_await Engine::WaitForSeconds(1.5);
    // Every card turns at once: 0.3 s to its face, then the rest of its turn.
    std::size_t last = 0;
    for (std::size_t k = 0; k < boxesInfo.size(); ++k) {
        if (!view.cardShown[k]) continue;
        StartCoroutine(RotateToEffect(static_cast<std::int32_t>(k) + 1, X(boxesInfo[k].value)));
        last = k;
    }
    // 1.3 s covers the full turn in RotateToEffect, and 3.0 s more leave the values readable. If
    // the player presses exit meanwhile, ending_ makes the later ExitMiniPexaGame call return at
    // once.
    co_await Engine::WaitForSeconds(1.3);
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

// Reached from the exit button and from the end of PlayCardsRotationAnim; ending_ lets only the
// first call book and report the win.
void PexaMiniGame::ExitMiniPexaGame() {
    if (ending_) return;
    ending_ = true;
    roundNo = 0;
    numberOfCasesSelected = 0;
    view.dealPanel = false;
    // The factor is widened before multiplying, so the product itself cannot overflow 32 bits. An
    // offer of 500 at 5,000,000 per line gives 2,500,000,000, which the clamp below holds at
    // 2,147,483,647.
    const std::int64_t win = std::int64_t{bankerOffer} * betPerLine;
    // The record holds 32 bits: a win beyond them is held at the largest amount, not wrapped.
    _result->TotalPayout(static_cast<std::int32_t>(std::clamp<std::int64_t>(
        win, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
    if (auto* kit = ZephAnalyticsKitBase::Instace()) {
        kit->LogEvent("minigame_wins", {{"value", std::to_string(_result->TotalPayout())}});
        kit->LogEvent("pexa_banker", {{"value", std::to_string(bankerOffer)}});
    }
    SendDeal();
    // The machine's view comes back under the darkening background; its show-out event at the end
    // of the slide ends the game (without the clip, the time the slide would take does).
    TweenExt::FadeInByTweenAlpha(_miniGameBG, 0, 0.8f, 0.5f, 0);
    SetActive(gameMain.get(), true);
    auto* clips = gameMain ? gameMain->GetComponent<Anim::Animation>() : nullptr;
    // Remembers which side ends the game: the slide's event when the clip plays, otherwise Ending
    // after its first wait.
    slidesIn_ = clips && clips->Play(kSlotIn);
    if (slidesIn_)
        AnimEventListener::Get(gameMain.get())->onSlotAnim = [this](Engine::GameObject*) { slotEnd(); };
    if (_gameRoot) _gameRoot->SetActive(false);
    StartCoroutine(Ending());
}

// Reports the removed card numbers in order and whether the deal was taken, not the amount won.
// When reportDeal is set it replaces the web request and gets the same answer handler.
void PexaMiniGame::SendDeal() {
    // The server pays the deal: the balance shown takes what it paid, the stored one its total.
    auto paid = [](std::optional<std::pair<std::int64_t, std::int64_t>> answer) {
        // The handler captures nothing, so an answer that arrives after this game object is gone
        // touches none of its fields. An empty answer leaves the balance as it was.
        if (!answer) {
            Engine::Log::Warning("briefcase deal not paid by the server");
            return;
        }
        // The answer holds the amount paid first and the account's total second. The total
        // replaces the stored balance, with the agent's UnsentChips added on top.
        if (DataStoreAgent* agent = DataStoreAgent::Instance())
            agent->SetUserChip(answer->second + agent->UnsentChips());
        if (answer->first > 0)
            Events::Messenger::Broadcast<std::int64_t>(GameMessageType::PLUS_MYCASH_ANIMATION, answer->first);
        // Sent for a payment of 0 too, unlike the cash animation, so listeners learn that the
        // answer has come.
        Events::Messenger::Broadcast<std::int64_t>(kDealPaid, answer->first);
    };
    if (reportDeal) {
        reportDeal(removals, dealTaken, std::move(paid));
        return;
    }
    WebServiceClient* web = WebServiceClient::Current();
    if (web == nullptr) {
        Engine::Log::Warning("briefcase deal: no game server to report it to");
        return;
    }
    RewardRequests::ReportPexaGame(*web, kMachineId, removals, dealTaken,
                                   [paid](std::optional<RewardRequests::PexaDeal> r) {
                                       paid(r ? std::optional(std::pair{r->paid, r->chips}) : std::nullopt);
                                   });
}

Engine::Routine PexaMiniGame::Ending() {
    // Copied before the first wait, because a new game could change bankerOffer before the
    // achievement is checked 3.0 s later.
    const std::int32_t offer = bankerOffer;
    co_await Engine::WaitForSeconds(kSlotInSeconds);
    view.dealButtons = false;
    view.cardTable = true;
    view.dealPanel = false;
    if (_miniGameBG) _miniGameBG->SetActive(false);
    // Without the clip no event will come, so the elapsed 0.8 s stand in for it.
    if (!slidesIn_) slotEnd();
    co_await Engine::WaitForSeconds(2.0 - kSlotInSeconds);
    if (bottomRoot) TweenExt::FadeInByTweenAlpha(bottomRoot.get(), 0, 1, 2.0f, 0);
    co_await Engine::WaitForSeconds(1.0);
    if (offer >= Pexa::kAchievementDeal)
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>("ach_callback", kAchievementPexa, 1);
}

// Hands control back to the machine once, and its flag also keeps InitMiniGameAnim from hiding the
// machine's view afterwards.
void PexaMiniGame::slotEnd() {
    if (exited_) return;
    exited_ = true;
    ExitMiniGame();
}

// Cards and the auto-choose button are switched together, so neither can start a removal while the
// other's is running.
void PexaMiniGame::EnableCards(bool on) {
    view.cardsEnabled = on;
    view.autoChooseEnabled = on;
}

// Changes the state only. The unnamed second argument repeats the label's name for readers of the
// call and has no effect.
void PexaMiniGame::Label(std::string& field, const char*, std::string text) {
    // The layout's label follows in the next Sync.
    field = std::move(text);
}

void PexaMiniGame::Sound(const char* key) {
    Events::Messenger::Broadcast<std::string, bool>(GameMessageType::GAME_MSG_PLAY_SOUND, key, false);
}

// --- presentation ------------------------------------------------------------------------------

void PexaMiniGame::PlayBigWinCheerEffect() {
    // Counts the call even when no effect can be shown.
    ++cheers;
    if (!bigWinCheer || !bigWinCheer->IsTemplate() || !_gameRoot) return;
    if (Engine::GameObject* cheer = Engine::Instantiate(*bigWinCheer->json(), _gameRoot)) {
        cheer->transform().SetLocalPosition({0, 0, 0});
        cheer->transform().SetLocalScale(cheer->transform().localScale() * kCheerScale);
        cheer->SetActive(true);
    }
}

void PexaMiniGame::Update() {
    Sync();
}

// Card numbers run from 1 to kCards, one more than the index into boxesInfo and the view's arrays.
// Null means a number out of range or a layout without that card, and callers have to check it.
Engine::GameObject* PexaMiniGame::Card(std::int32_t n) const {
    if (!boxesRoot || n < 1 || n > Pexa::kCards) return nullptr;
    return boxesRoot->FindChild("box" + std::to_string(n));
}

// Puts every card back face down with its number. Running tweens are stopped first, since they
// would go on moving the card after its pose has been read and reset.
void PexaMiniGame::InitCard() {
    for (std::int32_t n = 1; n <= Pexa::kCards; ++n) {
        Engine::GameObject* card = Card(n);
        if (!card) continue;
        const auto i = static_cast<std::size_t>(n - 1);
        Tween::Kill(card);
        // Rest poses are taken only before the first Sync of a game and while no pair is marked as
        // moved to the centres. Later readings could catch a card in flight and make that its
        // resting place.
        if (lastTwo_[0] < 0 && !shown_.synced) {
            cardPos_[i] = card->transform().localPosition();
            cardScale_[i] = card->transform().localScale();
        }
        card->transform().SetLocalPosition(cardPos_[i]);
        card->transform().SetLocalScale(cardScale_[i]);
        card->transform().SetLocalEulerAngles({0, 0, 0});
        SetActive(card, true);
        if (auto* sprite = card->GetComponent<UI::UISprite>()) sprite->spriteName = strOldBoxSpr;
        if (Engine::GameObject* number = card->FindChild("label")) {
            SetActive(number, true);
            SetText(number, std::to_string(n));
        }
        if (Engine::GameObject* bet = card->FindChild("betLabel")) {
            SetText(bet, "");
            SetActive(bet, false);
        }
    }
    // The last two cards meet at height 0, in the columns of cards 12 and 14 (indexes 11 and 13).
    if (Card(12)) leftCenter = {cardPos_[11].x, 0, 0};
    if (Card(14)) rightCenter = {cardPos_[13].x, 0, 0};
}

// Stops the wall's movements and turns every cell back to its hidden side, with its value label
// off until TurnWall. Both halves have to exist, otherwise the wall stays as it is.
void PexaMiniGame::InitDetailWall() {
    if (!detailWall) return;
    Engine::GameObject* halves[] = {detailWall->FindChild("leftCard"), detailWall->FindChild("rightCard")};
    if (!halves[0] || !halves[1]) return;
    Tween::Kill(halves[0]);
    Tween::Kill(halves[1]);
    leftRest_ = halves[0]->transform().localPosition();
    rightRest_ = halves[1]->transform().localPosition();
    // The normal colours are read from cell "1x" once and then used for all cells. A later game
    // might find that cell darkened and would take the dark tint for the normal one.
    if (!wallColoursTaken_) {
        if (Engine::GameObject* first = halves[0]->FindChild("1x")) {
            if (auto* s = first->GetComponent<UI::UISprite>()) cellColour_ = s->color;
            if (first->childCount() > 0)
                if (auto* l = LabelOf(first->GetChild(0))) cellLabelColour_ = l->color;
            wallColoursTaken_ = true;
        }
    }
    for (Engine::GameObject* half : halves) {
        for (int k = 0; k < half->childCount(); ++k) {
            Engine::GameObject* cell = half->GetChild(k);
            if (auto* clips = cell->GetComponent<Anim::Animation>()) clips->Stop();
            cell->transform().SetLocalEulerAngles({0, 0, 0});
            if (auto* s = cell->GetComponent<UI::UISprite>()) s->color = cellColour_;
            if (cell->childCount() > 0) {
                if (auto* l = LabelOf(cell->GetChild(0))) l->color = cellLabelColour_;
                SetActive(cell->GetChild(0), false);
            }
        }
    }
}

// The listeners stay attached from game to game, so they are set once. They are not removed while
// a button is off; each handler checks its own flag in view instead.
void PexaMiniGame::BindButtons() {
    if (buttonsBound_) return;
    buttonsBound_ = true;
    for (std::int32_t n = 1; n <= Pexa::kCards; ++n)
        if (Engine::GameObject* card = Card(n))
            UI::UIEventListener::Get(card)->onClick = [this](Engine::GameObject* o) { OnClick(o); };
    const auto bind = [](Engine::GameObject* parent, const char* name,
                         std::function<void(Engine::GameObject*)> f) {
        if (Engine::GameObject* b = parent ? parent->FindChild(name) : nullptr)
            UI::UIEventListener::Get(b)->onClick = std::move(f);
    };
    bind(roundTips.get(), "autoChoose", [this](Engine::GameObject* o) { OnAutoChooseClick(o); });
    bind(dealOrNotBtns.get(), "dealBtn", [this](Engine::GameObject* o) { YesDealOnClick(o); });
    bind(dealOrNotBtns.get(), "notDealBtn", [this](Engine::GameObject* o) { NoDealOnClick(o); });
    bind(dealYesBtns.get(), "lookBoxValues", [this](Engine::GameObject* o) { LookBoxValueBtnOnClick(o); });
    bind(dealYesBtns.get(), "exitMiniGame", [this](Engine::GameObject* o) { ExitMiniGameBtnOnClick(o); });
}

// Tries the full path first and then its last part: "dealTips/dealTipsLabel" falls back to
// "dealTipsLabel" right under the root.
Engine::GameObject* PexaMiniGame::LabelObject(const char* path) const {
    if (!_gameRoot) return nullptr;
    if (Engine::GameObject* o = _gameRoot->FindChild(path)) return o;
    // A flat layout keeps its labels right under the root, by their own names.
    const std::string_view p(path);
    const auto slash = p.rfind('/');
    return slash == std::string_view::npos ? nullptr : _gameRoot->FindChild(p.substr(slash + 1));
}

// Leaves an unchanged text alone, which is what allows CountUp to animate a label between two
// Syncs.
void PexaMiniGame::SyncLabel(const std::string& now, const std::string& was, const char* path) {
    if (shown_.synced && now == was) return;
    SetText(LabelObject(path), now);
}

// Compares view with the copy from the last pass and touches the scene where they differ; the
// first pass after a reset pushes everything. The copy is renewed at the very end, because was
// refers to it throughout. Scene changes made elsewhere to a field that has not changed are not
// corrected.
void PexaMiniGame::Sync() {
    if (!_gameRoot || !_result) return;
    const PexaView& v = view;
    const PexaView& was = shown_.view;
    const bool all = !shown_.synced;
    SetActive(chooseBoxRoot.get(), v.cardTable);
    SetActive(roundTips.get(), v.roundPanel);
    SetActive(dealTips.get(), !v.instruction.empty());
    SetActive(bankOfferDetail.get(), v.offerPanel);
    SetActive(bankOfferDeal.get(), v.dealPanel);
    SetActive(dealOrNotBtns.get(), v.dealButtons);
    if (dealYesBtns) {
        SetActive(dealYesBtns.get(), v.lookBoxValues || v.exitMiniGame);
        Engine::GameObject* look = dealYesBtns->FindChild("lookBoxValues");
        Engine::GameObject* exit = dealYesBtns->FindChild("exitMiniGame");
        SetActive(look, v.lookBoxValues);
        // With the exit button alone (after the final deal) it stands at the panel's centre.
        Engine::Vector3 row = dealYesBtns->transform().localPosition();
        // The row's own height is read once, before it is first moved, and serves while the deal
        // panel is up. Without the panel the row goes to its height over the cards.
        if (all || v.dealPanel != was.dealPanel) {
            if (dealButtonsY_ == kUnsetY) dealButtonsY_ = row.y;
            row.y = v.dealPanel ? dealButtonsY_ : kOverCardsButtonsY;
            dealYesBtns->transform().SetLocalPosition(row);
        }
        if (exit) {
            Engine::Vector3 p = exit->transform().localPosition();
            if (all || v.lookBoxValues != was.lookBoxValues || v.exitMiniGame != was.exitMiniGame) {
                // The button's own place is remembered the first time it is found off centre; from
                // then on x = 0 means centred and cannot overwrite it.
                if (backGameBtnPos.x == 0 && p.x != 0) backGameBtnPos = p;
                p.x = v.exitMiniGame && !v.lookBoxValues ? 0 : backGameBtnPos.x;
                exit->transform().SetLocalPosition(p);
            }
        }
    }
    if (auto* button = roundTips ? roundTips->FindChild("autoChoose") : nullptr)
        SetActive(button, v.autoChooseEnabled);
    if (all || v.wall != was.wall) ShowWall(v.wall);
    if (brand3D && (all || v.bigCard != was.bigCard)) {
        SetActive(brand3D.get(), !v.bigCard.empty());
        if (!v.bigCard.empty()) {
            SetText(brand3D->FindChild("backLabel"), v.bigCard);
            // Middle values show one of two ways at random, the smallest and largest a third.
            const std::int32_t value = lastCaseValue;
            // A value of 300 draws 0 or 1 and plays "zhuanpaizi1" or "zhuanpaizi2"; values of 1 or
            // 500 take state 2 and play "zhuanpaizi3".
            const int state = value >= 5 && value <= 300 ? Engine::Random::Range(0, 2) : 2;
            if (auto* clips = brand3D->GetComponent<Anim::Animation>())
                clips->Play("zhuanpaizi" + std::to_string(state + 1));
        } else {
            brand3D->transform().SetLocalEulerAngles({0, 0, 0});
            brand3D->transform().SetLocalScale({1, 1, 1});
        }
    }
    for (std::int32_t n = 1; n <= Pexa::kCards; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        Engine::GameObject* card = Card(n);
        if (!card) continue;
        if (all || v.cardShown[i] != was.cardShown[i]) SetActive(card, v.cardShown[i]);
        // A card takes taps only while the player is choosing.
        if (auto* target = card->GetComponent<UI::UISprite>()) target->raycastTarget = v.cardsEnabled;
        if (all || v.cardFace[i] != was.cardFace[i]) {
            const bool up = !v.cardFace[i].empty();
            if (auto* sprite = card->GetComponent<UI::UISprite>())
                sprite->spriteName = up ? strBoxSpr2 : strOldBoxSpr;
            SetActive(card->FindChild("label"), !up);
            Engine::GameObject* bet = card->FindChild("betLabel");
            SetText(bet, v.cardFace[i]);
            SetActive(bet, up);
        }
    }
    // The list only grows during a game, so a count is enough to know what is new: with 3 done and
    // 5 listed, entries 3 and 4 are played.
    for (std::size_t k = shown_.darkened; k < v.darkened.size(); ++k)
        PlayAutoChooseCardAnim(v.darkened[k]);
    shown_.darkened = v.darkened.size();
    SyncLabel(v.instruction, was.instruction, kDealTips);
    SyncLabel(v.bottomRoundLabel, was.bottomRoundLabel, kRound);
    SyncLabel(v.bottomCaseLabel, was.bottomCaseLabel, kCase);
    SyncLabel(v.prevOfferLabel, was.prevOfferLabel, kPrevOffer);
    SyncLabel(v.bankerOfferLabel, was.bankerOfferLabel, kBankerOffer);
    SyncLabel(v.betValueLabel, was.betValueLabel, kBetValue);
    if (betValue && (all || v.betValueLabel != was.betValueLabel))
        SetActive(betValue->FindChild("label"), !v.betValueLabel.empty());
    SyncLabel(v.winInfoLabel, was.winInfoLabel, kWinInfo);
    SyncLabel(v.winResultLabel, was.winResultLabel, kWinResult);
    SyncLabel(v.dealResultLabel, was.dealResultLabel, kDealResult);
    SyncLabel(v.dealWinTokensLabel, was.dealWinTokensLabel, kDealWinTokens);
    SyncLabel(v.dealInfoLabel, was.dealInfoLabel, kDealInfo);
    shown_.view = v;
    shown_.synced = true;
}

// Showing switches the wall on before it slides in; hiding leaves it on until ExitWall has slid it
// out.
void PexaMiniGame::ShowWall(bool on) {
    if (!detailWall) return;
    if (on) {
        SetActive(detailWall.get(), true);
        StartCoroutine(EnterWall());
    } else if (detailWall->activeSelf()) {
        StartCoroutine(ExitWall());
    }
}

Engine::Routine PexaMiniGame::EnterWall() {
    for (const char* half : {"leftCard", "rightCard"})
        if (Engine::GameObject* h = detailWall->FindChild(half)) Tween::LocalMove(h, moveTo, 0.5f);
    co_await Engine::WaitForSeconds(0.6);
    // The first wait outlasts the 0.5 s slide, and the state may have changed meanwhile: the wall
    // may have been dismissed, or auto-choose may have taken over the turn.
    if (!isFirstTime && !autoWall_ && view.wall) {
        isFirstTime = true;
        Sound("2SideBrandAppear");
        TurnWall();
    }
}

Engine::Routine PexaMiniGame::ExitWall() {
    if (Engine::GameObject* h = detailWall->FindChild("leftCard")) Tween::LocalMove(h, leftRest_, 0.5f);
    if (Engine::GameObject* h = detailWall->FindChild("rightCard")) Tween::LocalMove(h, rightRest_, 0.5f);
    co_await Engine::WaitForSeconds(0.5);
    // The wall may have been called back during the slide, and then it has to stay on.
    if (!view.wall) SetActive(detailWall.get(), false);
}

void PexaMiniGame::TurnWall() {
    view.wallFaceUp = true;
    if (!detailWall) return;
    // Both halves at once, a cell every 0.05 s; each shows its value at the turn's middle.
    struct Turner {
        // The half comes in as a parameter, which the coroutine copies into its own frame;
        // captures of a lambda would be gone once the lambda object is destroyed.
        static Engine::Routine Run(Engine::GameObject* half) {
            for (int k = 0; k < half->childCount(); ++k) {
                Engine::GameObject* cell = half->GetChild(k);
                auto* clips = cell->GetComponent<Anim::Animation>();
                if (!clips || !clips->HasClip("cardRotaeX180")) {
                    // A cell without the clip shows its value at once and costs no wait.
                    if (cell->childCount() > 0) SetActive(cell->GetChild(0), true);
                    continue;
                }
                AnimEventListener::Get(cell)->onMiddleAnim = [](Engine::GameObject* o) {
                    if (o->childCount() > 0) SetActive(o->GetChild(0), true);
                };
                clips->Play("cardRotaeX180");
                co_await Engine::WaitForSeconds(0.05);
            }
        }
    };
    for (const char* half : {"leftCard", "rightCard"})
        if (Engine::GameObject* h = detailWall->FindChild(half)) StartCoroutine(Turner::Run(h));
}

// The half follows from the value and the cell from its name: 10 is looked up as "10x" under
// "leftCard", 25 as "25x" under "rightCard". A value without a cell is logged and the game goes
// on.
void PexaMiniGame::PlayAutoChooseCardAnim(std::int32_t value) {
    if (!detailWall) return;
    Engine::GameObject* half = detailWall->FindChild(value <= 10 ? "leftCard" : "rightCard");
    Engine::GameObject* cell = half ? half->FindChild(X(value)) : nullptr;
    if (!cell) {
        Engine::Log::Warning("PexaMiniGame: the wall has no cell " + X(value));
        return;
    }
    auto* clips = cell->GetComponent<Anim::Animation>();
    if (clips && clips->HasClip("cardDarken")) {
        clips->Play("cardDarken");
    } else if (auto* s = cell->GetComponent<UI::UISprite>()) {
        s->color = kDarkened;
    }
}

// Drives the label directly and leaves view alone, so the caller has to store the final text when
// the count is over.
void PexaMiniGame::CountUp(const char* path, std::int64_t to, float seconds) {
    UI::UILabel* label = LabelOf(LabelObject(path));
    if (!label) return;
    TweenExt::TweenLabelLongNumber(label, 0, to, seconds, Tween::Ease::OutQuad, "#,##0");
}

// The card must not be null, as its pose is read before the first check. The reference ends the
// loop if the card is destroyed between frames.
Engine::Routine PexaMiniGame::MoveAndScale(Engine::GameObject* card, Engine::Vector3 endPos,
                                           Engine::Vector3 endScale, double duration) {
    Engine::ObjectRef alive(card);
    const Engine::Vector3 startPos = card->transform().localPosition();
    const Engine::Vector3 startScale = card->transform().localScale();
    const double start = Engine::Time::timeAsDouble();
    while (alive) {
        // A duration of 0 or less counts as finished and sets the end pose at once. The end pose
        // is also set exactly at t >= 1, so a long frame cannot overshoot it.
        const double t = duration > 0 ? (Engine::Time::timeAsDouble() - start) / duration : 1.0;
        if (t >= 1.0) {
            card->transform().SetLocalPosition(endPos);
            card->transform().SetLocalScale(endScale);
            break;
        }
        // The flight's curve: fast away, settling at the centre.
        const float c = static_cast<float>(1.0 - (1.0 - t) * (1.0 - t));
        card->transform().SetLocalPosition(startPos + (endPos - startPos) * c);
        card->transform().SetLocalScale(startScale + (endScale - startScale) * c);
        co_await Engine::NextFrame{};
    }
}

// Turns a card edge-on, changes its face while nothing of it can be seen, and turns it back. The
// text is taken by value because it is used only after two waits.
Engine::Routine PexaMiniGame::RotateToEffect(std::int32_t n, std::string face) {
    constexpr double kDelay = 0.1, kDuration = 1.0;
    Engine::GameObject* card = Card(n);
    Engine::ObjectRef alive(card);
    co_await Engine::WaitForSeconds(kDelay);
    if (alive) Tween::LocalRotate(card, {90, 0, 0}, 0.1f).SetEase(Tween::Ease::Linear);
    co_await Engine::WaitForSeconds(0.1 + kDelay);
    // Reached 0.3 s after the start. Sync puts the face on the card; the index check keeps a wrong
    // number out of the array.
    if (n >= 1 && n <= Pexa::kCards) view.cardFace[static_cast<std::size_t>(n - 1)] = std::move(face);
    // Edge-on now: the face is swapped and the card turns back into view.
    if (alive)
        Tween::LocalRotate(card, {0, 0, 0}, static_cast<float>(kDuration)).SetEase(Tween::Ease::Linear);
}

// Notes the indexes of the two active cards, so they can be put back later, and moves them to the
// centres at double size. With fewer than two active cards nothing moves, but the wait of 1.0 s
// remains.
Engine::Routine PexaMiniGame::MoveLastTwoToCenter() {
    std::size_t found = 0;
    for (std::size_t k = 0; k < boxesInfo.size() && found < 2; ++k)
        if (boxesInfo[k].isActive) lastTwo_[found++] = static_cast<std::int32_t>(k);
    if (found == 2) {
        const Engine::Vector3 centres[] = {leftCenter, rightCenter};
        for (std::size_t j = 0; j < 2; ++j)
            if (Engine::GameObject* card = Card(lastTwo_[j] + 1))
                StartCoroutine(MoveAndScale(card, centres[j], {2, 2, 1}, 1.0));
    }
    co_await Engine::WaitForSeconds(1.0);
}

// Entries of -1 are skipped, so calling this with no pair moved is harmless. Clearing the pair at
// the end marks the cards as back at rest.
void PexaMiniGame::ResumeLastTwoCards() {
    for (std::int32_t k : lastTwo_) {
        if (k < 0) continue;
        if (Engine::GameObject* card = Card(k + 1)) {
            card->transform().SetLocalPosition(cardPos_[static_cast<std::size_t>(k)]);
            card->transform().SetLocalScale(cardScale_[static_cast<std::size_t>(k)]);
        }
    }
    lastTwo_ = {-1, -1};
}

}  // namespace Zeph::MiniGame

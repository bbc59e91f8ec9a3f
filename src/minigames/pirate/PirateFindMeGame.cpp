/*
 * Adapts the shared find-me game through its variant settings and hooks, and adds brief hints.
 * Dealt collects each item's "me" child, Picked drops the one on an opened item, and Update shows
 * one of the rest at intervals while FlipBack ends the glimpse. m_meGOs is the shared state:
 * membership means the item is still closed and may hint.
 */
#include "minigames/pirate/PirateFindMeGame.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "slotmath/result/MiniGameResultId.h"

namespace Zeph::MiniGame {

// The base Awake must run first because it sets its own result id, which is replaced here. With
// multiplies off, Factor() is 1 and earlier picks do not count up.
void PirateFindMeGame::Awake() {
    MythsOfGreeceFindMeGame::Awake();
    _resuldId = Data::MiniGameResultId::Pirate_FindMe;
    find_DESC = "CONGRATULATIONS! YOU FOUND THE MERMAID";
    unfind_DESC = "YOU DIDN'T FIND THE MERMAID";
    variant_.maxClones = kMaxClones;
    variant_.multiplies = false;
    variant_.resetAtStart = true;
    variant_.logs = false;
    variant_.barBackLater = true;
    variant_.backgroundOffSeconds = 1.0;
    variant_.achievement = kAchievementFoundMermaid;
    variant_.achievementSeconds = 3.0;
    // The machine's own pictures, beside the other machines' items in the atlas.
    variant_.itemPicture = "s3/Item";
}

// The glimpses are hidden before the list is cleared, since afterwards nothing here would still
// refer to them.
void PirateFindMeGame::ResetGame() {
    for (Engine::GameObject* me : m_meGOs)
        if (me) me->SetActive(false);
    m_meGOs.clear();
    m_isInitOK = false;
    m_isOnClick = false;
    _lastGO = nullptr;
}

void PirateFindMeGame::Dealt(Engine::GameObject* item) {
    if (Engine::GameObject* me = item ? item->FindChild("me") : nullptr) {
        me->SetActive(false);
        m_meGOs.push_back(me);
    }
}

void PirateFindMeGame::Picked(Engine::GameObject* item) {
    Engine::GameObject* me = item ? item->FindChild("me") : nullptr;
    if (!me) return;
    me->SetActive(false);
    m_meGOs.erase(std::remove(m_meGOs.begin(), m_meGOs.end(), me), m_meGOs.end());
}

// The flag stops a nested tap and keeps Update from starting a hint while the base class handles
// the pick.
void PirateFindMeGame::buttonClick(Engine::GameObject* item) {
    if (m_isOnClick) return;
    m_isOnClick = true;
    MythsOfGreeceFindMeGame::buttonClick(item);
    m_isOnClick = false;
}

// Avoids the same index twice running by moving to a neighbour. With n = 5, a repeated 2 becomes 3
// and a repeated 4 becomes 3. It needs n of at least 2, as n = 1 would give -1.
std::int32_t PirateFindMeGame::NextHint(std::int32_t drawn, std::int32_t last, std::int32_t n) {
    if (drawn != last) return drawn;
    return drawn == n - 1 ? drawn - 1 : drawn + 1;
}

// Hints wait for m_isInitOK and stop after a find or the last pick. The interval is measured from
// the start of the previous hint.
void PirateFindMeGame::Update() {
    if (!m_isInitOK || m_isOnClick || m_hasFoundMe || m_leftNum <= 0 || m_meGOs.empty()) return;
    const float now = Engine::Time::time();
    if (now - _startTime < kHintEvery) return;
    const auto n = static_cast<std::int32_t>(m_meGOs.size());
    // One item left: its glimpse is the only one there is.
    const std::int32_t drawn = n < 2 ? 0 : Engine::Random::Range(0, n - 1);
    index = n < 2 ? 0 : NextHint(drawn, lastIndex, n);
    lastIndex = index;
    _lastGO = m_meGOs[static_cast<std::size_t>(index)];
    _lastGO->SetActive(!_lastGO->activeSelf());
    StartCoroutine(FlipBack(_lastGO));
    _startTime = now;
}

// The item may be destroyed or picked during the wait, so the reference and the membership in
// m_meGOs are both checked again afterwards.
Engine::Routine PirateFindMeGame::FlipBack(Engine::GameObject* me) {
    Engine::ObjectRef alive(me);
    co_await Engine::WaitForSeconds(kHintShown);
    if (!alive) co_return;
    // A glimpse on an item picked meanwhile is put out, not flipped back on.
    if (std::find(m_meGOs.begin(), m_meGOs.end(), alive.get()) == m_meGOs.end())
        alive->SetActive(false);
    else
        alive->SetActive(!alive->activeSelf());
}

}  // namespace Zeph::MiniGame

/*
 * Builds a small scene of reels and tiles in memory and answers lookups and edits on it. The
 * constructor lays down the objects, line points and matrix; after that, reel and position numbers
 * go through Tile, and the object it returns goes to the getters and setters, which work on its
 * FakeTile. What they write stays in that component for a test to read back. HoldPersistData
 * stands apart and passes a record to the network handler in serialized form.
 */
#include "MachineReelsFake.h"

#include <string>

#include "net/SlotProtoHandler.h"
#include "net/protocol/slot.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace TestSupport {

FakeMachine::FakeMachine(std::int32_t tilesPerReel) {
    gameRoot = Engine::GameObject::Create("projectRect", Engine::GameObject::Create("gameMain"));
    prefab = Engine::GameObject::Create("ReelItemPrefab");
    prefab->AddComponent<FakeTile>();
    Engine::GameObject::Create("Shape", prefab);
    prefab->SetActive(false);
    for (std::int32_t r = 0; r < 5; ++r) {
        // Names count from 1 while indices count from 0: reel 0 is "Reel01" and its position 0 is
        // "ReelItem1".
        Engine::GameObject* reel = Engine::GameObject::Create("Reel0" + std::to_string(r + 1), gameRoot);
        std::vector<Engine::GameObject*> tiles;
        for (std::int32_t p = 0; p < tilesPerReel; ++p) {
            Engine::GameObject* tile = Engine::GameObject::Create("ReelItem" + std::to_string(p + 1), reel);
            tile->AddComponent<FakeTile>();
            Engine::GameObject::Create("Shape", tile)->AddComponent<Render::SpriteRenderer>();
            tile->transform().SetPosition({100.0f * static_cast<float>(r), 50.0f * static_cast<float>(p), 0});
            tiles.push_back(tile);
        }
        reels.push_back(tiles);
    }
    // Middle, top and bottom rows: list p mod 3 holds the left end, a point per reel, the right end.
    for (std::int32_t list = 0; list < 3; ++list) {
        // This order lets p mod 3 find its own row: 3 gives list 0, 4 gives 1 and 2 gives 2. Line
        // points sit at y = 10 p, so position 3 is at 30 here while its tile is at 150.
        const std::int32_t position = list == 0 ? 3 : list == 1 ? 4 : 2;
        std::vector<Engine::Vector3> points{{-100, 10.0f * static_cast<float>(position), 0}};
        for (std::int32_t r = 0; r < 5; ++r)
            points.push_back({100.0f * static_cast<float>(r), 10.0f * static_cast<float>(position), 0});
        points.push_back({500, 10.0f * static_cast<float>(position), 0});
        lines.push_back(points);
    }
    matrix = std::make_shared<Zeph::Data::SymbolMatrix>(3, 5);
    matrix->Fill(1);
}

Engine::GameObject* FakeMachine::Tile(std::int32_t reel, std::int32_t position) const {
    // Negative numbers must be turned away before the casts below, which would wrap them to huge
    // indices.
    if (reel < 0 || position < 0 || reel >= static_cast<std::int32_t>(reels.size())) return nullptr;
    const auto& tiles = reels[static_cast<std::size_t>(reel)];
    if (position >= static_cast<std::int32_t>(tiles.size())) return nullptr;
    return tiles[static_cast<std::size_t>(position)];
}

std::int32_t FakeMachine::GetTileType(Engine::GameObject* tile) const {
    // A null object, or one without a FakeTile, reads as -1; a new tile reads as 0.
    auto* t = tile ? tile->GetComponent<FakeTile>() : nullptr;
    return t ? t->type : -1;
}

void FakeMachine::SetTileType(Engine::GameObject* tile, std::int32_t type) {
    if (auto* t = tile ? tile->GetComponent<FakeTile>() : nullptr) t->type = type;
}

void FakeMachine::SetVisible(Engine::GameObject* tile) {
    if (auto* t = tile ? tile->GetComponent<FakeTile>() : nullptr) ++t->visibleCalls;
}

void FakeMachine::ShowChoice(Engine::GameObject* tile, float seconds) {
    if (auto* t = tile ? tile->GetComponent<FakeTile>() : nullptr) t->choiceSeconds = seconds;
}

// A place outside the reels is ignored, because Tile gives null for it and SetTileType skips null.
void FakeMachine::Set(std::int32_t reel, std::int32_t position, std::int32_t type) {
    SetTileType(Tile(reel, position), type);
}

std::int32_t FakeMachine::TypeAt(std::int32_t reel, std::int32_t position) const {
    return GetTileType(Tile(reel, position));
}

void HoldPersistData(const std::string& json) {
    Zeph::Protocol::slot::SlotGetDataAck ack;
    ack.set_result(0);
    ack.set_persistdata(json);
    Zeph::Net::SlotProtoHandler::SlotGetDataAck(0, ack.SerializeAsString());
}

}  // namespace TestSupport

/*
 * Lets reel tests work on a real Reel without loading a whole machine. SetUp registers pictures by
 * name and size alone, and MakeReel then builds tiles that refer to them through the same
 * TileName. NamesByPosition turns the order of the reel's items into a short string that a test
 * can compare.
 */
#pragma once
// A reel of tiles built the way the machine screen builds them (the tile template from data),
// with headless pictures "t/tile_00".. of 160 x 160 pixels.
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/render/RenderContext.h"
#include "slot/reels/Reel.h"
#include "slot/reels/ReelItem.h"
#include "support/EngineTest.h"

namespace SlotTest {

inline std::string TileName(int i) {
    return std::string("t/tile_") + (i < 10 ? "0" : "") + std::to_string(i);
}

class ReelFixture : public TestSupport::EngineTest {
  protected:
    static constexpr float kHeight = 1.2f;

    void SetUp() override {
        EngineTest::SetUp();
        // Twenty pictures are registered, so a reel asked for more than 20 would name some that do
        // not exist.
        for (int i = 0; i < 20; ++i) {
            Render::Picture p;
            p.name = TileName(i);
            p.width = p.height = 160;
            Render::RenderContext::Current().pictures.Add(p);
        }
        for (const char* name : {"star", "particle", "glow"}) {
            Render::Picture p;
            p.name = name;
            p.width = p.height = 64;
            Render::RenderContext::Current().pictures.Add(p);
        }
    }

    // A reel "Reel0<r+1>" with `tiles` tiles whose pictures are the first `pictures` ones.
    Zeph::Slot::Reel* MakeReel(int r, int tiles, int pictures = 16, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* object = Engine::GameObject::Create("Reel0" + std::to_string(r + 1), parent);
        auto* reel = object->AddComponent<Zeph::Slot::Reel>();
        reel->idx = r;
        for (int e = 0; e < tiles; ++e) {
            Engine::GameObject* tileObject = Engine::Resources::Instantiate("Prefabs/ReelItem", object);
            EXPECT_TRUE(tileObject) << "tile template";
            // The failure is already recorded, so the reel is returned with the tiles built so
            // far.
            if (!tileObject) return reel;
            tileObject->SetName(std::string("ReelItem0") + std::to_string(e + 1));
            auto* tile = tileObject->GetComponent<Zeph::Slot::ReelItem>();
            tile->sprites.clear();
            for (int i = 0; i < pictures; ++i)
                tile->sprites.push_back(TileName(i));
            tile->height = kHeight;
            tile->idx = e;
            tile->lineScript = reel;
            // Place and type come after the sprites and height are set. Tile e starts at place e
            // with type e, so name, place and type begin in step.
            tile->MoveTo(e);
            tile->SetTileType(e);
            reel->items.emplace_back(tile);
        }
        return reel;
    }

    static std::string NamesByPosition(const Zeph::Slot::Reel& reel) {
        std::string out;
        // "ReelItem" is eight characters, so the rest is the number: "ReelItem01" gives 1 and
        // "ReelItem010" gives 10. A fresh reel of three reads "1 2 3".
        for (const auto& tile : reel.items)
            out += (out.empty() ? "" : " ") + std::to_string(std::stoi(tile->gameObject()->name().substr(8)));
        return out;
    }
};

}  // namespace SlotTest

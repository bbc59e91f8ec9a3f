// The layout fields of the Revez Izozi bonus-icon and letter games (the briefcase game has only
// the base ones).
#include "minigames/framework/GameFields.h"
#include "minigames/luckyvegas/LuckyVegasBonusMiniGame.h"
#include "minigames/luckyvegas/LuckyVegasLighten.h"

namespace Zeph::MiniGame {

// The table is a function-local static, built on the first call and shared by all instances; the
// base fields are chained in through MiniGame::Fields().
const Engine::FieldTable& LuckyVegasBonusMiniGame::Fields() {
    using G = LuckyVegasBonusMiniGame;
    static const auto table = Engine::FieldTable::Make<G>(
        {
            ObjectField("bonusPrefeb", &G::bonusPrefeb),
            ObjectField("bonusMiniGame", &G::bonusMiniGame),
            Engine::Member("spr2", &G::spr2, Engine::FieldType::Picture),
            LabelField("winLabel", &G::winLabel),
            Engine::Member("fadeDuring", &G::fadeDuring),
            Engine::Member("fadeOutTime", &G::fadeOutTime),
        },
        &MiniGame::Fields());
    return table;
}

const Engine::FieldTable& LuckyVegasLighten::Fields() {
    using G = LuckyVegasLighten;
    // The letter boxes are the children of the object named, in child order.
    Engine::Field boxes;
    // This field is built by hand because the layout names one object while the member is a list
    // of its children.
    boxes.name = "_listBoxs";
    boxes.type = Engine::FieldType::ObjectRef;
    // Reads the list back as the parent of its first box, the object the setter was given; an
    // empty list reads as a null reference.
    boxes.get = [](const Engine::Component& c) {
        const auto& list = static_cast<const G&>(c)._listBoxs;
        return Engine::FieldValue(Engine::ObjectRef(list.empty() ? nullptr : list.front()->parent()));
    };
    // A root with children A, B, C gives boxes 0, 1, 2, so child order in the scene decides which
    // box a letter count lights.
    boxes.set = [](Engine::Component& c, const Engine::FieldValue& v) {
        auto& list = static_cast<G&>(c)._listBoxs;
        // Cleared first, so setting the field again replaces the boxes instead of appending
        // duplicates, and a null reference leaves the list empty.
        list.clear();
        if (Engine::GameObject* root = std::get<Engine::ObjectRef>(v).get())
            for (int i = 0; i < root->childCount(); ++i)
                list.push_back(root->GetChild(i));
    };
    static const auto table = Engine::FieldTable::Make<G>(
        {
            boxes,
            ObjectField("thunkPos", &G::thunkPos),
            ObjectField("_effectPrefeb", &G::_effectPrefeb),
            ObjectField("_effectCamera", &G::_effectCamera),
            LabelField("_mainWinLabel", &G::_mainWinLabel),
        },
        &MiniGame::Fields());
    return table;
}

}  // namespace Zeph::MiniGame

// List fields: loaded from JSON arrays, wrong items refused as a whole with the default kept,
// checked without a component, written back as lists.
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Fields.h"

namespace Engine {
namespace {

// Has one field of each list type. Only weights starts non-empty, so a refused load, which leaves
// {1, 2}, can be told from a loaded empty list.
class Lists : public Component {
  public:
    NumberList weights{1, 2};
    StringList pictures;
    PointList outline;
    const FieldTable* fieldTable() const override { return &Fields(); }
    // The table is a function-local static, so it is built on the first call and all instances
    // hand out the same one through fieldTable().
    static const FieldTable& Fields() {
        static const auto table = FieldTable::Make<Lists>({
            Member("weights", &Lists::weights),
            Member("pictures", &Lists::pictures),
            Member("outline", &Lists::outline),
        });
        return table;
    }
};

TEST(ListFields, LoadFromArraysAndRefuseWrongItems) {
    struct Case {
        const char* settings;
        NumberList weights;
        StringList pictures;
        std::size_t points;
        int problems;
    };
    // Problems count per field, not per bad item. In the fourth case [1, "2"], ["a", 1] and [[0]]
    // give 3 problems, and the valid 1 and "a" are not kept either. A point takes two or three
    // numbers, so [0] and [0, 0, 0, 0] are both refused.
    const Case cases[] = {
        {R"({"weights": [0.5, 3], "pictures": ["a", "b"], "outline": [[0, 0], [1, 0, 2], [1, 1]]})",
         {0.5f, 3},
         {"a", "b"},
         3,
         0},
        {R"({"weights": [], "pictures": [], "outline": []})", {}, {}, 0, 0},
        {R"({"outline": "0,0 1,0 1,1,2"})", {1, 2}, {}, 3, 0},  // the older text form
        {R"({"weights": [1, "2"], "pictures": ["a", 1], "outline": [[0]]})", {1, 2}, {}, 0, 3},
        {R"({"weights": 3, "pictures": "a", "outline": "0,0 1"})", {1, 2}, {}, 0, 3},
        {R"({"outline": [[0, 0, 0, 0]]})", {1, 2}, {}, 0, 1},
    };
    Reset();
    for (const Case& c : cases) {
        // Each case gets a new component, so fields that the settings leave out show their
        // defaults and not the values of the case before.
        GameObject* o = GameObject::Create("o");
        Lists& l = *o->AddComponent<Lists>();
        const auto settings = nlohmann::ordered_json::parse(c.settings);
        EXPECT_EQ(ApplyFields(l, Lists::Fields(), settings, {"lists.json", "o"}), c.problems) << c.settings;
        // CheckFields sees only the table and the JSON, yet must find as many problems as
        // ApplyFields did on the live component.
        EXPECT_EQ(static_cast<int>(CheckFields(Lists::Fields(), "Lists", settings).size()), c.problems)
            << c.settings;
        EXPECT_EQ(l.weights, c.weights) << c.settings;
        EXPECT_EQ(l.pictures, c.pictures) << c.settings;
        EXPECT_EQ(l.outline.size(), c.points) << c.settings;
        DestroyImmediate(o);
    }
    const auto cases_check =
        CheckFields(Lists::Fields(), "Lists", nlohmann::ordered_json::parse(R"({"pictures": [true]})"));
    ASSERT_EQ(cases_check.size(), 1u);
    EXPECT_EQ(cases_check[0], "Lists field \"pictures\" must be a list of texts");
}

TEST(ListFields, WrittenBackAndSetByName) {
    Reset();
    GameObject* o = GameObject::Create("o");
    Lists& l = *o->AddComponent<Lists>();
    EXPECT_TRUE(WriteFields(l, Lists::Fields()).empty());  // defaults are not written
    EXPECT_TRUE(SetField(l, "pictures", StringList{"x", "y"}));
    EXPECT_TRUE(SetField(l, "outline", PointList{{1, 2, 0}, {3, 4, 5}}));
    EXPECT_FALSE(SetField(l, "weights", StringList{"x"}));  // wrong type: unchanged
    EXPECT_EQ(l.weights, (NumberList{1, 2}));
    const nlohmann::ordered_json out = WriteFields(l, Lists::Fields());
    // A point with z 0 is written with two numbers: {1, 2, 0} becomes [1, 2], while {3, 4, 5}
    // keeps all three. weights is absent because the refused SetField left it at its default.
    EXPECT_EQ(out, nlohmann::ordered_json::parse(R"({"pictures": ["x", "y"], "outline": [[1, 2], [3, 4, 5]]})"));

    // What was written loads back to the same values.
    GameObject* copy = GameObject::Create("copy");
    Lists& again = *copy->AddComponent<Lists>();
    EXPECT_EQ(ApplyFields(again, Lists::Fields(), out, {}), 0);
    EXPECT_EQ(again.pictures, l.pictures);
    ASSERT_EQ(again.outline.size(), 2u);
    EXPECT_EQ(again.outline[1].z, 5);
}

}  // namespace
}  // namespace Engine

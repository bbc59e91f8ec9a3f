// The data checker on a folder with one problem of each kind, and on a clean one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "SceneCheck.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace {

// Matches by substring, so an expected text may leave out the file name or the end of a message.
// An empty part matches as soon as there is one finding.
bool HasFinding(const SceneCheck::Report& r, const std::string& part) {
    return std::any_of(r.findings.begin(), r.findings.end(),
                       [&](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(SceneCheck, ReportsEachProblemWithFileAndObjectPath) {
    const auto report = SceneCheck::CheckDataDir(std::string(SCENECHECK_FIXTURES) + "/bad");
    // Prints the whole report first, so a failed expectation below can be compared with what the
    // checker really said.
    for (const auto& f : report.findings)
        std::printf("finding: %s\n", f.c_str());
    // Each entry must appear in some finding, in no set order. Findings beyond these do not fail
    // the test.
    const char* expected[] = {
        "scenes/Broken.json: object 'Root/A': no component class named 'NoSuchClass'",
        "object 'Root/B' SpriteRenderer: field \"sortingOrder\" must be an integer",
        "object 'Root/B' SpriteRenderer: has no field \"shine\"",
        "object 'Root/C' SpriteRenderer: picture 'no_picture' (field \"picture\") has no asset",
        "no template 'Prefabs/Missing'",
        "template cycle scenes/Broken.json -> Prefabs/Loop -> Prefabs/Loop",
        "object 'Root/F' RigidBody2D: field \"bodyType\" must be one of the names",
        "object 'Root/F' Collider2D: field \"points\" must be a list of points",
        // Classes that read their settings through a table of their own.
        "object 'Root/G' UIButton: field \"isEnabled\" must be a boolean",
        "object 'Root/G' UIButton: picture 'no_button' (field \"normalSprite\") has no asset",
        "object 'Root/G' TweenScale: field \"style\" must be one of the names",
        "object 'Root/G' AudioSource: field \"loop\" must be a boolean",
        "object 'Root/G' ParticleEmitter: has no field \"glow\"",
        "bad \"rate\"; defaults kept",
        "object 'Root/G' Dispatcher: has no field \"threads\"",
    };
    // EXPECT rather than ASSERT, so one run names every missing finding.
    for (const char* e : expected)
        EXPECT_TRUE(HasFinding(report, e)) << e;
}

TEST(SceneCheck, CleanDataHasNoFindings) {
    const auto report = SceneCheck::CheckDataDir(std::string(SCENECHECK_FIXTURES) + "/good");
    // Comparing with an empty list, rather than asking for emptiness, makes a failure print the
    // findings themselves.
    EXPECT_EQ(report.findings, std::vector<std::string>{});
    // Shows that the checker did read the folder: with no file read, the list of findings could be
    // empty too.
    EXPECT_EQ(report.files, 1);
}

// The checker sees a component's settings only through its field table, so a class without
// one would take any key unchecked.
TEST(SceneCheck, EveryComponentClassDeclaresItsFields) {
    std::vector<std::string> without;
    for (const auto& name : Engine::ComponentRegistry::Names()) {
        const auto made = Engine::ComponentRegistry::Create(name);
        // A name the registry lists but cannot create counts as a failure as well, and the test
        // for null comes first so that fieldTable is not called on it.
        if (!made || !made->fieldTable()) without.push_back(name);
    }
    // Joins the names for one message: for classes A and B it ends in "2 without a field table: A
    // B ".
    std::string list;
    for (const auto& n : without)
        list += n + " ";
    EXPECT_TRUE(without.empty()) << without.size() << " without a field table: " << list;
}

}  // namespace

// The client's settings: defaults, the settings file and the flags, with the file's keys as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "LaunchSettings.h"

namespace {

using App::LaunchSettings;
using Args = std::vector<std::string>;

TEST(LaunchSettings, FlagsOverDefaults) {
    // Values are given in both spellings, `--http-port=8080` in one argument and `--socket-port
    // 4100` in two, while the switches `--headless` and `--audio` stand alone.
    const auto out = App::ApplyLaunchSettingsFlags(
        {"--server", "10.0.0.2", "--http-port=8080", "--socket-port", "4100", "--data-dir", "/tmp/x",
         "--log-level", "debug", "--headless", "--audio", "--frames", "12"},
        LaunchSettings{});
    // A failed parse leaves `settings` empty, so this must stop the test before the dereference
    // below.
    ASSERT_TRUE(out.settings) << out.error;
    const LaunchSettings& s = *out.settings;
    EXPECT_EQ(s.server, "10.0.0.2");
    EXPECT_EQ(s.httpPort, 8080);
    EXPECT_EQ(s.socketPort, 4100);
    EXPECT_EQ(s.engine.dataDir, "/tmp/x");
    EXPECT_EQ(s.engine.logLevel, "debug");
    EXPECT_TRUE(s.engine.headless);
    EXPECT_TRUE(s.audio);
    EXPECT_EQ(s.engine.frames, 12);

    // No flags hand back the settings passed in. The result is a temporary, so its settings are
    // copied out rather than bound by reference to a member of it.
    const LaunchSettings defaults = *App::ApplyLaunchSettingsFlags({}, LaunchSettings{}).settings;
    EXPECT_EQ(defaults.server, "127.0.0.1");
    EXPECT_EQ(defaults.httpPort, 3009);
    EXPECT_EQ(defaults.socketPort, 4000);
    EXPECT_FALSE(defaults.engine.headless);
    EXPECT_FALSE(defaults.audio);
    EXPECT_EQ(defaults.engine.frames, -1);
    EXPECT_TRUE(App::ApplyLaunchSettingsFlags({"--help"}, LaunchSettings{}).help);
}

TEST(LaunchSettings, BadFlagsAreRefusedWithAReason) {
    struct Case {
        Args args;
        // A fragment looked up anywhere in the error text, so the wording around it may change
        // freely.
        const char* reason;
    };
    // The ports 0 and 65536 lie just outside the range 1 to 65535, and "12ab" shows that leading
    // digits are not enough. A value can be absent (`--http-port` at the end) or present but empty
    // (`--data-dir=`). Folder lists split at colons: "a::b" has an empty middle entry and "a:" an
    // empty last one, and either refuses the whole list.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--http-port"}, "needs a value"},
        {{"--http-port", "0"}, "port number"},
        {{"--socket-port", "65536"}, "port number"},
        {{"--http-port", "12ab"}, "port number"},
        {{"--frames", "-2"}, "frames"},
        {{"--log-level", "loud"}, "log-level"},
        {{"--server", ""}, "server"},
        {{"--server", "a b"}, "server"},
        {{"--headless=yes"}, "takes no value"},
        {{"--audio=on"}, "takes no value"},
        {{"--data-dir="}, "data-dir"},
        {{"--content-dir="}, "content-dir"},
        {{"--content-dir", "a::b"}, "content-dir"},
        {{"--content-dir", "a:"}, "content-dir"},
    };
    for (const Case& c : cases) {
        const auto out = App::ApplyLaunchSettingsFlags(c.args, LaunchSettings{});
        // `front()` needs at least one argument, so a case with an empty list must not be added.
        EXPECT_FALSE(out.settings) << c.args.front();
        EXPECT_NE(out.error.find(c.reason), std::string::npos) << out.error;
    }
}

class LaunchSettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random number keeps test processes running at the same time out of each other's
        // folders.
        dir_ = std::filesystem::temp_directory_path() / ("marzelle-settings-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Each call overwrites the same settings.json, so a path returned earlier then names the new
    // text. The stream is a temporary that closes at the end of its statement, which puts the text
    // on disk before the path is used.
    std::string Write(const std::string& text) {
        const auto file = dir_ / "settings.json";
        std::ofstream(file) << text;
        return file.string();
    }
    std::filesystem::path dir_;
};

TEST_F(LaunchSettingsFile, FileOverDefaultsAndFlagsOverFile) {
    // The keys are the flag names without their dashes; ports are JSON numbers and switches JSON
    // booleans.
    const auto file = Write(
        R"({"server": "game.local", "http-port": 3100, "headless": true, "audio": true, "log-level": "warn"})");
    const auto out = App::LoadLaunchSettings({"--config", file, "--http-port", "3200"});
    ASSERT_TRUE(out.settings) << out.error;
    EXPECT_EQ(out.settings->server, "game.local");  // from the file
    EXPECT_EQ(out.settings->httpPort, 3200);        // the flag wins
    EXPECT_EQ(out.settings->socketPort, 4000);      // default
    EXPECT_TRUE(out.settings->engine.headless);
    EXPECT_TRUE(out.settings->audio);
    EXPECT_EQ(out.settings->engine.logLevel, "warn");
}

TEST_F(LaunchSettingsFile, ContentFoldersFromFileOrFlag) {
    using Paths = std::vector<std::filesystem::path>;
    EXPECT_TRUE(App::ApplyLaunchSettingsFlags({}, LaunchSettings{}).settings->engine.contentDirs.empty());
    const auto listed = Write(R"({"content-dir": ["/opt/m/data", "/opt/m/extra"]})");
    auto out = App::LoadLaunchSettings({"--config", listed});
    ASSERT_TRUE(out.settings) << out.error;
    // Comparing whole vectors also fixes the order of the folders.
    EXPECT_EQ(out.settings->engine.contentDirs, (Paths{"/opt/m/data", "/opt/m/extra"}));
    // The flag's list replaces the file's.
    out = App::LoadLaunchSettings({"--config", listed, "--content-dir", "/srv/a:/srv/b"});
    ASSERT_TRUE(out.settings) << out.error;
    EXPECT_EQ(out.settings->engine.contentDirs, (Paths{"/srv/a", "/srv/b"}));
    // A plain string counts as a list of one folder. This write replaces the file behind `listed`.
    out = App::LoadLaunchSettings({"--config", Write(R"({"content-dir": "/one"})")});
    ASSERT_TRUE(out.settings) << out.error;
    EXPECT_EQ(out.settings->engine.contentDirs, (Paths{"/one"}));
}

TEST_F(LaunchSettingsFile, BrokenOrMissingFilesAreErrors) {
    // In turn: no JSON, a top level that isn't an object, a port of the wrong type, an unknown
    // key, switches that aren't booleans (1 does not pass for true), and folder lists that are a
    // number, empty, or spoiled by one entry that isn't a string.
    for (const char* text : {"not json", "[1]", R"({"http-port": "x"})", R"({"colour": 1})",
                             R"({"headless": 1})", R"({"audio": "yes"})", R"({"content-dir": 3})",
                             R"({"content-dir": []})", R"({"content-dir": ["a", 1]})"}) {
        const auto out = App::LoadLaunchSettings({"--config", Write(text)});
        EXPECT_FALSE(out.settings) << text;
        EXPECT_NE(out.error.find("settings file"), std::string::npos) << out.error;
    }
    // Nothing writes none.json, and the fixture's folder is new for this test, so the path cannot
    // exist.
    const auto missing = App::LoadLaunchSettings({"--config=" + (dir_ / "none.json").string()});
    EXPECT_FALSE(missing.settings);
    EXPECT_NE(missing.error.find("does not exist"), std::string::npos);
}

}  // namespace

/*
 * Checks how command-line flags and a settings file become Settings, and which source wins:
 * defaults give way to the file named by --config, and the file gives way to flags. Both entry
 * points return a result with either settings or an error text, so the failure cases look for
 * empty settings and a fragment of the reason. The file tests write their JSON into a temporary
 * directory that is removed after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/Settings.h"

namespace {

using Engine::Settings;
using Args = std::vector<std::string>;

TEST(Settings, FlagsOverDefaults) {
    // Mixes both spellings, "--http-port=8080" and "--socket-port 4100", with a switch that takes
    // no value.
    const auto out = Engine::ApplySettingsFlags(
        {"--server", "10.0.0.2", "--http-port=8080", "--socket-port", "4100", "--data-dir", "/tmp/x",
         "--log-level", "debug", "--headless", "--frames", "12"},
        Settings{});
    // The check must stop the test, because the next line dereferences the optional.
    ASSERT_TRUE(out.settings) << out.error;
    const Settings& s = *out.settings;
    EXPECT_EQ(s.server, "10.0.0.2");
    EXPECT_EQ(s.httpPort, 8080);
    EXPECT_EQ(s.socketPort, 4100);
    EXPECT_EQ(s.dataDir, "/tmp/x");
    EXPECT_EQ(s.logLevel, "debug");
    EXPECT_TRUE(s.headless);
    EXPECT_EQ(s.frames, 12);

    const Settings defaults = *Engine::ApplySettingsFlags({}, Settings{}).settings;
    EXPECT_EQ(defaults.server, "127.0.0.1");
    EXPECT_EQ(defaults.httpPort, 3009);
    EXPECT_EQ(defaults.socketPort, 4000);
    EXPECT_FALSE(defaults.headless);
    EXPECT_EQ(defaults.frames, -1);
    EXPECT_TRUE(Engine::ApplySettingsFlags({"--help"}, Settings{}).help);
}

TEST(Settings, BadFlagsAreRefusedWithAReason) {
    struct Case {
        Args args;
        const char* reason;
    };
    // Ports are tried just outside the range at both ends, 0 and 65536, and "12ab" must not be
    // read as 12. An empty server is a value that was given but is unusable, unlike --http-port
    // with nothing after it.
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
        {{"--data-dir="}, "data-dir"},
    };
    for (const Case& c : cases) {
        const auto out = Engine::ApplySettingsFlags(c.args, Settings{});
        EXPECT_FALSE(out.settings) << c.args.front();
        EXPECT_NE(out.error.find(c.reason), std::string::npos) << out.error;
    }
}

class SettingsFile : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        // The random suffix keeps test processes running at the same time out of each other's
        // directory.
        dir_ = std::filesystem::temp_directory_path() / ("marzelle-settings-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Every call overwrites the same file, so a loop can feed one text after another through the
    // same path.
    std::string Write(const std::string& text) {
        const auto file = dir_ / "settings.json";
        std::ofstream(file) << text;
        return file.string();
    }
    std::filesystem::path dir_;
};

TEST_F(SettingsFile, FileOverDefaultsAndFlagsOverFile) {
    const auto file =
        Write(R"({"server": "game.local", "http-port": 3100, "headless": true, "log-level": "warn"})");
    const auto out = Engine::LoadSettings({"--config", file, "--http-port", "3200"});
    ASSERT_TRUE(out.settings) << out.error;
    EXPECT_EQ(out.settings->server, "game.local");  // from the file
    EXPECT_EQ(out.settings->httpPort, 3200);        // the flag wins
    EXPECT_EQ(out.settings->socketPort, 4000);      // default
    EXPECT_TRUE(out.settings->headless);
    EXPECT_EQ(out.settings->logLevel, "warn");
}

TEST_F(SettingsFile, BrokenOrMissingFilesAreErrors) {
    // The texts fail at different points: not JSON, JSON that is no object, a wrongly typed port,
    // an unknown key, and a number where a boolean belongs.
    for (const char* text :
         {"not json", "[1]", R"({"http-port": "x"})", R"({"colour": 1})", R"({"headless": 1})"}) {
        const auto out = Engine::LoadSettings({"--config", Write(text)});
        EXPECT_FALSE(out.settings) << text;
        EXPECT_NE(out.error.find("settings file"), std::string::npos) << out.error;
    }
    const auto missing = Engine::LoadSettings({"--config=" + (dir_ / "none.json").string()});
    EXPECT_FALSE(missing.settings);
    EXPECT_NE(missing.error.find("does not exist"), std::string::npos);
}

}  // namespace

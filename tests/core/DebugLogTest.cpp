/*
 * Pins down the texts DebugLog produces and where they go: engine channels, a short in-memory
 * list, a long bounded network log, and standard output. LogCapture collects the engine lines for
 * as long as it is in scope, and the two helpers at the top match lines whose clock digits vary
 * from run to run. The in-memory logs and the IsLogs switch are static, so tests share them within
 * a process. The fixture therefore clears the short list before each of its tests, while the
 * network log is walked by one test that expects to find it empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "core/log/DebugLog.h"
#include "support/LogCapture.h"

namespace {

using Channel = Engine::Log::Channel;

// "hh:mm:ss" followed by `rest`.
bool ClockThen(std::string_view text, std::string_view rest) {
    if (text.size() != 8 + rest.size()) return false;
    // Only the presence of digits is checked, not their range, so 99:99:99 would pass. The length
    // test above keeps every index within the text.
    for (int i : {0, 1, 3, 4, 6, 7}) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return text[2] == ':' && text[5] == ':' && text.substr(8) == rest;
}

// "hh:mm:ss: LOGMSG[<digits>]: <msg>".
bool TraceLine(std::string_view line, std::string_view msg) {
    const auto open = line.find("LOGMSG[");
    const auto close = line.find("]: ", open);
    // The clock and its ": " take 10 characters, so the tag must start at index 10. The tag itself
    // is 7 long, so a bracket closing at open + 7 would hold no digits.
    if (open != 10 || close == std::string_view::npos || close == open + 7) return false;
    for (auto i = open + 7; i < close; ++i) {
        if (line[i] < '0' || line[i] > '9') return false;
    }
    return ClockThen(line.substr(0, 10), ": ") && line.substr(close + 3) == msg;
}
using TestSupport::LogCapture;

class DebugLogTest : public ::testing::Test {
  protected:
    // Without this, entries left by an earlier test would count towards the limit of ten.
    void SetUp() override { DebugLog::ClearTempLog(); }
};

TEST_F(DebugLogTest, LevelsMapOntoTheEngineChannels) {
    struct Case {
        LogLevel level;
        bool written;
        Channel channel;
    };
    // DEBUG shares the Info channel with INFO. The values 4 and -1 lie outside the enum and must
    // write nothing, so their channel is never compared.
    const Case cases[] = {
        {LogLevel::ERROR, true, Channel::Error}, {LogLevel::WARN, true, Channel::Warning},
        {LogLevel::INFO, true, Channel::Info},   {LogLevel::DEBUG, true, Channel::Info},
        {static_cast<LogLevel>(4), false, {}},   {static_cast<LogLevel>(-1), false, {}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps lines[0] from being the line of an earlier level.
        LogCapture log;
        DebugLog::Write(c.level, "msg");
        const auto lines = log.Lines();
        ASSERT_EQ(lines.size(), c.written ? 1u : 0u) << static_cast<int>(c.level);
        if (c.written) {
            EXPECT_EQ(lines[0].channel, c.channel);
            EXPECT_EQ(lines[0].text, "msg");  // no prefix
        }
    }
}

TEST_F(DebugLogTest, WriteWithoutLevelGoesToInformationAndTakesAnyValue) {
    LogCapture log;
    DebugLog::Write(42);
    // With a level first, the second argument is the value; booleans are written as True and False
    // with a capital.
    DebugLog::Write(LogLevel::WARN, true);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].channel, Channel::Info);
    EXPECT_EQ(lines[0].text, "42");
    EXPECT_EQ(lines[1].channel, Channel::Warning);
    EXPECT_EQ(lines[1].text, "True");
}

TEST_F(DebugLogTest, CompositeFormat) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // All rows use the arguments "a" and "2". Doubled braces give a single one; an index with no
    // argument, a name or an unclosed brace is copied as it stands. Format and width parts are
    // accepted but have no effect: {1,4} gives "2", not "   2".
    const Case cases[] = {
        {"{0} and {1}", "a and 2"},
        {"{1}{0}{1}", "2a2"},
        {"{{0}} {0}", "{0} a"},
        {"{5} stays", "{5} stays"},
        {"{x} {0", "{x} {0"},
        {"{0:N0} {1,4}", "a 2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugLog::Format(c.format, {"a", "2"}), c.expected) << c.format;
    }
    LogCapture log;
    DebugLog::WriteFormat("{0}/{1}", 3, "x");
    DebugLog::WriteFormat(LogLevel::ERROR, "bad {0}", 1.5);
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "3/x");
    EXPECT_EQ(lines[0].channel, Channel::Info);
    EXPECT_EQ(lines[1].text, "bad 1.5");
    EXPECT_EQ(lines[1].channel, Channel::Error);
}

TEST_F(DebugLogTest, ObjectToStringTexts) {
    const char* null_text = nullptr;
    EXPECT_EQ(DebugLog::ObjectToString(null_text), "null");
    EXPECT_EQ(DebugLog::ObjectToString(nullptr), "null");
    EXPECT_EQ(DebugLog::ObjectToString(false), "False");
    // A float must print in its own shortest form; widened to double first, 0.1f could show as
    // 0.10000000149.
    EXPECT_EQ(DebugLog::ObjectToString(0.1f), "0.1");
    EXPECT_EQ(DebugLog::ObjectToString(2.123456789), "2.123456789");
    EXPECT_EQ(DebugLog::ObjectToString(std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(DebugLog::ObjectToString('c'), "c");
    // Enum values print as their number, not their name.
    EXPECT_EQ(DebugLog::ObjectToString(LogLevel::INFO), "2");
}

TEST_F(DebugLogTest, TempLogJoinsWithCommasAndKeepsTheLastTen) {
    DebugLog::AddTempLog(1, "a", 2.5);
    EXPECT_EQ(DebugLog::GetTempLog().back(), "1,a,2.5");
    // Ten more entries after the first make eleven, one over the limit, so exactly one is dropped
    // from the front.
    for (int i = 0; i < 10; ++i)
        DebugLog::AddTempLog("e", i);
    // Held by reference on purpose: the size and address checks below only mean something if temp
    // follows later changes to the log.
    auto& temp = DebugLog::GetTempLog();
    ASSERT_EQ(temp.size(), 10u);
    EXPECT_EQ(temp.front(), "e,0");  // "1,a,2.5" was the oldest
    DebugLog::RemoveTempLog("e,3");
    // Removing a text that is not there is harmless, so the count drops from 10 to 9 and not
    // further.
    DebugLog::RemoveTempLog("missing");
    EXPECT_EQ(temp.size(), 9u);
    EXPECT_EQ(&temp, &DebugLog::GetTempLog());  // the log itself, not a copy
    DebugLog::ClearTempLog();
    EXPECT_TRUE(DebugLog::GetTempLog().empty());
}

// One test walks the bounded network log (it is process-wide).
TEST(DebugLogNet, BoundedJoinedWithCrLfAndEchoedWhenAsked) {
    // This holds only if nothing earlier in the same process has called AddNetLog.
    EXPECT_EQ(DebugLog::GetNetLog(), "");
    DebugLog::AddNetLog("first");
    // Starting at 1 counts "first" as an entry, so the loop fills the log exactly to its limit
    // without dropping anything.
    for (int i = 1; i < DebugLog::MAX_NET_LOGS; ++i)
        DebugLog::AddNetLog("line");
    std::string all = DebugLog::GetNetLog();
    EXPECT_NE(all.find("first"), std::string::npos);
    // The first line feed must directly follow the first carriage return, which rules out a bare
    // "\n" earlier in the text.
    EXPECT_EQ(all.find('\n'), all.find("\r\n") + 1);

    DebugLog::AddNetLog("last");  // line 20481 pushes "first" out
    all = DebugLog::GetNetLog();
    EXPECT_EQ(all.find("first"), std::string::npos);
    // The text after the last separator is the newest entry, so this also shows that no separator
    // trails at the end.
    EXPECT_TRUE(ClockThen(all.substr(all.rfind("\r\n") + 2), " last"));
    // Separators stand between entries, so the entry count is one more than the separators found.
    std::size_t lines = 1;
    for (std::size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", at + 2))
        ++lines;
    EXPECT_EQ(lines, static_cast<std::size_t>(DebugLog::MAX_NET_LOGS));

    {
        LogCapture log;
        DebugLog::AddNetLog("quiet");
        EXPECT_TRUE(log.Lines().empty());
        DebugLog::IsLogs = true;
        DebugLog::AddNetLog("loud");
        // Switched off again at once, because the flag is static and would make later AddNetLog
        // calls echo too.
        DebugLog::IsLogs = false;
        const auto lines_out = log.Lines();
        ASSERT_EQ(lines_out.size(), 1u);
        EXPECT_TRUE(ClockThen(lines_out[0].text, " loud"));
    }
}

TEST(DebugLogTrace, LogMsgWritesOneTimestampedLineToStandardOutput) {
    testing::internal::CaptureStdout();
    DebugLog::LogMsg("hello");
    DebugLog::LogMsg("again", 7);
    const std::string out = testing::internal::GetCapturedStdout();
    const auto split = out.find('\n');
    ASSERT_NE(split, std::string::npos);
    EXPECT_TRUE(TraceLine(std::string_view(out).substr(0, split), "hello")) << out;
    // The split removed only the first line feed, so the second half still ends in one. Matching
    // "again\n" exactly shows that nothing follows the second line.
    EXPECT_TRUE(TraceLine(std::string_view(out).substr(split + 1), "again\n")) << out;
}

}  // namespace

/*
 * Drives the on-disk store by key through LocalStorageHelper while the fixture's Write, Read,
 * Exists and FileCount reach the same files by name, so returned values and stored bytes are both
 * pinned. Confs, misc values and log records are kept as Base64 text with line ends, while asset
 * bundles and game data are kept as raw bytes. Log tests also involve state held between calls:
 * appends wait for a flush through OpenLogFiles, and repeated reads may be served from memory. A
 * LogCapture is created just before the calls whose log lines matter, so its place in a test is
 * part of the check.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "StoreFixture.h"
#include "core/store/LocalStorageFileNames.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/OpenLogFiles.h"
#include "support/LogCapture.h"

namespace {

using Engine::Log::Channel;
using TestSupport::LogCapture;

class LocalStorage : public CoreTest::StoreFixture {};

// One write and the single file it must leave. The content is a std::string, not a C string,
// because the asset bundle case holds the bytes 01 02 00 FF and a C string would end at the zero.
struct StoredBytesCase {
    const char* what;
    std::function<void()> write;
    const char* file;
    std::string content;
};

// The expected bytes are spelled out instead of computed with the store's own encoder. A changed
// name or encoding that the store could still read back itself would therefore fail here, although
// files already on disk would have become unreachable.
TEST_F(LocalStorage, WritesTheExactFileNamesAndContents) {
    using H = LocalStorageHelper;
    // Conf and log keys go into the name as they are, while misc keys are encoded: "k" becomes
    // "aw==". Numbers are stored as decimal text, so 7 is the character "7" and then "Nw==". Each
    // appended log record is encoded separately and gets its own line.
    const std::vector<StoredBytesCase> cases = {
        {"conf", [] { H::UpdateConf("lb", "{}"); }, "conf_lb", "e30=\n"},
        {"conf under its second name", [] { H::UpdateConfToFile("usr", "abc"); }, "conf_usr", "YWJj\n"},
        {"empty conf", [] { H::UpdateConf("e", ""); }, "conf_e", "\n"},
        {"misc int", [] { H::UpdateMiscIntConf("k", 7); }, "mci_aw==", "Nw==\n"},
        {"misc int64", [] { H::UpdateMiscInt64Conf("big", -3000000000LL); }, "mci_Ymln",
         "LTMwMDAwMDAwMDA=\n"},
        {"misc string", [] { H::UpdateMiscStringConf("guest_name", "Guest01234"); },
         "mcs_Z3Vlc3RfbmFtZQ==", "R3Vlc3QwMTIzNA==\n"},
        // "?>?" is 3F 3E 3F: its standard Base64 "Pz4/" would hold a "/".
        {"misc key with / and + in Base64", [] { H::UpdateMiscStringConf("?>?", "v"); }, "mcs_Pz4_",
         "dg==\n"},
        {"misc key with +", [] { H::UpdateMiscIntConf("\xFB", 1); }, "mci_-w==", "MQ==\n"},
        {"log", [] { H::appendLog("chip_exp", "500;0"), H::appendLog("chip_exp", "0;35"); }, "lg_chip_exp",
         "NTAwOzA=\nMDszNQ==\n"},
        {"overridden log", [] { H::appendLog("m", "x"), H::overrideLog("m", "300;T47;900;235"); }, "lg_m",
         "MzAwO1Q0Nzs5MDA7MjM1\n"},
        {"asset bundle",
         [] {
             // Downloads are stored byte for byte, with no encoding and no added line end. The
             // name joins the key and the version with underscores.
             H::UpdateGameAssetBundle("s3", 12, Bytes{1, 2, 0, 255});
         },
         "gab_s3_12", std::string("\x01\x02\x00\xFF", 4)},
        {"game data",
         [] {
             H::UpdateGameData("s10", 0, Bytes{'g', 'z'});
         },
         "gd_s10_0", "gz"},
    };
    // The cases share one directory and nothing is removed between them. Each row therefore needs
    // a file name of its own, or the count after the loop no longer equals the number of cases.
    for (const auto& c : cases) {
        c.write();
        ASSERT_TRUE(Exists(c.file)) << c.what;
        EXPECT_EQ(Read(c.file), c.content) << c.what;
    }
    // Every file lies directly in the directory and no side file is left behind.
    EXPECT_EQ(FileCount(), cases.size());
}

TEST_F(LocalStorage, ConfsRoundTripAndReplace) {
    // A conf that was never written reads as nullopt, which callers can tell apart from a stored
    // empty string.
    EXPECT_EQ(LocalStorageHelper::GetConf("lb"), std::nullopt);
    ASSERT_TRUE(LocalStorageHelper::UpdateConf("lb", "{}"));
    EXPECT_EQ(LocalStorageHelper::GetConf("lb"), "{}");
    // The second update replaces the whole content and does not add a line. The umlaut and the
    // sharp s check that bytes above 7F survive the encoding.
    ASSERT_TRUE(LocalStorageHelper::UpdateConf("lb", "{\"a\":\"Grüße\"}"));
    EXPECT_EQ(LocalStorageHelper::GetConf("lb"), "{\"a\":\"Grüße\"}");
    // A reader must accept a file without the final line end too: "YWJj" is one complete Base64
    // group and gives "abc".
    Write("conf_raw", "YWJj");  // no line end
    EXPECT_EQ(LocalStorageHelper::GetConf("raw"), "abc");
    LocalStorageHelper::PurgeConf("lb");
    EXPECT_FALSE(Exists("conf_lb"));
    LocalStorageHelper::PurgeConf("lb");  // missing is no error
}

// A damaged value is reported once. The first read logs the error and deletes the file, so the
// second read finds nothing and stays silent.
TEST_F(LocalStorage, UndecodableFilesAreDeletedAndReadAsNone) {
    struct Case {
        const char* file;
        const char* content;
        std::function<bool()> readsNone;
    };
    // "e30" fails because its padding is missing, the other contents because they hold characters
    // outside the Base64 alphabet. "YmFk" in the misc file names is the encoded key "bad".
    const std::vector<Case> cases = {
        {"conf_bad", "not base64!\n", [] { return !LocalStorageHelper::GetConf("bad"); }},
        {"conf_cut", "e30\n", [] { return !LocalStorageHelper::GetConf("cut"); }},
        {"mcs_YmFk", "%%%\n", [] { return !LocalStorageHelper::GetMiscStringConf("bad"); }},
        {"mci_YmFk", "***\n", [] { return !LocalStorageHelper::GetMiscIntConf("bad"); }},
    };
    for (const auto& c : cases) {
        Write(c.file, c.content);
        // Made anew for each case, so the error of one row cannot satisfy the check of the next.
        LogCapture log;
        EXPECT_TRUE(c.readsNone()) << c.file;
        EXPECT_TRUE(log.Contains(Channel::Error, "Base-64")) << c.file;
        EXPECT_FALSE(Exists(c.file)) << c.file;
        // Drops the error of the first read; otherwise the check for silence below would see it.
        log.Clear();
        EXPECT_TRUE(c.readsNone()) << c.file;
        EXPECT_TRUE(log.Lines().empty()) << "a missing file is read silently: " << c.file;
    }
}

// The 32-bit and 64-bit functions work on the same mci_ file, which holds only decimal text and no
// width. The range is therefore checked by the reader, not recorded by the writer.
TEST_F(LocalStorage, MiscNumbersShareOneFileAndCheckTheirWidth) {
    LocalStorageHelper::UpdateMiscIntConf("k", 7);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("k"), 7);
    EXPECT_EQ(LocalStorageHelper::GetMiscInt64Conf("k"), 7);
    LocalStorageHelper::UpdateMiscInt64Conf("k", 5000000000LL);
    // The 64-bit read has to come first. 5000000000 is above 2147483647, so the 32-bit read after
    // it returns none and deletes the file, and the value is then gone for both widths.
    EXPECT_EQ(LocalStorageHelper::GetMiscInt64Conf("k"), 5000000000LL);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("k"), std::nullopt) << "too wide for 32 bits";
    EXPECT_FALSE(Exists("mci_aw==")) << "the unreadable value is deleted";
    // Spaces around the number are tolerated once the Base64 is decoded.
    Write("mci_aw==", "IC00MiA=\n");  // " -42 "
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("k"), -42);
    // This is valid Base64 but not an integer. It gets the same treatment as undecodable text:
    // none is returned and the file is deleted, with no rounding to 4.
    Write("mci_aw==", "NC41\n");  // "4.5"
    EXPECT_EQ(LocalStorageHelper::GetMiscInt64Conf("k"), std::nullopt);
    EXPECT_FALSE(Exists("mci_aw=="));
    LocalStorageHelper::UpdateMiscIntConf("k", 1);
    // Clearing through the 64-bit function removes what the 32-bit one wrote, because both names
    // lead to one file.
    LocalStorageHelper::ClearMiscInt64Conf("k");
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf("k"), std::nullopt);
}

TEST_F(LocalStorage, MiscStringNullDeletes) {
    LocalStorageHelper::UpdateMiscStringConf("name", "x");
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf("name"), "x");
    // Passing nullopt as the value means delete, so no file with an empty value stays behind.
    // "bmFtZQ==" is the encoded key "name".
    LocalStorageHelper::UpdateMiscStringConf("name", std::nullopt);
    EXPECT_FALSE(Exists("mcs_bmFtZQ=="));
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf("name"), std::nullopt);
    LocalStorageHelper::UpdateMiscStringConf("name", "y");
    LocalStorageHelper::ClearMiscStringConf("name");
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf("name"), std::nullopt);
}

// A log is a queue: appendLog adds at the end, popLog removes the oldest record, and readLog
// returns the rest in order.
TEST_F(LocalStorage, LogAppendReadPop) {
    EXPECT_EQ(LocalStorageHelper::readLog("l"), std::nullopt);
    LocalStorageHelper::popLog("l");  // missing: nothing happens
    for (const char* r : {"a", "b", "c"})
        ASSERT_TRUE(LocalStorageHelper::appendLog("l", r));
    using Records = std::vector<std::optional<std::string>>;
    EXPECT_EQ(LocalStorageHelper::readLog("l"), (Records{"a", "b", "c"}));
    LocalStorageHelper::popLog("l");
    EXPECT_EQ(LocalStorageHelper::readLog("l"), (Records{"b", "c"}));
    // After a pop the rewritten file ends in an extra empty line. Readers must not count it as a
    // record, as the two-record result above shows.
    EXPECT_EQ(Read("lg_l"), "Yg==\nYw==\n\n");
    LocalStorageHelper::popLog("l");
    EXPECT_EQ(LocalStorageHelper::readLog("l"), (Records{"c"}));
    // Popping the last record deletes the file, so the following read gives nullopt and not an
    // empty list.
    LocalStorageHelper::popLog("l");
    EXPECT_FALSE(Exists("lg_l"));
    EXPECT_EQ(LocalStorageHelper::readLog("l"), std::nullopt);
    ASSERT_TRUE(LocalStorageHelper::appendLog("l", "again"));
    LocalStorageHelper::purgeLog("l");
    EXPECT_FALSE(Exists("lg_l"));
}

// A log file without records differs from a missing one: readLog returns an empty list here and
// nullopt there. popLog finds no record to remove, logs a format error and leaves the file in
// place.
TEST_F(LocalStorage, EmptyOverrideLeavesALogWithoutRecords) {
    ASSERT_TRUE(LocalStorageHelper::overrideLog("m", ""));
    EXPECT_EQ(LocalStorageHelper::readLog("m"), (std::vector<std::optional<std::string>>{}));
    LogCapture log;
    LocalStorageHelper::popLog("m");
    EXPECT_TRUE(log.Contains(Channel::Error, "log m format err"));
    EXPECT_TRUE(Exists("lg_m"));
}

TEST_F(LocalStorage, UndecodableLogLineKeepsItsPlace) {
    Write("lg_x", "YQ==\n\n!!bad!!\nYw==\n");
    LogCapture log;
    const auto records = LocalStorageHelper::readLog("x");
    ASSERT_TRUE(records);
    // Four lines become three entries. The empty line is skipped, while the undecodable one yields
    // nullopt in its own position, so a caller that counts entries still finds "c" after it.
    EXPECT_EQ(*records, (std::vector<std::optional<std::string>>{"a", std::nullopt, "c"}));
    EXPECT_TRUE(log.Contains(Channel::Error, "Base-64"));
}

// Flushes handed to the worker thread and flushes that wait, in this process and in a child made
// while the worker runs (the child has no worker: it must flush in place, not wait for it).
TEST_F(LocalStorage, BackgroundFlushesEndAndAForkedChildFlushesInPlace) {
    ASSERT_TRUE(LocalStorageHelper::appendLog("t", "a"));
    ASSERT_TRUE(LocalStorageHelper::UpdateConfUnsynced("c", "x"));
    // The append and the unsynced conf write both leave something to flush. Pending() must already
    // be false when Sync(true) has returned.
    EXPECT_TRUE(OpenLogFiles::Pending());
    EXPECT_TRUE(OpenLogFiles::Sync(true));
    EXPECT_FALSE(OpenLogFiles::Pending());
    ASSERT_TRUE(LocalStorageHelper::appendLog("t", "b"));
    EXPECT_TRUE(OpenLogFiles::Sync(true));
    // fork copies the memory of the process but only the calling thread. The child thus inherits
    // whatever the store remembers about a worker without having that thread.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);  // a flush that waits for the parent's worker never returns
        // The child reports through its exit code, since a failed expectation recorded in its copy
        // of the test would not reach the parent. Leaving with _exit also skips the exit handlers
        // and stream buffers inherited from the parent.
        const bool ok = LocalStorageHelper::appendLog("t", "c") && OpenLogFiles::Sync(true) &&
                        LocalStorageHelper::appendLog("t", "d") && OpenLogFiles::Sync(false);
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // If the alarm ends a hanging child, WIFEXITED is false and the test fails instead of blocking
    // in waitpid.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(OpenLogFiles::Sync(false));
    using Records = std::vector<std::optional<std::string>>;
    // "c" and "d" were appended by the other process, so the parent must take them from the file
    // and not from what it remembers of its own appends.
    EXPECT_EQ(LocalStorageHelper::readLog("t"), (Records{"a", "b", "c", "d"}));
}

TEST_F(LocalStorage, ATornLastRecordIsNoRecordAndIsCutBeforeTheNextAppend) {
    using Records = std::vector<std::optional<std::string>>;
    // "YQ==" is "a"; "Yg" is the start of "b" cut by a power loss before its line end.
    Write("lg_t", "YQ==\nYg");
    // A record counts only when its line end is there, so the tail "Yg" is not even reported as a
    // bad entry.
    EXPECT_EQ(LocalStorageHelper::readLog("t"), (Records{"a"}));
    LogCapture log;
    // The append first cuts the two bytes "Yg" and then writes "Yw==" with its line end. Without
    // the cut both would merge into the line "YgYw==" and the new record would be damaged as well.
    ASSERT_TRUE(LocalStorageHelper::appendLog("t", "c"));
    EXPECT_EQ(Read("lg_t"), "YQ==\nYw==\n");
    EXPECT_TRUE(log.Contains(Channel::Warning, "torn last record dropped"));
    // A file with no whole record at all.
    Write("lg_u", "Yw");
    // The file exists but holds no whole record, so the result is an empty list, not nullopt. The
    // append below then starts the file afresh.
    EXPECT_EQ(LocalStorageHelper::readLog("u"), (Records{}));
    ASSERT_TRUE(LocalStorageHelper::appendLog("u", "a"));
    EXPECT_EQ(Read("lg_u"), "YQ==\n");
}

// An append must reach the file that carries the name now. Writing on through a handle opened
// before a replace or delete would succeed without the record ever showing up in the log, so every
// way of swapping the file is followed here by an append and a read.
TEST_F(LocalStorage, AppendsAfterAReplaceOrDeleteGoToTheNewFile) {
    using Records = std::vector<std::optional<std::string>>;
    ASSERT_TRUE(LocalStorageHelper::appendLog("r", "a"));
    ASSERT_TRUE(LocalStorageHelper::overrideLog("r", "b"));
    ASSERT_TRUE(LocalStorageHelper::appendLog("r", "c"));
    EXPECT_EQ(LocalStorageHelper::readLog("r"), (Records{"b", "c"}));
    ASSERT_TRUE(LocalStorageHelper::writeLog("r", {"d", "e"}));
    ASSERT_TRUE(LocalStorageHelper::appendLog("r", "f"));
    EXPECT_EQ(LocalStorageHelper::readLog("r"), (Records{"d", "e", "f"}));
    LocalStorageHelper::purgeLog("r");
    ASSERT_TRUE(LocalStorageHelper::appendLog("r", "g"));
    EXPECT_EQ(LocalStorageHelper::readLog("r"), (Records{"g"}));
    // "g" was the only record, so this pop deletes the file and the next append has to create it
    // again.
    LocalStorageHelper::popLog("r");
    ASSERT_TRUE(LocalStorageHelper::appendLog("r", "h"));
    EXPECT_EQ(LocalStorageHelper::readLog("r"), (Records{"h"}));
    EXPECT_TRUE(LocalStorageHelper::SyncPending());
    // Writing an empty list deletes the file, whereas overrideLog with an empty text leaves a log
    // without records.
    ASSERT_TRUE(LocalStorageHelper::writeLog("r", {}));
    EXPECT_FALSE(Exists("lg_r"));
}

// A log read once is served from memory while the file stays as it was read; every change of
// the file, by the store or by anything else, is read again.
TEST_F(LocalStorage, ARepeatedLogReadFollowsEveryChangeOfTheFile) {
    using Records = std::vector<std::optional<std::string>>;
    // The full path lets some of the cases below change the file with plain streams, behind the
    // store's back.
    const std::string file = LocalStorageFileNames::getLogFullName("c").value();
    // Every change starts from a log that holds just "a". The expected value is optional because a
    // deleted file must read as nullopt even though its records were in memory a moment before.
    const struct {
        const char* what;
        std::function<void()> change;
        std::optional<Records> expected;
    } cases[] = {
        {"an append of the store", [] { LocalStorageHelper::appendLog("c", "b"); }, Records{"a", "b"}},
        {"a replace of the store", [] { LocalStorageHelper::writeLog("c", {"x"}); }, Records{"x"}},
        {"a line added by another writer", [&] { std::ofstream(file, std::ios::app) << "eQ==\n"; },  // "y"
         Records{"a", "y"}},
        {"the file rewritten by another writer",
         [&] { std::ofstream(file, std::ios::trunc) << "eg==\neg==\n"; },  // "z", "z"
         Records{"z", "z"}},
        {"the file deleted by another writer", [&] { std::filesystem::remove(file); }, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LocalStorageHelper::purgeLog("c");
        ASSERT_TRUE(LocalStorageHelper::appendLog("c", "a"));
        // The log is read twice on purpose: the first read takes the records from the file, and
        // the second is the repeat that memory may serve. Only then does the change test whether
        // stale records are noticed.
        ASSERT_EQ(LocalStorageHelper::readLog("c"), (Records{"a"}));
        ASSERT_EQ(LocalStorageHelper::readLog("c"), (Records{"a"}));
        c.change();
        EXPECT_EQ(LocalStorageHelper::readLog("c"), c.expected);
    }
}

TEST_F(LocalStorage, DownloadsAndTheirLogLines) {
    EXPECT_FALSE(LocalStorageHelper::GameDataFileExist("s1", 3));
    LogCapture log;
    EXPECT_EQ(LocalStorageHelper::GetGameData("s1", 3), std::nullopt);
    const auto lines = log.Lines();
    // The read writes exactly two lines, the info line before the error. The size is asserted
    // first because the checks below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].channel, Channel::Info);
    EXPECT_EQ(lines[0].text, "GetGameData gameId s1 ver 3");
    EXPECT_EQ(lines[1].channel, Channel::Error);
    EXPECT_EQ(lines[1].text, "get file failed " + Path("gd_s1_3"));

    ASSERT_TRUE(LocalStorageHelper::UpdateGameAssetBundle("s1", 3, Bytes{9, 8}));
    EXPECT_TRUE(LocalStorageHelper::GameAssetBundleFileExist("s1", 3));
    // The version is part of the file name, so version 4 is missing although version 3 was just
    // stored.
    EXPECT_FALSE(LocalStorageHelper::GameAssetBundleFileExist("s1", 4));
    EXPECT_EQ(LocalStorageHelper::GetGameAssetBundle("s1", 3), (Bytes{9, 8}));
    // The new content is shorter than the old. A write over the old bytes without truncation would
    // leave the 8 behind.
    ASSERT_TRUE(LocalStorageHelper::UpdateGameAssetBundle("s1", 3, Bytes{7}));
    EXPECT_EQ(LocalStorageHelper::GetGameAssetBundle("s1", 3), (Bytes{7}));
    LocalStorageHelper::DeleteGameAssetBundle("s1", 3);
    // The repeated delete is intended: deleting a bundle that is already gone must do no harm.
    LocalStorageHelper::DeleteGameAssetBundle("s1", 3);
    EXPECT_FALSE(LocalStorageHelper::GameAssetBundleFileExist("s1", 3));
}

TEST_F(LocalStorage, KeysThatWouldLeaveTheDirectoryAreRefused) {
    // The explicit length keeps the zero byte inside the key; built from the literal alone, the
    // string would end after "a".
    const std::string nul("a\0b", 3);
    for (const std::string& key :
         {std::string("../x"), std::string("a/b"), std::string(".."), nul, std::string()}) {
        // Keys used directly in a file name are refused by every function called here. Writers
        // return false, readers return none, and the refusal is logged.
        LogCapture log;
        EXPECT_FALSE(LocalStorageHelper::UpdateConf(key, "v"));
        EXPECT_EQ(LocalStorageHelper::GetConf(key), std::nullopt);
        EXPECT_FALSE(LocalStorageHelper::appendLog(key, "v"));
        EXPECT_EQ(LocalStorageHelper::readLog(key), std::nullopt);
        EXPECT_FALSE(LocalStorageHelper::UpdateCache(key, Bytes{1}));
        EXPECT_FALSE(LocalStorageHelper::UpdateGameData(key, 1, Bytes{1}));
        EXPECT_FALSE(LocalStorageHelper::GameDataFileExist(key, 1));
        LocalStorageHelper::purgeLog(key);
        EXPECT_TRUE(log.Contains(Channel::Error, "invalid store key"));
    }
    // Misc keys are encoded: "/" and ".." are fine there, only the empty key is refused.
    LocalStorageHelper::UpdateMiscStringConf("../a/b", "v");
    EXPECT_EQ(LocalStorageHelper::GetMiscStringConf("../a/b"), "v");
    LogCapture log;
    LocalStorageHelper::UpdateMiscIntConf("", 1);
    EXPECT_EQ(LocalStorageHelper::GetMiscIntConf(""), std::nullopt);
    EXPECT_TRUE(log.Contains(Channel::Error, "save misc int conf file failed! "));
    // The one file is the misc string stored under "../a/b"; none of the refused keys left
    // anything behind.
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir_.parent_path() / "conf_x"));
}

TEST_F(LocalStorage, WriteFailuresAreLoggedAndReportedFalse) {
    // The root now points to a directory that does not exist, so every write below fails when it
    // tries to create its file.
    LocalStorageHelper::SetRootDirectory(Path("missing"));
    LogCapture log;
    EXPECT_FALSE(LocalStorageHelper::UpdateConf("a", "b"));
    EXPECT_TRUE(log.Contains(Channel::Error, "No such file or directory"));
    LocalStorageHelper::UpdateMiscIntConf("k", 1);
    // The misc writers are judged by their log line, which must name the full path of the file,
    // with the key "k" already encoded as "aw==".
    EXPECT_TRUE(
        log.Contains(Channel::Error, "save misc int conf file failed! " + Path("missing") + "/mci_aw=="));
    LocalStorageHelper::UpdateMiscStringConf("k", "v");
    EXPECT_TRUE(log.Contains(Channel::Error, "save misc string conf file failed! "));
    EXPECT_FALSE(LocalStorageHelper::appendLog("l", "x"));
}

// Content goes to a side file named ".tmp_" plus the target name and takes the target's place only
// when it is complete. A failure on the way therefore costs the new record but not the old one.
TEST_F(LocalStorage, AFailedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(LocalStorageHelper::UpdateConf("usr", "old record"));
    // A directory in place of the side file makes the write fail before the target is touched.
    std::filesystem::create_directory(Path(".tmp_conf_usr"));
    LogCapture log;
    EXPECT_FALSE(LocalStorageHelper::UpdateConf("usr", "new record"));
    EXPECT_EQ(LocalStorageHelper::GetConf("usr"), "old record");
    std::filesystem::remove(Path(".tmp_conf_usr"));
    // A side file left by a crash is simply replaced by the next write.
    Write(".tmp_lg_l", "half a li");
    ASSERT_TRUE(LocalStorageHelper::overrideLog("l", "a"));
    // Nothing of the leftover "half a li" may appear in the result, and the side file must be gone
    // once it has become the log.
    EXPECT_EQ(Read("lg_l"), "YQ==\n");
    EXPECT_FALSE(Exists(".tmp_lg_l"));
}

TEST_F(LocalStorage, ReadAndPurgeErrorsAreLogged) {
    // A directory under a conf's name exists but cannot be read as a file. That is a real error
    // and is logged, unlike a missing file, which reads silently as none.
    std::filesystem::create_directory(Path("conf_dir"));
    LogCapture log;
    EXPECT_EQ(LocalStorageHelper::GetConf("dir"), std::nullopt);
    EXPECT_TRUE(log.Contains(Channel::Error, "read error "));
    LocalStorageHelper::purgeFile(Path("conf_dir"));
    EXPECT_TRUE(log.Contains(Channel::Error, "purge File err "));
}

TEST_F(LocalStorage, ClearAllDeletesEveryFileOfTheDirectory) {
    LocalStorageHelper::UpdateConf("a", "1");
    LocalStorageHelper::appendLog("b", "2");
    LocalStorageHelper::UpdateCache("c", Bytes{3});
    // ClearAll goes by the directory and not by known name prefixes, so a file the store never
    // wrote is deleted too.
    Write("foreign", "x");
    std::filesystem::create_directory(Path("sub"));
    LocalStorageHelper::ClearAll();
    // The subdirectory is the one entry left, and FileCount includes it.
    EXPECT_EQ(FileCount(), 1u);
    EXPECT_TRUE(Exists("sub"));
}

TEST_F(LocalStorage, FullNames) {
    // The directory is returned with a trailing slash, so a file name can be appended directly.
    EXPECT_EQ(LocalStorageFileNames::getDir(), dir_.string() + "/");
    EXPECT_EQ(LocalStorageFileNames::getConfFileFullName("lb"), Path("conf_lb"));
    EXPECT_EQ(LocalStorageFileNames::getMiscConfIntFullName("k"), Path("mci_aw=="));
    EXPECT_EQ(LocalStorageFileNames::getLogFullName("merged"), Path("lg_merged"));
    EXPECT_EQ(LocalStorageFileNames::getCacheFileFullName("ab"), Path("cache_ab"));
    EXPECT_EQ(LocalStorageFileNames::getGameAssetBundleFullName("s2", 7), Path("gab_s2_7"));
    EXPECT_EQ(LocalStorageFileNames::getGameDataFullName("s2", 7), Path("gd_s2_7"));
    // The result is plain Base64 of the key, the same text that follows "mcs_" in the file name
    // for "guest_name" in the first test. It can be decoded and hides nothing.
    EXPECT_EQ(LocalStorageFileNames::encryptFileName("guest_name"), "Z3Vlc3RfbmFtZQ==");
}

}  // namespace

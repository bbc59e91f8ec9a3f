// A purchase in the ordinary client against the local server: the lobby's SHOP button, a pack's
// buy button, the local app store's signed receipt, the server's check with the store's public
// key, and the chips: the balance the client shows and keeps equals the server's stored one.
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "e2e/Process.h"

namespace {

using E2eTest::ParsePorts;
using E2eTest::Process;
using E2eTest::TempDir;

constexpr int kStartMs = 20000;
constexpr int kStepMs = 90000;

std::optional<long long> StoredChips(const std::string& db) {
    sqlite3* handle = nullptr;
    std::optional<long long> chips;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(handle, "SELECT chips FROM players", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            chips = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(handle);
    return chips;
}

bool WaitForText(const Process& p, const std::string& text, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (p.Err().find(text) != std::string::npos || p.Out().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(E2ePurchase, ACoinPackBoughtInTheShopIsCreditedOnceFromTheServersCheck) {
    TempDir dir;
    // The first start of the client makes the store's key pair in its data folder; the server
    // is given the public half only.
    {
        Process first(MARZELLE_CLIENT_PROGRAM,
                      {"--headless", "--frames", "3", "--data-dir", dir.File("client")},
                      dir.File("first.out"), dir.File("first.err"));
        ASSERT_EQ(first.Wait(kStartMs), 0) << first.Err();
    }
    const std::string publicKey = dir.File("client/store/store_public.pem");
    Process server(MARZELLE_SERVER_PROGRAM,
                   {"--http-port", "0", "--socket-port", "0", "--db", dir.File("players.db"),
                    "--store-public-key", publicKey},
                   dir.File("server.out"), dir.File("server.err"));
    const auto ports = ParsePorts(server.FirstLine(kStartMs));
    ASSERT_TRUE(ports) << "server did not start: " << server.Err();

    Process client(
        MARZELLE_CLIENT_PROGRAM,
        {"--headless", "--server", "127.0.0.1", "--http-port", std::to_string(ports->http), "--socket-port",
         std::to_string(ports->socket), "--data-dir", dir.File("client"), "--log-level", "info", "--press",
         "UI Root/btnLater", "--press", "UI Root/DailyBonus/btnGet", "--press", "UI Root/bottomUI/btnShop",
         "--press", "UI Root/ShopPrefab/dlg/shopItem1/anniu"},
        dir.File("client.out"), dir.File("client.err"));
    ASSERT_TRUE(client.started());
    ASSERT_TRUE(WaitForText(client, "purchase of coin1 credited by the server: 120000", kStepMs))
        << client.Err();
    EXPECT_EQ(client.Wait(kStartMs, SIGTERM), 0) << client.Err();
    const std::string log = client.Err() + client.Out();
    const std::string mark = "credited by the server: 120000, balance ";
    const auto at = log.find(mark);
    ASSERT_NE(at, std::string::npos);
    const long long shown = std::stoll(log.substr(at + mark.size()));
    const auto stored = StoredChips(dir.File("players.db"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(shown, *stored);
    // No receipt in the client's logs.
    EXPECT_EQ(log.find("developerPayload"), std::string::npos);
    EXPECT_EQ(log.find("\"signature\""), std::string::npos);
}

}  // namespace

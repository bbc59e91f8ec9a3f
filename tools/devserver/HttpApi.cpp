#include "devserver/HttpApi.h"

#include <httplib.h>

#include <charconv>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "core/util/DateTime.h"
#include "core/util/JsonDepth.h"
#include "devserver/ApiReply.h"
#include "devserver/BonusRules.h"
#include "devserver/GameRules.h"
#include "devserver/GameTables.h"
#include "devserver/OfferTables.h"
#include "devserver/PlayerStore.h"
#include "devserver/SocialApi.h"
#include "devserver/TaskPurchase.h"
#include "devserver/UpdateLine.h"
#include "devserver/VipPage.h"
#include "platform/engine/Log.h"
#include "slotmath/minigame/PexaDeal.h"

namespace Devserver {
namespace {

using ojson = nlohmann::ordered_json;
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr size_t kMaxIdBytes = 128;        // device and Facebook ids
constexpr size_t kMaxFormBytes = 1 << 20;  // the largest form body taken

void Send(httplib::Response& res, const std::string& body) {
    res.status = 200;
    res.set_content(body, kJson);
}

std::string UtcRoundTrip(int64_t seconds) {
    return DateTime::FromUnixSeconds(seconds).ToRoundTripString();
}

std::string Trim(std::string_view text) {
    const size_t b = text.find_first_not_of(" \t");
    if (b == std::string_view::npos) return {};
    const size_t e = text.find_last_not_of(" \t");
    return std::string(text.substr(b, e - b + 1));
}

// The value of one cookie of the request's "Cookie" header.
std::string CookieValue(const httplib::Request& req, std::string_view name) {
    const std::string header = req.get_header_value("Cookie");
    std::string_view rest = header;
    while (!rest.empty()) {
        const size_t semi = rest.find(';');
        const std::string part = Trim(rest.substr(0, semi));
        const size_t eq = part.find('=');
        if (eq != std::string::npos && Trim(std::string_view(part).substr(0, eq)) == name)
            return Trim(std::string_view(part).substr(eq + 1));
        if (semi == std::string_view::npos) break;
        rest.remove_prefix(semi + 1);
    }
    return {};
}

std::optional<Player> Session(PlayerStore& store, const httplib::Request& req, httplib::Response& res) {
    auto player = store.CheckSession(CookieValue(req, "uid"), CookieValue(req, "skey"));
    if (!player) {
        Engine::Log::Warning("refused " + req.path + ": no valid session cookie");
        Send(res, ErrorReply(ApiCode::kBadSession, "invalid session"));
    }
    return player;
}

void SendRecordStatus(httplib::Response& res, RecordStatus status) {
    switch (status) {
        case RecordStatus::Stored:
        case RecordStatus::AlreadyStored:  // the same record again: kept once, confirmed
            Send(res, OkReply());
            return;
        case RecordStatus::OverLimit:
            Send(res, ErrorReply(ApiCode::kTooEarly, "daily limit of stored records reached"));
            return;
        case RecordStatus::UnknownPlayer:
            Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
            return;
        case RecordStatus::StorageError:
            Send(res, ErrorReply(ApiCode::kStorage, "could not be stored"));
            return;
    }
}

std::optional<int64_t> ParseInt(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string Iso8601(int64_t utcSeconds) {
    return DateTime::FromUnixSeconds(utcSeconds).ToRoundTripString();
}

// Dotted version compare: true when a < b.
bool OlderVersion(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string pa, pb;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(sa, pa, '.'));
        const bool hb = static_cast<bool>(std::getline(sb, pb, '.'));
        if (!ha && !hb) return false;
        const int64_t va = ha ? ParseInt(pa).value_or(0) : 0;
        const int64_t vb = hb ? ParseInt(pb).value_or(0) : 0;
        if (va != vb) return va < vb;
    }
}

ojson LoginData(const LoginOutcome& login) {
    const Player& p = login.player;
    ojson data;
    data["achievements"] = ojson::array();
    data["vipPoints"] = p.vipPoints;
    data["inbox"] = ojson::array();
    data["inviteCode"] = std::to_string(InviteCodeOf(p.uid));
    data["shortId"] = p.uidText();
    data["chips"] = p.chips;
    data["exp"] = p.exp;
    data["lastClaimFreeTime"] = Iso8601(p.lastClaimFree);
    data["shieldTime"] = nullptr;
    const auto extra = ojson::parse(p.extraConf, nullptr, false);
    data["extraConf"] = extra.is_object() ? extra : ojson(nullptr);
    if (login.loginStreakDay) data["loginStreakDay"] = *login.loginStreakDay;
    data["isNewUser"] = login.isNewUser;
    data["name"] = p.nick;
    data["gender"] = p.gender;
    data["age"] = p.age;
    data["picID"] = p.picId;
    data["mail"] = p.mail;
    return data;
}

std::string TrimBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

ojson RankItems(const std::vector<RankRow>& rows, const char* valueKey) {
    ojson items = ojson::array();
    for (const auto& r : rows)
        items.push_back({{"fbName", r.nick}, {valueKey, r.value}, {"shortId", r.uid}, {"picID", r.picId}});
    return items;
}

// The library holds url-encoded form bodies to a small built-in size and answers a larger one with a
// bare 413. Form requests are read here instead, up to the stated limit, and a larger body gets the
// refusal envelope.
using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

void PostForm(httplib::Server& server, const std::string& path, Handler handler) {
    server.Post(path, [handler = std::move(handler)](const httplib::Request& req, httplib::Response& res,
                                                     const httplib::ContentReader& content) {
        httplib::Request form = req;
        bool tooLarge = false;
        const bool read = content([&](const char* data, size_t n) {
            if (form.body.size() + n > kMaxFormBytes) {
                tooLarge = true;
                return false;
            }
            form.body.append(data, n);
            return true;
        });
        if (!read || tooLarge) {
            Engine::Log::Warning("refused " + req.path + ": body larger than " +
                                 std::to_string(kMaxFormBytes) + " bytes or cut short");
            Send(res, ErrorReply(ApiCode::kBadRequest, "request body too large"));
            res.set_header("Connection", "close");
            return;
        }
        if (form.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0)
            httplib::detail::parse_query_text(form.body, form.params);
        // Fields carry JSON (purchases, reports, configuration): none is taken nested beyond the
        // limit, whichever handler would read it.
        for (const auto& [name, value] : form.params) {
            if (JsonText::WithinDepth(value)) continue;
            Engine::Log::Warning("refused " + req.path + ": field " + name.substr(0, 64) + ": " +
                                 JsonText::kTooDeepMessage);
            Send(res, ErrorReply(ApiCode::kBadRequest, JsonText::kTooDeepMessage));
            return;
        }
        if (!JsonText::WithinDepth(form.body)) {
            Engine::Log::Warning("refused " + req.path + ": body: " + std::string(JsonText::kTooDeepMessage));
            Send(res, ErrorReply(ApiCode::kBadRequest, JsonText::kTooDeepMessage));
            return;
        }
        handler(form, res);
    });
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

HttpApi::HttpApi(PlayerStore& store, std::string staticDir, std::vector<MachineInfo> lobby,
                 std::string giftCode, uint64_t seed)
    : store_(store),
      staticDir_(std::move(staticDir)),
      lobby_(std::move(lobby)),
      giftCode_(std::move(giftCode)),
      rng_(seed != 0 ? seed : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}()) {
    SetGuestsPerAddressHour(Rules::kGuestsPerAddressHour);
}

void HttpApi::SetGuestsPerAddressHour(int guests) {
    quota_ = std::make_unique<AddressQuota>(
        [&store = store_] { return store.Now(); },
        AddressQuota::Limits{guests, Rules::kRecordsPerAddressHour, Rules::kRecordBytesPerAddressHour});
}

int HttpApi::NextWheelSector() {
    if (wheelSector_) return wheelSector_();
    std::lock_guard lock(rngMutex_);
    return static_cast<int>(std::uniform_int_distribution<int>(0, kWheelSectors - 1)(rng_));
}

namespace {
// Comma-separated card numbers, at most `max` of them; nullopt for anything else.
std::optional<std::vector<int32_t>> ParseCardList(const std::string& text, size_t max) {
    std::vector<int32_t> out;
    size_t start = 0;
    while (start <= text.size() && !text.empty()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        const auto n = ParseInt(text.substr(start, comma - start));
        if (!n || *n < 1 || *n > 99 || out.size() >= max) return std::nullopt;
        out.push_back(static_cast<int32_t>(*n));
        start = comma + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}
}  // namespace

void HttpApi::RegisterWheelAndDeals(httplib::Server& server) {
    PlayerStore& store = store_;
    // The lobby wheel: the server picks the sector, takes the turn's cost and pays its prize in one
    // transaction; the client's wheel then comes to rest on that sector.
    PostForm(server, "/api/spinWheel", [this, &store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        const auto option = ParseInt(req.get_param_value("option"));
        const auto cost = option ? WheelTurnCost(static_cast<int>(*option)) : std::nullopt;
        if (!cost) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "bad option"));
            return;
        }
        const int sector = NextWheelSector();
        WheelWin win;
        const WheelTurnOutcome turn = store.TurnWheel(player->uid, *cost, [&](const Player& p) {
            win = WheelWinOf(sector, static_cast<int>(*option), VipLevelOf(p.vipPoints));
            return win.bonus;
        });
        switch (turn.status) {
            case WheelTurnStatus::Turned:
                Engine::Log::Info("wheel uid " + player->uidText() + " cost " + std::to_string(*cost) +
                                  " sector " + std::to_string(sector) + " paid " + std::to_string(turn.paid) +
                                  " balance " + std::to_string(turn.chips));
                Send(res, OkReply({{"sector", win.sector},
                                   {"prize", win.prize},
                                   {"addBonus", win.addBonus},
                                   {"vipBonus", win.vipBonus},
                                   {"bonus", win.bonus},
                                   {"cost", *cost},
                                   {"chips", turn.chips}}));
                return;
            case WheelTurnStatus::ShortOfChips:
                Send(res, ErrorReply(ApiCode::kRefused, "not enough chips for the turn"));
                return;
            case WheelTurnStatus::UnknownPlayer:
                Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
                return;
            default:
                Send(res, ErrorReply(ApiCode::kStorage, "turn failed"));
                return;
        }
    });

    // The briefcase game: the cards were dealt with the spin that started it; the player's
    // removals and deal are replayed on them and exactly the deal they give is paid, once.
    PostForm(server, "/api/minigame/pexa", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        const std::string machine = req.get_param_value("machine");
        const auto removals = ParseCardList(req.get_param_value("removed"), Zeph::MiniGame::Pexa::kCards);
        const std::string deal = req.get_param_value("deal");
        if (!FindMachine(machine) || !removals || (deal != "0" && deal != "1")) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "bad game report"));
            return;
        }
        int64_t multiple = 0;
        const DealtGameOutcome out =
            store.SettleDealtGame(player->uid, machine, kPexaGame, [&](const std::string& text) {
                const auto state = ojson::parse(text, nullptr, false);
                if (!state.is_object() || !state.contains("cards") || !state["cards"].is_array() ||
                    !state.contains("unit") || !state["unit"].is_number_integer())
                    return std::optional<int64_t>();
                std::vector<int32_t> cards;
                for (const auto& c : state["cards"])
                    cards.push_back(c.is_number_integer() ? c.get<int32_t>() : -1);
                const auto offer = Zeph::MiniGame::Pexa::ReplayDeal(cards, *removals, deal == "1");
                if (!offer) return std::optional<int64_t>();
                multiple = *offer;
                return std::optional<int64_t>(int64_t{*offer} *
                                              std::max<int64_t>(0, state["unit"].get<int64_t>()));
            });
        switch (out.status) {
            case DealtGameStatus::Paid:
                Engine::Log::Info("briefcase uid " + player->uidText() + " on " + machine + " deal " +
                                  std::to_string(multiple) + " paid " + std::to_string(out.paid) +
                                  " balance " + std::to_string(out.chips));
                Send(res, OkReply({{"deal", multiple}, {"paid", out.paid}, {"chips", out.chips}}));
                return;
            case DealtGameStatus::NoGame:
                Engine::Log::Warning("briefcase report of uid " + player->uidText() + " on " + machine +
                                     " refused: no game dealt");
                Send(res, ErrorReply(ApiCode::kRefused, "no game dealt"));
                return;
            case DealtGameStatus::Refused:
                Engine::Log::Warning("briefcase report of uid " + player->uidText() + " on " + machine +
                                     " refused: the choices do not replay on the dealt cards");
                Send(res, ErrorReply(ApiCode::kRefused, "report does not replay"));
                return;
            case DealtGameStatus::UnknownPlayer:
                Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
                return;
            default:
                Send(res, ErrorReply(ApiCode::kStorage, "game could not be paid"));
                return;
        }
    });
}

void HttpApi::Register(httplib::Server& server) {
    PlayerStore& store = store_;
    RegisterWheelAndDeals(server);
    RegisterSocialRoutes(server, store);
    // A body above the form limit is cut off by the library and refused by PostForm.
    server.set_payload_max_length(kMaxFormBytes + 1);
    server.set_exception_handler([](const httplib::Request& req, httplib::Response& res, std::exception_ptr) {
        Engine::Log::Error("request " + req.path + " failed inside the server");
        Send(res, ErrorReply(ApiCode::kStorage, "server error"));
    });

    // Session.
    PostForm(server, "/api/version/check", [](const httplib::Request& req, httplib::Response& res) {
        const std::string ver = req.get_param_value("currentVer");
        if (!ver.empty() && OlderVersion(ver, kCurrentClientVersion)) {
            Send(res, OkReply({{"newVer", kCurrentClientVersion},
                               {"prompt", "A new version is available."},
                               {"force", false},
                               {"uri", ""}}));
            return;
        }
        // Code 0 without "data": nothing to offer.
        Send(res, R"({"code":0,"message":""})");
    });

    AddressQuota& quota = *quota_;
    PostForm(
        server, "/api/user/login", [&store, &quota](const httplib::Request& req, httplib::Response& res) {
            const std::string fbId = req.get_param_value("fbId");
            const std::string fbToken = req.get_param_value("fbToken");
            const std::string deviceId = req.get_param_value("deviceId");
            if (fbId.size() > kMaxIdBytes || deviceId.size() > kMaxIdBytes) {
                Send(res, ErrorReply(ApiCode::kBadRequest, "id too long"));
                return;
            }
            std::optional<LoginOutcome> login;
            // A new account counts against its client address's hour.
            bool tooMany = false;
            const auto mayCreate = [&] {
                tooMany = !quota.TakeGuest(req.remote_addr);
                return !tooMany;
            };
            if (!fbId.empty() && !fbToken.empty()) {
                // The Facebook token cannot be checked without the network; a local server takes it.
                login = store.LoginSocial(fbId, deviceId, mayCreate);
            } else if (!deviceId.empty()) {
                bool facebookBound = false;
                login = store.LoginGuest(deviceId, &facebookBound, mayCreate);
                if (facebookBound) {
                    Send(res, ErrorReply(ApiCode::kUseFacebook, "log in with Facebook"));
                    return;
                }
            } else {
                Send(res, ErrorReply(ApiCode::kBadRequest, "missing deviceId"));
                return;
            }
            if (tooMany) {
                Engine::Log::Warning("login refused: address " + req.remote_addr +
                                     " made its hour's new accounts");
                Send(res,
                     ErrorReply(ApiCode::kTooEarly, "too many new accounts from this address; try later"));
                return;
            }
            if (!login) {
                Send(res, ErrorReply(ApiCode::kStorage, "login failed"));
                return;
            }
            res.set_header("Set-Cookie", "uid=" + login->player.uidText() + "; Path=/");
            res.set_header("Set-Cookie", "skey=" + login->player.sessionKey + "; Path=/; HttpOnly");
            Engine::Log::Info("login uid " + login->player.uidText() + (login->isNewUser ? " (new)" : ""));
            ojson data = LoginData(*login);
            AddSocialLogin(store, login->player.uid, data);
            Send(res, OkReply(std::move(data)));
        });

    PostForm(server, "/api/user/update", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        const auto plain = Unscramble(req.get_param_value("data"), player->sessionKey);
        const auto line = plain ? ParseUpdateLine(*plain) : std::nullopt;
        if (!line) {
            Engine::Log::Warning("update from uid " + player->uidText() + " refused: bad update data");
            Send(res, ErrorReply(ApiCode::kBadRequest, "bad update data"));
            return;
        }
        const UpdateOutcome out = store.ApplyUpdateLine(player->uid, *line, *plain);
        switch (out.status) {
            case UpdateStatus::Applied:
                Send(res, OkReply({{"chips", out.chips}, {"exp", out.exp}}));
                return;
            case UpdateStatus::Replayed:
                // The client lost our reply and sends the same line again: confirm it, apply nothing.
                Engine::Log::Warning("update from uid " + player->uidText() + ": line " + line->lineId +
                                     " was applied before; answered with the balance, nothing applied");
                Send(res, OkReply({{"chips", out.chips}, {"exp", out.exp}}));
                return;
            case UpdateStatus::OverLimit:
                Send(res, ErrorReply(ApiCode::kRefused, "line beyond what the rewards allow"));
                return;
            case UpdateStatus::RepeatedLine:
                Engine::Log::Warning("update from uid " + player->uidText() +
                                     " refused: another line under id " + line->lineId +
                                     ", which was applied before");
                Send(res, ErrorReply(ApiCode::kRepeatedLine, "line id already used"));
                return;
            default:
                Send(res, ErrorReply(ApiCode::kStorage, "update failed"));
                return;
        }
    });

    PostForm(server, "/api/user/connect", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        const std::string fbId = req.get_param_value("fbId");
        if (fbId.empty() || fbId.size() > kMaxIdBytes || req.get_param_value("fbToken").empty()) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "missing fbId or fbToken"));
            return;
        }
        bool alreadyBound = false;
        if (!store.BindFacebook(player->uid, fbId, &alreadyBound)) {
            Send(res, ErrorReply(ApiCode::kRefused, "facebook account belongs to another player"));
            return;
        }
        // The reward is granted once per player, for the first account bound; the client
        // credits it through its change log, which this grant covers.
        const int64_t reward =
            !alreadyBound && store.GrantCredit(player->uid, "connect", "first", Rules::kSocialConnectReward)
                ? Rules::kSocialConnectReward
                : 0;
        Send(res, OkReply({{"chips", player->chips}, {"reward", reward}}));
    });

    // Configuration tables.
    // The lobby's gift packs end at times of the server's clock; the rest of the table is fixed.
    server.Get("/api/lobby",
               [&store, lobby = LobbyTable(lobby_)](const httplib::Request&, httplib::Response& res) {
                   ojson data = lobby;
                   data["gifts_config"] = GiftsTable(store.Now());
                   Send(res, OkReply(std::move(data)));
               });
    const auto refresh = [](ojson (*table)()) {
        return [table](const httplib::Request& req, httplib::Response& res) {
            Send(res, OkReply(Refresh(table(), req.get_param_value("clientVer"))));
        };
    };
    server.Get("/api/levelCfg", refresh(&LevelTable));
    server.Get("/api/idleCoinBonusCfg", refresh(&OnlineBonusTable));
    server.Get("/api/spinWheelCfg", refresh(&WheelTable));
    server.Get("/api/vipconf", refresh(&VipTable));
    server.Get("/vip/", [page = VipPageHtml(VipTable())](const httplib::Request&, httplib::Response& res) {
        res.set_content(page, "text/html; charset=utf-8");
    });
    server.Get("/api/task_purchase_cfg", [&store](const httplib::Request&, httplib::Response& res) {
        Send(res, OkReply(TaskPurchaseConfig(store.Now())));
    });
    server.Get("/api/daily7",
               [](const httplib::Request&, httplib::Response& res) { Send(res, OkReply(Daily7Table())); });

    // Rewards.
    PostForm(server, "/api/chips/getfree", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        bool tooEarly = false;
        const auto chips =
            store.ClaimFree(player->uid, Rules::kFreeChipsAmount, Rules::kFreeChipsIntervalMin, &tooEarly);
        if (tooEarly) {
            Send(res, ErrorReply(ApiCode::kTooEarly, "free chips are not ready yet"));
        } else if (!chips) {
            Send(res, ErrorReply(ApiCode::kStorage, "claim failed"));
        } else {
            Send(res, OkReply({{"chips", *chips}}));
        }
    });

    const auto idleBonus = [](const Player& p, int64_t now) {
        const int64_t duration = std::clamp<int64_t>(now - p.idleSince, 0, Rules::kIdleBonusMaxSeconds);
        const int level = VipLevelOf(p.vipPoints);
        const int64_t cap = IdleBonusCap(level);
        return std::pair{duration, cap * duration / Rules::kIdleBonusMaxSeconds};
    };
    PostForm(server, "/api/idleCoinBonusView",
             [&store, idleBonus](const httplib::Request& req, httplib::Response& res) {
                 const auto player = Session(store, req, res);
                 if (!player) return;
                 const auto [duration, bonus] = idleBonus(*player, store.Now());
                 Send(res, OkReply({{"vipLevel", VipLevelOf(player->vipPoints)},
                                    {"duration", duration},
                                    {"bonus", bonus}}));
             });
    PostForm(server, "/api/idleCoinBonusReceive",
             [&store, idleBonus](const httplib::Request& req, httplib::Response& res) {
                 const auto player = Session(store, req, res);
                 if (!player) return;
                 const auto paid = store.ClaimIdleBonus(
                     player->uid, [&](const Player& p) { return idleBonus(p, store.Now()).second; });
                 if (!paid) {
                     Send(res, ErrorReply(ApiCode::kStorage, "claim failed"));
                     return;
                 }
                 const auto [bonus, chips] = *paid;
                 Send(res, OkReply({{"receiveSuccess", bonus > 0 ? 1 : 0},
                                    {"receiveBonus", bonus},
                                    {"receiveBonusTotal", bonus},
                                    {"chips", chips}}));
             });

    // The gift code is compared here, never in the client; an account redeems a code once.
    PostForm(server, "/api/giftcode",
             [&store, code = giftCode_](const httplib::Request& req, httplib::Response& res) {
                 const auto player = Session(store, req, res);
                 if (!player) return;
                 const std::string entered = req.get_param_value("code");
                 if (entered.empty() || entered.size() > Rules::kMaxGiftCodeBytes || entered != code) {
                     Engine::Log::Warning("gift code from uid " + player->uidText() +
                                          " refused: not the gift code");
                     Send(res, ErrorReply(ApiCode::kRefused, "unknown gift code"));
                     return;
                 }
                 switch (store.RedeemGiftCode(player->uid, entered, Rules::kGiftCodeChips)) {
                     case GiftCodeStatus::Paid:
                         AddGiftCodeMessage(store, player->uid, entered);
                         Send(res, OkReply({{"paid", 1}, {"amount", Rules::kGiftCodeChips}}));
                         return;
                     case GiftCodeStatus::AlreadyUsed:
                         Send(res, OkReply({{"paid", 0}, {"amount", 0}}));
                         return;
                     default:
                         Send(res, ErrorReply(ApiCode::kStorage, "gift code failed"));
                         return;
                 }
             });

    // Shop, purchases, VIP.
    server.Get("/api/shop", [&store](const httplib::Request&, httplib::Response& res) {
        ojson shop = ShopTable();
        shop["promos"] = PromosTable(store.Now());
        Send(res, OkReply(std::move(shop)));
    });
    server.Get(R"(/api/shop/special/.*)", [&store](const httplib::Request& req, httplib::Response& res) {
        // The special offer of the offer dialog: the first one running, with its end in UTC.
        if (!Session(store, req, res)) return;
        const ojson promos = PromosTable(store.Now());
        if (promos.empty()) {
            Send(res, OkReply());
            return;
        }
        const ojson& first = promos.begin().value();
        ojson offer = first;
        offer.erase("expireTimeS");
        offer["expireTime"] = UtcRoundTrip(store.Now() + first["expireTimeS"].get<int64_t>());
        Send(res, OkReply(std::move(offer)));
    });
    PostForm(server, "/api/shop/verify", [this, &store](const httplib::Request& req, httplib::Response& res) {
        // The player is the session's, never a form field. Only a receipt the store's verifier
        // accepts pays: the pack of the server's own table with the VIP extra of the buyer's
        // level, and its VIP points, once per store transaction. Any other proof is kept, pays
        // nothing and is refused, so the client drops it.
        const auto player = Session(store, req, res);
        if (!player) return;
        const std::string type = req.get_param_value("type");
        const std::string purchase = req.get_param_value("purchase");
        const std::string signature = req.get_param_value("signature");
        if (purchase.empty()) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "missing purchase"));
            return;
        }
        const auto receipt = verifier_ ? verifier_(type, purchase, signature) : std::nullopt;
        if (!receipt || PackChips(receipt->productId) <= 0) {
            Engine::Log::Warning("purchase proof of uid " + player->uidText() +
                                 " not verified: pays nothing");
            store.AddPurchaseProof(player->uid, type + ";" + purchase + ";" + signature, nullptr);
            Send(res, ErrorReply(ApiCode::kRefused, "receipt not verified"));
            return;
        }
        // A gift or special offer pays its own coins, without VIP extra or points, at most its
        // maxBuy times; one this server does not run (or of another product) pays the plain pack.
        std::optional<OfferTerms> terms;
        if (!receipt->offer.empty()) {
            terms = OfferTermsOf(receipt->offer, receipt->productId, store.Now());
            if (!terms)
                Engine::Log::Warning("purchase of uid " + player->uidText() + " names no running offer " +
                                     receipt->offer + ": paid as its pack");
        }
        const OfferLimit limit{terms ? terms->ref : "", terms ? terms->maxBuy : 0};
        const auto paid = store.PayVerifiedPurchase(
            player->uid, receipt->transactionId,
            [&](const Player& p) {
                if (terms) return VerifiedPack{terms->chips, 0, 0, PackCents(receipt->productId)};
                const int64_t chips = PackChipsWithVipExtra(receipt->productId, p.vipPoints);
                return VerifiedPack{chips, chips - PackChips(receipt->productId),
                                    PackVipPoints(receipt->productId), PackCents(receipt->productId)};
            },
            terms ? &limit : nullptr);
        if (paid.status == PurchaseStatus::OverLimit) {
            Engine::Log::Warning("purchase of uid " + player->uidText() + " past the limit of " + limit.ref +
                                 ": refused, nothing paid");
            Send(res, ErrorReply(ApiCode::kRefused, "offer bought up"));
            return;
        }
        if (paid.status == PurchaseStatus::StorageError || paid.status == PurchaseStatus::UnknownPlayer) {
            Send(res, ErrorReply(ApiCode::kStorage, "purchase could not be stored"));
            return;
        }
        if (paid.status == PurchaseStatus::OtherPlayer) {
            Engine::Log::Warning("purchase proof of uid " + player->uidText() +
                                 " names another player's transaction: refused");
            Send(res, ErrorReply(ApiCode::kRefused, "transaction belongs to another player"));
            return;
        }
        const bool repeat = paid.status == PurchaseStatus::AlreadyPaid;
        Send(res, OkReply({{"productId", receipt->productId},
                           {"transactionId", receipt->transactionId},
                           {"credit", repeat ? 0 : paid.packChips},
                           {"vipExtra", repeat ? 0 : paid.vipExtra},
                           {"repeat", repeat ? 1 : 0},
                           {"chips", paid.chips},
                           {"vipPoints", paid.vipPoints}}));
    });
    server.Get(R"(/api/shop/checkclaimfbpay/(\d{1,19}))",
               [&store](const httplib::Request& req, httplib::Response& res) {
                   if (Session(store, req, res)) Send(res, OkReply({{"result", 0}}));
               });
    PostForm(server, "/api/pushid", [&store](const httplib::Request& req, httplib::Response& res) {
        // The device's push id for the player of the session (a "uid" field is not taken).
        const auto player = Session(store, req, res);
        if (!player) return;
        const std::string pid = req.get_param_value("pid");
        if (pid.empty() || pid.size() > kMaxIdBytes) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "bad pid"));
            return;
        }
        if (!store.SetPushId(player->uid, pid)) {
            Send(res, ErrorReply(ApiCode::kStorage, "push id not stored"));
            return;
        }
        Send(res, OkReply());
    });
    PostForm(server, "/api/user/updvip", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        const auto pts = ParseInt(req.get_param_value("pts"));
        if (!pts || *pts < 0 || *pts > INT32_MAX) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "bad pts"));
            return;
        }
        // The client sends its total; only verified purchases give points, so the stored total
        // is the answer and the report changes nothing.
        if (*pts > player->vipPoints)
            Engine::Log::Warning("VIP points of uid " + player->uidText() + ": " + std::to_string(*pts) +
                                 " reported, " + std::to_string(player->vipPoints) +
                                 " from verified purchases");
        Send(res, OkReply({{"vipPoints", player->vipPoints}}));
    });
    // The seven-day purchase promotion, counted from the session player's verified purchases
    // (a form's "uid" names nobody here).
    PostForm(server, "/api/task_purchase_progress",
             [&store](const httplib::Request& req, httplib::Response& res) {
                 const auto player = Session(store, req, res);
                 if (!player) return;
                 const int64_t week = TaskWeekStart(store.Now());
                 const auto cents = store.PurchaseCentsByDay(player->uid, week, kTaskDays);
                 const auto refs = store.GrantRefs(player->uid, kTaskGrantKind);
                 const int today = static_cast<int>(store.Now() / 86400 - week);
                 Send(res, OkReply(TaskPurchaseProgress(cents, today, week, {refs.begin(), refs.end()})));
             });
    PostForm(
        server, "/api/task_purchase_recv", [&store](const httplib::Request& req, httplib::Response& res) {
            const auto player = Session(store, req, res);
            if (!player) return;
            const auto task = ParseTaskIds(req.get_param_value("task_ids"));
            if (!task) {
                Send(res, ErrorReply(ApiCode::kBadRequest, "bad task_ids"));
                return;
            }
            // Plain names, not a structured binding: the check below captures them.
            const auto track = task->first;
            const auto day = task->second;
            const int64_t week = TaskWeekStart(store.Now());
            const int today = static_cast<int>(store.Now() / 86400 - week);
            const TaskTrack& rule = TaskTracks()[static_cast<size_t>(track)];
            const auto paid = store.PayTaskReward(player->uid, kTaskGrantKind, TaskGrantRef(week, track, day),
                                                  week, kTaskDays, [&](const std::vector<int64_t>& cents) {
                                                      return TaskReachedDays(rule, cents, today) > day
                                                                 ? rule.bonus[static_cast<size_t>(day)]
                                                                 : 0;
                                                  });
            switch (paid.status) {
                case TaskClaimStatus::Paid:
                    Engine::Log::Info("seven-day reward uid " + player->uidText() + " track " +
                                      std::to_string(track) + " day " + std::to_string(day) + " paid " +
                                      std::to_string(paid.bonus) + " balance " + std::to_string(paid.chips));
                    Send(res, OkReply({{"bonus", paid.bonus}, {"chips", paid.chips}}));
                    return;
                case TaskClaimStatus::AlreadyClaimed:
                    Send(res, ErrorReply(ApiCode::kRefused, "day already claimed"));
                    return;
                case TaskClaimStatus::NotReached:
                    Send(res, ErrorReply(ApiCode::kRefused, "day not reached"));
                    return;
                case TaskClaimStatus::UnknownPlayer:
                    Send(res, ErrorReply(ApiCode::kBadSession, "unknown player"));
                    return;
                default:
                    Send(res, ErrorReply(ApiCode::kStorage, "reward could not be paid"));
                    return;
            }
        });

    // Social, ranks, profile.
    server.Get("/api/weeklyRank", [&store](const httplib::Request&, httplib::Response& res) {
        Send(res, OkReply({{"items", RankItems(store.TopByChips(Rules::kRankRows), "chips")}}));
    });
    server.Get("/api/monthlyRank", [&store](const httplib::Request&, httplib::Response& res) {
        Send(res, OkReply({{"items", RankItems(store.TopByChips(Rules::kRankRows), "chips")}}));
    });
    server.Get("/api/vipPointsRank", [&store](const httplib::Request&, httplib::Response& res) {
        Send(res, OkReply({{"items", RankItems(store.TopByVipPoints(Rules::kRankRows), "vipPoints")}}));
    });
    server.Get("/api/dailyWinRank", [&store](const httplib::Request&, httplib::Response& res) {
        ojson items = ojson::array();
        for (const auto& r : store.TopDailyWins(Rules::kRankRows))
            items.push_back(
                {{"userId", r.uid}, {"dailyWins", r.value}, {"nickname", r.nick}, {"picID", r.picId}});
        Send(res, OkReply(std::move(items)));
    });
    PostForm(server, "/api/user/setprofile", [&store](const httplib::Request& req, httplib::Response& res) {
        const auto player = Session(store, req, res);
        if (!player) return;
        // Each field is trimmed; a field left out or blank keeps what is stored, one that is
        // there but wrong refuses the whole change.
        const auto field = [&req](const char* key) { return TrimBlanks(req.get_param_value(key)); };
        const auto number = [&](const char* key, int64_t stored, int64_t most) -> std::optional<int64_t> {
            const std::string text = field(key);
            if (text.empty()) return stored;
            const auto value = ParseInt(text);
            if (!value || *value < 0 || *value > most) return std::nullopt;
            return value;
        };
        const auto picId = number("picID", player->picId, 999);
        const auto age = number("age", player->age, 150);
        std::string gender = field("gender");
        if (gender.empty()) gender = player->gender;
        const bool genderKnown = gender.empty() || gender == "MALE" || gender == "FEMALE" || gender == "none";
        std::string name = field("userName");
        if (name.empty()) name = player->nick;
        std::string mail = field("mail");
        if (!req.has_param("mail")) mail = player->mail;
        if (!picId || !age || !genderKnown || name.size() > 64 || mail.size() > 128) {
            Send(res, ErrorReply(ApiCode::kBadRequest, "bad profile field"));
            return;
        }
        if (!store.SetProfile(player->uid, name, static_cast<int>(*picId), static_cast<int>(*age), gender,
                              mail)) {
            Send(res, ErrorReply(ApiCode::kStorage, "update failed"));
            return;
        }
        Send(res, OkReply());
    });
    // Records of every player of one address count against its hour too.
    const auto addressAllows = [&quota](const httplib::Request& req, httplib::Response& res) {
        if (quota.TakeRecord(req.remote_addr, req.body.size())) return true;
        Send(res, ErrorReply(ApiCode::kTooEarly, "hourly limit of stored records reached for this address"));
        return false;
    };
    PostForm(server, "/api/feedback",
             [&store, addressAllows](const httplib::Request& req, httplib::Response& res) {
                 const auto player = Session(store, req, res);
                 if (!player || !addressAllows(req, res)) return;
                 SendRecordStatus(
                     res, store.AddReport(player->uid, "feedback",
                                          req.get_param_value("name") + ";" + req.get_param_value("mail") +
                                              ";" + req.get_param_value("data")));
             });

    // Usage lines and reports.
    PostForm(server, "/api/user/logstat",
             [&store, addressAllows](const httplib::Request& req, httplib::Response& res) {
                 const auto player = Session(store, req, res);
                 if (!player || !addressAllows(req, res)) return;
                 SendRecordStatus(res, store.AddUsageLine(player->uid, req.get_param_value("data")));
             });
    PostForm(server, "/api/report",
             [&store, addressAllows](const httplib::Request& req, httplib::Response& res) {
                 // Kept only for a player with a session, within the player's daily bounds.
                 const auto player = Session(store, req, res);
                 if (!player) return;
                 const std::string type = req.get_param_value("type");
                 if (type.empty()) {
                     Send(res, ErrorReply(ApiCode::kBadRequest, "missing type"));
                     return;
                 }
                 if (!addressAllows(req, res)) return;
                 SendRecordStatus(res, store.AddReport(player->uid, type, req.get_param_value("data")));
             });

    // Static downloads: file names are rebuilt from the validated parts, never taken from the path.
    const std::string dir = staticDir_;
    const auto serveFile = [](const std::string& path, httplib::Response& res) {
        std::string bytes;
        if (!ReadFile(path, bytes)) {
            res.status = 404;
            res.set_content("not found", "text/plain");
            return;
        }
        res.status = 200;
        res.set_content(std::move(bytes), "application/octet-stream");
    };
    server.Get(R"(/static/gd/(s[1-9]|s10)_(\d{1,9}))",
               [dir, serveFile](const httplib::Request& req, httplib::Response& res) {
                   serveFile(dir + "/gd/" + req.matches[1].str() + "_" + req.matches[2].str(), res);
               });
    const std::string gabPattern = std::string(R"(/static/gab_android/(s[1-9]|s10)_(\d{1,9}))") + R"(\.gab)";
    server.Get(gabPattern, [dir, serveFile](const httplib::Request& req, httplib::Response& res) {
        serveFile(
            dir + "/gab_android/" + req.matches[1].str() + "_" + req.matches[2].str() + kAssetBundleExtension,
            res);
    });
    server.Get(R"(/static/face/([A-Za-z0-9_-]{1,64}\.(png|jpg)))",
               [dir, serveFile](const httplib::Request& req, httplib::Response& res) {
                   serveFile(dir + "/face/" + req.matches[1].str(), res);
               });
}

namespace HttpForms {

void Post(httplib::Server& server, const std::string& path,
          std::function<void(const httplib::Request&, httplib::Response&)> handler) {
    PostForm(server, path, std::move(handler));
}

std::optional<Player> Session(PlayerStore& store, const httplib::Request& req, httplib::Response& res) {
    return ::Devserver::Session(store, req, res);
}

void Send(httplib::Response& res, const std::string& body) {
    ::Devserver::Send(res, body);
}

}  // namespace HttpForms

}  // namespace Devserver

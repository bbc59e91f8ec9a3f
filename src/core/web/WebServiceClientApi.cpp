// The endpoint operations of WebServiceClient: configuration tables, rewards, social, ranks,
// profile, usage lines and reports. The shop's are in WebServiceClientApiShop.cpp, the static
// downloads in WebServiceClientApiDownloads.cpp.
#include "core/util/JsonValue.h"
#include "core/web/WebLocalData.h"
#include "core/web/WebServiceClient.h"
#include "core/web/WebServiceClientApiDetail.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

using namespace WebServiceApiDetail;

namespace {

// A fixed wait between attempts, unlike the growing waits of the lobby and wheel chains.
constexpr float kVipRetrySeconds = 1.0f;

// Read when the request is built, so the server gets the count of that moment; with no local data
// set it is "0".
std::string ChipText() {
    return std::to_string(WebLocalData().Chips());
}

}  // namespace

// Built anew for each request, so a call made after the login carries the new ids. Without player
// data the map is empty and the request goes out with no cookie from here.
HeaderMap WebServiceClient::SessionCookie() const {
    const auto ids = WebLocalData().SessionIds();
    if (!ids) return {};
    return CookieOf(ids->uid, ids->skey);
}

// --- session and configuration tables -------------------------------------------------------

void WebServiceClient::ConnectSocial(std::string uid, std::string skey, std::string fbId, std::string fbToken,
                                     std::function<void(std::optional<ConnectResult>)> callback) {
    // The cookie is made from the ids passed in, not from the stored ones that SessionCookie
    // reads, so the caller decides which player is connected.
    FormFields fields = {{"fbId", std::move(fbId)}, {"fbToken", std::move(fbToken)}};
    StartCoroutine(PostForText(URLs::getFullURL(URLs::CONNECT_URL), std::move(fields), CookieOf(uid, skey),
                               HTTP_TIMEOUT,
                               RecordReply<ConnectResult>("connectsocial err ", std::move(callback),
                                                          parseConnectResFromHTTPResponse)));
}

void WebServiceClient::GetLobby(std::function<void(std::optional<LobbyData>)> callback) {
    // The version goes as a query parameter, so the address ends in "/api/lobby?&ver=3.1.9".
    FormFields query = {{"ver", URLs::CUR_VER}};
    StartCoroutine(GetForText(
        URLs::getFullURL(URLs::LOBBY_URL), std::move(query), std::nullopt, HTTP_TIMEOUT,
        [this, cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                         const std::optional<HeaderMap>&) {
            if (!error.empty() || !text) {
                Engine::Log::Error("get lobby err " + error);
                // The caller hears of the failure before a repeat is planned, and this is its only
                // call: the repeat brings its own callback.
                if (cb) cb(std::nullopt);
                // Schedule may give no wait, and then nothing is started, which keeps several
                // failed callers down to one chain. With its limits of 0.5 and 30 s, the waits run
                // 0.5, 1, 2, 4, 8, 16 and then 30 s.
                if (const auto wait = lobbyRetry_.Schedule()) {
                    StartCoroutine(DelayAction(*wait, [this] {
                        // Comes before the repeat, so that the chain knows this wait is over when
                        // the repeat fails in turn and asks for the next one.
                        lobbyRetry_.Fired();
                        RepeatLobbyRequest();
                    }));
                }
                return;
            }
            // Any reply that arrives ends the chain, even one parseLobbyData cannot read: that
            // gives the caller null but starts no repeat.
            lobbyRetry_.Succeeded();
            if (cb) cb(parseLobbyData(*text));
        }));
}

// Goes through GetLobby again, so a further failure plans the next repeat there and nothing has to
// loop here.
void WebServiceClient::RepeatLobbyRequest() {
    GetLobby([](std::optional<LobbyData> lobby) {
        if (!lobby) Engine::Log::Info("get lobby failed retry");
    });
}

void WebServiceClient::Start() {
    GetSlotLevelConfig();
}

// Finds the version to ask the server with. The table shipped with the app comes first and
// overwrites the stored copy at each run; the stored copy is consulted only when no built-in table
// loads, and only if longer than 100 characters. A table without a readable version, or no table,
// leaves "0".
void WebServiceClient::GetSlotLevelConfig() {
    std::string version = "0";
    if (const auto builtIn = Engine::Resources::LoadText("Data/level")) {
        WebLocalData().Store(WebTable::Level, *builtIn);
        // Raised with each table handed to the store, so a reader that parsed the earlier one
        // knows to read again.
        ++levelConfigRevision_;
        version = VersionOf(*builtIn).value_or("0");
    } else if (const auto stored = WebLocalData().Stored(WebTable::Level); stored && stored->size() > 100) {
        version = VersionOf(*stored).value_or("0");
    }
    // Set before the request starts, since its completion is what clears the flag; the other way
    // round, an early completion would leave readers waiting.
    levelConfigPending_ = true;
    // An ok without text changes neither table nor revision. A failure keeps the table found
    // above, so readers go on with that one.
    GetLevelConfig(version, [this](bool ok, const std::optional<std::string>& text) {
        // Settled last, after the table is stored: whoever waits reads the stored one.
        if (!ok) {
            Engine::Log::Error("GetSlotLevelConfig err " + text.value_or(""));
        } else if (text) {
            StoreRefreshedData(*text, WebTable::Level);
            ++levelConfigRevision_;
        }
        levelConfigPending_ = false;
    });
}

// The version is appended to the query as written: "12" gives "/api/levelCfg?clientVer=12". It
// passes no log prefix and Channel::None; GetSlotLevelConfig writes its own error line.
void WebServiceClient::GetLevelConfig(std::string version, FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::GET_LEVEL_CFG + version), std::nullopt, std::nullopt,
                              HTTP_TIMEOUT, FlagTextReply("", Channel::None, std::move(callback))));
}

void WebServiceClient::GetOnlineBonusConfig(std::string version, FlagTextCallback callback) {
    StartCoroutine(GetForText(
        URLs::getFullURL(URLs::GET_ONLINE_BONUS_CFG + version), std::nullopt, std::nullopt, HTTP_TIMEOUT,
        FlagTextReply("GetOnlineBonusConfig err ", Channel::Error,
                      [cb = std::move(callback)](bool ok, const std::optional<std::string>& t) {
                          // Stored before the caller hears of it, so a callback that reads the
                          // stored table finds this reply.
                          if (ok && t) StoreRefreshedData(*t, WebTable::OnlineBonus);
                          if (cb) cb(ok, t);
                      })));
}

// Asks with version "0" whatever is stored. A failure does not reach the callback: it is logged
// and the repeat is planned, so a caller must not count on hearing false.
void WebServiceClient::GetWheelGameConfig(FlagTextCallback callback) {
    StartCoroutine(GetForText(
        URLs::getFullURL(std::string(URLs::spinWheel_CFG) + "0"), std::nullopt, std::nullopt, HTTP_TIMEOUT,
        [this, cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                         const std::optional<HeaderMap>&) {
            if (!error.empty() || !text) {
                Engine::Log::Error("GetWheelGameConfig err " + error);
                if (const auto wait = wheelRetry_.Schedule()) {
                    StartCoroutine(DelayAction(*wait, [this] {
                        wheelRetry_.Fired();
                        RepeatWheelRequest();
                    }));
                }
                return;
            }
            wheelRetry_.Succeeded();
            // The caller comes before the store, so its callback has to use the text it is given;
            // the stored table is still the earlier one at that point.
            if (cb) cb(true, text);
            StoreRefreshedData(*text, WebTable::Wheel);
        }));
}

// With a null callback the repeat serves only to refresh the stored table; the caller whose
// request failed is not called by it.
void WebServiceClient::RepeatWheelRequest() {
    GetWheelGameConfig(nullptr);
}

void WebServiceClient::GetDaily7Config(FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::DAILY7_CFG), std::nullopt, std::nullopt, HTTP_TIMEOUT,
                              FlagTextReply("GetDaily7Config err ", Channel::Error, std::move(callback))));
}

// This method stores nothing itself, unlike GetOnlineBonusConfig: a caller that wants the table
// later has to keep the text. The achievement, purchase and seven-day tables are fetched the same
// way.
void WebServiceClient::UpdateVipConfig(std::string version, FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::GET_VIP_CFG + version), std::nullopt, std::nullopt,
                              HTTP_TIMEOUT,
                              FlagTextReply("UpdateVipConfig err ", Channel::Error, std::move(callback))));
}

void WebServiceClient::UpdateAchieve(std::string version, FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::UPDATE_USER_ACHIEVE + version), std::nullopt,
                              std::nullopt, HTTP_TIMEOUT,
                              FlagTextReply("UpdateAchieve err ", Channel::Error, std::move(callback))));
}

void WebServiceClient::GetPurchaseCfg(FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::TASK_PURCHASE_CFG), std::nullopt, std::nullopt,
                              HTTP_TIMEOUT,
                              FlagTextReply("GetPurchaseCfg err ", Channel::Error, std::move(callback))));
}

// --- rewards ------------------------------------------------------------------------------------

void WebServiceClient::ClaimFree(std::string uid, std::string skey,
                                 std::function<void(std::optional<ClaimFreeResult>)> callback) {
    // The form holds one fixed pair and says nothing about the player, who is named by the cookie
    // made from uid and skey.
    FormFields fields = {{"k", "v"}};
    StartCoroutine(PostForText(
        URLs::getFullURL(URLs::CLAIM_FREE_URL), std::move(fields), CookieOf(uid, skey), HTTP_TIMEOUT,
        RecordReply<ClaimFreeResult>("claim free err ", std::move(callback), parseClaimResFromHTTPResponse)));
}

void WebServiceClient::GetIdleCoinBonusView(FlagTextCallback callback) {
    // The request carries the current chip count, so local chips must be up to date before the
    // call. GetIdleCoinBonus sends the same field to a different path.
    FormFields fields = {{"chip", ChipText()}};
    StartCoroutine(PostForText(
        URLs::getFullURL(URLs::idleCoinBonusView), std::move(fields), SessionCookie(), HTTP_TIMEOUT,
        FlagTextReply("GetIdleCoinBonusView err ", Channel::Warning, std::move(callback),
                      /*errorText=*/false)));
}

void WebServiceClient::GetIdleCoinBonus(FlagTextCallback callback) {
    FormFields fields = {{"chip", ChipText()}};
    StartCoroutine(PostForText(URLs::getFullURL(URLs::idleCoinBonusReceive), std::move(fields),
                               SessionCookie(), HTTP_TIMEOUT,
                               FlagTextReply("GetIdleCoinBonus err ", Channel::Warning, std::move(callback),
                                             /*errorText=*/false)));
}

// Gives a record only when every step holds: a readable envelope, code 0, a "data" part and a
// "chips" value that converts to an integer. Code 0 with data {"chips": 500} gives {true, 500}; a
// break at any step gives null, so a caller cannot tell a refusal from a damaged reply except in
// the log.
std::optional<ClaimFreeResult> WebServiceClient::parseClaimResFromHTTPResponse(std::string_view text) {
    // Starts as a failure code, so that a value left unset could not pass for the 0 of success.
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(text, code, message, data)) return std::nullopt;
    if (code != 0) {
        Engine::Log::Error("claim free data failed code " + std::to_string(code) + " msg " +
                           message.value_or(""));
        return std::nullopt;
    }
    if (!data) {
        Engine::Log::Error("no data in claim result");
        return std::nullopt;
    }
    const Json* chips = JsonValue::Member(*data, "chips");
    const auto value = chips ? JsonValue::ToInt64(*chips) : std::nullopt;
    // Tests whether there is a number, not its size: a reply with 0 chips is still a valid claim.
    if (!value) {
        Engine::Log::Error("parse chip from claim res failed " + std::string(text));
        return std::nullopt;
    }
    return ClaimFreeResult{true, *value};
}

// Unlike the claim parser, a refusal still gives a record, with the server's code in retcode and
// its message. Null means only that the envelope could not be read, so callers must look at
// retcode before taking the connection as made.
std::optional<ConnectResult> WebServiceClient::parseConnectResFromHTTPResponse(std::string_view text) {
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(text, code, message, data)) return std::nullopt;
    ConnectResult res;
    res.retcode = code;
    if (code != 0) {
        Engine::Log::Error("connect fb failed code " + std::to_string(code) + " msg " + message.value_or(""));
        res.message = message;
    }
    // The reward is optional and looked for whatever the code was. Only a whole number of 0 or
    // more is taken: 200 is kept, while -5, 2.5 or "200" leave the record's default.
    if (data && data->is_object())
        if (const auto it = data->find("reward"); it != data->end() && it->is_number_integer() && *it >= 0)
            res.reward = it->get<std::int64_t>();
    return res;
}

// --- VIP points ---------------------------------------------------------------------------------

void WebServiceClient::UploadUserVipPts(std::int32_t points) {
    DoUploadUserVipPts(points);
}

// One attempt, which plans the next by calling itself after the wait. The points are captured by
// value, so each repeat sends the same number, while the cookie is read again each time. There is
// no limit on attempts, and separate calls repeat independently of each other.
void WebServiceClient::DoUploadUserVipPts(std::int32_t points) {
    FormFields fields = {{"pts", std::to_string(points)}};
    StartCoroutine(PostForText(
        URLs::getFullURL(URLs::UPLOAD_USER_VIP_PTS), std::move(fields), SessionCookie(), HTTP_TIMEOUT,
        [this, points](const std::string& error, const std::optional<std::string>&,
                       const std::optional<HeaderMap>&) {
            // Only the transport's error decides: any reply that gets through ends the repeats,
            // and its text is not read.
            if (error.empty()) return;
            Engine::Log::Error("UploadUserVipPts err " + error);
            StartCoroutine(DelayAction(kVipRetrySeconds, [this, points] { DoUploadUserVipPts(points); }));
        }));
}

void WebServiceClient::PostHttpRequest(FormFields fields, std::string path, FlagTextCallback callback) {
    // The path goes through getFullURL, so either an API path or a full address will do.
    StartCoroutine(PostForText(URLs::getFullURL(path), std::move(fields), SessionCookie(), HTTP_TIMEOUT,
                               FlagTextReply("PostHttpRequest err ", Channel::Error, std::move(callback))));
}

// --- social, ranks and profile --------------------------------------------------------------

void WebServiceClient::UploadUserAchievement(FormFields fields, FlagCallback callback) {
    // The callback takes a bare bool, so nothing of the reply's text reaches the caller, here and
    // in the invite-code check.
    StartCoroutine(PostForText(URLs::getFullURL(URLs::UPLOAD_USER_ACHIEVE), std::move(fields),
                               SessionCookie(), HTTP_TIMEOUT,
                               FlagReply("UploadUserAchievement err ", Channel::Error, std::move(callback))));
}

void WebServiceClient::CheckInviteCode(FormFields fields, FlagCallback callback) {
    StartCoroutine(PostForText(URLs::getFullURL(URLs::CHK_USER_INVITE_CODE), std::move(fields),
                               SessionCookie(), HTTP_TIMEOUT,
                               FlagReply("CheckInviteCode err ", Channel::Error, std::move(callback))));
}

// The version is joined directly to the address, so the address must end where the value belongs,
// as "/api/dailyWinRank?clientVer=" does.
void WebServiceClient::GetRankDataByUrl(std::string version, std::string address, FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(address + version), std::nullopt, std::nullopt, HTTP_TIMEOUT,
                              RankReply("GetRankDataByUrl err: ", std::nullopt, std::move(callback))));
}

// Names WebTable::WeeklyRank, the one rank table that enum has; the other two rank requests pass
// none in its place.
void WebServiceClient::GetWeeklyRank(std::string version, FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::WEEKLY_RANK_URL + version), std::nullopt, std::nullopt,
                              HTTP_TIMEOUT,
                              RankReply("GetWeeklyRank err: ", WebTable::WeeklyRank, std::move(callback))));
}

void WebServiceClient::GetVipPointsRank(std::string version, FlagTextCallback callback) {
    StartCoroutine(GetForText(URLs::getFullURL(URLs::VIP_POINTS_RANK_URL + version), std::nullopt,
                              std::nullopt, HTTP_TIMEOUT,
                              RankReply("GetVipPointsRank err: ", std::nullopt, std::move(callback))));
}

// Goes through PostHttpRequest to get the reply text, which a FlagCallback alone could not carry,
// and judges it here. The age is sent as the text given, with no check that it is a number.
void WebServiceClient::SetUserProfile(std::int32_t picId, std::string name, std::string mail, std::string age,
                                      std::string gender, FlagCallback callback) {
    FormFields fields = {{"picID", std::to_string(picId)},
                         {"userName", std::move(name)},
                         {"age", std::move(age)},
                         {"mail", std::move(mail)},
                         {"gender", std::move(gender)}};
    PostHttpRequest(std::move(fields), URLs::SET_USER_PROFILE,
                    [cb = std::move(callback)](bool ok, const std::optional<std::string>& text) {
                        Engine::Log::Info(std::string("SetUserProfile succ: ") + (ok ? "True" : "False") +
                                          " result: " + text.value_or(""));
                        // The callback is called only with true. A failed request ends at the log
                        // line above, so a caller must not wait for a false.
                        if (!ok || !text) return;
                        const Json reply = JsonText::Parse(*text);
                        // Looks for the presence of "code" in a JSON object and does not read its
                        // value; the null test comes last, so a caller may pass no callback.
                        if (reply.is_object() && reply.contains("code") && cb) cb(true);
                    });
}

void WebServiceClient::SendFeedback(std::string name, std::string mail, std::string text,
                                    FlagCallback callback) {
    FormFields fields = {{"name", std::move(name)}, {"mail", std::move(mail)}, {"data", std::move(text)}};
    StartCoroutine(PostForText(URLs::getFullURL(URLs::Feedback), std::move(fields), SessionCookie(),
                               HTTP_TIMEOUT,
                               FlagReply("SendFeedback err ", Channel::Warning, std::move(callback))));
}

// The address is used as it stands, not passed through getFullURL, so it must be complete with
// scheme and host. No session cookie is added.
void WebServiceClient::HttpRequestGetText(std::string address, FlagTextCallback callback) {
    StartCoroutine(GetForText(std::move(address), std::nullopt, std::nullopt, HTTP_TIMEOUT,
                              FlagTextReply("HttpRequestGetText err ", Channel::Error, std::move(callback))));
}

// --- usage lines and reports ----------------------------------------------------------------

void WebServiceClient::SendUserAnalysisToServer(std::string line) {
    // Sends the line as a single "data" field with no callback, so the sender does not learn
    // whether it arrived and the line is not kept here for another try.
    UploadUserData({{"data", std::move(line)}}, nullptr);
}

void WebServiceClient::UploadUserData(FormFields fields, FlagCallback callback) {
    // A failure goes to the warning channel, where SendReport uses the error channel for its own;
    // neither repeats the request.
    StartCoroutine(PostForText(URLs::getFullURL(URLs::UPLOAD_USER_DATA), std::move(fields), SessionCookie(),
                               HTTP_TIMEOUT,
                               FlagReply("UploadUserData err ", Channel::Warning, std::move(callback))));
}

void WebServiceClient::SendReport(std::string type, std::string text, FlagCallback callback) {
    FormFields fields = {{"type", std::move(type)}, {"data", std::move(text)}};
    StartCoroutine(PostForText(URLs::getFullURL(URLs::REPORT_URL), std::move(fields), SessionCookie(),
                               HTTP_TIMEOUT,
                               FlagReply("send report err ", Channel::Error, std::move(callback))));
}

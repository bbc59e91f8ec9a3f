// The three calls the session rests on: the version check, the login and the upload of the merged
// chip and experience line, with their reply parsers.
#include <charconv>
#include <fstream>

#include "core/lobby/LoginServices.h"
#include "core/runtime/GameSingleton.h"
#include "core/util/Utilities.h"
#include "core/web/WebLocalData.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Log.h"

namespace {

template <class Service>
Service* FindService(const char* name) {
    if (!Engine::ComponentRegistry::Has(name)) return nullptr;
    return dynamic_cast<Service*>(GameSingleton::GetInstance(name));
}

// The text of a JSON value as the server's replies mean it: a text as written, anything else in
// its JSON form.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : JsonText::Dump(value);
}

std::optional<std::string> MemberText(const Json& dict, const char* key) {
    const auto it = dict.find(key);
    if (it == dict.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Version check

void WebServiceClient::VersionCheck(std::function<void(std::optional<VersionCheckRes>)> callback) {
    FormFields fields = {
        {"deviceType", "android"}, {"channelId", "1000"}, {"platformId", "1"}, {"currentVer", URLs::CUR_VER}};
    StartCoroutine(PostForText(
        URLs::getFullURL(URLs::VER_CHECK_URL), std::move(fields), std::nullopt, HTTP_TIMEOUT,
        [cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                   const std::optional<HeaderMap>&) {
            if (!error.empty()) {
                Engine::Log::Error("check ver POST err " + error);
                cb(std::nullopt);
                return;
            }
            if (!text || text->empty()) {
                Engine::Log::Error("got null res check version");
                cb(std::nullopt);
                return;
            }
            cb(parseVerCheckResFromHTTPResponse(*text));
        }));
}

std::optional<VersionCheckRes> WebServiceClient::parseVerCheckResFromHTTPResponse(std::string_view text) {
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(text, code, message, data)) return std::nullopt;
    if (code != 0) {
        Engine::Log::Error("vercheck failed code " + std::to_string(code) + " msg " + message.value_or(""));
        return std::nullopt;
    }
    VersionCheckRes res;
    if (!data || !data->is_object()) return res;  // nothing to offer
    for (const char* key : {"newVer", "prompt", "force", "uri"}) {
        if (!data->contains(key)) return std::nullopt;
    }
    const std::optional<bool> force = Utilities::parseBoolFromJsonDict(*data, "force");
    if (!force) return std::nullopt;
    res.needPrompt = true;
    res.newVer = MemberText(*data, "newVer");
    res.prompt = MemberText(*data, "prompt");
    res.isForce = *force;
    res.uri = MemberText(*data, "uri");
    return res;
}

// ---------------------------------------------------------------------------------------------
// Login

void WebServiceClient::Login(std::string fbId, std::string fbToken, bool isHuman,
                             std::function<void(std::optional<LoginRes>)> callback) {
    const DeviceInfo& device = GetDeviceInfo();
    FormFields fields;
    if (isHuman) fields.emplace_back("isHuman", "1");
    fields.emplace_back("ver", URLs::CUR_VER);
    fields.emplace_back("deviceType", "android");
    fields.emplace_back("deviceId", device.deviceId);
    fields.emplace_back("deviceModel", device.deviceModel);
    fields.emplace_back("deviceName", device.deviceModel);
    fields.emplace_back("utcOffset",
                        WebServiceEnvelope::FormatUtcOffset(WebServiceEnvelope::LocalUtcOffsetSeconds()));
    if (!fbId.empty() && !fbToken.empty()) {
        fields.emplace_back("fbId", std::move(fbId));
        fields.emplace_back("fbToken", std::move(fbToken));
    }
    const std::string url = URLs::getFullURL(URLs::LOGIN_URL);
    Engine::Log::Info("deviceId : " + device.deviceId + " url: " + url);
    StartCoroutine(PostForText_EX(
        url, std::move(fields), std::nullopt, HTTP_TIMEOUT,
        [cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                   const std::optional<HeaderMap>& cookies) {
            if (!error.empty()) {
                Engine::Log::Error("login POST err " + error);
                // Only a "bad status " error carries the reply: its
                // envelope may hold a code the caller acts on.
                cb(parseLoginResFromHTTPResponse(text, std::nullopt));
                return;
            }
            if (!text || text->empty()) {
                Engine::Log::Error("got null res login");
                cb(std::nullopt);
                return;
            }
            cb(parseLoginResFromHTTPResponse(text, cookies));
        }));
}

std::optional<LoginRes> WebServiceClient::parseLoginResFromHTTPResponse(
    const std::optional<std::string>& text, const std::optional<HeaderMap>& cookies) {
    if (!text) return std::nullopt;
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(*text, code, message, data)) return std::nullopt;

    LoginRes res;
    res.retcode = code;
    if (code != 0) {
        Engine::Log::Error("login failed code " + std::to_string(code) + " msg " + message.value_or(""));
        res.errMessage = message;
        return res;
    }
    UserData user;
    if (!cookies) return std::nullopt;
    const auto uid = cookies->find("uid");
    const auto skey = cookies->find("skey");
    if (uid == cookies->end() || skey == cookies->end()) return std::nullopt;
    res.uid = uid->second;
    res.skey = skey->second;
    user.id = res.uid;
    if (!data || !data->is_object()) {
        Engine::Log::Error("login data null");
        return std::nullopt;
    }
    const Json& d = *data;

    if (auto* achievements = FindService<ILoginAchievements>(LoginServiceNames::ACHIEVEMENTS)) {
        const auto it = d.find("achievements");
        achievements->InitUserAchieves(it != d.end() && it->is_array() ? &*it : nullptr);
    }
    res.vipPoints = Utilities::parseIntFromJsonDict(d, "vipPoints").value_or(0);
    if (auto* vip = FindService<ILoginVipPoints>(LoginServiceNames::VIP)) {
        vip->SetVipPoint(res.vipPoints);
        vip->UpdateVipIndex();
    }
    ILoginInbox* inbox = FindService<ILoginInbox>(LoginServiceNames::INBOX);
    if (inbox != nullptr) {
        const auto it = d.find("inbox");
        const bool isList = it != d.end() && it->is_array();
        inbox->SetServerMessageList(isList ? &*it : nullptr);
        if (isList) inbox->ProcessZephMessage(*it, true);
    }
    IWebLocalData& local = WebLocalData();
    if (const auto it = d.find("inviteCode"); it != d.end()) local.SetInviteCode(TextOf(*it));
    if (const auto it = d.find("inviteBy"); it != d.end()) local.SetInviteBy(TextOf(*it));
    {
        std::int32_t inviter = 0;
        const std::string t = local.InviteBy();
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), inviter);
        if (ec != std::errc() || end != t.data() + t.size()) inviter = 0;
        if (inviter <= 1000) {
            local.SetInviteBy(inbox != nullptr ? inbox->GetInvititionCode().value_or("") : std::string());
        }
    }
    if (const auto it = d.find("shortId"); it != d.end()) user.shortId = TextOf(*it);

    if (!d.contains("chips")) {
        Engine::Log::Error("no chips in login");
        return std::nullopt;
    }
    const std::optional<std::int64_t> chips = Utilities::parseInt64FromJsonDict(d, "chips");
    if (!chips) {
        Engine::Log::Error("no chips in login");
        return std::nullopt;
    }
    user.chips = *chips;
    const std::optional<std::int64_t> exp = Utilities::parseInt64FromJsonDict(d, "exp");
    if (!exp) {
        Engine::Log::Error("no exp in login");
        return std::nullopt;
    }
    user.exp = *exp;
    const auto claim = d.find("lastClaimFreeTime");
    if (claim == d.end() || claim->is_null()) {
        Engine::Log::Error("no claim time in login");
        return std::nullopt;
    }
    {
        std::string parseError;
        const std::optional<DateTime> when = DateTime::Parse(TextOf(*claim), &parseError);
        if (!when) {
            Engine::Log::Error("parse failed :claim time in login " + parseError);
            return std::nullopt;
        }
        user.lastClaimFreeTime = *when;
    }
    if (const auto it = d.find("shieldTime"); it != d.end() && !it->is_null()) {
        std::string parseError;
        const std::optional<DateTime> when = DateTime::Parse(TextOf(*it), &parseError);
        if (when) {
            user.shieldTime = *when;
        } else {
            Engine::Log::Error("parse failed: shieldtime in login " + parseError);
        }
    }
    if (const auto it = d.find("extraConf"); it != d.end() && it->is_object()) user.extraConf = *it;
    res.loginStreakDay = Utilities::parseIntFromJsonDict(d, "loginStreakDay");
    res.isNewUser = Utilities::parseBoolFromJsonDict(d, "isNewUser").value_or(false);
    if (const auto it = d.find("name"); it != d.end()) local.SetNickName(TextOf(*it));
    if (const auto it = d.find("gender"); it != d.end()) local.SetGender(TextOf(*it));
    if (const auto it = d.find("mail"); it != d.end()) local.SetMail(TextOf(*it));
    if (const auto age = Utilities::parseIntFromJsonDict(d, "age")) local.SetAge(*age);
    if (const auto pic = Utilities::parseIntFromJsonDict(d, "picID")) local.SetPicId(*pic);
    res.userData = std::move(user);
    return res;
}

// ---------------------------------------------------------------------------------------------
// Upload of the merged line

void WebServiceClient::UpdateChipExp(std::string uid, std::string skey, std::string plain,
                                     std::function<void(std::optional<UpdateChipExpRes>)> callback) {
    if (uid.empty() || skey.empty()) {
        callback(std::nullopt);
        return;
    }
    HeaderMap headers = {{"Cookie", WebServiceEnvelope::CookieHeader(uid, skey)}};
    FormFields fields = {{"data", encUpdateData(plain, skey)}};
    StartCoroutine(PostForText(
        URLs::getFullURL(URLs::UPDATECHIP_URL), std::move(fields), std::move(headers), HTTP_TIMEOUT,
        [cb = std::move(callback)](const std::string& error, const std::optional<std::string>& text,
                                   const std::optional<HeaderMap>&) {
            if (!error.empty() || !text) {
                cb(std::nullopt);
                return;
            }
            cb(parseUpdateResFromHTTPResponse(*text));
        }));
}

std::optional<UpdateChipExpRes> WebServiceClient::parseUpdateResFromHTTPResponse(std::string_view text) {
    std::int32_t code = -1;
    std::optional<std::string> message;
    std::optional<Json> data;
    if (!parseAPIResult(text, code, message, data)) return std::nullopt;
    if (code != 0) {
        Engine::Log::Error("update chips data failed code " + std::to_string(code) + " msg " +
                           message.value_or(""));
        // A valid refusal, told apart from a failure that says nothing about the line.
        UpdateChipExpRes refused;
        refused.refusedCode = code;
        return refused;
    }
    if (!data) {
        Engine::Log::Error("no data in update result");
        return std::nullopt;
    }
    const Json empty = Json::object();
    const Json& d = data->is_object() ? *data : empty;
    const std::optional<std::int64_t> chips = Utilities::parseInt64FromJsonDict(d, "chips");
    if (!chips) {
        Engine::Log::Error("parse chip from update res failed " + std::string(text));
        return std::nullopt;
    }
    const std::optional<std::int64_t> exp = Utilities::parseInt64FromJsonDict(d, "exp");
    if (!exp) {
        Engine::Log::Error("parse exp from update res failed " + std::string(text));
        return std::nullopt;
    }
    return UpdateChipExpRes{UpdateChipExpResStatus::SUCC, 0, *chips, *exp};
}

// ---------------------------------------------------------------------------------------------
// Device identity sent with the login

namespace {

WebServiceClient::DeviceInfo DefaultDeviceInfo() {
    WebServiceClient::DeviceInfo info;
    std::ifstream machineId("/etc/machine-id");
    std::getline(machineId, info.deviceId);
    if (info.deviceId.empty()) info.deviceId = "unknown-device";
    info.deviceModel = "Linux PC";
    return info;
}

WebServiceClient::DeviceInfo& Device() {
    static WebServiceClient::DeviceInfo info = DefaultDeviceInfo();
    return info;
}

}  // namespace

const WebServiceClient::DeviceInfo& WebServiceClient::GetDeviceInfo() {
    return Device();
}

void WebServiceClient::SetDeviceInfo(DeviceInfo info) {
    Device() = std::move(info);
}

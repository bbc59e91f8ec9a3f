#pragma once
// Client of the game server's HTTP JSON API: a process-wide component reached through Instance().
// Every operation is called on the main thread, starts a routine on this component and returns
// at once; the routine checks its request once per frame and calls back on the main thread.
// Failures reach callers as null results, false or error texts; nothing is thrown.
//
// Files: WebServiceClient.cpp (transport), WebServiceClientSession.cpp (version check, login,
// update upload), WebServiceEnvelope.* (envelope, cookies, scrambling); the endpoint operations
// live in further WebServiceClient*.cpp files.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Bytes.h"
#include "core/Json.h"
#include "core/URLs.h"
#include "core/WebServiceEnvelope.h"
#include "core/WebServiceRecords.h"
#include "platform/engine/Component.h"
#include "platform/http/HttpTypes.h"

namespace Http {
class Client;
}

class WebServiceClient : public Engine::Component {
  public:
    static constexpr float HTTP_TIMEOUT = 12.0f;
    static constexpr float HTTP_BINARY_TIMEOUT = 600.0f;

    // Completion of a text request: the error text (empty on success), the reply text and the
    // response headers (the login gives its cookie map in their place).
    using TextCallback = std::function<void(const std::string& error, const std::optional<std::string>& text,
                                            const std::optional<HeaderMap>& headers)>;
    using BinaryCallback = std::function<void(const std::string& error, const std::optional<Bytes>& bytes,
                                              const std::optional<HeaderMap>& headers)>;
    using ProgressCallback = std::function<void(float)>;

    WebServiceClient();
    ~WebServiceClient() override;

    // The live client, created on first use through the service registry.
    static WebServiceClient* Instance();

    void Awake() override;
    void Update() override;

    // --- transport routines (started on this component by the operations) -----------------
    Engine::Routine PostForText(std::string url, std::optional<FormFields> paramDict,
                                std::optional<HeaderMap> reqHeaders, float timeout, TextCallback callback);
    // The login's request: its exchange runs on a worker thread; reqHeaders is not sent.
    Engine::Routine PostForText_EX(std::string url, std::optional<FormFields> paramDict,
                                   std::optional<HeaderMap> reqHeaders, float timeout, TextCallback callback);
    Engine::Routine PostBinaryForText(std::string url, Bytes body, std::optional<HeaderMap> reqHeaders,
                                      float timeout, TextCallback callback);
    Engine::Routine GetForText(std::string baseURL, std::optional<FormFields> paramDict,
                               std::optional<HeaderMap> reqHeaders, float timeout, TextCallback callback);
    Engine::Routine GetBinary(std::string baseURL, std::optional<FormFields> paramDict,
                              std::optional<HeaderMap> reqHeaders, float timeout, ProgressCallback onProgress,
                              BinaryCallback onFinish);
    Engine::Routine DelayAction(float delaySeconds, std::function<void()> action);

    static std::string buildHTTPGetURL(std::string_view baseURL, const std::optional<FormFields>& paramDict) {
        return URLs::buildHTTPGetURL(baseURL, paramDict);
    }

    // --- reply envelope and scrambling ---------------------------------------------------------
    static bool parseAPIResult(std::string_view text, std::int32_t& retcode,
                               std::optional<std::string>& message, std::optional<Json>& dataObj) {
        return WebServiceEnvelope::parseAPIResult(text, retcode, message, dataObj);
    }
    static std::string encUpdateData(std::string_view plain, std::string_view key) {
        return WebServiceEnvelope::encUpdateData(plain, key);
    }

    // The device identity the login sends ("deviceId", "deviceModel"); a setting of the app.
    struct DeviceInfo {
        std::string deviceId;
        std::string deviceModel;
    };
    static const DeviceInfo& GetDeviceInfo();
    static void SetDeviceInfo(DeviceInfo info);

    // --- session calls -------------------------------------------------------------------------
    void VersionCheck(std::function<void(std::optional<VersionCheckRes>)> callback);
    void Login(std::string fbId, std::string fbToken, bool isHuman,
               std::function<void(std::optional<LoginRes>)> callback);
    void UpdateChipExp(std::string uid, std::string skey, std::string plain,
                       std::function<void(std::optional<UpdateChipExpRes>)> callback);

    static std::optional<VersionCheckRes> parseVerCheckResFromHTTPResponse(std::string_view text);
    static std::optional<LoginRes> parseLoginResFromHTTPResponse(const std::optional<std::string>& text,
                                                                 const std::optional<HeaderMap>& cookies);
    static std::optional<UpdateChipExpRes> parseUpdateResFromHTTPResponse(std::string_view text);

  private:
    // Runs one exchange, checking it once per frame against the game clock; onDone gets the
    // response, or null when the time-out passed first.
    Engine::Routine RunRequest(Http::Request request, bool onWorker, float timeout,
                               ProgressCallback onProgress,
                               std::function<void(const Http::Response*)> onDone);
    static void CompleteText(const Http::Response* response, const TextCallback& callback);

    // The live client: set when it wakes, cleared when it goes.
    static inline WebServiceClient* _ins = nullptr;
    std::unique_ptr<Http::Client> http_;
};

/*
 * Runs the start-up scene from the first table requests to the next scene load. Awake builds the
 * services and the gates, Start opens the gate run, and Update ticks it until it reports that the
 * login buttons may be shown. Both login buttons end in StartLogin, whose callback either calls
 * LoadNextLevel or gives the buttons back. Replies arrive later through lambdas, so those that
 * touch the controller hold a weak reference to alive_ and do nothing once it has expired.
 * LoadNextLevel relies on what the login left in the data agent and in _newUserFlags, so it must
 * follow a successful login.
 */
#include "lobby/LoadingSceneCtrl.h"

#include "core/facades/ZephSocialKitFacebook.h"
#include "core/store/DataStoreAgent.h"
#include "core/store/LocalStorageHelper.h"
#include "core/store/StoreKeys.h"
#include "core/util/DateTime.h"
#include "core/util/Utilities.h"
#include "core/web/URLs.h"
#include "core/web/WebServiceClient.h"
#include "lobby/DailyConfig.h"
#include "lobby/StartupLogin.h"
#include "net/StarmoorCasinoSDK.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"

namespace {

constexpr const char* kLoginFailed = "Login Failed!";
constexpr const char* kFacebookFailed = "Connect to Facebook Failed !";
constexpr float kPromoFallbackHours = 0.1f;

// Null when the root, the child or the component is missing, so callers test the result instead of
// assuming the scene carries the widget.
template <class T>
T* Widget(Engine::GameObject* root, std::string_view path) {
    Engine::GameObject* child = root ? root->FindChild(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

void SetShown(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* child = root ? root->FindChild(path) : nullptr) child->SetActive(shown);
}

// Both parameters are taken by value because they must live in the coroutine's frame: the caller's
// own action is gone by the time the wait ends.
Engine::Routine After(float seconds, std::function<void()> action) {
    co_await Engine::WaitForSeconds(seconds);
    action();
}

// The start-up tables through the web client and the data agent.
class LiveStartupServices final : public IStartupServices {
  public:
    explicit LiveStartupServices(LoadingSceneCtrl& owner) : owner_(owner) {}

    void GetLobby(std::function<void(std::optional<LobbyData>)> callback) override {
        if (WebServiceClient* web = WebServiceClient::Instance()) web->GetLobby(std::move(callback));
    }
    void VersionCheck(std::function<void(std::optional<VersionCheckRes>)> callback) override {
        if (WebServiceClient* web = WebServiceClient::Instance()) web->VersionCheck(std::move(callback));
    }
    void GetDaily7Config(TextReply callback) override {
        if (WebServiceClient* web = WebServiceClient::Instance()) web->GetDaily7Config(std::move(callback));
    }
    // Neither answer is passed back to the gates, so these tables do not report to them from here.
    void RequestOtherTables() override {
        WebServiceClient* web = WebServiceClient::Instance();
        if (!web) return;
        web->GetRankDataByUrl("0", URLs::WEEKLY_RANK_URL,
                              [](bool ok, const std::optional<std::string>& text) {
                                  // A failed or empty reply is not written, so the weekly ranking
                                  // saved earlier stays in place.
                                  if (ok && text && !text->empty())
                                      LocalStorageHelper::UpdateConf(StoreKeys::MISC_KEY_WEEKLY_RANK, *text);
                              });
        web->GetWheelGameConfig([](bool, const std::optional<std::string>&) {});
    }
    void StoreLobby(const LobbyData& lobby) override {
        DataStoreAgent* agent = DataStoreAgent::Instance();
        if (!agent) return;
        agent->UpdateLobbyData(lobby);
        // The lobby data is stored before this test, so a lobby without a picture is still kept
        // and only the background is skipped.
        if (!lobby.bgURL || lobby.bgURL->empty()) return;
        const std::weak_ptr<bool> alive = alive_;
        Engine::GameObject* root = owner_.gameObject();
        agent->FetchPictureWithCache(*lobby.bgURL, [alive, root](const std::optional<Bytes>& png) {
            // The picture can arrive after the scene is gone. The token dies with these services,
            // which the controller owns, so root is not touched after that.
            if (alive.expired()) return;
            if (!png) {
                Engine::Log::Info("fetch bg pic err");
                return;
            }
            if (UI::UITexture* tex = Widget<UI::UITexture>(root, "bgTex")) {
                tex->SetTexture("lobby_bg_url",
                                std::make_shared<const std::string>(png->begin(), png->end()));
                // Awake hid this widget; it is shown only now that it has a picture.
                tex->gameObject()->SetActive(true);
            }
        });
    }
    void ShowVersionDialog(const VersionCheckRes& r) override {
        Utilities::BringVersionCheckDlg(r.newVer.value_or(""), r.prompt.value_or(""), r.isForce,
                                        r.uri.value_or(""));
    }
    void SetDaily7Bonus(std::vector<std::int32_t> amounts) override {
        if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->daily7Bonus = std::move(amounts);
    }
    std::vector<std::int32_t> Daily7Bonus() const override {
        const DataStoreAgent* agent = DataStoreAgent::Instance();
        return agent ? agent->daily7Bonus : std::vector<std::int32_t>{};
    }
    void After(float seconds, std::function<void()> action) override {
        // The leading :: picks the coroutine above, as a plain After here would name this member.
        // The routine belongs to the controller, so StopRoutines also ends delays that are still
        // waiting.
        owner_.StartCoroutine(::After(seconds, std::move(action)));
    }
    // Stops every coroutine of the controller, not just those started through After.
    void StopRoutines() override { owner_.StopAllCoroutines(); }
    void Prompt(const std::string& text) override { owner_.SetPrompt(text, UI::Color::White()); }
    void ErrorPrompt(const std::string& text) override { owner_.SetErrorPrompt(text); }

  private:
    LoadingSceneCtrl& owner_;
    // Holds no useful value; only its lifetime matters, as the weak copies expire when this object
    // is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

// Handlers are registered under strings, so a renamed method must keep the string its sender uses.
LoadingSceneCtrl::LoadingSceneCtrl() {
    RegisterMessage("HandleLaterClick", &LoadingSceneCtrl::HandleLaterClick);
    RegisterMessage("HandleSocialConenctClick", &LoadingSceneCtrl::HandleSocialConenctClick);
    RegisterMessage("OnClickBtnFeedback", &LoadingSceneCtrl::OnClickBtnFeedback);
    RegisterMessage("OnClickBtnFacebook", &LoadingSceneCtrl::OnClickBtnFacebook);
    RegisterMessage("HandleAppleClick", &LoadingSceneCtrl::HandleAppleClick);
}

LoadingSceneCtrl::~LoadingSceneCtrl() = default;

// The gates are built on the services given here, so both are replaced together and any progress
// of earlier gates is lost. That is why this belongs before Start.
void LoadingSceneCtrl::UseServices(std::unique_ptr<IStartupServices> services) {
    services_ = std::move(services);
    gates_ = std::make_unique<StartupGates>(*services_);
}

void LoadingSceneCtrl::Awake() {
    Engine::Application::SetTargetFrameRate(TARGET_FRAME_RATE);
    // Services set beforehand are kept; the live ones are only the default. After this line gates_
    // exists, which Start, Update and PreLogin need.
    if (!services_) UseServices(std::make_unique<LiveStartupServices>(*this));
    promptLabel_ = Widget<UI::UILabel>(gameObject(), "promptLabel");
    connectButton_ = Widget<UI::UIButton>(gameObject(), "btnConnect");
    laterButton_ = Widget<UI::UIButton>(gameObject(), "btnLater");
    if (UI::UILabel* ver = Widget<UI::UILabel>(gameObject(), "verLabel")) ver->SetText(CLIENT_VERSION);
    SetShown(gameObject(), "bgTex", false);
    // Starts the kit early so that a later tap on Connect can find it ready. The result is ignored
    // here, though a failed start still shows the error prompt.
    InitSocialKit([](bool) {});
    // The buttons stay off until the gates finish and LoadingDone turns them on.
    SetButtonsEnabled(false);
}

void LoadingSceneCtrl::Start() {
    if (DataStoreAgent* agent = DataStoreAgent::Instance()) agent->InGameNoviceGiftPopupCnt = 0;
    gates_->Begin(Engine::Time::timeAsDouble());
}

void LoadingSceneCtrl::Update() {
    if (gates_->Tick(Engine::Time::timeAsDouble())) LoadingDone();
}

void LoadingSceneCtrl::PreLogin() {
    gates_->PreLogin(Engine::Time::timeAsDouble());
}

void LoadingSceneCtrl::LoadingDone() {
    const auto fbId = LocalStorageHelper::GetMiscStringConf(StoreKeys::LAST_USER_FB_ID);
    const auto fbToken = ZephSocialKitFacebook::GetStoredAccessToken();
    // Runs when a Facebook id and token are both stored and the mark is not yet 1. Setting the
    // mark to 1 inside makes later launches skip the block, so the count of 3 is not written
    // again.
    if (fbId && !fbId->empty() && fbToken && !fbToken->empty() &&
        LocalStorageHelper::GetMiscIntConf(StoreKeys::MISC_KEY_FIRST_LAUNCH) != 1) {
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_FIRST_LAUNCH, 1);
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_RATE_TIMES, 3);
    }
    SetShown(gameObject(), "loadingCircle", false);
    SetButtonsEnabled(true);
}

// The loading sprite is the inverse of the buttons: shown while they are off, hidden while they
// are on.
void LoadingSceneCtrl::SetButtonsEnabled(bool enabled) {
    if (connectButton_) connectButton_->SetIsEnabled(enabled);
    if (laterButton_) laterButton_->SetIsEnabled(enabled);
    SetShown(gameObject(), "loadingSprite", !enabled);
}

// Calls done at once when there is no kit (false) or it is already initialised (true), otherwise
// when Init answers. Callers must therefore cope with done running before this returns. If the
// controller is destroyed first, done is not called.
void LoadingSceneCtrl::InitSocialKit(std::function<void(bool)> done) {
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    if (!kit) {
        done(false);
        return;
    }
    if (kit->hasInited()) {
        done(true);
        return;
    }
    const std::weak_ptr<bool> alive = alive_;
    kit->Init([this, alive, done = std::move(done)](bool ok) {
        if (alive.expired()) return;
        if (!ok) SetErrorPrompt(kFacebookFailed);
        done(ok);
    });
}

void LoadingSceneCtrl::SetPrompt(const std::string& text, UI::Color color) {
    if (!promptLabel_) return;
    promptLabel_->SetText(text);
    promptLabel_->color = color;
}

void LoadingSceneCtrl::SetErrorPrompt(const std::string& text) {
    SetPrompt(text, UI::Color{1, 0, 0, 1});
}

void LoadingSceneCtrl::HandleLaterClick() {
    // Turned off before the request so a second tap cannot start another login; a failure turns
    // them on again.
    SetButtonsEnabled(false);
    const std::weak_ptr<bool> alive = alive_;
    StartLogin(0, [this, alive](bool ok) {
        if (alive.expired()) return;
        if (ok)
            LoadNextLevel();
        else
            SetButtonsEnabled(true);
    });
}

void LoadingSceneCtrl::HandleSocialConenctClick() {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer("clkBtnFB");
    if (connectButton_) connectButton_->SetIsEnabled(false);
    SetShown(gameObject(), "loadingSprite", true);
    const std::weak_ptr<bool> alive = alive_;
    // The inner Login lambda checks the token again, because the controller can go away between
    // the kit's start and the player's answer.
    InitSocialKit([this, alive](bool ok) {
        if (alive.expired()) return;
        ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
        if (ok && kit) {
            if (kit->hasLoggedIn()) {
                handleSocialLogin();
            } else {
                kit->Login([this, alive](int result) {
                    if (alive.expired()) return;
                    WebServiceClient* web = WebServiceClient::Instance();
                    // A result of 0 is the only success; any other value is reported as a failure
                    // and starts no server login.
                    if (web) web->SendUserAnalysisToServer(result == 0 ? "bindFB_OK" : "bindFB_Fail");
                    if (result == 0) handleSocialLogin();
                });
            }
        }
        // Reached without waiting for the login started above, and also when the kit failed. The
        // scene is checked because a login that was answered at once may already have moved on.
        if (Engine::SceneManager::activeSceneName() == "Loading") {
            if (connectButton_) connectButton_->SetIsEnabled(true);
            SetShown(gameObject(), "loadingSprite", false);
        }
    });
}

void LoadingSceneCtrl::handleSocialLogin() {
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    DataStoreAgent* agent = DataStoreAgent::Instance();
    const auto stored = LocalStorageHelper::GetMiscStringConf(StoreKeys::LAST_USER_FB_ID);
    // When the kit's user is not the one stored last, or there is no kit, the cached data is
    // cleared before the login, so one account's data does not carry over to another.
    if (agent && (!kit || stored != kit->GetMyUid())) agent->ClearCurUserCachedData();
    const std::weak_ptr<bool> alive = alive_;
    StartLogin(1, [this, alive](bool ok) {
        if (alive.expired()) return;
        if (ok)
            LoadNextLevel();
        else
            SetButtonsEnabled(true);
    });
}

// Sends the login and reports through onFinish. useSocial is not part of the request: 0 allows one
// switch to the Facebook login, 1 forbids a further switch and fetches the name and picture after
// success.
void LoadingSceneCtrl::StartLogin(std::int32_t useSocial, std::function<void(bool)> onFinish) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        onFinish(false);
        return;
    }
    ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst();
    std::string fbId, fbToken;
    // Id and token are taken as a pair, both from the kit or both from storage, so they are not
    // mixed between two users. Whatever is missing is sent as an empty string.
    if (kit && kit->GetMyUid()) {
        fbId = *kit->GetMyUid();
        fbToken = kit->getAccessToken().value_or("");
    } else {
        fbId = LocalStorageHelper::GetMiscStringConf(StoreKeys::LAST_USER_FB_ID).value_or("");
        fbToken = ZephSocialKitFacebook::GetStoredAccessToken().value_or("");
    }
    const std::weak_ptr<bool> alive = alive_;
    web->Login(fbId, fbToken, true, [this, alive, useSocial, onFinish](std::optional<LoginRes> reply) {
        if (alive.expired()) return;
        DataStoreAgent* agent = DataStoreAgent::Instance();
        if (!agent) return onFinish(false);
        const std::int32_t result = StartupLogin::ReadReply(reply, *agent);
        // The Facebook road once: a refusal of the Facebook login itself ends as a failure
        // instead of asking again and again.
        if (result == LoginRetcode::USE_FB && useSocial == 0) {
            // This onFinish is not called; handleSocialLogin starts a new StartLogin with its own
            // callback, which ends the attempt.
            handleSocialLogin();
            return;
        }
        if (result != LoginResult::OK) {
            SetErrorPrompt(kLoginFailed);
            onFinish(false);
            return;
        }
        Zeph::Net::StarmoorCasinoSDK::Init();
        // Fills _newUserFlags, which LoadNextLevel reads, so it must run before onFinish(true).
        StartupLogin::TakeSessionMarks(*reply, *agent, _newUserFlags);
        if (useSocial == 1) {
            if (ZephSocialKitFacebook* kit = ZephSocialKitFacebook::Inst()) {
                // onFinish does not wait for these two requests, and they do not capture the
                // controller. The agent is looked up again when the picture arrives, as the next
                // scene may be running by then.
                kit->GetMyName([kit](std::optional<std::string> name) {
                    kit->GetMyPicture([name](SocialTexture picture) {
                        DataStoreAgent* agent = DataStoreAgent::Instance();
                        if (!agent) return;
                        if (picture) agent->UpdateMyHead(*picture);
                        // Only an empty nickname is filled, so a name the player already has wins
                        // over the Facebook one. The user record gets the same name to keep the
                        // two in step.
                        if (agent->nickName.empty() && name) {
                            agent->nickName = *name;
                            if (auto user = agent->GetLocalUserData()) {
                                user->nick = *name;
                                agent->UpdateUserData(*user);
                            }
                        }
                    });
                });
            }
        }
        onFinish(true);
    });
}

bool LoadingSceneCtrl::ResetDailyConfig() {
    return DailyConfig::ResetDailyConfig(DateTime::UtcNow());
}

void LoadingSceneCtrl::LoadNextLevel() {
    DataStoreAgent* agent = DataStoreAgent::Instance();
    if (!agent) return;
    // find is used instead of [] so that a user without an entry counts as not new and no entry is
    // added.
    const auto it = _newUserFlags.find(agent->Uid);
    if (it != _newUserFlags.end() && it->second) {
        LocalStorageHelper::UpdateMiscIntConf(StoreKeys::MISC_KEY_NEW_USER_COINS,
                                              static_cast<std::int32_t>(agent->getUserChip()));
        agent->SetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FREE_CNT, 5);
        agent->SetInterSceneParamInt(StoreKeys::KEY_NEW_USER_FLAG, 1);
    } else {
        // Cleared so that a flag set by an earlier login does not mark this user as new.
        agent->ClearInterSceneParamInt(StoreKeys::KEY_NEW_USER_FLAG);
    }
    // Whatever the reply carries, the day's values are written once per calendar day.
    const bool resetNow = ResetDailyConfig();
    // Uses the stored result because ResetDailyConfig answers true only when it writes; a second
    // call on the same day would give false and could choose another scene.
    const char* next = StartupLogin::NextScene(agent->LoginStreakDay, agent->IsFirstLoadInLaunch, resetNow);
    if (std::string_view(next) == StartupLogin::DAILY_BONUS_SCENE) {
        if (Engine::SceneManager::HasScene(next)) {
            // The expiry is written only on the way to the bonus scene and before it loads, so
            // that scene can read it.
            InitPromoExpireTime();
            Engine::SceneManager::LoadScene(next);
            return;
        }
        Engine::Log::Warning(std::string("no scene ") + next + "; on to the lobby");
    }
    Engine::SceneManager::LoadScene(StartupLogin::LOBBY_SCENE);
}

void LoadingSceneCtrl::InitPromoExpireTime() {
    // No shop data on this client yet: the built-in offer expires a tenth of an hour from now.
    const DateTime expiry =
        DateTime::UtcNow().AddSeconds(static_cast<std::int64_t>(kPromoFallbackHours * 3600));
    LocalStorageHelper::UpdateMiscStringConf(StoreKeys::MISC_KEY_PROMO_EXP_TIME, expiry.ToRoundTripString());
}

void LoadingSceneCtrl::OnClickBtnFeedback() {
    if (WebServiceClient* web = WebServiceClient::Instance())
        web->SendUserAnalysisToServer("feedback loading");
}

void LoadingSceneCtrl::OnClickBtnFacebook() {
    if (WebServiceClient* web = WebServiceClient::Instance()) web->SendUserAnalysisToServer("clkFBPage");
}

// Only logs; no login starts and the buttons keep their state.
void LoadingSceneCtrl::HandleAppleClick() {
    Engine::Log::Info("Errors occurred: Sign in with Apple is not available on this device");
}

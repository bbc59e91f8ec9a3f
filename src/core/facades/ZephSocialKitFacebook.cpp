/*
 * Connects the game to the Facebook client for login, profile data, sharing, invitations, scores
 * and screenshots. Login and Logout queue themselves until the client is initialised, and
 * OnInitComplete then replays them. The player's name, picture and invitable friends are fetched
 * once, parsed through FBUtil and kept in members that answer later calls. Replies can arrive
 * after the component is gone, so reply callbacks that touch its members hold a ComponentRef and
 * test it first. FeedShare and InteractiveInvite can end in chips, added through KitLocalData once
 * errors and cancellations are ruled out.
 */
#include "core/facades/ZephSocialKitFacebook.h"

#include "core/facades/KitLocalData.h"
#include "core/runtime/GameMessageType.h"
#include "core/runtime/GameSingleton.h"
#include "core/ui/UiUtils.h"
#include "core/util/Json.h"
#include "core/util/Utilities.h"
#include "core/web/WebServiceClient.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Routine.h"
#include "platform/events/Messenger.h"
#include "platform/image/Picture.h"
#include "platform/social/ProtectedStore.h"

namespace {

// Chips for each paid recipient of an invitation: three paid recipients bring 600.
constexpr std::int64_t kInviteReward = 200;
constexpr float kToastSeconds = 3.0f;
constexpr float kRewardToastScale = 3.0f;
constexpr const char* kToastName = "LabelGO";

// Parses without exceptions. Text that is not JSON, JSON that is not an object, and an object
// without a usable "cancelled" flag all count as not cancelled.
bool IsCancelled(const std::string& raw) {
    const Json parsed = Json::parse(raw, nullptr, false);
    if (!parsed.is_object()) return false;
    return Utilities::parseBoolFromJsonDict(parsed, "cancelled").value_or(false);
}

// Appends with "&", so the query must already contain a "?" part. "/me?fields=id,name" with
// "zh_CN" becomes "/me?fields=id,name&locale=zh_CN"; an empty locale leaves the query as it was.
std::string WithLocale(std::string query, const std::string& locale) {
    if (!locale.empty()) query += "&locale=" + locale;
    return query;
}

// Declared ahead because GetMyInvitableFriends uses it before its definition further down.
std::string InvitableFriendsQuery(const std::string& locale);

// Runs before each save and each load, so both use the same folder and a load works even when no
// login has happened in this run.
void ProtectedRootForThisRun() {
    Social::ProtectedStore::SetRoot(Engine::Application::persistentDataPath() / "protected");
}

}  // namespace

// Returns the cached component while it is alive. One that is being destroyed is replaced by
// whatever GameSingleton returns, and that becomes the new cached reference.
ZephSocialKitFacebook* ZephSocialKitFacebook::Inst() {
    if (_ins && !_ins->IsDestroying()) return _ins.get();
    _ins = GameSingleton::GetInstance<ZephSocialKitFacebook>("ZephSocialKitFacebook");
    return _ins.get();
}

void ZephSocialKitFacebook::Awake() {
    _ins = this;
    // This value is added to the name and invitable-friends queries. Awake overwrites any Locale
    // set earlier, so a different one has to be set afterwards.
    Locale = "zh_CN";
    pendingOperationsBeforeInitFinished.clear();
}

// Queued operations run before the caller's callback, so a login asked for during start-up has
// already been issued when the callback is told true. The callback runs even if the component has
// gone in the meantime.
void ZephSocialKitFacebook::Init(std::function<void(bool)> callback) {
    Engine::ComponentRef<ZephSocialKitFacebook> self(this);
    Client().Init([self, callback = std::move(callback)] {
        if (self) self->OnInitComplete();
        if (callback) callback(true);
    });
}

void ZephSocialKitFacebook::OnInitComplete() {
    // Taken out first: an operation may itself queue (it will not, the client is ready now).
    auto pending = std::move(pendingOperationsBeforeInitFinished);
    // A moved-from vector is only guaranteed to be valid, not empty, so it is cleared before
    // anything can queue again.
    pendingOperationsBeforeInitFinished.clear();
    // Operations run in the order they were asked for: a Login followed by a Logout is replayed as
    // Login, then Logout.
    for (auto& op : pending)
        op();
}

// Reports 0 for a login that succeeded and -1 for an error or a cancellation. Before
// initialisation the whole call is put off, so the callback waits with it.
void ZephSocialKitFacebook::Login(std::function<void(int)> callback) {
    if (!Client().IsInitialized()) {
        // The callback is moved out when the queued operation runs, so each entry can run only
        // once with its callback intact. Capturing this is enough here because the queue belongs
        // to the component itself.
        pendingOperationsBeforeInitFinished.push_back(
            [this, callback = std::move(callback)]() mutable { Login(std::move(callback)); });
        return;
    }
    // The reply handler does not capture the component: Client() and RememberToken are static, so
    // the token is kept and the callback answered even if the component is gone.
    Client().LogInWithReadPermissions({"public_profile", "email", "user_friends"},
                                      [callback = std::move(callback)](const Social::Result& result) {
                                          // Stays -1 unless the client reports a logged-in user.
                                          // No error together with no login is taken as the player
                                          // cancelling.
                                          int code = -1;
                                          if (result.error) {
                                              Engine::Log::Error("Error Response: " + *result.error);
                                          } else if (Client().IsLoggedIn()) {
                                              if (auto token = Client().CurrentAccessToken())
                                                  RememberToken(token->tokenString);
                                              code = 0;
                                          } else {
                                              Engine::Log::Warning("Login cancelled by Player");
                                          }
                                          if (callback) callback(code);
                                      });
}

void ZephSocialKitFacebook::Logout() {
    if (!Client().IsInitialized()) {
        pendingOperationsBeforeInitFinished.push_back([this] { Logout(); });
        return;
    }
    Client().LogOut();
}

bool ZephSocialKitFacebook::hasInited() const {
    return Client().IsInitialized();
}

bool ZephSocialKitFacebook::hasLoggedIn() const {
    return Client().IsLoggedIn();
}

// Reads the client's live token, so the answer follows login and logout. The copy kept from an
// earlier login comes from GetStoredAccessToken instead.
std::optional<std::string> ZephSocialKitFacebook::getAccessToken() const {
    const auto token = Client().CurrentAccessToken();
    if (!token) return std::nullopt;
    return token->tokenString;
}

std::optional<std::string> ZephSocialKitFacebook::GetMyUid() const {
    const auto token = Client().CurrentAccessToken();
    if (!token) return std::nullopt;
    return token->userId;
}

// A failed save is only logged. The login still reports success, but this token will not be
// available to GetStoredAccessToken.
void ZephSocialKitFacebook::RememberToken(const std::string& token) {
    ProtectedRootForThisRun();
    if (!Social::ProtectedStore::Save(kStoredTokenKey, token))
        Engine::Log::Warning("could not keep the Facebook token in protected storage");
}

std::optional<std::string> ZephSocialKitFacebook::GetStoredAccessToken() {
    ProtectedRootForThisRun();
    return Social::ProtectedStore::Load(kStoredTokenKey);
}

// Answers nullopt when not logged in, on an error, or for a profile without a name. A cached name
// is returned at once, within the call itself, so callers must be ready for the callback to run
// before this method returns.
void ZephSocialKitFacebook::GetMyName(std::function<void(std::optional<std::string>)> callback) {
    // Replacing an empty callback with one that does nothing spares every later path its own null
    // check.
    if (!callback) callback = [](std::optional<std::string>) {};
    if (!Client().IsLoggedIn()) {
        callback(std::nullopt);
        return;
    }
    if (myName) {
        callback(myName);
        return;
    }
    Engine::ComponentRef<ZephSocialKitFacebook> self(this);
    Client().API(WithLocale("/me?fields=id,name", Locale), false, {},
                 [self, callback = std::move(callback)](const Social::Result& result) {
                     if (result.error) {
                         Engine::Log::Error("api fetch profile err " + *result.error);
                         callback(std::nullopt);
                         return;
                     }
                     Engine::Log::Info("got raw profile " + result.rawResult);
                     const auto profile = FBUtil::DeserializeJSONProfile(result.rawResult);
                     const auto name = profile.find("name");
                     // A profile without a name is no answer: the cache stays empty for a retry.
                     if (name == profile.end()) {
                         callback(std::nullopt);
                         return;
                     }
                     // Only the cache needs the component; the caller gets the name whether or not
                     // it still exists.
                     if (self) self->myName = name->second;
                     callback(name->second);
                 });
}

// Works in two steps: a graph call returns JSON holding the picture's address, then
// DownloadPicture fetches the bytes. A failure in either step gives a null texture and leaves the
// cache empty, so the next call tries again.
void ZephSocialKitFacebook::GetMyPicture(std::function<void(SocialTexture)> callback) {
    if (!callback) callback = [](SocialTexture) {};
    if (!Client().IsLoggedIn()) {
        callback(nullptr);
        return;
    }
    if (myHeadTex) {
        callback(myHeadTex);
        return;
    }
    const std::string uid = GetMyUid().value_or("");
    Engine::ComponentRef<ZephSocialKitFacebook> self(this);
    Client().API(FBUtil::GetPictureURL(uid), false, {},
                 [self, uid, callback = std::move(callback)](const Social::Result& result) {
                     if (result.error) {
                         Engine::Log::Error("fetchUrl api call for " + uid + " failed " + *result.error);
                         callback(nullptr);
                         return;
                     }
                     const auto address = FBUtil::DeserializePictureURLString(result.rawResult);
                     // DownloadPicture is a member, so a vanished component ends the fetch here
                     // just as a missing address does.
                     if (!address || !self) {
                         Engine::Log::Error("fetchUrl api call for " + uid + " failed no picture address");
                         callback(nullptr);
                         return;
                     }
                     self->DownloadPicture(*address, callback);
                 });
}

// Expects a callable callback, which GetMyPicture guarantees by substituting an empty one.
void ZephSocialKitFacebook::DownloadPicture(std::string address,
                                            std::function<void(SocialTexture)> callback) {
    WebServiceClient* web = WebServiceClient::Instance();
    if (!web) {
        callback(nullptr);
        return;
    }
    Engine::ComponentRef<ZephSocialKitFacebook> self(this);
    auto done = [self, address, callback](const std::string& error, const std::optional<Bytes>& bytes,
                                          const std::optional<HeaderMap>&) {
        if (!error.empty()) {
            Engine::Log::Error("fetch pic at " + address + " failed " + error);
            callback(nullptr);
            return;
        }
        SocialTexture texture;
        // An empty body is not an error but yields a null texture, which is passed on and not
        // cached. Otherwise the bytes are copied into shared, read-only storage, so the cache and
        // the callers hold the same picture.
        if (bytes && !bytes->empty()) texture = std::make_shared<const Bytes>(*bytes);
        if (texture && self) self->myHeadTex = texture;
        callback(texture);
    };
    // The download runs as a coroutine of the web client, not of this component, which is why the
    // completion handler tests self before writing the cache.
    web->StartCoroutine(web->GetBinary(address, std::nullopt, std::nullopt, kPictureTimeout, nullptr, done));
}

void ZephSocialKitFacebook::FeedShare(GraphCallback callback) {
    KitShareTexts texts = KitLocalData().ShareTexts();
    Social::ShareRequest share;
    share.title = std::move(texts.title);
    share.caption = std::move(texts.caption);
    share.description = std::move(texts.description);
    share.picture = std::move(texts.picture);
    Engine::ComponentRef<ZephSocialKitFacebook> self(this);
    // The reward is handled before the caller hears of the result. The caller's callback runs for
    // errors and cancellations too, and does not wait for the grant.
    Client().FeedShare(share, [self, callback = std::move(callback)](const Social::Result& result) {
        if (self) self->OnFeedShareResult(result);
        if (callback) callback(result);
    });
}

// Pays only when the share has no error, is not cancelled, and grantFeedReward is set and grants a
// positive amount. A grant of 1500 adds 1500 chips, shows them in a label and broadcasts the same
// figure for the cash animation.
void ZephSocialKitFacebook::OnFeedShareResult(const Social::Result& result) {
    if (result.error) {
        Engine::Log::Error("PostTimelineOnClick err " + *result.error);
        return;
    }
    Engine::Log::Info("PostTimelineOnClick: " + result.rawResult);
    if (IsCancelled(result.rawResult)) return;
    if (!grantFeedReward) {
        Engine::Log::Warning("feed post: nothing grants its reward, nothing paid");
        return;
    }
    // The answer may come later, so this handler captures nothing from the component. No value,
    // zero or a negative number pays nothing.
    grantFeedReward([](std::optional<std::int64_t> granted) {
        if (!granted || *granted <= 0) return;
        const std::int64_t reward = *granted;
        KitLocalData().AddChips(reward);
        UiUtils::CreateTextLabel({0, 0, 0},
                                 "Thanks, you are rewarded with " + std::to_string(reward) + " coins.",
                                 kToastSeconds, kToastName, kRewardToastScale);
        Events::Messenger::Broadcast<std::int64_t, float>(GameMessageType::PLUS_MYCASH_ANIMATION_WITH_TIME,
                                                          reward, 3.0f);
    });
}

void ZephSocialKitFacebook::Feed(std::string link, std::string title, std::string desc, std::string caption,
                                 std::function<void(bool)> cb) {
    if (!cb) cb = [](bool) {};
    if (!Client().IsLoggedIn()) {
        cb(false);
        return;
    }
    Social::ShareRequest share;
    // An empty link falls back to the game's own page, built from the configured app id.
    share.link = link.empty() ? "https://apps.facebook.com/games/?app_id=" + Client().settings().appId : link;
    share.title = std::move(title);
    share.caption = std::move(caption);
    share.description = std::move(desc);
    Client().FeedShare(share, [cb](const Social::Result& result) {
        if (result.error) {
            Engine::Log::Error("fb.feed err " + *result.error);
            cb(false);
            return;
        }
        Engine::Log::Info("feed api res " + result.rawResult);
        // Having no error is not enough for true: the reply must also contain a feed id.
        cb(FBUtil::DeserializeJSONFeedId(result.rawResult).has_value());
    });
}

void ZephSocialKitFacebook::SendInvitation(std::vector<std::string> inviteTokens,
                                           std::function<void(int)> cb) {
    if (!cb) cb = [](int) {};
    Social::AppRequestArgs request;
    request.message = INVITE_CONTENT;
    // The count has to be read before the next line moves the tokens away; afterwards the vector's
    // size could no longer be relied on.
    request.maxRecipients = static_cast<int>(inviteTokens.size());
    request.to = std::move(inviteTokens);
    request.title = INVITE_TITLE;
    Client().AppRequest(request, [cb](const Social::Result& result) {
        if (result.error) {
            Engine::Log::Error("send invitation err " + *result.error);
            cb(-1);
            return;
        }
        Engine::Log::Info("send invitation raw res " + result.rawResult);
        cb(0);
    });
}

// Opens a request limited to people who do not have the app, then pays for the recipients within
// the stored allowance. The callback gets -1 for an error or cancellation and 0 otherwise,
// including when nothing was paid.
void ZephSocialKitFacebook::InteractiveInvite(std::function<void(int)> cb) {
    if (!cb) cb = [](int) {};
    Social::AppRequestArgs request;
    request.message = INVITE_CONTENT;
    request.filters = {"app_non_users"};
    request.maxRecipients = MAX_FRINED_FETCHED;
    request.title = INVITE_TITLE;
    Client().AppRequest(request, [cb](const Social::Result& result) {
        if (result.error) {
            Engine::Log::Error("send invitation err " + *result.error);
            cb(-1);
            return;
        }
        if (IsCancelled(result.rawResult)) {
            cb(-1);
            return;
        }
        // Without a stored allowance nothing is paid: the start-up screen writes one each day.
        const std::int32_t allowance = KitLocalData().InviteAllowance().value_or(0);
        // With no allowance left the invitation still counts as sent, but there are no chips, no
        // coin flight and no achievement event.
        if (allowance <= 0) {
            cb(0);
            return;
        }
        const auto recipients = FBUtil::DeserializeRequestToID(result.rawResult);
        const auto n = static_cast<std::int64_t>(recipients.size());
        // With an allowance of 5 and 8 recipients, 5 are paid: the allowance drops to 0 and 1000
        // chips are added. With 3 recipients, 600 chips are added and 2 remain. Since rewarded
        // never exceeds the allowance, the stored value cannot go below zero.
        const std::int64_t rewarded = std::min<std::int64_t>(n, allowance);
        KitLocalData().SetInviteAllowance(static_cast<std::int32_t>(allowance - rewarded));
        const std::int64_t amount = rewarded * kInviteReward;
        KitLocalData().AddChips(amount);
        // A reply without recipients pays 0, so no coins fly. The hook is optional and may be
        // unset.
        if (amount >= 1 && playLobbyCoinFlight) playLobbyCoinFlight();
        // Achievement progress counts all recipients, not just the paid ones: 8 in the example
        // with an allowance of 5.
        Events::Messenger::Broadcast<std::int32_t, std::int64_t>(kAchievementEvent, 0, n);
        cb(0);
    });
}

// Once a reply has been stored, later calls get that list without a new request. Not being logged
// in or a graph error gives nullopt and stores nothing.
void ZephSocialKitFacebook::GetMyInvitableFriends(
    std::function<void(std::optional<std::vector<ZephSocialKitPlayerProfile>>)> cb) {
    if (!cb) cb = [](std::optional<std::vector<ZephSocialKitPlayerProfile>>) {};
    if (!Client().IsLoggedIn()) {
        cb(std::nullopt);
        return;
    }
    if (myInvitableFriends) {
        cb(myInvitableFriends);
        return;
    }
    const std::string query = InvitableFriendsQuery(Locale);
    Engine::ComponentRef<ZephSocialKitFacebook> self(this);
    Client().API(query, false, {}, [self, cb](const Social::Result& result) {
        if (result.error) {
            Engine::Log::Error("fetch friend profile err " + *result.error);
            cb(std::nullopt);
            return;
        }
        Engine::Log::Info("friend raw data " + result.rawResult);
        auto friends = FBUtil::DeserializeJSONFriends(result.rawResult);
        // The cache takes a copy first, because the next line moves the list to the caller.
        if (self) self->myInvitableFriends = friends;
        cb(std::move(friends));
    });
}

void ZephSocialKitFacebook::GetUserFriend(int limit, GraphCallback callback) {
    // The handler wraps the callback so that an empty one is never invoked.
    Client().API("/v2.2/me/friends?fields=id,name,picture&limit=" + std::to_string(limit), false, {},
                 [callback](const Social::Result& r) {
                     if (callback) callback(r);
                 });
}

void ZephSocialKitFacebook::DeleteRequest(const std::string& requestId, GraphCallback callback) {
    // The id forms the path, so an empty one would send the delete to no particular request.
    if (requestId.empty()) {
        Engine::Log::Error("RequestId not valid");
        return;
    }
    // The deletion is expressed by method=delete in the query rather than by a separate kind of
    // call.
    Client().API("v2.2/" + requestId + "?method=delete", false, {}, [callback](const Social::Result& r) {
        if (callback)
            callback(r);
        else
            Engine::Log::Info(r.rawResult);
    });
}

namespace {

// For "zh_CN" this gives
// "/me?fields=invitable_friends.limit(100).fields(name,id,picture)&locale=zh_CN". Both
// invitable-friends methods build their request here.
std::string InvitableFriendsQuery(const std::string& locale) {
    return WithLocale("/me?fields=invitable_friends.limit(" +
                          std::to_string(ZephSocialKitFacebook::MAX_FRINED_FETCHED) +
                          ").fields(name,id,picture)",
                      locale);
}

}  // namespace

// Uses the same query as GetMyInvitableFriends but passes the raw result on, neither parsing nor
// caching it.
void ZephSocialKitFacebook::GetInviteFriend(int /*maxCount*/, GraphCallback cb) {
    if (!Client().IsLoggedIn()) {
        // Builds a result with an error text and an empty reply, so the caller handles a missing
        // login like any graph error.
        if (cb) cb(Social::Result{std::string("not logged in"), {}});
        return;
    }
    Client().API(InvitableFriendsQuery(Locale), false, {}, [cb](const Social::Result& result) {
        if (result.error)
            Engine::Log::Error("fetch friend profile err " + *result.error);
        else
            Engine::Log::Info("friend raw data " + result.rawResult);
        if (cb) cb(result);
    });
}

void ZephSocialKitFacebook::GetScore(GraphCallback callback) {
    if (!Client().IsLoggedIn()) return;
    // Asks for the scores kept under the app's id, whereas SubmitScore writes to the current
    // player's own.
    Client().API("v2.2/" + Client().settings().appId + "/scores", false, {},
                 [callback](const Social::Result& r) {
                     if (callback) callback(r);
                 });
}

void ZephSocialKitFacebook::SubmitScore(std::int64_t Diem, GraphCallback callback) {
    if (!Client().IsLoggedIn()) return;
    // Parameters are text, so the score is sent as decimal digits: 1500 goes out as "1500".
    Client().API("v2.2/me/scores", true, {{"score", std::to_string(Diem)}},
                 [callback](const Social::Result& r) {
                     if (callback) callback(r);
                 });
}

namespace {

constexpr const char* kScreenShotPath = "me/photos";
constexpr const char* kScreenShotFileName = "InteractiveConsole.png";
constexpr const char* kScreenShotMessage = "herp derp.  I did a thing!  Did I do this right?";

// The callbacks are taken by value because the routine suspends at once; references to the
// caller's arguments could be dangling when it resumes.
Engine::Routine ScreenShotRoutine(std::function<void(const std::string&)> callbackSuccess,
                                  std::function<void(const std::string&)> callbackError) {
    // Reading waits for the end of the frame, so the picture is taken after the frame's drawing.
    co_await Engine::WaitForEndOfFrame();
    const auto screen =
        ZephSocialKitFacebook::readScreen ? ZephSocialKitFacebook::readScreen() : std::nullopt;
    // Pixel data must hold exactly three bytes per pixel, since the loop below reads i, i + 1 and
    // i + 2 without further checks. Width and height are widened before multiplying so that the
    // product is not computed as int.
    if (!screen || screen->width <= 0 || screen->height <= 0 ||
        screen->rgb.size() !=
            static_cast<std::size_t>(screen->width) * static_cast<std::size_t>(screen->height) * 3) {
        Engine::Log::Error("ScreenShot: the screen cannot be read");
        co_return;
    }
    Image::Picture picture{screen->width, screen->height, {}};
    picture.rgba.reserve(screen->rgb.size() / 3 * 4);
    // Adds an opaque alpha byte to each pixel: a 2 by 1 screen goes from 6 bytes to 8.
    for (std::size_t i = 0; i < screen->rgb.size(); i += 3)
        picture.rgba.insert(picture.rgba.end(),
                            {screen->rgb[i], screen->rgb[i + 1], screen->rgb[i + 2], 0xFF});
    const auto png = Image::EncodePng(picture);
    if (!png) {
        Engine::Log::Error("ScreenShot: the picture cannot be encoded");
        co_return;
    }
    // The PNG bytes travel in a std::string, which keeps embedded zero bytes because it is built
    // from a range and not from a C string.
    Social::FacebookClient::Instance().API(kScreenShotPath, true,
                                           {{"image", std::string(png->begin(), png->end())},
                                            {"image.filename", kScreenShotFileName},
                                            {"message", kScreenShotMessage}},
                                           [callbackSuccess, callbackError](const Social::Result& r) {
                                               if (r.error) {
                                                   Engine::Log::Info(*r.error);
                                                   return;
                                               }
                                               const auto reply =
                                                   nlohmann::ordered_json::parse(r.rawResult, nullptr, false);
                                               // Malformed JSON is not an object, so it takes the
                                               // error branch with its raw text instead of
                                               // throwing.
                                               if (reply.is_object() && reply.contains("id")) {
                                                   if (callbackSuccess) callbackSuccess(r.rawResult);
                                               } else if (callbackError) {
                                                   callbackError(r.rawResult);
                                               }
                                           });
}

}  // namespace

void ZephSocialKitFacebook::ScreenShot(Engine::Component* behaviour,
                                       std::function<void(const std::string&)> callbackSuccess,
                                       std::function<void(const std::string&)> callbackError) {
    // The routine is started on the caller's component, so without one there is nothing to run it.
    if (!behaviour) return;
    behaviour->StartCoroutine(ScreenShotRoutine(std::move(callbackSuccess), std::move(callbackError)));
}

void ZephSocialKitFacebook::GetUserRequst() {
    // The query carries the token: only the operation's name is logged.
    Engine::Log::Info("GetUserRequst");
    Client().API("/me/apprequests?access_token=" + getAccessToken().value_or(""), false, {}, nullptr);
}

/*
 * Builds one app request from the fixed texts and the player's code, and passes the outcome on as
 * an optional error.
 */
#include "social/OpenInvitation.h"

#include "core/store/DataStoreAgent.h"
#include "platform/social/FacebookClient.h"

namespace OpenInvitation {

void Send(std::function<void(const std::optional<std::string>& error)> done) {
    Social::AppRequestArgs request;
    request.message = kMessage;
    request.maxRecipients = kMaxRecipients;
    const DataStoreAgent* agent = DataStoreAgent::Instance();
    // Code "AB12" is sent as "inviteAB12"; without a data agent only the bare prefix goes out.
    request.data = "invite" + (agent ? agent->inviteCode : std::string());
    request.title = kTitle;
    Social::FacebookClient::Instance().AppRequest(request,
                                                  [done = std::move(done)](const Social::Result& result) {
                                                      if (done) done(result.error);
                                                  });
}

}  // namespace OpenInvitation

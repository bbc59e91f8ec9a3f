/*
 * Forwards each request to the matching dialog: it fetches that dialog's shared instance and shows
 * it, or does nothing when there is none to be had.
 */
#include "social/SocialDialogs.h"

#include "social/FriendsUI.h"
#include "social/LeaderBoardUI.h"
#include "social/MyDetailInfoCtrl.h"
#include "social/SetUserProfileUI.h"
#include "social/SettingUI.h"

void SocialDialogs::ShowMyDetails(bool inGame) {
    MyDetailInfoCtrl* dialog = MyDetailInfoCtrl::Instance();
    if (!dialog) return;
    if (inGame)
        dialog->ShowInGame([] {});
    else
        dialog->Show([] {});
}

bool SocialDialogs::IsMyDetailsShowing() const {
    // hasInstance is asked first, so a mere query calls Instance() only when a dialog already
    // exists.
    return MyDetailInfoCtrl::hasInstance() && MyDetailInfoCtrl::Instance()->IsShowing();
}

void SocialDialogs::ShowSettings() {
    if (SettingUI* dialog = SettingUI::Inst()) dialog->Show();
}

void SocialDialogs::ShowProfileEditor() {
    if (SetUserProfileUI* editor = SetUserProfileUI::Inst()) editor->Show();
}

void SocialDialogs::ShowLeaderBoard() {
    if (LeaderBoardUI* board = LeaderBoardUI::Inst()) board->Show();
}

void SocialDialogs::ShowFriends() {
    if (FriendsUI* dialog = FriendsUI::Inst()) dialog->Show();
}

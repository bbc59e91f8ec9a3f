#pragma once
// Toast labels over every screen: a copy of the UI template "Prefabs/AlertTextMsg" under the
// UI root, whose child "msg" carries the label.
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace UI {
class UILabel;
}

class UiUtils {
  public:
    static constexpr const char* kTemplatePath = "Prefabs/AlertTextMsg";
    static constexpr const char* kLabelChild = "msg";
    static constexpr int kLabelDepth = 10000;

    // Shows `text` and removes the whole toast `during` seconds (game time) later.
    static void CreateTextLabel(Engine::Vector3 position, std::string_view text, float during,
                                std::string_view objectName, float scale);
    // The same without timed removal, named "tips"; the caller removes it. Null when the
    // template's "msg" child has no label (or no toast could be made).
    static UI::UILabel* CreateTipsLabel(Engine::Vector3 position, std::string_view text, float scale);

  private:
    static UI::UILabel* MakeToast(Engine::Vector3 position, std::string_view text,
                                  std::string_view objectName, float scale, float during);
};

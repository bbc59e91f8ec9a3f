#pragma once
// The own seat's phrase button and phrase panel. The button opens the panel; each direct child
// of the panel is one phrase, and a click on it shows and sends that phrase through the table
// view. The panel's close control sits deeper, named by the "closeButton" setting.
#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/GameObject.h"

namespace Zeph::Net {

class BtnPhraseChat : public Engine::Component {
  public:
    const Engine::FieldTable* fieldTable() const override { return &Engine::FieldTable::None(); }
    static constexpr int PLAYER_NUM = 6;

    void Start() override;
    void OnClick();
};
REGISTER_COMPONENT(BtnPhraseChat);

class PhraseChat : public Engine::Component {
  public:
    static constexpr float kDestroySeconds = 1.f;

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }
    void Start() override;
    void ShortWordsOnClick(Engine::GameObject* go);
    void OnClose();

  private:
    std::string closePath_;
};
REGISTER_COMPONENT(PhraseChat);

}  // namespace Zeph::Net

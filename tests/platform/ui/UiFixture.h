#pragma once
// A clean engine world with a 1280 x 720 screen and a UI root at the origin, plus helpers to
// build widget trees in a line.
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Toolkit.h"
#include "support/EngineTest.h"

namespace UiTesting {

class UiFixture : public TestSupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Application::SetScreenSize(1280, 720);
        root_ = Engine::GameObject::Create("UI Root");
        root_->AddComponent<UI::UIRoot>();
    }

    Engine::GameObject* root() const { return root_; }

    static Engine::GameObject* Child(Engine::GameObject* parent, std::string name,
                                     Engine::Vector3 position = {}) {
        auto* o = Engine::GameObject::Create(std::move(name), parent);
        o->transform().SetLocalPosition(position);
        return o;
    }
    template <class W = UI::UISprite>
    static W* AddWidget(Engine::GameObject* o, int width, int height, int depth = 0) {
        auto* w = o->AddComponent<W>();
        w->width = width;
        w->height = height;
        w->depth = depth;
        return w;
    }

  private:
    Engine::GameObject* root_ = nullptr;
};

}  // namespace UiTesting

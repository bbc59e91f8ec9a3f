#pragma once
// A scroll view's bar: `value` is the scroll position (0 start, 1 end) and `barSize` the share
// of the content in view; the foreground is the thumb, placed and sized along the bar.
#include "platform/engine/Fields.h"
#include "platform/ui/UIProgressBar.h"

namespace UI {

class UIScrollBar : public UIProgressBar {
  public:
    float barSize() const { return size_; }
    void SetBarSize(float size);

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  protected:
    void ForceUpdate() override;

  private:
    float size_ = 1;
};
REGISTER_COMPONENT(UIScrollBar);

}  // namespace UI

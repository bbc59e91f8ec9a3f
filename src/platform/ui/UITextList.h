#pragma once
// A scrolling list of text paragraphs shown in a label: the newest lines that fit the label's
// height, `scrollOffset` lines back from the newest. At most `paragraphHistory` paragraphs are
// kept; the oldest go first.
#include <deque>
#include <string>

#include "platform/engine/Fields.h"
#include "platform/ui/UILabel.h"

namespace UI {

class UITextList : public Engine::Component {
  public:
    int paragraphHistory = 100;

    void Add(std::string text);
    void Clear();
    // Moves the view by whole lines (positive: towards older lines), kept within the text.
    void Scroll(int lines);
    int scrollOffset() const { return offset_; }
    const std::deque<std::string>& paragraphs() const { return paragraphs_; }
    // Lines the label can show.
    int visibleLines() const;

    void Awake() override;
    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  private:
    UILabel* Label() const;
    void Rebuild();
    std::deque<std::string> paragraphs_;
    int offset_ = 0;
};
REGISTER_COMPONENT(UITextList);

}  // namespace UI

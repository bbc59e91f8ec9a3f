/*
 * Keeps paragraphs and writes the lines in view to the label on the same object. Add(), Clear(),
 * Scroll() and Awake() all finish in Rebuild(), which splits the text into lines, limits the
 * offset and sets the label.
 */
#include "platform/ui/UITextList.h"

#include <algorithm>
#include <vector>

#include "platform/ui/Settings.h"

namespace UI {

UILabel* UITextList::Label() const {
    return gameObject() ? gameObject()->GetComponent<UILabel>() : nullptr;
}

int UITextList::visibleLines() const {
    const auto* l = Label();
    if (!l || l->lineHeight() <= 0) return 1;
    // The last line needs no spacing below it, so one spacing is added to the height. With a line
    // height of 24 and a spacing of 4, a label of 116 holds 120 / 24 = 5 lines.
    return std::max(1, (l->height + l->spacingY) / l->lineHeight());
}

void UITextList::Add(std::string text) {
    paragraphs_.push_back(std::move(text));
    // At least the newest paragraph stays, even if paragraphHistory is 0 or negative.
    while (static_cast<int>(paragraphs_.size()) > std::max(1, paragraphHistory))
        paragraphs_.pop_front();
    Rebuild();
}

void UITextList::Clear() {
    paragraphs_.clear();
    offset_ = 0;
    Rebuild();
}

void UITextList::Scroll(int lines) {
    // May leave the valid range for a moment; Rebuild() clamps it.
    offset_ += lines;
    Rebuild();
}

void UITextList::Awake() {
    Rebuild();
}

void UITextList::Rebuild() {
    auto* l = Label();
    std::vector<std::string> lines;
    for (const auto& p : paragraphs_) {
        std::size_t start = 0;
        // With <= an empty paragraph still gives one blank line, and "a\n" gives "a" and a blank
        // line.
        while (start <= p.size()) {
            const auto end = std::min(p.find('\n', start), p.size());
            lines.push_back(p.substr(start, end - start));
            start = end + 1;
        }
    }
    const int total = static_cast<int>(lines.size());
    const int shown = std::min(total, visibleLines());
    offset_ = std::clamp(offset_, 0, total - shown);
    if (!l) return;
    std::string text;
    for (int i = total - shown - offset_; i < total - offset_; ++i) {
        if (!text.empty()) text += '\n';
        text += lines[static_cast<std::size_t>(i)];
    }
    l->SetText(std::move(text));
}

const Engine::FieldTable& UITextList::Fields() {
    static const auto table = Engine::FieldTable::Make<UITextList>({
        Engine::Member("paragraphHistory", &UITextList::paragraphHistory),
    });
    return table;
}

}  // namespace UI

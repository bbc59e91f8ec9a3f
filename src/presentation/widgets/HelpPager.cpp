/*
 * Keeps the current page and turns it into a scroll position. Opening and both buttons go through
 * SetPage, which clamps before it stores, so page_ stays in range.
 */
#include "presentation/widgets/HelpPager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/UIScrollView.h"

HelpPager::HelpPager() {
    RegisterMessage("OnNextPage", &HelpPager::OnNextPage);
    RegisterMessage("OnPrevPage", &HelpPager::OnPrevPage);
}

const Engine::FieldTable& HelpPager::Fields() {
    static const auto table = Engine::FieldTable::Make<HelpPager>({
        Engine::Member("scrollView", &HelpPager::scrollView),
        Engine::Member("pageCount", &HelpPager::pageCount),
    });
    return table;
}

void HelpPager::OnEnable() {
    // The window opens on its first page.
    SetPage(0);
}

void HelpPager::SetPage(int page) {
    // A page count of 0 or less is treated as one page, which keeps the clamp's bounds in order.
    const int last = std::max(pageCount, 1) - 1;
    page_ = std::clamp(page, 0, last);
    Engine::GameObject* list = scrollView.get();
    auto* view = list ? list->GetComponent<UI::UIScrollView>() : nullptr;
    if (!view) return;
    // The share of the way to the last page: page 2 of 0 to 4 gives 0.5. A single page avoids
    // dividing by 0.
    view->SetDragAmount(last > 0 ? static_cast<float>(page_) / static_cast<float>(last) : 0.f, 0);
    view->UpdateScrollbars();
}

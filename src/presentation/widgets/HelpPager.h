#pragma once
// Turns the help window's pages: its previous and next buttons move the page list one page
// (the list's width over the page count) along, within the first and the last page.
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Fields.h"
#include "platform/engine/Ref.h"

class HelpPager : public Engine::Component {
  public:
    Engine::ObjectRef scrollView;  // the page list (a horizontal scroll view)
    int pageCount = 1;

    HelpPager();
    void OnEnable() override;
    void OnNextPage() { SetPage(page_ + 1); }
    void OnPrevPage() { SetPage(page_ - 1); }
    // Shows page `page` (kept within the pages there are).
    void SetPage(int page);
    int page() const { return page_; }

    static const Engine::FieldTable& Fields();
    const Engine::FieldTable* fieldTable() const override { return &Fields(); }

  private:
    int page_ = 0;
};
REGISTER_COMPONENT(HelpPager);

/*
 * Shows card values in a horizontal list with the free count beside it. SetData copies both from
 * the message and flushes; OnFlush then rebuilds the list's data and the label from those copies.
 * The copies outlive a release, so a reopened window can draw them again.
 */
#include "game/tips/frop_card_tips_view.h"

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"

namespace {
// One card: its value on the card's face.
class FropCardRender : public BaseRender {
 protected:
  void OnFlush() override {
    // A cell without data is blanked, so it cannot keep the number of an earlier card.
    if (auto* l = dynamic_cast<Label*>(node_t_list["lbl_card_value"].get()))
      l->setString(HasData() ? std::to_string(data_.AsInt()) : "");
  }
  // Left empty so that a selected card gets no highlight.
  void CreateSelectEffect() override {}
};
}  // namespace

FropCardTipsView::FropCardTipsView() : XuiBaseView(ViewName::FropCardTips) {
  is_modal = true;
  is_any_click_close = true;
  zorder = 10;
  config_tab = {{kLayout, 3, {0}}};
}

FropCardTipsView::~FropCardTipsView() { DeleteMe(); }

void FropCardTipsView::SetData(const MsgWingGodInfo& info) {
  cards_ = info.cards;
  free_count_ = info.freeCount;
  Flush();
}

void FropCardTipsView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  auto ph = ph_list.find("ph_card_list");
  Node* panel = GetWidget("layout_frop_card");
  // Without the panel or the placeholder no list is made; OnFlush checks for that and still writes
  // the count.
  if (!panel || ph == ph_list.end()) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const Rect r = ph->second;
  // The row layout is null when the layout table is not found.
  card_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                [] { return std::make_unique<FropCardRender>(); }, table ? table->Get(kCardItem) : nullptr);
  card_list_->SetItemsInterval(8);
  card_list_->AddTo(panel, 10);
}

void FropCardTipsView::OnFlush(const XuiFlushParam&, int) {
  if (card_list_) {
    std::vector<ViewValue> values(cards_.begin(), cards_.end());
    card_list_->SetDataList(std::move(values));
  }
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_free_count")))
    l->setString(Language::Instance ? Language::Instance->Format("Tip", "WingGodFreeCount", free_count_)
                                    : std::to_string(free_count_));
}

void FropCardTipsView::ReleaseCallBack() { card_list_.reset(); }

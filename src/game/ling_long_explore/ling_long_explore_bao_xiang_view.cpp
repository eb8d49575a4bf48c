/*
 * Shows one award at a time from fields that ShowData keeps, so any later flush can draw it again
 * without its caller. The widgets and the list are made on the first load, OnFlush fills them from
 * the fields, and a click runs the caller's claim, whose result decides whether the view closes.
 */
#include "game/ling_long_explore/ling_long_explore_bao_xiang_view.h"

#include "game/common/common_func.h"
#include "game/cross_king_battle/bao_xiang_cell.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

LingLongExploreBaoXiangView::LingLongExploreBaoXiangView() : XuiBaseView("") {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_wangcheng.png"};
  config_tab = {{kLayout, kChestLayout, {0}}};
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
}

LingLongExploreBaoXiangView::~LingLongExploreBaoXiangView() { DeleteMe(); }

void LingLongExploreBaoXiangView::ShowData(AwardList awards, std::string title, bool can_claim, std::function<bool()> claim) {
  awards_ = std::move(awards);
  // A flag of its own, so an empty award list still counts as data to draw while a flush before
  // the first ShowData is ignored.
  has_awards_ = true;
  title_ = std::move(title);
  can_claim_ = can_claim;
  claim_ = std::move(claim);
  // The fields are set before this call, so a flush raised while the view opens already reads the
  // new award.
  Open();
  Flush(0, "all");
}

void LingLongExploreBaoXiangView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (Node* b = GetWidget("btn_get_reward")) {
    XUI::AddClickEventListener(b, [this] { OnClaim(); });
    XUI::SetButtonEffect(b, false, kClaimEffect);
  }
  auto ph = ph_list.find("ph_baoxiang_award_list");
  Node* parent = GetWidget("layout_baoxiang_award_view");
  if (ph == ph_list.end() || list_) return;
  // Without its own panel the list is placed on the root node.
  if (!parent) parent = GetRootNode();
  const Rect& r = ph->second;
  list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                           [] { return std::make_unique<BaoXiangCell>(); });
  list_->SetItemsInterval(8);
  list_->AddTo(parent, 10);
}

void LingLongExploreBaoXiangView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void LingLongExploreBaoXiangView::OnFlush(const XuiFlushParam& param_t, int) {
  if (!param_t.count("all") || !has_awards_) return;
  if (list_) {
    std::vector<ViewValue> cells;
    for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(awards_, false, true)) cells.push_back(ViewValue::Object(a));
    list_->SetDataList(std::move(cells));
  }
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_title"))) title->setString(title_);
  if (Node* b = GetWidget("btn_get_reward")) {
    XUI::SetButtonEnabled(b, can_claim_);
    XUI::SetButtonEffect(b, can_claim_, kClaimEffect);
  }
}

void LingLongExploreBaoXiangView::OnClaim() {
  if (!claim_) {
    Close();
    return;
  }
  // Held by value: the claim may replace this view's function.
  const std::function<bool()> claim = claim_;
  if (claim()) Close();
}

// Only the list goes; the award fields stay, and the empty pointer lets the next load build the
// list again.
void LingLongExploreBaoXiangView::ReleaseCallBack() { list_.reset(); }

/*
 * Shows recharge rows by amount tab and day, with claim buttons and red dots. InitView builds the
 * tab bar and then the list; picking a tab stores selected_ and runs ShowRows, while a new record
 * goes through OnFlush, which redraws the rows, today's amount and the dots. Rows come from the
 * record, the day's recharge from the server entry, and the dots match the record's flags to
 * amounts through the tab config. Each row draws and claims from its own OtContinueItem without
 * asking the page.
 */
#include "game/common_ot_activity/ot_continue_charge_view.h"

#include <string>
#include <vector>

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/reward_states.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "protocol/ot_entries.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

// ------------------------------------------------------------------------ ContinueChargeView

void ContinueChargeView::InitView() {
  Layout* root = GetView();
  if (auto ph = ph_list.find("ph_tabbar"); root && ph != ph_list.end()) {
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    std::vector<std::string> names;
    for (int64_t amount : kAmounts) {
      // Names both images of the tab: 10000 gives lc_10000_normal and lc_10000_select.
      const std::string name = "lc_" + std::to_string(amount);
      backgrounds.push_back(ResPath::GetOTActivity(name + "_normal"));
      images.emplace_back(ResPath::GetOTActivity(name + "_normal"), ResPath::GetOTActivity(name + "_select"));
      names.push_back(std::to_string(amount));
    }
    tabbar_ = std::make_unique<Tabbar>();
    tabbar_->SetSpaceInterval(kTabSpacing);
    tabbar_->CreateWithPathList(root, ph->second.origin.x, ph->second.origin.y,
                                [this](int i) {
                                  // The bar counts tabs from 1, and so does selected_.
                                  selected_ = i;
                                  ShowRows();
                                },
                                backgrounds, false, images, names);
    // The list does not exist yet, so should this selection run the callback, ShowRows returns at
    // its first check.
    tabbar_->SelectIndex(selected_);
  }
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Vertical, kRowSpacing, kListZ,
                                 [] { return std::make_unique<ComContinueChargeRender>(); });
  if (list_) list_->SetJumpDirection(ListView::Top);
  if (auto* amount = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_amount"))) amount->setString("0");
  if (Node* charge = ot_page_parts::NodeOf(*this, "img_charge")) {
    XUI::AddClickEventListener(charge, [] { CommonFunc::OpenChargeView(); }, true);
  }
}

void ContinueChargeView::ShowRows() {
  if (!list_) return;
  const OtContinueRecord* r = Record<OtContinueRecord>();
  std::vector<ViewValue> rows;
  // Tab numbers start at 1 and array places at 0: tab 2 reads kAmounts[1], which is 50000. The
  // range check keeps any other number out of the array, and the list is then simply emptied.
  if (r && selected_ >= 1 && selected_ <= static_cast<int>(kAmounts.size())) {
    if (auto it = r->tAwardList.find(kAmounts[static_cast<size_t>(selected_ - 1)]); it != r->tAwardList.end())
      for (const OtContinueItem& item : it->second) rows.push_back(ViewValue::Object(item));
  }
  list_->SetDataList(std::move(rows));
}

void ContinueChargeView::OnFlush() {
  const OtContinueRecord* r = Record<OtContinueRecord>();
  // Without a record the amount, rows and dots stay as last drawn; after InitView the amount reads
  // 0.
  if (!r) return;
  ShowRows();
  // The recharge of the sub-activity's own day, as the server counts its days.
  int64_t today = 0;
  if (const OtContinueEntry* e = Entry<OtContinueEntry>(); e && e->tRechargeNum && r->nActOpenDay) {
    const int32_t day = *r->nActOpenDay;
    // Day 3 of {100, 0, 250} gives 250; day 0, or day 4 with three entries, leaves today at 0.
    if (day >= 1 && day <= static_cast<int32_t>(e->tRechargeNum->size()))
      today = (*e->tRechargeNum)[static_cast<size_t>(day - 1)];
  }
  if (auto* amount = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_amount")))
    amount->setString(ot_page_parts::Format("ljcz", today));
  FlushTabRemind();
}

void ContinueChargeView::FlushTabRemind() {
  const OtContinueRecord* r = Record<OtContinueRecord>();
  const OtRowTree* cfg = Config<OtRowTree>();
  if (!tabbar_ || !r || r->tTabGroup.empty()) return;
  // Marks are gathered first and applied afterwards, so several claimable rows can share a tab and
  // a tab with none loses its dot.
  std::array<bool, kAmounts.size()> marked{};
  for (size_t k = 0; k < r->tFlags.size(); ++k) {
    if (r->tFlags[k] != GameEnum::SERVER_CANRECEIVED) continue;
    // Flags are by config index from 1; the config row of that index gives the amount.
    int64_t amount = -1;
    // For k = 4 this looks for the config row with index 5; a targetVal of 50000 then marks tab 2.
    // With no config or no such row the amount stays -1, which matches no tab.
    if (cfg)
      for (const OtRewardRow& row : cfg->rows)
        if (row.index == static_cast<int32_t>(k) + 1) amount = row.targetVal;
    size_t tab = 0;
    for (size_t t = 0; t < kAmounts.size(); ++t)
      if (kAmounts[t] == amount) tab = t;
    marked[tab] = true;
  }
  for (size_t t = 0; t < kAmounts.size(); ++t) {
    const int index = static_cast<int>(t) + 1;
    tabbar_->SetRemindByIndex(index, marked[t]);
    if (RadioButton::Toggle* toggle = tabbar_->GetToggleOfTab(index))
      if (Node* dot = toggle->remind.get()) dot->setPosition(kRemindPos.x, kRemindPos.y);
  }
}

void ContinueChargeView::ReleaseCallBack() {
  list_.reset();
  tabbar_.reset();
}

// ------------------------------------------------------------------- ComContinueChargeRender

ComContinueChargeRender::~ComContinueChargeRender() = default;

void ComContinueChargeRender::CreateChild() {
  BaseRender::CreateChild();
  // The award list and click handler are made only here, so a row needs its data before it is
  // built.
  if (!HasData()) return;
  awards_ = ot_page_parts::AwardCells(*this, "ph_award_list", [] { return std::make_unique<ActCell>(); },
                                      kAwardSpacing, kAwardZ);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_draw"), [this] { OnClickClaim(); }, true);
}

void ComContinueChargeRender::OnFlush() {
  const OtContinueItem* item = data_.AsObject<OtContinueItem>();
  if (!item) return;
  if (auto* amount = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_need")))
    amount->setString(std::to_string(item->needRecharge));
  if (auto* day = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_day")))
    day->loadTexture(ResPath::GetOTActivity("img_day_" + std::to_string(item->Day.value_or(0))));
  if (awards_ && item->awards) awards_->SetDataList(ot_page_parts::AwardValues(*item->awards));
  Node* claimed = ot_page_parts::NodeOf(*this, "img_draw");
  Button* btn = ot_page_parts::ButtonOf(*this, "btn_draw");
  // Starts from the unclaimed look, so a row redrawn with different data does not keep the
  // previous mark or hidden button.
  if (claimed) claimed->setVisible(false);
  if (!btn) return;
  btn->setVisible(true);
  const bool can = item->flag == GameEnum::SERVER_CANRECEIVED;
  XUI::SetButtonEnabled(btn, can);
  XUI::SetButtonEffect(btn, can);
  if (item->flag == GameEnum::SERVER_ALREADYRECEIVED) {
    btn->setVisible(false);
    if (claimed) claimed->setVisible(true);
  }
}

void ComContinueChargeRender::OnClickClaim() {
  const OtContinueItem* item = data_.AsObject<OtContinueItem>();
  // The flag is checked again at the click, and the request is addressed with the item's own view,
  // type and index.
  if (!item || item->flag != GameEnum::SERVER_CANRECEIVED) return;
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->SendActivityProtocol(item->viewname, item->act_type, item->index, 0);
}

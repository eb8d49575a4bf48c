/*
 * Draws a record's day lists as a row of columns and sends the claim for a column's target. The
 * page hands each column a pointer into the record's day_info, and the column reads its rows back
 * through Target, which drawing and claiming both use. The record therefore has to outlive the
 * list data made from it. The countdown is painted by Update, apart from the flush that fills the
 * columns and the total.
 */
#include "game/common_ot_activity/ot_recharge_3day_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/act_enum.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_data.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/ot_entries.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

// -------------------------------------------------------------------------- Recharge3DayView

void Recharge3DayView::InitView() {
  list_ = ot_page_parts::RowList(*this, kColumnLayout, ScrollDirection::Horizontal, kColumnSpacing, kListZ,
                                 [] { return std::make_unique<LXRechargeItem>(); });
  // The handler keeps its own copy of the name and does not capture this, so it does not rely on
  // the page still being there once Close takes down the host.
  const std::string host = viewname;
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "img_cz"), [host] {
    if (!ViewManager::Instance) return;
    ViewManager::Instance->Open(ViewName::Vip);
    ViewManager::Instance->Close(host);
  }, true);
}

void Recharge3DayView::OnFlush() {
  const OtDayListRecord* r = Record<OtDayListRecord>();
  if (!r) return;
  if (list_) {
    std::vector<ViewValue> columns;
    // What is stored is the pointer itself, so the column must ask for const OtDayList* and gets a
    // pointer to that pointer. The map hands out the days in ascending order.
    for (const auto& [day, list] : r->day_info) columns.push_back(ViewValue::Object(&list));
    list_->SetDataList(std::move(columns));
  }
  const OtDayListEntry* e = Entry<OtDayListEntry>();
  if (auto* total = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_total")))
    total->setString(ot_page_parts::Format("ljcz", e ? e->nowValue.value_or(0) : 0));
}

void Recharge3DayView::Update() {
  auto* left = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_countdown"));
  if (!left || !CommonOTActivityData::Instance || !Language::Instance) return;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(CommonOTActivityData::Instance->GetCountdown(viewname));
  left->setString(Language::Instance->FormatAt({"OTActivity", "djs"}, t.day, t.hour, t.min, t.s));
}

void Recharge3DayView::ReleaseCallBack() { list_.reset(); }

// ---------------------------------------------------------------------------- LXRechargeItem

LXRechargeItem::~LXRechargeItem() = default;

// Without data the column gets no award lists and no click handler. OnFlush allows for this by
// testing each list before filling it.
void LXRechargeItem::CreateChild() {
  BaseRender::CreateChild();
  if (!HasData()) return;
  auto cells = [] { return std::make_unique<ActCell>(); };
  awards1_ = ot_page_parts::AwardCells(*this, "ph_award_list1", cells, kAwardSpacing, kAwardZ);
  awards2_ = ot_page_parts::AwardCells(*this, "ph_award_list2", cells, kAwardSpacing, kAwardZ);
  for (const char* name : {"txt_ylq", "txt_ylq1"})
    if (Node* label = ot_page_parts::NodeOf(*this, name)) label->setVisible(false);
  if (Node* label = ot_page_parts::NodeOf(*this, "txt_ylq")) label->setLocalZOrder(kLabelZ);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_lingqu"), [this] { OnClickClaim(); }, true);
}

// Counts from 1: with two rows, n = 2 gives rows[1] and n = 3 gives null. A row without a config
// also counts as missing, so callers may use cfg on any non-null result.
const OtDayRow* LXRechargeItem::Target(int n) const {
  const OtDayList* const* list = data_.AsObject<const OtDayList*>();
  if (!list || !*list || n < 1 || n > static_cast<int>((*list)->rows.size())) return nullptr;
  const OtDayRow& row = (*list)->rows[static_cast<size_t>(n - 1)];
  return row.cfg ? &row : nullptr;
}

// Looks for the first target not yet claimed, not for a claimable one; whether the button reacts
// is settled in OnFlush. With target 1 claimed and target 2 open it gives 2, with both claimed 0.
int LXRechargeItem::ClaimTarget() const {
  const OtDayRow* t1 = Target(1);
  const OtDayRow* t2 = Target(2);
  if (t1 && t1->nStatus != ACT_ENUM::BTN_STATE_END) return 1;
  if (t2 && t2->nStatus != ACT_ENUM::BTN_STATE_END) return 2;
  return 0;
}

void LXRechargeItem::OnFlush() {
  const OtDayList* const* list = data_.AsObject<const OtDayList*>();
  const OtDayRow* t1 = Target(1);
  if (!list || !*list || !t1) return;
  const OtDayRow* t2 = Target(2);
  // actDayAward wins over targetDay, and 0 stands in when neither is set: actDayAward 2 with
  // targetDay 1 loads txt_day_2.
  const int32_t day = t1->cfg->actDayAward ? *t1->cfg->actDayAward : t1->cfg->targetDay.value_or(0);
  if (auto* title = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_day")))
    title->loadTexture(ResPath::GetOTActivity("txt_day_" + std::to_string(day)));
  // A missing target clears its awards and text, so nothing from earlier data stays in the column.
  auto fill = [](ListView* awards, Label* need, const OtDayRow* t) {
    if (awards) awards->SetDataList(t ? ot_page_parts::AwardValues(t->cfg->awards) : std::vector<ViewValue>{});
    if (need) need->setString(t ? ot_page_parts::Format("hd_ts", t->cfg->targetVal) : std::string());
  };
  fill(awards1_.get(), dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_need1")), t1);
  fill(awards2_.get(), dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_need2")), t2);
  const bool end1 = t1->nStatus == ACT_ENUM::BTN_STATE_END;
  // A missing second target counts as claimed, so a column with one target is finished, its button
  // hidden, as soon as that one is claimed.
  const bool end2 = !t2 || t2->nStatus == ACT_ENUM::BTN_STATE_END;
  if (Node* label = ot_page_parts::NodeOf(*this, "txt_ylq")) label->setVisible(end1);
  if (Node* label = ot_page_parts::NodeOf(*this, "txt_ylq1")) label->setVisible(end1 && end2);
  if (Button* btn = ot_page_parts::ButtonOf(*this, "btn_lingqu")) {
    btn->setVisible(!(end1 && end2));
    const int32_t today = CommonOTActivityData::Instance ? CommonOTActivityData::Instance->GetOpenDay((*list)->viewname) : 0;
    // The day must match as well as the state: on open day 2 a claimable target in the column of
    // day 1 leaves the button disabled.
    const bool can = day == today && (t1->nStatus == ACT_ENUM::BTN_STATE_CAN ||
                                      (t2 && t2->nStatus == ACT_ENUM::BTN_STATE_CAN));
    XUI::SetButtonEnabled(btn, can);
    XUI::SetButtonEffect(btn, can);
  }
}

void LXRechargeItem::OnClickClaim() {
  const OtDayList* const* list = data_.AsObject<const OtDayList*>();
  // The target is worked out again at the click from the current data. What is sent is the row's
  // own config index, not its position n.
  const int n = ClaimTarget();
  const OtDayRow* t = n ? Target(n) : nullptr;
  if (!list || !*list || !t) return;
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->SendActivityProtocol((*list)->viewname, (*list)->act_type, t->cfg->index, 0);
}

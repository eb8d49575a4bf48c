/*
 * Shows the stages of a multi-day recharge as a list of rows and lets the player claim a stage or
 * go to the recharge store. InitView builds the list once, and a flush turns the page's record
 * into StageRow values that carry the stage together with the host view and act type. Each row
 * draws itself from that value alone, so its claim can be sent without asking the page. A claim
 * changes nothing locally: the row's look follows the flag in the record at the next flush.
 */
#include "game/common_ot_activity/ot_multi_stage_charge_view.h"

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

std::string ChargeText(const char* key, int64_t n) {
  return Language::Instance ? Language::Instance->FormatAt({"ChargeEveryDay", key}, n) : std::string();
}

// A stage's row: the stage and the page that holds it (for its host view and act type).
struct StageRow {
  // Points into the record's dataList instead of copying the stage, so a row is good only while
  // that vector stays in place and unchanged.
  const OtStageRecord* stage = nullptr;
  std::string viewname;
  int32_t act_type = 0;
};

}  // namespace

// -------------------------------------------------------------------------- MultiStageCharge

void MultiStageCharge::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Vertical, kRowSpacing, kListZ,
                                 [] { return std::make_unique<OtMultiAwardInfoRender>(); });
  if (list_) list_->SetJumpDirection(ListView::Top);
}

void MultiStageCharge::OnFlush() {
  const OtMultiStageRecord* r = Record<OtMultiStageRecord>();
  if (!r) return;
  if (list_) {
    std::vector<ViewValue> rows;
    for (const OtStageRecord& s : r->dataList) rows.push_back(ViewValue::Object(StageRow{&s, viewname, act_type}));
    list_->SetDataList(std::move(rows));
  }
  // Integer division drops the rest: a cCount of 12850 shows as 128.
  if (auto* top = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "text_multichage_remnum")))
    top->setString(ChargeText("HaveChargeMoney", r->cCount / 100));
}

void MultiStageCharge::ReleaseCallBack() { list_.reset(); }

// -------------------------------------------------------------------- OtMultiAwardInfoRender

OtMultiAwardInfoRender::~OtMultiAwardInfoRender() = default;

void OtMultiAwardInfoRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  if (auto ph = ph_list.find("ph_amount"); ph != ph_list.end()) {
    amount_ = std::make_unique<NumberBar>();
    // The digit images are "multicharge_big<digit>" of the multi-stage images.
    std::string digits = ResPath::GetMultiCharge("multicharge_big");
    // Cuts the last four characters, the length of a suffix such as ".png", so that the bar can
    // append a digit to the bare name. The path must be at least four characters long, or the
    // unsigned subtraction wraps.
    digits.resize(digits.size() - 4);
    amount_->SetRootPath(digits);
    amount_->SetGravity(1);
    amount_->SetSpace(kDigitSpacing);
    if (auto v = amount_->TakeView()) {
      v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y);
      root->addChild(std::move(v), kAwardZ);
    }
  }
  if (!HasData()) return;
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_get_multi"), [this] { OnClickClaim(); }, true);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_multicharge_goto"), [this] { OnClickGo(); }, true);
}

void OtMultiAwardInfoRender::OnFlush() {
  const StageRow* row = data_.AsObject<StageRow>();
  if (!row || !row->stage || !row->stage->cfg) return;
  const OtStageRecord& s = *row->stage;
  // The award list is made on the first flush that has a valid stage and then kept; later flushes
  // only replace its data.
  if (!awards_)
    awards_ = ot_page_parts::AwardCells(*this, "ph_award_list", [] { return std::make_unique<OtMultiChargeGridCell>(); },
                                        kAwardSpacing, kAwardZ);
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(s.cfg->awards));
  if (amount_) amount_->SetNumber(s.cfg->targetVal / 100);
  if (auto* days = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_day_num")))
    days->setString(std::to_string(s.cfg->targetDay.value_or(0)));
  // The go button needs three things at once: an unreached stage, the first row and no recharge
  // today. With bFlag 0 and isBuy false, row 1 gets the button while row 2 gets the "continue"
  // text, since that text shows for flag 0 only where go is false.
  const bool go = s.bFlag == 0 && GetIndex() == 1 && !s.isBuy;
  if (Node* claimed = ot_page_parts::NodeOf(*this, "img_multi_ylq")) claimed->setVisible(s.bFlag == 2);
  if (Button* claim = ot_page_parts::ButtonOf(*this, "btn_get_multi")) {
    claim->setVisible(s.bFlag == 1);
    XUI::SetButtonEffect(claim, s.bFlag == 1);
  }
  if (Node* btn = ot_page_parts::NodeOf(*this, "btn_multicharge_goto")) btn->setVisible(go);
  if (auto* need = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "lbl_continue"))) {
    need->setVisible(s.bFlag == 0 && !go);
    need->setString(ChargeText("ContinueCharge", s.cfg->targetDay.value_or(0)));
  }
}

void OtMultiAwardInfoRender::OnClickClaim() {
  const StageRow* row = data_.AsObject<StageRow>();
  // The flag is checked again at the click, so that only a stage in state 1 sends a claim,
  // whatever the button shows.
  if (!row || !row->stage || !row->stage->cfg || row->stage->bFlag != 1) return;
  if (CommonOTActivityCtrl::Instance)
    CommonOTActivityCtrl::Instance->SendActivityProtocol(row->viewname, row->act_type, row->stage->cfg->index, 0);
}

void OtMultiAwardInfoRender::OnClickGo() {
  const StageRow* row = data_.AsObject<StageRow>();
  if (!row) return;
  // The name is copied because opening or closing a view may replace this row's data, which would
  // leave row dangling before Close reads it.
  const std::string host = row->viewname;
  CommonFunc::OpenChargeView();
  if (ViewManager::Instance) ViewManager::Instance->Close(host);
}

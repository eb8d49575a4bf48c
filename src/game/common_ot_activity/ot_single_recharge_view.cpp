/*
 * Lists recharge tiers side by side and lets the player claim an earned one. The view turns the
 * record's rows into list data on each flush; a row draws itself from data_ and reads the same
 * data again when its button is clicked. The status in that data alone decides between claiming
 * and opening the recharge screen.
 */
#include "game/common_ot_activity/ot_single_recharge_view.h"

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/widgets.h"


// ---------------------------------------------------------------------- OtSingleRechargeView

void OtSingleRechargeView::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Horizontal, kRowSpacing, kListZ,
                  [] { return std::make_unique<OtSingleRechargeItem>(); });
}

void OtSingleRechargeView::OnFlush() {
  const OtStateListRecord* r = Record<OtStateListRecord>();
  // Before the record arrives the list keeps what it has.
  if (!r || !list_) return;
  std::vector<ViewValue> rows;
  for (const OtStateRow& row : r->listAry) rows.push_back(ViewValue::Object(row));
  list_->SetDataList(std::move(rows));
}

void OtSingleRechargeView::ReleaseCallBack() { list_.reset(); }

// ---------------------------------------------------------------------- OtSingleRechargeItem

OtSingleRechargeItem::~OtSingleRechargeItem() = default;

void OtSingleRechargeItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* root = GetView();
  if (!root) return;
  if (auto ph = ph_list.find("ph_number"); ph != ph_list.end()) {
    number_ = std::make_unique<NumberBar>();
    // The digit images are "tier_<digit>" of the number images: the builder's path without ".png".
    std::string root_path = ResPath::GetUINumber("tier_");
    root_path.resize(root_path.size() - 4);
    number_->SetRootPath(root_path);
    number_->SetGravity(1);
    number_->SetSpace(kDigitSpacing);
    // The view node is handed over to the row's root, while number_ stays with the row so that
    // OnFlush can still change the digits.
    if (auto v = number_->TakeView()) {
      v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y);
      root->addChild(std::move(v), kNumberZ);
    }
  }
  if (auto ph = ph_list.find("ph_award_grid"); ph != ph_list.end()) {
    const Rect r = ph->second;
    LayoutRecord cell;
    cell.kind = "layout";
    // Three cells share the placeholder's width: at 210 each is 70 wide. The height is fixed, so
    // further awards run into more rows.
    cell.w = r.size.width / kGridColumns;
    cell.h = kGridRowHeight;
    grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kGridColumns,
                               [] { return std::make_unique<ActCell>(); }, &cell);
    grid_->AddTo(root, kGridZ);
  }
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_lingqu"), [this] { OnClickButton(); }, true);
}

void OtSingleRechargeItem::OnFlush() {
  const OtStateRow* row = data_.AsObject<OtStateRow>();
  if (!row || !row->cfg) return;
  if (number_) number_->SetNumber(row->cfg->targetVal);
  const bool claimed = row->nStatus == kStateClaimed;
  if (Node* label = ot_page_parts::NodeOf(*this, "txt_ylq")) label->setVisible(claimed);
  // An unearned tier keeps a visible, enabled button because the click then leads to recharging;
  // only the effect sets a claimable tier apart. Status 3 gives button and effect, 2 neither, 0
  // the button alone.
  if (Button* btn = ot_page_parts::ButtonOf(*this, "btn_lingqu")) {
    btn->setVisible(!claimed);
    XUI::SetButtonEnabled(btn, !claimed);
    XUI::SetButtonEffect(btn, row->nStatus == kStateClaimable);
  }
  if (grid_) grid_->SetDataList(ot_page_parts::AwardValues(row->cfg->awards));
}

void OtSingleRechargeItem::OnClickButton() {
  const OtStateRow* row = data_.AsObject<OtStateRow>();
  if (!row || !row->cfg) return;
  // The claim must return before the last line, or claiming would open the recharge screen as
  // well.
  if (row->nStatus == kStateClaimable) {
    if (CommonOTActivityCtrl::Instance)
      CommonOTActivityCtrl::Instance->SendActivityProtocol(row->viewname, row->act_type, row->cfg->index, 0);
    return;
  }
  CommonFunc::OpenChargeView();
}

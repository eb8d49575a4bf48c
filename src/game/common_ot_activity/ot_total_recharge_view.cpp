/*
 * Shows recharge targets as a list of rows and lets the player claim a reached one or go to the
 * recharge window. The page takes its rows from the record but the running total from the entry,
 * so the two are read separately on each flush. Each row draws its caption, awards and button from
 * its own value, and a click reads that value again to choose between claiming and recharging. A
 * claim only sends a request: the row changes when new data is set on it.
 */
#include "game/common_ot_activity/ot_total_recharge_view.h"

#include "game/common/act_enum.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/common_ot_activity/ot_reward_lists.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"

namespace {

// One award of a recharge row: the bag-count cell with room under it for its count, which a
// list only a cell high would cut off.
class RechargeAwardSlot : public BaseRender {
 public:
  static constexpr float kHeight = BaseCell::kSize + CommonSmallCell::kLabelHeight;
  // The slot is taller than the cell by the label height. With a cell of 80 and a label of 20, for
  // example, the slot is 100 high and the cell fills 20 to 100, leaving the strip below for the
  // count.
  RechargeAwardSlot() { SetContentSize(Size(BaseCell::kSize, kHeight)); }

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    // Without a view no cell is made, and OnFlush then has nothing to pass the data to.
    if (!GetView()) return;
    cell_ = std::make_unique<CommonSmallCell>();
    cell_->SetPosition(0, CommonSmallCell::kLabelHeight);
    cell_->AddTo(GetView(), 0);
  }
  void OnFlush() override {
    if (cell_) cell_->SetData(data_);
  }
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<CommonSmallCell> cell_;
};

}  // namespace

// ------------------------------------------------------------------------- TotalRechargeView

void TotalRechargeView::InitView() {
  list_ = ot_page_parts::RowList(*this, kRowLayout, ScrollDirection::Vertical, kRowSpacing, kListZ,
                  [] { return std::make_unique<ActTotalRechargeItem>(); });
  if (list_) {
    list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
    list_->SetJumpDirection(ListView::Top);
  }
}

// The rows keep the order of listAry; no sorting happens here.
void TotalRechargeView::OnFlush() {
  const OtTargetRecord* r = Record<OtTargetRecord>();
  if (!r) return;
  if (list_) {
    std::vector<ViewValue> rows;
    for (const OtTargetRow& row : r->listAry) rows.push_back(ViewValue::Object(row));
    list_->SetDataList(std::move(rows));
  }
  if (RichText* count = ot_page_parts::Rich(*this, "rich_need_count")) {
    const OtTargetEntry* e = Entry<OtTargetEntry>();
    // A missing entry or a missing nowValue counts as 0, so the line is still written.
    const ot_page_parts::CountTexts t = ot_page_parts::NeedCount(viewID, e ? e->nowValue.value_or(0) : 0);
    // The colour markup closes right after the caption, so the value keeps whatever markup it
    // brings itself.
    RichTextUtil::ParseRichText(count, "{wordcolor;E4C1A0;" + t.caption + "}" + t.value, kFontSize);
  }
}

void TotalRechargeView::ReleaseCallBack() { list_.reset(); }

// ---------------------------------------------------------------------- ActTotalRechargeItem

ActTotalRechargeItem::~ActTotalRechargeItem() = default;

void ActTotalRechargeItem::CreateChild() {
  BaseRender::CreateChild();
  // An item created without data gets neither an award list nor a click handler. OnFlush therefore
  // tests awards_ before using it.
  if (!HasData()) return;
  awards_ = ot_page_parts::AwardCells(*this, "ph_award_list", [] { return std::make_unique<RechargeAwardSlot>(); },
                                      kAwardSpacing, kAwardZ, RechargeAwardSlot::kHeight);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_lingqu"), [this] { OnClickButton(); }, true);
}

void ActTotalRechargeItem::OnFlush() {
  const OtTargetRow* row = data_.AsObject<OtTargetRow>();
  if (!row || !row->cfg) return;
  // The page kind comes from the row, so the item needs no pointer to its page.
  const ot_page_parts::CountTexts t = ot_page_parts::NeedCount(row->view_type, row->cfg->targetVal);
  if (auto* caption = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_xhtype"))) caption->setString(t.caption);
  if (RichText* need = ot_page_parts::Rich(*this, "rich_need_yb")) RichTextUtil::ParseRichText(need, t.value, TotalRechargeView::kFontSize);
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(row->cfg->awards));
  Button* btn = ot_page_parts::ButtonOf(*this, "btn_lingqu");
  Node* claimed = ot_page_parts::NodeOf(*this, "img_already_draw");
  // Three cases follow from nStatus. CAN shows "btn_lq1" with the effect, END hides the button and
  // shows the claimed mark, and any other value shows "btn_qw1" without the effect.
  const bool can = row->nStatus == ACT_ENUM::BTN_STATE_CAN;
  const bool end = row->nStatus == ACT_ENUM::BTN_STATE_END;
  if (btn) {
    btn->setVisible(!end);
    if (!end) btn->loadTextures(ResPath::GetCommon(can ? "btn_lq1" : "btn_qw1"));
    XUI::SetButtonEffect(btn, can);
  }
  if (claimed) claimed->setVisible(end);
}

// The row is read at the moment of the click, so the status tested is that of the data last set on
// the item.
void ActTotalRechargeItem::OnClickButton() {
  const OtTargetRow* row = data_.AsObject<OtTargetRow>();
  if (!row || !row->cfg) return;
  if (row->nStatus == ACT_ENUM::BTN_STATE_CAN) {
    if (CommonOTActivityCtrl::Instance)
      CommonOTActivityCtrl::Instance->SendActivityProtocol(row->viewname, row->act_type, row->cfg->index, 0);
    // Returns even when there is no controller to send to, so a claimable row does not open the
    // recharge window.
    return;
  }
  CommonFunc::OpenChargeView();
}

// CrossRanKingView, the cumulative recharge page: the carnival's recharged total and one row per
// cumulative target with its awards; a reached row claims, any other leads to the recharge store.
#include "config/text/text_tables.h"
#include "game/common/act_enum.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/ot_act_cell.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTotalRowSpace = 3;
constexpr float kTotalCellOverlap = -2;
// Shared by the target text in each row and the recharged total of the page.
constexpr float kTotalFontSize = 20;

}  // namespace

CrossRanKingTotalchargListRender::CrossRanKingTotalchargListRender() = default;
CrossRanKingTotalchargListRender::~CrossRanKingTotalchargListRender() = default;

// The button gets one handler for good; what a click does is decided in OnClickDraw from the row's
// status at that moment.
void CrossRanKingTotalchargListRender::CreateChild() {
  BaseRender::CreateChild();
  awards_ = ot_page_parts::AwardCells(*this, "ph_total_award_cells", [] { return std::make_unique<ActCell>(); },
                                      kTotalCellOverlap, 5);
  XUI::AddClickEventListener(ot_page_parts::NodeOf(*this, "btn_draw"), [this] { OnClickDraw(); }, true);
}

// Turns nStatus into three looks: claimable, already claimed, and anything else, which counts as
// not reached. Every part that depends on the status is set on each flush, so a reused row keeps
// nothing from its former data.
void CrossRanKingTotalchargListRender::OnFlush() {
  const auto* row = data_.AsObject<CrossRanKingTotalAward>();
  if (!row) return;
  if (auto* bg = dynamic_cast<ImageView*>(ot_page_parts::NodeOf(*this, "img_item_bg"))) {
    const Size keep = bg->getContentSize();
    bg->loadTexture(ResPath::GetOTActivity("img_item_bg1"));
    bg->setContentSize(keep);
  }
  // Blanks whatever text the label holds from the layout; nothing else here writes to it.
  if (auto* kind = dynamic_cast<Label*>(ot_page_parts::NodeOf(*this, "label_xhtype"))) kind->setString("");
  if (RichText* need = ot_page_parts::Rich(*this, "rich_need_yb"))
    RichTextUtil::ParseRichText(need, ot_page_parts::Format("Price", row->zs), kTotalFontSize);
  if (awards_) awards_->SetDataList(ot_page_parts::AwardValues(row->awards));
  auto* btn = ot_page_parts::ButtonOf(*this, "btn_draw");
  Node* done = ot_page_parts::NodeOf(*this, "img_already_draw");
  const bool claimed = row->nStatus == ACT_ENUM::BTN_STATE_END;
  const bool can = row->nStatus == ACT_ENUM::BTN_STATE_CAN;
  if (btn) {
    // A claimed row loses its button and shows the mark instead, so OnClickDraw's second branch is
    // in practice the one for targets not yet reached.
    btn->setVisible(!claimed);
    const Size keep = btn->getContentSize();
    // The picture and the effect follow the same test as the click: BTN_STATE_CAN gives the claim
    // picture with the effect, any other status the picture for going to the store. Change both
    // places together. The size is kept as the layout set it.
    btn->loadTextures(ResPath::GetCommon(can ? "btn_lq1" : "btn_qw1"));
    btn->setContentSize(keep);
    XUI::SetButtonEffect(btn, can);
  }
  if (done) done->setVisible(claimed);
}

// Reads the row again at the click instead of remembering the status from the last draw, so it
// acts on the data the row holds now.
void CrossRanKingTotalchargListRender::OnClickDraw() {
  const auto* row = data_.AsObject<CrossRanKingTotalAward>();
  if (!row) return;
  if (row->nStatus == ACT_ENUM::BTN_STATE_CAN) {
    // The claim names the target by the row's own index, not by its position in the list. The row
    // is not marked as claimed here; its look changes when new data arrives.
    if (CrossRanKingCtrl::Instance)
      CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::TotalCharge, row->index);
  } else if (ViewManager::Instance) {
    ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
  }
}

// Builds an empty list and leaves the filling to UpdateTotalCharge, which the host runs as this
// tab's refresh step right after the tab is shown. A second call keeps the existing list.
void CrossRanKingView::InitTotalChargeView() {
  Node* page = GetPageNode(TabIndex::cross_ran_king_total_recharge);
  if (!page || total_list_) return;
  const Rect r = PlaceholderRect("ph_totalCharge_total_award_list", Rect(10, 8, 728, 334));
  const std::optional<LayoutRecord> item = ListItemRecord("ph_totalCharge_alone_award_list");
  total_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<CrossRanKingTotalchargListRender>(); },
                                 item ? &*item : nullptr);
  total_list_->SetItemsInterval(kTotalRowSpace);
  // Spreads the creation of rows over several frames, so a long list of targets does not stall the
  // frame in which the page opens.
  total_list_->SetDelayCreateCount(ot_page_parts::kRowsPerFrame);
  total_list_->SetJumpDirection(ListView::Top);
  total_list_->AddTo(page, 10);
}

// Rows and total come from the same record, so they agree with each other. The two widgets are
// tested separately: the total is still written when the list could not be built.
void CrossRanKingView::UpdateTotalCharge() {
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  if (!m) return;
  const CrossRanKingTotalRecord& record = m->GetTotalRecord();
  if (total_list_) {
    std::vector<ViewValue> rows;
    rows.reserve(record.tAwardList.size());
    for (const CrossRanKingTotalAward& a : record.tAwardList) rows.push_back(ViewValue::Object(a));
    // The whole list is replaced on each refresh, so an empty award list clears the rows.
    total_list_->SetDataList(std::move(rows));
  }
  if (auto* count = dynamic_cast<RichText*>(GetWidget("rich_totalCharge_count")); count && Language::Instance) {
    RichTextUtil::ParseRichText(
        count, Language::Instance->FormatAt({"OpenServiceAcitivity", "ActTotalChargeCountLab"}, record.nDailyTotalRecharge),
        kTotalFontSize);
  }
}

// Also runs when the tab was not opened; resetting an empty pointer does nothing.
void CrossRanKingView::ReleaseTotalChargeView() { total_list_.reset(); }

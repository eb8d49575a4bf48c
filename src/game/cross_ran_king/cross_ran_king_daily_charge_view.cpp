// CrossRanKingView, the daily recharge gift page: the day's awards in one centred row and the
// button, which claims while the gift is claimable, leads to the recharge store before the day's
// first recharge and does nothing once claimed.
#include <algorithm>

#include "config/server/cross_gold_rank_table.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/merge_server_grid_cell.h"
#include "game/common/res_path.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kDailyCellSpace = 5;
constexpr int kDailyClaimEffect = 54;

// The daily flag: 0 nothing recharged today, 1 claimable, 2 claimed.
constexpr int32_t kDailyNotEarned = 0;
constexpr int32_t kDailyClaimable = 1;
constexpr int32_t kDailyClaimed = 2;

int32_t DailyFlag() {
  const CrossRanKingData* m = CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr;
  return m ? m->GetDailyRechargeDrawFlag() : kDailyNotEarned;
}

}  // namespace

void CrossRanKingView::InitDailyRechargeView() {
  CreteDailyRechargeListView();
  FlushDailyRechargeView();
  XUI::AddClickEventListener(GetWidget("btn_recharge_draw"), [this] { DrawDailyRechargeAward(); }, true);
}

void CrossRanKingView::CreteDailyRechargeListView() {
  Node* page = GetPageNode(TabIndex::cross_ran_king_daily_charge);
  if (!page || daily_list_) return;
  const Rect r = PlaceholderRect("ph_recharge_award_list", Rect(24, 110, 700, kCellH));
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  daily_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                 [] { return std::make_unique<MergeServerGridCell>(); });
  daily_list_->SetItemsInterval(kDailyCellSpace);
  daily_list_->AddTo(page, 10);
}

void CrossRanKingView::FlushDailyRechargeView() {
  UpdateDailyRechargeListView();
  UpdateDailyRechargeBtnEff();
}

void CrossRanKingView::UpdateDailyRechargeListView() {
  const CrossGoldRankActTable* t = CrossGoldRankActConfig.get();
  if (!t || !daily_list_) return;
  std::vector<ViewValue> cells;
  for (const CommonFunc::AwardData& a : CommonFunc::ChangeDataListByParam(t->FirstChargeCfg))
    cells.push_back(ViewValue::Object(a));
  // Sized to its awards and anchored at the placeholder's centre, so the row stays centred. A
  // cell takes its own width and the gap, so that the last award is not cut off.
  const Rect r = PlaceholderRect("ph_recharge_award_list", Rect(24, 110, 700, kCellH));
  const float n = static_cast<float>(cells.size());
  const float width = std::min(r.size.width, std::max(0.0f, n * (BaseCell::kSize + kDailyCellSpace) - kDailyCellSpace));
  if (ScrollView* sv = daily_list_->GetView()) {
    sv->setContentSize(Size(width, kCellH));
    sv->setPosition(r.origin.x + (r.size.width - width) / 2, r.origin.y + (r.size.height - kCellH) / 2);
  }
  daily_list_->SetDataList(std::move(cells));
}

void CrossRanKingView::UpdateDailyRechargeBtnEff() {
  auto* btn = dynamic_cast<Button*>(GetWidget("btn_recharge_draw"));
  if (!btn) return;
  const int32_t flag = DailyFlag();
  XUI::SetButtonEffect(btn, flag == kDailyClaimable, kDailyClaimEffect);
  if (flag == kDailyClaimable && Language::Instance) btn->setTitleText(Language::Instance->Text("Common", "LingQuJiangLi"));
  if (flag == kDailyClaimed && Language::Instance) btn->setTitleText(Language::Instance->Text("Common", "YiLingQu"));
  XUI::SetButtonEnabled(btn, flag != kDailyClaimed);
  const Size keep = btn->getContentSize();
  btn->loadTextures(ResPath::GetFButtonImg("lqjl_003"));
  btn->setContentSize(keep);
}

void CrossRanKingView::DrawDailyRechargeAward() {
  const int32_t flag = DailyFlag();
  if (flag == kDailyClaimable) {
    if (CrossRanKingCtrl::Instance) CrossRanKingCtrl::Instance->SendActivityProtocol(CrossRanKingType::FirstCharge);
  } else if (flag == kDailyNotEarned) {
    CommonFunc::OpenChargeView();
  }
}

void CrossRanKingView::ReleaseDailyRechargeData() { daily_list_.reset(); }

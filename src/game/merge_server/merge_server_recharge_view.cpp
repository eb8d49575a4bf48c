// MergeServerView, the daily recharge page: the merged day's reward, the amount to recharge and
// the reward's worth in digit images, and the claim button.
//
// The page shows the row of the merged day the claim is judged by (the first row on a day
// without its own, as before any merge), so the amount, worth and rewards always agree with
// what the button asks for.
#include <algorithm>
#include <string>

#include "config/core/table_list.h"
#include "config/text/text_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/merge_server/merge_server_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kRechargeClaimEffect = 54;
constexpr float kRechargeDigitSpace = -2;
constexpr int kRechargeNumberZ = 10;
constexpr float kRechargeDigitHeight = 30;

MergeServerData* RechargeModel() { return MergeServerCtrl::Instance ? MergeServerCtrl::Instance->data.get() : nullptr; }

// A centred digit number standing at the middle of its placeholder.
std::unique_ptr<NumberBar> MakeRechargeNumber(Node* page, const Rect& at) {
  auto bar = std::make_unique<NumberBar>();
  // The digit images are "seven_gift_<digit>" of the number images: the builder's path without ".png".
  std::string root = ResPath::GetFUINumber("seven_gift_");
  root.resize(root.size() - 4);
  bar->SetRootPath(root);
  bar->SetSpace(kRechargeDigitSpace);
  bar->SetGravity(1);
  if (auto v = bar->TakeView()) {
    // The digits stand on their baseline: lifted so that they sit in the middle of their place.
    v->setPosition(at.origin.x + at.size.width / 2, at.origin.y + (at.size.height - kRechargeDigitHeight) / 2);
    page->addChild(std::move(v), kRechargeNumberZ);
  }
  return bar;
}

}  // namespace

const CombineDailyRecharge* MergeServerView::DailyRechargeRow(const CombineActLib& lib) const {
  const MergeServerData* m = RechargeModel();
  const CombineDailyRecharge* row = m ? Nth(lib.dailyRecharge, std::max(1, m->GetMergeServerDay())) : nullptr;
  return row ? row : Nth(lib.dailyRecharge, 1);
}

void MergeServerView::InitDailyRechargeEvent() {
  XUI::AddClickEventListener(GetWidget("btn_recharge_draw"), [this] { DrawDailyRechargeAward(); }, true);
}

void MergeServerView::InitDailyRechargeView() {
  Node* page = GetWidget("layout_daily_recharge");
  if (page && !recharge_list_) recharge_list_ = MakeAwardList(page, "ph_recharge_award_list");
  if (page && !recharge_need_)
    recharge_need_ = MakeRechargeNumber(page, PlaceholderRect("ph_recharge_need", Rect(300, 120, 160, 40)));
  if (page && !recharge_worth_)
    recharge_worth_ = MakeRechargeNumber(page, PlaceholderRect("ph_recharge_worth", Rect(560, 120, 160, 40)));
  DrawDailyRechargeRow();
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->OnCSCombineActInfo(CombineActConfig->DailyRecharge);
}

void MergeServerView::DrawDailyRechargeRow() {
  const MergeServerData* m = RechargeModel();
  std::shared_ptr<const CombineActLib> lib = m ? m->GetMergeCfg() : nullptr;
  const CombineDailyRecharge* row = lib ? DailyRechargeRow(*lib) : nullptr;
  // Without a row the page keeps what it showed.
  if (!row) return;
  FillAwardList(recharge_list_.get(), "ph_recharge_award_list", row->award);
  if (recharge_need_) recharge_need_->SetNumber(row->czCount);
  if (recharge_worth_) recharge_worth_->SetNumber(row->yb);
}

void MergeServerView::FlushDailyRechargeView() {
  DrawDailyRechargeRow();
  const MergeServerData* m = RechargeModel();
  Node* btn = GetWidget("btn_recharge_draw");
  if (!m || !btn) return;
  const MergeDrawFlag flag = m->GetDailyRechargeDrawFlag();
  const bool claimed = flag == MergeDrawFlag::ArleadyDrawFlag;
  XUI::SetButtonEffect(btn, flag == MergeDrawFlag::CanDrawFlag, kRechargeClaimEffect);
  if (auto* b = dynamic_cast<Button*>(btn))
    b->setTitleText(Language::Instance ? Language::Instance->Text("Common", claimed ? "YiLingQu" : "LingQuJiangLi") : "");
  XUI::SetButtonEnabled(btn, !claimed);
}

// Short of the amount the press leads to the recharge store as well; the claim goes out in
// every state and the server's answer decides.
void MergeServerView::DrawDailyRechargeAward() {
  const MergeServerData* m = RechargeModel();
  if (m && m->GetDailyRechargeDrawFlag() == MergeDrawFlag::NoCanDrawFlag) CommonFunc::OpenChargeView();
  if (MergeServerCtrl::Instance && CombineActConfig)
    MergeServerCtrl::Instance->OnCSReqCombineAct(CombineActConfig->DailyRecharge, 0, 0);
}

void MergeServerView::ReleaseDailyRechargeData() {
  recharge_list_.reset();
  recharge_need_.reset();
  recharge_worth_.reset();
}

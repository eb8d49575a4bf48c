// The lantern draw tab: the festive value pays for draws of one or ten; a draw sends the draw and
// the collect at once, and the server's answer opens the reward popup (through the controller).
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_view.h"
#include "game/common/color_tables.h"
#include "game/common/tips_reward_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

// The tab's draw button and the popup's two buttons all end in TryLanternDraw, which tests the
// price and sends the requests. They differ in where the count comes from: the tab button reads
// m_bTen, while the popup buttons carry a fixed 1 or 10. The helpers below look up the model and
// its config afresh at each call and tolerate their absence, so no pointer to either is kept
// between calls.
constexpr const char* kTab = "CommonActivityTab";

CelebrateLanternData* Model() { return CelebrateLanternData::Instance; }
const WheelDrawConfig* DrawConfig() {
  const LanternFestivalCfg* c = Model() ? Model()->Config() : nullptr;
  return c ? &c->RechargeTurntableCfg : nullptr;
}
// The fallback 0 is not sent by TryLanternDraw, because Affordable has already failed there when
// the config is missing.
int TurnTableType() {
  const LanternFestivalCfg* c = Model() ? Model()->Config() : nullptr;
  return c ? c->TurnTableType : 0;
}
// A missing model or config also counts as not affordable, so the player then gets the notice
// instead of a draw.
bool Affordable(int n) {
  const WheelDrawConfig* c = DrawConfig();
  return Model() && c && LanternCanDraw(Model()->GetXiQingZhi(), c->onceValue, n);
}
Color3B TextColor() { return Color3B{COLOR3B.COLOR_FFE199.r, COLOR3B.COLOR_FFE199.g, COLOR3B.COLOR_FFE199.b}; }

}  // namespace

void CelebrateLanternView::InitLanternView() {
  // The flag and the hook picture must agree: both start as "single draw" here, and
  // OnClickFishTenTimes changes them together.
  m_bTen = false;
  if (Node* hook = GetWidget("img_hook")) hook->setVisible(false);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_consume_num"))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(GetWidget("btn_lantern"), [this] { OnClickLantern(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_setting_tentimes"), [this] { OnClickFishTenTimes(); });
}

void CelebrateLanternView::DrawLanternConsume() {
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_consume_num"));
  const WheelDrawConfig* c = DrawConfig();
  // A non-null c implies that the model exists, which is why Model() is used below without a test
  // of its own.
  if (!rich || !c || !Language::Instance) return;
  // With a onceValue of 20, the line shows a cost of 20, or 200 while the ten-draw toggle is on.
  const int64_t cost = m_bTen ? c->onceValue * 10 : c->onceValue;
  RichTextUtil::ParseRichText(rich, Language::Instance->Format(kTab, "LanternConsume", Model()->GetXiQingZhi(), cost),
                              kConsumeFontSize, TextColor());
  XUI::RichTextSetCenter(rich);
}

void CelebrateLanternView::OnFlushLanternView() {
  const WheelDrawConfig* c = DrawConfig();
  if (!c) return;
  DrawLanternConsume();
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_lantern_tips")); tips && Language::Instance) {
    const std::vector<JoyfulValueRow>& joy = c->JoyfulValueInfo;
    // The text takes three condition and value pairs; rows the config lacks read as 0. With two
    // rows, the third pair prints 0 and 0.
    auto cond = [&](size_t k) { return k < joy.size() ? joy[k].onceAddValCond : 0; };
    auto val = [&](size_t k) { return k < joy.size() ? joy[k].onceAddVal : 0; };
    tips->setMaxLineWidth(tips->getContentSize().width);
    RichTextUtil::ParseRichText(
        tips, Language::Instance->Format(kTab, "LanternTitle1", cond(0), val(0), cond(1), val(1), cond(2), val(2)),
        kRuleFontSize, TextColor());
  }
  // The prizes on offer are a shipped list: the grid is made once per build.
  Node* page = GetWidget("layout_lantern");
  auto ph = ph_list.find("ph_gift_list");
  // Later flushes stop here, having renewed only the texts above. A grid that could not be made
  // for want of its page or placeholder is tried again at the next flush.
  if (lantern_grid_ || !page || ph == ph_list.end()) return;
  lantern_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kGridCols * kGridRows;
  p.col = kGridCols;
  p.row = kGridRows;
  // The placeholder is split evenly into 3 by 3 cells: one 300 wide gives cells 100 wide.
  p.w = ph->second.size.width / kGridCols;
  p.h = ph->second.size.height / kGridRows;
  p.itemRender = [] { return std::make_unique<CommonCell>(); };
  p.show_has_data_cell = false;
  lantern_grid_->CreateCells(p);
  lantern_grid_->AddTo(page, ph->second.origin.x, ph->second.origin.y, 10);
  std::vector<ViewValue> cells;
  for (const AwardEntry& a : c->clientShowAward)
    cells.push_back(ViewValue::Map({{"type", a.type}, {"id", a.id}, {"count", a.count}, {"bind", a.bind.value_or(0)}}));
  lantern_grid_->SetDataList(cells);
}

void CelebrateLanternView::ReleaseLanternCallBack() {
  lantern_grid_.reset();
  // DeleteMe needs the live object, so it comes before the reset. Its buttons call back into this
  // window, so the popup goes with the tab.
  if (reward_popup_) reward_popup_->DeleteMe();
  reward_popup_.reset();
  m_bTen = false;
}

void CelebrateLanternView::OnClickFishTenTimes() {
  // The flip comes first because both the hook and DrawLanternConsume read the new value.
  m_bTen = !m_bTen;
  if (Node* hook = GetWidget("img_hook")) hook->setVisible(m_bTen);
  DrawLanternConsume();
}

void CelebrateLanternView::OnClickQuickCharge() {
  if (SystemHint::Instance && Language::Instance)
    SystemHint::Instance->FloatingTopRightText(Language::Instance->Text(kTab, "LanternCountTips"));
}

void CelebrateLanternView::TryLanternDraw(int n) {
  if (!Affordable(n)) {
    OnClickQuickCharge();
    return;
  }
  // The two requests differ only in the second argument, 1 for the draw and 2 for the collect, and
  // must carry the same n.
  CelebrateLanternCtrl::SendReqDragonBoatUse(TurnTableType(), 1, n);
  CelebrateLanternCtrl::SendReqDragonBoatUse(TurnTableType(), 2, n);
}

void CelebrateLanternView::OnClickLantern() { TryLanternDraw(m_bTen ? 10 : 1); }

void CelebrateLanternView::OpenTrunTableView(const WheelAwardList& awards) {
  // The callbacks are set once, with the popup; the title, button names and rewards are set again
  // for each answer before it opens.
  if (!reward_popup_) {
    reward_popup_ = TipsRewardView::New();
    // Each button tests the festive value at its press, whatever the tab's toggle says.
    reward_popup_->SetOneCallBack([this] { TryLanternDraw(1); });
    reward_popup_->SetTenCallBack([this] { TryLanternDraw(10); });
  }
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List(kTab, "BtnTxt") : std::vector<std::string>{};
  reward_popup_->SetTipsTitle(Language::Instance ? Language::Instance->Text(kTab, "AwardTitle") : "");
  // A name list that is too short leaves the button blank: with one entry, the ten-draw button
  // gets an empty name.
  reward_popup_->SetOneButtonName(names.size() > 0 ? names[0] : "");
  reward_popup_->SetTenButtonName(names.size() > 1 ? names[1] : "");
  reward_popup_->SetRewardData(awards);
  reward_popup_->Open();
}

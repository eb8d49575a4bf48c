/*
 * Draws a battle side panel from two parts of FubenData: ys_battle_info for the place, points and
 * seconds left, and ys_battle_rank for the ranking rows. The first load wires the buttons, builds
 * the list and ends in Redraw, which later flushes run again. Redraw copies the seconds into
 * sy_time, and a one-second quest counts that copy down between flushes. The exit button reads the
 * same sy_time to decide whether to ask first.
 */
#include "game/fuben/fuben_view/fuben_yuanshu_battle.h"

#include <string>
#include <utility>
#include <vector>

#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/boss_left_common.h"
#include "game/time/time_util.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kTimeColour = "36ff00";

// A missing model, record or key reads as 0, the same as a stored 0, so the panel can be drawn
// before the record exists.
int64_t RecordInt(const char* key) {
  if (!FubenData::Instance || !FubenData::Instance->ys_battle_info) return 0;
  const LooseMap& info = *FubenData::Instance->ys_battle_info;
  auto it = info.find(key);
  return it == info.end() ? 0 : it->second.AsInt();
}

}  // namespace

// Three equal columns: a row 300 wide puts them at 0, 100 and 200. OnFlush finds the labels again
// by these names.
void YsjifenRankItem::CreateChild() {
  BaseRender::CreateChild();
  const Size s = GetContentSize();
  const float w = s.width / 3;
  BossLeft::AddRowLabel(*this, "txt_rank_1", 0, 0, w, s.height, 0);
  BossLeft::AddRowLabel(*this, "txt_rank_2", w, 0, w, s.height, 0);
  BossLeft::AddRowLabel(*this, "txt_rank_3", 2 * w, 0, w, s.height, 0);
}

// The place shown is the row's index in the list, so the order of ys_battle_rank is the ranking
// order.
void YsjifenRankItem::OnFlush() {
  const MsgYuanshuRankRow* row = data_.AsObject<MsgYuanshuRankRow>();
  if (!row) return;
  BossLeft::SetLabel(BossLeft::RowWidget(*this, "txt_rank_1"), std::to_string(GetIndex()));
  BossLeft::SetLabel(BossLeft::RowWidget(*this, "txt_rank_2"), row->name);
  BossLeft::SetLabel(BossLeft::RowWidget(*this, "txt_rank_3"), std::to_string(row->jifen));
}

FubenYuanshuBattle::FubenYuanshuBattle() : XuiBaseView(ViewName::FubenYuanshuBattle) {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 12, {0}}};
  zorder = -3;
  can_penetrate = true;
}

FubenYuanshuBattle::~FubenYuanshuBattle() { DeleteMe(); }

void FubenYuanshuBattle::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  if (auto* root = dynamic_cast<Widget*>(GetWidget("layout_yuanshu_battle"))) root->setTouchEnabled(false);
  for (const char* touched : {"img_on_off", "layout_rank"})
    if (auto* w = dynamic_cast<Widget*>(GetWidget(touched))) w->setTouchEnabled(true);
  BossLeft::SetShown(GetWidget("layout_img_title"), false);
  auto click = [this](const char* name, std::function<void()> fn, bool scale) {
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), scale);
  };
  click("img_on_off", [this] { OnClickArrow(); }, true);
  click("btn_exit", [this] { OnClickExit(); }, true);
  click("btn_rank", [this] { OnClickRank(); }, true);
  click("btn_tips", [this] { OnClickTips(); }, false);
  list_ = BossLeft::MakeList(*this, "layout_rank", "ph_rank_list", "ph_rank_item",
                             [] { return std::make_unique<YsjifenRankItem>(); });
  // The centre anchor lets the text sit around the middle of its box. For a left-anchored node
  // that alone would shift the box left by half its width, which the move on the next line makes
  // up for. Running this twice would move it again, hence the first-load check above.
  if (Node* time = GetWidget("rich_time")) time->setAnchorPoint({0.5f, 0});
  if (Node* time = GetWidget("rich_time")) time->setPositionX(time->getPositionX() + time->getContentSize().width / 2);
  StartCountdown();
  Redraw();
}

void FubenYuanshuBattle::OnFlush(const XuiFlushParam&, int) { Redraw(); }

void FubenYuanshuBattle::Redraw() {
  if (!IsLoaded()) return;
  BossLeft::SetRich(GetWidget("rich_dec"), BossLeft::Format("Fuben", "yanszc", RecordInt("my_rank"), RecordInt("my_jifen")));
  // Set before StartCountdown, so a quest started here counts from the new value; one already
  // running carries on from it.
  sy_time = static_cast<int>(RecordInt("sy_time"));
  StartCountdown();
  if (!list_) return;
  std::vector<ViewValue> rows;
  if (FubenData::Instance)
    for (const MsgYuanshuRankRow& r : FubenData::Instance->ys_battle_rank) rows.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(rows));
}

// A running quest is kept, so frequent flushes neither add a second countdown nor delay the next
// tick.
void FubenYuanshuBattle::StartCountdown() {
  if (!tick_.pending()) tick_ = GlobalTimerQuest::AddRunQuest([this] { Countdown(); }, 1.0);
}

// Counts first and draws after: a record of 90 shows 89 at the first tick. A start of 0 goes to
// -1, is drawn as 0 and ends the quest.
void FubenYuanshuBattle::Countdown() {
  --sy_time;
  BossLeft::SetRich(GetWidget("rich_time"),
                    "{wordcolor;" + std::string(kTimeColour) + ";" + TimeUtil::FormatSecond(sy_time > 0 ? sy_time : 0) + "}");
  if (sy_time <= 0) tick_.Reset();
}

// With no time left the exit request goes out at once. Otherwise the dialog is created on first
// use and reused; its confirm handler captures nothing from the panel.
void FubenYuanshuBattle::OnClickExit() {
  if (sy_time <= 0) {
    FubenCtrl::CSExitTszc();
    return;
  }
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(BossLeft::Text("Fuben", "ysfbts"));
  alert_->SetOkString(BossLeft::Text("Common", "Confirm"));
  alert_->SetCancelString(BossLeft::Text("Common", "Cancel"));
  alert_->SetOkFunc([] { FubenCtrl::CSExitTszc(); });
  alert_->Open();
}

void FubenYuanshuBattle::OnClickRank() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->ShowYanshuRank();
}

void FubenYuanshuBattle::OnClickTips() {
  if (DescTipService::Instance)
    DescTipService::Instance->SetContent(BossLeft::Text("Fuben", "ysFb_des"), BossLeft::Text("Fuben", "ysFb_tit"));
}

void FubenYuanshuBattle::OnClickArrow() {
  viewIsVis = !viewIsVis;
  BossLeft::ApplyCollapse(GetWidget("layout_rank"), GetWidget("img_on_off"), viewIsVis);
}

// Puts the fields back to their starting values, so a rebuilt panel begins expanded and creates
// its own list, dialog and quest.
void FubenYuanshuBattle::ReleaseCallBack() {
  sy_time = 0;
  tick_.Reset();
  list_.reset();
  alert_.reset();
  viewIsVis = true;
}

// The divine-beast result and announcement windows the boss controller opens.
//
// Both draw at every opening, not only when their layout is built: a window closed less than
// the layout's keep time ago is opened again on its kept layout, and would otherwise show the
// last fight's rewards with a spent countdown, or the last announced boss beside buttons that
// act on the new one.
#include <string>
#include <vector>

#include "config/tables/further_tables.h"
#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Draws two modal windows from the boss model: a reward list that counts itself down to closing,
// and an announcement whose two buttons send requests. Neither keeps a copy of the model's data;
// the showing hooks and the button handlers read it through Model() each time they run. In the
// result window LoadCallBack builds the list, ShowIndexCallBack resets count_ and fills the
// widgets, and the timer of OpenCallBack drives OnTick until CloseCallBack cancels it.
constexpr const char* kShenshouPopupsBossUi = "boss_ui_cfg";

// Null while there is no boss controller or it has no data, so callers test the pointer before
// reading.
BossData* Model() { return BossCtrl::Instance ? BossCtrl::Instance->data.get() : nullptr; }
// Gives an empty string instead of failing when the language tables are not there.
std::string BossText(const char* key) { return Language::Instance ? Language::Instance->Text("Boss", key) : ""; }

}  // namespace

// ---------------------------------------------------------------------------------- result

ShenShouBossResultView::ShenShouBossResultView() : XuiBaseView(ViewName::ShenShouBossResultView) {
  SetModal(true);
  is_any_click_close = false;
  texture_path_list = {"res/xui/boss.png"};
  config_tab = {{kShenshouPopupsBossUi, 9, {0}}};
}

// The timer's callback holds this, so it is cancelled before anything is torn down; otherwise a
// tick could reach a destroyed window.
ShenShouBossResultView::~ShenShouBossResultView() {
  GlobalTimerQuest::CancelQuest(timer_);
  DeleteMe();
}

void ShenShouBossResultView::LoadCallBack(int, int) {
  // An existing list is kept, so a repeated load adds no second one. Without the placeholder or
  // its parent layout rewardList_ stays null, which DrawRewards allows for.
  if (auto ph = ph_list.find("ph_take_list"); !rewardList_ && ph != ph_list.end())
    if (Node* parent = GetWidget("layout_boss_shen_shou_result")) {
      const Rect r = ph->second;
      rewardList_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<CommonCell>(); });
      rewardList_->SetItemsInterval(kRewardGap);
      rewardList_->AddTo(parent, 99);
    }
  for (const char* centred : {"rich_take", "rich_tips"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(centred))) XUI::RichTextSetCenter(rich);
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqBossInfo);
  if (auto* take = dynamic_cast<RichText*>(GetWidget("rich_take"))) RichTextUtil::ParseRichText(take, BossText("KillReward"), kTextSize);
  XUI::AddClickEventListener(GetWidget("btn_exit"), [this] { Close(); });
}

// count_ has to be set before WriteButton, which prints it into the button's title.
void ShenShouBossResultView::ShowIndexCallBack(int) {
  count_ = kCountFrom;
  DrawRewards();
  WriteButton();
}

void ShenShouBossResultView::DrawRewards() {
  const BossData* m = Model();
  // Without a model the awards are empty, so the window shows an empty list and the NoReward text.
  const AwardList awards = m ? m->GetShenShouBossResultReward() : AwardList{};
  if (rewardList_) {
    std::vector<ViewValue> cells;
    // An award that carries no bind value is given bind 0, so each cell's map has the same four
    // keys.
    for (const AwardEntry& e : awards)
      cells.push_back(ViewValue::Map({{"type", e.type}, {"id", e.id}, {"count", e.count}, {"bind", e.bind.value_or(0)}}));
    rewardList_->SetDataList(std::move(cells));
  }
  // The text is written even when there are awards: the empty string clears a NoReward line left
  // on a kept layout by an earlier opening.
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_tips")))
    RichTextUtil::ParseRichText(tips, awards.empty() ? BossText("NoReward") : "", kTextSize);
}

void ShenShouBossResultView::WriteButton() {
  if (auto* btn = dynamic_cast<Button*>(GetWidget("btn_exit")))
    btn->setTitleText(Language::Instance ? Language::Instance->Format("Boss", "Sure", count_) : "");
}

// A handle that is already set is left alone, so the countdown cannot run on two timers and lose
// two seconds per second.
void ShenShouBossResultView::OpenCallBack() {
  if (!timer_) timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
}

// Clearing the handle is what lets the next OpenCallBack start a new timer and makes HasTimer
// false.
void ShenShouBossResultView::CloseCallBack() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

// From 10 the first tick leaves 9 and the tenth leaves 0, which closes the window. While the exit
// button does not exist the count stands still.
void ShenShouBossResultView::OnTick() {
  if (!GetWidget("btn_exit")) return;
  --count_;
  if (count_ <= 0) Close();
  WriteButton();
}

// Dropping the list here lets LoadCallBack build a new one for the next layout, since it skips the
// step while rewardList_ is set.
void ShenShouBossResultView::ReleaseCallBack() { rewardList_.reset(); }

// ---------------------------------------------------------------------------------- tips

ShenShouBossTipsView::ShenShouBossTipsView() : XuiBaseView(ViewName::ShenShouBossTipsView) {
  SetModal(true);
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  config_tab = {{kShenshouPopupsBossUi, 10, {0}}};
}

ShenShouBossTipsView::~ShenShouBossTipsView() { DeleteMe(); }

void ShenShouBossTipsView::LoadCallBack(int, int) {
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_tips"))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(GetWidget("btn_goto"), [this] { OnGoto(); });
  XUI::AddClickEventListener(GetWidget("btn_watch"), [this] { OnWatch(); });
}

// The name is looked up at each showing; boss id 0 skips the monster table, and a missing model
// counts as id 0.
void ShenShouBossTipsView::ShowIndexCallBack(int) {
  const BossData* m = Model();
  auto* rich = dynamic_cast<RichText*>(GetWidget("rich_tips"));
  if (!rich || !Language::Instance) return;
  const int boss_id = m ? m->GetShenShouBossInfo().popupInfo.bossId : 0;
  auto cfg = boss_id ? BossData::GetMonsterCfg(boss_id) : nullptr;
  // The monster's name is the server table's text: escaped, it cannot become markup.
  RichTextUtil::ParseRichText(
      rich, Language::Instance->Format("Boss", "ShenShouBossTips", RichTextUtil::EscapeRichText(cfg ? cfg->name : "")), kTextSize);
}

// Closing comes first, so the window goes away even when no boss has been announced and nothing is
// sent.
void ShenShouBossTipsView::OnGoto() {
  const BossData* m = Model();
  Close();
  if (!m || m->GetShenShouBossInfo().popupInfo.bossId == 0) return;
  const MsgShenShouPopup& p = m->GetShenShouBossInfo().popupInfo;
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqEnterScene, p.sceneIdx, p.bossIdx);
}

// The mark before the press decides both steps: a shown mark is hidden and 0 is sent, a hidden one
// is shown and 1 is sent. The mark flips at once, without waiting for an answer.
void ShenShouBossTipsView::OnWatch() {
  const BossData* m = Model();
  Node* check = GetWidget("img_check");
  if (!m || !check || m->GetShenShouBossInfo().popupInfo.bossId == 0) return;
  const bool was_shown = check->isVisible();
  check->setVisible(!was_shown);
  BossCtrl::ReqShenShouBossInfo(BossData::ShenShouBossOp::ReqSetRemind, m->GetShenShouBossInfo().popupInfo.bossId,
                                was_shown ? 0 : 1);
}

/*
 * Shows a result's rewards and text while a one-second timer counts down, then leaves through
 * Leave, which the confirm button calls too. OpenCallBack resets the state and starts the timer,
 * but Tick holds the count until the layout stands. The draw methods return early when their
 * widgets are missing, so both the opening and the loading call them. Rewards and stars are read
 * from CrossKillBossData at each draw and not kept here.
 */
#include "game/cross_kill_boss/cross_kill_boss_result_view.h"

#include "config/text/text_tables.h"
#include "game/boss/boss_ctrl.h"
#include "game/common/color_tables.h"
#include "game/cross_kill_boss/cross_kill_boss_data.h"
#include "game/time/time_util.h"
#include "game/tips/award_cell_list.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr float kFontSize = 16;
}  // namespace

CrossKillBossResultView::CrossKillBossResultView() : XuiBaseView("") {
  texture_path_list = {"res/xui/fuben_left.png"};
  config_tab = {{"fuben_left_ui_cfg", 15, {0}}};
}

CrossKillBossResultView::~CrossKillBossResultView() { DeleteMe(); }

void CrossKillBossResultView::OpenCallBack() {
  left_ = false;
  count_ = kCountFrom;
  DrawCount();
  DrawRewards();
  // A timer that still runs is kept, so its rhythm is not restarted.
  if (!timer_.pending()) timer_ = GlobalTimerQuest::AddRunQuest([this] { Tick(); }, 1);
}

void CrossKillBossResultView::LoadCallBack(int, int) {
  DrawCount();
  if (!list_) {
    auto ph = ph_list.find("ph_pass_award_list");
    if (ph != ph_list.end()) {
      list_ = AwardCellList::Create(GetWidget("layout_pass_view"), ph->second);
      if (list_) list_->SetItemsInterval(kRewardSpace);
    }
  }
  DrawRewards();
  for (const char* name : {"rich_pass_tips", "rich_pass_top"})
    if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) XUI::RichTextSetCenter(rich);
  XUI::AddClickEventListener(GetWidget("btn_pass_sure"), [this] { Leave(); }, true);
}

void CrossKillBossResultView::OnFlush(const XuiFlushParam&, int) { DrawRewards(); }

void CrossKillBossResultView::DrawRewards() {
  if (!list_) return;
  const CrossKillBossData* data = CrossKillBossData::Instance;
  // Without the data model an empty award list goes in, so the row does not keep old rewards.
  AwardCellList::Show(list_.get(), data ? data->GetResultReward() : AwardList{});
  if (auto* top = dynamic_cast<RichText*>(GetWidget("rich_pass_top"))) {
    // A missing record, or a field the server left unset, reads as 0 stars and rank 0.
    const MsgDemonBossLeftInfo* r = data ? data->GetResultInfo() : nullptr;
    const int stars = r ? r->totalStar.value_or(0) : 0;
    const int rank = r ? r->serverRank.value_or(0) : 0;
    const C3b c = COLOR3B.COLOR_FFE4AD;
    RichTextUtil::ParseRichText(top, Language::Instance ? Language::Instance->Format("CrossExpedition", "ResultDesc", stars, rank) : "",
                                kFontSize, Color3B{c.r, c.g, c.b});
    XUI::RichTextSetCenter(top);
  }
}

void CrossKillBossResultView::DrawCount() {
  if (!Loaded()) return;
  if (auto* tips = dynamic_cast<RichText*>(GetWidget("rich_pass_tips"))) {
    RichTextUtil::ParseRichText(
        tips, Language::Instance ? Language::Instance->Format("MaterialFB", "VIPTip3", TimeUtil::FormatSecond(count_, 2)) : "", kFontSize);
    XUI::RichTextSetCenter(tips);
  }
}

void CrossKillBossResultView::Tick() {
  // Before the layout stands the count waits: the player sees the whole of it.
  if (!Loaded()) return;
  // The count drops before it is drawn: from 5, the first counted tick shows 4, and the fifth
  // shows 0 and leaves.
  --count_;
  DrawCount();
  if (count_ <= 0) Leave();
}

void CrossKillBossResultView::Leave() {
  timer_.Reset();
  // One way home per opening: a confirm in the frame the count ends asks nothing more.
  if (left_) return;
  // Set before Close, so a Leave reached while the window is closing returns at once and the way
  // home is asked only once.
  left_ = true;
  Close();
  BossCtrl::ReqWorldBossBack();
}

// Stops the count when the window closes by another route than Leave; in that case no request for
// the way home is sent from here.
void CrossKillBossResultView::CloseCallBack() { timer_.Reset(); }

void CrossKillBossResultView::ReleaseCallBack() {
  timer_.Reset();
  list_.reset();
}

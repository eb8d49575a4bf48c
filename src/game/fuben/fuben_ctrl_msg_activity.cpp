// The second half of FubenCtrl's message table (the activity dungeons, rankings and stories,
// registered after fuben_ctrl_msg.cpp's half) and the full-screen countdown line.
#include <string>

#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/fuben/fuben_ctrl.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// Registers the activity half of the handler table and runs a countdown line on the render unit. A
// server count starts the countdown or replaces the running one, a repeating quest steps it, and
// reaching zero takes down both the quest and the line. The count, the quest id and the line are
// shared by the static step and the handler, so they change together: a nonzero quest id means a
// tick is already running.
NodeRef& CountLineRef() {
  static NodeRef line;
  return line;
}

}  // namespace

void FubenCtrl::RegisterActivityProtocols() {
  RegisterProtocol(&FubenCtrl::OnTreasureFbInfo);
  RegisterProtocol(&FubenCtrl::OnSCShowMarsStory);
  RegisterProtocol(&FubenCtrl::OnGuildSpeedRankInfo);
  RegisterProtocol(&FubenCtrl::OnGuildtreasureInfo);
  RegisterProtocol(&FubenCtrl::OnGuildDefenseInfo);
  RegisterProtocol(&FubenCtrl::OnGuardFuBenInfo);
  RegisterProtocol(&FubenCtrl::OnRideFuBenInfo);
  RegisterProtocol(&FubenCtrl::OnWingGodInfo);
  RegisterProtocol(&FubenCtrl::OnCreatorBattleRankInfo);
  RegisterProtocol(&FubenCtrl::OnBattleBossInfo);
  RegisterProtocol(&FubenCtrl::OnCreatorBattleHuiChengType);
  RegisterProtocol(&FubenCtrl::OnSCStoryIndexInfo);
  RegisterProtocol(&FubenCtrl::OnFkcRankInfo);
  RegisterProtocol(&FubenCtrl::OnFubenCountTime);
  RegisterProtocol(&FubenCtrl::OnTianYuLordsRankInfo);
  RegisterProtocol(&FubenCtrl::OnSCMergeAttackGuide);
  RegisterProtocol(&FubenCtrl::OnMountEquipFbDiceInfo);
  RegisterProtocol(&FubenCtrl::OnYuanshuBattleInfo);
  RegisterProtocol(&FubenCtrl::OnBabyHomeInfo);
}

// ---- the full-screen countdown line ----

void FubenCtrl::OnFubenCountTime(const SCFubenCountTime& msg) {
  if (msg.count_time <= 0) {
    EndCountdown();
    return;
  }
  // A new count replaces the running one; the one tick keeps going.
  count_left_ = msg.count_time;
  // Starting a second quest while one runs would take two off the count per interval, so only a
  // zero id starts one.
  if (count_tick_ == 0 && GlobalTimerQuest::Instance) count_tick_ = GlobalTimerQuest::AddRunQuest(&CountdownStep, 1);
  // Draws at once instead of waiting for the first tick. A count of 3 shows 3 here and leaves 2;
  // the ticks show 2 and 1, and the next one finds 0 and ends the countdown.
  CountdownStep();
}

Node* FubenCtrl::CountdownLine() { return CountLineRef().get(); }

void FubenCtrl::CountdownStep() {
  if (count_left_ <= 0) {
    EndCountdown();
    return;
  }
  NodeRef& line = CountLineRef();
  // The line is built only when the reference is empty, so later steps rewrite the same node.
  // Without a render unit the count still runs down, undrawn.
  if (!line && HandleRenderUnit) {
    auto rich = XUI::CreateRichText(HandleRenderUnit->GetWidth() / 2, HandleRenderUnit->GetHeight() - 150, 500, 40);
    rich->setAnchorPoint({0.5f, 0.5f});
    line = NodeRef(HandleRenderUnit->AddUi(std::move(rich), 999, 999));
  }
  if (auto* rich = line.as<RichText>()) {
    const std::string text = Language::Instance ? Language::Instance->Format("Fuben", "fkcCountDownTime", count_left_)
                                                : std::to_string(count_left_);
    const C3b c = COLOR3B.ORANGE;
    RichTextUtil::ParseRichText(rich, text, 40, Color3B{c.r, c.g, c.b});
  }
  --count_left_;
}

// Also reached when nothing is counting, as when the first message carries 0. Clearing the quest
// id is what lets the next count start a new tick.
void FubenCtrl::EndCountdown() {
  GlobalTimerQuest::CancelQuest(count_tick_);
  count_tick_ = 0;
  count_left_ = 0;
  NodeRef& line = CountLineRef();
  if (Node* n = line.get()) n->removeFromParent();
  line.reset();
}

// The dungeon moments the server scripts: the companion story pair and its guide, the
// transformation story with its icon and guide, the combined-attack guide, the auto-battle that
// comes back a second after the server's last word, and the city-war plot's walk and prompt.
#include <string>

#include "base/log.h"
#include "config/server/city_war_plot_table.h"
#include "config/server/story_trigger_tables.h"
#include "config/text/text_tables.h"
#include "core/story_player.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/view/view_manager.h"

void FubenCtrl::ShowMarsCallReq() {
  if (ProtocolPool::Instance) ProtocolPool::Instance->GetProtocol<CSShowMarsStory>().EncodeAndSend();
}

void FubenCtrl::OnWityWarPlotFubenReq(int operType) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSWityWarPlotFubenReq>();
  req.operType = operType;
  req.EncodeAndSend();
}

// Story 3, then (the server told) story 4, then the HUD's normal layout and the companion guide.
// A story the player refuses never ends, so the chain stops where it was refused.
void FubenCtrl::OnSCShowMarsStory(const SCShowMarsStory&) {
  StoryPlayer* player = StoryPlayer::Instance;
  if (!player) return;
  player->StartStory(kMarsStoryFirst, [this] {
    ShowMarsCallReq();
    if (!StoryPlayer::Instance) return;
    StoryPlayer::Instance->StartStory(kMarsStorySecond, [this] {
      if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView()) MainuiCtrl::Instance->GetView()->SetFunctionVisible(false);
      mars_guide_delay_ = GlobalTimerQuest::AddDelayTimer(
          [] {
            if (GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(kMarsGuide);
          },
          kMarsGuideDelay);
    });
  });
}

void FubenCtrl::OnSCStoryIndexInfo(const SCStoryIndexInfo& msg) {
  if (msg.nStoryIndex.AsInt(0) != kTransformStory || !StoryPlayer::Instance) return;
  // The row is read before the story starts: what follows the story is decided now.
  int guide = 0;
  if (StoryTriggerTables) {
    auto row = StoryTriggerTables->Attack_Mon_Story.find(kTransformStoryRow);
    if (row != StoryTriggerTables->Attack_Mon_Story.end()) guide = row->second.StartGuideId.value_or(0);
  }
  StoryPlayer::Instance->StartStory(kTransformStory, [guide] {
    if (ViewManager::Instance)
      if (Node* annex = ViewManager::Instance->GetUiNode(ViewName::MainUi, NodeName::HuaSheAnnex).first) annex->setVisible(true);
    if (guide > 0 && GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(guide);
  });
}

void FubenCtrl::OnSCMergeAttackGuide(const SCMergeAttackGuide&) {
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView())
    if (MainuiSkillBar* bar = MainuiCtrl::Instance->GetView()->GetSkillbar()) bar->ShowHeJiGuide();
}

void FubenCtrl::OnSCAutomaticFighting(const SCAutomaticFightingRet&) { StartDelayTimer(); }

void FubenCtrl::StartDelayTimer() {
  CanceDelayTimer();
  delay_task = GlobalTimerQuest::AddDelayTimer(
      [] {
        if (MainRole* role = SceneCtrlEntry::Instance ? SceneCtrlEntry::Instance->GetMainRole() : nullptr) role->StopMove();
        // The auto-battle refuses a dead role by itself.
        if (GuajiCtrl::Instance) GuajiCtrl::Instance->SetGuajiType(GuajiType::Auto);
      },
      kAutoFightDelay);
}

void FubenCtrl::CanceDelayTimer() { delay_task.Reset(); }

void FubenCtrl::OnWityWarPlotInfo(const SCWityWarPlotInfo& msg) {
  if (msg.type == 1) {
    if (GuajiCtrl::Instance) GuajiCtrl::Instance->SetGuajiType(GuajiType::None);
    std::shared_ptr<const CityWarPlotTable> plot = CityWarPlotConfig;
    if (!plot || plot->enterTeleport.size() < 2) {
      ErrorLog("[FubenCtrl] the city-war plot has no entrance to walk to");
      return;
    }
    if (GuajiCtrl::Instance) GuajiCtrl::Instance->MoveToPos(plot->outsideSceneId, plot->enterTeleport[0], plot->enterTeleport[1], 0);
    return;
  }
  if (msg.type != 2) return;
  // One prompt, made on first use and reused: a single OK that also confirms by itself.
  Alert* prompt = GetWityAlert();
  prompt->NoCloseButton();
  prompt->SetShowCancelBtn(false);
  prompt->SetLableString(Language::Instance ? Language::Instance->Text("Fuben", "WityWarPlot001") : std::string());
  prompt->SetOkString(Language::Instance ? Language::Instance->Text("Common", "Confirm") : std::string());
  prompt->SetOkFunc([] { OnWityWarPlotFubenReq(1); });
  prompt->SetAutoClickSure(kWityAutoConfirmSeconds);
  prompt->Open();
}

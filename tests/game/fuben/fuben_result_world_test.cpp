// The camp war, the secret-treasure dungeon, the tower-defence run's end and the reward choice in
// the whole program against the devserver: the camp-war panel and faction bar count down and a
// button asks before it sends; the secret-treasure panel shows its key and openings, the preview
// its chests, and leaving closes both; the tower-defence run ends with its result dialog; the
// reward choice sends the free choice by itself after 30 s.
#include <gtest/gtest.h>

#include <string>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kTreasureFuben = 4, kTafang = 41;

std::string TextOf(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(node)) out = label->getString();
  return out;
}

class ResultWorld : public WorldFixture {
 protected:
  void Enter(const char* account) {
    ASSERT_TRUE(EnterWorld({.account = account, .scenario = R"({"scripted_kills": false})"})) << failure();
    ASSERT_TRUE(PassWelcome());
  }
  static bool InDungeon(int fb) { return Scene::Instance && Scene::Instance->GetCurFbId() == fb; }
  void PressOk(Alert* a) {
    ASSERT_TRUE(RunUntil([a] { return a->IsOpen() && a->GetWidget("btn_alert_ok"); }));
    Tap(a->GetWidget("btn_alert_ok"));
    Step();
  }
};

TEST_F(ResultWorld, TheCampWarPanelAndBarCountDownAndAButtonAsksFirst) {
  Enter("campwar1");
  const int home = Scene::Instance->GetSceneId();
  const int camp = CampWarConfig->sceneId;
  ASSERT_EQ(Control("/dev/scene?account=" + account() + "&scene=" + std::to_string(camp)).rfind("ok", 0), 0u);
  FubenCtrl& ctrl = *FubenCtrl::Instance;
  CommonLongLeftView& panel = *ctrl.common_long_left_view;
  FubenFactionBattleView& bar = *ctrl.fuben_faction_battle_view;
  ASSERT_TRUE(RunUntil([&] { return panel.GetShownViewType() == ViewType::CampWar && bar.IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return !TextOf(panel.GetWidget("rich_remain_time")).empty(); }));
  EXPECT_EQ(TextOf(panel.GetWidget("rich_remain_time")).rfind("阵营切换：01:", 0), 0u) << TextOf(panel.GetWidget("rich_remain_time"));
  EXPECT_EQ(TextOf(panel.GetWidget("rich_boss_time")), "BOSS刷新：已刷新");
  EXPECT_EQ(TextOf(panel.GetWidget("rich_descride")), "所属阵营：青龙个人积分：0");
  ASSERT_TRUE(RunUntil([&] { return TextOf(bar.GetWidget("txt_faction_battle_time")).rfind("01:", 0) == 0; }));
  const std::string before = TextOf(bar.GetWidget("txt_faction_battle_time"));
  Advance(2.0);
  EXPECT_NE(TextOf(bar.GetWidget("txt_faction_battle_time")), before) << "the bar counts down";

  // The leave button asks; only its OK sends the event, and the server takes the role home.
  Tap(panel.GetWidget("btn_2_2"));
  Step();
  ASSERT_NE(panel.GetAlert(), nullptr);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSComLeftViewOnClkBtn").empty());
  PressOk(panel.GetAlert());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSComLeftViewOnClkBtn").empty(); }));
  EXPECT_EQ(Received("CSComLeftViewOnClkBtn").back()["fields"]["btnIndex"], 2);
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen() && Scene::Instance->GetSceneId() != camp; }));
  ASSERT_TRUE(RunUntil([&] { return !bar.IsOpen(); })) << "another scene closes the bar";
  (void)home;
}

TEST_F(ResultWorld, TheSecretTreasurePanelPreviewAndLeave) {
  Enter("mibao1");
  const int home = Scene::Instance->GetSceneId();
  FubenCtrl& ctrl = *FubenCtrl::Instance;
  MibaoFuBenLeftView& panel = *ctrl.mibao_fuben_left_view;
  MibaoFuBenShowItemView& preview = *ctrl.mibao_fuben_showitem_view;
  FubenCtrl::EnterFubenReq(kTreasureFuben);
  ASSERT_TRUE(RunUntil([&] { return InDungeon(kTreasureFuben) && panel.IsOpen() && panel.GetKeyCell(); }));
  ASSERT_TRUE(RunUntil([&] { return !TextOf(panel.GetWidget("rich_tips")).empty(); }));
  EXPECT_EQ(TextOf(panel.GetWidget("rich_tips")), "剩余开启次数：10");
  EXPECT_EQ(panel.GetKeyCell()->GetCellItem().item_id, 1077);
  EXPECT_NE(panel.GetKeyCell()->count_label()->getString().find("/1"), std::string::npos)
      << panel.GetKeyCell()->count_label()->getString();

  Tap(panel.GetWidget("layout_open_show_item"));
  ASSERT_TRUE(RunUntil([&] { return preview.IsOpen() && preview.GetChest(3) && preview.GetChest(3)->GetCellItem().item_id != 0; }));
  EXPECT_EQ(preview.GetChest(1)->GetCellItem().item_id, 46001);
  EXPECT_FALSE(panel.IsShowItemVisible());

  // Leaving asks in this scene, then the server closes the panel, which closes the preview.
  panel.OnClickLeave();
  Step();
  ASSERT_NE(panel.GetAlert(), nullptr);
  PressOk(panel.GetAlert());
  ASSERT_TRUE(RunUntil([this] { return !Received("CSExitFubenAsk").empty(); }));
  EXPECT_EQ(Received("CSExitFubenAsk").back()["fields"]["fuben_id"], kTreasureFuben);
  ASSERT_TRUE(RunUntil([&] { return !panel.IsOpen() && !preview.IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home && InDungeon(0); }));
}

TEST_F(ResultWorld, TheTowerDefenceRunEndsWithItsResult) {
  Enter("tafangend");
  const int home = Scene::Instance->GetSceneId();
  FubenCtrl& ctrl = *FubenCtrl::Instance;
  FubenCtrl::EnterFubenReq(kTafang);
  ASSERT_TRUE(RunUntil([&] { return InDungeon(kTafang) && ctrl.tf_opt_view && ctrl.tf_opt_view->IsOpen(); }));
  FubenCtrl::TafangStartReq();
  const int finish = TafangFubenCfg->finishTime;
  for (int t = 0; t < finish - 2; ++t) Step(1.0);
  EXPECT_GT(FubenData::Instance->fuben_other_info["cumulative_exp"].AsNumber(), 0) << "the experience rises";
  ASSERT_FALSE(ctrl.tafang_result_view && ctrl.tafang_result_view->IsOpen()) << "not before the finish";
  // 1 s after the finish time the result shows, with the experience of the last update.
  for (int t = 0; t < 3; ++t) Step(1.0);
  ASSERT_TRUE(RunUntil([&] { return ctrl.tafang_result_view && ctrl.tafang_result_view->GetGainedBar(); }));
  TafangResultView& result = *ctrl.tafang_result_view;
  // The devserver's experience updates go on in real time after the finish: the result keeps the
  // experience it was opened with, at most the latest, and the missed part is the rest of the total.
  const int64_t latest = static_cast<int64_t>(FubenData::Instance->fuben_other_info["cumulative_exp"].AsNumber());
  const int64_t gained = std::stoll(result.GetGainedBar()->GetText());
  EXPECT_GT(gained, 0);
  EXPECT_LE(gained, latest);
  EXPECT_EQ(result.GetMissedBar()->GetText(), std::to_string(TafangFubenCfg->totalExp - gained));
  // A few seconds after its finish the server ends the dungeon.
  for (int t = 0; t < 5; ++t) Step(1.0);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home && InDungeon(0); }));
}

TEST_F(ResultWorld, TheRewardChoiceSendsTheFreeChoiceAfterThirtySeconds) {
  Enter("huashen1");
  FubenData::Instance->SetHuaShenFubenIndex(1);
  ViewManager::Instance->Open(ViewName::SpecialRewardDialogView);
  SpecialRewardDialogView& dialog = *FubenCtrl::Instance->special_reward_dialog_view;
  ASSERT_TRUE(RunUntil([&] { return dialog.GetList() && dialog.GetList()->GetItemAt(3); }));
  Advance(29.0);
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSFubenResultReq").empty());
  Advance(1.5);
  ASSERT_TRUE(RunUntil([this] { return !Received("CSFubenResultReq").empty(); }));
  EXPECT_EQ(Received("CSFubenResultReq").back()["fields"]["nIndex"], 1);
  EXPECT_FALSE(dialog.IsOpen());
}

}  // namespace

// The dungeon layer's values on the wire end to end: the devserver sends a side panel's record
// with mixed params and a dungeon start with free-form extra keys, and the model holds the same
// values; a record whose fields have the wrong kinds is refused and changes nothing.
#include <gtest/gtest.h>

#include <optional>

#include "config/server/fuben_cfg_tables.h"
#include "game/common/view_def.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/login/sdk_manager.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_skill_item.h"
#include "game/mainui/mainui_view.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

using FubenWorld = WorldFixture;

TEST_F(FubenWorld, MixedParamsAndFreeFormDungeonInformationReachTheModel) {
  ASSERT_TRUE(EnterWorld({.account = "fuben1"})) << failure();
  ASSERT_TRUE(PassWelcome());
  FubenData& data = *FubenCtrl::Instance->GetData();
  const int open = CommonLeftViewStatusType->openView;

  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo",
                      {{"info", {{"viewType", ViewType::XiLingHuanJing},
                                 {"openState", open},
                                 {"params", {-15, 2.5, "行会·甲", "320"}},
                                 {"otherParam", {3, nullptr}},
                                 {"remainTime", 90}}}}));
  ASSERT_TRUE(RunUntil([&] { return data.GetCommonLeftViewData()->viewType == ViewType::XiLingHuanJing; }));
  const CommonLeftViewData& record = *data.GetCommonLeftViewData();
  EXPECT_EQ(ParamInt(record.params, 1), -15);
  EXPECT_TRUE(record.params[1].IsFraction());
  EXPECT_DOUBLE_EQ(record.params[1].AsNumber(), 2.5);
  EXPECT_EQ(ParamText(record.params, 3), "行会·甲");
  EXPECT_EQ(ParamInt(record.params, 3, -1), -1);
  EXPECT_EQ(ParamInt(record.params, 4), 320);
  EXPECT_FALSE(HasParam(record.otherParam, 2));
  EXPECT_EQ(record.remainTime, 90);
  EXPECT_TRUE(record.scTime.has_value());
  EXPECT_EQ(data.GetCurViewType(), ViewType::XiLingHuanJing);

  ASSERT_TRUE(SendMsg("SCEnterFubenInit", {{"fuben_id", 40},
                                           {"fuben_name", "挑战副本"},
                                           {"fuben_left_time", 300},
                                           {"fuben_info", {{"Level", 3}, {"left_award_num", "12"}, {"tip", "第三关"}}}}));
  ASSERT_TRUE(RunUntil([&] { return data.GetFubenId() == 40; }));
  EXPECT_EQ(data.fuben_name, "挑战副本");
  EXPECT_EQ(data.fuben_other_info.at("Level").AsInt(), 3);
  EXPECT_EQ(data.fuben_other_info.at("left_award_num").AsInt(), 12);
  EXPECT_EQ(data.fuben_other_info.at("tip").AsText(), "第三关");
  EXPECT_GT(data.GetFubenLeftTime(), 290);

  // A field of the wrong kind: the message is refused with the field named, the model unchanged.
  const std::string reply = Control("/dev/send?account=fuben1&msg=SCCommonLeftViewInfo&fields=" +
                                    std::string(R"(%7B%22info%22%3A%7B%22viewType%22%3A3%2C%22params%22%3A%5Btrue%5D%7D%7D)"));
  EXPECT_NE(reply.find("field info.params[0]: expected nil, a number or a text"), std::string::npos) << reply;
  Advance(0.5);
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, ViewType::XiLingHuanJing);
  EXPECT_EQ(ParamInt(data.GetCommonLeftViewData()->params, 1), -15);

  // The dungeon requests reach the devserver, which accepts them.
  FubenCtrl::OnExpFbQeq(EXP_FB_QEQ_TYPE::FLUSH_MONSTER, 1);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSExpFbReq").empty(); }));
  EXPECT_EQ(Received("CSExpFbReq").back()["fields"]["request_type"], 3);
}

// A material dungeon entered and left on the devserver: the entry counts arrive with the role,
// the scene changes with the dungeon id, the start messages fill the model and the shared record
// and open the progress panel (the HUD's task tracker hides beside it), pushed counts and the
// countdown line reach the client, and leaving brings the role back and closes the panel.
TEST_F(FubenWorld, AMaterialDungeonIsEnteredAndLeft) {
  ASSERT_TRUE(EnterWorld({.account = "fuben2"})) << failure();
  ASSERT_TRUE(PassWelcome());
  FubenCtrl& ctrl = *FubenCtrl::Instance;
  FubenData& data = *ctrl.GetData();
  std::optional<bool> tracker_shown;
  ScopedEvent tracker(
      GlobalEventSystem::Bind(MainUIEventType::SHOW_MAINUI_TASK, [&](bool shown) { tracker_shown = shown; }));
  ASSERT_TRUE(RunUntil([&] { return data.GetFbSurplusCountById(21) == std::make_pair(2, 2); }));
  const int home_scene = Scene::Instance->GetSceneId();

  FubenCtrl::EnterFubenReq(21);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetCurFbId() == 21 && data.IsInFuben(); }));
  EXPECT_EQ(Scene::Instance->GetSceneId(), 44);
  EXPECT_EQ(data.GetFubenType(), FubenType::Material);
  EXPECT_GT(data.GetFubenLeftTime(), 590);
  EXPECT_EQ(data.GetFbSurplusCountById(21).first, 1);
  ASSERT_TRUE(RunUntil([&] { return data.GetCommonLeftViewData()->viewType == 2; }));
  EXPECT_EQ(data.GetCommonLeftViewData()->remainTime, 600);
  EXPECT_EQ(MainuiCtrl::Instance->GetView()->GetLayoutCurType(), MainuiViewType::NORMAL_VIEW);
  ASSERT_TRUE(RunUntil([&] { return ViewManager::Instance->IsOpen(ViewName::FuBenLeftView); }));
  ASSERT_TRUE(RunUntil([&] { return tracker_shown == false; }));

  ASSERT_TRUE(SendMsg("SCFubenMonsterNum", {{"fuben_id", 21}, {"cur_monster_num", 7}}));
  ASSERT_TRUE(RunUntil([&] { return data.cur_monster_num == 7; }));

  ASSERT_TRUE(SendMsg("SCFubenCountTime", {{"count_time", 3}}));
  ASSERT_TRUE(RunUntil([&] { return FubenCtrl::CountdownLine() != nullptr; }));
  Advance(3.2);
  EXPECT_EQ(FubenCtrl::CountdownLine(), nullptr);

  // The return-to-city cell shown by a creator battle goes when the dungeon state is reset.
  MainuiSkillBar* bar = MainuiCtrl::Instance->GetView()->GetSkillbar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetHuiChengCell(), nullptr);
  bar->SetHuiChengCellVisible(true);

  ctrl.ExitMaterialFubenAsk(21);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home_scene && Scene::Instance->GetCurFbId() == 0; }));
  EXPECT_FALSE(data.IsInFuben());
  EXPECT_EQ(data.GetFubenId(), 0);
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::FuBenLeftView));
  EXPECT_FALSE(bar->GetHuiChengCell()->GetMtView()->isVisible());
  ASSERT_TRUE(RunUntil([&] { return tracker_shown == true; }));
  const auto& milestones = SdkManager::Instance->milestones;
  EXPECT_NE(std::find(milestones.begin(), milestones.end(), sdkLog::QuitFuben), milestones.end());

  // The guild treasure dungeon is asked for by its own request only.
  FubenCtrl::EnterFubenReq(69);
  ASSERT_TRUE(RunUntil([&] { return !Received("CSGuildTreasureReq").empty(); }));
  EXPECT_EQ(Received("CSGEnterFubenReq").size(), 1u);

  // The development control moves the role into a scene; an unknown scene is refused.
  EXPECT_EQ(Control("/dev/scene?account=fuben2&scene=45&fb=22").rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == 45 && Scene::Instance->GetCurFbId() == 22; }));
  EXPECT_EQ(Control("/dev/scene?account=fuben2&scene=999999").rfind("error", 0), 0u);
}

}  // namespace

namespace {

using FubenPanelsWorld = WorldFixture;

// A dungeon whose entry brings a common-panel record: the panel opens with the record stored and
// the HUD's tracker hidden beside it; later records refresh, rewrite and close it; the scene
// change back closes it; a world-boss scene and the activity boss's ranking open their panels;
// the creator battle's ranking fills the camp lists.
TEST_F(FubenPanelsWorld, ServerPanelsAndSceneChangesDriveTheSidePanels) {
  const char* scenario = R"({"replies":[{"when":"CSGEnterFubenReq","match":{"fuben_id":5},"after":true,
      "send":[{"msg":"SCCommonLeftViewInfo","fields":{"info":{"viewType":55,"openState":2,"params":[100,2],"remainTime":120}}}]}]})";
  ASSERT_TRUE(EnterWorld({.account = "fuben_panels", .scenario = scenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  FubenCtrl& ctrl = *FubenCtrl::Instance;
  FubenData& data = *ctrl.GetData();
  ViewManager& views = *ViewManager::Instance;
  std::optional<bool> tracker_shown;
  ScopedEvent tracker(
      GlobalEventSystem::Bind(MainUIEventType::SHOW_MAINUI_TASK, [&](bool shown) { tracker_shown = shown; }));
  const int home_scene = Scene::Instance->GetSceneId();
  const int open = CommonLeftViewStatusType->openView, flush = CommonLeftViewStatusType->flushView;
  const int close = CommonLeftViewStatusType->closeView;

  FubenCtrl::EnterFubenReq(5);
  ASSERT_TRUE(RunUntil([&] { return views.IsOpen(ViewName::CommonLeftView); }));
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, ViewType::XiLingHuanJing);
  EXPECT_EQ(data.GetCommonLeftViewData()->remainTime, 120);
  EXPECT_TRUE(data.GetCommonLeftViewData()->scTime.has_value());
  ASSERT_TRUE(RunUntil([&] { return tracker_shown == false; }));

  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::XiLingHuanJing}, {"openState", flush},
                                                         {"params", {250, 3}}, {"remainTime", 100}}}}));
  ASSERT_TRUE(RunUntil([&] { return ParamInt(data.GetCommonLeftViewData()->params, 1) == 250; }));
  EXPECT_EQ(data.GetCommonLeftViewData()->remainTime, 100);

  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::ExperienceFuben}, {"openState", open},
                                                         {"params", {7, 8}}}}}));
  ASSERT_TRUE(RunUntil([&] { return data.GetCommonLeftViewData()->viewType == ViewType::ExperienceFuben; }));
  EXPECT_EQ(ParamInt(data.GetCommonLeftViewData()->params, 1), 4) << "the devserver's three trial layers passed: 3 + 1";
  EXPECT_EQ(ParamInt(data.GetCommonLeftViewData()->params, 2), 8);

  ASSERT_TRUE(SendMsg("SCForceCloseCommonLeftViewRet"));
  ASSERT_TRUE(RunUntil([&] { return !views.IsOpen(ViewName::CommonLeftView); }));
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, ViewType::ExperienceFuben) << "the record stays";

  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::XiLingHuanJing}, {"openState", open},
                                                         {"params", {1}}}}}));
  ASSERT_TRUE(RunUntil([&] { return views.IsOpen(ViewName::CommonLeftView); }));
  ctrl.ExitMaterialFubenAsk(5);
  ASSERT_TRUE(RunUntil([&] { return Scene::Instance->GetSceneId() == home_scene; }));
  ASSERT_TRUE(RunUntil([&] { return !views.IsOpen(ViewName::CommonLeftView); })) << "its row lists no scene";
  EXPECT_EQ(data.GetCommonLeftViewData()->viewType, ViewType::XiLingHuanJing);
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::XiLingHuanJing}, {"openState", close}}}}));
  ASSERT_TRUE(RunUntil([&] { return data.GetCommonLeftViewData()->viewType == 0; }));

  // A world-boss scene opens its panel; leaving it closes the panel.
  EXPECT_EQ(Control("/dev/scene?account=fuben_panels&scene=143").rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([&] { return views.IsOpen(ViewName::CommonBossLeftView); }));
  EXPECT_EQ(Control("/dev/scene?account=fuben_panels&scene=" + std::to_string(home_scene)).rfind("ok", 0), 0u);
  ASSERT_TRUE(RunUntil([&] { return !views.IsOpen(ViewName::CommonBossLeftView); }));

  ASSERT_TRUE(SendMsg("SCWorldBossHurtInfo", {{"hurt_info", nlohmann::json::array({{{"txt_rank_1", 1}, {"txt_rank_2", "甲"},
                                                                                     {"txt_rank_3", 900}}})},
                                               {"myIndex", 2},
                                               {"remainTime", 300},
                                               {"myHurt", 450}}));
  ASSERT_TRUE(RunUntil([&] { return views.IsOpen(ViewName::ActBossLeftView); }));
  EXPECT_EQ(data.GetWorldBossMyInfo().myHurt, 450);

  ctrl.CSAncientCreatorBattleReq(CREATOR_RRQ_TYPE::REQ_RANK_LIST, 0);
  ASSERT_TRUE(RunUntil([&] { return data.GetCreatorBattleRankInfo().size() == 4; }));
  const auto camp1 = data.GetCreatorMenberList1(), camp2 = data.GetCreatorMenberList2();
  ASSERT_EQ(camp1.size(), 2u);
  ASSERT_EQ(camp2.size(), 2u);
  EXPECT_GE(camp1[0].power, camp1[1].power);
  EXPECT_GE(camp2[0].power, camp2[1].power);
  EXPECT_EQ(camp2[0].name, "伏羲长老");

  // The guard dungeon's purchase: one entry more, one purchase less.
  FubenCtrl::SendCSGuardFuBenBuyCount();
  ASSERT_TRUE(RunUntil([&] { return data.trial_enter_info.has_value(); }));
  EXPECT_EQ(data.trial_enter_info->residue_time, 2);
  EXPECT_EQ(data.trial_enter_info->residue_buy_time, 1);
  FubenCtrl::CSTianYuLordsReq(1, 2);
  ASSERT_TRUE(RunUntil([&] { return data.GetTianYuLordsRankInfo(2).first.myIndex == 2; }));

  // The dungeon team: the role as captain and one more member, then without the removed one.
  FubenCtrl::OnMyTeamFubenInfoAsk();
  ASSERT_TRUE(RunUntil([&] { return data.GetMyTeamFubenList() && data.GetMyTeamFubenList()->memberInfo.size() == 2; }));
  const MsgTeamFubenRecord team = *data.GetMyTeamFubenList();
  FubenCtrl::OnTeamFubenKickOutAsk(team.teamId, team.memberInfo[1].actor_id);
  ASSERT_TRUE(RunUntil([&] { return data.GetMyTeamFubenList()->memberInfo.size() == 1; }));
  EXPECT_EQ(data.GetMyTeamFubenList()->memberInfo[0].actor_id, team.captainId);

  // The creator battle's panel shows the skill bar's return cell while it is up; a return cast
  // shows the return progress.
  MainuiSkillBar* bar = MainuiCtrl::Instance->GetView()->GetSkillbar();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetHuiChengCell(), nullptr);
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::NvWaCreatorInfo}, {"openState", open}}}}));
  ASSERT_TRUE(RunUntil([&] { return bar->GetHuiChengCell()->GetMtView()->isVisible(); }));
  EXPECT_TRUE(views.IsOpen(ViewName::CommonLeftTabView));
  ASSERT_TRUE(SendMsg("SCCreatorBattleHuiChengType", {{"n_type", 1}}));
  ASSERT_TRUE(RunUntil([&] { return bar->GetHuiChengBar() && bar->GetHuiChengBar()->isVisible(); }));
  ASSERT_TRUE(SendMsg("SCCommonLeftViewInfo", {{"info", {{"viewType", ViewType::NvWaCreatorInfo}, {"openState", close}}}}));
  ASSERT_TRUE(RunUntil([&] { return !bar->GetHuiChengCell()->GetMtView()->isVisible(); }));
  EXPECT_FALSE(views.IsOpen(ViewName::CommonLeftTabView));
}

}  // namespace

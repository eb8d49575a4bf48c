// The myth window end to end against the devserver: the season pass open, the role at the
// window's circle, level and open-server day, two season-1 pieces worn and the tower at floor 12.
// The HUD icon opens the window on its attach-soul tab with the worn positions of season 1 and
// the upgradable one chosen; its raise button sends the attach soul, the level rises, the common
// upgrade effect plays and, the last stone used, the row's dot goes out. The tower tab's start
// enters the tower's dungeon; the scripted win opens the pass window with the floor's awards and
// "(5)", five seconds later the next floor is asked for, and the pass window's close leaves the
// dungeon. A won trial layer opens the same window in the trial mode with both yield columns; its
// countdown challenges the next layer and its close leaves the trial dungeon for the trial window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_view.h"
#include "game/common_road/common_road_view.h"
#include "game/other/other_ctrl.h"
#include "config/core/config_global.h"
#include "game/common/view_def.h"
#include "config/server/fuben_cfg_tables.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/lilian/lilian_data.h"
#include "game/lilian/lilian_view.h"
#include "platform/scene/rich_text.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/myth/myth_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "runtime/models/scene.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

constexpr int kStone = 3130;
// Season 1's positions 1 and 2 and the grade-1 pieces shipped for them.
constexpr int kPos1 = 214, kPos2 = 215;
constexpr int kPiece1 = 100041, kPiece2 = 100042;
constexpr int kMythFuben = 15;

std::string Scenario() {
  return R"({"better_piece": false, "clock": {"open_server_day": 20},
             "role_attrs": {"attrs": {"1": 1, "9": 4}},
             "zhan_ling": {"is_open": 1, "saiji_count": 1, "cur_session": 3},
             "myth": {"floor": 12, "fight_s": 2, "mohua": [[3, 1]],
                      "worn": {")" + std::to_string(kPos1) + R"(": )" + std::to_string(kPiece1) + R"(, ")" +
         std::to_string(kPos2) + R"(": )" + std::to_string(kPiece2) + "}}}";
}

class MythWorld : public WorldFixture {
 protected:
  static MythView& view() { return *MythCtrl::Instance->view; }
  static LilianPassView& pass() { return *LilianCtrl::Instance->lilian_pass_view; }
  static int Effects(const std::string& sheet) {
    int n = 0;
    for (const auto& child : HandleRenderUnit->GetUiRoot()->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == sheet) ++n;
    return n;
  }
  static bool RowDot(int place) {
    BaseRender* row = view().GetSoulList() ? view().GetSoulList()->GetItemAt(place) : nullptr;
    Node* dot = row ? row->node_t_list["img_reddot"].get() : nullptr;
    return dot && dot->isVisible();
  }
  static std::string RowLevel(int place) {
    BaseRender* row = view().GetSoulList() ? view().GetSoulList()->GetItemAt(place) : nullptr;
    auto* text = row ? dynamic_cast<Label*>(row->node_t_list["text_strengthen_lv"].get()) : nullptr;
    return text ? text->getString() : "";
  }
  static std::string PassTime() {
    auto* l = dynamic_cast<Label*>(pass().GetWidget("lbl_fight_time"));
    return l ? l->getString() : "";
  }
  bool InTower() { return Scene::Instance && Scene::Instance->GetCurFbId() == kMythFuben; }
};

TEST_F(MythWorld, AttachSoulFromTheHudAndATowerFloorWonAndTheNextAskedFor) {
  ASSERT_TRUE(EnterWorld({.account = "myth1", .scenario = Scenario()})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::MythView)) << "the HUD icon 307";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().GetSoulList() && view().GetSoulList()->GetItemAt(2); }));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::myth_fuhun);
  std::vector<int> slots;
  for (const ViewValue& v : view().GetSoulList()->GetDataList())
    if (const auto* s = v.AsObject<MythEquipSlot>()) slots.push_back(s->slot);
  EXPECT_EQ(slots, (std::vector<int>{kPos1, kPos2})) << "season 1's worn positions";

  // Two stones: position 2 at level 1 is the one to raise (position 1 at 3 needs four).
  ASSERT_EQ(Control("/dev/give?account=myth1&item=" + std::to_string(kStone) + "&num=2"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return view().GetSoulList()->GetSelectIndex() == 2 && RowDot(2); })) << "the upgradable row";
  EXPECT_FALSE(RowDot(1));
  EXPECT_EQ(view().GetCurSoulNum()->GetText(), "1");
  Advance(0.3);
  ASSERT_TRUE(Sync());
  Tap(view().GetWidget("layout_myth_attach_soul.btn_attachsoul"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSMythEquipMohua").empty(); }));
  const nlohmann::json sent = Received("CSMythEquipMohua").back()["fields"];
  EXPECT_EQ(sent.value("type", 0), 1);
  EXPECT_EQ(sent.value("n_page", 0), 1);
  EXPECT_EQ(sent.value("n_index", 0), 2);
  ASSERT_TRUE(RunUntil([] { return RowLevel(2) == "魔化+2"; })) << "the row's level rises";
  EXPECT_EQ(MythCtrl::Instance->data->GetAttachSoulLevel(1, 2), 2);
  ASSERT_TRUE(RunUntil([] { return Effects("res/effect_ui/904.png") >= 1; })) << "the common upgrade effect";
  ASSERT_TRUE(RunUntil([] { return !RowDot(2); })) << "the last stone used, the dot goes out";

  // The tower: its tab, its start, the dungeon, the scripted win and its pass window.
  Tabbar* strip = view().GetStrip();
  ASSERT_TRUE(strip && strip->GetToggleOfTab(TabIndex::myth_battle));
  Tap(strip->GetToggleOfTab(TabIndex::myth_battle)->view.get());
  ASSERT_TRUE(RunUntil([] { return view().GetShowIndex() == TabIndex::myth_battle && view().GetNextFloorNum(); }));
  ASSERT_TRUE(RunUntil([] { return view().GetNextFloorNum()->GetText() == "13"; }));
  Advance(0.3);
  Tap(view().GetWidget("layout_myth_battle.btn_start"));
  ASSERT_TRUE(RunUntil([&] { return InTower(); }, 40)) << "the tower's dungeon";
  ASSERT_TRUE(RunUntil([] { return pass().IsOpen() && pass().GetCell(2); }, 40)) << "the win's pass window";
  EXPECT_EQ(MythCtrl::Instance->data->GetCurrTowerFloor(), 13);
  EXPECT_TRUE(pass().GetCell(2)->GetView()->isVisible()) << "floor 13's award";
  EXPECT_EQ(PassTime(), "(5)");
  ASSERT_TRUE(Sync());
  const size_t asked = Received("CSReqMythGoTo").size();
  ASSERT_TRUE(RunInStep([&] { return !pass().IsOpen(); }, 20)) << "the countdown ends";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSReqMythGoTo").size(), asked + 1) << "the next floor asked for";
  ASSERT_TRUE(RunUntil([] { return pass().IsOpen() && MythCtrl::Instance->data->GetCurrTowerFloor() == 14; }, 40));
  ASSERT_TRUE(RunUntil([] { return pass().GetWidget("btn_close") != nullptr; }));
  Advance(0.3);
  Tap(pass().GetWidget("btn_close"));
  ASSERT_TRUE(RunUntil([&] { return !InTower(); }, 40)) << "the close button leaves the tower";
  ASSERT_TRUE(Sync());
  const nlohmann::json press = Received("CSComLeftViewOnClkBtn").back()["fields"];
  EXPECT_EQ(press.value("viewType", 0), LilianPassView::kTowerPanelType);
  EXPECT_EQ(press.value("btnIndex", 0), 1);
}

TEST_F(MythWorld, AWonTrialLayerOpensThePassWindowWhoseCountdownChallengesAndWhoseCloseLeaves) {
  ASSERT_TRUE(EnterWorld({.account = "myth2", .scenario = R"({"better_piece": false, "role_attrs": {"attrs": {"1": 30}},
                                                              "lilian": {"layers": 3, "fight_s": 2}})"}))
      << failure();
  LilianCtrl& trial = *LilianCtrl::Instance;
  ASSERT_TRUE(RunUntil([&] { return trial.GetView()->IsOpen(); })) << "the open-server day opens the trial window";
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([&] { return !trial.GetView()->IsOpen(); }));
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::LiLianView));
  ASSERT_TRUE(RunUntil([&] { return trial.GetView()->IsOpen() && trial.GetView()->GetCheckList() &&
                                    trial.GetView()->GetCheckList()->GetItemAt(3); }));
  Advance(0.3);
  Tap(trial.GetView()->GetWidget("btn_lilian_fight"));
  ASSERT_TRUE(RunUntil([] { return pass().IsOpen() && pass().GetCell(2); }, 40)) << "the won layer's pass window";
  EXPECT_EQ(trial.GetData()->GetCurCheckIndex(), 4);
  for (const char* column : {"rich_cur_lilian_reward_1", "rich_next_lilian_reward_1", "rich_cur_lilian_reward_2",
                             "rich_next_lilian_reward_2"}) {
    auto* rich = dynamic_cast<RichText*>(pass().GetWidget(column));
    ASSERT_NE(rich, nullptr) << column;
    EXPECT_FALSE(rich->getElements().empty()) << column << ": layers 3 and 4 yield two items";
  }
  EXPECT_EQ(PassTime(), "(5)");
  ASSERT_TRUE(Sync());
  auto challenges = [&] {
    size_t n = 0;
    for (const auto& r : Received("CSReqLilian")) n += r["fields"].value("type", 0) == LilianCtrl::kChallenge;
    return n;
  };
  const size_t before = challenges();
  ASSERT_TRUE(RunInStep([&] { return !pass().IsOpen(); }, 20)) << "the countdown ends";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(challenges(), before + 1) << "the next layer challenged";
  ASSERT_TRUE(RunUntil([&] { return pass().IsOpen() && trial.GetData()->GetCurCheckIndex() == 5; }, 40));
  trial.GetView()->Close();
  ASSERT_TRUE(RunUntil([&] { return !trial.GetView()->IsOpen() && pass().GetWidget("btn_close"); }));
  Advance(0.3);
  Tap(pass().GetWidget("btn_close"));
  ASSERT_TRUE(RunUntil([&] { return trial.GetView()->IsOpen(); }, 40)) << "the trial window";
  ASSERT_TRUE(RunUntil([] { return !LilianData::IsInLilianFuben(Scene::Instance->GetCurFbId()); }, 40)) << "out of the trial dungeon";
  ASSERT_TRUE(Sync());
  const nlohmann::json press = Received("CSComLeftViewOnClkBtn").back()["fields"];
  EXPECT_EQ(press.value("viewType", 0), ViewType::ExperienceFuben);
  EXPECT_EQ(press.value("btnIndex", 0), 1);
}

// The myth window's season equipment and boss tabs against the devserver: the equipment tab
// shows the worn season pieces, the season score and the two suit blocks, and an empty position
// opens the season's acquisition routes; the boss tab lists season 1's two bosses with the
// default one chosen, the first refreshed and the second (scripted to revive 90 s after the
// login) counting down each second; its enter button takes the role into the bosses' scene.
TEST_F(MythWorld, TheSeasonEquipmentAndTheSeasonBossesFromTheStrip) {
  ASSERT_TRUE(EnterWorld({.account = "myth3", .scenario = R"({"better_piece": false, "clock": {"open_server_day": 20},
             "role_attrs": {"attrs": {"1": 1, "9": 4}},
             "zhan_ling": {"is_open": 1, "saiji_count": 1, "cur_session": 3},
             "cross_boss_refresh": {"282": 90},
             "myth": {"worn": {")" + std::to_string(kPos1) + R"(": )" + std::to_string(kPiece1) + R"(, ")" +
                                     std::to_string(kPos2) + R"(": )" + std::to_string(kPiece2) + "}}}"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassFuncOpenTips());
  ASSERT_TRUE(TapHudWayTo(*this, ViewName::MythView)) << "the HUD icon 307";
  ASSERT_TRUE(RunUntil([] { return view().IsOpen() && view().GetStrip(); }));

  Tabbar* strip = view().GetStrip();
  ASSERT_TRUE(strip->GetToggleOfTab(TabIndex::myth_equip));
  Tap(strip->GetToggleOfTab(TabIndex::myth_equip)->view.get());
  ASSERT_TRUE(RunUntil([] { return view().GetShowIndex() == TabIndex::myth_equip && view().GetEquipCell(15); }));
  ASSERT_TRUE(RunUntil([] { return view().GetEquipCell(1)->GetCellItem().item_id == kPiece1; }));
  EXPECT_EQ(view().GetEquipCell(2)->GetCellItem().item_id, kPiece2);
  EXPECT_EQ(view().GetMythEquipGrade()->GetText(), std::to_string(MythCtrl::Instance->data->GetFIreEquipScore(1)));
  EXPECT_NE(view().GetMythEquipGrade()->GetText(), "0");
  EXPECT_EQ(view().GetSuitList()->GetDataList().size(), 2u) << "the current grade and the next";
  Advance(0.3);
  Tap(view().GetEquipCell(7)->GetView());
  ASSERT_TRUE(RunUntil([] { return OtherCtrl::Instance->GetCommonRoadView()->IsOpen(); })) << "the routes of an empty position";
  EXPECT_EQ(OtherCtrl::Instance->GetCommonRoadView()->dataType, Config.EquipMythCommonRoadCfg.at(1));
  OtherCtrl::Instance->CloseCommonRoadView();

  Tap(strip->GetToggleOfTab(TabIndex::myth_boss)->view.get());
  ASSERT_TRUE(RunUntil([] {
    return view().GetShowIndex() == TabIndex::myth_boss && view().GetMythBossList() &&
           view().GetMythBossList()->GetDataList().size() == 2 && BossCtrl::Instance->data->GetCrossBossRefreshTime(282) > 0;
  })) << "season 1's bosses and their refresh data";
  const int chosen = MythView::GetWingBossJumpIndex(BossCtrl::Instance->data->GetMythBossNameCfgList());
  EXPECT_EQ(view().GetWingBossShowIndex(), chosen);
  auto refresh_line = [] {
    auto* l = dynamic_cast<Label*>(view().GetWidget("layout_myth_boss.text_refresh_time"));
    return l ? l->getString() : std::string();
  };
  auto fresh_mark = [](int place) {
    BaseRender* row = view().GetMythBossList()->GetItemAt(place);
    Node* mark = row ? row->node_t_list["img_isfresh"].get() : nullptr;
    return mark && mark->isVisible();
  };
  ASSERT_TRUE(RunUntil([&] { return view().GetMythBossList()->GetItemAt(2) != nullptr; }));
  EXPECT_TRUE(fresh_mark(1));
  EXPECT_FALSE(fresh_mark(2));
  Advance(0.3);
  Tap(view().GetMythBossList()->GetItemAt(1)->GetView());
  ASSERT_TRUE(RunUntil([&] { return refresh_line() == "已刷新"; }));
  Tap(view().GetMythBossList()->GetItemAt(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return refresh_line().rfind("刷新时间:", 0) == 0; }));
  const std::string counting = refresh_line();
  Advance(1.0);
  ASSERT_TRUE(RunUntil([&] { return refresh_line() != counting && refresh_line().rfind("刷新时间:", 0) == 0; }))
      << "the countdown falls each second";

  Advance(0.3);
  Tap(view().GetWidget("layout_myth_boss.btn_goto"));
  ASSERT_TRUE(RunUntil([] { return !view().IsOpen(); }));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance && Scene::Instance->GetSceneId() == 387; }, 40)) << "the bosses' scene";
  ASSERT_TRUE(Sync());
  std::vector<int> entered;
  for (const auto& r : Received("CSCrossBossReq"))
    if (r["fields"].value("opType", -1) == BossData::CrossBossOpType::EnterCrossBoss) entered.push_back(r["fields"].value("param", 0));
  EXPECT_EQ(entered, (std::vector<int>{282})) << "one entry, of the chosen boss";
}

}  // namespace

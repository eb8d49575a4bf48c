// The dungeon controller on a headless stage: its requests with their defaults, the dungeon
// start, counts and exit into the model and the progress panel, the tower-defence finish timer,
// the full-screen countdown line, and what a teardown leaves behind.
#include "fuben_rows.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/server/fuben_cfg_tables.h"
#include "config/server/fuben_table.h"
#include "config/tables/item_tables.h"
#include "core/render_unit.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/common/window_fixture.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_view/fuben_views.h"
#include "game/login/sdk_manager.h"
#include "platform/scene/rich_text.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/view/view_manager.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

namespace {

// 5 a material dungeon, 6 the tower-defence dungeon, 4 the dungeon without a progress panel.
const char* kFuBen = R"({
  "4": {"sceneID": 43, "fbType": 2},
  "5": {"sceneID": 44, "fbType": 2},
  "6": {"sceneID": 60, "fbType": 6, "fbTime": 900},
  "7": {"sceneID": 61, "fbType": 2, "passCfg": {"awards": [
    {"type": 0, "id": 2001, "count": 3, "bind": 1}, {"type": 4, "id": 0, "count": 5000},
    {"type": 999, "id": 0, "count": 1}, {"type": 0, "id": 2002, "count": 1}]}},
  "88": {"sceneID": 62, "fbType": 3}
})";

// Runs the dungeon controller on a main stage with no display and a recorded wire: requests are
// read back from the sink and server messages are injected into it. The dungeon tables are global
// pointers, so the constructor installs small ones and the destructor clears them again.
class FubenCtrlTest : public WindowTest {
 protected:
  FubenCtrlTest() {
    FuBen = std::make_shared<const FuBenTable>(fuben_stage::FubenRows(kFuBen));
    TafangFubenCfg = std::make_shared<const TafangFubenTable>(TafangFubenTable{6, 1000, 30, 20, {}});
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    wire_.Connect();
    Step(kFrameSeconds);
    // Made last, once the tables, the stage and the connected wire are in place. The two raw
    // pointers below are borrowed from it.
    fuben_ = std::make_unique<FubenCtrl>();
    panel_ = fuben_->fuben_left_view.get();
    material_ = fuben_->material_fb_view.get();
  }
  ~FubenCtrlTest() override {
    // The controller goes first, while the stage and the tables still exist. Left to the automatic
    // member destruction it would outlive this whole body, and so the stage and both tables.
    fuben_.reset();
    stage_.reset();
    FuBen.reset();
    TafangFubenCfg.reset();
  }
  MessageSink& sink() { return wire_.sink(); }
  // Steps one frame after the injection, so the checks that follow a Push can expect the message
  // to be handled already.
  template <class SC>
  void Push(const SC& msg) {
    sink().Inject(msg);
    Step(kFrameSeconds);
  }
  // The scene has to change first: the model takes the dungeon type from the scene's dungeon, so a
  // start message sent before the change would be judged by the previous scene. The message gives
  // 600 seconds left.
  void EnterDungeon(int fuben_id, int scene_id) {
    scene_.ChangeScene(scene_id, fuben_id, "副本");
    Push(SCEnterFubenInit{fuben_id, "副本", 600, {}});
  }
  // The keys of the panel's flushes waiting for their delivery.
  std::vector<std::string> PanelFlushKeys() {
    std::vector<std::string> keys;
    // Flattens the keys of all flush indexes into one list, so a test can look for a key without
    // knowing which index it was queued under.
    for (const auto& [index, param] : panel_->flush_param_t)
      for (const auto& [key, value] : param) keys.push_back(key);
    return keys;
  }
  // Joins the text of all elements of the countdown line. The result is also empty when there is
  // no line, so the tests check the removal on CountdownLine() itself.
  std::string LineText() {
    auto* rich = dynamic_cast<RichText*>(FubenCtrl::CountdownLine());
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }

  TextTablesHost texts_;
  SinkNet wire_;
  std::unique_ptr<RenderUnit> stage_;
  Scene scene_;
  SdkManager sdk_;
  std::unique_ptr<FubenCtrl> fuben_;
  // Both pointers belong to fuben_ and dangle once it is reset. A test that resets or replaces the
  // controller must not use them afterwards.
  FuBenLeftView* panel_ = nullptr;
  MaterialFbView* material_ = nullptr;
};

TEST_F(FubenCtrlTest, EveryWindowIsMadeOnceInOrderAndOpensAndClosesCleanly) {
  // The view name each object is registered under, "" for the dialogs and the windows only the
  // controller reaches.
  const std::vector<std::string> expected = {
      "MaterialFbView", "FuBenLeftView", "CommonLeftView", "CommonLongLeftView", "CommonBossLeftView",
      "ActBossLeftView", "ShenShouBossLeftView", "FubenFactionBattleView", "TeamFubenTeamInfoView",
      "FubenLeftExepView", "FubenFengMoTaView", "FubenCallView", "", "MibaoFuBenLeftView", "", "",
      "CommonAwardRankView", "MountEquipFBView", "TrialFbView", "CommonLeftTabView", "FubenGetTimesRewardView",
      "CreatorMenberListView", "SpecialRewardDialogView", "CrossBossLeftView", "ZhuanShengLeftView",
      "FubenYuanshuBattle", "", "CrossKillBossLeftView", "CrossTotemLeftView", "CommonRank2", "BabyHomeShopView",
      "BabyHomeFeedView", ""};
  // The order is compared as well as the names, because the nameless dialogs can only be told
  // apart by position: indexes 12, 14, 15, 26 and 32 are the empty entries, and two of them are
  // checked against their getters below.
  std::vector<std::string> made;
  for (XuiBaseView* v : fuben_->Objects()) made.push_back(v->GetViewName());
  EXPECT_EQ(made, expected);
  for (XuiBaseView* v : fuben_->Objects()) {
    if (v->GetViewName().empty()) continue;
    EXPECT_EQ(ViewManager::Instance->GetView(v->GetViewName()), v) << v->GetViewName();
  }
  EXPECT_EQ(fuben_->Objects()[12], static_cast<XuiBaseView*>(fuben_->GetFubenLeftViewAlret()));
  EXPECT_EQ(fuben_->Objects()[15], static_cast<XuiBaseView*>(fuben_->GetExitFubenAlert()));

  // The result and tower-defence windows and two dialogs come on first use, once.
  EXPECT_EQ(fuben_->strength_result_view, nullptr);
  // These windows must still be null here; otherwise the calls below would not show that first use
  // creates them.
  EXPECT_EQ(fuben_->tafang_result_view, nullptr);
  EXPECT_EQ(fuben_->tf_opt_view, nullptr);
  // Handing over the record is enough to create the result window. The later OpenStrengthRV must
  // find this same window with its record intact, so level_num is still 4.
  fuben_->SetStrengthViewData({STRENFTH_FB_STATE::ALL_SUCCESS, 4, 0, 0, 0});
  StrengthResultView* strength = fuben_->strength_result_view.get();
  ASSERT_NE(strength, nullptr);
  fuben_->OpenStrengthRV();
  EXPECT_EQ(fuben_->strength_result_view.get(), strength);
  EXPECT_EQ(strength->GetData()->level_num, 4);
  fuben_->OpenTfRV({1200, 300});
  fuben_->OpenTfOptView();
  EXPECT_EQ(fuben_->tafang_result_view->GetData()->param_2, 300);
  // Each side is a separate call, so a getter that built a new dialog every time would give two
  // different pointers and fail.
  EXPECT_EQ(fuben_->GetTipsAlert(), fuben_->GetTipsAlert());
  EXPECT_EQ(fuben_->GetWityAlert(), fuben_->GetWityAlert());

  // Each window opens on its shipped layouts without an error, and closes.
  std::vector<XuiBaseView*> all = fuben_->Objects();
  // The windows made on first use are appended to the local copy of the list. The casts give the
  // braced list a single element type, which three different view classes would not.
  for (XuiBaseView* v : {static_cast<XuiBaseView*>(fuben_->strength_result_view.get()),
                         static_cast<XuiBaseView*>(fuben_->tafang_result_view.get()),
                         static_cast<XuiBaseView*>(fuben_->tf_opt_view.get())})
    all.push_back(v);
  // Drops what was logged before, so an error line found after the frames below comes from opening
  // these windows.
  ClearLog();
  for (XuiBaseView* v : all) v->Open();
  RunFrames(10);
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_TRUE(all[i]->IsOpen()) << i;
    EXPECT_TRUE(all[i]->IsLoaded()) << i << " " << all[i]->GetViewName();
    EXPECT_NE(all[i]->GetRootNode(), nullptr) << i;
  }
  for (const logging::CapturedLine& line : logging::Captured()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  for (XuiBaseView* v : all) v->Close();
  RunFrames(2);
  for (XuiBaseView* v : all) EXPECT_FALSE(v->IsOpen()) << v->GetViewName();
  // The window object itself survives the close, which is why the pointer taken earlier can still
  // be read; only its record is gone.
  EXPECT_FALSE(strength->GetData().has_value()) << "closing the result forgets its record";
}

// The material entry window gets the selection, the detail panel's visibility and the
// fast-completion reply only while it is open.
TEST_F(FubenCtrlTest, TheMaterialWindowIsReachedOnlyWhileOpen) {
  // The window is closed here, so the selection and the reply are dropped rather than kept for the
  // next opening: both values still read 0 afterwards.
  fuben_->setMaterialFuBenID(21);
  Push(SCFastCompleteFuBenRet{21, 1, 1});
  EXPECT_EQ(material_->GetMaterialFuBenID(), 0);
  EXPECT_EQ(material_->GetPendingFastComplete(), 0);
  material_->Open();
  RunFrames(3);
  fuben_->setMaterialFuBenID(21);
  fuben_->setIntoFubenLayoutVisible(false);
  Push(SCFastCompleteFuBenRet{21, 1, 1});
  EXPECT_EQ(material_->GetMaterialFuBenID(), 21);
  EXPECT_EQ(material_->GetPendingFastComplete(), 1);
  // Stops the test if the layout has not been built, since the next line dereferences it.
  ASSERT_NE(material_->GetWidget("layout_into_fb"), nullptr);
  EXPECT_FALSE(material_->GetWidget("layout_into_fb")->isVisible());
}

TEST_F(FubenCtrlTest, PassRewardsInTableOrderAndTheVipBossByLayer) {
  using Items = std::vector<FubenAwardItem>;
  EXPECT_FALSE(fuben_->GetFuBenAwardById(0));
  EXPECT_FALSE(fuben_->GetFuBenAwardById(-7));
  EXPECT_FALSE(fuben_->GetFuBenAwardById(404)) << "no FuBen row";
  // An item, a resource as its virtual item, a kind without one skipped, another item.
  tagAwardItemIdDef = std::make_shared<const AwardItemTable>(fuben_stage::AwardRows(R"({"4": 65507})"));
  // Four awards in the row give three items. The 5000 of type 4 become item 65507 with the same
  // count, type 999 has no mapping and drops out without leaving a gap, and a missing bind reads
  // as 0.
  EXPECT_EQ(fuben_->GetFuBenAwardById(7), (Items{{2001, 3, 1}, {65507, 5000, 0}, {2002, 1, 0}}));

  auto award = [](int id) { return AwardEntry{.type = 0, .id = id, .count = 1}; };
  FreeVipBossTable vip;
  // Each row holds a first and a last layer, then the perfect rewards, then the others. The ranges
  // overlap on purpose of the checks: layer 5 lies outside 1 to 4 but inside both 3 to 6 and 5 to
  // 9, so two rows contribute.
  vip.awardLib = {{1, 4, {award(11)}, {award(12)}}, {3, 6, {award(21)}, {award(22)}}, {5, 9, {award(31)}, {award(32)}}};
  FreeVipBossCfg = std::make_shared<const FreeVipBossTable>(vip);
  auto on_layer = [&](int layer, int flag) {
    // Writes into the one shared side panel record, which is where the controller finds the layer
    // and the flag for dungeon 88.
    fuben_->data->GetCommonLeftViewData()->otherParam = {LooseValue(layer), LooseValue(flag)};
  };
  auto ids = [](const std::optional<Items>& items) {
    // A missing result and an empty list both come out as an empty vector here.
    std::vector<int> out;
    for (const FubenAwardItem& i : items.value_or(Items{})) out.push_back(i.item_id);
    return out;
  };
  // The flag and the argument each remove one half of the matching rows. Flag 1 leaves out the
  // ordinary rewards (22, 32) and the argument true leaves out the perfect ones (21, 31), so both
  // together leave nothing, and neither leaves all four in row order.
  on_layer(5, 1);
  EXPECT_EQ(ids(fuben_->GetFuBenAwardById(88, false)), (std::vector<int>{21, 31})) << "only the perfect rewards";
  EXPECT_EQ(ids(fuben_->GetFuBenAwardById(88, true)), std::vector<int>{});
  on_layer(5, 0);
  EXPECT_EQ(ids(fuben_->GetFuBenAwardById(88, false)), (std::vector<int>{21, 22, 31, 32}));
  EXPECT_EQ(ids(fuben_->GetFuBenAwardById(88, true)), (std::vector<int>{22, 32}));
  // The fixture's destructor does not clear these two tables, so the test does it itself to keep
  // them from later tests.
  FreeVipBossCfg.reset();
  tagAwardItemIdDef.reset();
}

TEST_F(FubenCtrlTest, RequestsSendTheirDefaults) {
  // One request per case: a label for the failure text, the call with its defaults, and a check of
  // what reached the wire.
  struct Case {
    const char* what;
    std::function<void()> call;
    std::function<bool()> check;
  };
  FubenCtrl& f = *fuben_;
  // Dungeons 69 and 70 go out as guild requests of their own and must not also send the general
  // entry request, which is what 5 uses. OutFubenReq and RecFubenReward are expected to send
  // nothing at all in this state.
  const std::vector<Case> cases = {
      {"EnterFubenReq(69)", [] { FubenCtrl::EnterFubenReq(69); },
       [&] { return sink().Sent<CSGuildTreasureReq>().size() == 1 && sink().Sent<CSGEnterFubenReq>().empty(); }},
      {"EnterFubenReq(70)", [] { FubenCtrl::EnterFubenReq(70); },
       [&] { return sink().Sent<CSGuildDefenseReq>().size() == 1 && sink().Sent<CSGEnterFubenReq>().empty(); }},
      {"EnterFubenReq(5)", [] { FubenCtrl::EnterFubenReq(5); },
       [&] {
         auto s = sink().Sent<CSGEnterFubenReq>();
         return s.size() == 1 && s[0].fuben_id == 5 && s[0].index == 0;
       }},
      {"SendGuildTreasureReq", [] { FubenCtrl::SendGuildTreasureReq(); },
       [&] { return sink().Sent<CSGuildTreasureReq>().size() == 1; }},
      {"SendGuildDefenseReq", [] { FubenCtrl::SendGuildDefenseReq(); },
       [&] { return sink().Sent<CSGuildDefenseReq>().size() == 1; }},
      {"SendReqEnterTaskFubenOperate()", [&] { f.SendReqEnterTaskFubenOperate(); },
       [&] {
         auto s = sink().Sent<CSEnterTaskFubenReq>();
         return s.size() == 1 && s[0].taskId == 0;
       }},
      {"OnExpFbQeq()", [] { FubenCtrl::OnExpFbQeq(); },
       [&] {
         // Both defaults are 1 here, so a request left at zeros would fail.
         auto s = sink().Sent<CSExpFbReq>();
         return s.size() == 1 && s[0].request_type == 1 && s[0].index == 1;
       }},
      {"ExitMaterialFubenAsk()", [&] { f.ExitMaterialFubenAsk(); },
       [&] {
         auto s = sink().Sent<CSExitFubenAsk>();
         return s.size() == 1 && s[0].fuben_id == 0;
       }},
      {"CSExitTszc", [] { FubenCtrl::CSExitTszc(); }, [&] { return sink().Sent<CSExitTszc>().size() == 1; }},
      {"OutFubenReq", [] { FubenCtrl::OutFubenReq(); }, [&] { return sink().sent().empty(); }},
      {"DrawFubenAwardAsk()", [&] { f.DrawFubenAwardAsk(); },
       [&] {
         auto s = sink().Sent<CSDrawFubenAwardAsk>();
         return s.size() == 1 && s[0].fuben_id == 0 && s[0].draw_type == 0;
       }},
      {"RecMaterialFubenReward()", [] { FubenCtrl::RecMaterialFubenReward(); },
       [&] {
         auto s = sink().Sent<CSRecMaterialFubenReward>();
         return s.size() == 1 && s[0].reward_type == 1;
       }},
      {"RecFubenReward", [] { FubenCtrl::RecFubenReward(2); }, [&] { return sink().sent().empty(); }},
      {"OnFastCompleteFuBenReq()", [] { FubenCtrl::OnFastCompleteFuBenReq(); },
       [&] {
         auto s = sink().Sent<CSFastCompleteFuBenReq>();
         return s.size() == 1 && s[0].fuben_id == 0 && s[0].operatorType == 0 && s[0].awardReat == 0;
       }},
      {"CSCommonTimesRewardReq()", [&] { f.CSCommonTimesRewardReq(); },
       [&] {
         auto s = sink().Sent<CSCommonTimesRewardReq>();
         return s.size() == 1 && s[0].n_index == 0 && s[0].n_times == 0;
       }},
      {"SendCSFubenResultReq(3)", [&] { f.SendCSFubenResultReq(3); },
       [&] {
         auto s = sink().Sent<CSFubenResultReq>();
         return s.size() == 1 && s[0].nIndex == 3;
       }},
      {"GetFubenEnterInfo", [] { FubenCtrl::GetFubenEnterInfo(); },
       [&] { return sink().Sent<CSGetFubenEnterInfo>().size() == 1; }},
      {"SendComLeftViewBtnEvent()", [&] { f.SendComLeftViewBtnEvent(); },
       [&] {
         auto s = sink().Sent<CSComLeftViewOnClkBtn>();
         return s.size() == 1 && s[0].viewType == 0 && s[0].btnIndex == 0;
       }},
  };
  for (const Case& c : cases) {
    // Clearing before each call lets a check demand exactly one message. No frame runs between the
    // call and its check, so a request has to be sent within the call itself.
    sink().ClearSent();
    c.call();
    EXPECT_TRUE(c.check()) << c.what;
  }
}

TEST_F(FubenCtrlTest, EntryCountsAreAskedOnTheRoleInformationAndEachDay) {
  // Removes anything sent during setup, so the count of 2 below is one request per event.
  sink().ClearSent();
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(sink().Sent<CSGetFubenEnterInfo>().size(), 2u);

  Push(SCFuBenEnterInfo{{{5, 2, 2, 2}, {6, 6, 1, 2}}});
  EXPECT_EQ(fuben_->data->GetFbSurplusCountById(5), std::make_pair(2, 2));
  // Only the remaining entries change, from 2 to 1; the total stays 2. The fast completion below
  // does the same for dungeon 6, from 1 to 0.
  Push(SCFuBenEnterTimers{5, 1});
  EXPECT_EQ(fuben_->data->GetFbSurplusCountById(5), std::make_pair(1, 2));
  Push(SCFastCompleteFuBenRet{6, 0, 1});
  EXPECT_EQ(fuben_->data->GetFbSurplusCountById(6), std::make_pair(0, 2));
  Push(SCFuBenEnterInfo{{{6, 6, 2, 2}}});
  EXPECT_EQ(fuben_->data->GetFbSurplusCountById(5), std::make_pair(0, 0)) << "the list is replaced";
}

TEST_F(FubenCtrlTest, CountsOutsideADungeonOrWithThePanelClosedAreDropped) {
  Push(SCFubenMonsterNum{5, 12});
  Push(SCKillMonsterNum{4});
  EXPECT_EQ(fuben_->data->cur_monster_num, 0);
  EXPECT_TRUE(fuben_->data->fuben_other_info.empty());
  Push(SCFuBenKillMonsterInfo{3});
  EXPECT_EQ(panel_->GetKillFubenMonsterNum(), 0);
  EXPECT_TRUE(PanelFlushKeys().empty());

  EnterDungeon(5, 44);
  ASSERT_TRUE(fuben_->data->IsInFuben());
  // The same two messages are now accepted although the panel is still closed: the model's counts
  // depend on being in a dungeon, not on the panel.
  Push(SCFubenMonsterNum{5, 12});
  Push(SCKillMonsterNum{4});
  EXPECT_EQ(fuben_->data->cur_monster_num, 12);
  EXPECT_EQ(fuben_->data->fuben_other_info.at("kill_monster_num").AsInt(), 4);

  panel_->Open();
  RunFrames(3);
  Push(SCFuBenKillMonsterInfo{3});
  EXPECT_EQ(panel_->GetKillFubenMonsterNum(), 3);
  const auto keys = PanelFlushKeys();  // delivered on the next frame
  // Searches for the key instead of comparing the whole list, so other flushes may be waiting
  // beside it.
  EXPECT_NE(std::find(keys.begin(), keys.end(), "JudgeFuBenIsPass"), keys.end());
}

TEST_F(FubenCtrlTest, MaterialStartWritesTheSharedRecordAndOpensTheProgressPanel) {
  struct Case {
    int fuben_id;
    bool panel_open_before;
    bool opens;
  };
  // Dungeon 4 has no progress panel, the second case finds the panel already open, and only the
  // third both writes the record and opens the panel.
  for (const Case c : {Case{4, false, false}, Case{5, true, false}, Case{5, false, true}}) {
    SCOPED_TRACE(c.fuben_id);
    // Setting null makes the next read start a fresh record, so values from the previous case
    // cannot carry over.
    fuben_->data->SetCommonLeftViewData(nullptr);
    // Holds on to the shared object to show that the start message writes into it. If the handler
    // put a new record in its place, this one would keep viewType 0 and the third case would fail.
    const std::shared_ptr<CommonLeftViewData> record = fuben_->data->GetCommonLeftViewData();
    record->viewType = 0;
    if (c.panel_open_before) panel_->Open();
    material_->Open();
    RunFrames(3);
    Push(SCIntoMaterialFBDataInfo{c.fuben_id, 2, 120});
    RunFrames(2);
    EXPECT_FALSE(material_->IsOpen()) << "the entry window closes";
    // A panel that was open before stays open, even though its record is left untouched.
    EXPECT_EQ(panel_->IsOpen(), c.opens || c.panel_open_before);
    EXPECT_EQ(record->viewType, c.opens ? 2 : 0);
    if (c.opens) {
      EXPECT_EQ(record->remainTime, 120);
      EXPECT_TRUE(record->scTime.has_value());
    }
    panel_->Close();
    RunFrames(2);
  }
}

TEST_F(FubenCtrlTest, ExitClosesThePanelRecordsTheMilestoneAndResetsTheDungeon) {
  EnterDungeon(5, 44);
  panel_->Open();
  RunFrames(3);
  Push(SCFuBenExit{});
  RunFrames(2);
  EXPECT_FALSE(panel_->IsOpen());
  EXPECT_FALSE(fuben_->data->IsInFuben());
  EXPECT_EQ(fuben_->data->GetFubenId(), 0);
  // Comparing the whole list also shows that entering the dungeon recorded no milestone and that
  // leaving recorded just one.
  EXPECT_EQ(sdk_.milestones, std::vector<sdkLog>{sdkLog::QuitFuben});

  // A scene change that lands outside any dungeon resets a model left over from before.
  EnterDungeon(5, 44);
  ASSERT_TRUE(fuben_->data->IsInFuben());
  // The scene's dungeon id becomes 0 and no exit message is sent, so the reset has to come from
  // the scene change.
  scene_.ChangeScene(44, 0, "城");
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 44);
  EXPECT_FALSE(fuben_->data->IsInFuben());
}

TEST_F(FubenCtrlTest, TheTowerDefenceFinishTimer) {
  EnterDungeon(6, 60);
  ASSERT_NE(fuben_->tf_opt_view, nullptr) << "a tower-defence start opens its options";
  EXPECT_TRUE(fuben_->tf_opt_view->IsOpen());
  FubenCtrl::TafangStartReq();
  Advance(10);
  FubenCtrl::TafangStartReq();  // a second start keeps the first timer
  // Both starts reach the server; it is only the local timer that is not started twice.
  EXPECT_EQ(sink().Sent<CSTafangStartReq>().size(), 2u);
  // Now 20.5 s have passed since the first start but only 10.5 s since the second, which tells a
  // kept timer from a restarted one.
  Advance(10.5);
  // In the dungeon the finish goes to the task panes at once, which take it for their result check.
  EXPECT_FALSE(fuben_->data->is_finish);
  EXPECT_TRUE(fuben_->data->IsTafangCheckPending());
  EXPECT_FALSE(FubenCtrl::TafangTimerRunning());

  // The running dungeon's own updates keep it.
  EnterDungeon(6, 60);
  // Cleared by hand so that this part does not depend on what the previous timer left behind.
  fuben_->data->is_finish = false;
  FubenCtrl::TafangStartReq();
  EnterDungeon(6, 60);
  EXPECT_TRUE(FubenCtrl::TafangTimerRunning()) << "an update of the same dungeon";
  // Cancels the timer still running, so the cases below begin without one.
  FubenCtrl::OutFubenReq();

  // Leaving, the leave request and another dungeon's start each cancel it.
  const std::vector<std::pair<const char*, std::function<void()>>> cancels = {
      {"OutFubenReq", [] { FubenCtrl::OutFubenReq(); }},
      {"SCFuBenExit", [&] { Push(SCFuBenExit{}); }},
      {"another start", [&] { EnterDungeon(5, 44); }},
  };
  // Every case enters the tower-defence dungeon and starts its own timer again, because the case
  // before it may have left the dungeon or moved to another one.
  for (const auto& [what, cancel] : cancels) {
    EnterDungeon(6, 60);
    fuben_->data->is_finish = false;
    FubenCtrl::TafangStartReq();
    cancel();
    EXPECT_FALSE(FubenCtrl::TafangTimerRunning()) << what;
    // Runs past the 20.5 s after which the timer had fired above, so one that was merely hidden
    // would have had time to act.
    Advance(25);
    EXPECT_FALSE(fuben_->data->is_finish) << what;
  }

  // Fired outside a dungeon it only sets the flag.
  Push(SCFuBenExit{});
  EXPECT_FALSE(fuben_->tf_opt_view->IsOpen()) << "leaving closes the tower-defence options";
  // The start request is not tied to being inside the dungeon: the timer runs here too, and with
  // no task pane to take the finish, the flag is what records it.
  FubenCtrl::TafangStartReq();
  Advance(20.5);
  EXPECT_TRUE(fuben_->data->is_finish);
}

TEST_F(FubenCtrlTest, TheFullScreenCountdownLine) {
  // Shows the full count at once, then one less each second. The line goes away when the count
  // runs out, so a 0 is never displayed.
  Push(SCFubenCountTime{3});
  EXPECT_EQ(LineText(), "3秒后开始");
  Advance(1);
  EXPECT_EQ(LineText(), "2秒后开始");
  Advance(1);
  EXPECT_EQ(LineText(), "1秒后开始");
  Advance(1);
  EXPECT_EQ(FubenCtrl::CountdownLine(), nullptr) << "removed 3 s after the message";

  Push(SCFubenCountTime{3});
  Push(SCFubenCountTime{0});
  EXPECT_EQ(FubenCtrl::CountdownLine(), nullptr) << "0 ends a running line at once";

  // A new count during a running one replaces it; one tick goes on.
  Push(SCFubenCountTime{3});
  Advance(1);
  Push(SCFubenCountTime{5});
  EXPECT_EQ(LineText(), "5秒后开始");
  // One second takes 5 to 4. If the first count's tick were still running beside the new one, the
  // number would fall by two.
  Advance(1);
  EXPECT_EQ(LineText(), "4秒后开始");
  Advance(1);
  EXPECT_EQ(LineText(), "3秒后开始");
  // A negative count ends the line just as 0 does, here while it still shows 3.
  Push(SCFubenCountTime{-1});
  EXPECT_EQ(FubenCtrl::CountdownLine(), nullptr);
}

TEST_F(FubenCtrlTest, AfterTeardownNothingIsReached) {
  EnterDungeon(6, 60);
  // Leaves a running timer and a visible line behind, so the destructor has something to cancel
  // and remove. Both can be queried afterwards because the two accessors are static.
  FubenCtrl::TafangStartReq();
  Push(SCFubenCountTime{3});
  fuben_.reset();
  EXPECT_EQ(FubenCtrl::CountdownLine(), nullptr);
  EXPECT_FALSE(FubenCtrl::TafangTimerRunning());
  sink().ClearSent();
  // From here each event, item change and message goes out with no controller alive. A
  // subscription left in place would call into the destroyed object or put a request on the wire,
  // and the 25 s outlast the finish timer.
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, 60);
  ItemData::Instance->NoticeItemChange(1, FubenCtrl::kSummonMageItemId);
  Push(SCFuBenExit{});
  Advance(25);
  EXPECT_TRUE(sink().sent().empty());

  // A second controller while one lives is refused; the first keeps working.
  fuben_ = std::make_unique<FubenCtrl>();
  // The destructor does not run for an object whose constructor throws, so the refused controller
  // must not have taken over Instance or the message handlers. The count pushed below shows that
  // the first one still receives its messages.
  EXPECT_THROW(FubenCtrl second, std::logic_error);
  EXPECT_EQ(FubenCtrl::Instance, fuben_.get());
  Push(SCFuBenEnterInfo{{{5, 2, 2, 2}}});
  EXPECT_EQ(fuben_->data->GetFbSurplusCountById(5), std::make_pair(2, 2));
}

}  // namespace

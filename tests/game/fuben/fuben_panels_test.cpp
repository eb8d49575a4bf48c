// The side-panel switching and the scene hook on a headless stage: the panel a view type picks,
// the record each state leaves, the rules some view types carry, and what a scene change opens,
// refreshes and closes.
#include "fuben_stage_host.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/tips/boss_tips2_view.h"

#include "game/fuben/fuben_view/common_left_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

using namespace fuben_stage;
using FubenPanels = FubenStage;

// Opening a view type must pick its panel, store the record with its params and stamp the time;
// closing it must drop the record but not the current view type. Three of the types share the tab
// panel, so each case closes before the next opens, or a panel left open would pass for the next
// type.
TEST_F(FubenPanels, EachViewTypeOpensAndClosesItsOwnPanel) {
  FubenCtrl& c = *fuben_;
  const std::vector<std::pair<int, XuiBaseView*>> cases = {
      {ViewType::CampWar, c.common_long_left_view.get()},
      {ViewType::MonsterTowerInfo, c.fuben_left_feng_mo_ta.get()},
      {ViewType::GodDemonFubenInfo, c.common_left_tab_view.get()},
      {ViewType::NvWaCreatorInfo, c.common_left_tab_view.get()},
      {ViewType::AllRoundCrossScene, c.common_left_tab_view.get()},
      {ViewType::VipFreeBoss, c.fuben_left_view.get()},
      {ViewType::XiLingHuanJing, c.common_left_view.get()},
      {ViewType::kCount + 5, c.common_left_view.get()},  // no row: the common panel
  };
  for (const auto& [view_type, panel] : cases) {
    SCOPED_TRACE(view_type);
    Open(view_type, {7});
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_EQ(data().GetCommonLeftViewData()->viewType, view_type);
    EXPECT_EQ(ParamInt(data().GetCommonLeftViewData()->params, 1), 7);
    EXPECT_TRUE(data().GetCommonLeftViewData()->scTime.has_value());
    Close(view_type);
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(data().GetCommonLeftViewData()->viewType, 0) << "the next read is the default record";
    EXPECT_EQ(data().GetCurViewType(), view_type) << "the current view type stays after a close";
  }
}

TEST_F(FubenPanels, NotOperAnUnknownStateAndAMissingInfoChangeNothing) {
  // A valid record goes in first, so there is something to lose. The two records after it name the
  // camp war, whose panel is the long one: if either status were acted on, that panel would open
  // and the current view type would move. The third message carries no info at all.
  Open(ViewType::XiLingHuanJing, {3});
  const auto before = data().GetCommonLeftViewData();
  Record(ViewType::CampWar, CommonLeftViewStatusTable{}.notOper, {9});
  Record(ViewType::CampWar, 7, {9});
  sink().Inject(SCCommonLeftViewInfo{});
  Step(kFrameSeconds);
  EXPECT_EQ(data().GetCommonLeftViewData(), before);
  EXPECT_EQ(data().GetCurViewType(), ViewType::XiLingHuanJing);
  EXPECT_FALSE(fuben_->common_long_left_view->IsOpen());
  EXPECT_TRUE(fuben_->common_left_view->IsOpen());
}

// An ordinary close puts the default record back, with view type 0. The forced close only shuts
// the panel, so code reading the record afterwards still finds the last view type.
TEST_F(FubenPanels, TheForceCloseClosesTheCommonPanelAndKeepsTheRecord) {
  Open(ViewType::XiLingHuanJing, {3});
  sink().Inject(SCForceCloseCommonLeftViewRet{});
  Step(kFrameSeconds);
  EXPECT_FALSE(fuben_->common_left_view->IsOpen());
  EXPECT_EQ(data().GetCommonLeftViewData()->viewType, ViewType::XiLingHuanJing);
}

TEST_F(FubenPanels, TheExperienceRecordCarriesTheNextCheckLevel) {
  // The stored check level is 4, so the first param becomes 4 + 1 = 5 in place of the 1 that was
  // sent, while the second stays 9. A record with an empty list must stay empty and not gain a
  // level.
  lilian_->GetData()->SetCheckLevel(4);
  Open(ViewType::ExperienceFuben, {1, 9});
  EXPECT_EQ(ParamInt(data().GetCommonLeftViewData()->params, 1), 5);
  EXPECT_EQ(ParamInt(data().GetCommonLeftViewData()->params, 2), 9);
  Open(ViewType::ExperienceFuben);
  EXPECT_TRUE(data().GetCommonLeftViewData()->params.empty()) << "a record without params gets none";
}

TEST_F(FubenPanels, PracticeRecordsStartTheCountdownAndStoreTheBoughtWaves) {
  // The second otherParam is a bit set of bought waves, unpacked lowest bit first and ending at
  // the highest set bit: 5 is 101 and gives {1, 0, 1}, 2 is 10 and gives {0, 1}. Since 5 reads the
  // same both ways, only the 2 pins the order. The first otherParam decides the countdown: it
  // starts at 0 and not at 1.
  Open(ViewType::TryPracticeFuben, {}, {1, 5});
  EXPECT_FALSE(data().GetIsStartTime()) << "otherParam 1 above 0: the waves run";
  EXPECT_EQ(data().GetBuyNumList(), (std::vector<int>{1, 0, 1}));
  Open(ViewType::TryPracticeFuben, {}, {0, 2});
  EXPECT_TRUE(data().GetIsStartTime());
  EXPECT_EQ(data().GetBuyNumList(), (std::vector<int>{0, 1}));
  // The practice panel is opened by hand, so the check rests only on the next record closing it.
  fuben_->fuben_left_exep_view->Open();
  Open(ViewType::XiLingHuanJing);
  EXPECT_FALSE(fuben_->fuben_left_exep_view->IsOpen()) << "another view type closes the practice panel";
}

TEST_F(FubenPanels, TheFactionBarFollowsItsScenesRules) {
  FubenFactionBattleView& bar = *fuben_->fuben_faction_battle_view;
  struct Case {
    const char* what;
    int scene;
    int view_type;
    LooseList params;
    LooseList other;
    bool open;
    int kind;
  };
  // The bar needs the right scene and a qualifying value together. Camp war reads the camp from
  // otherParam 1, where 0 means none. The guild demon reads param 2, where 0 already qualifies and
  // -1 does not. The guild invasion needs its fifth param. The last row repeats the invasion's
  // record in the home scene, where it must do nothing.
  const Case cases[] = {
      {"camp war with a camp", kCampWarScene, ViewType::CampWar, {}, {1}, true, 1},
      {"camp war without a camp", kCampWarScene, ViewType::CampWar, {}, {0}, false, 0},
      {"guild demon with params 2", kGuildDemonScene, ViewType::GuildBoss1, {0, 0}, {}, true, 2},
      {"guild demon with params 2 below 0", kGuildDemonScene, ViewType::GuildBoss1, {0, -1}, {}, false, 0},
      {"guild invasion with params 5", kGuildInvadeScene, ViewType::GuildBoss2, {0, 0, 0, 0, 3}, {}, true, 3},
      {"another scene", kHome, ViewType::GuildBoss2, {0, 0, 0, 0, 3}, {}, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The bar is reset before the scene changes, because an open bar could keep its kind from the
    // case before. The scene comes before the record, since the rules test the scene the role is
    // in when the record arrives.
    bar.Close();
    bar.SetType(0);
    GoTo(k.scene);
    Open(k.view_type, k.params, k.other);
    EXPECT_EQ(bar.IsOpen(), k.open);
    EXPECT_EQ(bar.GetType(), k.kind);
    if (k.open) {
      EXPECT_EQ(bar.GetOpenSceneID(), k.scene);
    }
  }
  // An open camp-war bar keeps its kind; the guild kinds are set on every qualifying record.
  GoTo(kGuildDemonScene);
  Open(ViewType::GuildBoss1, {0, 0});
  // No rule yields kind 9, so finding 2 afterwards proves that the record set the kind again
  // although the bar was already open. Param 2 is now 4 and the kind is still 2, so the kind does
  // not follow the param's value.
  bar.SetType(9);
  Open(ViewType::GuildBoss1, {0, 4});
  EXPECT_EQ(bar.GetType(), 2);
  // The bar closes in a scene other than the one it was opened for.
  GoTo(kHome);
  EXPECT_FALSE(bar.IsOpen());
}

// Both field view types lead to the feed panel, but a record opens it only when the baby list has
// entries.
TEST_F(FubenPanels, TheFeedPanelNeedsAnimals) {
  Open(ViewType::BabyHouseField);
  EXPECT_FALSE(fuben_->baby_home_feed_view->IsOpen()) << "no babies: nothing happens";
  data().SetBabyFeedList({LooseMap{{"nMatureTime", LooseValue(5)}}});
  Open(ViewType::BabyHouseField1);
  EXPECT_TRUE(fuben_->baby_home_feed_view->IsOpen());
  Close(ViewType::BabyHouseField1);
  // The close is judged by what is on screen: a panel without a root node and one whose root is
  // hidden both count as gone.
  EXPECT_FALSE(fuben_->baby_home_feed_view->GetRootNode() && fuben_->baby_home_feed_view->GetRootNode()->isVisible());
}

TEST_F(FubenPanels, EnteringAndLeavingBossScenes) {
  // The material window is registered under the boss window's name, so the scene hook has an open
  // window to close by that name. The registration is taken back at the end, because the manager
  // would otherwise keep pointing at a view of this fixture.
  ViewManager::Instance->RegisterView(fuben_->material_fb_view.get(), ViewName::Boss);
  ViewManager::Instance->Open(ViewName::Boss);
  GoTo(kWorldBossA);
  CommonBossLeftView& panel = *fuben_->common_boss_left_view;
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Boss)) << "the boss window closes on entry";
  Step(kFrameSeconds);
  ASSERT_FALSE(HasPendingFlush(&panel));
  // Going straight from one boss scene to another must leave the panel open; only the step to an
  // ordinary scene closes it. The frame run before this lets the first opening's flush finish.
  GoTo(kWorldBossB);
  EXPECT_TRUE(panel.IsOpen());
  GoTo(kHome);
  EXPECT_FALSE(panel.IsOpen());
  ViewManager::Instance->UnRegisterView(ViewName::Boss, fuben_->material_fb_view.get());
}

TEST_F(FubenPanels, LeavingAKillBossSceneBringsTheBossTips) {
  // A scene counts as a kill-boss scene through this table, so the test lists its own for as long
  // as the scoped table lives. The tips depend on the scene being left: arriving home shows
  // nothing the first time and brings them after the boss scene.
  DemonBossTable demon;
  demon.bossList = {{kKillBoss}};
  ScopedTable table(DemonBossConfig, demon);
  GoTo(kHome);
  EXPECT_FALSE(tips_->GetBossTips2View()->IsOpen()) << "an ordinary scene change brings no tips";
  GoTo(kKillBoss);
  EXPECT_TRUE(fuben_->crossKillBossLeftView->IsOpen());
  GoTo(kHome);
  EXPECT_FALSE(fuben_->crossKillBossLeftView->IsOpen());
  EXPECT_TRUE(tips_->GetBossTips2View()->IsOpen());
}

TEST_F(FubenPanels, TheActivityWorldBossPanelSurvivesAReloadInItsScene) {
  ActBossLeftView& panel = *fuben_->act_boss_left_view;
  GoTo(ACT_WORLD_BOSS_SCENE_ID);
  EXPECT_TRUE(panel.IsOpen());
  // The same scene id arrives twice in a row, as on a reload. A hook that closed the panel on each
  // arrival without regard to the scene would fail here.
  GoTo(ACT_WORLD_BOSS_SCENE_ID);
  EXPECT_TRUE(panel.IsOpen()) << "a second arrival in scene 35 keeps the panel";
  GoTo(kHome);
  EXPECT_FALSE(panel.IsOpen());
}

TEST_F(FubenPanels, ADungeonSceneWithTheProgressPanelEndsTheHook) {
  // This record's panel would normally close outside its own scene, and the call window closes on
  // an ordinary scene change. Both survive the dungeon scene because the open progress panel makes
  // the hook stop before it reaches them. The later trip home, to a scene without a dungeon, runs
  // the whole hook and closes all three.
  Open(ViewType::XiLingHuanJing);
  fuben_->fuben_call_view->Open();
  fuben_->fuben_left_view->Open();
  GoTo(kDungeonScene, 1);
  EXPECT_TRUE(fuben_->fuben_left_view->IsOpen());
  EXPECT_TRUE(fuben_->common_left_view->IsOpen()) << "the common panels are not tested";
  EXPECT_TRUE(fuben_->fuben_call_view->IsOpen()) << "the closing windows are not closed";
  GoTo(kHome);
  EXPECT_FALSE(fuben_->fuben_left_view->IsOpen()) << "no dungeon has this scene";
  EXPECT_FALSE(fuben_->common_left_view->IsOpen());
  EXPECT_FALSE(fuben_->fuben_call_view->IsOpen());
}

TEST_F(FubenPanels, CommonPanelsCloseWhereTheirScenesEnd) {
  struct Case {
    const char* what;
    int view_type;
    int scene;
    XuiBaseView* panel;
    bool stays;
  };
  FubenCtrl& c = *fuben_;
  // Each row opens a panel in one scene and then moves to another. The guild boss type stays open
  // even in a scene that is not its own, and a type without a scene rule is left alone. The record
  // outlives the scene change whether or not the panel does.
  const Case cases[] = {
      {"its own scene", ViewType::XiLingHuanJing, kXiLingScene, c.common_left_view.get(), true},
      {"another scene", ViewType::XiLingHuanJing, kHome, c.common_left_view.get(), false},
      {"every scene", ViewType::GuildBoss1, kWorldBossA, c.common_left_view.get(), true},
      {"the long panel", ViewType::CampWar, kHome, c.common_long_left_view.get(), false},
      {"the tab panel", ViewType::GodDemonFubenInfo, kHome, c.common_left_tab_view.get(), false},
      {"no row: never closed here", ViewType::ShenWeiHuanJing, kHome, c.common_left_view.get(), true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The starting scene always differs from the target, so the move is a real change: cases
    // ending at home start in the other scene, the rest start at home.
    GoTo(k.scene == kHome ? kXiLingScene : kHome);
    Open(k.view_type);
    ASSERT_TRUE(k.panel->IsOpen());
    GoTo(k.scene);
    EXPECT_EQ(k.panel->IsOpen(), k.stays);
    EXPECT_EQ(data().GetCommonLeftViewData()->viewType, k.view_type) << "the record is kept";
    // Panels that are meant to stay would otherwise still be open when the next case checks its
    // own, as several cases share the common panel.
    k.panel->Close();
  }
}

TEST_F(FubenPanels, WindowsThatNeverOutliveASceneChange) {
  FubenCtrl& c = *fuben_;
  // These three close on arrival without any scene rule of their own. The progress panel is not
  // opened here, since in a dungeon scene it would end the hook before these closes.
  XuiBaseView* windows[] = {c.fuben_left_exep_view.get(), c.fuben_call_view.get(), c.special_reward_dialog_view.get()};
  for (XuiBaseView* w : windows) w->Open();
  GoTo(kHome);
  for (XuiBaseView* w : windows) EXPECT_FALSE(w->IsOpen()) << w->GetViewName();
}

}  // namespace

namespace {

// What the description shows of a formatted template: the plain text of its runs and whether a
// run carries markup of its own (a tag).
std::pair<std::string, bool> Shown(const std::string& markup) {
  std::string text;
  bool tagged = false;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) {
    text += r.text;
    tagged = tagged || !r.tag.empty();
  }
  return {text, tagged};
}

TEST(CommonLeftViewTemplate, ParamsFillTheDirectivesOnlyForCountsOneToEleven) {
  // The template has eleven directives, while the list has twelve params, so a count of 12 is
  // refused for the count itself and not for want of params. Outside 1 to 11 the template comes
  // back untouched. A count of 3 fills the first three and leaves the other eight as raw %d.
  const std::string eleven = "%d%d%d%d%d%d%d%d%d%d%d";
  const LooseList params = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2};
  struct Case {
    size_t count;
    std::string shown;
  };
  for (const Case& k : {Case{11, "12345678901"}, Case{12, eleven}, Case{0, eleven}, Case{3, "123%d%d%d%d%d%d%d%d"}})
    EXPECT_EQ(CommonLeftView::FormatDescribe(eleven, params, k.count), k.shown) << k.count;
}

TEST(CommonLeftViewTemplate, TextParamsShowAsTextAndMissingParamsAsZero) {
  struct Case {
    const char* what;
    std::string tmpl;
    LooseList params;
    size_t count;
    std::string shown;
  };
  // The count says how many directives to fill, even when fewer params came: with {4, 5} and a
  // count of 3 the last one reads 0. A param may also differ in type from its directive, so the
  // text "12" fits %d and 2.5 prints without trailing zeros.
  const Case cases[] = {
      {"a name holding markup", "{color;ffe9b9;%s}击杀%d", {"{btn;1;x}", 3}, 2, "{btn;1;x}击杀3"},
      {"a numeric text at %d", "第%d层", {"12"}, 1, "第12层"},
      {"two params for three directives", "%d/%d/%d", {4, 5}, 3, "4/5/0"},
      {"a fraction", "%s倍", {2.5}, 1, "2.5倍"},
  };
  for (const Case& k : cases) {
    // The result is parsed before comparing, so the check is on the text a player would read. The
    // template's own colour markup disappears, while braces that came in with a name stay visible.
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Shown(CommonLeftView::FormatDescribe(k.tmpl, k.params, k.count)).first, k.shown);
  }
  // The name's braces never become an element of their own.
  EXPECT_FALSE(Shown(CommonLeftView::FormatDescribe("%s", {"{btn;1;x}"}, 1)).second);
}

}  // namespace

namespace {

using CommonLeftViewTime = fuben_stage::FubenStage;

TEST_F(CommonLeftViewTime, TheRemainingTimeLinePicksItsTextAndClock) {
  struct Case {
    const char* what;
    int view_type;
    int64_t remaining;
    int scene;
    std::string line;
  };
  // The borders are strict. 3601 seconds is above an hour and shows hours and minutes, dropping
  // the odd second, while exactly 3600 still shows the clock as 60:00. At 120 the clock is green
  // and at 119 it is red. The camp-war row uses the gathering type on purpose: the scene is tested
  // before the type, or the gathering text would win.
  const Case cases[] = {
      {"above an hour: the long text", ViewType::XiLingHuanJing, 3601, fuben_stage::kHome, "剩余时间：{wordcolor;00ff00;1小时0分}"},
      {"an hour: the clock", ViewType::XiLingHuanJing, 3600, fuben_stage::kHome, "剩余时间：{wordcolor;00ff00;60:00}"},
      {"120 s", ViewType::XiLingHuanJing, 120, fuben_stage::kHome, "剩余时间：{wordcolor;00ff00;02:00}"},
      {"119 s turns red", ViewType::XiLingHuanJing, 119, fuben_stage::kHome, "剩余时间：{wordcolor;ff0000;01:59}"},
      {"the camp-war scene whatever the type", ViewType::CollectItemTask, 30, fuben_stage::kCampWarScene, "{wordcolor;FFFFFF;阵营切换：00:30}"},
      {"the horse race", ViewType::HorseRaceReady, 30, fuben_stage::kHome, "比赛开始：00:30"},
      {"gathering", ViewType::CollectItemTask, 30, fuben_stage::kHome, "采集剩余：00:30"},
      {"gathering at 0", ViewType::CollectItemTask, 0, fuben_stage::kHome, "采集已结束"},
  };
  for (const Case& k : cases) EXPECT_EQ(CommonLeftView::RemainTimeLine(k.view_type, k.remaining, k.scene), k.line) << k.what;
}

}  // namespace

namespace {

using CommonLeftViewLinks = fuben_stage::FubenStage;

TEST_F(CommonLeftViewLinks, OnlyTheMapLinksOpenTheMap) {
  // This view carries the map's name, so a link that opens the map by name reaches it; it must
  // exist before the first link is handled.
  XuiBaseView map(ViewName::Map);
  for (auto [link, opens] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {0, false}}) {
    fuben_->common_left_view->OnTaskCallBackHandle(link);
    EXPECT_EQ(map.IsOpen(), opens) << link;
    // Links 1 and 2 open the map. Without this close, the map opened by link 2 would still be open
    // for link 3, which must leave it shut.
    map.Close();
  }
}

}  // namespace

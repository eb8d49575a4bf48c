// The boss window's cross-server tabs (YueLing, ShenXiao, DaQian, XianJin, MoHua) and the cross
// boss refresh popup on the headless stage: the real controller makes them, the shipped layouts,
// texts and monster table build them, a cross boss table and areas of the test fill them, the
// requests go to a message sink and the clock is the test's. The tower floor, the free SVIP
// level, the open days, the three-countries tabs and the XianYu types are set on their models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boss_tabs_host.h"
#include "config/core/startup_config.h"
#include "config/scenes/scene_modules.h"
#include "config/server/boss_scene_tables.h"
#include "config/tables/further_tables.h"
#include "config/text/text_reader.h"
#include "game/boss/boss_ctrl.h"
#include "game/boss/boss_popup_views.h"
#include "game/boss/boss_view.h"
#include "game/common/alert.h"
#include "game/myth/myth_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_view.h"
#include "protocol/bag_msg.h"
#include "game/three_countries/three_countries_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/boss_msg.h"
#include "protocol/yue_ling_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

using namespace TabIndex;

// Monsters of the shipped table.
constexpr int kYl1 = 271, kYl2 = 272, kYl3 = 274, kYl4 = 277;
// Of these three, only the last gets a scene (9999) with no teleport row. The ShenXiao tests use
// it to show that such a scene counts as open.
constexpr int kSx1 = 291, kSx2 = 294, kSx3 = 295;
// 200 and 220 get the default daily count of 3 and 210 gets -1, so one layer holds both a limited
// and an unlimited boss.
constexpr int kDq1 = 200, kDq2 = 210, kDq3 = 220;
constexpr int kXj1 = 261, kXj2 = 262;
constexpr int kMh1 = 241, kMh2 = 242;
// Items of the bag fixture.
constexpr int kCostItem = 30, kHeldItem = 34, kChallengeItem = 630;

// A day_count of -1 means no daily limit, which the tabs show with the NoTimeLimit text. buyAwards
// holds the challenge item, the one the window later uses from the bag or looks for in the shop.
CrossBossRow Row(int boss, int kind, int scene, int day_count = 3) {
  CrossBossRow r;
  r.bossId = boss;
  r.crossBossType = kind;
  r.sceneId = scene;
  r.dayCount = day_count;
  AwardEntry a;
  a.id = 46001;
  a.count = 1;
  r.shwoAwards = {a};
  AwardEntry item;
  item.id = kChallengeItem;
  item.count = 1;
  r.buyAwards = {item};
  return r;
}

// refresh is an absolute server time in seconds, on the same clock as Now(). 0 or a past time
// means the boss is up, and Now() + 65 gives a countdown starting at 65 seconds. remind 1 lights
// the bell.
MsgCrossBossState State(int boss, double refresh, int fights = 1, int remind = 0) {
  MsgCrossBossState s;
  s.bossId = boss;
  s.refreshTime = refresh;
  s.fightNum = fights;
  s.isRemind = remind;
  return s;
}

// Base of the tab tests. It installs the models, tables and group texts first and the boss
// controller last. A test then opens a tab with Open, feeds server data with Push, and reads back
// the widgets, the hints and the requests caught by the sink.
class CrossTabs : public BossTabsHost {
 protected:
  CrossTabs() {
    yue_ling_ = std::make_unique<YueLingCtrl>();
    vip_ = std::make_unique<VipFreeCtrl>();
    other_ = std::make_unique<OtherData>();
    three_ = std::make_unique<ThreeCountriesData>();
    myth_ = std::make_unique<MythCtrl>();
    // YueLing floors 0, 10, 20; ShenXiao scene 389 behind SVIP 2 and day 5 with level 90.
    auto area = [](int scene, AreaEnterCond c) { return TeleportSceneRow{scene, c}; };
    // Each condition sets only the fields named here, and a scene is judged by what its condition
    // sets. svip2 sets three limits at once, so the tests can meet them one after another.
    AreaEnterCond f0, f10, f20, svip0, svip2, lv70;
    f0.ymTowerFloor = 0;
    f10.ymTowerFloor = 10;
    f20.ymTowerFloor = 20;
    svip0.freeSVip = 0;
    svip2.freeSVip = 2;
    svip2.openday = 5;
    svip2.levelLimit = 90;
    lv70.levelLimit = 70;
    // Scenes 379, 381, 383 and 9999 appear in the boss table below but have no row here.
    TeleportSceneConfig = std::make_shared<const TeleportSceneTable>(TeleportSceneTable{
        {area(384, f0), area(385, f10), area(386, f20), area(388, svip0), area(389, svip2), area(378, lv70)}});
    // This row has both a cost of three items and an item that must be held, to show which of the
    // two the entry line prints.
    CrossBossRow mh1 = Row(kMh1, 2, 381);
    mh1.enterConsume = {BossItemCount{kCostItem, 3}};
    mh1.enterHasItemId = kHeldItem;
    // The group texts also name bosses without a row here, such as 999 in DaQian and 243 in MoHua.
    // They cover the cases where a boss is listed but cannot be drawn or reminded.
    CrossBossConfig = std::make_shared<const CrossBossTable>(CrossBossTable{{
        Row(kYl1, 4, 384), Row(kYl2, 4, 384), Row(kYl3, 4, 385), Row(kYl4, 4, 386),
        Row(kSx1, 6, 388), Row(kSx2, 6, 389), Row(kSx3, 6, 9999),
        Row(kDq1, 1, 378), Row(kDq2, 1, 378, -1), Row(kDq3, 1, 379),
        Row(kXj1, 3, 383), Row(kXj2, 3, 383),
        mh1, Row(kMh2, 2, 381, -1)}});
    Groups("YueLingBossGroup", R"([{"name": "一层", "sceneId": 384, "child": [{"bossId": 271}, {"bossId": 272}]},
                                   {"name": "二层", "sceneId": 385, "child": [{"bossId": 274}]},
                                   {"name": "三层", "sceneId": 386, "child": [{"bossId": 277}]}])");
    Groups("ShenXiaoBossGroup", R"([{"name": "一重", "sceneId": 388, "child": [{"bossId": 291}]},
                                    {"name": "二重", "sceneId": 389, "child": [{"bossId": 294}]},
                                    {"name": "三重", "sceneId": 9999, "child": [{"bossId": 295}]}])");
    // index is the country number checked against tab_open: with only tab_open[2] set,
    // DaQianGroups returns just the 蜀国 group. The first layer has three bosses and the second two,
    // so the cells have to cope with layers of different length.
    Groups("DaQianBossGroup", R"([{"name": "魏国", "index": 1, "child": [{"name": "一", "bossIds": [200, 210, 220], "bossType": 2},
                                                                         {"name": "二", "bossIds": [220, 999], "bossType": 1}]},
                                  {"name": "蜀国", "index": 2, "child": [{"name": "三", "bossIds": [220], "bossType": 1}]}])");
    Groups("XianJinBossGroup", R"([{"name": "仙境", "index": 1, "child": [{"name": "首领", "bossIds": [261, 262], "bossType": 3}]}])");
    // The controller comes last, so the models, tables and texts are in place whatever it reads
    // while it is built.
    ctrl_ = std::make_unique<BossCtrl>();
    Step(0);
    // Drops what was sent during start-up, so that tests counting requests, such as exactly one
    // data request after opening a tab, begin from an empty list.
    net_.sink().ClearSent();
  }
  ~CrossTabs() override {
    // The explicit resets matter for the order. Members would otherwise be destroyed only after
    // this body, when the two tables are already gone. The controller that uses the models goes
    // first, then the models in the reverse of their creation.
    ctrl_.reset();
    myth_.reset();
    three_.reset();
    other_.reset();
    vip_.reset();
    yue_ling_.reset();
    TeleportSceneConfig.reset();
    CrossBossConfig.reset();
  }
  // Replaces one group array of Language.Boss, the other Boss texts kept.
  void Groups(const char* key, const std::string& json) {
    // The Boss node is copied and the copy changed, not the node in use. Each call starts from the
    // result of the one before, so the four arrays set by the constructor add up, and a later call
    // with the same key replaces only that array.
    TextNode::Mutable boss = Language::Instance->FindAt({"Boss"})->ShallowCopy();
    boss->Set(key, ReadTextJson(json).root);
    TextNode::Mutable top = TextNode::MakeMap();
    top->Set("Boss", boss);
    Language::Instance->SetMembers(top);
  }
  // MoHua level 1 of `groups` groups of eight (boss ids 241 on, the first two of the table's),
  // level 2 one group.
  void MoHuaGroups(int groups) {
    // The text is an array of levels, each an array of groups. id runs on across the groups, so
    // group g starts at 241 + (g - 1) * 8: group 2 at 249 and group 3 at 257, the boss the jump
    // test expects.
    std::string levels = "[[";
    int id = 241;
    for (int g = 1; g <= groups; ++g) {
      // tab is the group's own number, which is also the country it depends on: with tab_open[2]
      // false, group 2 refuses to open.
      levels += std::string(g > 1 ? "," : "") + R"({"name": "普通)" + std::to_string(g) + R"(", "tab": )" + std::to_string(g) +
                R"(, "child": [)";
      for (int k = 0; k < BossView::kMoHuaGroupBosses; ++k) levels += (k ? "," : "") + std::string(R"({"bossId": )") + std::to_string(id++) + "}";
      levels += "]}";
    }
    // Level 2 has another group name and a single boss, so the title of row 1 is enough to tell
    // which level is drawn.
    levels += R"(], [{"name": "大师", "tab": 1, "child": [{"bossId": 242}]}]])";
    Groups("MoHuaBossGroup", levels);
  }
  BossView& view() { return *ctrl_->view; }
  BossData& data() { return *ctrl_->data; }
  // Opening takes several frames, so this waits until the tab is both the shown one and loaded,
  // then runs one more frame for a pending flush. gtest's ASSERT macros need a void function and
  // leave only this helper when they fail; the test body carries on, which is why some tests check
  // the list for null themselves.
  void Open(int tab, const ViewValue& n = ViewValue()) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Boss, tab, n));
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    Step(kFrameSeconds);
  }
  // Calls the controller's handler directly instead of going through the net sink. It also works
  // with the window closed: the data is kept and shows up at the next Open.
  void Push(int kind, std::vector<MsgCrossBossState> states) {
    SCCrossBossInfo info;
    info.crossBossType = kind;
    info.bossList = std::move(states);
    ctrl_->OnSCCrossBossInfo(info);
    Step(kFrameSeconds);  // the window's flush runs at the frame
  }
  // The server clock in seconds. Refresh times are built from it and compared with it, so the
  // tests do not depend on the real time.
  static double Now() { return TimeCtrl::GetServerMiniTime(); }
  Node* W(const char* layout, const char* name) { return view().TabWidget(layout, name); }
  // Joins the texts of the elements and ignores their colours. A null node or one of another type
  // gives an empty string, just like a rich text without content.
  static std::string RichOf(Node* n) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  static std::string TextOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  static Color4B ColorOf(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getTextColor() : Color4B{};
  }
  // The colour constants have no alpha, so full opacity is added to make them comparable with a
  // label's text colour.
  static Color4B Col(const C3b& c) { return Color4B{c.r, c.g, c.b, 255}; }
  // A null node counts as not shown, so a false result does not prove that the widget exists.
  static bool Shows(Node* n) { return n && n->isVisible(); }
  // Uses find and not the index operator, which would insert an empty entry for an unknown name.
  // The row keeps ownership of the node, so the pointer must be fetched again once the rows have
  // been rebuilt.
  static Node* Child(BaseRender* r, const char* name) {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  // Requests of one operation in the order they were sent. In these tests operation 0 asks for the
  // data of the kind in param, 1 enters the boss in param, and 2 switches the reminder of that
  // boss on or off through param2.
  std::vector<CSCrossBossReq> Sent(int op) {
    std::vector<CSCrossBossReq> out;
    for (const CSCrossBossReq& r : net_.sink().Sent<CSCrossBossReq>())
      if (r.opType == op) out.push_back(r);
    return out;
  }
  // The texts of the hint history, oldest first, so back() is the latest. Compare with an earlier
  // size when the number of new hints matters.
  std::vector<std::string> Hints() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    return out;
  }
  static std::string Lang(const char* key) { return Language::Instance->TextAt({"Boss", key}); }

  std::unique_ptr<YueLingCtrl> yue_ling_;
  std::unique_ptr<VipFreeCtrl> vip_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<ThreeCountriesData> three_;
  std::unique_ptr<MythCtrl> myth_;
  std::unique_ptr<BossCtrl> ctrl_;
};

// ------------------------------------------------------------------------------ YueLing

// Rows: 1 group one, 2 boss 271, 3 boss 272, 4 group two, 5 boss 274, 6 group three, 7 boss 277.
class YueLingTab : public CrossTabs {
 protected:
  // Dereferences the list pointer, so it may be called only while the tab is built: after Open and
  // before the tab's release, which sets the pointer to null.
  AccordionCustom& acc() { return *view().GetYueLingBossList(); }
  Node* RowNode(int id, const char* name) { return Child(acc().GetTreeNode(id), name); }
};

TEST_F(YueLingTab, RefreshTextsAreUpInGreenOrACountdownInRedThatRunsEachSecond) {
  const double back = Now() + 65;
  Push(4, {State(kYl1, 0), State(kYl3, back), State(kYl4, Now() - 5)});
  Open(boss_yueling);
  ASSERT_NE(view().GetYueLingBossList(), nullptr);
  // Reads the clock at each call, so the expected text moves along with the row and no fixed
  // string has to be kept.
  auto left = [&] { return TimeUtil::FormatSecond(static_cast<int64_t>(back - Now()), 3); };
  EXPECT_EQ(TextOf(RowNode(2, "text_title")), "嗜血毒蜘蛛");
  EXPECT_EQ(TextOf(RowNode(2, "text_time")), Lang("FreshEnd")) << "refresh time 0";
  EXPECT_EQ(ColorOf(RowNode(2, "text_time")), Col(COLOR3B.GREEN));
  EXPECT_EQ(TextOf(RowNode(7, "text_time")), Lang("FreshEnd")) << "a time already past";
  EXPECT_EQ(TextOf(RowNode(3, "text_time")), Lang("FreshEnd")) << "no record: up";
  EXPECT_EQ(TextOf(RowNode(5, "text_time")), left());
  EXPECT_EQ(ColorOf(RowNode(5, "text_time")), Col(COLOR3B.RED));
  const std::string before = TextOf(RowNode(5, "text_time"));
  // Slightly more than two seconds, so the one-second tick is sure to have run before the text is
  // read again.
  Advance(2.05);
  EXPECT_NE(TextOf(RowNode(5, "text_time")), before) << "the tick counts it down";
  EXPECT_EQ(TextOf(RowNode(5, "text_time")), left());
  // A group row has no refresh text and never a red dot (the children test is MoHua's).
  for (int group : {1, 4, 6}) EXPECT_FALSE(acc().GetTreeNode(group)->IsRemindShown()) << group;
  // A boss without a record has no fights.
  acc().JumpItemByID(3);
  EXPECT_EQ(view().selectCurYuelingBossId, kYl2);
  EXPECT_EQ(RichOf(W("layout_boss_yueling", "rich_sl_condition")), "0");
}

TEST_F(YueLingTab, AGroupAboveTheTowerFloorStaysShutWithItsHint) {
  Open(boss_yueling);
  // The index is the row of the first boss in the furthest open group: 2 for group one at floor 0.
  EXPECT_EQ(view().yueLingBossShowIndex, 2) << "only the first group open";
  EXPECT_EQ(view().selectCurYuelingBossId, kYl1);
  // Row 4 is the header of group two. Its scene 385 asks for floor 10 and the role is at floor 0,
  // hence the hint with 10.
  acc().OnNodeClick(acc().GetTreeNode(4));
  EXPECT_EQ(Hints().back(), "月灵塔10层开启");
  EXPECT_FALSE(acc().GetTreeNode(4)->IsChildViewVisible());
  EXPECT_EQ(view().selectCurYuelingBossId, kYl1) << "nothing selected";
  // The tower's message tells the floor reached (one below 0 is refused); the floor opens the
  // group, and the default follows the furthest open group at the next build.
  net_.sink().Inject(SCYueLingTowerInfo{-3});
  Step(kFrameSeconds);
  EXPECT_TRUE(LogHas("SCYueLingTowerInfo floor -3 is below 0; the floor stays 0"));
  acc().OnNodeClick(acc().GetTreeNode(4));
  EXPECT_FALSE(acc().GetTreeNode(4)->IsChildViewVisible());
  net_.sink().Inject(SCYueLingTowerInfo{10});
  Step(kFrameSeconds);
  ASSERT_EQ(YueLingData::Instance->GetCurrTowerFloor(), 10);
  acc().OnNodeClick(acc().GetTreeNode(4));
  EXPECT_TRUE(acc().GetTreeNode(4)->IsChildViewVisible());
  // At floor 10 the furthest open group is the second, since the third needs 20. Its first boss is
  // row 5: header 1, bosses 2 and 3, header 4, boss 5.
  EXPECT_EQ(data().GetYueLingBossSelMaxItem(), 5);
}

TEST_F(YueLingTab, EveryDataFlushPutsTheSelectionBackOnTheDefaultBossAndScrollsOnce) {
  Open(boss_yueling);
  EXPECT_TRUE(view().isYueLingFirst);
  acc().JumpItemByID(3);
  EXPECT_EQ(view().selectCurYuelingBossId, kYl2);
  Push(4, {State(kYl2, 0, 2)});
  EXPECT_EQ(view().selectCurYuelingBossId, kYl1) << "the flush selects the default boss again";
  EXPECT_TRUE(view().HasYueLingJumpTop());
  // The scroll is delayed by half a second, so 0.51 is just enough to let it run. The first-time
  // flag is cleared by the scroll itself and not by the flush that ordered it.
  Advance(0.51);
  EXPECT_FALSE(view().isYueLingFirst) << "the first delayed scroll ran";
  EXPECT_FALSE(view().HasYueLingJumpTop());
  // Floor 0 of the first group's scene reads as floor 1.
  EXPECT_EQ(RichOf(W("layout_boss_yueling", "rich_need_level")), "月灵塔1层开启");
  EXPECT_EQ(TextOf(W("layout_boss_yueling", "text_yueling_boss_name")), "嗜血毒蜘蛛");
}

TEST_F(YueLingTab, EnterNeedsASelectionAndTheReleaseStopsAPendingScroll) {
  Open(boss_yueling);
  const int selected = view().selectCurYuelingBossId;
  // The selection is cleared by hand because opening the tab already chose a default boss.
  view().selectCurYuelingBossId = 0;
  view().EnterToYueLingScene();
  EXPECT_TRUE(Sent(1).empty()) << "no boss chosen: nothing";
  view().selectCurYuelingBossId = selected;
  view().EnterToYueLingScene();
  ASSERT_EQ(Sent(1).size(), 1u);
  EXPECT_EQ(Sent(1)[0].param, kYl1);
  ASSERT_EQ(Sent(0).size(), 1u);
  EXPECT_EQ(Sent(0)[0].param, 4) << "the build asked for the YueLing data";
  // A scroll pending at the release does nothing afterwards.
  view().UpdateYueLingBossView();
  ASSERT_TRUE(view().HasYueLingJumpTop());
  view().ReleaseBossYueLingView();
  EXPECT_FALSE(view().HasYueLingJumpTop());
  // Runs well past the half-second delay. If the release had left the scroll pending, it would
  // fire here after the list is gone.
  Advance(1);
  EXPECT_EQ(view().GetYueLingBossList(), nullptr);
}

TEST_F(YueLingTab, TheItemImageAsksToUseTheItemOrLeavesForTheShop) {
  Open(boss_yueling);
  // Same call, two outcomes: without the item the window closes, so it has to be opened again
  // below; with the item an alert asks first and the window stays open behind it.
  view().JumpToYueLingShop();
  Step(kFrameSeconds);
  EXPECT_FALSE(view().IsOpen()) << "no item 672: the window closes for the shop";
  SetBag({{BossView::kYueLingItem, 1}});
  Open(boss_yueling);
  view().JumpToYueLingShop();
  Alert* alert = view().GetAlertReward();
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_EQ(view().IsOpen(), true);
}

// ------------------------------------------------------------------------------ ShenXiao

// Rows: 1 group 388 (open), 2 boss 291, 3 group 389 (locked), 4 boss 294, 5 group 9999, 6 boss 295.
class ShenXiaoTab : public CrossTabs {
 protected:
  AccordionCustom& acc() { return *view().GetShenXiaoBossList(); }
};

TEST_F(ShenXiaoTab, ALockedGroupShowsOneHintPerConditionItSets) {
  Open(boss_shenxiao);
  ASSERT_NE(view().GetShenXiaoBossList(), nullptr);
  EXPECT_EQ(view().selectCurShenXiaoBossId, kSx1);
  // The history may already hold hints, so the new ones are counted from here. Scene 389 sets
  // three limits but gives two hints: SVIP first, then day and level together in one text.
  const size_t before = Hints().size();
  acc().OnNodeClick(acc().GetTreeNode(3));
  const std::vector<std::string> hints = Hints();
  ASSERT_EQ(hints.size(), before + 2);
  EXPECT_EQ(hints[before], "SVIP2开启");
  EXPECT_EQ(hints[before + 1], "开服第5天且90级开启");
  EXPECT_FALSE(acc().GetTreeNode(3)->IsChildViewVisible());
  // A scene without a teleport row is open.
  EXPECT_FALSE(BossView::IsShenXiaoSceneLocked(9999));
  acc().OnNodeClick(acc().GetTreeNode(5));
  EXPECT_TRUE(acc().GetTreeNode(5)->IsChildViewVisible());
  // Every condition met opens 389: SVIP 2, day 5, level 90.
  VipFreeCtrl::Instance->vip_free_data->SetFreeSVipLevel(2);
  // Four and a half days back puts the server in at least its fifth day, which the condition asks
  // for. The level needs no change here: the scene opens at once, so the role already has 90.
  OtherData::Instance->SetOpenServerTime(TimeService::Instance->GetServerTime() - 4.5 * 86400);
  EXPECT_FALSE(BossView::IsShenXiaoSceneLocked(389));
  // One level short of 90 with SVIP and days still met, so the level alone locks the scene again.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 89);
  EXPECT_TRUE(BossView::IsShenXiaoSceneLocked(389)) << "the level short with the days met";
}

TEST_F(ShenXiaoTab, TheConditionTextAndTheRowsOwnLook) {
  Open(boss_shenxiao);
  EXPECT_EQ(RichOf(W("layout_boss_shenxiao", "rich_need_level")), "SVIP1开启") << "freeSVip 0 reads as 1";
  // Picks the boss directly, without a click on its group, so the details of a locked scene can be
  // read. The condition also sets SVIP 2, but the text shown is the one for day and level.
  view().SetShenXiaoBossIndex(kSx2);
  EXPECT_EQ(RichOf(W("layout_boss_shenxiao", "rich_need_level")), "开服第5天且90级开启") << "levelLimit set: needLevel7";
  EXPECT_FALSE(Shows(W("layout_boss_shenxiao", "img_sl_get_item")));
  auto* icon = dynamic_cast<ImageView*>(Child(acc().GetTreeNode(2), "img_icon"));
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->getTexturePath(), "res/xui/boss/cross_boss_1.png");
  EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
  ASSERT_NE(view().GetShenXiaoBossDisplay(), nullptr);
  ASSERT_NE(view().GetShenXiaoBossDisplay()->GetModel()->GetAnimNode(), nullptr);
  EXPECT_TRUE(view().GetShenXiaoBossDisplay()->GetModel()->GetAnimNode()->isVisible());
  // The shared display may have no animation node at all, and that counts as hidden too.
  AnimateSprite* shared = view().bossDisplay()->GetModel()->GetAnimNode();
  EXPECT_FALSE(shared && shared->isVisible()) << "the shared display stays hidden here";
}

TEST_F(ShenXiaoTab, BothTabsRowsCountDownEverySecond) {
  Push(4, {State(kYl1, Now() + 30)});
  Push(6, {State(kSx1, Now() + 40)});
  // Builds the YueLing tab first and then switches within the same window, so both lists exist
  // together. The tab left behind must keep its countdown running too.
  Open(boss_yueling);
  view().ChangeToIndex(boss_shenxiao);
  ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(boss_shenxiao) && view().GetShenXiaoBossList(); }, 5));
  Node* yl = Child(view().GetYueLingBossList()->GetTreeNode(2), "text_time");
  Node* sx = Child(acc().GetTreeNode(2), "text_time");
  const std::string yl0 = TextOf(yl), sx0 = TextOf(sx);
  Advance(2.05);
  EXPECT_NE(TextOf(yl), yl0);
  EXPECT_NE(TextOf(sx), sx0);
}

// ------------------------------------------------------------------------------ DaQian, XianJin

class CellsTab : public CrossTabs {
 protected:
  // p counts from 1, as cell positions do in the view, while the cells are stored from 0: position
  // 4 is cells[3]. p must lie between 1 and the number of cells.
  BaseRender* Cell(const BossView::CrossCellsTab& t, int p) { return t.cells[static_cast<size_t>(p - 1)].get(); }
  // Gives 0 for a missing cell and for one whose data is not a number, which is how a cell without
  // a boss looks.
  static int BossOf(BaseRender* cell) { return cell && cell->GetData().IsNumber() ? static_cast<int>(cell->GetData().AsInt()) : 0; }
  void Bell(BaseRender* cell) {
    // The touch area is its own widget. The bell image cannot be the target, since it is hidden
    // while the reminder is off.
    Node* area = Child(cell, "layout_bell");
    ASSERT_NE(area, nullptr);
    XUI::SimulateClick(area);
  }
};

TEST_F(CellsTab, DaQianChoosesItsFirstLayerBeforeTheCellsAndFillsThemAtTheFirstData) {
  // Must be set before Open, because the groups are chosen from the open countries when the tab is
  // built. Otherwise the list would have no rows.
  ThreeCountriesData::Instance->tab_open[1] = true;
  Open(boss_daqian);
  // A reference to the view's live state and not a copy, so the checks below see each change of
  // position and cells.
  const BossView::CrossCellsTab& t = view().daqian();
  ASSERT_TRUE(t.bossList);
  EXPECT_EQ(*t.bossList, (std::vector<int>{kDq1, kDq2, kDq3}));
  EXPECT_EQ(t.bossId, kDq1);
  EXPECT_EQ(BossOf(Cell(t, 1)), 0) << "the cells came after the choice";
  EXPECT_TRUE(Shows(Child(Cell(t, 1), "img_refreshed")));
  // The first data: 210 reminded and coming back in 2 s; 200 and 220 without state.
  Push(1, {State(kDq2, Now() + 2, 4, 1)});
  EXPECT_EQ(BossOf(Cell(t, 1)), kDq1);
  EXPECT_EQ(BossOf(Cell(t, 4)), 0) << "a layer of three leaves cell 4 empty";
  EXPECT_EQ(TextOf(Child(Cell(t, 1), "text_name")), "嗜血狼");
  EXPECT_TRUE(Shows(Child(Cell(t, 1), "img_refreshed"))) << "no state: refreshed";
  EXPECT_FALSE(Shows(Child(Cell(t, 1), "img_bell")));
  EXPECT_EQ(RichOf(W("layout_boss_daqian", "rich_daqian_fight")), "0");
  EXPECT_FALSE(Shows(Child(Cell(t, 2), "img_refreshed")));
  EXPECT_TRUE(Shows(Child(Cell(t, 2), "text_time")));
  EXPECT_TRUE(Shows(Child(Cell(t, 2), "img_bell")));
  auto* head = dynamic_cast<ImageView*>(Child(Cell(t, 2), "img_head"));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->getTexturePath(), "res/xui/boss/boss_icon_qx_2_3.png");
  // Two seconds until the refresh plus one for the tick that notices it.
  Advance(3);
  EXPECT_TRUE(Shows(Child(Cell(t, 2), "img_refreshed"))) << "the tick after its time switches to the mark";
  // Cell 2: no daily limit; the cell selection follows.
  view().OnDaQianBossListSelect(2);
  EXPECT_EQ(RichOf(W("layout_boss_daqian", "rich_daqian_fight")), Lang("NoTimeLimit"));
  EXPECT_TRUE(Shows(Child(Cell(t, 2), "img_select")));
  EXPECT_FALSE(Shows(Child(Cell(t, 1), "img_select")));
  view().OnDaQianBossListSelect(4);
  EXPECT_EQ(t.position, 2) << "a cell without a boss does nothing";
  view().OnDaQianClickEvent(2);
  // A single request, for 210, the boss in the selected cell 2. The refused choice of cell 4 left
  // that selection alone.
  ASSERT_EQ(Sent(1).size(), 1u);
  EXPECT_EQ(Sent(1)[0].param, kDq2);
}

TEST_F(CellsTab, TheBellSwitchesOnThenOffAndABossWithoutARowSendsNothing) {
  ThreeCountriesData::Instance->tab_open[1] = true;
  Open(boss_daqian);
  Push(1, {State(kDq1, 0)});
  const BossView::CrossCellsTab& t = view().daqian();
  Bell(Cell(t, 1));
  // No server answer comes between the two touches. The second sends 0 only because the first
  // already switched the stored state to 1.
  Bell(Cell(t, 1));
  const std::vector<CSCrossBossReq> sent = Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].param, kDq1);
  EXPECT_EQ(sent[0].param2, 1);
  EXPECT_EQ(sent[1].param2, 0);
  EXPECT_EQ(t.position, 1) << "the bell's touch does not pick the cell";
  // A boss without state still sends; its stored state waits for the next data.
  Bell(Cell(t, 3));
  EXPECT_EQ(Sent(2).size(), 3u);
  EXPECT_EQ(data().GetCrossBossRemindState(kDq3), 0);
  // Layer two names 999, which has no row: an empty name and a silent bell.
  view().GetTabbarTwo();
  // Only the first country is open, so row 1 is its header, row 2 layer one and row 3 layer two,
  // whose bosses are 220 and 999.
  t.accordion->JumpItemByID(3);
  EXPECT_EQ(BossOf(Cell(t, 2)), 999);
  EXPECT_EQ(TextOf(Child(Cell(t, 2), "text_name")), "");
  Bell(Cell(t, 2));
  EXPECT_EQ(Sent(2).size(), 3u);
}

TEST_F(CellsTab, GroupsFollowTheOpenCountriesAndXianYuTypes) {
  Open(boss_daqian);
  EXPECT_EQ(view().daqian().accordion->GetNodeCount(), 0) << "no three-countries tab open";
  EXPECT_EQ(BossView::DaQianGroups().size(), 0u);
  ThreeCountriesData::Instance->tab_open[2] = true;
  ASSERT_EQ(BossView::DaQianGroups().size(), 1u);
  EXPECT_EQ(BossView::DaQianGroups()[0]["name"].AsString(), "蜀国");
  // The XianJin groups open with the XianYu tab's opening row.
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string& view, std::optional<int> tab, bool) {
    return CanShowResult{!(view == ViewName::Boss && tab == boss_xianyu), ""};
  });
  EXPECT_TRUE(BossView::XianJinGroups().empty());
  ViewManager::Instance->RegisterCheckFunOpen([](const std::string&, std::optional<int>, bool) { return CanShowResult{true, ""}; });
  EXPECT_EQ(BossView::XianJinGroups().size(), 1u);
}

TEST_F(CellsTab, XianJinChoosesItsFirstLayerAtEveryBuildOnceTheCellsExist) {
  Open(boss_xianjin);
  const BossView::CrossCellsTab& t = view().xianjin();
  // No Push came before this, unlike in the DaQian tab, whose cells stay empty until the first
  // data.
  EXPECT_EQ(BossOf(Cell(t, 1)), kXj1) << "filled at the build";
  EXPECT_EQ(BossOf(Cell(t, 3)), 0);
  auto* head = dynamic_cast<ImageView*>(Child(Cell(t, 2), "img_head"));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->getTexturePath(), "res/xui/boss/boss_icon_xj_1_2.png");
  EXPECT_FALSE(Shows(W("layout_boss_xianjin", "img_xianjin_cross"))) << "isCrossBoss 0";
  EXPECT_EQ(Sent(0).back().param, 3);
}

TEST_F(CellsTab, TheChallengeItemIsUsedFromTheBagOrLookedForInTheShop) {
  ThreeCountriesData::Instance->tab_open[1] = true;
  // The shop window must exist to be opened by the boss window. As a local it is destroyed before
  // the fixture's controllers.
  ShopCtrl shop;
  Open(boss_daqian);
  // The bag holds no challenge item yet, so the item from the boss row's buyAwards is handed to
  // the shop as the one to find.
  view().OnDaQianClickEvent(1);
  Step(kFrameSeconds);
  EXPECT_FALSE(view().IsOpen()) << "none in the bag: the window closes";
  ASSERT_TRUE(shop.GetShopView()->IsOpen());
  EXPECT_EQ(shop.GetShopView()->GetFindItemId(), kChallengeItem);
  shop.GetShopView()->Close();
  SetBag({{kChallengeItem, 2}});
  Open(boss_daqian);
  net_.sink().ClearSent();
  view().OnDaQianClickEvent(1);
  Alert* alert = view().GetAlertReward();
  EXPECT_EQ(alert->GetLableString(), "是否使用一个改名卡？");
  // The alert is built over some frames, so the button may not exist right after the question is
  // set. Nothing is used until it is clicked.
  ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }, 5));
  ASSERT_TRUE(XUI::SimulateClick(alert->GetWidget("btn_alert_ok")));
  Step(kFrameSeconds);
  const auto used = net_.sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  EXPECT_EQ(used[0].series, 501);
  // Two are in the bag but one confirmation uses one. The request names the stack by its series
  // and not by the item id.
  EXPECT_EQ(used[0].num, 1);
}

// ------------------------------------------------------------------------------ MoHua

class MoHuaTab : public CrossTabs {
 protected:
  // Runs after the base has built the controller but before a tab is opened, so the tab is built
  // from these groups. The three countries are open and no group is refused at the start. Rows:
  // header 1 with bosses 2 to 9, header 10 with 11 to 18, header 19 with 20 to 27.
  MoHuaTab() {
    for (int c = 1; c <= 3; ++c) ThreeCountriesData::Instance->tab_open[c] = true;
    MoHuaGroups(3);
  }
  AccordionCustom& acc() { return *view().GetMoHuaAccordion(); }
};

TEST_F(MoHuaTab, TheEntryLineShowsTheCostOnlyAndFightsOrNoLimit) {
  SetBag({{kCostItem, 2}, {kHeldItem, 1}});
  Open(boss_mohua);
  EXPECT_EQ(view().moHuaSelectBossId(), kMh1);
  // Both a cost and a held item: the cost, red with 2 of 3.
  // (The item's link reads the item's name, which the item model gives rich texts.)
  EXPECT_EQ(RichOf(W("layout_boss_mohua", "rich_mohua_entry")), "消耗[金币袋]（2/3）");
  auto* entry = dynamic_cast<RichText*>(W("layout_boss_mohua", "rich_mohua_entry"));
  ASSERT_TRUE(entry && !entry->getElements().empty());
  const Color3B red{COLOR3B.RED.r, COLOR3B.RED.g, COLOR3B.RED.b};
  // First and last element are checked because the line is made of several pieces and both ends
  // must carry the colour.
  EXPECT_EQ(entry->getElements().front().color, red);
  EXPECT_EQ(entry->getElements().back().color, red);
  // Exactly the three items asked for, so having just enough already counts as green. The line is
  // then drawn again by the explicit call below.
  SetBag({{kCostItem, 3}});
  view().SetMoHuaDisplayContent(kMh1);
  const Color3B green{COLOR3B.GREEN.r, COLOR3B.GREEN.g, COLOR3B.GREEN.b};
  EXPECT_EQ(dynamic_cast<RichText*>(W("layout_boss_mohua", "rich_mohua_entry"))->getElements().back().color, green);
  EXPECT_EQ(RichOf(W("layout_boss_mohua", "rich_mohua_title")), "狂暴鹿（20级）");
  EXPECT_EQ(RichOf(W("layout_boss_mohua", "rich_mohua_fight")), "0");
  EXPECT_TRUE(Shows(W("layout_boss_mohua", "img_mohua_item")));
  view().SetMoHuaDisplayContent(kMh2);
  EXPECT_EQ(RichOf(W("layout_boss_mohua", "rich_mohua_fight")), Lang("NoTimeLimit"));
  EXPECT_FALSE(Shows(W("layout_boss_mohua", "img_mohua_item"))) << "no daily limit: no challenge item";
  // A boss without a row is never drawn and its bell sends nothing.
  view().SetMoHuaDisplayContent(243);
  view().OnMoHuaClickEvent(2);
  EXPECT_TRUE(Sent(2).empty());
}

TEST_F(MoHuaTab, AJumpSelectsTheGroupsFirstBossAndRedrawsKeepIt) {
  Open(boss_mohua);
  // tab2 3 asks for the third group. Its header is row 19 after two groups of nine rows each, so
  // the jump target is row 20.
  view().Flush(boss_mohua, "jump", ViewValue::Map({{"tab1", boss_mohua}, {"tab2", 3}}));
  Step(kFrameSeconds);
  EXPECT_EQ(view().moHuaJumpId(), 20);
  EXPECT_EQ(view().moHuaSelectBossId(), 241 + 16) << "the first boss of group 3";
  EXPECT_FALSE(view().isMoHuaFirst) << "a jump clears the first-draw flag";
  acc().JumpItemByID(2);
  EXPECT_EQ(view().moHuaSelectBossId(), kMh1);
  // The jump target is kept after the jump. Choosing row 2 by hand lasts only until the next data
  // arrives.
  Push(2, {State(kMh1, 0)});
  EXPECT_EQ(view().moHuaSelectBossId(), 241 + 16) << "the redraw selects the jump target again";
}

TEST_F(MoHuaTab, TheOpeningNumberPicksTheLevelUntilTheNextBuild) {
  Open(boss_mohua, ViewValue(2));
  EXPECT_EQ(view().moHuaLevel(), 2);
  EXPECT_EQ(TextOf(Child(acc().GetTreeNode(1), "text_title")), "大师");
  view().OnMoHuaLevelTabbarSelect(std::nullopt);
  EXPECT_EQ(view().moHuaLevel(), 2) << "no number keeps the level";
  // A new build without an opening number starts from level 1: the 2 given at Open was good for
  // one build only.
  view().InitBossMoHuaView();
  EXPECT_EQ(view().moHuaLevel(), 1);
  EXPECT_EQ(TextOf(Child(acc().GetTreeNode(1), "text_title")), "普通1");
}

TEST_F(MoHuaTab, OnlyTheFirstRedrawScrollsToTheTopAndTheTimeTurnsGreenAtItsTick) {
  Open(boss_mohua);
  EXPECT_TRUE(view().isMoHuaFirst);
  Push(2, {State(kMh2, Now() + 1)});
  EXPECT_TRUE(view().isMoHuaFirst) << "the scroll waits half a second";
  // The redraw made the rows anew: their nodes are read after it.
  auto time = [&] { return Child(acc().GetTreeNode(3), "text_time"); };
  EXPECT_EQ(ColorOf(time()), Col(COLOR3B.RED));
  Advance(0.51);
  EXPECT_FALSE(view().isMoHuaFirst);
  Push(2, {State(kMh2, Now() + 1)});
  Advance(0.51);
  EXPECT_FALSE(view().isMoHuaFirst) << "a later redraw does not scroll again";
  // Goes forward in tenths of a second and expects red up to the refresh time itself, so a change
  // that comes too early is caught.
  while (Now() < data().GetCrossBossRefreshTime(kMh2)) {
    EXPECT_EQ(ColorOf(time()), Col(COLOR3B.RED));
    Advance(0.1);
  }
  // The row changes at its one-second tick, which may come up to a second after the refresh time.
  Advance(1.05);
  EXPECT_EQ(TextOf(time()), Lang("FreshEnd")) << "green at the tick after its time";
  EXPECT_EQ(ColorOf(time()), Col(COLOR3B.GREEN));
  // A closed country's group refuses with its text.
  ThreeCountriesData::Instance->tab_open[2] = false;
  acc().OnNodeClick(acc().GetTreeNode(10));
  EXPECT_EQ(Hints().back(), "开启蜀国后可进入");
  EXPECT_FALSE(acc().GetTreeNode(10)->IsChildViewVisible());
  // The icons: the first four of a group "fuyong", the others by group and place.
  auto icon = [&](int id) { return dynamic_cast<ImageView*>(Child(acc().GetTreeNode(id), "img_icon"))->getTexturePath(); };
  EXPECT_EQ(icon(2), "res/xui/mo_hua_icon/mohua_icon_fuyong1.png");
  EXPECT_EQ(icon(6), "res/xui/mo_hua_icon/mohua_icon_1_5.png");
}

// ------------------------------------------------------------------------------ refresh popup

class RefreshPopup : public CrossTabs {
 protected:
  BossCrossRefreshTipsView& popup() { return *ctrl_->bossCrossRefreshTipsView; }
  // The parameter is set before the window opens, so the first draw already has it. A popup that
  // is already open is kept and only filled again.
  void ShowPopup(const ViewValue& param) {
    popup().SetViewParam(param);
    if (!popup().IsOpen()) popup().Open();
    popup().Flush();
    ASSERT_TRUE(RunUntil([&] { return popup().IsOpen() && popup().GetWidget("rich_boss_name"); }, 5));
    Step(kFrameSeconds);
  }
};

TEST_F(RefreshPopup, ARemindedBossShowsForFiveSecondsAndAHistoryTipReplacesIt) {
  const double t0 = Now();
  // The last argument is the reminder. The push alone does not open the popup; it opens once the
  // refresh time, one second ahead, has come.
  Push(1, {State(kDq1, t0 + 1, 1, 1)});
  ASSERT_TRUE(RunUntil([&] { return popup().IsOpen(); }, 8));
  Step(kFrameSeconds);
  EXPECT_EQ(RichOf(popup().GetWidget("rich_boss_name")), "嗜血狼已复活");
  EXPECT_EQ(popup().count(), 5);
  EXPECT_EQ(BossCrossRefreshTipsView::TabOfParam(popup().view_param), boss_daqian);
  SCHistoryBossInfo tip;
  tip.msgType = 3;
  tip.tipInfo.bossId = kMh1;
  ctrl_->OnSCHistoryBossInfo(tip);
  Step(kFrameSeconds);
  EXPECT_EQ(RichOf(popup().GetWidget("rich_boss_name")), "狂暴鹿已复活");
  EXPECT_EQ(BossCrossRefreshTipsView::TabOfParam(popup().view_param), boss_history);
  // The second fill started the five seconds anew: at 4.05 the popup is still there, at 5.1 it is
  // gone.
  Advance(4.05);
  EXPECT_TRUE(popup().IsOpen());
  Advance(1.05);
  EXPECT_FALSE(popup().IsOpen()) << "five seconds after the last fill";
}

TEST_F(RefreshPopup, TheButtonOpensTheTabOfTheKindAndThePopupStays) {
  // Pairs of popup parameter and expected tab. The history flag outranks the kind: 4 alone leads
  // to YueLing, 4 with the flag to the history tab. Entries 0 and 6 are used again below by index,
  // so their places matter.
  const struct {
    ViewValue param;
    int tab;
  } cases[] = {
      {ViewValue::Map({{"bossId", kDq1}, {"crossBossType", 1}}), boss_daqian},
      {ViewValue::Map({{"bossId", kMh1}, {"crossBossType", 2}}), boss_mohua},
      {ViewValue::Map({{"bossId", kXj1}, {"crossBossType", 3}}), boss_xianjin},
      {ViewValue::Map({{"bossId", kYl1}, {"crossBossType", 4}}), boss_yueling},
      {ViewValue::Map({{"bossId", kYl1}, {"crossBossType", 4}, {"history", true}}), boss_history},
      {ViewValue::Map({{"bossId", kSx1}, {"crossBossType", 6}}), boss_shenxiao},
      {ViewValue::Map({{"bossId", 281}, {"crossBossType", 5}}), myth_boss},
  };
  for (const auto& c : cases) EXPECT_EQ(BossCrossRefreshTipsView::TabOfParam(c.param), c.tab) << c.tab;
  ShowPopup(cases[0].param);
  XUI::SimulateClick(popup().GetWidget("btn_2"));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().GetShowIndex() == boss_daqian; }, 5));
  EXPECT_TRUE(popup().IsOpen()) << "the popup waits for its time-out";
  // Kind 5 belongs to another window, so the jump must open the myth window and not a tab of the
  // boss window.
  popup().SetViewParam(cases[6].param);
  popup().JumpToBossView();
  MythView& myth = *MythCtrl::Instance->view;
  ASSERT_TRUE(RunUntil([&] { return myth.IsOpen() && myth.GetShowIndex() == myth_boss; }, 5)) << "the myth window at its boss tab";
}

TEST_F(RefreshPopup, AnUnknownKindStoresNothing) {
  // Empties the log first, so the message found below can only come from this push.
  ClearLog();
  // Seven fights for a boss that has a row: had the data been stored, the count below would not be
  // 0.
  Push(9, {State(kDq1, 123, 7)});
  EXPECT_EQ(data().GetCrossBossFightCount(kDq1), 0);
  EXPECT_TRUE(LogHas("SCCrossBossInfo of an unknown crossBossType 9"));
}

}  // namespace

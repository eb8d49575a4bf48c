// The common side panel's action side on a headless stage: the button rows and the click rules
// by view type, the client actions and their walks, the award cells with their stamps, and the
// skill buttons with the practice dungeon's cooldown, automatic use and guide.
#include "fuben_stage_host.h"

#include "config/server/dragon_tower_table.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_view/common_award_rank_view.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/scene/main_role.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/time_service.h"
#include "runtime/ui/hud_widgets.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Stands in for the auto-battle controller's walk: it notes each order with the end action the
// order found set, which is what a role already in range acts on at once.
struct WalkRecorder : GuajiOperate {
  // The snapshot of one MoveToPos call; end and npc are copied from the MoveCache globals at the
  // moment of the call, not passed as arguments.
  struct Walk {
    int scene, x, y, range;
    MoveEndType end;
    int64_t npc;
  };
  // Registers this object as the global walk controller, and the destructor clears the pointer
  // again, so two recorders must not be alive at once: the second would take over and its end
  // would unregister both.
  WalkRecorder() { Instance = this; }
  ~WalkRecorder() override { Instance = nullptr; }
  void SetGuajiType(GuajiType) override {}
  void MoveToPos(int scene_id, int x, int y, int range, int) override {
    // Reading MoveCache here is what makes the order testable. A caller that set the end action
    // after ordering the walk would leave the old values in this record.
    walks.push_back({scene_id, x, y, range, MoveCache::end_type, MoveCache::param1});
  }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<Walk> walks;
};

// Builds a client action row: values holds the action name followed by its positional arguments,
// rows the per-scene alternatives that findPathList chooses from.
LooseRow Action(LooseList values, std::vector<LooseList> rows = {}) { return LooseRow{std::move(values), std::move(rows)}; }

// The panel on the stage with an editable row for each view type, a recorder in place of the walk
// controller and a main role in the scene. A test edits rows_, calls Install, then Show, and reads
// the widgets or the sent messages.
class CommonLeftActions : public FubenStage {
 protected:
  // The 50 in the practice table is the price that the skill tests later expect, both in the
  // button text and in the purchase dialog.
  CommonLeftActions()
      : practice_(TryPracticeFubenConfig, TryPracticeFubenTable{{}, 0, 0, 15, {100, {{10, 0, 50}}}}),
        tower_(DragonSoulTowerConfig, TowerTable()) {
    // rows_ has to be filled before Install, which copies it into the global table.
    rows_ = PanelRows();
    Install();
    MainRoleVo vo;
    vo.obj_id = vo.role_id = 1;
    // The scene owns the role from here on; role_ is a borrowed pointer that is valid while the
    // scene keeps the object.
    role_ = static_cast<MainRole*>(scene_.AddObj(std::make_unique<MainRole>(vo)));
  }
  // Both caches are static and outlive the fixture, so a walk order or automatic mode left in them
  // would leak into the next test.
  ~CommonLeftActions() override { MoveCache::Reset(); GuajiCache::Reset(); }

  // Three floors in order with the prices 100, 150 and 200. Floor numbers in the records count
  // from 1, so floor 3 is the entry at index 2 and costs 200.
  static DragonSoulTowerTable TowerTable() {
    DragonSoulTowerTable t;
    for (int price : {100, 150, 200}) {
      DragonTowerFloor f;
      f.doubleNeedYb = price;
      t.FloorConfig.push_back(f);
    }
    return t;
  }
  // Every view type with two buttons unless a test says otherwise.
  static std::map<int32_t, CommonLeftViewRow> PanelRows() {
    std::map<int32_t, CommonLeftViewRow> rows;
    for (const ViewTypeName& v : kViewTypeNames) rows[v.value] = {"", {"甲", "乙"}, {FubenCtrl::kAnyScene}};
    return rows;
  }
  // Replaces the whole global table with a new one built from rows_. An edit to rows_ has no
  // effect on the panel until this runs, and the tests call Show afterwards to have the panel
  // drawn from the new table.
  void Install() {
    CommonLeftViewConfigTable t = PanelTable();
    t.ViewConfig = KeyedRows<int32_t, CommonLeftViewRow>(rows_);
    CommonLeftViewConfig = std::make_shared<const CommonLeftViewConfigTable>(std::move(t));
  }
  CommonLeftView& panel() { return *fuben_->common_left_view; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  // A widget that does not exist counts as hidden, so a false result alone does not prove that the
  // node was built.
  bool Shown(const char* name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  // Opens or refreshes the panel the way the server does, by injecting its message. The panel's
  // type and the presence of btn_2_2, visible or not, tell that the layout is ready.
  void Show(int view_type, LooseList params = {}, LooseList skill = {}, int award_index = 0, int got = 0, int passed = 0) {
    MsgCommonLeftViewInfo info;
    info.viewType = view_type;
    info.openState = CommonLeftViewStatusTable{}.openView;
    info.params = std::move(params);
    info.skillParam = std::move(skill);
    info.remainTime = 300;
    info.awardIndex = award_index;
    info.isShowGetAward = got;
    info.isShowFubenPass = passed;
    sink().Inject(SCCommonLeftViewInfo{info});
    // When the same view type is shown again this condition can hold from the start, so the frames
    // after it are needed to let the new record reach the widgets. A failed ASSERT leaves this
    // helper, not the calling test.
    ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == view_type && W("btn_2_2") != nullptr; }, 5));
    RunFrames(2);
  }
  // The button events in the sink. Tests clear the sink after Show, so that what opening the panel
  // sends is not counted as the result of a click.
  std::vector<CSComLeftViewOnClkBtn> Events() { return sink().Sent<CSComLeftViewOnClkBtn>(); }
  // Joins the text of the rich elements without their colours. A null node or one of another class
  // gives an empty string, the same as an empty text.
  static std::string TextOf(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  // The dialog the click opened: the panel's two, or the shared leave dialog.
  Alert* OpenDialog() {
    // The first open dialog wins, in this order. A dialog pointer can be null, hence the check
    // before IsOpen.
    for (Alert* a : {panel().GetPopAlert(), panel().GetFubenAlert(), fuben_->GetExitFubenAlert()})
      if (a && a->IsOpen()) return a;
    return nullptr;
  }
  // Closes without pressing OK, so nothing is confirmed. Table-driven tests need it after each
  // case, or the next OpenDialog would find the previous case's dialog.
  void CloseDialogs() {
    for (Alert* a : {panel().GetPopAlert(), panel().GetFubenAlert(), fuben_->GetExitFubenAlert()})
      if (a && a->IsOpen()) a->Close();
    RunFrames(2);
  }
  // Confirms through the real button. The wait is there because the dialog can be open before its
  // button has been created.
  void PressOk(Alert* a) {
    ASSERT_TRUE(RunUntil([&] { return a->GetWidget("btn_alert_ok") != nullptr; }, 5));
    dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
    RunFrames(2);
  }

  // The working copy of the panel rows, keyed by view type; the panel reads the installed table,
  // not this map.
  std::map<int32_t, CommonLeftViewRow> rows_;
  ScopedTable<TableGlobal<TryPracticeFubenTable>, TryPracticeFubenTable> practice_;
  ScopedTable<TableGlobal<DragonSoulTowerTable>, DragonSoulTowerTable> tower_;
  WalkRecorder walker_;
  MainRole* role_ = nullptr;
};

// One name shows the single button, two names the pair; with none or with three, neither layout
// appears. The same view type is shown again for each case, so widgets left visible by the
// previous case would be noticed.
TEST_F(CommonLeftActions, ButtonRowsFollowTheNumberOfNames) {
  struct Case {
    std::vector<std::string> names;
    bool single, pair;
  };
  const Case cases[] = {{{}, false, false}, {{"离开"}, true, false}, {{"离开", "领取"}, false, true}, {{"一", "二", "三"}, false, false}};
  int type = ViewType::GuildDefense;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names.size());
    rows_[type].btnName = c.names;
    Install();
    Show(type);
    EXPECT_EQ(Shown("btn_1_1"), c.single);
    EXPECT_EQ(Shown("btn_2_1"), c.pair);
    EXPECT_EQ(Shown("btn_2_2"), c.pair);
    if (c.single) {
      EXPECT_EQ(dynamic_cast<Button*>(W("btn_1_1"))->getTitleText(), "离开");
    }
    if (c.pair) {
      EXPECT_EQ(dynamic_cast<Button*>(W("btn_2_2"))->getTitleText(), "领取");
    }
  }
  // The single button and the pair's left one both send index 1, the right one 2.
  rows_[type].btnName = {"离开"};
  Install();
  Show(type);
  sink().ClearSent();
  // The row now has one name and the pair is hidden, yet simulated clicks still reach its
  // handlers, so one Show is enough to check all three buttons.
  dynamic_cast<Widget*>(W("btn_1_1"))->simulateClick();
  dynamic_cast<Widget*>(W("btn_2_1"))->simulateClick();
  dynamic_cast<Widget*>(W("btn_2_2"))->simulateClick();
  ASSERT_EQ(Events().size(), 3u);
  EXPECT_EQ(Events()[0].btnIndex, 1);
  EXPECT_EQ(Events()[1].btnIndex, 1);
  EXPECT_EQ(Events()[2].btnIndex, 2);
  EXPECT_EQ(Events()[0].viewType, type);
}

// Each case opens a view type with its params and calls the click handler with a button index. The
// answer is an event at once, a dialog that holds the event back until OK, or neither.
TEST_F(CommonLeftActions, ViewTypeRulesDecideBetweenTheEventADialogAndAnAction) {
  // NoEvent means that no button event was sent and no dialog is open; what the click did instead
  // is left to other tests.
  enum Outcome { Event, Dialog, NoEvent };
  struct Case {
    const char* what;
    int view_type, button;
    LooseList params;
    Outcome outcome;
    // Null skips the text comparison, which is then limited to whether a dialog opened.
    const char* text;  // the dialog's text key (section Fuben unless named below)
  };
  // Params count from 1. Practice with {0, 3, 3} has params[2] equal to params[3], the last wave,
  // and sends at once; {0, 2, 3} is one wave short and asks first. God shield two compares
  // params[1] with params[2] in the same way: {5, 5} sends, {4, 5} asks.
  const Case cases[] = {
      {"escort 2 continues", ViewType::Escort, 2, {}, NoEvent, nullptr},
      {"escort 1 asks", ViewType::Escort, 1, {}, Dialog, nullptr},
      {"guild boss 2 with params 1", ViewType::GuildBoss1, 2, {1}, Dialog, nullptr},
      {"guild boss 2 otherwise", ViewType::GuildBoss2, 2, {0}, Dialog, nullptr},
      {"guild boss 1", ViewType::GuildBoss1, 1, {}, Dialog, nullptr},
      {"reincarnation 2", ViewType::ReincarnationMap, 2, {}, Dialog, nullptr},
      {"reincarnation 1", ViewType::ReincarnationMap, 1, {}, Event, nullptr},
      {"team hall 1 leaves and sends", ViewType::TeamFubenPreparaeHall, 1, {}, Event, nullptr},
      {"team end 1 sends", ViewType::TeamFubenEnd, 1, {}, Event, nullptr},
      {"team end 2 asks", ViewType::TeamFubenEnd, 2, {}, Dialog, nullptr},
      {"shen wei 1 leaves", ViewType::ShenWeiHuanJing, 1, {}, Dialog, "ExitFubenAlert"},
      {"shen wei 2 sends", ViewType::ShenWeiHuanJing, 2, {}, Event, nullptr},
      {"sworn booze leaves with its text", ViewType::SwornBoozeView, 2, {}, Dialog, "ExitJieBaiFubenAlert"},
      {"god shield two finished sends", ViewType::GodShieldTwo, 1, {5, 5}, Event, nullptr},
      {"god shield two unfinished asks", ViewType::GodShieldTwo, 1, {4, 5}, Dialog, "ExitFubenAlert"},
      {"god shield without counts asks", ViewType::GodShieldOne, 2, {}, Dialog, "ExitFubenAlert"},
      {"practice 1 at the last wave sends", ViewType::TryPracticeFuben, 1, {0, 3, 3}, Event, nullptr},
      {"practice 1 before asks", ViewType::TryPracticeFuben, 1, {0, 2, 3}, Dialog, "ExitFubenAlert"},
      {"ride equip 2 with params 0 asks", ViewType::RideEquipFuben2, 2, {0}, Dialog, "ExitFubenAlert"},
      {"ride equip 2 with params 1 sends", ViewType::RideEquipFuben2, 2, {1}, Event, nullptr},
      {"challenge with params[2] asks", ViewType::ChallengeFubenInfo, 1, {1, 2}, Dialog, "ExitExpFubenAlert"},
      {"challenge with params[2] 0 sends", ViewType::ChallengeFubenInfo, 1, {1, 0}, Event, nullptr},
      {"wing god 2 without free cards sends", ViewType::WingGodFbInfo2, 1, {}, Event, nullptr},
      {"sky city 1 sends", ViewType::SkyCityInfo, 1, {}, Event, nullptr},
      {"sky city 2 ranks", ViewType::SkyCityInfo, 2, {}, NoEvent, nullptr},
      {"baby field opens the shop", ViewType::BabyHouseField, 1, {}, NoEvent, nullptr},
      {"another type sends", ViewType::GuildDefense, 2, {}, Event, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.view_type, c.params);
    // Clearing after Show leaves just the messages caused by the click below.
    sink().ClearSent();
    panel().OnClickBtnHandler(c.button);
    RunFrames(2);
    Alert* dialog = OpenDialog();
    // A dialog case must have sent nothing yet; its event is checked after OK is pressed.
    EXPECT_EQ(Events().size(), c.outcome == Event ? 1u : 0u);
    EXPECT_EQ(dialog != nullptr, c.outcome == Dialog);
    if (c.text && dialog) {
      EXPECT_EQ(dialog->GetLableString(), Language::Instance->Text("Fuben", c.text));
    }
    if (c.outcome == Dialog && dialog) {
      PressOk(dialog);
      ASSERT_EQ(Events().size(), 1u) << "OK sends the button event";
      // The dialog has to remember which button opened it: confirming the question raised by
      // button 2 must report index 2.
      EXPECT_EQ(Events()[0].btnIndex, c.button);
    }
    CloseDialogs();
  }
}

TEST_F(CommonLeftActions, TheEscortGiveUpPausesTheWalkWhateverTheAnswer) {
  Show(ViewType::Escort);
  // The escort is running before the click, so the false below can only come from the click
  // itself.
  role_->StartEscort();
  panel().OnClickBtnHandler(1);
  EXPECT_FALSE(role_->IsEscort()) << "stopped while the player decides";
  Alert* a = OpenDialog();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->GetLableString(), Language::Instance->Text("Escort", "GiveUp"));
  // Closing without OK is the cancel path; giving up the question does not resume the walk, button
  // 2 does.
  a->Close();
  RunFrames(2);
  EXPECT_FALSE(role_->IsEscort()) << "cancelled: still stopped";
  panel().OnClickBtnHandler(2);
  EXPECT_TRUE(role_->IsEscort());
}

// The expected texts are formatted from the language table with literal prices, so a wrong price
// and a wrong text key both fail the comparison.
TEST_F(CommonLeftActions, DialogsQuoteThePricesThatArePaid) {
  struct Case {
    const char* what;
    int view_type;
    LooseList params;
    std::string text;
  };
  const Case cases[] = {
      {"team end: double", ViewType::TeamFubenEnd, {}, Language::Instance->Format("Fuben", "RecDoubleAlert2", 0, "双")},
      {"team treasure end: triple", ViewType::TeamFubenFaBaoEnd, {}, Language::Instance->Format("Fuben", "RecDoubleAlert2", 0, "三")},
      {"dragon tower floor 3", ViewType::DragonSoulTowerPass, {3}, Language::Instance->Format("Fuben", "RecDoubleAlert", 200)},
      {"dragon tower floor 1", ViewType::DragonSoulTowerPass, {1}, Language::Instance->Format("Fuben", "RecDoubleAlert", 100)},
      {"treasure land card", ViewType::PreciousPlaceInfo, {}, Language::Instance->Format("Fuben", "RecBuyCardAlert", "98")},
  };
  // The card price lives in a global table that this test installs by hand and resets at its end,
  // so later tests do not see it. It must be in place before the card's dialog is opened.
  PreciousPlaceConfig = std::make_shared<const PreciousPlaceTable>(PreciousPlaceTable{{}, 98});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.view_type, c.params);
    panel().OnClickBtnHandler(2);
    // OpenDialog looks at the pop alert first, so this equality also shows that the pop alert is
    // not open.
    ASSERT_EQ(OpenDialog(), panel().GetFubenAlert());
    EXPECT_EQ(panel().GetFubenAlert()->GetLableString(), c.text);
    CloseDialogs();
  }
  // The card's OK buys the card instead of sending the button event.
  Show(ViewType::PreciousPlaceInfo);
  sink().ClearSent();
  panel().OnClickBtnHandler(2);
  PressOk(panel().GetFubenAlert());
  EXPECT_TRUE(Events().empty());
  // One purchase request and no button event: the two are alternatives, never sent together for
  // this view type.
  EXPECT_EQ(sink().Sent<CSSendTreasureLand>().size(), 1u);
  PreciousPlaceConfig.reset();
}

// A row's clickBtnClient entry replaces or accompanies the button event: findPath swallows it,
// while findPathList and an openView with an unknown name still let it go to the server.
TEST_F(CommonLeftActions, ClientActionsWalkOpenAndStillSendWhereTheyShould) {
  const int type = ViewType::GuildDefense;
  // The role must stand in a known scene, because -1 in an action means the current one.
  GoTo(kDungeonScene);
  struct Case {
    const char* what;
    LooseRow action;
    size_t walks;
    int scene;
    MoveEndType end;
    int64_t npc;
    bool event;
  };
  // findPath takes scene, x, y and an optional NPC. With an NPC the walk ends in NpcTask and
  // carries its id; without one the end action is Normal with 0. A findPathList row puts the scene
  // it applies to in front of those values, so {99, -1, 1, 1} is passed over here and the
  // kDungeonScene row is walked.
  const Case cases[] = {
      {"findPath in the current scene, talking on arrival", Action({"findPath", -1, 12, 20, 3001}), 1, kDungeonScene,
       MoveEndType::NpcTask, 3001, false},
      {"findPath to another scene without an NPC", Action({"findPath", 7, 5, 6}), 1, 7, MoveEndType::Normal, 0, false},
      {"findPathList picks the current scene's rows", Action({"findPathList", nullptr}, {{99, -1, 1, 1}, {kDungeonScene, -1, 8, 9, 3002}}),
       1, kDungeonScene, MoveEndType::NpcTask, 3002, true},
      {"findPathList without a row walks nowhere", Action({"findPathList", nullptr}, {{99, -1, 1, 1}}), 0, 0,
       MoveEndType::Normal, 0, true},
      {"openView of an unknown view", Action({"openView", "NoSuchView"}), 0, 0, MoveEndType::Normal, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous order's end action must not carry over into this walk.
    MoveCache::end_type = MoveEndType::Fight;
    MoveCache::param1 = 77;
    // The key is the button index that triggers the action, here 1 for the click on button 1
    // below.
    rows_[type].clickBtnClient = KeyedRows<int32_t, LooseRow>(std::map<int32_t, LooseRow>{{1, c.action}});
    Install();
    Show(type);
    walker_.walks.clear();
    sink().ClearSent();
    panel().OnClickBtnHandler(1);
    // Asserted rather than expected, because walks[0] is read next and would be out of range on an
    // empty list.
    ASSERT_EQ(walker_.walks.size(), c.walks);
    if (c.walks) {
      EXPECT_EQ(walker_.walks[0].scene, c.scene);
      EXPECT_EQ(walker_.walks[0].range, 1);
      EXPECT_EQ(walker_.walks[0].end, c.end) << "the end action is set before the walk is ordered";
      EXPECT_EQ(walker_.walks[0].npc, c.npc);
    }
    EXPECT_EQ(Events().size(), c.event ? 1u : 0u);
  }
  // An unknown view name is not silent: it is written to the log, while the click still sends its
  // event.
  EXPECT_TRUE(LogHas("NoSuchView"));

  // "CommonRank" opens the ranking dialog at its second tab and sends nothing.
  rows_[type].clickBtnClient = KeyedRows<int32_t, LooseRow>(std::map<int32_t, LooseRow>{{2, Action({"openView", "CommonRank"})}});
  Install();
  Show(type);
  sink().ClearSent();
  panel().OnClickBtnHandler(2);
  RunFrames(3);
  EXPECT_TRUE(fuben_->common_award_rank_view->IsOpen());
  EXPECT_TRUE(Events().empty());
}

TEST_F(CommonLeftActions, AwardCellsSitByTheirCountAndFollowTheSelectors) {
  const int type = ViewType::GuildDefense;
  // Makes an award of count 1; a selector that is left out stays empty, which differs from a
  // selector of 0.
  auto award = [](int id, std::optional<int> scene = {}, std::optional<int> index = {}) {
    PanelAwardRow a;
    a.id = id;
    a.count = 1;
    a.sceneId = scene;
    a.awardIndex = index;
    return a;
  };
  struct Case {
    const char* what;
    std::vector<PanelAwardRow> awards;
    bool by_scene;
    int award_index;
    bool area;
    int cells;
    float x;
  };
  // The list's x depends on the number of cells left after filtering, not on the number of rows:
  // of three rows by scene, two match kHome, and two cells sit at 145. When the filter removes
  // everything the area stays visible with no cells; it is hidden when the row has no awards at
  // all. The x of the two empty cases is not compared.
  const Case cases[] = {
      {"one cell", {award(46001)}, false, 0, true, 1, 175},
      {"two cells", {award(46001), award(46002)}, false, 0, true, 2, 145},
      {"three cells", {award(46001), award(46002), award(46003)}, false, 0, true, 3, 110},
      {"by scene", {award(46001, kHome), award(46002, 99), award(46003, kHome)}, true, 0, true, 2, 145},
      {"by scene without a row for it: empty", {award(46001, 99)}, true, 0, true, 0, 110},
      {"by the record's index", {award(46001, {}, 1), award(46002, {}, 2)}, false, 2, true, 1, 175},
      {"no awards: hidden", {}, false, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rows_[type].awards = c.awards;
    // Decides whether the awards are filtered by the scene they name.
    rows_[type].isChangeAwardByScene = c.by_scene;
    Install();
    // got is 1 and passed 0, so the drawn stamp shows and the passed stamp does not, even in the
    // case without awards.
    Show(type, {}, {}, c.award_index, 1, 0);
    EXPECT_EQ(Shown("layout_award_item"), c.area);
    ASSERT_NE(panel().GetAwardList(), nullptr);
    if (c.area) {
      EXPECT_EQ(panel().GetAwardList()->GetCount(), c.cells);
      if (c.cells) {
        EXPECT_FLOAT_EQ(panel().GetAwardList()->GetView()->getPositionX(), c.x);
      }
    }
    EXPECT_TRUE(Shown("img_draw"));
    EXPECT_FALSE(Shown("img_pass"));
  }
}

// The panel takes this view's awards from the tower table at the current floor plus one, in place
// of the row's own list.
TEST_F(CommonLeftActions, TheTowerAwardsComeFromTheNextFloorAndLeaveTheRowAlone) {
  // Stays alive for the whole test because its data holds the current floor.
  YueLingCtrl yue_ling;
  // Floor 1 has one award and floor 2 has two, while the panel row below has one. A count of 2 can
  // therefore come from floor 2 alone.
  YueMoTowerConfig = std::make_shared<const ShenHuaTowerTable>(
      ShenHuaTowerTable{{{1, {{0, 46001, 1}}}, {2, {{0, 46002, 1}, {0, 46003, 1}}}}});
  rows_[ViewType::YueMoTower].awards = {PanelAwardRow{0, 46009, 1}};
  Install();
  yue_ling.GetData().SetCurrTowerFloor(1);
  Show(ViewType::YueMoTower);
  ASSERT_TRUE(Shown("layout_award_item"));
  EXPECT_EQ(panel().GetAwardList()->GetCount(), 2) << "floor 2's awards";
  // The config table is shared and const in use, so the tower's awards must go to a copy. Written
  // into the row, they would still be there at the next floor.
  EXPECT_EQ(CommonLeftViewConfig->ViewConfig.find(ViewType::YueMoTower)->second.awards.size(), 1u)
      << "the shipped row keeps its own";
  // Floor 5 makes the panel look for floor 6, which the table lacks. The flush is called directly
  // because no server message follows the change.
  yue_ling.GetData().SetCurrTowerFloor(5);
  panel().OnFlushData();
  EXPECT_FALSE(Shown("layout_award_item")) << "a floor without a row shows no cells";
  YueMoTowerConfig.reset();
}

// FillSkillText starts at a 0-based offset in the list and reports how many values it consumed, so
// that the next button's text can go on from there.
TEST_F(CommonLeftActions, SkillTextsTakeTheirValuesInRunsAndFiveDirectivesStayUnfilled) {
  size_t used = 0;
  // Offset 1 skips the first value, the two directives take 2 and 3, and used becomes 2.
  EXPECT_EQ(CommonLeftView::FillSkillText("%d/%d", LooseList{1, 2, 3}, 1, &used), "2/3");
  EXPECT_EQ(used, 2u);
  // With five directives the values are counted as used but not inserted, and each directive comes
  // out as %s.
  EXPECT_EQ(CommonLeftView::FillSkillText("%d%d%d%d%d", LooseList{1, 2, 3, 4, 5}, 0, &used), "%s%s%s%s%s");
  EXPECT_EQ(used, 5u);
  EXPECT_EQ(CommonLeftView::FillSkillText("无", LooseList{1}, 0, &used), "无");
  EXPECT_EQ(used, 0u);
}

// Adds one skill button to the practice panel and one to a plain panel, with helpers to read the
// button and the requests it sends.
class PracticeSkill : public CommonLeftActions {
 protected:
  // The base constructor has already installed the table without skill buttons, so it must be
  // installed again after this edit.
  PracticeSkill() {
    rows_[ViewType::TryPracticeFuben].skillBtn = {{60, "购买需%d元宝", "灭霸指令", false}};
    rows_[ViewType::GuildDefense].skillBtn = {{7, "剩%d次", "用", true}};
    Install();
  }
  // Firing, buying and calling the next wave share this one message; type tells them apart: 6
  // fires, 5 buys, 1 calls the wave.
  std::vector<CSBuyExepFuBenReq> Buys() { return sink().Sent<CSBuyExepFuBenReq>(); }
  Button* Skill() { return dynamic_cast<Button*>(W("btn_skill_1")); }
  std::string SkillText() { return TextOf(W("rich_skill_dec_1")); }
  // The scene owns the monster and nothing here removes it, so a test has to check the state
  // without a monster before calling this.
  SceneObj* AddMonster() {
    SceneObjVo vo;
    vo.obj_id = 500;
    return scene_.AddObj(std::make_unique<SceneObj>(SceneObjType::Monster, vo));
  }
};

TEST_F(PracticeSkill, TheStagesDrawTheTextGreyAndMarks) {
  struct Case {
    const char* what;
    // The first value tells whether the skill is bought and the third is the stage.
    LooseList skill;
    std::string text;
    bool grey;
  };
  // Just one combination is grey: stage 1 with a skill that is not bought. It shows the price text
  // filled with 50; the others show the skill's name.
  const Case cases[] = {
      {"stage 0", {0, 0, 0}, "灭霸指令", false},
      {"stage 1 not bought", {0, 0, 1}, "购买需50元宝", true},
      {"stage 1 bought", {1, 0, 1}, "灭霸指令", false},
      {"free use", {1, 0, 2}, "灭霸指令", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(ViewType::TryPracticeFuben, {}, c.skill);
    EXPECT_EQ(SkillText(), c.text);
    // Grey colour, disabled press effect and the inactive mark belong together and must change as
    // one when the stage changes.
    EXPECT_EQ(Skill()->isGray(), c.grey);
    EXPECT_EQ(Skill()->isPressedActionEnabled(), !c.grey);
    EXPECT_EQ(W("no_activie")->isVisible(), c.grey);
    EXPECT_EQ(Shown("layout_skill_view"), ParamInt(c.skill, 3) != 0) << "stage 0 hides it until the guide starts";
  }
  ASSERT_NE(panel().GetSkillSweep(1), nullptr);
  EXPECT_TRUE(panel().IsSkillTimerRunning());

  // Outside the practice dungeon the text takes its value from the record, here 4, and the last
  // field of the button row keeps the button coloured.
  Show(ViewType::GuildDefense, {}, {4});
  EXPECT_EQ(SkillText(), "剩4次");
  EXPECT_FALSE(Skill()->isGray()) << "no_grey";
}

TEST_F(PracticeSkill, TheGuideStartsOnceWhenAMonsterStandsInTheScene) {
  Show(ViewType::TryPracticeFuben, {}, {0, 0, 0});
  // Time passes before the monster is added, so the guide has had its chance to start and stayed
  // off for lack of a monster.
  Advance(0.1);
  EXPECT_FALSE(panel().IsGuideStarted()) << "no monster yet";
  AddMonster();
  Advance(0.05);
  EXPECT_TRUE(panel().IsGuideStarted());
  EXPECT_TRUE(Shown("layout_skill_view"));
}

TEST_F(PracticeSkill, TheAutomaticUseWaitsMoreThanTwoSecondsAndNeedsAutoALivingRoleAndAMonster) {
  // Auto mode, a living role and a bought skill are all in place, which leaves the monster as the
  // one condition still missing.
  GuajiCache::guaji_type = GuajiType::Auto;
  Show(ViewType::TryPracticeFuben, {}, {1, 0, 1});
  sink().ClearSent();
  // Four seconds is longer than the required wait, so an empty result is not just a matter of
  // timing.
  Advance(4);
  EXPECT_TRUE(Buys().empty()) << "no monster in the scene";
  AddMonster();
  // The device clock's whole second of each use: more than 2 s apart.
  std::vector<int64_t> uses;
  // A hundred steps of 0.1 make ten seconds, enough for several uses. The steps are short so that
  // the second noted after a step is close to the moment of the use.
  for (int k = 0; k < 100; ++k) {
    const size_t before = Buys().size();
    Advance(0.1);
    if (Buys().size() > before) uses.push_back(TimeService::DeviceWholeSeconds());
  }
  ASSERT_GE(uses.size(), 2u);
  for (size_t i = 1; i < uses.size(); ++i) {
    // Whole seconds are compared, so a gap of 2 fails and 3 is the smallest that passes.
    EXPECT_GT(uses[i] - uses[i - 1], 2);
  }
  EXPECT_EQ(Buys()[0].type, 6);
  EXPECT_EQ(Buys()[0].index, 1);

  // Switches off one condition at a time and restores it, so each case fails to fire for its own
  // reason alone.
  struct Off {
    const char* what;
    std::function<void()> set, reset;
  };
  const Off offs[] = {
      {"dead", [&] { role_->SetDead(true); }, [&] { role_->SetDead(false); }},
      {"not Auto", [] { GuajiCache::guaji_type = GuajiType::None; }, [] { GuajiCache::guaji_type = GuajiType::Auto; }},
  };
  for (const Off& o : offs) {
    SCOPED_TRACE(o.what);
    o.set();
    sink().ClearSent();
    // Again longer than the wait, with the monster still in the scene.
    Advance(4);
    EXPECT_TRUE(Buys().empty());
    o.reset();
  }
}

TEST_F(PracticeSkill, SkillClicksFireBuyAndCallTheNextWave) {
  Show(ViewType::TryPracticeFuben, {}, {0, 0, 0});
  sink().ClearSent();
  panel().OnClickSkillBtn(1);
  ASSERT_EQ(Buys().size(), 1u);
  EXPECT_EQ(Buys()[0].type, 6) << "no cooldown yet: fired (and marked as used by hand)";

  // Stage 1 and not bought: the same click now has to ask for the price before anything is sent.
  Show(ViewType::TryPracticeFuben, {}, {0, 99999999, 1});
  sink().ClearSent();
  panel().OnClickSkillBtn(1);
  EXPECT_TRUE(Buys().empty());
  ASSERT_EQ(OpenDialog(), panel().GetPopAlert());
  EXPECT_EQ(panel().GetPopAlert()->GetLableString(), Language::Instance->Format("Fuben", "BuySkill", 50));
  PressOk(panel().GetPopAlert());
  ASSERT_EQ(Buys().size(), 1u);
  // OK buys with type 5; it must not fire the skill with type 6.
  EXPECT_EQ(Buys()[0].type, 5);

  // The flag is set by hand so that the checks below can show the click on button 2 clearing it
  // and stopping the ticker.
  data().SetIsStartTime(true);
  sink().ClearSent();
  panel().OnClickSkillBtn(2);
  ASSERT_EQ(Buys().size(), 1u);
  EXPECT_EQ(Buys()[0].type, 1);
  EXPECT_EQ(Buys()[0].index, 2);
  EXPECT_FALSE(data().GetIsStartTime());
  EXPECT_FALSE(panel().IsTickerRunning());
}

}  // namespace

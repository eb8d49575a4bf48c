// The refinement window on the headless stage: the real controller makes it and the strength
// master popup, the shipped layouts build them, the model is fed through the controller's
// handlers and the requests go to a message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/tables/funopen_table.h"
#include "game/common/common_cells.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/equip/strength_master_view.h"
#include "game/circles/circles_data.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "support/sink_net.h"

namespace {

// The stone is the only material the test's cost table asks for, and the one piece id stands in
// for whatever is worn in any slot.
constexpr int kStone = 4801;
constexpr int kPiece = 11011;
using Tab = EquipSysView::Tab;

// One row of one material, so the number of stones in the bag alone decides which positions are
// affordable.
ConsumeList Cost(int count) { return ConsumeList{{0, kStone, count, std::nullopt}}; }

// Group 1: ten positions 0 to 9 of three levels (level n costs n stones); group 2: the second
// set's weapon and dress; groups 3 and 4 have no positions. Suit steps of group 1 at levels 10, 20 and 30.
std::shared_ptr<const EquipPosStrongTable> StrongTable() {
  auto t = std::make_shared<EquipPosStrongTable>();
  t->EquipPos = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {EquipIndex::Weapon1, EquipIndex::Dress1}, {}, {}};
  // Indexed by the level held: a position at level 0 pays one stone for level 1, at level 1 two,
  // at level 2 three. The affordability tests rest on these numbers.
  const std::vector<ConsumeList> levels = {Cost(1), Cost(2), Cost(3)};
  const std::vector<AttrList> attrs = {{{5, 100, std::nullopt}}, {{5, 200, std::nullopt}}, {{5, 300, std::nullopt}}};
  // Groups 3 and 4 get empty optionals to match their empty position lists; the four vectors stay
  // index-aligned, group g at g - 1.
  t->group_costs = {RefineCostTable(10, levels), RefineCostTable(2, levels), std::nullopt, std::nullopt};
  t->group_attrs = {RefineAttrTable(10, attrs), RefineAttrTable(2, attrs), std::nullopt, std::nullopt};
  for (int lv : {10, 20, 30}) t->EquiPosStrongSuitAttrCfg.push_back({1, lv, {}, "阶", lv, {"生命"}, 100});
  // Both models ask for level 2, which the appearance toggle test reaches by raising its last
  // level 1 position.
  t->AppearanceCfg = {{7201, 2}, {7202, 2}};
  return t;
}

class RefineWindow : public EquipmentHost {
 protected:
  // The stone's row is added to a copy of the current item tables, so the rows installed before
  // stay. The controller comes last, once the connection, the function openings and both tables
  // are in place.
  RefineWindow() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    BagHost::Tables t = BagHost::Current();
    t.items[kStone] = Row(kStone, ItemType::itFunctionItem, "强化石");
    BagHost::InstallTables(std::move(t));
    EquipPosStrongConfig = StrongTable();
    MakeController();
  }
  // As a member the controller would outlive this body, so it is released by hand before the table
  // it works with is dropped.
  ~RefineWindow() override {
    ctrl_.reset();
    EquipPosStrongConfig.reset();
  }
  void MakeController() {
    // Resetting first destroys the old controller before the new one is constructed; assigning
    // alone would let the two overlap, with both their views. References taken from view() earlier
    // dangle after this call.
    ctrl_.reset();
    ctrl_ = std::make_unique<EquipSysCtrl>();
  }
  EquipSysView& view() { return *ctrl_->GetView(); }
  EquipSysData& model() { return *ctrl_->data; }
  Tabbar& main_bar() { return *view().GetMainBar(); }
  Tabbar& hori_bar() { return *view().GetHoriBar(); }

  // Opens by name, as other parts of the game do, and returns void because ASSERT macros need it.
  // Without a tab the window picks its own, Strengthen in the first test.
  void Open(std::optional<int> tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, tab));
    Settle();
  }
  void Settle() {
    // Loading takes frames, so the shown index is read afresh at each poll. The three frames after
    // it let pending flushes run before a test looks at the widgets.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    RunFrames(3);
  }
  void SelectIndex(int tab) {
    // The flush is addressed to Strengthen whatever the target; the tab to go to travels in the
    // map under "selectIndex". This does not wait for a load, so callers add Settle when they need
    // the page built.
    view().Flush(Tab::Strengthen, "select_index", ViewValue::Map({{"selectIndex", tab}}));
    RunFrames(3);
  }
  // The group's first n positions worn, at these levels.
  void Wear(int n, std::vector<int> levels) {
    // Slots run from 0 while the window's places run from 1: slot 4 is place 5. Each piece gets
    // its own series, 900 and up.
    for (int slot = 0; slot < n; ++slot) {
      ItemRecord r;
      r.item_id = kPiece;
      r.num = 1;
      r.series = 900 + slot;
      equip().ChangeDataInGrid(r, slot);
    }
    SCEquipstrengthenInfo info;
    // The message describes all four groups at once. Levels go in by slot whether or not a piece
    // is worn there, so a list shorter than ten leaves the later positions without a record, which
    // the popup test uses.
    info.strengthen_count = 4;
    info.strengthen_list.resize(4);
    for (size_t k = 0; k < levels.size(); ++k) info.strengthen_list[0].push_back({static_cast<int32_t>(k), levels[k]});
    info.strengthen_list[1] = {{EquipIndex::Weapon1, 0}, {EquipIndex::Dress1, 0}};
    ctrl_->OnSCEquipstrengthenInfo(info);
  }
  void Stones(int n) {
    ItemRecord r;
    r.item_id = kStone;
    r.num = n;
    r.series = 500;
    // Hands over the bag's whole list, so a second call replaces the stack instead of adding to
    // it. Zero is an empty bag, not a stack of zero.
    items().SetDataList(n > 0 ? std::vector<ItemRecord>{r} : std::vector<ItemRecord>{});
  }
  void Suits(std::map<int32_t, int32_t> lit) {
    SCEquipStrongSuit s;
    // With param 0 the message carries the whole map, from group to the number of steps lit; the
    // popup test also sends the single-group form with param 1.
    s.param = 0;
    s.suitList = std::move(lit);
    ctrl_->OnSCEquipStrongSuit(s);
  }
  // Reading does not consume the messages, so tests can call this repeatedly and count from the
  // start of the test.
  std::vector<CSEquipPosStrong> Sent() { return net_.sink().Sent<CSEquipPosStrong>(); }
  std::string RichText_(XuiBaseView& v, const std::string& name) {
    std::string s;
    // A missing widget, or one that is not rich text, reads as an empty string.
    if (auto* r = dynamic_cast<RichText*>(v.GetWidget(name)))
      for (const RichElement& e : r->getElements()) s += e.text;
    return s;
  }
  bool Visible(XuiBaseView& v, const std::string& name) {
    // A widget that is absent counts as hidden.
    Node* n = v.GetWidget(name);
    return n && n->isVisible();
  }
  // Entries count from 1 (strengthen, advance, JueXing, MoHua, FuHun); a hidden one has no toggle.
  bool SubTabShown(int entry) { return hori_bar().GetToggleByIndex(entry).first != nullptr; }

  SinkNet net_;
  // These models are members so that they exist before the constructor's body makes the
  // controller; tests write to them directly in place of server messages.
  ThreeCountriesData three_;
  OtherData other_;
  CirclesData circles_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

// ------------------------------------------------------------------------------------ frame

TEST_F(RefineWindow, TheItemSourceRoadLandsOnComposeAndTheBarsFollowTheTabs) {
  // The view is registered as soon as the controller exists, before anything is opened.
  ASSERT_EQ(ViewManager::Instance->GetView(ViewName::EquipSysView), &view());
  Open(std::nullopt);
  ASSERT_EQ(view().GetShowIndex(), Tab::Strengthen);
  SelectIndex(Tab::Compose);
  EXPECT_EQ(view().GetShowIndex(), Tab::Compose);
  EXPECT_EQ(main_bar().GetCurSelectIndex(), 2);
  EXPECT_FALSE(hori_bar().GetView()->isVisible());

  // Entry 1 of the main bar stands for all the refine tabs and leads to Strengthen, here from
  // Compose and further down from MoHua.
  view().SelectTabCallback(1);
  Settle();
  EXPECT_EQ(view().GetShowIndex(), Tab::Strengthen);
  EXPECT_EQ(main_bar().GetCurSelectIndex(), 1);
  EXPECT_EQ(hori_bar().GetCurSelectIndex(), 1);
  EXPECT_TRUE(hori_bar().GetView()->isVisible());

  SelectIndex(Tab::MoHua);
  Settle();
  EXPECT_EQ(view().GetShowIndex(), Tab::MoHua);
  EXPECT_EQ(hori_bar().GetCurSelectIndex(), 4);
  view().SelectTabCallback(1);
  Settle();
  SelectIndex(9);
  EXPECT_EQ(view().GetShowIndex(), Tab::Strengthen) << "a tab outside 1 to 6 shows nothing new";
  EXPECT_TRUE(LogHas("select_index with tab 9"));

  // The guide: the advance sub-tab by its node name; a refine tab's TabIndex name finds no main
  // bar entry (the bar has two) and falls back to the widgets.
  auto [advance, next] = view().OnGetUiNode(NodeName::EquipSysViewAdvanceBtn);
  EXPECT_EQ(advance, hori_bar().GetToggleByIndex(2).first);
  EXPECT_TRUE(next);
  EXPECT_EQ(view().OnGetUiNode("equip_sys_progress").first, nullptr);
  EXPECT_EQ(view().OnGetUiNode("equip_sys_strengthen").first, main_bar().GetToggleByIndex(1).first);
}

TEST_F(RefineWindow, AFirstOpeningAtARefineTabBuildsItBeforeItsShowAndLoadsStrengthen) {
  struct Case {
    int tab;
    const char* init;
    const char* show;
    int entry;  // the refine bar's entry the tab lights
  } cases[] = {{Tab::Advance, "InitProgressView", "ShowProgressView", 2},
               {Tab::JueXing, "InitJueXingView", "ShowJueXingView", 3},
               {Tab::MoHua, "InitMoHuaView", "ShowMoHuaView", 4},
               {Tab::FuHun, "InitAttachSoul", "ShowAttachSoulView", 5}};
  // A new controller per case: a window already opened would have its pages built and old steps
  // recorded, and the order of first build and show could not be seen.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    MakeController();
    Open(c.tab);
    // Strengthen is loaded although another tab was asked for, so the wait is for its index as
    // well as the shown one.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(Tab::Strengthen); }, 5));
    const std::vector<std::string>& steps = view().steps();
    // Position of the first occurrence, or the size of the list when the step is missing; that is
    // why comparing with the size checks that it ran at all.
    auto at = [&](const char* s) { return std::find(steps.begin(), steps.end(), s) - steps.begin(); };
    ASSERT_LT(at(c.init), static_cast<long>(steps.size()));
    ASSERT_LT(at(c.show), static_cast<long>(steps.size()));
    EXPECT_LT(at(c.init), at(c.show));
    EXPECT_LT(at("InitStrength"), static_cast<long>(steps.size()));
    EXPECT_EQ(view().GetShowIndex(), c.tab);
    EXPECT_EQ(hori_bar().GetCurSelectIndex(), c.entry);
  }
}

// One table over the routing: what a tab's load, show and "all" run.
TEST_F(RefineWindow, TheRoutingSendsEachEventToItsTab) {
  struct Case {
    int tab;
    std::vector<std::string> after_show;  // from the tab's show on, with its flush
  } cases[] = {
      {Tab::Advance, {"ShowProgressView"}},
      {Tab::JueXing, {"ShowJueXingView", "UpdateJueXingView"}},
      {Tab::MoHua, {"ShowMoHuaView", "UpdateMoHuaView"}},
      {Tab::FuHun, {"ShowAttachSoulView", "FlushSoulView"}},
      {Tab::Strengthen, {"FlushZBStrengthView"}},
      {Tab::Compose, {}},
  };
  Open(Tab::Strengthen);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // The first visit gets the tab's one-time building out of the way. The window then leaves and
    // comes back with the steps cleared, so only show and flush are left to compare.
    view().ChangeToIndex(c.tab);
    Settle();
    view().ClearSteps();
    // Strengthen needs another tab to leave to, since changing to the tab already shown would not
    // be a return.
    view().ChangeToIndex(c.tab == Tab::Strengthen ? Tab::Advance : Tab::Strengthen);
    Settle();
    view().ClearSteps();
    view().ChangeToIndex(c.tab);
    Settle();
    std::vector<std::string> steps = view().steps();
    EXPECT_EQ(steps, c.after_show);
  }
}

TEST_F(RefineWindow, SubTabsFollowTheCountriesAndTheSoulOpening) {
  const double now = 1'700'000'000;
  TimeService::Instance->SyncServerTime(now);
  other_.SetOpenServerTime(now - 9 * 86400.0 - 10);  // day 10
  // One level below the soul tab's opening, so the change to 500 further down crosses the limit.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 499);
  Open(Tab::Strengthen);
  EXPECT_TRUE(SubTabShown(1));
  EXPECT_TRUE(SubTabShown(2));
  EXPECT_FALSE(SubTabShown(3));
  EXPECT_FALSE(SubTabShown(4));
  EXPECT_FALSE(SubTabShown(5));

  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 500);
  EXPECT_FALSE(SubTabShown(5)) << "a level-up alone reapplies nothing";
  // Setting the flag does nothing to the bar by itself; the attribute event after it makes the
  // window reapply its sub-tabs, and that also picks up the level changed earlier.
  three_.is_open = true;
  ctrl_->OnRoleOtherAttrChange(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG);
  EXPECT_TRUE(SubTabShown(3));
  EXPECT_TRUE(SubTabShown(4));
  EXPECT_TRUE(SubTabShown(5));
}

TEST_F(RefineWindow, ReminderCountsKeptWhileClosedDrawTheDotsAtTheNextOpening) {
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::EquipSysMoHua), 2);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::EquipmentQiangHuaHc), 0);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("SomethingElse"), 5);
  // Counts are kept by tab, zeros included, and a reminder name the window does not know leaves no
  // entry.
  EXPECT_EQ(view().GetRemindTemp(), (std::map<int, int>{{Tab::Compose, 0}, {Tab::MoHua, 2}}));
  Open(Tab::Strengthen);
  // The dot on entry 1 comes from MoHua's count of 2: a refine tab's reminder shows on the main
  // bar even while another tab is open.
  EXPECT_TRUE(main_bar().GetRemindByIndex(1));
  EXPECT_FALSE(main_bar().GetRemindByIndex(2));
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::EquipmentQiangHuaHc), 1);
  RunFrames(2);
  EXPECT_TRUE(main_bar().GetRemindByIndex(2));
}

TEST_F(RefineWindow, TheEffectPlayerHoldsTheAdvanceButtonUntilItStops) {
  int stopped = 0;
  EXPECT_FALSE(view().SetShowPlayEff(754, 0, 0, [&] { ++stopped; })) << "nothing plays before the window is built";
  Open(Tab::Strengthen);
  ASSERT_TRUE(view().SetShowPlayEff(754, 100, 100, [&] { ++stopped; }));
  RunFrames(1);
  EXPECT_TRUE(view().denyAdvanceUp);
  // Still zero, so the call refused before the window was built did not run its callback either.
  EXPECT_EQ(stopped, 0);
  // The callback and the release of the button are tied to the end of the animation, so the test
  // waits for it instead of counting frames.
  ASSERT_TRUE(RunUntil([&] { return stopped == 1; }, 5));
  EXPECT_FALSE(view().denyAdvanceUp);
}

TEST_F(RefineWindow, APendingComposeSelectionIsTakenOnce) {
  Open(Tab::Strengthen);
  view().Flush(Tab::Strengthen, "select_cps_index", ViewValue::Map({{"select_cps_index", ViewValue::List({3, 7})}}));
  RunFrames(2);
  // Compose is not showing yet, so the pair is parked in the view; showing the tab applies it once
  // and empties the optional.
  EXPECT_EQ(view().pending_compose(), (std::optional<std::pair<int, int>>{{3, 7}}));
  view().ChangeToIndex(Tab::Compose);
  Settle();
  EXPECT_FALSE(view().pending_compose());
  const auto& steps = view().steps();
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "ApplyPendingCompose"), 1);
}

// ------------------------------------------------------------------------------ strengthen

TEST_F(RefineWindow, NothingAffordableSelectsPlaceOneAndAClickSendsForIt) {
  // No stones in the bag, so even the one stone for level 1 is out of reach everywhere.
  Wear(10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  Open(Tab::Strengthen);
  EXPECT_EQ(view().sel_item, 1);
  EXPECT_EQ(view().GetPosList()->GetCount(), 10);
  for (BaseRender* row : view().GetPosList()->GetAllItems())
    EXPECT_FALSE(row->node_t_list["img_reddot"]->isVisible());
  // With nothing affordable anywhere the click still sends for the selected place; the request's
  // index is that place, counted from 1.
  view().OnClickStrengthBtn();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].opId, 1);
  EXPECT_EQ(Sent()[0].zhuangId, 1);
  EXPECT_EQ(Sent()[0].index, 1);
  // The position's details: levels 0 and 1, its attributes and its one cost cell with "0/1".
  EXPECT_EQ(view().GetLevelNumber(false)->GetText(), "0");
  EXPECT_EQ(view().GetLevelNumber(true)->GetText(), "1");
  EXPECT_EQ(view().GetAttrList()->GetCount(), 1);
  ASSERT_EQ(view().GetConsumeList()->GetCount(), 1);
}

TEST_F(RefineWindow, TheCheapestAffordablePositionIsSelectedAndTheButtonMovesToIt) {
  // Needed stones by place: 3, 2, 3, 2, 1, then 3 for the rest.
  Wear(10, {2, 1, 2, 1, 0, 2, 2, 2, 2, 2});
  Stones(1);  // only level 1 is paid for: place 5 (level 0)
  Open(Tab::Strengthen);
  EXPECT_EQ(view().sel_item, 5);
  Stones(2);  // levels 1 and 2 paid for: places 5, then 2 and 4 (level 1)
  view().Flush(Tab::Strengthen);
  RunFrames(2);
  // The lowest level wins over the earlier place when the selection is automatic.
  EXPECT_EQ(view().sel_item, 5);
  // Place 1 is chosen by hand; the button first moves to the first affordable place (2).
  view().GetPosList()->SelectIndex(1);
  EXPECT_EQ(view().sel_item, 1);
  // Place 1 is at level 2 and needs three stones with two held. This click only moves the
  // selection, to the first affordable place in list order and not to the cheapest, place 5; the
  // second click sends.
  view().OnClickStrengthBtn();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(view().sel_item, 2);
  view().OnClickStrengthBtn();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].index, 2);

  // Two affordable at one level: the earlier place.
  ctrl_->OnEquipstrengthenResult({1, 1, {{4, 1}}});
  RunFrames(2);
  EXPECT_EQ(view().sel_item, 2) << "places 2, 4 and 5 at level 1: the earliest";
}

TEST_F(RefineWindow, ScrollingAndTheCircleGroups) {
  // Place 7 alone is at level 0, so one stone pays for it and nothing else.
  Wear(10, {1, 1, 1, 1, 1, 1, 0, 1, 1, 1});
  Stones(1);
  Open(Tab::Strengthen);
  EXPECT_EQ(view().sel_item, 7);
  auto inner_y = [&] { return view().GetPosList()->GetView()->getInnerContainerPosition().y; };
  const float at_seven = inner_y();
  // Place 3 becomes the cheapest: the list goes back to its top.
  ctrl_->OnEquipstrengthenResult({1, 2, {{6, 1}, {2, 0}}});
  RunFrames(2);
  EXPECT_EQ(view().sel_item, 3);
  const float at_three = inner_y();
  // Jumping to the top and reading the offset again gives the reference, so no pixel value depends
  // on the layout.
  view().GetPosList()->JumpToTop();
  EXPECT_EQ(at_three, inner_y()) << "place 3: the top";
  EXPECT_NE(at_seven, inner_y()) << "place 7: scrolled to its row";

  // Group 3 needs circle 2: refused, group 1 stays highlighted and shown.
  circles_.SetCircleLv(1);
  view().GetGroupBar()->SelectIndex(3);
  // A refusal has to undo the bar's own highlight too: view, bar and controller must all still
  // name group 1.
  EXPECT_EQ(view().verti_index, 1);
  EXPECT_EQ(view().GetGroupBar()->GetCurSelectIndex(), 1);
  EXPECT_EQ(ctrl_->curZhuang, 1);
  // Group 2 (circle 1) is allowed: its two worn positions.
  for (int slot : {EquipIndex::Weapon1, EquipIndex::Dress1}) {
    ItemRecord r;
    r.item_id = kPiece;
    r.num = 1;
    r.series = 950 + slot;
    equip().ChangeDataInGrid(r, slot);
  }
  view().GetGroupBar()->SelectIndex(2);
  EXPECT_EQ(view().verti_index, 2);
  EXPECT_EQ(view().GetPosList()->GetCount(), 2);
}

TEST_F(RefineWindow, AGroupWithoutPositionsEmptiesTheDetailsAndSendsNothing) {
  Wear(10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Circle 3 lets group 4 be chosen, so the empty list comes from the table and not from a
  // refusal.
  circles_.SetCircleLv(3);
  Open(Tab::Strengthen);
  ASSERT_EQ(view().filtCaowei, 1);
  view().GetGroupBar()->SelectIndex(4);
  EXPECT_EQ(view().GetPosList()->GetCount(), 0);
  EXPECT_EQ(view().filtCaowei, 0);
  EXPECT_EQ(view().GetAttrList()->GetCount(), 0);
  EXPECT_EQ(view().GetConsumeList()->GetCount(), 0);
  view().OnClickStrengthBtn();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RefineWindow, TheSuitSummaryAndARefreshThatKeepsTheModelEffect) {
  // Next step 10; the first ten levels 12, 10, 9 and the rest 10 or more.
  Wear(10, {12, 10, 9, 10, 11, 10, 10, 10, 10, 10});
  Suits({{1, 0}});
  Open(Tab::Strengthen);
  EXPECT_FALSE(Visible(view(), "img_master_red"));
  // Nine of the ten positions have reached 10, hence 90. Levels above the step do not make up for
  // the one below: the sum here is 102, yet the step is not complete.
  EXPECT_NEAR(view().GetSuitProgress()->GetTargetPercent(), 90, 0.01);
  EXPECT_FALSE(RichText_(view(), "rich_cur_strength").empty());
  const int plays = view().model_effect_plays();
  ASSERT_EQ(plays, 1);
  ctrl_->OnEquipstrengthenResult({1, 1, {{2, 10}}});
  RunFrames(2);
  EXPECT_TRUE(Visible(view(), "img_master_red"));
  EXPECT_NEAR(view().GetSuitProgress()->GetTargetPercent(), 100, 0.01);
  EXPECT_EQ(view().model_effect_plays(), plays) << "a refresh does not restart the model";
}

TEST_F(RefineWindow, TheSuitSummaryBeforeTheSuitStateIsEmpty) {
  // Levels are known but no suit message has come, so the step to aim for is unknown and nothing
  // is drawn.
  Wear(10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  Open(Tab::Strengthen);
  EXPECT_EQ(RichText_(view(), "rich_cur_strength"), "");
  EXPECT_EQ(RichText_(view(), "rich_master_esc"), "");
  EXPECT_EQ(view().GetSuitProgress()->GetTargetPercent(), 0);
  EXPECT_FALSE(Visible(view(), "img_master_red"));
}

TEST_F(RefineWindow, TheAppearanceToggleWaitsForTheLevelAndTicksWithTheRole) {
  Wear(10, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2});
  Open(Tab::Strengthen);
  EXPECT_FALSE(Visible(view(), "layout_toggle")) << "one position below level 2";
  ctrl_->OnEquipstrengthenResult({1, 1, {{0, 2}}});
  RunFrames(2);
  EXPECT_TRUE(Visible(view(), "layout_toggle"));
  // Being shown and being ticked are separate: the levels bring the toggle up, while the tick
  // follows the role's model attribute, set to 7201 next.
  EXPECT_FALSE(view().GetWidget("img_click")->isVisible());
  role().SetAttr(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL, 7201);
  RunFrames(2);
  EXPECT_TRUE(view().GetWidget("img_click")->isVisible());
  view().OnClickToggle();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].opId, 2);
  EXPECT_EQ(Sent()[0].zhuangId, 1);
}

// ------------------------------------------------------------------------------ master popup

class MasterPopup : public RefineWindow {
 protected:
  StrengthMaster& popup() { return *ctrl_->GetStrengthMaster(); }
  void OpenPopup() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::StrengthMaster));
    ASSERT_TRUE(RunUntil([&] { return popup().IsLoadedIndex(popup().GetShowIndex()); }, 5));
    RunFrames(3);
  }
  // Whether each step row's texts are grey.
  std::vector<bool> Grey() {
    std::vector<bool> out;
    for (BaseRender* row : popup().GetStepList()->GetAllItems()) {
      // The first text element speaks for the row; a row without text counts as not grey.
      auto* left = dynamic_cast<RichText*>(row->node_t_list["rich_tip_cell_left"].get());
      out.push_back(left && !left->getElements().empty() && left->getElements()[0].color == Color3B{166, 166, 166});
    }
    return out;
  }
  std::string Under(int k) {
    BaseCell* cell = popup().GetCell(k);
    std::string s;
    if (!cell) return s;
    // The level is a rich text hung under the cell's own view, so it is found by type among the
    // children.
    for (const auto& child : cell->GetView()->getChildren())
      if (auto* r = dynamic_cast<RichText*>(child.get()))
        for (const RichElement& e : r->getElements()) s += e.text;
    return s;
  }
};

TEST_F(MasterPopup, StepsGreyUntilLitAndTheLightUpReplacesTheClose) {
  Wear(8, {9, 9, 9, 9, 9, 9, 9, 9});
  Suits({{1, 0}});
  OpenPopup();
  EXPECT_EQ(Grey(), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(Visible(popup(), "btn_close_master"));
  EXPECT_FALSE(Visible(popup(), "btn_lightup"));
  EXPECT_EQ(Under(0), "+9");
  EXPECT_EQ(Under(8), "+0") << "a list of eight entries";
  EXPECT_EQ(Under(9), "+0");

  // Every one of the first ten at 10: the first step can be lit.
  SCEquipstrengthenInfo info;
  info.strengthen_count = 4;
  info.strengthen_list.resize(4);
  // Only eight pieces are worn, yet all ten levels count: the button depends on the levels in the
  // message, not on what is equipped.
  for (int32_t k = 0; k < 10; ++k) info.strengthen_list[0].push_back({k, 10});
  ctrl_->OnSCEquipstrengthenInfo(info);
  Suits({{1, 0}});
  RunFrames(2);
  EXPECT_TRUE(Visible(popup(), "btn_lightup"));
  EXPECT_FALSE(Visible(popup(), "btn_close_master"));
  popup().OnClickLightUp();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].opId, 3);
  SCEquipStrongSuit one;
  one.param = 1;
  // The single-group answer leaves the map empty; circle_type names the group and activeFlag the
  // step now lit, so one row loses its grey.
  one.suitList = std::map<int32_t, int32_t>{};
  one.circle_type = 1;
  one.activeFlag = 1;
  ctrl_->OnSCEquipStrongSuit(one);
  RunFrames(2);
  EXPECT_TRUE(popup().IsOpen()) << "the light-up redraws without closing";
  EXPECT_EQ(Grey(), (std::vector<bool>{false, true, true}));
  // The next step asks for level 20 and the positions stand at 10, so the close button returns.
  EXPECT_TRUE(Visible(popup(), "btn_close_master"));

  Suits({{1, 2}});
  RunFrames(2);
  EXPECT_EQ(Grey(), (std::vector<bool>{false, false, true}));
  Suits({{1, 3}});
  RunFrames(2);
  EXPECT_EQ(Grey(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Visible(popup(), "btn_close_master"));
  EXPECT_FALSE(Visible(popup(), "btn_lightup"));

  popup().Close();
  RunFrames(2);
  EXPECT_EQ(popup().GetRootNode(), nullptr) << "released at once";
}

}  // namespace

// Equipment synthesis on the headless stage: the real controller makes the model and the
// window, the shipped layouts build it, a small recipe table stands in for the shipped one, the
// bag is fed directly (gem-inlaid records among its units) and the requests go to a message
// sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/equip_synthesis_table.h"
#include "game/common/res_path.h"
#include "platform/host/animate_sprite.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/equip_compose/eq_compose_data.h"
#include "game/equip_compose/eq_compose_view.h"
#include "platform/scene/label.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "support/sink_net.h"

namespace {

// Materials and products of the fixture table.
constexpr int kOre = 7001, kLaterOre = 7002, kWarOre = 7003, kZeroOre = 7004, kGodOre = 7005;
// Each product is its material's number plus 1000 (7001 makes 8001). There is no 8004, because the
// recipe for kZeroOre names kBlade.
constexpr int kBlade = 8001, kLaterBlade = 8002, kWarBlade = 8003, kGodBlade = 8005;
// Stands in a record's gem slot to mark it as inlaid: Bag() uses slot_1 and one test uses slot_3,
// so more than one slot is covered.
constexpr int kGem = 4240;

// With the default openday of 1 a recipe is there from the server's first day; a higher value
// hides it until that day.
SynthesisRecipe Recipe(int material, int count, int product, int openday = 1) {
  SynthesisRecipe r;
  r.openday = openday;
  r.consume = {{material, count}};
  r.award = SynthesisAward{product, 1, 1};
  return r;
}

// The type is the entry's own number and is given apart from its place in the tab, which lets a
// fixture put the two out of step. by_prof maps a profession to its recipes, and a profession
// without a key has no list at all.
SynthesisEntry Entry(int type, int icon, const char* name, std::map<int32_t, std::vector<SynthesisRecipe>> by_prof) {
  SynthesisEntry e;
  e.type = type;
  e.id = icon;
  e.name = name;
  e.synthesis = std::move(by_prof);
  return e;
}

// Tab 1: entry 1 with two recipes for profession 1 (the second from day 3) and one for
// profession 2; entry 2 numbered 5 (never offered); entry 3 whose material count is 0; entry 4
// with no list for profession 1 and a recipe of day 6 for profession 2. Tab 2: one entry. Tab 3:
// one entry. Tab 4: one entry.
std::shared_ptr<const EquipSynthesisTable> Table() {
  auto t = std::make_shared<EquipSynthesisTable>();
  // Tab n is kept at index n - 1, and the elements past the fourth stay empty. The resize has to
  // come first, as indexing does not grow a vector.
  t->resize(7);
  (*t)[0] = {Entry(1, kBlade, "刀", {{1, {Recipe(kOre, 3, kBlade), Recipe(kLaterOre, 3, kLaterBlade, 3)}},
                                      {2, {Recipe(kWarOre, 3, kWarBlade)}}}),
             Entry(5, kBlade, "错位", {{1, {Recipe(kOre, 3, kBlade)}}}),
             Entry(3, kBlade, "零", {{1, {Recipe(kZeroOre, 0, kBlade)}}}),
             Entry(4, kWarBlade, "法刀", {{2, {Recipe(kWarOre, 3, kWarBlade, 6)}}})};
  (*t)[1] = {Entry(1, kBlade, "材料", {{1, {Recipe(kOre, 3, kBlade)}}})};
  (*t)[2] = {Entry(1, kGodBlade, "神兵", {{1, {Recipe(kGodOre, 1, kGodBlade)}}})};
  (*t)[3] = {Entry(1, kWarBlade, "战刃", {{1, {Recipe(kWarOre, 3, kWarBlade)}}})};
  return t;
}

class Synthesis : public EquipmentHost {
 public:
  // The controller is made last, when the connection, the item rows, the recipe table and the day
  // are all in place, so that the model and window it creates start from the fixture's world and
  // not from a half-built one.
  Synthesis() {
    net_.Connect();
    Step(0);
    BagHost::Tables t = BagHost::Current();
    for (int id : {kOre, kLaterOre, kWarOre, kZeroOre, kGodOre}) t.items[id] = Row(id, ItemType::itFunctionItem, "矿");
    for (int id : {kBlade, kLaterBlade, kWarBlade, kGodBlade}) t.items[id] = Row(id, ItemType::itBaseEquip, "刃");
    BagHost::InstallTables(std::move(t));
    EquipSynthesisConfig = Table();
    SetDay(1);
    ctrl_ = std::make_unique<EqComposeCtrl>();
  }
  ~Synthesis() override {
    // The controller is destroyed by hand so that the model and the window are gone before the
    // recipe table they read is dropped.
    ctrl_.reset();
    EquipSynthesisConfig.reset();
  }
  // Puts the server's opening (day - 1) whole days and ten seconds before a fixed present: day 3
  // is 172810 seconds ago. The closing assertion checks that the day count agrees. An ASSERT in a
  // helper like this one leaves the helper and not the test.
  void SetDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_.SetOpenServerTime(now - (day - 1) * 86400.0 - 10);
    ASSERT_EQ(other_.GetOpenServerDays(), day);
  }
  // The bag: `plain` units of each material in one record, and `gems` units of kOre each in a
  // record of its own with a gem inlaid.
  void Bag(std::vector<std::pair<int, int64_t>> plain, int gems = 0) {
    std::vector<ItemRecord> list;
    // Series run from 500, plain records first, so {{kOre, 6}, {kLaterOre, 6}} becomes records 500
    // and 501. A test below changes record 500 by its number and depends on this.
    int64_t series = 500;
    for (auto [id, n] : plain) list.push_back(Rec(id, n, 0, series++));
    for (int g = 0; g < gems; ++g) {
      ItemRecord r = Rec(kOre, 1, 0, series++);
      r.slot_1 = kGem;
      list.push_back(r);
    }
    items().SetDataList(list);
    // The frames let the reactions to the bag change run, so that callers can check counts and
    // dots straight after.
    RunFrames(3);
  }
  EqComposeView& view() { return *ctrl_->GetView(); }
  EqComposeData& model() { return *ctrl_->GetData(); }
  // Waits for the shown tab to finish loading, since its lists and rows cannot be read before
  // that. The index is asked for again on each try because it may still be changing.
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EqCompose, tab));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    RunFrames(3);
  }
  // Waits until the tab is both current and loaded. A test that has to look at the moment of the
  // switch calls SelectTabCallback itself.
  void ShowTab(int tab) {
    view().SelectTabCallback(tab);
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    RunFrames(3);
  }
  // Returns a fresh vector with the requests since the last ClearSent(), so an element to be kept
  // past the statement has to be copied.
  std::vector<CSComposeEquipGem> Sent() { return net_.sink().Sent<CSComposeEquipGem>(); }
  // List places count from 1. The result is null until the child list exists, and the helpers
  // below dereference it unchecked, so the window must be open with at least one row.
  BaseRender* Row1() { return view().GetChildList() ? view().GetChildList()->GetItemAt(1) : nullptr; }
  // Refers to the row's own object, so a test that goes on after the lists are rebuilt must take a
  // copy.
  const EqComposeChildRow& Row1Data() { return *Row1()->GetData().AsObject<EqComposeChildRow>(); }
  bool Row1Enabled() {
    auto* b = dynamic_cast<Widget*>(Row1()->node_t_list["btn_compose"].get());
    return b && b->isEnabled();
  }
  std::string Row1Has() {
    auto* l = dynamic_cast<Label*>(Row1()->node_t_list["lbl_has"].get());
    return l ? l->getString() : "";
  }
  // The badge of a tree entry: its text when shown, "" when hidden.
  std::string Badge(int place) {
    BaseRender* e = view().GetTreeList() ? view().GetTreeList()->GetItemAt(place) : nullptr;
    auto* l = e ? dynamic_cast<Label*>(e->node_t_list["txt_time"].get()) : nullptr;
    return l && l->isVisible() ? l->getString() : "";
  }
  // Also false while there is no tabbar, so an expectation of no dot means something only once the
  // window has been opened.
  bool Dot(int tab) { return view().GetTabbar() && view().GetTabbar()->GetRemindByIndex(tab); }
  // The click flips the switch, so it is made only when the state differs; otherwise asking for
  // "on" twice, as the loops below do, would turn it off.
  void OneKey(bool on) {
    if ((model().GetKeyCompose() == 1) != on) view().OnClickComposeAuto();
    ASSERT_EQ(model().GetKeyCompose(), on ? 1 : 0);
  }

  // Members are destroyed in reverse order, so the network and the server data outlive the
  // controller even without the reset in the destructor.
  SinkNet net_;
  OtherData other_;
  std::unique_ptr<EqComposeCtrl> ctrl_;
};

// ------------------------------------------------------------------------------------ model

TEST_F(Synthesis, CountsFollowTheUsableMaterialTheNumberingTheDayAndTheProfession) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int64_t>> plain;
    int gems;
    int day;
    int prof;
    int entry;
    int64_t entry_count;
    int tab_count;
  };
  // An entry's count is the sum of its recipes, each rounded down: 7 units at 3 apiece give 2, and
  // two recipes with 3 units each give 1 + 1 = 2. The tab's value is a flag, 1 as soon as one
  // entry has a count, so 3 possible syntheses still read 1. In the third case it is entry 1 that
  // sets the flag while entry 2 counts nothing.
  const Case cases[] = {
      {"7 usable units for 3 needed", {{kOre, 7}}, 0, 1, 1, 1, 2, 1},
      {"5 units of which 3 carry gems", {{kOre, 2}}, 3, 1, 1, 1, 0, 0},
      {"an entry numbered 5 in place 2 adds nothing", {{kOre, 7}}, 0, 1, 1, 2, 0, 1},
      {"a recipe of day 3 before its day", {{kLaterOre, 3}}, 0, 2, 1, 1, 0, 0},
      {"the same recipe on day 3", {{kLaterOre, 3}}, 0, 3, 1, 1, 1, 1},
      {"two recipes of one entry allowing one each", {{kOre, 3}, {kLaterOre, 3}}, 0, 3, 1, 1, 2, 1},
      {"a material count of 0 allows nothing", {{kZeroOre, 50}}, 0, 1, 1, 3, 0, 0},
      {"no list for the profession", {{kWarOre, 9}}, 0, 9, 1, 4, 0, 0},
      {"another profession's own list", {{kWarOre, 9}}, 0, 1, 2, 1, 3, 1},
      {"its later recipe from day 6", {{kWarOre, 9}}, 0, 6, 2, 4, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The day and the profession are set before the bag, because the bag change triggers the
    // recount; the other way round the reminder would still show the previous case.
    SetDay(c.day);
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, c.prof);
    Bag(c.plain, c.gems);
    EXPECT_EQ(EqComposeData::GetItemNumData(1, c.entry), c.entry_count);
    EXPECT_EQ(EqComposeData::GetData(1), c.tab_count);
    EXPECT_EQ(reminds().GetRemind(RemindName::EquipCompose), c.tab_count) << "recounted on the bag change";
  }
  // The last case left only kWarOre in the bag, so a material that is not held counts 0.
  EXPECT_EQ(EqComposeData::GetBagItemNum(kOre), 0);
}

TEST_F(Synthesis, TheUsableCountLeavesGemsOutAndFiltersTheBindState) {
  // Four bound units, two unbound, and one bound with a gem in its third slot. The usable count is
  // 4 + 2 = 6 and the bound one 4, while the bag's own count keeps the gem's record and gives 7.
  std::vector<ItemRecord> list = {Rec(kOre, 4, 1, 1), Rec(kOre, 2, 0, 2), Rec(kOre, 1, 1, 3)};
  list.back().slot_3 = kGem;
  items().SetDataList(list);
  EXPECT_EQ(EqComposeData::GetBagItemNum(kOre), 6);
  EXPECT_EQ(EqComposeData::GetBagItemNum(kOre, 1), 4);
  EXPECT_EQ(EqComposeData::GetBagItemNum(kOre, 0), 2);
  EXPECT_EQ(items().GetItemNumInBagById(kOre), 7);
}

TEST_F(Synthesis, TheControllerSendsTheSixFieldsAndKeepsAnyAnswer) {
  // Six different values, so that two fields swapped on the way would show.
  EqComposeCtrl::SendComposeEquipGem(5, 2, 1, 3, kBlade, 0);
  ASSERT_EQ(Sent().size(), 1u);
  const CSComposeEquipGem r = Sent().back();
  EXPECT_EQ((std::vector<int>{r.compose_type, r.compose_index, r.item_index, r.stone_type, r.item_id, r.is_onekey_compose}),
            (std::vector<int>{5, 2, 1, 3, kBlade, 0}));

  EXPECT_FALSE(model().GetComposeResult());
  // Values that fit no real synthesis: the model stores an answer as it comes and does not check
  // it against the tables or the last request.
  net_.sink().Inject(SCComposeEquipResult{-7, 99, -1});
  RunFrames(2);
  EXPECT_EQ(model().GetItemId(), -7);
  EXPECT_EQ(model().GetComposeType(), 99);
  EXPECT_EQ(model().GetComposeResult(), -1);
  EXPECT_EQ(view().effect_plays(), 0) << "the closed window shows nothing of an answer";

  ClearLog();
  // A second controller must fail without taking over Instance. The log is cleared first so that
  // the message found belongs to this attempt.
  EXPECT_THROW(EqComposeCtrl(), SingletonTwice);
  EXPECT_TRUE(LogHas("[EqComposeCtrl] attempt to create singleton twice!"));
  EXPECT_EQ(EqComposeCtrl::Instance, ctrl_.get());
  // Asked about a reminder other than EquipCompose, the controller answers 0.
  EXPECT_EQ(ctrl_->GetRemindEqComposeSign(RemindName::MaterialCompose), 0);
}

// ------------------------------------------------------------------------------------ window

TEST_F(Synthesis, OneKeyChainsSendTheCountOfTheFormulaAFifthOfASecondApart) {
  struct Case {
    int64_t units;
    size_t requests;
  };
  // The cases sit around the points where the number of requests changes: 30 units still go out as
  // one request, 33 need a second, and 2 units, fewer than one synthesis takes, send nothing.
  for (const Case c : {Case{35, 2}, Case{29, 1}, Case{30, 1}, Case{33, 2}, Case{2, 0}}) {
    SCOPED_TRACE(c.units);
    Bag({{kOre, c.units}});
    if (!view().IsOpen()) Open(1);
    OneKey(true);
    RunFrames(2);
    // The window stays open from case to case, so the sink is emptied to count this case's
    // requests alone.
    net_.sink().ClearSent();
    EXPECT_EQ(Row1Enabled(), c.units >= 3);
    view().ClickComposeHander(Row1Data());
    EXPECT_EQ(Sent().size(), c.requests ? 1u : 0u) << "the first request goes at once";
    // 0.19 is just short of the fifth of a second and the 0.02 after it goes just past. The full
    // second that follows would bring out any request beyond the expected number.
    Advance(0.19);
    EXPECT_EQ(Sent().size(), c.requests ? 1u : 0u);
    Advance(0.02);
    Advance(1);
    ASSERT_EQ(Sent().size(), c.requests);
    for (const CSComposeEquipGem& r : Sent()) {
      EXPECT_EQ(r.is_onekey_compose, 1);
      EXPECT_EQ((std::vector<int>{r.compose_type, r.compose_index, r.item_index, r.stone_type, r.item_id}),
                (std::vector<int>{1, 1, 1, 1, kBlade}));
    }
    // A chain still pending here would send into the next case and spoil its count.
    EXPECT_FALSE(view().chain_pending());
  }
  // Called without a window or a row: the guard against dividing by zero is in the function
  // itself.
  EXPECT_EQ(EqComposeView::OneKeyCount(35, 0), 0) << "a count of 0 divides nothing";
}

TEST_F(Synthesis, UnitsWithGemsAreNoMaterialForTheButtonTheBadgeOrTheChain) {
  // Three units lie in the bag, exactly what the recipe needs, but one carries a gem. Any place
  // that counted it would enable the button, show a badge or send a request.
  Bag({{kOre, 2}}, 1);
  Open(1);
  EXPECT_FALSE(Row1Enabled());
  EXPECT_EQ(Badge(1), "");
  EXPECT_NE(Row1Has().find("2"), std::string::npos) << Row1Has();
  OneKey(true);
  view().ClickComposeHander(Row1Data());
  Advance(1);
  EXPECT_TRUE(Sent().empty()) << "the chain counts usable units only";
  // With the switch off a click sends a single request with the flag at 0, although the 7 units
  // would allow two.
  OneKey(false);
  Bag({{kOre, 7}});
  EXPECT_TRUE(Row1Enabled());
  EXPECT_EQ(Badge(1), "2");
  view().ClickComposeHander(Row1Data());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].is_onekey_compose, 0);
}

TEST_F(Synthesis, AChainStopsAtTheSwitchAComposeClickAnEntryOrATabAndAClose) {
  struct Case {
    const char* what;
    std::function<void(Synthesis&)> interrupt;
  };
  const Case cases[] = {
      {"switch off", [](Synthesis& s) { s.OneKey(false); }},
      {"another compose click", [](Synthesis& s) {
         // A copy of the row whose material is not in the bag. This click can send nothing itself,
         // so all it can do is end the running chain.
         EqComposeChildRow nothing_left = s.Row1Data();
         nothing_left.consume.item_id = kZeroOre;
         s.view().ClickComposeHander(nothing_left);
       }},
      {"an entry selected", [](Synthesis& s) { s.view().SelectTreeListCallBack(2); }},
      {"another tab", [](Synthesis& s) { s.view().SelectTabCallback(3); }},
      {"the window closed", [](Synthesis& s) { s.view().Close(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bag({{kOre, 95}});  // 10 requests
    if (!view().IsOpen()) Open(1);
    // Takes back what the case before did: the tab and the entry it left selected would otherwise
    // give another first row.
    ShowTab(1);
    view().SelectTreeListCallBack(1);
    RunFrames(2);
    OneKey(true);
    net_.sink().ClearSent();
    view().ClickComposeHander(Row1Data());
    Advance(0.21);
    // One request went at the click and one after a fifth of a second. The 95 units leave more to
    // come, so there is still a chain to interrupt.
    ASSERT_EQ(Sent().size(), 2u);
    c.interrupt(*this);
    // Counted after the interruption, so the check is about what the timer sends later; two
    // seconds leave room for ten more requests.
    const size_t after = Sent().size();
    Advance(2);
    EXPECT_EQ(Sent().size(), after);
    EXPECT_FALSE(view().chain_pending());
  }
}

TEST_F(Synthesis, DotsFollowReminderChangesAlsoWhileClosedAndTabTwoHasNone) {
  Open(1);
  for (int tab = 1; tab <= 4; ++tab) EXPECT_FALSE(Dot(tab)) << tab;
  view().Close();
  RunFrames(2);
  // While closed: the god equipment tab's material comes; its reminder changes and is stored.
  Bag({{kGodOre, 1}, {kOre, 30}});
  // Changes that arrive while the window is closed are kept by tab number and reach the dots at
  // the next opening. The 30 kOre would be enough for tab 2's recipe as well, so its missing key
  // is not for want of material.
  EXPECT_EQ(view().remind_temp().count(3), 1u);
  EXPECT_EQ(view().remind_temp().at(3), 1);
  EXPECT_EQ(view().remind_temp().count(2), 0u) << "tab 2 has no count";
  Open(1);
  EXPECT_TRUE(Dot(1));
  EXPECT_FALSE(Dot(2));
  EXPECT_TRUE(Dot(3));
  EXPECT_FALSE(Dot(4));
  // Tab 2's entries never show a badge, whatever the bag allows.
  ShowTab(2);
  // The list is checked first because Badge() also returns an empty text for an entry that does
  // not exist.
  ASSERT_EQ(view().GetTreeList()->GetCount(), 1);
  EXPECT_EQ(Badge(1), "");
  // A change for tab 4 while tab 2 is shown reaches tab 4's dot at once.
  Bag({{kWarOre, 3}});
  // Bag() replaces the whole content: kWarOre lights tab 4, and tab 3 goes dark because kGodOre is
  // gone.
  EXPECT_TRUE(Dot(4));
  EXPECT_FALSE(Dot(3));
}

TEST_F(Synthesis, AChangeOfAShownRowsMaterialPlaysTheEffectAndRecountsTheBadges) {
  // The first entry has two rows only from day 3, so the day is set before the window opens. Each
  // material allows two syntheses to begin with.
  Bag({{kOre, 6}, {kLaterOre, 6}});
  SetDay(3);
  Open(1);
  ASSERT_EQ(view().GetChildList()->GetCount(), 2);
  const int before = view().effect_plays();
  // Record 500 is kOre, and the call sets its count to 3. The badge becomes 3 / 3 + 6 / 3 = 3.
  items().BagItemNumChange(500, 3);  // the first row's material, used up or gained alike
  RunFrames(3);
  EXPECT_EQ(view().effect_plays(), before + 1);
  EXPECT_EQ(Badge(1), "3");
  // A change of an item no shown row uses refills the lists and plays nothing.
  items().AddOneItem(Rec(kGodOre, 1, 0, 900));
  RunFrames(3);
  EXPECT_EQ(view().effect_plays(), before + 1);
  // An item without config redraws nothing of it.
  items().AddOneItem(Rec(99999, 1, 0, 901));
  RunFrames(3);
  EXPECT_EQ(view().effect_plays(), before + 1);
  ASSERT_TRUE(view().GetEffect());
  EXPECT_EQ(view().GetEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(903).path);
}

TEST_F(Synthesis, ListsFollowTheProfessionAndTheDayOfEachOpening) {
  Bag({{kOre, 3}, {kWarOre, 3}});
  Open(1);
  // The entry's second recipe starts on day 3, so day 1 shows one row.
  ASSERT_EQ(view().GetChildList()->GetCount(), 1);
  EXPECT_EQ(Row1Data().consume.item_id, kOre);
  view().Close();
  RunFrames(2);
  // Changed while the window is closed, so it is the opening that has to build the lists for the
  // new profession.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  Open(1);
  ASSERT_EQ(view().GetChildList()->GetCount(), 1);
  EXPECT_EQ(Row1Data().consume.item_id, kWarOre);
  net_.sink().ClearSent();
  view().ClickComposeHander(Row1Data());
  ASSERT_EQ(Sent().size(), 1u);
  // stone_type carries the profession, here 2, and item_index the recipe's place in that
  // profession's own list.
  EXPECT_EQ(Sent()[0].stone_type, 2);
  EXPECT_EQ(Sent()[0].item_index, 1);
  EXPECT_EQ(Sent()[0].item_id, kWarBlade);
  // Entry 4 (the tree's third place: entry 2 is numbered out of place) has a recipe of day 6,
  // which appears at the first opening on that day.
  ASSERT_EQ(view().GetTreeList()->GetCount(), 3);
  view().SelectTreeListCallBack(3);
  RunFrames(2);
  // The entry stands in the tree although its only recipe for this profession is not out yet, so
  // selecting it gives an empty list.
  EXPECT_EQ(view().GetChildList()->GetCount(), 0);
  view().Close();
  RunFrames(2);
  SetDay(6);
  Open(1);
  view().SelectTreeListCallBack(3);
  RunFrames(2);
  ASSERT_EQ(view().GetChildList()->GetCount(), 1);
  // The row keeps the entry's own number, 4, and not its place in the tree, 3; the two differ
  // because of the entry left out before it.
  EXPECT_EQ(Row1Data().current_type, 4);
}

TEST_F(Synthesis, AChainWhoseRowLeftTheRebuiltListsStops) {
  Bag({{kOre, 95}});
  Open(1);
  OneKey(true);
  view().ClickComposeHander(Row1Data());
  // Only the request of the click is out; the rest of the chain is waiting for the timer.
  ASSERT_EQ(Sent().size(), 1u);
  // The profession changes while the window stays open: the next tab show rebuilds the lists.
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  // Copied before the tab show, which replaces the rows and would leave a reference pointing at an
  // old one.
  const EqComposeChildRow row = Row1Data();
  ShowTab(2);
  view().ClickComposeHander(row);
  EXPECT_EQ(Sent().size(), 1u) << "a row of the old lists sends nothing";
  Advance(1);
  // One second spans five intervals of the chain, so a timer that had survived would have sent by
  // now.
  EXPECT_EQ(Sent().size(), 1u);
}

}  // namespace

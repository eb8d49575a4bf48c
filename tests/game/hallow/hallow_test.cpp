// The hallow screens on the headless stage: the real controller makes the model and the window,
// the shipped layouts build it, a small recipe table and hat table stand in for the shipped
// ones, the bag and the worn model are fed directly (the worn model reports its changes with
// their reasons) and the requests go to a message sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/achieve_tables.h"
#include "config/server/equip_synthesis_table.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/equip_compose/eq_compose_data.h"
#include "game/hallow/hallow_ctrl.h"
#include "game/hallow/hallow_data.h"
#include "game/hallow/hallow_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"

namespace {

// Entries, materials and products of the fixture recipe table (recipe tabs 5 to 7).
constexpr int kWeapon1 = 9101, kWeapon2 = 9102, kWeaponOff = 9103, kWeaponLater = 9104;
// The male entry carries sex 0 and the female one sex 1, matching the role attribute that the
// armour list is filtered by.
constexpr int kArmourMale = 9201, kArmourFemale = 9202;
constexpr int kMirror = 9301, kMirrorOff = 9302;
constexpr int kOre3 = 9401, kOre5 = 9402, kOreOff = 9403, kOreLater = 9404, kOreProf2 = 9405;
constexpr int kCloth = 9406, kSilk = 9407, kGlass = 9408, kSand = 9409;
constexpr int kProduct = 9700;
// Hats: 14 levels from 9501 (level 14, 9514, is the top); each level from 2 costs 5 essence.
constexpr int kHat = 9501, kHatLevels = 14, kEssence = 9600;
constexpr int kFemale = 1;

// Builds a recipe with one material and one product. By default it is offered from day 1 and has
// no effect of its own.
SynthesisRecipe Recipe(int material, int count, int product, int openday = 1, std::optional<int> eff = std::nullopt) {
  SynthesisRecipe r;
  r.openday = openday;
  r.consume = {{material, count}};
  r.award = SynthesisAward{product, 1, 1};
  r.item_eff = eff;
  return r;
}

// The type has to equal the entry's place in its tab, counted from 1, for its recipes to be
// offered. Recipes are keyed by profession, and an entry without a sex serves both.
SynthesisEntry Entry(int type, int id, const char* name, std::map<int32_t, std::vector<SynthesisRecipe>> by_prof,
                     std::optional<int> sex = std::nullopt) {
  SynthesisEntry e;
  e.type = type;
  e.id = id;
  e.name = name;
  e.sex = sex;
  e.synthesis = std::move(by_prof);
  return e;
}

// Tab 5: four entries; the third is numbered out of place, the fourth opens on day 5; the
// first has a recipe of its own for profession 2. Tab 6: one entry per sex. Tab 7: an entry
// with two recipes and one numbered out of place.
std::shared_ptr<const EquipSynthesisTable> Recipes() {
  auto t = std::make_shared<EquipSynthesisTable>();
  // Recipe tab n sits at index n - 1, so seven slots are needed for tab 7 and index 4 below is tab
  // 5.
  t->resize(7);
  (*t)[4] = {Entry(1, kWeapon1, "神兵一", {{1, {Recipe(kOre3, 3, kProduct + 1)}}, {2, {Recipe(kOreProf2, 1, kProduct + 9)}}}),
             Entry(2, kWeapon2, "神兵二", {{1, {Recipe(kOre5, 5, kProduct + 2)}}}),
             Entry(9, kWeaponOff, "错位", {{1, {Recipe(kOreOff, 1, kProduct + 3)}}}),
             Entry(4, kWeaponLater, "后开", {{1, {Recipe(kOreLater, 1, kProduct + 4, 5)}}})};
  (*t)[5] = {Entry(1, kArmourMale, "男甲", {{1, {Recipe(kCloth, 1, kProduct + 5)}}}, 0),
             Entry(2, kArmourFemale, "女甲", {{1, {Recipe(kSilk, 1, kProduct + 6)}}}, kFemale)};
  (*t)[6] = {Entry(1, kMirror, "神镜", {{1, {Recipe(kGlass, 1, kProduct + 7, 1, 7001), Recipe(kSand, 1, kProduct + 8, 1, 7002)}}}),
             Entry(5, kMirrorOff, "错镜", {{1, {Recipe(kGlass, 1, kProduct + 7)}}})};
  return t;
}

// Row i of the table describes level i + 1. Its consume list is the price of reaching that level,
// so a hat of level 3 looks at the row of level 4, and level 1 has no price.
std::shared_ptr<const EquipStoveCfgTable> Hats() {
  auto t = std::make_shared<EquipStoveCfgTable>();
  for (int level = 1; level <= kHatLevels; ++level) {
    HatUpgradeRow row;
    row.award.id = kHat + level - 1;
    if (level > 1) row.consume = ConsumeList{ConsumeEntry{0, kEssence, 5, std::nullopt}};
    // Gives each level an effect of its own, 921 to 934, so a test can tell from the sheet which
    // level is drawn.
    row.effect = 920 + level;
    t->HatUpgrade.push_back(row);
  }
  return t;
}

// Gives an empty text for null or for a node that is not a label, so callers need no check of
// their own.
std::string LabelText(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}

std::string RichPlain(Node* n) {
  auto* r = dynamic_cast<RichText*>(n);
  std::string out;
  if (r)
    for (const RichElement& e : r->getElements()) out += e.text;
  return out;
}

bool Visible(Node* n) { return n && n->isVisible(); }

// A missing widget counts as not enabled, as does one that is not a Widget at all.
bool Enabled(Node* n) {
  auto* w = dynamic_cast<Widget*>(n);
  return w && w->isEnabled();
}

// Runs the real compose and hallow controllers on fixture tables. A test changes the day, bag or
// worn hat through the helpers, which run a few frames where the screens have to catch up, then
// reads the view, the reminders or the requests in the sink.
class Hallow : public EquipmentHost {
 public:
  Hallow() {
    net_.Connect();
    Step(0);
    // Starts from the tables the host already installed and adds the fixture's rows, then installs
    // the result before the controllers are made.
    BagHost::Tables t = BagHost::Current();
    for (int id : {kWeapon1, kWeapon2, kWeaponOff, kWeaponLater, kArmourMale, kArmourFemale, kMirror, kMirrorOff}) {
      ItemConfigRecord r = Row(id, ItemType::itGodWeapon, "神器");
      // Shape and attribute both derive from the id, so 9101 gives 101 and 9102 gives 102. Two
      // weapons therefore always differ in model, attributes and score.
      r.shape = id - 9000;
      r.staitcAttrs = {{5, id - 9000}};
      t.items[id] = r;
    }
    for (int id : {kOre3, kOre5, kOreOff, kOreLater, kOreProf2, kCloth, kSilk, kGlass, kSand, kEssence})
      t.items[id] = Row(id, ItemType::itFunctionItem, "料");
    // Ten products, 9700 to 9709, cover the highest one used, kProduct + 9 for profession 2.
    for (int id = kProduct; id < kProduct + 10; ++id) t.items[id] = Row(id, ItemType::itGodWeapon, "成品");
    // Configs from the item before level 1 (no level of its own) to the one past the top.
    for (int level = 0; level <= kHatLevels + 1; ++level) {
      ItemConfigRecord r = Row(kHat + level - 1, ItemType::itGodHats, "斗笠");
      // The attribute is 100 * level + 50, and the score tests read it back: level 2 shows 250 and
      // level 0 shows 50.
      r.staitcAttrs = {{5, 100 * level + 50}};
      t.items[r.id] = r;
    }
    BagHost::InstallTables(std::move(t));
    EquipSynthesisConfig = Recipes();
    EquipStoveCfg = Hats();
    // Day 8 is the first day on which the hat reminder counts, and the recipe of day 5 is open as
    // well.
    SetDay(8);
    compose_ = std::make_unique<EqComposeCtrl>();
    ctrl_ = std::make_unique<HallowCtrl>();
  }
  // The hallow controller goes before the compose controller, and the global tables are dropped
  // after both.
  ~Hallow() override {
    ctrl_.reset();
    compose_.reset();
    EquipSynthesisConfig.reset();
    EquipStoveCfg.reset();
  }
  void SetDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    // Day 8 puts the opening seven days and ten seconds before the fixed time. The assertion
    // confirms that the model counts the same day; it leaves just this helper when it fails.
    other_.SetOpenServerTime(now - (day - 1) * 86400.0 - 10);
    ASSERT_EQ(other_.GetOpenServerDays(), day);
  }
  // Replaces the whole bag. Counts of 0 are left out, so {kEssence, 0} stands for an empty bag,
  // and each stack gets its own series from 500 on. The frames let the reminders and an open
  // window catch up.
  void Bag(std::vector<std::pair<int, int64_t>> entries) {
    std::vector<ItemRecord> list;
    int64_t series = 500;
    for (auto [id, n] : entries)
      if (n > 0) list.push_back(Rec(id, n, 0, series++));
    items().SetDataList(list);
    RunFrames(3);
  }
  // Wears the hat of `level` (0: none) with the reason.
  void Wear(int level, int reason = WornChangeReason::PutOn) {
    if (level == 0) {
      equip().RemoveDataInGrid(EquipIndex::itGodHatsPos);
    } else {
      equip().ChangeDataInGrid(Rec(kHat + level - 1, 1, 0, 8800), EquipIndex::itGodHatsPos, reason);
    }
    RunFrames(3);
  }
  HallowView& view() { return *ctrl_->GetView(); }
  // A tab's content is loaded over several frames, so this waits for the shown tab to be ready
  // before a test touches its widgets.
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Hallow, tab));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    RunFrames(3);
  }
  void ShowTab(int tab) {
    view().ChangeToIndex(tab);
    ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == tab && view().IsLoadedIndex(tab); }, 5));
    RunFrames(3);
  }
  void Close() {
    view().Close();
    RunFrames(2);
  }
  // Positions count from 1, in the sorted order that is on screen.
  void Select(int position) {
    view().GetItemList()->SelectIndex(position);
    RunFrames(1);
  }
  // The number is the window's tab, 1 to 3, not the recipe tab. A tab without rows gives an empty
  // list.
  std::vector<int> ListedIds(int tab) {
    std::vector<int> ids;
    if (const auto* rows = view().Rows(tab))
      for (const HallowRow& r : *rows) ids.push_back(r.item_id);
    return ids;
  }
  std::string Chosen() { return LabelText(view().GetWidget("lbl_chosen_hallow_name")); }
  // Reading does not empty the sink, so a test that sends twice has to clear it in between.
  std::vector<CSComposeEquipGem> Sent() { return net_.sink().Sent<CSComposeEquipGem>(); }
  bool Dot(int tab) { return view().GetTabbar() && view().GetTabbar()->GetRemindByIndex(tab); }
  // Stars count from 1 in the view and from 0 in the result.
  std::vector<bool> Stars() {
    std::vector<bool> s;
    for (int i = 1; i <= HallowView::kStarCount; ++i) s.push_back(view().IsStarLit(i));
    return s;
  }

  SinkNet net_;
  OtherData other_;
  std::unique_ptr<EqComposeCtrl> compose_;
  std::unique_ptr<HallowCtrl> ctrl_;
};

// ------------------------------------------------------------------------------------ model

TEST_F(Hallow, SynthesisRemindersCountOfferedRecipesByNumberSexDayAndBag) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int64_t>> bag;
    int day;
    int sex;
    int weapon, armour, accessory;
  };
  // The expected values are flags, not amounts: 7 units at 3 apiece would make two products and
  // still count 1, and two possible recipes of one entry count 1 too. An entry that is out of
  // place, not open yet or for the other sex counts 0 whatever the bag holds.
  const Case cases[] = {
      {"nothing in the bag", {}, 8, 0, 0, 0, 0},
      {"7 units of a material needing 3", {{kOre3, 7}}, 8, 0, 1, 0, 0},
      {"4 of 5 units", {{kOre5, 4}}, 8, 0, 0, 0, 0},
      {"an entry whose type differs from its place", {{kOreOff, 9}}, 8, 0, 0, 0, 0},
      {"a recipe of day 5 on day 4", {{kOreLater, 1}}, 4, 0, 0, 0, 0},
      {"the same recipe from day 5, without a restart", {{kOreLater, 1}}, 5, 0, 1, 0, 0},
      {"the other sex's armour", {{kSilk, 3}}, 8, 0, 0, 0, 0},
      {"the role's own sex", {{kSilk, 3}}, 8, kFemale, 0, 1, 0},
      {"two recipes allowing one each", {{kGlass, 1}, {kSand, 1}}, 8, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Day and sex are set before the bag, because it is the bag change that triggers the recount
    // checked below.
    SetDay(c.day);
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, c.sex);
    Bag(c.bag);
    EXPECT_EQ(HallowData::GetGodWeaponData(), c.weapon);
    EXPECT_EQ(HallowData::GetGodEquipData(), c.armour);
    EXPECT_EQ(HallowData::GetGodAccessoriesData(), c.accessory);
    EXPECT_EQ(reminds().GetRemind(RemindName::GodWeapon), c.weapon) << "recounted on the bag change";
    EXPECT_EQ(reminds().GetRemind(RemindName::GodEquip), c.armour);
    EXPECT_EQ(reminds().GetRemind(RemindName::GodAccessories), c.accessory);
  }
  EXPECT_EQ(HallowData::Syntheses(kOre3, 0), 0) << "a count of 0 divides nothing";
}

TEST_F(Hallow, TheBambooHatReminderWaitsForDayEightThenForTheNextLevelsMaterial) {
  struct Case {
    const char* what;
    int day;
    int level;  // 0: no hat
    int64_t essence;
    int expected;
  };
  // On day 8 having no hat counts 1, as there is one to activate. With a hat the price of the next
  // level decides, 5 essence from level 3 to 4, and the top level has no next one, so 99 units
  // count 0.
  const Case cases[] = {
      {"day 7, no hat", 7, 0, 0, 0},       {"day 8, no hat", 8, 0, 0, 1},
      {"4 of 5 units", 8, 3, 4, 0},        {"5 of 5 units", 8, 3, 5, 1},
      {"day 7 with the material", 7, 3, 5, 0}, {"the top level", 8, kHatLevels, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetDay(c.day);
    Bag({{kEssence, c.essence}});
    // Worn last, so that the recount it triggers sees the day and the bag of this case.
    Wear(c.level);
    EXPECT_EQ(HallowData::GetBambooHatData(), c.expected);
    EXPECT_EQ(reminds().GetRemind(RemindName::BambooHat), c.expected) << "recounted on the worn change";
  }
  // A hat the table does not know has no level; its next level is still item id + 1.
  const auto level3 = HallowData::GetBamBooConfig(kHat + 2);
  ASSERT_TRUE(level3);
  EXPECT_EQ(level3->first, 3);
  // Item 9500 has an item config but no row in the hat table, so it has no level.
  EXPECT_FALSE(HallowData::GetBamBooConfig(kHat - 1));
}

TEST_F(Hallow, TabsMapToRecipeTabsAndTheGodHatSlot) {
  EXPECT_EQ(HallowData::GetComposeType(TabIndex::hallow_god_epuip), 5);
  EXPECT_EQ(HallowData::GetComposeType(TabIndex::hallow_god_armer), 6);
  EXPECT_EQ(HallowData::GetComposeType(TabIndex::hallow_accessory), 7);
  EXPECT_FALSE(HallowData::GetComposeType(TabIndex::hallow_bamboo_hat));
  EXPECT_EQ(HallowData::GetEquipIndex(TabIndex::hallow_bamboo_hat), EquipIndex::itGodHatsPos);
  EXPECT_FALSE(HallowData::GetEquipIndex(TabIndex::hallow_god_epuip));
  // A bamboo hat's config wears in the god-hat slot, whatever its sub-type.
  EXPECT_EQ(EquipData::SlotOf(ItemType::itGodHats, 1), EquipIndex::itGodHatsPos);
  EXPECT_EQ(EquipData::SlotOf(ItemType::itGodHats, 7), EquipIndex::itGodHatsPos);
  // No slot is given here, so the grid has to find the god-hat slot from the item's config.
  equip().ChangeDataInGrid(Rec(kHat, 1, 0, 8801));
  EXPECT_TRUE(equip().GetGridData(EquipIndex::itGodHatsPos));
  EXPECT_EQ(ctrl_->GetRemindNum("Other"), 0);

  ClearLog();
  // The failed second construction must leave the first controller registered as the instance.
  EXPECT_THROW(HallowCtrl(), SingletonTwice);
  EXPECT_TRUE(LogHas("[HallowCtrl] Attempt to create a singleton twice !"));
  EXPECT_EQ(HallowCtrl::Instance, ctrl_.get());
}

// ------------------------------------------------------------------------------------ synthesis tabs

TEST_F(Hallow, TheMaterialCornerAndTheButtonFollowTheBag) {
  struct Case {
    int64_t units;
    const char* text;
    bool white;
  };
  for (const Case c : {Case{3, "3/5", false}, Case{5, "5/5", true}}) {
    SCOPED_TRACE(c.text);
    Bag({{kOre5, c.units}});
    // Opened in the first pass only, so the second pass checks that a bag change reaches a window
    // that is already open.
    if (!view().IsOpen()) Open(TabIndex::hallow_god_epuip);
    const std::vector<int> ids = ListedIds(1);
    // The place moves with the bag: with 3 units nothing can be made and weapon 2 stands second by
    // id, with 5 units it is makeable and comes first. It is therefore looked up in each pass.
    const int place = static_cast<int>(std::find(ids.begin(), ids.end(), kWeapon2) - ids.begin()) + 1;
    Select(place);
    ASSERT_TRUE(view().GetCell(1));
    EXPECT_EQ(view().GetCell(1)->GetRightBottomText(), c.text);
    EXPECT_EQ(view().GetCell(1)->GetRightBottomColor() == kWhite3B, c.white);
    // One condition, enough material, drives both the white corner text and the button.
    EXPECT_EQ(Enabled(view().GetWidget("btn_compose")), c.white);
    EXPECT_EQ(view().GetCell(1)->GetCellItem().item_id, kOre5);
    EXPECT_EQ(view().GetCell(2)->GetCellItem().item_id, 0) << "only the first cell is filled";
  }
}

TEST_F(Hallow, RowsSortMakeableFirstThenByItemIdAndTheKeptPositionShowsTheNewRow) {
  Bag({{kOre5, 5}});
  Open(TabIndex::hallow_god_epuip);
  // Only weapon 2 can be made, so it leads; the other three follow by id. The entries that are out
  // of place or lack material are still listed.
  EXPECT_EQ(ListedIds(1), (std::vector<int>{kWeapon2, kWeapon1, kWeaponOff, kWeaponLater}));
  Bag({{kOre3, 3}, {kOre5, 5}});
  EXPECT_EQ(ListedIds(1), (std::vector<int>{kWeapon1, kWeapon2, kWeaponOff, kWeaponLater}));
  Select(1);
  EXPECT_EQ(Chosen(), "神兵一");
  // The synthesis uses the first row's material up: it moves down and position 1 shows the
  // other makeable row.
  Bag({{kOre5, 5}});
  EXPECT_EQ(ListedIds(1).front(), kWeapon2);
  // The selection belongs to the position and not to the item, so the details must be redrawn even
  // though the index did not change.
  EXPECT_EQ(view().select_item_index(), 1);
  EXPECT_EQ(Chosen(), "神兵二");
  EXPECT_EQ(view().GetCell(1)->GetRightBottomText(), "5/5");
}

TEST_F(Hallow, TheArmourTabListsTheRolesSexAndTheAccessoryTabItsEntriesWithTheirEffect) {
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, kFemale);
  Open(TabIndex::hallow_god_armer);
  EXPECT_EQ(ListedIds(2), (std::vector<int>{kArmourFemale}));
  // The accessory rows exist before that tab is shown, since opening the window on one tab builds
  // the others' lists too.
  EXPECT_EQ(ListedIds(3), (std::vector<int>{kMirror, kMirrorOff}));
  ShowTab(TabIndex::hallow_accessory);
  ASSERT_TRUE(view().GetModel() && view().GetModel()->GetAnimNode());
  EXPECT_EQ(view().GetModel()->GetModelId(), 7001) << "the first recipe's effect";
  ASSERT_TRUE(view().Records(3));
  // Records run parallel to the rows: the mirror offers its two recipes, while the misplaced entry
  // keeps its row and has an empty record.
  EXPECT_EQ((*view().Records(3))[0].size(), 2u);
  EXPECT_TRUE((*view().Records(3))[1].empty()) << "an entry out of place offers nothing";
}

TEST_F(Hallow, ComposeSendsTheRecipeOfTheSelectedRowAndNothingWithoutOne) {
  Bag({{kOre5, 5}});
  Open(TabIndex::hallow_god_epuip);
  ASSERT_EQ(ListedIds(1).front(), kWeapon2);
  Select(1);
  view().OnComposeClicked();
  ASSERT_EQ(Sent().size(), 1u);
  const CSComposeEquipGem r = Sent().back();
  // In order: recipe tab 5, entry 2 by its place in the table although it is shown in row 1, the
  // first recipe, profession 1, the product, and no one-key compose.
  EXPECT_EQ((std::vector<int>{r.compose_type, r.compose_index, r.item_index, r.stone_type, r.item_id, r.is_onekey_compose}),
            (std::vector<int>{5, 2, 1, 1, kProduct + 2, 0}));
  // The entry whose recipe opens on day 5 is listed; selecting it leaves the material and the
  // button as they were and a click sends nothing.
  const std::vector<int> ids = ListedIds(1);
  // Position 4 of weapon 2, 1, the misplaced one, then this one. It stays valid after reopening,
  // as the bag does not change and the entry cannot be made on either day.
  const int later = static_cast<int>(std::find(ids.begin(), ids.end(), kWeaponLater) - ids.begin()) + 1;
  SetDay(4);
  // Closing and opening again makes the window build its lists for day 4.
  Close();
  Open(TabIndex::hallow_god_epuip);
  Select(later);
  EXPECT_EQ(Chosen(), "后开");
  // Still the material of the row selected before, since this row has no recipe to draw.
  EXPECT_EQ(view().GetCell(1)->GetCellItem().item_id, kOre5);
  net_.sink().ClearSent();
  view().OnComposeClicked();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Hallow, TheSecondWeaponRowChangesTheDetailsButNotTheModel) {
  Bag({{kOre3, 3}, {kOre5, 5}});
  Open(TabIndex::hallow_god_epuip);
  ASSERT_TRUE(view().GetModel());
  EXPECT_EQ(view().GetModel()->GetModelId(), kWeapon1 - 9000);
  // Taken while row 1 is selected, to compare with row 2; the fixture gives the two weapons the
  // attributes 101 and 102.
  const std::string attrs = RichPlain(view().GetWidget("rich_attr_add"));
  const std::string score = view().GetScore()->GetText();
  Select(2);
  EXPECT_EQ(Chosen(), "神兵二");
  EXPECT_NE(RichPlain(view().GetWidget("rich_attr_add")), attrs);
  EXPECT_NE(view().GetScore()->GetText(), score);
  EXPECT_EQ(view().GetCell(1)->GetCellItem().item_id, kOre5);
  EXPECT_EQ(view().GetModel()->GetModelId(), kWeapon1 - 9000) << "the model shows position 1 only";
}

TEST_F(Hallow, AProfessionChangeBetweenOpeningsRebuildsTheListsAndTheRequestAgrees) {
  Bag({{kOreProf2, 1}, {kOre3, 3}});
  Open(TabIndex::hallow_god_epuip);
  // Profession 1 gets the entry's recipe with ore 3. The same entry must later show the recipe of
  // profession 2.
  ASSERT_EQ(view().Records(1)->front().front().consume.item_id, kOre3);
  Close();
  role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  Open(TabIndex::hallow_god_epuip);
  // The bag also holds 3 of ore 3, but for profession 2 weapon 1 leads because of its one
  // kOreProf2.
  ASSERT_EQ(ListedIds(1).front(), kWeapon1);
  ASSERT_EQ(view().Records(1)->front().size(), 1u);
  EXPECT_EQ(view().Records(1)->front().front().consume.item_id, kOreProf2);
  Select(1);
  view().OnComposeClicked();
  ASSERT_EQ(Sent().size(), 1u);
  // The request carries the profession in stone_type, and the product comes from that profession's
  // recipe, 9709.
  EXPECT_EQ(Sent()[0].stone_type, 2);
  EXPECT_EQ(Sent()[0].item_id, kProduct + 9);
}

TEST_F(Hallow, TabDotsFollowTheRemindersAlsoWhileClosedAndTheHudGroupSumsThem) {
  Open(TabIndex::hallow_god_epuip);
  // No bag or worn change has come yet, so even the hat tab has no dot, although day 8 without a
  // hat counts 1 as soon as the reminders are recounted.
  for (int tab = 1; tab <= 4; ++tab) EXPECT_FALSE(Dot(tab)) << tab;
  Close();
  Bag({{kOre3, 3}, {kGlass, 1}});
  // The closed window still keeps the reminder per tab; the dots are drawn from these when it
  // opens.
  EXPECT_EQ(view().remind_hallow().at(1), 1);
  EXPECT_EQ(view().remind_hallow().at(3), 1);
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::HallowGroup), 3) << "two synthesis tabs and the hat to activate";
  Open(TabIndex::hallow_god_epuip);
  EXPECT_TRUE(Dot(1));
  EXPECT_FALSE(Dot(2));
  EXPECT_TRUE(Dot(3));
  EXPECT_TRUE(Dot(4));
  // While open, a change for another tab reaches its dot at once.
  Bag({{kOre3, 3}});
  // The glass is gone from the bag, so the accessory dot goes out while another tab is shown.
  EXPECT_FALSE(Dot(3));
}

TEST_F(Hallow, TheTwoTipsShowTheirItemWithTheirOriginsAndNoComparison) {
  // Records what would be opened in place of a real tip, so the item, its origin and the
  // comparison flag can be compared in one go.
  std::vector<std::tuple<int64_t, int, bool>> opened;  // item, origin, not_compare
  ItemTipService::Instance->SetOpener([&](const ViewValue& item, int from, const ViewValue& param, bool) {
    opened.emplace_back(item["item_id"].AsInt(), from, param["not_compare"].AsBool());
  });
  Open(TabIndex::hallow_god_epuip);
  view().OnModelClicked();
  ShowTab(TabIndex::hallow_bamboo_hat);
  view().OpenShunXingTips();  // no hat: no tip
  Wear(2);
  view().OpenShunXingTips();
  // The empty bag leaves weapon 1 in the first row, which the model shows. The hat of level 2 is
  // item 9502. The click without a hat must leave no third entry.
  EXPECT_EQ(opened, (std::vector<std::tuple<int64_t, int, bool>>{{kWeapon1, EquipTip::FROM_NORMAL, true},
                                                                 {kHat + 1, EquipTip::FROME_BROWSE_ROLE, true}}));
}

TEST_F(Hallow, AnAnswerWithTheWindowClosedOnlyUpdatesTheStoredAnswer) {
  // The answer names the product, recipe tab 5 and the result 1. With the window closed only the
  // compose model takes it, and the view's sign_num stays 0.
  net_.sink().Inject(SCComposeEquipResult{kProduct + 1, 5, 1});
  RunFrames(2);
  EXPECT_EQ(compose_->GetData()->GetComposeResult(), 1);
  EXPECT_FALSE(view().IsOpen());
  EXPECT_EQ(view().sign_num(), 0);
}

// ------------------------------------------------------------------------------------ bamboo hat

TEST_F(Hallow, StarsLightByGroupsOfSixAndTheTopLevelLightsAll) {
  struct Case {
    int level;
    int lit;
  };
  // A group holds six levels, and its first level has no star: level 6 gives (6 - 1) % 6 = 5 and
  // level 13 gives 12 % 6 = 0. Level 14 would give 1, but the top level lights all five.
  for (const Case c : {Case{1, 0}, Case{6, 5}, Case{13, 0}, Case{kHatLevels, 5}}) {
    SCOPED_TRACE(c.level);
    Wear(c.level);
    if (!view().IsOpen()) Open(TabIndex::hallow_bamboo_hat);
    // Stars that fall go out one after another, the last after 0.8 seconds; counting earlier would
    // still find some lit.
    Advance(1);  // any fall is over
    int lit = 0;
    for (bool s : Stars()) lit += s ? 1 : 0;
    EXPECT_EQ(lit, c.lit);
    // The lit stars have to be the first ones without a gap, not just the right number.
    for (int i = 1; i <= c.lit; ++i) EXPECT_TRUE(view().IsStarLit(i)) << i;
  }
  EXPECT_EQ(HallowView::LitStars(12), 5);
  EXPECT_EQ(HallowView::LitStars(7), 0);
  // The top level: the top-level text and no upgrade.
  EXPECT_NE(RichPlain(view().GetWidget("rich_next_stage_attr")).find("已达到最高等级"), std::string::npos);
  EXPECT_FALSE(Enabled(view().GetWidget("btn_upgrade")));
  EXPECT_EQ(LabelText(view().GetWidget("lbl_hallow_name")), "斗笠");
  ASSERT_TRUE(view().GetHatEffect());
  EXPECT_EQ(view().GetHatEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(920 + kHatLevels).path);
}

TEST_F(Hallow, FromSixToSevenTheStarsGoOutFromTheFifthAFifthOfASecondApart) {
  Wear(6);
  Open(TabIndex::hallow_bamboo_hat);
  ASSERT_EQ(Stars(), std::vector<bool>(5, true));
  Wear(7, WornChangeReason::RaisedInPlace);
  ASSERT_EQ(view().fall_log().size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(view().fall_log()[k].first, static_cast<int>(k) + 1);
    // Star 1 waits (4 - 0) / 5 = 0.8 seconds and star 5 waits 0, so the log runs from the longest
    // delay to the shortest.
    EXPECT_DOUBLE_EQ(view().fall_log()[k].second, (4.0 - static_cast<double>(k)) / 5.0);
  }
  EXPECT_FALSE(view().IsStarLit(5)) << "star 5 at once";
  EXPECT_TRUE(view().IsStarLit(4));
  // Star 4 is due at 0.2 and star 3 at 0.4, so this stops between the two. The next 0.6 seconds go
  // past star 1 at 0.8.
  Advance(0.21);
  EXPECT_FALSE(view().IsStarLit(4));
  EXPECT_TRUE(view().IsStarLit(3));
  Advance(0.6);
  EXPECT_EQ(Stars(), std::vector<bool>(5, false));
  EXPECT_EQ(view().pending_falls(), 0);
  EXPECT_EQ(view().fall_plays(), 5) << "each fall played 910";
  EXPECT_EQ(view().last_bamboo_effect(), HallowView::kUpgradeEffect);
}

TEST_F(Hallow, FallsPendingAtAReleaseNeverFire) {
  Wear(6);
  Open(TabIndex::hallow_bamboo_hat);
  Wear(7, WornChangeReason::RaisedInPlace);
  ASSERT_GT(view().pending_falls(), 0);
  const int played = view().fall_plays();
  view().Close();
  // Closing alone does not decide this; the release destroys the stars' widgets, so the falls
  // still waiting must be dropped with them.
  view().Release();
  EXPECT_EQ(view().pending_falls(), 0);
  // Longer than the longest delay of 0.8 seconds, so a fall that was not dropped would have played
  // by now.
  Advance(1);
  EXPECT_EQ(view().fall_plays(), played) << "nothing fires into released widgets";
}

TEST_F(Hallow, WithoutAHatOnlyTheActivateButtonShows) {
  Open(TabIndex::hallow_bamboo_hat);
  ASSERT_TRUE(view().GetActivateButton());
  EXPECT_TRUE(Visible(view().GetActivateButton()));
  ASSERT_TRUE(view().GetActivateEffect());
  EXPECT_EQ(view().GetActivateEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(900).path);
  EXPECT_FLOAT_EQ(view().GetActivateEffect()->getScale(), 1.2f);
  EXPECT_FALSE(Visible(view().GetWidget("lbl_hallow_name")));
  EXPECT_FALSE(Visible(view().GetWidget("btn_upgrade")));
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(Visible(view().GetHatCell(i)->GetView())) << i;
  // Called directly because the button is hidden; without a hat even the handler itself must send
  // nothing.
  view().OnUpgradeClicked();
  EXPECT_TRUE(Sent().empty()) << "the button sends nothing";
  EXPECT_FALSE(view().current_item_id());

  // A hat with 3 of the next level's 5 units.
  Bag({{kEssence, 3}});
  Wear(2);
  EXPECT_FALSE(Visible(view().GetActivateButton()));
  EXPECT_TRUE(Visible(view().GetWidget("btn_upgrade")));
  EXPECT_EQ(view().GetHatCell(1)->GetRightBottomText(), "3/5");
  EXPECT_NE(view().GetHatCell(1)->GetRightBottomColor(), kWhite3B);
  EXPECT_FALSE(Enabled(view().GetWidget("btn_upgrade")));
  EXPECT_EQ(view().GetHatCell(1)->GetCellItem().item_id, kEssence);
  // The cell carries the amount held, 3, while the price of 5 appears only in the corner text.
  EXPECT_EQ(view().GetHatCell(1)->GetCellItem().num, 3);
  EXPECT_EQ(view().GetHatCell(2)->GetCellItem().item_id, 0);
  // Level 2 has the attribute 100 * 2 + 50, which the score shows unchanged.
  EXPECT_EQ(view().GetHatScore()->GetText(), "250");
  EXPECT_EQ(view().last_bamboo_effect(), HallowView::kShowEffect);
}

TEST_F(Hallow, AnUpgradeWhileASynthesisTabShowsPlaysWhenTheHatTabIsNextShownUnlessReleased) {
  Open(TabIndex::hallow_bamboo_hat);
  ShowTab(TabIndex::hallow_god_epuip);
  // The count is compared before and after, since an upgrade with the hat tab hidden must be
  // remembered and played once, on the next showing.
  const int plays = view().bamboo_effect_plays();
  Wear(3, WornChangeReason::RaisedInPlace);
  EXPECT_EQ(view().bamboo_effect_plays(), plays) << "the key waits for its tab";
  ShowTab(TabIndex::hallow_bamboo_hat);
  EXPECT_EQ(view().bamboo_effect_plays(), plays + 1);
  ASSERT_TRUE(view().GetBambooEffect());
  EXPECT_EQ(view().GetBambooEffect()->GetSheet(), ResPath::GetEffectUiAnimPath(901).path);

  // Queued while the hat tab is hidden, then the window closes and is released: nothing plays.
  ShowTab(TabIndex::hallow_god_epuip);
  Wear(4, WornChangeReason::RaisedInPlace);
  Close();
  // Goes past the release delay so that the closed window is really released; that is what
  // discards the waiting effect. The reopened tab must leave the count at one more than at the
  // start.
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  ASSERT_FALSE(view().IsLoaded());
  Open(TabIndex::hallow_bamboo_hat);
  EXPECT_EQ(view().bamboo_effect_plays(), plays + 1);
}

TEST_F(Hallow, AHatTheTablesDoNotKnowDrawsLittleAndLogsOnce) {
  Open(TabIndex::hallow_bamboo_hat);
  ClearLog();
  // A hat without item config: only the visibility changes.
  equip().ChangeDataInGrid(Rec(4242, 1, 0, 8802), EquipIndex::itGodHatsPos, 7);
  // The same change again: it must not log a second time.
  equip().ChangeDataInGrid(Rec(4242, 1, 0, 8802), EquipIndex::itGodHatsPos, 7);
  RunFrames(3);
  EXPECT_EQ(LogCount("has no item config or no bamboo-hat level"), 1u);
  EXPECT_EQ(view().GetHatScore()->GetText(), "0");
  // The worn id is remembered even though nothing can be drawn for it.
  EXPECT_EQ(view().current_item_id(), 4242);
  EXPECT_EQ(view().bamboo_effect_plays(), 0) << "a reason other than 1 and 2 plays nothing";
  // The item past the top level: a config and a next row, but no row of its own. The score
  // and attributes are drawn, nothing more.
  equip().ChangeDataInGrid(Rec(kHat - 1, 1, 0, 8802), EquipIndex::itGodHatsPos, 7);
  RunFrames(3);
  // The item is 9500, one id below level 1, with the attribute 100 * 0 + 50 = 50. An item config
  // is enough for the score and the attributes; the price cell and the next-stage text stay empty.
  EXPECT_EQ(view().GetHatScore()->GetText(), "50");
  EXPECT_NE(RichPlain(view().GetWidget("rich_cur_attr")).find("50"), std::string::npos);
  EXPECT_TRUE(RichPlain(view().GetWidget("rich_next_stage_attr")).empty());
  EXPECT_EQ(view().GetHatCell(1)->GetCellItem().item_id, 0);
}

}  // namespace

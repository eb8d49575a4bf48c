// The compose screens on the headless stage over a small recipe table: the refinement window's
// compose tab and the compose window, both made by the real refinement controller, their rows
// and demand slots over the bag and worn models, with the requests going to a message sink.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/compose_tables.h"
#include "config/tables/funopen_table.h"
#include "game/bag/bag_data.h"
#include "game/circles/circles_data.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_view.h"
#include "game/equipment/compose_renders.h"
#include "game/equipment/equipment_compose_view.h"
#include "game/equipment/equipment_data.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/rich_text.h"
#include "protocol/bag_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/other_data.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/tabbar.h"
#include "support/sink_net.h"

namespace {

// The two materials fix the arithmetic of the tests: 35 of kA and 9 of kB are a bag that affords
// some recipes of the table and not others.
constexpr int kA = 4801, kB = 4802;          // materials
constexpr int kLow = 11901, kHigh = 11911;   // equipment: grade 21 and 22, circle 0 level 45
constexpr int kCircle5 = 12051;              // equipment of circle 5 level 20
using Tab = EquipSysView::Tab;

// An entry with no condition on transfer job or sex, so filtering for the role keeps it for any
// role.
ComposeEntry Item(int id, int count) { return ComposeEntry{0, id, count, std::nullopt, std::nullopt, std::nullopt}; }

// One recipe that yields a single piece of `product`. `pos` becomes posIndex, the number the
// request carries as composePosIndex, so it must be unique within a group for the tests to tell
// which recipe was sent.
ComposeRecipe Recipe(std::optional<ComposeEntryList> consumes, int product, int pos, int remind = 1) {
  ComposeRecipe r;
  r.consumes = std::move(consumes);
  r.awards = {Item(product, 1)};
  r.remind = remind;
  r.posIndex = pos;
  return r;
}

// Tab 1: type 5 with one group "材料" (suit 2) of three recipes (nodes 3 to 5) and type 58 with one
// group of a ghost recipe (node 8). Tabs 5, 7, 9 and 10 one recipe each; the other tabs' types
// have no groups (each type still gives its named node).
std::shared_ptr<CommonCompositeTable> Table() {
  // The outer list is indexed by type minus one: element 4 is type 5 and element 57 is type 58.
  auto t = std::make_shared<CommonCompositeTable>(kCompositeTypeCount);
  // Composable several times over. With 35 kA and 9 kB the materials give 35 / 10 = 3 and 9 / 4 =
  // 2, so kB limits it to 2. isDouble is what brings the second button, which the other recipes
  // lack.
  ComposeRecipe twice = Recipe(ComposeEntryList{Item(kA, 10), Item(kB, 4)}, kLow, 1);
  twice.isDouble = 2;
  // Carries each kind of demand at once: three consumes, a level range and a list of equipment
  // ids. That makes five demands, one more than the panel has slots. A bag of materials alone
  // never satisfies it because the equipment is missing.
  ComposeRecipe every = Recipe(ComposeEntryList{Item(kA, 1), Item(kB, 1), ComposeEntry{4, 0, 5000, {}, {}, {}}}, kHigh, 3);
  every.itemLvl = std::vector<int32_t>{30, 60, 1};
  every.equipIdList = std::vector<int32_t>{kHigh};
  every.needEquipCount = 1;
  (*t)[4].push_back(ComposeGroup{"材料", {twice, Recipe(ComposeEntryList{Item(kA, 1)}, kB, 2), every}, 2, kLow});
  // Has no consumes at all, only the godDemConsumes demand, which these tests never meet. Its node
  // therefore stays unflagged and type 58 serves as the row without a dot.
  ComposeRecipe ghost;
  ghost.awards = {Item(kB, 1)};
  ghost.remind = 1;
  ghost.godDemConsumes = ComposeGodDem{9, 9, 1, std::nullopt};
  ghost.clientShowIcon = kA;
  (*t)[57].push_back(ComposeGroup{"幽冥", {ghost}, 1, std::nullopt});
  // One kA is enough for each of these, so any bag holding kA makes tabs 5, 7, 9 and 10 count a
  // makeable recipe. The strip test relies on that for tab 9.
  for (int type : {17, 20, 41, 45}) (*t)[type - 1].push_back(ComposeGroup{"组", {Recipe(ComposeEntryList{Item(kA, 1)}, kB, 1)}, 1, {}});
  return t;
}

// Tabs 2 and 6 are closed by level: their trees are empty.
std::shared_ptr<CompositeLimitTable> Limits() {
  auto t = std::make_shared<CompositeLimitTable>();
  // The fixture's role is level 120, far below 999, so none of these types gives a node. A tab is
  // empty only when every one of its types is closed, since an open type without groups still adds
  // its own node.
  for (int type : {8, 4, 2, 15, 1, 24, 25, 26, 27, 32, 16, 49, 50, 53, 59}) (*t)[type].openLevel = 999;
  return t;
}

// Fixture for both compose screens. It owns the models and the controller, and the helpers drive
// the views through their public calls while the sink records what would go to the server.
class ComposeScreens : public EquipmentHost {
 protected:
  // The order matters: item rows, recipe tables and the role's level are all in place before the
  // controller is made, so whatever it counts or builds from them sees the test's data and not the
  // host's defaults.
  ComposeScreens() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    // Starts from a copy of the installed tables, so the host's own items stay valid and only the
    // ids added below are new or replaced.
    BagHost::Tables t = BagHost::Current();
    auto add = [&](ItemConfigRecord r) { t.items[r.id] = std::move(r); };
    add(Row(kA, ItemType::itFunctionItem, "玄铁"));
    add(Row(kB, ItemType::itFunctionItem, "精华"));
    // The two pieces differ only in id and grade. A worn kHigh (22) therefore beats kLow (21) on
    // grade alone, which is what the arrow test needs.
    for (auto [id, grade] : {std::pair{kLow, 21}, {kHigh, 22}}) {
      ItemConfigRecord e = Row(id, ItemType::itBaseEquip, "精钢", 3);
      e.grade = grade;
      e.nGodDemonType = 1;
      e.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 45}};
      add(e);
    }
    // Requires circle 5 and level 20. The level-range cases of the slot test use it as a piece
    // whose low level number must not match a range meant for circle 0.
    ItemConfigRecord c5 = Row(kCircle5, ItemType::itBaseEquip, "五转", 3);
    c5.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 20}, {UseCondition::ucMinCircle, 5}};
    add(c5);
    BagHost::InstallTables(std::move(t));
    CommonCompositeCfg = Table();
    CompositeLimitCfg = Limits();
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 120);
    bag_ = std::make_unique<BagData>();
    ctrl_ = std::make_unique<EquipSysCtrl>();
  }
  // The controller goes first, while the bag model and the tables its views read still exist. The
  // two tables are globals and are cleared last so that the next fixture does not inherit them.
  ~ComposeScreens() override {
    ctrl_.reset();
    bag_.reset();
    CommonCompositeCfg.reset();
    CompositeLimitCfg.reset();
  }
  EquipSysView& page() { return *ctrl_->GetView(); }
  EquipmentComposeView& window() { return *ctrl_->GetComposeView(); }
  // Opening is not immediate: the shown index must finish loading before its widgets can be looked
  // up, and the three further frames let queued flushes draw.
  void Open(XuiBaseView& v, const char* name, int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(name, tab));
    ASSERT_TRUE(RunUntil([&] { return v.IsLoadedIndex(v.GetShowIndex()); }, 5));
    RunFrames(3);
  }
  void OpenPage() { Open(page(), ViewName::EquipSysView, Tab::Compose); }
  // Replaces the whole bag, so an empty list clears it. Each record gets its own series, counting
  // up from 701, and the two frames let reminder counts and rows catch up before a test reads
  // them.
  void Bag(std::initializer_list<std::pair<int, int>> list) {
    std::vector<ItemRecord> recs;
    int64_t series = 700;
    for (auto [id, n] : list) recs.push_back(Rec(id, n, 0, ++series));
    items().SetDataList(recs);
    RunFrames(2);
  }
  // Node numbers run depth first over the tree. On tab 1 that is type 1, group 2, recipes 3 to 5,
  // then type 6, group 7 and recipe 8. Gives null when the node's row is of another class.
  ComposeAccordionItemRender* AccRow(AccordionCustom* acc, int id) {
    return dynamic_cast<ComposeAccordionItemRender*>(acc->GetTreeNode(id));
  }
  // Requests accumulate over a test, so the expected sizes grow with each press and the newest one
  // is at the end.
  std::vector<CSMaterialyCompose> Sent() { return net_.sink().Sent<CSMaterialyCompose>(); }
  // Slots count from 0, unlike the places of the recipe list, which count from 1.
  ComposeDemandRender* Slot(BaseGrid* grid, int k) { return dynamic_cast<ComposeDemandRender*>(grid->GetCell(k)); }
  // True as soon as one element has the colour; alpha is not compared. A null node or one that is
  // not rich text gives false.
  static bool HasColor(Node* n, Color3B c) {
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements())
        if (e.color.r == c.r && e.color.g == c.g && e.color.b == c.b) return true;
    return false;
  }
  // Joins the elements, so a text such as "5/5" compares equal however it is split into coloured
  // parts.
  static std::string Text(Node* n) {
    std::string s;
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements()) s += e.text;
    return s;
  }
  // Chooses group 2 of tab 1 in the page and the recipe at list place k.
  void ChooseRecipe(int k) {
    // The steps depend on each other: the strip picks the tree, expanding the type and then its
    // group fills the recipe list, and only then does place k exist. The numbers passed to
    // SetExpandByIndex read as first-layer place, layer and node number.
    page().GetComposeStrip()->SelectIndex(1);
    page().GetComposeAccordion()->SetExpandByIndex(1, 1, 1, false);
    page().GetComposeAccordion()->SetExpandByIndex(1, 2, 2, false);
    page().GetRecipeList()->SelectIndex(k);
    RunFrames(2);
  }

  // Members are built before the constructor body runs, so these models already exist when the
  // controller is made there.
  SinkNet net_;
  ThreeCountriesData three_;
  OtherData other_;
  CirclesData circles_;
  std::unique_ptr<BagData> bag_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

// ------------------------------------------------------------------------------------ rows

TEST_F(ComposeScreens, DotsAndTheArrowFollowTheFlagsAndTheWornPiece) {
  // Enough for recipe 3 (10 kA and 4 kB) and recipe 4 (1 kA). Recipe 5 also wants equipment, which
  // this bag lacks.
  Bag({{kA, 35}, {kB, 9}});
  OpenPage();
  AccordionCustom* acc = page().GetComposeAccordion();
  ASSERT_NE(acc, nullptr);
  // Two types, two groups and four recipes: 2 + 2 + 4 = 8.
  ASSERT_EQ(acc->GetNodeCount(), 8);
  // Recipes 3 and 4 are flagged, 5 is not: their group and type rows carry the dot.
  EXPECT_EQ(ctrl_->GetEquipmentData()->GetComposeRemindNumByIndex(1, 3), 1);
  EXPECT_EQ(ctrl_->GetEquipmentData()->GetComposeRemindNumByIndex(1, 5), 0);
  EXPECT_TRUE(AccRow(acc, 2)->IsRemindShown());
  EXPECT_TRUE(AccRow(acc, 1)->IsRemindShown());
  // A group row keeps the flagged children by node number; recipe 5 is absent from the map, not
  // stored as 0.
  EXPECT_EQ(AccRow(acc, 2)->temp_remind(), (std::map<int, int>{{3, 1}, {4, 1}}));
  EXPECT_FALSE(AccRow(acc, 6)->IsRemindShown());

  // The recipe list's rows carry the numbers of the hidden leaves; the accordion shows no recipe.
  acc->SetExpandByIndex(1, 1, 1, false);
  acc->SetExpandByIndex(1, 2, 2, false);
  RunFrames(2);
  for (int id = 3; id <= 5; ++id) EXPECT_FALSE(acc->GetTreeNode(id)->GetView()->isVisible()) << id;
  ListView* list = page().GetRecipeList();
  ASSERT_EQ(list->GetCount(), 3);
  auto* row = dynamic_cast<ComposeAccordionItemRender*>(list->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  // A row's list index is the node number, not its place: place 1 is node 3 and place 3 is node 5.
  // The row looks like a list item but must ask for its flag by that number.
  EXPECT_EQ(row->GetListIndex(), 3);
  EXPECT_EQ(dynamic_cast<ComposeAccordionItemRender*>(list->GetItemAt(3))->GetListIndex(), 5);
  EXPECT_TRUE(row->IsRemindShown());
  EXPECT_TRUE(row->ArrowShown()) << "nothing worn: the product is better";
  EXPECT_FALSE(dynamic_cast<ComposeAccordionItemRender*>(list->GetItemAt(3))->IsRemindShown());

  // A better worn piece takes the arrow at once; the dot stays.
  equip().ChangeDataInGrid(Rec(kHigh, 1, 0, 990), EquipIndex::Weapon);
  RunFrames(1);
  // The product is grade 21 and the worn piece grade 22, so the arrow goes. The dot depends on
  // materials alone and is untouched.
  EXPECT_FALSE(row->ArrowShown());
  EXPECT_TRUE(row->IsRemindShown());

  // Both flags drop with the next count: the group's and the type's dots go.
  Bag({});
  EXPECT_EQ(ctrl_->GetEquipmentData()->GetComposeRemindNumByIndex(1, 3), 0);
  EXPECT_FALSE(AccRow(acc, 2)->IsRemindShown());
  EXPECT_FALSE(AccRow(acc, 1)->IsRemindShown());
  EXPECT_FALSE(row->IsRemindShown());
}

// Drives one demand slot on its own small layout, outside any window, so each kind of demand can
// be set directly and its text read back.
TEST_F(ComposeScreens, SlotsCountWhatTheBagAndTheWornPieceHold) {
  ComposeDemandRender slot;
  slot.SetUiConfig(Record(R"([{"kind": "layout", "w": 100, "h": 120, "children": [
      {"kind": "ph", "name": "ph_need_cell", "x": 10, "y": 34, "w": 80, "h": 80},
      {"kind": "rich_text", "name": "rich_need_num", "x": 0, "y": 0, "w": 100, "h": 28},
      {"kind": "image", "name": "img_lock", "x": 30, "y": 54, "w": 40, "h": 40, "image": "res/xui/common/img_lock.png"}]}])"));
  slot.AddTo(&ui());
  // No demand means a locked slot: lock image shown, no count and an empty cell. Setting a demand
  // later has to undo all three.
  slot.SetDemand(std::nullopt);
  EXPECT_TRUE(slot.node_t_list["img_lock"]->isVisible());
  EXPECT_EQ(Text(slot.node_t_list["rich_need_num"].get()), "");
  EXPECT_EQ(slot.need_cell()->GetCellItem().item_id, 0);

  // 4 in the bag and the same item worn: 5 of 5, the enough format.
  Bag({{kHigh, 4}});
  equip().ChangeDataInGrid(Rec(kHigh, 1, 0, 991), EquipIndex::Weapon);
  // The bag alone would give 4/5; the worn piece supplies the fifth.
  slot.SetDemand(ComposeDemand{Item(kHigh, 5)});
  EXPECT_FALSE(slot.node_t_list["img_lock"]->isVisible());
  EXPECT_EQ(Text(slot.node_t_list["rich_need_num"].get()), "5/5");
  EXPECT_TRUE(HasColor(slot.node_t_list["rich_need_num"].get(), Color3B{0x1e, 0xff, 0x00}));

  // Coin: the short form, redrawn at a coin change.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 120000);
  slot.SetDemand(ComposeDemand{ComposeEntry{tagAwardType::qatMoney, 0, 200000, {}, {}, {}}});
  EXPECT_EQ(Text(slot.node_t_list["rich_need_num"].get()), "12万/20万");
  // Only the attribute changes here. The slot must follow by itself, as SetDemand is not called
  // again: 350000 becomes 35万 while the need stays 20万.
  role().SetAttr(OBJ_ATTR::ACTOR_COIN, 350000);
  EXPECT_EQ(Text(slot.node_t_list["rich_need_num"].get()), "35万/20万");

  // Which bag changes redraw an itemLvl slot.
  struct Case {
    std::vector<int32_t> range;
    int item;
    bool redraw;
  } cases[] = {{{30, 60, 1}, kLow, true}, {{30, 60, 1}, kCircle5, false}, {{5010, 5080, 1}, kCircle5, true},
               {{5010, 5080, 1}, kLow, false}, {{30, 40, 1}, kLow, false}, {{30, 60, 1}, 999999, false}};
  // The ranges fit circle * 1000 + level: kCircle5 counts as 5 * 1000 + 20 = 5020, inside 5010 to
  // 5080 but not 30 to 60. kLow counts as 45, inside 30 to 60 but not 30 to 40.
  for (const Case& c : cases) {
    EXPECT_EQ(ComposeDemandConcerns(ComposeDemandItemLvl{c.range, kLow, {}}, c.item), c.redraw)
        << c.range[0] << "-" << c.range[1] << " item " << c.item;
  }
  slot.SetDemand(ComposeDemand{ComposeDemandItemLvl{{30, 60, 1}, kLow, {}}});
  // Read after SetDemand, whose own redraw must not count. Of the two changes below only kLow (45)
  // lies in 30 to 60, hence exactly one more.
  const int before = slot.flushes();
  slot.OnItemDataChangeCallback(ITEM_CHANGE_TYPE::ADD, kLow);
  slot.OnItemDataChangeCallback(ITEM_CHANGE_TYPE::ADD, 999999);
  EXPECT_EQ(slot.flushes(), before + 1) << "an item without config is in no level range";
}

// ------------------------------------------------------------------------------------ page

TEST_F(ComposeScreens, ComposingSeveralOpensTheKeypadAtWhatTheBagAllows) {
  Bag({{kA, 35}, {kB, 9}});
  OpenPage();
  ChooseRecipe(1);
  ASSERT_TRUE(page().GetSelectComposeData());
  EXPECT_EQ(page().GetSelectComposeData()->node.recipe->posIndex, 1);
  EXPECT_TRUE(page().GetWidget("btn_all")->isVisible());
  // A recipe with both buttons spreads them to 490 and 780; a recipe with one button centres it at
  // 650.
  EXPECT_FLOAT_EQ(page().GetWidget("btn_all")->getPositionX(), 490);
  EXPECT_FLOAT_EQ(page().GetWidget("btn_one")->getPositionX(), 780);
  page().OnClickAllCompose();
  NumKeypad* pad = page().GetNumKeypad();
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(pad->IsOpen());
  // The smaller of 35 / 10 = 3 and 9 / 4 = 2 is offered from the start, and it is also the ceiling
  // for typed digits.
  EXPECT_EQ(pad->GetShownText(), "2");
  pad->PressDigit(9);
  EXPECT_EQ(pad->GetShownText(), "2") << "held at the maximum";
  pad->PressOk();
  ASSERT_EQ(Sent().size(), 1u);
  // The request names the recipe by type, the group's suit number and posIndex, never by node
  // number or list place. Here those are 5, 2 and 1, while the node is 3.
  EXPECT_EQ(Sent()[0].composeType, 5);
  EXPECT_EQ(Sent()[0].composeSuit, 2);
  EXPECT_EQ(Sent()[0].composePosIndex, 1);
  EXPECT_EQ(Sent()[0].composeCount, 2);

  // 4 kA cover no set of 10, so the allowed number is 0. The keypad is skipped and the press sends
  // a single compose straight away.
  Bag({{kA, 4}, {kB, 9}});
  page().OnClickAllCompose();
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_EQ(Sent()[1].composeCount, 1) << "none allowed: one compose at once";
  page().OnClickOneCompose();
  ASSERT_EQ(Sent().size(), 3u);
  EXPECT_EQ(Sent()[2].composeCount, 1);
}

TEST_F(ComposeScreens, ThePanelShowsTheFirstFourDemandsInOrder) {
  Bag({{kA, 35}, {kB, 9}});
  OpenPage();
  ChooseRecipe(3);
  BaseGrid* grid = page().GetDemandGrid();
  ASSERT_EQ(grid->GetCellCount(), 4);
  ASSERT_NE(Slot(grid, 0)->Demand(), nullptr);
  EXPECT_TRUE(std::holds_alternative<ComposeDemandEquipIds>(*Slot(grid, 0)->Demand()));
  EXPECT_TRUE(std::holds_alternative<ComposeDemandItemLvl>(*Slot(grid, 1)->Demand()));
  EXPECT_EQ(std::get<ComposeEntry>(*Slot(grid, 2)->Demand()).id, kA);
  EXPECT_EQ(std::get<ComposeEntry>(*Slot(grid, 3)->Demand()).id, kB);
  // The fifth demand, the entry of 5000, stays in the full list and merely has no slot in the
  // panel.
  EXPECT_EQ(ComposeDemandList(*page().GetSelectComposeData()).size(), 5u);
  // The recipe's equipIdList names kHigh, yet the cell shows kLow, the item given with the group.
  EXPECT_EQ(Slot(grid, 0)->need_cell()->GetCellItem().item_id, kLow) << "the group's display item";
  EXPECT_FALSE(page().GetWidget("btn_all")->isVisible());
  EXPECT_FLOAT_EQ(page().GetWidget("btn_one")->getPositionX(), 650);
  EXPECT_EQ(page().GetComposeCell()->GetCellItem().item_id, kHigh);

  // The same group again keeps the list and its selection; a first-layer node empties both and
  // the panel.
  page().GetComposeAccordion()->SetExpandByIndex(1, 2, 2, false);
  EXPECT_EQ(page().GetRecipeList()->GetCount(), 3);
  EXPECT_EQ(page().GetRecipeList()->GetSelectIndex(), 3);
  // Node 6 is the second type itself, so no group is chosen and there is nothing to list. The
  // product cell, the button and the slots must all be cleared, or the old recipe would still look
  // selectable.
  page().GetComposeAccordion()->SetExpandByIndex(2, 1, 6, false);
  EXPECT_EQ(page().GetRecipeList()->GetCount(), 0);
  EXPECT_EQ(page().GetComposeCell()->GetCellItem().item_id, 0);
  EXPECT_FALSE(page().GetWidget("btn_one")->isVisible());
  EXPECT_EQ(Slot(grid, 0)->Demand(), nullptr);
}

TEST_F(ComposeScreens, TheStripOrdersHidesScrollsAndKeepsCountsAcrossTabs) {
  Bag({{kA, 35}, {kB, 9}});
  OpenPage();
  ScrollTabbar* strip = page().GetComposeStrip();
  ASSERT_NE(strip, nullptr);
  // The toggles are in tab-number order, tab n at n - 1, even though their positions on the strip
  // follow another order.
  const auto& toggles = strip->GetRadioButton().GetToggleList();
  ASSERT_EQ(toggles.size(), 12u);
  for (int tab : {1, 3, 4, 5, 7, 8, 9, 10, 11, 12}) EXPECT_TRUE(toggles[static_cast<size_t>(tab - 1)].visible) << tab;
  for (int tab : {2, 6}) EXPECT_FALSE(toggles[static_cast<size_t>(tab - 1)].visible) << tab;
  EXPECT_GT(toggles[4].view->getPositionX(), toggles[9].view->getPositionX()) << "tab 5 after tab 10";
  ScrollView* s = strip->GetScrollView();
  // Viewport width minus content width is the leftmost offset of the inner container, meaning the
  // strip is scrolled fully to its right end. With a view of 600 and content of 900 that would be
  // -300.
  EXPECT_FLOAT_EQ(s->getInnerContainerPosition().x, s->getContentSize().width - s->getInnerContainerSize().width)
      << "tab 9 holds a makeable recipe";
  EXPECT_TRUE(strip->GetRemindByIndex(9));

  // A count of tab 7 while the strengthen tab shows is kept and drawn at the next showing.
  page().ChangeToIndex(Tab::Strengthen);
  RunFrames(3);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("EQCOMPOSE7"), 3);
  EXPECT_EQ(page().GetComposeRemindTemp().at(7), 3);
  page().ChangeToIndex(Tab::Compose);
  RunFrames(3);
  EXPECT_TRUE(strip->GetRemindByIndex(7));

  // After a release the trees are built anew and compose tab 1 is current.
  strip->SelectIndex(9);
  EXPECT_EQ(page().CurComposeTab(), 9);
  ViewManager::Instance->Close(ViewName::EquipSysView);
  // Closing does not release the view at once; the strip pointer turns null only when the release
  // happens, so the test waits for it before reading the reset tab.
  ASSERT_TRUE(RunUntil([&] { return page().GetComposeStrip() == nullptr; }, 10));
  EXPECT_EQ(page().CurComposeTab(), 1);
  // The tree is cached in the model and is read below without asking for a rebuild. The new group
  // name can appear only if the release dropped the old tree.
  std::shared_ptr<CommonCompositeTable> renamed = Table();
  (*renamed)[4][0].titleName = "新材料";
  CommonCompositeCfg = renamed;
  OpenPage();
  EXPECT_EQ(ctrl_->GetEquipmentData()->GetAccordionInfo(1)[0].child[0].name, "新材料");
}

TEST_F(ComposeScreens, APendingSelectionOfAHiddenTabOrAMissingNodeIsDropped) {
  OpenPage();
  page().ChangeToIndex(Tab::Strengthen);
  RunFrames(3);
  // The list is compose tab, then node. Another tab is showing, so the selection waits, and it
  // outlives the close and release until the compose tab is next built. Tab 2 is closed by level,
  // so it is then dropped with a log line and tab 1 stays.
  page().Flush(Tab::Strengthen, "select_cps_index", ViewValue::Map({{"select_cps_index", ViewValue::List({2, 1})}}));
  RunFrames(2);
  ViewManager::Instance->Close(ViewName::EquipSysView);
  ASSERT_TRUE(RunUntil([&] { return page().GetComposeStrip() == nullptr; }, 10));
  OpenPage();
  EXPECT_TRUE(LogHas("compose tab 2 is not shown"));
  EXPECT_EQ(page().CurComposeTab(), 1);
}

// ------------------------------------------------------------------------------------ window

TEST_F(ComposeScreens, TheComposeWindowDiffersFromThePageAsDesigned) {
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::EquipmentCompose), &window());
  EXPECT_FALSE(LogHas("registered twice: EquipmentCompose"));
  // Outside an open window the current tab is 0, unlike the page, whose idle value is 1. The last
  // check of this test expects 0 again after the release.
  EXPECT_EQ(window().CurComposeTab(), 0);
  Bag({{kA, 35}, {kB, 9}});
  Open(window(), ViewName::EquipmentCompose, TabIndex::compose_common);
  Tabbar* bar = window().GetTabbar();
  ASSERT_NE(bar, nullptr);
  const auto& toggles = bar->GetRadioButton().GetToggleList();
  // Both screens read the same trees but differ in rule: the page hides tab 6 because its tree is
  // empty, while the window shows tabs 5 to 7 regardless. The window also keeps recipes as visible
  // leaves where the page moves them into a separate list.
  struct Case {
    const char* what;
    bool got, want;
  } cases[] = {
      {"seven tabs", toggles.size() == 7, true},
      {"tab 1 shown (its tree)", toggles[0].visible, true},
      {"tab 2 hidden (empty)", toggles[1].visible, false},
      {"tab 5 always shown", toggles[4].visible, true},
      {"tab 6 always shown, empty or not", toggles[5].visible, true},
      {"tab 3 shown by its (groupless) tree", toggles[2].visible, true},
      {"tab 7 always shown", toggles[6].visible, true},
      {"current tab is the opened one", window().CurComposeTab() == 1, true},
      {"node 1 opened", window().GetAccordion()->select_list.count(1) == 1, true},
      {"recipes are shown leaves", window().GetAccordion()->GetTreeNode(3)->IsSelfHidden(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;

  // Reminders: tabs 1 to 6 only.
  for (int t = 1; t <= 7; ++t)
    GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, "EQCOMPOSE" + std::to_string(t), 1);
  RunFrames(2);
  // Seven events were fired and six were kept; the one for tab 7 is ignored although the tab
  // itself is shown.
  EXPECT_EQ(window().GetRemindTemp().size(), 6u);
  EXPECT_TRUE(bar->GetRemindByIndex(5));
  EXPECT_FALSE(bar->GetRemindByIndex(7));

  // The chosen recipe is the accordion's current leaf; buttons at 408 / 690 for a double recipe.
  window().OnClickOneCompose();
  EXPECT_TRUE(Sent().empty()) << "no leaf chosen yet";
  AccordionCustom* acc = window().GetAccordion();
  // Node 3 is the recipe with isDouble, so both buttons appear; node 4 below has one button,
  // centred at 551 in this window.
  acc->JumpItemByID(3);
  RunFrames(2);
  EXPECT_FLOAT_EQ(window().GetWidget("btn_all")->getPositionX(), 408);
  EXPECT_FLOAT_EQ(window().GetWidget("btn_one")->getPositionX(), 690);
  acc->JumpItemByID(4);
  RunFrames(2);
  EXPECT_FLOAT_EQ(window().GetWidget("btn_one")->getPositionX(), 551);
  window().OnClickOneCompose();
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].composePosIndex, 2);

  // Another tab from the bar opens its node 1.
  bar->SelectIndex(5);
  RunFrames(3);
  EXPECT_EQ(window().CurComposeTab(), 5);
  // Changing tabs refills the same accordion object, so the pointer taken earlier stays valid
  // while its node numbers now belong to tab 5's tree.
  EXPECT_EQ(acc, window().GetAccordion());
  EXPECT_EQ(acc->select_list.count(1), 1u);

  ViewManager::Instance->Close(ViewName::EquipmentCompose);
  ASSERT_TRUE(RunUntil([&] { return window().GetTabbar() == nullptr; }, 10));
  EXPECT_EQ(window().CurComposeTab(), 0);
}

// Checks each jump key against the accordion's own path lookup, so the expectation follows the
// tree in use instead of a fixed list of nodes.
TEST_F(ComposeScreens, JumpKeysOpenTheNodesTheirPathsName) {
  Open(window(), ViewName::EquipmentCompose, TabIndex::compose_common);
  ASSERT_EQ(EquipmentComposeView::JumpKeys().size(), 16u);
  AccordionCustom* acc = window().GetAccordion();
  // Tab 1's tree has two first-layer nodes: keys whose paths go further name nothing.
  for (const auto& j : EquipmentComposeView::JumpKeys()) {
    SCOPED_TRACE(j.key);
    // 0 means the path leads nowhere in this tree. Such a key must leave a log line; any other
    // must end with its node in select_list.
    const int id = acc->GetListID(j.path);
    // `jie` is passed for all keys because at least one of them acts only when it is given.
    window().Flush(TabIndex::compose_common, j.key, ViewValue::Map({{"jie", 1}}));
    RunFrames(2);
    if (id == 0) {
      EXPECT_TRUE(LogHas(std::string("jump key ") + j.key + " names no node"));
    } else {
      EXPECT_EQ(acc->select_list.count(id), 1u);
    }
  }
  // The second first-layer node is number 6 because the first type's group and three recipes take
  // 2 to 5. There is no fourth first-layer node, so {4, 0} gives 0.
  EXPECT_EQ(acc->GetListID({2}), 6);
  EXPECT_EQ(acc->GetListID({4, 0}), 0);
  // "wraithstone_item" (path 2) opens node 6; "qi_hun_item" without jie does nothing.
  window().Flush(TabIndex::compose_common, "shen_qi_item");
  RunFrames(2);
  EXPECT_EQ(acc->select_list.count(1), 1u);
  // Node 1 was opened just before, so this also shows that opening one first-layer node closes the
  // other.
  window().Flush(TabIndex::compose_common, "wraithstone_item");
  RunFrames(2);
  EXPECT_EQ(acc->select_list.count(6), 1u);
  EXPECT_EQ(acc->select_list.count(1), 0u);
}

}  // namespace

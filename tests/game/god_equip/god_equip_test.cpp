// The god equipment on the headless stage: the real controller makes the model and the window,
// the shipped layouts build it, small god-equipment tables of our own stand behind the lookups,
// the server's messages come through the message sink and the requests go to it; the rule window
// is a recorder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/decompose_item_tables.h"
#include "game/common/equip_tip.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/decompose_screen.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/ui_services.h"
#include "config/server/god_equip_tables.h"
#include "config/server/server_rows.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/god_cast_render.h"
#include "game/god_equip/god_equip_ctrl.h"
#include "game/god_equip/god_equip_data.h"
#include "game/god_equip/god_equip_view.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "protocol/god_equip_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "support/sink_net.h"

namespace {

// Items used as costs come from EquipmentHost's fixture tables, so their names and attributes can
// be looked up through ItemData::Config, while kNoConfig drives the paths where that lookup finds
// nothing.
constexpr int kStone = EquipmentHost::kSoulItem;  // the fixture's item with a config
constexpr int kSecond = EquipmentHost::kBracelet;
constexpr int kNoConfig = 999001;                  // an item without config
constexpr int kTop = 40;                           // strengthen levels of every slot but 2
// Index i holds the equip position of slot i + 1. The run breaks after slot 8: slots 1 to 8 sit at
// 19 to 26, slots 9 and 10 at 124 and 125, so a slot can't be turned into a position by adding a
// constant.
constexpr int kPositions[] = {19, 20, 21, 22, 23, 24, 25, 26, 124, 125};

// Leaves the entry's type at its default, which is what tells an item row from the coin row that
// Coin makes. A need_yb of 0 stands for a row that names no gold price.
GodEquipCostEntry Item(int id, int count, int need_yb = 0) {
  GodEquipCostEntry e;
  e.id = id;
  e.count = count;
  e.needYb = need_yb;
  return e;
}
GodEquipCostEntry Coin(int count) {
  GodEquipCostEntry e;
  e.type = tagAwardType::qatBindMoney;
  e.count = count;
  return e;
}

// Ten slots. Strengthen level l gives life 10 l and defence 2 l and costs l stones; slot 2 stops
// at level 3; slot 3 also costs one bracelet a level; slot 4's first level costs an item without
// config; slot 5's costs are the four-tuple cases. Two advance levels each (2 stones and 1000
// coin, 50 gold, for level 1; 4 stones for level 2), and suits at 2, 3 and 5.
std::shared_ptr<const GodEquipTable> GodTable() {
  GodEquipTable t;
  t.GodEquipNumber = 10;
  for (int slot = 1; slot <= 10; ++slot) {
    t.GodEquiPosName.push_back("神位" + std::to_string(slot));
    t.GodEquipIndexCorrespondPos.push_back(kPositions[slot - 1]);
    const int top = slot == 2 ? 3 : kTop;
    std::vector<AttrList> attrs;
    std::vector<GodEquipCostList> costs;
    for (int lv = 1; lv <= top; ++lv) {
      attrs.push_back({AttrEntry{5, 10 * lv, {}}, AttrEntry{21, 2 * lv, {}}});
      // The cost list starts with l stones for level l. The cases for slot 3 append to it, while
      // those for slots 4 and 5 replace it whole, so slot 4's first level asks for no stones at
      // all.
      GodEquipCostList cost = {Item(kStone, lv)};
      if (slot == 3) cost.push_back(Item(kSecond, 1));
      if (slot == 4 && lv == 1) cost = {Item(kNoConfig, 1)};
      // Two item rows with different counts and gold, then coin, so that a reader that adds rows
      // up, or keeps the first, gives another answer than one that keeps the last: the test
      // expects 3 bracelets, 7 gold and 500 coin.
      if (slot == 5 && lv == 1) cost = {Item(kStone, 2, 5), Item(kSecond, 3, 7), Coin(500)};
      if (slot == 5 && lv == 2) cost = {Coin(800)};
      costs.push_back(cost);
    }
    t.GodEquipPosStrongConfig.GodEquipPosStrongAttrCfg.push_back(attrs);
    t.GodEquipPosStrongConfig.GodEquipPosStrongConsumes.push_back(costs);
    GodEquipAdvanceRow one, two;
    one.consumes = {Item(kStone, 2, 50), Coin(1000)};
    one.awards.id = kSecond;
    two.consumes = {Item(kStone, 4)};
    // The second advance level awards the item without config, so its id can be read but its
    // attributes can't.
    two.awards.id = kNoConfig;
    t.GodEquipAdvancedConfig.GodEquipPosAdvancedConsumeAndAward.push_back({one, two});
  }
  // The suit levels leave a gap at 4, which lets the tests ask for a level between two rows. Each
  // row's attribute value equals its level.
  for (int lv : {2, 3, 5}) t.GodEquipPosStrongConfig.GodEquiPosStrongSuitAttrCfg.push_back({lv, {AttrEntry{5, lv, {}}}});
  for (int lv : {1, 2}) t.GodEquipAdvancedConfig.GodEquiPosAdvancedSuitAttrCfg.push_back({lv, {AttrEntry{5, lv, {}}}});
  // The table is shared as const, so a test that wants other rows copies it, edits the copy and
  // puts a new pointer in GodEquipConfig.
  return std::make_shared<const GodEquipTable>(std::move(t));
}

// God cast for slots 1 to 8 only: three levels costing one stone each, percentages 10 .. 40.
std::shared_ptr<const GodEquipGodCastTable> CastTable() {
  GodEquipGodCastTable t;
  // The count says ten slots although rows follow for eight, which makes slots 9 and 10 valid
  // slots without god-cast data, unlike slot 11, which is out of range.
  t.GodEquipNumber = 10;
  for (int slot = 1; slot <= 8; ++slot) {
    t.GodEquipPosGodCastAttrCfg.push_back({{AttrEntry{5, 100, {}}}, {AttrEntry{5, 200, {}}}, {AttrEntry{5, 300, {}}}});
    GodCastCostRow row;
    row.consumes = {Item(kStone, 1)};
    t.GodEquipPosGodCastConsumes.push_back({row, row, row});
    // Four percentages go with three levels because level 0 has one too: at level L the current
    // value is entry L and the next is entry L + 1, counted from 0. Level 0 reads 10 and 20, level
    // 3 reads 40 with nothing after it.
    t.GodEquipPromotePercentageCfg.push_back({10, 20, 30, 40});
  }
  return std::make_shared<const GodEquipGodCastTable>(std::move(t));
}

// Joins the text of the rich elements and drops their colours and breaks. A null node, or one that
// isn't a RichText, gives an empty string.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// The rule window: remembers the page it was opened at.
class RuleRecorder : public RecordingView {
 public:
  using RecordingView::RecordingView;
  // The base class still records the call. The page is kept apart as an optional, so a window
  // opened without a page can be told from one opened at page 0.
  void Open(std::optional<int> index) override {
    RecordingView::Open(index);
    page = index;
  }
  std::optional<int> page;
};

// Shared base of the model, controller and window tests. A test fills the model by injecting
// server messages into the sink, lets frames run, then reads the model, the widgets or the
// requests the sink collected. Both config tables are installed before the models and the
// controller are made, and the destructor takes things down in the opposite order.
class GodEquipHost : public EquipmentHost {
 protected:
  GodEquipHost() {
    net_.Connect();
    Step(0);
    GodEquipConfig = GodTable();
    GodEquipGodCastConfig = CastTable();
    // The workshop's EquipmentData stands beside the god-equipment model because the window uses
    // both: its decompose tab keeps its selection and filter in the workshop's model.
    workshop_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<GodEquipCtrl>();
    strength_event_ = GlobalEventSystem::Bind(OtherEventType::STRENGTH_INFO_CHANGE, [this] { ++strength_changes_; });
  }
  ~GodEquipHost() override {
    // The handler captures this and writes a member, so it is unbound before anything else goes
    // away.
    GlobalEventSystem::UnBind(strength_event_);
    ctrl_.reset();
    workshop_.reset();
    GodEquipGodCastConfig.reset();
    GodEquipConfig.reset();
  }

  // The controller makes the model and the window, so these accessors are valid only while ctrl_
  // lives.
  GodEquipData& data() { return *GodEquipData::Instance; }
  GodEquipView& view() { return *ctrl_->GetView(); }
  const GodEquipView::GodCastTab& tab() { return view().GetGodCastTab(); }
  Node* W(const std::string& name) { return view().GodCastWidget(name); }

  template <class Msg>
  void Inject(const Msg& msg) {
    // The two frames after the message let a redraw that was put off to a later flush finish
    // before the caller looks at widgets. Tests that need two messages within one frame go to the
    // sink directly instead.
    net_.sink().Inject(msg);
    Step(0);
    Step(0);
  }
  // The strengthen levels of slots 1, 2, ... as the server sends them.
  void Levels(const std::vector<int>& levels) {
    SCGodEquipstrengthenInfo info;
    // Entry i becomes a record at slot i + 1's position, so the list may hold at most ten levels.
    // A shorter list sends no record for the remaining slots, which then read level 0 even if an
    // earlier message had given them one.
    for (size_t i = 0; i < levels.size(); ++i) info.strengthen_list.push_back({kPositions[i], levels[i]});
    Inject(info);
  }
  // An ASSERT in a helper leaves the helper, not the test, so after a failed open the test body
  // still runs on.
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodEquip));
    // The shown tab is loaded over several frames, so the wait is for its index to be loaded. The
    // two further frames let the first flush draw it.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
    Step(0);
  }
  void Close() {
    view().Close();
    Step(0);
    Step(0);
  }
  // Gives null when the tab holds no cell for the slot, as after the window's release.
  GodCastRender* Cell(int slot) {
    auto it = tab().god_cast_cells.find(slot);
    return it == tab().god_cast_cells.end() ? nullptr : it->second.get();
  }
  static std::string LevelText(const GodCastRender* cell) {
    return cell && cell->level_label() ? cell->level_label()->getString() : std::string();
  }
  // A star that isn't an ImageView yields an empty path instead of being skipped, so the list
  // keeps its length and positions and the comparison with Stars shows which one is off.
  std::vector<std::string> StarPictures() {
    std::vector<std::string> out;
    for (const NodeRef& s : tab().stars) out.push_back(s.as<ImageView>() ? s.as<ImageView>()->getTexturePath() : "");
    return out;
  }
  // Builds the ten expected pictures: with on = 5, stars 1 to 5 get on_image and 6 to 10 get
  // off_image.
  static std::vector<std::string> Stars(int on, const char* on_image, const char* off_image) {
    std::vector<std::string> out;
    for (int k = 1; k <= 10; ++k) out.push_back(ResPath::GetFCommon(k <= on ? on_image : off_image));
    return out;
  }
  // Recognises the level-up effect by its sheet and its place, among the root's direct children,
  // and counts visible ones, so an effect started twice shows as 2. Without a root node the count
  // is 0.
  int LevelEffects() {
    int n = 0;
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get()))
          n += s->isVisible() && s->GetSheet() == "res/effect_ui/907.png" && s->getPosition().x == 450 &&
                       s->getPosition().y == 420
                   ? 1
                   : 0;
    return n;
  }
  // Hides the sprites without removing them, which is enough for LevelEffects to start again from
  // 0. The window keeps its own nodes untouched in the tree.
  void ForgetEffects() {
    if (Node* root = view().GetRootNode())
      for (const auto& child : root->getChildren())
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) s->setVisible(false);
  }
  // Also false when the widget is missing or isn't a Button.
  bool ButtonEnabled() {
    auto* b = dynamic_cast<Button*>(W("btn_streng"));
    return b && b->isEnabled();
  }
  // Goes through the window's own click handler with the cell, so the tab must be loaded and the
  // slot must have a cell.
  void Select(int slot) { view().OnClickGodCastCell(Cell(slot)); }

  SinkNet net_;
  std::unique_ptr<EquipmentData> workshop_;
  std::unique_ptr<GodEquipCtrl> ctrl_;
  EventHandle strength_event_;
  int strength_changes_ = 0;
};

// ---------------------------------------------------------------------------------- model

using GodEquipModel = GodEquipHost;

// Positions 0 and 27 belong to no slot, yet they get the same answer as a real one: a record that
// echoes the position asked for, at level 0. The optional lookup is the one that tells "no record"
// from "level 0".
TEST_F(GodEquipModel, BeforeAnyInfoEveryPositionAndNoPositionReadLevelZero) {
  for (int position : {19, 23, 26, 124, 125, 0, 27}) {
    EXPECT_EQ(data().GetOneGoldCastStrength(position).strengthen_level, 0) << position;
    EXPECT_EQ(data().GetOneGoldCastStrength(position).pos, position);
    EXPECT_FALSE(data().GetOneStrengthLvByGodEquipIndex(position).has_value());
  }
  EXPECT_EQ(data().GetOneGoldCastStrength().strengthen_level, 0);
  // Slots 0 and 11 lie just outside the range on either side. The static lookup must take them
  // without a record to fall back on.
  for (int slot = 0; slot <= 11; ++slot) EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(slot).strengthen_level, 0);
  EXPECT_TRUE(data().GetGodEquipList().empty());
}

TEST_F(GodEquipModel, TheLowestStrengthenLevelAndItsSuits) {
  // Before any info: all at 0, and the first suit row (2) is above it.
  auto [none_lowest, none_row] = data().GetCurGodEquipSuitStrengthLvConfig();
  EXPECT_EQ(none_lowest, 0);
  EXPECT_EQ(none_row, nullptr);
  // Nine at 10 and one at 3 (slot 10, counted after 1 .. 8 and 9).
  Levels({10, 10, 10, 10, 10, 10, 10, 10, 10, 3});
  // The lowest level of the ten slots picks the suit, and the row is the highest one not above it:
  // with rows at 2, 3 and 5 a lowest level of 3 gives row 3.
  auto [lowest, row] = data().GetCurGodEquipSuitStrengthLvConfig();
  EXPECT_EQ(lowest, 3);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->strengLv, 3);
  // A slot without a record counts 0.
  Levels({10, 10, 10, 10, 10, 10, 10, 10, 10});
  EXPECT_EQ(data().GetCurGodEquipSuitStrengthLvConfig().first, 0);

  struct Case {
    std::optional<int> cur;
    int next_level;
    std::optional<int> row_level;
  };
  // The next row is the first one strictly above the given level, so 2 leads to 3 and 4 to 5.
  // Above the last row, as with 9, the level comes back as 0 while the row is still the last one,
  // so a caller must look at the number to know that the top is reached.
  const Case cases[] = {{1, 2, 2}, {2, 3, 3}, {4, 5, 5}, {9, 0, 5}, {std::nullopt, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cur.value_or(-1));
    auto [next, next_row] = data().GetNextGodEquipSuitStrengthLvConfig(c.cur);
    EXPECT_EQ(next, c.next_level);
    ASSERT_NE(next_row, nullptr);
    EXPECT_EQ(next_row->strengLv, c.row_level);
  }
  // No suit rows at all.
  GodEquipTable bare = *GodEquipConfig;
  bare.GodEquipPosStrongConfig.GodEquiPosStrongSuitAttrCfg.clear();
  // With no rows to fall back on, the result is 0 and null, so the row pointer can't be used
  // unchecked. The fixture drops this table when the test ends.
  GodEquipConfig = std::make_shared<const GodEquipTable>(std::move(bare));
  auto [next, next_row] = data().GetNextGodEquipSuitStrengthLvConfig(1);
  EXPECT_EQ(next, 0);
  EXPECT_EQ(next_row, nullptr);
}

// Advance levels come as a plain list in slot order, not as records by position. Before any
// message the minimum is -1, where the strengthen lookup gives 0.
TEST_F(GodEquipModel, TheAdvanceMinimumAndItsSuits) {
  auto [empty_min, empty_row] = data().GetCurGodEquipSuitAdvancedLvConfig();
  EXPECT_EQ(empty_min, -1);
  EXPECT_EQ(empty_row, nullptr);
  SCGodEquipsAdvancedInfo info;
  // One slot at 1 among nine at 2 holds the whole suit down to level 1.
  info.advanced_list = {2, 2, 1, 2, 2, 2, 2, 2, 2, 2};
  Inject(info);
  auto [lowest, row] = data().GetCurGodEquipSuitAdvancedLvConfig();
  EXPECT_EQ(lowest, 1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->suitLv, 1);
  EXPECT_EQ(data().GetNextGodEquipSuitAdvancedLvConfig().first, 2);
  // A list of more than ten keeps ten.
  info.advanced_list = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
  Inject(info);
  EXPECT_EQ(data().GetAdvancedList().size(), 10u);
  // The two dropped entries are zeros: had they counted, the minimum would be 0 instead of 1.
  EXPECT_EQ(data().GetCurGodEquipSuitAdvancedLvConfig().first, 1);
}

// A cost list is folded into four numbers: item, count, gold and bound coin. Item rows overwrite
// one another and the coin row fills its own field, so slot 5's level 1 reads 3 bracelets, 7 gold
// and 500 coin, and the 2 stones for 5 gold don't show.
TEST_F(GodEquipModel, TheCostFourTuple) {
  struct Case {
    const char* what;
    std::optional<GodEquipCost> cost;
    int item, count, gold, coin;
  };
  const Case cases[] = {
      {"two item rows: the second's item", GodEquipData::GetStrengthenConsume(5, 1), kSecond, 3, 7, 500},
      {"only bound coin", GodEquipData::GetStrengthenConsume(5, 2), 0, 0, 0, 800},
      {"no gold in the row reads 0", GodEquipData::GetStrengthenConsume(1, 4), kStone, 4, 0, 0},
      {"advance: item and coin", GodEquipData::GetGodEquipAdvancedConsume(1, 1), kStone, 2, 50, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stops before the optional is read, since a missing row gives no cost at all and not a cost
    // of zeros.
    ASSERT_TRUE(c.cost.has_value());
    EXPECT_EQ(c.cost->item_id, c.item);
    EXPECT_EQ(c.cost->count, c.count);
    EXPECT_EQ(c.cost->need_gold, c.gold);
    EXPECT_EQ(c.cost->bind_money, c.coin);
  }
  EXPECT_FALSE(GodEquipData::GetStrengthenConsume(2, 4).has_value()) << "past slot 2's levels";
  EXPECT_FALSE(GodEquipData::GetStrengthenConsume(11, 1).has_value());
  EXPECT_FALSE(GodEquipData::GetStrengthenConsume(0, 1).has_value());
  EXPECT_FALSE(GodEquipData::GetGodEquipAdvancedConsume(1, 3).has_value());
  EXPECT_FALSE(GodEquipData::GetGodEquipAdvancedConsume(11, 1).has_value());
  EXPECT_EQ(GodEquipData::GetStrengthenAttrCfg(11, 1), nullptr);
  ASSERT_NE(GodEquipData::GetStrengthenAttrCfg(1, 2), nullptr);
  // Level 2 of slot 1 gives life 10 * 2 = 20, so the level argument counts from 1 and matches the
  // table's row l.
  EXPECT_EQ(GodEquipData::GetStrengthenAttrCfg(1, 2)->at(0).value, 20);
  // The advance items: level 1's has a config with its attributes, level 2's none.
  EXPECT_EQ(GodEquipData::GetGodEquipItemIDByLevel(1, 1), kSecond);
  EXPECT_FALSE(GodEquipData::GetGodEquipItemIDByLevel(1, 3).has_value());
  ASSERT_TRUE(GodEquipData::GetAdvancedAttrCfg(1, 1).has_value());
  EXPECT_EQ(GodEquipData::GetAdvancedAttrCfg(1, 1)->size(), ItemData::Config(kSecond)->staitcAttrs.size());
  EXPECT_FALSE(GodEquipData::GetAdvancedAttrCfg(1, 2).has_value());
  EXPECT_FALSE(GodEquipData::GetAdvancedAttrCfg(11, 1).has_value());
  // The top is the number of advance rows: with two rows, level 1 can still rise and level 2
  // can't.
  EXPECT_FALSE(GodEquipData::GetGodEquipIsMaxLevel(1, 1));
  EXPECT_TRUE(GodEquipData::GetGodEquipIsMaxLevel(1, 2));
}

// Level 1 costs 2 stones and 1000 coin, and its row also names 50 gold that the check leaves out.
// Coin and bound coin are added together: 600 + 400 just reaches 1000, while 999 misses by one.
TEST_F(GodEquipModel, AnAdvanceNeedsTheItemsAndTheCoinButNoGold) {
  struct Case {
    const char* what;
    int stones;
    int64_t coin, bind_coin;
    bool can;
  };
  const Case cases[] = {
      {"both held, no gold at all", 2, 600, 400, true},
      {"one stone short", 1, 5000, 0, false},
      {"coin short", 5, 999, 0, false},
      {"bound coin counts as coin", 2, 0, 1000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBag({{kStone, c.stones}});
    role().SetAttr(OBJ_ATTR::ACTOR_COIN, c.coin);
    role().SetAttr(OBJ_ATTR::ACTOR_BIND_COIN, c.bind_coin);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 0);
    EXPECT_EQ(GodEquipData::IsCanAdvancedByIndexLevel(1, 1), c.can);
  }
  // The table has two advance levels, so a third has no cost, and a missing cost counts as
  // "can't", not as "free".
  EXPECT_FALSE(GodEquipData::IsCanAdvancedByIndexLevel(1, 3)) << "no such level";
}

// A slot is ready when its advance level is at the top, its god-cast level is below the top and
// the cost is held. With the level lists {2} and {} and one stone, slot 1 gives 1; taking away the
// stone, or lowering the advance level to 1, gives 0.
TEST_F(GodEquipModel, GodCastReadinessAndItsReminder) {
  struct Case {
    const char* what;
    std::vector<int> advanced;
    std::vector<int> cast;
    int stones;
    int slot;
    int ready;
  };
  const Case cases[] = {
      {"no advance level", {}, {}, 9, 1, 0},
      {"advance can still rise", {1}, {}, 9, 1, 0},
      {"at the advance top with the cost held", {2}, {}, 1, 1, 1},
      {"a stone short", {2}, {}, 0, 1, 0},
      {"at the god-cast top", {2}, {3}, 9, 1, 0},
      {"slot 9 has no god-cast rows", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3, 3, 3}, 9, 9, 0},
      {"slot 10 neither", {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {3, 3, 3, 3, 3, 3, 3, 3}, 9, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A count of 0 becomes an empty bag, so no record of zero items is made.
    SetBag(c.stones > 0 ? std::vector<std::pair<int, int>>{{kStone, c.stones}} : std::vector<std::pair<int, int>>{});
    SCGodEquipsAdvancedInfo adv;
    adv.advanced_list.assign(c.advanced.begin(), c.advanced.end());
    // The advance list goes in first because the god-cast message is what recounts the reminder.
    // In the other order the count would be made with the previous case's advance levels.
    Inject(adv);
    SCGodEquipPosGodCast cast;
    cast.tLevel.assign(c.cast.begin(), c.cast.end());
    Inject(cast);
    EXPECT_EQ(data().IsCanUpgradeShenZhu(c.slot), c.ready);
    // The god-cast message recounted the reminder.
    EXPECT_EQ(reminds().GetRemind(RemindName::GodEquipShenZhu), data().GetShenZhuRemindNum());
  }
  // Every slot with rows at its top and only slots 9 and 10 still below theirs: the dot goes out.
  EXPECT_EQ(data().GetShenZhuRemindNum(), 0);
  EXPECT_EQ(reminds().GetRemind(RemindName::GodEquipShenZhu), 0);
  EXPECT_TRUE(data().GetShenZhuMaxLevel(1));
  // Slot 9 has no rows, and that doesn't count as being at the top. A check of the top level alone
  // would therefore keep it looking upgradable, which is why readiness has to handle the missing
  // rows too.
  EXPECT_FALSE(data().GetShenZhuMaxLevel(9));
}

TEST_F(GodEquipModel, GodCastAttributesAndPercentages) {
  // Level 0: level 1's attributes at 0, the next level 1's; the percentages 10 and 20.
  ASSERT_TRUE(data().GetGodEquipGurShenZhuAttrCtg(1).has_value());
  // At level 0 there is no current row, so the first row's attributes are shown with their values
  // set to 0, which gives the window the same lines to compare: 0 now, 100 next.
  EXPECT_EQ(data().GetGodEquipGurShenZhuAttrCtg(1)->at(0).value, 0);
  EXPECT_EQ(data().GetGodEquipNextShenZhuAttrCtg(1)->at(0).value, 100);
  EXPECT_EQ(data().GetShenZhuPercentage(1), std::make_pair(10, 20));
  EXPECT_EQ(data().GetShenZhuConsumeMaterial(1).consumes.size(), 1u);
  SCGodEquipPosGodCast cast;
  // Slot 1 is sent level 10, beyond the three levels and four percentages, and reads 0 for both.
  // Slot 2 at level 3 reads the last percentage, 40, with 0 for the next.
  cast.tLevel = {10, 3};
  Inject(cast);
  EXPECT_EQ(data().GetShenZhuPercentage(1), std::make_pair(0, 0)) << "past the list";
  EXPECT_EQ(data().GetShenZhuPercentage(2), std::make_pair(40, 0));
  EXPECT_TRUE(data().GetGodEquipNextShenZhuAttrCtg(2)->empty()) << "at the top";
  EXPECT_TRUE(data().GetShenZhuConsumeMaterial(2).consumes.empty());
  EXPECT_TRUE(data().GetGodEquipGurShenZhuAttrCtg(9)->empty()) << "no rows";
  // Two kinds of nothing: slot 9 exists but has no rows and gives an empty list, while slot 11
  // doesn't exist and gives no value.
  EXPECT_FALSE(data().GetGodEquipGurShenZhuAttrCtg(11).has_value());
  EXPECT_EQ(data().GetShenZhuPercentage(9), std::make_pair(0, 0));
}

// The two lookups from position to slot agree on the slot but not on a miss: one gives -1, the
// other an empty optional. A caller that moves from one to the other has to change its check.
TEST_F(GodEquipModel, SlotsPositionsAndItemTypes) {
  struct Case {
    int position;
    int slot;
  };
  for (const Case& c : {Case{19, 1}, Case{26, 8}, Case{124, 9}, Case{125, 10}, Case{27, -1}, Case{-1, -1}}) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(GodEquipData::GetGodEquipStrengthIndexByEquipPos(c.position), c.slot);
    EXPECT_EQ(GodEquipData::GetGodEquipIndexByEquipIndex(c.position), c.slot > 0 ? std::optional<int>(c.slot) : std::nullopt);
    if (c.slot > 0) {
      EXPECT_EQ(GodEquipData::GetGodEquipIndex(c.slot), c.position);
    }
  }
  EXPECT_EQ(GodEquipData::GetGodEquipIndex(0), -1);
  EXPECT_EQ(GodEquipData::GetGodEquipIndex(11), -1);
  // Item types follow another numbering than positions: type 20 belongs to slot 1, whereas
  // position 20 is slot 2. Type 28 falls in the gap before 66 and has no slot.
  EXPECT_EQ(GodEquipData::GetGodEquipStrengthIndexByEquipType(20), 1);
  EXPECT_EQ(GodEquipData::GetGodEquipStrengthIndexByEquipType(66), 9);
  EXPECT_EQ(GodEquipData::GetGodEquipStrengthIndexByEquipType(67), 10);
  EXPECT_EQ(GodEquipData::GetGodEquipStrengthIndexByEquipType(28), -1);
  EXPECT_EQ(GodEquipData::GetNameList().size(), 10u);
  EXPECT_EQ(GodEquipData::GetGodEquipPos(std::nullopt), std::make_pair(0, 0));
  EXPECT_EQ(GodEquipData::GetGodEquipPos(12345), std::make_pair(0, 0));
  // Nothing worn: every flag false.
  EXPECT_FALSE(data().IsTakeOffAllGodEquip());
  EXPECT_EQ(data().GetTakeOffGodEquipFlag(), std::vector<bool>(10, false));
  // A record of no god position is kept but not listed.
  SCGodEquipstrengthenInfo info;
  // Position 125 is sent before 19, and the list still comes back with 19 first, so its order is
  // that of the slots and not of the message.
  info.strengthen_list = {{125, 4}, {19, 2}, {77, 9}};
  Inject(info);
  EXPECT_EQ(data().GetOneGoldCastStrength(77).strengthen_level, 9);
  const std::vector<GodCastStrengthRecord> list = data().GetGodEquipList();
  // Guards the two index reads below.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].pos, 19);
  EXPECT_EQ(list[1].pos, 125);
}

// ---------------------------------------------------------------------------------- controller

using GodEquipController = GodEquipHost;

TEST_F(GodEquipController, StrengthenInfoFlushesTheGodCastTabOnlyWhileTheWindowIsOpen) {
  std::vector<FlushEntry> log;
  // The recorder takes the window's name and keeps the flushes it gets in log. It starts out
  // closed, so the first message must leave the log empty while the event is still fired.
  RecordingView window(ViewName::GodEquip, log);
  Levels({3});
  EXPECT_EQ(strength_changes_, 1);
  EXPECT_TRUE(log.empty());
  window.open = true;
  Levels({4});
  EXPECT_EQ(strength_changes_, 2);
  // One entry after two messages: what came while the window was closed isn't flushed later.
  EXPECT_EQ(log, (std::vector<FlushEntry>{{ViewName::GodEquip, TabIndex::godequip_shenzhu, "all"}}));
  // The workshop's god-cast lookup reads the filled model through the slot's position.
  EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(1).strengthen_level, 4);
  EXPECT_EQ(EquipmentData::GetOneGoldCastStrength(2).strengthen_level, 0);
}

TEST_F(GodEquipController, AppearanceDataReachesTheWornModelUnchanged) {
  SCGodEquipAppeaShowData show;
  show.tMondelType = {5311, 5322};
  show.modelIndex = 2;
  Inject(show);
  // The worn model belongs to the equipment side, so this follows the list across two modules and
  // compares its values and their order.
  EXPECT_EQ(equip().GetCurUserMondelType(), (std::vector<int32_t>{5311, 5322}));
}

TEST_F(GodEquipController, TheRequests) {
  GodEquipCtrl::CSGodEquipStrengthenReq();
  GodEquipCtrl::CSGodEquipStrengthenReq(1, 7);
  GodEquipCtrl::CSGodEquipAdvancedReq();
  GodEquipCtrl::CSGodEquipAdvancedReq(1, 3);
  GodEquipCtrl::CSGodEquipAppeaOperReq();
  GodEquipCtrl::CSGodEquipAppeaOperReq(1, 2);
  GodEquipCtrl::CSGodEquipShenZhuUpGradeReq(4, 6);
  Step(0);
  // The four requests name their fields differently, so they are reduced to pairs and compared as
  // whole lists, which checks the number and order of the sends as well as the values.
  struct Pair {
    int a, b;
    bool operator==(const Pair&) const = default;
  };
  std::vector<Pair> strengthen, advanced, appearance, cast;
  for (const auto& m : net_.sink().Sent<CSGodEquipStrengthen>()) strengthen.push_back({m.type, m.index});
  for (const auto& m : net_.sink().Sent<CSGodEquipAdvanced>()) advanced.push_back({m.type, m.index});
  for (const auto& m : net_.sink().Sent<CSGodEquipAppeaOper>()) appearance.push_back({m.ShowFlag, m.index});
  for (const auto& m : net_.sink().Sent<CSEquipPosGodCast>()) cast.push_back({m.nOpenId, m.nPos});
  // A call without arguments still sends, with 0 in both fields.
  EXPECT_EQ(strengthen, (std::vector<Pair>{{0, 0}, {1, 7}}));
  EXPECT_EQ(advanced, (std::vector<Pair>{{0, 0}, {1, 3}}));
  EXPECT_EQ(appearance, (std::vector<Pair>{{0, 0}, {1, 2}}));
  EXPECT_EQ(cast, (std::vector<Pair>{{4, 6}}));
}

// ---------------------------------------------------------------------------------- window

using GodCastTab = GodEquipHost;

TEST_F(GodCastTab, OpensAtSlotOneWithTenCellsAndTheStrengthenButtonSendsTheSlot) {
  SetBag({{kStone, 5}});
  Levels({0, 2, 7});
  Open();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::godequip_shenzhu);
  EXPECT_EQ(ctrl_->GetShowIndex(), TabIndex::godequip_shenzhu);
  ASSERT_EQ(tab().god_cast_cells.size(), 10u);
  // The picture number doesn't follow the slot: after slot 4's 3, slot 5 uses 7 and slot 6 uses 6,
  // then slots 7 to 10 use 9 to 12.
  const int res_ids[] = {0, 1, 2, 3, 7, 6, 9, 10, 11, 12};
  for (int s = 1; s <= 10; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(Cell(s)->picture()->getTexturePath(), ResPath::GetFCommon("equip_cell_" + std::to_string(res_ids[s - 1])));
    EXPECT_EQ(Cell(s)->IsSelect(), s == 1);
  }
  EXPECT_EQ(LevelText(Cell(3)), "+ 7");
  EXPECT_EQ(tab().god_cast_slot, 1);
  // The first drawing puts level 0 on the selected slot and must not be taken for a level change.
  EXPECT_EQ(LevelEffects(), 0);
  // The strengthen button, the total attributes and the rules.
  Select(3);
  TapNode(W("btn_streng"));
  const auto sent = net_.sink().SentLast<CSGodEquipStrengthen>();
  ASSERT_TRUE(sent.has_value());
  EXPECT_EQ(sent->type, 1);
  // The request carries the slot number 3, not that slot's equip position, 21.
  EXPECT_EQ(sent->index, 3);
  std::vector<FlushEntry> log;
  // The recorder answers for the rule window's name, so the page asked for can be read without
  // building that window.
  RuleRecorder rules(ViewName::RoleRule, log);
  TapNode(W("btn_total_attr"));
  Step(0);
  EXPECT_EQ(rules.page, RoleRuleTipsView::GodCast);
  TapNode(W("btn_explain"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "神铸说明");
}

// The effect needs two things at once: the selected slot stays the same and its level differs from
// the one last drawn. The steps below change one of them at a time, hiding old effects in between
// so that each count starts at 0.
TEST_F(GodCastTab, TheLevelEffectPlaysOnlyWhenTheSelectedSlotsLevelMoves) {
  Levels({0, 0, 5});
  Open();
  Select(3);
  ForgetEffects();
  Levels({0, 1, 5});  // another slot
  EXPECT_EQ(LevelText(Cell(2)), "+ 1");
  EXPECT_EQ(LevelEffects(), 0);
  Levels({0, 1, 6});  // the selected one
  EXPECT_EQ(LevelText(Cell(3)), "+ 6");
  // The selected slot's level is drawn twice, in its own cell and in the large current cell, and
  // both must follow the message.
  EXPECT_EQ(LevelText(tab().cur_god_cast_cell.get()), "+ 6");
  EXPECT_EQ(LevelEffects(), 1);
  ForgetEffects();
  // Going to slot 1 and back changes the level on show from 6 to 0 and to 6 again, though no
  // slot's level moved.
  Select(1);
  Select(3);
  EXPECT_EQ(LevelEffects(), 0) << "picking another slot and back";
  // Two infos in one frame redraw once, at the deferred flush.
  SCGodEquipstrengthenInfo a, b;
  a.strengthen_list = {{kPositions[2], 7}};
  b.strengthen_list = {{kPositions[2], 8}};
  // These go to the sink directly because Inject would run frames between them. The level passes 7
  // on its way to 8, and one effect, not two, shows that both were drawn in a single flush.
  net_.sink().Inject(a);
  net_.sink().Inject(b);
  Step(0);
  Step(0);
  EXPECT_EQ(LevelText(Cell(3)), "+ 8");
  EXPECT_EQ(LevelEffects(), 1);
}

// Stars run in groups of ten levels, each with its own pictures, and a full group stays full:
// level 10 shows ten lit stars, level 11 one of the next kind, level 35 five lit. The attribute
// texts follow the table, so level 35 reads 10 * 35 = 350 life and 2 * 35 = 70 defence.
TEST_F(GodCastTab, StarsAttributesAndButtonFollowTheSelectedLevel) {
  struct Case {
    int slot;
    int level;
    std::vector<std::string> stars;
    std::string now;
    int next_rows;
    std::string next_text;
    bool enabled;
  };
  const Case cases[] = {
      {1, 0, Stars(0, "img_star_3", "img_star_4"), "生命：0物防下限：0", 2, "", true},
      {1, 10, Stars(10, "img_star_3", "img_star_4"), "生命：100物防下限：20", 2, "", true},
      {1, 11, Stars(1, "img_yue_1", "img_yue_2"), "生命：110物防下限：22", 2, "", true},
      {1, 35, Stars(5, "img_yang_1", "img_yang_2"), "生命：350物防下限：70", 2, "", true},
      {2, 3, Stars(3, "img_star_3", "img_star_4"), "生命：30物防下限：6", 0, "已达到最高等级", false},
  };
  SetBag({{kStone, 99}});
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " at " + std::to_string(c.level));
    std::vector<int> levels(10, 0);
    // All other slots stay at 0, so a wrong slot read by the window would show up as level 0 texts
    // and no lit stars.
    levels[static_cast<size_t>(c.slot - 1)] = c.level;
    Levels(levels);
    Select(c.slot);
    EXPECT_EQ(StarPictures(), c.stars);
    EXPECT_EQ(Plain(W("rich_cur_attr")), c.now);
    // The next level's attributes are list rows while there is a next level. At the top, slot 2's
    // level 3, the list is empty and the text beside it takes over.
    EXPECT_EQ(tab().next_attr_list->GetCount(), c.next_rows);
    EXPECT_EQ(Plain(W("rich_next_attr")), c.next_text);
    EXPECT_EQ(ButtonEnabled(), c.enabled);
  }
  // The top slot kept the materials the previous slot showed.
  EXPECT_EQ(tab().material_cells[0]->GetCellItem().item_id, kStone);
}

TEST_F(GodCastTab, TheMaterialsOfTheNextLevel) {
  // Two stones are set against a need of three: slots 1 and 3 are at level 2, and level 3 costs 3
  // stones, hence "2/3" below.
  SetBag({{kStone, 2}});
  Levels({2, 0, 2, 0});
  Open();
  Node* button = W("btn_streng");
  Node* text1 = W("rich_need_material_1");
  ASSERT_NE(button, nullptr);
  ASSERT_NE(text1, nullptr);
  // One material: its cell and text by the button, the second hidden; short in the bag.
  EXPECT_EQ(Plain(text1), ItemData::Config(kStone)->name + " 2/3");
  EXPECT_EQ(tab().material_cells[0]->GetCellItem().item_id, kStone);
  // A lone material is placed relative to the button, which moves both its cell and its text away
  // from their layout places. Showing two materials later has to put them back.
  EXPECT_EQ(tab().material_cells[0]->GetView()->getPosition().x, button->getPosition().x - 50);
  EXPECT_EQ(text1->getPosition().x, button->getPosition().x - 30);
  EXPECT_FALSE(tab().material_cells[1]->GetView()->isVisible());
  EXPECT_FALSE(W("rich_need_material_2")->isVisible());
  // Being short of stones doesn't disable the button; of the cases tested here, reaching the top
  // level does.
  EXPECT_TRUE(ButtonEnabled());
  // Two materials: both cells and texts.
  Select(3);
  EXPECT_EQ(Plain(text1), ItemData::Config(kStone)->name + " 2/3");
  EXPECT_EQ(tab().material_cells[1]->GetCellItem().item_id, kSecond);
  EXPECT_TRUE(tab().material_cells[1]->GetView()->isVisible());
  EXPECT_EQ(Plain(W("rich_need_material_2")), ItemData::Config(kSecond)->name + " 0/1");
  EXPECT_NE(text1->getPosition().x, button->getPosition().x - 30) << "back at its layout place";
  // A material without config stops the material redraw: the tab keeps its state.
  Select(4);
  // These are slot 3's materials, still on show: slot 4's cost names an item whose config can't be
  // found, and the redraw stops before it touches the cells, texts or button.
  EXPECT_EQ(Plain(text1), ItemData::Config(kStone)->name + " 2/3");
  EXPECT_EQ(tab().material_cells[1]->GetCellItem().item_id, kSecond);
  EXPECT_TRUE(ButtonEnabled());
  EXPECT_EQ(LevelText(tab().cur_god_cast_cell.get()), "+ 0") << "the steps before the materials ran";
}

TEST_F(GodCastTab, AReopenedWindowStartsAtSlotOneWithoutTheEffect) {
  Levels({1, 2, 3});
  Open();
  Select(3);
  Close();
  // Closing alone keeps the loaded tab for kReleaseDelay. The extra 0.1 takes the clock past it,
  // so the next open builds the cells anew.
  Advance(XuiBaseView::kReleaseDelay + 0.1);
  ASSERT_TRUE(tab().god_cast_cells.empty()) << "released";
  Levels({1, 2, 4});
  Open();
  EXPECT_EQ(tab().god_cast_slot, 1);
  EXPECT_TRUE(Cell(1)->IsSelect());
  EXPECT_EQ(LevelText(Cell(3)), "+ 4");
  // Slot 3 went from 3 to 4 while no window existed. The new one reads 4 from the model, and the
  // level and slot remembered from before the release must not set off the effect.
  EXPECT_EQ(LevelEffects(), 0);
}

TEST_F(GodCastTab, ShowingATabEmptiesTheSharedDecomposeSelection) {
  Open();
  // The record is put straight into the workshop's model, as another screen sharing that model
  // could leave it, so no decompose tab is needed beforehand.
  DecomposeRecord r;
  r.item_id = kStone;
  r.series = 900;
  r.num = 1;
  workshop_->SetComposeEquipemnt(r);
  ASSERT_FALSE(workshop_->GetComposeEquipemnt().empty());
  // The window is already open on the god-cast tab, so this is a change of tab, and that change is
  // what clears the selection.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodEquip, TabIndex::godequip_decompose));
  ASSERT_TRUE(RunUntil([&] { return view().GetShowIndex() == TabIndex::godequip_decompose; }, 5));
  Step(0);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::godequip_decompose);
  EXPECT_TRUE(workshop_->GetComposeEquipemnt().empty());
}

// ---------------------------------------------------------------------------------- decompose tab

// The decompose tab over the workshop's shared model and controller: god piece 2416 gives 2 to 5
// stones, 2417 exactly 3 bracelets; military piece 7540 has a row of the military kind only.
class GodDecomposeTab : public GodEquipHost {
 protected:
  static constexpr int kNine = 2416, kTen = 2417, kMilitary = 7540;
  GodDecomposeTab() {
    auto table = std::make_shared<DecomposeItemTable>();
    DecomposeAward range;
    range.id = kStone;
    range.minCount = 2;
    range.maxCount = 5;
    DecomposeAward fixed;
    fixed.id = kSecond;
    fixed.minCount = fixed.maxCount = 3;
    table->GodEquipItemDecomposeCfg[kNine] = DecomposeAwardRow{{range}};
    table->GodEquipItemDecomposeCfg[kTen] = DecomposeAwardRow{{fixed}};
    // The military piece sits in its own map and not among the god pieces, so the kind of the
    // current filter decides whether it is listed.
    table->MilitatyDecomposeCfg[kMilitary] = {fixed};
    // The previous decompose table is kept and put back by the destructor, so tests that run later
    // find what was there before.
    saved_ = DecomposeItemConfig;
    DecomposeItemConfig = table;
    // Works on a copy of the fixture's current item tables, so the items already there keep their
    // configs beside the three added pieces.
    BagHost::Tables items = BagHost::Current();
    items.items[kNine] = Row(kNine, ItemType::itGodEquipNine, "九品神装", 4);
    items.items[kTen] = Row(kTen, ItemType::itGodEquipTen, "十品神装", 5);
    items.items[kMilitary] = Row(kMilitary, ItemType::itMilitaryTail, "军魂", 3);
    BagHost::InstallTables(std::move(items));
    shop_ = std::make_unique<EquipmentCtrl>();
  }
  ~GodDecomposeTab() override {
    // This destructor runs before the base class's, so the workshop controller is gone before the
    // base destroys the model it works on.
    shop_.reset();
    DecomposeItemConfig = saved_;
  }
  // The bag: these items, one record each, series 800 on in cells 0, 1, ...
  void BagOf(const std::vector<int>& ids) {
    std::vector<ItemRecord> list;
    for (size_t k = 0; k < ids.size(); ++k)
      list.push_back(Rec(ids[k], 1, 0, 800 + static_cast<int64_t>(k), static_cast<int>(k)));
    // Replaces the whole bag, so a test can call this again with other items without clearing
    // first.
    items().SetDataList(list);
    RunFrames(2);
  }
  void OpenDecompose() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodEquip, TabIndex::godequip_decompose));
    // Waits for the screen object as well as the tab index, because the tests use screen()
    // unchecked afterwards.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(TabIndex::godequip_decompose) && screen(); }, 5));
    Step(0);
    Step(0);
  }
  DecomposeScreen* screen() { return view().GetDecomposeScreen(); }
  // Puts the first n candidates into the selection as the item tip does, and redraws.
  void Choose(int n) {
    // The candidates are copied before the loop because choosing a piece takes it out of them;
    // reading the list again at each step would skip pieces. When fewer than n are there, all of
    // them are chosen.
    const std::vector<DecomposeRecord> c = workshop_->GetCanComposeEquipByBag();
    for (int k = 0; k < n && k < static_cast<int>(c.size()); ++k) workshop_->SetComposeEquipemnt(c[static_cast<size_t>(k)]);
    view().Flush(TabIndex::godequip_decompose, "all", ViewValue());
    RunFrames(2);
  }
  static int Filled(BaseGrid* grid) {
    int n = 0;
    for (int k = 0; k < grid->GetCellCount(); ++k) n += grid->GetCell(k)->HasData();
    return n;
  }
  // Gives the number texts of the filled cells in grid order. Empty cells are left out, so the
  // list's length is the number of materials shown.
  std::vector<std::string> Labels() {
    std::vector<std::string> out;
    BaseGrid* g = screen()->GetMaterials();
    for (int k = 0; k < g->GetCellCount(); ++k) {
      auto* m = dynamic_cast<DecomposeMaterialsReader2*>(g->GetCell(k));
      if (m && m->HasData()) out.push_back(m->GetNumLabel()->getString());
    }
    return out;
  }
  // Reads the last request. The result is empty both when nothing was sent and when an empty list
  // was sent, so a test that cares must check the number of requests too.
  std::vector<int64_t> SentSeries() {
    const auto sent = net_.sink().Sent<CSEquipDecompose>();
    std::vector<int64_t> out;
    if (!sent.empty())
      for (const auto& r : sent.back().tDecomposeList) out.push_back(r.series);
    return out;
  }

  std::shared_ptr<const DecomposeItemTable> saved_;
  std::unique_ptr<EquipmentCtrl> shop_;
};

TEST_F(GodDecomposeTab, TheTabListsGodPiecesAndEveryVisitStartsEmpty) {
  BagOf({kNine, kTen, kStone});
  OpenDecompose();
  BaseGrid* bag = screen()->GetBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetCellCount(), EquipmentData::Max_DECOMPOSE_BAG_COUNT);
  EXPECT_EQ(bag->GetGridName(), EquipmentData::GRID_TYPE_DECOMPOSE_EQUIP);
  EXPECT_EQ(screen()->GetChosen()->GetCellCount(), EquipmentData::Max_DECOMPOSE_COUNT);
  EXPECT_EQ(screen()->GetMaterials()->GetCellCount(), 5);
  EXPECT_EQ(workshop_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::ArtifactEquip));
  EXPECT_EQ(workshop_->GetIndexPage(), 1);
  EXPECT_EQ(Filled(bag), 2) << "the stone is no god piece";
  // Both drop-down entries take the god pieces, and each choice empties the selection.
  for (int entry : {1, 2}) {
    // Chooses a piece first, so that the empty selection after the drop-down can be put down to
    // the choice of the entry. The bag going back to 2 shows that the piece became a candidate
    // again.
    Choose(1);
    ASSERT_EQ(Filled(screen()->GetChosen()), 1) << entry;
    view().OnSelectDownBoxList(entry);
    EXPECT_EQ(workshop_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::ArtifactEquip)) << entry;
    EXPECT_EQ(Filled(screen()->GetChosen()), 0) << entry;
    EXPECT_EQ(Filled(bag), 2) << entry;
  }
  // Chosen on this visit, then another tab and back: empty again.
  Choose(2);
  // Both pieces have moved from the bag grid to the chosen grid, so the 2 at the end proves that
  // the selection was given back.
  ASSERT_EQ(Filled(bag), 0);
  ViewManager::Instance->Open(ViewName::GodEquip, TabIndex::godequip_shenzhu);
  RunFrames(2);
  OpenDecompose();
  EXPECT_TRUE(workshop_->GetComposeEquipemnt().empty());
  EXPECT_EQ(Filled(screen()->GetChosen()), 0);
  EXPECT_EQ(Filled(bag), 2);
}

TEST_F(GodDecomposeTab, ThePreviewJoinsARangeWithADash) {
  struct Case {
    std::vector<int> bag;
    std::vector<std::string> labels;
  };
  // Amounts of the same material are added end by end: two pieces of 2 to 5 give 2 + 2 = 4 and 5 +
  // 5 = 10, hence "4-10". Equal ends, as with 3 to 3, are shown as one number without a dash.
  const std::vector<Case> cases = {{{kNine}, {"2-5"}}, {{kTen}, {"3"}}, {{kNine, kNine}, {"4-10"}}};
  OpenDecompose();
  for (const Case& c : cases) {
    BagOf(c.bag);
    // Picking an entry empties the selection of the previous case before this one chooses from the
    // new bag.
    view().OnSelectDownBoxList(1);
    Choose(static_cast<int>(c.bag.size()));
    EXPECT_EQ(Labels(), c.labels) << c.labels.front();
  }
  auto* cell = dynamic_cast<DecomposeMaterialsReader2*>(screen()->GetMaterials()->GetCell(0));
  ASSERT_TRUE(cell && cell->GetNumLabel());
  EXPECT_FLOAT_EQ(cell->GetNumLabel()->getPosition().x, -8);
  EXPECT_FLOAT_EQ(cell->GetNumLabel()->getPosition().y, 2);
  EXPECT_EQ(cell->GetNumLabel()->getLocalZOrder(), 999);
}

TEST_F(GodDecomposeTab, AnotherScreensFilterHoldsUntilAnEntryIsChosen) {
  BagOf({kNine, kMilitary});
  OpenDecompose();
  ASSERT_EQ(Filled(screen()->GetBag()), 1);
  view().Close();
  RunFrames(2);
  // The military window's tab, say, while this one waits for its release.
  workshop_->SetSeclectDecomposeType(EQUIP_DECOMPOSE_TYPE::MILITARY_EQ);
  OpenDecompose();
  // The count is 1 under either filter, so it can't tell which one is in force. The item id read
  // below does.
  EXPECT_EQ(Filled(screen()->GetBag()), 1);
  ASSERT_TRUE(screen()->GetBag()->GetCell(0)->HasData());
  EXPECT_EQ(dynamic_cast<BaseCell*>(screen()->GetBag()->GetCell(0))->GetCellItem().item_id, kMilitary) << "the drop-down is not built again";
  view().OnSelectDownBoxList(2);
  EXPECT_EQ(dynamic_cast<BaseCell*>(screen()->GetBag()->GetCell(0))->GetCellItem().item_id, kNine);
}

TEST_F(GodDecomposeTab, TheButtonsAndTheCells) {
  std::vector<int> twelve(12, kNine);
  BagOf(twelve);
  OpenDecompose();
  // Nothing chosen: the request goes out with an empty list.
  net_.sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_decompose")));
  // Checks that a request went out at all, since SentSeries is empty without one too.
  ASSERT_EQ(net_.sink().Sent<CSEquipDecompose>().size(), 1u);
  EXPECT_TRUE(SentSeries().empty());
  // Ten chosen (the workshop's one-key fill leaves out pieces better than the worn ones): the
  // one-key button adds nothing more.
  Choose(10);
  ASSERT_EQ(workshop_->GetComposeEquipemnt().size(), 10u);
  // A copy, taken before the buttons are pressed, so the request is compared with the selection as
  // it stood. It is keyed by slot, which makes its first entry the one the request must start
  // with.
  const auto chosen = workshop_->GetComposeEquipemnt();
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_onekey_decompose")));
  RunFrames(2);
  EXPECT_EQ(workshop_->GetComposeEquipemnt().size(), 10u);
  EXPECT_EQ(Filled(screen()->GetChosen()), 10);
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_decompose")));
  // Ten of the twelve pieces go out; the other two weren't chosen and stay out of the request.
  EXPECT_EQ(SentSeries().size(), 10u);
  EXPECT_EQ(SentSeries().front(), chosen.begin()->second.series) << "in slot order";
  // A candidate's click opens the put-in tip, a chosen record's the take-out tip.
  ItemTipService& tips = *ItemTipService::Instance;
  DecomposeScreen::OpenPutIn(screen()->GetBag()->GetCell(0), CLICK_TYPE::DOUBLE);
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_DECOMPOSE_PUTIN);
  EXPECT_TRUE(tips.GetLastIsDoubleClick());
  DecomposeScreen::OpenTakeOut(screen()->GetChosen()->GetCell(0), CLICK_TYPE::SINGLE);
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_DECOMPOSE_PUSH);
  EXPECT_FALSE(tips.GetLastIsDoubleClick());
  // The filled cell and the null one are both tried after this count, and it may rise by one only:
  // the filled cell's tip.
  const int opened = tips.GetOpenCount();
  DecomposeScreen::OpenTakeOut(screen()->GetChosen()->GetCell(0), CLICK_TYPE::SINGLE);
  DecomposeScreen::OpenPutIn(nullptr, CLICK_TYPE::DOUBLE);
  EXPECT_EQ(tips.GetOpenCount(), opened + 1) << "an empty cell opens nothing";
  // The rules.
  view().OnClickOpenDecomposeTip();
  // Compares with the language table's own entry, so a change of wording there doesn't break the
  // test.
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("GodEquip", "DecomposeTips"));
}

}  // namespace

// The imbue tab's transformation line: the model's lookups, counts and state report through the
// controller, and the panel on the headless stage (the real controller makes the window, the
// shipped layouts build it, a table of our own gives the levels, requests go to a message sink).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/server/yu_ling_equip_table.h"
#include "config/server/yu_ling_hua_shen_table.h"
#include "equipment_host.h"
#include "game/common/color_tables.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/huashen_render.h"
#include "game/other/other_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"

namespace {

// Checks the transformation line in two layers: first the model's lookups, totals and reminder
// count, then the panel drawn from that model. The HuaShen fixture installs two small tables whose
// values follow simple formulas, so each expected number can be worked out by hand. Tests change
// the model, bag or role through the fixture's helpers, call Redraw when the window is already
// open, and then read widgets or the requests caught by the sink. The model and controller are
// shared by all cases of one test, so a case must set every input it depends on.
constexpr int kStone = EquipmentHost::kSoulItem;
constexpr int kOpenDay = 3;
constexpr double kDay = 86400;

// Six positions of ten levels: level l of position p gives life 100 l (and attack 10 p) and
// costs l stones; levels 6 to 10 ask l - 3 active imbue positions. Suit rows for levels 1 to 10.
YuLingHuaShenTable HuaShenTable() {
  YuLingHuaShenTable t;
  t.openDay = kOpenDay;
  for (int p = 1; p <= 6; ++p) {
    std::vector<AttrList> attrs;
    std::vector<HuaShenUpgradeRow> costs;
    for (int lv = 1; lv <= 10; ++lv) {
      // Rows are stored from index 0, so level lv sits at lv - 1. Position 2 at level 5 gives 500
      // of type 5 and 20 of type 9.
      attrs.push_back({AttrEntry{5, 100 * lv, {}}, AttrEntry{9, 10 * p, {}}});
      // The second value is the number of active imbue positions asked: 0 up to level 5, then 3
      // for level 6 and 7 for level 10.
      costs.push_back({{{kStone, lv}}, lv <= 5 ? 0 : lv - 3});
    }
    // A stray eleventh cost row of the last position, which no level reaches; position 3's
    // first row names no material.
    if (p == 6) costs.push_back({{{kStone, 1}}, 0});
    // Index 0 is the step from level 0 to 1, so position 3 has nothing to pay with at its very
    // first level-up.
    if (p == 3) costs[0].consumes.clear();
    t.levelConfig.push_back(attrs);
    t.upgradeConfig.push_back(costs);
  }
  for (int s = 1; s <= 10; ++s) t.suitConfig.push_back({s, {AttrEntry{5, 1000 * s, {}}}});
  return t;
}

// Imbue positions of one level costing one stone; the shipped cell effects.
YuLingEquipTable ImbueTable() {
  YuLingEquipTable t;
  t.openlevel = {6, 80};
  t.CellEffectId = {46, 45, 44};
  for (int slot = 0; slot <= 10; ++slot) {
    // Slot 4 gets an empty list instead of being skipped, which keeps slots 5 to 10 at their own
    // index.
    t.YuLingEquipAttrCfg.push_back(slot == 4 ? std::vector<AttrList>{} : std::vector<AttrList>{{AttrEntry{9, 5, {}}}});
    t.YuLingEquipconsumes.push_back(slot == 4 ? std::vector<YuLingLevelCost>{}
                                              : std::vector<YuLingLevelCost>{{ConsumeEntry{0, kStone, 1, {}}}});
  }
  return t;
}

// Turns slot-to-level pairs into the record map the model takes; the slot is both the key and a
// field of the record.
std::map<int, EQUIP_STRENGTHEN_INFO> Records(const std::map<int, int>& levels) {
  std::map<int, EQUIP_STRENGTHEN_INFO> out;
  for (const auto& [slot, level] : levels) out[slot] = {slot, 0, level};
  return out;
}

// Joins the text of all elements and drops their colours. A null node or one that is not rich text
// gives an empty string.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

// Fixture that owns the model and the real controller, starting on the open day with circle 10 and
// level 85.
class HuaShen : public EquipmentHost {
 protected:
  HuaShen() {
    net_.Connect();
    Step(0);
    DropSysMsgService();
    sys_msg_ = std::make_unique<SysMsgCtrl>();
    other_ = std::make_unique<OtherCtrl>();
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
    role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 85);
    SetOpenDay(kOpenDay);
  }
  ~HuaShen() override {
    // Reverse of the creation order, so the controller goes before the model it works on.
    ctrl_.reset();
    model_.reset();
    other_.reset();
    sys_msg_.reset();
  }
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    // Whole days already passed plus ten seconds: day 3 puts the opening two days and ten seconds
    // back. The margin keeps the time off the day boundary.
    OtherData::Instance->SetOpenServerTime(now - (day - 1) * kDay - 10);
    ASSERT_EQ(OtherData::Instance->GetOpenServerDays(), day);
  }
  void Stones(int held) {
    // Replaces the whole bag. Zero gives an empty bag, not a record with count 0.
    items().SetDataList(held > 0 ? std::vector<ItemRecord>{Rec(kStone, held, 0, 1)} : std::vector<ItemRecord>{});
  }
  // Replaces the levels of all positions and sets the stored appearance pair to zero.
  void State(const std::map<int, int>& levels) { model_->SetHuaShenLv({Records(levels), 0, 0}); }
  // The imbue positions 0 .. n - 1 at level 1.
  void ActiveImbue(int n) {
    std::map<int, int> levels;
    for (int slot = 0; slot < n; ++slot) levels[slot] = 1;
    model_->SetYuLingList(Records(levels));
  }
  void Appearance(int suit, int flag) {
    // The suit level goes into the bits from 16 up and the flag into the low ones, so suit 3 with
    // flag 1 is 196609.
    role().SetAttr(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL, (int64_t{suit} << 16) | flag);
    Step(0);
  }

  EquipmentView& view() { return *ctrl_->GetView(); }
  EquipmentView::HuaShenPanel& panel() { return view().huashen_; }
  Node* W(const std::string& name) { return view().GetWidget("layout_yuling_tab." + name); }
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_yuling));
    // The tab's widgets can be looked up only once its index is loaded, so wait for that before
    // W() is used.
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
  }
  // Open at the imbue tab and join the transformation page.
  void OpenPage() {
    Open();
    TapNode(W("btn_huashen_jon"));
    Step(0);
    ASSERT_TRUE(W("layout_huashen")->isVisible());
  }
  void Redraw() {
    // Model changes made while the window is open are checked after this full flush of the imbue
    // tab.
    view().Flush(TabIndex::equipment_yuling, "all");
    Step(0);
  }
  bool LevelUpEnabled() {
    auto* b = dynamic_cast<Widget*>(W("btn_hs_streng"));
    return b && b->isEnabled();
  }
  // Holds every such request since the start of the test, so the expected sizes below grow from
  // step to step.
  std::vector<CSEquipHuaShen> Sent() const { return net_.sink().Sent<CSEquipHuaShen>(); }
  AnimateSprite* Figure() {
    // Null when the panel has no role widget or the widget no model yet; callers check before
    // using it.
    ModelAnimate* m = panel().role_info_widget ? panel().role_info_widget->GetHuaShen() : nullptr;
    return m ? m->GetAnimNode() : nullptr;
  }

  // Member initialisers run before the constructor body, so both tables are in place before the
  // model and controller are made, and they outlast both.
  ScopedTable<decltype(YuLingHuaShenConfig), YuLingHuaShenTable> huashen_table_{YuLingHuaShenConfig, HuaShenTable()};
  ScopedTable<decltype(YuLingEquipConfig), YuLingEquipTable> imbue_table_{YuLingEquipConfig, ImbueTable()};
  SinkNet net_;
  std::unique_ptr<SysMsgCtrl> sys_msg_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- model

TEST_F(HuaShen, LookupsOutsideTheRowsGiveNothing) {
  struct Case {
    // From suit 1 to 10 the effect is 208 plus the suit. Suit 11 stays at 218, and zero or less
    // gives 0.
    int suit, effect;
  } effects[] = {{-1, 0}, {0, 0}, {1, 209}, {3, 211}, {10, 218}, {11, 218}};
  for (const Case& c : effects) EXPECT_EQ(EquipmentData::GetShenHuaEffId(c.suit), c.effect) << c.suit;
  struct Row {
    int position, level;
    bool attrs, cost;
  } rows[] = {{1, 1, true, true}, {6, 10, true, true}, {0, 1, false, false}, {1, 0, false, false},
              {1, 11, false, false}, {7, 1, false, false}, {-1, 1, false, false}};
  for (const Row& r : rows) {
    EXPECT_EQ(EquipmentData::GetHuaShenAttrCfg(r.position, r.level) != nullptr, r.attrs) << r.position << " " << r.level;
    EXPECT_EQ(EquipmentData::GetHuaShenEqConsume(r.position, r.level) != nullptr, r.cost) << r.position << " " << r.level;
  }
  // Level 7 asks 7 - 3 = 4 active positions.
  EXPECT_EQ(EquipmentData::GetHuaShenEqConsume(2, 7)->cond, 4);
  EXPECT_EQ(EquipmentData::GetSuitConfigAttr(10)->attrs.at(0).value, 10000);
  EXPECT_EQ(EquipmentData::GetSuitConfigAttr(11), nullptr);
}

TEST_F(HuaShen, StateTotalsAndSuitCounts) {
  // A position without a record still comes back with its own number filled in, at level 0.
  EXPECT_EQ(model_->GetHuaShenLv(4).slot, 4);
  EXPECT_EQ(model_->GetHuaShenLv(4).strengthen_level, 0);
  EXPECT_EQ(model_->GetHuaShenSuitLevel(), 0) << "no state";
  model_->SetHuaShenLv({Records({{1, 3}, {2, 5}, {3, 0}}), 2, 1});
  EXPECT_EQ(model_->GetHuaShenLv(2).strengthen_level, 5);
  // Levels 3, 5 and 0, with positions 4 to 6 absent, do not make a suit.
  EXPECT_EQ(model_->GetHuaShenSuitLevel(), 0);
  // Counts positions at the level or above: 3 and 5 qualify, 0 does not.
  EXPECT_EQ(model_->GetSuitNumByLevel(3), 2);
  EXPECT_EQ(model_->GetCarryIndex(), (std::pair<int, int>{1, 2})) << "the stored pair";
  // The low byte gives 3 and the bits from 16 up give 7; the bit set at 8 shows up in neither.
  EXPECT_EQ(model_->GetCarryIndex((int64_t{7} << 16) | (1 << 8) | 3), (std::pair<int, int>{3, 7}));
  // Level 3 of position 1 and level 5 of position 2, summed by type; position 3 adds nothing.
  const AttrListF total = model_->GetHuaShenTotalAttr();
  ASSERT_EQ(total.size(), 2u);
  EXPECT_EQ(total[0].type, 5);
  // Life is 300 + 500; the attack below is 10 + 20, as it depends on the position and not the
  // level.
  EXPECT_EQ(total[0].value, 800);
  EXPECT_EQ(total[1].value, 30);
}

TEST_F(HuaShen, TheReminderCountsTheFirstPositionThatCanRise) {
  struct Case {
    const char* what;
    int day;
    std::map<int, int> levels;
    // The count looks at the cost of the next level: from level 2 it takes 3 stones, so 2 are too
    // few, and from level 5 it takes 6 stones and 3 active imbue positions.
    int stones, active_imbue, want;
  } cases[] = {
      {"no state", kOpenDay, {}, 10, 0, 0},
      {"before the open day, material enough", kOpenDay - 1, {{1, 0}}, 10, 0, 0},
      {"the material covers level 1", kOpenDay, {{1, 0}}, 1, 0, 1},
      {"too few stones", kOpenDay, {{1, 2}}, 2, 0, 0},
      {"a level-10 position never counts, even with a row past it", kOpenDay, {{6, 10}}, 99, 10, 0},
      {"level 6 asks 3 active imbue positions", kOpenDay, {{1, 5}}, 99, 2, 0},
      {"with 3 it counts", kOpenDay, {{1, 5}}, 99, 3, 1},
      {"a later position counts", kOpenDay, {{1, 10}, {2, 0}}, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Day, levels, stones and imbue positions are all set again, since the previous case's values
    // would otherwise remain.
    SetOpenDay(c.day);
    State(c.levels);
    Stones(c.stones);
    ActiveImbue(c.active_imbue);
    EXPECT_EQ(model_->GetHuaShenRemindNum(), c.want);
  }
  // The imbue reminder adds it: an imbue position whose stone is held, and a transformation one.
  SetOpenDay(kOpenDay);
  State({{1, 0}});
  Stones(5);
  model_->SetYuLingList(Records({{0, 0}}));
  EXPECT_EQ(model_->GetYuLingRemindNum(), 2);
}

TEST_F(HuaShen, TheStateReportKeepsSixPositionsOfOneToSix) {
  SCEquipHuaShenInfo info;
  // Positions 0 and 7 are out of range and do not use up the six places. Positions 1 to 6 fill
  // them, so the second record for position 6 comes too late to change its level.
  info.tLevelList = {{0, 4, 0}, {1, 2, 0}, {7, 9, 0}, {2, 3, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}, {6, 1, 0}, {6, 5, 0}};
  info.level = 1;
  info.flag = 1;
  net_.sink().Inject(info);
  Step(0);
  const auto& list = model_->GetHuaShenList();
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list.at(1).strengthen_level, 2);
  EXPECT_EQ(list.at(6).strengthen_level, 1) << "records past the sixth are dropped";
  EXPECT_EQ(list.count(0) + list.count(7), 0u);
  // The pair reads flag first, then suit level.
  EXPECT_EQ(model_->GetCarryIndex(), (std::pair<int, int>{1, 1}));
}

// ---------------------------------------------------------------------------------- panel

TEST_F(HuaShen, BeforeTheOpenDayTheJoinButtonAndItsDotAreHidden) {
  Stones(10);
  State({{1, 0}});
  // Stones and state would allow a rise, so only the day can hide the button and its dot.
  SetOpenDay(kOpenDay - 1);
  Open();
  EXPECT_FALSE(W("btn_huashen_jon")->isVisible());
  EXPECT_FALSE(W("img_huashen_remind")->isVisible());
  EXPECT_EQ(model_->GetHuaShenRemindNum(), 0);
  // The day changes with the window already open, so the redraw alone must bring both back.
  SetOpenDay(kOpenDay);
  Redraw();
  EXPECT_TRUE(W("btn_huashen_jon")->isVisible());
  EXPECT_TRUE(W("img_huashen_remind")->isVisible());
  // Join and back swap the two pages.
  EXPECT_FALSE(W("layout_huashen")->isVisible());
  TapNode(W("btn_huashen_jon"));
  EXPECT_TRUE(W("layout_huashen")->isVisible());
  EXPECT_FALSE(W("layout_yuling")->isVisible());
  TapNode(W("btn_huashen_back"));
  EXPECT_FALSE(W("layout_huashen")->isVisible());
  EXPECT_TRUE(W("layout_yuling")->isVisible());
}

TEST_F(HuaShen, WithoutStateEveryPositionShowsLevelZeroAndLevelOne) {
  Stones(1);
  OpenPage();
  ASSERT_EQ(panel().huashen_cells.size(), 6u);
  // Indexed by position - 1. The picture numbers skip 4 and 6, so positions 5 and 6 use 5 and 7.
  const char* pictures[] = {"0", "1", "2", "3", "5", "7"};
  for (const auto& [p, cell] : panel().huashen_cells) {
    EXPECT_EQ(Plain(panel().captions.at(p).get()), "lv0") << p;
    EXPECT_FALSE(cell->cell_effect()->isVisible()) << p;
    EXPECT_EQ(cell->picture()->getTexturePath(), "res/xui/f_common/equip_cell_" + std::string(pictures[p - 1]) + ".png");
  }
  EXPECT_TRUE(panel().huashen_cells.at(1)->IsSelect());
  // The current column: level 1 at zero in the names' and values' colours; the next: level 1.
  ASSERT_EQ(panel().hua_sheng_cur_attr_list->GetCount(), 2);
  // List items count from 1; item 1 is life, the first attribute in the table row.
  BaseRender* cur = panel().hua_sheng_cur_attr_list->GetItemAt(1);
  ASSERT_NE(cur, nullptr);
  EXPECT_EQ(cur->GetData()["type_str"].AsString(), "{wordcolor;fff7d8;生命}");
  EXPECT_EQ(cur->GetData()["value_str"].AsString(), "{wordcolor;36fa00;0}");
  ASSERT_EQ(panel().hua_sheng_next_attr_list->GetCount(), 2);
  EXPECT_EQ(panel().hua_sheng_next_attr_list->GetItemAt(1)->GetData()["value_str"].AsString(), "100");
  EXPECT_EQ(Plain(W("rich_hs_next_attr")), "");
  // Level 1 costs one stone, held: no condition line, the button enabled.
  EXPECT_EQ(Plain(W("rich_hs_need_material")), "魂器 1/1");
  EXPECT_FALSE(W("rich_hs_up_tips")->isVisible());
  EXPECT_FALSE(W("img_hs_up_tips_bg")->isVisible());
  EXPECT_TRUE(LevelUpEnabled());
  EXPECT_TRUE(panel().reminds.at(1)->isVisible());
}

TEST_F(HuaShen, TheImbueConditionLineAndTheTopLevel) {
  struct Case {
    const char* what;
    // The level is the current one, and cost and condition belong to the next: level 4 pays 5
    // stones with no condition, level 5 pays 6 and asks 3 active imbue positions.
    int level, active_imbue, stones;
    std::string condition;  // "" hides the line
    bool enabled;
    std::string material;
  } cases[] = {
      {"cond 0", 4, 0, 99, "", true, "魂器 99/5"},
      {"cond 3, two active: red, disabled although the stones suffice", 5, 2, 99, "激活御灵部位：2/3", false, "魂器 99/6"},
      {"cond 3, three active", 5, 3, 99, "激活御灵部位：3/3", true, "魂器 99/6"},
      {"short of stones", 5, 3, 2, "激活御灵部位：3/3", false, "魂器 2/6"},
      {"the top level", 10, 9, 99, "", false, "已达到最高化神等级"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    State({{1, c.level}});
    ActiveImbue(c.active_imbue);
    Stones(c.stones);
    Redraw();
    EXPECT_EQ(W("rich_hs_up_tips")->isVisible(), !c.condition.empty());
    EXPECT_EQ(W("img_hs_up_tips_bg")->isVisible(), !c.condition.empty());
    if (!c.condition.empty()) {
      EXPECT_EQ(Plain(W("rich_hs_up_tips")), c.condition);
      auto* rich = dynamic_cast<RichText*>(W("rich_hs_up_tips"));
      // All cases that show the line ask for 3 positions, so fewer than 3 means red and otherwise
      // green.
      const C3b colour = Str2C3b(c.active_imbue < 3 ? "FF0000" : "00FF00");
      // One element in the expected colour is enough; the rest of the line may have its own.
      bool coloured = false;
      for (const RichElement& e : rich->getElements())
        coloured = coloured || (e.color.r == colour.r && e.color.g == colour.g && e.color.b == colour.b);
      EXPECT_TRUE(coloured);
    }
    EXPECT_EQ(LevelUpEnabled(), c.enabled);
    EXPECT_EQ(Plain(W("rich_hs_need_material")), c.material);
    EXPECT_EQ(panel().cost_huashen_cell->GetView()->isVisible(), c.level < 10);
    if (c.level == 10) {
      EXPECT_EQ(panel().hua_sheng_next_attr_list->GetCount(), 0);
      EXPECT_EQ(Plain(W("rich_hs_next_attr")), "已达到最高等级");
    }
  }
}

TEST_F(HuaShen, ACostRowWithoutMaterialShowsNoneAndCannotBePaid) {
  // With plenty of stones held, the disabled button can only come from the empty cost row.
  Stones(99);
  OpenPage();
  view().OnClickHuaShenCell(panel().huashen_cells.at(3).get());
  EXPECT_EQ(panel().huashen_slot, 3);
  EXPECT_FALSE(panel().cost_huashen_cell->GetView()->isVisible());
  EXPECT_EQ(Plain(W("rich_hs_need_material")), "");
  EXPECT_FALSE(LevelUpEnabled());
  EXPECT_FALSE(panel().reminds.at(3)->isVisible());
  // Calls the handler directly, past the disabled button, to check that it refuses on its own.
  view().OnClickHuaShenStreng();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HuaShen, TheFigureShowsTheSuitsAppearance) {
  Open();
  const Rect& act = view().ph_list.at("ph_actBtn");
  // The figure is expected at the placeholder's centre horizontally and 50 less than its centre in
  // y.
  const float x = act.origin.x + act.size.width / 2, y = act.origin.y + act.size.height / 2 - 50;
  struct Case {
    int suit;
    const char* sheet;
    bool gray;
    // Only suit 10 is shifted, by 10 in x. Suit 11 uses the same sheet without the shift, and suit
    // 0 shows the sheet of suit 1 in grey.
    float dx;
  } cases[] = {{0, "res/effect_ui/209.png", true, 0}, {3, "res/effect_ui/211.png", false, 0},
               {10, "res/effect_ui/218.png", false, 10}, {11, "res/effect_ui/218.png", false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.suit);
    Appearance(c.suit, 1);
    Redraw();
    ASSERT_NE(Figure(), nullptr);
    EXPECT_TRUE(Figure()->isVisible());
    EXPECT_EQ(Figure()->GetSheet(), c.sheet);
    EXPECT_EQ(panel().role_info_widget->GetView()->isGray(), c.gray);
    EXPECT_EQ(panel().role_info_widget->GetView()->getPosition(), Vec2(x + c.dx, y));
    EXPECT_TRUE(W("img_exhibition_is_check")->isVisible());
  }
}

TEST_F(HuaShen, TheDisplayTickAndTheLevelUpSendTheirRequests) {
  OpenPage();
  // Suit level 0: the display is asked for and the tick stays off.
  Appearance(0, 0);
  Redraw();
  TapNode(W("btn_exhibition"));
  // One tap sends one request: type 2 for the display, with 1 to show and 0 to hide.
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent().back().type, 2);
  EXPECT_EQ(Sent().back().param, 1);
  EXPECT_FALSE(W("img_exhibition_is_check")->isVisible());
  // Suit level 3, displayed: off and (2, 0), then on and (2, 1).
  Appearance(3, 1);
  Redraw();
  TapNode(W("btn_exhibition"));
  EXPECT_FALSE(W("img_exhibition_is_check")->isVisible());
  EXPECT_EQ(Sent().back().param, 0);
  TapNode(W("btn_exhibition"));
  EXPECT_TRUE(W("img_exhibition_is_check")->isVisible());
  EXPECT_EQ(Sent().back().param, 1);
  ASSERT_EQ(Sent().size(), 3u);

  // Another position, then its level-up.
  State({{1, 0}, {2, 1}});
  Stones(5);
  Redraw();
  view().OnClickHuaShenCell(panel().huashen_cells.at(2).get());
  EXPECT_EQ(panel().huashen_slot, 2);
  EXPECT_TRUE(panel().huashen_cells.at(2)->IsSelect());
  EXPECT_FALSE(panel().huashen_cells.at(1)->IsSelect());
  TapNode(W("btn_hs_streng"));
  ASSERT_EQ(Sent().size(), 4u);
  // Type 1 is the level-up, and its parameter is the selected position, not the level.
  EXPECT_EQ(Sent().back().type, 1);
  EXPECT_EQ(Sent().back().param, 2);
  // Short of stones the button sends nothing.
  Stones(0);
  Redraw();
  view().OnClickHuaShenStreng();
  // Still the four requests from before: three display taps and one level-up.
  EXPECT_EQ(Sent().size(), 4u);
}

}  // namespace

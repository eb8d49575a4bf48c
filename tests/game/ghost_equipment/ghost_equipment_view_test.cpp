// The ghost equipment window on the headless stage: the real controller makes the model and the
// window, the shipped layouts build it, small ghost-level and blood-vessel tables of our own stand
// behind the lookups, the bag and worn models are set as the server's lists set them, the rule
// window is a recorder, the recovery window and the item-source popup are the real ones, and the
// requests go to the message sink. Widgets are read through each tab's own layout row.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/recording_view.h"
#include "config/server/blood_boss_tables.h"
#include "config/server/ghost_equip_tables.h"
#include "game/circles/circles_data.h"
#include "game/common_road/common_road_view.h"
#include "game/common/alert.h"
#include "game/ghost_equipment/ghost_equipment_bag.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_recovery.h"
#include "game/ghost_equipment/ghost_equipment_renders.h"
#include "game/ghost_equipment/ghost_equipment_view.h"
#include "game/other/other_ctrl.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/ghost_equipment_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/server_tables.h"
#include "config/tables/item_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "runtime/models/role_data.h"
#include "support/sent_fields.h"
#include "support/sink_net.h"
#include "support/test_paths.h"
#include "support/text_tables_host.h"
#include "support/ui_test_host.h"

namespace {

// Shipped ghost pieces: 6000 + 100 g + 10 p + q (group g, position p from 0 = weapon, quality q).
constexpr int Piece(int group, int pos, int quality) { return 6000 + 100 * group + 10 * pos + quality; }
// Seconds in one day, used by SetOpenDay to turn a day number into a server opening time.
constexpr double kDay = 86400;
// The four tabs under short names. kOne is the slot-group tab, which Open falls back to when a
// test names none.
constexpr int kOne = TabIndex::ghost_equipment_one;
constexpr int kSoul = TabIndex::ghost_equipment_beast_soul;
constexpr int kWash = TabIndex::ghost_equipment_zhuling;
constexpr int kBlood = TabIndex::ghost_equipment_blood;

// Eight groups of three levels (experience 100, 200, 300; life 10 a level).
std::shared_ptr<const GodDemonTable> LevelTable() {
  GodDemonTable t;
  for (int g = 1; g <= 8; ++g) {
    GodDemonBasicRow row;
    // Entry n is what a group at level n must gather for the next level: level 0 needs 100, level
    // 1 needs 200. There is no fourth entry, so level 3 is the top and the tests expect no need to
    // be shown there.
    row.upgradeConsumes = {100, 200, 300};
    // The life values are 10, 20 and 30 for levels 1 to 3, so a group at level 1 shows 10 rising
    // to 20.
    for (int lv = 1; lv <= 3; ++lv) row.BasicAttr.push_back({AttrEntry{5, 10 * lv, {}}});
    t.godDemonBasicInfo.push_back(row);
  }
  return std::make_shared<const GodDemonTable>(std::move(t));
}

// SetBag and Stones can put this id in the bag like any other item; the shared constant ties the
// cost rows of VesselTable to the material the blood test hands out.
constexpr int kVesselCost = 7464;  // the shipped vessels' material

// Three vessels open from role level 100 on day 3, each from level 100; four levels costing 2
// of the material; two attribute rows each; the treasure items 7471 and 7472.
std::shared_ptr<const BloodVesselTable> VesselTable() {
  BloodVesselTable t;
  // Both gates matter to the fixture: its default of level 100 on day 7 passes them, and
  // SetLevel(99) closes the blood tab again.
  t.openLv = 100;
  t.nOpenDay = 3;
  t.NeedLevelList = {{1, 100}, {1, 100}, {1, 100}};
  for (int v = 1; v <= 3; ++v) {
    // Four cost rows make level 4 the last one a vessel can be raised to. The attribute rows below
    // number only two, so the two ends are reached separately: attributes stop at level 2, raising
    // stops at level 4.
    std::vector<CostRow> rows(4);
    for (CostRow& r : rows) {
      ConsumeEntry cost;
      cost.id = kVesselCost;
      cost.count = 2;
      r.consume = {cost};
    }
    t.BloodVesselConsumes.push_back(rows);
    // Level 1 gives 100 and level 2 gives 200. A vessel at level 2 therefore has no next attribute
    // row, although its third and fourth raises still have a cost.
    t.BloodVesselAttrCfg.push_back({{AttrEntry{5, 100, {}}}, {AttrEntry{5, 200, {}}}});
  }
  // One effect id for each vessel, in vessel order. The animation test looks for 234 in the sheet
  // name when vessel 1 is active.
  t.bloodEffectIDList = {234, 235, 236};
  t.bloodEquipItemList = {7471, 7472};
  t.BloodVesselSuitAttrCfg = {{AttrEntry{5, 1, {}}}, {AttrEntry{5, 2, {}}}};
  return std::make_shared<const BloodVesselTable>(std::move(t));
}

constexpr int kSoulStone = 5220;
constexpr int kInfuse1 = 6401, kInfuse3 = 6403;

// Kind k: a wash costs 1 of its stone (6400 + k), an infuse 3; prefix 1 at position 1 ranges the
// life attribute (5) over 10 .. 90.
std::shared_ptr<const GodDemonWashTable> WashTable() {
  GodDemonWashTable t;
  for (int k = 1; k <= 3; ++k) {
    ConsumeEntry wash, infuse;
    wash.id = infuse.id = 6400 + k;
    wash.count = 1;
    infuse.count = 3;
    t.washCfg.push_back({{wash}, {infuse}});
  }
  // Only one prefix at one position is defined, so the wash tests keep to the weapon slot, whose
  // position is 1. Its bounds are what the tab prints as 10~90.
  t.prefixLib = {{{GodDemonPrefixRow{5, 10, 90}}}};
  return std::make_shared<const GodDemonWashTable>(std::move(t));
}
// A wash word: prefix 1's life attribute at this value.
constexpr int64_t Word(int64_t value) { return 5 | (1 << 8) | (value << 16); }

// Seven souls of two levels, each costing 2 stones; soul 3 after soul 2 reaches level 2.
std::shared_ptr<const MonsterSoulSysTable> SoulTable() {
  MonsterSoulSysTable t;
  for (int soul = 1; soul <= 7; ++soul) {
    MonsterSoulUpgradeRow row;
    // Soul 3 is the only one with a prerequisite. Two stones alone must not light its dot; soul 2
    // has to stand at level 2 as well.
    if (soul == 3) {
      row.needMonType = 2;
      row.needMonLevel = 2;
    }
    for (int lv = 1; lv <= 2; ++lv) {
      ConsumeEntry cost;
      cost.id = kSoulStone;
      cost.count = 2;
      // The cost sits in the same row as the attributes it buys, so a soul at level 0 shows the
      // cost from the first row, and one at level 2 has no row left and shows no cost.
      row.levelAttrs.push_back({{AttrEntry{5, 100 * lv, {}}}, {cost}});
    }
    t.UpgradeList.push_back(row);
  }
  return std::make_shared<const MonsterSoulSysTable>(std::move(t));
}

// A window under a view name that remembers the tab it was opened at.
class OpenRecorder : public RecordingView {
 public:
  using RecordingView::RecordingView;
  // The base class does its own recording first, then the index is kept. Opening without an index
  // leaves page empty, replacing what an earlier opening stored.
  void Open(std::optional<int> index) override {
    RecordingView::Open(index);
    page = index;
  }
  std::optional<int> page;
};

// The fixture shared by all tests here. It builds the models and the controller around global
// tables, offers helpers that inject server messages or set the item models, and reads the widgets
// back. A helper that changes state also runs steps, so a test can check the result straight after
// the call.
class GhostViewHost : public UiTestHost {
 protected:
  GhostViewHost() : registry_(std::string(test_paths::AssetsDir())) {
    // The modules have to be known to the registry before Require asks for the item tables below.
    RegisterUiLayoutModules(registry_);
    RegisterItemTables(registry_);
    RegisterServerTables(registry_);
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      EXPECT_TRUE(registry_.Require(std::string(m))) << m;
    config_ = std::make_unique<ConfigManager>();
    net_.Connect();
    Step(0);
    role_ = std::make_unique<RoleData>();
    // Forty bag slots; the ghost bag test counts on exactly this number of cells.
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    bag_ = std::make_unique<BagCtrl>();
    // These four are globals that the fixture fills itself. They outlive the fixture object, so
    // the destructor has to empty them or the next test would start with tables left over from
    // this one.
    godDemonConfig = LevelTable();
    BloodVesselConfig = VesselTable();
    MonsterSoulSysConfig = SoulTable();
    godDemonWashConfig = WashTable();
    reminds_ = std::make_unique<RemindManager>();
    other_ = std::make_unique<OtherCtrl>();
    circles_ = std::make_unique<CirclesData>();
    // The gate: the slot-group tab unless closed by the test, the blood tab by the model's rule.
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool) {
      // The lambda tests ctrl_ before using it because the gate is registered before the
      // controller exists, and ctrl_ stays null until the controller's constructor has returned.
      CanShowResult r;
      if (view == ViewName::GhostEquipment && tab == kOne) r.allowed = !gate_closed_;
      else if (view == ViewName::GhostEquipment && tab == kBlood) r.allowed = ctrl_ && ctrl_->data->GetIsOpenBlood();
      else r.allowed = true;
      return r;
    });
    // Day 7 and level 100 meet the vessel table's day 3 and level 100, so the blood tab starts
    // open. The call needs other_ to exist, since the opening time is stored in its data.
    SetOpenDay(7);
    role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
    ctrl_ = std::make_unique<GhostEquipmentCtrl>();
    // Stands in for the rule window under its view name, so a press that opens the rules can be
    // checked by the page it asked for.
    rules_ = std::make_unique<OpenRecorder>(ViewName::RoleRule, log_);
  }
  // The destructor body runs before the members are destroyed, so the objects are let go by hand
  // here, roughly in reverse of their making. Without this the globals below would be emptied
  // while the controller and the models were still alive.
  ~GhostViewHost() override {
    rules_.reset();
    ctrl_.reset();
    circles_.reset();
    other_.reset();
    reminds_.reset();
    bag_.reset();
    role_.reset();
    config_.reset();
    // Emptied only now, when the controller that was made with them is gone.
    godDemonConfig.reset();
    BloodVesselConfig.reset();
    MonsterSoulSysConfig.reset();
    godDemonWashConfig.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  MessageSink& sink() { return net_.sink(); }
  ItemData& items() { return *ItemData::Instance; }
  EquipData& equip() { return *EquipData::Instance; }
  void SetLevel(int level) {
    role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    Frames();
  }
  // A single item with the given series. The quality keeps its default; tests in which quality
  // matters set it afterwards.
  static ItemRecord Record(int item_id, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    r.series = series;
    return r;
  }
  // Sets the clock and the server's opening time together. Day 7 puts the opening 6 * 86400 + 10 =
  // 518410 seconds before now; the extra 10 seconds carry the elapsed time just past six whole
  // days instead of landing on the boundary.
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->data()->SetOpenServerTime(now - (day - 1) * kDay - 10);
  }
  GhostEquipmentData& data() { return *ctrl_->data; }
  // Usable before the window is opened: the first test reads reminder counts through it at that
  // stage.
  GhostEquipmentView& view() { return *ctrl_->GetView(); }
  const GhostEquipmentView::GroupsTab& tab() { return view().GetGroupsTab(); }
  // Looks a name up in the slot-group tab only. S, B and Z do the same for the beast-soul, blood
  // and infuse tabs. The split matters because names such as btn_upgrade occur in more than one
  // layout.
  Node* W(const std::string& name) { return view().GroupsWidget(name); }
  Tabbar& bar() { return *view().GetTabbar(); }

  // The bag's whole list, one record each (series 900 + position), delivered.
  void SetBag(const std::vector<std::pair<int, int>>& pieces) {
    // The series follows the list position, so the first piece is 900 and the second 901. Tests
    // use these numbers to name the piece expected in a request or to delete it.
    std::vector<ItemRecord> list;
    for (auto [id, quality] : pieces) {
      ItemRecord r = Record(id, 900 + static_cast<int64_t>(list.size()));
      r.quality = quality;
      list.push_back(r);
    }
    // The list replaces everything held before, so an empty argument empties the bag.
    items().SetDataList(list);
    Step(0);
  }
  void Levels(const std::vector<std::pair<int, int>>& exp_level) {
    // Pair n describes group n + 1. Groups past the end of the list get no record at all, which is
    // a different case from a record of zeros: an empty list reads as full, {0, 0} as 0/100.
    SCGhostEquipBaseInfo info;
    for (auto [exp, level] : exp_level) info.ghost_info.push_back({exp, level});
    sink().Inject(info);
    Frames();
  }
  // Three steps with no time passing. Work that one step queues can run in the next, while
  // anything that needs time, such as the filling bar, stays where it is until a test calls
  // Advance.
  void Frames() {
    for (int k = 0; k < 3; ++k) Step(0);
  }
  // Waits for whichever tab the window actually shows to finish loading. The ASSERT macros need a
  // void function, and a failure leaves only this helper, not the test that called it.
  void Open(int tab = kOne) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GhostEquipment, tab));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Frames();
  }
  // Unlike Open, this insists that the requested tab itself is both loaded and showing.
  void Show(int tab) {
    view().ChangeToIndex(tab);
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }, 5));
    Frames();
  }
  // Presses the node through the touch dispatcher at its centre, so the press also depends on the
  // node being reachable on the stage. Tests that care only about the handler call OnClick...
  // directly instead.
  void Tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    const Size s = node->getContentSize();
    const Vec2 p = node->convertToWorldSpace({s.width / 2, s.height / 2});
    // Began and Ended share one touch id and one point, which makes the pair a tap and not a drag.
    director().GetEventDispatcher().DispatchTouch(TouchPhase::Began, 0, {p.x, p.y});
    director().GetEventDispatcher().DispatchTouch(TouchPhase::Ended, 0, {p.x, p.y});
    Frames();
  }
  // Fires the reminder event directly, so a test may send a name or count that no real rule would
  // produce, such as group 9.
  static void Remind(const std::string& name, int num) { GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, name, num); }
  std::string Text(const std::string& name) {
    // A cast of a null pointer gives null, so a missing widget and one of another type both read
    // as an empty string.
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : std::string();
  }
  static std::string Plain(Node* node) {
    // Joins the element texts and drops colours and styles. A node that is not rich text reads as
    // empty.
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  // Takes the group number as it is, since the list counts from 1. Null before the list is built
  // or when the item is of another type.
  GhostLeftBaseRender* Row(int group) {
    return tab().group_list ? dynamic_cast<GhostLeftBaseRender*>(tab().group_list->GetItemAt(group)) : nullptr;
  }
  bool Glow() { return tab().prog_glow && tab().prog_glow->isVisible(); }
  // The beast souls open, at these levels (soul 1 first).
  void Souls(const std::vector<int32_t>& levels) {
    // One message carries both the open flag and the levels, so calling this before Open(kSoul) is
    // what makes the tab available.
    SCBeastSoulBaseInfo info;
    info.isOpen = 1;
    info.seven_love_lv_list = levels;
    sink().Inject(info);
    Frames();
  }
  Node* S(const std::string& name) { return view().BeastSoulWidget(name); }
  bool SoulShown(const std::string& name) { return S(name) && S(name)->isVisible(); }
  DisplayCellItem* SoulCell(int soul) {
    const auto& list = view().GetBeastSoulTab().beast_soul_display;
    return list ? dynamic_cast<DisplayCellItem*>(list->GetItemAt(soul)) : nullptr;
  }
  // Whether the window's effect sprite plays the beast-soul effect where it belongs.
  bool SoulEffectShown() {
    // The window has one effect sprite for its effects, so being visible is not enough: the sheet
    // and the position are checked as well to know that it is the beast-soul effect that plays.
    auto* eff = view().play_eff.as<AnimateSprite>();
    return eff && eff->isVisible() && eff->GetSheet().find("902") != std::string::npos &&
           eff->getPosition() == Vec2(GhostEquipmentView::kBeastSoulEffectX, GhostEquipmentView::kBeastSoulEffectY);
  }
  // The first argument is the treasure's level, the second the vessels' levels with vessel 1
  // first.
  void Vessels(int trump, const std::vector<int32_t>& levels) {
    SCGhostEquipBloodInfo info;
    info.nTrumpLevel = trump;
    info.tLevelList = levels;
    sink().Inject(info);
    Frames();
  }
  Node* B(const std::string& name) { return view().BloodWidget(name); }
  bool BloodShown(const std::string& name) { return B(name) && B(name)->isVisible(); }
  // Returns only the hints added since the previous call. With five in the history and three
  // already seen, the first three are erased, two are returned and the mark moves to five. Call it
  // once before an action to discard older hints.
  std::vector<std::string> TakeHints() {
    std::vector<std::string> out;
    if (SystemHint::Instance)
      for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    // The min keeps the erase within range when the history is shorter than the number already
    // seen; the result is then empty.
    out.erase(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(std::min(out.size(), seen_hints_)));
    // After the erase, out holds only the new entries, so adding its size brings the mark up to
    // the whole history.
    seen_hints_ += out.size();
    return out;
  }
  // How many entries of the hint history TakeHints has already gone past.
  size_t seen_hints_ = 0;
  Node* Z(const std::string& name) { return view().ZhuLingWidget(name); }
  bool ZhuLingShown(const std::string& name) { return Z(name) && Z(name)->isVisible(); }
  // Group 1's weapon worn with these words (series 5101).
  void WornWeapon(int64_t smith_1, int64_t smith_2) {
    // Series 5101 is the guid the wash tests expect in every request.
    ItemRecord weapon = Record(Piece(1, 0, 3), 5101);
    // smith_1 is the word in force and smith_2 the candidate waiting to be saved; 0 means there is
    // none. Word(50) packs attribute 5, prefix 1 and value 50 as 5 + 256 + 50 * 65536 = 3277061.
    weapon.smith_1 = smith_1;
    weapon.smith_2 = smith_2;
    // The whole worn set is replaced, so the weapon ends up as the only piece worn.
    equip().SetDataList({{GhostEquipmentData::WornPos(1, 1), weapon}});
    Frames();
  }
  void Stones(const std::vector<std::pair<int, int>>& stacks) {
    std::vector<ItemRecord> list;
    for (auto [id, n] : stacks) {
      // Series start at 600, apart from the 900s of SetBag. Like SetBag, this helper replaces the
      // whole bag, so the two do not add up.
      ItemRecord r = Record(id, 600 + static_cast<int64_t>(list.size()));
      r.num = n;
      list.push_back(r);
    }
    items().SetDataList(list);
    Frames();
  }
  // The wash requests sent, {open_type, wash_type, guid} each.
  std::vector<std::vector<int64_t>> Washes() {
    // Requests appear in the order they were sent since the last ClearSent. The order counts,
    // because dropping a candidate has to go out before the new wash.
    std::vector<std::vector<int64_t>> out;
    for (const CSGhostEquipWashInfo& m : sink().Sent<CSGhostEquipWashInfo>()) out.push_back({m.open_type, m.wash_type, m.guid});
    return out;
  }
  void PressAlert(const char* button) {
    Alert* a = view().GetZhuLingAlert();
    ASSERT_NE(a, nullptr);
    // The dialog and its widgets may take some frames to appear, so both are waited for before the
    // press.
    ASSERT_TRUE(RunUntil([&] { return a->IsOpen() && a->GetWidget(button); }, 5));
    // Cast to Widget and not to Button, so the same helper can also tick the check box picture.
    auto* w = dynamic_cast<Widget*>(a->GetWidget(button));
    ASSERT_NE(w, nullptr);
    w->simulateClick();
    Frames();
  }
  // No dialog made yet counts as not open.
  bool AlertOpen() { return view().GetZhuLingAlert() && view().GetZhuLingAlert()->IsOpen(); }
  // Hides the sprite so that a later look tells a fresh play from one left showing.
  void ForgetEffect() {
    if (Node* eff = view().play_eff.get()) eff->setVisible(false);
  }

  bool gate_closed_ = false;
  std::vector<FlushEntry> log_;
  TextTablesHost texts_;
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  SinkNet net_;
  // These stay null until the constructor body fills them in the order listed.
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<BagCtrl> bag_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<CirclesData> circles_;
  std::unique_ptr<GhostEquipmentCtrl> ctrl_;
  std::unique_ptr<OpenRecorder> rules_;
};

// ---------------------------------------------------------------------------------- frame

TEST_F(GhostViewHost, TabDotsSumTheGroupsAndCountsBeforeTheFirstOpeningShowAtIt) {
  // Before any opening: groups 3 and 5 count, an unknown group and another feature's name not.
  Remind("GhostEquip3", 1);
  // An ordinary count, not a flag: the tab's number is the sum over the groups, here 1 + 100 =
  // 101.
  Remind("GhostEquip5", 100);
  Remind("GhostEquip9", 7);
  Remind("GhostEquip0", 7);
  Remind("MountsGeneral", 4);
  Remind(RemindName::GhostEquipBlood, 1);
  EXPECT_EQ(view().remind_num_list.at(3), 1);
  EXPECT_EQ(view().remind_num_list.at(5), 100);
  // Neither key may exist. Groups run from 1 to 8, so both neighbours of that range are tried.
  EXPECT_EQ(view().remind_num_list.count(9) + view().remind_num_list.count(0), 0u);
  EXPECT_EQ(view().remind_temp.at(kOne), 101);
  // The counts came in before any widget existed, so the dots checked next must be drawn from the
  // stored numbers.
  Open();
  EXPECT_TRUE(bar().GetRemindByIndex(kOne));
  EXPECT_TRUE(bar().GetRemindByIndex(kBlood));
  EXPECT_FALSE(bar().GetRemindByIndex(kSoul));
  EXPECT_FALSE(bar().GetRemindByIndex(kWash));
  // Group 3 out: the sum still holds group 5's; group 5 out too: the dot goes.
  Remind("GhostEquip3", 0);
  Frames();
  EXPECT_TRUE(bar().GetRemindByIndex(kOne));
  Remind("GhostEquip5", 0);
  Remind(RemindName::GhostEquipWash, 2);
  Frames();
  EXPECT_FALSE(bar().GetRemindByIndex(kOne));
  EXPECT_TRUE(bar().GetRemindByIndex(kWash));
  // The counts outlive a release.
  view().Close();
  view().Release();
  Frames();
  EXPECT_EQ(view().remind_temp.at(kWash), 2);
  // The test fires no reminder between the release and this opening, so the dot on the rebuilt bar
  // comes from the kept count.
  Open();
  EXPECT_TRUE(bar().GetRemindByIndex(kWash));
}

// The tabs have to come and go in an open window, without it being closed and opened again. A tab
// that is not offered has no toggle, so a null toggle means hidden.
TEST_F(GhostViewHost, TheBeastSoulAndBloodTabsFollowTheServerAndTheRoleWhileOpen) {
  // One level below the vessels' need, set before opening so the blood tab is missing from the
  // start.
  SetLevel(99);
  Open();
  auto shown = [&](int t) { return view().GetTabToggle(t) != nullptr; };
  EXPECT_FALSE(shown(kSoul)) << "the beast souls start closed";
  EXPECT_FALSE(shown(kBlood)) << "the vessels open at level 100";
  EXPECT_TRUE(shown(kWash));
  SCBeastSoulBaseInfo open;
  open.isOpen = 1;
  sink().Inject(open);
  Frames();
  EXPECT_TRUE(shown(kSoul));
  SCBeastSoulBaseInfo closed;
  closed.isOpen = 0;
  sink().Inject(closed);
  Frames();
  EXPECT_FALSE(shown(kSoul));
  // Nothing but the role's level changes here; the gate then lets the blood tab in through
  // GetIsOpenBlood.
  SetLevel(100);
  EXPECT_TRUE(shown(kBlood));
}

// All cases run in one window, so each also checks that nothing is left from the case before. The
// two glows exclude each other: the bar glows only when partly filled, the button only when the
// experience suffices. In the last but one case 350/200 would be 175 percent, but the bar stops at
// 100 while the text keeps the real numbers.
TEST_F(GhostViewHost, TheInfoPanelByExperience) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> levels;  // (nExp, nLevel) of groups 1, 2, ...
    int group;
    std::string level, prog;
    float percent;
    bool upgrade_glow, bar_glow;
  };
  const std::vector<Case> cases = {
      {"no info: level 0 at the top, full bar", {}, 1, "0", "已满级", 100, false, false},
      {"nothing gathered", {{0, 0}}, 1, "0", "0/100", 0, false, false},
      {"half way", {{50, 0}}, 1, "0", "50/100", 50, false, true},
      {"exactly enough", {{100, 0}}, 1, "0", "100/100", 100, true, false},
      {"above the next level's need", {{0, 0}, {350, 1}}, 2, "1", "350/200", 100, true, false},
      {"the top level", {{0, 0}, {0, 3}}, 2, "3", "已满级", 100, false, false},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Levels(c.levels);
    // Chosen in each round because the cases alternate between groups 1 and 2 and the window keeps
    // its last choice.
    view().SelectGroup(c.group);
    // The bar moves to its new percentage over time, so a second passes before the current value
    // is compared with the target.
    Advance(1);
    EXPECT_EQ(tab().level_bar->GetText(), c.level);
    EXPECT_EQ(Text("lbl_prog"), c.prog);
    EXPECT_FLOAT_EQ(tab().prog->GetTargetPercent(), c.percent);
    EXPECT_FLOAT_EQ(tab().prog->GetCurPercent(), c.percent);
    EXPECT_EQ(XUI::HasButtonEffect(W("btn_upgrade")), c.upgrade_glow);
    EXPECT_EQ(Glow(), c.bar_glow);
  }
  // The glow rides the fill front of the 440-unit bar.
  Levels({{50, 0}});
  view().SelectGroup(1);
  Advance(1);
  // At 50/100 the front stands 220 units along the bar, its middle, and that is where x is 0.
  EXPECT_FLOAT_EQ(tab().prog_glow->getPosition().x, 0);
  // The experience line names the group, the attributes pair level 1's with level 2's.
  Levels({{20, 1}});
  EXPECT_EQ(Plain(W("rich_exp")), "幽冥经验：20");
  // At level 1 the line shows 10 now and 20 after the arrow for the next level.
  EXPECT_NE(Plain(W("rich_attr")).find("10"), std::string::npos);
  EXPECT_NE(Plain(W("rich_attr")).find("→20"), std::string::npos);
}

// No reminder is fired by hand until late in this test, so the first dots come from the real
// counts of the worn set and the bag.
TEST_F(GhostViewHost, TheGroupListTheSlotGridAndTheRowDots) {
  // Group 1 wears a weapon; group 2's helmet waits in the bag.
  std::map<int, ItemRecord> worn;
  ItemRecord weapon = Record(Piece(1, 0, 2), 5001);
  weapon.quality = 2;
  worn[GhostEquipmentData::WornPos(1, 1)] = weapon;
  equip().SetDataList(worn);
  SetBag({{Piece(2, 2, 3), 3}});
  Open();
  ASSERT_EQ(tab().group_list->GetCount(), 8);
  EXPECT_EQ(view().select_tab, 1);
  EXPECT_EQ(tab().group_list->GetSelectIndex(), 1);
  // Slots are numbered from 1 and grid cells from 0; the lambda takes the slot number.
  auto cell = [&](int i) { return dynamic_cast<BaseCell*>(tab().slot_grid->GetCell(i - 1)); };
  EXPECT_EQ(cell(1)->GetCellItem().item_id, Piece(1, 0, 2));
  EXPECT_EQ(cell(3)->GetCellItem().item_id, 0);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_one_put"))) << "group 1 has nothing better in the bag";
  ASSERT_NE(Row(2), nullptr);
  EXPECT_TRUE(Row(2)->IsRemindShown()) << "drawn with group 2's count";
  EXPECT_FALSE(Row(1)->IsRemindShown());
  // Group 2 chosen: its grid and the one-key highlight.
  tab().group_list->SelectIndex(2);
  Frames();
  EXPECT_EQ(view().select_tab, 2);
  EXPECT_EQ(cell(1)->GetCellItem().item_id, 0);
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_one_put")));
  // The rows follow their own reminder; a group number outside 1 .. 8 changes none.
  Remind("GhostEquip1", 3);
  // The helmet is still in the bag, so the dot goes out because of the fired event and not because
  // the items changed.
  Remind("GhostEquip2", 0);
  Remind("GhostEquip9", 3);
  EXPECT_TRUE(Row(1)->IsRemindShown());
  EXPECT_FALSE(Row(2)->IsRemindShown());
  // A worn change in group 2 redraws its grid.
  ItemRecord helmet = Record(Piece(2, 2, 3), 5002);
  // Slot 3 belongs to the piece with p = 2: WornPos counts positions from 1, Piece from 0.
  worn[GhostEquipmentData::WornPos(2, 3)] = helmet;
  // The map still holds group 1's weapon, because the call hands over the whole worn set. That
  // weapon is checked again after the reopening below.
  equip().SetDataList(worn);
  Frames();
  EXPECT_EQ(cell(3)->GetCellItem().item_id, Piece(2, 2, 3));
  // A reopened window starts again on group 1.
  view().Close();
  view().Release();
  Frames();
  Open();
  EXPECT_EQ(view().select_tab, 1);
  EXPECT_EQ(cell(1)->GetCellItem().item_id, Piece(1, 0, 2));
}

// Two layouts use the same widget names, so a lookup by bare name would depend on which tab was
// built last. Both build orders are tried, and real touches show that the button found is the one
// on the stage.
TEST_F(GhostViewHost, ALaterTabNeverTakesOverTheSlotGroupTabsButtons) {
  // The blood tab first (its layout also holds btn_upgrade and btn_tips), then the slot groups;
  // and the other way round after a release.
  for (bool blood_first : {true, false}) {
    SCOPED_TRACE(blood_first ? "blood first" : "slot groups first");
    Open(blood_first ? kBlood : kOne);
    Show(blood_first ? kOne : kBlood);
    Show(kOne);
    // Different nodes under one name: the slot-group lookup must not return the blood tab's
    // button.
    ASSERT_NE(W("btn_upgrade"), view().TabWidget(GhostEquipmentView::kBloodRoot, "btn_upgrade"));
    sink().ClearSent();
    Tap(W("btn_upgrade"));
    EXPECT_EQ(SentLastFields<CSGhostEquipUpgrade>(sink()), (nlohmann::json{{"n_type", 1}}));
    Tap(W("btn_tips"));
    EXPECT_EQ(DescTipService::Instance->GetTitle(), "鬼神装备说明");
    // The level digits stand on the slot-group tab's own placeholder.
    ASSERT_TRUE(view().TabPlaceholder(GhostEquipmentView::kGroupsRoot, "ph_grade"));
    view().Close();
    // Released so that the second round builds the tabs anew in the other order.
    view().Release();
    Frames();
  }
}

// ---------------------------------------------------------------------------------- requests

TEST_F(GhostViewHost, TheButtonsAsk) {
  // Better pieces for groups 2 (a weapon) and 3 (a helmet; the shipped pieces cover groups 1 to
  // 3); group 4 shown.
  SetBag({{Piece(2, 0, 3), 3}, {Piece(3, 2, 3), 3}});
  Open();
  // Group 4 has nothing in the bag. Level-up and recovery must follow this choice, while one-key
  // wear must go over all groups regardless of it.
  view().SelectGroup(4);
  struct Case {
    const char* name;
    std::function<void()> press;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"level-up", [&] { Tap(W("btn_upgrade")); },
       [&] { EXPECT_EQ(SentLastFields<CSGhostEquipUpgrade>(sink()), (nlohmann::json{{"n_type", 4}})); }},
      {"one-key wear: a request for each group with better pieces", [&] { Tap(W("btn_one_put")); },
       [&] {
         const std::vector<CSOneKeyWearEquip> sent = sink().Sent<CSOneKeyWearEquip>();
         // An ASSERT, since sent[0] and sent[1] are read next. It leaves only this lambda.
         ASSERT_EQ(sent.size(), 2u);
         ASSERT_EQ(sent[0].wear_list.size(), 1u);
         EXPECT_EQ(sent[0].wear_list[0].pos, GhostEquipmentData::WornPos(2, 1));
         EXPECT_EQ(sent[0].wear_list[0].series, 900);
         ASSERT_EQ(sent[1].wear_list.size(), 1u);
         EXPECT_EQ(sent[1].wear_list[0].pos, GhostEquipmentData::WornPos(3, 3));
         EXPECT_EQ(sent[1].wear_list[0].series, 901);
       }},
      {"recovery", [&] { Tap(W("btn_recovery")); }, [&] {
         EXPECT_TRUE(ctrl_->GetRecoveryView()->IsOpen());
         EXPECT_EQ(ctrl_->GetRecoveryView()->GetIndex(), 4);
         // Closed again because the next case taps through the dispatcher, and a window left open
         // could take that touch.
         ctrl_->GetRecoveryView()->Close();
       }},
      {"total attributes", [&] { Tap(W("btn_total_attr")); }, [&] { EXPECT_EQ(rules_->page, RoleRuleTipsView::Ghost4); }},
      {"get way", [&] { view().OnClickGetWay(); },
       [&] {
         ASSERT_NE(other_->GetCommonRoadView(), nullptr);
         EXPECT_EQ(other_->GetCommonRoadView()->dataType, 19);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before each press, so a check cannot pass on a request from the case before.
    sink().ClearSent();
    c.press();
    c.check();
  }
  // Nothing better anywhere: one-key wear sends nothing.
  SetBag({});
  sink().ClearSent();
  Tap(W("btn_one_put"));
  EXPECT_EQ(sink().SentCount(CSOneKeyWearEquip::kMsgType), 0u);
  // The blood tab's first load asks for the vessels, a later showing does not.
  sink().ClearSent();
  // The slot-group tab was the first one opened, so this is the blood tab's first load. Its
  // request has nType 1, while a raise or an activation sends nType 2.
  Show(kBlood);
  EXPECT_EQ(SentLastFields<CSGhostEquipBloodReq>(sink()), (nlohmann::json{{"nType", 1}, {"nIndex", 0}}));
  Show(kOne);
  Show(kBlood);
  // The sent list was not cleared between the two showings, so a count of one covers both.
  EXPECT_EQ(sink().SentCount(CSGhostEquipBloodReq::kMsgType), 1u);
}

// ---------------------------------------------------------------------------------- beast soul

TEST_F(GhostViewHost, TheBeastSoulTabBySoulLevel) {
  SetBag({});
  // One stone against a cost of two, which gives (1/2) in the cost line.
  items().AddOneItem(Record(kSoulStone, 800));
  Step(0);
  // Sent before the opening, since the beast-soul tab starts closed.
  Souls({0, 0, 0, 0, 0, 0, 0});
  Open(kSoul);
  ASSERT_TRUE(view().GetBeastSoulTab().built);
  EXPECT_EQ(view().GetBeastSoulTab().beast_soul_select, 1);
  ASSERT_EQ(view().GetBeastSoulTab().beast_soul_display->GetCount(), 7);
  struct Case {
    const char* name;
    std::vector<int32_t> levels;
    // Which of the four parts are visible. The next level's attributes have no field of their own,
    // as they are expected exactly when maxlv is false.
    bool none, cur, level_picture, maxlv;
    std::string cost;   // the cost line's text
    const char* face;   // the button's picture
  };
  const std::vector<Case> cases = {
      {"level 0: nothing yet, the activation's cost", {0, 0, 0, 0, 0, 0, 0}, true, false, false, false, "(1/2)", "087"},
      {"level 1: the next level's cost", {1, 0, 0, 0, 0, 0, 0}, false, true, true, false, "(1/2)", "010"},
      {"the top: no next level, no cost", {2, 0, 0, 0, 0, 0, 0}, false, true, true, true, "", "010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Souls(c.levels);
    EXPECT_EQ(SoulShown("rich_seven_love_none"), c.none);
    if (c.none) {
      EXPECT_EQ(Plain(S("rich_seven_love_none")), "否");
    }
    EXPECT_EQ(SoulShown("rich_cur_seven_love_attr"), c.cur);
    EXPECT_EQ(SoulShown("img_seven_love_cur_lv"), c.level_picture);
    EXPECT_EQ(SoulShown("rich_seven_love_maxlv"), c.maxlv);
    EXPECT_EQ(SoulShown("rich_next_seven_love_attr"), !c.maxlv);
    const std::string cost = Plain(S("rich_seven_love_consume"));
    if (c.cost.empty()) {
      EXPECT_EQ(cost, "");
    } else {
      EXPECT_NE(cost.find(c.cost), std::string::npos) << cost;
    }
    auto* btn = dynamic_cast<Button*>(S("btn_seven_love_upgrade"));
    ASSERT_NE(btn, nullptr);
    // The slash before the number makes the match cover the whole file name and not just its
    // ending.
    EXPECT_NE(btn->getNormalTexturePath().find(std::string("/") + c.face + ".png"), std::string::npos)
        << btn->getNormalTexturePath();
    // The button asks whatever the level; the server decides.
    sink().ClearSent();
    Tap(S("btn_seven_love_upgrade"));
    // The same request is expected in every case, even with too few stones or at the top level.
    EXPECT_EQ(SentLastFields<CSBeastSoulActReq>(sink()),
              (nlohmann::json{{"ntype", 0}, {"index", 1}, {"series", nlohmann::json::array()}}));
  }
  // The last case leaves soul 1 at level 2, whose life value is 100 * 2 = 200.
  EXPECT_NE(Plain(S("rich_cur_seven_love_attr")).find("200"), std::string::npos);
}

// The effect depends on the step between two messages: 0 to 1 is an activation and plays nothing,
// 1 to 2 is a raise and plays. The levels before the step must therefore already be known to the
// model, which is why zeros are sent first.
TEST_F(GhostViewHost, ARaiseOfAnActiveSoulPlaysItsEffectOnceAndAnActivationNone) {
  Souls({0, 0, 0, 0, 0, 0, 0});
  Open(kSoul);
  Souls({1, 0, 0, 0, 0, 0, 0});
  EXPECT_FALSE(SoulEffectShown()) << "an activation";
  Souls({2, 0, 0, 0, 0, 0, 0});
  EXPECT_TRUE(SoulEffectShown()) << "a raise";
  ForgetEffect();
  // A flush without a new level. If the raise were still marked as pending, the sprite hidden
  // above would show again.
  view().Flush(kSoul);
  Frames();
  EXPECT_FALSE(SoulEffectShown()) << "the next flush plays it no more";
}

TEST_F(GhostViewHost, TheSoulDotsAndTheWornBeastSoulCells) {
  // Two stones: soul 2 can be activated; soul 3 waits for soul 2 at level 2.
  ItemRecord stones = Record(kSoulStone, 800);
  // Exactly the cost of one level, so a soul's dot depends on its level and prerequisite and not
  // on the stones.
  stones.num = 2;
  items().SetDataList({stones});
  Step(0);
  Souls({2, 0, 0, 0, 0, 0, 0});
  Open(kSoul);
  ASSERT_NE(SoulCell(3), nullptr);
  EXPECT_FALSE(SoulCell(1)->IsRemindShown()) << "at its top";
  EXPECT_FALSE(SoulCell(1)->IsGrey());
  EXPECT_TRUE(SoulCell(2)->IsRemindShown());
  // Grey marks a soul at level 0, even one that could be activated now.
  EXPECT_TRUE(SoulCell(2)->IsGrey());
  EXPECT_FALSE(SoulCell(3)->IsRemindShown()) << "the prerequisite unmet";
  Souls({2, 2, 0, 0, 0, 0, 0});
  EXPECT_TRUE(SoulCell(3)->IsRemindShown()) << "the prerequisite met";
  // The worn cells: a piece at the beast-soul weapon position shows in cell 0; the fifth position
  // holds no beast-soul piece and redraws nothing.
  auto cell = [&](int k) { return dynamic_cast<BaseCell*>(view().GetBeastSoulTab().equip_beast_soul_grid->GetCell(k)); };
  // The second piece goes to a position that is not a beast-soul one. Cells are counted from the
  // beast-soul weapon position, so the last check reads the cell at the matching offset and
  // expects it to be empty.
  equip().ChangeDataInGrid(Record(Piece(1, 0, 3), 7001), EquipIndex::itBeastSoulWeaponPos);
  equip().ChangeDataInGrid(Record(Piece(1, 2, 3), 7002), EquipIndex::SpecialRing5);
  Frames();
  EXPECT_EQ(cell(0)->GetCellItem().item_id, Piece(1, 0, 3));
  EXPECT_EQ(cell(EquipIndex::SpecialRing5 - EquipIndex::itBeastSoulWeaponPos)->GetCellItem().item_id, 0);
}

// ---------------------------------------------------------------------------------- blood

TEST_F(GhostViewHost, TheBloodVesselTabByVesselState) {
  struct Case {
    const char* name;
    int role_level;
    std::vector<int32_t> levels;
    int held;  // of the material
    int vessel;
    std::string text;  // the cost line
    bool glow, enabled;
    std::optional<std::string> hint;  // after a press; none: the request goes
  };
  // Glow and enabled are separate on purpose of the checks: a button that cannot succeed stays
  // pressable and answers with a hint, and only a vessel at level 4 disables it. Vessel 3 is
  // refused because vessel 2 is at 0, although the role level suffices. Activation needs no
  // material, as the third case passes with none held.
  const std::vector<Case> cases = {
      {"vessel 3 after an inactive vessel 2", 100, {1, 0, 0}, 0, 3, "等级达到100级可激活", false, true, "请先激活上一条血脉"},
      {"vessel 1 below its level", 99, {0, 0, 0}, 0, 1, "等级达到100级可激活", false, true, "未达到激活条件"},
      {"vessel 1 ready to activate", 100, {0, 0, 0}, 0, 1, "等级达到100级可激活", true, true, std::nullopt},
      {"vessel 1 short of its material", 100, {1, 0, 0}, 1, 1, "(1/2)", false, true, "血脉精华不足"},
      {"vessel 1 with its material", 100, {1, 0, 0}, 2, 1, "(2/2)", true, true, std::nullopt},
      {"vessel 1 at its top", 100, {4, 0, 0}, 2, 1, "已满级", false, false, std::nullopt},
  };
  Open(kBlood);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.role_level);
    ItemRecord material = Record(kVesselCost, 800);
    material.num = c.held;
    // With none held the bag is emptied outright; a stack of zero would be another case.
    items().SetDataList(c.held > 0 ? std::vector<ItemRecord>{material} : std::vector<ItemRecord>{});
    Vessels(0, c.levels);
    view().SelectBlood(c.vessel);
    Frames();
    EXPECT_NE(Plain(B("rich_consume")).find(c.text), std::string::npos) << Plain(B("rich_consume"));
    EXPECT_EQ(XUI::HasButtonEffect(B("btn_upgrade")), c.glow);
    auto* btn = dynamic_cast<Button*>(B("btn_upgrade"));
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->isEnabled(), c.enabled);
    // At the top the button is disabled, so there is no press to check.
    if (!c.enabled) continue;
    // Throws away hints from earlier cases, so that the comparison below sees only this press.
    TakeHints();
    sink().ClearSent();
    view().OnClickBloodUpgrade();
    if (c.hint) {
      EXPECT_EQ(TakeHints(), std::vector<std::string>{*c.hint});
      EXPECT_EQ(sink().SentCount(CSGhostEquipBloodReq::kMsgType), 0u);
    } else {
      EXPECT_EQ(SentLastFields<CSGhostEquipBloodReq>(sink()), (nlohmann::json{{"nType", 2}, {"nIndex", c.vessel}}));
    }
  }
  // At the attribute rows' end the top mark shows and the next list is empty.
  Vessels(0, {2, 0, 0});
  // Level 2 uses the last of the two attribute rows, so the mark shows here although the vessel
  // can still be raised to level 4.
  view().SelectBlood(1);
  EXPECT_TRUE(BloodShown("lbl_max_level"));
  EXPECT_EQ(view().GetBloodTab().blood_next_attr_list->GetCount(), 0);
  Vessels(0, {1, 0, 0});
  EXPECT_FALSE(BloodShown("lbl_max_level"));
  EXPECT_GT(view().GetBloodTab().blood_next_attr_list->GetCount(), 0);
}

TEST_F(GhostViewHost, TheTreasureTheAnimationAndTheKeptSelection) {
  Vessels(0, {0, 0, 0});
  Open(kBlood);
  // A reference into the window, so the same t shows the new state after each message below.
  const GhostEquipmentView::BloodTab& t = view().GetBloodTab();
  ASSERT_TRUE(t.built);
  EXPECT_EQ(t.select_blood_index, 1) << "the first flush selects vessel 1";
  const std::optional<Rect> ph = view().TabPlaceholder(GhostEquipmentView::kBloodRoot, "ph_cell");
  ASSERT_TRUE(ph);
  // Treasure 0: the first treasure item greyed where its place is, with its text; vessel 1 at 0
  // shows its picture, not its animation.
  EXPECT_EQ(t.blood_cell->GetCellItem().item_id, 7471);
  EXPECT_TRUE(t.blood_cell->GetView()->isGray());
  // Remembered as the starting place: with the treasure active, the cell is expected at this
  // origin plus a fixed offset.
  EXPECT_EQ(t.blood_cell->GetView()->getPosition(), ph->origin);
  EXPECT_TRUE(BloodShown("lbl_equip_tips"));
  EXPECT_TRUE(BloodShown("img_blood"));
  EXPECT_FALSE(t.blood_effect->isVisible());
  // Treasure 1 and vessel 1 active: the cell moves and is not grey, the text hides, the
  // animation plays the vessel's effect.
  Vessels(1, {1, 0, 0});
  EXPECT_FALSE(t.blood_cell->GetView()->isGray());
  EXPECT_EQ(t.blood_cell->GetView()->getPosition(),
            ph->origin + Vec2(GhostEquipmentView::kTrumpMoveX, GhostEquipmentView::kTrumpMoveY));
  EXPECT_FALSE(BloodShown("lbl_equip_tips"));
  EXPECT_FALSE(BloodShown("img_blood"));
  ASSERT_TRUE(t.blood_effect->isVisible());
  EXPECT_NE(t.blood_effect.as<AnimateSprite>()->GetSheet().find("234"), std::string::npos);
  EXPECT_EQ(t.blood_level_num->GetText(), "1");
  // A vessel chosen stays chosen through the next flushes.
  ASSERT_NE(t.blood_list->GetItemAt(2), nullptr);
  view().SelectBlood(2);
  // The message raises vessel 1 while vessel 2 is selected. The selection must stay, and the
  // number must be vessel 2's own 0 and not vessel 1's 2.
  Vessels(1, {2, 0, 0});
  EXPECT_EQ(t.select_blood_index, 2);
  EXPECT_EQ(t.blood_list->GetSelectIndex(), 2);
  EXPECT_EQ(t.blood_level_num->GetText(), "0");
  auto* row = dynamic_cast<BloodItemRender*>(t.blood_list->GetItemAt(2));
  ASSERT_NE(row, nullptr);
  // Vessel 1 is active and the role is at level 100, which is enough; the test put no material in
  // the bag.
  EXPECT_TRUE(row->IsRemindShown()) << "vessel 2 can be activated";
}

// ---------------------------------------------------------------------------------- infuse and wash

TEST_F(GhostViewHost, TheInfuseTabByThePiecesWords) {
  // Three stones of kind 1, exactly one infuse, so both panels have a readable cost: 3/3 for the
  // infuse and 3/1 for the wash.
  Stones({{kInfuse1, 3}});
  Open(kWash);
  ASSERT_TRUE(view().GetZhuLingTab().built);
  EXPECT_EQ(view().GetZhuLingTab().washType, 1);
  struct Case {
    const char* name;
    std::optional<std::pair<int64_t, int64_t>> words;  // none: the slot is empty
    bool infuse_panel;
    std::string cost, cur, candidate, score;
  };
  // The first word decides the panel: 0 means never infused and shows the infuse side, anything
  // else the wash side. The score line gives the difference between the words, 90 - 50 = 40 up or
  // down, and stays empty when they are equal.
  const std::vector<Case> cases = {
      {"an empty slot", std::nullopt, true, "3/3", "", "", ""},
      {"never infused", std::pair<int64_t, int64_t>{0, 0}, true, "3/3", "", "", ""},
      {"infused: the wash cost", std::pair<int64_t, int64_t>{Word(50), 0}, false, "3/1", "50", "", ""},
      {"a better candidate", std::pair<int64_t, int64_t>{Word(50), Word(90)}, false, "3/1", "50", "90", "评分提升 40"},
      {"a worse candidate", std::pair<int64_t, int64_t>{Word(90), Word(50)}, false, "3/1", "90", "50", "评分下降 40"},
      {"an equal candidate", std::pair<int64_t, int64_t>{Word(50), Word(50)}, false, "3/1", "50", "50", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.words) WornWeapon(c.words->first, c.words->second);
    else equip().SetDataList({});
    Frames();
    EXPECT_EQ(ZhuLingShown("layer_zhuling"), c.infuse_panel);
    EXPECT_EQ(ZhuLingShown("layer_xilian"), !c.infuse_panel);
    // Each panel has its own cost line, so the one to read depends on which panel shows.
    const std::string cost = Plain(Z(c.infuse_panel ? "rich_zuling_consume" : "rich_xilian_consume"));
    EXPECT_NE(cost.find(c.cost), std::string::npos) << cost;
    const std::string cur = Plain(Z("rich_cur_attr")), candidate = Plain(Z("rich_new_attr"));
    if (c.cur.empty()) {
      EXPECT_EQ(cur, "");
    } else {
      EXPECT_NE(cur.find(c.cur), std::string::npos) << cur;
      // The bounds come from the prefix row and stand beside the value.
      EXPECT_NE(cur.find("10~90"), std::string::npos) << cur;
    }
    if (c.candidate.empty()) {
      EXPECT_EQ(candidate, "");
    } else {
      EXPECT_NE(candidate.find(c.candidate), std::string::npos) << candidate;
    }
    EXPECT_EQ(Plain(Z("rich_score")), c.score);
  }
  // Held equal to needed is green.
  WornWeapon(0, 0);
  // Starts false, so the check also fails when no element contains 3/3.
  bool green = false;
  if (auto* rich = dynamic_cast<RichText*>(Z("rich_zuling_consume")))
    for (const RichElement& e : rich->getElements())
      if (e.text.find("3/3") != std::string::npos) green = e.color == Color3B{0, 255, 0};
  EXPECT_TRUE(green);
  // An empty slot: the infuse button hints and sends nothing.
  equip().SetDataList({});
  Frames();
  TakeHints();
  sink().ClearSent();
  view().OnClickZhuLing();
  EXPECT_EQ(TakeHints(), std::vector<std::string>{"请先穿戴鬼神装备"});
  EXPECT_TRUE(Washes().empty());
}

// The lowest kind with enough stones for an infuse is chosen, and kind 1 when none has. Two stones
// of kind 1 fall short of the three needed, so the last case moves on to kind 2.
TEST_F(GhostViewHost, TheWashKindPreselection) {
  struct Case {
    std::vector<std::pair<int, int>> stones;
    int kind;
  };
  const Case cases[] = {{{}, 1}, {{{kInfuse3, 3}}, 3}, {{{kInfuse1, 3}, {6402, 3}}, 1}, {{{kInfuse1, 2}, {6402, 3}}, 2}};
  Open(kWash);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Stones(c.stones);
    // Called by hand because the choice is made on request here, after the stones have changed.
    view().ZhuLingListSelectIndex();
    EXPECT_EQ(view().GetZhuLingTab().washType, c.kind);
  }
}

// The first number of a request tells its purpose: 1 rolls a word, 2 saves the candidate, 3 drops
// it. No server answers in this test, so the words stay as WornWeapon set them and the same
// buttons can be pressed repeatedly against the same state.
TEST_F(GhostViewHost, WashAndSaveAskBeforeLosingABetterWord) {
  Open(kWash);
  const int64_t s = 5101;
  // No candidate: a wash rolls one.
  WornWeapon(Word(50), 0);
  sink().ClearSent();
  view().OnClickXiLian();
  EXPECT_EQ(Washes(), (std::vector<std::vector<int64_t>>{{1, 1, s}}));
  // An equal candidate: wash and save go at once.
  WornWeapon(Word(50), Word(50));
  sink().ClearSent();
  view().OnClickXiLian();
  view().OnClickSave();
  EXPECT_FALSE(AlertOpen());
  // The wash sends two requests, dropping the candidate and then rolling; the save adds the third.
  EXPECT_EQ(Washes(), (std::vector<std::vector<int64_t>>{{3, 1, s}, {1, 1, s}, {2, 1, s}}));
  // A better candidate: the wash asks; cancel sends nothing, OK drops it and washes again.
  WornWeapon(Word(50), Word(90));
  sink().ClearSent();
  view().OnClickXiLian();
  EXPECT_TRUE(AlertOpen());
  PressAlert("btn_alert_cancel");
  // Cancelling must hold back the drop as well as the wash, or the better word would be lost.
  EXPECT_TRUE(Washes().empty());
  view().OnClickXiLian();
  PressAlert("btn_alert_ok");
  EXPECT_EQ(Washes(), (std::vector<std::vector<int64_t>>{{3, 1, s}, {1, 1, s}}));
  // The check box ticked: the next wash past a better candidate asks no more.
  sink().ClearSent();
  view().OnClickXiLian();
  // Ticking the box alone does not close the dialog; the OK that follows confirms the choice.
  PressAlert("img_check_box");
  PressAlert("btn_alert_ok");
  sink().ClearSent();
  view().OnClickXiLian();
  EXPECT_FALSE(AlertOpen());
  EXPECT_EQ(Washes(), (std::vector<std::vector<int64_t>>{{3, 1, s}, {1, 1, s}}));
  // A worse candidate: the save asks, without the check box.
  WornWeapon(Word(90), Word(50));
  sink().ClearSent();
  view().OnClickSave();
  // The box ticked for the wash must not silence this question, since saving would replace 90 with
  // 50.
  EXPECT_TRUE(AlertOpen());
  Node* check = view().GetZhuLingAlert()->GetWidget("layout_alert_check");
  // Either form is accepted: a dialog without the check box, or one that hides it.
  EXPECT_TRUE(check == nullptr || !check->isVisible());
  PressAlert("btn_alert_ok");
  EXPECT_EQ(Washes(), (std::vector<std::vector<int64_t>>{{2, 1, s}}));
  // A piece never infused: the infuse button asks for the chosen kind.
  WornWeapon(0, 0);
  sink().ClearSent();
  view().OnClickZhuLing();
  // An infuse uses the same first number as a wash; the piece having no word yet is what sets it
  // apart.
  EXPECT_EQ(Washes(), (std::vector<std::vector<int64_t>>{{1, 1, s}}));
}

TEST_F(GhostViewHost, AGroupChangeMakesTheFirstClickOnASlotASelectionOnly) {
  WornWeapon(Word(50), 0);
  Open(kWash);
  const GhostEquipmentView::ZhuLingTab& t = view().GetZhuLingTab();
  view().OnClickZhuLingCell(1);
  EXPECT_TRUE(t.is_show_tips) << "a click arms the tip";
  t.group_list->SelectIndex(2);
  Frames();
  EXPECT_EQ(t.select_type, 2);
  // The group change has to disarm the tip, or the first click in the new group would count as a
  // second click on the same slot.
  EXPECT_FALSE(t.is_show_tips);
  EXPECT_EQ(view().ZhuLingSelectData(), nullptr) << "group 2 wears nothing";
  t.group_list->SelectIndex(1);
  Frames();
  view().OnClickZhuLingCell(1);
  EXPECT_TRUE(t.is_show_tips) << "the click at the old position only selected";
  ASSERT_NE(view().ZhuLingSelectData(), nullptr);
  EXPECT_EQ(view().ZhuLingSelectData()->series, 5101);
}

TEST_F(GhostViewHost, TheGhostBagListsTheGhostItemsAndFollowsTheBag) {
  GhostEquipmentBag& bag = *ctrl_->ghost_equipment_bag;
  // Taken before the bag window first loads, as the base for the callback counts at the end.
  const size_t worn_callbacks = equip().DataChangeCallbackCount();
  const size_t bag_callbacks = items().DataChangeCallbackCount();
  auto ids = [&] {
    std::vector<int> out;
    // Walks the cells in grid order and skips the empty ones, so the result also shows the order
    // of the items.
    for (int k = 0; k < bag.GetGrid()->GetCellCount(); ++k)
      if (auto* c = dynamic_cast<BaseCell*>(bag.GetGrid()->GetCell(k)); c && c->GetCellItem().item_id != 0)
        out.push_back(c->GetCellItem().item_id);
    return out;
  };
  auto open = [&] {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GhostEquipmentBag));
    // The grid exists only once the window has loaded, so its presence is the sign to wait for.
    ASSERT_TRUE(RunUntil([&] { return bag.GetGrid() != nullptr; }, 5));
    Frames();
  };
  // Nothing ghostly: only empty cells, as many as the bag.
  Stones({{kSoulStone, 1}});
  open();
  EXPECT_EQ(bag.GetGrid()->GetCellCount(), 40);
  EXPECT_TRUE(ids().empty());
  // A ghost piece and the further items 5315 and 5318, in the bag's order, the stone left out.
  SetBag({{5315, 0}, {Piece(1, 0, 3), 3}, {kSoulStone, 0}, {5318, 0}});
  auto listed = [&] {
    std::vector<int> out;
    for (const ItemPtr& r : data().GetGhostEquipList()) out.push_back(r->item_id);
    return out;
  };
  std::vector<int> shown = ids();
  // Compared unsorted first, so the grid must keep the model's order; the sorted comparison after
  // it checks only which items are there.
  EXPECT_EQ(shown, listed());
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{5315, 5318, Piece(1, 0, 3)}));
  // Worn from another window: gone from the grid at once.
  items().DeleteOneItem(901);
  // Series 901 was the second record, the ghost piece. The window stays open and has to follow the
  // change by itself.
  Frames();
  shown = ids();
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<int>{5315, 5318}));
  // Two loads and one release each leave no callback behind.
  bag.Close();
  bag.Release();
  open();
  bag.Close();
  bag.Release();
  // If a release failed to take its callbacks off, two rounds would leave these counts above the
  // numbers taken at the start.
  EXPECT_EQ(equip().DataChangeCallbackCount(), worn_callbacks);
  EXPECT_EQ(items().DataChangeCallbackCount(), bag_callbacks);
}

}  // namespace

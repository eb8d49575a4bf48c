// The star total over a worn model, the star window's groups, popups and numbers, and the get-way
// jumps into recording windows, on the headless stage with the shipped layouts.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/equip_star_tables.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/equip_star/equip_star_data.h"
#include "game/equip_star/equip_star_view.h"
#include "game/common/res_path.h"
#include "game/role/role_info_view.h"
#include "runtime/ui/xui.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/ui_services.h"

namespace {

// Tests put pieces into worn slots with Wear and then read what follows from them: the star total,
// the attribute groups, the merged bonus or the widgets of the window. The fixture feeds the worn
// pieces to EquipStarData through a callback, installs a generated table of 64 rows and builds the
// controller through which the data and both windows are reached. A test that needs other rows
// replaces the global EquipStarAttrConfig before it reads the data or opens the window. Widgets
// are looked up after the layout has loaded, so window tests start with OpenWindow or wait for the
// get-way window themselves.
constexpr int kKinds[] = {5, 9, 11, 21, 23, 120, 151, 39};

// A star table of n rows at 5, 10, 15 ... stars, one attribute each, the kinds in their cycle.
std::shared_ptr<const EquipStarAttrTable> StarTable(int n) {
  auto t = std::make_shared<EquipStarAttrTable>();
  // The kind index wraps with (i - 1) % 8: row 1 asks 5 stars and gives 100 of kind 5, row 8 asks
  // 40 and gives 800 of kind 39, and row 9 asks 45 and gives 900 of kind 5 again. With n at 0 the
  // result is an empty table, not a null pointer.
  for (int i = 1; i <= n; ++i) t->StarAttr.push_back({5 * i, {{kKinds[(i - 1) % 8], 100 * i, std::nullopt}}});
  return t;
}

// A window under a name that records how it was opened, flushed and parameterised.
class JumpTarget : public BaseView {
 public:
  // The manager is handed a raw pointer to this object, so the destructor has to take it out again
  // under the same name.
  explicit JumpTarget(std::string name) : name_(std::move(name)) { ViewManager::Instance->RegisterView(this, name_); }
  ~JumpTarget() override { ViewManager::Instance->UnRegisterView(name_, this); }
  void Open(std::optional<int> tab) override {
    open = true;
    // An open without a tab is logged as -1, which keeps it apart from tab 0.
    opened_at.push_back(tab.value_or(-1));
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  void Flush(int tab, const std::string&, const ViewValue&) override { flushed_at.push_back(tab); }
  void SetViewParam(const ViewValue& p) override { param = p; }
  std::pair<Node*, bool> OnGetUiNode(const std::string&) override { return {nullptr, false}; }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  bool open = false;
  std::vector<int> opened_at, flushed_at;
  ViewValue param;

 private:
  std::string name_;
};

// Star fixture on top of the equipment host. Set-up runs from item tables to worn source to star
// table to controller, so everything the controller may read is in place before it exists.
class EquipStarTest : public EquipmentHost {
 protected:
  static constexpr int kBase = 11011, kCircle = 12011, kSword = 13011, kNoStar = 11061;

  EquipStarTest() {
    // The additions go into a copy of the current tables that is then installed whole, so the
    // items already set up by the base stay available.
    BagHost::Tables t = BagHost::Current();
    auto piece = [&](int id, int type, int star) {
      ItemConfigRecord r = Row(id, type, "装备", 2);
      r.star = star;
      t.items[id] = r;
    };
    piece(kBase, ItemType::itBaseEquip, 3);
    piece(kCircle, ItemType::itNormalEquip1, 2);
    piece(kSword, 6, 7);  // flying-sword items carry stars that do not count
    piece(kNoStar, ItemType::itBaseEquip, 0);
    ItemConfigRecord starred_need = Row(15001, ItemType::itBaseEquip, "需星装备", 2);
    starred_need.conds = std::vector<ItemUseCond>{{UseCondition::ucEquipStar, 5}};
    t.items[starred_need.id] = starred_need;
    BagHost::InstallTables(std::move(t));
    // The worn model as the bag controller offers it.
    EquipStarData::SetWornSource([this](int type) {
      // The worn pieces are gathered afresh on each call, and each record is mapped to its item
      // config, where the star count sits. A change in a slot is therefore seen by the next total
      // without any notice.
      PieceList worn;
      for (const EquipData::WornPiece& p : equip().GetEquipListByType(type)) worn.push_back(ItemData::Config(p.record->item_id));
      return worn;
    });
    EquipStarAttrConfig = StarTable(64);
    ctrl_ = std::make_unique<EquipStarCtrl>();
  }
  ~EquipStarTest() override {
    // The controller goes first, while its worn source and star table still exist. The source
    // lambda captured this fixture and outlives it unless cleared, which would leave the next
    // total reading a dead object.
    ctrl_.reset();
    EquipStarData::SetWornSource(nullptr);
    EquipStarAttrConfig.reset();
  }
  void Wear(int item_id, int slot) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    // The series follows the slot, 700 for slot 0 and 710 for slot 10, so two copies of one item
    // id in different slots stay distinct records.
    r.series = 700 + slot;
    equip().ChangeDataInGrid(r, slot);
  }
  EquipStarData& data() { return *ctrl_->data; }
  EquipStarView& view() { return *ctrl_->view; }
  // Returns void because gtest's ASSERT macros return from the function they stand in. Three more
  // frames run after the layout has loaded, before a test looks for group renders.
  void OpenWindow() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipStarView));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(0); }, 5));
    RunFrames(3);
  }
  bool Visible(const std::string& name) {
    Node* n = view().GetWidget(name);
    // A widget that does not exist counts as hidden, so a false result alone does not prove that
    // the name is right.
    return n && n->isVisible();
  }
  std::string Rich(const std::string& name) {
    std::string s;
    if (auto* r = dynamic_cast<RichText*>(view().GetWidget(name)))
      for (const RichElement& e : r->getElements()) s += e.text;
    return s;
  }
  // A group render's widget by name (groups from 1).
  Node* GroupNode(int group, const std::string& name) {
    // A group far from the visible ones may have no render yet, so the list is scrolled to it and
    // given two frames first. Asking for group 8 can thus move the list away from group 1. The
    // result is null when the group or the named widget is not there.
    ListView& list = *view().GetStarList();
    if (!list.GetItemAt(group)) {
      list.JumpToIndex(group);
      RunFrames(2);
    }
    BaseRender* r = list.GetItemAt(group);
    if (!r || !r->GetView()) return nullptr;
    return r->GetView()->findDescendantByName(name);
  }
  std::string ImageOf(Node* n) {
    auto* img = dynamic_cast<ImageView*>(n);
    return img ? img->getTexturePath() : "";
  }

  std::unique_ptr<EquipStarCtrl> ctrl_;
};

// ---------------------------------------------------------------------------------- the total

TEST_F(EquipStarTest, TotalCountsTheTenKindsOfWhatIsWornNow) {
  EXPECT_EQ(data().GetEquipStarByType(), 0);
  Wear(kBase, 0);
  Wear(kCircle, 10);
  Wear(kSword, 1000 + 6 * 100);  // not a star kind
  Wear(kNoStar, 6);
  // The base piece gives 3 and the circle 2. Counting the sword's 7 as well would make 12, and the
  // last piece adds 0.
  EXPECT_EQ(data().GetEquipStarByType(), 5);
  // Nothing is cached: taking a piece off counts at once.
  equip().RemoveDataInGrid(10);
  EXPECT_EQ(data().GetEquipStarByType(), 3);
  // The recorded total is what UpdateEquipStar saw.
  EXPECT_EQ(data().lastEquipStar, 0);
  // Reading the total three times above left lastEquipStar at 0; this call is what stores the
  // current 3.
  EquipStarCtrl::UpdateEquipStar();
  EXPECT_EQ(data().lastEquipStar, 3);
  // Without a worn source nothing counts.
  EquipStarData::SetWornSource(nullptr);
  EXPECT_EQ(data().GetEquipStarByType(), 0);
}

TEST_F(EquipStarTest, TheBagsStarConditionReadsTheSameTotal) {
  EXPECT_FALSE(ItemData::IsEnoughEquipCond(15001));
  Wear(kBase, 0);
  EXPECT_FALSE(ItemData::IsEnoughEquipCond(15001));  // 3 stars
  Wear(kCircle, 10);
  EXPECT_TRUE(ItemData::IsEnoughEquipCond(15001));  // 5 stars: at least the condition's value
}

TEST_F(EquipStarTest, GroupsOfEightWithTheirLitFlags) {
  struct Case {
    const char* name;
    int rows;
    std::vector<size_t> sizes;
  };
  // The 61-row case is 7 * 8 + 5, so only its last group is short. An empty table gives no groups
  // at all, not one empty group.
  for (const Case& c : {Case{"shipped 64 rows", 64, {8, 8, 8, 8, 8, 8, 8, 8}}, Case{"61 rows", 61, {8, 8, 8, 8, 8, 8, 8, 5}},
                        Case{"no rows", 0, {}}}) {
    SCOPED_TRACE(c.name);
    EquipStarAttrConfig = StarTable(c.rows);
    const auto groups = data().GetStarListData();
    ASSERT_EQ(groups.size(), c.sizes.size());
    int last = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
      EXPECT_EQ(groups[g].size(), c.sizes[g]);
      // The flags are counted over all groups; a count of 1 together with the check on the final
      // entry shows that no earlier star carries the flag.
      for (const auto& e : groups[g]) last += e.isLastIndex ? 1 : 0;
    }
    EXPECT_EQ(last, c.rows ? 1 : 0);
    if (c.rows) {
      EXPECT_TRUE(groups.back().back().isLastIndex);
    }
  }
  // A total of exactly 5 lights the first row only; its next flag waits for 10.
  EquipStarAttrConfig = StarTable(64);
  Wear(kBase, 0);
  Wear(kCircle, 10);
  auto g = data().GetStarListData();
  EXPECT_TRUE(g[0][0].curActiveState);
  EXPECT_FALSE(g[0][0].nextActiveState);
  EXPECT_FALSE(g[0][1].curActiveState);
  // The same two ids in further slots count again: 3 + 2 + 3 + 2 = 10. The groups hold flags
  // worked out when they were fetched, so they have to be fetched anew.
  Wear(kBase, 1);
  Wear(kCircle, 11);  // 10 stars
  g = data().GetStarListData();
  EXPECT_TRUE(g[0][0].nextActiveState);
  EXPECT_TRUE(g[0][1].curActiveState);
}

TEST_F(EquipStarTest, BonusSumsMergeKindsAndLeaveTheTableAlone) {
  auto t = std::make_shared<EquipStarAttrTable>();
  // Kind 5 appears in two rows to force a merge, the 15-star row has no attributes, and the
  // 20-star row carries a 1000 that would stand out if an unreached row were counted.
  t->StarAttr = {{5, {{5, 100, std::nullopt}, {9, 10, std::nullopt}}}, {10, {{5, 50, std::nullopt}}}, {15, {}}, {20, {{9, 1000, std::nullopt}}}};
  EquipStarAttrConfig = t;
  EXPECT_TRUE(data().GetTotalAttr().empty());
  EXPECT_EQ(data().GetTotalBattle(), 0);
  // Three base pieces and two circles make 3 * 3 + 2 * 2 = 13, which passes 5 and 10 but not 15.
  for (int slot : {0, 1, 2, 10, 11}) Wear(slot < 10 ? kBase : kCircle, slot);  // 13 stars: rows 5 and 10
  std::map<int, int> sums;
  for (const AttrEntry& e : data().GetTotalAttr()) sums[e.type] += e.value;
  EXPECT_EQ(sums, (std::map<int, int>{{5, 150}, {9, 10}}));
  EXPECT_EQ(data().GetTotalAttr().size(), 2u);  // one record per kind
  EXPECT_EQ(t->StarAttr[0].attr[0].value, 100);  // the table's own record is unchanged
  // hp weighs 1, physical attack 10: row 5 scores 200, row 10 scores 50.
  EXPECT_EQ(data().GetTotalBattle(), 250);
  std::map<int32_t, AttrEntry> map;
  // SetAttrMap adds into the caller's map, so two calls leave 100 + 50 = 150 under kind 5. The map
  // must hold its own copy of the entry, or the second call would alter the shared table.
  EquipStarData::SetAttrMap(map, t->StarAttr[0].attr);
  EquipStarData::SetAttrMap(map, t->StarAttr[1].attr);
  EXPECT_EQ(map[5].value, 150);
  EXPECT_EQ(t->StarAttr[0].attr[0].value, 100);
}

// ---------------------------------------------------------------------------------- the window

TEST_F(EquipStarTest, NothingWornShowsGreyStarsAndEmptyBonus) {
  OpenWindow();
  ASSERT_NE(view().GetStarList(), nullptr);
  EXPECT_EQ(view().GetStarList()->GetCount(), 8);
  EXPECT_EQ(ImageOf(GroupNode(1, "img_bg_1")), ResPath::GetEquipStar("bg_03_grey"));
  EXPECT_EQ(ImageOf(GroupNode(1, "img_star_1")), ResPath::GetCommon("icon_03_grey"));
  EXPECT_EQ(ImageOf(GroupNode(1, "img_ling_1")), ResPath::GetEquipStar(9));
  EXPECT_EQ(view().GetBattleNumber()->GetText(), "0");
  EXPECT_NE(Rich("rich_total_attr").find('0'), std::string::npos);
  EXPECT_FALSE(Visible("layout_attr_tips"));
  EXPECT_FALSE(Visible("layout_total_attr_tips"));
  view().ShowTotalAttrView();
  EXPECT_TRUE(Visible("layout_total_attr_tips"));
  // The argument picks the popup: true reads the one with the total bonus, false the one for a
  // single star.
  EXPECT_EQ(view().GetAttrList(true)->GetCount(), 0);
  // The data groups are indexed from 0 while GroupNode counts from 1, so [0][0] is the star drawn
  // as number 1 of group 1. Its popup opens although the star is not lit.
  view().ShowAttrView(data().GetStarListData()[0][0]);
  EXPECT_TRUE(Visible("layout_attr_tips"));
  EXPECT_FALSE(Visible("img_active_ico"));
  EXPECT_EQ(view().GetStarNumber(false)->GetText(), "5");
  EXPECT_EQ(view().GetAttrList(false)->GetCount(), 1);
  // Each popup hides on its close button.
  XUI::SimulateClick(view().GetWidget("btn_close_tips"));
  XUI::SimulateClick(view().GetWidget("btn_close_total_tips"));
  EXPECT_FALSE(Visible("layout_attr_tips"));
  EXPECT_FALSE(Visible("layout_total_attr_tips"));
}

TEST_F(EquipStarTest, LitStarsLinesAndTheTablesLastStar) {
  Wear(kBase, 0);
  Wear(kCircle, 10);  // 5 stars
  OpenWindow();
  EXPECT_EQ(ImageOf(GroupNode(1, "img_bg_1")), ResPath::GetEquipStar("bg_03"));
  EXPECT_EQ(ImageOf(GroupNode(1, "img_ling_1")), ResPath::GetEquipStar(9));  // 10 not reached
  EXPECT_EQ(ImageOf(GroupNode(1, "img_bg_2")), ResPath::GetEquipStar("bg_03_grey"));
  // The eighth star of a middle group shows its line; the table's last star has none.
  EXPECT_TRUE(GroupNode(1, "img_ling_8")->isVisible());
  EXPECT_TRUE(GroupNode(8, "img_star_8")->isVisible());
  EXPECT_FALSE(GroupNode(8, "img_ling_8")->isVisible());
  // A star click opens its popup with the active mark.
  XUI::SimulateClick(GroupNode(1, "img_star_1"));
  EXPECT_TRUE(Visible("layout_attr_tips"));
  EXPECT_TRUE(Visible("img_active_ico"));
  view().ShowTotalAttrView();
  EXPECT_EQ(view().GetAttrList(true)->GetCount(), 1);
  EXPECT_EQ(view().GetStarNumber(true)->GetText(), "5");
  // hp 100 for the first row.
  EXPECT_EQ(view().GetBattleNumber()->GetText(), "100");
}

TEST_F(EquipStarTest, AShortLastGroupHidesItsLaterPlaces) {
  // The table is swapped before the window opens, so the list is built from 61 rows: seven full
  // groups and a last one of five stars.
  EquipStarAttrConfig = StarTable(61);
  OpenWindow();
  ASSERT_EQ(view().GetStarList()->GetCount(), 8);
  EXPECT_TRUE(GroupNode(8, "img_star_5")->isVisible());
  EXPECT_FALSE(GroupNode(8, "img_ling_5")->isVisible());
  // Each group render has eight places. Rows 62 to 64 do not exist here, so places 6 to 8 must be
  // hidden.
  for (int n = 6; n <= 8; ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(GroupNode(8, "img_bg_" + std::to_string(n))->isVisible());
    EXPECT_FALSE(GroupNode(8, "img_star_" + std::to_string(n))->isVisible());
  }
}

TEST_F(EquipStarTest, RulesButtonFillsTheRulesWindow) {
  OpenWindow();
  XUI::SimulateClick(view().GetWidget("btn_tips"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("EquipStar", "TipsTitle"));
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("EquipStar", "TipsDesc"));
}

// ---------------------------------------------------------------------------------- get way

TEST_F(EquipStarTest, GetWayOpensOrReparametersItsWindowAndCloses) {
  // The targets are registered before any jump and leave the manager when the test ends. The boss
  // window serves rows 4 and 6, which differ only in the tab.
  JumpTarget boss(ViewName::Boss), mars(ViewName::Mars), tejie(ViewName::TeJieFiveTaoView), role(ViewName::Role);
  OpenWindow();
  XUI::SimulateClick(view().GetWidget("btn_get_way"));
  EquipStarGetWayView& way = *ctrl_->equipStarGetWayView;
  ASSERT_TRUE(RunUntil([&] { return way.IsLoadedIndex(0); }, 5));
  struct Case {
    int n;
    JumpTarget* target;
    int tab;
  };
  for (const Case& c : {Case{1, &tejie, TabIndex::Of("tejie_five_view")}, Case{3, &role, TabIndex::Of("role_intro")},
                        Case{4, &boss, TabIndex::Of("boss_wild")}, Case{5, &mars, TabIndex::Of("mars_lllusion")},
                        Case{6, &boss, TabIndex::Of("boss_shenshou")}}) {
    SCOPED_TRACE(c.n);
    // Marking the target closed sends the click down the open path, and clearing the logs keeps
    // the boss window's entries from row 4 out of the row 6 check.
    c.target->open = false;
    c.target->opened_at.clear();
    c.target->flushed_at.clear();
    EquipStarCtrl::OpenGetWay();
    ASSERT_TRUE(way.IsOpen());
    XUI::SimulateClick(way.GetWidget("img_way_" + std::to_string(c.n)));
    EXPECT_EQ(c.target->opened_at, std::vector<int>{c.tab});
    EXPECT_FALSE(way.IsOpen());
    // Already open: the parameter is set again and the tab flushed instead.
    c.target->param = ViewValue();
    EquipStarCtrl::OpenGetWay();
    // The click above left the target open, so this second jump must take the other path. One
    // entry in opened_at and a parameter that is no longer nil show that it was set again without
    // a second open.
    way.JumpToOther(c.n);
    EXPECT_EQ(c.target->opened_at.size(), 1u);
    EXPECT_EQ(c.target->flushed_at, std::vector<int>{c.tab});
    EXPECT_FALSE(c.target->param.IsNil());
    EXPECT_FALSE(way.IsOpen());
  }
  EXPECT_EQ(role.param["defaultView"].AsInt(), RoleInfoView::TYPE::SS1);
  EXPECT_EQ(boss.param.AsString(), "");
}

TEST_F(EquipStarTest, GetWayToAWindowNobodyRegisteredStillCloses) {
  EquipStarCtrl::OpenGetWay();
  EquipStarGetWayView& way = *ctrl_->equipStarGetWayView;
  ASSERT_TRUE(RunUntil([&] { return way.IsLoadedIndex(0); }, 5));
  // Row 2 is the one the cases above leave out, and no target is registered in this test, so the
  // jump finds nobody to open but must still close its own window.
  way.JumpToOther(2);
  EXPECT_FALSE(way.IsOpen());
  way.JumpToOther(9);  // no such row
  EXPECT_FALSE(way.IsOpen());
}

}  // namespace

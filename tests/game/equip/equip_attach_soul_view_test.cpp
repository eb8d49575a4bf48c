// The refinement window's attach-soul tab on the headless stage: the real controller and model,
// the shipped layouts, a worn model with three base pieces, a small attach-soul table, and the
// levels fed through the controller's handler; the requests go to a message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/equip_refine_tables.h"
#include "config/tables/funopen_table.h"
#include "game/circles/circles_data.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/three_countries/three_countries_data.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "support/sink_net.h"

namespace {

constexpr int kSoulStone = 2929, kSoulJade = 2930, kSoulGem = 3565;
constexpr int kAttachSoulWeapon = 11011, kAttachSoulRing = 11061;
using Tab = EquipSysView::Tab;

ConsumeList Cost(std::initializer_list<std::pair<int, int>> items) {
  ConsumeList out;
  for (auto [id, count] : items) out.push_back({0, id, count, std::nullopt});
  return out;
}

// Page 1: the weapon (slot 0), bracelet (4) and ring (6), keys 1 to 3; level n of the weapon
// costs n stones, the bracelet's one stone and one jade, the ring's one of each of three. Page 2
// has no positions worn.
std::shared_ptr<const EquipPosFuMoTable> SoulTable() {
  auto t = std::make_shared<EquipPosFuMoTable>();
  t->EquipPos = {{0, 4, 6}, {EquipIndex::Weapon1, EquipIndex::Bracelet1}, {}, {}};
  std::vector<ConsumeList> weapon, bracelet, ring;
  std::vector<AttrList> attrs;
  for (int lv = 1; lv <= 5; ++lv) {
    weapon.push_back(Cost({{kSoulStone, lv}}));
    bracelet.push_back(Cost({{kSoulStone, 1}, {kSoulJade, 1}}));
    ring.push_back(Cost({{kSoulStone, 1}, {kSoulJade, 1}, {kSoulGem, 1}}));
    attrs.push_back({{5, 100 * lv, std::nullopt}});
  }
  t->Consumes1 = {weapon, bracelet, ring};
  t->AttrCfg1 = {attrs, attrs, attrs};
  t->EquipTipsEffectCfg = {{0, {7001}}, {4, {7002}}, {6, {7003}}};
  return t;
}

class AttachSoulTab : public EquipmentHost {
 protected:
  AttachSoulTab() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    BagHost::Tables t = BagHost::Current();
    for (int id : {kSoulStone, kSoulJade, kSoulGem}) t.items[id] = Row(id, ItemType::itFunctionItem, "魂石");
    BagHost::InstallTables(std::move(t));
    EquipPosFuMoConfig = SoulTable();
    for (auto [slot, id] : {std::pair{0, kAttachSoulWeapon}, {4, EquipmentHost::kBracelet}, {6, kAttachSoulRing}}) {
      ItemRecord r;
      r.item_id = id;
      r.num = 1;
      r.series = 900 + slot;
      equip().ChangeDataInGrid(r, slot);
    }
    ctrl_ = std::make_unique<EquipSysCtrl>();
  }
  ~AttachSoulTab() override {
    ctrl_.reset();
    EquipPosFuMoConfig.reset();
  }
  EquipSysView& view() { return *ctrl_->GetView(); }
  void Open() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, Tab::FuHun));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(Tab::FuHun) && view().GetSoulList(); }, 5));
    RunFrames(3);
  }
  // Levels of page 1 by key, as the server's whole state.
  void Levels(std::map<int32_t, int32_t> keys) {
    SCGMAttachSoulInfo msg;
    msg.b_isAll = true;
    msg.level_list[1] = std::move(keys);
    ctrl_->OnSCGMAttachSoulInfo(msg);
    RunFrames(3);
  }
  void Change(int page, int key, int level) {
    SCGMAttachSoulInfo msg;
    msg.nPage = page;
    msg.nIndex = key;
    msg.level_list[page][key] = level;
    ctrl_->OnSCGMAttachSoulInfo(msg);
    RunFrames(3);
  }
  bool Visible(const std::string& name) {
    Node* n = view().SoulWidget(name);
    return n && n->isVisible();
  }
  bool RowDot(int index) {
    BaseRender* row = view().GetSoulList()->GetItemAt(index);
    return row && row->node_t_list["img_reddot"] && row->node_t_list["img_reddot"]->isVisible();
  }
  std::vector<CSEquipGMAttachSoul> Sent() { return net_.sink().Sent<CSEquipGMAttachSoul>(); }

  SinkNet net_;
  ThreeCountriesData three_;
  OtherData other_;
  CirclesData circles_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

TEST_F(AttachSoulTab, LevelZeroAndTheTopLevel) {
  SetBag({{kSoulStone, 10}});
  Open();
  ASSERT_EQ(view().GetSoulList()->GetCount(), 3);
  EXPECT_EQ(view().soul_item, 1);
  EXPECT_EQ(view().caowei, 0);
  EXPECT_EQ(view().soul_key(), 1);
  EXPECT_EQ(view().GetSoulNumber(false)->GetText(), "0");
  EXPECT_EQ(view().GetSoulNumber(true)->GetText(), "1");
  EXPECT_TRUE(Visible("img_1"));
  EXPECT_TRUE(Visible("img_next_plus"));
  // Level 1's rows at zero with the level-1 values as next, the base-percentage row last.
  const std::vector<ViewValue>& rows = view().GetSoulAttrList()->GetDataList();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0]["attr"]["value_str"].AsString(), "0");
  EXPECT_EQ(rows[0]["next_attr"]["value_str"].AsString(), "100");
  EXPECT_EQ(rows.back()["attr"]["type_str"].AsString(), "基础属性");
  EXPECT_EQ(view().GetSoulConsumeList()->GetCount(), 1);
  EXPECT_TRUE(XUI::HasButtonEffect(view().SoulWidget("btn_attachsoul")));
  EXPECT_TRUE(RowDot(1));
  EXPECT_EQ(view().soul_effect_id(), 7001);

  Levels({{1, 5}});
  view().GetSoulList()->SelectIndex(1);
  EXPECT_EQ(view().GetSoulNumber(false)->GetText(), "5");
  EXPECT_FALSE(view().GetSoulNumber(true)->GetView()->isVisible());
  EXPECT_FALSE(Visible("img_1"));
  EXPECT_FALSE(Visible("img_next_plus"));
  for (const ViewValue& r : view().GetSoulAttrList()->GetDataList()) EXPECT_TRUE(r["next_attr"].IsNil());
  EXPECT_EQ(view().GetSoulConsumeList()->GetCount(), 1) << "the last level's materials stay";
  EXPECT_FALSE(XUI::HasButtonEffect(view().SoulWidget("btn_attachsoul")));
  EXPECT_FALSE(RowDot(1));
}

TEST_F(AttachSoulTab, TheSelectionGoesToTheLowestRedPosition) {
  struct Case {
    const char* name;
    std::map<int32_t, int32_t> levels;
    int selected;
  };
  SetBag({{kSoulStone, 10}, {kSoulJade, 10}});  // weapon and bracelet affordable, the ring short
  Open();
  for (const Case& c : {Case{"levels 3 and 1", {{1, 3}, {2, 1}}, 2}, Case{"equal levels", {{1, 2}, {2, 2}}, 1},
                        Case{"only the bracelet red", {{1, 5}, {2, 4}}, 2}}) {
    SCOPED_TRACE(c.name);
    Levels(c.levels);
    EXPECT_EQ(view().soul_item, c.selected);
  }
  // With no red position left the selection stays on its index.
  SetBag({});
  Change(1, 2, 5);
  EXPECT_EQ(view().soul_item, 2);
  EXPECT_FALSE(view().GetSoulPageBar()->GetRemindByIndex(1));
}

TEST_F(AttachSoulTab, MaterialsArePlacedByTheirCount) {
  SetBag({{kSoulStone, 10}, {kSoulJade, 10}, {kSoulGem, 10}});
  Open();
  std::vector<float> xs;
  for (int index = 1; index <= 3; ++index) {
    view().GetSoulList()->SelectIndex(index);
    EXPECT_EQ(view().GetSoulConsumeList()->GetCount(), index);
    xs.push_back(view().GetSoulConsumeList()->GetView()->getPositionX());
  }
  EXPECT_GT(xs[0], xs[1]);
  EXPECT_GT(xs[1], xs[2]);
}

TEST_F(AttachSoulTab, TheButtonSendsTheShownPositionAndAnEmptyPageNothing) {
  Open();
  view().GetSoulList()->SelectIndex(3);
  XUI::SimulateClick(view().SoulWidget("btn_attachsoul"));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].type, 1);
  EXPECT_EQ(Sent()[0].n_page, 1);
  EXPECT_EQ(Sent()[0].n_index, 3);
  // A page the circle limit refuses keeps the current page (a new role has no circle).
  view().UpdateAttachSoulEquipList(2);
  EXPECT_EQ(view().soulEquipType, 1);
  // A page without worn positions empties the details; the button sends nothing.
  circles_.SetCircleLv(3);
  view().UpdateAttachSoulEquipList(2);
  ASSERT_EQ(view().soulEquipType, 2);
  EXPECT_EQ(view().GetSoulList()->GetCount(), 0);
  EXPECT_EQ(view().soul_key(), 0);
  XUI::SimulateClick(view().SoulWidget("btn_attachsoul"));
  EXPECT_EQ(Sent().size(), 1u);
  // An attach-soul change for a page or a key the table lacks is dropped; the tab redraws what it
  // shows.
  view().UpdateAttachSoulEquipList(1);
  Change(9, 1, 3);
  EXPECT_EQ(view().soulEquipType, 1);
  EXPECT_EQ(view().GetSoulList()->GetCount(), 3);
  Change(1, 4, 3);
  EXPECT_EQ(ctrl_->data->GetAttachSoulLevel(1, 4), 0);
  EXPECT_EQ(view().GetSoulList()->GetCount(), 3);
}

}  // namespace

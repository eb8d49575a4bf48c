// The flying-sword suit on the headless stage: tiers from the suit table, the filled count and
// the appearance switch, the better-piece dots and the reminder (also after a full bag list), the
// slot clicks and the paging; and the reincarnation picker's candidates, confirm and owner.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/suit_tables.h"
#include "config/server/workshop_compose_tables.h"
#include "game/common/alert.h"
#include "game/common/common_data_manager.h"
#include "game/defend_sword/defend_sword_ctrl.h"
#include "game/defend_sword/defend_sword_view.h"
#include "game/equipment/reincarnation_select_equip.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/mounts_msg.h"
#include "runtime/ui/base_grid.h"
#include "support/scoped_table.h"
#include "support/sink_net.h"

namespace {

constexpr int kFirst = 9101, kBetter = 9141;  // tier 1's pieces 9101..9108; a better first piece
constexpr int kRide1 = 501;

SuitConfigTable Suits() {
  SuitConfigTable t;
  t.Suit.push_back({1, 3, "别的套装", {1}, {}});
  for (int tier = 0; tier < 2; ++tier) {
    SuitRow row{2600 + tier, 26 + tier, tier == 0 ? "一阶御剑" : "二阶御剑", {}, {{5, 800, std::nullopt}}};
    for (int s = 0; s < 8; ++s) row.items.push_back(kFirst + tier * 8 + s);
    t.Suit.push_back(row);
  }
  return t;
}

class DefendSword : public EquipmentHost {
 protected:
  DefendSword() : suits_(SuitConfig, Suits()), yujian_(YuJianConfig, YuJianTable{{"一阶", "二阶"}, {kRide1, 502}}) {
    BagHost::Tables t = BagHost::Fixture();
    for (int i = 0; i < 16; ++i) {
      ItemConfigRecord r = Row(kFirst + i, ItemType::itYuJianItem, "御剑", 2);
      r.nGodDemonType = EquipIndex::itYuJian1Pos1 + i;
      r.diamondlv = 1;
      t.items[r.id] = r;
    }
    ItemConfigRecord better = Row(kBetter, ItemType::itYuJianItem, "精炼御剑", 3);
    better.nGodDemonType = EquipIndex::itYuJian1Pos1;
    better.diamondlv = 2;
    t.items[better.id] = better;
    ItemConfigRecord equal = Row(kBetter + 1, ItemType::itYuJianItem, "同级御剑", 2);
    equal.nGodDemonType = EquipIndex::itYuJian1Pos1 + 1;
    equal.diamondlv = 1;
    t.items[equal.id] = equal;
    BagHost::InstallTables(std::move(t));
    wire_.Connect();
    ctrl_ = std::make_unique<DefendSwordCtrl>();
  }
  ~DefendSword() override { ctrl_.reset(); }
  // Wears tier 1's first n pieces.
  void Wear(int n) {
    std::map<int, ItemRecord> worn;
    for (int s = 0; s < n; ++s) worn[EquipIndex::itYuJian1Pos1 + s] = Rec(kFirst + s, 1, 0, 900 + s);
    equip().SetDataList(worn);
  }
  DefendSwordView& Open() {
    DefendSwordView& v = *ctrl_->view;
    v.Open();
    EXPECT_TRUE(RunUntil([&v] { return v.GetCell(8) != nullptr; }, 5));
    v.FlushDefendSwordView();
    return v;
  }
  std::string Text(DefendSwordView& v, const char* name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    return l ? l->getString() : "";
  }
  bool Shown(Node* n) { return n && n->isVisible(); }
  std::vector<int> Sent() {
    std::vector<int> out;
    for (const auto& m : wire_.sink().Sent<CSRideMountChangeAppear>()) out.push_back(m.nRideAppearId);
    return out;
  }

  ScopedTable<TableGlobal<SuitConfigTable>, SuitConfigTable> suits_;
  ScopedTable<TableGlobal<YuJianTable>, YuJianTable> yujian_;
  SinkNet wire_;
  std::unique_ptr<DefendSwordCtrl> ctrl_;
};

TEST_F(DefendSword, TheSwitchShowsWithTheEighthPieceAndItsMarkFollowsTheDefaultRide) {
  DefendSwordData& data = *ctrl_->data;
  ASSERT_EQ(data.TierCount(), 2) << "the rows of suit types 26 to 30 only";
  Wear(7);
  DefendSwordView& v = Open();
  EXPECT_EQ(Text(v, "lbl_suit_count"), "(7/8)");
  EXPECT_FALSE(Shown(v.GetWidget("layout_toggle")));
  Wear(8);
  v.FlushDefendSwordView();
  EXPECT_EQ(Text(v, "lbl_suit_count"), "(8/8)");
  ASSERT_TRUE(Shown(v.GetWidget("layout_toggle")));
  EXPECT_FALSE(Shown(v.GetWidget("img_gougou")));
  // Off: the click asks for the tier's appearance; the mark waits for the role's attribute.
  v.clickToggleEvent();
  EXPECT_EQ(Sent(), (std::vector<int>{kRide1}));
  EXPECT_FALSE(Shown(v.GetWidget("img_gougou")));
  role().SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, kRide1);
  RunFrames(2);
  EXPECT_TRUE(Shown(v.GetWidget("img_gougou")));
  // On: the click asks for appearance 1.
  v.clickToggleEvent();
  EXPECT_EQ(Sent(), (std::vector<int>{kRide1, 1}));
  // A default ride that is no tier's leaves it unticked.
  role().SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 777);
  RunFrames(2);
  EXPECT_FALSE(Shown(v.GetWidget("img_gougou")));
}

TEST_F(DefendSword, DotsMarkBetterPiecesAndTheReminderFollowsTheBag) {
  Wear(2);
  // An equal grade for slot 2 is no better piece.
  SetBag({{kBetter + 1, 1}});
  RunFrames(2);  // the bag's notices are gathered into the next frame
  EXPECT_EQ(reminds().GetRemind(RemindName::DefendSword), 0);
  // A higher grade for the filled slot 1, and any piece for the empty slot 3 of tier 1.
  SetBag({{kBetter, 1}, {kFirst + 2, 1}});
  RunFrames(2);
  EXPECT_EQ(reminds().GetRemind(RemindName::DefendSword), 1) << "a full bag list recounts it";
  DefendSwordView& v = Open();
  EXPECT_TRUE(Shown(v.GetDot(1)));
  EXPECT_FALSE(Shown(v.GetAddImage(1)));
  EXPECT_FALSE(Shown(v.GetDot(2)));
  EXPECT_TRUE(Shown(v.GetDot(3)));
  EXPECT_TRUE(Shown(v.GetAddImage(3)));
  // A piece for tier 2 alone raises the reminder whichever tier is shown.
  SetBag({{kFirst + 8, 1}});
  RunFrames(2);
  EXPECT_EQ(reminds().GetRemind(RemindName::DefendSword), 1);
  SetBag({});
  RunFrames(2);
  EXPECT_EQ(reminds().GetRemind(RemindName::DefendSword), 0);
}

TEST_F(DefendSword, AnEmptySlotWithoutABetterPieceOpensItsRoadAndPagingStopsAtTheEnds) {
  DefendSwordView& v = Open();
  EXPECT_FALSE(Shown(v.GetWidget("btn_left")));
  EXPECT_TRUE(Shown(v.GetWidget("btn_right")));
  v.prePage();
  EXPECT_EQ(v.GetCurJie(), 1);
  v.nextPage();
  EXPECT_EQ(v.GetCurJie(), 2);
  EXPECT_TRUE(Shown(v.GetWidget("btn_left")));
  EXPECT_FALSE(Shown(v.GetWidget("btn_right")));
  v.nextPage();
  EXPECT_EQ(v.GetCurJie(), 2);
  EXPECT_EQ(DefendSwordData::GetDefendSwordEquipIndexPos(2, 1) - EquipIndex::itYuJian1Pos1 + 1, 9);
  // Reopening after a release starts at tier 1.
  v.Close();
  Step(6);
  ASSERT_FALSE(v.IsLoaded());
  EXPECT_EQ(Open().GetCurJie(), 1);
}

// The picker: a recording owner, bag equipment of two circles and a compose-excluded id.
class Picker : public EquipmentHost {
 protected:
  static constexpr int kType = ItemType::itBaseEquip, kCircle = 2;
  struct Owner : ReincarnationSelectOwner {
    void SetSelectItemData(const ItemRecord& r) override { got.push_back(r.series); }
    std::vector<int64_t> got;
  };
  Picker() : reincarn_(ReincarnationEquipConfig, ReincarnationEquipTable{{}, {}, {8003}, 0}) {
    BagHost::Tables t = BagHost::Fixture();
    auto add = [&](int id, std::optional<int> circle) {
      ItemConfigRecord r = Row(id, kType, "转生装", 3);
      if (circle) r.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 1}, {UseCondition::ucMinCircle, *circle}};
      t.items[id] = r;
    };
    add(8001, kCircle);
    add(8002, kCircle + 1);
    add(8003, kCircle);
    add(8004, std::nullopt);
    BagHost::InstallTables(std::move(t));
  }
  ReincarnationSelectEquip& Show() {
    picker_.Open();
    EXPECT_TRUE(RunUntil([&] { return picker_.GetGrid() != nullptr; }, 5));
    picker_.Flush();
    RunFrames(2);
    return picker_;
  }
  ScopedTable<TableGlobal<ReincarnationEquipTable>, ReincarnationEquipTable> reincarn_;
  ReincarnationSelectEquip picker_;
};

TEST_F(Picker, CandidatesMatchTypeAndCircleAndLeaveOutTheExcluded) {
  SetBag({{8001, 1}, {8002, 1}, {8003, 1}, {8004, 1}});
  EXPECT_TRUE(picker_.GetNeedShowEquipData().empty()) << "no type and circle yet";
  picker_.setEquipTypeAndLevel(kType, kCircle);
  std::vector<int> ids;
  for (const ItemRecord& r : picker_.GetNeedShowEquipData()) ids.push_back(r.item_id);
  EXPECT_EQ(ids, (std::vector<int>{8001}));
  picker_.setEquipTypeAndLevel(kType, 0);
  EXPECT_TRUE(picker_.GetNeedShowEquipData().empty());
  // Nine matches fill page 1 and the first cell of page 2.
  std::vector<std::pair<int, int>> nine(9, {8001, 1});
  SetBag(nine);
  picker_.setEquipTypeAndLevel(kType, kCircle);
  Show();
  BaseGrid& grid = *picker_.GetGrid();
  // Cells count from 0: page 1 holds cells 0 to 7.
  EXPECT_TRUE(grid.GetCell(7)->HasData());
  EXPECT_TRUE(grid.GetCell(8)->HasData());
  EXPECT_FALSE(grid.GetCell(9)->HasData());
}

TEST_F(Picker, TheConfirmHandsTheChoiceToALiveOwnerOnce) {
  SetBag({{8001, 1}});
  picker_.setEquipTypeAndLevel(kType, kCircle);
  auto owner = std::make_shared<Owner>();
  picker_.setOwnerObj(owner);
  Show();
  // Nothing chosen: the notice, and the popup stays.
  picker_.OnClickBtn();
  EXPECT_TRUE(picker_.IsOpen());
  EXPECT_TRUE(owner->got.empty());
  picker_.GetGrid()->SelectCellByIndex(0);
  picker_.OnClickBtn();
  EXPECT_EQ(owner->got, (std::vector<int64_t>{501}));
  EXPECT_FALSE(picker_.IsOpen());
  // The owner is forgotten: a second use without setting it hands nothing over.
  Show();
  picker_.GetGrid()->SelectCellByIndex(0);
  picker_.OnClickBtn();
  EXPECT_EQ(owner->got.size(), 1u);
  // An owner gone before the confirm receives nothing and nothing calls into it.
  auto gone = std::make_shared<Owner>();
  picker_.setOwnerObj(gone);
  gone.reset();
  Show();
  picker_.GetGrid()->SelectCellByIndex(0);
  picker_.OnClickBtn();
  EXPECT_FALSE(picker_.IsOpen());
}

TEST_F(Picker, AWashedPieceAsksFirstAndCancelKeepsTheChoice) {
  ItemRecord washed = Rec(8001, 1, 0, 777);
  washed.smith_count = 1;
  washed.smith_1 = (int64_t{5} << 16) | 100;  // one wash word
  items().SetDataList({washed});
  RunFrames(2);
  ASSERT_GT(CommonDataManager::IsWashEquip(washed), 0);
  picker_.setEquipTypeAndLevel(kType, kCircle);
  auto owner = std::make_shared<Owner>();
  picker_.setOwnerObj(owner);
  Show();
  picker_.GetGrid()->SelectCellByIndex(0);
  picker_.OnClickBtn();
  Alert* ask = picker_.GetAlert();
  ASSERT_TRUE(ask && ask->IsOpen());
  EXPECT_TRUE(owner->got.empty());
  // Cancel: the picker stays with its choice, and a second confirm asks again.
  ask->Close();
  EXPECT_TRUE(picker_.IsOpen());
  picker_.OnClickBtn();
  ASSERT_TRUE(RunUntil([&] { return ask->IsOpen() && ask->GetWidget("btn_alert_ok"); }, 5));
  EXPECT_EQ(picker_.GetAlert(), ask) << "one dialog, reused";
  dynamic_cast<Widget*>(ask->GetWidget("btn_alert_ok"))->simulateClick();
  EXPECT_EQ(owner->got, (std::vector<int64_t>{777}));
  EXPECT_FALSE(picker_.IsOpen());
}

}  // namespace

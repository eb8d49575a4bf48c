// The equipment choose popup on the headless stage: the real refinement controller makes it, the
// shipped layout builds it, and touches on its cells open the item tip service.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/tables/funopen_table.h"
#include "game/common/equip_tip.h"
#include "game/equip/equip_choose_view.h"
#include "game/equip/equip_sys_ctrl.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"

namespace {

constexpr int kFourSymbol = 2005, kWeapon = 11011, kRing = 11061;
constexpr int kBagCells = 40;  // the host role's bag

class ChoosePopup : public EquipmentHost {
 protected:
  ChoosePopup() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    ctrl_ = std::make_unique<EquipSysCtrl>();
  }
  ~ChoosePopup() override { ctrl_.reset(); }
  EquipChooseView& popup() { return *ctrl_->GetChooseEquipView(); }
  void Open(const std::vector<ItemRecord>& list, const std::optional<ViewValue>& param = std::nullopt) {
    EquipSysCtrl::OpenChooseEquipView(list, param);
    ASSERT_TRUE(RunUntil([&] { return popup().IsLoadedIndex(0) && popup().GetGrid() && popup().GetGrid()->IsAllBuilt(); }, 5));
    RunFrames(3);
  }
  // The item ids of the grid's cells, 0 for an empty one.
  std::vector<int> Cells() {
    std::vector<int> ids;
    for (BaseRender* r : popup().GetGrid()->GetAllCell()) ids.push_back(static_cast<BaseCell*>(r)->GetCellItem().item_id);
    return ids;
  }
  static std::vector<int> Expect(std::vector<int> filled, int cells) {
    filled.resize(static_cast<size_t>(cells), 0);
    return filled;
  }
  void Touch(int index) { popup().OnClickCell(popup().GetGrid()->GetCell(index)); }

  SinkNet net_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

TEST_F(ChoosePopup, GridHoldsTheCallersListThenEmptyCellsUpToTheBag) {
  // The four-symbols window hands one record per item id; the joint-skill page every record.
  Open({Rec(kFourSymbol, 1, 0, 11)});
  EXPECT_TRUE(popup().IsOpen());
  EXPECT_EQ(popup().GetGrid()->GetMaxCount(), kBagCells);
  EXPECT_EQ(Cells(), Expect({kFourSymbol}, kBagCells));
  // A second call while open shows the new list.
  Open({Rec(kWeapon, 1, 0, 21), Rec(kWeapon, 1, 0, 22), Rec(kRing, 1, 0, 23)});
  EXPECT_EQ(Cells(), Expect({kWeapon, kWeapon, kRing}, kBagCells));
  Open({});
  EXPECT_EQ(Cells(), Expect({}, kBagCells));
  // A list longer than the grid shows the first cells' worth.
  std::vector<ItemRecord> many;
  for (int k = 0; k < kBagCells + 3; ++k) many.push_back(Rec(kWeapon, 1, 0, 100 + k));
  Open(many);
  EXPECT_EQ(Cells(), std::vector<int>(kBagCells, kWeapon));
}

TEST_F(ChoosePopup, TouchOpensTheTipWhoseActionClosesThePopup) {
  struct Case {
    const char* name;
    std::optional<ViewValue> param;
    int from;
  };
  const std::vector<Case> cases = {
      {"no view parameter", std::nullopt, EquipTip::FROM_BAG},
      {"a caller's table with its origin", ViewValue::Map({{"fromView", EquipTip::FROM_BAG_EQUIP}, {"slot", 3}}),
       EquipTip::FROM_BAG_EQUIP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({Rec(kWeapon, 1, 0, 31)}, c.param);
    const int opened = ItemTipService::Instance->GetOpenCount();
    Touch(1);  // an empty cell
    EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), opened);
    // The origin's action stands in for the player's choice in the tip.
    ViewValue seen_param;
    ItemTipService::Instance->SetFromAction(c.from, [&](const ViewValue&, const ViewValue& p) { seen_param = p; });
    Touch(0);
    EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), opened + 1);
    EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), c.from);
    EXPECT_EQ(ItemTipService::Instance->GetLastItem().AsObject<ItemRecord>()->series, 31);
    EXPECT_NE(seen_param["func"].AsObject<ItemTipService::AfterAction>(), nullptr);
    if (c.param) {
      EXPECT_EQ(seen_param["slot"].AsInt(), 3);  // the caller's table, with `func` added
    }
    EXPECT_FALSE(popup().IsOpen());
    ItemTipService::Instance->SetFromAction(c.from, nullptr);
  }
}

}  // namespace

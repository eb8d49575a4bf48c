// The advance tab in the whole program against the devserver: a role wearing group-1 base pieces
// sees their levels, sacrifices a bag piece for a higher rate, advances through the success
// effect into the success popup, skips the effect next time, and a scripted failure plays the
// failure effect and opens nothing.
#include <gtest/gtest.h>

#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equip/advance_popups.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

// A role of level 65 wears the weapon at advance level 1 beside its usual helmet (level 0) and
// holds the advance stone and two grade-21 pieces. An advance of the helmet fails.
constexpr const char* kScenario = R"({"equip_sys": {
    "level": 65,
    "worn": [{"slot": 0, "item_id": 11011}],
    "advance": {"0": [1, 1]},
    "bag": [{"item_id": 107, "num": 5}, {"item_id": 11901, "num": 1, "series": 777201},
            {"item_id": 11902, "num": 1, "series": 777202}]},
  "replies": [
    {"when": "CSEquipAdvanceInfoReq", "match": {"opType": 2, "param1": 2},
     "send": [{"msg": "SCEquipAdvanceResult", "fields": {"slot": 2, "level": 0, "result": 0, "flag": 0, "newAttrIdx": 0}}]}]})";

EquipSysView& View() { return *EquipSysCtrl::Instance->GetView(); }
EquipSysData& Model() { return *EquipSysCtrl::Instance->data; }
std::string RowLevel(int place) {
  BaseRender* row = View().GetAdvanceList() ? View().GetAdvanceList()->GetItemAt(place) : nullptr;
  auto* l = row ? dynamic_cast<Label*>(row->node_t_list["text_progress__lv"].get()) : nullptr;
  return l ? l->getString() : "";
}

class EquipAdvanceWorld : public WorldFixture {};

TEST_F(EquipAdvanceWorld, APieceIsAdvancedWithASacrificeThroughTheEffectIntoTheSuccessPopup) {
  ASSERT_TRUE(EnterWorld({.account = "equip_adv1", .scenario = kScenario})) << failure();
  ASSERT_TRUE(PassWelcome());
  ItemData& items = BagCtrl::Instance->item_data();
  ASSERT_TRUE(RunUntil([&] {
    return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 65 && items.GetItemNumInBagById(11902) == 1 &&
           EquipData::Instance->GetGridData(EquipIndex::Weapon) && Model().GetAdvenceLevel(0) == 1;
  }));
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, EquipSysView::Tab::Advance));
  ASSERT_TRUE(RunUntil([] { return View().IsOpen() && View().GetAdvanceList() && View().GetAdvanceList()->GetCount() == 2; }));
  EXPECT_EQ(View().advanceSlot, 0);
  EXPECT_EQ(RowLevel(1), "进阶+1");
  EXPECT_EQ(RowLevel(2), "进阶+0");

  // One grade-21 piece ticked: 90 + 12 needs no confirmation.
  View().OpenEquipSelect();
  AdvanceEquipSelectView& picker = *EquipSysCtrl::Instance->GetAdvanceEquipSelectView();
  ASSERT_TRUE(RunUntil([&] { return picker.IsOpen() && picker.GetGrid() && picker.GetGrid()->GetMaxCount() == 2; }));
  picker.OnClickCell(0);
  picker.OnClickSure();
  ASSERT_TRUE(RunUntil([] { return View().GetRateNumber(true)->GetText() == "12"; }));
  View().UpgradeAdvenceLevel();
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipAdvanceInfoReq").size() == 2; }));
  const auto sent = Received("CSEquipAdvanceInfoReq").back()["fields"];
  EXPECT_EQ(sent["opType"], 2);
  EXPECT_EQ(sent["param1"], 0);
  EXPECT_EQ(sent["param2"], 1);
  EXPECT_EQ(sent["equipList"], nlohmann::json::array({777201}));

  // The success effect holds the button, then the popup shows the new level's rows.
  ASSERT_TRUE(RunUntil([] { return View().denyAdvanceUp; }));
  View().UpgradeAdvenceLevel();
  AdvanceSuccessView& success = *EquipSysCtrl::Instance->GetAdvanceSuccessView();
  ASSERT_TRUE(RunUntil([&] { return success.IsOpen() && success.GetList() && success.GetList()->GetCount() == 3; }));
  EXPECT_EQ(Received("CSEquipAdvanceInfoReq").size(), 2u) << "the press during the effect sent nothing";
  EXPECT_EQ(Model().GetAdvenceLevel(0), 2);
  EXPECT_TRUE(Model().advanceAddRateItems.empty());
  ASSERT_TRUE(RunUntil([] { return RowLevel(1) == "进阶+2"; }));

  // With the skip switch on the next success opens the popup at once; 80 % asks first.
  success.Close();
  View().OnSkipAdvanceAnimate();
  View().UpgradeAdvenceLevel();
  AdvanceTipsView& tips = *EquipSysCtrl::Instance->GetAdvanceTipsView();
  ASSERT_TRUE(RunUntil([&] { return tips.IsOpen(); }));
  tips.OnClickWatch();
  tips.OnClickSure();
  ASSERT_TRUE(RunUntil([&] { return success.IsOpen(); }));
  EXPECT_FALSE(View().denyAdvanceUp);
  EXPECT_EQ(Model().GetAdvenceLevel(0), 3);
  success.Close();

  // The helmet's scripted failure plays its effect and opens nothing.
  View().GetAdvanceList()->SelectIndex(2);
  ASSERT_EQ(View().advanceSlot, 2);
  View().UpgradeAdvenceLevel();
  ASSERT_TRUE(RunUntil([] { return View().denyAdvanceUp; }));
  ASSERT_TRUE(RunUntil([] { return !View().denyAdvanceUp; }));
  Advance(0.5);
  EXPECT_FALSE(success.IsOpen());
  EXPECT_EQ(Received("CSEquipAdvanceInfoReq").back()["fields"]["param1"], 2);
}

}  // namespace

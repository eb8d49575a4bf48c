// The workshop's temper and imbue tabs against the devserver on the world fixture: the states
// come with the login's state request from the scenario; a temper of the weapon raises it (the
// devserver's built-in answer), a scripted refusal floats the failure text; an imbue of a
// position at level 0 activates it with its cell and display effects.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/qianghua_render.h"
#include "game/equipment/yuling_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using GrowthWorld = WorldFixture;

constexpr int kTemperStone = 4802;
constexpr int kSpiritStone = 4901;

bool Floats(Node* button, const std::string& text) {
  if (!button) return false;
  for (const auto& child : button->getChildren())
    if (auto* l = dynamic_cast<const Label*>(child.get()); l && l->getString() == text) return true;
  return false;
}

TEST_F(GrowthWorld, TemperingAndImbuingAgainstTheDevserver) {
  // Temper: the weapon at 2, the dress at 4 (its temper is scripted to fail). Imbue: the weapon
  // at 0, the helmet at 3.
  WorldOptions options;
  options.account = "growth1";
  options.scenario =
      R"({"dev_accounts":true,"equipment":{)"
      R"("cuilian":[{"slot":0,"strengthen_level":2},{"slot":1,"strengthen_level":4}],)"
      R"("yuling":[{"slot":0,"strengthen_level":0},{"slot":2,"strengthen_level":3}]},)"
      R"("replies":[{"when":"CSEquipCuiLian","match":{"type":1,"slot":1},)"
      R"("send":[{"msg":"SCEquipCuiLianResult","fields":{"result":0}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] {
    return EquipmentData::Instance && EquipmentData::Instance->GetCuiLianList().size() == 2 &&
           EquipmentData::Instance->GetYuLingList() && EquipmentData::Instance->GetYuLingList()->size() == 2;
  }));
  const std::string attrs = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "\":10,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":85,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_BIND_COIN)) + "\":100000}";
  EXPECT_EQ(Control("/dev/attr?account=growth1&attrs=" + HttpClient::UrlEncode(attrs)), "ok 1");
  EXPECT_EQ(Control("/dev/give?account=growth1&item=" + std::to_string(kTemperStone) + "&num=5"), "ok 1");
  EXPECT_EQ(Control("/dev/give?account=growth1&item=" + std::to_string(kSpiritStone) + "&num=5"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 85; }));
  ASSERT_TRUE(PassFuncOpenTips());

  // The temper tab shows the devserver's levels.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_cuilian));
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  EquipmentView::CuiLianTab& temper = view.cuilian_;
  ASSERT_TRUE(RunUntil([&] { return temper.cuilian_cells.count(1) && temper.materialIsCLEnough == true; }));
  EXPECT_EQ(temper.cuilian_cells.at(0)->level_label()->getString(), "+ 2");
  EXPECT_EQ(temper.cuilian_cells.at(1)->level_label()->getString(), "+ 4");

  Node* button = view.GetWidget("layout_cuilian.btn_cl_streng");
  // What the tab asked as it loaded has reached the devserver before the count: the next request
  // is the button's.
  ASSERT_TRUE(Sync());
  const size_t before = Received("CSEquipCuiLian").size();
  Tap(button);
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipCuiLian").size() == before + 1; }));
  EXPECT_EQ(Received("CSEquipCuiLian").back()["fields"].value("type", -1), 1);
  EXPECT_EQ(Received("CSEquipCuiLian").back()["fields"].value("slot", -1), 0);
  ASSERT_TRUE(RunUntil([&] { return temper.cuilian_cells.at(0)->level_label()->getString() == "+ 3"; }));
  EXPECT_EQ(view.play_eff.as<AnimateSprite>()->GetSheet(), "res/effect_ui/907.png");

  // The dress: refused, the failure floats over the button.
  Tap(temper.cuilian_cells.at(1)->GetView());
  ASSERT_TRUE(RunUntil([&] { return temper.cui_lian_slot == 1 && temper.cl_act_cell2 && !temper.cl_act_cell2->GetView()->isVisible(); }));
  Tap(button);
  ASSERT_TRUE(RunUntil([&] { return Floats(button, "淬炼失败"); }));
  EXPECT_EQ(Received("CSEquipCuiLian").back()["fields"].value("slot", -1), 1);
  EXPECT_EQ(temper.cuilian_cells.at(1)->level_label()->getString(), "+ 4");

  // The imbue tab: the weapon at level 0 shows the activate button; its tap activates it.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_yuling));
  EquipmentView::YuLingTab& imbue = view.yuling_;
  ASSERT_TRUE(RunUntil([&] { return imbue.btn_activate && imbue.btn_activate->isVisible() && imbue.materialIsEnough; }));
  const size_t imbued = Received("CSEquipYuLing").size();
  Tap(imbue.btn_activate.get());
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipYuLing").size() == imbued + 1; }));
  EXPECT_EQ(Received("CSEquipYuLing").back()["fields"].value("slot", -1), 0);
  ASSERT_TRUE(RunUntil([&] { return EquipmentData::Instance->GetOneYuLingLvByEquipIndex(0) == 1 && !imbue.btn_activate->isVisible(); }));
  EXPECT_TRUE(view.GetWidget("layout_yuling_tab.btn_streng")->isVisible());
  AnimateSprite* cell_effect = imbue.yuling_cells.at(0)->cell_effect();
  EXPECT_TRUE(cell_effect->isVisible());
  EXPECT_EQ(cell_effect->GetSheet(), "res/effect_ui/46.png");
  auto* display = imbue.play_effect.as<AnimateSprite>();
  ASSERT_NE(display, nullptr);
  EXPECT_TRUE(display->isVisible());
  EXPECT_EQ(display->GetSheet(), "res/effect_ui/700.png");
  const Rect& act = view.ph_list.at("ph_actBtn");
  EXPECT_EQ(display->getPosition(), Vec2(act.origin.x + act.size.width / 2, act.origin.y + act.size.height / 2 - 70));
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace

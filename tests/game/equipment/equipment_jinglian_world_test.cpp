// Rebirth refining against the devserver: the login answer carries the scenario's refine levels;
// a role of circle 2 on open-server day 4 opens the rebirth window from its HUD icon on the
// refine tab, which asks for the slot-strengthen info and shows the levels with their stars,
// rate and cost (the shipped refine table); a tap on the refine button for position 3 sends the
// refine request and the answer (result, then the new levels) shows the new level and effect 907.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/jinglian_render.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using RefineWorld = WorldFixture;

std::string JinglianPlain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

int LevelEffects(const EquipLunHuiView& view) {
  int n = 0;
  if (Node* root = view.GetRootNode())
    for (const auto& child : root->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->isVisible() && s->GetSheet() == "res/effect_ui/907.png")
        ++n;
  return n;
}

TEST_F(RefineWorld, TheRefineTabShowsTheServersLevelsAndRefinesPositionThree) {
  WorldOptions options;
  options.account = "jinglian1";
  options.scenario = R"({"dev_accounts":true,"clock":{"open_server_time":)" +
                     std::to_string(std::time(nullptr) - 3 * 86400) +
                     R"(},"equipment":{"jinglian":[11,4,9,0,0,0,0,0,0,30]}})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance && EquipmentData::Instance->GetJingLianDataByIndex(1) == 11; }))
      << "the login answer's levels";
  // The devserver hands a new role a better helmet, whose quick-wear popup would lie over the
  // window until it wears the helmet by itself.
  ASSERT_TRUE(PassBetterHelmet());
  const std::string circle = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE));
  EXPECT_EQ(Control("/dev/attr?account=jinglian1&attrs=" + HttpClient::UrlEncode("{\"" + circle + "\":2}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) == 2; }));

  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  MainUiIcon* icon = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
    if (!v || !v->GetIconbar()) return false;
    for (MainUiIcon* i : v->GetIconbar()->top1_list())
      if (i->GetRow()->view_name == ViewName::LunHui && i->GetRow()->res == "163" && i->IsVisible()) icon = i;
    return icon != nullptr;
  }));
  ASSERT_TRUE(Sync());
  const size_t info_before = Received("CSEquipStrengthen").size();
  MainuiCtrl::Instance->GetView()->GetIconbar()->OnClickIcon(icon);
  EquipLunHuiView& view = *EquipmentCtrl::Instance->GetLunHuiView();
  ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.GetJinglianTab().Jinglian_cells.size() == 10; }));
  EXPECT_EQ(view.GetShowIndex(), TabIndex::equipment_lunhui_jinglian);
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipStrengthen").size() == info_before + 1; }));
  const nlohmann::json info = Received("CSEquipStrengthen").back()["fields"];
  EXPECT_EQ(info.value("type", -1), 0);
  EXPECT_EQ(info.value("slot", -1), 0);
  EXPECT_EQ(info.value("is_use_gold", -1), 0);

  // Position 1 at 11: one lit moon, the shipped rate of level 11, the cost of level 12.
  const EquipLunHuiView::JinglianTab& tab = view.GetJinglianTab();
  EXPECT_EQ(tab.Jinglian_cells.at(1)->level_label()->getString(), "+ 11");
  EXPECT_EQ(tab.Jinglian_cells.at(10)->level_label()->getString(), "+ 30");
  ASSERT_EQ(tab.stars.size(), 10u);
  EXPECT_EQ(tab.stars[0].as<ImageView>()->getTexturePath(), ResPath::GetFCommon("img_yue_1"));
  EXPECT_EQ(tab.stars[1].as<ImageView>()->getTexturePath(), ResPath::GetFCommon("img_yue_2"));
  EXPECT_EQ(tab.success_rate->GetText(), std::to_string(EquipmentData::GetJingLianRate(11)));
  const EquipmentData::StrengthenCost cost = EquipmentData::GetJingLianConsume(1, 12);
  EXPECT_EQ(JinglianPlain(view.JinglianWidget("rich_need_species")), "消耗绑金：" + std::to_string(cost.bind_coin));

  // Position 3, then the refine button.
  view.OnClickJinglianCell(tab.Jinglian_cells.at(3).get());
  ASSERT_TRUE(RunUntil([&] { return !tab.on_qh_action && tab.strengthen_slot == 3; }));
  EXPECT_EQ(tab.cur_Jinglian_cell->level_label()->getString(), "+ 9");
  EXPECT_EQ(LevelEffects(view), 0);
  const size_t refines = Received("CSLunhuiJingLingReq").size();
  Tap(view.JinglianWidget("btn_streng"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSLunhuiJingLingReq").size() == refines + 1; }));
  EXPECT_EQ(Received("CSLunhuiJingLingReq").back()["fields"].value("index", -1), 3);
  ASSERT_TRUE(RunUntil([&] { return tab.cur_Jinglian_cell->level_label()->getString() == "+ 10"; }));
  EXPECT_EQ(tab.Jinglian_cells.at(3)->level_label()->getString(), "+ 10");
  EXPECT_EQ(EquipmentData::Instance->GetJingLianDataByIndex(3), 10);
  EXPECT_EQ(LevelEffects(view), 1);
  EXPECT_EQ(tab.stars[9].as<ImageView>()->getTexturePath(), ResPath::GetFCommon("img_star_3"));
}

}  // namespace

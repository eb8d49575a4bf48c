// The workshop's strengthen tab against the devserver on the world fixture: the role's
// strengthen state from the scenario reaches the achievements' value before any window opens;
// the tab shows it; a tap on the button strengthens the weapon (the devserver's built-in answer
// raises it), a scripted failure floats the failure text, and a position whose material the bag
// does not cover opens the item source popup without a request.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common_road/common_road_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/qianghua_render.h"
#include "game/other/other_ctrl.h"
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

using StrengthenWorld = WorldFixture;

constexpr int kStone = 4801;

std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

int LevelEffects(const EquipmentView& view) {
  int n = 0;
  if (Node* root = view.GetRootNode())
    for (const auto& child : root->getChildren())
      if (auto* s = dynamic_cast<AnimateSprite*>(child.get()); s && s->GetSheet() == "res/effect_ui/907.png") ++n;
  return n;
}

TEST_F(StrengthenWorld, TheTabShowsTheServersLevelsAndStrengthensFailsOrAsksForMaterial) {
  // The weapon at 3 (the next level costs two stones), the helmet at 6 (three), the others at 5;
  // a strengthen of the dress (worn slot 1) is scripted to fail.
  std::string list = R"([{"slot":0,"strengthen_level":3},{"slot":2,"strengthen_level":6},{"slot":4,"strengthen_level":1})";
  for (int slot : {1, 3, 5, 6, 7, 8, 9, 10}) list += R"(,{"slot":)" + std::to_string(slot) + R"(,"strengthen_level":5})";
  list += "]";
  WorldOptions options;
  options.account = "qianghua1";
  options.scenario = R"({"dev_accounts":true,"equipment":{"strengthen":)" + list +
                     R"(},"replies":[{"when":"CSEquipStrengthen","match":{"type":1,"slot":1},)"
                     R"("send":[{"msg":"SCEquipSlotStrengthenResult","fields":{"result":0}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance && EquipmentData::Instance->GetStrengthList().size() == 11; }));
  EXPECT_EQ(EquipmentData::Instance->GetEquipStrengthLevel(), 3) << "the achievements' value, no window opened";
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  EXPECT_EQ(view.GetRootNode(), nullptr);

  const std::string attrs = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "\":10,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":150,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_BIND_COIN)) + "\":100000}";
  EXPECT_EQ(Control("/dev/attr?account=qianghua1&attrs=" + HttpClient::UrlEncode(attrs)), "ok 1");
  EXPECT_EQ(Control("/dev/give?account=qianghua1&item=" + std::to_string(kStone) + "&num=2"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BIND_COIN) == 100000; }));
  ASSERT_TRUE(PassFuncOpenTips());

  // As the task tracker opens it.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_qianghua));
  EquipmentView::QianghuaTab& tab = view.qianghua_;
  auto W = [&](const std::string& name) { return view.GetWidget("layout_qianghua." + name); };
  ASSERT_TRUE(RunUntil([&] { return tab.qianghua_cells.count(0) && Plain(W("rich_need_material")) == "强化石 2/2"; }));
  QianghuaRender* weapon = tab.qianghua_cells.at(0).get();
  EXPECT_EQ(weapon->level_label()->getString(), "+ 3");
  EXPECT_EQ(tab.stars[2].as<ImageView>()->getTexturePath(), ResPath::GetFCommon("img_star_3"));
  EXPECT_EQ(tab.stars[3].as<ImageView>()->getTexturePath(), ResPath::GetFCommon("img_star_4"));
  EXPECT_EQ(tab.success_rate->GetText(), "91");

  // Strengthen: the devserver raises the weapon.
  // The tab asked for the strengthen state as it loaded: that request has reached the devserver
  // before the requests are counted, so the next one is the button's.
  ASSERT_TRUE(Sync());
  const size_t sent_before = Received("CSEquipStrengthen").size();
  Tap(W("btn_streng"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipStrengthen").size() == sent_before + 1; }));
  const nlohmann::json req = Received("CSEquipStrengthen").back()["fields"];
  EXPECT_EQ(req.value("type", -1), 1);
  EXPECT_EQ(req.value("slot", -1), 0);
  EXPECT_EQ(req.value("is_use_gold", -1), 0);
  ASSERT_TRUE(RunUntil([&] { return weapon->level_label()->getString() == "+ 4"; }));
  EXPECT_EQ(LevelEffects(view), 1);
  EXPECT_EQ(tab.strengthen_slot, 0) << "still the lowest";

  // The dress: the scripted failure floats over the button.
  Tap(tab.qianghua_cells.at(1)->GetView());
  ASSERT_TRUE(RunUntil([&] { return tab.strengthen_slot == 1 && !tab.on_qh_action; }));
  Tap(W("btn_streng"));
  ASSERT_TRUE(RunUntil([&] {
    for (const auto& child : W("btn_streng")->getChildren())
      if (auto* l = dynamic_cast<const Label*>(child.get()); l && l->getString() == "强化失败") return true;
    return false;
  }));
  EXPECT_EQ(Received("CSEquipStrengthen").back()["fields"].value("slot", -1), 1);
  EXPECT_EQ(tab.qianghua_cells.at(1)->level_label()->getString(), "+ 5");

  // The helmet's next level needs three stones: the item source popup, no request.
  Tap(tab.qianghua_cells.at(2)->GetView());
  ASSERT_TRUE(RunUntil([&] { return tab.strengthen_slot == 2 && !tab.on_qh_action; }));
  EXPECT_EQ(Plain(W("rich_need_material")), "强化石 2/3");
  ASSERT_TRUE(Sync());
  const size_t sent = Received("CSEquipStrengthen").size();
  Tap(W("btn_streng"));
  ASSERT_TRUE(RunUntil([] { return OtherCtrl::Instance->GetCommonRoadView()->IsOpen(); }));
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSEquipStrengthen").size(), sent);
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace

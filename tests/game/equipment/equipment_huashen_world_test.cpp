// The imbue tab's transformation panel against the devserver on the world fixture: the state
// comes with the login's state request from the scenario; a level-up of a position whose cost is
// held and whose imbue condition is met sends the request and shows the scripted new state; the
// display tick sends its request and the scripted appearance word shows the suit's appearance;
// an appraisal result the devserver pushes fills the workshop's pending result.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/client_app.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_view.h"
#include "game/equipment/huashen_render.h"
#include "platform/host/animate_sprite.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/model_animate.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using HuaShenWorld = WorldFixture;

constexpr int kHigherStone = 4922;  // the material of levels 6 to 10

std::string Plain(const NodeRef& node) {
  std::string out;
  if (auto* rich = node.as<RichText>())
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

TEST_F(HuaShenWorld, RaisingAPositionAndDisplayingTheAppearance) {
  // Two imbue positions active; position 1 at level 5 (level 6 asks two of them), the others
  // lower. The level-up of position 1 answers with it at 6; the display answers with the word
  // of suit level 3, displayed.
  const std::string word = std::to_string((int64_t{3} << 16) | 1);
  const std::string key = std::to_string(static_cast<int>(OBJ_ATTR::PROP_ACTOR_POS_STRONG_MODEL));
  auto state = [](int first) {
    std::string list = R"({"slot":1,"strengthen_level":)" + std::to_string(first) + "}";
    for (int p = 2; p <= 6; ++p) list += R"(,{"slot":)" + std::to_string(p) + R"(,"strengthen_level":3})";
    return R"({"tLevelList":[)" + list + R"(],"level":3,"flag":0})";
  };
  WorldOptions options;
  options.account = "huashen1";
  options.scenario =
      R"({"dev_accounts":true,"equipment":{)"
      R"("yuling":[{"slot":0,"strengthen_level":1},{"slot":1,"strengthen_level":2}],)"
      R"("huashen":)" + state(5) + R"(},)"
      R"("replies":[{"when":"CSEquipHuaShen","match":{"type":1,"param":1},)"
      R"("send":[{"msg":"SCEquipHuaShenInfo","fields":)" + state(6) + R"(}]},)"
      R"({"when":"CSEquipHuaShen","match":{"type":2,"param":1},)"
      R"("send":[{"msg":"SCMainRoleAttr","fields":{"attrs":[{"key":)" + key + R"(,"value":)" + word + R"(}]}}]}]})";
  ASSERT_TRUE(EnterWorld(options)) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance && EquipmentData::Instance->GetHuaShenList().size() == 6; }));
  const std::string attrs = "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_CIRCLE)) + "\":10,\"" +
                            std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_LEVEL)) + "\":85}";
  EXPECT_EQ(Control("/dev/attr?account=huashen1&attrs=" + HttpClient::UrlEncode(attrs)), "ok 1");
  EXPECT_EQ(Control("/dev/give?account=huashen1&item=" + std::to_string(kHigherStone) + "&num=1"), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == 85; }));
  ASSERT_TRUE(PassFuncOpenTips());
  EXPECT_EQ(EquipmentData::Instance->GetYuLingActCount(), 2);

  // The imbue tab shows the join button (the devserver's server opened days ago); the page
  // shows the six positions.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Equipment, TabIndex::equipment_yuling));
  EquipmentView& view = *EquipmentCtrl::Instance->GetView();
  EquipmentView::HuaShenPanel& panel = view.huashen_;
  Node* join = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    join = view.GetWidget("layout_yuling_tab.btn_huashen_jon");
    return join && join->isVisible() && panel.huashen_cells.size() == 6 && panel.enough;
  }));
  Tap(join);
  ASSERT_TRUE(view.GetWidget("layout_yuling_tab.layout_huashen")->isVisible());
  EXPECT_EQ(Plain(panel.captions.at(1)), "lv5");
  EXPECT_EQ(Plain(panel.captions.at(6)), "lv3");

  // Level-up of position 1: the request, then the devserver's new state.
  const size_t before = Received("CSEquipHuaShen").size();
  Tap(view.GetWidget("layout_yuling_tab.btn_hs_streng"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipHuaShen").size() == before + 1; }));
  EXPECT_EQ(Received("CSEquipHuaShen").back()["fields"].value("type", -1), 1);
  EXPECT_EQ(Received("CSEquipHuaShen").back()["fields"].value("param", -1), 1);
  ASSERT_TRUE(RunUntil([&] { return Plain(panel.captions.at(1)) == "lv6"; }));

  // The display tick at suit level 0 asks for the display; the devserver's word shows
  // appearance 211 in colour with the tick on.
  Tap(view.GetWidget("layout_yuling_tab.btn_exhibition"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSEquipHuaShen").size() == before + 2; }));
  EXPECT_EQ(Received("CSEquipHuaShen").back()["fields"].value("type", -1), 2);
  EXPECT_EQ(Received("CSEquipHuaShen").back()["fields"].value("param", -1), 1);
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("layout_yuling_tab.img_exhibition_is_check")->isVisible(); }));
  ModelAnimate* look = panel.role_info_widget->GetHuaShen();
  ASSERT_NE(look, nullptr);
  EXPECT_EQ(look->GetAnimNode()->GetSheet(), "res/effect_ui/211.png");
  EXPECT_FALSE(panel.role_info_widget->GetView()->isGray());

  // An appraisal result pushed by the devserver waits in the model for the player's decision.
  const std::string result = R"({"operatorType":1,"equip_series":4242,"attr_list":[327685,0]})";
  EXPECT_EQ(Control("/dev/send?account=huashen1&msg=SCEquipAppraisalInfo&fields=" + HttpClient::UrlEncode(result)), "ok 1");
  ASSERT_TRUE(RunUntil([] { return EquipmentData::Instance->GetTempAppraisalEquipSeries() == 4242; }));
  EXPECT_EQ(EquipmentData::Instance->GetTempAppraisalOperatorType(), 1);
  EXPECT_EQ(EquipmentData::Instance->GetTempAppraisalAttrVal(), (std::map<int, int64_t>{{1, 327685}, {2, 0}}));
  EXPECT_EQ(app().ExitStatus(), 0);
}

}  // namespace

// Death, revive and the head bar against the devserver on the world fixture: the head shows the
// devserver's attributes, a selected boss shows its head and an emptied selection reaches the
// server, a death with a killer whose name holds markup opens the revive dialog with the name
// as text, the revive-point button revives the role and closes the dialog, and the attack mode
// chosen in the selector comes back from the server onto the button.
#include <gtest/gtest.h>

#include <string>

#include "app/client_app.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/fuhuo_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "support/world/world_fixture.h"

namespace {

using FuhuoWorld = WorldFixture;

std::string RichString(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

TEST_F(FuhuoWorld, HeadBarDeathAndRevive) {
  ASSERT_TRUE(EnterWorld({.account = "fuhuo1"})) << failure();
  MainuiHeadBar* head = MainuiCtrl::Instance->GetView()->GetHeadbar();
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(RunUntil([&] { return head->HpText()->getString() == "100%"; })) << head->HpText()->getString();
  EXPECT_EQ(head->LevelLabel()->getString(), "1");
  EXPECT_TRUE(head->mainrole_area()->isVisible());

  // A boss comes into sight and is selected: its head shows; the emptied selection goes out.
  const auto [x, y] = Scene::Instance->GetMainRole()->GetLogicPos();
  ASSERT_TRUE(SendMsg("SCObjEnter", {{"obj_id", 7001}, {"obj_type", static_cast<int>(SceneObjType::Monster)},
                                     {"entity_type", EntityType::Boss}, {"monster_id", 1}, {"name", "魔王"},
                                     {"pos_x", x + 1}, {"pos_y", y}, {"hp", 800}, {"max_hp", 1000}, {"level", 30}}));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance->GetObjectByObjId(7001) != nullptr; }));
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, Scene::Instance->GetObjectByObjId(7001), std::string("scene"));
  EXPECT_TRUE(head->IsShowMonster());
  EXPECT_EQ(dynamic_cast<Label*>(head->MonsterWidget("text_monster_name"))->getString(), "魔王 [30级]");
  GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, static_cast<SceneObj*>(nullptr), std::string(""));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSSelectObjReq").empty(); }));
  EXPECT_EQ(Received("CSSelectObjReq").back()["fields"]["obj_id"], 0);

  // Killed by a player whose name holds markup: the dialog shows it as text.
  const std::string hp = std::to_string(static_cast<int>(OBJ_ATTR::CREATURE_HP));
  EXPECT_EQ(Control("/dev/attr?account=fuhuo1&killer=" + HttpClient::UrlEncode("{r;1;坏人}") +
                    "&attrs=" + HttpClient::UrlEncode("{\"" + hp + "\":0}")),
            "ok 1");
  FuhuoView* dialog = FuhuoCtrl::Instance->GetFuhuoView();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && dialog->IsLoaded() && !RichString(dialog->GetWidget("rich_tips")).empty(); }));
  EXPECT_NE(RichString(dialog->GetWidget("rich_tips")).find("{r;1;坏人}"), std::string::npos)
      << RichString(dialog->GetWidget("rich_tips"));

  // The revive-point button: the devserver revives the role and the dialog closes.
  dynamic_cast<Widget*>(dialog->GetWidget("btn_fuhuodian"))->simulateClick();
  ASSERT_TRUE(RunUntil([&] { return !dialog->IsOpen(); }));
  EXPECT_EQ(Received("CSFuhuoReq").size(), 1u);
  EXPECT_GT(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_HP), 0);

  // The attack mode chosen in the selector comes back from the server onto the button.
  head->OnClickAttackMode();
  head->OnSelectAttackMode(head->AtkModeRows().at(2).get());
  ASSERT_TRUE(RunUntil([&] { return head->atk_mode_value() == 2; }));
  EXPECT_NE(dynamic_cast<Button*>(head->AtkModeButton())->getNormalTexturePath().find("btn_2"), std::string::npos);
  EXPECT_FALSE(head->AtkModePanel()->isVisible());
}

}  // namespace

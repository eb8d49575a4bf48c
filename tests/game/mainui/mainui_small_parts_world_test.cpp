// The HUD's small parts and the chat window in the whole program against the devserver: the
// corner over the first scene, the experience bar, the battery, a held joystick walking the role
// into a named area, and the chat bar opening the chat window.
#include <gtest/gtest.h>

#include "game/guide/guide_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_item_mainui_render.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "platform/device/platform_adapter.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/ui/joystick.h"
#include "runtime/ui/system_hint.h"
#include "support/world/world_fixture.h"

namespace {

class SmallPartsWorld : public WorldFixture {
 protected:
  MainuiSmallParts& small() { return *MainuiCtrl::Instance->GetView()->GetSmallparts(); }
  std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "";
  }
  std::string Corner(const std::string& name) { return Text(small().GetTopRightNode(name)); }
  MainRole* Role() { return SceneCtrlEntry::Instance->GetMainRole(); }
  bool Notice(const std::string& text) {
    for (const auto& [kind, t] : SystemHint::Instance->GetHistory())
      if (kind == SystemHint::TopRight && t == text) return true;
    return false;
  }
  void Touch(TouchPhase phase, Vec2 at) { Director::Instance->GetEventDispatcher().DispatchTouch(phase, 0, at); }
};

TEST_F(SmallPartsWorld, CornerExperienceJoystickAndChatOverTheFirstScene) {
  ASSERT_TRUE(EnterWorld({.account = "smallparts1"})) << failure();
  // The new role's welcome window goes first; the automatic main task would then walk the role
  // to its first NPC.
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(RunUntil([&] { return Corner("label_mainrole_area") == "新手村"; })) << Corner("label_mainrole_area");
  EXPECT_EQ(Corner("label_map_name"), "青石原野");
  EXPECT_EQ(Corner("label_mainrole_pos"), "10,10");
  ASSERT_TRUE(RunUntil([&] { return Text(small().GetExpDescText()) == "EXP: 1250/3000"; }))
      << Text(small().GetExpDescText());
  EXPECT_EQ(Text(small().GetExpPercentText()), "(41.66%)");
  auto battery = [&] { return dynamic_cast<LoadingBar*>(small().GetTopRightNode("cell_bar"))->getPercent(); };
  EXPECT_FLOAT_EQ(battery(), static_cast<float>(PlatformAdapter::GetBatteryPercent()));
  ChannelKit::Get().RaiseBatteryChange(55);
  ASSERT_TRUE(RunUntil([&] { return battery() == 55; }));

  // Hold the joystick pushed to the right: the role walks east into the wolf valley.
  Joystick* stick = small().GetJoystick();
  ASSERT_NE(stick, nullptr);
  const Vec2 c = stick->convertToWorldSpace({stick->getContentSize().width / 2, stick->getContentSize().height / 2});
  Touch(TouchPhase::Began, c);
  Touch(TouchPhase::Moved, c + Vec2(40, 0));
  ASSERT_TRUE(RunUntil([&] { return Role()->GetFightPos().first >= 15; }))
      << "the role stands at " << Role()->GetFightPos().first;
  Touch(TouchPhase::Ended, c + Vec2(40, 0));
  Advance(0.2);
  const auto [x, y] = Role()->GetFightPos();
  EXPECT_EQ(Corner("label_mainrole_pos"), std::to_string(x) + "," + std::to_string(y));
  EXPECT_TRUE(Notice("进入{wordcolor;ff2828;野狼谷}"));
  ASSERT_TRUE(RunUntil([&] { return !Received("CSObjMove").empty(); })) << "the walk reported its tiles";

  // A tap on the HUD chat bar opens the chat window on its first tab with the greeting.
  MainuiCtrl::Instance->GetView()->GetChat()->OnClickChatBox();
  ChatView& chat = *ChatCtrl::Instance->GetView();
  auto greeting_shown = [&] {
    ChatListMainUIView* list = chat.GetList(ChatViewIndex::All);
    if (!list) return false;
    for (ChatItemMainUIRender* r : list->GetAllItems())
      if (r->GetMsg() && r->GetMsg()->content == "新来的朋友，有不懂的可以在世界频道提问。") return true;
    return false;
  };
  ASSERT_TRUE(RunUntil([&] { return chat.IsOpen() && greeting_shown(); }));
  EXPECT_EQ(chat.GetTabIndex(), ChatViewIndex::All);
  chat.ChangeToIndex(ChatViewIndex::World);
  Step();
  EXPECT_EQ(chat.GetInputView()->GetChannel(), CHANNEL_TYPE::WORLD);
}

}  // namespace

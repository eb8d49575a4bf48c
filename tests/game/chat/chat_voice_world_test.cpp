// The chat window's voice bar, mute panel and send-channel picker in the whole program against
// the devserver: the boot makes the voice manager, the switch stays off.
#include <gtest/gtest.h>

#include "game/audio/gvoice_manager.h"
#include "game/chat/channel_select_view.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/view_def.h"
#include "platform/scene/widgets.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"

namespace {

class ChatVoiceWorld : public WorldFixture {
 protected:
  static Widget* W(const char* name) { return dynamic_cast<Widget*>(ChatCtrl::Instance->GetView()->GetWidget(name)); }
};

TEST_F(ChatVoiceWorld, VoiceStaysOffAndTheWindowsButtonsReachThePanelAndThePicker) {
  ASSERT_TRUE(EnterWorld({.account = "chat_voice_world", .scenario = R"({"dev_accounts":true})"})) << failure();
  ASSERT_NE(GVoiceManager::Instance, nullptr);
  EXPECT_FALSE(GVoiceManager::Instance->GetIsOpen());
  ChatView* win = ChatCtrl::Instance->GetView();
  ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::Guild);
  ASSERT_TRUE(RunUntil([&] { return win->IsOpen() && W("btn_chat_setting") != nullptr; }));

  // The server's guild voice state asks for the room: nothing happens with voice off.
  ASSERT_TRUE(SendMsg("SCGuildSpeechState", {{"chat_type", 1}, {"state", 1}, {"room_id", "g1"}}));
  Advance(1);
  EXPECT_EQ(GVoiceManager::Instance->GetRoomStatus(), GVoiceManager::None);
  EXPECT_FALSE(win->GetWidget("layout_guild_room_speech")->isVisible());

  W("btn_chat_setting")->performClick();
  ASSERT_TRUE(RunUntil([&] { return win->GetWidget("layout_setting")->isVisible(); }));
  W("btn_setting_close")->performClick();
  EXPECT_FALSE(win->GetWidget("layout_setting")->isVisible());

  W("btn_change_channel")->performClick();
  ChannelSelectView* picker = ChannelSelectView::Instance;
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(RunUntil([&] { return picker->IsOpen() && picker->node_t_list.count("btn_channel_10") > 0; }));
  dynamic_cast<Widget*>(picker->node_t_list["btn_channel_10"].get())->performClick();
  ASSERT_TRUE(RunUntil([&] { return win->GetInputView()->GetChannel() == CHANNEL_TYPE::WORLD; }));
  EXPECT_FALSE(picker->IsOpen());
}

}  // namespace

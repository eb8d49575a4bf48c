// Chat in the whole program against the devserver: the greeting on entering, an own world line
// coming back, a line and a tip the devserver sends, and a private line to a second player; the
// chat window's input row sending a typed line and a recorded voice message, whose file the voice
// file server takes only from its signed-in owner.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/settings.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_item_mainui_render.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_record_mgr.h"
#include "game/chat/chat_view.h"
#include "game/common/view_def.h"
#include "game/guide/guide_ctrl.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/view/view_manager.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"

namespace {

class ChatWorld : public WorldFixture {
 protected:
  static const std::vector<MsgInfoPtr>& Lines(int channel) { return ChatData::Instance->GetChannel(channel)->msg_list; }
  static const msg_info* Find(int channel, const std::string& name, const std::string& content) {
    for (const MsgInfoPtr& m : Lines(channel))
      if (m->name == name && m->content == content) return m.get();
    return nullptr;
  }
};

TEST_F(ChatWorld, LinesTipsAndAPrivateLineThroughTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "chat_world", .scenario = R"({"dev_accounts":true})"})) << failure();
  ASSERT_NE(ChatData::Instance, nullptr);
  // What the devserver says to a role that enters: a greeting tip and a world line.
  ASSERT_TRUE(RunUntil([] { return !Lines(CHANNEL_TYPE::SYSTEM).empty() && !Lines(CHANNEL_TYPE::WORLD).empty(); }));
  EXPECT_EQ(Lines(CHANNEL_TYPE::WORLD).front()->isMy, false);
  EXPECT_FALSE(ChatData::Instance->GetChatLevelLmt().empty());

  // The own line is stored only when it comes back.
  ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "大家好"));
  const std::string me = ChatData::MainRoleName();
  ASSERT_FALSE(me.empty());
  EXPECT_EQ(Find(CHANNEL_TYPE::WORLD, me, "大家好"), nullptr);
  ASSERT_TRUE(RunUntil([&] { return Find(CHANNEL_TYPE::WORLD, me, "大家好") != nullptr; }));
  EXPECT_EQ(Find(CHANNEL_TYPE::WORLD, me, "大家好")->isMy, true);
  EXPECT_NE(Find(CHANNEL_TYPE::ALL, me, "大家好"), nullptr);
  EXPECT_EQ(ChatData::Instance->chatRecord.back(), "大家好");

  // A line of another player with a banned word (of the shipped list) and a phone number.
  ASSERT_TRUE(SendMsg("SCChannelChatAck", {{"channel_type", CHANNEL_TYPE::WORLD}, {"name", "路人"}, {"content", "你这个傻逼 13812345678"}}));
  ASSERT_TRUE(RunUntil([] { return Find(CHANNEL_TYPE::WORLD, "路人", "你这个** 138********") != nullptr; }));

  const size_t tips = Lines(CHANNEL_TYPE::SYSTEM).size();
  ASSERT_TRUE(SendMsg("SCSystemTipsMsg", {{"tips_type", 144}, {"content", "服务器将于今晚维护"}}));
  ASSERT_TRUE(RunUntil([&] { return Lines(CHANNEL_TYPE::SYSTEM).size() > tips; }));
  Advance(0.5);
  EXPECT_EQ(Lines(CHANNEL_TYPE::SYSTEM).size(), tips + 1);

  // A private line to a second player, echoed here before the devserver passes it on.
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server().game_port(), "chat_peer", "对手"));
  ASSERT_TRUE(ChatCtrl::Instance->SendPrivateChatMsg(peer.role_id(), "对手", "你好呀"));
  ASSERT_FALSE(ChatData::Instance->GetChatPrivateInfo("对手").empty());
  EXPECT_EQ(ChatData::Instance->GetChatPrivateInfo("对手").back()->to_name, "对手");
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return !peer.Received<SCPrivateChat>().empty();
  }));
  EXPECT_EQ(peer.Received<SCPrivateChat>()[0].name, me);
  EXPECT_EQ(peer.Received<SCPrivateChat>()[0].content, "你好呀");
}

class ChatRowWorld : public ChatWorld {
 protected:
  ~ChatRowWorld() override { Settings::Set("media_recorder_stand_in", "false"); }
  static bool WorldTabShows(const std::string& content, const std::string& audio_name = "") {
    ChatListMainUIView* list = ChatCtrl::Instance->GetView()->GetList(ChatViewIndex::World);
    if (!list) return false;
    for (ChatItemMainUIRender* r : list->GetAllItems())
      if (const MsgInfoPtr& m = r->GetMsg(); m && m->isMy && m->content == content && m->audio_name.value_or("") == audio_name)
        return true;
    return false;
  }
  void Touch(TouchPhase phase, Node* node) {
    const Size s = node->getContentSize();
    Director::Instance->GetEventDispatcher().DispatchTouch(phase, 0, node->convertToWorldSpace({s.width / 2, s.height / 2}));
  }
  // The voice file server's answer to an upload of `name` with these headers (0 or less: refused).
  long UploadOwn(const std::string& name, HttpClient::Headers headers) {
    const std::string path = PlatformAdapter::GetCachePath() + "own_upload.amr";
    std::ofstream(path) << "#!AMR own";
    long size = -100;
    const bool started = HttpClient::Instance->Upload(ChatRecordMgr::GetUrlSoundPath(name), path,
                                                      [&](const std::string&, const std::string&, long s) { size = s; },
                                                      std::move(headers));
    if (!started || !RunUntil([&] { return size != -100; })) return -100;
    return size;
  }
};

TEST_F(ChatRowWorld, TheInputRowSendsATypedLineAndARecordingThroughTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "chat_row", .scenario = R"({"dev_accounts":true})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ViewManager::Instance->Open(ViewName::Chat);
  ChatView& chat = *ChatCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return chat.IsOpen() && chat.GetInputView(); }));
  chat.ChangeToIndex(ChatViewIndex::World);
  Step();
  ChatMsgInput& row = *chat.GetInputView();
  ASSERT_EQ(row.GetChannel(), CHANNEL_TYPE::WORLD);
  EditBox* edit = row.GetInputEdit();
  ASSERT_NE(edit, nullptr);

  // A typed line comes back in the World tab; a second one within 10 s stays in the box.
  edit->setText("有人一起打怪吗");
  ASSERT_TRUE(XUI::SimulateClick(row.GetSendBtn()));
  EXPECT_EQ(edit->getText(), "");
  ASSERT_TRUE(RunUntil([] { return WorldTabShows("有人一起打怪吗"); }));
  edit->setText("还有人吗");
  ASSERT_TRUE(XUI::SimulateClick(row.GetSendBtn()));
  Advance(1);
  EXPECT_EQ(edit->getText(), "还有人吗");
  EXPECT_EQ(Received("CSChatReq").size(), 1u);

  // With the stand-in microphone, a 2 s hold of the record button uploads the file with the
  // sign-in credential and sends a voice message that comes back with its file name.
  Settings::Set("media_recorder_stand_in", "true");
  Advance(10);  // the world channel's cooldown is over
  Touch(TouchPhase::Began, row.GetRecordBtn());
  EXPECT_EQ(ChatMsgInput::GetRecordState(), RecordState::Recording);
  EXPECT_TRUE(row.GetRecordStateView()->isVisible());
  Advance(2);
  Touch(TouchPhase::Ended, row.GetRecordBtn());
  const std::string name = row.GetSoundName();
  const int64_t role_id = GameVoManager::Instance->GetMainRoleVo().role_id;
  EXPECT_EQ(name.rfind("sound_", 0), 0u);
  EXPECT_NE(name.find("_" + std::to_string(role_id) + "_2"), std::string::npos) << name;
  ASSERT_TRUE(RunUntil([&] { return WorldTabShows("", name); }));
  EXPECT_EQ(ChatMsgInput::GetRecordState(), RecordState::Free);
  EXPECT_TRUE(std::filesystem::is_regular_file(ChatRecordMgr::GetCachePath(name)));
  EXPECT_EQ(Control("/voice/spid/1/" + name), "#!AMR\n");
  const UserVo& user = GameVoManager::Instance->GetUserVo();
  ASSERT_FALSE(user.plat_session_key.empty());

  // An upload of the test's own: refused without the credential, and under another account's role.
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server().game_port(), "chat_row_peer", "旁人"));
  const std::string mine = "sound_1700000000_" + std::to_string(role_id) + "_30.amr";
  const std::string theirs = "sound_1700000000_" + std::to_string(peer.role_id()) + "_30.amr";
  EXPECT_LE(UploadOwn(mine, {{ChatMsgInput::kVoiceAccountHeader, user.plat_name}}), 0);
  EXPECT_LE(UploadOwn(theirs, {{ChatMsgInput::kVoiceAccountHeader, user.plat_name},
                               {ChatMsgInput::kVoiceCredentialHeader, user.plat_session_key}}),
            0);
  EXPECT_GT(UploadOwn(mine, {{ChatMsgInput::kVoiceAccountHeader, user.plat_name},
                             {ChatMsgInput::kVoiceCredentialHeader, user.plat_session_key}}),
            0);
  EXPECT_FALSE(LogHas(user.plat_session_key));
}

}  // namespace

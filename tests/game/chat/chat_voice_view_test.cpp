// The chat window's guild voice bar, mute panel and send-channel picker on a headless stage: the
// shipped layout, the real chat controller, the voice manager made before it as the boot makes
// it, and a recording iOS voice kit.
#include <gtest/gtest.h>

#include "chat_window_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "game/chat/channel_select_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/ui_layout_modules.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "realtime_voice_host.h"

namespace {

using nlohmann::json;

// Plays both ends of guild voice: tests press the bar's buttons and read the calls the recording
// kit took, or raise the kit's answers and read the bar's labels and images. The kit's reported
// microphone state does not follow the calls it records, so a test sets that state itself. Tests
// empty the call record before the step they check, so what is left belongs to that step. Voice
// counts as off until SwitchOn().
class ChatVoiceViewTest : public ChatWindowHost {
 protected:
  ChatVoiceViewTest() {
    RegisterRealTimeVoiceCallbacks();
    kit = InstallNativeSide(NativePlatform::IOS);
    voice_ = std::make_unique<GVoiceManager>();
    MakeChat();
    vo_main().attrs.Set(OBJ_ATTR::ENTITY_ID, 4242);
  }
  ~ChatVoiceViewTest() override {
    // Taken down in the reverse of the making: the chat goes before the voice manager it uses, and
    // the manager before the callbacks and the native side it talks through.
    DropChat();
    voice_.reset();
    UnRegisterRealTimeVoiceCallbacks();
    NativeBridge::Install(nullptr);
  }
  GVoiceManager& voice() { return *voice_; }
  // A failed ASSERT leaves this helper but not the calling test, so a missing button is reported
  // and the test goes on without the click.
  void Click(const char* name) {
    auto* w = dynamic_cast<Widget*>(win().GetWidget(name));
    ASSERT_NE(w, nullptr) << name;
    w->performClick();
  }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(win().GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  std::string Image(const char* name) {
    auto* b = dynamic_cast<Button*>(win().GetWidget(name));
    return b ? b->getNormalTexturePath() : "<none>";
  }
  std::string Lang(const char* group, const char* key) { return Language::Instance->Text(group, key); }
  // Built anew from the whole history at each call, so a caller can compare sizes before and after
  // a click to tell whether it gave a notice.
  std::vector<std::string> TopRight() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : hint_->GetHistory())
      if (kind == SystemHint::TopRight) out.push_back(text);
    return out;
  }
  void SwitchOn() { GVoiceManagerTestAccess::SetVoiceOnOff(voice(), true); }
  void SetLeader(bool leader) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK, leader ? SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER : 1);
  }

  RecordingNativeSide* kit = nullptr;

 private:
  std::unique_ptr<GVoiceManager> voice_;
};

TEST_F(ChatVoiceViewTest, WithVoiceOffTheBarStaysHiddenAndNothingReachesTheKit) {
  Open(ChatViewIndex::Guild);
  // Gives the bar a reason to act, a room whose state allows speech and the flush that announces
  // it, so the silence below is due to the voice switch.
  data().SetRoomData({1, "55"});
  ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
  RunFrames(2);
  EXPECT_FALSE(win().GetWidget("layout_guild_room_speech")->isVisible());
  EXPECT_TRUE(kit->calls.empty());
  EXPECT_EQ(voice().GetRoomStatus(), GVoiceManager::None);
  for (const char* hidden : {"btn_set", "btn_speech_close", "btn_leave"})
    EXPECT_FALSE(win().GetWidget(hidden)->isVisible()) << hidden;
  EXPECT_EQ(Text("text_dec"), Lang("Chat", "Speech4"));
}

TEST_F(ChatVoiceViewTest, BeforeAnySpeakerCallTheListenButtonStartsTheAudio) {
  Open(ChatViewIndex::Guild);
  RaiseGtAnswer("onLoginRespWithResult", {{"result", 0}});  // joined while off: speaker left unset
  SwitchOn();
  RunFrames(2);
  EXPECT_EQ(Text("text_dec"), Lang("Chat", "Speech3"));
  EXPECT_TRUE(win().GetWidget("layout_speech_2")->isVisible());
  EXPECT_FALSE(win().GetWidget("layout_speech_1")->isVisible());
  EXPECT_EQ(Image("btn_hear"), ResPath::GetFChat("btn_1"));
  kit->calls.clear();
  Click("btn_hear");
  // An unset speaker counts as not listening, so the first click turns playback on (pause false)
  // rather than flipping it to off, and the button's image goes from btn_1 to btn_4.
  ASSERT_EQ(kit->Methods(), std::vector<std::string>{"setPausePlayRealAudio"});
  EXPECT_EQ(kit->calls[0].args, (json{{"pause", false}}));
  RunFrames(2);
  EXPECT_EQ(Image("btn_hear"), ResPath::GetFChat("btn_4"));
}

TEST_F(ChatVoiceViewTest, TalkingNeedsAssistLeader) {
  Open(ChatViewIndex::Guild);
  SwitchOn();
  RaiseGtAnswer("onLoginRespWithResult", {{"result", 0}});
  kit->calls.clear();
  SetLeader(false);
  Click("btn_say");
  EXPECT_EQ(TopRight().back(), Lang("Common", "SayLimit"));
  EXPECT_EQ(kit->Count("chatMicWithMicType"), 0u);

  // A redraw that finds such a role talking closes its microphone.
  kit->results["getCurrentMicState"] = {true, true};
  win().UpdateSpeech();
  ASSERT_EQ(kit->Count("chatMicWithMicType"), 1u);
  EXPECT_EQ(kit->calls.back().args, (json{{"micType", false}, {"timeLimit", 0}}));
  EXPECT_TRUE(win().GetWidget("btn_say")->isGray());
  EXPECT_EQ(Text("open_txt"), Lang("Chat", "Speech7"));

  SetLeader(true);
  // The second value is the microphone's state, here closed, so the click asks to open it. The
  // kit's answer does not follow that call; the test sets it to open before the redraw.
  kit->results["getCurrentMicState"] = {true, false};
  kit->calls.clear();
  Click("btn_say");
  EXPECT_EQ(kit->calls.back().args, (json{{"micType", true}, {"timeLimit", 0}}));
  kit->results["getCurrentMicState"] = {true, true};
  win().UpdateSpeech();
  EXPECT_FALSE(win().GetWidget("btn_say")->isGray());
  EXPECT_EQ(Image("btn_say"), ResPath::GetFChat("btn_3"));
  EXPECT_EQ(Text("open_txt"), Lang("Chat", "Speech5"));
}

TEST_F(ChatVoiceViewTest, EnterRefusalsComeInTheirOrder) {
  Open(ChatViewIndex::Guild);
  SwitchOn();
  // Each row removes the reason the one above was refused for. The first has all three: speech
  // state 0, already in the room, no guild; it gets Speech1, so the state is checked first. State
  // 1 uncovers the room check, leaving the room uncovers the guild check, and guild 12 lets the
  // click through.
  struct Case {
    int speech_state;
    bool in_room;
    int64_t guild;
    const char* notice;  // nullptr: the room is entered
  } cases[] = {
      {0, true, 0, "Speech1"},
      {1, true, 0, "Speech2"},
      {1, false, 0, "NoGuild"},
      {1, false, 12, nullptr},
  };
  for (const Case& c : cases) {
    kit->calls.clear();
    RaiseGtAnswer(c.in_room ? "onLoginRespWithResult" : "onLogoutRespWithResult", {{"result", 0}});
    data().SetRoomData({c.speech_state, "g"});
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, c.guild);
    // The answer and the attribute change above may reach the kit themselves, so the record is
    // emptied again to leave the click's calls alone in it.
    kit->calls.clear();
    const size_t notices = TopRight().size();
    Click("btn_speech");
    if (c.notice) {
      ASSERT_EQ(TopRight().size(), notices + 1) << c.notice;
      EXPECT_EQ(TopRight().back(), Lang("Chat", c.notice));
      EXPECT_TRUE(kit->calls.empty()) << c.notice;
    } else {
      EXPECT_EQ(TopRight().size(), notices);
      ASSERT_EQ(kit->Methods(), std::vector<std::string>{"loginRoomWithUserId"});
      EXPECT_EQ(kit->calls[0].args["userId"], "4242");
      EXPECT_EQ(kit->calls[0].args["roomId"], data().GetGuildRoomId());
    }
  }
}

TEST_F(ChatVoiceViewTest, ABurstOfAnswersRedrawsOnceAfterTheLastAndAGuildChangeAtOnce) {
  Open(ChatViewIndex::Guild);
  auto* text = dynamic_cast<Label*>(win().GetWidget("text_dec"));
  // Blanked as a marker: a redraw writes Speech4 back, so an empty label means that none has
  // happened yet.
  text->setString("");
  // Answers come at 0, 0.5 and 1.0 s and the label is still blank at 1.5 s, so each answer
  // restarts the wait; counted from the first it would have run out. The 0.4 s below brings the
  // time since the last to 0.9 s, enough for the redraw.
  for (int i = 0; i < 3; ++i) {
    RaiseGtAnswer("onChatMicList", json::object());
    Advance(0.5);
  }
  EXPECT_EQ(text->getString(), "") << "0.5 s after the last";
  Advance(0.4);
  EXPECT_EQ(text->getString(), Lang("Chat", "Speech4"));
  text->setString("");
  RaiseGtAnswer("onLogoutRespWithResult", {{"result", 0}});
  RunFrames(2);
  EXPECT_EQ(text->getString(), Lang("Chat", "Speech4")) << "room answers redraw at once";

  // The role's guild: at once, also while the window is closed and its layout kept.
  ViewManager::Instance->Close(ViewName::Chat);
  RunFrames(1);
  text->setString("");
  // No frame runs before the check, so the attribute change redraws the bar directly. The label
  // pointer is still good because a closed window keeps its layout for a while.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_ID, 33);
  EXPECT_EQ(text->getString(), Lang("Chat", "Speech4"));
  text->setString("");
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 33);
  EXPECT_EQ(text->getString(), "");
}

TEST_F(ChatVoiceViewTest, TheAutoJoinSettingSwitchesTheSpeakerInTheRoom) {
  Open(ChatViewIndex::Guild);
  SwitchOn();
  SettingData::Instance->SetCheckBoxState(CHECK_BOX_TYPE::AUTO_JOIN_SOUND, false);
  RaiseGtAnswer("onLoginRespWithResult", {{"result", 0}});
  kit->calls.clear();
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, true);
  EXPECT_TRUE(kit->calls.empty());
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::AUTO_JOIN_SOUND, true);
  EXPECT_EQ(kit->calls.back().args, (json{{"pause", true}}));
  EXPECT_EQ(voice().GetSpeakerOnOff(), false);
}

TEST_F(ChatVoiceViewTest, TheMutePanelFlipsItsChannels) {
  Open(ChatViewIndex::All);
  Node* panel = win().GetWidget("layout_setting");
  EXPECT_FALSE(panel->isVisible()) << "hidden until asked for";
  Click("btn_chat_setting");
  RunFrames(2);
  EXPECT_TRUE(panel->isVisible());
  for (int hidden : {0, 3, 4, 6})
    EXPECT_FALSE(win().GetWidget("img_hook_" + std::to_string(hidden))->isVisible()) << hidden;
  // The number in a mark's name is the channel it belongs to, 10 for WORLD here and 9 for SYSTEM
  // at the end.
  Node* world_mark = win().GetWidget("img_hook_10");
  Click("btn_maskworld");
  EXPECT_TRUE(data().GetChannel(CHANNEL_TYPE::WORLD)->is_pingbi);
  EXPECT_TRUE(world_mark->isVisible());
  Click("btn_maskworld");
  EXPECT_FALSE(data().GetChannel(CHANNEL_TYPE::WORLD)->is_pingbi);
  EXPECT_FALSE(world_mark->isVisible());
  win().MaskChannelMsg(4321);  // no such channel: nothing

  // Only the SYSTEM flag stops anything: the console's lines, not the server's tips.
  Click("btn_masksystem");
  ClientCmdCtrl::AddSystemMsg("控制台");
  EXPECT_TRUE(data().GetChannel(CHANNEL_TYPE::SYSTEM)->msg_list.empty());
  EXPECT_TRUE(data().GetChannel(CHANNEL_TYPE::ALL)->msg_list.empty());
  SCSystemTipsMsg tip;
  tip.tips_type = tagTipmsgType::ttChatWindow;
  tip.content = "服务器";
  sink().Inject(tip);
  RunFrames(1);
  ASSERT_EQ(data().GetChannel(CHANNEL_TYPE::SYSTEM)->msg_list.size(), 1u);
  EXPECT_EQ(data().GetChannel(CHANNEL_TYPE::ALL)->msg_list.size(), 1u);

  Click("btn_setting_close");
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(win().IsOpen()) << "the panel's close is not the window's";
  Click("btn_chat_setting");
  EXPECT_TRUE(panel->isVisible());
  // The mute outlives the panel: closed and opened again, it still marks the channel muted before.
  EXPECT_TRUE(win().GetWidget("img_hook_9")->isVisible());
}

TEST_F(ChatVoiceViewTest, ThePickerHandsBackOneChannelAndSetsTheRow) {
  ChannelSelectView& picker = *ChannelSelectView::Instance;
  std::vector<int> chosen;
  // The callback belongs to one opening: the click calls it and closes the picker, after which
  // Changechannel() has nothing to call. A second opening needs its own.
  picker.OpenSelectChannel([&](int channel) { chosen.push_back(channel); });
  RunFrames(3);
  ASSERT_TRUE(picker.IsOpen());
  Node* team = picker.node_t_list["btn_channel_4"].get();
  ASSERT_NE(team, nullptr);
  EXPECT_FLOAT_EQ(team->getPositionY() - picker.node_t_list["btn_channel_3"].get()->getPositionY(), 60)
      << "TEAM sits one step above GUILD";
  dynamic_cast<Widget*>(team)->performClick();
  EXPECT_EQ(chosen, std::vector<int>{4});
  EXPECT_FALSE(picker.IsOpen());
  picker.Changechannel(CHANNEL_TYPE::WORLD);
  EXPECT_EQ(chosen, std::vector<int>{4}) << "nothing to call after the close";

  picker.OpenSelectChannel([&](int channel) { chosen.push_back(channel); });
  RunFrames(3);
  Tap(5, 5);
  EXPECT_FALSE(picker.IsOpen());
  EXPECT_EQ(chosen.size(), 1u) << "a tap outside closes without a choice";

  // The window's button opens it; the choice becomes the input row's channel.
  Open(ChatViewIndex::All);
  Click("btn_change_channel");
  RunFrames(3);
  ASSERT_TRUE(picker.IsOpen());
  // The row starts on NEAR, the All tab's default, so finding WORLD there shows that this choice
  // reached it.
  dynamic_cast<Widget*>(picker.node_t_list["btn_channel_10"].get())->performClick();
  RunFrames(2);
  EXPECT_EQ(win().GetInputView()->GetChannel(), CHANNEL_TYPE::WORLD);
}

}  // namespace

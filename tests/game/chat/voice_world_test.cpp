// Voice messages and the be-attacked icon in the whole program against the devserver: an own
// recording comes back as a playable voice line that downloads, converts and plays; another
// role's line on a channel set to play at once plays without a tap; a line whose file name is a
// path stays inert; the HUD chat bar shows the voice line; a player hitting the role shows its
// icon, whose tap sets the attack mode and selects the attacker.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "base/settings.h"
#include "game/audio/audio_manager.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_item_mainui_render.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_list_mainui_view2.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_msg_item_record.h"
#include "game/chat/chat_record_mgr.h"
#include "game/chat/chat_view.h"
#include "game/common/attack_mode.h"
#include "game/common/view_def.h"
#include "core/render_unit.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/be_attack_icon.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/setting_protect/setting_protect_data.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "platform/net/md5.h"
#include "platform/scene/director.h"
#include "platform/sdk/channel_kit.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"

namespace {

constexpr const char* kDevKey = "0123456789abcdef0123456789abcdef";  // the devserver's development key

class VoiceWorld : public WorldFixture {
 protected:
  ~VoiceWorld() override { Settings::Set("media_recorder_stand_in", "false"); }
  // The World tab's render of the line with that file name.
  static ChatItemMainUIRender* WorldRender(const std::string& audio_name) {
    ChatListMainUIView* list = ChatCtrl::Instance->GetView()->GetList(ChatViewIndex::World);
    if (!list) return nullptr;
    for (ChatItemMainUIRender* r : list->GetAllItems())
      if (const MsgInfoPtr& m = r->GetMsg(); m && m->audio_name.value_or("") == audio_name) return r;
    return nullptr;
  }
  void Touch(TouchPhase phase, Node* node) {
    const Size s = node->getContentSize();
    Director::Instance->GetEventDispatcher().DispatchTouch(phase, 0, node->convertToWorldSpace({s.width / 2, s.height / 2}));
  }
  size_t Conversions(const std::string& path) {
    size_t n = 0;
    for (const ChannelKit::Call& c : ChannelKit::Get().calls()) n += c.name == "call_amr_to_wave" && c.arg1 == path;
    return n;
  }
  // The credential the login service issues to an account.
  std::string SignIn(const std::string& account) {
    const auto j = nlohmann::json::parse(
        Control("/verify?userid=" + account + "&token=t&sign=" + Md5Hex(account + kDevKey)), nullptr, false);
    return j.is_object() && j.contains("data") ? j["data"]["token"].value("login_sign", "") : "";
  }
  long Upload(const std::string& name, HttpClient::Headers headers) {
    const std::string path = PlatformAdapter::GetCachePath() + "peer_upload.amr";
    std::ofstream(path) << "#!AMR peer";
    long size = -100;
    const bool started = HttpClient::Instance->Upload(ChatRecordMgr::GetUrlSoundPath(name), path,
                                                      [&](const std::string&, const std::string&, long s) { size = s; },
                                                      std::move(headers));
    if (!started || !RunUntil([&] { return size != -100; })) return -100;
    return size;
  }
  bool VoiceLine(const std::string& name, const std::string& sender) {
    return SendMsg("SCChannelChatAck", {{"channel_type", CHANNEL_TYPE::WORLD},
                                        {"name", sender},
                                        {"content", ""},
                                        {"content_type", CHAT_CONTENT_TYPE::AUDIO},
                                        {"audio_name", name}});
  }
};

TEST_F(VoiceWorld, VoiceLinesPlayThroughTheDevserverAndAnAttackerShowsOnTheHud) {
  ASSERT_TRUE(EnterWorld({.account = "voice_world", .scenario = R"({"dev_accounts":true})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ViewManager::Instance->Open(ViewName::Chat);
  ChatView& chat = *ChatCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return chat.IsOpen() && chat.GetInputView(); }));
  chat.ChangeToIndex(ChatViewIndex::World);
  Step();
  ChatMsgInput& row = *chat.GetInputView();

  // A 2 s recording comes back as a voice line: "2〃", no unread mark.
  Settings::Set("media_recorder_stand_in", "true");
  Advance(10);
  Touch(TouchPhase::Began, row.GetRecordBtn());
  Advance(2);
  Touch(TouchPhase::Ended, row.GetRecordBtn());
  const std::string own = row.GetSoundName();
  ASSERT_TRUE(RunUntil([&] { return WorldRender(own) && WorldRender(own)->GetRecordItem(); })) << own;
  ChatMsgItemRecord* bubble = WorldRender(own)->GetRecordItem();
  EXPECT_EQ(bubble->GetLengthText(), "2〃");
  EXPECT_FALSE(bubble->GetUnreadMark()->isVisible());

  // A tap downloads it from the devserver, converts it in place and plays it for 2 s with the
  // music paused.
  ASSERT_TRUE(XUI::SimulateClick(bubble->GetView()));
  ChatRecordController* record = ChatRecordMgr::Instance->GetRecord(own);
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(RunUntil([&] { return record->IsPlaying(); }));
  EXPECT_EQ(Conversions(ChatRecordMgr::GetCachePath(own)), 1u);
  EXPECT_TRUE(AudioManager::Instance->IsPause());
  EXPECT_TRUE(bubble->is_play);
  Advance(1.9);
  EXPECT_TRUE(record->IsPlaying());
  Advance(0.2);
  EXPECT_FALSE(record->IsPlaying());
  EXPECT_FALSE(AudioManager::Instance->IsPause());

  // Another role's voice line, uploaded with that role's credential, plays at once on a channel
  // set so.
  DevServerPeer peer;
  ASSERT_TRUE(peer.Enter(server().game_port(), "voice_peer", "旁人"));
  const std::string cred = SignIn("voice_peer");
  ASSERT_FALSE(cred.empty());
  const std::string theirs = "sound_1700000000_" + std::to_string(peer.role_id()) + "_15.amr";
  ASSERT_GT(Upload(theirs, {{ChatMsgInput::kVoiceAccountHeader, "voice_peer"}, {ChatMsgInput::kVoiceCredentialHeader, cred}}),
            0);
  SettingProtectData::Instance->SetPlayNow(CHANNEL_TYPE::WORLD, true);
  ASSERT_TRUE(VoiceLine(theirs, "旁人"));
  ASSERT_TRUE(RunUntil([&] {
    ChatRecordController* r = ChatRecordMgr::Instance->GetRecord(theirs);
    return r && r->IsPlaying();
  }));
  EXPECT_EQ(Conversions(ChatRecordMgr::GetCachePath(theirs)), 1u);
  SettingProtectData::Instance->SetPlayNow(CHANNEL_TYPE::WORLD, false);
  Advance(1.6);

  // A line whose file name is a path: an inert bubble, no request, nothing written outside.
  const std::string outside = std::filesystem::path(PlatformAdapter::GetCachePath() + "sound/../../x.amr").lexically_normal();
  ASSERT_TRUE(VoiceLine("../../x.amr", "旁人"));
  ASSERT_TRUE(RunUntil([&] { return WorldRender("../../x.amr") && WorldRender("../../x.amr")->GetRecordItem(); }));
  ChatMsgItemRecord* inert = WorldRender("../../x.amr")->GetRecordItem();
  EXPECT_EQ(inert->controller, nullptr);
  EXPECT_EQ(inert->GetLengthText(), "");
  EXPECT_TRUE(XUI::SimulateClick(inert->GetView()));
  EXPECT_EQ(HttpClient::Instance->ActiveCount(), 0u);
  Advance(0.5);
  EXPECT_FALSE(std::filesystem::exists(outside));

  // The HUD chat bar shows the voice lines with their bubbles.
  ChatListMainUIView2* bar = MainuiCtrl::Instance->GetView()->GetChat()->GetChatList();
  ASSERT_NE(bar, nullptr);
  bool bar_has_voice = false;
  for (ChatItemMainUIRender2* r : bar->GetAllItems())
    bar_has_voice = bar_has_voice || (r->GetData()->audio_name == theirs && r->GetRecordItem() &&
                                      r->GetRecordItem()->GetLengthText() == "1〃");
  EXPECT_TRUE(bar_has_voice);

  // A scripted player hits the role: its icon shows; a tap sends the mode and selects it.
  std::vector<int64_t> selected;
  ScopedEvent on_select(GlobalEventSystem::Bind(ObjectEventType::BE_SELECT, [&](SceneObj* obj, const std::string&) {
    selected.push_back(obj ? obj->GetVo().role_id : 0);
  }));
  // The role itself stops fighting: hits within 2 s of its own attacks count for nothing. It
  // still casts its buff again by itself once the last one has run out, so the test waits until
  // 2 s have passed without an attack, and then holds the clocks while the hit comes.
  GuajiCtrl::Instance->SetGuajiType(GuajiType::None);
  ASSERT_TRUE(RunUntil([] { return Status::NowTime - GlobalData::last_atk_time > 2; }));
  const MainRoleVo& me = GameVoManager::Instance->GetMainRoleVo();
  constexpr int64_t kAttackerObj = 880001, kAttackerRole = 4242;
  ASSERT_TRUE(SendMsg("SCObjEnter", {{"obj_id", kAttackerObj},
                                     {"obj_type", 2},
                                     {"role_id", kAttackerRole},
                                     {"name", "刺客"},
                                     {"pos_x", me.pos_x + 1},
                                     {"pos_y", me.pos_y},
                                     {"hp", 100},
                                     {"max_hp", 100}}));
  ASSERT_TRUE(Await([&] { return Scene::Instance->GetObjectByRoleId(kAttackerRole) != nullptr; }));
  ASSERT_TRUE(SendMsg("SCAttackOutput", {{"obj_id", me.obj_id}, {"hurt_value", 5}, {"atker_obj_id", kAttackerObj}}));
  MainuiSmallParts* parts = MainuiCtrl::Instance->GetView()->GetSmallparts();
  ASSERT_TRUE(Await([&] { return parts->GetBeAttackedIcon() != nullptr; }));
  EXPECT_EQ(parts->GetBeAttackedIcon()->GetRoleId(), kAttackerRole);
  const size_t modes = Received("CSSetPKMode").size();
  ASSERT_TRUE(XUI::SimulateClick(parts->GetBeAttackedIcon()->GetView()));
  ASSERT_TRUE(RunUntil([&] { return Received("CSSetPKMode").size() > modes; }));
  EXPECT_EQ(Received("CSSetPKMode").back()["fields"]["mode"], GameEnum::ATTACK_MODE_ALL);
  Advance(0.4);
  EXPECT_NE(std::find(selected.begin(), selected.end(), kAttackerRole), selected.end());
  EXPECT_EQ(parts->GetBeAttackedIcon(), nullptr);
}

}  // namespace

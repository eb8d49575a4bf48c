// ChatView: the guild voice bar on the guild tab. The bar enters the guild's voice room,
// switches the room's audio and, from assistant leader up, the microphone. Real-time voice is
// switched off in this client, so the window never shows the bar; its operations still run on
// the layout's nodes and reach the voice manager, which then does nothing.
#include <nlohmann/json.hpp>

#include "config/text/text_tables.h"
#include "game/audio/gvoice_manager.h"
#include "game/chat/chat_view.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/setting/setting_data.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {
// Without the language tables the text is empty, so labels go blank and the caller needs no check
// of its own.
std::string ChatText(const char* group, const char* key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

void FloatTopRight(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

void FlushSpeech() {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
}

// Without role data the answer is false, so the microphone is refused rather than granted.
bool IsAssistLeaderUp() {
  return RoleData::Instance && RoleData::Instance->IsPositionUp(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER);
}

// The cast gives null for a missing node as well as for one of another type, so callers pass
// GetWidget results unchecked. SetButtonImage relies on the same.
void SetLabel(Node* node, const std::string& text) {
  if (auto* label = dynamic_cast<Label*>(node)) label->setString(text);
}

void SetButtonImage(Node* node, const char* name) {
  if (auto* button = dynamic_cast<Button*>(node)) button->loadTextures(ResPath::GetFChat(name));
}
}  // namespace

void ChatView::InitSpeech() {
  RegisterSpeechEvents();
  UpdateSpeech();
}

void ChatView::RegisterSpeechEvents() {
  static constexpr std::pair<const char*, int> kButtons[] = {
      {"btn_say", Speech_Btn_Mode::SAY},     {"btn_hear", Speech_Btn_Mode::HEAR},
      {"btn_leave", Speech_Btn_Mode::QUIET}, {"btn_speech", Speech_Btn_Mode::ENTER},
      {"btn_set", Speech_Btn_Mode::SET},     {"btn_speech_close", Speech_Btn_Mode::CLOSE},
  };
  std::weak_ptr<int> alive = alive_;
  for (const auto& [name, mode] : kButtons) {
    Node* button = GetWidget(name);
    if (!button) continue;
    // The init capture copies the structured binding into the closure, so the handler keeps its
    // own mode after the loop has ended.
    XUI::AddClickEventListener(button, [this, alive, mode = mode] {
      if (!alive.expired()) OnClickSpeechBtn(mode);
    });
  }
  // The callback is kept in a member because ReleaseSpeech must hand back the same object to
  // unregister it, and it is made once so that repeated calls pass that one. It captures this
  // without the alive_ test used for the buttons, so ReleaseSpeech has to run before the window is
  // gone.
  if (!roledata_change_callback)
    roledata_change_callback = std::make_shared<RoleData::AttrChangeFn>(
        [this](OBJ_ATTR key, int64_t value, int64_t old) { RoleDataChangeCallback(key, value, old); });
  if (RoleData::Instance) RoleData::Instance->NotifyAttrChange(roledata_change_callback);
  for (const char* name : {"btn_set", "btn_speech_close", "btn_leave"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
}

void ChatView::ReleaseSpeech() {
  // Unregistering comes before the reset, which gives up the pointer needed to do it.
  if (roledata_change_callback && RoleData::Instance) RoleData::Instance->UnNotifyAttrChange(roledata_change_callback);
  roledata_change_callback.reset();
}

void ChatView::SetShowView(bool is_show) {
  if (Node* bar = GetWidget("layout_guild_room_speech")) bar->setVisible(is_show);
}

// The two parts exclude each other: layout_speech_1 shows outside the room and layout_speech_2
// inside it.
void ChatView::SetSpeechVisible(bool in_room) {
  if (Node* part = GetWidget("layout_speech_1")) part->setVisible(!in_room);
  if (Node* part = GetWidget("layout_speech_2")) part->setVisible(in_room);
}

// Redraws the bar from ChatData's present state. The parts are switched before any return, so they
// match the room state in every case; the microphone and listening buttons are redrawn only inside
// the room with speech open.
void ChatView::UpdateSpeech() {
  if (!GetWidget("layout_guild_room_speech") || !ChatData::Instance) return;
  const ChatData& data = *ChatData::Instance;
  const bool open = data.IsOpenSpeech();
  const bool in_room = data.IsInGuildRoom();
  SetSpeechVisible(in_room);
  Node* text_dec = GetWidget("text_dec");
  if (!open) {
    SetLabel(text_dec, ChatText("Chat", "Speech1"));
    return;
  }
  if (!in_room) {
    SetLabel(text_dec, ChatText("Chat", "Speech4"));
    return;
  }
  SetLabel(text_dec, ChatText("Chat", "Speech3"));
  const bool leader = IsAssistLeaderUp();
  const bool talking = data.IsSpeechSay();
  const bool hearing = data.IsSpeechHear();
  Node* say = GetWidget("btn_say");
  if (say) say->setGray(!leader);
  // A role below assistant leader may listen only: a microphone it still has open is closed.
  if (!leader && talking && GVoiceManager::Instance) GVoiceManager::Instance->CloseMic();
  // talking was read before the microphone was closed above, so it can still be true for a role
  // below assistant leader. Testing leader as well gives such a role btn_2 and Speech7 at once. A
  // leader who is not talking gets btn_2 with Speech6.
  if (talking && leader) {
    SetButtonImage(say, "btn_3");
    SetLabel(GetWidget("open_txt"), ChatText("Chat", "Speech5"));
  } else {
    SetButtonImage(say, "btn_2");
    SetLabel(GetWidget("open_txt"), ChatText("Chat", leader ? "Speech6" : "Speech7"));
  }
  SetButtonImage(GetWidget("btn_hear"), hearing ? "btn_4" : "btn_1");
}

// The chat data and the voice manager may each be null, so every case that uses them tests them
// first.
void ChatView::OnClickSpeechBtn(int mode) {
  ChatData* data = ChatData::Instance;
  GVoiceManager* voice = GVoiceManager::Instance;
  switch (mode) {
    case Speech_Btn_Mode::SAY:
      // Speech must be allowed and the rank high enough; failing either, or having no chat data,
      // floats the limit text. When both hold, the click toggles: an open microphone is closed, a
      // closed one opened.
      if (data && data->GetIsCanSpeech() && IsAssistLeaderUp()) {
        if (!voice) return;
        if (data->IsSpeechSay()) voice->CloseMic();
        else voice->OpenMic();
      } else {
        FloatTopRight(ChatText("Common", "SayLimit"));
      }
      return;
    case Speech_Btn_Mode::HEAR:
      // The present hearing state is passed as the pause flag, which makes the click a toggle:
      // while the room is heard, true pauses it, and while it is not, false resumes it. The
      // refresh follows so the button is redrawn after the change.
      if (voice && data) voice->setPausePlayRealAudio(data->IsSpeechHear());
      FlushSpeech();
      return;
    case Speech_Btn_Mode::QUIET:
      // No refresh is asked for here; OnChangeSpeeCh does that when it is called with the QuitRoom
      // reason.
      if (voice && data && data->IsInGuildRoom()) voice->QuitRoom();
      return;
    // The refusals are tested in order, and the first that applies floats its own text and ends
    // the click: speech switched off, already in the room, then no guild room to join. Login is
    // reached only past all three.
    case Speech_Btn_Mode::ENTER: {
      if (!data) return;
      if (!data->IsOpenSpeech()) return FloatTopRight(ChatText("Chat", "Speech1"));
      if (data->IsInGuildRoom()) return FloatTopRight(ChatText("Chat", "Speech2"));
      if (!data->GetIsJoinGuildRoom()) return FloatTopRight(ChatText("Chat", "NoGuild"));
      const int64_t user_id = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0;
      if (voice) voice->LoginRoomWithUserId(user_id, data->GetGuildRoomId());
      return;
    }
    case Speech_Btn_Mode::SET:
      // No window registers this name in this client: the open does nothing.
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuildSpeechLimit);
      return;
    case Speech_Btn_Mode::CLOSE:
    default:
      return;
  }
}

void ChatView::OnSysSettingChange(int setting_type, bool flag) {
  if (setting_type != SETTING_TYPE::AUTO_JOIN_SOUND) return;
  if (!ChatData::Instance || !ChatData::Instance->IsOpenSpeech()) return;
  if (GVoiceManager::Instance) GVoiceManager::Instance->setPausePlayRealAudio(flag);
  FlushSpeech();
}

// Joining or leaving the room refreshes the bar at once. Other reasons go through the delay timer,
// so a quick run of them ends in one refresh instead of one for each.
void ChatView::OnChangeSpeeCh(int reason, const nlohmann::json& /*payload*/) {
  if (reason == GVoiceManager::Reason::JoinRoom || reason == GVoiceManager::Reason::QuitRoom) {
    FlushSpeech();
    return;
  }
  StartDelayTimer();
}

void ChatView::RoleDataChangeCallback(OBJ_ATTR key, int64_t /*value*/, int64_t /*old*/) {
  if (key == OBJ_ATTR::ACTOR_GUILD_ID) UpdateSpeech();
}

// The pending timer is cancelled first, so each call starts the wait afresh. Calls at 0 and at
// half of kSpeechDelay give a single refresh, at one and a half times the delay.
void ChatView::StartDelayTimer() {
  CanceDelayTimer();
  // delay_task owns the timer, so resetting it is all that CanceDelayTimer needs to do.
  delay_task = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { OnGuajiDelayTimer(); }, kSpeechDelay));
}

void ChatView::OnGuajiDelayTimer() { FlushSpeech(); }

void ChatView::CanceDelayTimer() { delay_task.Reset(); }

/*
 * Forwards room, microphone and clip requests to the voice kit and keeps a small picture of the
 * room that follows the kit's answers, not the requests. A login or logout therefore changes no
 * status until NotifyVoiceCallBack receives a successful answer, which updates the state and then
 * informs the listeners. Clip playback runs apart from the room state, with a timer that decides
 * when a clip has ended.
 */
#include "game/audio/gvoice_manager.h"

#include <nlohmann/json.hpp>

#include "base/settings.h"
#include "config/core/startup_config.h"
#include "game/cloud_voice/real_time_voice_bridge.h"
#include "game/setting/setting_data.h"
#include "platform/device/util_ex.h"
#include "runtime/ui/system_hint.h"

namespace {
using Kit = GtVoiceRealTimeVoiceManager;

// A kit answer's `result`; an answer without a numeric one is not a success.
bool Succeeded(const nlohmann::json& payload) {
  // An answer that is no object, lacks the result or carries it as text, such as "0", counts as a
  // failure.
  if (!payload.is_object()) return false;
  auto it = payload.find("result");
  return it != payload.end() && it->is_number() && it->get<double>() == GVoiceManager::Succes;
}
}  // namespace

GVoiceManager::GVoiceManager() : Singleton(this, "[GVoiceManager] Attempt to create singleton twice!") {
  setRecognizeEnable();
}

GVoiceManager::~GVoiceManager() {
  // The listeners go first, so an answer that arrives while the voice is being closed reaches none
  // of them.
  notify_voice_callback_list = CallbackList<int, const nlohmann::json&>();
  CloseAllVoice();
  chat_record_time_quest.Reset();
}

void GVoiceManager::setRecognizeEnable() {
  if (NEW_USE_YAYA_SDK)
    Kit::initSDK(Settings::GetString("voice_kit_app_id"), 0, UtilEx::getDataPath() + "cloudvoice/", "1", "60");
  if (NEW_USE_YAYA_CHAT) Kit::setRecognizeEnable(true);
}

// ---- room, microphone, speaker ----

void GVoiceManager::LoginRoomWithUserId(int64_t user_id, const std::string& room_name) {
  if (!bVoiceOnOff) return;
  Kit::loginRoomWithUserId(std::to_string(user_id), room_name);
}

void GVoiceManager::QuitRoom() {
  if (!bVoiceOnOff) return;
  // The microphone is closed while still logged in. nIsRoomNum stays unchanged here and becomes
  // None when the kit confirms the exit.
  CloseMic();
  Kit::logout();
}

void GVoiceManager::CloseAllVoice() {
  if (!bVoiceOnOff) return;
  QuitRoom();
}

void GVoiceManager::setPausePlayRealAudio(bool pause) {
  if (!bVoiceOnOff || nIsRoomNum <= None) return;
  // The member holds the opposite of pause: with the speaker at false, a further pause returns
  // here, while a call to unpause goes on. An unset state matches neither, so the first call
  // reaches the kit.
  if (nSpeakerOnOff && *nSpeakerOnOff == !pause) return;
  Kit::setPausePlayRealAudio(pause);
  nSpeakerOnOff = !pause;
}

void GVoiceManager::OpenMic() {
  if (!bVoiceOnOff) return;
  Kit::chatMicWithMicType(true, 0);
}

void GVoiceManager::CloseMic() {
  if (!bVoiceOnOff) return;
  Kit::chatMicWithMicType(false, 0);
}

void GVoiceManager::AcceptSpeaker(int64_t user_id) {
  if (!bVoiceOnOff) return;
  Kit::addShieldWithUserId(std::to_string(user_id));
}

void GVoiceManager::NotAcceptSpeaker(int64_t user_id) {
  if (!bVoiceOnOff) return;
  Kit::removeShieldWithUserId(std::to_string(user_id));
}

std::optional<bool> GVoiceManager::GetMicOnOff() const {
  if (!bVoiceOnOff) return std::nullopt;
  return Kit::getCurrentMicState();
}

void GVoiceManager::GetChatMicList() {
  if (!bVoiceOnOff) return;
  Kit::getChatMicList();
}

void GVoiceManager::Pause() {
  if (!bVoiceOnOff || nIsRoomNum <= None) return;
  // Both states are read before anything is closed; read afterwards, they would be false and
  // Resume would restore nothing. An unknown state is kept as false.
  enter_back_mic = GetMicOnOff().value_or(false);
  enter_back_spe = nSpeakerOnOff.value_or(false);
  setPausePlayRealAudio(true);
  CloseMic();
}

void GVoiceManager::Resume() {
  if (!bVoiceOnOff || nIsRoomNum <= None) return;
  // Puts back what Pause noted: a speaker that was playing gives false here and is unpaused, and
  // the microphone reopens only if it was open.
  setPausePlayRealAudio(!enter_back_spe);
  if (enter_back_mic) OpenMic();
}

// ---- listeners and answers ----

CallbackHandle GVoiceManager::NotifyVoiceChangeCallBack(const std::shared_ptr<VoiceChangeFn>& fn) {
  return notify_voice_callback_list.Add(fn);
}

void GVoiceManager::UnNotifyVoiceChangeCallBack(CallbackHandle handle) { notify_voice_callback_list.Remove(handle); }

void GVoiceManager::UnNotifyVoiceChangeCallBack(const std::shared_ptr<VoiceChangeFn>& fn) {
  if (fn) notify_voice_callback_list.Remove(fn);
}

void GVoiceManager::NotifyVoiceCallBack(int reason, const nlohmann::json& payload) {
  const bool ok = Succeeded(payload);
  if (reason == Reason::JoinRoom && ok) {
    // Set before the speaker call, which returns early while the status is None.
    nIsRoomNum = National;
    const std::optional<bool> box =
        SettingData::Instance ? SettingData::Instance->GetCheckBoxState(CHECK_BOX_TYPE::AUTO_JOIN_SOUND) : std::nullopt;
    setPausePlayRealAudio(box.value_or(true));
  } else if (reason == Reason::QuitRoom && ok) {
    nIsRoomNum = None;
  } else if (reason == Reason::OpenMic && ok) {
    // A missing or non-boolean status is shown as a closed microphone.
    auto status = payload.find("status");
    const bool open = status != payload.end() && status->is_boolean() && status->get<bool>();
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(open ? "已开麦" : "已关麦");
  }
  // Called last so that listeners asking for the room status see the new one. Failed answers and
  // reasons not handled above are passed on too.
  notify_voice_callback_list.Call(reason, payload);
}

// ---- clips ----

bool GVoiceManager::StartRecord() {
  if (!NEW_USE_YAYA_CHAT) return false;
  Kit::startRecord("无");
  return true;
}

void GVoiceManager::StopRecord() {
  if (!NEW_USE_YAYA_CHAT) return;
  Kit::stopRecord();
}

int64_t GVoiceManager::PlayAudio(const std::string& path, double seconds, std::function<void()> stop_callback) {
  // An earlier clip and its timer end first, and the earlier callback is dropped, even when the
  // flag then refuses the new clip.
  StopChatRecord();
  if (!NEW_USE_YAYA_CHAT) return 0;
  const int64_t id = Kit::playAudio(path).value_or(0);
  // The clip's end is timed here; the kit's FinishPlay answer only reaches the listeners.
  chat_record_time_quest = ScopedQuest(GlobalTimerQuest::AddDelayTimer(
      [this, cb = std::move(stop_callback)]() mutable {
        // The quest's own function may go with the reset: only locals are used after it.
        std::function<void()> done = std::move(cb);
        // Cleared before the callback, so the callback sees no pending clip and can start the next
        // one without its timer being wiped afterwards.
        chat_record_time_quest = ScopedQuest();
        if (done) done();
      },
      seconds));
  return id;
}

void GVoiceManager::StopChatRecord() {
  // The kit is told to stop only if it reports playing, but the timer is reset either way, so a
  // clip that ended early leaves no late callback.
  if (NEW_USE_YAYA_CHAT && Kit::isPlaying().value_or(false)) Kit::stopPlayAudio();
  chat_record_time_quest.Reset();
}

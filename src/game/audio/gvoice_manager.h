#pragma once
// GVoiceManager: the one owner of real-time voice: the guild voice room, the microphone and the
// room's audio (the speaker), and the clip recording and playback of the chat-voice variant. It
// calls the GtVoice bridge, gets every answer of both bridges through NotifyVoiceCallBack,
// updates its state from the answers and hands each answer on to its listeners.
//
// Real-time voice is switched off in this client: bVoiceOnOff is false after construction and
// nothing sets it. While it is off every room, microphone, speaker, shield, microphone-list,
// pause and resume operation does nothing and returns nothing, so nothing reaches a kit; the room
// status still follows the kits' answers. Clip recording and playback are switched by the
// start-up flags NEW_USE_YAYA_SDK and NEW_USE_YAYA_CHAT (both off in this build).
//
// Made by the boot code before the module controller, deleted at shutdown. Pause and Resume are
// the operations for the application going to the background and back; the desktop window has
// no such moments, so nothing calls them here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/singleton.h"
#include "game/common/base_controller.h"
#include "runtime/models/callback_list.h"
#include "runtime/timer_quest.h"

struct GVoiceManagerTestAccess;

class GVoiceManager : public BaseController, public Singleton<GVoiceManager> {
 public:
  // Room status. `National` is also the guild room's kind in the guild voice state message.
  enum Status : int { None = 0, National = 1 };
  // What a kit answer is about; every listener gets it.
  struct Reason {
    static constexpr int JoinRoom = 1;
    static constexpr int QuitRoom = 2;
    static constexpr int OpenMic = 3;
    static constexpr int MicList = 4;
    static constexpr int TextRecord = 5;
    static constexpr int FinishPlay = 6;
    static constexpr int FinishRecord = 7;
  };
  // Room roles; no operation reads them.
  struct Power {
    static constexpr int Anchor = 1;
    static constexpr int Audience = 2;
  };
  // The `result` of a successful answer.
  static constexpr int Succes = 0;
  static constexpr double AutoTimeInterval = 0.1;

  using VoiceChangeFn = std::function<void(int, const nlohmann::json&)>;

  GVoiceManager();
  ~GVoiceManager() override;

  int GetRoomStatus() const { return nIsRoomNum; }
  bool GetIsOpen() const { return bVoiceOnOff; }
  void LoginRoomWithUserId(int64_t user_id, const std::string& room_name);
  // Closes the microphone, then logs out of the room.
  void QuitRoom();
  void CloseAllVoice();
  // Reaches the kit only in a room, and only when the speaker state is unset or would change.
  void setPausePlayRealAudio(bool pause);
  void OpenMic();
  void CloseMic();
  void AcceptSpeaker(int64_t user_id);
  void NotAcceptSpeaker(int64_t user_id);
  // The kit's microphone state; nothing with the switch off.
  std::optional<bool> GetMicOnOff() const;
  void GetChatMicList();
  // True while the room's audio plays, false while it is paused; unset until a pause or resume
  // reached the kit.
  std::optional<bool> GetSpeakerOnOff() const { return nSpeakerOnOff; }
  void Pause();
  void Resume();

  // Listeners (reason, payload): a function object is listed once; its owner keeps the handle.
  CallbackHandle NotifyVoiceChangeCallBack(const std::shared_ptr<VoiceChangeFn>& fn);
  void UnNotifyVoiceChangeCallBack(CallbackHandle handle);
  void UnNotifyVoiceChangeCallBack(const std::shared_ptr<VoiceChangeFn>& fn);
  size_t ListenerCount() const { return notify_voice_callback_list.Count(); }
  // A kit answer, from the bridges' callbacks.
  void NotifyVoiceCallBack(int reason, const nlohmann::json& payload);

  // ---- clips (NEW_USE_YAYA_CHAT) ----
  bool StartRecord();
  void StopRecord();
  // Plays a clip for `seconds`, then calls stop_callback; 0 and no callback without the flag.
  int64_t PlayAudio(const std::string& path, double seconds, std::function<void()> stop_callback = {});
  // Ends clip playback without calling the pending stop callback.
  void StopChatRecord();
  bool IsChatRecordPending() const { return chat_record_time_quest.pending(); }
  // The kit's set-up, run by the constructor.
  void setRecognizeEnable();

  bool GetEnterBackMic() const { return enter_back_mic; }
  bool GetEnterBackSpe() const { return enter_back_spe; }

 private:
  friend struct GVoiceManagerTestAccess;

  bool bVoiceOnOff = false;
  int nIsRoomNum = None;
  std::optional<bool> nSpeakerOnOff;
  bool enter_back_mic = false;
  bool enter_back_spe = false;
  CallbackList<int, const nlohmann::json&> notify_voice_callback_list;
  ScopedQuest chat_record_time_quest;
};

#pragma once
// GVoiceManager: the owner of real-time voice (the guild voice room, microphone and speaker).
// The boot code makes it before the module controller; this build has no real-time voice kit
// yet, so nothing makes it and `Instance` stays empty. Callers reach it through `Instance` and
// read an empty instance as voice off, not in a room.
//
// The operations are virtual so the voice kit's manager, and tests, can stand in for this one.
#include <cstdint>
#include <string>

class GVoiceManager {
 public:
  static inline GVoiceManager* Instance = nullptr;

  // Room status; `National` is also the guild room's kind in the guild voice state message.
  enum Status : int { None = 0, National = 1 };

  virtual ~GVoiceManager() = default;
  // Whether real-time voice is switched on at all.
  virtual bool GetIsOpen() const { return false; }
  virtual int GetRoomStatus() const { return None; }
  virtual bool GetMicOnOff() const { return false; }
  virtual bool GetSpeakerOnOff() const { return false; }
  virtual void QuitRoom() {}
  virtual void LoginRoomWithUserId(int64_t /*user_id*/, const std::string& /*room_name*/) {}
};

// ChatData: the guild voice room. The room itself belongs to the real-time voice manager; the
// model keeps the server's speech state, the room's name and the two auto-join flags.
#include "base/format.h"
#include "base/log.h"
#include "game/audio/gvoice_manager.h"
#include "game/chat/chat_data.h"
#include "runtime/models/game_vo_manager.h"

// Answers questions about the guild voice room from the voice manager's live state, and brings
// that state into line with what the server sends. SetRoomData does the joining and leaving.
// Without a voice manager the queries that read it answer false.
bool ChatData::IsOpenGuildSpeech() const { return GVoiceManager::Instance && GVoiceManager::Instance->GetIsOpen(); }

bool ChatData::IsInGuildRoom() const {
  return GVoiceManager::Instance && GVoiceManager::Instance->GetRoomStatus() == GVoiceManager::National;
}

bool ChatData::GetIsJoinGuildRoom() const {
  return RoleAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0;
}

bool ChatData::IsSpeechSay() const {
  return GVoiceManager::Instance && GVoiceManager::Instance->GetMicOnOff().value_or(false);
}

bool ChatData::IsSpeechHear() const {
  return GVoiceManager::Instance && GVoiceManager::Instance->GetSpeakerOnOff().value_or(false);
}

void ChatData::SetRoomData(const ChatRoomData& data) {
  speech_state_ = data.state;
  const int server_id = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().real_server_id : 0;
  // Joins room and server id into one name: room 12 on server 3 gives "12id3". It is stored even
  // when there is no voice manager.
  guild_room_id_ = FormatText("%sid%s", data.guild_room_id, server_id);
  if (!GVoiceManager::Instance) return;
  // Acts only on a mismatch: state 0 while in the room leaves it, state 1 while outside logs in,
  // and otherwise nothing is called.
  if (data.state <= 0 && IsInGuildRoom()) {
    GVoiceManager::Instance->QuitRoom();
  } else if (data.state > 0 && !IsInGuildRoom()) {
    GVoiceManager::Instance->LoginRoomWithUserId(RoleAttr(OBJ_ATTR::ENTITY_ID), guild_room_id_);
  }
}

void ChatData::ReConnect() {
  if (IsInGuildRoom()) GVoiceManager::Instance->QuitRoom();
}

bool ChatData::IsCanJoinRoom() {
  if (!(auto_join_ && auto_setting_ && IsOpenSpeech() && !IsInGuildRoom())) return false;
  // A true answer uses up both flags, so the next call answers false until both are set again.
  auto_join_ = false;
  auto_setting_ = false;
  return true;
}

#pragma once
// Chat: the channel, private and big-face requests the client sends, and the server's chat
// messages: channel lines, system tips, private lines, big-face broadcasts, the per-channel
// level limits and the guild voice room's state.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "base/fields.h"
#include "protocol/msg_types.h"

// This header's type numbers (the ranges of the feature areas: README.md, development).
namespace msg_type {
enum : uint16_t {
  // chat, voice and mail
  CSChatReq = 4001,
  CSPrivateChatReq = 4002,
  CSVipFaceReq = 4003,
  CSGmCommandReq = 4004,
  SCChannelChatAck = 4051,
  SCSystemTipsMsg = 4052,
  SCPrivateChat = 4053,
  SCVipFaceBroadcast = 4054,
  SCMonsterNearBroadcast = 4055,
  SCChatLevelLmt = 4056,
  SCGuildSpeechState = 4057,
  SCChatSpeechState = 4058,
  // the horn
  CSSpeakerChatReq = 4240,
};
}  // namespace msg_type

// Chat channel ids: the server's, and ALL, the client's own aggregate of every stored line but
// horn lines.
namespace CHANNEL_TYPE {
inline constexpr int PRIVATE = 0;
inline constexpr int NEAR = 1;
inline constexpr int SPEAKER = 2;  // horn lines
inline constexpr int GUILD = 3;
inline constexpr int TEAM = 4;
inline constexpr int BIGTEAM = 5;
inline constexpr int SCENE = 6;
inline constexpr int TIPMSG = 7;
inline constexpr int CAMP = 8;
inline constexpr int SYSTEM = 9;
inline constexpr int WORLD = 10;
inline constexpr int HELP = 11;
inline constexpr int SELL = 12;
inline constexpr int FRIEND = 13;
inline constexpr int LINECROSS = 14;
inline constexpr int ALL = 100;
inline constexpr int CROSS = 9999;
}  // namespace CHANNEL_TYPE

// Content kinds of a chat line.
namespace CHAT_CONTENT_TYPE {
inline constexpr int TEXT = 0;   // text with inline tokens
inline constexpr int AUDIO = 1;  // a voice message: the file name travels in audio_name
inline constexpr int EMOJI = 2;  // content is the emoji number as text
}  // namespace CHAT_CONTENT_TYPE

// channel_type: CHANNEL_TYPE id; content: the text (GM commands start with "@");
// content_type: CHAT_CONTENT_TYPE (0 text, 1 voice, 2 emoji); audio_name: the voice file's name or "".
struct CSChatReq {
  MSG_CLASS(CSChatReq)
  int32_t channel_type = 0;
  std::string content;
  int32_t content_type = 0;
  std::string audio_name;
  FIELDS(channel_type, content, content_type, audio_name)
};

// target_name: the recipient's role name; content: the text as the player wrote it (never the
// filtered echo); content_type: CHAT_CONTENT_TYPE.
struct CSPrivateChatReq {
  MSG_CLASS(CSPrivateChatReq)
  std::string target_name;
  std::string content;
  int32_t content_type = 0;
  FIELDS(target_name, content, content_type)
};

// A GM command typed into the chat input as "/gm <type>:<command>". cmd_type: the part between
// the first blank and the first colon; cmd: everything after that colon. The server checks the
// sender's GM level; the client sends it for everyone.
struct CSGmCommandReq {
  MSG_CLASS(CSGmCommandReq)
  std::string cmd_type;
  std::string cmd;
  FIELDS(cmd_type, cmd)
};

// The horn kinds: the small horn is heard on this server, the big horn across servers.
namespace SPEAKER_TYPE {
inline constexpr int SPEAKER_TYPE_LOCAL = 1;
inline constexpr int SPEAKER_TYPE_CROSS = 2;
}  // namespace SPEAKER_TYPE

// A horn message. speaker_type: SPEAKER_TYPE; content: the formatted text; content_type:
// CHAT_CONTENT_TYPE; use_gold: 0 the server takes one horn item of the kind from the bag, 1 it
// charges the horn's gold price (what it costs is the server's to decide). The server answers
// with the horn line on SPEAKER.
struct CSSpeakerChatReq {
  MSG_CLASS(CSSpeakerChatReq)
  int32_t speaker_type = 0;
  std::string content;
  int32_t content_type = 0;
  int32_t use_gold = 0;
  FIELDS(speaker_type, content, content_type, use_gold)
};

// vip_face_groud: the big-face group (always 1); vip_face_id: the big face to show over the role.
struct CSVipFaceReq {
  MSG_CLASS(CSVipFaceReq)
  int32_t vip_face_groud = 1;
  int32_t vip_face_id = 0;
  FIELDS(vip_face_groud, vip_face_id)
};

// One channel line, the sender's own included (the server echoes what the client sent).
// channel_type: CHANNEL_TYPE id; name: the sender's role name; content: the text with its inline
// tokens, or the emoji number for an emoji; sex; flag: the sender's server flag; zhuansheng: its
// rebirth level; fengshen_lv: its apotheosis level; tvk_occupation: a post number;
// identifying_code: a code the server sends along; camp_id, camp_occupation: its camp and post
// there; content_type: CHAT_CONTENT_TYPE; job: its profession (0 reads as 1); vip_grade: its VIP
// grade (0 when the server has none); audio_name: the voice file's name (voice lines);
// coolChatHeadId, coolChatBubbleId: its chat head frame and bubble; jingjieLevel: its realm word
// (the realm level in bits 16 to 31).
struct SCChannelChatAck {
  MSG_CLASS(SCChannelChatAck)
  int32_t channel_type = 0;
  std::string name;
  std::string content;
  int32_t sex = 0;
  int32_t flag = 0;
  int32_t zhuansheng = 0;
  int32_t fengshen_lv = 0;
  int32_t tvk_occupation = 0;
  int32_t identifying_code = 0;
  int32_t camp_id = 0;
  int32_t camp_occupation = 0;
  int32_t content_type = 0;
  int32_t job = 0;
  int32_t vip_grade = 0;
  std::string audio_name;
  int32_t coolChatHeadId = 0;
  int32_t coolChatBubbleId = 0;
  int64_t jingjieLevel = 0;
  FIELDS(channel_type, name, content, sex, flag, zhuansheng, fengshen_lv, tvk_occupation, identifying_code, camp_id,
         camp_occupation, content_type, job, vip_grade, audio_name, coolChatHeadId, coolChatBubbleId, jingjieLevel)
};

// A system tip. tips_type: tagTipmsgType bits saying where it shows (0 or below: nowhere);
// content: the server's text, markup included; content_type: CHAT_CONTENT_TYPE.
struct SCSystemTipsMsg {
  MSG_CLASS(SCSystemTipsMsg)
  int32_t tips_type = 0;
  std::string content;
  int32_t content_type = 0;
  FIELDS(tips_type, content, content_type)
};

// A private line to the player. name: the sender's role name; content; sex; flag: the sender's
// server flag; zhuansheng, fengshen_lv: its rebirth and apotheosis levels; identifying_code: a
// code the server sends along; content_type: CHAT_CONTENT_TYPE.
struct SCPrivateChat {
  MSG_CLASS(SCPrivateChat)
  std::string name;
  std::string content;
  int32_t sex = 0;
  int32_t flag = 0;
  int32_t zhuansheng = 0;
  int32_t fengshen_lv = 0;
  int32_t identifying_code = 0;
  int32_t content_type = 0;
  FIELDS(name, content, sex, flag, zhuansheng, fengshen_lv, identifying_code, content_type)
};

// A big face over a scene object. obj_id: the object; face_id: the big face.
struct SCVipFaceBroadcast {
  MSG_CLASS(SCVipFaceBroadcast)
  int64_t obj_id = 0;
  int32_t face_id = 0;
  FIELDS(obj_id, face_id)
};

// A monster near the player; the client reads nothing of it.
struct SCMonsterNearBroadcast {
  MSG_CLASS(SCMonsterNearBroadcast)
  NO_FIELDS()
};

// chatLevelLmt: channel id -> the lowest role level that may send there.
struct SCChatLevelLmt {
  MSG_CLASS(SCChatLevelLmt)
  std::map<int32_t, int32_t> chatLevelLmt;
  FIELDS(chatLevelLmt)
};

// The guild voice room. chat_type: the room kind (1 the guild's); state: above 0 open;
// room_id: the room's id.
struct SCGuildSpeechState {
  MSG_CLASS(SCGuildSpeechState)
  int32_t chat_type = 0;
  int32_t state = 0;
  std::string room_id;
  FIELDS(chat_type, state, room_id)
};

// The guild voice room, sent on its own. state: above 0 open; guild_room_id: the room's id.
struct SCChatSpeechState {
  MSG_CLASS(SCChatSpeechState)
  int32_t state = 0;
  std::string guild_room_id;
  FIELDS(state, guild_room_id)
};

// The messages of this header, each named once: chat_msg.cpp registers them and chat_msg_codec.cpp
// compiles their codec, which every other user of this header only calls.
#define CHAT_MESSAGES(X) \
  X(CSChatReq) X(CSPrivateChatReq) X(CSSpeakerChatReq) X(CSVipFaceReq) X(SCChannelChatAck) X(SCSystemTipsMsg) \
  X(SCPrivateChat) X(SCVipFaceBroadcast) X(SCMonsterNearBroadcast) X(SCChatLevelLmt) X(SCGuildSpeechState) \
  X(SCChatSpeechState) X(CSGmCommandReq)
CHAT_MESSAGES(MSG_CODEC_EXTERN)

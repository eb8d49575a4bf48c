#pragma once
// ChatData: the client's store of everything chat, and the chat vocabulary every chat file uses.
//
// One record per channel id holds that channel's last MAX_CHANNEL_MSG_NUM lines, its unread
// count, its send cooldown and its mute flag; ALL holds every stored line but horn lines. A line
// is one `msg_info` shared (std::shared_ptr) by its channel record, ALL and, for a private line,
// the conversation with its partner: dropping it from one buffer leaves it in the others. Beside
// them: the private partners of the private tab (filled through player lookups), the private
// chat objects, the recent speakers per channel, the unread private lines of the HUD chat bar,
// the server's per-channel level limits, the history of sent texts and the guild voice room.
//
// Nothing here is cleared during a run: buffers, partners and history survive disconnection,
// reconnection and scene changes; only the guild voice room is left on a disconnection.
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/chat/chat_tokens.h"
#include "game/common/module_object.h"
#include "protocol/chat_msg.h"
#include "runtime/models/obj_attr.h"

// The channel ids (CHANNEL_TYPE) are the server's, with the messages.
namespace CHANNEL_TYPE {
// Every channel by id: its name, the level the input row names in its placeholder (CHANNEL_LV;
// the enforced level comes from the server) and the default text colour of its lines
// (CHANNEL_COLOR, RRGGBB). ALL has neither.
struct Entry {
  int id;
  std::string_view name;
  std::optional<int> lv;
  std::string_view color;
};
inline constexpr Entry kChannels[] = {
    {PRIVATE, "PRIVATE", 60, "DF7DE0"},   {NEAR, "NEAR", 65, "FFF7D8"},     {SPEAKER, "SPEAKER", 55, "FFFF00"},
    {GUILD, "GUILD", 70, "53CC58"},       {TEAM, "TEAM", 50, "FF7C07"},     {BIGTEAM, "BIGTEAM", 50, "FFFF00"},
    {SCENE, "SCENE", 80, "FFFF00"},       {TIPMSG, "TIPMSG", 50, "F1F332"}, {CAMP, "CAMP", 80, "FFFF00"},
    {SYSTEM, "SYSTEM", 50, "8E7553"},     {WORLD, "WORLD", 80, "FFF7D8"},   {HELP, "HELP", 50, "FFFF00"},
    {SELL, "SELL", 50, "FFFF00"},         {FRIEND, "FRIEND", 60, "FFFF00"}, {LINECROSS, "LINECROSS", 50, "FFFF00"},
    {ALL, "ALL", std::nullopt, ""},       {CROSS, "CROSS", 50, "FFFF00"},
};
// The entry of an id, null for an id outside the table.
const Entry* Find(int channel_type);
}  // namespace CHANNEL_TYPE

namespace CHANNEL_LV {
// Nothing for ALL and for ids outside CHANNEL_TYPE.
std::optional<int> Get(int channel_type);
}  // namespace CHANNEL_LV

namespace CHANNEL_COLOR {
// "" for ALL and for ids outside CHANNEL_TYPE.
std::string_view Get(int channel_type);
}  // namespace CHANNEL_COLOR

// Where a server system tip shows; a tip carries the sum of its bits.
namespace tagTipmsgType {
inline constexpr int ttTipmsgWindow = 1;
inline constexpr int ttScreenCenter = 2;
inline constexpr int ttBroadcast = 8;
inline constexpr int ttMessage = 16;
inline constexpr int ttChatWindow = 128;
inline constexpr int ttFlyTip = 256;
inline constexpr int ttPlatformMsg = 1024;
inline constexpr int ttInvalidTmType = -1;
}  // namespace tagTipmsgType

// The chat window's tabs.
namespace ChatViewIndex {
inline constexpr int All = 1;
inline constexpr int Near = 2;
inline constexpr int World = 3;
inline constexpr int Guild = 4;
inline constexpr int Team = 5;
inline constexpr int Private = 6;
inline constexpr int System = 7;
inline constexpr int LineCross = 8;
// The mute panel's layout loads under this index, beyond the tabs.
inline constexpr int Setting = 9;
}  // namespace ChatViewIndex

// Buffer caps.
inline constexpr size_t MAX_CHANNEL_MSG_NUM = 100;   // lines per channel record, and its unread ceiling
inline constexpr size_t MAX_PRESERVE_MSG_NUM = 100;  // lines per private chat object
inline constexpr size_t MAX_CHAT_ROLE_NUM = 15;      // names per recent-speaker list
// A sender's name from the server is cut to this many bytes: a role name holds at most six
// characters (18 bytes), and a server or title tag in front of it some more.
inline constexpr size_t MAX_CHAT_NAME_LEN = 64;
// A server tip (rich-text markup around a line of text) is cut to this many bytes; a chat text
// to COMMON_CONSTS::MAX_CHAT_MSG_LEN, the limit of what the player sends.
inline constexpr size_t MAX_SYSTEM_TIP_LEN = 2048;
// Input limits of the chat edit boxes.
inline constexpr int CHAT_EDIT_MAX = 60;
inline constexpr int CHAT_POS_MAX = 1;
inline constexpr int CHAT_ITEM_MAX = 3;
inline constexpr int CHAT_FACE_MAX = 5;
// The font size of the chat edit boxes (the window's input row, the horn popup).
inline constexpr float CHAT_FONT_SIZE = 20;

// One stored chat line. The first thirteen fields always have a value; the others are absent
// until the code that fills the line sets them, and absence is what readers test (a line with
// isMy set to false is another player's channel line; one without isMy is not a channel line).
struct msg_info {
  int64_t msg_id = 0;       // given each time the line is stored, from 1, never repeated in a run
  int channel_type = 0;     // CHANNEL_TYPE id
  std::string name;         // the sender's role name; "" for system lines
  std::string content;      // text with inline tokens (the emoji number for EMOJI), as stored
  int sex = 0;
  int flag = 0;             // the sender's server flag; 0 in own private echoes
  int zhuansheng = 0;       // rebirth level
  int fengshen_lv = 0;      // apotheosis level
  int tvk_occupation = 0;
  int identifying_code = 0;
  int camp_id = 0;
  int camp_occupation = 0;
  int tips_type = 0;        // tip bits of a server system tip
  std::optional<int> content_type;
  std::optional<std::string> audio_name;  // voice file name of a channel voice line
  std::optional<int> job;                 // at least 1
  std::optional<int> vip_grade;
  std::optional<bool> isMy;               // channel lines: the sender is the main role
  std::optional<int> coolChatHeadId;
  std::optional<int> coolChatBubbleId;
  std::optional<int64_t> jingjieLevel;    // realm level in bits 16 to 31
  std::optional<std::string> to_name;     // recipient, only in the own private echo
  std::optional<std::string> send_time_str;  // HH:MM:SS of a client system line
  std::optional<bool> translating;        // a voice placeholder waiting for the server's copy
  // The sender's identity where a private chat object is made from a line (AddPrivateMsg) and
  // where the HUD's unread private list is matched (RemPrivateUnreadMsg).
  std::optional<int64_t> from_uid;
  std::optional<std::string> username;
  std::optional<int> camp;
  std::optional<int> prof;
  std::optional<int> authority_type;
  std::optional<int> level;
  std::optional<int> vip_level;
};
using MsgInfoPtr = std::shared_ptr<msg_info>;

// One channel's record.
struct ChatChannel {
  std::vector<MsgInfoPtr> msg_list;  // oldest first, at most MAX_CHANNEL_MSG_NUM
  int unread_num = 0;                // lines since the chat window last showed it, at most 100
  double cd_end_time = 0;            // frame-clock time the send cooldown ends
  bool is_pingbi = false;            // muted
};

// One partner of the private tab, from a player lookup.
struct PrivateRole {
  std::string name;
  int sex = 0;
  int job = 0;
  std::string guild_name;
  bool is_online = false;
};

// One private chat object.
struct PrivateChatObj {
  int64_t role_id = 0;
  std::string username;
  int sex = 0;
  int camp = 0;
  int prof = 0;
  int authority_type = 0;
  int level = 0;
  int vip_level = 0;
  int unread_num = 0;
  std::vector<MsgInfoPtr> msg_list;  // at most MAX_PRESERVE_MSG_NUM
  std::optional<std::string> avatar_key_small;
};
using PrivateChatObjPtr = std::shared_ptr<PrivateChatObj>;

// The guild voice room state the server sends.
struct ChatRoomData {
  int state = 0;              // above 0: open
  std::string guild_room_id;  // the room's id
};

struct ItemRecord;
class EditBox;

class ChatData : public Singleton<ChatData> {
 public:
  ChatData();
  ~ChatData();

  static MsgInfoPtr CreateMsgInfo() { return std::make_shared<msg_info>(); }
  static ChatChannel CreateChannel() { return ChatChannel(); }
  static PrivateChatObjPtr CreatePrivateObj() { return std::make_shared<PrivateChatObj>(); }
  // The powers of two whose sum is msg_type, highest first; none for 0 or below.
  static std::vector<int> FormattingMsgType(int msg_type);
  // The main role's name ("" before its information arrived) and attributes (0 when unknown).
  static std::string MainRoleName();
  static int64_t RoleAttr(OBJ_ATTR key);

  // --- send rules and inline tokens (chat_data_send.cpp). The examine and formatting helpers are
  // static: they work on the token lists they are given, normally input_tokens.
  ChatTokenLists input_tokens;  // of the text being typed in the chat box
  void InsertFaceTab(int face_id);
  void InsertPointTab(const std::string& map_name, int point_x, int point_y, int scene_id);
  // Nothing for an item without a config.
  void InsertItemTab(const ItemRecord& item_data, bool is_bag = false);
  void ClearInput() { input_tokens.Clear(); }
  // The token's fields: braces removed, split on ";".
  static std::vector<std::string> GetSplitData(std::string_view token);
  // The position's display form (Language.Chat.PosFormat): "map(x,y)".
  static std::string PosDisplayText(const std::string& map_name, int x, int y);
  // The text to send: a voice message unchanged; else braces made parentheses, trimmed, and the
  // display forms of pending tokens (and typed faces /01 to /32) turned into tokens.
  static std::string FormattingMsg(const ChatTokenLists& tokens, std::string_view msg, int content_type);
  static std::string CheckFaceAndItem(const ChatTokenLists& tokens, std::string_view msg);
  // How often display forms of kind n (1 position, 2 item, 3 face) stand in msg; drops the tokens
  // of that kind whose display form the text no longer holds.
  static int ExamineListByEditText(ChatTokenLists& tokens, std::string_view msg, int n);
  // True when the text keeps the token limits; n is 0 at send time, else the kind about to be
  // inserted. Each kind over its limit shows its notice.
  static bool ExamineEditText(ChatTokenLists& tokens, std::string_view msg, int n);
  // Edit-box handlers: on "return" the text is cut to num units (with a notice); the name form
  // first removes every white space.
  static void ExamineEditTextNum(EditBox* edit, int num, const std::string& e_type);
  static void ExamineEditNameNum(EditBox* edit, int num, const std::string& e_type);
  // Whether the main role may send in the channel: level, team, guild, cooldown, in that order;
  // the first failure shows its notice.
  static bool ExamineChannelRule(int channel);

  // --- channels and lines
  int64_t GetMsgId() { return ++msg_id_; }
  // Null for an id outside CHANNEL_TYPE.
  ChatChannel* GetChannel(int channel_type);
  const ChatChannel* GetChannel(int channel_type) const;
  void AddChannelMsg(const MsgInfoPtr& msg);
  // Appends to one record; returns the line it dropped, if any.
  MsgInfoPtr InsertMsgToChannel(ChatChannel& channel, const MsgInfoPtr& msg);
  // Empties one record: its lines and unread count. ALL and the private conversations keep
  // their copies of the lines. A voice line that neither its channel's record nor ALL holds any
  // longer is released to the voice manager, as a drop releases it.
  void ClearChannel(int channel_type);
  // Whether the line is in its own channel's record or in ALL.
  bool HoldsLine(const MsgInfoPtr& msg) const;
  bool IsPingBiChannel(int channel_type) const;
  double GetChannelCdEndTime(int channel_type) const;
  double SetChannelCdEndTime(int channel_type);
  bool GetChannelCdIsEnd(int channel_type) const;
  int GetCdTime(int channel_type) const;
  void AddNearChatRole(const std::string& name, int channel);
  const std::vector<std::string>& GetChatRoleList(int channel) const;
  const std::vector<MsgInfoPtr>& GetChatPrivateInfo(const std::string& name) const;

  // --- private partners (the private tab's list, newest first)
  void AddPrivateRole(const std::string& name, bool open = false);
  void RemovePrivateRole(const std::string& name);
  const std::vector<PrivateRole>& GetPrivateRole() const { return private_roles_; }
  void UpdateOnLine();

  // --- private chat objects (indexes from 1)
  void AddPrivateObj(int64_t role_id, const PrivateChatObjPtr& obj);
  void RemovePrivateObj(const PrivateChatObjPtr& obj);
  void RemovePrivateObjByIndex(int index);
  const std::vector<PrivateChatObjPtr>& GetPrivateObjList() const { return private_objs_; }
  int GetPrivateObjCount() const { return static_cast<int>(private_objs_.size()); }
  PrivateChatObjPtr GetPrivateObjByIndex(int index) const;
  PrivateChatObjPtr GetPrivateObjByRoleId(int64_t role_id) const;
  int GetPrivateIndex(int64_t role_id) const;  // 0 when the role has no object
  void AddPrivateMsg(int64_t role_id, const MsgInfoPtr& msg);

  // --- unread private lines of the HUD chat bar
  const std::vector<MsgInfoPtr>& GetPrivateUnreadList() const { return private_unread_; }
  void AddPrivateUnreadMsg(const MsgInfoPtr& msg) { private_unread_.push_back(msg); }
  void RemPrivateUnreadMsg(int64_t uid);

  // --- the server's lowest levels per channel
  void SetChatLevelLmt(const std::map<int32_t, int32_t>& table) { chat_level_lmt_ = table; }
  const std::map<int32_t, int32_t>& GetChatLevelLmt() const { return chat_level_lmt_; }

  // --- the history of sent texts
  void ChatRecordAdd(const std::string& text);
  std::vector<std::string> chatRecord;

  // --- the guild voice room
  bool IsOpenGuildSpeech() const;
  bool IsOpenSpeech() const { return speech_state_ > 0; }
  const std::string& GetGuildRoomId() const { return guild_room_id_; }
  bool IsInGuildRoom() const;
  bool GetIsJoinGuildRoom() const;
  bool GetIsCanSpeech() const { return true; }
  bool IsSpeechSay() const;
  bool IsSpeechHear() const;
  void SetRoomData(const ChatRoomData& data);
  void ReConnect();
  void SetAutoJoin(bool flag) { auto_join_ = flag; }
  void SetAutoSetting(bool flag) { auto_setting_ = flag; }
  bool IsCanJoinRoom();

 private:
  static constexpr size_t kChannelCount = std::size(CHANNEL_TYPE::kChannels);
  static int ChannelSlot(int channel_type);  // position in kChannels, -1 when none

  int64_t msg_id_ = 0;
  ChatChannel channels_[kChannelCount];
  std::unordered_map<std::string, std::vector<MsgInfoPtr>> conversations_;
  std::unordered_map<int, std::vector<std::string>> chat_roles_;
  std::vector<PrivateRole> private_roles_;
  std::vector<PrivateChatObjPtr> private_objs_;  // in order of creation
  std::unordered_map<int64_t, PrivateChatObjPtr> private_obj_map_;
  std::vector<MsgInfoPtr> private_unread_;
  std::map<int32_t, int32_t> chat_level_lmt_;
  int speech_state_ = 1;
  std::string guild_room_id_ = "0";
  bool auto_join_ = false;
  bool auto_setting_ = false;
  // Player lookups answer after the call returns; their callbacks check this first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

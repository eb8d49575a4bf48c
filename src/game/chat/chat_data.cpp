/*
 * Files chat lines into bounded channel records and keeps the speaker lists, cooldowns and
 * sent-text history beside them. AddChannelMsg is the way in: it numbers a line, may reject its
 * sender, files it under its private partner, its channel and ALL, then notes the speaker. Voice
 * lines are also handed to ChatRecordMgr, and since one line sits in several buffers, both
 * AddChannelMsg and ClearChannel ask HoldsLine before releasing it there. The per-channel methods
 * find their record through ChannelSlot and fall back to a neutral value for an unknown id.
 */
#include "game/chat/chat_data.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "config/core/startup_config.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_other/chat_other.h"
#include "game/chat/chat_record_mgr.h"
#include "game/society/society_data.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/status.h"

namespace {
// These let the list getters return a reference on a miss without creating a map entry or pointing
// at a temporary.
const std::vector<std::string> kNoNames;
const std::vector<MsgInfoPtr> kNoLines;
constexpr double kChannelCd = 10;

bool IsAudio(const msg_info& m) { return m.content_type == CHAT_CONTENT_TYPE::AUDIO; }
}  // namespace

const CHANNEL_TYPE::Entry* CHANNEL_TYPE::Find(int channel_type) {
  for (const Entry& e : kChannels)
    if (e.id == channel_type) return &e;
  return nullptr;
}

std::optional<int> CHANNEL_LV::Get(int channel_type) {
  const CHANNEL_TYPE::Entry* e = CHANNEL_TYPE::Find(channel_type);
  return e ? e->lv : std::nullopt;
}

std::string_view CHANNEL_COLOR::Get(int channel_type) {
  const CHANNEL_TYPE::Entry* e = CHANNEL_TYPE::Find(channel_type);
  return e ? e->color : std::string_view();
}

ChatData::ChatData() : Singleton(this, "[ChatData]:Attempt to create singleton twice!") {}

ChatData::~ChatData() = default;

std::vector<int> ChatData::FormattingMsgType(int msg_type) {
  std::vector<int> bits;
  // Subtracts the largest power that fits until nothing is left: 146 gives 128, 16 and 2. The
  // 64-bit type is needed because the first step, 2 to the power 31, does not fit a 32-bit int.
  int64_t rest = msg_type;
  for (int shift = 31; shift >= 0 && rest > 0; --shift) {
    const int64_t power = int64_t{1} << shift;
    if (power > rest) continue;
    bits.push_back(static_cast<int>(power));
    rest -= power;
  }
  return bits;
}

std::string ChatData::MainRoleName() {
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo().name : std::string();
}

int64_t ChatData::RoleAttr(OBJ_ATTR key) {
  // The live role data wins; the main role's login information is a fallback until RoleData
  // exists.
  if (RoleData::Instance) return RoleData::Instance->GetAttr(key);
  return GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[key] : 0;
}

// A channel's place in kChannels is also its place in channels_, so ids need not be consecutive
// and reordering the table moves both together.
int ChatData::ChannelSlot(int channel_type) {
  for (size_t i = 0; i < kChannelCount; ++i)
    if (CHANNEL_TYPE::kChannels[i].id == channel_type) return static_cast<int>(i);
  return -1;
}

ChatChannel* ChatData::GetChannel(int channel_type) {
  const int slot = ChannelSlot(channel_type);
  return slot < 0 ? nullptr : &channels_[slot];
}

const ChatChannel* ChatData::GetChannel(int channel_type) const {
  const int slot = ChannelSlot(channel_type);
  return slot < 0 ? nullptr : &channels_[slot];
}

void ChatData::AddChannelMsg(const MsgInfoPtr& msg) {
  if (!msg) return;
  // The number is taken before the sender check, so a rejected line uses one up and stored ids can
  // have gaps.
  msg->msg_id = GetMsgId();
  const int type = msg->channel_type;
  ChatChannel* channel = GetChannel(type);
  if ((type == CHANNEL_TYPE::GUILD || type == CHANNEL_TYPE::WORLD) && SocietyData::Instance &&
      SocietyData::Instance->IsBackName(msg->name))
    return;
  // Both halves of a conversation share one key: the player's echo to Bo uses to_name, Bo's reply
  // uses name, and both land under "Bo".
  if (type == CHANNEL_TYPE::PRIVATE) conversations_[msg->to_name ? *msg->to_name : msg->name].push_back(msg);
  MsgInfoPtr dropped = channel ? InsertMsgToChannel(*channel, msg) : nullptr;
  MsgInfoPtr dropped_all;
  // Horn lines stay out of ALL. A line addressed to ALL itself was already inserted above, and a
  // second insert would show it twice. The dereference holds because ALL is in kChannels.
  if (type != CHANNEL_TYPE::SPEAKER && type != CHANNEL_TYPE::ALL)
    dropped_all = InsertMsgToChannel(*GetChannel(CHANNEL_TYPE::ALL), msg);
  // Skips system lines, which have no name, and the player's own lines, except a private echo,
  // which records its recipient.
  if (!msg->name.empty() && (msg->name != MainRoleName() || msg->to_name)) {
    const std::string& partner = msg->to_name ? *msg->to_name : msg->name;
    AddNearChatRole(partner, type);
    AddNearChatRole(partner, CHANNEL_TYPE::ALL);
  }
  if (IsAudio(*msg) && msg->audio_name && !msg->audio_name->empty() && ChatRecordMgr::Instance)
    ChatRecordMgr::Instance->AddMsg(msg);
  // A voice line stays playable while its channel's record or ALL still shows it.
  if (dropped_all == dropped) dropped_all = nullptr;
  for (const MsgInfoPtr& d : {dropped, dropped_all})
    if (d && IsAudio(*d) && !HoldsLine(d) && ChatRecordMgr::Instance) ChatRecordMgr::Instance->RemoveMsg(d);
}

bool ChatData::HoldsLine(const MsgInfoPtr& msg) const {
  if (!msg) return false;
  auto holds = [&msg](const ChatChannel* c) {
    // Matches the shared object itself, not its text, so an identical line sent twice counts as
    // two.
    return c && std::find(c->msg_list.begin(), c->msg_list.end(), msg) != c->msg_list.end();
  };
  return holds(GetChannel(msg->channel_type)) || holds(GetChannel(CHANNEL_TYPE::ALL));
}

void ChatData::ClearChannel(int channel_type) {
  ChatChannel* channel = GetChannel(channel_type);
  if (!channel) return;
  // The lines are moved out and the record emptied before the release loop; otherwise HoldsLine
  // would still find each line in this record and release none. The clear makes the moved-from
  // list certain to be empty.
  std::vector<MsgInfoPtr> lines = std::move(channel->msg_list);
  channel->msg_list.clear();
  channel->unread_num = 0;
  if (!ChatRecordMgr::Instance) return;
  for (const MsgInfoPtr& m : lines)
    if (m && IsAudio(*m) && !HoldsLine(m)) ChatRecordMgr::Instance->RemoveMsg(m);
}

MsgInfoPtr ChatData::InsertMsgToChannel(ChatChannel& channel, const MsgInfoPtr& msg) {
  // With a voice kit, the player's own voice line replaces its local placeholder in place.
  if ((NEW_USE_CHAT_SDK || NEW_USE_YAYA_CHAT) && IsAudio(*msg) && msg->audio_name && !msg->translating &&
      msg->name == MainRoleName()) {
    for (MsgInfoPtr& m : channel.msg_list) {
      if (m->audio_name == msg->audio_name) {
        m = msg;
        return nullptr;
      }
    }
  }
  channel.msg_list.push_back(msg);
  channel.unread_num = std::min(channel.unread_num + 1, static_cast<int>(MAX_CHANNEL_MSG_NUM));
  // The 101st line pushes out the oldest, which goes back to the caller to decide about its voice
  // data.
  if (channel.msg_list.size() <= MAX_CHANNEL_MSG_NUM) return nullptr;
  MsgInfoPtr dropped = std::move(channel.msg_list.front());
  channel.msg_list.erase(channel.msg_list.begin());
  return dropped;
}

bool ChatData::IsPingBiChannel(int channel_type) const {
  const ChatChannel* c = GetChannel(channel_type);
  return c && c->is_pingbi;
}

double ChatData::GetChannelCdEndTime(int channel_type) const {
  const ChatChannel* c = GetChannel(channel_type);
  return c ? c->cd_end_time : 0;
}

double ChatData::SetChannelCdEndTime(int channel_type) {
  ChatChannel* c = GetChannel(channel_type);
  if (!c) return 0;
  c->cd_end_time = Status::NowTime + kChannelCd;
  return c->cd_end_time;
}

bool ChatData::GetChannelCdIsEnd(int channel_type) const {
  const ChatChannel* c = GetChannel(channel_type);
  // An unknown channel reports false, as if still cooling down. With an end time of 110 the
  // cooldown is over at exactly 110.
  return c && c->cd_end_time - Status::NowTime <= 0;
}

int ChatData::GetCdTime(int channel_type) const {
  // Rounds down, so 2.6 left reads as 2, and the result turns negative once the end has passed.
  return static_cast<int>(std::floor(GetChannelCdEndTime(channel_type) - Status::NowTime));
}

void ChatData::AddNearChatRole(const std::string& name, int channel) {
  std::vector<std::string>& list = chat_roles_[channel];
  auto it = std::find(list.begin(), list.end(), name);
  if (it != list.end()) {
    // Moves the known name to the front and keeps the order of the rest: A, B, C with C speaking
    // becomes C, A, B.
    std::rotate(list.begin(), it, it + 1);
    return;
  }
  list.insert(list.begin(), name);
  if (list.size() > MAX_CHAT_ROLE_NUM) list.pop_back();
}

const std::vector<std::string>& ChatData::GetChatRoleList(int channel) const {
  auto it = chat_roles_.find(channel);
  return it == chat_roles_.end() ? kNoNames : it->second;
}

const std::vector<MsgInfoPtr>& ChatData::GetChatPrivateInfo(const std::string& name) const {
  auto it = conversations_.find(name);
  return it == conversations_.end() ? kNoLines : it->second;
}

void ChatData::ChatRecordAdd(const std::string& text) {
  // A repeated text moves to the end and is not listed twice. The argument must not refer to an
  // element of chatRecord, because this erase would invalidate it before the push.
  if (auto it = std::find(chatRecord.begin(), chatRecord.end(), text); it != chatRecord.end()) chatRecord.erase(it);
  chatRecord.push_back(text);
  const int64_t max = Language::Instance ? Language::Instance->IntAt({"Chat", "RecordMaxNum"}) : 0;
  // Keeps the newest entries: with a limit of 3 and 5 texts, the first 2 go. A limit of 0, also
  // used when Language is absent, means no trimming.
  if (max > 0 && chatRecord.size() > static_cast<size_t>(max))
    chatRecord.erase(chatRecord.begin(), chatRecord.end() - max);
  // The quick input panel's history tab lists chatRecord: it shows the new one at once.
  if (ChatCtrl::Instance && ChatCtrl::Instance->GetChatOther()) ChatCtrl::Instance->GetChatOther()->Flush();
}

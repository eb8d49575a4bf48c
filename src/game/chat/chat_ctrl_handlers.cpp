// ChatCtrl: the server's chat messages. Each handler builds the line, stores it, then notifies
// (window flushes, HUD icons, CHAT_CHANGE), in that order.
#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "game/audio/gvoice_manager.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat_filter/chat_filter.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/setting/setting_data.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/status.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {
// A text from the server as the chat keeps it: bad UTF-8 bytes and NULs replaced, and cut to the
// chat model's limit for that field, each with a line naming the message and the field.
void CheckServerText(std::string& text, const char* msg, const char* field, size_t limit) {
  // Repair comes before the cut, so the byte limit applies to the text as it will be kept and the
  // cut works on repaired UTF-8.
  if (const size_t bad = Utf8Sanitize(text))
    ErrorLog("[ChatCtrl] ", msg, ".", field, " holds ", bad, " invalid UTF-8 sequence(s), replaced");
  if (Utf8Cut(text, limit)) ErrorLog("[ChatCtrl] ", msg, ".", field, " longer than ", limit, " bytes, cut");
}
}  // namespace

bool ChatCtrl::TakeBurstLine(int channel, const char* msg) {
  // The first line of a new frame clears the counts of all channels at once; within a frame each
  // channel counts on its own.
  if (burst_frame_ != Status::FrameCount) {
    burst_frame_ = Status::FrameCount;
    burst_lines_.clear();
  }
  // A channel's first line finds 0 and makes it 1. Lines up to MAX_CHANNEL_MSG_NUM are taken, the
  // next one is refused with the log line, and later ones are refused silently, so a flood cannot
  // fill the log as well.
  const size_t lines = ++burst_lines_[channel];
  if (lines <= MAX_CHANNEL_MSG_NUM) return true;
  if (lines == MAX_CHANNEL_MSG_NUM + 1)
    ErrorLog("[ChatCtrl] ", msg, ": more than ", MAX_CHANNEL_MSG_NUM, " lines of channel ", channel,
             " in one frame; the rest of the burst is dropped");
  return false;
}

void ChatCtrl::RegisterAllProtocols() {
  // Without the protocol pool or the network no handler is registered, and the controller then
  // works for local calls only.
  if (!ProtocolPool::Instance || !GameNet::Instance) return;
  RegisterProtocol(&ChatCtrl::OnChannelChat);
  RegisterProtocol(&ChatCtrl::OnSystemMsg);
  RegisterProtocol(&ChatCtrl::OnPrivateChat);
  RegisterProtocol(&ChatCtrl::OnVipFaceBroadcast);
  RegisterProtocol(&ChatCtrl::OnMonsterNearBroadcast);
  RegisterProtocol(&ChatCtrl::OnChatLevelLmt);
  RegisterProtocol(&ChatCtrl::OnSCGuildSpeechState);
  RegisterProtocol(&ChatCtrl::OnSCChatSpeechState);
}

void ChatCtrl::OnChannelChat(const SCChannelChatAck& msg) {
  // A channel we have no record of keeps the line in ALL only (the chat model's rule); the
  // developer sees which channel the server used.
  if (!CHANNEL_TYPE::Find(msg.channel_type))
    DebugLog("[ChatCtrl] a channel line on the unknown channel ", msg.channel_type, " goes to ALL only");
  // A refused line ends here, before it is built, so it also raises no horn, guild icon or
  // CHAT_CHANGE.
  if (!TakeBurstLine(msg.channel_type, "SCChannelChatAck")) return;
  MsgInfoPtr line = ChatData::CreateMsgInfo();
  line->channel_type = msg.channel_type;
  line->name = msg.name;
  line->content = msg.content;
  // The checks run on the stored copies, before the filter and the name comparison below, so both
  // of those see repaired and shortened text.
  CheckServerText(line->name, "SCChannelChatAck", "name", MAX_CHAT_NAME_LEN);
  CheckServerText(line->content, "SCChannelChatAck", "content", COMMON_CONSTS::MAX_CHAT_MSG_LEN);
  line->sex = msg.sex;
  line->flag = msg.flag;
  line->zhuansheng = msg.zhuansheng;
  line->fengshen_lv = msg.fengshen_lv;
  line->tvk_occupation = msg.tvk_occupation;
  line->identifying_code = msg.identifying_code;
  line->camp_id = msg.camp_id;
  line->camp_occupation = msg.camp_occupation;
  line->content_type = msg.content_type;
  // Raises a job of 0 or less to 1; higher values pass unchanged.
  line->job = std::max(1, msg.job);
  line->vip_grade = msg.vip_grade;
  // Filtering needs the content already in place. System lines and emoji content are kept as the
  // server sent them, apart from the repair and the cut.
  if (msg.channel_type != CHANNEL_TYPE::SYSTEM && msg.content_type != CHAT_CONTENT_TYPE::EMOJI)
    line->content = chatFilter_->Filter(line->content);
  if (msg.content_type == CHAT_CONTENT_TYPE::AUDIO) line->audio_name = msg.audio_name;
  // Ownership is decided by name, not by role id, and uses the name after CheckServerText.
  line->isMy = line->name == ChatData::MainRoleName();
  line->coolChatHeadId = msg.coolChatHeadId;
  line->coolChatBubbleId = msg.coolChatBubbleId;
  line->jingjieLevel = msg.jingjieLevel;

  // The blacklist may drop the line here; what follows runs all the same.
  data_->AddChannelMsg(line);

  // Horn lines flush the chat window under their own "speaker" key and go to the HUD as well, so
  // this handler does its own notifying instead of calling NotifyLine.
  if (msg.channel_type == CHANNEL_TYPE::SPEAKER) {
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "speaker");
    if (HudOpenHorn) HudOpenHorn(line);
  } else if (ViewManager::Instance) {
    ViewManager::Instance->FlushView(ViewName::Chat);
  }
  // The first guild line passes because no time is stored yet. After one at second 100, a line at
  // 160 is still held back, as 60 is not more than 60, while one at 161 raises the icon and
  // restarts the interval.
  if (msg.channel_type == CHANNEL_TYPE::GUILD &&
      (!guild_chat_time || Status::NowTime - *guild_chat_time > kGuildTipInterval)) {
    // The time is stored even when the HUD has installed no hook, so a hook that appears later
    // waits out the rest of the interval.
    guild_chat_time = Status::NowTime;
    if (HudInvateTip) {
      // The tap can come long after this message, so the callback captures nothing and looks up
      // the controller and the hook afresh. The count of 0 then takes the icon away.
      HudInvateTip(kTipGuild, 1, [] {
        if (!ChatCtrl::Instance) return;
        ChatCtrl::Instance->Open(ChatViewIndex::Guild);
        if (HudInvateTip) HudInvateTip(kTipGuild, 0, nullptr);
      });
    }
  }
  Fire(MainUIEventType::CHAT_CHANGE, line);
}

void ChatCtrl::OnSystemMsg(const SCSystemTipsMsg& msg) {
  // Tips share the SYSTEM count with channel lines sent on SYSTEM, so the two together use up one
  // frame's allowance. A refused tip shows no floating or rolling notice either.
  if (!TakeBurstLine(CHANNEL_TYPE::SYSTEM, "SCSystemTipsMsg")) return;
  MsgInfoPtr line = ChatData::CreateMsgInfo();
  line->channel_type = CHANNEL_TYPE::SYSTEM;
  line->tips_type = msg.tips_type;
  line->content = msg.content;
  CheckServerText(line->content, "SCSystemTipsMsg", "content", MAX_SYSTEM_TIP_LEN);
  line->content_type = msg.content_type;
  bool in_chat = false;
  // One tip may carry several bits, and each is served in turn from the same checked content. A
  // tip with the window and fly bits shows two notices and stores no chat line.
  for (int bit : ChatData::FormattingMsgType(msg.tips_type)) {
    switch (bit) {
      case tagTipmsgType::ttTipmsgWindow:
        if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(line->content);
        break;
      case tagTipmsgType::ttScreenCenter:
        if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->BroadCastTest(line->content);
        break;
      case tagTipmsgType::ttBroadcast:
        if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->RollingEffect(line->content, GUNDONGYOUXIAN::HEARSAY_TYPE);
        break;
      case tagTipmsgType::ttFlyTip:
        if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(line->content);
        break;
      case tagTipmsgType::ttPlatformMsg:
        if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->RollingEffect(line->content, GUNDONGYOUXIAN::PLATFORM_TYPE);
        break;
      default:
        // ttMessage, ttChatWindow and any bit without a notice of its own: one chat line per
        // tip, however many of them are set. The SYSTEM mute is the player's, not the server's.
        if (in_chat) break;
        in_chat = true;
        data_->AddChannelMsg(line);
        NotifyLine(line);
        break;
    }
  }
}

void ChatCtrl::OnPrivateChat(const SCPrivateChat& msg) {
  // Tested before the burst count, so a shielded message leaves no trace in it. Without a setting
  // to read, private chat is let through.
  if (SettingData::Instance && SettingData::Instance->GetCheckBoxState(CHECK_BOX_TYPE::SHIELD_PRI_CHAT).value_or(false))
    return;
  if (!TakeBurstLine(CHANNEL_TYPE::PRIVATE, "SCPrivateChat")) return;
  MsgInfoPtr line = ChatData::CreateMsgInfo();
  line->channel_type = CHANNEL_TYPE::PRIVATE;
  line->name = msg.name;
  line->content = msg.content;
  CheckServerText(line->name, "SCPrivateChat", "name", MAX_CHAT_NAME_LEN);
  CheckServerText(line->content, "SCPrivateChat", "content", COMMON_CONSTS::MAX_CHAT_MSG_LEN);
  line->sex = msg.sex;
  line->flag = msg.flag;
  line->zhuansheng = msg.zhuansheng;
  line->fengshen_lv = msg.fengshen_lv;
  line->identifying_code = msg.identifying_code;
  line->content_type = msg.content_type;
  // The sender is registered under the checked name, the same one the stored line carries, and
  // before that line goes into the model.
  data_->AddPrivateRole(line->name);
  if (msg.content_type != CHAT_CONTENT_TYPE::EMOJI) line->content = chatFilter_->Filter(line->content);
  data_->AddChannelMsg(line);
  NotifyLine(line);
  // Unlike the guild icon this one has no interval: each private line that gets this far asks for
  // it again.
  if (HudInvateTip) {
    HudInvateTip(kTipChatPrivate, 1, [] {
      if (ChatCtrl::Instance) ChatCtrl::Instance->Open(ChatViewIndex::Private);
    });
  }
}

void ChatCtrl::OnVipFaceBroadcast(const SCVipFaceBroadcast& msg) {
  // The object may not be in the scene, or there may be no scene; the face is then simply not
  // shown.
  SceneObj* obj = Scene::Instance ? Scene::Instance->GetObjectByObjId(msg.obj_id) : nullptr;
  if (obj) obj->ShowBigFace(msg.face_id);
}

void ChatCtrl::OnMonsterNearBroadcast(const SCMonsterNearBroadcast&) {}

void ChatCtrl::OnChatLevelLmt(const SCChatLevelLmt& msg) { data_->SetChatLevelLmt(msg.chatLevelLmt); }

void ChatCtrl::OnSCGuildSpeechState(const SCGuildSpeechState& msg) {
  // Other chat types leave the room data untouched and cause no flush.
  if (msg.chat_type != GVoiceManager::National) return;
  data_->SetRoomData({msg.state, msg.room_id});
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
}

void ChatCtrl::OnSCChatSpeechState(const SCChatSpeechState& msg) {
  // Goes through the same SetRoomData call and flush key as OnSCGuildSpeechState, but takes the
  // room from guild_room_id and tests no chat type.
  data_->SetRoomData({msg.state, msg.guild_room_id});
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Chat, 0, "updet_guild_speech");
}

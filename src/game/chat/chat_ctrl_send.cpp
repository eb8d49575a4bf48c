// ChatCtrl: sending channel, private and big-face requests, and the channel word check.
#include <algorithm>
#include <charconv>
#include <string>

#include "base/log.h"
#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat_filter/chat_filter.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "protocol/chat_msg.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"

namespace {

// Returns false when there is no client, which StartWordCheck treats as a request that could not
// be asked. True means the request was handed over, not that it succeeded; the outcome reaches
// done as data and size.
bool DefaultHttpGet(const std::string& url, std::function<void(const char*, long)> done) {
  if (!HttpClient::Instance) return false;
  HttpClient::Instance->Request(url, "", [done = std::move(done)](const std::string&, const std::string&, const char* data, long size) {
    done(data, size);
  });
  return true;
}

// What the check may answer for an asked text: the text itself, or the text with some of its
// characters starred (the same number of characters, every other one unchanged).
bool IsCheckedCopy(std::string_view asked, std::string_view answer) {
  if (answer == asked) return true;
  // Compares characters and not bytes, because a star is one byte while the character it covers
  // may take several. For "a敏b" (5 bytes) the answer "a*b" (3 bytes) has the same 3 characters and
  // passes; "a**b" has 4 and fails.
  const std::vector<std::string_view> a = Utf8Chars(asked), b = Utf8Chars(answer);
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (b[i] != a[i] && b[i] != "*") return false;
  return true;
}

// A number, or a number written as text; nothing otherwise.
std::optional<int64_t> JsonInt(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<int64_t>();
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    int64_t n = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole string has to be the number: "12" gives 12, while "12a" stops before the end and
    // gives nothing. An empty string or a value too large for int64_t also gives nothing.
    if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return n;
  }
  return std::nullopt;
}

}  // namespace

void ChatCtrl::SendChatReq(int type, const std::string& content, int content_type, const std::string& audio_name) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSChatReq>();
  req.channel_type = type;
  req.content = content;
  req.content_type = content_type;
  req.audio_name = audio_name;
  req.EncodeAndSend();
}

// True means the line was accepted, not that it was sent: on the word check path the verdict comes
// later, and a refusal there shows its own notice. An empty content passes for AUDIO.
bool ChatCtrl::SendChannelChat(int type, const std::string& content, int content_type, const std::string& audio_name) {
  if (content.empty() && content_type != CHAT_CONTENT_TYPE::AUDIO) {
    ShowNotice(ChatText("NilContent"));
    return false;
  }
  const auto [check_on, address] = SdkManager::Instance ? SdkManager::Instance->IsUseTervikChatCheck()
                                                        : std::pair<bool, std::string>{false, ""};
  // Emoji and voice lines skip the check, as does text when the check is off or has no address;
  // they go straight to SendChatReq.
  if (check_on && !address.empty() && content_type == CHAT_CONTENT_TYPE::TEXT) {
    StartWordCheck(type, content, address);
    return true;
  }
  // Nothing is stored here: the server sends the line back, and its handler stores it.
  SendChatReq(type, content, content_type, audio_name);
  data_->ChatRecordAdd(content);
  return true;
}

// Parks the text in word_checks_ under a fresh seq and asks the check service about it. The reply,
// the timeout and a failed request all look the entry up by seq, and the first to find it removes
// it, so the later ones have nothing left to act on.
void ChatCtrl::StartWordCheck(int type, const std::string& content, const std::string& address) {
  const int seq = ++word_check_seq_;
  const std::string guid = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().re_plat_name : "";
  // The timer and the request can both outlive this object, so their callbacks carry a weak
  // pointer and test it before touching this.
  std::weak_ptr<int> alive = alive_;
  WordCheck check;
  check.seq = seq;
  check.channel = type;
  check.text = content;
  if (GlobalTimerQuest::Instance) {
    check.timeout = GlobalTimerQuest::AddDelayTimer([this, alive, seq] {
      if (alive.expired()) return;
      Log("[ChatCtrl] word check ", seq, " got no answer in time");
      AbandonWordCheck(seq);
    }, kWordCheckTimeout);
  }
  // The entry has to be in the list before the request goes out: if get answered during the call,
  // OnWordCheckReply would otherwise find no entry and drop the answer.
  word_checks_.push_back(std::move(check));
  const HttpGetFn& get = http_get ? http_get : HttpGetFn(DefaultHttpGet);
  const bool issued = get(SdkManager::TervikCheckUrl(address, guid, content, type), [this, alive, seq](const char* data, long size) {
    if (!alive.expired()) OnWordCheckReply(seq, data, size);
  });
  if (!issued) {
    Log("[ChatCtrl] word check ", seq, " could not be asked");
    AbandonWordCheck(seq);
  }
}

// Ends a check that got no answer or could not be asked. When the entry is already gone it returns
// without a notice, so the player doesn't see a failure for a line that was settled before.
void ChatCtrl::AbandonWordCheck(int seq) {
  auto it = std::find_if(word_checks_.begin(), word_checks_.end(), [seq](const WordCheck& c) { return c.seq == seq; });
  if (it == word_checks_.end()) return;
  word_checks_.erase(it);
  ShowNotice(ChatText("SendFail"));
}

// Settles one check: level 1 sends the line, -1 shows the label code, and anything else, including
// a malformed answer, is refused with the SendFail notice.
void ChatCtrl::OnWordCheckReply(int seq, const char* data, long size) {
  auto it = std::find_if(word_checks_.begin(), word_checks_.end(), [seq](const WordCheck& c) { return c.seq == seq; });
  if (it == word_checks_.end()) {
    Log("[ChatCtrl] word check answer ", seq, " has no waiting request; dropped");
    return;
  }
  const int channel = it->channel;
  // The channel and text are taken out before the erase, which invalidates the iterator. Erasing
  // ahead of the checks below means every outcome closes the request, and a second answer with the
  // same seq is dropped above.
  const std::string text = std::move(it->text);
  word_checks_.erase(it);
  auto refuse = [](std::string_view why) {
    Log("[ChatCtrl] word check: ", why, "; nothing sent");
    ShowNotice(ChatText("SendFail"));
  };

  if (size <= 0 || !data) return refuse("no answer");
  const auto reply = JsonDecode(std::string_view(data, static_cast<size_t>(size)));
  if (!reply || !reply->is_object()) return refuse("the answer is not JSON");
  const auto result = reply->find("detectResult");
  if (result == reply->end() || !result->is_object()) return refuse("the answer has no detectResult");
  const auto level = result->find("level");
  if (level == result->end() || !level->is_number_integer()) return refuse("the answer's level is not a number");

  if (level->get<int64_t>() == -1) {
    std::string code;
    // The code may come as text or as a number. If it is missing or of another kind, code stays
    // empty and the hint shows just its fixed words.
    if (auto c = result->find("labelCode"); c != result->end()) {
      if (c->is_string()) code = c->get<std::string>();
      else if (auto n = JsonInt(*c)) code = std::to_string(*n);
    }
    // The code comes from the answer, so it is escaped to appear as plain characters and not as
    // rich-text markup.
    if (SystemHint::Instance) SystemHint::Instance->FloatingLabel("含敏感词：" + RichTextUtil::EscapeRichText(code));
    return;
  }
  if (level->get<int64_t>() != 1) return refuse("refused");

  // Approved: only the asked text (or the check's starred copy of it) goes, only to the channel
  // that was asked for.
  std::optional<int64_t> chatid;
  // JsonInt accepts both 3 and "3" here. A missing or unreadable id counts as 0 in the comparison
  // below and so differs from any channel other than 0.
  if (auto c = reply->find("chatid"); c != reply->end()) chatid = JsonInt(*c);
  if (chatid.value_or(0) != channel) return refuse("the answer names another channel");
  std::string approved;
  if (auto m = reply->find("detectionMessage"); m != reply->end() && m->is_string()) approved = m->get<std::string>();
  // A missing detectionMessage leaves approved empty, which cannot match the text, since
  // SendChannelChat turns empty text away before a check starts.
  if (!IsCheckedCopy(text, approved)) return refuse("the answer names another text");
  SendChatReq(channel, approved, CHAT_CONTENT_TYPE::TEXT, "");
  // The history keeps what the player typed, while the server got the approved copy, which may
  // contain stars.
  data_->ChatRecordAdd(text);
}

// The recipient is addressed by to_name; to_uid goes into the report alone. False means that
// nothing was stored or sent.
bool ChatCtrl::SendPrivateChatMsg(int64_t to_uid, const std::string& to_name, const std::string& text, int content_type) {
  if (text.empty()) {
    ShowNotice(ChatText("NilContent"));
    return false;
  }
  // The 0 marks this as the check at send time, not before inserting a token. The call may also
  // drop entries from input_tokens whose display form is no longer in the text.
  if (!ChatData::ExamineEditText(data_->input_tokens, text, 0)) return false;
  if (MainProber::HasStep2()) {
    // The report keeps its fields but never the text: private lines reach no log or report.
    const MainRoleVo* role = GameVoManager::Instance ? &GameVoManager::Instance->GetMainRoleVo() : nullptr;
    MainProber::Step2(kPrivateReportCode, MainProber::user_id, MainProber::server_id,
                      {role ? role->name : "", std::to_string(role ? role->role_id : 0),
                       std::to_string(ChatData::RoleAttr(OBJ_ATTR::CREATURE_LEVEL)),
                       std::to_string(ChatData::RoleAttr(OBJ_ATTR::ACTOR_GOLD)), std::to_string(CHANNEL_TYPE::PRIVATE + 1), "",
                       std::to_string(to_uid)});
  }
  SendSingleChat(to_name, text, content_type);
  return true;
}

void ChatCtrl::SendSingleChat(const std::string& target_name, const std::string& content, int content_type) {
  // Unlike a channel line, which is stored when the server sends it back, a private line is stored
  // here at once as a local echo.
  AddMyPrivate(target_name, content, content_type);
  if (ProtocolPool::Instance) {
    auto& req = ProtocolPool::Instance->GetProtocol<CSPrivateChatReq>();
    req.target_name = target_name;
    req.content = content;
    req.content_type = content_type;
    req.EncodeAndSend();
  }
  data_->ChatRecordAdd(content);
}

void ChatCtrl::AddMyPrivate(const std::string& target_name, const std::string& content, int content_type) {
  MsgInfoPtr line = ChatData::CreateMsgInfo();
  line->channel_type = CHANNEL_TYPE::PRIVATE;
  line->name = ChatData::MainRoleName();
  // to_name marks the line as the player's own echo: AddChannelMsg files it in the recipient's
  // conversation, not under the sender's name.
  line->to_name = target_name;
  // An emoji's content is its number written as text, so it bypasses the filter and stays readable
  // as an id. For other kinds the filter affects this local copy; SendSingleChat sends the content
  // as it was given.
  line->content = content_type == CHAT_CONTENT_TYPE::EMOJI ? content : chatFilter_->Filter(content);
  line->sex = static_cast<int>(ChatData::RoleAttr(OBJ_ATTR::ACTOR_SEX));
  line->flag = 0;
  line->zhuansheng = static_cast<int>(ChatData::RoleAttr(OBJ_ATTR::ACTOR_CIRCLE));
  line->fengshen_lv = static_cast<int>(ChatData::RoleAttr(OBJ_ATTR::ACTOR_APOTHEOSIZE_LEVEL));
  line->identifying_code = 0;
  line->content_type = content_type;
  // Storing comes before NotifyLine because AddChannelMsg assigns msg_id; listeners then see the
  // line numbered and filed.
  data_->AddChannelMsg(line);
  NotifyLine(line);
  data_->ChatRecordAdd(content);
}

void ChatCtrl::SendVipFaceReq(int vip_face_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSVipFaceReq>();
  req.vip_face_groud = 1;
  req.vip_face_id = vip_face_id;
  req.EncodeAndSend();
}

bool ChatCtrl::SendCurrentTransmit(bool is_auto_buy, const std::string& speaker_msg, int content_type, int speaker_type) {
  if (!ProtocolPool::Instance) return false;
  auto& req = ProtocolPool::Instance->GetProtocol<CSSpeakerChatReq>();
  req.speaker_type = speaker_type;
  req.content = speaker_msg;
  req.content_type = content_type;
  req.use_gold = is_auto_buy ? 1 : 0;
  // The caller gets the result of the send itself, whereas SendGmCommand returns true as soon as a
  // pool exists.
  return req.EncodeAndSend();
}

void ChatCtrl::SentChatFaceMsg(int emojiId) {
  const std::optional<int> channel = GetChannel();
  if (!channel) {
    DebugLog("[ChatCtrl] no chat input to send an emoji from");
    return;
  }
  // A negative channel means there is an input but nothing to send to, so the tap is ignored. The
  // emoji travels as decimal text: id 12 becomes "12".
  if (*channel >= 0) SendChannelChat(*channel, std::to_string(emojiId), CHAT_CONTENT_TYPE::EMOJI);
}

void ChatCtrl::SentPrivateChatFaceMsg(int emojiId) {
  const std::optional<int> channel = GetChannel();
  if (!channel) {
    DebugLog("[ChatCtrl] no chat input to send an emoji from");
    return;
  }
  if (*channel != CHANNEL_TYPE::PRIVATE) return;
  const int group = CoolChatData::getEmojiInGroup(emojiId);
  // The emoji's group has to have the active value 1; any other value, or no CoolChatData, shows
  // the tip and sends nothing.
  if (!CoolChatData::Instance || CoolChatData::Instance->getEmojiGroupActiveValue(group) != 1) {
    ShowNotice(Language::Instance ? Language::Instance->Text("CoolChat", "EmojiUnActiveTip") : "");
    return;
  }
  const auto [role_id, name] = input_view_->GetPrivateRoleId();
  // Going through SendPrivateChatMsg gives the emoji the same token check, report and local echo
  // as typed text.
  SendPrivateChatMsg(role_id, name, std::to_string(emojiId), CHAT_CONTENT_TYPE::EMOJI);
}

bool ChatCtrl::SendGmCommand(const std::string& type, const std::string& command) {
  if (!ProtocolPool::Instance) return false;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGmCommandReq>();
  req.cmd_type = type;
  req.cmd = command;
  req.EncodeAndSend();
  return true;
}

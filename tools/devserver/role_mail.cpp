/*
 * Holds a role's mails in one list and turns mail requests into edits of that list and the frames
 * to send back. Starting builds the list through Make, ListFrame sends it whole, and Handle finds
 * mails by id to mark, empty or erase them. Attachments reach the role through RoleItems::AddItem,
 * whose frames go out ahead of the message that names the mails. A mail's is_read goes from 0
 * (unread) to 1 (read) to 2 (taken), and reward_count and is_has_gift have to agree with it.
 */
#include "role_mail.h"

#include "frame.h"

#include <algorithm>

#include "base/fields_json.h"
#include "role_items.h"
#include "runtime/net/protocol_pool.h"

namespace {
// The kinds of the mails (the client's MailEventType numbers).
constexpr int kRecvFlower = 1, kRebackRedPacket = 2, kActorKilled = 3, kGuildFunds = 4, kServiceActivity = 5,
              kConsignItem = 6, kChallengeAward = 7, kDartFaild = 8;
// An award type other than 0, so a take puts nothing into the bag for it but still marks the mail
// as taken.
constexpr int kGoldAward = 2;

// Only the take-all request passes these kinds over; a take that names a notice by id still gives
// its item.
bool IsNotice(int type) { return type == kActorKilled || type == kGuildFunds || type == kServiceActivity; }

MailItemInfo Make(int64_t id, int type, std::string title, std::string content, int is_read,
                  std::vector<MailRewardItem> rewards, bool dated) {
  MailItemInfo m;
  m.mail_id = id;
  m.mail_type = type;
  m.title = std::move(title);
  m.content = std::move(content);
  if (dated) m.create_time = RoleMail::kCreateTime;
  m.is_read = is_read;
  m.reward_list = std::move(rewards);
  // A taken mail keeps its reward_list but counts nothing, so the dart mail with one gem gets
  // reward_count 0 and is_has_gift 0.
  m.reward_count = is_read == 2 ? 0 : static_cast<int32_t>(m.reward_list.size());
  m.is_has_gift = m.reward_count > 0 ? 1 : 0;
  return m;
}

}  // namespace

RoleMail RoleMail::Starting() {
  RoleMail r;
  r.mails = {
      Make(kFlower, kRecvFlower, "收到鲜花", "有人送了你{wordcolor;ff0000;99朵玫瑰}。", 0, {}, true),
      Make(kChallenge, kChallengeAward, "挑战奖励", "恭喜你在挑战中获胜，奖励如下。", 0,
           {{RoleItems::kDrugId, 0, 2, 0}, {RoleItems::kOreId, 0, 3, 1}}, true),
      Make(kRedPacket, kRebackRedPacket, "红包退回", "你发出的红包无人领取，已退回。", 1, {{0, kGoldAward, 500, 0}}, false),
      Make(kKilled, kActorKilled, "击杀通知", "你在野外被击杀。", 1, {{RoleItems::kGemId, 0, 1, 0}}, true),
      Make(kGuildFunds, kGuildFunds, "帮会资金", "帮会资金已发放。", 0, {}, false),
      Make(kActivity, kServiceActivity, "活动通知", "本周活动已开启。", 1, {}, true),
      Make(kConsign, kConsignItem, "寄售", "你的寄售已下架。", 1, {}, true),
      Make(kDart, kDartFaild, "押镖失败", "押镖失败，补偿已领取。", 2, {{RoleItems::kGemId, 0, 1, 0}}, true),
      Make(kChallenge2, kChallengeAward, "挑战奖励", "连胜奖励。", 1, {{RoleItems::kEquipId, 0, 1, 0}}, true),
  };
  return r;
}

std::string RoleMail::ListFrame() const {
  SCMailInfo msg;
  msg.send_type = 0;
  msg.mail_list = mails;
  return Frame(msg);
}

// The newest mail goes first. Handle finds mails by mail_id and stops at the first match, so a new
// mail needs an id that is not in use.
void RoleMail::Add(const MailItemInfo& mail) { mails.insert(mails.begin(), mail); }

std::optional<std::vector<std::string>> RoleMail::Handle(const std::string& name, const nlohmann::json& f,
                                                         RoleItems& items, const std::set<int64_t>& hold_back) {
  // The pointer leads into the mails vector and is valid only until a mail is added or erased.
  auto find = [&](int64_t id) {
    auto it = std::find_if(mails.begin(), mails.end(), [id](const MailItemInfo& m) { return m.mail_id == id; });
    return it == mails.end() ? nullptr : &*it;
  };
  std::vector<std::string> out;
  // Gives what the mail holds and names it, unless it is held back or holds nothing.
  SCGetMainItem got;
  auto take = [&](MailItemInfo& m) {
    // Zeroing reward_count below is what stops a second take, also when one request lists the same
    // id twice.
    if (m.reward_count <= 0 || hold_back.count(m.mail_id)) return;
    for (const MailRewardItem& r : m.reward_list)
      if (r.type == 0 && r.id > 0)
        for (auto& frame : items.AddItem(r.id, r.count)) out.push_back(std::move(frame));
    m.is_read = 2;
    m.is_has_gift = 0;
    m.reward_count = 0;
    got.mail_id_list.push_back(m.mail_id);
  };
  if (name == "CSMailOpt") {
    // Only an unread mail changes, so opening a taken mail does not turn its 2 back into 1. The
    // empty answer tells the caller that the request is known, unlike nullopt.
    if (MailItemInfo* m = find(f.value("mail_id", int64_t{0})); m && m->is_read == 0) m->is_read = 1;
    return out;
  }
  if (name == "CSGetMail" || name == "CSGetAllMail") {
    if (name == "CSGetMail") {
      CSGetMail req;
      refl::FromJson(f, req);
      for (int64_t id : req.mail_id_list)
        if (MailItemInfo* m = find(id)) take(*m);
    } else {
      for (MailItemInfo& m : mails)
        if (!IsNotice(m.mail_type)) take(m);
    }
    // Counted after the takes, so held-back and empty mails are left out. The message goes out
    // even when it names no mail.
    got.send_count = static_cast<int32_t>(got.mail_id_list.size());
    out.push_back(Frame(got));
    return out;
  }
  if (name == "CSDeleteMail") {
    CSDeleteMail req;
    refl::FromJson(f, req);
    SCDeleteMail gone;
    for (int64_t id : req.mail_id_list)
      if (find(id)) {
        std::erase_if(mails, [id](const MailItemInfo& m) { return m.mail_id == id; });
        gone.mail_id_list.push_back(id);
      }
    out.push_back(Frame(gone));
    return out;
  }
  return std::nullopt;
}

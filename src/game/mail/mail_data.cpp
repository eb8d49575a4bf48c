#include "game/mail/mail_data.h"

#include <algorithm>
#include <unordered_set>

#include "base/log.h"

namespace {
// A mail from the server as the store keeps it: false (with a line) for one without a valid id;
// a negative count of attachments reads 0, attachments past kMaxMailRewards and attachments of
// no positive count are dropped.
bool CheckMail(MailItemInfo& m, const char* msg) {
  if (m.mail_id <= 0) {
    ErrorLog("[MailData] ", msg, ": mail_id ", m.mail_id, " is no mail id, dropped");
    return false;
  }
  if (m.reward_count < 0) {
    ErrorLog("[MailData] ", msg, ": reward_count ", m.reward_count, " of mail ", m.mail_id, " taken as 0");
    m.reward_count = 0;
  }
  if (m.reward_list.size() > MailData::kMaxMailRewards) {
    ErrorLog("[MailData] ", msg, ": reward_list of mail ", m.mail_id, " holds ", m.reward_list.size(),
             " attachments; those past ", MailData::kMaxMailRewards, " dropped");
    m.reward_list.resize(MailData::kMaxMailRewards);
  }
  if (const size_t bad = std::erase_if(m.reward_list, [](const MailRewardItem& r) { return r.count <= 0; }))
    ErrorLog("[MailData] ", msg, ": reward_list of mail ", m.mail_id, " holds ", bad,
             " attachment(s) of no positive count, dropped");
  return true;
}

bool Holds(const std::vector<MailItemInfo>& list, int64_t id) {
  return std::any_of(list.begin(), list.end(), [id](const MailItemInfo& m) { return m.mail_id == id; });
}
}  // namespace

MailData::MailData() : Singleton(this, "[MailData] Attemp to create a singleton twice !") {}

std::vector<MailItemInfo>& MailData::GetSortData() {
  // Stable, so equal mails keep the order they came in; nothing relies on it.
  std::stable_sort(mail_list.begin(), mail_list.end(), [](const MailItemInfo& a, const MailItemInfo& b) {
    if (a.is_read != b.is_read) return a.is_read < b.is_read;
    return a.is_has_gift > b.is_has_gift;
  });
  return mail_list;
}

int MailData::GetMailRemindNum() const {
  int num = 0;
  for (const MailItemInfo& m : mail_list) {
    if (m.is_read == MailReadState::Unread)
      ++num;
    else if (m.is_has_gift == 1 && m.is_read != MailReadState::Taken && !MailEventType::IsNotice(m.mail_type))
      ++num;
  }
  return num;
}

MailItemInfo* MailData::GetMailAt(int index) {
  if (index < 1 || index > GetMailCount()) return nullptr;
  return &mail_list[static_cast<size_t>(index - 1)];
}

void MailData::GetAllMail(const SCMailInfo& msg) {
  if (msg.send_type != 0 && msg.send_type != 1) {
    ErrorLog("[MailData] SCMailInfo.send_type ", msg.send_type, " is neither a whole list nor a page, dropped");
    return;
  }
  std::vector<MailItemInfo> list;
  if (msg.send_type == 1) list = std::move(mail_list);
  std::unordered_set<int64_t> ids;
  for (const MailItemInfo& m : list) ids.insert(m.mail_id);
  size_t twice = 0, past_cap = 0;
  for (const MailItemInfo& in : msg.mail_list) {
    if (ids.count(in.mail_id)) {
      ++twice;
      continue;
    }
    if (list.size() >= kMaxListedMail) {
      ++past_cap;
      continue;
    }
    MailItemInfo m = in;
    if (!CheckMail(m, "SCMailInfo.mail_list")) continue;
    ids.insert(m.mail_id);
    list.push_back(std::move(m));
  }
  if (twice > 0) ErrorLog("[MailData] SCMailInfo.mail_list: ", twice, " mail(s) already held, dropped");
  if (past_cap > 0)
    ErrorLog("[MailData] SCMailInfo.mail_list: ", past_cap, " mail(s) past the store's ", kMaxListedMail, ", dropped");
  mail_list = std::move(list);
  GetSortData();
}

void MailData::AddMail(const SCAddOneMail& msg) {
  MailItemInfo m = msg.mail_item;
  if (!CheckMail(m, "SCAddOneMail.mail_item")) return;
  if (Holds(mail_list, m.mail_id)) {
    ErrorLog("[MailData] SCAddOneMail.mail_item: mail ", m.mail_id, " already held, dropped");
    return;
  }
  mail_list.insert(mail_list.begin(), std::move(m));
  // The last of the list as it stood before the insert: the lowest of the last sort.
  if (mail_list.size() > kMaxAddedMail) mail_list.pop_back();
  GetSortData();
}

void MailData::DeleteMail(const SCDeleteMail& msg) {
  const std::unordered_set<int64_t> ids(msg.mail_id_list.begin(), msg.mail_id_list.end());
  std::erase_if(mail_list, [&](const MailItemInfo& m) { return ids.count(m.mail_id) > 0; });
}

bool MailData::GetRewardMail(const SCGetMainItem& msg) {
  if (msg.send_count <= 0) return false;
  for (int64_t id : msg.mail_id_list) {
    auto it = std::find_if(mail_list.begin(), mail_list.end(), [id](const MailItemInfo& m) { return m.mail_id == id; });
    if (it == mail_list.end()) continue;
    // A notice kind is never taken from the window and may go once read: it stays deletable.
    if (!MailEventType::IsNotice(it->mail_type)) it->is_read = MailReadState::Taken;
    else if (it->is_read != MailReadState::Taken) it->is_read = MailReadState::Read;
    it->is_has_gift = 0;
    it->reward_count = 0;
  }
  return true;
}

#include "game/mail/mail_data.h"

#include <algorithm>
#include <unordered_set>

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
  if (msg.send_type == 0) mail_list = msg.mail_list;
  else mail_list.insert(mail_list.end(), msg.mail_list.begin(), msg.mail_list.end());
  GetSortData();
}

void MailData::AddMail(const SCAddOneMail& msg) {
  mail_list.insert(mail_list.begin(), msg.mail_item);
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

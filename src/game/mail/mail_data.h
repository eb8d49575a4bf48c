#pragma once
// MailData: the stored mails, one array in display order. The mail window works on this same
// array: its changes of a mail's read state are the model's.
//
// The server sends the list and every change; the client never asks for it. A single added mail
// keeps the store at 100 (the server keeps no more); a list page may carry it past that, up to
// kMaxListedMail. Each mail id is held once, and only positive ids.
#include <cstdint>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "protocol/mail_msg.h"

// The mail kinds: the server's mail_type values.
namespace MailEventType {
inline constexpr int mailRecvFlower = 1;
inline constexpr int mailRebackRedPacket = 2;
inline constexpr int mailActorKilled = 3;
inline constexpr int mailGuildFunds = 4;
inline constexpr int mailServiceActivity = 5;
inline constexpr int mailConsignItem = 6;
inline constexpr int mailChallengeAward = 7;
inline constexpr int mailDartFaild = 8;
// The notice kinds: their attachments never count for attention and are never taken from the
// window; they may be deleted once read.
inline bool IsNotice(int mail_type) {
  return mail_type == mailActorKilled || mail_type == mailGuildFunds || mail_type == mailServiceActivity;
}
}  // namespace MailEventType

// The read states of a mail.
namespace MailReadState {
inline constexpr int Unread = 0;
inline constexpr int Read = 1;
inline constexpr int Taken = 2;  // its attachments were received
}  // namespace MailReadState

class MailData : public Singleton<MailData> {
 public:
  static constexpr size_t kMaxAddedMail = 100;
  // The most a list with its further pages fills the store to: ten times what the server keeps.
  static constexpr size_t kMaxListedMail = 10 * kMaxAddedMail;
  // The attachments one mail keeps: a mail's reward row shows a handful.
  static constexpr size_t kMaxMailRewards = 32;

  MailData();

  // The stored array itself.
  std::vector<MailItemInfo>& GetMailContent() { return mail_list; }
  // Sorts the stored array in place (unread, read, taken; equal states with attachments first)
  // and returns it.
  std::vector<MailItemInfo>& GetSortData();
  // Unread mails, plus mails still holding attachments that are of no notice kind; an unread
  // mail counts once.
  int GetMailRemindNum() const;
  // By position from 1; null past the end.
  MailItemInfo* GetMailAt(int index);
  int GetMailCount() const { return static_cast<int>(mail_list.size()); }

  // The four notices of the server.
  void GetAllMail(const SCMailInfo& msg);
  void AddMail(const SCAddOneMail& msg);
  void DeleteMail(const SCDeleteMail& msg);
  // False (and nothing changed) for a send_count of 0 or less. A named mail was received in
  // full: no attachments left, and taken (a notice kind: read, so that it may still go).
  bool GetRewardMail(const SCGetMainItem& msg);

  std::vector<MailItemInfo> mail_list;
};

#pragma once
// MailCtrl: the mailbox's controller. It makes and owns the mail model and the mail window,
// applies the server's four mail notices (each followed by the window's flush and the change
// callback), sends the four mail requests, counts the mail reminder and keeps the HUD's mail
// invitation icon. It lives for the whole run and is not reset on reconnection: the stored list
// lasts until the server sends a whole new one.
//
// Taking attachments changes nothing before the server answers: only the mails its
// SCGetMainItem names become taken, so a refused or partial take (a full bag) leaves the others
// with their attachments and their delete confirmation.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_controller.h"

class MailData;
class MailView;
struct SCMailInfo;
struct SCAddOneMail;
struct SCDeleteMail;
struct SCGetMainItem;

namespace ViewName {
inline constexpr const char* Mail = "Mail";
}  // namespace ViewName

namespace RemindName {
inline constexpr const char* Mail = "Mail";
}  // namespace RemindName

namespace RemindGroupName {
// The HUD's mail icon shows this group's dot.
inline constexpr const char* MailGroup = "MailGroup";
}  // namespace RemindGroupName

class MailCtrl : public BaseController, public Singleton<MailCtrl> {
 public:
  MailCtrl();
  ~MailCtrl() override;

  MailData* GetData() const { return data_.get(); }
  MailView* GetView() const { return view_.get(); }

  // CSMailOpt (read) for the mail, then the change callback.
  void SendReadMailReq(int64_t mail_id);
  // CSGetMail for the one mail.
  void SendMailGetRewardReq(int64_t mail_id);
  void SendAllMailAcceptReq();
  // CSDeleteMail with the ids; nothing for an empty list.
  void SendDeleteMailReq(const std::vector<int64_t>& mail_id_list);

  int GetRemindNum(const std::string& remind_name) const;
  // The HUD icon: removed at a count of 0, else shown with the count (a click opens the mail
  // window); then the reminder is recounted.
  void MailDataChangeCallBack();
  // The window closed: the icon goes whatever the count, until the next change.
  void MailCloseWindow();

 private:
  void OnMailLoading(const SCMailInfo& msg);
  void OnMailInfo(const SCAddOneMail& msg);
  void OnMailDelAck(const SCDeleteMail& msg);
  void OnMailGetRewardAck(const SCGetMainItem& msg);
  void AfterChange();

  std::unique_ptr<MailData> data_;
  std::unique_ptr<MailView> view_;
};

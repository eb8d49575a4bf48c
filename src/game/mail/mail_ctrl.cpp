/*
 * Carries mail changes from the server to the screen and the player's mail actions back to the
 * server. A notice goes into the model first, then AfterChange redraws the window and
 * MailDataChangeCallBack updates the HUD icon and the reminder from the new count. The requests
 * only fill and send a pooled message; the stored mails change when the matching notice arrives.
 */
#include "game/mail/mail_ctrl.h"

#include "game/mail/mail_data.h"
#include "game/mail/mail_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "protocol/mail_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

MailCtrl::MailCtrl() : Singleton(this, "[MailCtrl] Attemp to create a singleton twice !") {
  // Model and window are made before the handlers are registered, because the handlers use both
  // without a null check.
  data_ = std::make_unique<MailData>();
  view_ = std::make_unique<MailView>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&MailCtrl::OnMailLoading);
    RegisterProtocol(&MailCtrl::OnMailInfo);
    RegisterProtocol(&MailCtrl::OnMailDelAck);
    RegisterProtocol(&MailCtrl::OnMailGetRewardAck);
    // The client's own messages have no handler; they are registered by type alone.
    RegisterProtocol<CSMailOpt>();
    RegisterProtocol<CSGetMail>();
    RegisterProtocol<CSGetAllMail>();
    RegisterProtocol<CSDeleteMail>();
  }
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](const std::string& name) { return GetRemindNum(name); },
                                                 RemindName::Mail);
    RemindManager::Instance->AddRemindToGroup(RemindGroupName::MailGroup, RemindName::Mail);
  }
}

MailCtrl::~MailCtrl() {
  // The registered callback holds this object's pointer, so it has to go before the members it
  // reads.
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::Mail);
  // The window goes before the model, since it works on the model's own array.
  if (view_) view_->DeleteMe();
  view_.reset();
  data_.reset();
}

// ---- server notices ----

void MailCtrl::AfterChange() {
  view_->Flush();
  MailDataChangeCallBack();
}

void MailCtrl::OnMailLoading(const SCMailInfo& msg) {
  data_->GetAllMail(msg);
  AfterChange();
}

void MailCtrl::OnMailInfo(const SCAddOneMail& msg) {
  data_->AddMail(msg);
  AfterChange();
}

void MailCtrl::OnMailDelAck(const SCDeleteMail& msg) {
  data_->DeleteMail(msg);
  AfterChange();
}

void MailCtrl::OnMailGetRewardAck(const SCGetMainItem& msg) {
  // A send_count of 0 or less changed nothing, so nothing is redrawn or recounted.
  if (!data_->GetRewardMail(msg)) return;
  AfterChange();
}

// ---- requests ----

void MailCtrl::SendReadMailReq(int64_t mail_id) {
  if (ProtocolPool::Instance) {
    auto& req = ProtocolPool::Instance->GetProtocol<CSMailOpt>();
    req.mail_id = mail_id;
    req.op_type = 1;
    req.EncodeAndSend();
  }
  // Recounts at once, without waiting for an answer, to pick up a read state the window has
  // already changed in the model. It runs even when no request could be sent.
  MailDataChangeCallBack();
}

void MailCtrl::SendMailGetRewardReq(int64_t mail_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSGetMail>();
  req.count = 1;
  req.mail_id_list = {mail_id};
  req.EncodeAndSend();
}

void MailCtrl::SendAllMailAcceptReq() {
  if (!ProtocolPool::Instance) return;
  ProtocolPool::Instance->GetProtocol<CSGetAllMail>().EncodeAndSend();
}

void MailCtrl::SendDeleteMailReq(const std::vector<int64_t>& mail_id_list) {
  if (mail_id_list.empty() || !ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSDeleteMail>();
  req.mail_id_list = mail_id_list;
  // The count travels beside the list and has to match its length.
  req.count = static_cast<int32_t>(mail_id_list.size());
  req.EncodeAndSend();
}

// ---- reminder and HUD icon ----

int MailCtrl::GetRemindNum(const std::string& remind_name) const {
  // Answers 0 for a reminder name that isn't the mail's.
  if (remind_name != RemindName::Mail) return 0;
  return data_->GetMailRemindNum();
}

void MailCtrl::MailDataChangeCallBack() {
  const int num = data_->GetMailRemindNum();
  if (MainuiCtrl::Instance) {
    if (num <= 0)
      MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
    else
      MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, num, [](MainUiIcon*) {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Mail);
      });
  }
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::Mail);
}

void MailCtrl::MailCloseWindow() {
  // Only the icon is removed; the reminder isn't recounted, so its dot is untouched.
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::MAIL, 0);
}

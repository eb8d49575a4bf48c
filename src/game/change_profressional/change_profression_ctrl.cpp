/*
 * Follows the transfer from offer to congratulation. One server message updates the offer flag and
 * the red dot; the other passes task progress to the HUD and hides its entry once the role has a
 * transfer job. The congratulation comes by a separate path, a callback on the role's attributes.
 * That callback is attached as soon as a role model exists and is detached before the windows and
 * the model are destroyed.
 */
#include "game/change_profressional/change_profression_ctrl.h"

#include "base/log.h"
#include "game/change_profressional/change_profression_preview.h"
#include "game/change_profressional/change_profression_view.h"
#include "game/change_profressional/gongratulations_change_prof.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "protocol/change_prof_msg.h"
#include "runtime/event_types.h"
#include "runtime/net/protocol_pool.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {
// A result of 0 means either no transfer yet or no role model.
int64_t TransferJob() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0; }

void HideHudEntry() {
  // The HUD may not be built when a message arrives; there is then no entry to hide.
  if (!MainuiCtrl::Instance || !MainuiCtrl::Instance->GetView()) return;
  if (MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar()) bar->hideChangeProfIcon();
}
}  // namespace

ChangeProfressionCtrl::ChangeProfressionCtrl()
    : Singleton(this, "[ChangeProfressionCtrl]:Attempt to create singleton twice!") {
  data = std::make_unique<ChangeProfressionData>();
  view_ = std::make_unique<ChangeProfressionView>();
  preview_ = std::make_unique<ChangeProfressionPreview>();
  gongratulations_ = std::make_unique<GongratulationsChangeProf>();
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&ChangeProfressionCtrl::OnIconInfo);
    RegisterProtocol(&ChangeProfressionCtrl::OnInfo);
  }
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return GetRemind(); }, RemindName::ChangeProf);
  // A job of 0 (a role put back before its transfer) has no picture to greet it with.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>([this](OBJ_ATTR key, int64_t value, int64_t) {
    if (key == OBJ_ATTR::ACTOR_TRANFER_JOB && value > 0 && gongratulations_) gongratulations_->Open();
  });
  // Needs attr_fn_ to be set already, since Subscribe hands it over.
  Subscribe();
  // The role model may come after this controller.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { Subscribe(); });
}

ChangeProfressionCtrl::~ChangeProfressionCtrl() {
  if (RemindManager::Instance) RemindManager::Instance->UnRegisterCheckRemind(RemindName::ChangeProf);
  // The role model may have been destroyed or replaced since subscribing, so the stored pointer is
  // compared with the live instance before it is used.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  for (XuiBaseView* v : {static_cast<XuiBaseView*>(view_.get()), static_cast<XuiBaseView*>(preview_.get()),
                         static_cast<XuiBaseView*>(gongratulations_.get())})
    if (v) v->DeleteMe();
  view_.reset();
  preview_.reset();
  gongratulations_.reset();
  data.reset();
}

void ChangeProfressionCtrl::Subscribe() {
  // The first successful subscription sets attr_owner_, so repeated role-info events do not
  // register the callback twice.
  if (attr_owner_ || !RoleData::Instance) return;
  attr_owner_ = RoleData::Instance;
  attr_owner_->NotifyAttrChange(attr_fn_);
}

// Before the first server message the flag is empty, which does not equal 1 and gives 0.
int ChangeProfressionCtrl::GetRemind() const { return data && data->isOpen == 1 ? 1 : 0; }

void ChangeProfressionCtrl::OpenPreview(int profession) {
  if (!preview_) return;
  // Set ahead of Open so that the popup has its profession when it appears.
  preview_->SetViewParam(ViewValue(profession));
  preview_->Open();
  preview_->Flush();
}

void ChangeProfressionCtrl::SendChangeProfessionReq(int profession) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSChangeProfessionReq>();
  req.choseProfession = profession;
  req.EncodeAndSend();
}

void ChangeProfressionCtrl::OnIconInfo(const SCChangeProfessionIconInfo& msg) {
  if (!data) return;
  // Stored before the recount, which calls back into GetRemind and reads this flag.
  data->SetOpenData(msg.isOpen);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChangeProf);
}

void ChangeProfressionCtrl::OnInfo(const SCChangeProfessionInfo& msg) {
  const int64_t job = TransferJob();
  // Tests whether the number is present, not its value: a progress of 0 still updates the HUD.
  if (msg.curTaskNum) {
    if (ViewManager::Instance)
      ViewManager::Instance->FlushView(ViewName::MainUi, 0, "update_change_prof_task",
                                       ViewValue::Map({{"curTaskNum", ViewValue(*msg.curTaskNum)}}));
    const TransferTable* cfg = ChangeProfressionData::getConfig();
    // With a mainTaskCount of 5, progress 5 triggers the recount and 4 does not. The count itself
    // still depends only on the offer flag.
    if (job == 0 && cfg && cfg->mainTaskCount <= *msg.curTaskNum && RemindManager::Instance)
      RemindManager::Instance->DoRemind(RemindName::ChangeProf);
  } else {
    DebugLog("[ChangeProfressionCtrl] transfer info without curTaskNum: no flush, no recount");
  }
  // Kept outside the branch so that a message without a task number hides the entry as well.
  if (job > 0) HideHudEntry();
}

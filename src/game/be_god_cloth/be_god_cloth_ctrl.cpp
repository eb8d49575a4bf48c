/*
 * Joins the event's messages, the reminder system and the window around one data model. The
 * constructor registers the protocols, the login event and the reminder checks. A state message is
 * stored first, and then the window, tab reminders and HUD are refreshed from the model. The
 * destructor withdraws the reminder checks before the model goes.
 */
#include "game/be_god_cloth/be_god_cloth_ctrl.h"

#include "game/be_god_cloth/be_god_cloth_view.h"
#include "game/common/view_def.h"
#include "protocol/be_god_cloth_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

BeGodClothCtrl::BeGodClothCtrl()
    : Singleton(this, "[BeGodClothCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<BeGodClothData>()),
      view_(std::make_unique<BeGodClothView>()) {
  RegisterProtocol(&BeGodClothCtrl::OnInfo);
  RegisterProtocol<CSFengShenFashionReq>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { LoginRole(); });
  // The manager must exist by now, or no check is registered. One function answers for all the
  // names, so each check passes its own name on.
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : kBeGodTabReminds)
      rm->RegisterCheckRemind([this](const std::string& n) { return BeGodClothRemindNum(n); }, name);
    rm->RegisterCheckRemind([this](const std::string& n) { return BeGodClothRemindNum(n); }, RemindName::BeGodLoginmind);
    std::vector<std::string> group(std::begin(kBeGodTabReminds), std::end(kBeGodTabReminds));
    group.emplace_back(RemindName::BeGodLoginmind);
    rm->SetRemindGroup(RemindGroupName::BeGodClothGroup, group);
  }
}

BeGodClothCtrl::~BeGodClothCtrl() {
  // The checks capture this object and read the model, so they are withdrawn before either is
  // gone.
  if (RemindManager* rm = RemindManager::Instance) {
    for (const char* name : kBeGodTabReminds) rm->UnRegisterCheckRemind(name);
    rm->UnRegisterCheckRemind(RemindName::BeGodLoginmind);
  }
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

int BeGodClothCtrl::BeGodClothRemindNum(const std::string& remind_name) const {
  if (!data) return 0;
  // Tabs count from 1 and the array from 0: BeGodClothFashion is entry 2, so it answers for tab 3.
  for (int k = 1; k <= BeGodClothData::kRewards; ++k)
    if (remind_name == kBeGodTabReminds[k - 1]) return data->GetRedNum(k);
  if (remind_name == RemindName::BeGodLoginmind) return data->GetIsFirstLogin();
  return 0;
}

void BeGodClothCtrl::LoginRole() {
  // The flag is set before the reminder is asked to count again.
  data->SetIsFirstLogin(1);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BeGodLoginmind);
}

void BeGodClothCtrl::OnSCFengShenFashionInfo(const SCFengShenFashionInfo* protocol) {
  if (protocol) {
    data->storeFengShenTaskState(protocol->task_state);
    data->storeFengShenAwardState(protocol->award_state);
    data->storeActTime(protocol->activity_leftTime);
  }
  ViewManager* vm = ViewManager::Instance;
  // The window is flushed only while open; the HUD flush below has no such condition.
  if (vm && vm->IsOpen(ViewName::BeGodClothView)) vm->FlushView(ViewName::BeGodClothView, 0, "all");
  // The login reminder is left out, as this message does not touch the login flag.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kBeGodTabReminds) rm->DoRemind(name);
  if (vm) vm->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void BeGodClothCtrl::SendFengShenFashionReq(int index) {
  // Without a protocol pool the claim is dropped silently.
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSFengShenFashionReq>();
  req.index = index;
  req.EncodeAndSend();
}

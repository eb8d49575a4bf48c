/*
 * Takes in the director-gift words from the server and passes their effects on to windows, HUD
 * icons and purchases. OnSCDirectorGiftInfo first works out which words differ from the stored
 * table, then stores them, refreshes the display and finally settles purchases. That order
 * matters, because the old words are gone after the store and the windows read the new ones.
 * Beside this it answers the must-buy reminder counts and opens the must-buy tip when a scene
 * loads.
 */
#include "game/god_rich/god_rich_ctrl.h"

#include <limits>
#include <vector>

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/god_rich/break_shield_gift_view.h"
#include "game/god_rich/god_rich_view.h"
#include "game/god_rich/kf_must_buy_view.h"
#include "runtime/models/scene.h"
#include "config/core/config_global.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mainui_view.h"
#include "game/recharge/real_money_purchase.h"
#include "protocol/charge_msg.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace {

// Accepts 0 to 4294967295; -1 and 4294967296 are both refused.
bool IsWord(int64_t v) { return v >= 0 && v <= std::numeric_limits<uint32_t>::max(); }

// The real-money product whose stages a director-gift type's word marks (the luxury gifts are
// bought with gold, so none).
std::optional<ChargeRmbId> ProductOfType(int32_t type) {
  if (type == DirectGiftType::BreakShield) return ChargeRmbId::BreakShieldGift;
  if (type == DirectGiftType::OpenGift) return ChargeRmbId::ChargeRmbIdOpenGift;
  return std::nullopt;
}

}  // namespace

GodRichCtrl::GodRichCtrl()
    : Singleton(this, "[GodRichCtrl]:Attempt to create singleton twice!"),
      data(std::make_unique<GodRichData>()),
      view_(std::make_unique<GodRichView>()),
      break_shield_data(std::make_unique<BreakShieldGiftData>()),
      break_shield_view(std::make_unique<BreakShieldGiftView>()),
      must_buy_data(std::make_unique<KFMustBuyData>()),
      must_buy_view(std::make_unique<KFMustBuyView>()) {
  RegisterProtocol(&GodRichCtrl::OnSCDirectorGiftInfo);
  // Registered without a handler because this message is only sent.
  RegisterProtocol<CSBuyDirectorGiftReq>();
  // One callback serves all the names and tells them apart by its argument. It captures this, so
  // the destructor has to unregister it.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kMustBuyReminds)
      rm->RegisterCheckRemind([this](const std::string& n) { return GetMustBuyRemindNum(n); }, name);
  // The group is built from the same array, so a name added there joins both the checks and the
  // group.
  if (RemindManager* rm = RemindManager::Instance)
    rm->SetRemindGroup(RemindGroupName::GMMustBuyOutSideGroup, {std::begin(kMustBuyReminds), std::end(kMustBuyReminds)});
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] { OnSceneLoadingEnter(); });
}

GodRichCtrl::~GodRichCtrl() {
  // Goes first, since the callbacks read must_buy_data, which is dropped below.
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* name : kMustBuyReminds) rm->UnRegisterCheckRemind(name);
  // Each window is closed and dropped before its model. The break-shield window, for one, looks
  // its model up through this controller.
  if (must_buy_view) must_buy_view->DeleteMe();
  must_buy_view.reset();
  must_buy_data.reset();
  if (break_shield_view) break_shield_view->DeleteMe();
  break_shield_view.reset();
  break_shield_data.reset();
  if (view_) view_->DeleteMe();
  view_.reset();
  data.reset();
}

int GodRichCtrl::GetMustBuyRemindNum(const std::string& remind_name) const {
  if (!must_buy_data) return 0;
  if (remind_name == RemindName::KFMustBuyOutSide) return must_buy_data->GetIsFirstLogin();
  const int tab = remind_name == RemindName::KFMustBuy18   ? 1
                  : remind_name == RemindName::KFMustBuy30 ? 2
                  : remind_name == RemindName::KFMustBuy58 ? 3
                                                           : 0;
  // KFMustBuy108 and unknown names end here with 0.
  if (tab == 0) return 0;
  // Rebuilds the red list that the next line reads; without it the count could be out of date.
  must_buy_data->GetMustBuyRed();
  return must_buy_data->GetRedList(tab);
}

void GodRichCtrl::OnRecvMainRoleInfo() {
  if (!must_buy_data) return;
  must_buy_data->SetIsFirstLogin(1);
  if (RemindManager* rm = RemindManager::Instance)
    for (const char* n : {RemindName::KFMustBuy18, RemindName::KFMustBuy30, RemindName::KFMustBuy58}) rm->DoRemind(n);
}

void GodRichCtrl::OnSceneLoadingEnter() {
  if (!must_buy_data || !must_buy_view) return;
  const std::optional<int> task = must_buy_data->GetCurMainTaskId();
  // No main task, or task id 0, means no tip.
  if (!task || *task == 0) return;
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  auto row = Config.GmMustBuyTip.find(*task);
  // The row is found by task and must also list the scene. If task 7 lists only scene 3, entering
  // scene 3 opens the tip and entering scene 4 does nothing.
  if (row == Config.GmMustBuyTip.end() || !row->second.tags.count(scene_id)) return;
  must_buy_view->OpenFirstGMTips(*task, scene_id);
}

void GodRichCtrl::OnSCDirectorGiftInfo(const SCDirectorGiftInfo& msg) {
  std::vector<int32_t> changed;
  // A positive receiveType carries one type's word; otherwise gift_info is the whole table.
  if (msg.receiveType > 0) {
    if (!IsWord(msg.buy_state)) {
      ErrorLog("[GodRichCtrl] director gift ", msg.nType, ": word ", msg.buy_state, " is not a 32-bit word; kept the old one");
    } else {
      // Read before UpdateGiftInfo overwrites it. A type with no stored word gives nullopt, which
      // differs from any number.
      const std::optional<int64_t> old = [&]() -> std::optional<int64_t> {
        auto it = data->gift_info.find(msg.nType);
        return it == data->gift_info.end() ? std::nullopt : std::optional<int64_t>(it->second);
      }();
      // A repeated word is stored again but not listed as changed, so it settles no purchase.
      if (data->UpdateGiftInfo(msg.nType, msg.buy_state) && old != msg.buy_state) changed.push_back(msg.nType);
    }
  } else {
    // A copy, because the comparisons below need the old words next to the new ones.
    std::map<int32_t, int64_t> table = data->gift_info;
    std::map<int32_t, int64_t> next;
    for (const auto& [type, word] : msg.gift_info) {
      if (IsWord(word)) {
        next[type] = word;
        continue;
      }
      ErrorLog("[GodRichCtrl] director gift ", type, ": word ", word, " is not a 32-bit word; kept the old one");
      // A refused word falls back to the old one and so counts as unchanged. With no old word the
      // type is left out.
      if (auto it = table.find(type); it != table.end()) next[type] = it->second;
    }
    // New, altered and vanished types all count as changed. From {1: 3, 2: 0} to {1: 3, 4: 1},
    // this loop adds 4 and the next adds 2.
    for (const auto& [type, word] : next)
      if (auto it = table.find(type); it == table.end() || it->second != word) changed.push_back(type);
    for (const auto& [type, word] : table)
      if (!next.count(type)) changed.push_back(type);
    data->StoreGiftInfo(std::move(next));
  }

  // The window is chosen by nType for a whole table as well, and it is flushed even when no word
  // changed.
  if (ViewManager* vm = ViewManager::Instance) {
    if (msg.nType == DirectGiftType::GodLuxury || msg.nType == DirectGiftType::GodLuxury2)
      vm->FlushView(ViewName::GodRichView, 0, "all");
    else if (msg.nType == DirectGiftType::BreakShield)
      vm->FlushView(ViewName::BreakShieldGift, 0, "all");
    else if (msg.nType == DirectGiftType::OpenGift)
      vm->FlushView(ViewName::MustBuyView, 0, "all");
  }
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView())
    if (MainuiTask* task = MainuiCtrl::Instance->GetView()->GetTask()) task->OnRefreshIcon();
  // The luxury entry may have opened or closed.
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  // Runs last, when the new words are stored and the flushes requested. Types without a real-money
  // product, such as the luxury gifts, are passed over.
  for (int32_t type : changed)
    if (const std::optional<ChargeRmbId> key = ProductOfType(type)) PurchaseSettled(*key);
}

// Static, so it needs only the protocol pool and not the controller; without a pool the request is
// dropped. No word is changed here: the outcome arrives through OnSCDirectorGiftInfo.
void GodRichCtrl::CSGodRichReq(int32_t type) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSBuyDirectorGiftReq>();
  req.onType = type;
  req.EncodeAndSend();
}

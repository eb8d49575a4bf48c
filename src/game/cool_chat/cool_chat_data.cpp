#include "game/cool_chat/cool_chat_data.h"

#include <algorithm>

#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"

void CoolChatData::SaveLoginEffectInfo(const LoginEffectInfo& record) {
  LoginEffectInfoList.push_back(record);
  MainuiView* view = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!view || !view->IsOpen() || !GlobalTimerQuest::Instance) return;
  std::erase_if(show_timers_, [](const ScopedQuest& q) { return !q.pending(); });
  show_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [] {
        if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetView()) MainuiCtrl::Instance->GetView()->ShowLoginEffect();
      },
      kShowDelay));
}

std::optional<LoginEffectInfo> CoolChatData::GaveLoginEffectInfo() {
  if (LoginEffectInfoList.empty()) return std::nullopt;
  LoginEffectInfo r = std::move(LoginEffectInfoList.front());
  LoginEffectInfoList.pop_front();
  return r;
}

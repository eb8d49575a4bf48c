#include "game/cool_chat/cool_chat_data.h"

#include <algorithm>


void CoolChatData::SaveLoginEffectInfo(const LoginEffectInfo& record) {
  LoginEffectInfoList.push_back(record);
  if (!hud.IsOpen || !hud.IsOpen() || !GlobalTimerQuest::Instance) return;
  std::erase_if(show_timers_, [](const ScopedQuest& q) { return !q.pending(); });
  show_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer(
      [] {
        if (hud.ShowLoginEffect) hud.ShowLoginEffect();
      },
      kShowDelay));
}

std::optional<LoginEffectInfo> CoolChatData::GaveLoginEffectInfo() {
  if (LoginEffectInfoList.empty()) return std::nullopt;
  LoginEffectInfo r = std::move(LoginEffectInfoList.front());
  LoginEffectInfoList.pop_front();
  return r;
}

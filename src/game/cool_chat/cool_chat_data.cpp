#include "game/cool_chat/cool_chat_data.h"

#include <algorithm>

#include "config/server/cool_chat_table.h"
#include "game/common/item_num_hook.h"
#include "runtime/remind/remind_manager.h"

namespace {
constexpr const char* kHeadRemind = "CoolChatHeadIcon";
constexpr const char* kBubbleRemind = "CoolChatBuddle";

int Count(const std::map<int, bool>& reds) {
  int n = 0;
  for (const auto& [i, red] : reds) n += red ? 1 : 0;
  return n;
}
}  // namespace

CoolChatData::CoolChatData() : Singleton(this, "[CoolChatData] Attemp to create a singleton twice !") {
  if (!RemindManager::Instance) return;
  RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return Count(head_red_); }, kHeadRemind);
  RemindManager::Instance->RegisterCheckRemind([this](const std::string&) { return Count(bubble_red_); }, kBubbleRemind);
}

CoolChatData::~CoolChatData() {
  if (!RemindManager::Instance) return;
  RemindManager::Instance->UnRegisterCheckRemind(kHeadRemind);
  RemindManager::Instance->UnRegisterCheckRemind(kBubbleRemind);
}

void CoolChatData::SetCoolChatRedList() {
  auto bag_count = [](int32_t item_id) { return ItemNumInBag(item_id); };
  auto recount = [&](const std::vector<CoolChatEntry>& rows, const std::map<int, int>& levels, std::map<int, bool>& reds) {
    reds.clear();
    for (size_t i = 0; i < rows.size(); ++i) {
      const int index = static_cast<int>(i) + 1;
      auto it = levels.find(index);
      reds[index] = CoolChatEntryRemind(rows[i], it == levels.end() ? 0 : it->second, bag_count);
    }
  };
  if (CoolChatConfig) {
    recount(CoolChatConfig->HeadIconConfig, head_level_, head_red_);
    recount(CoolChatConfig->BubbleConfig, bubble_level_, bubble_red_);
  }
  if (!RemindManager::Instance) return;
  RemindManager::Instance->DoRemind(kHeadRemind);
  RemindManager::Instance->DoRemind(kBubbleRemind);
}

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

double CoolChatData::getEmojiScale(int emoji_id) {
  if (!CoolChatConfig) return 1;
  for (const EmojiGroup& g : CoolChatConfig->EmojiConfig.Group) {
    auto it = g.emojiIds.find(emoji_id);
    if (it != g.emojiIds.end()) return it->second;
  }
  return 1;
}

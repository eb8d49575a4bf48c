#pragma once
// CoolChatData: the chat cosmetics model. Here the queue of login banners: one record for each
// player with a login effect who enters the world (and once for the own role), played by the
// HUD one after another.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/common/module_object.h"
#include "runtime/timer_quest.h"

// One login banner. battle: the power to show; isGetBt: show the own role's current power
// instead; isSelf: chooses the banner's frame; nActorId, nActorJob, nActorSex: the portrait.
struct LoginEffectInfo {
  std::string name;
  int effectid = 0;
  int64_t battle = 0;
  bool isGetBt = false;
  bool isSelf = false;
  int64_t nActorId = 0;
  int nActorJob = 0;
  int nActorSex = 0;
};

class CoolChatData : public Singleton<CoolChatData> {
 public:
  // Seconds between queueing a banner and asking the HUD to play.
  static constexpr double kShowDelay = 2;

  // What the HUD offers the queue; empty until the HUD installs it.
  struct LoginEffectHud {
    std::function<bool()> IsOpen;
    std::function<void()> ShowLoginEffect;
  };
  static inline LoginEffectHud hud;

  CoolChatData() : Singleton(this, "[CoolChatData] Attemp to create a singleton twice !") {}

  // Appends the record; when the HUD is open, asks it to play 2 s later. Every record starts
  // its own delay: the HUD plays one banner at a time and ignores a call while one plays.
  void SaveLoginEffectInfo(const LoginEffectInfo& record);
  // Removes and returns the oldest record; nothing when the queue is empty.
  std::optional<LoginEffectInfo> GaveLoginEffectInfo();
  void ClearLoginEffectInfo() { LoginEffectInfoList.clear(); }
  size_t LoginEffectCount() const { return LoginEffectInfoList.size(); }

 private:
  std::deque<LoginEffectInfo> LoginEffectInfoList;
  std::vector<ScopedQuest> show_timers_;
};

#pragma once
// CoolChatData: the chat decorations' model (so far its red dots, its emoji groups and the queue
// of login banners): a head
// frame or chat bubble shows a red dot when the bag holds what its next level costs and it is
// not at its top level. An emoji's group is its id divided by 1000; the server's group bit set
// (bit g - 1 for group g) says which groups the player has unlocked, and it is 0, nothing
// unlocked, until the cosmetics information arrives. A login banner is queued for each player
// with a login effect who enters the world (and once for the own role); the HUD plays them one
// after another.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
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
  // What the HUD offers the banner queue; empty until the HUD installs it.
  struct LoginEffectHud {
    std::function<bool()> IsOpen;
    std::function<void()> ShowLoginEffect;
  };
  static inline LoginEffectHud hud;

  CoolChatData();
  ~CoolChatData();
  CoolChatData(const CoolChatData&) = delete;
  CoolChatData& operator=(const CoolChatData&) = delete;

  // Recomputes every frame's and bubble's red dot and recounts both reminders.
  void SetCoolChatRedList();
  // Levels by entry index (from 1); the server's messages fill them.
  void SetHeadLevel(int index, int level) { head_level_[index] = level; }
  void SetBubbleLevel(int index, int level) { bubble_level_[index] = level; }
  bool HeadRed(int index) const { return head_red_.count(index) && head_red_.at(index); }
  bool BubbleRed(int index) const { return bubble_red_.count(index) && bubble_red_.at(index); }

  static int getEmojiInGroup(int emoji_id) { return emoji_id / 1000; }
  // The display scale of an emoji from the emoji groups of CoolChatConfig; 1 for an emoji the
  // table does not list (or before it loaded).
  static double getEmojiScale(int emoji_id);
  // 1 when the group is unlocked, else 0.
  int getEmojiGroupActiveValue(int group) const {
    if (group < 1 || group > 32) return 0;
    return static_cast<int>((emoji_group_bits_ >> (group - 1)) & 1u);
  }
  void SetEmojiGroupBits(uint32_t bits) { emoji_group_bits_ = bits; }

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
  std::map<int, int> head_level_, bubble_level_;
  std::map<int, bool> head_red_, bubble_red_;
  uint32_t emoji_group_bits_ = 0;
};

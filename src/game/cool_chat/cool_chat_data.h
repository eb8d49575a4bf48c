#pragma once
// CoolChatData: the chat decorations' model (so far its red dots and its emoji groups): a head
// frame or chat bubble shows a red dot when the bag holds what its next level costs and it is
// not at its top level. An emoji's group is its id divided by 1000; the server's group bit set
// (bit g - 1 for group g) says which groups the player has unlocked, and it is 0, nothing
// unlocked, until the cosmetics information arrives.
#include <cstdint>
#include <map>

#include "base/singleton.h"

class CoolChatData : public Singleton<CoolChatData> {
 public:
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
  // 1 when the group is unlocked, else 0.
  int getEmojiGroupActiveValue(int group) const {
    if (group < 1 || group > 32) return 0;
    return static_cast<int>((emoji_group_bits_ >> (group - 1)) & 1u);
  }
  void SetEmojiGroupBits(uint32_t bits) { emoji_group_bits_ = bits; }

 private:
  std::map<int, int> head_level_, bubble_level_;
  std::map<int, bool> head_red_, bubble_red_;
  uint32_t emoji_group_bits_ = 0;
};

#pragma once
// CoolChatData: the chat cosmetics model. For now the emoji groups: an emoji's group is its id
// divided by 1000, and the server's group bit set (bit g - 1 for group g) says which groups the
// player has unlocked; it is 0, nothing unlocked, until the cosmetics information arrives.
#include <cstdint>

#include "game/common/module_object.h"

class CoolChatData : public Singleton<CoolChatData> {
 public:
  CoolChatData() : Singleton(this, "[CoolChatData] Attemp to create a singleton twice !") {}

  static int getEmojiInGroup(int emoji_id) { return emoji_id / 1000; }
  // 1 when the group is unlocked, else 0.
  int getEmojiGroupActiveValue(int group) const {
    if (group < 1 || group > 32) return 0;
    return static_cast<int>((emoji_group_bits_ >> (group - 1)) & 1u);
  }
  void SetEmojiGroupBits(uint32_t bits) { emoji_group_bits_ = bits; }

 private:
  uint32_t emoji_group_bits_ = 0;
};

#pragma once
// GodPacketData: the god packets (level packs) by index from 1: the level each opens at and
// whether it has been claimed, as the server reports them.
#include <vector>

class GodPacketData {
 public:
  static constexpr int kClaimed = 1;
  static constexpr int kLocked = 2;
  static constexpr int kClaimable = 3;
  struct Pack {
    int level = 0;
    bool claimed = false;
  };
  // 1 claimed, 2 locked (the role is below the pack's level, or there is no such pack), 3 claimable.
  int GetStateByIndex(int index) const;

  std::vector<Pack> packs;
};

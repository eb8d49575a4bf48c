#pragma once
// GodPacketData: the level reward packs. The server sends which packs are claimed (packetInfo,
// by index from 1; empty until its first message); GodPacketConfig gives the packs in order with
// the level each opens at. A pack's state follows from both and the role's level.
#include <cstdint>
#include <vector>

#include "base/singleton.h"
#include "config/server/gift_pack_tables.h"

struct SCGodPacketInfo;

namespace RemindName {
inline constexpr const char* TianYuShenJia = "TianYuShenJia";
}  // namespace RemindName

namespace RemindGroupName {
// The group of the chat bar's level-pack button.
inline constexpr const char* TianYuShenJiaGroup = "TianYuShenJiaGroup";
}  // namespace RemindGroupName

class GodPacketData : public Singleton<GodPacketData> {
 public:
  static constexpr int kClaimed = 1;
  static constexpr int kLocked = 2;
  static constexpr int kClaimable = 3;

  GodPacketData();

  void SetPacketData(const SCGodPacketInfo& msg);
  const std::vector<int32_t>& GetPacketInfo() const { return packetInfo; }
  // The packs in table order (empty before the table is loaded).
  const std::vector<GodPacketRow>& GetPacketConfig() const;
  const std::vector<GodPacketRow>& GetSortPacketConfig() const { return GetPacketConfig(); }
  // The pack with that index, or null.
  const GodPacketRow* GetPacketRow(int index) const;
  // 1 claimed, 2 locked (the role is below the pack's level, or no pack has that index), 3
  // claimable.
  int GetStateByIndex(int index) const;
  // Every entry claimed (an empty list too: before the first message the feature is closed).
  bool GetIsClose() const;
  // Some pack not claimed whose level the role has reached.
  bool GetIsCanGet() const;
  // How many packs' levels the role has reached.
  int GetReachedCount() const;

  int32_t count = 0;
  std::vector<int32_t> packetInfo;

 private:
  bool IsClaimed(int index) const;
};

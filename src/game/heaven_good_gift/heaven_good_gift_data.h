#pragma once
// HeavenGoodGiftData: the heaven gift offer as the last SCHeavenGoodGiftInfo gave it — open or
// not, its expiry (in the server's message time unit), the family and the offer within it (none
// until the first message) — and the family's display items. It is never reset, so the first
// message of a run is the one that finds no family yet.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "config/server/invest_tables.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

namespace TabIndex {
inline constexpr int heaven_good_gift_1 = 1;
}  // namespace TabIndex

class HeavenGoodGiftData : public Singleton<HeavenGoodGiftData> {
 public:
  enum DisplayEffctType : int { Image = 1, WeaponInnerRes = 2, EffectUI = 3, Effect = 4 };
  // One display item of a family: a picture (Image, path in `image`) or an animation of resId.
  struct DisplayItem {
    float offsetX = 0, offsetY = 0;
    int resId = 0;
    const char* image = "";
    float scale = 1;
    DisplayEffctType type = Image;
  };
  using DisplayRow = std::array<DisplayItem, 2>;
  static constexpr size_t kMaxAwards = 6;

  HeavenGoodGiftData() : Singleton(this, "[HeavenGoodGiftData]:Attempt to create singleton twice!") {}

  // The family's two display items; a family without a row takes row 3.
  static const DisplayRow& DisplayEffect(int family);

  bool IsOpen() const { return openState; }
  // In the server's time unit; 0 before the first report.
  int64_t GetExpireTime() const { return expireTime; }
  int GetGiftSub() const { return giftSub.value_or(0); }
  int GetGiftGear() const { return giftGear.value_or(0); }
  bool HasGift() const { return giftSub.has_value(); }
  // The configuration's families; null while the table is not loaded.
  const std::vector<HeavenGoodGiftFamily>* GetAllGiftInfo() const;
  // The current family's offers; null without a family or its row.
  const std::vector<HeavenGoodGiftOffer>* GetGiftList() const;
  // The current offer's row; null without one.
  const HeavenGoodGiftOffer* GetCurGiftInfo() const;
  // The current offer's awards; empty without an offer.
  const AwardList& GetReward() const;

  bool openState = false;
  int64_t expireTime = 0;
  std::optional<int> giftSub;
  std::optional<int> giftGear;

 private:
  FunOpenCheck fun_open_check_{ViewName::HeavenGoodGift, [this] { return IsOpen(); }};
};

#pragma once
// DigGoldData: the treasure-map dig. The map a dig uses is item 310 while the bag holds one,
// else item 308; the dig window shows that map, what it can yield (TreasureMapCfg.DropItem) and
// the digs left today. Nothing is kept between questions: each one looks at the bag again.
#include "base/singleton.h"
#include "config/server/server_rows.h"

class DigGoldData : public Singleton<DigGoldData> {
 public:
  static constexpr int kMapItem = 310, kFallbackMapItem = 308;

  // The map a dig uses: its item id, its count in the bag (bound and unbound) and its text
  // index (2 for item 310, 1 for item 308).
  struct GoldData {
    int item_id = kFallbackMapItem;
    int count = 0;
    int index = 1;
  };

  DigGoldData();

  GoldData GetGoldData() const;
  // What a dig with the chosen map can yield; null without a row for it.
  const AwardList* GetCfg() const;
  // The day's digs left: the HUD's total (with the VIP extra) minus the digs used, never below 0.
  int GetLeftWaBaoTimes() const;
  // The dungeon of the treasure map item 308 (TreasureMapCfg.NormalFuben); 0 without a row.
  static int GetFubenId();
};

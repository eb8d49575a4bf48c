#pragma once
// LingLongExploreTwoData: the second library hunt's model (the design is LingLongExploreModel),
// over the table LingLongTreasureSecConfig, whose prizes come from the `Libs` entry at the library
// index of the last information record.
#include "base/singleton.h"
#include "config/server/ling_long_treasure_tables.h"
#include "game/ling_long_explore/ling_long_explore_model.h"

class LingLongExploreTwoData : public LingLongExploreModel, public Singleton<LingLongExploreTwoData> {
 public:
  LingLongExploreTwoData()
      : LingLongExploreModel(LingLongTreasureSecConfig, true, "LingLongExploreTwoLoggin"),
        Singleton(this, "[LingLongExploreTwoData]:Attempt to create singleton twice!") {}
};

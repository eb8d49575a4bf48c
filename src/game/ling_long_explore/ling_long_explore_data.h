#pragma once
// LingLongExploreData: the first library hunt's model (the design is LingLongExploreModel), over
// the table LingLongTreasureConfig and its prize library `treasureLib`.
#include "base/singleton.h"
#include "config/server/ling_long_treasure_tables.h"
#include "game/ling_long_explore/ling_long_explore_model.h"

class LingLongExploreData : public LingLongExploreModel, public Singleton<LingLongExploreData> {
 public:
  LingLongExploreData()
      : LingLongExploreModel(LingLongTreasureConfig, false, "LingLongExploreLoggin"),
        Singleton(this, "[LingLongExploreData]:Attempt to create singleton twice!") {}
};

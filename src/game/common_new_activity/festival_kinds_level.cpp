// The level, achievement and milestone pages: their kinds (the records and red dots are in
// festival_level_records.cpp; the baby achievement's with the login pages').
#include "game/common_new_activity/common_new_activity_data.h"
#include "game/common_new_activity/festival_level_records.h"
#include "game/common_new_activity/festival_page_kinds_typed.h"

void RegisterLevelKinds(FestivalPageKinds& kinds) {
  using T = CommonNewActivityData::CommonTabType;
  namespace fv = festival_levels;
  FESTIVAL_PAGE_TYPE(kinds, HuaShenLevelReward);
  FESTIVAL_PAGE_TYPE(kinds, babyLevel);
  FESTIVAL_PAGE_TYPE(kinds, babyZiZhi);
  FESTIVAL_PAGE_TYPE(kinds, QiXiCharming);
  FESTIVAL_PAGE_TYPE(kinds, babyAchievement);
  FESTIVAL_PAGE_TYPE(kinds, babyFairyland);
  // One builder for the three level pages; the baby pages' rows take their page type.
  for (int type : {T::HuaShenLevelReward, T::babyLevel, T::babyZiZhi})
    FillFestivalKind<FestivalLevelRewardRecord, LevelRewardConfig>(
        kinds, type, {.build = &fv::HuaShenLevelReward, .count = &fv::HuaShenLevelRewardCount});
  FillFestivalKind<FestivalFairylandRecord, FairylandConfig>(kinds, T::babyFairyland,
                                                             {.build = &fv::Fairyland, .count = &fv::FairylandCount});
  FillFestivalKind<FestivalCharmRecord, CharmConfig>(kinds, T::QiXiCharming,
                                                     {.build = &fv::QiXiCharming, .count = &fv::QiXiCharmingCount});
}

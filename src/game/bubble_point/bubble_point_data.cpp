/*
 * Reads the activity's table afresh on each call and answers with 0 or an empty list when it is
 * absent.
 */
#include "game/bubble_point/bubble_point_data.h"

#include "config/server/scene_activity_tables.h"

BubblePointData::BubblePointData() : Singleton(this, "[BubblePointData]:Attempt to create singleton twice!") {}

int BubblePointData::GetActSceneId() {
  const auto cfg = AddExpActConfig.get();
  return cfg ? cfg->activeSceneId : 0;
}

const std::vector<AddExpArea>& BubblePointData::GetExpTimesEffectPos() {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<AddExpArea> kNone;
  const auto cfg = AddExpActConfig.get();
  return cfg ? cfg->activeRange : kNone;
}

const std::vector<int>& BubblePointData::GetExpTimeEffectId() {
  static const std::vector<int> kNone;
  const auto cfg = AddExpActConfig.get();
  return cfg ? cfg->ClientShow : kNone;
}

#pragma once
// CrossKillBossData: the cross-server kill-boss scenes from its table; the feature fills them.
#include <algorithm>
#include <optional>
#include <vector>

#include "runtime/models/scene.h"

class CrossKillBossData {
 public:
  // The current scene when none is given.
  bool IsCrossKillBossFuBen(std::optional<int> scene_id = std::nullopt) const {
    const int id = scene_id ? *scene_id : (Scene::Instance ? Scene::Instance->GetSceneId() : 0);
    return std::find(scene_ids.begin(), scene_ids.end(), id) != scene_ids.end();
  }
  std::vector<int> scene_ids;
};

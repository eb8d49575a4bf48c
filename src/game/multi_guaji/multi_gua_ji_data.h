#pragma once
// MultiGuaJiData: the maps of the multi-player idle map. The configuration lists the monster
// points in rising level; a map is a window of SCENE_NUM consecutive points sliding over that
// list one point at a time, so with n points there are n - SCENE_NUM + 1 maps and map i holds
// points i to i + SCENE_NUM - 1 and asks the level of point i.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "base/singleton.h"
#include "config/tables/guaji_table.h"

// A map of the idle map window's list.
struct MultiGuaJiScene {
  int32_t id = 0;         // its number, from 1
  int32_t needLevel = 0;  // the level it asks (its first point's)
  int32_t sceneId = 0;    // the configuration's scene
  std::string sceneName;  // not shown
  int64_t consumeVal = 0; // the configuration's value, not shown
  FIELDS(id, needLevel, sceneId, sceneName, consumeVal)
};

// A monster point as the window's renders draw it: the configuration's row and what the render
// finds in the monster table.
struct MultiGuaJiPoint {
  MultiGuajiMonsterCfg cfg;
  std::string name;
  int32_t entityid = 0;
  int32_t lv = 0;
  FIELDS(cfg, name, entityid, lv)
};

class MultiGuaJiData : public Singleton<MultiGuaJiData> {
 public:
  static constexpr int DIFF_LEVEL = 10;
  static constexpr int SCENE_NUM = 4;

  MultiGuaJiData();

  // The maps, built from the configuration on first use and kept.
  const std::vector<MultiGuaJiScene>& getSceneData();
  // The points of a map (map 1 when none is given) and its entry; a fresh copy at every call,
  // so a render may fill in its fields. No points and no entry for a map the list lacks.
  std::pair<std::vector<MultiGuaJiPoint>, std::optional<MultiGuaJiScene>> getCurMonsterCfg(std::optional<int> map = std::nullopt);

  // The configuration the maps are built from (for tests: a table of their own).
  void SetConfigForTest(std::optional<MultiGuajiCfg> cfg);

 private:
  const MultiGuajiCfg* Config();

  std::optional<std::vector<MultiGuaJiScene>> sceneTabe;
  std::optional<MultiGuajiCfg> test_cfg_;
  std::shared_ptr<const GuajiConfig> table_;  // the table the maps were read from, kept alive
};

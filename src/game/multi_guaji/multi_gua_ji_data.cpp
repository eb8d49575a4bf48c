/*
 * Serves the idle maps and their monster points out of the configuration table. getSceneData
 * builds the map list once from Config() and keeps it in sceneTabe; getCurMonsterCfg checks a map
 * number against that list and then reads the rows through Config() again. The list and the rows
 * must therefore come from the same configuration, which is why SetConfigForTest drops the kept
 * list.
 */
#include "game/multi_guaji/multi_gua_ji_data.h"

MultiGuaJiData::MultiGuaJiData() : Singleton(this, "[MultiGuaJiData] Attemp to create a singleton twice !") {}

const MultiGuajiCfg* MultiGuaJiData::Config() {
  if (test_cfg_) return &*test_cfg_;
  if (!table_) table_ = GetGuajiConfig();
  return table_ ? &table_->MultiGuajiConfig : nullptr;
}

void MultiGuaJiData::SetConfigForTest(std::optional<MultiGuajiCfg> cfg) {
  test_cfg_ = std::move(cfg);
  sceneTabe.reset();
}

const std::vector<MultiGuaJiScene>& MultiGuaJiData::getSceneData() {
  if (sceneTabe) return *sceneTabe;
  sceneTabe.emplace();
  const MultiGuajiCfg* cfg = Config();
  if (!cfg) return *sceneTabe;
  const int rows = static_cast<int>(cfg->monsterCfg.size());
  // Fewer rows than a map holds give no map at all.
  for (int i = 1; i + SCENE_NUM - 1 <= rows; ++i) {
    MultiGuaJiScene s;
    s.id = i;
    s.needLevel = cfg->monsterCfg[static_cast<size_t>(i - 1)].needLevel;
    s.sceneId = cfg->sceneId;
    s.consumeVal = cfg->consumeVal;
    sceneTabe->push_back(std::move(s));
  }
  return *sceneTabe;
}

std::pair<std::vector<MultiGuaJiPoint>, std::optional<MultiGuaJiScene>> MultiGuaJiData::getCurMonsterCfg(std::optional<int> map) {
  const int index = map.value_or(1);
  const std::vector<MultiGuaJiScene>& scenes = getSceneData();
  const MultiGuajiCfg* cfg = Config();
  // This check also bounds the loop below: 6 rows make 3 maps, so the highest index, 3, reads rows
  // 3 to 6.
  if (!cfg || index < 1 || index > static_cast<int>(scenes.size())) return {{}, std::nullopt};
  std::vector<MultiGuaJiPoint> points;
  for (int i = index; i < index + SCENE_NUM; ++i) {
    MultiGuaJiPoint p;
    p.cfg = cfg->monsterCfg[static_cast<size_t>(i - 1)];
    points.push_back(std::move(p));
  }
  return {std::move(points), scenes[static_cast<size_t>(index - 1)]};
}

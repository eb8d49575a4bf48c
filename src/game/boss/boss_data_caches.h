#pragma once
// BossData's lists built on first use and kept for the run, and the text groups as last read.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "config/text/text_node.h"
#include "game/boss/boss_data.h"

struct BossData::Caches {
  std::optional<std::vector<PersonBossRow>> personal, wing;
  std::optional<std::vector<CrossBossRow>> yue_ling, shen_xiao;
  std::optional<std::vector<WorldBossRow>> world;
  std::vector<CrossBossRow> myth;
  std::optional<int> myth_season;  // the season the myth list was built for
  struct Groups {
    bool parsed = false;
    TextNode::Ptr node;
    std::vector<BossGroupText> rows;
  };
  std::map<std::string, Groups, std::less<>> groups;
};

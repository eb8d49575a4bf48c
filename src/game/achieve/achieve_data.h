#pragma once
// AchieveData: the achievements' event progress as the server reports it, and the experience
// challenge's passed level with its level bands.
#include <cstdint>
#include <unordered_map>
#include <utility>

struct ChallengeLevelRow;

// The progress of one achievement event.
struct AchieveEventCount {
  int64_t counts = 0;
};

class AchieveData {
 public:
  // {counts = 0} for an event without a report yet.
  AchieveEventCount GetEventCount(int event_id) const {
    auto it = event_counts.find(event_id);
    return it == event_counts.end() ? AchieveEventCount{} : it->second;
  }
  std::unordered_map<int, AchieveEventCount> event_counts;

  // The experience challenge's passed level: the nPassLevel of whichever of its two messages
  // (the challenge's information and its pass) came last; 0 before either.
  int GetExpPassLevel() const { return exp_pass_level; }
  void SetExpPassLevel(int level) { exp_pass_level = level; }
  // The first band of levelCfg (ChallengeFubenConfig) whose levelInte {from, to} holds `index`,
  // with its position (from 1); (null, 0) when none does or the table has not loaded.
  static std::pair<const ChallengeLevelRow*, int> GetExpLevelCfg(int index);

  int exp_pass_level = 0;
};

#pragma once
// AchieveData: the achievements' event progress as the server reports it.
#include <cstdint>
#include <unordered_map>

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
};

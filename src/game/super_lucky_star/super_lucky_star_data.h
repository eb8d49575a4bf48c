#pragma once
// SuperLuckyStarData: the lucky-draw state that the recycle window shows: draws left today
// and per day for each lucky task, and the lucky-blast count. Until the lucky-draw feature
// fills it from the server, it answers what it was given (none: 0 left of 0).
#include <map>
#include <utility>

#include "base/singleton.h"

class SuperLuckyStarData : public Singleton<SuperLuckyStarData> {
 public:
  struct SuperStarInfo {
    int lucky_blast = 0;
  };
  SuperLuckyStarData() : Singleton(this, "[SuperLuckyStarData] Attemp to create a singleton twice !") {}
  SuperLuckyStarData(const SuperLuckyStarData&) = delete;
  SuperLuckyStarData& operator=(const SuperLuckyStarData&) = delete;

  // (draws left today, draws per day) of one lucky index.
  std::pair<int, int> getLeftTime(int lucky_index) const {
    auto it = left_.find(lucky_index);
    return it == left_.end() ? std::pair<int, int>{0, 0} : it->second;
  }
  void SetLeftTime(int lucky_index, int left, int per_day) { left_[lucky_index] = {left, per_day}; }
  const SuperStarInfo& GetSuperStarInfo() const { return info_; }
  // The lucky-star entry may show (the feature's state opens it).
  bool IsOpen() const { return is_open; }
  bool is_open = true;
  void SetLuckyBlast(int n) { info_.lucky_blast = n; }

 private:
  std::map<int, std::pair<int, int>> left_;
  SuperStarInfo info_;
};

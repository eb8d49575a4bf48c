#pragma once
// TreasureStoreData: the treasure store's material numbers, by kind (1 hundred, 2 thousand,
// 3 ten thousand, 4 billion). The store's messages fill them when the feature is built; until
// then a kind has no number.
#include <map>
#include <optional>

#include "game/common/module_object.h"

class TreasureStoreData : public Singleton<TreasureStoreData> {
 public:
  TreasureStoreData() : Singleton(this, "[TreasureStoreData] Attemp to create a singleton twice !") {}
  // Nothing for a kind the store has no number for.
  std::optional<int> getMaterialLimit(int kind) const {
    auto it = limits_.find(kind);
    if (it == limits_.end()) return std::nullopt;
    return it->second;
  }
  void SetMaterialLimit(int kind, int num) { limits_[kind] = num; }
  // The bounty panel's no-hint choice as the panel closes; the store keeps it for its own
  // reminders.
  void setState(bool no_hint) { no_hint_ = no_hint; }
  bool getState() const { return no_hint_; }
  // The liveness task that counts treasure draws (its counts are in draws of totalNum each).
  static constexpr int kAchieveName = 41;
  static int GetAchieveName() { return kAchieveName; }

 private:
  std::map<int, int> limits_;
  bool no_hint_ = false;
};

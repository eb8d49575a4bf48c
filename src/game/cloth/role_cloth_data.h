#pragma once
// RoleClothData: the clothing model, as the item display asks it: the fashion and skin rows an
// item shows (their look ids) and the kill effect an item grants. The clothing feature fills
// the rows; without the model or a row the item shows nothing of its own.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "base/singleton.h"

struct RoleClothRow {
  std::vector<int> showId;  // look ids; the first is shown (fashion clothes: one per sex)
};

class RoleClothData : public Singleton<RoleClothData> {
 public:
  RoleClothData() : Singleton(this, "[RoleClothData] Attempt to create a singleton twice!") {}
  void SetFashionRows(std::map<int, RoleClothRow> rows) { fashion_ = std::move(rows); }
  void SetSkinRows(std::map<int, RoleClothRow> rows) { skin_ = std::move(rows); }
  void SetKillEffects(std::map<int, int> rows) { kill_effect_ = std::move(rows); }
  const RoleClothRow* GetFahionItemCfgById(int item_id) const { return Find(fashion_, item_id); }
  const RoleClothRow* GetSkinItemCfgById(int item_id) const { return Find(skin_, item_id); }
  int GetShowKillEffectID(int item_id) const {
    auto it = kill_effect_.find(item_id);
    return it == kill_effect_.end() ? 0 : it->second;
  }

 private:
  static const RoleClothRow* Find(const std::map<int, RoleClothRow>& m, int id) {
    auto it = m.find(id);
    return it == m.end() ? nullptr : &it->second;
  }
  std::map<int, RoleClothRow> fashion_, skin_;
  std::map<int, int> kill_effect_;
};

#pragma once
// RoleClothData: the clothing model, as the item display asks it: the fashion and skin rows an
// item shows (their look ids) and the kill effect an item grants. The clothing feature fills
// the rows; without the model or a row the item shows nothing of its own.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/singleton.h"

struct RoleClothRow {
  std::vector<int> showId;  // look ids; the first is shown (fashion clothes: one per sex)
  int nLevel = 0;           // the skin's wardrobe level
  std::string title;
  int group = 0;            // the skin kind (WordrobeType)
};

// A skin of the wardrobe's list of one kind: its kind for the level rules (nType), its kind
// (group), its item and icon, its show ids by sex and its title; `index` is set by a reader
// that finds the role owns it.
struct WardrobeEntry {
  int nType = 0;
  int group = 0;
  int item = 0;
  int iconId = 0;
  std::vector<int> showId;
  std::optional<std::string> title;
  std::optional<int> index;
};
// An owned skin: its item and its index in the role's wardrobe.
struct WardrobeRecord {
  int itemId = 0;
  int index = 0;
};
struct WardrobeOwned {
  int nType = 0;
  int group = 0;
  WardrobeRecord record;
};

class RoleClothData : public Singleton<RoleClothData> {
 public:
  RoleClothData() : Singleton(this, "[RoleClothData] Attempt to create a singleton twice!") {}
  void SetFashionRows(std::map<int, RoleClothRow> rows) { fashion_ = std::move(rows); }
  void SetSkinRows(std::map<int, RoleClothRow> rows) { skin_ = std::move(rows); }
  void SetKillEffects(std::map<int, int> rows) { kill_effect_ = std::move(rows); }
  const RoleClothRow* GetFahionItemCfgById(int item_id) const { return Find(fashion_, item_id); }
  const RoleClothRow* GetSkinItemCfgById(int item_id) const { return Find(skin_, item_id); }
  // The wardrobe's skins of one kind and the role's owned skins, as the wardrobe feature (or a
  // test) sets them; empty until then.
  void SetArmsAndClothesList(int type, std::vector<WardrobeEntry> list) { lists_[type] = std::move(list); }
  const std::vector<WardrobeEntry>& GetArmsAndClothesList(int type) const {
    static const std::vector<WardrobeEntry> kNone;
    auto it = lists_.find(type);
    return it == lists_.end() ? kNone : it->second;
  }
  void SetFashionData(const std::vector<WardrobeOwned>& owned) {
    owned_.clear();
    for (const WardrobeOwned& o : owned) owned_[{o.nType, o.group}] = o.record;
  }
  const WardrobeRecord* GetFashionDataByType(int nType, int group) const {
    auto it = owned_.find({nType, group});
    return it == owned_.end() ? nullptr : &it->second;
  }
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
  std::map<int, std::vector<WardrobeEntry>> lists_;
  std::map<std::pair<int, int>, WardrobeRecord> owned_;
};

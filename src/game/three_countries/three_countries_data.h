#pragma once
// ThreeCountriesData: the three-countries equipment system: whether it is available (the artifact
// tab and the duke window), which country tabs are open, the pieces each country wears and each
// country's equipment score. The state is off and empty until the server's state message
// (ThreeCountriesCtrl) sets it; the function-opening gate asks IsOpenSys for its window, the
// refinement and compose models read the tabs and the worn pieces, and the QunXiong bosses the
// scores.
//
// A country's positions are numbered from 1. Positions 1 to 10 are the first part (the
// QunXiong pieces), 11 and 12 the third (the ShenBing pieces); any higher position is the
// second part, which nothing refines.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/singleton.h"
#include "runtime/models/callback_list.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"

struct ThreeCountriesPiece {
  int slot = 0;  // position within the country
  int item_id = 0;
  std::optional<int> itemCount;
};

class ThreeCountriesData : public Singleton<ThreeCountriesData> {
 public:
  struct ThreeCountriesType {
    enum : int { QunXiong = 1, WuGuo = 2, WeiGuo = 3, ShuGuo = 4 };
  };
  struct EquipType {
    enum : int { Part1 = 1, Part2 = 2, Part3 = 3 };
  };

  ThreeCountriesData() : Singleton(this, "[ThreeCountriesData] Attemp to create a singleton twice !") {}

  bool IsOpenSys() const { return is_open; }
  // Whether a country's tab was opened (the system's own gate is IsOpenSys). quiet: the caller
  // only counts (no tip is due either way; the two forms answer the same).
  bool IsTabOpen(int country, bool /*quiet*/ = false) const {
    auto it = tab_open.find(country);
    return it != tab_open.end() && it->second;
  }
  // The item ids worn by a country's pieces, by position from 1 (0: nothing there).
  int GetEquip(int country, int pos) const {
    auto it = worn.find(country);
    if (it == worn.end() || pos < 1 || pos > static_cast<int>(it->second.size())) return 0;
    return it->second[pos - 1];
  }
  // A country's worn pieces: position -> item id.
  std::map<int, int> GetEquip(int country) const {
    std::map<int, int> out;
    auto it = worn.find(country);
    if (it == worn.end()) return out;
    for (size_t i = 0; i < it->second.size(); ++i)
      if (it->second[i] != 0) out[static_cast<int>(i) + 1] = it->second[i];
    return out;
  }
  static int PartOf(int slot) { return slot <= 10 ? EquipType::Part1 : slot <= 12 ? EquipType::Part3 : EquipType::Part2; }
  // The pieces a country wears in the given parts, by rising position.
  std::vector<ThreeCountriesPiece> GetEquipList(int country, const std::vector<int>& parts) const {
    std::vector<ThreeCountriesPiece> out;
    for (const auto& [slot, item] : GetEquip(country))
      for (int part : parts)
        if (PartOf(slot) == part) {
          out.push_back({slot, item, std::nullopt});
          break;
        }
    return out;
  }
  // Whether a piece may be put on: the system is open and the item is not refused (the feature
  // refuses what the role's rank does not allow).
  bool IsCanWear(int item_id, bool /*show_tip*/ = false) const { return is_open && !refused.count(item_id); }

  // A country's equipment score, as the server's state tells it (0 before it and for a country
  // it does not list).
  int GetEquipScore(int country) const {
    auto it = equip_score.find(country);
    return it == equip_score.end() ? 0 : it->second;
  }

  // Change callbacks. The returned function is the subscription: dropping it ends it.
  using ChangeFn = std::function<void()>;
  [[nodiscard]] std::shared_ptr<ChangeFn> NotifyChange(ChangeFn fn) {
    auto owned = std::make_shared<ChangeFn>(std::move(fn));
    changed_.Add(owned);
    return owned;
  }
  void FireChange() { changed_.Call(); }

  bool is_open = false;
  std::map<int, int> equip_score;        // country -> equipment score
  std::map<int, bool> tab_open;          // country -> its tab is open
  std::map<int, std::vector<int>> worn;  // country -> item id by position
  std::map<int, bool> refused;           // item ids the rank does not allow

 private:
  CallbackList<> changed_;
  FunOpenCheck fun_open_check_artifact_view_{ViewName::ArtifactView, {"artifact_san_guo_view"}, [this](const std::string&, std::optional<int>) {
    return CanShowResult{IsOpenSys(), ""};
  }};
  FunOpenCheck fun_open_check_duke_view_{ViewName::DukeView, [this] { return IsOpenSys(); }};
};

// MilitaryData: the decompose rows of the role's profession.
#include <algorithm>

#include "game/bag/item_data.h"
#include "game/military/military_data.h"

const std::vector<MilitaryDecomposeRow>& MilitaryData::GetDecomposeShop() {
  // Built on the first call and kept: the profession and table read then stay in the list while it
  // is set, and the reference returned points into it.
  if (decompose_list_) return *decompose_list_;
  std::vector<MilitaryDecomposeRow> rows;
  if (DecomposeItemConfig) {
    const int prof = GetProf();
    for (const auto& [item_id, awards] : DecomposeItemConfig->MilitatyDecomposeCfg) {
      // The profession of the first award decides for the whole item; an award without one counts
      // as 0.
      if (awards.empty() || awards.front().job.value_or(0) != prof) continue;
      const ItemConfigRecord* cfg = ItemData::Config(item_id);
      rows.push_back({item_id, cfg ? cfg->nGodDemonType : 0, awards});
    }
  }
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.god_demon_type < b.god_demon_type; });
  decompose_list_ = std::move(rows);
  return *decompose_list_;
}

// The lookup of item-equipment slots by their key texts: the season equipment's slots (the myth
// reads a season's positions by the key "ItSeason" season "TokenEquip" family "Pos" k) and the
// moon elf's special slot they follow. A key the table lacks answers nothing, never a slot.
#include <algorithm>

#include "game/bag/equip_data.h"

// Builds one table that pairs key texts with slot numbers and answers lookups from it. The table
// is made on the first call and then shared: GetGuanWeiPosByKey walks the same vector that
// GuanWeiKeys hands out, so a key listed here can be both enumerated and looked up. Nothing
// changes the table after it is built, and no call order is needed.
const std::vector<EquipData::GuanWeiKey>& EquipData::GuanWeiKeys() {
  using G = EquipGuanWeiTypeIndex;
  // A function-local static is initialised once, even when several threads make the first call
  // together. The lambda lets the list be filled and sorted before it becomes const.
  static const std::vector<GuanWeiKey> keys = [] {
    // Each text is written by hand beside its enumerator: a renumbered slot carries over by
    // itself, but a renamed one needs its text changed too. Seasons 4 and 5 have only their first
    // and last positions here, so "ItSeason4TokenEquip1Pos2" finds nothing although 86 lies
    // between 85 and 94.
    std::vector<GuanWeiKey> k = {
      {"ItSeason4TokenEquip1Pos1", G::ItSeason4TokenEquip1Pos1},
      {"ItSeason4TokenEquip1Pos10", G::ItSeason4TokenEquip1Pos10},
      {"ItSeason5TokenEquip1Pos1", G::ItSeason5TokenEquip1Pos1},
      {"ItSeason5TokenEquip1Pos10", G::ItSeason5TokenEquip1Pos10},
      {"ItMoonElfEquipSpePos", G::ItMoonElfEquipSpePos},
      {"ItSeason1TokenEquip1Pos1", G::ItSeason1TokenEquip1Pos1},
      {"ItSeason1TokenEquip1Pos2", G::ItSeason1TokenEquip1Pos2},
      {"ItSeason1TokenEquip1Pos3", G::ItSeason1TokenEquip1Pos3},
      {"ItSeason1TokenEquip1Pos4", G::ItSeason1TokenEquip1Pos4},
      {"ItSeason1TokenEquip1Pos5", G::ItSeason1TokenEquip1Pos5},
      {"ItSeason1TokenEquip1Pos6", G::ItSeason1TokenEquip1Pos6},
      {"ItSeason1TokenEquip1Pos7", G::ItSeason1TokenEquip1Pos7},
      {"ItSeason1TokenEquip1Pos8", G::ItSeason1TokenEquip1Pos8},
      {"ItSeason1TokenEquip1Pos9", G::ItSeason1TokenEquip1Pos9},
      {"ItSeason1TokenEquip1Pos10", G::ItSeason1TokenEquip1Pos10},
      {"ItSeason1TokenEquip1Pos11", G::ItSeason1TokenEquip1Pos11},
      {"ItSeason1TokenEquip1Pos12", G::ItSeason1TokenEquip1Pos12},
      {"ItSeason1TokenEquip1Pos13", G::ItSeason1TokenEquip1Pos13},
      {"ItSeason1TokenEquip1Pos14", G::ItSeason1TokenEquip1Pos14},
      {"ItSeason1TokenEquip1Pos15", G::ItSeason1TokenEquip1Pos15},
      {"ItSeason2TokenEquip1Pos1", G::ItSeason2TokenEquip1Pos1},
      {"ItSeason2TokenEquip1Pos2", G::ItSeason2TokenEquip1Pos2},
      {"ItSeason2TokenEquip1Pos3", G::ItSeason2TokenEquip1Pos3},
      {"ItSeason2TokenEquip1Pos4", G::ItSeason2TokenEquip1Pos4},
      {"ItSeason2TokenEquip1Pos5", G::ItSeason2TokenEquip1Pos5},
      {"ItSeason2TokenEquip1Pos6", G::ItSeason2TokenEquip1Pos6},
      {"ItSeason2TokenEquip1Pos7", G::ItSeason2TokenEquip1Pos7},
      {"ItSeason2TokenEquip1Pos8", G::ItSeason2TokenEquip1Pos8},
      {"ItSeason2TokenEquip1Pos9", G::ItSeason2TokenEquip1Pos9},
      {"ItSeason2TokenEquip1Pos10", G::ItSeason2TokenEquip1Pos10},
      {"ItSeason2TokenEquip1Pos11", G::ItSeason2TokenEquip1Pos11},
      {"ItSeason2TokenEquip1Pos12", G::ItSeason2TokenEquip1Pos12},
      {"ItSeason2TokenEquip1Pos13", G::ItSeason2TokenEquip1Pos13},
      {"ItSeason2TokenEquip1Pos14", G::ItSeason2TokenEquip1Pos14},
      {"ItSeason2TokenEquip1Pos15", G::ItSeason2TokenEquip1Pos15},
      {"ItSeason3TokenEquip1Pos1", G::ItSeason3TokenEquip1Pos1},
      {"ItSeason3TokenEquip1Pos2", G::ItSeason3TokenEquip1Pos2},
      {"ItSeason3TokenEquip1Pos3", G::ItSeason3TokenEquip1Pos3},
      {"ItSeason3TokenEquip1Pos4", G::ItSeason3TokenEquip1Pos4},
      {"ItSeason3TokenEquip1Pos5", G::ItSeason3TokenEquip1Pos5},
      {"ItSeason3TokenEquip1Pos6", G::ItSeason3TokenEquip1Pos6},
      {"ItSeason3TokenEquip1Pos7", G::ItSeason3TokenEquip1Pos7},
      {"ItSeason3TokenEquip1Pos8", G::ItSeason3TokenEquip1Pos8},
      {"ItSeason3TokenEquip1Pos9", G::ItSeason3TokenEquip1Pos9},
      {"ItSeason3TokenEquip1Pos10", G::ItSeason3TokenEquip1Pos10},
      {"ItSeason3TokenEquip1Pos11", G::ItSeason3TokenEquip1Pos11},
      {"ItSeason3TokenEquip1Pos12", G::ItSeason3TokenEquip1Pos12},
      {"ItSeason3TokenEquip1Pos13", G::ItSeason3TokenEquip1Pos13},
      {"ItSeason3TokenEquip1Pos14", G::ItSeason3TokenEquip1Pos14},
      {"ItSeason3TokenEquip1Pos15", G::ItSeason3TokenEquip1Pos15},
    };
    // Keeps the slot order the header promises even if a row is added out of place; rows sharing a
    // slot would stay in written order.
    std::stable_sort(k.begin(), k.end(), [](const GuanWeiKey& a, const GuanWeiKey& b) { return a.pos < b.pos; });
    return k;
  }();
  return keys;
}

// The match is exact and case-sensitive over the whole text, so "ItSeason1TokenEquip1Pos1" never
// stops at Pos10. For example, "ItSeason2TokenEquip1Pos3" gives 231, which is 213 + 15 + 3.
std::optional<int> EquipData::GetGuanWeiPosByKey(std::string_view key) {
  // The comparison is by content, not by pointer, so the caller's text needs no terminating null.
  for (const GuanWeiKey& k : GuanWeiKeys())
    if (key == k.key) return k.pos;
  // An empty key also ends here, since no row has an empty text.
  return std::nullopt;
}

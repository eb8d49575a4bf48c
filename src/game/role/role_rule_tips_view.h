#pragma once
// RoleRuleTipsView: the suit kinds of the role's equipment rule tips, as the item kinds and the
// suit-position lookups read them: the suit constants, and the suit kind shown for a suit key.
// The window itself belongs to the role feature.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace RoleRuleTipsView {
// The workshop's strengthen totals (the tip kind the bag's strengthen rules open too).
inline constexpr int EquipStreng = 1;
// The workshop's temper suit rows.
inline constexpr int EquipCuiLian = 4;
// The workshop's transformation totals.
inline constexpr int HuaShen = 6;
inline constexpr int HuaShenFireSuit = 101;
inline constexpr int HuaShenIceSuit = 102;
inline constexpr int HuaShenThunderSuit = 103;
inline constexpr int HuaShenEarthSuit = 104;
inline constexpr int GodFieldSuit1 = 111;
inline constexpr int GodFieldSuit2 = 112;
inline constexpr int GodFieldSuit3 = 113;
inline constexpr int WingEquipSuit1 = 121;
inline constexpr int WingEquipSuit2 = 122;
inline constexpr int MoonElfEquipSuit = 131;
inline constexpr int MythEraSeason1Suit1 = 141;
inline constexpr int MythEraSeason2Suit1 = 142;
inline constexpr int MythEraSeason3Suit1 = 143;
inline constexpr int MythEraSeason4Suit1 = 144;
inline constexpr int MythEraSeason5Suit1 = 145;
inline constexpr int ShengXiaoEquipSuit1 = 151;
inline constexpr int ShengXiaoEquipSuit2 = 152;
inline constexpr int ShengXiaoEquipSuit3 = 153;
// The four-saints suits: the white tiger, the black tortoise and the blue dragon (its suit covers
// its first ten slots); the dragon emperor's suit (all its slots).
inline constexpr int SiShengBHSuit = 161;
inline constexpr int SiShengXWSuit = 162;
inline constexpr int SiShengQLSuit = 163;
inline constexpr int LongHuangEquipSuit = 164;
// The four symbols' suits: slots 1-6 and 7-8 of each system.
inline constexpr int FourImagesSuit1 = 241;
inline constexpr int FourImagesSuit2 = 242;
inline constexpr int FourImagesSuit3 = 243;
inline constexpr int FourImagesSuit4 = 244;
inline constexpr int FourImagesSuit5 = 245;
inline constexpr int FourImagesSuit6 = 246;
inline constexpr int FourImagesSuit7 = 247;
inline constexpr int FourImagesSuit8 = 248;
// The guild formation's suit rules.
inline constexpr int GuildArray = 171;
// The war spirit's life-stone position suit.
inline constexpr int LifeStoneSuit = 181;
// The ride equipment's strengthen suit rules.
inline constexpr int RideEquipStreng = 182;
// The companion's joint-skill suits (the seal slots' eight positions).
inline constexpr int HeJiSuit = 191;
// The god equipment's god-cast strengthen totals.
inline constexpr int GodCast = 201;
// The ghost equipment's total attributes of slot groups 1 .. 8 ("Ghost1" .. "Ghost8").
inline constexpr int Ghost1 = 211;
inline constexpr int Ghost2 = 212;
inline constexpr int Ghost3 = 213;
inline constexpr int Ghost4 = 214;
inline constexpr int Ghost5 = 215;
inline constexpr int Ghost6 = 216;
inline constexpr int Ghost7 = 217;
inline constexpr int Ghost8 = 218;
// The page "Ghost<g>" of slot group g (1 .. 8); Ghost1 for any other number.
inline constexpr int GhostPage(int group) { return group >= 1 && group <= 8 ? Ghost1 + (group - 1) : Ghost1; }
// The military window's amplify totals: the amplify level over every slot and the current and
// next amplify suit tiers, handed over as the opening's value.
inline constexpr int MilitaryStreng = 221;

// The collection window's rule pages: the collection suit's totals (also the suit type of its
// suit rows), the dragon souls' totals and the identify treasures' totals of treasures 1 to 3.
inline constexpr int Collection = 231;
inline constexpr int GragonSoul = 232;
inline constexpr int IdentifyTreasure1 = 233;
inline constexpr int IdentifyTreasure2 = 234;
inline constexpr int IdentifyTreasure3 = 235;

// The element avatar's equipment suits (also the suit type of their suit rows) and its rule
// page: the suit level and the counts of the avatar's worn pieces.
inline constexpr int EquipSuit = 520;
inline constexpr int HuaShenEquipSuit = 521;

// Suit key -> the suit kind whose position names (CommonSuitTips.TypeName) a tip shows. The
// identify-treasure groups are "IdentifyTreasure" followed by the group number.
inline std::optional<int> SuitKindOf(std::string_view key) {
  static const std::map<std::string, int, std::less<>> kinds = {
      {"IdentifyTreasure1", 1}, {"IdentifyTreasure2", 2}, {"IdentifyTreasure3", 3}, {"IdentifyTreasure4", 4}};
  auto it = kinds.find(key);
  if (it == kinds.end()) return std::nullopt;
  return it->second;
}
}  // namespace RoleRuleTipsView

// ItemData: the kinds of items, decided from the config's type, sub-type and grade, from fixed
// id ranges or from a feature's table, and the names of kinds. A test that reads the config
// answers false for an id without config. Nothing here keeps state.
#include <algorithm>

#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_data.h"
#include "game/consign/consignment_type.h"
#include "game/equipment/decompose_item_config.h"
#include "config/server/companion_tables.h"
#include "game/pets/pets_data.h"
#include "game/role/role_rule_tips_view.h"
#include "game/title/title_item_table.h"
#include "game/wing_new/wing_new_data.h"
#include "game/zq_mount/ride_phantom_config.h"
#include "config/server/dragon_equip_tables.h"

namespace {

using IT = ItemType;

// The result is empty, not some reserved number, when the id has no config, so a caller can tell a
// missing row from any real type.
std::optional<int> TypeOf(int item_id) {
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg) return std::nullopt;
  return cfg->type;
}
// An empty optional never compares equal to an int, so an id without config gives false here with
// no separate test.
bool TypeIs(int item_id, int type) { return TypeOf(item_id) == type; }
// Both ends are inclusive. The test works on bare numbers, so a type numbered between first and
// last belongs to the family even if nothing here mentions it; renumbering the enum changes the
// answers of the range tests below.
bool TypeIn(int item_id, int first, int last) {
  std::optional<int> t = TypeOf(item_id);
  return t && *t >= first && *t <= last;
}

// A type number is equipment in one of three ways: it lies in the block from 1 to equipMaxType, it
// is listed singly in the switch, or it falls in one of the two ranges of the default branch. A
// new equipment type outside all three is refused by GetIsEquip, and IsShowFallItemEffect then
// skips its better-equipment comparison for it.
bool EquipTypeNumber(int t) {
  if (t >= 1 && t <= IT::equipMaxType) return true;
  switch (t) {
    case IT::itItemDiamond: case IT::itThreeCountries: case IT::itJunLingEquip: case IT::itLongHuangItem:
    case IT::itTeJieItem: case IT::itHongMoItem: case IT::itxianJian: case IT::itQiDaoItem:
    case IT::itGuanYinEquip: case IT::itMagicSpriteItem: case IT::itHeJiItem: case IT::itLegend:
      return true;
    default:
      // Ranges cannot be written as standard case labels, so they are tested here. The second one
      // starts at the same type as the range in IsHuaShenItemEquip but ends at
      // itShenXiaoEquipItem, so the two tests are not interchangeable.
      return (t >= IT::itQingLongItem && t <= IT::itXuanWuItem) ||
             (t >= IT::ItHuaShenFireEquipItem && t <= IT::itShenXiaoEquipItem);
  }
}

// Accepts two inclusive ranges and the pet type. Keep it in step with GetEquipCircleLevel: a type
// added here but not there gets tier 0 from its default branch.
bool CircleType(int t) {
  return (t >= IT::itBaseEquip && t <= IT::itNormalEquip3) || t == IT::itPetEquip ||
         (t >= IT::itShenBingEquip1 && t <= IT::itShenDunEquip3);
}

// A function item (102) listed as a key of a feature's table; a table not loaded is empty.
template <class Map>
bool FunctionItemIn(int item_id, const Map* keys) {
  // The null test has to come first, as the table is read last. The type test keeps out an item of
  // another type even when its id is a key of the table.
  return keys && TypeIs(item_id, IT::itFunctionItem) && keys->count(item_id);
}

// Walks the path from the root of the language table. Without a language table the answer is an
// empty string, so the name functions below need no check of their own.
std::string LangText(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->TextAt(path) : std::string();
}
// Gives the node itself, for a caller that must first find out whether the path ends in a text or
// in a further table, as GetItemTypeName does.
TextNode::Ptr LangNode(std::initializer_list<TextKey> path) {
  return Language::Instance ? Language::Instance->FindAt(path) : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------- equipment

bool ItemData::GetIsEquip(int item_id) { return GetIsEquip(Config(item_id)); }
// The id overload hands over the result of Config unchecked, so the null test here is what makes
// an unknown id answer false.
bool ItemData::GetIsEquip(const ItemConfigRecord* row) { return row && EquipTypeNumber(row->type); }

// The grade must be at least 25 and a multiple of 5: grades 25, 30 and 35 pass, while 20 fails the
// first condition and 27 the second. Only the four base and normal types qualify, not the other
// circle types.
bool ItemData::GetIsNormalRedEquipType(int item_id) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  return cfg && cfg->type >= IT::itBaseEquip && cfg->type <= IT::itNormalEquip3 && cfg->grade >= 25 &&
         cfg->grade % 5 == 0;
}

bool ItemData::IsCircleEquip(int item_id) { return IsCircleEquip(Config(item_id)); }
bool ItemData::IsCircleEquip(const ItemConfigRecord* row) { return row && CircleType(row->type); }
// Narrower than IsCircleEquip: pet equipment and the types from itShenBingEquip1 to
// itShenDunEquip3 are left out.
bool ItemData::IsBaseCircleEquip(int item_id) { return IsBaseCircleEquip(Config(item_id)); }
bool ItemData::IsBaseCircleEquip(const ItemConfigRecord* row) {
  return row && row->type >= IT::itBaseEquip && row->type <= IT::itNormalEquip3;
}
bool ItemData::GetIsItemEquip(const ItemConfigRecord* row) { return row && EquipData::IsItemEquipType(row->type); }
// Takes a type, not an item id, so no config is read and passing an id by mistake would compile
// and compare the wrong number.
bool ItemData::GetIsNoPuckUpEquipType(int type) {
  return std::find(NoPuckUpEquip.begin(), NoPuckUpEquip.end(), type) != NoPuckUpEquip.end();
}

bool ItemData::GetIsWingEquip(int item_id) { return TypeIs(item_id, IT::itWingEquipFeather); }
bool ItemData::GetIsWingEquipItems(int item_id) {
  return TypeIn(item_id, IT::itWingPhoenixEquipItem, IT::itWingType2EquipItem);
}
bool ItemData::GetIsYueLingEquipItems(int item_id) {
  return TypeIn(item_id, IT::itMoonElfEquipItem, IT::itMoonElfEquipSpeItem);
}
bool ItemData::GetIsMythEquipItems(int item_id) {
  return TypeIn(item_id, IT::itSeasonTokenEquipItem1, IT::itSeasonTokenEquipItem5);
}
bool ItemData::GetIsSXEquipItems(int item_id) { return TypeIs(item_id, IT::itShenXiaoEquipItem); }
bool ItemData::GetIsFlyUpEquip(int item_id) { return TypeIn(item_id, IT::itFlyHeavenWeapon, IT::itFlyHeavenShoes); }
bool ItemData::GetIsLunHuiEquip(int item_id) { return TypeIn(item_id, IT::itRebirthWeapon, IT::itRebirthShoes); }
bool ItemData::GetIsGhostEquip(int item_id) { return TypeIn(item_id, IT::itGodDemonWeapon, IT::itGodDemonShoes); }
bool ItemData::GetIsBeastSoulEquip(int item_id) {
  return TypeIn(item_id, IT::itBeastSoulWeapon, IT::itBeastSoulShoes);
}
bool ItemData::GetIsGodEquip(int item_id) { return TypeIn(item_id, IT::itGodEquipNine, IT::itGodEquipTen); }
bool ItemData::GetIsSpecialGodEquip(int item_id) { return TypeIn(item_id, IT::itGodCatilla, IT::itGodCoat); }
bool ItemData::GetIsZodiacEquip(int item_id) { return TypeIs(item_id, IT::ZodiacEquip); }
bool ItemData::GetIsZhuXianEquip(int item_id) { return TypeIs(item_id, IT::itZhuXianEquip); }
bool ItemData::GetIsCollectEquip(int item_id) { return TypeIs(item_id, IT::itCollectionEquip); }
bool ItemData::GetIsMilitaryTailEquip(int item_id) { return TypeIs(item_id, IT::itMilitaryTail); }
bool ItemData::GetIsPetEquip(int item_id) { return TypeIs(item_id, IT::itPetEquip); }
bool ItemData::GetIsJunLingEquip(int item_id) { return TypeIs(item_id, IT::itJunLingEquip); }
bool ItemData::GetIsGuanYinEquip(int item_id) { return TypeIs(item_id, IT::itGuanYinEquip); }

// A given type wins and item_id is then not looked up at all, which spares the config read for a
// caller that already has the row. With neither argument the answer is false.
bool ItemData::IsSiShengEquip(std::optional<int> item_id, std::optional<int> type) {
  if (!type && item_id) type = TypeOf(*item_id);
  return type && *type >= IT::itQingLongItem && *type <= IT::itXuanWuItem;
}
bool ItemData::IsSiShengZQEquip(int item_id) { return TypeIs(item_id, IT::itZhuQueItem); }
bool ItemData::GetIsTeJieEquip(int item_id) { return TypeIs(item_id, IT::itTeJieItem); }
bool ItemData::GetIsHongMoEquip(int item_id) { return TypeIs(item_id, IT::itHongMoItem); }
bool ItemData::GetIsQiDaoEquip(int item_id) { return TypeIs(item_id, IT::itQiDaoItem); }
bool ItemData::GetIsLongHuangEquip(int item_id) { return TypeIs(item_id, IT::itLongHuangItem); }
bool ItemData::GetIsMagicSpriteEquip(int item_id) { return TypeIs(item_id, IT::itMagicSpriteItem); }
bool ItemData::GetIsLegendItemEquip(int item_id) { return TypeIs(item_id, IT::itLegend); }
// Follows the same rule as IsSiShengEquip: item_id only serves to find a type that was not given.
bool ItemData::IsHuaShenItemEquip(std::optional<int> item_id, std::optional<int> type) {
  if (!type && item_id) type = TypeOf(*item_id);
  return type && *type >= IT::ItHuaShenFireEquipItem && *type <= IT::ItHuaShenEarthEquipItem;
}
// A given row is used as it is, even if it belongs to another id; item_id matters only when row is
// null.
bool ItemData::IsXianjian(int item_id, const ItemConfigRecord* row) {
  if (!row) row = Config(item_id);
  return row && row->type == IT::itxianJian;
}
bool ItemData::IsThreeCountriesEquip(int item_id) { return IsThreeCountriesEquip(Config(item_id)); }
bool ItemData::IsThreeCountriesEquip(const ItemConfigRecord* row) { return row && row->type == IT::itThreeCountries; }
bool ItemData::IsSecretCollectionEquip(int item_id) { return TypeIs(item_id, IT::itSecretEquip); }
bool ItemData::GetGmTuLongEquip(int item_id) { return TypeIs(item_id, IT::itGmTuLongEquip); }
bool ItemData::GetIsFourInagesItems(int item_id) { return TypeIs(item_id, IT::itFourInages); }
bool ItemData::GetIsZhanLingLifeStone(int item_id) { return TypeIs(item_id, IT::itWarriorSpirit); }
bool ItemData::GetIsXinfa(int item_id) { return TypeIn(item_id, IT::itQLHeartMethodItme, IT::itXWHeartMethodItme); }
bool ItemData::GetIsSpiritHorvruxes(int item_id) { return TypeIs(item_id, IT::itHorvruxes); }
// Decided by the id alone: the item's type and config row play no part, so an id without config
// can still answer true if the decompose table lists it.
bool ItemData::GetIsArtifactEquip(int item_id) {
  return DecomposeItemConfig && DecomposeItemConfig->GodEquipItemDecomposeCfg.count(item_id);
}

// ---------------------------------------------------------------------------------- runes, gems, display items

bool ItemData::GetIsLittleElementRuneEquip(int item_id) { return TypeIs(item_id, IT::itLittleElementRune); }
bool ItemData::GetIsBigElementRuneEquip(int item_id) { return TypeIs(item_id, IT::itBigElementRune); }
// Only little runes match; a big rune of the same series gives false. The series is compared with
// nGodDemonType itself, whereas the rune lists are keyed by nGodDemonType + 1, so a rune with
// nGodDemonType 2 matches series 2 here but sits under key 3 there.
bool ItemData::GetIsTargetElementRuneEquip(int item_id, int series) {
  const ItemConfigRecord* cfg = Config(item_id);
  return cfg && cfg->type == IT::itLittleElementRune && cfg->nGodDemonType == series;
}
bool ItemData::GetIsKillEffect(int item_id) { return TypeIs(item_id, IT::itKillEffect); }
bool ItemData::GetIsSkillItem(int item_id) { return TypeIs(item_id, IT::itSkillItem); }
bool ItemData::GetIsGemItem(int item_id) { return TypeIs(item_id, IT::itItemDiamond); }
bool ItemData::IsBabyGem(int item_id) { return TypeIs(item_id, IT::itBabyStone); }

// The wing data is asked only for a function item, and a row found there decides the answer.
// GetInnerResConfig uses this test and then fetches the same row for its model.
bool ItemData::GetIsMagicFeatherItem(int item_id) {
  return TypeIs(item_id, IT::itFunctionItem) && WingNewData::Instance &&
         WingNewData::Instance->GetMagicWingByItemId(item_id);
}
bool ItemData::GetIsTitleItem(int item_id) { return FunctionItemIn(item_id, NewTitlesItemId.get()); }
bool ItemData::GetIsMagicPetItem(int item_id) {
  // The address of the member is taken only once the config pointer is known to be set; a null key
  // table makes FunctionItemIn answer false. The next two tests use the same pattern.
  return FunctionItemIn(item_id, RideSpectralConfig ? &RideSpectralConfig->HuanLingMaterialIds : nullptr);
}
bool ItemData::GetIsGragonSoulEffectEquip(int item_id) {
  return FunctionItemIn(item_id, DragonSoulEquipCfg ? &DragonSoulEquipCfg->DragonEquip : nullptr);
}
bool ItemData::GetIsMagicMarsItem(int item_id) {
  return FunctionItemIn(item_id, PetExerciseBodyConfig ? &PetExerciseBodyConfig->itemMap : nullptr);
}

// ---------------------------------------------------------------------------------- circle tiers and slots

int ItemData::GetEquipCircleLevel(int item_id) { return GetEquipCircleLevel(Config(item_id)); }
// Tier 0 is the answer for a null row and for a type outside the circles as well as for the lowest
// tier, so a caller that must tell them apart has to ask IsCircleEquip too. The itShenDun types
// start at tier 1 and have no tier 0.
int ItemData::GetEquipCircleLevel(const ItemConfigRecord* row) {
  if (!row) return 0;
  switch (row->type) {
    case IT::itBaseEquip: case IT::itShenBingEquip1: return 0;
    case IT::itNormalEquip1: case IT::itShenBingEquip2: case IT::itShenDunEquip1: return 1;
    case IT::itNormalEquip2: case IT::itShenBingEquip3: case IT::itShenDunEquip2: return 2;
    case IT::itNormalEquip3: case IT::itShenBingEquip4: case IT::itShenDunEquip3: return 3;
    // Pet equipment has one type for all tiers, so the tier comes from the distance of
    // nGodDemonType to itPetEquip1: a distance of 2 gives tier 2. The clamp turns a distance of -1
    // into 0 and one of 5 into 3.
    case IT::itPetEquip: return std::clamp(row->nGodDemonType - EquipIndex::itPetEquip1, 0, 3);
    default: return 0;
  }
}

// Gives the first and last slot index of the item's tier, from its weapon slot to its shoes slot.
// The type alone decides; grade is not checked here, that is the work of GetIsNormalRedEquipType.
// Other circle types, such as pet equipment, get no range.
std::optional<std::pair<int, int>> ItemData::GetIsNormalRedEquipAllPos(int item_id) {
  const ItemConfigRecord* cfg = GetItemConfig(item_id);
  if (!cfg) return std::nullopt;
  switch (cfg->type) {
    case IT::itBaseEquip: return std::pair{int(EquipIndex::Weapon), int(EquipIndex::Shoes)};
    case IT::itNormalEquip1: return std::pair{int(EquipIndex::Weapon1), int(EquipIndex::Shoes1)};
    case IT::itNormalEquip2: return std::pair{int(EquipIndex::Weapon2), int(EquipIndex::Shoes2)};
    case IT::itNormalEquip3: return std::pair{int(EquipIndex::Weapon3), int(EquipIndex::Shoes3)};
    default: return std::nullopt;
  }
}

// ---------------------------------------------------------------------------------- god field, blue dragon

bool ItemData::IsGodFieldEquip(int item_id) {
  // Id 0 is turned away before the config is read.
  return item_id != 0 && TypeIn(item_id, IT::itGodFieldEquip1, IT::itGodFieldEquip3);
}
// The type range has to be tested first, because a diamondlv of 0 is only given a meaning here for
// god field equipment.
bool ItemData::IsGodFieldPet(int item_id) {
  if (!IsGodFieldEquip(item_id)) return false;
  const ItemConfigRecord* cfg = Config(item_id);
  return cfg && cfg->diamondlv == 0;
}
int ItemData::GetQingLongLv(int item_id) {
  // Ids come in blocks of ten, one block for each level: level 1 is 1821 to 1830 and level 10 is
  // 1911 to 1920. Id 1845 passes at i = 3, whose block is 1841 to 1850.
  for (int i = 1; i <= 10; ++i)
    if (item_id >= 1811 + 10 * i && item_id <= 1820 + 10 * i) return i;
  // An id outside all ten blocks also gives 1, so the result cannot be used to test whether an
  // item belongs to these blocks.
  return 1;
}

// ---------------------------------------------------------------------------------- names of kinds

std::string ItemData::GetItemTypeName(int type, int sub_type) {
  // These types are named by sub-type, so the path goes straight to the third level. They return
  // here and do not reach the generic name at the end.
  switch (type) {
    case IT::itPetEquip: case IT::itWingEquipFeather: case IT::itCollectionEquip: case IT::itMilitaryTail:
    case IT::ZodiacEquip: case IT::itZhuXianEquip: case IT::itBabyEquip:
      return LangText({"EquipTypeName", type, sub_type});
    default: break;
  }
  // For the remaining types the entry may be one text for the whole type, in which case sub_type
  // is ignored, or a table with one text for each sub-type.
  if (TextNode::Ptr entry = LangNode({"EquipTypeName", type})) {
    if (entry->IsText()) return entry->text();
    // A sub-type missing from an existing table yields an empty name, not the generic one.
    TextNode::Ptr one = entry->Child(sub_type);
    return one && one->IsText() ? one->text() : std::string();
  }
  // Reached only when the type has no entry. Type 102 would then get the generic text, and type 60
  // an empty string.
  return type >= 100 ? LangText({"Common", "Stuff"}) : std::string();
}

std::string ItemData::GetConsignmentTypeName(int type) {
  // Types from 100 up share one name and are answered before the group table is needed, so this
  // part works while that table is not loaded.
  if (type >= 100) return LangText({"Common", "Stuff"});
  if (!ConsignmentType) return {};
  // Groups are searched in table order and the first that lists the type gives the name, so a type
  // put in two groups shows the earlier one.
  for (const ConsignmentGroup& g : ConsignmentType->typeList)
    if (std::find(g.types.begin(), g.types.end(), type) != g.types.end()) return g.name;
  return {};
}

std::string ItemData::GetItemElementTypeName(int type, int sub_type) {
  if (type != IT::itLittleElementRune && type != IT::itBigElementRune) return {};
  // The sub-type counts from 0 and the text keys from 1: sub_type 0 reads entry 1.
  return LangText({"RuneView", "RuneName", sub_type + 1});
}

std::string ItemData::GetGragonSoulTypeName(int item_id) {
  return LangText({"Collection", "GragonSoulName", CollectionData::GetGragonSoulIndexByItemID(item_id)});
}

// An item with no pet slot gets an empty name, as does a call made before the pets data exists.
std::string ItemData::GetPetsEquipTypeName(int item_id) {
  if (!PetsData::Instance) return {};
  std::optional<int> slot = PetsData::Instance->GetPetsEquipIndexByItemID(item_id);
  return slot ? LangText({"Pets", "EquipName", *slot}) : std::string();
}

std::string ItemData::GetIdentifyTreasureTypeName(int item_id) {
  auto [group, pos] = CollectionData::GetTreasureIndexByItemID(item_id);
  // The group number becomes part of a key, for example group 3 gives IdentifyTreasure3, and the
  // kind found for that key selects the outer text table while pos selects the name within it. A
  // key without a kind gives an empty name.
  std::optional<int> kind = RoleRuleTipsView::SuitKindOf("IdentifyTreasure" + std::to_string(group));
  if (!kind) return {};
  return LangText({"CommonSuitTips", "TypeName", *kind, pos});
}

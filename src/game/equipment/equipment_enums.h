#pragma once
// The workshop's constants and enumerations, read by the workshop's lines and by the features
// that share its decompose selection and requests (god equipment, mounts, wings, military,
// dragon souls, runes, pets, ghost equipment).
#include <cstdint>

// Highest strengthen slot; the strengthen, temper and imbue attribute lookups answer nothing
// outside 0 .. MAX_STRENGTHEN_SLOT.
inline constexpr int MAX_STRENGTHEN_SLOT = 10;
inline constexpr int MAX_STRENGTHEN_LEVEL = 30;
// Highest refine position of the jinglian attribute lookup.
inline constexpr int MAX_JINGLIAN_SLOT = 10;
inline constexpr int MAX_JINGLIAN_LEVEL = 30;
// Levels per star grade of the strengthen, jinglian and zhuling lines.
inline constexpr int STRENGTHEN_UP_GRADE = 10;
inline constexpr int JINGLIAN_UP_GRADE = 10;
inline constexpr int ZHULING_UP_GRADE = 10;
// Wash attribute rows of one equipment.
inline constexpr int EQUIP_WASH_ATTR_COUNT = 4;
// Lowest level requirement of the equipment the stone panel lists.
inline constexpr int STONE_LEVEL_LIMIT = 60;

// The star band of an injection level: ten stars, then ten moons, then ten suns.
struct STAR_TYPE {
  enum : int { TYPE_STAR = 1, TYPE_MOON = 2, TYPE_SUN = 3 };
};

// One strengthen record: a position of a growth line and its level.
struct EQUIP_STRENGTHEN_INFO {
  int slot = 0;
  int strengthen_exp = 0;
  int strengthen_level = 0;
  friend bool operator==(const EQUIP_STRENGTHEN_INFO&, const EQUIP_STRENGTHEN_INFO&) = default;
};

// Operation of the position strengthen, temper and imbue requests.
struct EQUIP_POS_STRENG_OPTYPE {
  enum : int { GET_INFO = 0, STRENG = 1 };
};

// The filter of a decompose screen (which bag items it lists).
struct EQUIP_DECOMPOSE_TYPE {
  enum : int {
    ALL = 1,
    LunHuiEquip = 2,
    FlyUpEquip = 3,
    ArtifactEquip = 4,
    BaseCommon = 5,
    SpiritEquip = 6,
    ALL_MOUNTS = 7,
    MOUNT_HU_KAI = 8,
    MOUNT_JIANG_SHENG = 9,
    MOUNT_MA_AN = 10,
    MOUNT_MA_DENG = 11,
    ALL_WING = 12,
    WING_LING_YU = 13,
    WING_YI_JIA = 14,
    WING_REN_GU = 15,
    WING_LUAN_WEI = 16,
    WING_TEMPLE1 = 17,
    WING_TEMPLE2 = 18,
    ALL_GRAGON_SOUL = 19,
    GRAGON_SOUL_EQUIP = 20,
    MILITARY_EQ = 21,
    FAMOUS_SWORD = 22,
    RUNE_VIEW = 23,
    RUNE_VIEW_JIN = 24,
    RUNE_VIEW_MU = 25,
    RUNE_VIEW_SHUI = 26,
    RUNE_VIEW_HUO = 27,
    RUNE_VIEW_TU = 28,
    All_Pets = 29,
    Pet_Toukui = 30,
    Pet_xiangquan = 31,
    Pet_yuming = 32,
    Pet_anjia = 33,
    Pet_lizhua = 34,
    Pet_zhangu = 35,
  };
};

// The kind of a record in the decompose selection (its dec_type).
struct DECOMPOSE_TYPE {
  enum : int {
    DecomposeFlyHeaven = 1,
    DecomposeGodEquip = 2,
    DecomposeGhostEquip = 3,
    DecomposeLunHuiEquip = 4,
    DecomposeRideEquip = 5,
    DecomposeWingEquip = 6,
    DecomposeGragonSoulEquip = 7,
    DecomposeMilitaryEquip = 8,
    DecomposeSwordEquip = 9,
    DecomposeRune = 10,
    DecomposePetEquip = 11,
    DecomposeBabyGem = 12,
  };
};

// The kind of a spiritual item.
struct SPIRITEQUIP_TYPE {
  enum : int { FERSHENG = 1, HORCRUXES = 2, SPIRIT = 3 };
};

// Element series of runes, equal to a rune row's nGodDemonType.
struct RUNE_TYPE {
  enum : int { RUNE_JIN = 0, RUNE_MU = 1, RUNE_SHUI = 2, RUNE_HUO = 3, RUNE_TU = 4 };
};

#pragma once
// The main role's attribute keys. OBJ_ATTR are the attributes of the role's object record,
// OTHER_OBJ_ATTR the secondary ones the server sends apart. The numbers are the keys the game
// server uses in its attribute messages; features only compare keys, never do arithmetic on them.
#include <cstdint>

enum class OBJ_ATTR : int {
  ENTITY_ID = 0,
  CREATURE_LEVEL,
  CREATURE_HP,
  CREATURE_MAX_HP,
  CREATURE_MP,
  CREATURE_MAX_MP,
  CREATURE_STATE,
  ACTOR_SEX,
  ACTOR_PROF,
  ACTOR_CIRCLE,
  ACTOR_TRANFER_JOB,
  ACTOR_EXP_L,
  ACTOR_EXP_H,
  ACTOR_MAX_EXP_L,
  ACTOR_MAX_EXP_H,
  ACTOR_GOLD,
  ACTOR_BIND_GOLD,
  ACTOR_COIN,
  ACTOR_BIND_COIN,
  ACTOR_VIP_GRADE,
  ACTOR_VIP_EXPIRE_TIME,
  ACTOR_VIP_EXPIRETIME2_VALUE,
  ACTOR_VIP_EXPIRETIME3_VALUE,
  ACTOR_GUILD_ID,
  ACTOR_GUILD_CON,
  ACTOR_SOCIAL_MASK,
  ACTOR_BATTLE_POWER,
  ACTOR_BATTLE_POWER_L,
  ACTOR_BATTLE_POWER_H,
  ACTOR_BAG_GRID_COUNT,
  ACTOR_STALL_GRID_COUNT,
  ACTOR_DEFAULT_RIDE,
  ACTOR_RIDE_STATE,
  ACTOR_RIDE_LEVEL,
  ACTOR_MOUNT_APPEARANCE,
  ACTOR_MOUNT_EXP,
  ACTOR_WING_LV,
  ACTOR_WING_APPEARANCE,
  ACTOR_WEAPON_APPEARANCE,
  ACTOR_MODEL_TYPE,
  ACTOR_TOTAL_ACTIVITY,
  ACTOR_ACTIVITY_EXP,
  ACTOR_ACHIEVE_VALUE,
  ACTOR_MEDAL_LEVEL,
  ACTOR_AUTH_SCORE,
  ACTOR_CROSS1V1_SHOP_SCORE,
  ACTOR_GOD_FIELD_SCORE,
  // Kept in its place so no later key moves; the auction watch setting the client reads is the
  // secondary key of the same name (OTHER_OBJ_ATTR). Nothing reads this one.
  ACTOR_CONSIGN_GUAN_ZHU,
  ACTOR_INNER_VALUE,
  ACTOR_MAX_INNER,
  ACTOR_CIRCLE_SOUL,
  ACTOR_PET_SPECIAL_ATTR,
  ACTOR_PK_MODE,
  ACTOR_CAMP,
  ACTOR_GM_LEVEL,
  ACTOR_SHOW_SERVER_ID,
  ACTOR_APOTHEOSIZE_LEVEL,
  ACTOR_FLY_HEAVEN,
  ACTOR_CURNEWTITLE_VALUE,
  ACTOR_TOTAL_MILITARY_SEVICE,
  ACTOR_SHEN_HUA_XIAN_JIAN_MODEL,
  PROP_ACTOR_POS_STRONG_MODEL,
  PROP_ACTOR_COOL_CHAT_HEAD_ID,
  PROP_ACTOR_SHIFT_MONSTER,
  PROP_ACTOR_GOLD_BODY_LEVEL,
  PROP_ACTOR_GOD_SOUL,
  PROP_ACTOR_FIGHT_GOD_STATUS,
  PROP_ACTOR_DOUBLE_DROP_RATE,
  PROP_ACTOR_MAGIC_THREE_LEVEL,
  PROP_ACTOR_ICE_LAMP_LEVEL,
  PROP_ACTOR_BECOME_BABY_STATUS,
  PROP_ACTOR_SHEN_HUA_XU_YING_MODE,
  PROP_ACTOR_SHEN_HUA_FA_ZHEN_MODEL,
  PROP_ACTOR_ALL_EQUIP_GRADE,
  OBJ_ATTR_COUNT  // not a key: the size of the table
};

enum class OTHER_OBJ_ATTR : int {
  ACTOR_ICON_OPEN_FLAG = 0,
  ACTOR_LOTTERY_TIMES,
  ACTOR_EQUIP_FOUNDRY_LEVEL,
  ACTOR_EQUIP_FOUNDRY_CHIP,
  ACTOR_OFFICIAL_POST_VALUE,
  ACTOR_ACTIVITY_SCORE,
  ACTOR_START_PALACE_VALUE,
  ACTOR_DEMON_VALUE,
  ACTOR_WU_DAO_SCORE,
  ACTOR_MS_AUTORECOVER_FLAG,
  ACTOR_MILITARY_LEVEL,
  ACTOR_MILITARY_SEVICE,
  ACTOR_HOLY_BEAST_EXP,
  ACTOR_WARRIORSPIRIT_LV,
  ACTOR_RIDE_CLIENT_STATE,
  ACTOR_FIGHT_GOD_APPENDAGE_CD,
  // The auction watch setting: bit i - 1 for each watched equipment position row i, the chosen
  // tier row less one from bit 16 on (ours, to confirm with the server).
  ACTOR_CONSIGN_GUAN_ZHU,
  OTHER_OBJ_ATTR_COUNT  // not a key
};

// The attribute table of one object: every key reads 0 until set.
template <class Key>
class AttrTable {
 public:
  static constexpr int kSize = 128;  // room for keys the server adds later
  int64_t Get(Key k) const {
    int i = static_cast<int>(k);
    return i >= 0 && i < kSize ? values_[i] : 0;
  }
  // Returns false for a key outside the table.
  bool Set(Key k, int64_t v) {
    int i = static_cast<int>(k);
    if (i < 0 || i >= kSize) return false;
    values_[i] = v;
    return true;
  }
  void Clear() {
    for (auto& v : values_) v = 0;
  }

 private:
  int64_t values_[kSize] = {};
};
static_assert(static_cast<int>(OBJ_ATTR::OBJ_ATTR_COUNT) <= AttrTable<OBJ_ATTR>::kSize);
static_assert(static_cast<int>(OTHER_OBJ_ATTR::OTHER_OBJ_ATTR_COUNT) <= AttrTable<OTHER_OBJ_ATTR>::kSize);

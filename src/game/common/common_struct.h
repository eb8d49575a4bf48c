#pragma once
// Record factories: each returns a fresh record with every field that the client reads present
// at its default, so a view can hold a complete record before the real one arrives from a
// server message or a table. The caller owns what it gets; nothing is shared between calls.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/fields.h"
#include "config/tables/item_config.h"

// Virtual item ids of the shared constants: the ids that the item table and the server use for
// amounts of currency and experience shown as items. The shipped item tables hold them as
// virtual items (virtual_auto), and the award map (tagAwardItemIdDef) names the first three for
// bound coin, bound gold and experience.
namespace COMMON_CONSTS {
// Server slots of bag records lie below it; storage slots come from it on. It lies above any
// bag size.
inline constexpr int MAX_BAG_COUNT = 1000;
inline constexpr int VIRTUAL_ITEM_BIND_COIN = 65501;
inline constexpr int VIRTUAL_ITEM_BINDGOL = 65502;
inline constexpr int VIRTUAL_ITEM_EXP = 65503;
inline constexpr int VIRTUAL_ITEM_NVWASHI = 65504;
inline constexpr int VIRTUAL_ITEM_XIANHUN = 65505;
inline constexpr int VIRTUAL_ITEM_YUANLI = 65506;
// The layer of the two end-game prompts (the back key's and the login agreement's): above every
// window and the guide arrows.
inline constexpr int ZORDER_ENDGAME = 10000;
// System effects over every window (the login banner), below the end-game prompts.
inline constexpr int ZORDER_SYSTEM_EFFECT = 9000;
// System hints over every window and the guide (the tournament's wait overlay, the upgrade
// results' effects), above the system effects and below the end-game prompts.
inline constexpr int ZORDER_SYSTEM_HINT = 9500;

// The cells of an eleven-piece worn grid (the golden body's and the beast soul's), one per base
// piece.
inline constexpr int MAX_NORMAL_EQUIP_PART = 11;

// The top of the windows' layers: the new-item popups stand here while no guide runs.
inline constexpr int PANEL_MAX_ZORDER = 7000;
// The guide arrows' layer, above every window; screen effects lie just below it.
inline constexpr int ZORDER_GUIDE = 8000;
// Screen-wide effects that play over the HUD (z-order -2) and under every window (0 and up),
// the recharge windows among them: the festival fireworks.
inline constexpr int ZORDER_RECHARGE_UNDER = -1;
// A chat text of this many bytes or more is refused before it is formatted: well above the
// 60 units the edit box keeps (a unit is up to 3 bytes, a face or item token some 20).
inline constexpr size_t MAX_CHAT_MSG_LEN = 512;
// The font of texts created from now on (the colour-test window switches it).
extern std::string FONT;  // common_struct.cpp: no start code in each includer
}  // namespace COMMON_CONSTS

struct AttributeRecord {
  int64_t gong_ji = 0;           // attack
  int64_t fang_yu = 0;           // defence
  int64_t max_hp = 0;
  int64_t ming_zhong = 0;        // hit
  int64_t shan_bi = 0;           // dodge
  int64_t bao_ji = 0;            // critical strike
  int64_t jian_ren = 0;          // toughness
  int64_t fujia_shanghai = 0;    // extra damage
  int64_t dikang_shanghai = 0;   // damage resistance
  int64_t move_speed = 0;
  FIELDS(gong_ji, fang_yu, max_hp, ming_zhong, shan_bi, bao_ji, jian_ren, fujia_shanghai, dikang_shanghai,
         move_speed)
};

struct ItemParamRecord {
  int quality = 0;
  int strengthen_level = 0;
  int star_level = 0;
  int shen_level = 0;
  int fuling_level = 0;  // spirit-attachment level
  int fumo_id = 0;       // enchantment id
  int has_lucky = 0;     // 0 or 1
  FIELDS(quality, strengthen_level, star_level, shen_level, fuling_level, fumo_id, has_lucky)
};

// One bag, storage or worn item. `index` (the server slot) is absent on a record made here: it
// occupies no slot until a caller gives it one.
struct ItemRecord {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int64_t series = 0;  // item instance id; 0 is no instance
  int quality = 0;
  int strengthen_level = 0;
  int star = 0;
  int64_t durability = 0;
  // Unset on a record that does not carry it (a record made here); on fly-heaven equipment it
  // holds the spirit level, where an unset field differs from a level of 0.
  std::optional<int64_t> durability_max;
  int hand_pos = 0;
  // Packed attributes: type in bits 0-7, sign in bits 8-15, value from bit 16.
  int64_t smith_1 = 0;
  int64_t smith_2 = 0;
  int64_t smith_3 = 0;
  int64_t smith_4 = 0;
  int64_t smith_5 = 0;
  int smith_count = 0;
  int64_t lucky_value = 0;
  int64_t use_time = 0;
  int64_t expJadeValue = 0;
  int btStoreClass = 0;
  int64_t deport_id = 0;
  int64_t neicun_param = 0;
  int64_t sharp = 0;
  std::optional<int> index;
  // The stone holes of an equipment (the stone panel's): bits 0-6 the stone's index in its kind.
  int slot_1 = 0;
  int slot_2 = 0;
  int slot_3 = 0;
  int slot_4 = 0;
  int slot_5 = 0;
  FIELDS(item_id, num, is_bind, series, quality, strengthen_level, star, durability, durability_max, hand_pos,
         smith_1, smith_2, smith_3, smith_4, smith_5, smith_count, lucky_value, use_time, expJadeValue,
         btStoreClass, deport_id, neicun_param, sharp, index, slot_1, slot_2, slot_3, slot_4, slot_5)
};

// The item config record (ItemConfigRecord) is the item table's row type.

namespace CommonStruct {

AttributeRecord Attribute();
ItemParamRecord ItemParamData();
ItemRecord ItemDataWrapper();
ItemConfigRecord ItemConfig();

// An item record standing for `num` of a virtual item.
ItemRecord CoinDataWrapper(int64_t num = 0);
ItemRecord BindGoldDataWrapper(int64_t num = 0);
ItemRecord ExpDataWrapper(int64_t num = 0);
ItemRecord NvWaShiDataWrapper(int64_t num = 0);
ItemRecord XianHunDataWrapper(int64_t num = 0);
ItemRecord YuanLiDataWrapper(int64_t num = 0);

}  // namespace CommonStruct

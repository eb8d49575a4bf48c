/*
 * Makes default records by value-initialising their types, and item records for an amount of one
 * virtual id through a local helper that the amount wrappers share.
 */
#include "game/common/common_struct.h"

std::string COMMON_CONSTS::FONT = "res/fonts/simhei.ttf";

namespace CommonStruct {

namespace {
// Only the id and the amount are set, so `index` and `durability_max` stay unset instead of
// becoming 0; `num` is taken unchecked.
ItemRecord VirtualItem(int item_id, int64_t num) {
  ItemRecord rec;
  rec.item_id = item_id;
  rec.num = num;
  return rec;
}
}  // namespace

AttributeRecord Attribute() { return {}; }
ItemParamRecord ItemParamData() { return {}; }
ItemRecord ItemDataWrapper() { return {}; }
ItemConfigRecord ItemConfig() { return {}; }

ItemRecord CoinDataWrapper(int64_t num) { return VirtualItem(COMMON_CONSTS::VIRTUAL_ITEM_BIND_COIN, num); }
ItemRecord BindGoldDataWrapper(int64_t num) { return VirtualItem(COMMON_CONSTS::VIRTUAL_ITEM_BINDGOL, num); }
ItemRecord ExpDataWrapper(int64_t num) { return VirtualItem(COMMON_CONSTS::VIRTUAL_ITEM_EXP, num); }
ItemRecord NvWaShiDataWrapper(int64_t num) { return VirtualItem(COMMON_CONSTS::VIRTUAL_ITEM_NVWASHI, num); }
ItemRecord XianHunDataWrapper(int64_t num) { return VirtualItem(COMMON_CONSTS::VIRTUAL_ITEM_XIANHUN, num); }
ItemRecord YuanLiDataWrapper(int64_t num) { return VirtualItem(COMMON_CONSTS::VIRTUAL_ITEM_YUANLI, num); }

}  // namespace CommonStruct

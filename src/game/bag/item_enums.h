#pragma once
// The bag model's own vocabulary: change kinds, reasons of an addition, the bag lists, the key
// index members and the smaller tables. The item types, use conditions and money kinds are the
// item table's (config/tables/item_config.h); ItemData names all of them as its members.
#include <array>

#include "config/tables/item_config.h"

struct ITEM_CHANGE_TYPE {
  enum : int { ADD = 1, DEL = 2, CHANGE = 3, LIST = 4 };
};

// Why an item was added to the bag (there is no 6).
struct ItemGetType {
  enum : int {
    OtherGetItem = 0,
    ScenePickup = 1,
    DepotTakeOut = 2,
    DealGetItem = 3,
    TakeOnItem = 4,
    TakeOffItem = 5,
    AwardItem = 7,
    SplitItem = 8,
    BrokedownItem = 9,
    ForgingItem = 10,
  };
};

struct Bag_Type {
  enum : int { All = 1, Equip = 2, Other = 3 };
};

struct GridKeyData {
  enum : int { IdNum = 1, IdData = 2, Count = 3 };
};

struct ItemSpecialType {
  enum : int { ChangeNameCard = 1, ExpBead = 2, TeteportStone = 3, GiftPacket = 4 };
};

struct Fall_Priority_Type {
  enum : int { Equip = 1, Item = 2, other = 3, max = 255 };
};

struct QuickBuyType {
  enum : int { IdentifyTreasure = 1 };
};

namespace GameEnum {
// Big types of the items: which generated item table a row belongs to.
inline constexpr int ITEM_BIGTYPE_EQUIPMENT = 1;
inline constexpr int ITEM_BIGTYPE_EXPENSE = 2;
inline constexpr int ITEM_BIGTYPE_GIF = 3;
inline constexpr int ITEM_BIGTYPE_OTHER = 4;
inline constexpr int ITEM_BIGTYPE_VIRTUAL = 5;
// Equipment sub-types of the equipment type names.
inline constexpr int EQUIP_TYPE_TOUKUI = 1;
inline constexpr int EQUIP_TYPE_YIFU = 2;
inline constexpr int EQUIP_TYPE_YAODAI = 3;
inline constexpr int EQUIP_TYPE_HUTUI = 4;
inline constexpr int EQUIP_TYPE_XIEZI = 5;
inline constexpr int EQUIP_TYPE_HUSHOU = 6;
inline constexpr int EQUIP_TYPE_XIANGLIAN = 7;
inline constexpr int EQUIP_TYPE_WUQI = 8;
inline constexpr int EQUIP_TYPE_JIEZHI = 9;
}  // namespace GameEnum

// Item types a drop never picks up by itself: none.
inline constexpr std::array<int, 0> NoPuckUpEquip{};

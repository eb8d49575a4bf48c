#pragma once
// RoleRuleData: what the equipment rule tips show (the strengthen, gem and suit steps), and the
// suit rules the suit screens read from the one suit table (SuitConfig).
//
// No rule table is read for the tips yet: every step reads as 0 and every step record as empty,
// which the tips window draws as an empty tip.
//
// Suit rules (GetSuitAttrConfig, IsSuitEquip, GetSuitPosCount) answer from the SuitConfig rows
// of one suit type, in table order. In a suit record's attributes `job` is the number of active
// pieces the attribute needs, not a profession. The active state of a suit is keyed by piece
// position (from 1, the order of the row's `items`): piece k counts (value 1) when the worn list
// holds its item id in one of the positions asked for. That is our rule; the item id and the
// flag GetSuitPosCount takes do not change it.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "config/server/suit_tables.h"
#include "game/guan_wei/guan_wei_data.h"
#include "runtime/view/view_value.h"

namespace RoleRuleData {
inline int GetQiangHuaTipsLevel() { return 0; }
inline int GetALLGemNum(int /*level*/) { return 0; }
inline ViewValue GetData(int /*level*/) { return ViewValue::EmptyTable(); }
inline int GetSuitNum(int /*level*/) { return 0; }
inline ViewValue GetSuitData(int /*level*/) { return ViewValue::EmptyTable(); }
// Rows of the suit table (none loaded: 0).
inline int SuitCount() { return 0; }

// The active state of a suit: piece position -> 1 for each piece that counts.
using SuitActiveState = std::map<int, int>;

// The suit records of the suit type in table order; empty before the table loads.
std::vector<SuitRow> GetSuitAttrConfig(int suit_type);
// The suit record of the suit type that lists the item among its pieces (the first in table
// order); nothing for an item of no such suit.
std::optional<SuitRow> GetSuitAttr(int suit_type, int32_t item_id);
// Whether the item is a piece of any suit of the suit type.
bool IsSuitEquip(int suit_type, int32_t item_id);
// The active state of `suit` over the worn positions in `pos_range` (first, last, inclusive).
// A suit without pieces has an empty state.
SuitActiveState GetSuitPosCount(int suit_type, std::pair<int, int> pos_range, int32_t item_id, bool is_body,
                                const std::map<int, SiShengEquip>& worn, const SuitRow& suit);
}  // namespace RoleRuleData

#pragma once
// The compose share of EquipmentData: the recipe trees by tab, their depth-first node lists,
// the per-node makeability flags, the better-product counts, the reminder counts the
// refinement controller stores, and the two item maps. Only EquipmentData's own sources read it.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "config/server/compose_tables.h"

struct ShowComposeRow;

struct EquipmentComposeState {
  std::map<int, std::vector<ComposeNode>> accordionInfo;          // tab -> tree, as last built
  std::map<int, std::vector<const ComposeNode*>> item_list;       // tab -> nodes by number (from 1)
  std::map<int, std::map<int, int>> compose_remind_index;         // tab -> node number -> 0/1
  std::map<int, int> equipment_num_list;                          // tab -> makeable better products
  std::map<int, int> tComposeUpNum;                               // tab -> stored reminder count
  std::optional<std::map<int32_t, std::vector<int32_t>>> checkItemConsumeListen;  // item -> tabs
};

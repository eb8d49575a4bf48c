#pragma once
// The item source table CommonRoadConfig (module config_common_road): per road id the list of
// ways to obtain an item, and under "showItemIDList" the item shown at the top of each road
// (one item id, or a list chosen by an item index or by the main role's profession).
#include <cstdint>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "base/fields.h"

// What a way's go link does; a row with another value shows no go link.
inline constexpr const char* kCommonRoadClickTypes[] = {"OpenView", "ClickNpc",     "BuyItem",    "FuBen",
                                                        "JumpToTask", "RecoveryView", "EvenyDayExp"};
bool IsCommonRoadClickType(const std::string& click_type);

struct CommonRoadRow {
  std::string name;
  std::optional<std::string> clickType;
  std::string clickView;
  std::optional<std::string> clickParam;  // numbers are kept as their text
  std::optional<std::string> viewParam;
  std::optional<int32_t> flag;
  int32_t buyItemId = 0;
  int32_t changeTab = 0;
  std::optional<std::string> cond;  // "jinyan_count" or "gongxun_count"
  FIELDS(name, clickType, clickView, clickParam, viewParam, flag, buyItemId, changeTab, cond)
};

// One item id, or a list of them.
using CommonRoadShowItem = std::variant<int32_t, std::vector<int32_t>>;

struct CommonRoadTable {
  std::unordered_map<int32_t, std::vector<CommonRoadRow>> roads;
  std::unordered_map<int32_t, CommonRoadShowItem> showItemIDList;
};

// The road's rows; an empty list for a road without rows.
const std::vector<CommonRoadRow>& CommonRoadRows(const CommonRoadTable& t, int32_t road_id);

inline constexpr const char* kCommonRoadModule = "scripts/config/config_common_road";
class ModuleRegistry;
void RegisterCommonRoadTable(ModuleRegistry& registry);
// The loaded table through the module registry; null when it cannot be had.
std::shared_ptr<const CommonRoadTable> GetCommonRoadConfig();

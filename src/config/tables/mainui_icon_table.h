#pragma once
// The HUD icon rows `FunIconCfgList` and the small tables the HUD lays them out with (module
// config_mainui_icon). The HUD builds one icon per row; this file holds the rows, the reading of
// their areas, and the contract that every row must keep (checked on the shipped table).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

// One icon row. `view_name`, `view_index` and the reminder groups are member names of ViewName,
// TabIndex and RemindGroupName. `create_func` names the hook the HUD calls with the new icon;
// `parent` is the `view_name` of the row under whose icon this one shows.
struct FunIconCfg {
  std::string res;   // image "icon_" + res; a text, so "06" stays "06"
  std::string area;  // "top1".."top4", "btnGroup<n>", or another row's view_name (pop-up member)
  std::optional<int32_t> line;  // "top2" only, 1..5, default 1
  std::string view_name;
  std::optional<std::string> view_index;
  std::optional<std::string> remind_group;
  std::optional<std::string> remind_group2;
  std::optional<std::string> create_func;
  bool special = false;  // no bar icon; Activity and Liveness feed the HUD's own icons
  bool remind = false;   // a "top3" icon plays effect 25 from the start
  std::optional<std::string> parent;
  std::string name;  // the window's short name, which the icon's picture carries
  FIELDS(res, area, line, view_name, view_index, remind_group, remind_group2, create_func, special,
         remind, parent, name)
};

struct MainViewTop1Info {
  int32_t lineWidth = 0;
  int32_t lineHeight = 0;
  int32_t line = 1;  // icons per column
  int32_t Top1ShowOffsetX = 0;
  int32_t Top1ShowOffsetY = 0;
  FIELDS(lineWidth, lineHeight, line, Top1ShowOffsetX, Top1ShowOffsetY)
};

struct MainViewTop2Info {
  int32_t lineWidth = 0;
  int32_t lineHeight = 0;
  int32_t Top2ShowOffsetX = 0;  // extra left shift while the boss button shows
  FIELDS(lineWidth, lineHeight, Top2ShowOffsetX)
};

struct MainViewAreaInfoCfg {
  MainViewTop1Info top1;
  MainViewTop2Info top2;
  FIELDS(top1, top2)
};

struct GiftTipRemindCfg {
  std::string name;  // button text
  std::string ViewName;
  std::string TabIndex;
  bool need_flush = false;
  int32_t selectIndex = 0;  // flushed under "select_index" when need_flush is set
  FIELDS(name, ViewName, TabIndex, need_flush, selectIndex)
};

// A reminder view of the chat bar's reminder-group popup, by remind name: the popup button
// `btn` (one button per value) titled `name` opens `openView` at tab `index`.
struct RemindViewRow {
  int32_t btn = 0;
  std::string name;
  std::string openView;
  int32_t index = 0;
  FIELDS(btn, name, openView, index)
};

struct MainuiIconConfig {
  std::vector<FunIconCfg> FunIconCfgList;
  MainViewAreaInfoCfg MainViewAreaInfo;
  KeyedRows<std::string, int32_t> MainUiIconOrder;
  std::vector<std::string> MainViewTop2AreaHideShowList;
  std::vector<std::string> MainViewTop2AreaOnlyHideShowList;
  KeyedRows<std::string, GiftTipRemindCfg> GetGiftTipRemind;
  KeyedRows<std::string, int32_t> MainuiViewHideType;  // All 0, OnlyTask 1
  KeyedRows<std::string, RemindViewRow> RemindView;
  FIELDS(FunIconCfgList, MainViewAreaInfo, MainUiIconOrder, MainViewTop2AreaHideShowList,
         MainViewTop2AreaOnlyHideShowList, GetGiftTipRemind, MainuiViewHideType, RemindView)
};

enum class IconAreaKind { Top1, Top2, Top3, Top4, BtnGroup, PopupMember, Unknown };

struct IconArea {
  IconAreaKind kind = IconAreaKind::Unknown;
  int32_t group = 0;       // BtnGroup: the digit
  std::string owner;       // PopupMember: the view_name of the group's icon
};

// Reads a row's `area` against the rows' view names; "btnGroup" needs exactly one digit after it.
IconArea ReadIconArea(const MainuiIconConfig& cfg, std::string_view area);
// The line a row takes: its `line` for "top2" rows (1 when absent), 1 elsewhere, where it is ignored.
int32_t IconLine(const FunIconCfg& row);
// Icon sizes by area: top2 60x60, top3 40x40; 0 means the icon's default size.
int32_t IconSize(IconAreaKind kind);
// The row that another feature finds by `res`: only bar icons of "top1", "top2" and "top3".
const FunIconCfg* FindIconRowByRes(const MainuiIconConfig& cfg, std::string_view res);
// The row whose icon shows `group`: icons register for their remind_group and remind_group2 in
// row order, so when rows share a group the last one holds it. Null when no bar icon names it.
const FunIconCfg* RemindGroupIconRow(const MainuiIconConfig& cfg, std::string_view group);
// The reminder names of every "top1" row's remind_group, in row order without repeats: the
// group FuncControl that marks the button unfolding the function grid.
std::vector<std::string> FuncControlRemindNames(const MainuiIconConfig& cfg);
// Sort order of "top2" icons: greater MainUiIconOrder first, listed before unlisted.
bool Top2IconBefore(const MainuiIconConfig& cfg, std::string_view a, std::string_view b);

// Every break of the row contract, one text each; empty when the rows keep it.
std::vector<std::string> CheckIconRows(const MainuiIconConfig& cfg);

class ModuleRegistry;
// Registers the loader of the main HUD icon table with the module registry.
void RegisterMainuiIconTable(ModuleRegistry& registry);

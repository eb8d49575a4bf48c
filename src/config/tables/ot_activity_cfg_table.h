#pragma once
// The operation activities' page configuration as shipped (module CommonOTActivityCfg, ours),
// before its keys are resolved: per host view its images, its open-day windows and its tab rows,
// and the multi-draw kinds. A tab row names its act type and its config list by their keys in the
// host view's server table and its open test by name; the operation model resolves them against
// the server tables and its page kinds when it first reads the table
// (game/common_ot_activity/ot_page_cfg.h), and refuses the table when one does not resolve.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/fields.h"
#include "config/core/keyed_rows.h"

namespace table_path {
inline constexpr std::string_view kCommonOTActivityCfg = "scripts/config/common_ot_activity/CommonOTActivityCfg";
}  // namespace table_path

// A layout row of a window: layout table, layout index, the tabs it shows (0: all).
struct OtLayoutRowCfg {
  std::string name;
  int32_t index = 0;
  std::vector<int32_t> tabs;
  FIELDS(name, index, tabs)
};

struct OtTabRowCfg {
  int32_t viewID = 0;                  // the page kind id
  std::optional<std::string> actType;  // an act-type key of the view's server table
  std::optional<std::string> act_cfg;  // a list key of it ("list.member" for a member)
  std::string ui_cfg;                  // the page's layout table
  int32_t ui_cfg_id = 0;               // its entry there
  std::optional<int32_t> tabIndex;     // the tab whose day window gates the red dot
  std::optional<std::string> remindName;
  std::optional<int32_t> topBgID;      // absent: 1; 0: no top bar
  std::optional<std::string> isOpenFunc;
  std::optional<int32_t> spActType;
  std::optional<int32_t> showType;
  FIELDS(viewID, actType, act_cfg, ui_cfg, ui_cfg_id, tabIndex, remindName, topBgID, isOpenFunc, spActType, showType)
};

struct OtViewCfgRow {
  std::vector<std::string> res_cfg;
  std::vector<std::string> TabGrop;
  std::string titleImg;
  std::optional<OtLayoutRowCfg> spBg;
  std::optional<OtLayoutRowCfg> spBg2;
  // The open-day pairs (first day, last day) at positions 2k-1 and 2k: a flat list, a list per
  // gear, or a list of the view's server table named "<table>.<list>". At most one of the three.
  std::optional<std::vector<int32_t>> SubActOpenDay;
  std::optional<std::unordered_map<int32_t, std::vector<int32_t>>> SubActOpenDayByGear;
  std::optional<std::string> SubActOpenDayFrom;
  std::vector<OtTabRowCfg> ui_cfg;  // row i is tab i
  FIELDS(res_cfg, TabGrop, titleImg, spBg, spBg2, SubActOpenDay, SubActOpenDayByGear, SubActOpenDayFrom, ui_cfg)
};

struct OtMultiDrawCfg {
  std::string viewName;
  std::string actType;  // an act-type key of the view's server table
  std::string cfg;      // a list key of it: the draw's reward rows
  std::optional<std::string> res1;
  std::optional<std::string> res10;
  FIELDS(viewName, actType, cfg, res1, res10)
};

struct CommonOTActivityCfgTable {
  KeyedRows<std::string, OtViewCfgRow> OT_View_cfg;
  KeyedRows<int32_t, OtMultiDrawCfg> TurntablemMultiTempAct;
  FIELDS(OT_View_cfg, TurntablemMultiTempAct)
};

class ModuleRegistry;
void RegisterCommonOTActivityCfgTable(ModuleRegistry& registry);

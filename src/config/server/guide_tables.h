#pragma once
// The tutorial guides (returned-table module guide/FunctionGuide): one row per guide with its
// trigger, its ordered steps and what happens at its end. Read only through GuideData.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "config/core/loose_number.h"

class ModuleRegistry;

namespace server_path {
inline constexpr std::string_view kFunctionGuide = "guide/FunctionGuide";
}  // namespace server_path

// The window a step opens after its click: the window name, its tab and the opener's
// parameter.
struct GuideOpenParam {
  std::string view_name;
  std::optional<int32_t> index;
  std::optional<std::string> param;
  FIELDS(view_name, index, param)
};

// One highlighted widget.
struct FunctionGuideStepCfg {
  std::string view_name;                  // the window that holds the target
  std::string node_name;                  // resolved by that window's node lookup
  std::optional<std::string> op_param;    // extra argument of the node lookup
  std::optional<std::string> widget;      // the target is an item of this list of the window
  std::optional<int32_t> widget_param;    // which item (for the HUD's task list, a task id)
  std::optional<double> delay_time;       // seconds before the step is shown
  std::optional<double> CanWaitTime;      // seconds after it is found during which clicks are refused
  std::optional<std::string> CanWaitTimeText;
  NumberOrNumericText<double> isAuto;     // seconds until the step clicks itself; 0 or none: never
  std::optional<int32_t> saveGuideId;     // written to the server when the step is clicked
  std::optional<GuideOpenParam> param;    // window opened after the click
  bool is_modal = false;
  bool is_jump = false;
  std::optional<std::string> jump_pos;    // "right" (default) or another side
  std::optional<std::string> arrow;       // "up", "down", "left"; anything else points right
  std::optional<std::string> arrow_text;  // rich text of the arrow's bubble
  FIELDS(view_name, node_name, op_param, widget, widget_param, delay_time, CanWaitTime, CanWaitTimeText, isAuto,
         saveGuideId, param, is_modal, is_jump, jump_pos, arrow, arrow_text)
};

struct FunctionGuideCfg {
  int32_t id = 0;
  int32_t trigger_type = 0;               // FuncGuideTriggerType
  int32_t trigger_param = 0;              // a level or a task id
  std::optional<std::string> needOpenView;
  std::vector<FunctionGuideStepCfg> step_list;
  std::optional<int32_t> NextGuide;
  std::optional<int32_t> guideModel;      // GuideMolelType; none: Sequence
  bool EndShowTask = false;
  std::optional<int32_t> guideEndFunc;    // 1 or 2
  std::optional<int32_t> start_state;     // StartGuideType
  FIELDS(id, trigger_type, trigger_param, needOpenView, step_list, NextGuide, guideModel, EndShowTask, guideEndFunc,
         start_state)
};

// The module is the list of rows, in the order the export writes them.
using FunctionGuideConfig = std::vector<FunctionGuideCfg>;

void RegisterGuideTables(ModuleRegistry& registry);

#pragma once
// RoleRuleData: what the equipment rule tips show (the strengthen, gem and suit steps). No rule
// table is read yet: every step reads as 0 and every step record as empty, which the tips window
// draws as an empty tip.
#include "runtime/view/view_value.h"

namespace RoleRuleData {
inline int GetQiangHuaTipsLevel() { return 0; }
inline int GetALLGemNum(int /*level*/) { return 0; }
inline ViewValue GetData(int /*level*/) { return ViewValue::EmptyTable(); }
inline int GetSuitNum(int /*level*/) { return 0; }
inline ViewValue GetSuitData(int /*level*/) { return ViewValue::EmptyTable(); }
// Rows of the suit table (none loaded: 0).
inline int SuitCount() { return 0; }
}  // namespace RoleRuleData

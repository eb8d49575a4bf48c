#pragma once
// The baby windows' names and the baby raising window's tabs, by which the festival's baby
// achievement tasks open the window a task is done in. They belong with the other names of
// view_def.h; they stand apart so that adding them does not rebuild every feature.
namespace ViewName {
inline constexpr const char* RaiseBabyView = "RaiseBabyView";
inline constexpr const char* BabyHunterView = "BabyHunterView";
inline constexpr const char* BabyHobbyView = "BabyHobbyView";
inline constexpr const char* BabyTaskView = "BabyTaskView";
}  // namespace ViewName

namespace TabIndex {
inline constexpr int baby_info_view = 1;
inline constexpr int baby_adventure = 2;
inline constexpr int baby_activity = 3;
}  // namespace TabIndex

#pragma once
// The notifications GuildCtrl's message handlers send after writing the model
// (guild_ctrl_msg_members.cpp, guild_ctrl_msg_activity.cpp).
#include <string>
#include <vector>

#include "game/common/view_def.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"

namespace guild_msg_notify {

// One flush of the guild window for these tabs, key "all".
inline void FlushTabs(const std::vector<int>& tabs) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Guild, tabs);
}
inline void FlushKey(int index, const std::string& key, const ViewValue& value = ViewValue::List({"all"})) {
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Guild, index, key, value);
}
inline void Recount(const char* remind_name) {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(remind_name);
}

}  // namespace guild_msg_notify

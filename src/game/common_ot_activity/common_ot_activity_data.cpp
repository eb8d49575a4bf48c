#include "game/common_ot_activity/common_ot_activity_data.h"

#include "base/text.h"
#include "config/core/config_manager.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "game/common/view_def.h"
#include "runtime/models/role_data.h"

CommonOTActivityData::CommonOTActivityData() {
  for (int i = 28; i <= 35; ++i) {
    fun_open_checks_.emplace_back(Str("CommonNewActivityView", i), std::vector<std::string>{},
                                  [this](const std::string& name, std::optional<int>) {
                                    return CanShowResult{IsOpen(name), ""};
                                  });
  }
  // The fireworks window is the festival window 34 and always says when it opens.
  fun_open_checks_.emplace_back(ViewName::BrightFireworkView, std::vector<std::string>{},
                                [this](const std::string&, std::optional<int>) {
                                  return CanShowResult{IsOpen(ViewName::CommonNewActivityView34),
                                                       "春节期间开启活动，敬请期待!"};
                                });
}

bool CommonOTActivityData::OpenByState(const std::string& view_name) const {
  auto it = open_state.find(view_name);
  if (it == open_state.end() || it->second != 1) return false;
  if (!ConfigManager::Instance) return true;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunOpen).As<FunOpenTable>();
  if (!table) return true;
  auto row = table->funopen_list.find(view_name);
  if (row == table->funopen_list.end()) return true;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  return level >= row->second.trigger_param;
}

bool CommonOTActivityData::IsOpen(const std::string& view_name) const {
  if (view_name == ViewName::CommonNewActivityView32)
    return OpenByState(view_name) || login_reward_unclaimed || celebration_gift_unclaimed;
  return OpenByState(view_name);
}

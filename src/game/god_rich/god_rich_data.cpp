#include "game/god_rich/god_rich_data.h"

#include <algorithm>

#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/function_icon_flag.h"
#include "game/god_rich/break_shield_gift_data.h"
#include "game/god_rich/kf_must_buy_data.h"
#include "game/login/agent_adapter.h"
#include "platform/device/platform_adapter.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/other_data.h"
#include "runtime/view/view_manager.h"

bool GodRichData::IsOpen() const {
  if (!ChargeFirstCtrl::Instance || ChargeFirstCtrl::Instance->GetData().GetChargeFlags() == 0) return false;
  return std::any_of(gift_types.begin(), gift_types.end(), [this](int type) {
    auto it = gift_bought.find(type);
    return it != gift_bought.end() && (it->second & 1) == 0;
  });
}

std::pair<int, bool> BreakShieldGiftData::GetCurChargeState() const {
  for (size_t i = 0; i < stage_bought.size(); ++i)
    if (!stage_bought[i]) return {static_cast<int>(i) + 1, true};
  return {1, false};
}

bool BreakShieldGiftData::IsOpen() const {
  if (!GetCurChargeState().second || cur_stage > static_cast<int>(stage_bought.size())) return false;
  if (IsFunctionIconOpen(FunctionIconFlag::BreakShield)) return true;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  return level >= limit_level && open_day >= limit_open_day;
}

std::string KFMustBuyData::OpenFlagKey() {
  const AgentAdapter& agent = AgentAdapter::Get();
  const std::string plat = agent.GetPlatName ? agent.GetPlatName() : "";
  const int64_t id = GameVoManager::Instance ? GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::ENTITY_ID] : 0;
  return plat + "gmmust_open_flag" + std::to_string(id);
}

bool KFMustBuyData::IsOpen() {
  if (!IsFunctionIconOpen(FunctionIconFlag::GmGift)) return false;
  ShareValue flag = PlatformAdapter::GetShareValueByKey(OpenFlagKey());
  const int64_t* set = std::get_if<int64_t>(&flag);
  if ((!set || *set != 1) && ViewManager::Instance) ViewManager::Instance->Open(ViewName::MustBuyTipView);
  return std::any_of(gift_bought.begin(), gift_bought.end(), [](bool b) { return !b; });
}

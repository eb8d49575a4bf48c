/*
 * Keeps the claim of the full-package reward as a share value per role and derives the feature's
 * gate from it. The constructor registers CheckCompPackFunOpen as the gate; that check reads the
 * claim back through the singleton, so SaveGetAward also shuts the gate. Building the award cells
 * needs none of this state.
 */
#include "game/comp_pack/comp_pack_data.h"

#include "base/log.h"
#include "game/common/view_def.h"
#include "game/comp_pack/comp_pack_manager.h"
#include "game/login/agent_adapter.h"
#include "platform/device/platform_adapter.h"
#include "runtime/models/game_vo_manager.h"

CompPackData::CompPackData() : Singleton(this, "[CompPackData] attempt to create singleton twice!") {
  fun_open_check_ = FunOpenCheck(ViewName::CompPack, [] { return CheckCompPackFunOpen(); });
}

CompPackData::~CompPackData() = default;

std::optional<std::string> CompPackData::AwardKey() {
  if (!GameVoManager::Instance) return std::nullopt;
  int64_t id = GameVoManager::Instance->GetMainRoleVo()[OBJ_ATTR::ENTITY_ID];
  // An id of 0 counts as no role; role 1234 gives "CompPackGetAward1234".
  if (id == 0) return std::nullopt;
  return "CompPackGetAward" + std::to_string(id);
}

bool CompPackData::IsGetAward() const {
  auto key = AwardKey();
  if (!key) return false;
  ShareValue v = PlatformAdapter::GetShareValueByKey(*key);
  // A value of another type reads as unclaimed.
  if (const auto* i = std::get_if<int64_t>(&v)) return *i == 1;
  return false;
}

void CompPackData::SaveGetAward() {
  if (auto key = AwardKey()) PlatformAdapter::SaveShareValue(*key, 1);
}

bool CheckCompPackFunOpen() {
  bool platform = IS_ANDROID || (IS_USER_BASE_PACK && IS_IOS_OR_ANDROID);
  return platform && !(CompPackData::Instance && CompPackData::Instance->IsGetAward());
}

std::vector<CompPackAwardItem> CompPackAwardList(const std::vector<CompPackAwardRow>& rows) {
  std::vector<CompPackAwardItem> out;
  for (const CompPackAwardRow& r : rows) out.push_back(CompPackAwardItem{1, r.id, r.bind});
  return out;
}

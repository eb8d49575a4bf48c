#include "game/bag/item_data.h"

#include "base/log.h"
#include "game/common/item_num_hook.h"
#include "game/common/money_type.h"
#include "runtime/models/role_data.h"

namespace {

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
int64_t OtherAttr(OTHER_OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetOtherAttr(key) : 0; }

int64_t CurrencyAmount(int award_type) {
  switch (award_type) {
    case tagAwardType::qatMoney: return Attr(OBJ_ATTR::ACTOR_COIN);
    case tagAwardType::qatYuanbao: return Attr(OBJ_ATTR::ACTOR_GOLD);
    case tagAwardType::qatOfficialPostValue: return OtherAttr(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE);
    case tagAwardType::qatActivityScore: return OtherAttr(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE);
    case tagAwardType::qatGuildContribution: return Attr(OBJ_ATTR::ACTOR_GUILD_CON);
    case tagAwardType::qatBabyPracticeVal: return OtherAttr(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE);
    case tagAwardType::qatBabySkillPoint: return OtherAttr(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE);
    case tagAwardType::qatDmkjJifen: return Attr(OBJ_ATTR::ACTOR_AUTH_SCORE);
    case tagAwardType::qatHonorPoint: return Attr(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE);
    case tagAwardType::qatElementFire: return OtherAttr(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE);
    default: return 0;
  }
}

}  // namespace

ItemData::ItemData() : Singleton(this, "[ItemData] Attemp to create a singleton twice !") {
  SetItemNumInBagHook([](int item_id, std::optional<int> bind_type) {
    return Instance ? Instance->GetItemNumInBagById(item_id, bind_type) : 0;
  });
}

ItemData::~ItemData() { SetItemNumInBagHook(nullptr); }

int64_t ItemData::GetItemNumInBagById(int item_id, std::optional<int> bind_type) const {
  if (item_id == 0) return bind_type ? CurrencyAmount(*bind_type) : 0;
  auto it = item_num_list_.find(item_id);
  if (it == item_num_list_.end()) return 0;
  if (!bind_type) return it->second.unbound + it->second.bound;
  if (*bind_type == kUnbound) return it->second.unbound;
  if (*bind_type == kBound) return it->second.bound;
  return 0;
}

void ItemData::SetItemNum(int item_id, int bind_type, int64_t num) {
  Counts& c = item_num_list_[item_id];
  (bind_type == kBound ? c.bound : c.unbound) = num;
}

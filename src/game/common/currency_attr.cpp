/*
 * Maps an award kind to its role attribute with a plain switch, giving nothing for a kind it does
 * not list, so callers must test the result before using the key.
 */
#include "game/common/currency_attr.h"

#include "config/server/server_rows.h"

std::optional<MoneyAttrKey> CurrencyAttrOf(int32_t award_type) {
  // The cast drops the enum's type, so the flag has to go with the key: {false, 5} and {true, 5}
  // compare unequal.
  auto obj = [](OBJ_ATTR k) { return MoneyAttrKey{false, static_cast<int>(k)}; };
  auto other = [](OTHER_OBJ_ATTR k) { return MoneyAttrKey{true, static_cast<int>(k)}; };
  switch (award_type) {
    case tagAwardType::qatMoney: return obj(OBJ_ATTR::ACTOR_COIN);
    case tagAwardType::qatYuanbao: return obj(OBJ_ATTR::ACTOR_GOLD);
    case tagAwardType::qatOfficialPostValue: return other(OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE);
    case tagAwardType::qatActivityScore: return other(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE);
    case tagAwardType::qatGuildContribution: return obj(OBJ_ATTR::ACTOR_GUILD_CON);
    case tagAwardType::qatBabyPracticeVal: return other(OTHER_OBJ_ATTR::ACTOR_START_PALACE_VALUE);
    case tagAwardType::qatBabySkillPoint: return other(OTHER_OBJ_ATTR::ACTOR_DEMON_VALUE);
    case tagAwardType::qatDmkjJifen: return obj(OBJ_ATTR::ACTOR_AUTH_SCORE);
    case tagAwardType::qatHonorPoint: return obj(OBJ_ATTR::ACTOR_CROSS1V1_SHOP_SCORE);
    case tagAwardType::qatElementFire: return other(OTHER_OBJ_ATTR::ACTOR_WU_DAO_SCORE);
    // Not a default MoneyAttrKey, since {false, 0} would pass for a real OBJ_ATTR key.
    default: return std::nullopt;
  }
}

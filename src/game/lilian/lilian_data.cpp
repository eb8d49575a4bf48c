/*
 * Answers questions about the trial from the values the server messages left here and from the
 * trial's table. Without that table nothing counts as full, fightable or inside the dungeon, and
 * condition texts are empty. CanFight is more than a query: a refusal over equipment grade also
 * opens a window.
 */
#include "game/lilian/lilian_data.h"

#include "base/format.h"
#include "game/common/view_def.h"
#include "game/lilian/equip_guide_view.h"
#include "game/time/time_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"

LilianData::LilianData() : Singleton(this, "[LilianData]:Attempt to create singleton twice!") {}

LilianData::~LilianData() {
  rewardList.clear();
  hangUpTriTime = 0;
}

bool LilianData::IsAccrualFull() const {
  if (starTime <= 0 || !ExperienceConfig) return false;
  // The comparison is strict: an accrual exactly hangUpTime old is not full yet.
  return TimeCtrl::GetServerMiniTime() - static_cast<double>(starTime) > static_cast<double>(ExperienceConfig->hangUpTime);
}

std::pair<int, int> LilianData::DecodeRankStar(int value) {
  if (value <= 0) return {1, 0};
  // Adding 9 rounds up, so 10 stays in rank 1 with 10 stars, while 11 gives 20 / 10 = rank 2 with
  // 1 star.
  const int rank = (value + 9) / 10;
  return {rank, value - (rank - 1) * 10};
}

std::string LilianData::GetConditionStr(int type, int value) {
  const ExperienceCondTip* tip = ExperienceConfig ? ExperienceConfig->CondTip(type) : nullptr;
  if (!tip) return "";
  if (type == 1 || type == 5 || type == 7) return FormatText(tip->text, value);
  if (type == 4) {
    // The value counts wing rows from 1, so 3 reads Levels[2]; a value outside the table gives an
    // empty text.
    const WountsLevelRow* wing =
        Wounts && value >= 1 && static_cast<size_t>(value) <= Wounts->Levels.size() ? &Wounts->Levels[static_cast<size_t>(value) - 1] : nullptr;
    if (!wing || tip->texts.size() < 2) return "";
    return wing->star == 0 ? FormatText(tip->texts[0], wing->wingname) : FormatText(tip->texts[1], wing->wingname, wing->star);
  }
  const auto [rank, star] = DecodeRankStar(value);
  return FormatText(tip->text, rank, star);
}

bool LilianData::CanFight(const ExperienceLayerRow* row) const {
  if (!ExperienceConfig) return false;
  if (!row) row = ExperienceConfig->Layer(cleck_level + 1);
  if (!row) return false;
  if (row->challengeCond.size() >= 2 && row->challengeCond[0] == ExperienceConfig->ChallengeCondType.equipGradeCond) {
    const int need = row->challengeCond[1];
    // Without role data the grade counts as 0, so a need above 0 refuses the challenge and opens
    // the guide.
    const int64_t grade = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::PROP_ACTOR_ALL_EQUIP_GRADE) : 0;
    if (grade < need) {
      EquipPointGuideData::SetNeedEquipPoint(need);
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::EquipGuide);
      return false;
    }
  }
  return true;
}

bool LilianData::IsInLilianFuben(std::optional<int> fuben_id) {
  return fuben_id && ExperienceConfig && ExperienceConfig->fubenId != 0 && *fuben_id == ExperienceConfig->fubenId;
}

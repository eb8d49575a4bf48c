// The tuning values module (scripts/config/config_other).
#include "config/core/config_other.h"

#include <string>

#include "base/log.h"

#include "config/core/config_global.h"
#include "config/core/config_other_read.h"
#include "config/core/module_registry.h"
#include "config/core/table_reader.h"
#include "config/core/vip_boss_fail_icon.h"
#include "runtime/time_service.h"

ConfigOther::ConfigOther() = default;
ConfigOther::ConfigOther(const ConfigOther&) = default;
ConfigOther::ConfigOther(ConfigOther&&) noexcept = default;
ConfigOther& ConfigOther::operator=(const ConfigOther&) = default;
ConfigOther& ConfigOther::operator=(ConfigOther&&) noexcept = default;
ConfigOther::~ConfigOther() = default;
ConfigGlobal::ConfigGlobal() = default;
ConfigGlobal::~ConfigGlobal() = default;

namespace {

// The read form of the tuning values: their members listed for the table reader. The list is
// kept out of config_other.h, so that the files including the tuning values do not each build
// the reflection of some two hundred members.
struct ConfigOtherRead : ConfigOther {
  // Kept apart from Config: only the VIP boss panel reads it (VipBossFailIcon()).
  std::vector<VipBossFailIconRow> VipBossFailIcon;
  FIELDS(DefaultIdleDelay, TaskGuideLevel, AutoTaskLevel, SpecialMainTask, SpecialHandleMainTask, GetGiftTipLV,
         SkillMobDogId, IsSteadyRock, Other, AutoUseItem, CanNotAutoFight, AutoUseItemCommon, MainCitySceneId,
         SCENE_TILE_WIDTH, SCENE_TILE_HEIGHT, MainUIOffDir, ForceHide, StroyScene, MainViewSpHandleSceneId, LeftView,
         NoShowBuffIcon, CRISIS_REMIND_PER, Medicine, ShowComposeLevel, ShowCardMap, ShouldShowTip,
         DailyDayShowEffect, betterGo, TaskSort, TaskTypeSort, TaskTips, TaskToEventCfg, ClientShowTaskCfg,
         NotShowTaskFinishEffect, NoAutoTask, NotCompleteNoAuto, AutoFlyTask, AutoFightScene, GetItemUseItem,
         AchievesHint, ShowPic, LegendRoadFiveOpenDay, LegendRoadFiveShowIdLlis, NeedDeleteBagItem, treasureId, ItemOpenLimit,
         FuBenShield, FuBen_FallItem_Need, fubenOutTip, BossBountyOpenTask, NoAutoShowBountyScene, BossRewardJump,
         RoleSlotOpenCond, FunctionIconLimit, GmMustBuy, GmMustBuyTip, GqygTiem, CrossVillageReward,
         chat_stranger_auto, EquipGetWay, EquipMythCommonRoadCfg, EquipDefaultCellIconList, MonsterPosAndScale,
         MonsterPos, llusionPos, ArtifactPos, EquipAttachSoulEffectId, InnerEffectItemId, CommonEffectPos,
         BreakShieldPos, GodRichPos, ShowFuWenEffectBySuitLv, ActiveMarAppearance, GodWeaponInnerRes,
         GodDressInnerRes, FightAtkImgOffSetXY, FightHPOffSetY, FightMonsterOffSetX, FightMonsterAttackPos,
         AdjustArtAndNumber, ShowIconBarScene, SkillBoolConfig, VipBossFailIcon)
};

std::vector<VipBossFailIconRow>& FailIcons() {
  static std::vector<VipBossFailIconRow> rows;
  return rows;
}

TimeService::Calendar WallClockOf(const config_other::DateTime& t) {
  return {t.year, t.month, t.day, t.hour, t.min, t.sec};
}

void DefineTuning(const std::string&, ConfigOtherRead values) {
  // The festival trailer's period is read as the server's wall clock; one that names no
  // date-time gives no period, said once here rather than at every day change.
  const config_other::Period& trailer = values.GqygTiem;
  if (!TimeService::IsCalendarTime(WallClockOf(trailer.begin_t)) || !TimeService::IsCalendarTime(WallClockOf(trailer.end_t)))
    ErrorLog("[config_other] GqygTiem names a date-time that does not exist (", trailer.begin_t.year, "-",
             trailer.begin_t.month, "-", trailer.begin_t.day, " to ", trailer.end_t.year, "-", trailer.end_t.month, "-",
             trailer.end_t.day, "): the festival trailer has no period");
  FailIcons() = std::move(values.VipBossFailIcon);
  static_cast<ConfigOther&>(Config) = std::move(static_cast<ConfigOther&>(values));
}

}  // namespace

const std::vector<VipBossFailIconRow>& VipBossFailIcon() { return FailIcons(); }
void SetVipBossFailIcon(std::vector<VipBossFailIconRow> rows) { FailIcons() = std::move(rows); }

void RegisterConfigOtherModule(ModuleRegistry& registry) {
  RegisterGlobals<ConfigOtherRead>(registry, "scripts/config/config_other", DefineTuning);
}

// The third share of the controllers, in creation order (see ModulesController::CreateControllers).
#include "app/modules_controller.h"
#include "game/common/module_object.h"

#include "game/guild_team/guild_team_ctrl.h"
#include "game/circles/circles_ctrl.h"
#include "game/spring_festival/spring_festival_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/seven_challenge/seven_challenge_ctrl.h"
#include "game/magic_weapon/magic_weapon_ctrl.h"
#include "game/blood_package/blood_package_ctrl.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/open_service_dis_count_two/open_service_dis_count_two_ctrl.h"
#include "game/golden_body/golden_body_ctrl.h"
#include "game/pets/pets_ctrl.h"
#include "game/collection/collection_ctrl.h"
#include "game/military/military_ctrl.h"
#include "game/military_turntable/military_turntable_ctrl.h"
#include "game/reach_reward/reach_reward_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/turn_table_three/turn_table_three_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/zhan_ling/zhan_ling_ctrl.h"
#include "game/powers_equip/powers_equip_ctrl.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/tian_yu_lords/tian_yu_lords_ctrl.h"
#include "game/panacea/panacea_ctrl.h"
#include "game/vip_free/vip_free_ctrl.h"
#include "game/shenlu/shenlu_ctrl.h"
#include "game/super_lucky_star/super_lucky_star_ctrl.h"
#include "game/artifact/artifact_ctrl.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/defend_sword/defend_sword_ctrl.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "game/xianjian/xianjian_ctrl.h"
#include "game/open_service_treasure/open_service_treasure_ctrl.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/change_profressional/change_profression_ctrl.h"
#include "game/role_show_setting/role_show_setting_ctrl.h"
#include "game/boss/boss_ctrl.h"
#include "game/treasure_store/treasure_store_ctrl.h"
#include "game/guan_wei/guan_wei_ctrl.h"
#include "game/te_jie_five_tao/te_jie_five_tao_ctrl.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/xu_yuan/xu_yuan_ctrl.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "game/lucky_turntable/lucky_turntable_ctrl.h"
#include "game/sw_task/sw_task_ctrl.h"

// Registers forty-eight controllers, one Add call each, passing the controller's class as the
// template argument and its name as text. The body has no branch or loop, so the order of the
// lines is the order of the calls, and moving a line changes which controllers are added before
// it. On each line the text matches the class name letter for letter; the compiler does not
// compare the two, so renaming a class means editing both. The headers above follow the same order
// as the calls, and a new controller needs both an include and a line here.
void ModulesController::CreateControllers3() {
  Add<GuildTeamCtrl>("GuildTeamCtrl");
  Add<CirclesCtrl>("CirclesCtrl");
  Add<SpringFestivalCtrl>("SpringFestivalCtrl");
  Add<CrossKingBattleCtrl>("CrossKingBattleCtrl");
  Add<SevenChallengeCtrl>("SevenChallengeCtrl");
  Add<MagicWeaponCtrl>("MagicWeaponCtrl");
  Add<BloodPackageCtrl>("BloodPackageCtrl");
  Add<FabaoGiftCtrl>("FabaoGiftCtrl");
  Add<FeiShengGiftCtrl>("FeiShengGiftCtrl");
  Add<CommonNewActivityCtrl>("CommonNewActivityCtrl");
  // The capital C in DisCount belongs to the class name and is repeated in the text. Changing it
  // only in the text would still compile, but would register a different name.
  Add<OpenServiceDisCountTwoCtrl>("OpenServiceDisCountTwoCtrl");
  Add<GoldenBodyCtrl>("GoldenBodyCtrl");
  Add<PetsCtrl>("PetsCtrl");
  Add<CollectionCtrl>("CollectionCtrl");
  Add<MilitaryCtrl>("MilitaryCtrl");
  Add<MilitaryTurntableCtrl>("MilitaryTurntableCtrl");
  Add<ReachRewardCtrl>("ReachRewardCtrl");
  Add<LingLongExploreCtrl>("LingLongExploreCtrl");
  Add<TurnTableThreeCtrl>("TurnTableThreeCtrl");
  // This is a class of its own, not a second instance of LingLongExploreCtrl. Its line comes after
  // TurnTableThreeCtrl, so the two similar names are not neighbours in the order.
  Add<LingLongExploreTwoCtrl>("LingLongExploreTwoCtrl");
  Add<ZhanLingCtrl>("ZhanLingCtrl");
  Add<PowersEquipCtrl>("PowersEquipCtrl");
  Add<ExploreRuneCtrl>("ExploreRuneCtrl");
  Add<TianYuLordsCtrl>("TianYuLordsCtrl");
  Add<PanaceaCtrl>("PanaceaCtrl");
  Add<VipFreeCtrl>("VipFreeCtrl");
  Add<ShenluCtrl>("ShenluCtrl");
  Add<SuperLuckyStarCtrl>("SuperLuckyStarCtrl");
  Add<ArtifactCtrl>("ArtifactCtrl");
  Add<MultiGuaJiCtrl>("MultiGuaJiCtrl");
  Add<EquipStarCtrl>("EquipStarCtrl");
  // The class and its header carry Sys, while the folder is plain game/equip, so the include
  // cannot be worked out from the class name alone.
  Add<EquipSysCtrl>("EquipSysCtrl");
  Add<DefendSwordCtrl>("DefendSwordCtrl");
  Add<FourInagesCtrl>("FourInagesCtrl");
  Add<XianjianCtrl>("XianjianCtrl");
  Add<OpenServiceTreasureCtrl>("OpenServiceTreasureCtrl");
  Add<ChopKillCtrl>("ChopKillCtrl");
  // The spelling Profression is the same in the class, the text and the header name, so it has to
  // be typed this way to match.
  Add<ChangeProfressionCtrl>("ChangeProfressionCtrl");
  Add<RoleShowSettingCtrl>("RoleShowSettingCtrl");
  Add<BossCtrl>("BossCtrl");
  Add<TreasureStoreCtrl>("TreasureStoreCtrl");
  Add<GuanWeiCtrl>("GuanWeiCtrl");
  Add<TeJieFiveTaoCtrl>("TeJieFiveTaoCtrl");
  Add<AuctionCompanyCtrl>("AuctionCompanyCtrl");
  Add<XuYuanCtrl>("XuYuanCtrl");
  // The class comes from kfhd_teshu_ctrl.h, whose name differs from it, so search for the class by
  // its own name rather than by the header's.
  Add<KFHDSpecialCtrl>("KFHDSpecialCtrl");
  Add<LuckyTurntableCtrl>("LuckyTurntableCtrl");
  Add<SwTaskCtrl>("SwTaskCtrl");
}

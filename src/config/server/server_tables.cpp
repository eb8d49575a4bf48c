/*
 * Wires the server's exported tables into a ModuleRegistry in two separate steps.
 * RegisterServerTables hands the registry to the Register function of each table group, with two
 * sets of groups gathered in helpers. ServerGlobalModules builds the ordered list of full module
 * paths once, and LoadServerGlobalTables walks that list and requires each path. Neither step
 * calls the other, so the caller runs both and picks their order. A table usually shows up in both
 * halves, as a registration call and as a path, so a change to one half calls for a look at the
 * other.
 */
#include "config/server/server_tables.h"

#include "config/core/module_registry.h"
#include "config/server/actor_event_tables.h"
#include "config/server/advance_monster_equip_table.h"
#include "config/server/boss_manual_table.h"
#include "config/server/medal_book_table.h"
#include "config/server/equip_pos_inject_soul_table.h"
#include "config/server/four_images_table.h"
#include "config/server/golden_body_table.h"
#include "config/server/element_avatar_tables.h"
#include "config/server/hand_book_table.h"
#include "config/server/holy_clothes_table.h"
#include "config/server/official_post_table.h"
#include "config/server/rebirth_equip_strong_table.h"
#include "config/server/workshop_compose_tables.h"
#include "config/server/equip_pos_strong_table.h"
#include "config/server/diamond_tables.h"
#include "config/server/stone_tables.h"
#include "config/server/all_round_tower_table.h"
#include "config/server/monster_tower_table.h"
#include "config/server/city_war_plot_table.h"
#include "config/server/suit_tables.h"
#include "config/server/artifact_tables.h"
#include "config/server/magic_key_tables.h"
#include "config/server/ascension_tables.h"
#include "config/server/attri_medal_tables.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/hundred_ser_act_table.h"
#include "config/server/bag_sort_table.h"
#include "config/server/bag_tables.h"
#include "config/server/change_name_gift_table.h"
#include "config/server/level_gift_table.h"
#include "config/server/conscience_charge_table.h"
#include "config/server/blood_boss_tables.h"
#include "config/server/exp_jade_table.h"
#include "config/server/relive_tables.h"
#include "config/server/func_open_award_table.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/guild_tables.h"
#include "config/server/liveness_tables.h"
#include "config/server/fuben_table.h"
#include "config/server/boss_first_kill_table.h"
#include "config/server/boss_scene_tables.h"
#include "config/server/boss_tables.h"
#include "config/server/castle_treasure_tables.h"
#include "config/server/charge_config.h"
#include "config/server/combine_act_tables.h"
#include "config/server/act_server_table.h"
#include "config/server/common_def.h"
#include "config/server/consignment_tables.h"
#include "config/server/lilian_tables.h"
#include "config/server/myth_tables.h"
#include "config/server/gold_gift_pack_tables.h"
#include "config/server/cool_chat_table.h"
#include "config/server/item_show_tables.h"
#include "config/server/creation_lotus_tables.h"
#include "config/server/daily_prayer_table.h"
#include "config/server/demon_table.h"
#include "config/server/dragon_ball_table.h"
#include "config/server/dragon_equip_tables.h"
#include "config/server/dragon_tower_table.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_refine_tables.h"
#include "config/server/equip_synthesis_table.h"
#include "config/server/cross_gold_rank_table.h"
#include "config/server/cross_totem_table.h"
#include "config/server/cross_king_battle_tables.h"
#include "config/server/military_tables.h"
#include "config/server/martial_convention_tables.h"
#include "config/server/fuben_activity_tables.h"
#include "config/server/scene_activity_tables.h"
#include "config/server/companion_tables.h"
#include "config/server/mount_tables.h"
#include "config/server/xianjian_table.h"
#include "config/server/hero_pet_tables.h"
#include "config/server/recharge_reward_tables.h"
#include "config/server/recharge_gift_tables.h"
#include "config/server/gift_pack_tables.h"
#include "config/server/dmkj_table.h"
#include "config/server/rune_table.h"
#include "config/server/heaven_treasure_table.h"
#include "config/server/ling_long_treasure_tables.h"
#include "config/server/first_charge_table.h"
#include "config/server/feng_shen_fashion_table.h"
#include "config/server/server_paths.h"
#include "config/server/story_trigger_tables.h"
#include "config/server/npc_misc_tables.h"
#include "config/server/std_activity_table.h"
#include "config/server/contribution_tables.h"
#include "config/server/legend_road_table.h"
#include "config/server/transfer_table.h"
#include "config/server/yu_ling_equip_table.h"
#include "config/server/map_labels_table.h"
#include "config/server/pet_active_table.h"
#include "config/server/head_title_tables.h"
#include "config/server/npc_teleport_tables.h"
#include "config/server/compose_tables.h"
#include "config/server/equip_recycle_tables.h"
#include "config/server/equip_star_tables.h"
#include "config/server/foundry_soul_tables.h"
#include "config/server/ghost_equip_tables.h"
#include "config/server/god_equip_tables.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/guide_tables.h"
#include "config/server/treasure_map_table.h"
#include "config/server/task_tables.h"
#include "config/server/appraisal_tables.h"
#include "config/server/yu_ling_hua_shen_table.h"
#include "config/server/achieve_tables.h"
#include "config/server/equip_valuation_table.h"
#include "config/server/star_palace_table.h"
#include "config/server/invest_tables.h"
#include "config/server/lucky_turntable_table.h"

namespace {

// NPC services, the daily activity schedule, contribution events, spirit equipment, map boss
// labels, pet stages, head titles, NPC teleports, tasks and the legend road.
void RegisterServiceScheduleTables(ModuleRegistry& registry) {
  // These 12 calls stand beside the 15 names of kServiceScheduleModules, so the two do not match
  // one for one. Adding a call here does not make LoadServerGlobalTables ask for the module; its
  // path has to go into a list as well. Likewise, a path in the array does not run any
  // registration function.
  RegisterNpcMiscTables(registry);
  RegisterStdActivityTables(registry);
  RegisterContributionTables(registry);
  RegisterYuLingEquipTable(registry);
  RegisterMapLabelsTable(registry);
  RegisterPetActiveTable(registry);
  RegisterHeadTitleTables(registry);
  RegisterNpcTeleportTables(registry);
  RegisterTaskTables(registry);
  RegisterLegendRoadTable(registry);
  RegisterTransferTable(registry);
  // The paths of the achievement tables are not in kServiceScheduleModules. ServerGlobalModules
  // appends the five shared ones itself near its end. The modules of single achievements stay off
  // the list because they are fetched by path, so a true result from LoadServerGlobalTables says
  // nothing about those.
  RegisterAchieveTables(registry);
}

// Their global-table modules; MapLabels takes its names from Lang.SceneName.
constexpr std::string_view kServiceScheduleModules[] = {
    server_path::kHongNiangCfg,       server_path::kMayaShenDianCfg,   server_path::kXiuXianGuaJiCfg,
    server_path::kZhuanShengShenDianCfg, server_path::kStdActivityCfg, server_path::kActivityPanelCfg,
    server_path::kOpenAwakenConfig,   server_path::kGodFieldActConfig, server_path::kOpenSHAwakenConfig,
    server_path::kYuLingEquipConfig,  server_path::kMapLabels,         server_path::kPetActiveCfg,
    server_path::kNpcTeleportConfig,  server_path::kTaskConfig,       server_path::kLegendaryRoadConfig,
};

// Compose, foundry and soul, equipment recycle, stars and growth equipment, god and ghost equipment, the
// workshop's slot strengthening, tempering, soul injection and the gem inlay.
void RegisterEquipWorkshopTables(ModuleRegistry& registry) {
  // Fifteen calls cover the 24 names of kEquipWorkshopModules, since one group may own several
  // modules. The order of these calls is not the order of loading: that follows the array below,
  // where the two recycle modules must keep their places.
  RegisterComposeTables(registry);
  RegisterFoundrySoulTables(registry);
  RegisterEquipRecycleTables(registry);
  RegisterEquipStarTables(registry);
  RegisterGodEquipTables(registry);
  RegisterGhostEquipTables(registry);
  RegisterDecomposeItemTable(registry);
  RegisterEquipPosStrongTable(registry);
  RegisterEquipPosInjectSoulTable(registry);
  RegisterRebirthEquipStrongTable(registry);
  RegisterWorkshopComposeTables(registry);
  RegisterDiamondTable(registry);
  RegisterStoneTables(registry);
  RegisterAppraisalTables(registry);
  RegisterYuLingHuaShenTable(registry);
}

// Their global-table modules. The older recycle module comes before the recycle table, which
// replaces its global whole; the older one takes its texts from Lang.Script.
constexpr std::string_view kEquipWorkshopModules[] = {
    server_path::kEquipComposite,      server_path::kEquipFoundryConfig,  server_path::kEquipmentSoulConfig,
    server_path::kEquipRecycle,        server_path::kEquipRecycleConfig,  server_path::kEquipRecycleSetConfig,
    server_path::kEquipStarAttrConfig, server_path::kGmTuLongEquipCfg,    server_path::kGodEquipConfig,
    server_path::kGodEquipGodCastConfig, server_path::kDecomposeItemConfig, server_path::kEquipPosStrongConfig,
    server_path::kEquipPosInjectSoulCfg,
    server_path::kRebirthEquipStrongConfig, server_path::kEquipComposeCountConfig,
    server_path::kDiamondConfig, server_path::kEquipInlayConfig, server_path::kSoulVesselConfig,
    server_path::kAppraisalEquipCfg, server_path::kAppraisalAttrTable, server_path::kYuLingHuaShenConfig,
    server_path::kGodDemonConfig, server_path::kGodDemonWashConfig, server_path::kMonsterSoulSysConfig,
};

}  // namespace

// Gives the registry to every table group in turn. It returns nothing and checks nothing itself,
// so a result for the tables comes only from LoadServerGlobalTables. It also keeps no mark that it
// has run: a second call passes the registry through every group again. The order of the calls is
// separate from the load order, as the charge tables show: they are registered second, yet their
// selector is the last path in ServerGlobalModules.
void RegisterServerTables(ModuleRegistry& registry) {
  RegisterCommonDef(registry);
  RegisterChargeConfig(registry);
  RegisterActorEventTables(registry);
  RegisterHeroPetTables(registry);
  RegisterCastleTreasureTables(registry);
  RegisterAllRoundTowerTable(registry);
  RegisterMonsterTowerTable(registry);
  RegisterCityWarPlotTable(registry);
  RegisterSuitTables(registry);
  RegisterArtifactTables(registry);
  RegisterMagicKeyTables(registry);
  RegisterAscensionTables(registry);
  RegisterAttriMedalTables(registry);
  RegisterBackstageActTables(registry);
  RegisterHundredSerActTable(registry);
  RegisterCrossGoldRankTable(registry);
  RegisterCrossTotemTable(registry);
  RegisterCrossKingBattleTables(registry);
  RegisterMilitaryTables(registry);
  RegisterMartialConventionTables(registry);
  RegisterFubenActivityTables(registry);
  RegisterBagSortTable(registry);
  RegisterBloodBossTables(registry);
  RegisterExpJadeTable(registry);
  RegisterReliveTables(registry);
  RegisterFuncOpenAwardTable(registry);
  RegisterStoryTriggerTables(registry);
  // Not the same function as the next one, despite the near-identical name: the spelling is FuBen
  // here and Fuben there. Their modules are kept apart as well: kFuBenConfig is in the braced list
  // of ServerGlobalModules, while kFubenCfgModules is a whole array appended after it.
  RegisterFuBenTable(registry);
  RegisterFubenCfgTables(registry);
  RegisterSceneActivityTables(registry);
  RegisterGuildTables(registry);
  RegisterLivenessTables(registry);
  RegisterCombineActTables(registry);
  RegisterActServerTables(registry);
  RegisterRechargeRewardTables(registry);
  RegisterFirstChargeTable(registry);
  RegisterFengShenFashionTable(registry);
  RegisterDmkjTable(registry);
  RegisterRuneTable(registry);
  RegisterHeavenTreasureTable(registry);
  RegisterLingLongTreasureTables(registry);
  RegisterRechargeGiftTables(registry);
  RegisterGiftPackTables(registry);
  RegisterCoolChatTable(registry);
  RegisterCreationLotusTables(registry);
  RegisterDailyPrayerTable(registry);
  RegisterDemonTable(registry);
  RegisterOfficialPostTable(registry);
  RegisterFourImagesTable(registry);
  RegisterGoldBodySysTable(registry);
  RegisterBossImageCardTable(registry);
  RegisterGodSoulTables(registry);
  RegisterDragonBallTable(registry);
  RegisterDragonEquipTables(registry);
  RegisterDragonTowerTable(registry);
  RegisterEquipGrowthTables(registry);
  RegisterEquipRefineTables(registry);
  RegisterEquipSynthesisTable(registry);
  // Runs the service and schedule groups, and the next call runs the workshop groups. Their paths
  // enter the load list in the same order, but behind the whole braced list, so a table registered
  // further down, such as the treasure map, can still load before them.
  RegisterServiceScheduleTables(registry);
  RegisterEquipWorkshopTables(registry);
  RegisterBagTables(registry);
  RegisterTreasureMapTable(registry);
  RegisterAdvanceMonsterEquipTable(registry);
  // Boss tables are registered by several functions, here and further up, and their paths are
  // spread as widely: kBossFirstKillConfig and the boss window's lists are in the braced list,
  // while kBossManualCfg is pushed on its own much later. Search the whole of ServerGlobalModules
  // before adding a boss module, or it may end up listed twice.
  RegisterBossManualTable(registry);
  RegisterBossSceneTables(registry);
  RegisterBossFirstKillTable(registry);
  RegisterItemShowTables(registry);
  RegisterGuideTables(registry);
  RegisterBossTables(registry);
  RegisterCompanionTables(registry);
  RegisterMountTables(registry);
  RegisterXianJianTable(registry);
  RegisterStarPalaceTable(registry);
  RegisterEquipValuationTable(registry);
  RegisterConsignmentTables(registry);
  RegisterElementAvatarTables(registry);
  RegisterLilianTables(registry);
  RegisterMythTables(registry);
  RegisterInvestTables(registry);
  RegisterLuckyTurntableTable(registry);
  RegisterMedalBookTable(registry);
  // A further group needs up to three edits: its header among the includes, its Register call in
  // this function or in a helper it calls, and its paths in ServerGlobalModules if its modules
  // belong to the global load.
  RegisterGoldGiftPackTables(registry);
}

// Gives the load order of the server's global tables as full paths. The list is built on the first
// call and kept for the rest of the program, so later calls only return a reference, which callers
// may hold without copying. The order is part of the contract: LoadServerGlobalTables requires the
// paths from front to back, and the recycle table relies on an older module having come before it.
const std::vector<std::string>& ServerGlobalModules() {
  // The lambda is called on the spot, so the list can be put together step by step and still be
  // const afterwards. C++ guards the initialisation of a function-local static, so two threads
  // making the first call together share one finished list.
  static const std::vector<std::string> modules = [] {
    // Holds strings, not views: the constants are only the tails, and the joined path is new text
    // that something has to own. A view of ServerModule's return value would dangle once the push
    // ended.
    std::vector<std::string> m;
    // The braces form an initializer_list of string_view, and its element type can be deduced only
    // while all entries share it. A bare literal between these constants would not compile, so
    // declare a constant in server_path first. The entries go through ServerModule, so a constant
    // carries its folder but must not carry the root.
    for (std::string_view p : {
             // CommonDef heads the list and is therefore the first module required. Its 9
             // characters joined to the 29 of the root give
             // scripts/config/server/config/CommonDef, 38 in all. A module in a folder works the
             // same way: vip/ChargeConfigManager becomes
             // scripts/config/server/config/vip/ChargeConfigManager.
             server_path::kCommonDef,
             server_path::kAcceptQuestCfg,
             server_path::kExChangeCircle,
             server_path::kExChangeStarBeads,
             server_path::kItemConvertExpCfg,
             server_path::kMailInfoCfg,
             server_path::kHeroEventCfg,
             server_path::kHeroExerciseCfg,
             server_path::kPetEventCfg,
             server_path::kTvkAwardConfig,
             server_path::kTreasureIntegralCfg,
             server_path::kUserDepotCfg,
             server_path::kAllRoundTowerConfig,
             server_path::kMonsterTowerCfg,
             server_path::kCityWarPlotConfig,
             server_path::kSuitConfig,
             server_path::kYuJianConfig,
             server_path::kArtifactConfig,
             server_path::kThreeCountriesFabaoCfg,
             server_path::kMagicKeySysConfig,
             server_path::kIceLampSysConfig,
             server_path::kMagicThreeSysConfig,
             server_path::kAscensionSysConfig,
             server_path::kSlotPlusConfig,
             server_path::kStonePlusConfig,
             server_path::kAvatarMedalConfig,
             server_path::kBackstageAct1Config,
             server_path::kBackstageAct4Config,
             server_path::kOpenServerAloneDiscountCfg,
             server_path::kHundredSerActConfig,
             server_path::kCrossGoldRankActConfig,
             server_path::kCrossTotemConfig,
             server_path::kCross1v1Cfg,
             server_path::kCross3v3Config,
             server_path::kCross1V1EliminateConfig,
             server_path::kWuDaoHuiShopConfig,
             server_path::kCrossMilitaryConfig,
             server_path::kJungLingEquipCfg,
             server_path::kTitleAttrCfg,
             server_path::kBattleTurntableConfig,
             server_path::kBagSortTable,
             server_path::kBloodVesselConfig,
             server_path::kBossillustrateConfig,
             server_path::kCombineActConfig,
             server_path::kContinueRechargeConfig,
             server_path::kCumulativeChargeCfg,
             server_path::kFirstChargeConfig,
             server_path::kFengShenFashionCfg,
             server_path::kGodLuxuryGiftCfg,
             server_path::kGodLuxuryGiftCfg2,
             server_path::kBreakShieldGiftCfg,
             server_path::kDailyChargeConfig,
             server_path::kRechargeHaoLiConfig,
             server_path::kMultiStageRechargeCfg,
             server_path::kDirectBuyGiftCfg,
             server_path::kOpenServerGiftCfg,
             server_path::kVipConcCfg,
             server_path::kGodPacketConfig,
             server_path::kLimitedTimeGiftConfig,
             server_path::kLimitedBuyShopConfig,
             server_path::kLimitedBuyShopCombineConfig,
             server_path::kChangeNameGiftCfg,
             server_path::kPopLevelGiftCfg,
             server_path::kOpenServerRedPacket,
             server_path::kCoolChatConfig,
             server_path::kCreationLotusConfig,
             server_path::kCreationLotusFubenConfig,
             server_path::kDailyPrayerConfig,
             server_path::kDemonCfg,
             server_path::kDragonBallSystemConfig,
             server_path::kDragonSoulEquipCfg,
             server_path::kDragonShopCfg,
             server_path::kDragonSoulTowerConfig,
             server_path::kAdvanceEquipConfig,
             server_path::kDemonizeEquipCfg,
             server_path::kEliminateConfig,
             server_path::kTCEquipAwakenConfig,
             server_path::kEquipPosFuMoConfig,
             server_path::kEquipSynthesisConfig,
             server_path::kTreasureMapCfg,
             server_path::kAdvanceMonsterEquipCfg,
             server_path::kExpJadeConfig,
             server_path::kReliveConfig,
             server_path::kGlobalConfig,
             server_path::kWarfareFieldCfg,
             server_path::kCampWarConfig,
             server_path::kStdMonster,
             server_path::kFuncOpenAwardCfg,
             server_path::kStoryTriggerConfig,
             server_path::kFuBenConfig,
             server_path::kNewWorldBossCfg,
             server_path::kGodBeastBossConfig,
             server_path::kXunBaoBossConfig,
             server_path::kDmkjCfg,
             server_path::kRuneCfg,
             server_path::kHeavenTreasureConfig,
             server_path::kLingLongTreasureConfig,
             server_path::kLingLongTreasureSecConfig,
             server_path::kCrossBossConfig,
             server_path::kZhuanShengBossConfig,
             server_path::kBossRewardConfig,
             server_path::kBossFirstKillConfig,
             // The boss window's lists: wild areas, personal and wing bosses, ShanHai groups,
             // QunXiong and XianYu bosses, history bosses.
             server_path::kWildBossConfig,
             server_path::kPersonBossConfig,
             server_path::kShanhaiBossConfig,
             server_path::kQunXiongBossConfig,
             server_path::kHistoryBossConfig,
         })
      m.push_back(ServerModule(p));
    // The group arrays are appended behind the braced list, each from front to back, so a place
    // inside an array is also a place in the load order. Nothing in this function removes
    // duplicates: a name both in the braces and in an array would be required twice.
    for (std::string_view p : kServiceScheduleModules) m.push_back(ServerModule(p));
    // Order within this array matters. kEquipRecycle comes out ahead of kEquipRecycleConfig, so
    // the newer table is the later one to set the global they share. Swapping the two would leave
    // the older module to go last, and the replacement would no longer hold.
    for (std::string_view p : kEquipWorkshopModules) m.push_back(ServerModule(p));
    // Five arrays used in this function, the three from here on and later kCompanionModules and
    // kMountModules, are declared in included headers. A module added to one of them joins the
    // load list with no edit here, but at that array's place in the order and not at the end.
    for (std::string_view p : kFubenCfgModules) m.push_back(ServerModule(p));
    for (std::string_view p : kFubenActivityModules) m.push_back(ServerModule(p));
    for (std::string_view p : kSceneActivityModules) m.push_back(ServerModule(p));
    // Single pushes have the same effect as the loops: the root goes in front and the path goes to
    // the end of the list. The grouping means nothing to the loader, which sees one flat list, so
    // a module that needs another one only has to stand somewhere below it.
    m.push_back(ServerModule(server_path::kBagConfig));
    m.push_back(ServerModule(server_path::kNPCStore));
    m.push_back(ServerModule(server_path::kStoreConfig));
    m.push_back(ServerModule(server_path::kItemGiftConfig));
    m.push_back(ServerModule(server_path::kRandomItem));
    m.push_back(ServerModule(server_path::kSaintSwordConfig));
    m.push_back(ServerModule(server_path::kGuildConfig));
    m.push_back(ServerModule(server_path::kGuildZhenFaSysConfig));
    m.push_back(ServerModule(server_path::kGuildBossCfgNew));
    m.push_back(ServerModule(server_path::kGuildForbAreaCfg));
    m.push_back(ServerModule(server_path::kGuildAssistConfig));
    m.push_back(ServerModule(server_path::kLivenessActivityCfg));
    m.push_back(ServerModule(server_path::kChuansongPoint));
    m.push_back(ServerModule(server_path::kTeleportSceneConfig));
    for (std::string_view p : kCompanionModules) m.push_back(ServerModule(p));
    for (std::string_view p : kMountModules) m.push_back(ServerModule(p));
    m.push_back(ServerModule(server_path::kXianJianConfig));
    m.push_back(ServerModule(server_path::kStarPalaceCfg));
    m.push_back(ServerModule(server_path::kEquipValuation));
    m.push_back(ServerModule(server_path::kOfficialPostConfig));
    m.push_back(ServerModule(server_path::kFourImagesConfig));
    m.push_back(ServerModule(server_path::kGoldBodySysConfig));
    for (std::string_view p : {server_path::kBossImageCardConfig, server_path::kGodSoulAwakeCfg,
                               server_path::kEquipRecoveryTaskConfig})
      m.push_back(ServerModule(p));
    m.push_back(ServerModule(server_path::kConsignmentConfig));
    m.push_back(ServerModule(server_path::kConsignmentType));
    m.push_back(ServerModule(server_path::kElementAvatarConfig));
    m.push_back(ServerModule(server_path::kWordrobeConfig));
    m.push_back(ServerModule(server_path::kExperienceConfig));
    m.push_back(ServerModule(server_path::kWounts));
    m.push_back(ServerModule(server_path::kMembershipConfig));
    m.push_back(ServerModule(server_path::kBossManualCfg));
    for (std::string_view p : {server_path::kImageInvestConfig, server_path::kInvestmentPlanCfg, server_path::kHeavenGoodGiftConfig})
      m.push_back(ServerModule(p));
    // The achievement tables beside the per-achievement modules, which are fetched by path.
    for (std::string_view p : {server_path::kAchieveGroups, server_path::kAchieveParam, server_path::kBadgeConfig,
                               server_path::kEquipStoveCfg, server_path::kChalFBCondType})
      m.push_back(ServerModule(p));
    m.push_back(ServerModule(server_path::kLuckyTurntableActConfig));
    // The myth's tables: the swords, the awakening and the attach soul.
    for (std::string_view p : {server_path::kShenHuaXianJianConfig, server_path::kGodStoryEquipAwakeCfg,
                               server_path::kShenHuaPosMoHuaConfig})
      m.push_back(ServerModule(p));
    m.push_back(ServerModule(server_path::kMedalBookConfig));
    m.push_back(ServerModule(server_path::kMagicKeyGiftConfig));
    // Put new modules no later than directly after this line. The selector that follows stays the
    // final entry, and a module pushed behind it would be required after it.
    m.push_back(ServerModule(server_path::kFeiShengGiftConfig));
    // The charge table selector comes last.
    m.push_back(ServerModule(server_path::kChargeConfigManager));
    return m;
  }();
  return modules;
}

// Requires every module of the list and tells whether all of them came through. If the second of
// three paths fails, the third is still required and the result is false. Nothing is undone here
// on failure, and the result does not say which path it was, so a caller that gets false should
// not assume that no table was loaded.
bool LoadServerGlobalTables(ModuleRegistry& registry) {
  bool ok = true;
  // Require gets the full path with the root in front, unlike ConfigManager::GetServerConfig,
  // which takes the part after it. A failure only clears the flag; returning at this point would
  // leave the rest of the list unrequested, and the charge table selector at its end with it.
  for (const std::string& path : ServerGlobalModules())
    if (!registry.Require(path)) ok = false;
  return ok;
}

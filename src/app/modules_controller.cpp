#include "app/modules_controller.h"

#include <algorithm>

#include "base/log.h"
#include "game/common/module_object.h"
#include "game/common/view_def.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/avatar_manager.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/view/view_manager.h"

#include "game/perload/perload_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/login/login_controller.h"
#include "game/scene/scene.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_ctrl.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "game/role/role_ctrl.h"
#include "game/bag/bag_ctrl.h"
#include "game/browse/browse_ctrl.h"
#include "game/help/help_ctrl.h"
#include "game/title/title_ctrl.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/wing_new/wing_new_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/zhuang_sheng/zhuang_sheng_ctrl.h"
#include "game/zodiac/zodiac_ctrl.h"
#include "game/inner/inner_ctrl.h"
#include "game/cloth/cloth_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/society/society_ctrl.h"
#include "game/team/team_ctrl.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting_protect/setting_protect_ctrl.h"
#include "game/fight/fight_ctrl.h"
#include "game/guaji/guaji_ctrl.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/task/task_ctrl.h"
#include "game/strenfth_fb/strenfth_fb_ctrl.h"
#include "game/mars/mars_ctrl.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "game/shop/shop_ctrl.h"
#include "game/explore/explore_ctrl.h"
#include "game/mail/mail_ctrl.h"
#include "game/welfare/welfare_ctrl.h"
#include "game/activity/activity_ctrl.h"
#include "game/vip/vip_ctrl.h"
#include "game/guild/guild_ctrl.h"
#include "game/worship/worship_ctrl.h"
#include "game/wang_cheng_zheng_ba/wang_cheng_zheng_ba_ctrl.h"
#include "game/hallow/hallow_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/jifenequipment/ji_fen_equipment_ctrl.h"
#include "game/consign/consign_ctrl.h"
#include "game/refining_exp/refining_exp_ctrl.h"
#include "game/active_degree/active_degree_ctrl.h"
#include "game/ranking_list/ranking_list_ctrl.h"
#include "game/escort/escort_ctrl.h"
#include "game/login_reward/login_reward_ctrl.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/teshu_ring/teshu_ring_ctrl.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/comp_pack/comp_pack_ctrl.h"
#include "game/teleport/teleport_ctrl.h"
#include "game/hang_up/hang_up_ctrl.h"
#include "game/super_qq/super_qq_ctrl.h"
#include "game/exp_jade/exp_jade_ctrl.h"
#include "game/holy_clothes/holy_clothes_ctrl.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "game/level_gift/level_gift_ctrl.h"
#include "game/god_equip/god_equip_ctrl.h"
#include "game/office_pos/office_pos_ctrl.h"
#include "game/tower_battle/tower_battle_ctrl.h"
#include "game/merge_server/merge_server_ctrl.h"
#include "game/continu_recharge/continu_recharge_ctrl.h"
#include "game/wraith_equip/wraith_equip_ctrl.h"
#include "game/open_service_dis_count/open_service_dis_count_ctrl.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/god_shield/god_shield_ctrl.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/fei_sheng/fei_sheng_ctrl.h"
#include "game/common_activity/commom_activity_tab.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/bubble_point/bubble_point_ctrl.h"
#include "game/boss_illustrated/boss_illustrated_ctrl.h"
#include "game/road_legend/road_legend_ctrl.h"
#include "game/boss_kill_activity/boss_kill_activity_ctrl.h"
#include "game/kettar/kettar_ctrl.h"
#include "game/effect/effect_ctrl.h"
#include "game/openservice_activity/openservice_activity_ctrl.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/openservice_carnival/openservice_carnival_ctrl.h"
#include "game/primordial_gift/primordial_gift_ctrl.h"
#include "game/sys_gift/sys_gift_ctrl.h"
#include "game/turn_table_two/turn_table_two_ctrl.h"
#include "game/boss_reward/boss_reward_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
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
#include "game/wear/wear_ctrl.h"
#include "game/be_god_cloth/be_god_cloth_ctrl.h"
#include "game/boss_bounty/boss_bounty_ctrl.h"
#include "game/dig_gold/dig_gold_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/tian_gong/tian_gong_ctrl.h"
#include "game/xinfa/xinfa_ctrl.h"
#include "game/zq_mount/zq_mount_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/three_countries/three_countries_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/profession_awaken/profession_awaken_ctrl.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "game/best_fall/best_fall_ctrl.h"
#include "game/boss_offer/boss_offer_ctrl.h"
#include "game/treasure_store_tip/treasurestore_tip_ctrl.h"
#include "game/conscience_charge/conscience_charge_ctrl.h"
#include "game/he_ji/he_ji_ctrl.h"
#include "game/cross_kill_boss/cross_kill_boss_ctrl.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/cross_expedition/cross_expedition_ctrl.h"
#include "game/secret_collection/secret_collection_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/strategy/strategy_ctrl.h"
#include "game/open_server_gift/open_server_gift_ctrl.h"
#include "game/welfare_answer/welfare_answer_ctrl.h"
#include "game/legend_road/legend_road_ctrl.h"
#include "game/lilian/lilian_ctrl.h"
#include "game/shape_shift/shape_shift_ctrl.h"
#include "game/bai_piao_gift/bai_piao_gift_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/yue_ling/yue_ling_ctrl.h"
#include "game/god_domain_temporal/god_domain_temporal_ctrl.h"
#include "game/weekend_activity/weekend_activity_ctrl.h"
#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/medal/medal_ctrl.h"
#include "game/bright_firework/bright_firework_ctrl.h"
#include "game/celebrate_lantern/celebrate_lantern_ctrl.h"
#include "game/myth/myth_ctrl.h"
#include "game/reincarnation/reincarnation_ctrl.h"
#include "game/martial_convention/martial_convention_ctrl.h"

ModulesController::ModulesController() : Singleton(this, "[ModulesController] attempt to create singleton twice!") {
  CreateObjects();
  CreateControllers();
  // The resource check receives the controller list; nothing waits for it and it checks nothing
  // here, as the client ships no art to verify.
  AddResetCtrl();
  // An ordinary loss of the connection resets the controllers of the reset list.
  LoginController::ResetCtrAry = [] {
    if (ModulesController::Instance) ModulesController::Instance->ResetCtrAry();
  };
  LoginController::Instance->StartLogin();
}

ModulesController::~ModulesController() {
  LoginController::ResetCtrAry = nullptr;
  DeleteControllers();
  DeleteObjects();
}

template <class T>
void ModulesController::AddManager(const char* name) {
  objects_list.push_back({name, std::make_shared<T>()});
}

template <class T>
void ModulesController::Add(const char* name) {
  ctrl_list.push_back({name, std::make_unique<T>()});
}

void ModulesController::CreateObjects() {
  AddManager<GameVoManager>("GameVoManager");
  AddManager<ViewManager>("ViewManager");
  AddManager<AvatarManager>("AvatarManager");
  AddManager<UiInstanceMgr>("UiInstanceMgr");
  AddManager<RemindManager>("RemindManager");
}

void ModulesController::CreateControllers() {
  ctrl_list.reserve(188);
  Add<PerloadCtrl>("PerloadCtrl");
  Add<TimeCtrl>("TimeCtrl");
  Add<ClientCmdCtrl>("ClientCmdCtrl");
  Add<LoginController>("LoginController");
  Add<SceneCtrlEntry>("Scene");
  Add<MainuiCtrl>("MainuiCtrl");
  Add<OtherCtrl>("OtherCtrl");
  Add<SysMsgCtrl>("SysMsgCtrl");
  Add<TipsCtrl>("TipsCtrl");
  Add<RoleCtrl>("RoleCtrl");
  Add<BagCtrl>("BagCtrl");
  Add<BrowseCtrl>("BrowseCtrl");
  Add<HelpCtrl>("HelpCtrl");
  Add<TitleCtrl>("TitleCtrl");
  Add<EquipmentCtrl>("EquipmentCtrl");
  Add<WingNewCtrl>("WingNewCtrl");
  Add<SkillCtrl>("SkillCtrl");
  Add<ZhuangShengCtrl>("ZhuangShengCtrl");
  Add<ZodiacCtrl>("ZodiacCtrl");
  Add<InnerCtrl>("InnerCtrl");
  Add<ClothCtrl>("ClothCtrl");
  Add<ChatCtrl>("ChatCtrl");
  Add<CoolChatCtrl>("CoolChatCtrl");
  Add<SocietyCtrl>("SocietyCtrl");
  Add<TeamCtrl>("TeamCtrl");
  Add<AchieveCtrl>("AchieveCtrl");
  Add<SettingCtrl>("SettingCtrl");
  Add<SettingProtectCtrl>("SettingProtectCtrl");
  Add<FightCtrl>("FightCtrl");
  Add<GuajiCtrl>("GuajiCtrl");
  Add<FuhuoCtrl>("FuhuoCtrl");
  Add<MapCtrl>("MapCtrl");
  Add<TaskCtrl>("TaskCtrl");
  Add<StrenfthFbCtrl>("StrenfthFbCtrl");
  Add<MarsCtrl>("MarsCtrl");
  Add<EqComposeCtrl>("EqComposeCtrl");
  Add<GuideCtrl>("GuideCtrl");
  Add<ShopCtrl>("ShopCtrl");
  Add<ExploreCtrl>("ExploreCtrl");
  Add<MailCtrl>("MailCtrl");
  Add<WelfareCtrl>("WelfareCtrl");
  Add<ActivityCtrl>("ActivityCtrl");
  Add<VipCtrl>("VipCtrl");
  Add<GuildCtrl>("GuildCtrl");
  Add<WorshipCtrl>("WorshipCtrl");
  Add<WangChengZhengBaCtrl>("WangChengZhengBaCtrl");
  Add<HallowCtrl>("HallowCtrl");
  Add<ChargeFirstCtrl>("ChargeFirstCtrl");
  Add<JiFenEquipmentCtrl>("JiFenEquipmentCtrl");
  Add<ConsignCtrl>("ConsignCtrl");
  Add<RefiningExpCtrl>("RefiningExpCtrl");
  Add<ActiveDegreeCtrl>("ActiveDegreeCtrl");
  Add<RankingListCtrl>("RankingListCtrl");
  Add<EscortCtrl>("EscortCtrl");
  Add<LoginRewardCtrl>("LoginRewardCtrl");
  Add<ExchangeCtrl>("ExchangeCtrl");
  Add<FubenCtrl>("FubenCtrl");
  Add<SpecialRingCtrl>("SpecialRingCtrl");
  Add<FuncOpenPreviewCtrl>("FuncOpenPreviewCtrl");
  Add<CompPackCtrl>("CompPackCtrl");
  Add<TeleportCtrl>("TeleportCtrl");
  Add<HangUpCtrl>("HangUpCtrl");
  Add<SuperQQCtrl>("SuperQQCtrl");
  Add<ExpJadeCtrl>("ExpJadeCtrl");
  Add<HolyClothesCtrl>("HolyClothesCtrl");
  Add<GodPacketCtrl>("GodPacketCtrl");
  Add<LevelGiftCtrl>("LevelGiftCtrl");
  Add<GodEquipCtrl>("GodEquipCtrl");
  Add<OfficePosCtrl>("OfficePosCtrl");
  Add<TowerBattleCtrl>("TowerBattleCtrl");
  Add<MergeServerCtrl>("MergeServerCtrl");
  Add<ContinuRechargeCtrl>("ContinuRechargeCtrl");
  Add<WraithEquipCtrl>("WraithEquipCtrl");
  Add<OpenServiceDisCountCtrl>("OpenServiceDisCountCtrl");
  Add<HundRedActivityCtrl>("HundRedActivityCtrl");
  Add<GodShieldCtrl>("GodShieldCtrl");
  Add<MountsCtrl>("MountsCtrl");
  Add<FeiShengCtrl>("FeiShengCtrl");
  Add<CommomActivityTab>("CommomActivityTab");
  Add<LoginCrossCtrl>("LoginCrossCtrl");
  Add<BubblePointCtrl>("BubblePointCtrl");
  Add<BossIllustratedCtrl>("BossIllustratedCtrl");
  Add<RoadLegendCtrl>("RoadLegendCtrl");
  Add<BossKillActivityCtrl>("BossKillActivityCtrl");
  Add<KettarCtrl>("KettarCtrl");
  Add<EffectCtrl>("EffectCtrl");
  Add<OpenserviceActivityCtrl>("OpenserviceActivityCtrl");
  Add<OpenServiceGrowUpGiftCtrl>("OpenServiceGrowUpGiftCtrl");
  Add<OpenserviceCarnivalCtrl>("OpenserviceCarnivalCtrl");
  Add<PrimordialGiftCtrl>("PrimordialGiftCtrl");
  Add<SysGiftCtrl>("SysGiftCtrl");
  Add<TurnTableTwoCtrl>("TurnTableTwoCtrl");
  Add<BossRewardCtrl>("BossRewardCtrl");
  Add<GhostEquipmentCtrl>("GhostEquipmentCtrl");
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
  Add<OpenServiceDisCountTwoCtrl>("OpenServiceDisCountTwoCtrl");
  Add<GoldenBodyCtrl>("GoldenBodyCtrl");
  Add<PetsCtrl>("PetsCtrl");
  Add<CollectionCtrl>("CollectionCtrl");
  Add<MilitaryCtrl>("MilitaryCtrl");
  Add<MilitaryTurntableCtrl>("MilitaryTurntableCtrl");
  Add<ReachRewardCtrl>("ReachRewardCtrl");
  Add<LingLongExploreCtrl>("LingLongExploreCtrl");
  Add<TurnTableThreeCtrl>("TurnTableThreeCtrl");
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
  Add<EquipSysCtrl>("EquipSysCtrl");
  Add<FourInagesCtrl>("FourInagesCtrl");
  Add<XianjianCtrl>("XianjianCtrl");
  Add<OpenServiceTreasureCtrl>("OpenServiceTreasureCtrl");
  Add<ChopKillCtrl>("ChopKillCtrl");
  Add<ChangeProfressionCtrl>("ChangeProfressionCtrl");
  Add<RoleShowSettingCtrl>("RoleShowSettingCtrl");
  Add<BossCtrl>("BossCtrl");
  Add<TreasureStoreCtrl>("TreasureStoreCtrl");
  Add<GuanWeiCtrl>("GuanWeiCtrl");
  Add<TeJieFiveTaoCtrl>("TeJieFiveTaoCtrl");
  Add<AuctionCompanyCtrl>("AuctionCompanyCtrl");
  Add<XuYuanCtrl>("XuYuanCtrl");
  Add<KFHDSpecialCtrl>("KFHDSpecialCtrl");
  Add<LuckyTurntableCtrl>("LuckyTurntableCtrl");
  Add<SwTaskCtrl>("SwTaskCtrl");
  Add<WearCtrl>("WearCtrl");
  Add<BeGodClothCtrl>("BeGodClothCtrl");
  Add<BossBountyCtrl>("BossBountyCtrl");
  Add<DigGoldCtrl>("DigGoldCtrl");
  Add<ChargeEveryDayCtrl>("ChargeEveryDayCtrl");
  Add<GiftDirectPurchaseCtrl>("GiftDirectPurchaseCtrl");
  Add<TianGongCtrl>("TianGongCtrl");
  Add<XinfaCtrl>("XinfaCtrl");
  Add<ZQMountCtrl>("ZQMountCtrl");
  Add<CommonOTActivityCtrl>("CommonOTActivityCtrl");
  Add<GuildHelpCtrl>("GuildHelpCtrl");
  Add<ThreeCountriesCtrl>("ThreeCountriesCtrl");
  Add<HeavenGoodGiftCtrl>("HeavenGoodGiftCtrl");
  Add<ProfessionAwakenCtrl>("ProfessionAwakenCtrl");
  Add<HolyAwakenCtrl>("HolyAwakenCtrl");
  Add<HandBookCtrl>("HandBookCtrl");
  Add<TreasureEvaluationCtrl>("TreasureEvaluationCtrl");
  Add<SandCitySupplyCtrl>("SandCitySupplyCtrl");
  Add<BestFallCtrl>("BestFallCtrl");
  Add<BossOfferCtrl>("BossOfferCtrl");
  Add<TreasurestoreTipCtrl>("TreasurestoreTipCtrl");
  Add<ConscienceChargeCtrl>("ConscienceChargeCtrl");
  Add<HeJiCtrl>("HeJiCtrl");
  Add<CrossKillBossCtrl>("CrossKillBossCtrl");
  Add<GodRichCtrl>("GodRichCtrl");
  Add<CrossExpeditionCtrl>("CrossExpeditionCtrl");
  Add<SecretCollectionCtrl>("SecretCollectionCtrl");
  Add<HeavenTreasureCtrl>("HeavenTreasureCtrl");
  Add<HandBookInvestCtrl>("HandBookInvestCtrl");
  Add<StrategyCtrl>("StrategyCtrl");
  Add<OpenServerGiftCtrl>("OpenServerGiftCtrl");
  Add<WelfareAnswerCtrl>("WelfareAnswerCtrl");
  Add<LegendRoadCtrl>("LegendRoadCtrl");
  Add<LilianCtrl>("LilianCtrl");
  Add<ShapeShiftCtrl>("ShapeShiftCtrl");
  Add<BaiPiaoGiftCtrl>("BaiPiaoGiftCtrl");
  Add<CrossRanKingCtrl>("CrossRanKingCtrl");
  Add<YueLingCtrl>("YueLingCtrl");
  Add<GodDomainTemporalCtrl>("GodDomainTemporalCtrl");
  Add<WeekendActivityCtrl>("WeekendActivityCtrl");
  Add<ChangeNameGiftCtrl>("ChangeNameGiftCtrl");
  Add<MedalCtrl>("MedalCtrl");
  Add<BrightFireworkCtrl>("BrightFireworkCtrl");
  Add<CelebrateLanternCtrl>("CelebrateLanternCtrl");
  Add<MythCtrl>("MythCtrl");
  Add<ReincarnationCtrl>("ReincarnationCtrl");
  Add<MartialConventionCtrl>("MartialConventionCtrl");
}

void ModulesController::AddResetCtrl() {
  resetCtr.push_back({"CommonNewActivityCtrl", [] { return static_cast<ModuleObject*>(CommonNewActivityCtrl::Instance); }});
  resetCtr.push_back({"ChargeFirstCtrl", [] { return static_cast<ModuleObject*>(ChargeFirstCtrl::Instance); }});
}

void ModulesController::ResetCtrAry() {
  for (const auto& r : resetCtr) {
    ModuleObject* obj = r.instance();
    if (!obj) continue;
    bool listed = std::any_of(ctrl_list.begin(), ctrl_list.end(), [&](const CtrlEntry& e) { return e.obj.get() == obj; });
    if (!listed) continue;
    if (auto* resettable = dynamic_cast<Resettable*>(obj)) {
      DebugLog("[ModulesController] reset ", r.name);
      resettable->ReSetData();
    }
  }
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void ModulesController::DeleteControllers() {
  while (!ctrl_list.empty()) {
    DebugLog("[ModulesController] delete ", ctrl_list.back().name);
    ctrl_list.pop_back();
  }
  resetCtr.clear();
}

void ModulesController::DeleteObjects() {
  while (!objects_list.empty()) {
    DebugLog("[ModulesController] delete ", objects_list.back().name);
    objects_list.pop_back();
  }
}

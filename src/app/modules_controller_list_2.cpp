// The second share of the controllers, in creation order (see ModulesController::CreateControllers).
#include "app/modules_controller.h"
#include "game/common/module_object.h"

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
#include "game/camp_flag/camp_flag_ctrl.h"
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

// Runs once CreateControllers1 has returned, so constructors here can count on the first share
// being alive, and these controllers are destroyed before it. CreateControllers has reserved room
// for 191 entries; growing past that would move the entries but not the controllers, which stay at
// their heap addresses behind unique_ptr. The entry stores the name as a bare pointer, which is
// why string literals, alive for the whole run, suit it.
void ModulesController::CreateControllers2() {
  // Also on the reset list: after a plain disconnection ResetCtrAry looks for this controller's
  // address in ctrl_list and calls ReSetData only if it is found and the object is Resettable.
  // Without this line the reset would pass over it with no error. Its position here does not
  // affect the reset order, which follows resetCtr: CommonNewActivityCtrl first, then this one.
  Add<ChargeFirstCtrl>("ChargeFirstCtrl");
  Add<JiFenEquipmentCtrl>("JiFenEquipmentCtrl");
  Add<ConsignCtrl>("ConsignCtrl");
  Add<RefiningExpCtrl>("RefiningExpCtrl");
  Add<ActiveDegreeCtrl>("ActiveDegreeCtrl");
  Add<RankingListCtrl>("RankingListCtrl");
  Add<EscortCtrl>("EscortCtrl");
  Add<LoginRewardCtrl>("LoginRewardCtrl");
  Add<ExchangeCtrl>("ExchangeCtrl");
  // Index 57: 48 entries from the first share and nine above it here, so 57 controllers are
  // already listed while this one is being constructed.
  Add<FubenCtrl>("FubenCtrl");
  // Declared through game/teshu_ring/teshu_ring_ctrl.h, whose path does not resemble the class
  // name.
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
  // Owned and destroyed like the rest despite its name: Add asks only for a default constructor
  // and a pointer that converts to ModuleObject. The spelling Commom is shared by the class and
  // its header's file name.
  Add<CommomActivityTab>("CommomActivityTab");
  Add<LoginCrossCtrl>("LoginCrossCtrl");
  Add<BubblePointCtrl>("BubblePointCtrl");
  Add<CampFlagCtrl>("CampFlagCtrl");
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
  // Index 95, where CreateControllers3 carries on. At deletion the controllers of the later shares
  // go first, then this one, then BossRewardCtrl and so on upwards.
  Add<GhostEquipmentCtrl>("GhostEquipmentCtrl");
}

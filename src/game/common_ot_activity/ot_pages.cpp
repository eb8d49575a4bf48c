// The page column of the kinds table: each built page class under the kinds it draws.
#include "game/common_ot_activity/marble_render.h"
#include "game/common_ot_activity/ot_athletics_rank_view.h"
#include "game/common_ot_activity/ot_continue_charge_view.h"
#include "game/common_ot_activity/ot_daily_charge_view.h"
#include "game/common_ot_activity/ot_multi_stage_charge_view.h"
#include "game/common_ot_activity/ot_recharge_3day_view.h"
#include "game/common_ot_activity/ot_recharge_rank_view.h"
#include "game/common_ot_activity/ot_base_render.h"
#include "game/common_ot_activity/ot_page_kinds.h"
#include "game/common_ot_activity/ot_single_recharge_view.h"
#include "game/common_ot_activity/ot_total_consume_view.h"
#include "game/common_ot_activity/ot_total_rank_view.h"
#include "game/common_ot_activity/ot_total_recharge_view.h"
#include "game/common_ot_activity/ot_tou_zi_view.h"
#include "game/common_ot_activity/ot_login_awards_view.h"
#include "game/common_ot_activity/ot_online_view.h"
#include "game/common_ot_activity/ot_treasure_gift_view.h"
#include "game/common_ot_activity/rich_lucky_man_render.h"
#include "game/common_ot_activity/ot_festital_turn_table_view.h"
#include "game/common_ot_activity/ot_discount_limit_view.h"
#include "game/common_ot_activity/ot_shop_everyday_view.h"
#include "game/common_ot_activity/ot_gift_pack_views.h"
#include "game/common_ot_activity/ot_yb_rebate_view.h"
#include "game/common_ot_activity/ot_cel_gift_pages.h"
#include "game/common_ot_activity/ot_boss_kill_view.h"
#include "game/common_ot_activity/ot_mystery_draw_view.h"
#include "game/common_ot_activity/ot_lantern_render.h"

namespace {

// Taking the address of MakeOtPage<P> compiles the maker for P without building a page, so P must
// be a complete type here. Only make_page is set; the row's other fields keep what OtKindRow gives
// them.
template <class P>
void AddPage(OtPageKinds& kinds, int id) {
  OtKindRow row;
  row.make_page = &MakeOtPage<P>;
  kinds.Fill(id, row, "RegisterOtPages");
}

}  // namespace

// The compiler does not check that an id and a class belong together. A page reads its record by
// type, so the class has to fit what the kind's builder makes: kind 3, for instance, needs a page
// that reads OtDayListRecord.
void RegisterOtPages(OtPageKinds& kinds) {
  // The loop fills one row per id with the same maker, so a change in TotalRechargeView shows
  // under 2, 15 and 39 alike.
  for (int id : {2, 15, 39}) AddPage<TotalRechargeView>(kinds, id);
  // Whatever its name suggests, ACT_ITEM::TotalRechargeView2 gets the page class of kind 24,
  // TotalConsumeView.
  for (int id : {24, ACT_ITEM::TotalRechargeView2}) AddPage<TotalConsumeView>(kinds, id);
  AddPage<OtSingleRechargeView>(kinds, 14);
  AddPage<OTTouZiView>(kinds, 10);
  AddPage<MarbleRender>(kinds, 51);
  AddPage<ContinueChargeView>(kinds, 30);
  AddPage<OtDailyChargeRender>(kinds, 54);
  AddPage<MultiStageCharge>(kinds, 55);
  AddPage<Recharge3DayView>(kinds, 3);
  AddPage<AthleticsRankView>(kinds, 13);
  // Kinds 13 and 18 share the record type OtRankRecord but not the page: this one also reads
  // panel_type, which is kind 18's field.
  AddPage<OtRechargeRankView>(kinds, 18);
  for (int id : {ACT_ITEM::TotalRechargeRank, ACT_ITEM::TotalConsumeRank}) AddPage<OTTotalRank>(kinds, id);
  AddPage<LoginAwardsView>(kinds, 1);
  AddPage<LoginChargeAwardsView>(kinds, 9);
  AddPage<TreasureGiftView>(kinds, 34);
  AddPage<OtOnlineView>(kinds, 23);
  AddPage<OTOnlineRedPacketView>(kinds, 12);
  AddPage<RichLuckyManRender>(kinds, 52);
  AddPage<FestitalTurnTableView>(kinds, 42);
  AddPage<OtDiscountLimit>(kinds, 20);
  AddPage<ShopEverydayView>(kinds, 6);
  AddPage<OTLiBaoView>(kinds, 11);
  // OtTehuiGiftView and TeHuiGiftView are two classes with nearly the same name; swapping them
  // would still compile and put the wrong page under 19 and 112.
  AddPage<OtTehuiGiftView>(kinds, 19);
  AddPage<TeHuiGiftView>(kinds, 112);
  AddPage<OtActivityYbRebateView>(kinds, 26);
  AddPage<OTIntegralGift>(kinds, 102);
  AddPage<OTTeJieGift>(kinds, 103);
  AddPage<OTMaterialsGift>(kinds, 104);
  AddPage<BOSSFirstKillAct>(kinds, 105);
  AddPage<BOSSKillAct>(kinds, ACT_ITEM::BOSSKillAct);
  AddPage<OTXunBaoActView>(kinds, 107);
  AddPage<MagicPasswordView>(kinds, 5);
  AddPage<OtLanternRender>(kinds, 53);
}

/*
 * Builds the one shared table of page kinds that the framework reads by kind id. On first use,
 * Shipped runs the registration functions in list order over an empty table and then marks it
 * complete. RegisterOtKindNames comes first and declares the ids with their names and page
 * classes; the later functions hand in partial rows, whose columns OtKindRow::Fill passes on one
 * by one. Afterwards callers get only a const reference, so registration has to happen through the
 * list.
 */
#include "game/common_ot_activity/ot_page_kinds.h"

#include <iterator>

namespace {

struct KindName {
  // The number a tab row gives as its viewID. The ids have gaps, such as 7 and 8, and a row naming
  // an id that the table lacks makes the page configuration fail.
  int id;
  const char* name;
  // Does not identify a kind, since several can share a class: 37 and 38 both use OTTotalRank. The
  // kind row keeps this bare pointer, so it must be a string literal or live as long.
  const char* page_class;
};

// Every page kind: those with a builder or a red-dot counter under their fixed ids, named by the
// ACT_ITEM member where one exists and otherwise by what their builder makes; the kinds of pages
// that need neither take ids of ours from 101 up. The target lists (2, 15, 24, 39, 41) are drawn
// by one of the two target-list pages each.
constexpr KindName kKinds[] = {
    {1, "DayLoginAward", "LoginAwardsView"},
    {2, "TargetList", "TotalRechargeView"},
    {3, "DayLists", "Recharge3DayView"},
    {4, "PointsDial", "DialView"},
    {5, "TieredDraw", "MagicPasswordView"},
    {6, "DailyShop", "ShopEverydayView"},
    {9, "LoginRechargeAward", "LoginChargeAwardsView"},
    {10, "InvestPlan", "OTTouZiView"},
    {11, "GearGiftPack", "OTLiBaoView"},
    {ACT_ITEM::OTOnlineRedPacket, "OTOnlineRedPacket", "OTOnlineRedPacketView"},
    {13, "RankByRankType", "AthleticsRankView"},
    {14, "TargetListServerStates", "OtSingleRechargeView"},
    {15, "TargetListByRankType", "TotalConsumeView"},
    {17, "WishDraw", "WishSkyView"},
    {18, "PodiumRank", "OtRechargeRankView"},
    {19, "SpecialOfferGifts", "OtTehuiGiftView"},
    {20, "DiscountShop", "OtDiscountLimit"},
    {21, "LuckTreasure", "OtLuckTreasureView"},
    {ACT_ITEM::OnLineAward, "OnLineAward", "OtOnlineView"},
    {24, "TargetListByGear", "TotalConsumeView"},
    {25, "LuckyBag", "OtLuckFuDaiView"},
    {26, "YbRebateWheel", "OtActivityYbRebateView"},
    {27, "PlantingTrees", "PlantingTreesGiftView"},
    {28, "HappyAchievement", "HappyAchievementView"},
    {30, "ContinuousRecharge", "ContinueChargeView"},
    {33, "SingleRechargeBlessing", "KoiSendBlessView"},
    {34, "TreasureHuntMilestones", "TreasureGiftView"},
    {35, "WordExchange", "CollectWordView"},
    {36, "PointsDialShowList", "DialRYView"},
    {ACT_ITEM::TotalRechargeRank, "TotalRechargeRank", "OTTotalRank"},
    {ACT_ITEM::TotalConsumeRank, "TotalConsumeRank", "OTTotalRank"},
    {39, "RechargeTargetListByGear", "TotalRechargeView"},
    {40, "CondTurntable", "CondTurntableRender"},
    {ACT_ITEM::TotalRechargeView2, "TotalRechargeView2", "TotalConsumeView"},
    {42, "FestivalTurntable", "FestitalTurnTableView"},
    {ACT_ITEM::BOSSKillAct, "BOSSKillAct", "BOSSKillAct"},
    {49, "FishingDraw", "OTGoFishingRender"},
    {51, "MarbleBoard", "MarbleRender"},
    {52, "DiceBoard", "RichLuckyManRender"},
    {53, "LanternDraw", "OtLanternRender"},
    {54, "DailyRechargeAward", "OtDailyChargeRender"},
    {55, "MultiStageRecharge", "MultiStageCharge"},
    {101, "OTSevenDayLogin", "OTSevenDayLogin"},
    {102, "OTIntegralGift", "OTIntegralGift"},
    {103, "OTTeJieGift", "OTTeJieGift"},
    {104, "OTMaterialsGift", "OTMaterialsGift"},
    {105, "BOSSFirstKillAct", "BOSSFirstKillAct"},
    {106, "OTBossView", "OTBossView"},
    {107, "OTXunBaoActView", "OTXunBaoActView"},
    {108, "MonsterComeView", "MonsterComeView"},
    {109, "OtCustomTitleView", "OtCustomTitleView"},
    {110, "OtShowRewardView", "OtShowRewardView"},
    {111, "OTSecretEquipView", "OTSecretEquipView"},
    {112, "TeHuiGiftView", "TeHuiGiftView"},
};

// The registration functions of the kinds' files, in order; the one place that names them all.
using RegisterKinds = void (*)(OtPageKinds&);
// The names must stay first, because they declare the ids that the later functions fill. A new
// registration function has to be added here, or Shipped never calls it and its columns stay
// unset.
constexpr RegisterKinds kRegistrations[] = {
    &RegisterOtKindNames,
    &RegisterRewardListKinds,
    &RegisterStageAndRankKinds,
    &RegisterShopKinds,
    &RegisterDrawKinds,
    &RegisterBoardKinds,
    &RegisterOtCounters,
    &RegisterOtPages,
};

}  // namespace

// A part usually sets few columns and leaves the rest at their defaults; the one from
// RegisterOtCounter sets just count and recount_on. A new member of OtKindRow needs its own line
// here, or a value given for it in a part never reaches the stored row.
void OtKindRow::Fill(const OtKindRow& part, KindColumnFill& f) {
  f.Column("page_class", page_class, part.page_class);
  f.Column("clock_recount", clock_recount, part.clock_recount);
  f.Column("boss_jump", boss_jump, part.boss_jump);
  f.Column("entry", entry, part.entry);
  f.Column("decode", decode, part.decode);
  f.Column("empty_entry", empty_entry, part.empty_entry);
  f.Column("gear_of", gear_of, part.gear_of);
  f.Column("end_time_of", end_time_of, part.end_time_of);
  f.Column("monster_flag_of", monster_flag_of, part.monster_flag_of);
  f.Column("config", config, part.config);
  f.Column("read_config", read_config, part.read_config);
  f.Column("build", build, part.build);
  f.Column("on_stored", on_stored, part.on_stored);
  f.Column("draw_effect", draw_effect, part.draw_effect);
  f.Column("rebuild_items", rebuild_items, part.rebuild_items);
  f.Column("entry_is_record", entry_is_record, part.entry_is_record);
  f.Column("count", count, part.count);
  f.Column("recount_on", recount_on, part.recount_on);
  f.Column("make_page", make_page, part.make_page);
}

void RegisterOtKindNames(OtPageKinds& kinds) {
  static constexpr std::string_view kBy = "RegisterOtKindNames";
  for (const KindName& k : kKinds) {
    // When the declaration is not accepted, the fill is skipped too, so this entry's columns are
    // not written to that id.
    if (!kinds.Declare(k.id, k.name, kBy)) continue;
    // The flags come from the id: 23 and 12 get clock_recount, 47 gets boss_jump, and a kind such
    // as 51 gets neither. Columns not named here keep their defaults for the later registration
    // functions to fill.
    kinds.Fill(k.id,
               {.page_class = k.page_class,
                .clock_recount = k.id == ACT_ITEM::OnLineAward || k.id == ACT_ITEM::OTOnlineRedPacket,
                .boss_jump = k.id == ACT_ITEM::BOSSKillAct},
               kBy);
  }
}

// The table is built on the first call, once even with several threads, and lives until the
// program ends, which lets OtPageConfig keep a plain pointer to it. A registration function must
// not call Shipped itself, as that would enter the initialisation again while it is running.
const OtPageKinds& OtPageKinds::Shipped() {
  static const OtPageKinds kinds = [] {
    OtPageKinds k;
    for (RegisterKinds fn : kRegistrations) fn(k);
    // Set only after the whole list has run; OtPageConfig::Resolve refuses a table without this
    // mark.
    k.MarkComplete();
    return k;
  }();
  return kinds;
}

// The page class of every page type: the name the host window makes a tab's page of. Most
// classes are the page type's name and "Render"; the others are listed as they are named. A
// class's factory is filled in by the file that builds the class; until then a tab of its page
// type shows no page.
#include "game/common_new_activity/common_new_activity_data.h"

namespace {

using ClassOf = CommonNewActivityData::CommonTabType;
// One row ties a page type to its class name. The relation is many to one: babyLevel, babyZiZhi
// and HuaShenLevelReward all end up with HuaShenLevelRewardRender, and babyAchievement shares
// ContinueChargeRender with ContinueCharge, so a change to such a class reaches several page
// types.
struct PageClass {
  int type;
  // Points at a string literal, which lives as long as the program, so the pointer can be copied
  // into a registry row without anyone owning or freeing it.
  const char* page_class;
};

// Builds a row from one word: FESTIVAL_PAGE_CLASS(Lantern) becomes {ClassOf::Lantern,
// "LanternRender"}, the # making the string and the two adjacent literals joining. A word that is
// no CommonTabType member does not compile, whereas the strings typed out by hand in the later
// rows are not checked by the compiler.
#define FESTIVAL_PAGE_CLASS(Name) {ClassOf::Name, #Name "Render"}
// A page type whose class does not follow the name-plus-Render pattern needs a written-out row,
// even when the difference is small: QiXiXunbao maps to QixiXunbaoRender with a lower-case x, and
// GiftBuy to CommonGiftBuy with no suffix at all.
constexpr PageClass kPageClasses[] = {
    FESTIVAL_PAGE_CLASS(ModelShow),
    FESTIVAL_PAGE_CLASS(ContinueCharge),
    FESTIVAL_PAGE_CLASS(OnlineAward),
    FESTIVAL_PAGE_CLASS(CollectWord),
    FESTIVAL_PAGE_CLASS(DailyConsume),
    FESTIVAL_PAGE_CLASS(ChargeTurnTable),
    FESTIVAL_PAGE_CLASS(DailyTotalRecharge),
    FESTIVAL_PAGE_CLASS(MonsterCome),
    FESTIVAL_PAGE_CLASS(TotalRechargeRank),
    FESTIVAL_PAGE_CLASS(ShopDiscount),
    FESTIVAL_PAGE_CLASS(ZhenBaoCome),
    FESTIVAL_PAGE_CLASS(LoginAward),
    FESTIVAL_PAGE_CLASS(MonsterComeTwo),
    FESTIVAL_PAGE_CLASS(MidAutumnFoodBox),
    FESTIVAL_PAGE_CLASS(ShopDiscountTwo),
    FESTIVAL_PAGE_CLASS(CloudPurchase),
    FESTIVAL_PAGE_CLASS(Fireworks),
    FESTIVAL_PAGE_CLASS(ChargeRebate),
    FESTIVAL_PAGE_CLASS(ConsumeRank),
    FESTIVAL_PAGE_CLASS(Marble),
    FESTIVAL_PAGE_CLASS(CloudPurchaseTwo),
    FESTIVAL_PAGE_CLASS(CustomTitle),
    FESTIVAL_PAGE_CLASS(KoiSendBless),
    FESTIVAL_PAGE_CLASS(GoFishing),
    FESTIVAL_PAGE_CLASS(AllXunbao),
    FESTIVAL_PAGE_CLASS(Christmas),
    FESTIVAL_PAGE_CLASS(FireworksCeremony),
    FESTIVAL_PAGE_CLASS(SmashedTgg),
    FESTIVAL_PAGE_CLASS(RedEnvelope),
    FESTIVAL_PAGE_CLASS(ContinueLogin),
    FESTIVAL_PAGE_CLASS(RedEnvelopeTwo),
    FESTIVAL_PAGE_CLASS(ContinueConsume),
    FESTIVAL_PAGE_CLASS(Lantern),
    FESTIVAL_PAGE_CLASS(VeryManyMonster),
    FESTIVAL_PAGE_CLASS(ThankMother),
    FESTIVAL_PAGE_CLASS(LoveBento),
    FESTIVAL_PAGE_CLASS(GiveFlower),
    FESTIVAL_PAGE_CLASS(HappyChessboard),
    FESTIVAL_PAGE_CLASS(SingleRecharge),
    FESTIVAL_PAGE_CLASS(HappyAchievement),
    FESTIVAL_PAGE_CLASS(DragonTreasure),
    FESTIVAL_PAGE_CLASS(DragonBattle),
    FESTIVAL_PAGE_CLASS(ShopDiscountThree),
    FESTIVAL_PAGE_CLASS(TotalConsumeBuyGift),
    FESTIVAL_PAGE_CLASS(TaskReward),
    FESTIVAL_PAGE_CLASS(HuaShenLevelReward),
    FESTIVAL_PAGE_CLASS(DailyTask),
    FESTIVAL_PAGE_CLASS(LimitXunbao),
    FESTIVAL_PAGE_CLASS(RechargeGift),
    FESTIVAL_PAGE_CLASS(Coldness),
    FESTIVAL_PAGE_CLASS(TotalRechargeBuyGift),
    FESTIVAL_PAGE_CLASS(RiverLamp),
    FESTIVAL_PAGE_CLASS(ConsumeTurnTable),
    FESTIVAL_PAGE_CLASS(VeryQmlwMonster),
    FESTIVAL_PAGE_CLASS(HewTree),
    FESTIVAL_PAGE_CLASS(Trailer),
    FESTIVAL_PAGE_CLASS(ShowChi),
    FESTIVAL_PAGE_CLASS(Halloween),
    FESTIVAL_PAGE_CLASS(NewYearShopping),
    {ClassOf::DailyRecharge, "DailyChargeRender"},
    {ClassOf::FindTreasure, "FineTreasureRender"},
    {ClassOf::GiftDiscount, "DailyDiscountRender"},
    {ClassOf::Flop, "TreasureFlopRender"},
    {ClassOf::YuanbaoRebate, "YuanBaoRebateRender"},
    {ClassOf::Liveness, "LivenessAwardRender"},
    {ClassOf::FarmPest, "MonsterComeThreeRender"},
    {ClassOf::babyLevel, "HuaShenLevelRewardRender"},
    {ClassOf::babyZiZhi, "HuaShenLevelRewardRender"},
    {ClassOf::QiXiXunbao, "QixiXunbaoRender"},
    {ClassOf::QiXiCharming, "QixiCharmingRender"},
    {ClassOf::TeacherDayFlag, "TeacherDayRender"},
    {ClassOf::QuestionBankLucky, "QuestionBankRender"},
    {ClassOf::babyAchievement, "ContinueChargeRender"},
    {ClassOf::babyFairyland, "FairylandRender"},
    {ClassOf::JingJi_sp, "CommonTzRender"},
    {ClassOf::JingJi_sp_tz, "CommonTzRender"},
    {ClassOf::JingJi_mj, "CommonTzRender"},
    {ClassOf::JingJi_mj_tz, "CommonTzRender"},
    {ClassOf::GiftBuy, "CommonGiftBuy"},
    {ClassOf::Xuehua, "CommonXuehua"},
};
#undef FESTIVAL_PAGE_CLASS

}  // namespace

// Adds one column to rows that other registration functions fill with the rest. Each part built
// here names page_class alone, so its factory, its functions and its record and config types stay
// at their defaults; the factory reaches the same row through a separate fill.
void RegisterPageClasses(FestivalPageKinds& kinds) {
  for (const PageClass& c : kPageClasses) kinds.Fill(c.type, {.page_class = c.page_class});
}

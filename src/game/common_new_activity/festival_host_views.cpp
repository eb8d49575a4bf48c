/*
 * Maps each festival host window number to its name, its request sender, its server table and the
 * rows that tie its tabs to keys in that table. Names, senders and host entries sit in three
 * parallel arrays indexed by window number, with slot 0 unused, so one number must mean the same
 * window in all three. A window name is first turned into its number, and the number then selects
 * the sender, or the host entry from which the server table is loaded and a row's server type is
 * read. Lookups report failure through zero, an empty name, a null or an empty optional, so
 * callers test the result before using it.
 */
#include "game/common_new_activity/festival_host_views.h"

#include <array>
#include <charconv>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/act_server_table_typed.h"
#include "config/server/backstage_act_tables.h"
#include "config/server/hundred_ser_act_table.h"
#include "config/server/server_paths.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_data.h"
#include "protocol/festival_msg.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "runtime/net/protocol_pool.h"

namespace {

// FestivalViewNumber accepts a name only when this prefix is followed by nothing but the window
// number. The prefix is 21 characters long, so in "CommonNewActivityView12" the number starts at
// index 21.
constexpr std::string_view kViewPrefix = "CommonNewActivityView";

// Gives each message class a function of one common signature, so that kSenders can hold them side
// by side. It compiles only for a class with the fields n_type, n_parm_1 and n_parm_2 and with
// EncodeAndSend; a message that names its fields otherwise needs an adapter, as the hundred-server
// activity has.
template <class CS>
void SendFestivalRequest(int n_type, int n_parm_1, int n_parm_2) {
  // With no protocol pool the request is dropped without a report, so a caller can't tell from the
  // call whether anything was sent.
  if (!ProtocolPool::Instance) return;
  // The reference matters: the fields are written into the very object the pool hands out, and
  // that object is then sent. All three are assigned on each call, so the message does not depend
  // on what they held before.
  auto& req = ProtocolPool::Instance->GetProtocol<CS>();
  req.n_type = n_type;
  req.n_parm_1 = n_parm_1;
  req.n_parm_2 = n_parm_2;
  req.EncodeAndSend();
}

// The hundred-server activity's request carries the same three numbers under its own names.
void SendHundredServerRequest(int n_type, int n_parm_1, int n_parm_2) {
  // Goes through the activity's controller instead of the pool. If the controller does not exist
  // the request is dropped silently, in the same way as in SendFestivalRequest.
  if (HundRedActivityCtrl::Instance) HundRedActivityCtrl::Instance->CSHunRedActReq(n_type, n_parm_1, n_parm_2);
}

// By window number; 0 unused.
constexpr std::array<FestivalRequestSender, kFestivalHostViews + 1> kSenders = {
    nullptr,
    &SendFestivalRequest<CSReqBackstageActTenOp>,
    &SendFestivalRequest<CSReqMidAutumnOp>,
    &SendHundredServerRequest,
    &SendFestivalRequest<CSNationalDayReq>,
    &SendFestivalRequest<CSReqDragonGiftInfo>,
    &SendFestivalRequest<CSGoodGiftReq>,
    &SendFestivalRequest<CSReqLuckyKoi>,
    &SendFestivalRequest<CSReqYunJin>,
    &SendFestivalRequest<CSReqChristmas>,
    &SendFestivalRequest<CSReqYuandanOpt>,
    &SendFestivalRequest<CSReqSpringFestival>,
    &SendFestivalRequest<CSReqLanternFestival>,
    &SendFestivalRequest<CSReqQingMingOpt>,
    &SendFestivalRequest<CSReqMotherDayOpt>,
    &SendFestivalRequest<CSChildrenDayReq>,
    &SendFestivalRequest<CSDragonTreasureReq>,
    &SendFestivalRequest<CSDragonBoatReq>,
    &SendFestivalRequest<CSHuaShenActReq>,
    &SendFestivalRequest<CSSingleDayActReq>,
    &SendFestivalRequest<CSQixiActReq>,
    &SendFestivalRequest<CSSlmbActReq>,
    &SendFestivalRequest<CSHungryGhostFestivalReq>,
    &SendFestivalRequest<CSTeacherDayReq>,
    nullptr,  // the trailer
    &SendFestivalRequest<CSActivityView25Req>,
    &SendFestivalRequest<CSHalloweenReq>,
    &SendFestivalRequest<CSXianbaoReq>,
    nullptr,  // the festival celebration
};

// Slot n must hold the name of window n, since FestivalViewName indexes with the window number
// directly. The array size follows kFestivalHostViews: too many entries fail to compile, but too
// few leave empty names at the end with no error, so raising the constant means adding an entry
// here, in kSenders and in MakeHostViews.
constexpr std::array<std::string_view, kFestivalHostViews + 1> kViewNames = {
    "",
    ViewName::CommonNewActivityView1,
    ViewName::CommonNewActivityView2,
    ViewName::CommonNewActivityView3,
    ViewName::CommonNewActivityView4,
    ViewName::CommonNewActivityView5,
    ViewName::CommonNewActivityView6,
    ViewName::CommonNewActivityView7,
    ViewName::CommonNewActivityView8,
    ViewName::CommonNewActivityView9,
    ViewName::CommonNewActivityView10,
    ViewName::CommonNewActivityView11,
    ViewName::CommonNewActivityView12,
    ViewName::CommonNewActivityView13,
    ViewName::CommonNewActivityView14,
    ViewName::CommonNewActivityView15,
    ViewName::CommonNewActivityView16,
    ViewName::CommonNewActivityView17,
    ViewName::CommonNewActivityView18,
    ViewName::CommonNewActivityView19,
    ViewName::CommonNewActivityView20,
    ViewName::CommonNewActivityView21,
    ViewName::CommonNewActivityView22,
    ViewName::CommonNewActivityView23,
    ViewName::CommonNewActivityView24,
    ViewName::CommonNewActivityView25,
    ViewName::CommonNewActivityView26,
    ViewName::CommonNewActivityView27,
    ViewName::CommonNewActivityView28,
};

// The common bounds check in front of each array access by window number. It rejects 0, the unused
// slot, as well as negative numbers and numbers past the last window, so the lookups can take an
// unchecked int.
bool IsHostView(int view) { return view >= 1 && view <= kFestivalHostViews; }

}  // namespace

// Returns 0 for a name that is not a host window's, which works as a failure value because no
// window has number 0. "CommonNewActivityView12" gives 12, while the bare prefix,
// "CommonNewActivityView07" and "CommonNewActivityView12a" each give 0.
int FestivalViewNumber(std::string_view view_name) {
  // The size test uses <= so that the bare prefix is turned away too. This guarantees at least one
  // character after the prefix, which digits.front() below needs, as front() on an empty view is
  // undefined.
  if (view_name.size() <= kViewPrefix.size() || view_name.substr(0, kViewPrefix.size()) != kViewPrefix) return 0;
  const std::string_view digits = view_name.substr(kViewPrefix.size());
  // Without this test "07" would parse as 7 and two different names would lead to the same window.
  // It also turns away a plain "0".
  if (digits.front() == '0') return 0;
  int n = 0;
  // from_chars throws nothing, ignores the locale and skips no leading blanks, so stray characters
  // show up in its result. It works on a pointer range, which suits a string_view that need not
  // end in a null character.
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Both tests are needed. For "12a" parsing succeeds with 12 but stops at the "a", so only the
  // end pointer shows the leftover. For "99999999999" all the digits are consumed but the value
  // does not fit an int, so only the error code shows it.
  if (ec != std::errc() || end != digits.data() + digits.size()) return 0;
  // A minus sign is accepted by from_chars, so "-3" gets this far as a valid number; the range
  // check turns it into 0, as it does a number beyond the last window.
  return IsHostView(n) ? n : 0;
}

// The empty view stands for a number that is not a window. Valid results refer to constant data,
// so a caller may keep them without copying.
std::string_view FestivalViewName(int view) { return IsHostView(view) ? kViewNames[view] : std::string_view{}; }

// Null is a normal answer here, not just the one for a bad number: windows 24 and 28 are valid but
// have no sender. A caller must test the pointer before calling through it.
FestivalRequestSender FestivalSenderOf(int view) { return IsHostView(view) ? kSenders[view] : nullptr; }

namespace {

// Builds the host entries in window order. Of() picks an entry by its position and does not look
// at .view, so entry n has to stand at index n. That is why slot 0 is filled with an empty entry
// and window 24 keeps one although it is marked as not handled: dropping it would move windows 25
// to 28 down by one, and asking for 25 would return the entry of 26.
std::vector<FestivalHostView> MakeHostViews() {
  using T = CommonNewActivityData::CommonTabType;
  using S = FestivalStoredOn;
  using R = FestivalRequestKey;
  using E = FestivalRowExtra;
  using D = FestivalOpenDay;
  // Table names and keys must match the server tables letter for letter, odd spellings included.
  // The same tab goes by different keys in different windows: LoginAward uses "loginAwardType" in
  // window 2, "loginAward" in 13 and "LoginAwardType" in 20, so a key can't be carried over from
  // another entry. Open rows have no type key, and rows with R::Other add one more name at the
  // end. In the rows with an E:: value, the nullptr before it only fills that name's place. Config
  // names may repeat within a window, as "clientShow" does in window 2, so they don't identify a
  // row.
  return {
      {},  // 0 unused
      {.view = 1,
       .table = "BackStageActTenConfig",
       .state_msg = "SCBackStageActTenState",
       .info_msg = "SCBackStageActTenInfo",
       .open_day = D::Given,
       .rows = {
           {T::ContinueCharge, S::Info, "contRechargeType", "contRechargeCfg"},
           {T::ChargeTurnTable, S::Info, "TurnTableType", "RechargeTurntableCfg"},
           {T::DailyConsume, S::Info, "dayconsumeType", "totalConsume"},
           {T::GiftDiscount, S::Info, "cheapGiftType", "cheapGiftCfg"},
           {T::OnlineAward, S::Info, "onlineAwardType", "onlineGift"},
           {T::DailyRecharge, S::Info, "dailyRechargeType", "dailyRechargeCfg"},
           {T::CollectWord, S::Open, nullptr, "bossJizi", R::Other, "BossJizi"},
           {T::FindTreasure, S::Open, nullptr, "xunBaoClintShow", R::Other, "xuanbaoAward"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 2,
       .table = "MidAutumnConfig",
       .state_msg = "SCMidAutumnState",
       .info_msg = "SCMidAutumnInfo",
       .open_day = D::Given,
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRechargeType", "dailyRechargeCfg"},
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsume"},
           {T::HewTree, S::Info, "killMoonTreeType", "KillMoonTreeCfg", R::Same, nullptr, E::HewTree},
           {T::MidAutumnFoodBox, S::Info, "cheapGiftTwoType", "cheapGiftTwoCfg"},
           {T::MonsterCome, S::Info, "flushMonType", "monsterInvade"},
           {T::ShowChi, S::InfoTypeZero, nullptr, "clientShow", R::None},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
           {T::FindTreasure, S::Open, nullptr, "xunBaoClintShow", R::None},
       }},
      {.view = 3,
       .table = "HundredSerActConfig",
       .open_day = D::Given,
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::ShopDiscount, S::Info, "FlashsaleShopType", "flashSaleCfg"},
           {T::MonsterCome, S::Info, "flushMonType", "monsterInvade"},
           {T::CloudPurchase, S::Info, "lotteryType", "lotteryCfg"},
       }},
      {.view = 4,
       .table = "BackstageActSixteenConfig",
       .state_msg = "SCNationalDayState",
       .info_msg = "SCNationalDayInfo",
       .open_day = D::Given,
       .rows = {
           {T::ContinueLogin, S::Info, "accumulateLoginType", "accumulateLoginCfg"},
           {T::RedEnvelope, S::Info, "dailyLotteryType", "dayRedpack"},
           {T::ContinueCharge, S::Info, "leijiRechargeType", "contRechargeCfg"},
           {T::ChargeTurnTable, S::Info, "rechargeTurnType", "RechargeTurntableCfg"},
           {T::ShopDiscount, S::Info, "FlashsaleShopType", "flashSaleCfg"},
           {T::Fireworks, S::Info, "fireworksType", "fireworksCfg"},
           {T::Coldness, S::Info, "fubenType", "ShenLongTreasure"},
           {T::CollectWord, S::Open, nullptr, "bossJizi", R::None},
           {T::FindTreasure, S::Open, nullptr, "xunBaoClintShow", R::None},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::Zero},
       }},
      {.view = 5,
       .table = "BackStageNineTeenConfig",
       .state_msg = "SCDragonGiftState",
       .info_msg = "SCDragonGiftInfo",
       .open_day = D::Zero,
       .rows = {
           {T::ChargeRebate, S::Info, "yBRebateTwoType", "YBRebateTwoCfg"},
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsume"},
           {T::Flop, S::Info, "flopCfgType", "flopCfg"},
           {T::GiftDiscount, S::Info, "cheapGiftType", "cheapGiftCfg"},
           {T::OnlineAward, S::Info, "onlineAwardType", "onlineGift"},
           {T::FindTreasure, S::Open, nullptr, nullptr, R::None},
       }},
      {.view = 6,
       .table = "BackstageActTwentyConfig",
       .state_msg = "SCGoodGiftState",
       .info_msg = "SCGoodGiftInfo",
       .remaps_param1 = true,
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRechargeType", "dailyRechargeCfg"},
           {T::ConsumeRank, S::Info, "consumeRankType", "consumeRankCfg"},
           {T::Marble, S::Info, "rechargeTurnType", "RechargeTurntableCfg"},
           {T::ShopDiscount, S::Info, "flashsaleShopType", "flashSaleCfg"},
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsumeCfg"},
           {T::YuanbaoRebate, S::Info, "YBRebateType", "YBRebateCfg"},
           {T::GiftDiscount, S::Info, "cheapGiftType", "cheapGiftCfg"},
           {T::FindTreasure, S::Open, nullptr, nullptr, R::None},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 7,
       .table = "BackSatgeTwentyOneConfig",
       .state_msg = "SCLuckyKoiState",
       .info_msg = "SCLuckyKoiInfo",
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::GoFishing, S::Info, "turnTableType", "RechargeTurntableCfg"},
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsumeCfg"},
           {T::KoiSendBless, S::Info, "jinLiType", "jinLiAward"},
           {T::AllXunbao, S::Info, "xunbaoActType", "xunbaoAward"},
           {T::CollectWord, S::Open, nullptr, "bossJizi", R::Other, "bossJiziType"},
           {T::FindTreasure, S::Open, nullptr, "xunBaoClintShow", R::None},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 8,
       .table = "YunJinRepayConfig",
       .state_msg = "SCYunJinState",
       .info_msg = "SCYunJinInfo",
       .open_day = D::Given,
       .rows = {
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsume"},
           {T::ShopDiscountTwo, S::Info, "yunJinShopType", "yunJinShop"},
           {T::Liveness, S::Info, "activityType", "activityCf"},
       }},
      {.view = 9,
       .table = "ChrismasActConfig",
       .state_msg = "SCChristmasState",
       .info_msg = "SCChristmasInfo",
       .open_day = D::Given,
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRechargeType", "dailyRechargeCfg"},
           {T::Christmas, S::Info, "chrismaType", "chrismaCfg", R::Same, nullptr, E::Christmas},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::MonsterComeTwo, S::Info, "FlushMonsterType", "ghostsNightCfg"},
           {T::Xuehua, S::Info, "blessType", "chrismasBlessCfg"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
           {T::CollectWord, S::Open, nullptr, "bossJizi", R::None},
       }},
      {.view = 10,
       .table = "YuanDanActConfig",
       .state_msg = "SCYuanDanState",
       .info_msg = "SCYuanDanActInfo",
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRechargeType", "dailyRechargeCfg"},
           {T::FireworksCeremony, S::Info, "fireWorkType", "fireWorkCfg", R::Same, nullptr, E::FireworksCeremony},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::SmashedTgg, S::Info, "breakEggsType", "breakEggsCfg"},
           {T::RedEnvelope, S::Info, "redBagType", "dayRedpack"},
           {T::MonsterComeTwo, S::Both, "flushMonType", "monsterInvade"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 11,
       .table = "NewYearCelebrationCfg",
       .open_day = D::Given,
       .rows = {
           {T::ContinueLogin, S::Info, "loginAwardType", "loginGiftCfg.awards"},
           {T::RedEnvelopeTwo, S::Info, "redPackType", "dayPackCfg"},
           {T::ContinueCharge, S::Info, "sevenDayReType", "contRechargeCfg"},
           {T::ContinueConsume, S::Info, "sevenDayConType", "sevenDayConCfg"},
           {T::ShopDiscountTwo, S::Info, "yunJinShopType", "yunJinShop"},
           {T::Liveness, S::Info, "activityType", "activityCf"},
           {T::MonsterCome, S::Info, "flushMonType", "monsterInvade", R::None},
           {T::NewYearShopping, S::Info, "LimitBuyType", "LimitBuyConfig"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 12,
       .table = "LanternFestivalConfig",
       .open_day = D::Given,
       .rows = {
           {T::LoginAward, S::Info, "loginAwardType", "loginGiftCfg"},
           {T::MidAutumnFoodBox, S::Info, "cheapGiftType", "cheapGiftCfg"},
           {T::ShopDiscount, S::Info, "flashsaleShopType", "flashSaleCfg"},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::Lantern, S::Info, "TurnTableType", "RechargeTurntableCfg"},
           {T::ShopDiscountTwo, S::Info, "yunJinShopType", "yunJinShop"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 13,
       .table = "TombDayConfig",
       .state_msg = "SCQingMingState",
       .info_msg = "SCQingMingActInfo",
       .open_day = D::Given,
       .rows = {
           {T::LoginAward, S::Info, "loginAward", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRecharge", "dailyRechargeCfg"},
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsume"},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::VeryManyMonster, S::Info, "ghostsNightType", "ghostsNightCfg", R::None},
           {T::ShopDiscountTwo, S::Info, "bossExchangeType", "bossExchangeCfg"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 14,
       .table = "MotherDayConfig",
       .state_msg = "SCMotherDayState",
       .info_msg = "SCMotherDayActInfo",
       .rows = {
           {T::ThankMother, S::Info, "questAwardType", "questAwardCfg"},
           {T::LoveBento, S::Info, "turnTableType", "rechargeTurntableCfg"},
           {T::GiveFlower, S::Info, "cheapGiftType", "cheapGiftCfg"},
       }},
      {.view = 15,
       .table = "ChildDayActConfig",
       .state_ignored = true,
       .rows = {
           {T::OnlineAward, S::Info, "OnlineReward", "onlineGift"},
           {T::SingleRecharge, S::Info, "DailyRecharge", "singleRecharge"},
           {T::HappyChessboard, S::Info, "HappyChess", "happyChessCfg"},
           {T::ShopDiscount, S::Info, "FlashSaleShop", "flashSaleCfg"},
           {T::FarmPest, S::Info, "MonsterInvade", "monsterInvade"},
           {T::HappyAchievement, S::Info, "MissionType", "activityCf", R::None},
           {T::Liveness, S::NotStored, nullptr, nullptr, R::Other, "MissionType"},
       }},
      {.view = 16,
       .table = "TwentyNineActConfig",
       .state_msg = "SCDragonTreasureState",
       .info_msg = "SCDragonTreasureInfo",
       .rows = {
           {T::DailyRecharge, S::Info, "dailyRechargeType", "dailyRechargeCfg"},
           {T::OnlineAward, S::Info, "onlineAwardType", "onlineGift"},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::DragonTreasure, S::Info, "dragonCityType", "dragonCityCfg"},
           {T::GiftDiscount, S::Info, "cheapGiftType", "cheapGiftCfg"},
           {T::MonsterCome, S::Info, "flushMonType", "monsterInvade"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
           {T::CollectWord, S::Open, nullptr, "bossJizi", R::Other, "bossjiziType"},
           {T::FindTreasure, S::Open, nullptr, nullptr, R::None},
       }},
      {.view = 17,
       .table = "DuanWuFesConfig",
       .state_msg = "SCDragonBattleState",
       .info_msg = "SCDragonBattleInfo",
       .rows = {
           {T::LoginAward, S::Info, "loginAward", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRecharge", "dailyRechargeCfg"},
           {T::DailyTotalRecharge, S::Info, "leijiRechargeType", "totalRechargeCfg"},
           {T::MidAutumnFoodBox, S::Info, "cheapGiftType", "cheapGiftCfg"},
           {T::DragonBattle, S::Info, "dragonBoatType", "dragonBoatCfg"},
           {T::ShopDiscountThree, S::Info, "exchangeType", "exchangeCfg"},
       }},
      {.view = 18,
       .table = "ElementActConfig",
       .state_msg = "SCHuaShenActState",
       .info_msg = "SCHuaShenActInfo",
       .rows = {
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsumeCfg"},
           {T::TotalConsumeBuyGift, S::Info, "leijiConsumeType", "totalConsume"},
           {T::TaskReward, S::Info, "elementMonsType", "elementMonsCfg"},
           {T::DailyTask, S::Info, "elementMissionType", "elementMissionCfg"},
           {T::HuaShenLevelReward, S::Info, "totalAvatarType", "totalAvatarCfg"},
           {T::MonsterCome, S::Info, "flushMonType", "monsterInvade"},
           {T::GiftDiscount, S::Info, "cheapGiftType", "cheapGiftCfg"},
       }},
      {.view = 19,
       .table = "BackstageActThirtyConfig",
       .state_msg = "SCSingleDayActState",
       .info_msg = "SCSingleDayActInfo",
       .rows = {
           {T::DailyTotalRecharge, S::Info, "dayRechargeType", "TotalRechargeConfig"},
           {T::Liveness, S::Info, "activityType", "ActivityCf"},
           {T::LimitXunbao, S::Info, "turnTableType", "TurnTableConfig"},
       }},
      {.view = 20,
       .table = "QixiFestivaConfig",
       .state_msg = "SCQixiActState",
       .info_msg = "SCQixiActInfo",
       .remaps_param1 = true,
       .rows = {
           {T::LoginAward, S::Info, "LoginAwardType", "loginGiftCfg"},
           {T::RechargeGift, S::Info, "DailyReType", "dailyRechargeCfg"},
           {T::DailyConsume, S::Info, "TotalConsumeType", "totalConsume"},
           {T::QiXiXunbao, S::Info, "QixiTreasureType", "QixiTreasureCfg", R::Same, nullptr, E::QiXiXunbao},
           {T::QiXiCharming, S::Info, "QixiCharmType", "QixiCharmCfg"},
           {T::Fireworks, S::Info, "FireworksType", "QixiFireworksCfg"},
       }},
      {.view = 21,
       .table = "BackstageActThirtyOneConfig",
       .state_msg = "SCBackstageActState",
       .info_msg = "SCBackstageActInfo",
       .rows = {
           {T::DailyTotalRecharge, S::Info, "dayRechargeType", "TotalRechargeConfig"},
           {T::TotalRechargeBuyGift, S::Info, "totalRechargeBuyType", "TotalRechargeBuy"},
           {T::Coldness, S::Info, "shenLongTreasureType", "ShenLongTreasure"},
       }},
      {.view = 22,
       .table = "GhostFestivalConfig",
       .state_msg = "SCHungryGhostFestivalState",
       .info_msg = "SCHungryGhostFestivalInfo",
       .rows = {
           {T::DailyConsume, S::Info, "totalConsumeType", "totalConsumeCfg"},
           {T::RiverLamp, S::Info, "buyGiftType", "buyGiftCfg"},
           {T::ConsumeTurnTable, S::Info, "consumeTurntable", "consumeTurntableCfg"},
           {T::OnlineAward, S::Info, "onlineAward", "onlineGiftCfg"},
           {T::VeryQmlwMonster, S::Info, "ghostNight", "ghostNightCfg"},
       }},
      {.view = 23,
       .table = "TeacherDayConfig",
       .state_msg = "SCteachersDayState",
       .info_msg = "SCteachersDayInfo",
       .rows = {
           {T::TeacherDayFlag, S::Info, "teacherDayTask", "teacherTaskCfg"},
           {T::DailyTotalRecharge, S::Info, "totalRecharge", "totalRechargeCfg"},
           {T::QuestionBankLucky, S::Info, "exciseLib", "rechargeTurntableCfg"},
           {T::CollectWord, S::Info, "bossJizi", "bossJiziCfg"},
           {T::FarmPest, S::Info, "monsterInvade", "monsterInvadeCfg"},
           {T::HappyAchievement, S::Info, "activity", "activityCf"},
       }},
      {.view = 24, .handled = false},
      {.view = 25,
       .table = "BabyActConfig",
       .state_msg = "SCActivityView25DayState",
       .info_msg = "SCActivityView25DayInfo",
       .rows = {
           {T::DailyTotalRecharge, S::Info, "totalRecharge", "totalRechargeCfg"},
           {T::TotalRechargeBuyGift, S::Info, "totalRechargeBuyType", "TotalRechargeBuy"},
           {T::babyLevel, S::Info, "babyLevel", "BabyLevelAwardCfg"},
           {T::babyZiZhi, S::Info, "babyZiZhi", "BabyZiZhiAwardCfg"},
           {T::babyAchievement, S::Info, "babyAchieve", "BabyAchieveCfg"},
           {T::babyFairyland, S::Info, "babyHuanJing", "BabyHuanJingKillMonCfg"},
           {T::GiftDiscount, S::Info, "cheapGift", "cheapGiftCfg"},
       }},
      {.view = 26,
       .table = "HalloweenActConfig",
       .state_msg = "SCHalloweenState",
       .info_msg = "SCHalloweenInfo",
       .rows = {
           {T::LoginAward, S::Info, "loginAward", "loginGiftCfg"},
           {T::DailyRecharge, S::Info, "dailyRecharge", "dailyRechargeCfg"},
           {T::DailyTotalRecharge, S::Info, "totalRechargeType", "totalRechargeCfg"},
           {T::MidAutumnFoodBox, S::Info, "cheapGiftType", "cheapGiftTwoCfg"},
           {T::Halloween, S::Info, "secretTreasureType", "SecretTreasureFubenCfg"},
           {T::MonsterComeTwo, S::Info, "FlushMonsterType", "ghostsNightCfg"},
           {T::ModelShow, S::Open, nullptr, "clientShow", R::None},
       }},
      {.view = 27,
       .table = "XianBaoCompeteConfig",
       .state_msg = "SCXianbaoState",
       .info_msg = "SCXianbaoInfo",
       .open_day = D::Given,
       .rows = {
           {T::JingJi_sp, S::Info, "SuPeiCompete", "SuPeiCompeteCfg"},
           {T::JingJi_sp_tz, S::Info, "SuPeiConsume", "SuPeiConsumeCfg"},
           {T::JingJi_mj, S::Info, "MianJiaCompete", "MianJiaCompeteCfg"},
           {T::JingJi_mj_tz, S::Info, "MianJiaConsume", "MianJiaConsumeCfg"},
           {T::GiftBuy, S::Info, "CheapGift", "CheapGiftCfg", R::Same, nullptr, E::GiftBuy},
           {T::AllXunbao, S::Info, "RuneDraw", "RuneDrawCfg"},
           {T::DailyTotalRecharge, S::Info, "TotalRecharge", "TotalRechargeCfg"},
           {T::TotalRechargeBuyGift, S::Info, "OneYuanBuy", "TotalRechargeBuyCfg"},
           {T::babyFairyland, S::Info, "KillBabyMonster", "KillBabyMonsterCfg"},
       }},
      {.view = 28,
       .table = "BackstageAct4Config",
       .open_day = D::Given,
       .rows = {
           {T::LoginAward, S::Info, "DayLoginType", "DayLoginCfg"},
           {T::DailyTotalRecharge, S::Info, "CumulativeRechargeType", "CumulativeRechargeCfg"},
           {T::TotalRechargeRank, S::Info, "RechargeRankType", "RechargeRankCfg"},
           {T::DailyConsume, S::Info, "CumulativeConsumeType", "CumulativeConsumeCfg"},
           {T::ConsumeRank, S::Info, "ConsumeRankType", "ConsumeRankCfg"},
       }},
  };
}

// The festival celebration's typed table, handed on in the generic form.
std::shared_ptr<const FestivalServerTable> CelebrationTable() {
  // Converts from the typed BackstageAct4Config, so the result has the same type as a table from
  // LoadTable and users of TableOf need no special case for this window.
  return ActServerTableOfTyped<BackstageAct4Config>("festival table");
}

// The hundred-server activity's table, which its own window reads typed.
std::shared_ptr<const FestivalServerTable> HundredServerTable() {
  // The return value is dropped, so the call counts only for its side effects, and it runs before
  // the typed table is converted on the next line.
  HundredSerActTableNow();
  return ActServerTableOfTyped<HundredSerActConfig>("festival table");
}

}  // namespace

namespace festival_host_views {

// Returns null for a number outside the windows. Otherwise the pointer refers into a list that is
// never changed after it is built, so it stays valid until static objects are destroyed at program
// exit, and the caller must not delete it. A non-null entry can still be one that is not handled,
// such as window 24.
const FestivalHostView* Of(int view) {
  // The static local is built on the first call and only once, even when several threads arrive
  // together. Later calls pay for just the range check and the index.
  static const std::vector<FestivalHostView> views = MakeHostViews();
  return IsHostView(view) ? &views[view] : nullptr;
}

// Gets the server table of a window in the generic form, whichever way it is stored. The result is
// null for a bad number, for an entry without a table name, and when the table can't be obtained,
// so callers must test it.
std::shared_ptr<const FestivalServerTable> TableOf(int view) {
  const FestivalHostView* host = Of(view);
  // The order of the two tests matters: host is null for a number out of range and must not be
  // dereferenced. The test on table keeps a null name from reaching LoadTable, where building a
  // string_view from a null pointer would be undefined.
  if (!host || !host->table) return nullptr;
  // Windows 28 and 3 take their tables from typed configs, not by name. Their .table entries only
  // get them past the test above: changing the text there would not change which table is read,
  // but clearing it would make this function return null.
  if (view == 28) return CelebrationTable();
  if (view == 3) return HundredServerTable();
  return LoadTable(host->table);
}

// Looks up a table by its bare name and returns null when neither source exists. Nothing is cached
// here, so each call asks the source again; the shared pointer keeps the table alive for as long
// as the caller holds it.
std::shared_ptr<const FestivalServerTable> LoadTable(std::string_view name) {
  // The folder and the name are joined with nothing between them, so any separator has to be part
  // of the folder constant. For the same reason a host entry's .table holds the bare name, without
  // a path.
  const std::string path = std::string(server_path::kFestivalFolder) + std::string(name);
  // The config manager takes precedence whenever it exists. Its answer is final: if it yields no
  // table, the module registry below is not tried.
  if (ConfigManager::Instance) return ConfigManager::Instance->GetServerConfig(path).As<FestivalServerTable>();
  // Reached only while there is no config manager. The registry is asked by module name, so the
  // path is first converted with ServerModule.
  if (ModuleRegistry::Instance) return ModuleRegistry::Instance->Require(ServerModule(path)).As<FestivalServerTable>();
  return nullptr;
}

// Reads a row's server type from the table, using the row's own key. An empty result means there
// is no type to use, either because the row has no key, as with the Open rows, or because the
// table has no value under it. Callers must keep this apart from a type of 0.
std::optional<int> ServerTypeOf(const FestivalServerTable& table, const FestivalPageRow& row) {
  if (!row.type_key) return std::nullopt;
  const std::optional<int64_t> value = table.TypeKey(row.type_key);
  // This tests whether a value is present, not whether it is nonzero. A stored 0 passes and is
  // returned as type 0; only a missing value gives nullopt.
  if (!value) return std::nullopt;
  // The table yields 64 bits and the result has 32 on the usual platforms, with no range check in
  // between. Types must therefore fit an int; a larger value would come out as a different number.
  return static_cast<int>(*value);
}

}  // namespace festival_host_views

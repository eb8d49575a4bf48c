// The gallery's recharge stages: the first-recharge window after the devserver's store has taken
// a first recharge of 6 yuan (day 1 claimable: its red dot, the claim button and its showcase),
// the charge-again popup while its offer runs, and the luxury gift window after a first recharge
// with the first luxury gift bought and the second not (tab 1 shows its bought image); the daily
// recharge window on its daily tab with one grade claimable and one claimed; the direct
// purchases with daily row 1 bought and the free gift claimed; the break-shield gift with stage
// 1 bought (stage 2 for sale); the must-buy gift with its icon bit set and stage 1 bought; the
// charge ranking carnival as the devserver opens it, with the login gift claimable, the daily
// gift earned, two continuous days reached, a cumulative row claimed and one reached, two
// liveness tasks, the first claimable, a ranking whose first name holds markup, the wishing tree
// with two milestones reached (the first claimed), a discount slot bought once and four goods; the month cards with card 1 bought a month ahead and its
// gift unclaimed (its remaining time, glow and renew image), the bundle still offered; the level
// packs at level 10 with nothing claimed (packs 1 and 2 claimable); the open-server limited
// offers with their three tabs running as the devserver starts them (tab 1 with three rows); the
// change-name gift on sale, not bought (the devserver's server is past its open day); the
// continuous recharge with a claimable day; the first-charge red packet, claimable.
#include <ctime>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/blood_package/blood_package_ctrl.h"
#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/conscience_charge/conscience_charge_ctrl.h"
#include "game/conscience_charge/conscience_charge_view.h"
#include "game/continu_recharge/continu_recharge_ctrl.h"
#include "game/common/view_def.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/common/function_icon_flag.h"
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "game/month_card/month_card_ctrl.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "game/handbook_invest/hand_book_invest_ctrl.h"
#include "game/heaven_good_gift/heaven_good_gift_ctrl.h"
#include "game/open_service_grow_up_gift/open_service_grow_up_gift_ctrl.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "platform/net/http_client.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "protocol/charge_msg.h"

namespace dev_gallery_stages {

namespace {

ChargeFirstData* First() { return ChargeFirstCtrl::Instance ? &ChargeFirstCtrl::Instance->GetData() : nullptr; }

// A whole director-gift table: the first luxury gift's, the break-shield's and the must-buy
// gift's words as given, the second luxury gift's 0.
std::string DirectorTable(int luxury_word, int shield_word = 0, int must_word = 0) {
  return R"({"receiveType":0,"nType":0,"buy_state":0,"gift_info":{"1":)" + std::to_string(luxury_word) +
         R"(,"2":0,"3":)" + std::to_string(shield_word) + R"(,"4":)" + std::to_string(must_word) + "}}";
}

// The role's icon-open flags set to these bits.
std::string IconBits(int64_t bits) {
  return "attr?attrs=%7B%7D&other_attrs=" +
         HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG)) +
                               "\":" + std::to_string(bits) + "}");
}

std::string DirectState(int free, int daily) {
  return SendControl("SCDirectBuyGiftState", R"({"nState":1,"nFreeState":)" + std::to_string(free) +
                                                 R"(,"nDailyState":)" + std::to_string(daily) +
                                                 R"(,"nWeekState":0,"nStageAward":1,"nStageAwardWeek":1})");
}

ChargeEveryDayData* Daily() { return ChargeEveryDayCtrl::Instance ? ChargeEveryDayCtrl::Instance->data.get() : nullptr; }
GiftDirectPurchaseData* Direct() { return GiftDirectPurchaseCtrl::Instance ? GiftDirectPurchaseCtrl::Instance->data.get() : nullptr; }

GodRichData* Gifts() { return GodRichCtrl::Instance ? GodRichCtrl::Instance->data.get() : nullptr; }

CrossRanKingData* Carnival() { return CrossRanKingCtrl::Instance ? CrossRanKingCtrl::Instance->data.get() : nullptr; }

// The carnival's whole info with the daily flag and the liveness progress given.
std::string CarnivalInfo(int daily_flag, int first_task_value) {
  return SendControl("SCCrossRanKingInfo", R"({"nType":0,"nOpenDay":2,"login_gift_fetch_flag":0,"daily_recharge_fetch_flag":)" +
                                               std::to_string(daily_flag) +
                                               R"(,"cur_get_day":0,"cur_charge_day":2,"data_recharge":{"nowValue":30000,"ary":[1]},)"
                                               R"("christmas_list":{"nActorCount":60,"tAwardsTag":[1],"nRestCnt":3,"nStoreFlag":1},)"
                                               R"("consume_rank_list":{"rankAry":[{"roleId":7,"name":"{color;ff0000;红名}","totalVal":320000,)"
                                               R"("sex":1,"job":2},{"roleId":8,"name":"乙","totalVal":210000,"sex":0,"job":1}],)"
                                               R"("myRankVal":0,"flag":0},)"
                                               R"("discounts_count_list":[{"index":1,"count":1}],)"
                                               R"("limit_shop_list":[{"index":1,"count":0},{"index":2,"count":1},{"index":3,"count":0},)"
                                               R"({"index":4,"count":0}],)"
                                               R"("data_liveness":[{"type":1,"value":)" +
                                               std::to_string(first_task_value) + R"(,"flag":0},{"type":2,"value":20,"flag":0}]})");
}

MonthCardData* Cards() { return MonthCardCtrl::Instance ? MonthCardCtrl::Instance->data.get() : nullptr; }

// Card 1's expiry attribute set `seconds` ahead (the devserver's default time unit: Unix seconds).
std::string CardExpiry(int64_t seconds) {
  return "attr?attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_VIP_EXPIRE_TIME)) +
                                               "\":" + std::to_string(static_cast<long long>(std::time(nullptr)) + seconds) + "}");
}

GodPacketData* Packets() { return GodPacketCtrl::Instance ? GodPacketCtrl::Instance->data.get() : nullptr; }

KFHDSpecialData* Offers() { return KFHDSpecialCtrl::Instance ? KFHDSpecialCtrl::Instance->data.get() : nullptr; }

// A moment an hour ahead in the message time unit of the devserver's default clock (Unix seconds).
std::string HourAhead() { return std::to_string(static_cast<long long>(std::time(nullptr)) + 3600); }

}  // namespace

void AddRechargeStages(GalleryStages& stages) {
  stages[ViewName::ChargeFirst] = {
      .controls = {"charge?yuan=6"},
      .ready = [] {
        const ChargeFirstData* m = First();
        return m && m->GetChargeFlags() == 1 && m->GetFirstChargeStatus(1) == ChargeFirstData::kDayClaimable;
      }};
  stages[ViewName::ChargeAgainGift] = {
      .controls = {SendControl("SCChargeState", R"({"nEndTime":)" + HourAhead() + R"(,"nState":1})")},
      .restore = {SendControl("SCChargeState", R"({"nEndTime":0,"nState":0})")},
      .ready = [] { return First() && First()->GetIsOpen(); },
      .restored = [] { return First() && !First()->GetIsOpen(); }};
  stages[ViewName::GodRichView] = {
      .controls = {"charge?yuan=6", SendControl("SCDirectorGiftInfo", DirectorTable(1))},
      .restore = {SendControl("SCDirectorGiftInfo", DirectorTable(0))},
      .ready = [] {
        return First() && First()->GetChargeFlags() != 0 && Gifts() &&
               Gifts()->GetGiftFlag(DirectGiftType::GodLuxury, 1) == 1 && Gifts()->IsOpen();
      },
      .restored = [] { return Gifts() && Gifts()->GetGiftFlag(DirectGiftType::GodLuxury, 1) == 0; }};
  // One daily grade claimed, the next reached and claimable (the shipped list's first two yb
  // are 6 and 30 yuan); 50 yuan accumulated, so the first recharge gift is claimable; the
  // three-day recharge (act type 1) on its first day and the multi-stage recharge running with
  // stage 1 recharged today on its first day, so that their tabs show on the strip as they do
  // while they run.
  stages[ViewName::ChargeEveryDay] = {
      .controls = {SendControl("SCEveryDayChargeDataRet", R"({"every_day_cur_grade":1,"every_day_type":1,"every_day_index":1,"every_day_charge_count":3000,"every_day_grade_list":[1,0,0,0]})"),
                   SendControl("SCRechargeGiftInfo", R"({"ary":{"statsAry":[0,0,0,0,0,0,0,0,0,0,0,0],"now_val":5000}})"),
                   SendControl("SCNewRechargeGiftInfo", R"({"actType":1,"isOpen":1,"nChargeDayCount":1,"nGetFlag":0,"nTodayCharge":3000})"),
                   SendControl("SCMultiStageChargeInfo", R"({"remainTime":86400,"award_index":1,"today_charge":6800,"today_state":1,"reward_flag":[0,0,0],"continue_charge":[1,0,0]})")},
      .restore = {SendControl("SCEveryDayChargeDataRet", R"({"every_day_cur_grade":1,"every_day_type":1,"every_day_index":1,"every_day_charge_count":0,"every_day_grade_list":[0,0,0,0]})"),
                  SendControl("SCRechargeGiftInfo", R"({"ary":{"statsAry":[0,0,0,0,0,0,0,0,0,0,0,0],"now_val":0}})"),
                  SendControl("SCNewRechargeGiftInfo", R"({"actType":1,"isOpen":0})"),
                  SendControl("SCMultiStageChargeInfo", R"({"remainTime":0,"award_index":1,"today_charge":0,"today_state":0,"reward_flag":[0,0,0],"continue_charge":[0,0,0]})")},
      .ready = [] {
        return Daily() && Daily()->GetEveryDayChargeCount() == 3000 && Daily()->GetVal() == 5000 && Daily()->IsTDCOpen() &&
               Daily()->IsMultiChargeOpen();
      },
      .restored = [] {
        return Daily() && Daily()->GetEveryDayChargeCount() == 0 && !Daily()->IsTDCOpen() && !Daily()->IsMultiChargeOpen();
      }};
  stages[ViewName::GiftDirectPurchase] = {
      .controls = {DirectState(1, 1)},
      .restore = {DirectState(0, 0)},
      .ready = [] { return Direct() && Direct()->GetBuyInfo(GiftDirectPurchaseData::Daily, 1) == 1; },
      .restored = [] { return Direct() && Direct()->GetBuyInfo(GiftDirectPurchaseData::Daily, 1) == 0; }};
  stages[ViewName::BreakShieldGift] = {
      .controls = {SendControl("SCDirectorGiftInfo", DirectorTable(0, 1, 0))},
      .restore = {SendControl("SCDirectorGiftInfo", DirectorTable(0))},
      .ready = [] { return Gifts() && Gifts()->GetGiftFlag(DirectGiftType::BreakShield, 1) == 1; },
      .restored = [] { return Gifts() && Gifts()->GetGiftFlag(DirectGiftType::BreakShield, 1) == 0; }};
  stages[ViewName::MustBuyView] = {
      .controls = {IconBits(int64_t{1} << static_cast<int>(FunctionIconFlag::GmGift)),
                   SendControl("SCDirectorGiftInfo", DirectorTable(0, 0, 1))},
      .restore = {IconBits(0), SendControl("SCDirectorGiftInfo", DirectorTable(0))},
      .ready = [] {
        return Gifts() && Gifts()->GetGiftFlag(DirectGiftType::OpenGift, 1) == 1 && IsFunctionIconOpen(FunctionIconFlag::GmGift);
      },
      .restored = [] { return Gifts() && Gifts()->GetGiftFlag(DirectGiftType::OpenGift, 1) == 0; }};
  stages[ViewName::CrossRanKingView] = {
      .controls = {CarnivalInfo(1, 30)},
      .restore = {CarnivalInfo(0, 0)},
      .ready = [] {
        const CrossRanKingData* m = Carnival();
        return m && m->GetIsOpen() && m->GetDailyRechargeDrawFlag() == 1 && m->GetLivenessList().size() == 2 &&
               m->GetLivenessNum() == 1;
      },
      .restored = [] { return Carnival() && Carnival()->GetDailyRechargeDrawFlag() == 0; }};
  stages[ViewName::MonthCard] = {
      .controls = {CardExpiry(30 * 86400), SendControl("SCMonthCardState", R"({"cardState":{"1":1},"isBuyAllConcVip":0})"),
                   SendControl("SCMonthCardGift", R"({"cardGift":{"1":{"receiveType":0},"2":{"receiveType":0},"3":{"receiveType":0}}})")},
      .restore = {CardExpiry(-86400), SendControl("SCMonthCardState", R"({"cardState":{},"isBuyAllConcVip":0})")},
      .ready = [] { return Cards() && Cards()->GetMonthCardStateByType(1) == 1 && Cards()->HasMonthCardGift(1) && Cards()->IsMaturity(1); },
      .restored = [] { return Cards() && Cards()->GetMonthCardStateByType(1) == 0; }};
  stages[ViewName::GodPacket] = {
      .controls = {LevelControl(10), SendControl("SCGodPacketInfo", R"({"count":0,"info":[0,0,0,0,0,0,0,0]})")},
      .restore = {LevelControl(kNewRoleLevel)},
      .ready = [] {
        return Packets() && Packets()->GetStateByIndex(1) == GodPacketData::kClaimable &&
               Packets()->GetStateByIndex(2) == GodPacketData::kClaimable;
      },
      .restored = [] { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == kNewRoleLevel; }};
  stages[ViewName::ChangeNameGift] = {
      .controls = {SendControl("SCChangeNameGiftInfo", R"({"buy_flag":0})")},
      .ready = [] {
        const ChangeNameGiftData* m = ChangeNameGiftCtrl::Instance ? ChangeNameGiftCtrl::Instance->data.get() : nullptr;
        return m && m->GetIsOpen() && m->GetChangeNameGiftFlag() == 0;
      }};
  // The funds on gear 1 with day 1 unlocked, and the turn-back fund with its first by-day reward
  // claimable.
  stages[ViewName::HandBookInvestView] = {
      .controls = {SendControl("SCHandBookInvestInfo",
                               R"({"nInfo":{"1":{"nOpenDay":1,"rewardList":0,"freeList":0,"buyFlag":1}}})"),
                   SendControl("SCGetInvestment",
                               R"({"isOpen":1,"isBuy":0,"ruleList":[{"investmentType":1,"flat":0},{"investmentType":2,"flat":0}],)"
                               R"("rewardList":[{"investmentType":1,"index":1,"status":1},{"investmentType":1,"index":2,"status":0},)"
                               R"({"investmentType":1,"index":3,"status":0},{"investmentType":2,"index":1,"status":2},)"
                               R"({"investmentType":2,"index":2,"status":0}]})")},
      .ready = [] {
        const HandBookInvestData* m = HandBookInvestCtrl::Instance ? HandBookInvestCtrl::Instance->data.get() : nullptr;
        const OpenServiceGrowUpGiftData* t =
            OpenServiceGrowUpGiftCtrl::Instance ? OpenServiceGrowUpGiftCtrl::Instance->data.get() : nullptr;
        const HandBookGearRecord* g = m ? m->GetGear(1) : nullptr;
        return g && g->buyFlag == 1 && t && t->GetZSIsOpen() && t->GetRemindData(RemindName::TurnBackJijin1) == 1;
      }};
  // The first offer open for an hour: its awards, price and countdown.
  stages[ViewName::HeavenGoodGift] = {
      .controls = {SendControl("SCHeavenGoodGiftInfo", R"({"flag":1,"expireTime":)" + HourAhead() + R"(,"giftSub":1,"giftGear":2})")},
      .restore = {SendControl("SCHeavenGoodGiftInfo", R"({"flag":0,"expireTime":0,"giftSub":1,"giftGear":2})")},
      .ready = [] {
        const HeavenGoodGiftData* m = HeavenGoodGiftCtrl::Instance ? HeavenGoodGiftCtrl::Instance->data.get() : nullptr;
        return m && m->IsOpen() && m->GetGiftSub() == 1 && m->GetGiftGear() == 2;
      },
      .restored = [] {
        const HeavenGoodGiftData* m = HeavenGoodGiftCtrl::Instance ? HeavenGoodGiftCtrl::Instance->data.get() : nullptr;
        return !m || !m->IsOpen();
      }};
  stages[ViewName::KFHDSpecialView] = {
      .ready = [] {
        const KFHDSpecialData* m = Offers();
        return m && m->IsLimitGiftOver() && m->IsLimitBuyShopOpen() && m->GetLimitShopList().size() == 3 &&
               !m->GetDiscountMoneyList().empty();
      }};
  // The continuous recharge with grade 1's first day claimable and three days left.
  stages[ViewName::ContinuRechargeView] = {
      .controls = {SendControl("SCContinuReChargeInfo",
                               R"({"draw_flag":[[1,0,2],[0,0],[0,0]],"remain_time":259200,"today_charge_count":600})")},
      .ready = [] {
        const ContinuRechargeCtrl* c = ContinuRechargeCtrl::Instance;
        return c && c->GetContinuRechargeIconOpen() && c->data->GetCanDrawAwardByGrade(1);
      }};
  // The first-charge red packet, claimable with its amount told; the gate refuses the popup
  // always, so the gallery opens it by call.
  stages[ViewName::ConscienceChargeView] = {
      .controls = {SendControl("SCConscienceCharge", R"({"awardFlag":1,"icon":1,"conscienceCharge":888})")},
      .ready = [] {
        const ConscienceChargeCtrl* c = ConscienceChargeCtrl::Instance;
        return c && c->data->GetConscienceRecords() == 1 && c->data->GetConscienceCharge().has_value();
      },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!ConscienceChargeCtrl::Instance || !ConscienceChargeCtrl::Instance->GetView()) return false;
        ConscienceChargeCtrl::Instance->GetView()->Open();
        return true;
      },
      .past_gate = true};
  // The gold-bought packs on offer: the magic-key pack's first row (price, effect and weapon
  // look), the ascension pack's second row (three awards over two rows) and the blood pack with
  // its price.
  stages[ViewName::FaBaoGift] = {
      .controls = {SendControl("SCFabaoGiftInfoAndData", R"({"nState":1,"nBuyCount":0,"nUseCount":0})")},
      .ready = [] {
        const FaBaoGiftData* m = FabaoGiftCtrl::Instance ? FabaoGiftCtrl::Instance->data.get() : nullptr;
        return m && m->IsOpen() && m->GetAwardConfig() != nullptr;
      }};
  stages[ViewName::FeiShengGift] = {
      .controls = {SendControl("SCFeiShengGiftInfoAndData", R"({"nState":1,"nBuyCount":1})")},
      .restore = {SendControl("SCFeiShengGiftInfoAndData", R"({"nState":1,"nBuyCount":0})")},
      .ready = [] {
        const FeiShengGiftData* m = FeiShengGiftCtrl::Instance ? FeiShengGiftCtrl::Instance->data.get() : nullptr;
        return m && m->IsOpen() && m->GetCurgrade() == 1 && m->GetAwardConfig() != nullptr;
      }};
  stages[ViewName::BloodPackageView] = {
      .controls = {SendControl("SCBloodPackageActState", R"({"nState":1,"nFlag":0,"nUse":0})")},
      .ready = [] {
        const BloodPackageData* m = BloodPackageCtrl::Instance ? BloodPackageCtrl::Instance->data.get() : nullptr;
        return m && m->GetIsOpen() && m->GetIsCanBuy() && m->GetBloodConfigData() != nullptr;
      }};
}

}  // namespace dev_gallery_stages

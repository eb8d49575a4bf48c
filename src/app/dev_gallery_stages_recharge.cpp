// The gallery's recharge stages: the first-recharge window after the devserver's store has taken
// a first recharge of 6 yuan (day 1 claimable: its red dot, the claim button and its showcase),
// the charge-again popup while its offer runs, and the luxury gift window after a first recharge
// with the first luxury gift bought and the second not (tab 1 shows its bought image).
#include <ctime>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/view_def.h"
#include "game/god_rich/god_rich_ctrl.h"
#include "protocol/charge_msg.h"

namespace dev_gallery_stages {

namespace {

ChargeFirstData* First() { return ChargeFirstCtrl::Instance ? &ChargeFirstCtrl::Instance->GetData() : nullptr; }

// A whole director-gift table: the first luxury gift's word as given, every other type 0.
std::string DirectorTable(int luxury_word) {
  return R"({"receiveType":0,"nType":0,"buy_state":0,"gift_info":{"1":)" + std::to_string(luxury_word) +
         R"(,"2":0,"3":0,"4":0}})";
}

GodRichData* Gifts() { return GodRichCtrl::Instance ? GodRichCtrl::Instance->data.get() : nullptr; }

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
}

}  // namespace dev_gallery_stages

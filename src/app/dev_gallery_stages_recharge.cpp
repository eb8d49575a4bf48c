// The gallery's recharge stages: the first-recharge window after the devserver's store has taken
// a first recharge of 6 yuan (day 1 claimable: its red dot, the claim button and its showcase),
// and the charge-again popup while its offer runs.
#include <ctime>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/view_def.h"

namespace dev_gallery_stages {

namespace {

ChargeFirstData* First() { return ChargeFirstCtrl::Instance ? &ChargeFirstCtrl::Instance->GetData() : nullptr; }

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
}

}  // namespace dev_gallery_stages

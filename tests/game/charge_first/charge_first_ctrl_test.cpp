// The first-recharge controller: the information handler's order and what it drives on the head
// bar, the once-a-day circle, the charge-again state, the events it reacts to, the requests, the
// reminders, the reset, and the other features that read the model answering from a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charge_first_host.h"
#include "config/server/feng_shen_fashion_table.h"
#include "game/be_god_cloth/be_god_cloth_data.h"
#include "game/charge_first/charge_again_gift_view.h"
#include "game/charge_first/charge_first_view.h"
#include "game/god_rich/god_rich_data.h"
#include "game/legend_road/legend_road_data.h"
#include "runtime/event_types.h"

namespace {

using Calls = std::vector<std::string>;

class ChargeFirstControl : public ChargeFirstHost {
 protected:
  Calls TakeCalls() {
    Calls out = std::move(head_calls);
    head_calls.clear();
    return out;
  }
};

TEST_F(ChargeFirstControl, TheInformationIsStoredThenTheHeadBarEffectsFollowTheReminder) {
  SCFirstChargeInformation info = Recharged(1);
  info.nChargeClicked = 4;
  info.charge_count = 600;
  info.secondStateTime = 1;
  info.bIsTodayFirstLogin = 1;
  Push(info);
  EXPECT_EQ(data().GetChargeFlags(), 1);
  EXPECT_EQ(data().GetChargeMode(), 4);
  EXPECT_EQ(data().charge_count, 600);
  EXPECT_EQ(data().GetCharge30TotalDay(), 1);
  // The tip check, then the effect rule (a count above 0), then the day's circle.
  EXPECT_EQ(TakeCalls(), (Calls{"UpdateGuideIconPos", "SetFirstChargeEffect 36", "SetFirstChargeCircle 73",
                                "SetFirstChargeEveryDayOnceCircle 73"}));
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeFirst), 1);

  // Day 1 taken, not the day's first login: both effects and the circle go.
  SCFirstChargeInformation taken = Recharged(1, 0b1);
  taken.bIsTodayFirstLogin = 0;
  Push(taken);
  EXPECT_EQ(TakeCalls(),
            (Calls{"UpdateGuideIconPos", "RemoveFirstChareEffect", "RemoveFirstChareCircle", "RemoveEveryDayOnceCircle"}));
  EXPECT_EQ(HudFlushes("icon_pos"), 2) << "one re-layout per message";
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeFirst), 0);
}

TEST_F(ChargeFirstControl, TheDaysCircleGoesAtTheFirstCloseForTheWholeRunEvenAcrossAReset) {
  Push(Recharged(1));
  ASSERT_EQ(TakeCalls().back(), "SetFirstChargeEveryDayOnceCircle 73");
  ctrl().OnChargeFirstViewClose();
  EXPECT_EQ(TakeCalls(), (Calls{"RemoveEveryDayOnceCircle"}));
  ctrl().OnChargeFirstViewClose();
  EXPECT_TRUE(TakeCalls().empty()) << "a later close does nothing more";
  ClearLog();
  ctrl().ReSetData();
  EXPECT_EQ(ChargeFirstData::Instance, &data());
  EXPECT_EQ(data().GetChargeFlags(), 0);
  EXPECT_FALSE(logging::CapturedContains("twice"));
  EXPECT_TRUE(ctrl().view_closed_once);
  EXPECT_NE(ctrl().GetView(), nullptr) << "the windows stay";
  Push(Recharged(1));
  EXPECT_EQ(TakeCalls().back(), "RemoveEveryDayOnceCircle");
}

TEST_F(ChargeFirstControl, TheChargeAgainStateOpensAndItsEndClosesThePopup) {
  ViewManager::Instance->Open(ViewName::ChargeAgainGift);
  RunFrames(4);
  ASSERT_TRUE(ctrl().GetChargeAgainView()->IsOpen());
  struct Case {
    int state;
    bool open;
  };
  for (const Case& c : std::vector<Case>{{1, true}, {-3, true}, {0, false}}) {
    SCChargeState s;
    s.nEndTime = static_cast<int64_t>(kNow) + 600;
    s.nState = c.state;
    sink().Inject(s);
    RunFrames(2);
    EXPECT_EQ(data().GetIsOpen(), c.open) << c.state;
    EXPECT_EQ(ctrl().GetChargeAgainView()->IsOpen(), c.open) << c.state;
  }
  EXPECT_EQ(data().GetOverTime(), static_cast<int64_t>(kNow) + 600);
  EXPECT_EQ(data().GetRemainTime(), 600);
  EXPECT_EQ(HudFlushes("icon_pos"), 3);
}

TEST_F(ChargeFirstControl, EventsItReactsTo) {
  Push(Recharged(1));
  TakeCalls();
  // A day change: one more day reached, recounted, the effect rule again.
  SetOpenDays(2);
  BaseController::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(TakeCalls(), (Calls{"SetFirstChargeEffect 36", "SetFirstChargeCircle 73"}));
  EXPECT_EQ(data().GetFirstChargeStatus(2), ChargeFirstData::kDayClaimable);
  // The icon-open flags re-lay the HUD and apply the circle rule; other keys do nothing.
  const int before = HudFlushes("icon_pos");
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_MS_AUTORECOVER_FLAG, 7);
  EXPECT_EQ(HudFlushes("icon_pos"), before);
  EXPECT_TRUE(TakeCalls().empty());
  SetIconOpen(false);
  EXPECT_EQ(HudFlushes("icon_pos"), before + 1);
  EXPECT_EQ(TakeCalls(), (Calls{"SetFirstChargeEveryDayOnceCircle 73"}));
  // A scene starting to load has the head bar check its tip.
  BaseController::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  EXPECT_EQ(HudFlushes("update_card"), 1);
}

TEST_F(ChargeFirstControl, RequestsAndTheirDefaults) {
  sink().ClearSent();
  ChargeFirstCtrl::SendGetFirstChargeGiftReq();
  ChargeFirstCtrl::SendGetFirstChargeGiftReq(3);
  ChargeFirstCtrl::CSReqGetOne(2, 3);
  ChargeFirstCtrl::SendSetChargeMode();
  ChargeFirstCtrl::SendSetChargeMode(5);
  const auto claims = sink().Sent<CSGetFirstChargeGiftReq>();
  ASSERT_EQ(claims.size(), 2u);
  EXPECT_EQ(claims[0].nIndex, 0);
  EXPECT_EQ(claims[1].nIndex, 3);
  const auto gear = sink().Sent<CSReqGetOne>();
  ASSERT_EQ(gear.size(), 1u);
  EXPECT_EQ(gear[0].index, 2);
  EXPECT_EQ(gear[0].day, 3);
  const auto modes = sink().Sent<CSSendSetChargeMode>();
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].nType, 1);
  EXPECT_EQ(modes[1].nType, 5);
}

TEST_F(ChargeFirstControl, OpenChargeViewOnlyWhileTheOfferRuns) {
  SCFirstChargeInformation over = Recharged(1, 0b111);
  over.nChargeFlags = 2;
  Push(over);
  ctrl().OpenChargeView();
  RunFrames(4);
  EXPECT_FALSE(ctrl().GetView()->IsOpen());
  Push(Recharged(1));
  ctrl().OpenChargeView();
  RunFrames(4);
  EXPECT_TRUE(ctrl().GetView()->IsOpen());
}

TEST_F(ChargeFirstControl, RemindersAnsweredAndRegistered) {
  Push(Recharged(1));
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::ChargeFirst), 1);
  EXPECT_EQ(ctrl().GetRemindNum(RemindName::ChargeFirstLoginmind), 1);
  EXPECT_EQ(ctrl().GetRemindNum("Other"), 0);
  // Only the first is counted by the manager: the login flag never changes in this client.
  RemindManager::Instance->DoRemind(RemindName::ChargeFirstLoginmind);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ChargeFirstLoginmind), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::ChargeFirstView), 1);
}

TEST_F(ChargeFirstControl, OtherFeaturesReadTheServersState) {
  GodRichData god_rich;
  god_rich.StoreGiftInfo({{DirectGiftType::GodLuxury, 0}});  // offered, not bought
  // The appearance event opens only while a reward of its table is unclaimed.
  RegisterFengShenFashionTable(registry());
  ASSERT_TRUE(registry().Require(ServerModule(server_path::kFengShenFashionCfg)).is_loaded_mark());
  BeGodClothData cloth;
  cloth.storeActTime(100);
  cloth.storeFengShenAwardState(0);  // every reward still to claim
  EXPECT_FALSE(god_rich.IsOpen()) << "no first recharge yet";
  EXPECT_FALSE(cloth.BeGodOpen());
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(2), ViewName::ChargeFirst);
  Push(Recharged(1));
  EXPECT_TRUE(god_rich.IsOpen());
  EXPECT_TRUE(cloth.BeGodOpen());
  EXPECT_NE(LegendRoadData::JudgeViewToJump(2), ViewName::ChargeFirst);
  FengShenFashionCfg.reset();
}

}  // namespace

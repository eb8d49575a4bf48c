// The first recharge on the real icon bar: the tip's countdown under the icon "44" (only with a
// tip ahead, switched on, and the icon there; handed the end again without a second countdown;
// its text cleared at the end), the icon's effects following the real reminder count, and a
// flood of information messages re-laying the HUD once a frame.
#include <gtest/gtest.h>

#include "game/charge_first/charge_first_ctrl.h"
#include "../mainui/iconbar_host.h"
#include "platform/host/animate_sprite.h"
#include "protocol/charge_msg.h"
#include "runtime/count_down.h"

namespace {

class ChargeFirstHud : public IconbarHost {
 protected:
  static constexpr double kNow = 1'700'000'000;
  void BuildWithIcon(bool with_icon = true) {
    FunIconCfg row = WithGroup(IconRow("top2", ViewName::ChargeFirst, 1), RemindGroupName::ChargeFirstView);
    row.res = ChargeFirstCtrl::kIconRes;
    std::vector<FunIconCfg> rows = {WithGroup(IconRow("top2", "A", 1), "AGroup")};
    if (with_icon) rows.push_back(row);
    // The real first-recharge window stays registered under its name.
    Build(IconRows(rows), {ViewName::ChargeFirst});
    SetOpenDays(1);
    TimeService::Instance->SyncServerTime(kNow);
    RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_ICON_OPEN_FLAG, 1);
  }
  MainUiIcon* FirstIcon() { return MainuiCtrl::Instance->GetUiIcon(ChargeFirstCtrl::kIconRes); }
  std::string Bottom() {
    MainUiIcon* icon = FirstIcon();
    Label* text = icon ? icon->GetBottomText() : nullptr;
    return text ? text->getString() : "<none>";
  }
  static SCFirstChargeInformation Tip(int64_t end, std::optional<int> switched_on) {
    SCFirstChargeInformation m;
    m.firstChargeTipsTime = end;
    m.nIsOpenView = switched_on;
    return m;
  }
  void Push(const SCFirstChargeInformation& m) {
    sink().Inject(m);
    RunFrames(2);
  }
};

TEST_F(ChargeFirstHud, TheTipCountsDownUnderTheIconOnlyWhenItIsAheadAndSwitchedOn) {
  BuildWithIcon();
  ASSERT_NE(FirstIcon(), nullptr);
  const int64_t end = static_cast<int64_t>(kNow) + 3600;
  struct Case {
    const char* what;
    SCFirstChargeInformation msg;
    bool counts;
  };
  const Case cases[] = {
      {"not switched on", Tip(end, 0), false},
      {"the switch not told", Tip(end, std::nullopt), false},
      {"no tip", Tip(0, 1), false},
      {"a tip already over", Tip(static_cast<int64_t>(kNow) - 10, 1), false},
  };
  for (const Case& c : cases) {
    Push(c.msg);
    EXPECT_FALSE(FirstIcon()->GetCountdownKey().has_value()) << c.what;
  }
  Push(Tip(end, 1));
  ASSERT_EQ(FirstIcon()->GetCountdownKey(), std::string(ChargeFirstCtrl::kCountDownKey));
  EXPECT_EQ(Bottom(), Language::Instance->Format("ChargeFirst", "Tips", "60:00"));
  // A later message hands the icon the new end under the same countdown.
  Push(Tip(end + 60, 1));
  EXPECT_EQ(FirstIcon()->GetCountdownKey(), std::string(ChargeFirstCtrl::kCountDownKey));
  EXPECT_TRUE(CountDownManager::Instance->HasCountDown(ChargeFirstCtrl::kCountDownKey));
  EXPECT_EQ(Bottom(), Language::Instance->Format("ChargeFirst", "Tips", "61:00"));
  // At the end the text under the icon is cleared.
  TimeService::Instance->SyncServerTime(kNow + 3661);
  Advance(2);
  EXPECT_FALSE(FirstIcon()->GetCountdownKey().has_value());
  EXPECT_EQ(Bottom(), "");
}

TEST_F(ChargeFirstHud, WithoutTheIconTheRestOfTheMessageIsApplied) {
  BuildWithIcon(false);
  ASSERT_EQ(FirstIcon(), nullptr);
  SCFirstChargeInformation m = Tip(static_cast<int64_t>(kNow) + 3600, 1);
  m.nChargeFlags = 1;
  m.nChargeOpenDay = 1;
  m.charge_count = 600;
  Push(m);
  const ChargeFirstData& d = ChargeFirstCtrl::Instance->GetData();
  EXPECT_EQ(d.GetChargeFlags(), 1);
  EXPECT_EQ(d.charge_count, 600);
  EXPECT_EQ(d.GetFirstChargeRemindNum(), 1);
}

// The icon's group sums the real first-recharge count: the top area's two effects while a day
// can be claimed, none once it is taken.
TEST_F(ChargeFirstHud, TheIconsEffectsFollowTheRealReminder) {
  BuildWithIcon();
  SCFirstChargeInformation m;
  m.nChargeFlags = 1;
  m.nChargeOpenDay = 1;
  Push(m);
  ASSERT_NE(FirstIcon()->IsShowIconEffect(), nullptr);
  EXPECT_NE(FirstIcon()->GetIconEffect2(), nullptr) << "a count above 0 allows the second effect";
  m.nChargeIndexFlags = 1;
  Push(m);
  EXPECT_EQ(FirstIcon()->IsShowIconEffect(), nullptr);
  EXPECT_EQ(FirstIcon()->GetIconEffect2(), nullptr);
}

TEST_F(ChargeFirstHud, AFloodOfMessagesReLaysTheHudOnceAFrame) {
  BuildWithIcon();
  Push(Tip(0, 0));
  log.Take();
  for (int i = 0; i < 20; ++i) sink().Inject(Tip(static_cast<int64_t>(kNow) + 600 + i, 1));
  RunFrames(3);
  EXPECT_EQ(log.Count("head.OnRefreshChargeFirst"), 1u);
  EXPECT_EQ(CountDownManager::Instance->HasCountDown(ChargeFirstCtrl::kCountDownKey), true);
}

}  // namespace

// The lantern celebration's controller and model: the six records stored from the Info in their
// order, the refused and missing ones, the draw's awards and popup, the state with the icon and
// the window, the end time in the server's zone, the rows of the three shops and the red dots.
#include <gtest/gtest.h>

#include "base/raw_record.h"
#include "base/strings.h"
#include "game/common/reward_states.h"
#include "game/common/tips_reward_view.h"
#include "lantern_host.h"
#include "support/sent_fields.h"

namespace {

class LanternModel : public LanternHost {
 protected:
  int Remind(const char* name) { return RemindManager::Instance->GetRemind(name); }
  std::map<int32_t, RawRecord> AllSix() const {
    return {{kLogin, Raw(LanternLoginRecord{.nStatus = GameEnum::COMMON_SERVER_UNRECEIVED})},
            {kCheap, Raw(LanternCheapGiftRecord{.gift_list = {1, 2}})},
            {kFlash, Raw(LanternFlashSaleRecord{.tBuyData = {{5, 1}}, .nextTime = 900})},
            {kRecharge, Raw(LanternRechargeRecord{.total_recharge = 100, .flag_list = {0, 0}})},
            {kDraw, Raw(LanternTurnTableRecord{.xi_qi_zhi = 25, .lantern_list = {1}, .surplusCount = 2})},
            {kBrocade, Raw(LanternBrocadeRecord{.tBuyData = {{3}}})}};
  }
  // The end of SmallConfig (2027-02-15 20:00:00 at UTC+8) in mini time.
  static constexpr int64_t kEndMini = 1802692800 - 1262275200;
};

TEST_F(LanternModel, AnInfoOfTypeZeroStoresAllSixAndOneOfATypeOnlyItsOwn) {
  EXPECT_EQ(Remind(RemindName::CelebrateLanternLoginReward), 0) << "nothing stored yet";
  Info(0, AllSix());
  EXPECT_EQ(model().GetLoginRewardState(), GameEnum::COMMON_SERVER_UNRECEIVED);
  ASSERT_EQ(model().GetMidAutumnInfo().size(), 2u);
  EXPECT_EQ(model().GetMidAutumnInfo()[1].buyNum, 2);
  EXPECT_EQ(model().GetLimitShopList().size(), 1u);
  EXPECT_EQ(model().GetLimitFlushTime(), 900);
  EXPECT_EQ(model().GetTotalChargeCount(), 100);
  EXPECT_EQ(model().GetXiQingZhi(), 25);
  EXPECT_EQ(model().GetLanternList(), std::vector<int32_t>{1});
  EXPECT_EQ(model().GetLimitTwoShopBuyList().at(0).buyCount, 3);
  // The three reminders are recounted, and the HUD group sums them.
  EXPECT_EQ(Remind(RemindName::CelebrateLanternLoginReward), 1);
  EXPECT_EQ(Remind(RemindName::CelebrateLanternDailyCharge), 1);
  EXPECT_EQ(Remind(RemindName::CelebrateLanternTurnTable), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::CelebrateLanternView), 3);

  // An Info of the draw's type touches the draw only, even when it carries other records.
  std::map<int32_t, RawRecord> one = AllSix();
  one[kLogin] = Raw(LanternLoginRecord{.nStatus = 1});
  one[kDraw] = Raw(LanternTurnTableRecord{.xi_qi_zhi = 5, .surplusCount = 0});
  Info(kDraw, one);
  EXPECT_EQ(model().GetXiQingZhi(), 5);
  EXPECT_EQ(Remind(RemindName::CelebrateLanternTurnTable), 0);
  EXPECT_EQ(model().GetLoginRewardState(), GameEnum::COMMON_SERVER_UNRECEIVED) << "the login record was not its type";
  EXPECT_EQ(Remind(RemindName::CelebrateLanternLoginReward), 1);
}

TEST_F(LanternModel, ARefusedOrMissingRecordKeepsItsSubActivityAndItsNeighboursAreHandled) {
  Info(0, AllSix());
  ClearLog();
  std::map<int32_t, RawRecord> records = AllSix();
  records[kLogin] = Raw(LanternLoginRecord{.nStatus = 1});
  records[kFlash] = RawRecord{.bytes = std::string("\x91\xa3" "abc", 5)};  // a list whose goods are a text
  records.erase(kDraw);
  Info(0, records);
  EXPECT_TRUE(LogHas("lantern record refused: CelebrateLanternView flashsaleShopType (server type 3): "));
  EXPECT_EQ(model().GetLimitShopList().count(5), 1u) << "the flash sale keeps what it had";
  EXPECT_TRUE(LogHas("carries no TurnTableType record (server type 5)"));
  EXPECT_EQ(model().GetXiQingZhi(), 25) << "the draw keeps what it had";
  EXPECT_EQ(model().GetLoginRewardState(), 1) << "the neighbours are stored";
  EXPECT_EQ(Remind(RemindName::CelebrateLanternLoginReward), 0);
}

TEST_F(LanternModel, ADrawAnswerOpensThePopupWithTheLastAwardsOfItsCount) {
  struct Case {
    const char* awards;
    int32_t type;
    std::vector<int32_t> ids;  // the award items, in order; none: no popup
  };
  const Case cases[] = {
      {"3|8|12", 2, {108, 112}},
      {"3|8|12", 0, {}},
      {"3|8|12", 4, {}},
      {"3|x|12", 2, {112}},  // a text that is no number names nothing
      {"", 1, {}},
      {"8", 1, {108}},  // index 8 stands in both pools: the first pool's, once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.awards) + " type " + std::to_string(c.type));
    const std::vector<std::string> texts = c.awards[0] ? Split(c.awards, "|") : std::vector<std::string>{};
    std::vector<int32_t> got;
    for (const WheelSlotEntry& e : CelebrateLanternData::GetCommonMarbleAwardList(
             &model().Config()->RechargeTurntableCfg, texts, c.type, nullptr))
      got.push_back(e.id);
    EXPECT_EQ(got, c.ids);
  }
  // Through the wire: no popup for a record without won awards, the popup for one with them.
  Info(kDraw, {{kDraw, Raw(LanternTurnTableRecord{.awardString = "3|8|12", .type = 0})}});
  EXPECT_EQ(window().GetRewardPopup(), nullptr);
  Info(kDraw, {{kDraw, Raw(LanternTurnTableRecord{.awardString = "3|8|12", .type = 2})}});
  ASSERT_NE(window().GetRewardPopup(), nullptr);
  EXPECT_TRUE(window().GetRewardPopup()->IsOpen());
  ASSERT_EQ(window().GetRewardPopup()->GetRewardData().size(), 2u);
  EXPECT_EQ(window().GetRewardPopup()->GetRewardData()[1].Get("id").AsInt(), 112);
}

TEST_F(LanternModel, AFloodOfDrawAnswersOpensThePopupOnceAFrameWithTheLastList) {
  SCOTCommonNewActivityView35_Info m;
  m.nType = kDraw;
  for (int k = 0; k < 200; ++k) {
    m.tData = {{kDraw, Raw(LanternTurnTableRecord{.xi_qi_zhi = k, .awardString = k % 2 ? "3" : "12", .type = 1})}};
    sink().Inject(m);
  }
  RunFrames(3);
  EXPECT_EQ(model().GetXiQingZhi(), 199);
  ASSERT_NE(window().GetRewardPopup(), nullptr);
  ASSERT_EQ(window().GetRewardPopup()->GetRewardData().size(), 1u);
  EXPECT_EQ(window().GetRewardPopup()->GetRewardData()[0].Get("id").AsInt(), 103) << "the last list";
}

TEST_F(LanternModel, TheStateFollowsNStateRelaysTheIconsAndClosesAnOpenWindow) {
  State(1);
  EXPECT_TRUE(model().IsActOpen());
  EXPECT_EQ(HudFlushes("icon_pos"), 1);
  EXPECT_FALSE(window().IsOpen()) << "the state never opens the window";
  ViewManager::Instance->Open(ViewName::CelebrateLanternView);
  RunFrames(4);
  ASSERT_TRUE(window().IsOpen());
  State(2);
  EXPECT_FALSE(model().IsActOpen()) << "2 counts as closed";
  EXPECT_FALSE(window().IsOpen());
  EXPECT_EQ(HudFlushes("icon_pos"), 2);
  // A missing message changes nothing.
  ctrl().OnSCCelebrateLanternStates(nullptr);
  ctrl().OnSCCelebrateLanternInfos(nullptr);
  EXPECT_EQ(HudFlushes("icon_pos"), 2);
}

TEST_F(LanternModel, TheEndIsReadInTheServersZoneAndTheRemainingTimeNeverFallsBelowZero) {
  EXPECT_EQ(model().GetRemainTime(), 0) << "before any state";
  TimeService::Instance->SyncServerTime(kMiniEpoch + kEndMini - 100.5);
  // The device's zone plays no part: only the server's does.
  TimeService::Instance->SetDeviceClock(kMiniEpoch + kEndMini, -5 * 3600);
  State(1);
  EXPECT_EQ(model().GetDailyStartTime(), kEndMini);
  EXPECT_EQ(model().GetRemainTime(), 101);
  Advance(100.5);
  EXPECT_EQ(model().GetRemainTime(), 0);
  Advance(5);
  EXPECT_EQ(model().GetRemainTime(), 0) << "never below 0";
  // The same wall clock in a server zone five hours west of UTC ends 13 hours later.
  TimeService::Instance->SetServerZoneOffset(-5 * 3600);
  EXPECT_EQ(model().GetDailyStartTime(), kEndMini + 13 * 3600);

  // Fewer than twelve entries: no end, and a log line.
  LanternFestivalCfg short_cfg = SmallConfig();
  short_cfg.actTime.resize(11);
  model().SetConfig(std::make_shared<const LanternFestivalCfg>(short_cfg));
  State(1);
  EXPECT_EQ(model().GetRemainTime(), 0);
  EXPECT_TRUE(LogHas("LanternFestivalConfig.actTime has 11 entries"));
}

TEST_F(LanternModel, MiniTimeAndUnixTimeConvertBothWays) {
  TimeService& ts = *TimeService::Instance;
  for (double per_second : {1.0, 1000.0}) {
    ts.SetMiniTimeUnit(kMiniEpoch, per_second);
    for (double unix_s : {kMiniEpoch, 1802692800.0, 1802692800.25}) {
      EXPECT_DOUBLE_EQ(ts.MiniToUnix(ts.UnixToMini(unix_s)), unix_s);
      EXPECT_DOUBLE_EQ(ts.UnixToMini(kMiniEpoch + 10), 10 * per_second);
    }
  }
}

TEST_F(LanternModel, TheShopRowsStandByTheirPositionsAndASecondStoreReplacesThem) {
  // Goods numbers 5, 3, 9: keyed by number, each with the offer of its own position.
  model().SetLimitShopList({{5, 1}, {3, 0}, {9, 1}});
  const auto& rows = model().GetLimitShopList();
  const LanternFestivalCfg& c = *model().Config();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.at(5).index, 1);
  EXPECT_EQ(rows.at(5).cfg, &c.flashSaleCfg.list[0]);
  EXPECT_EQ(rows.at(5).hasNum, 1);
  EXPECT_EQ(rows.at(3).cfg, &c.flashSaleCfg.list[1]);
  EXPECT_EQ(rows.at(3).hasNum, 3);
  EXPECT_EQ(rows.at(9).cfg, &c.flashSaleCfg.list[2]);
  EXPECT_EQ(rows.at(9).hasNum, 0);
  // A position past the pool keeps the goods without an offer.
  model().SetLimitShopList({{1, 0}, {2, 0}, {3, 0}, {4, 0}});
  EXPECT_EQ(model().GetLimitShopList().at(4).cfg, nullptr);
  // A goods number listed twice keeps the later row.
  model().SetLimitShopList({{5, 0}, {5, 2}});
  EXPECT_EQ(model().GetLimitShopList().at(5).index, 2);

  // Cheap gift boxes: one row per box, the bought stages beside it; a reader's copy keeps its
  // counts when the next store comes.
  model().SetMidBuyInfo({1});
  const std::vector<LanternCheapGiftRow> before = model().GetMidAutumnInfo();
  model().SetMidBuyInfo({2, 3});
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0].buyNum, 1);
  EXPECT_EQ(before[1].buyNum, 0) << "a box the list does not reach has bought nothing";
  EXPECT_EQ(model().GetMidAutumnInfo()[0].buyNum, 2);
  EXPECT_EQ(model().GetMidAutumnInfo()[1].cfg, &c.cheapGiftCfg[1]);
  EXPECT_EQ(model().GetMidAutumnInfo()[1].cfg->size(), 3u);

  // Brocade rows: every config row, a short list read as nothing bought.
  model().SetLimitTwoShopBuyList({{2}});
  ASSERT_EQ(model().GetLimitTwoShopBuyList().size(), 2u);
  EXPECT_EQ(model().GetLimitTwoShopBuyList()[0].hasNum, 3);
  EXPECT_EQ(model().GetLimitTwoShopBuyList()[1].buyCount, 0);
  EXPECT_EQ(model().GetLimitTwoShopBuyList()[1].cfg->index, 9);
}

TEST_F(LanternModel, TheRedDotsCountTheirOwnRecords) {
  constexpr int kReceived = 1;
  struct Recharge {
    int64_t amount;
    std::vector<int32_t> flags;
    int dot;
  };
  // Rows need 100 and 500.
  const Recharge recharge[] = {
      {500, {kReceived, GameEnum::COMMON_SERVER_UNRECEIVED}, 1}, {499, {kReceived, GameEnum::COMMON_SERVER_UNRECEIVED}, 0},
      {1000, {kReceived, kReceived}, 0},                          {100, {GameEnum::COMMON_SERVER_UNRECEIVED}, 1},
      {1000, {}, 0},
  };
  for (const Recharge& r : recharge) {
    model().SetTotalChargeCount(r.amount);
    model().SetTotalChargeFlagList(r.flags);
    EXPECT_EQ(model().GetTotalChargeRemindNum(), r.dot) << r.amount;
  }
  EXPECT_EQ(model().GetLoginRewardRemind(), 0) << "no state stored";
  model().SetLoginRewardState(GameEnum::COMMON_SERVER_UNRECEIVED);
  EXPECT_EQ(model().GetLoginRewardRemind(), 1);
  model().SetLoginRewardState(kReceived);
  EXPECT_EQ(model().GetLoginRewardRemind(), 0);
  // The draw's dot is the server's count of open draws, not the festive value.
  model().SetXiQingZhi(1000);
  EXPECT_EQ(model().GetLanternRemind(), 0);
  model().SetLanternSurplus(1);
  EXPECT_EQ(model().GetLanternRemind(), 1);
}

TEST_F(LanternModel, TheRequestFillsMissingParametersWithZero) {
  CelebrateLanternCtrl::SendReqDragonBoatUse(kLogin, 1);
  CelebrateLanternCtrl::SendReqDragonBoatUse(kFlash);
  EXPECT_EQ(Requests(), (std::vector<std::array<int32_t, 3>>{{kLogin, 1, 0}, {kFlash, 0, 0}}));
}

}  // namespace

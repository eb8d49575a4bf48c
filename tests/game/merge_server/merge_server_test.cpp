// The merged-server celebration's model and controller: the library by merged server count,
// the two open predicates, the remaining time, the daily recharge's claim state and its red
// dot, the ranking places, a one-section message, a section the message lacks, the library read
// through the loader at every use, the boss-collection dot that follows the bag, and the
// requests with their bad input.
#include <gtest/gtest.h>

#include "merge_server_host.h"
#include "game/bag/item_data.h"
#include "runtime/net/frame.h"
#include "support/sent_fields.h"
#include "support/table_rows.h"
#include "runtime/event_types.h"

namespace {

// Adds to the host a way to swap a library for a few lines of JSON, so that a case can state its
// own thresholds instead of leaning on the shipped numbers.
class MergeServerTest : public MergeServerHost {
 protected:
  // Library `lib` is this small record (the loader's cache of it dropped).
  void UseLibrary(int lib, const std::string& record) {
    const std::string path = ServerModule(CombineActLibPath(lib));
    // A library module is a list whose first record is the one read, hence the brackets around the
    // single record. The loader below captures this table, so each later load hands out the same
    // one.
    auto module = std::make_shared<const CombineActLibModule>(RowsFromJson<CombineActLibModule>("[" + record + "]"));
    registry().Register(path, [module](const ModuleSource&, std::string&) { return ModuleValue::Table(module); }, true);
    // Both the registry and the config manager may already hold this library from an earlier read;
    // with either left in place the old record could still be served.
    registry().Unload(path);
    ConfigManager::Instance->ClearConfigByLoad(path);
  }
  static MergeServerView* Window() { return MergeServerCtrl::Instance->GetView(); }
};

TEST_F(MergeServerTest, TheLibraryFollowsTheMergedServerCount) {
  // Pairs of server count and expected library: 2 and 3 have their own, 4 to 999 share library 4,
  // and both ends (0 or 1, and 1000) fall back to library 1.
  const std::pair<int32_t, int32_t> picks[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {999, 4}, {1000, 1}};
  for (auto [count, lib] : picks) {
    data().SetServerCount(count);
    std::shared_ptr<const CombineActLib> got = data().GetMergeCfg();
    ASSERT_TRUE(got) << count;
    auto module = ConfigManager::Instance->GetServerConfig(CombineActLibPath(lib)).As<CombineActLibModule>();
    ASSERT_TRUE(module);
    // Compares addresses, not contents: the model must hand out the record inside the loader's
    // module, not a copy of it.
    EXPECT_EQ(got.get(), &module->front()) << "count " << count << " reads library " << lib;
  }
}

TEST_F(MergeServerTest, ThePredicatesOpenOnTheCelebrationsDaysAndCloseTheirWindowsOutside) {
  RecordingWindow tehui(ViewName::MergeServerTeHuiView);
  for (int day = 0; day <= 6; ++day) {
    SCOPED_TRACE(day);
    SetMergedDay(day, 12 * 3600);
    // Both windows are opened again for each day, because asking a predicate is itself what closes
    // its window outside the period. Days 0 (never merged) and 6 are the two outside cases.
    Window()->Open();
    tehui.SetOpen(true);
    const bool inside = day >= 1 && day <= 5;
    EXPECT_EQ(ctrl().GetMergeServerIconOpen(), inside);
    const CanShowResult r = ctrl().GetMergeServerTehuiIconOpen();
    EXPECT_EQ(r.allowed, inside);
    EXPECT_EQ(Window()->IsOpen(), inside) << "the celebration window closes only outside";
    EXPECT_EQ(tehui.IsOpen(), inside);
    if (!inside) EXPECT_EQ(r.reason, "合服特惠活动已结束");
    // Inside the period the window is still open here, so it is closed to start the next day from
    // the same state.
    Window()->Close();
    RunFrames(1);
  }
  // Every offer bought: closed within the period, with its own reason.
  SetMergedDay(3, 12 * 3600);
  auto lib = data().GetMergeCfg();
  ASSERT_TRUE(lib && !lib->teHuiShop.empty());
  // The index counts the offers already bought, so an index equal to the number of offers means
  // none is left.
  data().SetMergeServerTehuiIndex(static_cast<int32_t>(lib->teHuiShop.size()));
  tehui.SetOpen(true);
  const CanShowResult r = ctrl().GetMergeServerTehuiIconOpen();
  EXPECT_FALSE(r.allowed);
  EXPECT_EQ(r.reason, "合服特惠商品已全部购买");
  EXPECT_FALSE(tehui.IsOpen());
  // Buying every offer ends only the offers' icon; the celebration's own icon depends on the day
  // alone.
  EXPECT_TRUE(ctrl().GetMergeServerIconOpen());
}

TEST_F(MergeServerTest, TheRemainingTimeRunsToTheEndOfTheLastDay) {
  SetMergedDay(5, 18 * 3600);
  // At 18:00 on the fifth and last day, 86400 - 64800 = 21600 seconds remain; on day 1 four whole
  // days are added to that.
  EXPECT_EQ(data().GetRemainTime(), 21600);
  SetMergedDay(1, 18 * 3600);
  EXPECT_EQ(data().GetRemainTime(), 21600 + 4 * kDay);
}

TEST_F(MergeServerTest, TheDailyRechargeIsClaimableOnceTheDaysThresholdIsCharged) {
  // The row is picked by the merged day, so day 1 needs 100 and day 2 needs 300. Day 3 has no row
  // although the celebration lasts five days, so no charge is enough there.
  UseLibrary(2, R"({"ActDayCount": 5, "dailyRecharge": [{"czCount": 100}, {"czCount": 300}]})");
  struct Case {
    int day;
    int32_t server_flag;
    int64_t charged;
    MergeDrawFlag derived;
  } cases[] = {
      {2, 0, 299, MergeDrawFlag::NoCanDrawFlag},   // one below the day's threshold
      {2, 0, 300, MergeDrawFlag::CanDrawFlag},     // reached
      {1, 0, 100, MergeDrawFlag::CanDrawFlag},     // the first day's threshold
      {3, 0, 5000, MergeDrawFlag::NoCanDrawFlag},  // no row for the day
      {2, 1, 5000, MergeDrawFlag::ArleadyDrawFlag},
      {2, 2, 5000, MergeDrawFlag::NoCanDrawFlag},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << " flag " << c.server_flag << " charged " << c.charged);
    SetMergedDay(c.day, 12 * 3600);
    // Type 2 carries the daily recharge section alone, and the count of 2 keeps the model on the
    // library replaced above. The server's flag is weighed before the charge: with 5000 charged on
    // day 2, flag 1 still reads as drawn and flag 2 as not drawable.
    SCCombineActInfo m;
    m.actType = 2;
    m.serverCount = 2;
    m.info_list.DailyRecharge = CombineDailyRechargeInfo{c.server_flag, c.charged};
    Push(m);
    EXPECT_EQ(data().GetDailyRechargeDrawFlag(), c.derived);
    EXPECT_EQ(Remind(RemindName::MargeServerRecharge), c.derived == MergeDrawFlag::CanDrawFlag ? 1 : 0);
  }
}

TEST_F(MergeServerTest, RankedPlayersTakeTheFirstFreePlaceTheirChargeReaches) {
  UseLibrary(2, R"({"ActDayCount": 5, "rechargeRankAward": [{"limitCount": 1000}, {"limitCount": 500},
                   {"limitCount": 200}, {"limitCount": 100}]})");
  SCCombineActInfo m;
  m.actType = 6;
  m.serverCount = 2;
  // 700 misses 1000 and takes place 2 (500); 600 also reaches 500, but that place is taken, so it
  // gets place 3 (200); 150 misses 200 and stays unplaced, since the fourth row, which it would
  // reach, is not shown.
  m.info_list.RechargeRank = CombineRechargeRankInfo{{{"甲", 700, 1, 0}, {"乙", 600, 2, 1}, {"丙", 150, 3, 0}}, 1450, 2};
  Push(m);
  EXPECT_EQ(data().RechargeRankRankAwardCfg().size(), 3u) << "three places are shown";
  EXPECT_FALSE(data().GetRankRoleInfoByNumber(1)) << "nobody reaches 1000";
  ASSERT_TRUE(data().GetRankRoleInfoByNumber(2));
  EXPECT_EQ(data().GetRankRoleInfoByNumber(2)->name, "甲");
  ASSERT_TRUE(data().GetRankRoleInfoByNumber(3));
  EXPECT_EQ(data().GetRankRoleInfoByNumber(3)->name, "乙");
  EXPECT_FALSE(data().GetRankRoleInfoByNumber(4));
  // Places count from 1, so 0 is out of range and gives an empty result, as 4 does past the shown
  // places.
  EXPECT_FALSE(data().GetRankRoleInfoByNumber(0));
}

TEST_F(MergeServerTest, OneSectionChangesItAndTheCountOnlyAndAMissingSectionReturnsToItsStart) {
  Push(AllSections(2));
  ASSERT_EQ(data().GetLoginGiftFetchFlag(), MergeDrawFlag::CanDrawFlag);
  ASSERT_EQ(data().GetLimitShopList().size(), 2u);
  EXPECT_EQ(data().GetDustNum(), 7);
  EXPECT_EQ(Remind(RemindName::MargeServerLogin), 1);

  SCCombineActInfo rank;
  rank.actType = 6;
  rank.serverCount = 3;
  rank.info_list.RechargeRank = CombineRechargeRankInfo{{{"x", 1, 1, 0}, {"y", 2, 1, 0}}, 3, 0};
  rank.info_list.FlushMon = 99;  // a section of another type in the message is not read
  Push(rank);
  // The server count is taken from a message of any type, so a one-section message can also move
  // the model to another library.
  EXPECT_EQ(data().GetServerCount(), 3);
  EXPECT_EQ(data().GetRechargeRankList().rank_info.size(), 2u);
  EXPECT_EQ(data().GetLoginGiftFetchFlag(), MergeDrawFlag::CanDrawFlag);
  EXPECT_EQ(data().GetLimitShopList().size(), 2u);
  EXPECT_EQ(data().GetDustNum(), 7);
  EXPECT_EQ(data().GetMergeServerTehuiGiftData().size(), 3u);

  // An all-sections message without the login and shop sections: both go back to their start.
  SCCombineActInfo all = AllSections(2);
  // In an all-sections message an absent section means a reset, whereas the ranking message above
  // left the sections it lacked untouched.
  all.info_list.LoginGift.reset();
  all.info_list.LimitShop.reset();
  Push(all);
  EXPECT_EQ(data().GetLoginGiftFetchFlag(), MergeDrawFlag::NoCanDrawFlag);
  EXPECT_TRUE(data().GetLimitShopList().empty());
  EXPECT_EQ(data().GetLimitShopRefreshTime(), 0);
  EXPECT_EQ(Remind(RemindName::MargeServerLogin), 0) << "the recount still runs";
}

TEST_F(MergeServerTest, TheLibraryIsFetchedThroughTheLoaderAtEveryUse) {
  data().SetServerCount(2);
  const std::string path = ServerModule(CombineActLibPath(2));
  // The result is tested and not stored, so the test holds no reference to the library while the
  // time runs on.
  ASSERT_TRUE(data().GetMergeCfg());
  // Looks into the loader's cache without loading anything, so the check cannot bring the library
  // back by itself.
  auto cached = [&] { return ConfigManager::Instance->cfg_list().count(path) > 0; };
  EXPECT_TRUE(cached());
  Advance(125, 1);
  EXPECT_FALSE(cached()) << "nothing kept the library: the loader dropped it";
  EXPECT_GT(data().GetLimitShopCost(), 0);
  EXPECT_TRUE(cached()) << "the next use loaded it again";
}

TEST_F(MergeServerTest, TheBossCollectionDotFollowsTheBagForNeededItemsOnly) {
  UseLibrary(2, R"({"ActDayCount": 5, "bossJizi": [
      {"index": 1, "needItems": [{"id": 900, "count": 2}], "awardItem": [{"id": 901, "count": 1}]},
      {"index": 2, "needItems": [{"id": 900, "count": 1}, {"id": 902, "count": 1}], "awardItem": [{"id": 903, "count": 1}]},
      {"index": 3, "needItems": [], "awardItem": [{"id": 904, "count": 1}]}]})");
  data().SetServerCount(2);
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  // No celebration message is pushed in this test, so the first count is asked for by hand.
  RemindManager::Instance->DoRemind(RemindName::MargeServerBossCollect);
  EXPECT_EQ(Remind(RemindName::MargeServerBossCollect), 1) << "an entry without needed items counts";
  int recounts = 0;
  // Declared after the counter its callback refers to, so the subscription ends before the counter
  // goes.
  ScopedEvent watch(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [&](const std::string& n, int) {
    if (n == RemindName::MargeServerBossCollect) ++recounts;
  }));
  auto give = [&](int id, int num, int64_t series) {
    ItemRecord r;
    r.item_id = id;
    r.num = num;
    r.series = series;
    ItemData::Instance->AddOneItem(r);
    RunFrames(3);
  };
  // Two of item 900 complete entry 1 (needs 2); entry 2 has its one 900 but still lacks 902.
  give(900, 2, 7001);
  EXPECT_EQ(Remind(RemindName::MargeServerBossCollect), 2);
  // Entry 2 is now complete as well. Entries do not reserve items from each other: together they
  // ask for three of item 900, yet the two held satisfy both.
  give(902, 1, 7002);
  EXPECT_EQ(Remind(RemindName::MargeServerBossCollect), 3);
  const int before = recounts;
  give(55, 1, 7003);
  EXPECT_EQ(recounts, before) << "an item no entry needs recounts nothing";
}

TEST_F(MergeServerTest, RequestsCarryTheirValuesAndABadActTypeSendsNothing) {
  sink().ClearSent();
  ctrl().OnCSReqCombineAct(std::nullopt);
  // Valid trailing values do not rescue a bad type: a missing, zero or negative type stops the
  // request before anything is sent.
  ctrl().OnCSReqCombineAct(0, 3, 1);
  ctrl().OnCSReqCombineAct(-5);
  EXPECT_EQ(sink().SentCount(CSReqCombineAct::kMsgType), 0u);
  ctrl().OnCSReqCombineAct(5);
  EXPECT_EQ(SentLastFields<CSReqCombineAct>(sink()), (nlohmann::json{{"actType", 5}, {"index", 0}, {"isFlush", 0}}));
  ctrl().OnCSReqCombineAct(5, 0, 1);
  EXPECT_EQ(SentLastFields<CSReqCombineAct>(sink()), (nlohmann::json{{"actType", 5}, {"index", 0}, {"isFlush", 1}}));
  ctrl().OnCSCombineActInfo();
  EXPECT_EQ(SentLastFields<CSCombineActInfo>(sink()), (nlohmann::json{{"actType", 0}}));

  // A paid kind: one request until the section's next message opens its gate.
  sink().ClearSent();
  ctrl().SendPaidCombineAct(5, 11);
  // Sent before any answer, so the gate closed by the first call swallows it and the count stays
  // at 1.
  ctrl().SendPaidCombineAct(5, 11);
  EXPECT_EQ(sink().SentCount(CSReqCombineAct::kMsgType), 1u);
  SCCombineActInfo shop;
  shop.actType = 5;
  shop.serverCount = 2;
  shop.info_list.LimitShop = CombineLimitShopInfo{0, {{1, 1, 11}}};
  // The limit shop's message answers type 5 and opens the gate, so the same purchase goes out once
  // more.
  Push(shop);
  ctrl().SendPaidCombineAct(5, 11);
  EXPECT_EQ(sink().SentCount(CSReqCombineAct::kMsgType), 2u);
}

TEST_F(MergeServerTest, ASectionOfTheWrongShapeDropsTheMessage) {
  Push(AllSections(2));
  ASSERT_EQ(data().GetLoginGiftFetchFlag(), MergeDrawFlag::CanDrawFlag);
  // SCCombineActInfo {0, {LoginGift: "yes"}, 2}: a text where the login flag's number goes.
  const std::string body("\x93\x00\x91\xa3yes\x02", 8);
  std::string frame;
  // The size is 8 and includes the zero byte inside the body, which is why the body is built with
  // an explicit length; a plain C string would end at that byte.
  netframe::AppendHeader(frame, SCCombineActInfo::kMsgType, body.size());
  frame += body;
  // Goes in as raw bytes because the typed message has a number for the login flag and could not
  // hold a text there.
  sink().InjectBytes(frame);
  RunFrames(2);
  // The flag set by the good message survives: a section that fails to decode must not be treated
  // like an absent one, which would have reset it.
  EXPECT_EQ(data().GetLoginGiftFetchFlag(), MergeDrawFlag::CanDrawFlag) << "nothing read from the bad message";
  EXPECT_EQ(data().GetServerCount(), 2);
}

}  // namespace

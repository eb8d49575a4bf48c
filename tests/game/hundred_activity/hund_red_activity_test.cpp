// The hundred-server activity's model and controller headless, over a small table of the test's:
// the open state and end time, the records by sub-activity and what the pages derive from them,
// the five reminders, the bag watch, the requests as they are sent, and the table's checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "hund_red_activity_host.h"
#include "runtime/net/frame.h"
#include "runtime/net/msg_codec.h"
#include "support/sent_fields.h"

namespace {

// Checks the model and the controller by pushing server messages and bag changes through the host
// and reading back the model's getters, the reminder counts, the sent requests and the flushes. A
// recording window made after the controller stands under the real window's name, so flushes and
// closes meant for that window are counted instead of drawn. Flushes pile up until TabFlushes
// takes them, so a test drains those of its set-up before the step it measures. Push runs the
// frames a message needs; a bag change must be followed by RunFrames.
class HundRedActivity : public HundRedHost {
 protected:
  HundRedActivity() { window_ = std::make_unique<RecordingWindow>(ViewName::HundRedActivityView); }
  ~HundRedActivity() override { window_.reset(); }
  // The window's tab flushes since the last call.
  std::vector<int> TabFlushes() {
    std::vector<int> tabs;
    for (const auto& f : window_->flushes) tabs.push_back(f.tab);
    window_->flushes.clear();
    // Sorted so that a comparison covers which tabs were flushed and how often, but not their
    // order.
    std::sort(tabs.begin(), tabs.end());
    return tabs;
  }
  RecordingWindow& window() { return *window_; }
  int Remind(const char* name) const { return RemindManager::Instance->GetRemind(name); }

  // One record per stored sub-activity, chosen so that the four reminders fed by records light up:
  // login is claimable, 250 charged covers two gifts of 100, grade 2 has a day in state 1 while
  // grade 1 has none, and the ranking's canGet is 1.
  static HunRedActDataList AllRecords() {
    HunRedActDataList l;
    l.LoginGiftType = HunRedLoginGiftRecord{1};
    l.SurprisedGiftType = HunRedSurprisedGiftRecord{250};
    l.ConRechargeType = std::vector<std::vector<int32_t>>{{2, 0}, {1, 0}};
    l.ConsumeRankType = HunRedConsumeRankRecord{{{"a", 1200}}, 1, 640};
    l.FashionShopType = HunRedFashionShopRecord{{3, 0}};
    l.GiftShopType = std::vector<int32_t>{2, 1};
    return l;
  }
  // Type 0 carries the records of every sub-activity at once; another type carries its own record.
  static SCHunRedActInfo Info(int type, HunRedActDataList l, int64_t charge = 0) {
    SCHunRedActInfo msg;
    msg.actType = type;
    msg.data_list = std::move(l);
    msg.charge_count = charge;
    return msg;
  }

 private:
  std::unique_ptr<RecordingWindow> window_;
};

TEST_F(HundRedActivity, TheStateOpensAndClosesTheActivityAndItsWindowAndRelaysTheIcons) {
  EXPECT_FALSE(m().GetIsOpen()) << "closed before any state";
  EXPECT_EQ(m().GetRemainTime(), 0) << "no end time";

  // State 3 opens the activity just as state 1 does further down; 0 closes it.
  Push(State(3, static_cast<int64_t>(kNow) + 90));
  EXPECT_TRUE(m().GetIsOpen());
  // Whole seconds left of the 90, the frames of the delivery gone by.
  EXPECT_GE(m().GetRemainTime(), 89);
  EXPECT_LE(m().GetRemainTime(), 90);
  EXPECT_EQ(HudFlushes("icon_pos"), 1);

  // The window must count as open here, since the closing state is expected to close it once.
  window().SetOpen(true);
  Push(State(0, static_cast<int64_t>(kNow) - 30));
  EXPECT_FALSE(m().GetIsOpen());
  EXPECT_EQ(window().closes, 1) << "the closing state closes the open window";
  EXPECT_EQ(m().GetRemainTime(), 0) << "an end before the server time: 0, never negative";
  EXPECT_EQ(HudFlushes("icon_pos"), 2);

  Push(State(1, 0));
  EXPECT_TRUE(m().GetIsOpen());
  EXPECT_EQ(m().GetRemainTime(), 0) << "end 0: no end known";
  EXPECT_EQ(HudFlushes("icon_pos"), 3);
}

TEST_F(HundRedActivity, AnInfoOfEveryTypeStoresSixRecordsFlushesSixTabsAndRecountsFiveReminders) {
  SetBag({{kNeedA, 1}, {kNeedB, 3}});  // rows 1 and 2 exchangeable
  RunFrames(2);
  // Drops the flushes the bag change caused, so the next call sees those of the info message
  // alone.
  TabFlushes();
  Push(Info(0, AllRecords(), 700));
  EXPECT_EQ(TabFlushes(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(m().GetSuccessionRechargeCount(), 700);
  EXPECT_EQ(Remind(RemindName::HundRedActLoginAward), 1);
  EXPECT_EQ(Remind(RemindName::HundRedActSurpriseGift), 1);
  EXPECT_EQ(Remind(RemindName::HundRedActContinueRecharge), 1) << "grade 2 has a claimable day";
  EXPECT_EQ(Remind(RemindName::HundRedActConsumerRank), 1);
  EXPECT_EQ(Remind(RemindName::HundRedActBossJiZi), 2) << "the boss reminder counts rows";
  // 250 charged at 100 per gift gives 2 whole gifts; the remaining 50 gives nothing.
  EXPECT_EQ(m().GetTime(), 2);
  EXPECT_EQ(m().GetConsumeRankCost(), 640);
  EXPECT_EQ(m().GetProfusionBugList(), (std::vector<int32_t>{2, 1}));
  EXPECT_FALSE(m().IsRechargetDraw(1));
  EXPECT_TRUE(m().IsRechargetDraw(2));
  EXPECT_FALSE(m().IsRechargetDraw(3)) << "a grade without a day list";

  // One sub-activity's message stores only its record and recounts nothing.
  HunRedActDataList fashion;
  fashion.FashionShopType = HunRedFashionShopRecord{{5}};
  Push(Info(kFashion, fashion));
  EXPECT_EQ(TabFlushes(), (std::vector<int>{5}));
  EXPECT_EQ(m().SetFashionMallConfig()[0].leftCount, 5);
  EXPECT_TRUE(m().GetHundRedActivityData(kLogin).LoginGiftType) << "the other records stay";

  // The showcases keep no state: their messages change nothing.
  for (int type : {kXunbao, kFlushMon}) {
    Push(Info(type, HunRedActDataList{}, 1));
    EXPECT_TRUE(TabFlushes().empty()) << type;
    EXPECT_EQ(m().GetSuccessionRechargeCount(), 700) << type;
    EXPECT_TRUE(m().GetHundRedActivityData(kSurprise).SurprisedGiftType) << type;
  }

  // With type 0 a member that is absent clears its record.
  HunRedActDataList without_login = AllRecords();
  // The record itself goes, not just its value. The claim flag then falls back to claimable while
  // the reminder drops to 0, so the two must not be derived from each other.
  without_login.LoginGiftType.reset();
  Push(Info(0, without_login, 700));
  EXPECT_FALSE(m().GetHundRedActivityData(kLogin).LoginGiftType);
  EXPECT_EQ(m().GetLoginGiftFetchFlag(), static_cast<int>(HundRedActDrawFlag::CanDrawFlag)) << "no record: claimable";
  EXPECT_EQ(Remind(RemindName::HundRedActLoginAward), 0);
}

TEST_F(HundRedActivity, TheLoginStateAndReminderReadOnlyAnExplicitClaimable) {
  struct Case {
    std::optional<int32_t> canGet;
    int flag, dot;
  };
  // The flag and the dot part ways on an absent value: the flag reads 1 as if claimable, but the
  // dot needs a stored 1. States 0 and 2 pass through to the flag and light nothing.
  for (const Case& c : {Case{std::nullopt, 1, 0}, Case{0, 0, 0}, Case{1, 1, 1}, Case{2, 2, 0}}) {
    HunRedActDataList l;
    l.LoginGiftType = HunRedLoginGiftRecord{c.canGet};
    Push(Info(kLogin, l));
    EXPECT_EQ(m().GetLoginGiftFetchFlag(), c.flag) << c.canGet.value_or(-1);
    EXPECT_EQ(Remind(RemindName::HundRedActLoginAward), c.dot) << c.canGet.value_or(-1);
  }
}

TEST_F(HundRedActivity, SurpriseGiftsAreTheWholeRechargeOverTheAmountPerGift) {
  EXPECT_EQ(m().GetTime(), 0) << "no record";
  struct Case {
    int64_t once, charged, gifts;
  };
  // Whole division rounds down: 99 over 100 is 0 and 250 over 100 is 2. An amount per gift of 0 or
  // below gives 0 gifts instead of a division.
  for (const Case& c : {Case{100, 99, 0}, Case{100, 200, 2}, Case{100, 250, 2}, Case{100, 0, 0}, Case{0, 500, 0},
                        Case{-5, 500, 0}}) {
    // Each case installs its own copy, because the installed table is const.
    HundredSerActTable t = SmallTable();
    t.surprisedGift.onceValue = c.once;
    SetTable(t);
    HunRedActDataList l;
    l.SurprisedGiftType = HunRedSurprisedGiftRecord{c.charged};
    Push(Info(kSurprise, l));
    EXPECT_EQ(m().GetTime(), c.gifts) << c.once << " " << c.charged;
    // The reminder is 1 for one gift or several; it does not carry their number.
    EXPECT_EQ(Remind(RemindName::HundRedActSurpriseGift), c.gifts > 0 ? 1 : 0) << c.once << " " << c.charged;
  }
}

TEST_F(HundRedActivity, RankingPlacesNeverMoveAnEntryUp) {
  // Without a record there are no rows at all, whereas an empty ranking further down still gives
  // ten rows without entries.
  EXPECT_FALSE(m().SetConsumeRankInfo()) << "no ranking record";
  EXPECT_FALSE(m().GetCanGetState());
  EXPECT_EQ(m().GetConsumeRankCost(), 0);
  struct Case {
    std::vector<int64_t> totals;
    std::vector<int> holder;  // per place 1..10: the entry's position from 1, 0 empty
  };
  // In the first case 1200 takes place 1 (1000). 400 is under place 2's 500, so that place stays
  // empty and 400 takes place 3 (300); 350 follows at place 4 (200), not at a place before it. In
  // the last case 99 misses place 5 (100) and takes place 6 (90), 95, 91 and 85 take places 7 to
  // 9, 50 just meets place 10, and 1 finds no place left.
  const Case cases[] = {
      // Thresholds 1000, 500, 300, 200, 100, 90, ...: the second entry misses place 2.
      {{1200, 400, 350}, {1, 0, 2, 3, 0, 0, 0, 0, 0, 0}},
      {{}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{40}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {{5000, 5000, 5000}, {1, 2, 3, 0, 0, 0, 0, 0, 0, 0}},
      {{99, 95, 91, 85, 50, 1}, {0, 0, 0, 0, 0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    HunRedConsumeRankRecord r;
    int k = 0;
    // The names p1, p2 and so on carry the entry's position, which is read back below by cutting
    // off the first letter.
    for (int64_t total : c.totals) r.flat_list.push_back({"p" + std::to_string(++k), total});
    HunRedActDataList l;
    l.ConsumeRankType = r;
    Push(Info(kRank, l));
    auto rows = m().SetConsumeRankInfo();
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 10u);
    std::vector<int> holder;
    for (const auto& row : *rows) holder.push_back(row.entry ? std::stoi(row.entry->name.substr(1)) : 0);
    EXPECT_EQ(holder, c.holder) << c.totals.size();
    EXPECT_EQ((*rows)[9].place, 10);
    EXPECT_FALSE(m().GetCanGetState()) << "a record without canGet";
  }
}

TEST_F(HundRedActivity, FashionRowsCountWhatIsLeftOrMinusOne) {
  auto left = [&] {
    std::vector<int32_t> out;
    for (const auto& r : m().SetFashionMallConfig()) out.push_back(r.leftCount);
    return out;
  };
  EXPECT_EQ(left(), (std::vector<int32_t>{-1, -1, -1}));
  HunRedActDataList l;
  // Two counts for three table rows: 0 means none left, while the third row has no count and stays
  // at -1.
  l.FashionShopType = HunRedFashionShopRecord{{4, 0}};
  Push(Info(kFashion, l));
  EXPECT_EQ(left(), (std::vector<int32_t>{4, 0, -1}));
}

TEST_F(HundRedActivity, TheBagWatchFollowsOnlyTheItemsTheExchangesNeed) {
  RunFrames(2);
  TabFlushes();
  EXPECT_EQ(Remind(RemindName::HundRedActBossJiZi), 0);
  SetBag({{kOther, 5}});
  RunFrames(2);
  EXPECT_EQ(TabFlushes(), (std::vector<int>{TabIndex::hundred_act_collect_boss})) << "a whole-bag reload";
  // A change of an item no row needs is ignored; one of a needed item redraws and recounts.
  ItemData::Instance->NoticeItemChange(ITEM_CHANGE_TYPE::ADD, kOther);
  RunFrames(2);
  EXPECT_TRUE(TabFlushes().empty()) << "an item no row needs";
  SetBag({{kOther, 5}, {kNeedC, 1}});
  RunFrames(2);
  // The reload that puts kNeedC into the bag flushes the tab too; it is drained so that the notice
  // below is measured by itself.
  TabFlushes();
  ItemData::Instance->NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, kNeedC);
  RunFrames(2);
  EXPECT_EQ(TabFlushes(), (std::vector<int>{TabIndex::hundred_act_collect_boss}));
  EXPECT_EQ(Remind(RemindName::HundRedActBossJiZi), 1);

  // The model's own rows: made once, marked by the bag at each call; the table keeps its rows.
  const auto& rows = m().GetBossJiziData();
  const auto* first = &rows;
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].isEnought, 1);
  EXPECT_EQ(rows[0].isEnought, 0);
  // Row 1 needs one kNeedB and row 2 needs two, three together against the two held. Both still
  // count as enough, because each row is held against the whole bag and reserves nothing.
  SetBag({{kNeedA, 2}, {kNeedB, 2}});
  RunFrames(2);
  // The same address as before: the rows are marked in place, so a reference taken earlier shows
  // the new marks.
  EXPECT_EQ(&m().GetBossJiziData(), first);
  std::vector<int> enough;
  for (const auto& r : m().GetBossJiziData()) enough.push_back(r.isEnought);
  EXPECT_EQ(enough, (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Remind(RemindName::HundRedActBossJiZi), 2);
  EXPECT_EQ(HundredSerActConfig->bossJizi.size(), 3u);
  // Marking the model's rows leaves the shared table's counts as they were.
  EXPECT_EQ(HundredSerActConfig->bossJizi[1].needItems[0].count, 2);
}

TEST_F(HundRedActivity, RequestsGoOutAsGivenWhateverTheState) {
  EXPECT_FALSE(m().GetIsOpen());
  // The activity is still closed here, and the request goes out all the same.
  ctrl().CSReqHunRedActInfo(kRank);
  EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", kRank}}));
  // The continuous recharge's claim carries the grade in `index` and the day in `grade`.
  ctrl().CSHunRedActReq(kConRecharge, 2, 5);
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kConRecharge}, {"index", 2}, {"grade", 5}}));
  // Index and grade default to 0 when the caller leaves them out.
  ctrl().CSHunRedActReq(kLogin);
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kLogin}, {"index", 0}, {"grade", 0}}));
}

TEST_F(HundRedActivity, TheTableRefusesWhatThePagesCannotShow) {
  // The check gives something back only when it refuses a table, so false means accepted.
  EXPECT_FALSE(CheckHundredSerActTable(SmallTable()));
  struct Case {
    const char* what;
    void (*edit)(HundredSerActTable&);
  };
  const Case cases[] = {
      {"nine places", [](HundredSerActTable& t) { t.consumeRank.rankAward.pop_back(); }},
      {"a type id 0", [](HundredSerActTable& t) { t.GiftShopType = 0; }},
      {"a type id twice", [](HundredSerActTable& t) { t.XunbaoType = t.LoginGiftType; }},
      {"the lottery's type", [](HundredSerActTable& t) { t.lotteryType = t.BossJiziType; }},
  };
  for (const Case& c : cases) {
    // Every case breaks a fresh copy in one place, so a refusal can come from that edit alone.
    HundredSerActTable t = SmallTable();
    c.edit(t);
    EXPECT_TRUE(CheckHundredSerActTable(t)) << c.what;
  }
  // Without the table the model answers from an empty one.
  HundredSerActConfig.reset();
  // The getter still returns a table that can be read, with type ids of 0, so callers need no null
  // check.
  EXPECT_EQ(HundRedActivityData::GetHundRedActCfg()->LoginGiftType, 0);
  EXPECT_TRUE(m().SetFashionMallConfig().empty());
}

// The fashion record's counts, of which entry 2 is `second`: an info of the fashion shop alone.
std::string FashionInfoFrame(bool second_is_text) {
  // The body is packed by hand because the message struct holds integers and could not carry a
  // text as a count.
  std::string body;
  netcodec::Packer p(body);
  // Three members in order: the type, the records and the charge count.
  p.Array(3);
  p.Int(HundRedHost::kFashion);
  p.Array(6);  // the records: only the fashion shop's
  // The fashion record is the fifth of six, so four nils go before it and one after it.
  for (int i = 0; i < 4; ++i) p.Nil();
  // The record is an array with a single member, which is itself the array of two counts.
  p.Array(1);
  p.Array(2);
  p.Int(4);
  if (second_is_text) p.Str("二");
  else p.Int(1);
  p.Nil();
  p.Int(0);
  std::string frame;
  // The header holds the body's size, so it is written once the body is complete.
  netframe::AppendHeader(frame, SCHunRedActInfo::kMsgType, static_cast<uint32_t>(body.size()));
  return frame + body;
}

TEST_F(HundRedActivity, AFashionCountThatIsNoNumberDropsTheWholeMessage) {
  // The well-formed frame comes first: it shows that the hand-made layout decodes, and it leaves a
  // record that the refused frame could damage.
  sink().InjectBytes(FashionInfoFrame(false));
  RunFrames(2);
  ASSERT_EQ(m().SetFashionMallConfig()[1].leftCount, 1);
  // Cleared so that the dropped line found below can come only from the second frame.
  ClearLog();
  sink().InjectBytes(FashionInfoFrame(true));
  RunFrames(2);
  EXPECT_TRUE(LogHas("SCHunRedActInfo dropped"));
  EXPECT_EQ(m().SetFashionMallConfig()[0].leftCount, 4) << "the record held stays";
  EXPECT_EQ(m().SetFashionMallConfig()[1].leftCount, 1);
}

}  // namespace

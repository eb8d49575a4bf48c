// The older mount feature headless: the model over the shipped mount tables (stage and star,
// attributes, skins and double ride over the one skin store, ride equipment and soul infusion),
// and the controller over a message sink with a recording window under Mounts: its handlers,
// requests, reactions, reminders, the item tip's use checks and the double-ride invitation.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/core/config_global.h"
#include "config/server/mount_tables.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/xui_base_view.h"
#include "game/mounts/mounts_ctrl.h"
#include "game/mounts/mounts_data.h"
#include "game/tips/tips_ctrl.h"
#include "protocol/bag_msg.h"
#include "protocol/mounts_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/status.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "support/mount_tables.h"
#include "support/test_paths.h"

namespace {

// Drives the mount model and controller without a real layout: protocol messages go in through a
// message sink, requests are read back from it, and a recording window keeps the flushes it is
// asked for. The fixture sets up tables and shared services first, then the controller, then the
// recording window. Tests change role attributes, the bag, the open day or a table, and then look
// at the model, the flush list, the sent requests, the reminders or the log. Flushes, sent
// requests and log lines pile up within a test, so a test clears them before it counts. Many
// expected numbers come from the tables, so a table change can fail a test with the code
// untouched.
constexpr double kDay = 86400;

// The mount window as the controller and the model see it: a window without layout that records
// every flush asked of it.
class MountsWindow : public XuiBaseView {
 public:
  // Loads synchronously, since OpenWindow gives the window just two frames before it asserts that
  // it is open.
  MountsWindow() : XuiBaseView(ViewName::Mounts) { is_async_load = false; }
  // Runs here and not in a base destructor, so that a Flush reached during teardown still finds
  // this override and its vector alive.
  ~MountsWindow() override { DeleteMe(); }
  // Records before forwarding, so a flush counts even while the window is closed; the soul
  // infusion check relies on that.
  void Flush(int index, const std::string& key, const ViewValue& value) override {
    flushes.push_back({index, key, value});
    XuiBaseView::Flush(index, key, value);
  }
  struct Call {
    int tab;
    std::string key;
    ViewValue value;
  };
  // The flushes of one key since the last Take.
  std::vector<Call> Of(const std::string& key) const {
    std::vector<Call> out;
    for (const Call& c : flushes)
      if (c.key == key) out.push_back(c);
    return out;
  }
  // Matches tab and key together, while Of matches the key on whichever tab. Each match adds true
  // as 1.
  int Count(int tab, const std::string& key) const {
    int n = 0;
    for (const Call& c : flushes) n += c.tab == tab && c.key == key;
    return n;
  }
  // Grows until a test clears it. Take empties the sink's sent messages and leaves this list
  // alone.
  std::vector<Call> flushes;
};

// The type is what decides a ride equipment position, so it is set here over whatever ItemRow
// gave.
ItemConfigRecord Typed(int id, int type) {
  ItemConfigRecord r = ItemRow(id, "坐骑物品", 3);
  r.type = type;
  return r;
}

class MountsTest : public ItemWindowHost {
 protected:
  // tables_ is the first member declared, so it is built before this body runs and destroyed after
  // the other members. Missing tables are reported with ADD_FAILURE because gtest's ASSERT macros
  // cannot be used in a constructor.
  MountsTest() : tables_(registry()) {
    for (const std::string& m : tables_.missing()) ADD_FAILURE() << m;
    ItemRowTable items;
    for (int id : {3389, 3390, 3391, 3393, 3394, 3441, 3442}) items[id] = Typed(id, 102);
    for (int id = 3401; id <= 3413; ++id) items[id] = Typed(id, 129);
    // Three grades of four pieces, ids 3420 to 3431. The type is 90 + p, which gives position p +
    // 1: item 3427 is g = 1, p = 3, so type 93 and position 4.
    for (int g = 0; g < 3; ++g)
      for (int p = 0; p < 4; ++p) items[3420 + g * 4 + p] = Typed(3420 + g * 4 + p, 90 + p);
    // A known item whose type lies just below the four equipment types: it has a row but no
    // position, unlike 777777, which has no row at all.
    items[2489] = Typed(2489, 89);
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    // The shipped open limit of the skins: every skin's item exempt but skin 22's, shown from
    // the open day 3.
    Config.ItemOpenLimit.Mounts.openDay = 3;
    // Config outlives the fixture, so entries left by an earlier test are dropped before the list
    // is filled.
    Config.ItemOpenLimit.Mounts.exclude = {};
    for (int id : {3401, 3403, 3404, 3405, 3406, 3407, 3408, 3411, 3412, 3413})
      Config.ItemOpenLimit.Mounts.exclude[id] = true;
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    other_ = std::make_unique<OtherData>();
    reminds_ = std::make_unique<RemindManager>();
    // Uses other_, so it must come after that is made. Day 5 is past the skins' open day 3, so
    // skin 22 is listed unless a test picks an earlier day.
    SetOpenDay(5);
    // The recording window is made after the controller so that it, not the controller's own
    // window, answers to the view name.
    ctrl_ = std::make_unique<MountsCtrl>();
    window_ = std::make_unique<MountsWindow>();
  }
  // The controller goes first, while the window, the reminders and the open-day data it works with
  // still exist. Resetting an empty pointer does nothing, so a test may drop the controller itself
  // beforehand.
  ~MountsTest() override {
    ctrl_.reset();
    window_.reset();
    reminds_.reset();
    other_.reset();
  }
  // Puts the opening (day - 1) whole days and ten seconds before a fixed now: for day 5 that is 4
  // * 86400 + 10 = 345610 seconds, ten seconds into the fifth day. Each call also sets the server
  // clock back to the same instant. A failed assertion leaves this function but not the test that
  // called it.
  void SetOpenDay(int day) {
    const double now = 1'700'000'000;
    TimeService::Instance->SyncServerTime(now);
    other_->SetOpenServerTime(now - (day - 1) * kDay - 10);
    ASSERT_EQ(other_->GetOpenServerDays(), day);
  }
  // The level is set before the experience, so whatever reacts to the level still sees the old
  // experience. Without a second argument the experience is reset to 0.
  void Ride(int64_t level, int64_t exp = 0) {
    role().SetAttr(OBJ_ATTR::ACTOR_RIDE_LEVEL, level);
    role().SetAttr(OBJ_ATTR::ACTOR_MOUNT_EXP, exp);
  }
  template <class T>
  void Inject(const T& msg) {
    sink().Inject(msg);
    Step(0);
  }
  // Returns the requests of one type but clears those of every type, so requests of another type
  // sent since the last call are gone afterwards.
  template <class Msg>
  std::vector<Msg> Take() {
    std::vector<Msg> out = sink().Sent<Msg>();
    sink().ClearSent();
    return out;
  }
  // The two frames let the reactions to the bag change run before the caller looks at flushes or
  // reminders. Each stack is given its own series.
  void Bag(int item_id, int64_t num, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = series;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
  }
  // The bag's form of a record; MsgPiece fills the same two fields in the protocol's form.
  static ItemRecord Piece(int item_id, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.series = series;
    return r;
  }
  static MsgItemRecord MsgPiece(int item_id, int64_t series) {
    MsgItemRecord r;
    r.item_id = item_id;
    r.series = series;
    return r;
  }
  void OpenWindow() {
    ViewManager::Instance->Open(ViewName::Mounts);
    RunFrames(2);
    ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Mounts));
  }
  MountsData& model() { return *ctrl_->GetData(); }
  // A record without a row, the end marker of a list, becomes 0, so the expected lists also show
  // where the marker stands.
  std::vector<int> Ids(const std::vector<MagicRideRecord>& list) {
    std::vector<int> ids;
    for (const MagicRideRecord& r : list) ids.push_back(r.row ? r.row->id : 0);
    return ids;
  }
  // A failed assertion leaves just this helper: the test goes on without the click having been
  // made.
  static void Press(Alert* a, const char* button) {
    ASSERT_NE(a, nullptr);
    auto* b = dynamic_cast<Widget*>(a->GetWidget(button));
    ASSERT_NE(b, nullptr) << button;
    b->simulateClick();
  }

  MountTables tables_;
  std::unique_ptr<OtherData> other_;
  std::unique_ptr<RemindManager> reminds_;
  // Declared before ctrl_ but made after it: the order of the assignments in the constructor, not
  // this order, decides which window answers to the view name.
  std::unique_ptr<MountsWindow> window_;
  std::unique_ptr<MountsCtrl> ctrl_;
};

// ------------------------------------------------------------------------ the general mount

TEST_F(MountsTest, StageAndStarOfARideLevel) {
  // Five star entries a stage, but stage 3 has one: its star is always 1.
  struct Case {
    int64_t level;
    // Outside stage 3 the stage is the level over five, rounded up, and the star is what remains:
    // level 7 is stage 2, star 7 - 5 = 2. Levels 11 to 15 all belong to stage 3. Level 0 is stage
    // 0 but still star 1, not star 0.
    int stage, star;
  } cases[] = {{0, 0, 1}, {1, 1, 1}, {5, 1, 5}, {6, 2, 1}, {7, 2, 2}, {10, 2, 5}, {11, 3, 1}, {15, 3, 1}, {60, 12, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(MountsData::StageStar(c.level), std::make_pair(c.stage, c.star)) << c.level;
    Ride(c.level);
    EXPECT_EQ(model().GetCurMountsLevel(), c.stage) << c.level;
    EXPECT_EQ(model().GetCurMountsStar(), c.star) << c.level;
  }
  // The outside pair: the star counts by the stage computed last, so asking out of order takes
  // the one-entry stage's count for level 7.
  EXPECT_EQ(model().GetRideLevel(12), 3);
  EXPECT_EQ(model().GetRideStar(7), 1);
  EXPECT_EQ(model().GetRideLevel(7), 2);
  // With stage 2 computed last, level 7 counts by five again and gives 2; two checks earlier the
  // same call gave 1.
  EXPECT_EQ(model().GetRideStar(7), 2);
  EXPECT_EQ(MountsData::StageStar(7), std::make_pair(2, 2));
}

TEST_F(MountsTest, ExperienceAttributesAndTheAdvance) {
  Ride(0);
  EXPECT_TRUE(model().IsMountsNoActive());
  // An inactive mount still has something to show: the zero attribute list, with 1 as the second
  // value.
  auto [zero, zero_id] = model().GetCurMountsCfgs();
  EXPECT_EQ(zero.size(), RideGameConfig->zeroRideAttrConfig.size());
  EXPECT_EQ(zero_id, 1);
  // From level 0 the next step is stage 1, star 1, which is index 0 in both lists. This is a copy,
  // so removing the speed entry below does not touch the shared table; it has to go because the
  // model leaves speed out of its own list.
  AttrList first = RideGameConfig->rideRankConfig[0].starOrder[0].basePropConfig;
  std::erase_if(first, [](const AttrEntry& e) { return e.type == MountsData::kSpeedAttrType; });
  const AttrList next = model().GetNextMountsCfg();
  ASSERT_EQ(next.size(), first.size());
  for (size_t i = 0; i < next.size(); ++i) EXPECT_EQ(next[i].value, first[i].value);
  EXPECT_EQ(model().GetNeedExpNum(), 0);
  // The needed experience is 0 here, so the percent has to come out as 0 and not from a division
  // by it.
  EXPECT_EQ(std::get<0>(model().GetCurPercent()), 0);
  EXPECT_FALSE(model().GetUpgradeConsume());
  EXPECT_FALSE(model().GetShengJieConsume());

  // Stage 1 star 5 needs 200: the percent is floored and not capped.
  struct Pct {
    // 199 of 200 is 99.5 percent, floored to 99 and so not yet ready to advance. 300 of 200 gives
    // 150 and still counts as ready.
    int64_t exp, percent;
    bool advanced;
  } pcts[] = {{199, 99, false}, {200, 100, true}, {300, 150, true}};
  for (const Pct& p : pcts) {
    Ride(5, p.exp);
    EXPECT_EQ(std::get<0>(model().GetCurPercent()), p.percent) << p.exp;
    EXPECT_EQ(model().IsShowJinJieView(), p.advanced) << p.exp;
    EXPECT_FALSE(model().isImgAdvanced()) << "a stage of five stars shows stars";
  }
  // The role is still at level 5 with 300 experience from the last row, so the advance has a cost
  // to name.
  EXPECT_EQ(model().GetShengJieConsume()->id, 3394);
  for (const AttrEntry& e : model().GetCurMountsCfgs().first) EXPECT_NE(e.type, MountsData::kSpeedAttrType);

  // The one-entry stage: a full bar is an image advance.
  Ride(11, 320);
  // The result is dropped on purpose: the percent is asked for before the advance flags, in the
  // same order as in the loop above.
  model().GetCurPercent();
  EXPECT_FALSE(model().IslayoutStar());
  EXPECT_TRUE(model().isImgAdvanced());

  // Level 60 is stage 12, star 5, the last one. However much experience is held, there is no
  // advance to offer and no next attribute list.
  Ride(60, 100000);
  EXPECT_TRUE(model().IsMaxLevelStar());
  EXPECT_FALSE(model().IsShowJinJieView());
  EXPECT_TRUE(model().GetNextMountsCfg().empty());
}

TEST_F(MountsTest, SpeedTextsAndTheShownStage) {
  struct Case {
    // The texts fit 450 / (450 + value) - 1. A value of -90 gives 450 / 360 = 1.25, so 25.00%, and
    // 50 gives 450 / 500 = 0.9, so -10.00%. At -450 the divisor would be 0, and the text is
    // expected to read 0.00%.
    double value;
    const char* text;
  } cases[] = {{-90, "25.00%"}, {0, "0.00%"}, {50, "-10.00%"}, {-450, "0.00%"}};
  for (const Case& c : cases) {
    AttrShowRow row{MountsData::kSpeedAttrType, c.value, "速度", "x"};
    EXPECT_EQ(MountsData::ParseAttrData(&row).second, c.text) << c.value;
  }
  // A row that is not speed passes through with its own name and text, and a null row gives two
  // empty strings.
  AttrShowRow hp{5, 100, "生命", "100"};
  EXPECT_EQ(MountsData::ParseAttrData(&hp), std::make_pair(std::string("生命"), std::string("100")));
  EXPECT_EQ(MountsData::ParseAttrData(nullptr), std::make_pair(std::string(), std::string()));
  const auto speed = model().GetSpeedAttrCfg();
  // The result is a variant, and std::get on the wrong alternative throws, so the held type is
  // asserted first.
  ASSERT_TRUE(std::holds_alternative<std::string>(speed));
  EXPECT_NE(std::get<std::string>(speed).find("25.00"), std::string::npos) << std::get<std::string>(speed);

  Ride(7);
  // Level 7 is stage 2, so 3 lies beyond what has been reached. No value, 0 and 3 must each leave
  // the role's own stage on show.
  for (std::optional<int> ignored : {std::optional<int>(), std::optional<int>(0), std::optional<int>(3)}) {
    model().SetCurMountsShowLevel(ignored);
    EXPECT_EQ(model().GetCurMountsShowLevel(), 2);
  }
  model().SetCurMountsShowLevel(1);
  EXPECT_EQ(model().GetCurMountsShowLevel(), 1);
  EXPECT_EQ(model().GetSkinId(), 1);
  EXPECT_TRUE(model().IsShowingMinLevel());
  // The shown stage 1 has skin 1, so it counts as worn once the role's default ride holds that
  // same id.
  role().SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 1);
  EXPECT_TRUE(model().IsShowingWear());
  EXPECT_EQ(MountsData::GetMountsShapeIdByIndex(23), 23);
  // An index without a shape falls back to shape 1.
  EXPECT_EQ(MountsData::GetMountsShapeIdByIndex(999), 1);
}

// ------------------------------------------------------------------------ skins and double ride

TEST_F(MountsTest, SkinListsFollowTheirOrderPagesAndOpenDay) {
  NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(NeedShowRideAppearTable{23, 21, 23});
  // The list was replaced, so the model has to build its skin data again; each later replacement
  // is followed by the same call.
  model().InitMagicCfg();
  EXPECT_EQ(Ids(model().GetMagicTotalData(true)), (std::vector<int>{23, 21, 23, 0})) << "the list's order, twice listed";
  NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(NeedShowRideAppearTable{21, 22, 25});
  model().InitMagicCfg();
  // Skin 22 pays with an item outside `exclude`: shown from the open day 3.
  SetOpenDay(2);
  // Skin 25 is on page 2 and does not move up into the place of the hidden skin 22.
  EXPECT_EQ(Ids(model().GetMagicTotalData()), (std::vector<int>{21}));
  SetOpenDay(3);
  EXPECT_EQ(Ids(model().GetMagicTotalData()), (std::vector<int>{21, 22}));
  // At its top level it has no next cost: always shown.
  SetOpenDay(2);
  // The fields are skin, level and time, with -1 for no time limit. Level 10 is the last level of
  // skin 22, which is why it has no next cost.
  ctrl_->GetMagicMountRecords().Merge({22, 10, -1});
  EXPECT_EQ(Ids(model().GetMagicTotalData()), (std::vector<int>{21, 22}));
  model().SetMagicNeedIndex(2);
  EXPECT_EQ(Ids(model().GetMagicTotalData()), (std::vector<int>{25}));
  // Built twice because the end marker must be added to each result afresh and not pile up in the
  // model's own list.
  for (int build = 0; build < 2; ++build) {
    int ends = 0;
    for (const MagicRideRecord& r : model().GetMagicTotalData(true)) ends += r.isMax;
    EXPECT_EQ(ends, 1) << build;
  }
  // Three listed skins fill two pages; the single skin below fills one.
  EXPECT_EQ(model().GetBelongToLevel(), 2);
  NeedShowRideAppear = std::make_shared<const NeedShowRideAppearTable>(NeedShowRideAppearTable{21});
  model().InitMagicCfg();
  EXPECT_EQ(model().GetBelongToLevel(), 1);
  // The double-ride list is every double-ride row in table order, with its own end marker.
  EXPECT_EQ(Ids(model().GetDoubleRideData(true)), (std::vector<int>{31, 32, 33, 0}));
}

TEST_F(MountsTest, OwnedSkinsComeFromTheStore) {
  model().SetMagicNeedIndex(1);
  Ride(1);
  role().SetAttr(OBJ_ATTR::ACTOR_DEFAULT_RIDE, 21);
  MagicMountRecords& store = ctrl_->GetMagicMountRecords();
  store.Set({{21, 2, -1}, {23, 30, -1}, {24, 30, -1}});
  const std::vector<MagicRideRecord> page = model().GetMagicTotalData();
  // A skin that is not on the page gives an empty record, whose row is null.
  auto find = [&](int id) {
    for (const MagicRideRecord& r : page)
      if (r.row && r.row->id == id) return r;
    return MagicRideRecord{};
  };
  const MagicRideRecord worn = find(21);
  EXPECT_EQ(worn.magiclevel, 2);
  EXPECT_EQ(worn.isActive, 1);
  EXPECT_EQ(worn.isWear, 1);
  // Levels count from 1 and the table from 0: the current level 2 reads Level[1], the next one
  // Level[2].
  EXPECT_EQ(model().GetCurMagicAttrCfg(worn).front().value, worn.row->Level[1].attr.front().value);
  EXPECT_EQ(model().GetNextMagicAttrCfg(worn).front().value, worn.row->Level[2].attr.front().value);
  // Level 30 of 31 is flagged at the top but has one more level; 30 of 30 is the last.
  EXPECT_EQ(find(23).isMaxLevel, 1);
  EXPECT_FALSE(model().IsMagicMaxLevel(find(23)));
  EXPECT_EQ(find(24).isMaxLevel, 1);
  EXPECT_TRUE(model().IsMagicMaxLevel(find(24)));
  // At the last level the next attributes are those of the level already held, index 29 for level
  // 30, and not an empty list.
  EXPECT_EQ(model().GetNextMagicAttrCfg(find(24)).front().value, find(24).row->Level[29].attr.front().value);
  // Skin 22 has no record but is listed because the open day is 5; it reads inactive, with no
  // attributes.
  const MagicRideRecord none = find(22);
  EXPECT_EQ(none.isActive, 0);
  EXPECT_TRUE(model().GetCurMagicAttrCfg(none).empty());
  // The worn skin's attributes, the speed as its text.
  const std::vector<MountTotalAttr> total = model().GetTotalProperty();
  ASSERT_EQ(total.size(), 2u);
  EXPECT_TRUE(total[0].value_text.empty());
  EXPECT_EQ(total[1].type, MountsData::kSpeedAttrType);
  // By the same fit as the speed texts, 450 / (450 - 7) = 1.0158, so 1.58%. Only the speed entry
  // carries a text of its own.
  EXPECT_EQ(total[1].value_text, "1.58%");  // value -7
  // A merge changes one record; a skin without a record reads empty.
  store.Merge({21, 3, -1});
  EXPECT_EQ(model().GetMagicInfoById(21).magiclevel, 3);
  EXPECT_EQ(model().GetMagicInfoById(99).magicid, 0);
  EXPECT_FALSE(MountsData::GetMagicConsumeCfg(99, 1));
  EXPECT_FALSE(MountsData::GetMagicConsumeCfg(21, 11));
  // The cost is asked by the level held, so level 0 gives the price of the first level.
  EXPECT_EQ(MountsData::GetMagicConsumeCfg(21, 0)->id, 3401);
}

TEST_F(MountsTest, ATimeLimitEndsOnTheFrameClock) {
  // Message times count tenths of a second from the epoch 1 600 000 000.
  TimeService::Instance->SetMiniTimeUnit(1'600'000'000, 10);
  // The unit and the server time are set before the records arrive, because turning a message time
  // into a frame time needs both.
  TimeService::Instance->SyncServerTime(1'700'000'000);
  // 100 000 000 seconds since the message epoch, in tenths: 1 000 000 000.
  const double mini_now = (1'700'000'000.0 - 1'600'000'000.0) * 10;
  MagicMountRecords& store = ctrl_->GetMagicMountRecords();
  store.Set({{28, 1, mini_now + 600}, {21, 1, -1}});
  ASSERT_TRUE(store.Get(28).end_time);
  // The 600 added units are 60 seconds. The end is on the frame clock, so it is compared with
  // Status::NowTime and not with the server time. A message time of -1 gives no end at all.
  EXPECT_NEAR(*store.Get(28).end_time, Status::NowTime + 60, 1e-6);
  EXPECT_FALSE(store.Get(21).end_time);
  EXPECT_EQ(store.Get(28).magictime, mini_now + 600) << "kept as sent";
}

TEST_F(MountsTest, LooksAndPlacesByShape) {
  struct Case {
    int shape;
    // A given sex wins over the role's: shape 31 with sex 0 stays 31 for a role of sex 1, and with
    // sex 1 it becomes 32 for a role of sex 0. When unset, the role's own sex decides. Shape 99,
    // which has no row, comes back unchanged.
    std::optional<int> sex;
    int64_t role_sex;
    std::tuple<int, bool, bool> look;
  } cases[] = {{31, 0, 1, {31, false, false}}, {31, 1, 0, {32, false, false}}, {31, std::nullopt, 1, {32, false, false}},
               {33, 0, 0, {33, true, true}},   {21, 1, 1, {21, false, false}}, {99, 1, 1, {99, false, false}}};
  for (const Case& c : cases) {
    role().SetAttr(OBJ_ATTR::ACTOR_SEX, c.role_sex);
    EXPECT_EQ(MountsData::GetIsMountChangeByJob(c.shape, c.sex), c.look) << c.shape;
  }
  EXPECT_EQ(MountsData::GetMagicMountPosByShape(21).posX, 240);
  // A shape without a place of its own takes the default 250, 210.
  EXPECT_EQ(MountsData::GetMagicMountPosByShape(99).posX, 250);
  EXPECT_EQ(MountsData::GetMagicMountPosByShape(99).posY, 210);
  // A skin is found by the item that pays for it, double rides included: 3412 leads to row 32.
  // Item 3393 pays for no skin, so the result is null.
  const RideConfigRow* dbl = model().GetMagicDataByItemId(3412);
  ASSERT_TRUE(dbl);
  EXPECT_EQ(dbl->id, 32);
  EXPECT_FALSE(model().GetMagicDataByItemId(3393));
}

// ------------------------------------------------------------------------ ride equipment

TEST_F(MountsTest, PositionsSuitsAndTheOpenRule) {
  struct Type {
    // The position is the type less 89. Types 89 and 94 lie just outside the range and must read
    // -1, not 0 or 5.
    int type, pos;
  } types[] = {{89, -1}, {90, 1}, {91, 2}, {92, 3}, {93, 4}, {94, -1}};
  for (const Type& t : types) EXPECT_EQ(MountsData::GetRideEquipPosByType(t.type), t.pos) << t.type;
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(3422), 3);
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(2489), -1);
  EXPECT_EQ(MountsData::GetRideEquipPosByItemId(777777), -1);

  struct Suit {
    // The tiers start at 5, 10 and 15. A least level of 12 has reached 10 and has 15 ahead; 20 has
    // reached 15 with nothing ahead; 0 has reached none.
    int least;
    int reached, next;  // 0: none
  } suits[] = {{0, 0, 5}, {12, 10, 15}, {20, 15, 0}};
  for (const Suit& s : suits) {
    const auto tiers = MountsData::GetRideEquipSuitConfig(s.least);
    ASSERT_TRUE(tiers);
    EXPECT_EQ(tiers->first ? tiers->first->level : 0, s.reached) << s.least;
    EXPECT_EQ(tiers->second ? tiers->second->level : 0, s.next) << s.least;
  }
  model().SetQiangHuaLevel({{1, 4}, {2, 7}});
  EXPECT_EQ(model().GetOneQiangHuaLevel(3), 0);
  // Positions 3 and 4 have no entry and count as 0, so the least over the four is 0 and not the
  // stored 4.
  EXPECT_EQ(model().GetMinQiangHuaLevel(), 0);

  // Open: day 2, circle 0, level 60, but only once the general mount is active.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  Ride(0);
  EXPECT_FALSE(model().IsOpenRideEquip());
  Ride(1);
  EXPECT_TRUE(model().IsOpenRideEquip());
  SetOpenDay(1);
  EXPECT_FALSE(model().IsOpenRideEquip());
  // Soul infusion by the ride level in stars.
  Ride(19);
  EXPECT_FALSE(model().IsShowZhuHunTabbar());
  Ride(20);
  EXPECT_TRUE(model().IsShowZhuHunTabbar());
  // Level 50 is the last with a soul infusion row; 51 gives null.
  EXPECT_EQ(MountsData::GetRideZhuHunCfg(50)->consumes.front().id, 3442);
  EXPECT_FALSE(MountsData::GetRideZhuHunCfg(51));
}

TEST_F(MountsTest, EquipmentSettersFlushTheTwoTabs) {
  // Not every flush carries an item or an index, so an absent one becomes -1 and whole flushes can
  // be compared as tuples.
  auto value = [](const MountsWindow::Call& c) {
    return std::make_tuple(c.value["is_list"].AsBool(), c.value["reason"].AsString(),
                           c.value.Has(std::string("item_id")) ? c.value["item_id"].AsInt() : -1,
                           c.value.Has(std::string("index")) ? c.value["index"].AsInt() : -1);
  };
  // Wants exactly one flush on each tab for each setter, then clears the list so that the next
  // setter counts from zero. Its assertions leave the lambda, not the test.
  auto check = [&](const char* what, std::tuple<bool, std::string, int64_t, int64_t> general,
                   std::tuple<bool, std::string, int64_t, int64_t> qianghua) {
    const auto g = window_->Of("update_cell_general");
    const auto q = window_->Of("update_cell_qianghua");
    ASSERT_EQ(g.size(), 1u) << what;
    ASSERT_EQ(q.size(), 1u) << what;
    EXPECT_EQ(g[0].tab, TabIndex::mounts_general_view);
    EXPECT_EQ(q[0].tab, TabIndex::mounts_qianghua_view);
    EXPECT_EQ(value(g[0]), general) << what;
    EXPECT_EQ(value(q[0]), qianghua) << what;
    window_->flushes.clear();
  };
  // 3423 is 3420 + 3, so type 93 and position 4. The general tab is told of the one cell, while
  // the other tab is asked to redraw its list.
  model().SetTakeOnRideEquip(Piece(3423, 7));
  check("take on", {false, "add", 3423, 4}, {true, "list", 3423, 4});
  ASSERT_TRUE(model().GetOneRideGridData(4));
  model().SetTakeOffRideOn(Piece(3427, 99));  // another grade, another instance: the position goes
  check("take off", {false, "delete", -1, 4}, {true, "list", -1, 4});
  EXPECT_FALSE(model().GetOneRideGridData(4));
  model().SetOneQiangHuaLevel(2, 5);
  // A strengthening level turns the roles round: the other tab gets the single change and the
  // general tab its whole list.
  check("one level", {true, "list", -1, 2}, {false, "change", -1, 2});
  // A full replacement concerns no single piece, so neither flush names an item or an index.
  model().SetRideGridData({});
  check("full list", {true, "list", -1, -1}, {true, "list", -1, -1});
  for (int id : {777777, 2489}) {
    model().SetTakeOnRideEquip(Piece(id, 1));
    model().SetTakeOffRideOn(Piece(id, 1));
  }
  EXPECT_TRUE(window_->flushes.empty()) << "no position: nothing changes, nothing flushed";
  EXPECT_TRUE(model().GetRideGridData().empty());
}

// ------------------------------------------------------------------------ the controller

TEST_F(MountsTest, RequestsSendEveryFieldTheyName) {
  MountsCtrl::ReqGeneralMountsUpgrade();
  MountsCtrl::ReqGeneralMountsUpgrade(1);
  // Also empties the sink, so that the first case below finds its own request alone.
  EXPECT_EQ(Take<CSUpgradeGeneralMounts>().size(), 2u);
  struct Case {
    std::function<void()> send;
    std::function<int64_t()> field;  // the field of the last request sent, -1 when none went
  };
  // The tag carries just the message type; its value is unused. Each getter subtracts the expected
  // value, so a right request gives 0: skin 21 sent as 21 gives 21 - 21. No request, or more than
  // one, gives -1.
  auto last = [this](auto tag, auto get) -> std::function<int64_t()> {
    return [this, get] {
      auto sent = Take<decltype(tag)>();
      return sent.size() == 1 ? static_cast<int64_t>(get(sent[0])) : -1;
    };
  };
  // The invitation uses 1 << 40, which does not fit in 32 bits, so a role id cut short on the way
  // would not come back as 0.
  const Case cases[] = {
      {[] { MountsCtrl::ReqGeneralMountsUpgrade(); }, last(CSUpgradeGeneralMounts{}, [](auto& m) { return m.type; })},
      {[] { MountsCtrl::ReqGeneralMountsUpgrade(1); }, last(CSUpgradeGeneralMounts{}, [](auto& m) { return m.type - 1; })},
      {[] { MountsCtrl::ReqChangeMountsSkin(); }, last(CSRideMountChangeAppear{}, [](auto& m) { return m.nRideAppearId; })},
      {[] { MountsCtrl::ReqChangeMountsSkin(21); }, last(CSRideMountChangeAppear{}, [](auto& m) { return m.nRideAppearId - 21; })},
      {[] { MountsCtrl::ReqMagicInfo(); }, last(CSMagicMountsInfo{}, [](auto&) { return 0; })},
      {[] { MountsCtrl::ReqMagicMountsUpgrade(); }, last(CSMagicMountsUpgrade{}, [](auto& m) { return m.skinid; })},
      {[] { MountsCtrl::ReqMagicMountsUpgrade(32); }, last(CSMagicMountsUpgrade{}, [](auto& m) { return m.skinid - 32; })},
      {[] { MountsCtrl::SendTakeOnRideEquip(); }, last(CSTakeOnRideEquip{}, [](auto& m) { return m.nSeries; })},
      {[] { MountsCtrl::SendTakeOnRideEquip(55); }, last(CSTakeOnRideEquip{}, [](auto& m) { return m.nSeries - 55; })},
      {[] { MountsCtrl::SendTakeOffRideEquip(); }, last(CSTakeOffRideEquip{}, [](auto& m) { return m.nSeries; })},
      {[] { MountsCtrl::SendTakeOffRideEquip(56); }, last(CSTakeOffRideEquip{}, [](auto& m) { return m.nSeries - 56; })},
      {[] { MountsCtrl::SendUpgradeRideEquip(); }, last(CSUpgradeRideEquip{}, [](auto& m) { return m.nPos; })},
      {[] { MountsCtrl::SendUpgradeRideEquip(3); }, last(CSUpgradeRideEquip{}, [](auto& m) { return m.nPos - 3; })},
      {[] { MountsCtrl::SendRideEquipQHInfos(); }, last(CSRideEquipQHInfos{}, [](auto&) { return 0; })},
      {[] { MountsCtrl::SendRideEquipInfos(); }, last(CSRideEquipInfos{}, [](auto&) { return 0; })},
      {[] { MountsCtrl::SendUpgradeRideZhuHun(); }, last(CSUpgradeRideZhuHun{}, [](auto&) { return 0; })},
      {[] { MountsCtrl::SendDoubleRideReq(int64_t{1} << 40); },
       last(CSDoubleRideReq{}, [](auto& m) { return m.role_id - (int64_t{1} << 40); })},
      {[] { MountsCtrl::SendDoubleRideSureReq(); }, last(CSDoubleRideSureReq{}, [](auto& m) { return m.role_id; })},
      {[] { MountsCtrl::SendDoubleRideSureReq(9); }, last(CSDoubleRideSureReq{}, [](auto& m) { return m.role_id - 9; })},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    cases[i].send();
    EXPECT_EQ(cases[i].field(), 0) << "case " << i;
  }
  // Without a role id the request is dropped and a line is logged.
  MountsCtrl::SendDoubleRideReq(std::nullopt);
  EXPECT_TRUE(Take<CSDoubleRideReq>().empty()) << "no one to invite";
  EXPECT_TRUE(LogHas("SendDoubleRideReq: no role_id"));
}

TEST_F(MountsTest, HandlersStoreThenFlushAndRecount) {
  Ride(1);
  // The change of ride level has itself caused flushes, which must not be counted with those of
  // the messages below.
  window_->flushes.clear();
  // The free counts with the window closed: stored and recounted, no flush.
  Inject(SCMountsDailyFreeCount{2, 5});
  EXPECT_EQ(model().GetDailyFreeCount(), std::make_pair(2, 5));
  EXPECT_EQ(window_->Count(TabIndex::mounts_general_view, "all"), 0);
  EXPECT_EQ(reminds_->GetRemind(RemindName::MountsGeneral), 1) << "a free upgrade is left";

  // Soul infusion with the window closed: no effect, but the model, the flush and the recount.
  Inject(SCRideZhuHunLevel{3});
  EXPECT_EQ(model().GetZhuHunLevel(), 3);
  EXPECT_EQ(window_->Count(TabIndex::mounts_zhuhun_view, "all"), 1);
  EXPECT_EQ(ctrl_->last_play_effect(), 0);
  OpenWindow();
  struct Case {
    // The effect follows the level sent, not the change from the one before: 0 arriving after 2
    // plays the activation effect again.
    int level, effect;
  } cases[] = {{1, MountsCtrl::kActiveSuccEffect}, {2, MountsCtrl::kUpLevelSucc2Effect}, {0, MountsCtrl::kActiveSuccEffect}};
  for (const Case& c : cases) {
    Inject(SCRideZhuHunLevel{c.level});
    EXPECT_EQ(ctrl_->last_play_effect(), c.effect) << c.level;
  }

  // The worn pieces: a full message replaces the table (position 2 goes), a key outside 1 to 4
  // is left out with a line.
  SCRideEquipBodyInfos body;
  body.tRideEquipInfo = {{1, MsgPiece(3420, 11)}, {2, MsgPiece(3421, 12)}};
  Inject(body);
  ASSERT_TRUE(model().GetOneRideGridData(2));
  body.tRideEquipInfo = {{1, MsgPiece(3420, 11)}, {7, MsgPiece(3421, 12)}};
  Inject(body);
  EXPECT_FALSE(model().GetOneRideGridData(2));
  EXPECT_EQ(model().GetRideGridData().size(), 1u);
  EXPECT_TRUE(LogHas("SCRideEquipBodyInfos.tRideEquipInfo: position 7"));

  window_->flushes.clear();
  // Item 777777 has no row and therefore no position, so no cell can be named in an update.
  Inject(SCRideEquipTakeOnInfo{MsgPiece(777777, 3)});
  EXPECT_TRUE(window_->Of("update_cell_general").empty());
  EXPECT_EQ(window_->Count(TabIndex::mounts_qianghua_view, "flsuh_qianghua"), 1) << "the tab's own flush still goes";
  EXPECT_TRUE(LogHas("SCRideEquipTakeOnInfo.tTakeOnInfo.item_id: 777777"));

  Inject(SCRideEquipQHResult{3, 8});
  EXPECT_EQ(model().GetOneQiangHuaLevel(3), 8);
  const auto update = window_->Of("update_qianghua");
  ASSERT_EQ(update.size(), 1u);
  EXPECT_EQ(update[0].value["pos"].AsInt(), 3);
  EXPECT_EQ(window_->Count(TabIndex::mounts_qianghua_view, "qianghua_sucess"), 1);
  Inject(SCRideEquipQHResult{5, 8});
  EXPECT_EQ(model().GetQiangHuaLevel().count(5), 0u);
  EXPECT_TRUE(LogHas("SCRideEquipQHResult.nPos: 5"));
  SCRideEquipQHInfos qh;
  // Key 0 is outside the positions on the low side and is left out. The list replaces the stored
  // levels, so position 3's level 8 from the earlier result is gone too.
  qh.tQHInfo = {{1, 2}, {0, 9}};
  Inject(qh);
  EXPECT_EQ(model().GetQiangHuaLevel(), (std::map<int, int>{{1, 2}}));
}

TEST_F(MountsTest, TheRideLevelBeforeAnyOpeningQueuesTheFlushAndLogsTheEffect) {
  // Drops what the setup logged, so that the line found below comes from this level change.
  ClearLog();
  Ride(3);
  EXPECT_GE(window_->Count(TabIndex::mounts_general_view, "all"), 1);
  EXPECT_TRUE(LogHas("PlayUiEffect 失败，界面还没有打开"));
  // An effect that could not be played is not remembered as the last one.
  EXPECT_EQ(ctrl_->last_play_effect(), 0);
}

TEST_F(MountsTest, ABagChangeRefreshesEachTabOnce) {
  // The level-up item made the first skin's cost: one change refreshes the general, skin and
  // double-ride tabs once each.
  RideGameTable game = *RideGameConfig;
  // The shared table is const, so a changed copy is put in its place. Item 3401 now serves both
  // the general level-up and skin 21's first level, so several tabs react to one change.
  game.RideLevelUpItemCfg.itemId = 3401;
  RideGameConfig = std::make_shared<const RideGameTable>(game);
  Ride(1);
  window_->flushes.clear();
  Bag(3401, 1, 501);
  EXPECT_EQ(window_->Count(TabIndex::mounts_general_view, "all"), 1);
  EXPECT_EQ(window_->Count(TabIndex::mounts_magic_view, "all"), 1);
  EXPECT_EQ(window_->Count(TabIndex::mounts_double_view, "all"), 1);
  EXPECT_EQ(reminds_->GetRemind(RemindName::MountsMagic), 1) << "skin 21's first level is paid";
  window_->flushes.clear();
  Bag(3442, 1, 502);
  EXPECT_TRUE(window_->flushes.empty()) << "an item no tab counts";
}

TEST_F(MountsTest, TheFourRemindersCountTheirTabsRules) {
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  struct Case {
    const char* what;
    // At level 5 the bar is full at 200 experience. From then on the general reminder looks for
    // the advance item 3394, and nine of the level-up item 3393 no longer count.
    int64_t ride_level, exp;
    int free_left;
    std::vector<std::pair<int, int64_t>> bag;
    // The soul infusion tab is hidden at ride level 19 and open at 20. At infusion level 0 one
    // item 3442 pays for the next level; at level 9 it does not.
    int zhuhun;
    int general, magic, dbl, soul;
  } cases[] = {
      {"not active", 0, 0, 3, {{3393, 9}, {3401, 9}, {3411, 9}}, 0, 0, 0, 0, 0},
      {"a free upgrade", 1, 0, 1, {}, 0, 1, 0, 0, 0},
      {"the level-up items", 1, 0, 0, {{3393, 1}}, 0, 1, 0, 0, 0},
      {"the advance without its stone", 5, 200, 0, {{3393, 9}}, 0, 0, 0, 0, 0},
      {"the advance with its stone", 5, 200, 0, {{3394, 1}}, 0, 1, 0, 0, 0},
      {"a skin's cost", 2, 0, 0, {{3405, 1}}, 0, 0, 1, 0, 0},
      {"a double ride's cost", 2, 0, 0, {{3413, 1}}, 0, 0, 0, 1, 0},
      {"soul infusion hidden", 19, 0, 0, {{3442, 9}}, 0, 0, 0, 0, 0},
      {"soul infusion paid", 20, 0, 0, {{3442, 1}}, 0, 0, 0, 0, 1},
      {"soul infusion short", 20, 0, 0, {{3442, 1}}, 9, 0, 0, 0, 0},
      {"at the top", 60, 0, 5, {}, 0, 0, 0, 0, 0},
  };
  // Runs on across the rows, so no two stacks share a series.
  int64_t series = 1000;
  for (const Case& c : cases) {
    // Emptied for each row, or the items of earlier rows would set off reminders in later ones.
    ItemData::Instance->SetDataList({});
    for (auto [id, num] : c.bag) {
      ItemRecord r;
      r.item_id = id;
      r.num = num;
      r.series = ++series;
      ItemData::Instance->AddOneItem(r);
    }
    RunFrames(2);
    Ride(c.ride_level, c.exp);
    Inject(SCMountsDailyFreeCount{c.free_left, 5});
    model().SetZhuHunLevel(c.zhuhun);
    // Asks the controller's own count and not the number held by the reminder manager, so the
    // result does not wait on a recount.
    EXPECT_EQ(ctrl_->GetRemindNum(RemindName::MountsGeneral), c.general) << c.what;
    EXPECT_EQ(ctrl_->GetRemindNum(RemindName::MountsMagic), c.magic) << c.what;
    EXPECT_EQ(ctrl_->GetRemindNum(RemindName::MountsDouble), c.dbl) << c.what;
    EXPECT_EQ(ctrl_->GetRemindNum(RemindName::MountsZhuHun), c.soul) << c.what;
  }
}

TEST_F(MountsTest, TheItemTipAsksTheUseChecks) {
  // Reading also clears, so each call counts the uses since the one before.
  auto uses = [this] { return Take<CSUseItemReq>().size(); };
  Ride(0);
  // Discards hints already waiting, so that exactly one is expected from the refused item.
  TakeHints();
  EXPECT_FALSE(ctrl_->IsCanUse(3390));
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, Language::Instance->Text("Mounts", "NotActiveUse"));
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3391, 41));
  EXPECT_EQ(uses(), 0u) << "refused before activation";
  // The level-up item is not tied to activation and may be used at ride level 0, unlike 3390.
  EXPECT_TRUE(ctrl_->IsCanUse(3393));
  Ride(1);
  EXPECT_TRUE(ctrl_->IsCanUse(3390));
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3390, 42));
  EXPECT_EQ(uses(), 1u);

  // The mount pill asks first; OK uses it once (the checks are not asked again).
  EXPECT_FALSE(ctrl_->CheckIsUse(EquipTipHandle::HANDLE_USE, Piece(3390, 42)));
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3389, 43));
  RunFrames(2);
  Alert* pill = ctrl_->GetConfirmAlert();
  ASSERT_TRUE(pill && pill->IsOpen());
  EXPECT_EQ(pill->GetLableString(), Language::Instance->Text("Mounts", "UseMountsDanTip"));
  EXPECT_EQ(uses(), 0u);
  Press(pill, "btn_alert_ok");
  RunFrames(2);
  const auto sent = Take<CSUseItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  // The series shows that the piece used is the one the dialog was opened for.
  EXPECT_EQ(sent[0].series, 43);
  EXPECT_FALSE(pill->IsOpen());
  // Ticking the box: from then on the pill is used at once.
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3389, 44));
  RunFrames(2);
  Press(pill, "img_check_box");
  Press(pill, "btn_alert_ok");
  RunFrames(2);
  EXPECT_EQ(uses(), 1u);
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3389, 45));
  RunFrames(2);
  EXPECT_FALSE(pill->IsOpen());
  EXPECT_EQ(uses(), 1u);
  // Once the controller is gone its checks are too, and so are its attribute and bag
  // callbacks: nothing calls into it any more.
  ctrl_.reset();
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3390, 46));
  EXPECT_EQ(uses(), 1u);
  // The recording window is still alive here and would note a flush, so an empty list after the
  // level and bag changes shows that no callback ran.
  window_->flushes.clear();
  Ride(2);
  Bag(3401, 1, 601);
  EXPECT_TRUE(window_->flushes.empty());
}

TEST_F(MountsTest, AnInvitationHasItsOwnDialog) {
  Ride(1);
  TipsCtrl::UseItem(EquipTipHandle::HANDLE_USE, Piece(3389, 43));
  RunFrames(2);
  Alert* pill = ctrl_->GetConfirmAlert();
  ASSERT_TRUE(pill && pill->IsOpen());
  Inject(SCDoubleRideInvate{"{a;b}", 77});
  RunFrames(2);
  Inject(SCDoubleRideInvate{"小明", 78});
  RunFrames(2);
  // Fetched after both invitations: the two share one dialog, and the second has replaced the
  // first one's text and role id.
  Alert* invite = ctrl_->GetInviteAlert();
  ASSERT_TRUE(invite && invite->IsOpen());
  ASSERT_NE(invite, pill);
  EXPECT_EQ(pill->GetLableString(), Language::Instance->Text("Mounts", "UseMountsDanTip")) << "the pill dialog is unchanged";
  EXPECT_EQ(invite->GetLableString(), Language::Instance->Format("Mounts", "TipsContent", "小明"))
      << "the later inviter is the one shown and answered";
  Press(invite, "btn_alert_ok");
  RunFrames(2);
  const auto sure = Take<CSDoubleRideSureReq>();
  ASSERT_EQ(sure.size(), 1u);
  EXPECT_EQ(sure[0].role_id, 78);
  // The pill dialog was opened first and is answered last; the invitation in between must not have
  // changed what its OK does.
  Press(pill, "btn_alert_ok");
  RunFrames(2);
  EXPECT_EQ(Take<CSUseItemReq>().size(), 1u);
  EXPECT_TRUE(Take<CSDoubleRideSureReq>().empty());

  // Markup in a name shows as text; an empty name shows the text without one.
  Inject(SCDoubleRideInvate{"{link;1;x}", 79});
  RunFrames(2);
  const std::string text = invite->GetLableString();
  EXPECT_NE(text.find(RichTextUtil::EscapeRichText("{link;1;x}")), std::string::npos) << text;
  // A name read as markup would give a run with a tag, so each run of the parsed text must be
  // without one.
  for (const RichRun& run : RichTextUtil::Parse(text, kWhite3B)) EXPECT_TRUE(run.tag.empty()) << run.tag;
  Inject(SCDoubleRideInvate{"", 80});
  EXPECT_EQ(invite->GetLableString(), Language::Instance->Format("Mounts", "TipsContent", ""));
  // Declining sends nothing.
  Press(invite, "btn_alert_cancel");
  RunFrames(2);
  EXPECT_TRUE(Take<CSDoubleRideSureReq>().empty());
}

}  // namespace

// The festival controller: construction and teardown, the request road, the red dots, the
// trailer period, the fireworks show and the reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/format.h"
#include "festival_host.h"
#include "game/guide/fun_open_checks.h"
#include "protocol/festival_msg.h"
#include "protocol/hund_red_activity_msg.h"
#include "runtime/event_types.h"
#include "support/sent_fields.h"

namespace {

// Ignores the record and config it is given, so a count of 1 at a reminder name proves that the
// controller asked the kind's counter.
int CountOne(const FestivalCall&, const FestivalNone*, const FestivalNone*) { return 1; }

// The burst spots, as offsets from the UI layer's centre.
const std::set<std::pair<int, int>> kSpots = {{-380, 160}, {-410, -140}, {-400, -40}, {-200, 60},  {0, 160},
                                              {200, -40},  {400, 110},   {-100, 160}, {300, 10},   {-300, 60},
                                              {100, 40},   {-200, -140}, {-150, -190}, {250, 210}, {200, -190},
                                              {420, -140}};

// The shipped tables' server types of the pages the road tests ask for.
constexpr int kWheelType1 = 2, kRankType6 = 3, kHuntType20 = 4, kChristmasType9 = 3, kMonsterType9 = 5, kFishType7 = 2,
              kLoginType3 = 1;

// Adds to the host what these tests compare: the number of frames sent, the fields of a
// three-number request and the firework sprites on the UI layer.
class FestivalCtrl : public FestivalHost {
 protected:
  // Tests take this number before and after a call to prove that exactly one frame, or none, went
  // out. The cast is needed because the sink is reached through a non-const accessor.
  size_t SentFrames() const { return const_cast<FestivalCtrl*>(this)->sink().sent().size(); }
  static nlohmann::json Req(int n_type, int p1, int p2) { return {{"n_type", n_type}, {"n_parm_1", p1}, {"n_parm_2", p2}}; }
  // The fireworks' bursts on the UI layer, oldest first.
  std::vector<AnimateSprite*> Bursts() const {
    // Both the z-order and the class are checked, so other children of the UI root are left out.
    // The pointers are raw and hold only while the sprites live; the show test keeps NodeRefs for
    // use after time has passed.
    std::vector<AnimateSprite*> out;
    for (const auto& child : stage_->GetUiRoot()->getChildren())
      if (child && child->getLocalZOrder() == COMMON_CONSTS::ZORDER_RECHARGE_UNDER)
        if (auto* s = dynamic_cast<AnimateSprite*>(child.get())) out.push_back(s);
    return out;
  }
  static config_other::DateTime At(int y, int mo, int d, int h, int mi, int s) { return {y, mo, d, h, mi, s}; }
};

TEST_F(FestivalCtrl, ItIsMadeOnceWithItsStoreWindowNamesAndRedDotsAndTakesThemAllAlongWhenItGoes) {
  // Starts from an empty table and registers the page kinds into it, so the set gathered below
  // reflects the registration alone.
  kinds = FestivalPageKinds{};
  RegisterFestivalPageKinds(kinds);
  // The kinds with a record and counter of their own keep them (and count nothing without a
  // record); every other kind counts one.
  std::set<int> own_count;
  // A fill that is refused marks a kind that has its own counter. Those ids are expected to count
  // 0 further down, where an empty record is delivered, and the rest 1.
  for (int id : kinds.Ids())
    if (!FillFestivalKind<FestivalNone, FestivalNone>(kinds, id, {.count = &CountOne})) own_count.insert(id);
  // Every window with a red dot lists the page types of its dots.
  const auto names = FestivalRemindNames();
  // Red dots count only for pages on their window's list, so the lists are built from the reminder
  // names themselves and set before the controller is made.
  std::map<int, std::vector<int>> lists;
  for (const auto& [view, type] : names) lists[view].push_back(type);
  for (const auto& [view, types] : lists) SetPageList(view, types);
  MakeCtrl();
  EXPECT_EQ(CommonNewActivityCtrl::Instance, &ctrl());
  EXPECT_EQ(CommonNewActivityData::Instance, &data());
  ASSERT_EQ(ctrl().ViewList().size(), 27u);
  EXPECT_EQ(ctrl().ViewList().front(), "CommonNewActivityView1");
  // Index 23 holds window 24, so the names run in window order and the trailer's window keeps its
  // place among them.
  EXPECT_EQ(ctrl().ViewList()[23], "CommonNewActivityView24");
  EXPECT_EQ(ctrl().ViewList().back(), "CommonNewActivityView27");

  // A second controller is refused by the single-instance template, with the class's line.
  ClearLog();
  // The constructor throws, and both instance pointers must still name the first controller and
  // its store afterwards.
  EXPECT_THROW(CommonNewActivityCtrl{kinds}, SingletonTwice);
  EXPECT_TRUE(LogHas("[CommonNewActivityCtrl]:Attempt to create singleton twice!"));
  EXPECT_EQ(CommonNewActivityCtrl::Instance, &ctrl());
  EXPECT_EQ(CommonNewActivityData::Instance, &data());

  // Every registered red-dot name is counted by the controller.
  ASSERT_EQ(names.size(), 117u);
  std::set<std::string> distinct;
  for (const auto& [view, type] : names) {
    // Delivers an empty record and config, which is enough for a kind filled with CountOne to
    // count one.
    data().SetCommonNewActivityRemindNum(FestivalViewName(view), type, {}, {});
    const std::string name = FormatText("%s_%s", FestivalViewName(view), type);
    distinct.insert(name);
    EXPECT_EQ(RemindManager::Instance->DoRemind(name), own_count.count(type) ? 0 : 1) << name;
  }
  // A view and type pair registered twice would shrink this set below the 117 names.
  EXPECT_EQ(distinct.size(), 117u);
  // Window 24 is the trailer and has no red dots.
  EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const auto& n) { return n.first == 24; }), 0);

  // The day and clock events reach the trailer rule (inside the period: the flag turns on).
  Config.GqygTiem = {At(2024, 1, 1, 0, 0, 0), At(2024, 1, 7, 23, 59, 59)};
  // One hour after the period's start in Beijing time, so the day event below has to turn the flag
  // on.
  SetServerClock(1704038400 + 3600);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_TRUE(data().IsOpenTrailer());

  ctrl_.reset();
  EXPECT_EQ(CommonNewActivityCtrl::Instance, nullptr);
  EXPECT_EQ(CommonNewActivityData::Instance, nullptr);
  // With the controller gone the gate gives no answer at all, which is not the same as an answer
  // that refuses.
  EXPECT_FALSE(fun_open_checks::Ask(ViewName::CommonNewActivityView24, std::nullopt));
  ClearLog();
  // A name whose kind counted one keeps that count.
  std::string counted;
  // Takes the first name whose count was 1. A name that counted 0 could not show that the old
  // count is kept.
  for (const auto& [view, type] : names)
    if (counted.empty() && !own_count.count(type)) counted = FormatText("%s_%s", FestivalViewName(view), type);
  ASSERT_FALSE(counted.empty());
  EXPECT_EQ(RemindManager::Instance->DoRemind(counted), 1) << "the last count stays";
  EXPECT_TRUE(LogHas("RemindManager:DoRemind no counter for " + counted));
  GlobalEventSystem::Fire(OtherEventType::SERVER_TIME_CHANGE);
  // The single flush is the one from the trailer turning on above; the clock event fired after
  // teardown reaches no handler and adds none.
  EXPECT_EQ(IconPosFlushes(), 1);
}

TEST_F(FestivalCtrl, TheRequestRoadSendsTheWindowsClassWithTheServerTypeAndTheTwoNumbers) {
  MakeCtrl();
  const std::string v1 = ViewName::CommonNewActivityView1, v6 = ViewName::CommonNewActivityView6,
                    v20 = ViewName::CommonNewActivityView20;
  // The two numbers are optional because a caller may leave them out, and a missing one must
  // arrive as 0.
  struct Case {
    const char* what;
    std::string view;
    int page_type;
    std::optional<int> p1, p2;
    uint16_t type;
    nlohmann::json sent;
  };
  const std::vector<Case> cases = {
      {"the whole window", v1, 0, 0, 0, msg_type::CSReqBackstageActTenOp, Req(0, 0, 0)},
      {"missing numbers go out as 0", v1, 0, std::nullopt, std::nullopt, msg_type::CSReqBackstageActTenOp, Req(0, 0, 0)},
      {"a page with its action", v1, T::ChargeTurnTable, 1, 10, msg_type::CSReqBackstageActTenOp, Req(kWheelType1, 1, 10)},
      {"one number given", v1, T::ChargeTurnTable, 2, std::nullopt, msg_type::CSReqBackstageActTenOp, Req(kWheelType1, 2, 0)},
      {"window 1 keeps a page type in its first number", v1, 0, T::ConsumeRank, std::nullopt,
       msg_type::CSReqBackstageActTenOp, Req(0, T::ConsumeRank, 0)},
      {"window 6 turns it into its server type", v6, 0, T::ConsumeRank, std::nullopt, msg_type::CSGoodGiftReq,
       Req(0, kRankType6, 0)},
      {"window 6: a page type it does not name is 0", v6, 0, T::Christmas, 7, msg_type::CSGoodGiftReq, Req(0, 0, 7)},
      {"window 20 likewise", v20, 0, T::QiXiXunbao, 1, msg_type::CSQixiActReq, Req(0, kHuntType20, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Taken anew for every case, so a request sent twice, or not at all, is caught before the
    // fields are compared.
    const size_t before = SentFrames();
    ctrl().SendActivityProtocol(c.view, c.page_type, c.p1, c.p2);
    ASSERT_EQ(SentFrames(), before + 1);
    EXPECT_EQ(sink().sent().back().type, c.type);
    // In window 6 the ConsumeRank page type given as the first number goes out as server type 3,
    // while window 1 sends the page type unchanged.
    EXPECT_EQ(SentLastFields(sink(), c.type), c.sent);
  }
  // Window 3 sends the hundred-server activity's request, the same three numbers in its fields.
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView3, T::LoginAward, 1, 2);
  // Server type 1 goes out as actType, and the two numbers 1 and 2 become index and grade.
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", kLoginType3}, {"index", 1}, {"grade", 2}}));

  const size_t before = SentFrames();
  // Clearing the log here lets the last check speak for these six calls alone.
  ClearLog();
  ctrl().SendActivityProtocol(v1, T::Marble, 1, 1);                                 // not in window 1's map
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView24, 0, 0, 0);          // the trailer
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView28, T::LoginAward, 1);  // a map, no class
  ctrl().SendActivityProtocol(ViewName::CommonNewActivityView5, T::FindTreasure);  // a page without a key
  ctrl().SendActivityProtocol("Bag", 0);
  ctrl().SendActivityProtocol("CommonNewActivityView29", 0);
  EXPECT_EQ(SentFrames(), before);
  EXPECT_TRUE(logging::Captured().empty()) << "nothing is reported";
}

TEST_F(FestivalCtrl, ATabSelectionSendsItsKindsRequestInTheWindowsItIsFor) {
  MakeCtrl();
  struct Case {
    std::string view;
    int page_type;
    uint16_t type;
    nlohmann::json sent;
  };
  // The server type travels in different fields: window 9 puts 5 in n_type, windows 6 and 7 put 3
  // and 2 in the first number with n_type 0, and window 12 sends zeros only.
  const Case cases[] = {
      {ViewName::CommonNewActivityView9, T::MonsterComeTwo, msg_type::CSReqChristmas, Req(kMonsterType9, 0, 0)},
      {ViewName::CommonNewActivityView6, T::ConsumeRank, msg_type::CSGoodGiftReq, Req(0, kRankType6, 0)},
      {ViewName::CommonNewActivityView7, T::GoFishing, msg_type::CSReqLuckyKoi, Req(0, kFishType7, 0)},
      {ViewName::CommonNewActivityView12, T::Lantern, msg_type::CSReqLanternFestival, Req(0, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    const size_t before = SentFrames();
    ctrl().SendTabRequest(c.view, c.page_type);
    ASSERT_EQ(SentFrames(), before + 1);
    EXPECT_EQ(SentLastFields(sink(), c.type), c.sent);
  }
  // ChargeTurnTable does have a server type in window 1, as the request test shows, yet selecting
  // its tab sends nothing.
  const size_t before = SentFrames();
  ctrl().SendTabRequest(ViewName::CommonNewActivityView1, T::ConsumeRank);  // window 6's only
  ctrl().SendTabRequest(ViewName::CommonNewActivityView1, T::GoFishing);    // window 7's only
  ctrl().SendTabRequest(ViewName::CommonNewActivityView1, T::ChargeTurnTable);
  EXPECT_EQ(SentFrames(), before);
}

TEST_F(FestivalCtrl, AFestivalRedDotCountsOnlyAsAWindowWithAPageListAndAPageNumber) {
  // The daily login's row stands in as a kind without a record that counts one.
  kinds = ShippedEdited([](int id, FestivalPageKind& row) {
    // Keeps only the page class and its maker and drops the record and counter, so that the fill
    // below can set CountOne for this kind.
    if (id == T::LoginAward) row = {.page_class = row.page_class, .make_page = row.make_page};
  });
  FillFestivalKind<FestivalNone, FestivalNone>(kinds, T::LoginAward, {.count = &CountOne});
  SetPageList(3, {T::LoginAward, T::DailyTotalRecharge});
  // Window 26 lists only LoginAward, so its registered name ending in 15 is answered with 0 rather
  // than with no count.
  SetPageList(26, {T::LoginAward});
  MakeCtrl();
  const std::string v3 = ViewName::CommonNewActivityView3;
  // Only the login page gets a record, so window 3's other listed page stays at 0.
  data().SetCommonNewActivityRemindNum(v3, T::LoginAward, {}, {});
  struct Case {
    std::string name;
    // An empty value means that the name is not a festival dot the controller can answer; 0 means
    // that it is one with nothing to show.
    std::optional<int> count;
  };
  const Case cases[] = {
      {"CommonNewActivityView3_16", 1},
      {"CommonNewActivityView3_10", 0},
      {"CommonNewActivityView26_15", 0},  // registered, but no page of window 26
      {"CommonNewActivityView3", std::nullopt},
      {"CommonNewActivityView3_", std::nullopt},
      {"CommonNewActivityView3_x", std::nullopt},
      {"CommonNewActivityView3_16x", std::nullopt},
      {"CommonNewActivityView5_5", std::nullopt},  // no page list
      {"", std::nullopt},
  };
  // The page number has to be the whole rest of the name: 3_16 counts, while an empty rest, a
  // letter or 16x gives no count.
  for (const Case& c : cases) EXPECT_EQ(ctrl().GetRemindNum(c.name), c.count) << c.name;
  // At the reminder manager no count is 0.
  EXPECT_EQ(RemindManager::Instance->DoRemind("CommonNewActivityView3_16"), 1);
  // The controller gave this name no count, and the manager turns that into 0.
  EXPECT_EQ(RemindManager::Instance->DoRemind("CommonNewActivityView5_5"), 0);
}

TEST_F(FestivalCtrl, TheTrailerPeriodIsReadInTheServersZoneBothEndsIncludedAndOnlyAChangeRelaysTheHud) {
  MakeCtrl();
  Config.GqygTiem = {At(2024, 1, 1, 0, 0, 0), At(2024, 1, 7, 23, 59, 59)};
  // The end is seven days after the start less one second, which is 23:59:59 on the seventh day.
  const double begin_beijing = 1704038400, end_beijing = 1704038400 + 7 * 86400 - 1;
  struct Case {
    const char* what;
    double now;
    int zone;
    bool open;
    // A running total of HUD flushes, not a number for each case: it stays at 1 when the same time
    // comes again and grows only when the flag turns.
    int icon_pos;
  };
  const Case cases[] = {
      {"at the end", end_beijing, 8 * 3600, true, 1},
      {"the same again", end_beijing, 8 * 3600, true, 1},
      {"a second later", end_beijing + 1, 8 * 3600, false, 2},
      {"a second before the start", begin_beijing - 1, 8 * 3600, false, 2},
      {"at the start", begin_beijing, 8 * 3600, true, 3},
      // In a server ten hours behind UTC the period starts eighteen hours later than in Beijing.
      {"Beijing's start, a western server", begin_beijing, -10 * 3600, false, 4},
      {"its own start", begin_beijing + 18 * 3600, -10 * 3600, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The clock is set before the event fires, because the flag is worked out from the clock when
    // the event arrives.
    SetServerClock(c.now, c.zone);
    GlobalEventSystem::Fire(OtherEventType::SERVER_TIME_CHANGE);
    EXPECT_EQ(data().IsOpenTrailer(), c.open);
    EXPECT_EQ(IconPosFlushes(), c.icon_pos);
    // The gate shows the trailer's window by the flag.
    EXPECT_EQ(fun_open_checks::Ask(ViewName::CommonNewActivityView24, std::nullopt)->allowed, c.open);
  }
  // A period that names no date gives no trailer.
  Config.GqygTiem.end_t.month = 13;
  // The clock still stands inside the period and the last case left the flag on, so the bad month
  // alone turns it off.
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_FALSE(data().IsOpenTrailer());
  // The month is put right again so that day 0 is the only bad part of the period.
  Config.GqygTiem.end_t.month = 1;
  Config.GqygTiem.begin_t.day = 0;
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_FALSE(data().IsOpenTrailer());
}

TEST_F(FestivalCtrl, TheFireworksShowTwelveBurstsAtTwelveSpotsOneAfterAnotherAndLetANewShowStartAfterTheFirstEnds) {
  MakeCtrl();
  // A fixed seed makes the choice of spots the same in every run.
  ctrl().fireworks_random().Seed(7);
  // The spots are offsets from the centre, so the positions below have these halves taken away
  // before they are compared.
  const float cx = stage_->GetWidth() / 2, cy = stage_->GetHeight() / 2;
  ctrl().ShowFireworksEffect();
  EXPECT_TRUE(ctrl().IsShowEffecting());
  std::vector<AnimateSprite*> bursts = Bursts();
  ASSERT_EQ(bursts.size(), 12u);
  std::set<std::pair<int, int>> used;
  for (size_t i = 0; i < bursts.size(); ++i) {
    SCOPED_TRACE(i);
    // Five effects take turns: bursts 0 to 4 use 75 to 79, burst 5 starts again at 75 and burst 11
    // uses 76.
    EXPECT_EQ(bursts[i]->GetAnimName(), Str("effect_ui_", 75 + i % 5));
    EXPECT_EQ(bursts[i]->GetSheet(), Str("res/effect_ui/", 75 + i % 5, ".png"));
    EXPECT_FALSE(bursts[i]->isVisible());
    const std::pair<int, int> at{static_cast<int>(std::lround(bursts[i]->getPositionX() - cx)),
                                 static_cast<int>(std::lround(bursts[i]->getPositionY() - cy))};
    EXPECT_TRUE(kSpots.count(at)) << at.first << "," << at.second;
    used.insert(at);
  }
  // Twelve different offsets out of the sixteen spots mean that no spot is used twice in one show.
  EXPECT_EQ(used.size(), 12u);
  // A NodeRef turns false once its sprite is gone, so the later checks never touch a dead pointer.
  std::vector<NodeRef> refs;
  for (AnimateSprite* b : bursts) refs.emplace_back(b);

  // Burst i shows at i x 0.16 s and goes 3 s later.
  Advance(0.17);
  // Counted from one, the first burst shows at 0.16 s and the second at 0.32 s, so at 0.17 s only
  // the first is visible.
  EXPECT_TRUE(refs[0]->isVisible());
  EXPECT_FALSE(refs[1]->isVisible());
  Advance(0.16);
  EXPECT_TRUE(refs[1]->isVisible());
  // A second call while the show runs does nothing.
  ctrl().ShowFireworksEffect();
  EXPECT_EQ(Bursts().size(), 12u);
  // Brings the time to 3.14 s, just before the first burst goes at 0.16 + 3 = 3.16 s; the next
  // step of 0.04 passes that moment.
  Advance(3.16 - 0.33 - 0.02);
  EXPECT_TRUE(refs[0]) << "the first burst still shows";
  EXPECT_TRUE(ctrl().IsShowEffecting());
  Advance(0.04);
  EXPECT_FALSE(refs[0]);
  EXPECT_TRUE(refs[1]);
  // The show counts as running only until its first burst goes, although eleven bursts are still
  // to finish.
  EXPECT_FALSE(ctrl().IsShowEffecting());
  // A new show starts while the later bursts of the first still play.
  ctrl().ShowFireworksEffect();
  EXPECT_EQ(Bursts().size(), 11u + 12u);
  // The last burst of the new show appears at 12 x 0.16 = 1.92 s and goes at 4.92 s, so five
  // seconds clear both shows.
  Advance(5);
  EXPECT_TRUE(Bursts().empty());
  for (const NodeRef& r : refs) EXPECT_FALSE(r);
}

TEST_F(FestivalCtrl, NoFireworksOutsideTheFestivalsSceneOrWhileEffectsAreHidden) {
  MakeCtrl();
  // Effects are not hidden yet, so here the scene alone stops the fireworks.
  scene_->ChangeScene(1, 0, "town");
  ctrl().NationalDayFireworks();
  EXPECT_TRUE(Bursts().empty());
  scene_->ChangeScene(CommonNewActivityCtrl::kFireworksScene, 0, "city");
  scene_->SetIsShieldSkillEffect(true);
  ctrl().NationalDayFireworks();
  // Hidden effects stop the direct show as well as the scene's own call, and a refused show must
  // not leave the running flag set.
  ctrl().ShowFireworksEffect();
  EXPECT_TRUE(Bursts().empty());
  EXPECT_FALSE(ctrl().IsShowEffecting());
  scene_->SetIsShieldSkillEffect(false);
  // The scene is unchanged, so lifting the shield is all that lets the same call show its twelve
  // bursts.
  ctrl().NationalDayFireworks();
  EXPECT_EQ(Bursts().size(), 12u);
}

TEST_F(FestivalCtrl, TheRefreshAsksForWindowNinesAndTwentysDrawPagesWhileTheyAreOpen) {
  MakeCtrl();
  const std::string v9 = ViewName::CommonNewActivityView9, v20 = ViewName::CommonNewActivityView20;
  size_t before = SentFrames();
  ctrl().SendRefreshProtocol(v9);
  // Window 9 has not been opened yet, so its refresh sends nothing.
  EXPECT_EQ(SentFrames(), before);
  data().SetIsOpen(v9, 1);
  // Opened with 2 where window 9 has 1: either value counts as open.
  data().SetIsOpen(v20, 2);
  data().SetIsOpen(ViewName::CommonNewActivityView1, 1);
  ctrl().SendRefreshProtocol(v9);
  EXPECT_EQ(SentLastFields<CSReqChristmas>(sink()), Req(kChristmasType9, 0, 0));
  ctrl().SendRefreshProtocol(v20);
  // Window 20 carries the server type in the first number with n_type 0, while window 9 carries it
  // in n_type.
  EXPECT_EQ(SentLastFields<CSQixiActReq>(sink()), Req(0, kHuntType20, 0));
  before = SentFrames();
  ctrl().SendRefreshProtocol(ViewName::CommonNewActivityView1);
  // Window 1 is open too, so this shows that being open is not enough: it has no page to refresh.
  EXPECT_EQ(SentFrames(), before);
}

TEST_F(FestivalCtrl, AResetEmptiesEveryPageAndEvaluatesTheTrailerAgainForTheNewStore) {
  MakeCtrl();
  Config.GqygTiem = {At(2024, 1, 1, 0, 0, 0), At(2024, 1, 7, 23, 59, 59)};
  SetServerClock(1704038400 + 86400);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  ASSERT_TRUE(data().IsOpenTrailer());
  const std::string v5 = ViewName::CommonNewActivityView5;
  // Fills window 5 with an open flag, an open day and a page entry, so that each can be seen to
  // vanish with the reset.
  data().SetIsOpen(v5, 1);
  data().SetOpenDay(v5, 3);
  data().SetCommonNewActivityTypeData(v5, T::DailyConsume, {}, {});
  EXPECT_TRUE(fun_open_checks::Ask(v5, std::nullopt)->allowed);
  const int flushes = IconPosFlushes();
  ClearLog();

  ctrl().ReSetData();
  // The old store has to be gone before the new one is made, or the single-instance template would
  // log its second-instance line.
  EXPECT_FALSE(LogHas("twice"));
  EXPECT_EQ(CommonNewActivityData::Instance, &data());
  EXPECT_EQ(data().GetEntry(v5, T::DailyConsume), nullptr);
  EXPECT_EQ(data().GetOpenDay(v5), 0);
  // Evaluated at once for the new store: the clock sync of a reconnection does not jump.
  EXPECT_TRUE(data().IsOpenTrailer());
  // The new store starts with the trailer flag off, so evaluating it again turns it on and flushes
  // the HUD exactly once.
  EXPECT_EQ(IconPosFlushes(), flushes + 1);
  // The gate answers from the new store.
  EXPECT_FALSE(fun_open_checks::Ask(v5, std::nullopt)->allowed);
  // Opening the window in the new store changes the gate's answer, so the gate no longer looks at
  // the old one.
  data().SetIsOpen(v5, 1);
  EXPECT_TRUE(fun_open_checks::Ask(v5, std::nullopt)->allowed);
  EXPECT_TRUE(fun_open_checks::Ask(ViewName::CommonNewActivityView24, std::nullopt)->allowed);
}

TEST_F(FestivalCtrl, TheWindowsStateGivesTheRemainingTimeInWholeSecondsNeverBelowZero) {
  MakeCtrl();
  const std::string v8 = ViewName::CommonNewActivityView8;
  SetServerClock(1700000000.75);
  data().SetEndTime(v8, 1700000100);
  // The clock's fraction is dropped before subtracting: 1700000100 - 1700000000 = 100, not 99.25
  // or 99.
  EXPECT_EQ(data().GetRemainTime(v8), 100);
  EXPECT_EQ(data().GetRemainTime(v8, 3), 100);
  data().SetEndTime(v8, 1699999000);
  // The end lies 1000 seconds in the past, and the result stops at 0 instead of going negative.
  EXPECT_EQ(data().GetRemainTime(v8), 0);
  EXPECT_EQ(data().GetRemainTime("Bag"), 0);
  data().SetOpenDay(v8, 4);
  EXPECT_EQ(data().GetOpenDay(v8), 4);
  EXPECT_EQ(data().GetOpenDayTwo(v8), 4);
  EXPECT_EQ(data().GetOpenDay(ViewName::CommonNewActivityView9), 0);
  data().SetSpecialList(v8, 2, {3, 5});
  // The list is set by a number that counts from 1 and read by an index from 0: setting 2 fills
  // index 1 and leaves index 0 at zero.
  EXPECT_EQ(data().GetSpecialList(v8)[0].nQuestCfg, 0);
  EXPECT_EQ(data().GetSpecialList(v8)[1].nQuestVal, 3);
  EXPECT_EQ(data().GetSpecialList(v8)[1].nQuestCfg, 5);
  data().SetIsOpen(v8, 0);
  EXPECT_FALSE(data().GetIsOpen(v8));
  // Any of the open values used here, 1 or 2, reads as open; only 0 closes the window.
  data().SetIsOpen(v8, 2);
  EXPECT_TRUE(data().GetIsOpen(v8));
}

}  // namespace

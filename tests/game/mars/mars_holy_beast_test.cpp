// The holy beast, its soul furnaces and divine power with the real controller, model and window
// over small tables: the level rules and their tab, the two-list attribute text, the requests the
// three tabs send and the reminders they answer.
#include "mars_view_fixture.h"

#include <cstdio>

#include "protocol/bag_msg.h"
#include "runtime/timer_quest.h"
#include "runtime/time_service.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/mars/shen_li_tip_view.h"

namespace {

using namespace mars_test;

// Levels 1 and 2 with 3 and 5 furnaces (2 at level 0): position 3 opens at level 1, 5 at level
// 2, and 4, which no level names, at level 1. Essences: 7001 (mark 2) and 7002 (mark 1).
std::shared_ptr<HolyBeastSysTable> SmallBeast() {
  // Shared by reference from the global config, so each test gets a fresh table and nothing it
  // reads comes from another test's rows.
  auto t = std::make_shared<HolyBeastSysTable>();
  t->holyBeastMaxLevel = 2;
  // Row L-1 belongs to level L: the experience needed to reach L, then the furnaces open at L.
  // Leaving level 0 takes 100 and gives 3 furnaces; leaving level 1 takes 200 and gives 5.
  t->HolyBeastBaseInfo = {{100, 3}, {200, 5}};
  // One list per level from 1 up, each entry being type, value and an optional profession. nullopt
  // means the entry applies to every profession.
  t->HolyBeastLevelCfg = {{{5, 1000, std::nullopt}, {21, 30, std::nullopt}}, {{5, 2000, std::nullopt}, {21, 60, std::nullopt}}};
  t->initFurnaceNum = 2;
  // The first number of a record is the reward index that a furnace record carries, followed by
  // item and count. Index 2 stands in both libraries on purpose, so a lookup must choose between
  // item 562 and item 999.
  t->FurnaceCfg.awardsLib = {{{{1, 561, 2}, {2, 562, 1}}}, {{{3, 563, 5}, {2, 999, 9}}}};
  // Finishing early costs 10 for each started block of 60 seconds, so 60 s costs 10 and 61 s costs
  // 20.
  t->FurnaceCfg.quickCompletion = {60, {10}};
  t->FurnaceCfg.buyConsume = {50};
  t->clientShowItemList = KeyedRows<int32_t, int32_t>{{7001, 2}, {7002, 1}};
  return t;
}

// Base of the fixtures below: it installs the small table and a fixed server time, feeds state in
// as messages and reads back what the client sent. Tests drive the view through Beast() and W(),
// and check requests through HolyReqs().
class MarsHolyBeastTest : public MarsViewTest {
 protected:
  MarsHolyBeastTest() {
    // The table is in place before any test body injects a state or opens a tab, since both read
    // their rules from this global.
    HolyBeastSysConfig = SmallBeast();
    // Furnace records hold absolute end times, so the clock is pinned: "1030|5|0" has 30 s left at
    // the start of a test and "990|5|0" is already past.
    TimeService::Instance->SyncServerTime(1000);
    // The services are singletons, so one is created only when none exists. The unique_ptr then
    // ties it to this fixture, and a later test builds its own.
    if (!DescTipService::Instance) desc_ = std::make_unique<DescTipService>();
    if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
  }
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<SystemHint> hint_;
  // Injects the whole state, not a change to it: a list left out is sent empty. Beast(1, 0)
  // therefore also clears the furnaces and the divine power levels that an earlier call set.
  void Beast(int level, int64_t exp, std::vector<std::string> furnaces = {}, std::vector<int32_t> shen_li = {},
             int free_times = 0, int bought = 0) {
    Inject(SCHolyBeastData{level, exp, free_times, 0, bought, std::move(furnaces), std::move(shen_li), 0});
  }
  // Gives an empty string both for a missing node and for one that is not a Label, so an expected
  // text that is not empty also proves the node exists.
  std::string Label_(const std::string& name) {
    auto* l = dynamic_cast<Label*>(W(name));
    return l ? l->getString() : "";
  }
  // The type and index of each request since the last ClearSent(), in sending order. Tests clear
  // the sink first, so requests sent while opening a tab do not count.
  std::vector<std::pair<int, int>> HolyReqs() {
    std::vector<std::pair<int, int>> out;
    for (const CSHolyBeastSysReq& r : sink().Sent<CSHolyBeastSysReq>()) out.emplace_back(r.nType, r.index);
    return out;
  }
  // The click's result is dropped, so a press that finds nothing to click shows only through the
  // checks that follow it.
  void Press(Node* n) { XUI::SimulateClick(n); }
};

std::string AttrName(int type) { return RoleAttrFormat::AttrName(type); }

// A drawn colour as six lower-case hex digits.
std::string Hex(const Color3B& c) {
  // Six digits and the terminating zero need 7 bytes, so 8 is enough for three one-byte channels.
  char out[8];
  std::snprintf(out, sizeof out, "%02x%02x%02x", c.r, c.g, c.b);
  return out;
}

// ---------------------------------------------------------------------------------- formatting

TEST(RoleTwoAttrContentTest, RowsPairByPositionAndTheProfessionFilters) {
  // The last record belongs to profession 2 and the first two to none, which lets the profession
  // case below drop exactly one row.
  const AttrListF cur = {{5, 10, std::nullopt}, {21, 3, std::nullopt}, {6, 7, 2}};
  struct Case {
    const char* name;
    AttrListF next;
    // false turns the filter off. A number keeps the records of that profession and those that
    // name none.
    RoleAttrFormat::AttrProfession which;
    std::string expected;
  } cases[] = {
      {"equal lists", {{5, 20, std::nullopt}, {21, 6, std::nullopt}, {6, 9, 2}}, false,
       AttrName(5) + "=10>20\n" + AttrName(21) + "=3>6\n" + AttrName(6) + "=7>9"},
      {"a shorter next list", {{5, 20, std::nullopt}}, false,
       AttrName(5) + "=10>20\n" + AttrName(21) + "=3\n" + AttrName(6) + "=7"},
      {"an empty next list", {}, false, AttrName(5) + "=10\n" + AttrName(21) + "=3\n" + AttrName(6) + "=7"},
      {"profession 1 drops the other's record", {{5, 20, std::nullopt}, {21, 6, std::nullopt}, {6, 9, 2}}, 1,
       AttrName(5) + "=10>20\n" + AttrName(21) + "=3>6"},
  };
  // The first pattern formats a row with no partner at its position in the next list, the second a
  // row that has one.
  for (const Case& c : cases)
    EXPECT_EQ(RoleAttrFormat::FormatRoleTwoAttrContent(cur, c.next, "%s=%s", "%s=%s>%s", c.which), c.expected) << c.name;
  // The current list decides which rows exist, so an empty one gives no text even when the next
  // list has three records.
  EXPECT_EQ(RoleAttrFormat::FormatRoleTwoAttrContent({}, cur, "%s=%s", "%s=%s>%s", false), "");
}

// ---------------------------------------------------------------------------------- holy beast

TEST_F(MarsHolyBeastTest, LevelRules) {
  // Level 0 has no row of its own: the result borrows the types of level 1's row with each value
  // set to 0.
  const AttrList zero = MarsData::GetShengShouAttrByLevel(0);
  ASSERT_EQ(zero.size(), 2u);
  EXPECT_EQ(zero[0].type, 5);
  EXPECT_EQ(zero[0].value, 0);
  EXPECT_EQ(zero[1].type, 21);
  EXPECT_EQ(zero[1].value, 0);
  EXPECT_EQ(MarsData::GetShengShouAttrByLevel(2)[0].value, 2000);
  EXPECT_TRUE(MarsData::GetShengShouAttrByLevel(3).empty()) << "above the top";
  struct Furnaces {
    int level, count;
  } furnaces[] = {{0, 2}, {1, 3}, {2, 5}, {7, 0}};
  // Level 0 takes its count from initFurnaceNum and levels 1 and 2 from their rows. Level 7 lies
  // above the top and gives 0, not the top's 5.
  for (const Furnaces& f : furnaces) EXPECT_EQ(MarsData::GetHunLuNumByLevel(f.level), f.count) << f.level;
  EXPECT_EQ(MarsData::GetShengShouCfgByLevel(3), nullptr);
  // Only mark 2 qualifies. 7002 is listed with mark 1, and 561 is not in the list at all; both are
  // refused.
  EXPECT_TRUE(MarsData::IsOneKeyUseJingHua(7001));
  EXPECT_FALSE(MarsData::IsOneKeyUseJingHua(7002));
  EXPECT_FALSE(MarsData::IsOneKeyUseJingHua(561));

  // The essences in the bag in the bag's order, whatever their mark; other items are not.
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  // Each stack gets its own series, 101 to 103, so the three stay separate records.
  int series = 100;
  for (int id : {7002, 561, 7001}) {
    ItemRecord r;
    r.item_id = id;
    r.series = ++series;
    r.num = 4;
    items_->AddOneItem(r);
  }
  std::vector<int> listed;
  for (const ItemPtr& r : MarsData::GetShengShouItemBag()) listed.push_back(r->item_id);
  std::vector<int> in_bag;
  // The expected order is read from the bag itself rather than written down, so the test does not
  // depend on how the bag sorts its grids.
  for (const auto& [grid, r] : items_->GetBagItemDataList())
    if (r->item_id != 561) in_bag.push_back(r->item_id);
  EXPECT_EQ(listed, in_bag);
  // Without this, two empty lists would compare equal and the check above would prove nothing.
  EXPECT_EQ(listed.size(), 2u);
}

// The tab is opened once and later states arrive while it is open, so each block also checks that
// the state message alone redraws it.
TEST_F(MarsHolyBeastTest, TheTabAcrossTheLevels) {
  Beast(0, 50);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  EXPECT_EQ(Label_("lbl_sheng_shou_level"), Language::Instance->Format("Mars", "ShengShouLevelName", 0));
  const std::string attrs = RichText_(W("rich_sheng_shou_attr"));
  EXPECT_NE(attrs.find(AttrName(5)), std::string::npos) << attrs;
  EXPECT_NE(attrs.find("→ 1000"), std::string::npos) << "level 0 shows level 1's types at 0 with level 1 next: " << attrs;
  EXPECT_NE(attrs.find(MarsText("HunLuCount") + "：2  → 3"), std::string::npos) << attrs;
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "50/100");
  // 50 of the 100 needed for level 1.
  EXPECT_DOUBLE_EQ(view().sheng_shou_.bar_percent, 50);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));
  // This 0 is also the starting point that makes the 902 after the rise meaningful.
  EXPECT_EQ(mars_->last_play_effect(), 0) << "opening the tab plays no level effect";
  EXPECT_FALSE(RichText_(W("rich_sheng_shou_desc")).empty());

  // Experience equal to the need: the glow.
  Beast(0, 100);
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "100/100");
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));

  // A rise plays the effect once; experience above the need goes to the bar unchanged.
  Beast(1, 500);
  EXPECT_EQ(mars_->last_play_effect(), 902);
  // 500 of the 200 needed for level 2 is 250 percent. The tab keeps that value, and the limit of
  // 100 is applied in the bar itself.
  EXPECT_DOUBLE_EQ(view().sheng_shou_.bar_percent, 250);
  EXPECT_EQ(view().sheng_shou_.bar->GetTargetPercent(), 100) << "the bar draws at most full";
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));

  // The top: no next attributes, one furnace value, the top text, a full bar, no glow.
  Beast(2, 9999);
  const std::string top = RichText_(W("rich_sheng_shou_attr"));
  EXPECT_EQ(top.find("→"), std::string::npos) << top;
  EXPECT_NE(top.find(MarsText("HunLuCount") + "：5"), std::string::npos) << top;
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "已达到最高等级");
  // There is no next need to divide by at the top, so the percentage is set to 100 whatever the
  // experience, here 9999.
  EXPECT_DOUBLE_EQ(view().sheng_shou_.bar_percent, 100);
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_sheng_shou_up")));
}

// Experience can change through a role attribute as well as through the state message. The
// attribute updates the model and the reminder, while the text changes only with the message.
TEST_F(MarsHolyBeastTest, TheExperienceAttributeRecountsWithoutARedraw) {
  Beast(0, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "0/100");
  // 100 is exactly the need of level 1, so the reminder has to turn from 0 to 1.
  RoleData::Instance->SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_HOLY_BEAST_EXP, 100);
  RunFrames(2);
  EXPECT_EQ(model().GetHolyBeastHaveExpVal(), 100);
  EXPECT_EQ(reminds().GetRemind(RemindName::ShengShou), 1);
  EXPECT_EQ(RichText_(W("rich_sheng_shou_exp")), "0/100") << "the tab waits for the state message";
}

TEST_F(MarsHolyBeastTest, ReopeningAfterAReleasePlaysNoEffect) {
  Beast(1, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  view().Close();
  // Closing alone keeps the window's nodes for kReleaseDelay. The extra half second carries the
  // clock past it, so the next open is a real load.
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  // The level rises while the window is released. Had the old level 1 been kept as the reference,
  // this would look like a rise and play the effect.
  Beast(2, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  EXPECT_EQ(mars_->last_play_effect(), 0) << "the level at load is the reference";
}

// ---------------------------------------------------------------------------------- requests

TEST_F(MarsHolyBeastTest, EachButtonSendsItsRequest) {
  // With 0 of 100 experience the upgrade button still sends its request: the client does not hold
  // it back.
  Beast(0, 0);
  ASSERT_TRUE(OpenAt(TabIndex::sheng_shou));
  struct Case {
    const char* button;
    std::vector<std::pair<int, int>> sent;
  } cases[] = {
      {"btn_sheng_shou_up", {{HolyBeastSysOperType::UpHBLevel, 0}}},
      {"btn_sheng_shou_tip", {}},
  };
  // The tip button comes last, so the title read after the loop is the one it set.
  for (const Case& c : cases) {
    sink().ClearSent();
    Press(W(c.button));
    RunFrames(1);
    EXPECT_EQ(HolyReqs(), c.sent) << c.button;
  }
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MarsText("ShengShouTipTitle"));
}

// ---------------------------------------------------------------------------------- reminders

TEST_F(MarsHolyBeastTest, TheHolyBeastReminder) {
  struct Case {
    int level;
    int64_t exp;
    int count;
  } cases[] = {{0, 99, 0}, {0, 100, 1}, {1, 200, 1}, {1, 199, 0}, {2, 99999, 0}};
  // The need is inclusive: 100 at level 0 and 200 at level 1 give 1, one point less gives 0. At
  // the top no amount does.
  for (const Case& c : cases) {
    Beast(c.level, c.exp);
    EXPECT_EQ(Remind(RemindName::ShengShou), c.count) << c.level << " " << c.exp;
  }
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------- furnaces

class MarsHunLuTest : public MarsHolyBeastTest {
 protected:
  // Opens the furnace tab and waits until its cells are built.
  bool OpenFurnaces() {
    // The cells are built in steps over several frames. Waiting for the step pool to empty keeps
    // tests from reading a half-built grid; false means the tab did not open or the pool did not
    // empty within the limit.
    if (!OpenAt(TabIndex::hun_lu)) return false;
    return RunUntil([] { return BaseRender::StepPoolCount() == 0; }, 5);
  }
  // Counts state requests only, so other requests sent in the same span do not disturb the check.
  size_t ReqDataSent() {
    size_t n = 0;
    for (const CSHolyBeastSysReq& r : sink().Sent<CSHolyBeastSysReq>()) n += r.nType == HolyBeastSysOperType::ReqData;
    return n;
  }
};

// Position 4 needs level 1 because that level opens 3 furnaces at once short of it.
TEST_F(MarsHunLuTest, FurnaceRules) {
  struct Need {
    int position, level;
  } needs[] = {{1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}};
  // Positions count from 1. The needed level is the first whose furnace count reaches the
  // position, and position 4 is the one the tables treat on their own.
  for (const Need& n : needs) EXPECT_EQ(MarsData::GetHunLuNeedLevel(n.position), n.level) << n.position;
  EXPECT_EQ(MarsData::GetMaxHunLuCount(), 5);
  struct Cost {
    int64_t seconds, cost;
  } costs[] = {{0, 0}, {1, 10}, {60, 10}, {61, 20}};
  // The price is the seconds divided by 60 and rounded up, times 10: 61 s makes 2 blocks and costs
  // 20. Nothing left costs nothing.
  for (const Cost& c : costs) EXPECT_EQ(MarsData::GetQuickLianHuaCfg(c.seconds), c.cost) << c.seconds;
  EXPECT_EQ(MarsData::GetHunLuReward(2)->id, 562) << "the first record across the libraries";
  EXPECT_EQ(MarsData::GetHunLuReward(3)->count, 5);
  // An index found in no library gives an empty result, which callers must test before reading it.
  EXPECT_FALSE(MarsData::GetHunLuReward(8));
  EXPECT_EQ(MarsData::GetExtractConsume(), 50);
}

TEST_F(MarsHunLuTest, AnOverdueFurnaceIsAskedForOncePerEndTime) {
  // The end time equals the server time, so the furnace has nothing left to count although its
  // reward index 0 still says it is refining.
  Beast(1, 0, {"1000|5|0"});
  ASSERT_TRUE(OpenFurnaces());
  sink().ClearSent();
  // Slightly more than a second, so that a one-second tick surely falls inside the step.
  Advance(1.1);
  EXPECT_EQ(ReqDataSent(), 1u) << "the countdown ran out";
  // The server still reports it refining: the redraw restarts the countdown, which runs out at
  // once, but this end time was just asked for.
  for (int i = 0; i < 4; ++i) {
    // Each injected state stands for the server's answer to the request, unchanged.
    Beast(1, 0, {"1000|5|0"});
    Advance(1.1);
  }
  EXPECT_EQ(ReqDataSent(), 1u) << "no request a second";
  // The loop ends about 4.4 s after the request. These 6 s and the next 1.1 s bring the gap past
  // 10 s, so the same end time may be asked for again.
  Advance(6);
  Beast(1, 0, {"1000|5|0"});
  Advance(1.1);
  EXPECT_EQ(ReqDataSent(), 2u) << "asked again after 10 s";
  // Two overdue furnaces each ask for their own.
  sink().ClearSent();
  // Both records share one end time that has already passed. Two requests show that the memory of
  // what was asked is kept per furnace and not by end time alone.
  Beast(1, 0, {"1001|5|0", "1001|6|0"});
  Advance(1.1);
  EXPECT_EQ(ReqDataSent(), 2u);
}

TEST_F(MarsHunLuTest, OneKeyUseSendsEachMarkTwoStack) {
  Beast(1, 0);
  ASSERT_TRUE(OpenFurnaces());
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  ItemRecord other;
  other.item_id = 7002;
  other.series = 300;
  // Only the stack with mark 1 is in the bag for the first click, so any use request would have to
  // come from it.
  other.num = 2;
  items_->AddOneItem(other);
  sink().ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(W("btn_use_jing_hua")));
  RunFrames(1);
  EXPECT_TRUE(sink().Sent<CSUseItemReq>().empty()) << "a mark other than 2 is never used";
  for (int k = 0; k < 3; ++k) {
    ItemRecord r;
    r.item_id = 7001;
    r.series = 301 + k;
    // Stacks of 5, 6 and 7: different sizes let the sum of 18 show that each request carries its
    // stack's full number.
    r.num = 5 + k;
    items_->AddOneItem(r);
  }
  ASSERT_TRUE(XUI::SimulateClick(W("btn_use_jing_hua")));
  RunFrames(1);
  const std::vector<CSUseItemReq> used = sink().Sent<CSUseItemReq>();
  // One request per stack, not one for the item.
  ASSERT_EQ(used.size(), 3u);
  int64_t total = 0;
  for (const CSUseItemReq& u : used) total += u.num;
  EXPECT_EQ(total, 5 + 6 + 7) << "whole stacks";
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------- furnace tab

// Level 1 opens positions 1 to 4; 5 waits for level 2. Position 1 idle, 2 refining for 30 s, 3
// finished with reward 2 (item 562), 4 without an entry, 5 locked.
class MarsFurnaceTabTest : public MarsHunLuTest {
 protected:
  // The record list stops at position 3, so position 4 has no entry although level 1 opens it. 2
  // free and 1 bought times make the 3 the tab shows.
  void Furnaces(std::vector<std::string> records = {"", "1030|5|0", "1000|5|2"}, int free_times = 2, int bought = 1) {
    Beast(1, 0, std::move(records), {}, free_times, bought);
  }
  // Positions count from 1 and grid cells from 0.
  BaseRender* Cell(int position) { return view().hun_lu_.lian_hua_grid->GetCell(position - 1); }
  // Returns null for a missing cell as well as for an unknown name, so a test can ask for a node
  // without checking the cell first.
  Node* CellW(int position, const char* name) {
    BaseRender* c = Cell(position);
    // The empty iterator only fills the branch for a null cell. It is not compared, because the
    // return below tests c first.
    auto it = c ? c->node_t_list.find(name) : decltype(c->node_t_list.end()){};
    return c && it != c->node_t_list.end() ? it->second.get() : nullptr;
  }
  // A missing node and a hidden one both count as not shown.
  bool CellShown(int position, const char* name) {
    Node* n = CellW(position, name);
    return n && n->isVisible();
  }
  // The buttons a cell shows, in a fixed order.
  std::vector<std::string> CellButtons(int position) {
    // Because the order is fixed here, the result can be compared with a plain list, and a button
    // too many fails just as one missing does.
    std::vector<std::string> out;
    for (const char* b : {"btn_lian_hua_add", "btn_quick_lian_hua", "btn_lian_hua_extract", "btn_lian_hua_abandon"})
      if (CellShown(position, b)) out.push_back(b);
    return out;
  }
  static Node* AlertW(Alert* a, const char* name) {
    auto it = a ? a->node_t_list.find(name) : decltype(a->node_t_list.end()){};
    return a && it != a->node_t_list.end() ? it->second.get() : nullptr;
  }
  // Waits for the dialog and presses one of its buttons.
  void PressAlert(Alert* a, const char* button) {
    // The ASSERT macros need a function returning void and leave only this helper, so the calling
    // test goes on after a failure.
    ASSERT_NE(a, nullptr);
    // Being open is not enough: the dialog's nodes may come later, so the wait also asks for the
    // button itself.
    ASSERT_TRUE(RunUntil([&] { return a->IsOpen() && AlertW(a, button); }, 5));
    TapNode(AlertW(a, button));
    RunFrames(1);
  }
  // Counts the pending timers of the whole program, not just the tab's. Tests therefore compare it
  // with an earlier count instead of a fixed number.
  size_t Quests() { return GlobalTimerQuest::Instance->PendingCount(); }
};

TEST_F(MarsFurnaceTabTest, TheFourCellStates) {
  Furnaces();
  ASSERT_TRUE(OpenFurnaces());
  using Buttons = std::vector<std::string>;
  EXPECT_EQ(CellButtons(1), Buttons{"btn_lian_hua_add"});
  EXPECT_EQ(CellButtons(4), Buttons{"btn_lian_hua_add"}) << "no entry is an idle furnace";
  EXPECT_FALSE(CellShown(1, "rich_lian_hua_desc"));

  EXPECT_EQ(CellButtons(2), Buttons{"btn_quick_lian_hua"});
  EXPECT_TRUE(CellShown(2, "img_lian_hua_question"));
  // End time 1030 less server time 1000 leaves 30 s.
  EXPECT_EQ(RichText_(CellW(2, "rich_lian_hua_desc")), "炼化中：00:00:30");
  EXPECT_TRUE(view().IsLianHuaCounting(2));
  Advance(1.05);
  EXPECT_EQ(RichText_(CellW(2, "rich_lian_hua_desc")), "炼化中：00:00:29") << "the cell counts its own copy down";

  EXPECT_EQ(CellButtons(3), (Buttons{"btn_lian_hua_extract", "btn_lian_hua_abandon"}));
  EXPECT_FALSE(CellShown(3, "img_lian_hua_question"));
  // A reward index other than 0 marks the furnace as finished, so no countdown starts.
  EXPECT_FALSE(view().IsLianHuaCounting(3));
  auto* desc = dynamic_cast<RichText*>(CellW(3, "rich_lian_hua_desc"));
  ASSERT_NE(desc, nullptr);
  // Reward index 2 leads to the first library's record, one piece of item 562.
  EXPECT_EQ(RichText_(desc), "获得：" + items_->GetItemName(562) + "×1");
  bool coloured = false;
  // The line is made of several pieces, each with its own colour. The flag stays false when no
  // piece holds exactly the item's name.
  for (const RichElement& e : desc->getElements())
    if (e.text == items_->GetItemName(562)) coloured = Hex(e.color) == C3b2Str(items_->GetItemColor(562));
  EXPECT_TRUE(coloured) << "the reward's name in its item colour";

  EXPECT_TRUE(CellButtons(5).empty());
  EXPECT_TRUE(CellShown(5, "img_lian_hua_lock"));
  auto* lock = dynamic_cast<Label*>(CellW(5, "lbl_lian_hua_lock"));
  ASSERT_NE(lock, nullptr);
  EXPECT_EQ(lock->getString(), Language::Instance->Format("Mars", "LianHuaLock", 2));
  EXPECT_TRUE(CellW(5, "img_lian_hua_bg")->isGray());
  EXPECT_FALSE(CellW(1, "img_lian_hua_bg")->isGray());
  // Index 5 would be a sixth position, beyond the 5 of level 2. Either no cell or a cell without
  // data satisfies this.
  EXPECT_EQ(view().hun_lu_.lian_hua_grid->GetCell(5) ? view().hun_lu_.lian_hua_grid->GetCell(5)->HasData() : false, false)
      << "the grid holds the furnaces up to the top level's count";
  EXPECT_EQ(RichText_(W("rich_lian_hua_time")), "剩余炼化次数：3") << "free and bought times together";

  // A posIndex without a reward: the finished furnace without item or name, still drawable.
  Furnaces({"", "1030|5|0", "1000|5|77"});
  // Index 77 is in no library, yet any index other than 0 means finished, so both buttons stay
  // while the description is empty.
  EXPECT_EQ(CellButtons(3), (Buttons{"btn_lian_hua_extract", "btn_lian_hua_abandon"}));
  EXPECT_TRUE(RichText_(CellW(3, "rich_lian_hua_desc")).empty());

  // Level 2 opens position 5.
  Beast(2, 0, {"", "", "", "", ""});
  EXPECT_EQ(CellButtons(5), Buttons{"btn_lian_hua_add"});
  EXPECT_FALSE(CellShown(5, "img_lian_hua_lock"));
}

TEST_F(MarsFurnaceTabTest, ACellStopsItsTimerOnRedrawFinishRunOutAndRelease) {
  Furnaces();
  // Taken after the state is injected, so timers started by the message itself belong to this base
  // and not to the tab.
  const size_t before_tab = Quests();
  ASSERT_TRUE(OpenFurnaces());
  const size_t open = Quests();
  EXPECT_TRUE(view().IsLianHuaCounting(2));
  // The same state three times over. If a redraw left its old countdown running, the count would
  // grow by one each time.
  for (int i = 0; i < 3; ++i) Furnaces();
  EXPECT_EQ(Quests(), open) << "each redraw replaces the countdown";
  // Position 2 now carries reward index 1 with its end still 30 s away: the index ends the
  // countdown, not the time.
  Furnaces({"", "1030|5|1", "1000|5|2"});
  EXPECT_FALSE(view().IsLianHuaCounting(2)) << "finished";
  EXPECT_EQ(Quests(), open - 1);
  Furnaces({"", "1001|5|0"});
  EXPECT_TRUE(view().IsLianHuaCounting(2));
  // Two ticks against the single second left up to 1001, so the countdown gets past its end.
  Advance(1.05);
  Advance(1.05);
  EXPECT_FALSE(view().IsLianHuaCounting(2)) << "run out";
  Furnaces();
  EXPECT_TRUE(view().IsLianHuaCounting(2));
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(view().hun_lu_.lian_hua_grid, nullptr);
  // At most, not equal: timers counted at the start may have ended in the meantime.
  EXPECT_LE(Quests(), before_tab) << "no countdown left after the release";
}

TEST_F(MarsFurnaceTabTest, TheButtonsAndConfirmationsSendTheirRequests) {
  Furnaces();
  ASSERT_TRUE(OpenFurnaces());
  // The node is looked up when the case runs, not when the table is built, so a redraw in between
  // cannot leave an old pointer in the closure.
  auto cell_button = [this](int position, const char* name) { return [=, this] { Press(CellW(position, name)); }; };
  auto tab_button = [this](const char* name) { return [=, this] { Press(W(name)); }; };
  // Set by the first case and compared after the loop, where it shows that the second press did
  // not build another dialog.
  Alert* quick = nullptr;
  struct Case {
    const char* what;
    std::function<void()> press;
    std::function<Alert*()> dialog;  // null: nothing to confirm
    const char* answer;              // the dialog's button pressed
    std::vector<std::pair<int, int>> sent;
  } cases[] = {
      {"quick-refine, OK", cell_button(2, "btn_quick_lian_hua"), [&] { return quick = view().hun_lu_.quick_alert.get(); },
       "btn_alert_ok", {{HolyBeastSysOperType::QuickFurnace, 2}}},
      {"quick-refine, cancelled", cell_button(2, "btn_quick_lian_hua"), [&] { return view().hun_lu_.quick_alert.get(); },
       "btn_alert_cancel", {}},
      {"extract", cell_button(3, "btn_lian_hua_extract"), nullptr, nullptr, {{HolyBeastSysOperType::DrwaFAward, 3}}},
      {"abandon, OK", cell_button(3, "btn_lian_hua_abandon"), [&] { return view().GetLianHuaAbandonAlert(3); }, "btn_alert_ok",
       {{HolyBeastSysOperType::Abandon, 3}}},
      {"abandon, cancelled", cell_button(3, "btn_lian_hua_abandon"), [&] { return view().GetLianHuaAbandonAlert(3); },
       "btn_alert_cancel", {}},
      {"add", cell_button(1, "btn_lian_hua_add"), nullptr, nullptr, {}},
      {"buy times, OK", tab_button("btn_buy_times"), [&] { return view().hun_lu_.buy_alert.get(); }, "btn_alert_ok",
       {{HolyBeastSysOperType::BuyFurnaceCount, 0}}},
      {"buy times, cancelled", tab_button("btn_buy_times"), [&] { return view().hun_lu_.buy_alert.get(); }, "btn_alert_cancel", {}},
      {"rules", tab_button("btn_hun_lu_tip"), nullptr, nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sink().ClearSent();
    c.press();
    RunFrames(1);
    // The dialog is fetched only after the press, since the press may be what creates it.
    if (c.dialog) {
      EXPECT_TRUE(HolyReqs().empty()) << "nothing before the confirmation";
      PressAlert(c.dialog(), c.answer);
      EXPECT_FALSE(c.dialog()->IsOpen());
    }
    // For a confirmed case this is the one request from the OK button. For a cancelled case it
    // must still be empty.
    EXPECT_EQ(HolyReqs(), c.sent);
  }
  EXPECT_EQ(view().hun_lu_.quick_alert.get(), quick) << "one quick-refine dialog, reused";
  // Any time from 1 to 60 s falls in one block, so the price is 10 however far the clock has moved
  // during the cases.
  EXPECT_EQ(quick->GetLableString(), Language::Instance->Format("Mars", "QuickLianhua", 10)) << "29 s left: one step";
  EXPECT_EQ(view().hun_lu_.buy_alert->GetLableString(), Language::Instance->Format("Mars", "AddTimesTip", 50));
  EXPECT_EQ(view().GetLianHuaAbandonAlert(3)->GetLableString(), MarsText("AbandonDesc"));
  EXPECT_FALSE(AlertW(view().GetLianHuaAbandonAlert(3), "layout_alert_check")->isVisible()) << "no box";
  // back() on an empty history would be undefined, so the test stops here instead.
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, MarsText("GetHunPoDesc"));
  // The rules button is the last case, so its title is the one still set.
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MarsText("HunLuTipTitle"));
}

TEST_F(MarsFurnaceTabTest, ATickedBoxSendsAtOnceUntilTheRelease) {
  Furnaces();
  ASSERT_TRUE(OpenFurnaces());
  struct Case {
    const char* button;
    std::function<Alert*()> dialog;
    std::pair<int, int> sent;
  } cases[] = {
      {"btn_buy_times", [&] { return view().hun_lu_.buy_alert.get(); }, {HolyBeastSysOperType::BuyFurnaceCount, 0}},
      {"btn_quick_lian_hua", [&] { return view().hun_lu_.quick_alert.get(); }, {HolyBeastSysOperType::QuickFurnace, 2}},
  };
  auto press = [&](const Case& c) {
    // The buy button stands on the tab, the quick-refine button inside the cell of position 2.
    Press(std::string(c.button) == "btn_buy_times" ? W(c.button) : CellW(2, c.button));
    RunFrames(1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    sink().ClearSent();
    press(c);
    Alert* a = c.dialog();
    ASSERT_TRUE(RunUntil([&] { return a->IsOpen() && AlertW(a, "img_check_box"); }, 5));
    // The box is ticked before the answer. This first round still goes through the dialog and
    // sends only on OK.
    TapNode(AlertW(a, "img_check_box"));
    ASSERT_TRUE(a->GetIsNolongerTips());
    PressAlert(a, "btn_alert_ok");
    press(c);
    EXPECT_FALSE(a->IsOpen()) << "the ticked box sends without the dialog";
    // One request from the OK button and one straight from the second press.
    EXPECT_EQ(HolyReqs(), (std::vector<std::pair<int, int>>{c.sent, c.sent}));
  }
  view().Close();
  // The release drops the dialogs together with their ticks; the state stays, so the reopened tab
  // needs no new message.
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  ASSERT_TRUE(OpenFurnaces());
  for (const Case& c : cases) {
    sink().ClearSent();
    press(c);
    ASSERT_NE(c.dialog(), nullptr);
    EXPECT_TRUE(RunUntil([&] { return c.dialog()->IsOpen(); }, 5)) << c.button << ": asked again after the release";
    EXPECT_TRUE(HolyReqs().empty());
    // Cancelling leaves no open dialog for the next case.
    PressAlert(c.dialog(), "btn_alert_cancel");
  }
}

// ---------------------------------------------------------------------------------- reminders

TEST_F(MarsHunLuTest, TheFurnaceReminder) {
  struct Case {
    const char* what;
    std::vector<std::string> furnaces;
    // at_once counts furnaces with a reward index other than 0. after_tick adds those whose end
    // time has passed, whatever their index, so "990|5|2" counts in both parts and gives 2.
    int at_once, after_tick;
  } cases[] = {
      {"no record", {}, 0, 0},
      {"refining, ending later", {"1030|5|0"}, 0, 0},
      {"refining past its end", {"", "990|5|0"}, 0, 1},
      {"finished past its end", {"990|5|2"}, 1, 2},
      {"finished, ending later", {"1030|5|2"}, 1, 1},
  };
  for (const Case& c : cases) {
    Beast(1, 0, {});  // no record: the tick's count starts at 0 again
    Beast(1, 0, c.furnaces);
    EXPECT_EQ(reminds().GetRemind(RemindName::HunLu), c.at_once) << c.what;
    // The controller's timer runs exactly while the state holds furnace records, finished or not.
    EXPECT_EQ(mars_->IsHunLuTimerRunning(), !c.furnaces.empty()) << c.what;
    Advance(1.05);
    EXPECT_EQ(reminds().GetRemind(RemindName::HunLu), c.after_tick) << c.what;
  }
}

// ---------------------------------------------------------------------------------- divine power

// Four positions, the role of profession 1. Position 1 (large): levels 1 and 2 with one entry
// for each of professions 1 and 2, a second cost record the bag never holds; 2: top level 1,
// its entries only for professions 2 and 3; 3: no cost for level 2; 4 (large): its cost in item
// 8003.
std::shared_ptr<DivineForceTable> SmallForce() {
  auto t = std::make_shared<DivineForceTable>();
  t->typeCount = 4;
  // The top level of each position in order. Position 2 ends at 1 while the others reach 2.
  t->maxLevel = {2, 1, 2, 2};
  // Nested by position, then by level from 1, then the entries as type, value and profession.
  t->levelCfg = {
      {{{5, 100, 1}, {6, 200, 2}}, {{5, 300, 1}, {6, 400, 2}}},
      {{{7, 50, 2}, {8, 60, 3}}},
      {{{5, 10, 1}}, {{5, 20, 1}}},
      {{{5, 1, 1}}, {{5, 2, 1}}},
  };
  // The same nesting, with each record ending in item and count. The first list is the price of
  // going from level 0 to 1, the second from 1 to 2. Position 3 has only the first, so its second
  // step has no price.
  t->consumesCfg = {
      {{{0, 8001, 3}, {0, 8002, 100}}, {{0, 8001, 5}}},
      {{{0, 8001, 1}}},
      {{{0, 8001, 2}}},
      {{{0, 8003, 1}}, {{0, 8003, 2}}},
  };
  return t;
}

// Divine power under a role of profession 1 with room in the bag. Give() and Levels() set the two
// things the reminders depend on, the items held and the level of each position.
class MarsShenLiTest : public MarsHolyBeastTest {
 protected:
  MarsShenLiTest() {
    DivineForceCfg = SmallForce();
    SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  }
  void Give(int item_id, int num) {
    ItemRecord r;
    r.item_id = item_id;
    // A new series for every call, so giving 8001 twice adds a second stack and the counts have to
    // be summed.
    r.series = ++series_;
    r.num = num;
    items_->AddOneItem(r);
    RunFrames(2);
  }
  // A list shorter than four leaves the later positions without a level, which several tests rely
  // on for position 4.
  void Levels(std::vector<int32_t> levels) { Beast(0, 0, {}, std::move(levels)); }
  bool OpenShenLi() {
    if (!OpenAt(TabIndex::shen_li)) return false;
    return RunUntil([] { return BaseRender::StepPoolCount() == 0; }, 5);
  }
  // The grid cell of a position: the cells stand at the layout's points in position order.
  BaseRender* Cell(int position) {
    // The grid is gone after a release, and null is returned then.
    BaseGrid* g = view().shen_li_.grid.get();
    return g ? g->GetCell(position - 1) : nullptr;
  }
  Node* CellW(int position, const std::string& name) {
    BaseRender* c = Cell(position);
    if (!c) return nullptr;
    // The nodes of some cells carry the suffix _s. Trying both names lets callers treat large and
    // small positions alike.
    for (const std::string& n : {name, name + "_s"})
      if (auto it = c->node_t_list.find(n); it != c->node_t_list.end()) return it->second.get();
    return nullptr;
  }
  // The colour of the first piece containing the text. A null node, another node type or no match
  // gives an empty string, which no expected colour equals.
  static std::string ColourOf(Node* n, const std::string& piece) {
    if (auto* r = dynamic_cast<RichText*>(n))
      for (const RichElement& e : r->getElements())
        if (e.text.find(piece) != std::string::npos) return Hex(e.color);
    return "";
  }
  int series_ = 500;
};

TEST_F(MarsShenLiTest, AttributesCostsAndTheDot) {
  struct Attr {
    const char* what;
    int position, level;
    std::vector<std::pair<int, int>> expected;  // type, value
  } attrs[] = {
      {"level 0: the role's profession at 0", 1, 0, {{5, 0}}},
      {"level 0 with none of the role's: every entry at 0", 2, 0, {{7, 0}, {8, 0}}},
      {"a row", 1, 2, {{5, 300}, {6, 400}}},
      {"above the top", 1, 3, {}},
  };
  for (const Attr& a : attrs) {
    std::vector<std::pair<int, int>> got;
    // Level 2 returns the row as it stands, with both professions; only the level 0 form picks the
    // role's own entries.
    for (const AttrEntry& e : MarsData::GetShengLiAttrByPosLevel(a.position, a.level)) got.emplace_back(e.type, e.value);
    EXPECT_EQ(got, a.expected) << a.what;
  }
  ASSERT_NE(MarsData::GetShengLiConsumeByPosLevel(1, 7), nullptr);
  // Level 7 is taken as position 1's top level 2, whose cost is 5 of item 8001.
  EXPECT_EQ(MarsData::GetShengLiConsumeByPosLevel(1, 7)->front().count, 5) << "clamped at the top";
  EXPECT_EQ(MarsData::GetShengLiConsumeByPosLevel(3, 2), nullptr);

  Levels({0, 1, 1});
  struct Dot {
    const char* what;
    std::function<void()> change;
    std::vector<bool> by_position;
    // A flag, not a count: the last case has dots on two positions and still gives 1.
    int all;
  } dots[] = {
      {"an empty bag", [] {}, {false, false, false, false}, 0},
      {"8001 x2: short of position 1's 3", [&] { Give(8001, 2); }, {false, false, false, false}, 0},
      {"8001 x3: equal, the second record ignored; 2 at its top; 3 without a next cost",
       [&] { Give(8001, 1); }, {true, false, false, false}, 1},
      {"8003: position 4, missing from the list, counts as level 0", [&] { Give(8003, 1); }, {true, false, false, true}, 1},
  };
  for (const Dot& d : dots) {
    // The changes add up: the bag keeps what earlier cases gave, so 2 and then 1 of item 8001 make
    // the 3 that position 1 needs.
    d.change();
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(model().ShowShenLiRedByPos(p), d.by_position[p - 1]) << d.what << " " << p;
    EXPECT_EQ(Remind(RemindName::ShenLi), d.all) << d.what;
  }
  Levels({2, 1, 1, 2});
  EXPECT_EQ(Remind(RemindName::ShenLi), 0) << "every position at its top or without a cost";
}

TEST_F(MarsShenLiTest, TheTabFollowsTheSelectionAndTheLevels) {
  Levels({0, 1, 1});
  Give(8001, 3);
  ASSERT_TRUE(OpenShenLi());
  // A reference to the tab's struct inside the view, not to its grid, so it can still be read
  // after the release to see that the grid is null.
  MarsView::ShenLiTab& t = view().shen_li_;
  ASSERT_EQ(t.grid->GetCellCount(), 4);
  EXPECT_EQ(t.select_pos, 1);
  // select_pos counts from 1 and the grid's index from 0, so position 1 is index 0.
  EXPECT_EQ(t.grid->GetSelectIndex(), 0) << "the first redraw selects position 1";
  const std::string names0 = Language::Instance->List("Mars", "ShengShouName").at(0);

  // Position 1 at level 0: red level, its attributes at 0 against level 1, the cost in hand.
  EXPECT_EQ(RichText_(W("rich_shen_li_name")), names0 + " 0级");
  EXPECT_EQ(ColourOf(W("rich_shen_li_name"), "0级"), "ff4800");
  const std::string attr = RichText_(W("rich_shen_li_attr"));
  EXPECT_EQ(attr, AttrName(5) + "：0  → 100") << "only the role's profession";
  EXPECT_EQ(ColourOf(W("rich_shen_li_cost"), "3/3"), "fdecba") << "a bag count equal to the cost";
  // The second cost record asks for 100 of item 8002, so "100" in the text would mean that it had
  // been drawn.
  EXPECT_EQ(RichText_(W("rich_shen_li_cost")).find("100"), std::string::npos) << "only the first cost record";
  ASSERT_TRUE(t.icon_cell && t.icon_cell->icon());
  EXPECT_EQ(t.icon_cell->icon()->getTexturePath(), ResPath::GetFMars("045"));

  // The cells: level text, the grid image greyed at 0, the dot; a position the list lacks is empty.
  struct CellCase {
    int position;
    std::string level;
    bool gray, dot;
  } cells[] = {{1, names0 + " 0级", true, true}, {2, "1级", false, false}, {3, "1级", false, false}, {4, "", true, false}};
  // Position 4 shows no dot because the bag has no 8003 here; 2 is at its top and 3 has no price
  // for its next level.
  for (const CellCase& c : cells) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(RichText_(CellW(c.position, "rich_shen_li_level")), c.level);
    ASSERT_NE(CellW(c.position, "img_shen_li_grid"), nullptr);
    EXPECT_EQ(CellW(c.position, "img_shen_li_grid")->isGray(), c.gray);
    ASSERT_NE(CellW(c.position, "img_shen_li_remind"), nullptr);
    EXPECT_EQ(CellW(c.position, "img_shen_li_remind")->isVisible(), c.dot);
  }
  EXPECT_EQ(dynamic_cast<ImageView*>(CellW(2, "img_shen_li_grid"))->getTexturePath(), ResPath::GetFMars("043"));

  // A position without a level cannot be selected.
  t.grid->SelectCellByIndex(3);
  EXPECT_EQ(t.select_pos, 1);
  EXPECT_EQ(RichText_(W("rich_shen_li_name")), names0 + " 0级");

  // Position 2 at its top: a small one's level line, no next values, the top text.
  t.grid->SelectCellByIndex(1);
  // The grid index 1 is position 2, whose top level is 1.
  EXPECT_EQ(t.select_pos, 2);
  EXPECT_EQ(RichText_(W("rich_shen_li_name")), "1级");
  EXPECT_EQ(ColourOf(W("rich_shen_li_name"), "1级"), "1eff00");
  EXPECT_EQ(RichText_(W("rich_shen_li_attr")).find("→"), std::string::npos);
  EXPECT_EQ(RichText_(W("rich_shen_li_cost")), "已升至满级");
  EXPECT_EQ(t.icon_cell->icon()->getTexturePath(), ResPath::GetFMars("043"));

  // Position 3's next level has no cost: an empty line. The selection survives a redraw.
  t.grid->SelectCellByIndex(2);
  EXPECT_TRUE(RichText_(W("rich_shen_li_cost")).empty());
  // Raises position 1 while position 3 is selected, so the redraw must keep both the position and
  // the grid's index.
  Levels({1, 1, 1});
  EXPECT_EQ(t.select_pos, 3);
  EXPECT_EQ(t.grid->GetSelectIndex(), 2);

  // Position 1 at level 1 needs 5 of the 3 held: red.
  t.grid->SelectCellByIndex(0);
  EXPECT_EQ(ColourOf(W("rich_shen_li_cost"), "3/5"), "ff4800");

  // The buttons: the upgrade of the selected position, unchecked; the rules.
  sink().ClearSent();
  // Only 3 of the 5 needed are in the bag, and the request still goes out.
  Press(W("btn_shen_li_up"));
  Press(W("btn_shen_li_tip"));
  RunFrames(1);
  EXPECT_EQ(HolyReqs(), (std::vector<std::pair<int, int>>{{HolyBeastSysOperType::UPDFLevel, 1}}));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), MarsText("ShenLiTipTitle"));

  // After a release the selection starts at position 1 again.
  t.grid->SelectCellByIndex(2);
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(t.grid, nullptr);
  ASSERT_TRUE(OpenShenLi());
  EXPECT_EQ(view().shen_li_.select_pos, 1);
  EXPECT_EQ(view().shen_li_.grid->GetSelectIndex(), 0);
}

TEST_F(MarsShenLiTest, BeforeTheStateTheRightSideStaysEmpty) {
  // No state is injected in this test, so the tab has to load without any levels and without
  // drawing made-up ones.
  ASSERT_TRUE(OpenShenLi());
  EXPECT_TRUE(RichText_(W("rich_shen_li_name")).empty());
  EXPECT_TRUE(RichText_(CellW(1, "rich_shen_li_level")).empty());
}

TEST_F(MarsShenLiTest, TheTipWindowOpensThroughTheController) {
  auto* tip = mars_->GetShenLiTip();
  ASSERT_NE(tip, nullptr);
  // The window is registered under its name, and the manager hands out the same object that the
  // controller holds.
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::ShenLiTip), static_cast<BaseView*>(tip));
  mars_->OpenShenLiTip();
  // Opening takes frames to load, so the wait covers both the open flag and the loaded index.
  ASSERT_TRUE(RunUntil([&] { return tip->IsOpen() && tip->IsLoadedIndex(0); }, 5));
  EXPECT_TRUE(tip->is_any_click_close);
}

}  // namespace

// The military points wheel over the real HUD, arena controller, wheel controller, model and
// window with the shipped layouts and texts, the shipped item tables, a small wheel table, the
// message sink and the manual clock: the model's rows, the spin from tap to claim, the turning
// state's end, a result left at the window's release, the gifts, the task texts, the wheel's
// cells and the arena's military count and page.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../cross_king_battle/king_battle_host.h"
#include "config/core/module_registry.h"
#include "config/tables/item_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/military_turntable/military_turntable_ctrl.h"
#include "game/military_turntable/military_turntable_data.h"
#include "game/military_turntable/military_turntable_renders.h"
#include "game/military_turntable/military_turntable_view.h"
#include "platform/scene/actions.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/military_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "support/test_paths.h"

namespace {

// Drives the wheel by injecting server messages and tapping widgets, then compares the requests
// left in the sink, the model's rows and the widgets' contents. The Wheel fixture loads the item
// tables, installs a small wheel table and player attributes, and enters the home scene before a
// test body runs. Full state messages refresh the model and window, while result messages start a
// turn that ends in a claim, so the order of injected messages, window opening and elapsed time
// decides each outcome. Requests pile up in the sink and hints in their history, so tests clear
// the first and compare the second against an earlier count where needed.
constexpr int kStone = 7663, kAmpStone = 7666, kProtect = 7664, kMatA = 7667, kMatB = 7668, kMatC = 7669;
// kNoConfig is an award id the tests expect to have no item config, and kCoinType is an award type
// shown through a virtual item id instead of an id of its own.
constexpr int kEssence = 7665, kNoConfig = 99999, kCoinType = 3;
// Spins left are kDaily minus the spins used, so 2 used leaves 8.
constexpr int kCost = 50, kDaily = 10;

AwardEntry Award(int type, int id, int count) {
  AwardEntry a;
  a.type = type;
  a.id = id;
  a.count = count;
  return a;
}

// The arguments run count, prob, sex, job, while the row stores count, sex, job, prob. Swapping
// two of them still compiles, as they share one optional type, so check the order when adding a
// row.
TurntableLibRow Lib(int type, int id, std::optional<int> count, std::optional<int> prob, std::optional<int> sex = std::nullopt,
                    std::optional<int> job = std::nullopt) {
  return {type, id, count, sex, job, prob};
}

// Library 1: eight rows for a male player of profession 1 (one row for profession 2 and one for
// women left out), one of an unknown award kind.
BattleTurntableTable WheelTable() {
  BattleTurntableTable t;
  t.maxCnt = kDaily;
  t.onceMilitaryVal = kCost;
  // A sex or job of 0 restricts nothing, just like an absent one: the kMatC row with sex 0 and the
  // last row with both at 0 also reach a woman of profession 2. Wheel positions follow the rows
  // that survive the filter, so moving a row here shifts the expected ids and cells below.
  t.personal.lib = {{Lib(0, kStone, 5, 10), Lib(kCoinType, 0, 2000, 20), Lib(0, kAmpStone, std::nullopt, std::nullopt),
                     Lib(999, 0, 1, 5), Lib(0, kProtect, 1, 5, std::nullopt, 2), Lib(0, kMatA, 2, 5, std::nullopt, 1),
                     Lib(0, kMatB, 1, 5, 1), Lib(0, kMatC, 1, 5, 0), Lib(0, kEssence, 1, 5), Lib(0, kStone, 1, 30, 0, 0)}};
  // Targets are 3, 6, 9, 12, 15, 100 and 21, and row k gives k items. Row 6 breaks the pattern so
  // that a progress of 60 stays under its target, and row 2 takes the id without config.
  for (int k = 1; k <= 7; ++k) t.questTarget.push_back({k == 6 ? 100 : 3 * k, {Award(0, k == 2 ? kNoConfig : kStone, k)}});
  // Index 3 is the fourth task, paid in a currency kind, and index 5 - 1 = 4 below becomes the
  // task that pays nothing.
  t.questTarget[3].awards = {Award(kCoinType, 0, 5000)};
  t.questTarget[4].awards.clear();
  // Each entry pairs a number of total spins with its gift. Thresholds of 5, 10, 20 and 40 let a
  // total of 10 sit exactly on the second.
  t.drawAwards = {{5, {Award(0, kStone, 10)}}, {10, {Award(0, kAmpStone, 5)}}, {20, {Award(0, kProtect, 3)}}, {40, {Award(0, kMatC, 2)}}};
  return t;
}

class Wheel : public KingBattleHost {
 protected:
  Wheel() {
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3, table_path::kAwardItemIdDef})
      EXPECT_TRUE(registry().Require(std::string(m))) << m;
    items_ = std::make_unique<ItemData>();
    // The hint object is made just when no instance exists yet, so hint_ stays empty if another
    // owner already provides one, and the destructor's reset then leaves that one alone.
    if (!SystemHint::Instance) hint_ = std::make_unique<SystemHint>();
    // The wheel table, attributes and item data are set before the HUD is built and the scene
    // loaded, so what these create can read them from the start.
    BattleTurntableConfig = std::make_shared<const BattleTurntableTable>(WheelTable());
    SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
  }
  // The config pointers and item tables are globals shared by the tests of one process. Each one
  // set up for this fixture is reset here, or the next test would start with this wheel table
  // still in place.
  ~Wheel() override {
    DropKing();
    BattleTurntableConfig.reset();
    items_.reset();
    hint_.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }

  MilitaryTurntableCtrl& ctrl() { return *MilitaryTurntableCtrl::Instance; }
  MilitaryTurntableData& model() { return *MilitaryTurntableData::Instance; }
  MilitaryTurntableView& view() { return *ctrl().GetView(); }

  // An ASSERT failing in here returns from this helper alone, and the calling test goes on. The
  // wait covers loading as well as opening, because widgets are looked up right after.
  void OpenWheel() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MilitaryTurntableView));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded(); }));
    RunFrames(2);
  }
  // Closing does not release the window: it stays loaded for 5 s more, and the close tests depend
  // on that gap.
  void CloseWheel() {
    view().Close();
    RunFrames(1);
  }
  // The defaults describe a wheel with something to do: 10 - 2 = 8 spins left, and a total of 12
  // that passes the gifts at 5 and 10, of which the first is already claimed. Task pairs are
  // progress and status, so the first two tasks are done.
  struct State {
    int turn_times = 2;
    int total = 12;
    int64_t points = 500;
    std::vector<MsgMilitaryTurntableTask> tasks = {{3, 1}, {1, 1}, {2, 0}, {0, 0}, {0, 0}, {60, 0}, {1, 0}};
    std::vector<MsgMilitaryTurntableGift> gifts = {{1}, {0}, {0}, {0}};
    std::vector<MsgMilitaryTurntableReward> rewards;
  };
  // Sends a full state, operation type 0, which carries counts and lists but no wheel position.
  // Whether the reward list is filled matters while the pointer turns.
  void Full(const State& s) {
    SCMilitaryTurntableInfo m;
    m.nOpType = 0;
    m.nTurnTimes = s.turn_times;
    m.nTotalTimes = s.total;
    m.nMilitaryPoints = s.points;
    m.tMilitaryTaskList = s.tasks;
    m.tTotalGiftList = s.gifts;
    m.tRewardList = s.rewards;
    Inject(m);
  }
  // Sends a spin result, operation type 1. The position counts from 1, and the values outside 1 to
  // 8 that the tests send must play nothing.
  void Result(int pos) {
    SCMilitaryTurntableInfo m;
    m.nOpType = 1;
    m.nRewardLibID = 1;
    m.nRewardPos = pos;
    Inject(m);
  }
  // The answer to a claim: a full state whose reward list is not empty.
  static State Claimed() {
    State s;
    s.rewards = {{0, kStone, 5}};
    return s;
  }
  // The wheel's requests as (nType, nParam1).
  std::vector<std::pair<int, int>> Sent() {
    // Requests come out in the order the sink holds them since its last clearing, so the
    // comparisons below check order and number as well as content.
    std::vector<std::pair<int, int>> out;
    for (const auto& r : sink().Sent<CSMilitrayTurntableReq>()) out.emplace_back(r.nType, r.nParam1);
    return out;
  }
  // Counts exact matches over the whole hint history, which keeps growing. A caller that may have
  // shown the same text before must compare with an earlier count.
  size_t Hints(const char* key) {
    const std::string text = Language::Instance->Text("MilitaryTurntable", key);
    size_t n = 0;
    for (const auto& [kind, shown] : SystemHint::Instance->GetHistory()) n += shown == text;
    return n;
  }
  // A missing widget, or one that is no label, yields a text that fails the comparison instead of
  // a null access that ends the run.
  std::string LabelText(const char* name) {
    auto* l = dynamic_cast<Label*>(view().GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  float Rotation() { return view().GetPointer()->getRotation(); }
  // The pointer's rotation keeps its full turns, so the resting angle is the remainder: 2250 is
  // six turns and 90 degrees.
  static float Rest(float rotation) { return std::fmod(rotation, 360.0f); }
  Widget* SpinButton() { return dynamic_cast<Widget*>(view().GetSpinButton()); }
  // Gifts are numbered from 1 and grid cells from 0, hence the subtraction. The cast gives null if
  // the cell is missing or of another kind.
  MilitaryRewardRender* Gift(int index) { return dynamic_cast<MilitaryRewardRender*>(view().GetGiftGrid()->GetCell(index - 1)); }
  // Takes the list position unchanged, with the first task at 1. The result is null while the row
  // has no render.
  SourceItemReander* Task(int position) { return dynamic_cast<SourceItemReander*>(view().GetTaskList()->GetItemAt(position)); }
  // A spin result played from an idle wheel with the pointer at `rotation`.
  void SpinFrom(float rotation, int pos) {
    // A turn still running would go on changing the rotation, so it is stopped first. The start
    // angle must be set before the result arrives, since the length of the turn is worked out from
    // it.
    view().GetPointer()->stopAllActions();
    view().GetPointer()->setRotation(rotation);
    Result(pos);
  }

  // Both members are built in the constructor body, after the item tables are loaded.
  std::unique_ptr<ItemData> items_;
  std::unique_ptr<SystemHint> hint_;
};

// ---------------------------------------------------------------------------------- model

TEST_F(Wheel, TheModelJoinsTheStateWithItsTablesInTheirOrders) {
  State s;
  // Taken literally, 10 - (-3) would offer 13 spins. The model must answer 10.
  s.turn_times = -3;
  s.gifts = {{1}, {0}};  // fewer records than gift rows
  s.tasks.push_back({9, 9});  // beyond the task table's seven rows
  Full(s);
  EXPECT_TRUE(model().HasState());
  EXPECT_EQ(model().GetRemineTimes(), kDaily) << "a negative count of spins used reads as none used";
  EXPECT_EQ(model().GetTotalTimes(), 12);
  EXPECT_EQ(model().GetMilitaryPoints(), 500);
  EXPECT_EQ(model().GetTurntableOpType(), TURNTABLE_OP_TYPE::REQ_INFO);

  const auto& tasks = model().GetSortMilitaryTaskList();
  ASSERT_EQ(tasks.size(), 7u) << "task records beyond the table are not shown";
  const std::vector<std::string> texts = Language::Instance->List("MilitaryTurntable", "TaskList");
  ASSERT_EQ(texts.size(), 7u);
  // Progress comes from the message, target from the wheel table and text from the language list,
  // joined by index. A row out of step in one source would pair a progress with another task's
  // target.
  for (size_t k = 0; k < tasks.size(); ++k) {
    EXPECT_EQ(tasks[k].nCurFinish, s.tasks[k].nCurFinish) << k;
    EXPECT_EQ(tasks[k].nTargetVal, WheelTable().questTarget[k].questVal) << k;
    EXPECT_EQ(tasks[k].sDesc, texts[k]) << k;
  }
  ASSERT_TRUE(tasks[0].tReward);
  EXPECT_EQ(tasks[0].tReward->id, kStone);
  EXPECT_FALSE(tasks[4].tReward) << "a task row without rewards";

  const auto& gifts = model().GetSortGiftList();
  ASSERT_EQ(gifts.size(), 4u);
  // Pairs of threshold and status. The last two gifts have no record in the message and still get
  // a row from the table.
  const std::vector<std::pair<int, int>> want = {{5, 1}, {10, 0}, {20, 0}, {40, 0}};
  for (size_t k = 0; k < gifts.size(); ++k) {
    EXPECT_EQ(gifts[k].index, static_cast<int>(k) + 1);
    EXPECT_EQ(std::make_pair(gifts[k].count, gifts[k].status), want[k]) << "gift " << k + 1 << ": a missing record reads 0";
  }

  // The rows the player sees: profession 1, male; then profession 2, female.
  auto ids = [] {
    std::vector<int> out;
    for (const TurntableLibRow& r : MilitaryTurntableData::GetTurnTableReward()) out.push_back(r.id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{kStone, 0, kAmpStone, 0, kMatA, kMatC, kEssence, kStone}));
  SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
  SetAttr(OBJ_ATTR::ACTOR_SEX, 1);
  EXPECT_EQ(ids(), (std::vector<int>{kStone, 0, kAmpStone, 0, kProtect, kMatB, kMatC, kEssence, kStone}));
}

// ---------------------------------------------------------------------------------- the spin

TEST_F(Wheel, TheSpinButtonChecksOnlyTheSpinsLeft) {
  OpenWheel();
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{0, 0}})) << "the opening asks for the state";
  // The order of the checks shows in the second row: with ten asked and nothing left, the notice
  // is the one for no spins, not the one for too few. A null notice means the request goes out.
  struct Case {
    const char* what;
    int turn_times;
    int64_t points;
    bool ten;
    const char* notice;
    std::vector<std::pair<int, int>> sent;
  } cases[] = {
      {"no spins left", kDaily, 500, false, "TurnTableNoRemianTime", {}},
      {"more used than a day has", kDaily + 2, 500, true, "TurnTableNoRemianTime", {}},
      {"nine left, ten asked", 1, 500, true, "TurnTableNoEnough", {}},
      {"nine left, one asked", 1, 500, false, nullptr, {{1, 1}}},
      {"ten left, ten asked", 0, 500, true, nullptr, {{1, 10}}},
      {"no points: the server decides", 0, 0, false, nullptr, {{1, 1}}},
  };
  for (const Case& c : cases) {
    State s;
    s.turn_times = c.turn_times;
    s.points = c.points;
    Full(s);
    // The tick carries over from the previous case, so it is tapped just when it differs from what
    // this case wants. A tap each time would flip it wrongly.
    if (view().IsTenTicked() != c.ten) TapNode(view().GetWidget("btn_turntable_ten"));
    EXPECT_EQ(view().GetWidget("img_turntable_hook")->isVisible(), c.ten) << c.what;
    sink().ClearSent();
    const size_t before = c.notice ? Hints(c.notice) : 0;
    TapNode(view().GetSpinButton());
    RunFrames(1);
    EXPECT_EQ(Sent(), c.sent) << c.what;
    if (c.notice) {
      EXPECT_EQ(Hints(c.notice), before + 1) << c.what;
    }
    EXPECT_EQ(view().GetSpinCount(), c.ten ? 10 : 1) << c.what;
  }
  // The cost shown is one spin's, ten ticked or not.
  EXPECT_EQ(dynamic_cast<Button*>(view().GetSpinButton())->getTitleText(),
            Language::Instance->Format("MilitaryTurntable", "Consume", kCost));
}

TEST_F(Wheel, ASpinTurnsToItsPositionEasedAndClaimsOnceWithTheKeptCount) {
  // The curve: cubic in and out.
  for (auto [t, want] : {std::pair{0.25, 0.0625}, {0.5, 0.5}, {0.75, 0.9375}})
    EXPECT_NEAR(Ease::Apply(EaseKind::InOut, 3, t), want, 1e-9) << t;

  Full(State{});
  OpenWheel();
  // Ten is ticked with 8 spins left, which would be refused, so the state below raises the spins
  // left to 10 before the tap. That accepted tap fixes the count of 10 that the claims carry.
  TapNode(view().GetWidget("btn_turntable_ten"));
  State s;
  s.turn_times = 0;
  Full(s);
  TapNode(view().GetSpinButton());
  RunFrames(1);
  // The turn is five full circles, plus the way from the start angle on to 360, plus 45 degrees
  // for each position after the first. From 350 to position 3: 1800 + 10 + 90 = 1900, ending at
  // 2250, which rests at 90. From 0 to position 1 the middle part is a whole circle, giving 2160.
  struct Case {
    float from;
    int pos;
    float turn, rest;
  } cases[] = {{350, 3, 1900, 90}, {0, 1, 2160, 0}, {90, 8, 2385, 315}};
  for (const Case& c : cases) {
    sink().ClearSent();
    SpinFrom(c.from, c.pos);
    EXPECT_TRUE(model().IsActTurning()) << c.pos;
    EXPECT_TRUE(view().IsSpinPlaying());
    ASSERT_NE(SpinButton(), nullptr);
    EXPECT_FALSE(SpinButton()->isTouchEnabled()) << "the button takes no touch while turning";
    TapNode(view().GetSpinButton());
    // Called directly as well, because the tap above can be stopped by the button's touch setting.
    // The handler itself must refuse while turning.
    view().OnClickTurn();
    Pass(4.5);
    EXPECT_TRUE(Sent().empty()) << "no claim before the pointer stops, and no spin while turning";
    // Together with the 4.5 s before it this makes 5.1 s, just past the 5 s turn.
    Pass(0.6);
    EXPECT_FLOAT_EQ(Rotation(), c.from + c.turn) << c.pos;
    EXPECT_FLOAT_EQ(Rest(Rotation()), c.rest) << c.pos;
    EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{2, 10}})) << "the claim with the kept count, once";
    // More time brings no second claim, though the reply has not come yet and the wheel still
    // counts as turning.
    Pass(2);
    EXPECT_EQ(Sent().size(), 1u);
    Full(Claimed());
    EXPECT_FALSE(model().IsActTurning());
    EXPECT_TRUE(SpinButton()->isTouchEnabled()) << "the reply with rewards brings the button back";
  }
}

TEST_F(Wheel, TheTurningStateEndsWithTheFirstFullStateAfterTheClaim) {
  Full(State{});
  OpenWheel();
  Result(3);
  Pass(1);
  Full(State{});
  EXPECT_TRUE(model().IsActTurning()) << "a full state without rewards during the turn keeps it turning";
  EXPECT_FALSE(SpinButton()->isTouchEnabled());
  Pass(4.5);
  // The last message was a full state of type 0, so the type read here comes from sending the
  // claim. It is what lets the next full state end the turn even without rewards.
  EXPECT_EQ(model().GetTurntableOpType(), TURNTABLE_OP_TYPE::REQ_REWARD);
  // The claim's reply carries no rewards: the wheel is not left locked.
  Full(State{});
  EXPECT_FALSE(model().IsActTurning());
  EXPECT_TRUE(SpinButton()->isTouchEnabled());

  // A burst of results while turning plays only the first; position 0 or beyond 8 plays nothing.
  sink().ClearSent();
  for (int pos : {0, -2, 9}) {
    Result(pos);
    EXPECT_FALSE(model().IsActTurning()) << pos;
  }
  // Longer than a whole turn, so a turn started by one of the bad positions would have sent its
  // claim by now.
  Pass(6);
  EXPECT_TRUE(Sent().empty());
  SpinFrom(0, 2);
  // These two arrive during the turn to position 2. Neither redirects the pointer nor waits for
  // its own turn: it rests at 45 × (2 - 1) = 45 and one claim goes out.
  Result(5);
  Result(7);
  Pass(5.5);
  EXPECT_FLOAT_EQ(Rest(Rotation()), 45) << "the first result's position";
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(Wheel, AResultLeftUnplayedAtTheReleaseIsClaimedAtOnce) {
  Full(State{});
  OpenWheel();
  // A spin begun before the close runs on and claims before the release.
  Result(4);
  Pass(1);
  CloseWheel();
  sink().ClearSent();
  // The 1 s before the close and these 4.2 s complete the turn, while the release is still some
  // 0.8 s away. The further 2 s below go past it.
  Pass(4.2);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{2, 1}}));
  Full(Claimed());
  Pass(2);
  EXPECT_FALSE(view().IsLoaded()) << "released 5 s after the close";

  // A result that arrives while the window is closed waits, and is claimed when the window goes.
  OpenWheel();
  CloseWheel();
  // Cleared after opening and closing, as the opening sends its own state request {0, 0}, which is
  // not under test here.
  sink().ClearSent();
  Result(6);
  EXPECT_FALSE(model().IsActTurning()) << "nothing plays while closed";
  // No turn has played, so the claim within these 5.5 s comes from the release, with the default
  // count of 1.
  Pass(5.5);
  EXPECT_FALSE(view().IsLoaded());
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{2, 1}})) << "claimed without the turn";
  Full(State{});
  EXPECT_FALSE(model().IsActTurning());

  // A waiting result that cannot play (position 0) claims nothing.
  OpenWheel();
  CloseWheel();
  sink().ClearSent();
  Result(0);
  Pass(5.5);
  EXPECT_TRUE(Sent().empty());

  // Reopened before the release, the waiting result plays with the redraw of the opening's reply.
  OpenWheel();
  CloseWheel();
  Result(2);
  // Cleared before the reopening this time, so that the state request is part of the expected list
  // and its order before the claim is checked.
  sink().ClearSent();
  OpenWheel();
  Full(State{});
  EXPECT_TRUE(model().IsActTurning());
  Pass(5.5);
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{0, 0}, {2, 1}}));
}

// ---------------------------------------------------------------------------------- gifts

TEST_F(Wheel, GiftsAreClaimedFromTheirThresholdAndAClaimedOneIsMarked) {
  State s;
  s.total = 10;
  s.gifts = {{1}, {0}, {0}, {0}};
  Full(s);
  OpenWheel();
  // The total of 10 meets the second threshold exactly, and reaching it is enough. Gifts 3 and 4
  // stay enabled without being due, so that a tap can explain why; just the claimed gift is
  // disabled.
  struct Case {
    int index;
    bool enabled, highlight, mark;
  } cases[] = {{1, false, false, true}, {2, true, true, false}, {3, true, false, false}, {4, true, false, false}};
  for (const Case& c : cases) {
    MilitaryRewardRender* gift = Gift(c.index);
    ASSERT_NE(gift, nullptr) << c.index;
    auto* button = dynamic_cast<Widget*>(gift->claim_button());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isEnabled(), c.enabled) << c.index;
    EXPECT_EQ(XUI::HasButtonEffect(button), c.highlight) << c.index;
    if (c.highlight) {
      EXPECT_FLOAT_EQ(button->getChildByName("__xui_button_effect")->getScaleX(), MilitaryRewardRender::kHighlightScale);
    }
    EXPECT_EQ(gift->claimed_mark()->isVisible(), c.mark) << c.index;
  }
  EXPECT_EQ(dynamic_cast<Label*>(Gift(2)->node_t_list.at("lbl_gift_count").get())->getString(),
            Language::Instance->Format("MilitaryTurntable", "GiftCount", 10));
  EXPECT_EQ(Gift(2)->item_cell()->GetCellItem().item_id, kAmpStone);

  sink().ClearSent();
  TapNode(Gift(3)->claim_button());
  RunFrames(1);
  EXPECT_EQ(Hints("GiftTips"), 1u);
  EXPECT_TRUE(Sent().empty());
  TapNode(Gift(2)->claim_button());
  RunFrames(1);
  // Type 3 is the gift claim, and its parameter is the gift's number counted from 1, not its
  // threshold or grid index.
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{3, 2}}));
  EXPECT_TRUE(dynamic_cast<Widget*>(Gift(2)->claim_button())->isEnabled()) << "unchanged until the next state";
  s.gifts[1].nFlag = 1;
  Full(s);
  EXPECT_TRUE(Gift(2)->claimed_mark()->isVisible());
  EXPECT_FALSE(XUI::HasButtonEffect(Gift(2)->claim_button()));

  // A table of three gifts: the fourth cell has none and its button does nothing.
  BattleTurntableTable three = WheelTable();
  three.drawAwards.pop_back();
  // The config is swapped whole, as the pointer is to a const table, and the state sent afterwards
  // makes the model join against the new rows.
  BattleTurntableConfig = std::make_shared<const BattleTurntableTable>(three);
  s.gifts = {{0}, {0}, {0}};
  // A total of 40 would satisfy the removed fourth gift, so the missing row alone keeps the button
  // silent.
  s.total = 40;
  Full(s);
  EXPECT_EQ(Gift(4)->GetGift(), nullptr);
  sink().ClearSent();
  TapNode(Gift(4)->claim_button());
  RunFrames(1);
  EXPECT_TRUE(Sent().empty());
}

// ---------------------------------------------------------------------------------- tasks

TEST_F(Wheel, TaskTextsAreFormattedByTheirPositions) {
  Full(State{});
  OpenWheel();
  const std::vector<std::string> texts = Language::Instance->List("MilitaryTurntable", "TaskList");
  // A row has a render while it is in view: the list is scrolled to it first.
  auto row = [&](int position) {
    view().GetTaskList()->JumpToIndex(position);
    view().GetTaskList()->Refresh();
    return Task(position);
  };
  auto desc = [&](int position) { return RichTextOf(row(position)->desc()); };
  auto result = [&](int position) { return RichTextOf(row(position)->result()); };
  // The number of arguments depends on the position: one target for tasks 1 and 3, none for task
  // 2, and target, progress, target for tasks 6 and 7.
  EXPECT_EQ(desc(1), FormatText(texts[0], 3));
  EXPECT_EQ(desc(2), texts[1]) << "shown as written";
  EXPECT_EQ(desc(3), FormatText(texts[2], 9));
  EXPECT_EQ(desc(6), FormatText(texts[5], 100, 60, 100));
  EXPECT_EQ(desc(7), FormatText(texts[6], 21, 1, 21));
  // Done tasks, a reward's item, a reward without config (the stand-in), a kind, no reward.
  auto reward = [](int item, int count) {
    std::string plain;
    for (const auto& run : RichTextUtil::Parse(Language::Instance->Format("MilitaryTurntable", "ConsumeItem", item, count), kWhite3B))
      plain += run.text;
    return plain;
  };
  const std::string finish = [] {
    std::string plain;
    for (const auto& run : RichTextUtil::Parse(Language::Instance->Text("MilitaryTurntable", "Finish"), kWhite3B)) plain += run.text;
    return plain;
  }();
  EXPECT_EQ(result(1), finish);
  EXPECT_EQ(result(2), finish);
  EXPECT_EQ(result(3), reward(kStone, 3));
  EXPECT_EQ(military_turntable::TaskResult(model().GetSortMilitaryTaskList()[1]), Language::Instance->Text("MilitaryTurntable", "Finish"));
  // A copy of the second task set to not done, because a done task shows the finish text and would
  // hide how its reward without config is written. The count stays at 2.
  MilitaryTurntableTaskRow no_config = model().GetSortMilitaryTaskList()[1];
  no_config.nStatus = 0;
  EXPECT_EQ(military_turntable::TaskResult(no_config),
            Language::Instance->Format("MilitaryTurntable", "ConsumeItem", military_turntable::kStandInItem, 2));
  EXPECT_EQ(military_turntable::TaskResult(model().GetSortMilitaryTaskList()[3]),
            Language::Instance->Format("MilitaryTurntable", "ConsumeItem", *ItemData::GetVirtualItemId(kCoinType), 5000));
  EXPECT_EQ(result(5), "") << "no reward, no result text";

  // A progress above its target shows the target three times; placeholders that do not match
  // their arguments stay unfilled.
  State s;
  // Shown as 100 of 100 instead of 250 of 100. The model test reads progress back as sent, but
  // there it is compared before display.
  s.tasks[5].nCurFinish = 250;
  Full(s);
  EXPECT_EQ(desc(6), FormatText(texts[5], 100, 100, 100));
  // The rows are edited in the model and redrawn by Flush, since a new state would join the
  // shipped texts again. The first task passes a single number, so its other two placeholders
  // remain; the second passes none.
  model().tSortMilitaryTaskList[0].sDesc = "登录%d次（%d/%d）";
  model().tSortMilitaryTaskList[1].sDesc = "参与%d次";
  view().Flush(0, "all");
  RunFrames(2);
  EXPECT_EQ(desc(1), "登录3次（%d/%d）");
  EXPECT_EQ(desc(2), "参与%d次");
  EXPECT_TRUE(LogHas("FormatText"));
}

// ---------------------------------------------------------------------------------- cells

TEST_F(Wheel, TheWheelCellsShowTheRewardsThePlayerSeesByPosition) {
  Full(State{});
  OpenWheel();
  // Absent count and prob read as 0 at position 3. The coin row shows a virtual item, and the
  // unknown kind at position 4 falls back to kStandInItem while keeping its own count and prob.
  struct Case {
    int pos;
    int item;
    int64_t count;
    int64_t prob;
  } cases[] = {{1, kStone, 5, 10},
               {2, *ItemData::GetVirtualItemId(kCoinType), 2000, 20},
               {3, kAmpStone, 0, 0},
               {4, military_turntable::kStandInItem, 1, 5},
               {5, kMatA, 2, 5},
               {6, kMatC, 1, 5},
               {7, kEssence, 1, 5},
               {8, kStone, 1, 30}};
  for (const Case& c : cases) {
    BaseCell* cell = view().GetWheelCell(c.pos);
    ASSERT_NE(cell, nullptr) << c.pos;
    EXPECT_EQ(cell->GetCellItem().item_id, c.item) << c.pos;
    EXPECT_EQ(cell->GetCellItem().num, c.count) << c.pos;
    EXPECT_EQ(cell->GetCellItem().is_bind, 0) << c.pos;
    EXPECT_EQ(cell->GetData()["prob"].AsInt(), c.prob) << c.pos;
    // Position i stands 45 (i - 1) degrees clockwise from the pointer's rest (straight up).
    const Vec2 p = cell->GetView()->getPosition() + Vec2(40, 40) - view().GetPointer()->getPosition();
    // With x given first, atan2 measures clockwise from straight up. Cells on the left come out
    // negative, so 360 is added before the remainder: position 8 gives -45, which becomes 315.
    const double angle = std::fmod(std::atan2(p.x, p.y) * 180 / 3.14159265358979 + 360, 360);
    EXPECT_NEAR(angle, 45.0 * (c.pos - 1), 1.0) << c.pos;
  }
  EXPECT_EQ(view().GetWheelCell(9), nullptr);
  EXPECT_EQ(LabelText("lbl_turntable_left"), Language::Instance->Format("MilitaryTurntable", "TurnTableLeft", 8));
  EXPECT_EQ(LabelText("lbl_total_times"), Language::Instance->Format("MilitaryTurntable", "TotalTimes", 12));
  EXPECT_EQ(LabelText("lbl_military_points"), Language::Instance->Format("MilitaryTurntable", "MilitaryPoints", 500));
  EXPECT_EQ(LabelText("lbl_source_title"), Language::Instance->Text("MilitaryTurntable", "SourceTitle"));
}

// ---------------------------------------------------------------------------------- arena

TEST_F(Wheel, TheArenaCountsTheWheelAfterEveryMessageAndItsPageOpensTheWheel) {
  ViewManager::Instance->Open(ViewName::CrossKingBattle);
  ASSERT_TRUE(RunUntil([&] { return king().GetView()->IsLoadedIndex(TabIndex::cross_king_battle_match) && king().GetView()->GetTabbar(); }));
  CrossKingBattleView& arena = *king().GetView();
  // Reads the tab's mark anew on each call, so it reflects the message just injected.
  auto dot = [&] { return arena.GetTabbar()->GetRemindByIndex(TabIndex::cross_military_rank); };
  EXPECT_EQ(CrossKingBattleData::GetCrossKingMilitaryNum(), 0) << "no wheel state yet";
  State due;
  // Gift 2 is due here too, with a total of 12 against 10, yet the count is 1: it tells whether
  // something waits and does not add the reasons up.
  Full(due);  // 8 spins left, 500 points
  EXPECT_EQ(CrossKingBattleData::GetCrossKingMilitaryNum(), 1);
  EXPECT_TRUE(dot());
  State spent;
  spent.turn_times = kDaily;
  spent.total = 4;  // gift 2 (at 10) not reached
  Full(spent);
  EXPECT_EQ(CrossKingBattleData::GetCrossKingMilitaryNum(), 0);
  EXPECT_FALSE(dot());
  // Spins are still used up, so the gift alone now raises the count.
  spent.total = 10;
  Full(spent);
  EXPECT_EQ(CrossKingBattleData::GetCrossKingMilitaryNum(), 1) << "gift 2 reached";
  EXPECT_TRUE(dot());

  // The military-rank page's second button opens the wheel, which asks for its state.
  TapNode(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_military_rank); }));
  // Leaves out what the arena has sent so far, so the single request expected below is the one
  // from opening the wheel.
  sink().ClearSent();
  TapNode(arena.GetWidget("btn_open_turntable"));
  ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoaded(); }));
  EXPECT_EQ(Sent(), (std::vector<std::pair<int, int>>{{0, 0}}));
}

}  // namespace

// The trial entry window, the Yuanshu ranking and the dungeon result dialogs on a headless stage:
// the trial list and its remembered place, the rule line's colours, the rewards' order and the
// button placement; the ranking rows' labels; the reward choice's free, paid and timed choices;
// the challenge and tower-defence results with and without a record.
#include "fuben_stage_host.h"

#include "config/server/fuben_activity_tables.h"
#include "game/common/alert.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/view/view_manager.h"

namespace {

using namespace fuben_stage;

// Each window test runs on a FubenStage fixture whose controller, `fuben_`, owns the dialogs.
// Tables and role values are set first, then a window is opened through ViewManager or the
// controller. Frames are pumped with RunUntil until its lists or widgets exist. After that the
// test reads widgets directly and looks in `sink()` for the requests that clicks and timers
// produced. List places passed to GetItemAt and SelectIndex count from 1, while GetDataList is
// indexed from 0.
constexpr int kRide = 71, kGuard = 72;

// A null node fails both casts and gives an empty string, so a missing widget shows up as a text
// mismatch instead of a crash. Rich text is joined from its parsed elements, so colour markup does
// not appear in the result.
std::string TextOf(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(node)) out = label->getString();
  return out;
}

// Dungeon 71 needs level 50 and dungeon 72 level 55. The constructor's level 52 lies between them,
// and each test sets its own level before opening: 60 lists both dungeons, 10 lists neither.
class TrialWindow : public FubenStage {
 protected:
  TrialWindow()
      : guard_(GuardFubenCfg, GuardFubenTable{kGuard, 2, {{10, 0, 30}}}),
        ride_(RideEquipFbConfig, RideEquipFbTable{kRide}) {
    // The cost of dungeon 72 has no count on purpose: the rule line test expects it to read as
    // 0/0. The three awards of dungeon 71 have consecutive ids so that their order can be checked
    // by arithmetic.
    FuBen = std::make_shared<const FuBenTable>(FubenRows(R"({
      "71": {"sceneID": 20, "minLevel": 50, "enterCfg": {"freeTimes": 2, "consumes": [{"type": 0, "id": 1080, "count": 2}]},
             "passCfg": {"awards": [{"type": 0, "id": 46001, "count": 1}, {"type": 0, "id": 46002, "count": 1},
                                    {"type": 0, "id": 46003, "count": 1}]}},
      "72": {"sceneID": 21, "minLevel": 55, "enterCfg": {"freeTimes": 1, "consumes": [{"type": 0, "id": 1081}]},
             "passCfg": {"awards": [{"type": 0, "id": 46004, "count": 1}]}}})"));
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 52);
  }
  TrialFbView& view() { return *fuben_->trial_fb_view; }
  void Show() {
    ViewManager::Instance->Open(ViewName::TrialFbView);
    // This waits for at least one row, so Show cannot be used where the list is expected to be
    // empty. A failed ASSERT here leaves only this helper, not the calling test.
    ASSERT_TRUE(RunUntil([&] { return view().GetList() && view().GetList()->GetCount() > 0; }, 5));
    RunFrames(2);
  }
  ScopedTable<TableGlobal<GuardFubenTable>, GuardFubenTable> guard_;
  ScopedTable<TableGlobal<RideEquipFbTable>, RideEquipFbTable> ride_;
};

TEST_F(TrialWindow, TheListAndTheRememberedPlace) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  Show();
  ASSERT_EQ(view().GetList()->GetCount(), 2);
  EXPECT_EQ(view().GetList()->GetDataList()[0].AsObject<TrialFbRow>()->fuben_id, kRide) << "mount equipment first";
  EXPECT_EQ(view().GetFuBenId(), kRide) << "the first opening selects row 1";
  // Place 2 is the guard dungeon, the second of the two rows. This selection is what the later
  // opening must restore.
  view().GetList()->SelectIndex(2);
  RunFrames(2);
  EXPECT_EQ(view().GetFuBenId(), kGuard);
  view().Close();
  RunFrames(2);
  Show();
  EXPECT_EQ(view().GetFuBenId(), kGuard) << "a later opening selects the last selected row";
  EXPECT_EQ(view().GetList()->GetSelectIndex(), 2);

  view().Close();
  // The window is closed here with place 2 remembered, so a place of 1 can only come from this
  // call.
  view().SetFuBenId(kRide);
  EXPECT_EQ(view().GetRememberedPlace(), 1) << "SetFuBenId moves the place without opening";
  EXPECT_FALSE(view().IsOpen());
  // The remembered place was just moved to 1, so ending on the guard dungeon proves that the
  // argument took effect. It must also survive the Open call inside Show.
  fuben_->OpenTrialFBView(kGuard);
  Show();
  EXPECT_EQ(view().GetFuBenId(), kGuard);
}

TEST_F(TrialWindow, RuleLinesCountsRewardsAndButtons) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  data().SetGuardFuBenInfo(SCGuardFuBenInfo{0, 2});
  Show();
  // The ride dungeon: level, item name and 0 of the 2 items needed.
  const std::string ride = view().RuleLine(kRide);
  // The number shown is the dungeon's minimum level, 50, not the role's 60. It is green because 60
  // reaches it.
  EXPECT_NE(ride.find("{wordcolor;00ff00;50}"), std::string::npos) << ride;
  EXPECT_NE(ride.find("{wordcolor;ff2828;0/2}"), std::string::npos) << ride;
  // Its row: the entries left in green, 0 in red.
  auto* row = view().GetList()->GetItemAt(1);
  ASSERT_NE(row, nullptr);
  // The rewards A, B, C in their order.
  ListView* rewards = view().GetRewards();
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->GetCount(), 3);
  // The ids must rise with the place: k = 0 gives 46001 and k = 2 gives 46003. A reordered list
  // fails at the first wrong place.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(rewards->GetDataList()[static_cast<size_t>(k)].AsObject<FubenAwardItem>()->item_id, 46001 + k);
  // The enter button alone, in the middle between the two layout places.
  EXPECT_FALSE(view().GetWidget("btn_into1")->isVisible());
  // With btn_into1 hidden, the other button moves to the midpoint of 90 and 290: 290 - 200 / 2 =
  // 190.
  EXPECT_FLOAT_EQ(view().GetWidget("btn_into2")->getPositionX(), 290.f - (290.f - 90.f) / 2);

  view().GetList()->SelectIndex(2);
  RunFrames(2);
  EXPECT_TRUE(view().GetWidget("btn_into1")->isVisible());
  // Selecting the guard dungeon must undo the centring, because both buttons are now visible and
  // would otherwise stand too close together.
  EXPECT_FLOAT_EQ(view().GetWidget("btn_into2")->getPositionX(), 290.f);
  struct Case {
    int left;
    const char* buy;
  };
  // The count is green only when the first number reaches the second: 2/2 is green, 1/2 is red.
  // RuleLine is called directly after each data change, so no frames need to run in between.
  for (const Case& k : {Case{2, "{wordcolor;00ff00;2/2}"}, Case{1, "{wordcolor;ff2828;1/2}"}}) {
    data().SetGuardFuBenInfo(SCGuardFuBenInfo{0, k.left});
    EXPECT_NE(view().RuleLine(kGuard).find(k.buy), std::string::npos) << view().RuleLine(kGuard);
  }
  // A cost without a count: the last entry's item with none needed.
  EXPECT_NE(view().RuleLine(kGuard).find("{wordcolor;00ff00;0/0}"), std::string::npos);

  // Buy asks with the price, then sends; enter sends the dungeon at once.
  dynamic_cast<Widget*>(view().GetWidget("btn_into1"))->simulateClick();
  RunFrames(2);
  ASSERT_NE(view().GetAlert(), nullptr);
  EXPECT_TRUE(view().GetAlert()->IsOpen());
  // The click on btn_into1 may only open the alert. A purchase request at this point would mean it
  // was sent without confirmation.
  EXPECT_TRUE(sink().Sent<CSGuardFuBenBuyCount>().empty());
  dynamic_cast<Widget*>(view().GetWidget("btn_into2"))->simulateClick();
  RunFrames(2);
  // Exactly one request shows that entering needs no confirmation and that the earlier buy click
  // did not send an entry as well.
  ASSERT_EQ(sink().Sent<CSGEnterFubenReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSGEnterFubenReq>()[0].fuben_id, kGuard);
}

TEST_F(TrialWindow, TheRowCountTurnsRedAtZero) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  // The count is written before each Show, and the window is closed at the end of each pass, so
  // both values go through a new opening.
  for (auto [left, text] : {std::pair{0, "剩余次数：0"}, std::pair{1, "剩余次数：1"}}) {
    data().ride_enter_time = left;
    Show();
    BaseRender* row = view().GetList()->GetItemAt(1);
    ASSERT_NE(row, nullptr);
    Node* info = nullptr;
    for (const auto& c : row->GetView()->getChildren())
      if (c->getName() == "rich_fb_info") info = c.get();
    EXPECT_EQ(TextOf(info), text);
    view().Close();
    RunFrames(2);
  }
  // The row text above has already lost its markup, so the colours are checked on the string
  // CountText builds: red for 0, green for 1.
  EXPECT_EQ(TrialFbView::CountText(0), "{wordcolor;ff2828;0}");
  EXPECT_EQ(TrialFbView::CountText(1), "{wordcolor;00ff00;1}");
}

TEST_F(TrialWindow, AnEmptyListSelectsNothingAndItsButtonsDoNothing) {
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  ViewManager::Instance->Open(ViewName::TrialFbView);
  // Only the list itself is awaited, since no row will ever come: level 10 is below both minimums.
  ASSERT_TRUE(RunUntil([&] { return view().GetList() != nullptr; }, 5));
  RunFrames(2);
  EXPECT_EQ(view().GetList()->GetCount(), 0);
  EXPECT_EQ(view().GetFuBenId(), 0);
  // The handlers are called directly, with the selected dungeon id at 0. Neither may send a
  // request or create an alert.
  view().OnClickEnter();
  view().OnClickBuy();
  RunFrames(2);
  EXPECT_TRUE(sink().Sent<CSGEnterFubenReq>().empty());
  EXPECT_EQ(view().GetAlert(), nullptr);
}

// ---- the Yuanshu ranking

TEST(YuanshuRankText, RangesSinglePlacesAndTheLastRow) {
  // The last argument marks the last row. Equal bounds give the single number whatever that flag
  // is; differing bounds give "4-10" on an ordinary row and an empty string on the last one.
  EXPECT_EQ(YuanshuBattleRank::RankText({4, 10, {}}, false), "4-10");
  EXPECT_EQ(YuanshuBattleRank::RankText({1, 1, {}}, false), "1");
  EXPECT_EQ(YuanshuBattleRank::RankText({11, 9999, {}}, true), "");
  EXPECT_EQ(YuanshuBattleRank::RankText({11, 11, {}}, true), "11") << "a single place shows even on the last row";
}

using YuanshuRank = FubenStage;

TEST_F(YuanshuRank, RowsAndTheOwnRank) {
  ScopedTable table(ElementBattleConfig, ElementBattleTable{{{1, 1, {}}, {4, 10, {}}, {11, 9999, {}}}});
  data().ys_battle_info = LooseMap{{"my_rank", LooseValue(7)}};
  fuben_->ShowYanshuRank();
  YuanshuBattleRank& v = *fuben_->yuanshuBattleRank;
  // The third row is awaited because the loop below dereferences all three.
  ASSERT_TRUE(RunUntil([&] { return v.GetList() && v.GetList()->GetItemAt(3) != nullptr; }, 5));
  RunFrames(2);
  EXPECT_EQ(TextOf(v.GetWidget("Label_my_rank")), "7");
  std::vector<std::string> labels;
  for (int i = 1; i <= 3; ++i)
    for (const auto& c : v.GetList()->GetItemAt(i)->GetView()->getChildren())
      if (c->getName() == "lbl_rank") labels.push_back(TextOf(c.get()));
  // The last row, 11 to 9999, has no rank text of its own and shows a fixed label in its place.
  EXPECT_EQ(labels, (std::vector<std::string>{"1", "4-10", "参与奖"}));
}

// ---- the reward choice

class RewardChoice : public FubenStage {
 protected:
  // The three rows cover the price cases: a price of 0, a price of 50 and an empty price list.
  // Their request indices 1, 2 and 3 match their places, so a sent index tells which row was
  // chosen.
  RewardChoice() {
    ElementFubenTable t;
    ElementEnterRow row;
    row.awardInfo = {ElementRewardRow{{{0, 46001, 1}}, {{10, 0, 0}}, 1}, ElementRewardRow{{{0, 46001, 2}}, {{10, 0, 50}}, 2},
                     ElementRewardRow{{{0, 46001, 3}}, {}, 3}};
    t.enterInfo = {row};
    ElementFubenConfig = std::make_shared<const ElementFubenTable>(t);
    data().SetHuaShenFubenIndex(1);
  }
  // The table is a global, so it is cleared here to keep it from reaching the tests that follow.
  ~RewardChoice() override { ElementFubenConfig.reset(); }
  SpecialRewardDialogView& dialog() { return *fuben_->special_reward_dialog_view; }
  // Returns null until the list exists, which lets OpenDialog poll it from the first frame.
  BaseRender* Row(int place) { return dialog().GetList() ? dialog().GetList()->GetItemAt(place) : nullptr; }
  void OpenDialog() {
    ViewManager::Instance->Open(ViewName::SpecialRewardDialogView);
    ASSERT_TRUE(RunUntil([&] { return Row(3) != nullptr; }, 5));
    RunFrames(2);
  }
  // The row is dereferenced without a check, so OpenDialog must have succeeded first.
  void Tap(int place) {
    for (const auto& c : Row(place)->GetView()->getChildren())
      if (c->getName() == "btn_get_reward") dynamic_cast<Widget*>(c.get())->simulateClick();
    RunFrames(2);
  }
  // Collects the indices in sending order over the whole test, not since the last opening, so
  // expectations after a second opening include the first choice.
  std::vector<int> Sent() {
    std::vector<int> out;
    for (const CSFubenResultReq& r : sink().Sent<CSFubenResultReq>()) out.push_back(r.nIndex);
    return out;
  }
};

TEST_F(RewardChoice, TheFreeRowSendsAtOnceAndAPaidRowAfterItsConfirmation) {
  OpenDialog();
  Tap(1);
  EXPECT_EQ(Sent(), std::vector<int>{1});
  EXPECT_FALSE(dialog().IsOpen());

  // A row without a price counts as free, after its confirmation.
  OpenDialog();
  Tap(3);
  // The one entry is still the free choice from the first opening.
  EXPECT_TRUE(Sent().size() == 1u) << "nothing before OK";
  Alert* confirm = dialog().GetRowAlert(3);
  ASSERT_NE(confirm, nullptr);
  EXPECT_TRUE(confirm->IsOpen());
  // The alert can be open before its widgets are loaded, so the button is awaited before it is
  // clicked.
  ASSERT_TRUE(RunUntil([&] { return confirm->GetWidget("btn_alert_ok") != nullptr; }, 5));
  dynamic_cast<Widget*>(confirm->GetWidget("btn_alert_ok"))->simulateClick();
  RunFrames(2);
  EXPECT_EQ(Sent(), (std::vector<int>{1, 3}));
  EXPECT_FALSE(dialog().IsOpen());
}

TEST_F(RewardChoice, TooLittleGoldShowsTheTipAndKeepsTheDialog) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 49);
  OpenDialog();
  // Row 2 costs 50. With 49 gold the request is refused and the dialog stays; with exactly 50 it
  // goes out, so the limit is inclusive.
  SpecialRewardDialogView::Request(2, 50);
  RunFrames(2);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(dialog().IsOpen());
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 50);
  SpecialRewardDialogView::Request(2, 50);
  RunFrames(2);
  EXPECT_EQ(Sent(), std::vector<int>{2});
}

TEST_F(RewardChoice, NoChoiceSendsTheFreeOneOnceAfterThirtySecondsEachOpening) {
  OpenDialog();
  // Stops half a second before the limit; the next step carries the time to 30.5 and past it.
  Advance(29.5);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(dialog().IsOpen());
  Advance(1.0);
  EXPECT_EQ(Sent(), std::vector<int>{1});
  EXPECT_FALSE(dialog().IsOpen());
  Advance(5.0);
  EXPECT_EQ(Sent().size(), 1u) << "once";

  OpenDialog();
  Advance(20.0);
  dialog().Close();
  RunFrames(2);
  OpenDialog();
  EXPECT_EQ(dialog().GetSecondsLeft(), SpecialRewardDialogView::kChoiceSeconds) << "each opening gives 30 s";
  // 20 seconds before closing plus 25 now make 45, so a timer left over from the earlier opening
  // would have sent a second request. The new one still has about 5 seconds to go.
  Advance(25.0);
  EXPECT_EQ(Sent().size(), 1u);
}

// ---- the challenge and tower-defence results

using ResultWindows = FubenStage;

TEST_F(ResultWindows, TheChallengeResultByRecord) {
  struct Case {
    const char* what;
    std::optional<StrengthResultRecord> record;
    bool success;
    const char* level;
    bool cell;
  };
  // The cases share one view, so their order matters: the failure after a success proves that the
  // titles switch back, and the last case relies on the earlier record having been cleared.
  const Case cases[] = {
      {"all cleared", StrengthResultRecord{STRENFTH_FB_STATE::ALL_SUCCESS, 5, 46001, 3, 1}, true, "5关", true},
      {"one level", StrengthResultRecord{STRENFTH_FB_STATE::ONE_SUCCESS, 2, 46001, 1, 1}, false, "2关", true},
      {"an award of 0", StrengthResultRecord{STRENFTH_FB_STATE::ALL_SUCCESS, 5, 46001, 0, 1}, true, "5关", false},
      {"no record", std::nullopt, false, "0关", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Without a record nothing is set, and the view must fall back to failure, level 0 and a
    // hidden cell.
    if (k.record) fuben_->SetStrengthViewData(*k.record);
    fuben_->OpenStrengthRV();
    StrengthResultView& v = *fuben_->strength_result_view;
    ASSERT_TRUE(RunUntil([&] { return v.GetWidget("lbl_level_num") != nullptr; }, 5));
    RunFrames(2);
    EXPECT_EQ(v.GetWidget("layout_strength_success_title")->isVisible(), k.success);
    EXPECT_EQ(v.GetWidget("layout_strength_fail_title")->isVisible(), !k.success);
    EXPECT_EQ(TextOf(v.GetWidget("lbl_level_num")), k.level);
    ASSERT_NE(v.GetAwardCell(), nullptr);
    EXPECT_EQ(v.GetAwardCell()->GetView()->isVisible(), k.cell);
    dynamic_cast<Widget*>(v.GetWidget("layout_btn_ok"))->simulateClick();
    RunFrames(2);
    EXPECT_FALSE(v.IsOpen());
    EXPECT_FALSE(v.GetData().has_value()) << "closing clears the record";
  }
}

TEST_F(ResultWindows, TheTowerDefenceBarsAndItsOk) {
  fuben_->OpenTfRV({1200, 300});
  TafangResultView& v = *fuben_->tafang_result_view;
  ASSERT_TRUE(RunUntil([&] { return v.GetGainedBar() && v.GetGainedBar()->GetText() == "1200"; }, 5));
  EXPECT_EQ(v.GetMissedBar()->GetText(), "300");
  dynamic_cast<Widget*>(v.GetWidget("layout_btn_ok"))->simulateClick();
  RunFrames(2);
  EXPECT_FALSE(v.IsOpen());
  EXPECT_FALSE(v.GetData().has_value());
  // Without a record the bars stay empty.
  v.Release();
  // Opened directly instead of through OpenTfRV, so no record is passed. The bars must then have
  // no text at all, not a 0.
  v.Open();
  ASSERT_TRUE(RunUntil([&] { return v.GetGainedBar() != nullptr; }, 5));
  RunFrames(2);
  EXPECT_EQ(v.GetGainedBar()->GetText(), "");
  EXPECT_EQ(v.GetMissedBar()->GetText(), "");
}

}  // namespace

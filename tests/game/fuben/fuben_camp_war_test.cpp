// The camp war's long panel and faction bar, the summon view and the sky-city panel on a headless
// stage: the panel's buttons, template, countdown texts, clicks and once-per-layout fill; the bar's
// countdowns by kind and its tick coming back; the companion count and call; the sky-city time.
#include "fuben_stage_host.h"

#include "game/common/alert.h"
#include "game/fuben/fuben_view/common_left_view.h"
#include "game/mars/mars_data.h"
#include "game/ranking_list/common_rank2.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_scenes_msg.h"
#include "protocol/mars_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Reads either kind of text widget and gives "" for null or any other node. Rich text comes back
// without its markup, so a line written as {wordcolor;FFFFFF;...} compares as its bare words.
std::string TextOf(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  if (auto* label = dynamic_cast<Label*>(node)) out = label->getString();
  return out;
}

// Stands in as the global walk operator for as long as it lives and clears the pointer when it
// goes. Make it before the click that should walk, and keep only one alive at a time.
struct WalkRecorder : GuajiOperate {
  WalkRecorder() { Instance = this; }
  ~WalkRecorder() override { Instance = nullptr; }
  void SetGuajiType(GuajiType) override {}
  void MoveToPos(int scene_id, int x, int y, int, int) override { walks.push_back({scene_id, x, y}); }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<std::array<int, 3>> walks;
};

// row_ is the editable draft of the camp war's configuration. A test changes row_, calls Install
// to publish it and then Show to send a record; a change without Install never reaches the panel.
class CampWarPanel : public FubenStage {
 protected:
  CampWarPanel() {
    row_.descrite = "阵营%s积分%s";
    row_.paramList = {"a", "b"};
    row_.btnName = {"寻路", "排行"};
    row_.isShowRemainTime = true;
    row_.awards = {PanelAwardRow{0, 401, 1}, PanelAwardRow{0, 402, 2}};
    Install();
    GoTo(kCampWarScene);
  }
  // MoveCache is static, so it is reset here to keep one test's pending move from reaching the
  // next.
  ~CampWarPanel() override { MoveCache::Reset(); }
  // Publishes a new table holding a copy of row_ rather than altering the current one. The
  // guild-boss row is there for the faction bar's guild demon test, which opens that view type
  // with the same fixture.
  void Install() {
    CommonLeftViewConfigTable t = PanelTable();
    std::map<int32_t, CommonLeftViewRow> rows;
    rows[ViewType::CampWar] = row_;
    rows[ViewType::GuildBoss1] = {"", {}, {FubenCtrl::kAnyScene}};
    t.ViewConfig = KeyedRows<int32_t, CommonLeftViewRow>(rows);
    CommonLeftViewConfig = std::make_shared<const CommonLeftViewConfigTable>(std::move(t));
  }
  CommonLongLeftView& panel() { return *fuben_->common_long_left_view; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  bool Shown(const char* name) { return W(name) && W(name)->isVisible(); }
  void Show(LooseList params = {}, LooseList other = {90, 0, 0}, LooseList add_img = {}) {
    MsgCommonLeftViewInfo info;
    info.viewType = ViewType::CampWar;
    info.openState = CommonLeftViewStatusTable{}.openView;
    info.params = std::move(params);
    info.otherParam = std::move(other);
    info.addImg = std::move(add_img);
    info.remainTime = 120;
    sink().Inject(SCCommonLeftViewInfo{info});
    ASSERT_TRUE(RunUntil([&] { return panel().GetShownViewType() == ViewType::CampWar; }, 5));
    // On a second Show the panel already reports the camp war type, so the wait above no longer
    // proves anything. These two frames are what carry the new record into the widgets.
    RunFrames(2);
  }
  // The widget is used without a null check, so the panel must have been built by Show first.
  void Click(const char* name) {
    dynamic_cast<Widget*>(W(name))->simulateClick();
    RunFrames(2);
  }
  void PressOk(Alert* a) {
    // The alert can report itself open before its layout exists, so the button is awaited and not
    // assumed.
    ASSERT_TRUE(RunUntil([&] { return a->GetWidget("btn_alert_ok") != nullptr; }, 5));
    dynamic_cast<Widget*>(a->GetWidget("btn_alert_ok"))->simulateClick();
    RunFrames(2);
  }
  CommonLeftViewRow row_;
};

TEST_F(CampWarPanel, ButtonsFollowTheNumberOfNames) {
  struct Case {
    std::vector<std::string> names;
    bool one, pair;
  };
  // Only one or two names bring up buttons: one lights the single button, two light the pair, and
  // zero or three light none.
  for (const Case& k : {Case{{}, false, false}, Case{{"甲"}, true, false}, Case{{"甲", "乙"}, false, true},
                        Case{{"甲", "乙", "丙"}, false, false}}) {
    SCOPED_TRACE(k.names.size());
    row_.btnName = k.names;
    Install();
    Show();
    EXPECT_EQ(Shown("btn_1_1"), k.one);
    EXPECT_EQ(Shown("btn_2_1"), k.pair);
    EXPECT_EQ(Shown("btn_2_2"), k.pair);
  }
  // The loop ends with three names, so these titles are read from buttons that are hidden by now.
  EXPECT_EQ(dynamic_cast<Button*>(W("btn_2_1"))->getTitleText(), "甲");
  EXPECT_EQ(dynamic_cast<Button*>(W("btn_2_2"))->getTitleText(), "乙");
}

TEST_F(CampWarPanel, TheTemplateTakesUpToSevenParamsAndEscapesTexts) {
  // Braces mark up rich text, so a server string holding them must be escaped before it goes into
  // the template. The number 30 is turned into text on the way.
  Show({"{红}", 30});
  EXPECT_EQ(TextOf(W("rich_descride")), "阵营{红}积分30") << "a server text shows as text";
  // What counts is the eight configured parameter names: the record still brings only two values,
  // yet neither placeholder is filled.
  row_.paramList.assign(8, "p");
  Install();
  Show({1, 2});
  EXPECT_EQ(TextOf(W("rich_descride")), "阵营%s积分%s") << "eight values leave the template as written";
}

TEST_F(CampWarPanel, CountdownAndBossTimeTexts) {
  CommonLeftViewData record;
  record.otherParam = {90, 0, 0};
  // 60 seconds is still white and 59 is the first red value, so this pair pins the edge of the
  // colour change.
  EXPECT_EQ(CommonLongLeftView::RemainTimeText(60, record, kCampWarScene), "{wordcolor;FFFFFF;阵营切换：01:00}");
  EXPECT_EQ(CommonLongLeftView::RemainTimeText(59, record, kCampWarScene), "{wordcolor;ff3c3c;阵营切换：00:59}");
  record.otherParam = {90, 1, 0};
  EXPECT_EQ(CommonLongLeftView::RemainTimeText(59, record, kCampWarScene), "{wordcolor;ff3c3c;阵营再次切换：00:59}")
      << "the second-to-last entry 1 picks the second text";
  // Outside the camp war scene the wording is the general one, and only the time itself is
  // coloured.
  EXPECT_EQ(CommonLongLeftView::RemainTimeText(30, record, kHome), "剩余时间：{wordcolor;ff0000;00:30}");
  EXPECT_EQ(CommonLongLeftView::BossTimeText(0, 500), "BOSS刷新：{wordcolor;00ff00;已刷新}");
  // The arguments are the refresh time and the present: 590 - 500 = 90 seconds, shown as 01:30. A
  // refresh time of 0 above counts as already refreshed.
  EXPECT_EQ(CommonLongLeftView::BossTimeText(590, 500), "BOSS刷新：{wordcolor;ff3c3c;01:30}");

  Show({1, 2}, {90, 0, 0});
  EXPECT_TRUE(panel().IsCountdownRunning());
  // Show sends a remaining time of 120, so one second later the line reads 01:59.
  Advance(1.0);
  EXPECT_EQ(TextOf(W("rich_remain_time")), "阵营切换：01:59");
  EXPECT_EQ(TextOf(W("rich_boss_time")), "BOSS刷新：已刷新");
  // 121 seconds have now passed against the 120 sent, which puts the countdown beyond its end.
  Advance(120.0);
  EXPECT_FALSE(panel().IsCountdownRunning()) << "the countdown stops at 0";
}

TEST_F(CampWarPanel, AWalkNeverAsksEveryOtherActionActsAndAsks) {
  WalkRecorder walker;
  // Keys are button numbers from 1: entry 1 belongs to btn_2_1 and entry 2 to btn_2_2. The scene
  // -1 in the walk resolves to the scene the role is in, which the recorder shows as
  // kCampWarScene.
  row_.clickBtnClient = KeyedRows<int32_t, LooseRow>(std::map<int32_t, LooseRow>{
      {1, LooseRow{{"findPath", -1, 12, 34}, {}}}, {2, LooseRow{{"openView", "CommonRank"}, {}}}});
  Install();
  Show();
  Click("btn_2_1");
  ASSERT_EQ(walker.walks.size(), 1u);
  EXPECT_EQ(walker.walks[0], (std::array<int, 3>{kCampWarScene, 12, 34}));
  EXPECT_TRUE(!panel().GetAlert() || !panel().GetAlert()->IsOpen()) << "a walk asks nothing";

  Click("btn_2_2");
  // The click itself sends the ranking request, while the button message waits for OK. Both
  // effects come from the same click, so they are checked on either side of PressOk.
  EXPECT_EQ(sink().Sent<CSFactionBattleList>().size(), 1u) << "the ranking is asked first";
  ASSERT_NE(panel().GetAlert(), nullptr);
  EXPECT_TRUE(panel().GetAlert()->IsOpen());
  EXPECT_TRUE(sink().Sent<CSComLeftViewOnClkBtn>().empty()) << "nothing sent before OK";
  PressOk(panel().GetAlert());
  ASSERT_EQ(sink().Sent<CSComLeftViewOnClkBtn>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSComLeftViewOnClkBtn>()[0].viewType, ViewType::CampWar);
  // The index sent is the button's number counted from 1, the same number that keys
  // clickBtnClient.
  EXPECT_EQ(sink().Sent<CSComLeftViewOnClkBtn>()[0].btnIndex, 2);

  // A button without an entry goes straight to the confirmation.
  row_.clickBtnClient = {};
  Install();
  Show();
  Click("btn_2_1");
  EXPECT_TRUE(panel().GetAlert()->IsOpen());
}

TEST_F(CampWarPanel, TheBuildFoldsTheIconBarAndTheFirstFillRunsOncePerLayout) {
  std::vector<bool> fired;
  // Declared after the vector it writes to, so it is destroyed first and the handler cannot run on
  // a dead vector.
  ScopedEvent on = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::TARGET_HEAD_CHANGE, [&](bool v) { fired.push_back(v); }));
  row_.isHideTipsBtn = true;
  Install();
  Show({}, {90, 0, 0}, {"img_camp", 10, 20});
  EXPECT_EQ(fired, std::vector<bool>{true});
  EXPECT_FALSE(Shown("btn_tips"));
  ASSERT_NE(panel().GetAwardList(), nullptr);
  EXPECT_NE(panel().GetAwardList()->GetItemAt(2), nullptr) << "both award rows";

  // Everything set by the first fill is now changed at once: the tips flag is flipped and another
  // image is sent. None of it may show, because the layout is still the one built before.
  row_.isHideTipsBtn = false;
  Install();
  Show({}, {90, 0, 0}, {"img_other", 1, 2});
  size_t images = 0;
  // The comparison adds 1 for each child with this name, so a second image would make the total 2.
  for (const auto& child : W("layout_real_view")->getChildren()) images += child->getName() == "img_add";
  EXPECT_EQ(images, 1u) << "a later addImg adds nothing until the layout is built again";
  EXPECT_FALSE(Shown("btn_tips")) << "the tips button too is set once per layout";
  EXPECT_EQ(fired.size(), 1u);

  // A record of view type 0 leaves the panel as it was.
  data().SetCommonLeftViewData(std::make_shared<CommonLeftViewData>());
  // Called directly, so the view type can be checked at once without waiting for a frame.
  panel().OnFlushData();
  EXPECT_EQ(panel().GetShownViewType(), ViewType::CampWar);
}

// ---- the faction bar

using FactionBar = CampWarPanel;

// FactionBar is only another name for the CampWarPanel fixture, which gives these tests their own
// suite name with the same setup. The test follows one bar through running out, starting again on
// a new record and closing.
TEST_F(FactionBar, TheCampWarCountdownShowsClosesAndTicksAgain) {
  FubenFactionBattleView& bar = *fuben_->fuben_faction_battle_view;
  Show({}, {90, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return bar.GetWidget("txt_faction_battle_time") != nullptr; }, 5));
  EXPECT_EQ(bar.GetLocalZOrder(), -9999);
  // The extra half second keeps the reading away from the moment the shown second changes: 90 - 30
  // leaves 60, shown as 01:00.
  Advance(30.5);
  EXPECT_EQ(TextOf(bar.GetWidget("txt_faction_battle_time")), "01:00") << "90 that arrived 30 s ago";
  // That makes 91.5 seconds against 90. Running out stops the tick but must leave the bar open,
  // unlike the zero record at the end.
  Advance(61.0);
  EXPECT_FALSE(bar.IsTicking()) << "the countdown stopped at 0";
  EXPECT_TRUE(bar.IsOpen());
  // A later record keeps the bar open; its countdown runs instead of a frozen time.
  Show({}, {45, 0, 0});
  EXPECT_TRUE(bar.IsTicking());
  // 45 - 5 = 40, which shows that the tick restarted and counts from the new record, not the spent
  // one.
  Advance(5.5);
  EXPECT_EQ(TextOf(bar.GetWidget("txt_faction_battle_time")), "00:40");
  // otherParam[1] 0 closes the open bar at the next tick.
  Show({}, {0, 0, 0});
  // The record alone does not close the bar; the next tick reads the 0 and closes it, hence the
  // Advance before the second check.
  EXPECT_TRUE(bar.IsOpen());
  Advance(1.0);
  EXPECT_FALSE(bar.IsOpen());
}

TEST_F(FactionBar, TheGuildDemonCountdownShowsItsTitlePastZeroAndComesBack) {
  FubenFactionBattleView& bar = *fuben_->fuben_faction_battle_view;
  GoTo(kGuildDemonScene);
  // The second value is the countdown: 3 seconds less 1 gives 00:00:02, in a format with hours
  // that the camp war's lacks.
  Open(ViewType::GuildBoss1, {0, 3});
  ASSERT_TRUE(RunUntil([&] { return bar.GetWidget("txt_faction_battle_time") != nullptr; }, 5));
  Advance(1.0);
  EXPECT_EQ(TextOf(bar.GetWidget("txt_faction_battle_time")), "00:00:02");
  Advance(4.0);
  EXPECT_EQ(TextOf(bar.GetWidget("txt_faction_battle_time")), "材料副本") << "FubenTopTitle[2] once past 0";
  // Here the tick outlives zero, whereas the camp war's stops. The next record is therefore picked
  // up by a running tick: 100 - 1 = 99 seconds, or 00:01:39.
  EXPECT_TRUE(bar.IsTicking());
  Open(ViewType::GuildBoss1, {0, 100});
  Advance(1.5);
  EXPECT_EQ(TextOf(bar.GetWidget("txt_faction_battle_time")), "00:01:39");
  GoTo(kHome);
  EXPECT_FALSE(bar.IsOpen()) << "another scene closes the bar";
}

// ---- the summon view and the sky-city panel

class SummonAndSkyCity : public FubenStage {
 protected:
  // The first companion gets an empty condition list and three fights; the second keeps the
  // default condition and has two. The counts expected below include only the first.
  SummonAndSkyCity() {
    PetConfigTable pets(2);
    pets[0].id = 1;
    pets[0].fightTimes = 3;
    pets[0].cond = std::vector<PetCondRow>{};
    pets[1].id = 2;
    pets[1].fightTimes = 2;
    PetConfig = std::make_shared<const PetConfigTable>(pets);
  }
  // The table is global, so it is dropped to keep later tests from seeing these two companions.
  ~SummonAndSkyCity() override { PetConfig.reset(); }
  MarsData mars_;
};

TEST_F(SummonAndSkyCity, TheCountNeverGoesBelowZeroAndTheCallSendsTheIdLessOne) {
  FuBenCallView& view = *fuben_->fuben_call_view;
  view.Open();
  ASSERT_TRUE(RunUntil([&] { return view.GetWidget("lbl_count") != nullptr; }, 5));
  EXPECT_EQ(TextOf(view.GetWidget("lbl_count")), "0") << "no companion that can be shown";
  // With no companion to call, the click must neither send a message nor close the view.
  dynamic_cast<Widget*>(view.GetWidget("btn_call"))->simulateClick();
  RunFrames(2);
  EXPECT_TRUE(sink().Sent<CSSetMarsState>().empty());
  EXPECT_TRUE(view.IsOpen());

  struct Case {
    int fights;
    const char* shown;
  };
  // The count is the allowed fights less those used: 3 - 1 = 2, 3 - 3 = 0, and 3 - 5 = -2 is shown
  // as 0. The second companion, with two unused fights, would raise the first result to 4 if it
  // counted.
  for (const Case& k : {Case{1, "2"}, Case{3, "0"}, Case{5, "0"}}) {
    mars_.SetMarsList(SCMarsList{0, {{1, Mars_state::REST, k.fights}, {2, 0, 0}}});
    // The new list alone is not relied on to redraw the open view; the flush makes it read the
    // data again.
    view.Flush(0);
    RunFrames(2);
    EXPECT_EQ(TextOf(view.GetWidget("lbl_count")), k.shown) << k.fights;
  }
  // The label reads 0 after the last case, and the call still goes out. A displayed 0 therefore
  // does not block it; having no companion at all, as at the start, does.
  dynamic_cast<Widget*>(view.GetWidget("btn_call"))->simulateClick();
  RunFrames(2);
  ASSERT_EQ(sink().Sent<CSSetMarsState>().size(), 1u);
  // Companion 1 travels as 0.
  EXPECT_EQ(sink().Sent<CSSetMarsState>()[0].id, 0);
  EXPECT_FALSE(view.IsOpen());
}

TEST_F(SummonAndSkyCity, TheSkyCityTimeLineAndItsRankings) {
  // The arguments are the end time and the present, so 100 against 130 is 30 seconds late and is
  // held at 00:00.
  EXPECT_EQ(FubenFkcView::TimeLine(100, 130), "剩余时间：00:00") << "never negative";
  EXPECT_EQ(FubenFkcView::TimeLine(130, 100), "剩余时间：00:30");

  FubenFkcView view;
  view.Open();
  RunFrames(3);
  EXPECT_FALSE(view.IsTicking()) << "no dungeon and no time: nothing built";
  // Closed and released so that the next Open builds from the start with the ids and time set
  // below.
  view.Close();
  view.Release();
  view.SetFubenId(7);
  view.SetFubenType(FuBenType::BossFuben);
  view.SetViewType(ViewType::SkyCityInfo);
  const int64_t now = TimeService::DeviceWholeSeconds();
  // Takes both the seconds left and the moment they end. Five seconds later that moment is two
  // seconds past, and the line stays at 00:00.
  view.SetRemainTime(3, now + 3);
  view.Open();
  ASSERT_TRUE(RunUntil([&] { return view.IsTicking(); }, 5));
  Advance(5.0);
  EXPECT_EQ(TextOf(view.GetWidget("rich_fuben_time")), "剩余时间：00:00");

  dynamic_cast<Widget*>(view.GetWidget("btn_rank"))->simulateClick();
  RunFrames(2);
  CommonRank2* first = view.GetKillRank();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->IsOpen());
  EXPECT_TRUE(first->rows().empty());
  // Closed before the second click, so the check on the pointer shows that a closed ranking is
  // opened again, not replaced.
  first->Close();
  dynamic_cast<Widget*>(view.GetWidget("btn_rank"))->simulateClick();
  RunFrames(2);
  EXPECT_EQ(view.GetKillRank(), first) << "made once and kept";

  dynamic_cast<Widget*>(view.GetWidget("btn_2"))->simulateClick();
  RunFrames(2);
  // This button opens the award ranking that the controller owns, whereas the kill ranking above
  // is held by the view itself.
  EXPECT_TRUE(fuben_->common_award_rank_view->IsOpen());
}

}  // namespace

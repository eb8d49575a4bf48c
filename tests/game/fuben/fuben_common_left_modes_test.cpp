// The common panel's scene modes: the god-demon description with its tabs and counting boss
// rows, the boss link's guards, and the top countdown.
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/common_left_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/move_cache.h"
#include "runtime/time_service.h"
#include "runtime/ui/rich_text_util.h"
#include "platform/scene/label.h"
#include "runtime/ui/list_view.h"

namespace {

using namespace fuben_stage;

// Used both in the god-demon table and as the scene the tests enter; the panel's mode depends on
// the two being equal.
constexpr int kGodDemonScene = 172;
// Only kBossA gets a monster row in the fixture; kBossB stays without one to cover the missing
// name and level.
constexpr int kBossA = 7001, kBossB = 7002;
constexpr int kPanel = ViewType::GuildBoss1;  // a common panel of any scene
constexpr int kGrabScene = 182, kFatalScene = 181, kOtherScene = 60;

// Copies the stage's rows into a map, changes some and rebuilds the keyed table. The god-demon
// description packs three templates divided by bars: the conditions, a single award such as
// <4×100>, and a boss line such as "1.魔王 Lv60" with its state.
CommonLeftViewConfigTable GodDemonPanels() {
  CommonLeftViewConfigTable t = PanelTable();
  std::map<int32_t, CommonLeftViewRow> rows;
  for (const auto& [k, v] : t.ViewConfig) rows[k] = v;
  // The scene makes the mode: a common panel's record in the god-demon scene.
  rows[kPanel].descrite = "{wordcolor;%s;%s}%s/{wordcolor;%s;%s}%s/{wordcolor;%s;%s}%s|<%d×%d>|%d.%s Lv%d %s";
  rows[kPanel].paramList = {"a", "b", "c", "t1", "t2"};
  // The letters A to E stand before the five entries, so the drawn text shows which value landed
  // where.
  rows[ViewType::GrabTreasureActInfo] = {"A%sB%dC%sD%sE%s", {}, {FubenCtrl::kAnyScene}, {"1", "2", "3", "4", "5"}};
  rows[ViewType::FatalIslandView] = {"剩%d人 %s", {}, {FubenCtrl::kAnyScene}, {"1", "2"}};
  rows[ViewType::BabyHouseField] = {"", {}, {FubenCtrl::kAnyScene}};
  rows[ViewType::GuildTreasure1] = {"", {"前往"}, {FubenCtrl::kAnyScene}};
  t.ViewConfig = KeyedRows<int32_t, CommonLeftViewRow>(rows);
  return t;
}

GodDemonFubenTable GodDemon() {
  GodDemonFubenTable t;
  t.sceneId = kGodDemonScene;
  // Three conditions with the targets 10, 5 and 3. The second one's award has id 0 and the third
  // has none, so both draw an empty award text by different routes.
  t.finishCondition = {{{10, {{0, 4, 100}, {0, 5, 2}}}, {5, {{0, 0, 9}}}, {3, {}}}};
  // Each boss has its monster id, its scene and a position in it.
  t.bossList = {{kBossA, 900, {10, 20}}, {kBossB, 901, {30, 40}}};
  return t;
}

// The stage with the god-demon, treasure-grab and fatal-island tables installed. Entering a scene
// before opening a panel selects the mode under test.
class CommonLeftModes : public FubenStage {
 protected:
  CommonLeftModes()
      : god_panels_(CommonLeftViewConfig, GodDemonPanels()),
        god_(GodDemonFubenCfg, GodDemon()),
        grab_(GrabTreasureActivCfg, GrabTreasureActivTable{300, kGrabScene}),
        fatal_(FatalIslandConfig, FatalIslandTable{kFatalScene}) {
    // This table is assigned to the global directly, which is why the destructor has to reset it.
    StdMonster = std::make_shared<const KeyedRows<int32_t, StdMonsterRow>>(
        KeyedRows<int32_t, StdMonsterRow>(std::map<int32_t, StdMonsterRow>{{kBossA, {2, {}, "魔王", 60}}}));
  }
  ~CommonLeftModes() override { StdMonster.reset(); }

  CommonLeftView& panel() { return *fuben_->common_left_view; }
  Node* W(const char* name) { return panel().GetWidget(name); }
  static std::string TextOf(RichText* rich) {
    std::string out;
    if (rich)
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  std::string Desc() { return TextOf(dynamic_cast<RichText*>(W("rich_descride"))); }
  // The colour of the element that shows `text`.
  static std::optional<Color3B> ColorOf(RichText* rich, const std::string& text) {
    // Finds the first element whose whole text equals the argument. A null widget or no match
    // gives nullopt, which never equals a colour, so a missing text fails the check.
    if (rich)
      for (const RichElement& e : rich->getElements())
        if (e.text == text) return e.color;
    return std::nullopt;
  }
  // The scene is entered first because it decides how the record is drawn. Waiting for a text that
  // is not empty makes sure the conditions have been drawn.
  void ShowGodDemon(LooseList params) {
    GoTo(kGodDemonScene);
    Open(kPanel, std::move(params));
    ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel && !Desc().empty(); }, 5));
  }
  // Counts from 1 like the list itself, and gives null while the list or the cell has not been
  // built.
  RichText* BossRow(int i) {
    ListView* list = panel().GetBossList();
    auto* r = list ? dynamic_cast<RichCellRender*>(list->GetItemAt(i)) : nullptr;
    return r ? r->rich() : nullptr;
  }

  ScopedTable<TableGlobal<CommonLeftViewConfigTable>, CommonLeftViewConfigTable> god_panels_;
  ScopedTable<TableGlobal<GodDemonFubenTable>, GodDemonFubenTable> god_;
  ScopedTable<TableGlobal<GrabTreasureActivTable>, GrabTreasureActivTable> grab_;
  ScopedTable<TableGlobal<FatalIslandTable>, FatalIslandTable> fatal_;
};

TEST_F(CommonLeftModes, TheConditionTabShowsCountsColoursAndAwards) {
  // The first three values are the counts, 10 of 10, 4 of 5 and 0 of 3; the last two are the
  // bosses' seconds.
  ShowGodDemon({10, 4, 0, 100, 0});
  auto* desc = dynamic_cast<RichText*>(W("rich_descride"));
  // Row 1 reached shows the finished text in green; row 2 below its target "4/5" in the plain
  // colour; a row whose awards have no id above 0 gives an empty award text.
  EXPECT_EQ(Desc(), "已完成<4×100><5×2>/4/5/0/3");
  EXPECT_EQ(ColorOf(desc, "已完成"), (Color3B{0x36, 0xFF, 0x00}));
  EXPECT_EQ(ColorOf(desc, "4/5"), (Color3B{0xFF, 0xE9, 0xB9}));
  // The tabs appear with the conditions, while the boss list stays hidden until tab 2 is chosen.
  EXPECT_TRUE(W("layout_tab_view")->isVisible());
  EXPECT_FALSE(W("layout_scroll_view")->isVisible());
}

TEST_F(CommonLeftModes, TabTwoListsTheBossesAndTabOneComesBackAtClose) {
  ShowGodDemon({0, 0, 0, 100, 0});
  // Tab 2 empties the description and shows the list in its place; tab 1 below reverses both.
  panel().OnTabClickHandler(2);
  EXPECT_EQ(Desc(), "");
  EXPECT_TRUE(W("layout_scroll_view")->isVisible());
  ASSERT_TRUE(RunUntil([&] { return BossRow(2) != nullptr && !TextOf(BossRow(2)).empty(); }, 5));
  // A monster without a row: empty name, level 0; no god-demon record: the refreshed text.
  EXPECT_EQ(TextOf(BossRow(1)), "1.魔王 Lv60 已刷新");
  EXPECT_EQ(TextOf(BossRow(2)), "2. Lv0 已刷新");
  EXPECT_EQ(ColorOf(BossRow(2), "已刷新"), (Color3B{0x40, 0xE1, 0x19}));

  // The god-demon record's params[i + 3] are the seconds to each boss's refresh; the rows
  // redraw by themselves every second.
  MsgCommonLeftViewInfo info;
  // The refresh times come from this view type's stored record, not from the record of the panel
  // that is open, so the data is set directly.
  info.viewType = ViewType::GodDemonFubenInfo;
  info.params = {0, 0, 0, 100, 0};
  // The current second is stored with the record, and the remaining time is counted from it.
  data().SetCommonLeftViewData(CommonLeftViewData::FromMessage(info, TimeService::DeviceWholeSeconds()));
  const std::string head = "1.魔王 Lv60 ";
  // params[4] is 100 for boss 1, that is 00:01:40 and falling, so only the part before the seconds
  // is compared. params[5] is 0 for boss 2, which stays refreshed.
  ASSERT_TRUE(RunUntil([&] { return TextOf(BossRow(1)).rfind(head + "00:01:", 0) == 0; }, 2)) << TextOf(BossRow(1));
  EXPECT_EQ(ColorOf(BossRow(1), TextOf(BossRow(1)).substr(head.size())), (Color3B{0xFF, 0x48, 0x00}));
  EXPECT_EQ(TextOf(BossRow(2)), "2. Lv0 已刷新");
  const std::string before = TextOf(BossRow(1));
  // No message arrives in these two seconds; a changed text proves that the row redraws on its
  // own.
  Advance(2);
  EXPECT_NE(TextOf(BossRow(1)), before);
  Open(kPanel, {0, 0, 0, 100, 0});

  panel().OnTabClickHandler(1);
  EXPECT_EQ(Desc().rfind("0/10", 0), 0u) << Desc();
  EXPECT_FALSE(W("layout_scroll_view")->isVisible());
  panel().OnTabClickHandler(2);
  // Closed while tab 2 is chosen, so a selected tab of 1 shows that closing resets it.
  Close(kPanel);
  EXPECT_EQ(panel().GetSelectTab(), 1);
}

// The same row that fills the tabs in the god-demon scene, opened in the stage's starting scene:
// neither the tabs nor the boss list may show.
TEST_F(CommonLeftModes, OutsideTheGodDemonSceneTheTemplateIsTheCommonOne) {
  Open(kPanel, {1, 2, 3});
  ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel && W("layout_tab_view"); }, 5));
  EXPECT_FALSE(W("layout_tab_view")->isVisible());
  EXPECT_FALSE(W("layout_scroll_view")->isVisible());
}

TEST_F(CommonLeftModes, ABossLinkActsOnlyForABossOfTheListWithASceneTable) {
  // Known values in both caches, so that any write by a refused link can be seen.
  MoveCache::end_type = MoveEndType::Normal;
  GuajiCache::monster_id = 0;
  // The list has two bosses counted from 1, so 0, 3 and -1 fall outside it. All checks must come
  // before the first write, or a refused link would leave a half-set hunt behind.
  for (int position : {0, 3, -1, 1}) {
    CommonLeftView::HuntGodDemonBoss(position);  // position 1: its scene has no table here
    EXPECT_EQ(GuajiCache::monster_id, 0) << position;
    EXPECT_EQ(MoveCache::end_type, MoveEndType::Normal) << position;
  }
}

TEST_F(CommonLeftModes, TheTopCountdownCountsToZeroAndASecondCallReplacesIt) {
  Open(ViewType::GuildBoss1);
  ASSERT_TRUE(RunUntil([&] { return W("layout_fuben_top") != nullptr; }, 5));
  // The start value is drawn at once, before the first tick.
  panel().StartTopTimeLeft(5);
  EXPECT_EQ(panel().GetTopTimeText(), "5");
  EXPECT_TRUE(W("layout_fuben_top")->isVisible());
  for (const char* shown : {"4", "3", "2", "1"}) {
    // The limit of 1.5 seconds leaves room for one tick but not for two, so a countdown that is
    // too slow fails here.
    ASSERT_TRUE(RunUntil([&] { return panel().GetTopTimeText() == shown; }, 1.5)) << shown;
    EXPECT_TRUE(W("layout_fuben_top")->isVisible());
  }
  // The area hides at zero instead of showing a 0.
  ASSERT_TRUE(RunUntil([&] { return panel().GetTopTimeLeft() == 0; }, 1.5));
  EXPECT_FALSE(W("layout_fuben_top")->isVisible());

  // A second call: had the first kept ticking, the count would fall twice as fast.
  panel().StartTopTimeLeft(9);
  Advance(1.5);
  panel().StartTopTimeLeft(3);
  EXPECT_EQ(panel().GetTopTimeText(), "3");
  EXPECT_TRUE(W("layout_fuben_top")->isVisible());
  // In 2.5 seconds a single ticker falls twice, from 3 to 1. With the first one still running the
  // count would be past zero and the area hidden.
  Advance(2.5);
  EXPECT_EQ(panel().GetTopTimeText(), "1");
  EXPECT_TRUE(W("layout_fuben_top")->isVisible());
}

// Calls the static text function without a stage; it needs the language texts and the full hold
// time of 300 alone.
TEST(CommonLeftTicking, TreasureGrabEntriesCountDownInPlace) {
  TextTablesHost texts;
  ScopedTable<TableGlobal<GrabTreasureActivTable>, GrabTreasureActivTable> grab(GrabTreasureActivCfg, GrabTreasureActivTable{300, 1});
  const std::string g10 = "{wordcolor;21FF21;00:10}";
  struct Case {
    LooseList params;
    int64_t elapsed;
    std::string shown;
  };
  // In the first case 12 less 2 elapsed seconds gives 00:10, and entry 4 gives 300 - 100 - 2 = 198
  // seconds, shown as 03:18. Missing params behave like empty texts, and a missing entry 4 like 0,
  // the treasure not held.
  const Case cases[] = {
      // The first run of digits is seconds at the reference time, every occurrence replaced;
      // entry 4 held 100 s of 300 shows the hold left; entry 5 stays as it is.
      {{"剩余12秒", "无数字", "12与12", 100, "五"}, 2, "剩余" + g10 + "秒|无数字|" + g10 + "与" + g10 + "|{wordcolor;21FF21;03:18}|五"},
      // Entry 4 at 0: not held; a server text is escaped before its digits become the clock.
      {{"{x}5", "", "", 0, ""}, 0, RichTextUtil::EscapeRichText("{x}") + "{wordcolor;21FF21;00:05}|||未获得秘宝|"},
      {{}, 0, "|||未获得秘宝|"},
  };
  // The entries are put in as text whatever the directive says: the second one fills a %d with
  // words.
  for (const Case& k : cases)
    EXPECT_EQ(CommonLeftView::GrabTreasureText("%s|%d|%s|%d|%s", k.params, k.elapsed), k.shown) << k.shown;
}

// 65 less 5 elapsed seconds is 60, shown as one minute and 0 seconds; 3 less 5 stops at 0 instead
// of going negative. A missing time or head count reads as 0.
TEST(CommonLeftTicking, FatalIslandShowsItsTimeClampedOrZeroSecondsWithoutIt) {
  EXPECT_EQ(CommonLeftView::FatalIslandText("剩%d人 %s", {7, 65}, 5), "剩7人 1分0秒");
  EXPECT_EQ(CommonLeftView::FatalIslandText("剩%d人 %s", {7, 3}, 5), "剩7人 0秒");
  EXPECT_EQ(CommonLeftView::FatalIslandText("剩%d人 %s", {7}, 5), "剩7人 0秒");
  EXPECT_EQ(CommonLeftView::FatalIslandText("剩%d人 %s", {}, 0), "剩0人 0秒");
}

TEST_F(CommonLeftModes, ATickingDescriptionDrawsOnlyInTheSceneItWasRegisteredIn) {
  // The ticking step is registered for the scene the role stands in, so the scene has to be
  // entered before the panel opens.
  GoTo(kGrabScene);
  Open(ViewType::GrabTreasureActInfo, {"剩余12秒", "甲", "乙", 0, "丙"});
  ASSERT_TRUE(RunUntil([&] { return Desc() == "A剩余00:12秒B甲C乙D未获得秘宝E丙"; }, 5)) << Desc();
  ASSERT_TRUE(RunUntil([&] { return Desc() == "A剩余00:10秒B甲C乙D未获得秘宝E丙"; }, 3)) << Desc();
  EXPECT_TRUE(panel().HasTickingStep(kGrabScene));

  // In another scene a plain record's description stays as drawn.
  GoTo(kOtherScene);
  Open(kPanel, {1, 2, 3});
  ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel; }, 5));
  const std::string plain = Desc();
  // Two seconds are enough for the old step to redraw the text if it ignored the change of scene.
  Advance(2);
  EXPECT_EQ(Desc(), plain);
  EXPECT_TRUE(panel().HasTickingStep(kGrabScene));  // kept until the release
  EXPECT_FALSE(panel().HasTickingStep(kOtherScene));
}

TEST_F(CommonLeftModes, FatalIslandTicksOnlyInItsScene) {
  GoTo(kFatalScene);
  // 9 people and 30 seconds; the drop to 28 comes from the panel's own ticks, as no second record
  // is sent.
  Open(ViewType::FatalIslandView, {9, 30});
  ASSERT_TRUE(RunUntil([&] { return Desc() == "剩9人 30秒"; }, 5)) << Desc();
  ASSERT_TRUE(RunUntil([&] { return Desc() == "剩9人 28秒"; }, 3)) << Desc();
}

TEST_F(CommonLeftModes, AFodderClickStoresThePositionAndTheHighlightMovesAtTheNextRefresh) {
  data().SetBabyFodderList({{{"num", LooseValue(3)}}, {{"num", LooseValue(5)}}});
  data().SetCurBabySelectFodder(1);
  Open(ViewType::BabyHouseField);
  ASSERT_TRUE(RunUntil([&] { return panel().GetFodderList() && panel().GetFodderList()->GetItemAt(2); }, 5));
  EXPECT_TRUE(W("layout_show_view")->isVisible());
  // Looks the cell up afresh at each use rather than keeping a pointer, since a refresh may
  // replace the cells.
  auto cell = [&](int i) { return dynamic_cast<BabyCropsRender*>(panel().GetFodderList()->GetItemAt(i)); };
  EXPECT_TRUE(cell(1)->select_bg()->isVisible());
  EXPECT_FALSE(cell(2)->select_bg()->isVisible());
  EXPECT_EQ(cell(2)->num()->getString(), "5");

  // The click changes the stored position and nothing on screen; the highlight is drawn from that
  // position when the panel is next refreshed.
  dynamic_cast<Widget*>(cell(2)->icon())->simulateClick();
  EXPECT_EQ(data().GetCurBabySelectFodder(), 2);
  EXPECT_TRUE(cell(1)->select_bg()->isVisible());  // not before the refresh
  // Opening the same view type again serves as the refresh.
  Open(ViewType::BabyHouseField);
  ASSERT_TRUE(RunUntil([&] { return cell(2) && cell(2)->select_bg()->isVisible(); }, 5));
  EXPECT_FALSE(cell(1)->select_bg()->isVisible());

  // Another view type must hide the fodder area, which would otherwise stay over the common panel.
  Open(kPanel);
  ASSERT_TRUE(RunUntil([&] { return !W("layout_show_view")->isVisible(); }, 5));
}

TEST_F(CommonLeftModes, TheTreasureHoldTickerCountsDownAndStopsAtTheNotHeldText) {
  GoTo(kGrabScene);
  Open(kPanel, {1, 2, 3});
  ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel; }, 5));
  // Builds a record with reference time 0 without sending it, so that the ticker can be driven
  // directly.
  auto record = [](LooseList params) {
    MsgCommonLeftViewInfo info;
    info.viewType = ViewType::GrabTreasureActInfo;
    info.params = std::move(params);
    return CommonLeftViewData::FromMessage(info, 0);
  };
  // 298 of 300 seconds are already held, which leaves 2 and lets the countdown end within the wait
  // below.
  panel().ReFlushMiBaoTime(record({"甲", 2, 3, 298}), "%s-%d-%d:%s");
  EXPECT_EQ(Desc(), "甲-2-3:2秒");
  EXPECT_TRUE(panel().IsMiBaoTicking());
  ASSERT_TRUE(RunUntil([&] { return Desc() == "甲-2-3:未获得秘宝"; }, 5)) << Desc();
  EXPECT_FALSE(panel().IsMiBaoTicking());

  panel().ReFlushMiBaoTime(record({"甲", 2, 3, 100}), "%s-%d-%d:%s");
  EXPECT_TRUE(panel().IsMiBaoTicking());
  // A record with 0 in params[4] must stop the ticker that the previous record started; left
  // running, it would write over the new text.
  panel().ReFlushMiBaoTime(record({"乙", 2, 3, 0}), "%s-%d-%d:%s");
  EXPECT_FALSE(panel().IsMiBaoTicking());
  EXPECT_EQ(Desc(), "乙-2-3:未获得秘宝");

  // Outside the treasure-grab scene, or without a number in params[4], nothing happens.
  GoTo(kOtherScene);
  // The ticker was stopped above, so a false result here means that this call did not start it.
  panel().ReFlushMiBaoTime(record({"丙", 2, 3, 100}), "%s-%d-%d:%s");
  EXPECT_FALSE(panel().IsMiBaoTicking());
}

TEST_F(CommonLeftModes, TheSingleButtonRowPlacesTheTimeRowByType) {
  Open(ViewType::GuildTreasure1);
  ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == ViewType::GuildTreasure1 && W("btn_1_1"); }, 5));
  Node* button = W("btn_1_1");
  Node* time_row = W("layout_time_item");
  // An empty row, so the two placements below can differ through the view type alone.
  CommonLeftViewRow row;
  panel().SetUIPos(row);
  // Beside the button, on its line.
  EXPECT_GT(time_row->getPositionX(), button->getPositionX() + button->getContentSize().width - 1);
  // The time row's lower edge lies below the button's top, which together with the x check puts it
  // beside the button.
  EXPECT_LT(time_row->getPositionY(), button->getPositionY() + button->getContentSize().height);

  Open(kPanel);
  ASSERT_TRUE(RunUntil([&] { return panel().GetViewType() == kPanel; }, 5));
  panel().SetUIPos(row);
  // The button centred, the time row above it.
  const float width = W("layout_info_view")->getContentSize().width;
  // Equal margins on both sides: twice the left edge plus the button's width gives the full width
  // of the panel.
  EXPECT_FLOAT_EQ(button->getPositionX() * 2 + button->getContentSize().width, width);
  EXPECT_GE(time_row->getPositionY(), button->getPositionY() + button->getContentSize().height);
}

}  // namespace

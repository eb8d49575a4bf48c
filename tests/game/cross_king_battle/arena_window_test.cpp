// The arena window over the real HUD and its shipped layouts: the tab strip and its red dots,
// what every opening asks, the match tab's lines and buttons by the model, the match click with
// its confirmation, the cancel on closing, the sound, and a window rebuilt after its release.
#include <gtest/gtest.h>

#include <cstdio>

#include "config/text/text_tables.h"
#include "game/audio/audio_manager.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/cross_king_battle/cross_king_battle_creator_result_view.h"
#include "game/military/military_data.h"
#include "king_battle_host.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"

namespace {

class ArenaWindow : public KingBattleHost {
 protected:
  ArenaWindow() {
    BuildHud();
    LoadScene(kHome);
    RunFrames(2);
    // After the scene's loading: a sound is never played while a scene loads.
    audio_ = std::make_unique<AudioManager>();
  }
  CrossKingBattleView& arena() { return *king().GetView(); }
  // Waits for the match tab and the tab strip, which exist only once the layouts are loaded. A
  // window that was closed but not yet released still has both, so the wait then ends at once.
  void OpenArena() {
    ViewManager::Instance->Open(ViewName::CrossKingBattle);
    ASSERT_TRUE(RunUntil([&] { return arena().IsLoadedIndex(TabIndex::cross_king_battle_match) && arena().GetTabbar(); }));
    RunFrames(2);
  }
  // Injects the server's personal record. The entries are score and rank, listed by area from area
  // 1, and `daily` is the number of fights already fought today.
  void Personal(std::vector<MsgKingBattleMyRank> records, int daily = 2) {
    SCCrossKingBattlePersonalInfo p;
    p.my_ranking_info = std::move(records);
    p.dailyCount = daily;
    Inject(p);
  }
  Button* MatchButton(int area) { return dynamic_cast<Button*>(arena().GetWidget("btn_match_" + std::to_string(area))); }
  std::string Line(const char* prefix, int area) { return RichTextOf(arena().GetWidget(prefix + std::to_string(area))); }
  std::string Text(const char* key) { return Language::Instance->Text("CrossKingBattle", key); }
  // Counts the starts of this one effect since the audio manager was made. The number only grows,
  // so the tests expect running totals: 1 after an opening, 2 after the close, 3 after the next
  // opening.
  size_t Sounds() {
    size_t n = 0;
    for (const auto& s : audio_->GetStarted()) n += s.path == "res/audio/effect/1.mp3";
    return n;
  }
  bool Dot(int tab) { return arena().GetTabbar()->GetRemindByIndex(tab); }
  // The text a markup shows.
  static std::string Plain(const std::string& markup) {
    // Goes through the same parser as the rich text widgets and keeps only the text, so expected
    // lines can be compared without their colour tags.
    std::string plain;
    for (const auto& run : RichTextUtil::Parse(markup, kWhite3B)) plain += run.text;
    return plain;
  }

  std::unique_ptr<AudioManager> audio_;
  // Receives the title and content that the rules button asks to show, so a test can read them
  // back here.
  DescTipService rules_;
};

TEST_F(ArenaWindow, EveryOpeningAsksForTheBattlefieldAndTheRecordAndPlaysTheSound) {
  OpenArena();
  EXPECT_EQ(arena().GetShowIndex(), TabIndex::cross_king_battle_match);
  EXPECT_EQ(sink().Sent<CSBattlefieldReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSBattlefieldReq>()[0].opType, 1);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_PERSONAL_INFO).size(), 2u) << "the first load and the match tab's";
  EXPECT_EQ(Sounds(), 1u);
  // The strip: one tab per TabGroup entry, each picture carrying its entry; the three-versus-three tab hidden.
  Tabbar& strip = *arena().GetTabbar();
  // The count includes the hidden tab, which keeps its toggle and its place in the strip. Code
  // that finds tabs by position must not skip it.
  EXPECT_EQ(strip.GetRadioButton().GetCount(), CrossKingBattleView::kTabCount);
  EXPECT_FALSE(strip.GetToggleOfTab(TabIndex::cross_three_vs_three)->visible);
  auto* picture = dynamic_cast<ImageView*>(strip.GetToggleOfTab(TabIndex::cross_king_rank)->view->getChildByName("img_tab"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getStandInCaption(), Language::Instance->TextAt({"CrossKingBattle", "TabGroup", int64_t{3}}));

  // Closed by its close button: the sound again; opened again at once: the battlefield again.
  Pass(1);
  TapNode(arena().GetWidget("btn_close_window"));
  RunFrames(2);
  EXPECT_FALSE(arena().IsOpen());
  EXPECT_EQ(Sounds(), 2u);
  Pass(1);
  ViewManager::Instance->Open(ViewName::CrossKingBattle);
  RunFrames(2);
  // A window closed for a second is not yet released. Reopening it asks for the battlefield again,
  // since that belongs to the opening, while the record request belongs to the loading and stays
  // at 2.
  EXPECT_EQ(sink().Sent<CSBattlefieldReq>().size(), 2u);
  EXPECT_EQ(Sounds(), 3u);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_PERSONAL_INFO).size(), 2u) << "not rebuilt: no new record request";
}

TEST_F(ArenaWindow, TheMatchTabDrawsEachAreaFromTheModel) {
  OpenArena();
  // Before the record: empty lines, the buttons as the layout has them, the remaining fights.
  EXPECT_EQ(Line("rich_score_", 1), "");
  EXPECT_TRUE(MatchButton(1)->isEnabled());
  EXPECT_FALSE(RichTextOf(arena().GetWidget("rich_remain_time")).empty());
  const auto t = CrossKingBattleData::GetOpenMatchTime();
  EXPECT_EQ(RichTextOf(arena().GetWidget("rich_open_time")),
            Plain(Language::Instance->Format("CrossKingBattle", "OpenTime", t[0], t[1], t[2], t[3])));
  // The rules count from 0 and the labels from 1: kRules[0] is shown by lbl_rule_1. Both must keep
  // the same order and number.
  for (size_t k = 0; k < CrossKingBattleView::kRules.size(); ++k)
    EXPECT_EQ(dynamic_cast<Label*>(arena().GetWidget("lbl_rule_" + std::to_string(k + 1)))->getString(), CrossKingBattleView::kRules[k]);

  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 5000);  // area 2's least power exactly
  // The power is already set, so the redraw that this record brings decides the buttons by it.
  // Area 1 has score 1200 and rank 3; area 2 has a rank of 0, which is drawn as no ranking rather
  // than as a number.
  Personal({{1200, 3}, {300, 0}, {0, 0}}, 2);
  const std::string first = Language::Instance->TextAt({"CrossKingBattle", "AreaNameList", int64_t{1}});
  EXPECT_NE(Line("rich_score_", 1).find(first), std::string::npos);
  EXPECT_NE(Line("rich_score_", 1).find("1200"), std::string::npos);
  EXPECT_NE(Line("rich_rank_", 1).find("3"), std::string::npos);
  EXPECT_NE(Line("rich_rank_", 2).find(Text("NoRanking")), std::string::npos);
  EXPECT_EQ(Line("rich_recommend_", 3), Plain(Language::Instance->TextAt({"CrossKingBattle", "RecommendBattle", int64_t{3}})));
  EXPECT_NE(RichTextOf(arena().GetWidget("rich_remain_time")).find("3"), std::string::npos) << "5 free fights, 2 fought";
  EXPECT_EQ(arena().GetAwardList(1)->GetCount(), 1) << "area 1's first place";
  EXPECT_EQ(arena().GetAwardList(3)->GetCount(), 0) << "area 3 rewards no place";
  // Power 5000: areas 1 and 2 (1000 and 5000) open, area 3 (9000) not.
  const bool enabled[] = {true, true, false};
  // The areas count from 1 and the array from 0, hence the i - 1. A closed area keeps the normal
  // match picture and is only disabled.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(MatchButton(i)->isEnabled(), enabled[i - 1]);
    EXPECT_EQ(MatchButton(i)->getNormalTexturePath(), "res/xui/cross_king_battle/btn_match.png");
  }
  EXPECT_FALSE(arena().GetMatchEffect()->isVisible());
  // One below area 2's least power of 5000. Together with the check at exactly 5000 this fixes the
  // bound as inclusive.
  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 4999);
  arena().Flush(TabIndex::cross_king_battle_match);
  RunFrames(2);
  EXPECT_FALSE(MatchButton(2)->isEnabled());

  // A pending match in area 2: its button alone, as the cancel; the effect shows.
  data().SetMatchIndex(2);
  // SetMatchIndex changes only the model, so the test asks for the redraw itself.
  arena().Flush(TabIndex::cross_king_battle_match);
  RunFrames(2);
  // The pending match overrides the power rule both ways. Area 2's button is enabled although 4999
  // is below its 5000, since a started match must stay cancellable, and area 1's is disabled
  // although its 1000 is met.
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(MatchButton(i)->isEnabled(), i == 2);
    EXPECT_EQ(MatchButton(i)->getNormalTexturePath(),
              std::string("res/xui/cross_king_battle/") + (i == 2 ? "btn_cancel_match" : "btn_match") + ".png");
  }
  EXPECT_TRUE(arena().GetMatchEffect()->isVisible());
  sink().ClearSent();
  TapNode(MatchButton(2));
  RunFrames(2);
  // The pair is the request type and the area: 5 cancels, 2 is the area being matched.
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME), (std::vector<std::pair<int, int>>{{5, 2}}));
  EXPECT_TRUE(!arena().GetConfirmAlert() || !arena().GetConfirmAlert()->IsOpen()) << "a cancel asks nothing";
  EXPECT_EQ(data().GetMatchIndex(), 2) << "the tab waits for the server's answer";
}

TEST_F(ArenaWindow, AMatchOutsideTheTopAreaAsksFirst) {
  // The shipped rule is relative to the top area, so the areas tapped below are right only while
  // the fixture's tables make it 3.
  ASSERT_EQ(CrossKingBattleView::GetTopArea(), 3);
  // Far above the 9000 of area 3, so no button is disabled by power and the question is the only
  // thing between a tap and its request.
  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 100000);
  Personal({{0, 0}, {0, 0}, {0, 0}});
  OpenArena();
  sink().ClearSent();
  TapNode(MatchButton(3));
  RunFrames(2);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_MATCH_GAME), (std::vector<std::pair<int, int>>{{4, 3}})) << "the top area at once";
  // Sending the request does not make the match pending; the model's index stays 0 until the
  // server answers. Until then the controller remembers the area it asked for.
  EXPECT_EQ(data().GetMatchIndex(), 0);
  EXPECT_EQ(king().GetRequestedArea(), 3);

  sink().ClearSent();
  TapNode(MatchButton(1));
  RunFrames(3);
  // The dialog appears with the first question and is kept: the second question below opens the
  // same object, so this pointer stays good.
  Alert* confirm = arena().GetConfirmAlert();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(confirm->IsOpen());
  EXPECT_EQ(confirm->GetLableString(), CrossKingBattleView::kOtherAreaConfirm);
  EXPECT_TRUE(Requests().empty());
  TapNode(confirm->GetWidget("btn_close_window"));
  RunFrames(2);
  EXPECT_FALSE(confirm->IsOpen());
  EXPECT_TRUE(Requests().empty()) << "closing the question sends nothing";

  // The dismissed question leaves nothing behind: the same button asks again, and only its OK
  // sends the request, type 4 for area 1.
  TapNode(MatchButton(1));
  RunFrames(3);
  ASSERT_TRUE(confirm->IsOpen());
  TapNode(confirm->GetWidget("btn_alert_ok"));
  RunFrames(2);
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_MATCH_GAME), (std::vector<std::pair<int, int>>{{4, 1}}));
}

TEST_F(ArenaWindow, ClosingCancelsAPendingMatchAndTheQuestion) {
  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 100000);
  Personal({{0, 0}, {0, 0}, {0, 0}});
  // One close with a match pending in area 1, which must send a single cancel for it, and one with
  // none pending, which must send no cancel.
  struct Case {
    int pending;
    std::vector<std::pair<int, int>> cancels;
  } cases[] = {{1, {{5, 1}}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pending);
    // The round before left its pending area in the model. With it still set, area 2's button
    // would be disabled and the question could not be opened.
    data().SetMatchIndex(0);
    OpenArena();
    // The question left open goes with the window.
    TapNode(MatchButton(2));
    RunFrames(3);
    ASSERT_TRUE(arena().GetConfirmAlert()->IsOpen());
    // Set only after the question is open, for the same reason: a match pending in area 1 would
    // have blocked the tap on area 2.
    data().SetMatchIndex(c.pending);
    // Drops what the opening sent and also the first round's cancel, which would otherwise be
    // counted in the second.
    sink().ClearSent();
    ViewManager::Instance->Close(ViewName::CrossKingBattle);
    RunFrames(2);
    // The dialog may still be read here, because the close hides the window and its release comes
    // only after the delay.
    EXPECT_FALSE(arena().GetConfirmAlert()->IsOpen());
    EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_CANCEL_MATCH_GAME), c.cancels);
    EXPECT_TRUE(RequestsOf(CrossKingBattleReqType::REQ_MATCH_GAME).empty());
  }
}

TEST_F(ArenaWindow, RedDotsAreKeptWhileClosedAndDrawnAtTheNextOpeningOrRebuild) {
  OpenArena();
  EXPECT_FALSE(Dot(TabIndex::cross_military_rank));
  ViewManager::Instance->Close(ViewName::CrossKingBattle);
  RunFrames(2);
  // Counts that change while the window is closed.
  SetJunLingUpgradable(true);
  // Recounts the military reminder from the state set above; the two events after it are fired by
  // hand, one under a name the window keeps and one under a name it must ignore.
  reminds().DoRemind(RemindName::CrossKingMilitaryView);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string(RemindName::PowerTask), 2);
  GlobalEventSystem::Fire(OtherEventType::REMIND_CAHANGE, std::string("SomethingElse"), 4);
  RunFrames(2);
  // The strip outlives the close until the release, so its dots can still be read, and they show
  // the old state.
  EXPECT_FALSE(Dot(TabIndex::cross_military_rank)) << "not drawn while closed";
  ViewManager::Instance->Open(ViewName::CrossKingBattle);
  RunFrames(2);
  EXPECT_TRUE(Dot(TabIndex::cross_military_rank));
  EXPECT_TRUE(Dot(TabIndex::cross_power_tower));
  EXPECT_FALSE(Dot(TabIndex::cross_king_battle_match));
  EXPECT_EQ(arena().GetRemindTemp().size(), 2u) << "other names are ignored";

  // Released and built again: the kept counts are drawn when the layouts load.
  ViewManager::Instance->Close(ViewName::CrossKingBattle);
  // Waits past the release delay, so the widgets are really gone. The kept counts must therefore
  // live outside the strip for the next build to draw them.
  Pass(XuiBaseView::kReleaseDelay + 0.5);
  ASSERT_EQ(arena().GetTabbar(), nullptr);
  sink().ClearSent();
  OpenArena();
  EXPECT_TRUE(Dot(TabIndex::cross_military_rank));
  EXPECT_TRUE(Dot(TabIndex::cross_power_tower));
  // The sent messages were cleared before the opening, so these two are new: the load's and the
  // match tab's, as at the very first opening.
  EXPECT_EQ(RequestsOf(CrossKingBattleReqType::REQ_PERSONAL_INFO).size(), 2u) << "a rebuilt window asks for the record again";
}

TEST_F(ArenaWindow, TheMilitaryRankPageOpensTheMilitaryWindowAndKeepsItsDot) {
  SetJunLingUpgradable(true);
  // The reminder is counted before the window was ever opened, so the dot depends on the count
  // being taken up when the strip is first built.
  reminds().DoRemind(RemindName::CrossKingMilitaryView);
  OpenArena();
  TapNode(arena().GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena().IsLoadedIndex(TabIndex::cross_military_rank); }));
  RunFrames(2);
  EXPECT_EQ(arena().GetShowIndex(), TabIndex::cross_military_rank);
  EXPECT_TRUE(Dot(TabIndex::cross_military_rank));
  Node* button = arena().GetWidget("btn_open_military");
  ASSERT_NE(button, nullptr);
  // The page's button opens the military window beside the arena window, which stays open. Neither
  // choosing the tab nor opening that window clears the dot, since the reminder behind it has not
  // changed.
  TapNode(button);
  ASSERT_TRUE(RunUntil([&] { return IsOpen(ViewName::Military); }));
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattle));
  EXPECT_TRUE(Dot(TabIndex::cross_military_rank));
}

TEST_F(ArenaWindow, OnlyTheBattlefieldCallShowsTheOneAlertAndTheReleaseDeletesIt) {
  OpenArena();
  SCBattlefieldAlert alert;
  // Only state 1 calls the player. State 2 must not even create the dialog, so the pointer itself
  // is checked and not just whether it is open.
  alert.nState = 2;
  Inject(alert);
  EXPECT_EQ(arena().GetBattlefieldAlert(), nullptr) << "another state shows nothing";
  alert.nState = 1;
  Inject(alert);
  Alert* dialog = arena().GetBattlefieldAlert();
  ASSERT_NE(dialog, nullptr);
  // The dialog loads over several frames after it is created; its text and buttons can be read
  // only once it reports itself loaded.
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen() && dialog->IsLoaded(); }));
  RunFrames(2);
  EXPECT_EQ(dialog->GetLableString(), Text("AttlefieldShowAlert"));
  EXPECT_FALSE(dialog->GetWidget("layout_alert_check")->isVisible()) << "no do-not-ask-again row";
  // Cancel only closes; a second call reuses the dialog and OK closes it too.
  TapNode(dialog->GetWidget("btn_alert_cancel"));
  RunFrames(2);
  EXPECT_FALSE(dialog->IsOpen());
  Inject(alert);
  EXPECT_EQ(arena().GetBattlefieldAlert(), dialog);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpen(); }));
  RunFrames(2);
  TapNode(dialog->GetWidget("btn_alert_ok"));
  RunFrames(2);
  EXPECT_FALSE(dialog->IsOpen());
  // The arena window's release takes the dialog with it, and ends the three-versus-three
  // matching flag.
  data().SetTVTMatchingFlag(true);
  ViewManager::Instance->Close(ViewName::CrossKingBattle);
  Pass(XuiBaseView::kReleaseDelay + 0.5);
  // The pointer `dialog` must not be used after this release. The window is asked instead, and has
  // to have cleared its own pointer.
  EXPECT_EQ(arena().GetBattlefieldAlert(), nullptr);
  EXPECT_FALSE(data().IsTVTMatching());
}

TEST_F(ArenaWindow, TheCreatorResultShowsTheOutcomeByCampEqualityAndClosesOnlyByItsConfirm) {
  // The view is looked up by its name and exists before a result arrives; the message is what
  // opens it.
  auto* result = dynamic_cast<CrossKingBattleCreatorResultView*>(ViewManager::Instance->GetView(ViewName::CreatorResultView));
  ASSERT_NE(result, nullptr);
  auto image = [&](const char* name) {
    auto* img = dynamic_cast<ImageView*>(result->GetWidget(name));
    return img ? img->getTexturePath() : std::string();
  };
  // Reads the item ids from the list's data rather than from its cells, so cells that are not on
  // screen would count too.
  auto rewards = [&] {
    std::vector<int> ids;
    for (const ViewValue& v : result->GetRewardList()->GetDataList()) ids.push_back(static_cast<int>(v["id"].AsInt()));
    return ids;
  };
  struct Case {
    int my_camp, win_camp;
    bool win;
  };
  // A win is plain equality of the two camps. Camp 0 gets no special treatment, so 0 against 0
  // counts as a win as well.
  for (const Case& c : {Case{2, 2, true}, Case{1, 2, false}, Case{0, 0, true}}) {
    SCOPED_TRACE(c.my_camp * 10 + c.win_camp);
    SCCreatorBattleResultInfo msg;
    msg.nMyCamp = c.my_camp;
    msg.nWinCamp = c.win_camp;
    Inject(msg);
    ASSERT_TRUE(RunUntil([&] { return result->IsOpen() && result->IsLoaded() && result->GetRewardList(); }));
    // From the second case on the window is already open and the wait above ends at once, so these
    // frames are what lets the new outcome replace the old pictures and reward.
    RunFrames(2);
    EXPECT_EQ(result->ShowsWin(), c.win);
    EXPECT_EQ(image("img_creator_bg"), ResPath::GetFBigPainting(c.win ? "img_success_bg" : "img_fail_bg"));
    EXPECT_EQ(image("img_creator_title"), ResPath::GetFCrossKingBattle(c.win ? "img_success" : "img_fail"));
    EXPECT_EQ(image("img_creator_desc"), ResPath::GetFCrossKingBattle(c.win ? "img_success_desc" : "img_fail_desc"));
    EXPECT_EQ(rewards(), (std::vector<int>{c.win ? 907 : 908}));
    EXPECT_EQ(dynamic_cast<Label*>(result->GetWidget("lbl_creator_tip"))->getString(), Text("CreatorResultTips"));
  }
  // A tap beside the window leaves it; its confirm closes it.
  Tap(4, 4);
  RunFrames(2);
  EXPECT_TRUE(result->IsOpen());
  TapNode(result->GetWidget("btn_creator_confirm"));
  RunFrames(2);
  EXPECT_FALSE(result->IsOpen());
}

TEST_F(ArenaWindow, TheTabButtonsAndTheOtherTabs) {
  OpenArena();
  TapNode(arena().GetWidget("btn_rules"));
  RunFrames(2);
  EXPECT_EQ(rules_.GetContent(), Text("TipContent"));
  EXPECT_EQ(rules_.GetTitle(), Text("TipTitle"));
  TapNode(arena().GetWidget("btn_history"));
  RunFrames(3);
  EXPECT_TRUE(IsOpen(ViewName::CrossKingBattleHistory));
  ViewManager::Instance->Close(ViewName::CrossKingBattleHistory);
  RunFrames(2);
  TapNode(arena().GetWidget("btn_rank_reward"));
  ASSERT_TRUE(RunUntil([&] { return arena().IsLoadedIndex(TabIndex::cross_king_rank); }));
  EXPECT_EQ(arena().GetShowIndex(), TabIndex::cross_king_rank);
  EXPECT_EQ(arena().GetTabbar()->GetCurSelectIndex(), TabIndex::cross_king_rank);
  // The battlefield tab shows the frame; while a match is sought it is locked.
  king().is_matching = true;
  arena().UpdateTabState();
  TapNode(arena().GetTabbar()->GetToggleOfTab(TabIndex::cruss_battlefield)->view.get());
  RunFrames(3);
  // The tap on the locked tab changes nothing: the ranking tab chosen before is still shown.
  EXPECT_EQ(arena().GetShowIndex(), TabIndex::cross_king_rank);
  king().is_matching = false;
  arena().UpdateTabState();
  TapNode(arena().GetTabbar()->GetToggleOfTab(TabIndex::cruss_battlefield)->view.get());
  RunFrames(3);
  EXPECT_EQ(arena().GetShowIndex(), TabIndex::cruss_battlefield);
  // The battlefield tab shows the window's common frame without the match tab's own layout.
  EXPECT_TRUE(arena().GetWidget("layout_cross_king_battle")->isVisible());
  EXPECT_FALSE(arena().GetWidget("layout_match")->isVisible());
}

TEST_F(ArenaWindow, ABurstOfMessagesLeavesTheLastRecordDrawn) {
  OpenArena();
  SetAttr(OBJ_ATTR::ACTOR_BATTLE_POWER, 100000);
  // The records arrive in a row with no frames run by the loop, and only the frames after it let
  // the window draw. Each record replaces the one before, so score, rank and fights must all come
  // from the 200th.
  for (int i = 1; i <= 200; ++i) {
    SCCrossKingBattlePersonalInfo p;
    p.my_ranking_info = std::vector<MsgKingBattleMyRank>{{i, i}};
    // The last record has 200 fights against 5 free ones; 5 - 200 would be -195 and must read as
    // 0.
    p.dailyCount = i;
    sink().Inject(p);
  }
  RunFrames(2);
  EXPECT_NE(Line("rich_score_", 1).find("200"), std::string::npos);
  EXPECT_NE(Line("rich_rank_", 2).find(Text("NoRanking")), std::string::npos) << "a short list: the others read 0";
  EXPECT_NE(RichTextOf(arena().GetWidget("rich_remain_time")).find("0"), std::string::npos) << "never below 0";
}

// ---------------------------------------------------------------------------------- history

class ArenaHistory : public ArenaWindow {
 protected:
  CrossKingBattleHistoryView& history() {
    return *dynamic_cast<CrossKingBattleHistoryView*>(ViewManager::Instance->GetView(ViewName::CrossKingBattleHistory));
  }
  // Sends a record that carries only fights, each as its result (1 won, 0 lost) and its area. The
  // two frames let an open window react before a test looks at it.
  void History(std::vector<MsgKingBattleHistory> records) {
    SCCrossKingBattlePersonalInfo p;
    p.my_history_list = std::move(records);
    Inject(p);
    RunFrames(2);
  }
  // The list is created when the layout loads, so it is awaited as well as the open state.
  void OpenHistory() {
    ViewManager::Instance->Open(ViewName::CrossKingBattleHistory);
    ASSERT_TRUE(RunUntil([&] { return history().IsOpen() && history().GetList(); }));
    RunFrames(2);
  }
  CrossKingBattleHistoryItemRender* Row(int index) {
    return dynamic_cast<CrossKingBattleHistoryItemRender*>(history().GetList()->GetItemAt(index));
  }
  // Takes the last run, because the result word that carries the colour closes the line. The
  // answer is six upper-case hex digits, as the test's cases write them, which with the terminator
  // fits the buffer of 8; a line without runs gives an empty string.
  static std::string Colour(const RichText* rich) {
    if (!rich || rich->getElements().empty()) return "";
    const Color3B c = rich->getElements().back().color;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
  }
  // The index goes to the text table as it is: area names are looked up from 1, while a lost
  // fight's word is entry 0.
  std::string Entry(const char* list, int index) { return Language::Instance->TextAt({"CrossKingBattle", list, index}); }
};

TEST_F(ArenaHistory, AnEmptyHistoryGivesAnEmptyList) {
  OpenHistory();
  // The list widget must exist even when no record has come; only its rows are missing.
  EXPECT_EQ(history().GetList()->GetCount(), 0);
}

TEST_F(ArenaHistory, EachFightShowsItsPictureAreaAndColouredResultInTheModelsOrder) {
  History({{1, 1}, {0, 2}, {1, 9}});
  OpenHistory();
  ASSERT_EQ(history().GetList()->GetCount(), 3);
  struct Case {
    int row;
    const char* image;
    std::string area;
    const char* colour;
    std::string word;
  };
  // The expected rows follow the order of the message. The third fight names area 9, which has no
  // entry: its area text is empty, but its picture, colour and word are still those of a win.
  const Case cases[] = {{1, "history_item_1", Entry("AreaNameList", 1), "36FF00", Entry("WinningAndLosing", 1)},
                        {2, "history_item_0", Entry("AreaNameList", 2), "FF0000", Entry("WinningAndLosing", 0)},
                        {3, "history_item_1", "", "36FF00", Entry("WinningAndLosing", 1)}};  // no area 9
  for (const Case& c : cases) {
    CrossKingBattleHistoryItemRender* r = Row(c.row);
    ASSERT_NE(r, nullptr) << c.row;
    EXPECT_EQ(r->image()->getTexturePath(), ResPath::GetFCrossKingBattle(c.image)) << c.row;
    EXPECT_EQ(RichTextOf(r->line()), Plain(Language::Instance->Format("CrossKingBattle", "HistoryRecordStr", c.area, c.colour, c.word)))
        << c.row;
    // Checked on its own, because the text comparison above drops the colours.
    EXPECT_EQ(Colour(r->line()), c.colour) << c.row;
  }
  // Keeps the row checks meaningful: with both words missing or equal, a won and a lost line could
  // not be told apart by their text.
  EXPECT_FALSE(Entry("WinningAndLosing", 0).empty());
  EXPECT_NE(Entry("WinningAndLosing", 0), Entry("WinningAndLosing", 1));
}

TEST_F(ArenaHistory, TheRowsStayWhileTheWindowLivesAndARebuildReadsTheModelAgain) {
  History({{0, 2}});
  OpenHistory();
  // This record has two fights where the first had one, so the row count tells which record the
  // list was filled from.
  History({{1, 1}, {1, 2}});
  EXPECT_EQ(history().GetList()->GetCount(), 1) << "a record arriving while open leaves the rows";
  history().Close();
  RunFrames(1);
  OpenHistory();
  EXPECT_EQ(history().GetList()->GetCount(), 1) << "reopened before its release";
  history().Close();
  // Long enough for the release, after which the list is gone and the next opening builds it from
  // the model.
  Advance(6);
  EXPECT_EQ(history().GetList(), nullptr);
  OpenHistory();
  // Two rows and not three: the second record replaced the first in the model instead of adding to
  // it.
  EXPECT_EQ(history().GetList()->GetCount(), 2);
}

}  // namespace

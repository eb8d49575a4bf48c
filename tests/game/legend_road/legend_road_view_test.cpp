// The legend road window and its controller: the tab it opens on, the tabs it shows, the chapter
// cards and their lock, the chapter button, the task rows' claims and jumps, the release; and the
// controller's answers to the chapter records, the transfer job and the icon flag.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/legend_road/legend_road_renders.h"
#include "legend_road_host.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar_two.h"

namespace {

using legend_test::Done;
using legend_test::Rec;

class LegendRoadWindow : public LegendRoadHost {
 protected:
  LegendRoadWindow() {
    mars_ = std::make_unique<RecordingWindow>(ViewName::Mars);
    transfer_ = std::make_unique<RecordingWindow>(ViewName::ChangeProfression);
    hud_ = std::make_unique<RecordingWindow>(ViewName::MainUi);
  }
  void OpenRoad(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::LegendRoad, tab);
    RunFrames(4);
  }
  TabbarTwo& bar() { return *view().GetTabbar(); }
  std::vector<int> VisibleTabs() {
    std::vector<int> out;
    for (int t = 10; t <= 50; t += 10)
      if (bar().IsToggleVisible(t)) out.push_back(t);
    return out;
  }
  std::string ButtonImage(const char* name, BaseRender* r = nullptr) {
    Node* n = r ? r->node_t_list.at(name).get() : view().GetWidget(name);
    if (auto* b = dynamic_cast<Button*>(n)) return b->getNormalTexturePath();
    if (auto* i = dynamic_cast<ImageView*>(n)) return i->getTexturePath();
    return {};
  }
  // The task row of the shown chapter at position p.
  BaseRender* Task(int p) { return view().GetTaskList()->GetItemAt(p); }
  std::string L(const char* key) { return Language::Instance->TextAt({"LegendRoad", key}); }

  std::unique_ptr<RecordingWindow> mars_, transfer_, hud_;
};

TEST_F(LegendRoadWindow, OpensOnTheCurrentChaptersTabWhateverTabIsAsked) {
  PassTo(6);
  EXPECT_EQ(data().GetCurChapter(), 7);
  OpenRoad(TabIndex::Of("legend_road_page1"));
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetShowIndex(), 40);
  EXPECT_EQ(bar().GetCurSelectIndex(), 40);
  EXPECT_EQ(view().cur_chapter, 7);
  EXPECT_EQ(view().GetChapterList()->GetSelectIndex(), 4);
  EXPECT_EQ(VisibleTabs(), (std::vector<int>{10, 20, 30, 40}));
  ASSERT_NE(Task(1), nullptr);
  EXPECT_EQ(view().GetTaskList()->GetCount(), 4);

  // The tabs of chapters 1 to 3 show their own chapter and never float a hint.
  TakeHints();
  for (int tab : {10, 20, 30}) {
    bar().SelectIndex(tab);
    RunFrames(3);
    EXPECT_EQ(view().cur_chapter, tab / 10);
  }
  EXPECT_TRUE(HintTexts().empty());
}

TEST_F(LegendRoadWindow, TheLastTabShowsFromItsOpenDay) {
  PassTo(9);
  ShowFive(false);
  OpenRoad();
  EXPECT_EQ(data().GetCurChapter(), 10);
  EXPECT_EQ(VisibleTabs(), (std::vector<int>{10, 20, 30, 40}));
  view().Close();

  // From the open day on: tab 50 even at chapter 5, and chapter 10's reached tasks are claimable.
  PassTo(4);
  for (int c = 5; c <= 12; ++c) data().info.erase(c);
  ShowFive(true);
  const int target = data().GetChapterCfg(10)->taskConfig[0].value;
  Push({Rec(10, 0, {{target, 0}, {0, 0}, {0, 0}, {0, 0}})});  // its refresh waits for the next open
  OpenRoad();
  EXPECT_EQ(VisibleTabs(), (std::vector<int>{10, 20, 30, 40, 50}));
  bar().SelectIndex(50);
  RunFrames(3);
  EXPECT_EQ(view().cur_chapter, 10);
  sink().ClearSent();
  dynamic_cast<TaskListRender*>(Task(1))->ReqGetReward();
  const auto sent = sink().Sent<CSReqLegendRoad>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::tuple(sent[0].opType, sent[0].chapter, sent[0].taskIndex), std::tuple(1, 10, 1));
}

TEST_F(LegendRoadWindow, ALockedCardFloatsTheHintAndKeepsTheChapter) {
  PassTo(5);
  OpenRoad();
  ASSERT_EQ(view().cur_chapter, 6);
  TakeHints();
  view().GetChapterList()->SelectIndex(5);  // chapter 8: chapter 7 is not complete
  EXPECT_EQ(HintTexts(), std::vector<std::string>{L("NeedCompletePre")});
  EXPECT_EQ(view().cur_chapter, 6);
  EXPECT_EQ(view().GetChapterList()->GetSelectIndex(), 3);
  // A card of a chapter before the current one is open to look at.
  view().GetChapterList()->SelectIndex(1);
  EXPECT_EQ(view().cur_chapter, 4);
  EXPECT_TRUE(HintTexts().empty());
}

TEST_F(LegendRoadWindow, TheTransferChaptersButton) {
  Records({Done(1), Done(2), Rec(3, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}})});
  OpenRoad();
  ASSERT_EQ(view().cur_chapter, 3);
  Node* btn = view().GetWidget("btn_chapter");
  EXPECT_TRUE(btn->isVisible());
  EXPECT_EQ(ButtonImage("btn_chapter"), ResPath::GetLegendRoad("btn_ckzy"));
  view().GetChapterReward();
  EXPECT_EQ(transfer_->opened_tabs.size(), 1u) << "the transfer window, tasks unclaimed or not";
  SetTransfer(1);
  view().DisplayChapter(3);
  EXPECT_FALSE(btn->isVisible());

  // Chapter 1's button: a claim of the chapter reward once complete, else its hint.
  Records({Rec(1, 0, {{0, 1}, {0, 1}, {0, 1}, {0, 0}})});
  bar().SelectIndex(10);
  RunFrames(3);
  EXPECT_EQ(ButtonImage("btn_chapter"), ResPath::GetLegendRoad("btn_lqyl"));
  TakeHints();
  view().GetChapterReward();
  EXPECT_EQ(HintTexts(), std::vector<std::string>{Language::Instance->TextAt({"LegendRoad", "GetTips", 1})});
  Records({Done(1, 0)});
  sink().ClearSent();
  view().GetChapterReward();
  ASSERT_EQ(sink().Sent<CSReqLegendRoad>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSReqLegendRoad>()[0].opType, 2);
}

TEST_F(LegendRoadWindow, TaskRowsWithoutARecordGoAndTheirTapJumps) {
  OpenRoad();
  ASSERT_EQ(view().cur_chapter, 1);
  BaseRender* row = Task(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(ButtonImage("img_task_action", row), ResPath::GetLegendRoad("btn_img_qw"));
  EXPECT_FALSE(row->node_t_list.at("img_task_claimed")->isVisible());
  dynamic_cast<TaskListRender*>(row)->ReqGetReward();
  ASSERT_EQ(mars_->opened_tabs.size(), 1u);
  EXPECT_EQ(mars_->opened_tabs[0], 1);
  EXPECT_FALSE(view().IsOpen()) << "an opened window closes the road";
}

TEST_F(LegendRoadWindow, ChapterCardsShowProgressRewardsAndTheLock) {
  const auto saved = Config.LegendRoadFiveShowIdLlis;
  Config.LegendRoadFiveShowIdLlis = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 611, 612}}};
  ShowFive(true);
  PassTo(9);
  Records({Done(10, 0)});
  OpenRoad();
  ASSERT_EQ(view().GetShowIndex(), 50);
  EXPECT_EQ(view().cur_chapter, 10) << "chapter 11's card is locked until chapter 10's reward is taken";
  ListView& cards = *view().GetChapterList();
  ASSERT_EQ(cards.GetCount(), 3);
  BaseRender* ten = cards.GetItemAt(1);
  BaseRender* eleven = cards.GetItemAt(2);
  BaseRender* twelve = cards.GetItemAt(3);
  ASSERT_TRUE(ten && eleven && twelve);
  EXPECT_TRUE(ten->node_t_list.at("btn_card_claim")->isVisible()) << "all done, the reward not taken";
  // Chapter 11 has no record (counts as taken, 0 done) and no chapter reward: the shown item.
  EXPECT_FALSE(eleven->node_t_list.at("img_card_lock")->isVisible());
  EXPECT_FALSE(eleven->node_t_list.at("btn_card_claim")->isVisible());
  EXPECT_EQ(dynamic_cast<ChapterListRender*>(eleven)->GetCell()->GetCellItem().item_id, 611);
  EXPECT_TRUE(twelve->node_t_list.at("img_card_lock")->isVisible()) << "chapter 11 is not complete";
  sink().ClearSent();
  dynamic_cast<ChapterListRender*>(ten)->ReqGetReward();
  ASSERT_EQ(sink().Sent<CSReqLegendRoad>().size(), 1u);
  EXPECT_EQ(std::tuple(sink().Sent<CSReqLegendRoad>()[0].opType, sink().Sent<CSReqLegendRoad>()[0].chapter), std::tuple(2, 10));
  Config.LegendRoadFiveShowIdLlis = saved;
}

TEST_F(LegendRoadWindow, ReleaseDropsTheBarAndItsRegistration) {
  OpenRoad();
  view().Close();
  view().Release();
  EXPECT_EQ(view().GetTabbar(), nullptr);
  EXPECT_EQ(view().cur_chapter, 1);
  // The gate's word for the road's tabs reaches no bar now.
  ViewManager::Instance->SetFunOpenTabVisible(ViewName::LegendRoad, 20, 0);
}

TEST_F(LegendRoadWindow, TheControllerAnswersRecordsTransfersAndTheIconFlag) {
  const int target = data().GetChapterCfg(1)->taskConfig[1].value;
  OpenRoad();
  hud_->flushes.clear();
  hud_calls = 0;
  Push({Rec(1, 0, {{0, 0}, {target, 0}, {0, 0}, {0, 0}})});
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::LegendRoad), 4);
  EXPECT_EQ(hud_calls, 1);
  ASSERT_FALSE(hud_->flushes.empty());
  EXPECT_EQ(hud_->flushes.back().key, "update_change_prof_task");
  EXPECT_TRUE(bar().GetRemindByIndex(10)) << "the open window's tab dots follow";
  EXPECT_EQ(ButtonImage("img_task_action", Task(2)), ResPath::GetLegendRoad("btn_img_lq"));

  hud_->flushes.clear();
  SetTransfer(1);
  ASSERT_FALSE(hud_->flushes.empty());
  EXPECT_EQ(hud_->flushes.back().key, "update_change_prof_task");
  hud_calls = 0;
  SetIconOpen(true);
  EXPECT_EQ(hud_calls, 1);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 70);
  EXPECT_EQ(hud_calls, 2);
}

}  // namespace

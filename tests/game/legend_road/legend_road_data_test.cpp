// The legend road's model: records as the server sends them, completion, unlocking, the current
// chapter, the HUD entry's rule, the red-dot masks, the task texts and the jumps.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/color_tables.h"
#include "game/refining_exp/refining_exp_ctrl.h"
#include "game/role/role_info_view.h"
#include "legend_road_host.h"
#include "protocol/map_msg.h"

namespace {

using legend_test::Done;
using legend_test::Rec;

class LegendRoadModel : public LegendRoadHost {
 protected:
  // remindMap has no value at first, so a test calls GetRemindNum() before reading a mask, and
  // again after a change it wants to see in one.
  int64_t Mask(int chapter) { return data().remindMap->at(chapter); }
};

TEST_F(LegendRoadModel, TheShippedTable) {
  ASSERT_TRUE(LegendaryRoadConfig);
  ASSERT_EQ(LegendaryRoadConfig->allTaskConfig.size(), 12u);
  ASSERT_EQ(LegendaryRoadConfig->taskType.size(), 12u);
  std::vector<int> without_reward;
  for (int c = 1; c <= 12; ++c) {
    const LegendRoadChapterRow& ch = *data().GetChapterCfg(c);
    ASSERT_EQ(ch.taskConfig.size(), 4u) << c;
    for (int i = 0; i < 4; ++i) {
      const LegendRoadTaskRow& t = ch.taskConfig[static_cast<size_t>(i)];
      // Task indexes count from 1 inside a chapter, while the vector holding them counts from 0.
      EXPECT_EQ(t.index, i + 1) << c;
      EXPECT_GT(t.value, 0) << c;
      EXPECT_FALSE(t.awards.empty()) << c;
      EXPECT_NE(Language::Instance->TextAt({"LegendRoad", "Task", t.type}), "") << c << "-" << i + 1;
    }
    if (!ch.finalAwards) without_reward.push_back(c);
  }
  // Chapter 3 is finished by the transfer instead of a claimed reward; chapters 11 and 12 simply
  // have no reward row. Code that reads finalAwards must allow for its absence in these three.
  EXPECT_EQ(without_reward, (std::vector<int>{3, 11, 12}));
}

TEST_F(LegendRoadModel, WithoutRecordsTheRoadIsAtChapterOneAndClosed) {
  // With the icon flag on, the closed entry below can only come from the missing records.
  SetIconOpen(true);
  EXPECT_EQ(data().GetCurChapter(), 1);
  EXPECT_FALSE(data().IsOpen());
  EXPECT_FALSE(data().remindMap.has_value());
  for (int tab = 1; tab <= 5; ++tab) EXPECT_EQ(data().GetChapterRemindNum(tab), 0) << tab;
  EXPECT_TRUE(data().IsUnlock(1));
  EXPECT_FALSE(data().IsUnlock(2));
  EXPECT_FALSE(data().IsCompleteChapter(1));
}

TEST_F(LegendRoadModel, RecordsAreReplacedChapterByChapterAndBadOnesLeftOut) {
  Records({Rec(1, 0, {{1, 0}}), Rec(2, 0, {{5, 0}})});
  // The second message names chapter 1 alone, so it overwrites that record and must not clear the
  // others.
  Records({Rec(1, 1, {{3, 1}})});
  EXPECT_EQ(data().GetChapterInfo(1)->isGetReward, 1);
  EXPECT_EQ(data().GetTaskInfo(2, 1)->value, 5) << "chapter 2 keeps its record";
  // Chapter 2's record holds a single task, so asking for its second gives null and not a zeroed
  // task.
  EXPECT_EQ(data().GetTaskInfo(2, 2), nullptr);

  SCLegendRoadInfo absent;  // no list at all
  // A message without a list is refused with false and leaves both stored records in place, unlike
  // a list that merely omits some chapters.
  EXPECT_FALSE(data().SetInfo(absent));
  EXPECT_EQ(data().info.size(), 2u);

  MsgLegendRoadChapter nameless = Rec(0, 0, {});
  nameless.chapter.reset();
  Records({nameless, Rec(4, 0, {})});
  // Chapters 1 and 2 were stored before and chapter 4 joins them: three records.
  EXPECT_EQ(data().info.size(), 3u) << "the record without a chapter is dropped, the other kept";

  // A chapter outside the road is kept and read by nothing.
  SetIconOpen(true);
  // Chapters 1, 2 and 4 are taken, so the untaken 13 is the one record that could open the entry
  // if it were counted.
  Records({Rec(13, 0, {}), Rec(1, 1, {}), Rec(2, 1, {}), Rec(4, 1, {})});
  EXPECT_EQ(data().info.count(13), 1u);
  EXPECT_FALSE(data().IsOpen());
}

TEST_F(LegendRoadModel, CurrentChapterAndTheHudEntry) {
  SetIconOpen(true);
  PassTo(12);
  // PassTo leaves chapter 3's flag at 0, as the server does not need it there; the loop sets it
  // too, so that no flag at all is left open.
  for (int c = 1; c <= 12; ++c) data().info[c].isGetReward = 1;
  EXPECT_EQ(data().GetCurChapter(), 12) << "not 13";
  EXPECT_FALSE(data().IsOpen());

  // Every recorded chapter but 3 taken: the entry hides although chapter 3's flag stays 0.
  data().info[3].isGetReward = 0;
  EXPECT_FALSE(data().IsOpen());
  // Chapter 5 has the same flag at 0 as chapter 3 but does count, which shows that the exception
  // is for chapter 3 alone.
  data().info[5].isGetReward = 0;
  EXPECT_TRUE(data().IsOpen());
  // An untaken reward is not enough: the role's icon flag must be on as well.
  SetIconOpen(false);
  EXPECT_FALSE(data().IsOpen());
}

TEST_F(LegendRoadModel, TheTransferChapter) {
  // All four tasks of chapter 3 are claimed and the role has no transfer job yet, which is what
  // raises the lowest bit of its mask.
  Records({Done(1), Done(2), Done(3, 0)});
  data().GetRemindNum();
  EXPECT_EQ(Mask(3) & 1, 1) << "the transfer is ready";
  EXPECT_FALSE(data().IsUnlock(4));
  EXPECT_EQ(data().GetCurChapter(), 3);

  SetTransfer(2);
  data().GetRemindNum();
  EXPECT_EQ(Mask(3) & 1, 0);
  // Chapter 3's reward flag is still 0 here; the transfer job takes its place in moving the road
  // on to chapter 4.
  EXPECT_EQ(data().GetCurChapter(), 4);
  EXPECT_TRUE(data().IsUnlock(4));

  // The transfer made before all of chapter 3's tasks are claimed.
  Records({Rec(3, 0, {{9, 1}, {9, 1}, {9, 0}, {9, 1}})});
  // The two rules differ. The current chapter moves past 3 on the transfer alone, while unlocking
  // chapter 4 also needs chapter 3's tasks claimed, and the third is not.
  EXPECT_EQ(data().GetCurChapter(), 4);
  EXPECT_FALSE(data().IsUnlock(4));
}

TEST_F(LegendRoadModel, ChaptersTenToTwelveFromTheOpenDay) {
  // The host sets the opening day to 5, so false means day 4 and true means day 5.
  ShowFive(false);
  EXPECT_FALSE(data().IsShowFive());
  EXPECT_FALSE(data().IsUnlock(10));
  ShowFive(true);
  EXPECT_TRUE(data().IsShowFive());
  EXPECT_TRUE(data().IsCompleteChapter(9)) << "without a record of chapter 9";
  EXPECT_TRUE(data().IsUnlock(10));
  // A record with an unclaimed task does not undo it: from the open day on, chapter 9 counts as
  // complete whatever its record says.
  Records({Rec(9, 0, {{0, 0}})});
  EXPECT_TRUE(data().IsCompleteChapter(9));
  EXPECT_TRUE(data().IsUnlock(10));
}

TEST_F(LegendRoadModel, RedDotMasks) {
  const LegendRoadChapterRow& one = *data().GetChapterCfg(1);
  // The target comes from the table, so the progress equals it exactly: reaching the value is
  // enough, it need not be exceeded.
  const int target2 = one.taskConfig[1].value;
  // Chapter 1: task 2 reached and unclaimed (bit 3), task 1 claimed; chapter 5's reached task is
  // locked away (chapter 4 has no record).
  Records({Rec(1, 0, {{one.taskConfig[0].value, 1}, {target2, 0}, {0, 0}, {0, 0}}), Rec(5, 0, {{99999, 0}})});
  const int sum = data().GetRemindNum();
  // The lowest bit stands for the chapter's own reward and task i adds 1 << i, so task 2 gives 1
  // << 2 = 4. Task 1 is claimed and adds nothing.
  EXPECT_EQ(Mask(1), 4);
  EXPECT_EQ(Mask(5), 0);
  EXPECT_EQ(sum, 4);
  // The argument is a tab, not a chapter: tabs 1 to 3 are the chapters of the same number, tab 4
  // covers 4 to 9 and tab 5 covers 10 to 12.
  EXPECT_EQ(data().GetChapterRemindNum(1), 4);
  EXPECT_EQ(data().GetChapterRemindNum(4), 0);

  // All four claimed, the reward not taken: bit 1 alone.
  Records({Done(1, 0)});
  data().GetRemindNum();
  EXPECT_EQ(Mask(1), 1);
  // The tab of chapters 4 to 9 sums its chapters.
  PassTo(4);
  // Task 1 of chapter 4 is reached and unclaimed, giving 1 << 1 = 2. Chapter 5's task is reached
  // too, but stays out of the sum because its chapter is locked.
  Records({Rec(4, 0, {{99999, 0}, {99999, 1}, {99999, 1}, {99999, 1}}), Rec(5, 0, {{99999, 0}})});
  data().GetRemindNum();
  EXPECT_EQ(Mask(4), 2);
  EXPECT_EQ(Mask(5), 0) << "chapter 4 not complete";
  EXPECT_EQ(data().GetChapterRemindNum(4), 2);
  EXPECT_EQ(data().GetChapterRemindNum(5), 0);
}

TEST_F(LegendRoadModel, TaskDescriptions) {
  // Task types are numbers in the table; the name is resolved through taskType, so the cases hold
  // if the numbers change.
  auto row = [](const char* type, int cond, int value) {
    LegendRoadTaskRow r;
    r.type = LegendaryRoadConfig->taskType.at(type);
    r.cond = cond;
    r.value = value;
    return r;
  };
  // The progress is green once it reaches the value and red below it: 2 of 2 is green, 2 of 3 is
  // red.
  const std::string green = C3b2Str(COLOR3B.GREEN), red = C3b2Str(COLOR3B.RED);
  // Progress 2, unclaimed. The cases keep a pointer to it; a null record there reads as progress
  // 0.
  const MsgLegendRoadTask two{2, 0};
  struct Case {
    LegendRoadTaskRow row;
    const MsgLegendRoadTask* rec;
    std::string want;
  };
  const Case cases[] = {
      {row("takeOnEquip", 5003, 2), &two, "穿戴2件5阶头盔({wordcolor;" + green + ";2}/2)"},
      {row("takeOnTcEquip", 3204, 3), &two, "穿戴3件3阶蜀国虎符({wordcolor;" + red + ";2}/3)"},
      {row("killBoss", 10001, 5), nullptr, "击杀任意首领5只({wordcolor;" + red + ";0}/5)"},
      {row("killBoss", 2, 5), nullptr, "击杀个人首领5只({wordcolor;" + red + ";0}/5)"},
      {row("finishTask", 201, 1), nullptr, "完成任务：加入行会({wordcolor;" + red + ";0}/1)"},
      {row("finishTask", 999, 1), nullptr, "完成任务：未知任务999 ({wordcolor;" + red + ";0}/1)"},
      {row("systemLv", 77, 3), &two, "达到3级({wordcolor;" + red + ";2}/3)"} /* no such name: empty */,
  };
  for (const Case& c : cases) EXPECT_EQ(data().ParseTaskDesc(c.row, c.rec), c.want) << c.want;
  LegendRoadTaskRow odd;
  // Type 77 has no text of its own, so the default sentence is used, still followed by the
  // coloured progress.
  odd.type = 77;
  odd.value = 1;
  EXPECT_EQ(data().ParseTaskDesc(odd, nullptr), "完成指定目标({wordcolor;" + red + ";0}/1)") << "DefaultDesc";
}

// Inserted text must not be scanned again, or a value that looks like a placeholder would be
// replaced in turn. With three values given, p7 has nothing to stand for and stays in the text.
TEST_F(LegendRoadModel, TemplatesAreFilledInOnePass) {
  // A value holding "p4" stays as written; a p4 without a fourth value is the colour.
  EXPECT_EQ(LegendRoadData::FillTaskDesc("p3:{c;p4;p1}/p2 p7", {"1", "2", "p4p1"}, "00ff00"), "p4p1:{c;00ff00;1}/2 p7");
  // With a fourth value present p4 takes it and the colour "x" goes unused; the fifth value, "p1",
  // is not expanded to "a".
  EXPECT_EQ(LegendRoadData::FillTaskDesc("p4-p5", {"a", "b", "c", "d", "p1"}, "x"), "d-p1");
  EXPECT_EQ(LegendRoadData::FillTaskDesc("p", {}, "x"), "p");
}

// ---- jumps ----

class LegendRoadJumps : public LegendRoadHost {
 protected:
  // Each jump target gets a window that records its openings. The first-recharge and refining
  // controllers are real, because the judged lists choose by their data.
  LegendRoadJumps() {
    for (const char* name : {ViewName::Mars, "Bag", ViewName::Guild, ViewName::BossOffer, ViewName::Boss, ViewName::Shop,
                             ViewName::ZQMountView, ViewName::CrossExpeditionView, ViewName::WingNew, ViewName::RefiningExp,
                             ViewName::LiLianView, ViewName::LuckyTurntableView, ViewName::LingLongExplore,
                             ViewName::LingLongExploreTwo, ViewName::Explore, ViewName::PrimordialGiftView,
                             ViewName::ChargeEveryDay, ViewName::MustBuyView, ViewName::Role})
      windows_[name] = std::make_unique<RecordingWindow>(name);
    charge_ = std::make_unique<ChargeFirstCtrl>();
    refining_ = std::make_unique<RefiningExpCtrl>();
  }
  // The windows opened since the last call, each with its tab.
  std::vector<std::pair<std::string, std::optional<int>>> Opened() {
    std::vector<std::pair<std::string, std::optional<int>>> out;
    for (auto& [name, w] : windows_) {
      for (auto tab : w->opened_tabs) out.emplace_back(name, tab);
      // Emptying the record and closing the window lets the next call report new openings only.
      w->opened_tabs.clear();
      w->SetOpen(false);
    }
    // The first-recharge controller registers its own window under its name.
    if (ViewManager::Instance->IsOpen(ViewName::ChargeFirst)) {
      out.emplace_back(ViewName::ChargeFirst, std::nullopt);
      ViewManager::Instance->Close(ViewName::ChargeFirst);
    }
    return out;
  }
  void Refuse(std::string view) {
    ViewManager::Instance->RegisterCheckFunOpen([view](const std::string& v, std::optional<int>, bool) {
      CanShowResult r;
      // Refuses this one view whatever its tab and allows all others.
      r.allowed = v != view;
      return r;
    });
  }
  std::map<std::string, std::unique_ptr<RecordingWindow>> windows_;
  std::unique_ptr<ChargeFirstCtrl> charge_;
  std::unique_ptr<RefiningExpCtrl> refining_;
};

TEST_F(LegendRoadJumps, EveryTaskOfTheRoadLeadsWhereItsRowSays) {
  using Open = std::pair<std::string, std::optional<int>>;
  struct Cell {
    std::string key;
    std::optional<Open> window;  // the window opened, when any
    bool closes;                 // the legend road closes after it
    int npc = 0, scene = 0;
  };
  const int recycle = TabIndex::Of("bag_recycle"), qunxiong = TabIndex::Of("boss_qunxiong");
  // Judged lists take their first candidate here: the refining count is 0, no first recharge.
  const Open lilian{ViewName::LiLianView, std::nullopt}, charge{ViewName::ChargeFirst, std::nullopt},
      gift{ViewName::PrimordialGiftView, std::nullopt}, must{ViewName::MustBuyView, 1}, role{ViewName::Role, std::nullopt};
  std::vector<Cell> cells = {
      {"1-1", Open{ViewName::Mars, 1}, true}, {"1-2", gift, false}, {"1-3", Open{"Bag", recycle}, true},
      {"1-4", Open{"Bag", recycle}, true}, {"2-1", Open{ViewName::Guild, 1}, true}, {"2-2", {}, false, 111, 2},
      {"2-3", gift, false}, {"2-4", Open{ViewName::BossOffer, 2}, true},
      {"3-1", Open{ViewName::Boss, TabIndex::Of("boss_personal")}, true}, {"3-2", {}, false, 76, 3}, {"3-3", {}, false, 114, 2},
      {"3-4", Open{ViewName::BossOffer, 2}, true}, {"4-1", lilian, false}, {"4-2", charge, false},
      {"4-3", Open{ViewName::Boss, TabIndex::Of("boss_shanhai")}, true}, {"4-4", Open{ViewName::BossOffer, 2}, true},
      {"10-1", Open{ViewName::ZQMountView, 10}, true}, {"10-2", Open{ViewName::Boss, qunxiong}, true},
      {"10-3", Open{ViewName::CrossExpeditionView, TabIndex::Of("crossexpedition_village")}, true}, {"10-4", must, false},
      {"11-1", role, false}, {"11-2", Open{ViewName::Boss, qunxiong}, true},
      {"11-3", Open{ViewName::Boss, TabIndex::Of("boss_history")}, true}, {"11-4", must, false},
      {"12-1", Open{ViewName::WingNew, TabIndex::Of("wing_equip_view")}, true},
      {"12-2", Open{ViewName::Boss, TabIndex::Of("boss_daqian")}, true}, {"12-3", Open{ViewName::Boss, TabIndex::Of("boss_wing")}, true},
      {"12-4", must, false},
  };
  // Chapters 5 to 9 share the same four jumps: 5 times 4 here and 28 listed above make the 48
  // rows.
  for (int c = 5; c <= 9; ++c) {
    const std::string k = std::to_string(c) + "-";
    cells.push_back({k + "1", lilian, false});
    cells.push_back({k + "2", charge, false});
    cells.push_back({k + "3", Open{ViewName::Shop, 2}, true});
    cells.push_back({k + "4", Open{ViewName::BossOffer, 2}, true});
  }
  ASSERT_EQ(cells.size(), 48u);
  ASSERT_EQ(LegendRoadData::JumpCfg().size(), 48u);
  for (const Cell& cell : cells) {
    SCOPED_TRACE(cell.key);
    const size_t dash = cell.key.find('-');
    sink().ClearSent();
    // The key is split at the dash: "10-3" runs chapter 10, task 3.
    const bool closes = LegendRoadData::RunJump(std::stoi(cell.key.substr(0, dash)), std::stoi(cell.key.substr(dash + 1)));
    EXPECT_EQ(closes, cell.closes);
    // Called for every row, also those that expect no window, so that nothing opened here is
    // counted for the next row.
    const auto opened = Opened();
    if (cell.window) {
      ASSERT_EQ(opened.size(), 1u);
      EXPECT_EQ(opened[0], *cell.window);
    } else {
      EXPECT_TRUE(opened.empty());
    }
    const auto tp = sink().Sent<CSCommonTelePort>();
    // A row that names an NPC sends one teleport request and opens nothing; the other rows must
    // send none.
    ASSERT_EQ(tp.size(), cell.npc ? 1u : 0u);
    if (cell.npc) {
      EXPECT_EQ(tp[0].transmit_type, TelePort::enTpToNpcAtSameScene);
      EXPECT_EQ(tp[0].param_value_1, cell.npc);
      EXPECT_EQ(tp[0].param_value_2, cell.scene);
    }
  }
  EXPECT_FALSE(LegendRoadData::RunJump(13, 1)) << "no row: nothing";
  EXPECT_TRUE(Opened().empty());
  // Opened() clears the tabs but not the parameters, so those passed by row 11-1 can still be read
  // after the loop.
  EXPECT_EQ(windows_[ViewName::Role]->view_param["defaultView"].AsInt(), RoleInfoView::TYPE::SS4);
}

TEST_F(LegendRoadJumps, JudgedJumpsTakeTheFirstAllowedWindowThatExists) {
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(2), ViewName::ChargeFirst) << "no first recharge yet";
  // A first recharge made takes ChargeFirst out of the choice, and the list moves on to its next
  // window.
  charge_->GetData().nChargeFlags = 1;
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(2), ViewName::LuckyTurntableView);
  Refuse(ViewName::LuckyTurntableView);
  windows_.erase(ViewName::LingLongExplore);  // a window this client does not have
  // One candidate is refused by the gate and the next has no window; both are passed over in the
  // list's order.
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(2), ViewName::LingLongExploreTwo);

  EXPECT_EQ(LegendRoadData::JudgeViewToJump(1), ViewName::LiLianView);
  // The refining count decides list 1: at 0 it gives LiLianView, at 2 RefiningExp.
  refining_->data->now_count = 2;
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(1), ViewName::RefiningExp);

  // Drained first, so the check below covers only the two calls that find no window.
  Opened();
  Refuse(ViewName::Role);
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(5), "") << "none taken";
  EXPECT_EQ(LegendRoadData::JudgeViewToJump(9), "");
  EXPECT_TRUE(Opened().empty());

  // An open row to a window that does not exist leaves the legend road open.
  windows_.erase(ViewName::Mars);
  // The same row returns true while the Mars window exists; the result follows the window and not
  // just the row.
  EXPECT_FALSE(LegendRoadData::RunJump(1, 1));
}

}  // namespace

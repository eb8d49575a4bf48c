// The task row: the fast path, the title and state label, the description by state and by
// target type with its progress suffix, the highlights, the hint line and the task tip.
#include <gtest/gtest.h>

#include "config/text/text_reader.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/sw_task/sw_task_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/tip_widgets.h"
#include "task_host.h"

namespace {

// The text of a rich text's elements, and the last element's colour.
std::string Text(const RichText* r) {
  std::string out;
  if (r)
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}
Color3B LastColor(const RichText* r) { return r && !r->getElements().empty() ? r->getElements().back().color : Color3B{}; }

constexpr Color3B kGreen{64, 225, 25}, kRed{255, 40, 40};

class TaskRow : public TaskHost {
 protected:
  void SetUp() override {
    Config.TaskTips = {};
    Config.TaskToEventCfg = {};
    BuildHud();
  }
  // The only row, for one task.
  MainuiTaskItemReander* Show(const TaskVo& t) {
    tasks().SetTaskList({t, MakeTask(99999, TaskType::Sub, 0)});  // two rows: not single-main mode
    for (int i = 1; i <= list().GetCount(); ++i)
      if (Row(i) && Row(i)->GetTask()->task_id == t.task_id) return Row(i);
    return nullptr;
  }
};

TEST_F(TaskRow, EveryTargetTypeWithItsProgressSuffix) {
  struct Case {
    int target_type;
    int id;
    int64_t cur, target;
    std::string want;
  };
  const Case cases[] = {
      {TaskTarget::Monster, 9001, 2, 5, "击杀目标(2/5)"},
      {TaskTarget::OneOfMonsters, 9001, 5, 5, "击杀目标(5/5)"},
      {TaskTarget::Collect, 0, 1, 3, "收集(1/3)"},
      {TaskTarget::Consume, 0, 0, 2, "消耗目标(0/2)"},
      {TaskTarget::Dialog, 7, 0, 1, "与目标对话"},
      {TaskTarget::Send, 3, 0, 1, "将3送给目标"},
      {TaskTarget::ActorLevel, 0, 8, 10, "等级达到10级"},
      {TaskTarget::FinishQuestTypeCnt, 0, 1, 2, "完成目标(1/2)"},
      {TaskTarget::FubenQuest, 0, 0, 1, "通关目标"},
      {TaskTarget::KillBoss, 0, 0, 1, "击杀首领(0/1)"},
      {TaskTarget::KillBoss, 12, 0, 1, "击杀目标(0/1)"},
      {TaskTarget::CountEquipTakeOn, 4, 1, 4, "穿戴4件装备(1/4)"},
      {TaskTarget::Strengthen, 0, 1, 3, "强化装备3次(1/3)"},
      {TaskTarget::recovereyEquip, 0, 0, 2, "回收装备2次(0/2)"},
      {TaskTarget::ProtectNpc1, 0, 0, 1, "护送镖车(0/1)"},
      {TaskTarget::ComposeEquip, 0, 0, 1, "合成装备1次(0/1)"},
      {TaskTarget::PetStrengthen, 0, 0, 1, "强化宠物1次(0/1)"},
      {TaskTarget::KillBoss2, 0, 0, 3, "击杀首领(0/3)"},
      {TaskTarget::VipFreeLevel, 0, 0, 2, "特权等级达到2级(0/2)"},
      {TaskTarget::VipFreeBossLayer, 0, 0, 2, "特权首领达到2层(0/2)"},
      {TaskTarget::ImprovePetLv, 0, 0, 2, "宠物等级达到2级(0/2)"},
      {TaskTarget::LuckyNum, 0, 0, 2, "幸运值达到2(0/2)"},
      {TaskTarget::PassMaterialNum, 0, 0, 2, "通关材料副本2次(0/2)"},
      {TaskTarget::EquipTotalStar, 0, 0, 2, "装备总星数达到2(0/2)"},
      {TaskTarget::VipFreeTotalExp, 0, 0, 2, "特权经验达到2(0/2)"},
      {TaskTarget::BossReward, 0, 1, 1, "领取个人首领奖励(1/1)"},
      {TaskTarget::BossReward, 0, 0, 2, "领取世界首领奖励(0/1)"},
      {TaskTarget::GameStoreBuy, 0, 0, 1, "购买(0/1)"},
      {TaskTarget::UseTreasureMap, 0, 0, 1, "使用藏宝图(0/1)"},
      {TaskTarget::EnterGuild, 0, 0, 1, "加入帮会(0/1)"},
      {TaskTarget::RandCircle, 0, 0, 1, "完成跑环任务(0/1)"},
      {TaskTarget::EquipAdvance, 0, 0, 1, "装备进阶1次(0/1)"},
      {TaskTarget::TreasureStore, 0, 0, 1, "参与寻宝(0/1)"},
      {TaskTarget::WorldBoss, 0, 0, 1, "挑战世界首领(0/1)"},
      {TaskTarget::qtCircleBoss, 0, 0, 1, "挑战世界首领(0/1)"},
      {TaskTarget::RedPacket, 0, 0, 1, "领取红包(0/1)"},
      {TaskTarget::FreeCostFirstCharge, 0, 0, 1, "完成首充(0/1)"},
      {TaskTarget::qtTSDropMaterial, 0, 0, 1, "寻宝获得材料(0/1)"},
      {TaskTarget::qtZhuanShengBoss, 0, 0, 1, "挑战转生首领(0/1)"},
      {TaskTarget::KillBossGroupNum, 2, 0, 3, "击杀3只精英首领(0/3)"},
      {TaskTarget::LilianLayerCross, 0, 0, 4, "历练通过4层(0/4)"},
      {TaskTarget::LilianAddLayerNum, 0, 0, 4, "历练提升4层(0/4)"},
      {TaskTarget::WingLevel, 0, 0, 1, ""},  // outside the table: no text, no progress
  };
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want + " / type " + std::to_string(c.target_type));
    MainuiTaskItemReander* row = Show(WithTarget(MakeTask(++id, TaskType::Sub, 0), c.target_type, c.id, c.cur, c.target));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->desc()), c.want);
    if (c.want.find('(') != std::string::npos) {
      EXPECT_EQ(LastColor(row->desc()), c.cur >= c.target ? kGreen : kRed);
    }
    EXPECT_EQ(row->state_label()->isVisible(), c.target_type != TaskTarget::ActorLevel);
  }
}

TEST_F(TaskRow, TitleStateLabelAndTheFastPath) {
  MainuiTaskItemReander* row = Show(WithTarget(MakeTask(1, TaskType::Main, TaskState::Accept, "拜师"), TaskTarget::Monster));
  EXPECT_EQ(Text(row->title()), "[主线]拜师");
  EXPECT_EQ(row->state_label()->getString(), "(可接取)");
  EXPECT_EQ(row->state_label()->getTextColor(), (Color4B{255, 0, 0, 255}));
  // Unknown type: the daily task's title form.
  EXPECT_EQ(Text(Show(MakeTask(2, 42, 0, "杂事"))->title()), "[日常]杂事");

  // Same id, state and progress: nothing is drawn again, even when the record's title changed.
  row = Show(WithTarget(MakeTask(3, TaskType::Sub, 0, "甲"), TaskTarget::Monster, 1, 1, 5));
  TaskVo* rec = tasks().GetTaskInfo(3);
  rec->title = "乙";
  panel().HandleTaskList();
  EXPECT_EQ(Text(Row(1)->title()), "[支线]甲");
  rec->target->cur_value = 2;  // progress: a full redraw
  panel().HandleTaskList();
  EXPECT_EQ(Text(Row(1)->title()), "[支线]乙");

  // Task 8516 and chain tasks redraw every time.
  for (int id : {8516, 30}) {
    SCOPED_TRACE(id);
    sw().task_ids = {30};
    sw().state_str = {"链", Color3B{1, 2, 3}, 0};
    tasks().SetTaskList({MakeTask(id, TaskType::Sub, 0, "甲")});
    tasks().GetTaskInfo(id)->title = "丙";
    panel().HandleTaskList();
    EXPECT_EQ(Text(Row(1)->title()), "[支线]丙");
  }
  EXPECT_EQ(Row(1)->state_label()->getString(), "(链)");
  EXPECT_EQ(Row(1)->state_label()->getTextColor(), (Color4B{1, 2, 3, 255}));
  // Task 8001: the state-0 label in grey whatever its state.
  row = Show(MakeTask(8001, TaskType::Sub, TaskState::Complete));
  EXPECT_EQ(row->state_label()->getString(), "(进行中)");
  EXPECT_EQ(row->state_label()->getTextColor(), (Color4B{217, 217, 217, 255}));
}

TEST_F(TaskRow, DescriptionByStateAndTheHighlights) {
  // Accept with an NPC, with the progress.
  MainuiTaskItemReander* row =
      Show(WithNpc(WithTarget(MakeTask(1, TaskType::Sub, TaskState::Accept), TaskTarget::Monster, 1, 0, 3), 7));
  EXPECT_EQ(Text(row->desc()), "前往村长处接取(0/3)");
  // A daily task naming a window: the window text instead.
  TaskData::special_quests[2] = OpensView(std::string("Boss"));
  row = Show(WithNpc(MakeTask(2, TaskType::Day, TaskState::Accept, "日行"), 7));
  EXPECT_EQ(Text(row->desc()), "打开日行");
  // Complete: with the NPC; without one, the first reward; without either, nothing, but the
  // complete highlight still shows.
  row = Show(WithNpc(MakeTask(3, TaskType::Sub, TaskState::Complete), 7));
  EXPECT_EQ(Text(row->desc()), "回复村长");
  ASSERT_NE(row->complete_effect(), nullptr);
  EXPECT_TRUE(row->complete_effect()->isVisible());
  TaskVo rewarded = MakeTask(4, TaskType::Sub, TaskState::Complete);
  rewarded.reward_list = {{1, 0, 3}};
  rewarded.reward_count = 1;
  row = Show(rewarded);
  EXPECT_EQ(Text(row->desc()), "领取奖励：error x3");  // no item config: named "error"
  row = Show(MakeTask(5, TaskType::Sub, TaskState::Complete));
  EXPECT_EQ(Text(row->desc()), "");
  EXPECT_TRUE(row->complete_effect()->isVisible());
  // No target while not complete: nothing.
  EXPECT_EQ(Text(Show(MakeTask(6, TaskType::Sub, 0))->desc()), "");

  // The accept highlight: once for a pinned accept row of type 0 (or task 4000 of type 3).
  TaskData::special_quests[7] = Pinned();
  row = Show(MakeTask(7, TaskType::ClintShowTask, TaskState::Accept));
  ASSERT_NE(row->accept_effect(), nullptr);
  EXPECT_TRUE(row->accept_effect()->isVisible());
  row = Show(MakeTask(8, TaskType::Sub, TaskState::Accept));
  EXPECT_TRUE(row->accept_effect() == nullptr || !row->accept_effect()->isVisible());
}

TEST_F(TaskRow, EventCountsAndClientRows) {
  Config.TaskToEventCfg[11] = {.eventId = 70, .maxNum = 4};
  achieve().achieve_id_need[70] = {2};
  // The achievement count, whatever the task's own values.
  MainuiTaskItemReander* row = Show(WithTarget(MakeTask(11, TaskType::Sub, 0), TaskTarget::Monster, 1, 9, 9));
  EXPECT_EQ(Text(row->desc()), "击杀目标(2/4)");
  EXPECT_EQ(LastColor(row->desc()), kRed);
  achieve().achieve_id_need[70] = {4};
  tasks().UpdateTask(WithTarget(MakeTask(11, TaskType::Sub, 0), TaskTarget::Monster, 1, 8, 9));
  EXPECT_EQ(LastColor(Row(1)->desc()), kGreen);
  // A client-only row: its table description and the progress.
  Config.ClientShowTaskCfg[12] = ClientRow("去看看");
  row = Show(WithTarget(MakeTask(12, TaskType::ClintShowTask, 0), TaskTarget::Monster, 1, 1, 2));
  EXPECT_EQ(Text(row->desc()), "去看看(1/2)");
  EXPECT_EQ(Text(Show(MakeTask(13, TaskType::ClintShowTask, 0))->desc()), "");
  // The chain: its own description and progress.
  sw().task_ids = {14};
  sw().des_str = {"链描述", "(1/2)", false};
  EXPECT_EQ(Text(Show(MakeTask(14, TaskType::Sub, 0))->desc()), "链描述(1/2)");
}

TEST_F(TaskRow, HintLinesAndTheTaskTip) {
  // A hint by target type grows the row; a table of task ids applies only to those tasks.
  MainuiTaskItemReander* row = Show(WithTarget(MakeTask(1, TaskType::Sub, 0), TaskTarget::Monster));
  EXPECT_TRUE(row->hint()->isVisible());
  const float with_hint = row->GetContentSize().height;
  Language::Instance->SetMembers(ReadTextJson(R"({"TaskTypeTip": {"1": {"tip": "仅此任务", "5": true}}})").root);
  row = Show(WithTarget(MakeTask(2, TaskType::Sub, 0), TaskTarget::Monster));
  EXPECT_FALSE(row->hint()->isVisible());
  EXPECT_EQ(row->GetContentSize().height, with_hint - 15);
  row = Show(WithTarget(MakeTask(5, TaskType::Sub, 0), TaskTarget::Monster));
  EXPECT_TRUE(row->hint()->isVisible());
  EXPECT_EQ(Text(row->hint()), "仅此任务");

  // The tip of a main task with a tip text; not while the tracker is collapsed.
  Config.TaskTips[6] = "去找村长";
  row = Show(WithTarget(MakeTask(6, TaskType::Main, 0), TaskTarget::Dialog));
  ASSERT_NE(row->tip(), nullptr);
  EXPECT_TRUE(row->tip()->IsOpen());
  EXPECT_EQ(row->tip()->GetText(), "去找村长");
  panel().OnClickArrawLeft();
  EXPECT_FALSE(row->tip()->IsOpen());
  tasks().UpdateTask(WithTarget(MakeTask(6, TaskType::Main, 1), TaskTarget::Dialog));  // a full redraw while collapsed
  EXPECT_FALSE(row->tip()->IsOpen());
  panel().OnClickArrawRight();
  EXPECT_TRUE(row->tip()->IsOpen());
  // Any other task: no tip.
  row = Show(WithTarget(MakeTask(7, TaskType::Sub, 0), TaskTarget::Dialog));
  EXPECT_TRUE(row->tip() == nullptr || !row->tip()->IsOpen());
}

}  // namespace

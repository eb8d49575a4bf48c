// The soul gear's models, controller and windows over the host's small tables: activation item
// counts, the worn step's lookups, task counts and order, the reminders, the requests, the
// activation and upgrade pages (costs, soul bar, stage and stars, effects), the link to the task
// NPC and the task rows.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "holy_clothes_host.h"
#include "config/tables/map_config_table.h"
#include "game/common/alert.h"
#include "game/holy_clothes/holy_clothes_renders.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/map_msg.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar_two.h"

namespace {

// Drives the soul gear through its host: a test fills the bag, wears a piece, sets attributes or
// injects a server message, steps frames, then reads the models, widgets or sent messages. Results
// that follow from a change are read after a frame, and the tests of task counts and order call
// CheckEquipData() first. Every test gets a new host, so worn pieces and bag contents don't carry
// over. The helpers at the top read drawn rich text back, because costs and counts are shown as
// coloured elements inside one node.
std::string Plain(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}

// The colour of the element holding `part`.
std::string ColourOf(Node* node, const std::string& part) {
  // The first element that holds the whole of `part` wins. A text split over two elements, or a
  // node that is no rich text, gives an empty string, which fails the comparison with a colour.
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const auto& e : rich->getElements())
      if (e.text.find(part) != std::string::npos) {
        // Six hex digits and the terminator fit in the eight bytes, as in "ff3934".
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02x%02x%02x", e.color.r, e.color.g, e.color.b);
        return buf;
      }
  return "";
}

class HolyClothes : public HolyClothesHost {
 protected:
  // Lists the task indices in the order the model holds them now; it does not sort or recount.
  std::vector<int> Order() {
    std::vector<int> out;
    for (const MindTaskRow& r : tasks().GetConfig()) out.push_back(r.task.index);
    return out;
  }
  // Replaces the whole bag, so kinds left at zero are gone afterwards. Each piece is an entry of
  // its own with count 1: Bag(3, 2, 1) makes six entries.
  void Bag(int level20, int circle2 = 0, int level60 = 0) {
    std::vector<std::pair<int, int>> bag;
    for (int i = 0; i < level20; ++i) bag.emplace_back(kLevel20, 1);
    for (int i = 0; i < circle2; ++i) bag.emplace_back(kCircle2, 1);
    for (int i = 0; i < level60; ++i) bag.emplace_back(kLevel60, 1);
    SetBag(bag);
    Frame();
  }
};

TEST_F(HolyClothes, ActivationCountsTakeTheFirstHeldAttackItemAndOnlyTheDefenceItem) {
  struct Case {
    std::vector<std::pair<int, int>> bag;
    int64_t attack, defence;
  };
  // The attack kind counts one held item and never the sum: with one 1463 and two 1464 the answer
  // is 1, not 3. Five 1325 give the defence kind 0, since only 1326 counts there, while three 1325
  // alone give the attack kind 3.
  const Case cases[] = {{{{1464, 2}, {1325, 5}}, 2, 0},
                        {{}, 0, 0},
                        {{{1463, 1}, {1464, 2}}, 1, 0},
                        {{{1325, 3}, {1326, 4}}, 3, 4}};
  for (const Case& c : cases) {
    SetBag(c.bag);
    Frame();
    EXPECT_EQ(HolyClothesData::GetCosumeItemId(MindType::AttackMind), c.attack);
    EXPECT_EQ(HolyClothesData::GetCosumeItemId(MindType::DenfenseMind), c.defence);
  }
  // One 1463 meets its need of 1, and four 1326 fall one short of 5.
  SetBag({{1463, 1}, {1326, 4}});
  Frame();
  EXPECT_TRUE(HolyClothesData::IsCanActivationMind(1463));
  EXPECT_FALSE(HolyClothesData::IsCanActivationMind(1326)) << "five needed";
  EXPECT_FALSE(HolyClothesData::IsCanActivationMind(1464)) << "no row";
  EXPECT_FALSE(HolyClothesData::IsCanActivationMind(std::nullopt));
}

TEST_F(HolyClothes, TheWornStepGivesNextIdStageStarAndCost) {
  EXPECT_EQ(data().GetMindFirstId(MindType::AttackMind), kAttack);
  EXPECT_EQ(data().GetMindFirstId(MindType::DenfenseMind), kDefence);
  EXPECT_EQ(data().GetMindNextId(MindType::AttackMind), (std::pair<int, int>{0, 0})) << "nothing worn";
  struct Case {
    int item;
    std::pair<int, int> next, level;
    std::optional<int64_t> cost;
  };
  // `next` holds the next id and the worn star, `level` the stage and star. For kAttack + 2 that
  // is {9683, 2} and {2 / 2, 2} = {1, 2}, with no cost because the step names none. The last step
  // has no next id and gives 0 there, but keeps its star.
  const Case cases[] = {{kAttack, {kAttack + 1, 0}, {0, 0}, 200},
                        {kAttack + 1, {kAttack + 2, 1}, {0, 1}, 200},  // the cost as a text
                        {kAttack + 2, {kAttack + 3, 2}, {1, 2}, std::nullopt},
                        {kAttack + 3, {0, 3}, {1, 3}, std::nullopt},
                        {kDefence, {0, 0}, {0, 0}, std::nullopt}};  // outside the attack chain
  for (const Case& c : cases) {
    // Each pass replaces the piece worn in the attack slot, so the cases don't build on each
    // other.
    Wear(MindType::AttackMind, c.item);
    EXPECT_EQ(data().GetMindNextId(MindType::AttackMind), c.next) << c.item;
    EXPECT_EQ(data().GetMindLevel(MindType::AttackMind), c.level) << c.item;
    EXPECT_EQ(data().GetUpgradeCost(MindType::AttackMind), c.cost) << c.item;
  }
  EXPECT_EQ(HolyClothesData::GetWuqiResId(1), 501);
  EXPECT_EQ(HolyClothesData::GetWuqiResId(2), 500);
}

TEST_F(HolyClothes, TasksCountTheirPiecesByCircleOrLevel) {
  // Three level-20, two circle-2 and one level-60 piece. Tasks 1 to 3 must each find only the
  // first three, so a piece of a higher level or circle does not count for a level-20 task.
  Bag(3, 2, 1);
  tasks().CheckEquipData();
  EXPECT_EQ(tasks().GetTaskEquipCount(1), 3);
  EXPECT_EQ(tasks().GetTaskEquipCount(2), 3) << "the type as a text";
  EXPECT_EQ(tasks().GetTaskEquipCount(3), 3) << "a type that is no number is skipped";
  EXPECT_EQ(tasks().GetTaskEquipCount(4), 2) << "circle 2";
  EXPECT_EQ(tasks().GetTaskEquipCount(5), 1) << "level 60";
  // Task 3 lists the types 1 and "x": the 1 still counts its three pieces, and the "x" is reported
  // in the log.
  EXPECT_TRUE(LogHas("consumeType \"x\" is no number"));
}

TEST_F(HolyClothes, TasksSortNotDoneThenMoreThanEnoughThenIndex) {
  // Tasks 1-3 need four; the bag holds four of their pieces. Tasks 4 and 5 hold more than they
  // take (two and one, needing one) only when there are such pieces.
  Bag(4);
  tasks().CheckEquipData();
  // Four held of four needed is not more than enough, and tasks 4 and 5 hold nothing, so only the
  // index decides.
  EXPECT_EQ(Order(), (std::vector<int>{1, 2, 3, 4, 5})) << "nobody holds more than enough";
  Bag(4, 2, 0);
  tasks().CheckEquipData();
  EXPECT_EQ(Order(), (std::vector<int>{4, 1, 2, 3, 5})) << "task 4 holds two of the one it takes";
  // A done task before the state arrives sorts and shows as not done.
  Bag(4, 0, 0);
  // The pair is a task index and its state: task 1 is done and must go behind the others in spite
  // of its low index.
  Inject(SCMindTaskInfo{{{1, 1}}});
  tasks().CheckEquipData();
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 4, 5, 1}));
  EXPECT_EQ(tasks().GetConfig().back().state, 1);
  EXPECT_EQ(tasks().GetTaskInfoByIndex(1), 1);
  // An index the server never sent reads as 0, the same as not done.
  EXPECT_EQ(tasks().GetTaskInfoByIndex(9), 0);
}

TEST_F(HolyClothes, ThreeTasksOfFourNineAndFiveOrderTwoThreeOne) {
  // The table's own example: a model over three tasks only.
  GodSoulAwakeTable t = Table();
  t.TaskInfo.resize(3);
  // Gives the three tasks one plain numeric type, so that only their level or circle tells their
  // pieces apart.
  for (GodSoulTask& k : t.TaskInfo) k.consumeType = {LooseValue(1)};
  t.TaskInfo[0].consumeLevel = {0, 20};
  t.TaskInfo[1].consumeLevel = {2, 0};
  t.TaskInfo[2].consumeLevel = {0, 60};
  GodSoulAwakeCfg = std::make_shared<const GodSoulAwakeTable>(t);
  // The controller is made again after the table is swapped, so its models start from the three
  // tasks. The reset comes first because make_unique would otherwise build the new controller
  // while the old one still exists.
  ctrl_.reset();
  ctrl_ = std::make_unique<HolyClothesCtrl>();
  // Task 1 holds 4 level-20 pieces, task 2 nine circle-2 pieces, task 3 five level-60 pieces.
  Bag(4, 9, 5);
  tasks().CheckEquipData();
  // All three need four: task 1 holds exactly 4, while task 2 with 9 and task 3 with 5 hold more
  // than enough. These two go first, by index and not by the size of the surplus.
  EXPECT_EQ(Order(), (std::vector<int>{2, 3, 1}));
  Inject(SCMindTaskInfo{{{2, 1}}});
  tasks().CheckEquipData();
  // Task 2 still has the largest surplus, but being done outweighs it and puts it last.
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2}));
  // A key no task has is kept and marks nothing.
  Inject(SCMindTaskInfo{{{2, 1}, {77, 1}}});
  tasks().CheckEquipData();
  EXPECT_EQ(tasks().GetTaskInfoByIndex(77), 1);
  EXPECT_EQ(Order(), (std::vector<int>{3, 1, 2}));
}

TEST_F(HolyClothes, RemindersCountWhatEachKindCanDoNow) {
  // DoRemind counts on the spot; the GetRemind calls below read the stored number, which a frame
  // must bring up to date first.
  EXPECT_EQ(reminds().DoRemind(RemindName::MindUp), 0);
  SetBag({{1463, 1}});
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::MindUp), 1) << "the bag change recounts";
  EXPECT_EQ(reminds().GetRemind(RemindName::MindAct), 0);
  // Five 1326 are just enough for the defence kind, and the 1463 left with the old bag, so the two
  // reminders change places.
  SetBag({{1326, 5}});
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::MindUp), 0);
  EXPECT_EQ(reminds().GetRemind(RemindName::MindAct), 1);
  // Worn: the soul points against the step's cost; the last step never counts.
  SetBag({});
  Wear(MindType::AttackMind, kAttack);
  // One point below the cost of 200, to pin the limit: 199 must not count and 200 must.
  SetSoul(199);
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::MindUp), 0);
  SetSoul(200);
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::MindUp), 1);
  // The role still has its 200 points, so only the missing next step can bring the reminder back
  // to 0.
  Wear(MindType::AttackMind, kAttack + 3);
  Frame();
  EXPECT_EQ(reminds().GetRemind(RemindName::MindUp), 0);
  // The bag is empty and no defence piece is worn, so neither kind adds to the group.
  EXPECT_EQ(reminds().GetRemindGroup(RemindGroupName::HolyClothesGroup), 0);
}

TEST_F(HolyClothes, RequestsCarryTheirFields) {
  HolyClothesCtrl::SendUpgradeMind(2);
  HolyClothesCtrl::CSWearMind(1, 1);
  HolyClothesCtrl::CSOPMindTask(3);
  Frame();
  ASSERT_EQ(Sent<CSUpgradeMindReq>().size(), 1u);
  EXPECT_EQ(Sent<CSUpgradeMindReq>()[0].kind, 2);
  ASSERT_EQ(Sent<CSWearMindReq>().size(), 1u);
  EXPECT_EQ(Sent<CSWearMindReq>()[0].flag, 1);
  ASSERT_EQ(Sent<CSOPMindTask>().size(), 1u);
  EXPECT_EQ(Sent<CSOPMindTask>()[0].index, 3);
  // The look button asks to hide a shown look.
  role().SetAttr(OBJ_ATTR::ACTOR_MODEL_TYPE, 1);
  // With the attribute at 1, only kind 1 reports the soul look; kind 2 must be unaffected.
  EXPECT_EQ(equip().GetCurUserMondelType(1), EquipData::HolySoulType);
  EXPECT_NE(equip().GetCurUserMondelType(2), EquipData::HolySoulType);
}

TEST_F(HolyClothes, TheActivationPageShowsTheCostInItsColour) {
  struct Case {
    int tab;
    std::vector<std::pair<int, int>> bag;
    std::string text, colour;
  };
  // The colour changes exactly when the need is met: 3/5 is drawn in ff3934 and 5/5 in fff7d8. The
  // attack kind with an empty bag still names its need of one.
  const Case cases[] = {{TabIndex::mind_arms, {}, "0/1", "ff3934"},
                        {TabIndex::mind_clothes, {{1326, 3}}, "3/5", "ff3934"},
                        {TabIndex::mind_clothes, {{1326, 5}}, "5/5", "fff7d8"}};
  for (const Case& c : cases) {
    SetBag(c.bag);
    Open(c.tab);
    // The second and third cases open the same tab with different bags, so the page is redrawn
    // explicitly instead of counting on a tab change.
    view().Flush(c.tab);
    Frame();
    // A tab's index divided by ten is its kind, which gives 1 for mind_arms and 2 for
    // mind_clothes.
    EXPECT_EQ(view().ShownKind(), c.tab / 10);
    EXPECT_TRUE(view().ActWidget("layout_mind_act")->isVisible());
    EXPECT_FALSE(view().ActWidget("layout_mind_up")->isVisible());
    Node* cost = view().ActWidget("rich_mind_cost");
    EXPECT_NE(Plain(cost).find(c.text), std::string::npos) << Plain(cost);
    EXPECT_EQ(ColourOf(cost, c.text), c.colour) << c.text;
    EXPECT_EQ(view().GetLevelList().at(c.tab / 10), HolyClothesView::kActivationMark);
    ASSERT_TRUE(view().GetActAttrList());
    EXPECT_EQ(view().GetActAttrList()->GetCount(), 1) << "the first item's attribute";
  }
  // The activation button asks for the shown kind.
  TapNode(view().ActWidget("btn_mind_act"));
  Frame();
  ASSERT_FALSE(Sent<CSUpgradeMindReq>().empty());
  // The last case left the defence tab open, hence kind 2.
  EXPECT_EQ(Sent<CSUpgradeMindReq>().back().kind, 2);
}

TEST_F(HolyClothes, TheUpgradePageShowsTheSoulBarStageStarsAndEffects) {
  Open(TabIndex::mind_arms);
  ASSERT_TRUE(view().ActWidget("layout_mind_act")->isVisible());
  // The answer to an activation: the piece is worn; the open window redraws and plays 901.
  Wear(MindType::AttackMind, kAttack);
  SetSoul(150);
  Frame();
  ASSERT_TRUE(view().ActWidget("layout_mind_up")->isVisible());
  EXPECT_FALSE(view().ActWidget("layout_mind_act")->isVisible());
  ASSERT_TRUE(view().play_eff.get() && view().play_eff.get()->isVisible());
  EXPECT_NE(view().GetModel(), nullptr);
  EXPECT_EQ(Plain(view().ActWidget("rich_mind_soul")), "150/200");
  // 150 of 200 points is 75 percent. This reads the bar's target, so the test need not wait for
  // the bar to get there.
  EXPECT_EQ(view().GetProgress()->GetTargetPercent(), 75);
  ASSERT_TRUE(view().GetGlow());
  // The glow belongs to a partly filled bar; the full bars further down must not have it.
  EXPECT_TRUE(view().GetGlow()->isVisible());
  EXPECT_TRUE(view().GetNextList()->GetView()->isVisible());
  EXPECT_FALSE(view().ActWidget("img_mind_max")->isVisible());
  EXPECT_FALSE(view().ActWidget("img_mind_look_tick")->isVisible());
  // Stage 0 shows the image of 1; star 0 none.
  EXPECT_NE(dynamic_cast<ImageView*>(view().ActWidget("img_mind_stage"))->getTexturePath().find("wing_1"), std::string::npos);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(view().ActWidget("img_mind_star_" + std::to_string(k))->isVisible()) << k;
  // More points than the cost: the text as it is, the bar full and no glow.
  SetSoul(250);
  Frame();
  EXPECT_EQ(Plain(view().ActWidget("rich_mind_soul")), "250/200");
  // 250 / 200 would be 125 percent, so the bar is held at 100 while the text keeps the real
  // number.
  EXPECT_EQ(view().GetProgress()->GetTargetPercent(), 100);
  EXPECT_FALSE(view().GetGlow()->isVisible());
  // Star 2, then 3: effect 902; the last step: the final image in place of the next list.
  Wear(MindType::AttackMind, kAttack + 3);
  Frame();
  // The last step has star 3, so images 1 to 3 show and 4 and 5 stay hidden.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(view().ActWidget("img_mind_star_" + std::to_string(k))->isVisible(), k <= 3) << k;
  EXPECT_FALSE(view().GetNextList()->GetView()->isVisible());
  EXPECT_TRUE(view().ActWidget("img_mind_max")->isVisible());
  EXPECT_EQ(view().GetLevelList().at(1), 3);
}

TEST_F(HolyClothes, AStepWithoutCostShowsTheBarFullWithoutGlow) {
  Wear(MindType::AttackMind, kAttack + 2);
  SetSoul(80);
  Open(TabIndex::mind_arms);
  // Step 2 names no cost, so a dash stands where the cost would be and there is no amount to
  // divide by: the bar counts as full even with 80 points.
  EXPECT_EQ(Plain(view().ActWidget("rich_mind_soul")), "80/-");
  EXPECT_EQ(view().GetProgress()->GetTargetPercent(), 100);
  ASSERT_TRUE(view().GetGlow());
  EXPECT_FALSE(view().GetGlow()->isVisible());
}

TEST_F(HolyClothes, ATabSwitchShowsTheOtherKindWithoutReloading) {
  Wear(MindType::AttackMind, kAttack);
  Open(TabIndex::mind_arms);
  ASSERT_TRUE(view().ActWidget("layout_mind_up")->isVisible());
  // Kept to compare after the switch: the same node address means the layout was not built a
  // second time.
  Node* page = view().ActWidget("layout_mind_up");
  Button* toggle = view().GetTabbar()->GetToggle(TabIndex::mind_clothes);
  ASSERT_TRUE(toggle);
  TapNode(toggle);
  Frame();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::mind_clothes);
  EXPECT_EQ(view().ShownKind(), 2);
  // Only the attack piece is worn, so the defence tab must fall back to the activation page.
  EXPECT_TRUE(view().ActWidget("layout_mind_act")->isVisible());
  EXPECT_EQ(view().ActWidget("layout_mind_up"), page) << "the same layout: no reload";
}

TEST_F(HolyClothes, TheLinkAsksBelowNothingAndTeleportsOnOk) {
  Wear(MindType::AttackMind, kAttack);
  // Level 49, one below what the task NPC asks; the second half of the test repeats the click at
  // exactly 50.
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, kOpenLevel - 1);
  Open(TabIndex::mind_arms);
  // The hint instance may be older than this host and hold earlier entries, so the test compares
  // with the count before the click.
  const size_t hints_before = hints().GetHistory().size();
  view().OnClickLink();
  Frame();
  ASSERT_EQ(hints().GetHistory().size(), hints_before + 1);
  EXPECT_NE(hints().GetHistory().back().second.find(std::to_string(kOpenLevel)), std::string::npos);
  EXPECT_EQ(view().GetAlert(), nullptr) << "no dialog";
  EXPECT_TRUE(Sent<CSCommonTelePort>().empty());
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, kOpenLevel);
  view().OnClickLink();
  // The dialog is built over some frames, so the wait goes on until its OK button exists and can
  // be tapped.
  ASSERT_TRUE(RunUntil([&] { return view().GetAlert() && view().GetAlert()->IsOpen() &&
                                    view().GetAlert()->GetWidget("btn_alert_ok"); }, 5));
  EXPECT_EQ(view().GetAlert()->GetLableString(), Language::Instance->TextAt({"Mind", "MindAlret"}));
  TapNode(view().GetAlert()->GetWidget("btn_alert_ok"));
  Frame();
  ASSERT_EQ(Sent<CSCommonTelePort>().size(), 1u);
  EXPECT_EQ(Sent<CSCommonTelePort>()[0].transmit_type, MapTransmiType::offer_task);
  EXPECT_EQ(Sent<CSCommonTelePort>()[0].param_value_1, kNpc);
  EXPECT_EQ(Sent<CSCommonTelePort>()[0].param_value_2, kScene);
  // Confirming the teleport also closes the soul gear window.
  EXPECT_FALSE(view().IsOpen());
}

TEST_F(HolyClothes, TaskRowsShowTheButtonOnlyWithEnoughPieces) {
  Bag(kTaskNeed);
  Inject(SCMindTaskInfo{{{2, 1}}});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::HolyClothesTask));
  ASSERT_TRUE(RunUntil([&] { return task_view().GetList() && task_view().GetList()->GetItemAt(3); }, 5));
  Frame();
  // Finds a row by its task index and not by its place, because done tasks sort to the end: here
  // task 2 stands behind the others. Items without row data are passed over.
  auto row = [&](int index) -> MindTaskRender* {
    for (BaseRender* r : task_view().GetList()->GetAllItems())
      if (const MindTaskRow* d = r->GetData().AsObject<MindTaskRow>(); d && d->task.index == index)
        return dynamic_cast<MindTaskRender*>(r);
    return nullptr;
  };
  ASSERT_TRUE(row(1) && row(2) && row(3));
  // The four level-20 pieces count for tasks 1, 2 and 3 alike. Task 1 can therefore be handed in
  // at 4/4, while task 2 has the same pieces but hides its button because it is done.
  EXPECT_TRUE(row(1)->Widget("btn_mind_task_exchange")->isVisible()) << "exactly enough";
  EXPECT_FALSE(row(1)->Widget("img_mind_task_state")->isVisible());
  EXPECT_NE(Plain(row(1)->Widget("rich_mind_task_desc")).find(" (4/4)"), std::string::npos);
  EXPECT_NE(Plain(row(1)->Widget("rich_mind_task_value")).find("100"), std::string::npos);
  EXPECT_NE(Plain(row(3)->Widget("rich_mind_task_value")).find("0"), std::string::npos) << "no award";
  EXPECT_FALSE(row(2)->Widget("btn_mind_task_exchange")->isVisible()) << "done";
  EXPECT_NE(dynamic_cast<ImageView*>(row(2)->Widget("img_mind_task_state"))->getTexturePath().find("001"), std::string::npos);
  TapNode(row(1)->Widget("btn_mind_task_exchange"));
  Frame();
  ASSERT_EQ(Sent<CSOPMindTask>().size(), 1u);
  EXPECT_EQ(Sent<CSOPMindTask>()[0].index, 1);
  // One piece fewer: the short image "002".
  Bag(kTaskNeed - 1);
  // Redraws the open list with three pieces against a need of four. The row is looked up again
  // afterwards instead of keeping a pointer from before the redraw.
  task_view().Flush();
  Frame();
  ASSERT_TRUE(row(1));
  EXPECT_FALSE(row(1)->Widget("btn_mind_task_exchange")->isVisible());
  EXPECT_NE(dynamic_cast<ImageView*>(row(1)->Widget("img_mind_task_state"))->getTexturePath().find("002"), std::string::npos);
}

}  // namespace

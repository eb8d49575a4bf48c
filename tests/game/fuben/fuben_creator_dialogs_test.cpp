// The creator member list (two camps side by side, each by power, asked anew at every opening)
// and the extra reward dialog (the task it was last given, its buttons sending that task).
#include "fuben_stage_host.h"

#include "game/fuben/fuben_view/creator_menber_list_view.h"
#include "game/fuben/fuben_view/fuben_get_times_reward_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_rank_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"

namespace {

using namespace fuben_stage;
using CreatorDialogs = FubenStage;

std::vector<std::string> Names(ListView* list) {
  std::vector<std::string> out;
  for (int i = 1; list && i <= list->GetCount(); ++i) {
    auto* r = dynamic_cast<MenberItemReander*>(list->GetItemAt(i));
    auto* name = r ? dynamic_cast<Label*>(r->GetWidget("lbl_user_name")) : nullptr;
    auto* power = r ? dynamic_cast<Label*>(r->GetWidget("lbl_user_power")) : nullptr;
    out.push_back(name && power ? name->getString() + ":" + power->getString() : "?");
  }
  return out;
}

TEST_F(CreatorDialogs, TheMemberListAsksAtEachOpeningAndShowsEachCampByPower) {
  CreatorMenberListView& v = *fuben_->creator_menber_list_view;
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CreatorMenberListView));
  ASSERT_TRUE(RunUntil([&v] { return v.GetList(1) && v.GetList(2); }, 5));
  ASSERT_EQ(sink().Sent<CSAncientCreatorBattleReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>()[0].nType, 1);
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>()[0].nParam1, 0);

  // One camp only: the other list stays empty; within a camp the higher power comes first.
  sink().Inject(SCCreatorBattleRankInfo{{{"乙", 1, 0, 300}, {"甲", 1, 2, 900}, {"丙", 1, 1, 500}}});
  ASSERT_TRUE(RunUntil([&v] { return v.GetList(1)->GetCount() == 3; }, 5));
  RunFrames(2);
  EXPECT_EQ(Names(v.GetList(1)), (std::vector<std::string>{"甲:900", "丙:500", "乙:300"}));
  EXPECT_EQ(v.GetList(2)->GetCount(), 0);

  sink().Inject(SCCreatorBattleRankInfo{{{"甲", 1, 0, 900}, {"丁", 2, 0, 100}, {"戊", 2, 0, 700}}});
  ASSERT_TRUE(RunUntil([&v] { return v.GetList(2)->GetCount() == 2; }, 5));
  RunFrames(2);
  EXPECT_EQ(Names(v.GetList(1)), (std::vector<std::string>{"甲:900"}));
  EXPECT_EQ(Names(v.GetList(2)), (std::vector<std::string>{"戊:700", "丁:100"}));

  v.Close();
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CreatorMenberListView));
  Step(kFrameSeconds);
  EXPECT_EQ(sink().Sent<CSAncientCreatorBattleReq>().size(), 2u) << "a reopening asks again";
}

TEST_F(CreatorDialogs, TheExtraRewardDialogShowsAndSendsTheTaskItWasLastGiven) {
  FubenGetTimesRewardView& v = *fuben_->fuben_get_times_reward_view;
  // Before any data the buttons do nothing; a call without position or rows changes nothing.
  v.OnClickTake(1);
  fuben_->OpenGetRewardView(std::nullopt, std::vector<AwardEntry>{{4, 0, 100}}, 30);
  fuben_->OpenGetRewardView(2, std::nullopt, 30);
  EXPECT_EQ(v.GetPrice(), 0);
  ASSERT_TRUE(RunUntil([&v] { return v.GetWidget("btn_first") != nullptr; }, 5));
  dynamic_cast<Widget*>(v.GetWidget("btn_first"))->simulateClick();
  EXPECT_TRUE(sink().Sent<CSCommonTimesRewardReq>().empty());
  v.Close();
  Step(kFrameSeconds);

  fuben_->OpenGetRewardView(1, std::vector<AwardEntry>{{4, 0, 100}}, 30);
  ASSERT_TRUE(RunUntil([&v] { return v.IsOpen() && v.GetAwardList() && v.GetAwardList()->GetCount() == 1; }, 5));
  dynamic_cast<Widget*>(v.GetWidget("btn_first"))->simulateClick();
  Step(kFrameSeconds);
  EXPECT_FALSE(v.IsOpen());

  // Right after, a second task: its two awards and price, and its position on the wire.
  fuben_->OpenGetRewardView(3, std::vector<AwardEntry>{{4, 0, 500}, {5, 0, 20}}, 90);
  ASSERT_TRUE(RunUntil([&v] { return v.IsOpen() && v.GetAwardList()->GetCount() == 2; }, 5));
  std::string price;
  for (const RichElement& e : dynamic_cast<RichText*>(v.GetWidget("rich_num"))->getElements()) price += e.text;
  EXPECT_EQ(price, "90");
  dynamic_cast<Widget*>(v.GetWidget("btn_double"))->simulateClick();
  Step(kFrameSeconds);
  const auto& sent = sink().Sent<CSCommonTimesRewardReq>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].n_index, 1);
  EXPECT_EQ(sent[0].n_times, 1);
  EXPECT_EQ(sent[1].n_index, 3);
  EXPECT_EQ(sent[1].n_times, 2);
  EXPECT_FALSE(v.IsOpen());
}

}  // namespace

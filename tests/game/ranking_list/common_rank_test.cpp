// The ranking windows on a headless stage: places by position or the server's own, the title
// lines, the column titles, names drawn as plain labels with the short score form, and the
// "rank_data" flush of the window the dungeon controller makes under its view name.
#include <gtest/gtest.h>

#include <memory>

#include "game/common/view_def.h"
#include "game/common/window_fixture.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/login/sdk_manager.h"
#include "game/ranking_list/common_rank.h"
#include "game/ranking_list/common_rank2.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

namespace {

class CommonRankTest : public WindowTest {
 protected:
  std::string LabelText(XuiBaseView& v, const std::string& name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  // Each drawn row as "rank|name|score|award ids".
  static std::vector<std::string> Rows(ListView* list) {
    std::vector<std::string> out;
    if (!list) return out;
    for (BaseRender* r : list->GetAllItems()) {
      auto text = [&](const char* n) {
        auto* l = dynamic_cast<Label*>(r->node_t_list[n].get());
        return l ? l->getString() : std::string("<none>");
      };
      std::string line = text("lbl_rank") + "|" + text("lbl_name") + "|" + text("lbl_score") + "|";
      if (const CommonRankRow* row = r->GetData().AsObject<CommonRankRow>())
        for (const AwardEntry& a : row->awards) line += std::to_string(a.id) + ",";
      out.push_back(line);
    }
    return out;
  }

  TextTablesHost texts_;
};

TEST_F(CommonRankTest, RowsTitlesAndTheTargetLine) {
  CommonRank rank;  // no view name: reached through its owner only
  EXPECT_EQ(ViewManager::Instance->GetView(""), nullptr);
  rank.Open();
  rank.SetRankMyRankingTitle(0);
  rank.SetRankMyTargetTitle("积分：", 1200);
  rank.SetRankNameTitle({"排名", "名字", "积分"});
  // A name with markup is a player's text: it shows as written.
  rank.SetRankDataList({{9, "{wordcolor;ff0000;红}", 123456, {{0, 561, 1}}}, {9, "乙", 99999, {}}});
  rank.SetModifyRankingView(42);
  RunFrames(10);
  ASSERT_TRUE(rank.IsOpen());
  EXPECT_EQ(LabelText(rank, "lbl_my_rank"), "我的排名：未上榜");
  EXPECT_EQ(LabelText(rank, "lbl_my_target"), "积分：1200");
  EXPECT_EQ(LabelText(rank, "lbl_name_title_2"), "名字");
  EXPECT_EQ(LabelText(rank, "lbl_name_title_5"), "") << "titles not given are blank";
  EXPECT_EQ(rank.GetModifyRankingView(), 42);
  // Without the flag the place is the position; the score takes the short form.
  EXPECT_EQ(Rows(rank.rank_list()), (std::vector<std::string>{"1|{wordcolor;ff0000;红}|12万|561,", "2|乙|99999|"}));

  // With the flag the rows keep the server's places.
  rank.SetRankMyRankingTitle(3);
  rank.SetRankDataList({{3, "丙", 5, {}}, {7, "丁", 4, {}}}, true);
  RunFrames(2);
  EXPECT_EQ(LabelText(rank, "lbl_my_rank"), "我的排名：3");
  EXPECT_EQ(Rows(rank.rank_list()), (std::vector<std::string>{"3|丙|5|", "7|丁|4|"}));
  rank.SetRankDataList({});
  RunFrames(2);
  EXPECT_TRUE(Rows(rank.rank_list()).empty());
  rank.DeleteMe();
}

// The dungeon controller makes the second window under its view name; its rows arrive as a
// flush of "rank_data" {data = rows}, each row {rank, name, score} by position with `awards`.
class CommonRank2Test : public CommonRankTest {
 protected:
  CommonRank2Test() {
    wire_.Connect();
    Step(kFrameSeconds);
    fuben_ = std::make_unique<FubenCtrl>();
  }
  ~CommonRank2Test() override { fuben_.reset(); }

  SinkNet wire_;
  Scene scene_;
  SdkManager sdk_;
  std::unique_ptr<FubenCtrl> fuben_;
};

TEST_F(CommonRank2Test, TheRankDataFlushDrawsTheRowsWithTheirOwnPlaces) {
  auto* rank = dynamic_cast<CommonRank2*>(ViewManager::Instance->GetView(ViewName::CommonRank2));
  ASSERT_NE(rank, nullptr);
  EXPECT_EQ(rank, fuben_->commonRank2.get());
  rank->SetRankMyRankingTitle(2, {250000000});
  ViewValue first = ViewValue::List({1, "甲", 900});
  first.Set("awards", ViewValue::Object(std::vector<AwardEntry>{{0, 11021, 1}, {0, 561, 2}}));
  // A row of the wrong kinds reads as blanks rather than breaking the list.
  const ViewValue odd = ViewValue::List({"x", 5, ViewValue()});
  ViewValue rows = ViewValue::EmptyTable();
  rows.Set(int64_t{1}, first);
  rows.Set(int64_t{2}, ViewValue::List({4, "乙", 150000}));
  rows.Set(int64_t{3}, odd);
  ViewManager::Instance->Open(ViewName::CommonRank2);
  ViewManager::Instance->FlushView(ViewName::CommonRank2, 0, "rank_data", ViewValue::Map({{"data", rows}}));
  RunFrames(10);
  ASSERT_TRUE(rank->IsOpen());
  EXPECT_EQ(LabelText(*rank, "lbl_my_rank"), "我的排名：2");
  EXPECT_EQ(LabelText(*rank, "lbl_my_target"), "我的积分：2亿");
  EXPECT_EQ(Rows(rank->rank_list()), (std::vector<std::string>{"1|甲|900|11021,561,", "4|乙|15万|", "0||0|"}));

  // A later flush replaces the rows.
  ViewManager::Instance->FlushView(ViewName::CommonRank2, 0, "rank_data",
                                   ViewValue::Map({{"data", ViewValue::List({ViewValue::List({1, "丙", 1})})}}));
  RunFrames(2);
  EXPECT_EQ(Rows(rank->rank_list()), (std::vector<std::string>{"1|丙|1|"}));
  // The window goes with the controller.
  fuben_.reset();
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::CommonRank2), nullptr);
}

}  // namespace

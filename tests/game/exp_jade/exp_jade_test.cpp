// The experience jade's extraction window, opened with a jade record: the uses left, the option
// the VIP grade selects, and what the extract button sends or says.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "../common_road/item_window_host.h"
#include "config/server/exp_jade_table.h"
#include "game/exp_jade/exp_jade_data.h"
#include "game/exp_jade/exp_jade_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/bag_msg.h"

namespace {

// Jade 2901: five uses a day, options at VIP 0, 2 (or 50 gold), 4 (or 100 gold) and 6 (VIP only).
std::shared_ptr<const ExpJadeTable> Jades() {
  auto t = std::make_shared<ExpJadeTable>();
  ExpJadeItem jade;
  jade.itemId = 2901;
  jade.nLimitTimes = 5;
  jade.nAddTimes = {1, 2, 3};
  jade.nMaxStoreValue = 1000000;
  // Each row holds a factor for the experience, a VIP grade and a gold price. A price of 0 in the
  // last row means that gold cannot replace the grade, while the first row asks for grade 0 and is
  // free to everyone.
  jade.ExtractData = {{10000, 0, 0}, {15000, 2, 50}, {20000, 4, 100}, {30000, 6, 0}};
  t->ExpJadeItems = {jade};
  return t;
}

// Puts the jade table in its global slot for the length of a test. The destructor deletes the view
// before it drops the table, so the view is never left without the rows it shows.
class ExpJade : public ItemWindowHost {
 protected:
  ExpJade() { ExpJadeConfig = Jades(); }
  ~ExpJade() override {
    view_.DeleteMe();
    ExpJadeConfig.reset();
  }

  // The record is set before the window opens, and three frames give the layout time to load.
  // Series 777 is what an extraction request must carry.
  void Show(int item_id, int64_t stored = 250000) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    r.series = 777;
    r.expJadeValue = stored;
    view_.SetCellData(r);
    view_.Open();
    RunFrames(3);
    ASSERT_TRUE(view_.IsLoaded());
  }
  std::string Text(const char* name) { return dynamic_cast<Label*>(view_.GetWidget(name))->getString(); }
  Button* Extract() { return dynamic_cast<Button*>(view_.GetWidget("btn_extract")); }
  size_t UseRequests() { return sink().Sent<CSUseItemReq>().size(); }

  ExpJadeData data_;
  ExpJadeView view_;
};

TEST_F(ExpJade, UsesLeftAndTheOptionLines) {
  // Two of five uses are spent, so 3 are left on the label and on the button.
  data_.SetExpJadeDayCount({2});
  Show(2901);
  EXPECT_EQ(Text("lbl_remain_count"), "3/5");
  EXPECT_EQ(Text("lbl_add_count"), "0");
  EXPECT_EQ(Text("lbl_store_exp"), "250000/1000000");
  EXPECT_EQ(Extract()->getTitleText(), "提取(3)");
  EXPECT_TRUE(Extract()->isEnabled());
  EXPECT_EQ(Text("lbl_price_1"), "免费");
  EXPECT_EQ(Text("lbl_price_3"), "VIP4或元宝");
  // Worked from the full store, not from the 250000 held: 1000000 * 15000 / 10000 = 1500000.
  EXPECT_EQ(Text("lbl_exp_2"), "经验1500000");

  // Used up for the day: 0 of 5 in red, and no extraction.
  data_.SetExpJadeDayCount({5});
  // The same record is handed over again to make the view redraw with the new count.
  view_.SetCellData(*view_.cell_data);
  EXPECT_EQ(Text("lbl_remain_count"), "0/5");
  const Color4B red = dynamic_cast<Label*>(view_.GetWidget("lbl_remain_count"))->getTextColor();
  EXPECT_EQ((std::array<int, 3>{red.r, red.g, red.b}), (std::array<int, 3>{255, 40, 40}));
  EXPECT_FALSE(Extract()->isEnabled());
}

TEST_F(ExpJade, AJadeWithoutARowHasNoUses) {
  Show(2999);
  EXPECT_EQ(Text("lbl_remain_count"), "0/0");
  EXPECT_FALSE(Extract()->isEnabled());
  EXPECT_EQ(ExpJadeData::GetExpJadeMaxDayCount(2999).first, 0);
  EXPECT_EQ(data_.GetExpJadeRemainCount(2999), 0);
}

// With options at grades 0, 2, 4 and 6, grade 3 stays on option 2, grade 4 reaches option 3
// exactly, and 9 is past the last row and keeps option 4. Options count from one.
TEST_F(ExpJade, TheVipGradeSelectsTheLastOptionItReaches) {
  for (auto [vip, option] : {std::pair{0, 1}, {3, 2}, {4, 3}, {9, 4}}) {
    role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, vip);
    Show(2901);
    EXPECT_EQ(view_.exp_ball_radio_select_index, option) << vip;
    EXPECT_EQ(view_.GetRadioSelect(), option) << vip;
    EXPECT_TRUE(view_.GetWidget(("img_toggle_" + std::to_string(option)).c_str())->isVisible());
  }
}

TEST_F(ExpJade, ExtractSendsOrSaysWhatIsMissing) {
  // Grade 1 reaches only the free option, so every case below depends on gold or fails on the
  // grade.
  role().SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 1);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 60);
  Show(2901);
  struct Case {
    int option;
    const char* hint;  // nullptr: the request goes out
  } cases[] = {
      {3, "元宝不足"},      // VIP 4 or 100 gold: 60 is short
      {4, "VIP等级不足"},   // VIP only
      {2, nullptr},         // VIP 2 or 50 gold: bought with gold
  };
  // The case that succeeds comes last because it closes the window, which the others need open.
  for (const Case& c : cases) {
    TakeHints();
    view_.SelectOption(c.option);
    view_.OnClickExtract();
    RunFrames(1);
    if (c.hint) {
      auto hints = TakeHints();
      ASSERT_FALSE(hints.empty()) << c.option;
      EXPECT_EQ(hints.back(), std::make_pair(SystemHint::TopRight, std::string(c.hint)));
      EXPECT_EQ(UseRequests(), 0u) << c.option;
      EXPECT_TRUE(view_.IsOpen());
    }
  }
  auto sent = sink().Sent<CSUseItemReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].series, 777);
  EXPECT_EQ(sent[0].num, 1);
  // The option travels in the request's parameter, counted from one.
  EXPECT_EQ(sent[0].param, 2);
  EXPECT_FALSE(view_.IsOpen());
}

}  // namespace

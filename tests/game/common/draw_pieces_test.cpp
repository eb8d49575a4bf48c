// The pieces every draw page shares: the log row's filler (texts escaped, numbers, colours, a
// quality that is no number), the pointer's turn (the floored angle, a negative one, the rest
// position, no node), the answer wait (time-out to idle, stopped, the setting), the reward
// popup (a button closes it and then calls back, a callback reopening it with new rewards) and
// the record window (slot entries, rows of fields with a crafted name, a refresh keeping its
// title, nothing while closed, the goods preview's cells and names).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/settings.h"
#include "game/common/draw_road.h"
#include "game/common/festival_rich_line.h"
#include "game/common/person_record_tip.h"
#include "game/common/tips_reward_view.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "window_fixture.h"

namespace {

// The runs of a markup: (kind, text) each.
std::vector<std::pair<RichRun::Kind, std::string>> Runs(const std::string& markup) {
  std::vector<std::pair<RichRun::Kind, std::string>> out;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) out.emplace_back(r.kind, r.text);
  return out;
}
std::string PlainText(const std::string& markup) {
  std::string s;
  for (const RichRun& r : RichTextUtil::Parse(markup, kWhite3B)) {
    EXPECT_EQ(r.kind, RichRun::Kind::Text) << markup;
    s += r.text;
  }
  return s;
}

TEST(FestivalRichLine, TextsAreEscapedNumbersAndColoursGoInAsThemselves) {
  const char* kRow = "{wordcolor;ffe199;%s}抽中了{wordcolor;%s;%s}×%d";
  struct Case {
    std::string name, reward;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"路人甲", "灵石", "路人甲抽中了灵石×3"},
      {"{btn;1;领取;1;2}", "灵石", "{btn;1;领取;1;2}抽中了灵石×3"},
      {"a;b}", "{i;7065}", "a;b}抽中了{i;7065}×3"},
      {"尾\\", "x", "尾\\抽中了x×3"},
  };
  for (const Case& c : cases) {
    const std::string markup = FestivalRichLine(kRow).Text(c.name).Color(C3b{0x1c, 0xf2, 0x1c}).Text(c.reward).Number(3).Str();
    EXPECT_EQ(PlainText(markup), c.shown) << c.name;
    // The colour went in as six hex digits: the reward takes it.
    const std::vector<RichRun> runs = RichTextUtil::Parse(markup, kWhite3B);
    ASSERT_GE(runs.size(), 3u) << c.name;
    EXPECT_EQ(runs[2].color, (Color3B{0x1c, 0xf2, 0x1c})) << c.name;
  }
  // A placeholder without a field stays as written.
  EXPECT_EQ(FestivalRichLine("%s 与 %s").Text("甲").Str(), "甲 与 %s");
}

TEST(FestivalRichLine, AQualityThatIsNoNumberTakesTheDefaultColour) {
  const C3b white = *ITEM_COLOR[GameEnum::ITEM_COLOR_WHITE];
  struct Case {
    std::string quality;
    C3b colour;
  };
  const std::vector<Case> cases = {
      {"2", *ITEM_COLOR[GameEnum::ITEM_COLOR_BLUE]}, {"5", *ITEM_COLOR[GameEnum::ITEM_COLOR_RED]},
      {"", white}, {"紫", white}, {"3x", white}, {"99", white}, {"-1", white},
  };
  for (const Case& c : cases) EXPECT_EQ(FestivalRichLine::QualityColor(c.quality), c.colour) << c.quality;
}

class DrawPieces : public WindowTest {};

TEST_F(DrawPieces, ThePointerTurnsPastFiveTurnsToItsSlotFromAFlooredAngle) {
  struct Case {
    float from;
    int slot;
    float step;
    double turn;
  };
  const std::vector<Case> cases = {
      {315, 1, 45, 1845}, {0, 3, 45, 2250}, {-20, 1, 45, 1820}, {359.7f, 1, 45, 1801},
      {720, 8, 45, 2475}, {0, 10, 36, 2484}, {-380, 2, 45, 1865},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(draw_road::TurnDegrees(c.from, c.slot, c.step), c.turn) << c.from << " to " << c.slot;
    Node* pointer = ui().addChild(Node::create());
    pointer->setRotation(c.from);
    int ended = 0;
    const std::optional<double> turn = TurnPointer(pointer, c.slot, c.step, [&] { ++ended; });
    ASSERT_TRUE(turn);
    EXPECT_DOUBLE_EQ(*turn, c.turn);
    Advance(4.9);
    EXPECT_EQ(ended, 0) << "the turn lasts five seconds";
    Advance(0.2);
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(pointer->getRotation() - c.from, c.turn, 1e-3) << c.from << " to " << c.slot;
    pointer->removeFromParent();
  }
  // A turn stops the running one: only the second ends.
  Node* pointer = ui().addChild(Node::create());
  int first = 0, second = 0;
  TurnPointer(pointer, 2, 45, [&] { ++first; });
  Advance(1);
  // Stopped part-way: the new turn starts from the floored angle, so the pointer rests past
  // slot 3 by the fraction it stood at.
  const double at = pointer->getRotation();
  TurnPointer(pointer, 3, 45, [&] { ++second; });
  Advance(6);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_NEAR(std::fmod(pointer->getRotation(), 360.0), 90 + (at - std::floor(at)), 1e-3);
  EXPECT_FALSE(TurnPointer(nullptr, 1, 45, [&] { ++first; }));
  EXPECT_EQ(first, 0);
}

TEST_F(DrawPieces, TheAnswerWaitGivesUpAfterItsSettingUnlessStopped) {
  int idle = 0;
  AnswerWait wait;
  wait.Start("the collect", [&] { ++idle; });
  EXPECT_TRUE(wait.IsWaiting());
  Advance(9.9);
  EXPECT_EQ(idle, 0);
  Advance(0.2);
  EXPECT_EQ(idle, 1);
  EXPECT_FALSE(wait.IsWaiting());
  EXPECT_TRUE(LogHas("[AnswerWait] no answer to the collect"));

  wait.Start("the collect", [&] { ++idle; });
  Advance(5);
  wait.Stop();
  Advance(20);
  EXPECT_EQ(idle, 1) << "stopped: the answer came";

  // A new start waits from the start again.
  wait.Start("a", [&] { ++idle; });
  Advance(8);
  wait.Start("b", [&] { ++idle; });
  Advance(8);
  EXPECT_EQ(idle, 1);
  Advance(2.1);
  EXPECT_EQ(idle, 2);

  Settings::Set("festival_answer_timeout", "3");
  EXPECT_DOUBLE_EQ(AnswerWait::TimeoutSeconds(), 3);
  Settings::Set("festival_answer_timeout", "soon");
  EXPECT_DOUBLE_EQ(AnswerWait::TimeoutSeconds(), 10);
  Settings::Set("festival_answer_timeout", "10");
}

struct Reward {
  int type = 0;
  int id = 0;
  int64_t count = 0;
};

TEST_F(DrawPieces, APopupButtonClosesThePopupAndThenCallsBackWhichMayReopenIt) {
  auto popup = TipsRewardView::New();
  std::vector<std::string> calls;
  popup->SetTipsTitle("恭喜获得");
  popup->SetOneButtonName("抽一次");
  popup->SetTenButtonName("抽十次");
  popup->SetOneCallBack([&] {
    calls.push_back(popup->IsOpen() ? "one while open" : "one");
    popup->SetRewardData(std::vector<Reward>{{0, 7001, 2}});
    popup->Open();
  });
  popup->SetTenCallBack([&] { calls.push_back(popup->IsOpen() ? "ten while open" : "ten"); });
  popup->SetRewardData(std::vector<Reward>{{0, 7001, 1}, {3, 0, 500}});
  popup->Open();
  ASSERT_TRUE(RunUntil([&] { return popup->IsLoaded() && popup->GetRewardGrid(); }, 5));
  EXPECT_EQ(popup->GetRewardGrid()->GetCount(), 2);
  EXPECT_EQ(popup->GetRewardGrid()->GetDataList()[1]["type"].AsInt(), 3);

  TapNode(popup->GetWidget("btn_tips_one"));
  EXPECT_EQ(calls, (std::vector<std::string>{"one"}));
  EXPECT_TRUE(popup->IsOpen()) << "the callback reopened it";
  ASSERT_TRUE(RunUntil([&] { return popup->GetRewardGrid() && popup->GetRewardGrid()->GetCount() == 1; }, 5));
  EXPECT_EQ(popup->GetRewardGrid()->GetDataList()[0]["count"].AsInt(), 2);

  TapNode(popup->GetWidget("btn_tips_ten"));
  EXPECT_EQ(calls, (std::vector<std::string>{"one", "ten"}));
  EXPECT_FALSE(popup->IsOpen());
  popup->DeleteMe();
}

TEST_F(DrawPieces, TheRecordWindowShowsSlotEntriesOrRowsOfFieldsAndARefreshKeepsItsTitle) {
  PersonRecordTip tip;
  EXPECT_EQ(PersonRecordTip::Instance, &tip);
  tip.SetDataContent({ViewValue::Map({{"id", 1}})}, "x");
  EXPECT_FALSE(tip.IsOpen()) << "a refresh opens nothing";
  EXPECT_TRUE(tip.GetList().empty());

  tip.SetContent("我的记录",
                 {ViewValue::Map({{"type", 0}, {"id", 7001}, {"count", 2}}), ViewValue::Map({{"type", 3}, {"id", 0}, {"count", 9}})},
                 "获得了");
  ASSERT_TRUE(RunUntil([&] { return tip.IsLoaded() && tip.GetRecordList(); }, 5));
  EXPECT_EQ(tip.GetRecordList()->GetCount(), 2);
  EXPECT_EQ(tip.LineOf(tip.GetList()[0]), "获得了{i;7001}×2");
  EXPECT_EQ(tip.LineOf(tip.GetList()[1]), "获得了×9");

  // Rows of fields: every field escaped, filled in order.
  tip.SetDataContent("另一个标题", {ViewValue::List({"{btn;1;领;1;1}", "1cf21c", "灵石"}), ViewValue::List({"乙"})},
                     "{wordcolor;ffe199;%s}抽中了{wordcolor;%s;%s}", PersonRecordTip::kModeFields);
  EXPECT_EQ(tip.GetTitle(), "我的记录");
  ASSERT_TRUE(RunUntil([&] { return tip.GetRecordList() && tip.GetRecordList()->GetCount() == 2; }, 5));
  EXPECT_EQ(Runs(tip.LineOf(tip.GetList()[0])),
            (std::vector<std::pair<RichRun::Kind, std::string>>{
                {RichRun::Kind::Text, "{btn;1;领;1;1}"}, {RichRun::Kind::Text, "抽中了"}, {RichRun::Kind::Text, "灵石"}}));
  EXPECT_EQ(PlainText(tip.LineOf(tip.GetList()[1])), "乙抽中了%s") << "a missing field stays as written";
  tip.Close();
}

// The goods preview: each good is its item cell and the item's name, with the count above one;
// a good the cell cannot read shows an empty cell and no name.
TEST_F(DrawPieces, TheGoodsPreviewShowsEachGoodAsItsCellAndName) {
  PersonRecordTip tip;
  tip.SetContent("",
                 {ViewValue::Map({{"id", 7001}, {"count", 3}}), ViewValue::Map({{"id", 7002}, {"count", 1}}),
                  ViewValue::Map({{"id", 0}})},
                 "", PersonRecordTip::kModeGoods);
  ASSERT_TRUE(RunUntil([&] { return tip.IsLoaded() && tip.GetRecordList() && tip.GetRecordList()->GetItemAt(3); }, 5));
  EXPECT_EQ(tip.GetMode(), PersonRecordTip::kModeGoods);
  auto line = [&](int row) {
    std::string out;
    BaseRender* r = tip.GetRecordList()->GetItemAt(row);
    Node* view = r ? r->GetView() : nullptr;
    if (auto* rich = dynamic_cast<RichText*>(view ? view->getChildByName("rich_item_txt") : nullptr))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  };
  EXPECT_NE(line(1).find("7001"), std::string::npos) << line(1);
  EXPECT_NE(line(1).find("×3"), std::string::npos) << line(1);
  EXPECT_NE(line(2).find("7002"), std::string::npos) << line(2);
  EXPECT_EQ(line(2).find("×"), std::string::npos) << "a single good shows no count";
  EXPECT_EQ(line(3), "");

  // The same window back to slot entries draws their labels again.
  tip.SetContent("我的记录", {ViewValue::Map({{"type", 0}, {"id", 7001}, {"count", 2}})}, "获得了");
  ASSERT_TRUE(RunUntil([&] { return tip.GetRecordList() && tip.GetRecordList()->GetCount() == 1 && tip.GetRecordList()->GetItemAt(1); }, 5));
  EXPECT_NE(line(1).find("获得了"), std::string::npos) << line(1);
  tip.Close();
}

}  // namespace

// The festival instance entry and the snowflake pages on their shipped layouts, fed through the
// real store: the entry cost's colours, the close before the request and the red dot of the
// instance; the snowflakes' bar, marks, labels and slots, with tier lists that are short or
// repeat a threshold.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/bag/item_data.h"
#include "game/common_new_activity/festival_instance_pages.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/festival_msg.h"
#include "runtime/ui/base_render.h"

namespace {

// The colour of the first text part of `rich` that holds `piece`.
std::optional<Color3B> ColourOf(const RichText* rich, const std::string& piece) {
  // A null `rich`, such as a node lookup that found nothing, skips the loop and ends in nullopt.
  // Nullopt equals no colour, so the caller's comparison fails there instead of the test crashing.
  if (rich)
    for (const RichElement& e : rich->getElements())
      if (e.text.find(piece) != std::string::npos) return e.color;
  return std::nullopt;
}
// The two reds differ on purpose: a value below the entry cost in view 21 shows kTaskRed, too few
// items in view 4 shows kRed. Swapping them would hide which of the two cost lines the page drew.
constexpr Color3B kGreen{0x36, 0xff, 0x00}, kTaskRed{0xff, 0x28, 0x28}, kRed{0xff, 0x00, 0x00};

class InstancePages : public FestivalPageFixture {
 protected:
  const std::string kView4 = ViewName::CommonNewActivityView4;
  const std::string kView9 = ViewName::CommonNewActivityView9;
  const std::string kView21 = ViewName::CommonNewActivityView21;

  // Bag() dereferences ItemData::Instance, so one has to exist before any test body runs. When an
  // instance is already there, items_ stays null and this fixture leaves that one alone at its
  // end.
  InstancePages() {
    if (!ItemData::Instance) items_ = std::make_unique<ItemData>();
  }
  // Hands ItemData one whole list with a record per entry of `stacks`, all under the same item id:
  // {4, 5} gives two records with counts 4 and 5, and an empty vector gives an empty list.
  void Bag(int item_id, std::vector<int64_t> stacks) {
    std::vector<ItemRecord> list;
    int64_t series = 7000;
    for (int64_t n : stacks) {
      ItemRecord r;
      r.item_id = item_id;
      r.num = n;
      // Raised before use, so the stacks of one call get 7001, 7002 and so on and no two share a
      // series. The numbering starts over with the next call.
      r.series = ++series;
      list.push_back(r);
    }
    ItemData::Instance->SetDataList(list);
  }
  // Makes the page from row `record` of the instance table and runs two frames before handing it
  // back. The pointer does not own the page: pages_ does, and the bar test below takes its last
  // page from there.
  template <class Page>
  Page* Page_(const std::string& view, int type, int record) {
    auto* p = Make<Page>(view, type, festival_instance_ui::kTable, record);
    RunFrames(2);
    return p;
  }
  std::unique_ptr<ItemData> items_;
};

TEST_F(InstancePages, TheInstanceEntryComparesItsCostAndAlwaysAsks) {
  struct Case {
    // An unset field is passed on unset, so the case checks what the page puts in its place: 0 for
    // ly_val and 15 for enter.
    std::optional<int64_t> ly_val, enter, max_value;
    Color3B colour;
    bool closes;
    int dot;
  };
  // 14 of 15 is red and 15 of 15 is green, so the cost counts as met at equality. The third case
  // splits the two rules: 20 covers the entry cost of 15, but not the 30 that the dot waits for.
  const Case cases[] = {
      {14, std::nullopt, std::nullopt, kTaskRed, false, 0},  // 14 of the default 15
      {15, std::nullopt, std::nullopt, kGreen, true, 1},
      {20, 15, 30, kGreen, true, 0},  // the page goes by the entry cost, the dot by the most
      {std::nullopt, 0, std::nullopt, kGreen, true, 0},  // no value yet against a free entry
  };
  for (const Case& c : cases) {
    const std::string have = std::to_string(c.ly_val.value_or(0)), need = std::to_string(c.enter.value_or(15));
    Store(kView21, T::Coldness, FestivalColdnessRecord{c.ly_val, 7},
          ColdnessConfig{.maxValue = c.max_value, .enterConsume = c.enter, .showAwards = {{.id = 23, .count = 1}}});
    // A new window for each case, opened before the press, because a case whose cost is met closes
    // it and the last check reads its state.
    RecordingWindow host(kView21);
    host.SetOpen(true);
    auto* page = Page_<ColdnessRender>(kView21, T::Coldness, festival_instance_ui::kColdness);
    const auto* val = Find<RichText>(page->GetNodeList(), "rice_cn_val");
    EXPECT_NE(Plain(val).find(have + "/" + need), std::string::npos) << Plain(val);
    EXPECT_EQ(ColourOf(val, have), c.colour) << have << " of " << need;
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rice_cn_xh")).find("7"), std::string::npos);
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rice_cn_des")).find("8888"), std::string::npos)
        << "the ingots per value default to 8888";
    EXPECT_EQ(page->GetRewards()->GetCount(), 1);
    EXPECT_EQ(Dot(kView21, T::Coldness), c.dot) << have;
    // Earlier cases have already sent requests of this type, so the count is taken just before the
    // press and only the difference is checked.
    const size_t before = Requests(msg_type::CSSlmbActReq).size();
    page->OnClickBtnInCnFb();
    EXPECT_EQ(Requests(msg_type::CSSlmbActReq).size(), before + 1) << "sent whether or not the cost is met";
    EXPECT_EQ(host.IsOpen(), !c.closes) << have << " of " << need;
  }
}

TEST_F(InstancePages, TheItemCostViewCountsTheBag) {
  // Without a config row for 602 the name check below is skipped, while counts, colour and dot are
  // still tested.
  const ItemConfigRecord* item = ItemData::Config(602);
  struct Case {
    std::vector<int64_t> stacks;
    Color3B colour;
    int dot;
  };
  // One stack of 2 falls short of the 3 needed. Stacks of 1 and 2 reach it only when they are
  // added up, so the second case fails if the page looks at a single stack.
  const Case cases[] = {{{2}, kRed, 0}, {{1, 2}, kGreen, 1}};
  for (const Case& c : cases) {
    Bag(602, c.stacks);
    Store(kView4, T::Coldness, FestivalColdnessRecord{},
          ColdnessConfig{.consumes = {{.type = 0, .id = 602, .count = 3}}});
    RecordingWindow host(kView4);
    host.SetOpen(true);
    auto* page = Page_<ColdnessRender>(kView4, T::Coldness, festival_instance_ui::kColdness);
    const auto* val = Find<RichText>(page->GetNodeList(), "rice_cn_val");
    // The dot column doubles as the switch here: it is 1 just for the case that holds 3 items.
    const std::string have = c.dot ? "3" : "2";
    EXPECT_NE(Plain(val).find("(" + have + "/3)"), std::string::npos) << Plain(val);
    EXPECT_EQ(ColourOf(val, "/3"), c.colour);
    if (item) {
      EXPECT_NE(Plain(val).find(item->name), std::string::npos) << "the item's name";
    }
    EXPECT_EQ(Dot(kView4, T::Coldness), c.dot);
    // No value in the server's data: the window stays after the request.
    const size_t before = Requests(msg_type::CSNationalDayReq).size();
    page->OnClickBtnInCnFb();
    EXPECT_EQ(Requests(msg_type::CSNationalDayReq).size(), before + 1);
    EXPECT_TRUE(host.IsOpen());
  }
  // Before the config the cost line stays empty.
  data().SetCommonNewActivityTypeData(kView4, T::Coldness, KindValuePtr::Make(FestivalColdnessRecord{}), {});
  auto* bare = Page_<ColdnessRender>(kView4, T::Coldness, festival_instance_ui::kColdness);
  EXPECT_EQ(Plain(Find<RichText>(bare->GetNodeList(), "rice_cn_val")), "");
}

// One tier per threshold with two awards each, the ids running on from 31. Tiers({100, 300, 600,
// 1000}) gives 31 and 32 to the tier of 100 and 37 and 38 to the tier of 1000; the slot checks
// rely on this numbering.
XuehuaConfig Tiers(std::vector<int64_t> needs) {
  XuehuaConfig c{.itemId = 602};
  int id = 30;
  for (int64_t n : needs) {
    XuehuaMilestone m{.needCount = n};
    for (int k = 0; k < 2; ++k) m.awards.push_back(AwardEntry{.type = 0, .id = ++id, .count = 1});
    c.AwardsCfg.push_back(m);
  }
  return c;
}

// Tells a lit mark by its texture path. A mark that is not in the layout reads as unlit too, so
// false covers both.
bool Lit(const XuiNodeList& nodes, int i) {
  auto* mark = KitWidget<ImageView>(nodes, "ball_" + std::to_string(i));
  return mark && mark->getTexturePath().find("ball_liang") != std::string::npos;
}

TEST_F(InstancePages, TheSnowflakeBarFillsAQuarterPerTier) {
  struct Case {
    int64_t total;
    float percent;
    int lit;
  };
  // Each of the four tiers is worth 25 percent, filled in proportion between the threshold before
  // it and its own. At 450 the tiers of 100 and 300 are full, which makes 50, and 150 of the 300
  // up to 600 adds half of 25: 62.5. Totals past 1000 stay at 100.
  const Case cases[] = {{0, 0, 0}, {50, 12.5f, 0}, {100, 25, 1}, {450, 62.5f, 2}, {600, 75, 3}, {1000, 100, 4}, {1500, 100, 4}};
  Bag(602, {4, 5});
  for (const Case& c : cases) {
    Store(kView9, T::Xuehua, FestivalXuehuaRecord{c.total}, Tiers({100, 300, 600, 1000}));
    auto* page = Page_<CommonXuehua>(kView9, T::Xuehua, festival_instance_ui::kXuehua);
    ASSERT_NE(page->GetBar(), nullptr);
    EXPECT_FLOAT_EQ(page->GetBar()->getPercent(), c.percent) << c.total;
    EXPECT_FLOAT_EQ(page->GetBar()->getRotation(), -90) << "the bar runs upward";
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Lit(page->GetNodeList(), i), i <= c.lit) << c.total << " mark " << i;
    EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_xuehua_params")).find(std::to_string(c.total) + "/1000"),
              std::string::npos);
  }
  // The page of the last case, total 1500, is enough for slots and labels, as these are the same
  // in all cases. The cast holds because this test makes no other page class.
  auto* page = static_cast<CommonXuehua*>(pages_.back().get());
  EXPECT_NE(Plain(Find<RichText>(page->GetNodeList(), "rich_xuehua_tips")).find("9"), std::string::npos)
      << "both stacks of snowflakes counted";
  // Slot 1 is the top tier's first reward, then two a tier downward.
  const int ids[] = {37, 35, 36, 33, 34, 31, 32};
  for (int s = 1; s <= 7; ++s) EXPECT_EQ(page->GetSlot(s)->GetCellItem().item_id, ids[s - 1]) << "slot " << s;
  for (int i = 1; i <= 4; ++i) ASSERT_NE(page->GetTierLabel(i), nullptr);
  EXPECT_EQ(page->GetTierLabel(1)->getString(), "100");
  EXPECT_EQ(page->GetTierLabel(4)->getString(), "1000");
  EXPECT_GT(page->GetTierLabel(4)->getPositionY(), page->GetTierLabel(1)->getPositionY()) << "stacked upward";
}

TEST_F(InstancePages, ShortOrRepeatedTiersAndNoConfig) {
  // Three tiers: the bar over the three; the fourth mark, label and the slot of tier 4 stay empty.
  Store(kView9, T::Xuehua, FestivalXuehuaRecord{200}, Tiers({100, 200, 300}));
  auto* three = Page_<CommonXuehua>(kView9, T::Xuehua, festival_instance_ui::kXuehua);
  // With three tiers each is worth a third of the bar, and 200 fills two of them: 66.67 percent.
  EXPECT_NEAR(three->GetBar()->getPercent(), 200.f / 3, 1e-3);
  EXPECT_FALSE(Lit(three->GetNodeList(), 4));
  EXPECT_TRUE(Lit(three->GetNodeList(), 2)) << "a total at a threshold lights its mark";
  EXPECT_EQ(three->GetTierLabel(4), nullptr);
  // Slot 1 belongs to the fourth tier even when there are only three. It stays empty, item id 0,
  // and does not take the third tier's award.
  EXPECT_EQ(three->GetSlot(1)->GetCellItem().item_id, 0) << "no fourth tier";
  // Equal thresholds: a repeated one fills its segment once reached, never divides by 0.
  Store(kView9, T::Xuehua, FestivalXuehuaRecord{300}, Tiers({100, 300, 300, 600}));
  auto* equal = Page_<CommonXuehua>(kView9, T::Xuehua, festival_instance_ui::kXuehua);
  // At 300 the first two tiers are full, the third runs from 300 to 300 and counts as full, and
  // the fourth has 0 of its 300: three quarters.
  EXPECT_FLOAT_EQ(equal->GetBar()->getPercent(), 75);
  // No config yet: empty texts and cells, and the hand-in still goes.
  data().SetCommonNewActivityTypeData(kView9, T::Xuehua, KindValuePtr::Make(FestivalXuehuaRecord{}), {});
  auto* bare = Page_<CommonXuehua>(kView9, T::Xuehua, festival_instance_ui::kXuehua);
  EXPECT_EQ(Plain(Find<RichText>(bare->GetNodeList(), "rich_xuehua_tips")), "");
  // Slot 7 shows the first tier's second award whenever there is a config, so an empty cell here
  // means that no tier was read.
  EXPECT_EQ(bare->GetSlot(7)->GetCellItem().item_id, 0);
  EXPECT_FLOAT_EQ(bare->GetBar()->getPercent(), 0);
  Bag(602, {});
  bare->OnCLickSendXuehua();
  // Nothing earlier in this test sends a hand-in, so the total can be compared directly.
  EXPECT_EQ(Requests(msg_type::CSReqChristmas).size(), 1u) << "sent with no snowflakes in the bag";
}

}  // namespace

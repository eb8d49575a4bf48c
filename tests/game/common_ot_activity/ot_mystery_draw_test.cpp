// The tiered mystery draw on view 35's tab, headless, over a small tiered table: the tiers and
// their taken marks, the cost against the bag (equal counts enough), a record without a cost
// keeping the texts, the rules window with and without texts for the tab and the
// draw request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/common/item_num_hook.h"
#include "game/common_ot_activity/ot_mystery_draw_view.h"
#include "platform/scene/rich_text.h"
#include "protocol/ot_activity_msg.h"
#include "protocol/ot_entries.h"
#include "runtime/net/msg_codec.h"
#include "runtime/ui/ui_services.h"
#include "ot_page_fixture.h"

namespace {

constexpr int kMysteryTab = 3;  // CumulativeConsumeType of view 35

// Tier 1 of two awards, tier 2 of three, tier 3 without awards; tier 1 costs one and then two
// of item 399, tier 2 nothing.
constexpr const char* kTiers = R"({"CumulativeConsumeCfg": {
  "MagicPasswordCfg": [{"index": 1, "tier": 1, "awards": [{"id": 502, "count": 1}]},
                       {"index": 2, "tier": 1, "awards": [{"id": 112, "count": 1}]},
                       {"index": 1, "tier": 2, "awards": [{"id": 158, "count": 1}]},
                       {"index": 2, "tier": 2, "awards": [{"id": 352, "count": 1}]},
                       {"index": 3, "tier": 2, "awards": [{"id": 100, "count": 1}]}],
  "MagicPasswordConsume": [{"tier": 1, "consumes": [{"id": 399, "count": 1}]},
                           {"tier": 1, "consumes": [{"id": 399, "count": 2}]}]}})";

// The cost's colours, "36ff00" and "ff0000".
constexpr Color3B kGreen{0x36, 0xff, 0x00}, kRed{0xff, 0x00, 0x00};

std::string TextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

class OtMysteryDraw : public OtPageFixture {
 protected:
  void SetUp() override {
    table_override[kView35] = ShippedTableWith("ServerRevelryConfig", kTiers);
    RegisterDrawKinds(kinds());
    RegisterOtPages(kinds());
    ASSERT_TRUE(UsePageConfig()) << testing::PrintToString(errors());
    SetServerDays(1, 0);
    data().SetOpenDay(kView35, 1);
    SetItemNumInBagHook([this](int id, std::optional<int>) -> int64_t { return id == 399 ? keys : 0; });
    Store({.refreshTimes = 0, .drawStatus = 0, .drawTimes = 0});
    CommonOTActivityView* v = OpenView(kView35, kMysteryTab);
    ASSERT_TRUE(v);
    RunFrames(4);
    page = dynamic_cast<MagicPasswordView*>(v->GetShownPage());
    ASSERT_TRUE(page);
  }
  void TearDown() override { SetItemNumInBagHook({}); }
  void Store(OtTieredDrawEntry e) {
    e.open_day = 1;
    RawRecord raw;
    netcodec::EncodeBody(e, raw.bytes);
    ASSERT_TRUE(data().ReceiveEntry(kView35, kMysteryTab, &raw, 1));
    RunFrames(4);
  }
  // The taken marks of tier t's cells, in order (true: shown).
  std::vector<bool> Marks(int t) {
    std::vector<bool> out;
    ListView* list = page->GetTierList(t);
    if (!list) return out;
    for (size_t i = 0; i < list->GetDataList().size(); ++i) {
      auto* cell = dynamic_cast<MPAwardItem*>(list->GetItemAt(static_cast<int>(i) + 1));
      out.push_back(cell && cell->GetMark() && cell->GetMark()->isVisible());
    }
    return out;
  }
  std::string Text(const char* name) const { return TextOf(page->node_t_list.at(name).get()); }
  int64_t keys = 0;
  MagicPasswordView* page = nullptr;
};

TEST_F(OtMysteryDraw, TiersShowTheirAwardsWithTheTakenMarksOfTheRecord) {
  for (int t = 1; t <= MagicPasswordView::kTiers; ++t) ASSERT_TRUE(page->GetTierList(t)) << "tier " << t;
  EXPECT_EQ(Marks(1), (std::vector<bool>{false, false}));
  EXPECT_EQ(Marks(2), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(page->GetTierList(3)->GetDataList().empty()) << "a tier without awards is empty";
  // The second award of tier 1 drawn; then tier 2 reached with its first and third drawn.
  Store({.refreshTimes = 0, .drawStatus = 2, .drawTimes = 1});
  EXPECT_EQ(Marks(1), (std::vector<bool>{false, true}));
  Store({.refreshTimes = 1, .drawStatus = 5, .drawTimes = 0});
  EXPECT_EQ(Marks(1), (std::vector<bool>{true, true})) << "a tier passed is all taken";
  EXPECT_EQ(Marks(2), (std::vector<bool>{true, false, true}));
}

TEST_F(OtMysteryDraw, TheCostIsGreenFromAnEqualBagCountAndKeptWithoutACost) {
  struct Case {
    int64_t keys;
    int32_t draws;
    Color3B colour;
    const char* counts;
  } cases[] = {
      {1, 0, kGreen, "（1/1）"},
      {1, 1, kRed, "（1/2）"},
      {2, 1, kGreen, "（2/2）"},
      {0, 0, kRed, "（0/1）"},
  };
  for (const Case& c : cases) {
    keys = c.keys;
    Store({.refreshTimes = 0, .drawStatus = 0, .drawTimes = c.draws});
    auto* cost = dynamic_cast<RichText*>(page->node_t_list.at("rich_xh").get());
    ASSERT_TRUE(cost);
    bool coloured = false;
    for (const auto& e : cost->getElements())
      if (e.text == c.counts) coloured = e.color == c.colour;
    EXPECT_TRUE(coloured) << c.keys << " keys for draw " << c.draws << ": " << Text("rich_xh");
  }
  EXPECT_FALSE(Text("rich_gm").empty());
  // Tier 2 has no cost row: both texts stay as they were.
  const std::string cost = Text("rich_xh"), buy = Text("rich_gm");
  Store({.refreshTimes = 1, .drawStatus = 0, .drawTimes = 0});
  EXPECT_EQ(Text("rich_xh"), cost);
  EXPECT_EQ(Text("rich_gm"), buy);
}

TEST_F(OtMysteryDraw, TheButtonsDrawAndOpenTheRules) {
  page->OnClickTs();
  std::vector<CSReqCommonNewActivityView35> draws;
  for (const auto& m : sink().Sent<CSReqCommonNewActivityView35>())
    if (m.act_type == kMysteryTab) draws.push_back(m);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].param1, 0);
  EXPECT_EQ(draws[0].param2, 0);

  DescTipService tips;  // the rules window's text holder
  page->OnClickRules();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->ListAt({"OTActivity", "act_gz", kView35, kMysteryTab})[0]);
  EXPECT_FALSE(DescTipService::Instance->GetContent().empty());
  // A tab without texts opens the window empty.
  page->act_type = 99;
  page->OnClickRules();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "");
  EXPECT_EQ(DescTipService::Instance->GetContent(), "");
  page->act_type = kMysteryTab;
}

}  // namespace

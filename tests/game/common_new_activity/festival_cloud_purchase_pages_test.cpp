// The cloud purchase pages: the tiers' winning numbers or "not drawn", the player's numbers or the
// question marks, the purchases left, the gifts in cells 2, 4, 5 and 6, the countdown that empties
// once the draw opens, the purchase request; the second page's prize and item names in their
// colours (stopping at an item without config), its earlier-winners and my-numbers windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "festival_page_fixture.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/person_record_tip.h"
#include "game/common_new_activity/festival_cloud_purchase_pages.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "protocol/hund_red_activity_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"

namespace cloud_purchase_pages_test {

using festival_cloud_ui::kTable;

// Tests both cloud purchase pages through what they show and send. A test stores a record with the
// lottery config, makes the page, then reads its texts, grids and lists, or clicks and looks at
// the sent requests and opened windows. The two pages share one lottery, but the second takes it
// from a list by open day, so that day must be set. Redeliver brings a changed record to a page
// already made, while the countdown moves with Update and the server clock.
class CloudPurchasePages : public FestivalPageFixture {
 protected:
  const std::string kView3 = ViewName::CommonNewActivityView3;
  // The rules window's service, unless the host made one.
  std::unique_ptr<DescTipService> desc_ = DescTipService::Instance ? nullptr : std::make_unique<DescTipService>();
  // The five purchase gifts have different ids, so a test can tell which cell got which gift and
  // which one was left out. The winners per tier add up to 6, and the draw opens 120 s before the
  // end time.
  static CloudPurchaseConfig Lottery() {
    return {.dayMaxBuyCount = 5,
            .buyNeedYB = 100,
            .buyAward = {{.type = 0, .id = 502, .count = 2}, {.type = 0, .id = 30, .count = 5}, {.type = 0, .id = 600, .count = 1},
                         {.type = 0, .id = 24, .count = 1}, {.type = 0, .id = 23, .count = 1}},
            .lotteryAwards = {{{.type = 0, .id = 900, .count = 1}}, {{.type = 0, .id = 2551, .count = 1}}, {{.type = 0, .id = 301, .count = 3}}},
            .peopleNum = {1, 2, 3},
            .remSecOpenAward = 120};
  }
  CloudPurchaseRender* MakePage(FestivalCloudPurchaseRecord r, CloudPurchaseConfig c = Lottery()) {
    Store(kView3, T::CloudPurchase, r, c);
    return Make<CloudPurchaseRender>(kView3, T::CloudPurchase, kTable, festival_cloud_ui::kCloudPurchasePage);
  }
  // The config list has a single entry, which belongs to day 1; on a later day the page would find
  // no config and offer nothing to buy.
  CloudPurchaseTwoRender* MakeTwo(FestivalCloudPurchaseRecord r, CloudPurchaseConfig c = Lottery()) {
    data().SetOpenDay(kView3, 1);
    Store(kView3, T::CloudPurchaseTwo, r, CloudPurchaseTwoConfig{c});
    return Make<CloudPurchaseTwoRender>(kView3, T::CloudPurchaseTwo, kTable, festival_cloud_ui::kCloudPurchaseTwoPage);
  }
  template <class Page>
  std::string RichOf(const Page& page, const std::string& name) {
    return Plain(Find<RichText>(page.GetWidgets(), name.c_str()));
  }
  // The numbers the 16 cells show ("?" for a question mark).
  static std::vector<std::string> Cells(const CloudPurchaseRender& page) {
    // Without a grid the list stays empty and fails the comparison, since the cases expect 16
    // entries.
    std::vector<std::string> out;
    BaseGrid* grid = page.GetNumberGrid();
    for (int i = 0; grid && i < grid->GetCellCount(); ++i) {
      auto* cell = dynamic_cast<MyprizeListItem*>(grid->GetCell(i));
      // A visible question mark wins over the cell's data; otherwise the data is the number
      // itself.
      Node* mark = cell ? KitNode(cell->node_t_list, "img_question_mark") : nullptr;
      out.push_back(mark && mark->isVisible() ? "?" : cell->GetData().AsString());
    }
    return out;
  }
};

TEST_F(CloudPurchasePages, TheFirstPageShowsTiersNumbersAndPurchasesLeft) {
  const std::string kNotOpen = "未开奖";
  const std::vector<std::string> q14(14, "?");
  struct Case {
    const char* what;
    FestivalCloudPurchaseRecord record;
    std::vector<std::string> tiers;
    std::vector<std::string> cells;
    std::string left;
  };
  // Two numbers and 14 question marks fill the 16 cells.
  std::vector<std::string> two = {"21", "25"};
  two.insert(two.end(), q14.begin(), q14.end());
  // Winners are dealt out 1, 2 and 3 to a tier, so with only 11 and 12 the second tier shows its
  // one number and the third stands as not drawn. A \"-1\" gives no numbers of the player, just as
  // an empty string does. Purchases left are 5 less those made: 3, 5 and 0.
  const Case cases[] = {
      {"six winners, two numbers, two bought", {.nCurBuyCount = 2, .nMyBuyNumber = "21|25", .nWinNumber = "11|12|13|14|15|16"},
       {"11", "12,13", "14,15,16"}, two, "今日剩余：3份"},
      {"two winners so far", {.nCurBuyCount = 0, .nMyBuyNumber = "-1", .nWinNumber = "11|12"}, {"11", "12", kNotOpen},
       std::vector<std::string>(16, "?"), "今日剩余：5份"},
      {"not drawn", {.nCurBuyCount = 5, .nMyBuyNumber = "", .nWinNumber = ""}, {kNotOpen, kNotOpen, kNotOpen},
       std::vector<std::string>(16, "?"), "今日剩余：0份"},
  };
  for (const Case& c : cases) {
    CloudPurchaseRender* page = MakePage(c.record);
    // Widget names count the tiers from 1, the expected texts from 0.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(RichOf(*page, "rich_prize_" + std::to_string(k)), c.tiers[static_cast<size_t>(k - 1)]) << c.what << k;
    EXPECT_EQ(Cells(*page), c.cells) << c.what;
    EXPECT_EQ(RichOf(*page, "rich_buy_num"), c.left) << c.what;
    EXPECT_EQ(RichOf(*page, "rich_prize_price"), "100") << c.what;
    // The list holds one entry per award and not one per piece: the third tier gives 3 pieces of
    // item 301 and still counts 1.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(page->GetPrizeList(k)->GetCount(), 1) << c.what << k;
  }
}

TEST_F(CloudPurchasePages, FourOfFiveGiftsStandInCellsTwoFourFiveAndSix) {
  CloudPurchaseRender* page = MakePage({.nCurBuyCount = 0, .nMyBuyNumber = "-"});
  BaseGrid* grid = page->GetGiftGrid();
  ASSERT_NE(grid, nullptr);
  std::vector<int> ids;
  for (int i = 0; i < 6; ++i) {
    // GetCell counts from 0, so index 1 is cell 2. A cell without award data is noted as 0.
    const auto* item = grid->GetCell(i)->GetData().AsObject<CommonFunc::AwardData>();
    ids.push_back(item ? item->id : 0);
  }
  EXPECT_EQ(ids, (std::vector<int>{0, 502, 0, 30, 600, 24})) << "cells 1 and 3 empty, the fifth gift not shown";
}

TEST_F(CloudPurchasePages, TheCountdownRunsUntilTheDrawOpensAndOnlyWhileShown) {
  // The clock is set before now is read, because the end times below are counted from it.
  SetServerClock(1798765200);
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  CloudPurchaseRender* page = MakePage({.nCurBuyCount = 0});
  // Making the page does not work out the countdown; the zeros stand until Update first runs.
  EXPECT_EQ(RichOf(*page, "rich_cloud_purchase_time"), "距离开奖：0天0时0分0秒") << "before the first tick";
  struct Case {
    const char* what;
    int64_t left;
    std::string text;
  };
  // The text counts to the draw and not to the end. The first case leaves 90125 - 120 = 90005 s,
  // which is 1 day, 1 hour and 5 s. Nothing left, as with exactly 120 s, already counts as open.
  const Case cases[] = {
      {"a day and an hour to the draw", 86400 + 3600 + 120 + 5, "距离开奖：1天1时0分5秒"},
      {"90 s left, the draw opens 120 s before the end", 90, ""},
      {"exactly at the draw", 120, ""},
  };
  for (const Case& c : cases) {
    data().SetEndTime(kView3, now + c.left);
    page->Update();
    EXPECT_EQ(RichOf(*page, "rich_cloud_purchase_time"), c.text) << c.what;
  }
  // A hidden page leaves the text alone.
  data().SetEndTime(kView3, now + 3600 + 120);
  // The last case left the text empty, and the new end time would give a full hour. The text
  // staying empty therefore shows that Update did nothing while hidden.
  page->SetVisible(false);
  page->Update();
  EXPECT_EQ(RichOf(*page, "rich_cloud_purchase_time"), "");
}

TEST_F(CloudPurchasePages, APurchaseIsTheRequestZeroZeroAndTheRulesOpen) {
  CloudPurchaseRender* page = MakePage({.nCurBuyCount = 1});
  page->OnClickTips();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "云购规则");
  // Cleared after the page is made and the rules are opened, so that only the two purchases can
  // add to the sink.
  sink().ClearSent();
  page->OnClickBuy();
  // No host view maps the second page to a server type: its purchase goes nowhere.
  MakeTwo({.nCurBuyCount = 1})->OnClickBuy();
  // Host view 3 asks through the hundred-server request: (the lottery's server type, 0, 0).
  std::vector<nlohmann::json> sent;
  // Each sent message must be of the one request type, and the comparison below expects a single
  // entry, so a purchase sent by the second page would fail either check.
  for (const auto& f : sink().sent()) {
    std::string reason;
    ASSERT_EQ(f.type, msg_type::CSHunRedActReq);
    sent.push_back(*protocol::Messages().ByType(f.type)->from_body(f.body, reason));
  }
  EXPECT_EQ(sent, (std::vector<nlohmann::json>{{{"actType", 5}, {"index", 0}, {"grade", 0}}}));
}

TEST_F(CloudPurchasePages, TheSecondPageNamesItsItemsInTheirColoursAndStopsAtOneWithoutConfig) {
  const ItemConfigRecord* prize = ItemData::Config(900);
  const ItemConfigRecord* gift = ItemData::Config(502);
  ASSERT_TRUE(prize && gift);
  // The prize name comes from the first award of the first tier, 900, and the item name from the
  // first purchase gift, 502.
  CloudPurchaseTwoRender* two = MakeTwo({.nCurBuyCount = 2, .nMyBuyNumber = "21|25"});
  auto* prize_name = Find<Label>(two->GetWidgets(), "lbl_eward_name");
  auto* item_name = Find<Label>(two->GetWidgets(), "lbl_item_name");
  EXPECT_EQ(prize_name->getString(), prize->name);
  const C3b pc = Str2C3b(prize->color);
  EXPECT_EQ(prize_name->getTextColor(), (Color4B{pc.r, pc.g, pc.b, 255}));
  EXPECT_EQ(item_name->getString(), gift->name);
  EXPECT_EQ(RichOf(*two, "rich_buy_num"), "今日可购：3份");
  EXPECT_EQ(RichOf(*two, "rich_old_price"), "原价：100");
  EXPECT_EQ(RichOf(*two, "rich_new_price"), "现价：100元宝");
  ASSERT_NE(two->GetRewardCell(), nullptr);
  EXPECT_FALSE(two->GetRewardCell()->GetData().IsNil());

  // A purchase item without config: the prize is drawn, the rest keeps what it showed.
  CloudPurchaseConfig c = Lottery();
  c.buyAward = {{.type = 0, .id = 987654, .count = 1}};
  // The price changes along with the item, so the old 100 still on the page shows that drawing
  // stopped before the price line.
  c.buyNeedYB = 300;
  Store(kView3, T::CloudPurchaseTwo, FestivalCloudPurchaseRecord{.nCurBuyCount = 0}, CloudPurchaseTwoConfig{c});
  Redeliver(*two);
  EXPECT_EQ(item_name->getString(), gift->name);
  EXPECT_EQ(RichOf(*two, "rich_new_price"), "现价：100元宝");
}

TEST_F(CloudPurchasePages, TheLinksOpenTheEarlierWinnersAndThePlayersNumbersAsPlainText) {
  // The second number is written like a rich text button. Without escaping, the window could take
  // it for markup instead of showing it as a number.
  CloudPurchaseTwoRender* two = MakeTwo({.nMyBuyNumber = "21|{btn;1;x;1;1}"});
  two->OnClickLucky();
  ASSERT_NE(PersonRecordTip::Instance, nullptr);
  EXPECT_EQ(PersonRecordTip::Instance->GetTitle(), "往期幸运儿");
  EXPECT_EQ(PersonRecordTip::Instance->GetMode(), PersonRecordTip::kModeFields);
  EXPECT_TRUE(PersonRecordTip::Instance->GetList().empty()) << "nothing on this client receives earlier winners";
  two->OnClickMyNumber();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "我的号码");
  EXPECT_EQ(DescTipService::Instance->GetContent(), RichTextUtil::EscapeRichText("21,{btn;1;x;1;1}") + "\n\n\n");
  // Shows that escaping really changes this text; if it did nothing, the check above would pass
  // with raw markup.
  EXPECT_NE(DescTipService::Instance->GetContent(), "21,{btn;1;x;1;1}\n\n\n");

  // A \"-\" means no numbers, so just the three line breaks remain, and the text of the earlier
  // click is replaced.
  MakeTwo({.nMyBuyNumber = "-"})->OnClickMyNumber();
  EXPECT_EQ(DescTipService::Instance->GetContent(), "\n\n\n");
}

}  // namespace cloud_purchase_pages_test

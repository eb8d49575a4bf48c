// The open-server limited offers' window headless, over small tables: the tabs the bar offers
// when it is built (and only then), the release on closing, the rows' prices, counts, flags and
// currency icons, an offer without a table row, the buy requests of each tab, and the header's
// label and countdown on each tab's clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/gift_pack_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/kfhd_teshu/kfhd_teshu_ctrl.h"
#include "game/kfhd_teshu/kfhd_teshu_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/gift_pack_msg.h"
#include "runtime/status.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui_child.h"
#include "runtime/view/view_manager.h"
#include "support/sent_fields.h"

namespace {

std::string PlainText(Node* node) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(node))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

KFHDOfferRow Row(int32_t index, int64_t old_price, int64_t price, std::optional<int32_t> limit, int32_t type,
                 std::optional<int32_t> discount, int32_t item = 502) {
  KFHDOfferRow r;
  r.index = index;
  r.item = {AwardEntry{}};
  r.item[0].id = item;
  r.item[0].count = 1;
  r.oldPrice = old_price;
  r.price = price;
  r.limitCount = limit;
  r.type = type;
  r.vipLevel = 2;
  r.discount = discount;
  return r;
}

class KFHDSpecialViewTest : public ChargeFirstHost {
 protected:
  KFHDSpecialViewTest() {
    RegisterGiftPackTables(registry());
    LimitedTimeGiftConfig = std::make_shared<KFHDOfferTable>(KFHDOfferTable{
        {"list1", {Row(1, 300, 150, 3, 2, 2), Row(2, -1, 200, 2, 1, std::nullopt)}},
        {"discountTreasure", {Row(1, 800, 400, 1, 0, 5), Row(2, 600, 300, std::nullopt, 2, 1)}}});
    LimitedBuyShopConfig = std::make_shared<KFHDOfferTable>(KFHDOfferTable{{"list1", {Row(5, 100, 50, 5, 2, 1)}}});
    LimitedBuyShopCombineConfig = std::make_shared<KFHDOfferTable>(
        KFHDOfferTable{{"list1", {Row(1, 400, 160, 4, 2, 4), Row(3, 800, 320, 4, 2, 4), Row(4, 900, 330, 4, 2, 4)}}});
    ctrl_ = std::make_unique<KFHDSpecialCtrl>();
  }
  ~KFHDSpecialViewTest() override {
    ctrl_.reset();
    LimitedTimeGiftConfig.reset();
    LimitedBuyShopConfig.reset();
    LimitedBuyShopCombineConfig.reset();
  }
  KFHDSpecialData& data() { return *ctrl_->data; }
  KFHDSpecialView& window() { return *ctrl_->GetView(); }

  template <class M>
  void Push(const M& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  // The limit gifts of set 1 with `left` seconds (0: not running) and these records.
  void PushGifts(int64_t left, std::vector<KFHDShopRecord> records = {{1, 0}, {2, 0}}) {
    SCKFHDSpecialData m;
    m.shopItemsFromDay = 1;
    m.activity_remain_time = left;
    m.limit_shop_list = std::move(records);
    Push(m);
  }
  void PushDiscount(int64_t left, std::vector<KFHDShopRecord> records = {{2, 0}, {1, 0}}) {
    SCSpecialDiscountMoneyData m;
    m.activity_remain_time = left;
    m.discount_money_list = std::move(records);
    Push(m);
  }
  // The shop of table list 1 ending `left` seconds from now in the message time (0: closed).
  void PushShop(int64_t left, int32_t combine = 0, std::map<int32_t, int32_t> info = {}) {
    SCLimitBuyShopInfo m;
    m.shop_time = left > 0 ? static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + left : 0;
    m.shop_id = 1;
    m.is_combine = combine;
    m.info = std::move(info);
    Push(m);
  }
  bool Open(std::optional<int> tab = std::nullopt) {
    ViewManager::Instance->Open(ViewName::KFHDSpecialView, tab);
    for (int i = 0; i < 30 && !(window().GetGrid() && window().GetShowIndex() > 0); ++i) RunFrames(1);
    RunFrames(3);
    return window().IsOpen() && window().GetGrid();
  }
  void ShowTab(int tab) {
    window().ChangeToIndex(tab);
    RunFrames(3);
  }
  KFHDGiftItemRender* Item(int i) {
    return window().GetGrid() ? dynamic_cast<KFHDGiftItemRender*>(window().GetGrid()->GetItemAt(i)) : nullptr;
  }
  static Node* Part(KFHDGiftItemRender* r, const char* name) { return r ? XUI::Child<Node>(r->node_t_list, name) : nullptr; }
  static std::string Image(KFHDGiftItemRender* r, const char* name) {
    auto* img = dynamic_cast<ImageView*>(Part(r, name));
    return img ? img->getTexturePath() : "";
  }
  std::string Text(std::string_view group, std::string_view key) { return Language::Instance->Text(group, key); }
  // The words of the none-left text as drawn (without its markup).
  std::string NoneLeft() {
    auto probe = XUI::CreateRichText(0, 0, 100, 20);
    RichTextUtil::ParseRichText(probe.get(), Text("MergeServer", "levelCount0"), 18);
    return PlainText(probe.get());
  }

 private:
  std::unique_ptr<KFHDSpecialCtrl> ctrl_;
};

TEST_F(KFHDSpecialViewTest, TheBarOffersTabsByTheStateWhenItIsBuilt) {
  struct Case {
    const char* what;
    int64_t gift_left, shop_left;
    int shown;
    bool tab1, tab3;
  };
  const Case cases[] = {
      {"everything runs", 3600, 3600, 1, true, true},
      {"limit gifts over: opens on the discount treasure", 0, 3600, 2, false, true},
      {"shop closed", 3600, 0, 1, true, false},
      {"only the discount treasure", 0, 0, 2, false, false},
  };
  PushDiscount(3600);
  for (const Case& c : cases) {
    PushGifts(c.gift_left);
    PushShop(c.shop_left);
    ASSERT_TRUE(Open()) << c.what;
    EXPECT_EQ(window().GetShowIndex(), c.shown) << c.what;
    EXPECT_EQ(window().GetTabbar()->GetCurSelectIndex(), c.shown) << c.what;
    EXPECT_EQ(data().GetCurShowIndex(), c.shown) << c.what << ": the grid was filled for the tab shown";
    EXPECT_EQ(window().IsTabOffered(1), c.tab1) << c.what;
    EXPECT_TRUE(window().IsTabOffered(2)) << c.what;
    EXPECT_EQ(window().IsTabOffered(3), c.tab3) << c.what;
    EXPECT_EQ(window().GetTabToggle(1) != nullptr, c.tab1) << c.what;
    EXPECT_EQ(window().GetTabToggle(3) != nullptr, c.tab3) << c.what;
    EXPECT_TRUE(window().IsTimerRunning()) << c.what;
    // Closing releases at once: no bar, no grid, no timer, no widgets.
    window().Close();
    EXPECT_FALSE(window().IsOpen()) << c.what;
    EXPECT_EQ(window().GetTabbar(), nullptr) << c.what;
    EXPECT_EQ(window().GetGrid(), nullptr) << c.what;
    EXPECT_FALSE(window().IsTimerRunning()) << c.what;
    EXPECT_EQ(window().GetRootNode(), nullptr) << c.what;
    RunFrames(2);
  }

  // The limit gifts starting while the window is open do not add their tab until it reopens.
  PushGifts(0);
  ASSERT_TRUE(Open());
  PushGifts(3600);
  EXPECT_FALSE(window().IsTabOffered(1));
  EXPECT_EQ(window().GetShowIndex(), 2);
  window().Close();
  RunFrames(2);
  ASSERT_TRUE(Open());
  EXPECT_TRUE(window().IsTabOffered(1));
  EXPECT_EQ(window().GetShowIndex(), 1);
}

TEST_F(KFHDSpecialViewTest, TheLimitGiftRowsDrawTheirPricesCountsAndFlags) {
  // Table row 2 stands first, row 1 (bought up to its limit) second, then an index without a row.
  PushGifts(3600, {{2, 1}, {1, 3}, {9, 0}});
  PushDiscount(3600);
  ASSERT_TRUE(Open(1));
  ASSERT_EQ(window().GetGrid()->GetCount(), 3) << "a record without a row keeps its place";
  KFHDGiftItemRender* never_sold = Item(1);
  KFHDGiftItemRender* sold_out = Item(2);
  ASSERT_TRUE(never_sold && sold_out);

  // No former price: the text says so and the icon hides; currency 1 shows the first icon.
  EXPECT_NE(PlainText(Part(never_sold, "rich_old_price")).find(Text("OperateActivity", "NotSell")), std::string::npos);
  EXPECT_FALSE(Part(never_sold, "img_old_money")->isVisible());
  EXPECT_EQ(Image(never_sold, "img_new_money"), ResPath::GetFCommon("money_1"));
  EXPECT_NE(PlainText(Part(never_sold, "rich_left_count")).find("1"), std::string::npos) << "2 - 1 left";
  EXPECT_EQ(Image(never_sold, "img_discount"), ResPath::GetCharge("first_charge01")) << "no discount: flag 1";
  EXPECT_NE(PlainText(Part(never_sold, "rich_vip_req")).find("VIP2"), std::string::npos);
  ASSERT_NE(never_sold->GetCell(), nullptr);
  EXPECT_TRUE(never_sold->GetCell()->HasData());
  const ItemConfigRecord* item = ItemData::Config(502);
  ASSERT_NE(item, nullptr);
  auto* name = dynamic_cast<Label*>(Part(never_sold, "lbl_item_name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), item->name);

  // Bought up to the limit: none left, its buy still enabled and still sent, by its position.
  auto* left = dynamic_cast<RichText*>(Part(sold_out, "rich_left_count"));
  ASSERT_NE(left, nullptr);
  EXPECT_TRUE(left->isVisible());
  EXPECT_EQ(PlainText(left), NoneLeft());
  EXPECT_TRUE(Part(sold_out, "img_old_money")->isVisible());
  EXPECT_EQ(Image(sold_out, "img_old_money"), ResPath::GetFCommon("money_3"));
  EXPECT_EQ(Image(sold_out, "img_discount"), ResPath::GetCharge("first_charge02"));
  auto* buy = dynamic_cast<Widget*>(Part(sold_out, "btn_limit_buy"));
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->isEnabled());
  ASSERT_TRUE(XUI::SimulateClick(buy));
  EXPECT_EQ(SentLastFields<CSKFHDSpecialReq>(sink()), (nlohmann::json{{"index", 2}})) << "the position, not the row's index";

  // The record without a row draws nothing.
  KFHDGiftItemRender* unknown = Item(3);
  ASSERT_NE(unknown, nullptr);
  EXPECT_FALSE(Part(unknown, "btn_limit_buy")->isVisible());
  EXPECT_FALSE(Part(unknown, "rich_new_price")->isVisible());
  EXPECT_FALSE(unknown->GetCell()->HasData());
}

TEST_F(KFHDSpecialViewTest, EachTabBuysByItsOwnKeyAndCountsDownOnItsOwnClock) {
  PushGifts(3600);
  PushDiscount(7200, {{2, 0}, {1, 0}});
  PushShop(600, 1, {{3, 4}});
  ASSERT_TRUE(Open());
  ASSERT_EQ(window().GetShowIndex(), 1);
  auto* title = dynamic_cast<Label*>(window().GetWidget("lbl_act_time_title"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), Language::Instance->Text("KFHDSpecial", "ActivityRemindTime"));
  auto* tips = dynamic_cast<Label*>(window().GetWidget("lab_common_tips"));
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->getString(), Language::Instance->TextAt({"KFHDSpecial", "ActivityTips", 1}));
  const std::string gift_countdown = PlainText(window().GetWidget("rich_act_remain_time"));
  EXPECT_NE(gift_countdown, "");

  // Tab 2 buys by the position in the server's list.
  ShowTab(2);
  EXPECT_EQ(title->getString(), Language::Instance->Text("KFHDSpecial", "ActivityDiscountTime"));
  EXPECT_EQ(tips->getString(), Language::Instance->TextAt({"KFHDSpecial", "ActivityTips", 2}));
  ASSERT_EQ(window().GetGrid()->GetCount(), 2);
  ASSERT_TRUE(XUI::SimulateClick(Part(Item(1), "btn_limit_buy")));
  EXPECT_EQ(SentLastFields<CSSpecialDiscountMoneyReq>(sink()), (nlohmann::json{{"index", 1}}));
  EXPECT_EQ(Image(Item(1), "img_new_money"), ResPath::GetFCommon("money_3"));
  EXPECT_EQ(Image(Item(2), "img_new_money"), ResPath::GetFCommon("money_1")) << "currency 0 shows the first icon";
  EXPECT_FALSE(Part(Item(1), "rich_left_count")->isVisible()) << "a row without a limit shows no count";
  EXPECT_NE(PlainText(window().GetWidget("rich_act_remain_time")), gift_countdown) << "its own end";

  // Tab 3: the merged shop's rows with their counts by index, bought by the row's index.
  ShowTab(3);
  ASSERT_EQ(window().GetGrid()->GetCount(), 3);
  EXPECT_NE(PlainText(Part(Item(1), "rich_left_count")).find("4"), std::string::npos) << "row 1: none bought";
  EXPECT_EQ(PlainText(Part(Item(2), "rich_left_count")), NoneLeft()) << "row 3: four of four bought";
  ASSERT_TRUE(XUI::SimulateClick(Part(Item(2), "btn_limit_buy")));
  EXPECT_EQ(SentLastFields<CSReqLimitBuyShop>(sink()), (nlohmann::json{{"index", 3}}));
  EXPECT_NE(PlainText(window().GetWidget("rich_act_remain_time")), "");

  // The shop ends on the message time: past it the countdown is empty at the next tick; the
  // frame clock still runs the other tabs.
  TimeService::Instance->SyncServerTime(TimeService::Instance->GetServerTime() + 601);
  Advance(1.1);
  EXPECT_EQ(PlainText(window().GetWidget("rich_act_remain_time")), "");
  ShowTab(1);
  EXPECT_NE(PlainText(window().GetWidget("rich_act_remain_time")), "");
  // The limit gifts end on the frame clock.
  Advance(3601);
  EXPECT_EQ(PlainText(window().GetWidget("rich_act_remain_time")), "");
}

}  // namespace

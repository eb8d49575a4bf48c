// The auction window's own tabs: the own bids' query and sort headers, the watch settings' round
// trip through the role's attribute, the own listings beside the bag items (the limit of ten, the
// bag grid following the bag), and the trade records by entry with their cache.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "auction_host.h"
#include "base/settings.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/common/equip_tip.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "game/tips/item_tip_view.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/list_view.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "game/common/view_def.h"

namespace auction_test {
namespace {

using Data = AuctionCompanyData;

class AuctionOwnTabsTest : public AuctionHost {
 protected:
  void Click(const std::string& name) {
    auto* w = dynamic_cast<Widget*>(view().GetWidget(name));
    ASSERT_NE(w, nullptr) << name;
    w->simulateClick();
    RunFrames(1);
  }
  bool Shown(const std::string& name) {
    Node* n = view().GetWidget(name);
    return n && n->isVisible();
  }
  void Show(int tab) {
    if (view().IsOpen()) {
      view().ChangeToIndex(tab);
      RunFrames(2);
    } else {
      ASSERT_TRUE(OpenAt(tab));
    }
  }
  static ItemRecord Bag(int id, int64_t series, int64_t num = 1, int bind = 0) {
    ItemRecord r;
    r.item_id = id;
    r.series = series;
    r.num = num;
    r.is_bind = bind;
    return r;
  }
  std::vector<int64_t> BagGridSeries() {
    std::vector<int64_t> out;
    for (const ItemPtr& p : view().putaway_bag_list()) out.push_back(p->series);
    return out;
  }
  void Records(int page, int type, std::vector<ConsignRecordItem> list) {
    SCConsignRecordList m;
    m.record_page = page;
    m.record_type = type;
    m.list = std::move(list);
    Inject(m);
  }
  static ConsignRecordItem Trade(int id, int64_t price, int64_t op_time) {
    ConsignRecordItem r;
    r.item.id = id;
    r.item.count = 1;
    r.price = price;
    r.op_time = op_time;
    return r;
  }
  std::vector<std::pair<int, int>> RecordAsks() {
    std::vector<std::pair<int, int>> out;
    for (const CSConsignRecord& r : sink().Sent<CSConsignRecord>()) out.emplace_back(r.record_page, r.record_type);
    sink().ClearSent();
    return out;
  }
  // The accordion's node of group g (1 to 3), entry e (0: the group itself).
  int NodeId(int g, int e) { return view().accordion()->GetListID(e == 0 ? std::vector<int>{g} : std::vector<int>{g, e}); }
};

struct Query {
  int op_type, consign_type, sort_type, is_asc, grade, equip_type;
  int64_t last;
  bool operator==(const Query&) const = default;
};
Query Of(const CSConsignInfoReq& r) {
  return {r.op_type, r.consign_type, r.sort_type, r.is_asc, r.grade, r.equip_type, r.last_item_guid};
}

TEST_F(AuctionOwnTabsTest, OwnBidsQueryHeadersAndRows) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_bidding));
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Of(Queries()[0]), (Query{2, 0, 0, 1, 0, 0, 0}));
  Click("layout_bidding.img_txt3");
  ASSERT_EQ(Queries().size(), 2u);
  EXPECT_EQ(Of(Queries()[1]), (Query{2, 0, 1, 1, 0, 0, 0}));
  EXPECT_TRUE(view().IsBiddingSortUp(2));
  EXPECT_FALSE(view().IsBiddingSortUp(1));
  // The market's own arrows are untouched by this tab's headers.
  EXPECT_TRUE(view().IsSortUp(1));
  // The rows are market rows, counting down; an empty answer shows the marker.
  EXPECT_TRUE(Shown("layout_bidding.img_null_biddingcell"));
  List(2, {Listing(1, kBox, 100, 3, 5, kMe), Listing(2)});
  ASSERT_EQ(view().bidding_list()->GetCount(), 2);
  EXPECT_FALSE(Shown("layout_bidding.img_null_biddingcell"));
  auto* row = dynamic_cast<WorldBiddingItem*>(view().bidding_list()->GetItemAt(1));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->node_t_list["img_price_tips"]->isVisible());
  const std::string before = Text(row->node_t_list["txt_time"].get());
  Advance(1.0);
  EXPECT_NE(Text(row->node_t_list["txt_time"].get()), before);
  // Showing the tab again sets the arrows back without a second request for that.
  sink().ClearSent();
  Show(TabIndex::auction_company_world);
  Show(TabIndex::auction_company_bidding);
  EXPECT_TRUE(view().IsBiddingSortUp(1));
  ASSERT_FALSE(Queries().empty());
  EXPECT_EQ(Of(Queries().back()), (Query{2, 0, 0, 1, 0, 0, 0}));
}

TEST_F(AuctionOwnTabsTest, WatchSettingsRoundTrip) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_focus));
  EXPECT_EQ(Text(view().GetWidget("layout_focus.txt_equip_pos2")), "衣服");
  // The layout's boxes beyond the three position rows are hidden.
  EXPECT_FALSE(Shown("layout_focus.btn_check_4"));
  Click("layout_focus.btn_check_1");
  Click("layout_focus.btn_check_2");
  Click("layout_focus.btn_show3");
  EXPECT_TRUE(view().IsFocusDropDownOpen());
  view().SelectFocusTier(3);
  EXPECT_FALSE(view().IsFocusDropDownOpen());
  EXPECT_EQ(Text(view().GetWidget("layout_focus.txt_show3")), "二转");
  EXPECT_TRUE(sink().Sent<CSConsignSetGuanZhu>().empty());  // local until saved
  Click("layout_focus.btn_save");
  ASSERT_EQ(sink().Sent<CSConsignSetGuanZhu>().size(), 1u);
  const int64_t value = sink().Sent<CSConsignSetGuanZhu>()[0].value;
  EXPECT_EQ(value >> 16, 2);
  EXPECT_EQ(value & 0xffff, 3);
  // Until the server stores it the tab shows what it held before.
  Show(TabIndex::auction_company_world);
  Show(TabIndex::auction_company_focus);
  EXPECT_FALSE(view().IsFocusTicked(1));
  EXPECT_EQ(Text(view().GetWidget("layout_focus.txt_show3")), "全部");
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU, value);
  Show(TabIndex::auction_company_world);
  Show(TabIndex::auction_company_focus);
  EXPECT_TRUE(view().IsFocusTicked(1) && view().IsFocusTicked(2));
  EXPECT_FALSE(view().IsFocusTicked(3));
  EXPECT_TRUE(Shown("layout_focus.img_tick_2"));
  EXPECT_EQ(view().focus_tier(), 3);
  EXPECT_EQ(Text(view().GetWidget("layout_focus.txt_show3")), "二转");
  // Reset: 0 sent, every tick off, "全部".
  Click("layout_focus.btn_reset");
  EXPECT_EQ(sink().Sent<CSConsignSetGuanZhu>().back().value, 0);
  EXPECT_FALSE(view().IsFocusTicked(1) || view().IsFocusTicked(2));
  EXPECT_FALSE(Shown("layout_focus.img_tick_1"));
  EXPECT_EQ(Text(view().GetWidget("layout_focus.txt_show3")), "全部");
  // A setting with more bits than rows ticks only the rows there are.
  role().SetOtherAttr(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU, 0xff);
  Show(TabIndex::auction_company_world);
  Show(TabIndex::auction_company_focus);
  EXPECT_TRUE(view().IsFocusTicked(3));
  EXPECT_FALSE(view().IsFocusTicked(4));
  EXPECT_FALSE(Shown("layout_focus.img_tick_4"));
}

TEST_F(AuctionOwnTabsTest, TheShippedWatchLayoutHoldsATickBoxPerPosition) {
  const std::string assets(test_paths::AssetsDir());
  std::ifstream cfg_in(assets + "/scripts/config/server/config/Consign/ConsignmentConfig.json");
  std::ifstream ui_in(assets + "/scripts/gameui/config/auction_company_ui_cfg.json");
  const nlohmann::json cfg = nlohmann::json::parse(cfg_in, nullptr, false);
  const nlohmann::json ui = nlohmann::json::parse(ui_in, nullptr, false);
  ASSERT_TRUE(cfg.is_object() && ui.is_array() && ui.size() >= 3);
  const size_t rows = cfg["ConsignmentConfig"]["EquipPosType"].size();
  ASSERT_GT(rows, 0u);
  std::set<std::string> names;
  for (const auto& child : ui[2]["children"]) names.insert(child.value("name", ""));
  for (size_t i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_TRUE(names.count("btn_check_" + n) && names.count("img_tick_" + n) && names.count("txt_equip_pos" + n)) << i;
  }
}

TEST_F(AuctionOwnTabsTest, OwnListingsAndTheBagGrid) {
  // Bound and other-currency items never reach the bag grid.
  ItemData::Instance->SetDataList({Bag(kBox, 1, 3), Bag(kBox, 2, 1, 1), Bag(kGold, 3), Bag(kNoFixed, 4, 2)});
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_putaway));
  ASSERT_EQ(Queries().size(), 1u);
  EXPECT_EQ(Of(Queries()[0]), (Query{3, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(BagGridSeries(), (std::vector<int64_t>{1, 4}));
  // Nine own listings: a bag item opens the tip with its listing record.
  std::vector<ConsignItem> own;
  for (int k = 0; k < 9; ++k) own.push_back(Listing(100 + k, kBox, 100, 3600, kMe));
  List(3, own);
  EXPECT_EQ(view().putaway_list()->GetCount(), 9);
  EXPECT_EQ(Text(view().GetWidget("layout_putaway.txt_putaway_count")), "9/10");
  ItemTipService& tip = *ItemTipService::Instance;
  const int opened = tip.GetOpenCount();
  view().SelectPutawayBagItem(1);
  ASSERT_EQ(tip.GetOpenCount(), opened + 1);
  EXPECT_EQ(tip.GetLastFrom(), EquipTip::FROM_AUCTION_COMPANY);
  EXPECT_EQ(tips_->GetItemTipView()->buttons().size(), 0u);  // drawn at the next frame
  // Ten: the notice and no tip.
  own.push_back(Listing(109, kBox, 100, 3600, kMe));
  List(3, own);
  view().SelectPutawayBagItem(1);
  EXPECT_EQ(tip.GetOpenCount(), opened + 1);
  ASSERT_FALSE(SysMsgService::Instance->GetShownTexts().empty());
  EXPECT_EQ(SysMsgService::Instance->GetShownTexts().back(), "上架物品已达上限，请先下架或等待售出");
  // Choosing an own listing opens the tip for its withdrawal.
  view().SelectPutawayListing(2);
  ASSERT_EQ(tip.GetOpenCount(), opened + 2);
  RunFrames(2);
  ASSERT_EQ(tips_->GetItemTipView()->buttons().size(), 1u);
  EXPECT_EQ(tips_->GetItemTipView()->buttons()[0]->getTitleText(), "下架");
  tips_->CloseTips();
  // The bag grid follows the bag while the tab exists.
  ItemData::Instance->DeleteOneItem(1);
  RunFrames(2);
  EXPECT_EQ(BagGridSeries(), (std::vector<int64_t>{4}));
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  ItemData::Instance->AddOneItem(Bag(kEquipLow, 5));
  ASSERT_TRUE(RunUntil([&] { return BagGridSeries() == std::vector<int64_t>{4, 5}; })) << ::testing::PrintToString(BagGridSeries());
  EXPECT_EQ(view().bag_list()->GetCount(), 2);
  // A listing row draws the price and the fixed price of its count.
  List(3, {Listing(200, kBox, 120, 3600, kMe, 0, 2), Listing(201, kNoFixed, 40, 3600, kMe)});
  RunFrames(2);
  auto* row = view().putaway_list()->GetItemAt(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->node_t_list["txt_now_bidding_num"].get()), "120");
  EXPECT_EQ(Text(row->node_t_list["txt_one_price_num"].get()), "600");
  EXPECT_EQ(Text(view().putaway_list()->GetItemAt(2)->node_t_list["txt_one_price_num"].get()), "无一口价");
  // After the release the callback is gone.
  const size_t callbacks = ItemData::Instance->DataChangeCallbackCount();
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_FALSE(view().HasBagCallback());
  EXPECT_EQ(ItemData::Instance->DataChangeCallbackCount(), callbacks - 1);
}

TEST_F(AuctionOwnTabsTest, RecordsByEntryAndTheirCache) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_record));
  ASSERT_NE(view().accordion(), nullptr);
  // The entry opens the first group, which shows an empty list.
  EXPECT_TRUE(Shown("layout_record.img_null_record"));
  EXPECT_TRUE(RecordAsks().empty());
  // Every entry with nothing cached asks its (page, kind).
  struct Ask {
    int group, entry, page, type;
  };
  for (const Ask a : {Ask{1, 1, 1, 1}, Ask{1, 2, 1, 2}, Ask{1, 3, 1, 3}, Ask{2, 1, 2, 2}, Ask{2, 2, 2, 3}, Ask{3, 1, 3, 2}}) {
    view().accordion()->JumpItemByID(NodeId(a.group, a.entry));
    RunFrames(1);
    EXPECT_EQ(RecordAsks(), (std::vector<std::pair<int, int>>{{a.page, a.type}})) << a.group << "." << a.entry;
  }
  // The answer of the entry chosen shows; a 90 s old trade shows its time.
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
  Records(3, 2, {Trade(kBox, 300, now - 90), Trade(77777, 5, now)});
  ASSERT_EQ(view().record_list()->GetCount(), 2);
  EXPECT_FALSE(Shown("layout_record.img_null_record"));
  BaseRender* first = view().record_list()->GetItemAt(1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Text(first->node_t_list["txt_time"].get()), "时间：" + TimeUtil::FormatMinStr(90, true));
  EXPECT_EQ(Text(first->node_t_list["one_price"].get()), "300");
  // A record without a known item draws an empty row.
  EXPECT_EQ(Text(view().record_list()->GetItemAt(2)->node_t_list["txt_name"].get()), "");
  // An answer no entry names is stored and shown by nothing.
  Records(9, 9, {Trade(kBox, 1, now)});
  EXPECT_EQ(view().record_list()->GetCount(), 2);
  // Stored for an entry not chosen: not shown. Choosing it shows it and asks nothing.
  Records(1, 2, {Trade(kBox, 7, now)});
  EXPECT_EQ(view().record_list()->GetCount(), 2);
  view().accordion()->JumpItemByID(NodeId(1, 2));
  RunFrames(1);
  EXPECT_TRUE(RecordAsks().empty());
  EXPECT_EQ(view().record_list()->GetCount(), 1);
  // An entry without records asks and keeps the rows until its answer.
  view().accordion()->JumpItemByID(NodeId(1, 1));
  RunFrames(1);
  EXPECT_EQ(RecordAsks(), (std::vector<std::pair<int, int>>{{1, 1}}));
  EXPECT_EQ(view().record_list()->GetCount(), 1);
  Records(1, 1, {});
  EXPECT_EQ(view().record_list()->GetCount(), 0);
  EXPECT_TRUE(Shown("layout_record.img_null_record"));
  // An empty answer is asked again at the next choice.
  view().accordion()->JumpItemByID(NodeId(1, 2));
  RunFrames(1);
  view().accordion()->JumpItemByID(NodeId(1, 1));
  RunFrames(1);
  EXPECT_EQ(RecordAsks(), (std::vector<std::pair<int, int>>{{1, 1}}));
  // A group empties the list.
  view().OnSeclectCell(view().accordion()->GetTreeNode(NodeId(2, 0)));
  EXPECT_EQ(view().record_list()->GetCount(), 0);
  EXPECT_TRUE(Shown("layout_record.img_null_record"));
  // Closed and opened again at the records: the cache stays; another tab drops it.
  view().Close();
  RunFrames(1);
  EXPECT_EQ(model().GetTraceRecordData(3, 2).size(), 2u);
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_record));
  EXPECT_EQ(model().GetTraceRecordData(3, 2).size(), 2u);
  Show(TabIndex::auction_company_world);
  EXPECT_TRUE(model().GetTraceRecordData(3, 2).empty());
}

TEST_F(AuctionOwnTabsTest, AccordionRowsSwapTheirLooks) {
  ASSERT_TRUE(OpenAt(TabIndex::auction_company_record));
  view().accordion()->JumpItemByID(NodeId(2, 1));
  RunFrames(1);
  auto* entry = view().accordion()->GetTreeNode(NodeId(2, 1));
  auto* other = view().accordion()->GetTreeNode(NodeId(2, 2));
  ASSERT_NE(entry, nullptr);
  ASSERT_NE(other, nullptr);
  auto caption = [](BaseRender* r) { return dynamic_cast<Label*>(r->node_t_list["rich_caption"].get()); };
  EXPECT_EQ(caption(entry)->getString(), "行会出售");
  EXPECT_EQ(caption(entry)->getTextColor(), (Color4B{255, 223, 60, 255}));
  EXPECT_EQ(caption(other)->getTextColor(), (Color4B{228, 193, 160, 255}));
  EXPECT_EQ(entry->node_t_list["img_arrow"]->getRotation(), 0);
  EXPECT_EQ(other->node_t_list["img_arrow"]->getRotation(), 180);
  auto bg = [](BaseRender* r) { return dynamic_cast<ImageView*>(r->node_t_list["img_bg"].get())->getTexturePath(); };
  EXPECT_NE(bg(entry).find("img_select_cell"), std::string::npos);
  EXPECT_NE(bg(other).find("img_normal_cell"), std::string::npos);
}

}  // namespace
}  // namespace auction_test

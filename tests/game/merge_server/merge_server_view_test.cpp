// The celebration window headless with the real controller, model and window: the opening's
// requests and default tab, the login page by merged day with its claim button, the limited
// shop's entries, prices, left counts, countdown and one purchase per double tap, the tab dots
// kept while closed, the title pictures, the countdown's timer across close and release,
// the monster-flush rewards under either name, the find-box page's hunt showcase by the hunt's
// library and the limited shop's goods preview.
#include <gtest/gtest.h>

#include "merge_server_host.h"
#include "config/server/act_server_table.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/person_record_tip.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/table_rows.h"

namespace {

class MergeServerWindow : public MergeServerHost {
 protected:
  static MergeServerView* Window() { return MergeServerCtrl::Instance->GetView(); }
  void UseLibrary(int lib, const std::string& record) {
    const std::string path = ServerModule(CombineActLibPath(lib));
    auto module = std::make_shared<const CombineActLibModule>(RowsFromJson<CombineActLibModule>("[" + record + "]"));
    registry().Register(path, [module](const ModuleSource&, std::string&) { return ModuleValue::Table(module); }, true);
    registry().Unload(path);
    ConfigManager::Instance->ClearConfigByLoad(path);
  }
  void OpenAt(std::optional<int> tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MergeServerView, tab));
    RunFrames(6);
    ASSERT_TRUE(Window()->IsOpen());
  }
  void ShowTab(int tab) {
    Window()->ChangeToIndex(tab);
    RunFrames(4);
  }
  static bool Shown(const char* name) {
    Node* node = Window()->GetWidget(name);
    for (Node* n = node; n; n = n->getParent())
      if (!n->isVisible()) return false;
    return node != nullptr;
  }
  static std::string RichOf(Node* node) {
    std::string out;
    if (auto* r = dynamic_cast<RichText*>(node))
      for (const auto& e : r->getElements()) out += e.text;
    return out;
  }
  static std::string Rich(const char* name) { return RichOf(Window()->GetWidget(name)); }
  static std::string Text(const char* group, const char* key) { return Language::Instance->Text(group, key); }
};

// A library of our own: a different first reward on each login day, four goods, a monster list.
constexpr const char* kLibrary = R"({"ActDayCount": 5, "refreshYb": 20,
  "loginGift": [[{"id": 101, "count": 1}], [{"id": 102, "count": 1}], [{"id": 103, "count": 1}, {"id": 104, "count": 2}]],
  "limitShop": [{"index": 1, "item": {"id": 201, "count": 1}, "oldPrice": -1, "price": 10, "limitCount": 5},
                {"index": 2, "item": {"id": 202, "count": 1}, "oldPrice": 50, "price": 30, "limitCount": 5},
                {"index": 3, "item": {"id": 203, "count": 1}, "oldPrice": 60, "price": 40}],
  "talvaskAward": [{"id": 301, "count": 1}, {"id": 302, "count": 1}]})";

TEST_F(MergeServerWindow, OpeningAsksForEverySectionAndTheHuntAndShowsTheGiftTabWithoutItsStrip) {
  sink().ClearSent();
  OpenAt(std::nullopt);
  const auto asked = sink().Sent<CSCombineActInfo>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].actType, 0);
  EXPECT_EQ(sink().SentCount(CSFirstPageDataReq::kMsgType), 1u);
  EXPECT_EQ(Window()->GetShowIndex(), TabIndex::merge_server_tehui_gift);
  EXPECT_FALSE(Shown("layout_common_top"));
  EXPECT_FALSE(Shown("lab_common_tips"));
  ASSERT_TRUE(Window()->GetTabbar());
  EXPECT_EQ(Window()->GetTabbar()->GetCurSelectIndex(), TabIndex::merge_server_tehui_gift);
}

TEST_F(MergeServerWindow, TheLoginPageShowsTheMergedDaysRewardsAndItsClaim) {
  UseLibrary(2, kLibrary);
  SetMergedDay(3, 12 * 3600);
  Push(AllSections(2));
  OpenAt(TabIndex::merge_server_tehui_gift);
  sink().ClearSent();
  ShowTab(TabIndex::merge_server_login);
  const auto asked = sink().Sent<CSCombineActInfo>();
  ASSERT_EQ(asked.size(), 1u) << "the first visit asks for the login section";
  EXPECT_EQ(asked[0].actType, 1);
  ASSERT_TRUE(Window()->GetLoginList());
  const auto& rows = Window()->GetLoginList()->GetDataList();
  ASSERT_EQ(rows.size(), 2u) << "day 3's rewards";
  EXPECT_EQ(rows[0].AsObject<CommonFunc::AwardData>()->id, 103);

  auto* draw = dynamic_cast<Button*>(Window()->GetWidget("btn_login_draw"));
  ASSERT_TRUE(draw);
  const struct {
    int32_t flag;
    bool claimable;
  } flags[] = {{0, true}, {1, false}, {2, false}};
  for (auto [flag, claimable] : flags) {
    SCOPED_TRACE(flag);
    SCCombineActInfo m;
    m.actType = 1;
    m.serverCount = 2;
    m.info_list.LoginGift = flag;
    Push(m, 3);
    EXPECT_EQ(draw->getTitleText(), Text("Common", claimable ? "LingQuJiangLi" : "YiLingQu"));
    EXPECT_EQ(draw->isEnabled(), claimable);
    EXPECT_EQ(XUI::HasButtonEffect(draw), claimable);
  }
  // A day without its own list shows the first day's.
  SetMergedDay(5, 12 * 3600);
  Window()->Flush(TabIndex::merge_server_login, "all");
  RunFrames(2);
  ASSERT_EQ(Window()->GetLoginList()->GetDataList().size(), 1u);
  EXPECT_EQ(Window()->GetLoginList()->GetDataList()[0].AsObject<CommonFunc::AwardData>()->id, 101);
}

TEST_F(MergeServerWindow, TheLimitedShopDrawsPricesLeftCountsAndTheCountdown) {
  UseLibrary(2, kLibrary);
  SCCombineActInfo m = AllSections(2);
  m.info_list.LimitShop = CombineLimitShopInfo{1, {{1, 3, 11}, {2, 5, 12}, {3, 0, 13}, {9, 0, 14}}};
  Push(m);
  OpenAt(TabIndex::merge_server_quick_buy);
  GridScroll* grid = Window()->GetLimitShopGrid();
  ASSERT_TRUE(grid);
  ASSERT_EQ(grid->GetCount(), 4);
  RunFrames(2);
  auto part = [&](int row, const char* name) -> Node* {
    BaseRender* r = grid->GetItemAt(row);
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  };
  EXPECT_NE(RichOf(part(1, "rich_old_price")).find(Text("OperateActivity", "NotSell")), std::string::npos);
  EXPECT_NE(RichOf(part(2, "rich_old_price")).find("50"), std::string::npos);
  EXPECT_EQ(RichOf(part(1, "rich_left_count")), "剩余：2") << "limit 5, 3 bought";
  EXPECT_EQ(RichOf(part(2, "rich_left_count")), "已售罄") << "limit 5, 5 bought";
  ASSERT_TRUE(part(3, "rich_left_count"));
  EXPECT_FALSE(part(3, "rich_left_count")->isVisible()) << "a row without a limit";
  ASSERT_TRUE(part(4, "rich_new_price"));
  EXPECT_FALSE(part(4, "rich_new_price")->isVisible()) << "an entry without a row";
  EXPECT_NE(Rich("rich_limit_shop_cost").find("20"), std::string::npos);
  // The refresh time (1) passed long ago: the countdown stands at zero.
  Advance(1, 1);
  EXPECT_NE(Rich("rich_refresh_limit_shop").find("00:00:00"), std::string::npos);

  // Two taps in one frame on a buy send one request.
  sink().ClearSent();
  Node* buy = part(1, "btn_limit_buy");
  ASSERT_TRUE(buy);
  TapNode(buy);
  TapNode(buy);
  RunFrames(1);
  const auto sent = sink().Sent<CSReqCombineAct>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actType, 5);
  EXPECT_EQ(sent[0].index, 11);
}

TEST_F(MergeServerWindow, TabDotsKeptWhileClosedShowAtTheNextOpeningAndTitlesFollowTheTab) {
  OpenAt(TabIndex::merge_server_charge_rank);
  auto* title = dynamic_cast<ImageView*>(Window()->GetWidget("img_title_bg"));
  ASSERT_TRUE(title);
  EXPECT_NE(title->getTexturePath().find("activity_title_15"), std::string::npos);
  ShowTab(TabIndex::merge_server_collect_boss);
  EXPECT_NE(title->getTexturePath().find("activity_title_14"), std::string::npos);
  EXPECT_TRUE(Shown("img_title_bg"));
  ShowTab(TabIndex::merge_server_login);
  EXPECT_FALSE(Shown("img_title_bg")) << "the login tab hides its title picture";
  EXPECT_TRUE(Shown("lab_common_tips"));

  Window()->Close();
  RunFrames(2);
  Push(AllSections(2));  // the login gift claimable: its reminder becomes 1
  ASSERT_EQ(Remind(RemindName::MargeServerLogin), 1);
  EXPECT_EQ(Window()->GetTabRemind(TabIndex::merge_server_login), 1);
  OpenAt(TabIndex::merge_server_login);
  EXPECT_TRUE(Window()->GetTabbar()->GetRemindByIndex(TabIndex::merge_server_login));
  EXPECT_FALSE(Window()->GetTabbar()->GetRemindByIndex(TabIndex::merge_server_collect_boss));
}

TEST_F(MergeServerWindow, TheCountdownRunsWhileTheClosedWindowWaitsAndIsReadAgainAfterRelease) {
  SetMergedDay(2, 12 * 3600);
  OpenAt(std::nullopt);
  const int64_t first = Window()->GetRemainTime();
  EXPECT_EQ(first, 12 * 3600 + 3 * kDay);
  Advance(2, 1);
  Window()->Close();
  Advance(2, 1);
  EXPECT_TRUE(Window()->IsTicking()) << "the closed window waits for its release";
  EXPECT_LE(Window()->GetRemainTime(), first - 3);
  Advance(6, 1);
  EXPECT_FALSE(Window()->IsTicking()) << "released";
  SetMergedDay(3, 12 * 3600);
  OpenAt(std::nullopt);
  EXPECT_EQ(Window()->GetRemainTime(), 12 * 3600 + 2 * kDay) << "read from the model again";
}

TEST_F(MergeServerWindow, TheMonsterFlushRewardsComeFromEitherName) {
  UseLibrary(2, kLibrary);
  Push(AllSections(2));
  OpenAt(TabIndex::merge_server_hegemony);
  ASSERT_TRUE(Window()->GetDustList());
  EXPECT_EQ(Window()->GetDustList()->GetCount(), 2) << "talvaskAward";
  EXPECT_NE(Rich("rich_dust_num").find("7"), std::string::npos);
  EXPECT_FALSE(Shown("btn_dust_get"));
  Window()->Close();
  RunFrames(1);
  Advance(6, 1);
  std::string with_dravik = kLibrary;
  with_dravik.insert(with_dravik.size() - 1, R"(, "dravikAward": [{"id": 401, "count": 1}])");
  UseLibrary(2, with_dravik);
  OpenAt(TabIndex::merge_server_hegemony);
  ASSERT_EQ(Window()->GetDustList()->GetCount(), 1);
  EXPECT_EQ(Window()->GetDustList()->GetDataList()[0].AsObject<CommonFunc::AwardData>()->id, 401);
}

// The find-box page shows the hunt's showcase of the library the hunt draws from, as cells read
// from the converted rows, standing on its place by the lower left corner; "all" fills it again
// from the library the hunt has moved to, and a library without a showcase leaves it empty.
TEST_F(MergeServerWindow, TheFindBoxPageShowsTheHuntShowcaseOfTheHuntsLibrary) {
  RegisterActServerTables(registry());
  Push(AllSections(2));
  ExploreCtrl::Instance->data->SetLibIndex(1);
  OpenAt(TabIndex::merge_server_find_Box);
  ListView* list = Window()->GetFindBoxList();
  ASSERT_TRUE(list);
  auto ids = [&] {
    std::vector<int> out;
    for (const ViewValue& v : list->GetDataList())
      if (const auto* a = v.AsObject<CommonFunc::AwardData>()) out.push_back(a->id);
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<int>{2552, 2551, 672, 303, 310, 308}));
  ASSERT_TRUE(list->GetView());
  EXPECT_FLOAT_EQ(list->GetView()->getPosition().x, 40);
  EXPECT_FLOAT_EQ(list->GetView()->getPosition().y, 150);
  RunFrames(2);
  EXPECT_TRUE(dynamic_cast<ConsumeRankGridCell*>(list->GetItemAt(1)));

  const struct {
    int lib;
    std::vector<int> ids;
  } libs[] = {{2, {2552, 301, 600, 24}}, {9, {}}};
  for (const auto& c : libs) {
    SCOPED_TRACE(c.lib);
    ExploreCtrl::Instance->data->SetLibIndex(c.lib);
    Window()->Flush(TabIndex::merge_server_find_Box, "all");
    RunFrames(2);
    EXPECT_EQ(ids(), c.ids);
  }
}

// The limited shop's goods preview: every row of the library's shop in the record window's
// goods mode, under an empty title.
TEST_F(MergeServerWindow, TheGoodsPreviewListsEveryRowOfTheLibrarysShop) {
  UseLibrary(2, kLibrary);
  Push(AllSections(2));
  PersonRecordTip tip;
  OpenAt(TabIndex::merge_server_quick_buy);
  Window()->OpenLimitShopPreview();
  RunFrames(4);
  ASSERT_TRUE(tip.IsOpen());
  EXPECT_EQ(tip.GetTitle(), "");
  EXPECT_EQ(tip.GetMode(), PersonRecordTip::kModeGoods);
  std::vector<int> ids;
  for (const ViewValue& v : tip.GetList())
    if (const auto* a = v.AsObject<CommonFunc::AwardData>()) ids.push_back(a->id);
  EXPECT_EQ(ids, (std::vector<int>{201, 202, 203}));
  tip.Close();
}

}  // namespace

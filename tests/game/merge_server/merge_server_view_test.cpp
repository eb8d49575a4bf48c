// The celebration window headless with the real controller, model and window: the opening's
// requests and default tab, the login page by merged day with its claim button, the limited
// shop's entries, prices, left counts, countdown and one purchase per double tap, the tab dots
// kept while closed, the title pictures, the countdown's timer across close and release,
// the monster-flush rewards under either name, the find-box page's hunt showcase by the hunt's
// library, the limited shop's goods preview, the daily recharge and recharge ranking pages, the
// special-offer gift and reduce pages and the special-offer shop.
#include <gtest/gtest.h>

#include "merge_server_host.h"
#include "config/server/act_server_table.h"
#include "game/common/common_cells.h"
#include "game/common/common_func.h"
#include "game/common/person_record_tip.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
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

// A library of our own for the recharge pages: three daily rows with different rewards and
// amounts, the four ranking rows.
constexpr const char* kRechargeLibrary = R"({"ActDayCount": 5,
  "dailyRecharge": [{"czCount": 100, "yb": 500, "award": [{"id": 101, "count": 1}]},
                    {"czCount": 200, "yb": 800, "award": [{"id": 102, "count": 1}, {"id": 103, "count": 1}]},
                    {"czCount": 300, "yb": 1200, "award": [{"id": 104, "count": 1}, {"id": 105, "count": 1},
                                                           {"id": 106, "count": 1}, {"id": 107, "count": 1}]}],
  "rechargeRankAward": [{"limitCount": 1000, "award": [{"id": 201, "count": 1}]},
                        {"limitCount": 500, "award": [{"id": 202, "count": 1}]},
                        {"limitCount": 100, "award": [{"id": 203, "count": 1}]},
                        {"limitCount": 50, "award": [{"id": 204, "count": 1}, {"id": 205, "count": 1}]}]})";

std::vector<int> AwardIds(const ListView* list) {
  std::vector<int> out;
  if (list)
    for (const ViewValue& v : list->GetDataList())
      if (const auto* a = v.AsObject<CommonFunc::AwardData>()) out.push_back(a->id);
  return out;
}

SCCombineActInfo DailySection(int32_t is_fetch, int64_t charged) {
  SCCombineActInfo m;
  m.actType = 2;
  m.serverCount = 2;
  m.info_list.DailyRecharge = CombineDailyRechargeInfo{is_fetch, charged};
  return m;
}

// The daily page shows the merged day's row (the button is judged by the same row), its rewards
// centred at 76 px a cell; the claim button by the flag; a press short of the amount leads to
// the recharge store and still sends the claim.
TEST_F(MergeServerWindow, TheDailyRechargePageShowsTheMergedDaysRowAndItsClaim) {
  UseLibrary(2, kRechargeLibrary);
  SetMergedDay(3, 12 * 3600);
  Push(AllSections(2));
  RecordingWindow vip(ViewName::Vip);
  sink().ClearSent();
  OpenAt(TabIndex::merge_server_daily_charge);
  const auto asked = sink().Sent<CSCombineActInfo>();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().actType, 2) << "the page asks for its section";

  ASSERT_TRUE(Window()->GetRechargeAwardList());
  EXPECT_EQ(AwardIds(Window()->GetRechargeAwardList()), (std::vector<int>{104, 105, 106, 107})) << "day 3's row";
  ASSERT_TRUE(Window()->GetRechargeNeedNumber() && Window()->GetRechargeWorthNumber());
  EXPECT_EQ(Window()->GetRechargeNeedNumber()->GetText(), "300");
  EXPECT_EQ(Window()->GetRechargeWorthNumber()->GetText(), "1200");
  ScrollView* sv = Window()->GetRechargeAwardList()->GetView();
  ASSERT_TRUE(sv);
  const Rect ph = Window()->PlaceholderRect("ph_recharge_award_list", Rect());
  EXPECT_FLOAT_EQ(sv->getContentSize().width, 304);
  EXPECT_FLOAT_EQ(sv->getPosition().x, ph.origin.x + (ph.size.width - 304) / 2);

  auto* draw = dynamic_cast<Button*>(Window()->GetWidget("btn_recharge_draw"));
  ASSERT_TRUE(draw);
  const struct {
    int32_t is_fetch;
    int64_t charged;
    bool effect;
    bool enabled;
    const char* title;
  } states[] = {
      {0, 299, false, true, "LingQuJiangLi"},  // short of day 3's 300 (day 1's 100 is passed)
      {0, 300, true, true, "LingQuJiangLi"},
      {1, 300, false, false, "YiLingQu"},
  };
  for (const auto& c : states) {
    SCOPED_TRACE(c.charged);
    Push(DailySection(c.is_fetch, c.charged), 3);
    EXPECT_EQ(XUI::HasButtonEffect(draw), c.effect);
    EXPECT_EQ(draw->isEnabled(), c.enabled);
    EXPECT_EQ(draw->getTitleText(), Text("Common", c.title));
  }

  Push(DailySection(0, 10), 3);
  sink().ClearSent();
  TapNode(draw);
  RunFrames(2);
  ASSERT_EQ(vip.opened_tabs.size(), 1u) << "the recharge store";
  EXPECT_EQ(vip.opened_tabs[0], TabIndex::vip_Charge);
  const auto claims = sink().Sent<CSReqCombineAct>();
  ASSERT_EQ(claims.size(), 1u);
  EXPECT_EQ(claims[0].actType, 2);
  EXPECT_EQ(claims[0].index, 0);
  EXPECT_EQ(claims[0].isFlush, 0);
}

// Places by threshold: 800 cannot hold place 1 (1000) and takes place 2, 600 place 3, 50 none;
// an empty place shows "nobody yet" with its threshold; the player's place and total; the
// fourth row's rewards are filled once while its hint follows every flush; a name written as
// markup shows as its characters.
TEST_F(MergeServerWindow, TheRankingPagePlacesThePlayersByThresholdAndEscapesTheirNames) {
  UseLibrary(2, kRechargeLibrary);
  SCCombineActInfo m = AllSections(2);
  const std::string crafted = "{wordcolor;ff0000;<a>红名</a>}";
  m.info_list.RechargeRank = CombineRechargeRankInfo{{{crafted, 800, 2, 1}, {"乙", 600, 1, 0}, {"丙", 50, 3, 0}}, 1234, 0};
  Push(m);
  OpenAt(TabIndex::merge_server_charge_rank);
  Window()->Flush(TabIndex::merge_server_charge_rank, "all");
  RunFrames(4);

  const std::string nobody = Text("Common", "NoPost");
  EXPECT_EQ(Rich("rich_rank_first_name"), nobody);
  EXPECT_NE(Rich("rich_rank_first_hint").find("1000"), std::string::npos);
  EXPECT_FALSE(Shown("img_rank_first_head"));
  EXPECT_EQ(AwardIds(Window()->GetRankFirstList()), std::vector<int>{201});

  ListView* others = Window()->GetRankOtherList();
  ASSERT_TRUE(others);
  ASSERT_EQ(others->GetCount(), 2);
  const struct {
    int item;
    std::string name;
    int award;
  } places[] = {{1, crafted, 202}, {2, "乙", 203}};
  for (const auto& c : places) {
    SCOPED_TRACE(c.item);
    auto* row = dynamic_cast<MergeServerViewRankingRender*>(others->GetItemAt(c.item));
    ASSERT_TRUE(row);
    EXPECT_EQ(RichOf(row->node_t_list.at("rich_rank_name").get()), c.name) << "shown as text";
    EXPECT_EQ(RichOf(row->node_t_list.at("rich_rank_hint").get()), "");
    EXPECT_TRUE(row->node_t_list.at("img_rank_badge")->isVisible());
    EXPECT_EQ(AwardIds(row->GetAwardList()), std::vector<int>{c.award});
  }
  EXPECT_EQ(Rich("rich_rank_total"), "1234");
  EXPECT_EQ(Rich("rich_rank_mine"), "未上榜");
  EXPECT_EQ(AwardIds(Window()->GetRankFourList()), (std::vector<int>{204, 205}));
  EXPECT_NE(Rich("rich_rank_four_hint").find("50"), std::string::npos);

  // Place 1 held; the player on place 7; a library whose fourth row changed: its threshold
  // shows, its rewards stay as first filled.
  m.info_list.RechargeRank = CombineRechargeRankInfo{{{"甲", 1500, 2, 1}}, 1500, 7};
  std::string changed = kRechargeLibrary;
  changed.replace(changed.find("\"limitCount\": 50,"), 17, "\"limitCount\": 60,");
  UseLibrary(2, changed);
  Push(m, 4);
  EXPECT_EQ(Rich("rich_rank_first_name"), "甲");
  EXPECT_EQ(Rich("rich_rank_first_hint"), "");
  EXPECT_TRUE(Shown("img_rank_first_head"));
  EXPECT_EQ(Rich("rich_rank_mine"), "7");
  EXPECT_NE(Rich("rich_rank_four_hint").find("60"), std::string::npos);
  EXPECT_EQ(AwardIds(Window()->GetRankFourList()), (std::vector<int>{204, 205}));
  auto* second = dynamic_cast<MergeServerViewRankingRender*>(others->GetItemAt(1));
  ASSERT_TRUE(second);
  EXPECT_EQ(RichOf(second->node_t_list.at("rich_rank_name").get()), nobody);
  EXPECT_NE(RichOf(second->node_t_list.at("rich_rank_hint").get()).find("500"), std::string::npos);
  EXPECT_FALSE(second->node_t_list.at("img_rank_badge")->isVisible());
}

// A library with two ranking rows: place 3 and the fourth row show nothing, and nothing breaks;
// no ranking record at all leaves place 1 free with its threshold, the total 0 and "not ranked".
TEST_F(MergeServerWindow, ARankingShortOfRowsOrRecordsShowsWhatItHas) {
  UseLibrary(2, R"({"ActDayCount": 5, "rechargeRankAward": [{"limitCount": 1000, "award": [{"id": 201, "count": 1}]},
                                                             {"limitCount": 500, "award": [{"id": 202, "count": 1}]}]})");
  SCCombineActInfo m = AllSections(2);
  m.info_list.RechargeRank.reset();
  Push(m);
  OpenAt(TabIndex::merge_server_charge_rank);
  Window()->Flush(TabIndex::merge_server_charge_rank, "all");
  RunFrames(4);
  ASSERT_TRUE(Window()->GetRankOtherList());
  EXPECT_EQ(Window()->GetRankOtherList()->GetCount(), 1) << "place 2 only";
  EXPECT_TRUE(AwardIds(Window()->GetRankFourList()).empty());
  EXPECT_EQ(Rich("rich_rank_four_hint"), "");
  EXPECT_EQ(Rich("rich_rank_first_name"), Text("Common", "NoPost"));
  EXPECT_NE(Rich("rich_rank_first_hint").find("1000"), std::string::npos);
  EXPECT_EQ(Rich("rich_rank_total"), "0");
  EXPECT_EQ(Rich("rich_rank_mine"), "未上榜");
}

// A library of our own for the special offers: pack 1 of three stages (stage 2 with four items),
// packs 2 and 3 of one stage each; three shop offers.
constexpr const char* kOfferLibrary = R"({"ActDayCount": 5,
  "TeHuiGiftCfg": [
    [{"yb": 10, "name": "甲", "awards": [{"id": 301, "count": 1}]},
     {"yb": 20, "name": "乙", "res_id": {"offestX": 7, "offestY": -3},
      "awards": [{"id": 302, "count": 1}, {"id": 303, "count": 1}, {"id": 304, "count": 1}, {"id": 305, "count": 1}]},
     {"yb": 30, "name": "丙", "awards": [{"id": 306, "count": 1}]}],
    [{"yb": 50, "name": "丁", "awards": [{"id": 307, "count": 1}]}],
    [{"awards": [{"id": 308, "count": 1}]}]],
  "teHuiShop": [{"award": [{"id": 401, "count": 1}], "oldPrice": 100, "price": 50},
                {"award": [{"id": 402, "count": 1}, {"id": 403, "count": 2}], "oldPrice": 200, "price": 90},
                {"award": [{"id": 404, "count": 1}], "price": 120}]})";

SCCombineActInfo GiftSection(std::vector<int32_t> bought, int32_t server_count = 2) {
  SCCombineActInfo m;
  m.actType = 7;
  m.serverCount = server_count;
  m.info_list.TeHuiGift = std::move(bought);
  return m;
}

// The next stage of the current pack: its text, items in their places and the buy button; a
// sold-out pack greys with its stamp; a touch on another pack makes it current; a double tap
// buys once.
TEST_F(MergeServerWindow, TheGiftPageShowsTheCurrentPacksNextStageAndBuysOnce) {
  UseLibrary(2, kOfferLibrary);
  Push(GiftSection({1, 0, 0}));
  OpenAt(TabIndex::merge_server_tehui_gift);
  ListView* packs = Window()->GetGiftPackList();
  ASSERT_TRUE(packs);
  RunFrames(4);  // the packs are built one a frame
  ASSERT_EQ(packs->GetCount(), 3);
  EXPECT_EQ(Window()->GetCurPackIndex(), 1);
  EXPECT_EQ(Rich("rich_gift_buy_text"), "20元宝购买乙") << "stage 2 of pack 1";
  auto* buy = dynamic_cast<Button*>(Window()->GetWidget("btn_buy"));
  ASSERT_TRUE(buy);
  EXPECT_TRUE(buy->isEnabled());
  // Four items: top middle, then the bottom row from the left; cells 5 - 8 hidden.
  const Rect at = Window()->PlaceholderRect("ph_gift_award", Rect());
  const struct {
    size_t cell;
    float dx, dy;
  } places[] = {{0, 0, 200}, {1, -100, 100}, {2, 0, 100}, {3, 100, 100}};
  for (const auto& c : places) {
    SCOPED_TRACE(c.cell);
    CommonCell* cell = Window()->GetGiftCell(c.cell);
    ASSERT_TRUE(cell && cell->GetView());
    EXPECT_TRUE(cell->GetView()->isVisible());
    EXPECT_EQ(cell->GetCellItem().item_id, 302 + static_cast<int>(c.cell));
    EXPECT_FLOAT_EQ(cell->GetView()->getPositionX(), at.origin.x + c.dx);
    EXPECT_FLOAT_EQ(cell->GetView()->getPositionY(), at.origin.y + c.dy);
  }
  for (size_t i = 4; i < 8; ++i) EXPECT_FALSE(Window()->GetGiftCell(i)->GetView()->isVisible()) << i;
  Node* model = Window()->GetGiftModel();
  ASSERT_TRUE(model);
  const Rect model_at = Window()->PlaceholderRect("ph_gift_model", Rect());
  EXPECT_FLOAT_EQ(model->getPositionX(), model_at.origin.x + model_at.size.width / 2 + 7) << "moved by the stage's offset";

  // Two taps in one frame: one purchase, (7, 1, 0).
  sink().ClearSent();
  TapNode(buy);
  TapNode(buy);
  RunFrames(1);
  auto sent = sink().Sent<CSReqCombineAct>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].actType, 7);
  EXPECT_EQ(sent[0].index, 1);
  EXPECT_EQ(sent[0].isFlush, 0);

  // Sold out: the last stage, the button off, the pack grey with its stamp.
  Push(GiftSection({3, 0, 0}), 4);
  EXPECT_EQ(Rich("rich_gift_buy_text"), "30元宝购买丙");
  EXPECT_FALSE(buy->isEnabled());
  auto* first = dynamic_cast<MergeServerGiftPackListRender*>(packs->GetItemAt(1));
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Part("img_gift")->isGray());
  EXPECT_TRUE(first->GetStamp()->isVisible());

  // A touch on the second pack makes it current; its stage, its button.
  packs->SelectIndex(2);
  RunFrames(2);
  EXPECT_EQ(Window()->GetCurPackIndex(), 2);
  EXPECT_EQ(Rich("rich_gift_buy_text"), "50元宝购买丁");
  EXPECT_TRUE(buy->isEnabled());
  EXPECT_EQ(packs->GetCount(), 3);
}

// Pack 3 shows the pictures numbered 5 once two or more servers were merged; without gift data
// the list is empty while pack 1's first stage shows.
TEST_F(MergeServerWindow, TheGiftPagesPicturesFollowTheMergedServerCount) {
  const struct {
    int32_t servers;
    const char* number;
  } cases[] = {{2, "5"}, {1, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.servers);
    UseLibrary(c.servers, kOfferLibrary);
    Push(GiftSection({0, 0, 0}, c.servers));
    OpenAt(TabIndex::merge_server_tehui_gift);
    RunFrames(4);
    Window()->GetGiftPackList()->SelectIndex(3);
    RunFrames(2);
    auto* tit = dynamic_cast<ImageView*>(Window()->GetWidget("img_gift_tit"));
    ASSERT_TRUE(tit);
    EXPECT_NE(tit->getTexturePath().find(std::string("img_gift_tit_") + c.number), std::string::npos);
    auto* third = dynamic_cast<MergeServerGiftPackListRender*>(Window()->GetGiftPackList()->GetItemAt(3));
    ASSERT_TRUE(third);
    auto* pack_tit = dynamic_cast<ImageView*>(third->Part("img_gift_item_tit"));
    ASSERT_TRUE(pack_tit);
    EXPECT_NE(pack_tit->getTexturePath().find(std::string("img_gift_item_tit_") + c.number), std::string::npos);
    auto* picture = dynamic_cast<ImageView*>(third->Part("img_gift"));
    EXPECT_NE(picture->getTexturePath().find("img_gift_3"), std::string::npos) << "the picture keeps its number";
    EXPECT_EQ(Rich("rich_gift_buy_text"), "0元宝购买0") << "a stage without price or name";
    Window()->Close();
    Advance(6, 1);  // released
  }

  UseLibrary(2, kOfferLibrary);
  SCCombineActInfo none = GiftSection({});
  none.info_list.TeHuiGift.reset();
  Push(none);
  OpenAt(TabIndex::merge_server_tehui_gift);
  EXPECT_EQ(Window()->GetGiftPackList()->GetCount(), 0);
  EXPECT_EQ(Rich("rich_gift_buy_text"), "10元宝购买甲");
  EXPECT_TRUE(dynamic_cast<Button*>(Window()->GetWidget("btn_buy"))->isEnabled());
}

TEST_F(MergeServerWindow, TheReducePageShowsItsMonsterAndLeadsToTheBossWindow) {
  RecordingWindow boss(ViewName::Boss);
  OpenAt(TabIndex::merge_server_reduce);
  ASSERT_TRUE(Window()->GetReduceModel());
  EXPECT_EQ(Window()->GetReduceModel()->GetModelId(), 736);
  TapNode(Window()->GetWidget("btn_go_reduce"));
  RunFrames(2);
  ASSERT_EQ(boss.opened_tabs.size(), 1u);
  EXPECT_FALSE(boss.opened_tabs[0].has_value()) << "its default tab";
}

class MergeServerOfferShop : public MergeServerWindow {
 protected:
  static MergeServerTeHuiView* Shop() { return MergeServerCtrl::Instance->GetTeHuiView(); }
  void OpenShop() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MergeServerTeHuiView));
    RunFrames(4);
    ASSERT_TRUE(Shop()->IsOpen());
  }
  void Bought(int32_t index) {
    SCMergeServerTehuiData m;
    m.index = index;
    sink().Inject(m);
    RunFrames(2);
  }
  static std::string ShopRich(const char* name) { return RichOf(Shop()->GetWidget(name)); }
  size_t HudIconFlushes() {
    size_t n = 0;
    for (const auto& f : hud().flushes) n += f.key == "icon_pos";
    return n;
  }
};

// The offer after those bought, with its prices; buying while offers remain sends (100, 1, 0)
// once per double tap; with every offer bought the last stays and a press sends nothing.
TEST_F(MergeServerOfferShop, TheCurrentOfferFollowsTheBoughtCount) {
  UseLibrary(2, kOfferLibrary);
  Push(AllSections(2));
  sink().ClearSent();
  OpenShop();
  ASSERT_EQ(sink().Sent<CSReqCombineAct>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSReqCombineAct>()[0].actType, 100);
  EXPECT_EQ(sink().Sent<CSReqCombineAct>()[0].index, 0);
  const struct {
    int32_t bought;
    std::vector<int> ids;
    const char* old_price;
    const char* new_price;
  } cases[] = {{0, {401}, "100", "50"}, {1, {402, 403}, "200", "90"}, {2, {404}, "0", "120"}};
  Node* buy = Shop()->GetWidget("btn_buy_btn");
  ASSERT_TRUE(buy);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bought);
    Bought(c.bought);
    EXPECT_EQ(AwardIds(Shop()->GetOfferList()), c.ids);
    EXPECT_NE(ShopRich("rich_old_price").find(c.old_price), std::string::npos);
    EXPECT_NE(ShopRich("rich_new_price").find(c.new_price), std::string::npos);
    sink().ClearSent();
    TapNode(buy);
    TapNode(buy);
    RunFrames(1);
    const auto sent = sink().Sent<CSReqCombineAct>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].actType, 100);
    EXPECT_EQ(sent[0].index, 1);
  }
  Bought(3);
  EXPECT_EQ(AwardIds(Shop()->GetOfferList()), std::vector<int>{404}) << "the last offer stays";
  sink().ClearSent();
  Shop()->OnClickBuyBtn();
  RunFrames(1);
  EXPECT_TRUE(sink().Sent<CSReqCombineAct>().empty());
}

// Day 5 of 5, an hour before the day's end: the first tick shows 0 days 0:59:59; at 0 the text
// keeps its last value and the HUD is asked to re-lay its icons every second until the release;
// a reopening within the release's wait asks for no state, one after it does.
TEST_F(MergeServerOfferShop, TheTimeLeftCountsDownAndReopeningAsksOnlyAfterRelease) {
  UseLibrary(2, kOfferLibrary);
  SetMergedDay(5, kDay - 3600);
  Push(AllSections(2));
  OpenShop();
  EXPECT_EQ(Shop()->GetRemainTime(), 3600);
  Advance(1, 1);
  EXPECT_NE(ShopRich("rich_tehui_time").find("0天0时59分59秒"), std::string::npos);
  Advance(3598, 1);
  const std::string last = ShopRich("rich_tehui_time");
  EXPECT_NE(last.find("0天0时0分1秒"), std::string::npos);
  const size_t before = HudIconFlushes();
  Advance(3, 1);
  EXPECT_EQ(ShopRich("rich_tehui_time"), last);
  EXPECT_GE(HudIconFlushes(), before + 3);

  sink().ClearSent();
  Shop()->Close();
  Advance(2, 1);
  OpenShop();
  EXPECT_TRUE(sink().Sent<CSReqCombineAct>().empty()) << "reopened before the release";
  Shop()->Close();
  Advance(6, 1);
  EXPECT_FALSE(Shop()->IsTicking()) << "released";
  SetMergedDay(3, 12 * 3600);
  OpenShop();
  EXPECT_EQ(sink().Sent<CSReqCombineAct>().size(), 1u);
  EXPECT_EQ(Shop()->GetRemainTime(), 12 * 3600 + 2 * kDay) << "read again";
}

}  // namespace

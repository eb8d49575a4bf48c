// The festival host window with fake pages: one window under the 27 names, the tabs of the
// shown host view from the page table, lazy pages kept per host view, the tab requests, the
// flush keys, the 1 s tick, the close-stop and the release.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/format.h"
#include "festival_host.h"
#include "game/common/res_path.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "protocol/festival_msg.h"
#include "config/server/hundred_ser_act_table.h"
#include "protocol/hund_red_activity_msg.h"
#include "runtime/ui/tabbar.h"
#include "support/sent_fields.h"

namespace {

// A page that records what the window asks of it.
class FakePage : public CommonActivityRender {
 public:
  FakePage(std::string_view view, int type, int tab, std::vector<FestivalLayoutRow> rows)
      : CommonActivityRender(view, type, tab, std::move(rows)) {
    ++made;
  }
  ~FakePage() override { DeleteMe(); }
  static inline int made = 0;
  static inline int released = 0;

  int flushes = 0, updates = 0, awards = 0, stop_turns = 0, role_dice = 0;
  std::vector<int> turns;
  FestivalPageRecord last;
  KindValuePtr last_awards;
  const XuiNodeList* parent_list() const { return node_parent_list; }

  void Update() override { ++updates; }
  void PlayTurnTable(int nIndex) override { turns.push_back(nIndex); }
  void OpenTrunTableView(const KindValuePtr& a) override {
    ++awards;
    last_awards = a;
  }
  void DirectStopTurn() override { ++stop_turns; }
  void OnFlushRoleDice() override { ++role_dice; }

 protected:
  void OnFlush() override {
    ++flushes;
    last = GetData();
  }
  void ReleaseCallBack() override { ++released; }
};

std::unique_ptr<CommonActivityRender> MakeFake(std::string_view view, int type, int tab,
                                               const std::vector<FestivalLayoutRow>& rows) {
  return std::make_unique<FakePage>(view, type, tab, rows);
}

// The page record of the fixture kinds: the number of the stored entry it was built from.
FestivalPageRecord BuildEntry(const FestivalCall& call, const FestivalNone*, const FestivalNone*) {
  return KindValuePtr::Make(call.entry);
}
int CountOne(const FestivalCall&, const FestivalNone*, const FestivalNone*) { return 1; }

class FestivalWindow : public FestivalHost {
 protected:
  FestivalWindow() {
    real_host_window = true;
    FakePage::made = 0;
    FakePage::released = 0;
    // Every page type has a fake page but the one that tests the missing class.
    kinds = ShippedEdited([](int id, FestivalPageKind& row) {
      row.make_page = nullptr;
      // The consumption page's row stands in with a record of the entry number (below).
      if (id == T::DailyConsume) row = {.page_class = row.page_class, .tab_request = row.tab_request};
    });
    for (int id : kinds.Ids())
      if (id != T::Coldness) kinds.Fill(id, {.make_page = &MakeFake});
    FillFestivalKind<FestivalNone, FestivalNone>(kinds, T::DailyConsume, {.build = &BuildEntry, .count = &CountOne});
    FillFestivalKind<FestivalNone, FestivalNone>(kinds, T::LoginAward, {.build = &BuildEntry});
    // Window 4: eight tabs, the third hidden, the seventh without a built page class.
    View(4, {{T::ContinueLogin}, {T::RedEnvelope}, {T::ContinueCharge, 0}, {T::ChargeTurnTable}, {T::ShopDiscount},
             {T::DailyConsume}, {T::Coldness}, {T::LoginAward}});
    // Window 6: the rebate wheel at tab 5 stops on closing; the consumption ranking asks on its tab.
    View(6, {{T::LoginAward}, {T::DailyRecharge}, {T::ConsumeRank}, {T::Marble}, {T::YuanbaoRebate}},
         [](FestivalActEntry& e) { e.close_stop = {{5, "DirectStopTurn"}}; });
    View(7, {{T::LoginAward}, {T::GoFishing}, {T::MonsterComeTwo}, {T::Lantern}, {T::FarmPest}, {T::ConsumeRank}});
    // Window 9 opens at its second tab, with its title and a header of its own for tab 1.
    View(9, {{T::Christmas, 1, {0, 1, 4}}, {T::DailyConsume}, {T::MonsterComeTwo}, {T::GoFishing}}, [](FestivalActEntry& e) {
      e.def_tab = 2;
      e.titles = {{1, "res/xui/title/christmas_title.png"}, {2, "res/xui/title/christmas_title_2.png"}};
    });
    View(11, {{T::ContinueLogin}, {T::RedEnvelopeTwo}}, [](FestivalActEntry& e) { e.titles = {{1, "res/xui/title/spring.png"}}; });
    View(15, {{T::OnlineAward}, {T::ShopDiscount}, {T::FarmPest}, {T::HappyChessboard}},
         [](FestivalActEntry& e) { e.close_stop = {{4, "OnFlushRoleDice"}}; });
    // Window 19 stops a page that is never made.
    View(19, {{T::DailyTotalRecharge}, {T::Liveness}, {T::Coldness}}, [](FestivalActEntry& e) { e.close_stop = {{3, "DirectStopTurn"}}; });
    MakeCtrl();
    SetServerClock(1700000000);
  }

  struct Tab {
    int type;
    int vis = 1;
    std::vector<int32_t> title_vis = {};
  };
  void View(int view, const std::vector<Tab>& tabs, std::function<void(FestivalActEntry&)> more = nullptr) {
    FestivalActEntry entry;
    for (const Tab& t : tabs) {
      FestivalActRow row;
      row.ui = {LooseValue("common_activity_ui_cfg"), LooseValue(4)};
      row.ActType = std::string(kinds.Name(t.type));
      row.TabRes = std::string("festival_tab_") + std::to_string(t.type);
      row.dec = "说明" + std::to_string(t.type);
      row.vis = t.vis;
      if (!t.title_vis.empty()) row.TitleVis = t.title_vis;
      entry.ui_cfg.push_back(std::move(row));
    }
    if (more) more(entry);
    (*pages)[std::string(FestivalViewName(view))] = std::move(entry);
  }

  CommonNewActivityView& window() { return *ctrl().GetView(); }
  static std::string Name(int view) { return std::string(FestivalViewName(view)); }
  // Opens the host view through the window manager and runs frames until its layouts are in.
  bool Open(int view, std::optional<int> tab = std::nullopt) {
    data().SetIsOpen(Name(view), 1);
    if (!ViewManager::Instance->Open(Name(view), tab)) return false;
    for (int i = 0; i < 30 && !(window().IsOpen() && window().IsLoaded() && window().GetTabbar()); ++i) Step(kFrameSeconds);
    RunFrames(2);
    return window().IsOpen() && window().GetTabbar() != nullptr;
  }
  FakePage* Page(int view, int tab) { return dynamic_cast<FakePage*>(window().GetActivityRender(Name(view), tab)); }
  bool Shown(FakePage* p) { return p && p->GetView() && p->GetView()->isVisible(); }
  bool ToggleShown(int tab) {
    const RadioButton::Toggle* t = window().GetTabbar()->GetToggleOfTab(tab);
    return t && t->visible;
  }
  std::string Text(const char* widget) {
    Node* n = window().GetWidget(widget);
    if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
    if (auto* r = dynamic_cast<RichText*>(n)) {
      std::string out;
      for (const RichElement& e : r->getElements()) out += e.text;
      return out;
    }
    return "<none>";
  }
  size_t Sent(uint16_t type) { return sink().SentCount(type); }
};

TEST_F(FestivalWindow, OneWindowAnswersEveryNameAndOpensAtTheDefaultTabOrTheTabItIsGiven) {
  for (int v = 1; v <= 27; ++v) EXPECT_EQ(ViewManager::Instance->GetView(Name(v)), &window()) << v;
  EXPECT_EQ(ViewManager::Instance->GetView(Name(28)), nullptr);

  // A first open at 8: the default tab's page is made too, and stays hidden.
  ASSERT_TRUE(Open(4, 8));
  EXPECT_EQ(window().view_name, Name(4));
  EXPECT_EQ(window().GetTabIndex(), 8);
  ASSERT_NE(Page(4, 1), nullptr);
  EXPECT_FALSE(Shown(Page(4, 1)));
  EXPECT_TRUE(Shown(Page(4, 8)));
  EXPECT_EQ(window().GetLastTabView(), Page(4, 8));
  EXPECT_EQ(FakePage::made, 2);
  // The page got the window's widgets and its record, built from the stored entry.
  EXPECT_EQ(Page(4, 8)->parent_list(), &window().node_t_list);
  EXPECT_EQ(Page(4, 8)->flushes, 1);
  ViewManager::Instance->Close(Name(4));

  // No index, or one outside the eleven slots: the store's default tab.
  for (std::optional<int> index : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{12}}) {
    ASSERT_TRUE(Open(9, index));
    EXPECT_EQ(window().GetTabIndex(), 2);
    EXPECT_TRUE(Shown(Page(9, 2)));
    ViewManager::Instance->Close(Name(9));
  }
  // Every open asks for the treasure hunt's front page and for the whole host view.
  EXPECT_EQ(Sent(msg_type::CSFirstPageDataReq), 4u);
  EXPECT_EQ(Sent(msg_type::CSNationalDayReq), 1u);
  EXPECT_EQ(SentLastFields<CSNationalDayReq>(sink()), (nlohmann::json{{"n_type", 0}, {"n_parm_1", 0}, {"n_parm_2", 0}}));
}

TEST_F(FestivalWindow, TheTabsFollowTheShownHostViewsListAndAHiddenTabStillOpensByIndex) {
  ASSERT_TRUE(Open(4));
  // Eight tabs listed: the rest of the eleven are hidden, and so is the third (vis 0).
  for (int tab = 1; tab <= CommonNewActivityView::MaxTab; ++tab)
    EXPECT_EQ(ToggleShown(tab), tab <= 8 && tab != 3) << tab;
  // The tab images are the listed ones; the description shows in green.
  EXPECT_EQ(window().GetTabbar()->GetToggleImages(2).first,
            ResPath::GetFTabbar(FormatText("festival_tab_%d_normal", T::RedEnvelope)));
  EXPECT_EQ(Text("lab_common_tips"), "说明" + std::to_string(T::ContinueLogin));
  ViewManager::Instance->Close(Name(4));
  ASSERT_TRUE(Open(4, 3));
  EXPECT_TRUE(Shown(Page(4, 3)));
  EXPECT_FALSE(ToggleShown(3));

  // A tab whose page type has no built class: no page, logged once, and the tab is current.
  ClearLog();
  window().SelectTabCallback(7);
  window().SelectTabCallback(7);
  EXPECT_EQ(window().GetActivityRender(Name(4), 7), nullptr);
  EXPECT_EQ(window().GetTabIndex(), 7);
  EXPECT_FALSE(Shown(Page(4, 3)));
  EXPECT_EQ(LogCount("page type Coldness has no page yet (ColdnessRender)"), 1u);

  // Window 7 over window 4: 4's page hidden, 7's tabs; back at 4, its pages as they were.
  window().SelectTabCallback(6);
  FakePage* four = Page(4, 6);
  ASSERT_TRUE(Open(7));
  EXPECT_EQ(window().view_name, Name(7));
  EXPECT_FALSE(Shown(four));
  EXPECT_TRUE(Shown(Page(7, 1)));
  for (int tab = 1; tab <= CommonNewActivityView::MaxTab; ++tab) EXPECT_EQ(ToggleShown(tab), tab <= 6) << tab;
  ASSERT_TRUE(Open(4, 6));
  EXPECT_EQ(Page(4, 6), four);
  EXPECT_TRUE(Shown(four));
  EXPECT_FALSE(Shown(Page(7, 1)));
}

TEST_F(FestivalWindow, ATabsRequestGoesOutOnEverySelectionWhereItsKindSendsOne) {
  ASSERT_TRUE(Open(7));
  struct Case {
    int view, tab;
    uint16_t msg;
    nlohmann::json fields;  // null: nothing sent
  };
  auto req = [](int t, int p1, int p2) { return nlohmann::json{{"n_type", t}, {"n_parm_1", p1}, {"n_parm_2", p2}}; };
  const Case cases[] = {
      {7, 2, msg_type::CSReqLuckyKoi, req(0, 2, 0)},   // fishing: the whole window, naming its server type
      {7, 4, msg_type::CSReqLuckyKoi, req(0, 0, 0)},   // the lantern: the whole window
      {7, 6, msg_type::CSReqLuckyKoi, nullptr},        // the consumption ranking asks only in window 6
      {7, 3, msg_type::CSReqLuckyKoi, nullptr},        // window 7's table has no monster invasion
      {9, 3, msg_type::CSReqChristmas, req(5, 0, 0)},  // the monster invasion: its own server type
      {15, 3, msg_type::CSChildrenDayReq, req(5, 0, 0)},  // the pests: their own server type
      {6, 3, msg_type::CSGoodGiftReq, req(0, 3, 0)},   // ... where it names itself
      {6, 1, msg_type::CSGoodGiftReq, nullptr},        // a login page asks nothing
  };
  for (const Case& c : cases) {
    if (window().view_name != Name(c.view)) {
      ASSERT_TRUE(Open(c.view));
    }
    for (int twice = 0; twice < 2; ++twice) {
      sink().ClearSent();
      window().SelectTabCallback(c.tab);
      if (c.fields.is_null()) {
        EXPECT_EQ(Sent(c.msg), 0u) << c.view << "." << c.tab;
      } else {
        EXPECT_EQ(Sent(c.msg), 1u) << c.view << "." << c.tab;
        EXPECT_EQ(SentLastFields(sink(), c.msg), c.fields) << c.view << "." << c.tab;
      }
    }
  }
  // Selected twice, each tab kept one page: five of window 7's, 9's second (its default) and
  // third, 15's first and third, 6's first and third.
  EXPECT_EQ(FakePage::made, 11);
}

TEST_F(FestivalWindow, TheFlushKeysReachTheShownPageAllFirstAndTheDrawKeysOnlyItsKinds) {
  ASSERT_TRUE(Open(4, 4));
  FakePage* wheel = Page(4, 4);
  ASSERT_NE(wheel, nullptr);
  const WheelAwardList won = {WheelSlotEntry{.index = 3, .id = 501}};
  auto flush = [&](const std::string& key, const ViewValue& value) { ctrl().FlushView(key, value); };
  // A delivery with all three keys: the record first, then the turn, then the popup.
  const int before = wheel->flushes;
  flush("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::Object(KindValuePtr::Make(won))}}));
  flush("trunTable", ViewValue::Map({{"nIndex", 3}}));
  flush("all", ViewValue::List({"all"}));
  RunFrames(2);
  EXPECT_EQ(wheel->flushes, before + 1);
  EXPECT_EQ(wheel->turns, (std::vector<int>{3}));
  ASSERT_EQ(wheel->awards, 1);
  ASSERT_NE(wheel->last_awards.As<WheelAwardList>(), nullptr);
  EXPECT_EQ(wheel->last_awards.As<WheelAwardList>()->front().id, 501);

  // A flood in one frame reaches the page once per key.
  for (int i = 0; i < 300; ++i) {
    flush("all", ViewValue::List({"all"}));
    flush("trunTable", ViewValue::Map({{"nIndex", i % 8 + 1}}));
    flush("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::Object(KindValuePtr::Make(won))}}));
  }
  RunFrames(2);
  EXPECT_EQ(wheel->flushes, before + 2);
  EXPECT_EQ(wheel->turns.size(), 2u);
  EXPECT_EQ(wheel->turns.back(), 299 % 8 + 1);  // the latest
  EXPECT_EQ(wheel->awards, 2);

  // "all" hands the shown page its record read afresh, and redraws the tab dots.
  window().SelectTabCallback(6);
  FakePage* consume = Page(4, 6);
  data().SetCommonNewActivityTypeData(Name(4), T::DailyConsume, {}, {});
  const uint64_t entry = data().GetEntry(Name(4), T::DailyConsume)->number;
  RunFrames(2);
  ASSERT_NE(consume->last.As<uint64_t>(), nullptr);
  EXPECT_EQ(*consume->last.As<uint64_t>(), entry);
  EXPECT_TRUE(window().GetTabbar()->GetRemindByIndex(6));
  EXPECT_FALSE(window().GetTabbar()->GetRemindByIndex(4));

  // The draw keys reach only the kinds that take them: a consumption ranking neither, the
  // fishing page the popup but no turn.
  struct DrawKeys {
    int view, tab;
    size_t turns;
    int awards;
  };
  for (const DrawKeys& c : {DrawKeys{6, 3, 0, 0}, DrawKeys{7, 2, 0, 1}}) {
    ASSERT_TRUE(Open(c.view, c.tab));
    FakePage* page = Page(c.view, c.tab);
    flush("trunTable", ViewValue::Map({{"nIndex", 2}}));
    flush("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::Object(KindValuePtr::Make(won))}}));
    RunFrames(2);
    EXPECT_EQ(page->turns.size(), c.turns) << c.view;
    EXPECT_EQ(page->awards, c.awards) << c.view;
  }
  EXPECT_EQ(wheel->turns.size(), 2u);
}

TEST_F(FestivalWindow, ClosingStopsTheDrawOfThePageTheTableNamesForTheCurrentTabOnly) {
  struct Case {
    int view, tab;
    int stop_turns, role_dice;
  };
  const Case cases[] = {{6, 5, 1, 0}, {6, 4, 0, 0}, {15, 4, 0, 1}, {15, 3, 0, 0}};
  for (const Case& c : cases) {
    ASSERT_TRUE(Open(c.view, c.tab));
    FakePage* page = Page(c.view, c.tab);
    ASSERT_NE(page, nullptr);
    ViewManager::Instance->Close(Name(c.view));
    EXPECT_EQ(page->stop_turns, c.stop_turns) << c.view << "." << c.tab;
    EXPECT_EQ(page->role_dice, c.role_dice) << c.view << "." << c.tab;
    page->stop_turns = page->role_dice = 0;
  }
  // The stopping tab without a page: nothing to tell, nothing breaks.
  ASSERT_TRUE(Open(19, 3));
  EXPECT_EQ(window().GetActivityRender(Name(19), 3), nullptr);
  ViewManager::Instance->Close(Name(19));
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(FestivalWindow, TheTickShowsFourValuesAndUpdatesEveryPageUntilTheReleaseDeletesThem) {
  data().SetEndTime(Name(4), 1700000000 + 5 * 3600 + 7 * 60 + 9);
  ASSERT_TRUE(Open(4));
  EXPECT_TRUE(window().IsTicking());
  // Days 0 still show: all four values.
  EXPECT_EQ(Text("rich_common_remTime"), Language::Instance->Format("MergeServer", "ActivityOpenLab", 0, 5, 7, 9));
  window().SelectTabCallback(2);
  ASSERT_TRUE(Open(7));  // window 4's pages hidden, still ticking
  FakePage* hidden = Page(4, 2);
  FakePage* shown = Page(7, 1);
  const int updates = hidden->updates, shown_updates = shown->updates;
  Advance(3);
  EXPECT_EQ(hidden->updates, updates + 3);
  EXPECT_EQ(shown->updates, shown_updates + 3);

  // Closed, the tick goes on until the release 5 s later deletes every page and stops it.
  ViewManager::Instance->Close(Name(7));
  Advance(2);
  EXPECT_EQ(hidden->updates, updates + 5);
  const int pages = window().PageCount();
  EXPECT_EQ(pages, 3);
  Advance(XuiBaseView::kReleaseDelay);
  EXPECT_EQ(window().PageCount(), 0);
  EXPECT_EQ(FakePage::released, pages);
  EXPECT_FALSE(window().IsTicking());
  EXPECT_EQ(window().GetTabIndex(), 0);
  EXPECT_EQ(window().GetLastTabView(), nullptr);
  EXPECT_EQ(window().GetTabbar(), nullptr);
  // The next open builds everything again.
  ASSERT_TRUE(Open(4));
  EXPECT_EQ(window().PageCount(), 1);
  EXPECT_TRUE(window().IsTicking());
}

TEST_F(FestivalWindow, AnotherFestivalNameThanTheShownOneNeitherIsOpenNorCloses) {
  ASSERT_TRUE(Open(4));
  EXPECT_TRUE(ViewManager::Instance->IsOpen(Name(4)));
  // What the children's-day dungeon does with "its" festival window.
  if (ViewManager::Instance->IsOpen(Name(15))) ViewManager::Instance->Close(Name(15));
  ViewManager::Instance->Close(Name(15));
  EXPECT_TRUE(window().IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(Name(4)));
  EXPECT_FALSE(ViewManager::Instance->IsOpen(Name(15)));
  EXPECT_EQ(ViewManager::Instance->GetOpenViewList(), (std::vector<std::string>{Name(4)}));
  ASSERT_TRUE(Open(15));
  if (ViewManager::Instance->IsOpen(Name(15))) ViewManager::Instance->Close(Name(15));
  EXPECT_FALSE(window().IsOpen());
}

TEST_F(FestivalWindow, TheHeaderTitleAndSpringFestivalPaintingFollowTheTab) {
  ASSERT_TRUE(Open(9, 1));
  // Tab 1's own header: no top decoration, its title background number 4.
  EXPECT_FALSE(window().GetWidget("layout_common_top")->isVisible());
  auto* bg = dynamic_cast<ImageView*>(window().GetWidget("img_title_bg"));
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->getTexturePath(), ResPath::GetFOpenServerActivity("activity_title_4"));
  auto* title = window().titleImg.as<ImageView>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getTexturePath(), "res/xui/title/christmas_title.png");
  // Tab 2 has none: both shown, the first title background; its own title image.
  window().SelectTabCallback(2);
  EXPECT_TRUE(window().GetWidget("layout_common_top")->isVisible());
  EXPECT_TRUE(bg->isVisible());
  EXPECT_EQ(bg->getTexturePath(), ResPath::GetFOpenServerActivity("activity_title_1"));
  EXPECT_EQ(title->getTexturePath(), "res/xui/title/christmas_title_2.png");
  EXPECT_EQ(title->getPosition(), Vec2(437, 574));
  ViewManager::Instance->Close(Name(9));

  // The spring festival moves its title and paints its gift-pack picture when a tab shows.
  ASSERT_TRUE(Open(11));
  ASSERT_NE(window().titleImg.get(), nullptr);
  EXPECT_EQ(window().titleImg->getPosition(), Vec2(447, 575));
  auto* painting = dynamic_cast<ImageView*>(window().GetWidget("img_autoname_2"));
  ASSERT_NE(painting, nullptr);
  EXPECT_EQ(painting->getTexturePath(), ResPath::GetFBigPainting("spring_festival_gift_pack_bg"));
}

TEST_F(FestivalWindow, TheHundredServerCelebrationAlsoAsksForItsLottery) {
  View(3, {{T::LoginAward}});
  ctrl_.reset();
  MakeCtrl();
  ASSERT_TRUE(Open(3));
  EXPECT_EQ(Sent(msg_type::CSReqHunRedActInfo), 1u);
  // The lottery's type as the activity's one table gives it.
  const auto table = HundredSerActConfig.shared();
  ASSERT_NE(table, nullptr);
  EXPECT_NE(table->lotteryType, 0);
  EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", table->lotteryType}}));
  ASSERT_TRUE(Open(4));
  EXPECT_EQ(Sent(msg_type::CSReqHunRedActInfo), 1u);
  // The hundred-server activity's own request: missing numbers go out as 0.
  HundRedActivityCtrl::Instance->CSHunRedActReq(5);
  EXPECT_EQ(SentLastFields<CSHunRedActReq>(sink()), (nlohmann::json{{"actType", 5}, {"index", 0}, {"grade", 0}}));
  HundRedActivityCtrl::Instance->CSReqHunRedActInfo(7);
  EXPECT_EQ(SentLastFields<CSReqHunRedActInfo>(sink()), (nlohmann::json{{"actType", 7}}));
}

}  // namespace

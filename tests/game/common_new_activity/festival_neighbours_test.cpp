// What the festival window uses of its neighbours: the marble board of the operation pages
// through its festival page, the treasure hunt's reward tip, cell and library, and the
// hundred-server celebration's requests.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "festival_host.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/marble_festival_page.h"
#include "game/explore/explore_bag_cell_render.h"
#include "game/explore/explore_tip.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"

namespace {

// An operation page as the marble board's festival page builds and feeds it.
class FakeBoard {
 public:
  // The festival page builds its board itself, so a test never holds the instance. The constructor
  // publishes this through last, which is how the test reaches the board afterwards.
  FakeBoard(std::string_view view, int tab, const MarblePageRow& r) : view_name(view), tab_index(tab), row(r) { last = this; }
  void AddTo(Node* parent) { placed_in = parent; }
  // Feeds are appended rather than overwritten, so the size of records tells how many times the
  // page passed data on.
  void SetData(const FestivalPageRecord& r) { records.push_back(r); }
  void Update() { ++updates; }
  void PlayTurnTable(int n) { turns.push_back(n); }
  void OpenTrunTableView(const KindValuePtr& a) { awards.push_back(a); }

  // A raw, non-owning pointer to the newest board. Destroying a board does not clear it, so read
  // it only while the page that made the board is still open.
  static inline FakeBoard* last = nullptr;
  std::string view_name;
  int tab_index;
  MarblePageRow row;
  Node* placed_in = nullptr;
  std::vector<FestivalPageRecord> records;
  int updates = 0;
  std::vector<int> turns;
  std::vector<KindValuePtr> awards;
};

// Hosts a festival window whose sixth view has four tabs, the last being the marble page built
// over FakeBoard. The treasure hunt tests share the same fixture and reach their objects through
// ExploreCtrl::Instance.
class FestivalNeighbours : public FestivalHost {
 protected:
  FestivalNeighbours() {
    // The pointer is static and outlives a test. Without this reset, a null check could pass on a
    // board left over from an earlier test.
    FakeBoard::last = nullptr;
    real_host_window = true;
    // The fake board in the shipped board's place.
    kinds = ShippedEdited([](int type, FestivalPageKind& k) {
      // Only the marble kind loses its page maker here. The other shipped kinds keep theirs, and
      // the Fill below then supplies the maker that builds on FakeBoard.
      if (type == T::Marble) k.make_page = nullptr;
    });
    kinds.Fill(T::Marble, {.make_page = &MarbleFestivalPage<FakeBoard>::Make});
    FestivalActEntry six;
    // The order sets the tab numbers, which count from one: Marble is fourth, so OpenSix(4) lands
    // on it. Adding or moving a type here changes the index the marble test must use.
    for (int type : {T::LoginAward, T::DailyRecharge, T::ConsumeRank, T::Marble}) {
      FestivalActRow row;
      // The second value differs by type, so the id seen by the board proves that the right row
      // was used: the marble test expects 20 + T::Marble.
      row.ui = {LooseValue("common_activity_ui_cfg"), LooseValue(20 + type)};
      row.ActType = std::string(kinds.Name(type));
      row.TabRes = CommonNewActivityData::TabRes::Marble;
      six.ui_cfg.push_back(row);
    }
    (*pages)[kView6] = six;
    // Runs last, once the page kinds and the entry for the sixth view are both in place.
    MakeCtrl();
  }
  // Returns false at once if the manager refuses to open the view. Otherwise it steps at most 30
  // frames until the view is loaded and has its tab bar, then runs two more. Running out of frames
  // is not reported by itself; the result is whether the view is open.
  bool OpenSix(int tab) {
    if (!ViewManager::Instance->Open(kView6, tab)) return false;
    for (int i = 0; i < 30 && !(ctrl().GetView()->IsLoaded() && ctrl().GetView()->GetTabbar()); ++i) Step(kFrameSeconds);
    RunFrames(2);
    return ctrl().GetView()->IsOpen();
  }
  // Opens the tip and runs frames until its list is in.
  void Tips(std::vector<ExploreRewardItem> rewards) {
    ExploreCtrl::Instance->OpenTips(std::move(rewards));
    ExploreTip& tip = *ExploreCtrl::Instance->explore_tip;
    // The wait is capped at 30 frames so that a tip that never loads cannot hang the test. The
    // helper asserts nothing, so callers check the list or its rows themselves.
    for (int i = 0; i < 30 && !(tip.IsLoaded() && tip.GetList()); ++i) Step(kFrameSeconds);
    RunFrames(2);
  }
  // Although declared last, this is initialised before the constructor body runs, so the
  // constructor can already use it as a key into pages.
  const std::string kView6 = ViewName::CommonNewActivityView6;
};

TEST_F(FestivalNeighbours, TheMarblePageBuildsTheBoardFromTheFestivalArgumentsAndPassesItItsCalls) {
  WheelDrawConfig board_cfg;
  board_cfg.onceValue = 600;
  const FestivalConfigPtr cfg = KindValuePtr::Make(board_cfg);
  data().SetCommonNewActivityTypeData(kView6, T::Marble, {}, cfg);
  ASSERT_TRUE(OpenSix(4));
  FakeBoard* board = FakeBoard::last;
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->view_name, kView6);
  EXPECT_EQ(board->tab_index, 4);
  EXPECT_EQ(board->row.ui_cfg, "common_activity_ui_cfg");
  EXPECT_EQ(board->row.ui_cfg_id, 20 + T::Marble);
  EXPECT_EQ(board->row.viewID, kMarblePageKind);
  EXPECT_EQ(board->row.actType, T::Marble);
  EXPECT_TRUE(board->row.act_cfg.SameAs(cfg));
  // The festival row sets neither of these two, so the board must receive zeros.
  EXPECT_EQ(board->row.spActType, 0);
  EXPECT_EQ(board->row.showType, 0);
  auto* page = dynamic_cast<MarbleFestivalPage<FakeBoard>*>(ctrl().GetView()->GetActivityRender(kView6, 4));
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(board->placed_in, page->GetView());
  EXPECT_EQ(page->GetParentNodeTree(), &ctrl().GetView()->node_t_list);
  EXPECT_EQ(board->records.size(), 1u);

  // The store's redraw, the won slot, the awards and the tick reach the board.
  const int updates = board->updates;
  // The same config is stored again on purpose: the board must be fed a second time even though
  // nothing in the data changed.
  data().SetCommonNewActivityTypeData(kView6, T::Marble, {}, cfg);
  ctrl().FlushView("trunTable", ViewValue::Map({{"nIndex", 10}}));
  const WheelAwardList won = {WheelSlotEntry{.index = 10, .id = 7065}};
  // The award list travels as a wrapped object inside the map. The check below unwraps it with the
  // same type, WheelAwardList, and looks for id 7065.
  ctrl().FlushView("openTurnTable", ViewValue::Map({{"nOpenAwards", ViewValue::Object(KindValuePtr::Make(won))}}));
  Advance(1.05);
  // One record from opening plus one from the second store makes two. The two flushes and the tick
  // must not feed the board again.
  EXPECT_EQ(board->records.size(), 2u);
  EXPECT_EQ(board->turns, (std::vector<int>{10}));
  ASSERT_EQ(board->awards.size(), 1u);
  EXPECT_EQ(board->awards[0].As<WheelAwardList>()->front().id, 7065);
  // A lower bound, since the test does not fix how many updates fall within the 1.05 seconds
  // advanced.
  EXPECT_GE(board->updates, updates + 1);
}

TEST_F(FestivalNeighbours, TheRewardTipShowsThreeCellsWithNamesAtATimeAndRunsTheLatestCloseActionOnClosing) {
  // Four rewards against three visible cells leave one out of sight, and 777 is the item without
  // config.
  Tips({{.item_id = 501}, {.item_id = 502, .num = 3}, {.item_id = 503}, {.item_id = 777}});
  ExploreTip& tip = *ExploreCtrl::Instance->explore_tip;
  ASSERT_TRUE(tip.IsOpen());
  EXPECT_TRUE(tip.IsModal());
  ListView* list = tip.GetList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetCount(), 4);
  EXPECT_EQ(list->GetView()->getContentSize().width, ExploreTip::kCellWidth * ExploreTip::kVisibleCells);
  // Rows count from one. A missing row or label yields "<no row>", so a failure shows up as a
  // readable mismatch instead of a null dereference. The lambda goes on using the list fetched
  // above after the tip is opened again, so it relies on the tip keeping that list.
  auto name = [&](int i) {
    BaseRender* r = list->GetItemAt(i);
    auto* l = r ? dynamic_cast<Label*>(r->node_t_list["txt_name"].get()) : nullptr;
    return l ? l->getString() : std::string("<no row>");
  };
  EXPECT_EQ(name(1), "战士石");
  EXPECT_EQ(name(2), "法师石");
  EXPECT_EQ(name(3), "道士石");
  EXPECT_EQ(list->GetItemAt(1)->GetContentSize().width, ExploreTip::kCellWidth);
  // The fourth scrolls into view; an item without config is an empty cell named "error".
  list->JumpToIndex(4);
  list->Refresh();
  EXPECT_EQ(name(4), "error");

  // A second call replaces the close action; its OK button closes it.
  int first_action = 0;
  // Set while the tip is still open, so the next call to Tips has an action to replace.
  tip.SetCloseAction([&] { ++first_action; });
  Tips({{.item_id = 900}});
  // The new reward replaces the earlier four instead of being added to them.
  EXPECT_EQ(tip.GetData().size(), 1u);
  EXPECT_EQ(name(1), "强化石");
  TapNode(tip.GetWidget("btn_ok"));
  EXPECT_FALSE(tip.IsOpen());
  // Zero shows that the replaced action ran neither when it was dropped nor when the tip closed.
  EXPECT_EQ(first_action, 0);
  // Any click closes it too, and the action it has runs.
  int action = 0;
  Tips({{.item_id = 501}});
  // This must follow Tips, because opening the tip replaces whatever action was set before.
  tip.SetCloseAction([&] { ++action; });
  Tap(20, 20);
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_EQ(action, 1);
}

TEST_F(FestivalNeighbours, TheHuntsLibraryStartsAtOneAndItsWarehouseCellShowsNoSelection) {
  ExploreData& data = *ExploreCtrl::Instance->data;
  // Read before any setter call, so this checks the starting value.
  EXPECT_EQ(data.GetLibIndex(), 1);
  data.SetLibIndex(3);
  EXPECT_EQ(data.GetLibIndex(), 3);
  // The cell is built directly, without a list around it, so it must accept data and selection on
  // its own.
  ExploreBagCellRender cell;
  cell.SetData(ExploreRewardItem{.item_id = 501});
  EXPECT_EQ(cell.GetSkinStyle().bg, ResPath::GetFCommon("item_bg2"));
  cell.SetSelect(true);
  // Selecting the cell must add no child with this name, and the item it holds must survive the
  // selection.
  EXPECT_EQ(cell.GetView()->getChildByName("select_effect"), nullptr);
  EXPECT_EQ(cell.GetCellItem().item_id, 501);
}

// Every image and sheet path the festival pages build, and the colour of a hex text.
TEST(FestivalPaths, ImageAndSheetPathsAndHexColours) {
  // The result is held as a std::string, so each row owns its text and the comparison is by
  // content, not by pointer. The folders do not follow the function names closely (GetFTabbar
  // gives tabbar, GetTabbarBtn gives tabbarBtn), so each path is written out in full. For
  // animations, the big variants put big/ in the path and big_ in the name: mount_7_stand_4
  // becomes big_mount_7_stand_4.
  struct Case {
    std::string got;
    const char* want;
  } cases[] = {
      {ResPath::GetFCommon("receive"), "res/xui/f_common/receive.png"},
      {ResPath::GetFButtonImg("get"), "res/xui/button_img/get.png"},
      {ResPath::GetFUINumber("seven_gift_"), "res/xui/ui_number/seven_gift_.png"},
      {ResPath::GetFContinueCharge("day_1"), "res/xui/f_continue_charge/day_1.png"},
      {ResPath::GetFServerRevelry("a"), "res/xui/f_server_revelry/a.png"},
      {ResPath::GetTabbarBtn("btn_020"), "res/xui/tabbarBtn/btn_020.png"},
      {ResPath::GetFTabbar("a"), "res/xui/tabbar/a.png"},
      {ResPath::GetFTitle("a"), "res/xui/title/a.png"},
      {ResPath::GetFMainui("a"), "res/xui/mainui/a.png"},
      {ResPath::GetFOpenServerActivity("a"), "res/xui/f_openservice_activity/a.png"},
      {ResPath::GetOperateTwo("a"), "res/xui/f_operate_two/a.png"},
      {ResPath::GetFGiftSend("rank_002"), "res/xui/f_gift_send/rank_002.png"},
      {ResPath::GetFRankingList("ranking_1"), "res/xui/f_rankinglist/ranking_1.png"},
      {ResPath::GetFHappyAct("rank_num_1"), "res/xui/f_happy_act/rank_num_1.png"},
      {ResPath::GetFMotherDay("a"), "res/xui/f_mother_day/a.png"},
      {ResPath::GetBeGodCloth("a"), "res/xui/begodcloth/a.png"},
      {ResPath::GetBrightRank("a"), "res/xui/bright_firework/a.png"},
      {ResPath::GetItem(99999), "res/xui/item/99999.png"},
      {ResPath::GetFCommonNewActivity("a"), "res/xui/common_new_activity/a.png"},
      {ResPath::GetFCommonNewActivity("a", true), "res/xui/common_new_activity/a.jpg"},
      {ResPath::GetFBigPainting("img_qixi_fireworks", true), "res/xui/f_painting/img_qixi_fireworks.jpg"},
      {ResPath::GetFBigPainting("national_day_bg", false), "res/xui/f_painting/national_day_bg.png"},
      {ResPath::GetBigPainting("a", true), "res/xui/painting/a.jpg"},
      {ResPath::GetBigPainting("a"), "res/xui/painting/a.png"},
      {ResPath::GetEffectUiAnimPath(30).path, "res/effect_ui/30.png"},
      {ResPath::GetEffectUiAnimPath(30).name, "effect_ui_30"},
      {ResPath::GetEffectUiAnimPath().path, ""},
      {ResPath::GetMountAnimPath(7, "stand", 4).path, "res/mount/7/stand_4.png"},
      {ResPath::GetMountAnimPath(7, "stand", 4).name, "mount_7_stand_4"},
      {ResPath::GetMountBigAnimPath(7, "stand", 4).name, "big_mount_7_stand_4"},
      {ResPath::GetMonsterBigAnimPath(7, "stand", 4).path, "res/big/monster/7/stand_4.png"},
      {ResPath::GetMonsterBigAnimPath(7, "stand", 4).name, "big_monster_7_stand_4"},
      {ResPath::GetChibangBigAnimPath(7, "stand", 4).path, "res/big/chibang/7/stand_4.png"},
      {ResPath::GetChibangBigAnimPath(7, "stand", 4).name, "big_chibang_7_stand_4"},
      {ResPath::GetChibangAnimPath(7, "stand", 4).path, "res/chibang/7/stand_4.png"},
      {ResPath::GetChibangAnimPath(7, "stand", 4).name, "chibang_7_stand_4"},
      {ResPath::GetWuqiBigAnimPath(7, "stand", 4).path, "res/big/wuqi/7/stand_4.png"},
      {ResPath::GetWuqiBigAnimPath(7, "stand", 4).name, "big_wuqi_7_stand_4"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);

  // Covers lower and upper case digits and both wrong lengths. "36ff00" splits into 0x36, 0xff and
  // 0x00, that is 54, 255 and 0, while the eight digits of "36ff0012" must give white, not the
  // colour of the first six.
  struct Hex {
    const char* text;
    C3b want;
  } hexes[] = {
      {"36ff00", {0x36, 0xff, 0x00}},
      {"FF0000", {0xff, 0x00, 0x00}},
      {"fff7d8", {0xff, 0xf7, 0xd8}},
      {"fff", {255, 255, 255}},       // not six digits: white
      {"36ff0012", {255, 255, 255}},  // not six digits: white
  };
  for (const Hex& h : hexes) {
    const C3b got = Str2C3b(h.text);
    // The channels are widened to int so that a mismatch prints as numbers. The text is appended
    // because several rows expect white and the colours alone would not tell which one failed.
    EXPECT_EQ((std::array<int, 3>{got.r, got.g, got.b}), (std::array<int, 3>{h.want.r, h.want.g, h.want.b})) << h.text;
  }
}

}  // namespace

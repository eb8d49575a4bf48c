// The treasure hunt window headless: the real controller and window over the message sink, the
// shipped layouts and texts, a small hunt table and item fixture, the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "base/log_errors.h"
#include "config/server/dmkj_table.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_bag_cell_render.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/explore/explore_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_msg.h"
#include "game/common/alert.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/other_data.h"
#include "runtime/time_service.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"

namespace {

// Item ids for the small item table. The first four get a config row in ExploreViewHost's
// constructor; kUnknown gets none, so a record that carries it takes the path for items without
// config.
constexpr int kKey = 29;
constexpr int kBox = 146;    // 寻宝礼盒
constexpr int kStone = 501;  // 战士石
constexpr int kSword = 610;  // equipment: level 80, then circle 3
constexpr int kUnknown = 999;

// An item of 0 leaves the awards list empty, as in Award(300, 0): a step that can be reached but
// has no icon or tip item. Otherwise the step holds one piece of the item.
DmkjCountAward Award(int need, int item) {
  DmkjCountAward a;
  a.needCount = need;
  if (item) a.awards.push_back({.id = item, .count = 1});
  return a;
}

// Library 1: five count awards; library 2: four. Profession p's prizes are 100 p + i.
DmkjTable HuntTable() {
  DmkjTable t;
  // Gold price first, the keys that pay for the draw last. The row's position is the draw kind
  // that OnClickDraw takes, so kind 2 costs 900 gold or ten keys.
  t.cost = {{100, 1, {kKey, 1}}, {900, 10, {kKey, 10}}, {4000, 50, {kKey, 50}}};
  auto lib = [](int base) {
    std::vector<std::vector<int32_t>> lists;
    // Each profession adds two lists, its items and then their effects, so profession p's items
    // are list 2p - 1 counted from 1: profession 2 reads list 3 and takes its effects from list 4.
    for (int p = 1; p <= 3; ++p) {
      std::vector<int32_t> items, effects;
      for (int i = 1; i <= 20; ++i) {
        // Prize 1 is the box in each list, so only prizes from 2 on tell professions and libraries
        // apart: 0 + 100 × 2 + 2 = 202 in library 1, 1202 in library 2.
        items.push_back(i == 1 ? kBox : base + 100 * p + i);
        // Only the first two prizes have an effect, which is why the board is expected to hold
        // exactly two effect nodes for its twenty cells.
        effects.push_back(i <= 2 ? 900 + i : 0);
      }
      lists.push_back(items);
      lists.push_back(effects);
    }
    return lists;
  };
  t.clientShow = {lib(0), lib(1000)};
  t.countAward = {{Award(10, kBox), Award(50, kStone), Award(100, kBox), Award(200, kBox), Award(300, 0)},
                  {Award(10, kBox), Award(20, kBox), Award(30, kBox), Award(40, kBox)}};
  return t;
}

MsgExploreItemRecord Rec(int item_id, int64_t series) {
  MsgExploreItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.series = series;
  return r;
}

// Shared host for the window tests. It puts up the stage and services that the controller works
// with, then drives the window through ViewManager, injected server messages and simulated taps.
// The helpers run a few frames after each change because the window redraws in a later flush, not
// at once.
class ExploreViewHost : public ItemWindowHost {
 protected:
  ExploreViewHost() {
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(kKey, "寻宝钥匙", 2), ItemRow(kBox, "寻宝礼盒", 3), ItemRow(kStone, "战士石", 2),
                               ItemRow(kSword, "龙纹战剑之王者归来", 4)})
      items[r.id] = r;
    // The sword alone gets use conditions, and their order matters: level 80 comes before circle
    // 3, and the record text is expected to show the later one.
    items[kSword].type = 1;
    items[kSword].conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 80}, {UseCondition::ucMinCircle, 3}};
    // The rows are moved into a const table here, so changes to them have to come before this
    // line.
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    // Profession 2 decides which prize lists the board shows and which shop rows pass the
    // profession check.
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    reminds_ = std::make_unique<RemindManager>();
    tips_ = std::make_unique<ItemTipService>();
    desc_ = std::make_unique<DescTipService>();
    // The hook is static and captures this fixture, so the destructor has to clear it; left set,
    // the next window to open or close would write to a destroyed object.
    XuiBaseView::open_close_sound_hook = [this] { ++sounds_; };
    // Created last, once the item table, role attributes, stage, reminders and tip services are in
    // place.
    ctrl_ = std::make_unique<ExploreCtrl>();
  }
  ~ExploreViewHost() override {
    // Teardown is the constructor's order reversed. The controller goes first, while the hook, the
    // services and the stage that its window may still use are alive.
    ctrl_.reset();
    XuiBaseView::open_close_sound_hook = nullptr;
    desc_.reset();
    tips_.reset();
    reminds_.reset();
    stage_.reset();
  }
  ExploreView& view() { return *ctrl_->view; }
  ExploreData& model() { return *ctrl_->data; }
  template <class T>
  void Inject(const T& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  // Opens as ViewManager does and lets the layouts load and the flushes run.
  void OpenHunt(std::optional<int> tab = std::nullopt, const ViewValue& param = ViewValue()) {
    // A failed ASSERT returns only from this helper, not from the calling test, so tests that
    // depend on the window check its state themselves.
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Explore, tab, param));
    // Loading is spread over frames, so the loop steps until the shown tab reports loaded. The cap
    // of 60 steps turns a layout that never loads into a failed check instead of a hang.
    for (int i = 0; i < 60 && !view().IsLoadedIndex(view().GetShowIndex()); ++i) Step(kFrameSeconds);
    RunFrames(3);
  }
  // Adds an unbound-by-default stack to the bag. The series identifies the stack, and
  // DeleteOneItem later takes that number, not the item id.
  void Bag(int item_id, int64_t num, int64_t series) {
    ItemRecord r;
    r.item_id = item_id;
    r.num = num;
    r.series = series;
    ItemData::Instance->AddOneItem(r);
    RunFrames(2);
  }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(view().GetWidget(std::string(name)));
    return l ? l->getString() : "<none>";
  }
  // Joins the text of the elements and drops their colours and styles; null gives an empty string.
  static std::string Plain(const RichText* r) {
    std::string out;
    if (r)
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // False covers a strip that is not built or was released, a missing toggle and a hidden one.
  bool ToggleShown(int tab) {
    Node* t = view().tab_strip() ? view().tab_strip()->GetToggleByIndex(tab).first : nullptr;
    return t && t->isVisible();
  }
  // Cells are built a few at a time through a step pool shared by the renders. This steps until
  // the pool is empty, at most 400 times, and has to run before cell contents are read.
  void BuildCells() {
    for (int i = 0; i < 400 && BaseRender::StepPoolCount() > 0; ++i) Step(kFrameSeconds);
  }
  // The index counts from 0 over the whole grid, not within a page. -1 means the cell is not built
  // yet, while 0 means a built cell with no item.
  int CellItem(int index) {
    auto* c = dynamic_cast<BaseCell*>(view().bag_grid()->GetCell(index));
    return c ? c->GetCellItem().item_id : -1;
  }

  // Members are initialised before the constructor body runs, so the hunt table is in place when
  // the controller is created. Being declared first, it is also destroyed after the other members.
  ScopedTable<TableGlobal<DmkjTable>, DmkjTable> table_{DmkjCfg, HuntTable()};
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<DescTipService> desc_;
  std::unique_ptr<ExploreCtrl> ctrl_;
  // Counts openings and closings together: one opening followed by one close gives 2.
  int sounds_ = 0;
};

// ---- opening

TEST_F(ExploreViewHost, EveryOpeningAsksForTheFrontPageAndEndsOnTheDrawTab) {
  OpenHunt(TabIndex::explore_store);
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_main) << "an asked-for warehouse still ends on the draw tab";
  EXPECT_EQ(sink().Sent<CSFirstPageDataReq>().size(), 1u);
  EXPECT_EQ(model().GetIsFirstLogin(), 0);
  EXPECT_EQ(sounds_, 1);
  EXPECT_EQ(view().tab_strip()->GetCurSelectIndex(), TabIndex::explore_main);
  ASSERT_NE(view().GetWidget("layout_money"), nullptr);
  EXPECT_FALSE(view().GetWidget("layout_money")->isVisible());
  for (int tab = 1; tab <= 4; ++tab) EXPECT_TRUE(ToggleShown(tab)) << tab;
  EXPECT_EQ(view().GetWidget(), view().tab_strip()->GetToggleByIndex(TabIndex::explore_store).first);

  view().Close();
  RunFrames(1);
  EXPECT_EQ(sounds_, 2) << "the close sound";
  // Closed: the window's item and attribute callbacks are gone, so neither the shown tab nor the
  // gold label waits for a flush (the controller's own flush of the points tab does).
  Bag(kStone, 1, 7001);
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 5);
  RunFrames(2);
  EXPECT_EQ(view().flush_param_t.count(TabIndex::explore_main), 0u);
  EXPECT_TRUE(view().flush_param_t.count(0) == 0 || view().flush_param_t.at(0).count("money") == 0);

  // Reopened before the release: the same window, the draw tab, another front-page ask.
  OpenHunt(TabIndex::explore_store);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_main);
  EXPECT_EQ(sink().Sent<CSFirstPageDataReq>().size(), 2u);
  // The 5 was set while the window was closed and its attribute callback gone, so the label can
  // only have picked it up on the reopening.
  EXPECT_EQ(Text("txt_gold"), "5");
}

TEST_F(ExploreViewHost, TheWarehouseIsReachedByTheStripOrTheStoreKeyAndAsksOnlyWhileOutOfDate) {
  OpenHunt();
  // A non-zero count, so that the 0 read below proves that reaching the warehouse clears it.
  model().SetRemindNum(1);
  ViewManager::Instance->FlushView(ViewName::Explore, 0, "flush_store");
  RunFrames(3);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_store);
  EXPECT_EQ(model().GetRemindNum(), 0);
  // Both the tab's build and its selection ask while the copy is out of date.
  EXPECT_EQ(sink().Sent<CSReturnWarehouseDataReq>().size(), 2u);
  SCWearHouseDataFrom data;
  // The server's answer brings the copy up to date. From here the tab can be left and entered
  // again with the request count staying at 2.
  data.storage_list = {Rec(kBox, 1)};
  Inject(data);
  TapNode(view().GetTabToggle(TabIndex::explore_main));
  RunFrames(2);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_main);
  TapNode(view().GetTabToggle(TabIndex::explore_store));
  RunFrames(2);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_store);
  EXPECT_EQ(sink().Sent<CSReturnWarehouseDataReq>().size(), 2u) << "up to date: no ask";
}

TEST_F(ExploreViewHost, AWishOnlyStripKeepsItsHiddenTabsUntilTheRelease) {
  // The true parameter asks for the wish-only strip. It is also the one case here where an opening
  // ends on a tab other than the draw tab.
  OpenHunt(TabIndex::explore_xuyuan, ViewValue(true));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_xuyuan);
  EXPECT_FALSE(ToggleShown(TabIndex::explore_main));
  EXPECT_FALSE(ToggleShown(TabIndex::explore_store));
  EXPECT_TRUE(ToggleShown(TabIndex::explore_change));
  EXPECT_TRUE(ToggleShown(TabIndex::explore_xuyuan));
  view().Close();
  OpenHunt();
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_main) << "a plain opening";
  EXPECT_FALSE(ToggleShown(TabIndex::explore_store)) << "the strip stays as built";
  view().Close();
  // Half a second past the release delay. Until then a closed window keeps its strip, hidden
  // toggles included, and only a release makes the next opening build a new one.
  Advance(XuiBaseView::kReleaseDelay + 0.5);
  EXPECT_EQ(view().tab_strip(), nullptr) << "released";
  EXPECT_EQ(view().view_param.AsString(), "");
  // A plain load, then a wish-only opening: the wish tab with all four toggles.
  OpenHunt();
  view().Close();
  // The strip was already built by a plain opening, so the parameter still picks the tab but hides
  // no toggles.
  OpenHunt(TabIndex::explore_main, ViewValue(true));
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_xuyuan);
  for (int tab = 1; tab <= 4; ++tab) EXPECT_TRUE(ToggleShown(tab)) << tab;
}

TEST_F(ExploreViewHost, TabDotsFollowTheirRemindersAlsoWhileClosed) {
  // Set before the first opening, so the dot has to be drawn from the stored state, with no later
  // change to trigger it.
  model().SetRemindNum(1);  // Explore_New: the warehouse
  OpenHunt();
  EXPECT_TRUE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_store)) << "drawn at the first load";
  EXPECT_FALSE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_main));
  Bag(kKey, 1, 7002);
  RemindManager::Instance->DoRemind(RemindName::Explore_Main);
  RunFrames(3);
  EXPECT_TRUE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_main));
  EXPECT_EQ(view().temp_remind().at(TabIndex::explore_main), 1);
  // No DoRemind is needed here: changing the model's count reaches the dot by itself within two
  // frames.
  model().SetRemindNum(0);
  RunFrames(2);
  EXPECT_FALSE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_store));
}

// ---- draws

TEST_F(ExploreViewHost, ADrawNeedsKeysOrGoldEnoughForItsKind) {
  // Keys are used first and gold covers the rest. For kind 2 a single draw is 900 / 10 = 90 gold;
  // five keys leave five draws, or 450, so 449 is refused and 450 is sent.
  struct Case {
    int kind, keys, gold;
    bool sent;
  } cases[] = {
      {1, 1, 0, true},     // one key pays a whole single draw
      {1, 0, 99, false},   // no key: the full price
      {1, 0, 100, true},
      {2, 5, 449, false},  // five keys pay half of 900 / 10 × 10
      {2, 5, 450, true},
      {3, 0, 3999, false},
  };
  OpenHunt();
  int64_t series = 8000;
  for (const Case& c : cases) {
    // Removes the keys of the case before, so each case starts with none. On the first pass, and
    // after a case without keys, no stack has this series and nothing is removed.
    ItemData::Instance->DeleteOneItem(series);
    if (c.keys) Bag(kKey, c.keys, ++series);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    // Drops hints left from earlier cases, so a hint found after the draw belongs to this draw.
    TakeHints();
    // The sink keeps the requests of earlier cases, so a new one is recognised by the growth of
    // this count.
    const size_t before = sink().Sent<CSXunbaoReq>().size();
    view().OnClickDraw(c.kind);
    const auto sent = sink().Sent<CSXunbaoReq>();
    EXPECT_EQ(sent.size(), before + (c.sent ? 1 : 0)) << c.kind << " " << c.keys << " " << c.gold;
    if (c.sent) {
      EXPECT_EQ(sent.back().type_index, c.kind);
      Inject(SCXunBaoResult{});  // the gate opens again
    } else {
      EXPECT_FALSE(TakeHints().empty()) << "the not-enough notice";
    }
  }
  // Two presses in one frame: one request.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 10000);
  const size_t before = sink().Sent<CSXunbaoReq>().size();
  // No frame runs between the two taps, so the second meets a gate that only a draw result opens
  // again.
  TapNode(view().GetWidget("btn_tanbao_1"));
  TapNode(view().GetWidget("btn_tanbao_1"));
  EXPECT_EQ(sink().Sent<CSXunbaoReq>().size(), before + 1);
}

TEST_F(ExploreViewHost, CostLabelsShowKeysOnlyWhenTheKindsKeysAreHeld) {
  Bag(kKey, 5, 7003);
  OpenHunt();
  auto icon = [&](const char* name) {
    auto* i = dynamic_cast<ImageView*>(view().GetWidget(std::string(name)));
    return i ? i->getTexturePath() : "";
  };
  EXPECT_EQ(Text("txt_need_gold_1"), "5/1");
  EXPECT_EQ(icon("item_yaoshi_1"), ResPath::GetExplore("item_yaoshi"));
  EXPECT_EQ(Text("txt_need_gold_2"), "900") << "five keys of ten: the gold price, though the draw test counts them";
  EXPECT_EQ(icon("item_yaoshi_2"), ResPath::GetFCommon("money_3"));
  // The held key count is the last element of the rich text, so its colour tells whether there are
  // enough: green with five keys, red with none.
  auto keys_color = [&] {
    const auto* r = dynamic_cast<RichText*>(view().GetWidget("rich_yongyou"));
    return r && !r->getElements().empty() ? r->getElements().back().color : Color3B{};
  };
  EXPECT_EQ(keys_color(), (Color3B{0x36, 0xff, 0x00}));
  ItemData::Instance->DeleteOneItem(7003);
  RunFrames(3);
  EXPECT_EQ(keys_color(), (Color3B{0xff, 0x00, 0x00}));
  EXPECT_EQ(Text("txt_need_gold_1"), "100") << "redrawn on the item change";
}

TEST_F(ExploreViewHost, TheDrawTabsLinksLeadToThePointsTabTheBossAndTheRules) {
  OpenHunt();
  TapNode(view().GetWidget("wenhao_xb"));
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "寻宝说明");
  EXPECT_FALSE(DescTipService::Instance->GetContent().empty());
  TapNode(view().GetWidget("img_xbjf"));
  RunFrames(2);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_change) << "through the strip";
  EXPECT_EQ(view().tab_strip()->GetCurSelectIndex(), TabIndex::explore_change);
}

TEST_F(ExploreViewHost, TheResultTipRunsItsCloseActionOnceWhenAClickBesideItClosesIt) {
  ExploreTip& tip = *ctrl_->explore_tip;
  int closes = 0;
  tip.SetData({{.item_id = kBox}}, [&closes] { ++closes; });
  tip.Open();
  // Waits for the list as well as the layout, so the tap below meets a tip that is complete.
  for (int i = 0; i < 30 && !(tip.IsLoaded() && tip.GetList()); ++i) Step(kFrameSeconds);
  RunFrames(2);
  ASSERT_TRUE(tip.IsOpen());
  Tap(4, 4);  // the layer around the tip
  RunFrames(2);
  EXPECT_FALSE(tip.IsOpen());
  EXPECT_EQ(closes, 1);
}

// ---- board and count awards

TEST_F(ExploreViewHost, TheBoardShowsTheProfessionsPrizesAndMakesItsEffectsOnce) {
  OpenHunt();
  // This reference is kept across the library change, so the later check reads the same cells
  // after they are filled again.
  const auto& cells = view().treasure_cell_list();
  ASSERT_EQ(cells.size(), 20u);
  EXPECT_EQ(cells[1]->GetCellItem().item_id, 202) << "profession 2: list 3";
  EXPECT_EQ(cells[1]->GetCellItem().is_bind, 0);
  ASSERT_EQ(view().effect_list().size(), 2u);
  // The raw pointer is kept only to compare identity: after the change of library the same node
  // has to be there, not a new one at the same place.
  Node* first = view().effect_list().at(1).get();
  ASSERT_NE(first, nullptr);
  Inject(SCXunBaoConfigInfo{.lib_index = 2});
  EXPECT_EQ(cells[1]->GetCellItem().item_id, 1202);
  EXPECT_EQ(view().effect_list().size(), 2u);
  EXPECT_EQ(view().effect_list().at(1).get(), first) << "kept across the library change";
}

TEST_F(ExploreViewHost, TheCountAwardBarFillsGapByGap) {
  // Gaps between neighbouring awards take equal shares of the bar, whatever their size. With needs
  // 10, 50 and 100 each gap is 50%: 30 is halfway through the first, giving 25, and 75 is 50 plus
  // half of the second, giving 75. A single need has no gap, so the bar stays at 0 even at 500.
  struct Case {
    std::vector<int> needs;
    int count;
    float percent;
  } cases[] = {{{10, 50, 100}, 0, 0},   {{10, 50, 100}, 10, 0},   {{10, 50, 100}, 30, 25},
               {{10, 50, 100}, 75, 75}, {{10, 50, 100}, 100, 100}, {{10}, 500, 0}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ExploreView::CountAwardPercent(c.needs, c.count), c.percent) << c.count;
}

TEST_F(ExploreViewHost, CountAwardsLightWhileReachedAndUnclaimedAndRelayForAnotherCount) {
  OpenHunt();
  ASSERT_EQ(view().awardAry().size(), 5u);
  SCXunbaoAwardInfo info;
  // 60 is past the first two needs, 10 and 50, and short of 100. The flags cover only two of the
  // five awards, and the missing ones count as unclaimed.
  info.info.xunbao_count = 60;
  info.info.flagAry = std::vector<int32_t>{1, 0};
  Inject(info);
  const auto& nodes = view().awardAry();
  EXPECT_EQ(nodes[0]->highlight(), nullptr) << "claimed";
  EXPECT_NE(nodes[1]->highlight(), nullptr) << "reached, unclaimed";
  EXPECT_EQ(nodes[2]->highlight(), nullptr) << "not reached";
  EXPECT_TRUE(nodes[0]->node_t_list["img_flag"]->isVisible());
  EXPECT_EQ(dynamic_cast<Label*>(nodes[2]->node_t_list["lab_num"].get())->getString(), "100");
  // Five awards make four gaps. The first is full and 60 lies (60 - 50) / (100 - 50) = 0.2 into
  // the second, so the bar stands at 1.2 / 4, or 30%.
  EXPECT_FLOAT_EQ(view().jd_progress()->GetTargetPercent(), 100.f * (1 + 0.2f) / 4);
  // A tap below the need opens the first award's tip; a reached one claims, claimed or not.
  TapNode(nodes[2]->node_t_list["img_bg"].get());
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), kBox);
  TapNode(nodes[0]->node_t_list["img_bg"].get());
  TapNode(nodes[1]->node_t_list["img_bg"].get());
  const auto claims = sink().Sent<CSGetExploreAward>();
  ASSERT_EQ(claims.size(), 2u);
  // Claim indexes count from 1, while the nodes in the list count from 0.
  EXPECT_EQ(claims[0].index, 1);
  EXPECT_EQ(claims[1].index, 2);
  // The last award has no items: no icon, no tip.
  const int opened = ItemTipService::Instance->GetOpenCount();
  TapNode(nodes[4]->node_t_list["img_bg"].get());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), opened);
  EXPECT_FALSE(nodes[4]->node_t_list["img_icon"]->isVisible());
  // Library 2 has four: the row is laid out again between the same ends.
  const float x0 = nodes[0]->GetView()->getPosition().x, x1 = nodes[4]->GetView()->getPosition().x;
  // The positions above are copied first because nodes refers to the live list, which has no fifth
  // entry once library 2 is shown.
  Inject(SCXunBaoConfigInfo{.lib_index = 2});
  ASSERT_EQ(view().awardAry().size(), 4u);
  EXPECT_FLOAT_EQ(view().awardAry()[0]->GetView()->getPosition().x, x0);
  EXPECT_FLOAT_EQ(view().awardAry()[3]->GetView()->getPosition().x, x1);
}

TEST_F(ExploreViewHost, ASingleCountAwardStandsAtTheStartWithAnEmptyBar) {
  DmkjTable t = HuntTable();
  t.countAward[0] = {Award(10, kBox)};
  // Laid over the fixture's table for this test. It has to be in place before the opening, which
  // builds the award row from it.
  ScopedTable<TableGlobal<DmkjTable>, DmkjTable> one{DmkjCfg, t};
  SCXunbaoAwardInfo info;
  info.info.xunbao_count = 30;
  // Arrives before the window exists, so the count has to be kept in the model and shown by the
  // first load.
  Inject(info);
  OpenHunt();
  ASSERT_EQ(view().awardAry().size(), 1u);
  EXPECT_FLOAT_EQ(view().awardAry()[0]->GetView()->getPosition().x, view().ph_list.at("ph_award").origin.x);
  // With one award there is no gap to fill, so the bar is empty although 30 is past the need of
  // 10. The highlight goes by the need alone and is lit.
  EXPECT_FLOAT_EQ(view().jd_progress()->GetTargetPercent(), 0);
  EXPECT_NE(view().awardAry()[0]->highlight(), nullptr);
}

// ---- records

TEST_F(ExploreViewHost, AWorldEntryTooWideSplitsIntoTwoLinesOfTheSameItem) {
  // 3 + 4 + 4 characters of 18 px fit 300 px.
  const auto one = ExploreView::WorldLines("逍遥子", kBox);
  ASSERT_EQ(one.size(), 1u);
  // The item's name is the last run of a parsed line, after the role's part and the wording
  // between them, so back() picks it out.
  EXPECT_EQ(RichTextUtil::Parse(one[0].text, kWhite3B).back().text, "寻宝礼盒");
  // 10 + 4 + 9: sixteen fit, so the sword's name breaks after its second character.
  const auto two = ExploreView::WorldLines("一二三四五六七八九十", kSword);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(RichTextUtil::Parse(two[0].text, kWhite3B).back().text, "龙纹");
  EXPECT_EQ(RichTextUtil::Parse(two[1].text, kWhite3B).back().text, "战剑之王者归来");
  // Both halves carry the item id, which lets a tap on either line open the right tip.
  EXPECT_EQ(two[0].item_id, kSword);
  EXPECT_EQ(two[1].item_id, kSword);
  // The sword's grade: the later condition wins.
  EXPECT_NE(two[0].text.find("3转 "), std::string::npos);
  EXPECT_EQ(two[0].text.find("80级"), std::string::npos);
}

TEST_F(ExploreViewHost, RecordLinesShowNamesAsTextAndLeaveOutItemsWithoutConfig) {
  // Three kinds of entry: a role name that contains markup, an item without config, and a name and
  // item too wide for one line.
  SCXunBaoSerRecord world;
  world.record_list = {{.item_id = kBox, .roleName = "{wordcolor;ff0000;<a>点我</a>}"},
                       {.item_id = kUnknown, .roleName = "某人"},
                       {.item_id = kSword, .roleName = "一二三四五六七八九十"}};
  SCXunBaoRecord mine;
  mine.record_list = {{.item_id = kUnknown}, {.item_id = kStone}};
  // Taken before the records are filled, so the missing item's log line shows up as growth.
  const size_t errors = logging::ErrorLineCount();
  OpenHunt();
  Inject(world);
  Inject(mine);
  EXPECT_GT(logging::ErrorLineCount(), errors);
  EXPECT_NE(logging::LastErrorLine().find("[ExploreView:FlushWorldRecord]no id:999"), std::string::npos);
  ListView* w = view().world_record_list();
  // The world list leaves out the entry without config, so three records become 2 + 0 + 2 lines.
  ASSERT_EQ(w->GetCount(), 4) << "two lines (the markup is wide), none, two lines";
  for (int k = 0; k < 2; ++k)
    for (const RichRun& run : RichTextUtil::Parse(w->GetDataList()[static_cast<size_t>(k)].AsObject<ExploreRecordLine>()->text, kWhite3B))
      EXPECT_EQ(run.kind, RichRun::Kind::Text) << "no link from a name";
  // GetItemAt counts rows from 1, while GetDataList above is indexed from 0, so line(1) is the
  // first entry of the data list.
  auto line = [&](int i) { return Plain(dynamic_cast<RichText*>(w->GetItemAt(i)->node_t_list["rich_record"].get())); };
  // The split falls inside the role's part: the item's whole name goes to the second line, so
  // nothing shows twice.
  EXPECT_EQ(line(1), "{wordcolor;ff0000;<a>点我</a>}寻宝获得") << "the name shows as written";
  EXPECT_EQ(line(2), "寻宝礼盒");
  ListView* m = view().myself_record_list();
  // Unlike the world list, the personal list keeps a place for the item without config, so the
  // count matches the number of records.
  ASSERT_EQ(m->GetCount(), 2);
  EXPECT_TRUE(m->GetDataList()[0].AsObject<ExploreRecordLine>()->text.empty()) << "no config: no text";
  // A tap on either half of the split entry opens the same item's tip.
  w->SelectIndex(4);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), kSword);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_NORMAL);
}

TEST_F(ExploreViewHost, ThousandsOfWorldRecordsMakeRowsOnlyForWhatShows) {
  OpenHunt();
  SCXunBaoSerRecord world;
  for (int k = 0; k < 5000; ++k) world.record_list.push_back({.item_id = kBox, .roleName = "路人" + std::to_string(k)});
  Inject(world);
  ListView* w = view().world_record_list();
  EXPECT_EQ(w->GetCount(), 5000);
  // The data list holds 5000 entries but fewer than 30 row renders exist, so the cost of a long
  // list follows its visible height and not its length.
  EXPECT_LT(w->GetRenderCount(), 30u);
}

// ---- warehouse

TEST_F(ExploreViewHost, AnEmptyWarehouseShowsEightPagesAndStillSendsTheTakeOut) {
  OpenHunt();
  ViewManager::Instance->FlushView(ViewName::Explore, 0, "flush_store");
  RunFrames(3);
  BuildCells();
  BaseGrid* grid = view().bag_grid();
  ASSERT_NE(grid, nullptr);
  // Eight pages of 65 cells make 520. The pages are there even with nothing stored.
  EXPECT_EQ(grid->GetCellCount(), 520);
  EXPECT_EQ(grid->GetPageCount(), 8);
  EXPECT_EQ(view().bag_radio()->GetCount(), 8);
  EXPECT_EQ(CellItem(0), 0);
  EXPECT_FALSE(view().GetWidget("btn_use_exp")->isVisible());
  TapNode(view().GetWidget("btn_extract"));
  TapNode(view().GetWidget("btn_recycle"));
  ASSERT_EQ(sink().Sent<CSMovetoBagReq>().size(), 1u);
  // The button's request carries series 0, where a double tap on a cell sends that item's own
  // series.
  EXPECT_EQ(sink().Sent<CSMovetoBagReq>()[0].series, 0);
  EXPECT_EQ(sink().Sent<CSDmkjQuickUseExpItem>().size(), 1u);
}

TEST_F(ExploreViewHost, SixtySixRecordsFillPageOneAndTheFirstSlotOfPageTwo) {
  SCWearHouseDataFrom data;
  // The stone is the 66th record. With 65 cells on a page it lands in cell 65 counted from 0, the
  // first slot of page two, and the differing item makes a shift by one visible.
  for (int k = 0; k < 66; ++k) data.storage_list.push_back(Rec(k == 65 ? kStone : kBox, 5000 + k));
  Inject(data);
  OpenHunt();
  ViewManager::Instance->FlushView(ViewName::Explore, 0, "flush_store");
  RunFrames(3);
  BuildCells();
  EXPECT_EQ(CellItem(64), kBox);
  EXPECT_EQ(CellItem(65), kStone);
  EXPECT_EQ(CellItem(66), 0);
  BaseGrid* grid = view().bag_grid();
  TapNode(view().GetWidget("toggle_radio2"));
  EXPECT_EQ(grid->GetCurPageIndex(), 2);
  grid->TurnPage(3);
  EXPECT_EQ(view().bag_radio()->GetSelectIndex(), 3) << "the grid's own turn moves the toggle";
  // A single tap opens the tip; a double tap takes the item out through the tip's rule.
  grid->ChangeToPage(2);
  // Cell 65 lies on page two, so the grid has to be turned there before the cell can be tapped.
  Node* slot = grid->GetCell(65)->GetView();
  TapNode(slot);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_XUNBAO_BAG);
  EXPECT_FALSE(ItemTipService::Instance->GetLastIsDoubleClick());
  // Lets the double-click window run out; otherwise the next tap would pair with the single tap
  // above.
  Advance(GridScrollEx::kDoubleClickGap + 0.1);
  TapNode(slot);
  TapNode(slot);
  EXPECT_TRUE(ItemTipService::Instance->GetLastIsDoubleClick());
  const auto out = sink().Sent<CSMovetoBagReq>();
  ASSERT_EQ(out.size(), 1u);
  // 5000 + 65: the request names the tapped record, not a cell or page position.
  EXPECT_EQ(out[0].series, 5065);
}

TEST_F(ExploreViewHost, AWarehouseCellDrawsARecordWithoutAChildStepOfItsOwn) {
  // The cell stands on the stage by itself, outside the window and its grid, so what it draws
  // comes from SetData alone.
  Node* parent = stage_->AddUi(Node::create(), 1);
  ExploreBagCellRender cell;
  cell.AddTo(parent);
  cell.SetData(Rec(kBox, 1));
  ASSERT_NE(cell.icon(), nullptr);
  EXPECT_TRUE(cell.icon()->isVisible());
  EXPECT_EQ(cell.GetSkinStyle().bg, ResPath::GetFCommon("item_bg2"));
  cell.SetSelect(true);
  EXPECT_EQ(cell.GetView()->getChildByName("select_effect"), nullptr);
  cell.ClearData();
  // Clearing keeps the icon node and only hides it, ready for the next record.
  EXPECT_FALSE(cell.icon()->isVisible());
}

// ---- points exchange tab

DmkjShopRow Goods(int id, int point, std::optional<int> tab = std::nullopt) {
  // The remaining fields keep their defaults, which set no limit: such a row is listed for any
  // profession, sex and server age the tests use.
  DmkjShopRow r;
  r.id = id;
  r.point = point;
  r.tabIndex = tab;
  return r;
}

// Adds the points shop to the window host: a server clock at a fixed time, a shop that can be
// swapped in the global table, and access to the rows as listed.
class ExploreShopHost : public ExploreViewHost {
 protected:
  ExploreShopHost() {
    other_ = std::make_unique<OtherData>();
    TimeService::Instance->SyncServerTime(1'700'000'000);
  }
  // Runs before the base destructor, so this data is gone before the controller is torn down.
  ~ExploreShopHost() override { other_.reset(); }
  void UseShop(std::vector<DmkjShopRow> rows) {
    // The global table is const, so changing the shop means publishing a whole new one. It starts
    // from HuntTable, which keeps the board, costs and awards filled for the other tabs.
    DmkjTable t = HuntTable();
    t.shop = std::move(rows);
    DmkjCfg = std::make_shared<const DmkjTable>(std::move(t));
  }
  // The server on day `day` of its age (the day it opened is day 1).
  void ServerAge(int day) {
    // Day 5 puts the opening four days and one minute back. The extra minute keeps the age clear
    // of the exact day boundary.
    other_->SetOpenServerTime(TimeService::Instance->GetServerTime() - (day - 1) * 86400.0 - 60);
  }
  void OpenShop() {
    OpenHunt();
    // Openings end on the draw tab, so the exchange tab is chosen afterwards and has its own
    // loading to wait for.
    view().ChangeToIndex(TabIndex::explore_change);
    for (int i = 0; i < 60 && !view().IsLoadedIndex(TabIndex::explore_change); ++i) Step(kFrameSeconds);
    RunFrames(6);
  }
  void Refill() {
    // Asks for the refill directly, so a changed table, score or server age is taken up at a known
    // moment.
    view().OnFlushShopListData();
    RunFrames(6);
  }
  // The listed rows' table positions, in list order.
  std::vector<int> Listed() {
    std::vector<int> out;
    if (view().shop_list())
      for (const ViewValue& v : view().shop_list()->GetDataList())
        if (const auto* e = v.AsObject<ExploreShopEntry>()) out.push_back(e->index);
    return out;
  }
  // List places count from 1 and are not table positions: after sorting, Row(1) can be table row
  // 2.
  ExploreListInfo* Row(int i) { return dynamic_cast<ExploreListInfo*>(view().shop_list()->GetItemAt(i)); }
  static bool Enabled(ExploreListInfo* row) {
    auto* b = row ? dynamic_cast<Button*>(row->Part("btn_exchange")) : nullptr;
    return b && b->isEnabled();
  }
  std::unique_ptr<OtherData> other_;
};

// Affordable by points (0 always, equal enough, one less not) and by the needed item held bound
// and unbound together; affordable rows first, each group in table order; the table positions
// go in the list's records.
TEST_F(ExploreShopHost, AffordableRowsComeFirstAndTheButtonsFollowPointsAndTheNeededItem) {
  DmkjShopRow needs = Goods(kStone, 0);
  // Costs no points but needs three keys, so only the held item decides whether this row is
  // affordable.
  needs.needItem = DmkjNeedItem{kKey, 3, 0, 0};
  UseShop({Goods(kBox, 100), Goods(kBox, 0), Goods(kStone, 50), needs});
  // Exactly the price of the third row, which tests that equal is enough.
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 50);
  Bag(kKey, 2, 1);
  OpenShop();
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 1, 4})) << "0 points and 50 of 50 first";
  ASSERT_TRUE(Row(1) && Row(4));
  EXPECT_TRUE(Enabled(Row(1)));
  EXPECT_TRUE(Enabled(Row(2)));
  EXPECT_FALSE(Enabled(Row(3)));
  EXPECT_FALSE(Enabled(Row(4))) << "two of three keys";
  EXPECT_NE(Plain(dynamic_cast<RichText*>(view().GetWidget(std::string("text_jifen")))).find("50"), std::string::npos);

  // One bound key more makes three; one point less disables the 50-point row.
  ItemRecord bound;
  bound.item_id = kKey;
  bound.num = 1;
  bound.series = 2;
  bound.is_bind = 1;
  ItemData::Instance->AddOneItem(bound);
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 49);
  Refill();
  // Three keys now pay for row 4, and 49 points no longer reach row 3's 50. Row 3 drops into the
  // second group, behind row 1 by table order.
  EXPECT_EQ(Listed(), (std::vector<int>{2, 4, 1, 3}));
  EXPECT_TRUE(Enabled(Row(2))) << "2 + 1 bound keys";
  EXPECT_FALSE(Enabled(Row(4)));
  // The needed item and its plus sign show only on the row that asks for one.
  EXPECT_TRUE(Row(2)->GetSlot(1)->GetView()->isVisible());
  EXPECT_TRUE(Row(2)->Part("img_add")->isVisible());
  EXPECT_FALSE(Row(1)->GetSlot(1)->GetView()->isVisible());
  EXPECT_FALSE(Row(1)->Part("img_add")->isVisible());
  // The slot shows the amount asked for, not the amount held.
  EXPECT_EQ(Row(2)->GetSlot(1)->GetCellItem().num, 3);
}

// A row is listed by its shop tab (none: both), profession, sex and first server day.
TEST_F(ExploreShopHost, RowsAreListedByTabProfessionSexAndServerAge) {
  DmkjShopRow other_job = Goods(kBox, 1);
  other_job.job = 1;
  DmkjShopRow own_job = Goods(kBox, 1);
  own_job.job = 2;
  DmkjShopRow other_sex = Goods(kBox, 1);
  other_sex.sex = 1;
  DmkjShopRow day5 = Goods(kBox, 1);
  day5.openServerDay = 5;
  UseShop({Goods(kBox, 1, 1), Goods(kBox, 1, 2), Goods(kBox, 1), other_job, own_job, other_sex, day5});
  role().SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  ServerAge(4);
  OpenShop();
  // Row 2 belongs to the other tab, row 4 asks for profession 1, row 6 for sex 1 and row 7 for day
  // 5. Rows 3 and 5 have no tab and stay listed in both.
  EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 5})) << "tab 1 on day 4";
  view().SelectShopTabCallback(TabIndex::Explore_shop2);
  RunFrames(4);
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 5}));
  ServerAge(5);
  Refill();
  EXPECT_EQ(Listed(), (std::vector<int>{2, 3, 5, 7})) << "from day 5";
  // Nothing listed: the points still show.
  UseShop({other_job});
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 7);
  Refill();
  EXPECT_TRUE(Listed().empty());
  EXPECT_NE(Plain(dynamic_cast<RichText*>(view().GetWidget(std::string("text_jifen")))).find("7"), std::string::npos);
}

// An exchange sends the row's table position with count 1, once for a double tap; a needed item
// whose bag copy is washed asks first: Cancel sends nothing, Confirm sends once. A fill leaves
// the hunt's new-item count alone.
TEST_F(ExploreShopHost, AnExchangeSendsCountOneAndAWashedNeededItemAsksFirst) {
  DmkjShopRow needs = Goods(kStone, 0);
  needs.needItem = DmkjNeedItem{kSword, 1, 0, 0};
  UseShop({Goods(kBox, 10), needs});
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 1000);
  model().SetRemindNum(0);
  OpenShop();
  EXPECT_EQ(model().GetRemindNum(), 0) << "the fill writes no new-item count";
  ASSERT_TRUE(Row(1));
  // Clears what opening the window sent, so the checks below see only the exchange.
  sink().ClearSent();
  TapNode(Row(1)->Part("btn_exchange"));
  TapNode(Row(1)->Part("btn_exchange"));
  RunFrames(1);
  auto sent = sink().Sent<CSIntegralExchangeBagReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index, 1);
  EXPECT_EQ(sent[0].count, 1);

  ItemRecord washed;
  washed.item_id = kSword;
  washed.num = 1;
  washed.series = 7;
  washed.smith_count = 1;
  // The high 32 bits hold 5 and the low 32 bits hold 10. Together with the count of 1 this makes
  // the bag copy count as washed.
  washed.smith_1 = (int64_t{5} << 32) | 10;
  ItemData::Instance->AddOneItem(washed);
  Advance(1, 0.1);  // the exchanges' short wait
  Refill();
  ExploreListInfo* row = nullptr;
  // Looks the row up by table position, since its place in the list depends on how the rows were
  // sorted.
  for (int i = 1; i <= 2; ++i)
    if (Row(i) && Row(i)->GetData().AsObject<ExploreShopEntry>()->index == 2) row = Row(i);
  ASSERT_TRUE(row);
  sink().ClearSent();
  row->OnClickExchange();
  RunFrames(3);
  ASSERT_TRUE(row->GetWashAlert() && row->GetWashAlert()->IsOpen()) << "the wash notice";
  EXPECT_TRUE(sink().Sent<CSIntegralExchangeBagReq>().empty());
  TapNode(row->GetWashAlert()->GetWidget("btn_alert_cancel"));
  RunFrames(3);
  EXPECT_TRUE(sink().Sent<CSIntegralExchangeBagReq>().empty()) << "Cancel sends nothing";
  // Asking again after Cancel has to bring the notice back, so a refusal is not remembered.
  row->OnClickExchange();
  RunFrames(3);
  ASSERT_TRUE(row->GetWashAlert()->IsOpen());
  TapNode(row->GetWashAlert()->GetWidget("btn_alert_ok"));
  RunFrames(3);
  sent = sink().Sent<CSIntegralExchangeBagReq>();
  // The sent list was last cleared before the first click, so one request here covers both the
  // cancelled and the confirmed attempt.
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].index, 2);
  EXPECT_EQ(sent[0].count, 1);
}

}  // namespace

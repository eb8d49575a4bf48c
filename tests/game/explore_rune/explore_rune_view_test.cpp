// The rune hunt window and its result tip headless: the real controller, model, window and tip
// over the message sink, the shipped layouts and texts, a small rune table and item fixture, the
// manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/rune_table.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore_rune/explore_rune_ctrl.h"
#include "game/explore_rune/explore_rune_tip.h"
#include "game/explore_rune/explore_rune_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
#include "protocol/explore_rune_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "support/scoped_table.h"

namespace {

// The key id comes from the model's own constant, so the cost rows, the item table and the bag
// records built here agree with what the model counts as a key.
constexpr int kKey = ExploreRuneData::RuneKeyId;
constexpr int kRune = 703;   // 符文
constexpr int kSword = 610;  // equipment: level 80, then circle 3
constexpr int kBox = 146;

// One target row: the draws it asks for and a single award of two pieces. The tests compare only
// the award's item id, so the count is free.
RuneTimesAward Row(int times, int item) {
  RuneTimesAward r;
  r.times = times;
  r.awards.push_back({.id = item, .count = 2});
  return r;
}

// Draw kinds at 200 gold or one key, 100 gold or ten keys (a key worth 100 / 10), 8000 or 50.
// Targets at 10, 50 and 100 draws. Profession p's prizes are 100 p + i, effects on cells 1 and 2.
RuneTable RuneWindowTable() {
  RuneTable t;
  // Each row is gold, draws, then key id and key count. The row's position is the draw kind, so
  // kind 2 is the 100 gold or ten keys row.
  t.cost = {{200, 1, {kKey, 1}}, {100, 10, {kKey, 10}}, {8000, 50, {kKey, 50}}};
  // The position also counts here: row n is claimed with nIndex n, and bit n - 1 of reward_flag
  // marks it as taken.
  t.timesAwardCfg = {Row(10, kBox), Row(50, kRune), Row(100, kSword)};
  t.openWeekList = {1, 2, 4, 5, 6};
  // Builds one library as six lists, an item list followed by its effect list for each profession.
  // Profession p's items therefore sit at list 2p - 1 counted from 1: profession 2 reads list 3.
  auto lib = [](int base) {
    std::vector<std::vector<int32_t>> lists;
    for (int p = 1; p <= 3; ++p) {
      std::vector<int32_t> items, effects;
      for (int i = 1; i <= 11; ++i) {
        items.push_back(base + 100 * p + i);
        // A zero stands for no effect, so cells 3 to 11 get none and the window should hold
        // exactly two effect nodes.
        effects.push_back(i <= 2 ? 900 + i : 0);
      }
      lists.push_back(items);
      lists.push_back(effects);
    }
    return lists;
  };
  // The second library is offset by 1000, so the same cell tells the libraries apart: profession
  // 2's first prize is 201 in library 1 and 1201 in library 2. There is no third one.
  t.clientShow = {lib(0), lib(1000)};
  return t;
}

// A warehouse or result record of one piece. The series is what identifies it when it is taken
// out, since many records share an item id.
MsgExploreItemRecord Rec(int item_id, int64_t series) {
  MsgExploreItemRecord r;
  r.item_id = item_id;
  r.num = 1;
  r.series = series;
  return r;
}

// Owns the services the window reaches through static instances, and the controller on top of
// them. Tests feed server messages or role attributes in, run frames, then read the widgets or the
// requests collected by the sink.
class ExploreRuneViewHost : public ItemWindowHost {
 protected:
  ExploreRuneViewHost() {
    ItemRowTable items;
    for (ItemConfigRecord r : {ItemRow(kKey, "鸿运符", 4), ItemRow(kRune, "破军符文", 3), ItemRow(kBox, "寻宝礼盒", 3),
                               ItemRow(kSword, "龙纹战剑之王者归来", 4)})
      items[r.id] = r;
    // Both conditions are set in this order on purpose: the world record line is expected to show
    // the circle condition, which comes second, and not the level.
    items[kSword].type = 1;
    items[kSword].conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 80}, {UseCondition::ucMinCircle, 3}};
    StdItems = std::make_shared<const ItemRowTable>(std::move(items));
    role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    // Profession 2 decides which prize list the window shows, see the 201 and 1201 checks.
    role().SetAttr(OBJ_ATTR::ACTOR_PROF, 2);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    reminds_ = std::make_unique<RemindManager>();
    tips_ = std::make_unique<ItemTipService>();
    // The hook is static and captures this fixture, so it must be cleared before the fixture is
    // gone. It counts opening and closing alike.
    XuiBaseView::open_close_sound_hook = [this] { ++sounds_; };
    ctrl_ = std::make_unique<ExploreRuneCtrl>();
  }
  ~ExploreRuneViewHost() override {
    // The controller goes first, while the tip service, the reminders and the stage it was built
    // on still exist. The hook is cleared only after that, so a sound raised during teardown still
    // finds its counter.
    ctrl_.reset();
    XuiBaseView::open_close_sound_hook = nullptr;
    tips_.reset();
    reminds_.reset();
    stage_.reset();
  }
  ExploreRuneView& view() { return *ctrl_->view; }
  ExploreRuneData& model() { return *ctrl_->data; }
  // Delivers a server message and runs two frames, so a redraw it queued has happened before the
  // caller looks at the widgets.
  template <class T>
  void Inject(const T& msg) {
    sink().Inject(msg);
    RunFrames(2);
  }
  // Opens as ViewManager does and lets the layouts load and the flushes run.
  void OpenRune(std::optional<int> tab = std::nullopt) {
    // A failed ASSERT in a helper leaves only the helper, not the test that called it, which is
    // why tests check the open state or the widgets again.
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::ExploreRune, tab));
    // Steps frame by frame until the shown tab's layout is loaded, at most 60 times. Running out
    // is not reported here; the caller's checks then fail.
    for (int i = 0; i < 60 && !view().IsLoadedIndex(view().GetShowIndex()); ++i) Step(kFrameSeconds);
    RunFrames(3);
  }
  void ShowTab(int tab) {
    // Goes through the real tab toggle, so the window's own tab change handling runs.
    TapNode(view().GetTabToggle(tab));
    for (int i = 0; i < 60 && !view().IsLoadedIndex(tab); ++i) Step(kFrameSeconds);
    RunFrames(3);
  }
  void Keys(int64_t num) {
    // Removing the old stack first makes this set the number of keys and not add to it. Keys(0)
    // just leaves none.
    ItemData::Instance->DeleteOneItem(7001);
    if (num > 0) {
      ItemRecord r;
      r.item_id = kKey;
      r.num = num;
      // The fixed series lets the next call find and remove this same stack.
      r.series = 7001;
      ItemData::Instance->AddOneItem(r);
    }
    RunFrames(2);
  }
  // Sends the draw total and the taken rows together. For example 0b011 means rows 1 and 2 are
  // taken and row 3 is next.
  void Reward(int total, uint32_t flags) {
    SCRuneRewardInfo info;
    info.total_times = total;
    info.reward_flag = flags;
    Inject(info);
  }
  std::string Text(const char* name) {
    auto* l = dynamic_cast<Label*>(view().GetWidget(std::string(name)));
    // A missing widget, or one of another type, gives a readable mismatch instead of a crash.
    // Picture does the same.
    return l ? l->getString() : "<none>";
  }
  std::string Picture(const char* name) {
    auto* i = dynamic_cast<ImageView*>(view().GetWidget(std::string(name)));
    return i ? i->getTexturePath() : "<none>";
  }
  bool Shown(const char* name) {
    Node* n = view().GetWidget(std::string(name));
    // A missing widget and a hidden one both read as false.
    return n && n->isVisible();
  }
  // Joins the text of the elements and drops their colours. Null gives an empty string, so the
  // result of a dynamic_cast can be passed straight in.
  static std::string Plain(const RichText* r) {
    std::string out;
    if (r)
      for (const RichElement& e : r->getElements()) out += e.text;
    return out;
  }
  // Grid cells are built a few at a time from a shared pool. This runs frames until the pool is
  // empty, bounded at 400, so that cells can be read or tapped.
  void BuildCells() {
    for (int i = 0; i < 400 && BaseRender::StepPoolCount() > 0; ++i) Step(kFrameSeconds);
  }

  // As a member it is installed before the constructor body creates the controller, and as the
  // first one declared here it is removed after the members below it.
  ScopedTable<TableGlobal<RuneTable>, RuneTable> table_{RuneCfg, RuneWindowTable()};
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<ExploreRuneCtrl> ctrl_;
  int sounds_ = 0;
};

// ---- opening and tabs

TEST_F(ExploreRuneViewHost, EachOpeningAsksForTheWarehouseAndEachDrawTabShowForLibraryAndRecords) {
  OpenRune();
  ASSERT_TRUE(view().IsOpen());
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_rune_xunbao);
  EXPECT_EQ(sounds_, 1);
  EXPECT_EQ(sink().Sent<CSRuneStoreDataReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneLibIndexReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneAllRecordReq>().size(), 1u);
  ASSERT_NE(view().tab_strip(), nullptr);
  EXPECT_EQ(view().tab_strip()->GetCurSelectIndex(), TabIndex::explore_rune_xunbao);

  // To the warehouse and back: the draw tab asks again, the warehouse tab asks nothing itself.
  ShowTab(TabIndex::explore_rune_xunbao_bag);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_rune_xunbao_bag);
  // Still one: only the first showing of the draw tab has asked so far.
  EXPECT_EQ(sink().Sent<CSRuneLibIndexReq>().size(), 1u);
  ShowTab(TabIndex::explore_rune_xunbao);
  EXPECT_EQ(sink().Sent<CSRuneLibIndexReq>().size(), 2u);
  EXPECT_EQ(sink().Sent<CSRuneAllRecordReq>().size(), 2u);

  // Closed on the warehouse tab and reopened within the release delay: the draw tab, mirrored on
  // the strip, and the warehouse asked for again.
  ShowTab(TabIndex::explore_rune_xunbao_bag);
  view().Close();
  RunFrames(1);
  EXPECT_EQ(sounds_, 2) << "the close sound";
  // Half the delay keeps the window from being released, so this reopening reuses the loaded tabs
  // and must reset the shown tab itself.
  Advance(XuiBaseView::kReleaseDelay / 2);
  // The warehouse tab is requested, yet the checks below expect the draw tab: an opening does not
  // honour the tab it is given.
  OpenRune(TabIndex::explore_rune_xunbao_bag);
  EXPECT_NE(view().tab_strip(), nullptr) << "not released";
  EXPECT_EQ(view().GetShowIndex(), TabIndex::explore_rune_xunbao);
  EXPECT_EQ(view().tab_strip()->GetCurSelectIndex(), TabIndex::explore_rune_xunbao);
  EXPECT_EQ(sink().Sent<CSRuneStoreDataReq>().size(), 2u);
  // Three draw tab showings: the first opening, the return from the warehouse and this reopening.
  // The warehouse requests count openings only, hence two.
  EXPECT_EQ(sink().Sent<CSRuneLibIndexReq>().size(), 3u);
}

TEST_F(ExploreRuneViewHost, GoldPointsAndBagChangesRedrawTheOpenWindowOnly) {
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 1234);
  role().SetAttr(OBJ_ATTR::ACTOR_AUTH_SCORE, 56);
  OpenRune();
  EXPECT_EQ(Text("txt_gold"), "1234");
  EXPECT_EQ(Text("txt_integrate"), "56");
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 99);
  RunFrames(2);
  EXPECT_EQ(Text("txt_gold"), "99");
  Keys(1);
  EXPECT_EQ(Text("txt_rune_need_gold_1"), "1/1") << "a bag change redraws the draw tab";
  view().Close();
  RunFrames(1);
  Keys(0);
  EXPECT_EQ(view().flush_param_t.count(TabIndex::explore_rune_xunbao), 0u) << "closed: no bag subscription";
}

TEST_F(ExploreRuneViewHost, TabDotsFollowTheTwoReminders) {
  // The warehouse arrives before the window exists, so its dot must come from the current reminder
  // value on opening. The draw tab's dot below has to follow a change while the window is open.
  Inject(SCRuneStoreData{.storage_list = {Rec(kRune, 1)}});
  OpenRune();
  EXPECT_TRUE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_rune_xunbao_bag)) << "the warehouse holds a rune";
  EXPECT_FALSE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_rune_xunbao));
  // 30 draws pass row 1's threshold of 10 and no row is taken.
  Reward(30, 0);
  EXPECT_TRUE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_rune_xunbao)) << "row 1 claimable";
  // The list names series, not item ids: 1 is the series of the rune stored above.
  Inject(SCRuneMoveToBag{.item_list = {1}});
  EXPECT_FALSE(view().tab_strip()->GetRemindByIndex(TabIndex::explore_rune_xunbao_bag));
}

// ---- draws

TEST_F(ExploreRuneViewHost, ADrawNeedsKeysOrGoldEnoughForItsKind) {
  // One attempt: the draw kind, the keys and gold held, and whether the request goes out. Keys and
  // gold are set afresh for each, so the cases do not build on one another.
  struct Case {
    int kind, keys, gold;
    bool sent;
  } cases[] = {
      {1, 1, 0, true},    // a key pays a whole single draw
      {1, 0, 0, false},
      {1, 0, 199, false},
      {2, 5, 50, true},   // 50 + 5 × 100 / 10 = 100
      {2, 4, 50, false},  // 90
      {3, 0, 7999, false},
  };
  OpenRune();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.keys) + " " + std::to_string(c.gold));
    Keys(c.keys);
    role().SetAttr(OBJ_ATTR::ACTOR_GOLD, c.gold);
    // Drops notices left from before, so that the check after a refused draw sees only the one
    // this click raised.
    TakeHints();
    // The sink keeps the requests of earlier cases, so each case compares with the counts taken
    // just before its click.
    const size_t draws = sink().Sent<CSRuneXunbaoReq>().size(), stores = sink().Sent<CSRuneStoreDataReq>().size();
    view().OnClickDraw(c.kind);
    const auto sent = sink().Sent<CSRuneXunbaoReq>();
    ASSERT_EQ(sent.size(), draws + (c.sent ? 1 : 0));
    EXPECT_EQ(sink().Sent<CSRuneStoreDataReq>().size(), stores + (c.sent ? 1 : 0)) << "the warehouse asked after a draw";
    if (c.sent) {
      EXPECT_EQ(sent.back().type_index, c.kind);
      Inject(SCRuneXunBaoResult{});  // the gate opens again
    } else {
      EXPECT_FALSE(TakeHints().empty()) << "the not-enough notice";
    }
  }
  // Two presses in one frame: one draw and one warehouse ask.
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 10000);
  const size_t draws = sink().Sent<CSRuneXunbaoReq>().size(), stores = sink().Sent<CSRuneStoreDataReq>().size();
  TapNode(view().GetWidget("btn_rune_tanbao_1"));
  TapNode(view().GetWidget("btn_rune_tanbao_1"));
  EXPECT_EQ(sink().Sent<CSRuneXunbaoReq>().size(), draws + 1);
  EXPECT_EQ(sink().Sent<CSRuneStoreDataReq>().size(), stores + 1);
}

TEST_F(ExploreRuneViewHost, ADrawKindWithoutItsCostRowSendsNothingAndKeepsItsLabel) {
  RuneTable t = RuneWindowTable();
  // Kinds 1 and 2 keep their rows and kind 3 has none. The 100000 gold below would cover its usual
  // 8000, so only the missing row can hold the draw back.
  t.cost.resize(2);
  // Replaces the fixture's table for this test only, and has to be in place before the window
  // opens and fills its labels.
  ScopedTable<TableGlobal<RuneTable>, RuneTable> two{RuneCfg, t};
  role().SetAttr(OBJ_ATTR::ACTOR_GOLD, 100000);
  OpenRune();
  const std::string layout_text = Text("txt_rune_need_gold_3");
  view().OnClickDraw(3);
  EXPECT_TRUE(sink().Sent<CSRuneXunbaoReq>().empty());
  EXPECT_EQ(Text("txt_rune_need_gold_3"), layout_text);
  EXPECT_EQ(Text("txt_rune_need_gold_2"), "100");
}

TEST_F(ExploreRuneViewHost, CostLabelsShowKeysOnlyWhenTheKindsKeysAreHeld) {
  // Ten keys exactly meet kind 2's need, while kind 3 needs 50 and so shows its gold price.
  Keys(10);
  OpenRune();
  EXPECT_EQ(Text("txt_rune_need_gold_2"), "10/10");
  EXPECT_EQ(Picture("item_rune_yaoshi_2"), ResPath::GetExplore("item_yaoshi"));
  EXPECT_EQ(Text("txt_rune_need_gold_3"), "8000");
  EXPECT_EQ(Picture("item_rune_yaoshi_3"), ResPath::GetFCommon("money_3"));
  Keys(9);
  // One key short and the label falls back to the full gold price, although a draw would still
  // accept the nine keys as part payment. Kind 1 shows the number held, not capped at its need:
  // 9/1.
  EXPECT_EQ(Text("txt_rune_need_gold_2"), "100");
  EXPECT_EQ(Picture("item_rune_yaoshi_2"), ResPath::GetFCommon("money_3"));
  EXPECT_EQ(Text("txt_rune_need_gold_1"), "9/1");
}

// ---- prizes, records, target

TEST_F(ExploreRuneViewHost, ThePrizeShowIsTheProfessionsAndKeepsItsEffectsAcrossLibraries) {
  OpenRune();
  const auto& cells = view().prize_cells();
  ASSERT_EQ(cells.size(), 11u);
  // No library index has been received yet, so this is library 1.
  EXPECT_EQ(cells[0]->GetCellItem().item_id, 201) << "profession 2: list 3";
  EXPECT_EQ(cells[10]->GetCellItem().item_id, 211);
  ASSERT_EQ(view().effect_list().size(), 2u);
  // The node's address is kept to prove reuse: library 2 has the same effects on the same cells,
  // so the playing effect must not be rebuilt when the library changes.
  Node* first = view().effect_list().at(1).get();
  Inject(SCRuneLibIndex{.lib_index = 2});
  EXPECT_EQ(cells[0]->GetCellItem().item_id, 1201);
  ASSERT_EQ(view().effect_list().size(), 2u);
  EXPECT_EQ(view().effect_list().at(1).get(), first);
  Inject(SCRuneLibIndex{.lib_index = 3});
  EXPECT_EQ(cells[0]->GetCellItem().item_id, 0) << "no library 3: empty cells";
}

TEST_F(ExploreRuneViewHost, WorldEntriesSplitAt300PxAndNamesStayText) {
  const auto one = ExploreRuneView::WorldLines("逍遥子", kRune);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(RichTextUtil::Parse(one[0].text, kWhite3B).back().text, "破军符文");
  // 10 + 4 + 9 characters of 18 px: sixteen fit, so the sword's name breaks after two.
  const auto two = ExploreRuneView::WorldLines("一二三四五六七八九十", kSword);
  // Sixteen characters take 16 × 18 = 288 px and a seventeenth would make 306, over the limit.
  // After 10 + 4 characters, two of the name's nine remain on the first line and seven move to the
  // second.
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(RichTextUtil::Parse(two[0].text, kWhite3B).back().text, "龙纹");
  EXPECT_EQ(RichTextUtil::Parse(two[1].text, kWhite3B).back().text, "战剑之王者归来");
  EXPECT_NE(two[0].text.find("3转 "), std::string::npos) << "the later condition wins";

  // Item 999 is not in the item table. The world list leaves such an entry out, while the personal
  // list keeps a blank row for it.
  SCRuneAllRecord records;
  records.record_ser_list = {{.item_id = kRune, .roleName = "{wordcolor;ff0000;<a>点我</a>}"},
                             {.item_id = 999, .roleName = "某人"},
                             {.item_id = kSword, .roleName = "一二三四五六七八九十"}};
  records.record_per_list = {{.item_id = 999}, {.item_id = kRune}};
  OpenRune();
  Inject(records);
  ListView* w = view().world_record_list();
  ASSERT_EQ(w->GetCount(), 4) << "two lines (the markup is wide), none, two lines";
  // The first two lines belong to the name that carries markup. Each run must be plain text, or a
  // player's name could put a working link into the list.
  for (int k = 0; k < 2; ++k)
    for (const RichRun& run : RichTextUtil::Parse(w->GetDataList()[static_cast<size_t>(k)].AsObject<ExploreRecordLine>()->text, kWhite3B))
      EXPECT_EQ(run.kind, RichRun::Kind::Text) << "no link from a name";
  ListView* m = view().my_record_list();
  ASSERT_EQ(m->GetCount(), 2);
  EXPECT_TRUE(m->GetDataList()[0].AsObject<ExploreRecordLine>()->text.empty()) << "no config: a blank row";
  // GetItemAt counts from 1 and GetDataList from 0, so this is the row after the blank one.
  EXPECT_EQ(Plain(dynamic_cast<RichText*>(m->GetItemAt(2)->node_t_list["rich_record"].get())), "寻符获得破军符文");
  // Either line of the split entry opens the sword's tip.
  for (int line : {3, 4}) {
    w->SelectIndex(line);
    EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), kSword);
    EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_NORMAL);
  }
}

TEST_F(ExploreRuneViewHost, TheTargetCellGlowsWhileClaimableAndClaimsItsRow) {
  OpenRune();
  Node* panel = view().GetWidget("layout_rune_target");
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(view().target_effect(), nullptr);
  // The flags choose the row and the total decides the glow. At 30 draws row 1 (10) glows; once it
  // is taken, row 2 (50) shows unlit. With the three rows taken, the last one stays with the
  // received stamp.
  struct Case {
    int total;
    uint32_t flags;
    int item;
    bool glow, stamp;
    const char* count;
  } cases[] = {
      {30, 0b000, kBox, true, false, "累计寻符10次可领取"},
      {30, 0b001, kRune, false, false, "累计寻符50次可领取"},
      {200, 0b111, kSword, false, true, "累计寻符100次可领取"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    Reward(c.total, c.flags);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(view().target_cell()->GetCellItem().item_id, c.item);
    EXPECT_EQ(view().target_effect()->isVisible(), c.glow);
    EXPECT_EQ(Shown("img_receive"), c.stamp);
    EXPECT_EQ(Plain(dynamic_cast<RichText*>(view().GetWidget("rich_rune_finish_times"))), c.count);
    EXPECT_EQ(Text("txt_rune_total_times"), "已寻符：" + std::to_string(c.total) + "次");
  }
  // Claimable: the claim of its row; otherwise the shown award's tip.
  Reward(60, 0b001);
  const int tips = ItemTipService::Instance->GetOpenCount();
  view().OnClickTarget();
  ASSERT_EQ(sink().Sent<CSRuneRewardReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneRewardReq>()[0].nIndex, 2);
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips);
  // Now row 3 is shown and needs 100, so the same click opens the tip of its award, the sword, and
  // sends no further claim.
  Reward(60, 0b011);
  view().OnClickTarget();
  EXPECT_EQ(sink().Sent<CSRuneRewardReq>().size(), 1u);
  EXPECT_EQ(ItemTipService::Instance->GetLastItem()["item_id"].AsInt(), kSword);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_NORMAL);
}

TEST_F(ExploreRuneViewHost, WithoutTargetRowsThePanelStaysHiddenAndTheCellClaimsNothing) {
  RuneTable t = RuneWindowTable();
  t.timesAwardCfg.clear();
  ScopedTable<TableGlobal<RuneTable>, RuneTable> none{RuneCfg, t};
  // The reward info is sent once before the opening and once after it, as either could show the
  // panel. Both totals exceed the thresholds of the usual table.
  Reward(500, 0);
  OpenRune();
  Reward(600, 0);
  EXPECT_FALSE(Shown("layout_rune_target"));
  const int tips = ItemTipService::Instance->GetOpenCount();
  view().OnClickTarget();
  EXPECT_TRUE(sink().Sent<CSRuneRewardReq>().empty());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), tips);
}

// ---- warehouse

TEST_F(ExploreRuneViewHost, TheWarehouseTabShowsTheWarehouseAndTakesOutByExtractOrTheTip) {
  SCRuneStoreData store;
  // 65 runes fill slots 0 to 64, a full page, and the sword lands on slot 65, the first of page 2.
  // Its series is 5000 + 65 = 5065.
  for (int k = 0; k < 66; ++k) store.storage_list.push_back(Rec(k == 65 ? kSword : kRune, 5000 + k));
  Inject(store);
  OpenRune();
  ShowTab(TabIndex::explore_rune_xunbao_bag);
  BuildCells();
  BaseGrid* grid = view().bag_grid();
  ASSERT_NE(grid, nullptr);
  // Eight pages of 65 slots make 520.
  EXPECT_EQ(grid->GetCellCount(), 520);
  EXPECT_EQ(grid->GetPageCount(), 8);
  EXPECT_EQ(view().bag_radio()->GetCount(), 8);
  EXPECT_FALSE(Shown("btn_use_exp"));
  EXPECT_FALSE(Shown("btn_recycle"));
  // Gives -1 when there is no such cell, so an expected 0 means a cell that exists and is empty.
  auto slot = [&](int i) {
    auto* c = dynamic_cast<BaseCell*>(grid->GetCell(i));
    return c ? c->GetCellItem().item_id : -1;
  };
  EXPECT_EQ(slot(64), kRune);
  EXPECT_EQ(slot(65), kSword);
  EXPECT_EQ(slot(66), 0);
  // Slots 65 and 70, tapped below, are on the second page, so it has to be turned to first.
  TapNode(view().GetWidget("toggle_radio2"));
  EXPECT_EQ(grid->GetCurPageIndex(), 2);

  // A tap opens the warehouse tip; a double tap takes that one item out; an empty slot nothing.
  Node* cell = grid->GetCell(65)->GetView();
  TapNode(cell);
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_RUNE_XUNBAO_BAG);
  EXPECT_FALSE(ItemTipService::Instance->GetLastIsDoubleClick());
  // Waits out the double tap gap, or the single tap above would pair with the next one.
  Advance(GridScrollEx::kDoubleClickGap + 0.1);
  TapNode(cell);
  TapNode(cell);
  ASSERT_EQ(sink().Sent<CSRuneMovetoBagReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSRuneMovetoBagReq>()[0].series, 5065);
  const int opened = ItemTipService::Instance->GetOpenCount();
  Advance(GridScrollEx::kDoubleClickGap + 0.1);
  // Slot 70 is on the page already shown, but beyond the 66 stored records.
  TapNode(grid->GetCell(70)->GetView());
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), opened);

  TapNode(view().GetWidget("btn_extract"));
  ASSERT_EQ(sink().Sent<CSRuneMovetoBagReq>().size(), 2u);
  // Extract sends series 0, which names no single record, unlike the 5065 of the double tap.
  EXPECT_EQ(sink().Sent<CSRuneMovetoBagReq>()[1].series, 0);
  // The answer empties the grid.
  SCRuneMoveToBag moved;
  // The answer lists records by series, so the 66 are named one by one.
  for (const MsgExploreItemRecord& r : store.storage_list) moved.item_list.push_back(r.series);
  Inject(moved);
  EXPECT_EQ(slot(0), 0);
}

// ---- result tip

TEST_F(ExploreRuneViewHost, TheResultTipShowsUpToThreeItemsAndScrollsTheRest) {
  ExploreRuneTip& tip = *ctrl_->tip;
  // The list is 150 px wide per item up to three: one item gives 150, while five give 450 and not
  // 750.
  struct Case {
    int items;
    float width;
  } cases[] = {{1, 150}, {5, 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    SCRuneXunBaoResult result;
    for (int k = 0; k < c.items; ++k) result.treasures.push_back(Rec(kRune, 100 + k));
    Inject(result);
    // The first result has to wait for the tip's layout and its list. For the second the tip is
    // still open, so its list is expected to be refilled in place.
    for (int i = 0; i < 30 && !(tip.IsLoaded() && tip.GetList()); ++i) Step(kFrameSeconds);
    RunFrames(2);
    ASSERT_TRUE(tip.IsOpen());
    ASSERT_NE(tip.GetList(), nullptr);
    EXPECT_EQ(tip.GetList()->GetCount(), c.items) << "a second result replaces the list";
    EXPECT_FLOAT_EQ(tip.GetList()->GetView()->getContentSize().width, c.width);
  }
  TapNode(tip.GetWidget("btn_ok"));
  RunFrames(2);
  EXPECT_FALSE(tip.IsOpen());
}

}  // namespace

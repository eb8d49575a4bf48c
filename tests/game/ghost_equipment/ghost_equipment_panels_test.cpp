// The ghost equipment's beast-soul recycle window, its exchange shop and the recovery window on
// the headless stage: the real controller makes them, the shipped layouts, items and texts build
// them, small market, recycle and decompose tables of our own stand behind them, and the requests
// go to the message sink.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/ghost_equip_tables.h"
#include "config/server/server_tables.h"
#include "config/tables/item_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/ui_layout_modules.h"
#include "game/common_npc_panel/npc_panel_parts.h"
#include "game/equipment/decompose_types.h"
#include "game/equipment/equipment_enums.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "game/ghost_equipment/ghost_equipment_recovery.h"
#include "game/ghost_equipment/ghost_equipment_recycle.h"
#include "game/other/other_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "protocol/ghost_equipment_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "support/sink_net.h"
#include "support/test_paths.h"
#include "support/text_tables_host.h"
#include "support/ui_test_host.h"

namespace {

// Shipped ghost pieces: 6000 + 100 g + 10 p + q; beast-soul pieces of recycle level lv: 6500 +
// 10 lv + p (types 68 + p).
constexpr int Piece(int group, int pos, int quality) { return 6000 + 100 * group + 10 * pos + quality; }
// The ones digit is the position, so Beast(3, 1) is 6531, a level 3 piece of type 69; positions
// above 7 have no type in the table below.
constexpr int Beast(int level, int pos) { return 6500 + 10 * level + pos; }

// The market: row 1 limited to 3, row 2 unlimited, row 3 limited to 1 without goods. Recycling a
// level-lv piece of any type gives 1000 lv money and 10 lv points.
std::shared_ptr<const MonsterSoulSysTable> SoulTable() {
  MonsterSoulSysTable t;
  auto goods = [](int id, int count) { return ConsumeList{ConsumeEntry{0, id, count, {}}}; };
  // The last two fields are the price in points and the purchase limit, where 0 means no limit:
  // the shop test reports 9 bought of row 2 and its button stays enabled.
  t.ItemMarket = {MonsterSoulMarketRow{1, goods(5220, 5), 100, 3}, MonsterSoulMarketRow{2, goods(5221, 2), 300, 0},
                  MonsterSoulMarketRow{3, {}, 50, 1}};
  // Amounts grow with the level so that a total shows which levels were counted: one piece of
  // level 1 and two of level 3 give 1000 + 2 x 3000 = 7000 money and 10 + 2 x 30 = 70 points.
  for (int lv = 1; lv <= 8; ++lv)
    for (int type = 68; type <= 75; ++type)
      t.MonSoulEquipRe[lv][type] = MonsterSoulRecycleRow{{ConsumeEntry{3, 0, 1000 * lv, {}}}, 10 * lv};
  return std::make_shared<const MonsterSoulSysTable>(std::move(t));
}

// Group 1 prices qualities 0 .. 3 (10 q), so its quality 4 has no entry; group 2 prices 0 .. 5
// (11 q).
std::shared_ptr<const DecomposeItemTable> DecomposeTable() {
  auto t = std::make_shared<DecomposeItemTable>();
  // Entries are appended from quality 0 up, so the place in the list is the quality. The two
  // groups have different factors so that a sum tells them apart: one quality 2 piece of each
  // gives 20 + 22 = 42.
  for (int q = 0; q <= 3; ++q) t->GodDemonEquipDecomposeCfg[1].push_back(GodDemonDecomposeEntry{10 * q});
  for (int q = 0; q <= 5; ++q) t->GodDemonEquipDecomposeCfg[2].push_back(GodDemonDecomposeEntry{11 * q});
  return t;
}

// Shared fixture of the three windows. A test fills the bag with SetBag or injects a server
// message, opens a window, calls its click handlers directly and reads the resulting requests back
// from the sink. The windows belong to the controller, so a view reference stays usable after the
// window is closed and released.
class GhostPanels : public UiTestHost {
 protected:
  // The controller is made last, once the item tables, role, bag, replacement tables and reminders
  // are in place. Tests therefore start with a connected sink, a level 100 role and an empty bag
  // of 40 cells, more than the largest bag used here.
  GhostPanels() : registry_(std::string(test_paths::AssetsDir())) {
    RegisterUiLayoutModules(registry_);
    RegisterItemTables(registry_);
    RegisterServerTables(registry_);
    // A constructor cannot use the fatal ASSERT macros, so a table that fails to load is reported
    // by its module name and construction goes on.
    for (std::string_view m : {table_path::kStdItems, table_path::kStdItems2, table_path::kStdItems3,
                               table_path::kAwardItemIdDef})
      EXPECT_TRUE(registry_.Require(std::string(m))) << m;
    config_ = std::make_unique<ConfigManager>();
    net_.Connect();
    Step(0);
    role_ = std::make_unique<RoleData>();
    role_->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
    role_->SetAttr(OBJ_ATTR::ACTOR_PROF, 1);
    role_->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
    bag_ = std::make_unique<BagCtrl>();
    MonsterSoulSysConfig = SoulTable();
    // The decompose table is a global that may already hold a value, so it is kept here and put
    // back by the destructor; the soul table is simply cleared there.
    saved_decompose_ = DecomposeItemConfig;
    DecomposeItemConfig = DecomposeTable();
    reminds_ = std::make_unique<RemindManager>();
    other_ = std::make_unique<OtherCtrl>();
    ctrl_ = std::make_unique<GhostEquipmentCtrl>();
  }
  // The owners are reset by hand because members are destroyed only after this body, which would
  // be after the global tables below have been cleared. The order is the reverse of construction,
  // so the controller goes before the bag and role it was made over.
  ~GhostPanels() override {
    ctrl_.reset();
    other_.reset();
    reminds_.reset();
    bag_.reset();
    role_.reset();
    config_.reset();
    DecomposeItemConfig = saved_decompose_;
    MonsterSoulSysConfig.reset();
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
  MessageSink& sink() { return net_.sink(); }
  ItemData& items() { return *ItemData::Instance; }
  // The steps pass no time, so pending window work can run without bringing a delayed release any
  // closer.
  void Frames() {
    for (int k = 0; k < 3; ++k) Step(0);
  }
  // The bag's whole list, (item, quality) each, series 900 + position, delivered.
  void SetBag(const std::vector<std::pair<int, int>>& pieces) {
    std::vector<ItemRecord> list;
    for (auto [id, quality] : pieces) {
      ItemRecord r;
      r.item_id = id;
      r.num = 1;
      // The size is read before the push, so the first piece gets 900. Tests name the expected
      // series by a piece's place in the list they passed, and each call starts again at 900.
      r.series = 900 + static_cast<int64_t>(list.size());
      r.index = static_cast<int>(list.size());
      r.quality = quality;
      list.push_back(r);
    }
    items().SetDataList(list);
    Frames();
  }
  template <class View>
  void OpenView(const char* name, View& view) {
    // A failed ASSERT leaves only this helper, not the calling test, which runs on to its own
    // checks.
    ASSERT_TRUE(ViewManager::Instance->Open(name));
    // Being open is not enough: the widgets of the shown index must be loaded before a test looks
    // them up.
    ASSERT_TRUE(RunUntil([&] { return view.IsOpen() && view.IsLoadedIndex(view.GetShowIndex()); }, 5));
    Frames();
  }
  template <class View>
  void Release(View& view) {
    // Closing alone keeps the loaded window for kReleaseDelay; the clock is moved just past it so
    // that the release really happens and the next opening loads afresh.
    view.Close();
    Advance(XuiBaseView::kReleaseDelay + 0.1);
    Frames();
  }
  static std::string Plain(Node* node) {
    // Joins the text of all elements and drops their styling. A null node or one that is not rich
    // text gives an empty string.
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  static Node* Child(BaseRender* r, const char* name) {
    // A missing row or widget gives null, which Enabled, Plain and the casts in the callers
    // accept, so lookups can be nested without a check at each level.
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  static bool Enabled(Node* n) {
    auto* b = dynamic_cast<Button*>(n);
    // False for a disabled button, and also for a null node or one that is no button.
    return b && b->isEnabled();
  }
  std::vector<CSBeastSoulActReq> Asked(int ntype) {
    // Copies the requests of one kind in the order they were sent, counted from the last ClearSent
    // or, without one, from the start of the test.
    std::vector<CSBeastSoulActReq> out;
    for (const CSBeastSoulActReq& m : sink().Sent<CSBeastSoulActReq>())
      if (m.ntype == ntype) out.push_back(m);
    return out;
  }
  void ExchangeInfo(std::vector<MsgBeastSoulBuyInfo> bought, int points) {
    // The message goes through the sink, so it takes the same way to the controller as one from
    // the server. Each entry of the list is a market row's index and the number bought.
    SCBeastSoulExchangeInfo m;
    m.tBuyInfos = std::move(bought);
    m.nExechangeCount = points;
    sink().Inject(m);
    Frames();
  }

  // Members are built in this order before the constructor's body runs, so the text tables stand
  // before the registry and outlive everything declared after them.
  TextTablesHost texts_;
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  SinkNet net_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<BagCtrl> bag_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<OtherCtrl> other_;
  std::unique_ptr<GhostEquipmentCtrl> ctrl_;
  std::shared_ptr<const DecomposeItemTable> saved_decompose_;
};

// ---------------------------------------------------------------------------------- recycle window

class BeastSoulRecycle : public GhostPanels {
 protected:
  GhostEquipmentRecycle& view() { return *ctrl_->GetRecycleView(); }
  void Open() { OpenView(ViewName::GhostEquipmentRecycle, view()); }
  // List items count from 1 and the window has one row per level, so the level is also the item's
  // position.
  BaseRender* Level(int level) { return view().GetCycleList()->GetItemAt(level); }
  std::string Title(int level) {
    auto* b = dynamic_cast<Button*>(Child(Level(level), "btn_cycle"));
    // The question mark stands for a missing button and cannot be mistaken for a real title.
    return b ? b->getTitleText() : "?";
  }
};

TEST_F(BeastSoulRecycle, TheLevelsTheTotalsAndTheRequests) {
  // Bag entries are (item, quality) pairs. The totals are strings because they are compared with
  // the text the window shows.
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> bag;
    std::string points, money;
    std::vector<int> enabled;  // the levels whose buttons are enabled
    bool all;
  };
  // Both bags hold an ordinary ghost piece, which must count in neither the totals nor the
  // buttons. In the second bag the series are 900 for level 1, 901 and 902 for level 3, and 903
  // for the ghost piece.
  const std::vector<Case> cases = {
      {"no beast-soul piece", {{Piece(1, 0, 2), 2}}, "0", "0", {}, false},
      {"one of level 1, two of level 3", {{Beast(1, 0), 1}, {Beast(3, 0), 1}, {Beast(3, 1), 1}, {Piece(1, 0, 2), 2}}, "70",
       "7000", {1, 3}, true},
  };
  // The window is opened once, before the bags are set, so each case also checks that an open
  // window follows a bag change.
  Open();
  ASSERT_TRUE(view().IsWatchingBag());
  for (const Case& c : cases) {
    SetBag(c.bag);
    ASSERT_EQ(view().GetCycleList()->GetCount(), 8) << c.name;
    // All eight levels are tested, so a button enabled by mistake on a level without pieces fails
    // too.
    for (int lv = 1; lv <= 8; ++lv) {
      const bool on = std::find(c.enabled.begin(), c.enabled.end(), lv) != c.enabled.end();
      EXPECT_EQ(Enabled(Child(Level(lv), "btn_cycle")), on) << c.name << " level " << lv;
    }
    EXPECT_EQ(Enabled(view().GetWidget("btn_recycle_all")), c.all) << c.name;
    EXPECT_EQ(Plain(view().GetWidget("rich_cycle_title")), c.points) << c.name;
    EXPECT_EQ(Plain(view().GetWidget("rich_cycle_all_exp")), c.money) << c.name;
  }
  // The arguments are the level and its number of pieces, left from the second case.
  EXPECT_EQ(Title(3), Language::Instance->Format("FeiShengInfo", "Recycle1", 3, 2));
  // Level 3's button: its count and its series.
  sink().ClearSent();
  dynamic_cast<GhostEquipmentCycleRender*>(Level(3))->OnClickRecycle();
  ASSERT_EQ(Asked(MonsterSoulOpEnum::ExchangePoint).size(), 1u);
  // For this request the index field carries the number of pieces, not the level: level 3 sends 2.
  EXPECT_EQ(Asked(1)[0].index, 2);
  EXPECT_EQ(Asked(1)[0].series, (std::vector<int64_t>{901, 902}));
  // Recycle all: every level's series, counted by what it sends (not level 1's count).
  sink().ClearSent();
  view().OnClickRecycleAll();
  ASSERT_EQ(Asked(1).size(), 1u);
  // The ghost piece's 903 is left out, and the count is 1 + 2 = 3.
  EXPECT_EQ(Asked(1)[0].series, (std::vector<int64_t>{900, 901, 902}));
  EXPECT_EQ(Asked(1)[0].index, 3);
  // A disabled level sends nothing.
  sink().ClearSent();
  // The handler is called directly, past the disabled button, so it is the handler itself that
  // must refuse a level without pieces.
  dynamic_cast<GhostEquipmentCycleRender*>(Level(2))->OnClickRecycle();
  EXPECT_TRUE(Asked(1).empty());
}

TEST_F(BeastSoulRecycle, ItsLinkOpensTheShopAndTheReleaseEndsTheBagWatch) {
  Open();
  Node* link = view().GetWidget("rich_open_exchange");
  ASSERT_TRUE(link);
  Node* text = nullptr;
  // The link is a separate child node of the rich text widget, so it is found by name and its own
  // text is read, not the parent's.
  for (const auto& child : link->getChildren())
    if (child->getName() == "link_exchange") text = child.get();
  ASSERT_TRUE(text) << "the exchange link";
  EXPECT_EQ(Plain(text), Language::Instance->Text("NpcDialog", "Exchange"));
  Release(view());
  EXPECT_FALSE(view().IsWatchingBag());
}

// ---------------------------------------------------------------------------------- exchange shop

class BeastSoulShop : public GhostPanels {
 protected:
  GhostEquipmentExChange& view() { return *ctrl_->GetExChangeView(); }
  void Open() { OpenView(ViewName::GhostEquipmentExChange, view()); }
  BaseRender* Row(int i) { return view().GetExchangeList()->GetItemAt(i); }
  std::string Left(int i) {
    auto* l = dynamic_cast<Label*>(Child(Row(i), "lbl_left_count"));
    // An unlimited row has an empty label, so a missing label must answer something other than an
    // empty string.
    return l ? l->getString() : "?";
  }
  float PriceY(int i) {
    Node* n = Child(Row(i), "layout_new_price");
    return n ? n->getPositionY() : -1;
  }
};

TEST_F(BeastSoulShop, TheRowsBeforeAndAfterTheState) {
  Open();
  ASSERT_EQ(view().GetExchangeList()->GetCount(), 3);
  // Opening the window asks for the state by itself, once.
  EXPECT_EQ(Asked(MonsterSoulOpEnum::MarketInfoReq).size(), 1u);
  // Before the first state: nothing bought, no points written.
  EXPECT_EQ(Left(1), Language::Instance->Format("FeiShengInfo", "LeftFashionCount2", 3));
  EXPECT_TRUE(Enabled(Child(Row(1), "btn_time_limit_buy")));
  EXPECT_EQ(Plain(view().GetWidget("rich_has_count")), "");
  struct Case {
    int row;
    std::string left;
    bool enabled;
    float price_y;
  };
  // Row 1 has used up its limit of 3. Row 2 has 9 bought but no limit. Row 3 is not in the message
  // and so counts as 0 bought, leaving 1.
  ExchangeInfo({{1, 3}, {2, 9}}, 250);
  // A row without a limit shows no count text, and its price sits at 45 in place of 31.
  const std::vector<Case> cases = {
      {1, Language::Instance->Format("FeiShengInfo", "LeftFashionCount1", 0), false, 31},
      {2, "", true, 45},
      {3, Language::Instance->Format("FeiShengInfo", "LeftFashionCount2", 1), true, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Left(c.row), c.left) << c.row;
    EXPECT_EQ(Enabled(Child(Row(c.row), "btn_time_limit_buy")), c.enabled) << c.row;
    EXPECT_FLOAT_EQ(PriceY(c.row), c.price_y) << c.row;
  }
  EXPECT_EQ(Plain(view().GetWidget("rich_has_count")), "250");
  // Row 2 costs 300 while only 250 points are held, yet its button was enabled above: the button
  // follows the limit, not the points.
  EXPECT_EQ(Plain(Child(Row(2), "rich_need_point")), "300");
  // The goods' name; the row without goods shows an empty cell and still buys by its index.
  auto* name = dynamic_cast<Label*>(Child(Row(1), "lbl_item_name"));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->getString(), ItemData::Config(5220)->name);
  auto* shop_row = dynamic_cast<GhostEquipmentExChangeRender*>(Row(3));
  EXPECT_FALSE(shop_row->GetCell()->HasData());
  sink().ClearSent();
  shop_row->OnClickBuy();
  // Row 1 is sold out and its button disabled, but the handler called directly still sends; the
  // two requests are then expected in click order, 3 before 1.
  dynamic_cast<GhostEquipmentExChangeRender*>(Row(1))->OnClickBuy();
  const auto buys = Asked(MonsterSoulOpEnum::BuyMarketItem);
  ASSERT_EQ(buys.size(), 2u) << "the shop tests no points or limit";
  EXPECT_EQ(buys[0].index, 3);
  EXPECT_EQ(buys[1].index, 1);
}

TEST_F(BeastSoulShop, TheStateIsAskedOncePerLoad) {
  Open();
  // Closed and reopened with no time passing, the window is still loaded and must not ask again.
  // Only after a real release does the next opening bring the count from 1 to 2.
  view().Close();
  Frames();
  Open();
  EXPECT_EQ(Asked(MonsterSoulOpEnum::MarketInfoReq).size(), 1u) << "reopened before its release";
  Release(view());
  Open();
  EXPECT_EQ(Asked(MonsterSoulOpEnum::MarketInfoReq).size(), 2u);
}

// ---------------------------------------------------------------------------------- recovery window

class Recovery : public GhostPanels {
 protected:
  GhostEquipmentRecoveryView& view() { return *ctrl_->GetRecoveryView(); }
  void Open(int index = 1) {
    // This window opens through the controller, which takes an index along, so OpenView with its
    // bare name does not serve here.
    ctrl_->OpenRecovery(index);
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Frames();
  }
  std::vector<int> Qualities() {
    std::vector<int> out;
    // A row's index field is the quality it stands for, not its place in the list.
    for (const RecoveryRow& r : view().GetRows()) out.push_back(r.index);
    return out;
  }
  const RecoveryRow* RowOf(int quality) {
    // The pointer leads into the view's own rows, so it is fetched again for each check and not
    // held across a bag change. It is null for a quality without a row.
    for (const RecoveryRow& r : view().GetRows())
      if (r.index == quality) return &r;
    return nullptr;
  }
  // The qualities of the records of each decompose request, and whether all carry dec_type 3.
  std::vector<std::vector<int>> Requests(bool* marked = nullptr) {
    std::vector<std::vector<int>> out;
    // Starts true and falls at the first record of another kind. It stays true when nothing was
    // sent, so it says something only together with the returned lists.
    if (marked) *marked = true;
    for (const CSEquipDecompose& m : sink().Sent<CSEquipDecompose>()) {
      std::vector<int> q;
      for (const MsgDecomposeRecord& r : m.tDecomposeList) {
        q.push_back(r.quality);
        if (marked && r.dec_type != DECOMPOSE_TYPE::DecomposeGhostEquip) *marked = false;
      }
      out.push_back(q);
    }
    return out;
  }
};

TEST_F(Recovery, NothingToRecoverShowsTheTextAndOnlyHints) {
  // A lone piece for an empty position is the better one to wear, so it is not offered for
  // recovery and the window has no rows.
  SetBag({{Piece(1, 0, 3), 3}});
  Open(4);
  EXPECT_EQ(view().GetIndex(), 4);
  EXPECT_EQ(view().tabCount(), 0);
  EXPECT_FALSE(view().GetList()->GetView()->isVisible());
  auto* none = dynamic_cast<Label*>(view().GetWidget("lbl_not_can_dele"));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->isVisible());
  EXPECT_EQ(none->getString(), Language::Instance->Text("GhostEquipment", "NotCanDeleEquip"));
  EXPECT_EQ(Plain(view().GetWidget("rich_title")), Language::Instance->Text("GhostEquipment", "TitleName"));
  sink().ClearSent();
  view().OnClickRecovery();
  EXPECT_TRUE(sink().Sent<CSEquipDecompose>().empty());
  // Fatal, because back() on an empty history would be undefined.
  ASSERT_FALSE(SystemHint::Instance->GetHistory().empty());
  EXPECT_EQ(SystemHint::Instance->GetHistory().back().second, Language::Instance->Text("GhostEquipment", "SysTips"));
}

TEST_F(Recovery, TheRowsTheirTicksAndTheRequests) {
  // Quality 2: group 1's and group 2's weapon below a better one (10 x 2 + 11 x 2); quality 4:
  // group 1's clothes below an orange one, group 1 pricing no quality 4.
  SetBag({{Piece(1, 0, 2), 2}, {Piece(1, 0, 3), 3}, {Piece(2, 0, 2), 2}, {Piece(2, 0, 3), 3}, {Piece(1, 1, 4), 4},
          {Piece(1, 1, 5), 5}});
  Open();
  ASSERT_EQ(Qualities(), (std::vector<int>{2, 4}));
  // The last number in the markup is the row's yield: 42 for the two quality 2 pieces, and 0 for
  // quality 4, which has no price.
  EXPECT_NE(RowOf(2)->attr.find("{wordcolor;27EE18;42}"), std::string::npos) << RowOf(2)->attr;
  EXPECT_NE(RowOf(4)->attr.find("{wordcolor;FF4800;0}"), std::string::npos) << RowOf(4)->attr;
  EXPECT_TRUE(RowOf(2)->is_select_box);
  EXPECT_FALSE(RowOf(4)->is_select_box) << "quality 4 starts unticked";
  EXPECT_FALSE(view().GetList()->GetItemAt(2) && Child(view().GetList()->GetItemAt(2), "img_hook")->isVisible());
  // One request, for quality 2, with marked copies (the bag's records carry no kind).
  sink().ClearSent();
  view().OnClickRecovery();
  bool marked = false;
  // The inner lists are separate requests: both groups' quality 2 pieces travel in one, and a
  // second ticked quality below adds a request of its own.
  EXPECT_EQ(Requests(&marked), (std::vector<std::vector<int>>{{2, 2}}));
  EXPECT_TRUE(marked);
  // Ticked, the unpriced quality is sent too.
  dynamic_cast<RecoveryInfoRender*>(view().GetList()->GetItemAt(2))->OnClickCheck();
  EXPECT_TRUE(RowOf(4)->is_select_box);
  sink().ClearSent();
  view().OnClickRecovery();
  EXPECT_EQ(Requests(), (std::vector<std::vector<int>>{{2, 2}, {4}}));
  // Quality 2 unticked keeps its tick across a bag change; quality 4 is unticked again.
  dynamic_cast<RecoveryInfoRender*>(view().GetList()->GetItemAt(1))->OnClickCheck();
  // Group 2's pieces are gone, so quality 2 yields only 10 x 2 = 20. Of the two equal quality 5
  // pieces one is kept as the better and the other becomes recoverable, which adds the third row.
  SetBag({{Piece(1, 0, 2), 2}, {Piece(1, 0, 3), 3}, {Piece(1, 1, 4), 4}, {Piece(1, 1, 5), 5}, {Piece(1, 2, 5), 5},
          {Piece(1, 2, 5), 5}});
  ASSERT_EQ(Qualities(), (std::vector<int>{2, 4, 5}));
  EXPECT_FALSE(RowOf(2)->is_select_box);
  EXPECT_FALSE(RowOf(4)->is_select_box);
  EXPECT_FALSE(RowOf(5)->is_select_box);
  EXPECT_EQ(RowOf(2)->attr.find("{wordcolor;27EE18;20}") != std::string::npos, true) << RowOf(2)->attr;
  sink().ClearSent();
  view().OnClickRecovery();
  EXPECT_TRUE(sink().Sent<CSEquipDecompose>().empty()) << "every row unticked";
  // Quality 5 ticked, then a bag change: unticked again.
  dynamic_cast<RecoveryInfoRender*>(view().GetList()->GetItemAt(3))->OnClickCheck();
  EXPECT_TRUE(RowOf(5)->is_select_box);
  // Only the notice is sent and no record changes, yet it is enough to rebuild the rows and drop
  // the tick of quality 5.
  items().NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, Piece(1, 2, 5));
  Frames();
  EXPECT_FALSE(RowOf(5)->is_select_box);
}

}  // namespace

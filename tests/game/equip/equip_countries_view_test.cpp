// The refinement window's awakening and demonizing tabs and the demonizing suit tip on the
// headless stage: the real controller makes the window and the tip, the shipped layouts build
// them, the three-countries stand-in's flags and worn pieces are set by the tests, the levels
// come through the controller's handlers and the requests go to a message sink.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../equipment/equipment_host.h"
#include "config/server/equip_growth_tables.h"
#include "config/server/equip_refine_tables.h"
#include "config/tables/funopen_table.h"
#include "game/circles/circles_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/equip/equip_mohua_tip.h"
#include "game/equip/equip_sys_country_rows.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/equip/equip_sys_view.h"
#include "game/three_countries/three_countries_ctrl.h"
#include "game/three_countries/three_countries_data.h"
#include "protocol/equip_set_msg.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equip_sys_msg.h"
#include "runtime/models/other_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "support/sink_net.h"

namespace {

using Tab = EquipSysView::Tab;
constexpr int kAwakenStone = 3561, kAwakenEssence = 3565;  // awakening materials
constexpr int kMoHuaStone = 188, kMoHuaOther = 189;         // demonizing materials
constexpr int kDefaultFour = 2214;                          // country 1's default name of slot 4

// Both countries' pieces share this numbering: slot 2 is item 23002 for country 1 and for country
// 3 alike, so a test can work out an expected item from its slot.
int Piece(int slot) { return 23000 + slot; }

ConsumeList Cost(std::initializer_list<std::pair<int, int>> items) {
  ConsumeList out;
  for (auto [id, count] : items) out.push_back({0, id, count, std::nullopt});
  return out;
}

// Countries 1 and 3, slots 1 to 3 (country 3: slot 1): level 1 costs five stones, level 2 five
// stones and two essences, level 3 one stone; the bonus of level 1 has one entry, the others two.
std::shared_ptr<const TCEquipAwakenTable> AwakenTable() {
  auto t = std::make_shared<TCEquipAwakenTable>();
  // One list per country, country 1 first. Its three positions are the limit that the "beyond its
  // 3 positions" log line refers to.
  t->equipPos = {{1, 2, 3}, {1}, {1}, {1}};
  const std::vector<ConsumeList> levels = {Cost({{kAwakenStone, 5}}), Cost({{kAwakenStone, 5}, {kAwakenEssence, 2}}),
                                           Cost({{kAwakenStone, 1}})};
  // The outer list goes by slot and the inner one by level, so the three slots cost the same. The
  // first row is the price of going from level 0 to 1, which is why a piece at level 1 is checked
  // against the second row.
  const RefineCostTable costs = {levels, levels, levels};
  t->country_costs = {costs, costs, costs, costs};
  // The missing second name and value are what make the attribute list one row long at level 1's
  // bonus and two rows long from level 2 on.
  AwakenBonus one{5, "基础", std::nullopt, std::nullopt};
  AwakenBonus both{6, "基础", 3, "强化"};
  const AwakenBonusTable bonus = {{one, both, both}, {one, both, both}, {one, both, both}};
  t->country_effects = {bonus, bonus, bonus, bonus};
  return t;
}

// Country 1, slots 1 to 8 and 11, 12: five levels, each costing one stone (slot 3: one other
// material); slot 4 has level 1 only, its top. Suit rows of country 1: QunXiong at levels 1, 2
// (two attribute texts) and 3, ShenBing at level 1.
std::shared_ptr<const DemonizeEquipTable> DemonizeTable() {
  auto t = std::make_shared<DemonizeEquipTable>();
  // Slots 9 and 10 are left out on purpose of the table: slot 9 serves as a place without a suit
  // in the logging test, and position 10 as one outside both suits in the tip test.
  for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
    for (int lv = 1; lv <= (s == 4 ? 1 : 5); ++lv) {
      const int key = PackCountrySlotLevel(1, s, lv);
      // The row of a level holds the price of reaching it. Slot 3 asks for a different material,
      // so a bag with only the usual stones cannot raise it, however low its level is; the tests
      // of the best piece depend on this.
      t->posAttr.AppendUnsorted(key) = {key, {{9, 100 * lv, std::nullopt}}, Cost({{s == 3 ? kMoHuaOther : kMoHuaStone, 1}})};
    }
  t->posAttr.Seal();
  t->qunxiongPos = {1, 2, 3, 4};
  t->shenbingPos = {11, 12};
  // The fields are country, suit level, name, attribute names and their two values. The row of
  // country 2 must stay out of country 1's tip, which is expected to count three rows and not
  // four.
  t->normalSuit = {{1, 1, "一阶", {"生命"}, 100, 0}, {1, 2, "二阶", {"生命", "攻击"}, 200, 20}, {1, 3, "三阶", {"生命"}, 300, 0},
                   {2, 1, "吴国", {"生命"}, 1, 0}};
  t->shenbingSuit = {{1, 1, "神兵", {"攻击"}, 50, 0}};
  return t;
}

// Reads a label's string or joins the text of a rich text's elements. Null, or a node of another
// kind, gives an empty string, because both casts then yield null.
std::string Text(Node* n) {
  if (auto* l = dynamic_cast<Label*>(n)) return l->getString();
  std::string s;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const RichElement& e : r->getElements()) s += e.text;
  return s;
}

// Takes the first text element that isn't empty, so leading images or blank runs don't count.
// Without such an element the result is empty and equals no colour.
std::optional<Color3B> FirstColor(Node* n) {
  auto* r = dynamic_cast<RichText*>(n);
  if (!r) return std::nullopt;
  for (const RichElement& e : r->getElements())
    if (e.type == RichElement::Type::Text && !e.text.empty()) return e.color;
  return std::nullopt;
}

// The palette and the rich text elements use different colour types; this brings a palette colour
// into the type that the elements are compared in.
Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// The materials, the pieces of every slot the tables name and country 1's default of slot 4.
void InstallCountryItems() {
  // Works on a copy of the tables already installed and puts the whole set back, so the rows the
  // host set up earlier stay available.
  BagHost::Tables t = BagHost::Current();
  for (int id : {kAwakenStone, kAwakenEssence, kMoHuaStone, kMoHuaOther})
    t.items[id] = Row(id, ItemType::itFunctionItem, ("材料" + std::to_string(id)).c_str());
  // The slot number is part of the name, so a text such as "群雄11" in a view tells which slot it
  // came from.
  for (int s : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12})
    t.items[Piece(s)] = Row(Piece(s), ItemType::itThreeCountries, ("群雄" + std::to_string(s)).c_str(), 3);
  t.items[kDefaultFour] = Row(kDefaultFour, ItemType::itThreeCountries, "默认四", 3);
  BagHost::InstallTables(std::move(t));
}
// Some palette colours carry an alpha value. It is dropped here, since the colours read from the
// rich texts have none.
Color3B Rgb(C4b c) { return Color3B{c.r, c.g, c.b}; }

// Fixture around the real refinement controller. Bag counts, worn pieces and open tabs are set
// straight into the models, while levels go in through the controller's message handlers; outgoing
// requests are read back from the sink. The controller is created last and destroyed first, so the
// tables and models it works with outlive it.
class CountriesWindow : public EquipmentHost {
 protected:
  CountriesWindow() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    // Rich text markup names its colours by key, and this lookup turns a key into a colour. An
    // unknown key gives an empty result instead of a default colour.
    RichTextUtil::SetPaletteLookup([](std::string_view key) -> std::optional<Color3B> {
      auto c = FindPaletteColor(key);
      if (!c) return std::nullopt;
      return Color3B{c->r, c->g, c->b};
    });
    InstallCountryItems();
    // Tables, open tabs and worn pieces are in place before the controller is made at the end of
    // the constructor, so whatever it reads while starting up is already there.
    TCEquipAwakenConfig = AwakenTable();
    DemonizeEquipCfg = DemonizeTable();
    three_.is_open = true;
    // Country 2 stays closed, which gives the tests a country whose lists must be empty.
    three_.tab_open = {{1, true}, {3, true}};
    Worn(1, {1, 2, 3});
    Worn(3, {1});
    ctrl_ = std::make_unique<EquipSysCtrl>();
  }
  ~CountriesWindow() override {
    // The controller goes before the tables, so its teardown still finds them. Clearing the two
    // globals afterwards keeps this fixture's tables from reaching the next test.
    ctrl_.reset();
    TCEquipAwakenConfig.reset();
    DemonizeEquipCfg.reset();
  }
  EquipSysView& view() { return *ctrl_->GetView(); }
  EquipSysData& model() { return *ctrl_->data; }
  EquipMoHuaTip& tip() { return *ctrl_->GetMoHuaTip(); }

  // Replaces a country's worn pieces. The list is indexed by slot minus one, with 0 for an empty
  // slot: slots 1, 2 and 5 become 23001, 23002, 0, 0, 23005. Slots start at 1; a 0 would index
  // before the list. This changes the model alone and sends no message, so an open view has to be
  // made to read it again.
  void Worn(int country, std::vector<int> slots) {
    std::vector<int>& by_pos = three_.worn[country];
    by_pos.clear();
    for (int s : slots) {
      // Grows the list and does not shrink it, so the slots may be given in any order without
      // losing a piece already placed.
      if (by_pos.size() < static_cast<size_t>(s)) by_pos.resize(static_cast<size_t>(s), 0);
      by_pos[static_cast<size_t>(s - 1)] = Piece(s);
    }
  }
  // The frame after the change lets work that waits for the next frame run before a test looks at
  // the views.
  void Bag(const std::vector<std::pair<int, int>>& entries) {
    SetBag(entries);
    RunFrames(1);
  }
  // A failed ASSERT in a helper returns from the helper and not from the test, so the test goes on
  // with the failure recorded.
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, tab));
    Settle(view());
  }
  // Opening a view does not mean that its tab is built. This waits until the tab being shown is
  // loaded, then runs three more frames for work that the loading put off.
  void Settle(XuiBaseView& v) {
    ASSERT_TRUE(RunUntil([&] { return v.IsOpen() && v.IsLoadedIndex(v.GetShowIndex()); }, 5));
    RunFrames(3);
  }
  // Acts as the server's answer for country 1: the first number is slot 1's level, the second slot
  // 2's, and so on. The message holds the full list, so unchanged slots have to be repeated.
  void AwakenLevels(std::vector<int32_t> levels) {
    ctrl_->OnSCEquipJueXingInfo({{{1, std::move(levels)}}});
    RunFrames(2);
  }
  // Levels are keyed by slot for country 1. The second map gives the QunXiong suit level by
  // country and is independent of the piece levels, so a test can combine values that the pieces
  // alone would not suggest.
  void MoHuaLevels(std::map<int32_t, int32_t> levels, std::map<int32_t, int32_t> qx = {}) {
    ctrl_->OnSCEquipMoHuaInfo({{{1, std::move(levels)}}, std::move(qx), {}});
    RunFrames(2);
  }
  Node* W(const char* name) { return view().GetWidget(name); }
  // A missing node, or one that is no widget, counts as disabled, so an expectation of true also
  // proves that the button exists.
  bool Enabled(const char* name) {
    auto* w = dynamic_cast<Widget*>(W(name));
    return w && w->isEnabled();
  }
  bool Visible(const char* name) {
    Node* n = W(name);
    return n && n->isVisible();
  }
  // Places count from 1. A place without a row gives an empty text instead of a crash, so the
  // comparison in the test reports it.
  std::string RowLevel(ListView* list, int place, const char* node) {
    BaseRender* row = list->GetItemAt(place);
    return row ? Text(row->node_t_list[node].get()) : std::string();
  }
  // False covers both a row without a dot and a place that has no such row.
  bool RowDot(ListView* list, int place) {
    auto* row = dynamic_cast<CountryPosRender*>(list->GetItemAt(place));
    return row && row->HasRed();
  }

  SinkNet net_;
  ThreeCountriesData three_;
  OtherData other_;
  CirclesData circles_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

// ------------------------------------------------------------------------------------ palette

TEST_F(CountriesWindow, TheTabsPaletteKeysReadAsTheirColours) {
  const std::pair<const char*, Color3B> keys[] = {{"COLOR_36FF00", Rgb(COLOR3B.COLOR_36FF00)},
                                                  {"COLOR_D9D9D9", Rgb(COLOR3B.COLOR_D9D9D9)},
                                                  {"COLOR_FFE4AD", Rgb(COLOR3B.COLOR_FFE4AD)},
                                                  {"COLOR_FE1414", Rgb(COLOR4B.COLOR_FE1414)}};
  auto rich = XUI::CreateRichText(0, 0, 200, 30);
  for (const auto& [key, colour] : keys) {
    SCOPED_TRACE(key);
    // The same rich text is used for each key, and the check reads its first text. From the second
    // key on it can match only if parsing replaces the earlier content instead of adding to it.
    RichTextUtil::ParseRichText(rich.get(), std::string("{wordcolor;") + key + ";x}", 16);
    EXPECT_EQ(FirstColor(rich.get()), colour);
  }
}

// ------------------------------------------------------------------------------------ awakening

TEST_F(CountriesWindow, AwakeningListsACountryOnlyWhileItsTabIsOpen) {
  // Set before the window opens, so the first fill of the list already sees country 1 closed. Its
  // three worn pieces remain, which leaves the tab flag as the one reason for an empty list.
  three_.tab_open = {{3, true}};
  Open(Tab::JueXing);
  ASSERT_NE(view().GetJueXingList(), nullptr);
  EXPECT_EQ(view().GetJueXingList()->GetCount(), 0) << "country 1's tab is closed: nothing, though it wears three";
  EXPECT_FALSE(view().jueXingSlot);

  three_.tab_open = {{1, true}, {3, true}};
  // Strip indexes are country numbers here, so this picks country 3 with its single piece.
  view().GetJueXingStrip()->SelectIndex(3);
  RunFrames(1);
  EXPECT_EQ(view().jueXingCountry, 3);
  EXPECT_EQ(model().GetCurCountryType(), 3);
  EXPECT_EQ(view().GetJueXingList()->GetCount(), 1);
  EXPECT_EQ(view().jueXingSlot, 1);

  // Entering the tab again shows country 1 and its first piece.
  view().GetHoriBar()->SelectIndex(1);
  // The tab has to be left completely before it is entered again. Waiting after each switch makes
  // the second one a real entry, which is what resets the country from 3 to 1.
  Settle(view());
  view().GetHoriBar()->SelectIndex(3);
  Settle(view());
  EXPECT_EQ(view().jueXingCountry, 1);
  EXPECT_EQ(view().GetJueXingStrip()->GetCurSelectIndex(), 1);
  EXPECT_EQ(view().GetJueXingList()->GetCount(), 3);
  EXPECT_EQ(view().jueXingShowIndex, 1);
  EXPECT_EQ(Text(view().GetJueXingList()->GetItemAt(1)->node_t_list["text_juexing_name"].get()), "群雄1");
}

TEST_F(CountriesWindow, AwakeningMaterialsLockAndGlow) {
  struct Case {
    const char* what;
    int level;
    int stones, essences;
    // True when the next level needs one material, so the second place is locked. Level 0 leads to
    // a row with stones alone; level 1 leads to one with stones and essences.
    bool lock;
    std::string count1, count2;
    bool green1, green2;
    // The button glows only when the bag covers each material of the next level: 5/5 stones with
    // 1/2 essences is not enough, 6/5 with 2/2 is.
    bool glow;
  } cases[] = {
      {"one material short", 0, 3, 0, true, "3/5", "", false, false, false},
      {"one material in full", 0, 5, 0, true, "5/5", "", true, false, true},
      {"two, only the first in full", 1, 5, 1, false, "5/5", "1/2", true, false, false},
      {"two in full", 1, 6, 2, false, "6/5", "2/2", true, true, true},
  };
  Open(Tab::JueXing);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one open window, so both counts and the levels are set anew in each, and the
    // views must drop what the case before left behind.
    Bag({{kAwakenStone, c.stones}, {kAwakenEssence, c.essences}});
    AwakenLevels({c.level, 0, 0});
    EXPECT_EQ(Visible("img_juexing_lock"), c.lock);
    // The text is owned over needed and is not capped: six stones for a price of five read "6/5".
    EXPECT_EQ(Text(W("rich_juexing_materical1")), c.count1);
    EXPECT_EQ(FirstColor(W("rich_juexing_materical1")), c.green1 ? Rgb(COLOR3B.COLOR_36FF00) : Rgb(COLOR4B.COLOR_FE1414));
    EXPECT_EQ(Visible("img_juexing_yellow_line1"), c.green1);
    EXPECT_EQ(Visible("rich_juexing_materical2"), !c.lock);
    EXPECT_EQ(Text(W("rich_juexing_materical2")), c.count2);
    EXPECT_EQ(Visible("img_juexing_yellow_line2"), c.green2);
    EXPECT_EQ(view().GetJueXingMaterialCell(1)->GetCellItem().item_id, kAwakenStone);
    EXPECT_EQ(view().GetJueXingMaterialCell(2)->GetCellItem().item_id, c.lock ? 0 : kAwakenEssence);
    EXPECT_EQ(XUI::HasButtonEffect(W("btn_juexing_upgrade")), c.glow);
    // The list follows the next level's bonus: level 0 shows level 1's single entry, and level 1
    // shows level 2's two.
    EXPECT_EQ(view().GetJueXingAttrList()->GetCount(), c.level == 0 ? 1 : 2);
  }
}

TEST_F(CountriesWindow, AwakeningTopLevelKeepsItsRowAndTheDotOff) {
  Bag({{kAwakenStone, 9}});
  Open(Tab::JueXing);
  // Three is the last level in the table, so there is no next row to show. The price then stays on
  // level 3's one stone, hence 9/1, and the nine stones still cover slot 2 at level 0, which needs
  // five.
  AwakenLevels({3, 0, 0});
  RunFrames(2);
  EXPECT_EQ(Text(W("rich_juexing_materical1")), "9/1") << "the top row's material";
  EXPECT_EQ(view().GetJueXingAttrList()->GetCount(), 2);
  EXPECT_TRUE(XUI::HasButtonEffect(W("btn_juexing_upgrade"))) << "the glow follows the counts alone";
  EXPECT_FALSE(RowDot(view().GetJueXingList(), 1)) << "a full piece counts for no dot";
  EXPECT_TRUE(RowDot(view().GetJueXingList(), 2));
  EXPECT_TRUE(view().GetJueXingStrip()->GetRemindByIndex(1));
  EXPECT_TRUE(view().GetJueXingStrip()->GetRemindByIndex(3)) << "country 3's piece: five of nine stones";
}

TEST_F(CountriesWindow, AwakeningCellsTipsDifferOnlyByTheirIndex) {
  std::vector<std::tuple<int, int, int64_t>> opened;  // item, origin, index
  ItemTipService::Instance->SetOpener([&](const ViewValue& item, int from, const ViewValue& param, bool) {
    const CountryPiece* p = item.AsObject<CountryPiece>();
    // Item and equipType are packed into one number to compare them together: slot 2 of country 1
    // gives 23002 * 10 + 1 = 230021. A value that isn't a country piece is recorded as 0.
    opened.emplace_back(p ? p->item_id * 10 + p->equipType : 0, from, param["index"].AsInt());
  });
  Open(Tab::JueXing);
  view().GetJueXingList()->SelectIndex(2);
  for (int k : {1, 2}) TapNode(view().GetJueXingEquipCell(k)->GetView());
  RunFrames(1);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], std::make_tuple(Piece(2) * 10 + 1, int{EquipTip::FROM_JUEXINF}, int64_t{1}));
  EXPECT_EQ(opened[1], std::make_tuple(Piece(2) * 10 + 1, int{EquipTip::FROM_JUEXINF}, int64_t{2}));
  // The opener holds a reference to the local list, so it is removed before the list goes out of
  // scope.
  ItemTipService::Instance->SetOpener(nullptr);
}

TEST_F(CountriesWindow, AWornPieceCellOfNoOriginOrLocked) {
  std::vector<std::tuple<int, int, int64_t>> opened;  // item, origin, index
  ItemTipService::Instance->SetOpener([&](const ViewValue& item, int from, const ViewValue& param, bool) {
    const CountryPiece* p = item.AsObject<CountryPiece>();
    opened.emplace_back(p ? p->item_id : 0, from, param["index"].AsInt());
  });
  // A cell of no origin opens as a worn piece; a locked one names its reason instead.
  JXEquip cell;
  // The cell is built by hand and attached to the test's own root, without the window, so nothing
  // has given it an origin.
  cell.AddTo(&ui());
  CountryPiece piece{5, Piece(5), std::nullopt, 1};
  cell.SetData(&piece);
  EXPECT_EQ(cell.GetEquipIndex(), 5);
  cell.SetNewMark(true);
  TapNode(cell.GetView());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], std::make_tuple(Piece(5), int{EquipTip::FROM_BAG_EQUIP}, int64_t{0}));
  // The tap that opened the tip also takes away the new mark.
  EXPECT_FALSE(cell.HasNewMark());
  cell.SetLock(true, "未开启");
  TapNode(cell.GetView());
  EXPECT_EQ(opened.size(), 1u) << "a locked cell opens no tip";
  // Nothing and item 0 empty the cell.
  cell.SetData(static_cast<const CountryPiece*>(nullptr));
  EXPECT_EQ(cell.GetCellItem().item_id, 0);
  EXPECT_EQ(cell.GetEquipIndex(), 0);
  ItemTipService::Instance->SetOpener(nullptr);
}

TEST_F(CountriesWindow, AwakeningRequestsTheShownKeyAndKeepsItAfterTheInfo) {
  Open(Tab::JueXing);
  // Place 3 is chosen because it differs from the default first place; a request that ignored the
  // selection would carry index 1.
  view().GetJueXingList()->SelectIndex(3);
  view().OnJueXingUpgrade();
  auto sent = net_.sink().Sent<CSJueXingEquip>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].equipType, 1);
  EXPECT_EQ(sent[0].nIndex, 3);
  // The answer raises slot 3 to level 1. The list is refilled, yet the selection must stay on
  // place 3 and not fall back to the first piece.
  AwakenLevels({0, 0, 1});
  EXPECT_EQ(view().jueXingShowIndex, 3);
  EXPECT_EQ(view().GetJueXingList()->GetSelectIndex(), 3);
  EXPECT_EQ(RowLevel(view().GetJueXingList(), 3, "text_juexing_lv"), "觉醒+1");
  EXPECT_EQ(Text(W("rich_juexing_materical2")), "0/2") << "the next level's second material";

  // A country without pieces empties the details and sends nothing.
  view().GetJueXingStrip()->SelectIndex(2);
  RunFrames(1);
  EXPECT_EQ(view().GetJueXingList()->GetCount(), 0);
  EXPECT_EQ(view().GetJueXingEquipCell(1)->GetCellItem().item_id, 0);
  EXPECT_EQ(view().GetJueXingAttrList()->GetCount(), 0);
  EXPECT_EQ(Text(W("rich_juexing_materical1")), "");
  view().OnJueXingUpgrade();
  // The sink still holds the first request, so a count of one means that the second click added
  // nothing.
  EXPECT_EQ(net_.sink().Sent<CSJueXingEquip>().size(), 1u);
}

// ------------------------------------------------------------------------------------ demonizing

TEST_F(CountriesWindow, DemonizingListsCountryOneWithoutItsTab) {
  three_.tab_open = {};
  // Country 2 gets a piece so that its empty list below can come only from the closed tab and not
  // from a lack of pieces.
  Worn(2, {1});
  Open(Tab::MoHua);
  EXPECT_EQ(view().GetMoHuaList()->GetCount(), 3);
  view().GetMoHuaStrip()->SelectIndex(2);
  RunFrames(1);
  EXPECT_EQ(view().GetMoHuaList()->GetCount(), 0) << "country 2's tab is closed";
  EXPECT_EQ(view().GetMoHuaCell()->GetCellItem().item_id, 0);
  EXPECT_FALSE(Visible("layout_level_mohua"));
  EXPECT_EQ(view().GetMoHuaAttrList()->GetCount(), 0);
  EXPECT_EQ(view().GetMoHuaConsumeList()->GetCount(), 0);
  view().OnClickMoHuaUpgrade();
  EXPECT_TRUE(net_.sink().Sent<CSMoHuaEquip>().empty()) << "no piece shown: nothing to demonize";
}

// The piece chosen is the one with the lowest level among those whose next level exists and can be
// paid for; on a tie the earlier place wins, and without a candidate the first place is shown. In
// the first case slot 3 has level 0 but needs the other material, so slot 2 at level 1 wins over
// slot 1 at level 3.
TEST_F(CountriesWindow, DemonizingShowsTheCheapestRaisablePiece) {
  struct Case {
    const char* what;
    std::vector<int> slots;
    std::map<int32_t, int32_t> levels;
    int stones;
    // A place in the list, counted from 1, and not a slot: with slots 1, 2 and 5 worn, place 3 is
    // slot 5.
    int place;
    bool glow;
  } cases[] = {
      {"levels 3 and 1 affordable, 0 not", {1, 2, 3}, {{1, 3}, {2, 1}, {3, 0}}, 5, 2, true},
      {"two affordable at level 1: the earlier", {1, 2, 5}, {{1, 2}, {2, 1}, {5, 1}}, 5, 2, true},
      {"none affordable: the first", {1, 2, 3}, {{1, 2}, {2, 1}, {3, 0}}, 0, 1, false},
      {"a full piece never", {1, 2, 4}, {{1, 2}, {2, 2}, {4, 1}}, 5, 1, true},
  };
  Open(Tab::MoHua);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Worn(1, c.slots);
    Bag({{kMoHuaStone, c.stones}});
    MoHuaLevels(c.levels);
    // Worn pieces were changed without a message, so choosing the country again makes the tab list
    // them and pick the best piece afresh.
    view().GetMoHuaStrip()->SelectIndex(1);
    RunFrames(1);
    EXPECT_EQ(view().moHuaShowIndex, c.place);
    EXPECT_EQ(model().GetCurSlot(), c.slots[static_cast<size_t>(c.place - 1)]);
    EXPECT_EQ(XUI::HasButtonEffect(W("btn_mohua")), c.glow);
    // A lack of material takes away the glow but leaves the button enabled; it is disabled at the
    // top level.
    EXPECT_TRUE(Enabled("btn_mohua"));
    EXPECT_FALSE(Visible("img_full"));
  }
}

TEST_F(CountriesWindow, DemonizingScrollsAndFollowsTheInfo) {
  Worn(1, {1, 2, 3, 4, 5, 6, 7, 8});
  Bag({{kMoHuaStone, 5}});
  MoHuaLevels({{1, 3}, {2, 3}, {3, 0}, {4, 1}, {5, 3}, {6, 3}, {7, 1}, {8, 3}});
  Open(Tab::MoHua);
  // Slot 3 is lower but needs the other material, and slot 4 is full at its only level. That
  // leaves slot 7 at level 1 as the lowest that can be raised.
  EXPECT_EQ(view().moHuaShowIndex, 7);
  auto inner_y = [&] { return view().GetMoHuaList()->GetView()->getInnerContainerPosition().y; };
  const float at_seven = inner_y();
  // Moving the list to its top and finding another offset proves that it had been scrolled down to
  // place 7.
  view().GetMoHuaList()->JumpToTop();
  EXPECT_NE(at_seven, inner_y()) << "place 7 stands at the top of the list";

  // The player shows place 2 and demonizes it; the answer brings the best piece back.
  view().GetMoHuaList()->SelectIndex(2);
  EXPECT_EQ(view().moHuaShowIndex, 2);
  view().OnClickMoHuaUpgrade();
  auto sent = net_.sink().Sent<CSMoHuaEquip>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].onType, 2);
  EXPECT_EQ(sent[0].countryType, 1);
  EXPECT_EQ(sent[0].slot, 2);
  // Slot 2 went up to 4, and slot 6 now stands at 0, the lowest that the stones can raise, so the
  // view leaves the player's choice for place 6.
  MoHuaLevels({{1, 3}, {2, 4}, {3, 0}, {4, 1}, {5, 3}, {6, 0}, {7, 1}, {8, 3}});
  EXPECT_EQ(view().moHuaShowIndex, 6);
  // Slots 5 and 7 tie at level 1, so the earlier one is shown.
  MoHuaLevels({{1, 3}, {2, 4}, {3, 0}, {4, 1}, {5, 1}, {6, 2}, {7, 1}, {8, 3}});
  EXPECT_EQ(view().moHuaShowIndex, 5);
  // The list is moved away first. The next levels put slots 5, 6 and 7 at 2, so place 5 wins
  // again, and the list must scroll back although the shown place doesn't change.
  view().GetMoHuaList()->JumpToIndex(8);
  MoHuaLevels({{1, 3}, {2, 4}, {3, 0}, {4, 1}, {5, 2}, {6, 2}, {7, 2}, {8, 3}});
  EXPECT_EQ(view().moHuaShowIndex, 5);
  const float at_five = inner_y();
  view().GetMoHuaList()->JumpToTop();
  EXPECT_EQ(at_five, inner_y()) << "place 5: the list at its top";
}

TEST_F(CountriesWindow, DemonizingTopLevelShowsOnlyTheCurrentLevel) {
  Worn(1, {1});
  Bag({{kMoHuaStone, 5}});
  // Five is the last level the table has for slot 1.
  MoHuaLevels({{1, 5}});
  Open(Tab::MoHua);
  EXPECT_EQ(view().GetMoHuaNumber(false)->GetText(), "5");
  // The argument picks the number: false is the current level, true the next one, which does not
  // exist here.
  EXPECT_FALSE(view().GetMoHuaNumber(true)->GetView()->isVisible());
  EXPECT_FALSE(Visible("img_mohua"));
  EXPECT_FALSE(Visible("img_next_plus_mohua"));
  EXPECT_TRUE(Visible("img_full"));
  EXPECT_FALSE(Visible("layout_mohua_consume"));
  EXPECT_FALSE(XUI::HasButtonEffect(W("btn_mohua")));
  EXPECT_FALSE(Enabled("btn_mohua"));
  ASSERT_EQ(view().GetMoHuaAttrList()->GetCount(), 1);
  BaseRender* row = view().GetMoHuaAttrList()->GetItemAt(1);
  EXPECT_FALSE(row->node_t_list["img_mohua_arrow"]->isVisible());
  EXPECT_EQ(Text(row->node_t_list["rich_attr_next_value_mohua"].get()), "");

  // Below the top level: the next number, the materials and the arrows.
  MoHuaLevels({{1, 2}});
  EXPECT_EQ(view().GetMoHuaNumber(true)->GetText(), "3");
  EXPECT_TRUE(Visible("layout_mohua_consume"));
  EXPECT_TRUE(Enabled("btn_mohua"));
  EXPECT_EQ(view().GetMoHuaConsumeList()->GetCount(), 1);
  EXPECT_TRUE(view().GetMoHuaAttrList()->GetItemAt(1)->node_t_list["img_mohua_arrow"]->isVisible());
  EXPECT_EQ(RowLevel(view().GetMoHuaList(), 1, "text_mohua_lv"), "魔化+2");
}

TEST_F(CountriesWindow, LevelsOfPlacesNoTableKnowsAreKeptAndLoggedOnce) {
  Open(Tab::MoHua);
  MoHuaLevels({{1, 1}, {9, 2}});
  MoHuaLevels({{1, 1}, {9, 3}});
  // The later message wins even for a slot outside the table, while the log line appears once for
  // the two messages.
  EXPECT_EQ(model().GetMoHuaLevel(1, 9), 3);
  EXPECT_EQ(LogCount("demonizing level for country 1 slot 9 that no suit holds"), 1u);
  EXPECT_EQ(view().GetMoHuaList()->GetCount(), 3) << "the list shows the worn pieces only";
  AwakenLevels({0, 0, 0, 4});
  AwakenLevels({0, 0, 0, 5});
  // Four levels came for three positions; the fourth is stored and not cut off.
  EXPECT_EQ(model().GetJueXingEquipInfo(1).size(), 4u);
  EXPECT_EQ(LogCount("awakening levels for country 1 beyond its 3 positions"), 1u);
}

// ------------------------------------------------------------------------------------ suit tip

TEST_F(CountriesWindow, SuitTipNamesTheSuitOfTheShownPiece) {
  // Before the tab has shown anything: country 1's QunXiong suit, every level 0, rows above 0
  // grey.
  model().mohua_info[1][4] = 5;  // a level the server holds for a piece not worn
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipMoHuaTipView));
  Settle(tip());
  EXPECT_EQ(Text(tip().GetName(1)), "群雄1+0");
  EXPECT_EQ(FirstColor(tip().GetName(1)), Rgb(COLOR3B.COLOR_36FF00));
  // Slot 4 belongs to the suit but isn't worn, so it shows the default name in grey, with level 0
  // in spite of the 5 stored for it above.
  EXPECT_EQ(Text(tip().GetName(4)), "默认四+0");
  EXPECT_EQ(FirstColor(tip().GetName(4)), Rgb(COLOR3B.COLOR_D9D9D9));
  // The suit has four positions, so the fifth name stays empty.
  EXPECT_EQ(Text(tip().GetName(5)), "");
  ASSERT_EQ(tip().GetRowList()->GetCount(), 3);
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(FirstColor(tip().GetRowList()->GetItemAt(r)->node_t_list["rich_tip_cell_left_mohua"].get()),
              Rgb(COLOR3B.GRAY));
  // The tip doesn't redraw while it is open, so it has to be closed before another slot can change
  // its content.
  tip().Close();
  RunFrames(1);

  // Position 12: the ShenBing suit; position 10: QunXiong again.
  Worn(1, {1, 2, 3, 11});
  // Slot 12 is not worn itself. It serves only to choose the suit, whose first name then comes
  // from the worn slot 11.
  model().SetMoHuaCurSlot(12);
  ViewManager::Instance->Open(ViewName::EquipMoHuaTipView);
  Settle(tip());
  EXPECT_EQ(Text(tip().GetName(1)), "群雄11+0");
  EXPECT_EQ(Text(tip().GetName(3)), "");
  EXPECT_EQ(tip().GetRowList()->GetCount(), 1);
  tip().Close();
  RunFrames(1);
  model().SetMoHuaCurSlot(10);
  ViewManager::Instance->Open(ViewName::EquipMoHuaTipView);
  Settle(tip());
  EXPECT_EQ(tip().GetRowList()->GetCount(), 3);
}

TEST_F(CountriesWindow, SuitTipGreysRowsAboveTheSuitLevelAndLaysOutItsLines) {
  // The suit level 2 comes from the message and not from the pieces, whose levels are 4, 1 and 0.
  // Rows up to level 2 keep their colours and row 3 turns grey.
  MoHuaLevels({{1, 4}, {2, 1}, {3, 0}}, {{1, 2}});
  Open(Tab::MoHua);
  view().OnClickMoHuaTip();
  Settle(tip());
  EXPECT_EQ(Text(tip().GetName(1)), "群雄1+4");
  ListView& rows = *tip().GetRowList();
  ASSERT_EQ(rows.GetCount(), 3);
  auto node = [&](int r, const char* name) { return rows.GetItemAt(r)->node_t_list[name].get(); };
  EXPECT_NE(FirstColor(node(1, "rich_tip_cell_left_mohua")), Rgb(COLOR3B.GRAY));
  EXPECT_NE(FirstColor(node(2, "rich_tip_cell_left_mohua")), Rgb(COLOR3B.GRAY));
  EXPECT_EQ(FirstColor(node(3, "rich_tip_cell_left_mohua")), Rgb(COLOR3B.GRAY));
  EXPECT_EQ(FirstColor(node(3, "rich_des1_mohua")), Rgb(COLOR3B.GRAY));
  // One text: one line in the middle; two: attrNum and attrNum2.
  EXPECT_EQ(Text(node(1, "rich_des1_mohua")), "生命：+100");
  EXPECT_EQ(Text(node(1, "rich_des2_mohua")), "");
  // With two texts the first line moves up to make room for the second, so it stands higher than
  // the single centred line of row 1.
  EXPECT_GT(node(2, "rich_des1_mohua")->getPositionY(), node(1, "rich_des1_mohua")->getPositionY());
  EXPECT_EQ(Text(node(2, "rich_des1_mohua")), "生命：+200");
  EXPECT_EQ(Text(node(2, "rich_des2_mohua")), "攻击：+20");
  EXPECT_EQ(Text(node(1, "rich_tip_cell_left_mohua")), "一阶（1级）");

  // Not redrawn while open: a new suit level shows at the next opening.
  MoHuaLevels({{1, 4}}, {{1, 3}});
  EXPECT_EQ(FirstColor(node(3, "rich_tip_cell_left_mohua")), Rgb(COLOR3B.GRAY));
}

// ------------------------------------------------------------------------------------ state feed

// The real three-countries controller feeds its model; the refinement controller follows.
class ThreeCountriesFeed : public EquipmentHost {
 protected:
  // The three-countries controller is made before the refinement controller that follows its
  // state, and the destructor takes them down in the opposite order.
  ThreeCountriesFeed() {
    net_.Connect();
    Step(0);
    RegisterFunOpenTables(registry_);
    InstallCountryItems();
    TCEquipAwakenConfig = AwakenTable();
    DemonizeEquipCfg = DemonizeTable();
    three_ctrl_ = std::make_unique<ThreeCountriesCtrl>();
    ctrl_ = std::make_unique<EquipSysCtrl>();
  }
  ~ThreeCountriesFeed() override {
    ctrl_.reset();
    three_ctrl_.reset();
    TCEquipAwakenConfig.reset();
    DemonizeEquipCfg.reset();
  }
  // False also when the bar has not been built or holds no such entry, so a true result proves
  // that the entry exists.
  bool SubTabShown(int entry) {
    Tabbar* bar = ctrl_->GetView()->GetHoriBar();
    Node* toggle = bar ? bar->GetToggleByIndex(entry).first : nullptr;
    return toggle && toggle->isVisible();
  }

  SinkNet net_;
  OtherData other_;
  CirclesData circles_;
  std::unique_ptr<ThreeCountriesCtrl> three_ctrl_;
  std::unique_ptr<EquipSysCtrl> ctrl_;
};

TEST_F(ThreeCountriesFeed, TheStateKeepsItsGoodPartsAndShowsTheSubTabsAtOnce) {
  // The window is open on another tab before the state arrives, so the sub-tabs have to appear in
  // a bar that is already built.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::EquipSysView, Tab::Strengthen));
  ASSERT_TRUE(RunUntil([&] { return ctrl_->GetView()->IsLoadedIndex(Tab::Strengthen); }, 5));
  RunFrames(2);
  EXPECT_FALSE(SubTabShown(3));
  EXPECT_FALSE(SubTabShown(4));

  SCThreeCountriesState msg;
  msg.is_open = true;
  msg.open_tabs = {1, 7};
  MsgItemRecord piece, unknown;
  piece.item_id = Piece(1);
  unknown.item_id = 99999;  // no config
  // Country 1 mixes a known and an unknown item, and country 9 is outside the valid range, so one
  // message checks that bad parts are dropped while the good ones stay.
  msg.equip_list = {{1, {{1, piece}, {2, unknown}}}, {9, {{1, piece}}}};
  msg.equip_score = {{1, 1800}, {2, -5}, {9, 100}};
  three_ctrl_->OnSCThreeCountriesState(msg);
  RunFrames(2);
  ThreeCountriesData& data = *three_ctrl_->data;
  EXPECT_TRUE(data.IsOpenSys());
  EXPECT_TRUE(data.IsTabOpen(1));
  EXPECT_FALSE(data.IsTabOpen(7));
  EXPECT_EQ(data.GetEquip(1), (std::map<int, int>{{1, Piece(1)}})) << "the piece without config is left out";
  EXPECT_TRUE(data.GetEquip(9).empty());
  EXPECT_EQ(data.GetEquipScore(1), 1800);
  EXPECT_EQ(data.GetEquipScore(2), 0) << "a score below 0 is left out";
  EXPECT_EQ(data.GetEquipScore(9), 0);
  EXPECT_TRUE(SubTabShown(3)) << "shown without reopening the window";
  EXPECT_TRUE(SubTabShown(4));
  EXPECT_EQ(ctrl_->data->jueXingRed[1].size(), 1u) << "the awakening count ran with the new pieces";

  // The open tabs and pieces remain in the message, so the sub-tabs must disappear because of this
  // flag alone.
  msg.is_open = false;
  msg.equip_score.clear();
  three_ctrl_->OnSCThreeCountriesState(msg);
  RunFrames(2);
  EXPECT_EQ(data.GetEquipScore(1), 0) << "each state replaces the scores";
  EXPECT_FALSE(SubTabShown(3));
  EXPECT_FALSE(SubTabShown(4));
}

}  // namespace

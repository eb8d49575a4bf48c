// The military window against the devserver on the world fixture, with the cross-server
// scenario: from the arena icon through the arena window's military-rank page into the advance
// tab (slot 1 advanced to level 2) and the amplify tab (slot 1 amplified up to the protection
// limit, then with protection); the decompose tab; the rank shop from the advance tab's link,
// bought from by a tap and through the number pad, and its second grade.
#include <gtest/gtest.h>

#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/military/military_ctrl.h"
#include "game/military/military_data.h"
#include "game/military/military_rank_shop_view.h"
#include "game/military/military_renders.h"
#include "game/military/military_view.h"
#include "game/equipment/equipment_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/progress_bar.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/test_paths.h"
#include "support/world/world_arena.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using MilitaryWorld = WorldFixture;

// Looks the view up through the controller on each call and dereferences it unchecked, so the
// controller and its view must exist by then. As a free function it can be used in wait conditions
// that capture nothing.
MilitaryView& Window() { return *MilitaryCtrl::Instance->GetView(); }
// Joins the text of the elements in order, so a count such as "5/15" is found even when it is
// split over differently styled elements. A null node or one of another type gives an empty
// string, which a wait condition simply takes as not there yet.
std::string RichShown(const Node* node) {
  std::string out;
  if (const auto* rich = dynamic_cast<const RichText*>(node))
    for (const auto& e : rich->getElements()) out += e.text;
  return out;
}
// An absent widget, or one that is not a Button, reads as not enabled, so a wait can poll this
// before the tab has built its widgets.
bool Enabled(const char* name) {
  auto* b = dynamic_cast<Button*>(Window().GetWidget(name));
  return b && b->isEnabled();
}
// A null cell or a cell without a label gives an empty string, so waits and failure messages can
// call this at any stage of loading.
std::string LabelOf(MilitarySlotRender* cell) { return cell && cell->label() ? cell->label()->getString() : ""; }
// Counts the received messages whose three fields all match. The comparison yields 0 or 1, which
// is added to n. A field that was not sent reads as -1 and so cannot match an expected 0, which
// keeps an absent isProtect apart from an explicit 0.
size_t Requests(const nlohmann::json& received, int type, int index, int protect) {
  size_t n = 0;
  for (const auto& r : received) {
    const auto& f = r["fields"];
    n += f.value("nType", -1) == type && f.value("nIndex", -1) == index && f.value("isProtect", -1) == protect;
  }
  return n;
}

TEST_F(MilitaryWorld, FromTheArenaIconThroughTheMilitaryRankPageIntoBothTabs) {
  ASSERT_TRUE(EnterWorld({.account = "military1", .scenario = test_paths::DevserverScenario("cross_server")})) << failure();
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *CrossKingBattleCtrl::Instance->GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  // Both conditions are needed: the button is looked up and tapped right after, so it has to exist
  // as well as the page being loaded.
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_military_rank) && arena.GetWidget("btn_open_military"); }));
  Step();
  Tap(arena.GetWidget("btn_open_military"));

  // The advance tab with both state requests; slot 1 at level 1 with its materials in the bag.
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoadedIndex(TabIndex::military_jin_jie) && Window().GetJinJieCell(1); }))
      << "the military window";
  EXPECT_EQ(Window().GetShowIndex(), TabIndex::military_jin_jie);
  ASSERT_TRUE(Sync());
  // Type 2 with index 0 is the state request; exactly one shows that opening the window did not
  // ask twice.
  EXPECT_EQ(Requests(Received("CSMilitaryAllReq"), 2, 0, 0), 1u);
  ASSERT_EQ(Received("CSJunLingEqReq").size(), 1u);
  // The fallback is 0, so a message without nType fails here instead of passing as type 2. The
  // size check above must stop the test first, since element 0 is read.
  EXPECT_EQ(Received("CSJunLingEqReq")[0]["fields"].value("nType", 0), 2);
  // The label and the button depend on the server's state, so the test waits for both before
  // tapping; a tap on a disabled button would send nothing.
  ASSERT_TRUE(RunUntil([] { return LabelOf(Window().GetJinJieCell(1)) == "lv1" && Enabled("btn_jj_advance"); }))
      << LabelOf(Window().GetJinJieCell(1));
  EXPECT_EQ(LabelOf(Window().GetJinJieCell(3)), "lv5");

  // The advance: (4, 1); the answer puts the level-2 piece on and takes the ten stones.
  Tap(Window().GetWidget("btn_jj_advance"));
  // The new label comes with the answer, so once it shows the request has reached the server and
  // can be counted without another Sync.
  ASSERT_TRUE(RunUntil([] { return LabelOf(Window().GetJinJieCell(1)) == "lv2"; })) << "the advance answer";
  EXPECT_EQ(Requests(Received("CSMilitaryAllReq"), 4, 1, 0), 1u);
  // The ten stones taken leave 5 held, against 15 for the next level. 5 is less than 15, which is
  // why the button must be disabled below.
  ASSERT_TRUE(RunUntil([] { return RichShown(Window().GetWidget("rich_jj_consume")).find("5/15") != std::string::npos; }))
      << RichShown(Window().GetWidget("rich_jj_consume"));
  EXPECT_FALSE(Enabled("btn_jj_advance"));

  // The amplify tab: the strengthen request, slot 1's two stars, and three amplifies up to the
  // protection limit without protection.
  Tap(Window().GetTabbar()->GetToggle(TabIndex::military_zeng_fu));
  ASSERT_TRUE(RunUntil([] { return Window().IsLoadedIndex(TabIndex::military_zeng_fu) && Window().GetZengFuCell(1); }));
  ASSERT_TRUE(Sync());
  // Must stay a fatal check: back() on an empty array is undefined.
  ASSERT_FALSE(Received("CSEquipStrengthen").empty());
  EXPECT_EQ(Received("CSEquipStrengthen").back()["fields"].value("type", -1), 0);
  ASSERT_TRUE(RunUntil([] { return LabelOf(Window().GetZengFuCurCell()) == "+ 2"; }));
  // Counts the stars whose texture differs from the unlit image. Any other texture counts as lit,
  // whichever star image it is, and entries that are not an ImageView are skipped.
  const auto lit = [] {
    int n = 0;
    for (const NodeRef& s : Window().GetStars())
      n += s.as<ImageView>() && s.as<ImageView>()->getTexturePath() != MilitaryView::StarImage(0, false);
    return n;
  };
  EXPECT_EQ(lit(), 2);
  // level is the level expected after the tap: from + 2 the three passes reach + 3, + 4 and + 5.
  // Each pass waits for the button to be enabled again and for the new label, so a tap never
  // overlaps the previous answer. The protection option is checked before the tap, that is at
  // levels 2, 3 and 4, where it must still be hidden.
  for (int level = 3; level <= 5; ++level) {
    ASSERT_TRUE(RunUntil([] { return Enabled("btn_zf_amplify"); }));
    EXPECT_FALSE(Window().GetWidget("layout_zf_protect")->isVisible()) << level;
    Tap(Window().GetWidget("btn_zf_amplify"));
    ASSERT_TRUE(RunUntil([level] { return LabelOf(Window().GetZengFuCurCell()) == "+ " + std::to_string(level); }));
  }
  // All three amplifies went out with isProtect 0; the protected one further down is counted
  // separately with 1.
  EXPECT_EQ(Requests(Received("CSMilitaryAllReq"), 5, 1, 0), 3u);
  EXPECT_EQ(lit(), 5);

  // At the limit: the option shows; ticked, the amplify spends protection and its count drops.
  ASSERT_TRUE(RunUntil([] { return Window().GetWidget("layout_zf_protect")->isVisible(); }));
  // "10/1" reads as ten held and one needed per amplify, so the single protected amplify below has
  // to leave "9/1".
  const std::string before = RichShown(Window().GetWidget("rich_zf_protect_count"));
  EXPECT_NE(before.find("10/1"), std::string::npos) << before;
  Tap(Window().GetWidget("btn_zf_checkbox"));
  // Fatal, because without the tick the next tap would send an unprotected amplify and the checks
  // after it would mean nothing.
  ASSERT_TRUE(Window().GetProtectTick());
  Tap(Window().GetWidget("btn_zf_amplify"));
  ASSERT_TRUE(RunUntil([] { return LabelOf(Window().GetZengFuCurCell()) == "+ 6"; }));
  EXPECT_EQ(Requests(Received("CSMilitaryAllReq"), 5, 1, 1), 1u);
  ASSERT_TRUE(RunUntil([] { return RichShown(Window().GetWidget("rich_zf_protect_count")).find("9/1") != std::string::npos; }))
      << RichShown(Window().GetWidget("rich_zf_protect_count"));
}

// Cells are numbered from 0 here, unlike the rank shop's grid items, which start at 1. A null grid
// counts as zero filled cells, so waits may call this before the grid exists.
int FilledCells(BaseGrid* grid) {
  int n = 0;
  for (int k = 0; grid && k < grid->GetCellCount(); ++k) n += grid->GetCell(k)->HasData();
  return n;
}

// The command-token tab: token 1 at level 0 with its level-1 material in the bag (the scenario's
// one), the highlight on; a tap on inactive token 2 shows the slot text; the button with token 1
// chosen sends (1, 1) and the answer shows the token at level 1.
TEST_F(MilitaryWorld, TheCommandTokenTabActivatesTokenOneOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "military4", .scenario = test_paths::DevserverScenario("cross_server")})) << failure();
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *CrossKingBattleCtrl::Instance->GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_military_rank) && arena.GetWidget("btn_open_military"); }));
  Step();
  Tap(arena.GetWidget("btn_open_military"));
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoadedIndex(TabIndex::military_jin_jie); })) << "the military window";
  Step();
  Tap(Window().GetTabbar()->GetToggle(TabIndex::military_jun_ling));
  ASSERT_TRUE(RunUntil([] { return Window().IsLoadedIndex(TabIndex::military_jun_ling) && Window().GetJunLingCell(1); }));
  // Waits for the selection and the material count together, since the button acts on the chosen
  // token and "1/1" shows that its one material is held.
  ASSERT_TRUE(RunUntil([] {
    return Window().GetJunLingSelect() == 1 && RichShown(Window().GetWidget("rich_jl_consume")).find("1/1") != std::string::npos;
  })) << RichShown(Window().GetWidget("rich_jl_consume"));
  EXPECT_TRUE(XUI::HasButtonEffect(Window().GetWidget("btn_jl_handle")));

  Tap(Window().GetJunLingCell(2)->GetView());
  ASSERT_TRUE(Sync());
  ASSERT_NE(DescTipService::Instance, nullptr);
  EXPECT_EQ(DescTipService::Instance->GetContent(), Language::Instance->Text("RoleEquiTips", "900"));
  // The tip is closed before the next taps so that they go to the tab with no tip open over it.
  DescTipService::Instance->Close();
  ASSERT_TRUE(Sync());
  // Chooses token 1 again after the tap on token 2, so that the button below sends index 1.
  Tap(Window().GetJunLingCell(1)->GetView());
  ASSERT_TRUE(Sync());
  Tap(Window().GetWidget("btn_jl_handle"));
  ASSERT_TRUE(RunUntil([] {
    auto* name = dynamic_cast<Label*>(Window().GetJunLingCell(1)->GetWidget("lbl_jl_name"));
    return name && name->getString().find("LV.1") != std::string::npos;
  })) << "the answer";
  // Requests is no help here, as it also compares isProtect. The fallback 0 cannot equal the
  // expected 1, so messages lacking either field are not counted.
  size_t sent = 0;
  for (const auto& r : Received("CSJunLingEqReq")) sent += r["fields"].value("nType", 0) == 1 && r["fields"].value("nIndex", 0) == 1;
  EXPECT_EQ(sent, 1u);
}

TEST_F(MilitaryWorld, TheDecomposeTabListsTheBagsMilitaryPiecesAndDecomposesThem) {
  ASSERT_TRUE(EnterWorld({.account = "military2", .scenario = test_paths::DevserverScenario("cross_server")})) << failure();
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *CrossKingBattleCtrl::Instance->GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_military_rank) && arena.GetWidget("btn_open_military"); }));
  Step();
  Tap(arena.GetWidget("btn_open_military"));
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoadedIndex(TabIndex::military_jin_jie); }));
  Tap(Window().GetTabbar()->GetToggle(TabIndex::military_decompose));
  // Loading the tab is not enough: the bag is filled from item data, and one-key can only pick
  // what is already listed.
  ASSERT_TRUE(RunUntil([] { return Window().IsLoadedIndex(TabIndex::military_decompose) && FilledCells(Window().GetDecomposeBag()) == 3; }))
      << "the bag's three military pieces";

  Tap(Window().GetWidget("btn_dc_onekey"));
  ASSERT_TRUE(RunUntil([] { return FilledCells(Window().GetDecomposeSelected()) == 3; })) << "one-key fills the selection";
  // The pieces move rather than being copied: three in the selection leave none in the bag grid.
  EXPECT_EQ(FilledCells(Window().GetDecomposeBag()), 0);
  EXPECT_GT(FilledCells(Window().GetDecomposeMaterials()), 0) << "the materials with their ranges";

  Tap(Window().GetWidget("btn_dc_decompose"));
  ASSERT_TRUE(RunUntil([] { return FilledCells(Window().GetDecomposeSelected()) == 0; })) << "the decompose answer";
  ASSERT_TRUE(Sync());
  // Kept as one copy so the checks below look at the same messages. Both size checks are fatal
  // because element 0 is read after them.
  const nlohmann::json sent = Received("CSEquipDecompose");
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0]["fields"]["tDecomposeList"].size(), 3u);
  EXPECT_EQ(sent[0]["fields"]["tDecomposeList"][0].value("dec_type", 0), 8);
  // An empty selection alone could also mean that the pieces went back to the bag; this check
  // rules that out.
  EXPECT_EQ(FilledCells(Window().GetDecomposeBag()), 0) << "the pieces left the bag";
}

// The rank shop's row at a position of the shown list, and the row of a shop position.
MilitaryRankShopView& Shop() { return *MilitaryCtrl::Instance->GetRankShopView(); }
// Finds a row by its posIdx, not by its place in the list. Grid items count from 1 but the data
// list from 0, so item k belongs to entry k - 1. Returns null when the grid is absent, no row has
// the position, or the item is not a shop row, so callers wait on it before using the result.
MilitaryShopItemRender* ShopRowOf(int pos) {
  GridScroll* grid = Shop().GetGrid();
  for (int k = 1; grid && k <= grid->GetCount(); ++k) {
    const auto* row = grid->GetDataList()[static_cast<size_t>(k - 1)].AsObject<MilitaryShopRow>();
    if (row && row->posIdx == pos) return dynamic_cast<MilitaryShopItemRender*>(grid->GetItemAt(k));
  }
  return nullptr;
}
std::string ShopLabel(const char* name) {
  auto* label = dynamic_cast<Label*>(Shop().GetWidget(name));
  return label ? label->getString() : "";
}

TEST_F(MilitaryWorld, TheRankShopFromTheAdvanceTabBuysByTapAndByTheNumberPad) {
  ASSERT_TRUE(EnterWorld({.account = "military3", .scenario = test_paths::DevserverScenario("cross_server")})) << failure();
  ASSERT_TRUE(OpenArenaFromHud(*this)) << "the arena window";
  CrossKingBattleView& arena = *CrossKingBattleCtrl::Instance->GetView();
  Tap(arena.GetTabbar()->GetToggleOfTab(TabIndex::cross_military_rank)->view.get());
  ASSERT_TRUE(RunUntil([&] { return arena.IsLoadedIndex(TabIndex::cross_military_rank) && arena.GetWidget("btn_open_military"); }));
  Step();
  Tap(arena.GetWidget("btn_open_military"));
  ASSERT_TRUE(RunUntil([] { return Window().IsOpen() && Window().IsLoadedIndex(TabIndex::military_jin_jie) && Window().GetShopLink(); }));
  Step();
  Tap(Window().GetShopLink());

  // The shop asks its state and shows grade 1 with the scenario's rank: 2, 300 of the 900 of
  // rank 3, 3000 service points; row 1 has 20 left, row 2 three.
  ASSERT_TRUE(RunUntil([] { return Shop().IsOpen() && Shop().GetGrid() && Shop().GetGrid()->GetCount() == 4 && ShopRowOf(2); }))
      << "the rank shop";
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Requests(Received("CSMilitaryAllReq"), 1, 0, 0), 1u);
  EXPECT_EQ(ShopLabel("lbl_military_value"), "300/900");
  // 300 of 900 is one third, so the bar's target is about 33.33 percent; the float comparison
  // allows for rounding.
  EXPECT_FLOAT_EQ(Shop().GetProgress()->GetTargetPercent(), 100.0f / 3);
  EXPECT_EQ(ShopLabel("lbl_military_level"), "2");
  EXPECT_EQ(ShopLabel("lbl_money_1"), "3000");
  EXPECT_EQ(ShopRowOf(1)->GetLeftCount(), 20);
  EXPECT_EQ(ShopRowOf(2)->GetLeftCount(), 3);

  // Three left: one bought at once; the answer counts it and lowers the service points.
  Tap(ShopRowOf(2)->GetWidget("btn_buy"));
  // The row is looked up anew on each poll, and null counts as not yet. One bought from three
  // leaves 2, and the points fall from 3000 to 2900, so the piece costs 100.
  ASSERT_TRUE(RunUntil([] { return ShopRowOf(2) && ShopRowOf(2)->GetLeftCount() == 2; })) << "the purchase answer";
  ASSERT_TRUE(RunUntil([] { return ShopLabel("lbl_money_1") == "2900"; })) << ShopLabel("lbl_money_1");
  ASSERT_TRUE(Sync());
  // Also compares nCount, which Requests does not. The messages are fetched at each call, so the
  // same lambda covers the later purchase too.
  const auto bought = [this](int pos, int count) {
    size_t n = 0;
    for (const auto& r : Received("CSMilitaryAllReq")) {
      const auto& f = r["fields"];
      n += f.value("nType", -1) == 3 && f.value("nIndex", -1) == pos && f.value("isProtect", -1) == 0 && f.value("nCount", -1) == count;
    }
    return n;
  };
  EXPECT_EQ(bought(2, 1), 1u);

  // Twenty left: the number pad; 12 typed and confirmed.
  Tap(ShopRowOf(1)->GetWidget("btn_buy"));
  NumKeypad* pad = ShopRowOf(1)->GetKeypad();
  // The null test comes first, so IsOpen is only called on an existing pad; the taps below rely on
  // it being open.
  ASSERT_TRUE(pad && pad->IsOpen());
  Tap(pad->GetView()->getChildByName("btn_1"));
  Tap(pad->GetView()->getChildByName("btn_2"));
  Tap(pad->GetView()->getChildByName("btn_ok"));
  // The digits 1 and 2 make 12, and 20 - 12 leaves 8. Confirming the pad must not close the shop,
  // which the next check covers.
  ASSERT_TRUE(RunUntil([] { return ShopRowOf(1) && ShopRowOf(1)->GetLeftCount() == 8; })) << "the pad's purchase";
  EXPECT_TRUE(Shop().IsOpen());
  ASSERT_TRUE(Sync());
  EXPECT_EQ(bought(1, 12), 1u);

  // Grade 2: the profession's goods and the three supply slots.
  Tap(Shop().GetGradeToggle(2));
  // Waits for position 5 as well as the grade, because its row is read below and ShopRowOf returns
  // null until the list shows it.
  ASSERT_TRUE(RunUntil([] { return Shop().GetCurGrade() == 2 && ShopRowOf(5); }));
  for (const char* slot : {"layout_money_1", "layout_money_2", "layout_money_3"}) EXPECT_TRUE(Shop().GetWidget(slot)->isVisible()) << slot;
  EXPECT_FALSE(Shop().GetWidget("lbl_shop_note")->isVisible());
  const auto* row = ShopRowOf(5)->GetData().AsObject<MilitaryShopRow>();
  ASSERT_NE(row, nullptr);
  // Professions count from 1 and awards from 0, so profession 2 is given awards[1]. The size check
  // keeps prof - 1 inside the list before it is used as an index.
  const size_t prof = static_cast<size_t>(MilitaryData::GetProf());
  ASSERT_GE(row->awards.size(), prof);
  EXPECT_EQ(ShopRowOf(5)->GetCell()->GetCellItem().item_id, row->awards[prof - 1].id);
}

}  // namespace

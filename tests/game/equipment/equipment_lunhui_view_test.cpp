// The rebirth window and its decompose tab on the headless stage: the real controller makes the
// window, the shipped layouts build it, the bag is fed directly and the requests go to a sink.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/server/decompose_item_tables.h"
#include "equipment_host.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/decompose_materials_reader.h"
#include "game/equipment/equip_lunhui_view.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "support/sink_net.h"

namespace {

// Drives the rebirth window through its controller, model and item bag, with a recording
// connection in place of a server. Pieces in the bag become candidates in the decompose grid;
// selecting one moves it to the material grid and updates the preview of what decomposing yields.
// The model holds the selection, and the view redraws on a later step, so the tests step the stage
// before they count cells. The fixture must install item and decompose tables before it makes the
// model and the controller. A final test checks the text of the preview label without a window.
constexpr int kPiece = 3101;  // a rebirth weapon of rebirth level 2
constexpr int kIron = 604;

// Construction order matters: item tables, item model, decompose table, connection, equipment
// model, then controller. The destructor takes the last two down in reverse before it puts the old
// decompose table back.
class RebirthWindow : public EquipmentHost {
 protected:
  RebirthWindow() {
    // Starts from the tables already installed and adds two rows, so the rest of the host's items
    // stay available.
    BagHost::Tables t = BagHost::Current();
    ItemConfigRecord piece = Row(kPiece, ItemType::itRebirthWeapon, "轮回武器", 3);
    piece.conds = std::vector<ItemUseCond>{{UseCondition::ucMinRebirthLv, 2}};
    t.items[kPiece] = piece;
    t.items[kIron] = Row(kIron, ItemType::itFunctionItem, "黑铁矿", 1);
    BagHost::InstallTables(std::move(t));
    // Resetting first destroys the old item model before the new one is constructed; a plain
    // assignment would have both alive for a moment.
    items_.reset();
    items_ = std::make_unique<ItemData>();
    auto table = std::make_shared<DecomposeItemTable>();
    RebirthDecomposeRow row;
    // The piece has rebirth level 2, which lies inside this row's range of 1 to 3, so each piece
    // yields 2 to 5 iron.
    row.equipDecomMinLevel = 1;
    row.equipDecomMaxLevel = 3;
    DecomposeAward iron;
    iron.id = kIron;
    iron.minCount = 2;
    iron.maxCount = 5;
    row.awards = {iron};
    table->RebirthDecomposeCfg[1] = row;
    saved_ = DecomposeItemConfig;
    DecomposeItemConfig = table;
    net_.Connect();
    Step(0);
    model_ = std::make_unique<EquipmentData>();
    ctrl_ = std::make_unique<EquipmentCtrl>();
  }
  ~RebirthWindow() override {
    // Reset by hand because members are destroyed only after this body, which would leave both
    // alive while the table is swapped back.
    ctrl_.reset();
    model_.reset();
    DecomposeItemConfig = saved_;
  }
  EquipLunHuiView& view() { return *ctrl_->GetLunHuiView(); }
  EquipmentData& model() { return *model_; }
  // Replaces the whole bag. Each piece gets its own series, 500 + k, which is how the tests tell
  // otherwise equal pieces apart.
  void Bag(int pieces) {
    std::vector<ItemRecord> list;
    for (int k = 0; k < pieces; ++k) list.push_back(Rec(kPiece, 1, 0, 500 + k, k));
    items().SetDataList(list);
  }
  // A tab is built some time after the window opens, so this waits until the shown tab is loaded
  // and then steps twice to let its refresh reach the grids.
  void OpenAt(std::optional<int> tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::LunHui, tab));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
    Step(0);
  }
  void Show(int tab) {
    view().GetTabbar()->SelectIndex(tab);
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab); }, 5));
    Step(0);
    Step(0);
  }
  // Grids keep a fixed number of cells whether filled or not, so only cells holding data are
  // counted. A null grid counts as 0.
  static int DataCells(const BaseGrid* grid) {
    int n = 0;
    for (int k = 0; grid && k < grid->GetCellCount(); ++k)
      if (grid->GetCell(k)->HasData()) ++n;
    return n;
  }
  // Builds a selection record without looking at the bag, so a test can also select a series that
  // the bag does not hold.
  static DecomposeRecord Cand(int64_t series) {
    DecomposeRecord r;
    r.item_id = kPiece;
    r.series = series;
    r.num = 1;
    return r;
  }

  SinkNet net_;
  std::shared_ptr<const DecomposeItemTable> saved_;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> ctrl_;
};

TEST_F(RebirthWindow, OpensOnRefineAndAnEmptyBagShowsAHundredTwentyEmptyCellsOnFivePages) {
  ASSERT_EQ(ViewManager::Instance->GetView(ViewName::LunHui), &view());
  OpenAt(std::nullopt);
  EXPECT_EQ(view().GetShowIndex(), TabIndex::equipment_lunhui_jinglian);
  EXPECT_TRUE(view().IsModal());
  EXPECT_TRUE(view().is_any_click_close);
  ASSERT_NE(view().titleImg.as<ImageView>(), nullptr);
  EXPECT_EQ(view().titleImg.as<ImageView>()->getTexturePath(), ResPath::GetFTitle("equipment_lunhui_title"));
  // Two buttons with the images 1 and 3, addressed by the tabs' numbers.
  const auto& toggles = view().GetTabbar()->GetRadioButton().GetToggleList();
  // The second button stands at list index 1, but its image carries the number 3, so list index
  // and image number must not be mixed up.
  ASSERT_EQ(toggles.size(), 2u);
  EXPECT_EQ(toggles[1].image.as<ImageView>()->getTexturePath(), ResPath::GetFTabbar("equipment_lunhui_tab_3_normal"));
  EXPECT_EQ(ViewManager::Instance->GetTabFunUi(ViewName::LunHui), view().GetTabbar());

  Show(TabIndex::equipment_lunhui_ronglian);
  EXPECT_EQ(view().titleImg.as<ImageView>()->getTexturePath(), ResPath::GetFTitle("feijie_title"));
  ASSERT_NE(view().GetDecomposeBag(), nullptr);
  EXPECT_EQ(view().GetDecomposeBag()->GetCellCount(), 120);
  // 120 cells on 5 pages makes 24 cells a page, empty ones included.
  EXPECT_EQ(view().GetDecomposeBag()->GetPageCount(), 5);
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 0);
  EXPECT_EQ(view().GetMaterialBag()->GetCellCount(), 10);
  EXPECT_EQ(DataCells(view().GetMaterialBag()), 0);
  EXPECT_EQ(view().GetDecomposeMaterials()->GetCellCount(), 5);
  EXPECT_EQ(DataCells(view().GetDecomposeMaterials()), 0);
  EXPECT_EQ(model().GetSeclectDecomposeType(), EQUIP_DECOMPOSE_TYPE::ALL);
  // No dot, whatever is asked.
  view().Flush(0, "remind");
  Step(0);
  EXPECT_TRUE(view().GetRemindTemp().empty());
  EXPECT_FALSE(view().GetTabbar()->GetRemindByIndex(TabIndex::equipment_lunhui_ronglian));
}

TEST_F(RebirthWindow, EveryTabShowEmptiesTheSelectionAndAWaitingRefreshShowsItEmpty) {
  Bag(3);
  OpenAt(TabIndex::equipment_lunhui_ronglian);
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 3);
  view().OnClickOneKeyDecompose();
  Step(0);
  Step(0);
  EXPECT_EQ(DataCells(view().GetMaterialBag()), 3);
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 0);
  // Iron 2~5 for each of the three pieces.
  auto* first = dynamic_cast<DecomposeMaterialsReader*>(view().GetDecomposeMaterials()->GetCell(0));
  ASSERT_NE(first, nullptr);
  // The label adds up the range over the selected pieces: 3 * 2 = 6 and 3 * 5 = 15.
  EXPECT_EQ(first->GetNumLabel()->getString(), "6~15");

  Show(TabIndex::equipment_lunhui_jinglian);
  // Showing another tab is already enough to empty the selection in the model.
  EXPECT_TRUE(model().GetComposeEquipemnt().empty());
  // A refill and a successful reply while the refine tab is shown: the decompose refresh waits,
  // and the next show of the tab starts from an empty selection.
  model().SetCanComposeEquip();
  // The reply takes nothing out of the bag in this test, so all three pieces must be back as
  // candidates afterwards.
  ctrl_->OnDecomposeReply(1);
  Show(TabIndex::equipment_lunhui_ronglian);
  EXPECT_EQ(DataCells(view().GetMaterialBag()), 0);
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 3);
}

TEST_F(RebirthWindow, TheDropDownTheButtonsAndThePageDots) {
  Bag(12);
  OpenAt(TabIndex::equipment_lunhui_ronglian);
  ASSERT_NE(view().GetDownBox(), nullptr);
  // The drop-down counts from 1: entry 1 is the type ALL, entry 2 is LunHuiEquip.
  EXPECT_EQ(view().GetDownBox()->GetSelectIndex(), 1);
  EXPECT_EQ(view().GetDownBox()->GetList()->GetItems(), (std::vector<std::string>{"全部", "轮回装备"}));
  // The second entry lists the same pieces and empties the selection.
  model().SetComposeEquipemnt(Cand(500));
  view().GetDownBox()->GetList()->SelectIndex(2);
  EXPECT_EQ(model().GetSeclectDecomposeType(), EQUIP_DECOMPOSE_TYPE::LunHuiEquip);
  EXPECT_TRUE(model().GetComposeEquipemnt().empty());
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 12);

  // Decompose with nothing selected still sends, with an empty list.
  view().OnClickDecompose();
  ASSERT_TRUE(net_.sink().SentLast<CSEquipDecompose>().has_value());
  EXPECT_TRUE(net_.sink().SentLast<CSEquipDecompose>()->tDecomposeList.empty());
  // One key with 7 selected adds 3; with 10 nothing.
  for (int k = 0; k < 7; ++k) model().SetComposeEquipemnt(Cand(900 + k));
  view().OnClickOneKeyDecompose();
  EXPECT_EQ(model().GetComposeEquipemnt().size(), 10u);
  const auto before = model().GetSortDeComposeEquipment();
  view().OnClickOneKeyDecompose();
  EXPECT_EQ(model().GetSortDeComposeEquipment().size(), before.size());

  // The page number has to reach both the model and the grid, so both are checked.
  view().EquipmentBagRadioHandler(3);
  EXPECT_EQ(model().GetIndexPage(), 3);
  EXPECT_EQ(view().GetDecomposeBag()->GetCurPageIndex(), 3);
  view().OnClickOpenDecomposeTip();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), "分解说明");
}

TEST_F(RebirthWindow, TheTipPutsACandidateInAndTakesASelectedOneOut) {
  Bag(2);
  OpenAt(TabIndex::equipment_lunhui_ronglian);
  ItemTipService& tips = *ItemTipService::Instance;
  // The kind of tap decides: a single one opens the tip and leaves the selection alone, a double
  // one selects the piece directly.
  view().OnPutSeclectEquip(view().GetDecomposeBag()->GetCell(0), CLICK_TYPE::SINGLE);
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_DECOMPOSE_PUTIN);
  EXPECT_FALSE(tips.GetLastIsDoubleClick());
  EXPECT_TRUE(model().GetComposeEquipemnt().empty()) << "a single tap only opens the tip";
  // The put-in button, then a double tap on the other candidate.
  tips.GetFromButtons(EquipTip::FROM_DECOMPOSE_PUTIN).at(0).action(tips.GetLastItem(), ViewValue());
  Step(0);
  Step(0);
  EXPECT_EQ(DataCells(view().GetMaterialBag()), 1);
  // The first piece has left the candidate grid, so after the redraw cell 0 holds the other one.
  view().OnPutSeclectEquip(view().GetDecomposeBag()->GetCell(0), CLICK_TYPE::DOUBLE);
  Step(0);
  Step(0);
  EXPECT_EQ(DataCells(view().GetMaterialBag()), 2);
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 0);
  // A selected cell opens the take-out tip.
  view().OnPushSeclectEquip(view().GetMaterialBag()->GetCell(0));
  EXPECT_EQ(tips.GetLastFrom(), EquipTip::FROM_DECOMPOSE_PUSH);
  tips.GetFromButtons(EquipTip::FROM_DECOMPOSE_PUSH).at(0).action(tips.GetLastItem(), ViewValue());
  EXPECT_EQ(model().GetSortDeComposeEquipment().size(), 1u);
  // A put-in of a record that has left the bag is refused.
  items().SetDataList({});
  tips.GetFromButtons(EquipTip::FROM_DECOMPOSE_PUTIN).at(0).action(ViewValue::Object(Cand(500)), ViewValue());
  // No step runs after the bag is emptied, so the selected piece has not been removed yet and the
  // count stays 1.
  EXPECT_EQ(model().GetSortDeComposeEquipment().size(), 1u);
}

TEST_F(RebirthWindow, TheShownTabFollowsTheBagAndASelectedPieceThatLeftIt) {
  Bag(3);
  OpenAt(TabIndex::equipment_lunhui_ronglian);
  model().SetComposeEquipemnt(Cand(500));
  model().SetComposeEquipemnt(Cand(501));
  // 500 goes, 502 stays, 503 arrives; nothing but the bag's change notification reaches the tab.
  items().SetDataList({Rec(kPiece, 1, 0, 501, 0), Rec(kPiece, 1, 0, 502, 1), Rec(kPiece, 1, 0, 503, 2)});
  ASSERT_TRUE(RunUntil([&] { return DataCells(view().GetDecomposeBag()) == 2; }, 5));
  std::vector<int64_t> selected;
  for (const DecomposeRecord& r : model().GetSortDeComposeEquipment()) selected.push_back(r.series);
  // Series 500 was selected but has left the bag, so it drops out of the selection, while 501
  // stays. That leaves 502 and 503 as the two candidates.
  EXPECT_EQ(selected, (std::vector<int64_t>{501}));
  EXPECT_EQ(DataCells(view().GetMaterialBag()), 1);
  // While the refine tab is shown the decompose tab's refresh waits for its next showing.
  Show(TabIndex::equipment_lunhui_jinglian);
  items().SetDataList({});
  Step(0);
  Step(0);
  EXPECT_TRUE(model().GetComposeEquipemnt().empty());
  // The hidden grid still shows its two old cells although the bag is empty, and only showing the
  // tab again brings it to 0.
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 2);
  Show(TabIndex::equipment_lunhui_ronglian);
  EXPECT_EQ(DataCells(view().GetDecomposeBag()), 0);
}

// The window has not been opened, so there is no root node to attach an effect to. The call must
// return quietly and must not build the window.
TEST_F(RebirthWindow, TheEffectPlaysNothingBeforeTheFirstBuild) {
  view().SetShowPlayEff(907, 450, 420);
  EXPECT_EQ(view().GetRootNode(), nullptr);
}

// The text is made by a static function, so no grid or cell is needed. Equal bounds collapse to
// one number, and a missing lower bound gives an empty text even when the upper one is set.
TEST(DecomposeMaterialsReader, TheLabelShowsTheRangeTheNumberOrNothing) {
  struct Case {
    std::optional<int64_t> lo, hi;
    const char* text;
  } cases[] = {{2, 5, "2~5"}, {2, 2, "2"}, {std::nullopt, 5, ""}, {std::nullopt, std::nullopt, ""}};
  for (const Case& c : cases) {
    DecomposeMaterial m;
    m.minCount = c.lo;
    m.maxCount = c.hi;
    EXPECT_EQ(DecomposeMaterialsReader::RangeText(m), c.text);
  }
}

}  // namespace

// The dragon-soul decompose and exchange windows on the real collection controller and the
// workshop's shared decompose model over the host's small tables: what a load does to the shared
// selection, the kind list behind the gate, the preview's "~", the shop rows' counts and prices,
// and the requests.
#include <gtest/gtest.h>

#include <string>

#include "collection_host.h"
#include "config/server/decompose_item_tables.h"
#include "config/server/dragon_equip_tables.h"
#include "game/collection/gragon_soul_decompose_view.h"
#include "game/collection/gragon_soul_exchange_view.h"
#include "game/common/color_tables.h"
#include "game/common_npc_panel/npc_panel_parts.h"
#include "game/equipment/decompose_screen.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/equipment/equipment_data.h"
#include "game/equipment/equipment_enums.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/down_box.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"

namespace {

// The decompose window takes its kind, chosen records and page from the EquipmentData made here
// rather than keeping its own copy. Tests can therefore change model_ behind a window and see what
// a later opening does with it.
class GragonSoulWindows : public CollectionHost {
 protected:
  GragonSoulWindows() {
    // The model is made before the controller, and the destructor drops them in the opposite
    // order, so the controller is gone before its data.
    model_ = std::make_unique<EquipmentData>();
    workshop_ = std::make_unique<EquipmentCtrl>();
    // Everything opens; the gate's own check of the decompose tab (not an opening) follows refused_.
    ViewManager::Instance->RegisterCheckFunOpen([this](const std::string& view, std::optional<int> tab, bool is_open) {
      CanShowResult r;
      // Only one combination is turned down: refused_ set, this view, this tab, and a call that is
      // not an opening. With refused_ true the window still opens, because is_open alone is enough
      // to allow it.
      r.allowed = is_open || !(refused_ && view == ViewName::GragonSoulDecomposeView && tab == TabIndex::collect_decompose_view);
      return r;
    });
  }
  ~GragonSoulWindows() override {
    // The registered check captures this fixture, so it is cleared first. Left in place, it would
    // read refused_ from a destroyed object on the next query.
    ViewManager::Instance->RegisterCheckFunOpen(nullptr);
    workshop_.reset();
    model_.reset();
  }
  GragonSoulDecomposeView& decompose() { return *ctrl().GetDecomposeView(); }
  GragonSoulExchangeView& shop() { return *ctrl().GetExchangeView(); }
  // A failed ASSERT here leaves only this helper; the calling test goes on, so look at the first
  // failure reported.
  void OpenDecompose() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GragonSoulDecomposeView, TabIndex::collect_decompose_view));
    // Both conditions are needed: the tab must be loaded and its DecomposeScreen must exist before
    // a test dereferences GetScreen().
    ASSERT_TRUE(RunUntil([&] { return decompose().IsLoadedIndex(TabIndex::collect_decompose_view) && decompose().GetScreen(); }, 5));
    Step(0);
    Step(0);
  }
  void OpenShop() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GragonSoulExchangeView));
    ASSERT_TRUE(RunUntil([&] { return shop().IsOpen() && shop().IsLoadedIndex(shop().GetShowIndex()); }, 5));
    Step(0);
    Step(0);
  }
  // Closing alone leaves the window loaded. The clock has to pass kReleaseDelay, here by 0.1,
  // before the next opening is a fresh load; Close() followed by Step(0) gives the other case, a
  // reopening of the same loaded window.
  template <class View>
  void Release(View& v) {
    v.Close();
    Advance(XuiBaseView::kReleaseDelay + 0.1);
    Step(0);
  }
  // Plays the server's status reply. Entry 0 holds the number of purchases already made in row 1,
  // entry 1 those of row 2, and so on.
  void Exchanged(std::vector<int32_t> done) {
    SCGrangonSoulExchange m;
    m.tExchangeFlags = std::move(done);
    Inject(m);
  }
  // Uses find rather than indexing, so asking for a name the row lacks gives null and adds nothing
  // to its node list.
  static Node* Child(BaseRender* r, const char* name) {
    if (!r) return nullptr;
    auto it = r->node_t_list.find(name);
    return it == r->node_t_list.end() ? nullptr : it->second.get();
  }
  // Gives "" for a null node or one that is not rich text, as well as for an empty one, so an
  // expected "" does not prove that the widget exists.
  static std::string Plain(Node* node) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements()) out += e.text;
    return out;
  }
  // Matches the whole text of one element, not a part of it. A figure is found only when it is
  // drawn as an element of its own; otherwise the result is nullopt.
  static std::optional<Color3B> ColourOf(Node* node, const std::string& text) {
    if (auto* rich = dynamic_cast<RichText*>(node))
      for (const auto& e : rich->getElements())
        if (e.text == text) return e.color;
    return std::nullopt;
  }
  // A missing node, or one that is not a Button, counts as disabled.
  static bool Enabled(Node* n) {
    auto* b = dynamic_cast<Button*>(n);
    return b && b->isEnabled();
  }
  // Rows are counted from 1, like the shop's entries in the tests below.
  BaseRender* Row(int i) { return shop().GetGrid(1)->GetItemAt(i); }

  // Read at each check rather than when the check is registered, so a test may change it between
  // two openings.
  bool refused_ = false;
  std::unique_ptr<EquipmentData> model_;
  std::unique_ptr<EquipmentCtrl> workshop_;
};

// ---------------------------------------------------------------------------------- decompose

TEST_F(GragonSoulWindows, ALoadStartsOnTheFirstKindAndAReopeningKeepsTheSelection) {
  DecomposeRecord r;
  r.item_id = 5301;
  r.series = 700;
  r.num = 1;
  model_->SetComposeEquipemnt(r);  // chosen on another screen
  // Any page other than 1 would do: the check for page 1 below then shows that the load reset it.
  model_->SetIndexPage(3);
  OpenDecompose();
  EXPECT_EQ(model_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::ALL_GRAGON_SOUL));
  EXPECT_TRUE(model_->GetComposeEquipemnt().empty());
  EXPECT_EQ(model_->GetIndexPage(), 1);
  DecomposeScreen& s = *decompose().GetScreen();
  EXPECT_EQ(s.GetBag()->GetCellCount(), EquipmentData::Max_DECOMPOSE_BAG_COUNT);
  EXPECT_EQ(s.GetMaterials()->GetCellCount(), GragonSoulDecomposeView::kMaterialCells);
  EXPECT_EQ(s.GetChosen()->GetCellCount(), EquipmentData::Max_DECOMPOSE_COUNT);
  // The box has to agree with the model: entry 1 is the kind that the load has just selected.
  EXPECT_EQ(s.GetDownBox()->GetSelectIndex(), 1);
  // Entry i stands for kind i + 18.
  decompose().OnSelectKind(2);
  EXPECT_EQ(model_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::GRAGON_SOUL_EQUIP));
  // Closed and reopened within the release delay: the shared state is left as it is.
  model_->SetComposeEquipemnt(r);
  // No time passes between closing and reopening, so the window is still loaded and nothing is
  // reset: the record set just above and the kind picked from the list both survive.
  decompose().Close();
  Step(0);
  OpenDecompose();
  EXPECT_EQ(model_->GetComposeEquipemnt().size(), 1u);
  EXPECT_EQ(model_->GetSeclectDecomposeType(), static_cast<int>(EQUIP_DECOMPOSE_TYPE::GRAGON_SOUL_EQUIP));
  // Nothing chosen after a release: decompose sends an empty list.
  Release(decompose());
  OpenDecompose();
  EXPECT_TRUE(model_->GetComposeEquipemnt().empty());
  // Drops what the openings sent, so the single message counted below can only come from the
  // click.
  ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(decompose().GetWidget("btn_decompose")));
  ASSERT_EQ(Sent<CSEquipDecompose>().size(), 1u);
  EXPECT_TRUE(Sent<CSEquipDecompose>()[0].tDecomposeList.empty());
  // The handler is called directly; the title left in the tip service shows that it asked for the
  // decompose text.
  decompose().OnClickRules();
  EXPECT_EQ(DescTipService::Instance->GetTitle(), Language::Instance->Text("Collection", "DecomposeTitle"));
}

TEST_F(GragonSoulWindows, TheKindListIsOneShorterWhileTheTabIsRefused) {
  const size_t kinds = Language::Instance->Count("Collection", "DecomposeType");
  // With at least two kinds, the shorter list still has an entry, and the unsigned kinds - 1
  // cannot wrap.
  ASSERT_GE(kinds, 2u);
  for (bool refused : {false, true}) {
    refused_ = refused;
    OpenDecompose();
    DownBox* box = decompose().GetScreen()->GetDownBox();
    ASSERT_TRUE(box && box->GetList());
    EXPECT_EQ(box->GetList()->GetItems().size(), refused ? kinds - 1 : kinds) << refused;
    // Releasing after each round makes the next opening a new load, so the list is built under the
    // new value of refused_ and not kept from the round before.
    Release(decompose());
  }
}

TEST_F(GragonSoulWindows, ThePreviewJoinsARangeWithATilde) {
  // The last two fields are the lower and upper amounts. Equal ends, 3 and 3, collapse to "3"; 2
  // and 5 give "2~5"; a missing lower amount leaves the label empty even though the upper one is
  // 5.
  const std::vector<std::pair<DecomposeMaterial, std::string>> cases = {
      {DecomposeMaterial{5307, 0, 3, 3}, "3"}, {DecomposeMaterial{5307, 0, 2, 5}, "2~5"}, {DecomposeMaterial{5307, 0, {}, 5}, ""}};
  OpenDecompose();
  BaseGrid* grid = decompose().GetScreen()->GetMaterials();
  for (const auto& [m, text] : cases) {
    // The data map counts from 1 and the cells from 0, so key 1 fills cell 0. The same cell serves
    // all the cases, so the last one also shows that the earlier "2~5" is cleared.
    grid->SetDataList(std::map<int, ViewValue>{{1, ViewValue::Object(m)}});
    auto* cell = dynamic_cast<GragonSoulMaterialsReader*>(grid->GetCell(0));
    ASSERT_TRUE(cell && cell->GetNumLabel());
    EXPECT_EQ(cell->GetNumLabel()->getString(), text);
    EXPECT_EQ(cell->GetNumLabel()->getLocalZOrder(), 999);
  }
}

// ---------------------------------------------------------------------------------- exchange

TEST_F(GragonSoulWindows, TheShopRowsAndTheirCounts) {
  // The host's shop: three rows of limit 2; row 3 made a limit of 1 and row 2 unlimited here.
  DragonShopTable t = *DragonShopCfg;
  // The list counts from 0 and the rows from 1, so itemList[1] is row 2. The edited copy replaces
  // the const table before the shop opens, so the rows are built from it.
  t.itemList[1].maxCount = 0;
  t.itemList[2].maxCount = 1;
  DragonShopCfg = std::make_shared<const DragonShopTable>(t);
  OpenShop();
  ASSERT_EQ(Sent<CSGragonSoulReq>().size(), 1u);
  EXPECT_EQ(Sent<CSGragonSoulReq>()[0].nType, CollectionData::OpType::EXCHANGE_INFO);
  SetBag({{5309, 7}});
  // Purchases left are the limit less the purchases made: row 1 has 2 - 1 = 1 and row 3 has 1 - 1
  // = 0. Row 2 has no limit, so its 5 purchases do not count against it.
  Exchanged({1, 5, 1});
  ASSERT_EQ(shop().GetGrid(1)->GetCount(), 3);
  struct Case {
    int row;
    std::string count;  // the figure in the purchases-left line ("" for no line)
    // Null marks a row that must show no purchases-left line at all.
    const char* colour;
    bool enabled;
    // The price sits at 31 when the line is shown and at 45 when there is none, so its height
    // follows the limit and not the number left: row 3 has 0 left and still uses 31.
    float price_y;
  };
  const std::vector<Case> cases = {{1, "1", "27ee18", true, 31}, {2, "", nullptr, true, 45}, {3, "0", "ff3c3c", false, 31}};
  for (const Case& c : cases) {
    Node* left = Child(Row(c.row), "rich_left_count");
    if (c.colour) {
      EXPECT_NE(Plain(left).find(c.count), std::string::npos) << c.row << ": " << Plain(left);
      const C3b want = Str2C3b(c.colour);
      EXPECT_EQ(ColourOf(left, c.count), std::optional<Color3B>(Color3B{want.r, want.g, want.b})) << c.row;
    } else {
      EXPECT_EQ(Plain(left), "") << c.row;
    }
    EXPECT_EQ(Enabled(Child(Row(c.row), "btn_time_limit_buy")), c.enabled) << c.row;
    EXPECT_FLOAT_EQ(Child(Row(c.row), "layout_new_price")->getPositionY(), c.price_y) << c.row;
  }
  EXPECT_EQ(Plain(Child(Row(1), "rich_new_price")), "30");
  auto* render = dynamic_cast<GragonSoulExchangeViewRender*>(Row(1));
  // The render and its award cell are asserted because the lines below dereference them.
  ASSERT_TRUE(render && render->GetAwardCell());
  EXPECT_EQ(render->GetAwardCell()->GetCellItem().item_id, 5303);
  auto* name = dynamic_cast<Label*>(Child(Row(1), "lbl_item_name"));
  EXPECT_EQ(name->getString(), ItemData::Config(5303)->name);
  // The cost is drawn by the cost cell checked next, so the plain image stays hidden.
  EXPECT_FALSE(Child(Row(1), "img_shop_cost")->isVisible()) << "the cost item has a config";
  EXPECT_EQ(render->GetCostCell()->GetCellItem().item_id, 5309);
  // Buying sends the row's posIdx, whatever its place in the grid.
  ClearSent();
  // The handler is called directly because the button of this sold-out row is disabled.
  dynamic_cast<GragonSoulExchangeViewRender*>(Row(3))->OnClickBuy();
  ASSERT_EQ(Sent<CSGragonSoulReq>().size(), 1u);
  EXPECT_EQ(Sent<CSGragonSoulReq>()[0].nType, CollectionData::OpType::EXCHANGE);
  EXPECT_EQ(Sent<CSGragonSoulReq>()[0].nIndex, 3);
}

TEST_F(GragonSoulWindows, TheCountersChangeOnlyWithTheNextStatus) {
  SetBag({{5309, 7}, {5310, 2}});
  OpenShop();
  Exchanged({0, 0, 0});
  EXPECT_EQ(Plain(shop().GetWidget("rich_has_count_1")), "7");
  EXPECT_EQ(Plain(shop().GetWidget("rich_has_count_2")), "2");
  auto* icon = dynamic_cast<ImageView*>(shop().GetWidget("img_item_icon_1"));
  ASSERT_TRUE(icon);
  EXPECT_FLOAT_EQ(icon->getScale(), 0.5f);
  // The count drops from 7 to 1. The change notice, two steps and a full flush follow, and none of
  // them may refresh the counter; only the next status reply does.
  SetBag({{5309, 1}});
  items().NoticeItemChange(ITEM_CHANGE_TYPE::CHANGE, 5309);
  Step(0);
  Step(0);
  shop().Flush(0, "all", ViewValue());
  Step(0);
  EXPECT_EQ(Plain(shop().GetWidget("rich_has_count_1")), "7") << "a bag change alone keeps the counters";
  Exchanged({0, 0, 0});
  EXPECT_EQ(Plain(shop().GetWidget("rich_has_count_1")), "1");
  // A reopening before the release asks nothing; after it, one status request.
  shop().Close();
  Step(0);
  // Forgets the first opening's request, so the empty list below speaks for the reopening alone.
  ClearSent();
  OpenShop();
  EXPECT_TRUE(Sent<CSGragonSoulReq>().empty());
  Release(shop());
  OpenShop();
  // Nothing was cleared since the quick reopening, so this one request covers both openings.
  EXPECT_EQ(Sent<CSGragonSoulReq>().size(), 1u);
}

}  // namespace

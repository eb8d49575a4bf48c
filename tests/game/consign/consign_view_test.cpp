// The older consignment window on the headless stage with the real controller: the sell tab's
// bag grid, price check and refusals, the rows' level and time texts, the market filters and
// their drop-down, and the 20 s refresh across a reopening.
#include <gtest/gtest.h>

#include "../equipment/equipment_host.h"
#include "config/server/consignment_tables.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/equip_tip.h"
#include "game/consign/consign_ctrl.h"
#include "game/consign/consign_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"

namespace {

// Drives the sale window by handing listings to the controller and calling the view's click
// handlers, then reads labels, lists and notices back. The fixture installs two sale items and a
// small filter table before it builds the controller, and takes the controller down before the
// stage and the table. The tests set bag records, role attributes and listings themselves, so most
// expectations trace back to numbers a few lines above. Notices pile up in one shared log, so a
// refusal shows as its last text and an accepted sale as an unchanged size.
constexpr int kSaleSword = 9907, kSaleRing = 9908;

class ConsignWindow : public EquipmentHost {
 protected:
  ConsignWindow() {
    // Works on a copy of the current item tables and puts the whole set back, so the items already
    // there stay next to the two added here.
    BagHost::Tables t = BagHost::Current();
    ItemConfigRecord sword = Row(kSaleSword, 1, "寄售剑", 2);
    sword.conds = std::vector<ItemUseCond>{{UseCondition::ucLevel, 10}};
    t.items[kSaleSword] = sword;
    ItemConfigRecord ring = Row(kSaleRing, 1, "转生戒", 3);
    ring.conds = std::vector<ItemUseCond>{{UseCondition::ucMinCircle, 2}, {UseCondition::ucLevel, 60}};
    t.items[kSaleRing] = ring;
    BagHost::InstallTables(std::move(t));
    ConsignmentTypeTable types;
    types.typeList = {{"全部", {}, 0}, {"装备", {1}, 1}};
    types.levels = {{"全部", 0}, {"50级", 50}};
    types.jobs = {{"全部", 0}, {"战士", 1}};
    ConsignmentType = std::make_shared<const ConsignmentTypeTable>(types);
    SetStageSize(1136, 640);
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    HandleRenderUnit = stage_.get();
    ctrl_ = std::make_unique<ConsignCtrl>();
  }
  // The controller goes first, while the stage and the filter table still exist. The global stage
  // pointer is cleared before the unit it points to is destroyed, so it never dangles.
  ~ConsignWindow() override {
    ctrl_.reset();
    HandleRenderUnit = nullptr;
    stage_.reset();
    ConsignmentType.reset();
  }
  ConsignView& view() { return *ctrl_->view(); }
  // Two frames with no time added, so queued work can run without moving the 20 s refresh.
  void Frame() {
    Step(0);
    Step(0);
  }
  // The ASSERT macros leave only this helper when they fail: the failure is recorded, but the
  // calling test carries on.
  void Open(int tab) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Consign, tab));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoadedIndex(tab) && view().GetShowIndex() == tab; }, 5));
    Frame();
  }
  static std::string Text(Node* n) {
    auto* l = dynamic_cast<Label*>(n);
    return l ? l->getString() : "<none>";
  }
  // The newest notice, or an empty string before the first one. An old notice stays the newest
  // until another arrives, so it can't prove that nothing was shown.
  static std::string LastRemind() {
    const auto& shown = SysMsgService::Instance->GetShownTexts();
    return shown.empty() ? "" : shown.back();
  }
  EditBox* Price() { return dynamic_cast<EditBox*>(view().SellWidget("edit_yuanbao")); }
  // Calls the controller's answer handlers directly with `count` equal listings, as the player's
  // own when `mine` is set and as search results otherwise. Series from 900 and handles from 50
  // keep the records distinct from each other and from the bag's 701 to 703.
  void Listings(bool mine, int count, int64_t remain) {
    ConsignItemList list;
    for (int k = 0; k < count; ++k) {
      ConsignItemRecord r;
      r.item_data = Rec(kSaleSword, 1, 0, 900 + k);
      r.item_handle = 50 + k;
      r.item_price = 1000;
      r.seller_name = "卖家";
      r.remain_time = remain;
      list.item_list.push_back(r);
    }
    list.item_num = count;
    if (mine) ctrl_->OnGetMyConsignItems(list);
    else ctrl_->OnSearchConsignItems(list);
    Frame();
  }
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<ConsignCtrl> ctrl_;
};

TEST_F(ConsignWindow, SellTabBagGridPriceAndRefusals) {
  items().SetDataList({Rec(kSaleSword, 1, 1, 701), Rec(kSaleSword, 1, 0, 702), Rec(kSaleRing, 1, 0, 703)});
  Open(TabIndex::consign_my_item);
  BaseGrid* grid = view().GetBagGrid();
  ASSERT_TRUE(grid);
  // 75 cells on 3 pages make 25 to a page. The grid has its full size although only two records
  // fill it.
  EXPECT_EQ(grid->GetCellCount(), 75);
  EXPECT_EQ(grid->GetPageCount(), 3);
  EXPECT_TRUE(grid->GetCell(0)->HasData());
  EXPECT_TRUE(grid->GetCell(1)->HasData());
  EXPECT_FALSE(grid->GetCell(2)->HasData()) << "the bound sword is left out";
  ASSERT_TRUE(view().GetWidget("layout_my_consign"));
  EXPECT_FALSE(view().GetWidget("layout_my_consign")->isVisible()) << "row 3 starts hidden";

  // The price check.
  ASSERT_TRUE(Price());
  struct Case {
    const char* typed;
    const char* shown;
    bool too_long;
  };
  // Non-digits are dropped, so "12a3b" becomes "123". Input with no digits left, or with zeros
  // alone, ends as a single "0".
  const Case cases[] = {{"12a3b", "123", false}, {"", "0", false}, {"000", "0", false}, {"abc", "0", false}};
  for (const Case& c : cases) {
    Price()->setText(c.typed);
    view().OnPriceReturn();
    EXPECT_EQ(Price()->getText(), c.shown) << c.typed;
  }
  // Ten digits (the box takes at most nine: pasted past it): the first nine and the notice.
  Price()->setMaxLength(0);
  Price()->setText("1234567890");
  view().OnPriceReturn();
  EXPECT_EQ(Price()->getText(), "123456789");
  EXPECT_EQ(LastRemind(), Language::Instance->Format("Consign", "ContentToLong", 9));

  // The refusals in their order.
  view().OnClickShelvesItemHandler();
  EXPECT_EQ(LastRemind(), Language::Instance->Text("Consign", "ConsignDataNil"));
  // The sell tip's action puts the item into the panel.
  const auto& put_on = ItemTipService::Instance->GetFromButtons(EquipTip::FROM_CONSIGN_ON_SELL);
  ASSERT_EQ(put_on.size(), 1u);
  // Calls the button's action directly in place of a tap on the tip. Record 701 is bound and
  // skipped, so 702 fills cell 0 and the ring, 703, sits in cell 1.
  put_on[0].action(grid->GetCell(1)->GetData(), ViewValue());
  Frame();
  ASSERT_TRUE(view().GetSaleItem());
  EXPECT_EQ(view().GetSaleItem()->item_id, kSaleRing);
  // Ten own listings reach the cap that the notice names. The later push of two replaces them,
  // which lets the next click get as far as the price check.
  Listings(true, 10, 3600);
  view().OnClickShelvesItemHandler();
  EXPECT_EQ(LastRemind(), Language::Instance->Format("Consign", "ConsignMax", 10));
  Listings(true, 2, 3600);
  Price()->setText("0");
  view().OnClickShelvesItemHandler();
  EXPECT_EQ(LastRemind(), Language::Instance->Text("Consign", "PriceIsZero"));
  // A valid sale: nothing is refused and nothing changes.
  const size_t shown = SysMsgService::Instance->GetShownTexts().size();
  Price()->setText("500");
  view().OnClickShelvesItemHandler();
  // Compares the log's size, because its last text would still be the zero price notice from the
  // click before.
  EXPECT_EQ(SysMsgService::Instance->GetShownTexts().size(), shown);
  EXPECT_TRUE(view().GetSaleItem());
  EXPECT_EQ(items().GetBagItemDataList().size(), 3u);
}

TEST_F(ConsignWindow, LevelAndTimeTexts) {
  role().SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 1);
  role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 80);
  // The role has circle 1 and level 80. The ring's level 60 is met, so the red can come only from
  // its circle 2.
  const auto [ring, ring_red] = ConsignView::LevelText(*ItemData::Config(kSaleRing));
  EXPECT_EQ(ring, Language::Instance->Format("Consign", "ItemLevelZhuan", 2, 60));
  EXPECT_TRUE(ring_red) << "circle 2 above the role's 1";
  const auto [sword, sword_red] = ConsignView::LevelText(*ItemData::Config(kSaleSword));
  EXPECT_EQ(sword, "10");
  EXPECT_FALSE(sword_red);
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerTime());
  EXPECT_EQ(ConsignView::TimeText(now).first, Language::Instance->Text("Consign", "TimeOut"));
  EXPECT_TRUE(ConsignView::TimeText(now).second);
  // 90061 s is 86400 + 3600 + 60 + 1: one day, one hour and one minute, with the odd second
  // dropped. TimeText takes the end time itself, not a duration, and an end equal to now already
  // counts as expired.
  EXPECT_EQ(ConsignView::TimeText(now + 90061).first, Language::Instance->Format("Consign", "TimeTips", 1, 1, 1));
  EXPECT_EQ(ConsignView::WithdrawOperation(now), 1) << "an expired listing";
  EXPECT_EQ(ConsignView::WithdrawOperation(now + 60), 0);
}

TEST_F(ConsignWindow, FilterChoiceRelabelsAndTheSearchRefilters) {
  // The results arrive before the window is open, so the market list has to be filled from what
  // was kept when the tab loads.
  Listings(false, 2, 3600);
  Open(TabIndex::consign_buy_item);
  ASSERT_TRUE(view().GetMarketList());
  EXPECT_EQ(view().GetMarketList()->GetCount(), 2);
  EXPECT_EQ(Text(view().BuyWidget("txt_type")), "全部");
  // The profession drop-down is the short one.
  view().OnClickFilter("profession");
  Frame();
  EXPECT_TRUE(view().GetWidget("layout_choice_list")->isVisible());
  EXPECT_FLOAT_EQ(view().ChoiceWidget("img9_choice_bg")->getContentSize().height, ConsignView::kProfessionListH);
  view().OnClickFilter("type");
  Frame();
  EXPECT_GT(view().ChoiceWidget("img9_choice_bg")->getContentSize().height, ConsignView::kProfessionListH);
  EXPECT_EQ(view().GetChoiceList()->GetCount(), 2);
  // A level of 50 relabels at once; the list changes with the search.
  view().OnClickFilter("level");
  // Entries count from 1, so 2 is the "50级" row. The choice applies to the filter clicked last,
  // which is why the level click must come first.
  view().OnChooseEntry(2);
  EXPECT_EQ(Text(view().BuyWidget("txt_level")), "50级");
  EXPECT_FALSE(view().GetWidget("layout_choice_list")->isVisible());
  EXPECT_EQ(view().GetMarketList()->GetCount(), 2);
  view().OnClickResearch();
  Frame();
  EXPECT_EQ(view().GetMarketList()->GetCount(), 0) << "the swords ask for level 10";
}

TEST_F(ConsignWindow, RefreshesEvery20SecondsAlsoAfterAReopening) {
  Open(TabIndex::consign_buy_item);
  const int before = view().GetRefreshCount();
  Step(ConsignView::kRefreshSeconds);
  // The starting count is read after the opening, so refreshes made while opening don't enter the
  // sum.
  EXPECT_EQ(view().GetRefreshCount(), before + 1);
  view().Close();
  Frame();
  view().Release();
  Open(TabIndex::consign_buy_item);
  const int again = view().GetRefreshCount();
  Step(ConsignView::kRefreshSeconds);
  // Exactly one more refresh rules out two faults at once: a timer that did not come back would
  // give none, and one left over from the first window could give two.
  EXPECT_EQ(view().GetRefreshCount(), again + 1) << "the reopened window refreshes too";
}

}  // namespace

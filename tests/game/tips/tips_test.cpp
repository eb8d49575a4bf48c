// The tip controller's overlays and windows on a headless stage: the simple and the ended-action
// countdowns per kind, the reward preview, the boss tips, the card tip, the award-cell tip and
// the item tip with its origin's buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/common/view_def.h"
#include "game/common/window_fixture.h"
#include "game/bag/bag_host.h"
#include "game/common/equip_tip.h"
#include "game/fuben/fuben_data.h"
#include "game/tips/boss_tips2_view.h"
#include "game/tips/desc_cells.h"
#include "game/tips/display_item_view.h"
#include "game/tips/frop_card_tips_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/circles/circles_data.h"
#include "game/role/role_info_view.h"
#include "runtime/ui/system_hint.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "protocol/fuben_scenes_msg.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

namespace {

class TipsTest : public WindowTest {
 protected:
  TipsTest() {
    wire_.Connect();
    Step(kFrameSeconds);
    tips_ = std::make_unique<TipsCtrl>();
  }
  ~TipsTest() override { tips_.reset(); }

  TipsCtrl& tips() { return *tips_; }
  UiInstanceMgr& overlays() { return *overlays_; }
  int SimpleLeft(int kind) { return overlays_->GetCountdownLeft(TipsCtrl::SimpleCountDownName(kind)); }
  int CountLeft(int kind) { return overlays_->GetCountdownLeft(TipsCtrl::CountDownName(kind)); }
  Node* Overlay(const std::string& name) {
    Node* up = scene().GetRenderGroup(GRQ_UI_UP);
    return up ? up->getChildByName(name) : nullptr;
  }
  // Frames for `s` seconds, `each` after every frame. (A repeating tick is due one interval
  // after the frame it fired in, so ticks drift by up to a frame each: checks keep clear of
  // the whole seconds.)
  void Seconds(double s, const std::function<void()>& each = nullptr) {
    const double end = Now() + s;
    while (Now() < end) {
      Step(kFrameSeconds);
      if (each) each();
    }
  }
  // The values `left` takes over `s` seconds, each change once, starting with the current one.
  std::vector<int> Observe(const std::function<int()>& left, double s) {
    std::vector<int> seen{left()};
    Seconds(s, [&] {
      if (seen.back() != left()) seen.push_back(left());
    });
    return seen;
  }
  // Runs frames until the window has loaded and drawn its flushes.
  void Settle() { RunFrames(10); }
  std::string LabelText(XuiBaseView& v, const std::string& name) {
    auto* l = dynamic_cast<Label*>(v.GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  // The item ids of a list of award cells.
  static std::vector<int> CellIds(ListView* list) {
    std::vector<int> ids;
    if (!list) return ids;
    for (BaseRender* r : list->GetAllItems())
      if (auto* cell = dynamic_cast<BaseCell*>(r)) ids.push_back(cell->GetCellItem().item_id);
    return ids;
  }

  TextTablesHost texts_;
  SinkNet wire_;
  std::unique_ptr<UiInstanceMgr> overlays_ = std::make_unique<UiInstanceMgr>();
  std::unique_ptr<TipsCtrl> tips_;
};

TEST_F(TipsTest, SimpleCountdownsCountPerKindAndGoAtZero) {
  tips().SetSimpleCountDown(1, 3);
  tips().SetSimpleCountDown(3, 5, TipsCtrl::CountDownPos{200});
  // Kind 1 at the default height, kind 3 where the caller put it, both in the middle.
  ASSERT_NE(Overlay(TipsCtrl::SimpleCountDownName(1)), nullptr);
  ASSERT_NE(Overlay(TipsCtrl::SimpleCountDownName(3)), nullptr);
  EXPECT_FLOAT_EQ(Overlay(TipsCtrl::SimpleCountDownName(1))->getPosition().y, TipsCtrl::kSimpleCountDownY);
  EXPECT_FLOAT_EQ(Overlay(TipsCtrl::SimpleCountDownName(3))->getPosition().y, 200);
  EXPECT_FLOAT_EQ(Overlay(TipsCtrl::SimpleCountDownName(3))->getPosition().x, director().GetWinSize().width / 2);

  EXPECT_EQ(Observe([&] { return SimpleLeft(1); }, 3.5), (std::vector<int>{3, 2, 1, -1})) << "gone at 0";
  EXPECT_EQ(Overlay(TipsCtrl::SimpleCountDownName(1)), nullptr);
  EXPECT_EQ(SimpleLeft(3), 2) << "each kind counts on its own";

  // 0 clears its own kind only; a new count replaces the running one with one tick.
  tips().SetSimpleCountDown(1, 4);
  tips().SetSimpleCountDown(3, 0);
  EXPECT_EQ(SimpleLeft(3), -1);
  EXPECT_EQ(SimpleLeft(1), 4);
  tips().SetSimpleCountDown(1, 9);
  EXPECT_EQ(Observe([&] { return SimpleLeft(1); }, 1.5), (std::vector<int>{9, 8}));
  // A negative count shows nothing and clears.
  tips().SetSimpleCountDown(1, -5);
  EXPECT_EQ(SimpleLeft(1), -1);
  tips().SetSimpleCountDown(3, -1);
  EXPECT_EQ(SimpleLeft(3), -1);

  tips().SetSimpleCountDown(1, 4);
  tips().SetSimpleCountDown(3, 4);
  tips().SetCountDown(1, 4);
  tips().CloseCountDown();
  EXPECT_EQ(SimpleLeft(1), -1);
  EXPECT_EQ(SimpleLeft(3), -1);
  EXPECT_EQ(CountLeft(1), 4) << "the other countdown is not a simple one";
}

TEST_F(TipsTest, TheEndActionRunsOnceAtZeroAndNeverWhenStopped) {
  int ended = 0;
  tips().SetCountDown(2, 3, [&] { ++ended; });
  std::vector<int> seen;
  Seconds(2.5, [&] {
    if (seen.empty() || seen.back() != CountLeft(2)) seen.push_back(CountLeft(2));
    EXPECT_EQ(ended, 0);
  });
  EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
  Seconds(1);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(CountLeft(2), -1);
  Seconds(5);
  EXPECT_EQ(ended, 1) << "once";

  struct Case {
    const char* what;
    int stop_with;  // the seconds of the stopping call
  } stops[] = {{"0 s", 0}, {"negative", -2}};
  for (const Case& c : stops) {
    int runs = 0;
    tips().SetCountDown(1, 3, [&] { ++runs; });
    Seconds(1.5);
    tips().SetCountDown(1, c.stop_with, [&] { ++runs; });
    EXPECT_EQ(CountLeft(1), -1) << c.what;
    Seconds(5);
    EXPECT_EQ(runs, 0) << c.what;
  }

  // A new count for the kind drops the old action; the other kind keeps its own.
  int first = 0, second = 0, other = 0;
  tips().SetCountDown(1, 2, [&] { ++first; });
  tips().SetCountDown(2, 2, [&] { ++other; });
  tips().SetCountDown(1, 4, [&] { ++second; });
  Seconds(2.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(other, 1);
  EXPECT_EQ(CountLeft(1), 2);
  Seconds(2);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(TipsTest, AGoneControllerLeavesNoCountdownNorAction) {
  int ended = 0;
  tips().SetCountDown(1, 2, [&] { ++ended; });
  tips().SetSimpleCountDown(3, 2);
  tips_.reset();
  EXPECT_EQ(CountLeft(1), -1);
  EXPECT_EQ(SimpleLeft(3), -1);
  Seconds(3);
  EXPECT_EQ(ended, 0);
}

// A circle set may be looked at from that circle on; below it the caller's restore runs once
// and a notice names the circle.
TEST_F(TipsTest, CircleEquipmentNeedsTheRolesCircle) {
  SystemHint hints;
  CirclesData circles;
  circles.SetCircleLv(2);
  int restored = 0;
  auto restore = [&] { ++restored; };
  for (int circle : {1, 2}) EXPECT_TRUE(TipsCtrl::ShowCircleEquipLimitTips(circle, restore)) << circle;
  EXPECT_EQ(restored, 0);
  EXPECT_TRUE(hints.GetHistory().empty());
  EXPECT_FALSE(TipsCtrl::ShowCircleEquipLimitTips(3, restore));
  EXPECT_EQ(restored, 1);
  ASSERT_EQ(hints.GetHistory().size(), 1u);
  EXPECT_NE(hints.GetHistory().back().second.find('3'), std::string::npos);
  EXPECT_FALSE(TipsCtrl::ShowCircleEquipLimitTips(3, nullptr)) << "no restore to run";
  EXPECT_EQ(RoleInfoView::TYPE::ZS4 - RoleInfoView::TYPE::ZS1, 3);
}

TEST_F(TipsTest, TheRewardPreviewShowsTheTitleAndTheRewards) {
  TipsCtrl::DisplayItem({{0, 11021, 1}, {0, 561, 20}}, "首领奖励");
  DisplayItemView* view = tips().GetDisplayItemView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::DisplayItemView), view);
  Settle();
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(LabelText(*view, "lbl_title"), "首领奖励");
  EXPECT_EQ(CellIds(view->item_list()), (std::vector<int>{11021, 561}));
  // Shown again with other rewards, it draws them instead.
  TipsCtrl::DisplayItem({{0, 610, 1}}, "奖励");
  Settle();
  EXPECT_EQ(CellIds(view->item_list()), (std::vector<int>{610}));
  // Called on the class before the controller exists: nothing happens.
  tips_.reset();
  TipsCtrl::DisplayItem({{0, 610, 1}}, "奖励");
}

TEST_F(TipsTest, TheBossTipsOpenEmptyAndTheCardTipShowsTheCardsAndSendsNothing) {
  tips().OpenBossTips2();
  Settle();
  BossTips2View* boss = tips().GetBossTips2View();
  EXPECT_TRUE(boss->IsOpen());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::BossTips2), boss);

  wire_.sink().ClearSent();
  MsgWingGodInfo info;
  info.freeCount = 2;
  info.cards = {3, 7, 1};
  tips().OpenFropCardTips(info);
  Settle();
  FropCardTipsView* card = tips().GetFropCardTipsView();
  ASSERT_TRUE(card->IsOpen());
  std::vector<std::string> faces;
  for (BaseRender* r : card->card_list()->GetAllItems()) {
    auto* l = dynamic_cast<Label*>(r->node_t_list["lbl_card_value"].get());
    faces.push_back(l ? l->getString() : "<none>");
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"3", "7", "1"}));
  EXPECT_EQ(LabelText(*card, "lbl_free_count"), "剩余免费次数：2");
  EXPECT_TRUE(wire_.sink().sent().empty());
}

TEST_F(TipsTest, TheAwardCellTipShowsItsAwardsAndReadsTheTreasureLandRecord) {
  DescCells* cells = DescCells::Instance;
  ASSERT_NE(cells, nullptr);
  EXPECT_EQ(cells->GetTreasureLandInfo(), nullptr) << "no dungeon model";
  {
    FubenData model;
    EXPECT_EQ(cells->GetTreasureLandInfo(), nullptr) << "no record yet";
    model.treasure_info = SCSendTreasureLand{12, {2, 1}};
    ASSERT_NE(cells->GetTreasureLandInfo(), nullptr);
    EXPECT_EQ(cells->GetTreasureLandInfo()->fuben_id, 12);
    EXPECT_EQ(cells->GetTreasureLandInfo()->index_list, (std::vector<int32_t>{2, 1}));
  }
  cells->SetContent({{0, 561, 3}, {0, 11021, 1}});
  Settle();
  EXPECT_TRUE(cells->IsOpen());
  EXPECT_EQ(CellIds(cells->cell_list()), (std::vector<int>{561, 11021}));
}

}  // namespace

// The item tip: the tip service's window for a tap whose origin offers buttons.
struct TipItemTables {
  TipItemTables() {
    BagHost::Tables t;
    t.items[630] = Row(630, ItemType::itFunctionItem, "改名卡", 3);
    BagHost::InstallTables(std::move(t));
    BaseCell::RegisterItemType<ItemRecord>();
  }
  ~TipItemTables() {
    StdItems.reset();
    StdItems2.reset();
    StdItems3.reset();
    tagAwardItemIdDef.reset();
  }
};

class ItemTipTest : public TipItemTables, public TipsTest {
 protected:
  static constexpr int kPutIn = EquipTip::FROM_DECOMPOSE_PUTIN;
  static constexpr int kTakeOut = EquipTip::FROM_DECOMPOSE_PUSH;
  ItemTipTest() {
    // Each button records the series of the record it ran on and the caller's parameter.
    auto record = [this](const std::string& label) {
      return [this, label](const ViewValue& item, const ViewValue& param) {
        const ItemRecord* r = item.AsObject<ItemRecord>();
        ran.push_back(label + ":" + std::to_string(r ? r->series : -1) + ":" + std::to_string(param.AsInt()));
      };
    };
    ItemTipService::Instance->SetFromButtons(kPutIn, {{"放入", record("in")}, {"查看", record("look")}});
    ItemTipService::Instance->SetFromButtons(kTakeOut, {{"取出", record("out")}});
  }
  ItemTipView& tip() { return *tips().GetItemTipView(); }
  std::vector<std::string> Titles() {
    std::vector<std::string> out;
    for (Button* b : tip().buttons()) out.push_back(b->getTitleText());
    return out;
  }
  static ViewValue Item(int item_id, int64_t series) { return ViewValue::Object(Rec(item_id, 1, 0, series)); }
  std::vector<std::string> ran;
};

TEST_F(ItemTipTest, ATapShowsTheNameInItsColourAndTheButtonsOfItsOrigin) {
  ItemTipService::Instance->OpenItem(Item(630, 71), kPutIn, ViewValue(int64_t{9}));
  Settle();
  ASSERT_TRUE(tip().IsOpen());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::ItemTip), &tip());
  auto* name = dynamic_cast<Label*>(tip().GetWidget("lbl_item_name"));
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->getString(), "改名卡");
  const C3b quality = ItemData::Instance->GetItemColor(630);
  EXPECT_EQ(name->getTextColor(), (Color4B{quality.r, quality.g, quality.b, 255}));
  EXPECT_NE(quality, (C3b{255, 255, 255})) << "the fixture's item must have a colour of its own";
  EXPECT_EQ(tip().cell()->GetCellItem().item_id, 630);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"放入", "查看"}));

  // Another origin, shown over the open tip, offers its own buttons; one without any offers none.
  ItemTipService::Instance->OpenItem(Item(630, 72), kTakeOut);
  Settle();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"取出"}));
  ItemTipService::Instance->OpenItem(Item(999, 73), EquipTip::FROM_BAG);
  Settle();
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(name->getString(), "") << "an item without a config has no name";
  EXPECT_TRUE(ran.empty()) << "showing the tip runs nothing";
}

TEST_F(ItemTipTest, AButtonClosesTheTipAndRunsOnTheRecordAndTheParameter) {
  ItemTipService::Instance->OpenItem(Item(630, 71), kPutIn, ViewValue(int64_t{9}));
  Settle();
  ASSERT_EQ(tip().buttons().size(), 2u);
  tip().buttons()[1]->simulateClick();
  EXPECT_EQ(ran, (std::vector<std::string>{"look:71:9"}));
  EXPECT_FALSE(tip().IsOpen());
  // A double tap runs the origin's first button without showing the tip.
  ItemTipService::Instance->OpenItem(Item(630, 72), kPutIn, ViewValue(int64_t{3}), true);
  Settle();
  EXPECT_EQ(ran, (std::vector<std::string>{"look:71:9", "in:72:3"}));
  EXPECT_FALSE(tip().IsOpen());
}

TEST_F(ItemTipTest, AButtonOfferedByTheParameterShowsAndRunsOnlyForIt) {
  // One origin serving two screens: the button of each shows for that screen's parameter only.
  auto big = [](const ViewValue& p) { return p.AsInt() >= 10; };
  ItemTipService::Instance->SetFromButtons(
      kPutIn, {{"小", [this](const ViewValue&, const ViewValue& p) { ran.push_back("small:" + std::to_string(p.AsInt())); },
                [big](const ViewValue& p) { return !big(p); }},
               {"大", [this](const ViewValue&, const ViewValue& p) { ran.push_back("big:" + std::to_string(p.AsInt())); }, big}});
  ItemTipService::Instance->OpenItem(Item(630, 71), kPutIn, ViewValue(int64_t{12}));
  Settle();
  EXPECT_EQ(Titles(), (std::vector<std::string>{"大"}));
  tip().buttons()[0]->simulateClick();
  // A double tap runs the first button offered for its parameter.
  ItemTipService::Instance->OpenItem(Item(630, 72), kPutIn, ViewValue(int64_t{3}), true);
  ItemTipService::Instance->OpenItem(Item(630, 73), kPutIn, ViewValue(int64_t{30}), true);
  Settle();
  EXPECT_EQ(ran, (std::vector<std::string>{"big:12", "small:3", "big:30"}));
}

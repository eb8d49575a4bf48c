// The god-shield entry on a headless stage: the item popups' host (message sink, shipped
// layouts and texts, window manager, a few item configs) with the reminder manager, a small
// dungeon table of three rows with a ticket each, the bag fed directly and the real controller.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "config/server/scene_activity_tables.h"
#include "game/charge_everyday/charge_every_day_ctrl.h"
#include "game/charge_first/charge_first_ctrl.h"
#include "game/common/alert.h"
#include "game/god_shield/god_shield_ctrl.h"
#include "runtime/view/view_manager.h"
#include "game/god_shield/god_shield_data.h"
#include "game/god_shield/god_shield_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/fuben_msg.h"
#include "runtime/view/view_manager.h"
#include "runtime/models/obj_attr.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"
#include "support/scoped_table.h"

namespace {

// Checks the god-shield entry by filling the bag and reading back what the controller, its window
// and the message sink show. The fixture installs its own dungeon and power tables, then builds
// the controller, whose recount feeds the reminder and the dots on the window's rows. Tests open
// the window through the view manager, select rows and press enter, which sends the selected row's
// dungeon id. Bag changes take effect over frames, so the tests run some before reading results.
constexpr int kTicket1 = 501, kTicket2 = 502, kTicket3 = 503, kOther = 900;

// The rows ask for 1, 2 and 1 of their own tickets at prices 50, 100 and 150, so a mix-up shows in
// the count, the dot or the price. The third dungeon id can be swapped for one that has no
// painting of its own.
std::vector<GodShieldFbRow> Rows(int third_dungeon = 49) {
  auto row = [](int fuben, int ticket, int count, int price) {
    GodShieldFbRow r;
    r.fubenId = fuben;
    r.showConsumes = {ConsumeEntry{0, ticket, count, std::nullopt}};
    r.showAwards = {AwardItemCell{kOther, 2}, AwardItemCell{}};
    r.ticketsNeedYb = price;
    return r;
  };
  return {row(47, kTicket1, 1, 50), row(48, kTicket2, 2, 100), row(third_dungeon, kTicket3, 1, 150)};
}

SimpleFbCommTable Powers() {
  std::map<int32_t, SimpleFbCommRow> rows;
  rows[47] = {10000};
  rows[48] = {20000};
  return SimpleFbCommTable(rows);
}

ItemRecord Item(int id, int num, int64_t series) {
  ItemRecord r;
  r.item_id = id;
  r.num = num;
  r.series = series;
  return r;
}

class GodShield : public ItemWindowHost {
 protected:
  // Both tables go in through the initialiser list, so they are in place before the body builds
  // the controller. The reminder manager is also made ahead of it.
  explicit GodShield(int third_dungeon = 49) : rows_(GodShieldFbConfig, Rows(third_dungeon)), powers_(SimpleFbCommConfig, Powers()) {
    remind_ = std::make_unique<RemindManager>();
    charge_daily_ = std::make_unique<RecordingWindow>(ViewName::ChargeEveryDay);
    ctrl_ = std::make_unique<GodShieldCtrl>();
  }
  // The controller goes first, while the reminder manager and the recording window still exist.
  // The two tables are members, destroyed after this body, so they outlast all three.
  ~GodShield() override {
    ctrl_.reset();
    charge_daily_.reset();
    remind_.reset();
  }
  GodShieldView& view() { return *ctrl_->GetView(); }
  // The list rows may not be there in the frame that opens the window, hence the wait for three. A
  // failed ASSERT here leaves this helper but not the test that called it.
  void OpenWindow() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::GodShield));
    ASSERT_TRUE(RunUntil([&] { return view().IsLoaded() && view().GetList() && view().GetList()->GetCount() == 3; }, 5));
    RunFrames(2);
  }
  ShieldSelectRender* Row(int i) { return dynamic_cast<ShieldSelectRender*>(view().GetList()->GetItemAt(i)); }
  bool RowDot(int i) {
    Node* dot = Row(i) ? Row(i)->GetWidget("remind_bg_1") : nullptr;
    return dot && dot->isVisible();
  }
  std::string Image(const char* name) {
    auto* img = dynamic_cast<ImageView*>(view().GetWidget(name));
    return img ? img->getTexturePath() : "";
  }
  std::vector<int> Entered() {
    std::vector<int> out;
    for (const CSGEnterFubenReq& r : sink().Sent<CSGEnterFubenReq>()) out.push_back(r.fuben_id);
    return out;
  }

  ScopedTable<TableGlobal<std::vector<GodShieldFbRow>>, std::vector<GodShieldFbRow>> rows_;
  ScopedTable<TableGlobal<SimpleFbCommTable>, SimpleFbCommTable> powers_;
  std::unique_ptr<RemindManager> remind_;
  std::unique_ptr<RecordingWindow> charge_daily_;
  std::unique_ptr<GodShieldCtrl> ctrl_;
};

// TEST_F builds the fixture without arguments, so another dungeon id needs a class of its own; by
// the time a test body runs, the controller already exists.
class GodShieldWithDungeon50 : public GodShield {
 protected:
  GodShieldWithDungeon50() : GodShield(50) {}
};

TEST_F(GodShield, TheRedDotCountsTheRowsWhoseTicketsTheBagHoldsAndTheRowsShowTheirDots) {
  // Row 2 needs two tickets; one is not enough.
  ItemData::Instance->SetDataList({Item(kTicket1, 1, 1), Item(kTicket2, 1, 2), Item(kTicket3, 3, 3)});
  RunFrames(2);
  // Rows are counted, not tickets: row 1 has 1 of 1, row 2 has 1 of 2, row 3 has 3 of 1, which
  // gives 2.
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GodShield), 2);
  EXPECT_EQ(ctrl_->GetRemindNum("SomethingElse"), 0);
  OpenWindow();
  EXPECT_TRUE(RowDot(1));
  EXPECT_FALSE(RowDot(2));
  EXPECT_TRUE(RowDot(3));
}

TEST_F(GodShield, OnlyAWholeBagOrATicketChangeRecountsAndRedrawsTheOpenWindow) {
  role().SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  OpenWindow();
  EXPECT_FALSE(RowDot(1));
  const int before = ctrl_->GetRecountCount();
  // kOther is an award in the rows but no row's ticket, so its arrival must leave the count as it
  // was. The assertion that it reached the bag rules out a count that stayed because nothing was
  // added.
  ItemData::Instance->AddOneItem(Item(kOther, 1, 10));
  RunFrames(2);
  ASSERT_EQ(ItemData::Instance->GetItemNumInBagById(kOther), 1) << "the item came";
  EXPECT_EQ(ctrl_->GetRecountCount(), before);

  ItemData::Instance->SetDataList({Item(kTicket1, 1, 1)});
  RunFrames(3);
  EXPECT_GT(ctrl_->GetRecountCount(), before);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::GodShield), 1);
  EXPECT_TRUE(RowDot(1));
  const int after_list = ctrl_->GetRecountCount();
  ItemData::Instance->AddOneItem(Item(kTicket2, 2, 2));
  RunFrames(3);
  EXPECT_GT(ctrl_->GetRecountCount(), after_list);
  EXPECT_TRUE(RowDot(2));
}

TEST_F(GodShield, TheFirstRowIsSelectedWithItsRewardsPowerPriceImagesAndName) {
  ItemData::Instance->SetDataList({Item(kTicket1, 1, 1)});
  OpenWindow();
  EXPECT_EQ(view().GetSelectIndex(), 1);
  EXPECT_NE(Image("img_shield_bg").find("gold_shield_1"), std::string::npos);
  EXPECT_NE(Image("img_consume_ticket").find("consume_ticket_01"), std::string::npos);
  EXPECT_NE(Image("img_super_shield").find("super_shield_01"), std::string::npos);
  EXPECT_NE(Image("img_drop").find("drop_01"), std::string::npos);
  ASSERT_TRUE(view().GetPowerBar() && view().GetGoldBar());
  EXPECT_EQ(view().GetPowerBar()->GetText(), "10000");
  EXPECT_EQ(view().GetGoldBar()->GetText(), "50");
  EXPECT_TRUE(XUI::HasButtonEffect(view().GetWidget("btn_enter")));
  auto* name = dynamic_cast<Label*>(view().GetWidget("lbl_fuben_name"));
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->getString().empty());

  // The third row has no power row: 0; no ticket: no glow.
  view().GetList()->SelectIndex(3);
  EXPECT_EQ(view().GetPowerBar()->GetText(), "0");
  EXPECT_EQ(view().GetGoldBar()->GetText(), "150");
  EXPECT_NE(Image("img_shield_bg").find("gold_shield_3"), std::string::npos);
  EXPECT_FALSE(XUI::HasButtonEffect(view().GetWidget("btn_enter")));
}

TEST_F(GodShieldWithDungeon50, ADungeonWithoutAPaintingOfItsOwnShowsTheFirst) {
  OpenWindow();
  view().GetList()->SelectIndex(3);
  // Row 3 is selected, yet painting 1 must show. With the default id 49 the same row shows
  // gold_shield_3, so the picture follows the dungeon id and not the row's place.
  EXPECT_NE(Image("img_shield_bg").find("gold_shield_1"), std::string::npos);
  EXPECT_EQ(GodShieldView::PaintingOf(48), GodShieldView::PaintingOf(48));
  EXPECT_NE(GodShieldView::PaintingOf(48), GodShieldView::PaintingOf(50));
}

TEST_F(GodShield, TheSelectionStaysUntilTheReleaseAndALoadAgainStartsAtTheFirstRow) {
  OpenWindow();
  view().GetList()->SelectIndex(2);
  view().Close();
  RunFrames(2);
  OpenWindow();
  EXPECT_EQ(view().GetSelectIndex(), 2);
  EXPECT_NE(Image("img_shield_bg").find("gold_shield_2"), std::string::npos);
  view().Close();
  // One past the delay lets the closed window be released; the next open loads it anew, which puts
  // the selection back to row 1.
  Advance(XuiBaseView::kReleaseDelay + 1);
  OpenWindow();
  EXPECT_EQ(view().GetSelectIndex(), 1);
}

// The bag stays empty, so row 2's two tickets are missing in all three rounds. The dialog should
// lead to the first recharge while its flag is 0, to the daily window once that is over and a
// daily controller exists, and otherwise not appear.
TEST_F(GodShield, EnteringWithoutTicketsOffersTheOpenRechargeAndSendsTheEntryInEveryCase) {
  struct Case {
    const char* what;
    bool first_ctrl;
    int first_state;
    bool daily_ctrl;
    const char* opens;  // nullptr: no dialog
  };
  const Case cases[] = {
      {"first recharge still open", true, 0, true, ViewName::ChargeFirst},
      {"first recharge over, daily open", true, 2, true, ViewName::ChargeEveryDay},
      {"first recharge over, no daily", true, 2, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both controllers live for one round and are destroyed at its end, so the next round starts
    // with just the ones its case asks for.
    std::unique_ptr<ChargeFirstCtrl> first;
    if (c.first_ctrl) {
      first = std::make_unique<ChargeFirstCtrl>();
      first->GetData().nChargeFlags = c.first_state;
    }
    std::unique_ptr<ChargeEveryDayCtrl> daily;
    if (c.daily_ctrl) daily = std::make_unique<ChargeEveryDayCtrl>();
    // The recording window answers the daily window's name, not the controller's own window.
    ViewManager::Instance->RegisterView(charge_daily_.get(), ViewName::ChargeEveryDay);
    // Entered lists all requests the sink still holds; without this the second round would see 48
    // twice.
    sink().ClearSent();
    charge_daily_->opened_tabs.clear();
    OpenWindow();
    view().GetList()->SelectIndex(2);
    view().OnClickEnter();
    RunFrames(3);
    EXPECT_EQ(Entered(), std::vector<int>{48});
    Alert* alert = view().GetAlert();
    if (!c.opens) {
      // The same window serves all rounds, so an alert made in an earlier one may still exist;
      // being closed is enough.
      EXPECT_TRUE(!alert || !alert->IsOpen());
    } else {
      ASSERT_NE(alert, nullptr);
      ASSERT_TRUE(RunUntil([&] { return alert->IsOpen() && alert->GetWidget("btn_alert_ok"); }, 5));
      EXPECT_NE(alert->GetLableString().find("法师石"), std::string::npos) << alert->GetLableString();
      dynamic_cast<Widget*>(alert->GetWidget("btn_alert_ok"))->simulateClick();
      RunFrames(2);
      // The first-recharge controller registers its own window under that name.
      EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::ChargeFirst), std::string(c.opens) == ViewName::ChargeFirst);
      EXPECT_EQ(charge_daily_->opened_tabs.size(), std::string(c.opens) == ViewName::ChargeEveryDay ? 1u : 0u);
    }
    ViewManager::Instance->Close(ViewName::ChargeFirst);
    view().Close();
    RunFrames(2);
  }
}

TEST_F(GodShield, EnteringWithTicketsAsksNothing) {
  ItemData::Instance->SetDataList({Item(kTicket1, 1, 1)});
  OpenWindow();
  view().OnClickEnter();
  RunFrames(2);
  EXPECT_EQ(Entered(), std::vector<int>{47});
  EXPECT_EQ(view().GetAlert(), nullptr);
}

TEST_F(GodShield, ASecondControllerIsRefusedAndTheFirstStays) {
  ClearLog();
  EXPECT_THROW(GodShieldCtrl second, SingletonTwice);
  EXPECT_EQ(LogCount("[GodShieldCtrl]:Attempt to create singleton twice!"), 1u);
  // The failed construction must leave Instance on the first controller, or later calls through it
  // would reach an object that was never finished.
  EXPECT_EQ(GodShieldCtrl::Instance, ctrl_.get());
}

}  // namespace

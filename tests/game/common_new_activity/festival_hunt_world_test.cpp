// The treasure-hunt pages and the dragon treasure against the devserver: host view 19 opens from
// its HUD icon, its limited hunt draws, turns to the scripted slot, collects at the turn's end and
// redraws with the slot taken and the record line's crafted name as text; host view 16's dice
// roll cycles, an Info for another of its pages meanwhile leaves the roll running, the scripted
// answer walks the figure cell by cell and the reward is asked on arrival; host view 20's Qixi
// draw asks for the warehouse, the answer opens the rare-reward tips, the warehouse lights the
// store button and the dot, and moving the warehouse into the bag takes the dot away.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_dice_pages.h"
#include "game/common_new_activity/festival_hunt_pages.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_tip.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using T = CommonNewActivityData::CommonTabType;

MainUiIcon* IconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (const auto* list : {&v->GetIconbar()->top1_list(), &v->GetIconbar()->top2_list()})
    for (MainUiIcon* i : *list)
      if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class FestivalHuntWorld : public WorldFixture {
 protected:
  static CommonNewActivityData* Store() { return CommonNewActivityData::Instance; }
  CommonNewActivityView& Window() { return *CommonNewActivityCtrl::Instance->GetView(); }
  // The requests of this message with these type and p1, in the order the server took them.
  size_t SentCount(const char* msg, int n_type, int p1) {
    size_t n = 0;
    for (const auto& m : Received(msg))
      if (m["fields"].value("n_type", -1) == n_type && m["fields"].value("n_parm_1", -1) == p1) ++n;
    return n;
  }
  std::string Festival(const nlohmann::json& fields) {
    return Control("/dev/festival?account=" + account() + "&fields=" + HttpClient::UrlEncode(fields.dump()));
  }
  // Opens the host view's state on the devserver and waits for the client to hold it.
  bool OpenOnServer(const std::string& view, const nlohmann::json& more = nlohmann::json::object()) {
    nlohmann::json fields = more;
    fields["nState"] = 1;
    if (Festival({{view, fields}}) != "ok 1") return false;
    return RunUntil([&] { return Store()->GetIsOpen(view); });
  }
  // Waits until the node stands still (the window's entrance has ended).
  bool Still(Node* n) {
    Vec2 last{-1, -1};
    return RunUntil([&] {
      const Vec2 at = TapCentreOf(n);
      const bool still = at == last;
      last = at;
      return still;
    });
  }
};

TEST_F(FestivalHuntWorld, TheLimitedHuntFromTheHudIconTurnsCollectsAndShowsTheNameAsText) {
  ASSERT_TRUE(EnterWorld({.account = "fhunt1"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v19 = ViewName::CommonNewActivityView19;
  ASSERT_TRUE(OpenOnServer(v19));
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::CommonNewActivityView19) != nullptr; }));
  Tap(IconOf(ViewName::CommonNewActivityView19)->GetView()->TextureLayout());
  CommonNewActivityView& window = Window();
  ASSERT_TRUE(RunUntil([&] { return window.IsOpen() && window.IsLoaded() && window.GetTabbar(); }));
  Tap(window.GetTabbar()->GetToggleOfTab(3)->view.get());
  ASSERT_TRUE(RunUntil([&] { return window.GetTabIndex() == 3; }));
  LimitXunbaoRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<LimitXunbaoRender*>(window.GetActivityRender(v19, 3));
    return page && page->IsUiCreated() && page->GetRecord() && page->GetRecord()->tAwardList.size() == 8 &&
           page->GetLogList() && page->GetLogList()->GetCount() == 1;
  }));
  EXPECT_EQ(page->GetRecord()->tAwardList[2].flag, 0);
  ASSERT_TRUE(Still(page->GetStartArea()));

  // The press: (3, 1); the scripted slot 3 turns the pointer; the turn's end collects (3, 2).
  Tap(page->GetStartArea());
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSSingleDayActReq", 3, 1) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return page->IsTurning(); }));
  EXPECT_EQ(SentCount("CSSingleDayActReq", 3, 2), 0u) << "nothing is collected while the pointer turns";
  Advance(5.1);
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSSingleDayActReq", 3, 2) == 1; }));
  // The collect's answer: slot 3 taken, the record line added with its crafted name as text.
  ASSERT_TRUE(RunUntil([&] {
    return page->GetRecord() && page->GetRecord()->tAwardList.size() == 8 && page->GetRecord()->tAwardList[2].flag == 2 &&
           page->GetLogList()->GetCount() == 2 && page->GetLogList()->GetItemAt(2);
  }));
  EXPECT_FALSE(page->IsTurning());
  const std::string line = dynamic_cast<FestivalLogRow*>(page->GetLogList()->GetItemAt(2))->Line();
  EXPECT_NE(line.find("领奖"), std::string::npos) << line;
  for (const RichRun& r : RichTextUtil::Parse(line, kWhite3B)) EXPECT_EQ(r.kind, RichRun::Kind::Text) << line;
}

TEST_F(FestivalHuntWorld, TheDragonRollWalksPastAnotherPagesInfoAndAsksTheRewardOnArrival) {
  ASSERT_TRUE(EnterWorld({.account = "fhunt2"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v16 = ViewName::CommonNewActivityView16;
  ASSERT_TRUE(OpenOnServer(v16));
  ASSERT_TRUE(ViewManager::Instance->Open(v16, 4));
  CommonNewActivityView& window = Window();
  DragonTreasureRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<DragonTreasureRender*>(window.GetActivityRender(v16, 4));
    return window.IsOpen() && window.GetTabIndex() == 4 && page && page->IsUiCreated() && page->GetRecord() &&
           page->GetRecord()->nLeftTimes == 6 && page->GetCells().size() == 28;
  }));
  EXPECT_EQ(page->GetRecord()->nCellIndex, 5);
  ASSERT_TRUE(Still(page->GetRollButton()));
  // Beside the board, the daily recharge page (type 1), whose Info the server sends alone.
  const CommonNewActivityData::Entry* other = Store()->GetEntry(v16, T::DailyRecharge);
  const uint64_t before = other ? other->number : 0;

  // The window's own opening asks are answered first: a late answer holding the board's record
  // would, as the board's own record before its request, end the roll.
  ASSERT_TRUE(Sync());
  Step();
  // The roll cycles the die; the other page's Info, asked before the roll's request leaves, is
  // answered before the roll's: it arrives while the die still cycles, and the roll goes on.
  Tap(page->GetRollButton());
  ASSERT_TRUE(page->IsCycling());
  CommonNewActivityCtrl::Instance->SendActivityProtocol(v16, T::DailyRecharge, 0);
  ASSERT_TRUE(RunUntil([&] {
    const CommonNewActivityData::Entry* e = Store()->GetEntry(v16, T::DailyRecharge);
    return e && e->number != before;
  }));
  EXPECT_TRUE(page->IsCycling() || page->IsWalking()) << "another page's Info does not end the roll";
  EXPECT_EQ(SentCount("CSDragonTreasureReq", 4, 2), 0u);
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSDragonTreasureReq", 4, 1) == 1; }));
  // The scripted answer (face 3, cell 8): the figure walks cells 6, 7 and 8 and the reward is
  // asked on arrival; the take-reward's answer ends the pending reward.
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord() && page->GetRecord()->nCellIndex == 8; }));
  EXPECT_EQ(page->GetRecord()->nLeftTimes, 5);
  ASSERT_TRUE(RunUntil([&] { return page->IsWalking(); }));
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSDragonTreasureReq", 4, 2) == 1; }));
  EXPECT_FALSE(page->IsWalking());
  const Vec2 figure = page->GetFigure()->GetView()->getPosition();
  EXPECT_EQ(Vec2(figure.x, figure.y - page->PosY()), page->CellSpot(8));
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord() && page->GetRecord()->nDiceNum == 0; }));
  EXPECT_EQ(SentCount("CSDragonTreasureReq", 4, 1), 1u);
}

TEST_F(FestivalHuntWorld, TheQixiDrawFillsTheWarehouseAndTheBagEmptiesIt) {
  ASSERT_TRUE(EnterWorld({.account = "fhunt3"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();
  const std::string v20 = ViewName::CommonNewActivityView20;
  ASSERT_TRUE(OpenOnServer(v20));
  ASSERT_TRUE(ViewManager::Instance->Open(v20, 4));
  CommonNewActivityView& window = Window();
  QixiXunbaoRender* page = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    page = dynamic_cast<QixiXunbaoRender*>(window.GetActivityRender(v20, 4));
    return window.IsOpen() && window.GetTabIndex() == 4 && page && page->IsUiCreated() && page->GetRecord() &&
           page->GetGifts().size() == 4;
  }));
  ASSERT_TRUE(ExploreCtrl::Instance->data->GetWearHouseAllData().empty());
  EXPECT_EQ(Store()->GetCommonNewActivityRemindNum(v20, T::QiXiXunbao), 0) << "every reached gift claimed";
  const int64_t in_bag = ItemData::Instance->GetItemNumInBagById(2552);
  Node* draw = page->GetWidgets().at("btn_xunbao_1").get();
  ASSERT_TRUE(Still(draw));

  // The draw: (4, 2, 1) and the warehouse request; the scripted record opens the rare-reward
  // tips, and the warehouse's answer lights the store button and the dot.
  Tap(draw);
  ASSERT_TRUE(RunUntil([&] { return SentCount("CSQixiActReq", 4, 2) == 1 && !Received("CSReturnWarehouseDataReq").empty(); }));
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->explore_tip && ExploreCtrl::Instance->explore_tip->IsOpen(); }));
  ASSERT_TRUE(RunUntil([&] { return page->GetRecord() && page->GetRecord()->nActorCount == 21; }));
  // The server took the draw before the warehouse request: its answer holds the drawn item.
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->data->GetWearHouseAllData().size() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return Store()->GetCommonNewActivityRemindNum(v20, T::QiXiXunbao) == 1; }));
  ASSERT_TRUE(RunUntil([&] { return XUI::HasButtonEffect(page->GetWidgets().at("btn_store_effect").get()); }));

  // Everything into the bag: the warehouse empties, the item is in the bag, the dot goes.
  ExploreCtrl::Instance->SendMovetoBagReq(0);
  ASSERT_TRUE(RunUntil([] { return ExploreCtrl::Instance->data->GetWearHouseAllData().empty(); }));
  ASSERT_TRUE(RunUntil([&] { return ItemData::Instance->GetItemNumInBagById(2552) == in_bag + 1; }));
  ASSERT_TRUE(RunUntil([&] { return Store()->GetCommonNewActivityRemindNum(v20, T::QiXiXunbao) == 0; }));
  ASSERT_TRUE(RunUntil([&] { return !XUI::HasButtonEffect(page->GetWidgets().at("btn_store_effect").get()); }));
}

}  // namespace

// The festival turntable, the discount shop, the daily shop and the merged-server packs in the
// whole program against the devserver, each host view opened from its HUD icon and each tab
// chosen on its strip: view 29's turntable draws, turns for five seconds and claims once (an
// Info of another tab before the claim's answer turns nothing), its server records showing a
// crafted name as text; view 30's discount shop counts down to one automatic refresh whose
// answer brings new goods and a new countdown, buys and previews the goods with their prices;
// view 28's daily shop buys its free good; view 33's merged-server packs buy through the
// merged-server request and show the next stage when the section's answer arrives.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/person_record_tip.h"
#include "game/common/view_def.h"
#include "game/common_ot_activity/common_ot_activity_ctrl.h"
#include "game/common_ot_activity/common_ot_activity_view.h"
#include "game/common_ot_activity/ot_discount_limit_view.h"
#include "game/common_ot_activity/ot_festital_turn_table_view.h"
#include "game/common_ot_activity/ot_gift_pack_views.h"
#include "game/common_ot_activity/ot_shop_everyday_view.h"
#include "game/common_ot_activity/ot_shops.h"
#include "game/common_ot_activity/ot_boss_kill_view.h"
#include "game/common_ot_activity/ot_cel_gift_pages.h"
#include "game/scene/scene.h"
#include "game/common_ot_activity/ot_yb_rebate_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "ot_world_fixture.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

std::string TextOf(Node* n) {
  std::string out;
  if (auto* r = dynamic_cast<RichText*>(n))
    for (const auto& e : r->getElements()) out += e.text;
  return out;
}

// View 29 on day 2 (its turntable tab open) with the turntable and a login entry; view 30's
// discount shop with four goods on sale; view 28's daily shop; view 33 with the merged-server
// packs, the server merged from two on merged day 1 and one stage of pack 1 bought.
constexpr const char* kScenario = R"({
  "operation": {
    "views": {
      "CommonNewActivityView29": {"open_day": 2, "gear": 1, "entries": {
        "1": {"kind": 1, "fields": {"ary": [0], "nowValue": 0, "configIndex": 1}},
        "13": {"kind": 47, "fields": {"monsterFlag": 1}},
        "12": {"kind": 42, "fields": {"configIndex": 1, "awardIndex": 0, "jifen": 300, "awardFlag": 5}}}},
      "CommonNewActivityView30": {"open_day": 1, "entries": {
        "2": {"kind": 20, "fields": {"ary": {"1": 0, "2": 1, "3": 0, "4": 0}, "time": 0}},
        "4": {"kind": 26, "fields": {"grade": 1, "index": 0, "rebate_type": 0, "nGear": 1, "record_list": [
          {"name": "路人甲", "grade": 1, "index": 3}, {"name": "{wordcolor;FF0000;路人丙}", "grade": 2, "index": 8}]}}}},
      "CommonNewActivityView28": {"open_day": 1, "entries": {
        "1": {"kind": 1, "fields": {"ary": [0], "nowValue": 0}},
        "6": {"kind": 6, "fields": {"open_day": 1, "ary": [0]}}}},
      "CommonNewActivityView33": {"open_day": 1, "gear": 1, "entries": {
        "1": {"kind": 1, "fields": {"ary": [0], "nowValue": 0, "configIndex": 1}}}}
    },
    "festival_records": {"info": [{"name": "路人", "itemId": 502}, {"name": "战神", "itemId": 112},
                                  {"name": "{wordcolor;FF0000;坏人}", "itemId": 406}]}
  },
  "merge": {"day": 1, "server_count": 2, "gifts": [1, 0, 0]}
})";

class OtShopsWorld : public OtWorld {
 protected:
  bool Enter(const char* account) { return OtWorld::Enter(account, kScenario); }
  // The last request's answer is awaited on the client's clock: the pages' waits run on it.
  bool AskedLast(const char* msg, int act, std::pair<int, int> want) {
    return RunInStep([&] {
      const auto got = Asked(msg, act);
      return !got.empty() && got.back() == want;
    });
  }
  int Count(const char* msg, int act, int p1) {
    int n = 0;
    for (auto [a, b] : Asked(msg, act)) n += a == p1;
    return n;
  }
};

TEST_F(OtShopsWorld, TheTurntableTurnsOnceForADrawAndShowsTheServerRecordsAsText) {
  ASSERT_TRUE(Enter("ot_turn"));
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  auto* page = ShowTab<FestitalTurnTableView>(v29, 12);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetRecordList()->GetCount() == 3 && page->GetRecordList()->GetItemAt(3); }));
  EXPECT_EQ(TextOf(OtPageWidget(page->GetRecordList()->GetItemAt(3), "rich_content")).find("{wordcolor;FF0000;坏人}"), 0u)
      << "the crafted name as text: " << TextOf(OtPageWidget(page->GetRecordList()->GetItemAt(3), "rich_content"));
  EXPECT_TRUE(page->GetMark(1)->isVisible() && page->GetMark(3)->isVisible()) << "two slots won";

  Tap(OtPageWidget(page, "btn_choujiang"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView29", 12, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return page->b_runAction; }));
  // Another tab's Info before the claim: the page redraws, the turn goes on, nothing restarts.
  nlohmann::json login = nlohmann::json::object();
  login["1"] = {{"kind", 1}, {"fields", {{"ary", {0}}, {"nowValue", 0}, {"configIndex", 1}}}};
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView29_Info", {{"nType", 1}, {"tData", login}, {"nOpenDay", 2}, {"nGear", 1}}));
  Step(2);
  EXPECT_TRUE(page->b_runAction);
  EXPECT_EQ(Count("CSReqCommonNewActivityView29", 12, 2), 0);
  Step(3.2);
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView29", 12, {2, 0}));
  EXPECT_FALSE(page->b_runAction);
  // Another Info right after the claim, before its answer is read: nothing turns again.
  ASSERT_TRUE(SendMsg("SCOTCommonNewActivityView29_Info", {{"nType", 1}, {"tData", login}, {"nOpenDay", 2}, {"nGear", 1}}));
  ASSERT_TRUE(Sync());
  Step(6);
  ASSERT_TRUE(Sync());
  EXPECT_FALSE(page->b_runAction);
  EXPECT_EQ(Count("CSReqCommonNewActivityView29", 12, 2), 1) << "one claim";
  EXPECT_TRUE(page->GetMark(3)->isVisible() && page->GetMark(1)->isVisible());
}

TEST_F(OtShopsWorld, TheDiscountShopRefreshesAtZeroBuysAndPreviewsItsGoods) {
  ASSERT_TRUE(Enter("ot_discount"));
  CommonOTActivityView* v30 = OpenFromIcon(ViewName::CommonNewActivityView30);
  ASSERT_TRUE(v30);
  auto* page = ShowTab<OtDiscountLimit>(v30, 2);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetGrid()->GetCount() == 4; }));
  EXPECT_EQ(Count("CSReqCommonNewActivityView30", 2, 3), 0);
  // Ten seconds from the view's first request.
  Step(11);
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView30", 2, {3, 0}));
  ASSERT_TRUE(RunUntil([&] {
    const auto& rows = page->GetGrid()->GetDataList();
    return rows.size() == 4 && rows[0].AsObject<OtDiscountItem>() && rows[0].AsObject<OtDiscountItem>()->cfg->index == 5;
  })) << "the other four goods";
  ASSERT_TRUE(RunUntil([&] { return TextOf(OtPageWidget(page, "rich_refresh_limit_shop")).find("01:59:") != std::string::npos; }))
      << TextOf(OtPageWidget(page, "rich_refresh_limit_shop"));
  Step(3);
  EXPECT_EQ(Count("CSReqCommonNewActivityView30", 2, 3), 1) << "one automatic refresh";

  ASSERT_TRUE(RunUntil([&] { return page->GetGrid()->GetItemAt(1) != nullptr; }));
  Tap(OtPageWidget(page->GetGrid()->GetItemAt(1), "btn_limit_buy"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView30", 2, {2, 5}));

  Tap(page->GetPreviewLink());
  ASSERT_TRUE(RunUntil([&] { return PersonRecordTip::Instance && PersonRecordTip::Instance->IsOpen() &&
                                    PersonRecordTip::Instance->GetRecordList() &&
                                    PersonRecordTip::Instance->GetRecordList()->GetItemAt(1); }));
  EXPECT_EQ(PersonRecordTip::Instance->GetList().size(), 8u) << "every good the shop may offer";
  auto line = [] {
    BaseRender* row = PersonRecordTip::Instance->GetRecordList()->GetItemAt(1);
    return row && row->GetView() ? TextOf(row->GetView()->getChildByName("rich_item_txt")) : std::string();
  };
  EXPECT_TRUE(RunUntil([&] { return line().find("5000") != std::string::npos; })) << "with its price: " << line();
}

TEST_F(OtShopsWorld, TheDailyShopBuysItsFreeGood) {
  ASSERT_TRUE(Enter("ot_daily"));
  CommonOTActivityView* v28 = OpenFromIcon(ViewName::CommonNewActivityView28);
  ASSERT_TRUE(v28);
  auto* page = ShowTab<ShopEverydayView>(v28, 6);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetGrid()->GetItemAt(1) != nullptr; }));
  BaseRender* free_row = page->GetGrid()->GetItemAt(1);
  ASSERT_TRUE(OtPageWidget(free_row, "btn_buy")->isVisible());
  Tap(OtPageWidget(free_row, "btn_buy"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView28", 6, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return OtPageWidget(page->GetGrid()->GetItemAt(1), "img_blank")->isVisible(); }))
      << "bought out: the sold-out mark";
  EXPECT_FALSE(OtPageWidget(page->GetGrid()->GetItemAt(1), "btn_buy")->isVisible());
}

TEST_F(OtShopsWorld, TheMergedPacksBuyAndShowTheNextStageOnTheSectionsAnswer) {
  ASSERT_TRUE(Enter("ot_packs"));
  CommonOTActivityView* v33 = OpenFromIcon(ViewName::CommonNewActivityView33);
  ASSERT_TRUE(v33);
  auto* page = ShowTab<TeHuiGiftView>(v33, 13, false);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetList()->GetCount() == 3 && page->GetList()->GetItemAt(1); }));
  BaseRender* first = page->GetList()->GetItemAt(1);
  const std::string before = TextOf(OtPageWidget(first, "rich_left_num"));
  EXPECT_NE(before.find("1"), std::string::npos) << "two stages, one bought: " << before;
  EXPECT_FALSE(OtPageWidget(first, "img_btn_buy")->isGray());
  Tap(OtPageWidget(first, "img_btn_buy"));
  ASSERT_TRUE(RunInStep([&] {
    const nlohmann::json got = Received("CSReqCombineAct");
    return !got.empty() && got.back()["fields"] == nlohmann::json{{"actType", 7}, {"index", 1}, {"isFlush", 0}};
  }));
  // The section's answer fires the purchase-list event: the page redraws with no flush of the
  // host window.
  ASSERT_TRUE(RunUntil([&] { return OtPageWidget(page->GetList()->GetItemAt(1), "img_btn_buy")->isGray(); }))
      << "both stages bought";
  EXPECT_NE(TextOf(OtPageWidget(page->GetList()->GetItemAt(1), "rich_left_num")).find("0"), std::string::npos);
}

TEST_F(OtShopsWorld, TheRebateWheelTurnsToTheDrawnSlotAndCollects) {
  ASSERT_TRUE(Enter("ot_rebate"));
  const std::string gold = std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD));
  ASSERT_EQ(Control("/dev/attr?account=ot_rebate&attrs=" + HttpClient::UrlEncode("{\"" + gold + "\":5000}")), "ok 1");
  ASSERT_TRUE(RunUntil([] { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) == 5000; }));
  CommonOTActivityView* v30 = OpenFromIcon(ViewName::CommonNewActivityView30);
  ASSERT_TRUE(v30);
  auto* page = ShowTab<OtActivityYbRebateView>(v30, 4);
  ASSERT_TRUE(page);
  ASSERT_TRUE(RunUntil([&] { return page->GetLog()->GetCount() == 2 && page->GetLog()->GetItemAt(2); }));
  EXPECT_NE(TextOf(OtPageWidget(page->GetLog()->GetItemAt(2), "rich_item_txt")).find("{wordcolor;FF0000;路人丙}"), std::string::npos)
      << "the crafted name as text";
  Tap(OtPageWidget(page, "layout_click"));
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView30", 4, {1, 0}));
  // The answer names slot 3: the pointer turns five seconds and the page collects once.
  ASSERT_TRUE(RunUntil([&] { return page->GetPointer()->getNumberOfRunningActions() > 0; }));
  Step(5.3);
  ASSERT_TRUE(AskedLast("CSReqCommonNewActivityView30", 4, {2, 0}));
  EXPECT_FALSE(page->draw_requested());
  ASSERT_TRUE(RunUntil([&] { return page->GetPriceNumber()->GetText() == "300"; })) << "the next grade's price";
  Step(6);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Count("CSReqCommonNewActivityView30", 4, 2), 1);
}

// The carnival (view 32) with gift 2's first gear bought and two first kills to take.
TEST_F(OtShopsWorld, TheCarnivalsGiftGearIsBoughtAndAFirstKillClaimed) {
  WorldOptions o;
  o.account = "ot_cel";
  o.scenario = R"({"operation": {"views": {"CommonNewActivityView32": {"open_day": 1, "gear": 1, "entries": {
      "1": {"kind": 39, "fields": {"nowValue": 0, "ary": [0], "configIndex": 1}}}}},
      "carnival": {"gifts": [0, 1, 0], "kills": [[1, 0], [1, 0], [0, 0], [0, 0], [0, 0]]}}})";
  ASSERT_TRUE(EnterWorld(o) && PassWelcome() && PassBetterHelmet()) << failure();
  CommonOTActivityView* v32 = OpenFromIcon(ViewName::CommonNewActivityView32);
  ASSERT_TRUE(v32);
  auto* gift = ShowTab<OTTeJieGift>(v32, 7, false);
  ASSERT_TRUE(gift);
  // The shipped gift 2: gears at 168, 328 and 648 diamonds.
  ASSERT_TRUE(RunUntil([&] { return gift->GetPriceNumber()->GetText() == "328"; }));
  EXPECT_EQ(gift->GetSecondNumber()->GetText(), "6");
  Tap(OtPageWidget(gift, "btn_buy"));
  ASSERT_TRUE(RunInStep([&] {
    const nlohmann::json got = Received("CSReqOSCelGiftHandle");
    return !got.empty() && got.back()["fields"] == nlohmann::json{{"opType", 1}, {"nIndex", 2}};
  }));
  ASSERT_TRUE(RunUntil([&] { return gift->GetPriceNumber()->GetText() == "648"; })) << "the next gear";

  auto* kills = ShowTab<BOSSFirstKillAct>(v32, 9, false);
  ASSERT_TRUE(kills);
  ASSERT_TRUE(RunUntil([&] { return kills->GetList()->GetCount() == 5 && kills->GetList()->GetItemAt(1); }));
  BaseRender* first = kills->GetList()->GetItemAt(1);
  ASSERT_TRUE(OtPageWidget(first, "btn_get")->isVisible());
  const int boss = first->GetData().AsObject<CommonOTActivityData::CelFirstKillRow>()->bossIndex;
  Tap(OtPageWidget(first, "btn_get"));
  ASSERT_TRUE(RunInStep([&] {
    const nlohmann::json got = Received("CSReqOSCelGiftHandle");
    return !got.empty() && got.back()["fields"] == nlohmann::json{{"opType", 2}, {"nIndex", boss}};
  }));
  // The claim's answer moves the row among the taken ones, at the end.
  ASSERT_TRUE(RunUntil([&] {
    const auto& rows = kills->GetList()->GetDataList();
    const auto* last = rows.empty() ? nullptr : rows.back().AsObject<CommonOTActivityData::CelFirstKillRow>();
    return last && last->bossIndex == boss && last->awardStatus == 3;
  }));
  kills->GetList()->JumpToBottom();
  ASSERT_TRUE(RunUntil([&] {
    BaseRender* row = kills->GetList()->GetItemAt(5);
    return row && OtPageWidget(row, "btn_haveget")->isVisible() && !OtPageWidget(row, "btn_get")->isVisible();
  }));
}

TEST_F(OtShopsWorld, TheBossInvasionsGoButtonReachesTheBossMap) {
  ASSERT_TRUE(Enter("ot_boss"));
  CommonOTActivityView* v29 = OpenFromIcon(ViewName::CommonNewActivityView29);
  ASSERT_TRUE(v29);
  auto* page = ShowTab<BOSSKillAct>(v29, 13);
  ASSERT_TRUE(page);
  Tap(OtPageWidget(page, "btn_goto"));
  ASSERT_TRUE(RunInStep([&] {
    const nlohmann::json got = Received("CSCommonTelePort");
    return !got.empty() && got.back()["fields"] == nlohmann::json{{"transmit_type", 12}, {"param_value_1", 28},
                                                                   {"param_value_2", 129}, {"param_value_3", 0}};
  }));
  ASSERT_TRUE(RunUntil([] { return Scene::Instance && Scene::Instance->GetSceneId() == 129; }, 30)) << "the boss map";
}

}  // namespace

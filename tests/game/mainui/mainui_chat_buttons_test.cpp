// The chat bar's quick-use item buttons and its feature buttons and gauges.
#include <gtest/gtest.h>

#include "chat_bar_host.h"
#include "config/server/compose_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/equipment/equipment_data.h"
#include "game/god_packet/god_packet_ctrl.h"
#include "config/server/guild_tables.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/mainui/mainui_shortcut_button.h"
#include "game/mars/mars_ctrl.h"
#include "game/shop/shop_data.h"
#include "game/take_redenvelope/take_redenvelope_data.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/bag_msg.h"
#include "protocol/guild_msg.h"
#include "protocol/mars_msg.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tip_widgets.h"

namespace {

// Exercises the chat bar's item slots and feature buttons through the built HUD, checking both
// what is drawn and what is sent to the server. The QuickUse tests bind slots through the
// settings, change the bag, click, and read the count, the grey state and the quick-buy list. The
// Features tests need their models to exist before the HUD is built and to outlive it. They drive
// the bar by setting the role's level, injecting server messages or calling the bar directly.
// Several tests fill global configuration tables and clear them at the end so that the next test
// starts without them.
class QuickUse : public ChatBarHost {
 protected:
  // Slot 1, the shop rows and the medicine are all set before BuildHud, so the first drawing
  // already has them. Slots 2 and 3 are left for the tests to bind.
  QuickUse() {
    ConnectSink();
    tips_ = std::make_unique<TipsCtrl>();
    SettingData::Instance->SetOneShowItem(HOT_KEY::ItemBar(1), ShortCutRecord{561, SKILL_BAR_TYPE::ITEM});
    // The second number of each row is the item id that the quick-buy offers are compared with:
    // 33, 34 and 30.
    shop().SetShopCfg(ShopData::kMallShop, {{1, 33, 10, 1, std::nullopt, {}},
                                            {2, 34, 20, 1, std::nullopt, {}},
                                            {3, 30, 5, 1, std::nullopt, {}}});
    Config.Medicine = {101, SKILL_BAR_TYPE::ITEM};
    BuildHud();
  }
  ~QuickUse() override { tips_.reset(); }
  // Slots count from 1 as the item bar keys do, while the vector counts from 0. The index is not
  // checked, so it must name an existing slot.
  MainuiShortCutButton& Slot(int i) { return *bar().GetShortCutButtons()[static_cast<size_t>(i - 1)]; }
  // Gives an empty string when the slot has no count label, which keeps "no label" distinct from a
  // shown "0".
  std::string Count(MainuiShortCutButton& b) { return b.GetCountText() ? b.GetCountText()->getString() : ""; }
  std::unique_ptr<TipsCtrl> tips_;
};

TEST_F(QuickUse, ASlotCountsEveryRecordAndUsesTheFirst) {
  items().SetDataList({BagRec(561, 2, 501), BagRec(561, 3, 502)});
  RunFrames(2);
  MainuiShortCutButton& b = Slot(1);
  // The two records of item 561 add up, 2 + 3 = 5.
  EXPECT_EQ(Count(b), "5");
  EXPECT_FALSE(b.IsGrey());
  EXPECT_EQ(b.GetCountText()->getTextColor().g, 255);
  b.OnClick();
  auto used = sink().Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  // A single request goes out, and it names the first record's series, 501, not 502.
  EXPECT_EQ(used[0].series, 501);
}

TEST_F(QuickUse, AnEmptySlotTurnsGreyAndOffersTheQuickBuyList) {
  items().SetDataList({BagRec(561, 1, 501)});
  RunFrames(2);
  // Removes the only record, so the slot goes from 1 to 0 while staying bound to item 561.
  items().DeleteOneItem(501);
  RunFrames(2);
  MainuiShortCutButton& b = Slot(1);
  EXPECT_EQ(Count(b), "0");
  EXPECT_TRUE(b.IsGrey());
  const Color4B white{255, 255, 255, 255};
  EXPECT_EQ(b.GetCountText()->getTextColor(), white);
  b.OnClick();
  EXPECT_TRUE(sink().Sent<CSUseItemReq>().empty());
  ASSERT_NE(b.GetQuickBuyList(), nullptr);
  EXPECT_TRUE(b.GetQuickBuyList()->IsOpen());
  // An unlisted item gets the back-home offers.
  ASSERT_EQ(b.GetQuickBuyList()->GetData().size(), 1u);
  // Item 561 has no offers of its own, so the list falls back to item 33's row.
  EXPECT_EQ(b.GetQuickBuyList()->GetData()[0].item_id, StoneShop::BACK_HOME);
}

TEST_F(QuickUse, EachShortageOpensItsOwnOffers) {
  struct Case {
    int item;
    int offered;
  } cases[] = {{StoneShop::MEDICINE, 30}, {StoneShop::BACK_HOME, 33}, {StoneShop::RANDOM_STONE, 34}};
  // The bag is never filled here, so each click takes the shortage path. Rebinding slot 2 for
  // every case also checks that the list's contents are replaced and not added to, since its size
  // stays 1.
  for (const Case& c : cases) {
    SettingData::Instance->SetOneShowItem(HOT_KEY::ItemBar(2), ShortCutRecord{c.item, SKILL_BAR_TYPE::ITEM});
    MainuiShortCutButton& b = Slot(2);
    b.OnClick();
    ASSERT_NE(b.GetQuickBuyList(), nullptr) << c.item;
    ASSERT_EQ(b.GetQuickBuyList()->GetData().size(), 1u) << c.item;
    EXPECT_EQ(b.GetQuickBuyList()->GetData()[0].item_id, c.offered);
    EXPECT_TRUE(Noticed(Language::Instance->TextAt({"ShortCutTips", c.item})) || c.item == 0);
  }
}

TEST_F(QuickUse, TheItemBarRedrawsAtOnceAndAnEmptySlotIgnoresTouches) {
  // Nothing is bound to slot 3, so it has no configuration and no picture, and a click on it sends
  // nothing.
  MainuiShortCutButton& b = Slot(3);
  EXPECT_FALSE(b.GetConfig().has_value());
  EXPECT_EQ(b.GetImage(), nullptr);
  b.OnClick();
  EXPECT_TRUE(sink().Sent<CSUseItemReq>().empty());
  items().SetDataList({BagRec(33, 7, 601)});
  RunFrames(2);
  // No frames run between this binding and the checks below, so the slot has to redraw within the
  // setting call itself.
  SettingData::Instance->SetOneShowItem(HOT_KEY::ItemBar(3), ShortCutRecord{33, SKILL_BAR_TYPE::ITEM});
  EXPECT_EQ(Count(b), "7");
  ASSERT_NE(b.GetImage(), nullptr);
  EXPECT_TRUE(b.GetImage()->isVisible());
  // The medicine button follows the configured medicine.
  EXPECT_EQ(Count(*bar().GetMedicineButton()), "0");
}

class Features : public ChatBarHost {
 protected:
  Features() {
    ConnectSink();
    mars_ = std::make_unique<MarsCtrl>();
    help_ = std::make_unique<GuildHelpCtrl>();
    god_ = std::make_unique<GodPacketCtrl>();
    equip_ = std::make_unique<EquipmentData>();
  }
  // The HUD goes first because its parts use these models. Left to the default order, the members
  // would be destroyed before the base class and the HUD would outlive them. The models then go in
  // reverse order of creation.
  ~Features() override {
    DropHud();
    equip_.reset();
    god_.reset();
    help_.reset();
    mars_.reset();
  }
  std::unique_ptr<MarsCtrl> mars_;
  std::unique_ptr<GuildHelpCtrl> help_;
  std::unique_ptr<GodPacketCtrl> god_;
  std::unique_ptr<EquipmentData> equip_;
};

TEST_F(Features, ANewRoleGetsTheBubbleEffectEveryFiveSecondsAndTheMarkEarly) {
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 99);
  SceneObjVo me;
  me.obj_id = 1;
  // The bubble count is read from the main role's scene object, so one has to be in the scene
  // before time runs.
  SceneObj* role = Scene::Instance->AddObj(std::make_unique<SceneObj>(SceneObjType::MainRole, me));
  ASSERT_NE(role, nullptr);
  BuildHud();
  bar().OnRefreshIcon();
  EXPECT_TRUE(bar().GetPaoDianIcon()->isVisible());
  // Eleven seconds in steps of 0.05 pass the 5 s and 10 s points but not 15 s, so two bubbles are
  // due.
  Advance(11, 0.05);
  EXPECT_EQ(role->GetLevelPaoDianCount(), 2) << "one bubble each 5 s";
  // Brings the total to 32 seconds, beyond the mark's 30. The mark is then checked after another
  // refresh, as the refresh is what decides its visibility.
  Advance(21, 0.05);
  ASSERT_GE(bar().GetPaoDianTime(), MainuiChat::kPaoDianMarkSeconds);
  bar().OnRefreshIcon();
  EXPECT_FALSE(bar().GetPaoDianIcon()->isVisible()) << "only a refresh in the first 30 s shows the mark";
}

TEST_F(Features, AtTheLimitNeitherTheEffectNorTheMark) {
  // 100 is the first level without the mark; the test above uses 99, the last level with it.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 100);
  BuildHud();
  bar().OnRefreshIcon();
  EXPECT_FALSE(bar().GetPaoDianIcon()->isVisible());
}

TEST_F(Features, TheComposeHintShowsOnlyAtOrBelowItsLevelWithAReminder) {
  // `remind` makeable recipes (nothing consumed) whose product, a piece of a slot nothing is worn
  // in, beats the worn equipment: the compose model's better-product count.
  constexpr int kPiece = 11011;
  // Works on a copy of the item table and swaps the copy in, so the shared table itself is not
  // modified.
  auto rows = std::make_shared<ItemRowTable>(*StdItems);
  (*rows)[kPiece] = ItemRow(kPiece, ItemType::itBaseEquip, "剑");
  StdItems = rows;
  EquipData worn;
  BuildHud();
  Config.ShowComposeLevel = 80;
  struct Case {
    int level, remind;
    bool shown;
  } cases[] = {{80, 1, true}, {80, 0, false}, {50, 2, true}, {81, 3, false}};
  // Level 80 is included in the limit and 81 is not, even with three reminders. At level 80 with
  // no reminder the hint stays hidden, so both conditions are needed.
  for (const Case& c : cases) {
    SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    auto table = std::make_shared<CommonCompositeTable>(kCompositeTypeCount);
    ComposeRecipe r;
    r.consumes = ComposeEntryList{};
    r.remind = 1;
    r.awards = {{0, kPiece, 1, std::nullopt, std::nullopt, std::nullopt}};
    (*table)[4].push_back(ComposeGroup{"组", std::vector<ComposeRecipe>(static_cast<size_t>(c.remind), r), 1, {}});
    // The group holds `remind` copies of one recipe, so the case's number is the count to expect;
    // 0 gives an empty group.
    CommonCompositeCfg = table;
    // The groups are read again after the table is swapped, before the count is taken from them.
    equip_->GetAccordionInfo(1, true);
    equip_->GetComposeRemindNum(1);  // announces the count
    ASSERT_NE(bar().GetComposeTips(), nullptr);
    EXPECT_EQ(bar().GetComposeTips()->IsVisible(), c.shown) << c.level << " " << c.remind;
  }
  CommonCompositeCfg.reset();
}

TEST_F(Features, TheGodPacketGroupWithoutAClaimablePacketShowsNothing) {
  GodPacketRow first, second;
  first.index = 1;
  first.level = 10;
  second.index = 2;
  second.level = 20;
  GodPacketConfig = std::make_shared<const std::vector<GodPacketRow>>(std::vector<GodPacketRow>{first, second});
  god_->data->packetInfo = {0, 0};
  // Level 5 reaches neither row's level (10 and 20), so nothing can be claimed although the call
  // passes a count of 2.
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 5);
  BuildHud();
  MainUiIcon* icon = bar().GetGodPacketIcon();
  bar().ShowOpenviewRedPacketIconEffect("TianYuShenJiaGroup", 2);
  EXPECT_EQ(icon->GetIconEffect2(), nullptr);
  EXPECT_EQ(icon->GetRemindNum(), 0);
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 15);
  bar().ShowOpenviewRedPacketIconEffect("TianYuShenJiaGroup", 2);
  EXPECT_NE(icon->GetIconEffect2(), nullptr);
  // At level 15 only the row of level 10 is reached. The icon shows 1, not the 2 passed in, so the
  // number comes from the packets.
  EXPECT_EQ(icon->GetRemindNum(), 1);
  bar().ShowOpenviewRedPacketIconEffect("GodPacketGroup", 0);
  EXPECT_EQ(icon->GetRemindNum(), 1) << "the other group changes nothing";
  GodPacketConfig.reset();
}

TEST_F(Features, TheCompanionHintShowsOnceAfterATouch) {
  BuildHud();
  // A baseline for the check below: the refused first touch adds one hint, and the two injected
  // messages must add none.
  const size_t hints = hint().GetHistory().size();
  bar().OnClickMars();
  EXPECT_TRUE(sink().Sent<CSSetMarsState>().empty()) << "no body training yet";
  EXPECT_EQ(hint().GetHistory().back().second, Language::Instance->Text("Mars", "reqFightLv"));
  Inject(SCMarsList{0, {{1, Mars_state::FIGHT, 0}}});
  SCMarsLllusionOpInfo refined;
  refined.mars_level = 2;
  Inject(refined);
  EXPECT_EQ(hint().GetHistory().size(), hints + 1) << "an update without a touch shows nothing";
  // With the list and the refinement received, the touch now passes the check and sends a request.
  // Companion 1 is fighting, and the request carries id 0.
  bar().OnClickMars();
  ASSERT_EQ(sink().Sent<CSSetMarsState>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSSetMarsState>()[0].id, 0);
  Inject(SCMarsUpdate{1, Mars_state::REST, 0});
  EXPECT_EQ(hint().GetHistory().back().second, Language::Instance->Text("Mars", "MarsOffFight"));
  const size_t after = hint().GetHistory().size();
  // The touch was used up by the previous update, so this change of state adds no hint.
  Inject(SCMarsUpdate{1, Mars_state::FIGHT, 0});
  EXPECT_EQ(hint().GetHistory().size(), after);
}

TEST_F(Features, TheHelpBubbleIsMadeOnceAndRemoved) {
  BuildHud();
  Inject(SCGuildHelpInfo{1, {}});
  ImageBubbleBoard* board = bar().GetHelpBubble();
  ASSERT_NE(board, nullptr);
  Inject(SCGuildHelpInfo{1, {}});
  EXPECT_EQ(bar().GetHelpBubble(), board);
  // Creating the bubble does not count as an update; only the second message does.
  EXPECT_EQ(board->GetUpdateCount(), 1);
  EXPECT_EQ(bar().GetGuildHelpIcon()->GetRemindNum(), 1);
  // A count of 0 removes the bubble, so `board` must not be used from here on.
  Inject(SCGuildHelpInfo{0, {}});
  EXPECT_EQ(bar().GetHelpBubble(), nullptr);
  EXPECT_EQ(bar().GetGuildHelpIcon()->GetRemindNum(), 0);
  EXPECT_FALSE(bar().GetGuildHelpIcon()->IsVisible()) << "built hidden";
}

// Below the opening level the help button floats the level it opens at and asks for nothing;
// from it the list is asked for.
TEST_F(Features, TheHelpButtonAsksForTheListOnlyFromTheOpeningLevel) {
  GuildAssistTable assist;
  assist.openlevel = 60;
  GuildAssistConfig = std::make_shared<const GuildAssistTable>(assist);
  BuildHud();
  // Forgets whatever building the HUD sent, so only the touches below are counted.
  sink().ClearSent();
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 59);
  bar().OnClickGuildHelp();
  EXPECT_TRUE(sink().Sent<CSGuildHelpReq>().empty());
  EXPECT_EQ(hint().GetHistory().back().second, Language::Instance->Format("GuildHelp", "notOpen", 60));
  SetAttr(OBJ_ATTR::CREATURE_LEVEL, 60);
  bar().OnClickGuildHelp();
  ASSERT_EQ(sink().Sent<CSGuildHelpReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSGuildHelpReq>()[0].opType, 0);
  EXPECT_EQ(sink().Sent<CSGuildHelpReq>()[0].id, 0);
  GuildAssistConfig.reset();
}

TEST_F(Features, TheHpGaugeAndTheRedPacketBar) {
  BuildHud();
  bar().SetMainRoleHp(50, 200);
  Advance(1);
  // 50 of 200 is 25 percent.
  EXPECT_FLOAT_EQ(bar().GetHpBar()->GetCurPercent(), 25);
  EXPECT_FLOAT_EQ(bar().GetHpTail()->getPositionY(), -30);
  EXPECT_FALSE(bar().GetHpGauge()->isVisible());
  bar().SetMainRoleHp(10, 0);
  Advance(1);
  // With the maximum taken as 1, 10 / 1 is far over the full gauge and is held at 100.
  EXPECT_FLOAT_EQ(bar().GetHpBar()->GetCurPercent(), 100) << "a maximum of 0 counts as 1";
  // Made after the HUD and given no data yet, so the text first reads 0%.
  TakeRedenvelopeData red;
  bar().UpdateRedPacket();
  bar().UpdateRedInfo();
  EXPECT_EQ(dynamic_cast<Label*>(bar().GetRedPacketText())->getString(), "0%");
  struct Case {
    int total, done;
    const char* shown;
  } cases[] = {{3, 2, "66%"}, {3, 5, "100%"}, {3, -1, "0%"}};
  // 2 of 3 is 66.67 and is cut down, not rounded, to 66; 5 of 3 stops at 100 and -1 at 0.
  for (const Case& c : cases) {
    red.SetData(c.total, c.done);
    bar().UpdateRedInfo();
    EXPECT_EQ(dynamic_cast<Label*>(bar().GetRedPacketText())->getString(), c.shown) << c.done;
  }
}

}  // namespace

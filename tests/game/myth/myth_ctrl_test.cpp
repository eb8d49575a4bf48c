// The myth controller on the trial's host (the real HUD, the tips, the moon-spirit tower's model
// and the trial's pass window): its requests, its five messages into the model, the tower result's
// failure panel and pass window, the reminders and the redraws its change callbacks ask for.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../lilian/lilian_host.h"
#include "game/bag/item_data.h"
#include "game/lilian/lilian_pass_view.h"
#include "game/myth/myth_ctrl.h"
#include "game/tips/fail_view.h"
#include "game/tips/tips_ctrl.h"
#include "game/yue_ling/yue_ling_data.h"
#include "protocol/myth_msg.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"

namespace {

// Runs the myth controller inside the trial host. Requests are read back from the host's message
// sink, and server messages go in through Inject, after which the tests read the model, the
// windows and the redraws that the myth view recorded. Each redraw is a pair of tab index and key
// in the view's flush list, which keeps growing until a test clears it, so the order and number of
// redraws can be checked exactly. The controller is created once the host's own constructor has
// run and is released before the host is torn down.
class MythCtrlTest : public LilianHost {
 protected:
  MythCtrlTest() : myth_(std::make_unique<MythCtrl>()) {}
  ~MythCtrlTest() override { myth_.reset(); }
  MythCtrl& myth() { return *myth_; }
  std::vector<std::pair<int, std::string>>& flushes() { return myth_->view->flushes; }
  std::unique_ptr<MythCtrl> myth_;
};

TEST_F(MythCtrlTest, RequestsSendTheirFieldsAndZeroForWhatIsNotGiven) {
  MythCtrl::SetYueLingGoTo();
  MythCtrl::BuyItemFromStore(2, 5, 3);
  MythCtrl::EquipAttachSoulReq(1, 2, 7);
  // The call with type alone comes after one that sent page 2 and position 7, so a value carried
  // over between requests would show up here as something other than 0.
  MythCtrl::EquipAttachSoulReq(0);
  MythCtrl::ReqJueXingUpgrade(2, 4);
  RunFrames(1);
  const auto go = sink().SentLast<CSReqMythGoTo>();
  ASSERT_TRUE(go);
  EXPECT_EQ(std::vector<int>({go->n_type, go->n_index, go->n_modeType}), std::vector<int>({0, 0, 0}));
  const auto buy = sink().SentLast<CSBuyItemMythShop>();
  ASSERT_TRUE(buy);
  EXPECT_EQ(std::vector<int>({buy->buy_type, buy->buy_id, buy->buy_count}), std::vector<int>({2, 5, 3}));
  // Both attach-soul requests are needed, so this reads the whole list of sent messages and not
  // just the last one.
  const auto soul = sink().Sent<CSMythEquipMohua>();
  ASSERT_EQ(soul.size(), 2u);
  EXPECT_EQ(std::vector<int>({soul[0].type, soul[0].n_page, soul[0].n_index}), std::vector<int>({1, 2, 7}));
  EXPECT_EQ(std::vector<int>({soul[1].type, soul[1].n_page, soul[1].n_index}), std::vector<int>({0, 0, 0}))
      << "type 0 carries no page or position of an earlier request";
  const auto awake = sink().SentLast<CSShenQiJueXingEquip>();
  ASSERT_TRUE(awake);
  EXPECT_EQ(std::vector<int>({awake->equipType, awake->nIndex}), std::vector<int>({2, 4}));
}

TEST_F(MythCtrlTest, TowerResultsStoreTheFloorAndOpenTheFailureOrThePassWindow) {
  SCMythBattleCallBack report;
  report.curr_floor = 4;
  // yl_result is left unset here. That differs from 0, which the next message uses for a lost
  // battle: an unset result stores the floor and opens neither window.
  Inject(report);  // a floor report alone
  EXPECT_EQ(myth().data->GetCurrTowerFloor(), 4);
  EXPECT_FALSE(tips().GetFailView()->IsOpen());
  EXPECT_FALSE(ctrl().lilian_pass_view->IsOpen());

  SCMythBattleCallBack lost;
  lost.curr_floor = 4;
  lost.yl_result = 0;
  Inject(lost);
  EXPECT_TRUE(tips().GetFailView()->IsOpen());
  EXPECT_EQ(tips().GetFailView()->GetFrom(), ViewName::MythView);
  EXPECT_FALSE(ctrl().lilian_pass_view->IsOpen());
  // The failure panel is closed and two frames run, so that finding it closed after the win says
  // something about the win alone.
  tips().GetFailView()->Close();
  RunFrames(2);

  SCMythBattleCallBack won;
  won.curr_floor = 5;
  won.yl_result = 1;
  Inject(won);
  EXPECT_EQ(myth().data->GetCurrTowerFloor(), 5);
  EXPECT_EQ(YueLingData::Instance->GetPassState(), PassState::SHENHUA);
  EXPECT_TRUE(ctrl().lilian_pass_view->IsOpen());
  EXPECT_FALSE(tips().GetFailView()->IsOpen());
  int battle_flushes = 0;
  // The comparison adds 1 for each redraw of the tower tab, whatever its key. Three messages were
  // injected, the bare floor report among them, so the sum is 3.
  for (const auto& [tab, key] : flushes()) battle_flushes += tab == TabIndex::myth_battle;
  EXPECT_EQ(battle_flushes, 3) << "every result redraws the tower tab";
}

TEST_F(MythCtrlTest, MessagesFillTheModelFromTheirListsCountedFromOne) {
  SCMythXianJianInfo swords;
  // The first entry belongs to sword 1. The pair (3, 1) below means slot 3 of season 1, which is
  // sword 3 and reads the third entry, 2.
  swords.t_level_list = {3, 0, 2};
  Inject(swords);
  EXPECT_EQ(myth().data->GetXianJianLevel(1), 3);
  EXPECT_EQ(myth().data->GetXianJianLevel(3, 1), 2);
  EXPECT_EQ(myth().data->GetXianJianLevel(9), 0) << "a short list reads the rest as 0";

  SCShenHuaEquipJueXingInfo awake;
  // The outer place is the season and the inner one the place within it, both from 1: the 4 is
  // season 1, place 3.
  awake.equip_info = {{1, 0, 4}, {2}};
  Inject(awake);
  EXPECT_EQ(myth().data->GetJueXingEquipInfo(1).at(3), 4);
  EXPECT_EQ(myth().data->GetJueXingEquipInfo(2).at(1), 2);

  SCMythEquipMoHuaInfo all;
  all.b_isAll = 1;
  all.level_list = {{1, 2}, {0, 0, 5}};
  Inject(all);
  SCMythEquipMoHuaInfo one;
  one.nPage = 2;
  one.nIndex = 3;
  // With b_isAll unset only page 2, position 3 is taken over. The two 9s on page 1 are there to be
  // ignored, which is why (1, 1) still reads 1 afterwards.
  one.level_list = {{9, 9}, {0, 0, 6}};
  Inject(one);
  EXPECT_EQ(myth().data->GetAttachSoulLevel(2, 3), 6);
  EXPECT_EQ(myth().data->GetAttachSoulLevel(1, 1), 1) << "one change leaves the other entries";

  SCMythShopBuyData shop;
  shop.shopBuyData = {{7, 2}};
  Inject(shop);
  EXPECT_EQ(myth().data->GetBuyCountData().at(7), 2);

  // One redraw for the swords, two for the awakening, two for each of the two attach-soul messages
  // and one for the shop make eight, in the order of injection. The list was never cleared, so an
  // extra redraw at any earlier point would fail the comparison too.
  const std::vector<std::pair<int, std::string>> expected = {
      {TabIndex::myth_xianjian, "all"}, {TabIndex::myth_juexing, "all"}, {TabIndex::myth_juexing, "remind"},
      {TabIndex::myth_fuhun, "all"},    {TabIndex::myth_fuhun, "remind"}, {TabIndex::myth_fuhun, "all"},
      {TabIndex::myth_fuhun, "remind"}, {TabIndex::myth_shop, "all"}};
  EXPECT_EQ(flushes(), expected);
}

TEST_F(MythCtrlTest, TheForgeReminderIsAwakeningPlusAttachSoul) {
  for (const char* name : {RemindName::MythJueXing, RemindName::MythMoHua, RemindName::MythXianJian})
    EXPECT_GE(myth().GetRemindNum(name), 0);
  // Compared as a sum, not as fixed numbers, so the check holds whatever the tables and the bag of
  // the host give. A name that is not one of the myth reminders counts 0.
  EXPECT_EQ(myth().GetRemindNum(RemindName::MythDuanZao),
            myth().GetRemindNum(RemindName::MythJueXing) + myth().GetRemindNum(RemindName::MythMoHua));
  EXPECT_EQ(myth().GetRemindNum("Lilian"), 0);
}

TEST_F(MythCtrlTest, ChangesRedrawTheirTabs) {
  flushes().clear();
  GlobalEventSystem::Fire(OtherEventType::ITEM_EQUIP_CHANGE);
  RunFrames(1);
  const std::vector<std::pair<int, std::string>> worn = {
      {TabIndex::myth_equip, "all"}, {TabIndex::myth_juexing, "all"}, {TabIndex::myth_fuhun, "all"}};
  EXPECT_EQ(flushes(), worn);

  // A bag change of an awakening stone redraws the awakening tab; an item of no map row nothing.
  flushes().clear();
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 40);
  ItemRecord stone;
  stone.item_id = 3128;
  stone.num = 1;
  stone.series = 9001;
  ItemData::Instance->AddOneItem(stone);
  // The copy gets its own series, so the bag holds two separate records that differ in item id as
  // well.
  ItemRecord other = stone;
  other.item_id = 33;
  other.series = 9002;
  // Both items are added before the frames run, and the single redraw expected below therefore
  // also shows that item 33 asked for none.
  ItemData::Instance->AddOneItem(other);
  RunFrames(3);
  EXPECT_EQ(flushes(), (std::vector<std::pair<int, std::string>>{{TabIndex::myth_juexing, "all"}}));

  flushes().clear();
  // Two role attributes change but just one redraw, of the sword tab, is expected. No frame runs
  // before the check, so that redraw has to come within the SetAttr calls themselves.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SHEN_HUA_XIAN_JIAN_MODEL, 3);
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 61);
  EXPECT_EQ(flushes(), (std::vector<std::pair<int, std::string>>{{TabIndex::myth_xianjian, "all"}}));
}

}  // namespace

// The festival records on the devserver's development set. Host view 6, opened with its records,
// ranks the player by the role id (the ranking also lists another player of the same name) and
// lights its HUD icon's red dot from the participation reward, and the icon opens the window at
// the ranking's tab. Host view 4's word collection counts its red dot from the bag: none while
// the words are missing, one once the server gives them and the page is stored again.
#include <gtest/gtest.h>

#include <string>

#include "game/bag/item_data.h"
#include "game/common/view_def.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "game/common_new_activity/common_new_activity_view.h"
#include "game/common_new_activity/festival_rank_pages.h"
#include "game/common_new_activity/festival_rank_records.h"
#include "game/common_new_activity/festival_shop_show_records.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace records_world_test {

MainUiIcon* RecordsIconOf(const char* view_name) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view_name && i->IsVisible()) return i;
  return nullptr;
}

class FestivalRecordsWorld : public WorldFixture {
 protected:
  std::string OpenView(const char* view) {
    const nlohmann::json fields = {{view, {{"nState", 1}}}};
    return Control("/dev/festival?account=" + account() + "&fields=" + HttpClient::UrlEncode(fields.dump()));
  }
  int Dot(const char* view, int type) { return CommonNewActivityData::Instance->GetCommonNewActivityRemindNum(view, type); }
};

TEST_F(FestivalRecordsWorld, TheOwnRankIsTheRoleIdsAndTheWordsCountFromTheBag) {
  using T = CommonNewActivityData::CommonTabType;
  ASSERT_TRUE(EnterWorld({.account = "frecords1"})) << failure();
  ASSERT_TRUE(PassWelcome()) << failure();
  ASSERT_TRUE(PassBetterHelmet()) << failure();

  // View 6 with its development records: the ranking lists the player's name twice, the own
  // entry (its role id) second, another player's of that name third.
  const char* v6 = ViewName::CommonNewActivityView6;
  ASSERT_EQ(OpenView(v6).substr(0, 2), "ok");
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetEntry(v6, T::ConsumeRank) != nullptr; })) << failure();
  const FestivalPageRecord ranking = CommonNewActivityData::Instance->GetCommonNewActivityTypeData(v6, T::ConsumeRank);
  ASSERT_NE(ranking.As<RankPageRecord>(), nullptr);
  const auto* stored = CommonNewActivityData::Instance->GetEntry(v6, T::ConsumeRank)->actData.As<FestivalRankRecord>();
  ASSERT_NE(stored, nullptr);
  const std::string& me = GameVoManager::Instance->GetMainRoleVo().name;
  int named = 0;
  for (const FestivalRankEntry& e : stored->tRankData) named += e.name == me ? 1 : 0;
  EXPECT_EQ(named, 2) << "the ranking holds two entries of the player's name";
  EXPECT_EQ(ranking.As<RankPageRecord>()->nMyRankNum, 2) << "the entry of the role id, not the last of the name";
  EXPECT_EQ(Dot(v6, T::ConsumeRank), 1);

  // The HUD icon shows the window's red dot and opens it; the ranking's tab carries its dot.
  ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
  ASSERT_TRUE(RunUntil([&] { return RecordsIconOf(v6) != nullptr; })) << failure();
  // An icon of the top row shows its dot as its glow.
  ASSERT_TRUE(RunUntil([&] { return RecordsIconOf(v6)->IsShowIconEffect() != nullptr; })) << failure();
  Tap(RecordsIconOf(v6)->GetView()->TextureLayout());
  CommonNewActivityView* window = CommonNewActivityCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return window->IsOpen() && window->IsLoaded() && window->GetTabbar(); })) << failure();
  EXPECT_TRUE(window->GetTabbar()->GetRemindByIndex(3));
  ViewManager::Instance->Close(v6);
  ASSERT_TRUE(RunUntil([&] { return !window->IsOpen(); }));

  // View 4's word collection: its words are not in a new role's bag.
  const char* v4 = ViewName::CommonNewActivityView4;
  ASSERT_EQ(OpenView(v4).substr(0, 2), "ok");
  ASSERT_TRUE(RunUntil([&] { return CommonNewActivityData::Instance->GetEntry(v4, T::CollectWord) != nullptr; })) << failure();
  const uint64_t first_store = CommonNewActivityData::Instance->GetEntry(v4, T::CollectWord)->number;
  EXPECT_EQ(Dot(v4, T::CollectWord), 0);
  // The server gives words 23 and 24 (the first exchange's); the next store of the page counts
  // from the bag.
  for (int item : {23, 24}) ASSERT_EQ(Control("/dev/give?account=" + account() + "&item=" + std::to_string(item)), "ok 1");
  ASSERT_TRUE(RunUntil([&] {
    return ItemData::Instance->GetItemNumInBagById(23) >= 1 && ItemData::Instance->GetItemNumInBagById(24) >= 1;
  })) << failure();
  ASSERT_EQ(OpenView(v4).substr(0, 2), "ok");
  ASSERT_TRUE(RunUntil([&] {
    const auto* e = CommonNewActivityData::Instance->GetEntry(v4, T::CollectWord);
    return e && e->number != first_store;
  })) << failure();
  EXPECT_EQ(Dot(v4, T::CollectWord), 1);
  const FestivalPageRecord words = CommonNewActivityData::Instance->GetCommonNewActivityTypeData(v4, T::CollectWord);
  ASSERT_NE(words.As<CollectWordPageRecord>(), nullptr);
  ASSERT_FALSE(words.As<CollectWordPageRecord>()->tListBossJizi.empty());
  EXPECT_TRUE(words.As<CollectWordPageRecord>()->tListBossJizi[0].isEnought);
}

}  // namespace records_world_test

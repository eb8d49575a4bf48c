// The server's state messages reach the gate: each message sets its model, the window's answer
// follows, and the HUD is asked to re-lay its icons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fun_open_host.h"
#include "game/bai_piao_gift/bai_piao_gift_ctrl.h"
#include "game/blood_package/blood_package_ctrl.h"
#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/cross_ran_king/cross_ran_king_ctrl.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"
#include "game/gift_direct_purchase/gift_direct_purchase_ctrl.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/holy_awaken/holy_awaken_ctrl.h"
#include "config/server/ling_long_treasure_tables.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore_two/ling_long_explore_two_ctrl.h"
#include "game/lucky_turntable/lucky_turntable_ctrl.h"
#include "config/server/change_name_gift_table.h"
#include "protocol/offer_state_msg.h"
#include "support/scoped_table.h"

namespace {

class FunOpenMessages : public FunOpenHost {
 protected:
  // Member initialisers run before this body, so the hunt tables and all the controllers already
  // exist when gate() makes the gate.
  FunOpenMessages() {
    gate();
    Role(0, 60);
    // The change-name gift is on sale from the first day here: only its bought flag decides.
    ChangeNameGiftCfg = std::make_shared<const ChangeNameGiftTable>();
  }
  ~FunOpenMessages() override { ChangeNameGiftCfg.reset(); }
  // Injects the message and then runs one frame, so a check made after Send sees the state that
  // follows that frame.
  template <class Msg>
  void Send(const Msg& m) {
    sink().Inject(m);
    Step(kFrameSeconds);
  }
  bool Allowed(const char* view) { return ViewManager::Instance->CanShowUi(view).allowed; }
  // The library hunts count as full without a cap in their tables.
  static LingLongTreasureTable Capped() {
    // The cap is far above any draw count these tests set, so the hunts' state messages alone
    // decide whether they are open.
    LingLongTreasureTable t;
    t.xunbaoAct.serverMaxCount = 100;
    return t;
  }
  // Both hunt tables are declared before ctrls_, so they are in place while the controllers are
  // built and outlive them at teardown.
  ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> hunt1_table_{LingLongTreasureConfig, Capped()};
  ScopedTable<TableGlobal<LingLongTreasureTable>, LingLongTreasureTable> hunt2_table_{LingLongTreasureSecConfig, Capped()};

  struct Ctrls {
    std::unique_ptr<FabaoGiftCtrl> fabao = std::make_unique<FabaoGiftCtrl>();
    std::unique_ptr<FeiShengGiftCtrl> feisheng = std::make_unique<FeiShengGiftCtrl>();
    std::unique_ptr<GiftDirectPurchaseCtrl> direct = std::make_unique<GiftDirectPurchaseCtrl>();
    std::unique_ptr<BloodPackageCtrl> blood = std::make_unique<BloodPackageCtrl>();
    std::unique_ptr<BaiPiaoGiftCtrl> baipiao = std::make_unique<BaiPiaoGiftCtrl>();
    std::unique_ptr<ChangeNameGiftCtrl> change_name = std::make_unique<ChangeNameGiftCtrl>();
    std::unique_ptr<HolyAwakenCtrl> holy = std::make_unique<HolyAwakenCtrl>();
    std::unique_ptr<CrossRanKingCtrl> ranking = std::make_unique<CrossRanKingCtrl>();
    std::unique_ptr<LuckyTurntableCtrl> turntable = std::make_unique<LuckyTurntableCtrl>();
    std::unique_ptr<LingLongExploreCtrl> hunt1 = std::make_unique<LingLongExploreCtrl>();
    std::unique_ptr<LingLongExploreTwoCtrl> hunt2 = std::make_unique<LingLongExploreTwoCtrl>();
    std::unique_ptr<HeavenTreasureCtrl> treasure = std::make_unique<HeavenTreasureCtrl>();
  };
  // Declared last on purpose: members are destroyed in reverse order, so the controllers go before
  // the tables they were built with.
  std::unique_ptr<Ctrls> ctrls_ = std::make_unique<Ctrls>();
};

TEST_F(FunOpenMessages, EachStateMessageOpensAndClosesItsWindow) {
  // Sets the total for the BaiPiaoGift case below. With 3 award days, the message {3, 2} leaves
  // the window open and {3, 3} closes it.
  ctrls_->baipiao->data->award_day_count = 3;
  // Each send turns the one open flag into its message's own encoding, and these differ. The
  // change-name gift is inverted, with 0 for open and 1 for closed, while others use 2 or 3 as
  // their open value.
  struct Case {
    const char* view;
    std::function<void(bool open)> send;
  } cases[] = {
      {ViewName::FaBaoGift, [&](bool o) { Send(SCFabaoGiftInfoAndData{o ? 1 : 0}); }},
      {ViewName::FeiShengGift, [&](bool o) { Send(SCFeiShengGiftInfoAndData{o ? 2 : 0}); }},
      {ViewName::GiftDirectPurchase, [&](bool o) { Send(SCDirectBuyGiftState{o ? 1 : 0}); }},
      {ViewName::BloodPackageView, [&](bool o) { Send(SCBloodPackageActState{o ? 1 : 0}); }},
      {ViewName::BaiPiaoGift, [&](bool o) { Send(SCBaiPiaoGiftInfo{3, o ? 2 : 3}); }},
      {ViewName::ChangeNameGift, [&](bool o) { Send(SCChangeNameGiftInfo{o ? 0 : 1}); }},
      {ViewName::HolyAwakenView, [&](bool o) { Send(SCHolyAwakenInfo{o ? 1 : 0}); }},
      {ViewName::CrossRanKingView, [&](bool o) { Send(SCCrossRanKingState{o ? 3 : 0}); }},
      {ViewName::LuckyTurntableView, [&](bool o) { Send(SCLuckyTurntableInfo{o ? 1 : 0}); }},
      {ViewName::LingLongExplore, [&](bool o) { Send(SCLingLongExploreState{o ? 1 : 0}); }},
      {ViewName::LingLongExploreTwo, [&](bool o) { Send(SCLingLongExploreTwoState{o ? 1 : 0}); }},
      {ViewName::HeavenTreasureView,  // an end time already passed on arrival closes it
       [&](bool o) {
         // Read when the case runs, not when the list is built, so the end time is relative to the
         // server clock at that moment: 600 seconds ahead opens the window, one second back closes
         // it.
         const auto now = static_cast<int64_t>(TimeService::Instance->GetServerMiniTime());
         Send(SCTreasureState{o ? now + 600 : now - 1});
       }},
  };
  for (const Case& c : cases) {
    // The result is thrown away. The call empties the recorder of flushes left by the previous
    // case, whose closing message is sent after its last count. Without it the count of one below
    // would also include those.
    IconPosFlushes();
    c.send(true);
    EXPECT_TRUE(Allowed(c.view)) << c.view;
    // Exactly one delivery: zero would mean the HUD was not asked, two that one message asked it
    // twice. Only the opening message is counted; the closing one is checked by the window's
    // answer alone.
    EXPECT_EQ(IconPosFlushes(), 1u) << c.view;
    c.send(false);
    EXPECT_FALSE(Allowed(c.view)) << c.view;
  }
}

}  // namespace

// The magic-key purchase window on the real controller and window over the host's tables: what a
// load builds from the table, the purchase request, and the tower info that ends the offer.
#include <gtest/gtest.h>

#include "config/server/magic_key_tables.h"
#include "game/magic_weapon/magic_weapon_buy_view.h"
#include "magic_weapon_host.h"
#include "platform/host/animate_sprite.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {

class MagicWeaponBuyWindow : public MagicWeaponHost {
 protected:
  MagicWeaponBuyWindow() {
    // The real window takes its name back from the host's recorder.
    buy_.reset();
    ViewManager::Instance->RegisterView(ctrl().GetBuyView(), ViewName::MagicWeaponBuy);
    SetAwards(2, 98);
  }
  MagicWeaponBuyView& view() { return *ctrl().GetBuyView(); }
  static void SetAwards(int rows, int price) {
    MagicKeySysTable t = *MagicKeySysConfig;
    t.Awards.clear();
    for (int k = 0; k < rows; ++k) t.Awards.push_back(AwardEntry{0, kTowerItem, 1 + k, {}, {}, {}});
    t.needMoney = price;
    MagicKeySysConfig = std::make_shared<const MagicKeySysTable>(t);
  }
  void OpenBuy() {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::MagicWeaponBuy));
    ASSERT_TRUE(RunUntil([&] { return view().IsOpen() && view().IsLoadedIndex(view().GetShowIndex()); }, 5));
    Step(0);
    Step(0);
  }
  void TowerInfo(int gift_flag) {
    SCMagicWeaponInfo m;
    m.magic_weapon_gift_flag = gift_flag;
    Inject(m);
    Step(0);
  }
};

TEST_F(MagicWeaponBuyWindow, ALoadBuildsTheRewardsModelAndPriceFromTheTable) {
  OpenBuy();
  ASSERT_TRUE(view().GetRewardList());
  EXPECT_EQ(view().GetRewardList()->GetCount(), 2);
  EXPECT_EQ(view().GetPriceBar()->GetText(), "98");
  auto* model = dynamic_cast<AnimateSprite*>(view().GetModel());
  ASSERT_TRUE(model);
  EXPECT_FLOAT_EQ(model->getScale(), MagicWeaponBuyView::kModelScale);
  EXPECT_NE(model->GetSheet().find(std::to_string(MagicWeaponData::kTowerModel)), std::string::npos) << model->GetSheet();
  // Released, then reopened over a changed table: rebuilt from it.
  view().Close();
  Advance(XuiBaseView::kReleaseDelay + 0.1);
  EXPECT_FALSE(view().GetRewardList());
  SetAwards(3, 128);
  OpenBuy();
  EXPECT_EQ(view().GetRewardList()->GetCount(), 3);
  EXPECT_EQ(view().GetPriceBar()->GetText(), "128");
}

TEST_F(MagicWeaponBuyWindow, TheBuyButtonAsksAndOnlyTheAnswerEndsTheOffer) {
  OpenBuy();
  ClearSent();
  ASSERT_TRUE(XUI::SimulateClick(view().GetWidget("btn_mb_buy")));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].mg_type, MagicWeaponData::kTower);
  EXPECT_EQ(Sent()[0].op_type, MagicWeaponCtrl::REQ_BUY);
  EXPECT_EQ(Sent()[0].op_type, 6);
  EXPECT_EQ(Sent()[0].param1, 0);
  EXPECT_TRUE(view().IsOpen()) << "no answer yet";
  TowerInfo(0);
  EXPECT_TRUE(view().IsOpen()) << "not bought";
  EXPECT_FALSE(treasure().IsOpen());
  TowerInfo(1);
  EXPECT_FALSE(view().IsOpen());
  EXPECT_TRUE(treasure().IsOpen());
  EXPECT_EQ(treasure().GetShowIndex(), TabIndex::magic_tawer_view);
}

}  // namespace

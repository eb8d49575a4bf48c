// The magic-key, ascension and blood packs headless: their state messages open and close them,
// the popups draw the pack on offer (price, awards in two rows, used up as 0), and the buy clicks
// ask the recharge store or refuse locally by the gold the role holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../charge_first/charge_first_host.h"
#include "config/server/achieve_tables.h"
#include "config/server/gold_gift_pack_tables.h"
#include "game/blood_package/blood_package_ctrl.h"
#include "game/blood_package/blood_package_view.h"
#include "game/fabao_gift/fa_bao_gift_view.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/fei_sheng_gift/fei_sheng_gift_ctrl.h"
#include "game/fei_sheng_gift/fei_sheng_gift_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "protocol/gift_pack_msg.h"
#include "protocol/offer_state_msg.h"
#include "runtime/ui/base_render.h"
#include "runtime/view/view_manager.h"

namespace {

// Feeds state messages to three gold-pack controllers and checks their models, their popups and
// what the buy clicks send. A message updates a controller's data, flushes the HUD's icon_pos and
// redraws or closes an open popup. The magic-key and ascension packs walk along a table by the
// number already bought, while the blood pack has one offer with a bought flag. A buy click weighs
// the role's gold against the price, and the recording window under the Vip name catches a jump to
// the recharge store. The stove table, which has the blood pack's price, stays unloaded until a
// test asks for it.
class GoldGiftPackTest : public ChargeFirstHost {
 protected:
  GoldGiftPackTest() {
    RegisterGoldGiftPackTables(registry());
    RegisterAchieveTables(registry());
    for (auto p : {server_path::kMagicKeyGiftConfig, server_path::kFeiShengGiftConfig})
      EXPECT_TRUE(registry().Require(ServerModule(p)).is_loaded_mark()) << p;
    vip_ = std::make_unique<RecordingWindow>(ViewName::Vip);
    fabao_ = std::make_unique<FabaoGiftCtrl>();
    feisheng_ = std::make_unique<FeiShengGiftCtrl>();
    blood_ = std::make_unique<BloodPackageCtrl>();
    // Flushes made while the controllers were built are dropped, so the icon_pos counts come from
    // the test's own messages.
    hud().flushes.clear();
  }
  // Controllers go before the tables their data points into: GetAwardConfig returns the address of
  // a table row. Emptying the globals also leaves the next test without a stove table, which the
  // late-price test depends on.
  ~GoldGiftPackTest() override {
    blood_.reset();
    feisheng_.reset();
    fabao_.reset();
    vip_.reset();
    MagicKeyGiftConfig.reset();
    FeiShengGiftConfig.reset();
    EquipStoveCfg.reset();
  }
  void LoadStoveTable() { ASSERT_TRUE(registry().Require(ServerModule(server_path::kEquipStoveCfg)).is_loaded_mark()); }
  void SetGold(int64_t gold) { role().SetAttr(OBJ_ATTR::ACTOR_GOLD, gold); }
  template <class Msg>
  void Push(const Msg& m) {
    sink().Inject(m);
    RunFrames(2);
  }
  // Gives loading up to 30 frames and stops as soon as the widget exists, then runs two more so
  // the drawing can settle. A popup that never loads returns false instead of hanging the test.
  bool Open(const char* name, XuiBaseView& view, const char* widget) {
    ViewManager::Instance->Open(name);
    for (int i = 0; i < 30 && !view.GetWidget(widget); ++i) RunFrames(1);
    RunFrames(2);
    return view.IsOpen() && view.GetWidget(widget);
  }
  // The marker keeps a missing label apart from an empty one; the late-price test expects a label
  // that exists with no text.
  std::string Text(XuiBaseView& view, const char* name) {
    auto* l = dynamic_cast<Label*>(view.GetWidget(name));
    return l ? l->getString() : "<none>";
  }
  const GoldGiftPackTable& magic() { return *MagicKeyGiftConfig; }
  const GoldGiftPackTable& ascension() { return *FeiShengGiftConfig; }

  std::unique_ptr<RecordingWindow> vip_;
  std::unique_ptr<FabaoGiftCtrl> fabao_;
  std::unique_ptr<FeiShengGiftCtrl> feisheng_;
  std::unique_ptr<BloodPackageCtrl> blood_;
};

// The bought count is the index of the next pack: with four rows, 0 offers giftCfg[0], 3 offers
// the last, and 4 or 9 offers null. Rows are compared by address, so the model must hand out the
// table's own row and not a copy.
TEST_F(GoldGiftPackTest, TheSequenceModelsFollowTheirStateMessages) {
  ASSERT_EQ(magic().giftCfg.size(), 4u);
  struct Case {
    int32_t state, bought, used;
    bool open;
    const GoldGiftPackRow* on_offer;
    bool use_count;
  } cases[] = {
      {1, 0, 0, true, &magic().giftCfg[0], false},
      {2, 2, 0, true, &magic().giftCfg[2], false},  // any state above 0 is open
      {1, 3, 5, true, &magic().giftCfg[3], true},
      {1, 4, 0, true, nullptr, false},   // the sequence used up: nothing on offer, still open
      {0, 1, 3, false, &magic().giftCfg[1], true},
      {-1, 9, 0, false, nullptr, false},  // a negative state is closed; a count past the rows offers nothing
  };
  for (const Case& c : cases) {
    Push(SCFabaoGiftInfoAndData{c.state, c.bought, c.used});
    const FaBaoGiftData& m = *fabao_->data;
    EXPECT_EQ(m.IsOpen(), c.open) << c.state;
    EXPECT_EQ(m.GetCurgrade(), c.bought);
    EXPECT_EQ(m.GetAwardConfig(), c.on_offer) << c.bought;
    EXPECT_EQ(m.IsUseCount(), c.use_count) << c.used;
  }
  EXPECT_EQ(fabao_->data->GetWuqiResId(), *magic().clienShowID);
  // Six messages give six flushes, so a closing state and a used-up sequence refresh the icons
  // too.
  EXPECT_EQ(HudFlushes("icon_pos"), static_cast<int>(std::size(cases)));

  Push(SCFeiShengGiftInfoAndData{1, 2});
  EXPECT_TRUE(feisheng_->data->IsOpen());
  EXPECT_EQ(feisheng_->data->GetAwardConfig(), &ascension().giftCfg[2]);
  Push(SCFeiShengGiftInfoAndData{0, 3});
  EXPECT_FALSE(feisheng_->data->IsOpen());
  EXPECT_EQ(feisheng_->data->GetAwardConfig(), nullptr);
}

// The three answers depend on different fields: can-buy needs flag 0, used needs a use above 0,
// and open needs both a state above 0 and flag 0. So {3, 0, 2} is open and {1, 2, 1} is not.
TEST_F(GoldGiftPackTest, TheBloodPackIsOpenOnlyWhileRunningAndNotBought) {
  struct Case {
    int32_t state, flag, use;
    bool open, can_buy, used;
  } cases[] = {
      {1, 0, 0, true, true, false},
      {1, 1, 0, false, false, false},  // bought: closed although the offer runs
      {0, 0, 0, false, true, false},   // ended: closed although it could still be bought
      {3, 0, 2, true, true, true},
      {1, 2, 1, false, false, true},
  };
  for (const Case& c : cases) {
    Push(SCBloodPackageActState{c.state, c.flag, c.use});
    const BloodPackageData& m = *blood_->data;
    EXPECT_EQ(m.GetIsOpen(), c.open) << c.state << "/" << c.flag;
    EXPECT_EQ(m.GetIsCanBuy(), c.can_buy);
    EXPECT_EQ(m.GetUseState(), c.used);
  }
}

TEST_F(GoldGiftPackTest, AClosingStateClosesTheOpenPopup) {
  Push(SCFabaoGiftInfoAndData{1, 0, 0});
  Push(SCFeiShengGiftInfoAndData{1, 0});
  Push(SCBloodPackageActState{1, 0, 0});
  ASSERT_TRUE(Open(ViewName::FaBaoGift, *fabao_->GetView(), "btn_buy"));
  ASSERT_TRUE(Open(ViewName::FeiShengGift, *feisheng_->GetView(), "btn_buy"));
  ASSERT_TRUE(Open(ViewName::BloodPackageView, *blood_->GetView(), "btn_recharge"));
  // Cleared after the opening messages, so the 3 below counts one flush for each closing message.
  hud().flushes.clear();
  Push(SCFabaoGiftInfoAndData{0, 0, 0});
  Push(SCFeiShengGiftInfoAndData{0, 0});
  Push(SCBloodPackageActState{1, 1, 0});
  EXPECT_FALSE(fabao_->GetView()->IsOpen());
  EXPECT_FALSE(feisheng_->GetView()->IsOpen());
  EXPECT_FALSE(blood_->GetView()->IsOpen()) << "bought closes the pack's window";
  EXPECT_EQ(HudFlushes("icon_pos"), 3);
}

TEST_F(GoldGiftPackTest, TheMagicKeyPopupPricesTheNextPackAndAlwaysSends) {
  Push(SCFabaoGiftInfoAndData{1, 0, 0});
  ASSERT_TRUE(Open(ViewName::FaBaoGift, *fabao_->GetView(), "btn_buy"));
  FaBaoGiftView& w = *fabao_->GetView();
  EXPECT_EQ(w.GetShownPrice(), std::to_string(magic().giftCfg[0].needYb));
  Node* root = w.GetWidget("layout_fabao_gift");
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->getChildByName("fabao_gift_weapon"), nullptr) << "the weapon look beside the effect";

  // The store is asked for when the gold is below the price: 0 against giftCfg[1].needYb opens it,
  // the exact price does not, and 0 against the used-up price of 0 does not either. The request
  // goes out in all three cases.
  struct Case {
    int32_t bought;
    int64_t gold;
    bool store;
    std::string price;
  } cases[] = {
      {1, 0, true, std::to_string(magic().giftCfg[1].needYb)},                 // too little gold
      {1, magic().giftCfg[1].needYb, false, std::to_string(magic().giftCfg[1].needYb)},  // just enough
      {4, 0, false, "0"},  // used up: no price to miss, still sent
  };
  for (const Case& c : cases) {
    Push(SCFabaoGiftInfoAndData{1, c.bought, 0});
    SetGold(c.gold);
    EXPECT_EQ(w.GetShownPrice(), c.price) << c.bought;
    // Sent messages pile up over the rounds, so the count is taken before the click and must grow
    // by one.
    const size_t sent = sink().Sent<CSFaBaoGiftBuyReq>().size();
    vip_->opened_tabs.clear();
    w.OnClickTransmitHandler();
    EXPECT_EQ(sink().Sent<CSFaBaoGiftBuyReq>().size(), sent + 1) << c.bought << "/" << c.gold;
    ASSERT_EQ(vip_->opened_tabs.size(), c.store ? 1u : 0u) << c.bought << "/" << c.gold;
    if (c.store) {
      EXPECT_EQ(vip_->opened_tabs[0], TabIndex::vip_Charge);
    }
  }
}

// The first two awards fill the upper row and the rest go below: 1 gives 1 and 0, 3 gives 2 and 1,
// 4 gives 2 and 2. The size checks at the start tie these numbers to the loaded table, so a
// changed table fails there first.
TEST_F(GoldGiftPackTest, TheAscensionPopupSplitsItsAwardsIntoTwoRows) {
  ASSERT_EQ(ascension().giftCfg.size(), 3u);
  ASSERT_EQ(ascension().giftCfg[0].awards.size(), 1u);
  ASSERT_EQ(ascension().giftCfg[1].awards.size(), 3u);
  ASSERT_EQ(ascension().giftCfg[2].awards.size(), 4u);
  Push(SCFeiShengGiftInfoAndData{1, 0});
  ASSERT_TRUE(Open(ViewName::FeiShengGift, *feisheng_->GetView(), "btn_buy"));
  FeiShengGiftView& w = *feisheng_->GetView();
  struct Case {
    int32_t bought;
    size_t upper, lower;
    std::string price;
  } cases[] = {
      {0, 1, 0, std::to_string(ascension().giftCfg[0].needYb)},
      {1, 2, 1, std::to_string(ascension().giftCfg[1].needYb)},
      {2, 2, 2, std::to_string(ascension().giftCfg[2].needYb)},
      {3, 0, 0, "0"},  // used up
  };
  for (const Case& c : cases) {
    Push(SCFeiShengGiftInfoAndData{1, c.bought});
    EXPECT_EQ(w.GetUpperCells().size(), c.upper) << c.bought;
    EXPECT_EQ(w.GetLowerCells().size(), c.lower) << c.bought;
    EXPECT_EQ(Text(w, "needMoney"), c.price);
    if (c.upper > 0 && c.lower > 0) {
      const Node* up = w.GetUpperCells()[0]->GetView();
      const Node* down = w.GetLowerCells()[0]->GetView();
      ASSERT_TRUE(up && down);
      EXPECT_GT(up->getPositionY(), down->getPositionY()) << "the first two stand above";
    }
  }
  // Used up, the buy still asks the server (gold 0 opens no store: nothing is priced).
  const size_t sent = sink().Sent<CSFeiShengGiftBuyReq>().size();
  w.OnClickTransmitHandler();
  EXPECT_EQ(sink().Sent<CSFeiShengGiftBuyReq>().size(), sent + 1);
  EXPECT_TRUE(vip_->opened_tabs.empty());
}

TEST_F(GoldGiftPackTest, TheBloodPackRefusesLocallyAndReadsAPriceThatLoadsLate) {
  Push(SCBloodPackageActState{1, 0, 0});
  ASSERT_TRUE(Open(ViewName::BloodPackageView, *blood_->GetView(), "btn_recharge"));
  BloodPackageView& w = *blood_->GetView();
  EXPECT_EQ(Text(w, "lbl_cost"), "") << "no price before its table";
  LoadStoveTable();
  // Asks the open window to draw again now that the price can be read.
  ViewManager::Instance->FlushView(ViewName::BloodPackageView, 0, "all");
  RunFrames(2);
  const int64_t price = EquipStoveCfg->XueRenGiftCfg->needMoney;
  EXPECT_EQ(Text(w, "lbl_cost"), std::to_string(price));
  EXPECT_EQ(w.GetShownDigits(), std::to_string(price));
  auto* buy = dynamic_cast<Button*>(w.GetWidget("btn_recharge"));
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->isEnabled());

  // Drops earlier hints, so the single one below comes from the refused click.
  TakeHints();
  // One below the price is the highest gold that is refused, and the price itself is the lowest
  // that buys, so the two clicks pin the comparison at its edge.
  SetGold(price - 1);
  w.OnClickRechargeBtn();
  EXPECT_TRUE(sink().Sent<CSReqBuyBloodPackage>().empty());
  const auto hints = TakeHints();
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].second, Language::Instance->Text("Common", "NoEnoughGold"));
  SetGold(price);
  w.OnClickRechargeBtn();
  EXPECT_EQ(sink().Sent<CSReqBuyBloodPackage>().size(), 1u);
}

}  // namespace

// The change-name gift headless: the entry by open-server day and bought flag, the login dot
// until the window's first close, the window's cells, picture and bought state, and the buy
// through the real-money road with its age rule.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../god_rich/god_rich_host.h"
#include "config/server/change_name_gift_table.h"
#include "config/server/gift_pack_tables.h"
#include "game/change_name_gift/change_name_gift_ctrl.h"
#include "game/change_name_gift/change_name_gift_view.h"
#include "platform/scene/widgets.h"
#include "protocol/offer_state_msg.h"
#include "runtime/ui/base_render.h"
#include "runtime/view/view_manager.h"

namespace {

class ChangeNameGiftTest : public GodRichHost {
 protected:
  ChangeNameGiftTest() {
    RegisterGiftPackTables(registry());
    EXPECT_TRUE(registry().Require(ServerModule(server_path::kChangeNameGiftCfg)).is_loaded_mark());
    ctrl_ = std::make_unique<ChangeNameGiftCtrl>();
    hud().flushes.clear();
  }
  ~ChangeNameGiftTest() override {
    ctrl_.reset();
    ChangeNameGiftCfg.reset();
  }
  ChangeNameGiftData& gift() { return *ctrl_->data; }
  ChangeNameGiftView& window() { return *ctrl_->GetView(); }
  const ChangeNameGiftTable& cfg() { return *ChangeNameGiftCfg; }

  void PushBought(int32_t flag) {
    sink().Inject(SCChangeNameGiftInfo{flag});
    RunFrames(2);
  }
  bool Open() {
    ViewManager::Instance->Open(ViewName::ChangeNameGift);
    for (int i = 0; i < 30 && !window().GetWidget("btn_buy"); ++i) RunFrames(1);
    RunFrames(2);
    return window().IsOpen() && window().GetWidget("btn_buy");
  }
  void CloseWindow() {
    ViewManager::Instance->Close(ViewName::ChangeNameGift);
    RunFrames(2);
  }
  bool Shown(const char* name) {
    Node* n = window().GetWidget(name);
    return n && n->isVisible();
  }
  int Remind() { return RemindManager::Instance->GetRemind(RemindName::ChangeNameGift); }
  size_t Pays() const { return ChannelKit::Get().CallCount("call_agent_pay"); }

 private:
  std::unique_ptr<ChangeNameGiftCtrl> ctrl_;
};

TEST_F(ChangeNameGiftTest, TheEntryOpensOnItsDayUntilBought) {
  ASSERT_EQ(cfg().openDay, 3);
  struct Case {
    int day;
    int32_t flag;
    bool open;
  } cases[] = {
      {1, 0, false}, {2, 0, false}, {2, 1, false},  // before its day, bought or not
      {3, 0, true},  {9, 0, true},                  // from its day while not bought
      {3, 1, false}, {9, 2, false},                 // any flag above 0 is bought
  };
  for (const Case& c : cases) {
    SetOpenDays(c.day);
    PushBought(c.flag);
    EXPECT_EQ(gift().GetChangeNameGiftFlag(), c.flag);
    EXPECT_EQ(gift().GetIsOpen(), c.open) << "day " << c.day << " flag " << c.flag;
  }
  // Every state message re-lays the HUD's icons.
  EXPECT_EQ(HudFlushes("icon_pos"), static_cast<int>(std::size(cases)));
}

TEST_F(ChangeNameGiftTest, TheLoginDotCountsFromTheStartUntilTheFirstClose) {
  EXPECT_EQ(Remind(), 1) << "before any state message";
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::ChangeNameGiftGroup), 1);
  SetOpenDays(3);
  PushBought(0);
  EXPECT_EQ(Remind(), 1);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Remind(), 1) << "opening alone keeps it";
  CloseWindow();
  EXPECT_EQ(Remind(), 0);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::ChangeNameGiftGroup), 0);
  // A later state message or opening does not raise it again in this run.
  PushBought(0);
  ASSERT_TRUE(Open());
  EXPECT_EQ(Remind(), 0);
}

TEST_F(ChangeNameGiftTest, TheWindowShowsTheAwardsPictureAndBoughtState) {
  SetOpenDays(3);
  PushBought(0);
  ASSERT_TRUE(Open());
  ASSERT_EQ(cfg().awards.size(), 4u);
  ASSERT_EQ(window().GetCells().size(), 4u) << "one cell per award with a place";
  for (size_t i = 0; i < window().GetCells().size(); ++i) {
    const BaseCell& cell = *window().GetCells()[i];
    const Rect ph = window().ph_list.at("ph_item" + std::to_string(i + 1));
    EXPECT_EQ(cell.GetView()->getPosition(), ph.origin) << i;
  }
  auto* picture = dynamic_cast<ImageView*>(window().GetWidget("layout_gaiming_gift")->getChildByName("img_gift_picture"));
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->getPosition(), window().ph_list.at("ph_eff").origin);
  EXPECT_NE(picture->getTexturePath().find("login_big_item_5"), std::string::npos);
  EXPECT_TRUE(Shown("btn_buy"));
  EXPECT_FALSE(Shown("img_havebuy"));

  // The delivery arrives while the window is open: the entry closes, the window turns bought.
  PushBought(1);
  EXPECT_FALSE(gift().GetIsOpen());
  EXPECT_FALSE(Shown("btn_buy"));
  EXPECT_TRUE(Shown("img_havebuy"));

  // A release and a new load draw the same cells again, once.
  CloseWindow();
  window().Release();
  ASSERT_TRUE(Open());
  EXPECT_EQ(window().GetCells().size(), 4u);
  EXPECT_TRUE(Shown("img_havebuy"));
}

TEST_F(ChangeNameGiftTest, TheBuyPaysTheTablePriceUnderTheAgeRule) {
  SetOpenDays(3);
  PushBought(0);
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    std::optional<int> age;
    bool pays;
  } cases[] = {{"adult", 18, true}, {"minor", 17, false}, {"no age known", std::nullopt, false}};
  for (const Case& c : cases) {
    ChannelKit::Get().ClearCalls();
    ResetRealMoneyPurchases();
    sdk().use_addiction = true;
    sdk().server_user_age_flag = 1;
    sdk().user_age = c.age;
    ASSERT_TRUE(XUI::SimulateClick(window().GetWidget("btn_buy")));
    RunFrames(1);
    ASSERT_EQ(Pays(), c.pays ? 1u : 0u) << c.what;
    if (!c.pays) continue;
    const nlohmann::json info = nlohmann::json::parse(ChannelKit::Get().calls().back().arg1.value_or("{}"), nullptr, false);
    EXPECT_EQ(info["product"], static_cast<int>(ChargeRmbId::ChangeNameGift));
    EXPECT_EQ(info["amount"], cfg().zs) << "the table's price, already in units";
  }

  // The kit's paid answer changes nothing: only the server's next state does.
  sdk().user_age = 18;
  ChannelKit::Get().ClearCalls();
  ResetRealMoneyPurchases();
  ChannelKit::Get().SetPayAnswer(1);
  ASSERT_TRUE(XUI::SimulateClick(window().GetWidget("btn_buy")));
  PollKit();
  RunFrames(2);
  EXPECT_TRUE(IsPurchasePending(ChargeRmbId::ChangeNameGift));
  EXPECT_EQ(gift().GetChangeNameGiftFlag(), 0);
  EXPECT_TRUE(gift().GetIsOpen());
  EXPECT_TRUE(Shown("btn_buy"));
  // A second tap while the delivery is awaited pays nothing more.
  ASSERT_TRUE(XUI::SimulateClick(window().GetWidget("btn_buy")));
  RunFrames(1);
  EXPECT_EQ(Pays(), 1u);
  // The delivery settles the purchase and turns the window bought.
  PushBought(1);
  EXPECT_FALSE(IsPurchasePending(ChargeRmbId::ChangeNameGift));
  EXPECT_TRUE(Shown("img_havebuy"));
}

TEST_F(ChangeNameGiftTest, WithoutItsTableTheGiftStaysClosedAndOpensEmpty) {
  ChangeNameGiftCfg.reset();
  SetOpenDays(30);
  PushBought(0);
  EXPECT_FALSE(gift().GetIsOpen());
  EXPECT_TRUE(gift().GetAwardList().empty());
}

}  // namespace

// The gold-bought packs against the devserver: the magic-key pack's icon follows its state; a tap
// opens it, and with too little gold its buy asks for the recharge store and still sends, the
// answer putting the next row's price up. The blood pack refuses locally with too little gold,
// then with the gold raised sends its request, whose answer closes the window and the icon.
#include <gtest/gtest.h>

#include <string>

#include "config/server/achieve_tables.h"
#include "config/server/gold_gift_pack_tables.h"
#include "game/blood_package/blood_package_ctrl.h"
#include "game/blood_package/blood_package_view.h"
#include "game/common/view_def.h"
#include "game/fabao_gift/fa_bao_gift_view.h"
#include "game/fabao_gift/fabao_gift_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "runtime/view/view_manager.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

MainUiIcon* IconOf(const char* view) {
  MainuiView* v = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  if (!v || !v->GetIconbar()) return nullptr;
  for (MainUiIcon* i : v->GetIconbar()->top2_list())
    if (i->GetRow() && i->GetRow()->view_name == view && i->IsVisible()) return i;
  return nullptr;
}

class GoldGiftPackWorld : public WorldFixture {
 protected:
  static int64_t Gold() { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD); }
  static std::string GoldJson(int64_t gold) {
    return "{\"" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) + "\":" + std::to_string(gold) + "}";
  }
};

TEST_F(GoldGiftPackWorld, PacksBoughtFromTheirIcons) {
  ASSERT_TRUE(EnterWorld({.account = "goldpack1", .scenario = R"({"role_attrs": {"attrs": {")" +
                                                               std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) + R"(": 0}}})"}))
      << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_TRUE(PassBetterHelmet());
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::FaBaoGift) && ShownOnStage(IconOf(ViewName::FaBaoGift)->GetTextureNode()); }))
      << "the magic-key icon after its state";
  ASSERT_TRUE(MagicKeyGiftConfig);
  const auto& rows = MagicKeyGiftConfig->giftCfg;

  // The magic-key pack with no gold: the store is asked for and the request still goes out.
  Tap(IconOf(ViewName::FaBaoGift)->GetTextureNode());
  FaBaoGiftView& fabao = *FabaoGiftCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return fabao.IsOpen() && fabao.GetWidget("btn_buy") && ShownOnStage(fabao.GetWidget("btn_buy")); }));
  EXPECT_EQ(fabao.GetShownPrice(), std::to_string(rows[0].needYb));
  ASSERT_TRUE(Sync());
  Tap(fabao.GetWidget("btn_buy"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSFaBaoGiftBuyReq").size() == 1; }));
  // The recharge store is a window of its own, not registered in this program: asking for it
  // leaves its log line.
  ASSERT_TRUE(RunUntil([&] { return LogHas("ViewManager:Open view not registered: Vip"); })) << "too little gold asks for the store";
  ASSERT_TRUE(RunUntil([&] { return FabaoGiftCtrl::Instance->data->GetCurgrade() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return fabao.GetShownPrice() == std::to_string(rows[1].needYb); })) << "the next row on offer";
  ViewManager::Instance->Close(ViewName::FaBaoGift);
  ASSERT_TRUE(RunUntil([&] { return !fabao.IsOpen(); }));

  // The blood pack: refused here with too little gold, bought once the gold is raised.
  ASSERT_TRUE(RunUntil([] { return IconOf(ViewName::BloodPackageView) != nullptr; }));
  Tap(IconOf(ViewName::BloodPackageView)->GetTextureNode());
  BloodPackageView& blood = *BloodPackageCtrl::Instance->GetView();
  ASSERT_TRUE(RunUntil([&] { return blood.IsOpen() && blood.GetWidget("btn_recharge") && ShownOnStage(blood.GetWidget("btn_recharge")); }));
  ASSERT_TRUE(RunUntil([] { return EquipStoveCfg && EquipStoveCfg->XueRenGiftCfg; }));
  const int64_t price = EquipStoveCfg->XueRenGiftCfg->needMoney;
  ASSERT_TRUE(RunUntil([&] { return blood.GetShownDigits() == std::to_string(price); })) << "its price";
  ASSERT_TRUE(Sync());
  Tap(blood.GetWidget("btn_recharge"));
  ASSERT_TRUE(Sync());
  EXPECT_TRUE(Received("CSReqBuyBloodPackage").empty()) << "refused on the client";
  ASSERT_EQ(Control("/dev/attr?account=goldpack1&attrs=" + HttpClient::UrlEncode(GoldJson(price + 10))), "ok 1");
  ASSERT_TRUE(RunUntil([&] { return Gold() == price + 10; }));
  Tap(blood.GetWidget("btn_recharge"));
  ASSERT_TRUE(RunUntil([&] { return Received("CSReqBuyBloodPackage").size() == 1; }));
  ASSERT_TRUE(RunUntil([&] { return !blood.IsOpen() && IconOf(ViewName::BloodPackageView) == nullptr; }));
  EXPECT_FALSE(BloodPackageCtrl::Instance->data->GetIsOpen());
  ASSERT_TRUE(RunUntil([&] { return Gold() == 10; })) << "the devserver took the price";
}

}  // namespace

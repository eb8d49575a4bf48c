// The devserver's gift packs over the loopback: the month cards' two messages, the level packs'
// information and the three limited offers after the role's information; a month-card buy that
// sets the card and its expiry 30 days on and charges the scenario's gold, a level pack claim,
// and the offers' buys that raise their rows' counts (tabs 1 and 2 by position, the shop by
// index).
#include <gtest/gtest.h>

#include <string>

#include "protocol/gift_pack_msg.h"
#include "protocol/role_msg.h"
#include "runtime/models/obj_attr.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

// Runs one devserver and one logged-in peer through a chain of purchases and checks the state
// messages and the gold after them. SetUp returns once the limited shop's information is in, and
// the test then reads the other login messages without waiting, so it relies on their having
// arrived by then. The helpers look through all messages received so far and return the newest
// value, which lets a wait call them again and again. Gold runs through the whole test, from 1000
// to 700 to 650, so the order of the buys matters.
class DevserverGiftPack : public testing::Test {
 protected:
  // JSON keys are strings, so the gold attribute's number is converted and spliced between two raw
  // literals.
  DevserverGiftPack()
      : server_(test_paths::DevserverPath(), R"({"dev_accounts": true,
          "role_attrs": {"attrs": {")" + std::to_string(static_cast<int>(OBJ_ATTR::ACTOR_GOLD)) + R"(": 1000}},
          "month_card": {"prices": {"2": 300}},
          "god_packet": {"claimed": [1], "consume": {"2": 50}},
          "kfhd_special": {"shop": {"shop_time": 0}}})") {}
  void SetUp() override {
    ASSERT_TRUE(server_.ok()) << server_.startup_output();
    ASSERT_TRUE(peer_.Enter(server_.game_port(), "gift_pack_peer", "礼包"));
    ASSERT_TRUE(peer_.WaitFor([&] { return !peer_.Received<SCLimitBuyShopInfo>().empty(); }));
  }
  // Later messages overwrite earlier ones, so the newest value wins. -1 means the attribute was
  // never sent, which keeps it apart from a real 0.
  int64_t Attr(OBJ_ATTR key) {
    int64_t v = -1;
    for (const SCMainRoleAttr& m : peer_.Received<SCMainRoleAttr>())
      for (const RoleAttrValue& a : m.attrs)
        if (a.key == static_cast<int>(key)) v = a.value;
    return v;
  }
  // Without a message this gives a default T, so a caller can read plain fields without checking
  // for an empty list first.
  template <class T>
  T Last() {
    const auto all = peer_.Received<T>();
    return all.empty() ? T{} : all.back();
  }
  // Declared before peer_, so the peer is destroyed first, while the server still exists.
  DevServerProcess server_;
  DevServerPeer peer_;
};

TEST_F(DevserverGiftPack, StatesAfterTheRoleAndTheirRequests) {
  EXPECT_TRUE(Last<SCMonthCardState>().cardState.empty());
  EXPECT_EQ(Last<SCMonthCardGift>().cardGift.size(), 3u);
  EXPECT_EQ(Last<SCGodPacketInfo>().info, (std::vector<int32_t>{1, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_GT(Last<SCKFHDSpecialData>().activity_remain_time, 0);
  EXPECT_EQ(Last<SCSpecialDiscountMoneyData>().discount_money_list.size(), 3u);
  EXPECT_EQ(Last<SCLimitBuyShopInfo>().shop_time, 0) << "the scenario closed the shop";

  ASSERT_TRUE(peer_.Send(CSMonthCardOp{2, 1}));
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCMonthCardState>().cardState.count(2) != 0; }));
  // The expiry and the gold are waited for together because they may come in separate messages.
  // Card 2 costs 300, so 1000 becomes 700.
  ASSERT_TRUE(peer_.WaitFor([&] { return Attr(OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE) > 0 && Attr(OBJ_ATTR::ACTOR_GOLD) == 700; }));
  const int64_t expiry = Attr(OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE);
  ASSERT_TRUE(peer_.Send(CSMonthCardOp{2, 2}));
  // The 30 days (2592000 seconds) are added to the old expiry and not to the present time, so the
  // exact comparison holds however long the test takes.
  ASSERT_TRUE(peer_.WaitFor([&] { return Attr(OBJ_ATTR::ACTOR_VIP_EXPIRETIME2_VALUE) == expiry + 30 * 86400; }));
  ASSERT_TRUE(peer_.Send(CSMonthCardOp{2, 3}));
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCMonthCardGift>().cardGift[2].receiveType == 1; }));

  ASSERT_TRUE(peer_.Send(CSGetGodPacketReward{2}));
  // Packs are numbered from 1 and the list from 0, so pack 2 is at(1). Its price of 50 then leaves
  // 650, which also shows that operations 2 and 3 on the card took no gold.
  ASSERT_TRUE(peer_.WaitFor([&] { return Last<SCGodPacketInfo>().info.at(1) == 1; }));
  ASSERT_TRUE(peer_.WaitFor([&] { return Attr(OBJ_ATTR::ACTOR_GOLD) == 650; }));

  ASSERT_TRUE(peer_.Send(CSKFHDSpecialReq{2}));
  // The first message of this type came at login, so the answer to the buy is the second. The same
  // holds for the two offers below.
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCKFHDSpecialData>().size() == 2; }));
  EXPECT_EQ(Last<SCKFHDSpecialData>().limit_shop_list[1].count, 1);
  ASSERT_TRUE(peer_.Send(CSSpecialDiscountMoneyReq{3}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCSpecialDiscountMoneyData>().size() == 2; }));
  EXPECT_EQ(Last<SCSpecialDiscountMoneyData>().discount_money_list[2].count, 1);
  ASSERT_TRUE(peer_.Send(CSReqLimitBuyShop{5}));
  ASSERT_TRUE(peer_.WaitFor([&] { return peer_.Received<SCLimitBuyShopInfo>().size() == 2; }));
  EXPECT_EQ(Last<SCLimitBuyShopInfo>().info.at(5), 1);
}

}  // namespace

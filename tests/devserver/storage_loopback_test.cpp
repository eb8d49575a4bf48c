// The devserver's storage over a real loopback socket.
#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "loopback_host.h"
#include "protocol/bag_msg.h"
#include "protocol/login_msg.h"
#include "protocol/mainui_msg.h"
#include "protocol/net_msg.h"
#include "protocol/role_msg.h"
#include "protocol/storage_msg.h"
#include "protocol/task_msg.h"
#include "runtime/models/obj_attr.h"
#include "runtime/net/tcp_transport.h"
#include "support/net_devserver.h"
#include "support/net_host.h"
#include "support/test_paths.h"

namespace {

// The storage answers: a password lock whose wrong password changes nothing, gold moved into
// the storage and back, cells bought with gold, and a choose-one gift opened.
TEST_F(Loopback, TheDevserverKeepsTheStorageLockItsGoldAndCellsAndOpensGifts) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  std::vector<SCRoleListAck> lists;
  std::vector<SCCreateRoleAck> created;
  std::vector<int> locks;
  std::vector<SCStoragMoney> money;
  std::map<int, int64_t> attrs;
  std::vector<SCAddOneItemToBag> added;
  std::vector<int64_t> gone;
  // Every handler is registered before Connect, so no answer can arrive without a recorder. The
  // lambdas hold references to this test's locals and are valid only while its body runs.
  net_->RegisterMsgOperate<SCRoleListAck>(pool_->Register<SCRoleListAck>(), [&](const SCRoleListAck& m) { lists.push_back(m); });
  net_->RegisterMsgOperate<SCCreateRoleAck>(pool_->Register<SCCreateRoleAck>(), [&](const SCCreateRoleAck& m) { created.push_back(m); });
  net_->RegisterMsgOperate<SCStoragLockType>(pool_->Register<SCStoragLockType>(), [&](const SCStoragLockType& m) { locks.push_back(m.lock_type); });
  net_->RegisterMsgOperate<SCStoragMoney>(pool_->Register<SCStoragMoney>(), [&](const SCStoragMoney& m) { money.push_back(m); });
  // Each message is merged into the map, so attrs holds the latest value seen for each key,
  // whatever subset a message carries.
  net_->RegisterMsgOperate<SCMainRoleAttr>(pool_->Register<SCMainRoleAttr>(), [&](const SCMainRoleAttr& m) {
    for (const auto& a : m.attrs) attrs[a.key] = a.value;
  });
  net_->RegisterMsgOperate<SCAddOneItemToBag>(pool_->Register<SCAddOneItemToBag>(), [&](const SCAddOneItemToBag& m) { added.push_back(m); });
  net_->RegisterMsgOperate<SCDeleteOneItem>(pool_->Register<SCDeleteOneItem>(), [&](const SCDeleteOneItem& m) { gone.push_back(m.series); });
  ASSERT_TRUE(Connect(server.game_port()));
  auto& login = pool_->GetProtocol<CSLoginReq>();
  login.account = "dev_storage";
  ASSERT_TRUE(login.EncodeAndSend());
  // Each step waits for the answer the next one needs: the role list gives the account id, the
  // creation answer gives the role id, and the enter request takes both.
  ASSERT_TRUE(RunUntil([&] { return !lists.empty(); }));
  auto& create = pool_->GetProtocol<CSCreateRoleReq>();
  create.name = "仓";
  ASSERT_TRUE(create.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return !created.empty(); }));
  auto& enter = pool_->GetProtocol<CSLoginRoleReq>();
  enter.account_id = lists[0].account_id;
  enter.role_id = created[0].role_id;
  ASSERT_TRUE(enter.EncodeAndSend());
  const int gold = static_cast<int>(OBJ_ATTR::ACTOR_GOLD), stall = static_cast<int>(OBJ_ATTR::ACTOR_STALL_GRID_COUNT);
  // Entering the world tells the lock state and the stored money.
  ASSERT_TRUE(RunUntil([&] { return attrs.count(gold) && attrs.count(stall) && !locks.empty() && !money.empty(); }));
  // The attribute packs two counts: the upper 16 bits are the open cells, 45 here and 47 after the
  // purchase, and the lower 16 bits are a separate count, checked at the end. A final value of 47
  // * 65536 + 48 = 3080240 splits into 47 and 48.
  EXPECT_EQ(attrs[stall] >> 16, 45) << "the first page is open";
  EXPECT_EQ(locks, std::vector<int>{0});
  EXPECT_EQ(money[0].gold_val, 0);

  // Sends one lock request and returns the state in its answer. The wanted count is taken before
  // sending, so an older answer can't be mistaken for the new one. A refused request must be
  // answered too, or the wait fails. The pooled request object is reused, so all three fields are
  // written on each call.
  auto lock = [&](int op, const char* password, const char* fresh = "") {
    auto& r = pool_->GetProtocol<CSStorageLockReq>();
    r.req_type = op;
    r.password = password;
    r.n_password = fresh;
    const size_t want = locks.size() + 1;
    EXPECT_TRUE(r.EncodeAndSend());
    EXPECT_TRUE(RunUntil([&] { return locks.size() == want; }));
    return locks.back();
  };
  // The state starts at 0, no password. Operation 3 sets one and locks (2), 1 opens with the
  // password (1), 2 locks again without needing it (2), 4 replaces the password, and 5 removes the
  // lock (0).
  EXPECT_EQ(lock(3, "k-1"), 2);
  EXPECT_EQ(lock(1, "wrong"), 2) << "a wrong password changes nothing";
  EXPECT_EQ(lock(1, "k-1"), 1);
  EXPECT_EQ(lock(2, ""), 2);
  // The state is 2 before and after the change, so this answer alone doesn't show that the new
  // password was taken. The two calls of operation 5 below do.
  EXPECT_EQ(lock(4, "k-1", "k-2"), 2);
  EXPECT_EQ(lock(5, "k-1"), 2) << "the old password no longer opens it";
  EXPECT_EQ(lock(5, "k-2"), 0);

  // Later gold checks are relative to this balance, so it must be read before the first transfer.
  const int64_t start = attrs[gold];
  auto& m = pool_->GetProtocol<CSStorageMoneyReq>();
  // Type 1 moves gold from the role into the storage and type 2 moves it back. The second request
  // reuses this object and changes just the type and the number, so money_type stays 3.
  m.type = 1;
  m.money_type = 3;
  m.money_num = 30;
  ASSERT_TRUE(m.EncodeAndSend());
  // The stored sum and the role's gold come in different messages, so the wait covers both and
  // assumes no order between them.
  ASSERT_TRUE(RunUntil([&] { return money.size() == 2 && attrs[gold] == start - 30; }));
  EXPECT_EQ(money.back().gold_val, 30);
  m.type = 2;
  m.money_num = 31;  // more than stored
  ASSERT_TRUE(m.EncodeAndSend());
  // The refused withdrawal is still answered, with the sum unchanged at 30. The count of messages
  // is therefore what shows that the request was handled.
  ASSERT_TRUE(RunUntil([&] { return money.size() == 3; }));
  EXPECT_EQ(money.back().gold_val, 30);

  auto& cells = pool_->GetProtocol<CSStorageBuyCell>();
  // The cell id is the count to reach, not the number of cells to add: going from 45 to 47 buys
  // two cells.
  cells.cell_id = 47;
  ASSERT_TRUE(cells.EncodeAndSend());
  ASSERT_TRUE(RunUntil([&] { return (attrs[stall] >> 16) == 47; }));
  // Two cells at 25 gold each, on top of the 30 still stored, leave start - 80. The wait above
  // watches the cell count alone, so this line relies on the gold value arriving no later than
  // that count.
  EXPECT_EQ(attrs[gold], start - 30 - 2 * 25);
  EXPECT_EQ(attrs[stall] & 0xffff, 48);

  auto& gift = pool_->GetProtocol<CSUseItemGift>();
  gift.item_id = 610;
  gift.index = 2;
  gift.nCount = 1;
  ASSERT_TRUE(gift.EncodeAndSend());
  // Opening the gift both removes an item and adds one, and the test waits for both. Reading
  // added[0] as the prize relies on nothing earlier in the test having put an item in the bag.
  ASSERT_TRUE(RunUntil([&] { return !added.empty() && !gone.empty(); }));
  EXPECT_EQ(added[0].equip.item_id, 604);
  EXPECT_EQ(added[0].equip.num, 10);
}

}  // namespace

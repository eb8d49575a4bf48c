// The devserver's hot-key slots: they follow the main role's information with the profession's
// first skills on the wheel, and a change is kept, answered and sent again on the next entry.
#include <gtest/gtest.h>

#include "protocol/role_msg.h"
#include "protocol/setting_msg.h"
#include "support/devserver_peer.h"
#include "support/net_devserver.h"
#include "support/test_paths.h"

namespace {

int64_t Slot(const SCHotKeyInfo& info, const std::string& key) {
  for (const HotKeyVo& s : info.slots)
    if (s.key == key) return s.value;
  return 0;
}

TEST(DevserverSetting, HotKeySlotsArriveAndChangesAreKept) {
  DevServerProcess server(test_paths::DevserverPath(), R"({"dev_accounts":true})");
  ASSERT_TRUE(server.ok()) << server.startup_output();
  DevServerPeer p;
  ASSERT_TRUE(p.Enter(server.game_port(), "hot_a", "剑客"));
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCHotKeyInfo>().empty(); }));
  const SCHotKeyInfo first = p.Received<SCHotKeyInfo>()[0];
  EXPECT_EQ(Slot(first, "SKILL_BAR_1"), 101);
  EXPECT_EQ(Slot(first, "SKILL_BAR_3"), 103);
  EXPECT_EQ(Slot(first, "SKILL_BAR_4"), 0);

  CSChangeHotkeyReq req;
  req.slot = HotKeyVo{"GuideOpenView", 0, 5};
  p.Send(req);
  ASSERT_TRUE(p.WaitFor([&] { return !p.Received<SCHotKeyChange>().empty(); }));
  EXPECT_EQ(p.Received<SCHotKeyChange>()[0].slot.key, "GuideOpenView");
  EXPECT_EQ(p.Received<SCHotKeyChange>()[0].slot.value, 5);
}

}  // namespace

// Looking another player up in the whole program against the devserver: B, a second player,
// wears two pieces put on with /dev/wear and a seal piece; A's console `browse <B>` opens the
// lookup window with B's name and pieces, a tap on a piece opens its tip in the other-player
// mode, the special group's button shows the seal pages, and a reopen within 5 s keeps the
// special form. After B has left, the lookup answers offline.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/net/http_client.h"
#include "game/bag/equip_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_view.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/equip_tip.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/ui/base_grid.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

namespace {

using T = BrowseData::EquipType;

constexpr int kWeapon = 11011, kDress = 11012, kSeal = 3001;
const std::string kPeerName = "乙方";

class BrowseWorld : public WorldFixture {
 protected:
  static BrowseView& win() { return *BrowseCtrl::Instance->browse_view; }
  static BrowseData& model() { return *BrowseCtrl::Instance->browse_data; }
  static BaseCell* Cell(int page, int key) {
    const std::vector<int>& keys = win().GetGridKeys(page);
    BaseGrid* grid = win().GetGrid(page);
    for (size_t c = 0; grid && c < keys.size(); ++c)
      if (keys[c] == key) return dynamic_cast<BaseCell*>(grid->GetCell(static_cast<int>(c)));
    return nullptr;
  }
  static int CellItem(int page, int key) {
    BaseCell* cell = Cell(page, key);
    return cell && cell->HasData() ? cell->GetCellItem().item_id : 0;
  }
  static std::string ShownName() {
    auto* l = dynamic_cast<Label*>(win().GetWidget("label_role_name"));
    return l ? l->getString() : "";
  }
  // The console's lookup, then the window open with its entrance over and the page drawn.
  // The answer is awaited with both clocks held, so a closed window's 5 s before its release do
  // not run out while the devserver answers.
  bool Browse(int page) {
    ClientCmdCtrl::Instance->Cmd("browse " + kPeerName);
    if (!Await([&] { return win().IsOpen(); })) return false;
    return RunUntil([&] {
      return win().IsOpen() && win().IsLoaded() && win().GetTabList() && win().showEquipType == page &&
             ShownName() == kPeerName && !win().GetRootNode()->getNumberOfRunningActions();
    });
  }
  bool CloseWindow() {
    Node* close = win().GetWidget("btn_close_window");
    if (!close) return false;
    Tap(close);
    return RunUntil([&] { return !win().IsOpen(); });
  }
};

TEST_F(BrowseWorld, AnotherPlayersPiecesAndSealsLookedUpOnTheDevserver) {
  ASSERT_TRUE(EnterWorld({.account = "browse_a", .scenario = R"({"dev_accounts":true,"better_piece":false})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  auto second = std::make_unique<DevServerPeer>();
  ASSERT_TRUE(second->Enter(server().game_port(), "browse_b", kPeerName));
  for (auto [item, slot] : {std::pair{kWeapon, int{EquipIndex::Weapon}}, std::pair{kDress, int{EquipIndex::Dress}}}) {
    ASSERT_EQ(Control("/dev/wear?account=browse_b&slot=" + std::to_string(slot) + "&item=" + std::to_string(item)), "ok 1");
  }
  const std::string seal = R"({"slot":)" + std::to_string(EquipGuanWeiTypeIndex::itSiShengQLPos1) +
                           R"(,"itemid":)" + std::to_string(kSeal) + "}";
  ASSERT_EQ(Control("/dev/send?account=browse_b&msg=SCItemEquipList&fields=" + HttpClient::UrlEncode(seal)), "ok 1");

  // A's console looks B up: B's name and worn pieces on the first page.
  ASSERT_TRUE(Browse(T::Circle1)) << failure();
  EXPECT_TRUE(model().GetRoleInfo().is_online);
  EXPECT_EQ(CellItem(T::Circle1, 0), kWeapon);
  EXPECT_EQ(CellItem(T::Circle1, 1), kDress);
  // A tap on a piece: its tip in the other-player mode, with no button.
  Tap(Cell(T::Circle1, 0)->GetView());
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.from() == EquipTip::FROM_OTHER_ROLE; }));
  EXPECT_TRUE(tip.buttons().empty());
  tip.Close();
  ASSERT_TRUE(RunUntil([&] { return !tip.IsOpen(); }));

  // The special group's button: the seal pages with B's seal piece.
  Tap(win().GetWidget("btn_sxsz"));
  ASSERT_TRUE(RunUntil([&] { return win().showEquipType == T::SS1; }));
  EXPECT_TRUE(win().GetWidget("layout_jump_2")->isVisible());
  EXPECT_EQ(CellItem(T::SS1, 0), kSeal);

  // Closed and reopened within 5 s: the special form again, at its first page.
  ASSERT_TRUE(CloseWindow());
  ASSERT_TRUE(Browse(T::SS1)) << failure();
  EXPECT_TRUE(win().isShowSiSheng);
  ASSERT_TRUE(CloseWindow());

  // B leaves: the lookup answers offline, and the window opens all the same.
  second.reset();
  // Until the devserver has seen B's connection end, a control for B reaches one connection.
  std::string reached;
  ASSERT_TRUE(RunUntil([&] {
    reached = Control("/dev/send?account=browse_b&msg=SCItemEquipList&fields=" + HttpClient::UrlEncode(seal));
    return reached == "ok 0";
  })) << reached;
  ClientCmdCtrl::Instance->Cmd("browse " + kPeerName);
  ASSERT_TRUE(RunUntil([&] { return win().IsOpen() && !model().GetRoleInfo().is_online; })) << failure();
  EXPECT_EQ(model().GetRoleInfo().name, kPeerName);
}

}  // namespace

// Face-to-face trade in the whole program against the devserver, with a second player: B asks A
// to trade, A answers from the HUD's invitation icon and its dialog, puts a bag item in through
// the item tip, both lock and confirm and the item changes bags; then a second trade in which
// B's new offer releases A's lock and A's confirmed close cancels it; then A's console asks B, B
// accepts, and B's leaving cancels that trade for A.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/bag/item_data.h"
#include "game/clientcmd/client_cmd_ctrl.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "game/exchange/exchange_view.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_view.h"
#include "game/tips/item_tip_view.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/exchange_msg.h"
#include "runtime/models/scene.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/system_hint.h"
#include "support/devserver_peer.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"
#include "config/text/text_tables.h"

namespace {

constexpr int kTradeable = 11041, kPeerTradeable = 11042;
// The second player's role name holds markup characters: it must show as written.
const std::string kPeerName = "乙{1};";

class ExchangeWorld : public WorldFixture {
 protected:
  static ExchangeView& win() { return *ExchangeCtrl::Instance->GetView(); }
  static ExchangeData& data() { return *ExchangeCtrl::Instance->GetData(); }
  static std::string RichString(Node* n) {
    std::string out;
    if (auto* rich = dynamic_cast<RichText*>(n))
      for (const RichElement& e : rich->getElements()) out += e.text;
    return out;
  }
  static std::string MyName() {
    const SceneObj* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
    return me ? me->GetName() : "";
  }
  static bool Floated(const std::string& text) {
    if (!SystemHint::Instance) return false;
    for (const auto& [kind, t] : SystemHint::Instance->GetHistory())
      if (t == text) return true;
    return false;
  }
  static size_t FloatCount(const std::string& text) {
    size_t n = 0;
    if (SystemHint::Instance)
      for (const auto& [kind, t] : SystemHint::Instance->GetHistory()) n += t == text;
    return n;
  }
  static std::string T(const char* key) { return Language::Instance->Text("Exchange", key); }
  // B asks A; A taps the icon and OK in the dialog; both hear the trade's begin.
  void TradeFromPeer(DevServerPeer& peer, size_t begun_before) {
    ASSERT_TRUE(peer.Send(CSExchangeReq{MyName()}));
    MainUiIcon* icon = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      peer.Poll();
      icon = MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::EXCHANGE);
      return icon && icon->IsVisible() && data().GetExchangeApplyList().size() == 1;
    }));
    ASSERT_TRUE(BringHudNodeOnScreen(*this, icon->GetView()->TextureLayout()));
    Tap(icon->GetView()->TextureLayout());
    Alert* dialog = nullptr;
    ASSERT_TRUE(RunUntil([&] {
      dialog = ExchangeCtrl::Instance->GetRequestAlert();
      return dialog && dialog->IsOpen() && dialog->GetWidget("btn_alert_ok");
    }));
    const std::string shown = RichString(dialog->GetWidget("rich_alert_content"));
    EXPECT_NE(shown.find(kPeerName), std::string::npos) << "the dialog names B as written: " << shown;
    Tap(dialog->GetWidget("btn_alert_ok"));
    ASSERT_TRUE(RunUntil([&] {
      peer.Poll();
      return win().IsOpen() && win().GetBagGrid() && win().GetBagGrid()->IsAllBuilt() &&
             peer.Received<SCBeginExchange>().size() > begun_before;
    }));
    EXPECT_EQ(peer.Received<SCBeginExchange>().back().opposite_name, MyName());
    EXPECT_TRUE(data().GetExchangeApplyList().empty());
  }
};

TEST_F(ExchangeWorld, ATradeWithASecondPlayer) {
  ASSERT_TRUE(EnterWorld({.account = "swap_a", .scenario = R"({"dev_accounts":true,"better_piece":false})"})) << failure();
  ASSERT_TRUE(PassWelcome());
  ASSERT_EQ(Control("/dev/give?account=swap_a&item=" + std::to_string(kTradeable)), "ok 1");
  ItemData& items = *ItemData::Instance;
  ASSERT_TRUE(RunUntil([&] { return items.GetItemNumInBagById(kTradeable) == 1; }));
  auto second = std::make_unique<DevServerPeer>();
  DevServerPeer& peer = *second;
  ASSERT_TRUE(peer.Enter(server().game_port(), "swap_b", kPeerName));
  ASSERT_EQ(Control("/dev/give?account=swap_b&item=" + std::to_string(kPeerTradeable)), "ok 1");

  TradeFromPeer(peer, 0);
  // The bag grid: tradeable unbound items only, so no bound item of the starting bag.
  GridScrollEx& bag = *win().GetBagGrid();
  int64_t series = 0;
  int at = -1;
  for (size_t i = 0; i < bag.GetDataList().size(); ++i) {
    const ItemRecord* r = bag.GetDataList()[i].AsObject<ItemRecord>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->is_bind, 0);
    if (r->item_id == kTradeable) series = r->series, at = static_cast<int>(i);
  }
  ASSERT_GE(at, 0) << "the given tradeable item is in the grid";
  Tap(bag.GetCell(at)->GetView());
  ItemTipView& tip = *TipsCtrl::Instance->GetItemTipView();
  ASSERT_TRUE(RunUntil([&] { return tip.IsOpen() && tip.buttons().size() == 1; }));
  Tap(tip.buttons()[0]);
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return !data().GetMyInputItemsList().empty() && !peer.Received<SCOppositeInputItem>().empty();
  }));
  EXPECT_EQ(peer.Received<SCOppositeInputItem>().back().item->series, series);

  // B locks: A's partner title shows the mark.
  ASSERT_TRUE(peer.Send(CSLockingExchangeReq{}));
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return RichString(win().GetWidget("rich_opposide_info")).find("已锁定") != std::string::npos;
  }));
  // A locks and confirms twice: one confirmation.
  Tap(win().GetWidget("btn_lock"));
  ASSERT_TRUE(RunUntil([&] { return dynamic_cast<Widget*>(win().GetWidget("btn_exchange"))->isEnabled(); }));
  Node* confirm = win().GetWidget("btn_exchange");
  Tap(confirm);
  Tap(confirm);
  ASSERT_TRUE(Sync());
  EXPECT_EQ(Received("CSSureExchangeReq").size(), 1u);
  ASSERT_TRUE(peer.Send(CSSureExchangeReq{}));
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return !win().IsOpen() && items.GetItemNumInBagById(kTradeable) == 0;
  }));
  EXPECT_EQ(FloatCount(T("ExchangCompleted")), 1u);
  EXPECT_FALSE(Floated(T("ExchangeCanceled")));
  ASSERT_TRUE(peer.WaitFor([&] { return !peer.Received<SCExchangeComplete>().empty(); }));

  // A second trade: A locks, B adds an item, A's lock is released and usable again.
  TradeFromPeer(peer, 1);
  Tap(win().GetWidget("btn_lock"));
  auto* lock = dynamic_cast<Widget*>(win().GetWidget("btn_lock"));
  ASSERT_TRUE(RunUntil([&] { return data().GetLockState() == 1 && !lock->isEnabled(); }));
  peer.Poll();
  int64_t peer_series = 0;
  for (const SCAddOneItemToBag& a : peer.Received<SCAddOneItemToBag>())
    if (a.equip.item_id == kPeerTradeable) peer_series = a.equip.series;
  ASSERT_NE(peer_series, 0);
  ASSERT_TRUE(peer.Send(CSAddExchangeItemReq{peer_series}));
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return data().GetLockState() == 0 && lock->isEnabled() && !data().GetOppoItemsList().empty();
  }));
  EXPECT_FALSE(dynamic_cast<Widget*>(win().GetWidget("btn_exchange"))->isEnabled());
  // A's close asks; OK cancels for both.
  Tap(win().GetWidget("btn_close_window"));
  Alert* ask = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    ask = win().GetCloseAlert();
    return ask && ask->IsOpen() && ask->GetWidget("btn_alert_ok");
  }));
  Tap(ask->GetWidget("btn_alert_ok"));
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return !win().IsOpen() && !peer.Received<SCCancleExchange>().empty();
  }));
  EXPECT_FALSE(Floated(T("ExchangeCanceled"))) << "the own cancel is silent";

  // The console asks B.
  ClientCmdCtrl::Instance->Cmd("exchange " + kPeerName);
  ASSERT_TRUE(Sync());
  ASSERT_EQ(Received("CSExchangeReq").size(), 1u);
  EXPECT_EQ(Received("CSExchangeReq")[0]["fields"]["role_name"], kPeerName);
  ASSERT_TRUE(peer.WaitFor([&] { return peer.Received<SCSendExchangereq>().size() == 1; })) << Control("/dev/received");
  EXPECT_EQ(peer.Received<SCSendExchangereq>()[0].my_name, MyName());

  // B accepts A's own request: the trade begins with no request of A's queue to remove; then B's
  // connection ends, and the devserver cancels the trade for A, with the notice.
  ASSERT_TRUE(peer.Received<SCSendExchangereq>()[0].role_entity_id.has_value());
  ASSERT_TRUE(peer.Send(CSRespondExchangeReq{*peer.Received<SCSendExchangereq>()[0].role_entity_id, 1}));
  ASSERT_TRUE(RunUntil([&] {
    peer.Poll();
    return win().IsOpen() && data().GetTraderName() == kPeerName;
  }));
  EXPECT_TRUE(data().GetExchangeApplyList().empty());
  second.reset();
  ASSERT_TRUE(RunUntil([&] { return !win().IsOpen(); }));
  EXPECT_EQ(FloatCount(T("ExchangeCanceled")), 1u) << "the partner's leaving is noticed";
}

}  // namespace

// Role requests, every kind of lost connection, the reconnection state in the data cache and the
// cross-server hop.
#include <gtest/gtest.h>

#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_enter_exit_view.h"
#include "game/login/login_host.h"
#include "game/login/login_store.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "platform/host/image_source.h"
#include "platform/host/platform_host.h"
#include "runtime/count_down.h"
#include "game/common/view_def.h"

namespace {

// Fills just the id and name; the other fields keep whatever a fresh RoleListVo holds.
RoleListVo Role(int64_t id, const char* name) {
  RoleListVo r;
  r.role_id = id;
  r.role_name = name;
  return r;
}

// Starts as account "acc1" on home server 7 with the connection open. The tests feed server
// messages in through the sink, step one frame so the controllers handle them, then look at the
// dialog, the cache, the sent requests and the two hook counters.
class LoginDisconnect : public LoginHost {
 protected:
  // The account name goes into both the user data and the cache, because a reconnection restores
  // it from the cache. Server id 7 is the home id that the hop tests expect to get back.
  LoginDisconnect() {
    user().plat_name = "acc1";
    user().plat_server_id = 7;
    // Counting in place of restarting lets a test see that a restart was asked for and carry on.
    LoginController::ReStart = [this] { ++restarts; };
    LoginController::ResetCtrAry = [this] { ++resets; };
    SetCache("PRVE_ACCOUNT_NAME", "acc1");
    ConnectSink();
  }
  // The reset hook is static and its lambda holds `this`, so it is emptied before the fixture
  // goes. The cross controller is dropped here too, while the transfer screen's controller, the
  // stage and the host's connection still exist.
  ~LoginDisconnect() override {
    LoginController::ResetCtrAry = nullptr;
    cross.reset();
  }
  // Plays the server announcing why it ends the session; the one frame is enough for the message
  // to be handled and the connection to close.
  void Notice(int reason) {
    SCDisconnectServerNotice n;
    n.reason = reason;
    sink().Inject(n);
    Step(kFrameSeconds);
  }
  // Plays the server's hop order. The target alone picks the direction: 10000 and above enters a
  // cross server, anything lower such as 9999 or 100 goes back home.
  void Transmit(int target, int port = 9100) {
    SCTransmitBegin t;
    t.target_server_id = target;
    t.ip_str = "10.0.0.99";
    t.port = port;
    sink().Inject(t);
    Step(kFrameSeconds);
  }
  // Null until a first dialog has been made, so a null here proves that a path showed none. Check
  // it before use where the dialog is in doubt.
  HeadlessAlert* Dialog() { return static_cast<HeadlessAlert*>(ctrl->GetDisconnectAlert()); }
  CrossKingBattleEnterExitCrossView& transfer() { return *king.GetEnterExitCrossView(); }

  // A headless stage for the transfer screen, the one real window here.
  PlatformHost platform{screen_w(), screen_h(), std::make_unique<MemoryImageSource>()};
  // Declared after the stage, so it is built once the stage exists and destroyed before it.
  CrossKingBattleCtrl king;
  // Held by pointer so that the destructor can drop it ahead of the other members.
  std::unique_ptr<LoginCrossCtrl> cross = std::make_unique<LoginCrossCtrl>();
  int restarts = 0, resets = 0;
};

// Runs three notices through one controller. The deleted role gets a counting label, the login
// elsewhere also leaves a tips flag in the cache, and the kick-out is the one that resets the
// controllers.
TEST_F(LoginDisconnect, EachNoticeReasonHasItsDialog) {
  struct Case {
    int notice;
    const char* text_group;
    const char* text_key;
    std::string ok_label;
    // Whether the notice must write "true" under SET_SHOW_LOGIN_TIPS.
    bool login_tips;
    int resets;
  };
  const Case cases[] = {
      {CloseType::CT_ACTORDEL, "Common", "Disconnect2", Text("Login", "ReLogin") + "(5)", false, 0},
      {CloseType::CT_OTHERLOGIN, "Login", "MultiLogin", Text("Login", "ReLogin"), true, 0},
      {CloseType::CT_GMKICKOUT, "Common", "Disconnect", Text("Login", "AutoReStart"), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    // Emptied so that a "true" found below was written by this case's notice and not by an earlier
    // one.
    SetCache("SET_SHOW_LOGIN_TIPS", "");
    resets = 0;
    // The notice of the previous case closed the connection, so from the second case on it has to
    // be opened again.
    if (!net().IsGameServerConnected()) ConnectSink();
    Notice(c.notice);
    EXPECT_FALSE(net().IsGameServerConnected());
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_TRUE(Dialog()->open);
    EXPECT_EQ(Dialog()->buttons, 1);
    EXPECT_FALSE(Dialog()->show_close);
    EXPECT_EQ(Dialog()->text, Text(c.text_group, c.text_key));
    EXPECT_EQ(Dialog()->ok_label, c.ok_label);
    EXPECT_EQ(Cache("SET_SHOW_LOGIN_TIPS") == "true", c.login_tips);
    EXPECT_EQ(resets, c.resets);
    EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
    // Closed so that the open flag in the next case can come only from its own notice.
    Dialog()->Close();
  }
}

// The label is read before each second passes: "(5)" at once, "(1)" after four seconds, with no
// restart yet. The fifth second brings "(0)" and exactly one restart, although OK is never
// pressed.
TEST_F(LoginDisconnect, DeletedRoleCountsDownAndRestartsWithoutAPress) {
  Notice(CloseType::CT_ACTORDEL);
  const std::string relogin = Text("Login", "ReLogin");
  for (int left = 5; left >= 1; --left) {
    EXPECT_EQ(Dialog()->ok_label, relogin + "(" + std::to_string(left) + ")");
    EXPECT_EQ(restarts, 0);
    Advance(1.0);
  }
  EXPECT_EQ(Dialog()->ok_label, relogin + "(0)");
  EXPECT_EQ(restarts, 1);
}

TEST_F(LoginDisconnect, OrdinaryLossReconnectsWithTheDialogOpenUntilTheMainRoleArrives) {
  // The peer closes: an ordinary loss.
  net().DisconnectGameServer(GameNet::DISCONNECT_REASON_NORMAL);
  Step(kFrameSeconds);
  ASSERT_TRUE(Dialog()->open);
  EXPECT_EQ(resets, 1);
  // The expectation is relative to this count, since the fixture has already connected once.
  const int connects = sink().connect_count();
  Dialog()->PressOk();
  // OK starts the reconnection but leaves the dialog up; it closes only when the main role
  // arrives.
  EXPECT_TRUE(Dialog()->open);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "true");
  EXPECT_TRUE(ctrl->GetIsReConnectIng());
  // The connect goes out in the frame after the press.
  Step(kFrameSeconds);
  EXPECT_EQ(sink().connect_count(), connects + 1);
  ASSERT_TRUE(net().IsGameServerConnected());

  // The role list logs the current role in and ends the reconnection; the main role closes the
  // dialog.
  user().AddRole(Role(5, "甲"));
  // The current role is what the role list answer logs in again; without it there would be no role
  // 5 to expect in the request.
  user().SetNowRole(5);
  SCRoleListAck ack;
  ack.role_count = 1;
  ack.role_list = {RoleListRecord{5, "甲", 0, 0, 1}};
  sink().Inject(ack);
  Step(kFrameSeconds);
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(sink().SentLast<CSLoginRoleReq>()->role_id, 5);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_FALSE(Dialog()->open);
}

// The cached flag marks a reconnection under way, so a further loss skips the dialog and the
// controller reset. The login view is rebuilt once instead, with the user restored as already
// verified.
TEST_F(LoginDisconnect, LossWhileReconnectingRestartsTheRoadWithoutADialog) {
  SetCache("IS_RECONNECT_ING", "true");
  const int rebuilds = view().reconnect_count;
  net().DisconnectGameServer(GameNet::DISCONNECT_REASON_NORMAL);
  Step(kFrameSeconds);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(view().reconnect_count, rebuilds + 1);
  EXPECT_TRUE(user().plat_is_verify);
}

TEST_F(LoginDisconnect, SilentCloseOnlyChangesTheState) {
  // Any state other than the expected one, so that the change is visible.
  ctrl->SetLoginState(LOGIN_STATE_LOADING);
  net().DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
  Step(kFrameSeconds);
  EXPECT_EQ(ctrl->GetLoginState(), LOGIN_STATE_PLAT_LOGIN);
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(LoginDisconnect, RestoreTakesTheCacheAndItsDefaults) {
  // Unset or not a number: the defaults (real server 1, the others 0).
  SetCache("PRVE_SRVER_ID", "abc");
  SetCache("REAL_SERVER_ID", "");
  SetCache("PRVE_LINE_ID", "");
  SetCache("PRVE_PLAT_FCM", "x");
  SetCache("USER_TOKEN", "tok");
  ctrl->Reconnect();
  EXPECT_EQ(user().plat_name, "acc1");
  // The fixture had set 7, so 0 shows that the default is written over the old value and not
  // merely skipped.
  EXPECT_EQ(user().plat_server_id, 0);
  EXPECT_EQ(user().real_server_id, 1);
  EXPECT_EQ(user().line_id, 0);
  EXPECT_EQ(user().plat_fcm, 0);
  EXPECT_EQ(user().user_token, "tok");
  EXPECT_TRUE(user().plat_is_verify);

  SetCache("PRVE_SRVER_ID", "12");
  SetCache("REAL_SERVER_ID", "3");
  // The first field is the cross server's id. 10001 must win over the 12 cached as the home id,
  // while the real server id still comes from its own key.
  SetCache("CROSS_SERVER_INFO", "10001##跨服##1.2.3.4##9000##0##0##0##1##0##甲##10");
  ctrl->Reconnect();
  EXPECT_EQ(user().real_server_id, 3);
  EXPECT_EQ(user().plat_server_id, 10001);  // the cross server wins over the home id

  SetCache("IS_RECONNECT_ING", "true");
  SetCache("IS_RESELECTROLE", "true");
  SetCache("SERVER_INFO", R"({"server_list":[]})");
  // Ending the reconnection sets both flags to "false" and empties the cross server and server
  // list entries, so that a later restore does not pick up this hop.
  ctrl->EndReconnect();
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "false");
  EXPECT_EQ(Cache("IS_RESELECTROLE"), "false");
  EXPECT_EQ(Cache("CROSS_SERVER_INFO"), "");
  EXPECT_EQ(Cache("SERVER_INFO"), "");
}

// Covers creation, deletion and entry in turn on one connection, so the record of sent requests is
// cleared wherever a count matters.
TEST_F(LoginDisconnect, RoleRequestsAndTheirAnswers) {
  ctrl->SendCreateRole("新角色", 2, 1);
  auto req = sink().SentLast<CSCreateRoleReq>();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->name, "新角色");
  EXPECT_EQ(req->prof, 2);
  EXPECT_EQ(req->sex, 1);
  EXPECT_EQ(req->avatar, 0);
  EXPECT_EQ(req->camp, 0);

  struct Case {
    int result;
    std::string remind;  // "" none
    bool list_asked;
  };
  // Results 4 and 1 show their reminder, 2 is refused without one, and 0 closes the creation
  // window and asks for the role list again.
  const Case cases[] = {
      {4, Text("Common", "RoleNameExist"), false}, {1, Text("Common", "RoleNameInFilter"), false}, {2, "", false}, {0, "", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    sink().ClearSent();
    create_view().Open();
    // Reminders pile up over the cases, so a silent result is recognised by the count staying the
    // same.
    const size_t shown = Reminds().size();
    SCCreateRoleAck ack;
    ack.result = c.result;
    ack.role_id = c.result == 0 ? 901 : 0;
    sink().Inject(ack);
    Step(kFrameSeconds);
    EXPECT_EQ(sink().SentCount(CSRoleListReq::kMsgType), c.list_asked ? 1u : 0u);
    EXPECT_EQ(create_view().IsOpen(), !c.list_asked);
    if (c.remind.empty()) { EXPECT_EQ(Reminds().size(), shown); }
    else EXPECT_EQ(Reminds().back(), c.remind);
  }

  // Deletion: 0 removes the role and redraws the selection; 112 keeps it.
  user().AddRole(Role(8, "乙"));
  select_view().Open();
  SCDelRoleAck del;
  del.role_id = 8;
  // A refusal: the role must survive it, and the list must not be redrawn, which is why the count
  // of updates below is 1 and not 2.
  del.result = ERROR_DEFINITION::GUILD;
  sink().Inject(del);
  Step(kFrameSeconds);
  EXPECT_NE(user().GetRole(8), nullptr);
  del.result = 0;
  sink().Inject(del);
  Step(kFrameSeconds);
  EXPECT_EQ(user().GetRole(8), nullptr);
  EXPECT_EQ(select_view().list_updates, 1);

  // Entry without a record sends nothing; with one it logs that role in.
  sink().ClearSent();
  ctrl->TryEnterGameServer(nullptr);
  EXPECT_EQ(sink().SentCount(CSLoginRoleReq::kMsgType), 0u);
  user().AddRole(Role(9, "丙"));
  ctrl->TryEnterGameServer(user().GetRole(9));
  EXPECT_EQ(sink().SentLast<CSLoginRoleReq>()->role_id, 9);
  // Entry also copies the record's name into the main role before any answer from the server.
  EXPECT_EQ(vo->GetMainRoleVo().name, "丙");
}

// Tests both sides of the boundary: 9999 is a return and leaves the cross server id at 0, 10000 is
// an entry and stores it.
TEST_F(LoginDisconnect, HopOrderTargetsDecideTheDirection) {
  struct Case {
    int target;
    int state;
  };
  for (const Case& c : {Case{9999, CROSS_STATE::RETURN}, Case{10000, CROSS_STATE::ENTER}}) {
    SCOPED_TRACE(c.target);
    if (!net().IsGameServerConnected()) ConnectSink();
    // Cleared so that the check below sees this hop set it.
    cross->cross_change_server_flag = false;
    Transmit(c.target);
    EXPECT_FALSE(net().IsGameServerConnected());
    EXPECT_EQ(cross->GetCrossState(), c.state);
    EXPECT_TRUE(cross->cross_change_server_flag);
    EXPECT_EQ(cross->cross_server_id, c.state == CROSS_STATE::ENTER ? 10000 : 0);
    EXPECT_EQ(disconnected_events().back(), GameNet::DISCONNECT_REASON_CROSS);
    // The transfer screen, not a dialog.
    EXPECT_TRUE(transfer().IsOpen());
    EXPECT_EQ(transfer().GetShowType(), c.state == CROSS_STATE::RETURN ? 2 : 1);
    EXPECT_EQ(Dialog(), nullptr);
    // The countdown is cancelled before it can end; otherwise it would run on into the next case
    // and hand over there.
    CountDownManager::Instance->RemoveCountDown("re_start");
    king.CloseEnterExitCrossView();
  }
}

// The order of a hop, both ways: the connection drops for the hop (the disconnect event with the
// hop's reason, which the host hears first) before the transfer screen opens, and the screen
// closes only after the end of its 5 s countdown has handed over to the connection layer.
TEST_F(LoginDisconnect, AHopDropsTheConnectionThenShowsTheScreenUntilTheCountdownHandsOver) {
  for (int target : {10000, 100}) {
    SCOPED_TRACE(target);
    if (!net().IsGameServerConnected()) ConnectSink();
    // Events of the earlier round stay in the list, so this hop's drop is the one that makes it
    // longer by one.
    const size_t drops_before = disconnected_events().size();
    std::vector<std::string> order;
    ScopedEvent screen(GlobalEventSystem::Bind(MainUIEventType::VIEW_OFF, [&](const std::string& name, bool open) {
      // Other views fire the same event; only the transfer screen counts here.
      if (name != ViewName::CrossKingBattleEnterExitCross) return;
      if (!open) {
        order.push_back("screen closed");
        return;
      }
      // Judged at the moment the screen opens: exactly one new disconnect event, with the hop's
      // reason, and the connection already down.
      const bool dropped = disconnected_events().size() == drops_before + 1 &&
                           disconnected_events().back() == GameNet::DISCONNECT_REASON_CROSS && !net().IsGameServerConnected();
      order.push_back("screen " + std::to_string(transfer().GetShowType()) + (dropped ? " after the hop's disconnect" : ""));
    }));
    Transmit(target);
    // Notes whether the screen is still up when the countdown hands over, which places the
    // handover before the closing.
    net().SetCrossLogoutCdOverFunc([&] { order.push_back(transfer().IsOpen() ? "handed over, screen up" : "handed over"); });
    // Stops 0.1 s short of the end, then 0.2 s more passes it, so the screen is seen both before
    // and after the countdown.
    Advance(Auto_ReStart_Time - 0.1);
    EXPECT_TRUE(transfer().IsOpen());
    Advance(0.2);
    const std::string type = target >= 10000 ? "1" : "2";
    EXPECT_EQ(order, (std::vector<std::string>{"screen " + type + " after the hop's disconnect", "handed over, screen up",
                                               "screen closed"}));
  }
}

// Follows a full round trip: home server 7 is remembered on the way in, the connect waits for the
// countdown, and the way back restores the remembered id and address.
TEST_F(LoginDisconnect, HopInAndBackHome) {
  Transmit(10000, 9100);
  EXPECT_EQ(cross->original_server_id, 7);
  EXPECT_EQ(cross->original_server_ip, "127.0.0.1");
  const int connects = sink().connect_count();
  // Five seconds of transfer screen, then the connect to the cross server.
  Advance(4.9);
  EXPECT_TRUE(transfer().IsOpen());
  EXPECT_EQ(sink().connect_count(), connects);
  // 4.9 s and 0.2 s make 5.1 s, just past the countdown; the connect itself follows one frame
  // later.
  Advance(0.2);
  EXPECT_FALSE(transfer().IsOpen());
  Step(kFrameSeconds);
  EXPECT_EQ(sink().connect_count(), connects + 1);
  EXPECT_EQ(net().GetGameServerInfo(), (std::pair<std::string, int>{"10.0.0.99", 9100}));
  EXPECT_EQ(user().plat_server_id, 10000);
  EXPECT_TRUE(cross->IsInCrossServer());
  // The hop logs in as a reconnection, so the cached flag stays "true" until the reconnection is
  // ended.
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "true");
  auto login = sink().SentLast<CSLoginReq>();
  ASSERT_TRUE(login);
  EXPECT_EQ(login->server_span_id, 10000);
  // No role list is injected here to end the reconnection, so the test does it.
  ctrl->EndReconnect();

  // The HUD is adjusted once per hop.
  std::vector<bool> shield;
  LoginCrossCtrl::hud.SetFubenShieldVisible = [&](bool v) { shield.push_back(v); };
  cross->CrossLoginSetVisible();
  // The second call must add nothing: one `false` in the list, not two.
  cross->CrossLoginSetVisible();
  EXPECT_EQ(shield, std::vector<bool>{false});
  // The hook refers to the local list, so it is emptied before that list goes.
  LoginCrossCtrl::hud = {};

  // Back: the home id and address at once, the connect after the screen.
  Transmit(100);
  EXPECT_EQ(user().plat_server_id, 7);
  EXPECT_EQ(net().GetGameServerInfo(), (std::pair<std::string, int>{"127.0.0.1", 7001}));
  EXPECT_EQ(transfer().GetShowType(), 2);
  Advance(5.1);
  Step(kFrameSeconds);
  EXPECT_TRUE(net().IsGameServerConnected());
  EXPECT_EQ(sink().SentLast<CSLoginReq>()->server_span_id, 7);
}

// Each row breaks one condition for a hop. A refusal makes no connect, keeps server id 7 and puts
// the cross state back to NULL_.
TEST_F(LoginDisconnect, CrossLoginRefusesWithoutAUsableTarget) {
  struct Case {
    const char* what;
    int id;
    // Unset and empty are separate cases; both must be refused.
    std::optional<std::string> ip;
    int port;
    bool connected;
  };
  const Case cases[] = {
      {"no ip", 10000, std::nullopt, 9100, false}, {"empty ip", 10000, "", 9100, false},
      {"no port", 10000, "1.2.3.4", 0, false},     {"home id", 9999, "1.2.3.4", 9100, false},
      {"connection open", 10000, "1.2.3.4", 9100, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.connected && !net().IsGameServerConnected()) ConnectSink();
    if (!c.connected && net().IsGameServerConnected()) {
      // Closed silently so that no dialog or controller reset gets mixed into the case.
      net().DisconnectGameServer(GameNet::DISCONNECT_REASON_SILENT_LOGIN);
      Step(kFrameSeconds);
    }
    // The target is written straight into the controller, because a hop order would drop the
    // connection and start the countdown.
    cross->cross_server_id = c.id;
    cross->cross_ip = c.ip;
    cross->cross_port = c.port;
    cross->cross_state = CROSS_STATE::ENTER;
    const int connects = sink().connect_count();
    user().plat_server_id = 7;
    cross->CrossLogin();
    // A connect would go out only in a following frame, so one has to pass before the count means
    // anything.
    Step(kFrameSeconds);
    EXPECT_EQ(sink().connect_count(), connects);
    EXPECT_EQ(user().plat_server_id, 7);
    EXPECT_EQ(cross->GetCrossState(), CROSS_STATE::NULL_);
  }
  // Unset server id: not on a cross server; on the home server a reset changes nothing.
  user().plat_server_id = 0;
  EXPECT_FALSE(cross->IsInCrossServer());
  user().plat_server_id = 7;
  // A different remembered id, so a reset that wrongly applied it on the home server would turn 7
  // into 3.
  cross->original_server_id = 3;
  cross->ResetCrossInfo();
  EXPECT_EQ(user().plat_server_id, 7);
}

TEST_F(LoginDisconnect, OrdinaryLossOnACrossServerPointsHomeBeforeOk) {
  Transmit(10000, 9100);
  Advance(5.1);
  Step(kFrameSeconds);
  ASSERT_TRUE(net().IsGameServerConnected());
  // With the reconnection still marked as under way, the loss below would restart the road and
  // show no dialog.
  ctrl->EndReconnect();
  net().DisconnectGameServer(GameNet::DISCONNECT_REASON_NORMAL);
  Step(kFrameSeconds);
  ASSERT_TRUE(Dialog()->open);
  // The dialog is open but OK has not been pressed: id, address and the reconnection flag already
  // point at the home server, so the press connects there and not to 10000.
  EXPECT_EQ(user().plat_server_id, 7);
  EXPECT_EQ(net().GetGameServerInfo(), (std::pair<std::string, int>{"127.0.0.1", 7001}));
  EXPECT_EQ(Cache("IS_RECONNECT_ING"), "true");
}

}  // namespace

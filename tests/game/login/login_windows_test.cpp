// The login road's windows: the account screen and the login window open through the
// controller on a headless stage, show its state, and their widgets drive the logic.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/login/login_store.h"
#include "game/login/login_window_host.h"
#include "game/perload/perload_ctrl.h"
#include "platform/render/software_renderer.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "support/net_temp_dir.h"

namespace {

class LoginWindows : public LoginWindowHost {
 protected:
  LoginWindows() {
    SdkManager::Instance->show_user_agreement = true;
    ServerInfo info;
    info.server_time = 1700000000;
    info.last_server = 12;
    for (int id = 1; id <= 12; ++id) {
      ServerRecord r;
      r.id = r.key_id = id;
      r.name = std::to_string(id) + "服";
      r.ip = "127.0.0.1";
      r.port = 7001;
      info.server_list.push_back(r);
    }
    GLOBAL_CONFIG.server_info = info;
  }

  Node* Account(const char* name) { return account_view().GetWidget(name); }
  Node* Login(const char* name) { return login_view().GetWidget(name); }

  // Start of the road, the agreement ticked, a development account signed in.
  void SignIn(const std::string& account = "dev1") {
    ctrl->StartLogin();
    RunFrames(2);
    TapNode(Account("img_hook_bg"));
    static_cast<EditBox*>(Account("edit_idinput_1"))->setText(account);
    TapNode(Account("layout_btn_login"));
    RunFrames(2);
  }
};

TEST_F(LoginWindows, AccountScreenTickDocumentsAndDevelopmentSignIn) {
  login_store::SetLastAccount("old_account");
  ctrl->StartLogin();
  RunFrames(2);
  ASSERT_TRUE(account_view().IsOpen());
  ASSERT_TRUE(account_view().IsLoaded());
  EXPECT_EQ(static_cast<EditBox*>(Account("edit_idinput_1"))->getText(), "old_account");
  auto* password = static_cast<EditBox*>(Account("edit_passwordinput_1"));
  EXPECT_EQ(password->getInputFlag(), EditBox::InputFlag::Password);
  EXPECT_EQ(password->getText(), "907385");
  EXPECT_TRUE(Shown(Account("layout_xy")));
  EXPECT_FALSE(Shown(Account("img_hook")));

  // Unticked: the login button only reminds.
  TapNode(Account("layout_btn_login"));
  EXPECT_EQ(Reminds().back(), Text("Login", "DisagreeXieYiTip"));
  EXPECT_FALSE(user().plat_is_verify);

  // Two documents in turn share one text node, which shows only the second.
  TapNode(Account("layout_rich_xy"));
  EXPECT_TRUE(Shown(Account("layout_xy_tip")));
  RichText* doc = account_view().document_text();
  ASSERT_NE(doc, nullptr);
  TapNode(Account("layout_rich_ysxy"));
  EXPECT_EQ(account_view().document_text(), doc);
  EXPECT_EQ(account_view().logic().document_page, 2);
  TapNode(Account("btn_xy_iknow"));
  EXPECT_FALSE(Shown(Account("layout_xy_tip")));
  EXPECT_FALSE(Shown(Account("img_hook"))) << "acknowledging does not tick the box";

  TapNode(Account("img_hook_bg"));
  EXPECT_TRUE(Shown(Account("img_hook")));
  static_cast<EditBox*>(Account("edit_idinput_1"))->setText("dev7");
  TapNode(Account("layout_btn_login"));
  RunFrames(2);
  EXPECT_TRUE(user().plat_is_verify);
  EXPECT_EQ(login_store::GetLastAccount(), "dev7");
  // The server choice replaced the account screen.
  EXPECT_FALSE(account_view().IsOpen());
  EXPECT_TRUE(Shown(Login("layout_total_server")));
}

TEST_F(LoginWindows, ServerChoiceGridAndEnterGame) {
  SignIn();
  ASSERT_TRUE(login_view().IsOpen());
  EXPECT_EQ(static_cast<Label*>(Login("lab_server_name"))->getString(), "12服");
  EXPECT_TRUE(Shown(Login("layout_default_server")));
  EXPECT_FALSE(login_view().GetIsInSelectServerView());

  TapNode(Login("btn_change_server"));
  RunFrames(1);
  EXPECT_TRUE(login_view().GetIsInSelectServerView());
  EXPECT_FALSE(Shown(Login("layout_default_server")));
  ListView* groups = login_view().group_list();
  ASSERT_NE(groups, nullptr);
  EXPECT_EQ(groups->GetCount(), 2);  // 12-11 and 10-1
  EXPECT_EQ(groups->GetSelectIndex(), 1);
  GridScroll* grid = login_view().server_grid();
  ASSERT_EQ(grid->GetCount(), 2);
  EXPECT_EQ(static_cast<Label*>(login_view().GetWidget("lab_last_login_name"))->getString(),
            "12" + Text("Login", "Fu") + "-12服");

  // The older group, then a cell of it: the cell's server is the one entered.
  TapNode(groups->GetItemAt(2)->GetView());
  RunFrames(1);
  ASSERT_EQ(grid->GetCount(), 10);
  BaseRender* cell = grid->GetItemAt(3);  // key ids descend: 10, 9, 8
  ASSERT_NE(cell, nullptr);
  TapNode(cell->GetView());
  ASSERT_TRUE(login_view().logic().cur_server_data.has_value());
  EXPECT_EQ(login_view().logic().cur_server_data->id, 8);
  EXPECT_EQ(static_cast<Label*>(Login("lab_server_name"))->getString(), "12服") << "the default label stays";

  // The dimmed background swaps back; enter connects to server 8.
  TapNode(Login("layout_bg"), Vec2(10, 10));  // outside the panel
  EXPECT_TRUE(Shown(Login("layout_default_server")));
  TapNode(Login("btn_enter_game"));
  EXPECT_EQ(user().plat_server_id, 8);
  EXPECT_TRUE(net().IsGameServerInAsyncConnect() || net().IsGameServerConnected());

  // Back: disconnected, and on the next frame the account screen is in front again.
  TapNode(Login("img_return"));
  EXPECT_FALSE(net().IsGameServerInAsyncConnect() || net().IsGameServerConnected());
  RunFrames(2);
  EXPECT_TRUE(account_view().IsOpen());
  EXPECT_FALSE(Shown(Login("layout_total_server")));
}

TEST_F(LoginWindows, MultiLoginDialogOnlyOnceAndLoadingClosesAfterTheScene) {
  login_store::SET_SHOW_LOGIN_TIPS.Write(true);
  SignIn();
  Alert* tips = login_view().login_tips_alert();
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->IsOpen());
  EXPECT_FALSE(login_store::SET_SHOW_LOGIN_TIPS.IsTrue());

  // A rebuild of the layouts does not bring it back.
  login_view().Close();
  Step(XuiBaseView::kReleaseDelay + 1);
  login_view().Open();
  RunFrames(1);
  EXPECT_EQ(login_view().login_tips_alert(), nullptr);

  ctrl->SetLoginState(LOGIN_STATE_LOADING);
  login_view().OpenLoading();
  EXPECT_TRUE(Shown(Login("layout_loading")));
  EXPECT_FALSE(Shown(Login("layout_total_server")));
  RunFrames(2);
  EXPECT_TRUE(login_view().IsOpen()) << "the bar is full but the scene has not entered loading";
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  RunFrames(1);
  EXPECT_FALSE(login_view().IsOpen());
}

TEST_F(LoginWindows, LoadingBarFollowsTheCountedLoadsAndCompletesOncePerOpening) {
  PerloadCtrl perload;
  int completed = 0;
  ScopedEvent on_completed(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [&] { ++completed; }));
  SignIn();
  ctrl->SetLoginState(LOGIN_STATE_LOADING);
  auto* bar = dynamic_cast<LoadingBar*>(Login("loading_bar"));
  ASSERT_NE(bar, nullptr);

  // Nothing counted yet: the bar waits at 0.
  login_view().OpenLoading();
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  RunFrames(2);
  EXPECT_EQ(completed, 0);

  // The scene's loads move it; a load reported twice moves it once.
  perload.BeginLoads();
  const int table = perload.AddLoad("table"), map = perload.AddLoad("map");
  const int image1 = perload.AddLoad("image 1"), image2 = perload.AddLoad("image 2");
  perload.LoadDone(table);
  EXPECT_FLOAT_EQ(bar->getPercent(), 25);
  perload.LoadDone(map);
  perload.LoadDone(map);
  EXPECT_FLOAT_EQ(bar->getPercent(), 50);
  RunFrames(2);
  EXPECT_EQ(completed, 0);
  perload.LoadDone(image1);
  perload.LoadDone(image2);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100);
  RunFrames(2);
  EXPECT_EQ(completed, 1);
  perload.LoadDone(image2);
  RunFrames(2);
  EXPECT_EQ(completed, 1);

  // Another scene starts loading and the screen opens again: from 0, and one more completion
  // when that count is full.
  perload.BeginLoads();
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  login_view().OpenLoading();
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  const int next = perload.AddLoad("table");
  RunFrames(2);
  EXPECT_EQ(completed, 1);
  perload.LoadDone(next);
  RunFrames(2);
  EXPECT_EQ(completed, 2);
  // The window closes once the scene has entered loading; released, it is called no more,
  // and it leaves alone a callback that someone else set.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
  RunFrames(1);
  EXPECT_FALSE(login_view().IsOpen());
  Step(XuiBaseView::kReleaseDelay + 1);
  perload.BeginLoads();
  EXPECT_EQ(completed, 2);
  int other = 0;
  perload.SetCallbackFunc([&](int) { ++other; }, &other);
  ctrl.reset();  // the login window goes
  perload.BeginLoads();
  EXPECT_EQ(other, 1);
}

TEST_F(LoginWindows, DialogKeepsOpenWhenItsHandlerSaysSo) {
  LoginAlert alert;
  int presses = 0;
  alert.SetText("text");
  alert.SetOkFunc([&] { return ++presses > 1; });
  alert.Open(1, false);
  ASSERT_TRUE(alert.IsOpen());
  Node* close = alert.window().node_t_list.at("btn_close_window").get();
  EXPECT_FALSE(close->isVisible());
  Node* ok = alert.window().node_t_list.at("btn_alert_ok").get();
  TapNode(ok);
  RunFrames(1);
  EXPECT_TRUE(alert.IsOpen());
  TapNode(ok);
  RunFrames(1);
  EXPECT_FALSE(alert.IsOpen());
  EXPECT_EQ(presses, 2);
}

TEST_F(LoginWindows, SnapshotOfTheServerChoice) {
  auto owned = std::make_unique<SoftwareRenderer>();
  SoftwareRenderer* soft = owned.get();
  director().SetRenderer(std::move(owned));
  SignIn();
  TapNode(Login("btn_change_server"));
  RunFrames(2);
  auto px = [&](const Node* n) {
    const Size s = n->getContentSize();
    const Vec2 p = n->convertToWorldSpace(Vec2(s.width / 2, s.height / 2));
    return soft->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  const uint32_t backdrop = px(Login("layout_bg"));
  for (const char* name : {"btn_recommend_login_name", "btn_last_login_name", "img_atitle"})
    EXPECT_NE(px(Login(name)), backdrop) << name << " is not drawn";
  EXPECT_NE(px(login_view().server_grid()->GetItemAt(1)->GetView()), backdrop) << "the first cell is not drawn";
  EXPECT_NE(px(login_view().group_list()->GetItemAt(1)->GetView()), backdrop) << "the first group row is not drawn";

  // A folder of its own: the same test of another checkout may run beside it.
  const TempDir pictures;
  auto file = std::filesystem::path(pictures.path()) / "login_server_choice.png";
  ASSERT_TRUE(soft->SavePng(file.string()));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  if (!std::getenv("KEEP_UI_SNAPSHOT")) std::filesystem::remove(file);
}

}  // namespace

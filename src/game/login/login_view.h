#pragma once
// LoginView: the full-screen window of the login road between the account sign-in and the
// first scene, on the window base. It draws what its models hold and passes clicks on:
//   LoginViewLogic    enter-game checks, port choice, connection, the way back
//   LoginServerList   filtered servers, groups, recommended / last-login / default server
//   LoginNotice       the operator's notice and the age tips
//   LoadingProgress   the loading screen's bar and the close once the scene is entered
// Layout rows 1, 2, 5 and 6 of "login_ui_cfg" (frame, loading screen, the two notice forms);
// row 4 is the server grid's cell. It is not registered with the window manager: only the
// login controller reaches it.
#include <memory>
#include <optional>
#include <string>

#include "game/common/xui_base_view.h"
#include "game/login/loading_model.h"
#include "game/login/login_ports.h"
#include "game/login/login_view_logic.h"
#include "game/login/notice_data.h"
#include "game/login/server_list_data.h"
#include "runtime/event_system.h"

class Alert;
class ListView;
class GridScroll;
class RichText;

// Layers of the login road's windows on the stage: the account screen above the login window,
// dialogs (500) above both.
inline constexpr int ZORDER_LOGIN = 50;
inline constexpr int ZORDER_AGENT_LOGIN = 60;
// Font size of the account screen's edit boxes (the layout gives it to the boxes).
inline constexpr float LOGIN_FONT_SIZE = 35;

class LoginView : public XuiBaseView, public LoginViewPort {
 public:
  static constexpr const char* kLayoutName = "login_ui_cfg";
  static constexpr int kCellLayoutIndex = 4;

  LoginView();
  ~LoginView() override;

  // ---- LoginViewPort ----
  bool IsOpen() const override { return XuiBaseView::IsOpen(); }
  void Open() override { XuiBaseView::Open(); }
  void Close() override { XuiBaseView::Close(); }
  bool IsLoadedIndex(int index) const override { return XuiBaseView::IsLoadedIndex(index); }
  void OnLoginPlatSucc() override;
  bool CallLoginBack() override { return logic_.CallLoginBack(); }
  void OpenLoading() override;
  void FlushLoginVisible(bool is_show, bool is_only) override;
  void FlushRecommond() override;
  void Reconnect() override;
  void SetLoginVisible(bool is_show, bool is_only) override;

  // ---- the window's own operations ----
  void SetChooseServerVisible(bool is_visible);
  void SetChangeServerLayoutShow(bool is_show);
  bool GetIsInSelectServerView() const;
  const ServerRecord* GetServerData(int server_id) const { return server_list_.GetServerData(server_id); }
  bool GetIsLoadingFinish() const { return loading_.GetIsLoadingFinish(); }
  void OnChangeServerView();
  // Shows group `index` (from 1) of the group list in the grid, after refreshing the
  // recommended and last-login buttons.
  void SelectTabCallback(int index);
  void OnAllServerListSelect(const ServerRecord* record);
  void OnTjServerListSelect();
  void OnLastServerListSelect();
  void CloseTotalServer();
  void OnOpenNoticeView();
  void OnClickIKnow();
  void OnAgeTipsView();

  // ---- what tests and the controller read ----
  LoginViewLogic& logic() { return logic_; }
  LoginServerList& server_list() { return server_list_; }
  LoginNotice& notice() { return notice_; }
  LoadingProgress& loading() { return loading_; }
  ListView* group_list() const { return select_server_list_.get(); }
  GridScroll* server_grid() const { return all_server_list_.get(); }
  ListView* notice_list() const { return notice_listview_.get(); }
  Alert* login_tips_alert() const { return show_login_tips_alert_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  void InitLoginView();
  void InitRecommendView();
  void InitAllListView();
  void InitLoadingView();
  void BindClicks();
  void LoadServerList();
  void UpdateDefaultServerLayoutView();
  void ShowRecommendButtons();
  void SyncCurServer();
  void ShowNotice();
  void FitScrollText(ScrollView* scroll, RichText* text);
  void ShowMultiLoginTips();
  void SetLabel(const std::string& name, const std::string& text);
  void SetImage(const std::string& name, const std::string& path);
  void SetVisibleOf(const std::string& name, bool visible);
  void UnbindPerload();

  LoginViewLogic logic_;
  LoginServerList server_list_;
  LoginNotice notice_;
  LoadingProgress loading_;
  RandomSource tip_random_;
  std::unique_ptr<ListView> select_server_list_;
  std::unique_ptr<GridScroll> all_server_list_;
  std::unique_ptr<ListView> notice_listview_;
  std::unique_ptr<Alert> show_login_tips_alert_;
  NodeRef page_scroll_, page_text_, list_scroll_, list_text_;
  ScopedEvent scene_enter_;
  ScopedQuest bar_done_;
};

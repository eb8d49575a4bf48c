#pragma once
// AgentLoginView: the account login screen on the window base. It draws the login panel and
// the agreement row of "login_ui_cfg" rows 3 and 7 and passes the player's clicks to
// AgentLoginLogic, which holds the tick, the cooldown and the account rules; the screen then
// shows the tick and the popup as the logic says. Opened and closed only by the login
// controller.
#include <string>

#include "game/common/xui_base_view.h"
#include "game/login/agent_login_logic.h"
#include "game/login/login_ports.h"

class RichText;

class AgentLoginView : public XuiBaseView, public AgentLoginViewPort {
 public:
  static constexpr int kLogoTag = 997;

  AgentLoginView();
  ~AgentLoginView() override;

  // ---- AgentLoginViewPort ----
  bool IsLoaded() const override { return XuiBaseView::IsLoaded(); }
  bool IsOpen() const override { return XuiBaseView::IsOpen(); }
  void Open() override { XuiBaseView::Open(); }
  void Close() override { XuiBaseView::Close(); }
  void CloseVisible() override { XuiBaseView::CloseVisible(); }

  // ---- clicks (the widgets call these) ----
  void OnClickLogin();
  void OnClickHook();
  void OpenDocument(int page);
  void OnClickIKnow();

  AgentLoginLogic& logic() { return logic_; }
  RichText* document_text() const;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void ShowState();

  AgentLoginLogic logic_;
  NodeRef document_text_;
};

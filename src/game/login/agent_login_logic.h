#pragma once
// What the account login screen does apart from drawing: the agreement tick, the login-button
// cooldown and the account rules, then the hand-over to the channel kit or, in a build without
// the kit, to the login controller as a development account. The window passes its clicks here
// and shows `tick_shown` and `popup_shown`.
#include <optional>
#include <string>

class AgentLoginLogic {
 public:
  // The layouts are built: the agreement row shows when the channel wants it; the tick shows
  // when there is no row, or when the agreement was accepted before on this device.
  void Build();

  void OnClickHook();               // the check box
  void OpenDocument(int page);      // one of the four agreement links (1..4)
  void OnClickIKnow();              // the popup's acknowledge button
  void OnClickLogin(const std::string& account_text);

  // What the password box shows; never read back and never sent.
  static std::string PasswordDefaultText();
  // Longest development account on a phone, in bytes.
  static constexpr size_t kMaxAccountBytes = 20;

  bool agreement_row_shown = false;
  bool tick_shown = false;
  bool popup_shown = false;
  int document_page = 0;
  std::optional<double> click_enter_cd_end_time;
};

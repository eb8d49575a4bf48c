#pragma once
// ChatTransmitPopView: the horn popup. The player picks the small horn (heard on this server) or
// the big horn (heard across servers), writes the message and sends it. A horn costs one horn
// item of its kind from the bag; without one the kind's dialog offers the gold price instead,
// and the confirmation sends the horn to be paid in gold (the server charges and checks it).
//
// The chat window makes the one popup in its constructor and closes it whenever it shows a tab;
// that close leaves the text in the box until the layout is released (5 s after closing). The
// popup has no view name: it is opened directly, never through the window manager.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class Alert;
class EditBox;
class RadioButton;

class ChatTransmitPopView : public XuiBaseView {
 public:
  struct TransmitType {
    static constexpr int xiaolaba = 1;  // the small horn
    static constexpr int dalaba = 2;    // the big horn
  };
  // The horn items of the item table.
  static constexpr int kSmallHornItem = 26908;
  static constexpr int kBigHornItem = 26907;
  static constexpr float kDescFontSize = 18;
  static constexpr const char* kLayoutName = "chat_ui_cfg";
  static constexpr int kLayoutIndex = 4;

  ChatTransmitPopView();
  ~ChatTransmitPopView() override;

  void OpenTransmitPop(int type);
  bool IsTransmitOpen() const { return transmit_is_popup; }
  // Null before the first load.
  EditBox* GetEditText() const;
  // Closes the popup and the face picker and clears the input.
  void CloseTransmitPop();
  // Empties the box and drops the pending inline tokens.
  void ClearInput();
  void SendTransmitMsg();
  // The gold dialogs' confirmations: the formatted message goes out to be paid in gold.
  void SendTransmitUseGold(const std::string& message);
  void SendCrossTransmitUseGold(const std::string& message);

  int GetWinType() const { return cur_win_type; }
  // The two dialogs, null before the first load.
  Alert* GetLocalAlert() const { return local_alert_.get(); }
  Alert* GetCrossAlert() const { return cross_alert_.get(); }

  int cur_win_type = -1;
  int local_gold = 10;
  int cross_gold = 30;
  bool transmit_is_popup = false;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void OpenCallBack() override {}
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  // The kind's dialog, or its confirmation at once when the player ticked "do not ask again".
  void AskGold(bool cross, const std::string& message);

  std::unique_ptr<RadioButton> radio_;
  std::unique_ptr<Alert> local_alert_;
  std::unique_ptr<Alert> cross_alert_;
  // Clicks and dialog confirmations check this before reaching the popup.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

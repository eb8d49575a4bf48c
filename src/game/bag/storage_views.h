#pragma once
// The storage dialogs: the five password-lock dialogs (lock state, set, temporary unlock,
// remove, change), the open-cell dialog and the storage money dialog. The server keeps the
// password and the lock state and judges every password; the dialogs send what was typed and
// show the state the server reports.
//
// Typed passwords stay in the password-mode edit boxes only: nothing here keeps or logs them,
// and the boxes are emptied after sending and whenever a dialog closes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/common/xui_base_view.h"

class NumKeypad;

// The common base of the lock dialogs: one layout of storage_ui_cfg, OK and Cancel.
class BagCkDialog : public XuiBaseView {
 public:
  BagCkDialog(const char* view_name, int layout);
  ~BagCkDialog() override;
  // The text typed into an edit box of the dialog ("" for none).
  std::string Typed(const char* edit) const;
  void ClearPasswords();
  virtual void OnClickOK() {}
  virtual void OnClickCancel() { Close(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ShowIndexCallBack(int index) override;
  void CloseCallBack() override;
  virtual void OnLoad() {}
  std::vector<std::string> edits_;  // the dialog's password boxes
};

class BagCkEncryptionView : public BagCkDialog {
 public:
  BagCkEncryptionView();
  void OnClickOK() override;

 protected:
  void OnFlush(const XuiFlushParam& param_t, int index) override;
};

class BagCkProtectView : public BagCkDialog {
 public:
  BagCkProtectView();
  void OnClickUnlock();
  void OnClickTempUnlock();
  void OnClickChangePassword();

 protected:
  void OnLoad() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
};

class BagCkTempUnlockView : public BagCkDialog {
 public:
  BagCkTempUnlockView();
  void OnClickOK() override;
};

class BagCkUnlockView : public BagCkDialog {
 public:
  BagCkUnlockView();
  void OnClickOK() override;
};

class BagCkResetPasswordView : public BagCkDialog {
 public:
  BagCkResetPasswordView();
  void OnClickOK() override;
};

class BagCkOpenCellView : public BagCkDialog {
 public:
  BagCkOpenCellView();
  ~BagCkOpenCellView() override;
  void OnClickOK() override;
  void OnClickRecharge();
  void OnClickOpenNumView();
  void OnOKCallBack(int64_t count);
  int cell_id() const { return cell_id_; }
  NumKeypad* keypad() const { return pad_.get(); }

 protected:
  void OnLoad() override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  int cell_id_ = 0;
  std::unique_ptr<NumKeypad> pad_;
};

class StorageMoneyView : public XuiBaseView {
 public:
  static constexpr int COIN_MONEY = 1;
  static constexpr int GOLD_MONEY = 3;

  StorageMoneyView();
  ~StorageMoneyView() override;
  void OnClickMoneyTextOpenPopNum(int money_type);
  void SaveMoneyHandler();
  void TakeMoneyHandler();
  void OnOKCallBack(int64_t amount);
  NumKeypad* keypad() const { return pad_.get(); }
  int64_t money_gold_num() const { return money_gold_num_; }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void ReleaseCallBack() override;

 private:
  void Move(int type, int64_t coin_room, int64_t gold_room, const char* fail_key);

  int money_type_ = COIN_MONEY;
  int64_t money_coin_num_ = 0;
  int64_t money_gold_num_ = 0;
  std::unique_ptr<NumKeypad> pad_;
};

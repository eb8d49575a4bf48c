/*
 * Turns clicks in the storage dialogs into server requests, and paints labels and buttons from the
 * lock state, opened cells and gold that BagData and RoleData hold. The dialog base binds OK and
 * Cancel on the first load, then calls OnLoad for a dialog's own buttons; showing a dialog flushes
 * it. The lock-state dialog reaches the others by view name through ViewManager. The open-cell and
 * money dialogs own a keypad whose callback brings the typed number back into the view.
 */
#include "game/bag/storage_views.h"

#include <algorithm>

#include "config/server/castle_treasure_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_views.h"
#include "runtime/ui/num_keypad.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/view/view_manager.h"

namespace {

// Red marks the locked state and a price above the gold held; green is used otherwise.
constexpr Color4B kRed{255, 40, 40, 255};
constexpr Color4B kGreen{40, 220, 60, 255};

// Without a BagData the storage counts as not locked.
int LockState() { return BagData::Instance ? BagData::Instance->GetStorageLockType() : LOCKSTATEID::NOT_LOCKED; }

void OpenView(const char* name) {
  if (ViewManager::Instance) ViewManager::Instance->Open(name);
}

// The attribute packs two numbers; the opened cells sit in bits 16 to 31. For example 0x00540010
// gives 0x54, that is 84 cells. The mask drops anything above those bits, such as sign bits
// carried in by the shift.
int OpenStorageCells() {
  return RoleData::Instance ? static_cast<int>((RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_STALL_GRID_COUNT) >> 16) & 0xffff) : 0;
}

std::string BagText(const char* key) { return Language::Instance ? Language::Instance->Text("Bag", key) : ""; }

}  // namespace

// ---------------------------------------------------------------------------- common base

BagCkDialog::BagCkDialog(const char* view_name, int layout) : XuiBaseView(view_name) {
  // Settings shared by the dialogs; each derived class supplies just its view name and its layout
  // number.
  is_modal = true;
  is_any_click_close = true;
  def_index = 1;
  config_tab = {{"storage_ui_cfg", layout, {0}}};
}

BagCkDialog::~BagCkDialog() { DeleteMe(); }

// A missing widget and one that is no EditBox both make the cast null, so both read as empty text.
std::string BagCkDialog::Typed(const char* edit) const {
  auto* box = dynamic_cast<EditBox*>(GetWidget(edit));
  return box ? box->getText() : std::string();
}

// Reaches only the boxes named in edits_, so a dialog must list each password box in its
// constructor for the box to be emptied.
void BagCkDialog::ClearPasswords() {
  for (const std::string& name : edits_)
    if (auto* box = dynamic_cast<EditBox*>(GetWidget(name))) box->setText("");
}

void BagCkDialog::LoadCallBack(int, int loaded_times) {
  // Binding and OnLoad belong to the first load only. The OK and Cancel handlers call virtual
  // methods, so a dialog overrides the method instead of binding the button again.
  if (loaded_times != 1) return;
  if (Node* b = GetWidget("btn_OK")) XUI::AddClickEventListener(b, [this] { OnClickOK(); }, true);
  if (Node* b = GetWidget("btn_cancel")) XUI::AddClickEventListener(b, [this] { OnClickCancel(); }, true);
  OnLoad();
}

void BagCkDialog::ShowIndexCallBack(int) { Flush(); }

// Covers Cancel and closing from OnFlush as well as OK; an override of this method must still call
// it.
void BagCkDialog::CloseCallBack() { ClearPasswords(); }

// ---------------------------------------------------------------------------- set password

BagCkEncryptionView::BagCkEncryptionView() : BagCkDialog(StorageViews::Encryption, 1) {
  edits_ = {"edit_password_0_0", "edit_passwordconfirm_0_0"};
}

void BagCkEncryptionView::OnFlush(const XuiFlushParam&, int) {
  // This is also how the dialog ends after a successful OK: it stays open until a flush finds that
  // a lock exists.
  if (LockState() != LOCKSTATEID::NOT_LOCKED) Close();
}

void BagCkEncryptionView::OnClickOK() {
  const std::string a = Typed("edit_password_0_0"), b = Typed("edit_passwordconfirm_0_0");
  // On a mismatch nothing is sent and both boxes keep their text. After sending, the dialog does
  // not close itself; OnFlush does that once the lock state has changed.
  if (a != b) return;
  BagCtrl::SendStorageSetLockReq(a);
  ClearPasswords();
}

// ---------------------------------------------------------------------------- lock state

BagCkProtectView::BagCkProtectView() : BagCkDialog(StorageViews::Protect, 2) {}

void BagCkProtectView::OnLoad() {
  if (Node* b = GetWidget("btn_qxbh")) XUI::AddClickEventListener(b, [this] { OnClickUnlock(); }, true);
  if (Node* b = GetWidget("btn_lsjs")) XUI::AddClickEventListener(b, [this] { OnClickTempUnlock(); }, true);
  if (Node* b = GetWidget("btn_xgmm")) XUI::AddClickEventListener(b, [this] { OnClickChangePassword(); }, true);
}

void BagCkProtectView::OnFlush(const XuiFlushParam&, int) {
  const int state = LockState();
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_type"))) {
    const std::vector<std::string> names = Language::Instance ? Language::Instance->List("Bag", "StroageLockType") : std::vector<std::string>{};
    // The state is a 0-based position in the text list: with three names, 0 to 2 show a name and 3
    // leaves the label empty.
    l->setString(state >= 0 && static_cast<size_t>(state) < names.size() ? names[static_cast<size_t>(state)] : "");
    l->setTextColor(state == LOCKSTATEID::LOCKED ? kRed : kGreen);
  }
  // One button serves two actions; its caption follows the state here, and OnClickTempUnlock
  // chooses the action by the same state.
  auto* middle = dynamic_cast<Button*>(GetWidget("btn_lsjs"));
  if (state == LOCKSTATEID::LOCKED) {
    if (middle) middle->setTitleText(BagText("LSJS"));
  } else if (state == LOCKSTATEID::UNLOCKED) {
    if (middle) middle->setTitleText(BagText("HFBH"));
  } else {
    // With no lock there is nothing to manage, so the set-password dialog takes this one's place.
    OpenView(StorageViews::Encryption);
    Close();
  }
}

void BagCkProtectView::OnClickUnlock() { OpenView(StorageViews::Unlock); }

void BagCkProtectView::OnClickTempUnlock() {
  // The state is read again at the click, as it may have changed since the caption was set.
  // Unlocking needs the password dialog, while restoring the lock sends its request directly.
  const int state = LockState();
  if (state == LOCKSTATEID::LOCKED) OpenView(StorageViews::TempUnlock);
  else if (state == LOCKSTATEID::UNLOCKED) BagCtrl::SendStorageRecoveryLockReq();
}

void BagCkProtectView::OnClickChangePassword() { OpenView(StorageViews::ResetPassword); }

// ---------------------------------------------------------------------------- temporary unlock, remove, change

BagCkTempUnlockView::BagCkTempUnlockView() : BagCkDialog(StorageViews::TempUnlock, 3) { edits_ = {"edit_password_0_0"}; }

void BagCkTempUnlockView::OnClickOK() {
  // The text must be read before the boxes are emptied. The dialog closes without waiting for the
  // server's answer.
  BagCtrl::SendStorageTempUnlockReq(Typed("edit_password_0_0"));
  ClearPasswords();
  Close();
}

BagCkUnlockView::BagCkUnlockView() : BagCkDialog(StorageViews::Unlock, 4) { edits_ = {"edit_password_0_0"}; }

void BagCkUnlockView::OnClickOK() {
  BagCtrl::SendStorageDelLockReq(Typed("edit_password_0_0"));
  ClearPasswords();
  Close();
}

BagCkResetPasswordView::BagCkResetPasswordView() : BagCkDialog(StorageViews::ResetPassword, 5) {
  edits_ = {"edit_password_0_0", "edit_npassword_0_0", "edit_npassword2_0_0"};
}

void BagCkResetPasswordView::OnClickOK() {
  const std::string fresh = Typed("edit_npassword_0_0");
  // Only the two new entries are compared here; the old password goes to the server unchecked. A
  // mismatch keeps the dialog open with its text.
  if (fresh != Typed("edit_npassword2_0_0")) return;
  BagCtrl::SendStorageChangeLockReq(Typed("edit_password_0_0"), fresh);
  ClearPasswords();
  Close();
}

// ---------------------------------------------------------------------------- open cells

BagCkOpenCellView::BagCkOpenCellView() : BagCkDialog(StorageViews::OpenCell, 6) {}
// Defined here because deleting through unique_ptr needs the complete NumKeypad type, which the
// header only declares.
BagCkOpenCellView::~BagCkOpenCellView() { pad_.reset(); }

void BagCkOpenCellView::OnLoad() {
  pad_ = std::make_unique<NumKeypad>();
  // The callback captures this view, so the keypad must not outlive it.
  pad_->SetOkCallBack([this](int64_t n) { OnOKCallBack(n); });
  if (Node* b = GetWidget("btn_recharge")) XUI::AddClickEventListener(b, [this] { OnClickRecharge(); }, true);
  if (Node* b = GetWidget("img9_open_num")) XUI::AddClickEventListener(b, [this] { OnClickOpenNumView(); });
}

void BagCkOpenCellView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("cell_id");
  // A flush without the parameter, such as the one on showing, leaves the labels and cell_id_ as
  // they are.
  if (it == param_t.end()) return;
  const int per_page = StroagePageCount();
  const int last = per_page * (BagConfig ? std::max(1, BagConfig->nDepotPages) : 1);
  // cell_id_ is the target total, not the number of cells to add. It is limited while still 64
  // bits wide, so a huge input cannot overflow the int. With 50 cells a page and 3 pages, a
  // request for 400 becomes 150.
  cell_id_ = static_cast<int>(std::clamp<int64_t>(it->second["cell_id"].AsInt(), 0, last));
  const int opened = OpenStorageCells();
  const int64_t price = UserDepotCfg ? StorageCellsPrice(*UserDepotCfg, opened, cell_id_, per_page) : 0;
  // Shows the cells to add: target 100 with 84 opened shows 16, and a target already opened shows
  // 0.
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_open_num"))) l->setString(std::to_string(std::max(0, cell_id_ - opened)));
  if (auto* l = dynamic_cast<Label*>(GetWidget("lbl_consume"))) {
    const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
    l->setString(std::to_string(price));
    l->setTextColor(gold < price ? kRed : kGreen);
  }
}

void BagCkOpenCellView::OnClickOK() {
  // Sends the target total, not the difference shown in the label.
  BagCtrl::SendStorageBuyCell(cell_id_);
  Close();
}

void BagCkOpenCellView::OnClickRecharge() {
  OpenView(ViewName::Vip);
  Close();
}

void BagCkOpenCellView::OnClickOpenNumView() {
  if (!pad_) return;
  // The keypad itself has no upper limit; OnFlush cuts the number to the storage size.
  pad_->SetMaxValue(std::nullopt);
  pad_->SetText(std::max(0, cell_id_ - OpenStorageCells()));
  pad_->Open();
}

void BagCkOpenCellView::OnOKCallBack(int64_t count) {
  // The keypad gives cells to add, so the opened ones are added back: 10 typed with 84 opened asks
  // for 94. Going through Flush keeps the limit, the price and the labels in one place.
  Flush(0, "cell_id", ViewValue::Map({{"cell_id", std::max<int64_t>(0, count) + OpenStorageCells()}}));
}

void BagCkOpenCellView::ReleaseCallBack() { pad_.reset(); }

// ---------------------------------------------------------------------------- storage money

StorageMoneyView::StorageMoneyView() : XuiBaseView(ViewName::StorageMoney) {
  is_any_click_close = true;
  def_index = 1;
  config_tab = {{"bag_ui_cfg", 4, {0}}};
}

StorageMoneyView::~StorageMoneyView() { DeleteMe(); }

void StorageMoneyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  pad_ = std::make_unique<NumKeypad>();
  pad_->SetOkCallBack([this](int64_t n) { OnOKCallBack(n); });
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_gold_num"))) {
    // The starting text matches the amount, which is 0 at construction and again after
    // ReleaseCallBack.
    RichTextUtil::ParseRichText(rich, "0", 22);
    XUI::RichTextSetCenter(rich);
  }
  if (Node* b = GetWidget("img9_gold_num")) XUI::AddClickEventListener(b, [this] { OnClickMoneyTextOpenPopNum(GOLD_MONEY); });
  if (Node* b = GetWidget("btn_save_moeny")) XUI::AddClickEventListener(b, [this] { SaveMoneyHandler(); }, true);
  if (Node* b = GetWidget("btn_take_moeny")) XUI::AddClickEventListener(b, [this] { TakeMoneyHandler(); }, true);
}

void StorageMoneyView::OnClickMoneyTextOpenPopNum(int money_type) {
  // A click while the keypad is open is ignored, so the money type cannot change in the middle of
  // an entry.
  if (!pad_ || pad_->IsOpen()) return;
  money_type_ = money_type;
  pad_->SetText(0);
  // Without the config the maximum is 0.
  pad_->SetMaxValue(BagConfig ? BagConfig->nDepotYbMax : 0);
  pad_->Open();
}

void StorageMoneyView::OnOKCallBack(int64_t amount) {
  // The type was stored when the keypad opened; any other type leaves the amount and its text
  // unchanged.
  if (money_type_ != GOLD_MONEY) return;
  money_gold_num_ = std::max<int64_t>(0, amount);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_gold_num"))) {
    RichTextUtil::ParseRichText(rich, std::to_string(money_gold_num_), 22);
    XUI::RichTextSetCenter(rich);
  }
}

void StorageMoneyView::SaveMoneyHandler() {
  if (!BagData::Instance) return;
  // Type 1 puts money in, so the limits are what the storage can still take.
  Move(1, BagData::Instance->GetStorageCanSaveMoney(COIN_MONEY), BagData::Instance->GetStorageCanSaveMoney(GOLD_MONEY),
       "StorageSaveFail");
}

void StorageMoneyView::TakeMoneyHandler() {
  if (!BagData::Instance) return;
  // Type 2 takes money out, so the limits are what the storage holds.
  Move(2, BagData::Instance->GetStorageCoinNum(), BagData::Instance->GetStorageGoldNum(), "StorageTakeFail");
}

void StorageMoneyView::Move(int type, int64_t coin_room, int64_t gold_room, const char* fail_key) {
  // Both amounts are checked before anything is sent, so one that is too large stops both. With
  // 500 typed and room for 300, a hint shows both limits and the dialog stays open; an amount
  // equal to the limit passes.
  if (coin_room < money_coin_num_ || gold_room < money_gold_num_) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingLabel(Language::Instance->Format("Bag", fail_key, coin_room, gold_room));
    return;
  }
  // A zero amount sends no request, yet the dialog still closes.
  if (money_coin_num_ > 0) BagCtrl::SendStorageMoneyReq(type, COIN_MONEY, money_coin_num_);
  if (money_gold_num_ > 0) BagCtrl::SendStorageMoneyReq(type, GOLD_MONEY, money_gold_num_);
  Close();
}

void StorageMoneyView::ReleaseCallBack() {
  pad_.reset();
  money_coin_num_ = 0;
  money_gold_num_ = 0;
  money_type_ = COIN_MONEY;
}

#pragma once
// ExchangeView: the window of a running face-to-face trade (view name "Exchange"): the partner's
// offer, the own offer and the own tradeable bag items in three grids, a title over each offer,
// and the lock and confirm buttons. ExchangeCtrl opens it when the server starts a trade,
// flushes it with what the server accepted and closes it when the trade ends.
//
// The titles carry what the player confirms: each side's name and level, the amount it offered
// (when above 0) and, on the partner's, a mark while the partner is locked. Names are player
// text and show as written.
//
// Locking: the confirm button is disabled until the own lock is reported; then the lock button
// is disabled and the own offer greys. When the server releases the own lock the window goes
// back to the unlocked state. Confirm sends once and disables itself at once.
//
// The close button asks first; only its OK cancels the trade. A window closed any other way
// sends nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"

class Alert;
class BaseGrid;
class BaseRender;
class EditBox;
class GridScrollEx;
class RichText;

class ExchangeView : public XuiBaseView {
 public:
  static constexpr const char* kLayoutName = "exchange_ui_cfg";
  static constexpr int kOfferColumns = 4, kOfferRows = 6;
  static constexpr int kBagColumns = 4;
  static constexpr float kBagRowHeight = 65;
  static constexpr float kTitleFontSize = 18;
  // Flush keys of ours: the titles (amounts and lock marks) and the own lock released.
  static constexpr const char* kTitleKey = "trade_titles";
  static constexpr const char* kUnlockedKey = "unlocked";

  ExchangeView();
  ~ExchangeView() override;

  void OnLockClicked();
  void OnExchangeClicked();
  // Sends the cancel and closes the window.
  void CancelExchange();
  // A tap on a bag cell: a cell with an item opens its tip with the trade origin.
  void SelectCellCallBack(BaseRender* cell);
  // The amount field's check on its "return" event: digits only, lowered to the role's gold,
  // sent as gold even at 0. No field of the window runs it yet (CreateIngotEdit builds none).
  void ExamineEditYuanbaoNum(EditBox* edit, int max_chars, const std::string& event);
  void CreateIngotEdit() {}

  BaseGrid* GetOtherGrid() const { return other_grid_.get(); }
  BaseGrid* GetMyGrid() const { return my_grid_.get(); }
  GridScrollEx* GetBagGrid() const { return bag_grid_.get(); }
  Alert* GetCloseAlert() const { return close_alert_.get(); }

  // The close button's confirmation instead of a close.
  void OnCloseHandler() override;

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int index) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void BuildGrids();
  void FlushBagGrid();
  void FlushMyGrid();
  void FlushOtherGrid();
  void FlushTitles();
  // The lock buttons and the own offer's grey from the model's own lock state.
  void FlushLockState();
  // The own offer's items grey while the own side is locked.
  void GreyMyOffer();
  void SetButtonEnabled(const char* name, bool on);

  std::unique_ptr<BaseGrid> other_grid_;
  std::unique_ptr<BaseGrid> my_grid_;
  std::unique_ptr<GridScrollEx> bag_grid_;
  std::unique_ptr<Alert> close_alert_;
  int selected_bag_index_ = -1;
  // Clicks of the window's nodes check this before reaching the window.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

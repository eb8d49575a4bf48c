#pragma once
// ExchangeCtrl: face-to-face trade. It keeps the queue of trade requests other players sent
// behind the HUD's trade invitation icon, answers them from its request dialog, mirrors what
// the server accepted into the trade (ExchangeData), opens and flushes the trade window
// (ExchangeView) and sends the trade's requests. The server runs the trade: nothing here counts
// a trade as done before SCExchangeComplete, and the bags change only through the bag messages.
//
// The request dialog names one request and answers that one: a queue that changes while the
// dialog is open (the named player's trade starts through the own request) never turns an OK
// into an accept of a player the dialog did not name.
//
// cancel_exchange_ is set when the client itself asks to cancel (its close, or the cancel that
// follows a completion) and keeps the cancel notice from showing for that trade; a trade's
// begin clears it, so a cancel message that never came cannot hide the next trade's notice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/common/base_controller.h"
#include "game/exchange/exchange_data.h"

class Alert;
class ExchangeView;
struct SCSendExchangereq;
struct SCExchangeRefuse;
struct SCBeginExchange;
struct SCSelfInputItemResult;
struct SCOppositeInputItem;
struct SCMyChangeExchangeMoneyResult;
struct SCOppositeChangeExchangeMoneyResult;
struct SCExchanLockStateChangeResult;
struct SCCancleExchange;
struct SCExchangeNotLock;
struct SCExchangeComplete;
struct SCTestAccountsFlag;

namespace ViewName {
inline constexpr const char* Exchange = "Exchange";
}  // namespace ViewName

class ExchangeCtrl : public BaseController, public Singleton<ExchangeCtrl> {
 public:
  ExchangeCtrl();
  ~ExchangeCtrl() override;

  ExchangeData* GetData() const { return data_.get(); }
  ExchangeView* GetView() const { return view_.get(); }
  // The request dialog; null before its first use.
  Alert* GetRequestAlert() const { return tip_alert_.get(); }
  // The request the open (or last opened) dialog names.
  const std::optional<ExchangeReqRecord>& GetTipRequest() const { return tip_request_; }
  bool GetCancelExchange() const { return cancel_exchange_; }

  // ---- requests (no instance needed) ----
  static void ApplyExchange(const std::string& role_name);
  static void ReplyExchangeReq(int64_t role_id, int bool_accept);
  static void InputItemReq(int64_t serial);
  static void ChangeExchangeMoneyReq(int64_t money_number, int money_type);
  static void ExchangeLockReq();
  // With 0 the client's own cancel: its cancel message shows no notice.
  static void CancelExchangReq(int bool_exchange);
  static void ConfirmExchangeReq();

  // ---- the HUD icon and the request dialog ----
  // The invitation icon with the number of queued requests (0 removes it); a tap opens the dialog.
  void CheckExchangeInfo();
  // The dialog naming the oldest queued request.
  void CreateTip();
  // The dialog's OK: accepts the named request while it is queued (it stays queued until its
  // trade begins).
  void SendAgreeHandler();
  // The dialog's Cancel: refuses the named request while it is queued and removes it.
  void SendUnAgreeHander();

 private:
  void RegisterAllProtocols();
  void RegisterTipButtons();
  void OnExchangereq(const SCSendExchangereq& msg);
  void OnExchangeRefuse(const SCExchangeRefuse& msg);
  void OnBeginExchange(const SCBeginExchange& msg);
  void OnSelfInputItemResult(const SCSelfInputItemResult& msg);
  void OnOppositeInputItem(const SCOppositeInputItem& msg);
  void OnMyChangeExchangeMoneyResult(const SCMyChangeExchangeMoneyResult& msg);
  void OnOppositeChangeExchangeMoneyResult(const SCOppositeChangeExchangeMoneyResult& msg);
  void OnExchanLockStateChangeResult(const SCExchanLockStateChangeResult& msg);
  void OnCancleExchange(const SCCancleExchange& msg);
  void OnExchangeNotLock(const SCExchangeNotLock& msg);
  void OnExchangeComplete(const SCExchangeComplete& msg);
  void OnSCTestAccountsFlag(const SCTestAccountsFlag& msg);
  // The queued request the dialog names, or the end of the list once it has left the queue.
  std::vector<ExchangeReqRecord>::iterator TipRequestInQueue();
  void FlushView(const std::string& key);

  std::unique_ptr<ExchangeView> view_;
  std::unique_ptr<ExchangeData> data_;
  std::unique_ptr<Alert> tip_alert_;
  std::optional<ExchangeReqRecord> tip_request_;
  bool cancel_exchange_ = false;
};

#pragma once
// AuctionCompanyCtrl: the auction house's controller. It owns the model AuctionCompanyData and
// the four windows (the main window AuctionCompanyView, the watch pop-up FocusTipsView, the
// listing dialog PutawayView, the bid and buy dialog AuctionCompanyBuyView), counts the red
// notice for the reminder AuctionCompany, stores the server's five messages into the model and
// flushes the window, and sends the seven requests. It sends nothing at login: each list is
// fetched when the window shows the tab that needs it.
//
// A bid or a purchase spends the activity score, so both go through one gate: while one awaits
// its answer (the update or list message that names its listing, or the gate's wait) a further
// one sends nothing. Listing and withdrawal go through a second gate of the short interval that
// the own-listing messages and the bag change naming the series open, so a double tap cannot
// list the same stack twice. Each carries the amount the player saw (expect_price), so a listing that
// moved on meanwhile is refused by the server instead of bought at an amount nobody confirmed.
#include <cstdint>
#include <memory>
#include <optional>

#include "game/auction_company/auction_company_data.h"
#include "game/common/base_controller.h"
#include "game/common/paid_request_gate.h"
#include "runtime/view/view_value.h"

class AuctionCompanyView;
class AuctionCompanyBuyView;
class FocusTipsView;
class PutawayView;
class XuiBaseView;
struct SCConsignItemList;
struct SCConsignUpdateItem;
struct SCConsignRecordList;
struct SCConsignGuanZhuItem;
struct SCConsignRedNotice;

// The listing dialog's record: the bag item or own listing, its count and what the dialog offers.
struct PutawayParam {
  int item_id = 0;
  int64_t num = 0;
  int operType = AuctionCompanyData::PUTAWAY;
  int64_t series = 0;
};

class AuctionCompanyCtrl : public BaseController, public Singleton<AuctionCompanyCtrl> {
 public:
  // The fields of a list query; a field the caller leaves out is 0.
  struct ConsignInfoReq {
    int op_type = 0;
    int consign_type = 0;
    int sort_type = 0;
    int is_asc = 0;
    int grade = 0;
    int equip_type = 0;
    int64_t last_item_guid = 0;
  };
  struct SellItemReq {
    int64_t series = 0;
    int64_t count = 0;
    int is_guild = 0;
  };

  AuctionCompanyCtrl();
  ~AuctionCompanyCtrl() override;

  std::unique_ptr<AuctionCompanyData> data;
  std::unique_ptr<AuctionCompanyView> view;
  std::unique_ptr<FocusTipsView> tipsView;
  std::unique_ptr<PutawayView> putawayView;
  std::unique_ptr<AuctionCompanyBuyView> buyView;

  // ---- requests
  static void CSConsignInfoReq(const ConsignInfoReq& req_info);
  // The bid and the purchase: through the paid gate; false when the gate held the request back.
  bool CSConsignAuctionReq(int64_t item_guid, int64_t expect_price);
  bool CSConsignBuyReq(int64_t item_guid, int64_t expect_price);
  static void CSConsignCancelReq(int64_t item_guid);
  static void CSConsignSellItemReq(const SellItemReq& req_info);
  // The listing dialog's listing and withdrawal: through the listing gate; false when held back.
  bool PutawayReq(const SellItemReq& req_info);
  bool SoldOutReq(int64_t item_guid);
  static void CSConsignRecord(int record_page, int record_type);
  static void CSConsignSetGuanZhu(int64_t value);

  // ---- openers (nothing when the window does not exist)
  void OpenView();
  void OpenFocusTipsView(const ConsignItem& record);
  PutawayView* OpenPutawayView(const PutawayParam& param);
  void OpenBuyView(const ConsignItem& record);

  // 1 while a red notice is held (its value 0 included), else 0.
  int GetRemindNum() const;
  // The tab the main window selected last (0: none since its release).
  int GetSelectIndex() const;
  const PaidRequestGate& paid_gate() const { return paid_gate_; }
  const PaidRequestGate& listing_gate() const { return listing_gate_; }

  // A listing record as a flush value: its fields by name, the record itself under "record".
  static ViewValue RecordValue(const ConsignItem& record);

 private:
  void RegisterAllProtocols();
  void OnSCConsignItemList(const SCConsignItemList& msg);
  void OnSCConsignUpdateItem(const SCConsignUpdateItem& msg);
  void OnSCConsignRecordList(const SCConsignRecordList& msg);
  void OnSCConsignGuanZhuItem(const SCConsignGuanZhuItem& msg);
  void OnSCConsignRedNotice(const SCConsignRedNotice& msg);
  // The answer to the pending bid or purchase names its listing: the gate opens.
  void AnswerFor(int64_t series);
  bool SendPaid(int64_t item_guid, int64_t expect_price, bool is_buy);
  // A message or bag change named the series: the listing gate opens when it waits on it.
  void ListingAnswerFor(int64_t series);
  // The bid and buy dialog follows its listing: redrawn on a change, closed when it is gone.
  void FollowBuyView(const SCConsignUpdateItem& msg);
  void RegisterTipButtons();

  PaidRequestGate paid_gate_{"[AuctionCompanyCtrl] bid or purchase"};
  std::optional<int64_t> pending_series_;
  PaidRequestGate listing_gate_{"[AuctionCompanyCtrl] listing or withdrawal", PaidRequestGate::Wait::kInterval};
  std::optional<int64_t> pending_listing_;
  std::shared_ptr<ItemData::ChangeFn> bag_change_;
};

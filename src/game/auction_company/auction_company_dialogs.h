#pragma once
// The auction house's three small windows, made once by AuctionCompanyCtrl under their view
// names and opened through its openers, one file each:
//
//   auction_company_buy_view.cpp  AuctionCompanyBuyView, the bid and buy dialog: confirms a bid
//                                 on a listing that already has a bidder, or a purchase at the
//                                 fixed price
//   focus_tips_view.cpp           FocusTipsView, the watch pop-up: a new listing that matches
//                                 the player's watch setting, with a way to the world market
//   putaway_view.cpp              PutawayView, the listing dialog beside the item tip: lists a
//                                 count of a bag item in the guild or world market, or
//                                 withdraws an own listing
//
// Each is flushed at index 0 with its record under "all" and starts afresh at every flush.
// None of them settles anything: they send the listing's series (and the amount on screen as
// the price the player agreed to); the lists and the bag change only with the server's answer.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/auction_company/auction_company_ctrl.h"
#include "game/common/xui_base_view.h"
#include "protocol/auction_msg.h"

class BaseCell;
struct ItemConfigRecord;

class AuctionCompanyBuyView : public XuiBaseView {
 public:
  AuctionCompanyBuyView();
  ~AuctionCompanyBuyView() override;
  const std::optional<ConsignItem>& record() const { return data; }
  // The amount the dialog shows as the price of its confirmation: the listing's price in bid
  // mode, the fixed price of the whole listing in buy mode; none without the item's config (or
  // without a fixed price in buy mode).
  std::optional<int64_t> ShownAmount() const;
  void OnClickBidding();
  void OnClickBuy();
  // The listing changed under the open dialog: redrawn with the new record, in its mode.
  void FollowUpdate(const ConsignItem& record);
  // The listing is gone: the dialog closes with a floating notice.
  void ListingGone();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  void Draw();
  std::optional<ConsignItem> data;
  std::unique_ptr<BaseCell> cell_;
  // The middle line's caption of the layout (the bid step), put back after a buy-mode drawing.
  std::string bid_caption_;
};

class FocusTipsView : public XuiBaseView {
 public:
  FocusTipsView();
  ~FocusTipsView() override;
  const std::optional<ConsignItem>& record() const { return data; }
  void OnClickGoNow();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;
  void ReleaseCallBack() override;

 private:
  std::optional<ConsignItem> data;
  std::unique_ptr<BaseCell> cell_;
};

class PutawayView : public XuiBaseView {
 public:
  PutawayView();
  ~PutawayView() override;
  const std::optional<PutawayParam>& record() const { return data; }
  int64_t count_num() const { return count_num_; }
  int64_t max_count_num() const { return max_count_num_; }
  void OnClickAdd();
  void OnClickMinus();
  // is_guild: 1 the guild market, 0 the world market.
  void OnClickPutaway(int is_guild);
  void OnClickSellOut();

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  void DrawNumbers();
  std::optional<PutawayParam> data;
  const ItemConfigRecord* cfg_ = nullptr;
  int64_t count_num_ = 0;
  int64_t max_count_num_ = 0;
  int64_t dealPrice = 0;
  int64_t dealMaxPrice = 0;
};

#pragma once
// The auction house's three small windows, made once by AuctionCompanyCtrl under their view
// names and opened through its openers: the bid and buy dialog AuctionCompanyBuyView and the
// watch pop-up FocusTipsView (each drawn from a listing record), and the listing dialog
// PutawayView (drawn from a listing request record). Each is flushed at index 0 with its record
// under "all" and keeps the record it was flushed with last.
#include <optional>

#include "game/auction_company/auction_company_ctrl.h"
#include "game/common/xui_base_view.h"
#include "protocol/auction_msg.h"

class AuctionCompanyBuyView : public XuiBaseView {
 public:
  AuctionCompanyBuyView();
  ~AuctionCompanyBuyView() override;
  const std::optional<ConsignItem>& record() const { return data; }

 protected:
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  std::optional<ConsignItem> data;
};

class FocusTipsView : public XuiBaseView {
 public:
  FocusTipsView();
  ~FocusTipsView() override;
  const std::optional<ConsignItem>& record() const { return data; }

 protected:
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  std::optional<ConsignItem> data;
};

class PutawayView : public XuiBaseView {
 public:
  PutawayView();
  ~PutawayView() override;
  const std::optional<PutawayParam>& record() const { return data; }

 protected:
  void OnFlush(const XuiFlushParam& param_t, int index) override;

 private:
  std::optional<PutawayParam> data;
};

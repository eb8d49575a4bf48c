#pragma once
// The auction house headless: the real controller, model and windows over the message sink, the
// shipped layouts and texts, a small item fixture (goods priced in the activity score, one in
// gold, equipment of two grades) and a small filter table. Listings are made relative to the
// server clock now.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../common_road/item_window_host.h"
#include "config/server/consignment_tables.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/auction_company/auction_company_view.h"
#include "platform/scene/label.h"
#include "protocol/auction_msg.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/ui_services.h"

namespace auction_test {

inline constexpr int kBox = 5451;        // activity score, fixed price 300 a piece, step 10
inline constexpr int kNoFixed = 5452;    // activity score, no fixed price
inline constexpr int kGold = 5453;       // priced in gold
inline constexpr int kEquipLow = 11041;  // equipment of type 1, grade 25, level 60
inline constexpr int kEquipHigh = 12041; // equipment of type 2, grade 30, circle 2
inline constexpr int64_t kMe = 900001;

class AuctionHost : public ItemWindowHost {
 protected:
  AuctionHost();
  ~AuctionHost() override;

  AuctionCompanyCtrl& ctrl() { return *ctrl_; }
  AuctionCompanyData& model() { return *ctrl_->data; }
  AuctionCompanyView& view() { return *ctrl_->view; }

  // A listing of `item_id` x `num` at `price`, ending `left` seconds from now.
  static ConsignItem Listing(int64_t series, int item_id = kBox, int64_t price = 100, int64_t left = 3600,
                             int64_t seller = 5, int64_t bidder = 0, int64_t num = 1);
  template <class T>
  void Inject(const T& msg) {
    sink().Inject(msg);
    RunFrames(2);  // the handler, then the window's flush
  }
  void List(int op_type, std::vector<ConsignItem> list, int is_add = 0) {
    SCConsignItemList m;
    m.op_type = op_type;
    m.is_add = is_add;
    m.list = std::move(list);
    Inject(m);
  }
  void Update(int kind, const ConsignItem& item, int64_t guid = 0) {
    SCConsignUpdateItem m;
    m.update_type = kind;
    m.item_guid = guid;
    m.item = item;
    Inject(m);
  }
  std::vector<int64_t> Series(int list_type) {
    std::vector<int64_t> out;
    for (const ConsignItem& r : model().GetAuctionCompanyData(list_type)) out.push_back(r.item.series);
    return out;
  }
  // Opens the main window at `tab` and waits until it shows.
  bool OpenAt(int tab);
  std::vector<CSConsignInfoReq> Queries() { return sink().Sent<CSConsignInfoReq>(); }

  std::unique_ptr<RemindManager> reminds_;
  // The real item tip (its service records what it was opened with) and the error notice.
  std::unique_ptr<SysMsgService> sys_msg_;
  std::unique_ptr<TipsCtrl> tips_;
  std::unique_ptr<AuctionCompanyCtrl> ctrl_;
};

inline std::string Text(Node* n) {
  auto* l = dynamic_cast<Label*>(n);
  return l ? l->getString() : "";
}

}  // namespace auction_test

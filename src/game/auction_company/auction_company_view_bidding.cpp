// The own-bids tab: the listings the player has bid on, as market rows (with their buttons, the
// leading mark and the countdown), sorted by this tab's own three headers.
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/auction_company/auction_company_view.h"
#include "game/time/time_ctrl.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kBiddingArrows[3] = {"img_arrow2", "img_arrow3", "img_arrow4"};
constexpr const char* kBiddingHeaders[3] = {"img_txt2", "img_txt3", "img_txt4"};

// The tab's nodes by their row-qualified names (the market page has headers of the same names).
std::string BiddingNode(const char* name) { return std::string("layout_bidding.") + name; }

}  // namespace

void AuctionCompanyView::InitBiddingAuction() {
  if (bidding_built) return;
  Node* page = GetWidget("layout_bidding");
  if (!page) return;
  bidding_built = true;
  // Header k sorts by column k - 1.
  for (int c = 1; c <= 3; ++c)
    if (Node* header = GetWidget(BiddingNode(kBiddingHeaders[c - 1])))
      XUI::AddClickEventListener(header, [this, c] { HandleBiddingSortInfo(c); });
  if (auto ph = ph_list.find("ph_bidding_list"); ph != ph_list.end()) {
    const Rect& r = ph->second;
    bidding_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                     [] { return std::make_unique<WorldBiddingItem>(); });
    bidding_list_->SetItemsInterval(2);
    bidding_list_->SetJumpDirection(ListView::Keep);
    bidding_list_->AddTo(page, 10);
    // The window's countdown counts these rows down too.
    updateList.push_back(bidding_list_.get());
  }
  DrawBiddingArrows();
}

void AuctionCompanyView::DrawBiddingArrows() {
  for (int c = 0; c < 3; ++c)
    if (Node* arrow = GetWidget(BiddingNode(kBiddingArrows[c])))
      arrow->setRotation(biddingSortInfoList[static_cast<size_t>(c)] ? 0 : 180);
}

void AuctionCompanyView::HandleBiddingTabCallBack() {
  // The arrows go back to remaining time up without a request; then one request from them.
  biddingSortInfoList = {true, false, false};
  DrawBiddingArrows();
  AuctionCompanyCtrl::ConsignInfoReq req;
  req.op_type = AuctionCompanyData::enGetConsignSelfAuctionItem;
  req.sort_type = AuctionCompanyData::enConsignSortTime;
  req.is_asc = 1;
  AuctionCompanyCtrl::CSConsignInfoReq(req);
  FlushBiddingAuction();
}

void AuctionCompanyView::HandleBiddingSortInfo(int column) {
  if (column < 1 || column > 3) return;
  const size_t c = static_cast<size_t>(column - 1);
  const bool was_up = biddingSortInfoList[c];
  biddingSortInfoList = {false, false, false};
  biddingSortInfoList[c] = !was_up;
  DrawBiddingArrows();
  AuctionCompanyCtrl::ConsignInfoReq req;
  req.op_type = AuctionCompanyData::enGetConsignSelfAuctionItem;
  req.sort_type = column - 1;
  req.is_asc = biddingSortInfoList[c] ? 1 : 0;
  AuctionCompanyCtrl::CSConsignInfoReq(req);
}

void AuctionCompanyView::FlushBiddingAuction() {
  AuctionCompanyData* model = AuctionCompanyData::Instance;
  if (!model || !bidding_list_) return;
  const int64_t now = static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
  std::vector<ViewValue> rows;
  if (const std::vector<ConsignItem>* list = model->FindList(AuctionCompanyData::enGetConsignSelfAuctionItem))
    for (const ConsignItem& r : *list)
      if (r.sell_time > now) rows.push_back(ViewValue::Object(r));
  const bool empty = rows.empty();
  bidding_list_->SetDataList(std::move(rows));
  if (Node* null_cell = GetWidget(BiddingNode("img_null_biddingcell"))) null_cell->setVisible(empty);
}

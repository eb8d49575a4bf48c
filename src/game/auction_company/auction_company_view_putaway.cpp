// The own-listings tab: the player's listings (two columns) beside the bag items that may be
// listed (four columns). Choosing either opens the item tip of the auction house, whose button
// opens the listing dialog. Both grids change only with the server's messages: the list and
// update messages for the listings, the bag messages for the bag grid.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/auction_company/auction_company_view.h"
#include "game/common/equip_tip.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr int kListingColumns = 2;
constexpr int kBagColumns = 4;

std::string PutawayNode(const char* name) { return std::string("layout_putaway.") + name; }

// Both selection handlers build their tip parameters here, so a listing and a bag item reach the
// tip with the same four keys. They differ in operType: SOLDOUT for an own listing, PUTAWAY for a
// bag item.
ViewValue ListingParam(int item_id, int64_t num, int oper, int64_t series) {
  return ViewValue::Map({{"item_id", item_id}, {"num", num}, {"operType", oper}, {"series", series}});
}

}  // namespace

void AuctionCompanyView::InitPutaway() {
  // The flag is set once the page has been found, so a call made before the page exists changes
  // nothing and a later call can still build the tab. ReleaseOwnTabs clears the flag again.
  if (putaway_built) return;
  Node* page = GetWidget("layout_putaway");
  if (!page) return;
  putaway_built = true;
  BaseCell::RegisterItemType<ItemRecord>();
  // 1. The own listings.
  if (auto ph = ph_list.find("ph_putaway_list"); ph != ph_list.end()) {
    const Rect& r = ph->second;
    putaway_list_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kListingColumns,
                                       [] { return std::make_unique<PutawayItemRender>(); });
    putaway_list_->SetItemsInterval(4);
    putaway_list_->AddTo(page, 10);
    // The index handed over counts from 1; the handlers subtract 1 before they look into their
    // vectors.
    putaway_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectPutawayListing(index); });
  }
  // 2. Every bag change rebuilds the sellable items.
  if (ItemData::Instance) {
    // The instance is remembered so that ReleaseOwnTabs can tell whether the callback was
    // registered with the ItemData that exists at that time.
    bag_owner_ = ItemData::Instance;
    // The callback captures this and must be unregistered before the view goes; the shared pointer
    // is kept because the same object is handed back for that. Its arguments are ignored, as one
    // changed item can alter which items belong in the grid and where they stand.
    bag_change_ = std::make_shared<ItemData::ChangeFn>(
        [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { FillPutawayBag(); });
    bag_owner_->NotifyDataChangeCallBack(bag_change_);
  }
  // 3. The bag grid; it keeps its scroll position when refilled.
  if (auto ph = ph_list.find("ph_putaway_bag"); ph != ph_list.end()) {
    const Rect& r = ph->second;
    bag_list_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kBagColumns,
                                   [] { return std::make_unique<PutawayItemCell>(); });
    bag_list_->SetItemsInterval(4);
    bag_list_->SetJumpDirection(ListView::Keep);
    bag_list_->AddTo(page, 10);
    bag_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectPutawayBagItem(index); });
  }
  FillPutawayBag();
}

// Takes a new snapshot of the sellable items and draws it in the same order. SelectPutawayBagItem
// turns a cell's index into a position in putawayBagList, so the vector and the grid have to be
// replaced together; sorting or filtering just one of them would open the wrong item.
void AuctionCompanyView::FillPutawayBag() {
  if (!AuctionCompanyData::Instance) return;
  putawayBagList = AuctionCompanyData::Instance->GetPutawayBagList();
  if (!bag_list_) return;
  std::vector<ViewValue> cells;
  cells.reserve(putawayBagList.size());
  for (const ItemPtr& item : putawayBagList) cells.push_back(ViewValue::Object(*item));
  bag_list_->SetDataList(std::move(cells));
}

// Asks the server for the own listings, then draws both grids from the data already held, so the
// tab has content while the answer is on its way.
void AuctionCompanyView::HandlePutawayTabCallBack() {
  AuctionCompanyCtrl::ConsignInfoReq req;
  req.op_type = AuctionCompanyData::enGetConsignSelfItem;
  AuctionCompanyCtrl::CSConsignInfoReq(req);
  FillPutawayBag();
  FlushPutawayAuction();
}

// Redraws the listings and the counter from the model. When the model has no list for this request
// type, held stays 0 and rows stays empty, so the grid is emptied and the counter starts with 0.
// With three listings it reads 3, a slash and MaxConsignNum.
void AuctionCompanyView::FlushPutawayAuction() {
  AuctionCompanyData* model = AuctionCompanyData::Instance;
  if (!model || !putaway_list_) return;
  std::vector<ViewValue> rows;
  size_t held = 0;
  if (const std::vector<ConsignItem>* list = model->FindList(AuctionCompanyData::enGetConsignSelfItem)) {
    held = list->size();
    for (const ConsignItem& r : *list) rows.push_back(ViewValue::Object(r));
  }
  putaway_list_->SetDataList(std::move(rows));
  // Unlike the bag grid, this one returns to its top on each redraw.
  putaway_list_->JumpToTop();
  if (auto* count = dynamic_cast<Label*>(GetWidget(PutawayNode("txt_putaway_count"))))
    count->setString(std::to_string(held) + "/" + std::to_string(AuctionCompanyData::MaxConsignNum));
}

void AuctionCompanyView::SelectPutawayListing(int index) {
  const AuctionCompanyData* model = AuctionCompanyData::Instance;
  const std::vector<ConsignItem>* list = model ? model->FindList(AuctionCompanyData::enGetConsignSelfItem) : nullptr;
  // The index is checked against the model's present list, which may have changed since the grid
  // was drawn. The test for less than 1 is needed as well: 0 would pass the size comparison, and
  // index - 1 would then wrap to a huge position.
  if (!list || index < 1 || static_cast<size_t>(index) > list->size() || !ItemTipService::Instance) return;
  const ConsignItem& r = (*list)[static_cast<size_t>(index - 1)];
  ItemTipService::Instance->OpenItem(ViewValue::Object(r.item), EquipTip::FROM_AUCTION_COMPANY,
                                     ListingParam(r.item.item_id, r.item.num, AuctionCompanyData::SOLDOUT, r.item.series));
}

void AuctionCompanyView::SelectPutawayBagItem(int index) {
  AuctionCompanyData* model = AuctionCompanyData::Instance;
  if (!model || index < 1 || static_cast<size_t>(index) > putawayBagList.size()) return;
  const std::vector<ConsignItem>* own = model->FindList(AuctionCompanyData::enGetConsignSelfItem);
  // A full set of listings stops the choice before the tip opens. If the model has no list yet,
  // own is null and this check lets the item through.
  if (own && own->size() >= static_cast<size_t>(AuctionCompanyData::MaxConsignNum)) {
    if (SysMsgService::Instance && Language::Instance)
      SysMsgService::Instance->ErrorRemind(Language::Instance->Text("AuctionCompany", "MaxConsignNumTips"));
    // The refused item loses its selection, so no cell stays marked without a tip belonging to it.
    if (bag_list_) bag_list_->CancelSelect();
    return;
  }
  const ItemPtr& item = putawayBagList[static_cast<size_t>(index - 1)];
  if (!item || !ItemTipService::Instance) return;
  // The num passed on is the count of the whole stack; how many of it are listed is chosen later
  // in the dialog.
  ItemTipService::Instance->OpenItem(ViewValue::Object(*item), EquipTip::FROM_AUCTION_COMPANY,
                                     ListingParam(item->item_id, item->num, AuctionCompanyData::PUTAWAY, item->series));
}

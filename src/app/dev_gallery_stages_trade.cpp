// The gallery's trading stages: the auction house at level 80 (its function-opening row; the
// devserver's open-server day is past the row's day 2), each market tab filled from the
// devserver's default listings, and its own tabs with rows: the role holds a tradeable stack, an
// own listing (a default one) and a listing it bids on, and buys a listing at its fixed price,
// so the records hold a purchase; the watch tab shows a stored setting. Its three small windows
// are opened by call: the bid and buy dialog in both modes, the listing dialog with a bag item,
// the watch pop-up with a listing of the world market.
// And the face-to-face trade window, reached as a player reaches it.
// The devserver's scripted partner (a name with markup characters) asks to trade; the gallery
// taps the HUD's trade invitation and the dialog's OK, and the partner's trade begins with one
// offered item, so the window shows both titles, the partner's offer and the bag grid (a
// tradeable and a bound item in the bag, the bound one absent from it). A second picture after
// the own lock, with which the scripted partner locks: the partner's locked mark.
// And the lookup window, opened by call over the gallery's own role with a few pieces worn.
#include <chrono>
#include <memory>
#include <string>

#include "app/dev_gallery_stages_shared.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_view.h"
#include "game/common/alert.h"
#include "game/common/view_def.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/time/time_ctrl.h"
#include "game/auction_company/auction_company_view.h"
#include "platform/net/http_client.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/accordion_custom.h"
#include "runtime/ui/tabbar_two.h"

namespace dev_gallery_stages {

namespace {

constexpr int kAuctionLevel = 80;
// The devserver's first default listing of the world market (tools/devserver/role_auction.cpp).
constexpr int kDefaultItem = 5451;
constexpr int64_t kDefaultSeries = 7001;

bool RoleLevelIs(int64_t level) {
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) == level;
}

// A listing of the world market the model holds, else one as the devserver lists it first.
ConsignItem WorldListing() {
  if (AuctionCompanyData::Instance)
    if (const auto* l = AuctionCompanyData::Instance->FindList(AuctionCompanyData::enServerAuctionList); l && !l->empty())
      return l->front();
  ConsignItem r;
  r.item.item_id = kDefaultItem;
  r.item.num = 1;
  r.item.series = kDefaultSeries;
  r.price = 100;
  r.sell_time = static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) + 3600;
  r.role_id = 1;
  return r;
}

AuctionCompanyCtrl* Auction() { return AuctionCompanyCtrl::Instance; }

// The own tabs' state: a stack to list, a listing the role bids on, a score to buy with and a
// watch setting (weapons and helmets, every tier).
constexpr int kSellable = 5452;
constexpr int64_t kGalleryScore = 5000;
constexpr int64_t kGalleryWatch = 0b101;
std::string OwnTabControls(int64_t score, int64_t watch) {
  return "attr?other_attrs=" + HttpClient::UrlEncode("{\"" + std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE)) +
                                                     "\":" + std::to_string(score) + ",\"" +
                                                     std::to_string(static_cast<int>(OTHER_OBJ_ATTR::ACTOR_CONSIGN_GUAN_ZHU)) +
                                                     "\":" + std::to_string(watch) + "}");
}
// A listing of another seller on which the gallery's player is the bidder.
std::string BidOnControl() {
  return "auction?fields=" + HttpClient::UrlEncode("{\"item\":12041,\"price\":650,\"bidder_is_player\":true}");
}

// The stage's purchase: bought once (as its dialog does), so the records hold a purchase, and the
// records asked for again each second of real time until the purchase's record is held.
struct StagePurchase {
  bool bought = false;
  std::chrono::steady_clock::time_point asked{};
};

bool RecordsAsked(StagePurchase& p) {
  if (!Auction() || !AuctionCompanyData::Instance) return false;
  const auto ask_records = [&p] {
    p.asked = std::chrono::steady_clock::now();
    AuctionCompanyCtrl::CSConsignRecord(AuctionCompanyData::enCosignRecordActor, AuctionCompanyData::enCosignRecordBuy);
  };
  if (!p.bought && ItemData::Instance &&
      ItemData::Instance->GetItemNumInBagById(0, tagAwardType::qatActivityScore) >= kGalleryScore) {
    p.bought = true;
    Auction()->CSConsignBuyReq(kDefaultSeries, 300);
    ask_records();
  }
  if (!p.bought) return false;
  if (!AuctionCompanyData::Instance->GetTraceRecordData(AuctionCompanyData::enCosignRecordActor,
                                                        AuctionCompanyData::enCosignRecordBuy)
           .empty())
    return true;
  if (std::chrono::steady_clock::now() - p.asked >= std::chrono::seconds(1)) ask_records();
  return false;
}

// Asks once for the first page of each market (as their tabs ask); true once all three are held.
// The window draws what the model holds of a market as its tab shows, so each tab's picture has
// its rows however soon it is taken after the tab's own query. (Once a process: the gallery runs
// once.)
bool MarketsHeld() {
  static bool asked = false;
  if (!AuctionCompanyData::Instance) return false;
  if (!asked) {
    asked = true;
    for (int list_type : {AuctionCompanyData::enServerAuctionList, AuctionCompanyData::enGuildAuctionList,
                          AuctionCompanyData::enGetConsignPelloqList}) {
      AuctionCompanyCtrl::ConsignInfoReq req;
      req.op_type = list_type;
      req.is_asc = 1;
      AuctionCompanyCtrl::CSConsignInfoReq(req);
    }
  }
  for (int list_type : {AuctionCompanyData::enServerAuctionList, AuctionCompanyData::enGuildAuctionList,
                        AuctionCompanyData::enGetConsignPelloqList}) {
    const auto* l = AuctionCompanyData::Instance->FindList(list_type);
    if (!l || l->empty()) return false;
  }
  return true;
}

// The auction house's main window and its three small windows.
void AddAuctionStages(GalleryStages& stages) {
  const std::string level = LevelControl(kAuctionLevel);
  const std::string back = LevelControl(kNewRoleLevel);
  stages[ViewName::AuctionCompanyView] = {
      .controls = {level, "give?item=" + std::to_string(kSellable) + "&num=3", OwnTabControls(kGalleryScore, kGalleryWatch),
                   BidOnControl()},
      .restore = {back, "take?item=" + std::to_string(kSellable) + "&num=3", OwnTabControls(0, 0)},
      .ready = [purchase = std::make_shared<StagePurchase>()] {
        return RoleLevelIs(kAuctionLevel) && MarketsHeld() && BagItem(kSellable) && RecordsAsked(*purchase);
      },
      .restored = [] { return RoleLevelIs(kNewRoleLevel); },
      // The records tab opens its first group; the picture of its first entry shows the purchase.
      .pages = {{TabIndex::auction_company_record, "buy", [] {
                   AuctionCompanyView* v = Auction() ? Auction()->view.get() : nullptr;
                   if (v && v->accordion()) v->accordion()->JumpItemByID(v->accordion()->GetListID({1, 1}));
                 }}}};
  // The window keeps its tab strip to itself: each tab is its toggle there.
  for (int tab = TabIndex::auction_company_guild; tab <= TabIndex::auction_company_focus; ++tab)
    stages[ViewName::AuctionCompanyView].tab_ways[tab] = {{.node = [tab]() -> Node* {
      AuctionCompanyView* v = Auction() ? Auction()->view.get() : nullptr;
      return v && v->IsOpen() && v->tabbar() ? v->tabbar()->GetToggle(tab) : nullptr;
    }}};
  stages[ViewName::AuctionCompanyBuyView] = {
      .open = GalleryStage::Open::ByCall, .call = [] {
        if (!Auction()) return false;
        ConsignItem r = WorldListing();
        r.bid_role_id = 900104;
        r.buyType = AuctionCompanyData::BIDDING;
        Auction()->OpenBuyView(r);
        return true;
      },
      .pages = {{0, "buy", [] {
                   if (!Auction()) return;
                   ConsignItem r = WorldListing();
                   r.buyType = AuctionCompanyData::BUY;
                   Auction()->OpenBuyView(r);
                 }}}};
  stages[ViewName::FocusTipsView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                       if (!Auction()) return false;
                                       Auction()->OpenFocusTipsView(WorldListing());
                                       return true;
                                     }};
  stages[ViewName::PutawayView] = {.open = GalleryStage::Open::ByCall, .call = [] {
                                     if (!Auction()) return false;
                                     // A stack of the bag when the role holds one.
                                     const ItemRecord* bag = BagItem(kSellable);
                                     const ConsignItem r = WorldListing();
                                     Auction()->OpenPutawayView(bag ? PutawayParam{bag->item_id, bag->num, AuctionCompanyData::PUTAWAY, bag->series}
                                                                    : PutawayParam{r.item.item_id, r.item.num, AuctionCompanyData::PUTAWAY, r.item.series});
                                     return true;
                                   }};
}

constexpr int kTradeable = 11041, kBoundKind = 11042;

MainUiIcon* TradeIcon() {
  MainUiIcon* icon = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::EXCHANGE) : nullptr;
  return icon && icon->IsVisible() ? icon : nullptr;
}

// The face-to-face trade window.
void AddExchangeStages(GalleryStages& stages) {
  stages[ViewName::Exchange] = {
      .controls = {"give?item=" + std::to_string(kTradeable), "give?item=" + std::to_string(kBoundKind) + "&bind=1",
                   "exchange?ask=1"},
      .restore = {"take?item=" + std::to_string(kTradeable), "take?item=" + std::to_string(kBoundKind)},
      .ready = [] { return TradeIcon() && BagItem(kTradeable) && BagItem(kBoundKind); },
      .pages = {{0, "locked", [] { ExchangeCtrl::ExchangeLockReq(); }}},
      .way = {{.node = []() -> Node* {
                 MainUiIcon* icon = TradeIcon();
                 return icon ? icon->GetView()->TextureLayout() : nullptr;
               }},
              {.node = []() -> Node* {
                 Alert* dialog = ExchangeCtrl::Instance ? ExchangeCtrl::Instance->GetRequestAlert() : nullptr;
                 return dialog && dialog->IsOpen() ? dialog->GetWidget("btn_alert_ok") : nullptr;
               }}}};
}

// The lookup window over the gallery's own role, which wears a weapon and a dress (put on in the
// devserver's worn state, never passing the bag) and a blue dragon seal piece: the circle page, and
// after the special group's button the seal page.
constexpr int kBrowseWeapon = 11011, kBrowseDress = 11012, kBrowseSeal = 3001;

bool BrowseReady() {
  const EquipData* worn = EquipData::Instance;
  const ItemRecord* weapon = worn ? worn->GetGridData(EquipIndex::Weapon) : nullptr;
  const ItemRecord* dress = worn ? worn->GetGridData(EquipIndex::Dress) : nullptr;
  return weapon && weapon->item_id == kBrowseWeapon && dress && dress->item_id == kBrowseDress;
}

void AddBrowseStages(GalleryStages& stages) {
  const std::string seal = std::to_string(EquipGuanWeiTypeIndex::itSiShengQLPos1);
  auto wear = [](int slot, int item) { return "wear?slot=" + std::to_string(slot) + "&item=" + std::to_string(item); };
  stages[ViewName::Browse] = {
      .controls = {wear(EquipIndex::Weapon, kBrowseWeapon), wear(EquipIndex::Dress, kBrowseDress),
                   SendControl("SCItemEquipList", R"({"slot":)" + seal + R"(,"itemid":)" + std::to_string(kBrowseSeal) + "}")},
      // Taken off on the client alone: a piece back in the bag would queue the new-item popup.
      .restore = {TakeOffControl(EquipIndex::Weapon), TakeOffControl(EquipIndex::Dress),
                  SendControl("SCItemEquipList", R"({"slot":)" + seal + R"(,"itemid":0})")},
      .ready = BrowseReady,
      .restored = [] { return EquipData::Instance && !EquipData::Instance->GetGridData(EquipIndex::Dress); },
      .open = GalleryStage::Open::ByCall,
      .call = [] {
        if (!BrowseCtrl::Instance || !GameVoManager::Instance) return false;
        BrowseCtrl::Instance->OpenBrowseView(GameVoManager::Instance->GetMainRoleVo().name);
        return true;
      },
      .pages = {{0, "special", [] {
                   if (!BrowseCtrl::Instance || !BrowseCtrl::Instance->browse_view) return;
                   if (Node* b = BrowseCtrl::Instance->browse_view->GetWidget("btn_sxsz")) XUI::SimulateClick(b);
                 }}}};
}

}  // namespace

void AddTradeStages(GalleryStages& stages) {
  AddAuctionStages(stages);
  AddExchangeStages(stages);
  AddBrowseStages(stages);
}

}  // namespace dev_gallery_stages

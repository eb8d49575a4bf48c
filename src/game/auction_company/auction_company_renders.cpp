/*
 * Draws the market rows and the filter entries, and turns a market row's clicks into a bid or an
 * opened buy dialog. CreateChild builds the named widgets and OnFlush fills them from data_,
 * copying the listing into shown_. The countdown and both click handlers work on that copy, so
 * has_record_ has to be tested before it is read. Through AuctionCompanyCtrl, a first bid is sent
 * directly, while later bids and fixed price purchases open the dialog.
 */
#include "game/auction_company/auction_company_renders.h"

#include <limits>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_ctrl.h"
#include "game/auction_company/auction_company_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

// Gives 0 while there is no role data. Listings also use 0 for "no bidder", so callers test the
// listing's id against 0 first; otherwise 0 == 0 would mark a listing without bids as the
// player's.
int64_t MainRoleId() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) : 0; }

void SetRowText(Node* n, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

}  // namespace

// ---------------------------------------------------------------------------------- WorldBiddingItem

WorldBiddingItem::WorldBiddingItem() { SetContentSize(Size(kW, kH)); }
WorldBiddingItem::~WorldBiddingItem() = default;

Node* WorldBiddingItem::Part(const char* name) {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}

void WorldBiddingItem::CreateChild() {
  BaseRender::CreateChild();
  Node* view = GetView();
  if (!view) return;
  auto add = [&](std::unique_ptr<Node> n, const char* name, int z = 1) {
    n->setName(name);
    Node* added = view->addChild(std::move(n), z);
    node_t_list[name] = NodeRef(added);
    return added;
  };
  add(XUI::CreateImageViewScale9(0, 0, kW, kH - 4, ResPath::GetAuctionCompany("img_bg1")), "img_bg1", 0);
  add(XUI::CreateImageViewScale9(0, 0, kW, kH - 4, ResPath::GetAuctionCompany("img_bg2")), "img_bg2", 0);
  Node* ph = add(XUI::CreateLayout(6, (kH - 4 - BaseCell::kSize) / 2, BaseCell::kSize, BaseCell::kSize), "ph_cell");
  cell_ = std::make_unique<BaseCell>();
  cell_->AddTo(ph);
  cell_->Flush();
  // The columns stand under the market page's headers: item, remaining time, bid price, fixed
  // price, the two buttons.
  add(XUI::CreateText(92, 26, 190, 30, TextHAlign::Left, "", 18), "txt_name");
  add(XUI::CreateText(290, 26, 100, 30, TextHAlign::Center, "", 18), "txt_time");
  add(XUI::CreateImageView(430, 30, ShopData::GetMoneyTypeIcon(MoneyType::mtActivityScore)), "img_bidding_icon");
  add(XUI::CreateText(458, 26, 100, 30, TextHAlign::Left, "", 18), "txt_bidding_price");
  add(XUI::CreateImageView(430, 58, ResPath::GetAuctionCompany("img_price_tips")), "img_price_tips");
  add(XUI::CreateImageView(590, 30, ShopData::GetMoneyTypeIcon(MoneyType::mtActivityScore)), "img_price_icon");
  add(XUI::CreateText(618, 26, 120, 30, TextHAlign::Left, "", 18), "txt_one_price");
  Node* bid = add(XUI::CreateButton(796, 44, 90, 36, "竞价", ResPath::GetCommon("btn_103")), "btn_bidding");
  // Both handlers capture this, so the buttons must not deliver clicks after the row is destroyed.
  XUI::AddClickEventListener(bid, [this] { OnClickBidding(); }, true);
  Node* one = add(XUI::CreateButton(796, 4, 90, 36, "一口价", ResPath::GetCommon("btn_103")), "btn_one_price");
  XUI::AddClickEventListener(one, [this] { OnClickOnePrice(); }, true);
}

// The pointer leads into the row itself: the next flush overwrites what it shows, and the
// countdown rewrites its remain_time. Callers that need the listing for longer should copy it.
const ConsignItem* WorldBiddingItem::record() const { return has_record_ ? &shown_ : nullptr; }

// Covers the currency icons and the bid mark as well as the buttons. Passing true also shows
// img_price_tips, so OnFlush has to decide that mark after this call.
void WorldBiddingItem::SetButtonsShown(bool shown) {
  for (const char* n : {"btn_bidding", "btn_one_price", "img_bidding_icon", "img_price_icon", "img_price_tips"})
    if (Node* node = Part(n)) node->setVisible(shown);
}

void WorldBiddingItem::OnFlush() {
  const bool even = GetIndex() % 2 == 0;
  if (Node* n = Part("img_bg1")) n->setVisible(even);
  if (Node* n = Part("img_bg2")) n->setVisible(!even);
  const ConsignItem* rec = data_.AsObject<ConsignItem>();
  // Without a record shown_ keeps its old contents, and this flag alone tells that they no longer
  // count. It is also true for a listing whose item has no config, which is why the click handlers
  // look the config up again.
  has_record_ = rec != nullptr;
  if (rec) shown_ = *rec;
  const ItemConfigRecord* cfg = rec ? ItemData::Config(rec->item.item_id) : nullptr;
  if (!cfg) {
    // Without the item's config nothing further is drawn and no button is offered.
    if (cell_) cell_->ClearData();
    for (const char* n : {"txt_name", "txt_time", "txt_bidding_price", "txt_one_price"}) SetRowText(Part(n), "");
    SetButtonsShown(false);
    return;
  }
  SetButtonsShown(true);
  if (cell_) cell_->SetData(rec->item);
  if (auto* name = dynamic_cast<Label*>(Part("txt_name"))) {
    name->setString(cfg->name);
    const C3b c = Str2C3b(cfg->color);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  // Needs shown_ to hold the new listing already, since it reads the end time from there and not
  // from rec.
  UpdateRemainTime();
  const std::string icon = ShopData::GetMoneyTypeIcon(cfg->dealType);
  for (const char* n : {"img_bidding_icon", "img_price_icon"})
    if (auto* img = dynamic_cast<ImageView*>(Part(n))) img->loadTexture(icon);
  SetRowText(Part("txt_bidding_price"), std::to_string(rec->price));
  // The mark appears only while the player is the listing's current bidder.
  if (Node* tips = Part("img_price_tips")) tips->setVisible(rec->bid_role_id != 0 && rec->bid_role_id == MainRoleId());
  const bool no_fixed = cfg->dealMaxPrice == AuctionCompanyData::NoOnePrice;
  SetRowText(Part("txt_one_price"),
          no_fixed ? AuctionCompanyText("NoOnePriceTxt") : std::to_string(AuctionCompanyData::TotalPrice(cfg->dealMaxPrice, rec->item.num, rec->item.series)));
  // Set for both outcomes, so a row reused for an item with a fixed price loses the gray look.
  if (Node* one = Part("btn_one_price")) one->setGray(no_fixed);
}

// Recomputes the time left from the end time at each call, so missed calls cause no drift. With
// sell_time 1000 and a server time of 1003, remain_time is -3, the label is given 0 seconds and
// the answer is true, meaning ended. A row without a record or label answers false, so it does not
// count as ended.
bool WorldBiddingItem::UpdateRemainTime() {
  Node* label = Part("txt_time");
  if (!has_record_ || !label) return false;
  shown_.remain_time = shown_.sell_time - static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
  SetRowText(label, TimeUtil::FormatSecond(std::max<int64_t>(shown_.remain_time, 0)));
  return shown_.remain_time <= 0;
}

void WorldBiddingItem::OnClickBidding() {
  AuctionCompanyCtrl* ctrl = AuctionCompanyCtrl::Instance;
  if (!has_record_ || !ctrl || !ItemData::Config(shown_.item.item_id)) return;
  // The player's own listing gets a hint, and the check stands before the direct bid below so that
  // none is sent for it.
  if (shown_.role_id != 0 && shown_.role_id == MainRoleId()) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(AuctionCompanyText("bidding_tips"));
    return;
  }
  if (shown_.bid_role_id == 0) {
    // Nobody has bid: the bid goes out at once at the price shown.
    ctrl->CSConsignAuctionReq(shown_.item.series, shown_.price);
    return;
  }
  // The mode travels inside the record handed to the dialog, so it has to be set before the call.
  shown_.buyType = AuctionCompanyData::BIDDING;
  ctrl->OpenBuyView(shown_);
}

// Sends nothing itself, whether or not there are bids: the purchase is left to the dialog, which
// gets the listing in buy mode.
void WorldBiddingItem::OnClickOnePrice() {
  AuctionCompanyCtrl* ctrl = AuctionCompanyCtrl::Instance;
  if (!has_record_ || !ctrl || !ItemData::Config(shown_.item.item_id)) return;
  shown_.buyType = AuctionCompanyData::BUY;
  ctrl->OpenBuyView(shown_);
}

// ---------------------------------------------------------------------------------- FilterItem

FilterItem::FilterItem() { SetContentSize(Size(kW, kH)); }

void FilterItem::CreateChild() {
  BaseRender::CreateChild();
  Node* view = GetView();
  if (!view) return;
  auto add = [&](std::unique_ptr<Node> n, const char* name, int z) {
    n->setName(name);
    node_t_list[name] = NodeRef(view->addChild(std::move(n), z));
  };
  add(XUI::CreateImageViewScale9(0, 0, kW, kH, ResPath::GetAuctionCompany("bg_filt_1")), "img_bg1", 0);
  add(XUI::CreateImageViewScale9(0, 0, kW, kH, ResPath::GetAuctionCompany("bg_filt_2")), "img_bg2", 0);
  add(XUI::CreateImageViewScale9(0, 0, kW, kH, ResPath::GetAuctionCompany("bg_filt_3")), "img_bg3", 0);
  add(XUI::CreateText(0, 4, kW, kH - 8, TextHAlign::Center, "", 18), "filt_txt", 1);
}

void FilterItem::OnFlush() {
  // The stripes run the other way round from the market rows: here img_bg1 belongs to the odd
  // indexes.
  const bool odd = GetIndex() % 2 == 1;
  if (Node* n = node_t_list["img_bg1"].get()) n->setVisible(odd);
  if (Node* n = node_t_list["img_bg2"].get()) n->setVisible(!odd);
  SetRowText(node_t_list["filt_txt"].get(), data_["name"].AsString());
  SetChosen(data_["chosen"].AsBool());
}

// Touches only the highlight, not the stripe or the text, so a choice can be shown or cleared
// without flushing the entry again.
void FilterItem::SetChosen(bool chosen) {
  if (Node* n = node_t_list["img_bg3"].get()) n->setVisible(chosen);
}

// The bid and buy dialog: the listing's item and the player's count of it, then either the three
// lines of a bid (the current price less the step, the step, the price) or the fixed price of the
// whole listing. Its bid and buy buttons go through the controller's paid gate with the amount on
// screen, and the dialog follows its listing while it is open, so it never confirms an amount the
// player no longer sees.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/shop/shop_data.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

void SetLabel(Node* n, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

void SetLabelColor(Node* n, const C3b& c) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

void Show(Node* n, bool shown) {
  if (n) n->setVisible(shown);
}

}  // namespace

AuctionCompanyBuyView::AuctionCompanyBuyView() : XuiBaseView(ViewName::AuctionCompanyBuyView) {
  texture_path_list = {"res/xui/auction_company.png"};
  SetModal(true);
  is_any_click_close = true;
  config_tab = {{"auction_company_ui_cfg", 8, {0}}};
}
AuctionCompanyBuyView::~AuctionCompanyBuyView() { DeleteMe(); }

void AuctionCompanyBuyView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  Node* panel = GetWidget("layout_buy_dialog");
  if (auto ph = ph_list.find("ph_cell"); panel && ph != ph_list.end()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetIsShowTips(false);
    cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell_->AddTo(panel, 10);
  }
  // The background takes the clicks on the dialog, so only a click outside it closes it.
  if (auto* bg = dynamic_cast<Widget*>(GetWidget("img_bg"))) bg->setTouchEnabled(true);
  if (auto* caption = dynamic_cast<Label*>(GetWidget("txt_price_name"))) bid_caption_ = caption->getString();
  XUI::AddClickEventListener(GetWidget("btn_bidding"), [this] { OnClickBidding(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_buy"), [this] { OnClickBuy(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_cancel"), [this] { Close(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); });
}

void AuctionCompanyBuyView::ReleaseCallBack() { cell_.reset(); }

void AuctionCompanyBuyView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("all");
  if (it == param_t.end()) return;
  if (const ConsignItem* rec = it->second["record"].AsObject<ConsignItem>()) data = *rec;
  Draw();
}

std::optional<int64_t> AuctionCompanyBuyView::ShownAmount() const {
  const ItemConfigRecord* cfg = data ? ItemData::Config(data->item.item_id) : nullptr;
  if (!cfg) return std::nullopt;
  if (data->buyType == AuctionCompanyData::BUY) {
    if (cfg->dealMaxPrice <= 0 || cfg->dealMaxPrice == AuctionCompanyData::NoOnePrice) return std::nullopt;
    return AuctionCompanyData::TotalPrice(cfg->dealMaxPrice, data->item.num, data->item.series);
  }
  return data->price;
}

void AuctionCompanyBuyView::Draw() {
  // 1. Without the item's config nothing is drawn and the buttons send nothing (ShownAmount).
  const ItemConfigRecord* cfg = data ? ItemData::Config(data->item.item_id) : nullptr;
  if (!cfg) {
    if (data) DebugLog("[AuctionCompanyBuyView] listing ", data->item.series, ": item ", data->item.item_id, " has no config");
    return;
  }
  // 2. The item.
  if (cell_) cell_->SetData(data->item);
  SetLabel(GetWidget("txt_name"), cfg->name);
  SetLabelColor(GetWidget("txt_name"), Str2C3b(cfg->color));
  // 3. What the player holds of it.
  const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(data->item.item_id) : 0;
  Node* num = GetWidget("txt_num");
  SetLabel(num, Language::Instance ? Language::Instance->Format("AuctionCompany", "NumTxt", held) : std::to_string(held));
  SetLabelColor(num, held > 0 ? COLOR3B.COLOR_27EE18 : COLOR3B.COLOR_FF0000);
  // 4. The currency icons and the title of the mode.
  const std::string icon = ShopData::GetMoneyTypeIcon(cfg->dealType);
  for (const char* n : {"img_icon1", "img_icon2", "img_icon3"})
    if (auto* img = dynamic_cast<ImageView*>(GetWidget(n))) img->loadTexture(icon);
  const bool bidding = data->buyType != AuctionCompanyData::BUY;
  Show(GetWidget("img_title1"), bidding);
  Show(GetWidget("img_title2"), !bidding);
  Show(GetWidget("layout1"), bidding);
  Show(GetWidget("layout3"), bidding);
  Show(GetWidget("btn_bidding"), bidding);
  Show(GetWidget("btn_buy"), !bidding);
  if (bidding) {
    // 5. The step is per item; the bid raises the price by the step of the whole listing.
    const int64_t step = AuctionCompanyData::TotalPrice(cfg->onceAddPrice, data->item.num, data->item.series);
    SetLabel(GetWidget("txt_num1"), std::to_string(data->price - step));
    SetLabel(GetWidget("txt_num2"), std::to_string(step));
    SetLabel(GetWidget("txt_num3"), std::to_string(data->price));
    // The middle caption is the layout's, also after a buy-mode drawing replaced it.
    SetLabel(GetWidget("txt_price_name"), bid_caption_);
    return;
  }
  // 6. The fixed price of the whole listing.
  const std::optional<int64_t> amount = ShownAmount();
  SetLabel(GetWidget("txt_num2"), amount ? std::to_string(*amount) : AuctionCompanyText("NoOnePriceTxt"));
  SetLabel(GetWidget("txt_price_name"), AuctionCompanyText("OnePriceTxt"));
}

void AuctionCompanyBuyView::OnClickBidding() {
  const std::optional<int64_t> amount = ShownAmount();
  if (!data || !amount || data->buyType == AuctionCompanyData::BUY || !AuctionCompanyCtrl::Instance) return;
  AuctionCompanyCtrl::Instance->CSConsignAuctionReq(data->item.series, *amount);
  Close();
}

void AuctionCompanyBuyView::OnClickBuy() {
  const std::optional<int64_t> amount = ShownAmount();
  if (!data || !amount || data->buyType != AuctionCompanyData::BUY || !AuctionCompanyCtrl::Instance) return;
  AuctionCompanyCtrl::Instance->CSConsignBuyReq(data->item.series, *amount);
  Close();
}

void AuctionCompanyBuyView::FollowUpdate(const ConsignItem& record) {
  if (!data || record.item.series != data->item.series) return;
  const int mode = data->buyType;
  data = record;
  data->buyType = mode;
  if (IsOpen()) Draw();
}

void AuctionCompanyBuyView::ListingGone() {
  if (!IsOpen()) return;
  Close();
  if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(AuctionCompanyText("ItemGone"));
}

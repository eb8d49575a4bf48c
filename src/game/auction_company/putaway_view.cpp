// The listing dialog beside the item tip: a count from 1 to the stack's, the start and fixed
// prices of that count, and listing in the guild or world market; for an own listing only its
// withdrawal. The dialog never closes itself: its requests close the item tip, and the tip takes
// the dialog with it.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_dialogs.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/shop/shop_data.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

void SetLabel(Node* n, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

void Float(const char* key) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingLabel(AuctionCompanyText(key));
}

void CloseTips() {
  if (TipsCtrl::Instance) TipsCtrl::Instance->CloseTips();
}

}  // namespace

PutawayView::PutawayView() : XuiBaseView(ViewName::PutawayView) {
  texture_path_list = {"res/xui/auction_company.png"};
  config_tab = {{"auction_company_ui_cfg", 7, {0}}};
  SetZOrder(COMMON_CONSTS::PANEL_MAX_ZORDER);
}
PutawayView::~PutawayView() { DeleteMe(); }

void PutawayView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  if (auto* bg = dynamic_cast<Widget*>(GetWidget("img_bg"))) bg->setTouchEnabled(true);
  XUI::AddClickEventListener(GetWidget("btn_add"), [this] { OnClickAdd(); });
  XUI::AddClickEventListener(GetWidget("btn_minus"), [this] { OnClickMinus(); });
  XUI::AddClickEventListener(GetWidget("btn_gulid_putaway"), [this] { OnClickPutaway(1); }, true);
  XUI::AddClickEventListener(GetWidget("btn_world_putaway"), [this] { OnClickPutaway(0); }, true);
  XUI::AddClickEventListener(GetWidget("btn_sell_out"), [this] { OnClickSellOut(); }, true);
  // The dialog has no close of its own but this one, which closes the tip it stands beside.
  XUI::AddClickEventListener(GetWidget("btn_close"), [] { CloseTips(); });
}

void PutawayView::OnFlush(const XuiFlushParam& param_t, int) {
  auto it = param_t.find("all");
  if (it == param_t.end()) return;
  // 1. Each flush starts afresh at a count of 1.
  if (const PutawayParam* rec = it->second["record"].AsObject<PutawayParam>()) data = *rec;
  if (!data) return;
  max_count_num_ = data->num;
  count_num_ = max_count_num_ >= 1 ? 1 : 0;
  if (max_count_num_ < 1)
    DebugLog("[PutawayView] listing record ", data->series, ": num ", data->num, " below 1; its buttons send nothing");
  // 2. Without the item's config nothing further is drawn, and nothing is sent.
  cfg_ = ItemData::Config(data->item_id);
  if (!cfg_) {
    DebugLog("[PutawayView] listing record ", data->series, ": item ", data->item_id, " has no config");
    dealPrice = dealMaxPrice = 0;
    return;
  }
  // 3. The prices per item and their currency.
  dealPrice = cfg_->dealPrice;
  dealMaxPrice = cfg_->dealMaxPrice;
  const std::string icon = ShopData::GetMoneyTypeIcon(cfg_->dealType);
  for (const char* n : {"img_bidding_icon", "img_price_icon"})
    if (auto* img = dynamic_cast<ImageView*>(GetWidget(n))) img->loadTexture(icon);
  // 4. What the record offers.
  const bool sold_out = data->operType == AuctionCompanyData::SOLDOUT;
  if (Node* n = GetWidget("btn_sell_out")) n->setVisible(sold_out);
  for (const char* n : {"btn_gulid_putaway", "btn_world_putaway"})
    if (Node* b = GetWidget(n)) b->setVisible(!sold_out);
  // 5. The numbers.
  DrawNumbers();
}

void PutawayView::DrawNumbers() {
  SetLabel(GetWidget("txt_num"), std::to_string(count_num_));
  if (!cfg_ || !data) return;
  SetLabel(GetWidget("txt_bidding_num"), std::to_string(AuctionCompanyData::TotalPrice(dealPrice, count_num_, data->series)));
  SetLabel(GetWidget("txt_price_num"), dealMaxPrice == AuctionCompanyData::NoOnePrice
                                           ? AuctionCompanyText("NoOnePriceTxt")
                                           : std::to_string(AuctionCompanyData::TotalPrice(dealMaxPrice, count_num_, data->series)));
}

void PutawayView::OnClickAdd() {
  if (count_num_ + 1 > max_count_num_) {
    Float("CountMax");
    return;
  }
  ++count_num_;
  DrawNumbers();
}

void PutawayView::OnClickMinus() {
  if (count_num_ - 1 <= 0) {
    Float("CountMin");
    return;
  }
  --count_num_;
  DrawNumbers();
}

void PutawayView::OnClickPutaway(int is_guild) {
  if (!data || !cfg_ || data->operType != AuctionCompanyData::PUTAWAY || count_num_ < 1 || count_num_ > max_count_num_ ||
      !AuctionCompanyCtrl::Instance)
    return;
  AuctionCompanyCtrl::Instance->PutawayReq({data->series, count_num_, is_guild ? 1 : 0});
  CloseTips();
}

void PutawayView::OnClickSellOut() {
  if (!data || data->operType != AuctionCompanyData::SOLDOUT || !AuctionCompanyCtrl::Instance) return;
  AuctionCompanyCtrl::Instance->SoldOutReq(data->series);
  CloseTips();
}

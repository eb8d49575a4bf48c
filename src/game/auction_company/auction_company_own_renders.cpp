// The rows of the auction window's own tabs: an own listing, a sellable bag item, a trade
// record, and a row of the records accordion.
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/auction_company/auction_company_data.h"
#include "game/auction_company/auction_company_renders.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/shop/shop_data.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

namespace {

// A null node or a widget that is no Label is skipped, since dynamic_cast gives null for both.
// Callers can therefore pass the result of Part straight in without testing it.
void SetText(Node* n, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setString(text);
}

void SetColor(Node* n, const C3b& c) {
  if (auto* l = dynamic_cast<Label*>(n)) l->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

void SetIcon(Node* n, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(n)) img->loadTexture(path);
}

// Uses find, so asking for an unknown name gives null and leaves the list as it was; indexing with
// [] would add an entry.
Node* Part(XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

// Adds a named widget to a render's view and to its name list.
Node* AddPart(Node* view, XuiNodeList& list, std::unique_ptr<Node> n, const char* name, int z = 1) {
  // The name has to be set before the move, because n is empty once the view has taken the node.
  // From then on added is the pointer to use, and the list entry is made from it.
  n->setName(name);
  Node* added = view->addChild(std::move(n), z);
  list[name] = NodeRef(added);
  return added;
}

}  // namespace

// ---------------------------------------------------------------------------------- PutawayItemRender

PutawayItemRender::PutawayItemRender() {
  SetContentSize(Size(kW, kH));
  SetSelectEffectImage(ResPath::GetFCommon("seclect_cell_5"), Rect(10, 10, 10, 10));
}
PutawayItemRender::~PutawayItemRender() = default;

void PutawayItemRender::CreateChild() {
  BaseRender::CreateChild();
  Node* view = GetView();
  if (!view) return;
  AddPart(view, node_t_list, XUI::CreateImageViewScale9(0, 0, kW, kH, ResPath::GetAuctionCompany("img_bg1")), "img_bg", 0);
  Node* ph = AddPart(view, node_t_list, XUI::CreateLayout(8, kH - 8 - BaseCell::kSize, BaseCell::kSize, BaseCell::kSize), "ph_cell");
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(false);
  cell_->AddTo(ph);
  AddPart(view, node_t_list, XUI::CreateText(92, kH - 42, kW - 96, 28, TextHAlign::Center, "", 18), "txt_name");
  // The activity score icon is only a starting image here and below: OnFlush loads the icon of the
  // item's own dealType into both image views.
  AddPart(view, node_t_list, XUI::CreateImageView(100, 42, ShopData::GetMoneyTypeIcon(MoneyType::mtActivityScore)), "img_now_icon");
  AddPart(view, node_t_list, XUI::CreateText(118, 28, kW - 122, 28, TextHAlign::Left, "", 18), "txt_now_bidding_num");
  AddPart(view, node_t_list, XUI::CreateImageView(100, 12, ShopData::GetMoneyTypeIcon(MoneyType::mtActivityScore)), "img_one_icon");
  AddPart(view, node_t_list, XUI::CreateText(118, -2, kW - 122, 28, TextHAlign::Left, "", 18), "txt_one_price_num");
  AddPart(view, node_t_list, XUI::CreateText(8, 28, 90, 28, TextHAlign::Left, "当前价", 16), "txt_now_name");
  AddPart(view, node_t_list, XUI::CreateText(8, -2, 90, 28, TextHAlign::Left, "一口价", 16), "txt_one_name");
}

void PutawayItemRender::OnFlush() {
  const ConsignItem* rec = data_.AsObject<ConsignItem>();
  // A missing record and an item id without config both end with a null cfg, so the one test below
  // covers them. Nothing after that test needs to check rec again.
  const ItemConfigRecord* cfg = rec ? ItemData::Config(rec->item.item_id) : nullptr;
  if (!cfg) {
    if (cell_) cell_->ClearData();
    // The texts are emptied so that a row which drew a listing before does not go on showing its
    // name and prices.
    for (const char* n : {"txt_name", "txt_now_bidding_num", "txt_one_price_num"}) SetText(Part(node_t_list, n), "");
    return;
  }
  if (cell_) cell_->SetData(rec->item);
  SetText(Part(node_t_list, "txt_name"), cfg->name);
  SetColor(Part(node_t_list, "txt_name"), Str2C3b(cfg->color));
  const std::string icon = ShopData::GetMoneyTypeIcon(cfg->dealType);
  SetIcon(Part(node_t_list, "img_now_icon"), icon);
  SetIcon(Part(node_t_list, "img_one_icon"), icon);
  // The current price is printed as the record holds it, with no multiplication by the count,
  // unlike the fixed price below.
  SetText(Part(node_t_list, "txt_now_bidding_num"), std::to_string(rec->price));
  // dealMaxPrice is a price per item, so 50 with a count of 3 shows 150. NoOnePrice has to be
  // tested before the multiplication: it is a marker, and 999999999 times 3 would otherwise be
  // drawn as a price of 2999999997.
  SetText(Part(node_t_list, "txt_one_price_num"),
          cfg->dealMaxPrice == AuctionCompanyData::NoOnePrice
              ? AuctionCompanyText("NoOnePriceTxt")
              : std::to_string(AuctionCompanyData::TotalPrice(cfg->dealMaxPrice, rec->item.num, rec->item.series)));
}

// ---------------------------------------------------------------------------------- PutawayItemCell

PutawayItemCell::PutawayItemCell() {
  // The grid's selection opens the tip; the cell's own click opens none.
  SetIsShowTips(false);
  if (Node* v = GetView()) v->setName(GRID_TYPE_AC);
}

// ---------------------------------------------------------------------------------- TraceRecordItem

TraceRecordItem::TraceRecordItem() { SetContentSize(Size(kW, kH)); }
TraceRecordItem::~TraceRecordItem() = default;

void TraceRecordItem::CreateChild() {
  BaseRender::CreateChild();
  Node* view = GetView();
  if (!view) return;
  // Both backgrounds fill the same area and OnFlush shows one of them. Their height is kH - 4,
  // which leaves a strip of 4 units free between neighbouring rows.
  AddPart(view, node_t_list, XUI::CreateImageViewScale9(0, 0, kW, kH - 4, ResPath::GetAuctionCompany("img_bg1")), "img_bg1", 0);
  AddPart(view, node_t_list, XUI::CreateImageViewScale9(0, 0, kW, kH - 4, ResPath::GetAuctionCompany("img_bg2")), "img_bg2", 0);
  // Centred on the background's height of kH - 4, not on the full row height; a change to the
  // strip between rows has to be made here as well.
  Node* ph = AddPart(view, node_t_list, XUI::CreateLayout(6, (kH - 4 - BaseCell::kSize) / 2, BaseCell::kSize, BaseCell::kSize), "ph_cell");
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(false);
  cell_->AddTo(ph);
  // Under the records list's captions: item, price, time.
  AddPart(view, node_t_list, XUI::CreateText(92, 26, 170, 30, TextHAlign::Left, "", 18), "txt_name");
  AddPart(view, node_t_list, XUI::CreateImageView(270, 30, ShopData::GetMoneyTypeIcon(MoneyType::mtActivityScore)), "img_icon");
  AddPart(view, node_t_list, XUI::CreateText(300, 26, 140, 30, TextHAlign::Left, "", 18), "one_price");
  AddPart(view, node_t_list, XUI::CreateText(454, 26, 214, 30, TextHAlign::Center, "", 18), "txt_time");
}

void TraceRecordItem::OnFlush() {
  // Index 0 and the other even rows show img_bg1, odd rows img_bg2. Both are set at each flush, so
  // a row that is given another index does not keep its old stripe.
  const bool even = GetIndex() % 2 == 0;
  if (Node* n = Part(node_t_list, "img_bg1")) n->setVisible(even);
  if (Node* n = Part(node_t_list, "img_bg2")) n->setVisible(!even);
  const ConsignRecordItem* rec = data_.AsObject<ConsignRecordItem>();
  const ItemConfigRecord* cfg = rec ? ItemData::Config(rec->item.id) : nullptr;
  // Set in both directions before the early return: hidden for an empty row, and shown again when
  // the same row later gets a known item.
  if (Node* icon = Part(node_t_list, "img_icon")) icon->setVisible(cfg != nullptr);
  if (!cfg) {
    // A record without a known item draws an empty row.
    if (cell_) cell_->ClearData();
    for (const char* n : {"txt_name", "one_price", "txt_time"}) SetText(Part(node_t_list, n), "");
    return;
  }
  if (cell_) cell_->SetData(rec->item);
  SetText(Part(node_t_list, "txt_name"), cfg->name);
  SetColor(Part(node_t_list, "txt_name"), Str2C3b(cfg->color));
  // A record stamped later than the local idea of server time counts as just made: with a server
  // time of 1000 and an op_time of 1003 the difference is -3, and 0 is formatted.
  const int64_t since = std::max<int64_t>(0, static_cast<int64_t>(TimeCtrl::GetServerMiniTime()) - rec->op_time);
  // Without the text tables the elapsed time is shown alone, without the wording that OpTime puts
  // around it.
  SetText(Part(node_t_list, "txt_time"), Language::Instance ? Language::Instance->Format("AuctionCompany", "OpTime",
                                                                                         TimeUtil::FormatMinStr(since, true))
                                                            : TimeUtil::FormatMinStr(since, true));
  SetIcon(Part(node_t_list, "img_icon"), ShopData::GetMoneyTypeIcon(cfg->dealType));
  // The record's price is shown unchanged; it is not multiplied by the item count.
  SetText(Part(node_t_list, "one_price"), std::to_string(rec->price));
}

// ---------------------------------------------------------------------------------- TraceAccordionItemRender

TraceAccordionItemRender::TraceAccordionItemRender() { SetContentSize(Size(kW, kH)); }

void TraceAccordionItemRender::CreateChild() {
  BaseRender::CreateChild();
  Node* view = GetView();
  if (!view) return;
  // The background and title start without an image, because their paths come with the row's data
  // and are loaded in Draw.
  AddPart(view, node_t_list, XUI::CreateImageViewScale9(0, 0, kW, kH - 4, ""), "img_bg", 0);
  AddPart(view, node_t_list, XUI::CreateImageView(kW / 2 - 60, 8, ""), "img_title", 1);
  // The caption is a text of the client's table, drawn centred with its shadow.
  AddPart(view, node_t_list, XUI::CreateText(0, 12, kW, 30, TextHAlign::Center, "", 18), "rich_caption", 2);
  AddPart(view, node_t_list, XUI::CreateImageView(kW - 34, 16, ResPath::GetCommon("img_arrow")), "img_arrow", 2);
}

void TraceAccordionItemRender::OnFlush() { Draw(IsSelect()); }

// Draws from the state passed in rather than from IsSelect(), so the result does not depend on
// whether the stored selection has been updated by the time this is called.
void TraceAccordionItemRender::OnSelectChange(bool is_select) { Draw(is_select); }

void TraceAccordionItemRender::Draw(bool selected) {
  // A selection change can reach a row that has no data yet; there is nothing to draw for it then.
  if (data_.IsNil()) return;
  // Each background has a selected and a normal image of one name pattern.
  std::string bg = data_["bg"].AsString();
  // The data names the selected image, and the normal one is derived from it: "bar_select" becomes
  // "bar_normal" for an unselected row. The 6 is the length of "select" and must change with that
  // word. Only the first match is replaced, and a path without the word serves both states.
  if (const size_t at = bg.find("select"); at != std::string::npos && !selected) bg.replace(at, 6, "normal");
  if (auto* img = dynamic_cast<ImageView*>(Part(node_t_list, "img_bg"))) img->loadTexture(bg);
  const std::string& title = data_["title"].AsString();
  if (auto* img = dynamic_cast<ImageView*>(Part(node_t_list, "img_title"))) {
    // Visibility is set at each draw, so a row that hid its title image for an empty path shows it
    // again once a path arrives. The empty path itself is never loaded here.
    img->setVisible(!title.empty());
    if (!title.empty()) img->loadTexture(title);
  }
  if (auto* caption = dynamic_cast<Label*>(Part(node_t_list, "rich_caption"))) {
    const C3b c = selected ? COLOR3B.COLOR_FFDF3C : COLOR3B.COLOR_E4C1A0;
    caption->setString(data_["caption"].AsString());
    caption->setTextColor(Color4B{c.r, c.g, c.b, 255});
    caption->enableShadow(Color4B{0, 0, 0, 255}, Vec2(0, 1));
  }
  // The arrow is turned by half a circle between the two states, so one image serves both.
  if (Node* arrow = Part(node_t_list, "img_arrow")) arrow->setRotation(selected ? 0 : 180);
}

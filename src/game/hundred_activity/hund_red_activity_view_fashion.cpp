// HundRedActivityView, the fashion shop page (tab 5): the shop's rows in two columns, each with
// its goods, name in the goods' colour, price and what is left of its limit, and a buy button
// that is always enabled (the server refuses a sold-out row). A purchase goes through the
// fashion shop's paid-request gate, so a double tap buys once.
#include <string>
#include <vector>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/hundred_activity/hund_red_activity_ctrl.h"
#include "game/hundred_activity/hund_red_activity_view.h"
#include "game/shop/shop_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

// LoadFashionShop makes the grid once and FlushFashionShop fills it from the model's rows, so a
// flush before the load does nothing. Each grid cell is a render that makes its goods cell and
// wires its button in CreateChild, then writes goods, name, price and remaining count in OnFlush.
// A purchase goes from the button to the controller with the config index of the row held at that
// moment. DeleteFashionShop drops the grid, and the next load makes another.
constexpr int kFashionColumns = 2;
// Replaces the height in the layout's own cell record when the grid is made.
constexpr float kFashionRowHeight = 130;
constexpr float kFashionFontSize = 16;

Node* FashionPart(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it != r.node_t_list.end() ? it->second.get() : nullptr;
}

// Null and nodes of another type are skipped, so callers can pass a part straight from
// FashionPart.
void FashionRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kFashionFontSize);
}

}  // namespace

// ---- HundRedActFashionShopRender

HundRedActFashionShopRender::HundRedActFashionShopRender() = default;
HundRedActFashionShopRender::~HundRedActFashionShopRender() = default;

void HundRedActFashionShopRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* view = GetView();
  if (!view) return;
  auto it = ph_list.find("ph_fashion_item");
  // The fallback has exactly the cell's size, so the centring below adds 0 and the cell stands at
  // 14, 24.
  const Rect at = it != ph_list.end() ? it->second : Rect(14, 24, BaseCell::kSize, BaseCell::kSize);
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  cell_ = std::make_unique<BaseCell>();
  cell_->SetPosition(at.origin.x + (at.size.width - BaseCell::kSize) / 2, at.origin.y + (at.size.height - BaseCell::kSize) / 2);
  cell_->AddTo(view, 5);
  XUI::AddClickEventListener(
      FashionPart(*this, "btn_time_limit_buy"),
      [this] {
        // Read on the press, so a render that was given another row since it was made buys the row
        // it shows now.
        const auto* row = data_.AsObject<HundRedActivityData::FashionRow>();
        if (row && HundRedActivityCtrl::Instance) HundRedActivityCtrl::Instance->SendFashionBuy(row->cfg.index);
      },
      true);
}

void HundRedActFashionShopRender::OnFlush() {
  const auto* row = data_.AsObject<HundRedActivityData::FashionRow>();
  if (!row) return;
  // The first entry of the item list stands for the row; an empty list gives no goods, which the
  // code below handles by clearing the cell.
  const std::vector<CommonFunc::AwardData> goods =
      row->cfg.item.empty() ? std::vector<CommonFunc::AwardData>{} : CommonFunc::ChangeDataListByParam({row->cfg.item.front()});
  if (cell_) {
    // Without the clear, goods from the row shown before would stay in the cell.
    if (goods.empty()) cell_->ClearData();
    else cell_->SetData(goods.front());
  }
  // The name in the goods' colour, outlined; unchanged for goods without a config.
  const ItemConfigRecord* cfg = !goods.empty() && ItemData::Instance ? ItemData::Instance->GetItemConfig(goods.front().id) : nullptr;
  // Needs both the label and the goods' config, since the name and the colour are taken from the
  // config.
  if (auto* name = dynamic_cast<Label*>(FashionPart(*this, "lbl_item_name")); name && cfg) {
    name->setString(cfg->name);
    // The config keeps the colour as a string; it is converted to its three channels and drawn
    // fully opaque with alpha 255.
    const C3b c = Str2C3b(cfg->color);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    ShopView::setOutLine(name, true, true);
  }
  FashionRich(FashionPart(*this, "rich_new_price"), std::to_string(row->cfg.needYb));
  // Stays empty for a leftCount of -1, which marks a row whose remaining count is not shown.
  std::string left;
  if (row->leftCount != -1 && Language::Instance) {
    // Built in two steps: the number is first worded by whether anything is left, then that piece
    // is placed in the full sentence. A count of 3 takes EnoughCost, a count of 0 takes RedCost.
    const std::string count = Language::Instance->Format("Common", row->leftCount > 0 ? "EnoughCost" : "RedCost", row->leftCount);
    left = Language::Instance->Format("OperateActTwo", "LeftFashionCount", count);
  }
  // Written even when empty, so a row without a shown limit wipes the count of the row drawn
  // before it.
  FashionRich(FashionPart(*this, "rich_left_count"), left);
  XUI::SetButtonEnabled(FashionPart(*this, "btn_time_limit_buy"), true);
}

// ---- the page

void HundRedActivityView::LoadFashionShop() {
  Node* page = GetWidget("layout_hundred_fashion_mall");
  // An existing grid is kept, so calling this again neither rebuilds the grid nor adds a second
  // one to the page.
  if (!page || fashion_grid_) return;
  const Rect r = PlaceholderRect("ph_fashion_list", Rect(20, 20, 740, 380));
  std::optional<LayoutRecord> item = ListItemRecord("ph_fashion_cell");
  // Changes the local copy before its address goes to Create; without a record there is nothing to
  // adjust and null is passed.
  if (item) item->h = kFashionRowHeight;
  fashion_grid_ = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kFashionColumns,
                                     [] { return std::make_unique<HundRedActFashionShopRender>(); }, item ? &*item : nullptr);
  fashion_grid_->SetJumpDirection(ListView::Top);
  fashion_grid_->AddTo(page, 10);
}

void HundRedActivityView::FlushFashionShop() {
  HundRedActivityData* m = HundRedActivityCtrl::Instance ? HundRedActivityCtrl::Instance->data.get() : nullptr;
  // The grid is not made here, so LoadFashionShop has to come first.
  if (!fashion_grid_ || !m) return;
  std::vector<ViewValue> rows;
  for (const HundRedActivityData::FashionRow& row : m->SetFashionMallConfig()) rows.push_back(ViewValue::Object(row));
  fashion_grid_->SetDataList(std::move(rows));
}

// LoadFashionShop returns early while a grid exists, so it must be dropped here before a reloaded
// page can get its own.
void HundRedActivityView::DeleteFashionShop() { fashion_grid_.reset(); }

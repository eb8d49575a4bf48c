/*
 * Shows the dragon-soul shop as a two-column grid of offers with material counters. Loading builds
 * the grid, asks the server once for the exchange status and fills the rows with what
 * CollectionData holds at that moment; later flushes fill them again from the same model. Each row
 * draws its award, price and exchanges left, and its buy button sends a request naming the offer.
 * No count is changed here, so a purchase shows only after the model changes and the window is
 * flushed.
 */
#include "game/collection/gragon_soul_exchange_view.h"

#include <algorithm>

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/collection/collection_ctrl.h"
#include "game/collection/collection_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common_npc_panel/npc_panel_parts.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kGsShopTable = "collection_ui_cfg";
constexpr int kGsShopRecord = 4;
constexpr int kGsShopColumns = 2;
constexpr int kGsGridZ = 100;
constexpr int kGsAwardZ = 200;
constexpr int kGsCostZ = 99;
constexpr float kGsRowFont = 16;
constexpr float kGsCostScale = 0.5f;

Color3B GsColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

// Gives null for a name the row's layout lacks. The callers test the result or pass it on to a
// cast that accepts null.
Node* GsChild(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void GsRich(Node* n, const std::string& text, float size, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, size, color);
}

}  // namespace

// ---------------------------------------------------------------------------------- a shop row

GragonSoulExchangeViewRender::GragonSoulExchangeViewRender() = default;
GragonSoulExchangeViewRender::~GragonSoulExchangeViewRender() = default;

// The base call comes first, because the view, the child nodes and the placeholders are used right
// after it.
void GragonSoulExchangeViewRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  // The name is written from this callback and not from OnFlush, because FlushName reads the item
  // out of the award cell.
  award_cell_ = std::make_unique<NpcAwardCell>([this] { FlushName(); });
  if (auto ph = ph_list.find("ph_fashion_item"); ph != ph_list.end()) award_cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  if (v) award_cell_->AddTo(v, kGsAwardZ);
  XUI::AddClickEventListener(GsChild(*this, "btn_time_limit_buy"), [this] { OnClickBuy(); });
  cost_cell_ = std::make_unique<BaseCell>();
  cost_cell_->SetSkinStyle(CellSkinStyle{{}, {}, true});
  cost_cell_->SetLockIconVisible(false);
  // A first place only; OnFlush sets it again once the offer decides the height of the price.
  if (Node* price = GsChild(*this, "layout_new_price"))
    cost_cell_->SetPosition(price->getPositionX() - kCostOffsetX, price->getPositionY());
  if (v) {
    cost_cell_->AddTo(v, kGsCostZ);
    if (Layout* cv = cost_cell_->GetView()) cv->setScale(kGsCostScale);
  }
}

// A row can be given another offer, so each branch sets the button, the price height and the text
// anew and leaves nothing of the offer before.
void GragonSoulExchangeViewRender::OnFlush() {
  const auto* row = data_.AsObject<GragonSoulShopRow>();
  if (!row) return;
  const DragonShopOffer& offer = row->offer;
  if (award_cell_) award_cell_->ShowFirst(offer.awards);
  // Only the first consume entry is shown as the price. An offer without one gets an empty price
  // and, below, a cleared cost cell.
  GsRich(GsChild(*this, "rich_new_price"), offer.consumes.empty() ? std::string() : std::to_string(offer.consumes.front().count),
         kGsRowFont, GsColor(COLOR3B.COLOR_27EE18));
  Node* left_text = GsChild(*this, "rich_left_count");
  // Cleared first, because only a limited offer writes this text again.
  GsRich(left_text, "", kGsRowFont, GsColor(COLOR3B.COLOR_FFF7D8));
  Node* buy = GsChild(*this, "btn_time_limit_buy");
  Node* price = GsChild(*this, "layout_new_price");
  // A maxCount of 0 or less means no limit: no count is shown and the button is always enabled.
  if (offer.maxCount > 0) {
    // A negative remainder counts as 0. So -1 gives 0 in red with the button disabled, while 3
    // gives 3 in green with it enabled.
    const int left = std::max(0, row->leftNum);
    const std::string color = left == 0 ? "ff3c3c" : "27ee18";
    XUI::SetButtonEnabled(buy, left > 0);
    if (price) price->setPositionY(kLimitedPriceY);
    GsRich(left_text, Language::Instance ? Language::Instance->Format("Collection", "ExchangeCount", color, left) : "",
           kGsRowFont, GsColor(COLOR3B.COLOR_FFF7D8));
  } else {
    if (price) price->setPositionY(kUnlimitedPriceY);
    XUI::SetButtonEnabled(buy, true);
  }
  // The cost cell stands beside the price, wherever the price stands.
  if (cost_cell_) {
    // Must follow the branches above, which set the price height: the cell stands at 31 for a
    // limited offer and at 45 for an unlimited one, 67 to the left of the price.
    if (price) cost_cell_->SetPosition(price->getPositionX() - kCostOffsetX, price->getPositionY());
    if (!offer.consumes.empty()) {
      const ConsumeEntry& c = offer.consumes.front();
      // An entry without a bind value is treated as 0.
      cost_cell_->SetData(NpcAwardItem{c.id, c.count, static_cast<int>(c.bind.value_or(0))});
    } else {
      cost_cell_->ClearData();
    }
  }
}

void GragonSoulExchangeViewRender::FlushName() {
  const auto* row = data_.AsObject<GragonSoulShopRow>();
  if (!row || !award_cell_) return;
  // The id is taken from the cell and not from the offer, so the name belongs to the item the cell
  // shows.
  const int award_id = award_cell_->GetCellItem().item_id;
  // Without a config there is no name to write, and both the label and the cost image stay as they
  // are.
  if (!ItemData::Config(award_id)) return;
  NpcPanelParts::WriteItemName(dynamic_cast<Label*>(GsChild(*this, "lbl_item_name")), award_id);
  const bool cost_known = !row->offer.consumes.empty() && ItemData::Config(row->offer.consumes.front().id);
  if (cost_known)
    if (Node* img = GsChild(*this, "img_shop_cost")) img->setVisible(false);
}

// The offer is named by its posIdx and not by its place in the grid, as the rows are in the
// model's sorted order.
void GragonSoulExchangeViewRender::OnClickBuy() {
  const auto* row = data_.AsObject<GragonSoulShopRow>();
  if (row) CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::EXCHANGE, row->offer.posIdx);
}

// ---------------------------------------------------------------------------------- the shop

GragonSoulExchangeView::GragonSoulExchangeView() : XuiBaseView(ViewName::GragonSoulExchangeView) {
  texture_path_list = {"res/xui/f_operate_two.png", "res/xui/title.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{kGsShopTable, kGsShopRecord, {0}}};
  titlePath = ResPath::GetFTitle("cross_title");
  SetModal(true);
  is_any_click_close = true;
}

GragonSoulExchangeView::~GragonSoulExchangeView() { DeleteMe(); }

// Gives null for a page without a grid, as before the first load and after a release.
GridScroll* GragonSoulExchangeView::GetGrid(int page) const {
  auto it = item_girds_list.find(page);
  return it == item_girds_list.end() ? nullptr : it->second.get();
}

void GragonSoulExchangeView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  // Title, counter centring and the status request are done once until ReleaseCallBack clears the
  // flag. It is set before the request goes out.
  if (!asked_) {
    asked_ = true;
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) title->loadTexture(ResPath::GetFTitle("grangon_soul_shop_title"));
    for (int i = 1; i <= ExchangeNum; ++i)
      if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_has_count_" + std::to_string(i)))) XUI::RichTextSetCenter(rich);
    CollectionCtrl::SendCSGragonSoulReq(CollectionData::OpType::EXCHANGE_INFO);
  }
  // Tested apart from asked_, so a load that finds no placeholder or content node leaves the grid
  // to a later load.
  if (!GetGrid(1)) {
    auto ph = ph_list.find("ph_shop_list");
    Node* content = GetWidget("layout_content");
    if (ph != ph_list.end() && content) {
      const std::optional<LayoutRecord> item = ListItemRecord("ph_shop_item");
      const Rect r = ph->second;
      // Without a "ph_shop_item" record the grid gets a null row template.
      auto grid = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kGsShopColumns,
                                     [] { return std::make_unique<GragonSoulExchangeViewRender>(); }, item ? &*item : nullptr);
      grid->AddTo(content, kGsGridZ);
      item_girds_list[1] = std::move(grid);
    }
  }
  // Shows the rows already in the model without waiting for the answer to the request above.
  FillGrid();
  // Comes after the fill, so the jump applies to the new rows. A flush does not jump, so OnFlush
  // itself never sends the player back to the top.
  if (GridScroll* g = GetGrid(1)) g->JumpToTop();
}

// Hands over the whole list each time. The map key is dropped, but its order decides the order of
// the rows.
void GragonSoulExchangeView::FillGrid() {
  GridScroll* grid = GetGrid(1);
  const CollectionData* m = CollectionData::Instance;
  if (!grid || !m) return;
  std::vector<ViewValue> rows;
  for (const auto& [pos, row] : m->GetSortExchangeData()) rows.push_back(ViewValue::Object(row));
  grid->SetDataList(std::move(rows));
}

void GragonSoulExchangeView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  for (auto& [page, grid] : item_girds_list)
    if (ScrollView* v = grid->GetView()) v->setVisible(page == 1);
  FillGrid();
  const CollectionData* m = CollectionData::Instance;
  if (!m) return;
  const std::vector<GragonSoulMaterial>& counts = m->GetExchMaterialData();
  // Bounded by the six counters and by the materials present: with 4 materials, counters 5 and 6
  // are not touched. Counter i reads element i - 1.
  for (int i = 1; i <= ExchangeNum && i <= static_cast<int>(counts.size()); ++i) {
    const GragonSoulMaterial& mat = counts[static_cast<size_t>(i - 1)];
    GsRich(GetWidget("rich_has_count_" + std::to_string(i)), std::to_string(mat.count), kCounterFont, GsColor(COLOR3B.COLOR_FFDF3C));
    if (auto* icon = dynamic_cast<ImageView*>(GetWidget("img_item_icon_" + std::to_string(i)))) {
      icon->loadTexture(ResPath::GetItem(mat.icon));
      icon->setScale(kCounterIconScale);
    }
  }
}

// Clearing asked_ along with the grids makes the next load set the title again and ask for a fresh
// status.
void GragonSoulExchangeView::ReleaseCallBack() {
  item_girds_list.clear();
  asked_ = false;
}

/*
 * Fills a grid of item cells from the dungeon model on each flush: the chest library gives the
 * items, the per-slot flags give the taken look, and the grid is rebuilt when the rows it needs
 * change. Slots count from 1 in the data map and the flags, while cells are fetched from the grid
 * by an index from 0. Opening requests the flush that draws the content.
 */
#include "game/fuben/fuben_view/mibao_fuben_show_item_view.h"

#include <algorithm>
#include <vector>

#include "config/server/treasure_map_table.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/fuben/fuben_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Color3B kMibaoShowItemTextColor{0xFF, 0xE9, 0xB9};
constexpr int kMarkZ = 20;
}  // namespace

// The mark is made the first time the cell is taken and afterwards only shown or hidden, so a
// chest never taken carries none. The quality frame comes back only when the slot holds an item,
// that is when item_id is not 0.
void MibaoShowItemCell::SetTaken(bool taken) {
  taken_ = taken;
  quality_on_ = !taken;
  MakeGray(taken);
  if (taken && !mark_ && GetView()) {
    const Size s = GetContentSize();
    auto mark = ImageView::create(ResPath::GetFCommon("fuit"));
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setPosition(Vec2(s.width / 2, s.height / 2));
    mark_ = GetView()->addChild(std::move(mark), kMarkZ);
  }
  if (Node* m = mark_.get()) m->setVisible(taken);
  if (ImageView* q = quality_frame()) q->setVisible(quality_on_ && GetCellItem().item_id != 0);
}

void MibaoShowItemCell::FlushCallBack() {
  // A redraw of the slot keeps its taken look.
  MakeGray(taken_);
  // This can only hide the frame, never show it: one that is already hidden stays hidden even
  // while quality_on_ is true.
  if (ImageView* q = quality_frame()) q->setVisible(q->isVisible() && quality_on_);
}

MibaoFuBenShowItemView::MibaoFuBenShowItemView() : XuiBaseView() {
  texture_path_list = {"res/xui/fuben_left.png", "res/xui/f_common.png"};
  config_tab = {{"fuben_left_ui_cfg", 9, {0}}};
  is_modal = true;
  is_any_click_close = true;
}

MibaoFuBenShowItemView::~MibaoFuBenShowItemView() { DeleteMe(); }

void MibaoFuBenShowItemView::LoadCallBack(int, int) {
  MakeGrid(kRows);
  if (Node* buy = GetWidget("btn_buy_item")) XUI::AddClickEventListener(buy, [this] { OnClickBuy(); }, true);
}

void MibaoFuBenShowItemView::MakeGrid(int rows) {
  Node* area = GetWidget("layout_mibao_fuben_item");
  auto ph = ph_list.find("ph_award_list");
  if (!area || ph == ph_list.end()) return;
  // The old grid is dropped only after the area and placeholder have been found, so a failed
  // lookup leaves it in place.
  grid_.reset();
  const Rect at = ph->second;
  // The height is divided by kRows, not by rows, so a longer grid keeps its cell size and runs
  // past the placeholder instead of shrinking.
  const float w = at.size.width / kCols, h = at.size.height / kRows;
  BaseGrid::CellsParam p;
  p.cell_count = kCols * rows;
  p.col = kCols;
  p.row = rows;
  p.w = w;
  p.h = h;
  p.start_index = 1;
  p.itemRender = [] { return std::make_unique<MibaoShowItemCell>(); };
  BaseCell::RegisterItemType<CellItem>();
  grid_ = std::make_unique<BaseGrid>();
  grid_->CreateCells(p);
  if (ScrollView* view = grid_->GetView()) {
    // A library past 12 chests scrolls within the placeholder.
    if (rows > kRows) {
      view->setContentSize(at.size);
      view->setDirection(ScrollDirection::Vertical);
      view->jumpToTop();
    }
  }
  grid_->AddTo(area, at.origin.x, at.origin.y, 10);
  grid_rows_ = rows;
}

// Slots run from 1. The result is null without a grid or where no chest cell is found.
MibaoShowItemCell* MibaoFuBenShowItemView::GetChest(int slot) const {
  return grid_ ? dynamic_cast<MibaoShowItemCell*>(grid_->GetCell(slot - 1)) : nullptr;
}

void MibaoFuBenShowItemView::OpenCallBack() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->SetOpenShowItemViewVisible(false);
  Flush(0);
}

void MibaoFuBenShowItemView::CloseCallBack() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->SetOpenShowItemViewVisible(true);
}

void MibaoFuBenShowItemView::OnFlush(const XuiFlushParam&, int) {
  FubenData* model = FubenData::Instance;
  if (!model) return;
  const auto lib = model->GetMibaoFBKeyConsumeTreasureLib();
  if (lib && grid_) {
    const int count = model->GetMibaoFBKeyConsumeTreasureLibCount().value_or(static_cast<int>(lib->size()));
    // Rounds up to whole rows: 12 chests give 15 / 4 = 3, 13 give 16 / 4 = 4, and an empty library
    // is raised to 3.
    const int rows = std::max(kRows, (count + kCols - 1) / kCols);
    if (rows != grid_rows_) MakeGrid(rows);
    std::map<int, ViewValue> data;
    // An empty library entry gets no key, but the later ones keep their slots: entry 4 is still
    // slot 5.
    for (size_t k = 0; k < lib->size(); ++k)
      if (const auto& e = (*lib)[k]) {
        CellItem item;
        item.item_id = e->id;
        item.num = e->count;
        item.is_bind = e->bind.value_or(0);
        data[static_cast<int>(k) + 1] = ViewValue::Object(item);
      }
    grid_->SetDataList(data);
    // Runs after SetDataList because SetTaken reads the cell's item. Slots past count are visited
    // too, which clears a mark left from a longer library.
    for (int slot = 1; slot <= grid_->GetCellCount(); ++slot)
      if (MibaoShowItemCell* cell = GetChest(slot))
        cell->SetTaken(slot <= count && model->GetMibaoFuBenItemFlagByIndex(slot).value_or(0) == 1);
  }
  // Stays empty when the key cost is unknown, which blanks the line.
  std::string tips;
  if (const std::optional<int> need = model->GetMibaoFBKeyConsumeNum(); need && Language::Instance)
    tips = Language::Instance->Format("MibaoFBText", "RichShowItemText", *need);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_tips"))) RichTextUtil::ParseRichText(rich, tips, 16.f, kMibaoShowItemTextColor);
}

void MibaoFuBenShowItemView::OnClickBuy() {
  if (FubenCtrl::Instance) FubenCtrl::Instance->OpenMibaoFuQuickBuyView();
}

void MibaoFuBenShowItemView::ReleaseCallBack() {
  grid_.reset();
  grid_rows_ = 0;
}

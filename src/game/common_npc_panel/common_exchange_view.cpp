/*
 * Draws the exchange shop: a grid of purchasable rows and the player's points. Loading requests
 * the shop state, builds the grid once and fills it; later flushes only refill it. The rows come
 * from the configured market table, while points and bought counts come from the shared
 * CommonShopRecycleData, which each row asks for its own purchases left. A purchase only sends a
 * request, and nothing here lowers a count or the points, so the panel shows a change once that
 * data is set and the panel is flushed again.
 */
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common_npc_panel/common_recycle_view.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/mars/mars_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayoutTable = "feisheng_ui_cfg";
constexpr int kLayoutRecord = 2;
constexpr float kPriceFont = 16;

Color3B ToColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

// May be null; callers then show no purchase count and 0 points.
CommonShopRecycleData* Data() { return CommonShopRecycleData::Instance; }

// Gives null for a missing name. The dynamic_casts around its calls pass that null on, so a
// missing widget and one of another type are handled alike.
Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

}  // namespace

// ---------------------------------------------------------------------------------- an exchange row

void CommonExChangeRender::CreateChild() {
  BaseRender::CreateChild();
  // The cell reports back through this callback, and the name is written from there instead of in
  // OnFlush. It captures the row, which owns the cell.
  cell_ = std::make_unique<NpcAwardCell>([this] { FlushItemName(); });
  cell_->SetIsShowTips(true);
  if (auto ph = ph_list.find("ph_cell"); ph != ph_list.end()) cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  if (Layout* v = GetView()) cell_->AddTo(v, NpcPanelParts::kListZ);
  XUI::AddClickEventListener(Child(*this, "btn_time_limit_buy"), [this] { OnClickBuy(); });
}

void CommonExChangeRender::OnFlush() {
  const auto* row = data_.AsObject<LifeStoneMarketRow>();
  if (!row) return;
  if (cell_) cell_->ShowFirst(row->award);
  if (auto* price = dynamic_cast<RichText*>(Child(*this, "rich_need_point")))
    RichTextUtil::ParseRichText(price, std::to_string(row->needPoint), kPriceFont, ToColor(COLOR3B.COLOR_27EE18));
  // No value stands for two cases: the shop data does not exist, or the row has a limit of 0 or
  // below. With a limit of 5 and 3 bought, it holds 2.
  const std::optional<int> left = Data() ? Data()->GetZhanlingShopLeft(*row) : std::nullopt;
  NpcPanelParts::DrawLeft(dynamic_cast<Label*>(Child(*this, "lbl_left_count")), Child(*this, "btn_time_limit_buy"), left);
}

void CommonExChangeRender::FlushItemName() {
  // The id is taken from the cell, not from the row's award list, so the name belongs to the item
  // the cell holds.
  if (cell_) NpcPanelParts::WriteItemName(dynamic_cast<Label*>(Child(*this, "lbl_item_name")), cell_->GetCellItem().item_id);
}

void CommonExChangeRender::OnClickBuy() {
  const auto* row = data_.AsObject<LifeStoneMarketRow>();
  // Sends the row's configured index, not its place in the grid; the bought counts are looked up
  // by the same number.
  if (row) MarsCtrl::SendWarriorSpiritOperate(4, row->index);
}

// ---------------------------------------------------------------------------------- the panel

CommonExChange::CommonExChange() : XuiBaseView(ViewName::CommonExChange) {
  texture_path_list = {"res/xui/f_operate_two.png", "res/xui/title.png", "res/xui/f_npc_dialog.png"};
  // The layout entry, the default index and the title path share one tab index, so they have to
  // change together.
  config_tab = {{kLayoutTable, kLayoutRecord, {TabIndex::view_feisheng_dan}}};
  def_index = TabIndex::view_feisheng_dan;
  titlePathIndex = {{TabIndex::view_feisheng_dan, ResPath::GetFTitle("cross_title")}};
  SetModal(true);
  is_any_click_close = true;
}

CommonExChange::~CommonExChange() { DeleteMe(); }

void CommonExChange::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times <= 1) {
    MarsCtrl::SendWarriorSpiritOperate(5, 0);
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) title->loadTexture(ResPath::GetFNpcDialog("npc_163_1"));
  }
  // A repeated load keeps the existing grid and only refills it through FlushRows.
  if (!exchange_list_)
    exchange_list_ = NpcPanelParts::CreateGrid(ph_list, GetWidget("layout_common_exchange"), kLayoutTable, kLayoutRecord,
                                               "ph_exchange_list", "ph_exchange_item",
                                               [] { return std::make_unique<CommonExChangeRender>(); }, "CommonExChange");
  // The points are shown even without the row list.
  FlushRows();
  if (exchange_list_) exchange_list_->JumpToTop();
}

void CommonExChange::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  // The rows when the grid exists, the points always.
  ++flushes_;
  FlushRows();
}

void CommonExChange::FlushRows() {
  std::vector<ViewValue> rows;
  if (const std::vector<LifeStoneMarketRow>* market = CommonShopRecycleData::GetZhanlingShopConfig())
    for (const LifeStoneMarketRow& r : *market) rows.push_back(ViewValue::Object(r));
  // An absent market table leaves the rows empty, and the empty list is still set, so earlier rows
  // do not stay on screen.
  if (exchange_list_) exchange_list_->SetDataList(std::move(rows));
  if (auto* points = dynamic_cast<RichText*>(GetWidget("rich_has_count")))
    RichTextUtil::ParseRichText(points, std::to_string(Data() ? Data()->GetZhanlingShopPoint() : 0), kPointFont,
                                ToColor(COLOR3B.COLOR_FFDF3C));
}

// LoadCallBack builds a grid only when this pointer is empty, so the reset is what lets the next
// load make a new one.
void CommonExChange::ReleaseCallBack() { exchange_list_.reset(); }

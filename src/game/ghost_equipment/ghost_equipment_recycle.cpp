/*
 * Runs two windows around beast-soul equipment: a panel that recycles it from the bag and a shop
 * that sells items for points. Both read their figures from GhostEquipmentData and send their
 * actions through GhostEquipmentCtrl::SendCSBeastSoulUpgrade, without changing the model's
 * balances themselves. The recycle panel rebuilds the model's recycle groups at each redraw, and
 * its level buttons then read those groups. It redraws when a bag watch reports a relevant change.
 * The shop asks the server for its market state on the first load and fills its rows again on each
 * flush.
 */
#include "game/ghost_equipment/ghost_equipment_recycle.h"

#include <algorithm>

#include "config/server/ghost_equip_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kGhostRecycleTable = "npc_dialog_ui_cfg";
constexpr int kGhostRecycleRecord = 8;
constexpr const char* kGhostExchangeTable = "feisheng_ui_cfg";
constexpr int kGhostExchangeRecord = 2;
constexpr float kGhostPriceFont = 16;
// The price block's height in a row: lower when the purchases-left line stands above it.
constexpr float kGhostPriceLimitedY = 31;
constexpr float kGhostPriceUnlimitedY = 45;
const Color3B kGhostCycleTitle{255, 221, 67};

GhostEquipmentData* GhostModel() { return GhostEquipmentData::Instance; }

Color3B GhostColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

Node* GhostChild(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

// A missing node or one that is not a RichText is skipped silently, because the dynamic_cast gives
// null for both.
void GhostRich(Node* n, const std::string& text, float size, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, size, color);
}

// The count sent is taken from the list itself, so the two cannot disagree.
void SendExchangePoint(const std::vector<int64_t>& series) {
  GhostEquipmentCtrl::SendCSBeastSoulUpgrade(MonsterSoulOpEnum::ExchangePoint, static_cast<int>(series.size()), series);
}

}  // namespace

// ---------------------------------------------------------------------------------- a recycle button

void GhostEquipmentCycleRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(GhostChild(*this, "btn_cycle"), [this] { OnClickRecycle(); });
}

void GhostEquipmentCycleRender::OnFlush() {
  const int* level = data_.AsObject<int>();
  if (!level || !GhostModel()) return;
  // Asks for a single level, with no end, so the count and the series describe the same items.
  GhostEquipmentData::RecycleType r = GhostModel()->GetRecycleType(*level);
  count_ = r.nCount;
  // Only the series list is moved out of r; its name is still needed for the button title below.
  series_ = std::move(r.series_list);
  if (auto* btn = dynamic_cast<Button*>(GhostChild(*this, "btn_cycle"))) {
    btn->setTitleText(r.sName);
    btn->setTitleColor(kGhostCycleTitle);
    XUI::SetButtonEnabled(btn, count_ > 0);
  }
}

// Sends the series stored by the last OnFlush, not a fresh look at the bag. The buttons therefore
// rely on the panel being flushed when the bag changes.
void GhostEquipmentCycleRender::OnClickRecycle() {
  if (count_ <= 0) return;
  GhostEquipmentCtrl::SendCSBeastSoulUpgrade(MonsterSoulOpEnum::ExchangePoint, count_, series_);
}

// ---------------------------------------------------------------------------------- the recycle panel

GhostEquipmentRecycle::GhostEquipmentRecycle() : XuiBaseView(ViewName::GhostEquipmentRecycle) {
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  config_tab = {{kGhostRecycleTable, kGhostRecycleRecord, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

GhostEquipmentRecycle::~GhostEquipmentRecycle() {
  // The watch calls back into this window, so it is stopped before the members are destroyed.
  bag_watch_.Stop();
  DeleteMe();
}

void GhostEquipmentRecycle::LoadCallBack(int /*index*/, int loaded_times) {
  // The exchange link, the bag watch and the title picture are set up on the first load only; a
  // repeated load goes straight to the click listeners and the redraw.
  if (loaded_times <= 1) {
    NpcPanelParts::AddExchangeLink(GetWidget("rich_open_exchange"), kFontSize, ViewName::GhostEquipmentExChange);
    bag_watch_.Start([this](int type, std::optional<int> id) { OnBagChange(type, id); });
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) title->loadTexture(ResPath::GetFNpcDialog("npc_120"));
  }
  XUI::AddClickEventListener(GetWidget("btn_recycle_all"), [this] { OnClickRecycleAll(); });
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); });
  // Redraw creates the grid when there is none, so it has to run before the jump to the top.
  Redraw();
  if (cycle_list_) cycle_list_->JumpToTop();
}

void GhostEquipmentRecycle::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Redraw(); }

void GhostEquipmentRecycle::Redraw() {
  GhostEquipmentData* m = GhostModel();
  if (!m || !GetRootNode()) return;
  // Must come before both uses below. GetTotalExpAndPoint would otherwise return the totals of an
  // earlier bag, and the level buttons would read outdated groups when they flush.
  m->InitRecycleData();
  const auto [money, points, exp] = m->GetTotalExpAndPoint();
  // The button is enabled as soon as one of the three totals is not 0.
  XUI::SetButtonEnabled(GetWidget("btn_recycle_all"), money != 0 || points != 0 || exp != 0);
  const Color3B green = GhostColor(COLOR3B.COLOR_36FF00);
  GhostRich(GetWidget("rich_cycle_title"), std::to_string(points), kFontSize, green);
  GhostRich(GetWidget("rich_cycle_all_exp"), std::to_string(money), kFontSize, green);
  // The grid is made on the first redraw that needs it and reused until ReleaseCallBack drops it.
  // If it could not be made, the method ends after the totals, and the next redraw tries again.
  if (!cycle_list_)
    cycle_list_ = NpcPanelParts::CreateGrid(ph_list, GetWidget("layout_common_recycle"), kGhostRecycleTable, kGhostRecycleRecord,
                                            "ph_cycle_list", "ph_cycle_item",
                                            [] { return std::make_unique<GhostEquipmentCycleRender>(); }, "GhostEquipmentRecycle");
  if (!cycle_list_) return;
  std::vector<ViewValue> rows;
  for (int level : m->GetRecycleBtnData()) rows.push_back(ViewValue::Object(level));
  cycle_list_->SetDataList(std::move(rows));
}

// Every level's items in one request, counted by the series it carries.
void GhostEquipmentRecycle::OnClickRecycleAll() {
  if (!GhostModel()) return;
  // The range fills series_list with the items of all recycle levels, but nCount still covers
  // level 1 alone. With 2 items at level 1 and 3 at level 2, nCount is 2 and the list holds 5,
  // which is why SendExchangePoint counts the list.
  const GhostEquipmentData::RecycleType all = GhostModel()->GetRecycleType(1, GhostEquipmentData::kRecycleLevels);
  if (all.series_list.empty()) return;
  SendExchangePoint(all.series_list);
}

// A LIST change flushes the panel whatever the item id. Any other change flushes it only when it
// names a beast-soul piece, so unrelated bag traffic causes no rebuild.
void GhostEquipmentRecycle::OnBagChange(int change_type, std::optional<int> item_id) {
  if (change_type == ITEM_CHANGE_TYPE::LIST) {
    Flush();
    return;
  }
  if (item_id && ItemData::Instance && ItemData::Instance->GetIsBeastSoulEquip(*item_id)) Flush();
}

void GhostEquipmentRecycle::ReleaseCallBack() {
  cycle_list_.reset();
  // Stopping the watch here keeps bag changes from flushing a window whose widgets are gone. The
  // next first load starts it again.
  bag_watch_.Stop();
}

// ---------------------------------------------------------------------------------- a market row

void GhostEquipmentExChangeRender::CreateChild() {
  BaseRender::CreateChild();
  cell_ = std::make_unique<NpcAwardCell>([this] {
    // The callback reads the cell through this. cell_ is still null while make_unique is running,
    // so the check covers a call made from the constructor and writes item id 0 in that case.
    NpcPanelParts::WriteItemName(dynamic_cast<Label*>(GhostChild(*this, "lbl_item_name")),
                                 cell_ ? cell_->GetCellItem().item_id : 0);
  });
  cell_->SetIsShowTips(true);
  if (auto ph = ph_list.find("ph_cell"); ph != ph_list.end()) cell_->SetPosition(ph->second.origin.x, ph->second.origin.y);
  if (Layout* v = GetView()) cell_->AddTo(v, NpcPanelParts::kListZ);
  XUI::AddClickEventListener(GhostChild(*this, "btn_time_limit_buy"), [this] { OnClickBuy(); });
}

void GhostEquipmentExChangeRender::OnFlush() {
  const auto* row = data_.AsObject<MonsterSoulMarketRow>();
  if (!row) return;
  if (cell_) {
    cell_->ShowFirst(row->award);
    // An empty cell draws nothing after it: its name goes with it.
    if (row->award.empty()) NpcPanelParts::WriteItemName(dynamic_cast<Label*>(GhostChild(*this, "lbl_item_name")), 0);
  }
  GhostRich(GhostChild(*this, "rich_need_point"), std::to_string(row->needPoint), kGhostPriceFont, GhostColor(COLOR3B.COLOR_27EE18));
  std::optional<int> left;
  // left stays empty for a row without a limit, which is different from 0, a limit that is used
  // up. A limit of 5 with 3 bought leaves 2; 7 bought would give -2 and is raised to 0. Without
  // the model nothing counts as bought.
  if (row->limit > 0) left = std::max(0, row->limit - (GhostModel() ? GhostModel()->GetShopDataByIndex(row->index) : 0));
  NpcPanelParts::DrawLeft(dynamic_cast<Label*>(GhostChild(*this, "lbl_left_count")), GhostChild(*this, "btn_time_limit_buy"), left);
  if (Node* price = GhostChild(*this, "layout_new_price"))
    price->setPositionY(left ? kGhostPriceLimitedY : kGhostPriceUnlimitedY);
}

void GhostEquipmentExChangeRender::OnClickBuy() {
  const auto* row = data_.AsObject<MonsterSoulMarketRow>();
  // Sends only the row's index within the market. The purchase counts and the points held change
  // when the model's SetExchangeInfo is called, not here.
  if (row) GhostEquipmentCtrl::SendCSBeastSoulUpgrade(MonsterSoulOpEnum::BuyMarketItem, row->index);
}

// ---------------------------------------------------------------------------------- the exchange shop

GhostEquipmentExChange::GhostEquipmentExChange() : XuiBaseView(ViewName::GhostEquipmentExChange) {
  texture_path_list = {"res/xui/f_operate_two.png", "res/xui/title.png", "res/xui/f_npc_dialog.png"};
  config_tab = {{kGhostExchangeTable, kGhostExchangeRecord, {0}}};
  titlePath = ResPath::GetFTitle("cross_title");
  SetModal(true);
  is_any_click_close = true;
}

GhostEquipmentExChange::~GhostEquipmentExChange() { DeleteMe(); }

void GhostEquipmentExChange::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times <= 1) {
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title")))
      title->loadTexture(ResPath::GetFTitle("ghost_equipment_exchange_title"));
    // The request goes out on the first load, and the rows below are filled at once from the
    // counts the model already holds. A later flush brings in what the server answers.
    GhostEquipmentCtrl::SendCSBeastSoulUpgrade(MonsterSoulOpEnum::MarketInfoReq);
  }
  // A load can run more than once for the same window; the check keeps the existing grid.
  if (!exchange_list_)
    exchange_list_ = NpcPanelParts::CreateGrid(ph_list, GetWidget("layout_common_exchange"), kGhostExchangeTable,
                                               kGhostExchangeRecord, "ph_exchange_list", "ph_exchange_item",
                                               [] { return std::make_unique<GhostEquipmentExChangeRender>(); },
                                               "GhostEquipmentExChange");
  FillRows();
  if (exchange_list_) exchange_list_->JumpToTop();
}

void GhostEquipmentExChange::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  FillRows();
  // The points held are written only on a flush, whereas the rows are also filled on load.
  if (auto* points = dynamic_cast<RichText*>(GetWidget("rich_has_count")))
    RichTextUtil::ParseRichText(points, std::to_string(GhostModel() ? GhostModel()->GetBuyExChangeNum() : 0), kPointFont,
                                GhostColor(COLOR3B.COLOR_FFDF3C));
}

void GhostEquipmentExChange::FillRows() {
  if (!exchange_list_ || !GhostModel()) return;
  std::vector<ViewValue> rows;
  // GetShopItem returns a copy that lives until the loop ends, so moving its rows out leaves the
  // configuration table intact.
  for (MonsterSoulMarketRow& r : GhostModel()->GetShopItem()) rows.push_back(ViewValue::Object(std::move(r)));
  exchange_list_->SetDataList(std::move(rows));
}

// Leaves exchange_list_ null, which makes FillRows do nothing and the next LoadCallBack build a
// new grid.
void GhostEquipmentExChange::ReleaseCallBack() { exchange_list_.reset(); }

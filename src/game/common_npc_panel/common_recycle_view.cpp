/*
 * Draws the recycle panel and sends the chosen stones to the server. Each redraw first rebuilds
 * the shared lists in CommonShopRecycleData from the bag, then shows the totals, then gives the
 * grid one level range per button. Each button turns its range into a label, a count and the
 * series it will send. The rebuild has to come first, because totals, buttons and recycle-all read
 * those same lists. Pressing a button changes nothing locally: the panel follows the bag, whose
 * changes reach it through the bag watch and Flush.
 */
#include "game/common_npc_panel/common_recycle_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_ui.h"
#include "game/common_npc_panel/common_shop_recycle_data.h"
#include "game/mars/mars_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kRecycleLayoutTable = "npc_dialog_ui_cfg";
constexpr int kRecycleLayoutRecord = 8;
const Color3B kLabelColor{255, 221, 67};

Color3B ToRecycleColor(const C3b& c) { return Color3B{c.r, c.g, c.b}; }

CommonShopRecycleData* RecycleData() { return CommonShopRecycleData::Instance; }

Node* RecycleChild(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

// Does nothing when the node is missing or is not a rich text.
void SetRich(Node* n, const std::string& text, float size, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(rich, text, size, color);
}

}  // namespace

// ---------------------------------------------------------------------------------- a recycle button

void CommonCycleRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(RecycleChild(*this, "btn_cycle"), [this] { OnClickRecycle(); });
}

void CommonCycleRender::OnFlush() {
  const auto* range = data_.AsObject<std::vector<int32_t>>();
  if (!range || !RecycleData()) return;
  // A range with fewer than two levels leaves both empty. The lookup then returns no stones and no
  // name, so the button ends up untitled and disabled.
  std::optional<int> first, last;
  if (range->size() >= 2) {
    first = (*range)[0];
    last = (*range)[1];
  }
  ZhanlingRecycleType r = RecycleData()->GetZhanlingRecycleType(first, last, CommonShopRecycleData::zhanling);
  count_ = r.nCount;
  // Only the series list is moved out of the result; its count was copied before, and its name is
  // still read below.
  series_ = ViewValue::Object(std::move(r.series_list));
  if (auto* btn = dynamic_cast<Button*>(RecycleChild(*this, "btn_cycle"))) {
    btn->setTitleText(r.sName);
    btn->setTitleColor(kLabelColor);
    XUI::SetButtonEnabled(btn, count_ > 0);
  }
}

void CommonCycleRender::OnClickRecycle() {
  const auto* series = series_.AsObject<std::vector<int64_t>>();
  if (count_ <= 0 || !series) return;
  // Sends the series kept at the last flush; the bag is not searched again at the press.
  MarsCtrl::SendWarriorSpiritOperate(3, *series);
}

// ---------------------------------------------------------------------------------- the panel

CommonRecycle::CommonRecycle() : XuiBaseView(ViewName::CommonRecycle) {
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  config_tab = {{kRecycleLayoutTable, kRecycleLayoutRecord, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

CommonRecycle::~CommonRecycle() {
  // The watch's callback captures this panel, so it is stopped before the teardown starts.
  bag_watch_.Stop();
  DeleteMe();
}

// A non-empty text is returned unchanged, even an unknown kind. Such a kind has no ranges, so the
// panel shows no range buttons, while the totals still cover the listed stones.
std::string CommonRecycle::PanelKind() const {
  // An open link carries no text parameter: the panel then is the war spirit's, its only kind.
  if (view_param.IsString() && !view_param.AsString().empty()) return view_param.AsString();
  return CommonShopRecycleData::zhanling;
}

void CommonRecycle::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times <= 1) {
    NpcPanelParts::AddExchangeLink(GetWidget("rich_open_exchange"), kFontSize, ViewName::CommonExChange);
    // Started only in the first-load branch, unlike the button listeners and the redraw below.
    bag_watch_.Start([this](int type, std::optional<int> id) { OnBagChange(type, id); });
    if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_title"))) title->loadTexture(ResPath::GetFNpcDialog("npc_120"));
  }
  XUI::AddClickEventListener(GetWidget("btn_recycle_all"), [this] { OnClickRecycleAll(); });
  XUI::AddClickEventListener(GetWidget("btn_close"), [this] { OnClickClose(); });
  Redraw();
  if (cycle_list_) cycle_list_->JumpToTop();
}

void CommonRecycle::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Redraw(); }

void CommonRecycle::Redraw() {
  CommonShopRecycleData* d = RecycleData();
  // Without the data or a root node nothing is drawn, and the redraw counter does not move.
  if (!d || !GetRootNode()) return;
  ++redraws_;
  // 1. The lists from the bag, 2. the ranges of the panel's kind.
  d->InitZhanLingRecycleData();
  const std::vector<std::vector<int32_t>>* ranges = CommonShopRecycleData::GetRecycleBtnCfgByType(PanelKind());
  // 3. Recycle-all and the totals.
  const auto [money, points] = d->GetTotalExpAndPoint();
  // One non-zero total is enough: 0 money with 30 points still enables the button.
  XUI::SetButtonEnabled(GetWidget("btn_recycle_all"), money != 0 || points != 0);
  SetRich(GetWidget("rich_cycle_title"), std::to_string(points), kFontSize, ToRecycleColor(COLOR3B.COLOR_36FF00));
  SetRich(GetWidget("rich_cycle_all_exp"), std::to_string(money), kFontSize, ToRecycleColor(COLOR3B.COLOR_36FF00));
  // 4. One button per range.
  if (!cycle_list_)
    cycle_list_ = NpcPanelParts::CreateGrid(ph_list, GetWidget("layout_common_recycle"), kRecycleLayoutTable,
                                            kRecycleLayoutRecord, "ph_cycle_list", "ph_cycle_item",
                                            [] { return std::make_unique<CommonCycleRender>(); }, "CommonRecycle");
  if (!cycle_list_) return;
  std::vector<ViewValue> rows;
  if (ranges)
    for (const std::vector<int32_t>& pair : *ranges) rows.push_back(ViewValue::Object(pair));
  // Set even when there are no ranges, which clears the buttons of an earlier redraw.
  cycle_list_->SetDataList(std::move(rows));
}

void CommonRecycle::OnClickRecycleAll() {
  if (!RecycleData()) return;
  // Collects levels 1 to the configured maximum from the lists of the last rebuild. Without the
  // config the maximum is 0, so the span from 1 to 0 is empty and the check below returns before
  // anything is sent.
  const ZhanlingRecycleType all =
      RecycleData()->GetZhanlingRecycleType(1, CommonShopRecycleData::GetZhanlingMaxEquip(), CommonShopRecycleData::zhanling);
  if (all.series_list.empty()) return;
  MarsCtrl::SendWarriorSpiritOperate(3, all.series_list);
}

void CommonRecycle::OnBagChange(int change_type, std::optional<int> item_id) {
  // A change of the whole list redraws without looking at an item id.
  if (change_type == ITEM_CHANGE_TYPE::LIST) {
    Flush();
    return;
  }
  // For other changes, a missing id or an item without a config record gives null and is ignored.
  // Only items of the war-spirit type cause a redraw, so unrelated bag traffic does not rebuild
  // the lists.
  const ItemConfigRecord* cfg = item_id ? ItemData::Config(*item_id) : nullptr;
  if (cfg && cfg->type == ItemType::itWarriorSpirit) Flush();
}

void CommonRecycle::ReleaseCallBack() {
  cycle_list_.reset();
  // Stopped along with the grid, so a bag change no longer flushes a released panel.
  bag_watch_.Stop();
}

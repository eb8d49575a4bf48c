/*
 * Lists unusable ghost equipment by quality and sends the ticked qualities off to be decomposed.
 * Redraw takes the groups from GhostEquipmentData, rebuilds rows_ and hands copies of the rows to
 * the list, where RecoveryInfoRender draws them. A click on a tick box changes the row's own copy
 * and reports back through SetTick, which updates rows_ and ticks_. The recovery button reads
 * rows_ and recover_, both filled by the same Redraw, while ticks_ carries the choices over to the
 * next one.
 */
#include "game/ghost_equipment/ghost_equipment_recovery.h"

#include <algorithm>

#include "config/server/decompose_item_tables.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/equipment/equipment_ctrl.h"
#include "game/ghost_equipment/ghost_equipment_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/equipment_msg.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kRecoveryTable = "ghost_equipmen_ui_cfg";
constexpr int kRecoveryRecord = 2;
constexpr int kRecoveryListZ = 10;
constexpr const char* kRecoveryRewardColor = "27EE18";
constexpr const char* kRecoveryNoRewardColor = "FF4800";

// Returns null for a name the row's layout lacks. A dynamic_cast of null is null too, so OnFlush
// simply skips such a widget.
Node* RecoveryChild(const BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

GhostEquipmentRecoveryView* RecoveryWindow() {
  return GhostEquipmentCtrl::Instance ? GhostEquipmentCtrl::Instance->GetRecoveryView() : nullptr;
}

bool IsUnDefault(int quality) { return std::find(std::begin(UnDefaultColor), std::end(UnDefaultColor), quality) != std::end(UnDefaultColor); }

std::string RecoveryText(const char* key) {
  return Language::Instance ? Language::Instance->Text("GhostEquipment", key) : std::string();
}

}  // namespace

// ---------------------------------------------------------------------------------- a row

void RecoveryInfoRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(RecoveryChild(*this, "btn_checkbox"), [this] { OnClickCheck(); });
}

void RecoveryInfoRender::OnFlush() {
  const auto* row = data_.AsObject<RecoveryRow>();
  if (!row) return;
  if (auto* rich = dynamic_cast<RichText*>(RecoveryChild(*this, "rich_recovery_attr")))
    RichTextUtil::ParseRichText(rich, row->attr, kFontSize, Color3B{255, 233, 185});
  if (Node* hook = RecoveryChild(*this, "img_hook")) hook->setVisible(row->is_select_box);
}

void RecoveryInfoRender::OnClickCheck() {
  const auto* row = data_.AsObject<RecoveryRow>();
  if (!row) return;
  // Works on a copy because row points into data_, which SetData replaces; row must not be used
  // after that call.
  RecoveryRow next = *row;
  next.is_select_box = !row->is_select_box;
  // The recovery button reads the window's rows, not this one's copy. Without this call the box
  // would change on screen but not in what is sent.
  if (GhostEquipmentRecoveryView* w = RecoveryWindow()) w->SetTick(next.index, next.is_select_box);
  SetData(ViewValue::Object(next));
  Flush();
}

// ---------------------------------------------------------------------------------- the window

GhostEquipmentRecoveryView::GhostEquipmentRecoveryView() : XuiBaseView(ViewName::GhostEquipRecoveryView) {
  config_tab = {{kRecoveryTable, kRecoveryRecord, {0}}};
  is_any_click_close = true;
}

// DeleteMe is called here and not left to the base destructor, since from there a virtual call
// would no longer reach this class's overrides.
GhostEquipmentRecoveryView::~GhostEquipmentRecoveryView() { DeleteMe(); }

void GhostEquipmentRecoveryView::SetData(int index) {
  index_ = index;
  Open();
  Flush();
}

int64_t GhostEquipmentRecoveryView::AwardOf(int group, int quality) {
  if (!DecomposeItemConfig) return 0;
  auto it = DecomposeItemConfig->GodDemonEquipDecomposeCfg.find(group);
  if (it == DecomposeItemConfig->GodDemonEquipDecomposeCfg.end()) return 0;
  // Entry quality + 1 of the group's list (counted from 1) prices one item of that quality.
  const size_t at = static_cast<size_t>(quality);
  // With five entries in the list, qualities 0 to 4 have a price and quality 5 gives 0.
  return quality >= 0 && at < it->second.size() ? it->second[at].awardsVal : 0;
}

// Writes the tick twice: ticks_ keeps it for the next Redraw, rows_ makes it count for the next
// press of the button. The list is not refreshed here; the clicked row redraws itself.
void GhostEquipmentRecoveryView::SetTick(int quality, bool ticked) {
  ticks_[quality] = ticked;
  for (RecoveryRow& r : rows_)
    if (r.index == quality) r.is_select_box = ticked;
}

void GhostEquipmentRecoveryView::LoadCallBack(int /*index*/, int loaded_times) {
  // ReleaseCallBack drops the list, so a load that finds none sets up the listener and the list
  // again even if it is not the first. Without the placeholder or the page, list_ stays null and
  // Redraw leaves the list out.
  if (loaded_times <= 1 || !list_) {
    XUI::AddClickEventListener(GetWidget("btn_one_recovery"), [this] { OnClickRecovery(); });
    auto ph = ph_list.find("ph_recovery_list");
    Node* page = GetWidget("layout_ghost_recovery");
    if (ph != ph_list.end() && page && !list_) {
      const std::optional<LayoutRecord> item = ListItemRecord("ph_recovery_item");
      const Rect r = ph->second;
      list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               [] { return std::make_unique<RecoveryInfoRender>(); }, item ? &*item : nullptr);
      list_->AddTo(page, kRecoveryListZ);
    }
  }
}

void GhostEquipmentRecoveryView::ShowIndexCallBack(int /*index*/) { Redraw(); }

void GhostEquipmentRecoveryView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Redraw(); }

void GhostEquipmentRecoveryView::Redraw() {
  // Without a root node there are no widgets to fill, and the method returns before it touches the
  // stored rows.
  if (!GetRootNode()) return;
  recover_ = GhostEquipmentData::Instance ? GhostEquipmentData::Instance->DeleteAllUnUseEquip()
                                          : std::map<int, GhostEquipmentData::RecoverList>{};
  rows_.clear();
  for (const auto& [quality, list] : recover_) {
    if (list.empty()) continue;
    int64_t total = 0;
    // Items of one quality can belong to different slot groups, so each is priced by its own
    // group. Rewards of 10, 10 and 20 give 40. A total of 0 only changes the colour; the row still
    // appears and can be sent.
    for (const DecomposeRecord& r : list) total += AwardOf(GhostEquipmentData::GroupOfItem(r.item_id), quality);
    const std::string color = total > 0 ? kRecoveryRewardColor : kRecoveryNoRewardColor;
    RecoveryRow row;
    row.index = quality;
    row.attr = Language::Instance ? Language::Instance->FormatAt({"GhostEquipment", "QualityName", quality},
                                                                  static_cast<int>(list.size()), color, total)
                                  : std::string();
    // A new row is ticked; the qualities in UnDefaultColor start every redraw unticked.
    auto tick = ticks_.find(quality);
    // If quality 4 was ticked by hand, the next redraw unticks it again. Quality 3 takes its last
    // choice from ticks_, or true when it has none. The result is written back, so ticks_ and
    // rows_ agree after the loop.
    row.is_select_box = IsUnDefault(quality) ? false : (tick == ticks_.end() ? true : tick->second);
    ticks_[quality] = row.is_select_box;
    rows_.push_back(std::move(row));
  }
  tab_count_ = static_cast<int>(rows_.size());
  if (auto* title = dynamic_cast<RichText*>(GetWidget("rich_title"))) {
    RichTextUtil::ParseRichText(title, RecoveryText("TitleName"), kFontSize, Color3B{255, 223, 60});
    XUI::RichTextSetCenter(title);
  }
  if (list_) {
    std::vector<ViewValue> data;
    for (const RecoveryRow& r : rows_) data.push_back(ViewValue::Object(r));
    // The list gets copies, so later changes to rows_ do not show in it until the next Redraw.
    list_->SetDataList(std::move(data));
    if (ScrollView* v = list_->GetView()) v->setVisible(tab_count_ > 0);
  }
  if (auto* none = dynamic_cast<Label*>(GetWidget("lbl_not_can_dele"))) {
    none->setString(RecoveryText("NotCanDeleEquip"));
    none->setVisible(tab_count_ == 0);
  }
}

void GhostEquipmentRecoveryView::OnClickRecovery() {
  if (tab_count_ == 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(RecoveryText("SysTips"));
    return;
  }
  // Sends one request per ticked quality, with the records gathered by the last Redraw. Nothing is
  // removed here: the rows stay until a redraw finds the bag changed. With rows present but none
  // ticked, no request goes out.
  for (const RecoveryRow& row : rows_) {
    auto it = recover_.find(row.index);
    if (!row.is_select_box || it == recover_.end() || it->second.empty()) continue;
    EquipmentCtrl::SendDecompose(EquipmentCtrl::ToDecomposeList(it->second));
  }
}

// ticks_ is left alone, so a quality the player unticked is still unticked when the window opens
// again.
void GhostEquipmentRecoveryView::ReleaseCallBack() {
  list_.reset();
  recover_.clear();
  rows_.clear();
  tab_count_ = 0;
}

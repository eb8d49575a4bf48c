#include "game/military_turntable/military_turntable_view.h"

#include <map>
#include <optional>

#include "config/text/text_tables.h"
#include "game/common/draw_road.h"
#include "game/common/view_def.h"
#include "game/military_turntable/military_turntable_ctrl.h"
#include "game/military_turntable/military_turntable_renders.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"

namespace {

MilitaryTurntableData* Wheel() { return MilitaryTurntableData::Instance; }

std::string WheelText(const char* key) { return Language::Instance ? Language::Instance->Text("MilitaryTurntable", key) : ""; }

void FloatWheelNotice(const char* key) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(WheelText(key));
}

}  // namespace

MilitaryTurntableView::MilitaryTurntableView() : XuiBaseView(ViewName::MilitaryTurntableView) {
  is_modal = true;
  is_any_click_close = true;
  close_mode = CloseMode::CloseDestroy;
  def_index = 1;
  texture_path_list = {"res/xui/f_turnTable_two.png", "res/xui/f_operate_two.png"};
  config_tab = {{kLayout, 1, {0}}};
}

MilitaryTurntableView::~MilitaryTurntableView() {
  // The run ends: nothing is claimed on the way out.
  destroying_ = true;
  DeleteMe();
}

BaseCell* MilitaryTurntableView::GetWheelCell(int position) const {
  if (position < 1 || position > static_cast<int>(wheel_cells_.size())) return nullptr;
  return wheel_cells_[static_cast<size_t>(position - 1)].get();
}

// ---------------------------------------------------------------------------------- hooks

void MilitaryTurntableView::OpenCallBack() { MilitaryTurntableCtrl::CSMilitrayTurntableReq(TURNTABLE_OP_TYPE::REQ_INFO); }

void MilitaryTurntableView::LoadCallBack(int, int) {
  SetText("lbl_source_title", WheelText("SourceTitle"));
  SetText("lbl_turntable_tips", WheelText("TurnTableTips"));
  ten_ = false;
  spin_count_ = 1;
  if (Node* hook = GetWidget("img_turntable_hook")) hook->setVisible(false);
  XUI::AddClickEventListener(GetSpinButton(), [this] { OnClickTurn(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_turntable_ten"), [this] { OnClickTenCheck(); });
  BuildWheelCells();
  BuildGiftGrid();
  BuildTaskList();
  Redraw();
}

void MilitaryTurntableView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) Redraw();
  if (param_t.count("turntable")) PlaySpin();
}

void MilitaryTurntableView::ReleaseCallBack() {
  if (!destroying_) {
    auto pending = flush_param_t.find(0);
    const bool waiting = pending != flush_param_t.end() && pending->second.count("turntable") && CanPlaySpin();
    if (spin_playing_ || waiting) {
      // The reward the server chose is claimed without the turn.
      spin_playing_ = false;
      ++spin_serial_;
      SendClaim();
    }
  }
  wheel_cells_.clear();
  gift_grid_.reset();
  task_list_.reset();
}

// ---------------------------------------------------------------------------------- building

void MilitaryTurntableView::BuildWheelCells() {
  wheel_cells_.clear();
  Node* root = GetWidget("layout_military_turntable");
  if (!root) return;
  const std::vector<TurntableLibRow> rows = MilitaryTurntableData::GetTurnTableReward();
  for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(MilitaryTurntableData::kWheelPositions); ++i) {
    auto ph = ph_list.find("ph_turntable_cell_" + std::to_string(i + 1));
    if (ph == ph_list.end()) break;
    const TurntableLibRow& row = rows[i];
    auto cell = std::make_unique<BaseCell>();
    cell->SetContentSize(ph->second.size);
    cell->SetPosition(ph->second.origin.x, ph->second.origin.y);
    cell->AddTo(root, 1);
    cell->SetData(ViewValue::Map({{"item_id", military_turntable::DisplayItem(row.type, row.id)},
                                  {"type", row.type},
                                  {"id", row.id},
                                  {"count", row.count.value_or(0)},
                                  {"prob", row.prob.value_or(0)},
                                  {"bind", 0}}));
    // On the wheel's own art: no slot frame.
    cell->SetCellBg("");
    wheel_cells_.push_back(std::move(cell));
  }
}

void MilitaryTurntableView::BuildGiftGrid() {
  Node* root = GetWidget("layout_military_turntable");
  auto at = ph_list.find("ph_gift_grid");
  const std::optional<LayoutRecord> item = ListItemRecord("layout_gift_item");
  if (!root || at == ph_list.end() || !item) return;
  gift_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kGiftCells;
  p.col = 2;
  p.row = 2;
  p.w = at->second.size.width / 2;
  p.h = at->second.size.height / 2;
  p.start_index = 1;
  p.itemRender = [this, layout = *item]() -> std::unique_ptr<BaseRender> {
    auto r = std::make_unique<MilitaryRewardRender>([this](const MilitaryTurntableGift& gift) { OnClickGift(gift); });
    r->SetUiConfig(layout);
    return r;
  };
  gift_grid_->CreateCells(p);
  gift_grid_->AddTo(root, at->second.origin.x, at->second.origin.y, 1);
}

void MilitaryTurntableView::BuildTaskList() {
  Node* root = GetWidget("layout_military_turntable");
  auto at = ph_list.find("ph_task_list");
  const std::optional<LayoutRecord> item = ListItemRecord("layout_task_item");
  if (!root || at == ph_list.end() || !item) return;
  const Rect a = at->second;
  task_list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                                [layout = *item]() -> std::unique_ptr<BaseRender> {
                                  auto r = std::make_unique<SourceItemReander>();
                                  r->SetUiConfig(layout);
                                  return r;
                                });
  task_list_->SetItemsInterval(kTaskInterval);
  task_list_->SetJumpDirection(ListView::Top);
  task_list_->AddTo(root, 1);
}

// ---------------------------------------------------------------------------------- drawing

void MilitaryTurntableView::SetText(const char* widget, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(GetWidget(widget))) l->setString(text);
}

void MilitaryTurntableView::Redraw() {
  const MilitaryTurntableData* data = Wheel();
  if (!data) return;
  if (auto* go = dynamic_cast<Widget*>(GetSpinButton())) go->setTouchEnabled(!data->IsActTurning());
  if (gift_grid_) {
    std::map<int, ViewValue> gifts;
    for (const MilitaryTurntableGift& g : data->GetSortGiftList())
      if (g.index >= 1 && g.index <= kGiftCells) gifts[g.index] = ViewValue::Object(g);
    gift_grid_->SetDataList(gifts);
    gift_grid_->ChangeToPage(1);
  }
  if (task_list_) {
    std::vector<ViewValue> lines;
    int position = 0;
    for (const MilitaryTurntableTaskRow& row : data->GetSortMilitaryTaskList())
      lines.push_back(ViewValue::Object(MilitaryTurntableTaskLine{row, ++position}));
    task_list_->SetDataList(std::move(lines));
    task_list_->JumpToTop();
  }
  const auto format = [](const char* key, int64_t value) {
    return Language::Instance ? Language::Instance->Format("MilitaryTurntable", key, value) : std::string();
  };
  SetText("lbl_turntable_left", format("TurnTableLeft", data->GetRemineTimes()));
  SetText("lbl_total_times", format("TotalTimes", data->GetTotalTimes()));
  SetText("lbl_military_points", format("MilitaryPoints", data->GetMilitaryPoints()));
  // One spin's cost, also with the ten-spin box ticked.
  if (auto* go = dynamic_cast<Button*>(GetSpinButton())) go->setTitleText(format("Consume", MilitaryTurntableData::GetOnceTurnConsume()));
}

// ---------------------------------------------------------------------------------- the spin

void MilitaryTurntableView::OnClickTurn() {
  MilitaryTurntableData* data = Wheel();
  if (!data || data->IsActTurning()) return;
  spin_count_ = ten_ ? kTenSpins : 1;
  const int32_t left = data->GetRemineTimes();
  if (left <= 0) {
    FloatWheelNotice("TurnTableNoRemianTime");
    return;
  }
  if (spin_count_ == kTenSpins && left < kTenSpins) {
    FloatWheelNotice("TurnTableNoEnough");
    return;
  }
  // The points are the server's to check.
  MilitaryTurntableCtrl::CSMilitrayTurntableReq(TURNTABLE_OP_TYPE::REQ_TURNING, spin_count_);
}

void MilitaryTurntableView::OnClickTenCheck() {
  ten_ = !ten_;
  if (Node* hook = GetWidget("img_turntable_hook")) hook->setVisible(ten_);
}

bool MilitaryTurntableView::CanPlaySpin() const {
  const MilitaryTurntableData* data = Wheel();
  if (!data || data->IsActTurning()) return false;
  const int32_t pos = data->GetRewardPos();
  return pos >= 1 && pos <= MilitaryTurntableData::kWheelPositions && GetPointer();
}

void MilitaryTurntableView::PlaySpin() {
  if (!CanPlaySpin()) return;
  MilitaryTurntableData* data = Wheel();
  const int serial = ++spin_serial_;
  spin_playing_ = true;
  TurnPointer(GetPointer(), data->GetRewardPos(), kPositionStep, [this, serial] {
    if (serial != spin_serial_ || !spin_playing_) return;
    spin_playing_ = false;
    SendClaim();
  });
  data->SetTurntableOpTyep(TURNTABLE_OP_TYPE::REQ_TURNING);
  if (auto* go = dynamic_cast<Widget*>(GetSpinButton())) go->setTouchEnabled(false);
}

void MilitaryTurntableView::SendClaim() {
  if (MilitaryTurntableData* data = Wheel()) data->SetTurntableOpTyep(TURNTABLE_OP_TYPE::REQ_REWARD);
  MilitaryTurntableCtrl::CSMilitrayTurntableReq(TURNTABLE_OP_TYPE::REQ_REWARD, spin_count_);
}

void MilitaryTurntableView::OnClickGift(const MilitaryTurntableGift& gift) {
  const MilitaryTurntableData* data = Wheel();
  if (!data || gift.status == 1) return;
  if (gift.count > data->GetTotalTimes()) {
    FloatWheelNotice("GiftTips");
    return;
  }
  MilitaryTurntableCtrl::CSMilitrayTurntableReq(TURNTABLE_OP_TYPE::REQ_GIFT, gift.index);
}

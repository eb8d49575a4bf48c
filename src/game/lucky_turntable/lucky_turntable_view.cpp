/*
 * Draws the prize wheel from the controller's model, sends draws and claims, and lists drawn items
 * in a second window. A tap leads to SendDraw; the drawn index is read back from the model when a
 * flush with the key turntable runs DrawTurntable, which starts the turn, and the callback at the
 * turn's end sends the claim. turning_ holds off taps and new turns meanwhile, and turn_serial_
 * tells the callback of an abandoned turn from the current one. The cells must exist before the
 * first draw, because DrawTurntable only fills those it finds.
 */
#include "game/lucky_turntable/lucky_turntable_view.h"

#include <cmath>
#include <string>
#include <utility>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/draw_road.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/lucky_turntable/lucky_turntable_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTextSize = 20;

// Borrowed pointer, null while there is no controller or no model; callers fetch it anew each time
// and do not keep it.
LuckyTurntableData* Model() { return LuckyTurntableCtrl::Instance ? LuckyTurntableCtrl::Instance->data.get() : nullptr; }

template <class... A>
std::string Fmt(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("LuckyTurntable", key, args...) : std::string();
}

// The recharge amount as the server gives it: whole amounts without a fraction.
std::string ChargeText(double charge) {
  // The bound keeps the cast inside the int64_t range: 250.0 gives "250". A larger whole amount
  // takes the path below and loses its fraction there.
  if (std::floor(charge) == charge && std::fabs(charge) < 1e15) return std::to_string(static_cast<int64_t>(charge));
  // to_string writes six decimals, so 12.5 starts as "12.500000" and ends as "12.5". The point
  // stops the stripping, so zeros of the whole part stay.
  std::string s = std::to_string(charge);
  while (!s.empty() && s.back() == '0') s.pop_back();
  // Needed when no decimal is left: 0.0000001 becomes "0.000000", then "0." and here "0".
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// ------------------------------------------------------------------------------ the turntable

LuckyTurntableView::LuckyTurntableView() : XuiBaseView(ViewName::LuckyTurntableView) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/lucky_turntable.png"};
  config_tab = {{kLayout, 1, {0}}};
}

// DeleteMe is called here because virtual calls made from it still reach this class's overrides;
// from the base destructor they no longer would.
LuckyTurntableView::~LuckyTurntableView() { DeleteMe(); }

// Cells count from 1 as in the server's randIdx, so cell 1 is cells_[0]; 0 and numbers past the
// built cells give null.
CommonCell* LuckyTurntableView::GetCell(int i) const {
  if (i < 1 || i > static_cast<int>(cells_.size())) return nullptr;
  return cells_[static_cast<size_t>(i - 1)].get();
}

Node* LuckyTurntableView::GetTakenMark(int i) const {
  if (i < 1 || i > static_cast<int>(marks_.size())) return nullptr;
  return marks_[static_cast<size_t>(i - 1)].get();
}

void LuckyTurntableView::OpenCallBack() { LuckyTurntableCtrl::LuckyTurntableReq(LuckyTurntableData::ServerRecord); }

void LuckyTurntableView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  BuildCells();
  if (Node* lottery = GetWidget("btn_lottery")) RenderUnit::CreateEffect(kLotteryEffect, lottery);
  if (Node* close = GetWidget("btn_close")) XUI::AddClickEventListener(close, [this] { Close(); }, true);
  if (Node* arrow = GetArrow()) {
    arrow->setAnchorPoint({0.5f, 0.5f});
    // The resting angle points at cell 1. It is set before DrawTurntable, which may place the
    // arrow on another cell or start a turn from here.
    arrow->setRotation(kRestAngle);
    if (auto* w = dynamic_cast<Widget*>(arrow)) w->setTouchEnabled(true);
    XUI::AddClickEventListener(arrow, [this] { OnClickDraw(); });
  }
  // Must precede the timer: this call copies the end time from the model into end_time_, which the
  // next step tests.
  DrawTurntable();
  // The tick stops itself once the time is up (or right away when it already is).
  if (end_time_) count_down_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateTime(); }, 1));
  // Called once directly so that the label is right at once and does not wait for the first tick.
  UpdateTime();
  if (Node* recharge = GetWidget("btn_recharge"))
    XUI::AddClickEventListener(recharge, [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_Charge);
    }, true);
}

void LuckyTurntableView::BuildCells() {
  cells_.clear();
  marks_.clear();
  Node* root = GetWidget("layout_lucky_turntable");
  if (!root) return;
  for (int i = 1; i <= LuckyTurntableData::kCellCount; ++i) {
    auto ph = ph_list.find("ph_reward_" + std::to_string(i));
    // Stops at the first gap and does not skip it, so that position i - 1 in cells_ and marks_
    // stays cell i. With ph_reward_4 absent, three cells are built.
    if (ph == ph_list.end()) break;
    const Rect at = ph->second;
    const Vec2 centre{at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2};
    auto cell = std::make_unique<CommonCell>();
    // A cell is placed by its corner, hence half its size is taken off the centre; the mark below
    // is anchored at its middle and takes the centre itself.
    cell->SetPosition(centre.x - BaseCell::kSize / 2, centre.y - BaseCell::kSize / 2);
    cell->AddTo(root, 1);
    auto mark = ImageView::create(ResPath::GetCommon("common_02"));
    mark->setAnchorPoint({0.5f, 0.5f});
    mark->setPosition(centre);
    mark->setVisible(false);
    marks_.push_back(NodeRef(root->addChild(std::move(mark), 2)));
    cells_.push_back(std::move(cell));
  }
}

void LuckyTurntableView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("turntable")) DrawTurntable();
}

void LuckyTurntableView::ReleaseCallBack() {
  cells_.clear();
  marks_.clear();
  count_down_ = ScopedQuest();
  turning_ = false;
  // Makes a turn still under way stale: if turn 3 was running, the serial is now 4 and its
  // callback, holding 3, does nothing. The serial is never set back to 0, as a later turn could
  // then get the number of an old callback.
  ++turn_serial_;
  last_turn_.reset();
  end_time_.reset();
}

void LuckyTurntableView::OnClickDraw() {
  if (turning_ || !LuckyTurntableCtrl::Instance) return;
  LuckyTurntableCtrl::Instance->SendDraw();
}

void LuckyTurntableView::SetRich(const char* name, const std::string& text) {
  // The cast gives null for an absent widget as well as for one of another type, and the text is
  // then dropped.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) RichTextUtil::ParseRichText(rich, text, kTextSize);
}

void LuckyTurntableView::DrawTurntable() {
  LuckyTurntableData* data = Model();
  if (!data) return;
  const std::vector<LuckyTurntableCell> rows = data->GetRewardList();
  for (int i = 1; i <= static_cast<int>(cells_.size()); ++i) {
    CommonCell* cell = GetCell(i);
    // The reward list may be shorter than the wheel. Cells without a row, or with a row that has
    // no award, are cleared so that no earlier prize remains; of several awards the first is
    // shown.
    const LuckyTurntableCell* row = i <= static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(i - 1)] : nullptr;
    if (row && !row->awards.empty()) {
      const AwardEntry& a = row->awards.front();
      cell->SetData(ViewValue::Map({{"type", ViewValue(static_cast<int64_t>(a.type))},
                                    {"id", ViewValue(static_cast<int64_t>(a.id))},
                                    {"count", ViewValue(static_cast<int64_t>(a.count))},
                                    {"bind", ViewValue(static_cast<int64_t>(a.bind.value_or(0)))}}));
    } else {
      cell->ClearData();
    }
  }
  end_time_ = data->GetEndTime();

  // The selection picture is hidden while a drawn cell is pending; OnTurnEnd shows it again.
  if (Node* select = GetWidget("img_select")) select->setVisible(data->randIdx <= 0);
  if (data->randIdx > 0 && !turning_) {
    if (data->randIdx > LuckyTurntableData::kCellCount) {
      ErrorLog("[LuckyTurntableView] drawn cell ", data->randIdx, " is not on the wheel; nothing turns or is claimed");
    } else if (data->IsClaimSent()) {
      // The claim is out: the arrow waits on the cell for the state that answers it.
      if (Node* arrow = GetArrow()) {
        // A running rotation would go on changing the angle, so it is stopped first. Cell 3 gives
        // 22.5 + 2 x 45 = 112.5 degrees.
        arrow->stopAllActions();
        arrow->setRotation(kRestAngle + static_cast<float>(data->randIdx - 1) * kCellStep);
      }
    } else {
      StartTurn(data->randIdx);
    }
  }

  SetRich("rich_score", Fmt("Score", data->GetScore()));
  // Counted from the model's taken cells on each redraw, over the built cells; the draws left and
  // the price both rest on it.
  int taken = 0;
  for (int i = 1; i <= static_cast<int>(cells_.size()); ++i) {
    const bool is_taken = data->IsCellTaken(i);
    taken += is_taken ? 1 : 0;
    CommonCell* cell = GetCell(i);
    cell->SetShowQualityEffect(!is_taken);
    cell->Flush();
    cell->MakeGray(is_taken);
    if (Node* mark = GetTakenMark(i)) mark->setVisible(is_taken);
  }
  // With a maximum of 8 and 3 cells taken, 5 are left. A count above the maximum would be negative
  // and is shown as 0.
  const int left = data->GetMaxTime() - taken;
  SetRich("rich_remianTime", Fmt("RemainTime", left < 0 ? 0 : left));
  SetRich("rich_charge", Fmt("RechargeNum", ChargeText(data->charge.value_or(0))));
  // The free draw is tested first, so it wins over both the used-up wheel and the price.
  if (data->awardFlag == 0) {
    SetRich("rich_price", Fmt("Free"));
  } else if (taken >= data->GetMaxTime()) {
    // Every draw of the wheel is used: no price to show.
    SetRich("rich_price", "");
  } else {
    // The price goes by the number of cells already taken: with two taken, GetDrawPrice(2) is
    // asked.
    SetRich("rich_price", Fmt("Cost", data->GetDrawPrice(taken)));
  }
}

void LuckyTurntableView::StartTurn(int cell) {
  Node* arrow = GetArrow();
  if (!arrow) return;
  // Set before the turn begins, so that a redraw from now on leaves the arrow alone. Without an
  // arrow this point is not reached and turning_ stays false.
  turning_ = true;
  const int serial = ++turn_serial_;
  // The callback holds its own copy of the serial, so OnTurnEnd can compare it with the member as
  // it is by then.
  last_turn_ = TurnPointerExact(arrow, cell, kCellStep, [this, serial] { OnTurnEnd(serial); }, kRestAngle);
}

void LuckyTurntableView::OnTurnEnd(int serial) {
  if (serial != turn_serial_ || !turning_) return;
  if (LuckyTurntableData* data = Model()) {
    if (!data->IsClaimSent()) {
      // Marked before the request goes out: from here DrawTurntable places the arrow for this cell
      // and no longer turns it, so one drawn cell does not lead to a second claim.
      data->SetClaimSent();
      LuckyTurntableCtrl::LuckyTurntableReq(LuckyTurntableData::GetReward);
    }
  }
  LuckyTurntableCtrl::LuckyTurntableReq(LuckyTurntableData::ServerRecord);
  turning_ = false;
  if (Node* select = GetWidget("img_select")) select->setVisible(true);
}

void LuckyTurntableView::UpdateTime() {
  if (!end_time_) return;
  Node* label = GetWidget("rich_countDown");
  // The end is measured against the server's clock. The fraction is cut for display: 90.7 seconds
  // show as 90, and with 0.4 left the label still stands at 0.
  const double left = static_cast<double>(*end_time_) - TimeCtrl::GetServerTime();
  if (left > 0) {
    if (label) label->setVisible(true);
    SetRich("rich_countDown", Fmt("ActCountDown", TimeUtil::FormatSecond2Str(static_cast<int64_t>(left))));
  } else {
    if (label) label->setVisible(false);
    count_down_ = ScopedQuest();
  }
}

// ------------------------------------------------------------------------------ the records

void LuckyTurntableRecordListRender::OnFlush() {
  const MsgLuckyTurntableRecord* record = data_.AsObject<MsgLuckyTurntableRecord>();
  auto it = node_t_list.find("rich_content");
  auto* rich = it == node_t_list.end() ? nullptr : dynamic_cast<RichText*>(it->second.get());
  // A row holding another type, or a line without its text widget, is left undrawn.
  if (!record || !rich) return;
  // Without the item table the name is the word error; without the language table the bare name is
  // shown in place of the Record2 text.
  const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(record->itemId) : std::string("error");
  const std::string line = Language::Instance ? Language::Instance->Format("LuckyTurntable", "Record2", name) : name;
  RichTextUtil::ParseRichText(rich, line, kTextSize);
}

LuckyTurntableRecordView::LuckyTurntableRecordView() : XuiBaseView("") {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/lucky_turntable.png"};
  config_tab = {{LuckyTurntableView::kLayout, 2, {0}}};
}

LuckyTurntableRecordView::~LuckyTurntableRecordView() { DeleteMe(); }

void LuckyTurntableRecordView::SetRecords(const std::vector<MsgLuckyTurntableRecord>& records) {
  // Fill reads this back as the same vector type, so the two must be changed together.
  SetViewParam(ViewValue::Object(records));
}

void LuckyTurntableRecordView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  Node* root = GetWidget("layout_record");
  auto at = ph_list.find("ph_record_list");
  const std::optional<LayoutRecord> item = ListItemRecord("ph_record_list_cell");
  if (!root || at == ph_list.end() || !item) return;
  const Rect a = at->second;
  // The layout is copied into the factory, because item is local to this method and the list may
  // create lines after it returns.
  list_ = ListView::Create(a.origin.x, a.origin.y, a.size.width, a.size.height, ScrollDirection::Vertical,
                           [layout = *item]() -> std::unique_ptr<BaseRender> {
                             auto r = std::make_unique<LuckyTurntableRecordListRender>();
                             r->SetUiConfig(layout);
                             return r;
                           });
  list_->SetItemsInterval(0);
  list_->SetJumpDirection(ListView::Top);
  list_->AddTo(root, 1);
  Fill();
}

void LuckyTurntableRecordView::OpenCallBack() {
  if (list_) Fill();
}

void LuckyTurntableRecordView::Fill() {
  if (!list_) return;
  // A missing or foreign parameter leaves rows empty, which empties the list. Each record is
  // wrapped singly, since a line reads one record, and their order is kept.
  std::vector<ViewValue> rows;
  if (const auto* records = view_param.AsObject<std::vector<MsgLuckyTurntableRecord>>())
    for (const MsgLuckyTurntableRecord& r : *records) rows.push_back(ViewValue::Object(r));
  list_->SetDataList(std::move(rows));
  list_->JumpToTop();
}

void LuckyTurntableRecordView::ReleaseCallBack() { list_.reset(); }

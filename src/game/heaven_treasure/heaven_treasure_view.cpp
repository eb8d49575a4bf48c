/*
 * Runs the draw window: sample awards, draw costs against the items held, reward rows to claim and
 * a countdown. The first load builds the fixed parts; after that Redraw refreshes the changing
 * ones from the controller's model on an "all" flush, such as the one that follows a data message.
 * A draw is checked for its cost and for a request still waiting, then leaves its button index and
 * flight points in the model, where the answer's handler picks them up. The countdown is read from
 * the model at load and then runs on a local one-second timer.
 */
#include "game/heaven_treasure/heaven_treasure_view.h"

#include "base/log.h"
#include "config/server/heaven_treasure_table.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/common/money_type.h"
#include "game/common/view_def.h"
#include "game/heaven_treasure/heaven_treasure_ctrl.h"
#include "game/time/time_util.h"
#include "game/treasure_evaluation/treasure_evaluation_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kTextSize = 20;

HeavenTreasureData* Model() { return HeavenTreasureCtrl::Instance ? HeavenTreasureCtrl::Instance->data.get() : nullptr; }

template <class... A>
std::string HeavenFormat(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("HeavenTreasure", key, args...) : "";
}

std::string HeavenText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}

// Empty text floats nothing, which covers HeavenText's result when no language tables exist.
void Float(const std::string& text) {
  if (SystemHint::Instance && !text.empty()) SystemHint::Instance->FloatingTopRightText(text);
}

Node* Find(const XuiNodeList& list, const std::string& name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

int64_t DrawItemsHeld() {
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(HeavenTreasureData::CostItemId) : 0;
}

// The same storage test as in HeavenTreasureCtrl::GetRemindNum, so the button effect and the HUD
// icon agree.
bool StorageHoldsHeavenItem() {
  return TreasureEvaluationCtrl::Instance &&
         TreasureEvaluationCtrl::Instance->data->GetRemindNum(Evaluation_Storage::enASACHeavenTreasure) > 0;
}

// The cast gives null for a missing node or one of another type, so callers may pass a lookup's
// result unchecked.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kTextSize);
}

}  // namespace

// ---- the reward row

TreasureRewardRender::TreasureRewardRender() = default;
TreasureRewardRender::~TreasureRewardRender() = default;

// The award cell is centred in its placeholder: a cell 80 wide in a space of 100 starts 10 in from
// the left. Without the placeholder there is no cell, and OnFlush tests for that.
void TreasureRewardRender::CreateChild() {
  BaseRender::CreateChild();
  auto ph = ph_list.find("ph_cell");
  if (ph != ph_list.end() && GetView()) {
    cell_ = std::make_unique<BaseCell>();
    cell_->AddTo(GetView(), 5);
    const Size s = cell_->GetContentSize();
    cell_->SetPosition(ph->second.origin.x + (ph->second.size.width - s.width) / 2,
                       ph->second.origin.y + (ph->second.size.height - s.height) / 2);
  }
  if (Node* b = Find(node_t_list, "btn_get")) XUI::AddClickEventListener(b, [this] { OnClickGet(); });
}

// Draws a row in one of three states. Status 2 hides the button and shows the claimed mark;
// otherwise the button shows, lit once the draw count reaches the row's count. A row asking for 10
// draws lights at 10 but not at 9.
void TreasureRewardRender::OnFlush() {
  const HeavenTreasureAwardRow* row = data_.AsObject<HeavenTreasureAwardRow>();
  HeavenTreasureData* m = Model();
  if (!row) return;
  if (cell_) {
    if (!row->awards.empty()) {
      // A row displays just the first of its awards.
      const std::vector<CommonFunc::AwardData> first = CommonFunc::ChangeDataListByParam({row->awards.front()}, false, true);
      if (!first.empty()) cell_->SetData(ViewValue::Object(first.front()));
    } else {
      // Clears the cell, so a row without awards does not keep showing an earlier one.
      cell_->SetData(ViewValue());
    }
  }
  SetRich(Find(node_t_list, "rich_command"), HeavenFormat("Count", row->count));
  // Reset before the checks, because OnClickGet relies on this flag: a row that was claimable at
  // the last redraw may be claimed now.
  canGetReward = false;
  Node* get = Find(node_t_list, "btn_get");
  const bool claimed = row->status && *row->status == 2;
  bool lit = false;
  if (get) {
    get->setVisible(!claimed);
    if (!claimed && m && row->count <= m->GetActorTotalCount()) {
      canGetReward = true;
      lit = true;
    }
    XUI::SetButtonEffect(get, lit, HeavenTreasureView::kStoreEffect);
  }
  if (Node* mark = Find(node_t_list, "img_has_get")) mark->setVisible(claimed);
}

// Judges the tap by the flag of the last OnFlush instead of comparing counts again. A row that
// cannot be claimed yet floats a hint and sends nothing.
void TreasureRewardRender::OnClickGet() {
  const HeavenTreasureAwardRow* row = data_.AsObject<HeavenTreasureAwardRow>();
  if (!row) return;
  if (!canGetReward) {
    Float(HeavenText("HeavenTreasure", "Tips"));
    return;
  }
  if (HeavenTreasureCtrl::Instance) HeavenTreasureCtrl::Instance->CSTreasureReq(2, row->index);
}

// ---- the window

HeavenTreasureView::HeavenTreasureView() : XuiBaseView(ViewName::HeavenTreasureView) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/treasure.png", "res/xui/f_common.png", "res/xui/f_openservice_activity.png"};
  config_tab = {{kLayout, kMainLayout, {0}}};
  // The show cells and the reward rows both receive AwardData objects, so the type is registered
  // before either is built.
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
}

// The timer's callback captures this, so it is cancelled before the window is torn down.
HeavenTreasureView::~HeavenTreasureView() {
  CancelTimer();
  DeleteMe();
}

// Asks for new data on each opening. The answer reaches the window through
// HeavenTreasureCtrl::OnTreasureData, which flushes it with "all".
void HeavenTreasureView::OpenCallBack() {
  if (HeavenTreasureCtrl::Instance) HeavenTreasureCtrl::Instance->CSTreasureReq(0);
}

void HeavenTreasureView::LoadCallBack(int, int loaded_times) {
  if (loaded_times > 1) return;
  if (HeavenTreasureData* m = Model()) remain_time_ = m->GetRemainTime();
  // The test keeps this to one timer; a second would make the countdown run twice as fast.
  if (!timer_ && GlobalTimerQuest::Instance) timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTimer(); }, 1);
  ShowRemainTime();
  SetRich(GetWidget("rich_total_recharge"), "");
  if (Node* store = GetWidget("btn_store"))
    XUI::AddClickEventListener(store, [] {
      if (ViewManager::Instance) {
        ViewManager::Instance->Open(ViewName::HeavenTreasureStoreView);
        ViewManager::Instance->FlushView(ViewName::HeavenTreasureStoreView, 0, "all");
      }
    });
  CreateShowCells();
  CreateDrawButtons();
  CreateRewardGrid();
}

void HeavenTreasureView::ShowIndexCallBack(int) { Flush(0, "all"); }

void HeavenTreasureView::OnFlush(const XuiFlushParam& param_t, int) {
  if (param_t.count("all")) Redraw();
}

// Award i goes to the placeholder numbered i + 1, so the first lands on ph_cell_1. A missing
// placeholder drops its award without shifting the others, and awards beyond kShowCells are not
// shown.
void HeavenTreasureView::CreateShowCells() {
  for (auto& c : show_cells_) c->SetVisible(false);
  show_cells_.clear();
  Node* parent = GetWidget("layout_list_cells");
  if (!parent) return;
  const std::vector<CommonFunc::AwardData> shows = CommonFunc::ChangeDataListByParam(HeavenTreasureData::GetClientShowLib(), true, true);
  for (size_t i = 0; i < shows.size() && i < static_cast<size_t>(kShowCells); ++i) {
    auto ph = ph_list.find("ph_cell_" + std::to_string(i + 1));
    if (ph == ph_list.end()) continue;
    auto cell = std::make_unique<BaseCell>();
    cell->AddTo(parent, 5);
    const Size s = cell->GetContentSize();
    cell->SetPosition(ph->second.origin.x + (ph->second.size.width - s.width) / 2,
                      ph->second.origin.y + (ph->second.size.height - s.height) / 2);
    cell->SetData(ViewValue::Object(shows[i]));
    show_cells_.push_back(std::move(cell));
  }
}

// A missing button is stored as null instead of being skipped, so that button i stays at position
// i - 1.
void HeavenTreasureView::CreateDrawButtons() {
  draw_buttons_.clear();
  for (int i = 1; i <= kDrawButtons; ++i) {
    Node* b = GetWidget("btn_search_" + std::to_string(i));
    draw_buttons_.push_back(b);
    if (b) XUI::AddClickEventListener(b, [this, i] { OnClickDraw(i); });
  }
  FlushDrawButtons();
}

// Writes the items held against the cost: 7 held for a draw that takes 10 reads "7/10". It sends
// no request and can be called at any time after the layout has loaded.
void HeavenTreasureView::FlushDrawButtons() {
  const int64_t held = DrawItemsHeld();
  for (int i = 1; i <= kDrawButtons; ++i) {
    const int need = HeavenTreasureData::GetDrawCost(i);
    // A missing cost row keeps the layout's text.
    if (need <= 0) continue;
    if (auto* lbl = dynamic_cast<Label*>(GetWidget("lbl_cost_" + std::to_string(i)))) {
      lbl->setString(std::to_string(held) + "/" + std::to_string(need));
      lbl->setHorizontalAlignment(TextHAlign::Left);
    }
  }
}

// Needs the panel and both placeholders, and does nothing if the grid already exists. The list
// placeholder gives the grid's position, while the item placeholder gives the size of one cell.
void HeavenTreasureView::CreateRewardGrid() {
  Node* panel = GetWidget("layout_teasure");
  auto list = ph_list.find("ph_reward_list");
  auto item = ph_list.find("ph_reward_item");
  if (!panel || list == ph_list.end() || item == ph_list.end() || reward_grid_) return;
  reward_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kRewardCells;
  p.col = 3;
  p.row = 2;
  p.w = item->second.size.width;
  p.h = item->second.size.height;
  p.is_show_tips = false;
  p.start_index = 1;
  p.show_has_data_cell = true;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* layout = table ? table->Get(kRewardLayout) : nullptr;
  p.itemRender = [layout] {
    auto r = std::make_unique<TreasureRewardRender>();
    if (layout) r->SetUiConfig(*layout);
    return r;
  };
  reward_grid_->CreateCells(p);
  reward_grid_->AddTo(panel, list->second.origin.x, list->second.origin.y, 10);
  // The model may already hold rows from a data message that came before this load, so the new
  // grid is filled at once.
  Redraw();
}

void HeavenTreasureView::Redraw() {
  HeavenTreasureData* m = Model();
  if (!m) return;
  if (reward_grid_) {
    std::map<int, ViewValue> rows;
    // Rows are keyed by their index from 1, in step with the grid's start_index.
    for (const HeavenTreasureAwardRow& r : m->GetAwardRows()) rows[r.index] = ViewValue::Object(r);
    reward_grid_->SetDataList(rows);
  }
  SetRich(GetWidget("rich_total_recharge"), HeavenFormat("TotalCount", m->GetActorTotalCount()));
  XUI::SetButtonEffect(GetWidget("btn_store_effect"), StorageHoldsHeavenItem(), kStoreEffect);
  // Must recount the window's own name, not HeavenTreasure: counting that one flushes this window,
  // which would redraw and count again without end.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::HeavenTreasureView);
  FlushDrawButtons();
}

// Start points stand 150 apart, one for each draw button. For index 1 the factor is 3, so x is w/2
// - (450 - 75) - 10 = w/2 - 385; index 2 gives w/2 - 235 and index 3 gives w/2 - 85. The end lies
// right of the centre, shifted by half the storage button's size, or by nothing if that button is
// missing.
std::pair<Vec2, Vec2> HeavenTreasureView::EffectPoints(int index, float w, float h) const {
  const float m = static_cast<float>(4 - index);
  const Node* store = GetWidget("btn_store");
  const Size s = store ? store->getContentSize() : Size(0, 0);
  return {Vec2(w / 2 - (150 * m - 75) - 10, h / 2 - 230), Vec2(w / 2 + 420 + s.width / 2, h / 2 - 140 - s.height / 2)};
}

// The checks run from cheap to final: a cost row must exist, the items must suffice and no draw
// may be waiting. Only then are the index and points stored, so a refused tap cannot disturb the
// flight of a draw already sent.
void HeavenTreasureView::OnClickDraw(int index) {
  HeavenTreasureCtrl* ctrl = HeavenTreasureCtrl::Instance;
  if (!ctrl) return;
  const int need = HeavenTreasureData::GetDrawCost(index);
  if (need <= 0) {
    DebugLog("[HeavenTreasureView] draw ", index, " has no cost row");
    return;
  }
  if (DrawItemsHeld() < need) {
    Float(HeavenText("Common", "NoEnoughCai"));
    // Made on the first shortage and kept until ReleaseCallBack, while its offers are read from
    // the table again each time. No draw is sent on this path.
    if (!quick_buy_) quick_buy_ = std::make_unique<QuickBuyListView>();
    std::vector<QuickBuyListView::Offer> offers;
    if (const HeavenTreasureTable* cfg = HeavenTreasureData::GetConfig())
      for (const HeavenTreasureQuickBuy& q : cfg->QuicklyBuy)
        offers.push_back({.item_id = q.materials.id, .price = q.money, .count = q.materials.count});
    quick_buy_->SetData(std::move(offers));
    quick_buy_->Open(GetRootNode());
    return;
  }
  // A second tap while the draw is out sends nothing and leaves the stored points alone.
  if (ctrl->DrawGate().IsWaiting()) {
    ctrl->CSTreasureReq(1, index);
    return;
  }
  const float w = HandleRenderUnit ? static_cast<float>(HandleRenderUnit->GetWidth()) : 0;
  const float h = HandleRenderUnit ? static_cast<float>(HandleRenderUnit->GetHeight()) : 0;
  const auto [start, end] = EffectPoints(index, w, h);
  ctrl->data->SetCurIndex(index);
  ctrl->data->SetXunbaoEffectPos(start, end);
  ctrl->CSTreasureReq(1, index);
  FlushDrawButtons();
}

void HeavenTreasureView::ShowRemainTime() {
  SetRich(GetWidget("rich_time"), HeavenFormat("LeftTime", TimeUtil::FormatSecond2Str(remain_time_)));
}

// Counts the local copy down without asking the model again. From 0 on, each tick asks the HUD to
// lay out its icons anew; the window itself is closed by SetTreasureState when the server reports
// the end.
void HeavenTreasureView::OnTimer() {
  --remain_time_;
  ShowRemainTime();
  if (remain_time_ <= 0 && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

// Clearing the handle makes a second call do nothing, as when the destructor follows
// ReleaseCallBack, and lets a later load start a new timer.
void HeavenTreasureView::CancelTimer() {
  if (timer_) GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

// Drops what loading built. The grid has to be reset here because CreateRewardGrid refuses to
// build while one exists, and the timer must stop because its callback would go on writing to the
// window's text.
void HeavenTreasureView::ReleaseCallBack() {
  for (auto& c : show_cells_) c->SetVisible(false);
  show_cells_.clear();
  draw_buttons_.clear();
  reward_grid_.reset();
  CancelTimer();
  quick_buy_.reset();
}

// The companion window's soul furnace tab: the furnace cells (locked, empty, refining with its
// countdown, finished with its reward), the refining bag of essences with its page dots, the
// refining times left and the buy-times, one-key use and rules buttons.
//
// Each refining cell counts its own copy of the time left down once a second, restarted from the
// record's end time and the server clock at every redraw, and asks the server for the state when
// it runs out. The answer redraws the tab; a furnace the server still reports as refining past its
// end would so ask every second, so the tab remembers, per position, the end time it last asked
// for and when: the same end time is asked for again only after kReqDataRetry seconds.
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equipment/equipment_data.h"
#include "game/mars/mars_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "game/tips/tips_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/status.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kPage = "layout_hun_lu";
constexpr int kLayoutRecord = 6;
constexpr int kCells = 6, kCellCols = 3, kCellRows = 2;
constexpr int kBagCols = 4, kBagRows = 6;
constexpr int kGridZ = 10;
constexpr double kTick = 1.0;

// Yields an empty string while the language table is absent, so labels come out blank instead of
// dereferencing null.
std::string Text(const char* key) { return Language::Instance ? Language::Instance->Text("Mars", key) : std::string(); }

template <class... A>
std::string Fmt(const char* key, const A&... a) {
  return Language::Instance ? Language::Instance->Format("Mars", key, a...) : std::string();
}

// The cast gives null for a missing widget as well as for one that is not a rich text, so both are
// skipped without a message.
void SetRich(Node* n, const std::string& text) {
  if (auto* r = dynamic_cast<RichText*>(n)) RichTextUtil::ParseRichText(r, text);
}

void Show(Node* n, bool v) {
  if (n) n->setVisible(v);
}

MarsView* Window() { return MarsCtrl::Instance ? MarsCtrl::Instance->GetView() : nullptr; }

}  // namespace

// One furnace cell's data: its record text ("" when idle) and whether the position is locked.
struct LianHuaCellData {
  std::string content;
  int lock = 0;
};

// ShengShouLianHuaCell: one furnace; its index is the position - 1.
class ShengShouLianHuaCell : public BaseRender {
 public:
  // The countdown callback holds a raw pointer to this cell, so the quest has to end with the
  // cell.
  ~ShengShouLianHuaCell() override { time_quest_.Reset(); }
  bool IsCounting() const { return time_quest_.pending(); }
  int64_t remaining() const { return remaining_; }
  Alert* abandon_alert() const { return abandon_alert_.get(); }

 protected:
  // The click handlers read the index and the remaining seconds when clicked, not when created, so
  // a later redraw needs no rebinding. The placeholder or view can be absent, which leaves reward_
  // null; OnFlush checks it before each use.
  void CreateChild() override {
    BaseRender::CreateChild();
    auto ph = ph_list.find("ph_lian_hua_item");
    if (ph != ph_list.end() && GetView()) {
      reward_ = std::make_unique<BaseCell>();
      reward_->SetPosition(ph->second.origin.x, ph->second.origin.y);
      reward_->AddTo(GetView(), 5);
    }
    XUI::AddClickEventListener(Widget("btn_quick_lian_hua"), [this] {
      if (MarsCtrl::Instance)
        MarsCtrl::Instance->OnClickLianHunIndex(GetIndex(), MarsData::GetQuickLianHuaCfg(remaining_ < 0 ? 0 : remaining_));
    });
    XUI::AddClickEventListener(Widget("btn_lian_hua_extract"),
                               [this] { MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::DrwaFAward, GetIndex() + 1); });
    XUI::AddClickEventListener(Widget("btn_lian_hua_abandon"), [this] { OnAbandon(); });
    // Sends no request; the click just floats a hint.
    XUI::AddClickEventListener(Widget("btn_lian_hua_add"), [] {
      if (SystemHint::Instance) SystemHint::Instance->FloatingLayoutText(Text("GetHunPoDesc"));
    });
  }
  // No selection frame: a furnace is not chosen.
  void CreateSelectEffect() override {}

  // Redraws from a blank state: it stops the countdown, hides every optional widget, then shows
  // one of four states, tested in this order: locked, idle, finished, refining. Each of the first
  // three returns early, so a new state has to take its place in that order and show its own
  // widgets.
  void OnFlush() override {
    // Must come before the early returns. A countdown left running would write its text over a
    // finished furnace's reward line and later ask the server for a state that is already known.
    time_quest_.Reset();
    const LianHuaCellData* d = data_.AsObject<LianHuaCellData>();
    Show(Widget("img_lian_hua_question"), false);
    // Undoes the grey of an earlier locked draw, since the same cell is redrawn when its position
    // unlocks.
    if (Node* bg = Widget("img_lian_hua_bg")) bg->setGray(false);
    for (const char* name : {"img_lian_hua_lock", "lbl_lian_hua_lock", "rich_lian_hua_desc", "btn_lian_hua_add",
                             "btn_quick_lian_hua", "btn_lian_hua_extract", "btn_lian_hua_abandon"})
      Show(Widget(name), false);
    if (reward_) {
      reward_->ClearData();
      reward_->SetVisible(false);
    }
    if (!d) return;
    auto* lock_text = dynamic_cast<Label*>(Widget("lbl_lian_hua_lock"));
    if (d->lock == 1) {
      Show(Widget("img_lian_hua_lock"), true);
      Show(lock_text, true);
      if (lock_text) lock_text->setString(Fmt("LianHuaLock", MarsData::GetHunLuNeedLevel(GetIndex() + 1)));
      if (Node* bg = Widget("img_lian_hua_bg")) bg->setGray(true);
      return;
    }
    if (lock_text) lock_text->setString("");
    if (d->content.empty()) {
      Show(Widget("btn_lian_hua_add"), true);
      return;
    }
    const MarsFurnaceRecord r = MarsData::ParseFurnace(d->content);
    // Kept for Tick, which hands it to the window as the key that tells a repeated question from a
    // new one.
    end_time_ = r.end_time;
    Show(Widget("rich_lian_hua_desc"), true);
    // A nonzero posIndex marks a finished furnace and is tested before the time, so a finished one
    // starts no countdown whatever its end time says.
    if (r.posIndex != 0) {
      const std::optional<FurnaceAwardRow> award = MarsData::GetHunLuReward(r.posIndex);
      std::string desc;
      if (award && reward_) {
        ItemRecord item;
        item.item_id = award->id;
        item.num = award->count;
        reward_->SetData(item);
        reward_->SetVisible(true);
      }
      // A posIndex without a configured reward leaves the text empty and writes a log line, yet
      // the extract and abandon buttons still appear below.
      if (award && ItemData::Instance)
        desc = Fmt("LianHuaDesd2", C3b2Str(ItemData::Instance->GetItemColor(award->id)),
                   ItemData::Instance->GetItemName(award->id), award->count);
      else if (!award)
        DebugLog("[MarsView] furnace ", GetIndex() + 1, ": posIndex ", r.posIndex, " names no FurnaceCfg reward");
      SetRich(Widget("rich_lian_hua_desc"), desc);
      Show(Widget("btn_lian_hua_extract"), true);
      Show(Widget("btn_lian_hua_abandon"), true);
      return;
    }
    // With an end time of 1000 and a server clock of 940.7, the clock is cut to 940 and 60 seconds
    // remain. An end time already past gives a negative value, which is drawn as 0 and makes the
    // first tick report the time as up.
    remaining_ = r.end_time - static_cast<int64_t>(TimeCtrl::GetServerMiniTime());
    DrawCountdown();
    Show(Widget("btn_quick_lian_hua"), true);
    Show(Widget("img_lian_hua_question"), true);
    if (GlobalTimerQuest::Instance)
      time_quest_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kTick));
  }

 private:
  Node* Widget(const char* name) const {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  }
  void DrawCountdown() {
    SetRich(Widget("rich_lian_hua_desc"), Fmt("LianHuaDesd1", TimeUtil::FormatSecond(remaining_ < 0 ? 0 : remaining_, 3)));
  }
  // Zero is still drawn; the time counts as up one tick later. Starting from 60, the 60th tick
  // draws 0 and the 61st reaches -1, which stops the quest and tells the window.
  void Tick() {
    --remaining_;
    if (remaining_ < 0) {
      // Stopped before the window is told, so one redraw leads to at most one report. Counting
      // resumes when OnFlush next starts a quest.
      time_quest_.Reset();
      if (MarsView* w = Window()) w->OnLianHuaTimeUp(GetIndex() + 1, end_time_);
      return;
    }
    DrawCountdown();
  }
  // The alert is created on the first click and reused. Its text and confirm action are set again
  // on each click, and the action captures the position by value, so it does not depend on the
  // cell.
  void OnAbandon() {
    if (!abandon_alert_) {
      abandon_alert_ = std::make_unique<Alert>();
      abandon_alert_->SetShowCheckBox(false);
    }
    abandon_alert_->SetLableString(Text("AbandonDesc"));
    const int position = GetIndex() + 1;
    abandon_alert_->SetOkFunc([position] { MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::Abandon, position); });
    if (!abandon_alert_->IsOpen()) abandon_alert_->Open();
  }

  ScopedQuest time_quest_;
  // Seconds left by local count; it drops below zero when the time is up, so the places that draw
  // or price it clamp it to 0.
  int64_t remaining_ = 0;
  int64_t end_time_ = 0;
  std::unique_ptr<BaseCell> reward_;
  std::unique_ptr<Alert> abandon_alert_;
};

MarsView::HunLuTab::HunLuTab() = default;
MarsView::HunLuTab::~HunLuTab() = default;

// The built flag is set last. If the page or the data model is missing, the tab stays unbuilt and
// FlushMarsHunLuView does nothing.
void MarsView::InitMarsHunLuView() {
  HunLuTab& t = hun_lu_;
  Node* page = GetWidget(kPage);
  if (!page || !MarsData::Instance) {
    ErrorLog("[MarsView] the soul furnace tab's layout is missing");
    return;
  }
  BaseCell::RegisterItemType<ItemRecord>();
  XUI::AddClickEventListener(GetWidget("btn_buy_times"), [this] { OnClickBuyTimes(); });
  XUI::AddClickEventListener(GetWidget("btn_use_jing_hua"), [this] { OnClickUseJingHua(); });
  XUI::AddClickEventListener(GetWidget("btn_hun_lu_tip"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(Text("HunLuTipContent"), Text("HunLuTipTitle"));
  });

  InintLianHuaView(page);
  CreateLianHuaBag(page);
  t.built = true;
}

// The furnaces: 3 x 2, only cells with data shown, built a few a frame.
void MarsView::InintLianHuaView(Node* page) {
  HunLuTab& t = hun_lu_;
  const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kLayoutRecord) : nullptr;
  const LayoutRecord* cell_layout = record ? FindLayoutRecord(*record, "ph_lian_hua_cell") : nullptr;
  if (auto ph = ph_list.find("ph_lian_hua_list"); ph != ph_list.end()) {
    t.lian_hua_grid = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = kCells;
    p.col = kCellCols;
    p.row = kCellRows;
    p.w = ph->second.size.width / kCellCols;
    p.h = ph->second.size.height / kCellRows;
    p.show_has_data_cell = true;
    p.itemRender = [cell_layout] {
      auto cell = std::make_unique<ShengShouLianHuaCell>();
      if (cell_layout) {
        // A copy is made so that turning on visibility leaves the shared layout record unchanged.
        LayoutRecord shown = *cell_layout;
        shown.visible = true;
        cell->SetUiConfig(shown);
      }
      cell->SetIsUseStepCalc(true);
      return cell;
    };
    t.lian_hua_grid->CreateCells(p);
    t.lian_hua_grid->AddTo(page, ph->second.origin.x, ph->second.origin.y, kGridZ);
  }

}

// The refining bag: 120 cells, 4 x 6 a page; a double click on a filled cell opens its tip.
void MarsView::CreateLianHuaBag(Node* page) {
  HunLuTab& t = hun_lu_;
  if (auto ph = ph_list.find("ph_lian_hua_bag"); ph != ph_list.end()) {
    t.lian_hua_bag = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = EquipmentData::Max_DECOMPOSE_BAG_COUNT;
    p.col = kBagCols;
    p.row = kBagRows;
    p.w = ph->second.size.width / kBagCols;
    p.h = ph->second.size.height / kBagRows;
    p.is_show_tips = false;
    p.itemRender = [] {
      auto cell = std::make_unique<BaseCell>();
      cell->SetCellBg(ResPath::GetCommon("item_bg2"));
      return cell;
    };
    t.lian_hua_bag->CreateCells(p);
    t.lian_hua_bag->AddTo(page, ph->second.origin.x, ph->second.origin.y, kGridZ);
    t.lian_hua_bag->SetDoubleClickCallBack([](BaseRender* cell, int kind) {
      if (kind != CLICK_TYPE::DOUBLE || !cell || !cell->HasData() || !TipsCtrl::Instance) return;
      TipsCtrl::Instance->OpenItem(cell->GetData(), EquipTip::FROM_BAG, ViewValue(), true);
    });
    t.bag_radio = std::make_unique<RadioButton>();
    Node* dots = GetWidget("layout_lian_hua_radio");
    const int pages = t.lian_hua_bag->GetPageCount();
    for (int k = 1; k <= pages && dots; ++k) {
      // Dots stand 30 apart, starting at 15: page 1 at x 15, page 2 at 45, page 3 at 75.
      auto btn = XUI::CreateButton(static_cast<float>(k - 1) * 30.f + 15.f, 15.f, 24, 24, "", ResPath::GetCommon("toggle_page"));
      btn->setName("toggle_lian_hua" + std::to_string(k));
      // The dots node takes ownership of the button; the radio group and the click listener work
      // with the raw pointer.
      auto* b = static_cast<Button*>(dots->addChild(std::move(btn), 1));
      t.bag_radio->AddToggle(b, nullptr, nullptr, ResPath::GetCommon("toggle_page"));
      // Looks the bag up at click time and tests it, because ReleaseMarsHunLuView resets the bag
      // without removing these buttons.
      XUI::AddClickEventListener(b, [this, k] {
        if (hun_lu_.lian_hua_bag) hun_lu_.lian_hua_bag->ChangeToPage(k);
      });
    }
    t.lian_hua_bag->SetRadioBtn(t.bag_radio.get());
  }
}

void MarsView::FlushMarsHunLuView() {
  if (!hun_lu_.built || !MarsData::Instance) return;
  FlushLianHuaList();
}

void MarsView::ReleaseMarsHunLuView() {
  HunLuTab& t = hun_lu_;
  t.built = false;
  t.lian_hua_grid.reset();
  // The bag was given a raw pointer to the radio group, so it goes first and the group after it.
  t.lian_hua_bag.reset();
  t.bag_radio.reset();
  // The "no longer" choice is read from the alert itself, so dropping both alerts here makes the
  // next click ask again.
  t.quick_alert.reset();
  t.buy_alert.reset();
  // With the memory of earlier questions gone, the first furnace to run out after a rebuild asks
  // the server at once.
  t.req_asked.clear();
}

// Turns the model's state into cell data: one entry per position, up to the smaller of the
// configured count and the six grid cells. Handing the list to the grid is what leads to each
// furnace's redraw and a fresh countdown.
void MarsView::FlushLianHuaList() {
  HunLuTab& t = hun_lu_;
  const MarsData& m = *MarsData::Instance;
  const std::vector<std::string>& furnaces = m.GetHolyBeastFurnaceList();
  std::map<int, ViewValue> cells;
  const int count = MarsData::GetMaxHunLuCount();
  for (int pos = 1; pos <= count && pos <= kCells; ++pos) {
    LianHuaCellData d;
    if (m.IsActiveHunLuByPos(pos)) {
      // An active position beyond the end of the server's list keeps empty content and is drawn as
      // idle.
      if (pos <= static_cast<int>(furnaces.size())) d.content = furnaces[static_cast<size_t>(pos - 1)];
    } else {
      d.lock = 1;
    }
    // Positions run from 1 and grid keys from 0, so position 3 is stored under key 2. The cell
    // turns its index back into a position by adding 1.
    cells[pos - 1] = ViewValue::Object(std::move(d));
  }
  if (t.lian_hua_grid) t.lian_hua_grid->SetDataList(cells);
  SetRich(GetWidget("rich_lian_hua_time"), Fmt("LianHuaTime", m.GetHolyBeastFreeTimes() + m.GetHolyBeastHaveBuyTimes()));
  if (t.lian_hua_bag) {
    std::vector<ViewValue> bag;
    // Each record is copied into the view value, so the cells do not share the model's records.
    for (const ItemPtr& r : MarsData::GetShengShouItemBag()) bag.push_back(ViewValue::Object(*r));
    t.lian_hua_bag->SetDataList(bag);
  }
}

void MarsView::OnClickLianHunIndex(int index, int64_t cost) {
  HunLuTab& t = hun_lu_;
  const int position = index + 1;
  // One alert serves all furnaces, so ticking its box for one skips the question for the others
  // too, and the cost is then not shown.
  if (t.quick_alert && t.quick_alert->GetIsNolongerTips()) {
    MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::QuickFurnace, position);
    return;
  }
  if (!t.quick_alert) {
    t.quick_alert = std::make_unique<Alert>();
    t.quick_alert->SetShowCheckBox(true, Text("NoLongerTips"));
  }
  t.quick_alert->SetLableString(Fmt("QuickLianhua", cost));
  // Set again on every click because the alert is shared: after a click on index 2 it must send
  // position 3, not the position of an earlier click. The cost appears just in the text; the
  // request does not carry it.
  t.quick_alert->SetOkFunc([position] { MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::QuickFurnace, position); });
  if (!t.quick_alert->IsOpen()) t.quick_alert->Open();
}

void MarsView::OnClickBuyTimes() {
  HunLuTab& t = hun_lu_;
  if (t.buy_alert && t.buy_alert->GetIsNolongerTips()) {
    MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::BuyFurnaceCount, 0);
    return;
  }
  if (!t.buy_alert) {
    t.buy_alert = std::make_unique<Alert>();
    t.buy_alert->SetShowCheckBox(true, Text("NoLongerTips"));
    // The purchase concerns no single furnace, so the action is set once, while the price text
    // below is refreshed on each click.
    t.buy_alert->SetOkFunc([] { MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::BuyFurnaceCount, 0); });
  }
  t.buy_alert->SetLableString(Fmt("AddTimesTip", MarsData::GetExtractConsume()));
  if (!t.buy_alert->IsOpen()) t.buy_alert->Open();
}

void MarsView::OnClickUseJingHua() {
  // Sends one use request per matching stack, each for the stack's whole count.
  for (const ItemPtr& r : MarsData::GetShengShouItemBag())
    if (MarsData::IsOneKeyUseJingHua(r->item_id)) BagCtrl::SendUseItem(r->series, 0, r->num);
}

void MarsView::OnLianHuaTimeUp(int position, int64_t end_time) {
  HunLuTab& t = hun_lu_;
  const double now = Status::NowTime;
  auto it = t.req_asked.find(position);
  // All three conditions must hold to stay silent: the position asked before, for the same end
  // time, less than kReqDataRetry ago. A furnace started anew has a different end time and so asks
  // at once, even right after the last question.
  if (it != t.req_asked.end() && it->second.end_time == end_time && now - it->second.at < kReqDataRetry) return;
  // One entry per position, overwritten by each new question, so the map does not grow with the
  // number of refinings.
  t.req_asked[position] = {end_time, now};
  MarsCtrl::SendCSHolyBeastSysReq(HolyBeastSysOperType::ReqData, 0);
}

namespace {

// Takes a position counted from 1. Null covers a tab that is not built as well as a cell that does
// not exist or is of another type.
const ShengShouLianHuaCell* FurnaceCell(const BaseGrid* grid, int position) {
  return grid ? dynamic_cast<const ShengShouLianHuaCell*>(grid->GetCell(position - 1)) : nullptr;
}

}  // namespace

bool MarsView::IsLianHuaCounting(int position) const {
  const ShengShouLianHuaCell* cell = FurnaceCell(hun_lu_.lian_hua_grid.get(), position);
  return cell && cell->IsCounting();
}

// Null until the first abandon click on that furnace. The cell keeps ownership, so the pointer
// must not be held past a release of the tab.
Alert* MarsView::GetLianHuaAbandonAlert(int position) const {
  const ShengShouLianHuaCell* cell = FurnaceCell(hun_lu_.lian_hua_grid.get(), position);
  return cell ? cell->abandon_alert() : nullptr;
}

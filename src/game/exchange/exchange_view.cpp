/*
 * Draws the trade window from ExchangeData and turns clicks into ExchangeCtrl requests. Loading
 * builds the grids and buttons once; after that, flush keys pick which parts OnFlush redraws, and
 * the values come from the model rather than from the flush itself. A click on lock, confirm or an
 * amount changes no model data; the window follows when the server's answer triggers the next
 * flush. Callbacks that capture this also hold a weak reference to alive_ and do nothing once it
 * has expired.
 */
#include "game/exchange/exchange_view.h"

#include <algorithm>
#include <limits>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/audio/audio_manager.h"
#include "game/bag/bag_cell.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/exchange/exchange_ctrl.h"
#include "game/exchange/exchange_data.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

// Null while no model exists. OnFlush checks this once, and the Flush functions it calls rely on
// that check.
ExchangeData* Data() { return ExchangeData::Instance; }

std::string ExchangeViewText(const char* key) { return Language::Instance ? Language::Instance->Text("Exchange", key) : ""; }

std::vector<ViewValue> Rows(const std::vector<ItemRecord>& items) {
  std::vector<ViewValue> rows;
  rows.reserve(items.size());
  for (const ItemRecord& r : items) rows.push_back(ViewValue::Object(r));
  return rows;
}

// One side's title: name and level, then the offered amount when above 0, then the locked mark.
std::string TitleText(const std::string& name, int64_t level, int64_t money, bool locked) {
  // The parts are appended in a fixed order. A partner at level 30 who offers 500 and has locked
  // gets all three; with an amount of 0 and no lock only the name and level remain.
  if (!Language::Instance) return {};
  std::string text = Language::Instance->Format("Exchange", "TitleInfo", RichTextUtil::EscapeRichText(name), level);
  if (money > 0) text += Language::Instance->Format("Exchange", "MoneyOffer", money);
  if (locked) text += ExchangeViewText("Locked");
  return text;
}

void SetTitle(RichText* rich, const std::string& text) {
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, ExchangeView::kTitleFontSize);
  XUI::RichTextSetCenter(rich);
}

// The digits of a typed amount, read without overflow: a run beyond 64 bits is the largest value.
int64_t DigitsAmount(const std::string& digits) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  int64_t n = 0;
  for (char c : digits) {
    const int d = c - '0';
    // Tests before multiplying, so n * 10 + d cannot overflow. For "12", n goes 0, 1, 12. With n
    // at 922337203685477580 a following 7 still fits exactly, while an 8 returns the maximum.
    if (n > (kMax - d) / 10) return kMax;
    n = n * 10 + d;
  }
  return n;
}

}  // namespace

ExchangeView::ExchangeView() : XuiBaseView(ViewName::Exchange) {
  texture_path_list = {"res/xui/exchange.png", "res/xui/title.png"};
  titlePath = ResPath::GetFTitle("jiaoyi_title");
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {"common_new_ui_cfg", 2, {0}}, {kLayoutName, 1, {0}}};
  BaseCell::RegisterItemType<ItemRecord>();
}

// ExchangeCtrl already calls DeleteMe before it drops the view, so on that path this is a repeated
// call.
ExchangeView::~ExchangeView() { DeleteMe(); }

// ---- building ----

void ExchangeView::LoadCallBack(int /*index*/, int loaded_times) {
  // Grids and listeners are set up on the first load only; a later load must not attach the click
  // listeners a second time.
  if (loaded_times > 1) return;
  BuildGrids();
  // Confirming is possible only after locking, so the button starts disabled until FlushLockState
  // sees lock state 1.
  SetButtonEnabled("btn_exchange", false);
  std::weak_ptr<int> alive = alive_;
  const std::pair<const char*, void (ExchangeView::*)()> buttons[] = {{"btn_lock", &ExchangeView::OnLockClicked},
                                                                      {"btn_exchange", &ExchangeView::OnExchangeClicked}};
  for (const auto& [name, fn] : buttons)
    if (Node* b = GetWidget(name))
      XUI::AddClickEventListener(
          b,
          [this, alive, fn = fn] {
            if (!alive.expired()) (this->*fn)();
          },
          true);
}

void ExchangeView::BuildGrids() {
  Node* panel = GetWidget("layout_exchange_item");
  if (!panel) return;
  auto offer = [&](const char* ph_name, std::unique_ptr<BaseGrid>& grid) {
    auto ph = ph_list.find(ph_name);
    // A missing placeholder leaves the grid null, which the flush functions accept, and an
    // existing grid is not built again.
    if (ph == ph_list.end() || grid) return;
    grid = std::make_unique<BaseGrid>();
    BaseGrid::CellsParam p;
    p.cell_count = ExchangeData::kOfferCells;
    p.col = kOfferColumns;
    p.row = kOfferRows;
    // Cells divide the placeholder evenly, so the grid follows the layout's size: with 6 columns,
    // a width of 300 would give cells 50 wide.
    p.w = ph->second.size.width / kOfferColumns;
    p.h = ph->second.size.height / kOfferRows;
    p.start_index = 0;
    grid->CreateCells(p);
    grid->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
  };
  offer("ph_other_item_list", other_grid_);
  offer("ph_my_item_list", my_grid_);
  auto ph = ph_list.find("ph_bg_list");
  if (ph == ph_list.end() || bag_grid_) return;
  bag_grid_ = std::make_unique<GridScrollEx>();
  GridScrollEx::Param p;
  p.w = ph->second.size.width;
  p.h = ph->second.size.height;
  p.columns = kBagColumns;
  p.row_height = kBagRowHeight;
  // Sized by the role's bag capacity rather than by the number of tradable items. Without role
  // data it is 0.
  p.max_count = static_cast<int>(RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT) : 0);
  p.itemRender = [] { return std::make_unique<BagCell>(); };
  std::weak_ptr<int> alive = alive_;
  bag_grid_->SetSelectCallBack([this, alive](BaseRender* cell, int) {
    if (!alive.expired()) SelectCellCallBack(cell);
  });
  // The callback is handed to the very grid it points to, so a plain pointer is enough and it does
  // not go through this.
  GridScrollEx* grid = bag_grid_.get();
  bag_grid_->Create(p, [grid] { grid->JumpToTop(); });
  bag_grid_->AddTo(panel, ph->second.origin.x, ph->second.origin.y, 10);
}

// ---- the base's callbacks ----

void ExchangeView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ExchangeView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Each time the window is shown everything is redrawn, which picks up changes made to the model
// while it was closed.
void ExchangeView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void ExchangeView::ReleaseCallBack() {
  // The grids must be null again here, because BuildGrids skips a grid that still exists and the
  // next load would then have none in its new layout.
  other_grid_.reset();
  my_grid_.reset();
  bag_grid_.reset();
  if (close_alert_) close_alert_->DeleteMe();
  close_alert_.reset();
  // -1 means no cell was chosen. An old index would make the next "my_info" flush grey a cell of
  // the rebuilt grid.
  selected_bag_index_ = -1;
}

void ExchangeView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  if (!Data()) return;
  // Several keys can arrive in one delivery. Titles and buttons are only marked in the loop and
  // drawn once after it.
  bool titles = false, lock = false;
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushBagGrid();
      FlushMyGrid();
      FlushOtherGrid();
      // Unlocked (a new trade), the buttons start over; locked, they stay as the lock and a
      // pressed confirm left them, so a request arriving meanwhile does not offer confirm again.
      if (Data()->GetLockState() == 0) lock = true;
      titles = true;
    } else if (key == "my_info") {
      FlushMyGrid();
      if (bag_grid_ && selected_bag_index_ >= 0)
        if (auto* cell = dynamic_cast<BaseCell*>(bag_grid_->GetCell(selected_bag_index_))) cell->MakeGray(true);
    } else if (key == "opposite_info") {
      FlushOtherGrid();
    } else if (key == "locked" || key == kUnlockedKey) {
      lock = true;
    } else if (key == kTitleKey) {
      titles = true;
    }
    // "money", "my_money_exchange_change" and "oppo_money_exchange_change" change nothing.
  }
  // A lock and an unlock merged into one delivery: the model's state now decides.
  if (lock) FlushLockState();
  if (titles) FlushTitles();
}

void ExchangeView::FlushBagGrid() {
  if (!bag_grid_) return;
  // Rows keeps the order of this list, so cell i shows items[i]; the greying below depends on that
  // match.
  const std::vector<ItemRecord> items = ExchangeData::GetCanExchangeItemsData();
  bag_grid_->SetDataList(Rows(items));
  // What is already in the own offer stays grey, as the selected cell greyed when it went in.
  const auto& mine = Data()->GetMyInputItemsList();
  for (int i = 0; i < bag_grid_->GetBuiltCount(); ++i) {
    auto* cell = dynamic_cast<BaseCell*>(bag_grid_->GetCell(i));
    if (!cell) continue;
    // Cells past the end of the list get series 0 and are never greyed: with 3 items, cell 3 is
    // the first such cell.
    const int64_t series = i < static_cast<int>(items.size()) ? items[i].series : 0;
    // Called with false as well, so a cell that was grey for an earlier item becomes normal when
    // it shows another one.
    cell->MakeGray(series != 0 && std::any_of(mine.begin(), mine.end(), [&](const ItemRecord& r) { return r.series == series; }));
  }
}

void ExchangeView::FlushMyGrid() {
  if (!my_grid_) return;
  my_grid_->SetDataList(Rows(Data()->GetMyInputItemsList()));
  // New data can put items into cells that were empty, so the grey state is worked out again after
  // each fill.
  GreyMyOffer();
}

void ExchangeView::GreyMyOffer() {
  if (!my_grid_) return;
  const bool locked = Data()->GetLockState() == 1;
  // Grey marks the own offer as locked. Empty cells have no item id above 0 and stay normal even
  // then.
  for (int i = 0; i < my_grid_->GetCellCount(); ++i)
    if (auto* cell = dynamic_cast<BaseCell*>(my_grid_->GetCell(i))) cell->MakeGray(locked && cell->GetCellItem().item_id > 0);
}

void ExchangeView::FlushOtherGrid() {
  if (other_grid_) other_grid_->SetDataList(Rows(Data()->GetOppoItemsList()));
}

void ExchangeView::FlushLockState() {
  const bool locked = Data()->GetLockState() == 1;
  // The two buttons are always set as opposites: before the lock only locking is possible, after
  // it only confirming.
  SetButtonEnabled("btn_lock", !locked);
  SetButtonEnabled("btn_exchange", locked);
  GreyMyOffer();
}

void ExchangeView::FlushTitles() {
  ExchangeData& d = *Data();
  std::string my_name;
  if (Scene::Instance)
    if (const SceneObj* role = Scene::Instance->GetMainRole()) my_name = role->GetName();
  const int64_t my_level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  // The own title passes false for the lock mark; the own lock shows through the buttons and the
  // grey offer instead.
  SetTitle(dynamic_cast<RichText*>(GetWidget("rich_my_info")), TitleText(my_name, my_level, d.GetMyExchangeMoney(), false));
  // Until a partner with a name and a level is known the partner's title stays empty.
  const bool known = !d.GetTraderName().empty() && d.GetTraderLevel().has_value();
  SetTitle(dynamic_cast<RichText*>(GetWidget("rich_opposide_info")),
           known ? TitleText(d.GetTraderName(), *d.GetTraderLevel(), d.GetOppositeExchangeMoney(), d.GetOppositeLocking() == 1)
                 : std::string());
}

void ExchangeView::SetButtonEnabled(const char* name, bool on) {
  if (auto* b = dynamic_cast<Widget*>(GetWidget(name))) b->setEnabled(on);
}

// ---- actions ----

void ExchangeView::OnLockClicked() { ExchangeCtrl::ExchangeLockReq(); }

void ExchangeView::OnExchangeClicked() {
  auto* b = dynamic_cast<Widget*>(GetWidget("btn_exchange"));
  // Disabled in the same call that sends, so a second tap, even within the frame, finds it so.
  if (b && !b->isEnabled()) return;
  // The button comes back through FlushLockState with lock state 1, for example after an unlock
  // and a new lock.
  if (b) b->setEnabled(false);
  ExchangeCtrl::ConfirmExchangeReq();
}

// Closing cancels the trade, so the window first asks and stays open until the player confirms.
// The dialog is created on first use and kept until ReleaseCallBack.
void ExchangeView::OnCloseHandler() {
  if (!close_alert_) {
    close_alert_ = std::make_unique<Alert>();
    std::weak_ptr<int> alive = alive_;
    close_alert_->SetOkFunc([this, alive] {
      if (!alive.expired()) CancelExchange();
    });
  }
  close_alert_->SetLableString(ExchangeViewText("ConfirmContent"));
  if (!close_alert_->IsOpen()) close_alert_->Open();
}

void ExchangeView::CancelExchange() {
  // Sent before closing, and marked as the client's own cancel, so the server's answer brings no
  // notice. The window does not wait for that answer.
  ExchangeCtrl::CancelExchangReq(0);
  Close();
}

void ExchangeView::SelectCellCallBack(BaseRender* cell) {
  auto* bc = dynamic_cast<BaseCell*>(cell);
  if (!bc || bc->GetCellItem().item_id <= 0) return;
  // Remembered before the tip opens, because the offer is made from the tip and the "my_info"
  // flush later greys the cell at this index.
  selected_bag_index_ = bc->GetIndex();
  // The origin must be the same one ExchangeCtrl registered its button for, or the tip would lack
  // the entry that offers the item.
  if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(bc->GetData(), EquipTip::FROM_EXCHANGE_BAG);
}

void ExchangeView::ExamineEditYuanbaoNum(EditBox* edit, int max_chars, const std::string& event) {
  if (!edit || event != "return") return;
  std::string digits;
  // Everything but digits is dropped, signs and separators included: "1,200" becomes 1200 and
  // "-50" becomes 50.
  for (char c : edit->getText())
    if (c >= '0' && c <= '9') digits += c;
  if (digits.empty()) {
    if (SysMsgService::Instance && Language::Instance)
      SysMsgService::Instance->ErrorRemind(Language::Instance->Text("Common", "InputGoldNum"));
    return;
  }
  int64_t amount = DigitsAmount(digits);
  const int64_t gold = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GOLD) : 0;
  if (amount > gold) {
    // Someone who types 1200 while holding 800 offers 800. A negative holding counts as 0, so the
    // request never carries an amount below 0.
    amount = std::max<int64_t>(gold, 0);
    // An amount is never cut silently: the player is told what will be offered.
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingTopRightText(Language::Instance->Format("Exchange", "MoneyLowered", amount));
  }
  XUI::SetEditBoxNum(edit, amount);
  // The title changes only after the server confirms, in OnMyChangeExchangeMoneyResult.
  ExchangeCtrl::ChangeExchangeMoneyReq(amount, MoneyType::Yuanbao);
  // The field now holds digits only, one byte each.
  if (max_chars > 0 && edit->getText().size() > static_cast<size_t>(max_chars)) edit->setText(edit->getText().substr(0, max_chars));
  Flush();
}

/*
 * Runs one hunt's window from the traits it was built with, looking the hunt up again through
 * traits_.instance() whenever it is needed and doing without its data when there is none. Opening
 * requests the data; the first load builds the grid, lists, tabs and buttons and starts a
 * one-second countdown; later flushes, chosen by key, copy the model into those widgets.
 * FlushCosts also leaves a confirmation text for each draw button, which OnClickDraw reads, so a
 * click follows the costs last shown. ReleaseCallBack stops the timer and drops what was built.
 */
#include "game/ling_long_explore/ling_long_explore_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/common_func.h"
#include "game/common/money_type.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/explore/explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_ctrl.h"
#include "game/ling_long_explore/ling_long_explore_renders.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kLingLongViewFont = 20;
constexpr int kLingLongListZ = 10;
constexpr int kLingLongTabs = 2;

// Both text helpers give an empty string while there is no Language instance, so callers need no
// check of their own.
template <class... A>
std::string LingLongViewFormat(const char* section, const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format(section, key, args...) : "";
}

std::string LingLongViewText(const char* section, const char* key) {
  return Language::Instance ? Language::Instance->Text(section, key) : "";
}

// The cast gives null for a missing node as well as for one of another type, so callers pass
// lookup results straight in and a layout without that label is simply skipped.
void LingLongViewRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, kLingLongViewFont);
}

}  // namespace

// The traits are kept by reference, not copied, so they must outlive the window; the view name and
// the award and recycle row factories come from them.
LingLongExploreHuntView::LingLongExploreHuntView(const LingLongHuntTraits& traits)
    : XuiBaseView(traits.view_name), traits_(traits) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/explore.png", "res/xui/f_common.png"};
  config_tab = {{kLayout, kHuntLayout, {0}}};
  showMoneyList = {EMONEYTYPE::MTYUANBAO, EMONEYTYPE::MTCOIN, EMONEYTYPE::SCORE};
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
}

LingLongExploreHuntView::~LingLongExploreHuntView() {
  // The tick captures this, so it must be cancelled before the window is taken apart.
  // ReleaseCallBack cancels too, which is harmless because CancelTimer clears the handle.
  CancelTimer();
  DeleteMe();
}

LingLongExploreView::LingLongExploreView() : LingLongExploreHuntView(LingLongExploreCtrl::kTraits) {}

Node* LingLongExploreHuntView::GetWidget() const { return XuiBaseView::GetWidget("btn_store"); }

void LingLongExploreHuntView::OpenCallBack() {
  LingLongExploreHunt* hunt = traits_.instance();
  if (!hunt) return;
  hunt->SendCSLingLongExploreReq(LingLongExploreReqType::REQ_DATA_INFO);
  hunt->Model().SetFirstLogin();
}

void LingLongExploreHuntView::LoadCallBack(int, int loaded_times) {
  // Building again would add a second set of click listeners and replace the lists, so only the
  // first load goes on.
  if (loaded_times > 1) return;
  if (!timer_ && GlobalTimerQuest::Instance) {
    LingLongExploreHunt* hunt = traits_.instance();
    // The model's remaining time is read here once; from then on OnTimer counts it down locally,
    // second by second.
    remain_time_ = hunt ? hunt->Model().GetRemainTime() : 0;
    timer_ = GlobalTimerQuest::AddRunQuest([this] { OnTimer(); }, 1);
  }
  CreatePrizeGrid();
  add_up_list_ = CreateList("ph_add_up_list", "ph_add_up_item", false, traits_.make_award_render);
  if (add_up_list_) {
    // The arrow is judged when a touch ends or is cancelled, not while the finger moves, and again
    // through fresh_view_end_callback.
    if (ScrollView* v = add_up_list_->GetView())
      v->addTouchEventListener([this](Widget*, TouchEventType e) {
        if (e == TouchEventType::ENDED || e == TouchEventType::CANCELED) OnAddUpListEvent();
      });
    add_up_list_->fresh_view_end_callback = [this] { OnAddUpListEvent(); };
  }
  // CreateList takes a plain function pointer, so this lambda may capture nothing and must return
  // exactly unique_ptr<BaseRender>; hence the explicit conversion from the derived row.
  world_list_ = CreateList("ph_world_records_list", "ph_wordrecord_item", true,
                           [] { return std::unique_ptr<BaseRender>(std::make_unique<ColorfulGiftDayWorldRecordRender>()); });
  // Hidden here as well as in SelectTab, so the records do not cover the awards even when
  // CreateTabbar finds no node to attach to and never selects a tab.
  if (world_list_ && world_list_->GetView()) world_list_->GetView()->setVisible(false);
  recycle_list_ = CreateList("ph_recycle_list", "ph_recycle_item", false, traits_.make_recycle_render);
  // Comes after the lists because it selects the first tab at once, and SelectTab can only switch
  // a world list that already exists.
  CreateTabbar();
  CreateCapNumber();
  BindButtons();
  FlushRecycle();
  CreateArrow();
}

void LingLongExploreHuntView::CreatePrizeGrid() {
  Node* panel = XuiBaseView::GetWidget("layout_treasure");
  auto list = ph_list.find("ph_scroll_list");
  const std::optional<LayoutRecord> item = ListItemRecord("ph_scroll_Item");
  // A layout lacking the panel or either placeholder leaves prize_grid_ null, which FlushAll
  // checks before filling it.
  if (!panel || list == ph_list.end() || !item || prize_grid_) return;
  prize_grid_ = std::make_unique<BaseGrid>();
  BaseGrid::CellsParam p;
  p.cell_count = kPrizeCells;
  p.col = kPrizeCols;
  p.row = kPrizeRows;
  p.w = list->second.size.width / kPrizeCols;
  p.h = list->second.size.height / kPrizeRows;
  p.is_show_tips = false;
  // Prize cells are numbered 1 to 12, unlike the warehouse grid, which starts at 0. FlushAll adds
  // one to each list position to match, so changing one means changing the other.
  p.start_index = 1;
  const LayoutRecord layout = *item;
  p.itemRender = [layout] {
    auto r = std::make_unique<LingLongExplorePrizeTwoShow>();
    r->SetUiConfig(layout);
    return r;
  };
  prize_grid_->CreateCells(p);
  prize_grid_->AddTo(panel, list->second.origin.x, list->second.origin.y, kLingLongListZ);
}

std::unique_ptr<ListView> LingLongExploreHuntView::CreateList(const char* ph_name, const char* item_name, bool from_bottom,
                                                              std::unique_ptr<BaseRender> (*make)()) {
  auto ph = ph_list.find(ph_name);
  const std::optional<LayoutRecord> item = ListItemRecord(item_name);
  // A null result means the layout has no such list; the callers and the flushes test for it.
  if (ph == ph_list.end() || !item) return nullptr;
  // The list's panel: the main panel for the world records, the first tab's panel for the rest.
  Node* parent = XuiBaseView::GetWidget(from_bottom ? "layout_treasure" : "layout_right");
  if (!parent) parent = GetRootNode();
  if (!parent) return nullptr;
  const Rect& r = ph->second;
  const LayoutRecord layout = *item;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               [make] { return make(); }, &layout);
  // The one flag picks both the panel and the end the list jumps to: the world records go to the
  // bottom, the award and recycle rows to the top.
  list->SetJumpDirection(from_bottom ? ListView::Bottom : ListView::Top);
  list->AddTo(parent, kLingLongListZ);
  return list;
}

void LingLongExploreHuntView::CreateTabbar() {
  Node* at = XuiBaseView::GetWidget("scroll_tab_list");
  Node* root = at ? at : GetRootNode();
  if (tabbar_ || !root) return;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  for (int i = 1; i <= kLingLongTabs; ++i) {
    const std::string n = "lle_" + std::to_string(i);
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_023"));
    images.emplace_back(ResPath::GetExplore(n + "_normal"), ResPath::GetExplore(n + "_select"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  // The tab bar is placed at the full height of its container, or at 0 when it hangs directly on
  // the root.
  const float top = at ? at->getContentSize().height : 0;
  tabbar_->CreateWithPathList(root, 0, top, [this](int index) { SelectTab(index); }, backgrounds, false, images,
                              {"奖励", "记录"});
  tabbar_->ChangeToIndex(1);
  // Called directly so that the panels and cur_grade are right whether or not ChangeToIndex runs
  // the callback; selecting the same tab twice changes nothing.
  SelectTab(1);
}

void LingLongExploreHuntView::SelectTab(int index) {
  cur_grade = index;
  // Tabs count from 1. The award and recycle lists go with their panel, while the world list sits
  // in the main panel and has to be switched on its own.
  if (Node* right = XuiBaseView::GetWidget("layout_right")) right->setVisible(index == 1);
  if (world_list_ && world_list_->GetView()) world_list_->GetView()->setVisible(index == 2);
}

void LingLongExploreHuntView::CreateCapNumber() {
  Node* at = XuiBaseView::GetWidget("ph_time_limit");
  auto ph = ph_list.find("ph_time_limit");
  Node* panel = XuiBaseView::GetWidget("layout_treasure");
  if (cap_number_ || (!at && ph == ph_list.end())) return;
  cap_number_ = std::make_unique<NumberBar>();
  cap_number_->SetRootPath(ResPath::GetFUINumber("gold_shield_x_"));
  cap_number_->SetGravity(1);
  LingLongExploreHunt* hunt = traits_.instance();
  cap_number_->SetNumber(hunt ? hunt->Model().GetServerMaxCount() : 0);
  if (auto v = cap_number_->TakeView()) {
    // The placeholder wins when the main panel exists, with the number centred on its width;
    // otherwise the number goes inside the widget of the same name.
    if (ph != ph_list.end() && panel) {
      v->setPosition(ph->second.origin.x + ph->second.size.width / 2, ph->second.origin.y);
      panel->addChild(std::move(v));
    } else if (at) {
      v->setPosition(at->getContentSize().width / 2, 0);
      at->addChild(std::move(v));
    }
  }
}

void LingLongExploreHuntView::BindButtons() {
  if (Node* b = XuiBaseView::GetWidget("btn_store"))
    XUI::AddClickEventListener(b, [this] {
      if (LingLongExploreHunt* hunt = traits_.instance()) hunt->StopBagTimer();
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::LingLongExploreStore);
    });
  if (Node* b = XuiBaseView::GetWidget("btn_goto_explore"))
    XUI::AddClickEventListener(b, [this] {
      LingLongExploreHunt* hunt = traits_.instance();
      if (!hunt || !ViewManager::Instance) return;
      // Raised before Open because the check that reads it runs during that call; setting it
      // afterwards would be too late.
      hunt->Model().SetTiaoZhuan(true);
      hunt->StopBagTimer();
      ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_xuyuan, ViewValue(true));
      // The flag is for that one check: whatever the gate answered, it must not linger for the
      // next caller.
      hunt->Model().SetTiaoZhuan(false);
    });
  // The number is captured by value, so each button keeps its own; by reference, the listeners
  // would refer to a loop variable that is gone by the time of a click.
  for (int i = 1; i <= kDrawButtons; ++i)
    if (Node* b = XuiBaseView::GetWidget("btn_tanbao_" + std::to_string(i)))
      XUI::AddClickEventListener(b, [this, i] { OnClickDraw(i); });
  // Only a hunt whose traits ask for it gets the link text; for the other the node is left as the
  // layout made it.
  if (traits_.fills_link)
    if (Node* link = XuiBaseView::GetWidget("rich_link")) LingLongViewRich(link, LingLongViewText("Boss", "GoToTreasureBoss"));
}

void LingLongExploreHuntView::CreateArrow() {
  auto ph = ph_list.find("ph_add_up_list");
  Node* parent = XuiBaseView::GetWidget("layout_right");
  if (arrow_ || ph == ph_list.end() || !parent) return;
  // At the list's lower right corner, beside the rows' texts.
  auto arrow = XUI::CreateImageViewScale9(ph->second.origin.x + ph->second.size.width - 34, ph->second.origin.y + 2, 30, 20,
                                          ResPath::GetFCommon("0221"));
  // One level above the list, which lies in the same panel, so the rows cannot cover the arrow.
  // The panel owns the node; arrow_ only refers to it.
  Node* a = parent->addChild(std::move(arrow), kLingLongListZ + 1);
  arrow_ = a;
  CommonAction::ShowJumpAction(a, -5);
  a->setVisible(true);
}

void LingLongExploreHuntView::OnAddUpListEvent() {
  Node* arrow = arrow_.get();
  ScrollView* v = add_up_list_ ? add_up_list_->GetView() : nullptr;
  if (!arrow || !v) return;
  const float content = v->getInnerContainerSize().height;
  if (content <= kArrowListHeight) {
    arrow->setVisible(false);
    return;
  }
  // Scrolled to the far end: the inner container's bottom meets the view's.
  const bool at_end = v->getInnerContainerPosition().y >= -0.5f;
  // The half unit absorbs float rounding. With 300 of content in a view 180 high, the container's
  // y runs from -120 at the top to 0 at the end: -120 shows the arrow, -0.3 hides it.
  arrow->setVisible(!at_end);
}

void LingLongExploreHuntView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void LingLongExploreHuntView::OnFlush(const XuiFlushParam& param_t, int) {
  // One flush may carry several keys and each is handled by itself. "all" does not touch the
  // recycle rows, the warehouse button's effect or the tab's remind mark; those need their own
  // keys.
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      FlushAll();
    } else if (key == "show_eff") {
      FlushStoreEffect();
    } else if (key == "flush_recycle") {
      FlushRecycle();
    } else if (key == "flush_remind") {
      if (tabbar_) tabbar_->SetRemindByIndex(1, value["remindNum"].AsInt() > 0, ResPath::GetCommon("remind_bg_1"));
    }
  }
}

void LingLongExploreHuntView::FlushAll() {
  LingLongExploreHunt* hunt = traits_.instance();
  if (!hunt) return;
  LingLongExploreModel& m = hunt->Model();
  const MsgLingLongExploreRecord& record = m.GetAllPlayFindItemInfo();
  if (Node* panel = XuiBaseView::GetWidget("layout_treasure")) panel->setVisible(true);
  if (prize_grid_) {
    std::map<int, ViewValue> cells;
    const std::vector<LingLongPrize> prizes = m.GetAllServerLibData();
    // Prizes beyond the twelfth are left out, and with fewer the remaining cells get no entry.
    for (size_t i = 0; i < prizes.size() && i < static_cast<size_t>(kPrizeCells); ++i)
      cells[static_cast<int>(i) + 1] = ViewValue::Object(prizes[i]);
    prize_grid_->SetDataList(cells);
  }
  if (world_list_) {
    std::vector<ViewValue> lines;
    // The record's fields are optional: a missing server_record or flag_list gives an empty list
    // and a missing draw count reads as 0, so a flush before the data arrives still works.
    if (record.server_record) {
      lines.reserve(record.server_record->size());
      for (const std::string& l : *record.server_record) lines.emplace_back(l);
    }
    world_list_->SetDataList(std::move(lines));
  }
  LingLongViewRich(XuiBaseView::GetWidget("rich_num_limit"),
                   LingLongViewFormat("LingLongExplore", "LimitNum", record.cur_find_count.value_or(0), m.GetServerMaxCount()));
  if (add_up_list_) {
    std::vector<ViewValue> flags;
    if (record.flag_list)
      for (int32_t f : *record.flag_list) flags.emplace_back(static_cast<int64_t>(f));
    add_up_list_->SetDataList(std::move(flags));
  }
  FlushCosts();
  // The mark on the jump button reflects the treasure hunt's own state, not this hunt's: either
  // its wish count or its shop reminder turns it on.
  const bool wish = ExploreCtrl::Instance && ExploreCtrl::Instance->data &&
                    (ExploreCtrl::Instance->data->GetXuYuanRemindNum() > 0 || ExploreCtrl::Instance->data->IsRemindShop() > 0);
  if (Node* dot = XuiBaseView::GetWidget("img_tiaozhuan_remind")) dot->setVisible(wish);
}

void LingLongExploreHuntView::FlushCosts() {
  LingLongExploreHunt* hunt = traits_.instance();
  if (!hunt) return;
  LingLongExploreModel& m = hunt->Model();
  const int64_t keys = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(m.GetKeyItemId()) : 0;
  const std::vector<int32_t> gold = m.GetNeedConsume2();
  for (int i = 1; i <= kDrawButtons; ++i) {
    std::optional<std::string>& confirm = confirm_[static_cast<size_t>(i - 1)];
    // Cleared before the early continue below, so a button whose cost is no longer known cannot
    // keep an old confirmation.
    confirm.reset();
    const std::optional<int32_t> need = m.GetNeedConsume1(i);
    // GetNeedConsume1 takes the button number from 1, while the gold costs are a vector counted
    // from 0; a button missing either cost keeps its current label and icon.
    if (!need || static_cast<size_t>(i) > gold.size()) continue;
    const std::string n = std::to_string(i);
    auto* icon = dynamic_cast<ImageView*>(XuiBaseView::GetWidget("item_yaoshi_" + n));
    Node* desc = XuiBaseView::GetWidget("rich_consume_desc_" + n);
    // Suppose a draw needs 10 keys. With 12 the label reads "12/10" beside the key icon; with 4 or
    // none it shows the gold cost beside the money icon.
    if (keys >= *need) {
      LingLongViewRich(desc, std::to_string(keys) + "/" + std::to_string(*need));
      if (icon) icon->loadTexture(ResPath::GetExplore("item_yaoshi"));
    } else {
      LingLongViewRich(desc, std::to_string(gold[static_cast<size_t>(i) - 1]));
      if (icon) icon->loadTexture(ResPath::GetCommon("money_3"));
    }
    // Holding 4 of 10 keys sets the confirmation; holding none does not, nor does holding enough,
    // and those draws go out without a question.
    if (keys > 0 && keys < *need) confirm = LingLongViewText("Explore", "ysts");
  }
}

void LingLongExploreHuntView::FlushRecycle() {
  LingLongExploreHunt* hunt = traits_.instance();
  // Also reached from LoadCallBack, right after the list is made, so the rows are filled without
  // waiting for a "flush_recycle" key.
  if (!hunt || !recycle_list_) return;
  std::vector<ViewValue> rows;
  for (LingLongRecycle& r : hunt->Model().GetRecycleList()) rows.push_back(ViewValue::Object(std::move(r)));
  recycle_list_->SetDataList(std::move(rows));
}

void LingLongExploreHuntView::FlushStoreEffect() {
  // The effect stays on as long as the shared warehouse holds at least one item, whichever hunt
  // put it there.
  const bool stored = ExploreCtrl::Instance && ExploreCtrl::Instance->data && !ExploreCtrl::Instance->data->GetWearHouseAllData().empty();
  XUI::SetButtonEffect(GetWidget(), stored, kStoreEffect);
}

void LingLongExploreHuntView::OnClickDraw(int index) {
  // Guards the index into confirm_, which has one slot for each draw button.
  if (index < 1 || index > kDrawButtons) return;
  const std::optional<std::string>& text = confirm_[static_cast<size_t>(index - 1)];
  if (!text) {
    Draw(index);
    return;
  }
  // The dialog is made on the first need and reused, so only the fixed labels are set here.
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetOkString(LingLongViewText("Common", "Confirm"));
    alert_->SetCancelString(LingLongViewText("Common", "Cancel"));
    alert_->SetShowCheckBox(false);
  }
  alert_->SetLableString(*text);
  // Set again at each opening because the dialog is shared: otherwise confirming button 3 after
  // button 1 would still draw for button 1.
  alert_->SetOkFunc([this, index] { Draw(index); });
  alert_->Open();
}

void LingLongExploreHuntView::Draw(int index) {
  // The hunt is looked up at the moment of sending, since a confirmation may be answered long
  // after the click that opened it.
  if (LingLongExploreHunt* hunt = traits_.instance()) hunt->SendDraw(index);
}

void LingLongExploreHuntView::OnTimer() {
  // Counts down before showing, so a loaded value of 61 first appears as one minute and zero
  // seconds.
  --remain_time_;
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(remain_time_);
  LingLongViewRich(XuiBaseView::GetWidget("rich_remain_time"),
                   LingLongViewFormat("LingLongExplore", "RemainTime", t.day, t.hour, t.min, t.s));
  // Once the time is up, the main window is asked to flush its "icon_pos" key.
  if (remain_time_ <= 0 && ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::MainUi, 0, "icon_pos");
}

void LingLongExploreHuntView::CancelTimer() {
  // A zero handle means no timer, so calling this twice is harmless and LoadCallBack can start a
  // new one afterwards.
  if (timer_) GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

void LingLongExploreHuntView::ReleaseCallBack() {
  // First, so that no tick runs while the widgets are being dropped.
  CancelTimer();
  prize_grid_.reset();
  add_up_list_.reset();
  world_list_.reset();
  recycle_list_.reset();
  tabbar_.reset();
  cap_number_.reset();
  // The dialog is closed down through its own DeleteMe before the pointer frees it; its confirm
  // callback captures this window.
  if (alert_) alert_->DeleteMe();
  alert_.reset();
  arrow_ = nullptr;
  tabbar = nullptr;
}

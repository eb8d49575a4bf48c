/*
 * Draws the selected system's page from FourInagesData and turns clicks into a level-up request,
 * an item tip, a choice list or a hint window. The inner tab bar, the page redraw and the clicks
 * share fourInagesIndexSelect, a number from 1 to 4 that is stored before FlushFourInagesView
 * reads it. InitFourInagesView builds the widgets once per load, and the redraws then only refill
 * or hide them. The outer bar's dots take a separate path: reminder events fill remind_temp, and
 * FlushOuterRemind copies it to the bar when there is one. ReleaseCallBack drops the widgets, so
 * the next load builds them again.
 */
#include "game/four_inages/four_inages_view.h"

#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/four_inages/four_inages_attr_item_render.h"
#include "game/four_inages/four_inages_ctrl.h"
#include "game/four_inages/four_inages_data.h"
#include "game/other/other_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kRoot = "layout_four_inages";
using SI = FourInagesData::SystemIndex;
// The inner bar's position keys of tabs 1..4: the blue dragon, the white tiger, the red bird,
// the black tortoise from the top.
const std::vector<int> kInnerPosKeys = {20, 30, 10, 40};
// Indexed by system - 1, so ZhuQue (1) takes element 0 and XuanWu (4) element 3. A system outside
// 1..4 must not reach it.
const char* const kSystemBg[] = {"four_inages_zhuque_bg", "four_inages_qinglong_bg", "four_inages_baihu_bg",
                                 "four_inages_xuanwu"};

FourInagesData* Model() { return FourInagesData::Instance; }

// A missing node, or one that is not a RichText, is skipped silently, so callers can pass a widget
// lookup straight in.
void SetRich(Node* node, const std::string& text, float size, C3b color = COLOR3B.WHITE, bool centred = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, Color3B{color.r, color.g, color.b});
  if (centred) XUI::RichTextSetCenter(rich);
}

void Show(Node* n, bool v) {
  if (n) n->setVisible(v);
}

std::string FourText(const char* key) { return Language::Instance ? Language::Instance->Text("FourInages", key) : ""; }

}  // namespace

// ================================================================================ cost cell

RichText* FourInagesCostCell::cost_text() const { return text_.as<RichText>(); }

// The base call comes first because the text hangs on the view and is placed by its width. The
// text is 100 wide and centred on the cell: in a cell 80 wide it starts at x = 40 - 50 = -10. Its
// y of -18 puts it wholly below the cell's lower edge.
void FourInagesCostCell::CreateChild() {
  BaseCell::CreateChild();
  CellSkinStyle style = GetSkinStyle();
  style.n_vis = true;  // the count is the text below
  SetSkinStyle(style);
  Layout* v = GetView();
  if (!v) return;
  const Size s = v->getContentSize();
  auto rich = XUI::CreateRichText(s.width / 2 - kTextW / 2, -kTextH, kTextW, kTextH);
  text_ = NodeRef(v->addChild(std::move(rich), 10));
}

void FourInagesCostCell::FlushCallBack() {
  const ConsumeEntry* row = GetData().AsObject<ConsumeEntry>();
  RichText* rich = cost_text();
  if (!rich) return;
  // A cell without a cost entry is blanked, so it does not go on showing the numbers of an earlier
  // one.
  if (!row) {
    RichTextUtil::ParseRichText(rich, "", kFontSize);
    return;
  }
  const int64_t owned = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(row->id) : 0;
  // Equality counts as enough: owning 5 of 5 is green, 4 of 5 is red. Only the owned number is
  // coloured; the slash and the need stay outside the colour tag.
  const char* colour = row->count <= owned ? "00FF00" : "FF0000";
  RichTextUtil::ParseRichText(rich, "{wordcolor;" + std::string(colour) + ";" + std::to_string(owned) + "}/" +
                                        std::to_string(row->count),
                              kFontSize);
  XUI::RichTextSetCenter(rich);
}

// ================================================================================ window

FourInagesView::FourInagesView() : XuiBaseView(ViewName::FourInagesView), fourInagesIndexSelect(SI::QingLong) {
  texture_path_list = {"res/xui/f_role.png", "res/xui/title.png", "res/xui/f_compose.png", "res/xui/four_inages.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {kLayout, 1, {TabIndex::four_inages_view}},
                {"common_new_ui_cfg", 2, {0}}};
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::four_inages_view;
  titlePathIndex[TabIndex::four_inages_view] = ResPath::GetFTitle("sixiang_title");
  // Bound here and not when the page loads, so counts that arrive before any widget exists still
  // land in remind_temp. CreateOuterTabbar shows them later.
  if (GlobalEventSystem::Instance)
    remind_event_ = ScopedEvent(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

// The event and the timer both hold callbacks that capture this, so they are released before the
// view is taken down.
FourInagesView::~FourInagesView() {
  remind_event_ = ScopedEvent();
  param_timer_.Reset();
  DeleteMe();
}

// Takes the 1-based slot number and gives null outside the built cells, which includes every
// number before InitFourInagesView has run and after ReleaseCallBack.
BaseCell* FourInagesView::GetEquipCell(int i) const {
  return i >= 1 && static_cast<size_t>(i) <= equip_cells_.size() ? equip_cells_[static_cast<size_t>(i - 1)].get() : nullptr;
}

bool FourInagesView::ParamHoldsPick() const { return view_param.IsNumber() || view_param.IsTable(); }

// Resets the selection before looking at the parameter, so the system of the last opening does not
// carry over. A table parameter leaves the blue dragon selected and starts no timer.
void FourInagesView::OpenCallBack() {
  fourInagesIndexSelect = SI::QingLong;
  if (view_param.IsNumber()) {
    fourInagesIndexSelect = static_cast<int>(view_param.AsInt());
    // After the hold, later flushes pick the system again.
    param_timer_ = ScopedQuest(GlobalTimerQuest::AddDelayTimer([this] { view_param = ViewValue(""); }, kParamHold));
  }
  // The bar may not exist yet. InitFourInagesView then applies the same selection when it creates
  // the bar, so either order of loading and opening ends on the right tab.
  if (fourInagesTabbar) fourInagesTabbar->ChangeToIndex(fourInagesIndexSelect);
}

void FourInagesView::ShowIndexCallBack(int index) {
  if (outer_tabbar_) outer_tabbar_->ChangeToIndex(index);
  FlushOuterRemind();
  Flush(index);
}

// The two keys are handled independently: "remind" alone refreshes the outer dots and can neither
// move the selected system nor redraw the page.
void FourInagesView::OnFlush(const XuiFlushParam& param_t, int index) {
  if (param_t.count("all") && index == TabIndex::four_inages_view) {
    if (!ParamHoldsPick() && Model() && fourInagesTabbar) {
      // The current system is passed in so that it stays while it can rise. With system 2 selected
      // and only system 3 able to rise, the pick becomes 3. It is stored before the redraw below,
      // which reads the member and not the bar.
      const int pick = Model()->GetShowTabbar(fourInagesIndexSelect);
      fourInagesIndexSelect = pick;
      fourInagesTabbar->ChangeToIndex(pick);
    }
    FlushFourInagesView();
  }
  if (param_t.count("remind")) FlushOuterRemind();
}

void FourInagesView::OnRemindChange(const std::string& remind_name, int num) {
  if (remind_name != RemindName::FourInages) return;
  // Stored before the flush is requested, because FlushOuterRemind reads the count from the map
  // and the flush carries only the key.
  remind_temp[TabIndex::four_inages_view] = num;
  Flush(0, "remind");
}

void FourInagesView::FlushOuterRemind() {
  if (!outer_tabbar_) return;
  for (const auto& [tab, count] : remind_temp) outer_tabbar_->SetRemindByIndex(tab, count > 0, ResPath::GetFCommon("remind_bg_1"));
}

// The outer bar belongs to the window and is made with the first load, while the page's widgets
// wait for their own tab's index.
void FourInagesView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) CreateOuterTabbar();
  if (index == TabIndex::four_inages_view) InitFourInagesView();
}

void FourInagesView::CreateOuterTabbar() {
  Node* root = GetRootNode();
  if (outer_tabbar_ || !root) return;
  outer_tabbar_ = std::make_unique<TabbarTwo>();
  const std::string base = "sixiang_tab_1";
  // Tab presses are ignored while the window is not open.
  outer_tabbar_->Create(root, 870, 471, [this](int tab) { if (IsOpen()) ChangeToIndex(tab); },
                        {ResPath::GetTabbarBtn("btn_001")},
                        {{ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select")}}, true);
  outer_tabbar_->SetTabIndexes({TabIndex::four_inages_view});
  outer_tabbar_->ChangeToIndex(TabIndex::four_inages_view);
  // Reminder events that came before the bar existed had nothing to draw on, so their stored
  // counts are applied now.
  FlushOuterRemind();
  // The view manager receives a raw pointer while outer_tabbar_ keeps ownership. ReleaseCallBack
  // takes the registration back.
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::FourInagesView, outer_tabbar_.get());
}

void FourInagesView::InitFourInagesView() {
  Node* page = GetWidget(kRoot);
  // The inner bar doubles as the mark that the page is built. Without this check a second load
  // would append eight more cells to equip_cells_.
  if (!page || fourInagesTabbar) return;
  // 1. The inner system bar: tab i is system i.
  {
    std::vector<std::string> backgrounds;
    std::vector<std::pair<std::string, std::string>> images;
    for (int i = 1; i <= FourInagesData::EQUIP_TYPE_NUM; ++i) {
      const std::string n = "img_tab_" + std::to_string(i);
      images.emplace_back(ResPath::GetFourInages(n + "_normal"), ResPath::GetFourInages(n + "_select"));
      backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
    }
    const Rect r = PlaceholderRect("ph_four_inages_tabbar", Rect(20, 380, 120, 100));
    fourInagesTabbar = std::make_unique<Tabbar>();
    // The bar is given the placeholder's top edge, not its origin: the fallback rectangle at y =
    // 380 with height 100 gives y = 480.
    fourInagesTabbar->CreateWithPathList(page, r.origin.x, r.origin.y + r.size.height,
                                         [this](int i) { SelectSystem(i); }, backgrounds, true, images,
                                         Language::Instance ? Language::Instance->List("FourInages", "TabName")
                                                            : std::vector<std::string>{});
    fourInagesTabbar->SetSpaceInterval(kTabSpace);
    fourInagesTabbar->SetBarsPosOrder(kInnerPosKeys);
    fourInagesTabbar->ChangeToIndex(fourInagesIndexSelect);
  }
  // 2. The level number, centred.
  auto number = [&](const char* ph, const std::string& digits, int gravity) {
    // Builds a number bar at a placeholder. Gravity 1 puts it at the middle of the placeholder's
    // width, so x = 100 with width 60 gives 130; another gravity uses the left edge. The page
    // takes ownership of the view, while the returned object stays with the caller for later
    // SetNumber calls.
    auto bar = std::make_unique<NumberBar>();
    bar->SetRootPath(digits);
    bar->SetGravity(gravity);
    bar->SetSpace(-1);
    const Rect r = PlaceholderRect(ph, Rect(0, 0, 0, 0));
    if (auto v = bar->TakeView()) {
      v->setPosition(gravity == 1 ? r.origin.x + r.size.width / 2 : r.origin.x, r.origin.y);
      page->addChild(std::move(v), kListZ);
    }
    return bar;
  };
  level_number_ = number("ph_four_inages_level", ResPath::GetFourInages("img_num_"), 1);
  // 3-4. The attribute lines and the cost cells.
  {
    const Rect r = PlaceholderRect("ph_four_inages_attr_list", Rect(0, 0, 300, 150));
    const std::optional<LayoutRecord> item = ListItemRecord("ph_four_inages_attr_item");
    attr_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<FourInagesAttrItemRender>(); }, item ? &*item : nullptr);
    attr_list_->SetItemsInterval(kAttrSpace);
    attr_list_->SetMargin(kListMargin);
    attr_list_->SetJumpDirection(ListView::Top);
    attr_list_->AddTo(page, kListZ);
  }
  {
    const Rect r = PlaceholderRect("ph_four_inages_cost_list", Rect(0, 0, 300, 100));
    // Kept as the unshifted position, from which each redraw works out the list's x afresh.
    cost_list_x_ = r.origin.x;
    LayoutRecord item;
    item.kind = "layout";
    item.w = BaseCell::kSize;
    item.h = BaseCell::kSize;
    cost_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                  [] { return std::make_unique<FourInagesCostCell>(); }, &item);
    cost_list_->SetItemsInterval(kCostSpace);
    cost_list_->SetMargin(kListMargin);
    // The cost cells draw their "owned/needed" text below their own lower edge, where clipping
    // could cut it off.
    if (ScrollView* v = cost_list_->GetView()) v->setClippingEnabled(false);
    cost_list_->AddTo(page, kListZ);
  }
  // 5. The eight worn slots.
  for (int i = 1; i <= FourInagesData::EQUIP_SLOT_NUM; ++i) {
    auto cell = std::make_unique<BaseCell>();
    cell->SetIndex(i);
    // The cell's own tip is off because OnClickEquipCell decides what a click opens, and it opens
    // the tip itself for a worn item.
    cell->SetIsShowTips(false);
    cell->SetTipsFrom(EquipTip::FROM_FOURINAGES);
    cell->SetSkinStyle({.bg = ResPath::GetFourInages("img_equip_bg")});
    const Rect r = PlaceholderRect(("ph_four_inages_equip_" + std::to_string(i)).c_str(), Rect(0, 0, 0, 0));
    cell->SetPosition(r.origin.x, r.origin.y);
    cell->SetClickCallBack([this, i](BaseRender*) { OnClickEquipCell(i); });
    cell->AddTo(page, kListZ);
    if (Layout* v = cell->GetView()) {
      const Size s = v->getContentSize();
      auto add = XUI::CreateImageView(s.width / 2, s.height / 2, ResPath::GetFCommon("btn_add"));
      add->setAnchorPoint({0.5f, 0.5f});
      // FlushFourInagesView finds the sign again by this name, so both places must use the same
      // string.
      add->setName("btn_add");
      v->addChild(std::move(add), 5);
    }
    equip_cells_.push_back(std::move(cell));
    // An empty reference is added with each cell, which keeps equip_dots_ and equip_cells_ the
    // same length and lets one index serve both.
    equip_dots_.emplace_back();
  }
  // 6. The grade number, left-aligned.
  grade_number_ = number("ph_four_inages_pinfen", ResPath::GetFourInages("img_pinfen_" + std::to_string(fourInagesIndexSelect) + "_"), 0);
  // 7. The fixed texts and the level-up button.
  SetRich(FiWidget("rich_four_inages_not_active"), FourText("NotActive"), kTextFontSize, COLOR3B.WHITE, true);
  SetRich(FiWidget("rich_four_inages_max_tip"), FourText("MaxLevel"), kTextFontSize, COLOR3B.WHITE, true);
  XUI::AddClickEventListener(FiWidget("btn_four_inages_level_up"), [this] { OnClickLevelUp(); }, true);
}

// Numbers outside 1..4 are dropped, which keeps the picture lookup within its table. It redraws
// directly and not through OnFlush, so the system the player has just chosen is not replaced by
// GetShowTabbar in the same step.
void FourInagesView::SelectSystem(int system) {
  if (system < 1 || system > FourInagesData::EQUIP_TYPE_NUM) return;
  fourInagesIndexSelect = system;
  FlushFourInagesView();
}

void FourInagesView::FlushFourInagesView() {
  FourInagesData* m = Model();
  if (!m || !GetWidget(kRoot)) return;
  const int s = fourInagesIndexSelect;
  const int level = m->GetFourInagesLevel(s);
  // 1. The level, the system's picture and level frame.
  if (level_number_) level_number_->SetNumber(level);
  if (auto* bg = dynamic_cast<ImageView*>(FiWidget("img_four_inages_bg"))) bg->loadTexture(ResPath::GetPainting(kSystemBg[s - 1]));
  if (auto* frame = dynamic_cast<ImageView*>(FiWidget("img_four_inages_level")))
    frame->loadTexture(ResPath::GetFourInages("img_level_bg_" + std::to_string(s)));
  // 2. The attribute lines, or the not-active text.
  if (attr_list_) {
    // At level 0 the list is given no rows and hidden, and the not-active text takes its place.
    std::vector<ViewValue> rows;
    if (level > 0)
      for (FourInagesAttrLine& line : m->GetFourInagesAttrShow(s, level)) rows.push_back(ViewValue::Object(std::move(line)));
    attr_list_->SetDataList(std::move(rows));
    if (Node* v = attr_list_->GetView()) v->setVisible(level > 0);
  }
  Show(FiWidget("rich_four_inages_not_active"), level == 0);
  // 3-4. The next level's effect, cost and condition, or the max-level text.
  const FourImagesLevelRow* next = m->GetFourInagesLevelCfg(s, level + 1);
  // The row after the current level decides this whole block. At level 10 row 11 is looked up; if
  // there is none, the system is at its top, these widgets and the cost list are hidden, and the
  // max-level text appears.
  for (const char* n : {"img_four_inages_condition_bg", "rich_four_inages_cost_tip", "btn_four_inages_level_up",
                        "rich_four_inages_special_buff"})
    Show(FiWidget(n), next != nullptr);
  if (cost_list_)
    if (Node* v = cost_list_->GetView()) v->setVisible(next != nullptr);
  Show(FiWidget("rich_four_inages_max_tip"), next == nullptr);
  if (next) {
    SetRich(FiWidget("rich_four_inages_special_buff"), next->desc, kInfoFontSize, COLOR3B.COLOR_FFF7D8);
    if (cost_list_) {
      std::vector<ViewValue> costs;
      for (const ConsumeEntry& c : next->consumes) costs.push_back(ViewValue::Object(c));
      // Must be read before the move on the next line, which leaves the size of costs unspecified.
      const bool single = costs.size() == 1;
      cost_list_->SetDataList(std::move(costs));
      // Always computed from the stored base, so repeated redraws do not push the list further
      // along. With a base of 200, one cost gives 236 and two costs give 200 again.
      if (Node* v = cost_list_->GetView()) v->setPositionX(cost_list_x_ + (single ? kSingleCostShift : 0));
    }
    const int code = next->LimitCond.type;
    const int threshold = next->LimitCond.value;
    const int current = m->GetCondValue(code, s);
    const std::string colour = threshold <= current ? "00FF06" : "FF0000";
    std::string tip;
    if (Language::Instance) {
      // This condition's text takes two more values, the jump id and the equipment name of the
      // system, ahead of the ones shared with the other conditions. The argument order must match
      // the language entry.
      if (code == FourInagesData::CondLimit::SiShengEquipLv) {
        const int64_t jump = Language::Instance->IntAt({"FourInages", "jumId", s});
        const std::string name = Language::Instance->TextAt({"FourInages", "EquipName", s});
        tip = Language::Instance->FormatAt({"FourInages", "CostTip", code}, jump, name, colour, threshold, current, threshold);
      } else {
        tip = Language::Instance->FormatAt({"FourInages", "CostTip", code}, colour, threshold, current, threshold);
      }
    }
    SetRich(FiWidget("rich_four_inages_cost_tip"), tip, kInfoFontSize, COLOR3B.WHITE, true);
  }
  // 5. The eight slots: the worn item (or the add sign), the grade sum, the better-item dots.
  int grade = 0;
  const EquipData* equip = EquipData::Instance;
  for (int i = 1; i <= FourInagesData::EQUIP_SLOT_NUM; ++i) {
    BaseCell* cell = GetEquipCell(i);
    if (!cell) continue;
    // The loop counts slots 1..8 within the system, while the worn equipment is indexed by a
    // global position. A position of -1 is treated as an empty slot.
    const int slot = FourInagesData::GetFourInagesEquipIndexPos(s, i);
    const ItemRecord* worn = equip && slot >= 0 ? equip->GetGridData(slot) : nullptr;
    if (worn) {
      cell->SetData(*worn);
      // An item without a config adds nothing. Two worn items of grades 3 and 5 with six empty
      // slots show 8.
      if (const ItemConfigRecord* cfg = ItemData::Config(worn->item_id)) grade += cfg->diamondlv;
    } else {
      cell->ClearData();
    }
    if (Layout* v = cell->GetView()) {
      Show(v->getChildByName("btn_add"), worn == nullptr);
      // Bound by reference so that the stored handle changes with the effect. The dot is created
      // only when it is wanted and absent, and removed only when it is unwanted and present, so
      // repeated redraws neither stack effects nor restart one.
      NodeRef& dot = equip_dots_[static_cast<size_t>(i - 1)];
      const bool better = m->GetFourInagesBetterEquip(s, i);
      if (better && !dot) dot = NodeRef(CommonFunc::CreateRemindEffect(v, 20, kDotX, kDotY));
      if (!better && dot) {
        CommonFunc::RemonveRemindEffect(dot.get());
        dot = NodeRef();
      }
    }
  }
  // 6. The inner tabs' dots.
  if (fourInagesTabbar) {
    // The number of tab names sets how many tabs get a dot, so without the language table the loop
    // does not run.
    const size_t systems = Language::Instance ? Language::Instance->List("FourInages", "TabName").size() : 0;
    for (int i = 1; static_cast<size_t>(i) <= systems; ++i) {
      // A system that can rise already earns its dot, so the slots are searched only if it cannot,
      // and the search stops at the first better item.
      bool dot = m->GetFourInagesCanUpLevel(i);
      for (int k = 1; k <= FourInagesData::EQUIP_SLOT_NUM && !dot; ++k) dot = m->GetFourInagesBetterEquip(i, k);
      fourInagesTabbar->SetRemindByIndex(i, dot, ResPath::GetFCommon("remind_bg_1"));
    }
  }
  // 7. The button's glow.
  XUI::SetButtonEffect(FiWidget("btn_four_inages_level_up"), m->GetFourInagesCanUpLevel(s));
  // 8. The grade caption and number.
  if (auto* caption = dynamic_cast<ImageView*>(FiWidget("img_pinfen")))
    caption->loadTexture(ResPath::GetFourInages("img_pinfen_" + std::to_string(s)));
  if (grade_number_) {
    // The digit pictures differ per system, so the path is renewed before the number is set.
    grade_number_->SetRootPath(ResPath::GetFourInages("img_pinfen_" + std::to_string(s) + "_"));
    grade_number_->SetNumber(grade);
  }
}

// A filled cell opens its item tip. An empty one offers the better items from the bag, and only
// when there are none does it open the window for the slot's configured road.
void FourInagesView::OnClickEquipCell(int i) {
  FourInagesData* m = Model();
  BaseCell* cell = GetEquipCell(i);
  if (!m || !cell) return;
  const int s = fourInagesIndexSelect;
  if (cell->GetCellItem().item_id != 0) {
    if (ItemTipService::Instance) ItemTipService::Instance->OpenItem(cell->GetData(), EquipTip::FROM_FOURINAGES);
    return;
  }
  auto [better, list] = m->GetFourInagesBetterEquipList(s, i);
  if (better) {
    EquipSysCtrl::OpenChooseEquipView(list);
    return;
  }
  const int slot = FourInagesData::GetFourInagesEquipIndexPos(s, i);
  const int road = Language::Instance ? static_cast<int>(Language::Instance->IntAt({"FourInages", "RoadConfig", slot})) : 0;
  // The second argument counts from 1 at the first ZhuQue position, so that position gives 1 and
  // the one two places on gives 3.
  if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(road, slot - EquipIndex::itZhuQuePos1 + 1);
}

void FourInagesView::OnClickLevelUp() { FourInagesCtrl::SendCSFourInagesReq(fourInagesIndexSelect); }

// The eight cells are shared by all four systems, so the tab is switched before the cell is
// returned; otherwise the caller would get a cell showing another system's item. A slot four
// places after itBaiHuPos1 selects BaiHu and returns cell 5. The result is null while no cells are
// built.
Node* FourInagesView::GetWearWidget(int wear_type, int slot) {
  (void)wear_type;
  if (equip_cells_.empty()) return nullptr;
  struct Range {
    int system, first;
  };
  const Range ranges[] = {{SI::ZhuQue, EquipIndex::itZhuQuePos1},
                          {SI::QingLong, EquipIndex::itQingLongPos1},
                          {SI::BaiHu, EquipIndex::itBaiHuPos1},
                          {SI::XuanWu, EquipIndex::itXuanWuPos1}};
  for (const Range& r : ranges)
    if (slot >= r.first && slot < r.first + FourInagesData::EQUIP_SLOT_NUM) {
      if (fourInagesTabbar) fourInagesTabbar->SelectIndex(r.system);
      else SelectSystem(r.system);
      BaseCell* cell = GetEquipCell(slot - r.first + 1);
      return cell ? cell->GetView() : nullptr;
    }
  return nullptr;
}

// The dots are let go before the cells whose views carry them. The reminder binding and
// remind_temp stay, so a rebuilt outer bar starts with the latest counts.
void FourInagesView::ReleaseCallBack() {
  outer_tabbar_.reset();
  fourInagesTabbar.reset();
  level_number_.reset();
  grade_number_.reset();
  attr_list_.reset();
  cost_list_.reset();
  equip_dots_.clear();
  equip_cells_.clear();
  fourInagesIndexSelect = SI::QingLong;
  param_timer_.Reset();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::FourInagesView);
}

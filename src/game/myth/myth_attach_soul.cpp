// The myth window's attach-soul tab: the season strip, the selected season's worn positions with
// their attach-soul levels and dots, and for the chosen position its item, the level now and
// next, the attribute rows, the costs of the next level (the last level's at the top) and the
// button that asks the server for one more level.
//
// The page shown (CurSoulPage) outlives closing and releases. The button is never disabled: the
// server judges the top level and the materials.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_cells.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/myth/myth_ctrl.h"
#include "game/myth/myth_view.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// SoulWidget puts this path and a dot before the names it is given, so "btn_attachsoul" is looked
// up as "layout_myth_attach_soul.btn_attachsoul". The same path by itself gives the root node that
// the lists and the season strip are added to.
constexpr const char* kSoulRoot = "layout_myth_attach_soul";
constexpr float kSoulRowGap = 2;
constexpr float kSoulAttrGap = 5;
constexpr float kSoulStripSpace = -3;
constexpr float kSoulDigitSpace = -5;
// The largest number of cost cells that ShowSoulItem centres in the cost placeholder by moving the
// list's view.
constexpr size_t kSoulCentredCosts = 3;

// The model belongs to the controller and is merely borrowed here. The result is null while there
// is no controller or it holds no model, so callers test it before use.
MythData* SoulModel() { return MythCtrl::Instance ? MythCtrl::Instance->data.get() : nullptr; }

// A name missing from the layout gives an all-zero rectangle instead of an error. Callers that
// need a real size have to test for a width or height above zero, as the cost cells in
// ShowSoulItem do.
Rect SoulPh(const XuiPhList& phs, const char* name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}

ViewValue SoulAttrValue(const AttrShowRow& r) { return ViewValue::Map({{"type_str", r.type_str}, {"value_str", r.value_str}}); }

// A cost row as the cost cells read it.
struct MythSoulCost {
  int id = 0;
  int count = 0;
};

// Whether the bag holds every cost row's count.
bool SoulCostsHeld(const ConsumeList& costs) {
  // An empty list gives true, because no row fails the test. OnFlush therefore rules out empty
  // lists before it asks. With rows present but no item data the answer is false.
  return std::all_of(costs.begin(), costs.end(), [](const ConsumeEntry& c) {
    return ItemData::Instance && ItemData::Instance->GetItemNumInBagById(c.id) >= c.count;
  });
}

}  // namespace

// ---------------------------------------------------------------------------------- row

ShenHuaFuMoCellRender::ShenHuaFuMoCellRender() { SetSelectEffectImage(ResPath::GetStrengthPath("select_qh")); }
ShenHuaFuMoCellRender::~ShenHuaFuMoCellRender() = default;

// The item cell is made here and not in the constructor because it needs the row's view and its
// placeholders. OnFlush still tests cell_, since a row without a view never gets one.
void ShenHuaFuMoCellRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  cell_ = std::make_unique<BaseCell>();
  cell_->SetIsShowTips(false);
  const Rect ph = SoulPh(ph_list, "ph_cell");
  cell_->SetPosition(ph.origin.x, ph.origin.y);
  cell_->AddTo(v, 1);
}

// The stretchable "select_qh" over the whole row, above its other children.
void ShenHuaFuMoCellRender::CreateSelectEffect() {
  BaseRender::CreateSelectEffect();
  if (!select_effect()) ErrorLog("BaseRender:CreateSelectEffect fail");
}

// The record carries just the worn slot. The page comes from the shared CurSoulPage, and page and
// slot together give the index under which the model keeps the level, the top level and the costs.
// Whoever fills the list must therefore set the page first, or the rows would show another
// season's levels.
void ShenHuaFuMoCellRender::OnFlush() {
  const MythEquipSlot* rec = data_.AsObject<MythEquipSlot>();
  MythData* m = SoulModel();
  if (!rec || !m) return;
  // A page of 0 or below counts as season 1. ShowSoulItem applies the same rule, so the rows and
  // the detail side read the same season.
  const int page = MythView::CurSoulPage() > 0 ? MythView::CurSoulPage() : 1;
  const int index = m->GetIndexByPos(page, rec->slot);
  const int level = m->GetAttachSoulLevel(page, index);
  if (cell_) cell_->SetData(*rec);
  const ItemConfigRecord* cfg = ItemData::Config(rec->item_id);
  if (auto* t = dynamic_cast<Label*>(node_t_list["text_name"].get())) t->setString(cfg ? cfg->name : "");
  if (auto* t = dynamic_cast<Label*>(node_t_list["text_strengthen_lv"].get())) {
    t->setString(Language::Instance ? Language::Instance->Format("EquipSys", "MoHuaLevel", level) : std::to_string(level));
    const C4b c = COLOR4B.COLOR_00FF06;
    t->setTextColor(Color4B{c.r, c.g, c.b, c.a});
  }
  Node* dot = node_t_list["img_reddot"].get();
  // The dot and hasRed are cleared before the early return below. Otherwise a row flushed again
  // for a position without costs, or at its top level, would keep the mark of its previous state.
  if (dot) dot->setVisible(false);
  hasRed = false;
  const ConsumeList* costs = m->getAttachSoulNeedConsumes(page, index);
  // At the top level the model still hands out a cost list, that of the last level. Without the
  // level test a bag holding those items would light the dot although no further level exists.
  if (!costs || costs->empty() || level >= m->GetBuWeiMaxSoulLv(page, index)) return;
  // The loop ends at the shorter of the cost list and nItemCount, so a long cost list cannot write
  // past the array. The dot does not depend on these stored counts: SoulCostsHeld below asks the
  // bag itself for the whole list.
  for (size_t i = 0; i < costs->size() && i < nItemCount.size(); ++i)
    nItemCount[i] = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById((*costs)[i].id) : 0;
  hasRed = SoulCostsHeld(*costs);
  if (dot) dot->setVisible(hasRed);
}

// ---------------------------------------------------------------------------------- build

Node* MythView::SoulWidget(const std::string& name) const { return GetWidget(std::string(kSoulRoot) + "." + name); }

// May be called repeatedly: each part is built once, guarded by its own pointer or flag. The order
// matters at the end, because making the season strip at once fills the position list and selects
// a row, which writes to the number bars, the list and the item cell made before it.
void MythView::InitAttachSoul() {
  Node* root = GetWidget(kSoulRoot);
  if (!root) return;
  // The two number bars are made in one go, so testing curSoulNum stands for both.
  if (Node* level = SoulWidget("layout_level_soul"); level && !curSoulNum) {
    auto make = [&](const char* ph_name) {
      auto bar = std::make_unique<NumberBar>();
      bar->SetRootPath(ResPath::GetFUINumberRoot() + "strengthqh_");
      bar->SetGravity(1);
      bar->SetSpace(kSoulDigitSpace);
      const Rect r = SoulPh(ph_list, ph_name);
      // TakeView hands the node to the level layout while the bar object stays with the window to
      // change the digits. The node goes to the middle of the placeholder's width: with x 100 and
      // width 40 it stands at 120.
      if (Node* v = level->addChild(bar->TakeView())) v->setPosition(r.origin.x + r.size.width / 2, r.origin.y);
      return bar;
    };
    curSoulNum = make("ph_soul_cur_level");
    nextSoulNum = make("ph_soul_next_level");
  }
  if (!attachSoulEquipList) {
    const LayoutRecord row = MythView::RowLayout(kSoulRow, ph_list, "ph_soul_equip_cell");
    const Rect r = SoulPh(ph_list, "ph_soul_equip_list");
    attachSoulEquipList = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                           [] { return std::make_unique<ShenHuaFuMoCellRender>(); }, &row);
    attachSoulEquipList->SetItemsInterval(kSoulRowGap);
    attachSoulEquipList->SetJumpDirection(ListView::Top);
    attachSoulEquipList->SetSelectCallBack([this](BaseRender* r, int place) { ShowSoulItem(r, place); });
    attachSoulEquipList->AddTo(root, 1);
    // The position rows and mohua_cell both pass a MythEquipSlot to a BaseCell as its data, so the
    // type is registered before the season strip below causes the first fill.
    BaseCell::RegisterItemType<MythEquipSlot>();
  }
  if (!mohua_cell) {
    const Rect r = SoulPh(ph_list, "ph_mohua_cell");
    mohua_cell = std::make_unique<BaseCell>();
    mohua_cell->SetPosition(r.origin.x, r.origin.y);
    mohua_cell->AddTo(root, 2);
  }
  initAttachSoulEquipTypeList();
  // Keeps a second call from adding the click handlers again. ReleaseAttachSoulCallBack clears the
  // flag, so newly loaded widgets are bound afresh.
  if (!soul_buttons_bound_) {
    soul_buttons_bound_ = true;
    XUI::AddClickEventListener(SoulWidget("btn_attachsoul"), [this] { OnClickSoulBtn(); }, true);
    // The page goes back to 1 before the selection window opens. CurSoulPage is static, which is
    // why this handler needs no window captured.
    XUI::AddClickEventListener(SoulWidget("btn_mohua_all_equip"), [] {
      CurSoulPage() = 1;
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MythSelectView);
    }, true);
    XUI::AddClickEventListener(SoulWidget("img_mohuatips"), [this] { OnClickMoHuaTips(); }, true);
  }
}

// Makes one tab for each season name in the texts. If the root or the model is not there yet
// nothing is built, and the next InitAttachSoul tries again.
void MythView::initAttachSoulEquipTypeList() {
  Node* root = GetWidget(kSoulRoot);
  MythData* m = SoulModel();
  if (tabbarAttachSoulEquipType || !root || !m) return;
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Myth", "EquipJueXingTypeGroup") : std::vector<std::string>{};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  for (size_t i = 1; i <= names.size(); ++i) {
    const std::string n = "equip_juexing_" + std::to_string(i);
    images.emplace_back(ResPath::GetMyth(n + "_normal"), ResPath::GetMyth(n + "_select"));
    // Every tab has the first tab's picture as its background; the differences between seasons lie
    // in the image pairs pushed above.
    backgrounds.push_back(ResPath::GetMyth("equip_juexing_1_normal"));
  }
  const Rect ph = SoulPh(ph_list, "ph_soul_type_list");
  tabbarAttachSoulEquipType = std::make_unique<Tabbar>();
  tabbarAttachSoulEquipType->CreateWithPathList(root, ph.origin.x, ph.origin.y + ph.size.height,
                                                [this](int page) { UpdateAttachSoulEquipList(page); }, backgrounds, true,
                                                images, names);
  tabbarAttachSoulEquipType->SetSpaceInterval(kSoulStripSpace);
  tabbarAttachSoulEquipType->ChangeToIndex(1);
  // The first fill shows the model's selected season and passes is_first, so it starts at the
  // first position instead of the model's jump place.
  UpdateAttachSoulEquipList(m->GetCurSelectSeason(), true);
}

// Goes to page 1 whatever page was remembered. Since is_first is left false, the model's jump
// place picks the position.
void MythView::ShowAttachSoulView() { UpdateAttachSoulEquipList(1); }

// Leaves a single tab visible, that of the model's selected season. The last call names no page
// and so takes CurSoulPage, which the strip's page callback writes; for that reason it comes after
// SelectIndex.
void MythView::FlushSoulView() {
  MythData* m = SoulModel();
  if (!tabbarAttachSoulEquipType || !m) return;
  const int s = m->GetCurSelectSeason();
  const int tabs = tabbarAttachSoulEquipType->GetRadioButton().GetCount();
  for (int i = 1; i <= tabs; ++i) tabbarAttachSoulEquipType->SetToggleVisible(i, i == s);
  tabbarAttachSoulEquipType->SelectIndex(s);
  UpdateAttachSoulEquipList();
}

// ---------------------------------------------------------------------------------- page

void MythView::UpdateAttachSoulEquipList(std::optional<int> page_arg, bool is_first) {
  MythData* m = SoulModel();
  if (!tabbarAttachSoulEquipType || !m) return;
  const int page = page_arg.value_or(CurSoulPage());
  // The page is stored here and in the model before the list gets its data, because the rows'
  // OnFlush and ShowSoulItem read CurSoulPage and not an argument.
  CurSoulPage() = page;
  m->SetCurCountryType(page);
  // The rows are kept as a member because ShowSoulItem falls back on them when the list selects a
  // place whose row does not exist yet. They must be replaced before SetDataList and SelectIndex,
  // or that fallback would find the previous season's records.
  soul_rows_ = m->GetSoulEquipList(1, false, false, page).list;
  std::vector<ViewValue> rows;
  for (const MythEquipSlot& s : soul_rows_) rows.push_back(ViewValue::Object(s));
  if (attachSoulEquipList) attachSoulEquipList->SetDataList(std::move(rows));
  tabbarAttachSoulEquipType->ChangeToIndex(page);
  int place = 1;
  if (!is_first) {
    const int jump = m->GetSoulJumpIndex(page);
    // -1 is the model's answer for no place to jump to; the choice then stays on the first
    // position.
    if (jump != -1) {
      place = jump;
      soul_item = jump;
    }
  }
  if (attachSoulEquipList && !soul_rows_.empty()) {
    // The place is held within the list: with 10 rows, a jump to 12 selects row 10. The test for
    // an empty list above is needed, since std::clamp is undefined when its upper bound, here 0,
    // lies below the lower bound 1.
    attachSoulEquipList->SelectIndex(std::clamp(place, 1, static_cast<int>(soul_rows_.size())));
    attachSoulEquipList->JumpToTop();
  }
  UpdateAttachSoulRemind();
}

// Sets the dots of the season strip from the model's count for each page, so a season can show a
// dot while another page is open. It runs at the end of each UpdateAttachSoulEquipList.
void MythView::UpdateAttachSoulRemind() {
  MythData* m = SoulModel();
  if (!tabbarAttachSoulEquipType || !m) return;
  // One dot per built season tab: pages beyond the tables have no tab.
  const int tabs = tabbarAttachSoulEquipType->GetRadioButton().GetCount();
  for (int page = 1; page <= tabs; ++page)
    tabbarAttachSoulEquipType->SetRemindByIndex(page, m->GetFuHunPageRemindNum(page).num > 0);
}

// ---------------------------------------------------------------------------------- position

void MythView::ShowSoulItem(BaseRender* row, int place) {
  // Runs as the list's select callback and redraws the whole detail side for one position. It also
  // stores the season and index that the button will send.
  MythData* m = SoulModel();
  // The list selects before its rows are made: the record then comes from its data.
  const MythEquipSlot* rec = row ? row->GetData().AsObject<MythEquipSlot>() : nullptr;
  // Places count from 1, so place 3 reads soul_rows_[2]. A place outside the list leaves rec null,
  // and the details stay as they were.
  if (!rec && place >= 1 && place <= static_cast<int>(soul_rows_.size())) rec = &soul_rows_[static_cast<size_t>(place - 1)];
  if (!rec || !m) return;
  soul_item = place;
  if (mohua_cell) mohua_cell->SetData(*rec);
  const int page = CurSoulPage() > 0 ? CurSoulPage() : 1;
  const int index = m->GetIndexByPos(page, rec->slot);
  const int level = m->GetAttachSoulLevel(page, index);
  const int top = m->GetBuWeiMaxSoulLv(page, index);
  // caowei keeps the raw slot and filtCaowei the index the model made from it. OnClickSoulBtn
  // sends curZhuang and filtCaowei, so these must be renewed with each position shown, or the
  // request would go to the previous one.
  caowei = rec->slot;
  curZhuang = page;
  curLv = level;
  filtCaowei = index;
  const bool below_top = level < top;
  if (curSoulNum) curSoulNum->SetNumber(level);
  if (nextSoulNum) {
    // With level 4 of 5 this shows 5. At level 5 the text is empty and the bar is hidden, together
    // with the two pictures below.
    nextSoulNum->SetText(below_top ? std::to_string(level + 1) : "");
    if (Node* v = nextSoulNum->GetView()) v->setVisible(below_top);
  }
  for (const char* name : {"layout_level_soul.img_1", "layout_level_soul.img_next_plus"})
    if (Node* n = SoulWidget(name)) n->setVisible(below_top);
  Node* root = GetWidget(kSoulRoot);
  // The attribute list is built when the first position is shown and then reused; later calls
  // replace just its data.
  if (!soul_attr_list && root) {
    const LayoutRecord attr_row = MythView::RowLayout(kAttrRow, ph_list, "ph_soul_attr_cell");
    const Rect r = SoulPh(ph_list, "ph_soul_attr_list");
    soul_attr_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                      [] { return std::make_unique<AttrCellequipequip>(); }, &attr_row);
    soul_attr_list->SetItemsInterval(kSoulAttrGap);
    soul_attr_list->SetJumpDirection(ListView::Top);
    soul_attr_list->AddTo(root, 1);
  }
  if (soul_attr_list) {
    std::vector<ViewValue> attrs;
    for (const MythAttrItem& a : m->GetAttachSoulAttrShow(page, index, level)) {
      ViewValue v = ViewValue::Map({{"attr", SoulAttrValue(a.attr)}});
      // The key is set only when the model gives a next value, so a row without one carries "attr"
      // alone.
      if (a.next_attr) v.Set(std::string("next_attr"), SoulAttrValue(*a.next_attr));
      attrs.push_back(std::move(v));
    }
    soul_attr_list->SetDataList(std::move(attrs));
  }
  Node* consume = SoulWidget("layout_consume");
  if (!soul_consume_list && consume) {
    LayoutRecord cell;
    cell.kind = "layout";
    const Rect slot = SoulPh(ph_list, "ph_soul_slot");
    // A layout without this placeholder yields a zero size, and the cost cells then take the
    // standard cell size on that side.
    cell.w = slot.size.width > 0 ? slot.size.width : BaseCell::kSize;
    cell.h = slot.size.height > 0 ? slot.size.height : BaseCell::kSize;
    const Rect r = SoulPh(ph_list, "ph_soul_consume_list");
    soul_consume_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                         [] { return std::make_unique<CommonSmallCell>(); }, &cell);
    soul_consume_list->SetItemsInterval(0);
    // Each cost's "owned/needed" hangs under its slot, below the list's own rectangle.
    if (ScrollView* v = soul_consume_list->GetView()) v->setClippingEnabled(false);
    soul_consume_list->AddTo(consume, 1);
    BaseCell::RegisterItemType<MythSoulCost>();
  }
  const ConsumeList* costs = m->getAttachSoulNeedConsumes(page, index);
  if (soul_consume_list) {
    std::vector<ViewValue> cells;
    if (costs)
      for (const ConsumeEntry& c : *costs) cells.push_back(ViewValue::Object(MythSoulCost{c.id, c.count}));
    const size_t n = cells.size();
    if (n >= 1 && n <= kSoulCentredCosts)
      if (Node* v = soul_consume_list->GetView()) {
        // The x is worked out from the placeholder and not from the view's present place, so
        // repeated calls do not add up. With x 100, width 300 and two cells 80 wide it is 100 +
        // (300 - 160) / 2 = 170. The cells' interval of 0 is what makes count times width the full
        // width.
        const Rect r = SoulPh(ph_list, "ph_soul_consume_list");
        v->setPositionX(r.origin.x + (r.size.width - static_cast<float>(n) * soul_consume_list->GetItemSize().width) / 2);
      }
    soul_consume_list->SetDataList(std::move(cells));
  }
  setSoulBtnEffect(costs, !below_top);
}

// Switches the button's effect and nothing else; a click sends the request either way. A null cost
// list or the top level turns the effect off, and the null test has to come before SoulCostsHeld
// reads the list.
void MythView::setSoulBtnEffect(const ConsumeList* cost_rows, bool top_level) {
  const bool on = cost_rows && !top_level && SoulCostsHeld(*cost_rows);
  XUI::SetButtonEffect(SoulWidget("btn_attachsoul"), on);
}

// The position is the one ShowSoulItem stored last; nothing is read from the list at the moment of
// the click.
void MythView::OnClickSoulBtn() { MythCtrl::EquipAttachSoulReq(1, curZhuang, filtCaowei); }

void MythView::OnClickMoHuaTips() {
  if (DescTipService::Instance && Language::Instance)
    DescTipService::Instance->SetContent(Language::Instance->Text("Myth", "MoHuaTipsDesc"), Language::Instance->Text("Myth", "MoHuaTipsTitle"));
}

// ---------------------------------------------------------------------------------- release

void MythView::ReleaseAttachSoulCallBack() {
  // Clearing these pointers makes the next InitAttachSoul build the parts again, and the next
  // ShowSoulItem the attribute and cost lists. The rows, the chosen place and the binding flag are
  // put back with them, so no state refers to widgets that are gone.
  tabbarAttachSoulEquipType.reset();
  attachSoulEquipList.reset();
  soul_attr_list.reset();
  soul_consume_list.reset();
  curSoulNum.reset();
  nextSoulNum.reset();
  mohua_cell.reset();
  soul_rows_.clear();
  soul_item = 0;
  soul_buttons_bound_ = false;
}

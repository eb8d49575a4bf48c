/*
 * Builds the equipment pages under one window, keeps one of them visible and fills it from the
 * lookup model. The first load makes the pages empty, then the character and the tab column. Tab
 * selections and the group buttons lead to ChangeLayout, which switches frame and tab names when
 * the group changes, shows the page's container and calls FillPage. Grid pages pair a BaseGrid
 * with a list of page keys; the three seal pages hold one render per position instead. Callbacks
 * keep a weak pointer to alive_, so one that outlives the window does nothing.
 */
#include "game/browse/browse_view.h"

#include <string>
#include <utility>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_renders.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/scene/main_role.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"

namespace {

using T = BrowseData::EquipType;

BrowseData* Model() { return BrowseData::Instance; }

// Adapts a path function to the form ModelAnimate calls, with the last two arguments fixed at 0
// and false. The result holds its own copy of fn, so it can be kept after this call returns.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// The two frame forms: the frame's left edge, width and height, and the close button's place.
struct FrameForm {
  float x, y, w, h;
  Vec2 close;
};
constexpr FrameForm kCircleForm{100, 10, 620, 600, {665, 555}};
// 160 wider than the circle form; the close button moves right by the same 160, from 665 to 825,
// and so keeps its distance from the right edge.
constexpr FrameForm kSpecialForm{100, 10, 780, 600, {825, 555}};

// The silhouette ids of the circle pages' cells by key (GetEquipBg), the first page's fourteen
// and the later tiers' fifteenth.
constexpr int kCircleBg[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 54, 56, 57, 55, 88};
// Indexed by cell key like the circle list, but the order differs from key 4 on (6, 7, 5 here
// against 5, 6, 7 there), so one list cannot stand in for the other.
constexpr int kSS1Bg[] = {0, 1, 2, 3, 6, 7, 5, 8, 9, 10, 58, 61, 59, 60};

std::string SilhouettePath(int id) {
  const int icon = EquipData::GetEquipBg(id);
  // The slot's outline picture, not the item's icon: an empty slot must not read as a worn piece.
  return icon > 0 ? ResPath::GetFCommon(std::to_string(icon)) : std::string();
}

// Reads entries from 1 up to the first missing one, so a gap in the numbering ends the tab column
// there. Without the text table the column is empty.
std::vector<ViewValue> TabNames(const char* section, const char* key) {
  std::vector<ViewValue> names;
  if (!Language::Instance) return names;
  for (int n = 1; Language::Instance->FindAt({section, key, n}); ++n)
    names.push_back(ViewValue(Language::Instance->TextAt({section, key, n})));
  return names;
}

}  // namespace

BrowseView::BrowseView() : XuiBaseView(ViewName::Browse) {
  texture_path_list = {"res/xui/f_role.png", "res/xui/title.png", "res/xui/role.png"};
  config_tab = {{kLayout, 1, {0}}};
  is_modal = true;
  def_index = 1;
  is_async_load = true;
  BaseCell::RegisterItemType<ItemRecord>();
}

// Called here while this class's members and overrides still exist; from the base destructor a
// virtual call would no longer reach them.
BrowseView::~BrowseView() { DeleteMe(); }

// ---- callbacks ----

void BrowseView::LoadCallBack(int /*index*/, int loaded_times) {
  // A repeated load must not build again, because the page builders append to keys and renders.
  // The order below matters too: the pages exist before the tab column selects its first tab, and
  // the character display exists before FlushRole gives it a body.
  if (loaded_times > 1) return;
  BuildPages();
  CreateRoleDisplay();
  FlushRole();
  CreateTabList();
  SetFrameForm(false);
  if (Node* jump = GetWidget("layout_jump_2")) jump->setVisible(false);
  BindButtons();
}

void BrowseView::OpenCallBack() {
  // On the first open the column does not exist yet: the first load shows the first page.
  if (tab_list_) tab_list_->SelectIndex(1);
  FlushRole();
  PlayOpenCloseSound();
}

void BrowseView::CloseCallBack() { PlayOpenCloseSound(); }

void BrowseView::ShowIndexCallBack(int /*index*/) {}

void BrowseView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {}

// Undoes the first load, so that the next one starts from nothing. Keys and renders must be
// emptied because the builders only append to them; leftover keys would no longer match the new
// grid's cells.
void BrowseView::ReleaseCallBack() {
  tab_list_.reset();
  role_display_.reset();
  for (Page& p : pages_) {
    p.grid.reset();
    p.renders.clear();
    p.keys.clear();
    p.container = NodeRef();
  }
  lh_item_.reset();
  // These three return together: the next load builds the circle frame and tab names, and
  // ChangeLayout compares a page's group with isShowSiSheng to decide whether to switch them.
  isShowSiSheng = false;
  is_ZhuanShen = true;
  showEquipType = T::Circle1;
}

// ---- building ----

void BrowseView::BuildPages() {
  BuildGridPage(T::Circle1, "layout_zhuansheng_1_equips", "ph_zs1_equip_cell_", 14, 0);
  BuildGridPage(T::Circle2, "layout_zhuansheng_2_equips", "ph_zs2_equip_cell_", 15, 0);
  BuildGridPage(T::Circle3, "layout_zhuansheng_3_equips", "ph_zs3_equip_cell_", 15, 0);
  BuildGridPage(T::Circle4, "layout_zhuansheng_4_equips", "ph_zs4_equip_cell_", 15, 0);
  BuildGridPage(T::SS1, "layout_sisheng_1_equips", "ph_sisheng1_equip_cell_", 14, 0);
  BuildRenderPage(T::SS2, "layout_sisheng_2_equips", "ph_sisheng2_equip_cell_", 7, "ph_baihu_cell");
  BuildRenderPage(T::SS3, "layout_sisheng_3_equips", "ph_sisheng3_equip_cell_", 5, "ph_zhuque_cell");
  BuildRenderPage(T::SS4, "layout_sisheng_4_equips", "ph_sisheng4_equip_cell_", 12, "ph_xuanwu_cell");
  // The cell count follows the model's position list, not a number kept here. The offset of 1 is
  // there because this page's placeholders are numbered from 1.
  const int lh_positions = static_cast<int>(BrowseData::PagePositions(T::LH).size());
  BuildGridPage(T::LH, "layout_longhuang_equips", "ph_lh_equip_cell_", lh_positions, 1);
  for (int page = T::Circle1; page <= T::LH; ++page) StyleCells(page);
}

// Builds an empty grid with one cell per placeholder found. places and keys grow in step, so cell
// c stands at places[c] and shows page key keys[c]. A skipped key shifts the later ones: with the
// placeholders 0 to 13 present on the dragon emperor's page, key 15 lands in cell 14. Code that
// goes from a cell to a page position must therefore look it up in keys.
void BrowseView::BuildGridPage(int page, const char* container, const std::string& ph_prefix, int cells, int ph_offset) {
  Page& p = PageAt(page);
  Node* parent = GetWidget(container);
  if (!parent) {
    ErrorLog("[BrowseView] the layout has no ", container);
    return;
  }
  p.container = parent;
  std::vector<Vec2> places;
  for (int k = 0; k < cells; ++k) {
    // The dragon emperor's position 14 has its own button, never a cell.
    if (page == T::LH && k == kLongHuangButtonPos) continue;
    // With offset 1, key 0 looks for "ph_lh_equip_cell_1"; the other grid pages pass 0 and look
    // for the key's own number.
    auto ph = ph_list.find(ph_prefix + std::to_string(k + ph_offset));
    if (ph == ph_list.end()) continue;
    places.push_back(ph->second.origin);
    p.keys.push_back(k);
  }
  const Size size = parent->getContentSize();
  p.grid = std::make_unique<BaseGrid>();
  p.grid->CreateCellsByPos(size.width, size.height, places, [] {
    auto cell = std::make_unique<BaseCell>();
    // The cell's own tip is off because OnClickEquipCell opens it, with the viewed player's pieces
    // attached.
    cell->SetIsShowTips(false);
    return cell;
  });
  p.grid->SetGridName("");
  p.grid->AddTo(parent, 0, 0, 1);
  std::weak_ptr<int> alive = alive_;
  p.grid->SetSelectCallBack([this, alive](BaseRender* cell, int) {
    if (!alive.expired()) OnClickEquipCell(cell);
  });
}

// Makes one render for each position, with index k equal to the position's key in the model's page
// list. FillPage relies on that equality, so these pages need no keys list.
void BrowseView::BuildRenderPage(int page, const char* container, const std::string& ph_prefix, int cells,
                                 const char* cell_layout) {
  Page& p = PageAt(page);
  Node* parent = GetWidget(container);
  if (!parent) {
    ErrorLog("[BrowseView] the layout has no ", container);
    return;
  }
  p.container = parent;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* record = table ? table->Get(1) : nullptr;
  const LayoutRecord* look = record ? FindLayoutRecord(*record, cell_layout) : nullptr;
  std::weak_ptr<int> alive = alive_;
  for (int k = 0; k < cells; ++k) {
    auto render = std::make_unique<SpecialEquipRender>();
    if (look) render->SetUiConfig(*look);
    render->SetIndex(k);
    // A missing placeholder leaves the render unplaced but still made. Leaving it out, as a grid
    // page does, would shift the later renders off their keys.
    if (auto ph = ph_list.find(ph_prefix + std::to_string(k)); ph != ph_list.end())
      render->SetPosition(ph->second.origin.x, ph->second.origin.y);
    render->SetClickCallBack([this, alive](BaseRender* r) {
      if (!alive.expired()) OnClickEquipCell(r);
    });
    render->AddTo(parent, 1);
    p.renders.push_back(std::move(render));
  }
}

// Sets each grid cell's frame and silhouette by its page key, not by its cell number. Pages
// without a grid, such as those of seal renders, are passed over.
void BrowseView::StyleCells(int page) {
  Page& p = PageAt(page);
  if (!p.grid) return;
  for (size_t c = 0; c < p.keys.size(); ++c) {
    auto* cell = dynamic_cast<BaseCell*>(p.grid->GetCell(static_cast<int>(c)));
    if (!cell) continue;
    const int key = p.keys[c];
    CellSkinStyle style;
    if (BrowseData::IsCirclePage(page)) {
      // Keys 0 to 9 take the main frame, which differs on the first tier; keys from 10 take
      // "cell_bg_05" on all four tiers.
      const char* frame = key < 10 ? (page == T::Circle1 ? "cell_bg_02" : "cell_bg_03") : "cell_bg_05";
      style.bg = ResPath::GetCommon(frame);
      // The bound keeps a key beyond the list from reading past its end; such a cell gets a frame
      // without a silhouette.
      if (key < static_cast<int>(std::size(kCircleBg))) style.bg_ta = SilhouettePath(kCircleBg[key]);
    } else if (page == T::SS1) {
      style.bg = ResPath::GetFCommon("item_bg_4");
      if (key < static_cast<int>(std::size(kSS1Bg))) style.bg_ta = SilhouettePath(kSS1Bg[key]);
    } else {
      // The dragon emperor's style list counts from 1: cell key k wears style k + 1.
      style.bg = ResPath::GetFCommon("item_bg_4");
      // Key 0 gives id 89 and key 13 gives 102.
      style.bg_ta = SilhouettePath(88 + key + 1);
    }
    cell->SetSkinStyle(style);
  }
}

void BrowseView::CreateRoleDisplay() {
  Node* info = GetWidget("layout_info");
  if (!info) return;
  role_display_ = std::make_unique<RoleDisplay>(info, Sheet(&ResPath::GetRoleAnimPath), Sheet(&ResPath::GetWuqiAnimPath),
                                                Sheet(&ResPath::GetChibangAnimPath));
  const Size size = info->getContentSize();
  role_display_->SetPosition(size.width / 2, size.height / 6);
  role_display_->SetScale(1);
}

// Copies the looked-up player's figure and name into the window. Without a character display the
// name is still set.
void BrowseView::FlushRole() {
  if (!Model()) return;
  const OtherRoleVo& vo = Model()->GetRoleVo();
  if (role_display_) {
    // An older peer sends no body: the body then follows sex and profession, as the world draws it.
    const int body = vo.model_id > 0 ? vo.model_id : MainRole::BodyResId(vo.prof, vo.sex);
    role_display_->SetRoleVo(body, vo.weapon_id, vo.wing_id);
    role_display_->Show("stand", 4);
  }
  // Player text: a plain label, never parsed.
  if (auto* name = dynamic_cast<Label*>(GetWidget("label_role_name"))) name->setString(vo.name);
}

// The callback and the rows are in place before tab 1 is selected, so that this selection can
// reach OnSelectTab and bring up the first page. Without the tab panel or its placeholder no
// column is made, which is why other methods test tab_list_ first.
void BrowseView::CreateTabList() {
  Node* tab = GetWidget("layout_zhuansheng_tab");
  auto ph = ph_list.find("ph_left_listview");
  if (!tab || ph == ph_list.end()) return;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  const LayoutRecord* record = table ? table->Get(1) : nullptr;
  const LayoutRecord* item = record ? FindLayoutRecord(*record, "ph_left_listview_cell") : nullptr;
  const Rect r = ph->second;
  tab_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               [] { return std::make_unique<OtherInfoListRender>(); }, item);
  tab_list_->SetItemsInterval(kTabInterval);
  tab_list_->SetJumpDirection(ListView::Top);
  tab_list_->AddTo(tab, 1);
  std::weak_ptr<int> alive = alive_;
  tab_list_->SetSelectCallBack([this, alive](BaseRender*, int index) {
    if (!alive.expired()) OnSelectTab(index);
  });
  FillTabs();
  tab_list_->SelectIndex(1);
}

// Picks the names by is_ZhuanShen, so the flag must already hold the new group when this is
// called.
void BrowseView::FillTabs() {
  if (!tab_list_) return;
  tab_list_->SetDataList(is_ZhuanShen ? TabNames("RoleView", "ZhuanShengBrowseEquipType")
                                      : TabNames("Browse", "SpecialEquipGroup"));
}

// Turns a tab index, from 1, into a page of the group on show: tab 2 is page 2 in the circle group
// and page 6 in the special one. An index outside the group changes nothing.
void BrowseView::OnSelectTab(int index) {
  if (is_ZhuanShen) {
    if (index >= 1 && index <= 4) ChangeLayout(T::Circle1 + index - 1);
    return;
  }
  if (index >= 1 && index <= 4) ChangeLayout(T::SS1 + index - 1);
  else if (index == 5) ChangeLayout(T::LH);
}

void BrowseView::SetFrameForm(bool special) {
  const FrameForm& f = special ? kSpecialForm : kCircleForm;
  if (Node* bg = GetWidget("img9_bg")) {
    bg->setPosition({f.x, f.y});
    bg->setContentSize({f.w, f.h});
  }
  if (Node* close = GetWidget("btn_close_window")) close->setPosition(f.close);
}

void BrowseView::BindButtons() {
  std::weak_ptr<int> alive = alive_;
  // Binds a button when the layout has it and skips it otherwise. fn may hold a bare this, so the
  // wrapper tests alive before calling it.
  auto bind = [&](const char* name, std::function<void()> fn) {
    if (Node* b = GetWidget(name))
      XUI::AddClickEventListener(
          b,
          [alive, fn = std::move(fn)] {
            if (!alive.expired()) fn();
          },
          true);
  };
  bind("btn_sxsz", [this] { ChangeLayout(T::SS1); });
  bind("btn_return", [this] { ChangeLayout(T::Circle1); });
  auto deny = [] {
    if (SystemHint::Instance && Language::Instance) SystemHint::Instance->FloatingTopRightText(Language::Instance->Text("Browse", "DenyClick"));
  };
  bind("btn_unknown", deny);
  bind("btn_special_ring", deny);
  bind("btn_lhsq", [this] { OnClickLongHuang(); });
}

// ---- pages ----

void BrowseView::ChangeLayout(int page) {
  // PageAt indexes its array without a check, so a page outside 1 to 9 must stop here.
  if (page < T::Circle1 || page > T::LH) return;
  showEquipType = page;
  if (BrowseData::IsSpecialPage(page)) {
    is_ZhuanShen = false;
    // True only when coming from the circle group. isShowSiSheng still tells the old group at this
    // point while is_ZhuanShen already tells the new one, which FillTabs and the tab renders read.
    // Setting isShowSiSheng earlier would skip the switch.
    if (!isShowSiSheng) {
      SetFrameForm(true);
      if (Node* jump = GetWidget("layout_jump_2")) jump->setVisible(true);
      FillTabs();
      if (tab_list_) tab_list_->ChangeToIndex(1);
    }
    isShowSiSheng = true;
  } else {
    is_ZhuanShen = true;
    if (isShowSiSheng) {
      SetFrameForm(false);
      FillTabs();
      if (tab_list_) tab_list_->ChangeToIndex(1);
      if (Node* jump = GetWidget("layout_jump_2")) jump->setVisible(false);
    }
    isShowSiSheng = false;
  }
  // The selected tab is the page's place in its group.
  if (tab_list_) {
    // Page 3 is tab 3 of the circle group; page 9 is tab 5 of the special group (9 - 5 + 1). This
    // matters when a button or other caller names the page rather than a tab, and the comparison
    // leaves an already matching tab alone.
    const int tab = BrowseData::IsCirclePage(page) ? page - T::Circle1 + 1 : page - T::SS1 + 1;
    if (tab_list_->GetSelectIndex() != tab) tab_list_->ChangeToIndex(tab);
  }
  for (int p = T::Circle1; p <= T::LH; ++p)
    if (Node* c = PageAt(p).container.get()) c->setVisible(p == page);
  FillPage(page);
}

// Fills a page from a fresh copy of the model's list. Without a model the page keeps what it
// showed before.
void BrowseView::FillPage(int page) {
  if (!Model()) return;
  Page& p = PageAt(page);
  const std::map<int, ItemRecord> list = Model()->GetEquipList(page);
  if (p.grid) {
    // One entry per cell in keys order, with an empty value where nothing is worn. Leaving the
    // empty ones out would move later pieces into the wrong cells.
    std::vector<ViewValue> data;
    data.reserve(p.keys.size());
    for (int key : p.keys) {
      auto it = list.find(key);
      data.push_back(it == list.end() ? ViewValue() : ViewValue::Object(it->second));
    }
    p.grid->SetDataList(data);
    // The outline of an empty slot stands grey, so it never reads as a worn piece.
    for (int c = 0; c < p.grid->GetCellCount(); ++c)
      if (auto* cell = dynamic_cast<BaseCell*>(p.grid->GetCell(c)))
        if (ImageView* outline = cell->slot_picture()) outline->setGray(true);
  }
  for (size_t i = 0; i < p.renders.size(); ++i) {
    auto it = list.find(static_cast<int>(i));
    // An empty position still gets a record, with item id 0: the render needs the page number to
    // choose the default item it draws greyed.
    ViewValue record =
        ViewValue::Map({{"item_id", ViewValue(static_cast<int64_t>(it == list.end() ? 0 : it->second.item_id))},
                        {"itemType", ViewValue(static_cast<int64_t>(page))}});
    p.renders[i]->SetData(std::move(record));
  }
  if (page == T::LH) {
    // Position 14 has no cell, so its piece is kept here for the button. The copy is renewed only
    // when this page is filled, and an empty position clears it, so that an earlier player's piece
    // does not stay behind.
    auto it = list.find(kLongHuangButtonPos);
    if (it == list.end()) lh_item_.reset();
    else lh_item_ = it->second;
    if (Node* b = GetWidget("btn_lhsq")) b->setGray(!lh_item_);
  }
}

// ---- taps ----

void BrowseView::OnClickEquipCell(BaseRender* cell) {
  // Without the tip service or the model a tap does nothing.
  if (!cell || !cell->HasData() || !Model() || !ItemTipService::Instance) return;
  ViewValue item = cell->GetData();
  if (!item.AsObject<ItemRecord>()) {
    // A seal render: its item id, or nothing for an empty position.
    const int item_id = static_cast<int>(item["item_id"].AsInt());
    if (item_id <= 0) return;
    // The render's map carries only the item id, so the tip gets a record made of that id and a
    // count of 1, with the other fields at their defaults.
    ItemRecord r;
    r.item_id = item_id;
    r.num = 1;
    item = ViewValue::Object(r);
  }
  // The tip receives the whole map the tapped piece belongs to: worn slots for circle pages,
  // item-equipment positions for the others. The choice follows showEquipType, the page on show,
  // not the cell.
  const bool circle = BrowseData::IsCirclePage(showEquipType);
  const std::map<int, ItemRecord>& map = circle ? Model()->GetGridDataMap() : Model()->GetItemEquipMap();
  ItemTipService::Instance->OpenItem(item, EquipTip::FROM_OTHER_ROLE, ViewValue::Map({{"equipList", ViewValue::Object(map)}}));
}

void BrowseView::OnClickLongHuang() {
  // lh_item_ is empty until the dragon emperor's page has been filled with a piece at position 14.
  if (!lh_item_ || !Model() || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(ViewValue::Object(*lh_item_), EquipTip::FROM_OTHER_ROLE,
                                     ViewValue::Map({{"equipList", ViewValue::Object(Model()->GetItemEquipMap())}}));
}

// ---- what tests look at ----

BaseGrid* BrowseView::GetGrid(int page) const {
  return page >= T::Circle1 && page <= T::LH ? PageAt(page).grid.get() : nullptr;
}

SpecialEquipRender* BrowseView::GetSpecialRender(int page, int n) const {
  if (page < T::Circle1 || page > T::LH) return nullptr;
  const Page& p = PageAt(page);
  // n counts from 1; a grid page has no renders, so every n gives null there.
  return n >= 1 && n <= static_cast<int>(p.renders.size()) ? p.renders[static_cast<size_t>(n - 1)].get() : nullptr;
}

const std::vector<int>& BrowseView::GetGridKeys(int page) const {
  // Static, so the reference returned for an unknown page stays valid after the call.
  static const std::vector<int> none;
  return page >= T::Circle1 && page <= T::LH ? PageAt(page).keys : none;
}

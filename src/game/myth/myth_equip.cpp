// The myth window's season equipment tab: the 15 season positions of the selected season around
// the player's figure, the season score (the worn items' score plus the awakening score) beside
// the season's image, and the suit's current and next grade with the positions that reach each.
// A click on an empty position opens the season's acquisition routes; wearing and taking off
// happen through the official-post equipment, and the controller's flush redraws the tab.
#include <algorithm>
#include <string>
#include <vector>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/myth/myth_ctrl.h"
#include "game/myth/myth_view.h"
#include "game/other/other_ctrl.h"
#include "game/scene/main_role_look.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/scene.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kEquipRoot = "layout_myth_equip";
constexpr float kRoleDisplayLift = 80;
constexpr float kGradeDigitSpace = -2;
constexpr float kEquipTabSpace = 2;
// Above the score (5) and the suit list (1), which are added to the same root.
constexpr int kCellZ = 10;
constexpr float kAttrNameSize = 18;
constexpr float kAttrValueSize = 16;

// Null while the controller or its model is missing, so callers test it on each use and do not
// keep the pointer.
MythData* EquipModel() { return MythCtrl::Instance ? MythCtrl::Instance->data.get() : nullptr; }
// The table colours carry no alpha; labels get them fully opaque here, while the rich texts take
// the three-part form below.
Color4B Rgba(const C3b& c) { return {c.r, c.g, c.b, 255}; }
Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

// A missing placeholder gives an empty rectangle at 0, 0, so the build goes on with a widget of no
// size instead of stopping.
Rect EquipPh(const XuiPhList& phs, const std::string& name) {
  auto it = phs.find(name);
  return it == phs.end() ? Rect(0, 0, 0, 0) : it->second;
}

// The background of position i in a season: seasons 2 and 3 draw their own pictures at
// positions 11, 12 and 14; every other position, and a season without a row, season 1's.
std::string PositionBg(int season, int i) {
  // Seasons 2 and 3 share one set of pictures: position 12 gives "mz_pos2_12" in both and
  // "mz_pos_12" in season 1.
  const bool own = (season == 2 || season == 3) && (i == 11 || i == 12 || i == 14);
  return ResPath::GetMyth((own ? "mz_pos2_" : "mz_pos_") + std::to_string(i));
}

// An attribute row's text set against the right edge of its box (one line).
void RightAlign(RichText* rich) {
  // The text is laid out now because the children's positions are read right after.
  rich->formatText();
  float right = 0;
  // Finds the furthest right edge with the scaled width, taking each child's x as its left side.
  // In a box 200 wide with text ending at 150, all children move right by 50.
  for (const auto& c : rich->getChildren()) right = std::max(right, c->getPositionX() + c->getContentSize().width * c->getScaleX());
  const float shift = rich->getContentSize().width - right;
  // Text that fills the box or runs past it stays where it is and is not pulled to the left.
  if (shift <= 0) return;
  for (const auto& c : rich->getChildren()) c->setPositionX(c->getPositionX() + shift);
}

// Adapts a model path function to the shape the figure's parts expect, fixing its last two
// arguments. The function pointer is captured by value, so the result can outlive this call.
ModelAnimate::PathFunc RoleSheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

}  // namespace

// ---------------------------------------------------------------------------------- renders

MythEquipAttrCell::MythEquipAttrCell() = default;
MythEquipAttrCell::~MythEquipAttrCell() = default;

// Fills one suit block. The attribute list is made on the first flush that has a view and is
// reused afterwards, so later flushes only replace its rows.
void MythEquipAttrCell::OnFlush() {
  const MythSuitBlock* block = data_.AsObject<MythSuitBlock>();
  if (!block) return;
  if (auto* t = dynamic_cast<Label*>(node_t_list["text_1"].get())) t->setString(block->name);
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Myth", "EquipSuitPosName") : std::vector<std::string>{};
  // The language list decides how many part labels are filled; a label missing from the layout is
  // skipped without shifting the others.
  for (size_t i = 1; i <= names.size(); ++i) {
    auto* t = dynamic_cast<Label*>(node_t_list["text_part" + std::to_string(i)].get());
    if (!t) continue;
    // Names count from 1 and posList from 0. A name beyond the suit's size is drawn as not reached
    // instead of reading past the end.
    const bool reached = i <= block->posList.size() && block->posList[i - 1];
    t->setString(names[i - 1]);
    t->setTextColor(Rgba(reached ? COLOR3B.COLOR_36FF00 : COLOR3B.COLOR_FFF7D8));
  }
  if (!attr_list_) {
    Layout* v = GetView();
    const Rect r = EquipPh(ph_list, "ph_attr_list");
    if (v) {
      const LayoutRecord row = MythView::RowLayout(MythView::kSuitAttrRow, ph_list, "ph_attr_item");
      attr_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<MythEquipAttrShowCell>(); }, &row);
      attr_list_->SetItemsInterval(0);
      attr_list_->SetJumpDirection(ListView::Top);
      attr_list_->AddTo(v, 1);
    }
  }
  if (attr_list_) {
    std::vector<ViewValue> rows;
    for (const AttrShowRow& a : block->attr_list) rows.push_back(ViewValue::Object(a));
    // Set even when the block has no attributes, so rows of an earlier block do not stay on
    // screen.
    attr_list_->SetDataList(std::move(rows));
  }
}

void MythEquipAttrShowCell::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  const Color3B colour = Rgb(COLOR3B.COLOR_FFBE5C);
  if (auto* t = dynamic_cast<RichText*>(node_t_list["rich_1"].get())) {
    RichTextUtil::ParseRichText(t, row->type_str, kAttrNameSize, colour);
    // Has to follow the parse, since it shifts the children the parse has just produced.
    RightAlign(t);
  }
  if (auto* t = dynamic_cast<RichText*>(node_t_list["rich_2"].get())) {
    RichTextUtil::ParseRichText(t, row->value_str, kAttrValueSize, colour);
    RightAlign(t);
  }
}

// ---------------------------------------------------------------------------------- build

Node* MythView::EquipWidget(const std::string& name) const { return GetWidget(std::string(kEquipRoot) + "." + name); }

// Positions count from 1 as in the model; 0 or a number past the last cell gives null.
BaseCell* MythView::GetEquipCell(int i) const {
  return i >= 1 && static_cast<size_t>(i) <= myth_equip_list.size() ? myth_equip_list[static_cast<size_t>(i) - 1].get() : nullptr;
}

// Builds the tab's widgets and then draws the first family. The steps test their own member, so a
// repeated call makes only what is missing. The cells have to exist before the last step, because
// SelectEquipTabCallBack returns at once without them.
void MythView::InitMythEquipView() {
  Node* root = GetWidget(kEquipRoot);
  if (!root) return;
  // 1. The 15 positions over the tab's other children.
  if (myth_equip_list.empty()) {
    // Comes before the cells are made, because the refresh later hands them MythEquipSlot records
    // as data.
    BaseCell::RegisterItemType<MythEquipSlot>();
    for (int i = 1; i <= MythData::GetEquipNum(); ++i) {
      auto cell = std::make_unique<BaseCell>();
      // The layout numbers its placeholders from 0 and the cells count from 1: cell 1 sits on
      // "ph_myth_equip_cell_0" and cell 15 on "ph_myth_equip_cell_14".
      const Rect r = EquipPh(ph_list, "ph_myth_equip_cell_" + std::to_string(i - 1));
      // SelectCellCallBack reads this index back to find the position's row.
      cell->SetIndex(i);
      cell->SetPosition(r.origin.x, r.origin.y);
      cell->SetTipsFrom(EquipTip::FROM_MYTH);
      cell->AddTo(root, kCellZ);
      // Season 1's picture is a starting value; the refresh sets the one for the selected season.
      cell->SetSkinStyle({.bg = ResPath::GetMyth("mz_pos_" + std::to_string(i))});
      // Taken before the unique_ptr moves into the list. The cell itself does not move in memory,
      // so the pointer in the callback stays good while the list holds the cell.
      BaseCell* raw = cell.get();
      cell->SetClickCallBack([this, raw](BaseRender*) { SelectCellCallBack(raw); });
      myth_equip_list.push_back(std::move(cell));
    }
  }
  // 2. The player's figure, 80 px above its placeholder.
  if (!role_display) {
    const Rect r = EquipPh(ph_list, "ph_role_display");
    role_display = std::make_unique<RoleDisplay>(root, RoleDisplay::Parts{.mount = false, .weapon = true, .wing = true},
                                                 RoleSheet(&ResPath::GetRoleAnimPath), RoleSheet(&ResPath::GetWuqiAnimPath),
                                                 RoleSheet(&ResPath::GetChibangAnimPath));
    role_display->SetPosition(r.origin.x, r.origin.y + kRoleDisplayLift);
    role_display->SetScale(1);
    role_display->SetIsShowTopSkin(true);
    // Without a main role there is no look to copy, so the figure is placed but not dressed here.
    if (Scene::Instance && Scene::Instance->GetMainRole()) role_display->Reset(MainRoleLook());
  }
  // 3. The season selection.
  if (!equip_buttons_bound_) {
    // Keeps a repeated call from adding a second click listener to the same button; the release
    // clears the flag so that a newly loaded layout is bound again.
    equip_buttons_bound_ = true;
    XUI::AddClickEventListener(EquipWidget("btn_all_equip"), [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MythSelectView);
    }, true);
  }
  // 4. The season score.
  if (!myth_equip_grade) {
    myth_equip_grade = std::make_unique<NumberBar>();
    myth_equip_grade->SetRootPath(ResPath::GetFUINumberRoot() + "sjnum_");
    myth_equip_grade->SetSpace(kGradeDigitSpace);
    myth_equip_grade->SetGravity(0);
    const Rect r = EquipPh(ph_list, "ph_myth_equip_grade");
    // The bar's node goes to the root, while the bar object stays in the member so that the
    // refresh can change the number.
    if (Node* v = root->addChild(myth_equip_grade->TakeView(), 5)) v->setPosition(r.origin.x, r.origin.y);
  }
  // 5. The one-tab strip whose picture names the season.
  if (!equipTabbar) {
    const Rect r = EquipPh(ph_list, "ph_equip_tab");
    const std::string tab = ResPath::GetMyth("myth_equip_tab1");
    equipTabbar = std::make_unique<Tabbar>();
    // The callback may run before the suit list exists: SelectEquipTabCallBack tests the score,
    // list and strip for null and draws what is there.
    equipTabbar->CreateWithPathList(root, r.origin.x, r.origin.y, [this](int family) { SelectEquipTabCallBack(family); },
                                    {ResPath::GetTabbarBtn("btn_001")}, false, {{tab, tab}});
    equipTabbar->SetSpaceInterval(kEquipTabSpace);
    equipTabbar->ChangeToIndex(1);
  }
  // 6. The suit blocks.
  if (!suitListView) {
    const LayoutRecord row = RowLayout(kSuitBlockRow, ph_list, "ph_suit_item");
    const Rect r = EquipPh(ph_list, "ph_suit_list");
    suitListView = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<MythEquipAttrCell>(); }, &row);
    suitListView->SetItemsInterval(0);
    suitListView->SetJumpDirection(ListView::Top);
    suitListView->AddTo(root, 1);
  }
  // 7. The first family.
  SelectEquipTabCallBack(1);
}

// Redraws with the family chosen last, so a data change does not switch the tab.
void MythView::FlushMythEquipView() { SelectEquipTabCallBack(EquipSelectIndex); }

// The one place that draws the tab's data: the season is read once and used for the cells,
// picture, score and strip, so they agree with each other. It also keeps the family and the rows
// for later flushes and clicks.
void MythView::SelectEquipTabCallBack(int family) {
  MythData* m = EquipModel();
  if (!m || myth_equip_list.empty()) return;
  EquipSelectIndex = family;
  const int s = m->GetCurSelectSeason();
  const MythEquipList worn = m->GetSeasonEquipDataByIndex(family);
  // Kept so that a click is judged by the rows that were drawn and not by a newer worn list.
  equip_rows_ = worn.list;
  for (int i = 1; i <= static_cast<int>(myth_equip_list.size()); ++i) {
    BaseCell* cell = myth_equip_list[static_cast<size_t>(i) - 1].get();
    // The rows are empty when the season's positions are not in the position table; rec is then
    // null and the cells are cleared.
    const MythEquipSlot* rec = i <= static_cast<int>(equip_rows_.size()) ? &equip_rows_[static_cast<size_t>(i) - 1] : nullptr;
    // An unknown item draws as an empty position.
    if (rec && rec->item_id != 0 && ItemData::Config(rec->item_id)) {
      cell->SetData(*rec);
    } else {
      cell->ClearData();
    }
    // Starts from the cell's present style so that only the background changes and its other
    // settings survive.
    CellSkinStyle skin = cell->GetSkinStyle();
    skin.bg = PositionBg(s, i);
    cell->SetSkinStyle(skin);
  }
  if (auto* pf = dynamic_cast<ImageView*>(EquipWidget("img_pf"))) pf->loadTexture(ResPath::GetMyth("img_pf" + std::to_string(s)));
  // Both parts use the selected season. GetFIreEquipScore without an argument would give the
  // active season's score instead. Worn items worth 1200 and an awakening score of 300 show 1500.
  if (myth_equip_grade) myth_equip_grade->SetNumber(worn.score + m->GetJueXingPingFen(s));
  if (suitListView) {
    std::vector<ViewValue> blocks;
    for (MythSuitBlock& b : m->GetSeasonEquipSuitDataByIndex(family)) blocks.push_back(ViewValue::Object(std::move(b)));
    suitListView->SetDataList(std::move(blocks));
  }
  if (equipTabbar) {
    const std::string tab = ResPath::GetMyth("myth_equip_tab" + std::to_string(s));
    // Both states of the tab get the same picture, so it looks alike whether selected or not.
    equipTabbar->SetToggleImages(1, tab, tab);
  }
}

// Handles a click by the cell's index and the rows kept by the last refresh. A position without a
// row counts as empty and leads to the acquisition routes.
void MythView::SelectCellCallBack(BaseCell* cell) {
  MythData* m = EquipModel();
  if (!cell || !m) return;
  const int i = cell->GetIndex();
  const MythEquipSlot* rec = i >= 1 && i <= static_cast<int>(equip_rows_.size()) ? &equip_rows_[static_cast<size_t>(i) - 1] : nullptr;
  if (rec && rec->item_id != 0) return;  // a worn item: the cell's own tip
  const int season = m->GetCurSelectSeason();
  // Looked up with find so that a season without a route is noticed and logged, and no view opens.
  auto route = Config.EquipMythCommonRoadCfg.find(season);
  if (route == Config.EquipMythCommonRoadCfg.end()) {
    ErrorLog("[MythView] no acquisition route for season " + std::to_string(season));
    return;
  }
  // The position index goes along with the season's route.
  if (OtherCtrl::Instance) OtherCtrl::Instance->OpenCommonRoadView(route->second, i);
}

// ---------------------------------------------------------------------------------- release

void MythView::ReleaseMythEquipView() {
  // Emptying these members is what makes the next InitMythEquipView build them again, since it
  // tests them one by one.
  myth_equip_list.clear();
  role_display.reset();
  equipTabbar.reset();
  suitListView.reset();
  myth_equip_grade.reset();
  equip_rows_.clear();
  // The next opening starts on the first family again, matching the tab the build selects.
  EquipSelectIndex = 1;
  equip_buttons_bound_ = false;
}

/*
 * Draws the star window with its two attribute popups, and the separate get-way popup that jumps
 * to other windows. Loading builds the lists and number bars from layout placeholders, wires the
 * clicks, then fills the star groups and the battle value from the controller's model. A click on
 * a star travels from its group renderer through a callback to ShowAttrView, which fills the popup
 * before showing it. The model is looked up again for each action, and a missing model, widget or
 * placeholder makes the step that needs it do nothing.
 */
#include "game/equip_star/equip_star_view.h"

#include <string>
#include <vector>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equip_star/equip_star_ctrl.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLayouts = "equip_star_ui_cfg";
constexpr int kMainRow = 1, kStarTipsRow = 2, kTotalTipsRow = 3, kGetWayRow = 4, kGroupRow = 5, kAttrRow = 6;
constexpr float kTextSize = 18;
// Tied to the table's cell size, so a group from GetStarListData never has more rows than the
// renderer has positions.
constexpr int kStarsPerGroup = kStarRowsPerCell;

// Null until the controller exists and once it is gone, so callers test the result on each use
// instead of keeping the pointer.
EquipStarData* Model() { return EquipStarCtrl::Instance ? EquipStarCtrl::Instance->data.get() : nullptr; }

// Falls back to the bare number while the language tables are not available.
std::string StarText(const char* key, int64_t n) {
  return Language::Instance ? Language::Instance->Format("EquipStar", key, n) : std::to_string(n);
}

// Returns a copy, so callers can change kind or size without touching the shared layout table. A
// missing table or record gives a default record, still marked as a layout.
LayoutRecord Row(int record) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayouts);
  if (const LayoutRecord* r = table ? table->Get(record) : nullptr) row = *r;
  row.kind = "layout";
  return row;
}

// A null node or one that is not an image is skipped, because dynamic_cast gives null for both.
void SetImage(Node* node, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
}

// One group of up to eight stars. Positions after the table's last row are hidden; the last row
// shows its star without the line after it.
class EquipStarRender : public BaseRender {
 public:
  using Click = std::function<void(const EquipStarData::StarListEntry&)>;
  // The renderer knows nothing of the window; it reports the clicked entry through this callback.
  explicit EquipStarRender(Click click) : click_(std::move(click)) {}

 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    // Node names count from 1, and n is captured by value so that each listener keeps its own
    // position.
    for (int n = 1; n <= kStarsPerGroup; ++n)
      XUI::AddClickEventListener(node_t_list["img_star_" + std::to_string(n)].get(), [this, n] { OnClickStar(n); });
  }
  // Walks all eight positions, even for a short group, because a renderer may be flushed again
  // with other data and must show or hide each node anew. With three rows, the third being the
  // table's last, positions 1 to 3 show their stars, the line after 3 is hidden, and 4 to 8 are
  // hidden completely.
  void OnFlush() override {
    const auto* group = data_.AsObject<EquipStarData::StarGroup>();
    bool show = true;
    for (int n = 1; n <= kStarsPerGroup; ++n) {
      const std::string k = std::to_string(n);
      Node* bg = node_t_list["img_bg_" + k].get();
      Node* star = node_t_list["img_star_" + k].get();
      Node* label = node_t_list["text_star_num_" + k].get();
      Node* line = node_t_list["img_ling_" + k].get();
      for (Node* node : {bg, star, label, line})
        if (node) node->setVisible(show);
      // Checked after the visibility step, so positions past the end of the group are still hidden
      // before being skipped.
      if (!group || static_cast<size_t>(n) > group->size()) continue;
      const EquipStarData::StarListEntry& e = (*group)[static_cast<size_t>(n - 1)];
      // Cleared after this position's own nodes were set visible: the last star stays, while its
      // line and all later positions go.
      if (e.isLastIndex) show = false;
      if (line) line->setVisible(show);
      SetImage(bg, ResPath::GetEquipStar(e.curActiveState ? "bg_03" : "bg_03_grey"));
      SetImage(star, ResPath::GetCommon(e.curActiveState ? "icon_03" : "icon_03_grey"));
      if (auto* text = dynamic_cast<Label*>(label)) text->setString(StarText("Star", e.row.star));
      // Each position has its own line picture, in a lit and an unlit set: position 3 uses picture
      // 3 when the next star is reached and 3 + 8 = 11 when it is not.
      if (!e.isLastIndex) SetImage(line, ResPath::GetEquipStar(e.nextActiveState ? n : n + kStarsPerGroup));
    }
  }
  // Overridden as empty so that selecting a group draws no highlight over its stars.
  void CreateSelectEffect() override {}

 private:
  void OnClickStar(int n) {
    const auto* group = data_.AsObject<EquipStarData::StarGroup>();
    // The group may be shorter than eight, so the position is checked before indexing.
    if (group && static_cast<size_t>(n) <= group->size() && click_) click_((*group)[static_cast<size_t>(n - 1)]);
  }
  Click click_;
};

// One attribute display row.
class EquipStarAttrRender : public BaseRender {
 protected:
  void OnFlush() override {
    // Yields null unless the item holds an AttrShowRow, the type AttrRows stores.
    const auto* row = data_.AsObject<AttrShowRow>();
    if (!row) return;
    if (auto* name = dynamic_cast<Label*>(node_t_list["text_attr_name"].get())) name->setString(row->type_str);
    if (auto* value = dynamic_cast<Label*>(node_t_list["text_attr_value"].get())) value->setString(row->value_str);
  }
  void CreateSelectEffect() override {}
};

// Formats attributes into the objects EquipStarAttrRender reads; the rows are moved out of the
// temporary result, which lives until the loop ends.
std::vector<ViewValue> AttrRows(const AttrList& attrs) {
  std::vector<ViewValue> rows;
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(attrs)))
    rows.push_back(ViewValue::Object(std::move(r)));
  return rows;
}

// The caller must keep the returned bar, since later SetNumber calls go through it although its
// node sits under the parent.
std::unique_ptr<NumberBar> MakeNumber(Node* parent, const Rect& at, const std::string& digits, int gravity) {
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(ResPath::GetUINumber(digits));
  bar->SetGravity(gravity);
  if (Node* view = bar->GetView()) {
    // Gravity 1 anchors at the middle of the placeholder, other values at its left edge: with x
    // 100 and width 60 that is 130 or 100. Both use the vertical middle.
    view->setPosition({gravity == 1 ? at.origin.x + at.size.width / 2 : at.origin.x, at.origin.y + at.size.height / 2});
    if (parent) parent->addChild(bar->TakeView(), 5);
  }
  return bar;
}

void ShowRich(Node* node, const std::string& text, bool centre) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kTextSize);
  if (centre) XUI::RichTextSetCenter(rich);
}

}  // namespace

// ---------------------------------------------------------------------------------- star window

EquipStarView::EquipStarView() : XuiBaseView(ViewName::EquipStarView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = 0;
  texture_path_list = {"res/xui/equip_star.png"};
  config_tab = {{kLayouts, kMainRow, {0}}, {kLayouts, kStarTipsRow, {0}, false}, {kLayouts, kTotalTipsRow, {0}, false}};
}

// DeleteMe has to run here, while the object is still an EquipStarView: virtual calls made from
// the base destructor would no longer reach this class's ReleaseCallBack.
EquipStarView::~EquipStarView() { DeleteMe(); }

// The null checks on the members build each list and number bar once, until ReleaseCallBack clears
// them.
void EquipStarView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  if (Node* panel = GetWidget("layout_equip_star"); panel && !star_list_) {
    auto ph = ph_list.find("ph_star_list");
    if (ph != ph_list.end()) {
      LayoutRecord group = Row(kGroupRow);
      const Rect r = ph->second;
      star_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                    [this] {
                                      // The inner lambda keeps the window's pointer, so the list
                                      // must not outlive the window; it is owned here and reset on
                                      // release.
                                      return std::make_unique<EquipStarRender>(
                                          [this](const EquipStarData::StarListEntry& e) { ShowAttrView(e); });
                                    },
                                    &group);
      // The negative interval makes neighbouring groups overlap by kGroupOverlap.
      star_list_->SetItemsInterval(-kGroupOverlap);
      star_list_->AddTo(panel, 1);
    }
  }
  // Shared builder for both attribute lists. It returns null when the panel or placeholder is
  // absent, so the member stays empty and a later load tries again.
  auto attr_list = [this](const char* panel_name, const char* ph_name, const char* row_ph) {
    std::unique_ptr<ListView> list;
    Node* panel = GetWidget(panel_name);
    auto ph = ph_list.find(ph_name);
    if (!panel || ph == ph_list.end()) return list;
    LayoutRecord row = Row(kAttrRow);
    // The item placeholder, when present, overrides the row record's size, so the two popups can
    // use rows of different sizes from one record.
    if (auto size = ph_list.find(row_ph); size != ph_list.end()) {
      row.w = size->second.size.width;
      row.h = size->second.size.height;
    }
    const Rect r = ph->second;
    list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                            [] { return std::make_unique<EquipStarAttrRender>(); }, &row);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(panel, 1);
    return list;
  };
  if (!attr_list_) attr_list_ = attr_list("layout_attr_tips", "ph_attr_list", "ph_attr_item");
  if (!total_attr_list_) total_attr_list_ = attr_list("layout_total_attr_tips", "ph_total_attr_list", "ph_total_attr_item");
  auto number = [this](const char* parent, const char* ph_name, const char* digits, int gravity) {
    auto ph = ph_list.find(ph_name);
    // Without a placeholder the number is put at the parent's origin.
    return MakeNumber(GetWidget(parent), ph == ph_list.end() ? Rect{} : ph->second, digits, gravity);
  };
  if (!star_num_) star_num_ = number("layout_star_num", "ph_star_num", "equip_star_1_", 1);
  if (!total_star_num_) total_star_num_ = number("layout_total_star_num", "ph_total_star_num", "equip_star_1_", 1);
  if (!battle_num_) battle_num_ = number("layout_battle", "ph_battle_num", "equip_star_", 0);

  XUI::AddClickEventListener(GetWidget("btn_detail"), [this] { ShowTotalAttrView(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_tips"), [this] { OpenTips(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_get_way"), [] { EquipStarCtrl::OpenGetWay(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_close_star"), [this] { Close(); }, true);
  // A click on either popup's panel closes it, as its close button does.
  XUI::AddClickEventListener(GetWidget("layout_attr_tips"), [this] { CloseStarAttrView(); });
  XUI::AddClickEventListener(GetWidget("btn_close_tips"), [this] { CloseStarAttrView(); });
  XUI::AddClickEventListener(GetWidget("layout_total_attr_tips"), [this] { CloseStarTotalAttrView(); });
  XUI::AddClickEventListener(GetWidget("btn_close_total_tips"), [this] { CloseStarTotalAttrView(); });
  // Comes after the building steps, because both updates skip lists and numbers that do not exist
  // yet.
  UpdateStarList();
  UpdateStarAttr();
}

void EquipStarView::UpdateStarList() {
  EquipStarData* m = Model();
  if (!star_list_ || !m) return;
  std::vector<ViewValue> groups;
  // Each group is moved into its own list item as a StarGroup, the exact type EquipStarRender asks
  // for; storing another type would leave the stars unfilled.
  for (EquipStarData::StarGroup& g : m->GetStarListData()) groups.push_back(ViewValue::Object(std::move(g)));
  star_list_->SetDataList(std::move(groups));
}

void EquipStarView::UpdateStarAttr() {
  EquipStarData* m = Model();
  if (!m) return;
  if (battle_num_) battle_num_->SetNumber(m->GetTotalBattle());
  ShowRich(GetWidget("rich_total_attr"), StarText("TotalAttr", m->GetEquipStarByType()), false);
}

// Fills every part first and shows the panel last.
void EquipStarView::ShowAttrView(const EquipStarData::StarListEntry& entry) {
  EquipStarData* m = Model();
  if (!m) return;
  const int64_t total = m->GetEquipStarByType();
  if (star_num_) star_num_->SetNumber(entry.row.star);
  if (attr_list_) attr_list_->SetDataList(AttrRows(entry.row.attr));
  // Compares with the total of this moment, while the entry's own flag dates from when the list
  // was filled. With a total of 45, a row needing 50 hides the mark and one needing 45 shows it.
  if (Node* mark = GetWidget("img_active_ico")) mark->setVisible(entry.row.star <= total);
  ShowRich(GetWidget("rich_active_cond"), StarText("ActiveCond", entry.row.star), true);
  if (Node* panel = GetWidget("layout_attr_tips")) panel->setVisible(true);
}

void EquipStarView::ShowTotalAttrView() {
  EquipStarData* m = Model();
  if (!m) return;
  const int64_t total = m->GetEquipStarByType();
  if (total_star_num_) total_star_num_->SetNumber(total);
  if (total_attr_list_) total_attr_list_->SetDataList(AttrRows(m->GetTotalAttr()));
  ShowRich(GetWidget("rich_attr_num_1"), StarText("TotalAttr2", total), false);
  ShowRich(GetWidget("rich_attr_num_2"), "", false);
  if (Node* panel = GetWidget("layout_total_attr_tips")) panel->setVisible(true);
}

void EquipStarView::CloseStarAttrView() {
  if (Node* panel = GetWidget("layout_attr_tips")) panel->setVisible(false);
}

void EquipStarView::CloseStarTotalAttrView() {
  if (Node* panel = GetWidget("layout_total_attr_tips")) panel->setVisible(false);
}

void EquipStarView::OpenTips() {
  // Both singletons are dereferenced below, so the click does nothing unless both exist.
  if (!DescTipService::Instance || !Language::Instance) return;
  DescTipService::Instance->SetContent(Language::Instance->Text("EquipStar", "TipsDesc"),
                                       Language::Instance->Text("EquipStar", "TipsTitle"));
}

// Clearing the pointers also lets the next LoadCallBack build everything again, as it creates only
// what is null.
void EquipStarView::ReleaseCallBack() {
  star_list_.reset();
  attr_list_.reset();
  total_attr_list_.reset();
  star_num_.reset();
  total_star_num_.reset();
  battle_num_.reset();
}

// ---------------------------------------------------------------------------------- get way

EquipStarGetWayView::EquipStarGetWayView() : XuiBaseView("") {
  SetModal(true);
  texture_path_list = {"res/xui/equip_star.png"};
  config_tab = {{kLayouts, kGetWayRow, {0}}};
}

// Same need as in EquipStarView: clean up before the derived part is gone.
EquipStarGetWayView::~EquipStarGetWayView() { DeleteMe(); }

void EquipStarGetWayView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  for (int n = 1; n <= kRows; ++n)
    XUI::AddClickEventListener(GetWidget("img_way_" + std::to_string(n)), [this, n] { JumpToOther(n); });
  XUI::AddClickEventListener(GetWidget("btn_close_way"), [this] { Close(); }, true);
}

// Image n maps to row n - 1, so image 3 uses rows[2]. kRows must not exceed the size of the GetWay
// array, which is indexed without a further check.
void EquipStarGetWayView::JumpToOther(int n) {
  const auto& rows = EquipStarData::GetWay();
  if (n >= 1 && n <= kRows && ViewManager::Instance) {
    const EquipStarData::GetWayRow& row = rows[static_cast<size_t>(n - 1)];
    ViewManager& vm = *ViewManager::Instance;
    // Looked up first, so a row naming an unregistered window is logged instead of being opened or
    // dereferenced.
    if (!vm.GetView(row.viewName)) {
      ErrorLog("[EquipStarGetWayView] no window ", row.viewName, " for get-way row ", n);
    } else if (vm.IsOpen(row.viewName)) {
      // An open window gets the parameter before the flush, so that the flush can already use it;
      // a closed one receives it with Open.
      vm.GetView(row.viewName)->SetViewParam(row.param);
      vm.FlushView(row.viewName, row.tab);
    } else {
      vm.Open(row.viewName, row.tab, row.param);
    }
  }
  // Reached on every path, so the popup closes even when no jump took place.
  Close();
}

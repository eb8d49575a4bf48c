/*
 * Fills four modal popups around advancing a worn piece from view_param, which the opener sets,
 * and from the shared EquipSysData model. Windows are described in the constructors, most widgets
 * are bound or built at load, and contents are refreshed on each showing. The picker feeds back
 * into the model: its ticks are collected into advanceAddRateItems and the advance tab is flushed.
 * The confirmation turns the model's rates into one figure and sends the request through the
 * controller. Missing widgets, parameters or model are tolerated by skipping the step or using a
 * default.
 */
#include "game/equip/advance_popups.h"

#include <algorithm>
#include <bit>
#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kAtlas = "res/xui/newStrength.png";
// Record numbers within equip_sys_ui_cfg. The preview and success numbers are used twice, for the
// window and for its row placeholder, so a row is looked up in the same record as its window.
constexpr int kPreviewLayout = 3, kSelectLayout = 4, kTipsLayout = 5, kSuccessLayout = 6;
constexpr float kFontSize = 16;
// Added to the sort key of a soul attribute already got. Keys start at 1, so got rows stay ahead
// of the others as long as the list has no more than 1000 rows.
constexpr int kGainedKey = 1000;
// The soul attributes whose bits the success popup counts: 1 to 6.
constexpr uint32_t kSoulBits = 0x3F;
const Size kTickSize(30, 30);

// Borrowed pointer to data the controller owns. It is null while there is no controller or no
// model, so callers test it and do not keep it.
EquipSysData* Model() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// Formats an entry of the EquipSys text group. Without a Language instance the result is an empty
// string, so widgets go blank instead of a null being dereferenced.
template <class... A>
std::string Text(const char* key, const A&... args) {
  return Language::Instance ? Language::Instance->Format("EquipSys", key, args...) : "";
}

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }
Color4B ToColor4(C3b c) { return Color4B{c.r, c.g, c.b, 255}; }

// The cast gives null both for a null node and for a node of another type, so callers may pass a
// widget lookup unchecked.
void SetRich(Node* node, const std::string& text, bool centre = false) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, kFontSize, ToColor(COLOR3B.COLOR_FFE4AD));
  if (centre) XUI::RichTextSetCenter(rich);
}

// Without a colour the label keeps the one it has. Rows whose colour depends on their state must
// therefore pass one in both states, or a refilled row would show the previous colour.
void SetLabel(Node* node, const std::string& text, std::optional<C3b> color = std::nullopt) {
  auto* label = dynamic_cast<Label*>(node);
  if (!label) return;
  label->setString(text);
  if (color) label->setTextColor(ToColor4(*color));
}

// Depth-first search that tests the record itself before its children, so the first match in
// layout order wins. The result points into r and lives no longer than it.
const LayoutRecord* FindPh(const LayoutRecord& r, const std::string& name) {
  if (r.name == name) return &r;
  for (const LayoutRecord& c : r.children)
    if (const LayoutRecord* f = FindPh(c, name)) return f;
  return nullptr;
}

// Called from the constructors, because config_tab has to be in place before loading: the load
// code takes its parent node from the first entry.
void MakeModalPopup(XuiBaseView& v, int layout, std::vector<std::string> atlases) {
  v.SetModal(true);
  v.texture_path_list = std::move(atlases);
  v.config_tab = {{"equip_sys_ui_cfg", layout, {0}}};
}

// ---------------------------------------------------------------------------------- cells

// The picker's cell: the grid background and, while ticked, the tick on its frame. It opens no
// item tip; a cell without a record cannot be ticked (the popup decides).
class AdvanceGridCell : public BaseCell {
 public:
  AdvanceGridCell() {
    SetIsShowTips(false);
    // The square cell matches the grid's row height; the tick frame below is measured from this
    // size.
    SetContentSize(Size(AdvanceEquipSelectView::kRowHeight, AdvanceEquipSelectView::kRowHeight));
  }

 protected:
  void CreateChild() override {
    BaseCell::CreateChild();
    SetCellBg(ResPath::GetFCommon("item_bg2"));
  }
  void CreateSelectEffect() override {
    Node* v = GetView();
    if (!v) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    const Size s = GetContentSize();
    // With a 70 by 70 cell the frame is 60 by 60 and centred at (35, 35), leaving a margin of 5 on
    // each side.
    auto frame = XUI::CreateImageViewScale9(s.width / 2, s.height / 2, s.width - 10, s.height - 10, ResPath::GetCommon("input_bg"));
    frame->setAnchorPoint(Vec2(0.5f, 0.5f));
    const std::string tick_image = ResPath::GetCommon("toggle_1_select");
    DeclareStandInSize(tick_image, kTickSize);
    // The tick is a child of the frame, so its position counts from the frame's corner, not the
    // cell's: (70 - 10) / 2 = 30 is the middle of the 60 wide frame.
    auto tick = XUI::CreateImageView((s.width - 10) / 2, (s.height - 10) / 2, tick_image);
    tick->setAnchorPoint(Vec2(0.5f, 0.5f));
    frame->addChild(std::move(tick));
    // OnSelectChange finds the mark by this name, so the two strings must stay the same.
    frame->setName("select_effect");
    v->addChild(std::move(frame), 100);
  }
  // Shows or hides the existing mark and does nothing if it has not been created yet.
  void OnSelectChange(bool is_select) override {
    if (Layout* v = GetView())
      if (Node* mark = v->getChildByName("select_effect")) mark->setVisible(is_select);
  }
};

// A soul attribute row of the preview.
class PreviewRow : public BaseRender {
 protected:
  void OnFlush() override {
    const AdvanceSoulShow* s = data_.AsObject<AdvanceSoulShow>();
    if (!s) return;
    const bool got = s->flag == 1;
    if (Node* img = node_t_list["img_1"].get()) img->setVisible(got);
    // Both states set text and colour, so a row refilled with other data keeps nothing of the old
    // state.
    SetLabel(node_t_list["text_state"].get(), Text(got ? "Get" : "Rand"), got ? COLOR3B.COLOR_FFF5E1 : COLOR3B.GREEN);
    SetLabel(node_t_list["text_attr"].get(), Text("SoulAttr", s->attr.type_str, s->attr.value_str),
             got ? COLOR3B.COLOR_FFE4AD : COLOR3B.GOLD);
  }
  void CreateSelectEffect() override {}
};

// An attribute change row of the success popup.
class SuccessRow : public BaseRender {
 protected:
  void OnFlush() override {
    const AdvanceSuccessRow* r = data_.AsObject<AdvanceSuccessRow>();
    if (!r) return;
    SetRich(node_t_list["rich_cur_attr"].get(), Text("Attr", r->type_str, r->old_value_str));
    SetLabel(node_t_list["text_next_attr"].get(), r->value_str);
  }
  void CreateSelectEffect() override {}
};

// Needs a loaded window, since it reads the placeholder's rectangle and the first layout's node.
// It returns null if either is missing, and the popups test their list before filling it. The
// caller owns the result.
std::unique_ptr<ListView> MakeList(XuiBaseView& v, const char* list_ph, int record, const char* row_ph,
                                   ListView::RenderFactory factory) {
  auto ph = v.ph_list.find(list_ph);
  Node* parent = v.config_tab.empty() ? nullptr : v.config_tab.front().node.get();
  if (!parent || ph == v.ph_list.end()) return nullptr;
  const LayoutRecord row = AdvanceRowLayout(record, row_ph);
  const Rect r = ph->second;
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               std::move(factory), &row);
  list->SetItemsInterval(0);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(parent, 1);
  return list;
}

}  // namespace

// Returns a copy, so the row stays usable after the table pointer held here is gone. A missing
// table, record or placeholder all end in the same empty layout.
LayoutRecord AdvanceRowLayout(int record, const char* ph_name) {
  LayoutRecord row;
  row.kind = "layout";
  const LayoutTablePtr table = UiLayoutTables::Get("equip_sys_ui_cfg");
  const LayoutRecord* r = table ? table->Get(record) : nullptr;
  if (const LayoutRecord* ph = r ? FindPh(*r, ph_name) : nullptr) {
    row = *ph;
    row.kind = "layout";
    // The placeholder's position belongs to the window. Left in, it would shift the row inside its
    // list slot.
    row.x = row.y = 0;
  }
  return row;
}

// ---------------------------------------------------------------------------------- picker

AdvanceEquipSelectView::AdvanceEquipSelectView() : XuiBaseView(ViewName::AdvanceEquipSelectView) {
  MakeModalPopup(*this, kSelectLayout, {kAtlas});
}

// Run from this destructor, virtual calls made within DeleteMe still reach this class's overrides,
// and grid_ is still alive. In the base destructor neither would hold.
AdvanceEquipSelectView::~AdvanceEquipSelectView() { DeleteMe(); }

// Falls back to 0 when the view holds no AdvanceSelectParam, so the rates are then asked for slot
// 0.
int AdvanceEquipSelectView::Slot() const {
  const AdvanceSelectParam* p = view_param.AsObject<AdvanceSelectParam>();
  return p ? p->slot : 0;
}

void AdvanceEquipSelectView::LoadCallBack(int, int) {
  XUI::AddClickEventListener(GetWidget("btn_1"), [this] { Close(); });
  XUI::AddClickEventListener(GetWidget("btn_2"), [this] { OnClickSure(); });
}

// The order matters: SetTicks reads the records out of the cells that FillGrid has just filled.
void AdvanceEquipSelectView::ShowIndexCallBack(int) {
  FillGrid();
  SetTicks();
}

// The grid is sized to the candidates of this opening; a candidate without a config is an empty
// place.
void AdvanceEquipSelectView::FillGrid() {
  const AdvanceSelectParam* p = view_param.AsObject<AdvanceSelectParam>();
  std::vector<ViewValue> data;
  // A candidate without a config still takes up a place, so grid places keep matching the indexes
  // of the parameter's list.
  if (p)
    for (const ItemRecord& r : p->list) data.push_back(ItemData::Config(r.item_id) ? ViewValue::Object(r) : ViewValue());
  const int n = static_cast<int>(data.size());
  // The grid is built at the first showing and not at load, because its cell count comes from the
  // parameter. Later showings reuse it and change the count before handing over the new data.
  if (!grid_) {
    auto ph = ph_list.find("ph_select_grid");
    Node* parent = config_tab.empty() ? nullptr : config_tab.front().node.get();
    if (ph == ph_list.end() || !parent) return;
    BaseCell::RegisterItemType<ItemRecord>();
    grid_ = std::make_unique<GridScrollEx>();
    GridScrollEx::Param gp;
    gp.w = ph->second.size.width;
    gp.h = ph->second.size.height;
    gp.columns = kColumns;
    gp.row_height = kRowHeight;
    gp.max_count = n;
    gp.step = 0;
    gp.multi_select = true;
    gp.itemRender = [] { return std::make_unique<AdvanceGridCell>(); };
    // The callback captures this; the grid belongs to the view and is dropped in ReleaseCallBack.
    grid_->SetSelectCallBack([this](BaseRender* cell, int) {
      if (cell) OnClickCell(cell->GetIndex());
    });
    grid_->Create(gp);
    grid_->AddTo(parent, ph->second.origin.x, ph->second.origin.y, 10);
  } else {
    grid_->SetMaxCount(n);
  }
  grid_->SetDataList(std::move(data));
  grid_->JumpToTop();
}

// Restores the choice stored in the model by matching series. Cells that do not match are unticked
// explicitly, which clears marks left by an earlier opening. UpdateRate then writes the result
// back, so series no longer offered drop out: with 11 and 12 stored and 12 and 15 offered, 12 is
// ticked and the stored choice becomes 12 alone.
void AdvanceEquipSelectView::SetTicks() {
  EquipSysData* m = Model();
  if (!grid_) return;
  for (int i = 0; i < grid_->GetMaxCount(); ++i) {
    BaseRender* cell = grid_->GetCell(i);
    const ItemRecord* r = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
    grid_->SetSelected(i, r && r->item_id > 0 && m && m->advanceAddRateItems.count(r->series));
  }
  UpdateRate();
  grid_->JumpToTop();
}

// The grid reports the touch and the tick is flipped here, which lets empty places refuse it.
// Places count from 0.
void AdvanceEquipSelectView::OnClickCell(int place) {
  if (!grid_) return;
  BaseRender* cell = grid_->GetCell(place);
  const ItemRecord* r = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
  if (!r || r->item_id <= 0) return;
  grid_->SetSelected(place, !grid_->IsSelected(place));
  UpdateRate();
}

void AdvanceEquipSelectView::UpdateRate() {
  EquipSysData* m = Model();
  // Keyed by series, so pieces of the same kind stay separate entries and the map's size is the
  // number of ticked pieces.
  std::map<int64_t, int> chosen;
  if (grid_)
    for (int i = 0; i < grid_->GetMaxCount(); ++i) {
      BaseRender* cell = grid_->GetCell(i);
      const ItemRecord* r = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
      if (!r || r->item_id <= 0) {
        // An empty place must not stay ticked, or it would show a mark that counts for nothing.
        grid_->SetSelected(i, false);
        continue;
      }
      if (grid_->IsSelected(i)) chosen[r->series] = r->item_id;
    }
  const int base = m ? m->GetAdvanceBaseRate(Slot()) : 0;
  // The fresh map is passed in because the model still holds the previous choice until WriteChoice
  // runs below.
  const int extra = m ? m->GetAdvanceExtraRate(Slot(), &chosen) : 0;
  SetLabel(GetWidget("text_2"), Text("EquipSelect", static_cast<int>(chosen.size()), base, extra));
  WriteChoice();
}

// Collects the ticks again from the grid, so the sure button can call it without UpdateRate. The
// stored map is replaced as a whole, which is how an unticked piece leaves it; without a grid it
// becomes empty.
void AdvanceEquipSelectView::WriteChoice() {
  EquipSysData* m = Model();
  if (!m) return;
  std::map<int64_t, int> chosen;
  if (grid_)
    for (int i = 0; i < grid_->GetMaxCount(); ++i) {
      BaseRender* cell = grid_->GetCell(i);
      const ItemRecord* r = cell ? cell->GetData().AsObject<ItemRecord>() : nullptr;
      if (r && r->item_id > 0 && grid_->IsSelected(i)) chosen[r->series] = r->item_id;
    }
  m->advanceAddRateItems = std::move(chosen);
  // Must follow the assignment, so that the redrawn tab reads the new choice.
  EquipSysCtrl::FlushAdvanceView();
}

void AdvanceEquipSelectView::OnClickSure() {
  WriteChoice();
  Close();
}

// The base is asked first, so a node it finds wins over the grid's first cell. Without a grid or a
// first cell the answer is a null node and false.
std::pair<Node*, bool> AdvanceEquipSelectView::OnGetUiNode(const std::string& node_name) {
  auto base = XuiBaseView::OnGetUiNode(node_name);
  if (base.first) return base;
  if (node_name == NodeName::EquipSysSelectEquipCell && grid_)
    if (BaseRender* first = grid_->GetCell(0)) return {first->GetView(), true};
  return {nullptr, false};
}

// FillGrid builds a new grid only when this pointer is empty, so clearing it lets the next load
// attach one to its new parent.
void AdvanceEquipSelectView::ReleaseCallBack() { grid_.reset(); }

// ---------------------------------------------------------------------------------- preview

AdvancePreviewView::AdvancePreviewView() : XuiBaseView("") { MakeModalPopup(*this, kPreviewLayout, {kAtlas}); }

AdvancePreviewView::~AdvancePreviewView() { DeleteMe(); }

void AdvancePreviewView::LoadCallBack(int, int) {
  list_ = MakeList(*this, "ph_preview_list", kPreviewLayout, "ph_preview_row", [] { return std::make_unique<PreviewRow>(); });
  XUI::AddClickEventListener(GetWidget("btn_1"), [this] { Close(); });
}

// Got ones first, then those still to come; within each the later-configured first.
void AdvancePreviewView::ShowIndexCallBack(int) {
  std::vector<std::pair<int, AdvanceSoulShow>> keyed;
  if (const auto* rows = view_param.AsObject<std::vector<AdvanceSoulShow>>())
    for (size_t i = 0; i < rows->size(); ++i) {
      // Positions count from 1. With three rows of which the first and third are got, the keys are
      // 1001, 2 and 1003, and the descending sort shows the third, the first, then the second.
      const int at = static_cast<int>(i) + 1;
      keyed.emplace_back((*rows)[i].flag == 1 ? at + kGainedKey : at, (*rows)[i]);
    }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ViewValue> data;
  for (const auto& [key, row] : keyed) data.push_back(ViewValue::Object(row));
  if (list_) list_->SetDataList(std::move(data));
}

void AdvancePreviewView::ReleaseCallBack() { list_.reset(); }

// ---------------------------------------------------------------------------------- confirmation

AdvanceTipsView::AdvanceTipsView() : XuiBaseView("") {
  MakeModalPopup(*this, kTipsLayout, {kAtlas, "res/xui/f_npc_dialog.png"});
}

AdvanceTipsView::~AdvanceTipsView() { DeleteMe(); }

void AdvanceTipsView::LoadCallBack(int, int) {
  // Hidden on each load, so a reloaded popup starts unticked.
  if (Node* tick = GetWidget("img_check")) tick->setVisible(false);
  XUI::AddClickEventListener(GetWidget("btn_cancel"), [this] { Close(); });
  XUI::AddClickEventListener(GetWidget("btn_sure"), [this] { OnClickSure(); });
  XUI::AddClickEventListener(GetWidget("btn_watch"), [this] { OnClickWatch(); });
}

void AdvanceTipsView::ShowIndexCallBack(int) { Draw(); }

void AdvanceTipsView::Draw() {
  const AdvanceTipsParam* p = view_param.AsObject<AdvanceTipsParam>();
  EquipSysData* m = Model();
  const int slot = p ? p->slot : 0;
  // The sum is capped for display: a base of 70 and an extra of 45 show as 100. Without a model
  // the figure is 0.
  const int rate = m ? std::min(m->GetAdvanceBaseRate(slot) + m->GetAdvanceExtraRate(slot), 100) : 0;
  SetRich(GetWidget("rich_tips"), Text("AdvanceTips", rate));
}

// The request is sent when there is a parameter with a slot of 0 or more and a controller. The
// popup closes in either case.
void AdvanceTipsView::OnClickSure() {
  const AdvanceTipsParam* p = view_param.AsObject<AdvanceTipsParam>();
  if (p && p->slot >= 0 && EquipSysCtrl::Instance)
    EquipSysCtrl::Instance->ReqAdvanceInfo(EquipSysData::AdvanceOpType::Advance, p->slot, p->equipType);
  Close();
}

void AdvanceTipsView::OnClickWatch() {
  Node* tick = GetWidget("img_check");
  if (!tick) return;
  tick->setVisible(!tick->isVisible());
  // The flag is the reverse of the tick, read after the flip: a visible tick stores false. It
  // takes effect at once, so cancelling afterwards does not undo it.
  if (EquipSysData* m = Model()) m->isShowAdvanceTips = !tick->isVisible();
}

// ---------------------------------------------------------------------------------- success

AdvanceSuccessView::AdvanceSuccessView() : XuiBaseView(ViewName::AdvanceSuccessView) {
  MakeModalPopup(*this, kSuccessLayout, {kAtlas});
}

AdvanceSuccessView::~AdvanceSuccessView() { DeleteMe(); }

void AdvanceSuccessView::LoadCallBack(int, int) {
  Node* parent = config_tab.empty() ? nullptr : config_tab.front().node.get();
  if (auto ph = ph_list.find("ph_cell"); ph != ph_list.end() && parent) {
    cell_ = std::make_unique<BaseCell>();
    cell_->SetIsShowTips(false);
    const Rect r = ph->second;
    // Centres the cell by its corner: a placeholder at x 100 and 90 wide has its middle at 145,
    // from which half the cell size is taken.
    cell_->SetPosition(r.origin.x + r.size.width / 2 - BaseCell::kSize / 2, r.origin.y + r.size.height / 2 - BaseCell::kSize / 2);
    cell_->AddTo(parent, 1);
    cell_->ClearData();
  }
  list_ = MakeList(*this, "ph_success_list", kSuccessLayout, "ph_success_row", [] { return std::make_unique<SuccessRow>(); });
  XUI::AddClickEventListener(GetWidget("btn_1"), [this] { Close(); });
}

void AdvanceSuccessView::ShowIndexCallBack(int) { Draw(); }
// Lets a popup that is already open redraw with its current parameters.
void AdvanceSuccessView::OnFlush(const XuiFlushParam&, int) { Draw(); }

void AdvanceSuccessView::Draw() {
  const AdvanceSuccessParam* p = view_param.AsObject<AdvanceSuccessParam>();
  EquipSysData* m = Model();
  if (!p || !m) return;
  const std::vector<AdvanceSoulShow> souls = m->GetAdvanceAttrList(p->slot);
  // newAttrIdx counts from 1, so 3 reads element 2. An index outside the list leaves the whole
  // popup as it was, since nothing has been written yet.
  if (p->newAttrIdx < 1 || static_cast<size_t>(p->newAttrIdx) > souls.size()) return;
  const AdvanceSoulShow& gained = souls[static_cast<size_t>(p->newAttrIdx - 1)];
  // One bit stands for one attribute held. A flag of 0x45 has three bits set, but the mask drops
  // bit 6 and leaves 0x05, so the count is 2.
  SetRich(GetWidget("rich_attr_num"), Text("AttrAdd", std::popcount(p->flag & kSoulBits)), true);
  SetRich(GetWidget("rich_attr_new"), Text("SoulAttr2", gained.attr.type_str, gained.attr.value_str), true);
  std::vector<ViewValue> rows;
  for (const AdvanceSuccessRow& r : m->GetAdvanceSuccesAttr(p->slot, p->level)) rows.push_back(ViewValue::Object(r));
  if (list_) list_->SetDataList(std::move(rows));
  if (cell_) {
    // The piece is looked up by slot at drawing time, and an empty slot clears the cell so that no
    // earlier piece stays visible.
    const ItemRecord* worn = EquipData::Instance ? EquipData::Instance->GetGridData(p->slot) : nullptr;
    if (worn) cell_->SetData(CellItem{worn->item_id});
    else cell_->ClearData();
  }
}

void AdvanceSuccessView::SetShowPlayEff(int effect_id, float x, float y) { PlayUiEffect(effect_id, x, y); }

void AdvanceSuccessView::ReleaseCallBack() {
  cell_.reset();
  list_.reset();
}

// The hallow window's three synthesis tabs: the row list with its render, the chosen row's
// name, score, attributes and model, the material cell and the compose request.
#include <utility>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/equip_tip.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/equip_compose/eq_compose_ctrl.h"
#include "game/hallow/hallow_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr const char* kLayout = "hallow_ui_cfg";
constexpr int kRowLayout = 5;
constexpr float kRowGap = 10;
constexpr int kModelDirection = 4;  // facing down
constexpr Color3B kSynthesisRed3B{255, 40, 40};

// What a cell shows: an item, one unit, unbound unless said.
struct HallowCellItem {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
};

Color3B ItemColor(const ItemConfigRecord& cfg) {
  const C3b c = Str2C3b(cfg.color);
  return {c.r, c.g, c.b};
}

AttrListF ToSynthesisAttrs(const std::vector<ItemStaticAttr>& attrs) {
  AttrListF out;
  out.reserve(attrs.size());
  for (const ItemStaticAttr& a : attrs) out.push_back({a.type, static_cast<double>(a.value), std::nullopt});
  return out;
}

// Adapts a five-argument path function to the id, action and direction that the model passes,
// fixing the last two arguments to 0 and false. fn is captured by value, so the returned callable
// can outlive this call.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

// One row of a synthesis list: the entry's item in a cell and its name in the item's colour.
class AllEquipsItemRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    Layout* v = GetView();
    if (!v) return;
    cell_ = std::make_unique<BaseCell>();
    // A row click selects the row; the cell opens no tip.
    cell_->SetIsShowTips(false);
    cell_->SetCellBg(ResPath::GetHallowPic("item_bg"));
    auto ph = ph_list.find("ph_item_cell");
    // Centres the cell on the placeholder. For a placeholder at x 10 that is 100 wide and a cell
    // 80 wide, x is 10 + 50 - 40 = 20.
    const Vec2 at = ph != ph_list.end() ? Vec2{ph->second.origin.x + ph->second.size.width / 2 - BaseCell::kSize / 2,
                                               ph->second.origin.y + ph->second.size.height / 2 - BaseCell::kSize / 2}
                                        : Vec2{0, 0};
    cell_->SetPosition(at.x, at.y);
    cell_->AddTo(v, 1);
    // The cell covers part of the row; with its touch left on it could take the click that should
    // select the row.
    if (Layout* cv = cell_->GetView()) cv->setTouchEnabled(false);
    // Catches up on a selection that came before the view existed, if the row is still selected.
    if (select_pending_ && IsSelect()) MakeHighlight();
  }
  // Data of another type or an item missing from the tables leaves the row as it was drawn before,
  // name included.
  void OnFlush() override {
    const HallowRow* row = data_.AsObject<HallowRow>();
    if (!row) return;
    const ItemConfigRecord* cfg = ItemData::Config(row->item_id);
    if (!cfg) return;
    if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_hallow_name"].get())) {
      name->setString(row->name);
      const Color3B c = ItemColor(*cfg);
      name->setTextColor(Color4B{c.r, c.g, c.b, 255});
    }
    if (cell_) cell_->SetData(HallowCellItem{row->item_id, 1, 0});
  }
  void CreateSelectEffect() override {
    // The template's nodes come with the first build: until then the highlight waits.
    if (!GetView() || ph_list.find("ph_img9_bg") == ph_list.end()) {
      select_pending_ = true;
      return;
    }
    MakeHighlight();
  }
  void OnSelectChange(bool is_select) override {
    // Before MakeHighlight has run there is nothing to toggle; it reads IsSelect itself when it
    // builds the image.
    if (Node* s = highlight_.get()) s->setVisible(is_select);
  }

 private:
  void MakeHighlight() {
    select_pending_ = false;
    Layout* v = GetView();
    auto ph = ph_list.find("ph_img9_bg");
    if (!v || ph == ph_list.end()) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    const Rect r = ph->second;
    // Order -1 puts the image behind the cell, which is added at 1.
    highlight_ = v->addChild(XUI::CreateImageViewScale9(r.origin.x, r.origin.y, r.size.width, r.size.height,
                                                        ResPath::GetCommon("img9_125")),
                             -1);
    if (Node* s = highlight_.get()) s->setVisible(IsSelect());
  }

  std::unique_ptr<BaseCell> cell_;
  NodeRef highlight_;
  bool select_pending_ = false;
};

// Works on a copy of the table's row and overrides its kind and size there, so the shared table
// stays as loaded. Without the table or the row, a default record takes the same overrides;
// without the placeholder, the size is left as it was.
LayoutRecord RowLayout(const XuiPhList& phs) {
  LayoutRecord row;
  const LayoutTablePtr table = UiLayoutTables::Get(kLayout);
  if (const LayoutRecord* r = table ? table->Get(kRowLayout) : nullptr) row = *r;
  row.kind = "layout";
  if (auto it = phs.find("ph_item_render1"); it != phs.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  return row;
}

}  // namespace

// Builds the list and the detail side separately: a missing list layout or placeholder leaves out
// the list alone, a missing detail layout the rest. FlushSynthesisView needs the list and returns
// without it.
void HallowView::InitSynthesisView() {
  Node* list_layout = GetWidget("layout_hallow_list");
  Node* detail = GetWidget("layout_god_equip");
  if (auto ph = ph_list.find("ph_item_list"); list_layout && ph != ph_list.end()) {
    const LayoutRecord item = RowLayout(ph_list);
    const Rect r = ph->second;
    item_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<AllEquipsItemRender>(); }, &item);
    item_list_->SetItemsInterval(kRowGap);
    item_list_->SetJumpDirection(ListView::Top);
    item_list_->SetSelectCallBack([this](BaseRender* render, int position) { OnSelectCallback1(render, position); });
    item_list_->AddTo(list_layout, 1);
  }
  if (!detail) return;
  BuildScoreAndCells(detail, "img_cap_2", "ph_cell_", score_, cells_);
  XUI::AddClickEventListener(GetWidget("btn_compose"), [this] { OnComposeClicked(); });
  if (auto ph = ph_list.find("ph_god_equip"); ph != ph_list.end()) {
    const Rect r = ph->second;
    auto area = XUI::CreateLayout(r.origin.x, r.origin.y, r.size.width, r.size.height);
    area->setTouchEnabled(true);
    model_area_ = detail->addChild(std::move(area), 1);
    XUI::AddClickEventListener(model_area_.get(), [this] { OnModelClicked(); });
    // The path function given here is a starting value; OnSelectCallback1 sets it again before
    // each Show.
    model_ = std::make_unique<ModelAnimate>(Sheet(&ResPath::GetWuqiBigAnimPath), model_area_.get(), kModelDirection);
    model_->SetAnimPosition(r.size.width / 2, r.size.height / 2);
  }
}

// model_ is released before model_area_ because it was built on a raw pointer to that node.
void HallowView::DeleteSynthesisView() {
  item_list_.reset();
  score_.reset();
  for (auto& c : cells_) c.reset();
  model_.reset();
  model_area_.reset();
}

// Cells count from 1; any other index gives null, and so does a cell that has been released.
HallowCell* HallowView::GetCell(int i) const {
  return i >= 1 && i <= 3 ? cells_[static_cast<size_t>(i - 1)].get() : nullptr;
}

// Refills the list for the tab, then restores the selection. With no rows the list is emptied and
// the detail side stays as it was.
void HallowView::FlushSynthesisView(int tab) {
  if (!item_list_) return;
  const std::vector<HallowRow>* rows = Rows(tab);
  std::vector<ViewValue> list;
  if (rows)
    for (const HallowRow& r : *rows) list.push_back(ViewValue::Object(r));
  item_list_->SetDataList(std::move(list));
  if (!rows || rows->empty()) return;
  // While nothing has been chosen, the first row stands as the chosen one.
  if (!cur_select_data_) cur_select_data_ = rows->front();
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_chosen_hallow_name"))) name->setString(cur_select_data_->name);
  // An index outside the current list falls back to 1: with index 7 and 5 rows, row 1 is selected.
  const int position = select_item_index_ >= 1 && select_item_index_ <= static_cast<int>(rows->size()) ? select_item_index_ : 1;
  item_list_->SelectIndex(position);
  item_list_->JumpToIndex(position);
}

// Draws the chosen row and records it for later calls: cur_select_data_ serves the model tip and
// the next flush, select_item_index_ the compose request. Both are set before the config check, so
// they follow the selection even when the tables do not know the item.
void HallowView::OnSelectCallback1(BaseRender* /*render*/, int position) {
  const int tab = GetShowIndex();
  const std::vector<HallowRow>* rows = Rows(tab);
  if (!rows || position < 1 || position > static_cast<int>(rows->size())) return;
  const HallowRow& row = (*rows)[static_cast<size_t>(position - 1)];
  cur_select_data_ = row;
  select_item_index_ = position;
  auto* name = dynamic_cast<Label*>(GetWidget("lbl_chosen_hallow_name"));
  if (name) name->setString(row.name);
  const ItemConfigRecord* cfg = ItemData::Config(row.item_id);
  if (!cfg) return;
  if (score_) score_->SetNumber(CommonDataManager::GetAttrSetScore(cfg->staitcAttrs));
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_attr_add")))
    RichTextUtil::ParseRichText(rich, RoleAttrFormat::FormatAttrContent(ToSynthesisAttrs(cfg->staitcAttrs)), kTextSize);
  if (name) {
    const Color3B c = ItemColor(*cfg);
    name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  }
  const std::vector<std::vector<HallowData::ConsumeRecord>>* records = Records(tab);
  // Recipes match rows by position. A recipe list shorter than the row list gives null for the
  // rows past its end, for example row 4 with 3 entries.
  const std::vector<HallowData::ConsumeRecord>* recs =
      records && position <= static_cast<int>(records->size()) ? &(*records)[static_cast<size_t>(position - 1)] : nullptr;
  // One model widget serves the synthesis tabs, so its path function is set before each Show to
  // match the kind of id passed: the recipe's effect on the accessory tab, the item's shape on the
  // others, where it is loaded for position 1.
  if (model_) {
    if (tab == TabIndex::hallow_accessory) {
      if (recs && !recs->empty()) {
        model_->SetPathFunc([](int id, const std::string&, int) {
          AnimRes r = ResPath::GetEffectUiAnimPath(id);
          return std::pair<std::string, std::string>(r.path, r.name);
        });
        model_->Show(recs->front().effect);
      }
    } else if (position == 1) {
      model_->SetPathFunc(Sheet(tab == TabIndex::hallow_god_epuip ? &ResPath::GetWuqiBigAnimPath : &ResPath::GetRoleBigAnimPath));
      model_->Show(cfg->shape);
    }
  }
  // An entry without an offered recipe leaves the material and the button as they were.
  if (!recs || recs->empty()) return;
  const HallowData::ConsumeRecord& rec = recs->front();
  HallowCell* cell = GetCell(1);
  if (!cell) return;
  cell->SetData(HallowCellItem{rec.consume.item_id, 1, 0});
  const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(rec.consume.item_id) : 0;
  // A recipe count of zero or less leaves the button disabled. Holding 2 of 3 gives 2/3 in red; 3
  // of 3 gives white text and an enabled button.
  const bool enough = rec.consume.item_count > 0 && have >= rec.consume.item_count;
  cell->SetRightBottomText(std::to_string(have) + "/" + std::to_string(rec.consume.item_count), enough ? kWhite3B : kSynthesisRed3B);
  XUI::SetButtonEnabled(GetWidget("btn_compose"), enough);
}

// Uses the position stored by OnSelectCallback1 and checks it against the recipes of the tab now
// shown, so an index left from a longer list sends nothing.
void HallowView::OnComposeClicked() {
  const int tab = GetShowIndex();
  const std::optional<int> compose_type = HallowData::GetComposeType(tab);
  const std::vector<std::vector<HallowData::ConsumeRecord>>* records = Records(tab);
  if (!compose_type || !records || select_item_index_ < 1 || select_item_index_ > static_cast<int>(records->size())) return;
  const std::vector<HallowData::ConsumeRecord>& recs = (*records)[static_cast<size_t>(select_item_index_ - 1)];
  if (recs.empty()) return;
  // This is the same first recipe whose material OnSelectCallback1 draws, so the request matches
  // what the player sees.
  const HallowData::ConsumeRecord& rec = recs.front();
  // The profession of the list the key comes from: after a profession change the lists are
  // built again at the next opening, so the two never disagree.
  EqComposeCtrl::SendComposeEquipGem(*compose_type, rec.current_type, rec.current_item_index, built_prof_, rec.item.item_id, 0);
}

// Opens the tip for the remembered row as one unbound unit; before a row has been chosen a click
// does nothing.
void HallowView::OnModelClicked() {
  if (!cur_select_data_ || !ItemTipService::Instance) return;
  ItemTipService::Instance->OpenItem(ViewValue::Map({{"item_id", cur_select_data_->item_id}, {"num", 1}, {"is_bind", 0}}),
                                     EquipTip::FROM_NORMAL, ViewValue::Map({{"not_compare", true}}));
}

/*
 * Draws the two kinds of entry in the lookup window from the data handed to each: a position on a
 * seal page and a tab of the page column. Both find their widgets by name at each flush and skip
 * those the layout lacks. The tab render also asks the open window which group is on show, so its
 * look depends on more than its own data.
 */
#include "game/browse/browse_renders.h"

#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/browse/browse_ctrl.h"
#include "game/browse/browse_data.h"
#include "game/browse/browse_view.h"
#include "game/common/res_path.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"

namespace {

// Gives null both for a missing name and for a node of another widget type, so callers need a
// single test before use.
template <class W>
W* Find(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : dynamic_cast<W*>(it->second.get());
}

// A hex text that does not parse leaves the label's present colour as it was.
void SetColor(Label* label, std::string_view hex) {
  if (!label) return;
  if (std::optional<Color3B> c = ParseColor3B(hex)) label->setTextColor(Color4B{c->r, c->g, c->b, 255});
}

// Entry n counts from 1; a missing entry or text table gives an empty string, which blanks the
// label.
std::string NthText(const char* section, const char* key, int n) {
  if (!Language::Instance || !Language::Instance->FindAt({section, key, n})) return {};
  return Language::Instance->TextAt({section, key, n});
}

// The tab column's group: circle while the window (or no window) says so.
bool CircleGroup() {
  const BrowseCtrl* ctrl = BrowseCtrl::Instance;
  return !ctrl || !ctrl->browse_view || ctrl->browse_view->is_ZhuanShen;
}

}  // namespace

// ---- SpecialEquipRender ----

void SpecialEquipRender::CreateChild() { BaseRender::CreateChild(); }

void SpecialEquipRender::OnFlush() {
  const int n = GetIndex() + 1;
  const int page = static_cast<int>(data_["itemType"].AsInt());
  const int item_id = static_cast<int>(data_["item_id"].AsInt());
  empty_ = item_id <= 0;
  shown_item_id_ = empty_ ? BrowseData::SpecialDefaultItem(page, n) : item_id;
  // May be null, as for item id 0; the level is then hidden and the icon's path is empty.
  const ItemConfigRecord* cfg = ItemData::Config(shown_item_id_);
  if (auto* lv = Find<Label>(node_t_list, "text_cell_lv")) {
    lv->setVisible(!empty_ && cfg);
    if (!empty_ && cfg) {
      const std::string jie = Language::Instance ? Language::Instance->Text("Common", "Jie") : "";
      lv->setString(std::to_string(cfg->grade) + jie);
    }
  }
  if (auto* name = Find<Label>(node_t_list, "text_cell_name")) {
    name->setString(NthText("RoleView", page == BrowseData::EquipType::SS2 ? "BaiHuSlot" : "XuanWuSlot", n));
  }
  if (auto* icon = Find<ImageView>(node_t_list, "img_icon")) {
    icon->loadTexture(cfg ? ResPath::GetItem(cfg->icon) : std::string());
    icon->setGray(empty_);
  }
  if (auto* number = Find<ImageView>(node_t_list, "img_3")) {
    number->loadTexture(ResPath::GetRole("txt_0" + std::to_string(n)));
    number->setGray(empty_);
  }
}

// ---- OtherInfoListRender ----

void OtherInfoListRender::CreateChild() {
  BaseRender::CreateChild();
  // Must follow the base call, since the look is applied to nodes found in node_t_list.
  ApplySelectLook(IsSelect());
}

void OtherInfoListRender::OnFlush() {
  const bool circle = CircleGroup();
  if (auto* label = Find<Label>(node_t_list, "text_name")) {
    label->setString(data_.AsString());
    label->setVisible(!circle);
  }
  if (auto* image = Find<ImageView>(node_t_list, "img_name")) {
    // Indexes above 4 share the last image: index 5 gives "img_tab4_normal".
    const int i = GetIndex() < kImageTabs ? GetIndex() : kImageTabs;
    image->loadTexture(ResPath::GetCommon("img_tab" + std::to_string(i) + (IsSelect() ? "_select" : "_normal")));
    image->setVisible(circle);
  }
}

void OtherInfoListRender::OnSelectChange(bool is_select) {
  ApplySelectLook(is_select);
  // The tab image's name carries the selection state, so it is loaded again; without data there is
  // no text to draw yet.
  if (HasData()) OnFlush();
}

void OtherInfoListRender::ApplySelectLook(bool is_select) {
  if (auto* bg = Find<ImageView>(node_t_list, "img_cell_bg")) {
    bg->loadTexture(ResPath::GetCommon(is_select ? "icon_06_select" : "icon_06"));
    SetColor(Find<Label>(node_t_list, "text_name"), is_select ? kSelectColor : kNormalColor);
  }
}

/*
 * Turns a country's worn pieces into list rows and draws them, next to a strip of country tabs and
 * the red dots on both. CountryPieces reads the three-countries model and Rows wraps each piece
 * for a list, whose renders unwrap it again in OnFlush. Dots travel apart from the piece data:
 * ApplyRowDots hands each row its flag, and ApplyCountryDots condenses a country's flags into one
 * dot on its tab. The two concrete renders differ in widget names, cell scale and the Level
 * lookup, which asks the refinement model anew on each flush.
 */
#include "game/equip/equip_sys_country_rows.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/res_path.h"
#include "game/equip/equip_sys_ctrl.h"
#include "game/equip/equip_sys_data.h"
#include "game/three_countries/three_countries_data.h"
#include "platform/scene/label.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr float kStripSpace = 5;

// Null while no controller exists; the Level methods then answer 0.
EquipSysData* SysCountryRowsModel() { return EquipSysCtrl::Instance ? EquipSysCtrl::Instance->data.get() : nullptr; }

// A name the layout lacks gives null, so callers can skip that widget.
Node* Find(XuiNodeList& nodes, const char* name) {
  auto it = nodes.find(name);
  return it == nodes.end() ? nullptr : it->second.get();
}

}  // namespace

namespace country_rows {

std::vector<CountryPiece> CountryPieces(int country) {
  std::vector<CountryPiece> out;
  if (!ThreeCountriesData::Instance) return out;
  for (const ThreeCountriesPiece& p : ThreeCountriesData::Instance->GetEquipList(
           country, {ThreeCountriesData::EquipType::Part1, ThreeCountriesData::EquipType::Part3}))
    out.push_back({p.slot, p.item_id, p.itemCount, 0});
  return out;
}

// OnFlush reads the value back with AsObject<CountryPiece>, so the type wrapped here and the type
// asked for there must stay the same.
std::vector<ViewValue> Rows(const std::vector<CountryPiece>& pieces) {
  std::vector<ViewValue> rows;
  for (const CountryPiece& p : pieces) rows.push_back(ViewValue::Object(p));
  return rows;
}

std::unique_ptr<Tabbar> MakeCountryStrip(Node* parent, const Rect& place, std::function<void(int)> on_country) {
  if (!parent) return nullptr;
  const size_t n = Language::Instance ? Language::Instance->CountAt({"EquipSys", "EquipJueXingTypeGroup"}) : 0;
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> images;
  // Runs at least once: with no language table n is 0 and the strip still gets the images of tab
  // 1. With n = 4 it makes the image pairs 1 to 4.
  for (size_t i = 1; i <= std::max<size_t>(n, 1); ++i) {
    const std::string name = "equip_juexing_" + std::to_string(i);
    images.emplace_back(ResPath::GetStrengthPath(name + "_normal"), ResPath::GetStrengthPath(name + "_select"));
    // The background is the same image for each tab; it is added inside the loop only to keep this
    // list as long as the image list.
    backgrounds.push_back(ResPath::GetStrengthPath("equip_juexing_1_normal"));
  }
  auto strip = std::make_unique<Tabbar>();
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->ListAt({"EquipSys", "EquipJueXingTypeGroup"}) : std::vector<std::string>{};
  // Adding the height moves from the placeholder's bottom edge to its top: origin y 100 and height
  // 400 give 500.
  strip->CreateWithPathList(parent, place.origin.x, place.origin.y + place.size.height, std::move(on_country),
                            backgrounds, true, images, names);
  strip->SetSpaceInterval(kStripSpace);
  strip->ChangeToIndex(1);
  return strip;
}

void ApplyRowDots(const std::vector<BaseRender*>& rows, const std::vector<int>& flags) {
  for (BaseRender* r : rows) {
    // Renders of another type, and null entries, fail the cast and are passed over.
    auto* row = dynamic_cast<CountryPosRender*>(r);
    if (!row) continue;
    const int place = row->GetIndex();
    // Places count from 1 and the flags from 0, so place 2 reads flags[1]. The range tests come
    // first and guard the access: with three flags, places 0 and 4 just turn the dot off.
    row->SetRemindVisible(place >= 1 && place <= static_cast<int>(flags.size()) && flags[static_cast<size_t>(place - 1)] == 1);
  }
}

// Only countries present in the map are touched; a tab missing from it keeps the dot it had, while
// an empty list turns its dot off.
void ApplyCountryDots(Tabbar& strip, const std::map<int, std::vector<int>>& map) {
  for (const auto& [country, flags] : map)
    strip.SetRemindByIndex(country, std::any_of(flags.begin(), flags.end(), [](int v) { return v > 0; }));
}

}  // namespace country_rows

// ---------------------------------------------------------------------------------- rows

void CountryPosRender::SetRemindVisible(bool shown) {
  hasRed_ = shown;
  if (Node* dot = Find(node_t_list, nodes_.dot)) dot->setVisible(shown);
}

// The names are kept as bare pointers, so they must outlive the row; the renders below pass string
// literals.
CountryPosRender::CountryPosRender(const Nodes& nodes) : nodes_(nodes) {
  SetSelectEffectImage(ResPath::GetStrengthPath(nodes_.highlight));
}

void CountryPosRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  cell_ = std::make_unique<BaseCell>();
  auto ph = ph_list.find(nodes_.cell_ph);
  cell_->SetPosition(ph != ph_list.end() ? ph->second.origin.x : 0, ph != ph_list.end() ? ph->second.origin.y : 0);
  cell_->AddTo(v, 1);
  if (Node* cv = cell_->GetView(); cv && nodes_.cell_scale != 1.0f) cv->setScale(nodes_.cell_scale);
  if (Node* dot = Find(node_t_list, nodes_.dot)) dot->setVisible(hasRed_);
}

// Data that is not a CountryPiece leaves the widgets as they were.
void CountryPosRender::OnFlush() {
  const CountryPiece* p = data_.AsObject<CountryPiece>();
  if (!p) return;
  // A piece without a count is shown as one item.
  if (cell_) cell_->SetData(CellItem{p->item_id, p->itemCount.value_or(1)});
  const ItemConfigRecord* cfg = ItemData::Config(p->item_id);
  // An unknown item clears the label, so a row given new data does not keep the previous piece's
  // name.
  if (auto* name = dynamic_cast<Label*>(Find(node_t_list, nodes_.name))) name->setString(cfg ? cfg->name : std::string());
  if (auto* level = dynamic_cast<Label*>(Find(node_t_list, nodes_.level)))
    level->setString(Language::Instance ? Language::Instance->Format("EquipSys", nodes_.level_key, Level(p->slot)) : "");
}

JueXingEquipListRender::JueXingEquipListRender()
    : CountryPosRender({"img_juexing_reddot", "text_juexing_name", "text_juexing_lv", "ph_juexing_row_cell",
                        "JueXingLevel", "for_juexing", 1.0f}) {}

// The country comes from the model, not from the piece, so the line changes only when the row is
// flushed again after a switch of country.
int JueXingEquipListRender::Level(int slot) const {
  const EquipSysData* m = SysCountryRowsModel();
  return m ? m->GetJueXingLevel(m->GetCurCountryType(), slot) : 0;
}

MoHuaEquipListRender::MoHuaEquipListRender()
    : CountryPosRender({"img_reddot_mohua", "text_name_mohua", "text_mohua_lv", "ph_mohua_row_cell", "MoHuaLevel",
                        "select_qh", 0.8f}) {}

int MoHuaEquipListRender::Level(int slot) const {
  const EquipSysData* m = SysCountryRowsModel();
  return m ? m->GetMoHuaLevel(m->GetMoHuaCountry(), slot) : 0;
}

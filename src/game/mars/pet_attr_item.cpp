/*
 * Fills the companion's attribute rows: each flush takes the row object from the cell's data and
 * writes its name and value into the row's widgets. Both row classes share the small helpers,
 * which skip absent widgets, and both add a suffix to the aDizzyRateAdd row. The main list
 * computes that suffix from the model and the supply buff, while the popup takes it from the
 * configured text. Since it is read during the flush, a change of state shows only at the next
 * one.
 */
#include "game/mars/pet_attr_item.h"

#include "config/text/text_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/role_attr_format.h"
#include "game/sand_city_supply/sand_city_supply_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr Color3B kDefaultColor{0xFF, 0xD5, 0x55};

Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void SetLabel(BaseRender& r, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(Child(r, "lbl_attr_name"))) l->setString(text);
}

void SetValue(BaseRender& r, const std::string& value, const std::string& suffix) {
  auto* rich = dynamic_cast<RichText*>(Child(r, "rich_attr_value"));
  if (!rich || !Language::Instance) return;
  RichTextUtil::ParseRichText(rich, Language::Instance->Format("Mars", "AttrStr", value, suffix), PetAttrItem::kFontSize,
                              kDefaultColor);
}

void EmptyValueLabel(BaseRender& r) {
  if (auto* l = dynamic_cast<Label*>(Child(r, "lbl_attr_value"))) l->setString("");
}

MarsData* Model() { return MarsData::Instance; }

}  // namespace

// With the special attribute active, all parts are summed: a base of 5, 3 uses at 2 each and a
// buff of 10 make 5 + 3 * 2 + 10 = 21, formatted without a plus sign. With the buff alone, its
// value appears after a plus sign.
std::string PetAttrItem::MaBiSuffix() {
  const MarsData* m = Model();
  const bool special = m && m->GetPetSpecialAttrState(MarsData::kMaBiSpecialIndex);
  const SandCitySupplyData* supply = SandCitySupplyCtrl::Instance ? SandCitySupplyCtrl::Instance->data.get() : nullptr;
  const bool buff = supply && supply->IsBuffWorking();
  const double b = buff ? supply->GetBuffWorkingNum() : 0;
  if (special) {
    const std::vector<PetSpecialAttrRow>* rows = MarsData::GetPetSpecialAttrCfgList();
    double x = rows && !rows->empty() ? rows->front().txtValue : 0;
    const std::vector<int> uses = m->getUseTime();
    // Only the first use count and item 1 enter the sum; a missing row or an empty list adds
    // nothing.
    if (const UseFightGodItemRow* god = MarsData::getFightGodItemCfg(1); god && !uses.empty()) x += uses.front() * god->txtValue;
    return "(" + RoleAttrFormat::FormatAttrValue(x + b) + "%)";
  }
  if (buff) return "(+" + RoleAttrFormat::FormatAttrValue(b) + "%)";
  return "";
}

void PetAttrItem::CreateChild() {
  BaseRender::CreateChild();
  EmptyValueLabel(*this);
}

void PetAttrItem::OnFlush() {
  const auto* row = data_.AsObject<MarsAttrRow>();
  if (!row) return;
  if (const auto* special = std::get_if<MarsSpecialAttrRow>(row)) {
    // One id above its limit is enough: itemId 21 passes, while 20 together with itemId_special 10
    // writes nothing.
    if (special->itemId > 20 || special->itemId_special > 10) {
      SetLabel(*this, Language::Instance ? Language::Instance->TextAt({"Mars", "AttrName", special->itemId}) : "");
      SetValue(*this, RoleAttrFormat::FormatAttrValue(special->value) + "%", "");
    }
    return;
  }
  const AttrShowRow& show = std::get<AttrShowRow>(*row);
  SetLabel(*this, show.type_str + "：");
  SetValue(*this, show.value_str, show.type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd ? MaBiSuffix() : "");
}

void PetAttrItemAllRro::CreateChild() {
  BaseRender::CreateChild();
  EmptyValueLabel(*this);
}

void PetAttrItemAllRro::OnFlush() {
  const auto* show = data_.AsObject<AttrShowRow>();
  if (!show) return;
  SetLabel(*this, show->type_str + "：");
  std::string suffix;
  // The model is tested before its state is read, so without it the suffix stays empty and the
  // value is still written.
  if (show->type == GAME_ATTRIBUTE_TYPE::aDizzyRateAdd && Model() &&
      Model()->GetPetSpecialAttrState(MarsData::kMaBiSpecialIndex)) {
    const std::vector<PetSpecialAttrRow>* rows = MarsData::GetPetSpecialAttrCfgList();
    if (rows && !rows->empty()) suffix = "(" + rows->front().txt + ")";
  }
  SetValue(*this, show->value_str, suffix);
}

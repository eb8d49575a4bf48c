/*
 * Draws the rows of the illusion list and of its attribute list from the data each render was
 * handed. Building a row sets what stays the same, and each flush reads the data again and redraws
 * the rest. Child nodes are looked up by layout name, and a missing one or one of another type is
 * skipped. Activation state, level and the unlock test come from MarsData, so a row keeps no state
 * of its own.
 */
#include "game/mars/pet_cell_item.h"

#include <filesystem>

#include "base/settings.h"
#include "config/core/table_list.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/mars/mars_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"

namespace {

Node* Child(BaseRender& r, const char* name) {
  auto it = r.node_t_list.find(name);
  return it == r.node_t_list.end() ? nullptr : it->second.get();
}

void Show(Node* n, bool v) {
  if (n) n->setVisible(v);
}

// A null node fails the cast as well, so callers can hand over a failed lookup as it is.
void Picture(Node* n, const std::string& path, bool gray) {
  auto* img = dynamic_cast<ImageView*>(n);
  if (!img) return;
  img->loadTexture(path);
  img->setGray(gray);
}

}  // namespace

namespace mars_res {
// With the error_code overload a failed file query reads as false instead of throwing in the
// middle of a flush.
bool ImageExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::path(Settings::AssetsDir()) / path, ec);
}
}  // namespace mars_res

int PetCellItem::GetLllusionIndex() const { return data_.IsNumber() ? static_cast<int>(data_.AsNumber()) : 0; }

void PetCellItem::CreateChild() {
  BaseRender::CreateChild();
  if (auto* dot = dynamic_cast<ImageView*>(Child(*this, "img_remind"))) dot->loadTexture(ResPath::GetFCommon("remind_bg_1"));
  if (Layout* v = GetView()) v->setPressedActionEnabled(true);
}

void PetCellItem::OnSelectChange(bool is_select) { Show(Child(*this, "img_select"), is_select); }

void PetCellItem::OnFlush() {
  const int i = GetLllusionIndex();
  MarsData* m = MarsData::Instance;
  // Index 0 stands for no data: the row then keeps whatever it showed before.
  if (i <= 0 || !m) return;
  const std::string n = std::to_string(i);
  const bool active = m->GetLllusionState(i) == 1;
  if (auto* bg = dynamic_cast<ImageView*>(Child(*this, "img_bg"))) bg->setGray(!active);
  Picture(Child(*this, "img_mars_has"), ResPath::GetFMars("mars_has_" + n), !active);
  Picture(Child(*this, "img_mars_name"), ResPath::GetFMars("mars_name_" + n), !active);
  // The worn mark: the current level's row wears the companion's appearance tag.
  const int level = m->GetLllusionLevel(i);
  const std::vector<PetUnrealRow>* rows = MarsData::GetLllusionRows(i);
  // Level 0 has no row, so the worn mark stays hidden for it.
  const PetUnrealRow* row = rows && level >= 1 ? Nth(*rows, level) : nullptr;
  Show(Child(*this, "img_is"), row && row->tagValue == m->GetMarsModelId());
  Show(Child(*this, "img_remind"), !active && m->CanActiveLllusion(i));
  const std::string badge = ResPath::GetFMars("petCellItem" + n);
  Node* badge_node = Child(*this, "img_active");
  const bool has_badge = mars_res::ImageExists(badge);
  if (has_badge)
    if (auto* img = dynamic_cast<ImageView*>(badge_node)) img->loadTexture(badge);
  // The node is hidden without art, since a reused row could still hold another illusion's badge.
  Show(badge_node, has_badge);
  // Repeated here because OnSelectChange alone would leave the frame in its layout state until the
  // selection changes.
  Show(Child(*this, "img_select"), IsSelect());
}

void LllusionAttrItem::CreateChild() {
  BaseRender::CreateChild();
  if (auto* l = dynamic_cast<Label*>(Child(*this, "lbl_attr_value"))) l->setString("");
}

void LllusionAttrItem::OnFlush() {
  const auto* show = data_.AsObject<AttrShowRow>();
  if (!show) return;
  if (auto* l = dynamic_cast<Label*>(Child(*this, "lbl_attr_name"))) l->setString(show->type_str + "：");
  if (auto* rich = dynamic_cast<RichText*>(Child(*this, "rich_attr_value"))) {
    const C3b c = COLOR3B.COLOR_9A7F5B;
    RichTextUtil::ParseRichText(rich, show->value_str, kFontSize, Color3B{c.r, c.g, c.b});
  }
}

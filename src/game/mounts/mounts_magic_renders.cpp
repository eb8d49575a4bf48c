/*
 * Draws the cells of the skin grids and the attribute rows beside them from the record each cell
 * holds as its data. ShowSkinList wraps the records as view values, hands them to the grid and
 * then selects one. A skin cell draws from its own record and the bag count. An attribute row also
 * reads the stored list position and the shown list from MountsData while it flushes, so both must
 * be up to date before the rows are flushed.
 */
#include "game/mounts/mounts_magic_renders.h"

#include <algorithm>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/mounts/mounts_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/rich_text_util.h"

namespace {

constexpr int kNoIconImage = 3889;
constexpr float kAttrFontSize = 18;

Color3B Rgb(const C3b& c) { return {c.r, c.g, c.b}; }

void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

// Whether the bag pays the skin's next level while it is below its top.
bool BagPaysNextLevel(const MagicRideRecord& rec) {
  if (rec.isMaxLevel != 0 || !ItemData::Instance) return false;
  // The cost is looked up under the level to be reached: a skin at level 3 asks for the entry of
  // level 4. With no such entry the result is false.
  const std::optional<ConsumeEntry> next = MountsData::GetMagicConsumeCfg(rec.magicid, rec.magiclevel + 1);
  return next && ItemData::Instance->GetItemNumInBagById(next->id) >= next->count;
}

}  // namespace

MagicMountsItem::MagicMountsItem() { SetSelectEffectImage(ResPath::GetCommon("seclect_cell_2"), Rect(10, 10, 10, 10)); }

void MagicMountsItem::SetGrey(bool grey) {
  if (Node* icon = node_t_list["img_magic_name"].get()) icon->setGray(grey);
  if (Node* wear = node_t_list["img_wear"].get()) wear->setGray(grey);
}

void MagicMountsItem::OnFlush() {
  Node* wear = node_t_list["img_wear"].get();
  Node* icon = node_t_list["img_magic_name"].get();
  Node* dot = node_t_list["img_red_remind"].get();
  const MagicRideRecord* rec = data_.AsObject<MagicRideRecord>();
  // A record without its config row is treated like an empty cell, and all three nodes are hidden
  // so that nothing from an earlier record stays visible.
  if (!rec || !rec->row) {
    ShowNode(wear, false);
    ShowNode(icon, false);
    ShowNode(dot, false);
    return;
  }
  if (auto* img = dynamic_cast<ImageView*>(icon)) {
    img->loadTexture(ResPath::GetItem(rec->row->showIcon != 0 ? rec->row->showIcon : kNoIconImage));
    img->setVisible(true);
  }
  ShowNode(wear, rec->isWear == 1);
  // Greys the worn mark along with the icon, and also clears the grey again when the cell now
  // holds an owned skin.
  SetGrey(rec->isActive != 1);
  ShowNode(dot, BagPaysNextLevel(*rec));
}

void MagicMountsItem::CreateSelectEffect() {
  // The base call has to come first, since the frame fetched below is read right after it.
  BaseRender::CreateSelectEffect();
  Node* frame = select_effect();
  if (!frame) {
    ErrorLog("BaseRender:CreateSelectEffect fail");
    return;
  }
  // Centred on the cell, above its content.
  if (Layout* v = GetView()) {
    const Size s = v->getContentSize();
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(s.width / 2, s.height / 2);
  }
}

void MountsMagicCurAttrItem::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  if (!row) return;
  auto [name, value] = MountsData::ParseAttrData(row);
  if (auto* l = dynamic_cast<Label*>(node_t_list["lbl_attr_name"].get())) l->setString(name + "：");
  auto* rich = dynamic_cast<RichText*>(node_t_list["rich_attr_name"].get());
  if (!rich) return;
  // The gain of the next level, from the chosen skin (the stored position of the shown kind).
  if (MountsData* m = MountsData::Instance) {
    const std::vector<MagicRideRecord> shown = m->GetMagicTotalData();
    const int position = m->GetMagicListIndex();
    // The lower bound is tested before the cast, so zero or a negative position cannot turn into a
    // huge index; outside the list the row shows its value without a gain.
    if (position >= 1 && static_cast<size_t>(position) <= shown.size()) {
      const MagicRideRecord& chosen = shown[static_cast<size_t>(position) - 1];
      if (!m->IsMagicMaxLevel(chosen)) {
        const AttrShowList next = RoleAttrFormat::FormatRoleAttrStr(
            RoleAttrFormat::ToAttrListF(m->GetNextMagicAttrCfg(chosen)), RoleAttrFormat::RoleProf());
        // Rows pair by position, not by name: row 3 reads next[2], so both lists must keep the
        // same attribute order. An index below 1 is raised to 1.
        const size_t at = static_cast<size_t>(std::max(GetIndex(), 1) - 1);  // list positions count from 1
        // The next value in the same form as this one (the speed as its percentage), so the
        // gain is a difference of like numbers.
        const std::string gain =
            at < next.size() ? RoleAttrFormat::GetProSubtraction(value, MountsData::ParseAttrData(&next[at]).second) : "";
        if (Language::Instance) value = Language::Instance->Format("Mars", "LiantiMinus", value, gain);
      }
    }
  }
  RichTextUtil::ParseRichText(rich, value, kAttrFontSize, Rgb(COLOR4B.COLOR_9A7F5B.rgb()));
}

void ShowSkinList(BaseGrid& grid, std::vector<MagicRideRecord> list, int position) {
  std::vector<ViewValue> cells;
  for (MagicRideRecord& r : list) cells.push_back(ViewValue::Object(std::move(r)));
  grid.SetDataList(cells);
  // Selection follows SetDataList so that it acts on the new list; position 1 is cell 0.
  grid.SelectCellByIndex(position - 1);
}

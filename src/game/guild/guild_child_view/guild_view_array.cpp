// The guild window's formation tab: the six positions with their stage, stars and red dots, the
// attributes of every position with the gain of the selected one's next level, that level's cost
// (guild contribution of the last formation message, or an item from the bag) and the upgrade,
// sent without a check of ours. A position whose place is missing from the layout has no cell.
#include <cstdio>

#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/role/role_rule_tips_view.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

using namespace guild_page;

namespace {

constexpr const char* kCfg2 = "guild_2_ui_cfg";
constexpr float kLevelFontSize = 16;
constexpr float kAttrSpace = 4;
constexpr const char* kAffordable = "36ff00";
constexpr const char* kShort = "ff4800";

// Writes the colour as six lowercase hex digits, two per channel, so 255, 132, 0 becomes "ff8400".
// With channels of 0 to 255 this needs seven bytes including the terminator, and snprintf cuts a
// longer result to the buffer.
std::string Hex(const C3b& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// Takes plain text only: it is escaped before the colour markup goes around it, so markup passed
// in would be shown as characters instead of taking effect.
std::string Colored(const std::string& text, const C3b& c) {
  return "{wordcolor;" + Hex(c) + ";" + RichTextUtil::EscapeRichText(text) + "}";
}

int64_t Prof() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0; }

// A position cell's data: the position (1 to 6) and its level.
struct ArrayCell {
  // Counted from 1. Picture names and the red dot lookup use it as it is, while data_list is read
  // at pos - 1.
  int pos = 0;
  // A level of 0 draws the position's picture grey.
  int level = 0;
};

// Redraws one position from its ArrayCell on each flush. SelectArrayPos reads the same ArrayCell
// back from the cell to learn which position was chosen, so the data must stay of this type.
class GuildArrayItem : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    if (auto* r = dynamic_cast<RichText*>(Part(*this, "rich_level"))) XUI::RichTextSetCenter(r);
  }
  void OnFlush() override {
    const ArrayCell* cell = GetData().AsObject<ArrayCell>();
    // A cell whose position has no level in the list gets no data and keeps what it showed.
    if (!cell) return;
    const std::string text =
        GuildFormat("GuildArrayLevel", GuildView::ArrayStage(cell->level), GuildView::ArrayStars(cell->level));
    if (auto* r = dynamic_cast<RichText*>(Part(*this, "rich_level"))) {
      RichTextUtil::ParseRichText(r, Colored(text, COLOR3B.COLOR_FF8400), kLevelFontSize);
      XUI::RichTextSetCenter(r);
    }
    if (auto* img = dynamic_cast<ImageView*>(Part(*this, "img_pos"))) {
      img->loadTexture(ResPath::GetFGuild("array_bg_" + std::to_string(cell->pos)));
      img->setGray(cell->level == 0);
    }
    if (auto* img = dynamic_cast<ImageView*>(Part(*this, "img_name")))
      img->loadTexture(ResPath::GetFGuild("array_name_" + std::to_string(cell->pos)));
    if (Node* red = Part(*this, "img_red"))
      red->setVisible(GuildData::Instance && GuildData::Instance->ShowGuildArrayRedByPos(cell->pos));
  }
  // The mark is moved into the cell's view, which owns it from then on, and only a reference stays
  // here. The closing call brings the new mark in line with the present selection, because
  // OnSelectChange does nothing as long as there is no mark.
  void CreateSelectEffect() override {
    Layout* view = GetView();
    if (!view) return;
    const Size s = view->getContentSize();
    auto mark = XUI::CreateImageView(s.width / 2, s.height / 2 - 1, ResPath::GetFGuild("006"));
    if (!mark) {
      ErrorLog("BaseRender:CreateSelectEffect fail");
      return;
    }
    mark->setAnchorPoint({0.5f, 0.5f});
    select_mark_ = view->addChild(std::move(mark), 1);
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool is_select) override {
    if (Node* m = select_mark_.get()) m->setVisible(is_select);
  }

 private:
  // Empty until CreateSelectEffect has succeeded, so it is tested before use.
  NodeRef select_mark_;
};

// Draws the current attributes of one position and, if the row has a next level, the gain beside
// them. FlushArrayRight supplies the rows.
class GuildArrayAttrItem : public BaseRender {
 protected:
  // Overridden as empty so that a row of this list gets no selection mark.
  void CreateSelectEffect() override {}
  void OnFlush() override {
    const GuildArrayAttrRow* row = GetData().AsObject<GuildArrayAttrRow>();
    if (!row) return;
    // Only the first attribute list of the row is used, and an empty list stands in when there is
    // none.
    const AttrListF cur = row->attr.empty() ? AttrListF{} : row->attr.front();
    SetRich(Part(*this, "rich_cur_array_attr"),
            RoleAttrFormat::FormatAttrContent(cur, AttrStrColors{Hex(COLOR3B.COLOR_FFBE5C), Hex(COLOR3B.COLOR_FFFBF3)}),
            18);
    // The outer test must come first, since front() may not be called on an empty vector.
    const bool has_next = !row->nex_attr.empty() && !row->nex_attr.front().empty();
    if (Node* arrow = Part(*this, "img_icon")) arrow->setVisible(has_next);
    if (!has_next) {
      // Clears the gain of an earlier flush, for example when the newly selected position has no
      // next level.
      SetRich(Part(*this, "rich_nex_array_attr"), "");
      return;
    }
    const AttrShowList cur_rows = RoleAttrFormat::FormatRoleAttrStr(cur, Prof());
    const AttrShowList next_rows = RoleAttrFormat::FormatRoleAttrStr(row->nex_attr.front(), Prof());
    // Only the first formatted attribute of each level is compared. A level without attributes
    // counts as "0", so the first upgrade is compared with zero.
    const std::string a = cur_rows.empty() ? std::string("0") : cur_rows.front().value_str;
    const std::string b = next_rows.empty() ? std::string("0") : next_rows.front().value_str;
    SetRich(Part(*this, "rich_nex_array_attr"), Colored(RoleAttrFormat::GetProSubtraction(a, b), COLOR3B.COLOR_36FF00),
            18);
  }
};

}  // namespace

// Rounds up, so a stage ends on a multiple of kArrayStars. If that were 10, levels 1 to 10 would
// be stage 1 and level 11 stage 2; level 0 counts as stage 1 too.
int GuildView::ArrayStage(int level) { return level <= 0 ? 1 : (level + kArrayStars - 1) / kArrayStars; }

// A multiple of kArrayStars shows a full row instead of none, which matches the rounding in
// ArrayStage. If the constant were 10, level 10 would have 10 stars, level 11 one star and level 0
// none.
int GuildView::ArrayStars(int level) {
  if (level > 0 && level % kArrayStars == 0) return kArrayStars;
  return level > 0 ? level % kArrayStars : 0;
}

// An existing grid marks the tab as built, so a repeated call changes nothing until
// DeletetArrayView has run.
void GuildView::InitArrayView() {
  Node* root = GetWidget("layout_equip");
  if (!root || guild_array_list) return;
  // 1.
  select_pos = 1;
  // Makes the next flush select position 1 in the new grid.
  first_set_data = false;
  data_list.clear();
  // 2.
  if (Node* b = GetWidget("btn_array_upgrade")) XUI::AddClickEventListener(b, [this] { OnClickArrayUpgrade(); }, true);
  if (Node* b = GetWidget("btn_suit_attr"))
    XUI::AddClickEventListener(b, [this] { OpenTips(RoleRuleTipsView::GuildArray); }, true);
  // 3. The cells at their places; the grid knows each cell's position.
  LayoutTablePtr table = UiLayoutTables::Get(kCfg2);
  std::vector<Vec2> places;
  array_cell_pos_.clear();
  for (int p = 1; p <= GuildData::kArrayPositions; ++p) {
    auto it = ph_list.find("ph_cell_" + std::to_string(p));
    // A skipped position shifts the grid indexes after it, which is why both vectors grow
    // together. Without ph_cell_3, indexes 0 to 4 stand for positions 1, 2, 4, 5 and 6.
    if (it == ph_list.end()) continue;
    places.push_back(it->second.origin);
    array_cell_pos_.push_back(p);
  }
  const Size size = root->getContentSize();
  guild_array_list = std::make_unique<BaseGrid>();
  guild_array_list->CreateCellsByPos(size.width, size.height, places, [] { return std::make_unique<GuildArrayItem>(); },
                                     table ? table->Get(kArrayItemRow) : nullptr);
  // The grid spans the tab: below the tab's own widgets, so that its view takes no touch of theirs.
  guild_array_list->AddTo(root, 0, 0, -1);
  // The index is ignored because it need not match the position; the cell's own data names it.
  guild_array_list->SetSelectCallBack([this](BaseRender* cell, int) { SelectArrayPos(cell); });
  // 4.
  auto ph = ph_list.find("ph_curAttr_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(420, 130, 350, 240);
  guild_array_attr_list = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height,
                                           ScrollDirection::Vertical,
                                           [] { return std::make_unique<GuildArrayAttrItem>(); },
                                           table ? table->Get(kArrayAttrItemRow) : nullptr);
  guild_array_attr_list->SetItemsInterval(kAttrSpace);
  guild_array_attr_list->SetJumpDirection(ListView::Top);
  guild_array_attr_list->AddTo(root, 6);
}

void GuildView::OnFlushtArrayView(const XuiFlushParam&) {
  if (!guild_array_list || !GuildData::Instance) return;
  // Left: the levels, then position 1 on the first flush after a build.
  data_list = GuildData::Instance->GetGuildArrayLevelList();
  // Keyed by grid index, not by position. A position beyond the end of data_list gets no entry.
  std::map<int, ViewValue> cells;
  for (size_t k = 0; k < array_cell_pos_.size(); ++k) {
    const int pos = array_cell_pos_[k];
    if (pos <= static_cast<int>(data_list.size()))
      cells[static_cast<int>(k)] = ViewValue::Object(ArrayCell{pos, data_list[static_cast<size_t>(pos - 1)]});
  }
  // The data must be set before the selection below, because SelectArrayPos ignores a cell without
  // data.
  guild_array_list->SetDataList(cells);
  // Later flushes skip this and so keep the player's choice.
  if (!first_set_data) {
    first_set_data = true;
    for (size_t k = 0; k < array_cell_pos_.size(); ++k)
      if (array_cell_pos_[k] == 1) guild_array_list->SelectCellByIndex(static_cast<int>(k));
  }
  // Needed on each flush, since the levels may have changed while the selection did not.
  FlushArrayRight();
}

void GuildView::SelectArrayPos(BaseRender* cell) {
  const ArrayCell* data = cell ? cell->GetData().AsObject<ArrayCell>() : nullptr;
  if (!data) return;
  select_pos = data->pos;
  FlushArrayRight();
}

// Redraws what depends on select_pos. The button effect and both cost texts are cleared first,
// because a position without a next level or a cost row never reaches the code that sets them.
void GuildView::FlushArrayRight() {
  if (!guild_array_attr_list || !GuildData::Instance) return;
  const GuildData& data = *GuildData::Instance;
  // 1.
  Node* upgrade = GetWidget("btn_array_upgrade");
  if (upgrade) XUI::SetButtonEffect(upgrade, false);
  SetRich(GetWidget("rich_percent"), "");
  SetRich(GetWidget("rich_percent_2"), "");
  // 2.
  const int level = select_pos >= 1 && select_pos <= static_cast<int>(data_list.size())
                        ? data_list[static_cast<size_t>(select_pos - 1)]
                        : 0;
  // 3.
  std::vector<ViewValue> rows;
  for (GuildArrayAttrRow& r : data.GetGuildArrayAttrByPosAll(select_pos)) rows.push_back(ViewValue::Object(std::move(r)));
  guild_array_attr_list->SetDataList(std::move(rows));
  // 4.
  SetRich(GetWidget("rich_cur_array_attr"), GuildText("GuildArrayTipsContent"));
  // 5. The next level's cost.
  if (!GuildData::GetGuildArrayAttrByPosLevel(select_pos, level + 1).empty()) {
    const GuildZhenFaConsumeRow* row = GuildData::GetGuildArrayConsumeByPosLevel(select_pos, level + 1);
    if (row && !row->consume.empty()) {
      // Only the first cost entry of the row is shown and compared.
      const ConsumeEntry& cost = row->consume.front();
      const int64_t need = cost.count;
      if (cost.type == GuildData::kGuildConCostType) {
        const int64_t have = data.GetGuildCon();
        const char* color = need <= have ? kAffordable : kShort;
        // The effect is only a hint and does not lock the button. Owning exactly the amount needed
        // is enough.
        if (upgrade && need <= have) XUI::SetButtonEffect(upgrade, true);
        SetRich(GetWidget("rich_percent"), GuildFormat("GuildArrayUpgrade", have));
        SetRich(GetWidget("rich_percent_2"), GuildFormat("GuildArrayUpgrade2", color, need));
      } else {
        const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
        const char* color = need <= have ? kAffordable : kShort;
        if (upgrade && need <= have) XUI::SetButtonEffect(upgrade, true);
        // The item's name is escaped further down because the finished line is parsed as rich
        // text. Unlike the contribution, an item's cost fits in rich_percent alone, and
        // rich_percent_2 stays cleared.
        const std::string name = ItemData::Instance ? ItemData::Instance->GetItemName(cost.id) : std::string();
        const std::string text = Language::Instance ? Language::Instance->Format("Mars", "ShenLiUpgrade", cost.id,
                                                                                   RichTextUtil::EscapeRichText(name),
                                                                                   color, have, need)
                                                    : std::string();
        SetRich(GetWidget("rich_percent"), text);
      }
    }
  }
  // 6.
  const int stars = ArrayStars(level);
  for (int i = 1; i <= kArrayStars; ++i)
    if (auto* img = dynamic_cast<ImageView*>(GetWidget("img_star_" + std::to_string(i))))
      img->loadTexture(ResPath::GetFCommon(i <= stars ? "img_star_3" : "img_star_4"));
}

// Nothing is changed locally; the levels are read again by the next OnFlushtArrayView.
void GuildView::OnClickArrayUpgrade() { GuildCtrl::GetGuildArray(2, select_pos); }

void GuildView::OpenTips(int tip_type) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RoleRule, tip_type);
}

// Dropping the grid lets InitArrayView build again. The position list goes with it because its
// indexes refer to that grid; select_pos and data_list stay until the next build resets them.
void GuildView::DeletetArrayView() {
  guild_array_list.reset();
  guild_array_attr_list.reset();
  array_cell_pos_.clear();
  first_set_data = false;
}

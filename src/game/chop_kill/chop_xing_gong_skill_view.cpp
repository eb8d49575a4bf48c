/*
 * Draws the skill window from ChopKillData and sends the upgrade request for the chosen skill.
 * Loading builds the two attribute lists and hooks up the clicks once; after that, a load, a click
 * on a skill and a flush all go through FlushSkill, which redraws everything. The shared state is
 * skill_index, which ShowSkillList and OnClickSkill set and GetSkillIndex reads as 1 while it is
 * unset. Attribute records pass through PairRows, which turns them into list rows that
 * XingGongSkillRender writes out.
 */
#include "game/chop_kill/chop_xing_gong_skill_view.h"

#include "base/format.h"
#include "config/server/server_rows.h"
#include "game/chop_kill/chop_kill_ctrl.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kSkillRoot = "layout_chop_skill";
constexpr int kSkillRow = 4;

// The two overloads let callers pass a colour from either table; the four-channel one loses its
// alpha here.
Color3B SkillRgb(C4b c) { return Color3B{c.r, c.g, c.b}; }
Color3B SkillRgb(C3b c) { return Color3B{c.r, c.g, c.b}; }

// A null node or one that is not a RichText is skipped, so callers pass lookups on without
// checking them.
void SkillRich(Node* node, const std::string& text, Color3B color) {
  if (auto* rich = dynamic_cast<RichText*>(node)) RichTextUtil::ParseRichText(rich, text, ChopXingGongSkillView::kFontSize, color);
}

using AttrPair = std::vector<AttrShowRow>;

// Formats the attributes for the role's profession, or for profession 0 while there is no role
// data, and then groups the result into one object per list row.
std::vector<ViewValue> PairRows(const AttrListF& attrs) {
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::vector<ViewValue> out;
  for (AttrPair& p : ChopKillData::FormatCurAttrAgain(RoleAttrFormat::FormatRoleAttrStr(attrs, prof)))
    out.push_back(ViewValue::Object(std::move(p)));
  return out;
}

}  // namespace

ChopXingGongSkillView::ChopXingGongSkillView() : XuiBaseView(ViewName::ChopXingGongSkillView) {
  def_index = 1;
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_role.png", "res/xui/title.png", "res/xui/f_compose.png"};
  config_tab = {{kLayout, kSkillRow, {0}}};
}

ChopXingGongSkillView::~ChopXingGongSkillView() { DeleteMe(); }

Node* ChopXingGongSkillView::SkillWidget(const std::string& name) const {
  return GetWidget(std::string(kSkillRoot) + "." + name);
}

void ChopXingGongSkillView::ShowSkillList(int index) {
  // Set before opening, since the load callback already draws the chosen skill.
  skill_index = index;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChopXingGongSkillView);
  else Open();
  Flush(0);
}

void ChopXingGongSkillView::LoadCallBack(int, int loaded_times) {
  // Later loads stop here, so the lists are not rebuilt and the click listeners are not added
  // again.
  if (loaded_times > 1) return;
  Node* root = GetWidget(kSkillRoot);
  if (!root) return;
  // Builds one list at the named placeholder's rectangle. Both lists share the same item cell.
  // Without the placeholder it returns null, which FlushSkill tests before it fills a list.
  auto make_list = [&](const char* ph) -> std::unique_ptr<ListView> {
    const XuiLayoutRow& row = config_tab.front();
    const LayoutRecord* at = row.config ? FindLayoutRecord(*row.config, ph) : nullptr;
    const LayoutRecord* tmpl_at = row.config ? FindLayoutRecord(*row.config, "ph_attr_item") : nullptr;
    if (!at) return nullptr;
    LayoutRecord tmpl;
    if (tmpl_at) tmpl = *tmpl_at;
    tmpl.kind = "layout";
    // The item keeps the cell's size but not its place in the layout.
    tmpl.x = tmpl.y = 0;
    auto list = ListView::Create(at->x, at->y, at->w, at->h, ScrollDirection::Vertical,
                                 [] { return std::make_unique<XingGongSkillRender>(); }, &tmpl);
    list->SetItemsInterval(kListInterval);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(root, kListZ);
    return list;
  };
  cur_list_ = make_list("ph_cur_list");
  next_list_ = make_list("ph_next_list");
  XUI::AddClickEventListener(SkillWidget("btn_upgrade"), [this] { OnClickUpgrade(); }, true);
  for (int i = 1; i <= ChopKillData::kSkillCount; ++i) {
    // The loop counter is captured by value, so each icon keeps its own skill number after the
    // loop ends.
    XUI::AddClickEventListener(SkillWidget("img_sl_skil_" + std::to_string(i)), [this, i] { OnClickSkill(i); });
    if (auto* name = dynamic_cast<RichText*>(SkillWidget("rich_sl_skil_name_" + std::to_string(i)))) XUI::RichTextSetCenter(name);
  }
  if (auto* cur = dynamic_cast<RichText*>(SkillWidget("rich_sl_skil_name_cur"))) XUI::RichTextSetCenter(cur);
  FlushSkill();
}

void ChopXingGongSkillView::OnFlush(const XuiFlushParam&, int) { FlushSkill(); }

void ChopXingGongSkillView::ReleaseCallBack() {
  cur_list_.reset();
  next_list_.reset();
  // With the choice cleared, GetSkillIndex falls back to skill 1 until another skill is picked.
  skill_index.reset();
}

void ChopXingGongSkillView::OnClickSkill(int index) {
  skill_index = index;
  FlushSkill();
}

// Only sends the request; nothing is changed or redrawn here, so the new level appears with a
// later flush.
void ChopXingGongSkillView::OnClickUpgrade() { ChopKillCtrl::CSXingGongReq(2, GetSkillIndex()); }

void ChopXingGongSkillView::FlushSkill() {
  ChopKillData* data = ChopKillData::Instance;
  // The window can be open before the skill info has arrived; the drawing then waits for a flush
  // that finds it.
  if (!data || !data->GetSkillNetInfo() || !GetWidget(kSkillRoot)) return;
  const int s = GetSkillIndex();
  // 1. The four skills.
  for (int i = 1; i <= ChopKillData::kSkillCount; ++i) {
    const std::string n = std::to_string(i);
    auto* icon = dynamic_cast<ImageView*>(SkillWidget("img_sl_skil_" + n));
    const std::optional<int32_t> v = data->GetSkillLevel(i);
    // No level for this skill means no icon, and its name and reminder dot are left untouched.
    if (!v) {
      if (icon) icon->setVisible(false);
      continue;
    }
    if (icon) {
      icon->setVisible(true);
      icon->loadTexture(ResPath::GetStarPalace("img_xg_skill_" + n));
      icon->setGray(*v == 0);
    }
    // A skill at level 0 borrows the level 1 record for its name, while the text still shows the
    // real level, as in Lv0.
    const std::optional<ChopStarSkillConfig> rec = data->GetSkillConfig(i, *v == 0 ? 1 : *v);
    SkillRich(SkillWidget("rich_sl_skil_name_" + n), FormatText("%s {wordcolor;27EE18;Lv%d}", rec ? rec->name : std::string(), *v),
              SkillRgb(COLOR4B.COLOR_FFE9B9));
    if (Node* dot = SkillWidget("img_skill_remind_" + n)) dot->setVisible(data->GetOneSkillRemind(i) > 0);
  }
  // 2. The selection frame at the chosen skill's height.
  if (Node* frame = SkillWidget("layout_select"))
    if (Node* icon = SkillWidget("img_sl_skil_" + std::to_string(s))) frame->setPosition(frame->getPosition().x, icon->getPosition().y - 10);
  // 3. The chosen skill's level and its two records.
  const int32_t v = data->GetSkillLevel(s).value_or(0);
  // Kept for GetChooseSkillLevel; a skill without a level counts as 0.
  choose_skill_level = v;
  std::optional<ChopStarSkillConfig> cur = data->GetSkillConfig(s, v);
  // A missing record for level v + 1 marks the top level, and the lower half of this method relies
  // on that.
  const std::optional<ChopStarSkillConfig> next = data->GetSkillConfig(s, v + 1);
  // From here on at least one record exists, so cur can be filled from next and read without
  // further checks.
  if (!cur && !next) return;
  // 4. The description; at level 0 the next level's record with every value 0 stands for it.
  const Color3B green = SkillRgb(COLOR3B.GREEN);
  if (cur) {
    SkillRich(SkillWidget("rich_cur_skill_desc"), cur->desc, green);
  } else {
    SkillRich(SkillWidget("rich_cur_skill_desc"), "", green);
    // This copies the record, so zeroing the values below leaves next intact. If level 1 gives 50
    // of an attribute, a level 0 skill passes 0 to the current list and 50 to the next one.
    cur = next;
    for (AttrEntry& a : cur->attr) a.value = 0;
  }
  // 5. The chosen skill's icon and name.
  if (auto* icon = dynamic_cast<ImageView*>(SkillWidget("img_sl_skil_cur")))
    icon->loadTexture(ResPath::GetStarPalace("img_xg_skill_" + std::to_string(s)));
  SkillRich(SkillWidget("rich_sl_skil_name_cur"), FormatText("%s {wordcolor;27EE18;Lv%d}", cur->name, v),
            SkillRgb(COLOR4B.COLOR_FFE9B9));
  // 6. The attributes in pairs.
  if (cur_list_) cur_list_->SetDataList(PairRows(RoleAttrFormat::ToAttrListF(cur->attr)));
  // At the top level an empty set of rows clears what an earlier skill left in the list.
  if (next_list_) next_list_->SetDataList(next ? PairRows(RoleAttrFormat::ToAttrListF(next->attr)) : std::vector<ViewValue>{});
  // 7. The next level's condition and text; none at the top level.
  Node* upgrade = SkillWidget("btn_upgrade");
  if (next) {
    if (upgrade) upgrade->setVisible(true);
    SkillRich(SkillWidget("rich_sl_condition"), CommonFunc::IsSatisfyConsume(next->consumes).text,
              SkillRgb(COLOR4B.COLOR_27EE18));
    SkillRich(SkillWidget("rich_next_skill_desc"), next->desc, green);
  } else {
    if (upgrade) upgrade->setVisible(false);
    SkillRich(SkillWidget("rich_sl_condition"), "", green);
    SkillRich(SkillWidget("rich_next_skill_desc"), "", green);
  }
}

void XingGongSkillRender::OnFlush() {
  const auto* pair = data_.AsObject<std::vector<AttrShowRow>>();
  // Without a pair to show, the row's texts stay as they are.
  if (!pair || pair->empty()) return;
  // Uses find so that an unknown name gives null and adds no entry to the node map.
  auto widget = [this](const char* name) -> Node* {
    auto it = node_t_list.find(name);
    return it == node_t_list.end() ? nullptr : it->second.get();
  };
  const float size = ChopXingGongSkillView::kFontSize;
  auto set = [&](const char* name, const std::string& text, C4b color) {
    if (auto* rich = dynamic_cast<RichText*>(widget(name))) RichTextUtil::ParseRichText(rich, text, size, SkillRgb(color));
  };
  set("rich_name", (*pair)[0].type_str + ":", COLOR4B.COLOR_FFDF3C);
  set("rich_value", (*pair)[0].value_str, COLOR4B.COLOR_27EE18);
  // A lone attribute must blank the second half, or a row that showed two before would keep the
  // old one.
  if (pair->size() > 1) {
    set("rich_name2", (*pair)[1].type_str + ":", COLOR4B.COLOR_FFDF3C);
    set("rich_value2", (*pair)[1].value_str, COLOR4B.COLOR_27EE18);
  } else {
    set("rich_name2", "", COLOR4B.COLOR_FFDF3C);
    set("rich_value2", "", COLOR4B.COLOR_27EE18);
  }
  set("rich_other", "", COLOR4B.COLOR_FFDF3C);
}

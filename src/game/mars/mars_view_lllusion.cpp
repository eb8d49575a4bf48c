// The companion window's illusion tab: the illusions of this server day in a list with their red
// dots, and for the selected one its model (a monster or a role figure), the role and companion
// attributes it gives, its buff text, battle power and unlock requirement (by item or by
// equipment stars), the activate button and, once activated, the wear section.
//
// Every list row carries the illusion index it stands for: the day filter may hide an illusion
// before a listed one, so a row's position is never taken as an index. The selection, the
// row pictures, the open parameter and every request use the index.
#include <cstdio>
#include <string>

#include "base/log.h"
#include "config/core/config_global.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/res_path_ui.h"
#include "game/mars/mars_view.h"
#include "game/mars/pet_cell_item.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr const char* kLllusionPage = "layout_lllusion";
constexpr int kLllusionLayoutRecord = 2;
constexpr float kLllusionAttrGap = 2;
constexpr float kRowGap = 10;
constexpr int kLllusionListZ = 10;
constexpr int kModelZ = 5;
constexpr int kNumberZ = 20;
// The list shows three rows; the arrows show only when there are more.
constexpr size_t kRowsInView = 3;
constexpr float kBuffFontSize = 18;
constexpr Color3B kBuffColor{0xFF, 0xD5, 0x55};

MarsData* LllusionModel() { return MarsData::Instance; }

const LayoutRecord* TabRecord(const char* name) {
  const LayoutTablePtr table = UiLayoutTables::Get("mars_ui_cfg");
  const LayoutRecord* record = table ? table->Get(kLllusionLayoutRecord) : nullptr;
  return record ? FindLayoutRecord(*record, name) : nullptr;
}

ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    AnimRes r = fn(id, action, dir, 0, false);
    return std::pair<std::string, std::string>(r.path, r.name);
  };
}

void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void SetColoredText(Node* n, const std::string& text, bool enough) {
  auto* l = dynamic_cast<Label*>(n);
  if (!l) return;
  l->setString(text);
  const C3b c = enough ? COLOR3B.GREEN : COLOR3B.RED;
  l->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

std::string Hex(Color3B c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// The buff text as markup of the display kinds alone: coloured text, line breaks and plain text
// keep their look; any other element (links, buttons, images, ...) is shown as its text, so
// nothing in a table text can act on a click. `refused` tells whether anything was turned.
std::string DisplayMarkup(const std::string& text, bool& refused) {
  std::string out;
  for (const RichRun& r : RichTextUtil::Parse(text, kBuffColor)) {
    if (r.kind == RichRun::Kind::NewLine) {
      out += "{newline}";
      continue;
    }
    if (r.kind == RichRun::Kind::Text && (r.tag == "wordcolor" || r.tag == "color")) {
      out += "{wordcolor;" + Hex(r.color) + ";" + RichTextUtil::EscapeRichText(r.text) + "}";
      continue;
    }
    if (!(r.kind == RichRun::Kind::Text && r.tag.empty())) refused = true;
    out += RichTextUtil::EscapeRichText(r.text);
  }
  return out;
}

std::vector<ViewValue> AttrRows(const AttrShowList& rows) {
  std::vector<ViewValue> out;
  for (const AttrShowRow& r : rows) out.push_back(ViewValue::Object(r));
  return out;
}

}  // namespace

MarsView::LllusionTab::LllusionTab() = default;
MarsView::LllusionTab::~LllusionTab() = default;

Node* MarsView::LllusionWidget(const std::string& name) const { return GetWidget(std::string(kLllusionPage) + "." + name); }

void MarsView::InitMarsViewLllusion() {
  LllusionTab& t = lllusion_;
  Node* page = GetWidget(kLllusionPage);
  if (!page || !LllusionModel()) {
    ErrorLog("[MarsView] the illusion tab's layout is missing");
    return;
  }
  // 1. The starting selection: the first listed illusion that can be activated, else the first
  // listed one (an illusion the day hides is never selected).
  const std::vector<int> listed = MarsData::GetPetUnrealCfgTwo();
  t.cur_selected = listed.empty() ? 1 : listed.front();
  for (int i : listed)
    if (LllusionModel()->CanActiveLllusion(i)) {
      t.cur_selected = i;
      break;
    }
  // 2. The two attribute lists.
  const LayoutRecord* attr_row = TabRecord("ph_lllusion_attr_item");
  auto make_attr_list = [&](const char* ph_name) -> std::unique_ptr<ListView> {
    auto ph = ph_list.find(ph_name);
    if (ph == ph_list.end()) return nullptr;
    const Rect r = ph->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<LllusionAttrItem>(); }, attr_row);
    list->SetItemsInterval(kLllusionAttrGap);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page, kLllusionListZ);
    return list;
  };
  t.pet_attr_list = make_attr_list("ph_lllusion_pet_attr");
  t.role_attr_list = make_attr_list("ph_lllusion_role_attr");
  // 3. The two model displays, at scale 1; only the one in use shows.
  if (auto ph = ph_list.find("ph_lllusion_model"); ph != ph_list.end()) {
    t.monster_display = std::make_unique<MonsterDisplay>(page, Sheet(&ResPath::GetMonsterAnimPath), Sheet(&ResPath::GetWuqiAnimPath));
    t.monster_display->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.monster_display->SetScale(1);
    t.role_display = std::make_unique<RoleDisplay>(page, Sheet(&ResPath::GetRoleAnimPath), Sheet(&ResPath::GetWuqiAnimPath),
                                                   Sheet(&ResPath::GetChibangAnimPath));
    t.role_display->SetPosition(ph->second.origin.x, ph->second.origin.y);
    t.role_display->SetScale(1);
    t.role_display->SetVisible(false);
    if (Node* v = t.monster_display->GetView()) v->setLocalZOrder(kModelZ);
    if (Node* v = t.role_display->GetView()) v->setLocalZOrder(kModelZ);
  }
  // 4. The battle power, left-aligned, and the half-size cost cell.
  if (auto ph = ph_list.find("ph_lllusion_power"); ph != ph_list.end()) {
    t.battle_power = std::make_unique<NumberBar>();
    t.battle_power->SetRootPath(ResPath::GetFUINumberRoot() + "mars_batzhanli_");
    t.battle_power->SetGravity(0);
    if (std::unique_ptr<Node> v = t.battle_power->TakeView()) {
      v->setPosition(ph->second.origin.x, ph->second.origin.y);
      page->addChild(std::move(v), kNumberZ);
    }
  }
  Node* cost_area = LllusionWidget("layout_cost_item");
  if (auto ph = ph_list.find("ph_lllusion_cost_cell"); ph != ph_list.end() && cost_area) {
    t.cost_cell = std::make_unique<BaseCell>();
    t.cost_cell->SetIsShowTips(true);
    t.cost_cell->SetSkinStyle({.n_vis = true});
    t.cost_cell->SetLockIconVisible(false);
    if (std::unique_ptr<Layout> v = t.cost_cell->TakeView()) {
      v->setAnchorPoint({0.5f, 0.5f});
      v->setScale(0.5f);
      v->setPosition(ph->second.origin.x, ph->second.origin.y);
      v->setName("cell_lllusion_cost");
      cost_area->addChild(std::move(v), kLllusionListZ);
    }
  }
  // 5. The controls.
  XUI::AddClickEventListener(LllusionWidget("btn_lllusion_action"), [this] { OnClickUpgradeLllusion(); });
  XUI::AddClickEventListener(LllusionWidget("btn_lllusion"), [this] { OnClickLllusion(); });
  XUI::AddClickEventListener(LllusionWidget("img_jiantou_top"), [this] { OnClickTop(); }, true);
  XUI::AddClickEventListener(LllusionWidget("img_jiantou_down"), [this] { OnClickDown(); }, true);
  XUI::AddClickEventListener(LllusionWidget("img_all_attr"), [this] { OnClickOpenAllPro(); });
  // 6. The illusion list.
  if (auto ph = ph_list.find("ph_lllusion_list"); ph != ph_list.end()) {
    const Rect r = ph->second;
    const LayoutRecord* cell = TabRecord("ph_pet_cell_item");
    t.pet_list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<PetCellItem>(); }, cell);
    t.pet_list->SetItemsInterval(kRowGap);
    t.pet_list->SetJumpDirection(ListView::Top);
    t.pet_list->SetSelectCallBack([this](BaseRender* row, int row_number) {
      const std::vector<int>& rows = lllusion_.listed;
      if (row_number >= 1 && row_number <= static_cast<int>(rows.size()))
        OnLllusionPetListSelect(row, rows[static_cast<size_t>(row_number - 1)]);
    });
    t.pet_list->AddTo(page, kLllusionListZ);
  }
  // 7. The empty prompts start empty; the all-attributes control stays hidden.
  for (const char* name : {"lbl_prompt_1", "lbl_prompt_2"})
    if (auto* l = dynamic_cast<Label*>(LllusionWidget(name))) l->setString("");
  ShowNode(LllusionWidget("img_all_attr"), false);
  t.built = true;
}

void MarsView::ReleaseMarsViewLllusion() {
  LllusionTab& t = lllusion_;
  if (LllusionModel()) LllusionModel()->SetlllusionCurSelected(1);
  t.built = false;
  t.cur_selected = 1;
  t.is_current_model_id = false;
  t.listed.clear();
  t.pet_attr_rows.clear();
  t.pet_list.reset();
  t.role_attr_list.reset();
  t.pet_attr_list.reset();
  t.monster_display.reset();
  t.role_display.reset();
  t.battle_power.reset();
  t.cost_cell.reset();
}

void MarsView::FlushMarsViewLllusion() {
  LllusionTab& t = lllusion_;
  if (!t.built || !LllusionModel() || !t.pet_list) return;
  // 1. The day's illusions; the arrows above three rows.
  t.listed = MarsData::GetPetUnrealCfgTwo();
  std::vector<ViewValue> rows;
  for (int i : t.listed) rows.emplace_back(i);
  t.pet_list->SetDataList(std::move(rows));
  const bool arrows = t.listed.size() > kRowsInView;
  ShowNode(LllusionWidget("img_jiantou_top"), arrows);
  ShowNode(LllusionWidget("img_jiantou_down"), arrows);
  auto row_of = [&t](int i) {
    for (size_t k = 0; k < t.listed.size(); ++k)
      if (t.listed[k] == i) return static_cast<int>(k + 1);
    return 0;
  };
  // 2. The open parameter (an illusion index) is taken once; later redraws keep the player's
  // choice. A parameter that names no listed illusion keeps the selection.
  if (view_param.IsNumber()) {
    const int asked = static_cast<int>(view_param.AsNumber());
    view_param = ViewValue("");
    const int row = row_of(asked);
    if (row > 0) {
      t.cur_selected = asked;
      t.pet_list->SelectIndex(row);
      if (row > 2) t.pet_list->JumpToIndex(3);
      return;
    }
    Log("[MarsView] the open parameter ", asked, " names no listed illusion; the selection stays");
  }
  int row = row_of(t.cur_selected);
  if (row == 0 && !t.listed.empty()) row = 1;
  if (row == 0) return;
  t.pet_list->SelectIndex(row);
  t.pet_list->JumpToIndex(row);
}

void MarsView::OnLllusionPetListSelect(BaseRender* /*row*/, int i) {
  LllusionTab& t = lllusion_;
  MarsData* m = LllusionModel();
  if (!t.built || !m) return;
  // 1. The selection.
  t.cur_selected = i;
  m->SetlllusionCurSelected(i);
  ShowNode(LllusionWidget("layout_start"), false);
  // 2. The role attributes (level 1's while the illusion is locked) and the companion's of the
  // player's profession, the same way.
  AttrShowList role_rows = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(m->GetLllusionCurAttrCfg(i, true)));
  const bool locked = role_rows.empty();
  ShowNode(LllusionWidget("lbl_prompt_2"), locked);
  if (locked)
    role_rows = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::ToAttrListF(MarsData::GetLllusionOneAttrCfg(i, true)));
  if (t.role_attr_list) t.role_attr_list->SetDataList(AttrRows(role_rows));
  const AttrList pet = locked ? MarsData::GetLllusionOneAttrCfg(i, false) : m->GetLllusionCurAttrCfg(i, false);
  t.pet_attr_rows = RoleAttrFormat::FormatRoleAttrStr(RoleAttrFormat::FliteMarsAttrByJob(RoleAttrFormat::ToAttrListF(pet)));
  ShowNode(LllusionWidget("lbl_prompt_1"), t.pet_attr_rows.empty());
  if (t.pet_attr_list) t.pet_attr_list->SetDataList(AttrRows(t.pet_attr_rows));
  // 3. The model.
  if (const std::optional<PetModelInfoRow> r = MarsData::GetLllusionModelid(i)) {
    if (r->isRole && t.role_display) t.role_display->SetRoleVo(r->roleid, r->weaponid, r->swingid);
    if (!r->isRole && t.monster_display) t.monster_display->SetMonsterVo(r->modelid, r->weaponid);
    if (t.role_display) t.role_display->SetVisible(r->isRole);
    if (t.monster_display) t.monster_display->SetVisible(!r->isRole);
  }
  // 4. The buff text.
  if (auto* rich = dynamic_cast<RichText*>(LllusionWidget("rich_buff_desc"))) {
    bool refused = false;
    const std::string text = DisplayMarkup(MarsData::GetBuffDesc(i), refused);
    if (refused && t.logged_buff.insert(i).second)
      Log("[MarsView] PetExerciseBodyConfig.buffDesc[", i, "] holds an element that is not plain display; it shows as text");
    RichTextUtil::ParseRichText(rich, text, kBuffFontSize, kBuffColor);
  }
  // 5. The worn mark.
  t.is_current_model_id = m->GetMarsModelId() == m->GetLllusionImgId(i);
  ShowNode(LllusionWidget("img_tick"), t.is_current_model_id);
  // 6. The battle power.
  if (t.battle_power) t.battle_power->SetNumber(MarsData::getHuanHuaCurBatNumber(i).value_or(0));
  // 7. The requirement.
  FlushLllusionRequirement(i);
  // 8. The buttons.
  const bool active = m->GetLllusionState(i) == 1;
  Node* action = LllusionWidget("btn_lllusion_action");
  XUI::SetButtonEffect(action, false);
  if (auto* btn = dynamic_cast<Button*>(action)) btn->loadTextures(ResPath::GetFMars(active ? "mar_huagnh_zi" : "mar_active_zi"));
  XUI::SetButtonEnabled(action, !active);
  if (!active) XUI::SetButtonEffect(action, m->CanActiveLllusion(i));
  ShowNode(LllusionWidget("layout_huan_hua"), active);
  // 9. The skill icon, for the illusions that have one.
  Node* skill = LllusionWidget("img_skill_mar_icon");
  const std::string skill_path = ResPath::GetFMars("mars_skill_" + std::to_string(i));
  const bool has_skill = mars_res::ImageExists(skill_path);
  if (has_skill)
    if (auto* img = dynamic_cast<ImageView*>(skill)) img->loadTexture(skill_path);
  ShowNode(skill, has_skill);
  // 10. The placement of the illusion's model; an illusion without a row stands at the tab's
  // own spot at scale 1, so no illusion keeps the one drawn before it.
  Vec2 at;
  float scale = 1;
  if (auto ph = ph_list.find("ph_lllusion_model"); ph != ph_list.end()) at = ph->second.origin;
  if (auto pos = Config.llusionPos.find(i); pos != Config.llusionPos.end()) {
    at = Vec2{static_cast<float>(pos->second.x), static_cast<float>(pos->second.y)};
    scale = static_cast<float>(pos->second.scale);
  }
  if (t.monster_display) {
    t.monster_display->SetPosition(at.x, at.y);
    t.monster_display->SetScale(scale);
  }
  if (t.role_display) {
    t.role_display->SetPosition(at.x, at.y);
    t.role_display->SetScale(scale);
  }
}

void MarsView::FlushLllusionRequirement(int i) {
  LllusionTab& t = lllusion_;
  MarsData& m = *LllusionModel();
  Node* cost_area = LllusionWidget("layout_cost_item");
  Node* stars_text = LllusionWidget("text_zb_starlv_num");
  Node* stars_label = LllusionWidget("label_role_starlv_des");
  const int need_stars = MarsData::getRoleZbStarLvFromConfig(i);
  const std::optional<ConsumeList> costs = MarsData::GetLllusionComsumeCfg(i);
  if (m.GetLllusionState(i) == 1 || (need_stars <= 0 && !costs)) {
    ShowNode(cost_area, false);
    ShowNode(stars_text, false);
    ShowNode(stars_label, false);
    return;
  }
  if (need_stars <= 0) {
    const ConsumeEntry cost = costs->empty() ? ConsumeEntry{} : costs->front();
    const int64_t need = cost.count > 0 ? cost.count : 1;
    const int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
    if (t.cost_cell) t.cost_cell->SetData(ViewValue::Map({{"type", 0}, {"item_id", cost.id}, {"num", need}}));
    SetColoredText(LllusionWidget("text_needitem_num"), std::to_string(have) + "/" + std::to_string(need), have >= need);
    ShowNode(cost_area, true);
    ShowNode(stars_text, false);
    ShowNode(stars_label, false);
    return;
  }
  const int64_t stars = MarsData::GetEquipStars();
  SetColoredText(stars_text, std::to_string(stars) + "/" + std::to_string(need_stars), stars >= need_stars);
  ShowNode(stars_text, true);
  ShowNode(stars_label, true);
  ShowNode(cost_area, false);
}

void MarsView::OnClickUpgradeLllusion() { MarsCtrl::SendMarsLllusionOperate(1, lllusion_.cur_selected); }

void MarsView::OnClickLllusion() {
  if (lllusion_.is_current_model_id) MarsCtrl::SendMarsLllusionOperate(2, 0);
  else MarsCtrl::SendMarsLllusionOperate(2, lllusion_.cur_selected, 2);
}

void MarsView::OnClickTop() {
  if (lllusion_.pet_list) lllusion_.pet_list->JumpToIndex(1);
}

// The end of the list is its last listed row: the day filter may list fewer illusions than the
// table holds.
void MarsView::OnClickDown() {
  if (lllusion_.pet_list && !lllusion_.listed.empty())
    lllusion_.pet_list->JumpToIndex(static_cast<int>(lllusion_.listed.size()));
}

void MarsView::OnClickOpenAllPro() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MarsAllPro);
}

// The element avatar window's frame, common tab and info tab.
#include "game/hua_shen/hua_shen_view.h"


#include "config/server/companion_tables.h"
#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/hua_shen/hua_shen_ctrl.h"
#include "game/map/map_ctrl.h"
#include "game/mars/mars_data.h"
#include "game/mars/mars_skill_tips.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "protocol/hua_shen_msg.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kConsumeFontSize = 18, kLinkFontSize = 16;
constexpr int kModelFacing = 4;  // down
// Links and model share the same parent page, and the higher order keeps the links drawn above the
// model.
constexpr int kLinkZ = 60, kModelZ = 20;
// The info tab's three skill icons open the companion skills of types 1 to 3.
constexpr int kInfoSkills = 3;

// Gives an empty string while no Language instance exists, so callers can pass the result on
// unchecked.
std::string HsText(const char* key) { return Language::Instance ? Language::Instance->Text("HuaShen", key) : ""; }

Color3B ToColor(C3b c) { return Color3B{c.r, c.g, c.b}; }

// A null node or one that is not a Label is ignored, which lets callers hand in a widget lookup
// directly.
void SetLabel(Node* node, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(node)) l->setString(text);
}

// Gives null when the row's layout has no such label, hence the check before each use in the
// renders.
Label* RenderLabel(XuiNodeList& list, const char* name) {
  auto it = list.find(name);
  return it == list.end() ? nullptr : dynamic_cast<Label*>(it->second.get());
}

}  // namespace

// ---- renders

void CollectAttrReander::CreateChild() {
  BaseRender::CreateChild();
}

// Just the first entry of each vector is read, matching AttrRows, which puts at most one into
// each. All three labels are written on every flush, with blanks where data is missing, so no
// earlier text stays behind.
void CollectAttrReander::OnFlush() {
  const HuaShenAttrRow* row = data_.AsObject<HuaShenAttrRow>();
  Label* name = RenderLabel(node_t_list, "lbl_attr_name");
  Label* value = RenderLabel(node_t_list, "lbl_attr_value");
  Label* next = RenderLabel(node_t_list, "lbl_attr_next");
  const AttrShowRow* cur = row && !row->attr.empty() ? &row->attr.front() : nullptr;
  const AttrShowRow* up = row && !row->next_attr.empty() ? &row->next_attr.front() : nullptr;
  if (name) name->setString(cur ? cur->type_str + "：" : "");
  if (value) value->setString(cur ? cur->value_str : "");
  if (next) {
    // At the top level next_attr is empty, so the label is cleared and hidden, arrow included.
    next->setString(up ? "→ " + up->value_str : "");
    next->setVisible(up != nullptr);
  }
}

void HuaShenInfoAttrRender::CreateChild() { BaseRender::CreateChild(); }

void HuaShenInfoAttrRender::OnFlush() {
  const AttrShowRow* row = data_.AsObject<AttrShowRow>();
  Label* name = RenderLabel(node_t_list, "lbl_attr_name");
  Label* value = RenderLabel(node_t_list, "lbl_attr_value");
  // Without a row object the name is blanked and the value label carries the not-active text,
  // borrowed from the Wing group of the language table.
  if (!row) {
    if (name) name->setString("");
    if (value) value->setString(Language::Instance ? Language::Instance->Text("Wing", "NotActiveLabel") : "");
    return;
  }
  if (name) name->setString(row->type_str + "：");
  if (value) value->setString(row->value_str);
}

// ---- frame

HuaShenView::HuaShenView() : XuiBaseView(ViewName::HuanShenView) {
  SetModal(true);
  is_any_click_close = true;
  def_index = TabIndex::hua_shen_com;
  texture_path_list = {"res/xui/f_mars.png", "res/xui/f_title.png", "res/xui/f_golden_body.png", "res/xui/f_role.png",
                       "res/xui/f_mounts.png"};
  // Parts 1 to 4 of kLayout belong to one tab index each, the same indices that LoadCallBack and
  // OnFlush branch on. A further tab needs an entry here, a branch in both of those, a release
  // step and an image in CreateTabbar.
  config_tab = {{"common_new_ui_cfg", 1, {0}},
                {"SixOne_ui_cfg", 1, {0}},
                {kLayout, 1, {TabIndex::hua_shen_com}},
                {kLayout, 2, {TabIndex::hua_shen_equip}},
                {kLayout, 3, {TabIndex::hua_shen_magic}},
                {kLayout, 4, {TabIndex::hua_shen_info}},
                {"common_new_ui_cfg", 2, {0}}};
  for (int tab : {TabIndex::hua_shen_com, TabIndex::hua_shen_equip, TabIndex::hua_shen_magic, TabIndex::hua_shen_info})
    titlePathIndex[tab] = ResPath::GetFTitle("six_one_title");
}

HuaShenView::~HuaShenView() {
  // The skill tips are made on the first icon press, so they may not exist. They outlive
  // ReleaseCallBack and are let go here.
  if (skill_tips_) skill_tips_->DeleteMe();
  skill_tips_.reset();
  // While this body runs, virtual calls still reach this class's overrides, such as
  // ReleaseCallBack. From the base destructor they no longer would.
  DeleteMe();
}

void HuaShenView::LoadCallBack(int index, int loaded_times) {
  // The tab bar belongs to the whole window, not to one tab, so it is made with the first load,
  // whichever tab that is.
  if (loaded_times <= 1) CreateTabbar();
  if (index == TabIndex::hua_shen_com) InitComTab();
  else if (index == TabIndex::hua_shen_equip) InitEquipTab();
  else if (index == TabIndex::hua_shen_magic) InitMagicTab();
  else if (index == TabIndex::hua_shen_info) InitInfoTab();
}

void HuaShenView::ShowIndexCallBack(int index) {
  // Brings the bar in step with the shown tab when the change did not come from a press on the
  // bar, for example when the window is opened on a given tab.
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index);
}

void HuaShenView::OnFlush(const XuiFlushParam& param_t, int index) {
  // A flush without the "all" key redraws nothing, whatever else it carries.
  if (!param_t.count("all")) return;
  if (index == TabIndex::hua_shen_com) FlushComTab();
  else if (index == TabIndex::hua_shen_equip) FlushEquipTab();
  else if (index == TabIndex::hua_shen_magic) FlushMagicTab();
  else if (index == TabIndex::hua_shen_info) FlushInfoTab();
}

void HuaShenView::ReleaseCallBack() {
  ReleaseComTab();
  info_.list.reset();
  // Clearing the flag makes the next load of the info tab ask the server for the attributes again.
  info_loaded_ = false;
  ReleaseEquipTab();
  ReleaseMagicTab();
  // This raw pointer refers to the object tabbar_ owns, so it is cleared first and never points at
  // a destroyed bar.
  tabbar = nullptr;
  tabbar_.reset();
}

void HuaShenView::CreateTabbar() {
  Node* root = GetRootNode();
  if (tabbar_ || !root) return;
  const char* images[] = {"six_one_1", "celebrate_lantern_3", "gift_send_3", "gift_send_5"};
  std::vector<std::string> backgrounds;
  std::vector<std::pair<std::string, std::string>> paths;
  // The images follow the order of the tabs, and both vectors get one entry per image, so their
  // positions stay aligned.
  for (const char* image : images) {
    paths.emplace_back(ResPath::GetFTabbar(std::string(image) + "_normal"), ResPath::GetFTabbar(std::string(image) + "_select"));
    backgrounds.push_back(ResPath::GetTabbarBtn("btn_001"));
  }
  tabbar_ = std::make_unique<Tabbar>();
  // A press is passed on only while the window is open. The tab captions come from the language
  // table and are an empty list without it.
  tabbar_->CreateWithPathList(
      root, kTabbarX, kTabbarY, [this](int index) { if (IsOpen()) ChangeToIndex(index); }, backgrounds, true, paths,
      Language::Instance ? Language::Instance->List("HuaShen", "TabGroup") : std::vector<std::string>{});
  tabbar_->SetSpaceInterval(kTabbarSpace);
  // Starts on the tab being shown, or on the common tab while no index above 0 is set.
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : TabIndex::hua_shen_com);
  tabbar = tabbar_.get();
}

// ---- common tab

void HuaShenView::InitComTab() {
  Node* page = GetWidget("layout_hua_shen_com");
  // role_list doubles as the mark that the tab is built: a repeated load stops here, and
  // ReleaseComTab resets it so that a reopened window builds the tab anew.
  if (!page || com_.role_list) return;
  ComTab& t = com_;
  // The avatar: the big monster model, facing down.
  t.model = std::make_unique<ModelAnimate>(
      [](int id, const std::string& action, int dir) {
        AnimRes r = ResPath::GetMonsterBigAnimPath(id, action, dir, 0, false);
        return std::pair<std::string, std::string>(r.path, r.name);
      },
      page, kModelFacing);
  const Rect model_at = PlaceholderRect("ph_hua_shen_model", Rect(200, 150, 0, 0));
  t.model->SetAnimPosition(model_at.origin.x, model_at.origin.y);
  t.model->SetFrameInterval(FrameTime::RoleStand);
  t.model->SetZOrder(kModelZ);
  // The two attribute lists.
  auto make_list = [&](const char* ph) -> std::unique_ptr<ListView> {
    auto it = ph_list.find(ph);
    // A layout without the placeholder yields no list, which is why FlushComTab checks both lists
    // before filling them.
    if (it == ph_list.end()) return nullptr;
    const std::optional<LayoutRecord> item = ListItemRecord("ph_hua_shen_attr_item");
    const Rect r = it->second;
    auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<CollectAttrReander>(); }, item ? &*item : nullptr);
    list->SetJumpDirection(ListView::Top);
    list->AddTo(page, kListZ);
    return list;
  };
  t.role_list = make_list("ph_role_attr_list");
  t.pet_list = make_list("ph_pet_attr_list");
  // The buttons and the cost text.
  XUI::AddClickEventListener(ComWidget("btn_hua_shen_upgrade"), [this] { OnClickUpgrade(); }, true);
  XUI::AddClickEventListener(ComWidget("btn_hua_shen_action"), [this] { OnClickAction(); }, true);
  XUI::AddClickEventListener(ComWidget("btn_hua_shen_tips"), [this] { OnClickComTips(); }, true);
  if (auto* rich = dynamic_cast<RichText*>(ComWidget("rich_hua_shen_consume"))) XUI::RichTextSetCenter(rich);
  // The two links: the rune window and the element NPC.
  auto link = [&](const char* key, const char* ph, std::function<void()> fn) {
    const Rect at = PlaceholderRect(ph, Rect(0, 0, 0, 0));
    auto l = RichTextUtil::CreateLinkText(HsText(key), kLinkFontSize, ToColor(COLOR3B.COLOR_36FF00), std::move(fn));
    l->setPosition(at.origin.x, at.origin.y);
    // The page takes over the link node; what is kept is a handle, which ReleaseComTab drops.
    return NodeRef(page->addChild(std::move(l), kLinkZ));
  };
  t.upgrade_link = link("UpgradeLabel", "ph_upgrade_link", [this] { OnClickUpgradeLink(); });
  t.element_link = link("ElementLabel", "ph_element_link", [this] { OnClickElementLink(); });
  // The companion skill icons.
  const int max_type = PetSkillConfig ? PetSkillConfig->SkillMaxType : 0;
  // The type is captured by value because the loop variable is gone by the time an icon is
  // pressed. Without PetSkillConfig the bound is 0 and no icon is bound.
  for (int type = 1; type <= max_type; ++type)
    XUI::AddClickEventListener(ComWidget("img_com_skill_" + std::to_string(type)), [this, type] { OnClickSkill(type); });
}

void HuaShenView::FlushComTab() {
  ComTab& t = com_;
  const HuaShenData* data = HuaShenData::Instance;
  // Data can change while this tab's layout is not loaded; then there is nothing to draw on.
  if (!GetWidget("layout_hua_shen_com") || !data) return;
  const int level = data->GetHuaShenLv();
  // 1. Level, model and the two button images.
  if (Language::Instance) SetLabel(ComWidget("lbl_hua_shen_level"), Language::Instance->Format("HuaShen", "LimitSkillLv", level));
  if (t.model) t.model->Show(HuaShenData::GetHuaShenMonId());
  // Level 0 means the avatar is not yet activated, so the button gets a picture of its own there.
  if (auto* b = dynamic_cast<Button*>(ComWidget("btn_hua_shen_upgrade"))) b->loadTextures(ResPath::GetFButtonImg(level == 0 ? "087" : "010"));
  if (auto* b = dynamic_cast<Button*>(ComWidget("btn_hua_shen_action")))
    b->loadTextures(ResPath::GetFButtonImg(data->GetHuaShenState() == 0 ? "mars_004" : "mars_005"));
  // 2. The attribute rows.
  auto rows = [](std::vector<HuaShenAttrRow> list) {
    std::vector<ViewValue> out;
    // Each row is moved into a ViewValue as a HuaShenAttrRow, the very type CollectAttrReander
    // asks for; with another type the row would stay blank.
    for (HuaShenAttrRow& r : list) out.push_back(ViewValue::Object(std::move(r)));
    return out;
  };
  if (t.role_list) t.role_list->SetDataList(rows(data->GetHuaShenRoleAttrList()));
  if (t.pet_list) t.pet_list->SetDataList(rows(data->GetHuaShenPetAttrList()));
  // 3-4. The highlight and the cost: the breakthrough's when the level has one.
  t.highlight = level == 0;
  // A breakthrough cost takes precedence over the level-up cost, and its presence also decides
  // act_type below.
  const std::optional<ElementAvatarCost> breakth = data->GetHuaShenReakthConsume();
  const std::optional<ElementAvatarCost> cost = breakth ? breakth : data->GetHuaShenComConsume();
  // Example: if a breakthrough row with a cost has maxCanUpLv 10, level 10 shows that cost and
  // sends 1, while level 11 without such a row shows the level-up cost and sends 2. Level 0 sends
  // 1 in any case.
  t.act_type = level == 0 || breakth ? 1 : 2;
  auto* rich = dynamic_cast<RichText*>(ComWidget("rich_hua_shen_consume"));
  // Covers a level with neither cost, such as one above the top: the text is emptied so that the
  // previous level's cost does not remain.
  if (!cost) {
    if (rich) RichTextUtil::ParseRichText(rich, "", kConsumeFontSize);
  } else if (const ItemConfigRecord* cfg = ItemData::Config(cost->id)) {
    const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost->id) : 0;
    // Holding exactly the needed count suffices: 5 of 5 is green, 4 of 5 is red.
    const bool enough = held >= cost->count;
    if (rich && Language::Instance)
      RichTextUtil::ParseRichText(rich,
                                  Language::Instance->Format("HuaShen", "HuaShenConsume", cost->id, cfg->name,
                                                             enough ? "00FF00" : "FF0000", held, cost->count),
                                  kConsumeFontSize);
    // Affordability can switch the highlight on but not off, so at level 0 the button stays lit
    // whatever the bag holds.
    if (enough) t.highlight = true;
  }
  if (rich) XUI::RichTextSetCenter(rich);
  XUI::SetButtonEffect(ComWidget("btn_hua_shen_upgrade"), t.highlight);
  // 5. The inheritance.
  if (Language::Instance)
    SetLabel(ComWidget("lbl_inher_prop"), Language::Instance->Format("HuaShen", "HuaShenAttPro",
                                                                     RoleAttrFormat::FormatAttrValue(data->GetInherProp() * 100) + "%"));
  // 6. The companion's skills.
  FlushComSkills();
}

void HuaShenView::FlushComSkills() {
  MarsData* mars = MarsData::Instance;
  const int max_type = PetSkillConfig ? PetSkillConfig->SkillMaxType : 0;
  for (int type = 1; type <= max_type; ++type) {
    const std::string n = std::to_string(type);
    // The refresh stops at the first skill whose widgets the layout lacks.
    if (!ComWidget("layout_com_skill_" + n)) break;
    const MarsSkillEntry* skill = mars ? mars->GetPetSkillList(type) : nullptr;
    if (!skill) continue;  // the layout's defaults stay
    if (Language::Instance) SetLabel(ComWidget("lbl_com_skill_" + n), Language::Instance->Format("HuaShen", "LimitSkillLv", 20));
    // The picture needs an ImageView, but greying works on any node. An unset isActive counts as
    // inactive, and the grey state is written on every flush, so an icon regains its colour once
    // the skill becomes active.
    if (Node* icon = ComWidget("img_com_skill_" + n)) {
      if (auto* img = dynamic_cast<ImageView*>(icon)) img->loadTexture(ResPath::GetSkillIcon(skill->icon));
      icon->setGray(!skill->isActive.value_or(false));
    }
  }
}

// act_type is 0 until the common tab has been flushed once, and then 1 is sent. Otherwise the
// press matches the cost shown at the last flush.
void HuaShenView::OnClickUpgrade() { HuaShenCtrl::SendHuaShenUpgrade(com_.act_type > 0 ? com_.act_type : 1); }

void HuaShenView::OnClickAction() {
  const HuaShenData* data = HuaShenData::Instance;
  // Shares the upgrade message: 1 and 2 come from the upgrade button, 3 and 4 from this one. State
  // 0 or missing data sends 3, any other state sends 4. The stored state is not touched here.
  HuaShenCtrl::SendHuaShenUpgrade(data && data->GetHuaShenState() != 0 ? 4 : 3);
}

void HuaShenView::OnClickComTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(HsText("HuaShenComContent"), HsText("HuaShenComTitle"));
}

// The rune window is a later feature's: nothing opens while no one registers it.
void HuaShenView::OnClickUpgradeLink() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::RuneView);
}

void HuaShenView::OnClickElementLink() {
  // The result of the teleport is not looked at: the window closes either way.
  MapCtrl::FlyTo(TelePort::enTpToNpcAtSameScene, kElementNpc, kElementScene);
  Close();
}

void HuaShenView::OnClickSkill(int skill_type) {
  // One tips window serves the icons of both the common and the info tab. It is created on the
  // first press and reused, and the skill is set before opening so that it opens on the pressed
  // one.
  if (!skill_tips_) skill_tips_ = std::make_unique<MarsSkillTips>();
  skill_tips_->SetSkillTips(skill_type);
  skill_tips_->Open();
}

void HuaShenView::ReleaseComTab() {
  // Every built piece is dropped while the ComTab struct itself stays, ready for InitComTab to
  // fill again.
  com_.model.reset();
  com_.role_list.reset();
  com_.pet_list.reset();
  com_.upgrade_link = NodeRef();
  com_.element_link = NodeRef();
  com_.highlight = false;
}

// ---- info tab

void HuaShenView::InitInfoTab() {
  Node* page = GetWidget("layout_hua_shen_info");
  if (!page || info_.list) return;
  // Without the placeholder no list exists and FlushInfoTab returns early, but the skill icons
  // below are bound all the same.
  if (auto it = ph_list.find("ph_info_attr_list"); it != ph_list.end()) {
    const std::optional<LayoutRecord> item = ListItemRecord("ph_hua_shen_info_item");
    const Rect r = it->second;
    info_.list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<HuaShenInfoAttrRender>(); }, item ? &*item : nullptr);
    info_.list->SetJumpDirection(ListView::Top);
    info_.list->AddTo(page, kListZ);
  }
  for (int type = 1; type <= kInfoSkills; ++type)
    XUI::AddClickEventListener(InfoWidget("img_info_skill_" + std::to_string(type)), [this, type] { OnClickSkill(type); });
  // The computed attributes are asked for once per load of the tab.
  if (!info_loaded_) {
    // The flag is set before the request goes out, so a repeated load cannot send a second one.
    // Until new records are stored, FlushInfoTab shows those already in HuaShenData.
    info_loaded_ = true;
    HuaShenCtrl::SendHuaShenShowProReq();
  }
}

void HuaShenView::FlushInfoTab() {
  const HuaShenData* data = HuaShenData::Instance;
  if (!info_.list || !data) return;
  // The server's records are turned into the attribute list form the shared formatter takes, with
  // values widened to double and the optional third field left empty.
  AttrListF list;
  for (const HuaShenProRecord& r : data->GetHuaShenShowPro())
    list.push_back(AttrEntryF{r.type, static_cast<double>(r.value), std::nullopt});
  // The profession goes to the formatter as an extra argument, which the common tab's rows do
  // without; it is 0 when there is no role data.
  const int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  std::vector<ViewValue> rows;
  // The formatted rows are a temporary that lives as long as the loop, so each one can be moved
  // out. Each is wrapped as an AttrShowRow, the type HuaShenInfoAttrRender reads.
  for (AttrShowRow& r : RoleAttrFormat::FormatRoleAttrStr(CommonDataManager::GetAttrByJob(list), prof))
    rows.push_back(ViewValue::Object(std::move(r)));
  info_.list->SetDataList(std::move(rows));
}

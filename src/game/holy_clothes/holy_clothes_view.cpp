/*
 * Runs the soul gear window, which switches between an activation page and an upgrade page for the
 * kind of the selected tab. LoadCallBack builds the tab strip, progress bar, first list and click
 * handlers once; after that tab changes and flushes lead to ShowPage, which picks the page by
 * whether a piece is worn. The click handlers send requests and do not touch the pages, which
 * change at the next flush. tabbar_ doubles as the sign that the widgets exist, and level_list
 * carries the last shown star count from one draw to the next to choose an effect.
 */
#include "game/holy_clothes/holy_clothes_view.h"

#include <algorithm>
#include <cmath>

#include "config/tables/item_config.h"
#include "config/tables/map_config_table.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/bag/equip_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/role_attr_format.h"
#include "game/common/view_def.h"
#include "game/holy_clothes/holy_clothes_ctrl.h"
#include "game/holy_clothes/holy_clothes_data.h"
#include "game/holy_clothes/holy_clothes_renders.h"
#include "game/map/map_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/game_math.h"
#include "runtime/models/role_data.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/tabbar_two.h"
#include "runtime/ui/ui_services.h"

namespace {

constexpr const char* kActRoot = "layout_mind_act";
constexpr const char* kUpRoot = "layout_mind_up";

std::string MindText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"Mind", key}) : ""; }
std::string MindTextOf(const char* key, int kind) {
  return Language::Instance ? Language::Instance->TextAt({"Mind", key, kind}) : "";
}

// A missing node or one of another type makes the cast give null, and the text is then skipped
// without a message.
void PageRich(Node* node, const std::string& text, float size, C3b color, bool centred) {
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, Color3B{color.r, color.g, color.b});
  if (centred) XUI::RichTextSetCenter(rich);
}

void PageShow(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void PageImage(Node* n, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(n)) img->loadTexture(path);
}

}  // namespace

HolyClothesView::HolyClothesView() : XuiBaseView(ViewName::HolyClothesView) {
  texture_path_list = {"res/xui/f_wing.png", "res/xui/f_role.png", "res/xui/f_mounts.png", "res/xui/title.png"};
  const std::vector<int> tabs = {TabIndex::mind_arms, TabIndex::mind_clothes};
  // Each layout entry lists both tabs, so the two kinds share one set of widgets and ShowPage
  // swaps the page roots and their contents.
  config_tab = {{"common_new_ui_cfg", 1, tabs}, {kLayout, 1, tabs}, {kLayout, 2, tabs}, {"common_new_ui_cfg", 2, tabs}};
  SetModal(true);
  is_any_click_close = false;
  def_index = TabIndex::mind_arms;
  for (int tab : tabs) titlePathIndex[tab] = ResPath::GetFTitle("holy_clothes_title");
}

HolyClothesView::~HolyClothesView() { DeleteMe(); }

// The strip's selection counts once the strip exists; before that the view's own index stands in.
// Tab 20 gives kind 2, and an index of 0 or less falls back to the attack kind.
int HolyClothesView::ShownKind() const {
  const int tab = tabbar_ ? tabbar_->GetCurSelectIndex() : GetShowIndex();
  return tab > 0 ? tab / TabbarTwo::kIndexStep : MindType::AttackMind;
}

// An id of 0 or less, or one without a config record, gives no rows, so a caller can pass 0 to
// empty a list. Without role data the profession is passed on as absent rather than as 0.
std::vector<ViewValue> HolyClothesView::AttrRows(int item_id) const {
  std::vector<ViewValue> rows;
  const ItemConfigRecord* cfg = item_id > 0 ? ItemData::Config(item_id) : nullptr;
  if (!cfg) return rows;
  AttrListF attrs;
  for (const ItemStaticAttr& a : cfg->staitcAttrs) attrs.push_back(AttrEntryF{a.type, static_cast<double>(a.value), std::nullopt});
  attrs = CommonDataManager::AddAttr(AttrListF{}, std::move(attrs));
  const std::optional<int64_t> prof =
      RoleData::Instance ? std::optional<int64_t>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : std::nullopt;
  for (AttrShowRow& row : RoleAttrFormat::FormatRoleAttrStr(attrs, prof)) rows.push_back(ViewValue::Object(std::move(row)));
  return rows;
}

void HolyClothesView::LoadCallBack(int, int loaded_times) {
  // The widgets are built once per load of the window. tabbar_ is set only after the three roots
  // are found, and ShowPage and FlushRemind do nothing while it is null.
  if (loaded_times > 1 || tabbar_) return;
  Node* root = GetRootNode();
  Node* up = GetWidget(kUpRoot);
  Node* act = GetWidget(kActRoot);
  if (!root || !up || !act) return;
  // The tab strip: one tab per kind, numbered 10 and 20.
  tabbar_ = std::make_unique<TabbarTwo>();
  std::vector<TabbarTwo::TitleImages> titles;
  for (int i = 1; i <= 2; ++i) {
    const std::string base = "holy_clothes_tab_" + std::to_string(i);
    titles.push_back({ResPath::GetFTabbar(base + "_normal"), ResPath::GetFTabbar(base + "_select")});
  }
  const Rect bar = PlaceholderRect("ph_mind_tabbar", Rect(870, 380, 100, 180));
  // The strip is placed at the placeholder's y plus its height, 380 + 180 = 560 with the fallback
  // rect. The callback checks IsOpen, so a selection made while the window is not open does not
  // change the index.
  tabbar_->Create(root, bar.origin.x, bar.origin.y + bar.size.height, [this](int tab) { if (IsOpen()) ChangeToIndex(tab); },
                  {ResPath::GetTabbarBtn("btn_001")}, titles, true);
  tabbar_->ChangeToIndex(GetShowIndex() > 0 ? GetShowIndex() : TabIndex::mind_arms);
  // The soul points bar and its head glow.
  if (auto* loading = dynamic_cast<LoadingBar*>(GetWidget("prog_mind_soul"))) {
    prog_ = std::make_unique<ProgressBar>();
    prog_->SetView(loading);
    prog_->SetPercent(0);
    // The callback is set after the first SetPercent, and glow_ is created later still, so the
    // glow gets its starting place from the direct SetGlowAt(0) below.
    prog_->SetUpdateCallback([this](float current) { SetGlowAt(current); });
    glow_ = NodeRef(CommonFunc::CreateProgClippingEffect(GetWidget("layout_mind_prog"), loading));
    SetGlowAt(0);
  }
  // The activation page's attribute list.
  auto make_list = [&](Node* page, const char* ph, const char* item_name, bool next) {
    const Rect r = PlaceholderRect(ph, Rect(0, 0, 300, 120));
    const std::optional<LayoutRecord> item = ListItemRecord(item_name);
    std::unique_ptr<ListView> list =
        next ? ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<AcitvityMindNextAttrItem>(); }, item ? &*item : nullptr)
             : ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<AcitvityMindAttrItem>(); }, item ? &*item : nullptr);
    list->SetItemsInterval(kAttrSpace);
    list->AddTo(page, 10);
    return list;
  };
  act_list_ = make_list(act, "ph_mind_act_attr_list", "ph_mind_attr_item", false);
  // The link to the exchange tasks, on the upgrade page.
  if (Node* ph = GetWidget("layout_mind_link")) {
    auto rich = XUI::CreateRichText(0, 0, ph->getContentSize().width, ph->getContentSize().height);
    RichTextUtil::ParseRichText(rich.get(), MindText("GetMind"), kFontSize,
                                Color3B{COLOR3B.GREEN.r, COLOR3B.GREEN.g, COLOR3B.GREEN.b});
    XUI::RichTextSetCenter(rich.get());
    // The holder node takes ownership of the text and link_ only refers to it. The click listener
    // sits on the holder, so its whole area reacts, not just the letters.
    link_ = NodeRef(ph->addChild(std::move(rich), 10));
    XUI::AddClickEventListener(ph, [this] { OnClickLink(); }, true);
  }
  XUI::AddClickEventListener(GetWidget("btn_mind_act"), [this] { OnClickActivate(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_mind_up"), [this] { OnClickUpgrade(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_mind_look"), [this] { OnClickLook(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_mind_help_1"), [this] { OnClickHelp(); }, true);
  XUI::AddClickEventListener(GetWidget("btn_mind_help_2"), [this] { OnClickHelp(); }, true);
  ShowPage();
}

// The strip is moved first because ShowPage takes the kind from the strip's selection, not from
// the index passed here.
void HolyClothesView::ShowIndexCallBack(int index) {
  if (tabbar_) tabbar_->ChangeToIndex(index);
  Flush(index);
}

// The reminders are triggered before FlushRemind, which reads their values to set the marks on the
// tabs.
void HolyClothesView::OnFlush(const XuiFlushParam&, int) {
  ShowPage();
  if (RemindManager* rm = RemindManager::Instance) {
    rm->DoRemind(RemindName::MindUp);
    rm->DoRemind(RemindName::MindAct);
  }
  FlushRemind();
}

void HolyClothesView::FlushRemind() {
  RemindManager* rm = RemindManager::Instance;
  if (!tabbar_ || !rm) return;
  tabbar_->SetRemindByIndex(TabIndex::mind_arms, rm->GetRemind(RemindName::MindUp) > 0, ResPath::GetFCommon("remind_bg_1"));
  tabbar_->SetRemindByIndex(TabIndex::mind_clothes, rm->GetRemind(RemindName::MindAct) > 0, ResPath::GetFCommon("remind_bg_1"));
}

void HolyClothesView::ShowPage() {
  if (!tabbar_) return;
  const int kind = ShownKind();
  if (HolyClothesData::GetMindIsActivityByType(kind)) ShowUpgrade(kind);
  else ShowActivation(kind);
}

void HolyClothesView::ShowActivation(int kind) {
  const HolyClothesData* model = HolyClothesData::Instance;
  if (!model) return;
  // 1.
  level_list[kind] = kActivationMark;
  PageShow(GetWidget(kActRoot), true);
  PageShow(GetWidget(kUpRoot), false);
  // 2.
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_mind_act_title"))) title->setString(MindTextOf("MindTitle", kind));
  PageImage(GetWidget("img_mind_desc"), ResPath::GetFMind("desc" + std::to_string(kind)));
  // 3.
  if (act_list_) act_list_->SetDataList(AttrRows(model->GetMindFirstId(kind)));
  // 4.
  const int64_t held = HolyClothesData::GetCosumeItemId(kind);
  const int need = HolyClothesData::GetActivationNeed(kind);
  // Holding 3 of 10 shows 3/10 in ff3934; from 10 of 10 on the count turns to fff7d8, as an exact
  // match is enough.
  const char* colour = held < need ? "ff3934" : "fff7d8";
  PageRich(GetWidget("rich_mind_cost"),
           MindTextOf("MindCostName", kind) + ": {wordcolor;" + colour + ";" + std::to_string(held) + "/" + std::to_string(need) + "}",
           kFontSize, COLOR3B.COLOR_FFE199, true);
  // 5.
  PageRich(GetWidget("rich_mind_act_link"), MindTextOf("MindLink", kind), kFontSize, COLOR3B.COLOR_1CF21C, true);
}

void HolyClothesView::ShowUpgrade(int kind) {
  const HolyClothesData* model = HolyClothesData::Instance;
  Node* page = GetWidget(kUpRoot);
  if (!model || !page) return;
  // 1.
  PageShow(page, true);
  PageShow(GetWidget(kActRoot), false);
  // The two lists are made together the first time this page is shown, so testing cur_list_ also
  // covers next_list_.
  if (!cur_list_) {
    auto make = [&](const char* ph, bool next) {
      const Rect r = PlaceholderRect(ph, Rect(0, 0, 260, 120));
      const std::optional<LayoutRecord> item = ListItemRecord("ph_mind_attr_item");
      std::unique_ptr<ListView> list =
          next ? ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<AcitvityMindNextAttrItem>(); }, item ? &*item : nullptr)
               : ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<AcitvityMindAttrItem>(); }, item ? &*item : nullptr);
      list->SetItemsInterval(2);
      list->AddTo(page, 10);
      return list;
    };
    cur_list_ = make("ph_mind_cur_list", false);
    next_list_ = make("ph_mind_next_list", true);
  }
  // 2. The model, made again on a change of kind.
  if (model_kind_ != kind || !model_.get()) {
    // The old node has to leave its parent before the reference is dropped; otherwise it would
    // stay on the page with nothing left here to remove it by.
    if (Node* old = model_.get()) old->removeFromParent();
    model_ = NodeRef();
    Node* holder = GetWidget("layout_mind_model");
    const int res = HolyClothesData::GetWuqiResId(kind);
    if (holder && kind == MindType::AttackMind) {
      const AnimRes anim = ResPath::GetWuqiBigAnimPath(res, "stand", GameMath::DirDown);
      if (std::unique_ptr<AnimateSprite> sprite = RenderUnit::CreateAnimSprite(anim.path, anim.name)) {
        sprite->setPosition(holder->getContentSize().width / 2, holder->getContentSize().height / 2);
        model_ = NodeRef(holder->addChild(std::move(sprite), 10));
      }
    } else if (holder) {
      EffectArgs args;
      args.zorder = 10;
      model_ = NodeRef(RenderUnit::CreateEffect(res, holder, args));
    }
    model_kind_ = kind;
  }
  // 3.
  const ItemRecord* worn = HolyClothesData::GetMindIsActivityByType(kind);
  cur_list_->SetDataList(AttrRows(worn ? worn->item_id : 0));
  // An id of 0 or less means there is no further step: the next list is hidden with its old rows
  // left in it, and the maximum image takes its place.
  const int next_id = model->GetMindNextId(kind).first;
  PageShow(next_list_->GetView(), next_id > 0);
  PageShow(GetWidget("img_mind_max"), next_id <= 0);
  if (next_id > 0) next_list_->SetDataList(AttrRows(next_id));
  // 4. The soul points against the next cost; a step without a cost stands full.
  const int64_t held = HolyClothesData::GetSoul();
  const std::optional<int64_t> need = model->GetUpgradeCost(kind);
  // The division is done in double and rounded down, so 45 points against 120 give 37.5 and then
  // 37. 300 against 120 give 250, which is capped at 100 below. The test for a cost above 0 also
  // keeps the division from a zero divisor.
  const float percent =
      need && *need > 0 ? static_cast<float>(std::floor(static_cast<double>(held) / static_cast<double>(*need) * 100)) : 100.f;
  if (prog_) prog_->SetPercent(std::min(percent, 100.f), true);
  if (!need || *need <= 0) PageShow(glow_.get(), false);
  PageRich(GetWidget("rich_mind_soul"),
           "{wordcolor;ffffff;" + std::to_string(held) + "/" + (need ? std::to_string(*need) : std::string("-")) + "}", kFontSize,
           COLOR3B.COLOR_FFE199, true);
  // 5. Stage and stars, and the effect of a change.
  const auto [stage, star] = model->GetMindLevel(kind);
  // The comparison must come before the new star is stored. With nothing remembered, as on the
  // first display after a load, no effect plays. From 3 to 4 the star effect plays, from the mark
  // of 1000 the activation effect, and from 3 to 3 none. A fall in the count, such as 5 to 0 on a
  // new stage, counts as a change too.
  auto remembered = level_list.find(kind);
  if (remembered != level_list.end() && remembered->second != star)
    PlayUiEffect(remembered->second == kActivationMark ? kEffectActivated : kEffectStar, kEffectX, kEffectY);
  level_list[kind] = star;
  // With 3 stars the images 1 to 3 are shown and 4 and 5 hidden. Setting each one every time also
  // clears stars left from the other tab.
  for (int k = 1; k <= kStars; ++k) PageShow(GetWidget("img_mind_star_" + std::to_string(k)), k <= star);
  // Stage 0 borrows the number image of stage 1.
  PageImage(GetWidget("img_mind_stage"), ResPath::GetFUINumber("wing_" + std::to_string(stage == 0 ? 1 : stage)));
  // 6.
  PageShow(GetWidget("img_mind_look_tick"), false);
}

// The bar calls this as it moves. The place follows the current percent, so 50 puts the glow at
// 3.6 * 50 = 180, while the visibility follows the percent the bar is heading for. A bar on its
// way to 100 or to 0 therefore shows no glow even while it passes the values between.
void HolyClothesView::SetGlowAt(float percent) {
  Node* glow = glow_.get();
  if (!glow) return;
  const float target = prog_ ? prog_->GetTargetPercent() : percent;
  const HolyClothesData* model = HolyClothesData::Instance;
  const bool costed = model && model->GetUpgradeCost(ShownKind()).has_value();
  glow->setVisible(costed && target > 0 && target < 100);
  glow->setPositionX(kGlowScale * percent + kGlowOffset);
}

// Activation and upgrade send the same request, which carries nothing but the kind.
void HolyClothesView::OnClickActivate() { HolyClothesCtrl::SendUpgradeMind(ShownKind()); }

void HolyClothesView::OnClickUpgrade() { HolyClothesCtrl::SendUpgradeMind(ShownKind()); }

// Works as a toggle: 0 is sent when the soul look is the one now shown for this kind, 1 otherwise.
// Missing equipment data counts as not shown.
void HolyClothesView::OnClickLook() {
  const int kind = ShownKind();
  const bool shown = EquipData::Instance && EquipData::Instance->GetCurUserMondelType(kind) == EquipData::HolySoulType;
  HolyClothesCtrl::CSWearMind(kind, shown ? 0 : 1);
}

void HolyClothesView::OnClickHelp() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(MindText("MindTipContent"), MindText("MindTipTitle"));
}

// The level has to reach openLevel, and an equal level passes. Without role data the level counts
// as 0. A refusal shows the required level in a floating hint and opens no dialog.
void HolyClothesView::OnClickLink() {
  const EquipRecoveryTaskTable* cfg = EquipRecoveryTaskConfig.get();
  if (!cfg) return;
  const int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  if (level < cfg->openLevel) {
    if (SystemHint::Instance && Language::Instance)
      SystemHint::Instance->FloatingLabel(Language::Instance->FormatAt({"Mind", "Mind001"}, cfg->openLevel));
    return;
  }
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(MindText("MindAlret"));
  // The answer comes later than the click, so the config is fetched again here instead of keeping
  // the pointer from above. The captured view owns the alert and drops it on release.
  alert_->SetOkFunc([this] {
    const EquipRecoveryTaskTable* c = EquipRecoveryTaskConfig.get();
    if (!c) return;
    MapCtrl::FlyTo(MapTransmiType::offer_task, c->npcId, c->sceneId);
    Close();
  });
  alert_->Open();
}

// Clearing tabbar_ lets the next load build everything again. The node references are emptied
// because the nodes belong to the page, and a model_kind_ of 0 matches neither kind.
void HolyClothesView::ReleaseCallBack() {
  tabbar_.reset();
  act_list_.reset();
  cur_list_.reset();
  next_list_.reset();
  prog_.reset();
  alert_.reset();
  model_ = NodeRef();
  glow_ = NodeRef();
  link_ = NodeRef();
  model_kind_ = 0;
  level_list.clear();
}

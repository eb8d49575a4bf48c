// The achievement window's medal tab: the medal picture and stars, the current and next
// attributes, the progress of the achievement points towards the step's need, the activate and
// upgrade buttons (both send the one medal request), the change effects and the ways to get
// points.
#include <algorithm>

#include "base/log.h"
#include "config/server/achieve_tables.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/achieve/achieve_ctrl.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/achieve_view.h"
#include "game/bag/item_data.h"
#include "game/common/common_func.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/role_attr_format.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Builds the medal tab's widgets once and redraws them from AchieveData, the medal table and the
// role's attributes. MedalInit and CreateProgressBar make the widgets; MedalOnFlush fills them and
// adds the medal picture itself at the first flush that finds the medal active. MedalOnFlush draws
// the state and MedalChangeView decides whether the upgrade button can be pressed, so a change of
// points or coins needs both, as FlushMoney does. A press changes nothing here: it sends a
// request, and a later flush shows the new step once the model holds it. The node handles double
// as "already built" marks until MedalDelete clears them.
constexpr const char* kAchieveViewMedalLayout = "achieve_ui_cfg";
// Where the change effects play: over the medal (window root space).
constexpr float kPlayEffX = 210, kPlayEffY = 355;
constexpr float kStarSize = 40;

std::string Txt(const char* key) { return Language::Instance ? Language::Instance->Text("Achieve", key) : std::string(); }

// Reads 0 while no role data exists, so the tab then draws as if the role had no points.
int64_t AchieveViewMedalAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Swaps the texture but keeps the widget's size: the size is read before the load and put back
// after it, so a picture of another size cannot upset the layout. A null node or one of another
// type is skipped, because the cast gives null for both.
void SetAchieveViewMedalImage(Node* node, const std::string& path) {
  auto* img = dynamic_cast<ImageView*>(node);
  if (!img) return;
  const Size keep = img->getContentSize();
  img->loadTexture(path);
  img->setContentSize(keep);
}

// The step's attributes for the role's profession, as one rich text.
std::string AttrText(const AttrList& list) {
  // The table mixes the attributes of several professions in one list; only entries that IsForJob
  // accepts for this role are copied before formatting.
  const int64_t prof = RoleAttrFormat::RoleProf();
  AttrList own;
  for (const AttrEntry& a : list)
    if (a.IsForJob(static_cast<int32_t>(prof))) own.push_back(a);
  return RoleAttrFormat::FormatAttrContent(RoleAttrFormat::ToAttrListF(own));
}

// Parsing comes first and centring second, so the centring applies to the text just set. Empty
// text is passed on as well, which is how MedalOnFlush clears an attribute column.
void SetRich(Node* node, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(node)) {
    RichTextUtil::ParseRichText(rich, text);
    XUI::RichTextSetCenter(rich);
  }
}

// A way to get achievement points: its name; a press closes the achievement window and opens the
// entry's window ("view#tab"). An entry without one is only shown.
class GoToGroupRender : public BaseRender {
 protected:
  void CreateChild() override {
    BaseRender::CreateChild();
    XUI::AddClickEventListener(node_t_list["btn_goto"].get(), [this] {
      // The entry is read at the press and not when the listener is made, so a cell that was given
      // other data opens the right window.
      const BadgeGotoEntry* e = data_.AsObject<BadgeGotoEntry>();
      if (!e || !e->open || e->open->empty()) return;
      // The target is copied before the close: closing the window may drop the row and its data,
      // so after that only this local string is used.
      const std::string open = *e->open;
      if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::Achieve);
      ItemData::OpenViewByCfg(open);
    });
  }
  void OnFlush() override {
    const BadgeGotoEntry* e = data_.AsObject<BadgeGotoEntry>();
    if (!e) return;
    if (auto* name = dynamic_cast<Label*>(node_t_list["lbl_goto_name"].get())) name->setString(e->name);
  }
  // Left empty so that pressing a row puts no selection mark on it.
  void CreateSelectEffect() override {}
};

}  // namespace

// Stars are counted from 1 here and from 0 in the array: star 1 is stars_[0]. Numbers such as 0 or
// 6 give null, which the callers have to accept.
Node* AchieveView::GetStar(int i) const { return i >= 1 && i <= kStars ? stars_[static_cast<size_t>(i - 1)].get() : nullptr; }

AnimateSprite* AchieveView::GetPlayEffect() const { return play_eff_sprite_.as<AnimateSprite>(); }

// Can be called again without doubling nodes: each group of created nodes is guarded by its own
// handle. The activate and upgrade buttons start hidden, because MedalOnFlush is what learns
// whether the medal is active.
void AchieveView::MedalInit() {
  if (Node* show = GetWidget("layout_medal_show"); show && !stars_[0]) {
    const std::string unlit = ResPath::GetCommon("img_star_4");
    DeclareStandInSize(unlit, Size(kStarSize, kStarSize));
    DeclareStandInSize(ResPath::GetCommon("img_star_3"), Size(kStarSize, kStarSize));
    auto it = ph_list.find("ph_stars");
    const Rect at = it != ph_list.end() ? it->second : Rect(90, 162, 240, 36);
    // The area is cut into five equal slots with a star centred in each. With the fallback rect
    // the slot is 240 / 5 = 48 wide, so the first star stands at x = 90 + 24 = 114 and the last at
    // 306, all at y = 162 + 18 = 180.
    const float step = at.size.width / kStars;
    for (int i = 0; i < kStars; ++i) {
      auto star = XUI::CreateImageView(at.origin.x + step * (static_cast<float>(i) + 0.5F), at.origin.y + at.size.height / 2, unlit);
      star->setAnchorPoint({0.5F, 0.5F});
      star->setName("img_star_" + std::to_string(i + 1));
      stars_[static_cast<size_t>(i)] = show->addChild(std::move(star), 2);
    }
  }
  Node* cell = GetWidget("layout_medal_cell");
  // The cell is layered by z order: this effect at 1, the medal picture at 2 (added in
  // MedalOnFlush) and the activate button at 3, so the button stays on top.
  if (cell && !medal_eff_) medal_eff_ = RenderUnit::CreateEffect(kMedalEffect, cell, EffectArgs{.zorder = 1});
  if (cell && !act_btn_) {
    const Size s = cell->getContentSize();
    const std::string path = ResPath::GetCommon("btn_activate");
    DeclareStandInSize(path, Size(160, 60));
    auto btn = Button::create(path);
    btn->setAnchorPoint({0.5F, 0.5F});
    btn->setPosition(s.width / 2, s.height / 2);
    btn->setName("btn_activate");
    btn->setVisible(false);
    act_btn_ = cell->addChild(std::move(btn), 3);
    // Activation has no request of its own; the same message as in EquipUpgrade is sent. The
    // lambda captures nothing, so it does not depend on the view.
    XUI::AddClickEventListener(act_btn_.get(), [] {
      if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveMedalUpgradeReq();
    });
  }
  if (Node* up = GetWidget("btn_upgrade")) {
    XUI::AddClickEventListener(up, [this] { EquipUpgrade(); });
    up->setVisible(false);
    XUI::SetButtonEffect(up, false);
  }
  XUI::AddClickEventListener(GetWidget("btn_rules"), [this] { OpenTips(); });
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_cur_attr"))) XUI::RichTextSetCenter(rich);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_next_attr"))) XUI::RichTextSetCenter(rich);
  if (auto* detail = dynamic_cast<Label*>(GetWidget("lbl_medal_detail"))) detail->setString(Txt("Detail3"));
  if (Node* goto_layout = GetWidget("layout_medal_goto"); goto_layout && !goto_grid_) {
    auto it = ph_list.find("ph_goto_grid");
    const Rect at = it != ph_list.end() ? it->second : Rect(416, 36, 420, 100);
    const LayoutTablePtr layouts = UiLayoutTables::Get(kAchieveViewMedalLayout);
    LayoutRecord item;
    // The record is copied so that the row height can be set without altering the shared layout
    // table. If the table or the record is missing, a default record with that height is used.
    if (const LayoutRecord* r = layouts ? layouts->Get(kGotoLayout) : nullptr) item = *r;
    item.h = kGotoRowHeight;
    goto_grid_ = GridScroll::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, kGotoColumns,
                                    [] { return std::make_unique<GoToGroupRender>(); }, &item);
    goto_grid_->SetJumpDirection(ListView::Top);
    goto_grid_->AddTo(goto_layout, 2);
    goto_grid_->JumpToTop();
  }
}

// Needs the loading bar and its area from the layout, and does nothing if either is missing or the
// bar was already made.
void AchieveView::CreateProgressBar() {
  auto* bar = dynamic_cast<LoadingBar*>(GetWidget("prog_medal"));
  Node* area = GetWidget("layout_medal_progress");
  if (!bar || !area || medal_bar_) return;
  medal_bar_ = std::make_unique<ProgressBar>();
  medal_bar_->SetView(bar);
  medal_bar_->SetPercent(0);
  // The callback gets the value the bar shows now, while the target is asked from the bar: the
  // first places the tail, the second decides whether it is visible. A call before the tail exists
  // is harmless, since UpdateBallTail returns on a null tail.
  medal_bar_->SetUpdateCallback([this](float current) {
    if (medal_bar_) UpdateBallTail(current, medal_bar_->GetTargetPercent());
  });
  tail_eff_ = CommonFunc::CreateProgClippingEffectByEffectId(EFFECT_TYPE_NUM::ACTIVEMAR, area, bar);
  // Puts the new tail at the left end and hides it until a flush sets a target between 0 and 100.
  UpdateBallTail(0, 0);
  // The percentage text stands above the bar.
  if (Node* percent = GetWidget("lbl_medal_percent")) percent->setLocalZOrder(bar->getLocalZOrder() + 2);
}

void AchieveView::UpdateBallTail(float current, float target) {
  Node* tail = tail_eff_.get();
  if (!tail) return;
  // Turns a percentage into an offset from the bar's centre: 0 gives -220, 50 gives 0 and 75 gives
  // 75 * 440 / 100 - 220 = 110.
  tail->setPositionX(current * kBarHalf * 2 / 100 - kBarHalf);
  // Visibility follows the target and not the current value, so on the way to a full bar the tail
  // is already hidden, and an empty bar shows none.
  tail->setVisible(target > 0 && target < 100);
}

// Redraws the whole tab from the model. An inactive medal shows the activate button and hides the
// rest; an active one does the reverse and is then filled in. The list of ways to get points is
// refilled in both cases.
void AchieveView::MedalOnFlush() {
  AchieveData* m = AchieveData::Instance;
  if (!m) return;
  const bool activated = m->IsActived();
  if (Node* act = act_btn_.get()) act->setVisible(!activated);
  for (const char* name : {"rich_cur_attr", "rich_next_attr", "lbl_cur_title", "lbl_next_title", "btn_upgrade",
                           "layout_medal_progress", "lbl_medal_level", "img_medal_level"})
    if (Node* n = GetWidget(name)) n->setVisible(activated);
  if (Node* eff = medal_eff_.get()) eff->setVisible(activated);
  for (const NodeRef& star : stars_)
    if (Node* s = star.get()) s->setVisible(activated);

  if (activated) {
    const auto [level, star] = m->GetMedalLevel();
    // The step is the medal's single running index into the table, while level and star are the
    // pair used for the name and the pictures.
    int step = m->GetMedalIndex();
    const BadgeConfigTable* cfg = BadgeConfig.get();
    const BadgeLevelRow* cur = AchieveData::GetMedalLevelConfig(step);
    if (!cur && cfg && !cfg->leveldetail.empty()) {
      // A level beyond the table: the last step, with no name.
      DebugLog("[AchieveView] medal step ", step, " is not in the medal table: the last step is shown");
      step = static_cast<int>(cfg->leveldetail.size());
      cur = AchieveData::GetMedalLevelConfig(step);
    }
    // False after the fallback above, because step was then moved to the last row and no longer
    // equals the model's index. That leaves the next column empty, drops the medal's name and
    // keeps the button effect off.
    const bool in_table = cur && step == m->GetMedalIndex();
    const BadgeLevelRow* next = in_table ? AchieveData::GetMedalLevelConfig(step + 1) : nullptr;
    SetRich(GetWidget("rich_cur_attr"), cur ? AttrText(cur->attr) : std::string());
    // A next row without attributes of its own repeats the current ones. Reading cur here needs no
    // check: next can be set only when in_table holds, and that requires cur.
    SetRich(GetWidget("rich_next_attr"), next ? AttrText(next->attr.empty() ? cur->attr : next->attr) : std::string());
    if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_medal_level"))) {
      const std::string medal_name = in_table ? AchieveData::GetMedalName(level) : std::string();
      name->setString(Language::Instance ? Language::Instance->Format("Achieve", "MedalTipsName", medal_name, star) : medal_name);
    }
    const int64_t points = AchieveViewMedalAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE);
    const int64_t need = cur ? cur->needexp : 0;
    // A step that needs no points is reached.
    const float percent = need > 0 ? static_cast<float>(static_cast<double>(points) * 100 / static_cast<double>(need)) : 100.f;
    if (auto* text = dynamic_cast<Label*>(GetWidget("lbl_medal_percent")))
      text->setString(Language::Instance ? Language::Instance->Format("Achieve", "SocietyView", points, need) : std::string());
    if (medal_bar_) medal_bar_->SetPercent(percent, true);
    // The effect follows the points and the presence of a next step; the coin price is weighed in
    // MedalChangeView, which enables or disables the button itself.
    XUI::SetButtonEffect(GetWidget("btn_upgrade"), percent >= 100 && next);
    // With 3 stars, pictures 1 to 3 are lit and 4 and 5 are reset to unlit, so a drop from five
    // stars to one at a new level also draws correctly.
    for (int i = 1; i <= kStars; ++i) SetAchieveViewMedalImage(GetStar(i), ResPath::GetCommon(i <= star ? "img_star_3" : "img_star_4"));
    SetAchieveViewMedalImage(GetWidget("img_medal_level"), ResPath::GetFCompose("level_" + std::to_string(level)));
    const std::string picture = ResPath::GetFAchievePath("achieve_" + std::to_string(level));
    // The picture is made at the first flush with an active medal and afterwards only gets another
    // texture, so the jump action is started once and is not stacked by each refresh.
    if (auto* img = medal_img_.as<ImageView>()) {
      SetAchieveViewMedalImage(img, picture);
    } else if (Node* cell = GetWidget("layout_medal_cell")) {
      const Size s = cell->getContentSize();
      DeclareStandInSize(picture, Size(160, 160));
      auto made = XUI::CreateImageView(s.width / 2, s.height / 2, picture);
      made->setAnchorPoint({0.5F, 0.5F});
      made->setName("img_medal");
      medal_img_ = cell->addChild(std::move(made), 2);
      CommonAction::ShowJumpAction(medal_img_.get(), kMedalJump);
    }
  }
  const BadgeConfigTable* cfg = BadgeConfig.get();
  // The ways to get points are optional in the table; without them the grid keeps its present
  // content.
  if (goto_grid_ && cfg && cfg->GotoGetStuff) {
    std::vector<ViewValue> entries;
    for (const BadgeGotoEntry& e : *cfg->GotoGetStuff) entries.push_back(ViewValue::Object(e));
    goto_grid_->SetDataList(std::move(entries));
    goto_grid_->JumpToTop();
  }
}

// Decides whether the upgrade button can be pressed. While the medal is inactive it leaves the
// button alone, as MedalOnFlush has hidden it.
void AchieveView::MedalChangeView() {
  AchieveData* m = AchieveData::Instance;
  Node* up = GetWidget("btn_upgrade");
  if (!m || !up || !m->IsActived()) return;
  const int step = m->GetMedalIndex();
  const BadgeLevelRow* cur = AchieveData::GetMedalLevelConfig(step);
  // At the last step, or at one beyond the table, there is nothing to upgrade to: the button is
  // disabled and its reminder mark hidden.
  if (!cur || !AchieveData::GetMedalLevelConfig(step + 1)) {
    XUI::SetButtonEnabled(up, false);
    if (Node* mark = GetWidget("img_upgrade_remind")) mark->setVisible(false);
    return;
  }
  // Both prices must be covered, and an exact match is enough: a step needing 200 points and 1000
  // coins opens at 200 and 1000, but not at 200 and 999.
  XUI::SetButtonEnabled(up, cur->needexp <= AchieveViewMedalAttr(OBJ_ATTR::ACTOR_ACHIEVE_VALUE) &&
                                cur->needcoin <= CommonFunc::CheckMoneyCount(OBJ_ATTR::ACTOR_BIND_COIN));
}

// Picks the effect from the medal's state after the change, so the model must already hold the new
// step. Level 1 with star 1 is what an activation leads to; any other pair counts as an upgrade.
void AchieveView::UpdateMedal() {
  AchieveData* m = AchieveData::Instance;
  if (!m) return;
  const auto [level, star] = m->GetMedalLevel();
  SetShowPlayEff(level == 1 && star == 1 ? kActivateEffect : kUpgradeEffect, kPlayEffX, kPlayEffY);
}

// One sprite serves every effect. It is made at the first use and then moved and given another
// animation, so a second change during a running effect replaces it and does not draw over it.
void AchieveView::SetShowPlayEff(int effect_id, float x, float y) {
  Node* root = GetRootNode();
  if (!root) return;
  if (!play_eff_sprite_) play_eff_sprite_ = root->addChild(AnimateSprite::create(), kPlayEffectZ);
  auto* sprite = play_eff_sprite_.as<AnimateSprite>();
  if (!sprite) return;
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  sprite->setPosition(x, y);
  sprite->setVisible(true);
  sprite->SetAnimation(res.path, res.name, 1, FrameTime::Effect);
  // Recorded after the animation was set, so the number stays as it was when there is no root node
  // to play on.
  last_play_effect_ = effect_id;
}

void AchieveView::EquipUpgrade() {
  if (AchieveCtrl::Instance) AchieveCtrl::Instance->SendAchieveMedalUpgradeReq();
}

void AchieveView::OpenTips() {
  if (DescTipService::Instance) DescTipService::Instance->SetContent(Txt("Content"), Txt("Title"));
}

// Drops the grid and forgets the node handles. The empty handles matter: MedalInit, MedalOnFlush
// and SetShowPlayEff test them to decide whether to create a node, so a rebuilt window gets new
// ones.
void AchieveView::MedalDelete() {
  goto_grid_.reset();
  for (NodeRef& star : stars_) star = NodeRef();
  medal_eff_ = NodeRef();
  medal_img_ = NodeRef();
  act_btn_ = NodeRef();
  play_eff_sprite_ = NodeRef();
  tail_eff_ = NodeRef();
}

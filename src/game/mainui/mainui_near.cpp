/*
 * Shows nearby roles and bosses in a small panel and turns a row tap into a target selection
 * event. NearOpen builds the panel on first use and shows it, which starts a repeating quest; each
 * run, like each check box tap, goes through UpdateNearList, which collects rows from the scene,
 * stores them in rows_ and hands them to the list view. The list's one-based indices are positions
 * in rows_, so both must change together. Rows keep object ids, not pointers, and a tap looks the
 * object up again. Init has to come before NearOpen, because Build needs the root's effect layer.
 */
#include "game/mainui/mainui_near.h"

#include <algorithm>

#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/boss_reward/boss_reward_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/pets/pets_data.h"
#include "platform/scene/label.h"
#include "runtime/event_system.h"
#include "runtime/event_types.h"
#include "runtime/models/move_cache.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/hud_widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {

std::string Txt(std::string_view key) {
  return Language::Instance ? Language::Instance->Text("Mainui", std::string(key)) : std::string();
}

bool IsBoss(const SceneObj& o) { return o.GetVo().entity_type == EntityType::Boss; }

// Zero counts as "not set": an attribute of 0 with a fallback of 45 gives 45, while an attribute
// of 60 gives 60.
int64_t Attr(const SceneObj& o, const char* key, int64_t fallback) {
  const int64_t v = o.GetAttr(key);
  return v != 0 ? v : fallback;
}

}  // namespace

// ---- row ----

MainuiNearItem::MainuiNearItem(float width) : width_(width) { SetContentSize({width, kRowH}); }

// The label is centred with 20 units free on each side: a row 240 wide gets a text 200 wide, from
// 20 to 220.
void MainuiNearItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  auto rich = XUI::CreateRichText(width_ / 2, kRowH / 2, width_ - 40, kRowH);
  rich->setAnchorPoint({0.5f, 0.5f});
  label_ = v->addChild(std::move(rich));
  auto line = XUI::CreateImageView(width_ / 2, 0, ResPath::GetMainui("task_line"));
  line->setAnchorPoint({0.5f, 0});
  v->addChild(std::move(line));
}

// Picks one of three label forms in fixed order: baby mode, then the hidden-identity form, then
// the plain one. Bosses always get the plain form, as the first two need isRole.
void MainuiNearItem::OnFlush() {
  auto* rich = label_.as<RichText>();
  const NearRow* row = data_.AsObject<NearRow>();
  if (!rich || !row) return;
  rich->clearElements();
  text_.clear();
  // Names are other players' texts: escaped, they show as plain text and never as markup.
  std::string label;
  // The conditional produces a temporary optional, and binding it to a const reference keeps it
  // alive to the end of the function.
  const auto& hide = RoleData::Instance ? RoleData::Instance->GetHideInfo() : std::nullopt;
  if (row->isRole && row->baby_mode > 0) {
    // In this mode the second comma-separated field is the name to show: "A,B" gives "B", and a
    // name without a comma gives an empty label. No level is added.
    const auto parts = Split(row->name, ",");
    label = RichTextUtil::EscapeRichText(parts.size() > 1 ? parts[1] : "");
  } else if (row->isRole && hide) {
    // An absent or empty substitute name falls back to the row's own name, and an absent level to
    // 100. The row's real level and circle do not appear.
    label = RichTextUtil::EscapeRichText(hide->defName && !hide->defName->empty() ? *hide->defName : row->name) + " " +
            std::to_string(hide->defLevel.value_or(100)) + "级";
  } else {
    label = RichTextUtil::EscapeRichText(row->name);
    if (row->isRole) label += " " + std::to_string(row->circle) + "转";
    label += " " + std::to_string(row->level) + "级";
    // Added after the escaping on purpose: these braces must reach the parser as markup, while
    // braces inside a name must not.
    if (row->isXuanShangBoss) label += "{wordcolor;ff0000;(悬赏)}";
  }
  text_ = label;
  RichTextUtil::ParseRichText(rich, label, 16);
  XUI::RichTextSetCenter(rich);
}

// ---- list ----

MainuiNear::MainuiNear(MainuiView* view) : view_(view) {}

// The timer goes first because its callback uses `this`. The list is released before the panel
// that holds its nodes, and a panel already gone from the scene graph is skipped.
MainuiNear::~MainuiNear() {
  refresh_ = {};
  list_.reset();
  if (Node* p = panel_.get()) p->removeFromParent();
}

// The whole panel, pictures and texts alike, lives in the effect layer, so its own z-orders decide
// what covers what: background -1, list 1, check boxes 2, empty notice 3, close button 5.
void MainuiNear::Build() {
  Layout* eff = root_ ? root_->EffectLayout() : nullptr;
  if (!eff) return;
  const Size screen = MainuiScreenSize();
  auto panel = XUI::CreateLayout(screen.width - 220, screen.height - 320, kW, kH);
  // The anchor makes the position the panel's top right corner: on a 1000 x 700 screen that is
  // (780, 380), and the panel covers x 530 to 780 and y 210 to 380.
  panel->setAnchorPoint({1, 1});
  panel->setTouchEnabled(true);
  panel->setName("near_panel");
  Layout* p = eff->addChild(std::move(panel), 100);
  // Must be set before the UpdateNearList call at the end, which returns at once without a panel.
  panel_ = p;
  auto bg = XUI::CreateImageViewScale9(0, 0, kW, kH, ResPath::GetFCommon("img9_11"), {20, 42, 23, 12});
  bg->setAnchorPoint({0, 0});
  p->addChild(std::move(bg), -1);
  auto close = XUI::CreateImageView(kW, kH, ResPath::GetFCommon("btn_close"), true);
  close->setAnchorPoint({1, 1});
  close_ = p->addChild(std::move(close), 5);
  XUI::AddClickEventListener(close_.get(), [this] { SetIsVisible(false); });
  // The outer lambda may capture by reference as it runs only inside Build; the select callback
  // outlives Build and so copies the mode.
  auto make_box = [&](float x, const char* key, int mode) {
    auto box = CheckBox::create(ResPath::GetFCommon("17"), ResPath::GetFCommon("18"), Txt(key), 16);
    box->setPosition(x, kH - 38);
    CheckBox* raw = p->addChild(std::move(box), 2);
    raw->SetSelectCallBack([this, mode] {
      // Both boxes are set from the tapped mode, so they act as a radio pair, and tapping the
      // ticked box leaves it ticked. The null tests matter because each handle is assigned only
      // after make_box returns.
      if (auto* a = GetCheckAll()) a->setSelected(mode == ALL);
      if (auto* e = GetCheckEnemy()) e->setSelected(mode == CAN_ATK);
      UpdateNearList(mode);
    });
    return raw;
  };
  check_all_ = make_box(15, "NearAll", ALL);
  check_enemy_ = make_box(125, "NearEnemy", CAN_ATK);
  GetCheckAll()->setSelected(select_mode_ == ALL);
  GetCheckEnemy()->setSelected(select_mode_ == CAN_ATK);
  auto none = XUI::CreateText(kW / 2, 60, kW, 24, TextHAlign::Center, Txt("NearNoOne"), 16,
                              Color3B{COLOR3B.RED.r, COLOR3B.RED.g, COLOR3B.RED.b});
  none->setAnchorPoint({0.5f, 0.5f});
  none->setVisible(false);
  no_one_ = p->addChild(std::move(none), 3);
  const float list_w = 240;
  list_ = ListView::Create(5, 5, list_w, 120, ScrollDirection::Vertical,
                           [list_w] { return std::make_unique<MainuiNearItem>(list_w); });
  list_->AddTo(p, 1);
  list_->SetSelectCallBack([this](BaseRender*, int index) { OnSelectRow(index); });
  UpdateNearList();
}

void MainuiNear::NearOpen() {
  // The handle is also empty once the panel has been destroyed along with its parent, so opening
  // then builds a new one.
  if (!panel_) Build();
  SetIsVisible(true);
}

bool MainuiNear::GetIsVisible() const {
  const Node* p = panel_.get();
  return p && p->isVisible();
}

void MainuiNear::SetIsVisible(bool b) {
  Node* p = panel_.get();
  if (!p) return;
  p->setVisible(b);
  if (b) {
    // Handle 0 means no quest is running, so showing a visible panel again does not start a second
    // timer. Hiding drops the quest and ends the polling.
    if (refresh_.handle() == 0) refresh_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdateNearList(); }, kRefresh));
  } else {
    refresh_ = {};
  }
}

// Without an argument the current mode stays. Without a panel the call returns an empty list and
// also ignores a mode passed in.
std::vector<NearRow> MainuiNear::UpdateNearList(std::optional<int> select_mode) {
  if (!panel_) return {};
  if (select_mode) select_mode_ = *select_mode;
  // Stored before the list is filled, so that OnSelectRow finds the rows that match the indices on
  // screen.
  rows_ = GetRoleAndMonsterLit().first;
  std::vector<ViewValue> list;
  list.reserve(rows_.size());
  for (const NearRow& r : rows_) list.push_back(ViewValue::Object(r));
  if (list_) {
    list_->SetDataList(std::move(list));
    // The list counts from 1: a target at rows_[2] selects index 3. If the target is not listed,
    // no row is chosen here.
    for (size_t i = 0; i < rows_.size(); ++i)
      if (rows_[i].obj_id == AtkCache::target_obj_id) list_->ChangeToIndex(static_cast<int>(i) + 1);
  }
  if (Node* n = no_one_.get()) n->setVisible(rows_.empty());
  return rows_;
}

std::pair<std::vector<NearRow>, int> MainuiNear::GetRoleAndMonsterLit() const {
  std::vector<NearRow> rows;
  Scene* scene = Scene::Instance;
  if (!scene) return {rows, 0};
  auto pass = [&](const SceneObj* o) { return select_mode_ == ALL || scene->IsEnemy(o); };
  for (SceneObj* o : scene->GetRoleList()) {
    if (!pass(o)) continue;
    NearRow r;
    r.isRole = true;
    r.obj_id = o->GetObjId();
    r.level = static_cast<int>(Attr(*o, "CREATURE_LEVEL", o->GetVo().level));
    r.name = o->GetVo().name;
    r.circle = static_cast<int>(o->GetAttr("ACTOR_CIRCLE"));
    r.baby_mode = static_cast<int>(o->GetAttr("PROP_ACTOR_BECOME_BABY_STATUS"));
    rows.push_back(std::move(r));
  }
  for (SceneObj* o : scene->GetMonsterList()) {
    // Of the monsters only bosses that are not pets are listed; the next line drops one configured
    // monster id as well, and an id of 0 there turns that filter off.
    if (!pass(o) || !IsBoss(*o) || o->IsPet()) continue;
    if (PetEquipConfig.PetYueLingId != 0 && o->GetMonsterId() == PetEquipConfig.PetYueLingId) continue;
    NearRow r;
    r.isMonster = true;
    r.obj_id = o->GetObjId();
    r.level = static_cast<int>(Attr(*o, "CREATURE_LEVEL", o->GetVo().level));
    r.name = o->GetVo().name;
    r.isXuanShangBoss = isRewardBoss(*o);
    rows.push_back(std::move(r));
  }
  // Bosses come first, then higher levels, then higher ids: a role of 90 and bosses of 60 and 80
  // end up as boss 80, boss 60, role 90. The id settles ties, so equal levels do not swap places
  // between refreshes.
  std::sort(rows.begin(), rows.end(), [](const NearRow& a, const NearRow& b) {
    if (a.isMonster != b.isMonster) return a.isMonster;
    if (a.level != b.level) return a.level > b.level;
    return a.obj_id > b.obj_id;
  });
  // Counted before the return moves the rows out, after which the size could no longer be relied
  // on.
  const int n = static_cast<int>(rows.size());
  return {std::move(rows), n};
}

// A monster qualifies if it is alive, a config page lists its id for the current scene, and the
// state for that page has it as not killed.
bool MainuiNear::isRewardBoss(const SceneObj& monster) const {
  if (!BossRewardData::Instance || !BossRewardConfig) return false;
  const auto& states = BossRewardData::Instance->GetBossRewardList();
  const int monster_id = monster.GetMonsterId();
  const bool alive = !monster.IsDead();
  const int scene_id = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  const auto& pages = BossRewardConfig->bossList;
  for (size_t i = 0; i < pages.size(); ++i) {
    // Pages and states are paired by index. With three pages and two states the third page has
    // nothing to compare with, and the search ends.
    if (i >= states.size()) return false;
    for (const BossRewardBossCfg& b : pages[i].bossInfo) {
      if (b.bossId != monster_id || !alive || b.sceneId != scene_id) continue;
      for (const MsgBossRewardState& s : states[i].boss_states)
        if (s.boss_id == monster_id && s.killed == 0) return true;
    }
  }
  return false;
}

void MainuiNear::OnSelectRow(int index) {
  // Indices start at 1, so 0 and anything above the row count are rejected before index - 1 is
  // used.
  if (index < 1 || index > static_cast<int>(rows_.size()) || !Scene::Instance) return;
  SceneObj* o = Scene::Instance->GetObjectByObjId(rows_[index - 1].obj_id);
  if (!o) return;
  // The kind is tested on the object found now, not taken from the row, since the row dates from
  // the last refresh.
  const bool role = o->GetType() == SceneObjType::Role || o->GetType() == SceneObjType::MainRole;
  if (role || IsBoss(*o)) GlobalEventSystem::Fire(ObjectEventType::BE_SELECT, o, std::string("near"));
}

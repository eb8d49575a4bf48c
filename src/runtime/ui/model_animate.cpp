/*
 * Draws models as animated sprites and stacks them into role and monster figures. For a single
 * model, a change of id, action, direction or path function ends in Refresh, which asks the path
 * function for a sheet and an animation name and starts the sprite on them. The figures hang their
 * layers under one root node: position, scale, visibility and grey go to the root, while ids,
 * action and direction go to the layers. Nodes are fetched from references and tested for null
 * before use, so a display made without a parent ignores its calls.
 */
#include "runtime/ui/model_animate.h"

#include "platform/scene/stand_in.h"

namespace {
// A model without its art stands in as a figure of what it shows, at the size a window's model
// display gives a body: a role or an NPC standing, a monster heavier. Weapons, wings, mounts and
// the rest keep their faint outline (they lie over a body).
struct ModelFigure {
  StandIn kind = StandIn::Auto;
  Size size;
};
// The folder name must have a slash on both sides but may sit anywhere in the path: "res/role/7"
// counts as a role, "role/7" does not. The first match wins.
ModelFigure FigureOfSheet(std::string_view sheet) {
  auto in = [sheet](std::string_view folder) { return sheet.find(folder) != std::string_view::npos; };
  if (in("/monster/")) return {StandIn::MonsterFigure, Size(110, 130)};
  if (in("/npc/")) return {StandIn::NpcFigure, Size(70, 140)};
  if (in("/role/")) return {StandIn::RoleFigure, Size(70, 140)};
  return {};
}
}  // namespace

// The sprite stays hidden until a positive model id is shown. Without a parent there is no sprite,
// but the setters still store their values.
ModelAnimate::ModelAnimate(PathFunc path_func, Node* parent, int direction)
    : path_func_(std::move(path_func)), direction_(direction) {
  if (!parent) return;
  auto s = AnimateSprite::create();
  s->setVisible(false);
  sprite_ = parent->addChild(std::move(s));
}

ModelAnimate::~ModelAnimate() {
  // The parent owns the sprite, so it has to be taken off explicitly when the model goes.
  if (Node* s = sprite_.get()) s->removeFromParent();
}

void ModelAnimate::Show(int model_id) {
  // The same id is not filtered out here, so showing it again runs Refresh and undoes an earlier
  // SetVisible(false).
  model_id_ = model_id;
  Refresh();
}
void ModelAnimate::SetAction(const std::string& action) {
  if (action == action_) return;
  action_ = action;
  Refresh();
}
void ModelAnimate::SetDirection(int direction) {
  if (direction == direction_) return;
  direction_ = direction;
  Refresh();
}
void ModelAnimate::SetPathFunc(PathFunc fn) {
  path_func_ = std::move(fn);
  Refresh();
}
void ModelAnimate::SetAnimPosition(float x, float y) {
  if (Node* s = sprite_.get()) s->setPosition(x, y);
}
void ModelAnimate::SetFrameInterval(double seconds) {
  // The interval is stored as well as applied, because Refresh passes it on with the next
  // animation. Zero or less falls back to 0.1 s.
  frame_time_ = seconds > 0 ? seconds : 0.1;
  if (auto* s = GetAnimNode()) s->SetFrameTime(frame_time_);
}
void ModelAnimate::SetZOrder(int z) {
  if (Node* s = sprite_.get()) s->setLocalZOrder(z);
}
void ModelAnimate::SetScale(float sc) {
  if (Node* s = sprite_.get()) s->setScale(sc);
}
void ModelAnimate::SetVisible(bool v) {
  // A sprite without a model cannot be made visible. The flag itself is not kept, so the next
  // Refresh with a valid model shows the sprite again; owners that want it hidden must call this
  // after each redraw.
  if (Node* s = sprite_.get()) s->setVisible(v && model_id_ > 0);
}

void ModelAnimate::Refresh() {
  auto* s = GetAnimNode();
  if (!s) return;
  // A layer built with a null path function also ends here, whatever its id.
  if (model_id_ <= 0 || !path_func_) {
    s->Stop();
    s->setVisible(false);
    return;
  }
  auto [sheet, anim] = path_func_(model_id_, action_, direction_);
  const ModelFigure figure = FigureOfSheet(sheet);
  if (figure.kind != StandIn::Auto) {
    DeclareStandInSize(sheet, figure.size);
    s->setStandIn(figure.kind);
    // Facings run from 0 to 7, so direction 10 faces as 2; the path function gets the direction
    // unreduced.
    s->setStandInFacing(direction_ % 8);
  }
  // The loop count is read only here, so SetLoops takes effect with the next Refresh.
  s->SetAnimation(sheet, anim, loops_, frame_time_);
  s->setVisible(true);
}

// This form makes wing, body and weapon together and no mount, so SetMountResId does nothing on
// such a figure.
RoleDisplay::RoleDisplay(Node* parent, PathFunc body, PathFunc weapon, PathFunc wing) {
  if (!parent) return;
  Node* root = parent->addChild(Node::create());
  root_ = root;
  wing_ = std::make_unique<ModelAnimate>(wing, root);
  body_ = std::make_unique<ModelAnimate>(body, root);
  weapon_ = std::make_unique<ModelAnimate>(weapon, root);
  wing_->SetZOrder(0);
  body_->SetZOrder(1);
  weapon_->SetZOrder(2);
}

// Layers left out stay null, which the setters test for. The body is made whatever `parts` says.
RoleDisplay::RoleDisplay(Node* parent, const Parts& parts, PathFunc body, PathFunc weapon, PathFunc wing, PathFunc mount) {
  if (!parent) return;
  Node* root = parent->addChild(Node::create());
  root_ = root;
  // The layers stand from the mount up: mount, wing, body, weapon (the appearance over them).
  if (parts.mount) {
    mount_ = std::make_unique<ModelAnimate>(std::move(mount), root);
    mount_->SetZOrder(-1);
  }
  if (parts.wing) {
    wing_ = std::make_unique<ModelAnimate>(std::move(wing), root);
    wing_->SetZOrder(0);
  }
  body_ = std::make_unique<ModelAnimate>(std::move(body), root);
  body_->SetZOrder(1);
  if (parts.weapon) {
    weapon_ = std::make_unique<ModelAnimate>(std::move(weapon), root);
    weapon_->SetZOrder(2);
  }
}

RoleDisplay::~RoleDisplay() {
  // Each layer removes its own sprite from the root, so the layers go while the root is still
  // there and the root goes last.
  title_.reset();
  huashen_.reset();
  mount_.reset();
  wing_.reset();
  body_.reset();
  weapon_.reset();
  if (Node* r = root_.get()) r->removeFromParent();
}

void RoleDisplay::SetRoleVo(int body_id, int weapon_id, int wing_id) {
  if (!body_) return;
  body_->Show(body_id);
  if (weapon_) {
    weapon_->Show(weapon_id);
    // Show has just made the weapon visible if its id is positive, so the stored flag must be
    // applied after it.
    weapon_->SetVisible(show_weapon_);
  }
  if (wing_) wing_->Show(wing_id);
}

void RoleDisplay::Reset(const Look& look) { SetRoleVo(look.body, look.weapon, look.wing); }

void RoleDisplay::SetWuQiResId(int id, bool shown) {
  // The flag is kept for SetRoleVo and Show, which apply it again after their redraws.
  show_weapon_ = shown;
  if (!weapon_) return;
  weapon_->Show(id);
  weapon_->SetVisible(shown);
}

void RoleDisplay::SetChiBangResId(int id) {
  if (wing_) wing_->Show(id);
}

void RoleDisplay::SetMountResId(int id) {
  if (mount_) mount_->Show(id);
}

void RoleDisplay::SetIsShowTopSkin(bool shown) {
  // Kept even while there is no appearance; SetHuaShenResId applies it once one is made.
  show_top_skin_ = shown;
  if (huashen_) huashen_->SetVisible(shown);
}

void RoleDisplay::SetTitleLayer(std::unique_ptr<FigureTitle> title) { title_ = std::move(title); }

void RoleDisplay::SetTitleId(int id) {
  if (!title_) return;
  title_->SetTitleId(id);
  title_->SetVisible(id > 0);
}

void RoleDisplay::SetZOrder(int z) {
  if (Node* r = root_.get()) r->setLocalZOrder(z);
}

void RoleDisplay::SetPosition(float x, float y) {
  if (Node* r = root_.get()) r->setPosition(x, y);
}
void RoleDisplay::SetScale(float s) {
  if (Node* r = root_.get()) r->setScale(s);
}
void RoleDisplay::SetVisible(bool v) {
  if (Node* r = root_.get()) r->setVisible(v);
}

void RoleDisplay::Show(const std::string& action, int direction) {
  // The appearance is not in this list and keeps its own action and direction. When both values
  // change, a layer refreshes twice, the first time with the new action and the old direction.
  for (auto* m : {mount_.get(), wing_.get(), body_.get(), weapon_.get()}) {
    if (!m) continue;
    m->SetAction(action);
    m->SetDirection(direction);
  }
  // A redraw shows a layer again: a weapon hidden by SetWuQiResId stays hidden.
  if (weapon_) weapon_->SetVisible(show_weapon_);
}

Action* RoleDisplay::RunAction(std::unique_ptr<Action> action) {
  Node* r = root_.get();
  // Without a root the action is destroyed on return and the caller gets null.
  return r ? r->runAction(std::move(action)) : nullptr;
}

void RoleDisplay::SetRoleModel(int body_id) {
  if (body_) body_->Show(body_id);
}

void RoleDisplay::SetHuaShenResId(int res_id, PathFunc path) {
  Node* root = root_.get();
  if (!root) return;
  if (!huashen_) {
    // Only the call that makes the layer uses `path`; later calls ignore theirs.
    huashen_ = std::make_unique<ModelAnimate>(std::move(path), root);
    huashen_->SetZOrder(3);
  } else if (huashen_->GetModelId() == res_id) {
    return;  // the same appearance keeps playing
  }
  huashen_->Show(res_id);
  huashen_->SetVisible(show_top_skin_);
}

void RoleDisplay::MakeGray(bool gray) {
  if (Node* r = root_.get()) r->setGray(gray);
}

MonsterDisplay::MonsterDisplay(Node* parent, PathFunc monster, PathFunc weapon) {
  if (!parent) return;
  Node* root = parent->addChild(Node::create());
  root_ = root;
  body_ = std::make_unique<ModelAnimate>(std::move(monster), root);
  weapon_ = std::make_unique<ModelAnimate>(std::move(weapon), root);
  body_->SetZOrder(1);
  weapon_->SetZOrder(2);
}

MonsterDisplay::~MonsterDisplay() {
  body_.reset();
  weapon_.reset();
  if (Node* r = root_.get()) r->removeFromParent();
}

void MonsterDisplay::SetMonsterVo(int monster_id, int weapon_id) {
  if (!body_) return;
  body_->Show(monster_id);
  // The constructor makes both layers or neither, so the test of the body covers the weapon too.
  weapon_->Show(weapon_id);
}

void MonsterDisplay::SetPosition(float x, float y) {
  if (Node* r = root_.get()) r->setPosition(x, y);
}
void MonsterDisplay::SetScale(float s) {
  if (Node* r = root_.get()) r->setScale(s);
}
void MonsterDisplay::SetVisible(bool v) {
  if (Node* r = root_.get()) r->setVisible(v);
}

void MonsterDisplay::Show(const std::string& action, int direction) {
  for (auto* m : {body_.get(), weapon_.get()}) {
    if (!m) continue;
    m->SetAction(action);
    m->SetDirection(direction);
  }
}

/*
 * Keeps the objects in sight and answers questions about them. AddObj and DeleteObj hold three
 * members in step: objs_ owns the objects, order_ lists their ids in arrival order, and
 * main_role_id_ names the main role's object or is 0. The queries walk order_, so lists and ties
 * follow arrival order instead of hash order. Searches measured from the main role come back empty
 * while there is none. SceneObj keeps the state of one object, such as HP, buffs and the attack
 * timer, with times taken from Status::NowTime.
 */
#include "runtime/models/scene.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"
#include "runtime/status.h"

// Stamps the clock on each call, so showing the same face again restarts its time.
void SceneObj::ShowBigFace(int face_id) {
  big_face_id_ = face_id;
  big_face_time_ = Status::NowTime;
}

Scene::Scene() : Singleton(this, "[Scene] Attempt to create a singleton twice!") {}

Scene::~Scene() = default;

void Scene::ChangeScene(int scene_id, int fb_id, const std::string& scene_name) {
  scene_id_ = scene_id;
  fb_id_ = fb_id;
  scene_name_ = scene_name;
  std::vector<int64_t> gone;
  // DeleteObj erases from order_, which would invalidate the iterators of this loop, so the ids
  // are gathered first and deleted afterwards.
  for (int64_t id : order_)
    if (id != main_role_id_) gone.push_back(id);
  for (int64_t id : gone) DeleteObj(id);
}

SceneObj* Scene::AddObj(std::unique_ptr<SceneObj> obj) {
  if (!obj || obj->GetObjId() == 0) {
    ErrorLog("Scene:AddObj object without an id");
    return nullptr;
  }
  const int64_t id = obj->GetObjId();
  // With main role 7 in sight, adding main role 9 deletes 7 first. Adding 7 again skips this and
  // replaces the object under its own id.
  if (obj->GetType() == SceneObjType::MainRole && main_role_id_ != 0 && main_role_id_ != id) DeleteObj(main_role_id_);
  // A replaced object keeps its old place in order_. Pushing the id again would make the walks
  // visit it twice.
  if (!objs_.count(id)) order_.push_back(id);
  // Taken before the move, which leaves obj empty. The assignment below destroys an earlier object
  // of this id, so pointers to that one dangle.
  SceneObj* raw = obj.get();
  objs_[id] = std::move(obj);
  if (raw->GetType() == SceneObjType::MainRole) {
    main_role_id_ = id;
  } else if (main_role_id_ == id) {
    main_role_id_ = 0;  // the id now names another kind of object
  }
  return raw;
}

void Scene::DeleteObj(int64_t obj_id) {
  auto it = objs_.find(obj_id);
  if (it == objs_.end()) return;
  objs_.erase(it);
  // Each id is in the order once (AddObj adds it only for an id not yet in sight).
  if (auto at = std::find(order_.begin(), order_.end(), obj_id); at != order_.end()) order_.erase(at);
  if (main_role_id_ == obj_id) main_role_id_ = 0;
}

SceneObj* Scene::GetObjectByObjId(int64_t obj_id) const {
  auto it = objs_.find(obj_id);
  return it == objs_.end() ? nullptr : it->second.get();
}

SceneObj* Scene::GetObjectByRoleId(int64_t role_id) const {
  // 0 is the default role_id of a record, so a search for 0 would match a role whose id was not
  // filled in.
  if (role_id == 0) return nullptr;
  for (int64_t id : order_) {
    // at() throws for an id without an entry in objs_. AddObj and DeleteObj change both containers
    // together to rule that out.
    SceneObj* o = objs_.at(id).get();
    if ((o->GetType() == SceneObjType::Role || o->GetType() == SceneObjType::MainRole) && o->GetVo().role_id == role_id)
      return o;
  }
  return nullptr;
}

SceneObj* Scene::GetMainRole() const { return main_role_id_ ? GetObjectByObjId(main_role_id_) : nullptr; }

std::vector<SceneObj*> Scene::GetObjListByType(SceneObjType type) const {
  std::vector<SceneObj*> out;
  GetObjListByType(type, out);
  return out;
}

void Scene::GetObjListByType(SceneObjType type, std::vector<SceneObj*>& out) const {
  out.clear();
  // order_.size() is an upper bound on the matches, so the push_backs below never reallocate.
  out.reserve(order_.size());
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if (o->GetType() == type) out.push_back(o);
  }
}

// ---- objects ----

int TileDistance(int ax, int ay, int bx, int by) { return std::max(std::abs(ax - bx), std::abs(ay - by)); }

bool SceneObj::IsCharacter() const {
  switch (type_) {
    case SceneObjType::MainRole:
    case SceneObjType::Role:
    case SceneObjType::Monster:
    case SceneObjType::Pet:
      return true;
    default:
      return false;
  }
}

bool SceneObj::IsPet() const {
  return type_ == SceneObjType::Pet || (type_ == SceneObjType::Monster && vo_.owner_obj_id != 0);
}

// DoAttack sets the end time. Once it passes, this turns false although state_ stays Atk until
// SetState or ChangeToCommonState changes it.
bool SceneObj::IsAtk() const { return state_ == State::Atk && Status::NowTime < atk_end_time_; }

void SceneObj::SetLogicPos(int x, int y) {
  vo_.pos_x = x;
  vo_.pos_y = y;
}

std::pair<double, double> SceneObj::GetRealPos() const {
  // Half a tile is added to reach the centre: tile (3, 2) gives 3 * 64 + 32 = 224 and 2 * 32 + 16
  // = 80.
  constexpr double kTileW = 64, kTileH = 32;
  return {vo_.pos_x * kTileW + kTileW / 2, vo_.pos_y * kTileH + kTileH / 2};
}

bool SceneObj::HasBuffByGroup(int group) const {
  return std::any_of(buff_list_.begin(), buff_list_.end(), [group](const BuffVo& b) { return b.buff_group == group; });
}

// A buff of the same type and group replaces the one it has.
void SceneObj::AddBuff(const BuffVo& buff) {
  for (BuffVo& b : buff_list_) {
    if (b.buff_type == buff.buff_type && b.buff_group == buff.buff_group) {
      b = buff;
      return;
    }
  }
  buff_list_.push_back(buff);
}

void SceneObj::DelBuff(int buff_type, int buff_group) {
  std::erase_if(buff_list_, [&](const BuffVo& b) { return b.buff_type == buff_type && b.buff_group == buff_group; });
}

void SceneObj::DelBuffByType(int buff_type) {
  std::erase_if(buff_list_, [&](const BuffVo& b) { return b.buff_type == buff_type; });
}

// Changes every buff with this id, because AddBuff tells buffs apart by type and group and may
// hold one id more than once.
void SceneObj::UpdateBuffValue(int buff_id, int64_t value) {
  for (BuffVo& b : buff_list_)
    if (b.buff_id == buff_id) b.buff_value = value;
}

int64_t SceneObj::GetAttr(std::string_view key) const {
  for (const auto& [k, v] : attrs_)
    if (k == key) return v;
  return 0;
}

void SceneObj::SetAttr(std::string_view key, int64_t value) {
  for (auto& [k, v] : attrs_) {
    if (k == key) {
      v = value;
      return;
    }
  }
  attrs_.emplace_back(std::string(key), value);
}

void SceneObj::DoAttack(int skill_id, int, int) {
  last_skill_id = skill_id;
  state_ = State::Atk;
  atk_end_time_ = Status::NowTime + kAtkSeconds;
}

void SceneObj::DoSpecialMove(int x, int y, int) { SetLogicPos(x, y); }

void SceneObj::OnBeHit(int64_t, int) { ++be_hit_count; }

void SceneObj::ChangeHp(int64_t delta) {
  // With hp 30 and max_hp 100, a delta of -50 gives -20, stored as 0, and +90 gives 120, stored as
  // 100. dead_ is not touched, so reaching 0 does not make IsDead() true.
  int64_t hp = vo_.hp + delta;
  if (hp < 0) hp = 0;
  if (vo_.max_hp > 0 && hp > vo_.max_hp) hp = vo_.max_hp;
  vo_.hp = hp;
}

void SceneObj::AddEffect(int effect_id, int, double, int, float scale, float offset_y) {
  last_effect_id = effect_id;
  last_effect_scale = scale;
  last_effect_offset_y = offset_y;
}

// ---- queries ----

bool Scene::IsEnemy(const SceneObj* obj) const {
  if (!obj || obj->IsDead()) return false;
  const SceneObj* role = GetMainRole();
  switch (obj->GetType()) {
    case SceneObjType::Monster:
      if (obj->IsTombstoneMonster()) return false;
      // Without a main role there is no owner to compare with, so the monster counts as an enemy.
      // So does a monster owned by another object.
      return !(role && obj->GetVo().owner_obj_id == role->GetObjId());
    case SceneObjType::Role:
      // The test against 0 keeps an unset arena id from matching scene_id_, which is also 0 before
      // the first ChangeScene.
      return cross_1v1_scene_id != 0 && scene_id_ == cross_1v1_scene_id;
    default:
      return false;
  }
}

std::pair<SceneObj*, int> Scene::SelectObjHelper(const std::vector<SceneObj*>& list, int x, int y, int limit,
                                                 SelectType type) const {
  SceneObj* best = nullptr;
  int best_dis = limit;
  for (SceneObj* o : list) Nearer(o, x, y, limit, type, best, best_dis);
  return {best, best ? best_dis : limit};
}

std::pair<SceneObj*, int> Scene::SelectObjHelper(SceneObjType of, int x, int y, int limit, SelectType type) const {
  SceneObj* best = nullptr;
  int best_dis = limit;
  // The predicate returns false each time, so FindObj never stops early and Nearer sees each
  // object of the type.
  FindObj(of, [&](SceneObj* o) {
    Nearer(o, x, y, limit, type, best, best_dis);
    return false;
  });
  return {best, best ? best_dis : limit};
}

void Scene::Nearer(SceneObj* o, int x, int y, int limit, SelectType type, SceneObj*& best, int& best_dis) const {
  // SelectType::All skips IsEnemy and with it the check for dead objects.
  if (type == SelectType::Enemy && !IsEnemy(o)) return;
  auto [ox, oy] = o->GetFightPos();
  const int d = TileDistance(x, y, ox, oy);
  if (d > limit) return;
  // best_dis starts at limit, so `!best` is what lets in an object exactly at the limit. With
  // limit 5, distances 5, 3, 3 end on the first 3, as a tie keeps the earlier object.
  if (!best || d < best_dis) {
    best = o;
    best_dis = d;
  }
}

SceneObj* Scene::SelectMinDisMonster(int monster_id, int limit) const {
  const SceneObj* role = GetMainRole();
  if (!role) return nullptr;
  auto [rx, ry] = role->GetFightPos();
  SceneObj* best = nullptr;
  int best_dis = limit;
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if (o->GetType() != SceneObjType::Monster || o->GetMonsterId() != monster_id || o->IsDead()) continue;
    auto [ox, oy] = o->GetFightPos();
    const int d = TileDistance(rx, ry, ox, oy);
    if (d <= limit && (!best || d < best_dis)) {
      best = o;
      best_dis = d;
    }
  }
  return best;
}

std::optional<Scene::BossPos> Scene::GetMinDisBoss() const {
  const SceneObj* role = GetMainRole();
  if (!role) return std::nullopt;
  auto [rx, ry] = role->GetFightPos();
  const SceneObj* best = nullptr;
  // There is no distance limit here, so this 0 is never compared: `!best` takes the first boss and
  // sets the real distance.
  int best_dis = 0;
  for (int64_t id : order_) {
    const SceneObj* o = objs_.at(id).get();
    if (o->GetType() != SceneObjType::Monster || o->GetVo().entity_type != EntityType::Boss || o->IsDead()) continue;
    auto [ox, oy] = o->GetFightPos();
    const int d = TileDistance(rx, ry, ox, oy);
    if (!best || d < best_dis) {
      best = o;
      best_dis = d;
    }
  }
  if (!best) return std::nullopt;
  return BossPos{best->GetMonsterId(), best->GetVo().pos_x, best->GetVo().pos_y};
}

SceneObj* Scene::GetNpcByNpcId(int npc_id) const {
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if (o->GetType() == SceneObjType::Npc && o->GetNpcId() == npc_id) return o;
  }
  return nullptr;
}

SceneObj* Scene::SelectMinRemindFallItem() const {
  const SceneObj* role = GetMainRole();
  if (!role) return nullptr;
  auto [rx, ry] = role->GetFightPos();
  SceneObj* best = nullptr;
  int best_dis = 0;
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if (o->GetType() != SceneObjType::FallItem) continue;
    const int64_t owner = o->GetVo().owner_obj_id;
    // A drop with owner 0 is open to the main role. Otherwise the owner is matched against the
    // role's object id, not its role_id.
    if (owner != 0 && owner != role->GetObjId()) continue;
    auto [ox, oy] = o->GetFightPos();
    const int d = TileDistance(rx, ry, ox, oy);
    // The limit is inclusive. At the default 12, a drop 12 tiles off on both axes still counts,
    // because the distance is the larger axis gap.
    if (d > fall_item_distance) continue;
    if (!best || d < best_dis) {
      best = o;
      best_dis = d;
    }
  }
  return best;
}

std::pair<SceneObj*, std::function<void()>> Scene::SelectOwnPosFallItem() const {
  const SceneObj* role = GetMainRole();
  if (!role) return {nullptr, nullptr};
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if (o->GetType() == SceneObjType::FallItem && o->GetFightPos() == role->GetFightPos()) return {o, nullptr};
  }
  return {nullptr, nullptr};
}

// Overwrites the earlier end time, so a later call can shorten the hold: 10 seconds set at time
// 100 ends at 110, then 2 seconds set at 101 ends at 103.
void Scene::SetAutoFightTime(double seconds) { auto_fight_end_time_ = Status::NowTime + seconds; }

void Scene::CreateOnceUiEffect(std::string_view sheet, std::string_view anim, float x, float y, int render_group,
                               double frame_interval) {
  if (!GameScene::Instance) return;
  auto sprite = AnimateSprite::create(sheet, anim, 1, frame_interval);
  sprite->SetAutoRemove(true);
  sprite->setPosition(x, y);
  // The sprite is given away here, so all its setup has to come before this line.
  GameScene::Instance->AddToRenderGroup(std::move(sprite), render_group);
}

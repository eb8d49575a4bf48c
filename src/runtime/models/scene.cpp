#include "runtime/models/scene.h"

#include <algorithm>
#include <cstdlib>

#include "base/log.h"
#include "runtime/status.h"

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
  if (obj->GetType() == SceneObjType::MainRole && main_role_id_ != 0 && main_role_id_ != id) DeleteObj(main_role_id_);
  if (!objs_.count(id)) order_.push_back(id);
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
  std::erase(order_, obj_id);
  if (main_role_id_ == obj_id) main_role_id_ = 0;
}

SceneObj* Scene::GetObjectByObjId(int64_t obj_id) const {
  auto it = objs_.find(obj_id);
  return it == objs_.end() ? nullptr : it->second.get();
}

SceneObj* Scene::GetObjectByRoleId(int64_t role_id) const {
  if (role_id == 0) return nullptr;
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if ((o->GetType() == SceneObjType::Role || o->GetType() == SceneObjType::MainRole) && o->GetVo().role_id == role_id)
      return o;
  }
  return nullptr;
}

SceneObj* Scene::GetMainRole() const { return main_role_id_ ? GetObjectByObjId(main_role_id_) : nullptr; }

std::vector<SceneObj*> Scene::GetObjListByType(SceneObjType type) const {
  std::vector<SceneObj*> out;
  for (int64_t id : order_) {
    SceneObj* o = objs_.at(id).get();
    if (o->GetType() == type) out.push_back(o);
  }
  return out;
}

SceneObj* Scene::GetNpcByNpcId(int npc_id) const {
  for (int64_t id : order_) {
    auto it = objs_.find(id);
    if (it != objs_.end() && it->second->GetType() == SceneObjType::Npc && it->second->GetNpcId() == npc_id)
      return it->second.get();
  }
  return nullptr;
}

SceneObj* Scene::SelectMinDisMonster(int monster_id, int max_dis) const {
  const SceneObj* me = GetMainRole();
  if (!me) return nullptr;
  SceneObj* best = nullptr;
  int best_dis = max_dis + 1;
  for (int64_t id : order_) {
    auto it = objs_.find(id);
    if (it == objs_.end()) continue;
    SceneObj* o = it->second.get();
    if (o->GetType() != SceneObjType::Monster || o->GetMonsterId() != monster_id || o->IsDead()) continue;
    const int dis = std::max(std::abs(o->GetVo().pos_x - me->GetVo().pos_x), std::abs(o->GetVo().pos_y - me->GetVo().pos_y));
    if (dis < best_dis) {
      best = o;
      best_dis = dis;
    }
  }
  return best;
}

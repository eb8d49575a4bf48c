#pragma once
// Scene: the world's model state: the scene the main role is in and the objects in sight, by
// object id and by kind. The scene controller fills it from the server's scene messages; drawing
// is done by the render core, which keeps its own objects next to these.
//
// Objects are owned here. Other models keep object ids, never pointers, and look the object up
// again (GetObjectByObjId) each time: an object counts while the scene gives it for its id.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"

enum class SceneObjType { Unknown = 0, MainRole, Role, Monster, Npc, FallItem, Door, Gather, Pet };

struct SceneObjVo {
  int64_t obj_id = 0;
  int entity_type = 0;
  int64_t role_id = 0;  // roles
  int monster_id = 0;   // monsters: the monster config id
  int npc_id = 0;       // NPCs
  std::string name;
  int pos_x = 0;  // tiles
  int pos_y = 0;
};

class SceneObj {
 public:
  SceneObj(SceneObjType type, SceneObjVo vo) : type_(type), vo_(std::move(vo)) {}
  virtual ~SceneObj() = default;
  SceneObjType GetType() const { return type_; }
  int64_t GetObjId() const { return vo_.obj_id; }
  int GetMonsterId() const { return vo_.monster_id; }
  int GetNpcId() const { return vo_.npc_id; }
  const SceneObjVo& GetVo() const { return vo_; }
  SceneObjVo& GetVo() { return vo_; }
  bool IsDead() const { return dead_; }
  void SetDead(bool dead) { dead_ = dead; }
  // A big face over the object's head; the drawing of the object plays it while it lasts
  // (kBigFaceSeconds of the frame clock from its start).
  static constexpr double kBigFaceSeconds = 3;
  virtual void ShowBigFace(int face_id);
  int GetBigFaceId() const { return big_face_id_; }
  double GetBigFaceTime() const { return big_face_time_; }

 private:
  SceneObjType type_;
  SceneObjVo vo_;
  bool dead_ = false;
  int big_face_id_ = 0;
  double big_face_time_ = 0;
};

class Scene : public Singleton<Scene> {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int GetSceneId() const { return scene_id_; }
  int GetCurFbId() const { return fb_id_; }  // 0 outside dungeons
  const std::string& GetSceneName() const { return scene_name_; }
  // Entering another scene drops every object but the main role.
  void ChangeScene(int scene_id, int fb_id, const std::string& scene_name);

  // Adds the object; an object with the same id replaces the earlier one. Returns the stored
  // object, or null for an object without an id. At most one main role: a new one replaces it.
  SceneObj* AddObj(std::unique_ptr<SceneObj> obj);
  void DeleteObj(int64_t obj_id);
  SceneObj* GetObjectByObjId(int64_t obj_id) const;
  SceneObj* GetObjectByRoleId(int64_t role_id) const;
  SceneObj* GetMainRole() const;
  // Snapshots: safe to keep while objects are added or deleted (look each up again after).
  std::vector<SceneObj*> GetObjListByType(SceneObjType type) const;
  std::vector<SceneObj*> GetRoleList() const { return GetObjListByType(SceneObjType::Role); }
  std::vector<SceneObj*> GetMonsterList() const { return GetObjListByType(SceneObjType::Monster); }
  std::vector<SceneObj*> GetFallItemList() const { return GetObjListByType(SceneObjType::FallItem); }
  size_t ObjCount() const { return objs_.size(); }
  // The NPC of that NPC id in sight, or null.
  SceneObj* GetNpcByNpcId(int npc_id) const;
  // The living monster of that monster id nearest to the main role within `max_dis` tiles
  // (the larger of the two axis distances), or null; without a main role, null.
  SceneObj* SelectMinDisMonster(int monster_id, int max_dis) const;

  // The player's setting that hides the other roles of the scene.
  bool is_pingbi_other_role = false;

  // Temporary wing hiding, switched on when texture memory runs short.
  void SetTempPingBiChibang(bool on) { temp_pingbi_chibang_ = on; }
  bool IsTempPingBiChibang() const { return temp_pingbi_chibang_; }

 private:
  bool temp_pingbi_chibang_ = false;
  int scene_id_ = 0;
  int fb_id_ = 0;
  std::string scene_name_;
  std::unordered_map<int64_t, std::unique_ptr<SceneObj>> objs_;
  std::vector<int64_t> order_;  // arrival order, so lists come out stable
  int64_t main_role_id_ = 0;
};

#pragma once
// Scene: the world's model state: the scene the main role is in and the objects in sight, by
// object id and by kind. The scene controller fills it from the server's scene messages; drawing
// is done by the render core, which keeps its own objects next to these.
//
// Objects are owned here. Other models keep object ids, never pointers, and look the object up
// again (GetObjectByObjId) each time: an object counts while the scene gives it for its id.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/singleton.h"

enum class SceneObjType { Unknown = 0, MainRole, Role, Monster, Npc, FallItem, Door, Gather, Pet };

// What an object is beside its kind (`entity_type` of its record).
namespace EntityType {
inline constexpr int Normal = 0;
inline constexpr int GatherMonster = 1;  // a monster or role that is gathered, not fought
inline constexpr int Tombstone = 2;      // a boss's tombstone: stands in sight, never a target
inline constexpr int Boss = 3;
inline constexpr int Biaoche = 4;       // an escort cart
inline constexpr int RobotMonster = 5;  // a monster that stands for a player
inline constexpr int CampWarBoss = 6;   // a boss of the cross camp battle
// A race of StdMonster rows: a monster drawn as a human figure (the companion's humanoid
// models). Its number is ours; no entity record carries it as a kind.
inline constexpr int Humanoid = 7;
}  // namespace EntityType

// How the auto-battle searches (SelectObjHelper).
enum class SelectType { Enemy, All };

struct SceneObjVo {
  int64_t obj_id = 0;
  int entity_type = 0;
  int64_t role_id = 0;  // roles
  int monster_id = 0;   // monsters: the monster config id
  int npc_id = 0;       // NPCs
  std::string name;
  int pos_x = 0;  // tiles
  int pos_y = 0;
  int dir = 4;
  int64_t hp = 0;
  int64_t max_hp = 0;
  int level = 0;
  int64_t owner_obj_id = 0;  // a pet's master, a drop's owner (0 none)
  int item_id = 0;           // drops
  uint32_t name_color = 0;   // roles: the name colour as ARGB (0: the default)
  int sex = 0;               // roles
  int tranfer_job = 0;       // roles
  int prof = 0;              // roles: the profession
  int attack_mode = 0;       // roles: the attack mode in force
  int64_t guild_id = 0;      // roles: 0 in no guild
  int camp = 0;              // roles: 0 in no camp
  std::optional<int> head_id;     // roles: the chat-cosmetics head frame (none: 1)
  std::string ascription;         // bosses: the owner's name ("" none)
  int ascription_guild = 0;       // bosses: 1 when the owner is a guild
  bool hu_dun = false;            // has a shield
  bool fan_shang_hu_dun = false;  // has a damage-reflecting shield
};

// One buff an object carries.
struct BuffVo {
  int buff_id = 0;
  int buff_type = 0;
  int buff_group = 0;
  int64_t buff_value = 0;
  double buff_time = 0;  // seconds left when it arrived
  int buff_icon = 0;     // the icon the HUD's buff panel shows (0: the default icon)
};

// An object in sight. The model keeps its record, tile, HP, buffs and state; the drawing
// subclasses of the scene controller (game/scene) show it. The display operations here only
// keep the state they change (direction, HP, buffs, the attack and its time), so the model
// stays right without a drawing; the drawing overrides add the animation.
//
// Ours rather than the system's: the state machine (stand, move, attack with kAtkSeconds of
// attack time), IsRealDead equal to IsDead (the death message is the only death), IsPet for
// kind Pet or an owned monster, and the tile distance (the larger of |dx| and |dy|).
class SceneObj {
 public:
  enum class State { Stand, Move, Atk };
  static constexpr double kAtkSeconds = 0.4;  // an attack animation holds the object this long

  SceneObj(SceneObjType type, SceneObjVo vo) : type_(type), vo_(std::move(vo)) {}
  virtual ~SceneObj() = default;
  SceneObjType GetType() const { return type_; }
  int64_t GetObjId() const { return vo_.obj_id; }
  int GetMonsterId() const { return vo_.monster_id; }
  int GetNpcId() const { return vo_.npc_id; }
  const SceneObjVo& GetVo() const { return vo_; }
  SceneObjVo& GetVo() { return vo_; }
  bool IsDead() const { return dead_; }
  bool IsRealDead() const { return dead_; }
  void SetDead(bool dead) { dead_ = dead; }
  // A big face over the object's head; the drawing of the object plays it while it lasts
  // (kBigFaceSeconds of the frame clock from its start).
  static constexpr double kBigFaceSeconds = 3;
  virtual void ShowBigFace(int face_id);
  int GetBigFaceId() const { return big_face_id_; }
  double GetBigFaceTime() const { return big_face_time_; }
  // A one-shot bubble over the head: the new role's level bubble (no image) or the guild's
  // pao-dian gain (its image). The drawing plays it; the model counts them and keeps the image.
  virtual void PlayLevelPaoDianEffect(const std::string& image = {}) {
    ++level_pao_dian_count_;
    level_pao_dian_image_ = image;
  }
  int GetLevelPaoDianCount() const { return level_pao_dian_count_; }
  const std::string& GetLevelPaoDianImage() const { return level_pao_dian_image_; }

  // Kinds and states.
  bool IsCharacter() const;
  bool IsPet() const;
  bool IsTombstoneMonster() const { return vo_.entity_type == EntityType::Tombstone; }
  bool IsGatherMonster() const { return vo_.entity_type == EntityType::GatherMonster; }
  bool IsBoss() const { return vo_.entity_type == EntityType::Boss || IsCampWarBoss(); }
  bool IsBiaoche() const { return vo_.entity_type == EntityType::Biaoche; }
  bool IsRobotMonster() const { return vo_.entity_type == EntityType::RobotMonster; }
  bool IsCampWarBoss() const { return vo_.entity_type == EntityType::CampWarBoss; }
  bool IsHuDun() const { return vo_.hu_dun; }
  bool IsFanShangHuDun() const { return vo_.fan_shang_hu_dun; }
  int64_t GetHp() const { return vo_.hp; }
  int64_t GetMaxHp() const { return vo_.max_hp; }
  const std::string& GetName() const { return vo_.name; }
  bool IsStand() const { return state_ == State::Stand && !IsAtk(); }
  bool IsMoveIng() const { return state_ == State::Move; }
  bool InRun() const { return state_ == State::Move; }
  bool IsAtk() const;
  State GetState() const { return state_; }
  void SetState(State s) { state_ = s; }

  // Tiles.
  std::pair<int, int> GetFightPos() const { return {vo_.pos_x, vo_.pos_y}; }
  std::pair<int, int> GetLogicPos() const { return GetFightPos(); }
  virtual void SetLogicPos(int x, int y);
  // World pixels of the tile's centre (the drawing's answer; the model's is the tile times the
  // shipped tile size).
  virtual std::pair<double, double> GetRealPos() const;
  int GetDirNumber() const { return vo_.dir; }
  void SetDirNumber(int dir) { vo_.dir = dir; }

  // Buffs.
  const std::vector<BuffVo>& buff_list() const { return buff_list_; }
  bool HasBuffByGroup(int group) const;
  bool IsPoisoning(int group) const { return HasBuffByGroup(group); }
  virtual void AddBuff(const BuffVo& buff);
  virtual void DelBuff(int buff_type, int buff_group);
  virtual void DelBuffByType(int buff_type);
  virtual void UpdateBuffValue(int buff_id, int64_t value);

  // Named attributes ("pet_obj_id"); 0 when never set.
  int64_t GetAttr(std::string_view key) const;
  void SetAttr(std::string_view key, int64_t value);

  // Display operations of combat.
  virtual void DoAttack(int skill_id, int skill_level, int sound_id);
  virtual void DoSpecialMove(int x, int y, int speed);
  virtual void RefreshAnimation() { ++refresh_count_; }
  virtual void ChangeToCommonState() { state_ = State::Stand; atk_end_time_ = 0; }
  virtual void OnBeHit(int64_t atker_obj_id, int music_id);
  // HP by delta, kept within 0..max (no upper bound while max is unknown).
  virtual void ChangeHp(int64_t delta);
  virtual void AddEffect(int effect_id, int effect_type, double frame_time, int loops, float scale, float offset_y);
  virtual float GetHeight() const { return 100; }
  // A companion's shown name is made again from its owner and the companion's name; the
  // drawing refreshes its name board. The model counts the calls.
  virtual void UpdatePetName() { ++pet_name_updates; }
  virtual void OnClick() { selected_ = true; }
  virtual void CancelSelect() { selected_ = false; }
  bool IsSelected() const { return selected_; }

  // What the model kept of the display operations.
  int last_skill_id = -1;  // the last attack shown (0 plain), -1 none
  int be_hit_count = 0;
  int last_effect_id = 0;
  float last_effect_scale = 0;
  float last_effect_offset_y = 0;
  int refresh_count_ = 0;
  int pet_name_updates = 0;
  // Earliest frame-clock time of the next pick-up request for a drop.
  double next_pick_time = 0;

 private:
  SceneObjType type_;
  SceneObjVo vo_;
  bool dead_ = false;
  bool selected_ = false;
  State state_ = State::Stand;
  double atk_end_time_ = 0;
  int big_face_id_ = 0;
  double big_face_time_ = 0;
  std::vector<BuffVo> buff_list_;
  std::vector<std::pair<std::string, int64_t>> attrs_;
  int level_pao_dian_count_ = 0;
  std::string level_pao_dian_image_;
};

// Tile distance: the larger of the two axis distances.
int TileDistance(int ax, int ay, int bx, int by);

class Scene : public Singleton<Scene> {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int GetSceneId() const { return scene_id_; }
  int GetCurFbId() const { return fb_id_; }  // 0 outside dungeons
  // The auto-battle holds off for this many seconds of the frame clock (a dig, a gather).
  void SetAutoFightTime(double seconds);
  double GetAutoFightEndTime() const { return auto_fight_end_time_; }
  const std::string& GetSceneName() const { return scene_name_; }
  // Plays an animation once at (x, y) of a render group of the core scene (screen points for the
  // UI groups); the sprite leaves the group after its loop. Nothing without a core scene.
  static void CreateOnceUiEffect(std::string_view sheet, std::string_view anim, float x, float y, int render_group,
                                 double frame_interval);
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
  // The same snapshot into `out` (cleared first): per-frame callers keep one vector and allocate
  // nothing once it has grown.
  void GetObjListByType(SceneObjType type, std::vector<SceneObj*>& out) const;
  std::vector<SceneObj*> GetRoleList() const { return GetObjListByType(SceneObjType::Role); }
  std::vector<SceneObj*> GetMonsterList() const { return GetObjListByType(SceneObjType::Monster); }
  std::vector<SceneObj*> GetFallItemList() const { return GetObjListByType(SceneObjType::FallItem); }
  size_t ObjCount() const { return objs_.size(); }
  std::vector<SceneObj*> GetNpcList() const { return GetObjListByType(SceneObjType::Npc); }

  // Queries of the auto-battle. Distances are tiles (TileDistance) from the main role.
  // Whether the main role may fight it: a living monster that is not its own pet; roles only in
  // the one-on-one arena scene (`cross_1v1_scene_id`, 0 none).
  bool IsEnemy(const SceneObj* obj) const;
  bool IsGather(const SceneObj* obj) const { return obj && obj->IsGatherMonster(); }
  // The nearest object of the list within limit of (x, y): (object or null, its distance or limit).
  std::pair<SceneObj*, int> SelectObjHelper(const std::vector<SceneObj*>& list, int x, int y, int limit,
                                            SelectType type) const;
  // The same over the objects of a type, without a list (the auto-battle picks a target in the
  // middle of a frame).
  std::pair<SceneObj*, int> SelectObjHelper(SceneObjType of, int x, int y, int limit, SelectType type) const;
  // The first object of the type, in arrival order, for which `pred` is true, or null; walks the
  // objects in place, so `pred` must neither add nor delete objects.
  template <class Pred>
  SceneObj* FindObj(SceneObjType type, Pred&& pred) const {
    for (int64_t id : order_) {
      SceneObj* o = objs_.at(id).get();
      if (o->GetType() == type && pred(o)) return o;
    }
    return nullptr;
  }
  // The nearest living monster of that config id within limit of the main role.
  SceneObj* SelectMinDisMonster(int monster_id, int limit) const;
  struct BossPos {
    int monster_id = 0, x = 0, y = 0;
  };
  // The nearest living boss in sight.
  std::optional<BossPos> GetMinDisBoss() const;
  SceneObj* GetNpcByNpcId(int npc_id) const;
  // The nearest drop the main role may pick up (no owner or its own) within
  // `fall_item_distance`, or null.
  SceneObj* SelectMinRemindFallItem() const;
  // The drop on the main role's tile and what to call before picking it up (none here).
  std::pair<SceneObj*, std::function<void()>> SelectOwnPosFallItem() const;

  // Whether task walks in this scene go by path finding (the automatic main task acts only
  // there); every scene of ours walks by path finding.
  bool IsNeedFindPathScene() const { return true; }

  int cross_1v1_scene_id = 0;
  int fall_item_distance = 12;

  // The player's setting that hides the other roles of the scene.
  bool is_pingbi_other_role = false;

  // The player's setting that hides skill effects (screen-wide effects such as the festival
  // fireworks are left out while it is on); the settings feature sets it.
  void SetIsShieldSkillEffect(bool on) { is_shield_skill_effect_ = on; }
  bool GetIsShieldSkillEffect() const { return is_shield_skill_effect_; }

  // Temporary wing hiding, switched on when texture memory runs short.
  void SetTempPingBiChibang(bool on) { temp_pingbi_chibang_ = on; }
  bool IsTempPingBiChibang() const { return temp_pingbi_chibang_; }

 private:
  bool temp_pingbi_chibang_ = false;
  bool is_shield_skill_effect_ = false;
  int scene_id_ = 0;
  int fb_id_ = 0;
  double auto_fight_end_time_ = 0;
  std::string scene_name_;
  std::unordered_map<int64_t, std::unique_ptr<SceneObj>> objs_;
  std::vector<int64_t> order_;  // arrival order, so lists come out stable
  // One object of SelectObjHelper: becomes `best` when it qualifies and is nearer.
  void Nearer(SceneObj* o, int x, int y, int limit, SelectType type, SceneObj*& best, int& best_dis) const;
  int64_t main_role_id_ = 0;
};

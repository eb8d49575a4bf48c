#pragma once
// The scene controller's entry of the module list. The world's model (`Scene`, with the scene
// id and the objects in sight by id and by kind) lives in runtime/models so that every feature
// can read it; this entry owns it for the run, created and destroyed in the controller order.
//
// Entering the world: when the main role's information names a scene other than the current
// one, the scene changes — the model, the map owner's map (ChangeScene), the stage's world size
// once the map has loaded (UpdateWorldSize) — and SCENE_LOADING_STATE_ENTER goes out, on which
// the loading screen may close. What the change loads (the scene table, the map file, the images
// of the first view and of the role's body) is counted by PerloadCtrl, which drives the loading
// screen's bar. The main role stands in the object layer as a MainRole; on its information and
// on each change of its tile the camera is centred on it (ResetViewCenterPoint). When the
// loading screen has closed (SCENE_LOADING_STATE_QUIT) the map leaves its loading state
// (OnLoadingSceneQuit) and shows the camera's centre. The loading screen closes only once, on
// the first scene: every later change ends its own loading, firing SCENE_LOADING_STATE_QUIT on
// the first frame after it when its loads are done. After a change SCENE_CHANGE_COMPLETE goes
// out with the old scene's type and id (the HUD's story scenes and icon bar read them).
//
// Objects enter, change and leave sight through the scene messages (protocol/scene_msg.h):
// SCObjEnter adds a drawn object (WorldObj) and fires OBJ_CREATE; SCObjAttrChange changes HP,
// maximum HP and level (a role's profession, attack mode, guild and camp too) and fires
// OBJ_ATTR_CHANGE; SCObjMove places an object on a tile;
// SCObjDead marks it dead and fires OBJ_DEAD (and MAIN_ROLE_DEAD for the main role);
// SCObjLeave fires OBJ_DELETE and removes it. The main role comes back to life when its HP rises
// above 0 again (MAIN_ROLE_RELIVE). An object message with an unknown kind, an id already in
// sight or a tile outside the map, and a change of an object not in sight, are logged and
// dropped. Past the setting `scene_obj_limit` objects in sight, entries are refused: the first
// refusal of a burst is logged, the rest of it is not (the burst ends when an entry is taken).
// A monster, pet or gather object whose monster id neither the client's monster table nor the
// server's (StdMonster) knows is drawn with the default figure and its id logged, once per id
// in the run (a server and a client shipped with different tables). Each frame the main role's
// walk moves on (Runner, priority 3, before the auto-battle's 4).
//
// The scene's requests live here, as messages sit above the model: ScenePickItem asks for a drop
// and SendQuicklyTransportReq for a quick teleport.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "config/tables/scene_area_table.h"
#include "game/common/base_controller.h"
#include "game/common/view_def.h"
#include "game/guide/fun_open_checks.h"
#include "platform/scene/geometry.h"
#include "runtime/runner.h"
#include "runtime/event_system.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"

class MainRole;
class WorldObj;

namespace SceneEventType {
// The main role crossed into an area whose attributes differ from the last area's: (the new
// area, the last one or null at the first). The areas stay valid during the call.
inline constexpr EventId<const SceneAreaInfo*, const SceneAreaInfo*> SCENE_AREA_ATTR_CHANGE{"SCENE_AREA_ATTR_CHANGE"};
}  // namespace SceneEventType
// Scene types of the scene list with rules of their own.
namespace SceneType {
inline constexpr int GongChengZhan = 21;  // the castle siege
inline constexpr int XianMengzhan = 22;   // the alliance battle
}  // namespace SceneType

struct SCObjEnter;
struct SCObjAttrChange;
struct SCObjMove;
struct SCObjDead;
struct SCObjLeave;

class SceneCtrlEntry : public BaseController, public Singleton<SceneCtrlEntry>, public RunObj {
 public:
  // The map art is cut into pieces of this many pixels a side.
  static constexpr int kMapPieceSize = 256;
  // Objects in sight when the setting is missing: several times the most a scene shows.
  static constexpr long long kDefaultObjLimit = 2000;

  SceneCtrlEntry();
  ~SceneCtrlEntry() override;
  Scene scene;

  // The main role moved to tile (x, y): its record, its drawing and the camera follow.
  void SetMainRolePos(int x, int y);
  MainRole* GetMainRole() const;
  // A scene's type from the scene list; 0 for a scene it lacks.
  static int SceneTypeOf(int scene_id);
  // The current scene's type.
  static int GetSceneType();
  // Plays the music of the scene the role enters.
  static void PlaySceneMusic(int scene_id);
  // The scene's named areas (config_scene_area), or nothing for a scene without them.
  static std::shared_ptr<const SceneAreaEntry> GetSceneAreaInfo(int scene_id);

  static void ScenePickItem(int64_t obj_id);
  static void SendQuicklyTransportReq(int index);
  // Shows or hides the tile after the names of the roles and the main role (the console's "pos").
  void SetShowRolePos(bool on);
  // One reward effect flying from a screen point: the effect's animation, scaled, rises toward the
  // top of the screen over kFlyEffectTime while it plays, then goes. Counted in fly_effects_played.
  static constexpr double kFlyEffectTime = 1.0;
  static constexpr int kFlyEffectZ = 900;
  static constexpr float kFlyEffectRise = 200;
  void PlayOneFlyEffect(int effect_id, Vec2 from, float scale);
  int fly_effects_played() const { return fly_effects_played_; }

  void Update(double now_time, double elapse_time) override;

  // A cart escort's start was asked of the server and no escort has begun from it yet; the
  // server's answer without an escort clears it.
  bool m_start_escort = false;

  // Whether a tile a message names lies on the scene's map; before a map is loaded, whether it
  // lies inside the largest map there can be (so it still makes pixels that fit).
  bool InsideMap(int x, int y) const;

 private:
  void OnMainRoleInfo();
  void OnObjEnter(const SCObjEnter& msg);
  void OnObjAttrChange(const SCObjAttrChange& msg);
  void OnObjMove(const SCObjMove& msg);
  void OnObjDead(const SCObjDead& msg);
  void OnObjLeave(const SCObjLeave& msg);
  void OnMainRoleHp(int64_t hp);
  void OnMainRolePosChange(int x, int y);
  // A main role's tile outside the loaded map, with a line: the role already on this map keeps
  // its tile; one entering it stands on the nearest edge tile.
  void KeepMainRoleOnMap(bool entering);
  // Logs, the first time in the run, a monster id that no monster table knows.
  void CheckMonsterId(int64_t obj_id, int32_t monster_id);
  void EnterScene(int scene_id, int fb_id = 0);
  void ReleaseImages();
  std::vector<std::string> FirstViewMapPieces(int scene_id) const;

  struct ImageLoad {
    std::string path;
    int handle = 0;  // pending while non-zero
    bool loaded = false;
  };
  std::vector<ImageLoad> images_;
  ScopedEvent on_main_role_, on_loading_quit_, on_pos_change_;
  int fly_effects_played_ = 0;
  bool world_shown_ = false;         // the loading screen of the first scene has closed
  bool refusing_flood_ = false;      // entries past the object limit are being refused
  // The monster ids already looked up; bounded, so a server naming ever new ids cannot grow it.
  static constexpr size_t kMaxCheckedMonsterIds = 4096;
  std::unordered_set<int32_t> checked_monster_ids_;
  bool ending_own_loading_ = false;  // a later change waits for its loads to end its loading
  // The area of the last position, kept alive with its table.
  std::shared_ptr<const SceneAreaEntry> area_entry_;
  const SceneAreaInfo* last_area_ = nullptr;
  // The activity-opening reminder stays shut inside dungeons.
  FunOpenCheck act_open_remind_check_{ViewName::ActOpenRemind, [this] { return scene.GetCurFbId() <= 0; }};
};

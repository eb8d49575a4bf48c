/*
 * Keeps the scene in step with the main role's record and the server's object messages.
 * RECV_MAIN_ROLE_INFO leads to OnMainRoleInfo, which enters a new scene when needed, corrects the
 * role's tile, creates or updates the role and fires the scene events last. The object messages
 * look up their object by id, drop what does not fit, then change it and fire events. Update
 * drives the main role's walk, its revival and the end of a later change's loading. EnterScene
 * fills images_, and ReleaseImages empties it.
 */
#include "game/scene/scene.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "base/settings.h"
#include "base/strings.h"
#include "config/core/config_manager.h"
#include "config/core/scene_list.h"
#include "config/scenes/scene_record.h"
#include "config/server/fuben_table.h"
#include "config/server/relive_tables.h"
#include "config/tables/further_tables.h"
#include "config/tables/table_paths.h"
#include "core/core_consts.h"
#include "core/gamemap_helper.h"
#include "core/render_unit.h"
#include "game/audio/audio_manager.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/perload/perload_ctrl.h"
#include "game/scene/main_role.h"
#include "game/scene/world_obj.h"
#include "protocol/scene_msg.h"
#include "platform/host/resource_loader.h"
#include "platform/scene/actions.h"
#include "platform/scene/draw_node.h"
#include "runtime/event_types.h"
#include "runtime/ui/xui.h"
#include "runtime/models/game_vo_manager.h"

namespace {
// An object's HP and maximum above this are refused: up to here sums and negations of hits
// (themselves held to it) never overflow, and a double holds them exactly.
constexpr int64_t kMaxObjHp = int64_t{1} << 53;
constexpr int32_t kMaxObjLevel = 9999;
// A name over a head: six characters of a role name and a tag before it fit well inside.
constexpr size_t kMaxObjNameBytes = 64;

// Without a PerloadCtrl the ticket is 0 and LoadDone does nothing, so EnterScene runs the same way
// with no loading to count.
int AddLoad(const std::string& what) { return PerloadCtrl::Instance ? PerloadCtrl::Instance->AddLoad(what) : 0; }
void LoadDone(int ticket) {
  if (PerloadCtrl::Instance) PerloadCtrl::Instance->LoadDone(ticket);
}
}  // namespace

SceneCtrlEntry::SceneCtrlEntry() : Singleton(this, "[Scene] attempt to create singleton twice!") {
  on_main_role_ = ScopedEvent(GlobalEventSystem::Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleInfo(); }));
  on_loading_quit_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] {
    // From here on the first loading screen is over, and OnMainRoleInfo lets later scene changes
    // end their own loading.
    world_shown_ = true;
    if (HandleGameMapHandler) HandleGameMapHandler->OnLoadingSceneQuit();
  }));
  // The map holds the camera back while the scene's loads are pending.
  if (HandleGameMapHandler)
    HandleGameMapHandler->SetLoadingCheck([] { return PerloadCtrl::Instance && PerloadCtrl::Instance->GetIsLoading(); });
  on_pos_change_ = ScopedEvent(GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE,
                                                       [this](int x, int y) { OnMainRolePosChange(x, y); }));
  RegisterProtocol(&SceneCtrlEntry::OnObjEnter);
  RegisterProtocol(&SceneCtrlEntry::OnObjAttrChange);
  RegisterProtocol(&SceneCtrlEntry::OnObjMove);
  RegisterProtocol(&SceneCtrlEntry::OnObjDead);
  RegisterProtocol(&SceneCtrlEntry::OnObjLeave);
  // These three are requests this class or the main role sends, so they are registered without a
  // handler.
  RegisterProtocol<CSObjMove>();
  RegisterProtocol<CSPickUpItem>();
  RegisterProtocol<CSQuicklyTransportReq>();
  if (Runner::Instance) Runner::Instance->AddRunObj(this, 3);
}

SceneCtrlEntry::~SceneCtrlEntry() {
  if (Runner::Instance) Runner::Instance->RemoveRunObj(this);
  // Loads still under way hold this object in their callbacks, so they are aborted before it goes.
  ReleaseImages();
  if (HandleGameMapHandler) HandleGameMapHandler->SetLoadingCheck(nullptr);
}

MainRole* SceneCtrlEntry::GetMainRole() const { return dynamic_cast<MainRole*>(scene.GetMainRole()); }

// Runs for the first login, for a scene change and for a plain refresh of the same role. The order
// matters: the scene and its map come first, then the record's tile is corrected against that map,
// then the role is made or moved from the record, and the events go out when all of it stands.
void SceneCtrlEntry::OnMainRoleInfo() {
  if (!GameVoManager::Instance) return;
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  const int old_scene_id = scene.GetSceneId();
  // Entering or leaving a dungeon that shares its scene is a change too.
  const bool entering = vo.scene_id > 0 && (vo.scene_id != old_scene_id || vo.fb_id != scene.GetCurFbId());
  if (entering) {
    EnterScene(vo.scene_id, vo.fb_id);
    // The loading screen ends only the first scene's loading; every later change ends its own.
    ending_own_loading_ = world_shown_;
  }
  // After an entry the tile has already been put right by EnterScene; this call serves a refresh,
  // where a tile outside the map gives way to the one the role stands on.
  KeepMainRoleOnMap(false);
  MainRole* role = GetMainRole();
  // Another object id or role id means another role, so a new one is built; otherwise the existing
  // one is updated in place, and pointers to it stay good.
  if (!role || role->GetObjId() != vo.obj_id || role->GetVo().role_id != vo.role_id) {
    role = static_cast<MainRole*>(scene.AddObj(std::make_unique<MainRole>(vo)));
  } else {
    role->SetName(vo.name);
    role->SetBody(static_cast<int>(vo[OBJ_ATTR::ACTOR_PROF]), static_cast<int>(vo[OBJ_ATTR::ACTOR_SEX]));
    role->SetLogicPos(vo.pos_x, vo.pos_y);
  }
  // A role just built has not gone through MainRole::SetLogicPos, so the camera and the position
  // event are seen to here. For a role that was moved above, NotifyPosChange drops the repeat.
  if (HandleGameMapHandler) HandleGameMapHandler->ResetViewCenterPoint();
  if (role) role->NotifyPosChange();
  if (entering) {
    Log("[Scene] enter scene ", vo.scene_id);
    PlaySceneMusic(vo.scene_id);
    GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER);
    // The old scene's type is looked up from the id saved before EnterScene, since the scene
    // already holds the new one.
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, SceneTypeOf(old_scene_id), SceneTypeOf(vo.scene_id),
                            old_scene_id);
  }
}

// The scene's music: its row of the audio table, else the scene table's music file, else the
// default music.
void SceneCtrlEntry::PlaySceneMusic(int scene_id) {
  if (!AudioManager::Instance) return;
  std::string path;
  if (ConfigManager::Instance) {
    if (auto audio = ConfigManager::Instance->GetAutoConfig(table_path::kAudio).As<AudioTable>()) {
      auto it = audio->scene.find(scene_id);
      // An audio_id of 0 or below counts as no row and leaves the choice to the scene table.
      if (it != audio->scene.end() && it->second.audio_id > 0) path = ResPath::GetAudioBgResPath(it->second.audio_id);
    }
    if (path.empty())
      if (auto record = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(scene_id); record && record->music &&
                                                                                          !record->music->empty())
        path = ResPath::GetAudioBgByString(*record->music);
  }
  if (path.empty()) path = ResPath::GetAudioBgByString(AudioBg.Default);
  AudioManager::Instance->PlayMusic(path);
}

std::shared_ptr<const SceneAreaEntry> SceneCtrlEntry::GetSceneAreaInfo(int scene_id) { return GetSceneAreaEntry(scene_id); }

// Tells listeners when the main role walks into an area with other attributes. area_entry_ and
// last_area_ belong together: the second points into what the first keeps alive, so both are
// replaced in the same step.
void SceneCtrlEntry::OnMainRolePosChange(int x, int y) {
  std::shared_ptr<const SceneAreaEntry> entry = GetSceneAreaInfo(scene.GetSceneId());
  if (!entry) return;
  const SceneAreaInfo& cur = entry->FindArea(x, y);
  static const KeyedRows<int32_t, int32_t> kNone;
  const KeyedRows<int32_t, int32_t>& old_attr = last_area_ ? last_area_->attr_t : kNone;
  // The attributes are compared, not just the areas: passing between two areas with equal rows
  // moves the marks on without an event. With no area before, the comparison is against an empty
  // list, so a first area without attributes is silent too.
  if (last_area_ == &cur || cur.attr_t == old_attr) {
    area_entry_ = std::move(entry);
    last_area_ = &cur;
    return;
  }
  // The old area stays alive through its entry until the event has run.
  std::shared_ptr<const SceneAreaEntry> old_entry = std::move(area_entry_);
  const SceneAreaInfo* old = last_area_;
  area_entry_ = std::move(entry);
  last_area_ = &cur;
  Fire(SceneEventType::SCENE_AREA_ATTR_CHANGE, &cur, old);
}

// A scene missing from the list has type 0.
int SceneCtrlEntry::SceneTypeOf(int scene_id) {
  const SceneListRow* row = FindSceneListRow(scene_id);
  return row ? row->sceneType : 0;
}

int SceneCtrlEntry::GetSceneType() { return Scene::Instance ? SceneTypeOf(Scene::Instance->GetSceneId()) : 0; }

void SceneCtrlEntry::SetMainRolePos(int x, int y) {
  // The record is written here as well, so the new tile is kept even while no main role stands in
  // the scene.
  if (GameVoManager::Instance) {
    MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
    vo.pos_x = x;
    vo.pos_y = y;
  }
  if (MainRole* role = GetMainRole()) role->SetLogicPos(x, y);
  if (HandleGameMapHandler) HandleGameMapHandler->ResetViewCenterPoint();
}

void SceneCtrlEntry::Update(double, double elapse_time) {
  // On a frame after the change, so the scene's entry is announced before its loading ends.
  if (ending_own_loading_ && !(PerloadCtrl::Instance && PerloadCtrl::Instance->GetIsLoading())) {
    ending_own_loading_ = false;
    GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  }
  MainRole* role = GetMainRole();
  if (!role) return;
  role->UpdateMove(elapse_time);
  // The main role's own HP arrives with its attributes (the role model's).
  if (role->IsDead() && RoleData::Instance) OnMainRoleHp(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_HP));
}

bool SceneCtrlEntry::InsideMap(int x, int y) const {
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  // Before a map is loaded the largest possible map is the bound. With a loaded map of 100 by 80
  // tiles, x runs from 0 to 99 and y from 0 to 79.
  if (!map || !map->IsLoaded()) return x >= 0 && y >= 0 && x < GameMap::kMaxTiles && y < GameMap::kMaxTiles;
  return x >= 0 && y >= 0 && x < map->GetLogicWidth() && y < map->GetLogicHeight();
}

// Corrects the record's tile when it lies outside the loaded map; without a map or a record
// nothing is touched. The role object itself is not moved here: the caller builds or places it
// from the record afterwards.
void SceneCtrlEntry::KeepMainRoleOnMap(bool entering) {
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  if (!map || !map->IsLoaded() || !GameVoManager::Instance) return;
  MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  if (InsideMap(vo.pos_x, vo.pos_y)) return;
  // The role already standing on this map keeps its tile; one entering it stands on the edge.
  int x = std::clamp(vo.pos_x, 0, map->GetLogicWidth() - 1), y = std::clamp(vo.pos_y, 0, map->GetLogicHeight() - 1);
  // The role's own tile is used when it is the same object in the same scene and that tile lies on
  // the map; in other cases the clamped one stands.
  if (const MainRole* role = GetMainRole(); !entering && role && role->GetObjId() == vo.obj_id && scene.GetSceneId() == vo.scene_id &&
                                            InsideMap(role->GetVo().pos_x, role->GetVo().pos_y)) {
    x = role->GetVo().pos_x;
    y = role->GetVo().pos_y;
  }
  ErrorLog("[Scene] SCMainRoleInfo pos_x, pos_y: tile (", vo.pos_x, ",", vo.pos_y, ") outside the map of scene ",
           vo.scene_id, "; placed on (", x, ",", y, ")");
  vo.pos_x = x;
  vo.pos_y = y;
}

// Takes a new object into the scene after a row of checks: kind, id, tile and number of objects.
// What fails one of these is dropped with nothing changed but the flood flag; texts and numbers
// out of range are corrected and logged instead.
void SceneCtrlEntry::OnObjEnter(const SCObjEnter& msg) {
  const auto type = static_cast<SceneObjType>(msg.obj_type);
  // The main role's kind is refused as well, because OnMainRoleInfo builds that one from the
  // player's record.
  if (msg.obj_type <= static_cast<int>(SceneObjType::MainRole) || msg.obj_type > static_cast<int>(SceneObjType::Pet)) {
    ErrorLog("[Scene] object ", msg.obj_id, " of unknown kind ", msg.obj_type, " dropped");
    return;
  }
  // An id already in use is refused rather than replaced, so the object in sight keeps its state
  // and pointers to it stay valid.
  if (msg.obj_id == 0 || scene.GetObjectByObjId(msg.obj_id)) {
    ErrorLog("[Scene] object ", msg.obj_id, " already in sight, entry dropped");
    return;
  }
  if (!InsideMap(msg.pos_x, msg.pos_y)) {
    ErrorLog("[Scene] object ", msg.obj_id, " at tile (", msg.pos_x, ",", msg.pos_y, ") outside the map, dropped");
    return;
  }
  // A flood of objects from the server would cost every frame more: past the limit, entries
  // are refused, with one line for the whole burst.
  static SettingInt obj_limit("scene_obj_limit", kDefaultObjLimit);  // looked up again only after a change
  const long long limit = obj_limit.Get();
  // With a limit of 200 the object that would be number 201 is refused.
  if (static_cast<long long>(scene.ObjCount()) >= limit) {
    if (!refusing_flood_)
      ErrorLog("[Scene] SCObjEnter: object ", msg.obj_id, " refused, ", limit,
               " objects in sight is the limit (scene_obj_limit); further entries are refused without a line until "
               "one is taken again");
    refusing_flood_ = true;
    return;
  }
  // An accepted object ends the burst, so the next refusal writes a line again.
  refusing_flood_ = false;
  SceneObjVo vo;
  vo.obj_id = msg.obj_id;
  vo.entity_type = msg.entity_type;
  vo.role_id = msg.role_id;
  vo.monster_id = msg.monster_id;
  vo.npc_id = msg.npc_id;
  vo.name = msg.name;
  // Broken sequences are replaced first, so the cut below measures the name as it will be kept.
  if (const size_t bad = Utf8Sanitize(vo.name))
    ErrorLog("[Scene] SCObjEnter.name of object ", msg.obj_id, " holds ", bad, " invalid UTF-8 sequence(s), replaced");
  if (Utf8Cut(vo.name, kMaxObjNameBytes))
    ErrorLog("[Scene] SCObjEnter.name of object ", msg.obj_id, " longer than ", kMaxObjNameBytes, " bytes, cut");
  vo.pos_x = msg.pos_x;
  vo.pos_y = msg.pos_y;
  vo.dir = msg.dir;
  // The maximum is settled first because it bounds the HP: hp 150 with max_hp 100 is taken as 100.
  // A maximum of 0 or below becomes 0 and sets no bound of its own, so hp 150 then stays 150.
  vo.max_hp = std::clamp<int64_t>(msg.max_hp, 0, kMaxObjHp);
  vo.hp = std::clamp<int64_t>(msg.hp, 0, vo.max_hp > 0 ? vo.max_hp : kMaxObjHp);
  vo.level = std::clamp<int32_t>(msg.level, 0, kMaxObjLevel);
  if (vo.hp != msg.hp || vo.max_hp != msg.max_hp || vo.level != msg.level)
    ErrorLog("[Scene] SCObjEnter hp, max_hp, level of object ", msg.obj_id, ": (", msg.hp, ", ", msg.max_hp, ", ",
             msg.level, ") taken as (", vo.hp, ", ", vo.max_hp, ", ", vo.level, ")");
  vo.owner_obj_id = msg.owner_obj_id;
  vo.item_id = msg.item_id;
  // This check writes a log line at most; an object with an unknown id still enters.
  if (type == SceneObjType::Monster || type == SceneObjType::Pet || type == SceneObjType::Gather)
    CheckMonsterId(msg.obj_id, msg.monster_id);
  SceneObj* obj = scene.AddObj(MakeWorldObj(type, std::move(vo)));
  if (!obj) return;
  // With the position display switched on, a newcomer's name board is redrawn at once;
  // SetShowRolePos reaches just the objects in sight when it is called.
  if (auto* w = dynamic_cast<WorldObj*>(obj); w && GlobalData::is_show_role_pos) w->RefreshNameBoard();
  // The event goes out after the object is in the scene, so a listener can already find it by its
  // id.
  Fire(ObjectEventType::OBJ_CREATE, obj);
}

void SceneCtrlEntry::CheckMonsterId(int64_t obj_id, int32_t monster_id) {
  // An id is marked before it is looked up, so it is checked once and a known one costs no further
  // table search. When the set is full, new ids pass without a check or a line, which bounds both
  // memory and log.
  if (checked_monster_ids_.count(monster_id)) return;
  if (checked_monster_ids_.size() >= kMaxCheckedMonsterIds) return;
  checked_monster_ids_.insert(monster_id);
  if (StdMonster && StdMonster->count(monster_id)) return;
  if (ConfigManager::Instance)
    if (auto table = ConfigManager::Instance->GetAutoConfig(table_path::kMonster).As<MonsterTable>();
        table && table->monster_list.count(monster_id))
      return;
  ErrorLog("[Scene] object ", obj_id, " entered with monster id ", monster_id,
           ", which no monster table knows (the server's tables differ from the client's); drawn with the default "
           "figure, further objects of this id without a line");
}

// Applies a list of attributes to one object. HP, maximum and level outside their range are
// skipped one by one, the rest of the list still counts, and keys not listed here are ignored. The
// event goes out once, after the whole list.
void SceneCtrlEntry::OnObjAttrChange(const SCObjAttrChange& msg) {
  SceneObj* obj = scene.GetObjectByObjId(msg.obj_id);
  if (!obj) {
    Log("[Scene] attribute change of object ", msg.obj_id, " not in sight dropped");
    return;
  }
  SceneObjVo& vo = obj->GetVo();
  auto in_range = [&](const RoleAttrValue& a, int64_t hi) {
    if (a.value >= 0 && a.value <= hi) return true;
    ErrorLog("[Scene] SCObjAttrChange.attrs of object ", msg.obj_id, ": attribute ", a.key, " value ", a.value,
             " outside [0, ", hi, "], skipped");
    return false;
  };
  for (const RoleAttrValue& a : msg.attrs) {
    switch (static_cast<OBJ_ATTR>(a.key)) {
      case OBJ_ATTR::CREATURE_HP:
        if (in_range(a, kMaxObjHp)) vo.hp = a.value;
        break;
      case OBJ_ATTR::CREATURE_MAX_HP:
        if (in_range(a, kMaxObjHp)) vo.max_hp = a.value;
        break;
      case OBJ_ATTR::CREATURE_LEVEL:
        if (in_range(a, kMaxObjLevel)) vo.level = static_cast<int>(a.value);
        break;
      case OBJ_ATTR::ACTOR_PROF: vo.prof = static_cast<int>(a.value); break;
      case OBJ_ATTR::ACTOR_PK_MODE: vo.attack_mode = static_cast<int>(a.value); break;
      case OBJ_ATTR::ACTOR_GUILD_ID: vo.guild_id = a.value; break;
      case OBJ_ATTR::ACTOR_CAMP: vo.camp = static_cast<int>(a.value); break;
      default: break;
    }
  }
  // The HP is held to the maximum after the loop, since both may come in one message in either
  // order. With an old maximum of 300 and a message of hp 500, then maximum 500, a check inside
  // the loop would cut the HP to 300.
  if (vo.max_hp > 0 && vo.hp > vo.max_hp) {
    ErrorLog("[Scene] SCObjAttrChange.attrs of object ", msg.obj_id, ": hp ", vo.hp, " over its maximum ", vo.max_hp,
             ", cut to it");
    vo.hp = vo.max_hp;
  }
  Fire(ObjectEventType::OBJ_ATTR_CHANGE, obj);
  // A main role that was dead may live again by this HP; its revival event follows the attribute
  // event.
  if (obj == scene.GetMainRole()) OnMainRoleHp(vo.hp);
}

void SceneCtrlEntry::OnObjMove(const SCObjMove& msg) {
  SceneObj* obj = scene.GetObjectByObjId(msg.obj_id);
  if (!obj) {
    Log("[Scene] move of object ", msg.obj_id, " not in sight dropped");
    return;
  }
  if (!InsideMap(msg.pos_x, msg.pos_y)) {
    ErrorLog("[Scene] object ", msg.obj_id, " moved to tile (", msg.pos_x, ",", msg.pos_y, ") outside the map, dropped");
    return;
  }
  // The server's position overrules the player's own walk. The walk ends before the role is
  // placed, without its arrival callback; otherwise UpdateMove would go on along a path that began
  // at the old tile.
  if (MainRole* role = GetMainRole(); role && obj == role) role->StopMove();
  obj->SetLogicPos(msg.pos_x, msg.pos_y);
}

void SceneCtrlEntry::OnObjDead(const SCObjDead& msg) {
  SceneObj* obj = scene.GetObjectByObjId(msg.obj_id);
  if (!obj) {
    Log("[Scene] death of object ", msg.obj_id, " not in sight dropped");
    return;
  }
  // A second death message for the same object fires no events again.
  if (obj->IsDead()) return;
  obj->SetDead(true);
  MainRole* role = GetMainRole();
  if (obj == role) {
    obj->GetVo().hp = 0;
    // The HP goes to 0 in the object and in the role model alike, because Update reads the model's
    // value to decide whether the dead role lives again.
    if (RoleData::Instance) RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_HP, 0);
    role->StopMove();
  }
  Fire(ObjectEventType::OBJ_DEAD, obj);
  // Listeners get the general death event first, then the one for the main role.
  if (obj == role) Fire(ObjectEventType::MAIN_ROLE_DEAD);
}

void SceneCtrlEntry::OnObjLeave(const SCObjLeave& msg) {
  SceneObj* obj = scene.GetObjectByObjId(msg.obj_id);
  if (!obj) {
    Log("[Scene] leave of object ", msg.obj_id, " not in sight dropped");
    return;
  }
  if (obj == scene.GetMainRole()) {
    ErrorLog("[Scene] the main role cannot leave sight; message dropped");
    return;
  }
  // The event comes before the deletion, so listeners still receive a live object; the pointer
  // must not be kept beyond it.
  Fire(ObjectEventType::OBJ_DELETE, obj);
  scene.DeleteObj(msg.obj_id);
}

// The main role's HP above 0 after its death: it lives again.
void SceneCtrlEntry::OnMainRoleHp(int64_t hp) {
  MainRole* role = GetMainRole();
  if (!role) return;
  // The HP is stored whether or not the role is dead. The dead mark is taken off before the event,
  // so the next Update finds a living role and the revival is fired once.
  role->GetVo().hp = hp;
  if (role->IsDead() && hp > 0) {
    role->SetDead(false);
    Fire(ObjectEventType::MAIN_ROLE_RELIVE);
  }
}

void SceneCtrlEntry::ScenePickItem(int64_t obj_id) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSPickUpItem>();
  req.obj_id = obj_id;
  req.EncodeAndSend();
}

void SceneCtrlEntry::SendQuicklyTransportReq(int index) {
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSQuicklyTransportReq>();
  req.index = index;
  req.EncodeAndSend();
}

void SceneCtrlEntry::SetShowRolePos(bool on) {
  GlobalData::is_show_role_pos = on;
  // Boards already drawn do not follow the flag by themselves, so those of the main role and the
  // other players in sight are redrawn here.
  for (SceneObjType t : {SceneObjType::MainRole, SceneObjType::Role})
    for (SceneObj* o : scene.GetObjListByType(t))
      if (auto* w = dynamic_cast<WorldObj*>(o)) w->RefreshNameBoard();
}

// Everything the change loads is announced first, so the bar cannot reach its end before the
// last load is done; the table and the map file load at once, the images on later frames.
namespace {
// No door art ships: each door of the scene table is marked on its tile of the ground, an amber
// tile with a light frame and a cross, under the objects that stand on it.
void MarkDoorTiles(const SceneRecord* record) {
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  if (!map) return;
  // The old marks go before the new record is looked at, so a scene without doors, or without a
  // table, does not keep those of the scene before.
  if (Node* old = map->getChildByName("door_marks")) old->removeFromParent();
  if (!record || !record->doors || record->doors->door_list.empty()) return;
  auto marks = DrawNode::create();
  marks->setName("door_marks");
  marks->setAnchorPoint({0, 0});
  for (const SceneDoor& d : record->doors->door_list) {
    // The tile's opposite corners come from the tile and its diagonal neighbour: a door on (4, 7)
    // spans the points of (4, 7) and (5, 8).
    const auto [x0, y0] = RenderUnit::LogicToWorldEx(d.x, d.y);
    const auto [x1, y1] = RenderUnit::LogicToWorldEx(d.x + 1, d.y + 1);
    const Vec2 a(static_cast<float>(x0), static_cast<float>(y0)), b(static_cast<float>(x1), static_cast<float>(y1));
    marks->drawSolidRect(a, b, Color4B{176, 128, 40, 235});
    marks->drawRect(a + Vec2(1, 1), b - Vec2(1, 1), Color4B{255, 224, 150, 255});
    marks->drawLine(a + Vec2(6, 4), b - Vec2(6, 4), Color4B{255, 224, 150, 200});
    marks->drawLine(Vec2(a.x + 6, b.y - 4), Vec2(b.x - 6, a.y + 4), Color4B{255, 224, 150, 200});
  }
  map->addChild(std::move(marks), 1);
}
}  // namespace

// Changes the scene, map and dungeon and starts the loads of the first view. The map has to be
// loaded before the world size is taken, the tile corrected and the pieces chosen, since all three
// depend on it. A missing scene table leaves the name empty and is logged; the entry goes on.
void SceneCtrlEntry::EnterScene(int scene_id, int fb_id) {
  // The old scene's loads are ended before new ones fill images_: their callbacks write by index
  // and would otherwise mark entries of the new scene.
  ReleaseImages();
  // BeginLoads opens the count, so it stands before the first AddLoad.
  if (PerloadCtrl::Instance) PerloadCtrl::Instance->BeginLoads();
  const int table_load = AddLoad("scene table " + std::to_string(scene_id));
  const int map_load = AddLoad("map " + std::to_string(scene_id));

  std::string name;
  std::shared_ptr<const SceneRecord> record;
  if (ConfigManager::Instance) {
    if ((record = ConfigManager::Instance->GetSceneConfigAs<SceneRecord>(scene_id))) name = record->name;
    else ErrorLog("[Scene] no scene table for scene ", scene_id);
  }
  // A dungeon the tables do not know is still entered; its id is kept and noted.
  if (fb_id > 0 && !FuBenRowOf(fb_id)) Log("[Scene] dungeon ", fb_id, " of scene ", scene_id, " has no dungeon row");
  scene.ChangeScene(scene_id, fb_id, name);

  if (HandleGameMapHandler) HandleGameMapHandler->ChangeScene(scene_id);
  MarkDoorTiles(record.get());
  if (HandleRenderUnit) HandleRenderUnit->UpdateWorldSize();
  KeepMainRoleOnMap(true);  // the first view's pieces are found around the main role's tile

  std::vector<std::string> images = FirstViewMapPieces(scene_id);
  if (GameVoManager::Instance) {
    const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
    // The main role's standing body is loaded along with the map, so the loading also waits for
    // the figure.
    images.push_back(MainRole::BodyAnim(static_cast<int>(vo[OBJ_ATTR::ACTOR_PROF]), static_cast<int>(vo[OBJ_ATTR::ACTOR_SEX])).path);
  }
  std::vector<int> image_loads;
  for (const std::string& path : images) image_loads.push_back(AddLoad(path));

  LoadDone(table_load);
  LoadDone(map_load);
  for (size_t i = 0; i < images.size(); ++i) {
    if (!HostResourceLoader::Instance) {
      LoadDone(image_loads[i]);  // nothing to load images with: nothing to wait for
      continue;
    }
    const int ticket = image_loads[i];
    // The callback finds its entry by index, not by pointer, because a later push_back may move
    // the elements. The entry must exist before loadAsync is called, as the handle is stored in
    // it.
    const size_t slot = images_.size();
    images_.push_back({images[i], 0, false});
    images_[slot].handle = HostResourceLoader::Instance->loadAsync(images[i], [this, slot, ticket](const std::string& path, bool ok, TexturePtr) {
      images_[slot].handle = 0;
      images_[slot].loaded = ok;
      if (!ok) ErrorLog("[Scene] image not loaded: ", path);
      // A failed image finishes its ticket too, or the loading would wait for it without end.
      LoadDone(ticket);
    });
  }
}

// The pieces of map art under the first view: the camera's rectangle around the main role,
// inside the map.
std::vector<std::string> SceneCtrlEntry::FirstViewMapPieces(int scene_id) const {
  // An empty list means there is no loaded map or no record to centre on; EnterScene then waits
  // for no map pieces.
  std::vector<std::string> out;
  GameMap* map = HandleGameMapHandler ? HandleGameMapHandler->GetGameMap() : nullptr;
  if (!map || !map->IsLoaded() || !GameVoManager::Instance) return out;
  const MainRoleVo& vo = GameVoManager::Instance->GetMainRoleVo();
  auto [cx, cy] = RenderUnit::LogicToWorldXY(vo.pos_x, vo.pos_y);
  cy += COMMON_CONSTS::SCENE_CAMERA_OFFSET_Y;
  // Until the render unit knows its width, a screen of 1136 by 640 is assumed.
  const Size screen = HandleRenderUnit && HandleRenderUnit->GetWidth() > 0 ? HandleRenderUnit->GetSize() : Size(1136, 640);
  // Half the screen is divided by the scene's scale to get world pixels: at a scale of 2 a screen
  // 1136 wide would show 284 to each side.
  const double half_w = screen.width / 2 / COMMON_CONSTS::SCENE_SCALE, half_h = screen.height / 2 / COMMON_CONSTS::SCENE_SCALE;
  const Size px = map->GetMapPixelSize();
  // Rounding up counts the partly filled pieces at the far edges.
  const int cols = static_cast<int>(std::ceil(px.width / kMapPieceSize)), rows = static_cast<int>(std::ceil(px.height / kMapPieceSize));
  auto piece = [](double v) { return static_cast<int>(std::floor(v / kMapPieceSize)); };
  // Rounding down and then clamping keeps the pieces on the map. If pieces were 256 wide, a view
  // from -268 to 868 would give -2 and 3, and on a map of 10 columns 0 to 3 are loaded.
  const int x0 = std::max(0, piece(cx - half_w)), x1 = std::min(cols - 1, piece(cx + half_w));
  const int y0 = std::max(0, piece(cy - half_h)), y1 = std::min(rows - 1, piece(cy + half_h));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) out.push_back(ResPath::GetSceneMapPath(scene_id, x, y));
  return out;
}

// The images of the scene are kept while it is shown; leaving it gives them back.
void SceneCtrlEntry::ReleaseImages() {
  // An entry with a handle is still loading and is aborted, one that loaded is released, and one
  // that failed has nothing to give back. Without a loader the list is simply emptied.
  if (HostResourceLoader* loader = HostResourceLoader::Instance) {
    for (const ImageLoad& l : images_) {
      if (l.handle) loader->abort(l.path, l.handle);
      else if (l.loaded) loader->release(l.path);
    }
  }
  images_.clear();
}

void SceneCtrlEntry::PlayOneFlyEffect(int effect_id, Vec2 from, float scale) {
  // The count goes up before the checks, so it also covers calls that find no UI root to draw on.
  ++fly_effects_played_;
  if (!HandleRenderUnit || !HandleRenderUnit->GetUiRoot()) return;
  const AnimRes eff = ResPath::GetEffectAnimPath(effect_id);
  auto sprite = XUI::CreateAnimateSprite(eff.path, eff.name, 1, FrameTime::Effect);
  sprite->setScale(scale);
  sprite->setPosition(from);
  Node* node = HandleRenderUnit->AddUi(std::move(sprite), kFlyEffectZ, kFlyEffectZ);
  if (!node) return;
  // The sprite rises and then removes itself, so no pointer to it is kept and nothing else has to
  // clear it away.
  node->runAction(Sequence::make(MoveBy::create(kFlyEffectTime, {0, kFlyEffectRise}), RemoveSelf::create()));
}

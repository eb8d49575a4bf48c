#pragma once
// The event tables. Each member is an event id with its argument types; members are added as
// features need them, in the table the game code names.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/event_system.h"

struct Touch;       // platform/scene/input.h
struct TouchEvent;  // platform/scene/input.h
struct msg_info;    // game/chat/chat_data.h: one stored chat line
class SceneObj;     // runtime/models/scene.h

namespace LayerEventType {
inline constexpr EventId<int> KEYBOARD_RELEASED{"KEYBOARD_RELEASED"};
// The touches that no widget took, from the stage's input layer (valid during the call only).
inline constexpr EventId<Touch*, TouchEvent*> TOUCH_BEGAN{"TOUCH_BEGAN"};
inline constexpr EventId<Touch*, TouchEvent*> TOUCH_MOVED{"TOUCH_MOVED"};
inline constexpr EventId<Touch*, TouchEvent*> TOUCH_ENDED{"TOUCH_ENDED"};
inline constexpr EventId<Touch*, TouchEvent*> TOUCH_CANCELLED{"TOUCH_CANCELLED"};
inline constexpr EventId<double, double, double> ACCELEROMETER{"ACCELEROMETER"};
}  // namespace LayerEventType

namespace LoginEventType {
// The loading screen's bar is full.
inline constexpr EventId<> LOADING_COMPLETED{"LOADING_COMPLETED"};
inline constexpr EventId<bool> GAME_SERVER_CONNECTED{"GAME_SERVER_CONNECTED"};
inline constexpr EventId<int> GAME_SERVER_DISCONNECTED{"GAME_SERVER_DISCONNECTED"};
inline constexpr EventId<> RECV_MAIN_ROLE_INFO{"RECV_MAIN_ROLE_INFO"};
}  // namespace LoginEventType

namespace SceneEventType {
inline constexpr EventId<> SCENE_LOADING_STATE_ENTER{"SCENE_LOADING_STATE_ENTER"};
inline constexpr EventId<> SCENE_LOADING_STATE_QUIT{"SCENE_LOADING_STATE_QUIT"};
// A scene change is complete: (old scene type, new scene type, old scene id); the new scene is
// the Scene's. The old id is 0 on the first scene of a run.
inline constexpr EventId<int, int, int> SCENE_CHANGE_COMPLETE{"SCENE_CHANGE_COMPLETE"};
}  // namespace SceneEventType

namespace ObjectEventType {
// The main role started or stopped gathering.
inline constexpr EventId<> MAIN_ROLE_COLLECT_STATE{"MAIN_ROLE_COLLECT_STATE"};
// Objects of the scene (valid during the call): one came into sight, changed attributes, died,
// is about to leave sight (still in the scene while the event runs), or its buffs changed.
inline constexpr EventId<SceneObj*> OBJ_CREATE{"OBJ_CREATE"};
inline constexpr EventId<SceneObj*> OBJ_ATTR_CHANGE{"OBJ_ATTR_CHANGE"};
inline constexpr EventId<SceneObj*> OBJ_DEAD{"OBJ_DEAD"};
inline constexpr EventId<SceneObj*> OBJ_DELETE{"OBJ_DELETE"};
inline constexpr EventId<SceneObj*> OBJ_BUFF_CHANGE{"OBJ_BUFF_CHANGE"};
// The main role died, or came back to life.
inline constexpr EventId<> MAIN_ROLE_DEAD{"MAIN_ROLE_DEAD"};
inline constexpr EventId<> MAIN_ROLE_RELIVE{"MAIN_ROLE_RELIVE"};
// The main role started a walk, or stopped (arrived or was stopped).
inline constexpr EventId<> MAIN_ROLE_MOVE_START{"MAIN_ROLE_MOVE_START"};
inline constexpr EventId<> MAIN_ROLE_MOVE_END{"MAIN_ROLE_MOVE_END"};
// The main role stands on another tile (x, y), or on its tile in another scene.
inline constexpr EventId<int, int> MAIN_ROLE_POS_CHANGE{"MAIN_ROLE_POS_CHANGE"};
// An object is selected (object or null, kind: "select", "near", "task", "", "scene").
inline constexpr EventId<SceneObj*, std::string> BE_SELECT{"BE_SELECT"};
// A skill request of the main role went out (the skill id).
inline constexpr EventId<int> MAIN_ROLE_USE_SKILL{"MAIN_ROLE_USE_SKILL"};
}  // namespace ObjectEventType

namespace OtherEventType {
// The main role's level changed: the new level.
inline constexpr EventId<int> MIAN_ROLE_LEVEL_CHANGE{"MIAN_ROLE_LEVEL_CHANGE"};
// The full package's download: bytes done, bytes in all.
inline constexpr EventId<int64_t, int64_t> COMP_PACK_DOWN_PROG{"COMP_PACK_DOWN_PROG"};
inline constexpr EventId<std::string, int> REMIND_CAHANGE{"REMIND_CAHANGE"};
inline constexpr EventId<std::string, int> REMINDGROUP_CAHANGE{"REMINDGROUP_CAHANGE"};
// The HUD's armed area skill (0: none).
inline constexpr EventId<int> AREA_SKILL_ID_CHANGE{"AREA_SKILL_ID_CHANGE"};
// The day's first-click mask was stored (also when it did not change).
inline constexpr EventId<> DAILY_REMIND{"DAILY_REMIND"};
// The server's day (in its zone) changed while the client runs: once per new day.
inline constexpr EventId<> PASS_DAY{"PASS_DAY"};
// The open-server day count (from 1) arrived for the first time or changed (TimeCtrl).
inline constexpr EventId<int> OPEN_SERVER_DAY{"OPEN_SERVER_DAY"};
// The server time was set or corrected by more than a second against the running clock.
inline constexpr EventId<> SERVER_TIME_CHANGE{"SERVER_TIME_CHANGE"};
// A target head was shown (true) or went away (false); the HUD's icon bar folds meanwhile.
inline constexpr EventId<bool> TARGET_HEAD_CHANGE{"TARGET_HEAD_CHANGE"};
// The equipment workshop fires it on every role level change.
inline constexpr EventId<> EQUIP_COMPOSE{"EQUIP_COMPOSE"};
// A rebirth refine succeeded (the workshop's refine result).
inline constexpr EventId<> JINLIAN_CHANGE{"JINLIAN_CHANGE"};
// The workshop's strengthen records changed.
inline constexpr EventId<> STRENGTH_INFO_CHANGE{"STRENGTH_INFO_CHANGE"};
// The auto-battle mode changed (the GuajiType's number).
inline constexpr EventId<int> GUAJI_TYPE_CHANGE{"GUAJI_TYPE_CHANGE"};
// The main role attacks a monster of this config id in a divine-beast boss scene.
inline constexpr EventId<int> ATTACK_OBJ_MONSTER_ID{"ATTACK_OBJ_MONSTER_ID"};
// A boss state of the cross camp battle arrived (FubenData::GetBattleBossInfo).
inline constexpr EventId<> BOSSEVENT_CHANGE{"BOSSEVENT_CHANGE"};
// The boss positions of the current scene arrived (MapData::GetBossList holds them).
inline constexpr EventId<> SCENE_BOSS_POSITION_INFO_CHANGE{"SCENE_BOSS_POSITION_INFO_CHANGE"};
// The boss bounty arrived anew (BossOfferData holds it).
inline constexpr EventId<> BOUNTY_BOSS_INFO_CHANGE{"BOUNTY_BOSS_INFO_CHANGE"};
// The party changed (TeamData holds the new one).
inline constexpr EventId<> TEAM_INFO_CHANGE{"TEAM_INFO_CHANGE"};
// The main role's skill list arrived, or one skill was learned or upgraded.
inline constexpr EventId<> INIT_SKILL_LIST{"INIT_SKILL_LIST"};
inline constexpr EventId<> UPGRADE_SKILL{"UPGRADE_SKILL"};
// One slot of the worn seal-equipment list changed (GuanWeiData::getGuanYinZb holds it).
inline constexpr EventId<> ITEM_EQUIP_CHANGE{"ITEM_EQUIP_CHANGE"};
// Skill cooldown ends changed outside a use (the server shortened or reset them).
inline constexpr EventId<> SKill_CD_TIME_CHANGE{"SKill_CD_TIME_CHANGE"};
// The main role's auto-battle effect came on (true) or went off.
inline constexpr EventId<bool> GUAJI_EFFECT_CHANGE{"GUAJI_EFFECT_CHANGE"};
// The guild's member list changed (GuildData holds the new one).
inline constexpr EventId<> GUILDMEMBER_CHANGE{"GUILDMEMBER_CHANGE"};
// An escort run ended with the car delivered.
inline constexpr EventId<> SUCCESS_ESCORT{"SUCCESS_ESCORT"};
}  // namespace OtherEventType

namespace MainUIEventType {
// A chat line was stored (or would have been, had the blacklist not dropped it): the record
// itself, shared with the chat's buffers.
inline constexpr EventId<std::shared_ptr<msg_info>> CHAT_CHANGE{"CHAT_CHANGE"};
// The HUD task tracker was shown or hidden.
inline constexpr EventId<bool> SHOW_MAINUI_TASK{"SHOW_MAINUI_TASK"};
// A named window opened (true) or closed (false): its view name and whether it is open now.
inline constexpr EventId<std::string, bool> VIEW_OFF{"VIEW_OFF"};
// The task tracker is asked to show one half: 1 the task side, 2 the right-hand side.
inline constexpr EventId<int> TASK_SHOW_TYPE_CHANGE{"TASK_SHOW_TYPE_CHANGE"};
// A voice bubble's playing look was turned off by its stop callback.
inline constexpr EventId<> CHAT_MSG_PLAY_END{"CHAT_MSG_PLAY_END"};
}  // namespace MainUIEventType

namespace SettingEventType {
// A settings check box changed: (SETTING_TYPE of the box, its state; true is checked).
inline constexpr EventId<int, bool> SYSTEM_SETTING_CHANGE{"SYSTEM_SETTING_CHANGE"};
// The player changed the item bar's slots.
inline constexpr EventId<> ITEM_BAR_CHANGE{"ITEM_BAR_CHANGE"};
// The skill bar's hot-key slots changed (their arrival from the server included).
inline constexpr EventId<> SKILL_BAR_CHANGE{"SKILL_BAR_CHANGE"};
// An automatic-skill switch changed: (client index, on).
inline constexpr EventId<int, bool> AUTO_SKILL_CHANGE{"AUTO_SKILL_CHANGE"};
}  // namespace SettingEventType

#pragma once
// ResPath, animated and non-image resources: sprite sheets of models by (model, action,
// direction), sheets of effects by id, particle systems, skeletal animations, map tiles and
// descriptions, music and sounds, the sheet image <-> description conversions and the named
// effect ids. Like the image builders they never read a resource.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/format.h"

// A sprite sheet image and the name of an animation inside it, in that order.
struct AnimRes {
  std::string path;
  std::string name;
  friend bool operator==(const AnimRes&, const AnimRes&) = default;
};

// Model path functions: builder, image folder under res/, animation name prefix. Each returns
// ("res/<folder>/<res_id>/<action>_<dir>.png", "<prefix>_<res_id>_<action>_<dir>").
#define RES_PATH_MODEL_SHEETS(X)                              \
  X(GetRoleAnimPath, "role", "role")                          \
  X(GetRoleBigAnimPath, "big/role", "big_role")               \
  X(GetWuqiAnimPath, "wuqi", "wuqi")                          \
  X(GetWuqiBigAnimPath, "big/wuqi", "big_wuqi")               \
  X(GetMingjianBigAnimPath, "big/mingjian", "big_mingjian")   \
  X(GetChibangAnimPath, "chibang", "chibang")                 \
  X(GetChibangBigAnimPath, "big/chibang", "big_chibang")      \
  X(GetMountAnimPath, "mount", "mount")                       \
  X(GetMountBigAnimPath, "big/mount", "big_mount")            \
  X(GetMonsterAnimPath, "monster", "monster")                 \
  X(GetMonsterBigAnimPath, "big/monster", "big_monster")      \
  X(GetNpcAnimPath, "npc", "npc")                             \
  X(GetDouLiAnimPath, "douli", "douli")                       \
  X(GetShenDunBigAnimPath, "big/shendun", "big_shendun")      \
  X(GetPeriAnimPath, "peri", "peri")                          \
  X(GetSpriteAnimPath, "spirit", "spirit")                    \
  X(GetFaBaoAnimPath, "fabao", "fabao")

// Sheets by one id: builder, image format, animation name format.
#define RES_PATH_ID_SHEETS(X)                                          \
  X(GetEffectAnimPath, "res/effect/%d.png", "effect_%d")               \
  X(GetEmojiAnimPath, "res/effect_bq/%d.png", "effect_bq_%d")          \
  X(GetFaceEffectAnimPath, "res/face/%d.png", "face_%d")               \
  X(GetDecorationAnimPath, "res/decoration/%d.png", "decoration_%d")

namespace ResPath {

// The form in which model displays take a model path function: they call it with the shown
// model's resource id, action and direction, and may pass a sex and an is_ignore_exist flag.
using ModelPathFunc = AnimRes (*)(int res_id, std::string_view action_name, int dir_num, int sex,
                                  bool is_ignore_exist);

// Every model path function has this one signature so any of them fits ModelPathFunc; the sex
// and the flag are read only where a scheme needs them (GetDouLiBigAnimPath's sex).
#define RES_PATH_DECLARE_MODEL(builder, ...)                                                    \
  AnimRes builder(int res_id, std::string_view action_name, int dir_num, int sex = 0,         \
                  bool is_ignore_exist = false);
RES_PATH_MODEL_SHEETS(RES_PATH_DECLARE_MODEL)
// The weapon's effect layer, kept with the role's sheets: res/role/<id>/<action>_eff_<dir>.png.
RES_PATH_DECLARE_MODEL(GetWuqiEffAnimPath)
// res/douli/<id>/big_<sex>_<action>_<dir>.png
RES_PATH_DECLARE_MODEL(GetDouLiBigAnimPath)
// One image per action holds every direction; the animation name still carries the direction.
RES_PATH_DECLARE_MODEL(GetMountUpAnimPath)
RES_PATH_DECLARE_MODEL(GetTruckAnimPath)
#undef RES_PATH_DECLARE_MODEL

// The monster sheet image alone (the first half of GetMonsterAnimPath).
std::string GetMonsterOncePath(int res_id, std::string_view action_name, int dir_num);
// The name of the first frame of a monster animation: "monster_<id>_<action>_<dir>_01.png".
std::string GetMonsterOnceFramePath(int res_id, std::string_view action_name, int dir_num);

#define RES_PATH_DECLARE_ID_SHEET(builder, ...) AnimRes builder(FmtArg res_id);
RES_PATH_ID_SHEETS(RES_PATH_DECLARE_ID_SHEET)
#undef RES_PATH_DECLARE_ID_SHEET
// Interface effects; no id gives two empty texts. The id may be a number or its text.
AnimRes GetEffectUiAnimPath(std::optional<FmtArg> res_id = std::nullopt);
AnimRes GetDoorAnimPath();

std::string GetParticleSystemPath(FmtArg res_id);
std::string GetSpineJson(FmtArg name);
std::string GetSpineAtlas(FmtArg name);

// A tile image of the scene's map art: the art id is the scene list row's res_id, 101 when the
// scene has no row or the row names no art.
std::string GetSceneMapPath(int scene_id, FmtArg x, FmtArg y);
std::string GetGameSmallMapPath(FmtArg scene_res_id);
std::string GetGameMapConfigPath(FmtArg map_id);

// Music; the id 0 is "no music" and gives "".
std::string GetAudioBgResPath(FmtArg res_id);
// A music file named with its extension.
std::string GetAudioBgByString(FmtArg res_str);
std::string GetAudioEffectResPath(FmtArg res_id);
std::string GetAudioGuideEffectResPath(FmtArg res_id);

// Sheet image <-> description: every ".plist" becomes ".png" and back.
std::string PlistToPngPath(std::string_view path);
std::string PngToPlistPath(std::string_view path);

// The map art id of a scene as the client scene list gives it (Config_scenelist[scene_id]
// .res_id), nothing for a scene without a row or without art. Until the scene list is wired in,
// every scene counts as having no row.
using SceneResIdHook = std::function<std::optional<int>(int scene_id)>;
void SetSceneResIdHook(SceneResIdHook hook);

// Effect ids that the scene-object layer shows.
inline constexpr int UpLevelBack = 994;
inline constexpr int UpLevel = 995;
inline constexpr int AutoGuaji = 996;
inline constexpr int AutoFindPath = 997;
inline constexpr int SelectBlue = 3000;
inline constexpr int SelectRed = 3001;
inline constexpr int ScrollOff = 3002;
inline constexpr int ScrollOn = 3003;
inline constexpr int ScrollGray = 3016;
inline constexpr int DirEffectBegin = 10000;

}  // namespace ResPath

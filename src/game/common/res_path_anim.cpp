/*
 * Builds resource paths and animation names purely by formatting the arguments; no file is opened
 * or checked. Model and sheet builders pair an image path with an animation name, many of them
 * expanded from the header's two lists, with separate bodies where the pattern differs. The one
 * piece of shared state is the scene hook: SetSceneResIdHook stores it and GetSceneMapPath
 * consults it on each call, so the tile path for a scene can change once a hook is set.
 */
#include "game/common/res_path_anim.h"

#include <utility>

#include "base/strings.h"

namespace ResPath {

namespace {

// The static inside the function is constructed on first use, so a hook can be set even during
// another file's static initialization.
SceneResIdHook& SceneHook() {
  static SceneResIdHook hook;
  return hook;
}

constexpr int kDefaultMapArt = 101;

bool IsNumberZero(const FmtArg& a) {
  return (a.kind == FmtArg::Kind::Int && a.i == 0) || (a.kind == FmtArg::Kind::Num && a.d == 0);
}

}  // namespace

#define RES_PATH_DEFINE_MODEL(builder, folder, prefix)                                      \
  AnimRes builder(int res_id, std::string_view action_name, int dir_num, int, bool) {       \
    return {FormatText("res/" folder "/%d/%s_%d.png", res_id, action_name, dir_num),        \
            FormatText(prefix "_%d_%s_%d", res_id, action_name, dir_num)};                  \
  }
// For example, GetRoleBigAnimPath(5, "run", 2) gives "res/big/role/5/run_2.png" and
// "big_role_5_run_2".
RES_PATH_MODEL_SHEETS(RES_PATH_DEFINE_MODEL)
#undef RES_PATH_DEFINE_MODEL

AnimRes GetWuqiEffAnimPath(int res_id, std::string_view action_name, int dir_num, int, bool) {
  return {FormatText("res/role/%d/%s_eff_%d.png", res_id, action_name, dir_num),
          FormatText("role_%d_%s_eff_%d", res_id, action_name, dir_num)};
}

AnimRes GetDouLiBigAnimPath(int res_id, std::string_view action_name, int dir_num, int sex, bool) {
  return {FormatText("res/douli/%d/big_%d_%s_%d.png", res_id, sex, action_name, dir_num),
          FormatText("douli_%d_big_%d_%s_%d", res_id, sex, action_name, dir_num)};
}

AnimRes GetMountUpAnimPath(int res_id, std::string_view action_name, int dir_num, int, bool) {
  // The image path leaves out the direction: id 7, action "run" and direction 3 give
  // "res/mount/7/runf.png" but "mount_7_runf_3".
  return {FormatText("res/mount/%d/%sf.png", res_id, action_name),
          FormatText("mount_%d_%sf_%d", res_id, action_name, dir_num)};
}

AnimRes GetTruckAnimPath(int res_id, std::string_view action_name, int dir_num, int, bool) {
  return {FormatText("res/truck/%d/%s.png", res_id, action_name),
          FormatText("truck_%d_%s_%d", res_id, action_name, dir_num)};
}

std::string GetMonsterOncePath(int res_id, std::string_view action_name, int dir_num) {
  return GetMonsterAnimPath(res_id, action_name, dir_num).path;
}

std::string GetMonsterOnceFramePath(int res_id, std::string_view action_name, int dir_num) {
  return FormatText("monster_%d_%s_%d_01", res_id, action_name, dir_num) + ".png";
}

#define RES_PATH_DEFINE_ID_SHEET(builder, image, name) \
  AnimRes builder(FmtArg res_id) { return {FormatText(image, res_id), FormatText(name, res_id)}; }
RES_PATH_ID_SHEETS(RES_PATH_DEFINE_ID_SHEET)
#undef RES_PATH_DEFINE_ID_SHEET

AnimRes GetEffectUiAnimPath(std::optional<FmtArg> res_id) {
  if (!res_id) return {};
  return {FormatText("res/effect_ui/%d.png", *res_id), FormatText("effect_ui_%d", *res_id)};
}

AnimRes GetDoorAnimPath() { return {"res/door/door.png", "door"}; }

std::string GetParticleSystemPath(FmtArg res_id) { return FormatText("res/ps/%d.plist", res_id); }
std::string GetSpineJson(FmtArg name) { return FormatText("res/spine/%s.json", name); }
std::string GetSpineAtlas(FmtArg name) { return FormatText("res/spine/%s.atlas", name); }

std::string GetSceneMapPath(int scene_id, FmtArg x, FmtArg y) {
  std::optional<int> art;
  // An empty std::function must not be called, so it is tested first. Without a hook, or when it
  // returns nothing, art stays unset and the default folder is used; a returned 0 is kept as 0.
  if (const SceneResIdHook& hook = SceneHook()) art = hook(scene_id);
  return FormatText("res/scene/%d/front/pic%d_%d.jpg", art.value_or(kDefaultMapArt), x, y);
}

std::string GetGameSmallMapPath(FmtArg scene_res_id) { return FormatText("res/scene/%d/small.jpg", scene_res_id); }
std::string GetGameMapConfigPath(FmtArg map_id) { return FormatText("config/map/%d.xml", map_id); }

std::string GetAudioBgResPath(FmtArg res_id) {
  if (IsNumberZero(res_id)) return "";
  return FormatText("res/audio/background/%d.mp3", res_id);
}
std::string GetAudioBgByString(FmtArg res_str) { return FormatText("res/audio/background/%s", res_str); }
std::string GetAudioEffectResPath(FmtArg res_id) { return FormatText("res/audio/effect/%d.mp3", res_id); }
std::string GetAudioGuideEffectResPath(FmtArg res_id) {
  return FormatText("res/audio/guide_effect/%s.mp3", res_id);
}

std::string PlistToPngPath(std::string_view path) {
  // The edit needs an owned copy, since a string_view cannot be changed; a path without the
  // extension comes back as it was.
  std::string out(path);
  ReplaceAll(out, ".plist", ".png");
  return out;
}

std::string PngToPlistPath(std::string_view path) {
  std::string out(path);
  ReplaceAll(out, ".png", ".plist");
  return out;
}

void SetSceneResIdHook(SceneResIdHook hook) { SceneHook() = std::move(hook); }

}  // namespace ResPath

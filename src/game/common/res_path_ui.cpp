/*
 * Builds image paths from names and ids by filling fixed patterns, and lets two of them, the logo
 * and the loading background, be replaced at run time. The two macro lists in the headers expand
 * here into one function per entry, and the hand-written builders cover the cases that need a
 * choice. Two stored hooks are the shared state: the setters at the end fill them, and each path
 * call asks its hook afresh, so a hook set later affects only later calls.
 */
#include "game/common/res_path_ui.h"

namespace ResPath {

namespace {

// The static is created on first use, so a setter may run during another file's static
// initialisation.
AdapterTextHook& LogoHook() {
  static AdapterTextHook hook;
  return hook;
}
AdapterTextHook& LoadingBgHook() {
  static AdapterTextHook hook;
  return hook;
}

// Falls back in three cases: the hook is unset, it returns nothing, or it returns an empty text.
std::string AdapterPathOr(const AdapterTextHook& hook, const char* fallback) {
  if (hook) {
    std::optional<std::string> answer = hook();
    if (answer && !answer->empty()) return *answer;
  }
  return fallback;
}

const char* Extension(bool is_jpg) { return is_jpg ? "jpg" : "png"; }

// A number 0 (not the text "0") is the id that stands for "no buff icon".
bool IsNumberZero(const FmtArg& a) {
  return (a.kind == FmtArg::Kind::Int && a.i == 0) || (a.kind == FmtArg::Kind::Num && a.d == 0);
}

}  // namespace

// The folder must be a string literal, because it is joined to its neighbours at compile time.
#define RES_PATH_DEFINE_FOLDER(builder, folder) \
  std::string builder(FmtArg name) { return FormatText("res/xui/" folder "/%s.png", name); }
RES_PATH_UI_FOLDERS(RES_PATH_DEFINE_FOLDER)
#undef RES_PATH_DEFINE_FOLDER

#define RES_PATH_DEFINE_PATTERN(builder, pattern) \
  std::string builder(FmtArg name) { return FormatText(pattern, name); }
RES_PATH_UI_PATTERNS(RES_PATH_DEFINE_PATTERN)
#undef RES_PATH_DEFINE_PATTERN

std::string DefTexture() { return "res/xui/common/item_default_icon.png"; }

// Type 1 with level 5 gives "res/xui/stone/24105.png".
std::string GetStoneRes(FmtArg stone_type, FmtArg stone_level) {
  return FormatText("res/xui/stone/24%s%02s.png", stone_type, stone_level);
}

std::string GetBuff(FmtArg name) {
  if (IsNumberZero(name)) return FormatText("res/xui/buff/%s.png", 99);
  return FormatText("res/xui/buff/%s.png", name);
}

std::string GetFUINumberRoot() { return "res/xui/ui_number/"; }

std::string GetPainting(FmtArg name, bool is_jpg) {
  return FormatText("res/xui/painting/%s.%s", name, Extension(is_jpg));
}
std::string GetBigPainting(FmtArg name, bool is_jpg) { return GetPainting(name, is_jpg); }
std::string GetFBigPainting(FmtArg name, bool is_jpg) {
  return FormatText("res/xui/f_painting/%s.%s", name, Extension(is_jpg));
}
std::string GetFCommonNewActivity(FmtArg name, bool is_jpg) {
  return FormatText("res/xui/common_new_activity/%s.%s", name, Extension(is_jpg));
}
std::string GetWordrobe(FmtArg name, bool isJpg) {
  return FormatText(isJpg ? "res/xui/wordrobe/%s.jpg" : "res/xui/wordrobe/%s.png", name);
}

std::string GetLogoPath() { return AdapterPathOr(LogoHook(), "res/xui/login/game_left_title.png"); }
std::string GetLoadingBgPath() { return AdapterPathOr(LoadingBgHook(), "res/xui/login/loading_bg_first.jpg"); }

// An empty optional equals no number, so it fails both tests and keeps the star pair.
std::pair<std::string, std::string> GetFGrade(std::optional<int> jie) {
  const char* lit = "img_star_3";
  const char* unlit = "img_star_4";
  if (jie == 2) {
    lit = "img_yue_1";
    unlit = "img_yue_2";
  } else if (jie == 3) {
    lit = "img_yang_1";
    unlit = "img_yang_2";
  }
  return {GetFCommon(lit), GetFCommon(unlit)};
}

// Setting an empty function brings the built-in image back.
void SetLogoResNameHook(AdapterTextHook hook) { LogoHook() = std::move(hook); }
void SetLoadingbgNameHook(AdapterTextHook hook) { LoadingBgHook() = std::move(hook); }

}  // namespace ResPath

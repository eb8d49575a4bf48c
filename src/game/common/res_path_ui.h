#pragma once
// ResPath, user-interface images: names and ids to paths under res/xui (and a few other image
// folders). The builders are functions of their arguments alone: they never check that a file
// exists, cache or log; a name without an image still gives a path, and the widget kit that
// loads it shows the missing image. The only inputs they guard are the buff id 0 and a
// channel adapter that offers no logo or loading background.
//
// An argument that names an image may be a text or a number (written in decimal).
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "base/format.h"
#include "game/common/res_path_ui_folders.h"

// Builders of one argument with a fixed pattern: builder name -> format.
#define RES_PATH_UI_PATTERNS(X)                                   \
  X(GetCommonMoney, "res/xui/common/money_%d.png")                \
  X(GetItem, "res/xui/item/%d.png")                               \
  X(GetFBigSkillIcon, "res/xui/skill/skil_big_%s.png")            \
  X(GetFBigAdSkillIcon, "res/xui/skill/skill_ad_%s.png")          \
  X(GetSkillWordIcon, "res/xui/skill/skill_word_%d.png")          \
  X(GetChatMark, "res/xui/chat/%s_mark.png")                      \
  X(GetFace, "res/xui/face/%02d.png")                             \
  X(GetNpcPic, "res/xui/npc/%d.png")                              \
  X(GetNpcTitle, "res/xui/npc_title/npc_title_%d.png")            \
  X(GetGather, "res/xui/gather/gather_%d.png")                    \
  X(GetFightRoot, "res/xui/fight_number/%s")                      \
  X(GetFChatChannel, "res/f_channel_img/%s.png")                  \
  X(GetOther, "res/other/%s.png")

namespace ResPath {

#define RES_PATH_DECLARE_ONE(builder, pattern) std::string builder(FmtArg name);
RES_PATH_UI_FOLDERS(RES_PATH_DECLARE_ONE)
RES_PATH_UI_PATTERNS(RES_PATH_DECLARE_ONE)
#undef RES_PATH_DECLARE_ONE

// The default item icon.
std::string DefTexture();
// "24", the stone type, then the level right-aligned in two characters, zero-padded: (1, 5)
// and (1, "05") name the same file.
std::string GetStoneRes(FmtArg stone_type, FmtArg stone_level);
// A buff icon; the id 0 is shown as icon 99.
std::string GetBuff(FmtArg name);
// Folder prefix of the digit images; callers append a file-name prefix ("main_", ...).
std::string GetFUINumberRoot();

// Images that may be JPEG: ".jpg" when the flag is set, ".png" otherwise.
std::string GetPainting(FmtArg name, bool is_jpg = false);
std::string GetBigPainting(FmtArg name, bool is_jpg = false);
std::string GetFBigPainting(FmtArg name, bool is_jpg = false);
std::string GetFCommonNewActivity(FmtArg name, bool is_jpg = false);
std::string GetWordrobe(FmtArg name, bool isJpg = false);

// Images a channel build may replace: the adapter's answer when it has the operation and the
// answer is a non-empty text, else the built-in image.
std::string GetLogoPath();
std::string GetLoadingBgPath();

// Grade marks of the folder f_common: (lit image, unlit image). Grade 2 is the moon pair,
// grade 3 the sun pair, any other grade (or none) the star pair.
std::pair<std::string, std::string> GetFGrade(std::optional<int> jie = std::nullopt);

// Hooks to the channel adapter. An unset hook is an adapter without that operation; a hook
// that returns nothing or "" leaves the built-in image in place.
using AdapterTextHook = std::function<std::optional<std::string>()>;
// AgentAdapter:GetLogoResName
void SetLogoResNameHook(AdapterTextHook hook);
// AgentAdapter:GetLoadingbgName (only channel builds offer it)
void SetLoadingbgNameHook(AdapterTextHook hook);

}  // namespace ResPath

#pragma once
// GuildHelpCtrl: guild help as the HUD uses it: whether it is open to the role, the help-list
// request, and the chat bar's help button effect on the server's notice and on an empty list.
#include <functional>
#include <vector>

#include "game/common/base_controller.h"
#include "protocol/guild_msg.h"

class SceneObj;

class GuildHelpCtrl : public BaseController, public Singleton<GuildHelpCtrl> {
 public:
  // GuildAssistConfig's opening level.
  static inline int openlevel = 60;

  GuildHelpCtrl();
  // The role's level is at least the opening level.
  static bool IsGuildHelpOpen();
  // (0, 0) asks for the help list.
  static void CSGuildReq(int type, int id);
  const std::vector<GuildHelpItem>& GetHelpList() const { return help_list_; }
  // Whether a boss head offers the guild-help call: guild help is open to the role, and the
  // current dungeon allows it, or outside dungeons the target has a shield (monsters 631 and 633
  // never), or the scene is a world-boss or special activity boss scene.
  static bool IsShowGuildHelpBtn(int monster_id, const SceneObj* target);
  static inline std::vector<int> help_fuben_ids;  // dungeons where guild help is allowed
  static inline std::vector<int> boss_scene_ids;  // world-boss and special activity boss scenes

  // The chat bar's help button effects; the chat bar installs them while it lives, so the
  // controller reaches the HUD without knowing it.
  struct HudHooks {
    std::function<void()> ShowHelpIconEffect;
    std::function<void()> HideHelpIconEffect;
  };
  static inline HudHooks hud;

 private:
  void OnGuildHelpInfo(const SCGuildHelpInfo& msg);
  std::vector<GuildHelpItem> help_list_;
};

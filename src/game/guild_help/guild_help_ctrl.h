#pragma once
// GuildHelpCtrl: guild help. A member calls the guild to a fight (against a boss, or to the
// caller's position), the others see the open calls in the list window and go to help, and the
// caller is shown a thank-you window. The controller makes the model and the list window,
// answers the help message (the list, the notice that marks the chat bar's help button, the
// thanks) and holds the rule of the target head's call button. The server decides what a
// request does.
#include <functional>
#include <memory>
#include <vector>

#include "game/common/base_controller.h"
#include "game/guild_help/guild_help_data.h"
#include "protocol/guild_msg.h"

class SceneObj;
class GuildHelpView;
class GuildThankView;

class GuildHelpCtrl : public BaseController, public Singleton<GuildHelpCtrl> {
 public:
  // Monsters whose shield never offers the call.
  static constexpr int kNoCallMonsters[] = {631, 633};

  GuildHelpCtrl();
  ~GuildHelpCtrl() override;

  // opType 0 asks for the list, 1 calls for help (a boss monster id or 0), 2 goes to help the
  // caller of that role id, 3 acknowledges the thanks.
  static void CSGuildReq(int op_type, int id);
  // The role's level is at least the opening level.
  static bool IsGuildHelpOpen();
  // Whether a target head offers the call: guild help is open, and the current dungeon allows
  // it, or in the open field the target (not monster 631 or 633) has a shield or a reflecting
  // shield, or the scene is a world-boss scene or the carnival's boss map.
  static bool IsShowGuildHelpBtn(int monster_id, const SceneObj* target);
  // The chat bar's mark on its help button; nothing while the chat bar has none.
  static void ShowHelpIcon();
  static void HideHelpIcon();
  // Fills the thank-you window (made on first need) from a thanks message and opens it.
  void ShowThankView(const SCGuildHelpInfo& msg);

  GuildHelpData* GetData() const { return data_.get(); }
  GuildHelpView* GetView() const { return view_.get(); }
  GuildThankView* GetThankView() const { return thank_view_.get(); }
  const std::vector<GuildHelpCall>& GetHelpList() const { return data_->GetHelpList(); }

  // The chat bar's help button effects; the chat bar installs them while it lives, so the
  // controller reaches the HUD without knowing it.
  struct HudHooks {
    std::function<void()> ShowHelpIconEffect;
    std::function<void()> HideHelpIconEffect;
  };
  static inline HudHooks hud;

 private:
  void OnGuildHelpInfo(const SCGuildHelpInfo& msg);

  std::unique_ptr<GuildHelpData> data_;
  std::unique_ptr<GuildHelpView> view_;
  std::unique_ptr<GuildThankView> thank_view_;
};

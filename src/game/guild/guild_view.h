#pragma once
// GuildView: the guild window under ViewName.Guild, with the tab numbers the guild uses. For now
// it opens, closes and takes flushes and draws nothing: its tab strip, tab bodies and their
// redraws come with the window shell. The controller calls SetTabVisible (re-lay the tabs for the
// membership) and FlushTabRemind (re-mark the join request tab); both are counted meanwhile.
#include "game/common/xui_base_view.h"

namespace ViewName {
inline constexpr const char* GuildActivityLeftView = "GuildActivityLeftView";
inline constexpr const char* GuildActivityPDView = "GuildActivityPDView";
inline constexpr const char* GuildActivityResultView = "GuildActivityResultView";
}  // namespace ViewName

// The guild window's tab strip positions: the join list and creation without a guild, then the
// twelve tabs of a member.
namespace TabIndex {
inline constexpr int guild_join_list = 1;
inline constexpr int guild_create = 2;
inline constexpr int guild_info = 3;
inline constexpr int guild_member = 4;
inline constexpr int guild_build = 5;
inline constexpr int guild_list = 6;
inline constexpr int guild_storage = 7;
inline constexpr int guild_activity = 8;
inline constexpr int guild_events = 9;
inline constexpr int guild_rob_red_envelope = 10;
inline constexpr int guild_join_req_list = 11;
inline constexpr int guild_add_member = 12;
inline constexpr int guild_array = 13;
inline constexpr int guild_shop = 14;
}  // namespace TabIndex

class GuildView : public XuiBaseView {
 public:
  GuildView();
  ~GuildView() override;

  void SetTabVisible() { ++set_tab_visible_count; }
  void FlushTabRemind() { ++flush_tab_remind_count; }
  int set_tab_visible_count = 0;
  int flush_tab_remind_count = 0;
};

#pragma once
// The showcase figure of the celebration windows: the player's own figure dressed in the
// showcase's appearance items (body and weapon by sex, wings, a mount, a title), as the lantern
// celebration's showcase tab and the operation framework's show-reward window draw it. It is
// compiled with the features (game/scene/role_panel.cpp), beside the main role's look it reads.
#include <memory>
#include <optional>
#include <vector>

#include "base/fields.h"
#include "config/server/server_rows.h"

class Node;
class RoleDisplay;

struct ShowcasePos {
  float x = 100;
  float y = 200;
  FIELDS(x, y)
};
// A showcase: its prize strip (`roleClientShow`) and its figure: body (`role`) and weapon
// (`wuqi`) by sex index 1 and 2 (an empty `wuqi` shows no weapon), wings (`chibang`, 0 none), a
// mount (`mount` above 0 shows one), a title (`title`, 0 none), the scale (1 when absent) and
// the place in its parent (100, 200 when absent).
struct ShowcaseConfig {
  std::vector<AwardEntry> roleClientShow;
  std::vector<int32_t> role;
  std::vector<int32_t> wuqi;
  int32_t chibang = 0;
  int32_t mount = 0;
  int32_t title = 0;
  std::optional<float> model_scale;
  std::optional<ShowcasePos> pos;
  FIELDS(roleClientShow, role, wuqi, chibang, mount, title, model_scale, pos)
};

inline constexpr int kRolePanelZ = 98;

// The figure made in `parent` at z 98: the main role's look, then the showcase's items over it.
// Null without a parent.
std::unique_ptr<RoleDisplay> CreateRolePanel(const ShowcaseConfig& config, Node* parent);

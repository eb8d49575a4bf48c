/*
 * Builds a figure of the main role for a showcase and dresses it as the config asks. The config
 * decides which parts the figure has, MainRoleLook gives the starting look, and the config's own
 * ids are then put on over it. The caller owns the result, which is null without a parent.
 */
#include "game/common/role_panel.h"

#include <string>

#include "game/common/res_path_anim.h"
#include "game/common/title_display.h"
#include "game/scene/main_role_look.h"
#include "platform/scene/node.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/model_animate.h"

namespace {

// Adapts a path function to the three arguments the figure passes, fixing the last two at 0 and
// false.
ModelAnimate::PathFunc Sheet(ResPath::ModelPathFunc fn) {
  return [fn](int id, const std::string& action, int dir) {
    const AnimRes r = fn(id, action, dir, 0, false);
    return std::make_pair(r.path, r.name);
  };
}

// The entry at a 1-based index; nothing when the list does not reach it.
std::optional<int32_t> At(const std::vector<int32_t>& list, int index) {
  // The lower bound is tested first, so the cast to size_t does not meet a negative index.
  if (index < 1 || static_cast<size_t>(index) > list.size()) return std::nullopt;
  return list[static_cast<size_t>(index) - 1];
}

}  // namespace

std::unique_ptr<RoleDisplay> CreateRolePanel(const ShowcaseConfig& c, Node* parent) {
  if (!parent) return nullptr;
  RoleDisplay::Parts parts;
  parts.weapon = !c.wuqi.empty();
  parts.wing = c.chibang > 0;
  parts.mount = c.mount > 0;
  auto figure = std::make_unique<RoleDisplay>(parent, parts, Sheet(&ResPath::GetRoleAnimPath), Sheet(&ResPath::GetWuqiAnimPath),
                                              Sheet(&ResPath::GetChibangAnimPath), Sheet(&ResPath::GetMountAnimPath));
  figure->SetZOrder(kRolePanelZ);
  figure->SetScale(c.model_scale.value_or(1));
  const ShowcasePos pos = c.pos.value_or(ShowcasePos{});
  figure->SetPosition(pos.x, pos.y);
  figure->Reset(MainRoleLook());
  // The lists hold one entry per sex, counted from 1: sex 0 reads the first entry, sex 1 the
  // second. Without a role model the first is taken, and a list too short leaves the look from
  // Reset in place.
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) + 1 : 1;
  if (parts.weapon)
    if (std::optional<int32_t> w = At(c.wuqi, sex)) figure->SetWuQiResId(*w);
  if (std::optional<int32_t> body = At(c.role, sex)) figure->SetRoleModel(*body);
  if (parts.wing) figure->SetChiBangResId(c.chibang);
  if (c.title > 0) {
    figure->SetTitleLayer(std::make_unique<Title>(figure->GetView(), 0, 0, 1));
    figure->SetTitleId(c.title);
  }
  return figure;
}

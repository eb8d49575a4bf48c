#pragma once
// RoleInfoRender: a fighter's card (the arena's result window; the three-versus-three screens
// reuse it): the head image of the fighter's profession and sex from the arena image folder and
// the name in the text ShowRoleName1. It takes a KingBattleFighterCard (ViewValue::Object) and
// is built from a card template (an item layout with img_head and rich_name). It shows no
// selection.
//
// The name comes from another server: it reaches the markup escaped, so a name with markup
// shows as the text it is.
#include <string>

#include "runtime/ui/base_render.h"

struct KingBattleFighterCard;

class RoleInfoRender : public BaseRender {
 public:
  RoleInfoRender() = default;
  ~RoleInfoRender() override;

  // "head_<job>_<sex>" of the arena image folder (sex 0 for a card without one).
  static std::string HeadPath(const KingBattleFighterCard& card);
  // The name line: ShowRoleName1 with the escaped name.
  static std::string NameText(const KingBattleFighterCard& card);

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

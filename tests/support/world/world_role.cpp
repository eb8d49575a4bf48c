/*
 * Brings the role to a settled state by changing it on the devserver and running frames until the
 * client's own data shows the result. The larger steps chain the smaller ones with &&, so the
 * first that fails ends the chain and the rest do not run. They read the controllers' instances
 * unchecked, so the world must be entered first.
 */
#include "support/world/world_role.h"

#include <string>

#include "game/guide/guide_ctrl.h"
#include "game/guide/guide_view.h"
#include "game/guide/key_equip_view.h"
#include "game/login/agent_adapter.h"
#include "platform/device/platform_adapter.h"
#include "platform/net/http_client.h"
#include "runtime/models/role_data.h"
#include "support/world/world_fixture.h"
#include "support/world/world_tap.h"

bool SetRoleAttr(WorldFixture& world, OBJ_ATTR key, int64_t value) {
  const std::string attr = std::to_string(static_cast<int>(key));
  if (world.Control("/dev/attr?account=" + world.account() + "&attrs=" +
                    HttpClient::UrlEncode("{\"" + attr + "\":" + std::to_string(value) + "}")) != "ok 1")
    return false;
  // The control's reply can come before the client has the new value.
  return world.RunUntil([key, value] { return RoleData::Instance->GetAttr(key) == value; });
}

bool CloseGuides(WorldFixture& world) {
  if (!SetRoleAttr(world, OBJ_ATTR::ACTOR_GM_LEVEL, 4)) return false;
  AgentAdapter& agent = AgentAdapter::Get();
  PlatformAdapter::SaveShareValue((agent.GetPlatName ? agent.GetPlatName() : std::string()) + "save_close_guide", true);
  return SkipGuide(world);
}

bool SkipGuide(WorldFixture& world) {
  const bool ended = world.RunUntil([] {
    GuideView* overlay = GuideCtrl::Instance->GetView();
    if (!GuideCtrl::Instance->IsFuncGuideing() && !overlay->IsOpen()) return true;
    Node* skip = overlay->GetJumpImage();
    // One action a frame, then the state is read afresh, so a chained guide gets its own tap.
    if (skip && skip->isVisible()) Tap(skip);
    else overlay->EndGuide();
    return false;
  });
  world.Step();  // the overlay goes at the frame's end
  return ended;
}

bool PassEquipPrompts(WorldFixture& world) {
  return world.RunUntil([] {
    const GuideCtrl& g = *GuideCtrl::Instance;
    return g.tOpenEquipViewInfoList.empty() && g.nDelayOpenEquipViewTime == 0 && g.new_equip_cfg.empty() &&
           !g.key_equip_view_open && !g.GetKeyEquipView()->IsOpen();
  });
}

bool SettleNewRole(WorldFixture& world) {
  // The wait for the wear request comes first: before the piece arrives no prompt is queued, and
  // PassEquipPrompts would return true at once.
  return world.PassWelcome() && world.RunUntil([&] { return !world.Received("CSFitOutEquip").empty(); }) &&
         PassEquipPrompts(world) && CloseGuides(world);
}

bool RaiseLevel(WorldFixture& world, int level) {
  return SetRoleAttr(world, OBJ_ATTR::CREATURE_LEVEL, level) && world.PassFuncOpenTips() && PassEquipPrompts(world) &&
         SkipGuide(world);
}

// The festival's fireworks show, on the shared show: busy until its first burst has gone.
#include "core/render_unit.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "runtime/models/scene.h"

void CommonNewActivityCtrl::NationalDayFireworks() {
  if (Scene::Instance && Scene::Instance->GetSceneId() == kFireworksScene) ShowFireworksEffect();
}

void CommonNewActivityCtrl::ShowFireworksEffect() {
  if (!HandleRenderUnit) return;
  fireworks_.Play({Size(HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight()),
                   [](std::unique_ptr<Node> node, int z) {
                     return HandleRenderUnit ? HandleRenderUnit->AddUi(std::move(node), z, z) : nullptr;
                   }});
}

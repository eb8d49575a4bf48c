/*
 * Fills the screen with a greeting for the role's current transfer job and closes on a tap. The
 * first load adds the tap layer, and each showing picks the picture again from RoleData.
 */
#include "game/change_profressional/gongratulations_change_prof.h"

#include <string>

#include "game/change_profressional/change_profression_ctrl.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "platform/scene/director.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/xui.h"

GongratulationsChangeProf::GongratulationsChangeProf() : XuiBaseView(ViewName::GongratulationsChangeProf) {
  texture_path_list = {"res/xui/changeProf.png", "res/xui/title.png", "res/xui/common.png"};
  config_tab = {{kLayoutName, kLayoutIndex, {0}}};
  is_modal = true;
}

GongratulationsChangeProf::~GongratulationsChangeProf() { DeleteMe(); }

void GongratulationsChangeProf::LoadCallBack(int /*index*/, int loaded_times) {
  Node* panel = GetWidget("layout_gongratulations");
  // Only the first load goes on; a repeat would stack another tap layer on the panel.
  if (!panel || loaded_times != 1) return;
  // The picture sits above the rest, and a screen-sized transparent layer over everything
  // takes any tap.
  if (Node* pic = GetWidget("img_prof")) pic->setLocalZOrder(10);
  const Size screen = Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640);
  auto area = Layout::create();
  area->setName("layout_tap_close");
  area->setContentSize(screen);
  area->setTouchEnabled(true);
  // The layer is a child of the panel, so the screen corner is converted to panel coordinates. For
  // an unscaled panel at (100, 50) that gives (-100, -50).
  const Vec2 origin = panel->convertToNodeSpace(Vec2(0, 0));
  area->setPosition(origin.x, origin.y);
  Node* placed = panel->addChild(std::move(area), 100);
  XUI::AddClickEventListener(placed, [this] { Close(); });
  tap_area_ = NodeRef(placed);
}

void GongratulationsChangeProf::ShowIndexCallBack(int /*index*/) {
  // Read at each showing, so a changed job is picked up: job 2 loads "prof002". Without RoleData
  // the job is 0.
  const int64_t job = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
  if (auto* pic = dynamic_cast<ImageView*>(GetWidget("img_prof")))
    pic->loadTexture(ResPath::GetChangeProfPath("prof00" + std::to_string(job)));
}

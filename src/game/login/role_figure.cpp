#include "game/login/role_figure.h"

#include <string>

#include "game/common/res_path.h"
#include "runtime/ui/xui.h"

std::unique_ptr<Node> CommonCreateProfEffect(int prof, int sex, float x, float y, float w, float h) {
  // The standing picture of the figure; a missing picture draws as a labelled placeholder.
  auto img = XUI::CreateImageView(x + w / 2, y, ResPath::GetFRoleCreate("role_model_" + std::to_string(prof) + "_" + std::to_string(sex)));
  img->setAnchorPoint(Vec2(0.5f, 0));
  img->setContentSize(Size(w, h));
  return img;
}

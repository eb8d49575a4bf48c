/*
 * Helpers that bear a missing target: the screen size falls back to a fixed value and the other
 * two do nothing.
 */
#include "game/login/role_windows_common.h"

#include "core/render_unit.h"
#include "game/login/login_controller.h"
#include "game/login/login_view.h"

namespace role_windows {

Size ScreenSize() {
  // The fixed size below serves while there is no render unit or its width is still zero.
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return Size(HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight());
  return Size(1136, 640);
}

void SetServerListVisible(bool visible) {
  if (!LoginController::Instance) return;
  if (auto* view = dynamic_cast<LoginView*>(LoginController::Instance->GetLoginView())) view->SetChooseServerVisible(visible);
}

void Retexture(Node* node, const std::string& path) {
  if (!node) return;
  const Size size = node->getContentSize();
  if (auto* img = dynamic_cast<ImageView*>(node)) img->loadTexture(path);
  else if (auto* btn = dynamic_cast<Button*>(node)) btn->loadTextures(path);
  node->setContentSize(size);
}

}  // namespace role_windows

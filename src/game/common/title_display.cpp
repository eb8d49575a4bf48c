/*
 * Keeps one picture node under the caller's parent and changes its texture by id. view_ stays
 * empty without a parent, so the methods check it before use.
 */
#include "game/common/title_display.h"

#include <string>

#include "game/common/res_path.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/xui.h"

Title::Title(Node* parent, float x, float y, int z) {
  if (!parent) return;
  auto img = XUI::CreateImageView(x, y, "");
  img->setAnchorPoint({0.5f, 0.5f});
  img->setContentSize(Size(kWidth, kHeight));
  img->setVisible(false);
  view_ = parent->addChild(std::move(img), z);
}

Title::~Title() {
  if (Node* v = view_.get()) v->removeFromParent();
}

void Title::SetTitleId(int id) {
  // Stored before the node check, so GetTitleId reports it even without a picture.
  id_ = id;
  auto* img = view_.as<ImageView>();
  if (!img) return;
  if (id <= 0) {
    img->setVisible(false);
    return;
  }
  const std::string path = ResPath::GetTitle("title_" + std::to_string(id));
  DeclareStandInSize(path, Size(kWidth, kHeight));
  img->loadTexture(path);
  img->setContentSize(Size(kWidth, kHeight));
  img->setVisible(true);
}

void Title::SetVisible(bool visible) {
  // Showing needs a positive id.
  if (Node* v = view_.get()) v->setVisible(visible && id_ > 0);
}

#include "game/scene/main_role.h"

#include "core/render_unit.h"
#include "platform/scene/label.h"

namespace {
SceneObjVo ObjVoOf(const MainRoleVo& vo) {
  SceneObjVo o;
  o.obj_id = vo.obj_id;
  o.entity_type = static_cast<int>(SceneObjType::MainRole);
  o.role_id = vo.role_id;
  o.name = vo.name;
  o.pos_x = vo.pos_x;
  o.pos_y = vo.pos_y;
  return o;
}
}  // namespace

MainRole::MainRole(const MainRoleVo& vo) : SceneObj(SceneObjType::MainRole, ObjVoOf(vo)), draw_obj_(this) {
  SetBody(static_cast<int>(vo[OBJ_ATTR::ACTOR_PROF]), static_cast<int>(vo[OBJ_ATTR::ACTOR_SEX]));
  auto label = Label::create(vo.name, kNameFontSize);
  // A box wider than any name: the text is centred in it and never wraps.
  label->setDimensions(kNameBoxWidth, 0);
  label->setHorizontalAlignment(TextHAlign::Center);
  label->setAnchorPoint(Vec2(0.5f, 0));
  label->enableOutline(Color4B{0, 0, 0, 255}, 1);
  name_ = draw_obj_.AttachNode(std::move(label), std::nullopt, GRQ_SCENE_OBJ, InnerLayerType::Name);
  PlaceName();
  SetLogicPos(vo.pos_x, vo.pos_y);
}

void MainRole::SetBody(int prof, int sex) {
  const AnimRes body = BodyAnim(prof, sex);
  draw_obj_.ChangeLayerResFrameAnim(GRQ_SCENE_OBJ, InnerLayerType::Main, body.path, body.name);
  PlaceName();
}

void MainRole::SetLogicPos(int x, int y) {
  GetVo().pos_x = x;
  GetVo().pos_y = y;
  auto [wx, wy] = RenderUnit::LogicToWorldXY(x, y);
  draw_obj_.SetPos(static_cast<float>(wx), static_cast<float>(wy));
}

void MainRole::SetName(const std::string& name) {
  GetVo().name = name;
  if (auto* l = name_label()) l->setString(name);
}

Label* MainRole::name_label() const { return name_.as<Label>(); }

Node* MainRole::body() const { return draw_obj_.GetMainAnimation(); }

// The name stands above the body, whatever height the body's frame has.
void MainRole::PlaceName() {
  Label* l = name_label();
  if (!l) return;
  const Node* b = body();
  const float top = b ? b->getContentSize().height * (1 - b->getAnchorPoint().y) : 0;
  l->setPosition(0, top + kNameGap);
}

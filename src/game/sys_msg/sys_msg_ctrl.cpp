#include "game/sys_msg/sys_msg_ctrl.h"

#include "platform/scene/actions.h"
#include "platform/scene/label.h"

SysMsgCtrl::SysMsgCtrl() : Singleton(this, "[SysMsgCtrl] Attemp to create a singleton twice !") {}

void SysMsgCtrl::FloatingText(Node* parent, const std::string& text, float x, float y) {
  if (!parent || text.empty()) return;
  auto label = Label::create(text, kFloatFontSize);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(x, y);
  Node* n = parent->addChild(std::move(label));
  n->runAction(Sequence::make(DelayTime::create(kFloatLife - 0.5),
                              Spawn::make(MoveBy::create(0.5, Vec2(0, kFloatRise)), FadeOut::create(0.5)),
                              RemoveSelf::create()));
}

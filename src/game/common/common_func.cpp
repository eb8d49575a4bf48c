#include "game/common/common_func.h"

#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "runtime/ui/node_cleaner.h"

namespace CommonFunc {

Node* CreateRemindEffect(Node* parent, int zorder, float x, float y, std::optional<int> effect_id) {
  if (!parent) return nullptr;
  auto dot = AnimateSprite::create();
  if (effect_id) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(*effect_id);
    dot->SetAnimation(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
  } else {
    dot->SetTexture(ResPath::GetCommon(kRemindDotImage));
  }
  dot->setPosition(x, y);
  return parent->addChild(std::move(dot), zorder);
}

bool RemonveRemindEffect(Node* node) {
  if (!node || !node->getParent()) return false;
  // A red dot may go while a touch on its icon is being served: destroyed after the frame.
  if (NodeCleaner::Instance) {
    NodeCleaner::Instance->AddNode(node);
  } else {
    node->removeFromParent();
  }
  return true;
}

std::vector<AwardData> ChangeDataListByParam(const std::vector<AwardEntry>& list, bool, bool, bool) {
  std::vector<AwardData> out;
  out.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    const AwardEntry& e = list[i];
    out.push_back(AwardData{e.type, e.id, e.count, e.bind.value_or(0), static_cast<int>(i) + 1, e.effect});
  }
  return out;
}

}  // namespace CommonFunc

namespace CommonAction {

void ShowJumpAction(Node* node, float height) {
  if (!node) return;
  node->runAction(RepeatForever::create(Sequence::make(MoveBy::create(kJumpHalfTime, Vec2(0, height)),
                                                       MoveBy::create(kJumpHalfTime, Vec2(0, -height)))));
}

}  // namespace CommonAction

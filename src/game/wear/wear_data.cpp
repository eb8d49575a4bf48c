/*
 * Decides whether a put-on may go ahead, and separately animates an item icon to its target. The
 * flight makes no wear check of its own.
 */
#include "game/wear/wear_data.h"

#include "core/render_unit.h"
#include "game/bag/item_data.h"
#include "game/common/common_struct.h"
#include "platform/scene/actions.h"
#include "platform/scene/sprite.h"

// The wear type is ignored, so each equipment family passes the same test.
bool WearData::CheckWear(const ItemRecord& record, int /*wear_type*/) {
  return record.series != 0 && ItemData::Config(record.item_id) != nullptr;
}

void WearData::HandleWearEquip(int wear_type, const ItemRecord& record, const std::function<void()>& callback) {
  if (callback && CheckWear(record, wear_type)) callback();
}

void WearData::HandleWearEquipFly(const std::string& icon_path, Node* target, const void*, Vec2 from, const void*, bool) {
  Node* root = HandleRenderUnit ? HandleRenderUnit->GetUiRoot() : nullptr;
  if (!target || !root || icon_path.empty()) return;
  const Size size = target->getContentSize();
  // The target's centre goes through world space into the UI root's space, because the two nodes
  // may have different parents.
  const Vec2 to = root->convertToNodeSpace(target->convertToWorldSpace({size.width / 2, size.height / 2}));
  auto icon = Sprite::create(icon_path);
  icon->setAnchorPoint({0.5f, 0.5f});
  // This point is used unconverted, so it must already be in the same space as `to`.
  icon->setPosition(from);
  constexpr int kFlyZ = COMMON_CONSTS::ZORDER_SYSTEM_EFFECT;
  Node* node = HandleRenderUnit->AddUi(std::move(icon), kFlyZ, kFlyZ);
  if (!node) return;
  // The curve rises above the straight line, over the start and short of the end.
  const Vec2 c1(from.x, from.y + (to.y - from.y) / 2 + 100);
  // From (0, 0) to (400, 200) the control points are (0, 200) and (300, 300).
  const Vec2 c2(to.x - (to.x - from.x) / 4, to.y + 100);
  // RemoveSelf comes last in the sequence, so the icon goes only after landing.
  node->runAction(Sequence::make(BezierTo::create(kFlyTime, BezierConfig{c1, c2, to}), RemoveSelf::create()));
}

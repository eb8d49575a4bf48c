/*
 * Places a looping sprite on the ground for each shown experience area and keeps a handle to it by
 * table position. The scene's render group owns the sprites, so a handle is tested before its node
 * is removed. Loading, release and destruction share RemoveMarkers.
 */
#include "game/bubble_point/bubble_point_view.h"

#include <optional>
#include <utility>

#include "config/server/scene_activity_tables.h"
#include "core/render_unit.h"
#include "game/bubble_point/bubble_point_data.h"
#include "game/common/frame_time.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "platform/host/animate_sprite.h"
#include "platform/host/game_scene.h"

BubblePointView::BubblePointView() : XuiBaseView(ViewName::BubblePoint) {
  can_penetrate = true;
  background_opacity = 0;
}

BubblePointView::~BubblePointView() {
  RemoveMarkers();
  DeleteMe();
}

void BubblePointView::OpenCallBack() {}

void BubblePointView::LoadCallBack(int, int) {
  // A repeated load starts from an empty map, so no area ends up with two sprites.
  RemoveMarkers();
  if (!GameScene::Instance) return;
  const auto& areas = BubblePointData::GetExpTimesEffectPos();
  const auto& effects = BubblePointData::GetExpTimeEffectId();
  for (size_t i = 0; i < areas.size(); ++i) {
    const AddExpArea& area = areas[i];
    if (!area.show) continue;
    // A multiple without an effect gets an empty sprite that plays nothing.
    std::optional<FmtArg> effect;
    // Multiples count from 1 and the effect list from 0: multiple 2 takes effects[1].
    if (area.multiple >= 1 && static_cast<size_t>(area.multiple) <= effects.size()) effect = FmtArg(effects[area.multiple - 1]);
    const AnimRes res = effect ? ResPath::GetEffectUiAnimPath(*effect) : AnimRes{};
    auto sprite = RenderUnit::CreateAnimSprite(res.path, res.name, FrameTime::Effect, AnimateSprite::kEndlessLoops);
    const float x = area.pos.size() > 0 ? static_cast<float>(area.pos[0]) : 0;
    const float y = area.pos.size() > 1 ? static_cast<float>(area.pos[1]) : 0;
    sprite->setPosition(RenderUnit::LogicToWorld(Vec2(x, y)));
    Node* node = GameScene::Instance->AddToRenderGroup(std::move(sprite), GRQ_SHADOW);
    // The key follows the table, not the count of markers: with the first of three areas hidden,
    // the keys are 2 and 3.
    markers_[static_cast<int>(i) + 1] = NodeRef(node);
  }
}

void BubblePointView::RemoveMarkers() {
  for (auto& [pos, ref] : markers_)
    if (Node* n = ref.get(); n && n->getParent()) n->removeFromParent();
  markers_.clear();
}

void BubblePointView::ReleaseCallBack() { RemoveMarkers(); }

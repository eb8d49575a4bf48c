/*
 * Play builds its bursts in one go as hidden sprites that then show and remove themselves. busy_
 * is set as soon as a burst is added and cleared by the burst that until_ selects; in between,
 * Play refuses. The sprites belong to the stage and can outlive the show, so their actions check a
 * weak reference to alive_ before touching busy_.
 */
#include "game/common/fireworks_show.h"

#include <vector>

#include "game/common/common_struct.h"
#include "game/common/frame_time.h"
#include "game/common/res_path_anim.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/actions.h"
#include "runtime/models/scene.h"

double FireworksShow::BusyTime() const {
  return until_ == BusyUntil::FirstBurstGone ? kBurstStep + kBurstLife : kBursts * kBurstStep + kBurstLife;
}

bool FireworksShow::Play(const FireworksStage& stage) {
  if ((Scene::Instance && Scene::Instance->GetIsShieldSkillEffect()) || busy_) return false;
  if (!stage.add_ui) return false;
  const float bx = stage.size.width / 2 + kBaseX;
  const float by = stage.size.height / 2 + kBaseY;
  std::vector<std::pair<float, float>> spots(kSpotOffsets.begin(), kSpotOffsets.end());
  const std::weak_ptr<int> alive = alive_;
  const int ending = until_ == BusyUntil::FirstBurstGone ? 1 : kBursts;
  for (int i = 1; i <= kBursts; ++i) {
    const size_t pick = static_cast<size_t>(random_.Range(0, static_cast<int64_t>(spots.size()) - 1));
    const auto [dx, dy] = spots[pick];
    // Taking the spot out keeps two bursts from sharing one; the twelfth still has five of the
    // sixteen to choose from.
    spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(pick));

    // Bursts 1 to 5 play effects 75 to 79, and burst 6 starts again at 75.
    const AnimRes res = ResPath::GetEffectUiAnimPath(kFirstEffect + (i - 1) % kEffects);
    std::unique_ptr<AnimateSprite> sprite =
        AnimateSprite::create(res.path, res.name, AnimateSprite::kEndlessLoops, FrameTime::Effect, false);
    sprite->setPosition({bx + dx, by + dy});
    sprite->setVisible(false);
    Node* burst = stage.add_ui(std::move(sprite), COMMON_CONSTS::ZORDER_RECHARGE_UNDER);
    // When the first burst clears the flag, it is either already running or, at i = 1, the flag
    // was not yet set.
    if (!burst) {
      // No UI layer: nothing more plays; a flag that only the last burst would clear goes now.
      if (ending != 1) busy_ = false;
      return i > 1;
    }
    auto end_show = CallFunc::create([alive, this, ends = i == ending] {
      if (ends && !alive.expired()) busy_ = false;
    });
    burst->runAction(Sequence::make(DelayTime::create(i * kBurstStep), Show::create(), DelayTime::create(kBurstLife),
                                    Hide::create(), std::move(end_show), RemoveSelf::create()));
    busy_ = true;
  }
  return true;
}

// The fireworks show over the screen: twelve bursts, one after another, at twelve of sixteen
// spots round the centre of the UI layer.
#include <array>
#include <utility>

#include "core/render_unit.h"
#include "game/common/common_struct.h"
#include "game/common/frame_time.h"
#include "game/common/res_path_anim.h"
#include "game/common_new_activity/common_new_activity_ctrl.h"
#include "platform/scene/actions.h"
#include "runtime/models/scene.h"

namespace {

// The burst spots as offsets from the UI layer's centre.
constexpr std::array<std::pair<float, float>, 16> kBurstSpots = {{
    {-380, 160}, {-410, -140}, {-400, -40}, {-200, 60}, {0, 160},    {200, -40},  {400, 110},  {-100, 160},
    {300, 10},   {-300, 60},   {100, 40},   {-200, -140}, {-150, -190}, {250, 210}, {200, -190}, {420, -140},
}};
// Bursts cycle through these interface effects.
constexpr int kFirstBurstEffect = 75;
constexpr int kBurstEffects = 5;

}  // namespace

void CommonNewActivityCtrl::NationalDayFireworks() {
  if (Scene::Instance && Scene::Instance->GetSceneId() == kFireworksScene) ShowFireworksEffect();
}

void CommonNewActivityCtrl::ShowFireworksEffect() {
  if ((Scene::Instance && Scene::Instance->GetIsShieldSkillEffect()) || isShowEffecting) return;
  if (!HandleRenderUnit) return;
  const float cx = HandleRenderUnit->GetWidth() / 2;
  const float cy = HandleRenderUnit->GetHeight() / 2;
  std::vector<std::pair<float, float>> spots(kBurstSpots.begin(), kBurstSpots.end());
  const std::weak_ptr<int> alive = alive_;
  for (int i = 1; i <= kBursts; ++i) {
    const size_t pick = static_cast<size_t>(fireworks_random_.Range(0, static_cast<int64_t>(spots.size()) - 1));
    const auto [dx, dy] = spots[pick];
    spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(pick));

    const AnimRes res = ResPath::GetEffectUiAnimPath(kFirstBurstEffect + (i - 1) % kBurstEffects);
    std::unique_ptr<AnimateSprite> sprite = RenderUnit::CreateAnimSprite(res.path, res.name, FrameTime::Effect);
    sprite->setPosition({cx + dx, cy + dy});
    sprite->setVisible(false);
    Node* burst = HandleRenderUnit->AddUi(std::move(sprite), COMMON_CONSTS::ZORDER_RECHARGE_UNDER);
    if (!burst) return;  // no UI layer: nothing plays, and no show is running
    // The first burst's removal ends the show for new calls, while the later ones still play.
    auto end_show = CallFunc::create([alive, this, first = i == 1] {
      if (first && !alive.expired()) isShowEffecting = false;
    });
    burst->runAction(Sequence::make(DelayTime::create(i * kBurstStep), Show::create(), DelayTime::create(kBurstLife),
                                    Hide::create(), std::move(end_show), RemoveSelf::create()));
    if (i == 1) isShowEffecting = true;
  }
}

// MergeServerView, the reduce page: a standing monster and the way to the boss window.
#include <string>
#include <utility>

#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/common/res_path_anim.h"
#include "game/common/view_def.h"
#include "game/merge_server/merge_server_view.h"
#include "runtime/game_math.h"
#include "runtime/ui/model_animate.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Passed to Show as the id, which the path callback below gets back to look up the monster's
// animation files.
constexpr int kReduceMonsterModel = 736;
constexpr int kReduceModelZ = 5;

}  // namespace

void MergeServerView::InitMergeReduce() {
  // The listener captures nothing, so it doesn't depend on this view. It opens the boss window
  // over the view manager and leaves this one as it is.
  XUI::AddClickEventListener(GetWidget("btn_go_reduce"), [] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Boss);
  }, true);
  Node* page = GetWidget("layout_merge_reduce");
  // A second load finds the model already built and stops here, so the page never carries two
  // monsters.
  if (!page || reduce_model_) return;
  reduce_model_ = std::make_unique<ModelAnimate>(
      [](int id, const std::string& action, int dir) {
        const AnimRes res = ResPath::GetMonsterAnimPath(id, action, dir);
        return std::make_pair(res.path, res.name);
      },
      page, GameMath::DirDownRight);
  // The model stands at the middle of the place's bottom edge: with the fallback rectangle that is
  // x = 200 + 200 / 2 = 300, y = 80.
  const Rect at = PlaceholderRect("ph_reduce_model", Rect(200, 80, 200, 260));
  reduce_model_->SetAnimPosition(at.origin.x + at.size.width / 2, at.origin.y);
  reduce_model_->SetAction("stand");
  reduce_model_->SetFrameInterval(FrameTime::RoleStand);
  reduce_model_->SetZOrder(kReduceModelZ);
  // Show comes last, once position, action, frame interval and depth are set, so the first picture
  // already has them.
  reduce_model_->Show(kReduceMonsterModel);
}

// Emptying the pointer is also what lets InitMergeReduce build a new model on the next load.
void MergeServerView::ReleaseMergeReduce() { reduce_model_.reset(); }

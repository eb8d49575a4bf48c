/*
 * Shows the gift for the role's present level and claims it on a click or, failing that, when a
 * timer runs out. The first load builds the item list, the level number and the button, starts the
 * timer and then fills the widgets once. Both ways of claiming clear timer_, which is 0 while no
 * automatic claim is pending.
 */
#include "game/level_gift/level_gift_view.h"

#include <string>
#include <vector>

#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/level_gift/level_gift_ctrl.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/xui.h"

namespace {

constexpr const char* kLayout = "level_gift_ui_cfg";
constexpr float kItemMargin = 4;
constexpr float kItemSpace = 5;
constexpr int kListZ = 10;

// An item cell without the selection frame.
class LevelGiftCell : public BaseCell {
 protected:
  void CreateSelectEffect() override {}
};

}  // namespace

LevelGiftView::LevelGiftView() : XuiBaseView(ViewName::LevelGift) {
  texture_path_list = {"res/xui/f_level_gift.png"};
  config_tab = {{kLayout, 1, {0}}};
}

LevelGiftView::~LevelGiftView() { DeleteMe(); }

void LevelGiftView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  Node* root = GetWidget("layout_level_gift");
  if (!root) return;
  BaseCell::RegisterItemType<CommonFunc::AwardData>();
  const Rect at = PlaceholderRect("ph_item_list", Rect(40, 120, 480, 90));
  list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                           [] { return std::make_unique<LevelGiftCell>(); });
  list_->SetMargin(kItemMargin);
  list_->SetItemsInterval(kItemSpace);
  list_->AddTo(root, kListZ);
  const Rect num = PlaceholderRect("ph_level_num", Rect(230, 250, 100, 40));
  level_ = std::make_unique<NumberBar>();
  // The digit images are "num_<digit>" of the level-gift folder: the builder's path without ".png".
  std::string digits = ResPath::GetFLevelGift("num_");
  digits.resize(digits.size() - 4);
  level_->SetRootPath(digits);
  level_->SetGravity(1);
  // TakeView hands over the node, which then belongs to root, while level_ remains the means of
  // changing the number.
  if (std::unique_ptr<Node> v = level_->TakeView()) {
    v->setPosition(num.origin.x + num.size.width / 2, num.origin.y);
    root->addChild(std::move(v), kListZ);
  }
  XUI::AddClickEventListener(GetWidget("btn_get"), [this] { OnClickGet(); }, true);
  // The callback captures this view, so it has to be cancelled before the view goes away.
  timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnAutoClaim(); }, kAutoClaimSeconds);
  ShowItems();
}

void LevelGiftView::ShowItems() {
  const RoleData* role = RoleData::Instance;
  const LevelGiftData* m = LevelGiftCtrl::Instance ? LevelGiftCtrl::Instance->data.get() : nullptr;
  const int level = role ? static_cast<int>(role->GetAttr(OBJ_ATTR::CREATURE_LEVEL)) : 0;
  const int prof = role ? static_cast<int>(role->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  const int sex = role ? static_cast<int>(role->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  std::vector<ViewValue> cells;
  if (const std::vector<LevelGiftItemRow>* rows = m ? m->GetAwardByLevel(level) : nullptr) {
    for (const LevelGiftItemRow& r : *rows) {
      // A missing job or 0 fits every profession, and a missing sex or -1 fits both. A row for job
      // 1 is skipped for a role of profession 2, while a sex of 0 is compared as a real value.
      if (r.job && *r.job != 0 && *r.job != prof) continue;
      if (r.sex && *r.sex != -1 && *r.sex != sex) continue;
      CommonFunc::AwardData item;
      item.id = r.id;
      item.count = 1;  // one of each, whatever the row holds
      item.is_bind = r.bind;
      cells.push_back(ViewValue::Object(item));
    }
  }
  if (list_) {
    list_->SetDataList(std::move(cells));
    list_->JumpToTop();
  }
  if (level_) level_->SetNumber(level);
}

// Cancelling the timer prevents a second, automatic request. The popup stays open until the
// controller receives the reply and closes it.
void LevelGiftView::OnClickGet() {
  LevelGiftCtrl::SendLevelGiftAward();
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
}

void LevelGiftView::OnAutoClaim() {
  LevelGiftCtrl::SendLevelGiftAward();
  // The timer has already fired, so its handle is cleared before Close, which may lead to
  // ReleaseCallBack and its cancel call.
  timer_ = 0;
  Close();
}

void LevelGiftView::ReleaseCallBack() {
  GlobalTimerQuest::CancelQuest(timer_);
  timer_ = 0;
  list_.reset();
  level_.reset();
}

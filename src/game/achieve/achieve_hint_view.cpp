// The achievement hint popup: the finished achievement's name and a countdown; a touch opens the
// achievement window at the achievement's group.
#include <algorithm>

#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/achieve/achieve_data.h"
#include "game/achieve/achieve_view.h"
#include "game/common/common_struct.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr const char* kLayout = "achieve_ui_cfg";
constexpr int kHintLayout = 6;
constexpr float kCountDownFontSize = 18;
constexpr double kTickSeconds = 1;
}  // namespace

AchieveHintView::AchieveHintView() : XuiBaseView(ViewName::AchieveHint) {
  config_tab = {{kLayout, kHintLayout, {0}}};
  // Modal: a touch outside the panel neither closes the popup nor reaches what lies behind.
  SetModal(true);
  SetIsAnyClickClose(false);
  zorder = COMMON_CONSTS::PANEL_MAX_ZORDER;
}

AchieveHintView::~AchieveHintView() {
  timer_.Reset();
  DeleteMe();
}

void AchieveHintView::SetName(int achieve_id) {
  achieve_id_ = achieve_id;
  std::shared_ptr<const AchieveTable> table = AchieveData::GetAchieveConfig(achieve_id);
  const AchieveRow* row = table ? table->Nth(1) : nullptr;
  name_ = row ? row->name : std::string();
  // A new achievement while the popup shows: the label follows at once.
  ShowName();
}

void AchieveHintView::ShowName() {
  if (auto* name = dynamic_cast<Label*>(GetWidget("lbl_hint_name"))) name->setString(name_);
}

void AchieveHintView::OpenCallBack() {
  if (AchieveData::Instance) AchieveData::Instance->SetRemainTime(Config.AchievesHint.RemainTime);
}

void AchieveHintView::LoadCallBack(int /*index*/, int loaded_times) {
  if (loaded_times != 1) return;
  // The panel takes the touches; a name or line that is a widget of its own takes them too.
  for (const char* name : {"layout_achieve_hint", "lbl_hint_name", "rich_hint_countdown"})
    if (auto* w = dynamic_cast<Widget*>(GetWidget(name))) XUI::AddClickEventListener(w, [this] { OnTouch(); });
  if (auto* line = dynamic_cast<RichText*>(GetWidget("rich_hint_countdown"))) XUI::RichTextSetCenter(line);
  ShowName();
  if (Node* name = GetWidget("lbl_hint_name")) name->setVisible(true);
  if (!timer_.pending() && GlobalTimerQuest::Instance)
    timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { Tick(); }, kTickSeconds));
}

void AchieveHintView::ShowIndexCallBack(int /*index*/) { ShowName(); }

void AchieveHintView::Tick() {
  // Between a close and the release the ticks change nothing.
  if (!IsOpen() || !AchieveData::Instance) return;
  const int left = AchieveData::Instance->GetRemainTime();
  if (auto* line = dynamic_cast<RichText*>(GetWidget("rich_hint_countdown"))) {
    // The whole seconds left (a minute and more reads as such, not as its remainder).
    const std::string text =
        Language::Instance ? Language::Instance->Format("Achieve", "CountDown", std::max(left, 0)) : std::to_string(std::max(left, 0));
    RichTextUtil::ParseRichText(line, text, kCountDownFontSize);
    XUI::RichTextSetCenter(line);
  }
  if (left <= 0) Close();
}

void AchieveHintView::OnTouch() {
  if (AchieveData::Instance && achieve_id_) AchieveData::Instance->SetTabbarIndex(*achieve_id_);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Achieve, TabIndex::achieve_achievement);
  Close();
}

void AchieveHintView::ReleaseCallBack() { timer_.Reset(); }

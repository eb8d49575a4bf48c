#include "game/guide/guide_ctrl.h"

#include "config/core/config_manager.h"
#include "config/tables/funopen_table.h"
#include "config/tables/table_paths.h"
#include "core/story_player.h"
#include "game/guide/fun_open.h"
#include "protocol/scene_msg.h"

GuideCtrl::GuideCtrl()
    : Singleton(this, "[GuideCtrl] attempt to create singleton twice!"), fun_open_(std::make_unique<FunOpen>()) {
  RegisterProtocol(&GuideCtrl::OnDropInfoEvent);
  StoryPlayer::services.start_guide = [](int guide_id) {
    if (GuideCtrl::Instance) GuideCtrl::Instance->StartGuide(guide_id);
  };
}

GuideCtrl::~GuideCtrl() { StoryPlayer::services.start_guide = nullptr; }

void GuideCtrl::OnDropInfoEvent(const SCDropInfoEvent&) { IsHaveFallDrop = NOW_TIME; }

std::optional<bool> GuideCtrl::CheckFunOpenByKey(std::string_view row_key) const {
  return fun_open_ ? fun_open_->CheckFunOpenByKey(row_key) : std::nullopt;
}

void GuideCtrl::StartGuide(int guide_id, const std::string& view_name, int step_index) {
  if (!guide_switch || !is_open || IsGuiding()) return;
  if (!ConfigManager::Instance) return;
  auto table = ConfigManager::Instance->GetAutoConfig(table_path::kFunctionGuide).As<FunctionGuideTable>();
  if (!table || !table->guide_list.count(guide_id)) return;
  cur_guide_id = guide_id;
  cur_view_name = view_name;
  cur_step_index = step_index;
}

#include "game/fuben/fuben_view/common_left_view.h"

#include <vector>

#include "base/format.h"
#include "config/server/fuben_cfg_tables.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/common/view_def.h"
#include "game/time/time_util.h"
#include "runtime/view/view_manager.h"
#include "runtime/ui/rich_text_util.h"

CommonLeftView::CommonLeftView() : XuiBaseView(ViewName::CommonLeftView) {
  texture_path_list = {"res/xui/fuben_left.png",
                       "res/xui/mainui.png",
                       "res/xui/f_openservice_activity.png",
                       "res/xui/common_new_activity.png"};
  config_tab = {{"fuben_left_ui_cfg", 2, {0}, false, true}};
  zorder = -3;
  can_penetrate = true;
  isAdaptNotch = true;
}

CommonLeftView::~CommonLeftView() { DeleteMe(); }

std::string CommonLeftView::FormatDescribe(std::string_view tmpl, const LooseList& params, size_t param_count) {
  if (param_count == 0 || param_count > kMaxTemplateParams) return std::string(tmpl);
  // The escaped texts live here while the arguments point at them.
  std::vector<std::string> texts(param_count);
  std::vector<FmtArg> args;
  args.reserve(param_count);
  for (size_t i = 0; i < param_count; ++i) {
    const LooseValue* v = i < params.size() ? &params[i] : nullptr;
    if (!v || v->IsNil()) {
      args.emplace_back(0);
    } else if (v->IsText()) {
      texts[i] = RichTextUtil::EscapeRichText(v->AsText());
      args.emplace_back(std::string_view(texts[i]));
    } else if (v->IsFraction()) {
      args.emplace_back(v->AsNumber());
    } else {
      args.emplace_back(v->AsInt());
    }
  }
  return FormatTextArgs(tmpl, args.data(), args.size());
}

namespace {
bool IsViewType(int view_type, std::string_view name) {
  if (view_type <= 0 || !CommonLeftViewConfig) return false;
  auto it = CommonLeftViewConfig->ViewType.find(std::string(name));
  return it != CommonLeftViewConfig->ViewType.end() && it->second == view_type;
}
}  // namespace

std::string CommonLeftView::RemainTimeLine(int view_type, int64_t remaining, int scene_id) {
  const std::string time = remaining > 3600 ? TimeUtil::FormatSecond2Str(remaining) : TimeUtil::FormatSecond(remaining, 2);
  const Language* lang = Language::Instance;
  if (!lang) return time;
  if (CampWarConfig && CampWarConfig->sceneId != 0 && scene_id == CampWarConfig->sceneId)
    return lang->Text("MaterialFB", "FubenChangeCampTimeText") + time;
  if (IsViewType(view_type, "HorseRaceReady")) return lang->Text("MaterialFB", "HorseRaceRemainTime") + time;
  if (IsViewType(view_type, "CollectItemTask"))
    return remaining > 0 ? lang->Format("Task", "CollectItemTask001", time) : lang->Text("Task", "CollectItemTask002");
  return lang->Format("Fuben", remaining < kRedBelowSeconds ? "CommonLeftRemindTimeStr" : "CommonLeftRemindTimeStr_g", time);
}

void CommonLeftView::OnTaskCallBackHandle(int link_type) {
  if ((link_type == 1 || link_type == 2) && ViewManager::Instance) ViewManager::Instance->Open(ViewName::Map);
}

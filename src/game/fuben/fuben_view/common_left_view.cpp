#include "game/fuben/fuben_view/common_left_view.h"

#include <vector>

#include "base/format.h"
#include "game/common/view_def.h"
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

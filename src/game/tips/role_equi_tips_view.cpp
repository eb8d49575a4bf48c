/*
 * Looks up the text for a content number and hands it to the rules window with the section's
 * common title. A number without text is logged and leaves the window's content as it was.
 */
#include "game/tips/role_equi_tips_view.h"

#include <string>

#include "base/log.h"
#include "config/text/text_tables.h"
#include "runtime/ui/ui_services.h"

namespace RoleEquiTipsView {

void SetTipContent(int content_id) {
  if (!Language::Instance || !DescTipService::Instance) return;
  const std::string key = std::to_string(content_id);
  const std::string text = Language::Instance->Text("RoleEquiTips", key);
  if (text.empty()) {
    Log("[RoleEquiTipsView] no text for content ", content_id);
    return;
  }
  DescTipService::Instance->SetContent(text, Language::Instance->Text("RoleEquiTips", "title"));
}

}  // namespace RoleEquiTipsView

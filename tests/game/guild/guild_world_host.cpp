// The guild world tests' shared readers (see guild_world_host.h).
#include "guild_world_host.h"


#include "base/log.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/time_service.h"

bool GuildWorld::NoErrorLine() {
  bool clean = true;
  for (const auto& line : logging::Captured()) {
    if (line.level != LogLevel::Error) continue;
    // "uild" matches both "Guild" and "guild". The scan goes on after a hit, so one run reports
    // every offending line and not just the first.
    if (line.text.find("uild") != std::string::npos || line.text.find("ModuleRegistry") != std::string::npos) {
      ADD_FAILURE() << line.text;
      clean = false;
    }
  }
  return clean;
}

MainUiIcon* GuildWorld::InviteTip() { return MainuiCtrl::Instance->GetTipIcon(MAINUI_TIP_TYPE::GUILD_INVITE); }

std::string GuildWorld::Badge(MainUiIcon* icon) {
  // A missing icon and an icon without a badge both read as an empty string, so callers need no
  // null check.
  return icon && icon->GetRemindTxt() ? icon->GetRemindTxt()->getString() : "";
}

int64_t GuildWorld::GuildId() { return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID); }

bool GuildWorld::EnterScene(int scene) {
  // A reply that does not begin with "ok" fails at once without waiting. After that both the scene
  // id and InWorld must hold, as the id alone does not show that the role stands there.
  if (Control("/dev/scene?account=" + account() + "&scene=" + std::to_string(scene)).rfind("ok", 0) != 0) return false;
  return RunUntil([&] { return Scene::Instance->GetSceneId() == scene && InWorld(); });
}

GatherBar* GuildWorld::Bar() { return MainuiCtrl::Instance->GetView()->GetGatherBar(); }

std::vector<std::string> GuildWorld::GuildRequests() {
  std::vector<std::string> out;
  for (const auto& r : Received()) {
    // A record without a "msg" field reads as empty and is skipped. CSGuildHelpReq is left out
    // although its name matches; repeated requests stay in the list.
    const std::string msg = r.value("msg", "");
    if (msg.find("Guild") != std::string::npos && msg != "CSGuildHelpReq") out.push_back(msg);
  }
  return out;
}

/*
 * Runs the role creation screen without drawing it: the chosen profession and sex, the figure
 * shown, the name, and the checks before a role is requested. Changing profession or sex goes
 * through ShowFigure, which also draws a new name. EnterCreateRole tests the name and reaches
 * SendCreate directly, or through OnWordCheckReply when the online word check is on. The outside
 * world is reached mostly through Calls, whose members may be empty and are tested before use.
 * Open must come before use of the screen, as it loads the starting state.
 */
#include "game/login/role_create_logic.h"

#include <ctime>


#include "base/log.h"
#include "base/strings.h"
#include "base/text.h"
#include "config/core/config_manager.h"
#include "config/text/text_tables.h"
#include "game/chat_filter/chat_filter.h"
#include "game/login/agent_adapter.h"
#include "game/login/client_log.h"
#include "game/login/login_controller.h"
#include "game/login/main_prober.h"
#include "game/common/edit_text_rules.h"
#include "game/login/role_name_rules.h"
#include "platform/device/platform_adapter.h"
#include "game/login/sdk_manager.h"
#include "game/sys_msg/sys_msg_ctrl.h"
#include "platform/net/http_client.h"
#include "platform/net/json_util.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/status.h"

namespace {

std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

std::string Base64(std::string_view in) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    // The casts to uint8_t matter: bytes of a UTF-8 name above 0x7F could otherwise be negative
    // and spill ones into the higher bits.
    uint32_t v = (uint8_t(in[i]) << 16) | (uint8_t(in[i + 1]) << 8) | uint8_t(in[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  // One or two bytes are left over and padded to four characters: "M" becomes "TQ==" and "Ma"
  // becomes "TWE=", while a full "Man" becomes "TWFu" in the loop above.
  if (i < in.size()) {
    uint32_t v = uint8_t(in[i]) << 16;
    if (i + 1 < in.size()) v |= uint8_t(in[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < in.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

}  // namespace

RoleCreateLogic::Calls RoleCreateLogic::DefaultCalls() {
  // Each call looks its singleton up when it runs, not here, so these can be made before the
  // managers exist.
  Calls c;
  // Through the controller, which remembers the name: the role list that follows a created role
  // logs that role in at once.
  c.send_create_role = [](const std::string& name, int prof, int sex) {
    if (LoginController::Instance) LoginController::Instance->SendCreateRole(name, prof, sex);
  };
  c.open_select_role = [] {
    if (LoginController::Instance) LoginController::Instance->DoOpenCombineSelectRoleView();
  };
  c.return_login = [] {
    if (LoginController::Instance) LoginController::Instance->CreateRoleViewReturnLogin();
  };
  c.account_has_roles = [] { return GameVoManager::Instance && !GameVoManager::Instance->GetUserVo().role_list.empty(); };
  c.notice = [](const std::string& text) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(text);
  };
  c.word_check = [] {
    return SdkManager::Instance ? SdkManager::Instance->IsUseTervikChatCheck() : std::pair<bool, std::string>{false, ""};
  };
  c.http_get = [](const std::string& url, std::function<void(const std::string&, long)> done) {
    // Without an HTTP client the callback runs at once with size 0, the same as a failed request.
    if (!HttpClient::Instance) return done({}, 0);
    HttpClient::Instance->Request(url, "", [done](const std::string&, const std::string&, const char* data, long size) {
      done(size > 0 && data ? std::string(data, static_cast<size_t>(size)) : std::string(), size);
    });
  };
  c.client_log = [](int step) { ClentLogManager::Log(step); };
  return c;
}

RoleCreateLogic::RoleCreateLogic(Calls calls)
    : calls_(std::move(calls)), rng_(static_cast<uint64_t>(std::time(nullptr))), alive_(std::make_shared<RoleCreateLogic*>(this)) {}

RoleCreateLogic::~RoleCreateLogic() = default;

void RoleCreateLogic::Open() {
  open_ = true;
  // The starting state is set only on the first Open after a Close; opening again in between keeps
  // the player's choices.
  if (!loaded_) LoadLayout();
}

void RoleCreateLogic::Close() {
  open_ = false;
  visible_ = false;
  // Destroy mode: the figures go with the layout.
  loaded_ = false;
  built_figures_.clear();
  shown_figure_ = 0;
}

void RoleCreateLogic::LoadLayout() {
  loaded_ = true;
  prof_index_ = SoldierType;
  role_sex_ = ManType;
  rng_.Seed(static_cast<uint64_t>(std::time(nullptr)));
  name_text_.clear();
  // The name table is read once and kept through Close, and only its first row is used. It must be
  // in place before ShowFigure below, which draws a name from it.
  if (!name_cfg_ && ConfigManager::Instance) {
    auto table = ConfigManager::Instance->GetAutoConfig("randname_auto").As<RandNameTable>();
    if (table && !table->random_name.empty()) name_cfg_ = table->random_name.front();
  }
  ShowFigure();
}

void RoleCreateLogic::OpenRoleCreate() {
  SetCreateVisible(true);
  // The sex is set directly rather than through SexHandler, so the figure and the name are made
  // once, by ProfChange. The force flag is needed because the profession may already be
  // SoldierType.
  role_sex_ = ManType;
  ProfChange(SoldierType, true);
  if (calls_.client_log) calls_.client_log(ClientLog::StartCreateRole);
}

void RoleCreateLogic::SetCreateVisible(bool is_show) {
  visible_ = is_show;
  // The server list and the creation screen take turns: showing one hides the other.
  if (calls_.set_server_list_visible) calls_.set_server_list_visible(!is_show);
}

void RoleCreateLogic::ProfChange(int prof, bool force) {
  if (prof == prof_index_ && !force) return;
  prof_index_ = prof;
  ShowFigure();
}

void RoleCreateLogic::SexHandler(int sex) {
  if (sex == role_sex_) return;
  role_sex_ = sex;
  ShowFigure();
}

void RoleCreateLogic::ShowFigure() {
  int index = FigureIndex(prof_index_, role_sex_);
  // A set, so going back to a figure already built adds nothing.
  built_figures_.insert(index);
  shown_figure_ = index;
  // The draw depends on the sex, so a new figure brings a new name and replaces whatever was
  // typed.
  RandomName();
}

void RoleCreateLogic::RandomName() {
  // A drawn name lifts the create button's cooldown at once.
  if (clickEnterTime) *clickEnterTime -= kClickCooldown;
  // Without a name table the field is left empty and the player has to type a name.
  if (!name_cfg_) {
    name_must_edit_ = true;
    name_text_.clear();
    return;
  }
  RandomNameResult r = DrawRandomName(*name_cfg_, role_sex_, rng_, [](std::string_view n) { return ChatFilterText(n); });
  name_must_edit_ = r.must_edit;
  name_text_ = r.name;
}

void RoleCreateLogic::OnNameEditReturn() {
  // The text is cut to the limit and kept, and the notice appears only if something was removed.
  EditTextResult r = ExamineNameNum(name_text_, kNameMaxUnits);
  name_text_ = r.text;
  if (r.cut) Notice(LangText("Chat", "ContentToLong"));
}

void RoleCreateLogic::EnterCreateRole() {
  double now = Status::NowTime;
  if (clickEnterTime) {
    // If the clock has gone back, the stored time is pulled down to now. With 50 stored and a
    // clock at 10, the wait runs from 10 instead of lasting until the clock passes 50 again.
    if (now < *clickEnterTime) *clickEnterTime = now;
    if (now - *clickEnterTime < kClickCooldown) {
      Notice(LangText("Login", "NowHasClick"));
      return;
    }
  }
  // Recorded before the tests, so a refused name also waits out the cooldown.
  clickEnterTime = now;
  role_name_ = name_text_;
  const std::string& name = role_name_;
  if (name.empty()) return Notice(LangText("Login", "EditName"));
  // Two separate limits, display units and characters; exceeding either refuses the name.
  if (NativeAdapter::utf8FontCount(name) > kNameMaxUnits || Utf8CharCount(name) > kNameMaxChars)
    return Notice(LangText("Login", "NameToLong"));
  if (ChatFilter::IsIllegal(name, true) || name.find('*') != std::string::npos || HasWhiteSpace(name))
    return Notice(LangText("Common", "IllegalContent"));

  auto [check_on, address] = calls_.word_check ? calls_.word_check() : std::pair<bool, std::string>{false, ""};
  if (check_on && !address.empty()) {
    std::string guid = GameVoManager::Instance ? GameVoManager::Instance->GetUserVo().re_plat_name : "";
    std::weak_ptr<RoleCreateLogic*> weak = alive_;
    // A copy, because name refers to role_name_, which can change or be cleared before the reply
    // comes. The role is then requested with the very name that was checked.
    std::string sent = name;
    if (!calls_.http_get) return;
    calls_.http_get(WordCheckUrl(address, guid, name), [weak, sent](const std::string& data, long size) {
      if (auto self = weak.lock()) (*self)->OnWordCheckReply(sent, data, size);
    });
    return;
  }
  SendCreate(name);
}

std::string RoleCreateLogic::WordCheckUrl(const std::string& address, const std::string& guid, const std::string& name) {
  return SdkManager::TervikCheckUrl(address, guid, name, 0);
}

void RoleCreateLogic::OnWordCheckReply(const std::string& name, const std::string& data, long size) {
  // A failed or malformed reply sends nothing and shows nothing, so the name is not used; the
  // player can try again after the cooldown.
  if (size <= 0) return;
  std::optional<nlohmann::json> reply = JsonDecode(data);
  if (!reply || !reply->is_object()) return;
  const nlohmann::json& j = *reply;
  auto result = j.find("detectResult");
  if (result == j.end() || !result->is_object()) return;
  auto level = result->find("level");
  if (level == result->end() || !level->is_number_integer()) return;
  // Level 1 sends the request and -1 shows the label code in a notice. Other levels do nothing,
  // and a level sent as a string such as "1" is ignored by the integer test above.
  if (level->get<int64_t>() == 1) return SendCreate(name);
  if (level->get<int64_t>() == -1) {
    std::string code;
    auto c = result->find("labelCode");
    if (c != result->end()) code = JsonString(*c).value_or(std::string());
    Notice("含敏感词：" + code);
  }
}

void RoleCreateLogic::SendCreate(const std::string& name) {
  double now = Status::NowTime;
  // This second cooldown guards both ways in, so two replies arriving close together cause one
  // request. It comes before the progress report, so a dropped request is not reported.
  if (!(now - last_send_create_time > kSendCooldown)) return;
  MainProber::Step(MainProber::STEP_SERVER_CREATE_ROLE_BEG, {name, Str(prof_index_), Str(role_sex_)});
  if (MainProber::HasStep2()) {
    MainProber::role_name = Base64(name);
    MainProber::Step2(1000, MainProber::user_id, MainProber::server_id, {MainProber::role_name});
  }
  last_send_create_time = now;
  if (calls_.send_create_role) calls_.send_create_role(name, prof_index_, role_sex_);
  if (calls_.client_log) calls_.client_log(ClientLog::SendCreateRole);
}

void RoleCreateLogic::Notice(const std::string& text) {
  if (calls_.notice) calls_.notice(text);
}

void RoleCreateLogic::ReturnToLogin() {
  prof_index_ = SoldierType;
  role_name_.clear();
  name_text_.clear();
  SetCreateVisible(false);
  // An account that already has roles goes back to the role list, others to the login window.
  // Without the account_has_roles call the account counts as having none.
  bool has_roles = calls_.account_has_roles && calls_.account_has_roles();
  if (has_roles) {
    if (calls_.open_select_role) calls_.open_select_role();
  } else if (calls_.return_login) {
    calls_.return_login();
  }
}

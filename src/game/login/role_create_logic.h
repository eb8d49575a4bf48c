#pragma once
// RoleCreateLogic: the state and behaviour of the role creation window (RoleCreateView), in
// which the player names a new role (always a male of the first profession; the profession and
// sex buttons stay hidden) and asks the server to create it. The window draws the fields below.
// Tests of the road may put it in the window's place, where nothing is drawn.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "base/random.h"
#include "config/tables/randname_table.h"
#include "game/login/login_ports.h"

class RoleCreateLogic : public RoleCreateViewPort {
 public:
  enum RoleSexType { ManType = 0, WomanType = 1 };
  enum RoleProfType { SoldierType = 1, WizardType = 2, TaoistType = 3 };
  static constexpr int ROLE_CREATE_FONT_SIZE = 20;
  static constexpr size_t kNameMaxUnits = 12;
  static constexpr size_t kNameMaxChars = 6;
  static constexpr double kClickCooldown = 3;  // between create clicks
  static constexpr double kSendCooldown = 1;   // between create requests

  // What the window asks of the rest of the client. Each has a default that reaches the login
  // controller, the notice, the HTTP client and the account record; tests replace them.
  struct Calls {
    std::function<void(const std::string& name, int prof, int sex)> send_create_role;
    std::function<void()> open_select_role;   // DoOpenCombineSelectRoleView
    std::function<void()> return_login;      // CreateRoleViewReturnLogin
    std::function<bool()> account_has_roles;
    std::function<void(const std::string&)> notice;
    // SdkManager:IsUseTervikChatCheck: whether the channel's word check applies, and its address.
    std::function<std::pair<bool, std::string>()> word_check;
    std::function<void(const std::string& url, std::function<void(const std::string& data, long size)>)> http_get;
    std::function<void(bool)> set_server_list_visible;  // the login window's layout_total_server
    std::function<void(int step)> client_log;
  };
  static Calls DefaultCalls();

  explicit RoleCreateLogic(Calls calls = DefaultCalls());
  ~RoleCreateLogic() override;

  // RoleCreateViewPort.
  bool IsOpen() const override { return open_; }
  void Open() override;
  void OpenRoleCreate() override;
  void Close() override;

  void ProfChange(int prof, bool force = false);
  void SexHandler(int sex);
  void RandomName();
  void EnterCreateRole();
  void ReturnToLogin();
  void SetCreateVisible(bool is_show);

  // The name box: typing, and finishing the edit (its "return" event).
  void SetNameText(std::string text) { name_text_ = std::move(text); }
  void OnNameEditReturn();

  // The random-name table's first record (read from randname_auto when the layout loads).
  void SetNameCfg(RandomNameCfg cfg) { name_cfg_ = std::move(cfg); }
  RandomSource& rng() { return rng_; }

  int prof_index() const { return prof_index_; }
  int role_sex() const { return role_sex_; }
  const std::string& name_text() const { return name_text_; }
  const std::string& role_name() const { return role_name_; }
  bool visible() const { return visible_; }
  // The figure shown (profession × 2 + sex − 1) and the figures built so far.
  int shown_figure() const { return shown_figure_; }
  const std::set<int>& built_figures() const { return built_figures_; }
  // No drawn name was short enough: the box is empty and the player types one.
  bool name_must_edit() const { return name_must_edit_; }

  static int FigureIndex(int prof, int sex) { return prof * 2 + sex - 1; }
  // The word-check query for a name.
  static std::string WordCheckUrl(const std::string& address, const std::string& guid, const std::string& name);

 private:
  void LoadLayout();
  void ShowFigure();
  void SendCreate(const std::string& name);
  void Notice(const std::string& text);
  void OnWordCheckReply(const std::string& name, const std::string& data, long size);

  Calls calls_;
  bool open_ = false;
  bool loaded_ = false;
  bool visible_ = false;
  int prof_index_ = SoldierType;
  int role_sex_ = ManType;
  std::string role_name_;
  std::string name_text_;
  std::optional<RandomNameCfg> name_cfg_;
  RandomSource rng_;
  std::set<int> built_figures_;
  int shown_figure_ = 0;
  bool name_must_edit_ = false;
  std::optional<double> clickEnterTime;
  double last_send_create_time = 0;
  // Replies of word checks still under way hold this weakly; they are dropped once it is gone.
  std::shared_ptr<RoleCreateLogic*> alive_;
};

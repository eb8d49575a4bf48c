#pragma once
// SettingCtrl: the player's settings with the server. The hot-key slots arrive after the main
// role's information (SCHotKeyInfo) and each change the player makes goes out as
// CSChangeHotkeyReq; the server answers with the slot as it keeps it (SCHotKeyChange). A change
// is written into the model at once, so rules that read the slot right after (a once-only bit,
// a wheel cell) see the new value before the answer arrives.
#include <utility>
#include <vector>

#include "game/common/base_controller.h"
#include "game/setting/setting_data.h"

class SettingCtrl : public BaseController, public Singleton<SettingCtrl> {
 public:
  SettingCtrl();

  SettingData& GetData() { return data_; }
  // Whether the server's slots have arrived since the main role's information.
  bool IsServerDown() const { return server_down_; }

  // One slot changed by the player: into the model, then to the server. A skill-bar slot fires
  // SKILL_BAR_CHANGE.
  void SendChangeHotkeyReq(const std::string& hot_key, int64_t value, int type = 0);
  // Automatic-skill switches by client index (true: on): each fires AUTO_SKILL_CHANGE, then the
  // AUTO_SKILL slot goes to the server once.
  void ChangeAutoSkillSetting(const std::vector<std::pair<int, bool>>& changes);
  bool GetAutoSkillSetting(int client_index) const { return data_.GetAutoSkillSetting(client_index); }

 private:
  void OnHotKeyInfo(const SCHotKeyInfo& msg);
  void OnHotKeyChange(const SCHotKeyChange& msg);
  void OnMainRoleInfo() { server_down_ = false; }

  SettingData data_;
  bool server_down_ = false;
};

/*
 * Keeps the hot-key model and the server in step, and tells listeners by events when the skill bar
 * or an automatic-skill switch changes. Changes by the player and messages from the server both
 * end in the same model. The model is written before an event fires, so a listener that reads it
 * back gets the new value.
 */
#include "game/setting/setting_ctrl.h"

#include "protocol/setting_msg.h"
#include "runtime/event_types.h"

SettingCtrl::SettingCtrl() : Singleton(this, "[SettingCtrl] Attemp to create a singleton twice !") {
  if (ProtocolPool::Instance && GameNet::Instance) {
    RegisterProtocol(&SettingCtrl::OnHotKeyInfo);
    RegisterProtocol(&SettingCtrl::OnHotKeyChange);
    // An outgoing message, so it is registered without a handler.
    RegisterProtocol<CSChangeHotkeyReq>();
  }
  // New role information clears the arrived flag until the next full list comes in.
  if (GlobalEventSystem::Instance) Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnMainRoleInfo(); });
}

void SettingCtrl::OnHotKeyInfo(const SCHotKeyInfo& msg) {
  data_.SetHotKeyList(msg.slots);
  server_down_ = true;
  Fire(SettingEventType::SKILL_BAR_CHANGE);
  // The switches the player turned off reach the cells and the auto-battle lists.
  for (int i = 1; i <= SettingData::kAutoSkillBits; ++i)
    if (!data_.GetAutoSkillSetting(i)) Fire(SettingEventType::AUTO_SKILL_CHANGE, i, false);
}

// The old number has to be read before SetHotKey overwrites it, or the comparison would always
// match.
void SettingCtrl::OnHotKeyChange(const SCHotKeyChange& msg) {
  if (msg.slot.key.empty()) return;
  const bool same = data_.GetDataByIndex(msg.slot.key) == msg.slot.value;
  data_.SetHotKey(msg.slot);
  // The answer to our own change repeats what the model already holds.
  if (HOT_KEY::IsSkillBar(msg.slot.key) && !same) Fire(SettingEventType::SKILL_BAR_CHANGE);
}

// The model and the event come first, so without a protocol pool the change still holds locally
// and just isn't sent.
void SettingCtrl::SendChangeHotkeyReq(const std::string& hot_key, int64_t value, int type) {
  if (hot_key.empty()) return;
  HotKeyVo slot{hot_key, type, value};
  data_.SetHotKey(slot);
  if (HOT_KEY::IsSkillBar(hot_key)) Fire(SettingEventType::SKILL_BAR_CHANGE);
  if (!ProtocolPool::Instance) return;
  auto& req = ProtocolPool::Instance->GetProtocol<CSChangeHotkeyReq>();
  req.slot = slot;
  req.EncodeAndSend();
}

void SettingCtrl::ChangeAutoSkillSetting(const std::vector<std::pair<int, bool>>& changes) {
  if (changes.empty()) return;
  // The number before the changes, compared at the end: switches that cancel out, such as 1 on and
  // then 1 off again from 5 (5, 4, 5), send nothing.
  int64_t value = data_.GetDataByIndex(HOT_KEY::AutoSkill);
  for (const auto& [index, on] : changes) {
    // Each step starts from the number the previous one stored, so changes add up: from 0,
    // switching off 1 and then 3 gives 1 and then 5.
    data_.SetHotKey(HotKeyVo{HOT_KEY::AutoSkill, 0, data_.AutoSkillValueWith(index, on)});
    Fire(SettingEventType::AUTO_SKILL_CHANGE, index, on);
  }
  const int64_t now = data_.GetDataByIndex(HOT_KEY::AutoSkill);
  if (now != value) SendChangeHotkeyReq(HOT_KEY::AutoSkill, now);
}

#pragma once
#include <string>
#include <optional>
// RoleData: the main role's attributes and their change callbacks.
//
// Callbacks get (key, new value, old value) after the value is stored, only when the value
// really changed. Registration follows CallbackList: a shared function object registered again
// (as a window does on every tab load) stays one registration.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "runtime/models/callback_list.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/obj_attr.h"

using AttrNotifyHandle = CallbackHandle;

// The guild positions in the role's ACTOR_SOCIAL_MASK, one bit each, higher positions on higher
// bits. A post is the same bit value everywhere: the mask, a member record's `position`, the guild
// record's `self_position`. The numbers are ours, to be confirmed with the server; the guild code
// relies only on their order (GUILD_COMMON lowest, GUILD_LEADER highest).
namespace SOCIAL_MASK_DEF {
inline constexpr int64_t GUILD_COMMON = 1 << 1;
inline constexpr int64_t GUILD_ASSIST_LEADER = 1 << 2;
inline constexpr int64_t GUILD_VICE_LEADER = 1 << 3;
inline constexpr int64_t GUILD_LEADER = 1 << 4;
}  // namespace SOCIAL_MASK_DEF

class RoleData : public Singleton<RoleData> {
 public:
  using AttrChangeFn = CallbackList<OBJ_ATTR, int64_t, int64_t>::Fn;
  using OtherAttrChangeFn = CallbackList<OTHER_OBJ_ATTR, int64_t, int64_t>::Fn;

  RoleData();
  ~RoleData();
  RoleData(const RoleData&) = delete;
  RoleData& operator=(const RoleData&) = delete;

  int64_t GetAttr(OBJ_ATTR key) const { return role_vo().attrs.Get(key); }
  int64_t GetOtherAttr(OTHER_OBJ_ATTR key) const { return role_vo().other_attrs.Get(key); }
  // Whether the role's guild position is `position` (a SOCIAL_MASK_DEF bit) or a higher one.
  bool IsPositionUp(int64_t position) const {
    return position > 0 && (GetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK) & ~(position - 1)) != 0;
  }
  // Whether the role holds exactly that post: its bit is set in ACTOR_SOCIAL_MASK.
  bool IsSocialMask(int64_t position) const {
    return position > 0 && (GetAttr(OBJ_ATTR::ACTOR_SOCIAL_MASK) & position) != 0;
  }
  // Stores the value and, when it changed, notifies.
  void SetAttr(OBJ_ATTR key, int64_t value);
  void SetOtherAttr(OTHER_OBJ_ATTR key, int64_t value);

  // The registration functions are defined in the source file, so the callback list's code is
  // compiled there once and not in every file that registers a callback.
  AttrNotifyHandle NotifyAttrChange(const std::shared_ptr<AttrChangeFn>& fn);
  AttrNotifyHandle NotifyAttrChange(AttrChangeFn fn);
  void UnNotifyAttrChange(AttrNotifyHandle h);
  void UnNotifyAttrChange(const std::shared_ptr<AttrChangeFn>& fn);
  AttrNotifyHandle NotifyOtherAttrChange(const std::shared_ptr<OtherAttrChangeFn>& fn);
  AttrNotifyHandle NotifyOtherAttrChange(OtherAttrChangeFn fn);
  void UnNotifyOtherAttrChange(AttrNotifyHandle h);
  void UnNotifyOtherAttrChange(const std::shared_ptr<OtherAttrChangeFn>& fn);
  // Whether the main role in the scene carries a buff of that group (no scene or role: false).
  static bool HasBuffGroup(int buff_group);
  size_t AttrCallbackCount() const;
  size_t OtherAttrCallbackCount() const;

  // Scenes that hide who the other roles are: the target head is masked, or shows the stand-in
  // name and level (each where set) instead of the role's own.
  struct HideInfo {
    std::optional<std::string> defName;
    std::optional<int> defLevel;
  };
  bool IsMaskRoleHeadBar() const { return mask_role_head_bar; }
  const std::optional<HideInfo>& GetHideInfo() const { return hide_info; }
  // The day's recharge in the server's money unit (the recharge feature stores it; tests set it).
  int64_t GetDailyRechargeNum() const { return daily_recharge_num; }
  int64_t daily_recharge_num = 0;
  // The god-field equipment score of a worn kind (item type itGodFieldEquip1..3) that the XianYu
  // boss tab shows. The god-field feature that scores it is not built: a score stored here (by
  // tests and stages) is given, else nothing, and the tab shows the score it compares.
  std::optional<int64_t> GetCurXYEquipScore(int item_type) const;
  std::map<int, int64_t> cur_xy_equip_score;

  // Whether the server calls the account a test account (SCTestAccountsFlag); stored only.
  void SetTestAccountsFlag(int flag) { test_accounts_flag = flag; }
  int GetTestAccountsFlag() const { return test_accounts_flag; }
  int test_accounts_flag = 0;

  bool mask_role_head_bar = false;
  std::optional<HideInfo> hide_info;
  void SetHideInfo(std::optional<HideInfo> info);

  // The main role's record: GameVoManager's when it exists, else one of RoleData's own.
  MainRoleVo& role_vo();
  const MainRoleVo& role_vo() const { return const_cast<RoleData*>(this)->role_vo(); }

 private:
  CallbackList<OBJ_ATTR, int64_t, int64_t> attr_;
  CallbackList<OTHER_OBJ_ATTR, int64_t, int64_t> other_;
  MainRoleVo own_vo_;
};

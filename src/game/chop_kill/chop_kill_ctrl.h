#pragma once
// ChopKillCtrl: the chop-kill growth tracks (eliminate, star palace, inner demon). It owns the
// model (ChopKillData) and the feature's three windows for the whole run: the tracks' window
// ChopKillView, the star palace skill window ChopXingGongSkillView and the inner demon skill
// tips ChopXinMoTips. The server pushes the tracks' state by itself (the client asks for none);
// each info updates the model, flushes its tab and recounts its reminder. Bag changes and the
// role's currencies (coins, star palace value, demon value) recount the three reminders.
//
// It is also the one receiver of SCOpResult for the whole client: OnSCOpResult plays the
// success or failure effect of an upgrade near the stage's centre (one self-removing sprite per
// result on the UI root at ZORDER_SYSTEM_HINT) and forwards the other kinds to the features that
// own them (the dungeon panel's countdown, the carnival's wishing tree, the rebirth window and
// effect, the tournament's reminder). The kinds and their reactions are one table
// (OpResultReaction / OpResultEffect, config/server/common_def.h).
#include <memory>
#include <string>

#include "game/bag/item_data.h"
#include "game/chop_kill/chop_kill_data.h"
#include "game/common/base_controller.h"
#include "runtime/models/role_data.h"

class ChopKillView;
class ChopXingGongSkillView;
class ChopXinMoTips;
struct SCOpResult;
struct SCEliminateInfo;
struct SCXingGongInfo;
struct SCInnerDemonInfo;

class ChopKillCtrl : public BaseController, public Singleton<ChopKillCtrl> {
 public:
  // Where the inner demon's level-up effect plays on the window.
  static constexpr float kXinMoEffectX = 400;
  static constexpr float kXinMoEffectY = 260;
  // Above the stage's centre for the standard effect place; below it for an activation.
  static constexpr float kStandardRise = 50;
  static constexpr float kActiveDrop = 200;

  ChopKillCtrl();
  ~ChopKillCtrl() override;
  ChopKillCtrl(const ChopKillCtrl&) = delete;
  ChopKillCtrl& operator=(const ChopKillCtrl&) = delete;

  void OnSCOpResult(const SCOpResult& msg);
  void OnSCEliminateInfo(const SCEliminateInfo& msg);
  void OnSCXingGongInfo(const SCXingGongInfo& msg);
  void OnSCInnerDemonInfo(const SCInnerDemonInfo& msg);

  // The eliminate level-up (CSEliminateDataReq).
  static void SendArtifactReq();
  // CSChopXingGongReq {type1, type2}: (1, chapter of the next level) raises the star palace,
  // (2, skill) one of its skills.
  static void CSXingGongReq(int type1, int type2);
  // The inner demon level-up.
  static void CSChopXinMoReq();

  // Opens the star palace skill window on that skill.
  void ShowSkillView(int index);
  // Opens the inner demon skill tips of that skill.
  void ShowXMSkillView(int index);

  // The three reminders' counter; all 0 while the window may not be shown.
  int GetRemind(const std::string& remind_name) const;

  ChopKillData* GetData() const { return data_.get(); }
  ChopKillView* GetView() const { return view_.get(); }
  ChopXingGongSkillView* GetSkillView() const { return skill_view_.get(); }
  ChopXinMoTips* GetXinMoTips() const { return tips_.get(); }

  // The reaction to a bag change (type, item id); the bag model calls it through the
  // controller's subscription.
  void OnBagChange(int change_type, std::optional<int> item_id);

 private:
  void OnAttrChange(OBJ_ATTR key, int64_t value, int64_t old_value);
  void OnOtherAttrChange(OTHER_OBJ_ATTR key, int64_t value, int64_t old_value);
  void FlushTab(int tab_index, const std::string& key = "all") const;
  bool IsViewOpen() const;
  void PlayResultEffect(int op_type, int effect_id, bool standard_place) const;

  std::unique_ptr<ChopKillData> data_;
  std::unique_ptr<ChopKillView> view_;
  std::unique_ptr<ChopXingGongSkillView> skill_view_;
  std::unique_ptr<ChopXinMoTips> tips_;
  // Held here only: the models hold them weakly, so none outlives the controller.
  std::shared_ptr<ItemData::ChangeFn> bag_fn_;
  std::shared_ptr<RoleData::AttrChangeFn> attr_fn_;
  std::shared_ptr<RoleData::OtherAttrChangeFn> other_attr_fn_;
};

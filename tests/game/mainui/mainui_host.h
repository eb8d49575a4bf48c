#pragma once
// The HUD on a headless stage: the message layer over a sink, the managers and models the HUD
// reads, the shipped texts, and the HUD controller. By default the view's seven parts are
// recording fakes (subclasses of the real parts that log each call and still build the real
// layers, so the layout swap has nodes to move); a test that wants the real parts says so.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/settings.h"
#include "base/text.h"
#include "config/core/config_global.h"
#include "game/common/view_def.h"
#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "game/scene/scene.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/view/view_manager.h"
#include "support/platform_host.h"
#include "support/sink_net.h"
#include "support/text_tables_host.h"

// What the host owns and sets up in mainui_host.cpp without its tests reaching it here: a test
// that uses one includes its header.
class AvatarManager;
class CoolChatData;
class LoginCrossCtrl;
class NodeCleaner;
class SettingData;
class SkillData;
class TreasureStoreData;

// Spells a flag as it appears in the log, so an expected line reads like skill.SetVisible(true).
inline std::string B(bool b) { return b ? "true" : "false"; }

// A plain list of lines in call order. Repeated calls are kept, so a test can notice an operation
// that ran twice.
struct HudLog {
  std::vector<std::string> calls;
  void Add(std::string s) { calls.push_back(std::move(s)); }
  // Hands over the lines and leaves the log empty, so the next check sees only what happened
  // since.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  // Compares whole lines, arguments included: skill.SetVisible(true) does not count a call made
  // with false. Use With when the arguments do not matter.
  size_t Count(const std::string& s) const {
    size_t n = 0;
    for (const auto& c : calls) n += c == s;
    return n;
  }
  // The calls that begin with `prefix`, in order.
  std::vector<std::string> With(const std::string& prefix) const {
    std::vector<std::string> out;
    // rfind from position 0 can match only at the start of a line. The prefix "task." gives all
    // lines of the task part, and an empty prefix gives the whole log.
    for (const auto& c : calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
  }
};

// The contract operations, logged as "<part>.<Op>", on top of a real part.
template <class Base>
class Rec : public Base {
 public:
  // Keeps a reference to the log, not a copy, so the log has to live longer than the part.
  Rec(MainuiView* v, HudLog& log, std::string name) : Base(v), log_(log), name_(std::move(name)) {}
  // Logged before the real Init runs, so this line comes ahead of any that Init causes.
  void Init(MainuiMultiLayout& root) override {
    L("Init");
    Base::Init(root);
  }
  // This and the next four operations are logged and go no further. A test sees that the view
  // asked for the change, but the real part's state does not follow.
  void SimplifyMode(bool r) override { L("SimplifyMode(" + B(r) + ")"); }
  void ResetShowState() override { L("ResetShowState"); }
  void ChangeShowState(bool m) override { L("ChangeShowState(" + B(m) + ")"); }
  void ChangeShowStateComoplete(bool m) override { L("ChangeShowStateComoplete(" + B(m) + ")"); }
  void SetForceHideView(bool h) override { L("SetForceHideView(" + B(h) + ")"); }
  // Also runs the real operation, so node positions do change with the notch.
  void RefreshAdaptNotchPos(bool n) override {
    L("RefreshAdaptNotchPos(" + B(n) + ")");
    Base::RefreshAdaptNotchPos(n);
  }
  // Guide answers by node name.
  std::map<std::string, std::pair<Node*, bool>> answers;

 protected:
  // Joins part and operation with a dot, so "icon" and UpdateIconPos become icon.UpdateIconPos.
  void L(const std::string& what) { log_.Add(name_ + "." + what); }
  // The question is logged whether or not an answer is known. A name the test has not put into
  // `answers` gives a null node and false.
  std::pair<Node*, bool> Answer(const std::string& n) {
    L("OnGetUiNode(" + n + ")");
    // Uses find and not operator[], so asking for an unknown name does not add an entry to
    // `answers`.
    auto it = answers.find(n);
    return it == answers.end() ? std::pair<Node*, bool>{nullptr, false} : it->second;
  }
  HudLog& log_;
  std::string name_;
};

// The recording layer and the fakes below are compiled once, in mainui_host.cpp (each fake's
// destructor is its key function): a test file that includes this header compiles none of
// their functions, only what it calls.
extern template class Rec<MainuiSkillBar>;
extern template class Rec<MainUiIconbar>;
extern template class Rec<MainuiHeadBar>;
extern template class Rec<MainuiSmallParts>;
extern template class Rec<MainuiChat>;
extern template class Rec<MainuiTask>;
extern template class Rec<MainuiNear>;

class FakeSkillBar : public Rec<MainuiSkillBar> {
 public:
  using Rec::Rec;
  ~FakeSkillBar() override;
  // SetVisible and SetSkillOtherBar also reach the real skill bar, so its visibility follows. The
  // other operations overridden here are only logged.
  void SetVisible(bool v) override { L("SetVisible(" + B(v) + ")"); MainuiSkillBar::SetVisible(v); }
  void SetSkillOtherBar(bool v) override { L("SetSkillOtherBar(" + B(v) + ")"); MainuiSkillBar::SetSkillOtherBar(v); }
  void ActAutoFightRemindEffect() override { L("ActAutoFightRemindEffect"); }
  void CancelAutoFightRemindEffect() override { L("CancelAutoFightRemindEffect"); }
  void OnClickAutoFight() override { L("OnClickAutoFight"); }
  void UpdateXinfaSkill() override { L("UpdateXinfaSkill"); }
  void FlushRideState() override { L("FlushRideState"); }
  void FlushTransfromState() override { L("FlushTransfromState"); }
  void SetUseTreasureMapInfo(const TreasureMapInfo& i) override {
    // Writes the fields out in the order scene, x, y, series, so a test can compare the whole
    // target in one line.
    L(Str("SetUseTreasureMapInfo(", i.sceneId, ",", i.x, ",", i.y, ",", i.series, ")"));
  }
  void StartUseTreasureMap() override { L("StartUseTreasureMap"); }
  void FlushBossBounty() override { L("FlushBossBounty"); }
  void UpdateHeJiSkillIconState() override { L("UpdateHeJiSkillIconState"); }
  void UpdateGiftTip() override { L("UpdateGiftTip"); }
  void HandleSkillSilence(bool s) override { L("HandleSkillSilence(" + B(s) + ")"); }
  // Rec holds the lookup but does not override this itself, so each fake that answers guide
  // questions forwards to it.
  std::pair<Node*, bool> OnGetUiNode(const std::string& n) override { return Answer(n); }
  void SetFubenShieldVisibleTwo(bool v) override { L("SetFubenShieldVisibleTwo(" + B(v) + ")"); }
  void OnSceneChangeComplete() override { L("OnSceneChangeComplete"); }
};

// All operations overridden here are logged without running, so no icon is placed or counted
// through them. A test that needs that asks the host for the real icon bar.
class FakeIconbar : public Rec<MainUiIconbar> {
 public:
  using Rec::Rec;
  ~FakeIconbar() override;
  void UpdateIconPos() override { L("UpdateIconPos"); }
  // Group and count both go into the line, for example icon.IconbarRemindGroupChange(BagGroup,2).
  void IconbarRemindGroupChange(const std::string& g, int n) override { L(Str("IconbarRemindGroupChange(", g, ",", n, ")")); }
  void OnPassiveChangeState(bool s) override { L("OnPassiveChangeState(" + B(s) + ")"); }
  void SetIconEffects() override { L("SetIconEffects"); }
  void updateChangeProfTaskNum() override { L("updateChangeProfTaskNum"); }
  void updateProfAwakenTask() override { L("updateProfAwakenTask"); }
  void ShowIconBar() override { L("ShowIconBar"); }
  void SetFubenShieldVisible(bool v) override { L("SetFubenShieldVisible(" + B(v) + ")"); }
  void OnSetIconVisible(bool v) override { L("OnSetIconVisible(" + B(v) + ")"); }
  void SetFubenShieldVisibleTwo(bool v) override { L("SetFubenShieldVisibleTwo(" + B(v) + ")"); }
  void SetFubenShieldVisibleThree(bool v) override { L("SetFubenShieldVisibleThree(" + B(v) + ")"); }
  void SetExpFbIconVis(bool v) override { L("SetExpFbIconVis(" + B(v) + ")"); }
  std::pair<Node*, bool> OnGetUiNode(const std::string& n) override { return Answer(n); }
};

class FakeHeadBar : public Rec<MainuiHeadBar> {
 public:
  using Rec::Rec;
  ~FakeHeadBar() override;
  void SetAttackMode(int m) override { L(Str("SetAttackMode(", m, ")")); }
  void UpdateGuideIconPos() override { L("UpdateGuideIconPos"); }
  void OnRefreshChargeFirst() override { L("OnRefreshChargeFirst"); }
  void UpdateReliveRingCDLabel(int cd) override { L(Str("UpdateReliveRingCDLabel(", cd, ")")); }
  void SetFubenShieldVisibleTwo(bool v) override { L("SetFubenShieldVisibleTwo(" + B(v) + ")"); }
  void SetFubenShieldVisibleThree(bool v) override { L("SetFubenShieldVisibleThree(" + B(v) + ")"); }
  void HeadbarRemindGroupChange(const std::string& g, int n) override { L(Str("HeadbarRemindGroupChange(", g, ",", n, ")")); }
  // The value goes into `power` and not into the line, so a test can match the call without
  // knowing the number. After several calls only the last value remains.
  void SetMainRoleCapability(uint64_t p) override {
    power = p;
    L("SetMainRoleCapability");
  }
  void SetMainRoleLevel(int64_t l) override { L(Str("SetMainRoleLevel(", l, ")")); }
  void SetMainRoleHp(int64_t hp, int64_t max) override { L(Str("SetMainRoleHp(", hp, ",", max, ")")); }
  void SetMainRoleNg(int64_t v, int64_t max) override { L(Str("SetMainRoleNg(", v, ",", max, ")")); }
  void UpdateMainRoleAvatar() override { L("UpdateMainRoleAvatar"); }
  void SetMonthCardVisible(bool v, bool a) override { L("SetMonthCardVisible(" + B(v) + "," + B(a) + ")"); }
  void flushVip() override { L("flushVip"); }
  void SetBossLayoutVisible(bool v) override { L("SetBossLayoutVisible(" + B(v) + ")"); }
  std::pair<Node*, bool> OnGetUiNode(const std::string& n) override { return Answer(n); }
  uint64_t power = 0;
};

class FakeSmallParts : public Rec<MainuiSmallParts> {
 public:
  using Rec::Rec;
  ~FakeSmallParts() override;
  void FlushSceneAreaInfo() override { L("FlushSceneAreaInfo"); }
  void isShowMultiGuajiIcon() override { L("isShowMultiGuajiIcon"); }
  // The cast cuts off the fraction, so 12.9 is logged as 12.
  void SetExpProgValue(double c, double m) override {
    L(Str("SetExpProgValue(", static_cast<int64_t>(c), ",", static_cast<int64_t>(m), ")"));
  }
  void SetJoyStickVisible(bool v) override { L("SetJoyStickVisible(" + B(v) + ")"); }
  void SetShieldingDescIconVisble(bool v) override { L("SetShieldingDescIconVisble(" + B(v) + ")"); }
  void ChangeSceneName(const std::string& n) override { L("ChangeSceneName(" + n + ")"); }
  void VisibleBtnBack(bool v) override { L("VisibleBtnBack(" + B(v) + ")"); }
  // An empty position means the stick goes back to rest, and the log tells the two cases apart.
  // The exact point is read from `knob`, which becomes empty on rest.
  void SetJoyStickPos(std::optional<Vec2> p) override {
    knob = p;
    L(p ? "SetJoyStickPos" : "SetJoyStickPos(rest)");
  }
  void ShowSceneJoystick(std::optional<Vec2> a, std::optional<Vec2> b) override {
    // Logs "shown" only when both points are given; one point alone counts as "fixed".
    L(std::string("ShowSceneJoystick(") + (a && b ? "shown" : "fixed") + ")");
  }
  std::optional<Vec2> knob;
};

class FakeChat : public Rec<MainuiChat> {
 public:
  using Rec::Rec;
  ~FakeChat() override;
  // No icon is made, so the caller gets null. Only kind, count and the later number are logged;
  // the callback is not kept, so a test cannot trigger it through this fake.
  MainUiIcon* AddTipIcon(int t, int c, TipCallback, const ViewValue&, int e, std::optional<Vec2>) override {
    L(Str("AddTipIcon(", t, ",", c, ",", e, ")"));
    return nullptr;
  }
  void RemoveTipIcon(int t) override { L(Str("RemoveTipIcon(", t, ")")); }
  // Neither message call logs its content, so the log shows that a message arrived but not which
  // one.
  void UpdateWorldChatContent(const std::shared_ptr<msg_info>&) override { L("UpdateWorldChatContent"); }
  void OpenHorn(const std::shared_ptr<msg_info>&) override { L("OpenHorn"); }
  void SetMainuiControlBtnRemaind(const std::string& g, int n) override { L(Str("SetMainuiControlBtnRemaind(", g, ",", n, ")")); }
  void ShowOpenviewRedPacketIconEffect(const std::string& g, int n) override {
    L(Str("ShowOpenviewRedPacketIconEffect(", g, ",", n, ")"));
  }
  void SetMainRoleHp(int64_t hp, int64_t max) override { L(Str("SetMainRoleHp(", hp, ",", max, ")")); }
  void OnRefreshIcon() override { L("OnRefreshIcon"); }
  void UpdateMarsIcon() override { L("UpdateMarsIcon"); }
  void SetHideTipsGroup() override { L("SetHideTipsGroup"); }
  void SetRecordVisible(bool v) override { L("SetRecordVisible(" + B(v) + ")"); }
  void SetFubenShieldVisibleThree(bool v) override { L("SetFubenShieldVisibleThree(" + B(v) + ")"); }
  std::pair<Node*, bool> OnGetUiNode(const std::string& n) override { return Answer(n); }
};

// Most task operations stop at the log. The exception is SetFubenShieldVisible, which also runs
// the real tracker's version.
class FakeTask : public Rec<MainuiTask> {
 public:
  using Rec::Rec;
  ~FakeTask() override;
  void SetFubenShieldVisible(bool v) override {
    L("SetFubenShieldVisible(" + B(v) + ")");
    MainuiTask::SetFubenShieldVisible(v);
  }
  void SetFubenShieldVisibleTwo(bool v) override { L("SetFubenShieldVisibleTwo(" + B(v) + ")"); }
  void OnClickTask() override { L("OnClickTask"); }
  void OnRefreshIcon() override { L("OnRefreshIcon"); }
  void RemindGroupChange(const std::string& g, int n) override { L(Str("RemindGroupChange(", g, ",", n, ")")); }
  void SetHeavenGoodGift() override { L("SetHeavenGoodGift"); }
  void SetSvenChallengeRedVisible(int e) override { L(Str("SetSvenChallengeRedVisible(", e, ")")); }
  // The three RefreshOtherView calls record only whether data came with them, as "nil" or "data",
  // and not what it held.
  void RefreshLeftOtherView(const ViewValue& d) override { L(std::string("RefreshLeftOtherView(") + (d.IsNil() ? "nil" : "data") + ")"); }
  void RefreshRightOtherView(const ViewValue& d) override { L(std::string("RefreshRightOtherView(") + (d.IsNil() ? "nil" : "data") + ")"); }
  void RefreshBottomOtherView(const ViewValue& d) override { L(std::string("RefreshBottomOtherView(") + (d.IsNil() ? "nil" : "data") + ")"); }
  void SetOtherData(const ViewValue&) override { L("SetOtherData"); }
  void ClearOtherData() override { L("ClearOtherData"); }
  // Gives no node for any id. It does not look into `answers`, so filling that map has no effect
  // here.
  std::pair<Node*, bool> GetItemByTaskId(int id) override {
    L(Str("GetItemByTaskId(", id, ")"));
    return {nullptr, false};
  }
};

// Adds no operations of its own: what it logs is what Rec logs for every part.
class FakeNear : public Rec<MainuiNear> {
 public:
  using Rec::Rec;
  ~FakeNear() override;
};

// A window with no layout rows that records its flushes.
class HudTestWindow : public XuiBaseView {
 public:
  // Asynchronous loading is switched off so that opening the window does not depend on a load
  // finishing later.
  explicit HudTestWindow(std::string name) : XuiBaseView(std::move(name)) { is_async_load = false; }
  ~HudTestWindow() override;
  // Each entry pairs the parameters with the tab index they were sent to, in order of arrival. An
  // empty list means the window was opened without being flushed.
  std::vector<std::pair<XuiFlushParam, int>> flushes;
  // Gets an entry each time an index is shown, so a tab shown twice appears twice.
  std::vector<int> opened_tabs;

 protected:
  void ShowIndexCallBack(int index) override { opened_tabs.push_back(index); }
  // The parameters arrive by reference and are copied into the record, which can then be read
  // after the call has ended.
  void OnFlush(const XuiFlushParam& param, int index) override { flushes.emplace_back(param, index); }
};

// The next HUD view makes recording fakes, all logging into `log`.
void UseRecordingParts(HudLog& log);

class MainuiHost : public PlatformTestHost {
 public:
  // real_iconbar, real_task: the real icon bar or task tracker among the recording fakes of the
  // other parts.
  explicit MainuiHost(bool fakes = true, bool real_iconbar = false, bool real_task = false, bool real_smallparts = false);
  // Defined in the source file because several members point to classes that are only declared in
  // this header, and unique_ptr needs the full type to delete them.
  ~MainuiHost() override;

  // The accessors dereference without a check. The controller exists from the end of the
  // constructor until the destructor, so they hold inside a test body.
  MainuiCtrl& ctrl() { return *ctrl_; }
  MainuiView& view() { return *ctrl_->GetView(); }
  MainuiData& data() { return *ctrl_->GetData(); }
  MessageSink& sink() { return *sink_; }
  RemindManager& reminds() { return *reminds_; }
  UserVo& user() { return vo_->GetUserVo(); }
  MainRoleVo& vo_main() { return vo_->GetMainRoleVo(); }

  template <class T>
  T* Part(MainuiPart* p) {
    // Null when the part is of another type. With real_iconbar set, for example, icon() gives null
    // because the view then holds the real bar.
    return dynamic_cast<T*>(p);
  }
  FakeSkillBar* skill() { return Part<FakeSkillBar>(view().GetSkillbar()); }
  FakeIconbar* icon() { return Part<FakeIconbar>(view().GetIconbar()); }
  FakeHeadBar* head() { return Part<FakeHeadBar>(view().GetHeadbar()); }
  FakeSmallParts* small() { return Part<FakeSmallParts>(view().GetSmallparts()); }
  FakeChat* chat() { return Part<FakeChat>(view().GetChat()); }
  FakeTask* task() { return Part<FakeTask>(view().GetTask()); }

  // Opens the HUD and runs the frames that build it.
  void BuildHud() {
    // Opening alone is not enough: the view reports itself built only after some frames. A failed
    // assertion here ends this helper, not the test that called it, so later lines of the test
    // still run.
    ctrl_->Open();
    RunFrames(3);
    ASSERT_TRUE(view().IsBuilt());
  }
  void ConnectSink() {
    // The single step gives the connection one frame to be processed before the test goes on.
    wire_->Connect();
    Step(kFrameSeconds);
  }
  template <class T>
  void Inject(const T& msg) {
    // The message goes in on the receiving side, and two frames then run so that its effects can
    // be checked as soon as this returns.
    sink_->Inject(msg);
    RunFrames(2);
  }
  // Writes to the role model itself, so code that reads the attribute finds the new value without
  // a server message.
  void SetAttr(OBJ_ATTR key, int64_t value) { role_->SetAttr(key, value); }
  // A window registered under `name`.
  HudTestWindow* AddWindow(const std::string& name) {
    // The vector may move its pointers as it grows, but the windows stay where they are, so a
    // returned pointer holds until the host is destroyed.
    windows_.push_back(std::make_unique<HudTestWindow>(name));
    return windows_.back().get();
  }
  // The scene controller's entry in place of the bare scene model: it changes the scene on the
  // main role's information.
  SceneCtrlEntry& UseSceneEntry() {
    // The bare scene is released before the entry is built, so the two never exist side by side.
    // From here on scene_ is null.
    scene_.reset();
    scene_entry_ = std::make_unique<SceneCtrlEntry>();
    return *scene_entry_;
  }
  // The scene becomes `id` and the scene change completes with `old_id` as the old scene.
  void ChangeScene(int id, int old_id) {
    // Goes through Scene::Instance and not scene_, which is null after UseSceneEntry().
    Scene::Instance->ChangeScene(id, 0, "");
    // Fired by hand after the change, so handlers already find the new scene as the current one
    // and get the old id as their last argument.
    GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 0, 0, old_id);
  }

  // The recording parts hold a reference to this. It outlives them because the destructor's body
  // releases the controller before any member is destroyed.
  HudLog log;

 private:
  ConfigOther saved_config_;
  std::unique_ptr<SinkNet> wire_;
  // Not owned: it points into wire_.
  MessageSink* sink_ = nullptr;
  std::unique_ptr<GameVoManager> vo_;
  std::unique_ptr<ViewManager> views_;
  std::unique_ptr<RemindManager> reminds_;
  std::unique_ptr<RoleData> role_;
  std::unique_ptr<Scene> scene_;
  // Empty unless a test calls UseSceneEntry(), which fills it and empties scene_.
  std::unique_ptr<SceneCtrlEntry> scene_entry_;
  std::unique_ptr<SkillData> skill_;
  std::unique_ptr<NodeCleaner> cleaner_;
  std::unique_ptr<AvatarManager> avatars_;
  std::unique_ptr<TextTablesHost> texts_;
  std::unique_ptr<SettingData> setting_;
  std::unique_ptr<TreasureStoreData> store_;
  std::unique_ptr<CoolChatData> cool_;
  std::unique_ptr<LoginCrossCtrl> cross_;
  std::unique_ptr<MainuiCtrl> ctrl_;
  // Owns what AddWindow() returns. It is cleared first in the destructor, while the view manager
  // is still there.
  std::vector<std::unique_ptr<HudTestWindow>> windows_;
};

// The same with the real parts.
class RealHudHost : public MainuiHost {
 public:
  // Passing false leaves the part factories as they are, so the log gets no part calls and
  // skill(), icon() and the like return null.
  RealHudHost() : MainuiHost(false) {}
};

#pragma once
// The guide controller on the fight fixture (scene, main role, tasks, automatic battle, the
// message sink), with the settings controller, small guide rows of the test's own, and fake
// windows that answer the guide's node lookups with widgets on the stage.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fight_host.h"
#include "game/common/ui_layout_modules.h"
#include "game/guide/guide_data.h"
#include "runtime/ui/node_cleaner.h"
#include "game/guide/guide_view.h"
#include "game/setting/setting_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/guide_msg.h"
#include "protocol/setting_msg.h"
#include "runtime/event_types.h"
#include "runtime/ui/system_hint.h"

// A window that opens and closes on request and hands out named buttons that count clicks.
class FakeWindow : public BaseView {
 public:
  explicit FakeWindow(std::string name) : name_(std::move(name)) {
    if (ViewManager::Instance) ViewManager::Instance->RegisterView(this, name_);
  }
  void Open(std::optional<int> tab) override {
    opened_tab = tab;
    ++opens;
    if (open_) return;
    open_ = true;
    GlobalEventSystem::Fire(MainUIEventType::VIEW_OFF, name_, true);
  }
  void Close() override {
    if (!open_) return;
    open_ = false;
    GlobalEventSystem::Fire(MainUIEventType::VIEW_OFF, name_, false);
  }
  bool IsOpen() const override { return open_; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string& node_name) override {
    if (!open_) return {nullptr, false};
    auto it = buttons.find(node_name);
    if (it == buttons.end() || !it->second) return {nullptr, false};
    return {it->second.get(), true};
  }
  std::pair<Node*, bool> OnGetUiListNode(const std::string& node_name, const ViewValue& param) override {
    if (!open_) return {nullptr, false};
    return OnGetUiNode(node_name + "#" + std::to_string(param.AsInt()));
  }
  std::string GetViewName() const override { return name_; }
  void SetRootNodeVisible(bool) override {}
  bool IsKeepOnCloseAll() const override { return keep_on_close_all; }

  // A button named `name` on the stage at (x, y), 80 x 40.
  Widget* AddButton(const std::string& name, float x, float y) {
    auto b = Layout::create();
    b->setContentSize(Size(80, 40));
    b->setPosition(x, y);
    b->setTouchEnabled(true);
    b->addClickEventListener([this, name](Widget*) { ++clicks[name]; });
    auto* w = dynamic_cast<Widget*>(HandleRenderUnit->AddUi(std::move(b), 10));
    buttons[name] = w;
    return w;
  }

  std::map<std::string, NodeRef> buttons;
  std::map<std::string, int> clicks;
  std::optional<int> opened_tab;
  int opens = 0;
  bool keep_on_close_all = false;

 private:
  std::string name_;
  bool open_ = false;
};

inline FunctionGuideStepCfg GStep(std::string view, std::string node) {
  FunctionGuideStepCfg s;
  s.view_name = std::move(view);
  s.node_name = std::move(node);
  return s;
}

inline FunctionGuideCfg GRow(int id, int trigger_type, int trigger_param, std::vector<FunctionGuideStepCfg> steps) {
  FunctionGuideCfg r;
  r.id = id;
  r.trigger_type = trigger_type;
  r.trigger_param = trigger_param;
  r.step_list = std::move(steps);
  return r;
}

class GuideHost : public FightHost {
 public:
  GuideHost() {
    RegisterUiLayoutModules(registry);
    cleaner = std::make_unique<NodeCleaner>();
    settings = std::make_unique<SettingCtrl>();
    hints = std::make_unique<SystemHint>();
    hud = std::make_unique<FakeWindow>("MainUi");
    hud->keep_on_close_all = true;
    hud->Open(std::nullopt);
    hud->AddButton("AutoFightBtn", 900, 100);
    hud->AddButton("RoleIcon", 20, 560);
  }
  ~GuideHost() override {
    guide->GetView()->Close();
    hud.reset();
    settings.reset();
    hints.reset();
  }
  void Rows(std::vector<FunctionGuideCfg> rows) {
    guide->ResetGuideData(std::make_shared<const FunctionGuideConfig>(std::move(rows)));
  }
  // The role of that level enters; the welcome is taken as shown unless asked for.
  void Enter(int level = 5, bool welcome_done = true) {
    role_data->SetAttr(OBJ_ATTR::CREATURE_LEVEL, level);
    guide->is_welcome_guided = welcome_done;
    EnterAs(1, 3, 3);
    Step(kFrameSeconds);
  }
  // The settings arrive with the once-only bits.
  void SettingsArrive(int64_t guide_bits = 0) {
    SCHotKeyInfo info;
    HotKeyVo vo;
    vo.key = HOT_KEY::GuideOpenView;
    vo.value = guide_bits;
    info.slots.push_back(vo);
    Inject(info);
  }
  // The saves of the running guide (flag 0), in order.
  std::vector<int> GuideSaves() {
    std::vector<int> out;
    for (const CSGetGuideInfo& m : sink().Sent<CSGetGuideInfo>())
      if (m.op_type == 1 && m.flag == 0) out.push_back(m.value);
    return out;
  }
  int64_t GuideBits() { return settings->GetData().GetDataByIndex(HOT_KEY::GuideOpenView); }
  // Frames until the step shows (the show waits 0.1 s).
  void Show() { Advance(0.2); }

  std::unique_ptr<NodeCleaner> cleaner;
  std::unique_ptr<SettingCtrl> settings;
  std::unique_ptr<SystemHint> hints;
  std::unique_ptr<FakeWindow> hud;
};

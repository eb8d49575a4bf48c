#pragma once
// The feature preview on a headless stage: the stage (for the icon flights), the item-window
// host's message sink, layouts, texts and window manager, the guide and preview controllers, a
// small feature list and a HUD stand-in that answers the preview's questions and "chat_control".
#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "core/render_unit.h"
#include "game/common/common_struct.h"
#include "game/common/view_def.h"
#include "game/func_open_preview/func_open_preview_ctrl.h"
#include "game/guide/guide_ctrl.h"
#include "platform/scene/widgets.h"
#include "protocol/func_open_preview_msg.h"
#include "protocol/guide_msg.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/ui_services.h"

// The HUD as the preview sees it: open, answering the layout switch and named nodes.
class PreviewHud : public BaseView {
 public:
  PreviewHud() { ViewManager::Instance->RegisterView(this, ViewName::MainUi); }
  ~PreviewHud() override { ViewManager::Instance->UnRegisterView(ViewName::MainUi, this); }
  void Open(std::optional<int>) override {}
  void Close() override {}
  bool IsOpen() const override { return true; }
  void Flush(int, const std::string&, const ViewValue&) override {}
  void SetViewParam(const ViewValue&) override {}
  std::pair<Node*, bool> OnGetUiNode(const std::string& name) override {
    auto it = nodes.find(name);
    return it == nodes.end() ? std::pair<Node*, bool>{nullptr, false} : std::pair<Node*, bool>{it->second.get(), true};
  }
  std::string GetViewName() const override { return ViewName::MainUi; }
  void SetRootNodeVisible(bool) override {}
  std::map<std::string, NodeRef> nodes;
};

inline FuncOpenAwardEntry Feature(int need_level, const char* name, const char* icon, int item_id) {
  FuncOpenAwardEntry e;
  e.needLevel = need_level;
  e.name = name;
  e.icon = icon;
  AwardEntry a;
  a.type = 0;
  a.id = item_id;
  a.count = 1;
  e.awards = {a};
  return e;
}

class PreviewHost : public ItemWindowHost {
 public:
  // Five features at levels 10 to 50, each with one item.
  static std::shared_ptr<FuncOpenAwardCfg> Features() {
    auto cfg = std::make_shared<FuncOpenAwardCfg>();
    cfg->openLv = {0, 1};
    cfg->funcList = {Feature(10, "坐骑", "zuoqi", 501), Feature(20, "翅膀", "chibang", 502), Feature(30, "灵宠", "lingchong", 503),
                     Feature(40, "神兵", "shenbing", 900), Feature(50, "法宝", "fabao", 2901)};
    return cfg;
  }

  PreviewHost() {
    stage_ = std::make_unique<RenderUnit>();
    stage_->InitAsMainStage();
    FuncOpenPreviewData::SetConfig(Features());
    role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
    tips_ = std::make_unique<ItemTipService>();
    guide_ = std::make_unique<GuideCtrl>();
    ctrl_ = std::make_unique<FuncOpenPreviewCtrl>();
    hud_ = std::make_unique<PreviewHud>();
    FuncOpenPreviewCtrl::hud.set_free_panel_hide = [this](bool v) { panel_hides.push_back(v); };
    FuncOpenPreviewCtrl::hud.is_normal_view = [this] { return normal_view; };
    FuncOpenPreviewCtrl::hud.get_icon_node = [this](const std::string& icon) -> Node* {
      auto it = icons.find(icon);
      return it == icons.end() ? nullptr : it->second.get();
    };
    GuajiCache::guaji_type = GuajiType::Auto;
  }
  ~PreviewHost() override {
    FuncOpenPreviewCtrl::hud = {};
    hud_.reset();
    ctrl_.reset();
    guide_.reset();
    tips_.reset();
    FuncOpenPreviewData::SetConfig(nullptr);
    GuajiCache::guaji_type = GuajiType::None;
    stage_.reset();
  }

  FuncOpenPreviewCtrl& ctrl() { return *ctrl_; }
  FuncOpenPreviewData& data() { return *ctrl_->data; }
  GuideCtrl& guide() { return *guide_; }
  PreviewHud& hud() { return *hud_; }
  RenderUnit& stage() { return *stage_; }
  ItemTipService& item_tips() { return *tips_; }

  void State(int state, std::vector<int32_t> flags) {
    SCFuncOpenAward msg;
    msg.nState = state;
    msg.tFlag = std::move(flags);
    sink().Inject(msg);
    RunFrames(2);
  }
  // The last preview id saved on the server (the guide save with flag 1); 0 for none.
  int SavedPreview() {
    int id = 0;
    for (const CSGetGuideInfo& m : sink().Sent<CSGetGuideInfo>())
      if (m.op_type == 1 && m.flag == 1) id = m.value;
    return id;
  }
  void Level(int level) { role().SetAttr(OBJ_ATTR::CREATURE_LEVEL, level); }
  // A HUD icon at a place, answering the feature's picture name.
  Node* AddIcon(const std::string& icon, Vec2 at) {
    Node* n = stage_->AddUi(Node::create(), 10);
    n->setPosition(at);
    icons[icon] = NodeRef(n);
    return n;
  }
  // The flying pictures on the system-effect layer.
  std::vector<Node*> Flights() const {
    std::vector<Node*> out;
    for (const auto& c : stage_->GetUiRoot()->getChildren())
      if (c && c->getLocalZOrder() == COMMON_CONSTS::ZORDER_SYSTEM_EFFECT) out.push_back(c.get());
    return out;
  }

  std::vector<bool> panel_hides;
  bool normal_view = false;
  std::map<std::string, NodeRef> icons;

 private:
  std::unique_ptr<RenderUnit> stage_;
  std::unique_ptr<ItemTipService> tips_;
  std::unique_ptr<GuideCtrl> guide_;
  std::unique_ptr<FuncOpenPreviewCtrl> ctrl_;
  std::unique_ptr<PreviewHud> hud_;
};

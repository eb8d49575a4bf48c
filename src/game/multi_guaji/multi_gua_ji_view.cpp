// The idle map window: the maps, the monster points of the shown map, the player's liveness and
// the enter confirmation. It acts on the server's point information only while the player idles.
#include "game/multi_guaji/multi_gua_ji_view.h"

#include <algorithm>
#include <string>

#include "config/text/text_tables.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_view.h"
#include "game/multi_guaji/multi_gua_ji_ctrl.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr float kMapNameSize = 22;
constexpr float kLinkSize = 16;
// The map list stands at 20 and its click layer at 19; the monster list is added at kListZ - 1.
constexpr int kListZ = 20;
constexpr int kLayerZ = 19;

std::string GuaJiText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"MultiGuaJi", key}) : std::string(); }

// A missing RoleData reads as 0, which CheckLiveness takes as no liveness and getCurMapIndex as
// level 0.
int64_t RoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

MultiGuaJiCtrl* Ctrl() { return MultiGuaJiCtrl::Instance; }
Color3B Rgb(const C3b& c) { return Color3B{c.r, c.g, c.b}; }
MultiGuaJiData* Model() { return MultiGuaJiData::Instance; }

// "res/xui/multiGuaJi/<prefix>" without the extension: the digit images' root.
std::string GuaJiDigits(const char* prefix) {
  std::string root = ResPath::GetMultiGuaJi(prefix);
  const std::string ext = ".png";
  // Cuts the extension only where it is present; the size test keeps the subtraction from wrapping
  // on a short root.
  if (root.size() >= ext.size() && root.compare(root.size() - ext.size(), ext.size(), ext) == 0) root.resize(root.size() - ext.size());
  return root;
}

// Makes a number bar centred in the rectangle: x 100 and width 100 put it at 150. The node goes to
// the parent, the bar to the caller, who must keep it to change the number later. Without a parent
// the node is destroyed at the end of the inner block.
std::unique_ptr<NumberBar> GuaJiNumber(Node* parent, const Rect& at, const char* prefix, float space) {
  auto bar = std::make_unique<NumberBar>();
  bar->SetRootPath(GuaJiDigits(prefix));
  bar->SetSpace(space);
  bar->SetGravity(1);
  if (std::unique_ptr<Node> v = bar->TakeView()) {
    v->setPosition(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2);
    if (parent) parent->addChild(std::move(v), kListZ);
  }
  return bar;
}

}  // namespace

MultiGuaJiView::MultiGuaJiView() : XuiBaseView(ViewName::MultiGuaJiView) {
  SetModal(true);
  is_any_click_close = true;
  texture_path_list = {"res/xui/multiGuaJi.png", "res/xui/ui_number.png", "res/xui/four_inages.png", "res/xui/common.png"};
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {kLayout, 1, {0}}, {"common_new_ui_cfg", 2, {0}}};
  titlePath = ResPath::GetMultiGuaJi("multyguajipp2");
  // Kept as a shared object because the same pointer is needed twice: Build registers it with
  // RoleData and ReleaseCallBack takes it off again. The third argument of the callback is not
  // used.
  attr_fn_ = std::make_shared<RoleData::AttrChangeFn>(
      [this](OBJ_ATTR key, int64_t value, int64_t) { OnRoleAttrChange(key, value); });
}

MultiGuaJiView::~MultiGuaJiView() { DeleteMe(); }

// Closes this window before it opens the dialog, so the two do not stand on screen together.
// Callers must stop when it returns false, as LoadCallBack does.
bool MultiGuaJiView::CheckLiveness() {
  if (RoleAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY) > 0) return true;
  Close();
  // The check runs at the opening and again at the load: the dialog opens once.
  if (MultiGuaJiCtrl* c = Ctrl(); c && c->view_liveness && !c->view_liveness->IsOpen()) c->view_liveness->Open();
  return false;
}

void MultiGuaJiView::OpenCallBack() { CheckLiveness(); }

void MultiGuaJiView::LoadCallBack(int, int) {
  // A load that arrives without liveness ends here, so neither the lists nor the role listener are
  // made for a window that was just closed.
  if (!CheckLiveness()) return;
  cur_map_index = 1;
  if (!built_) Build();
}

void MultiGuaJiView::Build() {
  // Set before the panel is looked up, so a layout without the panel is not tried again until
  // ReleaseCallBack clears the flag.
  built_ = true;
  Node* panel = GetWidget("layout_hook_map");
  if (!panel) return;
  // The map panel: its level text and number, and the link that toggles the map list.
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_map_name"))) XUI::RichTextSetCenter(rich);
  map_lv_ = GuaJiNumber(GetWidget("layout_cur_map"), PlaceholderRect("ph_map_lv", Rect(100, 10, 100, 40)), "blueMgj_", -10);
  if (Node* cur_map = GetWidget("layout_cur_map")) {
    const Rect at = PlaceholderRect("ph_choose", Rect(230, 8, 60, 24));
    auto link = RichTextUtil::CreateLinkText(GuaJiText("choose"), kLinkSize, Rgb(COLOR3B.GREEN), [this] { ToggleMapList(); });
    link->setPosition(at.origin.x, at.origin.y);
    cur_map->addChild(std::move(link), kListZ);
  }
  // The map list, over the rest of the window while it shows; a transparent layer over the
  // screen below it hides it again on a click elsewhere.
  if (Node* layout = GetWidget("layout_map_listview")) {
    const Rect at = PlaceholderRect("ph_listview_map", Rect(10, 10, 280, 280));
    // The record of one row is optional; the list gets a null pointer when the layout has none.
    std::optional<LayoutRecord> item = ListItemRecord("ph_map_cell");
    map_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                 [] { return std::make_unique<MapCellRender>(); }, item ? &*item : nullptr);
    map_list_->SetJumpDirection(ListView::Top);
    map_list_->AddTo(layout, kListZ);
    // Hidden from the start, in step with isMapListViewShow, which is false until ToggleMapList
    // changes it.
    layout->setVisible(false);
    layout->setLocalZOrder(kListZ);
    auto layer = Layout::create();
    const Size screen = Director::Instance ? Size(static_cast<float>(Director::Instance->GetScreenWidth()),
                                                  static_cast<float>(Director::Instance->GetScreenHeight()))
                                           : Size(2000, 2000);
    // Twice the screen in size and moved back by one screen, the layer covers the whole screen
    // wherever on it the panel's origin lies. On a screen 1000 wide with the panel at 300, it
    // reaches from -700 to 1300.
    layer->setContentSize(Size(screen.width * 2, screen.height * 2));
    layer->setPosition(-screen.width, -screen.height);
    layer->setTouchEnabled(true);
    layer->setVisible(false);
    layer->addClickEventListener([this](Widget*) { ToggleMapList(false); });
    // The panel owns the layer. The NodeRef only finds it again for ToggleMapList, which tests it
    // for null before use.
    map_list_layer_ = NodeRef(panel->addChild(std::move(layer), kLayerZ));
  }
  // The monster points, side by side.
  if (Node* all = GetWidget("layout_monster_all")) {
    const Rect at = PlaceholderRect("ph_listview_monster", Rect(0, 0, 928, 320));
    std::optional<LayoutRecord> item = ListItemRecord("ph_cell");
    monster_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Horizontal,
                                     [] { return std::make_unique<MonsterCellRender>(); }, item ? &*item : nullptr);
    monster_list_->SetItemsInterval(kMonsterGap);
    monster_list_->SetSelectCallBack([](BaseRender* render, int) {
      const auto* cell = dynamic_cast<MonsterCellRender*>(render);
      // Takes back the selection of a point whose needLevel is above the role's level. This is a
      // different test from the render's own, which compares the monster's level from the monster
      // table.
      if (cell && cell->point().cfg.needLevel > RoleAttr(OBJ_ATTR::CREATURE_LEVEL)) render->SetSelect(false);
    });
    monster_list_->AddTo(all, kListZ - 1);
  }
  // The liveness and the link to the liveness window.
  liveness_num_ = GuaJiNumber(panel, PlaceholderRect("ph_cur_liveness", Rect(480, 14, 80, 36)), "multyGuaJI_", -1);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_max_liveness")))
    RichTextUtil::ParseRichText(rich, GuaJiText("maxliveness"), 18, Rgb(COLOR3B.COLOR_FFE9B9));
  {
    const Rect at = PlaceholderRect("ph_goto_liveness", Rect(780, 18, 80, 24));
    // The link closes this window first and then opens the liveness window.
    auto link = RichTextUtil::CreateLinkText(GuaJiText("goTo"), kLinkSize, Rgb(COLOR3B.GREEN), [this] {
      Close();
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Liveness);
    });
    link->setPosition(at.origin.x, at.origin.y);
    panel->addChild(std::move(link), kListZ);
  }
  // The order matters: changeShowMap stores the map in cur_map_index, and the next line reads it
  // to fill the monster list. If the map has no entry, the index stays as it was and the list
  // follows that one.
  changeShowMap(getCurMapIndex());
  showCurMonsterView(cur_map_index);
  FlushMapList();
  if (RoleData::Instance) {
    // The RoleData that got the listener is remembered, so that ReleaseCallBack can tell whether
    // it is still the current one.
    attr_owner_ = RoleData::Instance;
    attr_owner_->NotifyAttrChange(attr_fn_);
  }
  FlushLiveness();
  // The ScopedEvent holds the binding, which captures this window, until ReleaseCallBack replaces
  // it. Any finished scene change closes the window.
  scene_change_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int, int) { Close(); }));
  XUI::AddClickEventListener(GetWidget("btn_tips"), [] {
    if (DescTipService::Instance) DescTipService::Instance->SetContent(GuaJiText("TipsDesc"), GuaJiText("TipsTitle"));
  }, true);
}

// OnFlush has no branch for "all": what the window shows at this point was drawn by Build.
void MultiGuaJiView::ShowIndexCallBack(int index) { Flush(index, "all"); }

void MultiGuaJiView::OnFlush(const XuiFlushParam& param_t, int) {
  const MultiGuaJiCtrl* c = Ctrl();
  // Flushes can arrive while nothing is built, as when the liveness check has turned the load
  // away.
  if (!built_ || !c) return;
  // A level-up redraws the lock marks whether or not the player idles: the list is on screen
  // with the marks of the old level otherwise.
  if (param_t.count("onLevelChange")) FlushMapList();
  if (c->isGuaJi <= 0) return;
  if (param_t.count("onTypeFour")) {
    // The controller's sceneId serves as the map number here, for the panel and the points alike.
    changeShowMap(c->sceneId);
    showCurMonsterView(c->sceneId);
  }
}

// Brings the window back to its state before Build, so that the next load builds everything anew.
void MultiGuaJiView::ReleaseCallBack() {
  // The stored pointer is compared before it is used: if RoleData has been destroyed or replaced
  // since Build, it is not dereferenced, and there is nothing left to take off.
  if (attr_owner_ && attr_owner_ == RoleData::Instance) attr_owner_->UnNotifyAttrChange(attr_fn_);
  attr_owner_ = nullptr;
  scene_change_ = ScopedEvent();
  // The alert is shut down through DeleteMe before its memory is freed. Its confirm handler
  // captures this window, so it must not stay behind.
  if (alert_) alert_->DeleteMe();
  alert_.reset();
  map_list_.reset();
  monster_list_.reset();
  map_lv_.reset();
  liveness_num_.reset();
  map_list_layer_ = NodeRef();
  // Without this the next load would skip Build and leave the window with no lists.
  built_ = false;
  cur_map_index = 1;
  cur_monster = 0;
  isMapListViewShow = false;
}

// ---- maps ----

int MultiGuaJiView::getCurMapIndex() {
  MultiGuaJiData* d = Model();
  if (!d) return 1;
  const int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  int index = 1;
  for (const MultiGuaJiScene& s : d->getSceneData()) {
    // Stopping at the first map out of reach relies on levels that rise along the list. With maps
    // asking 10, 20 and 30, a role of level 25 gets map 2, and one of level 5 keeps the starting
    // value 1.
    if (s.needLevel > level) break;
    index = s.id;
  }
  return index;
}

void MultiGuaJiView::changeShowMap(int map) {
  MultiGuaJiData* d = Model();
  if (!d) return;
  auto [points, entry] = d->getCurMonsterCfg(map);
  // An unknown map changes nothing: the index, the text and the number keep the previous map.
  if (!entry) return;
  cur_map_index = map;
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_map_name"))) {
    RichTextUtil::ParseRichText(rich, Language::Instance ? Language::Instance->Format("MultiGuaJi", "curShowMapInfo", entry->needLevel) : "",
                                kMapNameSize, Rgb(COLOR3B.COLOR_FFE9B9));
    XUI::RichTextSetCenter(rich);
  }
  if (map_lv_) map_lv_->SetNumber(entry->needLevel);
}

void MultiGuaJiView::showCurMonsterView(int map) {
  MultiGuaJiData* d = Model();
  if (!d || !monster_list_) return;
  std::vector<ViewValue> rows;
  // The loop variable binds to a member of the returned pair, which keeps the whole temporary
  // alive for the loop. The points are this call's own copy, so they can be moved into the rows.
  for (MultiGuaJiPoint& p : d->getCurMonsterCfg(map).first) rows.push_back(ViewValue::Object(std::move(p)));
  monster_list_->SetDataList(std::move(rows));
}

void MultiGuaJiView::FlushMapList() {
  MultiGuaJiData* d = Model();
  if (!d || !map_list_) return;
  std::vector<ViewValue> rows;
  // The maps are copied, not moved, because getSceneData returns a reference to the list that the
  // model keeps.
  for (const MultiGuaJiScene& s : d->getSceneData()) rows.push_back(ViewValue::Object(s));
  map_list_->SetDataList(std::move(rows));
}

void MultiGuaJiView::ToggleMapList(std::optional<bool> show) {
  // With no argument the state flips; with one it is set, so hiding a hidden list is harmless.
  isMapListViewShow = show.value_or(!isMapListViewShow);
  if (Node* layout = GetWidget("layout_map_listview")) layout->setVisible(isMapListViewShow);
  if (Node* layer = map_list_layer_.get()) layer->setVisible(isMapListViewShow);
  // Each time the list appears it goes to the row of the shown map.
  if (isMapListViewShow && map_list_) map_list_->ChangeToIndex(cur_map_index);
}

// ---- entering ----

void MultiGuaJiView::showBossTips(const MultiGuaJiPoint& row) {
  // Stored before the test, so a point without a monster also replaces the earlier choice; its id
  // of 0 then leads to the hint and no alert.
  cur_monster = row.cfg.monsterId;
  if (cur_map_index <= 0 || cur_monster <= 0) {
    if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(GuaJiText("selectBoss"));
    return;
  }
  // One alert serves all points until the window is released; its text and confirm handler are
  // replaced at every call.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetShowCheckBox(false);
  alert_->SetLableString(Language::Instance ? Language::Instance->Format("MultiGuaJi", "isEnterMap", row.cfg.needLevel) : "");
  // Both numbers are copied into the handler, since it runs when the player confirms and the row
  // passed by reference may be gone by then.
  const int index = row.cfg.index;
  const int monster_index = row.cfg.monsterIndex;
  alert_->SetOkFunc([this, index, monster_index] {
    Flush();
    if (MultiGuaJiCtrl::Instance) MultiGuaJiCtrl::Instance->enterMap(index, monster_index);
  });
  alert_->Open();
  alert_->Flush();
}

// ---- liveness ----

void MultiGuaJiView::FlushLiveness() {
  // The same number goes to two places: this window's bar and the label in the main interface.
  // Each is skipped when it does not exist, at whatever step the lookup ends.
  const int64_t liveness = RoleAttr(OBJ_ATTR::ACTOR_TOTAL_ACTIVITY);
  if (liveness_num_) liveness_num_->SetNumber(liveness);
  MainuiView* hud = MainuiCtrl::Instance ? MainuiCtrl::Instance->GetView() : nullptr;
  MainuiSmallParts* small = hud ? hud->GetSmallparts() : nullptr;
  if (auto* l = dynamic_cast<Label*>(small ? small->GetTopRightNode("MultiGuaJi_cur_liveness_num") : nullptr))
    l->setString(std::to_string(liveness));
}

void MultiGuaJiView::OnRoleAttrChange(OBJ_ATTR key, int64_t) {
  // Other attributes are ignored here; a new role level reaches the window through the
  // "onLevelChange" flush.
  if (key == OBJ_ATTR::ACTOR_TOTAL_ACTIVITY && built_) FlushLiveness();
}

// ---- guides ----

Node* MultiGuaJiView::MonsterImage(int point) const {
  // Gives null when the list, the item or its "img_1" node is missing, so callers need only the
  // one test.
  BaseRender* r = monster_list_ ? monster_list_->GetItemAt(point) : nullptr;
  if (!r) return nullptr;
  auto it = r->node_t_list.find("img_1");
  return it == r->node_t_list.end() ? nullptr : it->second.get();
}

std::pair<Node*, bool> MultiGuaJiView::OnGetUiNode(const std::string& node_name) {
  std::pair<Node*, bool> base = XuiBaseView::OnGetUiNode(node_name);
  // Names that the base class knows win over the guide names below.
  if (base.first) return base;
  if (node_name == NodeName::MultiGuaJiEnter) {
    // The button can be found only after showBossTips has made the alert.
    Node* ok = alert_ ? alert_->GetWidget("btn_alert_ok") : nullptr;
    return {ok, ok != nullptr};
  }
  struct Step {
    const char* name;
    int map, point;
  };
  // Ties each guide name to a map and a place in it. MultiGuaJiTab42 means the third point of map
  // 2, which is row 2 + 3 - 1 = 4 of the configuration.
  for (const Step& s : {Step{NodeName::MultiGuaJiTab25, 1, 1}, Step{NodeName::MultiGuaJiTab29, 2, 1}, Step{NodeName::MultiGuaJiTab42, 2, 3}}) {
    if (node_name != s.name) continue;
    if (!monster_list_) return {nullptr, false};
    // Asking for one of these nodes also switches the window to its map, so the lookup has a
    // visible effect.
    changeShowMap(s.map);
    showCurMonsterView(s.map);
    // The refresh must come before the lookup, because MonsterImage finds a point only once the
    // list shows it.
    monster_list_->Refresh();
    Node* img = MonsterImage(s.point);
    return {img, img != nullptr};
  }
  return base;
}

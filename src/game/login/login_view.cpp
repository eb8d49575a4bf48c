/*
 * Builds the login window's widgets, then moves it between account sign-in, server choice and
 * loading screen. LoadCallBack must have run before the rest has widgets to work on, and
 * ReleaseCallBack drops them so that a reopened window starts anew. After sign-in OnLoginPlatSucc
 * loads the server list. From then on a click changes the server model first, the buttons are
 * redrawn from it, and SyncCurServer copies the chosen server into logic_, which the enter button
 * acts on. OpenLoading then shows the bar, fed by PerloadCtrl. Notices follow the same pattern:
 * change the model, then redraw with ShowNotice.
 */
#include "game/login/login_view.h"

#include <filesystem>

#include "base/log.h"
#include "base/settings.h"
#include "config/text/text_tables.h"
#include "game/audio/audio_manager.h"
#include "core/render_unit.h"
#include "game/common/alert.h"
#include "game/common/res_path.h"
#include "game/login/agent_adapter.h"
#include "game/login/global_config.h"
#include "game/login/login_controller.h"
#include "game/login/login_store.h"
#include "game/login/login_view_renders.h"
#include "game/login/main_prober.h"
#include "game/login/sdk_manager.h"
#include "game/login/server_list_item.h"
#include "game/perload/perload_ctrl.h"
#include "platform/device/device_store.h"
#include "platform/device/platform_adapter.h"
#include "runtime/event_types.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"

namespace {
constexpr Color3B kVersionColor{0x1C, 0xF2, 0x1C};
constexpr Color3B kEditionColor{0xFF, 0xE9, 0xB9};
constexpr Color3B kLabelColor{0xFF, 0xF7, 0xD8};
constexpr Color3B kNoticeColor{0xFF, 0xE1, 0x99};
constexpr Color3B kNoticeListColor{0xD9, 0xD9, 0xD9};
// Distance from the top of one grid row to the next, gap included. InitAllListView subtracts the
// cell height from it to get the gap.
constexpr float kGridRowHeight = 65;

// Only the width is tested: with no render unit, or a width of zero or less, the fixed 1136 by 640
// is used, so positions derived from the size stay usable.
Size ScreenSize() {
  if (HandleRenderUnit && HandleRenderUnit->GetWidth() > 0) return Size(HandleRenderUnit->GetWidth(), HandleRenderUnit->GetHeight());
  return Size(1136, 640);
}

// Without a controller a server counts as HotServer, so callers have a status to draw in each
// case.
int StatusOf(const ServerRecord& r) {
  return LoginController::Instance ? LoginController::Instance->GetServerStatus(r) : ServerStatus::HotServer;
}

std::string LoginText(const char* key) { return Language::Instance ? Language::Instance->Text("Login", key) : std::string(); }

// The platform background when the package ships one.
std::string GetRealLoginBgPath() {
  const std::string platform_bg = "res/platform_res/platform_login_bg.jpg";
  std::error_code ec;
  // The existence test runs under the assets directory, but the relative path is what gets
  // returned. With the error_code overload a failed lookup does not throw; it reads as false and
  // gives the default picture.
  if (std::filesystem::exists(std::filesystem::path(Settings::AssetsDir()) / platform_bg, ec)) return platform_bg;
  return "res/xui/login/login_bg.jpg";
}

ShareValue StoredShare(const login_store::AccountNumberShare& key) {
  return DeviceStore::Instance ? DeviceStore::Instance->GetShare(key.Key()) : ShareValue{};
}

// Without an SdkManager the arguments keep their defaults.
ServerListSdkArgs SdkArgs() {
  ServerListSdkArgs sdk;
  if (SdkManager::Instance) sdk.use_accordion = SdkManager::Instance->GetIsUseAccordionServerList();
  return sdk;
}
}  // namespace

// The hooks handed to logic_ and loading_ capture this, so both models reach back into the window
// and must not outlive it. Being members, they don't.
LoginView::LoginView()
    : logic_(LoginViewLogic::Ui{
          [this] { OnClickIKnow(); },
          [this](bool show) { SetChangeServerLayoutShow(show); },
          [this](bool is_show, bool is_only) { FlushLoginVisible(is_show, is_only); },
      }),
      loading_(LoadingProgress::Hooks{
          [this](double percent) {
            // The completion step is put off through a timer instead of being called inside the
            // percent hook. Any value below 100 replaces the held timer with an empty one.
            if (auto* bar = node_t_list["loading_bar"].as<LoadingBar>()) bar->setPercent(static_cast<float>(percent));
            // The bar shows the value at once; it has reached its end on the next frame.
            if (percent >= 100) bar_done_ = GlobalTimerQuest::AddDelayTimer([this] { loading_.LoadingBarComplete(); }, 0);
            else bar_done_ = ScopedQuest();
          },
          [this](const std::string& text) { SetLabel("lbl_loading_text", text); },
          nullptr,
          [this] { Close(); },
          [] {
            // The agent hook is optional, hence the test before the call.
            if (AgentAdapter::Get().OnFirstEnterGameScene) AgentAdapter::Get().OnFirstEnterGameScene();
          },
      }) {
  close_mode = CloseMode::CloseDestroy;
  zorder = ZORDER_LOGIN;
  is_async_load = false;
  isUseDefaultClose = false;
  texture_path_list = {"res/xui/f_role_create.png", "res/xui/f_login.png", "res/xui/login.png"};
  // InitAllListView takes the layout table from the first entry, so that entry has to name the
  // layout that holds record kCellLayoutIndex.
  config_tab = {{kLayoutName, 1, {0}}, {kLayoutName, 2, {0}}, {kLayoutName, 5, {0}}, {kLayoutName, 6, {0}}};
  // The binding lasts as long as the object, not just while the window is open, so the handler
  // checks IsOpen before it touches the loading model.
  scene_enter_ = ScopedEvent(GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this] {
    if (IsOpen()) loading_.OnEnterSceneSucc();
  }));
}

// PerloadCtrl holds a callback that captures this, so it is cleared first. DeleteMe runs while the
// LoginView part still exists; any virtual callback it makes from here still resolves to this
// class.
LoginView::~LoginView() {
  UnbindPerload();
  DeleteMe();
}

// A missing node, or one that is not a Label, is skipped silently, so a misspelt name shows up
// only as unchanged text.
void LoginView::SetLabel(const std::string& name, const std::string& text) {
  if (auto* l = dynamic_cast<Label*>(GetWidget(name))) l->setString(text);
}

// Works for an ImageView or a Button; a node of another type keeps its look.
void LoginView::SetImage(const std::string& name, const std::string& path) {
  Node* n = GetWidget(name);
  if (!n) return;
  // A new texture would resize the widget to the image; the layout's size stays.
  const Size size = n->getContentSize();
  if (auto* img = dynamic_cast<ImageView*>(n)) img->loadTexture(path);
  else if (auto* btn = dynamic_cast<Button*>(n)) btn->loadTextures(path);
  n->setContentSize(size);
}

void LoginView::SetVisibleOf(const std::string& name, bool visible) {
  if (Node* n = GetWidget(name)) n->setVisible(visible);
}

// ---- first load ----

void LoginView::LoadCallBack(int, int) {
  // The order matters: widgets are created first, then clicks are bound, and visibility is set
  // last, which leaves the account sign-in in front with the server panel, loading screen and both
  // notices hidden.
  const Size screen = ScreenSize();
  if (Node* root = GetRootNode()) root->setContentSize(screen);
  InitLoginView();
  InitLoadingView();
  InitRecommendView();
  InitAllListView();
  SetChangeServerLayoutShow(false);
  BindClicks();
  SetLoginVisible(false, true);
  SetVisibleOf("layout_notice_view", false);
  SetVisibleOf("layout_notice_view_new", false);
  ShowMultiLoginTips();
  // The login screen's music id is 0 (no music of its own): what plays goes on.
  if (AudioManager::Instance) AudioManager::Instance->PlayMusic(ResPath::GetAudioBgResPath(AudioBg.LoginView));
}

void LoginView::InitLoginView() {
  Node* root = GetRootNode();
  if (!root) return;
  const Size screen = ScreenSize();
  auto bg = XUI::CreateImageView(screen.width / 2, screen.height / 2, GetRealLoginBgPath());
  bg->setAnchorPoint(Vec2(0.5f, 0.5f));
  bg->setContentSize(screen);
  root->addChild(std::move(bg), -1);

  float title_x = screen.width / 2;
  // Only the horizontal part of the logo position is used; it moves the two edition texts and
  // leaves the background centred.
  if (AgentAdapter::Get().GetLoginViewLogoPosition) title_x = AgentAdapter::Get().GetLoginViewLogoPosition().first;

  if (const std::string version = VersionLabelText(); !version.empty())
    root->addChild(XUI::CreateText(screen.width - 100, 22, 100, 25, TextHAlign::Left, version, 20, kVersionColor), 5);
  if (SdkManager::Instance) {
    auto [hide, text_1, text_2] = SdkManager::Instance->OnIsNeedHidePlatVerion();
    // Hiding clears the second text alone; the first one is still drawn near the top of the
    // screen.
    if (hide) text_2.clear();
    auto t1 = XUI::CreateText(title_x, screen.height - 60, screen.width, 95, TextHAlign::Center, text_1, 16, kEditionColor);
    t1->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->addChild(std::move(t1), 5);
    auto t2 = XUI::CreateText(title_x, 30, screen.width, 80, TextHAlign::Center, text_2, 16, kEditionColor);
    t2->setAnchorPoint(Vec2(0.5f, 0.5f));
    root->addChild(std::move(t2), 5);
  }
  // The badge opens the age tips.
  auto badge = XUI::CreateImageView(50, 50, "res/xui/login/login_logo.png", true);
  badge->setScale(0.6f);
  // The badge pointer is empty once moved into addChild, so the click listener is attached through
  // the raw pointer that addChild returns. The root owns the node.
  ImageView* badge_node = root->addChild(std::move(badge), 1);
  XUI::AddClickEventListener(badge_node, [this] { OnAgeTipsView(); });
}

void LoginView::InitLoadingView() { loading_.InitLoadingView(); }

void LoginView::InitRecommendView() {
  SetImage("btn_last_login_name", ResPath::GetFLogin("img_008"));
  SetImage("btn_recommend_login_name", ResPath::GetFLogin("img_007"));
}

// If the parent node or the placeholder is missing, no grid is made and all_server_list_ stays
// null, which is why its other users test it.
void LoginView::InitAllListView() {
  Node* parent = GetWidget("layout_all");
  auto ph = ph_list.find("ph_server_all");
  if (!parent || ph == ph_list.end()) return;
  // The cell's record is in the window's own layout table, read with the window's records.
  const LayoutTablePtr& table = config_tab.front().table;
  const LayoutRecord* cell = table ? table->Get(kCellLayoutIndex) : nullptr;
  const Rect at = ph->second;
  all_server_list_ = GridScroll::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, 2,
                                        [] { return std::make_unique<LoginServerItem>(); }, cell);
  // The gap is what remains of the row pitch: a cell 55 high gets 65 - 55 = 10. Without a cell
  // record the gap is 65 - 65 = 0.
  all_server_list_->SetItemsInterval(kGridRowHeight - (cell ? cell->h : kGridRowHeight));
  all_server_list_->AddTo(parent, 100);
  // The record pointer may be null for an empty cell; OnAllServerListSelect checks for that.
  all_server_list_->SetSelectCallBack([this](BaseRender* render, int) {
    if (auto* item = dynamic_cast<LoginServerItem*>(render)) OnAllServerListSelect(item->record());
  });
  if (auto* title = dynamic_cast<ImageView*>(GetWidget("img_atitle"))) title->setTouchEnabled(true);
  if (auto* bg = dynamic_cast<Layout*>(GetWidget("layout_bg"))) {
    bg->setBackGroundColorEnabled(true);
    bg->setBackGroundColor(Color3B{0, 0, 0});
    bg->setBackGroundColorOpacity(100);
  }
}

// Names absent from the layout are skipped. The background passes false for scale, unlike the
// buttons, which take the default of true.
void LoginView::BindClicks() {
  auto bind = [this](const char* name, std::function<void()> fn, bool scale = true) {
    if (Node* n = GetWidget(name)) XUI::AddClickEventListener(n, std::move(fn), scale);
  };
  bind("img_return", [this] { logic_.OnLoginBack(); });
  bind("btn_enter_game", [this] { logic_.OnLoginConfirm(); });
  bind("btn_change_server", [this] { OnChangeServerView(); });
  bind("img_notice", [this] { OnOpenNoticeView(); });
  bind("btn_iknow", [this] { OnClickIKnow(); });
  bind("btn_close_notice", [this] { OnClickIKnow(); });
  bind("layout_bg", [this] { CloseTotalServer(); }, false);
  bind("btn_recommend_login_name", [this] { OnTjServerListSelect(); });
  bind("btn_last_login_name", [this] { OnLastServerListSelect(); });
}

// Does nothing unless the stored flag is set. The dialog object is made once and reused until
// ReleaseCallBack destroys it.
void LoginView::ShowMultiLoginTips() {
  if (!login_store::SET_SHOW_LOGIN_TIPS.IsTrue()) return;
  if (!show_login_tips_alert_) {
    show_login_tips_alert_ = std::make_unique<Alert>();
    // Loading in step means the dialog's nodes are there when Open returns; the search for its
    // close button further down depends on that.
    show_login_tips_alert_->is_async_load = false;
    show_login_tips_alert_->SetModal(true);
    show_login_tips_alert_->SetIsAnyClickClose(false);
  }
  Alert& a = *show_login_tips_alert_;
  a.SetLableString(LoginText("MultiLogin"));
  a.SetOkString("确定");
  a.SetShowCancelBtn(false);
  if (!a.IsOpen()) a.Open();
  // The key is counted before at() is used, since at() throws on a missing key.
  if (Node* close = a.node_t_list.count("btn_close_window") ? a.node_t_list.at("btn_close_window").get() : nullptr)
    close->setVisible(false);
  // Shown once per login elsewhere: a flag left set would bring the dialog back at every build.
  login_store::SET_SHOW_LOGIN_TIPS.Write(false);
}

void LoginView::OpenCallBack() {
  // On a first open the layout may not be loaded yet; LoadCallBack then makes the same call itself
  // once the widgets exist.
  if (IsLoadedIndex(0)) SetLoginVisible(false, true);
  SetVisibleOf("layout_notice_view", false);
  SetVisibleOf("layout_notice_view_new", false);
  if (auto* w = dynamic_cast<::Widget*>(GetWidget("layout_notice_view_new"))) w->setEnabled(true);
}

void LoginView::CloseCallBack() {
  if (LoginController::Instance) LoginController::Instance->AgentLoginViewClose(false);
}

// Several widgets are created only when their pointer is null, so clearing them here is what lets
// the next opening build new ones under the new root. The models are left alone and keep their
// data.
void LoginView::ReleaseCallBack() {
  all_server_list_.reset();
  select_server_list_.reset();
  notice_listview_.reset();
  page_scroll_.reset();
  page_text_.reset();
  list_scroll_.reset();
  list_text_.reset();
  // A pending bar completion must not run against a released window.
  bar_done_ = ScopedQuest();
  UnbindPerload();
  if (show_login_tips_alert_) show_login_tips_alert_->DeleteMe();
  show_login_tips_alert_.reset();
}

// Receives what Flush was given, by key. A login_visible request without is_only is treated as
// is_only true, and onflush_recommond shows the first group.
void LoginView::OnFlush(const XuiFlushParam& param_t, int) {
  for (const auto& [key, value] : param_t) {
    if (key == "open_notice") {
      OnOpenNoticeView();
    } else if (key == "login_visible") {
      SetLoginVisible(value["is_show"].AsBool(), value["is_only"].AsBool(true));
    } else if (key == "onflush_recommond") {
      SelectTabCallback(1);
    }
  }
}

// ---- switching between the account sign-in and the server choice ----

void LoginView::FlushLoginVisible(bool is_show, bool is_only) {
  // Takes the Flush route and comes back through OnFlush: (true, false) ends up as
  // SetLoginVisible(true, false), which shows the server choice and closes the account screen.
  Flush(0, "login_visible", ViewValue::Map({{"is_show", is_show}, {"is_only", is_only}}));
}

void LoginView::FlushRecommond() { Flush(0, "onflush_recommond"); }

// Despite the name, is_show refers to the server choice: true closes the account screen and shows
// the servers, false opens the account screen and hides them. The loading screen is hidden either
// way, so code that wants it visible must show it after this call.
void LoginView::SetLoginVisible(bool is_show, bool is_only) {
  if (LoginController* c = LoginController::Instance) {
    if (is_show) c->AgentLoginViewClose(is_only);
    else c->AgentLoginViewOpen(is_only);
  }
  SetChooseServerVisible(is_show);
  SetVisibleOf("layout_loading", false);
}

void LoginView::SetChooseServerVisible(bool is_visible) { SetVisibleOf("layout_total_server", is_visible); }

// The server picker and the default-server panel are set to opposite states, so one replaces the
// other.
void LoginView::SetChangeServerLayoutShow(bool is_show) {
  SetVisibleOf("layout_change_server", is_show);
  SetVisibleOf("layout_default_server", !is_show);
}

bool LoginView::GetIsInSelectServerView() const {
  Node* n = GetWidget("layout_select_sever_list");
  // Looks at the parents too: a list whose own flag is on still counts as hidden when a panel
  // above it is hidden.
  return n && n->isVisibleInTree();
}

// An open notice is dismissed first so that it does not cover the picker.
void LoginView::OnChangeServerView() {
  OnClickIKnow();
  SetChangeServerLayoutShow(true);
  // List indices start at 1, so this picks the first row, and an empty list is left alone.
  if (select_server_list_ && select_server_list_->GetCount() > 0) select_server_list_->SelectIndex(1);
}

void LoginView::CloseTotalServer() { SetChangeServerLayoutShow(false); }

// ---- the server list ----

void LoginView::OnLoginPlatSucc() {
  LoadServerList();
  // The callback goes through Flush and reaches OnOpenNoticeView by way of OnFlush.
  notice_.InitNoticeData(false, [this] { Flush(0, "open_notice"); });
  if (SdkManager::Instance) SdkManager::Instance->Log(sdkLog::LoginSuccess);
}

// Gathers the configuration, stored choices and user data, has the model work out the servers,
// then handles a reconnect, fills the group list and refreshes the default server. Without a
// loaded layout it does nothing, not even the reconnect.
void LoginView::LoadServerList() {
  if (!IsLoadedIndex(0)) return;
  LoadServerListArgs args;
  // The model gets its own ServerInfo object, so later changes to the members of the global one do
  // not replace those it was loaded with.
  args.info = std::make_shared<ServerInfo>(GLOBAL_CONFIG.server_info);
  args.stored_server = StoredShare(login_store::last_login_server);
  args.stored_line = StoredShare(login_store::last_login_line);
  if (GameVoManager::Instance) {
    const UserVo& user = GameVoManager::Instance->GetUserVo();
    args.plat_account_type = user.plat_account_type;
    args.is_new_player = user.is_new_player.value_or(0);
  }
  args.sdk = SdkArgs();
  server_list_.LoadServerList(args);
  // The grid's cells point into the previous list's records.
  if (all_server_list_) all_server_list_->SetDataList({});

  LoginController* ctrl = LoginController::Instance;
  const bool reconnecting = ctrl && ctrl->GetIsReConnectIng();
  if (reconnecting) {
    // On a reconnect the target comes from the cached server id and the stored cross-server data,
    // and login starts without the player choosing. If no target is found the controller is told
    // that the reconnect failed.
    std::optional<ServerAddress> target =
        server_list_.ReconnectTarget(NativeAdapter::getInstance()->getDataCache("PRVE_SRVER_ID"), login_store::CROSS_SERVER_INFO.Read());
    if (!target) ctrl->ReconnectFail();
    else logic_.DoLogin(target->ip, target->port);
  }
  const bool reselect = login_store::IS_RESELECTROLE.IsTrue();
  // The list is skipped only for a reconnect without the reselect flag. With both set, the login
  // above has been started and the list is built as well.
  if (!reconnecting || reselect) {
    MainProber::Step(MainProber::STEP_SERVER_SHOW_LIST);
    // With the reselect flag set this opens the account screen and keeps the server panel hidden;
    // otherwise the server panel is shown.
    SetLoginVisible(!reselect, true);
    Node* parent = GetWidget("layout_select_sever_list");
    auto ph = ph_list.find("ph_selectsever_list");
    // The list widget is created on the first load and only refilled on later ones.
    if (!select_server_list_ && parent && ph != ph_list.end()) {
      const Rect at = ph->second;
      const float width = at.size.width;
      select_server_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height,
                                             ScrollDirection::Vertical,
                                             [width] { return std::make_unique<LoginSelectServersItem>(width); });
      select_server_list_->AddTo(parent, 300);
      select_server_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectTabCallback(index); });
    }
    if (select_server_list_) {
      // The kit has no two-level list: an accordion channel sees its top rows as headings
      // above their groups in the one list.
      std::vector<ViewValue> rows;
      const ServerListSdkArgs& sdk = server_list_.sdk();
      const int64_t offset = GLOBAL_CONFIG.server_info.server_offset;
      if (sdk.use_accordion) {
        for (const AccordionRow& row : server_list_.GetSecSeverListDataByAccordion()) {
          // A heading carries a null group. A top row with two groups thus takes three list rows,
          // so a list index is not a group number; SelectTabCallback reads the group from the row
          // itself.
          rows.push_back(ViewValue::Object(ServerGroupRowData{nullptr, AccordionTopRowLabel(row.nGroupIndex, sdk),
                                                              AccordionTopRowMarked(row.nGroupIndex)}));
          for (const AccordionGroup& g : row.child)
            rows.push_back(ViewValue::Object(
                ServerGroupRowData{&g.servers, AccordionGroupLabel(g.servers, g.nGroupIndex, sdk), false}));
        }
      } else {
        for (const ServerGroup& g : server_list_.GetSecSeverListData())
          rows.push_back(ViewValue::Object(ServerGroupRowData{&g, ServerGroupRowLabel(g, sdk, offset), false}));
      }
      select_server_list_->SetDataList(std::move(rows));
      select_server_list_->JumpToTop();
    }
  }
  // Reached on a reconnect too, so the default server and logic_ are refreshed even when the list
  // was skipped.
  UpdateDefaultServerLayoutView();
}

void LoginView::UpdateDefaultServerLayoutView() {
  const ServerRecord* rec = server_list_.UpdateDefaultServerLayoutView();
  // With no default server the earlier name and status picture stay, and logic_ keeps its server.
  if (!rec) return;
  SetLabel("lab_server_name", rec->name);
  SetImage("img_server_status1", ServerStatusDotImage(StatusOf(*rec)));
  SyncCurServer();
}

// logic_ holds a copy, not a pointer, so a change of selection in server_list_ has no effect on
// entering the game until this runs. If the model has no current server, the last copy stays.
void LoginView::SyncCurServer() {
  if (const ServerRecord* cur = server_list_.cur_server_data()) logic_.cur_server_data = *cur;
}

// Redraws both shortcut buttons from the model. A missing record leaves that button's label and
// status dot unchanged, while the two button pictures are set regardless.
void LoginView::ShowRecommendButtons() {
  const ServerListSdkArgs& sdk = server_list_.sdk();
  if (const ServerRecord* tj = server_list_.tj_server_data()) {
    SetLabel("lab_recommend_login_name", ServerButtonLabel(*tj, sdk));
    SetImage("img_recom_status", ServerStatusDotImage(StatusOf(*tj)));
  }
  if (const ServerRecord* last = server_list_.last_server_data()) {
    SetLabel("lab_last_login_name", ServerButtonLabel(*last, sdk));
    SetImage("img_last_login_status", ServerStatusDotImage(StatusOf(*last)));
  }
  SetImage("btn_recommend_login_name", ResPath::GetFLogin(server_list_.recommend_button_image()));
  SetImage("btn_last_login_name", ResPath::GetFLogin(server_list_.last_button_image()));
  // The model reports when the choice has moved away from the grid; the highlighted cell is then
  // released, so that two servers do not look chosen at once.
  if (server_list_.grid_selection_cleared() && all_server_list_) all_server_list_->CancelSelect();
}

// The model is refreshed first, then asked for the group to show. Index 1 reads element 0 of the
// row data; an index outside the list, or a heading row, passes null to OnFlushAll, and the
// model's answer decides whether the grid is refilled.
void LoginView::SelectTabCallback(int index) {
  server_list_.OnFlushRecommond();
  ShowRecommendButtons();
  SyncCurServer();
  const ServerGroupRowData* row = nullptr;
  if (select_server_list_ && index >= 1 && index <= select_server_list_->GetCount())
    row = select_server_list_->GetDataList()[static_cast<size_t>(index - 1)].AsObject<ServerGroupRowData>();
  const ServerGroup* group = server_list_.OnFlushAll(row ? row->group : nullptr);
  if (!group || !all_server_list_) return;
  const ServerListSdkArgs& sdk = server_list_.sdk();
  const int64_t offset = GLOBAL_CONFIG.server_info.server_offset;
  std::vector<ViewValue> cells;
  // Each cell keeps a pointer to its record rather than a copy, so the records must stay in place
  // while the grid shows them. LoadServerList empties the grid for this reason.
  for (const ServerRecord* r : *group) cells.push_back(ViewValue::Object(ServerCellData{r, ServerCellLabel(*r, sdk, offset), StatusOf(*r)}));
  // The selection is dropped before the data is replaced, so it cannot carry over to a server of
  // another group.
  all_server_list_->CancelSelect();
  all_server_list_->SetDataList(std::move(cells));
  all_server_list_->JumpToTop();
}

// Picking from the grid changes which shortcut button looks pressed but not the servers they stand
// for, so just their pictures are redrawn.
void LoginView::OnAllServerListSelect(const ServerRecord* record) {
  if (!record) return;
  server_list_.OnAllServerListSelect(record);
  SetImage("btn_recommend_login_name", ResPath::GetFLogin(server_list_.recommend_button_image()));
  SetImage("btn_last_login_name", ResPath::GetFLogin(server_list_.last_button_image()));
  SyncCurServer();
}

// A click before a recommended server is known is ignored, and the current choice stays.
void LoginView::OnTjServerListSelect() {
  if (!server_list_.tj_server_data()) return;
  server_list_.OnTjServerListSelect();
  ShowRecommendButtons();
  SyncCurServer();
}

// A player without a last-login server has nothing to pick here, so the click changes nothing.
void LoginView::OnLastServerListSelect() {
  if (!server_list_.last_server_data()) return;
  server_list_.OnLastServerListSelect();
  ShowRecommendButtons();
  SyncCurServer();
}

// ---- loading screen ----

void LoginView::OpenLoading() {
  if (!IsLoadedIndex(0)) return;
  // The panels are switched directly because SetLoginVisible would hide the loading screen again.
  // For the same reason the account screen is closed through the controller below.
  SetChooseServerVisible(false);
  SetVisibleOf("layout_loading", true);
  SetLabel("lbl_loading_tip", LoadingProgress::PickTip(tip_random_));
  SetLabel("lbl_loading_text", "");
  if (LoginController::Instance) LoginController::Instance->AgentLoginViewClose(true);
  // The client ships its scenes whole, so there is nothing to download before the first scene:
  // the bar follows what the scene code loads for it, as PerloadCtrl counts it.
  PerloadCtrl* perload = PerloadCtrl::Instance;
  // The second argument marks this window as the callback's owner; UnbindPerload passes the same
  // pointer to remove it.
  if (perload) perload->SetCallbackFunc([this](int percent) { loading_.PerloadCallback(percent); }, this);
  // Without a PerloadCtrl there is no progress to wait for, so 100 is passed as the percentage.
  loading_.OpenLoading(0, perload ? perload->GetPercent() : 100);
}

// Called from both ReleaseCallBack and the destructor, as either may be the last chance to remove
// a callback that points at this window.
void LoginView::UnbindPerload() {
  if (PerloadCtrl::Instance) PerloadCtrl::Instance->ClearCallbackFunc(this);
}

// Puts up the loading screen and goes through the same steps as after a sign-in. The screen stays
// up while the controller reports a reconnect and no reselect is flagged; otherwise LoadServerList
// calls SetLoginVisible, which hides it.
void LoginView::Reconnect() {
  SetChooseServerVisible(false);
  SetVisibleOf("layout_loading", true);
  OnLoginPlatSucc();
  loading_.UpdateLoading(0);
}

// ---- notice ----

void LoginView::OnOpenNoticeView() {
  notice_.OnOpenNoticeView();
  ShowNotice();
}

// Also called by OnChangeServerView, so it has to cope with no notice being open.
void LoginView::OnClickIKnow() {
  notice_.OnClickIKnow();
  ShowNotice();
}

void LoginView::OnAgeTipsView() {
  notice_.OnAgeTipsView();
  ShowNotice();
}

// Sizes the scroll area to the text and starts at its top. The text is laid out first because its
// height is unknown before that. In a 605 by 265 view, text 400 high gives an inner height of 420
// and sits at y 410; text 100 high keeps the inner height at 265 and sits at 255. The texts are
// anchored at their top left corner, so they hang down from that point.
void LoginView::FitScrollText(ScrollView* scroll, RichText* text) {
  if (!scroll || !text) return;
  text->formatText();
  const Size view = scroll->getContentSize();
  const Size laid = text->getContentSize();
  const Size inner(std::max(view.width, laid.width), std::max(view.height, laid.height + 20));
  scroll->setInnerContainerSize(inner);
  text->setPosition(10, inner.height - 10);
  scroll->jumpToTop();
}

// Makes the widgets match what the notice model currently shows, so it can be called after any
// change to the model. The single page and the titled list are handled in turn, and a hidden form
// gets no further work.
void LoginView::ShowNotice() {
  const LoginNotice::Shown& shown = notice_.shown();
  Node* page = GetWidget("layout_notice_view");
  if (page) page->setVisible(shown.page_visible);
  if (page && shown.page_visible) {
    SetLabel("txt_game_title", shown.page_game_title);
    if (auto* title = dynamic_cast<RichText*>(GetWidget("layout_notice_view.rich_title")))
      RichTextUtil::ParseRichText(title, shown.page_title_markup, 20, kNoticeColor);
    // The scroll area is built the first time the page is shown and kept through its node
    // reference; later calls just replace the text.
    if (!page_scroll_) {
      ScrollView* scroll = page->addChild(XUI::CreateScrollView(48, 90, 605, 265, ScrollDirection::Vertical), 100);
      auto text = XUI::CreateRichText(10, 10, 585, 20);
      text->setAnchorPoint(Vec2(0, 1));
      page_text_ = scroll->getInnerContainer()->addChild(std::move(text), 100);
      page_scroll_ = scroll;
    }
    auto* text = page_text_.as<RichText>();
    if (text) RichTextUtil::ParseRichText(text, shown.page_desc_markup, 16, kNoticeColor);
    FitScrollText(page_scroll_.as<ScrollView>(), text);
  }

  Node* list = GetWidget("layout_notice_view_new");
  if (list) list->setVisible(shown.list_visible);
  if (!list || !shown.list_visible) return;
  if (!list_scroll_) {
    ScrollView* scroll = list->addChild(XUI::CreateScrollView(442, 200, 460, 360, ScrollDirection::Vertical), 100);
    auto text = XUI::CreateRichText(10, 10, 440, 20);
    text->setAnchorPoint(Vec2(0, 1));
    list_text_ = scroll->getInnerContainer()->addChild(std::move(text), 100);
    list_scroll_ = scroll;
  }
  auto ph = ph_list.find("ph_notice_list");
  auto item = ph_list.find("ph_notice_item");
  if (!notice_listview_ && ph != ph_list.end()) {
    const Rect at = ph->second;
    // Without an item placeholder a row takes the list's full width and a height of 50.
    const Size cell = item != ph_list.end() ? item->second.size : Size(at.size.width, 50);
    notice_listview_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                        [cell] { return std::make_unique<NoticeItemReander>(cell.width, cell.height); });
    notice_listview_->SetItemsInterval(2);
    notice_listview_->AddTo(list, 100);
    // Choosing a title updates the model and enters ShowNotice again. As long as the titles are
    // unchanged, that inner call does not refill the list it was called from.
    notice_listview_->SetSelectCallBack([this](BaseRender*, int index) {
      notice_.OnSelectCallBack(index);
      ShowNotice();
    });
  }
  if (notice_listview_) {
    // Refilled only when the titles changed: refilling drops the selection.
    bool same = static_cast<size_t>(notice_listview_->GetCount()) == shown.list_title_markups.size();
    // Counts are compared first, and the loop stops at the first difference, so the index stays
    // inside both lists. A row without a string counts as different and forces a refill.
    for (size_t i = 0; same && i < shown.list_title_markups.size(); ++i) {
      const std::string* t = notice_listview_->GetDataList()[i].AsObject<std::string>();
      same = t && *t == shown.list_title_markups[i];
    }
    if (!same) {
      std::vector<ViewValue> titles;
      for (const std::string& t : shown.list_title_markups) titles.push_back(ViewValue::Object(t));
      notice_listview_->SetDataList(std::move(titles));
    }
    // Done after a possible refill, which would have lost the selection. Zero or less means there
    // is no row to select.
    if (shown.list_selected > 0) notice_listview_->ChangeToIndex(shown.list_selected);
  }
  auto* text = list_text_.as<RichText>();
  if (text) RichTextUtil::ParseRichText(text, shown.list_content_markup, 18, kNoticeListColor);
  FitScrollText(list_scroll_.as<ScrollView>(), text);
}

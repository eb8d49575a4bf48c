/*
 * Builds the chat window's tabs, lists and input row on the first load, then redraws whichever tab
 * is shown from ChatData's channel records. ShowIndexCallBack is the centre: it turns the tab
 * number into a shown channel and a sending channel, updates strip, panel and input row, and calls
 * RefreshChannel. Flushes and opening end in RefreshChannel too, which draws new messages and then
 * zeroes the unread count. Widgets live from LoadCallBack to ReleaseCallBack, while the event and
 * voice listeners last as long as the window, so handlers must cope with missing widgets.
 */
#include "game/chat/chat_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/core/config_global.h"
#include "config/text/text_tables.h"
#include "game/audio/gvoice_manager.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_list_base.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_transmit_pop_view.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/scene/actions.h"
#include "platform/scene/director.h"
#include "runtime/event_types.h"
#include "runtime/models/scene.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

void ChatView::UpdateContentListView(ChatListCore* list_view, const std::vector<MsgInfoPtr>* msg_list,
                                     int unread_num, bool is_change) {
  if (!list_view || !msg_list) return;
  const int msgs = static_cast<int>(msg_list->size());
  // New messages that the list has no renders for yet need no move, so they are taken off the
  // unread count. With 50 messages, 50 renders and 3 unread, 3 - (50 - 50) = 3 renders move to the
  // end; with 47 renders it is 3 - (50 - 47) = 0, and the list just grows. This must precede
  // SetDataList, which gives the renders their messages.
  if (unread_num > 0 && unread_num < msgs) list_view->MoveFrontToLast(unread_num - (msgs - list_view->GetCount()));
  list_view->SetIsSuoping(is_change);
  list_view->SetDataList(*msg_list);
  // While locked, the content is shifted by the height of the last item plus the gap, to make up
  // for the line added at the end. With fewer than two items there is nothing to hold in place.
  if (is_change && list_view->GetCount() >= 2)
    list_view->MoveContentDown(list_view->GetItemHeight(list_view->GetCount()) + ChatListCore::kItemGap);
}

namespace {
Size Screen() { return Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640); }

// Tab number -> (shown channel, input row channel).
struct TabChannels {
  int shown, input;
};
// Indexed directly by tab number, hence the filler row 0. The rows must keep the order of the tab
// numbers, and a new tab needs both a row here and a higher kTabCount. The All tab shows the
// aggregate but sends to NEAR, since its input row needs one real channel.
constexpr TabChannels kTabChannels[ChatView::kTabCount + 1] = {
    {CHANNEL_TYPE::ALL, CHANNEL_TYPE::NEAR},            // 0: unused
    {CHANNEL_TYPE::ALL, CHANNEL_TYPE::NEAR},            // All
    {CHANNEL_TYPE::NEAR, CHANNEL_TYPE::NEAR},           // Near
    {CHANNEL_TYPE::WORLD, CHANNEL_TYPE::WORLD},         // World
    {CHANNEL_TYPE::GUILD, CHANNEL_TYPE::GUILD},         // Guild
    {CHANNEL_TYPE::TEAM, CHANNEL_TYPE::TEAM},           // Team
    {CHANNEL_TYPE::PRIVATE, CHANNEL_TYPE::PRIVATE},     // Private
    {CHANNEL_TYPE::SYSTEM, CHANNEL_TYPE::SYSTEM},       // System
    {CHANNEL_TYPE::LINECROSS, CHANNEL_TYPE::LINECROSS},  // LineCross
};
bool ValidTab(int tab) { return tab >= 1 && tab <= ChatView::kTabCount; }
}  // namespace

// A number outside 1 to 8 falls back to the All tab's pair: 0 or 9 shows ALL and sends to NEAR.
int ChatView::ShownChannel(int tab) { return ValidTab(tab) ? kTabChannels[tab].shown : CHANNEL_TYPE::ALL; }
int ChatView::InputChannel(int tab) { return ValidTab(tab) ? kTabChannels[tab].input : CHANNEL_TYPE::NEAR; }

ChatView::ChatView() : XuiBaseView(ViewName::Chat) {
  is_modal = false;
  def_index = ChatViewIndex::All;
  root_node_off_pos = Vec2(kOffScreen, 0);
  texture_path_list = {"res/xui/chat.png", "res/xui/face.png", "res/xui/cool_chat.png"};
  // All eight tabs name the same layout, so switching between them changes what is shown but needs
  // no other layout.
  std::vector<int> tabs;
  for (int t = 1; t <= kTabCount; ++t) tabs.push_back(t);
  config_tab.emplace_back(kLayoutName, 1, tabs);
  is_any_click_close = true;
  isAdaptNotch = true;
  transmit_pop_view = std::make_unique<ChatTransmitPopView>();
  // Bound here and not at load, so changes are heard while no layout exists.
  setting_handle_ = ScopedEvent(GlobalEventSystem::Bind(
      SettingEventType::SYSTEM_SETTING_CHANGE, [this](int type, bool flag) { OnSysSettingChange(type, flag); }));
  event_handle = ScopedEvent(GlobalEventSystem::Bind(
      OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int num) { OnRemindGroupChange(group, num); }));
  if (GVoiceManager::Instance) {
    // The member keeps the callback alive, and the handle is what the destructor needs to take the
    // listener off again.
    change_speech_callback = std::make_shared<GVoiceManager::VoiceChangeFn>(
        [this](int reason, const nlohmann::json& payload) { OnChangeSpeeCh(reason, payload); });
    change_speech_handle_ = GVoiceManager::Instance->NotifyVoiceChangeCallBack(change_speech_callback);
  }
}

ChatView::~ChatView() {
  // The listener is taken off first, so what the voice manager reports during teardown no longer
  // reaches a window that is coming apart. The quiet call follows while the members are still
  // whole, and DeleteMe comes last, while this class's overrides can still be reached.
  if (GVoiceManager::Instance) GVoiceManager::Instance->UnNotifyVoiceChangeCallBack(change_speech_handle_);
  change_speech_callback.reset();
  event_handle = ScopedEvent();
  OnClickSpeechBtn(Speech_Btn_Mode::QUIET);
  transmit_pop_view.reset();
  DeleteMe();
}

// ---- accessors ----

EditBox* ChatView::GetInputEdit() const { return input_view ? input_view->GetInputEdit() : nullptr; }

bool ChatView::IsTransmitOpen() const { return transmit_pop_view && transmit_pop_view->IsTransmitOpen(); }

EditBox* ChatView::GetTransmitInputEdit() const { return transmit_pop_view ? transmit_pop_view->GetEditText() : nullptr; }

// Only 1 gives the small horn; every other value gives the big one.
void ChatView::OpenLabaSendView(int is_small) {
  if (transmit_pop_view)
    transmit_pop_view->OpenTransmitPop(is_small == 1 ? ChatTransmitPopView::TransmitType::xiaolaba
                                                     : ChatTransmitPopView::TransmitType::dalaba);
}

// Null for a number outside the tabs, and for a valid one before BuildLists or after a release.
ChatListMainUIView* ChatView::GetList(int tab) const {
  return ValidTab(tab) ? list_view_list[static_cast<size_t>(tab)].get() : nullptr;
}

// Tab numbers start at 1 and the image list at 0, so tab 3 is entry 2.
Node* ChatView::GetTabImage(int tab) const {
  if (!ValidTab(tab) || tabbar_img_list.size() < static_cast<size_t>(tab)) return nullptr;
  return tabbar_img_list[static_cast<size_t>(tab - 1)].get();
}

float ChatView::PanelWidth() const {
  Node* root = root_node.get();
  return root ? root->getContentSize().width : 0;
}

float ChatView::PanelHeight() const {
  Node* root = root_node.get();
  return root ? root->getContentSize().height : 0;
}

// ---- building ----

void ChatView::CreateTabbar() {
  Node* root = root_node.get();
  // Called from both OpenCallBack and LoadCallBack: the first finds no root before the layout
  // exists, the second finds the strip already made on some paths. The guard makes either order
  // build it once.
  if (!root || tabbar_) return;
  tabbar_ = std::make_unique<Tabbar>();
  const std::vector<std::string> names = Language::Instance ? Language::Instance->List("Chat", "TabGroup")
                                                            : std::vector<std::string>{};
  tabbar_->SetStandInToggleSize(kTabStandInSize);
  tabbar_->CreateWithNameList(root, kTabInset, PanelHeight() - kTabInset, [this](int tab) { ChangeToIndex(tab); },
                              names, true, ResPath::GetCommon("btn_004"));
  tabbar_->ChangeToIndex(tab_index);
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->SetToggleVisible(ChatViewIndex::Team, false);
  // The base gets a plain pointer; tabbar_ stays the owner, and ReleaseCallBack clears this one
  // before destroying the strip.
  tabbar = tabbar_.get();
  tabbar_img_list.clear();
  for (const RadioButton::Toggle& t : tabbar_->GetRadioButton().GetToggleList()) {
    const int n = static_cast<int>(tabbar_img_list.size()) + 1;
    Node* button = t.view.get();
    if (Node* title = t.txt_title.get()) title->setVisible(false);
    if (!button) {
      // An empty entry holds the place of a missing button, so that later images still match their
      // tab numbers.
      tabbar_img_list.emplace_back();
      continue;
    }
    auto img = XUI::CreateImageView(button->getContentSize().width / 2, button->getContentSize().height / 2,
                                    ResPath::GetTabbar(FormatText("chat_tab_%s_normal", n)));
    img->setAnchorPoint({0.5f, 0.5f});
    tabbar_img_list.emplace_back(button->addChild(std::move(img), 2));
  }
}

void ChatView::SetTabTitleImages() {
  // With tab 3 shown, entry 2 loads chat_tab_3_select and entry 0 loads chat_tab_1_normal. It
  // reads tab_index, so it must run after that has changed.
  for (size_t i = 0; i < tabbar_img_list.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (auto* img = tabbar_img_list[i].as<ImageView>())
      img->loadTexture(ResPath::GetTabbar(FormatText(n == tab_index ? "chat_tab_%s_select" : "chat_tab_%s_normal", n)));
  }
}

void ChatView::BuildLists() {
  auto ph = ph_list.find("ph_chat_list");
  Node* parent = GetWidget("layout_chat");
  if (ph == ph_list.end() || !parent) return;
  const Rect r = ph->second;
  const bool speech = ChatData::Instance && ChatData::Instance->IsOpenGuildSpeech();
  for (int tab = 1; tab <= kTabCount; ++tab) {
    float y = r.origin.y, h = r.size.height;
    // The half shifts treat y as the list's centre. The guild list loses 50 in height and moves up
    // 25, which keeps its top edge and frees 50 at the bottom for the voice strip. The private
    // list loses 40 and moves down 20, which keeps its bottom edge and frees 40 at the top for the
    // header.
    if (tab == ChatViewIndex::Guild && speech) {
      h -= GUILD_HEIGHT;
      y += GUILD_HEIGHT / 2;
    } else if (tab == ChatViewIndex::Private) {
      h -= kPrivateHeader;
      y -= kPrivateHeader / 2;
    }
    auto list = std::make_unique<ChatListMainUIView>();
    list->Create(r.origin.x, y, r.size.width - kListWidthLess, h);
    // The node passes to the layout while the list object stays in list_view_list under its tab
    // number, so the two have different owners.
    if (auto view = list->TakeView()) parent->addChild(std::move(view), 1);
    list_view_list[static_cast<size_t>(tab)] = std::move(list);
  }
}

void ChatView::BuildInputRow() {
  auto ph = ph_list.find("ph_chat_input");
  Node* parent = GetWidget("layout_chat");
  if (ph == ph_list.end() || !parent || input_view) return;
  const Rect r = ph->second;
  input_view = std::make_unique<ChatMsgInput>(r.origin.x, r.origin.y, r.size.width, r.size.height, [this] {
    SendMsgCallback();
  });
  input_view->CreateSendBtn(r.size.width - 95, (r.size.height - 46) / 2);
  input_view->CreateInputEdit();
  input_view->CreateRecordBtn();
  input_view->CreateRecordState(150, 150, 260, 208, true);
  // The row may be built after a channel was chosen, so it takes over the current one instead of
  // starting on its own default.
  input_view->SetChannel(input_channel);
  if (Button* bag = input_view->GetChatBagBtn())
    XUI::AddClickEventListener(bag, [] {
      if (ChatCtrl::Instance) ChatCtrl::Instance->ShowChatOther();
    });
  if (auto view = input_view->TakeView()) parent->addChild(std::move(view), kInputZ);
  // The controller gets a plain pointer to the row; ReleaseCallBack must withdraw it before the
  // row is destroyed.
  if (ChatCtrl::Instance) ChatCtrl::Instance->SetChatInputView(input_view.get());
}

// On a screen 640 high the background becomes 632 and the two inner panels 554. The strip is
// placed again from the panel's height, so CreateTabbar has to run first.
void ChatView::FitToScreen() {
  const float h = Screen().height;
  if (Node* n = GetWidget("img9_chat_bg")) n->setContentSize({n->getContentSize().width, h - 8});
  for (const char* name : {"img9_chat_left", "img9_chat_content"})
    if (Node* n = GetWidget(name)) n->setContentSize({n->getContentSize().width, h - 86});
  if (Node* strip = tabbar_ ? tabbar_->GetView() : nullptr) strip->setPosition(kTabInset, PanelHeight() - kTabInset);
}

void ChatView::LoadCallBack(int index, int loaded_times) {
  // The mute panel's index is handled before the load count is looked at, because it needs its own
  // setup whenever it is loaded.
  if (index == ChatViewIndex::Setting) {
    InitSetting();
    if (Node* panel = GetWidget("layout_setting")) panel->setVisible(true);
    return;
  }
  // Only the first load builds; a repeat would make a second set of lists and handlers.
  if (loaded_times > 1) return;
  if (Node* p = GetWidget("layout_private")) p->setVisible(false);
  // The mute panel sits in the window's layout and shows only when asked for.
  if (Node* panel = GetWidget("layout_setting")) panel->setVisible(false);
  CreateTabbar();
  BuildLists();
  FitToScreen();
  // OpenCallBack skips the slide while the layout is loading, so it happens here, once the panel
  // exists.
  MoveToOpen();
  SetTabTitleImages();
  BuildInputRow();
  if (ViewManager::Instance && tabbar_) ViewManager::Instance->RegsiterTabFunUi(ViewName::Chat, tabbar_.get());
  if (Node* cool = GetWidget("btn_cool_chat")) {
    cool->setVisible(true);
    XUI::AddClickEventListener(cool, [] {
      if (CoolChatCtrl::Instance) CoolChatCtrl::Instance->OpenCoolChatView();
    });
  }
  if (Node* close = GetWidget("btn_close")) {
    std::weak_ptr<int> alive = alive_;
    XUI::AddClickEventListener(close, [this, alive] {
      if (!alive.expired()) MoveToClose();
    });
  }
  if (Node* btn = GetWidget("btn_chat_setting")) {
    std::weak_ptr<int> alive = alive_;
    XUI::AddClickEventListener(btn, [this, alive] {
      if (!alive.expired()) OpenSetting();
    });
  }
  if (Node* btn = GetWidget("btn_change_channel")) {
    std::weak_ptr<int> alive = alive_;
    XUI::AddClickEventListener(btn, [this, alive] {
      if (!alive.expired()) OpenChangeChannel();
    });
  }
  InitSpeech();
  // The voice bar starts hidden; ShowIndexCallBack shows it when the guild tab is chosen and guild
  // speech is open.
  SetShowView(false);
  // A reminder that changed before the load found no button to light, so the current count is
  // applied now.
  OnRemindGroupChange(RemindGroupName::CoolChatGroup,
                      RemindManager::Instance ? RemindManager::Instance->GetRemindGroup(RemindGroupName::CoolChatGroup) : 0);
}

// ---- the slide ----

void ChatView::MoveToOpen() {
  Node* root = root_node.get();
  if (!root) return;
  const float w = PanelWidth(), h = PanelHeight();
  // Stopping the old actions also drops a pending slide-out with its Close at the end; otherwise
  // reopening in mid-slide would still end in a closed window.
  root->stopAllActions();
  // The root is placed by its centre. A panel 500 wide starts at -500, wholly off screen, and
  // stops at 250 plus the notch offset, its left edge at the screen's edge or just past the notch.
  root->setPosition(-w, h / 2);
  root->runAction(MoveTo::create(kSlideTime, Vec2(w / 2 + GetAdaptNotchUIOff(Config.MainUIOffDir.Left), h / 2)));
}

void ChatView::MoveToClose() {
  Node* root = root_node.get();
  if (!root) return;
  const float w = PanelWidth(), h = PanelHeight();
  std::weak_ptr<int> alive = alive_;
  ActionList steps;
  steps.push_back(MoveTo::create(kSlideTime, Vec2(-w, h / 2)));
  // A click outside during the slide has closed the window already: the close finds it closed.
  steps.push_back(CallFunc::create([this, alive] {
    if (!alive.expired() && IsOpen()) Close();
  }));
  // The running slide is stopped first, so the two moves do not pull the panel in opposite
  // directions. Close runs only after the move, which keeps the panel visible until it is out.
  root->stopAllActions();
  root->runAction(Sequence::create(std::move(steps)));
}

// Uses the same resting x as MoveToOpen; the two formulas have to change together.
void ChatView::RefreshAdaptNotchPos() {
  if (Node* root = root_node.get()) root->setPositionX(PanelWidth() / 2 + GetAdaptNotchUIOff(Config.MainUIOffDir.Left));
}

// ---- opening, tabs, closing ----

void ChatView::OpenCallBack() {
  PlayOpenCloseSound();
  CreateTabbar();
  if (IsLoading()) return;  // the first load slides the panel in itself
  // On a reopening with the layout still there, the shown list is brought up to date before the
  // panel slides into view.
  RefreshChannel();
  MoveToOpen();
}

void ChatView::ShowIndexCallBack(int index) {
  // Every switch starts from the ordinary look, private panel hidden and strip visible; the
  // private branch below reverses both. Leaving that tab therefore needs no code of its own.
  if (Node* p = GetWidget("layout_private")) p->setVisible(false);
  if (Node* strip = tabbar_ ? tabbar_->GetView() : nullptr) strip->setVisible(true);
  tab_index = ValidTab(index) ? index : ChatViewIndex::All;
  SetTabTitleImages();
  if (tabbar_) tabbar_->ChangeToIndex(tab_index);
  // Showing a tab closes the horn popup; its text stays until its layout is released.
  if (transmit_pop_view && transmit_pop_view->IsOpen()) transmit_pop_view->Close();
  if (ChatCtrl::Instance) ChatCtrl::Instance->SetChatIndex(tab_index);
  SetShowView(false);

  // Both channels must be set before the input row and RefreshChannel below, which read them.
  curr_channel = ShownChannel(tab_index);
  input_channel = InputChannel(tab_index);
  if (tab_index == ChatViewIndex::Guild) {
    SetShowView(ChatData::Instance && ChatData::Instance->IsOpenGuildSpeech());
    if (ChatCtrl::HudInvateTip) ChatCtrl::HudInvateTip(ChatCtrl::kTipGuild, 0, {});
  } else if (tab_index == ChatViewIndex::Private) {
    // The partner list has to exist before FlushPrivate can hand it the partners.
    InitPrivate();
    FlushPrivate();
    if (Node* p = GetWidget("layout_private")) p->setVisible(true);
    if (Node* strip = tabbar_ ? tabbar_->GetView() : nullptr) strip->setVisible(false);
    if (ChatCtrl::HudInvateTip) ChatCtrl::HudInvateTip(ChatCtrl::kTipChatPrivate, 0, [] {});
  }

  if (input_view) {
    input_view->SetChannel(input_channel);
    // The name typed for one tab does not carry over to the next; an add_private flush handled
    // after this sets it again.
    input_view->SetPrivateRoleName("");
  }
  RefreshChannel();
  for (int tab = 1; tab <= kTabCount; ++tab)
    if (ChatListMainUIView* list = GetList(tab))
      if (Node* v = list->GetView()) v->setVisible(tab == tab_index);

  // Despite its name, the flag records that the scene check was done for this opening, not its
  // outcome. CloseCallBack resets it, so the next opening checks again. In the battlefield scene
  // tabs 2 to 8 are hidden and only All is left.
  if (!isBattlefield) {
    isBattlefield = true;
    const bool battlefield = CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInBattlefieldScene();
    if (tabbar_)
      for (int tab = 2; tab <= kTabCount; ++tab) tabbar_->SetToggleVisible(tab, !battlefield);
  }
}

void ChatView::CloseCallBack() {
  PlayOpenCloseSound();
  isBattlefield = false;
  if (ChatCtrl::Instance) ChatCtrl::Instance->ShowChatOther(false);
}

void ChatView::ReleaseCallBack() {
  // The view manager and the base lose their pointers to the strip before it is destroyed.
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Chat);
  tabbar = nullptr;
  tabbar_.reset();
  tabbar_img_list.clear();
  // Withdrawn only if the controller still points to this row, so that another row registered
  // since is left in place.
  if (ChatCtrl::Instance && ChatCtrl::Instance->GetChatInputView() == input_view.get())
    ChatCtrl::Instance->SetChatInputView(nullptr);
  input_view.reset();
  for (auto& list : list_view_list) list.reset();
  ReleasePrivate();
  ReleaseSpeech();
  CanceDelayTimer();
  // This pointed into one of the lists just destroyed.
  selectListView = nullptr;
}

// ---- drawing the shown tab ----

void ChatView::RefreshChannel() {
  ChatListMainUIView* list = GetList(tab_index);
  // Leaving early also keeps the unread count, so messages arriving while the window is closed are
  // still counted as new at the next draw.
  if (!IsOpen() || !list || !ChatData::Instance) return;
  ChatChannel* record = ChatData::Instance->GetChannel(curr_channel);
  if (!record) return;
  // The private tab's messages come from the selected partner's conversation, which
  // FlushPrivateInfo draws below, not from the channel record.
  if (tab_index != ChatViewIndex::Private)
    UpdateContentListView(list, &record->msg_list, record->unread_num, false);
  // Zeroed only after drawing, because UpdateContentListView works out from it how many renders to
  // move.
  record->unread_num = 0;
  selectListView = list;
  FlushPrivateInfo();
}

void ChatView::OnFlush(const XuiFlushParam& param_t, int /*index*/) {
  // BuildLists makes all the lists together, so the first one stands for the whole window being
  // built.
  if (!GetList(ChatViewIndex::All)) return;
  for (const auto& [key, value] : param_t) {
    if (key == "all") {
      // The partners go first, since RefreshChannel ends by drawing the selected partner's
      // conversation.
      FlushPrivate();
      RefreshChannel();
    } else if (key == "speaker") {
      // Horn lines show on the HUD, not here.
    } else if (key == "add_private") {
      const ViewValue& name = value["name"];
      if (!name.IsString()) {
        ErrorLog("[ChatView] flush add_private: name", name.IsNil() ? " missing" : " is not a text", "; skipped");
        // A malformed entry is logged and passed over; the other entries of the same flush are
        // still handled.
        continue;
      }
      if (input_view) input_view->SetPrivateRoleName(name.AsString());
    } else if (key == "input_channel") {
      const ViewValue& channel = value["input_channel"];
      if (!channel.IsNumber()) {
        ErrorLog("[ChatView] flush input_channel: input_channel", channel.IsNil() ? " missing" : " is not a number",
                 "; skipped");
        continue;
      }
      // Changes only where the row sends. The shown channel stays, and the next tab switch sets
      // the sending channel from the table again.
      input_channel = static_cast<int>(channel.AsInt());
      if (input_view) input_view->SetChannel(input_channel);
    } else if (key == "updet_guild_speech") {
      UpdateSpeech();
    }
  }
}

void ChatView::OnRemindGroupChange(const std::string& group_name, int num) {
  if (group_name != RemindGroupName::CoolChatGroup) return;
  Node* cool = GetWidget("btn_cool_chat");
  if (!cool) return;
  // Any count above 0 lights the button and 0 puts it out, so the same call serves both changes.
  XUI::SetButtonEffect(cool, num > 0, kCoolChatEffect, kCoolChatEffectPos);
}

void ChatView::GetMainRolePos() {
  SceneObj* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role || !ChatData::Instance) return;
  EditBox* edit = GetInputEdit();
  if (!edit) return;
  const auto [x, y] = role->GetLogicPos();
  const std::string& map_name = Scene::Instance->GetSceneName();
  // On map Town at 12, 30 the box gets Town(12,30), and the token remembered below holds the same
  // name and numbers plus the scene id. Both are built from the same values, as the display form
  // must match its token when the message is formatted.
  const std::string text = ChatData::PosDisplayText(map_name, x, y);
  // The rule shows its own notice when the text holds as many positions as it may.
  if (!ChatData::ExamineEditText(ChatData::Instance->input_tokens, edit->getText(), 1)) return;
  // Text and token are added together, and only after the check: a refused position leaves neither
  // behind.
  edit->setText(edit->getText() + text);
  ChatData::Instance->InsertPointTab(map_name, x, y, Scene::Instance->GetSceneId());
}

// The record is emptied before the list and the redraw, since RefreshChannel draws from the
// record. A tab that is not shown has its list emptied now and is drawn when it is next chosen.
void ChatView::ClaerChannelContent(int tab) {
  if (!ValidTab(tab) || !ChatData::Instance) return;
  ChatData::Instance->ClearChannel(ShownChannel(tab));
  if (ChatListMainUIView* list = GetList(tab)) list->RemoveAllItem();
  if (tab == tab_index) RefreshChannel();
}

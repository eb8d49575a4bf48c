/*
 * Builds the chat strip at the bottom of the HUD and keeps it current: message preview, voice
 * buttons, horn line, bag and role buttons, and the head for unread private messages. The
 * constructor registers listeners and hooks, Init then creates the nodes, and the destructor
 * undoes both. Chat lines come from ChatData's ALL channel into preview_list_, and item changes
 * drive the bag badge and tip. Most parts hang under mt_layout_chat_root_ and move or hide with
 * it, while the horn line has its own layout and is placed again through OnChatItemFlush.
 */
#include "game/mainui/mainui_chat.h"

#include <algorithm>

#include "base/log.h"
#include "base/strings.h"
#include "config/text/text_tables.h"
#include "game/bag/bag_views.h"
#include "game/bag/item_data.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_list_mainui_view2.h"
#include "game/chat/chat_markup.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_view.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "game/guild_help/guild_help_ctrl.h"
#include "game/login_cross/login_cross_ctrl.h"
#include "game/mainui/mainui_chat_head.h"
#include "game/mainui/mainui_icon.h"
#include "game/mainui/mainui_multi_layout.h"
#include "game/mainui/mainui_shortcut_button.h"
#include "game/mainui/mainui_view.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/event_types.h"
#include "runtime/status.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tip_widgets.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

// Measures of the horn line: text starts 21 from the left and 6 below the top, and the background
// is the text height plus 12. A text 40 high asks for a background of 52, unless kHornMinHeight is
// larger.
constexpr float kHornTextInset = 21;
constexpr float kHornPadding = 12;
constexpr float kHornTop = 6;
constexpr float kHornGap = 20;
constexpr Size kInputSize{260, 209};
constexpr float kButtonSize = MainUiIcon::kDefaultSize;

std::string HudText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}

Color3B Yellow() {
  const C3b& c = COLOR3B.YELLOW;
  return {c.r, c.g, c.b};
}

// The horn line's markup: the sender in green, then the content; both are player text (a token
// cut by the length limit shows as text).
std::string HornText(const msg_info& msg, size_t content_chars) {
  // The cut is made on the raw text, before ChatMarkup::Content turns it into markup, so the
  // generated markup is not sliced.
  std::string content = msg.content;
  if (content_chars < Utf8Len(content)) {
    size_t bytes = 0, n = 0;
    // Counts the bytes of the first content_chars characters, so a multi-byte character is not
    // split. With a limit of 4 and characters of 3 bytes, bytes ends at 12.
    Utf8ForEach(content, [&](std::string_view ch) {
      if (n++ < content_chars) bytes += ch.size();
    });
    content = content.substr(0, bytes) + "…";
  }
  return "{wordcolor;00ff00;" + ChatMarkup::Name(msg.name) + ":}" + ChatMarkup::Content(content);
}

}  // namespace

float MainuiChat::WidthForScreen(float screen_width) {
  return std::clamp(screen_width - kScreenMargin, kMinWidth, kMaxWidth);
}

MainuiChat::MainuiChat(MainuiView* view) : view_(view) {
  width = WidthForScreen(MainuiScreenSize().width);
  InitTips();
  // Kept as a shared object so the destructor can unregister the very same one.
  item_change_fn_ = std::make_shared<ItemData::ChangeFn>(
      [this](int, std::optional<int>, std::optional<int>, std::optional<int64_t>, std::optional<int>) { OnItemChange(); });
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(item_change_fn_);
  compose_event_ = ScopedEvent(GlobalEventSystem::Bind(OtherEventType::EQUIP_COMPOSE, [this] { OnEquipComposeTips(); }));
  item_bar_event_ = ScopedEvent(GlobalEventSystem::Bind(SettingEventType::ITEM_BAR_CHANGE, [this] { OnItemBarChange(); }));
  // The cross hop makes room on the HUD by hiding the tip layer.
  LoginCrossCtrl::hud.SetTipsUiVisible = [this](bool value) { SetTipsUiVisible(value); };
  // These hooks live outside the object and capture this, so the destructor has to clear them.
  // That also means one MainuiChat at a time: destroying an older one after a newer was built
  // would clear the newer one's hooks.
  GuildHelpCtrl::hud.ShowHelpIconEffect = [this] { ShowHelpIconEffect(); };
  GuildHelpCtrl::hud.HideHelpIconEffect = [this] { HideHelpIconEffect(); };
}

MainuiChat::~MainuiChat() {
  // Hooks, the horn timer and the item listener go first, so that none of them can call into parts
  // that are already gone. The layouts are removed last, after the parts attached to them.
  LoginCrossCtrl::hud.SetTipsUiVisible = nullptr;
  GuildHelpCtrl::hud = {};
  horn_timer_.Reset();
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(item_change_fn_);
  DeleteTips();
  DeleteButtons();
  bag_tips_.reset();
  chat_head_.reset();
  chat_list_.reset();
  input_view_.reset();
  bag_btn_.reset();
  role_btn_.reset();
  if (mt_layout_transmit_) mt_layout_transmit_->removeFromParent();
  if (mt_layout_chat_root_) mt_layout_chat_root_->removeFromParent();
}

// Meant to run once, after the constructor: nothing here guards against building the nodes twice.
// The root layout comes first because the box, preview, input, buttons and top icons attach to it.
void MainuiChat::Init(MainuiMultiLayout& root) {
  const Size screen = MainuiScreenSize();
  mt_layout_chat_root_ = MainuiMultiLayout::CreateMultiLayout(screen.width / 2 - width / 2 - 35, OffsetY, {0, 0},
                                                              {width, height}, &root, kRootZ);
  left_x_ = screen.width / 2 - width / 2 - OffsetX;
  CreateMainRoleHp();

  // The box: a touch opens the chat window.
  if (Layout* tex = mt_layout_chat_root_->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, width, height, ResPath::GetMainui("chat_bg_01"));
    bg->setAnchorPoint({0, 0});
    bg->setTouchEnabled(true);
    chat_bg_ = NodeRef(tex->addChild(std::move(bg)));
    XUI::AddClickEventListener(chat_bg_.get(), [this] { OnClickChatBox(); });
  }
  // The preview: touches fall through to the box.
  chat_list_ = std::make_unique<ChatListMainUIView2>();
  // Inset by 2.5 at the bottom and, through height - 5, by the same at the top.
  chat_list_->Create(0, 2.5f, width, height - 5);
  if (ItemListView* list = chat_list_->GetView()) {
    list->setTouchEnabled(false);
    list->setItemsMargin(kPreviewItemGap);
  }
  if (Layout* text = mt_layout_chat_root_->TextLayout()) text->addChild(chat_list_->TakeView(), 100);

  CreateVoiceControls();
  CreateHorn(root);

  input_view_ = std::make_unique<ChatMsgInput>(0, height, kInputSize.width, kInputSize.height, [] {});
  input_view_->CreateRecordState(0, 0, kInputSize.width, kInputSize.height, false);
  if (Layout* tex = mt_layout_chat_root_->TextureLayout()) tex->addChild(input_view_->TakeView(), 100);

  InitTipsUi(root);
  paodian_effect_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest([this] { UpdatePaoDianEffect(); }, 1));

  bag_btn_ = std::make_unique<MainUiIcon>(kButtonSize, kButtonSize);
  bag_btn_->Create(*mt_layout_chat_root_);
  bag_btn_->SetIconName(ViewName::Bag);
  bag_btn_->SetIconPath(ResPath::GetMainui("icon_25"));
  bag_btn_->SetIconCaption("背包");
  // Icons are placed by their centre; the big buttons stand on the screen's bottom edge.
  const float button_y = std::max(height / 2, kButtonSize / 2 - OffsetY);
  // The centre lies half a button beyond the box's right edge, so the icon touches the box without
  // covering it; the role button mirrors this on the left. With a size of 80, the centres are at
  // width + 40 and -40.
  bag_btn_->SetPosition(width + kButtonSize / 2, button_y);
  bag_btn_->AddClickEventListener([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Bag);
  });
  // Sets the first badge; later values arrive through OnItemChange.
  if (ItemData::Instance) SetBagBadge(ItemData::Instance->GetEmptyNum());

  role_btn_ = std::make_unique<MainUiIcon>(kButtonSize, kButtonSize);
  role_btn_->Create(*mt_layout_chat_root_);
  role_btn_->SetIconName(ViewName::Role);
  role_btn_->SetIconPath(ResPath::GetMainui("icon_09"));
  role_btn_->SetIconCaption("角色");
  role_btn_->SetPosition(-kButtonSize / 2, button_y);
  role_btn_->AddClickEventListener([] {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Role);
  });

  CreateChatTopIconList();
  CreateMainuiViewControl();
  // The argument is ignored. This call fills the preview with the lines the channel already holds.
  UpdateWorldChatContent(nullptr);
}

void MainuiChat::CreateVoiceControls() {
  Layout* tex = mt_layout_chat_root_->TextureLayout();
  if (!tex) return;
  auto toggle = XUI::CreateButton(-40, height / 2, 40, 40, "", ResPath::GetMainui("btn_004"));
  record_btn_ = NodeRef(tex->addChild(std::move(toggle)));
  record_btn_->setVisible(false);
  XUI::AddClickEventListener(record_btn_.get(), [this] { SetRecordVisible(!record_visible); });
  // Makes a press-and-hold button bound to one channel and returns its handle; the world and guild
  // buttons differ in position, image and channel.
  auto hold = [this, tex](float x, const char* image, int channel) {
    auto btn = XUI::CreateButton(x, height / 2, 50, 50, "", ResPath::GetMainui(image));
    btn->addTouchEventListener([this, channel](Widget* w, TouchEventType type) {
      // input_view_ is created later in Init than these buttons, so it is read at touch time
      // instead of being captured.
      if (!input_view_) return;
      // The hit test matters while the finger moves; the other touch phases are passed on as
      // inside.
      const bool inside = type != TouchEventType::MOVED || w->hitTestWidget(w->getTouchMovePosition());
      input_view_->OnBtnTouch(channel, type, inside);
    });
    return NodeRef(tex->addChild(std::move(btn)));
  };
  world_record_btn_ = hold(-95, "btn_0015", CHANNEL_TYPE::WORLD);
  guild_record_btn_ = hold(-150, "btn_0014", CHANNEL_TYPE::GUILD);
  SetRecordVisible(false);
}

void MainuiChat::CreateHorn(MainuiMultiLayout& root) {
  mt_layout_transmit_ = MainuiMultiLayout::CreateMultiLayout(mt_layout_chat_root_->getPositionX(), 0, {0, 0},
                                                             {width, kHornMinHeight}, &root, kRootZ);
  if (Layout* tex = mt_layout_transmit_->TextureLayout()) {
    auto bg = XUI::CreateImageViewScale9(0, 0, width, kHornMinHeight, ResPath::GetMainui("chat_bg"));
    bg->setAnchorPoint({0, 0});
    horn_bg_ = NodeRef(tex->addChild(std::move(bg)));
  }
  if (Layout* text = mt_layout_transmit_->TextLayout()) {
    auto rich = XUI::CreateRichText(kHornTextInset, kHornMinHeight - kHornTop, width - kHornTextInset, kHornMinHeight);
    // Anchored at its top-left corner, the text grows downward. OpenHorn therefore has to move it
    // up whenever the line's height changes.
    rich->setAnchorPoint({0, 1});
    rich->setMaxLineWidth(width - kHornTextInset);
    rich->setVerticalSpace(1);
    horn_text_ = NodeRef(text->addChild(std::move(rich)));
  }
  if (Layout* eff = mt_layout_transmit_->EffectLayout()) {
    const AnimRes res = ResPath::GetEffectUiAnimPath(kHornEffect);
    auto sprite = XUI::CreateAnimateSprite(res.path, res.name);
    sprite->setPosition(10, kHornMinHeight / 2);
    eff->addChild(std::move(sprite));
  }
  mt_layout_transmit_->setVisible(false);
  // The layout was created at y 0; this puts it above the chat box.
  OnChatItemFlush();
}

void MainuiChat::CreateChatTopIconList() {
  MainuiMultiLayout* parent = GetNeedAnimUiLayout();
  if (!parent) return;
  mt_layout_chat_top_ = MainuiMultiLayout::CreateMultiLayout(ChatTopInfo.posX, ChatTopInfo.posY + ChatTopInfo.offsetY,
                                                             ChatTopInfo.anchor, ChatTopInfo.size, parent, kTopZ);
  CreateShortCutButtons();
  CreateFeatureButtons();
}

// ---- the preview

void MainuiChat::UpdateWorldChatContent(const std::shared_ptr<msg_info>& /*msg*/) {
  if (!chat_list_ || !ChatData::Instance) return;
  const ChatChannel* all = ChatData::Instance->GetChannel(CHANNEL_TYPE::ALL);
  if (!all) return;
  const std::vector<MsgInfoPtr>& list = all->msg_list;
  // The list keeps the array by address: the preview's own array lives as long as the list.
  std::vector<MsgInfoPtr>& shown = preview_list_;
  // Start of the newest Chat_Count lines. If Chat_Count were 10, a channel of 13 lines would give
  // 3, and one of 8 lines would give 0.
  const size_t from = list.size() > static_cast<size_t>(Chat_Count) ? list.size() - Chat_Count : 0;
  // A new line pushes the oldest out: the renders of the lines still shown move up with them,
  // so only the new line is laid out (each render shows the record at its place either way).
  size_t shift = 0;
  // Looks for the smallest shift that maps the old lines onto the new ones. With A B C shown and B
  // C D now due, k = 1 leaves kept = 2; B and C match, so shift is 1. Records are compared by
  // pointer, not by text. The renders can be reused only if the list holds as many of them as
  // there are old lines, hence the count test.
  if (!shown.empty() && static_cast<size_t>(chat_list_->GetCount()) == shown.size()) {
    for (size_t k = 1; k < shown.size() && shift == 0; ++k) {
      const size_t kept = shown.size() - k;
      // Skips shifts that would read past the end when the channel has become shorter.
      if (list.size() - from < kept) continue;
      bool same = true;
      for (size_t i = 0; i < kept && same; ++i) same = shown[k + i] && shown[k + i] == list[from + i];
      if (same) shift = k;
    }
  }
  // Has to follow the comparison, which still needs the old lines.
  shown.assign(list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
  // A shift moves that many front renders to the end, where they take the new lines. With no
  // match, for instance while the preview is still filling up, the usual update runs with the
  // channel's unread count.
  if (shift > 0) {
    chat_list_->MoveFrontToLast(static_cast<int>(shift));
    ChatView::UpdateContentListView(chat_list_.get(), &shown, 0, false);
  } else {
    ChatView::UpdateContentListView(chat_list_.get(), &shown, all->unread_num, false);
  }
  OnChatItemFlush();
}

void MainuiChat::OnChatItemFlush() {
  if (!mt_layout_transmit_ || !mt_layout_chat_root_) return;
  mt_layout_transmit_->setPositionY(mt_layout_chat_root_->getPositionY() + height + kHornGap);
}

void MainuiChat::OnClickChatBox() {
  // Taps within kTouchGuard of the last accepted one are dropped, so a quick double tap opens the
  // window once.
  if (Status::NowTime < nOpenChatViewTime) return;
  nOpenChatViewTime = Status::NowTime + kTouchGuard;
  const int tab = ChatCtrl::Instance ? ChatCtrl::Instance->GetChatIndex() : 1;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Chat, tab);
}

// ---- the horn line

void MainuiChat::OpenHorn(const std::shared_ptr<msg_info>& msg) {
  if (!msg || !mt_layout_transmit_) return;
  // One timer serves successive messages. A message arriving while the line is shown just moves
  // horn_start_time_ forward, so the line stays for kHornShow after the latest one.
  if (!horn_timer_.pending()) {
    horn_timer_ = ScopedQuest(GlobalTimerQuest::AddRunQuest(
        [this] {
          if (Status::NowTime - horn_start_time_ < kHornShow) return;
          // Stopping the timer makes pending() false, which lets the next message start a new one.
          horn_timer_.Reset();
          if (mt_layout_transmit_) mt_layout_transmit_->setVisible(false);
        },
        kHornTick));
  }
  horn_start_time_ = Status::NowTime;
  auto* rich = horn_text_.as<RichText>();
  if (!rich) return;
  // At most three lines: a longer content is cut, character by character, until it fits.
  size_t chars = Utf8Len(msg->content);
  RichTextUtil::ParseRichText(rich, HornText(*msg, chars), kHornFontSize, Yellow());
  if (rich->getLineCount() > static_cast<size_t>(kHornMaxLines)) {
    // Binary search for the longest prefix that fits: lo is the best length so far and hi the
    // largest still possible. With 8 characters of which 5 fit, mid runs 4 (fits), 6 (too long), 5
    // (fits), and lo ends at 5.
    size_t lo = 0, hi = chars;
    while (lo < hi) {
      // Rounded up on purpose: with hi = lo + 1, rounding down would give mid = lo and the loop
      // would not end.
      const size_t mid = (lo + hi + 1) / 2;
      RichTextUtil::ParseRichText(rich, HornText(*msg, mid), kHornFontSize, Yellow());
      if (rich->getLineCount() <= static_cast<size_t>(kHornMaxLines)) lo = mid;
      else hi = mid - 1;
    }
    // The last trial may have been a length that did not fit, so the chosen one is laid out again
    // before the height is measured.
    RichTextUtil::ParseRichText(rich, HornText(*msg, lo), kHornFontSize, Yellow());
  }
  const float h = std::max(kHornMinHeight, rich->getContentSize().height + kHornPadding);
  mt_layout_transmit_->setContentSize({width, h});
  if (Node* bg = horn_bg_.get()) bg->setContentSize({width, h});
  // The text hangs from its top edge, so its y follows the new height.
  rich->setPosition(kHornTextInset, h - kHornTop);
  mt_layout_transmit_->setVisible(true);
}

// ---- the bag button

void MainuiChat::SetBagBadge(int64_t free_cells) {
  if (!bag_btn_) return;
  // The full bag is tested first; otherwise 0 would go to the numeric branch and the text would
  // not be used.
  if (free_cells <= 0) bag_btn_->SetRemindNumTxt(HudText("Common", "Man"), std::nullopt, std::nullopt, 0);
  else if (free_cells < kBagBadgeFrom) bag_btn_->SetRemindNumTxt(free_cells, std::nullopt, std::nullopt, 0);
  else bag_btn_->SetRemindNumTxt(int64_t{0}, std::nullopt, std::nullopt, 0);
}

void MainuiChat::UpdateBagTip(int64_t free_cells) {
  // In the king battle scene the tip is held back, and an open one is closed, however few cells
  // are free.
  const bool in_arena = CrossKingBattleCtrl::Instance && CrossKingBattleCtrl::Instance->IsInKingBattleScene();
  if (free_cells < kBagBadgeFrom && !in_arena) {
    if (!bag_tips_) bag_tips_ = std::make_unique<TaskTips>();
    Node* parent = mt_layout_chat_root_ ? mt_layout_chat_root_->TextLayout() : nullptr;
    bag_tips_->Open(parent, HudText("Mainui", "BagMsg"), width + kButtonSize, height);
  } else if (bag_tips_) {
    bag_tips_->Close();
  }
}

// The change details are dropped by the registered lambda, so badge and tip are worked out again
// from the current free cell count. The tip is opened from here and not from Init, so it first
// appears with an item change.
void MainuiChat::OnItemChange() {
  if (ItemData::Instance) {
    const int64_t free_cells = ItemData::Instance->GetEmptyNum();
    SetBagBadge(free_cells);
    UpdateBagTip(free_cells);
  }
  OnItemBarChange();
  OnMedicineChange();
}

void MainuiChat::CloseTipsView() {
  if (bag_tips_ && bag_tips_->IsOpen()) bag_tips_->Close();
}

// ---- the private-chat head

void MainuiChat::UpdataChatHead() {
  if (!mt_layout_chat_root_ || !ChatData::Instance) return;
  if (!chat_head_) {
    // Made on the first call and afterwards just filled, shown or hidden, so the raw pointer
    // captured by the click handler stays valid as long as chat_head_ does.
    chat_head_ = std::make_unique<MainuiChatHead>();
    MainuiChatHead* head = chat_head_.get();
    head->AddClickEventListener([this, head] { ClickChatHeadHandler(head); });
    std::unique_ptr<Node> node = head->TakeView();
    node->setPosition(width + kButtonSize + 10, -6);
    if (Layout* tex = mt_layout_chat_root_->TextureLayout()) tex->addChild(std::move(node), 5);
  }
  const std::vector<MsgInfoPtr>& unread = ChatData::Instance->GetPrivateUnreadList();
  Node* view = chat_head_->GetView();
  // The head shows the first unread message. When none is left it keeps its old data and is hidden
  // by the next line.
  if (!unread.empty()) chat_head_->SetChatData(unread.front());
  if (view) view->setVisible(!unread.empty());
}

// Drops this sender's unread messages, then refreshes, so the head passes to the next waiting
// sender or disappears.
void MainuiChat::RemoveChatHead(int64_t role_uid) {
  if (ChatData::Instance) ChatData::Instance->RemPrivateUnreadMsg(role_uid);
  UpdataChatHead();
}

void MainuiChat::ClickChatHeadHandler(MainuiChatHead* head) {
  if (!head) return;
  // Copied first, because RemoveChatHead may give the same head another sender's data.
  const int64_t uid = head->GetRoleUid();
  const int index = ChatData::Instance ? ChatData::Instance->GetPrivateIndex(uid) : 0;
  if (ChatCtrl::Instance) ChatCtrl::Instance->OpenPrivate(index);
  RemoveChatHead(uid);
}

// ---- visibility and the contract

void MainuiChat::OnNpcDialogOpen() {
  // The bag and role buttons are attached to this layout and go with it; the horn line is not.
  if (mt_layout_chat_root_) mt_layout_chat_root_->setVisible(false);
}

void MainuiChat::OnNpcDialogClose() {
  if (mt_layout_chat_root_) mt_layout_chat_root_->setVisible(true);
}

void MainuiChat::SetRecordVisible(bool visible) {
  record_visible = visible;
  if (Node* n = world_record_btn_.get()) n->setVisible(visible);
  if (Node* n = guild_record_btn_.get()) n->setVisible(visible);
}

void MainuiChat::SetFubenShieldVisibleThree(bool is_visible) {
  if (Node* n = btn_mainui_control.get()) n->setVisible(is_visible);
  if (bag_btn_) bag_btn_->SetVisible(is_visible);
  if (role_btn_) role_btn_->SetVisible(is_visible);
  // The voice toggle is hidden for both values of is_visible; the nodes above follow it.
  if (Node* n = record_btn_.get()) n->setVisible(false);
}

void MainuiChat::SimplifyMode(bool is_record) {
  // The visibility has to be saved before the layer is hidden, or ResetShowState would restore
  // false. For the same reason, a second call with is_record true before the reset would save the
  // hidden state.
  if (is_record) RecordShowMenu();
  if (mt_layout_tip_) mt_layout_tip_->setVisible(false);
}

void MainuiChat::ResetShowState() {
  if (mt_layout_tip_) mt_layout_tip_->setVisible(bshow_tip);
}

void MainuiChat::RecordShowMenu() {
  if (mt_layout_tip_) bshow_tip = mt_layout_tip_->isVisible();
}

// Besides returning the root, this stops its running actions, so a caller can start a new
// animation without an old one still moving it. Calling it just to read the pointer has that side
// effect too.
MainuiMultiLayout* MainuiChat::GetNeedAnimUiLayout() {
  if (mt_layout_chat_root_) mt_layout_chat_root_->stopAllActions();
  return mt_layout_chat_root_.get();
}

// Returns the node for a name and whether it can be used now. For the bag the flag says that the
// button exists; for chat_control the node is returned even outside the normal view, with false
// beside it. Unknown names give null and false, so callers must check both parts.
std::pair<Node*, bool> MainuiChat::OnGetUiNode(const std::string& node_name) {
  if (node_name == ViewName::Bag) return {bag_btn_ ? bag_btn_->GetTextureNode() : nullptr, bag_btn_ != nullptr};
  // The level-pack button is the way to the level packs.
  if (node_name == ViewName::GodPacket)
    return {tianYuShenJiaIcon ? tianYuShenJiaIcon->GetTextureNode() : nullptr, tianYuShenJiaIcon != nullptr};
  if (node_name == "chat_control") {
    const bool normal = view_ && view_->GetLayoutCurTypeMove() == MainuiViewType::NORMAL_VIEW;
    return {btn_mainui_control.get(), normal};
  }
  return {nullptr, false};
}

// ChatView: the private panel of the private tab: the partner list, the header with the
// selected partner's guild and online state, the conversation in the tab's message list, the
// back and remove buttons, and the window's private open point.
#include <algorithm>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_msg_input.h"
#include "game/chat/chat_private_item.h"
#include "game/chat/chat_view.h"
#include "game/common/view_def.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"
#include "runtime/view/view_manager.h"

namespace {
constexpr int kListZ = 100;
constexpr int kPanelZ = 999;
constexpr float kListMargin = 1;
constexpr float kListInterval = 5;
constexpr float kHeaderFontSize = 18;
constexpr const char* kOnlineColor = "36ff00";
constexpr const char* kOfflineColor = "a6a6a6";

// The result is a 1-based position, the way the list view counts its rows, so 0 is free to mean
// "not found". In a list A, B, C the name "B" gives 2 and an unknown name gives 0. Callers
// subtract one before indexing the vector, or clamp with max(1, ...) to fall back to the first
// row.
int IndexOfName(const std::vector<PrivateRole>& roles, const std::string& name) {
  auto it = std::find_if(roles.begin(), roles.end(), [&](const PrivateRole& r) { return r.name == name; });
  return it == roles.end() ? 0 : static_cast<int>(it - roles.begin()) + 1;
}
}  // namespace

void ChatView::InitPrivate() {
  // A live list marks the panel as built, so a second call adds neither a second list nor a second
  // set of click handlers. ReleasePrivate resets it, which lets the next call build again.
  if (role_list_view) return;
  Node* panel = GetWidget("layout_private");
  auto ph = ph_list.find("ph_pchat");
  if (!panel || ph == ph_list.end()) return;
  LayoutRecord item;
  item.kind = "layout";
  if (auto it = ph_list.find("ph_pchat_item"); it != ph_list.end()) {
    item.w = it->second.size.width;
    item.h = it->second.size.height;
  }
  const Rect r = ph->second;
  role_list_view = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                    [] { return std::make_unique<ChatPrivateItem>(); }, &item);
  role_list_view->SetJumpDirection(ListView::Top);
  role_list_view->SetMargin(kListMargin);
  role_list_view->SetItemsInterval(kListInterval);
  role_list_view->SetSelectCallBack([this](BaseRender* cell, int index) { OnClickListView(cell, index); });
  // The list and its hook go with the window's release, before the window itself.
  role_list_view->fresh_view_end_callback = [this] { OnPrivateFreshEnd(); };
  role_list_view->AddTo(panel, kListZ);

  if (Node* header = GetWidget("layout_tt")) header->setVisible(false);
  // The click handlers belong to layout nodes and capture a bare this, so each tests this weak
  // token before it calls into the window.
  std::weak_ptr<int> alive = alive_;
  if (Node* back = GetWidget("img_back"))
    XUI::AddClickEventListener(back, [this, alive] {
      if (!alive.expired()) OnClickBack();
    });
  if (Node* remove = GetWidget("img_caht"))
    XUI::AddClickEventListener(remove, [this, alive] {
      if (!alive.expired()) OnClickRemoveRole();
    });
  panel->setLocalZOrder(kPanelZ);
}

// Picks the row to select once a fill has ended: the name left pending by OpenPrivate comes first,
// then the current selection, then row 1. A selected partner who is gone from the list gives
// position 0, which the clamp turns into row 1.
void ChatView::OnPrivateFreshEnd() {
  // Fills on other tabs (every "all" flush) leave the selection and the input row alone; the
  // next display of the private tab fills and re-selects again.
  if (!role_list_view || !IsOpen() || tab_index != ChatViewIndex::Private) return;
  int index = 1;
  if (!open_private_name_.empty()) {
    if (const int at = IndexOfName(privateDataAry, open_private_name_)) {
      index = at;
      // The pending name is dropped only when it has been found. Until then it stays, so a later
      // fill can still select that partner.
      open_private_name_.clear();
    } else if (selectData) {
      index = std::max(1, IndexOfName(privateDataAry, selectData->name));
    }
  } else if (selectData) {
    index = std::max(1, IndexOfName(privateDataAry, selectData->name));
  }
  // With an empty list the count is 0 and index is 1, so the null cell and index 0 send
  // OnClickListView down its "no record" path, which clears the selection and hides the
  // conversation.
  if (index > role_list_view->GetCount()) {
    OnClickListView(nullptr, 0);
    return;
  }
  role_list_view->ChangeToIndex(index);
  role_list_view->SelectIndex(index);
}

// The rows are built from the same copy that is kept in privateDataAry, so a position found there
// is also the row number in the list. Nothing is selected here; OnPrivateFreshEnd does that when
// the list has taken the rows.
void ChatView::FlushPrivate() {
  if (!role_list_view || !ChatData::Instance) return;
  privateDataAry = ChatData::Instance->GetPrivateRole();
  std::vector<ViewValue> rows;
  rows.reserve(privateDataAry.size());
  for (const PrivateRole& role : privateDataAry) rows.push_back(ViewValue::Object(role));
  role_list_view->SetDataList(std::move(rows));
  if (Node* none = GetWidget("img_nochat")) none->setVisible(privateDataAry.empty());
  // This can only hide the header, when no partner is left. FlushPrivateInfo is what shows it,
  // once there is a selected partner to describe.
  if (Node* header = GetWidget("layout_tt")) header->setVisible(header->isVisible() && !privateDataAry.empty());
}

// The record comes from the clicked cell if there is one, otherwise from the list's data by index,
// where row 3 is element 2. With neither, the call means "nothing selected".
void ChatView::OnClickListView(BaseRender* cell, int index) {
  const PrivateRole* role = nullptr;
  if (auto* item = dynamic_cast<ChatPrivateItem*>(cell)) role = item->GetRole();
  // A row scrolled out of view has no render; its record is still the list's.
  if (!role && role_list_view && index >= 1 && index <= role_list_view->GetCount())
    role = role_list_view->GetDataList()[static_cast<size_t>(index - 1)].AsObject<PrivateRole>();
  if (!role) {
    selectData.reset();
    if (ChatListMainUIView* list = GetList(ChatViewIndex::Private))
      if (Node* v = list->GetView()) v->setVisible(false);
    return;
  }
  // The selection is a copy of the record, so it outlives the cell and the next refill of the
  // list.
  selectData = *role;
  if (input_view) input_view->SetPrivateRoleName(role->name);
  FlushPrivateInfo();
}

void ChatView::FlushPrivateInfo() {
  if (tab_index == ChatViewIndex::Private && oldtab_index != ChatViewIndex::Private && ChatData::Instance)
    ChatData::Instance->UpdateOnLine();
  // Written before the early return so that calls made on other tabs are recorded too. Going from
  // the "all" tab to the private tab thus asks for the online states once, and picking another
  // partner while staying there does not ask again.
  oldtab_index = tab_index;
  if (tab_index != ChatViewIndex::Private || !role_list_view || !selectData || !selectListView || !ChatData::Instance)
    return;
  if (Node* v = selectListView->GetView()) v->setVisible(true);
  UpdateContentListView(selectListView, &ChatData::Instance->GetChatPrivateInfo(selectData->name), 0, false);

  const PrivateRole& role = *selectData;
  // The guild name goes into a rich text template, so it is escaped to keep its characters from
  // being parsed as markup.
  const std::string guild = role.guild_name.empty() ? "无" : RichTextUtil::EscapeRichText(role.guild_name);
  const std::string tmpl = Language::Instance ? Language::Instance->Text("Chat", "cahtpt") : std::string();
  const std::string text = FormatText(tmpl, guild, role.is_online ? kOnlineColor : kOfflineColor,
                                      role.is_online ? "在线" : "离线");
  if (Node* header = GetWidget("layout_tt")) header->setVisible(true);
  if (auto* rich = dynamic_cast<RichText*>(GetWidget("rich_crinfo")))
    RichTextUtil::ParseRichText(rich, text, kHeaderFontSize);
}

void ChatView::OnClickBack() {
  if (tabbar_) tabbar_->SelectIndex(ChatViewIndex::All);
}

// selectData still holds the removed partner when the refill starts. OnPrivateFreshEnd then fails
// to find the name and moves to row 1, or clears the selection if the list is empty.
void ChatView::OnClickRemoveRole() {
  if (!selectData || !ChatData::Instance) return;
  ChatData::Instance->RemovePrivateRole(selectData->name);
  FlushPrivate();
}

void ChatView::ReleasePrivate() {
  role_list_view.reset();
  privateDataAry.clear();
  selectData.reset();
  // Forgetting the last tab makes the next display of the private tab ask for the online states
  // again.
  oldtab_index.reset();
  open_private_name_.clear();
}

// An index of 0 or less, or one without a named partner, just opens the tab and keeps the present
// selection.
void ChatView::OpenPrivate(int index) {
  if (index > 0 && ChatData::Instance) {
    if (PrivateChatObjPtr obj = ChatData::Instance->GetPrivateObjByIndex(index); obj && !obj->username.empty()) {
      const std::vector<PrivateRole>& roles = ChatData::Instance->GetPrivateRole();
      if (const int at = IndexOfName(roles, obj->username)) {
        selectData = roles[static_cast<size_t>(at - 1)];
        open_private_name_.clear();
      } else {
        // The name is noted before the partner is added, so a refill set off by the adding can
        // already look for it.
        open_private_name_ = obj->username;
        ChatData::Instance->AddPrivateRole(obj->username);
      }
    }
  }
  // Read before Open, because opening can itself make this true, and the case of a tab already on
  // display could no longer be told apart.
  const bool shown = IsPrivateOpen();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::Private);
  // Already on the tab: no tab display follows, so the list re-selects from here.
  if (shown) FlushPrivate();
}

bool ChatView::IsPrivateOpen() const { return IsOpen() && tab_index == ChatViewIndex::Private; }

/*
 * Runs the chat cosmetics window: it declares which layouts each tab loads, builds the tab bar,
 * and routes load, show and flush calls to the current tab. Loading a tab builds its lists,
 * showing it switches the shared widgets over and then draws it, and later flushes draw it again
 * from the model. Reminder events take a shorter path that touches only the dots. The helpers at
 * the end draw stars, costs, buttons and attribute rows, and skip widgets that are not there. Tab
 * bar and button callbacks hold a weak copy of alive_, which expires with the window.
 */
#include "game/cool_chat/cool_chat_view.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/common/view_def.h"
#include "game/cool_chat/cool_chat_renders.h"
#include "platform/scene/actions.h"
#include "runtime/event_types.h"
#include "runtime/remind/remind_manager.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {
// The cosmetics window's texts are drawn in this colour unless their markup says otherwise.
Color3B TextColor() {
  const C3b c = COLOR3B.COLOR_FFDF3C;
  return Color3B{c.r, c.g, c.b};
}
}  // namespace

// Leaves the three pointers null. The emoji and entrance tabs take a null list as not built yet,
// so their next load builds everything again.
void CoolChatView::TabLists::Reset() {
  list.reset();
  cur_attr.reset();
  next_attr.reset();
}

CoolChatView::CoolChatView() : XuiBaseView(ViewName::CoolChat) {
  texture_path_list = {"res/xui/cool_chat.png", "res/xui/f_mars.png", "res/xui/title.png"};
  is_modal = true;
  is_any_click_close = true;
  def_index = kHeadIcon;
  const std::vector<int> every = {kHeadIcon, kBubble, kEmoji, kDLTX};
  // The third argument names the tabs that use the record: the common ones serve all four,
  // kMainRecord the three tabs that share one layout, kEmojiRecord the emoji tab alone. A new tab
  // has to be entered here as well as in titlePathIndex and the switches below.
  config_tab.emplace_back("common_new_ui_cfg", 1, every);
  config_tab.emplace_back("common_new_ui_cfg", 2, every);
  config_tab.emplace_back(kLayoutName, kMainRecord, std::vector<int>{kHeadIcon, kBubble, kDLTX});
  config_tab.emplace_back(kLayoutName, kEmojiRecord, std::vector<int>{kEmoji});
  titlePathIndex = {{kHeadIcon, ResPath::GetFTitle("title_cool_chat_head_icon")},
                    {kBubble, ResPath::GetFTitle("title_cool_chat_bubble")},
                    {kEmoji, ResPath::GetFTitle("title_cool_chat_emoji")},
                    {kDLTX, ResPath::GetFTitle("title_cool_chat_dltx")}};
  // The dots follow the reminders for the window's whole life; the handler skips what is not built.
  remind_handle_ = ScopedEvent(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
}

CoolChatView::~CoolChatView() {
  // The reminder handler captures a bare this, so it is unbound first. Dropping alive_ next makes
  // the weak copies in the callbacks expire before DeleteMe starts. DeleteMe is called here
  // because once a base destructor runs, virtual calls no longer reach the overrides of this
  // class.
  remind_handle_ = ScopedEvent();
  alive_.reset();
  DeleteMe();
}

// An index outside the four tabs gets the head frame lists, since a reference cannot be empty;
// ListsOf returns null for the same index.
CoolChatView::TabLists& CoolChatView::Lists(int tab) {
  switch (tab) {
    case kBubble: return bubble_;
    case kEmoji: return emoji_;
    case kDLTX: return dltx_;
    default: return head_;
  }
}

const CoolChatView::TabLists* CoolChatView::ListsOf(int tab) const {
  switch (tab) {
    case kHeadIcon: return &head_;
    case kBubble: return &bubble_;
    case kEmoji: return &emoji_;
    case kDLTX: return &dltx_;
    default: return nullptr;
  }
}

ListView* CoolChatView::GetList(int tab) const {
  const TabLists* l = ListsOf(tab);
  return l ? l->list.get() : nullptr;
}

ListView* CoolChatView::GetAttrList(int tab, bool next) const {
  const TabLists* l = ListsOf(tab);
  if (!l) return nullptr;
  return next ? l->next_attr.get() : l->cur_attr.get();
}

// ---- the tab bar ----

void CoolChatView::CreateTabbarList() {
  Node* root = root_node.get();
  if (!root || tabbar_) return;
  tabbar_ = std::make_unique<Tabbar>();
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("CoolChat", "TabGroup") : std::vector<std::string>{};
  std::weak_ptr<int> alive = alive_;
  const Size size = root->getContentSize();
  tabbar_->CreateWithNameList(
      root, 40, size.height - 80,
      [this, alive](int index) {
        if (!alive.expired()) SelectTabCallback(index);
      },
      names, false, ResPath::GetTabbarBtn("btn_001"));
  tabbar_->SetSpaceInterval(kTabSpace);
  // tab_images_ runs parallel to the toggles, entry 0 belonging to tab 1. A toggle without a view
  // still gets an empty entry; otherwise the later pictures would shift and ShowIndexCallBack
  // would mark the wrong tab.
  tab_images_.clear();
  for (const RadioButton::Toggle& t : tabbar_->GetRadioButton().GetToggleList()) {
    const int n = static_cast<int>(tab_images_.size()) + 1;
    Node* button = t.view.get();
    if (Node* title = t.txt_title.get()) title->setVisible(false);
    if (!button) {
      tab_images_.emplace_back();
      continue;
    }
    auto img = XUI::CreateImageView(button->getContentSize().width / 2, button->getContentSize().height / 2,
                                    ResPath::GetFTabbar(FormatText("cool_chat_tab_%s_normal", n)));
    img->setAnchorPoint({0.5f, 0.5f});
    tab_images_.emplace_back(button->addChild(std::move(img), 2));
  }
  tabbar_->ChangeToIndex(1);
  tabbar_->SetToggleVisible(kEmoji, false);
  tabbar = tabbar_.get();
  // Reminder events that fired before the bar existed could not set its dots, so their present
  // state is read once here.
  if (RemindManager* r = RemindManager::Instance) {
    tabbar_->SetRemindByIndex(kHeadIcon, r->GetRemind(RemindName::CoolChatHeadIcon) > 0);
    tabbar_->SetRemindByIndex(kBubble, r->GetRemind(RemindName::CoolChatBuddle) > 0);
    tabbar_->SetRemindByIndex(kDLTX, r->GetRemind(RemindName::CoolChatDLTX) > 0);
  }
}

void CoolChatView::SelectTabCallback(int index) { ChangeToIndex(index); }

// ---- the base's callbacks ----

void CoolChatView::LoadCallBack(int index, int loaded_times) {
  if (loaded_times <= 1) CreateTabbarList();
  switch (index) {
    case kHeadIcon: InitCoolChatHeadIconView(); break;
    case kBubble: InitCoolChatBubbleView(); break;
    case kEmoji: InitCoolChatEmojiView(); break;
    case kDLTX: InitCoolChatDLTXView(); break;
    default: break;
  }
}

// Visibility is settled before drawing: the tabs on the shared layout hide or show their own
// lists, and showing one also points the shared buttons at its handlers. With kEmoji all three get
// false. The flush at the end then writes the chosen tab's data into widgets that the previous tab
// may have filled.
void CoolChatView::ShowIndexCallBack(int index) {
  SetChatHeadListVisible(index == kHeadIcon);
  SetBubbleListVisible(index == kBubble);
  SetDLTXListVisible(index == kDLTX);
  if (Node* bg = GetWidget("bg_login_effect")) bg->setVisible(index == kDLTX);
  if (tabbar_) {
    // The emoji tab has no place in the bar unless the window shows it.
    tabbar_->SetToggleVisible(kEmoji, index == kEmoji);
    tabbar_->ChangeToIndex(index);
  }
  // Entry i stands for tab i + 1: with index 2, entry 1 loads the select picture and the others go
  // back to normal.
  for (size_t i = 0; i < tab_images_.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (auto* img = tab_images_[i].as<ImageView>())
      img->loadTexture(ResPath::GetFTabbar(FormatText(n == index ? "cool_chat_tab_%s_select" : "cool_chat_tab_%s_normal", n)));
  }
  switch (index) {
    case kHeadIcon: OnFlushHeadIconView(); break;
    case kBubble: OnFlushBubbleView(); break;
    case kEmoji: OnFlushEmojiView(); break;
    case kDLTX: OnFlushDLTXView(); break;
    default: break;
  }
}

void CoolChatView::OpenCallBack() { PlayOpenCloseSound(); }

void CoolChatView::CloseCallBack() { PlayOpenCloseSound(); }

void CoolChatView::OnFlush(const XuiFlushParam& param_t, int index) {
  for (size_t k = 0; k < param_t.size(); ++k) {
    switch (index) {
      case kHeadIcon: OnFlushHeadIconView(); break;
      case kBubble: OnFlushBubbleView(); break;
      case kEmoji: OnFlushEmojiView(); break;
      case kDLTX: OnFlushDLTXView(); break;
      default: break;
    }
  }
}

void CoolChatView::ReleaseCallBack() {
  ReleaseCoolChatHeadIconView();
  ReleaseCoolChatBubbleView();
  ReleaseCoolChatEmojiView();
  ReleaseCoolChatDLTXView();
  // The pictures sit on the bar's buttons, so their references go before the bar. The base's
  // tabbar only points at what tabbar_ owns and is cleared first so that it does not dangle.
  tab_images_.clear();
  tabbar = nullptr;
  tabbar_.reset();
}

// ---- reminders ----

void CoolChatView::OnRemindChange(const std::string& remind_name, int num) {
  int tab = 0;
  if (remind_name == RemindName::CoolChatHeadIcon) tab = kHeadIcon;
  else if (remind_name == RemindName::CoolChatBuddle) tab = kBubble;
  else if (remind_name == RemindName::CoolChatDLTX) tab = kDLTX;
  if (tab == 0) return;
  if (tabbar_) tabbar_->SetRemindByIndex(tab, num > 0);
  RefreshCellDots(tab);
}

// Asks the cells already built to look at their reminders again, leaving the list's data and
// selection alone. A tab that is not loaded has no list and is skipped.
void CoolChatView::RefreshCellDots(int tab) {
  ListView* list = GetList(tab);
  if (!list) return;
  for (BaseRender* r : list->GetAllItems()) {
    if (tab == kHeadIcon) {
      if (auto* c = dynamic_cast<HeadIconItemCell*>(r)) c->SetRedRemindEffect();
    } else if (tab == kBubble) {
      if (auto* c = dynamic_cast<BubbleItemCell*>(r)) c->SetRedRemindEffect();
    } else if (auto* c = dynamic_cast<DLTXItemCell*>(r)) {
      c->SetRedRemindEffect();
    }
  }
}

// ---- shared helpers ----

std::unique_ptr<ListView> CoolChatView::MakeList(Node* parent, const char* ph_name, int item_record,
                                                 std::function<std::unique_ptr<BaseRender>()> factory,
                                                 bool step_build) {
  // The placeholder gives the list its place and size. The result is null when it or the parent is
  // missing, so a list made here must be tested before use.
  auto ph = ph_list.find(ph_name);
  if (!parent || ph == ph_list.end()) {
    DebugLog("[CoolChatView] no place for the list ", ph_name);
    return nullptr;
  }
  const LayoutTablePtr table = UiLayoutTables::Get(kLayoutName);
  const LayoutRecord* item = table ? table->Get(item_record) : nullptr;
  const Rect r = ph->second;
  auto make = [factory = std::move(factory), step_build]() {
    std::unique_ptr<BaseRender> render = factory();
    if (render && step_build) render->SetIsUseStepCalc(true);
    return render;
  };
  auto list = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                               std::move(make), item);
  list->SetJumpDirection(ListView::Top);
  list->AddTo(parent);
  return list;
}

void CoolChatView::SetRichText(const char* name, const std::string& text) {
  if (auto* rich = dynamic_cast<RichText*>(GetWidget(name))) {
    RichTextUtil::ParseRichText(rich, text, kTextSize, TextColor());
    XUI::RichTextSetCenter(rich);
  }
}

// With shown 5 and lit 3, stars 1 to 3 get img_star_3, 4 and 5 get img_star_4, and 6 to 10 are
// hidden. lit may exceed shown, because visibility depends on shown alone.
void CoolChatView::DrawStars(int shown, int lit) {
  Node* row = GetWidget("layout_head_icon_star");
  if (!row) return;
  row->setVisible(shown > 0);
  for (int i = 1; i <= kStars; ++i) {
    auto* star = dynamic_cast<ImageView*>(GetWidget("img_head_icon_star_" + std::to_string(i)));
    if (!star) continue;
    star->setVisible(i <= shown);
    star->loadTexture(ResPath::GetFCommon(i <= lit ? "img_star_3" : "img_star_4"));
  }
}

// Everything is hidden first, so nothing from the previous selection or tab remains. activate wins
// over both groups, and item_group over vip_group; with none of them set all three stay hidden.
// worn counts only for the group shown, where it swaps put on for put off.
void CoolChatView::ShowButtons(bool activate, bool item_group, bool vip_group, bool worn) {
  for (const char* name : {"btn_activate_head_icon", "layout_btn_group_active_item", "layout_btn_group_active_vip"})
    if (Node* n = GetWidget(name)) n->setVisible(false);
  if (activate) {
    if (Node* n = GetWidget("btn_activate_head_icon")) n->setVisible(true);
    return;
  }
  const char* group = item_group ? "layout_btn_group_active_item" : vip_group ? "layout_btn_group_active_vip" : nullptr;
  if (!group) return;
  if (Node* n = GetWidget(group)) n->setVisible(true);
  const bool item = item_group;
  if (Node* on = GetWidget(item ? "btn_put_on_head_icon_item" : "btn_put_on_head_icon_vip")) on->setVisible(!worn);
  if (Node* off = GetWidget(item ? "btn_put_off_head_icon_item" : "btn_put_off_head_icon_vip")) off->setVisible(worn);
}

void CoolChatView::BindButton(const char* name, std::function<void()> fn) {
  Node* n = GetWidget(name);
  if (!n) return;
  // The handlers passed by the entrance and emoji tabs capture a bare this, so the weak copy is
  // checked before they run; a click that arrives after the window is gone does nothing.
  std::weak_ptr<int> alive = alive_;
  XUI::AddClickEventListener(n, [alive, fn = std::move(fn)] {
    if (!alive.expired()) fn();
  });
}

void CoolChatView::StartBob(const char* preview) {
  Node* n = GetWidget(preview);
  if (!n) return;
  // Stopping the old actions keeps a repeated load from stacking two bobs on one preview. The two
  // moves cancel out, kBob one way in one second and back in the next, so each round ends where it
  // began.
  n->stopAllActions();
  n->runAction(RepeatForever::create(
      Sequence::make(MoveBy::create(kBobTime, Vec2(0, kBob)), MoveBy::create(kBobTime, Vec2(0, -kBob)))));
}

void CoolChatView::DrawCostLine(Node* rich_node, const std::vector<ConsumeEntry>* cost) {
  auto* rich = dynamic_cast<RichText*>(rich_node);
  if (!rich) return;
  std::string text;
  if (Language::Instance) {
    if (!cost || cost->empty()) {
      text = Language::Instance->Text("Mars", "WarriorSpiritUpgradeMax");
    } else {
      const ConsumeEntry& c = cost->front();
      const ItemConfigRecord* cfg = ItemData::Config(c.id, c.type);
      // Holding exactly the count is enough: for a cost of 3, a bag with 3 gets kEnoughColor and
      // one with 2 gets kShortColor. Without the bag model held is 0.
      const int64_t held = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(c.id) : 0;
      text = Language::Instance->Format("Mars", "ZhanlingConsume", c.id, cfg ? cfg->name : std::string(),
                                        held >= c.count ? kEnoughColor : kShortColor, c.count);
    }
  }
  RichTextUtil::ParseRichText(rich, text, kTextSize, TextColor());
  XUI::RichTextSetCenter(rich);
}

bool CoolChatView::FillAttrLists(TabLists& lists, const std::vector<AttrShowRow>& cur,
                                 const std::vector<AttrShowRow>& next) {
  auto fill = [](ListView* list, const std::vector<AttrShowRow>& rows) {
    if (!list) return;
    std::vector<ViewValue> data;
    // The model's rows are the player's job's already.
    for (const AttrShowRow& r : rows)
      data.push_back(ViewValue::Map({{"type_str", ViewValue(r.type_str)}, {"value_str", ViewValue(r.value_str)}}));
    list->SetDataList(std::move(data));
  };
  fill(lists.cur_attr.get(), cur);
  fill(lists.next_attr.get(), next);
  // The answer comes from the rows, not from the list widget, so it holds even when the list could
  // not be made. The entrance and emoji tabs use it to show their maximum level label.
  return next.empty();
}

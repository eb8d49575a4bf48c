// The head frame and bubble tabs: one drawing for both, over their model reads (kind 1 head
// frames, kind 2 bubbles, as the requests number them).
#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/cool_chat/cool_chat_renders.h"
#include "game/cool_chat/cool_chat_view.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"

namespace {
// These numbers also go out in the requests: operations 1 and 2 activate or upgrade a row of that
// kind, while operations 4 and 5 take the kind as their next argument.
constexpr int kHead = 1, kBubbleKind = 2;

int TabOf(int kind) { return kind == kHead ? CoolChatView::kHeadIcon : CoolChatView::kBubble; }

// Points into the model's own vector and hands over no ownership. Null means there is no model,
// which is not the same as an empty table.
const std::vector<CoolChatEntry>* Rows(int kind) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return nullptr;
  return kind == kHead ? &d->getHeadIconConfig() : &d->getBubbleConfig();
}
const CoolChatEntry* Row(int kind, int row) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return nullptr;
  return kind == kHead ? d->getHeadIconConfigByIndex(row) : d->getBubbleConfigByIndex(row);
}
// Level 0 stands for a row not yet activated, and a missing model reads the same way.
int Level(int kind, int row) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return 0;
  return kind == kHead ? d->getHeadIconLevel(row) : d->getBubbleLevel(row);
}
// The number of the row being worn. Without a model it is 0, which matches no row because rows
// count from 1.
int Worn(int kind) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return 0;
  return kind == kHead ? d->getCoodChatHeadIndex() : d->getCoolChatBubbleIndex();
}
const ConsumeList* Cost(int kind, int row, int level) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return nullptr;
  return kind == kHead ? d->getHeadIconLevelCost(row, level) : d->getBubbleLevelCost(row, level);
}
AttrShowPair AttrShow(int kind, int row, int level) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return {};
  return kind == kHead ? d->getHeadIconAttrShow(row, level) : d->getBubbleAttrShow(row, level);
}
// The id picks the art and the name, and need not equal the row number. An entry without one falls
// back to 0.
int Id(int kind, const CoolChatEntry& e) {
  return kind == kHead ? e.headId.value_or(0) : e.bubbleId.value_or(0);
}
std::string Name(int kind, int id) {
  if (!Language::Instance) return {};
  return Language::Instance->TextAt({"CoolChat", kind == kHead ? "HeadIconName" : "BubbleName", id});
}
}  // namespace

// ---- the named operations of the two tabs ----

void CoolChatView::InitCoolChatHeadIconView() { InitFamily(kHead); }
void CoolChatView::InitCoolChatBubbleView() { InitFamily(kBubbleKind); }
void CoolChatView::ReleaseCoolChatHeadIconView() { head_.Reset(); }
void CoolChatView::ReleaseCoolChatBubbleView() { bubble_.Reset(); }
void CoolChatView::SetChatHeadListVisible(bool visible) { SetFamilyVisible(kHead, visible); }
void CoolChatView::SetBubbleListVisible(bool visible) { SetFamilyVisible(kBubbleKind, visible); }
void CoolChatView::OnFlushHeadIconView() { FlushFamily(kHead); }
void CoolChatView::OnFlushBubbleView() { FlushFamily(kBubbleKind); }
void CoolChatView::OnSelectHeadIconCell(BaseRender*, int index) { SelectFamily(kHead, index); }
void CoolChatView::OnSelectBubbleCell(BaseRender*, int index) { SelectFamily(kBubbleKind, index); }
void CoolChatView::FlushHeadIconStar() { FlushFamilyStar(kHead); }
void CoolChatView::FlushBubbleStar() { FlushFamilyStar(kBubbleKind); }
void CoolChatView::FlushHeadIconAttrList() { FlushFamilyAttr(kHead); }
void CoolChatView::FlushBubbleAttrList() { FlushFamilyAttr(kBubbleKind); }

// Both tabs use the same button names, so each binds its own handlers when SetFamilyVisible shows
// it, not once in InitFamily.
void CoolChatView::RegisterHeadBtnEventListener() {
  BindButton("btn_activate_head_icon", [this] { OnHeadIconActive(); });
  BindButton("btn_upgrade_head_icon_item", [this] { OnHeadIconLeveUp(); });
  for (const char* on : {"btn_put_on_head_icon_item", "btn_put_on_head_icon_vip"})
    BindButton(on, [this] { OnHeadIconPutOn(); });
  for (const char* off : {"btn_put_off_head_icon_item", "btn_put_off_head_icon_vip"})
    BindButton(off, [this] { OnHeadIconPutOff(); });
}

// Must cover the same names as the head version: a button bound in only one of them would still
// act for that tab while the other is shown.
void CoolChatView::RegisterBubbleBtnEventListener() {
  BindButton("btn_activate_head_icon", [this] { OnBubbleActive(); });
  BindButton("btn_upgrade_head_icon_item", [this] { OnBubbleLeveUp(); });
  for (const char* on : {"btn_put_on_head_icon_item", "btn_put_on_head_icon_vip"})
    BindButton(on, [this] { OnBubblePutOn(); });
  for (const char* off : {"btn_put_off_head_icon_item", "btn_put_off_head_icon_vip"})
    BindButton(off, [this] { OnBubblePutOff(); });
}

// Only rows unlocked with items are activated by the player; the server grants the others.
void CoolChatView::OnHeadIconActive() {
  const CoolChatEntry* row = Row(kHead, curHeadIconSelect);
  if (row && row->activeType == ActiveType::item) CoolChatCtrl::SendCoolChatOperate(1, curHeadIconSelect);
}
// Activation and upgrade are the same request, operation 1 with the row number; nothing sent here
// says which of the two is meant.
void CoolChatView::OnHeadIconLeveUp() { CoolChatCtrl::SendCoolChatOperate(1, curHeadIconSelect); }
// Wearing names the kind and then the row: head row 3 goes out as 4, 1, 3. Taking off sends the
// kind alone.
void CoolChatView::OnHeadIconPutOn() { CoolChatCtrl::SendCoolChatOperate(4, 1, curHeadIconSelect); }
void CoolChatView::OnHeadIconPutOff() { CoolChatCtrl::SendCoolChatOperate(5, 1); }

void CoolChatView::OnBubbleActive() {
  const CoolChatEntry* row = Row(kBubbleKind, curBubbleSelect);
  if (row && row->activeType == ActiveType::item) CoolChatCtrl::SendCoolChatOperate(2, curBubbleSelect);
}
void CoolChatView::OnBubbleLeveUp() { CoolChatCtrl::SendCoolChatOperate(2, curBubbleSelect); }
void CoolChatView::OnBubblePutOn() { CoolChatCtrl::SendCoolChatOperate(4, 2, curBubbleSelect); }
void CoolChatView::OnBubblePutOff() { CoolChatCtrl::SendCoolChatOperate(5, 2); }

// ---- the shared drawing ----

void CoolChatView::InitFamily(int kind) {
  TabLists& lists = Lists(TabOf(kind));
  // The list doubles as the mark that the tab is built: until it is reset, a second call changes
  // nothing and leaves the selection alone.
  if (lists.list) return;
  Node* holder = GetWidget("layout_head_icon");
  std::weak_ptr<int> alive = alive_;
  if (kind == kHead) {
    lists.list = MakeList(holder, "ph_head_icon_list", kHeadCellRecord, [] { return std::make_unique<HeadIconItemCell>(); },
                          true);
  } else {
    lists.list = MakeList(holder, "ph_head_icon_list", kBubbleCellRecord, [] { return std::make_unique<BubbleItemCell>(); },
                          true);
  }
  if (lists.list)
    lists.list->SetSelectCallBack([this, alive, kind](BaseRender* cell, int index) {
      // The callback holds a bare this, so the weak handle must be tested before any member is
      // touched; once it has expired the tap is dropped.
      if (alive.expired()) return;
      if (kind == kHead) OnSelectHeadIconCell(cell, index);
      else OnSelectBubbleCell(cell, index);
    });
  Node* root = root_node.get();
  // The return type is written out because the branches make different classes, which a lambda
  // could not deduce. The kind is captured by value, so the factory does not depend on this call's
  // locals.
  auto attr_row = [kind]() -> std::unique_ptr<BaseRender> {
    if (kind == kHead) return std::make_unique<HeadIconAttrItem>();
    return std::make_unique<BubbleAttrItem>();
  };
  lists.cur_attr = MakeList(root ? GetWidget("layout_cool_chat") : nullptr, "ph_head_icon_cur_attr", kAttrRecord, attr_row, false);
  lists.next_attr = MakeList(root ? GetWidget("layout_cool_chat") : nullptr, "ph_head_icon_next_attr", kAttrRecord, attr_row, false);
  for (ListView* l : {lists.cur_attr.get(), lists.next_attr.get()})
    if (l) l->SetItemsInterval(kAttrInterval);
  if (kind == kHead) {
    SetRichText("rich_head_icon_max_level", Language::Instance ? Language::Instance->Text("CoolChat", "MaxLevel") : "");
    if (auto* portrait = dynamic_cast<ImageView*>(GetWidget("img_head_icon_show"))) {
      // Job values of 0 or less use the art of job 1: job 0 with sex 1 loads big_1_1, job 3 with
      // sex 0 loads big_3_0.
      const int64_t job = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_TRANFER_JOB) : 0;
      const int64_t sex = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
      portrait->loadTexture(ResPath::GetFRoleHead(FormatText("big_%s_%s", job > 0 ? job : 1, sex)));
    }
    StartBob("layout_head_icon_show");
    curHeadIconSelect = 1;
  } else {
    StartBob("layout_bubble_show");
    curBubbleSelect = 1;
  }
}

void CoolChatView::SetFamilyVisible(int kind, bool visible) {
  const TabLists& lists = Lists(TabOf(kind));
  for (ListView* l : {lists.list.get(), lists.cur_attr.get(), lists.next_attr.get()})
    if (l && l->GetView()) l->GetView()->setVisible(visible);
  if (Node* preview = GetWidget(kind == kHead ? "layout_head_icon_show" : "layout_bubble_show")) preview->setVisible(visible);
  // Hiding must stop before the binding, otherwise the tab being hidden would claim the buttons it
  // shares with the other tab.
  if (!visible) return;
  if (kind == kHead) RegisterHeadBtnEventListener();
  else RegisterBubbleBtnEventListener();
}

void CoolChatView::FlushFamily(int kind) {
  TabLists& lists = Lists(TabOf(kind));
  const std::vector<CoolChatEntry>* rows = Rows(kind);
  if (!lists.list || !rows) return;
  std::vector<ViewValue> data;
  // Items carry only their row number, so a table of three rows gives 1, 2, 3.
  for (size_t i = 1; i <= rows->size(); ++i) data.emplace_back(static_cast<int64_t>(i));
  lists.list->SetDataList(std::move(data));
  // The selection is put back after the data is replaced. A number beyond the new count is not
  // selected, and the stored one stays as it was.
  const int select = kind == kHead ? curHeadIconSelect : curBubbleSelect;
  if (select >= 1 && select <= lists.list->GetCount()) lists.list->SelectIndex(select);
}

void CoolChatView::SelectFamily(int kind, int index) {
  const CoolChatEntry* row = Row(kind, index);
  if (!row) return;
  const int id = Id(kind, *row);
  if (kind == kHead) {
    // Stored before the two flushes at the end, because they take the row from this field and not
    // as an argument.
    curHeadIconSelect = index;
    if (auto* bg = dynamic_cast<ImageView*>(GetWidget("img_head_icon_bg_show")))
      bg->loadTexture(ResPath::GetFCoolChat("big_head_icon_" + std::to_string(id)));
    if (auto* zs = dynamic_cast<ImageView*>(GetWidget("img_head_icon_zs_show")))
      zs->loadTexture(ResPath::GetFCoolChat("big_head_icon_zs_" + std::to_string(id)));
  } else {
    curBubbleSelect = index;
    if (auto* b = dynamic_cast<ImageView*>(GetWidget("img_bubble_show")))
      b->loadTexture(ResPath::GetFCoolChat(FormatText("cool_chat_bubble_%d", id)));
    if (auto* zs = dynamic_cast<ImageView*>(GetWidget("img_bubble_zs_show")))
      zs->loadTexture(ResPath::GetFCoolChat(FormatText("bubble_zs_%d", id)));
  }
  SetRichText("rich_head_icon_name", Name(kind, id));
  FlushFamilyStar(kind);
  FlushFamilyAttr(kind);
}

void CoolChatView::FlushFamilyStar(int kind) {
  const int p = kind == kHead ? curHeadIconSelect : curBubbleSelect;
  const CoolChatEntry* row = Row(kind, p);
  if (!row) return;
  const int level = Level(kind, p);
  const bool item = row->activeType == ActiveType::item;
  // Item rows show stars and the price of the next level: level 0 asks for the cost of level 1,
  // which is the activation, and level 2 for that of level 3.
  if (item) {
    DrawStars(kStars, level);
    DrawCostLine(GetWidget("rich_head_icon_consume"), Cost(kind, p, level + 1));
  } else {
    // Other rows have no stars, and the widget of the cost line carries a sentence instead: the
    // activated tip above level 0, otherwise how the row is unlocked.
    DrawStars(0, 0);
    std::string text;
    if (Language::Instance) {
      if (level > 0) {
        text = Language::Instance->Text("CoolChat", "HasActiveTip");
      } else {
        text = Language::Instance->TextAt({"CoolChat", "ActiveTypeDesc", row->activeType});
        // Only the Vip sentence is formatted: a condition of 5 puts 5 into it, and a missing
        // condition puts 0.
        if (row->activeType == ActiveType::Vip) text = FormatText(text, row->activeCond.value_or(0));
      }
    }
    SetRichText("rich_head_icon_consume", text);
  }
  const bool worn = p == Worn(kind);
  // An activated row passes the item flag and its opposite, so exactly one of those two is set,
  // along with the worn state. At level 0 only the first flag is set.
  if (level > 0) ShowButtons(false, item, !item, worn);
  else ShowButtons(true, false, false, false);
}

void CoolChatView::FlushFamilyAttr(int kind) {
  const int p = kind == kHead ? curHeadIconSelect : curBubbleSelect;
  // The level is read afresh, so this has to run again after a level change for the bonuses to
  // follow.
  const AttrShowPair show = AttrShow(kind, p, Level(kind, p));
  const bool at_top = FillAttrLists(Lists(TabOf(kind)), show.cur, show.next);
  if (Node* max = GetWidget("rich_head_icon_max_level")) max->setVisible(at_top);
}

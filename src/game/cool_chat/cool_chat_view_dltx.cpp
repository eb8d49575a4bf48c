// The entrance effect tab. Its list is the model's sorted display list (the worn effect first),
// re-sorted on every push; the selection is a list position, so after a re-sort it shows
// whatever entry now stands there.
#include "config/text/text_tables.h"
#include "game/common/frame_time.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/cool_chat/cool_chat_renders.h"
#include "game/cool_chat/cool_chat_view.h"
#include "platform/scene/sprite.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"

namespace {
// Positions count from 1: with five entries, 5 gives element 4, while 0 and 6 give null, as does a
// missing model. The pointer reaches into the model's list, which a push re-sorts, so callers look
// the entry up each time instead of keeping it.
const LoginEffectEntry* Entry(int position) {
  CoolChatData* d = CoolChatData::Instance;
  if (!d || position < 1 || position > static_cast<int>(d->GetLoginEffectData().size())) return nullptr;
  return &d->GetLoginEffectData()[static_cast<size_t>(position - 1)];
}
}  // namespace

void CoolChatView::InitCoolChatDLTXView() {
  if (dltx_.list) return;
  std::weak_ptr<int> alive = alive_;
  dltx_.list = MakeList(GetWidget("layout_head_icon"), "ph_head_icon_list", kBubbleCellRecord,
                        [] { return std::make_unique<DLTXItemCell>(); }, true);
  if (dltx_.list)
    dltx_.list->SetSelectCallBack([this, alive](BaseRender* cell, int index) {
      if (!alive.expired()) OnSelectDLTXCell(cell, index);
    });
  Node* holder = GetWidget("layout_cool_chat");
  auto attr_row = []() -> std::unique_ptr<BaseRender> { return std::make_unique<DLTXAttrItem>(); };
  dltx_.cur_attr = MakeList(holder, "ph_head_icon_cur_attr", kAttrRecord, attr_row, false);
  dltx_.next_attr = MakeList(holder, "ph_head_icon_next_attr", kAttrRecord, attr_row, false);
  for (ListView* l : {dltx_.cur_attr.get(), dltx_.next_attr.get()})
    if (l) l->SetItemsInterval(kAttrInterval);
  StartBob("layout_dltx_show");
  curDLTXSelect = 1;
}

void CoolChatView::ReleaseCoolChatDLTXView() {
  dltx_.Reset();
  // The effect hangs on the preview node and not on a list, so Reset does not reach it.
  if (Node* eff = dltx_effect_.get()) eff->removeFromParent();
  dltx_effect_ = NodeRef();
}

void CoolChatView::SetDLTXListVisible(bool visible) {
  for (ListView* l : {dltx_.list.get(), dltx_.cur_attr.get(), dltx_.next_attr.get()})
    if (l && l->GetView()) l->GetView()->setVisible(visible);
  if (Node* preview = GetWidget("layout_dltx_show")) preview->setVisible(visible);
  // The shared buttons may still carry another tab's handlers, so they are bound anew each time
  // this tab is shown.
  if (visible) RegisterDLTXBtnEventListener();
}

void CoolChatView::RegisterDLTXBtnEventListener() {
  BindButton("btn_activate_head_icon", [this] { OnDLTXActive(); });
  BindButton("btn_upgrade_head_icon_item", [this] { OnDLTXLeveUp(); });
  // FlushDLTXStar never asks for the vip group, but its buttons are bound as well so that no
  // handler of another tab stays on them.
  for (const char* on : {"btn_put_on_head_icon_item", "btn_put_on_head_icon_vip"})
    BindButton(on, [this] { OnDLTXPutOn(); });
  for (const char* off : {"btn_put_off_head_icon_item", "btn_put_off_head_icon_vip"})
    BindButton(off, [this] { OnDLTXPutOff(); });
}

void CoolChatView::OnFlushDLTXView() {
  CoolChatData* d = CoolChatData::Instance;
  if (!dltx_.list || !d) return;
  std::vector<ViewValue> data;
  for (size_t i = 1; i <= d->GetLoginEffectData().size(); ++i) data.emplace_back(static_cast<int64_t>(i));
  dltx_.list->SetDataList(std::move(data));
  // Nothing here draws the preview, stars or attributes directly; that is the work of
  // OnSelectDLTXCell, the list's select callback. A position past the end, such as 4 with three
  // entries, is not selected.
  if (curDLTXSelect >= 1 && curDLTXSelect <= dltx_.list->GetCount()) dltx_.list->SelectIndex(curDLTXSelect);
}

void CoolChatView::OnSelectDLTXCell(BaseRender*, int index) {
  const LoginEffectEntry* e = Entry(index);
  if (!e) return;
  // Stored only after the entry is found, and before the two flushes at the end, which read
  // curDLTXSelect instead of taking the index.
  curDLTXSelect = index;
  if (auto* frame = dynamic_cast<ImageView*>(GetWidget("img_dltx_show")))
    frame->loadTexture(ResPath::GetFCoolChat("login_effect_frame2"));
  if (auto* zs = dynamic_cast<ImageView*>(GetWidget("img_dltx_zs_show"))) {
    zs->loadTexture(ResPath::GetFCoolChat(FormatText("dltx_zs_%d", e->row.effectType)));
    zs->setVisible(false);
  }
  SetRichText("rich_head_icon_name",
              Language::Instance ? Language::Instance->TextAt({"CoolChat", "DLTXName", e->row.effectType}) : "");
  // The preview effect is made anew for every selection, above the preview's other children.
  if (Node* old = dltx_effect_.get()) old->removeFromParent();
  dltx_effect_ = NodeRef();
  if (Node* show = GetWidget("layout_dltx_show")) {
    // effectId picks the animation, while effectType picks the name text and is what the requests
    // carry.
    const AnimRes anim = ResPath::GetEffectAnimPath(e->row.effectId);
    auto eff = XUI::CreateAnimateSprite(anim.path, anim.name, AnimateSprite::kEndlessLoops, FrameTime::Effect);
    eff->setPosition(kDLTXEffectX, kDLTXEffectY);
    eff->setScale(1);
    dltx_effect_ = NodeRef(show->addChild(std::move(eff), 100));
  }
  FlushDLTXStar();
  FlushDLTXAttrList();
}

void CoolChatView::FlushDLTXStar() {
  const LoginEffectEntry* e = Entry(curDLTXSelect);
  if (!e) return;
  // The row has ten stars: with a maximum level of 12 and a current level of 11, ten are shown and
  // all ten are lit.
  DrawStars(std::min(e->row.maxLevel, kStars), e->curLv);
  // A null cost makes DrawCostLine write the maximum text, so a level that merely lacks a cost row
  // must not take this branch.
  if (e->isMaxLv) {
    DrawCostLine(GetWidget("rich_head_icon_consume"), nullptr);
  } else if (e->consumes) {
    const std::vector<ConsumeEntry> cost = {*e->consumes};
    DrawCostLine(GetWidget("rich_head_icon_consume"), &cost);
  } else {
    // A level without a cost row: no cost line.
    SetRichText("rich_head_icon_consume", "");
  }
  const bool worn = CoolChatData::Instance && CoolChatData::Instance->getCoolChatDLTXIndex() == e->row.effectType;
  // Level 0 means not yet activated and offers the activate button alone; from level 1 the item
  // group appears, with put on or put off chosen by worn.
  if (e->curLv > 0) ShowButtons(false, true, false, worn);
  else ShowButtons(true, false, false, false);
}

void CoolChatView::FlushDLTXAttrList() {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return;
  // The model takes the list position here, not the effect type.
  const AttrShowPair show = d->getDLTXAttrShow(curDLTXSelect);
  const bool at_top = FillAttrLists(dltx_, show.cur, show.next);
  if (Node* max = GetWidget("rich_head_icon_max_level")) max->setVisible(at_top);
}

// Activating and levelling up send the same request, 1 with the effect type; the current level
// decides which of the two buttons is on show.
void CoolChatView::OnDLTXActive() {
  if (const LoginEffectEntry* e = Entry(curDLTXSelect)) CoolChatCtrl::CSLoginEffectReq(1, e->row.effectType);
}
void CoolChatView::OnDLTXLeveUp() {
  if (const LoginEffectEntry* e = Entry(curDLTXSelect)) CoolChatCtrl::CSLoginEffectReq(1, e->row.effectType);
}
void CoolChatView::OnDLTXPutOn() {
  if (const LoginEffectEntry* e = Entry(curDLTXSelect)) CoolChatCtrl::CSLoginEffectReq(2, e->row.effectType);
}
// Taking off is the put on request with type 0, so it needs no entry and does not depend on the
// selection.
void CoolChatView::OnDLTXPutOff() { CoolChatCtrl::CSLoginEffectReq(2, 0); }

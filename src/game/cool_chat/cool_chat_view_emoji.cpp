// The emoji tab: the groups with their unlock levels, the one shared emoji level in digits, its
// attributes and the cost of the next level.
#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_ctrl.h"
#include "game/cool_chat/cool_chat_data.h"
#include "game/cool_chat/cool_chat_renders.h"
#include "game/cool_chat/cool_chat_view.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/progress_bar.h"

namespace {
constexpr float kDigitSpace = -4;
constexpr int kCentre = 1;
}  // namespace

void CoolChatView::InitCoolChatEmojiView() {
  if (emoji_.list) return;
  std::weak_ptr<int> alive = alive_;
  emoji_.list = MakeList(GetWidget("layout_emoji"), "ph_emoji_group_list", kEmojiCellRecord,
                         [] { return std::make_unique<EmojiGroupItemCell>(); }, true);
  if (emoji_.list)
    emoji_.list->SetSelectCallBack([this, alive](BaseRender* cell, int index) {
      if (!alive.expired()) OnSelectEmojiGroupCell(cell, index);
    });
  Node* holder = GetWidget("layout_cool_chat_emoji");
  auto attr_row = []() -> std::unique_ptr<BaseRender> { return std::make_unique<EmojiAttrItem>(); };
  emoji_.cur_attr = MakeList(holder, "ph_emoji_cur_attr", kEmojiAttrRecord, attr_row, false);
  emoji_.next_attr = MakeList(holder, "ph_emoji_next_attr", kEmojiAttrRecord, attr_row, false);
  for (ListView* l : {emoji_.cur_attr.get(), emoji_.next_attr.get()})
    if (l) l->SetItemsInterval(kAttrInterval);
  auto level = ph_list.find("ph_emoji_level");
  // Without the holder or the placeholder emoji_number_ stays null, and the flush skips the
  // digits.
  if (holder && level != ph_list.end()) {
    emoji_number_ = std::make_unique<NumberBar>();
    emoji_number_->SetRootPath(ResPath::GetFUINumberRoot() + "ghost_txt_");
    emoji_number_->SetGravity(kCentre);
    emoji_number_->SetSpace(kDigitSpace);
    // The holder takes over the view, while the NumberBar object stays with the window to change
    // the digits later. The view goes to the middle of the placeholder: x 100 and width 60 give
    // 130.
    if (auto view = emoji_number_->TakeView()) {
      const Rect r = level->second;
      view->setPosition(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
      holder->addChild(std::move(view), 5);
    }
  }
  // These two texts are written once; FlushEmojiAttrList only switches them on and off.
  SetRichText("rich_emoji_un_active", Language::Instance ? Language::Instance->Text("CoolChat", "UnActiveTip") : "");
  SetRichText("rich_emoji_max_level", Language::Instance ? Language::Instance->Text("CoolChat", "MaxLevel") : "");
  // This button serves the emoji tab alone, so binding it once at load is enough, unlike the
  // buttons the other tabs share.
  BindButton("btn_upgrade_emoji", [this] { OnEmojiUpLevel(); });
}

void CoolChatView::ReleaseCoolChatEmojiView() {
  emoji_.Reset();
  emoji_number_.reset();
}

void CoolChatView::OnFlushEmojiView() {
  CoolChatData* d = CoolChatData::Instance;
  if (!emoji_.list || !d) return;
  std::vector<ViewValue> groups;
  for (int g = 1; g <= d->getEmojiConfigGroupNum(); ++g) groups.emplace_back(static_cast<int64_t>(g));
  emoji_.list->SetDataList(std::move(groups));
  FlushEmojiAttrList();
  const int level = d->getEmojiLevel();
  // The cost belongs to the level being bought: at level 3 the entry for 4 is asked for. When
  // there is none, DrawCostLine writes the maximum text.
  DrawCostLine(GetWidget("rich_emoji_cost_desc"), d->getEmojiLevelCost(level + 1));
  if (emoji_number_) emoji_number_->SetNumber(level);
}

// All groups share one level, so the chosen group makes no difference to the attributes and the
// parameters are not read.
void CoolChatView::OnSelectEmojiGroupCell(BaseRender*, int) { FlushEmojiAttrList(); }

void CoolChatView::FlushEmojiAttrList() {
  CoolChatData* d = CoolChatData::Instance;
  if (!d) return;
  const AttrShowPair show = d->getEmojiAttrShow(d->getEmojiLevel());
  const bool at_top = FillAttrLists(emoji_, show.cur, show.next);
  // The count is read after FillAttrLists has set the rows. No current rows brings up the tip, but
  // a list that could not be made keeps it hidden.
  if (Node* un = GetWidget("rich_emoji_un_active")) un->setVisible(emoji_.cur_attr && emoji_.cur_attr->GetCount() == 0);
  if (Node* max = GetWidget("rich_emoji_max_level")) max->setVisible(at_top);
}

// The request names no group, since the level is shared by all of them.
void CoolChatView::OnEmojiUpLevel() { CoolChatCtrl::SendCoolChatOperate(3); }

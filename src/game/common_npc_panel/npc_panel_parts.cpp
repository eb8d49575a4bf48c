/*
 * Builds and fills the widgets that NPC recycle and exchange panels share, and keeps a panel
 * subscribed to bag changes. The free functions hold no state of their own: they act on the nodes
 * and labels handed to them and read shared singletons or config tables. NpcBagWatch is the part
 * with state: Start hands a shared listener to the current ItemData, and Stop, also run by the
 * destructor, takes it back from that same instance.
 */
#include "game/common_npc_panel/npc_panel_parts.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/shop/shop_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace NpcPanelParts {

void AddExchangeLink(Node* link_at, float font_size, std::string view_name) {
  if (!link_at) return;
  const std::string text = Language::Instance ? Language::Instance->Text("NpcDialog", "Exchange") : std::string();
  const C3b green = COLOR3B.COLOR_36FF00;
  // The handler owns its copy of the view name and looks up ViewManager at click time, so a click
  // with no manager does nothing.
  auto link = RichTextUtil::CreateLinkText(text, font_size, Color3B{green.r, green.g, green.b}, [name = std::move(view_name)] {
    if (ViewManager::Instance) ViewManager::Instance->Open(name);
  });
  link->setName("link_exchange");
  link_at->addChild(std::move(link), kListZ);
}

std::unique_ptr<GridScroll> CreateGrid(const XuiPhList& ph, Node* page, const char* table, int record, const char* list_ph,
                                       const char* item_ph, ListView::RenderFactory factory, const char* who) {
  auto at = ph.find(list_ph);
  if (at == ph.end() || !page) {
    ErrorLog(std::string("[") + who + "] the panel's layout lacks its list");
    return nullptr;
  }
  // Only the placeholder and the page are required. A missing table, record or row layout leaves
  // row null, and the grid is still created with it.
  const LayoutTablePtr t = UiLayoutTables::Get(table);
  const LayoutRecord* rec = t ? t->Get(record) : nullptr;
  const LayoutRecord* row = rec ? FindLayoutRecord(*rec, item_ph) : nullptr;
  const Rect r = at->second;
  auto grid = GridScroll::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, kColumns, std::move(factory), row);
  grid->AddTo(page, kListZ);
  return grid;
}

void WriteItemName(Label* name, int item_id) {
  if (!name) return;
  const ItemConfigRecord* cfg = ItemData::Config(item_id);
  if (!cfg) {
    name->setString("");
    return;
  }
  name->setString(cfg->name);
  const C3b c = Str2C3b(cfg->color);
  name->setTextColor(Color4B{c.r, c.g, c.b, 255});
  ShopView::setOutLine(name, true, true);
}

void DrawLeft(Label* left_text, Node* buy, std::optional<int> left) {
  // Clearing first means an unlimited row, or one drawn without Language, does not keep an earlier
  // count.
  if (left_text) left_text->setString("");
  // No value means unlimited, which differs from 0: zero or less is sold out.
  if (!left) {
    XUI::SetButtonEnabled(buy, true);
    return;
  }
  const bool sold_out = *left <= 0;
  if (left_text && Language::Instance)
    left_text->setString(sold_out ? Language::Instance->Format("FeiShengInfo", "LeftFashionCount1", 0)
                                  : Language::Instance->Format("FeiShengInfo", "LeftFashionCount2", *left));
  XUI::SetButtonEnabled(buy, !sold_out);
}

}  // namespace NpcPanelParts

void NpcBagWatch::Start(Fn fn) {
  // Without ItemData nothing is stored, so a later Start can still subscribe.
  if (listener_ || !ItemData::Instance) return;
  listener_ = std::make_shared<ItemData::ChangeFn>(
      [f = std::move(fn)](int type, std::optional<int> id, std::optional<int>, std::optional<int64_t>, std::optional<int>) {
        f(type, id);
      });
  owner_ = ItemData::Instance;
  owner_->NotifyDataChangeCallBack(listener_);
}

void NpcBagWatch::Stop() {
  // owner_ is compared with the current instance before use, so a replaced ItemData is not called
  // through the old pointer.
  if (listener_ && owner_ && owner_ == ItemData::Instance) owner_->UnNotifyDataChangeCallBack(listener_);
  listener_.reset();
  owner_ = nullptr;
}

/*
 * Draws an NPC's dialog from its table record and turns the player's clicks into requests. SetData
 * stores the NPC, the state and the server's values; opening the view, or calling SetData while it
 * is open, flushes it, and the flush ends in Redraw. Redraw throws away what the previous pass
 * drew and lets one helper per kind of layer build nodes into the panel. The helpers share
 * layer_nodes_, which finds and removes the nodes, and cells_, which owns the item cells. Click
 * handlers carry an index from 1 and look the record up again when they run.
 */
#include "game/task/npc_dialog_view.h"

#include <algorithm>

#include "base/log.h"
#include "config/tables/client_tables.h"
#include "config/tables/item_config.h"
#include "config/tables/npc_dialog_table.h"
#include "game/activity/activity_data.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/obj_attr.h"
#include "runtime/models/role_data.h"
#include "runtime/models/scene.h"
#include "runtime/ui/common_cell.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

const Color3B kNpcTextColor{255, 233, 185};
const Color3B kNpcLinkColor{28, 242, 28};
const Color3B kNpcUnmetColor{255, 60, 60};
constexpr int kNpcLayerZ = 10;

// Without role data every attribute reads 0, so a layer that asks for level 1 counts as unmet.
int64_t NpcRoleAttr(OBJ_ATTR key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The role attribute that holds a currency of the dialog's prices; nothing for another kind.
std::optional<OBJ_ATTR> NpcMoneyAttr(int money_type) {
  switch (money_type) {
    case MoneyType::BindCoin: return OBJ_ATTR::ACTOR_BIND_COIN;
    case MoneyType::Coin: return OBJ_ATTR::ACTOR_COIN;
    case MoneyType::BindYuanbao: return OBJ_ATTR::ACTOR_BIND_GOLD;
    case MoneyType::Yuanbao: return OBJ_ATTR::ACTOR_GOLD;
    // For such a kind OnClickButton makes no price check and goes on to send the request.
    default: return std::nullopt;
  }
}

// The link layer's conditions: the role's VIP grade among those listed, its level and circle at
// least those asked.
bool NpcTransmitMet(const NpcLayerPlace& place) {
  // The grade must be in the list itself, it is not a minimum: with {3, 4} listed, grade 5 fails.
  // A missing or empty list asks nothing.
  if (place.vip && !place.vip->empty() &&
      std::find(place.vip->begin(), place.vip->end(), NpcRoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE)) == place.vip->end())
    return false;
  // Level and circle are minimums: a level of 80 asked for is met at 80 and unmet at 79.
  if (place.level && NpcRoleAttr(OBJ_ATTR::CREATURE_LEVEL) < *place.level) return false;
  if (place.zhuan && NpcRoleAttr(OBJ_ATTR::ACTOR_CIRCLE) < *place.zhuan) return false;
  return true;
}

}  // namespace

NpcDialogView::NpcDialogView() : XuiBaseView(ViewName::NpcDialog) {
  texture_path_list = {"res/xui/f_npc_dialog.png"};
  config_tab = {{kLayoutTable, kLayoutRecord, {0}}};
  SetModal(true);
  is_any_click_close = true;
}

// Called here, while this class's members and overrides still exist; from the base destructor a
// virtual call would no longer reach ReleaseCallBack.
NpcDialogView::~NpcDialogView() { DeleteMe(); }

void NpcDialogView::SetData(int64_t obj_id, int npc_id, int state, std::vector<std::string> params) {
  obj_id_ = obj_id;
  npc_id_ = npc_id;
  state_ = state;
  params_ = std::move(params);
  // A closed dialog only stores the values; OpenCallBack flushes them later.
  if (IsOpen()) Flush();
}

// The result is a raw pointer that keeps nothing alive, so the methods here look it up again
// instead of storing it.
const NpcDialogRecord* NpcDialogView::Record() const {
  std::shared_ptr<const NpcDialogConfig> cfg = GetNpcDialogConfig();
  return cfg ? FindNpcDialog(*cfg, npc_id_, state_) : nullptr;
}

// The first entry with the name wins. The result is null for an unknown name and also when the
// referenced node no longer exists.
Node* NpcDialogView::LayerNode(const std::string& name) const {
  for (const auto& [n, ref] : layer_nodes_)
    if (n == name) return ref.get();
  return nullptr;
}

void NpcDialogView::LoadCallBack(int /*index*/, int loaded_times) {
  // Attached on the first load only, so a repeated load does not add a second handler.
  if (loaded_times <= 1) XUI::AddClickEventListener(GetWidget("btn_close"), [this] { Close(); });
}

void NpcDialogView::OpenCallBack() {
  PlayOpenCloseSound();
  // The layers are drawn once the layout is there: the flush waits for it.
  Flush();
}

void NpcDialogView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { Redraw(); }

// The references and the cells go together; the next open fills both again through Redraw.
void NpcDialogView::ReleaseCallBack() {
  layer_nodes_.clear();
  cells_.clear();
}

std::string NpcDialogView::Fill(const std::string& text) const { return SubstituteNpcParams(text, params_); }

// The panel takes ownership of the node and layer_nodes_ keeps only a reference to it. Without a
// panel the node is destroyed on return.
void NpcDialogView::AddLayerNode(const std::string& name, std::unique_ptr<Node> node) {
  Node* panel = GetWidget("layout_npc_dialog");
  if (!panel || !node) return;
  node->setName(name);
  layer_nodes_.emplace_back(name, NodeRef(panel->addChild(std::move(node), kNpcLayerZ)));
}

void NpcDialogView::Redraw() {
  Node* panel = GetWidget("layout_npc_dialog");
  if (!panel) return;
  // Old nodes must go before the new ones are added: they would stay visible, and LayerNode would
  // find them first under the same names. A reference whose node is already gone is skipped.
  for (auto& [name, ref] : layer_nodes_)
    if (Node* n = ref.get()) n->removeFromParent();
  layer_nodes_.clear();
  cells_.clear();
  // The title is set before the record is looked up, so it changes even when there is no record to
  // draw. An NPC that is not in the scene leaves it empty.
  if (auto* title = dynamic_cast<Label*>(GetWidget("lbl_npc_name"))) {
    const SceneObj* npc = Scene::Instance ? Scene::Instance->GetObjectByObjId(obj_id_) : nullptr;
    title->setString(npc ? npc->GetVo().name : std::string());
  }
  const NpcDialogRecord* rec = Record();
  std::shared_ptr<const NpcDialogConfig> cfg = GetNpcDialogConfig();
  if (!rec || !cfg) return;
  for (const auto& [layer, place] : NpcDialogLayers(*rec)) {
    const float y = static_cast<float>(place->y);
    const float font = static_cast<float>(NpcLayerFontSize(*place));
    if (place->img) DrawHeading(layer, *place->img, y);
    if (layer == "describe" && rec->describe) {
      // Under a heading the text starts 24 lower: with y at 300 the heading stands at 300 and the
      // text's top at 276.
      DrawText(layer, *rec->describe, place->img ? y - 24 : y, font);
    } else if (layer == "illustration" && rec->illustration) {
      DrawText(layer, *rec->illustration, place->img ? y - 24 : y, font);
    } else if (layer == "item_show") {
      DrawItems(y);
    } else if (layer == "btn_show") {
      DrawButtons(y);
    } else if (layer == "txt_transmit") {
      DrawTransmit(static_cast<float>(place->x.value_or(20)), y, font, static_cast<float>(place->space.value_or(6)));
    } else if (layer == "remain_time" && rec->remain_time) {
      DrawText(layer, rec->remain_time->txt, y, font);
    }
  }
  if (rec->layout_view) {
    int n = 0;
    for (const NpcExtraImg& img : rec->layout_view->texture_img) {
      auto image = XUI::CreateImageView(kWidth / 2, static_cast<float>(img.y), ResPath::GetFNpcDialog(NpcTextureImg(*cfg, img.img)));
      image->setAnchorPoint({0.5f, 0.5f});
      AddLayerNode("texture_img_" + std::to_string(++n), std::move(image));
    }
  }
}

void NpcDialogView::DrawHeading(const std::string& layer, int img, float y) {
  std::shared_ptr<const NpcDialogConfig> cfg = GetNpcDialogConfig();
  const std::string name = cfg ? NpcTextureImg(*cfg, img) : std::string();
  if (name.empty()) return;
  auto image = XUI::CreateImageView(kWidth / 2, y, ResPath::GetFNpcDialog(name));
  image->setAnchorPoint({0.5f, 0.5f});
  AddLayerNode(layer + "_heading", std::move(image));
}

// The text's top stands at y; its lines are centred in the panel's text width.
float NpcDialogView::DrawText(const std::string& layer, const std::string& text, float y, float font_size) {
  // A text width of 460 in a panel of 520 leaves 30 on each side.
  auto rich = XUI::CreateRichText((kWidth - kTextWidth) / 2, y, kTextWidth, font_size + 8);
  rich->setAnchorPoint({0, 1});
  // The placeholders are filled first, so the server's values go through the rich text parser with
  // the rest.
  RichTextUtil::ParseRichText(rich.get(), Fill(text), font_size, kNpcTextColor);
  XUI::RichTextSetCenter(rich.get());
  // Measured before the move below, after which the pointer is empty.
  const float h = rich->getContentSize().height;
  AddLayerNode(layer, std::move(rich));
  return h;
}

void NpcDialogView::DrawItems(float y) {
  const NpcDialogRecord* rec = Record();
  if (!rec) return;
  const std::vector<const NpcItemShow*> items =
      NpcItemsForJob(*rec, static_cast<int32_t>(NpcRoleAttr(OBJ_ATTR::ACTOR_PROF)));
  // The gaps lie between cells, one fewer than the cells. Three items take 3 * 64 + 2 * 12 = 216,
  // so the row starts at (520 - 216) / 2 = 152. The empty case is split off because size() - 1
  // would wrap around at zero.
  const float total = items.size() * kCellSize + (items.empty() ? 0 : (items.size() - 1) * kCellGap);
  float x = (kWidth - total) / 2;
  Node* panel = GetWidget("layout_npc_dialog");
  int n = 0;
  for (const NpcItemShow* item : items) {
    auto cell = std::make_unique<CommonCell>();
    // The cell puts its own view into the panel, so AddLayerNode is not used; the view is recorded
    // by hand below for Redraw to remove.
    cell->AddTo(panel, kNpcLayerZ);
    cell->SetPosition(x, y - kCellSize / 2);
    if (Node* v = cell->GetView()) {
      v->setScale(kCellSize / BaseCell::kSize);
      v->setName("item_show_" + std::to_string(++n));
      layer_nodes_.emplace_back(v->getName(), NodeRef(v));
    }
    cell->SetItem(item->id);
    // Keeps the cell object alive for as long as its view is shown.
    cells_.push_back(std::move(cell));
    x += kCellSize + kCellGap;
  }
}

void NpcDialogView::DrawButtons(float y) {
  const NpcDialogRecord* rec = Record();
  if (!rec || !rec->btn_show) return;
  const size_t count = rec->btn_show->size();
  // Worked out like the item row: two buttons take 2 * 150 + 20 = 320 and start at x 100 and 270.
  const float total = count * kButtonW + (count ? (count - 1) * kButtonGap : 0);
  float x = (kWidth - total) / 2;
  for (size_t i = 0; i < count; ++i) {
    const NpcBtnShow& b = (*rec->btn_show)[i];
    auto button = XUI::CreateButton(x, y - kButtonH / 2, kButtonW, kButtonH, Fill(b.btn_txt),
                                    ResPath::GetCommon("btn_common"));
    const int index = static_cast<int>(i) + 1;
    // The index is captured by value, as the loop's variables are gone when the click comes.
    XUI::AddClickEventListener(button.get(), [this, index] { OnClickButton(index); }, true);
    AddLayerNode("btn_show_" + std::to_string(index), std::move(button));
    if (b.need_gold && b.need_gold->count > 0) {
      auto price = XUI::CreateText(x, y - kButtonH / 2 - 24, kButtonW, 22, TextHAlign::Center,
                                   CommonFunc::GetNumStr(b.need_gold->count), 16, kNpcTextColor);
      AddLayerNode("btn_price_" + std::to_string(index), std::move(price));
    }
    x += kButtonW + kButtonGap;
  }
}

// The lines stand one under the other from y down, starting at x.
void NpcDialogView::DrawTransmit(float x, float y, float font_size, float space) {
  const NpcDialogRecord* rec = Record();
  if (!rec || !rec->txt_transmit) return;
  const NpcLayerPlace* place =
      rec->layout_view && rec->layout_view->txt_transmit ? &*rec->layout_view->txt_transmit : nullptr;
  // One result holds for the whole layer, so the lines share a colour. A layer without a place has
  // no conditions and counts as met.
  const bool met = !place || NpcTransmitMet(*place);
  float top = y;
  int n = 0;
  for (const NpcTransmitLine& line : *rec->txt_transmit) {
    const int index = ++n;
    auto link = RichTextUtil::CreateLinkText(Fill(line.txt), font_size, met ? kNpcLinkColor : kNpcUnmetColor,
                                             [this, index] { OnClickTransmit(index); });
    link->setAnchorPoint({0, 1});
    link->setPosition(x, top);
    // The font size is the least line height, so a link measured too low does not let the next
    // line overlap it. With y 200, height 18, font 20 and space 6 the second line starts at 174.
    top -= std::max(link->getContentSize().height, font_size) + space;
    AddLayerNode("txt_transmit_" + std::to_string(index), std::move(link));
  }
}

void NpcDialogView::OnClickButton(int index) {
  const NpcDialogRecord* rec = Record();
  // The record may have changed since the button was drawn, so the index is checked against the
  // present one.
  if (!rec || !rec->btn_show || index < 1 || index > static_cast<int>(rec->btn_show->size())) return;
  const NpcBtnShow& b = (*rec->btn_show)[index - 1];
  if (b.need_gold && b.alert_txt) {
    const std::optional<OBJ_ATTR> money = NpcMoneyAttr(b.need_gold->type);
    // Having exactly the price is enough. When the role has less, the alert is shown and the
    // dialog stays open.
    if (money && CommonFunc::CheckMoneyCount(*money) < b.need_gold->count) {
      if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(Fill(*b.alert_txt));
      return;
    }
  }
  const std::string func = Fill(b.funcName);
  // A button without a function sends nothing and leaves the dialog open.
  if (func.empty()) return;
  if (TaskCtrl::Instance) TaskCtrl::Instance->SendNpcTalkReq(obj_id_, func);
  Close();
}

void NpcDialogView::OnClickTransmit(int index) {
  const NpcDialogRecord* rec = Record();
  if (!rec || !rec->txt_transmit || index < 1 || index > static_cast<int>(rec->txt_transmit->size())) return;
  // Copied before Close, so the jump below does not depend on the record or on the link that was
  // clicked.
  const NpcTransmitLine line = (*rec->txt_transmit)[index - 1];
  Close();
  // A line with both a view and a fly id runs the view; a line with neither just closes the
  // dialog.
  if (line.open_view && !line.open_view->empty()) {
    if (ActivityData::Instance) ActivityData::Instance->JoinJump(*line.open_view);
  } else if (line.fly_id) {
    SceneCtrlEntry::SendQuicklyTransportReq(*line.fly_id);
  }
}

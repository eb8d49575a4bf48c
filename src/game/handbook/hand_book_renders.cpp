/*
 * Draws the rows of the card book: the type buttons, the suit rows with their card slots, and the
 * attribute and bonus rows of the upgrade window. Each render takes its bound data at a flush and
 * writes it into the widgets of its layout; the suit row also turns clicks into opening the
 * attribute tip or the upgrade window. Red dots and quality effects are nodes created on demand
 * and kept between flushes, so a flush compares the wanted state with the kept node before it
 * creates or removes anything.
 */
#include "game/handbook/hand_book_renders.h"

#include "base/log.h"
#include "config/text/text_tables.h"
#include "core/render_unit.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/handbook/hand_book_ctrl.h"
#include "game/handbook/hand_book_data.h"
#include "game/tips/desc_attr.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/view/view_manager.h"

namespace {

std::string BookText(const char* key) { return Language::Instance ? Language::Instance->TextAt({"HandBook", key}) : ""; }

void WriteRich(Node* node, const std::string& text, float size, C3b color, bool centred = false) {
  // A missing widget or one of another kind makes the cast null and the text is dropped, so
  // callers pass lookup results without checking them.
  auto* rich = dynamic_cast<RichText*>(node);
  if (!rich) return;
  RichTextUtil::ParseRichText(rich, text, size, Color3B{color.r, color.g, color.b});
  if (centred) XUI::RichTextSetCenter(rich);
}

void ShowNode(Node* n, bool v) {
  if (n) n->setVisible(v);
}

void LoadImage(Node* n, const std::string& path) {
  if (auto* img = dynamic_cast<ImageView*>(n)) img->loadTexture(path);
}

// The bonus texts are formats of the bonus rows too; as the lead of a suit's line they stand
// without their values: the words before the first placeholder.
std::string LeadOf(const std::string& format) {
  const size_t at = format.find('%');
  return at == std::string::npos ? format : format.substr(0, at);
}

Node* RenderWidget(const XuiNodeList& list, const std::string& name) {
  // Uses find, not the index operator, so asking for an absent name yields null and adds no entry
  // to the list.
  auto it = list.find(name);
  return it == list.end() ? nullptr : it->second.get();
}

}  // namespace

// ================================================================================ type button

void HandBookLeftRender::CreateChild() {
  BaseRender::CreateChild();
  SetSelectEffectImage(ResPath::GetHandBook("img_select"), Rect(10, 10, 10, 10));
}

void HandBookLeftRender::CreateSelectEffect() {
  BaseRender::CreateSelectEffect();
  if (!select_effect()) ErrorLog("BaseRender:CreateSelectEffect fail");
}

void HandBookLeftRender::OnFlush() {
  if (!data_.IsNumber()) return;
  const int type = static_cast<int>(data_.AsInt());
  LoadImage(RenderWidget(node_t_list, "img_hand_type"), ResPath::GetHandBook("img_tab_" + std::to_string(type)));
  // Without a model the type counts as having no reminder, which also takes down a dot left from
  // before.
  const bool remind = HandBookData::Instance && HandBookData::Instance->GetRemindNumByIndex(type) > 0;
  // Created only while none is held; otherwise each flush would stack another dot on the button.
  if (remind && !dot_.get()) dot_ = NodeRef(CommonFunc::CreateRemindEffect(GetView(), 20, kDotX, kDotY));
  if (!remind && dot_.get()) {
    CommonFunc::RemonveRemindEffect(dot_.get());
    // Clearing the reference is what allows the dot to be created again later.
    dot_ = NodeRef();
  }
}

// ================================================================================ suit row

Node* AreaInfoRender::Widget(const std::string& name) const { return RenderWidget(node_t_list, name); }

Node* AreaInfoRender::SlotWidget(const char* name, int slot) const {
  return Widget(std::string(name) + "_" + std::to_string(slot));
}

bool AreaInfoRender::HasCardRemind(int slot) const {
  // Slots count from 1 and the array from 0, so slot 1 reads dots_[0]; the range test runs before
  // the index is formed.
  return slot >= 1 && slot <= kSlots && dots_[static_cast<size_t>(slot - 1)].get() != nullptr;
}

AnimateSprite* AreaInfoRender::QualityEffect(int slot) const {
  if (slot < 1 || slot > kSlots) return nullptr;
  auto* eff = effects_[static_cast<size_t>(slot - 1)].as<AnimateSprite>();
  // An effect that is kept but hidden is reported as none, because OnFlush hides effects of
  // incomplete suits instead of deleting them.
  return eff && eff->isVisible() ? eff : nullptr;
}

// Builds the line from a lead, the attribute list and a state mark. An incomplete flat suit with 2
// of 4 cards and two attributes gives the lead, then 增加 with the first attribute, a comma and the
// second, then a red (2/4). A complete suit has every piece in green and ends with (已激活).
// Percentage suits get a % after each value.
std::string AreaInfoRender::BonusLine(const HandBookSuitInfo& suit) {
  const bool percent = suit.IsPercent();
  std::string lead;
  if (percent)
    lead = LeadOf(BookText(suit.isActive ? "attrAddActive" : "attrAddLock"));
  else
    lead = BookText(suit.isActive ? "tips1Active" : "tips1NActive");
  // Each piece gets its own colour tag, so the state mark can carry a different colour; an
  // incomplete suit's text stays untagged and takes the default colour passed to WriteRich.
  auto wrap = [&](const std::string& piece) { return suit.isActive ? "{wordcolor;00ff00;" + piece + "}" : piece; };
  const AttrList& attrs = suit.cfg.attr ? *suit.cfg.attr : suit.cfg.attrAdd ? *suit.cfg.attrAdd : AttrList{};
  std::string body;
  bool first = true;
  for (const AttrShowRow& row : HandBookData::GetAttrShow(attrs)) {
    body += (first ? "增加" : ",") + CommonFunc::trim(row.type_str) + row.value_str + (percent ? "%" : "");
    first = false;
  }
  std::string end = suit.isActive ? "{wordcolor;00ff00;(已激活)}"
                                  : "{wordcolor;ff0000;(" + std::to_string(suit.activeNum) + "/" + std::to_string(suit.maxNum) + ")}";
  // An empty body is skipped rather than wrapped, which would leave a colour tag around nothing.
  return wrap(lead) + (body.empty() ? "" : wrap(body)) + end;
}

void AreaInfoRender::CreateChild() {
  BaseRender::CreateChild();
  XUI::AddClickEventListener(Widget("img_suit_tip"), [this] { OnClickTip(); }, true);
  // The slot number is captured by value, so each listener keeps its own k after the loop has
  // moved on.
  for (int k = 1; k <= kSlots; ++k) XUI::AddClickEventListener(SlotWidget("img_card", k), [this, k] { OnClickCard(k); });
}

void AreaInfoRender::OnClickTip() {
  const HandBookSuitInfo* suit = data_.AsObject<HandBookSuitInfo>();
  ViewManager* vm = ViewManager::Instance;
  if (!suit || !vm || !HandBookData::Instance) return;
  AttrListF list;
  for (const AttrEntry& a : HandBookData::Instance->GetSuitAttr(suit->type, suit->suitIndex))
    list.push_back(AttrEntryF{a.type, static_cast<double>(a.value), a.job});
  auto* desc = dynamic_cast<DescAttr*>(vm->GetView(ViewName::DescAttr));
  // The cast may give null; the window is still opened then, only without this content and title.
  if (desc) desc->SetContent(std::move(list));
  vm->Open(ViewName::DescAttr);
  if (desc) desc->SetTytle("套 装 属 性");
}

void AreaInfoRender::OnClickCard(int slot) {
  const HandBookSuitInfo* suit = data_.AsObject<HandBookSuitInfo>();
  if (!suit || slot < 1 || static_cast<size_t>(slot) > suit->info.cardInfoList.size()) return;
  const HandBookCardInfo& card = suit->info.cardInfoList[static_cast<size_t>(slot - 1)];
  if (!card.isLock || !HandBookCtrl::Instance) return;  // an empty slot opens nothing
  // The controller hands the card to the model, which stores its own copy, so the selection does
  // not depend on this row's data staying alive.
  HandBookCtrl::Instance->OpenCard(card);
}

void AreaInfoRender::OnFlush() {
  const HandBookSuitInfo* suit = data_.AsObject<HandBookSuitInfo>();
  if (!suit) return;
  if (auto* name = dynamic_cast<Label*>(Widget("lbl_suit_name"))) name->setString(suit->name);
  WriteRich(Widget("rich_suit_attr"), BonusLine(*suit), kLineFontSize, COLOR3B.COLOR_FFDF3C);
  const HandBookData* model = HandBookData::Instance;
  for (int k = 1; k <= kSlots; ++k) {
    const size_t i = static_cast<size_t>(k - 1);
    const HandBookCardInfo empty;
    // A slot past the end of the list is drawn from a default record, whose isLock is false, so it
    // looks the same as an empty slot.
    const HandBookCardInfo& card = i < suit->info.cardInfoList.size() ? suit->info.cardInfoList[i] : empty;
    Node* bg = SlotWidget("img_cardbg", k);
    Node* pic = SlotWidget("img_card", k);
    // Going by its use here, isLock is true for a real card: the lock picture shows when it is
    // false, and the card's widgets show when it is true.
    ShowNode(SlotWidget("img_lock", k), !card.isLock);
    ShowNode(bg, card.isLock);
    ShowNode(pic, card.isLock);
    ShowNode(SlotWidget("rich_level", k), card.isLock);
    ShowNode(SlotWidget("rich_name", k), card.isLock);
    const bool remind = card.isLock && model && model->GetRemindNumByCard(card.type, card.cardIndex) > 0;
    ShowNode(SlotWidget("img_not_active", k), card.isLock && card.level == 0);
    // An empty slot keeps its old pictures and texts; they do no harm because the widgets were
    // hidden above.
    if (card.isLock) {
      LoadImage(bg, ResPath::GetHandBook("img_cardbg_" + std::to_string(card.quality)));
      LoadImage(pic, ResPath::GetHandBook("img_card_" + std::to_string(card.cardId)));
      // Set in both directions, so a card that has just left level 0 gets its colour back.
      if (bg) bg->setGray(card.level == 0);
      if (pic) pic->setGray(card.level == 0);
      WriteRich(SlotWidget("rich_level", k), "Lv." + std::to_string(card.level), kCardFontSize, COLOR3B.OLIVE, true);
      WriteRich(SlotWidget("rich_name", k), card.name, kCardFontSize, COLOR3B.OLIVE, true);
    }
    // The red dot.
    Node* slot_root = SlotWidget("layout_card", k);
    if (remind && !dots_[i].get() && slot_root) dots_[i] = NodeRef(CommonFunc::CreateRemindEffect(slot_root, 30, kDotX, kDotY));
    // Also reached when the slot has turned empty, since remind is false then; a dot from the
    // earlier card does not linger.
    if (!remind && dots_[i].get()) {
      CommonFunc::RemonveRemindEffect(dots_[i].get());
      dots_[i] = NodeRef();
    }
    // The quality effect while the card's suit is complete.
    const bool complete = card.isLock && model && model->GetIsActive(card.type, card.cardIndex);
    // Qualities 1 to 5 map to consecutive effect ids, so quality 3 gives kQualityEffectFirst + 2.
    // Any other quality gives 0, which means no effect.
    const int effect_id = card.quality >= 1 && card.quality <= 5 ? kQualityEffectFirst + card.quality - 1 : 0;
    // A new effect is made only if none is held or the held one belongs to another quality. An
    // unchanged slot keeps its effect node through repeated flushes.
    if (complete && effect_id && (!effects_[i].get() || effect_ids_[i] != effect_id) && pic) {
      // The old node has to leave the picture before its reference is overwritten, or both effects
      // would stay on the card.
      if (Node* old = effects_[i].get()) old->removeFromParent();
      EffectArgs args;
      args.frame_time = kQualityFrameTime;
      args.zorder = 10;
      effects_[i] = NodeRef(RenderUnit::CreateEffect(effect_id, pic, args));
      effect_ids_[i] = effect_id;
    }
    // A suit that is no longer complete only hides its effect; the node stays and is shown again
    // if the suit completes with the same quality.
    ShowNode(effects_[i].get(), complete && effect_id != 0);
  }
}

// ================================================================================ upgrade rows

void HandBookAttrRender::OnFlush() {
  const HandBookAttrLine* line = data_.AsObject<HandBookAttrLine>();
  if (!line) return;
  WriteRich(RenderWidget(node_t_list, "rich_attr"),
            "{wordcolor;FFBE5C;" + line->attr.type_str + ":} {wordcolor;FFF7D8;" + line->attr.value_str + "}", kFontSize,
            COLOR3B.COLOR_FFDF3C);
  WriteRich(RenderWidget(node_t_list, "rich_next"), line->next ? " {wordcolor;FFF7D8;" + line->next->value_str + "}" : "",
            kFontSize, COLOR3B.COLOR_FFDF3C);
  // Without a next level both the gain and its arrow are hidden, and the text above has been
  // emptied, so a reused row shows nothing of its earlier data.
  ShowNode(RenderWidget(node_t_list, "rich_next"), line->next.has_value());
  ShowNode(RenderWidget(node_t_list, "img_arrow"), line->next.has_value());
}

void HandAddRender::OnFlush() {
  const HandBookAddRow* row = data_.AsObject<HandBookAddRow>();
  if (!row || !Language::Instance) return;
  // The single bonus goes through the shared formatter as a list of one, so only the front entry
  // is read; an empty result leaves name and value blank.
  const AttrShowList shown = HandBookData::GetAttrShow({row->attr});
  const std::string name = shown.empty() ? "" : CommonFunc::trim(shown.front().type_str);
  const std::string value = shown.empty() ? "" : shown.front().value_str;
  // Both formats take the name and the value; the locked one also takes the level at which the
  // bonus opens.
  const std::string text = row->active ? Language::Instance->FormatAt({"HandBook", "attrAddActive"}, name, value)
                                       : Language::Instance->FormatAt({"HandBook", "attrAddLock"}, name, value, row->lockLevel);
  WriteRich(RenderWidget(node_t_list, "rich_add"), text, kFontSize, row->active ? COLOR3B.GREEN : COLOR3B.GRAY);
}

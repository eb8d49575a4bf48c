/*
 * Draws a mail row and an attachment slot from the records bound to them. OnFlush looks up the
 * row's widgets by name and sets each one from the mail's read state, skipping those the layout
 * lacks. The selection highlight is made on first need and afterwards only shown or hidden, while
 * a slot just greys itself.
 */
#include "game/mail/mail_render.h"

#include "config/text/text_tables.h"
#include "game/common/res_path.h"
#include "game/mail/mail_data.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

namespace {
constexpr Color4B kUnreadTitle{0xFF, 0xDE, 0x01, 255};
constexpr Color4B kReadTitle{0x9f, 0x9f, 0x9f, 255};

std::string MailText(const char* key) { return Language::Instance ? Language::Instance->Text("Mail", key) : ""; }
}  // namespace

const MailItemInfo* MailRender::GetMail() const { return data_.AsObject<MailItemInfo>(); }

Node* MailRender::Child(const char* name) const {
  auto it = node_t_list.find(name);
  return it == node_t_list.end() ? nullptr : it->second.get();
}
// These lookups give null for a missing child and, where they cast, for one of another type, so
// callers test the result.
Label* MailRender::title() const { return dynamic_cast<Label*>(Child("lbl_title")); }
ImageView* MailRender::envelope() const { return dynamic_cast<ImageView*>(Child("img_mail_icon")); }
ImageView* MailRender::background() const { return dynamic_cast<ImageView*>(Child("img_bg")); }
RichText* MailRender::sender() const { return dynamic_cast<RichText*>(Child("rich_sender")); }
Node* MailRender::fujian() const { return Child("img_fujian"); }
Node* MailRender::receive() const { return Child("img_receive"); }

void MailRender::OnFlush() {
  const MailItemInfo* mail = GetMail();
  // Without a mail the row keeps what it last showed.
  if (!mail) return;
  // Three states become two looks: a taken mail is drawn like a read one and told apart by its
  // stamp.
  const bool unread = mail->is_read == MailReadState::Unread;
  if (Label* t = title()) {
    t->setString(mail->title);  // plain text: a title is never parsed
    t->setTextColor(unread ? kUnreadTitle : kReadTitle);
  }
  if (Node* n = receive()) n->setVisible(mail->is_read == MailReadState::Taken);
  if (ImageView* e = envelope()) e->loadTexture(ResPath::GetFMail(unread ? "003" : "004"));
  if (ImageView* bg = background()) bg->loadTexture(ResPath::GetFMail(unread ? "not_look" : "has_look_bg"));
  if (RichText* s = sender())
    RichTextUtil::ParseRichText(s, MailText(unread ? "Sender_Name" : "Sender_Name2"), kSenderFontSize);
  // Being taken hides the mark even if the gift flag is still set.
  if (Node* f = fujian()) f->setVisible(mail->is_has_gift != 0 && mail->is_read != MailReadState::Taken);
  // Catches up for a row that was selected before its background existed.
  if (IsSelect()) ShowHighlight();
}

void MailRender::OnSelectChange(bool is_select) {
  if (is_select) ShowHighlight();
  else if (Node* h = highlight_.get()) h->setVisible(false);
}

void MailRender::ShowHighlight() {
  if (Node* h = highlight_.get()) {
    h->setVisible(true);
    return;
  }
  ImageView* bg = background();
  // The highlight becomes a sibling of the background, so it needs the background's parent;
  // otherwise a later flush tries again.
  if (!bg || !bg->getParent()) return;
  const Size s = bg->getContentSize();
  auto frame = XUI::CreateImageViewScale9(bg->getPositionX(), bg->getPositionY(), s.width, s.height,
                                          ResPath::GetFMail("select_look_bg"));
  // Position, size and anchor all copy the background's, which makes the frame cover it exactly.
  frame->setAnchorPoint(bg->getAnchorPoint());
  frame->setName("select_look_bg");
  highlight_ = bg->getParent()->addChild(std::move(frame), kSelectZ);
}

MailCell::MailCell() { RegisterItemType<MailCellItem>(); }

void MailCell::FlushCallBack() {
  const auto* item = GetData().AsObject<MailCellItem>();
  // Called with false as well, so a slot given another record loses its grey; a missing record
  // counts as not taken.
  MakeGray(item && item->is_read == MailReadState::Taken);
}

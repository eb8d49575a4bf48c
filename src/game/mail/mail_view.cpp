/*
 * Shows the mail model as a list plus one opened mail, and turns button clicks into requests to
 * MailCtrl. LoadCallBack builds the two lists once, OpenCallBack puts the index back to 1, and
 * OnFlush redraws list, content and attachments from the model's array. A row tap takes a shorter
 * path: SelectMailCallback changes that mail in place and refreshes its row and the right-hand
 * panel. The take and delete buttons send requests and leave the array as it is. cur_index_ counts
 * from 1 and is shared by the tap, the flush and the actions.
 */
#include "game/mail/mail_view.h"

#include <algorithm>

#include "base/format.h"
#include "config/server/relive_tables.h"
#include "config/text/text_tables.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_data.h"
#include "game/mail/mail_render.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/time_service.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/system_hint.h"

namespace {
std::string MailViewMailText(const char* key) { return Language::Instance ? Language::Instance->Text("Mail", key) : ""; }

void FloatingTopRight(const std::string& text) {
  if (SystemHint::Instance) SystemHint::Instance->FloatingTopRightText(text);
}

// May be null, so callers test it before use.
MailData* Data() { return MailData::Instance; }

// Whether a mail may be deleted: as the shown mail (with its confirmation for the other kinds'
// attachments) or in a delete of all.
enum class DeleteWay { No, Now, Confirm, KeptForGift };

// Decides by kind, since the kinds keep their state in different fields. A notice needs only to be
// read; a consign mail is also held back while it names a reward_item not yet collected; the
// others go by reward_count and is_read. For those others, reward_count 2 gives Confirm whether
// the mail is read or unread, while reward_count 0 gives Now once it is read.
DeleteWay ShownDeleteWay(const MailItemInfo& m) {
  if (MailEventType::IsNotice(m.mail_type)) return m.is_read == MailReadState::Read ? DeleteWay::Now : DeleteWay::No;
  if (m.mail_type == MailEventType::mailConsignItem) {
    const bool ok = m.is_read == MailReadState::Read && (m.reward_item == 0 || m.is_get_reward == 1);
    return ok ? DeleteWay::Now : DeleteWay::No;
  }
  // Taken is tested before the count: a mail with reward_count 2 that is already Taken goes at
  // once instead of asking for confirmation.
  if ((m.is_read == MailReadState::Read && m.reward_count <= 0) || m.is_read == MailReadState::Taken) return DeleteWay::Now;
  if (m.reward_count > 0) return DeleteWay::Confirm;
  return DeleteWay::No;  // unread, without attachments
}

// Differs from ShownDeleteWay for the ordinary kinds: an unread mail without attachments may go
// here, and one with untaken attachments is kept and reported instead of confirmed.
DeleteWay AllDeleteWay(const MailItemInfo& m) {
  if (MailEventType::IsNotice(m.mail_type) || m.mail_type == MailEventType::mailConsignItem) {
    const DeleteWay w = ShownDeleteWay(m);
    return w == DeleteWay::Now ? DeleteWay::Now : DeleteWay::No;
  }
  if (m.reward_count <= 0 || m.is_read == MailReadState::Taken) return DeleteWay::Now;
  return DeleteWay::KeptForGift;
}

// Keeps the array's order, so the row at list index n stands for the mail GetMailAt(n) returns;
// taps rely on this match.
std::vector<ViewValue> Rows(const std::vector<MailItemInfo>& mails) {
  std::vector<ViewValue> rows;
  rows.reserve(mails.size());
  for (const MailItemInfo& m : mails) rows.push_back(ViewValue::Object(m));
  return rows;
}

// Null when the layout table or the record is absent; the builders then start from a default
// LayoutRecord. They copy the record instead of holding on to the pointer.
const LayoutRecord* MailLayout(int index) {
  LayoutTablePtr table = UiLayoutTables::Get(MailView::kLayoutName);
  return table ? table->Get(index) : nullptr;
}
}  // namespace

MailView::MailView() : XuiBaseView(ViewName::Mail) {
  is_modal = true;
  is_any_click_close = true;
  texture_path_list = {"res/xui/f_mail.png", "res/xui/title.png"};
  titlePath = ResPath::GetFTitle("mail_title");
  config_tab = {{"common_new_ui_cfg", 1, {0}}, {"common_new_ui_cfg", 2, {0}}, {kLayoutName, kWindowLayout, {0}}};
}

// Called here because virtual calls made from the base destructor would no longer reach MailView's
// overrides.
MailView::~MailView() { DeleteMe(); }

// ---- building ----

void MailView::LoadCallBack(int /*index*/, int loaded_times) {
  // A repeated load must not add a second set of click handlers.
  if (loaded_times > 1) return;
  std::weak_ptr<int> alive = alive_;
  // Ties a button, found by name, to a member function. A name the layout lacks is passed over, so
  // the other buttons still work.
  auto bind = [&](const char* name, void (MailView::*fn)()) {
    if (Node* n = GetWidget(name))
      XUI::AddClickEventListener(n, [this, alive, fn] {
        if (!alive.expired()) (this->*fn)();
      });
  };
  bind("btn_deleteAll", &MailView::OnClickDeleteAll);
  bind("btn_delete_simple", &MailView::OnClickDelete);
  bind("btn_tiqu", &MailView::OnClickTake);
  bind("btn_all_tiqu", &MailView::OnClickTakeAll);
  BuildMailList();
  BuildItemList();
}

void MailView::BuildMailList() {
  auto ph = ph_list.find("ph_mail_item_list");
  Node* parent = GetWidget("layout_mail");
  // Needs both the placeholder and the parent node, and does nothing when the list already exists.
  if (ph == ph_list.end() || !parent || mail_list_) return;
  LayoutRecord row;
  if (const LayoutRecord* r = MailLayout(kRowLayout)) row = *r;
  row.kind = "layout";
  // The placeholder's size, when there is one, replaces the size from the layout record.
  if (auto it = ph_list.find("ph_mail_item"); it != ph_list.end()) {
    row.w = it->second.size.width;
    row.h = it->second.size.height;
  }
  const Rect r = ph->second;
  mail_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                [] { return std::make_unique<MailRender>(); }, &row);
  mail_list_->SetJumpDirection(ListView::Top);
  mail_list_->SetSelectCallBack([this](BaseRender* cell, int index) { SelectMailCallback(cell, index); });
  mail_list_->AddTo(parent, 1);
}

void MailView::BuildItemList() {
  auto ph = ph_list.find("ph_item_list");
  Node* parent = GetWidget("layout_mail");
  if (ph == ph_list.end() || !parent || item_list_) return;
  LayoutRecord cell;
  if (const LayoutRecord* c = MailLayout(kCellLayout)) cell = *c;
  cell.kind = "layout";
  if (auto it = ph_list.find("ph_item_bg_1"); it != ph_list.end()) {
    cell.w = it->second.size.width;
    cell.h = it->second.size.height;
  }
  const Rect r = ph->second;
  item_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                                [] {
                                  auto c = std::make_unique<MailCell>();
                                  c->SetIsUseStepCalc(true);  // a long attachment row builds over frames
                                  return c;
                                },
                                &cell);
  item_list_->SetJumpDirection(ListView::Top);
  item_list_->SetItemsInterval(kCellInterval);
  item_list_->AddTo(parent, 1);
  auto stamp = XUI::CreateImageView(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2,
                                    ResPath::GetFCommon("receive"));
  stamp->setAnchorPoint({0.5f, 0.5f});
  stamp->setVisible(false);
  stamp->setName("img_taken_stamp");
  // The parent owns the stamp from here on, and z-order 10 draws it over the list at 1. It stays
  // hidden until FlushRewardCell meets a mail whose state is Taken.
  stamp_ = parent->addChild(std::move(stamp), 10);
}

// ---- the base's callbacks ----

void MailView::OpenCallBack() {
  if (Data()) Data()->GetSortData();
  PlayOpenCloseSound();
  cur_index_ = 1;
  // A reopened window starts without a tapped row, like a new one.
  if (mail_list_) mail_list_->CancelSelect();
}

void MailView::ShowIndexCallBack(int index) { Flush(index); }

void MailView::CloseCallBack() {
  PlayOpenCloseSound();
  if (MailCtrl::Instance) MailCtrl::Instance->MailCloseWindow();
}

// With mail_list_ null, a late OnFlush returns at once and ActionMail gives null, so take and
// delete find nothing to work on.
void MailView::ReleaseCallBack() {
  mail_list_.reset();
  item_list_.reset();
  if (alert_) alert_->DeleteMe();
  alert_.reset();
  stamp_ = NodeRef();
  delete_list_.clear();
}

void MailView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  if (!mail_list_ || !Data()) return;
  std::vector<MailItemInfo>& mails = Data()->GetMailContent();
  // The rows are replaced before the jump, so cur_index_ is looked up in the new list.
  mail_list_->SetDataList(Rows(mails));
  mail_list_->JumpToIndex(cur_index_);
  const int max_count = GlobalConfig ? GlobalConfig->nMailMaxCount : 0;
  if (auto* count = dynamic_cast<Label*>(GetWidget("lbl_mail_count")))
    count->setString(FormatText("%s/%s", static_cast<int>(mails.size()), max_count));
  // The index is limited for display while cur_index_ itself stays. With cur_index_ 5 and 3 mails
  // left, min(5, 3) shows mail 3 and cur_index_ remains 5. An empty list gives null, which clears
  // the panel.
  MailItemInfo* shown = mails.empty() ? nullptr : Data()->GetMailAt(std::min(cur_index_, Data()->GetMailCount()));
  ShowContent(shown);
  FlushRewardCell(shown);
}

// ---- the row tap, take and delete ----

void MailView::SelectMailCallback(BaseRender* /*row*/, int index) {
  cur_index_ = index;
  MailItemInfo* mail = Data() ? Data()->GetMailAt(index) : nullptr;
  if (!mail) return;
  // Marked in the model at once, without waiting for the server. Taken must survive: lowering it
  // to Read would hide the stamp and make ShownDeleteWay ask for confirmation over attachments
  // already collected.
  if (mail->is_read != MailReadState::Taken) mail->is_read = MailReadState::Read;
  if (MailCtrl::Instance) MailCtrl::Instance->SendReadMailReq(mail->mail_id);
  if (mail_list_) mail_list_->UpdateOneItem(index, ViewValue::Object(*mail));
  ShowContent(mail);
  FlushRewardCell(mail);
}

MailItemInfo* MailView::ActionMail() {
  // After opening, mail 1 is on display but the select index is 0, meaning no row was tapped;
  // testing cur_index_ alone would let the buttons act on it.
  if (!mail_list_ || mail_list_->GetSelectIndex() == 0 || !Data()) return nullptr;
  return Data()->GetMailAt(cur_index_);
}

void MailView::OnClickTake() {
  MailItemInfo* mail = ActionMail();
  // Notices are passed over silently, while other mails without attachments get a hint.
  if (!mail || MailEventType::IsNotice(mail->mail_type)) return;
  if (mail->reward_count <= 0) {
    FloatingTopRight(MailViewMailText("please_choose_hasGift"));
    return;
  }
  // The mail shows as taken only once the server's answer names it.
  if (MailCtrl::Instance) MailCtrl::Instance->SendMailGetRewardReq(mail->mail_id);
}

void MailView::OnClickTakeAll() {
  if (MailCtrl::Instance) MailCtrl::Instance->SendAllMailAcceptReq();
}

void MailView::OnClickDelete() {
  MailItemInfo* mail = ActionMail();
  if (!mail || !MailCtrl::Instance) return;
  if (mail_list_) mail_list_->JumpToIndex(cur_index_);
  // The id is copied because the confirmation may be answered much later, when the mail pointer
  // may no longer be valid.
  const int64_t id = mail->mail_id;
  switch (ShownDeleteWay(*mail)) {
    case DeleteWay::Now:
      delete_list_ = {id};
      MailCtrl::Instance->SendDeleteMailReq(delete_list_);
      break;
    case DeleteWay::Confirm:
      // One dialog is kept and reused. Its text and callback are set again before it opens, so OK
      // applies to the mail of the latest click.
      if (!alert_) alert_ = std::make_unique<Alert>();
      alert_->SetLableString(MailViewMailText("sure_delect"));
      alert_->SetOkFunc([this, alive = std::weak_ptr<int>(alive_), id] {
        if (alive.expired() || !MailCtrl::Instance) return;
        delete_list_ = {id};
        MailCtrl::Instance->SendDeleteMailReq(delete_list_);
      });
      alert_->Open();
      break;
    default:
      break;
  }
}

void MailView::OnClickDeleteAll() {
  if (!Data() || !MailCtrl::Instance) return;
  // Rebuilt from the whole array on each click. Given a read notice, an unread mail without
  // attachments and a mail with 2 untaken ones, the first two ids are listed and the third sets
  // kept_for_gift, which raises a single hint however many mails are kept.
  delete_list_.clear();
  bool kept_for_gift = false;
  for (const MailItemInfo& m : Data()->GetMailContent()) {
    switch (AllDeleteWay(m)) {
      case DeleteWay::Now: delete_list_.push_back(m.mail_id); break;
      case DeleteWay::KeptForGift: kept_for_gift = true; break;
      default: break;
    }
  }
  if (kept_for_gift) FloatingTopRight(MailViewMailText("can_not_delete"));
  MailCtrl::Instance->SendDeleteMailReq(delete_list_);
}

// ---- the content panel and the attachments ----

void MailView::ShowContent(const MailItemInfo* mail) {
  // dynamic_cast gives null for a missing widget as well as for one of another type, so a part the
  // layout lacks is skipped.
  auto* title = dynamic_cast<Label*>(GetWidget("lbl_mail_title"));
  auto* content = dynamic_cast<RichText*>(GetWidget("rich_mail_content"));
  auto* date = dynamic_cast<Label*>(GetWidget("lbl_mail_time"));
  if (!mail) {
    if (title) {
      title->setString("");
      title->setVisible(false);
    }
    if (content) {
      RichTextUtil::ParseRichText(content, "", kContentFontSize);
      content->setVisible(false);
    }
    if (date) date->setString("");
    return;
  }
  if (date && mail->create_time && TimeService::Instance) {
    const double unix_seconds = TimeService::Instance->MiniToUnix(static_cast<double>(*mail->create_time));
    date->setString(TimeService::Instance->FormatServerTime(unix_seconds, "%Y-%m-%d"));
  }
  if (title) {
    title->setString(mail->title);  // plain text: a title is never parsed
    title->setVisible(true);
  }
  if (content) {
    // Every mail kind is a system mail: its content is the server's own markup.
    const C4b c = COLOR4B.COLOR_FFF7D8;
    RichTextUtil::ParseRichText(content, mail->content, kContentFontSize, Color3B{c.r, c.g, c.b});
    content->setVisible(true);
  }
}

void MailView::FlushRewardCell(MailItemInfo* mail) {
  for (const char* name : {"btn_tiqu", "btn_all_tiqu"})
    if (Node* b = GetWidget(name)) XUI::SetButtonEnabled(b, true);
  if (!item_list_) return;
  std::vector<ViewValue> cells;
  if (mail) {
    for (MailRewardItem& entry : mail->reward_list) {
      if (entry.id == 0 && entry.type == 0) continue;  // no item named
      // A non-zero type stands for a virtual item: its id is looked up and written into the mail's
      // own entry, which is why mail is not const. An unknown type gives id 0 but still gets a
      // cell. A second run yields the same id, as type is left alone.
      if (entry.type != 0) entry.id = ItemData::GetVirtualItemId(entry.type).value_or(0);
      cells.push_back(ViewValue::Object(MailCellItem{entry.id, entry.count, entry.bind, mail->is_read}));
    }
  }
  // The row stands centred over the attachment area.
  if (auto ph = ph_list.find("ph_item_list"); ph != ph_list.end())
    if (Node* v = item_list_->GetView()) {
      const Rect r = ph->second;
      const float cw = item_list_->GetItemSize().width > 0 ? item_list_->GetItemSize().width : BaseCell::kSize;
      const float n = static_cast<float>(cells.size());
      // Three cells 80 wide take 3 * 80 + 2 * 10 = 260, so in an area 400 wide the row starts 70
      // in. No cells give 0, because max stops the gap count from going negative, and a long row
      // is held to the area's width.
      const float w = std::clamp(n * cw + std::max(0.f, n - 1) * kCellInterval, 0.f, r.size.width);
      v->setContentSize(Size(w, r.size.height));
      v->setPositionX(r.origin.x + (r.size.width - w) / 2);
    }
  // cells is moved away here, so its size has to be read before this line.
  item_list_->SetDataList(std::move(cells));
  if (Node* s = stamp_.get()) s->setVisible(mail && mail->is_read == MailReadState::Taken);
}

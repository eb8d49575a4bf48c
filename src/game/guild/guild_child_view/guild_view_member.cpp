// The guild window's member tab: the members in the model's order (only those online while the
// box is ticked), each row with its state (online, or how long offline), name, level,
// profession, fighting power and post; a click on another member's row opens the shared member
// menu with the entries the player's post allows; the chat button opens the guild chat. Names
// are player text and are drawn as plain labels.
#include <algorithm>
#include <cstdio>

#include "config/text/text_tables.h"
#include "game/chat/chat_data.h"
#include "game/common/color_tables.h"
#include "game/common/view_def.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

using namespace guild_page;

namespace {

constexpr float kStateFontSize = 18;
// Cap on the number of days in the offline text: a member away for 12 days is shown with 7, the
// same as one away for exactly 7.
constexpr int64_t kMaxOfflineDays = 7;

// Writes a label of the row. The cast gives null when the part is absent or is not a Label, and
// then nothing happens. A colour is applied only when the caller passes one, so the other labels
// keep the colour they already have.
void SetText(const BaseRender& r, const char* name, const std::string& text, std::optional<Color4B> color = {}) {
  if (auto* l = dynamic_cast<Label*>(Part(r, name))) {
    l->setString(text);
    if (color) l->setTextColor(*color);
  }
}
// Turns a colour into the six hex digits the rich text markup takes, without a prefix. The 02
// width keeps leading zeros, so {10, 255, 0} becomes "0aff00" and not "aff0".
std::string HexText(const C3b& c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}
// Splits 0xRRGGBB into bytes: each shift brings one channel to the low end and the cast drops the
// higher bits. 0x01afff gives red 1, green 175, blue 255; alpha is fixed at 255.
Color4B Hex(uint32_t rgb) { return Color4B{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

// One row of the member list, made by the factory passed in InitMemberView. It keeps no state of
// its own: drawing and clicking both read the GuildMemberInfo again through GetData, so a row that
// receives another member acts on that member.
class MemberListItem : public BaseRender {
 protected:
  // The listener sits on the row's whole view, not on a button inside it, so a click on the name
  // or the level leads to the same menu.
  void CreateChild() override {
    BaseRender::CreateChild();
    if (Layout* v = GetView()) {
      v->setTouchEnabled(true);
      v->addClickEventListener([this](Widget*) { OnClickRoleName(); });
    }
  }
  void OnFlush() override {
    const auto* m = GetData().AsObject<GuildMemberInfo>();
    // Without a member object the row is left as it was; the labels are not cleared.
    if (!m) return;
    if (auto* state = dynamic_cast<RichText*>(Part(*this, "rich_member_state"))) {
      // Only the value 1 counts as online, here as in MemberStateText and the list filter; the
      // three tests must agree, or a row could be green beside an offline text.
      const std::string color = m->is_online == 1 ? HexText(COLOR3B.GREEN) : std::string("9a7c5b");
      // Colour and text are joined into one {wordcolor;colour;text} group. The state text is
      // escaped because a brace or semicolon in it could otherwise be read as markup.
      RichTextUtil::ParseRichText(state, "{wordcolor;" + color + ";" + RichTextUtil::EscapeRichText(GuildView::MemberStateText(*m)) + "}",
                                  kStateFontSize);
      XUI::RichTextSetCenter(state);
    }
    SetText(*this, "lbl_member_name", m->name);
    SetText(*this, "lbl_member_level", std::to_string(m->level));
    SetText(*this, "lbl_member_prof",
            Language::Instance ? Language::Instance->TextAt({"Common", "ProfName", m->prof}) : std::string());
    SetText(*this, "lbl_member_power", std::to_string(m->capacity));
    // Posts above a common member stand out.
    SetText(*this, "lbl_member_post", GuildData::GetGuildPosition(m->position),
            Hex(m->position > SOCIAL_MASK_DEF::GUILD_COMMON ? 0x01afff : 0x3cffb8));
  }

 private:
  void OnClickRoleName() {
    const auto* m = GetData().AsObject<GuildMemberInfo>();
    if (!m || !RoleData::Instance || !UiInstanceMgr::Instance) return;
    // No menu opens for the player's own row, for a member whose obj_id is 0 or for one without a
    // name.
    if (m->role_id == RoleData::Instance->GetAttr(OBJ_ATTR::ENTITY_ID) || m->obj_id == 0 || m->name.empty()) return;
    std::vector<int> entries = {0, 3};
    const bool leader = RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_LEADER);
    // Entries are added by post: the leader gets 0, 3, 35 and 36, the assistant leader 0, 3 and
    // 35, everyone else 0 and 3.
    if (leader || RoleData::Instance->IsSocialMask(SOCIAL_MASK_DEF::GUILD_ASSIST_LEADER)) entries.push_back(35);
    if (leader) entries.push_back(36);
    UiInstanceMgr::Instance->OpenCustomMenu(entries, GetData());
  }
};

}  // namespace

// Gives the text for a member's state. Offline time is the server time minus the login time, after
// the latter is converted from mini time to the same timestamp scale. The largest whole unit wins
// and the rest is dropped: 1 day 5 hours shows one day, 5 hours 40 minutes shows five hours, and
// less than an hour gets a fixed text without a number.
std::string GuildView::MemberStateText(const GuildMemberInfo& m) {
  if (m.is_online == 1) return GuildText("Online");
  const int64_t since = static_cast<int64_t>(TimeCtrl::GetServerTime() -
                                             TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(m.login_time)));
  const TimeUtil::DHMS t = TimeUtil::Format2TableDHMS(since);
  if (!Language::Instance) return {};
  if (t.day >= 1)
    return Language::Instance->Format("Guild", "OffLineTime", std::min(t.day, kMaxOfflineDays)) + GuildText("Day");
  if (t.hour >= 1) return Language::Instance->Format("Guild", "OffLineTime", t.hour) + GuildText("Hour");
  return GuildText("MinOffLineTime");
}

void GuildView::InitMemberView() {
  Node* panel = GetWidget("layout_guild_member");
  // An existing list means the tab is already built; DeleteMemberView empties the pointer so that
  // the next call builds again.
  if (!panel || member_list_) return;
  // The key given here is the one OnFlushMemberView looks up, so the two strings must stay equal.
  if (Node* box = GetWidget("layout_online_check")) CreateCheckBox("show_online_member", box);
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_member_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 60, 760, 380);
  member_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<MemberListItem>(); },
                                  table ? table->Get(kMemberItemRow) : nullptr);
  member_list_->SetItemsInterval(2);
  member_list_->AddTo(panel, 5);
  if (Node* chat = GetWidget("btn_member_chat")) XUI::AddClickEventListener(chat, [this] { OnClickOpenChat(); }, true);
  // The add-member tab has no toggle in the strip: the member list leads to it.
  if (Node* add = GetWidget("btn_member_add"))
    XUI::AddClickEventListener(add, [] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Guild, TabIndex::guild_add_member);
    }, true);
}

void GuildView::OnFlushMemberView(const XuiFlushParam&) {
  if (!member_list_ || !GuildData::Instance) return;
  auto box = GetCheckBoxList().find("show_online_member");
  // A box that was not created counts as unticked, so the full member list is shown.
  const bool online_only = box != GetCheckBoxList().end() && box->second.status;
  // The rows are collected anew on each flush and keep the model's order; ticking the box only
  // leaves entries out.
  std::vector<ViewValue> rows;
  for (const GuildMemberInfo& m : GuildData::Instance->GetGuildMemberList())
    if (!online_only || m.is_online == 1) rows.push_back(ViewValue::Object(m));
  member_list_->SetDataList(std::move(rows));
}

void GuildView::DeleteMemberView() { member_list_.reset(); }

void GuildView::OnClickOpenChat() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::Guild);
}

// The guild window's events tab: the guild's log a page at a time over nine pages of twelve, the
// previous and next arrows, the page label. Each row is the server's event text and its date on
// the server's wall clock. The event text carries other players' names, so only its display
// elements are drawn: links and buttons show as their plain text and act on nothing.
#include <cstdio>

#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/guild/guild_child_view/guild_page_util.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_view.h"
#include "game/time/time_ctrl.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"

using namespace guild_page;

namespace {

// Event records pass from GuildData through the list's rows to two rich text parts, content and
// date, each turned into markup before it is drawn. InitEventsView builds the list once, and
// OnFlushEventsView fills it with the records held for event_select_index. The arrows move that
// index and request the page from the server, while the rows change only at the next flush.
// DeleteEventsView drops the list and returns the index to page 1.
constexpr float kEventFontSize = 18;


// Gives six lowercase hex digits, two per channel: {255, 128, 0} becomes "ff8000". The buffer
// holds these and the terminating zero.
std::string Hex(Color3B c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

// The date line of an event on the server's wall clock.
std::string EventDate(int64_t mini_time) {
  const double unix_seconds = TimeCtrl::GetTimeStampByMiniTime(static_cast<double>(mini_time));
  int y = 0, mo = 0, d = 0, h = 0, mi = 0;
  const std::string parts = TimeCtrl::FormatServerTime(unix_seconds, "%Y %m %d %H %M");
  // The formatted time is read back as numbers so that the language template can place them
  // itself; "08" arrives as 8. Anything short of five fields gives an empty date.
  if (std::sscanf(parts.c_str(), "%d %d %d %d %d", &y, &mo, &d, &h, &mi) != 5) return {};
  return Language::Instance ? Language::Instance->Format("Guild", "EventsTime", y, mo, d, h, mi) : std::string();
}

class EventsListItem : public BaseRender {
 protected:
  void OnFlush() override {
    const auto* e = GetData().AsObject<GuildEventItem>();
    auto* text = dynamic_cast<RichText*>(Part(*this, "rich_event_text"));
    auto* date = dynamic_cast<RichText*>(Part(*this, "rich_event_time"));
    const C3b brown = COLOR3B.LIGHT_BROWN;
    const Color3B base{brown.r, brown.g, brown.b};
    if (text) {
      // EventDisplayText returns markup whose text is already escaped, so it is parsed as it
      // stands. A row without a record gets an empty string, which clears what it showed before.
      RichTextUtil::ParseRichText(text, e ? GuildView::EventDisplayText(e->content) : std::string(), kEventFontSize, base);
      XUI::RichTextSetCenter(text);
    }
    if (date) {
      // The date is plain text going into a markup parser, hence the escaping here.
      RichTextUtil::ParseRichText(date, e ? RichTextUtil::EscapeRichText(EventDate(e->time)) : std::string(),
                                  kEventFontSize);
      XUI::RichTextSetCenter(date);
    }
  }
};

}  // namespace

// Parses the markup into runs and writes new markup from their text and colour alone, so a link's
// or button's action is not carried over. A red run "Ann" comes out as "{wordcolor;ff0000;Ann}".
// Escaping keeps text inside a run from being read as markup again.
std::string GuildView::EventDisplayText(const std::string& markup) {
  const C3b brown = COLOR3B.LIGHT_BROWN;
  std::string out;
  for (const RichRun& run : RichTextUtil::Parse(markup, Color3B{brown.r, brown.g, brown.b})) {
    switch (run.kind) {
      case RichRun::Kind::NewLine: out += "\n"; break;
      case RichRun::Kind::Text:
      case RichRun::Kind::Link:
      case RichRun::Kind::Button:
        if (!run.text.empty()) out += "{wordcolor;" + Hex(run.color) + ";" + RichTextUtil::EscapeRichText(run.text) + "}";
        break;
      case RichRun::Kind::Image: break;
    }
  }
  return out;
}

void GuildView::InitEventsView() {
  Node* panel = GetWidget("layout_guild_events");
  // An existing list means the tab is built; going on would replace it and add the click listeners
  // again.
  if (!panel || events_list_) return;
  LayoutTablePtr table = UiLayoutTables::Get("guild_ui_cfg");
  auto ph = ph_list.find("ph_events_list");
  const Rect at = ph != ph_list.end() ? ph->second : Rect(10, 60, 760, 420);
  events_list_ = ListView::Create(at.origin.x, at.origin.y, at.size.width, at.size.height, ScrollDirection::Vertical,
                                  [] { return std::make_unique<EventsListItem>(); },
                                  table ? table->Get(kEventsItemRow) : nullptr);
  events_list_->SetItemsInterval(2);
  events_list_->AddTo(panel, 5);
  if (Node* left = GetWidget("btn_event_prev")) XUI::AddClickEventListener(left, [this] { OnClickGuildEventBtn(1); }, true);
  if (Node* right = GetWidget("btn_event_next")) XUI::AddClickEventListener(right, [this] { OnClickGuildEventBtn(2); }, true);
  event_select_index = 1;
  SetPageTxt();
}

void GuildView::OnFlushEventsView(const XuiFlushParam&) {
  if (!events_list_ || !GuildData::Instance) return;
  std::vector<ViewValue> rows;
  // With no list for this page, the rows stay empty and the view is cleared.
  if (const auto* list = GuildData::Instance->GetEventsList(event_select_index))
    for (const GuildEventItem& e : *list) rows.push_back(ViewValue::Object(e));
  events_list_->SetDataList(std::move(rows));
}

// Index 1 steps back and 2 steps forward; from page 1, index 2 requests page 2. A step past either
// end returns without a request.
void GuildView::OnClickGuildEventBtn(int index) {
  const int page = event_select_index > 0 ? event_select_index : 1;
  if (index == 1 && page > 1)
    event_select_index = page - 1;
  else if (index == 2 && page < kEventsPages)
    event_select_index = page + 1;
  else
    return;
  GuildCtrl::GetGuildEvents(event_select_index);
  SetPageTxt();
}

void GuildView::SetPageTxt() {
  if (auto* label = dynamic_cast<Label*>(GetWidget("lbl_event_page")))
    label->setString(std::to_string(event_select_index) + " / " + std::to_string(kEventsPages));
}

void GuildView::DeleteEventsView() {
  // Releasing the list also lets InitEventsView build the tab again.
  events_list_.reset();
  event_select_index = 1;
}

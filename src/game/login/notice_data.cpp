/*
 * Fetches the operator's notice, sorts the reply into page or list form, and keeps what the window
 * should draw in shown_. InitNoticeData sends the query, ApplyReply checks and stores the answer,
 * and the flush callback then lets the window open the notice. Stored text is copied into shown_
 * only when a layout opens or an entry is selected, and the operator's rich text is escaped at
 * that point. The notice and the age tips share visible_, so each toggle acts on the same flag.
 */
#include "game/login/notice_data.h"

#include "base/log.h"
#include "base/strings.h"
#include "base/text.h"
#include "config/core/startup_config.h"
#include "config/text/text_tables.h"
#include "game/login/global_config.h"
#include "game/login/sdk_manager.h"
#include "game/login/login_http.h"
#include "platform/net/json_util.h"
#include "platform/net/md5.h"
#include "runtime/ui/rich_text_util.h"

namespace {
std::string Escaped(std::string_view text) { return RichTextUtil::EscapeRichText(text); }
std::string LangText(std::string_view group, std::string_view key) {
  return Language::Instance ? Language::Instance->Text(group, key) : std::string();
}
}  // namespace

std::string LoginNotice::NoticeUrl(std::string_view endpoint, std::string_view channel_id,
                                   std::string_view verify_key, std::string_view appid) {
  // The signature covers the channel id followed directly by the key; the key itself is not put in
  // the address.
  std::string sign = Md5Hex(Str(channel_id, verify_key));
  return Str(endpoint, "?spid=", channel_id, "&sign=", sign, "&appid=", appid);
}

std::vector<NoticeEntry> LoginNotice::SplitNoticeContent(std::string_view text) {
  std::vector<NoticeEntry> out;
  for (const std::string& entry : Split(text, "($$)")) {
    // "A##x($$)B" gives an entry A with content x and an entry B with empty content. Parts after a
    // second "##" are dropped.
    std::vector<std::string> parts = Split(entry, "##");
    NoticeEntry e;
    e.title = parts[0];
    if (parts.size() > 1) e.content = parts[1];
    out.push_back(std::move(e));
  }
  return out;
}

void LoginNotice::InitNoticeData(bool is_test, std::function<void()> flush) {
  std::string endpoint =
      is_test ? build_settings::Endpoint("notice_test_url") : GLOBAL_CONFIG.Param("notice_url");
  show_type_ = kPage;
  if (endpoint.empty()) return;
  // Without an application id from the channel kit the query says 0, as the server lock does.
  std::string appid = "0";
  if (SdkManager::Instance) {
    if (auto id = SdkManager::Instance->GetAppId(); id && !id->empty()) appid = *id;
  }
  std::string url = NoticeUrl(endpoint, GLOBAL_CONFIG.local_config.channel_id, LOGIN_VERIFY_KEY.value(), appid);
  // The reply can arrive after this object is gone. alive_ is released with the object, so lock()
  // then gives nothing and the reply is dropped before any member is touched.
  std::weak_ptr<LoginNotice*> weak = alive_;
  LoginHttpGet(url, [weak, flush](const char* data, long size) {
    auto self = weak.lock();
    if (!self) return;
    if ((*self)->ApplyReply(data, size) && flush) flush();
  });
}

bool LoginNotice::ApplyReply(const char* data, long size) {
  if (size <= 0 || !data) {
    Log("[LoginView] notice reply empty: no notice shown");
    return false;
  }
  // The length comes from size, so the data need not end in a zero byte.
  std::optional<nlohmann::json> j = JsonDecode(std::string_view(data, static_cast<size_t>(size)));
  if (!j || !j->is_object()) {
    ErrorLog("[LoginView] notice reply is not an object");
    return false;
  }
  const JsonFields reply(*j, "[LoginView] notice reply");
  // The list form wins when a reply carries both. An empty noticeContent counts as absent and the
  // page form is tried next.
  if (std::optional<std::string> content = reply.String("noticeContent"); content && !content->empty()) {
    show_type_ = kList;
    SetNewNoticeData(*content);
    return true;
  }
  if (const nlohmann::json* notice = reply.Find("notice")) {
    if (!notice->is_object()) {
      reply.Refuse("notice", *notice, "is not an object");
      return false;
    }
    const JsonFields page(*notice, "[LoginView] notice reply notice");
    auto game_title = page.String("gametitle"), title = page.String("title"), desc = page.String("desc");
    // The fields are checked together before anything is stored, so a page with a field missing
    // leaves the earlier notice whole.
    if (game_title && title && desc) {
      show_type_ = kPage;
      SetNoticeData(*game_title, *title, *desc);
      return true;
    }
    ErrorLog("[LoginView] notice reply page lacks gametitle, title or desc: ignored");
    return false;
  }
  ErrorLog("[LoginView] notice reply has neither noticeContent nor notice: ignored");
  return false;
}

void LoginNotice::SetNoticeData(std::string game_title, std::string title, std::string desc) {
  game_title_ = std::move(game_title);
  title_ = std::move(title);
  desc_ = std::move(desc);
  // The two forms replace each other: storing a page empties the list, and storing a list empties
  // the page. desc_ is optional so that no page can be told from a page with an empty body.
  entries_.clear();
}

void LoginNotice::SetNewNoticeData(std::string_view text) {
  entries_ = SplitNoticeContent(text);
  game_title_.clear();
  title_.clear();
  desc_.reset();
}

void LoginNotice::OnOpenNoticeView() {
  // A toggle: called while the notice or the age tips are up, it hides instead of showing.
  visible_ = !visible_;
  if (show_type_ == kPage) {
    shown_.page_visible = visible_;
    if (visible_ && desc_) {
      shown_.page_title_markup = Escaped(title_);
      // The game title goes to a plain label, which takes no markup, so it is not escaped like the
      // two rich texts.
      shown_.page_game_title = game_title_;
      shown_.page_desc_markup = Escaped(*desc_);
    }
    return;
  }
  shown_.list_visible = visible_;
  if (visible_) {
    shown_.list_title_markups.clear();
    for (const NoticeEntry& e : entries_) shown_.list_title_markups.push_back(Escaped(e.title));
    // The first entry is selected on opening, so its content shows without a click.
    OnSelectCallBack(1);
  }
}

void LoginNotice::OnSelectCallBack(int index) {
  // Indexes count from 1, so index 1 reads entries_[0]. One outside the list keeps the current
  // selection.
  if (index < 1 || index > static_cast<int>(entries_.size())) return;
  shown_.list_selected = index;
  shown_.list_content_markup = Escaped(entries_[index - 1].content);
}

void LoginNotice::OnClickIKnow() {
  visible_ = false;
  // Both layouts are hidden whatever the show type, because the age tips use the page layout even
  // when the notice is a list.
  shown_.page_visible = false;
  shown_.list_visible = false;
}

void LoginNotice::OnAgeTipsView() {
  visible_ = !visible_;
  shown_.page_visible = visible_;
  if (!visible_) return;
  // The page's title stays the notice's (empty with a list notice); the body is the client's own.
  shown_.page_title_markup = Escaped(title_);
  shown_.page_game_title = LangText("Common", "AgeTipsTitle");
  shown_.page_desc_markup = LangText("Common", "AgeTipsDesc");
}

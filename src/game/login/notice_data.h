#pragma once
// The login window's notice and age tips: the operator's notice fetched after the sign-in is
// verified, in its page form (a game title, a title and a body) or its list form (entries of a
// title and a content), and the age tips shown in the page's layout. One shown flag serves the
// notice and the age tips. The window draws the layouts from what this holds.
//
// Everything the operator's service sends is shown as text: titles and bodies reach the rich
// text only through the escaping helper, so a notice can never make a link or a button.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct NoticeEntry {
  std::string title;
  std::string content;
};

class LoginNotice {
 public:
  enum ShowType { kPage = 1, kList = 2 };

  // What the two layouts show now.
  struct Shown {
    bool page_visible = false;       // layout_notice_view
    bool list_visible = false;       // layout_notice_view_new
    std::string page_game_title;     // txt_game_title (a label)
    std::string page_title_markup;   // rich_title
    std::string page_desc_markup;    // the page's scroll text
    std::vector<std::string> list_title_markups;  // the title list's rich_title per entry
    int list_selected = 0;           // from 1; 0: none
    std::string list_content_markup;
  };

  // The query: "%s?spid=%s&sign=%s&appid=%s", sign the MD5 of the channel id and the key.
  static std::string NoticeUrl(std::string_view endpoint, std::string_view channel_id, std::string_view verify_key,
                               std::string_view appid);
  // "($$)"-separated entries of "##"-separated title and content.
  static std::vector<NoticeEntry> SplitNoticeContent(std::string_view text);

  // InitNoticeData: the page form until a reply says otherwise; sends the query to the notice
  // endpoint (the test endpoint with is_test) unless there is none. `flush` runs after an
  // accepted reply: the window flushes "open_notice", whose handler is OnOpenNoticeView.
  void InitNoticeData(bool is_test, std::function<void()> flush);
  // A reply (size <= 0: failed). True when it carried a notice in either form; otherwise the
  // stored notice and the show type stay as they are.
  bool ApplyReply(const char* data, long size);

  void SetNoticeData(std::string game_title, std::string title, std::string desc);
  void SetNewNoticeData(std::string_view text);

  void OnOpenNoticeView();
  void OnClickIKnow();
  void OnAgeTipsView();
  void OnSelectCallBack(int index);

  bool bNoticeViewVis() const { return visible_; }
  int nNoticeShowType() const { return show_type_; }
  const std::vector<NoticeEntry>& NoticeContentList() const { return entries_; }
  const Shown& shown() const { return shown_; }

 private:
  bool visible_ = false;
  int show_type_ = kPage;
  std::string game_title_, title_;
  std::optional<std::string> desc_;
  std::vector<NoticeEntry> entries_;
  Shown shown_;
  std::shared_ptr<LoginNotice*> alive_ = std::make_shared<LoginNotice*>(this);
};

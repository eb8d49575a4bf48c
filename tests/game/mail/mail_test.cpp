// Mail: the model's list rules, the controller's notices, requests, reminder and HUD icon, and
// the mail window on a headless stage with the shipped layout. The HUD's chat bar is a
// recording fake: its log shows the mail icon ("chat.AddTipIcon(4,n,25)", "chat.RemoveTipIcon(4)").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "../mainui/mainui_host.h"
#include "config/core/config_manager.h"
#include "config/core/module_registry.h"
#include "config/server/relive_tables.h"
#include "config/tables/item_tables.h"
#include "game/common/alert.h"
#include "game/common/ui_layout_modules.h"
#include "game/mail/mail_ctrl.h"
#include "game/mail/mail_data.h"
#include "game/mail/mail_render.h"
#include "game/mail/mail_view.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "protocol/mail_msg.h"
#include "runtime/time_service.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/system_hint.h"

namespace {

namespace K = MailEventType;
// An attachment may name an award type instead of an item. The fixture's table maps type 2 to item
// 1001, which is how gold gets an item to draw.
constexpr int kGoldAward = 2, kGoldItem = 1001;

// Builds a mail whose gift flag, count and attachment list agree. Its title and content end in the
// id, so a test can tell from the window's text which mail is shown. create_time is left as it is
// by default, which the window treats as a mail without a time.
MailItemInfo Mail(int64_t id, int type = K::mailRecvFlower, int is_read = 0, int gifts = 0) {
  MailItemInfo m;
  m.mail_id = id;
  m.mail_type = type;
  m.title = "邮件" + std::to_string(id);
  m.content = "内容" + std::to_string(id);
  m.is_read = is_read;
  m.is_has_gift = gifts > 0 ? 1 : 0;
  m.reward_count = gifts;
  for (int k = 0; k < gifts; ++k) m.reward_list.push_back({100 + k, 0, 1, 0});
  return m;
}

// Runs the real controller, model and window over the main HUD's host. Server messages go in by
// Inject, requests are read back from the sink, and the icon calls are read from the fake chat
// bar's log.
class MailTest : public MainuiHost {
 public:
  MailTest() : registry_(Settings::AssetsDir()) {
    // The layout modules have to be registered before the ConfigManager exists and before the HUD
    // and the mail window ask for their layouts.
    RegisterUiLayoutModules(registry_);
    config_ = std::make_unique<ConfigManager>();
    ConnectSink();
    hint_ = std::make_unique<SystemHint>();
    // 120 is the number shown after the slash in the window's mail count, as in "2/120". The
    // store's own limits are separate constants in MailData.
    GlobalConfig = std::make_shared<const GlobalConfigTable>(GlobalConfigTable{{}, 120});
    tagAwardItemIdDef = std::make_shared<const AwardItemTable>(AwardItemTable{{kGoldAward, kGoldItem}});
    BuildHud();
    mail_ = std::make_unique<MailCtrl>();
    // Building the HUD and the controller leaves entries in the log; they are dropped so that the
    // first Icons() of a test reports that test's calls alone.
    log.Take();
  }
  // The controller with its window goes first, while the tables and the hint service it uses still
  // stand. The two tables are globals, so without the resets they would carry over into the next
  // test.
  ~MailTest() override {
    mail_.reset();
    tagAwardItemIdDef.reset();
    GlobalConfig.reset();
    hint_.reset();
    config_.reset();
  }
  MailData& data() { return *mail_->GetData(); }
  MailView& win() { return *mail_->GetView(); }
  // send_type 0 replaces the whole list and 1 appends a further page, so a test can call this
  // repeatedly for a fresh store.
  void Load(std::vector<MailItemInfo> mails, int send_type = 0) { Inject(SCMailInfo{send_type, std::move(mails)}); }
  // Plays the server's answer to a take request, naming the mails whose attachments were handed
  // over. A negative send_count stands for the real number of ids; passing 0 makes an answer that
  // names mails but claims none.
  void Named(std::vector<int64_t> ids, int send_count = -1) {
    // The count is read before the ids are moved out: initialisers in braces are evaluated from
    // left to right, so swapping this for a plain function call would lose that guarantee.
    Inject(SCGetMainItem{send_count < 0 ? static_cast<int>(ids.size()) : send_count, std::move(ids)});
  }
  void Deleted(std::vector<int64_t> ids) { Inject(SCDeleteMail{std::move(ids)}); }
  std::vector<int64_t> Ids() {
    std::vector<int64_t> out;
    for (const MailItemInfo& m : data().mail_list) out.push_back(m.mail_id);
    return out;
  }
  // The pointer leads into the model's vector, so it holds only until the list is next changed or
  // sorted. The tests look a mail up again after each message. An id not in the store gives null.
  MailItemInfo* ById(int64_t id) {
    for (MailItemInfo& m : data().mail_list)
      if (m.mail_id == id) return &m;
    return nullptr;
  }
  void OpenWin() {
    ViewManager::Instance->Open(ViewName::Mail);
    RunFrames(5);
  }
  // The name must be that of a clickable widget in the mail layout, as the result of the cast is
  // used unchecked. The two frames let the click's effects reach the window before the test reads
  // it.
  void Click(const char* name) {
    dynamic_cast<Widget*>(win().GetWidget(name))->simulateClick();
    RunFrames(2);
  }
  // Rows count from 1. This takes the path of a player's tap, which also marks the mail read and
  // sends the read request; ChangeToIndex selects without that.
  void Tap(int index) {
    win().GetMailList()->SelectIndex(index);
    RunFrames(2);
  }
  std::string Shown(const char* name) { return dynamic_cast<Label*>(win().GetWidget(name))->getString(); }
  bool Visible(const char* name) { return win().GetWidget(name)->isVisible(); }
  std::string ContentText() {
    std::string out;
    for (const RichElement& e : dynamic_cast<RichText*>(win().GetWidget("rich_mail_content"))->getElements()) out += e.text;
    return out;
  }
  // Valid only after the window has created its alert, and at() throws if the name is not among
  // the alert's nodes.
  Widget* AlertButton(const char* name) { return dynamic_cast<Widget*>(win().GetAlert()->node_t_list.at(name).get()); }
  std::vector<CSDeleteMail> DeleteReqs() { return sink().Sent<CSDeleteMail>(); }
  // Holds the texts of all hints since the fixture was built, so tests note the size beforehand
  // and compare the growth.
  std::vector<std::string> Floats() {
    std::vector<std::string> out;
    for (const auto& [kind, text] : SystemHint::Instance->GetHistory()) out.push_back(text);
    return out;
  }
  std::string MailText(const char* key) { return Language::Instance->Text("Mail", key); }
  // Picks the mail icon's calls out of the log, then empties the whole log. Each call therefore
  // reports what happened since the last one, and a bare Icons() just discards old entries.
  std::vector<std::string> Icons() {
    std::vector<std::string> out;
    for (const std::string& c : log.calls)
      if (c.find("TipIcon(4") != std::string::npos) out.push_back(c);
    log.Take();
    return out;
  }

  std::unique_ptr<MailCtrl> mail_;

 private:
  ModuleRegistry registry_;
  std::unique_ptr<ConfigManager> config_;
  std::unique_ptr<SystemHint> hint_;
};

// ---- the model ----

TEST_F(MailTest, ListNoticesKeepTheirCapsAndOrder) {
  std::vector<MailItemInfo> full;
  for (int64_t id = 1; id <= 100; ++id) full.push_back(Mail(id, K::mailRecvFlower, 1));
  // Taken mails sort after read ones, so giving mail 100 the state 2 fixes which mail is last and
  // hence which one the addition must push out.
  full.back().is_read = 2;  // the lowest of the order: the last of the list
  Load(full);
  ASSERT_EQ(data().GetMailCount(), 100);
  ASSERT_EQ(Ids().back(), 100);
  Inject(SCAddOneMail{Mail(500)});
  EXPECT_EQ(data().GetMailCount(), 100);
  EXPECT_EQ(Ids().front(), 500) << "unread sorts first";
  EXPECT_FALSE(ById(100)) << "the last mail of the list as it stood is dropped";

  // A further page appends without a cap.
  Load({Mail(601, K::mailRecvFlower, 1), Mail(602, K::mailRecvFlower, 1)}, 1);
  EXPECT_EQ(data().GetMailCount(), 102);

  // One delete notice with several ids, the last mail among them; unknown ids are skipped.
  const int64_t last = Ids().back();
  Deleted({500, 3, last, 9999});
  EXPECT_EQ(data().GetMailCount(), 99);
  EXPECT_FALSE(ById(500));
  EXPECT_FALSE(ById(3));
  EXPECT_FALSE(ById(last));
}

TEST_F(MailTest, SortPutsUnreadThenReadThenTakenWithAttachmentsFirst) {
  Load({Mail(1, K::mailRecvFlower, 2), Mail(2, K::mailRecvFlower, 1), Mail(3, K::mailRecvFlower, 1, 1),
        Mail(4, K::mailRecvFlower, 0), Mail(5, K::mailRecvFlower, 0, 2)});
  // Within equal states the order is free: compare the keys, not the ids.
  std::vector<std::pair<int, int>> keys;
  // The flag is negated so that, within one read state, a mail with attachments gives the smaller
  // key. Ascending order of these pairs is then exactly the list's rule: mail 5 gives (0, -1),
  // mail 4 (0, 0) and mail 1 (2, 0).
  for (const MailItemInfo& m : data().mail_list) keys.emplace_back(m.is_read, -m.is_has_gift);
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  EXPECT_EQ(Ids(), (std::vector<int64_t>{5, 4, 3, 2, 1}));
}

TEST_F(MailTest, TheAttentionCountFormula) {
  struct Case {
    const char* what;
    MailItemInfo mail;
    int count;
  };
  // An unread mail counts 1 whatever its kind. A read one counts only while it has attachments to
  // take and is not of a notice kind, and a taken one never does.
  const Case cases[] = {
      {"unread", Mail(1, K::mailRecvFlower, 0), 1},
      {"unread with attachments counts once", Mail(2, K::mailRecvFlower, 0, 2), 1},
      {"read with attachments", Mail(3, K::mailChallengeAward, 1, 1), 1},
      {"read without attachments", Mail(4, K::mailChallengeAward, 1), 0},
      {"taken", Mail(5, K::mailChallengeAward, 2, 1), 0},
      {"notice kind with attachments, read", Mail(6, K::mailGuildFunds, 1, 1), 0},
      {"notice kind, unread", Mail(7, K::mailActorKilled, 0, 1), 1},
  };
  for (const Case& c : cases) {
    Load({c.mail});
    EXPECT_EQ(data().GetMailRemindNum(), c.count) << c.what;
    // The reminder must follow the model on the message itself; nothing else triggers a recount
    // here.
    EXPECT_EQ(reminds().GetRemind(RemindName::Mail), c.count) << c.what;
  }
}

TEST_F(MailTest, AGetAnswerMarksOnlyTheNamedMailsTaken) {
  Load({Mail(1, K::mailRecvFlower, 0, 1), Mail(2, K::mailRecvFlower, 1, 2), Mail(3, K::mailGuildFunds, 1, 1)});
  // Loading has already set the icon. Clearing the log lets the next check show that an answer
  // with send_count 0 touches neither the mails nor the icon.
  log.Take();
  Named({1, 2}, 0);
  EXPECT_EQ(ById(1)->reward_count, 1) << "send_count 0: nothing changes";
  EXPECT_TRUE(Icons().empty()) << "and nothing is recounted";
  // 77 is not in the store and is skipped without disturbing the rest. Mail 2 goes to state 2 and
  // loses its flag and its count together.
  Named({2, 77});
  EXPECT_EQ(ById(2)->is_read, 2);
  EXPECT_EQ(ById(2)->is_has_gift, 0);
  EXPECT_EQ(ById(2)->reward_count, 0);
  EXPECT_EQ(ById(1)->is_read, 0);
  EXPECT_EQ(ById(1)->reward_count, 1) << "a mail the server did not name keeps its attachments";
  // A notice-kind mail the server names loses its attachments but stays deletable once read.
  Named({3});
  EXPECT_EQ(ById(3)->is_read, 1);
  EXPECT_EQ(ById(3)->reward_count, 0);
}

// ---- the controller: requests, reminder and the HUD icon ----

TEST_F(MailTest, RequestsCarryTheirFields) {
  mail_->SendMailGetRewardReq(7);
  mail_->SendAllMailAcceptReq();
  mail_->SendDeleteMailReq({4, 5});
  // An empty list must not reach the server, which is why just one delete request is expected
  // below.
  mail_->SendDeleteMailReq({});
  RunFrames(1);
  ASSERT_EQ(sink().Sent<CSGetMail>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSGetMail>()[0].count, 1);
  EXPECT_EQ(sink().Sent<CSGetMail>()[0].mail_id_list, (std::vector<int64_t>{7}));
  EXPECT_EQ(sink().Sent<CSGetAllMail>().size(), 1u);
  ASSERT_EQ(DeleteReqs().size(), 1u) << "nothing for an empty list";
  EXPECT_EQ(DeleteReqs()[0].count, 2);
  EXPECT_EQ(DeleteReqs()[0].mail_id_list, (std::vector<int64_t>{4, 5}));
}

TEST_F(MailTest, TheIconFollowsTheCountAndClosingRemovesIt) {
  // Two unread mails count; the third is read and has no attachments. The middle number in the
  // icon call is this count.
  Load({Mail(1), Mail(2), Mail(3, K::mailRecvFlower, 1)});
  EXPECT_EQ(Icons(), (std::vector<std::string>{"chat.AddTipIcon(4,2,25)"}));
  OpenWin();
  Tap(1);
  ASSERT_EQ(sink().Sent<CSMailOpt>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSMailOpt>()[0].op_type, 1);
  // The tap marks the mail read in the store at once, without waiting for the server, so the count
  // falls from 2 to 1.
  EXPECT_EQ(Icons(), (std::vector<std::string>{"chat.AddTipIcon(4,1,25)"})) << "the badge drops at once";
  EXPECT_EQ(reminds().GetRemind(RemindName::Mail), 1);
  Tap(1);  // a read mail still sends its read request
  EXPECT_EQ(sink().Sent<CSMailOpt>().size(), 2u);
  // Throws away what the second tap logged, so that the next check sees the closing alone.
  Icons();
  ViewManager::Instance->Close(ViewName::Mail);
  RunFrames(2);
  EXPECT_EQ(Icons(), (std::vector<std::string>{"chat.RemoveTipIcon(4)"})) << "whatever the count";
  // Mail 2 is still unread and mail 9 joins it, so the icon comes back with 2 although closing the
  // window had removed it.
  Inject(SCAddOneMail{Mail(9)});
  EXPECT_EQ(Icons(), (std::vector<std::string>{"chat.AddTipIcon(4,2,25)"}));
  Deleted({1, 2, 3, 9});
  EXPECT_EQ(Icons(), (std::vector<std::string>{"chat.RemoveTipIcon(4)"}));
}

// ---- the window ----

TEST_F(MailTest, OpeningSortsAndShowsTheFirstMailWithoutMarkingIt) {
  MailItemInfo dated = Mail(2, K::mailRecvFlower, 0, 1);
  // create_time counts from a base set here. 1600000000 is 2020-09-13 12:26:40 UTC; three days of
  // 86400 seconds lead to the 16th, at 20:26 in the server's zone.
  TimeService::Instance->SetMiniTimeUnit(1600000000, 1);
  dated.create_time = 86400 * 3;  // 2020-09-16 in the server's zone (UTC+8)
  // Writing the list directly goes round the controller's message handling, so the unsorted order
  // survives until the window opens and its own sort is what the test sees.
  data().mail_list = {Mail(1, K::mailRecvFlower, 1), dated};  // out of order until the window sorts
  OpenWin();
  EXPECT_EQ(win().GetCurIndex(), 1);
  EXPECT_EQ(Ids().front(), 2);
  EXPECT_EQ(ById(2)->is_read, 0) << "opening marks nothing read";
  EXPECT_EQ(Shown("lbl_mail_title"), "邮件2");
  EXPECT_EQ(ContentText(), "内容2");
  EXPECT_EQ(Shown("lbl_mail_time"), "2020-09-16");
  EXPECT_EQ(Shown("lbl_mail_count"), "2/120");
  EXPECT_TRUE(sink().Sent<CSMailOpt>().empty());
  // A mail without a time leaves the date as it stood.
  Tap(2);
  // The shown title proves that the tap did change the mail, so the unchanged date comes from the
  // missing time and not from a tap that had no effect.
  EXPECT_EQ(Shown("lbl_mail_title"), "邮件1");
  EXPECT_EQ(Shown("lbl_mail_time"), "2020-09-16");
}

TEST_F(MailTest, RowsShowTheReadStateAndAPlainTitle) {
  MailItemInfo markup = Mail(3);
  // The title looks like rich-text markup. Rows draw titles in a plain label, so it has to appear
  // letter for letter and must not become a button.
  markup.title = "{btn;1;领;1;2}";
  Load({Mail(1, K::mailRecvFlower, 0, 1), Mail(2, K::mailRecvFlower, 2, 0), markup});
  OpenWin();
  // Rows count from 1 in sorted order, not in loading order: row 1 is mail 1 (unread, with
  // attachments), row 2 the markup mail, row 3 the taken mail 2.
  auto row = [&](int i) { return dynamic_cast<MailRender*>(win().GetMailList()->GetItemAt(i)); };
  ASSERT_NE(row(1), nullptr);
  EXPECT_TRUE(row(1)->fujian()->isVisible());
  EXPECT_FALSE(row(1)->receive()->isVisible());
  EXPECT_EQ(row(1)->title()->getTextColor(), (Color4B{0xFF, 0xDE, 0x01, 255}));
  EXPECT_EQ(row(2)->title()->getString(), "{btn;1;领;1;2}");
  EXPECT_TRUE(row(3)->receive()->isVisible());
  EXPECT_FALSE(row(3)->fujian()->isVisible());
  EXPECT_EQ(row(3)->title()->getTextColor(), (Color4B{0x9f, 0x9f, 0x9f, 255}));
  // Opening shows the first mail but selects no row, and a row has no highlight node until it is
  // first selected.
  EXPECT_EQ(row(1)->highlight(), nullptr);
  Tap(1);
  ASSERT_NE(row(1)->highlight(), nullptr);
  EXPECT_TRUE(row(1)->highlight()->isVisible());
  EXPECT_EQ(row(1)->highlight()->getLocalZOrder(), MailRender::kSelectZ);
}

TEST_F(MailTest, TakeSendsAndStampsOnlyAfterTheAnswer) {
  Load({Mail(1, K::mailRecvFlower, 0, 2), Mail(2, K::mailRecvFlower, 1, 0), Mail(3, K::mailGuildFunds, 1, 1)});
  OpenWin();
  Click("btn_tiqu");
  // Mail 1 is already on show, yet the take button does nothing until a row is tapped.
  EXPECT_TRUE(sink().Sent<CSGetMail>().empty()) << "no row tapped yet";
  Tap(1);
  Click("btn_tiqu");
  ASSERT_EQ(sink().Sent<CSGetMail>().size(), 1u);
  // The 1 comes from the tap, which marks the mail read. Taken would be 2, and that state waits
  // for the server's answer, since the server may refuse.
  EXPECT_EQ(ById(1)->is_read, 1) << "nothing is taken before the answer";
  EXPECT_FALSE(win().GetStamp()->isVisible());
  Named({1});
  EXPECT_EQ(ById(1)->is_read, 2);
  EXPECT_TRUE(win().GetStamp()->isVisible());
  for (BaseRender* cell : win().GetItemList()->GetAllItems()) EXPECT_TRUE(cell->GetView()->isGray());
  // Rows stand as loaded: 1, the notice-kind 3, then 2 without attachments. Mail 2 gets the
  // notice and sends nothing; the notice kind gets nothing at all.
  ASSERT_EQ(Ids(), (std::vector<int64_t>{1, 3, 2}));
  sink().ClearSent();
  // The size is noted here because earlier steps may have raised hints. Mail 2's tap below may add
  // exactly one, and the notice kind after it none.
  const size_t floats = Floats().size();
  Tap(3);
  Click("btn_tiqu");
  EXPECT_TRUE(sink().Sent<CSGetMail>().empty());
  ASSERT_EQ(Floats().size(), floats + 1);
  EXPECT_EQ(Floats().back(), MailText("please_choose_hasGift"));
  Tap(2);
  Click("btn_tiqu");
  EXPECT_TRUE(sink().Sent<CSGetMail>().empty());
  EXPECT_EQ(Floats().size(), floats + 1);
}

TEST_F(MailTest, TakeAllStampsOnlyTheMailsTheServerNames) {
  Load({Mail(1, K::mailRecvFlower, 1, 1), Mail(2, K::mailChallengeAward, 1, 1), Mail(3, K::mailRecvFlower, 1, 0),
        Mail(4, K::mailServiceActivity, 1, 1)});
  OpenWin();
  Click("btn_all_tiqu");
  EXPECT_EQ(sink().Sent<CSGetAllMail>().size(), 1u);
  for (int64_t id : {1, 2, 3, 4}) EXPECT_NE(ById(id)->is_read, 2) << "nothing changes before the answer: " << id;
  // The answer leaves out mail 2 as well as the notice-kind mail 4. Both must keep their state,
  // since the client may not assume that a take-all request took everything.
  Named({1});  // the bag was full for mail 2
  EXPECT_EQ(ById(1)->is_read, 2);
  EXPECT_EQ(ById(2)->reward_count, 1);
  EXPECT_EQ(ById(4)->is_read, 1) << "notice kinds untouched";
  // The mail held back still asks before its delete.
  const std::vector<int64_t> ids = Ids();
  // The answer changed mail 1's state and so possibly the order. The row is looked up by id, with
  // 1 added because list rows count from 1.
  const int at = static_cast<int>(std::find(ids.begin(), ids.end(), 2) - ids.begin()) + 1;
  Tap(at);
  Click("btn_delete_simple");
  EXPECT_TRUE(DeleteReqs().empty());
  // Mail 2 still holds an attachment, so the delete button asks first, and no request has gone out
  // yet.
  ASSERT_NE(win().GetAlert(), nullptr);
  EXPECT_TRUE(win().GetAlert()->IsOpen());
}

TEST_F(MailTest, AnAwardTypeAttachmentShowsItsItem) {
  MailItemInfo m = Mail(1, K::mailRecvFlower, 0, 0);
  m.is_has_gift = 1;
  m.reward_count = 3;
  // The three entries take the three paths: type 2 is looked up and becomes item 1001 with 500
  // pieces, type 99 has no item and gives an empty cell, and an entry with neither item nor type
  // gives no cell. Three entries therefore make two cells.
  m.reward_list = {{0, kGoldAward, 500, 0}, {0, 99, 1, 0}, {0, 0, 1, 0}};  // gold, an unknown type, no item
  Load({m});
  OpenWin();
  RunFrames(3);  // cells build over frames
  const std::vector<ViewValue>& cells = win().GetItemList()->GetDataList();
  ASSERT_EQ(cells.size(), 2u) << "an entry naming no item has no cell";
  EXPECT_EQ(cells[0].AsObject<MailCellItem>()->item_id, kGoldItem);
  EXPECT_EQ(cells[0].AsObject<MailCellItem>()->num, 500);
  EXPECT_EQ(cells[1].AsObject<MailCellItem>()->item_id, 0) << "a type without an item: an empty cell";
  // The looked-up item is stored in the mail's own entry, so the model changes too and not just
  // the cell.
  EXPECT_EQ(ById(1)->reward_list[0].id, kGoldItem) << "written back into the entry";
}

TEST_F(MailTest, TheDeleteTablePerKind) {
  struct Case {
    const char* what;
    MailItemInfo mail;
    // The three expected answers: the single delete sends at once, the single delete asks first,
    // and delete-all includes the mail. They differ for an unread mail without attachments, which
    // delete-all takes but the single button leaves alone.
    bool now, confirm, in_all;
  };
  MailItemInfo consign_free = Mail(1, K::mailConsignItem, 1);
  MailItemInfo consign_item = Mail(1, K::mailConsignItem, 1);
  // For a consigned mail it is reward_item that blocks the delete, not the attachment list, and
  // is_get_reward lifts the block once the item has been taken.
  consign_item.reward_item = 5;
  MailItemInfo consign_got = consign_item;
  consign_got.is_get_reward = 1;
  const Case cases[] = {
      {"notice, read", Mail(1, K::mailGuildFunds, 1, 1), true, false, true},
      {"notice, unread", Mail(1, K::mailGuildFunds, 0, 1), false, false, false},
      {"consign without an item, read", consign_free, true, false, true},
      {"consign with its item not taken", consign_item, false, false, false},
      {"consign with its item taken", consign_got, true, false, true},
      {"other, read, no attachments", Mail(1, K::mailRecvFlower, 1, 0), true, false, true},
      {"other, taken", Mail(1, K::mailRecvFlower, 2, 1), true, false, true},
      {"other, with attachments", Mail(1, K::mailRecvFlower, 1, 2), false, true, false},
      {"other, unread, no attachments", Mail(1, K::mailRecvFlower, 0, 0), false, false, true},
  };
  OpenWin();
  for (const Case& c : cases) {
    // Each load replaces the one mail while the window stays open. All cases use id 1, so the
    // expected request is the same for each.
    Load({c.mail});
    sink().ClearSent();
    win().GetMailList()->ChangeToIndex(1);  // selected without the tap, which would mark it read
    Click("btn_delete_simple");
    EXPECT_EQ(DeleteReqs().size(), c.now ? 1u : 0u) << c.what;
    const bool asked = win().GetAlert() && win().GetAlert()->IsOpen();
    EXPECT_EQ(asked, c.confirm) << c.what;
    if (asked) {
      // Cancel keeps the mail; OK sends its delete.
      RunFrames(5);
      AlertButton("btn_alert_cancel")->simulateClick();
      RunFrames(2);
      EXPECT_TRUE(DeleteReqs().empty()) << c.what;
      EXPECT_EQ(data().GetMailCount(), 1) << c.what;
      // Cancel closed the alert, so the button has to be clicked again; this also shows that a
      // cancelled question can be asked anew.
      Click("btn_delete_simple");
      RunFrames(5);
      AlertButton("btn_alert_ok")->simulateClick();
      RunFrames(2);
      ASSERT_EQ(DeleteReqs().size(), 1u) << c.what;
      EXPECT_EQ(DeleteReqs()[0].mail_id_list, (std::vector<int64_t>{1})) << c.what;
    }
    // The mail is still in the store, even after OK, because no delete notice was injected.
    // Clearing the sent requests lets delete-all be judged on that same mail by itself.
    sink().ClearSent();
    Click("btn_deleteAll");
    EXPECT_EQ(DeleteReqs().size(), c.in_all ? 1u : 0u) << c.what;
  }
}

TEST_F(MailTest, DeleteAllKeepsMailsWithAttachmentsWithOneNotice) {
  Load({Mail(1, K::mailRecvFlower, 1, 1), Mail(2, K::mailRecvFlower, 1, 2), Mail(3, K::mailRecvFlower, 1),
        Mail(4, K::mailGuildFunds, 1, 1)});
  OpenWin();
  const size_t floats = Floats().size();
  Click("btn_deleteAll");
  ASSERT_EQ(DeleteReqs().size(), 1u);
  std::vector<int64_t> ids = DeleteReqs()[0].mail_id_list;
  // The order of ids within the request is not part of the rule, so they are sorted before the
  // comparison. Mail 4 is included despite its attachment because it is a read notice.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int64_t>{3, 4}));
  // Two mails are held back, 1 and 2, but the notice comes once for the whole click.
  EXPECT_EQ(Floats().size(), floats + 1);
  EXPECT_EQ(Floats().back(), MailText("can_not_delete"));
  EXPECT_EQ(data().GetMailCount(), 4) << "mails leave only when the server names them";
  Deleted({3, 4});
  EXPECT_EQ(data().GetMailCount(), 2);
}

TEST_F(MailTest, DeletionsMoveTheShownMailAndAnEmptiedListClearsTheContent) {
  Load({Mail(1, K::mailRecvFlower, 1), Mail(2, K::mailRecvFlower, 1), Mail(3, K::mailRecvFlower, 1)});
  OpenWin();
  Tap(2);
  ASSERT_EQ(Shown("lbl_mail_title"), "邮件2");
  Click("btn_delete_simple");
  ASSERT_EQ(DeleteReqs().size(), 1u);
  // The window keeps its index 2 while the list closes up to 1 and 3, so mail 3 is now at that
  // place.
  Deleted({2});
  EXPECT_EQ(Shown("lbl_mail_title"), "邮件3") << "the mail that moved into the place";
  // One mail is left and index 2 no longer exists. The window shows the last mail there is but
  // leaves the index alone, which is why the two clicks below send nothing.
  Deleted({3});
  EXPECT_EQ(Shown("lbl_mail_title"), "邮件1") << "past the end: the last mail";
  sink().ClearSent();
  Click("btn_delete_simple");
  Click("btn_tiqu");
  EXPECT_TRUE(DeleteReqs().empty()) << "the index is past the end until a row is tapped";
  // With nothing left, the title and the content must be cleared and hidden, or the deleted mail
  // would stay on screen.
  Deleted({1});
  EXPECT_EQ(Shown("lbl_mail_title"), "");
  EXPECT_FALSE(Visible("lbl_mail_title"));
  EXPECT_FALSE(Visible("rich_mail_content"));
  EXPECT_EQ(Shown("lbl_mail_count"), "0/120");
  EXPECT_TRUE(win().GetItemList()->GetDataList().empty());
  // A mail arriving in an open, empty window is shown without a tap, and the hidden parts must
  // become visible again.
  Inject(SCAddOneMail{Mail(8)});
  EXPECT_EQ(Shown("lbl_mail_title"), "邮件8");
  EXPECT_TRUE(Visible("lbl_mail_title"));
  EXPECT_TRUE(Visible("rich_mail_content"));
}

}  // namespace

// ---- mail from a hostile server ----

// Each record and each list is checked where it enters the store: no id twice, no id of 0 or
// below, no attachment of no positive count, a handful of attachments at most, a list kind the
// store knows, and the window shows what the store kept.
TEST_F(MailTest, HostileMailIsCheckedWhereItEntersAndTheWindowShowsTheCheckedStore) {
  Load({Mail(1, K::mailRecvFlower, 0, 1), Mail(2)});
  struct Case {
    const char* what;
    // The action gets the fixture as a parameter, so the table's lambdas need no capture and can
    // still use Load and Inject.
    std::function<void(MailTest&)> send;
    std::vector<int64_t> ids;  // the store's ids afterwards, sorted
    const char* line;
  } cases[] = {
      {"a send type out of range", [](MailTest& t) { t.Load({Mail(3)}, 7); }, {1, 2}, "SCMailInfo.send_type 7"},
      {"a further page repeating held mails", [](MailTest& t) { t.Load({Mail(1), Mail(2), Mail(3)}, 1); }, {1, 2, 3},
       "SCMailInfo.mail_list: 2 mail(s) already held"},
      {"the same page again", [](MailTest& t) { t.Load({Mail(1), Mail(2), Mail(3)}, 1); }, {1, 2, 3},
       "SCMailInfo.mail_list: 3 mail(s) already held"},
      {"a page with an id twice and ids of 0 and below",
       [](MailTest& t) { t.Load({Mail(4), Mail(4), Mail(0), Mail(-5)}, 1); }, {1, 2, 3, 4}, "mail_id -5 is no mail id"},
      {"an addition of a held mail", [](MailTest& t) { t.Inject(SCAddOneMail{Mail(2, K::mailRecvFlower, 0, 3)}); },
       {1, 2, 3, 4}, "SCAddOneMail.mail_item: mail 2 already held"},
      {"an addition with a negative id", [](MailTest& t) { t.Inject(SCAddOneMail{Mail(-1)}); }, {1, 2, 3, 4},
       "SCAddOneMail.mail_item: mail_id -1 is no mail id"},
  };
  // The cases share one store and run in order, so each row's ids include what earlier rows added:
  // mail 3 comes with the second case and mail 4 with the fourth. A row moved elsewhere would need
  // other ids.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log is cleared for each case, since the line must appear exactly once for that message.
    ClearLog();
    c.send(*this);
    std::vector<int64_t> ids = Ids();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(LogCount(c.line), 1u);
  }
  ASSERT_TRUE(ById(2));
  // The refused addition brought a mail 2 with three attachments. A count of 0 shows that it did
  // not overwrite the record already held.
  EXPECT_EQ(ById(2)->reward_count, 0) << "the held record stays";

  // 40,000 attachments, a negative count of them and attachments of no positive count.
  MailItemInfo heavy = Mail(50, K::mailRecvFlower, 0, 1);
  heavy.reward_count = -3;
  // The bad counts sit at positions 1 and 2, inside the part that survives the cut to
  // kMaxMailRewards. Those two are then dropped as well, which gives the maximum less 2.
  heavy.reward_list.assign(40'000, MailRewardItem{100, 0, 1, 0});
  heavy.reward_list[1].count = -7;
  heavy.reward_list[2].count = 0;
  ClearLog();
  Inject(SCAddOneMail{heavy});
  ASSERT_TRUE(ById(50));
  // The count is corrected separately from the list: -3 becomes 0 although the list still holds
  // entries.
  EXPECT_EQ(ById(50)->reward_count, 0);
  EXPECT_EQ(ById(50)->reward_list.size(), MailData::kMaxMailRewards - 2);
  EXPECT_TRUE(LogHas("reward_list of mail 50 holds 40000 attachments"));
  EXPECT_TRUE(LogHas("reward_count -3 of mail 50 taken as 0"));
  EXPECT_TRUE(LogHas("holds 2 attachment(s) of no positive count"));

  // 300 additions past the cap keep the store at it, each id once.
  for (int64_t id = 1000; id < 1400; ++id) sink().Inject(SCAddOneMail{Mail(id)});
  Step(0);
  EXPECT_EQ(data().GetMailCount(), static_cast<int>(MailData::kMaxAddedMail));
  std::vector<int64_t> ids = Ids();
  std::sort(ids.begin(), ids.end());
  // In a sorted list equal ids stand side by side, so finding no equal neighbours means that no id
  // is held twice.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

  // Pages of new mails stop at the store's ceiling.
  for (int page = 0; page < 12; ++page) {
    std::vector<MailItemInfo> mails;
    // Page and position give each mail its own id, from 10000 to 11199. None of the 1200 can be
    // refused as a repeat, so it is the ceiling alone that stops them.
    for (int64_t k = 0; k < 100; ++k) mails.push_back(Mail(10'000 + page * 100 + k));
    Load(std::move(mails), 1);
  }
  EXPECT_EQ(data().GetMailCount(), static_cast<int>(MailData::kMaxListedMail));
  EXPECT_TRUE(LogHas("past the store's 1000, dropped"));

  // The window draws the store as it was checked.
  Load({heavy, Mail(7)});
  OpenWin();
  ASSERT_TRUE(win().GetMailList());
  EXPECT_EQ(win().GetMailList()->GetCount(), 2);
  Tap(1);
  ASSERT_TRUE(win().GetItemList());
  EXPECT_LE(win().GetItemList()->GetCount(), static_cast<int>(MailData::kMaxMailRewards));
}

// The trade window on a headless stage with the shipped layout: its grids, titles, lock and
// confirm buttons, the close confirmation, the bag item's tip and the amount check.
#include <gtest/gtest.h>

#include "exchange_host.h"
#include "game/audio/audio_manager.h"
#include "game/common/equip_tip.h"
#include "runtime/ui/base_grid.h"
#include "runtime/ui/grid_scroll_ex.h"
#include "runtime/ui/system_hint.h"

namespace {

// Adds two shortcuts to the exchange host: the cells of the own offer and the amount requests
// recorded by the message sink. The tests play both ends of a trade. They click the window's
// buttons or call its handlers, read what the sink recorded as sent, then inject the server's
// message and check the window and its data. That order matters, because an offer or a lock takes
// effect only when the server's message arrives, not when the request goes out.
class ExchangeWindow : public ExchangeHost {
 protected:
  // Needs the window's own grid to exist. The tests ask for index 0, the cell where the first
  // accepted item lands.
  BaseCell* MyCell(int i) { return dynamic_cast<BaseCell*>(win().GetMyGrid()->GetCell(i)); }
  // Returns a copy, so it is called again after each step; an earlier result does not grow with
  // later requests.
  std::vector<CSChangeExchangeMoneyNumberReq> Amounts() { return sink().Sent<CSChangeExchangeMoneyNumberReq>(); }
};

TEST_F(ExchangeWindow, TheBagGridListsOnlyUnboundTradeableItemsWithinTheOpenCells) {
  // Set before the trade begins, so that the grid is filled with this count in place: 12 open
  // cells give a maximum of 12 although only one item is listed.
  SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 12);
  Begin("乙");
  ASSERT_TRUE(win().IsOpen());
  GridScrollEx* bag = win().GetBagGrid();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->GetMaxCount(), 12);
  ASSERT_EQ(bag->GetDataList().size(), 1u) << "the bound copy and the untradeable drug stay out";
  EXPECT_EQ(bag->GetDataList()[0].AsObject<ItemRecord>()->series, kFree);
  // Cells are built over several frames, and cells 0 and 5 are handed to the tap handler below.
  ASSERT_TRUE(RunUntil([&] { return bag->IsAllBuilt(); }));
  EXPECT_FALSE(Button("btn_exchange")->isEnabled()) << "confirm waits for the own lock";
  EXPECT_TRUE(Button("btn_lock")->isEnabled());

  // A tap on the item opens its tip with the trade origin; the tip's button offers it by series.
  win().SelectCellCallBack(bag->GetCell(0));
  EXPECT_EQ(ItemTipService::Instance->GetLastFrom(), EquipTip::FROM_EXCHANGE_BAG);
  const auto& buttons = ItemTipService::Instance->GetFromButtons(EquipTip::FROM_EXCHANGE_BAG);
  ASSERT_EQ(buttons.size(), 1u);
  EXPECT_EQ(buttons[0].label.Text(), T("TipPutIn"));
  // Runs the button's action directly with the item the tip was last opened for, which is where
  // the series in the request comes from.
  buttons[0].action(ItemTipService::Instance->GetLastItem(), ViewValue());
  ASSERT_EQ(sink().Sent<CSAddExchangeItemReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSAddExchangeItemReq>()[0].serial, kFree);
  EXPECT_TRUE(data().GetMyInputItemsList().empty()) << "nothing is offered before the server accepts";
  Inject(SCSelfInputItemResult{1, kFree});
  EXPECT_EQ(MyCell(0)->GetCellItem().series, kFree);
  // An empty cell opens nothing.
  const int opened = ItemTipService::Instance->GetOpenCount();
  win().SelectCellCallBack(bag->GetCell(5));
  // Cell 5 is within the 12 open cells but past the single listed item. The open count is compared
  // because the last origin would still read the same from the first tap.
  EXPECT_EQ(ItemTipService::Instance->GetOpenCount(), opened);
}

TEST_F(ExchangeWindow, LockConfirmAndTheServersUnlock) {
  Begin("乙");
  // An item is offered first so that cell 0 has something to turn grey under the lock.
  Inject(SCSelfInputItemResult{1, kFree});
  // Only the partner locked: no button changes, the partner's title shows the mark.
  Inject(SCExchanLockStateChangeResult{0, 1});
  EXPECT_EQ(data().GetLockState(), 0);
  EXPECT_TRUE(Button("btn_lock")->isEnabled());
  EXPECT_FALSE(Button("btn_exchange")->isEnabled());
  EXPECT_NE(Title("rich_opposide_info").find("已锁定"), std::string::npos) << Title("rich_opposide_info");
  // The own lock: confirm enabled, lock disabled, the own offer grey.
  Button("btn_lock")->simulateClick();
  // The click only sends the request. The buttons change with the report injected next, whose
  // first number is the own lock and whose second is the partner's.
  EXPECT_EQ(sink().Sent<CSLockingExchangeReq>().size(), 1u);
  Inject(SCExchanLockStateChangeResult{1, 1});
  EXPECT_EQ(data().GetLockState(), 1);
  EXPECT_FALSE(Button("btn_lock")->isEnabled());
  EXPECT_TRUE(Button("btn_exchange")->isEnabled());
  EXPECT_TRUE(MyCell(0)->GetView()->isGray());
  // Two taps in one frame: one confirmation, the button disabled.
  Button("btn_exchange")->simulateClick();
  // No frame runs and no answer arrives between the two clicks, so the window itself must hold
  // back the second request.
  Button("btn_exchange")->simulateClick();
  EXPECT_EQ(sink().Sent<CSSureExchangeReq>().size(), 1u);
  EXPECT_FALSE(Button("btn_exchange")->isEnabled());
  EXPECT_FALSE(Button("btn_lock")->isEnabled());
  // Another player's request redraws the window: confirm stays pressed.
  Ask(40, "丁");
  // The own lock is still 1 here, the state that enabled confirm earlier. A redraw that looked at
  // the lock alone would enable the button again and let a second confirmation out.
  EXPECT_FALSE(Button("btn_exchange")->isEnabled());
  EXPECT_TRUE(MyCell(0)->GetView()->isGray());

  // The server releases the own lock (the partner changed the offer): the window is unlocked
  // again, by either report.
  struct Case {
    const char* what;
    // Chooses the message that releases the lock: the not-locked report, or a lock report with the
    // own side at 0.
    bool not_lock;
  };
  for (const Case& c : {Case{"lock report", false}, Case{"not-locked report", true}}) {
    Inject(SCExchanLockStateChangeResult{1, 1});
    // Guards the checks below: on a window that was not locked they would pass without any
    // release. The first round also starts with confirm already pressed, so the release has to
    // undo that too.
    ASSERT_FALSE(Button("btn_lock")->isEnabled()) << c.what;
    if (c.not_lock) Inject(SCExchangeNotLock{0});
    else Inject(SCExchanLockStateChangeResult{0, 1});
    EXPECT_EQ(data().GetLockState(), 0) << c.what;
    EXPECT_TRUE(Button("btn_lock")->isEnabled()) << c.what;
    EXPECT_FALSE(Button("btn_exchange")->isEnabled()) << c.what;
    EXPECT_FALSE(MyCell(0)->GetView()->isGray()) << c.what;
  }
}

// Names come from other players and are shown in rich text, so one that looks like markup has to
// appear letter for letter in the request dialog and in the window's title.
TEST_F(ExchangeWindow, TitlesShowNamesAsTextWithAmountsAndMarks) {
  // Before any partner: the own title only.
  win().Open();
  RunFrames(6);
  EXPECT_NE(Title("rich_my_info").find("我方"), std::string::npos) << Title("rich_my_info");
  EXPECT_NE(Title("rich_my_info").find("42"), std::string::npos);
  EXPECT_EQ(Title("rich_opposide_info"), "");
  win().Close();
  RunFrames(2);

  const std::string markup = "{btn;1;x}";
  Ask(31, markup);
  ex().CreateTip();
  RunFrames(4);
  // The dialog's source string must hold the escaped name and the drawn elements the name as
  // typed. Checking both tells an escaped name from one that was dropped or shown with its
  // escapes.
  EXPECT_NE(ex().GetRequestAlert()->GetLableString().find(RichTextUtil::EscapeRichText(markup)), std::string::npos);
  auto* content = dynamic_cast<RichText*>(ex().GetRequestAlert()->node_t_list.at("rich_alert_content").get());
  EXPECT_NE(Text(content).find(markup), std::string::npos) << "the name shows as written: " << Text(content);
  for (const RichElement& e : content->getElements()) EXPECT_EQ(e.type, RichElement::Type::Text) << "no button of the name";
  ex().GetRequestAlert()->Close();

  Begin(markup, 31, 55);
  EXPECT_NE(Title("rich_opposide_info").find(markup), std::string::npos) << Title("rich_opposide_info");
  EXPECT_NE(Title("rich_opposide_info").find("55"), std::string::npos);
  Inject(SCOppositeChangeExchangeMoneyResult{300, 3});
  Inject(SCMyChangeExchangeMoneyResult{1, 20, 3});
  EXPECT_NE(Title("rich_opposide_info").find("300"), std::string::npos);
  EXPECT_NE(Title("rich_my_info").find("20"), std::string::npos);
  // After a cancel the last partner stays in the title until the next trade.
  Inject(SCExchanLockStateChangeResult{0, 1});
  // The trade ends with 300 offered and the partner's lock on, so both could linger: the amount in
  // the reopened window, the lock mark in the trade with the next partner.
  Inject(SCCancleExchange{});
  win().Open();
  RunFrames(4);
  EXPECT_NE(Title("rich_opposide_info").find(markup), std::string::npos);
  EXPECT_EQ(Title("rich_opposide_info").find("300"), std::string::npos) << "the amount went with the trade";
  win().Close();
  RunFrames(2);
  Begin("丙", 32, 40);
  EXPECT_EQ(Title("rich_opposide_info").find("已锁定"), std::string::npos) << "the last partner's lock marks no new one";
}

TEST_F(ExchangeWindow, TheCloseButtonAsksFirst) {
  Advance(1);  // past the interval of any sound the set-up played
  // The list of started sounds keeps growing, so the open sound is found by its distance from this
  // count.
  const size_t quiet = AudioManager::Instance->GetStarted().size();
  Begin("乙");
  const size_t played = AudioManager::Instance->GetStarted().size();
  ASSERT_EQ(played, quiet + 1) << "the open sound";
  EXPECT_EQ(AudioManager::Instance->GetStarted().back().path, "res/audio/effect/1.mp3");
  win().OnCloseHandler();
  RunFrames(4);
  Alert* ask = win().GetCloseAlert();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->GetLableString(), T("ConfirmContent"));
  Press(ask, "btn_alert_cancel");
  RunFrames(2);
  EXPECT_TRUE(win().IsOpen()) << "Cancel keeps the window and the trade";
  EXPECT_TRUE(sink().Sent<CSCancleExchangeReq>().empty());
  Advance(1);  // past the sound's interval
  win().OnCloseHandler();
  RunFrames(4);
  Press(win().GetCloseAlert(), "btn_alert_ok");
  RunFrames(2);
  EXPECT_FALSE(win().IsOpen());
  ASSERT_EQ(sink().Sent<CSCancleExchangeReq>().size(), 1u);
  EXPECT_EQ(sink().Sent<CSCancleExchangeReq>()[0].bool_exchange, 0);
  Inject(SCCancleExchange{});
  for (const std::string& f : Floats()) EXPECT_NE(f, T("ExchangeCanceled")) << "the own cancel is silent";
  EXPECT_GT(AudioManager::Instance->GetStarted().size(), played) << "the close sound";
}

// With 500 gold held, "1a2b3" keeps its digits and sends 123, and 800 is lowered to 500. The
// thirty-digit text is past the range of int64_t and still ends at 500 instead of wrapping. "abc"
// has no digit, so nothing is sent and the input notice appears.
TEST_F(ExchangeWindow, TheAmountCheckSendsBoundedWholeNumbers) {
  Begin("乙");
  SetAttr(OBJ_ATTR::ACTOR_GOLD, 500);
  auto edit = EditBox::create(Size(100, 30));
  struct Case {
    const char* typed;
    int max_chars;
    // Empty when no request may go out, which differs from 0: a typed "0" is a valid amount and is
    // sent.
    std::optional<int64_t> sent;
    std::string shown;
    bool lowered;
  };
  const Case cases[] = {
      {"1a2b3", 10, 123, "123", false},
      {"abc", 10, std::nullopt, "abc", false},
      {"800", 10, 500, "500", true},
      {"123456789012345678901234567890", 40, 500, "500", true},
      {"0", 10, 0, "0", false},
      {"450", 2, 450, "45", false},
  };
  for (const Case& c : cases) {
    sink().ClearSent();
    // Notices are not cleared between rounds, so the search below starts at this position and
    // ignores those of earlier cases.
    const size_t floats = Floats().size();
    edit->setText(c.typed);
    win().ExamineEditYuanbaoNum(edit.get(), c.max_chars, "changed");
    EXPECT_TRUE(Amounts().empty()) << "only the return event checks";
    win().ExamineEditYuanbaoNum(edit.get(), c.max_chars, "return");
    if (c.sent) {
      ASSERT_EQ(Amounts().size(), 1u) << c.typed;
      EXPECT_EQ(Amounts()[0].money_number, *c.sent) << c.typed;
      EXPECT_EQ(Amounts()[0].money_type, MoneyType::Yuanbao);
    } else {
      EXPECT_TRUE(Amounts().empty()) << c.typed;
      EXPECT_TRUE(Noticed(Language::Instance->Text("Common", "InputGoldNum")));
    }
    EXPECT_EQ(edit->getText(), c.shown) << c.typed;
    const std::vector<std::string> after = Floats();
    const std::string notice = Language::Instance->Format("Exchange", "MoneyLowered", c.sent.value_or(0));
    EXPECT_EQ(std::find(after.begin() + static_cast<long>(floats), after.end(), notice) != after.end(), c.lowered) << c.typed;
  }
}

}  // namespace

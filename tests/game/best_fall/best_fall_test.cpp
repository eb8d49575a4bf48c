// The top-drop notice on a headless stage: the item popups' host (message sink, shipped layouts
// and texts, window manager, a few item configs) and the real controller; the broadcasts are
// injected as the server sends them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../common_road/item_window_host.h"
#include "game/best_fall/best_fall_ctrl.h"
#include "game/best_fall/best_fall_view.h"
#include "game/common/view_def.h"
#include "platform/scene/rich_text.h"
#include "protocol/best_fall_msg.h"
#include "runtime/ui/base_render.h"
#include "runtime/ui/xui.h"

namespace {

// Checks how the drop notices are pooled, timed and filled. Each injected broadcast goes through
// the controller, which opens a new notice, reuses a closed one or, with three showing, takes the
// oldest. The notice list runs from oldest to newest, so the latest message is found at its end.
// Tests move the clock by hand, and this helper joins a notice's rich text into one string, empty
// for any other node.
std::string TextOf(Node* n) {
  std::string out;
  if (auto* rich = dynamic_cast<RichText*>(n))
    for (const RichElement& e : rich->getElements()) out += e.text;
  return out;
}

class BestFall : public ItemWindowHost {
 protected:
  BestFall() { ctrl_ = std::make_unique<BestFallCtrl>(); }
  ~BestFall() override { ctrl_.reset(); }
  // The valley and the monster stay fixed; the role name tells the drops apart. One frame lets the
  // notice open.
  void Drop(const std::string& role, int item = 900) {
    sink().Inject(SCBestFallInfo{item, MsgBestFallTexts{role, "落霞谷", "魔王"}});
    Step(kFrameSeconds);
  }
  // An index past the end throws instead of reading a stray notice.
  BestFallView* Notice(size_t i) { return ctrl_->GetNotices().at(i).get(); }
  size_t OpenCount() {
    size_t n = 0;
    for (const auto& v : ctrl_->GetNotices()) n += v->IsOpen();
    return n;
  }
  std::unique_ptr<BestFallCtrl> ctrl_;
};

TEST_F(BestFall, TwoDropsASecondApartShowTwoNoticesAndTheFirstClosesASecondBeforeTheSecond) {
  Drop("甲");
  Advance(1);
  Drop("乙");
  ASSERT_EQ(ctrl_->GetNotices().size(), 2u);
  EXPECT_EQ(OpenCount(), 2u);
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::BestFallView), Notice(1)) << "the name finds the newest";
  // The first notice is now about 2.9 s old and the second 1.9 s, so the next 0.1 s ends just the
  // first.
  Advance(1.9);
  EXPECT_TRUE(Notice(0)->IsOpen()) << "just before its third second";
  Advance(0.1);
  EXPECT_FALSE(Notice(0)->IsOpen());
  EXPECT_TRUE(Notice(1)->IsOpen());
  Advance(1.05);
  EXPECT_FALSE(Notice(1)->IsOpen());
}

TEST_F(BestFall, AFourthDropWhileThreeShowTakesTheOldestWhichStartsAgain) {
  ClearLog();
  Drop("甲");
  Drop("乙");
  Drop("丙");
  // Kept as a pointer, because reuse moves this notice from index 0 to index 2.
  BestFallView* oldest = Notice(0);
  Advance(1.5);
  Drop("丁");
  ASSERT_EQ(ctrl_->GetNotices().size(), 3u) << "never more than three notices";
  EXPECT_EQ(Notice(2), oldest);
  EXPECT_EQ(oldest->GetInfo()->str_list.role_name, "丁");
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::BestFallView), oldest);
  // The other two close at 3 s; the reused one shows 3 s from its new message.
  Advance(1.6);
  // About 3.1 s after the first three drops, but 1.6 s after the fourth, which restarted the
  // reused notice's time.
  EXPECT_EQ(OpenCount(), 1u);
  EXPECT_TRUE(oldest->IsOpen());
  Advance(1.5);
  EXPECT_FALSE(oldest->IsOpen());
  // A closed notice is used again: the pool does not grow.
  Drop("戊");
  EXPECT_EQ(ctrl_->GetNotices().size(), 3u);
  // A reused notice must not be registered with the window manager a second time.
  EXPECT_EQ(LogCount("registered twice"), 0u);
}

TEST_F(BestFall, NamesShowAsTextAndEmptyNamesStillShowTheItem) {
  struct Case {
    const char* what;
    std::string role;
  };
  const Case cases[] = {{"a name holding markup", "{btn;1;x}"}, {"empty names", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Drop(c.role);
    BestFallView* shown = Notice(ctrl_->GetNotices().size() - 1);
    ASSERT_TRUE(RunUntil([&] { return shown->IsLoaded() && shown->GetCell(); }, 5));
    RunFrames(1);
    auto* rich = dynamic_cast<RichText*>(shown->GetWidget("rich_dialog"));
    ASSERT_NE(rich, nullptr);
    EXPECT_NE(TextOf(rich).find(c.role), std::string::npos) << TextOf(rich);
    // Had the name been parsed as markup, an element of another type would appear here.
    for (const RichElement& e : rich->getElements()) EXPECT_EQ(e.type, RichElement::Type::Text) << e.text;
    EXPECT_EQ(shown->GetCell()->GetCellItem().item_id, 900);
    EXPECT_TRUE(XUI::HasButtonEffect(shown->GetCell()->GetView()));
    // Outlasts the 3 s showing, so the next case starts with no notice open.
    Advance(3.1);
  }
}

TEST_F(BestFall, ASecondControllerIsRefused) {
  ClearLog();
  // The fixture's controller is alive, so the constructor throws and no second object comes to
  // exist.
  EXPECT_THROW(BestFallCtrl second, SingletonTwice);
  EXPECT_EQ(LogCount("[BestFallCtrl] Attemp to create a singleton twice !"), 1u);
}

}  // namespace

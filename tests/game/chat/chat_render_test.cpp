// The chat message renders (style, title, geometry, head group and bubble, emoji) and the chat
// markup that keeps player text out of rich-text elements.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "config/core/scene_list.h"
#include "game/chat/chat_list_mainui_view.h"
#include "game/chat/chat_markup.h"
#include "game/cross_king_battle/cross_king_battle_ctrl.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/rich_text.h"
#include "runtime/models/game_vo_manager.h"
#include "runtime/models/move_cache.h"
#include "runtime/ui/ui_services.h"
#include "runtime/ui/rich_text_util.h"
#include "support/test_host.h"
#include "support/text_tables_host.h"

namespace {

// Builds chat lines by hand, draws them and compares the markup, texture paths and positions that
// result. The markup tests stop earlier and look at the runs that RichTextUtil::Parse makes of the
// escaped text. Msg runs its callback last, so a case can override the four basic fields as well
// as set others. Tests that go through Render draw message after message on one render, so each
// SetData also has to undo what the line before it showed.
MsgInfoPtr Msg(int id, int channel, std::string name, std::string content, std::function<void(msg_info&)> more = {}) {
  auto m = std::make_shared<msg_info>();
  m->msg_id = id;
  m->channel_type = channel;
  m->name = std::move(name);
  m->content = std::move(content);
  if (more) more(*m);
  return m;
}

class ChatRenders : public TestHost {
 protected:
  // The name decides which lines are the player's own: a private line sent by "我" is worded as the
  // player speaking to to_name.
  ChatRenders() { vo.GetMainRoleVo().name = "我"; }
  // Made at the first call and then kept, so later calls in a test meet the state the last message
  // left.
  ChatItemMainUIRender& Render() {
    if (!render) {
      render = std::make_unique<ChatItemMainUIRender>(nullptr, 600);
      view = render->TakeView();
    }
    return *render;
  }

  TextTablesHost texts;
  GameVoManager vo;
  // Members are destroyed in reverse order: first the view, then its render, and only then the
  // role data and text tables declared above them.
  std::unique_ptr<ChatItemMainUIRender> render;
  std::unique_ptr<Layout> view;
};

TEST_F(ChatRenders, TheStyleTitleAndGeometryOfAMessage) {
  struct Case {
    const char* what;
    MsgInfoPtr msg;
    // The expected bIsNewChatPanel. With it the title and the content are two pieces of markup;
    // without it the channel and the name stand in front of the content in one line, and the title
    // stays empty.
    bool bubble;
    std::string title;
    std::string content;
  } cases[] = {
      {"system", Msg(1, CHANNEL_TYPE::SYSTEM, "", "开服了"), false, "", "[系统] 开服了"},
      {"private", Msg(2, CHANNEL_TYPE::PRIVATE, "乙", "hi"), false, "", "[私聊] {rolename;e6dfb9;乙}:hi"},
      {"own private echo", Msg(3, CHANNEL_TYPE::PRIVATE, "我", "hi", [](msg_info& m) { m.to_name = "乙"; }), false, "",
       "[私聊] {wordcolor;e6dfb9;您对}{rolename;00ff00;乙}{wordcolor;e6dfb9;说}:hi"},
      {"nameless other", Msg(4, CHANNEL_TYPE::WORLD, "", "x", [](msg_info& m) { m.isMy = false; }), false, "", "[世界] x"},
      {"nameless, isMy missing", Msg(5, CHANNEL_TYPE::WORLD, "", "x"), true, "", "x"},
      {"world sender", Msg(6, CHANNEL_TYPE::WORLD, "甲", "hi"), true, "[世界] {rolename;e6dfb9;甲}:", "hi"},
      {"channel without a name", Msg(7, 77, "甲", "hi"), true, "[] {rolename;e6dfb9;甲}:", "hi"},
  };
  // An isMy that was never set differs from one set to false. The nameless line with false falls
  // back to the single line "[世界] x", while the one without a value keeps the bubble style with an
  // empty title.
  for (const Case& c : cases) {
    ChatItemMainUIRender& r = Render();
    r.SetData(c.msg);
    EXPECT_EQ(r.bIsNewChatPanel, c.bubble) << c.what;
    EXPECT_EQ(r.title_markup, c.title) << c.what;
    EXPECT_EQ(r.content_markup, c.content) << c.what;
    // The bubble style is never lower than DefH, even for two letters, while the single-line style
    // must stay below it.
    if (c.bubble) { EXPECT_GE(r.GetContentSize().height, ChatItemMainUIRender::DefH) << c.what; }
    else EXPECT_LT(r.GetContentSize().height, ChatItemMainUIRender::DefH) << c.what;
    EXPECT_EQ(r.horn_effect()->isVisible(), false) << c.what;
  }
  // The system line is one line; the horn effect shows exactly for horn messages.
  Render().SetData(Msg(10, CHANNEL_TYPE::SYSTEM, "", "开服了"));
  EXPECT_EQ(Render().rich_content()->getLineCount(), 1u);
  Render().SetData(Msg(11, CHANNEL_TYPE::SPEAKER, "甲", "喇叭"));
  EXPECT_TRUE(Render().horn_effect()->isVisible());
}

TEST_F(ChatRenders, AVoiceMessageInThePrivateChannelHasTheBubbleGeometryButNoTitle) {
  auto m = Msg(1, CHANNEL_TYPE::PRIVATE, "乙", "3", [](msg_info& x) {
    x.content_type = CHAT_CONTENT_TYPE::AUDIO;
    x.audio_name = "sound_1_2_3.amr";
  });
  Render().SetData(m);
  // A private text gets the single-line style, so here it is the audio type that switches the line
  // to the bubble geometry.
  EXPECT_TRUE(Render().bIsNewChatPanel);
  // A blank goes before the message's own content "3".
  EXPECT_EQ(Render()._currContent, " 3");
  EXPECT_EQ(Render().title_markup, "");
  EXPECT_GE(Render().GetContentSize().height, 100);
  EXPECT_EQ(Render().rich_content()->getPositionX(), 100);
}

TEST_F(ChatRenders, AnEmojiShowsItsAnimationAndTheHeadGroupButNoBubble) {
  auto emoji = Msg(1, CHANNEL_TYPE::WORLD, "甲", "1002", [](msg_info& m) {
    m.content_type = CHAT_CONTENT_TYPE::EMOJI;
    m.coolChatHeadId = 3;
    m.coolChatBubbleId = 2;
    m.job = 2;
    m.sex = 1;
  });
  ChatItemMainUIRender& r = Render();
  r.SetData(emoji);
  EXPECT_EQ(r.title_markup, "[世界] {rolename;e6dfb9;甲}:");
  // Stops the test if no animation was made, since the lines below read through the pointer.
  ASSERT_NE(r.emoji_anim(), nullptr);
  EXPECT_TRUE(r.emoji_anim()->isVisible());
  EXPECT_EQ(r.emoji_anim()->getPosition(), (Vec2{170, 30}));
  // Hidden although the message carries a bubble id: an emoji stands without a background.
  EXPECT_FALSE(r.cool_bubble()->isVisible());
  EXPECT_TRUE(r.head_frame()->isVisible());
  EXPECT_EQ(r.head_frame()->getTexturePath(), "res/xui/cool_chat/head_icon_bg_3.png");
  // Job 2 and sex 1 give small_2_1, job first. The two values differ, so swapped fields would show
  // here.
  EXPECT_EQ(r.role_head()->getTexturePath(), "res/xui/head/small_2_1.png");
  EXPECT_EQ(r.job_mark()->getTexturePath(), "res/xui/chat/img_jb_2.png");
  EXPECT_EQ(r.head_ornament()->getTexturePath(), "res/xui/cool_chat/small_head_zs_3.png");
  // The order of drawing: the frame lowest, the portrait on it, the ornament on top. The bubble
  // has a negative order so that it lies behind the text.
  EXPECT_EQ(r.head_frame()->getLocalZOrder(), 1);
  EXPECT_EQ(r.role_head()->getLocalZOrder(), 2);
  EXPECT_EQ(r.head_ornament()->getLocalZOrder(), 3);
  EXPECT_EQ(r.cool_bubble()->getLocalZOrder(), -2);

  // A text message given to the same render: no animation, the bubble behind the text.
  r.SetData(Msg(2, CHANNEL_TYPE::WORLD, "甲", "hi", [](msg_info& m) {
    m.coolChatHeadId = 5;
    m.coolChatBubbleId = 2;
  }));
  // The animation object stays with the render and is only hidden, so a text line after an emoji
  // must switch it off.
  EXPECT_FALSE(r.emoji_anim()->isVisible());
  EXPECT_TRUE(r.cool_bubble()->isVisible());
  EXPECT_EQ(r.cool_bubble()->getTexturePath(), "res/xui/cool_chat/cool_chat_bubble_2.png");
  // The insets mark the middle part of the picture, which stretches with the text, while the
  // corners keep their size.
  EXPECT_EQ(r.cool_bubble()->getCapInsets(), (Rect{41, 11, 48, 13}));
  EXPECT_EQ(r.head_frame()->getTexturePath(), "res/xui/cool_chat/head_icon_bg_5.png");
  // Without a head frame the whole head group hides.
  r.SetData(Msg(3, CHANNEL_TYPE::WORLD, "甲", "hi"));
  // The casts give the braced list one element type. Without them the pointers to different node
  // classes would not form a list the loop can walk.
  for (Node* n : {static_cast<Node*>(r.head_frame()), static_cast<Node*>(r.role_head()),
                  static_cast<Node*>(r.job_mark()), static_cast<Node*>(r.head_ornament()),
                  static_cast<Node*>(r.cool_bubble())})
    EXPECT_FALSE(n->isVisible());

  // An emoji whose content is not a number shows no animation.
  r.SetData(Msg(4, CHANNEL_TYPE::WORLD, "甲", "abc", [](msg_info& m) { m.content_type = CHAT_CONTENT_TYPE::EMOJI; }));
  // The pointer is still the animation made for the first message, so it can be read although this
  // content names none.
  EXPECT_FALSE(r.emoji_anim()->isVisible());
  EXPECT_TRUE(LogHas("has no emoji id"));
}

TEST_F(ChatRenders, InsideTheBattlefieldEveryMessageTakesItsPrefix) {
  CrossKingBattleCtrl king;
  // The state has to be set before SetData, which builds the prefix. The battlefield mark then
  // replaces the channel's own, both in a separate title and in a single line.
  king.GetData()->SetCrossServerState(CrossServerState::CrossTower);
  Render().SetData(Msg(1, CHANNEL_TYPE::WORLD, "甲", "hi"));
  EXPECT_EQ(Render().title_markup, "[战场] {rolename;e6dfb9;甲}:");
  Render().SetData(Msg(2, CHANNEL_TYPE::SYSTEM, "", "x"));
  EXPECT_EQ(Render().content_markup, "[战场] x");
}

TEST_F(ChatRenders, ThePlainRenderNameLines) {
  // All rows share this base message. A null callback is allowed, because Msg tests it before the
  // call, and leaves the base as it is.
  auto m = [](std::function<void(msg_info&)> f) { return Msg(1, CHANNEL_TYPE::WORLD, "甲", "hi", std::move(f)); };
  auto vip = [](msg_info& x) { x.vip_grade = 3; };
  struct Case {
    MsgInfoPtr msg;
    // The vip mark does more than add text: on another player's line it takes the place of the
    // closing colon, on an own line the blanks around the channel mark go, and a nameless line
    // gains an empty name field.
    std::string plain, with_vip;
  } cases[] = {
      {m([](msg_info& x) { x.to_name = "乙"; }),
       "{channel_img;10} {wordcolor;e6dfb9;您对}{rolename;00ff00;乙}{wordcolor;e6dfb9;说}",
       "{channel_img;10} {wordcolor;e6dfb9;您对}{rolename;00ff00;乙}{wordcolor;ffff00;(vip)}{wordcolor;e6dfb9;说}"},
      {m([](msg_info& x) { x.isMy = true; }), "{rolename;e6dfb9;甲} {channel_img;10} ",
       "{rolename;e6dfb9;甲}{wordcolor;ffff00;(vip)}{channel_img;10}"},
      {m(nullptr), "{channel_img;10} {rolename;e6dfb9;甲}:", "{channel_img;10} {rolename;e6dfb9;甲}{wordcolor;ffff00;(vip)}"},
      {m([](msg_info& x) { x.name = ""; }), "{channel_img;10} ",
       "{channel_img;10} {rolename;e6dfb9;}{wordcolor;ffff00;(vip)}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChatItemRender::NameLine(*c.msg), c.plain);
    // This changes the row's message itself, so the plain line has to be compared before it.
    vip(*c.msg);
    EXPECT_EQ(ChatItemRender::NameLine(*c.msg), c.with_vip);
  }
  // Own messages stand at the right, others at the left behind the channel mark.
  ChatItemRender own(nullptr, 600), other(nullptr, 600);
  // TakeView hands over ownership. A result that is not kept would destroy the layout at once,
  // before SetData draws into it.
  auto own_view = own.TakeView();
  auto other_view = other.TakeView();
  own.SetData(m([](msg_info& x) { x.isMy = true; }));
  other.SetData(m(nullptr));
  // An own line has to start past the middle of the 600 wide row. Another player's text starts at
  // the fixed 55, with its background 10 further left.
  EXPECT_GT(own.rich_content()->getPositionX(), 300);
  EXPECT_EQ(other.rich_content()->getPositionX(), 55);
  EXPECT_EQ(other.text_bg()->getPositionX(), 45);
  // A voice message: an empty name line, the title in the content.
  ChatItemRender voice(nullptr, 600);
  auto voice_view = voice.TakeView();
  voice.SetData(m([](msg_info& x) { x.content_type = CHAT_CONTENT_TYPE::AUDIO; }));
  EXPECT_EQ(voice.name_markup, "");
  // The same markup that NameLine gives for this sender, moved to the front of the content.
  EXPECT_EQ(voice.content_markup, "{channel_img;10} {rolename;e6dfb9;甲}:");
}

// ---- markup

class ChatMarkupTest : public TestHost {
 protected:
  ChatMarkupTest() {
    // The scene table is global, so the whole of it is copied before the row is added, and the
    // destructor puts the copy back for the tests that follow.
    saved = Config_scenelist;
    // Position tokens are checked against this row: the name and the id must belong together, so
    // "比奇" with 3 makes a link and with 4 stays text.
    Config_scenelist[3] = SceneListRow{3, "比奇", 3, 0, 0, 0};
  }
  ~ChatMarkupTest() override { Config_scenelist = saved; }
  KeyedRows<int32_t, SceneListRow> saved;
};

// Records the walks a position link asks for.
class RecordingGuaji : public GuajiOperate {
 public:
  // The object registers itself as the global instance, so link clicks reach it for as long as it
  // lives. The destructor clears the pointer, or later calls would go to a dead object.
  RecordingGuaji() { Instance = this; }
  ~RecordingGuaji() override { Instance = nullptr; }
  void SetGuajiType(GuajiType) override {}
  // Keeps the first four arguments, the fourth being the range, and drops the last.
  void MoveToPos(int scene_id, int x, int y, int range, int) override { walks.push_back({scene_id, x, y, range}); }
  bool IsInMonsterDieDelay() const override { return false; }
  SceneObj* SelectCommonAtkTarget(bool) override { return nullptr; }
  std::vector<std::array<int, 4>> walks;
};

// Seventeen numbers: the item id, then 1 to 16 counting up. Each value after the id equals its
// place, so a field that reads 5 was taken from place 5.
const std::string kItemParams = "1001:1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16";

TEST_F(ChatMarkupTest, OnlyWellFormedTokensBecomeElements) {
  struct Case {
    std::string content;
    // A refused token must give one single text run. Near misses show the rules: a face number has
    // exactly two digits, coordinates are digits only, an item needs a hex colour and all its
    // numbers, and tags such as rolename are not open to message text.
    RichRun::Kind kind;  // of the one run the content makes
    std::string tag;
  } cases[] = {
      {"{btn;1;领取;2;3}", RichRun::Kind::Text, ""},
      {"{r;1;名字;1}", RichRun::Kind::Text, ""},
      {"{onlyLink;x}", RichRun::Kind::Text, ""},
      {"{commonImg;res/x.png}", RichRun::Kind::Text, ""},
      {"a}b", RichRun::Kind::Text, ""},
      {"a{b", RichRun::Kind::Text, ""},
      {"a\\b", RichRun::Kind::Text, ""},
      {"a;b", RichRun::Kind::Text, ""},
      {"{face;5}", RichRun::Kind::Text, ""},
      {"{face;005}", RichRun::Kind::Text, ""},
      {"{point;比奇;1x;2;3}", RichRun::Kind::Text, ""},
      {"{point;比奇;1;2;4}", RichRun::Kind::Text, ""},
      {"{i;ff0000;剑;1001:1:2}", RichRun::Kind::Text, ""},
      {"{i;red;剑;" + kItemParams + "}", RichRun::Kind::Text, ""},
      {"{rolename;ff0000;x}", RichRun::Kind::Text, ""},
      {"{face;05}", RichRun::Kind::Image, "face"},
      {"{point;比奇;10;20;3}", RichRun::Kind::Link, "point"},
      {"{i;ff0000;剑;" + kItemParams + "}", RichRun::Kind::Link, "i"},
  };
  for (const Case& c : cases) {
    // Content escapes all but the accepted tokens, and Parse takes the escapes away again, so
    // refused input reaches the screen as it was typed.
    const auto runs = RichTextUtil::Parse(ChatMarkup::Content(c.content), kWhite3B);
    ASSERT_EQ(runs.size(), 1u) << c.content;
    EXPECT_EQ(runs[0].kind, c.kind) << c.content;
    EXPECT_EQ(runs[0].tag, c.tag) << c.content;
    if (c.kind == RichRun::Kind::Text) { EXPECT_EQ(runs[0].text, c.content) << "shows as written"; }
  }
  // Text around a token stays text; a token's text fields are escaped.
  const auto runs = RichTextUtil::Parse(ChatMarkup::Content("看{i;ff0000;剑};" + kItemParams + "}"), kWhite3B);
  for (const RichRun& r : runs) EXPECT_EQ(r.kind, RichRun::Kind::Text);
  // The string holds a backslash before the semicolon. A sender cannot use an escape of their own
  // to carry a semicolon into the scene name; the whole token stays text.
  const auto point = RichTextUtil::Parse(ChatMarkup::Content("在{point;比奇\\;x;10;20;3}"), kWhite3B);
  for (const RichRun& r : point) EXPECT_EQ(r.kind, RichRun::Kind::Text);
  // A player name in a rolename field stays one name.
  const auto name = RichTextUtil::Parse("{rolename;e6dfb9;" + ChatMarkup::Name("{btn;1;x;2;3}") + "}", kWhite3B);
  // Name escapes the braces and semicolons, so the button markup neither ends the field nor
  // becomes an element.
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].text, "{btn;1;x;2;3}");
}

TEST_F(ChatMarkupTest, LinkClicksDoWhatTheirKindSays) {
  const auto item = RichTextUtil::Parse(ChatMarkup::Content("{i;ff0000;剑;" + kItemParams + "}"), kWhite3B);
  ASSERT_EQ(item.size(), 1u);
  auto rec = ChatMarkup::ReadItem(item[0]);
  ASSERT_TRUE(rec);
  EXPECT_EQ(rec->item_id, 1001);
  EXPECT_EQ(rec->quality, 1);
  // The values match their places after the id: quality at 1, num at 5 and lucky_value at 16, the
  // last one.
  EXPECT_EQ(rec->num, 5);
  EXPECT_EQ(rec->lucky_value, 16);
  // The shown text is only the name in brackets. The numbers stay in the run's fields, from which
  // a click reads them.
  EXPECT_EQ(item[0].text, "[剑]");

  const auto point = RichTextUtil::Parse(ChatMarkup::Content("{point;比奇;10;20;3}"), kWhite3B);
  auto p = ChatMarkup::ReadPoint(point[0]);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->scene_id, 3);
  EXPECT_EQ(p->x, 10);
  EXPECT_EQ(p->y, 20);
  // A link whose fields do not check out does nothing.
  RichRun bad = point[0];
  // Fields are counted without the tag, so index 3 is the scene id. 99 does not go with the name
  // "比奇", and the link is refused although it was parsed as one.
  bad.fields[3] = "99";
  EXPECT_FALSE(ChatMarkup::ReadPoint(bad));
  RecordingGuaji guaji;
  ItemTipService tips;
  // The fields are checked again at the click, so a run that did not come out of Content unchanged
  // starts no walk.
  ChatMarkup::OnLinkClick(bad);
  EXPECT_TRUE(guaji.walks.empty());
  ChatMarkup::OnLinkClick(point[0]);
  // One walk to scene 3 at 10, 20 with a range of 1. That it is the only entry also shows that the
  // refused link added none.
  EXPECT_EQ(guaji.walks, (std::vector<std::array<int, 4>>{{3, 10, 20, 1}}));
  ChatMarkup::OnLinkClick(item[0]);
  ASSERT_EQ(tips.GetOpenCount(), 1);
  ASSERT_NE(tips.GetLastItem().AsObject<ItemRecord>(), nullptr);
  EXPECT_EQ(tips.GetLastItem().AsObject<ItemRecord>()->item_id, 1001);
  bad = item[0];
  // Index 2 holds the item's numbers. Two of them instead of seventeen are refused as a whole, and
  // no partly filled record comes back.
  bad.fields[2] = "1:2";
  EXPECT_FALSE(ChatMarkup::ReadItem(bad));
}

}  // namespace

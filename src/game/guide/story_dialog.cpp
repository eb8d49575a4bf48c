/*
 * Plays story lines one at a time over the whole screen, with speech, speaker name, portrait and a
 * countdown. DoDialog stores a line and flushes; OnFlush leads to DrawLine, which lays out the
 * line and restarts the countdown. A click or the countdown's end goes to ClickHandler and on to
 * nextCall, whose owner chooses what follows. The skip button or a null line closes the dialog and
 * runs endCall. Both handlers stop cd_timer before they call out.
 */
#include "game/guide/story_dialog.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "config/text/text_tables.h"
#include "game/common/color_tables.h"
#include "game/common/common_struct.h"
#include "game/common/res_path_ui.h"
#include "game/common/view_def.h"
#include "platform/scene/label.h"
#include "platform/scene/rich_text.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/texture.h"
#include "platform/scene/widgets.h"
#include "runtime/models/role_data.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_manager.h"

namespace {

constexpr Color3B kNameColor{255, 191, 60};
constexpr float kFontSize = 18;
constexpr int kContentZ = 1;
// Inside the content node the plates keep the default order, the portrait and the buttons lie at
// 99 and the texts at 999, so a portrait cannot cover the speech.
constexpr int kTopZ = 99;
constexpr int kTextZ = 999;

Size Screen() { return Size(GlobalData::screen_w, GlobalData::screen_h); }

// The sizes the plates and the skip button stand in at without their art: the dialog plate
// reaches round the speech and up to the name plate's top, the name plate holds the name, and
// the skip button is as large as its label's place on it (the label sits at its middle).
Size DialogPlateSize(Size screen) { return Size(screen.width * 2 / 3 + 120, 170); }
constexpr Size kNamePlateSize{260, 44};
constexpr Size kSkipButtonSize{107, 39};
constexpr Size kSkipLabelSize{80, 28};
// A portrait stands from the screen's bottom edge up to well under the top bar, and as wide as
// it can be without reaching the speech beside it.
constexpr Size kPortraitSize{320, 420};

// The skip button's images are shared with other windows: without art they take this dialog's
// size on its own nodes only.
void StandInAt(ImageView& img, Size size) {
  // Real art keeps its own size; only a placeholder texture is resized.
  if (const Texture* t = img.getTexture(); t && t->placeholder) img.setContentSize(size);
}

std::string ClickGoonText() {
  return Language::Instance ? Language::Instance->Text("Common", std::string("ClickGoon"), "请点击继续")
                            : std::string("请点击继续");
}

}  // namespace

StoryDialog::StoryDialog()
    : XuiBaseView(ViewName::StoryDialog), Singleton(this, "[StoryDialog] Attemp to create a singleton twice !") {
  texture_path_list = {"res/xui/story.png"};
  zorder = COMMON_CONSTS::ZORDER_GUIDE;
  hideMainUI = true;
  is_async_load = false;
}

StoryDialog::~StoryDialog() { DeleteMe(); }

void StoryDialog::LoadCallBack(int, int) {
  Node* root = GetRootNode();
  if (!root) return;
  const Size s = Screen();
  // Root and content both start at the lower left corner with the screen's size, so the positions
  // below are plain screen coordinates.
  root->setAnchorPoint(Vec2(0, 0));
  root->setPosition(0, 0);
  root->setContentSize(s);
  if (auto* w = dynamic_cast<Widget*>(root)) {
    w->setTouchEnabled(true);
    w->addClickEventListener([this](Widget*) { ClickHandler(); });
  }
  auto content = Layout::create();
  content->setAnchorPoint(Vec2(0, 0));
  content->setPosition(0, 0);
  content->setContentSize(s);
  Node* c = root->addChild(std::move(content), kContentZ);
  // All visible parts hang under this one node, which lets SetShowRoot hide or show them together.
  content_root_ = c;

  auto top = Layout::create();
  top->setContentSize(Size(s.width, 50));
  top->setAnchorPoint(Vec2(0.5f, 0.5f));
  top->setPosition(s.width / 2, s.height - 25);
  top->setBackGroundColor(kBlack3B);
  top_bar_ = c->addChild(std::move(top));

  auto portrait = ImageView::create();
  // Only a starting place: DrawLine sets the position anew whenever it shows a portrait.
  portrait->setPosition(s.width * 5 / 6, 300);
  portrait->setAnchorPoint(Vec2(1, 0));
  portrait_ = c->addChild(std::move(portrait), kTopZ);

  DeclareStandInSize(ResPath::GetStory("dialog_bg"), DialogPlateSize(s));
  DeclareStandInSize(ResPath::GetStory("name_bg"), kNamePlateSize);
  auto plate = ImageView::create(ResPath::GetStory("dialog_bg"));
  plate->setAnchorPoint(Vec2(0.5f, 0.5f));
  plate->setPosition(s.width / 2, 92);
  dialog_plate_ = c->addChild(std::move(plate));

  auto name_plate = ImageView::create(ResPath::GetStory("name_bg"));
  name_plate->setAnchorPoint(Vec2(0.5f, 0.5f));
  name_plate->setPosition(s.width / 2, 135);
  name_plate_ = c->addChild(std::move(name_plate));

  speech_text_ = c->addChild(XUI::CreateRichText(s.width / 6 + 50, 10, s.width * 4 / 6, 90), kTextZ);
  name_text_ = c->addChild(XUI::CreateRichText(s.width / 6 + 80, 157, 200, 30), kTextZ);

  auto area = Layout::create();
  area->setContentSize(Size(150, 100));
  area->setPosition(s.width * 3 / 4, 25);
  area->setTouchEnabled(true);
  area->addClickEventListener([this](Widget*) { ClickHandler(); });
  Node* a = c->addChild(std::move(area), kTopZ);
  continue_area_ = a;
  auto text = Label::create("", 20);
  text->setAnchorPoint(Vec2(0, 0));
  text->setPosition(0, 40);
  text->setDimensions(200, 25);
  text->setTextColor(Color4B{255, 255, 0, 255});
  continue_text_ = a->addChild(std::move(text));

  auto skip = ImageView::create(ResPath::GetFCommon("btn_004"));
  StandInAt(*skip, kSkipButtonSize);
  skip->setAnchorPoint(Vec2(0.5f, 0.5f));
  skip->setPosition(s.width - 95, s.height - 75);
  skip->setTouchEnabled(true);
  skip->addClickEventListener([this](Widget*) { SkipHandler(); });
  auto label = ImageView::create(ResPath::GetFButtonImg("063"));
  label->setStandIn(StandIn::Face);  // the words of the button: "跳过" by the stand-in captions
  StandInAt(*label, kSkipLabelSize);
  label->setAnchorPoint(Vec2(0.5f, 0.5f));
  // The middle of the 107 by 39 button: 107 / 2 = 53.5 and 39 / 2 = 19.5.
  label->setPosition(53.5f, 19.5f);
  skip->addChild(std::move(label));
  skip_btn_ = c->addChild(std::move(skip), kTopZ);
}

// A null line means the story is over and takes the same way out as the skip button. Any other
// line is copied, so the caller's need not live on, and is drawn through the flush.
void StoryDialog::DoDialog(const StoryLine* line) {
  if (!line) {
    SkipHandler();
    return;
  }
  storyCfg = *line;
  Flush(0, "all");
}

void StoryDialog::OnFlush(const XuiFlushParam&, int) { DrawLine(); }

void StoryDialog::DrawLine() {
  if (!storyCfg) return;
  const StoryLine& line = *storyCfg;
  // The content may have been hidden since the last line, and ClickHandler ignores clicks while it
  // is.
  SetShowRoot(true);
  const StorySpeech speech = ReadStorySpeech(line);
  shown_name_ = speech.name;
  shown_speech_ = speech.speech;
  if (auto* n = name_text_.as<RichText>()) RichTextUtil::ParseRichText(n, speech.name, kFontSize, kNameColor);
  if (auto* sp = speech_text_.as<RichText>()) {
    // The hex digits read as red 255, green 240, blue 181.
    const C3b c = Str2C3b("fff0b5");
    RichTextUtil::ParseRichText(sp, speech.speech, kFontSize, Color3B{c.r, c.g, c.b});
  }
  const Size s = Screen();
  const int sex = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX)) : 0;
  const StoryPortrait p = ReadStoryPortrait(line, sex);
  auto* portrait = portrait_.as<ImageView>();
  if (line.actor && !p.image.empty() && portrait) {
    // Without its art a portrait stands in as the figure of who speaks: the player or a monster.
    DeclareStandInSize(ResPath::GetStory(p.image), kPortraitSize);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // "monster_1" is a monster, "big_monster_1" is not.
    portrait->setStandIn(p.image.rfind("monster_", 0) == 0 ? StandIn::MonsterFigure : StandIn::MainRoleFigure);
    portrait->loadTexture(ResPath::GetStory(p.image));
    portrait->setAnchorPoint(Vec2(1, 0));
    // The anchor is the image's lower right corner, and a scale of -1 mirrors around it. Placed at
    // x = 0, a mirrored portrait 320 wide therefore covers 0 to 320, and the speech moves to x =
    // 340.
    if (p.left) {
      portrait->setScaleX(-1);
      portrait->setPosition(0, 0);
      if (Node* n = name_text_.get()) n->setPosition(270, 113);
      if (Node* d = dialog_plate_.get()) {
        d->setPositionX(s.width / 2 + 32);
        d->setScaleX(1);
      }
      if (Node* n = name_plate_.get()) {
        n->setPositionX(400);
        n->setScaleX(1);
      }
      if (Node* sp = speech_text_.get()) sp->setPositionX(340);
    } else {
      // The opposite side: the portrait ends at the right screen edge and both plates are mirrored
      // instead. On a screen 1136 wide the name plate goes to x = 736, the name to 666 and the
      // speech to 26.
      portrait->setScaleX(1);
      portrait->setPosition(s.width, 0);
      if (Node* d = dialog_plate_.get()) {
        d->setPositionX(s.width / 2 - 32);
        d->setScaleX(-1);
      }
      if (Node* n = name_plate_.get()) {
        n->setPositionX(s.width - 400);
        n->setScaleX(-1);
      }
      if (Node* n = name_text_.get()) n->setPosition(s.width - 470, 113);
      if (Node* sp = speech_text_.get()) sp->setPositionX(s.width - 1110);
    }
    portrait->setVisible(true);
  } else if (portrait) {
    // Only the portrait is hidden; plates and texts stay where the previous line put them.
    portrait->setVisible(false);
  }
  StartCountDown();
}

void StoryDialog::SetContinueText(int n) {
  if (auto* t = continue_text_.as<Label>()) t->setString(ClickGoonText() + "..." + std::to_string(n));
}

void StoryDialog::StartCountDown() {
  // The cast drops any fraction of a second, so 3.9 would count from 3.
  cd_left_ = storyCfg ? static_cast<int>(StoryLineCdTime(*storyCfg)) : static_cast<int>(kStoryLineDefaultCdTime);
  SetContinueText(cd_left_);
  // The old countdown must stop before the early return below, or it would run on into a line that
  // has none. A line with a time of zero or less waits for a click.
  cd_timer.Reset();
  const int times = std::max(0, cd_left_);
  if (times == 0) return;
  cd_timer = GlobalTimerQuest::AddTimesTimer(
      [this] {
        cd_left_ = std::max(0, cd_left_ - 1);
        SetContinueText(cd_left_);
        // Running out counts as a click, so the story goes on by itself.
        if (cd_left_ == 0) ClickHandler();
      },
      1, times);
}

void StoryDialog::ClickHandler() {
  // While the content is hidden, neither a click nor the countdown advances the story. Before
  // loading and after release there is no content node, and the call passes.
  if (Node* c = content_root_.get(); c && !c->isVisible()) return;
  // Stopped before nextCall, which may start the next line with a countdown of its own; a reset
  // afterwards would cancel that one.
  cd_timer.Reset();
  if (nextCall) nextCall();
}

void StoryDialog::SkipHandler() {
  cd_timer.Reset();
  // Closes first, so endCall runs after the dialog has been told to go.
  Close();
  if (endCall) endCall();
}

// Hides the content but leaves the root, which keeps taking touches; ClickHandler drops them.
void StoryDialog::SetShowRoot(bool show) {
  if (Node* c = content_root_.get()) c->setVisible(show);
}

void StoryDialog::ReleaseCallBack() {
  cd_timer.Reset();
  // Drops the references to the nodes of this load; LoadCallBack fills them again. The stored line
  // and the two callbacks are kept.
  for (NodeRef* n : {&content_root_, &top_bar_, &portrait_, &dialog_plate_, &name_plate_, &speech_text_, &name_text_,
                     &continue_area_, &continue_text_, &skip_btn_})
    n->reset();
}

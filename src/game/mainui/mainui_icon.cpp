/*
 * Builds and drives one HUD icon whose child nodes are made on demand: a setter looks up its
 * handle in Nodes, creates the child on the texture or text layer when the handle is empty, and
 * otherwise changes the node already there. Create has to come before the setters that make
 * children, because they look for a layer of the icon's own node. Size, caption and the held
 * countdown key are shared state: the size places new children, the caption waits for a picture,
 * and the key ties the countdown to this icon. The countdown writes the bottom text through
 * callbacks guarded by a life token.
 */
#include "game/mainui/mainui_icon.h"

#include <algorithm>

#include "base/format.h"
#include "config/tables/mainui_icon_table.h"
#include "core/core_consts.h"
#include "game/common/color_tables.h"
#include "game/common/common_func.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_multi_layout.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"
#include "runtime/count_down.h"

namespace {
Color3B Rgb(C3b c) { return Color3B{c.r, c.g, c.b}; }
}  // namespace

// An empty handle means the child has not been made yet or was removed again; the setters test
// exactly that before they create a node.
struct MainUiIcon::Nodes {
  NodeRef icon_img, bottom_img, bg_frame_img, can_get_img;
  NodeRef remind_bg_img;
  NodeRef remind_txt_bg, remind_txt;
  NodeRef time_txt, bottom_text;
  NodeRef icon_effect, icon_effect2;
};

MainUiIcon::MainUiIcon(float w, float h) : width_(w), height_(h), n_(std::make_unique<Nodes>()) {}

// The manager holds callbacks that capture this icon, so the countdown is withdrawn while
// countdown_key_ still exists.
MainUiIcon::~MainUiIcon() { RemoveCountDown(); }

// The node starts at (0, 0) with a centred anchor, so a later SetPosition moves the icon's middle,
// not its corner.
void MainUiIcon::Create(const MainuiMultiLayout& parent, int zorder) {
  view_ = MainuiMultiLayout::CreateMultiLayout(0, 0, {0.5f, 0.5f}, {width_, height_}, &parent, zorder);
}

Node* MainUiIcon::Texture() const { return view_ ? view_->TextureLayout() : nullptr; }
Node* MainUiIcon::Text() const { return view_ ? view_->TextLayout() : nullptr; }
Node* MainUiIcon::GetTextureNode() const { return Texture(); }

// Before Create the data goes into data_fallback_. Create does not carry it over, and GetData
// reads the layer node's store from then on, so data meant to last is set after Create.
void MainUiIcon::SetData(std::any data) {
  if (view_) {
    view_->SetData(std::move(data));
  } else {
    data_fallback_ = std::move(data);
  }
}

const std::any& MainUiIcon::GetData() const { return view_ ? view_->GetData() : data_fallback_; }

const FunIconCfg* MainUiIcon::GetRow() const {
  // The pointer form of any_cast gives null instead of throwing when the data is empty or of
  // another type. The match is exact: a row stored as FunIconCfg* or as a copy is not found, only
  // a const FunIconCfg*.
  const auto* row = std::any_cast<const FunIconCfg*>(&GetData());
  return row ? *row : nullptr;
}

ImageView* MainUiIcon::GetIconImg() const { return n_->icon_img.as<ImageView>(); }
ImageView* MainUiIcon::GetBgFrameImg() const { return n_->bg_frame_img.as<ImageView>(); }
Node* MainUiIcon::GetRemindDot() const { return n_->remind_bg_img.get(); }
Label* MainUiIcon::GetRemindTxt() const { return n_->remind_txt.as<Label>(); }
Node* MainUiIcon::GetRemindTxtBg() const { return n_->remind_txt_bg.get(); }
Label* MainUiIcon::GetTimeStr() const { return n_->time_txt.as<Label>(); }
Label* MainUiIcon::GetBottomText() const { return n_->bottom_text.as<Label>(); }
AnimateSprite* MainUiIcon::IsShowIconEffect() const { return n_->icon_effect.as<AnimateSprite>(); }
AnimateSprite* MainUiIcon::GetIconEffect2() const { return n_->icon_effect2.as<AnimateSprite>(); }

// ---- pictures ----

ImageView* MainUiIcon::MakeImage(const std::string& path, float x, float y, int z) {
  Node* tex = Texture();
  // The null leaves the caller's handle empty, so the next call with a path tries again.
  if (!tex) return nullptr;
  auto img = ImageView::create(path);
  img->setPosition(x, y);
  return tex->addChild(std::move(img), z);
}

void MainUiIcon::SetIconPath(const std::string& path) {
  if (path.empty()) return;
  // The picture fills the icon: a picture without art stands in at the icon's size.
  DeclareStandInSize(path, Size(width_, height_));
  if (ImageView* img = n_->icon_img.as<ImageView>()) {
    img->loadTexture(path);
  } else {
    n_->icon_img = MakeImage(path, width_ / 2, height_ / 2, 0);
    // The caption may have been set before there was a picture to carry it, so it is applied when
    // the picture is made; SetIconCaption handles later changes.
    if (auto* img = n_->icon_img.as<ImageView>()) img->setStandInCaption(caption_);
  }
}

void MainUiIcon::SetIconCaption(const std::string& caption) {
  caption_ = caption;
  if (auto* img = n_->icon_img.as<ImageView>()) img->setStandInCaption(caption);
}

void MainUiIcon::SetBottomPath(const std::string& path, float y) {
  if (path.empty()) return;
  if (ImageView* img = n_->bottom_img.as<ImageView>()) {
    img->loadTexture(path);
  } else {
    // Z-order 1 draws this in front of the icon picture at 0, while the frame and the can-get mark
    // lie behind it at -1. The y counts only here: a later call swaps the texture and leaves the
    // place alone.
    n_->bottom_img = MakeImage(path, width_ / 2, y, 1);
  }
}

void MainUiIcon::SetBgFramePath(const std::string& path) {
  if (path.empty()) return;
  DeclareStandInSize(path, Size(width_, height_));
  if (ImageView* img = n_->bg_frame_img.as<ImageView>()) {
    img->loadTexture(path);
  } else {
    n_->bg_frame_img = MakeImage(path, width_ / 2, height_ / 2, -1);
  }
}

void MainUiIcon::SetCanGetImg(const std::string& path) {
  if (path.empty()) return;
  if (ImageView* img = n_->can_get_img.as<ImageView>()) {
    img->loadTexture(path);
  } else {
    // In an icon 90 high this is 45 - 40 = 5, so the mark's centre sits just above the lower edge.
    n_->can_get_img = MakeImage(path, width_ / 2, height_ / 2 - 40, -1);
  }
}

void MainUiIcon::SetGetImgVisible(bool visible) {
  // The flag is not remembered: without a mark the call does nothing, and a mark made later starts
  // visible.
  if (Node* n = n_->can_get_img.get()) n->setVisible(visible);
}

void MainUiIcon::SetBgScale(float scale) {
  if (Node* n = n_->bg_frame_img.get()) n->setScale(scale);
}

// ---- red dot and badge ----

void MainUiIcon::SetRemindNum(int num, std::optional<float> x, std::optional<float> y) {
  remind_num_ = num;
  if (num > 0) {
    if (n_->remind_bg_img) return;  // an existing dot keeps its place
    // Both coordinates are needed; one alone is ignored. In a 90 by 90 icon the default place is
    // (65, 65).
    const float px = x && y ? *x : width_ - kDotInset;
    const float py = x && y ? *y : height_ - kDotInset;
    n_->remind_bg_img = CommonFunc::CreateRemindEffect(Texture(), kRemindZ, px, py);
    return;
  }
  if (Node* dot = n_->remind_bg_img.get()) {
    // The handle is cleared only when the helper reports success. Otherwise it stays, and the next
    // count above 0 treats the dot as still present.
    if (CommonFunc::RemonveRemindEffect(dot)) n_->remind_bg_img.reset();
  }
}

void MainUiIcon::SetRemindNumTxt(const RemindText& value, std::optional<float> x, std::optional<float> y,
                                 std::optional<int64_t> hide_num) {
  remind_txt_num_ = value;
  Node* tex = Texture();
  if (!tex) return;
  if (!n_->remind_txt_bg) {
    DeclareStandInSize(ResPath::GetCommon("remind_bg_1"), kBadgeTextSize);
    auto bg = ImageView::create(ResPath::GetCommon("remind_bg_1"));
    bg->setPosition(width_ - 9, height_ - 12);
    n_->remind_txt_bg = tex->addChild(std::move(bg), kRemindZ);
    auto txt = Label::create("", kBadgeFontSize);
    txt->setDimensions(kBadgeTextSize.width, kBadgeTextSize.height);
    txt->setHorizontalAlignment(TextHAlign::Center);
    txt->setVerticalAlignment(TextVAlign::Center);
    txt->setAnchorPoint({0.5f, 0.5f});
    txt->setPosition(width_ - 10, height_ - 10);
    // One z-order above the background, so the digits are drawn over it.
    n_->remind_txt = tex->addChild(std::move(txt), kRemindZ + 1);
  }
  Node* bg = n_->remind_txt_bg.get();
  auto* txt = n_->remind_txt.as<Label>();
  if (!bg || !txt) return;
  // The coordinates name the text's centre, and the background sits at (+1, -2) from it. The
  // defaults keep the same gap: in a 90 by 90 icon the text is at (80, 80) and the background at
  // (81, 78). Without both coordinates the badge stays where it is.
  if (x && y) {
    bg->setPosition(*x + 1, *y - 2);
    txt->setPosition(*x, *y);
  }
  bool shown = true;
  if (const int64_t* num = std::get_if<int64_t>(&value)) {
    const int64_t capped = std::min<int64_t>(*num, kBadgeCap);
    txt->setString(std::to_string(capped));
    // The comparison uses the capped number. With the default, 1 is hidden (1 < 1 fails), 2 shows,
    // and 150 shows as 99. A hide_num of 99 or more hides every number.
    shown = hide_num.value_or(1) < capped;
  } else {
    txt->setString(std::get<std::string>(value));
  }
  bg->setVisible(shown);
  txt->setVisible(shown);
}

// ---- texts ----

void MainUiIcon::SetTimeTxt(const std::string& value, std::optional<float> x, std::optional<float> y,
                            std::optional<Color3B> colour, std::optional<float> size) {
  time_txt_num_ = value;
  Node* text = Text();
  if (!text) return;
  if (!n_->time_txt) {
    auto label = Label::create("", size.value_or(kTimeTextFontSize));
    label->setDimensions(kTimeTextSize.width, kTimeTextSize.height);
    label->setHorizontalAlignment(TextHAlign::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    // The negative y puts the label's centre below the icon's lower edge.
    label->setPosition(width_ / 2, -9);
    n_->time_txt = text->addChild(std::move(label), kRemindZ);
  }
  auto* label = n_->time_txt.as<Label>();
  if (!label) return;
  if (x && y) label->setPosition(*x, *y);
  label->setString(value);
  // The colour is set on each call, so one given earlier lasts only until the next call without a
  // colour, which turns the text green again.
  const Color3B c = colour.value_or(Rgb(COLOR3B.COLOR_1CF21C));
  label->setTextColor(Color4B{c.r, c.g, c.b, 255});
}

void MainUiIcon::SetBottomContent(std::optional<std::string> content) {
  Node* text = Text();
  if (!text) return;
  if (!n_->bottom_text) {
    auto label = Label::create("", kBottomTextFontSize);
    label->setHorizontalAlignment(TextHAlign::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(width_ / 2, -10);
    const C3b g = COLOR3B.COLOR_1CF21C;
    // Unlike the time text, this label is coloured once, when it is made; later calls change just
    // the string.
    label->setTextColor(Color4B{g.r, g.g, g.b, 255});
    n_->bottom_text = text->addChild(std::move(label));
  }
  if (auto* label = n_->bottom_text.as<Label>()) label->setString(content.value_or(""));
}

// ---- countdown ----

void MainUiIcon::SetEndTime(const std::string& key, double end_time, UpdateFn update_callback,
                            CompleteFn complete_callback, std::optional<int> time_format,
                            std::optional<std::string> format_text) {
  CountDownManager* cdm = CountDownManager::Instance;
  if (!cdm) return;
  if (!countdown_key_) countdown_key_ = key;
  const std::string held = *countdown_key_;
  // An empty optional compares unequal to MS, so no format gives hours, minutes and seconds.
  const bool ms = time_format == MS;
  // Held weakly so that the callbacks do not keep the token alive themselves; expired() turns true
  // once the icon is destroyed.
  std::weak_ptr<char> life = life_;
  // Everything is captured by value because the callback runs long after this call has returned.
  // The two arguments are ignored: the remaining time is read from the manager under the held key.
  auto tick = [this, life, held, ms, format_text, update_callback](double, double) {
    if (life.expired() || !CountDownManager::Instance) return;
    CountDownManager& m = *CountDownManager::Instance;
    const std::string time = ms ? m.GetRemainSecond2MS(held) : m.GetRemainSecond2HMS(held);
    SetBottomContent(format_text ? FormatText(*format_text, time) : time);
    if (update_callback) update_callback(m.GetRemainTime(held));
  };
  auto done = [this, life, complete_callback] {
    if (life.expired()) return;
    // Released before the caller's callback runs, so that callback may start a new countdown under
    // another key.
    countdown_key_.reset();
    if (complete_callback) complete_callback();
  };
  cdm->AddCountDown(held, tick, done, end_time, 0, 1);
  // Run once by hand so the text is right at once. It has to follow AddCountDown, since it asks
  // the manager for the time by key. It also means update_callback can fire before SetEndTime
  // returns.
  tick(0, 0);
}

void MainUiIcon::RemoveCountDown() {
  if (!countdown_key_) return;
  CountDownManager* cdm = CountDownManager::Instance;
  // A key the manager does not know stays held, and the next SetEndTime uses it again.
  if (!cdm || !cdm->HasCountDown(*countdown_key_)) return;
  cdm->RemoveCountDown(*countdown_key_);
  countdown_key_.reset();
}

// ---- effects ----

AnimateSprite* MainUiIcon::PlayIn(int slot, int effect_id, std::optional<Vec2> pos, std::optional<int> loops,
                                  std::optional<int> z_order, float scale) {
  NodeRef& ref = slot == 1 ? n_->icon_effect : n_->icon_effect2;
  auto* eff = ref.as<AnimateSprite>();
  if (!eff) {
    Node* tex = Texture();
    if (!tex) return nullptr;
    eff = z_order ? tex->addChild(AnimateSprite::create(), *z_order) : tex->addChild(AnimateSprite::create());
    ref = eff;
  }
  eff->setScale(scale);
  // Scale, place and animation are set anew on every call: leaving out pos moves a reused sprite
  // back to the centre, (45, 45) in a 90 by 90 icon, instead of keeping its earlier place.
  const Vec2 at = pos.value_or(Vec2(width_ / 2, height_ / 2));
  eff->setPosition(at);
  eff->setVisible(true);
  const AnimRes res = ResPath::GetEffectUiAnimPath(effect_id);
  eff->SetAnimation(res.path, res.name, loops.value_or(COMMON_CONSTS::MAX_LOOPS), kEffectFrameTime);
  return eff;
}

void MainUiIcon::PlayIconEffect(int effect_id, std::optional<Vec2> pos, std::optional<int> loops,
                                std::optional<int> z_order, std::optional<float> scale) {
  PlayIn(1, effect_id, pos, loops, z_order, scale.value_or(EffScale(effect_id)));
}

void MainUiIcon::PlayIconEffect2(int effect_id, std::optional<Vec2> pos, std::optional<int> loops,
                                 std::optional<int> z_order, std::optional<float> scale) {
  PlayIn(2, effect_id, pos, loops, z_order, scale.value_or(1.0f));
}

void MainUiIcon::RemoveSlot(int slot) {
  NodeRef& ref = slot == 1 ? n_->icon_effect : n_->icon_effect2;
  // The node is detached while the handle can still find it. With the handle empty, the next
  // PlayIn makes a new sprite and can give it a new z-order.
  if (Node* n = ref.get()) n->removeFromParent();
  ref.reset();
}

void MainUiIcon::RemoveIconEffect(std::optional<int> /*effect_id*/) {
  RemoveSlot(1);
  RemoveSlot(2);
}

void MainUiIcon::OnlyRemoveIconEffect2() { RemoveSlot(2); }

// ---- the layer node ----

void MainUiIcon::AddClickEventListener(std::function<void()> callback) {
  if (view_) view_->AddClickEventListener(std::move(callback));
}

void MainUiIcon::SetPosition(float x, float y) {
  if (view_) view_->setPosition(x, y);
}
Vec2 MainUiIcon::GetPosition() const { return view_ ? view_->getPosition() : Vec2(); }
void MainUiIcon::SetPositionX(float x) {
  if (view_) view_->setPositionX(x);
}
void MainUiIcon::SetPositionY(float y) {
  if (view_) view_->setPositionY(y);
}
Size MainUiIcon::GetContentSize() const { return view_ ? view_->getContentSize() : Size(width_, height_); }
// Children already made are not moved. The size is stored even without a layer node, so a call
// before Create decides the size Create uses.
void MainUiIcon::SetContentSize(Size size) {
  width_ = size.width;
  height_ = size.height;
  if (view_) view_->setContentSize(size);
}
void MainUiIcon::SetScale(float scale) {
  if (view_) view_->setScale(scale);
}
bool MainUiIcon::IsVisible() const { return view_ && view_->isVisible(); }
void MainUiIcon::SetVisible(bool visible) {
  // Only the updates stop; the bottom text keeps the last string it was given.
  if (!visible) RemoveCountDown();
  if (view_) view_->setVisible(visible);
}
int MainUiIcon::GetOpacity() const { return view_ ? view_->getOpacity() : 255; }
void MainUiIcon::SetOpacity(int opacity) {
  if (view_) view_->setOpacity(opacity);
}

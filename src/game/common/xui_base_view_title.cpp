// XuiBaseView: the top title of the common window frame, the money bar, interface effects and
// the fit to the visible area.
#include <algorithm>
#include <string>

#include "base/log.h"
#include "base/strings.h"
#include "game/common/color_tables.h"
#include "game/common/item_num_hook.h"
#include "game/common/frame_time.h"
#include "game/common/money_type.h"
#include "game/common/res_path.h"
#include "game/common/xui_base_view.h"
#include "platform/host/animate_sprite.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/stand_in.h"
#include "platform/scene/widgets.h"

namespace {

constexpr float kMoneyCellSpacing = 150;
constexpr int kMoneyZOrder = 1001;
constexpr int kTitleZOrder = 999;
// A rail's toggles count as hanging off the frame when they start this close to its right edge
// or beyond it; the frame widened for them keeps this margin to their right.
constexpr float kRailSlack = 8, kRailMargin = 10;
const Vec2 kTitlePos{214, 560};
// Layout 4 of the common frame, the full-screen one: the title stands in its 90 px top bar, its
// stand-in (46 px high) clear of the rim of the page background below the bar.
const Vec2 kTitlePosFullFrame{437, 574};
const Vec2 kTitlePosOldFrame{330, 580};   // layout 1 of the older frame

Size ScreenSize() {
  if (Director::Instance) return Director::Instance->GetWinSize();
  return Size(1136, 640);
}

// A title image without art stands in as a banner in the top bar with its words, as wide as
// they need (the words the art carries, from the stand-in captions).
constexpr float kTitleStandInHeight = 46, kTitleCharWidth = 30, kTitleMargin = 40, kTitleMinWidth = 110;

void DeclareTitle(const std::string& path) {
  const float chars = static_cast<float>(Utf8Len(StandInCaptionOf(path)));
  DeclareStandInSize(path, Size(std::max(kTitleMinWidth, chars * kTitleCharWidth + kTitleMargin), kTitleStandInHeight));
}

std::unique_ptr<ImageView> MakeTitleImage(const std::string& path, Vec2 at) {
  DeclareTitle(path);
  auto img = ImageView::create(path);
  img->setStandIn(StandIn::Title);  // whatever its file is called
  img->setAnchorPoint({0.5f, 0.5f});
  img->setPosition(at);
  return img;
}

// The award type a money cell reads; nothing for money types the bar cannot show.
std::optional<int> AwardTypeOf(int money_type) {
  switch (money_type) {
    case EMONEYTYPE::MTCOIN: return tagAwardType::qatMoney;
    case EMONEYTYPE::MTYUANBAO: return tagAwardType::qatYuanbao;
    case EMONEYTYPE::SCORE: return tagAwardType::qatActivityScore;
    case EMONEYTYPE::TIAN_DAO_COIN: return tagAwardType::qatOfficialPostValue;
    default: return std::nullopt;
  }
}

}  // namespace

// ---- title ----

void XuiBaseView::CreateTopTitle() {
  if (!root_node) {
    ErrorLog("CreateTopTitle失败,请在loadcallback后创建");
    return;
  }
  Node* top = GetWidget("layout_common_top");
  if (top) top->setLocalZOrder(kTitleZOrder);
  if (!titleImg && !titlePath.empty() && top) {
    const Vec2 at = FirstRowIs("common_new_ui_cfg", 4) ? kTitlePosFullFrame : kTitlePos;
    titleImg = top->addChild(MakeTitleImage(titlePath, at));
  }
  if (auto* img = titleImg.as<ImageView>(); img && !titlePath.empty()) {
    DeclareTitle(titlePath);
    img->loadTexture(titlePath);
  }
}

void XuiBaseView::changeTopTitle(int index, std::optional<Vec2> pos) {
  Vec2 at = FirstRowIs("common_ui_cfg", 1) ? kTitlePosOldFrame : pos.value_or(kTitlePos);
  if (FirstRowIs("common_new_ui_cfg", 4)) at = kTitlePosFullFrame;

  if (auto* img = titleImg.as<ImageView>(); img && !titlePathIndex.empty()) {
    auto it = titlePathIndex.find(index);
    if (it != titlePathIndex.end()) {
      DeclareTitle(it->second);
      img->loadTexture(it->second);
    } else if (index != 0) {
      ErrorLog("标签页的图片设置有问题", view_name);
    }
  } else if (!titlePathIndex.empty()) {
    Node* top = GetWidget("layout_common_top");
    auto it = titlePathIndex.find(index);
    if (top && it != titlePathIndex.end()) titleImg = top->addChild(MakeTitleImage(it->second, kTitlePos), kTitleZOrder);
  }
  if (Node* img = titleImg.get()) img->setPosition(at);
  HideTitleUnderPage();
}

namespace {

// A widget the player sees over the title's place: a button or tab, a text, or an image smaller
// than a page's background (a cell, an icon, a picture). Backgrounds and bare layouts are not.
bool CoversTitle(const Node& n, const Rect& title) {
  const Size s = n.getContentSize();
  if (s.width <= 1 || s.height <= 1) return false;
  const bool widget = dynamic_cast<const Button*>(&n) || dynamic_cast<const Label*>(&n) ||
                      (dynamic_cast<const ImageView*>(&n) && s.width * s.height < 4 * title.size.width * title.size.height);
  if (!widget) return false;
  const Rect over = n.getNodeToWorldTransform().boundsOf(s).intersection(title);
  return !over.empty() && over.size.width * over.size.height >= 0.2f * title.size.width * title.size.height;
}

bool AnyCovers(const Node& n, const Node* skip, const Rect& title) {
  for (const auto& c : n.getChildren()) {
    if (c.get() == skip || !c->isVisible()) continue;
    if (CoversTitle(*c, title) || AnyCovers(*c, skip, title)) return true;
  }
  return false;
}

}  // namespace

void XuiBaseView::HideTitleUnderPage() {
  Node* title = titleImg.get();
  Node* top = title ? title->getParent() : nullptr;
  Node* root = root_node.get();
  if (!title || !top || !root) return;
  const Rect box = title->getNodeToWorldTransform().boundsOf(title->getContentSize());
  // The frame's own top bar (its close button, its money) stands beside the title, not over it.
  title->setVisible(!AnyCovers(*root, top, box));
}

namespace {

// The right edge, on the screen, of the visible buttons under `n` that stand beyond `edge` (a
// rail's toggles hanging off the frame), or `edge` when none does.
float RightOfButtonsBeyond(const Node& n, float edge) {
  float right = edge;
  for (const auto& c : n.getChildren()) {
    if (!c || !c->isVisible()) continue;
    if (dynamic_cast<const Button*>(c.get())) {
      const Rect box = c->getNodeToWorldTransform().boundsOf(c->getContentSize());
      if (box.minX() >= edge - kRailSlack) right = std::max(right, box.maxX());
      continue;
    }
    right = std::max(right, RightOfButtonsBeyond(*c, edge));
  }
  return right;
}

void Widen(Node* n, float by) {
  if (!n) return;
  const Size s = n->getContentSize();
  n->setContentSize(Size(s.width + by, s.height));
}

}  // namespace

void XuiBaseView::FitFrameToSideRail() {
  Node* root = root_node.get();
  if (!root || config_tab.empty() || config_tab.front().name != "common_new_ui_cfg") return;
  Node* frame = config_tab.front().node.get();
  if (!frame) return;
  const Rect box = root->getNodeToWorldTransform().boundsOf(root->getContentSize());
  const float right = RightOfButtonsBeyond(*root, box.maxX());
  if (right <= box.maxX() + kRailSlack) return;
  // As wide as the rail needs with a margin, and never wider than the screen.
  const float room = ScreenSize().width - root->getContentSize().width;
  const float by = std::min(right - box.maxX() + kRailMargin, room);
  if (by <= 0) return;
  Widen(root, by);
  Widen(frame, by);
  for (const char* part : {"img9_common_bg", "img_common_title_bg", "layout_common_top", "img_002_up", "img_002_dowm"})
    if (Node* n = GetWidget(part); n && frame->isAncestorOf(n)) Widen(n, by);
}

void XuiBaseView::SetTabbarUpImgPositionY(float y) {
  if (Node* n = GetWidget("img_002_up")) n->setPositionY(y);
}

void XuiBaseView::SetTabbarDowmImgPositiony(float y) {
  if (Node* n = GetWidget("img_002_dowm")) n->setPositionY(y);
}

// ---- money bar ----

void XuiBaseView::InitMoneyList() {
  Node* root = root_node.get();
  if (!root || moneyCellList) return;
  moneyCellList.emplace();
  if (showMoneyList.empty()) return;
  const Size screen = ScreenSize();
  const float n = static_cast<float>(showMoneyList.size());
  const float cx = screen.width / 2 - 120 + goldListOffsetPos.x;
  const float first_x = cx - (n / 2 - 0.5f) * kMoneyCellSpacing;
  const float y = screen.height - 30 + goldListOffsetPos.y;
  const C3b text_color = COLOR3B.COLOR_FFE4AD;
  for (size_t i = 0; i < showMoneyList.size(); ++i) {
    const int type = showMoneyList[i];
    auto cell = Node::create();
    cell->setPosition(first_x + static_cast<float>(i) * kMoneyCellSpacing, y);

    auto bg = ImageView::create(ResPath::GetFCommon("img9_edit_bg"));
    bg->setCapInsets(Rect(3, 3, 21, 22));
    bg->setContentSize(Size(130, 22));
    bg->setAnchorPoint({0.5f, 0.5f});
    bg->setPosition(0, 0);
    cell->addChild(std::move(bg));

    auto icon = ImageView::create(ResPath::GetCommonMoney(type));
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(-50, 0);
    cell->addChild(std::move(icon), 1);

    auto txt = Label::create("", 16);
    txt->setHorizontalAlignment(TextHAlign::Left);
    txt->setDimensions(100, 22);
    txt->setTextColor(Color4B{text_color.r, text_color.g, text_color.b, 255});
    txt->setAnchorPoint({0.5f, 0.5f});
    txt->setPosition(15, -2);
    Label* txt_ptr = cell->addChild(std::move(txt), 1);

    cell->setName("money_cell_" + std::to_string(i + 1));
    root->addChild(std::move(cell), kMoneyZOrder);
    moneyCellList->push_back(XuiMoneyCell{type, txt_ptr});
  }
  UpdateMoneyList();
}

void XuiBaseView::UpdateMoneyList() {
  if (!moneyCellList) return;
  for (const auto& cell : *moneyCellList) {
    auto* txt = cell.txt.as<Label>();
    if (!txt) continue;
    const std::optional<int> award = AwardTypeOf(cell.type);
    txt->setString(std::to_string(award ? ItemNumInBag(0, *award) : 0));
  }
}

void XuiBaseView::CommonRoleAttrChangeCallback(OBJ_ATTR key, int64_t) {
  if (key == OBJ_ATTR::ACTOR_COIN || key == OBJ_ATTR::ACTOR_GOLD) UpdateMoneyList();
}

void XuiBaseView::CommonRoleOtherAttrChangeCallback(OTHER_OBJ_ATTR key, int64_t) {
  if (key == OTHER_OBJ_ATTR::ACTOR_OFFICIAL_POST_VALUE || key == OTHER_OBJ_ATTR::ACTOR_ACTIVITY_SCORE)
    UpdateMoneyList();
}

// ---- effects and fitting ----

void XuiBaseView::PlayUiEffect(int eff_id, float x, float y) {
  Node* root = root_node.get();
  if (!root) {
    ErrorLog("PlayUiEffect 失败，界面还没有打开");
    return;
  }
  if (!play_eff) play_eff = root->addChild(AnimateSprite::create(), 9999);
  auto* eff = play_eff.as<AnimateSprite>();
  if (!eff) return;
  eff->setPosition(x, y);
  const AnimRes res = ResPath::GetEffectUiAnimPath(eff_id);
  eff->setVisible(true);
  eff->SetAnimation(res.path, res.name, 1, FrameTime::Effect);
}

void XuiBaseView::autoDesignResolution() {
  // The stage always shows the whole design area, so the visible area is the screen from (0, 0)
  // and the root needs no move.
  if (Node* root = root_node.get()) root->setContentSize(ScreenSize());
}

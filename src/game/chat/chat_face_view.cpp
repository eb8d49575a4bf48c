/*
 * Builds a two-tab picker and passes taps on to the chat code. LoadCallBack creates the tab bar
 * and both grids once, at places taken from the layout; ShowIndexCallBack then shows one grid and
 * hides the other. A small face only changes the text being typed and registers a token for the
 * later send, whereas an emoji goes straight to ChatCtrl. The tap handlers are static and reach
 * the chat singletons, so they need no picker object.
 */
#include "game/chat/chat_face_view.h"

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/res_path.h"
#include "game/cool_chat/cool_chat_data.h"
#include "platform/scene/director.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/tabbar.h"

namespace {
constexpr const char* kLayoutName = "chat_ui_cfg";
constexpr int kLayoutIndex = 2;
// Where the picker stands: above the chat window's input row.
constexpr Vec2 kPlace{120, 80};
constexpr float kEmojiCell = 80;
}  // namespace

ChatFaceView::ChatFaceView() {
  texture_path_list = {"res/xui/face.png", "res/xui/chat.png"};
  config_tab.emplace_back(kLayoutName, kLayoutIndex, std::vector<int>{0});
  is_any_click_close = true;
  def_index = 1;
}

ChatFaceView::~ChatFaceView() { DeleteMe(); }

std::unique_ptr<ScrollView> ChatFaceView::CreateFaceGrid(float w, float h) {
  auto view = XUI::CreateScrollView(0, 0, w, h, ScrollDirection::Horizontal);
  const float cw = w / kFaceCols, ch = h / kFaceRows;
  Node* inner = view->getInnerContainer();
  for (int r = 1; r <= kFaceRows; ++r) {
    for (int c = 1; c <= kFaceCols; ++c) {
      const int n = (r - 1) * kFaceCols + c;
      // Rows are counted from the top; y grows upwards.
      const float x = (c - 1) * cw, y = h - r * ch;
      auto btn = XUI::CreateButton(x, y, cw, ch, "", ResPath::GetFace(n));
      btn->setName(FormatText("face_%02d", n));
      btn->addChild(XUI::CreateImageViewScale9(0, 0, cw, ch, ResPath::GetFChat("021")), -1);
      // Only the number is captured, so the grid can be placed in another panel without tying its
      // buttons to a picker.
      XUI::AddClickEventListener(btn.get(), [n] { ChatFaceView::OnClickFace(n); });
      inner->addChild(std::move(btn));
    }
  }
  view->setInnerContainerSize(Size(w, h));
  return view;
}

// Text and token list must change together: face 7 adds "/07" to the text and "{face;07}" to the
// list. A token whose code is not found in the text is dropped at the next limit check.
void ChatFaceView::OnClickFace(int n) {
  if (!ChatCtrl::Instance || !ChatData::Instance) return;
  EditBox* edit = ChatCtrl::Instance->GetEditTextByCurPanel();
  if (!edit) return;
  // The limit check shows its own notice when the text holds as many faces as it may.
  if (!ChatData::ExamineEditText(ChatData::Instance->input_tokens, edit->getText(), 3)) return;
  edit->setText(edit->getText() + "/" + FormatText("%02d", n));
  ChatData::Instance->InsertFaceTab(n);
}

void ChatFaceView::OnClickBigFace(int emoji_id) {
  if (!ChatCtrl::Instance) return;
  if (ChatCtrl::Instance->GetChannel() == CHANNEL_TYPE::PRIVATE) ChatCtrl::Instance->SentPrivateChatFaceMsg(emoji_id);
  else ChatCtrl::Instance->SentChatFaceMsg(emoji_id);
}

ScrollView* ChatFaceView::GetFaceGrid() const { return face_grid_.as<ScrollView>(); }
ScrollView* ChatFaceView::GetBigFaceGrid() const { return big_face_grid_.as<ScrollView>(); }

// Groups count from 1. Null stands both for a group outside the range and for one that is not
// dimmed.
Node* ChatFaceView::GetGroupDim(int group) const {
  if (group < 1 || static_cast<size_t>(group) > group_dims_.size()) return nullptr;
  return group_dims_[static_cast<size_t>(group - 1)].get();
}

void ChatFaceView::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  CreateTabbar();
  InitFace();
  InitBigFace();
  if (Node* root = root_node.get()) root->setPosition(kPlace);
}

void ChatFaceView::CreateTabbar() {
  Node* root = root_node.get();
  auto ph = ph_list.find("ph_face_tabbar");
  // Does nothing when the bar already exists or the layout lacks its place; the two grid builders
  // have the same guard, so a repeated load adds no second copy.
  if (!root || tabbar_ || ph == ph_list.end()) return;
  tabbar_ = std::make_unique<Tabbar>();
  const std::vector<std::string> names =
      Language::Instance ? Language::Instance->List("Chat", "TabItemGroup") : std::vector<std::string>{};
  tabbar_->CreateWithNameList(root, ph->second.origin.x, ph->second.origin.y, [this](int i) { ChangeToIndex(i); },
                              names, false, ResPath::GetTabbarBtn("btn_005"));
  tabbar_->SetSpaceInterval(kTabSpace);
  tabbar_->ChangeToIndex(1);
  // The base's pointer does not own the bar; tabbar_ does, which is why ReleaseCallBack clears
  // this one first.
  tabbar = tabbar_.get();
  int k = 0;
  for (const RadioButton::Toggle& t : tabbar_->GetRadioButton().GetToggleList()) {
    ++k;
    // The text title gives way to a picture centred on the button, whose file name carries the tab
    // number counted from 1.
    if (Node* title = t.txt_title.get()) title->setVisible(false);
    Node* button = t.view.get();
    if (!button) continue;
    auto img = XUI::CreateImageView(button->getContentSize().width / 2, button->getContentSize().height / 2,
                                    ResPath::GetFTabbar(FormatText("chat_tab_face_%s_normal", k)));
    img->setAnchorPoint({0.5f, 0.5f});
    button->addChild(std::move(img), 2);
  }
}

void ChatFaceView::InitFace() {
  Node* root = root_node.get();
  auto ph = ph_list.find("ph_face");
  if (!root || face_grid_ || ph == ph_list.end()) return;
  auto grid = CreateFaceGrid(ph->second.size.width, ph->second.size.height);
  // CreateFaceGrid places its view at 0, 0, so the position is set here.
  grid->setPosition(ph->second.origin);
  face_grid_ = root->addChild(std::move(grid), 1);
}

void ChatFaceView::InitBigFace() {
  Node* root = root_node.get();
  auto ph = ph_list.find("ph_big_face");
  if (!root || big_face_grid_ || ph == ph_list.end()) return;
  const Rect r = ph->second;
  auto view = XUI::CreateScrollView(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical);
  CoolChatData* cc = CoolChatData::Instance;
  // Without emoji data there are 0 groups and the row loop never runs, so cc is not null wherever
  // the loop uses it.
  const int groups = cc ? cc->getEmojiConfigGroupNum() : 0;
  const int cols = cc ? cc->getEmojiConfigGroupCol() : 0;
  // The inner area is at least as high as the view, which keeps a short list at the top. In a view
  // 300 high, 2 groups put row 1 at y 220; 5 groups need 400 and put it at 320.
  const float inner_h = std::max(r.size.height, groups * kEmojiCell);
  // The test avoids a division by zero when no columns are configured.
  const float cw = cols > 0 ? r.size.width / cols : r.size.width;
  Node* inner = view->getInnerContainer();
  group_dims_.clear();
  for (int g = 1; g <= groups; ++g) {
    const float y = inner_h - g * kEmojiCell;
    for (int k = 1; k <= cols; ++k) {
      const int id = CoolChatData::getEmojiId(g, k);
      auto btn = XUI::CreateButton((k - 1) * cw, y, cw, kEmojiCell, "", "");
      btn->setName(FormatText("emoji_%d", id));
      btn->setOpacity(0);
      const AnimRes sheet = ResPath::GetEmojiAnimPath(id);
      auto anim = XUI::CreateAnimateSprite(sheet.path, sheet.name, kEmojiLoops, kEmojiFrameTime);
      anim->setPosition(cw / 2, kEmojiCell / 2);
      anim->setScale(static_cast<float>(CoolChatData::getEmojiScale(id)));
      XUI::AddClickEventListener(btn.get(), [id] { ChatFaceView::OnClickBigFace(id); });
      // The move hands the button over to the inner container, so the sprite is added through the
      // returned pointer.
      Button* b = inner->addChild(std::move(btn));
      b->addChild(std::move(anim), 1);
    }
    const EmojiGroup* group = cc->getEmojiConfigGroupByIndex(g);
    // A level equal to the group's condition counts as reached.
    const bool locked = group && cc->getEmojiLevel() < group->activeCond;
    if (locked) {
      auto dim = XUI::CreateLayout(0, y, r.size.width, kEmojiCell);
      dim->setBackGroundColor(Color3B{0, 0, 0});
      dim->setBackGroundColorOpacity(kDimOpacity);
      group_dims_.emplace_back(inner->addChild(std::move(dim), 5));
    } else {
      // An open group still gets an empty entry; without it the later dims would shift and
      // GetGroupDim would return the wrong row.
      group_dims_.emplace_back();
    }
  }
  view->setInnerContainerSize(Size(r.size.width, inner_h));
  view->jumpToTop();
  big_face_grid_ = root->addChild(std::move(view), 1);
}

// The index is remembered so that OnFlush can apply the same tab again. The null tests let this
// run when the bar or a grid was not built.
void ChatFaceView::ShowIndexCallBack(int index) {
  def_index = index;
  if (tabbar_) tabbar_->ChangeToIndex(index);
  if (Node* n = face_grid_.get()) n->setVisible(index == 1);
  if (Node* n = big_face_grid_.get()) n->setVisible(index == 2);
}

void ChatFaceView::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) { ShowIndexCallBack(def_index); }

// Clearing the references also lets the next load build again, since the builders return early
// while theirs is still set.
void ChatFaceView::ReleaseCallBack() {
  tabbar = nullptr;
  tabbar_.reset();
  face_grid_.reset();
  big_face_grid_.reset();
  group_dims_.clear();
}

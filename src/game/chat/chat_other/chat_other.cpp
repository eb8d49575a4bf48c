/*
 * Builds a side panel whose five tabs feed the chat input: faces, an action without a panel,
 * editable phrases, stored chat records and an item grid. LoadCallBack makes the tab list and
 * selects tab 1; a selection goes through SelectTabCall to ShowLayout, which shows one panel and
 * builds its content on first use from the ph_list rectangles. Phrases and records are appended to
 * the edit box that ChatCtrl returns, records first turned from tokens into display text with
 * their data registered in ChatData. ReleaseCallBack drops the lists and grids, so the next load
 * builds them again.
 */
#include "game/chat/chat_other/chat_other.h"

#include <charconv>

#include "base/format.h"
#include "config/text/text_tables.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_face_view.h"
#include "game/chat/chat_markup.h"
#include "game/common/res_path.h"
#include "platform/scene/director.h"
#include "platform/scene/label.h"
#include "platform/scene/widgets.h"
#include "runtime/ui/list_view.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/tabbar.h"

namespace {
constexpr const char* kLayoutName = "chat_ui_cfg";
constexpr int kLayoutIndex = 5;
constexpr float kTabItemW = 90, kTabItemH = 56;
constexpr float kRowFont = 20;
// The panel node of each tab (tab 2 has none: it inserts at once).
constexpr const char* kPanels[ChatOther::kTabCount + 1] = {"", "layout_face", "", "layout_phrase", "layout_record",
                                                           "layout_item"};

// Falls back to 1136 by 640 without a director, so LoadCallBack can still place the panel.
Size Screen() { return Director::Instance ? Director::Instance->GetWinSize() : Size(1136, 640); }

// Never fails: text without a leading number gives 0, "12ab" gives 12, and a number too large for
// int leaves 0.
int ToInt(const std::string& s) {
  int v = 0;
  std::from_chars(s.data(), s.data() + s.size(), v);
  return v;
}

// Adds at the end of the text already there. Without a controller or an edit box the text is
// dropped silently.
void AppendToCurrentInput(const std::string& text) {
  if (!ChatCtrl::Instance) return;
  if (EditBox* edit = ChatCtrl::Instance->GetEditTextByCurPanel()) edit->setText(edit->getText() + text);
}

// Carries only the kind and size of a row; the rows create their own children in CreateChild.
LayoutRecord ItemLayout(const Rect& r) {
  LayoutRecord rec;
  rec.kind = "layout";
  rec.w = r.size.width;
  rec.h = r.size.height;
  return rec;
}
}  // namespace

// ---- renders ----

void TabItem::CreateChild() {
  BaseRender::CreateChild();
  SetContentSize(Size(kTabItemW, kTabItemH));
  Layout* v = GetView();
  if (!v) return;
  auto icon = XUI::CreateImageView(kTabItemW / 2, kTabItemH / 2 + 8, "");
  icon->setAnchorPoint({0.5f, 0.5f});
  node_t_list["img_icon"] = v->addChild(std::move(icon));
  node_t_list["lab_type"] = v->addChild(XUI::CreateText(0, 0, kTabItemW, 20, TextHAlign::Center, ""));
}

void TabItem::OnFlush() {
  const int n = static_cast<int>(data_.AsInt());
  if (auto* icon = node_t_list["img_icon"].as<ImageView>()) icon->loadTexture(ResPath::GetFChat(FormatText("img_o%d", n)));
  const std::vector<std::string> labels =
      Language::Instance ? Language::Instance->List("Chat", "OType") : std::vector<std::string>{};
  // Tab numbers start at 1 and the labels at 0, so tab 3 takes labels[2]. A list that is too short
  // gives an empty label.
  if (auto* lab = node_t_list["lab_type"].as<Label>())
    lab->setString(n >= 1 && static_cast<size_t>(n) <= labels.size() ? labels[static_cast<size_t>(n - 1)] : "");
}

// The label and the edit box share one rectangle and take turns: the button shows the box and
// hides the label, and OnEditReturn swaps them back. In a row 300 wide both are 230 wide from x
// 10, and the button is placed at x 245.
void PhraseItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  node_t_list["label_txt"] = v->addChild(XUI::CreateText(10, 0, s.width - 70, s.height, TextHAlign::Left, "", kRowFont));
  auto edit = XUI::CreateEditBox(10, 0, s.width - 70, s.height, kRowFont);
  edit->setVisible(false);
  edit->registerScriptEditBoxHandler([this](EditBox* e, const std::string& t) { OnEditReturn(e, t); });
  node_t_list["edit_lab"] = v->addChild(std::move(edit));
  auto btn = XUI::CreateButton(s.width - 55, 5, 45, s.height - 10, "", ResPath::GetFChat("img_edit"));
  XUI::AddClickEventListener(btn.get(), [this] {
    if (Node* e = node_t_list["edit_lab"].get()) e->setVisible(true);
    if (Node* l = node_t_list["label_txt"].get()) l->setVisible(false);
  });
  node_t_list["img_edit"] = v->addChild(std::move(btn));
}

void PhraseItem::OnFlush() {
  // Remembers the phrase as last set, which OnEditReturn compares with the edited text.
  phrase_ = data_.AsString();
  if (auto* lab = node_t_list["label_txt"].as<Label>()) lab->setString(phrase_);
  if (auto* e = node_t_list["edit_lab"].as<EditBox>()) e->setText(phrase_);
}

bool PhraseItem::IsEditing() const {
  auto it = node_t_list.find("edit_lab");
  return it != node_t_list.end() && it->second.get() && it->second->isVisible();
}

void PhraseItem::OnEditReturn(EditBox* edit, const std::string& e_type) {
  // Other edit events pass without effect, so nothing is stored until the player confirms.
  if (!edit || e_type != "return") return;
  // Cut to the input's length rule, with its notice.
  ChatData::ExamineEditTextNum(edit, CHAT_EDIT_MAX, e_type);
  // Read after the length check above, because that call may shorten the text in the box.
  const std::string text = edit->getText();
  edit->setVisible(false);
  if (auto* lab = node_t_list["label_txt"].as<Label>()) {
    lab->setVisible(true);
    lab->setString(text);
  }
  // Unchanged text ends here, after the label is back in view, so the language table is written
  // only for a real change.
  if (text == phrase_) return;
  // The one writable text entry: lives until the texts are loaded again at the next start.
  if (Language::Instance) Language::Instance->SetPhrase(GetIndex(), text);
  phrase_ = text;
  // Keeps the row's own data in step, since OnFlush fills the label and the box from it.
  data_ = ViewValue(text);
}

void RecordItem::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v) return;
  const Size s = GetContentSize();
  node_t_list["rich_record"] = v->addChild(XUI::CreateRichText(10, 0, s.width - 20, s.height));
}

void RecordItem::OnFlush() {
  // A record is the player's own text, drawn like every chat line: only well-formed tokens
  // become elements.
  if (auto* rich = node_t_list["rich_record"].as<RichText>())
    RichTextUtil::ParseRichText(rich, ChatMarkup::Content(data_.AsString()), kRowFont);
}

void OIGridCell::OnFlush() {
  BaseCell::OnFlush();
  if (Layout* v = GetView()) v->setScale(kScale);
}

// ---- the panel ----

ChatOther::ChatOther() {
  texture_path_list = {"res/xui/chat.png", "res/xui/face.png"};
  config_tab.emplace_back(kLayoutName, kLayoutIndex, std::vector<int>{0});
  is_modal = false;
  is_any_click_close = false;
  def_index = 1;
  // Held in a shared pointer because the destructor must hand over the same object that InitItem
  // registered.
  on_change_ = std::make_shared<ItemData::ChangeFn>(
      [this](int type, std::optional<int> id, std::optional<int> cell, std::optional<int64_t> series, std::optional<int>) {
        OnItemDataListChange(type, id, cell, series);
      });
}

ChatOther::~ChatOther() {
  // The callback captures this, so it is withdrawn before the panel goes. ReleaseCallBack leaves
  // it registered, which is why OnItemDataListChange checks that the grid is built.
  if (ItemData::Instance) ItemData::Instance->UnNotifyDataChangeCallBack(on_change_);
  DeleteMe();
}

// Null for a number outside 1 to kTabCount and for tab 2, whose panel name is empty, so callers
// must check the result.
Node* ChatOther::GetPanel(int n) const {
  if (n < 1 || n > kTabCount || !*kPanels[n]) return nullptr;
  return GetWidget(kPanels[n]);
}

void ChatOther::LoadCallBack(int /*index*/, int /*loaded_times*/) {
  Node* root = root_node.get();
  if (!root) return;
  // The background takes taps so they do not fall through to the chat window.
  if (Node* bg = GetWidget("img9_other_bg")) XUI::AddClickEventListener(bg, [] {});
  // Against the right edge and centred in height: a root of 400 by 500 on a 1136 by 640 screen
  // goes to (736, 70).
  root->setPosition(Screen().width - root->getContentSize().width, (Screen().height - root->getContentSize().height) / 2);
  auto ph = ph_list.find("ph_tab_list");
  // When the tab list already stands, a further load ends here and does not add a second one.
  if (ph == ph_list.end() || tab_list_) return;
  const Rect r = ph->second;
  LayoutRecord item;
  item.kind = "layout";
  item.w = kTabItemW;
  item.h = kTabItemH;
  tab_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Horizontal,
                               [] { return std::make_unique<TabItem>(); }, &item);
  tab_list_->SetItemsInterval(kTabSpace);
  // Set before the fill and the first selection, so that opening on tab 1 already reaches
  // ShowLayout.
  tab_list_->SetSelectCallBack([this](BaseRender* row, int index) { SelectTabCall(row, index); });
  tab_list_->AddTo(root, 2);
  std::vector<ViewValue> tabs;
  for (int n = 1; n <= kTabCount; ++n) tabs.emplace_back(n);
  tab_list_->SetDataList(std::move(tabs));
  // Once filled, the panel opens on the faces.
  tab_list_->SelectIndex(1);
}

void ChatOther::SelectTabCall(BaseRender* row, int index) {
  // The number stored in the row decides; the list index serves only when there is no row.
  const int n = row ? static_cast<int>(row->GetData().AsInt()) : index;
  ShowLayout(n);
}

void ChatOther::ShowLayout(int n) {
  // Returns before the visibility loop, so the panel that was open stays open.
  if (n == 2) {
    // Always into the chat window's own input row, by the chat window's position rule.
    if (ChatCtrl::Instance) ChatCtrl::Instance->GetMainRolePos();
    return;
  }
  if (n < 1 || n > kTabCount) return;
  // Panels are switched first and filled afterwards. The Init methods return at once when their
  // content exists, so going back to a tab does not build it twice.
  for (int t = 1; t <= kTabCount; ++t)
    if (Node* p = GetPanel(t)) p->setVisible(t == n);
  switch (n) {
    case 1: InitFace(); break;
    case 3: InitPhrase(); break;
    case 4:
      InitRecord();
      // Phrases are filled once, but the records can change between visits, so this tab is filled
      // again each time it is chosen.
      FlushRecord();
      break;
    case 5: InitItem(); break;
    default: break;
  }
}

void ChatOther::InitFace() {
  Node* panel = GetPanel(1);
  auto ph = ph_list.find("ph_face_list");
  // With the panel or its rectangle absent nothing is built, and the next visit to the tab tries
  // again.
  if (face_grid_ || !panel || ph == ph_list.end()) return;
  auto grid = ChatFaceView::CreateFaceGrid(ph->second.size.width, ph->second.size.height);
  grid->setPosition(ph->second.origin);
  face_grid_ = panel->addChild(std::move(grid), 1);
}

void ChatOther::InitPhrase() {
  Node* panel = GetPanel(3);
  auto ph = ph_list.find("ph_phrase_ary");
  auto item = ph_list.find("ph_phrase_item");
  if (phrase_list_ || !panel || ph == ph_list.end() || item == ph_list.end()) return;
  const Rect r = ph->second;
  const LayoutRecord rec = ItemLayout(item->second);
  phrase_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] {
                                    auto row = std::make_unique<PhraseItem>();
                                    row->SetIsUseStepCalc(true);
                                    return row;
                                  },
                                  &rec);
  phrase_list_->SetJumpDirection(ListView::Top);
  phrase_list_->SetSelectCallBack([this](BaseRender* row, int index) { SelectPhraseCall(row, index); });
  phrase_list_->AddTo(panel, 1);
  // The only fill of this list. A later edit is handled inside its PhraseItem, which updates its
  // own label and the language table.
  std::vector<ViewValue> phrases;
  if (Language::Instance)
    for (const std::string& p : Language::Instance->Phrases()) phrases.emplace_back(p);
  phrase_list_->SetDataList(std::move(phrases));
}

// Takes two selections of the same row: the first only marks it, the next inserts its phrase.
// Calls with index 2, 2, 3 insert row 2 once and leave row 3 marked.
void ChatOther::SelectPhraseCall(BaseRender* row, int index) {
  if (index != SelectPhraseID) {
    SelectPhraseID = index;
    return;
  }
  auto* phrase = dynamic_cast<PhraseItem*>(row);
  // A row whose edit box is open inserts nothing, so a tap made while editing does not send a
  // half-changed phrase to the input.
  if (!phrase || phrase->IsEditing() || phrase->GetPhrase().empty()) return;
  AppendToCurrentInput(phrase->GetPhrase());
}

void ChatOther::InitRecord() {
  Node* panel = GetPanel(4);
  auto ph = ph_list.find("ph_record");
  auto item = ph_list.find("ph_record_item");
  if (record_list_ || !panel || ph == ph_list.end() || item == ph_list.end()) return;
  const Rect r = ph->second;
  const LayoutRecord rec = ItemLayout(item->second);
  record_list_ = ListView::Create(r.origin.x, r.origin.y, r.size.width, r.size.height, ScrollDirection::Vertical,
                                  [] {
                                    auto row = std::make_unique<RecordItem>();
                                    row->SetIsUseStepCalc(true);
                                    return row;
                                  },
                                  &rec);
  record_list_->SetJumpDirection(ListView::Top);
  record_list_->SetSelectCallBack([this](BaseRender* row, int index) { SelectRecordCall(row, index); });
  record_list_->AddTo(panel, 1);
  // A new list has had no fill yet, so FlushRecord must treat its next one as the first.
  record_filled_ = false;
}

void ChatOther::FlushRecord() {
  if (!record_list_ || !ChatData::Instance) return;
  // The whole list is built anew from chatRecord each time, with no comparison to what is shown.
  std::vector<ViewValue> records;
  for (const std::string& r : ChatData::Instance->chatRecord) records.emplace_back(r);
  record_list_->SetDataList(std::move(records));
  // After its first fill the list keeps the newest record in view.
  if (!record_filled_) {
    record_filled_ = true;
    // Set after SetDataList, so the first fill still runs with Top and later ones with Bottom.
    record_list_->SetJumpDirection(ListView::Bottom);
  }
}

// Unlike a phrase, a record is inserted on the first selection.
void ChatOther::SelectRecordCall(BaseRender* row, int /*index*/) {
  if (!row) return;
  AppendToCurrentInput(FormattingMsg(row->GetData().AsString()));
}

// Rewrites stored tokens in three passes: positions, faces, then items. Each pass goes on behind
// its own replacement, so it does not scan text it has just written, and a token without a closing
// brace ends the pass with the rest unchanged. Points and item tokens are also registered in
// ChatData, so call this once per insertion and not merely to preview a record.
std::string ChatOther::FormattingMsg(const std::string& record_text) {
  std::string text = record_text;
  ChatData* data = ChatData::Instance;
  // Positions: "map(x,y)", registered again.
  static constexpr std::string_view kPoint = "{point;";
  for (size_t from = 0;;) {
    const size_t p = text.find(kPoint, from);
    if (p == std::string::npos) break;
    const size_t e = text.find('}', p);
    if (e == std::string::npos) break;
    const std::vector<std::string> f = ChatData::GetSplitData(text.substr(p + kPoint.size(), e - p - kPoint.size()));
    const std::string map_name = !f.empty() ? f[0] : "";
    const std::string x = f.size() > 1 ? f[1] : "0", y = f.size() > 2 ? f[2] : "0";
    // With the fields Town, 12, 34 and 5 all four are registered, while the text shows only
    // Town(12,34). Absent fields become an empty name or 0.
    if (data) data->InsertPointTab(map_name, ToInt(x), ToInt(y), f.size() > 3 ? ToInt(f[3]) : 0);
    const std::string shown = map_name + "(" + x + "," + y + ")";
    text.replace(p, e + 1 - p, shown);
    from = p + shown.size();
  }
  // Faces: "/" and the code.
  static constexpr std::string_view kFace = "{face;";
  for (size_t from = 0;;) {
    const size_t p = text.find(kFace, from);
    if (p == std::string::npos) break;
    const size_t e = text.find('}', p);
    if (e == std::string::npos) break;
    // Cuts out what stands between the prefix and the brace: "{face;12}" becomes "/12".
    const std::string shown = "/" + text.substr(p + kFace.size(), e - p - kFace.size());
    text.replace(p, e + 1 - p, shown);
    from = p + shown.size();
  }
  // Item links: the display form "[name]", the token registered again. Left raw, the send would
  // turn its braces into parentheses and the link would arrive as plain text.
  static constexpr std::string_view kItem = "{i;";
  for (size_t from = 0;;) {
    const size_t p = text.find(kItem, from);
    if (p == std::string::npos) break;
    const size_t e = text.find('}', p);
    if (e == std::string::npos) break;
    const std::string token = text.substr(p, e + 1 - p);
    // The whole token is split here, where the position pass hands over only the inside; the third
    // field is the name to show.
    const std::vector<std::string> f = ChatData::GetSplitData(token);
    if (f.size() < 3) {
      // A token with too few fields stays as it is. Moving past its brace is what keeps the loop
      // from finding it again forever.
      from = e + 1;
      continue;
    }
    // The visible "[name]" carries no item data, so the full token is stored beside the text.
    if (data) data->input_tokens.item_tab.push_back(token);
    const std::string shown = "[" + f[2] + "]";
    text.replace(p, e + 1 - p, shown);
    from = p + shown.size();
  }
  return text;
}

void ChatOther::InitItem() {
  Node* panel = GetPanel(5);
  auto tab_ph = ph_list.find("ph_item_tab");
  auto grid_ph = ph_list.find("ph_bag");
  if (item_grid_.IsBuilt() || !panel || tab_ph == ph_list.end() || grid_ph == ph_list.end()) return;
  ChatItemGrid::Param p;
  p.cell_count = kItemCells;
  p.col = kItemCols;
  p.row = kItemRows;
  p.itemRender = [] { return std::make_unique<OIGridCell>(); };
  item_grid_.Build(panel, tab_ph->second.origin, grid_ph->second.origin, p, [this](int i) { ShowItemTypeCallBack(i); });
  // Item changes are heard only once this tab has been opened; before that there is no grid to
  // refresh.
  if (ItemData::Instance) ItemData::Instance->NotifyDataChangeCallBack(on_change_);
  // Comes after Build, because it works on the tab bar and grid created there.
  ShowItemTypeCallBack(1);
}

void ChatOther::ShowItemTypeCallBack(int index) {
  // Index 0 moves the tab bar to tab 1, while the grid and the tab images below still receive 0.
  if (Tabbar* t = item_grid_.GetTabbar()) t->ChangeToIndex(index == 0 ? 1 : index);
  item_grid_.SetTabSelect(index);
  item_grid_.SetTabImages(index);
}

void ChatOther::OnItemDataListChange(int, std::optional<int>, std::optional<int>, std::optional<int64_t>) {
  // At once, also while the panel is hidden; nothing once the grid is gone.
  if (item_grid_.IsBuilt()) item_grid_.SetTabSelect(item_grid_.selcetec_index);
}

void ChatOther::OnFlush(const XuiFlushParam& /*param_t*/, int /*index*/) {
  Node* panel = GetPanel(4);
  // A hidden record panel is skipped, since ShowLayout fills it when its tab is chosen.
  if (panel && panel->isVisible()) FlushRecord();
}

void ChatOther::ReleaseCallBack() {
  // LoadCallBack and the Init methods take an existing list or grid as already built, so one left
  // over here would keep the next load from making its own.
  tab_list_.reset();
  phrase_list_.reset();
  record_list_.reset();
  record_filled_ = false;
  face_grid_.reset();
  item_grid_.Reset();
  // No row counts as marked after a reload, so a phrase needs its two selections again.
  SelectPhraseID = 0;
}

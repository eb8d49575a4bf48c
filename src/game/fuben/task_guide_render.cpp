/*
 * Turns one ViewValue record into the contents of a guide pane: item cells, numbered text lines,
 * countdowns and buttons. A flush handles "items", "texts" and "btns" in that order. Each parser
 * first hides what it made earlier, then shows or makes what the data names, so nodes are reused
 * rather than rebuilt. A text with a timer registers with CountDownManager under its LineKey; the
 * ticks read the entry from data_ again, and the end runs the entry's complete_func. The other
 * render classes change the item description or add a further set of item lines.
 */
#include "game/fuben/task_guide_render.h"

#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "game/bag/item_data.h"
#include "game/common/color_tables.h"
#include "game/common/res_path.h"
#include "game/time/time_ctrl.h"
#include "game/time/time_util.h"
#include "platform/scene/rich_text.h"
#include "runtime/count_down.h"
#include "runtime/status.h"
#include "runtime/ui/rich_text_util.h"
#include "runtime/ui/ui_instance_mgr.h"
#include "runtime/ui/xui.h"

namespace {

// This and the defaults below apply where an entry leaves the field out.
constexpr float kLineX = 10;
constexpr float kDefaultFont = 20;
constexpr float kButtonY = 20;
constexpr Size kButtonSize{100, 40};
constexpr int kButtonZ = 99;
constexpr Size kDescSize{200, 24};
constexpr float kDescGap = 5;
// An item cell's drawn size: two lines less 12 points (22 for 17-point lines).
constexpr float kCellPoints = 2 * FUBEN_BASE_H - 12;

// The clock the countdowns run on: the server's once it is known, else the frame clock.
double Now() {
  const double t = TimeCtrl::GetServerTime();
  return t > 0 ? t : Status::NowTime;
}

// Whole seconds left, rounded up: a line shows 00:00:01 until it ends, and an end time given
// as a server time counts the same seconds as one given from now.
int64_t Whole(double s) { return s <= 0 ? 0 : static_cast<int64_t>(std::ceil(s - 1e-6)); }

std::string Clock(int64_t seconds) { return TimeUtil::FormatSecond(seconds < 0 ? 0 : seconds, 3); }

// A value that holds no Color3B, nil included, gives the default.
Color3B ColorOf(const ViewValue& v, Color3B def) {
  if (const Color3B* c = v.AsObject<Color3B>()) return *c;
  return def;
}

const ItemConfigRecord* ItemConfig(int item_id) {
  return ItemData::Instance ? ItemData::Instance->GetItemConfig(item_id) : nullptr;
}

}  // namespace

BaseTaskGuideRender::BaseTaskGuideRender(Size size, bool separators) : size_(size), with_separators_(separators) {
  SetContentSize(size);
}

BaseTaskGuideRender::~BaseTaskGuideRender() {
  // The callbacks hold a bare pointer to this render, so each running countdown must be removed
  // before the render is gone.
  if (CountDownManager::Instance)
    for (int line : countdowns_) CountDownManager::Instance->RemoveCountDown(LineKey(line));
  countdowns_.clear();
  // The cells go with their render; their views go with the pane's view.
  cells_.clear();
}

// An unknown kind gives null, which the caller has to handle. A new render class needs its own
// line here to be reachable by name.
std::unique_ptr<BaseTaskGuideRender> BaseTaskGuideRender::Make(const std::string& kind, Size size) {
  if (kind == "BaseTaskGuideRender") return std::make_unique<BaseTaskGuideRender>(size);
  if (kind == "TaskBottomRender") return std::make_unique<TaskBottomRender>(size);
  if (kind == "ActJuMoRender") return std::make_unique<ActJuMoRender>(size);
  if (kind == "ActWLZBRender") return std::make_unique<ActWLZBRender>(size);
  if (kind == "ActWCWJRender") return std::make_unique<ActWCWJRender>(size);
  return nullptr;
}

std::string BaseTaskGuideRender::LineKey(int line) const {
  return std::string(kCountdownKey) + std::to_string(line) + slot_key_;
}

// Looks up with find, so asking for a line that was not made adds no empty entry.
Node* BaseTaskGuideRender::GetLine(int line) const {
  auto it = lines_.find(line);
  return it == lines_.end() ? nullptr : it->second.get();
}

Node* BaseTaskGuideRender::GetButton(const std::string& name) const {
  auto it = buttons_.find(name);
  return it == buttons_.end() ? nullptr : it->second.get();
}

std::vector<BaseCell*> BaseTaskGuideRender::GetItemCells() const {
  std::vector<BaseCell*> out;
  // The pool may hold more cells than the current data needs; the hidden ones are left out.
  for (const ItemSlot& s : cells_)
    if (Layout* v = s.cell ? s.cell->GetView() : nullptr; v && v->isVisible()) out.push_back(s.cell.get());
  return out;
}

std::vector<RichText*> BaseTaskGuideRender::GetItemNames() const {
  std::vector<RichText*> out;
  for (const ItemSlot& s : cells_)
    if (auto* r = s.desc.as<RichText>(); r && r->isVisible()) out.push_back(r);
  return out;
}

std::vector<RichText*> BaseTaskGuideRender::GetItemTextLines() const {
  std::vector<RichText*> out;
  for (const NodeRef& ref : item_texts_)
    if (auto* r = ref.as<RichText>(); r && r->isVisible()) out.push_back(r);
  return out;
}

void BaseTaskGuideRender::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v || !with_separators_) return;
  for (float y : {FUBEN_BASE_H, 5 * FUBEN_BASE_H}) {
    auto line = XUI::CreateImageView(size_.width / 2, y, ResPath::GetMainui("task_line"));
    line->setAnchorPoint({0.5f, 0.5f});
    separators_.push_back(v->addChild(std::move(line), 0));
  }
}

void BaseTaskGuideRender::OnFlush() {
  // Nil or empty data leaves the pane as it stands; it does not clear it.
  if (data_.IsNil() || data_.Entries().empty()) return;
  ParseItemData(data_["items"]);
  ParseText(data_["texts"]);
  ParseBtns(data_["btns"]);
}

// ---- text lines ----

const ViewValue* BaseTaskGuideRender::GetTextData(int line) const {
  for (const auto& [key, t] : data_["texts"].Entries())
    if (t.IsTable() && t["line"].AsInt(1) == line) return &t;
  return nullptr;
}

void BaseTaskGuideRender::PlaceOnLine(RichText* text, const ViewValue& entry, int line) const {
  // The text stands vertically centred on its line.
  text->setPosition(static_cast<float>(entry["x"].AsNumber(kLineX)),
                    static_cast<float>(entry["y"].AsNumber(FUBEN_BASE_H * 0.5f + static_cast<float>(line - 1) * FUBEN_BASE_H)));
}

void BaseTaskGuideRender::ParseText(const ViewValue& texts) {
  // Lines missing from the new data stay hidden. A countdown still running on one of them is ended
  // by its next tick in UpdateCallBack.
  for (auto& [line, ref] : lines_)
    if (Node* n = ref.get()) n->setVisible(false);
  for (const auto& [key, t] : texts.Entries()) {
    if (!t.IsTable()) {
      DebugLog("BaseTaskGuideRender: a text entry of pane ", slot_key_, " is no record; skipped");
      continue;
    }
    const int line = static_cast<int>(t["line"].AsInt(1));
    if (line < 1 || line > FUBNE_MAX_LINE) {
      ErrorLog("BaseTaskGuideRender: line ", line, " outside 1-", FUBNE_MAX_LINE, " in pane ", slot_key_, "; skipped");
      continue;
    }
    CreateText(t, line);
  }
}

void BaseTaskGuideRender::CreateText(const ViewValue& entry, int line) {
  Layout* v = GetView();
  if (!v) return;
  RichText* rich = nullptr;
  // A line's node is made once and kept in lines_, so later flushes just give it new text.
  if (auto it = lines_.find(line); it != lines_.end()) rich = it->second.as<RichText>();
  if (!rich) {
    auto r = XUI::CreateRichText(0, 0, MainuiTask::kSize.width, FUBEN_BASE_H);
    r->setAnchorPoint({0, 0.5f});
    rich = v->addChild(std::move(r), 1);
    lines_[line] = rich;
  }
  rich->setVisible(true);
  // The old countdown has to go first, or its ticks would keep writing over the new text.
  StopCountdown(line);
  rich->setMaxLineWidth(static_cast<float>(entry["w"].AsNumber(MainuiTask::kSize.width)));
  const std::string& content = entry["content"].AsString();
  const ViewValue& timer = entry["timer"];
  // An entry without a numeric timer is plain text. Font size and colour are read from the entry
  // in this branch alone.
  if (!timer.IsNumber()) {
    RichTextUtil::ParseRichText(rich, content, static_cast<float>(entry["font_size"].AsNumber(kDefaultFont)),
                                ColorOf(entry["color"], kWhite3B));
    PlaceOnLine(rich, entry, line);
    return;
  }
  const double now = Now();
  // A value above kAbsoluteTime is an end time; anything else counts seconds from now. With now at
  // 1000, a timer of 90 ends at 1090 and starts out as 00:01:30. Such a relative timer starts over
  // at each flush, while an end time keeps its end.
  const double end = timer.AsNumber() > kAbsoluteTime ? timer.AsNumber() : timer.AsNumber() + now;
  RichTextUtil::ParseRichText(rich, FormatText(content, Clock(Whole(end - now))));
  PlaceOnLine(rich, entry, line);
  if (now < end && CountDownManager::Instance) {
    // The line is recorded so that StopCountdown and the destructor know there is a countdown to
    // remove.
    countdowns_.insert(line);
    CountDownManager::Instance->AddCountDown(
        LineKey(line), [this, line](double elapsed, double total) { UpdateCallBack(line, elapsed, total); },
        [this, line] { CompleteCallBack(line); }, end, end - now);
    return;
  }
  // A timer that has already run out completes at once, its complete_func included.
  CompleteCallBack(line);
}

void BaseTaskGuideRender::StopCountdown(int line) {
  // erase returns 0 for a line without a countdown, and the manager is then left alone.
  if (!countdowns_.erase(line)) return;
  if (CountDownManager::Instance) CountDownManager::Instance->RemoveCountDown(LineKey(line));
}

void BaseTaskGuideRender::UpdateCallBack(int line, double elapsed, double total) {
  auto* rich = GetLine(line) ? lines_[line].as<RichText>() : nullptr;
  // The entry is read again at each tick instead of being captured, so no reference into replaced
  // data is kept.
  const ViewValue* entry = GetTextData(line);
  if (!rich || !rich->isVisible() || !entry) {
    // The line left the data: its countdown ends here, without its completion.
    StopCountdown(line);
    return;
  }
  RichTextUtil::ParseRichText(rich, FormatText((*entry)["content"].AsString(), Clock(Whole(total - elapsed))));
  PlaceOnLine(rich, *entry, line);
}

void BaseTaskGuideRender::CompleteCallBack(int line) {
  // Erased first, so that a flush started by complete_func finds no countdown recorded for this
  // line and can start a new one.
  countdowns_.erase(line);
  auto* rich = GetLine(line) ? lines_[line].as<RichText>() : nullptr;
  const ViewValue* entry = GetTextData(line);
  if (!rich || !rich->isVisible() || !entry) return;
  RichTextUtil::ParseRichText(rich, FormatText((*entry)["content"].AsString(), Clock(0)));
  PlaceOnLine(rich, *entry, line);
  if (const GuidePaneFn* done = (*entry)["complete_func"].AsObject<GuidePaneFn>(); done && *done) {
    // The completion may flush this pane again; it runs on a copy.
    GuidePaneFn fn = *done;
    fn();
  }
}

// ---- items ----

std::string BaseTaskGuideRender::ItemName(int item_id) {
  const ItemConfigRecord* cfg = ItemConfig(item_id);
  return cfg ? cfg->name : std::string();
}

std::string BaseTaskGuideRender::ColouredName(int item_id, const std::string& inner) {
  // Without ItemData the name is white.
  const C3b c = ItemData::Instance ? ItemData::Instance->GetItemColor(item_id) : C3b{255, 255, 255};
  return "{wordcolor;" + C3b2Str(c) + ";" + inner + "}";
}

void BaseTaskGuideRender::ParseItemData(const ViewValue& items) {
  // Cells are reused by position, so all are hidden first and those the data needs are shown
  // again.
  for (ItemSlot& s : cells_) {
    if (s.cell) s.cell->SetVisible(false);
    if (Node* d = s.desc.get()) d->setVisible(false);
  }
  // k counts accepted entries, so a skipped one leaves no gap between the cells.
  size_t k = 0;
  for (const auto& [key, it] : items.Entries()) {
    if (!it.IsTable()) {
      DebugLog("BaseTaskGuideRender: an item entry of pane ", slot_key_, " is no record; skipped");
      continue;
    }
    const std::optional<int> virtual_id =
        it.Has("type") ? ItemData::GetVirtualItemId(static_cast<int>(it["type"].AsInt())) : std::nullopt;
    // An id found through "type" takes precedence over the entry's own "id"; with neither the id
    // is 0.
    const int item_id = virtual_id.value_or(static_cast<int>(it["id"].AsInt(0)));
    if (k >= cells_.size()) CreateItemCell(k, it);
    // The reference is taken after CreateItemCell, which may reallocate cells_ and would leave an
    // earlier one dangling.
    ItemSlot& s = cells_[k];
    s.cell->SetVisible(true);
    // The cell shows the item without a count.
    s.cell->SetData(ViewValue::Map({{"id", item_id}, {"count", 0}, {"bind", it["bind"].AsInt(0)}}));
    if (auto* desc = s.desc.as<RichText>()) {
      desc->setVisible(true);
      // An item without a configuration keeps its cell and the description it had.
      if (ItemConfig(item_id)) SetItemDescText(desc, it, item_id);
    }
    ++k;
  }
}

void BaseTaskGuideRender::CreateItemCell(size_t k, const ViewValue& entry) {
  Layout* v = GetView();
  ItemSlot slot;
  slot.cell = std::make_unique<BaseCell>();
  slot.cell->SetCellBg(ResPath::GetCommon("cell_100"));
  // "offset_x" is read when the cell is made; a later entry that reuses the cell does not move it.
  const float x = FUBEN_BASE_H + 5 + static_cast<float>(entry["offset_x"].AsNumber(0));
  // Cells run from the top down, two lines apart: with 17-point lines, k = 0 gives 17 * 4 = 68, k
  // = 1 gives 34 and k = 2 gives 0.
  const float y = FUBEN_BASE_H * static_cast<float>(6 - 2 * static_cast<int>(k + 1));
  if (v) {
    slot.cell->AddTo(v, 1);
    if (Layout* cv = slot.cell->GetView()) {
      cv->setAnchorPoint({0.5f, 0.5f});
      cv->setScale(kCellPoints / BaseCell::kSize);
      cv->setPosition(x, y);
    }
    // The description starts beside the cell: with 17-point lines and no offset, 22 + 22 / 2 + 5 =
    // 38.
    auto desc = XUI::CreateRichText(x + kCellPoints / 2 + kDescGap, y, kDescSize.width, kDescSize.height);
    desc->setAnchorPoint({0, 0.5f});
    slot.desc = v->addChild(std::move(desc), 1);
  }
  // Makes the new slot land exactly at index k, which the caller reads next.
  cells_.resize(k);
  cells_.push_back(std::move(slot));
}

void BaseTaskGuideRender::SetItemDescText(RichText* text, const ViewValue& entry, int item_id) {
  const std::string name = ColouredName(item_id, ItemName(item_id));
  const std::string& fmt = entry["item_desc_format"].AsString();
  // Without a format, a count of 3 appends "x3" after the closing brace of the name's markup, so
  // the count does not take the item's colour. A format receives the name alone.
  const std::string shown = fmt.empty() ? name + "x" + std::to_string(entry["count"].AsInt(0)) : FormatText(fmt, name);
  DrawDesc(text, shown, static_cast<float>(entry["front_size"].AsNumber(kDefaultFont)));
}

void BaseTaskGuideRender::DrawDesc(RichText* text, const std::string& markup, float font_size) {
  // The text keeps its vertical centre on its cell's.
  const float centre = text->getPositionY();
  RichTextUtil::ParseRichText(text, markup, font_size);
  text->setPositionY(centre);
}

// Draws the name alone; neither "count" nor "item_desc_format" is read.
void ActJuMoRender::SetItemDescText(RichText* text, const ViewValue& entry, int item_id) {
  DrawDesc(text, ColouredName(item_id, ItemName(item_id)), static_cast<float>(entry["front_size"].AsNumber(kDefaultFont)));
}

// ---- buttons ----

void BaseTaskGuideRender::ParseBtns(const ViewValue& btns) {
  Layout* v = GetView();
  if (!v) return;
  for (auto& [name, ref] : buttons_)
    if (Node* n = ref.get()) n->setVisible(false);
  for (const auto& [key, b] : btns.Entries()) {
    // A button is identified by its string key, and entries with another kind of key are passed
    // over.
    const std::string* name = std::get_if<std::string>(&key);
    if (!name) continue;
    // A button already made under this name is just shown again. Its title, position and event
    // stay those of the first entry, so different contents need a different name.
    if (Node* made = GetButton(*name)) {
      made->setVisible(true);
      continue;
    }
    const GuideButtonFn* event = b.IsTable() ? b["event"].AsObject<GuideButtonFn>() : nullptr;
    if (!event || !*event) {
      ErrorLog("BaseTaskGuideRender: button ", *name, " without event in pane ", slot_key_, "; skipped");
      continue;
    }
    const std::string& path = b["path"].AsString();
    auto made = XUI::CreateButton(static_cast<float>(b["x"].AsNumber(MainuiTask::kSize.width / 2)),
                                  static_cast<float>(b["y"].AsNumber(kButtonY)), kButtonSize.width, kButtonSize.height,
                                  "", path.empty() ? ResPath::GetCommon("btn_123") : path);
    Button* btn = v->addChild(std::move(made), kButtonZ);
    btn->setTitleText(b["title"].AsString());
    btn->setTitleFontSize(static_cast<float>(b["font_size"].AsNumber(kDefaultFont)));
    btn->setTitleColor(kWhite3B);
    btn->setScale(static_cast<float>(b["scale"].AsNumber(1)));
    buttons_[*name] = btn;
    // The listener gets its own copy of the event, because the button outlives the data it was
    // read from once a later flush replaces data_.
    GuideButtonFn fn = *event;
    NodeRef ref(btn);
    XUI::AddClickEventListener(
        btn,
        [fn, ref] {
          if (Node* n = ref.get()) fn(n);
        },
        true);
    const ViewValue& effect = b["effect"];
    // Nil and false mean no effect; any other value, such as true or a number, adds one.
    if (!effect.IsNil() && !(effect.IsBool() && !effect.AsBool()) && UiInstanceMgr::Instance)
      UiInstanceMgr::Instance->AddRectEffect(btn);
  }
}

// ---- item text lines ----

void ActWLZBRender::OnFlush() {
  BaseTaskGuideRender::OnFlush();
  // The test is repeated because the return in the base's OnFlush ends just that call.
  if (data_.IsNil() || data_.Entries().empty()) return;
  ParseItemText(data_["item_texts"]);
}

// These texts form a pool of their own, apart from lines_, but PlaceOnLine puts both on the same
// grid. A text and an item text with the same line number therefore overlap unless the entries set
// their own positions.
void ActWLZBRender::ParseItemText(const ViewValue& item_texts) {
  Layout* v = GetView();
  if (!v) return;
  for (NodeRef& ref : item_texts_)
    if (Node* n = ref.get()) n->setVisible(false);
  size_t k = 0;
  for (const auto& [key, t] : item_texts.Entries()) {
    if (!t.IsTable()) continue;
    const int line = static_cast<int>(t["line"].AsInt(1));
    if (line < 1 || line > FUBNE_MAX_LINE) {
      ErrorLog("BaseTaskGuideRender: line ", line, " outside 1-", FUBNE_MAX_LINE, " in pane ", GetSlotKey(), "; skipped");
      continue;
    }
    // The pool goes by order of entry, not by line number, so a text may stand on another line
    // after each flush.
    if (k >= item_texts_.size()) {
      auto r = XUI::CreateRichText(0, 0, MainuiTask::kSize.width, FUBEN_BASE_H);
      r->setAnchorPoint({0, 0.5f});
      item_texts_.push_back(v->addChild(std::move(r), 1));
    }
    auto* rich = item_texts_[k++].as<RichText>();
    if (!rich) continue;
    rich->setVisible(true);
    rich->setMaxLineWidth(static_cast<float>(t["w"].AsNumber(MainuiTask::kSize.width)));
    const ViewValue& item = t["item_data"];
    const int item_id = static_cast<int>(item["id"].AsInt(0));
    // An item without a configuration gives an empty text, which also wipes what the reused node
    // showed before.
    const std::string content = ItemConfig(item_id) ? CreateContent(item, item_id) : std::string();
    RichTextUtil::ParseRichText(rich, content, static_cast<float>(t["font_size"].AsNumber(kDefaultFont)),
                                ColorOf(t["color"], kWhite3B));
    PlaceOnLine(rich, t, line);
  }
}

std::string ActWLZBRender::CreateContent(const ViewValue& item_data, int item_id) const {
  // The count stands inside the markup and so takes the item's colour: a count of 3 appends " x 3"
  // to the name.
  return ColouredName(item_id, ItemName(item_id) + " x " + std::to_string(item_data["count"].AsInt(0)));
}

// Shows the name without a count; the item data goes unread.
std::string ActWCWJRender::CreateContent(const ViewValue&, int item_id) const {
  return ColouredName(item_id, ItemName(item_id));
}

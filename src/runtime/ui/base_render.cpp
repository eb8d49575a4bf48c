/*
 * Gives a piece of data a view that is built at its first flush and redrawn at later ones, and
 * builds the item slot on top of that. SetData stores the value and calls Flush, which builds at
 * once or through the step pool; BuildNow creates the children a single time and then calls
 * OnFlush to draw. BaseCell turns its record into a CellItem there and updates icon, frame, texts
 * and marks. The render owns its view until AddTo or TakeView gives it away; after that view_ only
 * refers to it. Item lookup, effect maker and record readers are shared by all cells.
 */
#include "runtime/ui/base_render.h"
#include "runtime/ui/cell_item_read.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "runtime/timer_quest.h"
#include "runtime/ui/step_pool.h"
#include "runtime/ui/ui_services.h"

namespace {
constexpr const char* kSelectEffectImage = "res/xui/common/select_effect.png";
std::function<std::optional<BaseCell::ItemShow>(int)> g_item_lookup;
std::function<std::unique_ptr<Node>(int)> g_quality_effect_maker;
// A function-local static is constructed on first use, so a reader can be registered during
// another file's static initialization.
std::vector<std::function<std::optional<CellItem>(const ViewValue&)>>& ItemReaders() {
  static std::vector<std::function<std::optional<CellItem>(const ViewValue&)>> readers;
  return readers;
}

}  // namespace

BaseRender::BaseRender() {
  own_view_ = Layout::create();
  // SetPosition thus places the lower left corner, which the grid's cell arithmetic relies on.
  own_view_->setAnchorPoint({0, 0});
  view_ = own_view_.get();
  own_view_->setTouchEnabled(true);
  // The view dies with the render (destructor) or before it (its parent went): either way
  // the click never reaches a gone render.
  own_view_->addClickEventListener([this](Widget*) { OnClick(); });
}

BaseRender::~BaseRender() {
  // The pending step captures this pointer and must not outlive the render.
  if (step_pending_) StepPool::Instance().DelStep(this);
  if (!own_view_)
    if (Node* v = view_.get()) v->removeFromParent();
}

// The caller becomes the owner. The render still reaches the view through view_, and its
// destructor takes the view out of its parent.
std::unique_ptr<Layout> BaseRender::TakeView() { return std::move(own_view_); }

void BaseRender::AddTo(Node* parent, int z) {
  if (!parent || !own_view_) return;
  parent->addChild(std::move(own_view_), z);
}

void BaseRender::SetPosition(float x, float y) {
  if (Node* v = view_.get()) v->setPosition(x, y);
}
void BaseRender::SetContentSize(Size s) {
  if (Node* v = view_.get()) v->setContentSize(s);
}
Size BaseRender::GetContentSize() const {
  Node* v = view_.get();
  return v ? v->getContentSize() : Size();
}
void BaseRender::SetVisible(bool vis) {
  if (Node* v = view_.get()) v->setVisible(vis);
}

// Keeps a copy of the layout and sets only the size now; the layout's children wait for the first
// build.
void BaseRender::SetUiConfig(const LayoutRecord& config) {
  ui_config_ = config;
  SetContentSize(Size(config.w, config.h));
}

void BaseRender::CreateChild() {
  created_ = true;
  Node* v = view_.get();
  if (!v || !ui_config_) return;
  // The item layout's root stands for the view itself: its children are built into the view.
  for (const auto& c : ui_config_->children) XUI::GeneratorUI(c, v, index_, node_t_list, node_tree, ph_list);
}

void BaseRender::SetData(ViewValue data) {
  data_ = std::move(data);
  Flush();
}

// Only the first build can be put off. While a step is pending, further flushes return early and
// lose nothing, because the step draws whatever data_ holds when it runs. If the pool does not
// take the step, the build happens here.
void BaseRender::Flush() {
  if (!view_) return;
  if (!created_ && step_calc_) {
    if (step_pending_) return;
    step_pending_ = StepPool::Instance().AddStep(this, [this] {
      step_pending_ = false;
      BuildNow();
    });
    if (step_pending_) return;
  }
  BuildNow();
}

void BaseRender::BuildNow() {
  if (!view_) return;
  if (!created_) CreateChild();
  // Covers a subclass whose CreateChild does not call the base one; without this its children
  // would be made again at every flush.
  created_ = true;
  OnFlush();
}

void BaseRender::SetIsUseStepCalc(bool on) {
  step_calc_ = on;
  // Turning the pool off with a build still waiting cancels the step and builds now, so the caller
  // finds the children in place.
  if (on || !step_pending_) return;
  StepPool::Instance().DelStep(this);
  step_pending_ = false;
  BuildNow();
}

size_t BaseRender::StepPoolCount() { return StepPool::Instance().Count(); }

void BaseRender::RunStepPool() { StepPool::Instance().RunSteps(); }

void BaseRender::SetSelect(bool is_select) {
  // An unchanged state stops here, so OnSelectChange runs on real changes only.
  if (is_select == is_select_) return;
  is_select_ = is_select;
  if (is_select && !select_effect_) CreateSelectEffect();
  if (Node* e = select_effect_.get()) e->setVisible(is_select);
  OnSelectChange(is_select);
}

void BaseRender::SetClickCallBack(ClickCallback fn) { click_cb_ = std::move(fn); }

void BaseRender::SetSelectEffectImage(std::string path, Rect cap_insets) {
  // Takes effect when the frame is made at the first selection, so it has to be set before that;
  // later selections show and hide the same frame.
  select_image_ = std::make_unique<SelectImage>(SelectImage{std::move(path), cap_insets});
}

void BaseRender::CreateSelectEffect() {
  Node* v = view_.get();
  if (!v) return;
  // The frame takes the view's size at this moment and does not follow later changes.
  const Size s = v->getContentSize();
  auto frame = select_image_ ? XUI::CreateImageViewScale9(0, 0, s.width, s.height, select_image_->path, select_image_->cap_insets)
                             : XUI::CreateImageViewScale9(0, 0, s.width, s.height, kSelectEffectImage, Rect(10, 10, 10, 10));
  frame->setName("select_effect");
  select_effect_ = v->addChild(std::move(frame), 99);
}

void BaseRender::OnClick() {
  if (click_cb_) click_cb_(this);
}

// ---- BaseCell ----

void BaseCell::AddItemReader(std::function<std::optional<CellItem>(const ViewValue&)> reader) {
  ItemReaders().push_back(std::move(reader));
}

void BaseCell::SetItemLookup(std::function<std::optional<ItemShow>(int)> lookup) { g_item_lookup = std::move(lookup); }
void BaseCell::SetQualityEffectMaker(std::function<std::unique_ptr<Node>(int)> maker) {
  g_quality_effect_maker = std::move(maker);
}

BaseCell::BaseCell() { SetContentSize(Size(kSize, kSize)); }

void BaseCell::CreateChild() {
  BaseRender::CreateChild();
  Layout* v = GetView();
  if (!v || bg_) return;
  // Parts are measured from the view's size at build time, so a cell's size should be set before
  // its first flush. Draw order from the back: background 0, slot picture and icon 1, quality
  // frame and effect 2, texts and bind mark 3, lock 4.
  const Size s = v->getContentSize();
  // Without art the cell stands in as a framed square and an image in it as the item's icon.
  v->setStandIn(StandIn::Cell);
  bg_ = v->addChild(XUI::CreateImageViewScale9(0, 0, s.width, s.height, "res/xui/common/cell_bg.png"), 0);
  bg_->setStandIn(StandIn::Cell);
  auto slot = XUI::CreateImageView(s.width / 2, s.height / 2, "");
  slot->setAnchorPoint({0.5f, 0.5f});
  slot->setName("img_slot_bg");
  slot->setVisible(false);
  bg_ta_ = v->addChild(std::move(slot), 1);
  auto icon = XUI::CreateImageView(s.width / 2, s.height / 2, "");
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setVisible(false);
  icon_ = v->addChild(std::move(icon), 1);
  auto q = XUI::CreateImageViewScale9(0, 0, s.width, s.height, "");
  q->setVisible(false);
  quality_ = v->addChild(std::move(q), 2);
  count_ = v->addChild(XUI::CreateText(4, 2, s.width - 8, 22, TextHAlign::Right, "", 18), 3);
  // A count wider than a small cell takes a smaller size rather than run out of the cell.
  if (auto* count = count_.as<Label>()) count->setOverflow(Label::Overflow::Shrink);
  strength_ = v->addChild(XUI::CreateText(4, s.height - 24, s.width - 8, 22, TextHAlign::Left, "", 16,
                                          Color3B{0, 255, 0}),
                          3);
  auto bind = XUI::CreateImageView(2, s.height - 22, "res/xui/common/bind_mark.png");
  bind->setContentSize(Size(20, 20));
  bind->setVisible(false);
  bind_ = v->addChild(std::move(bind), 3);
  auto lock = XUI::CreateImageView(s.width / 2, s.height / 2, "res/xui/common/lock.png");
  lock->setContentSize(Size(kMarkSize, kMarkSize));
  lock->setAnchorPoint({0.5f, 0.5f});
  lock->setName("img_lock");
  // SetLockIconVisible may have been called before the lock existed; the remembered value is
  // applied here.
  lock->setVisible(lock_visible_);
  lock_ = v->addChild(std::move(lock), 4);
  ApplySkinStyle();
}

void BaseCell::SetCellItem(const CellItem& item, ViewValue record) {
  item_ = item;
  BaseRender::SetData(std::move(record));
}

void BaseCell::ClearData() {
  item_ = CellItem{};
  BaseRender::SetData(ViewValue());
}

CellItem ReadCellItem(const ViewValue& d) {
  CellItem item;
  if (d.IsTable()) {  // a record handed over as a table
    // Two key names are accepted for the id, the number and the bind flag, the second read only
    // when the first is absent. {id: 7, count: 3} gives item_id 7 and num 3.
    item.item_id = static_cast<int>(d.Has("item_id") ? d["item_id"].AsInt() : d["id"].AsInt());
    item.num = d.Has("num") ? d["num"].AsInt() : d["count"].AsInt();
    item.is_bind = static_cast<int>(d.Has("is_bind") ? d["is_bind"].AsInt() : d["bind"].AsInt());
    item.series = d["series"].AsInt();
    item.quality = static_cast<int>(d["quality"].AsInt());
    item.strengthen_level = static_cast<int>(d["strengthen_level"].AsInt());
    item.star = static_cast<int>(d["star"].AsInt());
  } else if (d.IsObject()) {  // a typed record: read by the reader its type registered
    std::optional<CellItem> read;
    // Readers are tried in the order they were registered, and the first to return an item ends
    // the search.
    for (const auto& reader : ItemReaders())
      if ((read = reader(d))) break;
    if (!read) DebugLog("BaseCell: a record of a type no cell has seen; the slot shows empty");
    item = read.value_or(CellItem{});
  }
  return item;
}

void BaseCell::OnFlush() {
  // A cell whose own child step made none of the slot's parts (a render that adds nothing and
  // skips the step) has them made at its first draw, so every cell draws a record whole.
  if (!bg_) BaseCell::CreateChild();
  // The item is read from the record at each draw, so a value that is neither table nor object
  // draws as a default CellItem.
  item_ = ReadCellItem(data_);
  const bool has = item_.item_id > 0;
  std::optional<ItemShow> show;
  if (has && g_item_lookup) show = g_item_lookup(item_.item_id);
  if (auto* ic = icon()) {
    ic->setVisible(has);
    if (has) {
      ic->loadTexture(show && !show->icon.empty() ? show->icon
                                                  : "res/xui/item/" + std::to_string(item_.item_id) + ".png");
      // The icon fills the slot inside its frame, whatever the slot's size.
      const Size s = GetContentSize();
      ic->setContentSize(Size(s.width - 16, s.height - 16));
    }
  }
  std::string frame;
  // A lookup result decides alone: if its quality_frame is empty, no frame shows, whatever quality
  // the record has. Without a result, quality 4 picks "quality_4.png".
  if (show) frame = show->quality_frame;
  else if (item_.quality > 0) frame = "res/xui/common/quality_" + std::to_string(item_.quality) + ".png";
  if (auto* q = quality_frame()) {
    q->setVisible(has && !frame.empty());
    if (has && !frame.empty()) q->loadTexture(frame);
    q->setContentSize(GetContentSize());
  }
  if (auto* p = slot_picture()) p->setVisible(!has && !skin_.bg_ta.empty());
  // A count shows from 2 up, and only while the skin's n_vis is false.
  if (auto* c = count_label()) c->setString(has && item_.num > 1 && !skin_.n_vis ? std::to_string(item_.num) : "");
  if (auto* s = strength_label())
    s->setString(has && item_.strengthen_level > 0 ? "+" + std::to_string(item_.strengthen_level) : "");
  if (auto* b = bind_mark()) b->setVisible(has && item_.is_bind != 0);
  // The looked-up quality wins over the record's. Passing 0, for an empty slot or with the effect
  // switched off, removes a running effect.
  DrawQualityEffect(has && show_quality_effect_ ? (show ? show->quality : item_.quality) : 0);
  FlushCallBack();
}

void BaseCell::DrawQualityEffect(int quality) {
  // The same quality keeps its running effect, so a plain redraw does not restart it. The
  // reference is checked as well, because the effect node may be gone while the number still
  // matches.
  if (quality == effect_quality_ && (quality == 0 || quality_effect_)) return;
  if (Node* old = quality_effect_.get()) old->removeFromParent();
  quality_effect_ = NodeRef();
  // Stays 0 when no effect gets made, so a later flush with the same quality tries again.
  effect_quality_ = 0;
  Layout* v = GetView();
  if (quality <= 0 || !v || !g_quality_effect_maker) return;
  std::unique_ptr<Node> effect = g_quality_effect_maker(quality);
  if (!effect) return;
  const Size s = GetContentSize();
  effect->setPosition({s.width / 2, s.height / 2});
  quality_effect_ = v->addChild(std::move(effect), 2);
  effect_quality_ = quality;
}

void BaseCell::OnClick() {
  // The tip opens before the click callback, so nothing here touches the cell once the callback
  // has run.
  if (show_tips_ && item_.item_id > 0 && ItemTipService::Instance)
    ItemTipService::Instance->OpenItem(data_, tips_from_, ViewValue());
  BaseRender::OnClick();
}

void BaseCell::SetSpecialEffect(int effect_id, int loops, float scale) {
  // The old effect goes first, so an id of 0 or less just clears it. Layer 10 puts the new one
  // above the lock but below the selection frame at 99.
  if (Node* old = special_effect_.get()) old->removeFromParent();
  special_effect_ = NodeRef();
  Layout* v = GetView();
  if (effect_id <= 0 || !v) return;
  // The interface effects' sheets ("res/effect_ui/<id>.png", animation "effect_ui_<id>").
  const std::string id = std::to_string(effect_id);
  auto effect = AnimateSprite::create("res/effect_ui/" + id + ".png", "effect_ui_" + id, loops, 0.1);
  effect->setName("special_effect");
  effect->setScale(scale);
  const Size s = GetContentSize();
  effect->setPosition({s.width / 2, s.height / 2});
  special_effect_ = v->addChild(std::move(effect), 10);
}

void BaseCell::SetCellBg(std::string_view path) {
  if (auto* b = bg_.as<ImageView>()) b->loadTexture(path);
}

void BaseCell::SetSkinStyle(const CellSkinStyle& style) {
  // Stored as well as applied: on a cell not built yet ApplySkinStyle finds no parts, and
  // CreateChild applies the kept style later.
  skin_ = style;
  ApplySkinStyle();
}

void BaseCell::ApplySkinStyle() {
  // An empty path leaves the present background alone.
  if (!skin_.bg.empty()) SetCellBg(skin_.bg);
  if (auto* p = slot_picture()) {
    if (!skin_.bg_ta.empty()) {
      // The empty slot's picture fills the slot as the item's icon would.
      p->loadTexture(skin_.bg_ta);
      const Size s = GetContentSize();
      p->setContentSize(Size(s.width - 16, s.height - 16));
    }
    // Same condition as in OnFlush: the picture gives way as soon as the slot holds an item.
    p->setVisible(item_.item_id <= 0 && !skin_.bg_ta.empty());
  }
  // Only blanks the count; its text is written in OnFlush.
  if (auto* c = count_label(); c && skin_.n_vis) c->setString("");
}

void BaseCell::SetLockIconVisible(bool visible) {
  // Kept for CreateChild, since the lock may not be built yet.
  lock_visible_ = visible;
  if (Node* l = lock_.get()) l->setVisible(visible);
}

void BaseCell::MakeGray(bool gray) {
  if (Node* v = GetView()) v->setGray(gray);
}

#pragma once
// BaseRender: one item of a list or grid. The render owns nothing of the scene graph once its
// view is placed: the view (a Layout) belongs to the container's node, and the render keeps a
// weak handle. Destroying a render removes its view, so no touch can reach a gone render.
//
// Order of work: the first Flush (SetData) calls CreateChild, which a derived render overrides
// and which must call BaseRender::CreateChild first (that builds the item layout given with
// SetUiConfig); then OnFlush draws `data`. Selection: SetSelect(true) makes the select effect
// once (CreateSelectEffect) and calls OnSelectChange on every change.
//
// Step building: with SetIsUseStepCalc(true), a render's first build (CreateChild and the first
// OnFlush) waits in the runtime's step pool (step_pool.h), which runs kStepPerFrame steps a
// frame, so a long list fills over several frames instead of in one; later flushes of a built
// render run at once.
//
// BaseCell: an item slot. SetData (item record) draws the icon, quality frame, count and marks,
// then runs FlushCallBack, a derived cell's after-draw hook; a click opens the item tip
// (ItemTipService) unless tips are off for the cell. A skin style gives the slot's frame (bg),
// the picture an empty slot shows (bg_ta) and whether the count is left off (n_vis); the lock
// icon marks a slot that is not open yet. A record with `slot_strength` (a slot's strengthen
// level, carried by a copy of the piece) shows that level in place of the piece's own.
// With the quality effect on (SetShowQualityEffect), a filled slot also plays the effect of its
// item's quality over the icon, made by the effect maker the item model installs; a slot without
// a maker, or of a quality without an effect, plays none.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/widgets.h"
#include "runtime/ui/layout_record.h"
#include "runtime/ui/step_pool.h"
#include "runtime/ui/xui.h"
#include "runtime/view/view_value.h"

class BaseRender {
 public:
  using ClickCallback = std::function<void(BaseRender*)>;
  BaseRender();
  BaseRender(const BaseRender&) = delete;
  BaseRender& operator=(const BaseRender&) = delete;
  virtual ~BaseRender();

  // The view until it is placed; then null (the parent owns it).
  std::unique_ptr<Layout> TakeView();
  Layout* GetView() const { return view_.as<Layout>(); }
  // Places the view under `parent` (takes it over from the render).
  void AddTo(Node* parent, int z = 0);
  void SetPosition(float x, float y);
  void SetContentSize(Size s);
  Size GetContentSize() const;
  void SetVisible(bool v);

  // The item layout (a layout record whose children are the render's widgets); its w, h
  // become the view's size.
  void SetUiConfig(const LayoutRecord& config);
  const LayoutRecord* GetUiConfig() const { return ui_config_ ? &*ui_config_ : nullptr; }

  void SetData(ViewValue data);
  const ViewValue& GetData() const { return data_; }
  bool HasData() const { return !data_.IsNil(); }
  void Flush();
  void SetIndex(int index) { index_ = index; }
  int GetIndex() const { return index_; }
  void SetSelect(bool is_select);
  bool IsSelect() const { return is_select_; }
  void SetClickCallBack(ClickCallback fn);
  bool IsCreated() const { return created_; }
  // Deferred first build through the step pool; turning it off builds a waiting render now.
  void SetIsUseStepCalc(bool on);
  bool IsUseStepCalc() const { return step_calc_; }
  bool IsStepPending() const { return step_pending_; }
  static constexpr int kStepPerFrame = StepPool::kStepPerFrame;
  // Objects waiting in the step pool (renders and whatever else shares it).
  static size_t StepPoolCount();
  // Runs the next kStepPerFrame waiting steps (the pool's per-frame work).
  static void RunStepPool();

  // The render's own widgets by name (from the item layout).
  XuiNodeList node_t_list;
  XuiNodeTree node_tree;
  XuiPhList ph_list;

 protected:
  virtual void CreateChild();
  virtual void OnFlush() {}
  // The selection frame the default CreateSelectEffect makes over the whole cell (nine-slice);
  // the common "select_effect" unless a render names its own.
  void SetSelectEffectImage(std::string path, Rect cap_insets = {});
  virtual void CreateSelectEffect();
  virtual void OnSelectChange(bool /*is_select*/) {}
  virtual void OnClick();
  Node* select_effect() const { return select_effect_.get(); }
  ViewValue data_;

 private:
  std::unique_ptr<Layout> own_view_;
  NodeRef view_;
  NodeRef select_effect_;
  struct SelectImage {
    std::string path;
    Rect cap_insets;
  };
  std::unique_ptr<SelectImage> select_image_;  // null: the common frame
  std::optional<LayoutRecord> ui_config_;
  ClickCallback click_cb_;
  int index_ = 0;
  bool is_select_ = false;
  bool created_ = false;
  bool step_calc_ = false;
  bool step_pending_ = false;
  void BuildNow();
};

// What a cell shows of an item: copied from whichever record the caller holds.
struct CellItem {
  int item_id = 0;
  int64_t num = 0;
  int is_bind = 0;
  int64_t series = 0;
  int quality = 0;
  int strengthen_level = 0;
  int star = 0;
};

// How a cell dresses its slot. Empty strings keep the cell's default.
struct CellSkinStyle {
  std::string bg;     // the slot's frame
  std::string bg_ta;  // the picture an empty slot shows under where the icon goes
  bool n_vis = false;  // the count is left off (the owner shows the amount beside the cell)
};

class BaseCell : public BaseRender {
 public:
  static constexpr float kSize = 80;
  // The size of a mark on a cell (the lock of a slot not open yet).
  static constexpr float kMarkSize = 28;
  // The icon and quality frame of an item id (the item model installs this and answers from
  // the item's config; without one, or for an item it does not know, the icon is
  // "res/xui/item/<id>.png" and the frame follows the record's quality).
  struct ItemShow {
    std::string icon;
    int quality = 0;
    std::string quality_frame;  // "" for no frame
  };
  static void SetItemLookup(std::function<std::optional<ItemShow>(int item_id)> lookup);
  // The quality effect of an item quality: a node to lay over the icon, or null for none.
  static void SetQualityEffectMaker(std::function<std::unique_ptr<Node>(int quality)> maker);

  BaseCell();
  using BaseRender::SetData;  // a record as a table: {item_id | id, num | count, is_bind | bind, ...}
  // An item record ({item_id, num, is_bind, series, quality, strengthen_level, star}) or an
  // award record ({id, count, bind}); the record itself is kept as the cell's data, and its
  // type is learnt, so lists and grids may hand the cell the same record as ViewValue::Object.
  template <class Item>
  void SetData(const Item& item) {
    RegisterItemType<Item>();
    SetCellItem(ToCellItem(item), ViewValue::Object(item));
  }
  template <class Item>
  static void RegisterItemType() {
    static const bool once = (AddItemReader([](const ViewValue& v) -> std::optional<CellItem> {
                                if (const Item* p = v.AsObject<Item>()) return ToCellItem(*p);
                                return std::nullopt;
                              }),
                              true);
    (void)once;
  }
  template <class Item>
  static CellItem ToCellItem(const Item& item) {
    CellItem c;
    if constexpr (requires { item.item_id; }) c.item_id = static_cast<int>(item.item_id);
    else if constexpr (requires { item.id; }) c.item_id = static_cast<int>(item.id);
    if constexpr (requires { item.num; }) c.num = static_cast<int64_t>(item.num);
    else if constexpr (requires { item.count; }) c.num = static_cast<int64_t>(item.count);
    if constexpr (requires { item.is_bind; }) c.is_bind = static_cast<int>(item.is_bind);
    else if constexpr (requires { item.bind; }) c.is_bind = static_cast<int>(item.bind);
    if constexpr (requires { item.series; }) c.series = static_cast<int64_t>(item.series);
    if constexpr (requires { item.quality; }) c.quality = static_cast<int>(item.quality);
    if constexpr (requires { item.slot_strength; }) c.strengthen_level = static_cast<int>(item.slot_strength);
    else if constexpr (requires { item.strengthen_level; }) c.strengthen_level = static_cast<int>(item.strengthen_level);
    if constexpr (requires { item.star; }) c.star = static_cast<int>(item.star);
    return c;
  }
  // Empties the slot.
  void ClearData();
  const CellItem& GetCellItem() const { return item_; }
  void SetIsShowTips(bool on) { show_tips_ = on; }
  void SetTipsFrom(int from) { tips_from_ = from; }
  bool IsShowTips() const { return show_tips_; }
  int GetTipsFrom() const { return tips_from_; }
  void SetCellBg(std::string_view path);
  void MakeGray(bool gray);
  // The slot's frame, empty-slot picture and count rule; applied now and kept for later draws.
  void SetSkinStyle(const CellSkinStyle& style);
  const CellSkinStyle& GetSkinStyle() const { return skin_; }
  // The lock icon (hidden unless asked for).
  void SetLockIconVisible(bool visible);
  bool IsLockIconVisible() const { return lock_visible_; }
  // The item's quality effect, drawn from the next draw on.
  void SetShowQualityEffect(bool on) { show_quality_effect_ = on; }
  bool IsShowQualityEffect() const { return show_quality_effect_; }
  // The effect playing now, or null.
  Node* quality_effect() const { return quality_effect_.get(); }
  // An interface effect over the slot, `loops` times (kEndlessLoops or more: without end) at
  // `scale`. A second call replaces the effect; an id of 0 or less removes it. A finite effect
  // leaves the screen at its end (it hides itself).
  void SetSpecialEffect(int effect_id, int loops = 1, float scale = 1);
  Node* special_effect() const { return special_effect_.get(); }

  // The cell's widgets (for tests and derived cells).
  ImageView* icon() const { return icon_.as<ImageView>(); }
  ImageView* quality_frame() const { return quality_.as<ImageView>(); }
  Label* count_label() const { return count_.as<Label>(); }
  Label* strength_label() const { return strength_.as<Label>(); }
  ImageView* bind_mark() const { return bind_.as<ImageView>(); }
  ImageView* slot_picture() const { return bg_ta_.as<ImageView>(); }
  ImageView* lock_icon() const { return lock_.as<ImageView>(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnClick() override;
  // Runs after each draw of the slot.
  virtual void FlushCallBack() {}

 private:
  static void AddItemReader(std::function<std::optional<CellItem>(const ViewValue&)> reader);
  void SetCellItem(const CellItem& item, ViewValue record);
  CellItem item_;
  void ApplySkinStyle();
  bool show_tips_ = true;
  int tips_from_ = 0;
  CellSkinStyle skin_;
  bool lock_visible_ = false;
  bool show_quality_effect_ = false;
  int effect_quality_ = 0;  // the quality whose effect plays, 0 for none
  void DrawQualityEffect(int quality);
  NodeRef bg_, bg_ta_, icon_, quality_, count_, strength_, bind_, lock_, quality_effect_, special_effect_;
};

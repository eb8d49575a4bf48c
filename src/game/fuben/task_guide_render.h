#pragma once
// The pane renders of the task tracker's guide slots: what dungeons and activities show in the
// tracker's place. A pane draws its render_data:
//   texts      lines {line 1..7 from the bottom, content (rich text; with a timer a format whose
//              one %s takes the time left), timer (seconds from now, or an absolute server time
//              above 1000000), complete_func, x (10), y (the line's centre), w (the tracker's
//              width), h (one line), font_size (20), color (white)}
//   items      reward cells {id, type (an award type; a virtual item's type shows that item
//              whatever the id), count, bind (0), item_desc_format (a format whose one %s takes
//              the coloured name), front_size (20), offset_x (0)}
//   btns       named buttons {title, event (fn (button)), path (btn_123), x (half the tracker's
//              width), y (20), font_size (20), scale (1), effect (any value: a rectangle
//              highlight)}
//   item_texts {line, item_data {id, count}, x, y, w, h, font_size, color} (ActWLZBRender and
//              ActWCWJRender)
//
// Geometry, from the tracker's size (245 x 180): a pane is 245 x 118 and a line FUBEN_BASE_H =
// 17 high; line n is centred 8.5 + (n - 1) x 17 above the pane's bottom, two separators lie at
// 17 and 85 (none on the bottom strip), item k's cell is centred at (22 + offset_x, 68, 34, 0)
// scaled to 22 points with its description 5 points to its right.
//
// Texts, item cells and buttons are made on first need and later only hidden and shown. A button
// is made from its key's first entry: later data shows it again and changes neither its title,
// place, action nor highlight. A timed line counts down in 1 s steps under
// "other_task_countdown_" + line + slot key; a later flush of the line restarts it, a flush
// without the line lets it end at its next tick without its completion, and the render's end
// stops them all.
//
// Line contents are markup of the senders' own texts: a sender that puts a player's or a guild's
// name into a line passes the name through EscapeRichText first, so it shows as text.
//
// Values that are functions travel as ViewValue::Object of GuidePaneFn (complete_func) and
// GuideButtonFn (event); colours as ViewValue::Object of Color3B.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/mainui/mainui_task.h"
#include "runtime/ui/base_render.h"

class RichText;

using GuidePaneFn = std::function<void()>;
using GuideButtonFn = std::function<void(Node* button)>;

// Lines of a pane, and the line height the tracker's height gives (17 for 180).
inline constexpr int FUBNE_MAX_LINE = 7;
inline constexpr float FUBEN_BASE_H = static_cast<float>(static_cast<int>((MainuiTask::kSize.height - 62) / 7) + 1);

class BaseTaskGuideRender : public BaseRender {
 public:
  static constexpr Size kDefaultSize{MainuiTask::kSize.width, MainuiTask::kSize.height - 62};
  static constexpr float kLineStep = FUBEN_BASE_H;
  static constexpr int kMaxLine = FUBNE_MAX_LINE;
  static constexpr double kAbsoluteTime = 1000000;
  static constexpr const char* kCountdownKey = "other_task_countdown_";

  explicit BaseTaskGuideRender(Size size = kDefaultSize, bool separators = true);
  ~BaseTaskGuideRender() override;

  using BaseRender::SetIndex;
  // The slot the pane stands in (part of its countdown keys).
  void SetIndex(const std::string& slot_key) { slot_key_ = slot_key; }
  const std::string& GetSlotKey() const { return slot_key_; }
  // The render's class name as slot records name it.
  virtual const char* KindName() const { return "BaseTaskGuideRender"; }

  Node* GetLine(int line) const;
  Node* GetButton(const std::string& name) const;
  // The shown item cells and their descriptions, in item order.
  std::vector<BaseCell*> GetItemCells() const;
  std::vector<RichText*> GetItemNames() const;
  // The shown item text lines, in entry order.
  std::vector<RichText*> GetItemTextLines() const;
  // The separator lines (none on the bottom strip).
  const std::vector<NodeRef>& GetSeparators() const { return separators_; }

  // Makes the render of that class name; null for a name that is none of the pane renders.
  static std::unique_ptr<BaseTaskGuideRender> Make(const std::string& kind, Size size);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // The description of an item cell: the coloured name and "x" count, through the entry's format.
  virtual void SetItemDescText(RichText* text, const ViewValue& entry, int item_id);
  // The coloured "{wordcolor;rrggbb;name}" of an item.
  static std::string ColouredName(int item_id, const std::string& inner);
  static std::string ItemName(int item_id);
  // Draws a description, keeping its vertical centre.
  static void DrawDesc(RichText* text, const std::string& markup, float font_size);
  // Places a line's rich text as the entry says (x, y, w, h from the line's defaults).
  void PlaceOnLine(RichText* text, const ViewValue& entry, int line) const;
  std::vector<NodeRef> item_texts_;  // the item text lines by entry position (ActWLZBRender)

 private:
  void ParseItemData(const ViewValue& items);
  void ParseText(const ViewValue& texts);
  void ParseBtns(const ViewValue& btns);
  void CreateText(const ViewValue& entry, int line);
  void CreateItemCell(size_t k, const ViewValue& entry);
  const ViewValue* GetTextData(int line) const;
  void UpdateCallBack(int line, double elapsed, double total);
  void CompleteCallBack(int line);
  void StopCountdown(int line);
  std::string LineKey(int line) const;

  Size size_;
  bool with_separators_;
  std::string slot_key_;
  std::vector<NodeRef> separators_;
  std::map<int, NodeRef> lines_;
  std::map<std::string, NodeRef> buttons_;
  struct ItemSlot {
    std::unique_ptr<BaseCell> cell;
    NodeRef desc;
  };
  std::vector<ItemSlot> cells_;
  std::set<int> countdowns_;  // lines whose countdown this render started and that may run
};

// The bottom slot's default: the same without the two separator lines.
class TaskBottomRender : public BaseTaskGuideRender {
 public:
  explicit TaskBottomRender(Size size = Size(MainuiTask::kSize.width, 40)) : BaseTaskGuideRender(size, false) {}
  const char* KindName() const override { return "TaskBottomRender"; }
};

// The demon-hunt activity's pane: an item's description is its coloured name alone.
class ActJuMoRender : public BaseTaskGuideRender {
 public:
  using BaseTaskGuideRender::BaseTaskGuideRender;
  const char* KindName() const override { return "ActJuMoRender"; }

 protected:
  void SetItemDescText(RichText* text, const ViewValue& entry, int item_id) override;
};

// The martial contest's panes: besides, item text lines, each the coloured name, " x " and the
// count on its line.
class ActWLZBRender : public BaseTaskGuideRender {
 public:
  using BaseTaskGuideRender::BaseTaskGuideRender;
  const char* KindName() const override { return "ActWLZBRender"; }

 protected:
  void OnFlush() override;
  // The markup of an item text line.
  virtual std::string CreateContent(const ViewValue& item_data, int item_id) const;

 private:
  void ParseItemText(const ViewValue& item_texts);
};

// The king-city war's pane: item text lines with the coloured name alone.
class ActWCWJRender : public ActWLZBRender {
 public:
  using ActWLZBRender::ActWLZBRender;
  const char* KindName() const override { return "ActWCWJRender"; }

 protected:
  std::string CreateContent(const ViewValue& item_data, int item_id) const override;
};

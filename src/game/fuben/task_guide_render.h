#pragma once
// The pane renders of the task tracker's guide slots: what dungeons and activities show in the
// tracker's place. A pane draws its render_data:
//   texts      lines {line 1..7 from the bottom, content (rich text; with a timer a format whose
//              one %s takes the time left), timer (seconds from now, or an absolute server time
//              above 1000000), complete_func, x, y, w, h, font_size (20), color (white)}
//   items      reward cells {id or type, count, bind (0), item_desc_format, offset_x, front_size}
//   btns       named buttons {title, event (fn (button)), path, x, y, font_size, scale, effect}
//   item_texts {line, item_data {id, count}} (the activity variants)
// Lines and buttons are made once per line or name and shown or hidden on later data. A line
// timer counts down in 1 s steps under "other_task_countdown_" + line + slot key; the countdowns
// go with the pane.
//
// Line contents are markup of the senders' own texts: a sender that puts a player's or a guild's
// name into a line passes the name through EscapeRichText first, so it shows as text.
//
// Values that are functions travel as ViewValue::Object of GuidePaneFn (complete_func) and
// GuideButtonFn (event); colours as ViewValue::Object of Color3B.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ui/base_render.h"

using GuidePaneFn = std::function<void()>;
using GuideButtonFn = std::function<void(Node* button)>;

class BaseTaskGuideRender : public BaseRender {
 public:
  static constexpr Size kDefaultSize{245, 118};
  static constexpr float kLineStep = 17;
  static constexpr int kMaxLine = 7;
  static constexpr double kAbsoluteTime = 1000000;
  static constexpr const char* kCountdownKey = "other_task_countdown_";

  explicit BaseTaskGuideRender(Size size = kDefaultSize, bool separators = true);
  ~BaseTaskGuideRender() override;

  using BaseRender::SetIndex;
  // The slot the pane stands in (part of its countdown keys).
  void SetIndex(const std::string& slot_key) { slot_key_ = slot_key; }
  void SetIsUseStepCalc(bool on) { step_calc_ = on; }
  const std::string& GetSlotKey() const { return slot_key_; }
  // The render's class name as slot records name it.
  virtual const char* KindName() const { return "BaseTaskGuideRender"; }

  Node* GetLine(int line) const;
  Node* GetButton(const std::string& name) const;
  const std::vector<NodeRef>& GetItemNames() const { return item_names_; }
  const std::vector<NodeRef>& GetItemTextLines() const { return item_text_lines_; }

  // Makes the render of that class name; null for a name that is none of the pane renders.
  static std::unique_ptr<BaseTaskGuideRender> Make(const std::string& kind, Size size);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
  // How an item cell's name reads: the name and the count, or the name alone.
  virtual bool ItemNameWithCount() const { return true; }
  // How an item_texts line reads: 0 none, 1 name and " x " count, 2 name alone.
  virtual int ItemTextKind() const { return 0; }

 private:
  void DrawLines(const ViewValue& texts);
  void DrawItems(const ViewValue& items);
  void DrawButtons(const ViewValue& btns);
  void DrawItemTexts(const ViewValue& item_texts);
  void StopCountdowns();
  std::string LineKey(int line) const;

  Size size_;
  bool separators_;
  bool step_calc_ = false;
  std::string slot_key_;
  std::map<int, NodeRef> lines_;
  std::map<std::string, NodeRef> buttons_;
  std::vector<std::unique_ptr<BaseCell>> cells_;
  std::vector<NodeRef> item_names_, item_text_lines_;
  std::vector<std::string> countdowns_;
};

// The bottom slot's default: the same without the two separator lines.
class TaskBottomRender : public BaseTaskGuideRender {
 public:
  explicit TaskBottomRender(Size size = Size(245, 40)) : BaseTaskGuideRender(size, false) {}
  const char* KindName() const override { return "TaskBottomRender"; }
};

// Activity variants: item names without count; ActWLZBRender and ActWCWJRender also print the
// item_texts lines (the coloured name with " x " and the count, or the name alone).
class ActJuMoRender : public BaseTaskGuideRender {
 public:
  using BaseTaskGuideRender::BaseTaskGuideRender;
  const char* KindName() const override { return "ActJuMoRender"; }

 protected:
  bool ItemNameWithCount() const override { return false; }
};

class ActWLZBRender : public ActJuMoRender {
 public:
  using ActJuMoRender::ActJuMoRender;
  const char* KindName() const override { return "ActWLZBRender"; }

 protected:
  int ItemTextKind() const override { return 1; }
};

class ActWCWJRender : public ActJuMoRender {
 public:
  using ActJuMoRender::ActJuMoRender;
  const char* KindName() const override { return "ActWCWJRender"; }

 protected:
  int ItemTextKind() const override { return 2; }
};

#pragma once
// GodDomainTemporalTaskView: a contribution event's task window, made by its event window, which
// hands it the event's view name as its view parameter. Two pages share one list area, chosen by
// the tab buttons "btn_task" (the task rows, shown again on every open) and "btn_person" (the
// milestone rows in their shown order); below them the player's own contribution. The milestone
// tab glows (effect 36) while RemindName::GodDomainTemporal is above 0. Any click beside it
// closes it.
//
// The first event's task window is GodDomainTemporalTaskView, the second's
// GodDomainTemporalTaskView2: the window manager keeps one window per name.
#include <memory>
#include <string>

#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/ui/base_render.h"

class ListView;

class GodDomainTemporalTaskView : public XuiBaseView {
 public:
  static constexpr int kLayoutIndex = 2;
  static constexpr int kTaskItemIndex = 3;
  static constexpr int kPersonItemIndex = 4;
  static constexpr int kPersonTabEffect = 36;
  enum Page { kTaskPage = 1, kPersonPage = 2 };

  explicit GodDomainTemporalTaskView(const std::string& view_name);
  ~GodDomainTemporalTaskView() override;

  void SelectPage(int page);
  int GetPage() const { return page_; }
  // The event view name it was given ("" before).
  const std::string& GetEventViewName() const { return view_param.AsString(); }
  ListView* GetTaskList() const { return task_list_.get(); }
  ListView* GetPersonList() const { return person_list_.get(); }
  Node* GetPersonTabEffect() const { return person_effect_.get(); }

 protected:
  void LoadCallBack(int index, int loaded_times) override;
  void OpenCallBack() override;
  void OnFlush(const XuiFlushParam& param, int index) override;
  void ReleaseCallBack() override;

 private:
  void SetPersonRemind(int num);

  int page_ = kTaskPage;
  std::unique_ptr<ListView> task_list_;
  std::unique_ptr<ListView> person_list_;
  NodeRef person_effect_;
  ScopedEvent remind_event_;
};

// A task row: its title (rich text) and description, a separator above all rows but the first.
class GodDomainTemporalTaskItem : public BaseRender {
 public:
  static constexpr float kTitleFontSize = 16;

 protected:
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

// A milestone row: the contribution it needs, its first reward, the claimed mark (status 3) or
// the glowing claim button (status 2), which claims the row's table position through the
// event's request.
class GodDomainTemporalPersonItem : public BaseRender {
 public:
  explicit GodDomainTemporalPersonItem(const GodDomainTemporalTaskView* owner) : owner_(owner) {}
  void OnClickGet();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  const GodDomainTemporalTaskView* owner_;
  std::unique_ptr<BaseCell> cell_;
  NodeRef get_effect_;
};

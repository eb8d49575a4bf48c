#pragma once
// GodDomainTemporalTaskView: a contribution event's task window (the shared contribution task
// window over this event's layout), made by its event window, which hands it the event's view
// name as its view parameter: the rows are that event's and a step is claimed through its request.
//
// The first event's task window is GodDomainTemporalTaskView, the second's
// GodDomainTemporalTaskView2: the window manager keeps one window per name.
#include <string>

#include "game/common/contribution_task_view.h"

class GodDomainTemporalTaskView : public ContributionTaskView {
 public:
  static constexpr int kLayoutIndex = 2;

  explicit GodDomainTemporalTaskView(const std::string& view_name);

  // The event view name it was given ("" before).
  const std::string& GetEventViewName() const { return view_param.AsString(); }

  ContributionTaskPage EventPage() const override;
  void ClaimStep(int32_t index) const override;
};

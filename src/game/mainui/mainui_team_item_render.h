#pragma once
// MainuiTeamItemReander: one row of the task tracker's party list: a member (profession icon,
// name, the captain mark on the list's first row) or a shortcut ("near_team", "create",
// "invite") to the party window or the create-party request.
#include <string>

#include "runtime/models/team_data.h"
#include "runtime/ui/base_render.h"

struct TeamRowData {
  std::string reander_type;  // "role", "near_team", "create", "invite"
  TeamMemberVo info;         // members only
};

class MainuiTeamItemReander : public BaseRender {
 public:
  static constexpr Size kRowSize{201, 44};
  MainuiTeamItemReander() { SetContentSize(kRowSize); }

  const TeamRowData* GetRow() const { return data_.AsObject<TeamRowData>(); }
  Label* name_label() const { return name_.as<Label>(); }
  ImageView* icon() const { return icon_.as<ImageView>(); }
  Node* captain() const { return captain_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void OnClick() override;
  void CreateSelectEffect() override {}

 private:
  NodeRef icon_, captain_, name_;
};

#pragma once
// RoleInfoView: the role's equipment widget that the role window and the bag window show. Made
// over a placeholder with a form ("equip" shows the worn-equipment slots) and the window it is
// shown from; SetRoleData hands it the role to draw. Its node belongs to the parent it is added
// to; deleting the widget takes the node away. The role feature draws the slots themselves;
// until it does, the widget is the placeholder-sized panel with the role's name.
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/scene/widgets.h"

struct MainRoleVo;

namespace RoleInfoFromView {
inline constexpr int Role = 1;
inline constexpr int Bag = 2;
}  // namespace RoleInfoFromView

class RoleInfoView {
 public:
  // The role window's pages that an opener names in its view parameter (`defaultView`).
  struct TYPE {
    static constexpr int SS4 = 4;
    // The azure-dragon holy set's page (the star window's get-way opens it).
    static constexpr int SS1 = 5;
    // The equipment sets: the base set and the three circle sets (circle = kind - ZS1).
    static constexpr int ZS1 = 1, ZS2 = 2, ZS3 = 3, ZS4 = 4;
    // The dragon emperor's set (the lookup window's fifth special page shows it by this number).
    static constexpr int LH = 9;
  };

  RoleInfoView(Rect placeholder, std::string form, int from_view);
  ~RoleInfoView();
  RoleInfoView(const RoleInfoView&) = delete;
  RoleInfoView& operator=(const RoleInfoView&) = delete;

  // Adds the widget's node to `parent` (which then owns it); once only.
  void AddTo(Node* parent, int z = 0);
  Node* GetView() const { return own_ ? own_.get() : view_.get(); }
  void SetRoleData(const MainRoleVo& vo);
  const std::string& form() const { return form_; }
  int from_view() const { return from_view_; }
  const std::string& shown_name() const { return name_; }

 private:
  std::unique_ptr<Layout> own_;
  NodeRef view_;
  NodeRef name_label_;
  std::string form_;
  int from_view_ = 0;
  std::string name_;
};

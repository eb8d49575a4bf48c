#pragma once
// RoleHeadCell: a role's portrait cell: the portrait image (img_role_head) inside a touchable
// frame. SetRoleInfo shows the portrait of the role (the default head of its profession and
// sex through AvatarManager); a click runs the cell's own click handler when one is set. The
// portrait can be greyed (an offline rival) and given its colour back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/node.h"
#include "platform/scene/widgets.h"

class RoleHeadCell {
 public:
  static constexpr float kSize = 80;

  RoleHeadCell();
  ~RoleHeadCell();
  RoleHeadCell(const RoleHeadCell&) = delete;
  RoleHeadCell& operator=(const RoleHeadCell&) = delete;

  // Places the cell under `parent` (the parent owns its view).
  void AddTo(Node* parent, int z = 0);
  void SetPosition(float x, float y);
  Layout* GetView() const { return view_.as<Layout>(); }
  ImageView* img_role_head() const { return head_.as<ImageView>(); }

  void SetRoleInfo(int64_t role_id, const std::string& name, int prof, bool is_big, int sex, int level);
  void SetClickCallback(std::function<void()> fn) { click_ = std::move(fn); }
  void SetGrey(bool grey);
  bool IsGrey() const { return grey_; }

  int64_t role_id() const { return role_id_; }
  const std::string& name() const { return name_; }
  int level() const { return level_; }

 private:
  std::unique_ptr<Layout> own_;
  NodeRef view_, head_;
  std::function<void()> click_;
  int64_t role_id_ = 0;
  std::string name_;
  int level_ = 0;
  bool grey_ = false;
};

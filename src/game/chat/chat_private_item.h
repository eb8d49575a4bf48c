#pragma once
// ChatPrivateItem: one partner of the private tab's list: the head by profession and sex (grey
// while the partner is offline), the name and the profession icon. Its data is the partner's
// PrivateRole as an object.
#include "runtime/ui/base_render.h"

struct PrivateRole;
class ImageView;
class Label;

class ChatPrivateItem : public BaseRender {
 public:
  static constexpr float kFontSize = 20;

  // The record drawn, null without one.
  const PrivateRole* GetRole() const;
  ImageView* head() const { return head_.as<ImageView>(); }
  Label* text_name() const { return name_.as<Label>(); }
  ImageView* job_icon() const { return job_.as<ImageView>(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  NodeRef head_, name_, job_;
};

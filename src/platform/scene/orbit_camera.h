#pragma once
// OrbitCamera: turns the node's view about its own axes as a camera orbiting it would, over the
// action's duration: the horizontal angle (about the vertical axis) from angleZ by deltaAngleZ,
// the vertical angle (about the horizontal axis) from angleX by deltaAngleX, the radius from
// radius by deltaRadius (degrees throughout).
//
// The 2D renderer has no camera. A turn about the vertical axis seen head-on is the node
// squeezed horizontally by the cosine of the angle, and a turn about the horizontal axis a
// vertical squeeze, so that is what the action draws: the node's scale at the start times the
// cosines. At 90 degrees the node is edge-on (scale 0). The radius changes nothing in a view
// without perspective; it is kept so a turn reads as it was written. The end state stays: a node
// turned away stays squeezed until its owner sets its scale again.
#include <memory>

#include "platform/scene/actions.h"

class OrbitCamera : public FiniteTimeAction {
 public:
  OrbitCamera(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ, float angleX, float deltaAngleX)
      : FiniteTimeAction(d),
        radius_(radius),
        delta_radius_(deltaRadius),
        angle_z_(angleZ),
        delta_angle_z_(deltaAngleZ),
        angle_x_(angleX),
        delta_angle_x_(deltaAngleX) {}
  static std::unique_ptr<OrbitCamera> create(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                             float angleX = 0, float deltaAngleX = 0);
  std::unique_ptr<Action> clone() const override;
  void startWithTarget(Node* target, std::shared_ptr<ActionRun> run) override;
  void update(double t) override;

  // The horizontal squeeze of a turn of `degrees` about the vertical axis (the cosine).
  static float Squeeze(float degrees);
  // The angles and the radius at the last update.
  float GetAngleZ() const { return cur_angle_z_; }
  float GetAngleX() const { return cur_angle_x_; }
  float GetRadius() const { return cur_radius_; }

 private:
  float radius_, delta_radius_, angle_z_, delta_angle_z_, angle_x_, delta_angle_x_;
  float base_x_ = 1, base_y_ = 1;
  float cur_angle_z_ = 0, cur_angle_x_ = 0, cur_radius_ = 0;
};

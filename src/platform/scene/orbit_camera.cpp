#include "platform/scene/orbit_camera.h"

#include <cmath>

#include "platform/scene/node.h"

std::unique_ptr<OrbitCamera> OrbitCamera::create(double d, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                                                 float angleX, float deltaAngleX) {
  return std::make_unique<OrbitCamera>(d, radius, deltaRadius, angleZ, deltaAngleZ, angleX, deltaAngleX);
}

std::unique_ptr<Action> OrbitCamera::clone() const {
  return create(duration_, radius_, delta_radius_, angle_z_, delta_angle_z_, angle_x_, delta_angle_x_);
}

float OrbitCamera::Squeeze(float degrees) {
  constexpr double kPi = 3.14159265358979323846;
  return static_cast<float>(std::cos(static_cast<double>(degrees) * kPi / 180.0));
}

void OrbitCamera::startWithTarget(Node* target, std::shared_ptr<ActionRun> run) {
  FiniteTimeAction::startWithTarget(target, std::move(run));
  // The scale the node has when seen head-on: today's scale undone by the start angles (a start
  // at 90 degrees has no head-on scale to recover, so the node's scale is taken as it is).
  const float sz = Squeeze(angle_z_), sx = Squeeze(angle_x_);
  base_x_ = std::abs(sz) > 1e-4f ? target->getScaleX() / sz : target->getScaleX();
  base_y_ = std::abs(sx) > 1e-4f ? target->getScaleY() / sx : target->getScaleY();
  update(0);
}

void OrbitCamera::update(double t) {
  const float f = static_cast<float>(t);
  cur_radius_ = radius_ + delta_radius_ * f;
  cur_angle_z_ = angle_z_ + delta_angle_z_ * f;
  cur_angle_x_ = angle_x_ + delta_angle_x_ * f;
  if (!target_) return;
  target_->setScaleX(base_x_ * Squeeze(cur_angle_z_));
  target_->setScaleY(base_y_ * Squeeze(cur_angle_x_));
}

// SPDX-License-Identifier: MIT
#pragma once
// A thin-plate spline from the plane to the plane: the smoothest map (least bending) that takes
// each control point exactly to its target.

#include <array>
#include <vector>

#include "base_projection.h"

struct control_point {
    plane_point from, to;
};

class thin_plate_spline {
  public:
    // Needs at least three control points not on one line, no two at the same place.
    explicit thin_plate_spline(const std::vector<control_point>& points);

    plane_point apply(plane_point point) const;

    // The point that apply takes to target, found by Newton's method from start.
    plane_point invert(plane_point target, plane_point start) const;

    // Partial derivatives at the point: {dx/du, dx/dv, dy/du, dy/dv}.
    std::array<double, 4> jacobian(plane_point point) const;

    // The bending of both coordinates; affine maps cost nothing.
    double bending_energy() const { return bending_energy_; }

  private:
    std::vector<plane_point> centres_;
    std::vector<double> weights_x_, weights_y_;
    std::array<double, 3> affine_x_{}, affine_y_{};
    double bending_energy_ = 0;
};

// SPDX-License-Identifier: MIT
#include "thin_plate_spline.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The thin-plate kernel r² ln r, written with r² to spare a square root.
double kernel(double dx, double dy) {
    const double r_sq = dx * dx + dy * dy;
    return r_sq > 0 ? 0.5 * r_sq * std::log(r_sq) : 0.0;
}

// Solves a dense system in place by Gaussian elimination with partial pivoting.
std::vector<double> solve(std::vector<std::vector<double>> matrix, std::vector<double> rhs) {
    const size_t n = rhs.size();
    for (size_t column = 0; column < n; ++column) {
        size_t pivot = column;
        for (size_t row = column + 1; row < n; ++row)
            if (std::abs(matrix[row][column]) > std::abs(matrix[pivot][column]))
                pivot = row;
        if (std::abs(matrix[pivot][column]) < 1e-12)
            throw std::runtime_error("thin-plate spline: control points are degenerate");
        std::swap(matrix[pivot], matrix[column]);
        std::swap(rhs[pivot], rhs[column]);
        for (size_t row = column + 1; row < n; ++row) {
            const double factor = matrix[row][column] / matrix[column][column];
            for (size_t k = column; k < n; ++k)
                matrix[row][k] -= factor * matrix[column][k];
            rhs[row] -= factor * rhs[column];
        }
    }
    std::vector<double> solution(n);
    for (size_t row = n; row-- > 0;) {
        double sum = rhs[row];
        for (size_t k = row + 1; k < n; ++k)
            sum -= matrix[row][k] * solution[k];
        solution[row] = sum / matrix[row][row];
    }
    return solution;
}

} // namespace

thin_plate_spline::thin_plate_spline(const std::vector<control_point>& points) {
    const size_t n = points.size();
    std::vector<std::vector<double>> system(n + 3, std::vector<double>(n + 3, 0.0));
    std::vector<double> rhs_x(n + 3, 0.0), rhs_y(n + 3, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const plane_point& p = points[i].from;
        centres_.push_back(p);
        for (size_t j = 0; j < n; ++j)
            system[i][j] = kernel(p.x - points[j].from.x, p.y - points[j].from.y);
        const double affine_row[3] = {1.0, p.x, p.y};
        for (size_t k = 0; k < 3; ++k) {
            system[i][n + k] = affine_row[k];
            system[n + k][i] = affine_row[k];
        }
        rhs_x[i] = points[i].to.x;
        rhs_y[i] = points[i].to.y;
    }
    const std::vector<double> solution_x = solve(system, rhs_x);
    const std::vector<double> solution_y = solve(system, rhs_y);
    weights_x_.assign(solution_x.begin(), solution_x.begin() + static_cast<long>(n));
    weights_y_.assign(solution_y.begin(), solution_y.begin() + static_cast<long>(n));
    for (size_t k = 0; k < 3; ++k) {
        affine_x_[k] = solution_x[n + k];
        affine_y_[k] = solution_y[n + k];
    }
    // wᵀKw for each coordinate; the affine part lies in the kernel's null space.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j)
            bending_energy_ +=
                system[i][j] * (weights_x_[i] * weights_x_[j] + weights_y_[i] * weights_y_[j]);
}

plane_point thin_plate_spline::apply(plane_point point) const {
    double x = affine_x_[0] + affine_x_[1] * point.x + affine_x_[2] * point.y;
    double y = affine_y_[0] + affine_y_[1] * point.x + affine_y_[2] * point.y;
    for (size_t i = 0; i < centres_.size(); ++i) {
        const double k = kernel(point.x - centres_[i].x, point.y - centres_[i].y);
        x += weights_x_[i] * k;
        y += weights_y_[i] * k;
    }
    return {x, y};
}

std::array<double, 4> thin_plate_spline::jacobian(plane_point point) const {
    std::array<double, 4> j = {affine_x_[1], affine_x_[2], affine_y_[1], affine_y_[2]};
    for (size_t i = 0; i < centres_.size(); ++i) {
        const double dx = point.x - centres_[i].x, dy = point.y - centres_[i].y;
        const double r_sq = dx * dx + dy * dy;
        if (r_sq <= 0)
            continue;
        // d/dx of ½ r² ln r² is x (ln r² + 1).
        const double radial = std::log(r_sq) + 1.0;
        j[0] += weights_x_[i] * dx * radial;
        j[1] += weights_x_[i] * dy * radial;
        j[2] += weights_y_[i] * dx * radial;
        j[3] += weights_y_[i] * dy * radial;
    }
    return j;
}

plane_point thin_plate_spline::invert(plane_point target, plane_point start) const {
    plane_point guess = start;
    for (int step = 0; step < 30; ++step) {
        const plane_point mapped = apply(guess);
        const double error_x = target.x - mapped.x, error_y = target.y - mapped.y;
        if (error_x * error_x + error_y * error_y < 1e-12)
            break;
        const std::array<double, 4> j = jacobian(guess);
        const double determinant = j[0] * j[3] - j[1] * j[2];
        guess.x += (j[3] * error_x - j[1] * error_y) / determinant;
        guess.y += (j[0] * error_y - j[2] * error_x) / determinant;
    }
    return guess;
}

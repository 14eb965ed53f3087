// SPDX-License-Identifier: MIT
#include "warp_fit.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "continent_of_place.h"
#include "continent_raster.h"
#include "layout_guides.h"

namespace {

struct anchor_site {
    plane_point plane;
    int piece;
    double margin;
};

int continent_at(const land_index& land, plane_point plane, int& piece) {
    const place_on_land found = land_at(land, unproject(plane));
    piece = found.piece;
    return found.continent;
}

// A point of the continent with a ring of the same land piece around it at the margin, so
// that the seed's pixel keeps land on every side once rasterised.
bool is_inland(const land_index& land, plane_point plane, int continent, double margin,
               int& piece) {
    if (continent_at(land, plane, piece) != continent)
        return false;
    for (int direction = 0; direction < 8; ++direction) {
        const double angle = direction * std::numbers::pi / 4;
        int around = -1;
        const plane_point p{plane.x + margin * std::cos(angle), plane.y + margin * std::sin(angle)};
        if (continent_at(land, p, around) != continent || around != piece)
            return false;
    }
    return true;
}

// The widest margin from the coast, of a few, that the point keeps inside one land piece of
// the continent; 0 when it is not on that continent's land.
double inland_margin(const land_index& land, plane_point plane, int continent, int& piece) {
    int centre_piece = -1;
    if (continent_at(land, plane, centre_piece) != continent)
        return 0;
    for (const double margin : {1.6, 1.0, 0.6, 0.3})
        if (is_inland(land, plane, continent, margin, piece))
            return margin;
    return 0;
}

// The best inland point near start, searched on a grid: near, and far from the coast. Small
// islands cannot offer the widest margin, so a narrower one costs a little distance only.
std::optional<anchor_site> nearest_inland(const land_index& land, plane_point start,
                                          const fit_target& target) {
    constexpr double step = 0.25;
    constexpr int reach = 48;
    constexpr double distance_per_margin = 2.5;
    std::optional<anchor_site> best;
    double best_score = 1e18;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const double distance = std::hypot(dx, dy) * step;
            if (distance > reach * step || distance >= best_score)
                continue;
            const plane_point p{start.x + dx * step, start.y + dy * step};
            int piece = -1;
            const double margin = inland_margin(land, p, target.continent, piece);
            const double score =
                distance + (target.is_seed ? (1.6 - margin) * distance_per_margin : 0.0);
            if (margin > 0 && score < best_score) {
                best = anchor_site{p, piece, margin};
                best_score = score;
            }
        }
    return best;
}

std::vector<map_anchor> with_edge(std::vector<map_anchor> anchors) {
    for (const map_anchor& edge : antarctic_edge())
        anchors.push_back(edge);
    return anchors;
}

double bending_of(const std::vector<map_anchor>& anchors) {
    return map_warp(with_edge(anchors)).bending_energy();
}

// Moves each anchor in turn, in eight directions at shrinking steps, wherever it stays on its
// land piece with the margin it had and the bending drops. Deterministic: a fixed order and
// no randomness.
void lower_bending(const land_index& land, const std::vector<fit_target>& targets,
                   std::vector<anchor_site>& sites, std::vector<map_anchor>& anchors) {
    double bending = bending_of(anchors);
    for (const double step : {2.0, 1.0, 0.5, 0.25}) {
        for (int round = 0; round < 8; ++round) {
            bool moved = false;
            for (size_t i = 0; i < sites.size(); ++i)
                for (int direction = 0; direction < 8; ++direction) {
                    const double angle = direction * std::numbers::pi / 4;
                    const plane_point p{sites[i].plane.x + step * std::cos(angle),
                                        sites[i].plane.y + step * std::sin(angle)};
                    int piece = -1;
                    const double margin = inland_margin(land, p, targets[i].continent, piece);
                    if (piece != sites[i].piece || margin < sites[i].margin)
                        continue;
                    const map_anchor before = anchors[i];
                    anchors[i].place = unproject(p);
                    const double trial = bending_of(anchors);
                    if (trial < bending) {
                        bending = trial;
                        sites[i].plane = p;
                        moved = true;
                    } else {
                        anchors[i] = before;
                    }
                }
            if (!moved)
                break;
        }
    }
}

} // namespace

std::vector<map_anchor> fit_anchors(const land_index& land,
                                    const std::vector<fit_target>& targets) {
    const map_warp first_warp(with_edge(layout_guides()));
    std::vector<map_anchor> anchors;
    std::vector<anchor_site> sites;
    plane_point near{180, 0};
    for (const fit_target& target : targets) {
        near = first_warp.plane_of(target.screen, near);
        const std::optional<anchor_site> site = nearest_inland(land, near, target);
        if (!site)
            throw std::runtime_error("no land of continent " + std::to_string(target.continent) +
                                     " near the point (" + std::to_string(target.screen.x) + ", " +
                                     std::to_string(target.screen.y) + ")");
        sites.push_back(*site);
        anchors.push_back({unproject(site->plane), target.screen});
    }
    std::fprintf(stderr, "fit: bending %.4g after the first placing\n", bending_of(anchors));
    lower_bending(land, targets, sites, anchors);
    std::fprintf(stderr, "fit: bending %.4g after moving the anchors\n", bending_of(anchors));
    if (map_warp(with_edge(anchors)).folds())
        throw std::runtime_error("the fitted warp folds the map over itself");
    return with_edge(anchors);
}

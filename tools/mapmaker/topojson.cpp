// SPDX-License-Identifier: MIT
#include "topojson.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::json;

// Arcs are quantized to integers and delta-encoded: each position is the sum of all deltas up
// to it, then scaled and translated back to degrees.
std::vector<geo_ring> decode_arcs(const json& topology) {
    const json& transform = topology.at("transform");
    const double scale_x = transform.at("scale").at(0), scale_y = transform.at("scale").at(1);
    const double shift_x = transform.at("translate").at(0);
    const double shift_y = transform.at("translate").at(1);
    std::vector<geo_ring> arcs;
    for (const json& arc : topology.at("arcs")) {
        geo_ring points;
        long long x = 0, y = 0;
        for (const json& delta : arc) {
            x += delta.at(0).get<long long>();
            y += delta.at(1).get<long long>();
            points.push_back({static_cast<double>(x) * scale_x + shift_x,
                              static_cast<double>(y) * scale_y + shift_y});
        }
        arcs.push_back(std::move(points));
    }
    return arcs;
}

// A ring lists arc indices; ~i (that is -i - 1) is arc i walked backwards. Consecutive arcs
// share their joining point, which is kept once.
geo_ring stitch_ring(const json& arc_indices, const std::vector<geo_ring>& arcs) {
    geo_ring ring;
    for (const json& index_json : arc_indices) {
        const int index = index_json.get<int>();
        const bool reversed = index < 0;
        const geo_ring& arc = arcs.at(static_cast<size_t>(reversed ? ~index : index));
        geo_ring part(arc);
        if (reversed)
            part.assign(arc.rbegin(), arc.rend());
        const size_t skip = ring.empty() ? 0 : 1;
        ring.insert(ring.end(), part.begin() + static_cast<long>(skip), part.end());
    }
    return ring;
}

geo_polygon stitch_polygon(const json& rings, const std::vector<geo_ring>& arcs) {
    geo_polygon polygon;
    for (const json& ring : rings)
        polygon.push_back(stitch_ring(ring, arcs));
    return polygon;
}

named_shape read_geometry(const json& geometry, const std::vector<geo_ring>& arcs) {
    named_shape shape;
    if (geometry.contains("properties") && geometry["properties"].contains("name"))
        shape.name = geometry["properties"]["name"].get<std::string>();
    const std::string type = geometry.at("type");
    if (type == "Polygon")
        shape.polygons.push_back(stitch_polygon(geometry.at("arcs"), arcs));
    else if (type == "MultiPolygon")
        for (const json& polygon : geometry.at("arcs"))
            shape.polygons.push_back(stitch_polygon(polygon, arcs));
    return shape;
}

} // namespace

std::vector<named_shape> read_topojson(const std::string& path, const std::string& object_name) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    const json topology = json::parse(file);
    if (topology.value("type", "") != "Topology")
        throw std::runtime_error(path + " is not a TopoJSON topology");
    const std::vector<geo_ring> arcs = decode_arcs(topology);
    std::vector<named_shape> shapes;
    const json& object = topology.at("objects").at(object_name);
    if (object.at("type") == "GeometryCollection")
        for (const json& geometry : object.at("geometries"))
            shapes.push_back(read_geometry(geometry, arcs));
    else
        shapes.push_back(read_geometry(object, arcs));
    return shapes;
}

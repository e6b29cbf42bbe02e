/*
 * Holds the level table and hands it out as a read-only span.
 */
#include "games/training/rationalcar/rules/levels.h"

namespace zv::RationalCar {

namespace {

// Fields are positional: network, kinds, carGenTime, timer, speed. The first row sends red or blue
// cars every 4 seconds for 40 seconds at 1.2 units per second. Each letter in kinds needs a
// station in its network, or that car could never arrive right. Several later rows already use
// nine stations, the most ParseNetwork accepts.
constexpr LevelSpec kLevels[] = {
    {"(rb)", "rb", 4.0f, 40, 1.2f},
    {"(br)", "rb", 3.6f, 40, 1.3f},
    {"(r(bg))", "rbg", 4.0f, 45, 1.2f},
    {"((rb)g)", "rbg", 3.6f, 45, 1.3f},
    {"(rgb)", "rgb", 3.4f, 45, 1.3f},
    {"((rb)(gr))", "rbg", 3.4f, 50, 1.3f},
    {"(y(rb)g)", "rbgy", 3.4f, 50, 1.3f},
    {"((ry)(bg))", "rbgy", 3.2f, 55, 1.4f},
    {"(r(b(gy)))", "rbgy", 3.2f, 55, 1.4f},
    {"((gb)r(yb))", "rbgy", 3.0f, 55, 1.4f},
    {"((r(by))(gy))", "rbgy", 3.0f, 60, 1.4f},
    {"((rbg)(yr))", "rbgy", 2.8f, 60, 1.5f},
    {"(p(rb)(gy))", "rbgyp", 3.0f, 60, 1.5f},
    {"((rp)(b(gy)))", "rbgyp", 2.8f, 60, 1.5f},
    {"((r(pb))(g(yp)))", "rbgyp", 2.6f, 65, 1.5f},
    {"((rbp)(gyo))", "rbgypo", 2.6f, 65, 1.6f},
    {"(((rb)g)((yp)o))", "rbgypo", 2.5f, 65, 1.6f},
    {"((r(bg))(y(po)))", "rbgypo", 2.4f, 70, 1.6f},
    {"((o(rb))(g(yp))r)", "rbgypo", 2.3f, 70, 1.7f},
    {"(((rg)(by))((po)(gr)))", "rbgypo", 2.2f, 75, 1.7f},
    {"((r(bo))(g(py))(b(rg)))", "rbgypo", 2.1f, 75, 1.7f},
    {"(((ry)b)((gp)o)((rb)y))", "rbgypo", 2.0f, 80, 1.8f},
    {"(((rb)(gy))((po)(yr)))", "rbgypo", 1.9f, 80, 1.8f},
    {"((r(b(gp)))(o(y(rb))))", "rbgypo", 1.8f, 90, 1.8f},
};

}  // namespace

// The span points at a constant array with static lifetime, so callers may keep it.
std::span<const LevelSpec> Levels() { return kLevels; }

}  // namespace zv::RationalCar

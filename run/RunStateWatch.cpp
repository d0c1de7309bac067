/*
 * Registers a named text getter with engine::Watch for the run-state fields. Numbers go through
 * the local Add, which turns the getter's value into a double and prints it with Number; the
 * colour is registered directly with its own text.
 */
#include "run/RunStateWatch.h"

#include <cstdio>
#include <string>

#include "platform/engine/Watch.h"
#include "run/RunState.h"

namespace {

// Keeps six significant digits: 0.5 prints as 0.5, 1234567 as 1.23457e+06.
std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string Two(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}

template <class Get>
void Add(const std::string& name, Get get) {
    engine::Watch::Add(name, [get] { return Number(static_cast<double>(get())); });
}

}  // namespace

void WatchRunState() {
    using R = RunState;
    Add("state", [] { return R::state; });
    Add("gamemode", [] { return int(R::gamemode); });
    Add("stage", [] { return int(R::stage); });
    Add("count", [] { return R::count; });
    Add("online", [] { return R::online; });
    Add("floor", [] { return int(R::floor); });
    Add("stclear", [] { return int(R::stclear); });
    Add("stageline", [] { return int(R::stageline); });
    Add("conti", [] { return int(R::conti); });
    Add("contidia", [] { return R::contidia; });
    Add("contiset", [] { return R::contiset; });
    Add("nowpoy", [] { return R::nowpoy; });
    Add("bonus", [] { return int(R::bonus); });
    Add("dia", [] { return int(R::dia); });
    // m is captured by value, since each getter can run after the loop has ended.
    for (int m = 1; m <= 10; ++m) {
        Add("gstage" + Two(m), [m] { return int(R::gstage[m]); });
        // Mode 1 has the bare name tf, mode 2 has tf02; tf11 and tf12 below are the sums, not
        // further modes.
        Add(m == 1 ? std::string("tf") : "tf" + Two(m), [m] { return int(R::tfs[m]); });
    }
    Add("tf11", [] { return int(R::tf11); });
    Add("tf12", [] { return int(R::tf12); });
    for (int k = 1; k <= 16; ++k) Add("inblack" + Two(k), [k] { return R::inblack[k]; });
    Add("linebox", [] { return R::linebox; });
    // Four channels do not fit Add's single number; the reset colour reads [0,0,0,0].
    engine::Watch::Add("boxsColor", [] {
        const engine::Color c = R::boxsColor;
        return "[" + Number(c.r) + "," + Number(c.g) + "," + Number(c.b) + "," + Number(c.a) + "]";
    });
    Add("checkitem01", [] { return int(R::checkitem01); });
    Add("checkitem02", [] { return int(R::checkitem02); });
    Add("allspeed", [] { return float(R::allspeed); });
    Add("countItem", [] { return R::countItem; });
    Add("countItem2", [] { return R::countItem2; });
    Add("boost", [] { return float(R::boost); });
    Add("ko", [] { return R::ko; });
    // The shape is cast to its number because Add needs a value it can turn into a double.
    Add("tessel", [] { return static_cast<int>(R::tessel.shape); });
    Add("tesselL", [] { return static_cast<int>(R::tesselL.shape); });
    Add("rewardcount", [] { return R::rewardcount; });
}

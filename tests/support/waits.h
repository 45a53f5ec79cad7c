#pragma once

// How long the tests wait for the window system (a window exposed or active,
// a menu or dialog shown) and for a worker's result. Each wait ends as soon
// as its condition holds; the bound only has to outlast a machine loaded by a
// parallel test run, where one window can take many seconds to be exposed.

namespace TestSupport {

constexpr int kWindowWaitMs = 60000;

} // namespace TestSupport

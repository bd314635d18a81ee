#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace vw::bake {

/// Calls `work(i)` for every i below `count`, on all cores. What a call throws is thrown here.
template <typename Work>
void inParallel(std::size_t count, Work work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (auto& worker : workers) worker = std::async(std::launch::async, drain);
    for (auto& worker : workers) worker.get();
}

} // namespace vw::bake

#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace pellimo {

/// Calls `work` for each of `jobs` on a few threads, this one among them, and returns when all are done.
template <typename Job, typename Work>
void inParallel(const std::vector<Job>& jobs, const Work& work) {
    constexpr std::size_t kMostThreads = 4;
    static const std::size_t cores = std::thread::hardware_concurrency();

    std::atomic<std::size_t> next = 0;
    const auto takeJobs = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) work(jobs[job]);
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min({jobs.size(), cores, kMostThreads}))
        others.push_back(std::async(std::launch::async, takeJobs));
    takeJobs();
    for (auto& other : others) other.get();
}

}  // namespace pellimo

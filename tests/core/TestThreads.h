#pragma once

#include <functional>
#include <thread>
#include <vector>

// Runs `round` `rounds` times on each of `threads` threads at once and gives,
// per thread, how many rounds answered false.
inline std::vector<int> TestFailuresOnThreads(int threads, int rounds, const std::function<bool(int, int)>& round)
{
    std::vector<int> failures(size_t(threads), 0);
    std::vector<std::thread> running;
    for (int t = 0; t < threads; ++t) {
        running.emplace_back([&, t] {
            for (int i = 0; i < rounds; ++i)
                failures[size_t(t)] += round(t, i) ? 0 : 1;
        });
    }
    for (std::thread& thread : running)
        thread.join();
    return failures;
}

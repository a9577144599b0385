// A few threads, kept for the whole process, for the short jobs that run side by side: the
// parts of a scene read and parsed at once, a large picture rasterised in bands.
//
// A thread per job would be simpler, but glibc gives a new thread that allocates while others
// do a malloc arena of its own, and what is freed in an arena stays with the process. Loading
// scene after scene (restarts, one play after another in one process) with a fresh thread for
// every part file kept adding arenas, each holding a megabyte or so of freed parse trees: the
// process grew round after round without a byte still in use. Threads that stay keep their
// arenas, so the memory they hold is bounded by the pool's size.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <queue>
#include <thread>
#include <type_traits>
#include <vector>

namespace wz {

class WorkerPool {
public:
    // The process's pool: as many threads as cores, at least 2 and at most kMaxThreads, started
    // on first use and joined as the process exits.
    static WorkerPool& shared();

    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs `job` on one of the pool's threads; the future holds its result or its exception.
    // A job must not wait for another job of the same pool, which might never start.
    template <class Job>
    std::future<std::invoke_result_t<Job>> run(Job job) {
        auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
        std::future<std::invoke_result_t<Job>> result = task->get_future();
        push([task] { (*task)(); });
        return result;
    }

    size_t size() const { return threads_.size(); }

    // Beyond this many threads, side-by-side parsing gains nothing on a phone and each thread
    // still holds an arena.
    static constexpr size_t kMaxThreads = 8;

private:
    void push(std::function<void()> job);
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::queue<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: they start once the rest exists
};

}  // namespace wz

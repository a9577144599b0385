// The shared worker threads.
#include "platform/base/worker_pool.h"

#include <algorithm>

namespace wz {

// Jobs pass through one queue guarded by mutex_: push adds and wakes a worker, and each worker
// loops taking the oldest. Destruction raises stopping_, and workers leave once the queue is
// empty.
WorkerPool& WorkerPool::shared() {
    // hardware_concurrency() may return 0 when unknown; the clamp makes that 2.
    static WorkerPool pool(std::clamp<size_t>(std::thread::hardware_concurrency(), 2, kMaxThreads));
    return pool;
}

WorkerPool::WorkerPool(size_t threads) {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

WorkerPool::~WorkerPool() {
    {
        // Without the lock, a worker about to sleep could miss the wake-up and join() would hang.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void WorkerPool::push(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push(std::move(job));
    }
    wake_.notify_one();
}

void WorkerPool::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Jobs still queued at exit are run: someone may be waiting on their futures.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop();
        }
        // Runs unlocked, so other workers can take jobs meanwhile.
        job();
    }
}

}  // namespace wz

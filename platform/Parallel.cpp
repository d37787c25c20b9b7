#include "platform/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>

namespace Parallel {

namespace {

// Threads that join in wake this many more each while work is left: the
// calling thread wakes only the first few, and the rest wake each other,
// so a waking costs the caller the same for 2 helpers as for 14.
constexpr int WakesPerThread = 2;

struct Shared {
    Shared(int count, int helpers, const std::function<void(int)>& w, QThreadPool* p)
        : n(count), work(w), pool(p), unwoken(helpers), done(count) {}
    const int n;
    const std::function<void(int)>& work;
    QThreadPool* const pool;
    std::atomic<int> next{0};
    std::atomic<int> unwoken;
    std::latch done;
};

void Take(const std::shared_ptr<Shared>& s) {
    for (int k = 0; k < WakesPerThread; ++k) {
        if (s->next.load(std::memory_order_relaxed) >= s->n) break;
        if (s->unwoken.fetch_sub(1, std::memory_order_relaxed) <= 0) break;
        s->pool->start([s] { Take(s); });
    }
    // A helper that starts after the last item was taken does nothing,
    // so `work` is only used while the caller waits below.
    for (int i = s->next.fetch_add(1); i < s->n; i = s->next.fetch_add(1)) {
        s->work(i);
        s->done.count_down();
    }
}

}  // namespace

void Spread(int n, const std::function<void(int)>& work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::min(n, std::max(1, pool->maxThreadCount())) - 1;
    if (helpers <= 0) {
        for (int i = 0; i < n; ++i) work(i);
        return;
    }
    auto shared = std::make_shared<Shared>(n, helpers, work, pool);
    Take(shared);
    shared->done.wait();
}

}  // namespace Parallel

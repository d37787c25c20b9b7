#include "platform/Parallel.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>

namespace Parallel {

void Spread(int n, const std::function<void(int)>& work) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int helpers = std::min(n, std::max(1, pool->maxThreadCount())) - 1;
    if (helpers <= 0) {
        for (int i = 0; i < n; ++i) work(i);
        return;
    }
    struct Shared {
        std::atomic<int> next{0};
        std::latch done;
        explicit Shared(int count) : done(count) {}
    };
    auto shared = std::make_shared<Shared>(n);
    auto take = [shared, n, &work] {
        // A helper that starts after the last item was taken does nothing,
        // so `work` is only used while the caller waits below.
        for (int i = shared->next.fetch_add(1); i < n; i = shared->next.fetch_add(1)) {
            work(i);
            shared->done.count_down();
        }
    };
    for (int i = 0; i < helpers; ++i) pool->start(take);
    take();
    shared->done.wait();
}

}  // namespace Parallel

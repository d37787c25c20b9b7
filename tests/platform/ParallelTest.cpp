#include "platform/Parallel.h"

#include <gtest/gtest.h>

#include <QThreadPool>

#include <atomic>
#include <vector>

namespace {

// Every item runs once, whatever the count against the pool's threads, and
// all have finished when Spread returns (the counts are read right after).
TEST(ParallelSpread, RunsEveryItemOnceBeforeReturning) {
    for (const int n : {0, 1, 2, 3, 15, 16, 17, 100, 5000}) {
        SCOPED_TRACE(n);
        std::vector<std::atomic<int>> runs(std::size_t(n) + 1);
        Parallel::Spread(n, [&](int i) {
            ASSERT_GE(i, 0);
            ASSERT_LT(i, n);
            runs[std::size_t(i)].fetch_add(1);
        });
        for (int i = 0; i < n; ++i) ASSERT_EQ(runs[std::size_t(i)].load(), 1) << i;
        EXPECT_EQ(runs[std::size_t(n)].load(), 0);
    }
}

// Spreads one after the other and one inside another's items: the helpers
// woken for one never run the items of the next, and an item that spreads
// again finishes though the pool's threads are busy with the outer items.
TEST(ParallelSpread, RepeatedAndNestedSpreadsRunTheirOwnItems) {
    for (int round = 0; round < 200; ++round) {
        std::atomic<long> sum{0};
        Parallel::Spread(7, [&](int i) {
            Parallel::Spread(5, [&](int j) { sum.fetch_add(long(i) * 10 + j); });
        });
        long want = 0;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 5; ++j) want += long(i) * 10 + j;
        ASSERT_EQ(sum.load(), want) << round;
    }
}

// With a pool of one thread the items run in order on the calling thread.
TEST(ParallelSpread, OneThreadRunsTheItemsInOrder) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    std::vector<int> order;
    Parallel::Spread(6, [&](int i) { order.push_back(i); });
    pool->setMaxThreadCount(threads);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace

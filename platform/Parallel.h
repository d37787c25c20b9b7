#pragma once
// Work spread over the processor's cores: the calling thread and the
// application's thread pool each take the next item until none is left.

#include <functional>

namespace Parallel {

// Runs work(i) for i = 0..n - 1 on the calling thread and the thread pool's
// threads, and returns when every one has finished. Items may run in any
// order and at the same time; with one core they run in order on this thread.
void Spread(int n, const std::function<void(int)>& work);

}  // namespace Parallel

#include "platform/worker_pool.h"

#include <atomic>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tarvelo {
namespace {

TEST(WorkerPool, SizingRule) {
  const unsigned processors = std::thread::hardware_concurrency();
  EXPECT_EQ(WorkerPool::WorkersFor(0), 0u);
  if (processors < 2) {
    EXPECT_EQ(WorkerPool::WorkersFor(1000), 0u);
    return;
  }
  EXPECT_EQ(WorkerPool::WorkersFor(1), 1u);
  EXPECT_EQ(WorkerPool::WorkersFor(1000), std::min(processors, WorkerPool::kMostWorkers));
}

// Pieces taken from a shared counter by whichever threads run, the caller among them, as
// every user of the pool does: all are done once, whether or not every thread got to run,
// and Dismiss returns only when no thread is still inside the work.
TEST(WorkerPool, SharedPiecesAreAllDoneOnceAndDismissWaitsForThoseInside) {
  for (unsigned threads : {1u, 3u, 16u, 40u}) {
    constexpr int kPieces = 5000;
    std::vector<std::atomic<int>> done(kPieces);
    std::atomic<int> next{0}, inside{0};
    auto take = [&] {
      for (int k; (k = next.fetch_add(1)) < kPieces;) done[std::size_t(k)].fetch_add(1);
    };
    {
      WorkerPool pool;
      EXPECT_EQ(pool.Start(threads,
                           [&] {
                             inside.fetch_add(1);
                             take();
                             inside.fetch_sub(1);
                           }),
                threads);
      take();
      pool.Dismiss();  // every piece is done
      EXPECT_EQ(inside.load(), 0) << threads;
    }
    for (const auto& d : done) ASSERT_EQ(d.load(), 1) << threads;
  }
  WorkerPool none;
  EXPECT_EQ(none.Start(0, [] {}), 0u);
}

// Join at once after Start still waits for every thread to have run the work.
TEST(WorkerPool, JoinWaitsForEveryThreadToRunTheWork) {
  for (unsigned threads : {1u, 8u, 40u}) {
    std::atomic<unsigned> ran{0};
    WorkerPool pool;
    const unsigned started = pool.Start(threads, [&] { ran.fetch_add(1); });
    pool.Join();
    EXPECT_EQ(ran.load(), started);
  }
}

// Jobs submitted out of order and waited for in order; with no workers Wait runs them.
TEST(WorkerJobs, EveryJobRunsBeforeItsWaitReturns) {
  for (unsigned workers : {0u, 1u, 4u}) {
    std::vector<int> input(8), output(8, -1);
    WorkerJobs jobs(workers, [&](std::size_t s) { output[s] = input[s] * 2; });
    for (int round = 0; round < 50; ++round) {
      for (std::size_t s = 0; s < input.size(); ++s) {
        input[s] = round * 10 + int(s);
        jobs.Submit(s);
      }
      for (std::size_t s = 0; s < input.size(); ++s) {
        jobs.Wait(s);
        ASSERT_EQ(output[s], (round * 10 + int(s)) * 2) << workers;
      }
    }
  }
}

}  // namespace
}  // namespace tarvelo

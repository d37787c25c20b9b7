// The line arrays' small vector against std::vector: the same elements after
// every operation, wherever they lie (inside the array or on the heap) and
// whenever they move between the two.
#include "model/SmallVector.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using Small = SmallVector<float, 2>;

// The ASSERT macros return from this helper alone, so a caller goes on after a mismatch unless it
// asks HasFatalFailure itself. The size is compared first, which keeps the indexes below within
// both arrays.
void ExpectSame(const Small& got, const std::vector<float>& want) {
    ASSERT_EQ(got.size(), want.size());
    ASSERT_EQ(got.empty(), want.empty());
    ASSERT_GE(got.capacity(), got.size());
    // OnHeap has to follow from the capacity and not from the size: an array cut down to one
    // element that still has room for more than two counts as on the heap.
    ASSERT_EQ(got.OnHeap(), got.capacity() > Small::InlineCapacity);
    for (std::size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << "element " << i;
    ASSERT_EQ(std::vector<float>(got.begin(), got.end()), want);
    ASSERT_EQ(std::vector<float>(got.rbegin(), got.rend()), std::vector<float>(want.rbegin(), want.rend()));
    if (!want.empty()) {
        ASSERT_EQ(got.front(), want.front());
        ASSERT_EQ(got.back(), want.back());
    }
}

}  // namespace

TEST(SmallVector, HoldsTwoFloatsInsideAndIsSmallerThanAStdVector) {
    static_assert(sizeof(Small) == 16 && sizeof(Small) < sizeof(std::vector<float>));
    Small v{0.0f};
    v.push_back(7);
    EXPECT_FALSE(v.OnHeap());
    EXPECT_EQ(v.capacity(), 2u);
    v.push_back(8);
    EXPECT_TRUE(v.OnHeap());
    ExpectSame(v, {0, 7, 8});
    // The size has to drop to two first, since shrink_to_fit can take the elements back inside
    // only when they fit there.
    v.resize(2);
    v.shrink_to_fit();
    EXPECT_FALSE(v.OnHeap());
    ExpectSame(v, {0, 7});
}

// Random operations on both, with elements of the array itself as the
// values put in (push_back(v[0]) and the like), and copies and moves
// between arrays inside and on the heap.
TEST(SmallVector, RandomOperationsGiveWhatStdVectorGives) {
    // The fixed seed gives the same sequence in each run, so a failure comes back at the same
    // round and step.
    std::mt19937 rng(7);
    // Gives 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero.
    auto below = [&](std::size_t n) { return n == 0 ? std::size_t(0) : std::size_t(rng() % n); };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        Small got{0.0f};
        std::vector<float> want{0.0f};
        Small other;
        std::vector<float> otherWant;
        for (int step = 0; step < 200; ++step) {
            // Quarters from 0 to 249.75 are exact in a float, so the comparisons need no
            // tolerance.
            const float x = float(rng() % 1000) / 4;
            const int op = int(rng() % 15);
            SCOPED_TRACE(op);
            switch (op) {
            case 0: got.push_back(x); want.push_back(x); break;
            case 1:
                if (!want.empty()) {
                    const std::size_t i = below(want.size());
                    // When this call has to grow the array, the value must be read before the old
                    // storage goes.
                    got.push_back(got[i]);  // an element of the array itself
                    want.push_back(want[i]);
                }
                break;
            case 2: {
                const std::size_t at = below(want.size() + 1);
                if (!want.empty() && rng() % 2) {
                    const std::size_t i = below(want.size());
                    // The insertion may shift the very value it is given: with at = 0 and i = 0 it
                    // lies in the place being filled.
                    got.insert(got.begin() + std::ptrdiff_t(at), got[i]);
                    want.insert(want.begin() + std::ptrdiff_t(at), float(want[i]));
                } else {
                    const float* put = got.insert(got.begin() + std::ptrdiff_t(at), x);
                    // begin() is asked for again because the insertion may have moved the elements
                    // to other storage.
                    EXPECT_EQ(put, got.begin() + std::ptrdiff_t(at));
                    want.insert(want.begin() + std::ptrdiff_t(at), x);
                }
                break;
            }
            case 3:
                if (!want.empty()) {
                    const std::size_t at = below(want.size());
                    const float* next = got.erase(got.begin() + std::ptrdiff_t(at));
                    EXPECT_EQ(next, got.begin() + std::ptrdiff_t(at));
                    want.erase(want.begin() + std::ptrdiff_t(at));
                }
                break;
            case 4: {
                // Both ends may reach the size, so empty ranges come up too: with three elements,
                // from = 3 leaves below(1) = 0 and to = 3.
                const std::size_t from = below(want.size() + 1), to = from + below(want.size() - from + 1);
                got.erase(got.begin() + std::ptrdiff_t(from), got.begin() + std::ptrdiff_t(to));
                want.erase(want.begin() + std::ptrdiff_t(from), want.begin() + std::ptrdiff_t(to));
                break;
            }
            case 5: {
                // Mostly 0 to 3, around the two places inside, so that the array often changes
                // between inside and heap; about one time in six up to 39.
                const std::size_t n = below(6) == 0 ? below(40) : below(4);
                if (rng() % 2) {
                    // Elements added without a value must be zero as in std::vector, whatever the
                    // storage held before.
                    got.resize(n);
                    want.resize(n);
                } else {
                    got.resize(n, x);
                    want.resize(n, x);
                }
                break;
            }
            case 6: {
                const std::size_t n = below(5) == 0 ? below(30) : below(3);
                got.assign(n, x);
                want.assign(n, x);
                break;
            }
            case 7:
                if (!want.empty()) {
                    // A range of the array itself, forwards.
                    const std::size_t from = below(want.size()), to = from + below(want.size() - from + 1);
                    got.assign(got.begin() + std::ptrdiff_t(from), got.begin() + std::ptrdiff_t(to));
                    // std::vector does not allow assign from a range of itself, so the expected
                    // array is built anew.
                    want = std::vector<float>(want.begin() + std::ptrdiff_t(from), want.begin() + std::ptrdiff_t(to));
                }
                break;
            case 8: {
                const std::size_t at = below(want.size() + 1), from = below(want.size() + 1),
                                  to = from + below(want.size() - from + 1);
                // Copied out first for the same reason: std::vector's insert takes no range of
                // itself, while SmallVector is asked to below.
                const std::vector<float> range(want.begin() + std::ptrdiff_t(from), want.begin() + std::ptrdiff_t(to));
                got.insert(got.begin() + std::ptrdiff_t(at), got.begin() + std::ptrdiff_t(from),
                           got.begin() + std::ptrdiff_t(to));
                want.insert(want.begin() + std::ptrdiff_t(at), range.begin(), range.end());
                break;
            }
            case 9: got.reserve(below(50)); break;
            case 10: got.shrink_to_fit(); break;
            case 11: other = got; otherWant = want; break;  // copy
            case 12:  // move there and back
                // An array moved from must be empty, not merely valid; moving back then restores
                // got and leaves other empty.
                other = std::move(got);
                otherWant = want;
                ExpectSame(got, {});
                got = std::move(other);
                ExpectSame(other, {});
                otherWant.clear();
                break;
            case 13:
                got.swap(other);
                want.swap(otherWant);
                break;
            default:
                if (!want.empty()) {
                    got.pop_back();
                    want.pop_back();
                }
                break;
            }
            ExpectSame(got, want);
            ExpectSame(other, otherWant);
            EXPECT_EQ(got == other, want == otherWant);
            // A failure inside ExpectSame does not end this test by itself; without this line one
            // mismatch would be reported again at the steps after it.
            if (::testing::Test::HasFatalFailure()) return;
        }
        // Copies and moves made from both states.
        const Small copied(got);
        ExpectSame(copied, want);
        Small moved(std::move(got));
        ExpectSame(moved, want);
        ExpectSame(got, {});
    }
}

TEST(SmallVector, AtChecksItsIndex) {
    Small v{1, 2, 3};
    EXPECT_EQ(v.at(2), 3.0f);
    EXPECT_THROW(v.at(3), std::out_of_range);
    const Small inside{4};
    // One element with room for two: index 1 lies within the storage but past the size, and must
    // throw all the same.
    EXPECT_THROW(inside.at(1), std::out_of_range);
}

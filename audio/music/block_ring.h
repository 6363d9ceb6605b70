#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace audio {

// A fixed ring of `N` slots handed from one producer thread to one consumer
// thread without a lock or an allocation: the producer fills Back() and
// Push()es it, the consumer reads Front() and Pop()s it. Reset only while
// neither side uses it.
template <class T, std::size_t N>
class BlockRing {
public:
    // The slot to fill next, or null when the ring is full. Producer only.
    T* Back()
    {
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        return tail - head_.load(std::memory_order_acquire) < N ? &slots_[tail % N] : nullptr;
    }
    void Push() { tail_.store(tail_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }
    // Counts the slots not yet popped for which `test` holds. Producer only:
    // a slot is written by the producer alone, so reading one the consumer
    // pops meanwhile is safe.
    template <class Test>
    std::size_t CountIf(Test test) const
    {
        std::size_t count = 0;
        const std::size_t tail = tail_.load(std::memory_order_relaxed);
        for (std::size_t at = head_.load(std::memory_order_acquire); at != tail; ++at)
            count += test(slots_[at % N]) ? 1 : 0;
        return count;
    }

    // The oldest slot, or null when empty. Consumer only.
    T* Front()
    {
        const std::size_t head = head_.load(std::memory_order_relaxed);
        return head != tail_.load(std::memory_order_acquire) ? &slots_[head % N] : nullptr;
    }
    void Pop() { head_.store(head_.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    void Reset() { head_.store(tail_.load()); }

private:
    std::array<T, N> slots_{};
    std::atomic<std::size_t> head_{0};
    std::atomic<std::size_t> tail_{0};
};

}  // namespace audio

#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

// Work on a text in pieces on two threads: each piece is made, in order, on a thread of its own,
// at most a few ahead of the calling thread, which takes them in order; making and taking, each
// as long, then take as long as one of them. `make(k)` gives piece k, or nothing to stop there.
// Returns whether every piece was made and taken; what either raised is raised here once both
// threads have stopped.
template <typename Piece, typename Make, typename Take>
bool InPiecesAhead(std::size_t count, Make make, Take take) {
    constexpr std::size_t kAhead = 2;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Piece> ready;
    bool taking = true;
    bool makingDone = false;
    bool everyPiece = true;
    std::exception_ptr failure;
    std::thread maker([&] {
        try {
            for (std::size_t k = 0; k < count; ++k) {
                std::optional<Piece> piece = make(k);
                std::unique_lock lock(mutex);
                if (!piece) {
                    everyPiece = false;
                    break;
                }
                changed.wait(lock, [&] { return ready.size() < kAhead || !taking; });
                if (!taking) {
                    break;
                }
                ready.push_back(std::move(*piece));
                changed.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            failure = std::current_exception();
            everyPiece = false;
        }
        const std::lock_guard lock(mutex);
        makingDone = true;
        changed.notify_all();
    });
    const auto stopMaking = [&] {
        {
            const std::lock_guard lock(mutex);
            taking = false;
            changed.notify_all();
        }
        maker.join();
    };
    try {
        for (std::size_t k = 0;; ++k) {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return !ready.empty() || makingDone; });
            if (ready.empty()) {
                break;
            }
            Piece piece = std::move(ready.front());
            ready.pop_front();
            changed.notify_all();
            lock.unlock();
            take(k, piece);
        }
    } catch (...) {
        stopMaking();
        throw;
    }
    stopMaking();
    if (failure) {
        std::rethrow_exception(failure);
    }
    return everyPiece;
}

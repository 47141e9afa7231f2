#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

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

// Pieces handed on, in order, to `take` on a thread of its own, a few at most waiting, while the
// handing thread goes on; their buffers are used again. What `take` raises is raised by the next
// Hand or by Finish, and the pieces after it are dropped.
template <typename Take> class PiecesHandedOn {
public:
    explicit PiecesHandedOn(Take take)
        : take_(std::move(take))
        , taker_([this] { TakeEach(); }) {}
    ~PiecesHandedOn() { Stop(); }
    PiecesHandedOn(const PiecesHandedOn&) = delete;
    PiecesHandedOn& operator=(const PiecesHandedOn&) = delete;

    // In parts small enough that those waiting hold little memory.
    void Hand(std::string_view piece) {
        for (std::size_t at = 0; at < piece.size(); at += kPart) {
            HandPart(piece.substr(at, kPart));
        }
    }
    // Returns once every piece is taken.
    void Finish() {
        Stop();
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    static constexpr std::size_t kWaiting = 2;
    static constexpr std::size_t kPart = std::size_t{256} << 10;

    void HandPart(std::string_view piece) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.size() < kWaiting || failure_; });
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        std::string buffer;
        if (!spare_.empty()) {
            buffer = std::move(spare_.back());
            spare_.pop_back();
        }
        lock.unlock();
        buffer.assign(piece);
        lock.lock();
        waiting_.push_back(std::move(buffer));
        changed_.notify_all();
    }
    void TakeEach() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return !waiting_.empty() || ending_; });
            if (waiting_.empty()) {
                return;
            }
            std::string piece = std::move(waiting_.front());
            waiting_.pop_front();
            changed_.notify_all();
            if (failure_) {
                continue;
            }
            lock.unlock();
            try {
                take_(std::as_const(piece));
            } catch (...) {
                lock.lock();
                failure_ = std::current_exception();
                changed_.notify_all();
                continue;
            }
            piece.clear();
            lock.lock();
            spare_.push_back(std::move(piece));
        }
    }
    void Stop() {
        if (!taker_.joinable()) {
            return;
        }
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
            changed_.notify_all();
        }
        taker_.join();
    }

    Take take_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;
    std::vector<std::string> spare_;
    bool ending_ = false;
    std::exception_ptr failure_;
    // Last, so that it starts once everything it uses is there.
    std::thread taker_;
};

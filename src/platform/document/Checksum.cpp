#include "Checksum.h"

#include "encodings/TextPieces.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <system_error>
#include <thread>
#include <vector>
#include <zlib.h>

namespace {
// Beside the calling thread; more would wait for the memory rather than add speed.
constexpr std::size_t kMostHelpers = 3;

// The helpers, stopped and joined however the calling thread leaves.
class Helpers {
public:
    // Fewer when the system gives no more threads: the calling thread sums what is left.
    Helpers(std::size_t count, const std::function<void()>& work) {
        try {
            for (std::size_t i = 0; i < count; ++i) {
                threads_.emplace_back(work);
            }
        } catch (const std::system_error&) {
        }
    }
    ~Helpers() { Join(); }
    Helpers(const Helpers&) = delete;
    Helpers& operator=(const Helpers&) = delete;

    void Join() {
        for (std::thread& thread : threads_) {
            if (thread.joinable()) {
                thread.join();
            }
        }
    }

private:
    std::vector<std::thread> threads_;
};
} // namespace

// zlib takes at most what its length type holds at a time.
void Checksum::Feed(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto n = static_cast<uInt>(std::min<std::size_t>(bytes.size(), UINT_MAX));
        value_ = static_cast<std::uint32_t>(
            crc32(value_, reinterpret_cast<const Bytef*>(bytes.data()), n));
        bytes.remove_prefix(n);
    }
}

std::uint32_t Checksum::Of(std::string_view bytes) {
    Checksum sum;
    sum.Feed(bytes);
    return sum.Value();
}

// zlib joins the pieces' sums as if they had been summed one after the other.
std::uint32_t Checksum::OfSideBySide(std::string_view text,
                                     const std::function<void(std::size_t bytes)>& summed) {
    std::vector<std::string_view> pieces;
    ForEachTextPiece(text, [&pieces](std::string_view piece) {
        pieces.push_back(piece);
        return true;
    });
    std::vector<std::uint32_t> sums(pieces.size());
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> bytesSummed{0};
    std::atomic<bool> stop{false};
    const auto sumPieces = [&] {
        for (std::size_t i = next++; i < pieces.size() && !stop; i = next++) {
            sums[i] = Of(pieces[i]);
            bytesSummed += pieces[i].size();
        }
    };
    std::size_t told = 0;
    const auto tell = [&] {
        const std::size_t now = bytesSummed;
        summed(now - told);
        told = now;
    };
    {
        const std::size_t helpers = std::min(
            {kMostHelpers, pieces.empty() ? 0 : pieces.size() - 1,
             static_cast<std::size_t>(std::max(1u, std::thread::hardware_concurrency())) - 1});
        Helpers running(helpers, sumPieces);
        try {
            for (std::size_t i = next++; i < pieces.size(); i = next++) {
                sums[i] = Of(pieces[i]);
                bytesSummed += pieces[i].size();
                tell();
            }
        } catch (...) {
            stop = true;
            throw;
        }
        running.Join();
    }
    tell();
    uLong sum = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        sum = crc32_combine(sum, sums[i], static_cast<z_off_t>(pieces[i].size()));
    }
    return static_cast<std::uint32_t>(sum);
}

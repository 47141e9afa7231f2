// UTF-16 files to and from the editor's UTF-8, 100 MB of text in the program's 16 MiB blocks:
// our converters against Qt's own, through QString, as the yardstick in the same run.
#include "encodings/Utf16.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>

namespace {

// A floor, not an exact size: Text stops after the first word and separator that reach it.
constexpr std::size_t kTextSize = std::size_t{100} << 20;
constexpr std::size_t kBlock = std::size_t{16} << 20;

// Words in lines of CR LF; ASCII only, or with two- and three-byte UTF-8 characters as well.
std::string Text(bool ascii) {
    // The first four words must stay pure ASCII, since the ASCII run draws from those indexes
    // only.
    static const char* const words[] = {"Quirlpad",
                                        "rot13",
                                        "2001",
                                        "Hello,",
                                        "\u00fcber",
                                        "na\u00efve",
                                        "\u0127\u20acllo",
                                        "\u65e5\u672c\u8a9e"};
    std::mt19937 random(42);
    std::string text;
    // The longest word takes 9 bytes and CR LF two more, so the last round overshoots by at most
    // 10 bytes and the string never reallocates.
    text.reserve(kTextSize + 16);
    while (text.size() < kTextSize) {
        text += words[random() % (ascii ? 4 : std::size(words))];
        text += random() % 8 == 0 ? "\r\n" : " ";
    }
    return text;
}

template <typename Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Convert> std::string InBlocks(std::string_view from, Convert convert) {
    std::string to;
    // Cuts fall at byte counts, so a UTF-8 character may straddle two blocks; convert must carry
    // the partial character over to its next call. 100 MiB makes six full blocks and a shorter
    // seventh.
    for (std::size_t at = 0; at < from.size(); at += kBlock) {
        convert(from.substr(at, kBlock), to);
    }
    return to;
}

void Append(std::string& to, const QByteArray& bytes) {
    to.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void Compare(const char* name, bool ascii) {
    const std::string text = Text(ascii);
    std::string ours16;
    std::string qt16;
    // One converter serves all blocks of a direction, because its state joins characters split at
    // a cut.
    Utf16Encoder encoder(ByteOrder::LittleEndian);
    const double encodeOurs = Seconds([&] {
        ours16 =
            InBlocks(text, [&](std::string_view in, std::string& out) { encoder.Append(in, out); });
    });
    QStringDecoder fromUtf8(QStringConverter::Utf8);
    QStringEncoder toUtf16(QStringConverter::Utf16LE);
    const double encodeQt = Seconds([&] {
        qt16 = InBlocks(text, [&](std::string_view in, std::string& out) {
            // The inner call makes UTF-16 in a QString, the outer one its bytes; both steps count
            // towards Qt's time.
            Append(out, toUtf16(fromUtf8(QByteArrayView(in.data(), std::ssize(in)))));
        });
    });
    std::string ours8;
    std::string qt8;
    Utf16Decoder decoder(ByteOrder::LittleEndian);
    const double decodeOurs = Seconds([&] {
        // Both decoders read ours16, so they work on identical input; the comparison with qt16
        // below shows that Qt encoded the same bytes.
        ours8 = InBlocks(ours16,
                         [&](std::string_view in, std::string& out) { decoder.Append(in, out); });
        decoder.End(ours8);
    });
    QStringDecoder fromUtf16(QStringConverter::Utf16LE);
    QStringEncoder toUtf8(QStringConverter::Utf8);
    const double decodeQt = Seconds([&] {
        qt8 = InBlocks(ours16, [&](std::string_view in, std::string& out) {
            Append(out, toUtf8(fromUtf16(QByteArrayView(in.data(), std::ssize(in)))));
        });
    });
    // Checked outside the timed steps. The text ends in a space or CR LF, so no character is left
    // incomplete at its end.
    const bool same = ours16 == qt16 && ours8 == text && qt8 == text && decoder.WholeUnits();
    // The ratios are our time over Qt's: 0.50x means half of Qt's time.
    std::printf("%s, %zu MB: encode %.2f s, %.2fx Qt's %.2f s; decode %.2f s, %.2fx Qt's "
                "%.2f s; results %s\n",
                name, text.size() >> 20, encodeOurs, encodeOurs / encodeQt, encodeQt, decodeOurs,
                decodeOurs / decodeQt, decodeQt, same ? "equal" : "DIFFER");
}

} // namespace

int main() {
    Compare("ASCII", true);
    Compare("UTF-8", false);
}

// A file in an East Asian code page decoded into UTF-8 and encoded back, in the program's 16 MiB
// blocks, with our MultiBytePageDecoder and MultiBytePageEncoder, against glibc's iconv doing the
// same in the same run; checks that our bytes come back as they were.
// Usage: multibyte_bench <file> <932|54936>   (files from editor_bench --generate F MB
// cp932|gb18030)
#include "FileBytes.h"
#include "codepages/MultiBytePage.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kBlock = std::size_t{16} << 20;

template <typename Work> double Seconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <typename Convert> std::string InBlocks(std::string_view from, Convert convert) {
    std::string to;
    to.reserve(from.size() + from.size() / 2);
    for (std::size_t at = 0; at < from.size(); at += kBlock) {
        convert(from.substr(at, kBlock), to);
    }
    return to;
}

// All of `from` through iconv; the yardstick, so stray bytes are skipped, not kept.
std::string Iconv(const char* toName, const char* fromName, std::string_view from) {
    iconv_t cd = iconv_open(toName, fromName);
    std::string to(from.size() * 2 + 16, '\0');
    char* in = const_cast<char*>(from.data());
    std::size_t inLeft = from.size();
    char* out = to.data();
    std::size_t outLeft = to.size();
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    to.resize(to.size() - outLeft);
    return to;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <file> <932|54936>\n", argv[0]);
        return 2;
    }
    const auto page = MultiBytePage::Numbered(std::atoi(argv[2]));
    if (!page || page->Stateful()) {
        std::fprintf(stderr, "no such page: %s\n", argv[2]);
        return 2;
    }
    const char* iconvName = page->Number() == 932 ? "CP932" : "GB18030";
    const std::string bytes = ReadFileBytes(argv[1]);
    std::string utf8;
    MultiBytePageDecoder decoder(*page);
    const double decode = Seconds([&] {
        utf8 = InBlocks(bytes,
                        [&](std::string_view in, std::string& out) { decoder.Append(in, out); });
        decoder.End(utf8);
    });
    std::string back;
    MultiBytePageEncoder encoder(*page);
    const double encode = Seconds([&] {
        back =
            InBlocks(utf8, [&](std::string_view in, std::string& out) { encoder.Append(in, out); });
        encoder.End(back);
    });
    std::string iconvUtf8;
    const double iconvDecode = Seconds([&] { iconvUtf8 = Iconv("UTF-8", iconvName, bytes); });
    std::string iconvBack;
    const double iconvEncode = Seconds([&] { iconvBack = Iconv(iconvName, "UTF-8", iconvUtf8); });
    std::string copy;
    const double copyTime = Seconds([&] { copy = bytes; });

    const bool same = back == bytes && !encoder.Fault();
    std::printf("%s, %.1f MB, %.1f MB as UTF-8\n", page->Name().toUtf8().constData(),
                static_cast<double>(bytes.size()) / 1e6, static_cast<double>(utf8.size()) / 1e6);
    std::printf("decode %.3f s (iconv %.3f s, %.2f of it)\n", decode, iconvDecode,
                decode / iconvDecode);
    std::printf("encode %.3f s (iconv %.3f s, %.2f of it)\n", encode, iconvEncode,
                encode / iconvEncode);
    std::printf("copy %.3f s\nbytes back %s\n", copyTime, same ? "match" : "DIFFER");
    return same ? 0 : 1;
}

// Writes the About window's picture: a baseline JPEG of 391 x 227 pixels, RGB, or the same
// picture drawn at a scale, for screens with as many pixels per point.
// Usage: make_about_picture <output.jpg> [scale]
// The tests know two of its colours: the top-left corner (the gradient's first colour) and
// the solid block in the bottom-right corner.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int kWidth = 391;
constexpr int kHeight = 227;

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// At a point of the picture at scale 1.
Rgb PixelAt(double x, double y) {
    const Rgb top{225, 233, 245};
    const Rgb bottom{90, 150, 170};
    if (x >= 352 && y >= 192) {
        return {240, 192, 64}; // the solid corner block
    }
    Rgb colour = Mix(top, bottom, y / (kHeight - 1));
    // Two rings around the right half, as if the letters were turning on a wheel.
    const double dx = x - 300.0;
    const double dy = y - 105.0;
    const double radius = std::sqrt(dx * dx + dy * dy);
    for (const double ring : {60.0, 85.0}) {
        const double glow = std::exp(-(radius - ring) * (radius - ring) / 18.0);
        colour = Mix(colour, Rgb{214, 150, 30}, glow * 0.8);
    }
    return colour;
}

} // namespace

int main(int argc, char** argv) {
    const int scale = argc == 3 ? std::atoi(argv[2]) : 1;
    if ((argc != 2 && argc != 3) || scale < 1) {
        std::fprintf(stderr, "usage: %s <output.jpg> [scale]\n", argv[0]);
        return 2;
    }
    const int width = kWidth * scale;
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(kHeight * scale);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        const double y = static_cast<double>(info.next_scanline) / scale;
        for (int x = 0; x < width; ++x) {
            const Rgb pixel = PixelAt(static_cast<double>(x) / scale, y);
            row[x * 3] = static_cast<JSAMPLE>(std::lround(pixel.r));
            row[x * 3 + 1] = static_cast<JSAMPLE>(std::lround(pixel.g));
            row[x * 3 + 2] = static_cast<JSAMPLE>(std::lround(pixel.b));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0 ? 0 : 1;
}

#include "JpegPicture.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>

namespace {

// libjpeg reports errors by calling error_exit, which must not return. Unwinding a C++
// exception through libjpeg's C frames is not allowed, so it jumps back to DecodeInto, which
// cleans up and returns the message for the C++ side to raise.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void JumpOut(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning means damaged data that libjpeg would paper over; a damaged picture is an error.
void WarningsAreErrors(j_common_ptr info, int level) {
    if (level < 0) {
        JumpOut(info);
    }
}

// Holds no object with a destructor, so the jump back skips nothing. Returns false with the
// message filled in when libjpeg reports an error.
bool DecodeInto(const unsigned char* data, std::size_t size, QImage* image, ErrorManager* errors) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors->base);
    errors->base.error_exit = JumpOut;
    errors->base.emit_message = WarningsAreErrors;
    if (setjmp(errors->jump) != 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    *image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                    QImage::Format_RGB888);
    if (image->isNull()) {
        std::snprintf(errors->message, sizeof errors->message, "picture too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodeJpeg(const unsigned char* data, std::size_t size) {
    QImage image;
    ErrorManager errors{};
    if (!DecodeInto(data, size, &image, &errors)) {
        throw Exception(
            FilledIn(Translated("Picture", "Cannot read the JPEG picture: %1"), {errors.message}));
    }
    return image;
}

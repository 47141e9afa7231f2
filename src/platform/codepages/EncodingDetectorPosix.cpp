/*
 * Feeds a text's first bytes to uchardet and turns the character set it names into an encoding, or
 * into nothing when the detector fails.
 */
#include "EncodingDetector.h"

#include <memory>
#include <uchardet/uchardet.h>

std::optional<FileEncoding> DetectedEncoding(std::string_view sample) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), &uchardet_delete);
    if (!detector || uchardet_handle_data(detector.get(), sample.data(), sample.size()) != 0) {
        return std::nullopt;
    }
    uchardet_data_end(detector.get());
    return EncodingOfCharsetName(uchardet_get_charset(detector.get()));
}

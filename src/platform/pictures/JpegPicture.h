#pragma once

#include <QImage>
#include <cstddef>

// Decodes a JPEG with libjpeg into an RGB image. Raises Exception with libjpeg's own words for
// a damaged or truncated picture (its warnings included), never ending the program.
QImage DecodeJpeg(const unsigned char* data, std::size_t size);

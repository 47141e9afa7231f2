/*
 * Decodes the program's own picture and compares its size and three pixels with known values, then
 * damages copies of it in memory to see that decoding fails with a readable message. The file in
 * the source tree is only read.
 */
#include "pictures/JpegPicture.h"

#include "FileBytes.h"
#include "errors/Exceptions.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<unsigned char> AboutPicture() {
    const std::string bytes = ReadFileBytes(QUIRLPAD_SOURCE_DIR "/resources/pictures/about.jpg");
    return {bytes.begin(), bytes.end()};
}

QImage Decode(const std::vector<unsigned char>& bytes) {
    return DecodeJpeg(bytes.data(), bytes.size());
}

// JPEG is lossy, so each channel may be off by up to 8 from the colour that was drawn.
void ExpectNear(QRgb pixel, QRgb expected, const char* where) {
    EXPECT_NEAR(qRed(pixel), qRed(expected), 8) << where;
    EXPECT_NEAR(qGreen(pixel), qGreen(expected), 8) << where;
    EXPECT_NEAR(qBlue(pixel), qBlue(expected), 8) << where;
}

// The colours the picture was made with (tools/MakeAboutPicture.cpp).
TEST(JpegPicture, DecodesTheAboutPicture) {
    const QImage image = Decode(AboutPicture());
    // Stops the test on a wrong size, since the pixels read below must lie inside the image.
    ASSERT_EQ(image.size(), QSize(391, 227));
    ExpectNear(image.pixel(0, 0), qRgb(225, 233, 245), "top-left corner");
    ExpectNear(image.pixel(380, 215), qRgb(240, 192, 64), "bottom-right block");
    ExpectNear(image.pixel(0, 226), qRgb(90, 150, 170), "bottom-left corner");
}

TEST(JpegPicture, DamagedPicturesGiveAClearError) {
    const std::vector<unsigned char> picture = AboutPicture();
    std::vector<unsigned char> truncated(picture.begin(), picture.begin() + picture.size() / 2);
    std::vector<unsigned char> corrupted = picture;
    // Overwrites 64 bytes from the middle on, leaving the header intact, so the error has to come
    // from the picture data.
    for (std::size_t i = picture.size() / 2; i < picture.size() / 2 + 64; ++i) {
        corrupted[i] = static_cast<unsigned char>(i * 37);
    }
    const std::vector<unsigned char> notJpeg = {'h', 'e', 'l', 'l', 'o'};
    const std::pair<const char*, const std::vector<unsigned char>*> cases[] = {
        {"truncated", &truncated}, {"corrupted", &corrupted}, {"not a JPEG", &notJpeg}};
    for (const auto& [name, bytes] : cases) {
        try {
            Decode(*bytes);
            ADD_FAILURE() << name << " decoded without an error";
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message().rfind("Cannot read the JPEG picture: ", 0), 0u) << name;
            // The prefix is 30 characters long, so more than 32 means that some reason follows it.
            EXPECT_GT(error.Message().size(), 32u) << name << ": " << error.Message();
        }
    }
}

} // namespace

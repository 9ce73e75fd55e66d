// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One skin picture: the compressed JPEG stream, decoded through libjpeg into a
// cached picture the first time it is drawn. Loading reads only the header, so a
// window full of pictures costs nothing until it is painted.

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QPainter;
class QPoint;
class QRect;

namespace velmira {

class TJPEGImage {
public:
    TJPEGImage() = default;
    TJPEGImage(const TJPEGImage&) = delete;
    TJPEGImage& operator=(const TJPEGImage&) = delete;

    // The stored form: a 32-bit little-endian count N, then N bytes of JPEG data.
    // Bytes after the N are not read. Throws Failure for a count that is not
    // positive, a stream shorter than its count, or a header libjpeg rejects
    // ("JPEG error #<code>"); the image is left as it was then.
    void LoadFromBlob(std::string_view blob);
    // Plain JPEG bytes, with the same header check.
    void LoadFromJpeg(std::string_view jpeg);

    // Takes the other image's picture and size; the compressed data is shared.
    // The grayscale mode stays this image's own.
    void Assign(const TJPEGImage& other);
    // Releases the stream and the cached picture.
    void Free();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return !data_ && cache_.isNull(); }

    bool Grayscale() const { return grayscale_; }
    // A change of mode drops the cached picture; the next draw decodes again.
    void SetGrayscale(bool on);

    // Both decode on first use and throw Failure("JPEG error #<code>") when the
    // stream cannot be decoded. A picture that failed once draws nothing and
    // throws no more until new data is loaded, so a repaint cannot report the same
    // damage over and over. An empty image draws nothing.
    void Draw(QPainter& painter, const QPoint& topLeft) const;
    void StretchDraw(QPainter& painter, const QRect& target) const;

    // The decoded picture (decoding it now if needed); a null image when empty.
    // Throws as Draw does, the first time.
    QImage Picture() const;

    // How often this object has run the decoder; lets callers see that loading
    // and repeated draws do not decode.
    int DecodeCount() const { return decodeCount_; }
    // The data this image holds, shared with images assigned from it.
    const std::shared_ptr<const std::vector<std::uint8_t>>& Data() const { return data_; }

private:
    void SetData(std::shared_ptr<const std::vector<std::uint8_t>> data);
    const QImage* Decoded() const;

    std::shared_ptr<const std::vector<std::uint8_t>> data_;
    int width_ = 0;
    int height_ = 0;
    bool grayscale_ = false;
    mutable QImage cache_;
    mutable bool failed_ = false;
    mutable int decodeCount_ = 0;
};

} // namespace velmira

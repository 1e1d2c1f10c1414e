#pragma once
#include <QImage>
#include <QRect>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class TXSession;

// What the screen showed at one moment, read pixel by pixel as 0xRRGGBB.
class TScreenShot {
public:
    static std::optional<TScreenShot> Take(const TXSession& session);
    explicit TScreenShot(QImage image) : image_(std::move(image)) {}

    std::uint32_t Pixel(std::int32_t x, std::int32_t y) const { return image_.pixel(x, y) & 0xFFFFFF; }
    bool Contains(std::int32_t x, std::int32_t y) const { return image_.rect().contains(x, y); }
    // The pixels darker than a caption's strokes inside the rectangle, with
    // the box that holds them.
    std::int32_t DarkPixels(const QRect& area, QRect* box = nullptr) const;
    bool Save(const std::string& path) const { return image_.save(QString::fromStdString(path)); }

private:
    QImage image_;
};

// The colours the window is made of.
namespace ScreenColor {
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t BtnFace = 0xF0F0F0;
constexpr std::uint32_t BevelShadow = 0xA0A0A0;
} // namespace ScreenColor

std::string ColorName(std::uint32_t color);

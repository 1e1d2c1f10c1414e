#pragma once
#include <cstdint>

// The page's functions (WebPlatform.js) that the browser platform calls.
// Elements are numbered; colours are 0x00BBGGRR, font styles the bits of
// TFontStyle, strings UTF-8.
extern "C" {
enum TWebElementKind { wekWindow, wekPanel, wekButton, wekImage };

void web_start();
int web_create(int kind, int parent);
void web_destroy(int id);
void web_set_bounds(int id, int left, int top, int width, int height);
void web_set_visible(int id, bool visible);
void web_set_enabled(int id, bool enabled);
void web_set_text(int id, const char* text);
void web_set_font(int id, const char* family, int pixelHeight, int style, std::uint32_t color);
void web_set_color(int id, std::uint32_t color);
void web_set_hint(int id, const char* hint);
void web_set_tab_stop(int id, bool tabStop);
void web_focus(int id, bool byKeyboard);
void web_window_show(int id, int state);
void web_window_hide(int id);
// The viewport and the pixels per inch of its screen, in device pixels.
int web_viewport_width();
int web_viewport_height();
int web_pixels_per_inch();
void web_panel_bevel(int id, int bevel);
void web_panel_bevel_width(int id, int width);
void web_button_default(int id, bool isDefault);
void web_image_bitmap(int id, const std::uint32_t* bits, int stride, int width, int height);
void web_image_pixel_size(int id, int size);
// dirty: left, top, right, bottom and whether it waits, which the page clears.
void web_image_repaint(int id, std::int32_t* dirty);
void web_image_description(int id, const char* text);
void web_message_box(const char* caption, const char* text, int icon);
void web_post();
void web_quit();
int web_text_width(const char* family, int pixelHeight, int style, const char* text);
// The text's glyphs as coverage, one byte a pixel, over its box of width x
// height and a margin of pad pixels on every side.
void web_text_coverage(const char* family, int pixelHeight, int style, const char* text, int ascent, int width,
    int height, int pad, std::uint8_t* out);
}

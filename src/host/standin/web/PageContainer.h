#pragma once

#include <litehtml/litehtml.h>

#include <optional>
#include <set>

#include "host/renderer/CairoGraphic.h"
#include "host/standin/web/MeteredElements.h"
#include "host/standin/web/PageSource.h"
#include "host/standin/web/StyleTally.h"
#include "host/standin/web/WebPicture.h"

namespace pellimo {

/// What litehtml asks of its host, for one page at one size: the game's font, the page's files, and
/// painting with cairo. It fetches nothing itself, but notes which files it missed. It makes the page's
/// elements spend on the meter, and throws `TooCostly` for style sheets and pictures that ask too much.
class PageContainer final : public litehtml::document_container {
public:
    PageContainer(std::shared_ptr<const PageSource> source, Size view);

    const std::string& title() const { return title_; }
    const std::set<std::string>& missingFiles() const { return missing_; }
    /// The absolute address of a link on the page, if it is one that a view may load.
    std::optional<std::string> resolve(const std::string& link, const char* base = nullptr) const;
    /// Where the document paints from now on.
    void paintOn(cairo_t* cairo) { cairo_ = cairo; }
    /// Undoes the clips of a paint that was broken off.
    void dropClips();
    Meter& meter() { return meter_; }
    /// Every style sheet of the page, those within it included, is counted here before litehtml reads it.
    StyleTally& styles() { return styles_; }

    litehtml::uint_ptr create_font(const char* face, int size, int weight, litehtml::font_style italic,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& place) override;
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void load_image(const char* link, const char* base, bool) override { picture(link, base); }
    void get_image_size(const char* link, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& link, std::string& base) override;

    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                      bool root) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii, bool,
                  bool) override;
    void del_clip() override;

    void set_caption(const char* caption) override { title_ = caption; }
    void set_base_url(const char* link) override;
    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "ja"; }

    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                          const litehtml::document::ptr& document) override {
        return createMeteredElement(tag, document, meter_);
    }

private:
    struct Font {
        int size;
        bool bold;
    };

    /// Empty while the file is missing.
    std::string_view file(const std::string& url);
    const WebPicture* picture(const char* link, const char* base);
    void paintPicture(const WebPicture& picture, const litehtml::background_paint& background);

    std::shared_ptr<const PageSource> source_;
    Size view_;
    std::string base_;
    std::string title_;
    std::vector<Font> fonts_;
    std::map<std::string, std::shared_ptr<const WebPicture>> pictures_;
    std::size_t pictureBytes_ = 0;
    std::set<std::string> missing_;
    int importCount_ = 0;
    StyleTally styles_;
    Meter meter_;
    cairo_t* cairo_ = nullptr;
    int clips_ = 0;
};

}  // namespace pellimo

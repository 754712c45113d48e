#pragma once
// The two faces every report writes with, read from the application's
// resources each time a report is built and registered with the font database
// for as long as the document is being made.
#include <QString>

#include "reports/report_layout.h"

namespace orrin {

struct ReportFontFiles {
    QString regular = QStringLiteral(":/assets/fonts/mulish/Mulish-Regular.ttf");
    QString bold = QStringLiteral(":/assets/fonts/mulish/Mulish-Bold.ttf");
};

class ReportFonts {
public:
    // Loads the regular face, then the bold one. ok() is false when either
    // file cannot be read or is not a font.
    explicit ReportFonts(const ReportFontFiles &files = ReportFontFiles());
    ~ReportFonts();
    ReportFonts(const ReportFonts &) = delete;
    ReportFonts &operator=(const ReportFonts &) = delete;

    bool ok() const { return regularId_ >= 0 && boldId_ >= 0; }
    const ReportFontFamilies &families() const { return families_; }

private:
    int regularId_ = -1;
    int boldId_ = -1;
    ReportFontFamilies families_;
};

}  // namespace orrin

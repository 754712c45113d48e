// Writes the spreadsheet templates that the application hands to its users
// (the hydrostatic table, the ballast and oil tank tables and the hold data
// of the cargo trimming tool), filled with example rows, into one folder:
//
//   orrin_make_templates <folder>
//     <folder>/Hydrostatic.xlsx
//     <folder>/ballast/{Volume_Trim,Sounding,Volume}.xlsx
//     <folder>/oil/{Volume_Trim,Sounding,Volume}.xlsx
//     <folder>/cargo_trimming/Data.xlsx
//
// Runs at build time. The files carry a fixed creation date, so a rebuild
// gives the same bytes.
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Example figures to `decimals` places; never a negative zero, which a
// spreadsheet writes as "-0" and an import would show as "-0.0".
double rounded(double x, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::round(x * scale) / scale;
    return r == 0.0 ? 0.0 : r;
}

// One workbook being written; reports the first failure.
class Book {
public:
    explicit Book(const fs::path &path) : path_(path.string()) {
        book_ = workbook_new(path_.c_str());
        if (!book_) return;
        lxw_doc_properties props{};
        props.title = const_cast<char *>("Keelbook Orrin template");
        props.author = const_cast<char *>("Keelbook Orrin");
        props.created = 1735689600;  // 2025-01-01 00:00 UTC
        workbook_set_properties(book_, &props);
        bold_ = workbook_add_format(book_);
        format_set_bold(bold_);
    }

    bool ok() const { return book_ != nullptr; }
    lxw_worksheet *sheet(const char *name) { return workbook_add_worksheet(book_, name); }
    lxw_format *bold() const { return bold_; }
    lxw_format *numberFormat(const char *pattern) {
        lxw_format *f = workbook_add_format(book_);
        format_set_num_format(f, pattern);
        return f;
    }

    bool close() {
        if (!book_) {
            std::fprintf(stderr, "cannot create %s\n", path_.c_str());
            return false;
        }
        const lxw_error err = workbook_close(book_);
        book_ = nullptr;
        if (err != LXW_NO_ERROR) {
            std::fprintf(stderr, "cannot write %s: %s\n", path_.c_str(), lxw_strerror(err));
            return false;
        }
        return true;
    }

private:
    std::string path_;
    lxw_workbook *book_ = nullptr;
    lxw_format *bold_ = nullptr;
};

// Row 1 a header, then one row per draft: draft (m), displacement (t),
// TPC (t/cm), LCF from the aft perpendicular (m), MTC (t·m/cm). A bulk
// carrier of 190 m between perpendiculars at light drafts.
bool writeHydrostatic(const fs::path &folder) {
    Book book(folder / "Hydrostatic.xlsx");
    if (!book.ok()) return book.close();
    lxw_worksheet *ws = book.sheet("Hydrostatic");
    const char *headers[] = {"Draft (m)", "Displacement (t)", "TPC (t/cm)", "LCF (m)", "MTC (t·m/cm)"};
    for (int c = 0; c < 5; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), headers[c], book.bold());
    worksheet_set_column(ws, 0, 4, 18, nullptr);
    worksheet_freeze_panes(ws, 1, 0);
    lxw_format *two = book.numberFormat("0.00");
    lxw_format *one = book.numberFormat("0.0");

    // Hundredths throughout, so every figure is an exact decimal.
    long displacement = 2513000;  // 25130.00 t at 5.00 m
    for (int i = 0; i <= 10; ++i) {
        const long tpc = 5390 + 5 * i;  // 53.90 t/cm rising by 0.05
        if (i > 0) displacement += 5 * (tpc - 5 + tpc);  // 0.1 m at the mean TPC of the step
        const lxw_row_t row = lxw_row_t(i + 1);
        worksheet_write_number(ws, row, 0, (500 + 10 * i) / 100.0, two);
        worksheet_write_number(ws, row, 1, displacement / 100.0, two);
        worksheet_write_number(ws, row, 2, tpc / 100.0, two);
        worksheet_write_number(ws, row, 3, (9895 - 4 * i) / 100.0, two);
        worksheet_write_number(ws, row, 4, (7020 + 41 * i) / 10.0, one);
    }
    return book.close();
}

// An example tank: its volume at a sounding, and how far a trim of one
// metre moves the liquid surface at the sounding pipe.
struct Tank {
    double maxSounding;        // m, in steps of 0.1
    double area;               // m² at the bottom
    double widening;           // m² more per metre of height
    double correctionPerTrim;  // m of sounding per m of trim
};

double tankVolume(const Tank &t, double sounding) {
    const double s = std::max(0.0, std::min(sounding, t.maxSounding));
    return t.area * s + 0.5 * t.widening * s * s;
}

const std::vector<double> &trims() {
    // Eleven trims, by the head (negative) to by the stern, for B3 to L3.
    static const std::vector<double> values = {-1.0, -0.5, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0};
    return values;
}

int soundingSteps(const Tank &t) { return int(std::lround(t.maxSounding * 10)); }

// Rows 1 and 2 headings; from row 3 the soundings in column A and the
// volumes in column B.
bool writeVolumeTable(const fs::path &path, const Tank &tank) {
    Book book(path);
    if (!book.ok()) return book.close();
    lxw_worksheet *ws = book.sheet("Volume");
    worksheet_write_string(ws, 0, 0, "Volume table", book.bold());
    worksheet_write_string(ws, 1, 0, "Sounding (m)", book.bold());
    worksheet_write_string(ws, 1, 1, "Volume (m³)", book.bold());
    worksheet_set_column(ws, 0, 1, 16, nullptr);
    lxw_format *two = book.numberFormat("0.00");
    for (int i = 0; i <= soundingSteps(tank); ++i) {
        const double sounding = i / 10.0;
        worksheet_write_number(ws, lxw_row_t(2 + i), 0, sounding, two);
        worksheet_write_number(ws, lxw_row_t(2 + i), 1, rounded(tankVolume(tank, sounding), 2), two);
    }
    return book.close();
}

// Rows 1 and 2 headings; row 3 a heading in A3 and the trims rising from B3
// to L3; from row 4 the soundings in column A and, under each trim, its
// column of values.
bool writeTrimTable(const fs::path &path, const Tank &tank, bool volumes) {
    Book book(path);
    if (!book.ok()) return book.close();
    lxw_worksheet *ws = book.sheet(volumes ? "Volume_Trim" : "Sounding");
    worksheet_write_string(ws, 0, 0, volumes ? "Volume by trim (m³)" : "Sounding correction by trim (m)",
                           book.bold());
    worksheet_write_string(ws, 1, 0, "Sounding (m) down, trim (m) across", nullptr);
    worksheet_write_string(ws, 2, 0, "Sounding \\ Trim", book.bold());
    worksheet_set_column(ws, 0, 0, 18, nullptr);
    worksheet_set_column(ws, 1, lxw_col_t(trims().size()), 10, nullptr);
    lxw_format *two = book.numberFormat("0.00");
    lxw_format *three = book.numberFormat("0.000");
    for (size_t c = 0; c < trims().size(); ++c)
        worksheet_write_number(ws, 2, lxw_col_t(c + 1), trims()[c], book.bold());
    for (int i = 0; i <= soundingSteps(tank); ++i) {
        const double sounding = i / 10.0;
        const lxw_row_t row = lxw_row_t(3 + i);
        worksheet_write_number(ws, row, 0, sounding, two);
        for (size_t c = 0; c < trims().size(); ++c) {
            const double correction = -tank.correctionPerTrim * trims()[c];
            if (volumes) {
                worksheet_write_number(ws, row, lxw_col_t(c + 1),
                                       rounded(tankVolume(tank, sounding + correction), 2), two);
            } else {
                worksheet_write_number(ws, row, lxw_col_t(c + 1), rounded(correction, 3), three);
            }
        }
    }
    return book.close();
}

bool writeTankTemplates(const fs::path &folder, const Tank &tank) {
    fs::create_directories(folder);
    return writeVolumeTable(folder / "Volume.xlsx", tank) &&
           writeTrimTable(folder / "Sounding.xlsx", tank, false) &&
           writeTrimTable(folder / "Volume_Trim.xlsx", tank, true);
}

// Row 1 a header; row 2 the hold LCGs in E2 to M2 (CH 1 to CH 9, metres
// from midship, aft positive as the cargo trimming calculation takes them);
// from row 2 down the drafts in column A and LCF (from midship, aft
// positive), TPC and MTC in columns B to D. A Capesize bulk carrier of nine
// holds near her loaded drafts, hold 1 the foremost.
bool writeHoldData(const fs::path &folder) {
    fs::create_directories(folder);
    Book book(folder / "Data.xlsx");
    if (!book.ok()) return book.close();
    lxw_worksheet *ws = book.sheet("Data");
    // The headers say the sign: a table from the ship's book may give LCF
    // and LCGs forward positive, or from the aft perpendicular.
    const char *headers[] = {"Draft (m)", "LCF (m from midship, + aft)", "TPC (t/cm)", "MTC (t·m/cm)"};
    for (int c = 0; c < 4; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), headers[c], book.bold());
    for (int h = 0; h < 9; ++h) {
        const std::string name = "CH " + std::to_string(h + 1);
        worksheet_write_string(ws, 0, lxw_col_t(4 + h), name.c_str(), book.bold());
        worksheet_write_number(ws, 1, lxw_col_t(4 + h), 26.0 * h - 112.0, nullptr);
    }
    worksheet_write_string(ws, 0, 13, "Row 2, CH 1 to CH 9: LCG of the hold (m from midship, + aft)", nullptr);
    worksheet_set_column(ws, 0, 3, 14, nullptr);
    worksheet_set_column(ws, 1, 1, 28, nullptr);
    worksheet_set_column(ws, 4, 12, 8, nullptr);
    worksheet_freeze_panes(ws, 1, 0);
    lxw_format *two = book.numberFormat("0.00");
    lxw_format *one = book.numberFormat("0.0");
    for (int i = 0; i <= 10; ++i) {
        const lxw_row_t row = lxw_row_t(1 + i);
        worksheet_write_number(ws, row, 0, (1100 + 10 * i) / 100.0, two);
        worksheet_write_number(ws, row, 1, (6 * i - 485) / 100.0, two);
        worksheet_write_number(ws, row, 2, (11820 + 6 * i) / 100.0, two);
        worksheet_write_number(ws, row, 3, (17950 + 60 * i) / 10.0, one);
    }
    return book.close();
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot create %s: %s\n", folder.string().c_str(), ec.message().c_str());
        return 1;
    }
    // A double-bottom ballast tank and a fuel oil settling tank.
    const Tank ballast{2.0, 230.0, 20.0, 0.042};
    const Tank oil{3.0, 45.0, 3.0, 0.031};
    const bool ok = writeHydrostatic(folder) && writeTankTemplates(folder / "ballast", ballast) &&
                    writeTankTemplates(folder / "oil", oil) && writeHoldData(folder / "cargo_trimming");
    return ok ? 0 : 1;
}

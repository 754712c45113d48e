// Writes an .xlsx fixture with libxlsxwriter from a plain description.
//
// libxlsxwriter and QuaZip both carry their own minizip with the same symbol
// names and different signatures, so they cannot share a process: tests that
// read workbooks with our reader (on QuaZip) make their fixtures through this
// separate program.
//
// Usage: xlsx_fixture_writer OUT.xlsx < description
// Description, one tab-separated line per item:
//   sheet NAME
//   num ROW COL VALUE        (0-based row and column)
//   str ROW COL TEXT
//   bool ROW COL 0|1
//   formula ROW COL FORMULA CACHED_VALUE
//   blank ROW COL            (an empty cell with a format)
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

static std::vector<std::string> split(const std::string &line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    out.push_back(cur);
    return out;
}

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.xlsx < description\n", argv[0]);
        return 2;
    }
    lxw_workbook *wb = workbook_new(argv[1]);
    if (!wb) return 1;
    lxw_format *bordered = workbook_add_format(wb);
    format_set_border(bordered, LXW_BORDER_THIN);
    lxw_worksheet *ws = nullptr;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> f = split(line);
        if (f[0] == "sheet") {
            ws = workbook_add_worksheet(wb, f.size() > 1 && !f[1].empty() ? f[1].c_str() : nullptr);
            continue;
        }
        if (!ws) ws = workbook_add_worksheet(wb, nullptr);
        if (f.size() < 3) return 3;
        const lxw_row_t row = lxw_row_t(std::strtoul(f[1].c_str(), nullptr, 10));
        const lxw_col_t col = lxw_col_t(std::strtoul(f[2].c_str(), nullptr, 10));
        if (f[0] == "num" && f.size() > 3)
            worksheet_write_number(ws, row, col, std::strtod(f[3].c_str(), nullptr), nullptr);
        else if (f[0] == "str" && f.size() > 3)
            worksheet_write_string(ws, row, col, f[3].c_str(), nullptr);
        else if (f[0] == "bool" && f.size() > 3)
            worksheet_write_boolean(ws, row, col, f[3] == "1", nullptr);
        else if (f[0] == "formula" && f.size() > 4)
            worksheet_write_formula_num(ws, row, col, f[3].c_str(), nullptr, std::strtod(f[4].c_str(), nullptr));
        else if (f[0] == "blank")
            worksheet_write_blank(ws, row, col, bordered);
        else
            return 3;
    }
    return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}

// Writes the hydrostatic workbook that bench_xlsx reads:
//   bench_xlsx_workbook_writer <path> <rows>
// A header row, then <rows> rows of draft, displacement, TPC, LCF and MTC.
// A program of its own because libxlsxwriter and QuaZip both export the
// minizip functions and cannot share one process.
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <path> <rows>\n", argv[0]);
        return 2;
    }
    const long rows = std::strtol(argv[2], nullptr, 10);
    lxw_workbook *wb = workbook_new(argv[1]);
    if (!wb || rows <= 0) return 1;
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Hydrostatic");
    const char *headers[] = {"Draft (m)", "Displacement (t)", "TPC (t/cm)", "LCF (m)", "MTC (t·m/cm)"};
    for (int c = 0; c < 5; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), headers[c], nullptr);
    double displacement = 4000.0;
    for (long i = 0; i < rows; ++i) {
        const double draft = 1.0 + i * 0.01;
        const double tpc = 40.0 + i * 0.004;
        displacement += tpc;  // 1 cm more draft
        const lxw_row_t row = lxw_row_t(i + 1);
        worksheet_write_number(ws, row, 0, draft, nullptr);
        worksheet_write_number(ws, row, 1, displacement, nullptr);
        worksheet_write_number(ws, row, 2, tpc, nullptr);
        worksheet_write_number(ws, row, 3, 95.0 - i * 0.0007, nullptr);
        worksheet_write_number(ws, row, 4, 600.0 + i * 0.11, nullptr);
    }
    return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}

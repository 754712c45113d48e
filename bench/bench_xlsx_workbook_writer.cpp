// Writes the workbooks that bench_xlsx reads:
//   bench_xlsx_workbook_writer <kind> <path> <rows>
// kind "hydrostatic": a header row, then <rows> rows of draft, displacement,
//   TPC, LCF and MTC;
// kind "volume": two heading rows, then <rows> rows of sounding and volume;
// kind "trim": two heading rows, the heading "Trim" in A3 and eleven trims
//   in B3 to L3, then <rows> rows of a sounding and a value under each trim
//   (the sounding-correction and the volume-by-trim tables have this form);
// kind "hold": a heading row, then <rows> rows of draft, LCF, TPC and MTC
//   with the LCGs of holds 1 to 9 in E2 to M2.
// A program of its own because libxlsxwriter and QuaZip both export the
// minizip functions and cannot share one process.
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void writeHydrostatic(lxw_worksheet *ws, long rows) {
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
}

void writeVolume(lxw_worksheet *ws, long rows) {
    worksheet_write_string(ws, 0, 0, "Volume table", nullptr);
    worksheet_write_string(ws, 1, 0, "Sounding, m", nullptr);
    worksheet_write_string(ws, 1, 1, "Volume, m3", nullptr);
    for (long i = 0; i < rows; ++i) {
        const lxw_row_t row = lxw_row_t(i + 2);
        worksheet_write_number(ws, row, 0, i * 0.01, nullptr);
        worksheet_write_number(ws, row, 1, i * 1.37 + 0.25, nullptr);
    }
}

void writeTrim(lxw_worksheet *ws, long rows) {
    worksheet_write_string(ws, 0, 0, "Table by trim", nullptr);
    worksheet_write_string(ws, 1, 0, "Sounding, m", nullptr);
    worksheet_write_string(ws, 2, 0, "Trim", nullptr);
    for (int t = 0; t < 11; ++t) worksheet_write_number(ws, 2, lxw_col_t(t + 1), -2.0 + t * 0.5, nullptr);
    for (long i = 0; i < rows; ++i) {
        const lxw_row_t row = lxw_row_t(i + 3);
        worksheet_write_number(ws, row, 0, i * 0.01, nullptr);
        for (int t = 0; t < 11; ++t) worksheet_write_number(ws, row, lxw_col_t(t + 1), i * 0.9 + t * 0.013, nullptr);
    }
}

void writeHold(lxw_worksheet *ws, long rows) {
    const char *headers[] = {"Draft", "LCF", "TPC", "MTC"};
    for (int c = 0; c < 4; ++c) worksheet_write_string(ws, 0, lxw_col_t(c), headers[c], nullptr);
    for (int h = 0; h < 9; ++h) worksheet_write_number(ws, 1, lxw_col_t(4 + h), 120.0 - h * 14.5, nullptr);
    for (long i = 0; i < rows; ++i) {
        const lxw_row_t row = lxw_row_t(i + 1);
        worksheet_write_number(ws, row, 0, 2.0 + i * 0.01, nullptr);
        worksheet_write_number(ws, row, 1, 90.0 - i * 0.001, nullptr);
        worksheet_write_number(ws, row, 2, 40.0 + i * 0.004, nullptr);
        worksheet_write_number(ws, row, 3, 600.0 + i * 0.11, nullptr);
    }
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s hydrostatic|volume|trim|hold <path> <rows>\n", argv[0]);
        return 2;
    }
    const char *kind = argv[1];
    const long rows = std::strtol(argv[3], nullptr, 10);
    lxw_workbook *wb = workbook_new(argv[2]);
    if (!wb || rows <= 0) return 1;
    lxw_worksheet *ws = workbook_add_worksheet(wb, "Sheet1");
    if (std::strcmp(kind, "hydrostatic") == 0) writeHydrostatic(ws, rows);
    else if (std::strcmp(kind, "volume") == 0) writeVolume(ws, rows);
    else if (std::strcmp(kind, "trim") == 0) writeTrim(ws, rows);
    else if (std::strcmp(kind, "hold") == 0) writeHold(ws, rows);
    else return 2;
    return workbook_close(wb) == LXW_NO_ERROR ? 0 : 1;
}

/*
 * Collects cells as tab-separated lines in memory; nothing reaches the disk until write() starts
 * the writer program and feeds it the lines on standard input. Cells belong to the sheet named
 * last, so sheet() comes before the cells meant for it.
 */
#pragma once
// Builds an .xlsx fixture through xlsx_fixture_writer (a separate process,
// since libxlsxwriter cannot share a process with QuaZip).
#include <QProcess>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

namespace orrin::testing {

// One cell: nothing, a number or a text.
using FixtureCell = std::variant<std::monostate, double, QString>;
using FixtureSheet = std::vector<std::vector<FixtureCell>>;

class XlsxFixture {
public:
    XlsxFixture &sheet(const QString &name = QString()) {
        lines_ << QStringLiteral("sheet\t") + name;
        return *this;
    }
    XlsxFixture &number(int row, int col, double v) {
        // 17 significant digits bring a double back exactly: 0.1 is sent as 0.10000000000000001.
        lines_ << QStringLiteral("num\t%1\t%2\t%3").arg(row).arg(col).arg(v, 0, 'g', 17);
        return *this;
    }
    XlsxFixture &text(int row, int col, const QString &s) {
        // The text goes in as it is, so it must hold no tab or line break: these separate the
        // fields and items for the writer.
        lines_ << QStringLiteral("str\t%1\t%2\t%3").arg(row).arg(col).arg(s);
        return *this;
    }
    XlsxFixture &boolean(int row, int col, bool b) {
        lines_ << QStringLiteral("bool\t%1\t%2\t%3").arg(row).arg(col).arg(b ? 1 : 0);
        return *this;
    }
    XlsxFixture &formula(int row, int col, const QString &f, double cached) {
        lines_ << QStringLiteral("formula\t%1\t%2\t%3\t%4").arg(row).arg(col).arg(f).arg(cached, 0, 'g', 17);
        return *this;
    }
    XlsxFixture &blank(int row, int col) {
        lines_ << QStringLiteral("blank\t%1\t%2").arg(row).arg(col);
        return *this;
    }
    // A whole sheet from rows of cells.
    XlsxFixture &rows(const FixtureSheet &cells, const QString &name = QString()) {
        sheet(name);
        for (std::size_t r = 0; r < cells.size(); ++r)
            for (std::size_t c = 0; c < cells[r].size(); ++c) {
                // An empty cell matches neither type and adds no line, but still takes up its
                // column.
                if (const double *d = std::get_if<double>(&cells[r][c])) number(int(r), int(c), *d);
                if (const QString *s = std::get_if<QString>(&cells[r][c])) text(int(r), int(c), *s);
            }
        return *this;
    }
    // Writes the workbook; false when the writer failed.
    bool write(const QString &path) const {
        QProcess p;
        p.start(QStringLiteral(XLSX_FIXTURE_WRITER), {path});
        if (!p.waitForStarted()) return false;
        p.write(lines_.join(QLatin1Char('\n')).toUtf8());
        // The writer reads until its input ends, so without this it would never save and the wait
        // below would time out.
        p.closeWriteChannel();
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

private:
    QStringList lines_;
};

}  // namespace orrin::testing

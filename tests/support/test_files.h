#pragma once
// Small file helpers the tests share.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace orrin::testing {

// The whole file, or nothing when it cannot be read.
inline QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

}  // namespace orrin::testing

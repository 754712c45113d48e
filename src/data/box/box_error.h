#pragma once
// The error thrown inside the encoder and decoder. It never leaves the box
// layer: the public operations catch it and return a BoxFailure.
#include <QString>

#include <exception>

namespace orrin {

class BoxError : public std::exception {
public:
    explicit BoxError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &message() const { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// The text of a read that runs past the end of its bytes.
inline QString notEnoughBytesText() { return QStringLiteral("Not enough bytes available."); }

}  // namespace orrin

#pragma once
// Checks the publisher signature of a downloaded program before it may be
// started. A check that cannot be made fails: no signature tool, no trust
// store, an unreadable file, a signature that does not verify or one made
// by anybody but the expected publisher.
#include <QString>
#include <memory>
#include <optional>

namespace orrin {

class CodeSignatureVerifier {
public:
    virtual ~CodeSignatureVerifier() = default;
    // Empty when `path` carries a valid signature of the expected publisher;
    // otherwise the reason, for the user ("Update error: " + reason).
    virtual QString verify(const QString &path) const = 0;
};

// Authenticode through osslsigncode. Only the file's primary signature
// counts: taken out with `extract-signature` and stripped of the signatures
// nested in it, it is put alone on a copy of the file, which `verify` checks
// against `caFile` (the system's trust store when empty). That same
// signature names the signer, whose certificate must carry exactly one
// common name, equal to `expectedPublisher` as a whole.
class OsslsigncodeVerifier : public CodeSignatureVerifier {
public:
    OsslsigncodeVerifier(QString program, QString expectedPublisher, QString caFile = {});
    QString verify(const QString &path) const override;

    // The common name in the subject of the signer's own certificate, read
    // from a PKCS#7 signature in PEM form. None unless the signature has one
    // signer, one certificate of that signer, and one common-name attribute
    // in its subject.
    static std::optional<QString> signerCommonName(const QByteArray &pkcs7Pem);

private:
    QString program_;
    QString expectedPublisher_;
    QString caFile_;
};

// Refuses everything, with `reason`: where no check can be made.
class UnavailableVerifier : public CodeSignatureVerifier {
public:
    explicit UnavailableVerifier(QString reason) : reason_(std::move(reason)) {}
    QString verify(const QString &) const override { return reason_; }

private:
    QString reason_;
};

// The platform's check: WinVerifyTrust on Windows (the primary signature,
// whose verified signer is then named), osslsigncode elsewhere
// (found on PATH), else one that refuses. `caFile` is used by osslsigncode only.
std::unique_ptr<CodeSignatureVerifier> platformSignatureVerifier(const QString &expectedPublisher,
                                                                 const QString &caFile = {});

}  // namespace orrin

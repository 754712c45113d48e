#pragma once
// Checks the publisher signature of a downloaded program before it may be
// started. A check that cannot be made fails: no signature tool, no trust
// store, an unreadable file, a signature that does not verify or one made
// by anybody but the expected publisher.
#include <QString>
#include <memory>

namespace orrin {

class CodeSignatureVerifier {
public:
    virtual ~CodeSignatureVerifier() = default;
    // Empty when `path` carries a valid signature of the expected publisher;
    // otherwise the reason, for the user ("Update error: " + reason).
    virtual QString verify(const QString &path) const = 0;
};

// Authenticode through `osslsigncode verify`: the chain must verify against
// `caFile` (the system's trust store when empty) and the signer's common
// name must equal `expectedPublisher`.
class OsslsigncodeVerifier : public CodeSignatureVerifier {
public:
    OsslsigncodeVerifier(QString program, QString expectedPublisher, QString caFile = {});
    QString verify(const QString &path) const override;

    // The common name of the primary signer in osslsigncode's report, or
    // empty when there is none.
    static QString signerCommonName(const QString &report);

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

// The platform's check: WinVerifyTrust on Windows, osslsigncode elsewhere
// (found on PATH), else one that refuses. `caFile` is used by osslsigncode only.
std::unique_ptr<CodeSignatureVerifier> platformSignatureVerifier(const QString &expectedPublisher,
                                                                 const QString &caFile = {});

}  // namespace orrin

#include "io/code_signature.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef _WIN32
#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#endif

namespace orrin {

namespace {
constexpr int kVerifyTimeoutMs = 60000;
const QString kDefaultTrustStore = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");
}  // namespace

OsslsigncodeVerifier::OsslsigncodeVerifier(QString program, QString expectedPublisher, QString caFile)
    : program_(std::move(program)), expectedPublisher_(std::move(expectedPublisher)), caFile_(std::move(caFile)) {}

QString OsslsigncodeVerifier::signerCommonName(const QString &report) {
    // "Signer's certificate:" is followed by the primary signer's block; its
    // first "Subject:" line is the signer's own certificate.
    const qsizetype block = report.indexOf(QStringLiteral("Signer's certificate:"));
    if (block < 0) return {};
    static const QRegularExpression subjectLine(QStringLiteral("Subject:\\s*([^\\r\\n]*)"));
    const auto m = subjectLine.match(report, block);
    if (!m.hasMatch()) return {};
    static const QRegularExpression cn(QStringLiteral("/CN=([^/]*)"));
    QString name;
    auto it = cn.globalMatch(m.captured(1));
    while (it.hasNext()) name = it.next().captured(1);  // the last CN of the subject
    return name.trimmed();
}

QString OsslsigncodeVerifier::verify(const QString &path) const {
    if (expectedPublisher_.isEmpty()) return QStringLiteral("no expected publisher is configured");
    if (!QFileInfo(path).isFile()) return QStringLiteral("the downloaded file is missing");
    const QString ca = caFile_.isEmpty() ? kDefaultTrustStore : caFile_;
    if (!QFileInfo(ca).isReadable()) return QStringLiteral("no trust store to check the signature against");
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program_, {QStringLiteral("verify"), QStringLiteral("-CAfile"), ca, QStringLiteral("-in"), path});
    if (!p.waitForStarted()) return QStringLiteral("the signature check could not be started");
    if (!p.waitForFinished(kVerifyTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("the signature check did not finish");
    }
    const QString report = QString::fromUtf8(p.readAll());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 ||
        !report.contains(QStringLiteral("Signature verification: ok")))
        return QStringLiteral("the installer has no valid signature");
    const QString signer = signerCommonName(report);
    if (signer != expectedPublisher_)
        return QStringLiteral("the installer is not signed by %1").arg(expectedPublisher_);
    return {};
}

#ifdef _WIN32
namespace {

// The common name of the signer of an Authenticode-signed file, or empty.
QString windowsSignerName(const std::wstring &file) {
    HCERTSTORE store = nullptr;
    HCRYPTMSG msg = nullptr;
    QString name;
    if (!CryptQueryObject(CERT_QUERY_OBJECT_FILE, file.c_str(), CERT_QUERY_CONTENT_FLAG_PKCS7_SIGNED_EMBED,
                          CERT_QUERY_FORMAT_FLAG_BINARY, 0, nullptr, nullptr, nullptr, &store, &msg, nullptr))
        return name;
    DWORD size = 0;
    if (CryptMsgGetParam(msg, CMSG_SIGNER_CERT_INFO_PARAM, 0, nullptr, &size) && size > 0) {
        std::vector<BYTE> buf(size);
        if (CryptMsgGetParam(msg, CMSG_SIGNER_CERT_INFO_PARAM, 0, buf.data(), &size)) {
            auto *info = reinterpret_cast<PCERT_INFO>(buf.data());
            PCCERT_CONTEXT cert = CertFindCertificateInStore(store, X509_ASN_ENCODING | PKCS_7_ASN_ENCODING, 0,
                                                             CERT_FIND_SUBJECT_CERT, info, nullptr);
            if (cert) {
                wchar_t text[512] = {};
                if (CertGetNameStringW(cert, CERT_NAME_ATTR_TYPE, 0, const_cast<char *>(szOID_COMMON_NAME), text, 512) > 1)
                    name = QString::fromWCharArray(text);
                CertFreeCertificateContext(cert);
            }
        }
    }
    CryptMsgClose(msg);
    CertCloseStore(store, 0);
    return name;
}

class WinTrustVerifier : public CodeSignatureVerifier {
public:
    explicit WinTrustVerifier(QString expectedPublisher) : expected_(std::move(expectedPublisher)) {}
    QString verify(const QString &path) const override {
        if (expected_.isEmpty()) return QStringLiteral("no expected publisher is configured");
        const std::wstring file = path.toStdWString();
        WINTRUST_FILE_INFO fileInfo = {};
        fileInfo.cbStruct = sizeof(fileInfo);
        fileInfo.pcwszFilePath = file.c_str();
        WINTRUST_DATA data = {};
        data.cbStruct = sizeof(data);
        data.dwUIChoice = WTD_UI_NONE;
        data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
        data.dwUnionChoice = WTD_CHOICE_FILE;
        data.pFile = &fileInfo;
        data.dwStateAction = WTD_STATEACTION_VERIFY;
        GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
        const LONG status = WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
        data.dwStateAction = WTD_STATEACTION_CLOSE;
        WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
        if (status != ERROR_SUCCESS) return QStringLiteral("the installer has no valid signature");
        if (windowsSignerName(file) != expected_)
            return QStringLiteral("the installer is not signed by %1").arg(expected_);
        return {};
    }

private:
    QString expected_;
};

}  // namespace
#endif

std::unique_ptr<CodeSignatureVerifier> platformSignatureVerifier(const QString &expectedPublisher,
                                                                 const QString &caFile) {
#ifdef _WIN32
    Q_UNUSED(caFile);
    return std::make_unique<WinTrustVerifier>(expectedPublisher);
#else
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("osslsigncode"));
    if (tool.isEmpty())
        return std::make_unique<UnavailableVerifier>(QStringLiteral("no code-signature check is available"));
    return std::make_unique<OsslsigncodeVerifier>(tool, expectedPublisher, caFile);
#endif
}

}  // namespace orrin

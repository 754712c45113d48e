#include "io/code_signature.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#ifdef _WIN32
#include <windows.h>
#include <softpub.h>
#include <wincrypt.h>
#include <wintrust.h>
#endif
// After wincrypt.h: OpenSSL's headers take back the names it defines.
#include <openssl/bio.h>
#include <openssl/crypto.h>
#include <openssl/objects.h>
#include <openssl/pem.h>
#include <openssl/pkcs7.h>
#include <openssl/x509.h>


namespace orrin {

namespace {

constexpr int kToolTimeoutMs = 60000;
constexpr qint64 kMaxSignatureBytes = 4 * 1024 * 1024;
const QString kDefaultTrustStore = QStringLiteral("/etc/ssl/certs/ca-certificates.crt");

struct ToolRun {
    QString problem;  // the tool did not start or did not finish
    bool succeeded = false;
    QByteArray output;
};

// Runs the signature tool with `args`, an argument list (no shell).
ToolRun runTool(const QString &program, const QStringList &args) {
    ToolRun run;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForStarted()) {
        run.problem = QStringLiteral("the signature check could not be started");
        return run;
    }
    if (!p.waitForFinished(kToolTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        run.problem = QStringLiteral("the signature check did not finish");
        return run;
    }
    run.output = p.readAll();
    run.succeeded = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    return run;
}

template <typename T, void (*Free)(T *)>
struct Freer {
    void operator()(T *p) const { Free(p); }
};
using Pkcs7Ptr = std::unique_ptr<PKCS7, Freer<PKCS7, PKCS7_free>>;
using BioPtr = std::unique_ptr<BIO, Freer<BIO, BIO_free_all>>;

// The subject's common-name attribute itself, when it has exactly one.
std::optional<QString> soleCommonName(const X509 *cert) {
    const X509_NAME *subject = X509_get_subject_name(cert);
    const int at = X509_NAME_get_index_by_NID(subject, NID_commonName, -1);
    if (at < 0 || X509_NAME_get_index_by_NID(subject, NID_commonName, at) >= 0) return std::nullopt;
    const ASN1_STRING *value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(subject, at));
    unsigned char *utf8 = nullptr;
    const int length = ASN1_STRING_to_UTF8(&utf8, value);
    if (length < 0 || !utf8) return std::nullopt;
    const QByteArray bytes(reinterpret_cast<const char *>(utf8), length);
    OPENSSL_free(utf8);
    if (bytes.contains('\0')) return std::nullopt;
    return QString::fromUtf8(bytes);
}

}  // namespace

OsslsigncodeVerifier::OsslsigncodeVerifier(QString program, QString expectedPublisher, QString caFile)
    : program_(std::move(program)), expectedPublisher_(std::move(expectedPublisher)), caFile_(std::move(caFile)) {}

std::optional<QString> OsslsigncodeVerifier::signerCommonName(const QByteArray &pkcs7Pem) {
    if (pkcs7Pem.isEmpty() || pkcs7Pem.size() > kMaxSignatureBytes) return std::nullopt;
    BioPtr bio(BIO_new_mem_buf(pkcs7Pem.constData(), int(pkcs7Pem.size())));
    if (!bio) return std::nullopt;
    Pkcs7Ptr p7(PEM_read_bio_PKCS7(bio.get(), nullptr, nullptr, nullptr));
    if (!p7 || !PKCS7_type_is_signed(p7.get()) || !p7->d.sign) return std::nullopt;

    // One signer, named by its issuer and serial number, and exactly one
    // certificate in the signature that carries them: the one whose chain
    // was checked is then the one whose name is read.
    STACK_OF(PKCS7_SIGNER_INFO) *infos = PKCS7_get_signer_info(p7.get());
    if (!infos || sk_PKCS7_SIGNER_INFO_num(infos) != 1) return std::nullopt;
    const PKCS7_ISSUER_AND_SERIAL *id = sk_PKCS7_SIGNER_INFO_value(infos, 0)->issuer_and_serial;
    STACK_OF(X509) *certs = p7->d.sign->cert;
    if (!id || !certs) return std::nullopt;
    X509 *signer = nullptr;
    int matches = 0;
    for (int i = 0; i < sk_X509_num(certs); ++i) {
        X509 *cert = sk_X509_value(certs, i);
        if (X509_NAME_cmp(X509_get_issuer_name(cert), id->issuer) == 0 &&
            ASN1_INTEGER_cmp(X509_get0_serialNumber(cert), id->serial) == 0) {
            signer = cert;
            ++matches;
        }
    }
    if (matches != 1) return std::nullopt;

    return soleCommonName(signer);
}

QString OsslsigncodeVerifier::verify(const QString &path) const {
    if (expectedPublisher_.isEmpty()) return QStringLiteral("no expected publisher is configured");
    if (!QFileInfo(path).isFile()) return QStringLiteral("the downloaded file is missing");
    const QString ca = caFile_.isEmpty() ? kDefaultTrustStore : caFile_;
    if (!QFileInfo(ca).isReadable()) return QStringLiteral("no trust store to check the signature against");

    const ToolRun chain =
        runTool(program_, {QStringLiteral("verify"), QStringLiteral("-CAfile"), ca, QStringLiteral("-in"), path});
    if (!chain.problem.isEmpty()) return chain.problem;
    if (!chain.succeeded || !chain.output.contains("Signature verification: ok"))
        return QStringLiteral("the installer has no valid signature");

    // The signer's name comes from its certificate, never from the printed
    // report (which does not escape every separator inside a value).
    QTemporaryDir scratch;  // readable by this user only
    if (!scratch.isValid()) return QStringLiteral("no temporary folder for the signature check");
    const QString signature = scratch.filePath(QStringLiteral("signature.pem"));
    const ToolRun extract = runTool(program_, {QStringLiteral("extract-signature"), QStringLiteral("-pem"),
                                               QStringLiteral("-in"), path, QStringLiteral("-out"), signature});
    if (!extract.problem.isEmpty()) return extract.problem;
    QFile file(signature);
    if (!extract.succeeded || !file.open(QIODevice::ReadOnly))
        return QStringLiteral("the installer's signature could not be read");
    const std::optional<QString> signer = signerCommonName(file.read(kMaxSignatureBytes + 1));
    if (!signer || *signer != expectedPublisher_)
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
                // The same rule as elsewhere: exactly one common name.
                const unsigned char *der = cert->pbCertEncoded;
                if (X509 *x509 = d2i_X509(nullptr, &der, long(cert->cbCertEncoded))) {
                    name = soleCommonName(x509).value_or(QString());
                    X509_free(x509);
                }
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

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

// A signed PKCS#7 in PEM form, within the size a signature may have.
Pkcs7Ptr readSignature(const QByteArray &pkcs7Pem) {
    if (pkcs7Pem.isEmpty() || pkcs7Pem.size() > kMaxSignatureBytes) return nullptr;
    BioPtr bio(BIO_new_mem_buf(pkcs7Pem.constData(), int(pkcs7Pem.size())));
    if (!bio) return nullptr;
    Pkcs7Ptr p7(PEM_read_bio_PKCS7(bio.get(), nullptr, nullptr, nullptr));
    if (!p7 || !PKCS7_type_is_signed(p7.get()) || !p7->d.sign) return nullptr;
    return p7;
}

// Authenticode keeps further signatures of a file in an unsigned attribute
// of the first signature's signer (Microsoft's SPC_NESTED_SIGNATURE).
constexpr const char *kNestedSignatureOid = "1.3.6.1.4.1.311.2.4.1";

// The primary signature alone, in PEM form: one signer, with the signatures
// nested in it dropped. Unsigned attributes are outside what the signer
// signed, so the signature itself stays as it was.
std::optional<QByteArray> primarySignature(const QByteArray &pkcs7Pem) {
    Pkcs7Ptr p7 = readSignature(pkcs7Pem);
    if (!p7) return std::nullopt;
    STACK_OF(PKCS7_SIGNER_INFO) *infos = PKCS7_get_signer_info(p7.get());
    if (!infos || sk_PKCS7_SIGNER_INFO_num(infos) != 1) return std::nullopt;
    PKCS7_SIGNER_INFO *info = sk_PKCS7_SIGNER_INFO_value(infos, 0);
    std::unique_ptr<ASN1_OBJECT, Freer<ASN1_OBJECT, ASN1_OBJECT_free>> nested(OBJ_txt2obj(kNestedSignatureOid, 1));
    if (!nested) return std::nullopt;
    if (info->unauth_attr) {
        for (int at; (at = X509at_get_attr_by_OBJ(info->unauth_attr, nested.get(), -1)) >= 0;)
            X509_ATTRIBUTE_free(X509at_delete_attr(info->unauth_attr, at));
        if (sk_X509_ATTRIBUTE_num(info->unauth_attr) == 0) {
            sk_X509_ATTRIBUTE_free(info->unauth_attr);
            info->unauth_attr = nullptr;
        }
    }
    BioPtr out(BIO_new(BIO_s_mem()));
    if (!out || !PEM_write_bio_PKCS7(out.get(), p7.get())) return std::nullopt;
    char *data = nullptr;
    const long size = BIO_get_mem_data(out.get(), &data);
    if (size <= 0 || !data) return std::nullopt;
    return QByteArray(data, size);
}

}  // namespace

OsslsigncodeVerifier::OsslsigncodeVerifier(QString program, QString expectedPublisher, QString caFile)
    : program_(std::move(program)), expectedPublisher_(std::move(expectedPublisher)), caFile_(std::move(caFile)) {}

std::optional<QString> OsslsigncodeVerifier::signerCommonName(const QByteArray &pkcs7Pem) {
    Pkcs7Ptr p7 = readSignature(pkcs7Pem);
    if (!p7) return std::nullopt;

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
    const QString invalid = QStringLiteral("the installer has no valid signature");

    // `osslsigncode verify` checks every signature of a file, the nested
    // ones too, and succeeds when any of them verifies. Only the primary
    // signature counts: it is taken out, stripped of the signatures nested
    // in it, and put alone on a copy of the program; that copy is verified
    // (the signer's signature over its signed attributes, their digest of
    // the program, the chain to the trust store for code signing), and the
    // name is read from that same signature.
    QTemporaryDir scratch;  // readable by this user only
    if (!scratch.isValid()) return QStringLiteral("no temporary folder for the signature check");
    const QString signature = scratch.filePath(QStringLiteral("signature.pem"));
    const QString primary = scratch.filePath(QStringLiteral("primary.pem"));
    const QString bare = scratch.filePath(QStringLiteral("unsigned.exe"));
    const QString copy = scratch.filePath(QStringLiteral("primary.exe"));

    const ToolRun extract = runTool(program_, {QStringLiteral("extract-signature"), QStringLiteral("-pem"),
                                               QStringLiteral("-in"), path, QStringLiteral("-out"), signature});
    if (!extract.problem.isEmpty()) return extract.problem;
    if (!extract.succeeded) return invalid;
    QFile file(signature);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("the installer's signature could not be read");
    const std::optional<QByteArray> alone = primarySignature(file.read(kMaxSignatureBytes + 1));
    if (!alone) return invalid;
    QFile primaryFile(primary);
    if (!primaryFile.open(QIODevice::WriteOnly) || primaryFile.write(*alone) != alone->size() || !primaryFile.flush())
        return QStringLiteral("the installer's signature could not be read");
    primaryFile.close();

    const ToolRun strip =
        runTool(program_, {QStringLiteral("remove-signature"), QStringLiteral("-in"), path, QStringLiteral("-out"), bare});
    if (!strip.problem.isEmpty()) return strip.problem;
    if (!strip.succeeded) return invalid;
    const ToolRun attach = runTool(program_, {QStringLiteral("attach-signature"), QStringLiteral("-sigin"), primary,
                                              QStringLiteral("-CAfile"), ca, QStringLiteral("-in"), bare,
                                              QStringLiteral("-out"), copy});
    QFile::remove(bare);  // an installer may be large: one copy at a time
    if (!attach.problem.isEmpty()) return attach.problem;
    if (!attach.succeeded) return invalid;
    const ToolRun chain =
        runTool(program_, {QStringLiteral("verify"), QStringLiteral("-CAfile"), ca, QStringLiteral("-in"), copy});
    if (!chain.problem.isEmpty()) return chain.problem;
    if (!chain.succeeded || !chain.output.contains("Signature verification: ok") ||
        chain.output.contains("Signature verification: failed"))
        return invalid;

    // The signer's name comes from its certificate, never from the printed
    // report (which does not escape every separator inside a value).
    const std::optional<QString> signer = signerCommonName(*alone);
    if (!signer || *signer != expectedPublisher_)
        return QStringLiteral("the installer is not signed by %1").arg(expectedPublisher_);
    return {};
}

#ifdef _WIN32
namespace {

// The common name of the signer whose signature WinVerifyTrust has just
// verified (its state still open), or empty. WinVerifyTrust verifies the
// primary signature alone unless asked for others, so the signer read
// here is that of the primary signature; nested signatures count for
// nothing.
QString verifiedSignerName(HANDLE state) {
    CRYPT_PROVIDER_DATA *provider = WTHelperProvDataFromStateData(state);
    if (!provider || provider->csSigners != 1) return {};
    CRYPT_PROVIDER_SGNR *signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
    if (!signer || signer->csCertChain < 1 || !signer->pasCertChain || !signer->pasCertChain[0].pCert) return {};
    PCCERT_CONTEXT cert = signer->pasCertChain[0].pCert;
    // The same rule as elsewhere: exactly one common name.
    const unsigned char *der = cert->pbCertEncoded;
    QString name;
    if (X509 *x509 = d2i_X509(nullptr, &der, long(cert->cbCertEncoded))) {
        name = soleCommonName(x509).value_or(QString());
        X509_free(x509);
    }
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
        // Read from the verification's own state, before it is closed: the
        // signer of the signature just verified, not one parsed anew.
        const QString signer = status == ERROR_SUCCESS ? verifiedSignerName(data.hWVTStateData) : QString();
        data.dwStateAction = WTD_STATEACTION_CLOSE;
        WinVerifyTrust(static_cast<HWND>(INVALID_HANDLE_VALUE), &action, &data);
        if (status != ERROR_SUCCESS) return QStringLiteral("the installer has no valid signature");
        if (signer != expected_) return QStringLiteral("the installer is not signed by %1").arg(expected_);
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

#pragma once
// Real peers for the network tests, on loopback only: a throw-away
// certificate authority made with openssl, an HTTPS server and an SMTP
// server with TLS from the start (both python3, started as child
// processes), and Windows program images signed with osslsigncode.
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace orrin::testing {

// Certificates made fresh for one test program, in a temporary folder.
class TestPki {
public:
    TestPki();
    bool ok() const { return ok_; }
    QString error() const { return error_; }
    QString path(const QString &name) const { return dir_.filePath(name); }

    // The trusted authority and one nobody trusts.
    QString caPem() const { return path("ca.pem"); }
    QString otherCaPem() const { return path("other-ca.pem"); }
    // Server certificates for "localhost" and 127.0.0.1.
    QString serverCert() const { return path("server.pem"); }
    QString serverKey() const { return path("server.key"); }
    QString untrustedServerCert() const { return path("untrusted-server.pem"); }
    QString untrustedServerKey() const { return path("untrusted-server.key"); }

    // Code-signing: the publisher the tests expect, and another one, both
    // issued by the trusted authority; and one issued by the other authority
    // in the publisher's name.
    static QString publisher() { return QStringLiteral("Keelbook Test Publisher"); }

    enum class Signer { Publisher, OtherPublisher, PublisherFromOtherCa };
    // Writes a small program image to `out`, signed by `signer`. False on failure.
    bool writeSignedProgram(const QString &out, Signer signer) const;
    bool writeUnsignedProgram(const QString &out) const;
    // Writes a program image signed with a code-signing certificate of the
    // trusted authority whose subject is `subject`, in openssl's "-subj" form
    // ("/O=x/CN=y"; a "/" inside a value written "\/"). The certificate is
    // made at the first use of a subject.
    bool writeProgramSignedAs(const QString &out, const QString &subject);
    // Writes a program image whose primary signature is made by `primary`,
    // with a second signature by `nested` nested in it (dual signing, as
    // `osslsigncode sign -nest` makes it). With `alterPrimary` one byte of
    // the primary signer's signature value is changed afterwards, so that
    // the primary no longer verifies while the nested one still does.
    bool writeDualSignedProgram(const QString &out, Signer primary, std::optional<Signer> nested,
                                bool alterPrimary = false) const;

private:
    static QString keyName(Signer signer);
    bool signProgram(const QString &out, const QString &name) const;
    bool sign(const QString &in, const QString &out, const QString &name, bool nest) const;
    bool alterPrimarySignature(const QString &file) const;
    bool run(const QString &program, const QStringList &args);
    bool makeCa(const QString &name, const QString &cn);
    bool makeLeaf(const QString &name, const QString &subject, const QString &ca, const QString &extensions);
    QTemporaryDir dir_;
    QStringList madeSubjects_;
    bool ok_ = false;
    QString error_;
};

// A test suite whose tests share one TestPki, made for the suite.
class PkiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { pki = new TestPki; }
    static void TearDownTestSuite() {
        delete pki;
        pki = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(pki->ok()) << pki->error().toStdString(); }
    static inline TestPki *pki = nullptr;
};

// A python3 peer from tests/support/peers, running until destroyed.
class PeerProcess {
public:
    PeerProcess(const QString &script, const QStringList &args);
    ~PeerProcess();
    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    QString output() const { return output_; }

private:
    QProcess process_;
    int port_ = 0;
    QString output_;
};

QString peersFolder();

}  // namespace orrin::testing

/*
 * Checks that a program's signature is accepted only when it verifies under the given authority
 * and names the given publisher. The tests have pki write a program into a temporary folder,
 * signed in a chosen way, and pass its path to verify(). That returns a text: empty means
 * accepted, anything else is the reason for refusing. The verifiers differ only in the tool, the
 * publisher or the authority file they are given, so each refusal can be traced to one cause.
 */
#include "io/code_signature.h"
#include "test_peers.h"

#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

using namespace orrin;
using orrin::testing::TestPki;

namespace {

// The pki used throughout is inherited from PkiTest. gtest builds a new fixture for each test, so
// the programs of one test are not seen by another.
class CodeSignatureTest : public orrin::testing::PkiTest {
protected:
    // Gives a verifier with the test authority and, unless told otherwise, the right publisher.
    OsslsigncodeVerifier verifier(const QString &publisher = TestPki::publisher()) const {
        return OsslsigncodeVerifier(QStringLiteral("osslsigncode"), publisher, pki->caPem());
    }
    QTemporaryDir dir;
};

TEST_F(CodeSignatureTest, AcceptsOnlyTheExpectedPublisherUnderTheTrustedAuthority) {
    struct Case {
        const char *what;
        TestPki::Signer signer;
        bool trusted;
    };
    // The two refused rows each meet one of the two conditions: the first has the authority
    // without the name, the second the name without the authority.
    const Case cases[] = {
        {"the publisher", TestPki::Signer::Publisher, true},
        {"another publisher of the same authority", TestPki::Signer::OtherPublisher, false},
        {"the publisher's name from an untrusted authority", TestPki::Signer::PublisherFromOtherCa, false},
    };
    for (const Case &c : cases) {
        const QString file = dir.filePath(QStringLiteral("update_setup.exe"));
        // All rounds write to the same path. Stopping on a failed write keeps the previous round's
        // program from being judged in place of this one.
        ASSERT_TRUE(pki->writeSignedProgram(file, c.signer)) << c.what;
        const QString why = verifier().verify(file);
        EXPECT_EQ(why.isEmpty(), c.trusted) << c.what << ": " << why.toStdString();
    }
}

// Files with a signature nested in the primary one: only the primary
// counts, and it must verify whole, whatever the nested one says.
TEST_F(CodeSignatureTest, OnlyThePrimarySignatureCounts) {
    using S = TestPki::Signer;
    struct Case {
        const char *what;
        S primary;
        // nullopt leaves the primary signature as the only one.
        std::optional<S> nested;
        // Spoils the primary signature's bytes while its certificate still carries the publisher's
        // name, so a check of the name alone would be fooled.
        bool alterPrimary;
        bool accepted;
    };
    // The nested signature must not sway the result either way: a good one does not rescue a bad
    // primary, and a foreign or self-made one does not spoil a good primary.
    const Case cases[] = {
        {"the publisher's name from a self-made authority over the publisher's own nested signature",
         S::PublisherFromOtherCa, S::Publisher, false, false},
        {"the publisher's name from a self-made authority over another trusted publisher's",
         S::PublisherFromOtherCa, S::OtherPublisher, false, false},
        {"the publisher's certificate over altered signature bytes, another trusted publisher nested", S::Publisher,
         S::OtherPublisher, true, false},
        {"the publisher's certificate over altered signature bytes, the publisher nested", S::Publisher, S::Publisher,
         true, false},
        {"the publisher's certificate over altered signature bytes, nothing nested", S::Publisher, std::nullopt, true,
         false},
        {"another trusted publisher over the publisher's nested signature", S::OtherPublisher, S::Publisher, false,
         false},
        {"dual signing: the publisher, another publisher nested", S::Publisher, S::OtherPublisher, false, true},
        {"dual signing: the publisher, nested once more by itself", S::Publisher, S::Publisher, false, true},
        {"dual signing: the publisher, a self-made authority nested", S::Publisher, S::PublisherFromOtherCa, false,
         true},
    };
    for (const Case &c : cases) {
        const QString file = dir.filePath(QStringLiteral("update_setup.exe"));
        ASSERT_TRUE(pki->writeDualSignedProgram(file, c.primary, c.nested, c.alterPrimary)) << c.what;
        const QString why = verifier().verify(file);
        EXPECT_EQ(why.isEmpty(), c.accepted) << c.what << ": " << why.toStdString();
        if (!c.accepted) {
            // The reason must be one of the two verdicts on the signature, so a refusal for
            // another cause, such as a tool that did not start, fails the test. The wording is
            // matched in full and has to change together with the verifier's.
            EXPECT_TRUE(why == QStringLiteral("the installer has no valid signature") ||
                        why == QStringLiteral("the installer is not signed by ") + TestPki::publisher())
                << c.what << ": " << why.toStdString();
        }
    }
}

TEST_F(CodeSignatureTest, RefusesUnsignedTamperedAndMissingFiles) {
    const QString unsignedFile = dir.filePath(QStringLiteral("unsigned.exe"));
    ASSERT_TRUE(pki->writeUnsignedProgram(unsignedFile));
    EXPECT_FALSE(verifier().verify(unsignedFile).isEmpty());

    const QString tampered = dir.filePath(QStringLiteral("tampered.exe"));
    ASSERT_TRUE(pki->writeSignedProgram(tampered, TestPki::Signer::Publisher));
    {
        // The inner block closes the file, which writes out its buffer, before the verifier opens
        // it.
        QFile f(tampered);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(0x200);  // the program's code, covered by the signature
        // Replaces one byte in place and leaves the length as it was. It only counts as tampering
        // while the program has a different byte at this position.
        f.write("\x90", 1);
    }
    EXPECT_FALSE(verifier().verify(tampered).isEmpty());

    EXPECT_FALSE(verifier().verify(dir.filePath(QStringLiteral("absent.exe"))).isEmpty());
}

// The program is properly signed throughout, so what is missing from the verifier is the only
// reason left for a refusal.
TEST_F(CodeSignatureTest, FailsClosedWithoutPublisherToolOrTrustStore) {
    const QString file = dir.filePath(QStringLiteral("update_setup.exe"));
    ASSERT_TRUE(pki->writeSignedProgram(file, TestPki::Signer::Publisher));
    // An empty publisher must not be taken to mean that any signer will do.
    EXPECT_FALSE(verifier(QString()).verify(file).isEmpty());
    EXPECT_FALSE(OsslsigncodeVerifier(QStringLiteral("no-such-signature-tool"), TestPki::publisher(), pki->caPem())
                     .verify(file)
                     .isEmpty());
    EXPECT_FALSE(OsslsigncodeVerifier(QStringLiteral("osslsigncode"), TestPki::publisher(), dir.filePath("none.pem"))
                     .verify(file)
                     .isEmpty());
    // The text given at construction comes back as the reason even for a well-signed program.
    EXPECT_EQ(UnavailableVerifier(QStringLiteral("no check")).verify(file), QStringLiteral("no check"));
}

TEST_F(CodeSignatureTest, TheSignersOwnCommonNameMustBeThePublisherWhole) {
    // Certificates of the trusted authority, each with the publisher's name
    // somewhere in its subject; only the first carries it as its one
    // common name.
    const QString p = TestPki::publisher();
    struct Case {
        const char *what;
        QString subject;
        bool accepted;
    };
    // The doubled backslash puts an escaped slash into the subject, so "/CN=" and the name become
    // part of the OU or O value instead of a new attribute. A plain search of the subject text
    // would find the publisher there. With two common names the order makes no difference: both
    // rows are refused.
    const Case cases[] = {
        {"the publisher, with its organisation", "/C=NO/O=Keelbook/CN=" + p, true},
        {"the name hidden in OU after a slash", "/O=Other Publisher/CN=Other Publisher/OU=\\/CN=" + p, false},
        {"the name hidden in O before the real CN", "/O=\\/CN=" + p + "/CN=Other Publisher", false},
        {"only O carries the name, no CN", "/O=" + p, false},
        {"two CN attributes, the publisher last", "/CN=Other Publisher/CN=" + p, false},
        {"two CN attributes, the publisher first", "/CN=" + p + "/CN=Other Publisher", false},
        {"the name with a suffix", "/CN=" + p + " Ltd", false},
        {"the name with a prefix", "/CN=Not " + p, false},
        {"the name differing in case", "/CN=" + p.toUpper(), false},
    };
    for (const Case &c : cases) {
        const QString file = dir.filePath(QStringLiteral("update_setup.exe"));
        ASSERT_TRUE(pki->writeProgramSignedAs(file, c.subject)) << c.what << ": " << pki->error().toStdString();
        const QString why = verifier().verify(file);
        EXPECT_EQ(why.isEmpty(), c.accepted) << c.what << ": " << why.toStdString();
    }
}

TEST(CodeSignatureNameTest, NoNameFromWhatIsNotASignature) {
    // Nothing at all, a PEM frame without a signature in it, and a bare line that merely looks
    // like a printed subject: none may yield a name.
    const QByteArray cases[] = {"", "-----BEGIN PKCS7-----\nAAAA\n-----END PKCS7-----\n", "Subject: /CN=Anybody\n"};
    for (const QByteArray &pem : cases) EXPECT_FALSE(OsslsigncodeVerifier::signerCommonName(pem)) << pem.constData();
}

}  // namespace

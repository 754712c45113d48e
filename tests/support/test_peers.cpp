/*
 * Makes certificates and signed program images by running command-line tools as child processes,
 * and starts and stops the python3 peers. The constructor of TestPki makes both authorities and
 * the fixed certificates; the signing methods then find those files by name in the temporary
 * folder. A signed image starts as an unsigned one beside the output, which osslsigncode signs.
 * The constructor of PeerProcess waits for the script to report its port, and its destructor ends
 * the script.
 */
#include "test_peers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <openssl/bio.h>
#include <openssl/pem.h>
#include <openssl/pkcs7.h>

namespace orrin::testing {

QString peersFolder() { return QStringLiteral(ORRIN_TEST_PEERS_DIR); }

TestPki::TestPki() {
    // The order counts: && stops at the first failure, and makeLeaf needs the .pem and .key its
    // authority left in the folder. "signer" and "rogue-signer" have the same subject and differ
    // in the authority that issued them, so the name alone cannot tell them apart.
    ok_ = dir_.isValid() && makeCa("ca", "Orrin Test CA") && makeCa("other-ca", "Somebody Else's CA") &&
          makeLeaf("server", "/CN=localhost", "ca", "subjectAltName=DNS:localhost,IP:127.0.0.1\nextendedKeyUsage=serverAuth\n") &&
          makeLeaf("untrusted-server", "/CN=localhost", "other-ca",
                   "subjectAltName=DNS:localhost,IP:127.0.0.1\nextendedKeyUsage=serverAuth\n") &&
          makeLeaf("signer", "/O=" + publisher() + "/CN=" + publisher(), "ca",
                   "extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n") &&
          makeLeaf("other-signer", "/O=Other Publisher/CN=Other Publisher", "ca",
                   "extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n") &&
          makeLeaf("rogue-signer", "/O=" + publisher() + "/CN=" + publisher(), "other-ca",
                   "extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n");
}

bool TestPki::run(const QString &program, const QStringList &args) {
    QProcess p;
    p.setWorkingDirectory(dir_.path());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // waitForFinished is also false when the program could not be started; there is no output
    // then, and error_ holds just the command line.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error_ = program + " " + args.join(' ') + ": " + QString::fromUtf8(p.readAll());
        return false;
    }
    return true;
}

bool TestPki::makeCa(const QString &name, const QString &cn) {
    return run("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key", "-out",
                           name + ".pem", "-days", "30", "-subj", "/CN=" + cn, "-addext",
                           "basicConstraints=critical,CA:TRUE", "-addext", "keyUsage=critical,keyCertSign,cRLSign"});
}

bool TestPki::makeLeaf(const QString &name, const QString &subject, const QString &ca, const QString &extensions) {
    QFile ext(path(name + ".ext"));
    if (!ext.open(QIODevice::WriteOnly)) return false;
    ext.write(("basicConstraints=CA:FALSE\n" + extensions).toUtf8());
    ext.close();
    // The relative names work because run() starts openssl in the temporary folder. The extensions
    // go in when the authority signs, through the .ext file, not with the request.
    return run("openssl", {"req", "-newkey", "rsa:2048", "-nodes", "-keyout", name + ".key", "-out", name + ".csr",
                           "-subj", subject}) &&
           run("openssl", {"x509", "-req", "-in", name + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                           "-CAcreateserial", "-out", name + ".pem", "-days", "30", "-extfile", name + ".ext"});
}

bool TestPki::writeUnsignedProgram(const QString &out) const {
    QDir().mkpath(QFileInfo(out).path());
    return QProcess::execute("/usr/bin/python3", {peersFolder() + "/make_pe.py", out}) == 0;
}

QString TestPki::keyName(Signer signer) {
    return signer == Signer::Publisher        ? "signer"
           : signer == Signer::OtherPublisher ? "other-signer"
                                              : "rogue-signer";
}

bool TestPki::writeSignedProgram(const QString &out, Signer signer) const {
    return signProgram(out, keyName(signer));
}

bool TestPki::writeProgramSignedAs(const QString &out, const QString &subject) {
    qsizetype index = madeSubjects_.indexOf(subject);
    if (index < 0) {
        // The number of subjects made so far names the next certificate: the first is
        // made-signer-0, the second made-signer-1. A subject joins the list only after makeLeaf
        // succeeded, so its position there gives the name of its files.
        const QString name = QStringLiteral("made-signer-%1").arg(madeSubjects_.size());
        if (!makeLeaf(name, subject, "ca", "extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n")) return false;
        madeSubjects_ << subject;
        index = madeSubjects_.size() - 1;
    }
    return signProgram(out, QStringLiteral("made-signer-%1").arg(index));
}

bool TestPki::writeDualSignedProgram(const QString &out, Signer primary, std::optional<Signer> nested,
                                     bool alterPrimary) const {
    const QString first = out + ".primary";
    if (!signProgram(first, keyName(primary))) return false;
    // QFile::rename does not overwrite, so an old file at `out` has to go first.
    QFile::remove(out);
    const bool ok = nested ? sign(first, out, keyName(*nested), true) : QFile::rename(first, out);
    QFile::remove(first);
    return ok && (!alterPrimary || alterPrimarySignature(out));
}

bool TestPki::signProgram(const QString &out, const QString &name) const {
    const QString plain = out + ".unsigned";
    if (!writeUnsignedProgram(plain)) return false;
    QFile::remove(out);
    const bool ok = sign(plain, out, name, false);
    QFile::remove(plain);
    return ok;
}

// With `nest` the new signature is put inside the one `in` already carries, so `in` has to be
// signed before.
bool TestPki::sign(const QString &in, const QString &out, const QString &name, bool nest) const {
    QStringList args{"sign"};
    if (nest) args << "-nest";
    args << "-certs" << path(name + ".pem") << "-key" << path(name + ".key") << "-in" << in << "-out" << out;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("osslsigncode", args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Finds the primary signer's signature value (its encrypted digest) in the
// file and flips one bit of it: what the signer signed and the file's
// digest stay as they were, only the signature over them is wrong.
bool TestPki::alterPrimarySignature(const QString &file) const {
    const QString pem = file + ".signature.pem";
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start("osslsigncode", {"extract-signature", "-pem", "-in", file, "-out", pem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return false;
    QFile pemFile(pem);
    if (!pemFile.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = pemFile.readAll();
    pemFile.close();
    QFile::remove(pem);
    // The BIO reads from `text` without copying it, so `text` has to outlive the BIO.
    BIO *bio = BIO_new_mem_buf(text.constData(), int(text.size()));
    PKCS7 *p7 = bio ? PEM_read_bio_PKCS7(bio, nullptr, nullptr, nullptr) : nullptr;
    BIO_free(bio);
    if (!p7) return false;
    QByteArray value;
    STACK_OF(PKCS7_SIGNER_INFO) *infos = PKCS7_get_signer_info(p7);
    if (infos && sk_PKCS7_SIGNER_INFO_num(infos) > 0) {
        const ASN1_OCTET_STRING *digest = sk_PKCS7_SIGNER_INFO_value(infos, 0)->enc_digest;
        // This copies the bytes, because PKCS7_free below releases the digest they come from.
        value = QByteArray(reinterpret_cast<const char *>(ASN1_STRING_get0_data(digest)), ASN1_STRING_length(digest));
    }
    PKCS7_free(p7);
    if (value.size() < 16) return false;

    QFile f(file);
    if (!f.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = f.readAll();
    const qsizetype at = bytes.indexOf(value);
    if (at < 0 || bytes.indexOf(value, at + 1) >= 0) return false;  // exactly one place
    // Changes the middle byte, which for a 2048-bit RSA key is byte 128 of 256. The XOR keeps the
    // length, so nothing else in the file moves.
    bytes[at + value.size() / 2] = char(bytes[at + value.size() / 2] ^ 0x01);
    // readAll left the position at the end; from the start, the same number of bytes replaces the
    // old ones.
    return f.seek(0) && f.write(bytes) == bytes.size() && f.flush();
}

PeerProcess::PeerProcess(const QString &script, const QStringList &args) {
    // What the script writes to standard error shows up in the test's own; output_ gets standard
    // output only.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start("/usr/bin/python3", QStringList{peersFolder() + "/" + script} + args);
    if (!process_.waitForStarted(10000)) return;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 20000) {
        if (process_.canReadLine() || process_.waitForReadyRead(200)) {
            while (process_.canReadLine()) {
                const QString line = QString::fromUtf8(process_.readLine()).trimmed();
                output_ += line + "\n";
                if (line.startsWith("ready ")) {
                    // "ready 8025" gives port 8025. Without such a line, because the script ended
                    // or the 20 seconds ran out, port_ stays 0 and ok() is false.
                    port_ = line.mid(6).toInt();
                    return;
                }
            }
        }
        if (process_.state() == QProcess::NotRunning) return;
    }
}

PeerProcess::~PeerProcess() {
    if (process_.state() == QProcess::NotRunning) return;
    // The script sees the end of its standard input and has five seconds to finish before it is
    // killed.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(2000);
    }
}

}  // namespace orrin::testing

#include "io/smtp_mail.h"

#include <QLibrary>
#include <QLocale>
#include <QUuid>
#include <curl/curl.h>
#include <type_traits>

namespace orrin {

namespace {

QString withoutControls(const QString &s) {
    QString out;
    out.reserve(s.size());
    for (QChar c : s)
        if (c.unicode() >= 0x20 && c.unicode() != 0x7f && c.category() != QChar::Other_Control) out += c;
    return out;
}

bool isPrintableAscii(const QString &s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
    return true;
}

constexpr qsizetype kFoldAt = 78;  // a header line's length where it can be folded

// "=?UTF-8?B?...?=" words of at most 72 characters, never splitting a
// character, separated by single spaces (where the header may be folded;
// a reader joins adjacent encoded words without the space).
QByteArray encodedWords(const QString &text) {
    constexpr int kMaxPayload = 45;  // bytes of UTF-8 per word: 60 base64 characters + 12 of framing
    QByteArray out;
    QByteArray chunk;
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        if (!out.isEmpty()) out += ' ';
        out += "=?UTF-8?B?" + chunk.toBase64() + "?=";
        chunk.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size()) n = 2;
        const QByteArray ch = text.mid(i, n).toUtf8();
        if (chunk.size() + ch.size() > kMaxPayload) flush();
        chunk += ch;
        i += n - 1;
    }
    flush();
    return out;
}

// The longest run of characters without a space: a line folded at spaces
// is at least that long.
qsizetype longestRun(const QByteArray &text) {
    qsizetype longest = 0, run = 0;
    for (char c : text) {
        run = c == ' ' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

// Text that fits a header line once folded at its spaces, with room for
// the longest field name we write before it ("Subject: ", "From: ").
bool foldable(const QByteArray &text) { return longestRun(text) <= kFoldAt - qsizetype(sizeof("Subject: ") - 1); }

// "Name: value" and CR LF, folded (a CR LF put before a space) so that no
// line passes 78 characters where a space allows it. A space is a fold
// point only when something other than spaces follows it, so that no line
// holds white space alone. Unfolding gives back the value unchanged.
QByteArray headerLine(const char *name, const QByteArray &value) {
    QByteArray out = QByteArray(name) + ": ";
    qsizetype lineStart = 0;
    qsizetype i = 0;
    while (i < value.size()) {
        // The next word: the spaces before it and its characters.
        qsizetype end = i;
        while (end < value.size() && value[end] == ' ') ++end;
        if (end == value.size()) {  // trailing spaces stay on this line
            out += value.mid(i);
            break;
        }
        while (end < value.size() && value[end] != ' ') ++end;
        const QByteArray word = value.mid(i, end - i);
        const bool startsWithSpace = word.startsWith(' ');
        if (startsWithSpace && out.size() - lineStart + word.size() > kFoldAt && out.size() - lineStart > 0) {
            out += "\r\n";
            lineStart = out.size();
        }
        out += word;
        i = end;
    }
    return out + "\r\n";
}

QByteArray foldedBase64(const QByteArray &data) {
    const QByteArray b64 = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76) out += b64.mid(i, 76) + "\r\n";
    return out;
}

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readChunk(char *buffer, size_t size, size_t count, void *user) {
    auto *u = static_cast<Upload *>(user);
    const size_t room = size * count;
    const size_t left = size_t(u->data.size() - u->pos);
    const size_t n = std::min(room, left);
    memcpy(buffer, u->data.constData() + u->pos, n);
    u->pos += qsizetype(n);
    return n;
}

bool isConnectionFailure(CURLcode code) {
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_USE_SSL_FAILED:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return true;
    default:
        return false;
    }
}

// libcurl is opened with the first mail, not at start: with the TLS,
// Kerberos, LDAP and SSH libraries it brings it would be several MB resident
// in every run, most of which never sends a mail.
struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL *(*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL *, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL *) = nullptr;
    void (*easyCleanup)(CURL *) = nullptr;
    const char *(*easyStrerror)(CURLcode) = nullptr;
    curl_slist *(*slistAppend)(curl_slist *, const char *) = nullptr;
    void (*slistFreeAll)(curl_slist *) = nullptr;
};

// The library's functions, or null when it cannot be opened; initialised once.
const Curl *curlLibrary() {
    static const Curl *api = [] () -> const Curl * {
#ifdef Q_OS_WIN
        const QString names[] = {QStringLiteral("libcurl-4"), QStringLiteral("libcurl")};
        const int version = -1;
#else
        const QString names[] = {QStringLiteral("curl")};
        const int version = 4;
#endif
        for (const QString &name : names) {
            QLibrary lib(name, version);
            if (!lib.load()) continue;
            static Curl c;
            auto get = [&lib](auto &fn, const char *symbol) {
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(lib.resolve(symbol));
                return fn != nullptr;
            };
            const bool complete = get(c.globalInit, "curl_global_init") && get(c.easyInit, "curl_easy_init") &&
                                  get(c.easySetopt, "curl_easy_setopt") && get(c.easyPerform, "curl_easy_perform") &&
                                  get(c.easyCleanup, "curl_easy_cleanup") &&
                                  get(c.easyStrerror, "curl_easy_strerror") &&
                                  get(c.slistAppend, "curl_slist_append") &&
                                  get(c.slistFreeAll, "curl_slist_free_all");
            if (!complete) continue;
            // Kept loaded for the rest of the run (QLibrary does not unload on destruction).
            c.globalInit(CURL_GLOBAL_DEFAULT);
            return &c;
        }
        return nullptr;
    }();
    return api;
}

}  // namespace

QByteArray encodeDisplayName(const QString &name) {
    const QString clean = withoutControls(name);
    if (clean.isEmpty()) return {};
    // Text holding "=?" goes as encoded words too: inside a quoted string
    // RFC 2047 forbids decoding it, but lenient readers do, and a look-alike
    // such as "=?utf-8?q?Evil=0D=0A...?=" would show as something else,
    // line breaks included, while strict readers refuse the header.
    if (isPrintableAscii(clean) && !clean.contains(QLatin1String("=?"))) {
        QByteArray q = "\"";
        for (QChar c : clean) {
            if (c == u'"' || c == u'\\') q += '\\';
            q += char(c.unicode());
        }
        q += '"';
        if (foldable(q)) return q;
    }
    return encodedWords(clean);
}

QByteArray encodeHeaderText(const QString &text) {
    const QString clean = withoutControls(text);
    if (isPrintableAscii(clean) && foldable(clean.toLatin1())) return clean.toLatin1();
    return encodedWords(clean);
}

QByteArray composeMail(const MailMessage &m, const QDateTime &date) {
    const QByteArray name = encodeDisplayName(m.fromName);
    const QByteArray from = withoutControls(m.from).toUtf8();
    const QByteArray to = withoutControls(m.to).toUtf8();
    QByteArray out;
    out += headerLine("Date",
                      QLocale::c().toString(date.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss")).toLatin1() + " +0000");
    out += headerLine("From", (name.isEmpty() ? QByteArray() : name + " ") + "<" + from + ">");
    out += headerLine("To", "<" + to + ">");
    out += headerLine("Subject", encodeHeaderText(m.subject));
    const QByteArray domain = from.contains('@') ? from.mid(from.indexOf('@') + 1) : QByteArray("localhost");
    out += headerLine("Message-ID", "<" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces) + "@" + domain + ">");
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: base64\r\n";
    out += "\r\n";
    QString body = m.body;
    body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    body.replace(u'\n', QStringLiteral("\r\n"));
    out += foldedBase64(body.toUtf8());
    return out;
}

MailResult sendMail(const MailAccount &account, const MailMessage &message) {
    MailResult result;
    if (account.host.isEmpty() || account.user.isEmpty()) {
        result.detail = QStringLiteral("no mail account is configured");
        return result;
    }
    const Curl *api = curlLibrary();
    if (!api) {
        result.detail = QStringLiteral("the mail library (libcurl) could not be loaded");
        return result;
    }
    CURL *curl = api->easyInit();
    if (!curl) {
        result.detail = QStringLiteral("the mail client could not start");
        return result;
    }
    const QByteArray url = QStringLiteral("smtps://%1:%2").arg(account.host).arg(account.port).toUtf8();
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray from = "<" + withoutControls(message.from).toUtf8() + ">";
    const QByteArray to = "<" + withoutControls(message.to).toUtf8() + ">";
    const QByteArray ca = account.caFile.toLocal8Bit();
    Upload upload{composeMail(message, QDateTime::currentDateTimeUtc())};
    char errorText[CURL_ERROR_SIZE] = {};

    curl_slist *recipients = api->slistAppend(nullptr, to.constData());
    api->easySetopt(curl, CURLOPT_URL, url.constData());
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    api->easySetopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    api->easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty()) api->easySetopt(curl, CURLOPT_CAINFO, ca.constData());
    api->easySetopt(curl, CURLOPT_USERNAME, user.constData());
    api->easySetopt(curl, CURLOPT_PASSWORD, password.constData());
    api->easySetopt(curl, CURLOPT_MAIL_FROM, from.constData());
    api->easySetopt(curl, CURLOPT_MAIL_RCPT, recipients);
    api->easySetopt(curl, CURLOPT_READFUNCTION, readChunk);
    api->easySetopt(curl, CURLOPT_READDATA, &upload);
    api->easySetopt(curl, CURLOPT_UPLOAD, 1L);
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT, long(std::min(account.timeoutSeconds, 30)));
    api->easySetopt(curl, CURLOPT_TIMEOUT, long(account.timeoutSeconds));
    api->easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = api->easyPerform(curl);
    api->slistFreeAll(recipients);
    api->easyCleanup(curl);

    if (code == CURLE_OK) {
        result.outcome = MailOutcome::Sent;
        return result;
    }
    result.outcome = isConnectionFailure(code) ? MailOutcome::ConnectionFailed : MailOutcome::Refused;
    result.detail = QString::fromUtf8(errorText[0] ? errorText : api->easyStrerror(code));
    return result;
}

}  // namespace orrin

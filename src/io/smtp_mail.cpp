#include "io/smtp_mail.h"

#include <QLocale>
#include <QUuid>
#include <curl/curl.h>
#include <mutex>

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

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

QByteArray encodeDisplayName(const QString &name) {
    const QString clean = withoutControls(name);
    if (clean.isEmpty()) return {};
    if (isPrintableAscii(clean)) {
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
    initCurlOnce();
    MailResult result;
    if (account.host.isEmpty() || account.user.isEmpty()) {
        result.detail = QStringLiteral("no mail account is configured");
        return result;
    }
    CURL *curl = curl_easy_init();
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

    curl_slist *recipients = curl_slist_append(nullptr, to.constData());
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!ca.isEmpty()) curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readChunk);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(std::min(account.timeoutSeconds, 30)));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(account.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(curl);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);

    if (code == CURLE_OK) {
        result.outcome = MailOutcome::Sent;
        return result;
    }
    result.outcome = isConnectionFailure(code) ? MailOutcome::ConnectionFailed : MailOutcome::Refused;
    result.detail = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    return result;
}

}  // namespace orrin

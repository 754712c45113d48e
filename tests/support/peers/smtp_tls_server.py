#!/usr/bin/env python3
"""An SMTP server with TLS from the first byte, for the mail tests.

Usage: smtp_tls_server.py CERT KEY OUTDIR USER PASSWORD [--refuse-data]
Listens on 127.0.0.1 on a free port and prints "ready PORT". Each message it
accepts is written to OUTDIR as N.json: the envelope, the decoded From
(also as a strict reader parses it), Subject and text, and the raw header
lines. With --refuse-data every DATA
command is answered 554.
"""
import asyncio, json, os, re, ssl, sys
from email import message_from_bytes, policy
from email.header import decode_header, make_header
from email.utils import parseaddr

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

cert, key, outdir, user, password = sys.argv[1:6]
refuse = "--refuse-data" in sys.argv[6:]
count = 0


class Handler:
    async def handle_DATA(self, server, session, envelope):
        global count
        if refuse:
            return "554 Transaction failed"
        msg = message_from_bytes(envelope.original_content, policy=policy.default)
        count += 1
        strict_name, strict_error = strict_display_name(envelope.original_content)
        record = {
            "mail_from": envelope.mail_from,
            "rcpt_tos": envelope.rcpt_tos,
            "from": attempt(lambda: str(msg["From"])),
            "from_display_name": display_name(envelope.original_content),
            "strict_from_display_name": strict_name,
            "strict_error": strict_error,
            "from_address": attempt(lambda: msg["From"].addresses[0].addr_spec if msg["From"].addresses else ""),
            "to": attempt(lambda: str(msg["To"])),
            "subject": attempt(lambda: str(msg["Subject"])),
            "body": msg.get_content().replace("\r\n", "\n"),
            "header_names": list(msg.keys()),
            "raw_headers": envelope.original_content.split(b"\r\n\r\n", 1)[0].decode("ascii", "replace"),
            "login": session.authenticated and user,
        }
        path = os.path.join(outdir, "%d.json" % count)
        with open(path + ".tmp", "w", encoding="utf-8") as f:
            json.dump(record, f, ensure_ascii=False)
        os.replace(path + ".tmp", path)
        return "250 Message accepted"


def display_name(raw):
    """The From display name as a lenient reader shows it: unquoted, then
    its encoded words decoded as RFC 2047 says (adjacent ones joined without
    the white space between them), also those that were inside quotes."""
    head = raw.split(b"\r\n\r\n", 1)[0].decode("ascii", "replace")
    unfolded = re.sub(r"\r\n[ \t]", " ", head)
    value = next(line[5:].strip() for line in unfolded.split("\r\n") if line.lower().startswith("from:"))
    return str(make_header(decode_header(parseaddr(value)[0])))


def attempt(read):
    """What `read` gives, or the error it raises as "error: ..." (a header
    that a parser refuses still leaves a record of the mail)."""
    try:
        return read()
    except Exception as e:
        return "error: %s" % e


def strict_display_name(raw):
    """The From display name as a strict reader (email.policy.strict) gets
    it, and an empty text; or None and why the reader refused the header."""
    try:
        header = message_from_bytes(raw, policy=policy.strict)["From"]
        if header.defects:
            return None, "; ".join(str(d) for d in header.defects)
        if len(header.addresses) != 1:
            return None, "%d addresses" % len(header.addresses)
        return header.addresses[0].display_name, ""
    except Exception as e:
        return None, "%s: %s" % (type(e).__name__, e)


def authenticator(server, session, envelope, mechanism, auth_data):
    if isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and auth_data.password.decode() == password:
        return AuthResult(success=True)
    return AuthResult(success=False, handled=False)


context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)


async def main():
    loop = asyncio.get_running_loop()
    server = await loop.create_server(
        lambda: SMTP(Handler(), authenticator=authenticator, auth_require_tls=False, auth_required=True,
                     hostname="localhost"),
        host="127.0.0.1", port=0, ssl=context)
    print("ready %d" % server.sockets[0].getsockname()[1], flush=True)
    # Runs until the test closes our standard input.
    await loop.run_in_executor(None, sys.stdin.read)
    server.close()


asyncio.run(main())

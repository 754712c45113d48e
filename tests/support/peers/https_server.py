#!/usr/bin/env python3
"""An HTTPS server for the update tests.

Usage: https_server.py CERT KEY ROOT
Serves files under ROOT on 127.0.0.1 (a free port, printed as "ready PORT").
A request's path and query map to a file: "/api/v1/updates/latest/?product=x"
reads ROOT/api/v1/updates/latest/index?product=x when it exists, else
ROOT/api/v1/updates/latest/index. A file NAME.status next to it holds a
status code to answer instead of 200; a file NAME.nolength makes the answer
go without a Content-Length. Other files next to it change the answer:
  NAME.redirect  a URL: answer 302 with that Location
  NAME.pad       a count: that many spaces, streamed, come before the file's bytes
  NAME.stall     a count: send the headers (the whole length) and that many
                 bytes of the body, then nothing until the test ends
  NAME.gzip      send the file's bytes as they are with "Content-Encoding: gzip"
                 (the file holds gzip data) and their own length
Each request line is appended to ROOT/requests.log.
"""
import http.server, os, ssl, sys, threading, urllib.parse

stop = threading.Event()


def option(path, suffix):
    name = path + suffix
    return open(name).read().strip() if os.path.isfile(name) else None

cert, key, root = sys.argv[1:4]


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def do_GET(self):
        with open(os.path.join(root, "requests.log"), "a") as log:
            log.write(self.path + "\n")
        url = urllib.parse.urlsplit(self.path)
        base = os.path.normpath(os.path.join(root, url.path.lstrip("/")))
        if not base.startswith(os.path.abspath(root)):
            self.send_error(404)
            return
        candidates = [base + "/index?" + url.query, base + "/index", base] if url.query else [base + "/index", base]
        path = next((c for c in candidates if os.path.isfile(c)), None)
        if path is None:
            self.send_error(404)
            return
        location = option(path, ".redirect")
        if location is not None:
            self.send_response(302)
            self.send_header("Location", location)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        status = int(option(path, ".status") or 200)
        data = open(path, "rb").read()
        pad = int(option(path, ".pad") or 0)
        stall = option(path, ".stall")
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if option(path, ".gzip") is not None:
            self.send_header("Content-Encoding", "gzip")
        no_length = option(path, ".nolength") is not None
        if no_length:
            self.send_header("Connection", "close")
            self.close_connection = True
        else:
            self.send_header("Content-Length", str(pad + len(data)))
        self.end_headers()
        if stall is not None:
            self.wfile.write(data[: int(stall)])
            self.wfile.flush()
            stop.wait()
            return
        try:
            chunk = b" " * (1 << 20)
            while pad > 0:
                self.wfile.write(chunk[: min(pad, len(chunk))])
                pad -= len(chunk)
            self.wfile.write(data)
        except (BrokenPipeError, ConnectionResetError, ssl.SSLError):
            self.close_connection = True


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
server.daemon_threads = True
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("ready %d" % server.server_address[1], flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
stop.set()
server.shutdown()

#!/usr/bin/env python3
"""An HTTPS server for the update tests.

Usage: https_server.py CERT KEY ROOT
Serves files under ROOT on 127.0.0.1 (a free port, printed as "ready PORT").
A request's path and query map to a file: "/api/v1/updates/latest/?product=x"
reads ROOT/api/v1/updates/latest/index?product=x when it exists, else
ROOT/api/v1/updates/latest/index. A file NAME.status next to it holds a
status code to answer instead of 200; a file NAME.nolength makes the answer
go without a Content-Length. Each request line is appended to ROOT/requests.log.
"""
import http.server, os, ssl, sys, urllib.parse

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
        status = 200
        if os.path.isfile(path + ".status"):
            status = int(open(path + ".status").read().strip())
        data = open(path, "rb").read()
        self.send_response(status)
        self.send_header("Content-Type", "application/octet-stream")
        if os.path.isfile(path + ".nolength"):
            self.send_header("Connection", "close")
            self.end_headers()
            self.wfile.write(data)
            self.close_connection = True
            return
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
server.socket = context.wrap_socket(server.socket, server_side=True)
print("ready %d" % server.server_address[1], flush=True)
import threading
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
server.shutdown()

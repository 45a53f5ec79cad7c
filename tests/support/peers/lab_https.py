#!/usr/bin/python3
"""Test peer: the laboratory's HTTPS API and the update server's version file.

Serves on 127.0.0.1, port 0, and prints "PORT <n>" once listening. Every request is
appended to the log file as one JSON line. The behaviour comes from the JSON config
file, read at every request:
  users:  {email: {"password": p, "token": t}}
  info:   the user-information answer (any JSON value)
  models: the model list answer
  files:  folder of the downloadable models, one file per barcode
  fail:   {barcode: status} answered with an HTML error page
  short:  [barcode, ...] answered with a Content-Length larger than the body
  stall:  [barcode, ...] answered with headers, then nothing
"""
import argparse
import json
import os
import ssl
import sys
import threading
import time
import urllib.parse
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

args = None
log_lock = threading.Lock()


def config():
    with open(args.config, encoding="utf-8") as f:
        return json.load(f)


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *a):
        pass

    def record(self, body):
        entry = {"method": self.command, "path": self.path,
                 "authorization": self.headers.get("Authorization"),
                 "content_type": self.headers.get("Content-Type"),
                 "body": body.decode("utf-8", "replace")}
        with log_lock, open(args.log, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")

    def answer(self, status, payload, content_type="application/json"):
        data = payload if isinstance(payload, bytes) else json.dumps(payload).encode()
        self.send_response(status)
        self.send_header("Content-Type", content_type)
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def bearer_user(self, cfg):
        auth = self.headers.get("Authorization", "")
        for user in cfg.get("users", {}).values():
            if auth == "Bearer " + user["token"]:
                return user
        return None

    def do_POST(self):
        length = int(self.headers.get("Content-Length", "0"))
        body = self.rfile.read(length)
        self.record(body)
        cfg = config()
        if self.path != "/api/public/user/clients/logins":
            return self.answer(404, {"message": "Not found"})
        form = urllib.parse.parse_qs(body.decode(), keep_blank_values=True)
        email = form.get("email", [""])[0]
        password = form.get("password", [""])[0]
        if not email:
            return self.answer(422, {"message": "The email field is required."})
        user = cfg.get("users", {}).get(email)
        if user is None or user["password"] != password:
            return self.answer(401, {"message": "These credentials do not match our records."})
        return self.answer(200, {"token": user["token"]})

    def do_GET(self):
        self.record(b"")
        cfg = config()
        path = urllib.parse.urlsplit(self.path).path
        if path == "/updater/qzt_version.txt":
            name = os.path.join(cfg["files"], "qzt_version.txt")
            if not os.path.isfile(name):
                return self.answer(404, b"Not found", "text/plain")
            with open(name, "rb") as f:
                return self.answer(200, f.read(), "text/plain")
        if self.bearer_user(cfg) is None:
            return self.answer(401, {"message": "Unauthenticated."})
        if path == "/api/users/info":
            return self.answer(200, cfg.get("info", {}))
        if path == "/api/model/models":
            return self.answer(200, cfg.get("models", []))
        prefix, suffix = "/api/model/models/", "/download"
        if path.startswith(prefix) and path.endswith(suffix):
            barcode = urllib.parse.unquote(path[len(prefix):-len(suffix)])
            if barcode in cfg.get("fail", {}):
                return self.answer(cfg["fail"][barcode], b"<html><body>Server error</body></html>", "text/html")
            name = os.path.join(cfg["files"], barcode)
            if "/" in barcode or barcode in ("", ".", "..") or not os.path.isfile(name):
                return self.answer(404, {"message": "No such model."})
            with open(name, "rb") as f:
                data = f.read()
            if barcode in cfg.get("stall", []):
                self.send_response(200)
                self.send_header("Content-Length", str(len(data)))
                self.end_headers()
                self.wfile.write(data[: len(data) // 2])
                self.wfile.flush()
                time.sleep(30)
                return
            if barcode in cfg.get("short", []):
                self.send_response(200)
                self.send_header("Content-Length", str(len(data) + 1000))
                self.end_headers()
                self.wfile.write(data)
                self.wfile.flush()
                self.close_connection = True
                return
            return self.answer(200, data, "application/octet-stream")
        return self.answer(404, {"message": "Not found"})


def main():
    global args
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--config", required=True)
    parser.add_argument("--log", required=True)
    args = parser.parse_args()
    server = ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Test peer: a mail server with TLS from the first byte (aiosmtpd) on 127.0.0.1 that
accepts AUTH LOGIN for the accounts given (--user and --password in pairs) and stores every accepted mail as <n>.eml in --out,
with its envelope in <n>.json. Prints "PORT <n>" once listening.
Modes: normal; reject_data (DATA is answered 554); greet_late (the greeting comes
after two seconds).
"""
import argparse
import asyncio
import json
import os
import socket
import ssl
import sys
import threading
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


class Store:
    def __init__(self, out, mode):
        self.out = out
        self.mode = mode
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        if self.mode == "reject_data":
            return "554 Transaction failed"
        with self.lock:
            self.count += 1
            n = self.count
        # The envelope first, each file whole under its name: a reader that sees
        # <n>.eml finds both complete.
        envelope_json = json.dumps({"from": envelope.mail_from, "to": envelope.rcpt_tos}).encode()
        self.store("%d.json" % n, envelope_json)
        self.store("%d.eml" % n, envelope.original_content or envelope.content)
        return "250 OK"

    def store(self, name, data):
        part = os.path.join(self.out, "." + name + ".part")
        with open(part, "wb") as f:
            f.write(data)
        os.replace(part, os.path.join(self.out, name))


class LateSMTP(SMTP):
    async def _handle_client(self):
        await asyncio.sleep(2)
        await super()._handle_client()


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--user", action="append", required=True)
    parser.add_argument("--password", action="append", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--mode", default="normal")
    args = parser.parse_args()

    def authenticator(server, session, envelope, mechanism, auth_data):
        accounts = dict(zip(args.user, args.password))
        ok = (mechanism == "LOGIN" and isinstance(auth_data, LoginPassword) and
              accounts.get(auth_data.login.decode()) == auth_data.password.decode())
        return AuthResult(success=ok, handled=False)

    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(args.cert, args.key)

    class Served(Controller):
        def factory(self):
            cls = LateSMTP if args.mode == "greet_late" else SMTP
            return cls(self.handler, authenticator=authenticator, auth_require_tls=False, **self.SMTP_kwargs)

        def _trigger_server(self):
            # The stock trigger would speak TLS with the server's own context.
            client = ssl.create_default_context()
            client.check_hostname = False
            client.verify_mode = ssl.CERT_NONE
            with socket.create_connection(("127.0.0.1", self.port), 1.0) as raw:
                with client.wrap_socket(raw) as tls:
                    tls.recv(1024)

    port = free_port()
    controller = Served(Store(args.out, args.mode), hostname="127.0.0.1", port=port, ssl_context=context)
    controller.start()
    print("PORT %d" % port, flush=True)
    try:
        while True:
            time.sleep(3600)
    finally:
        controller.stop()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/python3
"""Test peer: the laboratory's FTP server (pyftpdlib), explicit FTPS required on the
control and the data connections. Serves the folder --root on 127.0.0.1, port 0, and
prints "PORT <n>" once listening.

Modes: normal; plain (no TLS at all); hostile (listings also name "..", "../evil.qzt",
"a\\b.qzt" and "x\\r\\nDELE y"); stall (listings and downloads get no reply); refuse_cwd
(every CWD below the root is refused with 550); close421 (CWD below the root answers 421
and closes); nomlst (FEAT offers no MLST, so LIST is used).
"""
import argparse
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import FTPHandler, TLS_FTPHandler
from pyftpdlib.servers import FTPServer


def make_handler(mode, cert, key):
    base = FTPHandler if mode == "plain" else TLS_FTPHandler

    class Handler(base):
        def ftp_CWD(self, path):
            if path not in ("/", "") and mode == "refuse_cwd":
                return self.respond("550 Refused.")
            if path not in ("/", "") and mode == "close421":
                self.respond("421 Service not available, closing control connection.")
                return self.close_when_done()
            return super().ftp_CWD(path)

        def ftp_MLSD(self, path):
            if mode == "stall":
                return
            return super().ftp_MLSD(path)

        def ftp_LIST(self, path):
            if mode == "stall":
                return
            return super().ftp_LIST(path)

        def ftp_RETR(self, file):
            if mode == "stall":
                return
            return super().ftp_RETR(file)

    if mode == "nomlst":
        Handler.proto_cmds = {k: v for k, v in Handler.proto_cmds.items() if k not in ("MLST", "MLSD")}
    if mode != "plain":
        Handler.certfile = cert
        Handler.keyfile = key
        Handler.tls_control_required = True
        Handler.tls_data_required = True
    return Handler


class HostileFS(AbstractedFS):
    def format_mlsx(self, basedir, listing, perms, facts, ignore_err=True):
        stamp = time.strftime("%Y%m%d%H%M%S", time.gmtime())
        for name, kind in (("..", "dir"), ("../evil.qzt", "file"), ("a\\b.qzt", "file"), ("x\r\nDELE y", "file")):
            yield ("type=%s;size=1;modify=%s; %s\r\n" % (kind, stamp, name)).encode("utf8", "surrogateescape")
        yield from super().format_mlsx(basedir, listing, perms, facts, ignore_err)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cert", required=True)
    parser.add_argument("--key", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--mode", default="normal")
    args = parser.parse_args()
    authorizer = DummyAuthorizer()
    authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")
    handler = make_handler(args.mode, args.cert, args.key)
    handler.authorizer = authorizer
    handler.banner = "Laboratory test peer"
    if args.mode == "hostile":
        handler.abstracted_fs = HostileFS
    server = FTPServer(("127.0.0.1", 0), handler)
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Serves one version file on 127.0.0.1 while a command runs, and exits with the command's code.

    version_server.py --body "ver~9 must~true" -- chipmerge --headless ... --version-url {url}

Every "{url}" in the command becomes the file's address (a free port, chosen by the system).
--status answers with another HTTP status; --silent reads requests and never answers them;
--fresh-data DIR removes that data folder first, so the run is a first launch.
"""
import argparse
import http.server
import os
import shutil
import subprocess
import sys
import threading
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--body", default="", help="the version file's text (Python escapes such as \\xff allowed)")
    parser.add_argument("--status", type=int, default=200)
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("--fresh-data", metavar="DIR")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    if not command:
        parser.error("no command to run")
    if args.fresh_data:
        shutil.rmtree(args.fresh_data, ignore_errors=True)
    body = args.body.encode("utf-8").decode("unicode_escape").encode("latin-1")

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            if args.silent:
                time.sleep(60)  # the game gives up long before
                return
            self.send_response(args.status)
            self.send_header("Content-Type", "text/plain")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *_):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = "http://127.0.0.1:%d/version.txt" % server.server_address[1]
    try:
        return subprocess.run([part.replace("{url}", url) for part in command],
                              env=dict(os.environ, no_proxy="127.0.0.1")).returncode
    finally:
        server.shutdown()


if __name__ == "__main__":
    sys.exit(main())
